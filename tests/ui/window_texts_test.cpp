// Every text the board window, the start window and the Hints box show goes through Qt's
// translation: with a translator that marks whatever it is asked for, each comes out
// marked around the whole of it, and exactly the English comes back once it is gone.
#include "BoardKit.h"
#include "ModalKit.h"

#include "Forms.h"
#include "FrmDomMain.h"
#include "FrmMenu.h"
#include "PileLabel.h"

#include "ModQuorrel.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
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

// The entries of a menu bar at every level.
QStringList entries(const QMenuBar* bar) {
    QStringList texts;
    QList<QAction*> actions = bar->actions();
    while (!actions.isEmpty()) {
        QAction* a = actions.takeFirst();
        texts << a->text();
        if (a->menu()) actions << a->menu()->actions();
    }
    return texts;
}

QStringList boardTexts() {
    const FrmDomMain* board = boardkit::openBoard(3);
    QStringList texts = QStringList{board->windowTitle()} + entries(board->menuBar());
    for (const QPushButton* b : {board->CmdHidden, board->CmdNew, board->CmdExit})
        texts << b->text();
    for (Int d = 1; d <= board->game().NumDominoes; ++d)
        texts << board->pileLabel(d)->text();
    return texts;
}

QStringList startTexts() {
    Forms::showMenu();
    const FrmMenu* menu = Forms::menu();
    QStringList texts = QStringList{menu->windowTitle()} + entries(menu->menuBar);
    texts << menu->Label1->text() << menu->Label1->toolTip() << menu->Image1->toolTip()
          << menu->Image1->accessibleName();
    for (int row = 0; row < menu->ListPipSize->count(); ++row)
        texts << menu->ListPipSize->item(row)->text();
    for (const QPushButton* b : {menu->CmdGen, menu->CmdQuit})
        texts << b->text() << b->toolTip();
    return texts;
}

QStringList hintsTexts() {
    const FrmDomMain* board = boardkit::openBoard(3);
    QStringList texts;
    testkit::withModal([board] { board->menuEntry(FrmDomMain::Entry::Hints)->trigger(); },
                       [&texts](QDialog* box) {
                           texts << box->windowTitle() << static_cast<QMessageBox*>(box)->text();
                           box->accept();
                       });
    return texts;
}
} // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { boardkit::reset(); }

    void everyTextIsTranslated_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("board") << 0;
        QTest::newRow("start window") << 1;
        QTest::newRow("Hints") << 2;
    }
    void everyTextIsTranslated() {
        QFETCH(int, window);
        const auto texts = [window] {
            return window == 0 ? boardTexts() : window == 1 ? startTexts() : hintsTexts();
        };
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QStringList translated = texts();
        QCoreApplication::removeTranslator(&translator);
        boardkit::reset();
        const QStringList english = texts();
        QVERIFY(!english.isEmpty());
        QCOMPARE(translated.size(), english.size());
        // A text made from a template with numbers is marked around the whole of it.
        for (qsizetype i = 0; i < english.size(); ++i)
            QCOMPARE(translated[i], "[" + english[i] + "]");
    }
};

QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
