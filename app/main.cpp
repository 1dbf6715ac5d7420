#include "CommandLine.h"
#include "DisplayLoss.h"
#include "GameFlow.h"
#include "PlatformChoice.h"
#include "StandardStreams.h"
#include "Startup.h"
#include "StartupMessages.h"
#include "Translations.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    quorrel::app::openClosedStandardStreams();
    using quorrel::app::CommandLine;
    quorrel::translations::Translations translations;
    const CommandLine command = quorrel::app::readCommandLine(argc, argv);
    if (command.action != CommandLine::Action::Play) {
        // Read again with the translations at work, Qt's own among them, which need a
        // running application; a game that is played needs none here.
        QCoreApplication core(argc, argv);
        translations.install();
        const CommandLine said = quorrel::app::readCommandLine(argc, argv);
        if (said.action == CommandLine::Action::Error) {
            std::fprintf(stderr, "%s\n", qPrintable(said.text));
            return 2;
        }
        std::fputs(qPrintable(said.text), stdout);
        return 0;
    }

    quorrel::ui::Startup::beforeApplication();
    // fontconfig reads its configuration and font caches, a few milliseconds, on a thread
    // of its own while Qt connects to the display; no font is made before it is done.
    std::thread fontconfig(FcInit);
    quorrel::app::StartupMessages startup(translations);
    quorrel::app::Arguments arguments(
        argc, argv,
        quorrel::app::platformFor(
            quorrel::app::Session::current(command.platformGiven, command.displayGiven)));
    QApplication app(arguments.argc(), arguments.argv());
    translations.install();
    fontconfig.join();
    startup.passOn();
    quorrel::app::endQuietlyOnLostDisplay();
    quorrel::ui::Startup::setUpApplication();

    quorrel::ui::GameFlow flow;
    flow.showStartWindow();
    const int status = QApplication::exec();
    flow.destroyAll();
    return status;
}
