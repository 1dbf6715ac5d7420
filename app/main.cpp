#include "CommandLine.h"
#include "Forms.h"
#include "QuorrelVersion.h"
#include "StartupMessages.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv) {
    using quorrel::app::CommandLine;
    const CommandLine command = quorrel::app::readCommandLine(argc, argv);
    switch (command.action) {
    case CommandLine::Action::Play:
        break;
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::fputs(qPrintable(command.text), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "%s\n%s", qPrintable(command.text), qPrintable(command.usage));
        return 2;
    }

    quorrel::app::StartupMessages startup;
    QApplication app(argc, argv);
    startup.passOn();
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
