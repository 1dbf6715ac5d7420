// Every text a player sees or hears goes through Qt's translation. With a translator that
// marks whatever it is asked for, every window a player opens shows and says nothing
// unmarked but numbers; and the board window, the start window and the Hints box show
// each of their texts marked around the whole of it, and exactly the English once the
// translator is gone.
#include "BoardKit.h"
#include "HelpKit.h"
#include "KeysKit.h"
#include "ModalKit.h"
#include "PlayKit.h"

#include "BoardWindow.h"
#include "GameFlow.h"
#include "PileLabel.h"
#include "StartWindow.h"
#include "TestKit.h"
#include "WinDialog.h"

#include "Game.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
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

// One text a window shows or says, and where: "TipWindow7 exampleCaption accessible name". A window
// that did not come is told as a text of its own, unmarked, so that the check fails on it.
struct Said {
    QString where;
    QString text;
};
using Texts = QList<Said>;

void addAccessible(QAccessibleInterface* a, const QString& where, Texts& out) {
    if (!a) return;
    for (QAccessible::Text role : {QAccessible::Name, QAccessible::Description, QAccessible::Help})
        out.append(Said{where + " accessible text " + QString::number(role), a->text(role)});
    for (int i = 0; i < a->childCount(); ++i)
        addAccessible(a->child(i), where + "/" + QString::number(i), out);
}

void addActions(const QList<QAction*>& actions, const QString& where, Texts& out) {
    for (const QAction* a : actions) {
        out.append(Said{where + " entry", a->text()});
        out.append(Said{where + " entry tool tip", a->toolTip()});
        if (a->menu()) addActions(a->menu()->actions(), where + " " + a->text(), out);
    }
}

// Everything `window` shows or says: its title, each control's text, tool tip and
// accessible name and description, the entries of its menus and lists, and every name,
// description and help of its accessibility tree, where a screen reader finds them.
void collect(const QWidget* window, Texts& out) {
    const QString name = window->objectName();
    out.append(Said{name + " title", window->windowTitle()});
    QList<const QWidget*> widgets{window};
    for (const QWidget* w : window->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        const QString where = name + " " + w->objectName() + " " + w->metaObject()->className();
        out.append(Said{where + " tool tip", w->toolTip()});
        out.append(Said{where + " accessible name", w->accessibleName()});
        out.append(Said{where + " accessible description", w->accessibleDescription()});
        if (auto* label = qobject_cast<const QLabel*>(w)) out.append(Said{where, label->text()});
        if (auto* button = qobject_cast<const QAbstractButton*>(w))
            out.append(Said{where, button->text()});
        if (auto* list = qobject_cast<const QListWidget*>(w))
            for (int row = 0; row < list->count(); ++row)
                out.append(Said{where + " entry", list->item(row)->text()});
        if (auto* bar = qobject_cast<const QMenuBar*>(w)) addActions(bar->actions(), where, out);
    }
    addAccessible(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(window)), name, out);
}

