#include "WindowDrag.h"

#include "DropTarget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace quorrel::ui {

namespace {
class WindowDrag : public QObject {
public:
    WindowDrag(QWidget* source, Int domino) : QObject(source), source_(source), domino_(domino) {
        QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
        qApp->installEventFilter(this);
    }
    ~WindowDrag() override { QGuiApplication::restoreOverrideCursor(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The place to drop on under `at`, in the window's own pixels.
    DropTarget* targetAt(QPointF at) const;

    QWidget* source_;
    Int domino_;
};

DropTarget* WindowDrag::targetAt(QPointF at) const {
    for (QWidget* w = source_->window()->childAt(at.toPoint()); w; w = w->parentWidget())
        if (auto* target = dynamic_cast<DropTarget*>(w))
            return target->isEnabled() ? target : nullptr;
    return nullptr;
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        if (watched != source_) return false;
        QGuiApplication::changeOverrideCursor(
            targetAt(source_->mapTo(source_->window(), move->position())) ? Qt::DragMoveCursor
                                                                          : Qt::ForbiddenCursor);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* release = static_cast<QMouseEvent*>(event);
        // The window sees it first, on its way to the widget.
        if (release->button() != Qt::LeftButton || !watched->isWidgetType()) return false;
        // The label keeps the pointer for the press's length; a release anywhere else ends
        // the drag with nothing dropped.
        const QPointF at = source_->mapTo(source_->window(), release->position());
        const QPointer<DropTarget> target = watched == source_ ? targetAt(at) : nullptr;
        const Int domino = domino_;
        // Gone before the drop, which may open the win dialog and unload the board.
        delete this;
        if (target) target->dropOwn(domino, target->mapFrom(target->window(), at));
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        delete this;
        return true;
    default:
        return false;
    }
}
} // namespace

void dragInWindow(QWidget* pileLabel, Int domino) {
    new WindowDrag(pileLabel, domino);
}

} // namespace quorrel::ui
