// Two digits ring a domino on a real X server whose keyboard is French (AZERTY), US,
// Spanish or Czech, pressed key by key through XTest as a player's fingers press them:
// the digit row alone, with Shift, with Caps Lock on, the keypad; and the digit row with
// Ctrl, Alt or AltGr, which rings nothing. Undo and redo are pressed there too, Ctrl with
// the keys that a US, German, French or Spanish keyboard labels Z and Y. The test starts
// its own Xvfb and openbox; without them it is skipped, or fails where
// QUORREL_X11_REQUIRED is set, as in CI.
// With QUORREL_DIGIT_ROW_ON=wayland the game runs on Qt's Wayland platform under weston,
// which takes the X server's keyboard, layout included, as a compositor takes a real one
// (AltGr then reaches the game as no modifier Qt names).
#include "BoardKit.h"
#include "KeysKit.h"
#include "X11Kit.h"
#include "XTestKeys.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "PlayKit.h"
#include "Square.h"

#include "Game.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <vector>

using namespace quorrel;
using namespace quorrel::boardkit;

namespace {

// Keys by their place on the keyboard (X keycodes), the same on every layout.
unsigned row(int digit) {
    return digit == 0 ? 19 : unsigned(9 + digit);
}
unsigned keypad(int digit) {
    static constexpr unsigned codes[] = {90, 87, 88, 89, 83, 84, 85, 79, 80, 81};
    return codes[digit];
}
constexpr unsigned Shift = 50, Control = 37, Alt = 64, RightAlt = 108, CapsLock = 66, NumLock = 77;

struct Stroke {
    unsigned key;
    std::vector<unsigned> held;
};
using Strokes = std::vector<Stroke>;

// Nothing else rings on a layout where these two ring 4:5.
const Strokes Afterwards{{keypad(4), {}}, {keypad(5), {}}};

bool onWayland() {
    return qgetenv("QUORREL_DIGIT_ROW_ON") == "wayland";
}

} // namespace

Q_DECLARE_METATYPE(Strokes)

