#include "Forms.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quorrel");
    // Windows are unloaded by the game's own flow, which also decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);

    quorrel::ui::Forms::showMenu();
    const int status = QApplication::exec();
    quorrel::ui::Forms::destroyAll();
    return status;
}
