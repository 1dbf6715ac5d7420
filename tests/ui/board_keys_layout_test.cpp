// Two digits ring a domino on any keyboard layout: the key events carry what xcb and
// Wayland report for each press (the key's X keycode as its native scan code, X's
// modifier state as its native modifiers), as on a French AZERTY keyboard, whose digit
// row types & é " ' ( - è _ ç à unless Shift is held, and on QWERTY and the keypad.
#include "BoardKit.h"
#include "KeysKit.h"
#include "ModalKit.h"

#include "BoardWindow.h"
#include "Square.h"

#include "BoardState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;

namespace {

struct Press {
    int key;
    Qt::KeyboardModifiers mods;
    quint32 keycode;
    quint32 state; // X's modifier bits
    QString text;
};

// The digit row by place, 1 to 9 and then 0, and the keypad's keys.
quint32 rowKeycode(int digit) {
    return digit == 0 ? 19 : quint32(9 + digit);
}
quint32 keypadKeycode(int digit) {
    static constexpr quint32 codes[] = {90, 87, 88, 89, 83, 84, 85, 79, 80, 81};
    return codes[digit];
}

// What the French layout puts on each key of the digit row, by digit, without Shift and
// with AltGr.
struct Symbol {
    int key;
    const char* text;
};
constexpr Symbol Azerty[] = {{Qt::Key_Agrave, "à"},     {Qt::Key_Ampersand, "&"},
                             {Qt::Key_Eacute, "é"},     {Qt::Key_QuoteDbl, "\""},
                             {Qt::Key_Apostrophe, "'"}, {Qt::Key_ParenLeft, "("},
                             {Qt::Key_Minus, "-"},      {Qt::Key_Egrave, "è"},
                             {Qt::Key_Underscore, "_"}, {Qt::Key_Ccedilla, "ç"}};
constexpr Symbol AzertyAltGr[] = {{Qt::Key_At, "@"},         {Qt::Key_unknown, ""},
                                  {Qt::Key_AsciiTilde, "~"}, {Qt::Key_NumberSign, "#"},
                                  {Qt::Key_BraceLeft, "{"},  {Qt::Key_BracketLeft, "["},
                                  {Qt::Key_Bar, "|"},        {Qt::Key_QuoteLeft, "`"},
                                  {Qt::Key_Backslash, "\\"}, {Qt::Key_AsciiCircum, "^"}};
// US QWERTY with Shift.
constexpr Symbol QwertyShifted[] = {{Qt::Key_ParenRight, ")"},  {Qt::Key_Exclam, "!"},
                                    {Qt::Key_At, "@"},          {Qt::Key_NumberSign, "#"},
                                    {Qt::Key_Dollar, "$"},      {Qt::Key_Percent, "%"},
                                    {Qt::Key_AsciiCircum, "^"}, {Qt::Key_Ampersand, "&"},
                                    {Qt::Key_Asterisk, "*"},    {Qt::Key_ParenLeft, "("}};

constexpr quint32 ShiftBit = 0x01, LockBit = 0x02, ControlBit = 0x04, AltBit = 0x08,
                  NumLockBit = 0x10, SuperBit = 0x40, AltGrBit = 0x80;

Press symbol(const Symbol* layout, int digit, Qt::KeyboardModifiers mods, quint32 state) {
    return {layout[digit].key, mods, rowKeycode(digit), state,
            QString::fromUtf8(layout[digit].text)};
}
Press azerty(int digit, quint32 state = 0) {
    return symbol(Azerty, digit, Qt::NoModifier, state);
}
Press digitKey(int digit, Qt::KeyboardModifiers mods, quint32 state) {
    return {Qt::Key_0 + digit, mods, rowKeycode(digit), state, QString::number(digit)};
}
Press keypad(int digit) {
    return {Qt::Key_0 + digit, Qt::KeypadModifier, keypadKeycode(digit), NumLockBit,
            QString::number(digit)};
}
Press held(Press press, Qt::KeyboardModifiers mods, quint32 state) {
    press.mods = mods;
    press.state = state;
    return press;
}

// Through the focus widget, as the platform's key events arrive: a shortcut's chance
// first, then the press and the release.
void send(const Press& p) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    for (QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, p.key, p.mods, p.keycode, quint32(p.key), p.state, p.text);
        QApplication::sendEvent(focus, &event);
    }
}

} // namespace

Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(QList<Press>)

class BoardKeysLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { reset(); }

    // Each row: the presses, and the domino they ring, or none: then nothing rings and
    // nothing is said.
    void digitRowOnAnyLayout_data() {
        QTest::addColumn<QList<Press>>("presses");
        QTest::addColumn<QString>("rung");
        const auto none = Qt::NoModifier;
        for (const auto& [a, b] : {std::pair{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 0}})
            QTest::addRow("AZERTY %d %d", a, b)
                << QList<Press>{azerty(a), azerty(b)}
                << QString("%1:%2").arg(std::min(a, b)).arg(std::max(a, b));
        QTest::newRow("AZERTY with Caps Lock and Num Lock on")
            << QList<Press>{{Qt::Key_Eacute, none, 11, LockBit, "É"},
                            azerty(3, LockBit | NumLockBit)}
            << "2:3";
        QTest::newRow("AZERTY Shift+digit, then a digit alone")
            << QList<Press>{digitKey(4, Qt::ShiftModifier, ShiftBit), azerty(6)} << "4:6";
        QTest::newRow("keypad") << QList<Press>{keypad(7), keypad(9)} << "7:9";
        QTest::newRow("QWERTY") << QList<Press>{digitKey(0, none, 0), digitKey(8, none, 0)}
                                << "0:8";
        QTest::newRow("AZERTY digit, keypad digit") << QList<Press>{azerty(5), keypad(5)} << "5:5";

        QTest::newRow("Ctrl with the digit row")
            << QList<Press>{held(azerty(1), Qt::ControlModifier, ControlBit),
                            held(azerty(2), Qt::ControlModifier, ControlBit)}
            << "";
        QTest::newRow("Alt with the digit row")
            << QList<Press>{held(azerty(1), Qt::AltModifier, AltBit),
                            held(azerty(2), Qt::AltModifier, AltBit)}
            << "";
        QTest::newRow("logo key with the digit row")
            << QList<Press>{held(azerty(3), Qt::MetaModifier, SuperBit),
                            held(azerty(4), Qt::MetaModifier, SuperBit)}
            << "";
        // X11 names AltGr a modifier of its own; Qt's Wayland platform leaves it out.
        QTest::newRow("AltGr on X11")
            << QList<Press>{symbol(AzertyAltGr, 3, Qt::GroupSwitchModifier, AltGrBit),
                            symbol(AzertyAltGr, 4, Qt::GroupSwitchModifier, AltGrBit)}
            << "";
        QTest::newRow("AltGr on Wayland") << QList<Press>{symbol(AzertyAltGr, 3, none, AltGrBit),
                                                          symbol(AzertyAltGr, 4, none, AltGrBit)}
                                          << "";
        QTest::newRow("QWERTY Shift+digit row")
            << QList<Press>{symbol(QwertyShifted, 1, Qt::ShiftModifier, ShiftBit),
                            symbol(QwertyShifted, 2, Qt::ShiftModifier, ShiftBit)}
            << "";
        QTest::newRow("Ctrl+digit row between two digits breaks the pair")
            << QList<Press>{azerty(1), held(azerty(3), Qt::ControlModifier, ControlBit), azerty(2)}
            << "";
        QTest::newRow("the key before the digit row")
            << QList<Press>{{Qt::Key_twosuperior, none, 49, 0, "²"}, azerty(2)} << "";
        QTest::newRow("the key after the digit row")
            << QList<Press>{azerty(1), {Qt::Key_ParenRight, none, 20, 0, ")"}} << "";
    }
    void digitRowOnAnyLayout() {
        QFETCH(QList<Press>, presses);
        QFETCH(QString, rung);
        BoardWindow* board = keyskit::openActive(9, 3);
        QVERIFY(board);
        const BoardState& m = game();
        const int said = sayings(board);
        for (const Press& press : presses)
            send(press);
        if (rung.isEmpty()) {
            QVERIFY(!board->ringTimer()->isActive());
            QCOMPARE(sayings(board), said);
            return;
        }
        QVERIFY(board->ringTimer()->isActive());
        QVERIFY2(news(board).startsWith(rung + " located: "), qPrintable(news(board)));
        // The rings stand on every square of either number, and nowhere else.
        const int low = rung.front().digitValue(), high = rung.back().digitValue();
        for (Int c = 0; c < m.NumCells(); ++c) {
            const int v = int(m.CellValue(c));
            QCOMPARE(board->square(c)->ring().isValid(), v == low || v == high);
        }
    }

    // The Tips menu's entries &1 ... &9, chosen from the digit row as the board's digits
    // are: AZERTY's unshifted keys, and the digit itself as before.
    void tipsMenuByDigitRow_data() {
        QTest::addColumn<Press>("press");
        QTest::addColumn<int>("tip");
        QTest::newRow("AZERTY 3") << azerty(3) << 3;
        QTest::newRow("AZERTY 9") << azerty(9) << 9;
        QTest::newRow("Shift+3 on AZERTY") << digitKey(3, Qt::ShiftModifier, ShiftBit) << 3;
        QTest::newRow("QWERTY 7") << digitKey(7, Qt::NoModifier, 0) << 7;
        QTest::newRow("AltGr+3 on Wayland") << symbol(AzertyAltGr, 3, Qt::NoModifier, AltGrBit) << 0;
    }
    void tipsMenuByDigitRow() {
        QFETCH(Press, press);
        QFETCH(int, tip);
        BoardWindow* board = keyskit::openActive(3, 1);
        QVERIFY(board);
        auto* help = board->findChild<QMenu*>("helpMenu");
        auto* tips = board->findChild<QMenu*>("tipsMenu");
        QVERIFY(help && tips);
        help->popup(board->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(help));
        help->setActiveAction(tips->menuAction());
        tips->popup(help->mapToGlobal(help->actionGeometry(tips->menuAction()).topRight()));
        QVERIFY(QTest::qWaitForWindowExposed(tips));
        QString opened;
        const bool came = testkit::withModal(
            [&] {
                for (QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress}) {
                    QKeyEvent event(type, press.key, press.mods, press.keycode,
                                    quint32(press.key), press.state, press.text);
                    QApplication::sendEvent(tips, &event);
                }
            },
            [&](QDialog* w) {
                opened = w->windowTitle();
                testkit::closeModal(w);
            });
        if (tip == 0) {
            QVERIFY2(!came, qPrintable(opened));
            QVERIFY(tips->isVisible());
            tips->hide();
            help->hide();
            return;
        }
        QVERIFY(came);
        QCOMPARE(opened, QCoreApplication::translate("TipWindow",
                                                     qPrintable(QString("Tip # %1").arg(tip))));
        QVERIFY(!tips->isVisible());
    }
};

QTEST_MAIN(BoardKeysLayoutTest)
#include "board_keys_layout_test.moc"
