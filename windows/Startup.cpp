#include "Startup.h"

#include "LazyMenuBarIcons.h"
#include "Pictures.h"
#include "QuorrelVersion.h"
#include "SteadyMenuArrows.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QWidget>

#include <functional>

namespace quorrel::ui::Startup {

namespace {
// Runs a step once the first window has painted for the first time, right after that
// paint. Watching the whole application, it runs whichever window that is and even when
// the window has gone since.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> step)
        : QObject(qApp), step_(std::move(step)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { step_(); deleteLater(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> step_;
};
} // namespace

void beforeApplication() {
    // The menu bars belong in the windows, which are laid out around them. Left to itself,
    // every menu bar would first ask the session bus for a desktop-wide menu and wait for
    // the answer, several milliseconds before the start window's first frame.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

void setUpApplication() {
    QApplication::setApplicationName("Quorrel");
    QApplication::setApplicationVersion(QUORREL_VERSION);
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QUORREL_APP_ID);
    // Windows are unloaded by the game's own flow, which also decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new SteadyMenuArrows(new LazyMenuBarIcons));
    setIconAfterFirstPaint();
}

void setIconAfterFirstPaint() {
    // Finding the icon in the desktop's icon theme takes longer than building and painting
    // the whole start window, so it is looked up once a window is on the screen.
    new AfterFirstPaint([] {
        // Without an installed icon: the embedded logo, at its own 32 pixels.
        QApplication::setWindowIcon(QIcon::fromTheme(QUORREL_APP_ID, QIcon(Face(LogoFace, 1.0))));
    });
}

} // namespace quorrel::ui::Startup
