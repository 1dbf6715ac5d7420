// Every text the board window shows goes through Qt's translation: with a translator that
// marks whatever it is asked for, no caption of the board comes out unmarked, and the
// English comes back once it is gone.
#include "BoardKit.h"

#include "FrmDomMain.h"
#include "PileLabel.h"

#include "ModQuorrel.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;

namespace {
// Answers every source text with itself in brackets.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QString("[%1]").arg(QString::fromUtf8(source));
    }
};

// The board's captions: title, menu entries at every level, buttons and pile labels.
QStringList captions(const FrmDomMain* board) {
    QStringList texts{board->windowTitle()};
    QList<QAction*> actions = board->menuBar()->actions();
    while (!actions.isEmpty()) {
        QAction* a = actions.takeFirst();
        texts << a->text();
        if (a->menu()) actions << a->menu()->actions();
    }
    for (const QPushButton* b : {board->CmdHidden, board->CmdNew, board->CmdExit})
        texts << b->text();
    for (Int d = 1; d <= board->game().NumDominoes; ++d)
        texts << board->pileLabel(d)->text();
    return texts;
}
} // namespace

class BoardTextsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { boardkit::reset(); }

    void everyCaptionIsTranslated() {
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QStringList translated = captions(boardkit::openBoard(3));
        QCoreApplication::removeTranslator(&translator);

        boardkit::reset();
        const QStringList english = captions(boardkit::openBoard(3));
        QCOMPARE(translated.size(), english.size());
        // A caption made from a template with numbers is marked around the whole of it.
        for (qsizetype i = 0; i < english.size(); ++i)
            QCOMPARE(translated[i], "[" + english[i] + "]");
    }
};

QTEST_MAIN(BoardTextsTest)
#include "board_texts_test.moc"
