// Runs the built game with a command line and checks what it prints and how it ends.
// "No display" means no DISPLAY, no WAYLAND_DISPLAY and no QT_QPA_PLATFORM, as over ssh
// or in a package build.
#include "QuorrelVersion.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

enum class Display { None, Offscreen };

struct Run {
    int status = -1;
    bool exited = false;
    QString out;
    QStringList errLines;
};

QProcessEnvironment environment(Display display) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    if (display == Display::Offscreen) env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// Starts the game; returns once it has ended, or after waitMs with the game still running
// (then exited is false and the game is killed).
Run run(const QStringList& arguments, Display display, int waitMs = 30000) {
    QProcess game;
    game.setProcessEnvironment(environment(display));
    game.start(QUORREL_GAME, arguments);
    Run result;
    if (!game.waitForStarted()) {
        qWarning() << "cannot start" << QUORREL_GAME;
        return result;
    }
    result.exited = game.waitForFinished(waitMs);
    if (!result.exited) {
        game.kill();
        game.waitForFinished();
        return result;
    }
    result.status = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1;
    result.out = QString::fromLocal8Bit(game.readAllStandardOutput());
    result.errLines =
        QString::fromLocal8Bit(game.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return result;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void mistakeIsOneLine_data();
    void mistakeIsOneLine();
    void noDisplayIsOneLineAndStatusOne_data();
    void noDisplayIsOneLineAndStatusOne();
    void reverseIsRefused_data();
    void reverseIsRefused();
    void qtPlatformOptionStillOpensTheGame();
};

void CommandLineTest::answersWithoutDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected"); // a pattern for the whole of stdout
    const QString version =
        QRegularExpression::escape(QString("quorrel %1\n").arg(QUORREL_VERSION));
    const QString help =
        R"(^Usage: \S*quorrel \[options\]\n.*-display.*-platform.*quorrel\(6\).*-h, --help.*-v, --version)";
    QTest::newRow("--help") << "--help" << help;
    QTest::newRow("-h") << "-h" << help;
    QTest::newRow("--version") << "--version"
                               << "^" + version + "$";
    QTest::newRow("-v") << "-v"
                        << "^" + version + "$";
}

void CommandLineTest::answersWithoutDisplay() {
    QFETCH(QString, option);
    QFETCH(QString, expected);
    const Run r = run({option}, Display::None);
    QVERIFY(r.exited);
    QCOMPARE(r.status, 0);
    const QRegularExpression pattern(expected, QRegularExpression::DotMatchesEverythingOption);
    QVERIFY2(pattern.match(r.out).hasMatch(), qPrintable(r.out));
    QCOMPARE(r.errLines, QStringList());
}

void CommandLineTest::mistakeIsOneLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("error");
    const int none = int(Display::None);
    QTest::newRow("unknown long option")
        << QStringList{"--bogus"} << none << "quorrel: Unknown option 'bogus'.";
    // Qt's options are single-dash words, so this is one unknown option, not three.
    QTest::newRow("unknown single-dash word")
        << QStringList{"-abc"} << none << "quorrel: Unknown option 'abc'.";
    QTest::newRow("stray argument")
        << QStringList{"9:9"} << none << "quorrel: Unexpected argument '9:9'.";
    QTest::newRow("Qt option without its value")
        << QStringList{"-display"} << none << "quorrel: Missing value after '-display'.";
    // Qt's options take their values with them; only the mistake after them is reported.
    QTest::newRow("after Qt's options")
        << QStringList{"-platform",     "offscreen",    "-display", ":9",
                       "-style=Fusion", "-widgetcount", "--bogus"}
        << none << "quorrel: Unknown option 'bogus'.";
    // An option of 100 kB is echoed no further than a line's worth of it.
    QTest::newRow("unknown option of 100 kB")
        << QStringList{"--" + QString(100000, 'x')} << none
        << "quorrel: Unknown option '" + QString(58, 'x') + "...'.";
    QTest::newRow("stray argument of 100 kB")
        << QStringList{QString(100000, '9')} << none
        << "quorrel: Unexpected argument '" + QString(60, '9') + "...'.";
    // With a display to open, still no window: it would keep the game running.
    QTest::newRow("with a display")
        << QStringList{"--bogus"} << int(Display::Offscreen) << "quorrel: Unknown option 'bogus'.";
}

void CommandLineTest::mistakeIsOneLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, display);
    QFETCH(QString, error);
    const Run r = run(arguments, Display(display));
    QVERIFY(r.exited);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.errLines, QStringList{error + QString(" Try '%1 --help'.").arg(QUORREL_GAME)});
}

// Qt's mirrored layout is refused in one line of its own, before any window opens, however
// it is asked for.
void CommandLineTest::reverseIsRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("display");
    const int none = int(Display::None);
    QTest::newRow("-reverse") << QStringList{"-reverse"} << none;
    QTest::newRow("--reverse") << QStringList{"--reverse"} << none;
    QTest::newRow("with --help") << QStringList{"--help", "-reverse"} << none;
    QTest::newRow("after Qt's options, with a display")
        << QStringList{"-platform", "offscreen", "-style=Fusion", "-reverse"}
        << int(Display::Offscreen);
}

void CommandLineTest::reverseIsRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(int, display);
    const Run r = run(arguments, Display(display));
    QVERIFY(r.exited);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.errLines, QStringList{"quorrel: -reverse is refused: every window of the game is "
                                     "laid out from left to right, as every language it speaks "
                                     "is written"});
}

void CommandLineTest::noDisplayIsOneLineAndStatusOne_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("no option") << QStringList{}
                               << "quorrel: cannot open a window: could not connect to display "
                                  "(DISPLAY is not set)";
    QTest::newRow("-display names one that is not there")
        << QStringList{"-display", ":nowhere"}
        << "quorrel: cannot open a window: could not connect to display :nowhere";
}

void CommandLineTest::noDisplayIsOneLineAndStatusOne() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const Run r = run(arguments, Display::None);
    QVERIFY(r.exited);
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.errLines, QStringList{error});
}

// -platform reaches Qt: with no display but the offscreen platform, the game opens its
// start window and waits for the player.
void CommandLineTest::qtPlatformOptionStillOpensTheGame() {
    const Run r = run({"-platform", "offscreen"}, Display::None, 1500);
    QVERIFY2(!r.exited, qPrintable(r.errLines.join('\n')));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
