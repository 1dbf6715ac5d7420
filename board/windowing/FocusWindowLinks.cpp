#include "FocusWindowLinks.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace quorrel::ui {

namespace {
class Unlinker : public QObject {
public:
    explicit Unlinker(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface && watched->isWindowType() &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            // A window without a native window cannot have the focus; when it gets one
            // again and takes the focus, Qt links it afresh.
            QObject::disconnect(static_cast<QWindow*>(watched), &QWindow::focusObjectChanged, qApp,
                                nullptr);
        return false;
    }
};
} // namespace

void installFocusWindowLinks() {
    static const bool installed = [] {
        qApp->installEventFilter(new Unlinker(qApp));
        return true;
    }();
    (void)installed;
}

} // namespace quorrel::ui
