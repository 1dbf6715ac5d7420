// The board's key table against the board and the documents: every key the board answers is
// in the table and every key of the table is answered; the README and each manual page name
// every key of the table, in the page's language.
#include "BoardKit.h"
#include "LanguageKit.h"
#include "TestKit.h"

#include "Bar.h"
#include "BoardKeyTable.h"
#include "BoardWindow.h"
#include "Translations.h"

#include "Game.h"

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using namespace quorrel;
using namespace quorrel::ui;

namespace {

QString keyText(QKeyCombination key) {
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

// Keys a board might answer: the letters, the digits of both blocks, the function keys,
// the keys that move and edit, some punctuation, each alone, with Ctrl, Shift and both.
// Alt is left out: Alt with a letter is a caption's mnemonic, as in every window.
std::vector<QKeyCombination> candidates() {
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    const auto range = [&](int from, int to) {
        for (int k = from; k <= to; ++k)
            keys.push_back({Qt::Key(k), Qt::NoModifier});
    };
    range(Qt::Key_A, Qt::Key_Z);
    range(Qt::Key_0, Qt::Key_9);
    range(Qt::Key_F1, Qt::Key_F12);
    for (Qt::Key k :
         {Qt::Key_Left,        Qt::Key_Right,     Qt::Key_Up,         Qt::Key_Down,
          Qt::Key_Home,        Qt::Key_End,       Qt::Key_PageUp,     Qt::Key_PageDown,
          Qt::Key_Space,       Qt::Key_Return,    Qt::Key_Escape,     Qt::Key_Tab,
          Qt::Key_Backspace,   Qt::Key_Delete,    Qt::Key_Insert,     Qt::Key_Menu,
          Qt::Key_Minus,       Qt::Key_Equal,     Qt::Key_Comma,      Qt::Key_Period,
          Qt::Key_Slash,       Qt::Key_Semicolon, Qt::Key_Apostrophe, Qt::Key_BracketLeft,
          Qt::Key_BracketRight})
        keys.push_back({k, Qt::NoModifier});
    for (int k = Qt::Key_0; k <= Qt::Key_9; ++k)
        keys.push_back({Qt::Key(k), Qt::KeypadModifier});
    // The keypad with Num Lock on and off.
    for (Qt::Key k :
         {Qt::Key_Enter, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_Slash,
          Qt::Key_Period, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
          Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Delete})
        keys.push_back({k, Qt::KeypadModifier});
    std::vector<QKeyCombination> all;
    for (const auto& [key, block] : keys)
        for (Qt::KeyboardModifiers mods :
             {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
              Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::ControlModifier | Qt::ShiftModifier})
            all.push_back(QKeyCombination(mods | block, key));
    return all;
}

// What a key may change, as the player or a screen reader would notice it: the words
// said, the cursor, the focus, the game's history and the board's requests to the flow.
struct Trace {
    int sayings = 0;
    QWidget* cursor = nullptr;
    QWidget* focus = nullptr;
    std::size_t made = 0;
    std::size_t undone = 0;
    QWidget* popup = nullptr;
    bool shown = false;
    std::vector<qsizetype> requests;
    bool operator==(const Trace&) const = default;
};

// A board of its own, outside the flow: its requests are counted, and none of them opens a
// window that would hold the keys up.
class LoneBoard {
public:
    LoneBoard() : random_(boardkit::seededRandom(1)) {
        board_ = std::make_unique<BoardWindow>(std::make_unique<Game>(3), random_,
                                               QStringList(9, QString("tip")));
        const QMetaObject& meta = BoardWindow::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                spies_.push_back(std::make_unique<QSignalSpy>(board_.get(), meta.method(i)));
        board_->load();
        board_->activateWindow();
        active_ = QTest::qWaitForWindowActive(board_.get());
    }
    bool active() const { return active_; }
    BoardWindow* operator->() const { return board_.get(); }

    Trace trace() const {
        Trace t{boardkit::sayings(board_.get()),
                board_->cursorTarget(),
                QApplication::focusWidget(),
                board_->game().movesMade().size(),
                board_->game().movesUndone().size(),
                QApplication::activePopupWidget(),
                board_->isVisible(),
                {}};
        for (const auto& spy : spies_)
            t.requests.push_back(spy->count());
        return t;
    }

    // Presses `key` where the focus is, and once more, since the first of two digits
    // changes nothing yet; whether either press changed anything.
    bool answers(QKeyCombination key) {
        bool changed = false;
        for (int press = 0; press < 2; ++press) {
            const Trace before = trace();
            QWidget* at = QApplication::focusWidget();
            if (!at) return changed;
            QTest::keyClick(at, key.key(), key.keyboardModifiers());
            testkit::settle();
            changed = changed || !(trace() == before);
            // A menu opened by the key would take the second press.
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        }
        return changed;
    }

private:
    std::function<double()> random_;
    std::unique_ptr<BoardWindow> board_;
    std::vector<std::unique_ptr<QSignalSpy>> spies_;
    bool active_ = false;
};

// Where a board answers different keys: fresh, with no cursor, and with the cursor on a
// bar, where Space and Enter act.
enum class Where { Fresh, OnABar };

// Adds the keys a fresh board answers at `where` to `answered`, each key on a board of its
// own, so that none depends on what another did.
void addAnswered(Where where, std::map<int, QString>& answered) {
    for (QKeyCombination key : candidates()) {
        LoneBoard board;
        QVERIFY2(board.active(), "the board did not become active");
        if (where == Where::OnABar) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            const BoardState& m = board->game().state();
            const BarRef first{Family::Vertical, m.VBarIndex(1, 1)};
            QCOMPARE(board->cursorTarget(), static_cast<QWidget*>(board->bar(first)));
        }
        if (board.answers(key)) answered[key.toCombined()] = keyText(key);
    }
}

// What a document lists of the board's keys, from its line `start` on: the rows of the
// README's table, or the headings of the entries (the lines after .TP) of a manual page's
// section, where each key heads the entry that tells it. A page is read as built, with its
// fonts and escapes taken out: "\\fBCtrl+Home\\fP" names Ctrl+Home.
QString keyList(const QString& path, const QString& start) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    const bool page = start.startsWith(".SS");
    QString text = QString::fromUtf8(file.readAll());
    if (page) {
        text.remove(QRegularExpression(R"(\\f[BIRP])"));
        text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
        text.remove('"');
    }
    const QStringList lines = text.split('\n');
    QStringList found;
    for (qsizetype i = lines.indexOf(start) + 1; i > 0 && i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (page ? line.startsWith(".SS") || line.startsWith(".SH") : !line.startsWith('|')) break;
        if (!page || lines[i - 1].trimmed() == ".TP") found << line;
    }
    return found.join('\n');
}

