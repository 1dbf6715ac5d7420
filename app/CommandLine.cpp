#include "CommandLine.h"

#include "QuorrelVersion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace quorrel::app {

namespace {
// Qt's -reverse would mirror the windows for a language written from right to left. The
// game speaks none: its windows are laid out at fixed places in reading order, and its
// board is a grid whose rows and columns every text counts from the left ("row 2 column
// 4", "the top-left square", Tip 7's picture), which a mirrored board would contradict.
constexpr const char* Reverse = "reverse";

// The options that QGuiApplication, QApplication and the X11 platform take out of argv
// themselves. They are accepted here so that they reach Qt, and kept out of --help,
// which names the two that matter to a player.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {Reverse, false},
    {"widgetcount", false},
};

const char* const Description = QT_TRANSLATE_NOOP(
    "quorrel", "A logic puzzle with dominoes: divide a grid of numbers back into a whole set.\n"
               "Qt's standard options work too, such as -display NAME (the X display to use)\n"
               "and -platform NAME (the window system plugin); see quorrel(6).");

// An argument is read no further than this many characters: an error echoes the option it
// names, and one of a hundred kilobytes would bury the line. Every option the game or Qt
// takes has a name far shorter, so it is still told apart, and values are not used here.
constexpr qsizetype ReadableLength = 60;

QString readable(const QString& argument) {
    if (argument.size() <= ReadableLength) return argument;
    return argument.left(ReadableLength) + QLatin1String("...");
}
} // namespace

CommandLine readCommandLine(int argc, char** argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << (i == 0 ? QString::fromLocal8Bit(argv[i])
                             : readable(QString::fromLocal8Bit(argv[i])));

    QCommandLineParser parser;
    // Qt's own options are single-dash words (-display), so "-abc" is one option, not three.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("quorrel", Description));
    const QCommandLineOption help(
        {"h", "help"}, QCoreApplication::translate("quorrel", "Show this help and exit."));
    const QCommandLineOption version(
        {"v", "version"}, QCoreApplication::translate("quorrel", "Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) option.setValueName("value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString program = arguments.isEmpty() ? QString("quorrel") : arguments.front();
    // helpText() names the program from a running application, and none runs yet.
    auto helpText = [&] {
        QString text = parser.helpText();
        const qsizetype end = text.indexOf('\n');
        return QCoreApplication::translate("quorrel", "Usage: %1 [options]").arg(program) +
               text.mid(end);
    };

    CommandLine result;
    const bool parsed = parser.parse(arguments);
    result.platformGiven = parsed && parser.isSet("platform");
    result.displayGiven = parsed && parser.isSet("display");
    if (!parsed) {
        result.action = CommandLine::Action::Error;
        result.text = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::Error;
        result.text = QCoreApplication::translate("quorrel", "Unexpected argument '%1'.")
                          .arg(parser.positionalArguments().front());
    } else if (parser.isSet(Reverse)) {
        result.action = CommandLine::Action::Error;
        result.text = QCoreApplication::translate(
            "quorrel", "quorrel: -reverse is refused: every window of the game is laid out "
                       "from left to right, as every language it speaks is written");
        return result; // the whole answer: --help would tell no more of it
    } else if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        result.text = helpText();
    } else if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.text = QString("quorrel %1\n").arg(QUORREL_VERSION);
    }
    // One line, the mistake and where to look, so that it stays readable among a
    // script's or a launcher's other output.
    if (result.action == CommandLine::Action::Error)
        result.text = QCoreApplication::translate("quorrel", "quorrel: %1 Try '%2 --help'.")
                          .arg(result.text.simplified(), program);
    return result;
}

} // namespace quorrel::app
