// Which window system the game asks Qt for: the X display wherever there is one, Wayland
// as its fallback, and always what the player names.
#include "PlatformChoice.h"

#include <QTest>

using quorrel::app::Session;

// Qt Test calls choice once for every row that choice_data adds, then argumentsCarryTheChoice on
// its own. Together they cover two steps: platformFor picks the platform string, and Arguments
// puts it on the command line.
class PlatformChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void argumentsCarryTheChoice();
};

// Rows stream their values in the order the columns are added here. Text values are wrapped in
// QByteArray because a bare literal would be stored as a QString, which does not match the
// QByteArray that QFETCH asks for.
void PlatformChoiceTest::choice_data() {
    QTest::addColumn<bool>("platformGiven");
    QTest::addColumn<bool>("displayGiven");
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("chosen");
    const QByteArray leftToQt;
    // GNOME's and KDE's Wayland sessions set both.
    QTest::newRow("Wayland session with Xwayland")
        << false << false << QByteArray() << QByteArray(":0") << QByteArray("wayland-0")
        << QByteArray("xcb;wayland");
    QTest::newRow("X11 session") << false << false << QByteArray() << QByteArray(":0")
                                 << QByteArray() << QByteArray("xcb");
    // The display value is empty here, so the option alone must count as an X display and give the
    // same answer as the Xwayland row.
    QTest::newRow("-display names the X display")
        << false << true << QByteArray() << QByteArray() << QByteArray("wayland-0")
        << QByteArray("xcb;wayland");
    QTest::newRow("-display without Wayland")
        << false << true << QByteArray() << QByteArray() << QByteArray() << QByteArray("xcb");
    // Qt tries Wayland, then X, and names what is missing when neither opens.
    QTest::newRow("Wayland without Xwayland")
        << false << false << QByteArray() << QByteArray() << QByteArray("wayland-0") << leftToQt;
    QTest::newRow("no display at all")
        << false << false << QByteArray() << QByteArray() << QByteArray() << leftToQt;
    // Both displays are set, yet the answer is empty: a platform given as an option outranks what
    // the environment offers.
    QTest::newRow("-platform is obeyed") << true << false << QByteArray() << QByteArray(":0")
                                         << QByteArray("wayland-0") << leftToQt;
    QTest::newRow("QT_QPA_PLATFORM is obeyed")
        << false << false << QByteArray("wayland") << QByteArray(":0")
        << QByteArray("wayland-0") << leftToQt;
}

void PlatformChoiceTest::choice() {
    QFETCH(bool, platformGiven);
    QFETCH(bool, displayGiven);
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, chosen);
    QCOMPARE(quorrel::app::platformFor({platformGiven, displayGiven, qpaPlatform, display, wayland}),
             chosen);
}

void PlatformChoiceTest::argumentsCarryTheChoice() {
    char program[] = "quorrel";
    char style[] = "-reverse";
    char* argv[] = {program, style, nullptr};
    quorrel::app::Arguments chosen(2, argv, "xcb;wayland");
    // Two arguments plus -platform and its value make four. The null at index 4 is checked as
    // well, since argv has to end with one.
    QCOMPARE(chosen.argc(), 4);
    QCOMPARE(QByteArray(chosen.argv()[1]), QByteArray("-reverse"));
    QCOMPARE(QByteArray(chosen.argv()[2]), QByteArray("-platform"));
    QCOMPARE(QByteArray(chosen.argv()[3]), QByteArray("xcb;wayland"));
    QCOMPARE(chosen.argv()[4], nullptr);
    // An empty choice adds nothing, so the count stays 2 and the null sits at index 2.
    quorrel::app::Arguments left(2, argv, {});
    QCOMPARE(left.argc(), 2);
    QCOMPARE(left.argv()[2], nullptr);
}

QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
