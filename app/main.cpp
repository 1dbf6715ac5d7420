#include "CommandLine.h"
#include "DisplayLoss.h"
#include "PlatformChoice.h"
#include "Forms.h"
#include "Startup.h"
#include "StartupMessages.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <thread>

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
        std::fprintf(stderr, "%s\n", qPrintable(command.text));
        return 2;
    }

    quorrel::ui::Startup::beforeApplication();
    // fontconfig reads its configuration and font caches, a few milliseconds, on a thread
    // of its own while Qt connects to the display; no font is made before it is done.
    std::thread fontconfig(FcInit);
    quorrel::app::StartupMessages startup;
    quorrel::app::Arguments arguments(
        argc, argv,
        quorrel::app::platformFor(
            quorrel::app::Session::current(command.platformGiven, command.displayGiven)));
    QApplication app(arguments.argc(), arguments.argv());
    fontconfig.join();
    startup.passOn();
    quorrel::app::endQuietlyOnLostDisplay();
    quorrel::ui::Startup::setUpApplication();

    quorrel::ui::Forms::showMenu();
    const int status = QApplication::exec();
    quorrel::ui::Forms::destroyAll();
    return status;
}