class X11DigitRowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<x11::XTestKeys> keys_;
    ui::BoardWindow* board_ = nullptr;
    QString layout_;

    void strike(const Strokes& strokes) {
        for (const Stroke& s : strokes)
            keys_->tap(s.key, s.held);
    }

    void useLayout(const QString& layout) {
        if (layout == layout_) return;
        const QString why = x11::setLayout(layout);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        layout_ = layout;
    }

    // Waits for the one saying the keys make, which must begin with `words`.
    void expectSaid(const QString& words, int before) {
        QTRY_VERIFY2_WITH_TIMEOUT(sayings(board_) > before, "the keys said nothing", 2000);
        QTest::qWait(50);
        QCOMPARE(sayings(board_), before + 1);
        QVERIFY2(news(board_).startsWith(words), qPrintable(news(board_)));
    }

    // The saying must be that `rung` was located, and the rings stand on every square of
    // either of its numbers, and nowhere else.
    void expectRung(const QString& rung, int before) {
        expectSaid(rung + " located: ", before);
        if (QTest::currentTestFailed()) return;
        QVERIFY(board_->ringTimer()->isActive());
        const BoardState& m = game();
        const int low = rung.front().digitValue(), high = rung.back().digitValue();
        for (Int c = 0; c < m.NumCells(); ++c) {
            const int v = int(m.CellValue(c));
            QCOMPARE(board_->square(c)->ring().isValid(), v == low || v == high);
        }
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString(onWayland() ? "wayland" : "xcb"));
        keys_ = x11::XTestKeys::open();
        QVERIFY2(keys_, "the X server has no XTest extension");
        board_ = keyskit::openActive(9, 7);
        QVERIFY(board_);
        // A compositor hands a new window the keyboard in its own time.
        QTRY_VERIFY_WITH_TIMEOUT(board_->isActiveWindow(), 5000);
        // Num Lock on for the whole test: the keypad types digits.
        keys_->tap(NumLock);
    }
    void cleanupTestCase() { reset(); }

    void digitRow_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<Strokes>("strokes");
        QTest::addColumn<QString>("rung");
        for (const auto& [a, b] : {std::pair{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 0}})
            QTest::addRow("fr: digit row %d %d", a, b)
                << "fr" << Strokes{{row(a), {}}, {row(b), {}}}
                << QString("%1:%2").arg(std::min(a, b)).arg(std::max(a, b));
        QTest::newRow("fr: Shift+digit row")
            << "fr" << Strokes{{row(3), {Shift}}, {row(6), {Shift}}} << "3:6";
        QTest::newRow("fr: Shift+digit, then a digit alone")
            << "fr" << Strokes{{row(7), {Shift}}, {row(8), {}}} << "7:8";
        QTest::newRow("fr: Caps Lock on")
            << "fr" << Strokes{{CapsLock, {}}, {row(2), {}}, {row(3), {}}, {CapsLock, {}}} << "2:3";
        QTest::newRow("fr: keypad") << "fr" << Strokes{{keypad(6), {}}, {keypad(9), {}}} << "6:9";
        QTest::newRow("fr: Ctrl+digit row")
            << "fr" << Strokes{{row(1), {Control}}, {row(2), {Control}}} << "";
        QTest::newRow("fr: Alt+digit row")
            << "fr" << Strokes{{row(1), {Alt}}, {row(2), {Alt}}} << "";
        QTest::newRow("fr: AltGr+digit row")
            << "fr" << Strokes{{row(3), {RightAlt}}, {row(4), {RightAlt}}} << "";
        QTest::newRow("fr: a digit, then Ctrl+digit row")
            << "fr" << Strokes{{row(1), {}}, {row(3), {Control}}} << "";
        QTest::newRow("us: digit row") << "us" << Strokes{{row(8), {}}, {row(9), {}}} << "8:9";
        QTest::newRow("us: Shift+digit row")
            << "us" << Strokes{{row(1), {Shift}}, {row(2), {Shift}}} << "";
        // Spanish digits without Shift; Shift and AltGr give signs (! " and | @), no digits.
        QTest::newRow("es: digit row") << "es" << Strokes{{row(2), {}}, {row(5), {}}} << "2:5";
        QTest::newRow("es: digit row 9 0") << "es" << Strokes{{row(9), {}}, {row(0), {}}} << "0:9";
        QTest::newRow("es: Shift+digit row")
            << "es" << Strokes{{row(1), {Shift}}, {row(2), {Shift}}} << "";
        QTest::newRow("es: AltGr+digit row")
            << "es" << Strokes{{row(1), {RightAlt}}, {row(2), {RightAlt}}} << "";
        // Czech letters on the digit row, the digits with Shift.
        QTest::newRow("cz: digit row") << "cz" << Strokes{{row(4), {}}, {row(0), {}}} << "0:4";
        QTest::newRow("cz: Shift+digit row")
            << "cz" << Strokes{{row(6), {Shift}}, {row(7), {Shift}}} << "6:7";
    }
    void digitRow() {
        QFETCH(QString, layout);
        QFETCH(Strokes, strokes);
        QFETCH(QString, rung);
        useLayout(layout);
        if (QTest::currentTestFailed()) return;
        board_->ringTimer()->stop();
        const int before = sayings(board_);
        strike(strokes);
        if (!rung.isEmpty()) {
            expectRung(rung, before);
            return;
        }
        // Keys that ring nothing say nothing either, and leave no digit waiting.
        strike(Afterwards);
        expectRung("4:5", before);
    }

    // Ctrl with the key the layout labels Z undoes, with Shift too it redoes, and Ctrl with
    // the one labelled Y redoes: the letters move between layouts, the keys follow them.
    void undoAndRedo_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<unsigned>("z");
        QTest::addColumn<unsigned>("y");
        QTest::newRow("us") << "us" << 52u << 29u;
        QTest::newRow("de: Z and Y change places") << "de" << 29u << 52u;
        QTest::newRow("fr: Z where US has W") << "fr" << 25u << 29u;
        QTest::newRow("es: Z and Y where US has them") << "es" << 52u << 29u;
    }
    void undoAndRedo() {
        QFETCH(QString, layout);
        QFETCH(unsigned, z);
        QFETCH(unsigned, y);
        useLayout(layout);
        if (QTest::currentTestFailed()) return;
        const BoardState& m = game();
        const BarRef ref = playkit::openBar(Family::Vertical);
        QTest::mouseClick(boardkit::bar(board_, ref), Qt::LeftButton);
        QCOMPARE(m.State(ref), BarWall);
        const auto press = [&](const Stroke& stroke, Int state, const char* said) {
            const int before = sayings(board_);
            strike({stroke});
            expectSaid(said, before);
            QCOMPARE(m.State(ref), state);
        };
        press({z, {Control}}, BarOpen, "undone: wall at ");
        press({z, {Control, Shift}}, BarWall, "redone: wall at ");
        press({z, {Control}}, BarOpen, "undone: wall at ");
        press({y, {Control}}, BarWall, "redone: wall at ");
        press({y, {Control}}, BarWall, "nothing to redo");
    }
};

int main(int argc, char** argv) {
    x11kit::Session session;
    const QString why =
        onWayland() ? session.startWeston({1280, 1024}) : session.start({1280, 1024});
    if (!why.isEmpty()) return x11kit::skip(why);
    if (QStandardPaths::findExecutable("setxkbmap").isEmpty())
        return x11kit::skip("setxkbmap is not installed");
    if (onWayland()) {
        if (const QString why = x11kit::useQtWaylandPlatform(); !why.isEmpty())
            return x11kit::skip(why);
    }
    QApplication app(argc, argv);
    if (!onWayland() && !x11kit::Session::waitForWindowManager()) {
        std::printf("FAIL: openbox framed no window\n");
        return 1;
    }
    X11DigitRowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "x11_digit_row_test.moc"
