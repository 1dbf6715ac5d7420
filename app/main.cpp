#include "Forms.h"
#include "QuorrelVersion.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quorrel");
    QApplication::setApplicationVersion(QUORREL_VERSION);
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QUORREL_APP_ID);
    QApplication::setWindowIcon(QIcon::fromTheme(QUORREL_APP_ID, QIcon(":/face/30.png")));
    // Windows are unloaded by the game's own flow, which also decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);

    quorrel::ui::Forms::showMenu();
    const int status = QApplication::exec();
    quorrel::ui::Forms::destroyAll();
    return status;
}