// Whether `text` names the key `name` as a word of its own: "Home" is not named by
// "Ctrl+Home" alone, nor "Esc" by "Escape".
bool names(const QString& text, const QString& name) {
    const QRegularExpression word("(?<![\\w+])" + QRegularExpression::escape(name) + "(?![\\w+])",
                                  QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::UseUnicodePropertiesOption);
    return word.match(text).hasMatch();
}

// The documents that list the board's keys: the README and the manual pages as built, one
// for each language the game speaks.
struct Document {
    const char* row;
    QString path, language, start;
};
std::vector<Document> documents() {
    // Both places are handed in: __FILE__ is relative once build paths are mapped out.
    const QString sources = QStringLiteral(QUORREL_SOURCE_DIR) + '/';
    const QString pages = QStringLiteral(QUORREL_MAN_DIR) + '/';
    return {
        {"README", sources + "README.md", "en", "| key | on the board |"},
        {"English manual page", pages + "quorrel.6", "en", ".SS Board"},
        {"German manual page", pages + "de/quorrel.6", "de", ".SS Spielfeld"},
        {"French manual page", pages + "fr/quorrel.6", "fr", ".SS Plateau"},
        {"Spanish manual page", pages + "es/quorrel.6", "es", ".SS Tablero"},
    };
}

} // namespace

class BoardKeysTableTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        languagekit::speak("en");
        boardkit::reset();
    }

    // The table's keys are the board's keys: none answered that the table lacks, none in
    // the table that nothing answers.
    void tableHoldsEveryKeyTheBoardAnswers() {
        std::map<int, QString> answered;
        for (Where where : {Where::Fresh, Where::OnABar}) {
            addAnswered(where, answered);
            if (QTest::currentTestFailed()) return;
        }

        std::map<int, QString> listed;
        for (const BoardKeyRow& row : boardKeyTable())
            for (QKeyCombination key : row.keys)
                listed[key.toCombined()] = keyText(key);

        QStringList unlisted, silent;
        for (const auto& [key, text] : answered)
            if (!listed.count(key)) unlisted << text;
        for (const auto& [key, text] : listed)
            if (!answered.count(key)) silent << text;
        QVERIFY2(unlisted.isEmpty(),
                 qPrintable("the board answers keys its table lacks: " + unlisted.join(", ")));
        QVERIFY2(silent.isEmpty(), qPrintable("the table lists keys the board does not answer: " +
                                              silent.join(", ")));
    }

    // A new language's manual page is held to the keys as soon as the game speaks it.
    void everyLanguagesPageIsListed() {
        const std::vector<Document> all = documents();
        QStringList unlisted;
        for (const QString& code : translations::Translations::shipped()) {
            const auto page = QStringLiteral(QUORREL_MAN_DIR) + '/' + code + "/quorrel.6";
            if (std::none_of(all.begin(), all.end(), [&](const Document& d) {
                    return d.path == page && d.language == code;
                }))
                unlisted << code;
        }
        QVERIFY2(unlisted.isEmpty(),
                 qPrintable("no row of documents() for the manual page in " + unlisted.join(", ")));
    }

    // The README's keys table and the board's part of each manual page name every key of
    // the table, by the names of the page's language.
    void documentsNameEveryKey_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("language");
        // The line that opens the list of the board's keys.
        QTest::addColumn<QString>("start");
        for (const Document& d : documents())
            QTest::newRow(d.row) << d.path << d.language << d.start;
    }
    void documentsNameEveryKey() {
        QFETCH(QString, path);
        QFETCH(QString, language);
        QFETCH(QString, start);
        languagekit::speak(language);
        QCOMPARE(languagekit::spoken(), language);
        const QString list = keyList(path, start);
        QVERIFY2(!list.isEmpty(), qPrintable(path + " has no list of the board's keys"));
        QStringList missing;
        for (const BoardKeyRow& row : boardKeyTable())
            for (const QString& name : row.names)
                if (!names(list, name)) missing << name;
        QVERIFY2(missing.isEmpty(), qPrintable(path + " does not name " + missing.join(", ")));
    }
};

QTEST_MAIN(BoardKeysTableTest)
#include "board_keys_table_test.moc"
