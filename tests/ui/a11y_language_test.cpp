// A screen reader hears the board in the player's language: the squares' and bars' names,
// the board's own name and the news after each move, plural forms included; and English
// again once the game speaks English.
#include "A11yKit.h"
#include "BoardKit.h"
#include "LanguageKit.h"
#include "PlayKit.h"
#include "Translations.h"

#include "Bar.h"
#include "BoardWindow.h"
#include "Square.h"

#include "BoardState.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;
using namespace quorrel::boardkit;
using namespace quorrel::a11ykit;

namespace {
QString said(const char* source, int n = -1) {
    return QCoreApplication::translate("AccessibleNames", source, nullptr, n);
}
QString saidOfMove(const char* source, int n = -1) {
    return QCoreApplication::translate("MoveWords", source, nullptr, n);
}
// What a translator who has not yet come to the screen reader's words reads.
QString untranslated(const QString& language, const char* context, const char* source,
                     const char* why) {
    return QString("the screen reader's words (%1) are not translated into %2 yet: \"%3\" %4. "
                   "Translate them in translations/quorrel_%2.ts; ctest -R translations names "
                   "each text still to do.")
        .arg(context, language, source, why);
}
} // namespace

class A11yLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        reset();
        languagekit::speak("en");
    }

    void boardSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& code : translations::Translations::shipped())
            QTest::newRow(qPrintable(code)) << code;
    }
    void boardSpeaksTheLanguage() {
        QFETCH(QString, language);
        languagekit::speak(language);
        QCOMPARE(languagekit::spoken(), language);
        // The language is really there: its words are not the English ones.
        const char* freeSquare = "%1, free, row %2 column %3";
        QVERIFY2(said(freeSquare) != QString(freeSquare),
                 qPrintable(untranslated(language, "AccessibleNames", freeSquare,
                                         "is still said in English")));

        BoardWindow* board = openBoard(3);
        const BoardState& m = game();
        const Int cell = m.CellIndex(2, 3);
        QCOMPARE(nameOf(board->square(cell)),
                 said(freeSquare).arg(m.CellValue(cell)).arg(2).arg(3));
        QCOMPARE(nameOf(board->hiddenButton()),
                 said("%1:%1 puzzle. An arrow key starts play; K tells the keys; Esc ends the "
                      "game.")
                     .arg(3));

        const BarRef joint = playkit::openBar(Family::Vertical);
        const Int d = m.BarDomino(joint);
        QVERIFY(dropDomino(board, d, bar(board, joint), {2, 2}));
        QCOMPARE(news(board),
                 saidOfMove("placed %1, %n dominoes left", int(m.DominoesLeft)).arg(domino(d)));
        // One left and many left are told apart, as the language counts.
        const char* placed = "placed %1, %n dominoes left";
        QVERIFY2(saidOfMove(placed, 1) != saidOfMove(placed, 2).replace("2", "1"),
                 qPrintable(untranslated(language, "MoveWords", placed,
                                         "says one and many dominoes alike")));
    }

    void englishAgainAfterwards() {
        languagekit::speak("de");
        languagekit::speak("en");
        BoardWindow* board = openBoard(3);
        const BoardState& m = game();
        const Int cell = m.CellIndex(1, 1);
        QCOMPARE(nameOf(board->square(cell)),
                 QString("%1, free, row 1 column 1").arg(m.CellValue(cell)));
    }
};

QTEST_MAIN(A11yLanguageTest)
#include "a11y_language_test.moc"