void clickButton(QDialog* window, const QString& name) {
    QPushButton* b = helpkit::button(window, name);
    QVERIFY2(b, qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Each window opened the way a player opens it, with all it showed and said.
Texts startWindow() {
    testkit::flow().showStartWindow();
    Texts out;
    collect(testkit::flow().startWindow(), out);
    return out;
}

Texts board() {
    Texts out;
    collect(boardkit::openBoard(3), out);
    return out;
}

Texts modal(const std::function<void()>& open) {
    Texts out;
    const bool came = testkit::withModal(open, [&out](QDialog* w) {
        collect(w, out);
        testkit::closeModal(w);
    });
    if (!came) out.append(Said{"modal", "no window came"});
    return out;
}

Texts fromBoardMenu(BoardWindow::Entry entry) {
    const BoardWindow* b = boardkit::openBoard(3);
    return modal([b, entry] { b->menuEntry(entry)->trigger(); });
}

Texts reducedWhat() {
    testkit::flow().showStartWindow();
    return modal([] { testkit::flow().startWindow()->huhEntry()->trigger(); });
}

Texts keyHelp() {
    if (!keyskit::openActive(3, 7)) return {{"key help", "the board did not become active"}};
    return modal([] { keyskit::key(Qt::Key_K); });
}

Texts winDialog() {
    Texts out;
    const bool won = playkit::winBoard(boardkit::openBoard(3), [&out](WinDialog* w) {
        collect(w, out);
        clickButton(w, "quitButton");
    });
    if (!won) out.append(Said{"win dialog", "no win"});
    return out;
}

// What, How and the nine tips, paged through with their own buttons.
Texts helpChain() {
    const BoardWindow* b = boardkit::openBoard(3);
    Texts out;
    testkit::ModalScript script;
    const auto page = [&out](const QString& onTo) {
        return [&out, onTo](QDialog* w) {
            collect(w, out);
            clickButton(w, onTo);
        };
    };
    script << page("howButton") << page("tipsButton");
    for (int tip = 1; tip < 9; ++tip)
        script << page("nextButton");
    script << page("closeButton");
    const int windows = script.run([b] { b->menuEntry(BoardWindow::Entry::What)->trigger(); });
    if (windows != 11)
        out.append(Said{"help chain", "only " + QString::number(windows) + " windows"});
    return out;
}

// A text with every marked part taken out, innermost first, so that a template filled
// with marked words is taken out whole.
QString unmarked(QString text) {
    static const QRegularExpression marked(R"(\[[^\[\]]*\])");
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(marked);
    }
    return text;
}

QStringList boardTexts() {
    const BoardWindow* board = boardkit::openBoard(3);
    QStringList texts = QStringList{board->windowTitle()} + entries(board->menuBar());
    for (const QPushButton* b :
         {board->hiddenButton(), board->newPuzzleButton(), board->exitButton()})
        texts << b->text();
    for (Int d = 1; d <= board->game().state().NumDominoes; ++d)
        texts << board->pileLabel(d)->text();
    return texts;
}

QStringList startTexts() {
    testkit::flow().showStartWindow();
    const StartWindow* start = testkit::flow().startWindow();
    QStringList texts = QStringList{start->windowTitle()} + entries(start->menuBar());
    texts << start->questionLabel()->text() << start->questionLabel()->toolTip()
          << start->boxPicture()->toolTip() << start->boxPicture()->accessibleName();
    for (int row = 0; row < start->sizeList()->count(); ++row)
        texts << start->sizeList()->item(row)->text();
    for (const QPushButton* b : {start->createPuzzleButton(), start->quitButton()})
        texts << b->text() << b->toolTip();
    return texts;
}

QStringList hintsTexts() {
    const BoardWindow* board = boardkit::openBoard(3);
    QStringList texts;
    testkit::withModal([board] { board->menuEntry(BoardWindow::Entry::Hints)->trigger(); },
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

    // Numbers alone may stand unmarked, such as the digits of a square or a domino's 3:4.
    void nothingShowsUntranslated_data() {
        using Opener = Texts (*)();
        QTest::addColumn<Opener>("open");
        QTest::newRow("start window") << Opener(startWindow);
        QTest::newRow("board") << Opener(board);
        QTest::newRow("win dialog") << Opener(winDialog);
        QTest::newRow("What, How, Tips") << Opener(helpChain);
        QTest::newRow("reduced What") << Opener(reducedWhat);
        QTest::newRow("About") << Opener([] { return fromBoardMenu(BoardWindow::Entry::About); });
        QTest::newRow("Hints") << Opener([] { return fromBoardMenu(BoardWindow::Entry::Hints); });
        QTest::newRow("key help") << Opener(keyHelp);
    }
    void nothingShowsUntranslated() {
        using Opener = Texts (*)();
        QFETCH(Opener, open);
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const Texts texts = open();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(!texts.isEmpty());
        static const QRegularExpression letter(R"(\p{L})");
        QStringList untranslated;
        for (const Said& said : texts)
            if (unmarked(said.text).contains(letter)) untranslated << said.where + ": " + said.text;
        // All of them in the log: the failure message itself is cut short.
        for (const QString& text : std::as_const(untranslated))
            qWarning().noquote() << "untranslated:" << text;
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.value(0)));
    }
};

QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
