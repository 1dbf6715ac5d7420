#include "FocusMarks.h"

#include "CursorMark.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>

namespace quorrel::ui {

namespace {
// Buttons and lists: the controls the windows put in the focus chain. A control that
// stands outside its window's visible area (the board's hidden default button) has its
// own mark or none.
bool marked(const QWidget* w) {
    if (!w || !w->isVisible() || !w->parentWidget()) return false;
    if (!qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QAbstractItemView*>(w))
        return false;
    return w->parentWidget()->rect().intersects(w->geometry());
}

// The mark lies outside the control, so it goes on the nearest parent with room for all of
// it: a button that fills its button box (the Hints box's OK) has its mark on the box's
// window, not cut down to a strip by the box.
QWidget* roomFor(const QWidget* control) {
    const QRect marked = control->rect().adjusted(-CursorMark::Thickness, -CursorMark::Thickness,
                                                  CursorMark::Thickness, CursorMark::Thickness);
    QWidget* parent = control->parentWidget();
    while (!parent->isWindow() &&
           !parent->rect().contains(QRect(control->mapTo(parent, marked.topLeft()), marked.size())))
        parent = parent->parentWidget();
    return parent;
}

// Each parent of a focused control has a mark of its own, which goes with it. One follower
// lives with the application and hides the mark the focus leaves.
class Follower : public QObject {
public:
    explicit Follower(QObject* application) : QObject(application) {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { follow(now); });
    }

private:
    void follow(QWidget* now);

    QPointer<CursorMark> shown_;
};

void Follower::follow(QWidget* now) {
    CursorMark* mark = nullptr;
    if (marked(now)) {
        QWidget* parent = roomFor(now);
        mark = dynamic_cast<CursorMark*>(
            parent->findChild<QWidget*>("focusMark", Qt::FindDirectChildrenOnly));
        if (!mark) {
            mark = new CursorMark(parent);
            mark->setObjectName("focusMark");
        }
        mark->frame(QRect(now->mapTo(parent, QPoint()), now->size()));
    }
    if (shown_ && shown_ != mark) shown_->hide();
    shown_ = mark;
}
} // namespace

void installFocusMarks() {
    static const bool installed = [] {
        new Follower(qApp);
        return true;
    }();
    (void)installed;
}

} // namespace quorrel::ui
