// Every window in every language the game ships, and in a made-up one longer still, shows
// the whole of every text: no label, button, menu entry or list item shows less than its
// text, no control runs into another and every control lies inside its window. In each
// window, and each of its menus, no two captions share a mnemonic. The test
// runs once as it is and once at a scale of 2 (tests/ui/CMakeLists.txt).
#include "BoardKit.h"
#include "LanguageKit.h"
#include "WindowsKit.h"

#include "CursorMark.h"
#include "FixedWindow.h"
#include "OuterFrame.h"
#include "Translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>

#include <cstdlib>

using namespace quorrel;

namespace {
// A language half as long again as the English: every word grows by half its length in
// letters beyond ASCII, so long words come with it. Placeholders, numbers and the domino
// names stay as they are.
class LongerLanguage : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        static const QRegularExpression word(R"(%(?:L?\d+|n)|\p{L}+)");
        static const QString more = QStringLiteral("äöüßéèçœ");
        const QString text = QString::fromUtf8(source);
        QString longer;
        qsizetype done = 0;
        for (auto words = word.globalMatch(text); words.hasNext();) {
            const QRegularExpressionMatch w = words.next();
            longer += text.mid(done, w.capturedStart() - done) + w.captured();
            if (!w.captured().startsWith('%'))
                for (qsizetype i = 0; i < (w.capturedLength() + 1) / 2; ++i)
                    longer += more[i % more.size()];
            done = w.capturedEnd();
        }
        return longer + text.mid(done);
    }
};

QString where(const QWidget* w) {
    return QString("%1 %2 (%3) of %4")
        .arg(w->metaObject()->className(), w->objectName(), w->property("text").toString(),
             w->window()->objectName());
}

// The controls a player reads: shown, and on the window rather than outside it on
// purpose, as the board's hidden default button is.
bool shows(const QWidget* w, const QWidget* window) {
    return w->isVisibleTo(window) && !dynamic_cast<const ui::CursorMark*>(w) &&
           w->objectName() != "hiddenButton";
}

bool hasText(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) return !label->text().isEmpty();
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QListWidget*>(w) ||
           qobject_cast<const QMenuBar*>(w);
}

// The part of a control its text takes: a word-wrapped label's text from its top down,
// any other control the whole of it.
QRect textArea(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    if (label && label->wordWrap() && !label->text().isEmpty())
        return {label->pos(), QSize(label->width(), label->heightForWidth(label->width()))};
    return w->geometry();
}

void labelShowsAll(const QLabel* label) {
    const QFontMetrics fm = label->fontMetrics();
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(where(label) + " cuts off its last lines"));
        static const QRegularExpression space(R"(\s+)");
        for (const QString& word : label->text().split(space, Qt::SkipEmptyParts))
            QVERIFY2(fm.horizontalAdvance(word) <= room.width(),
                     qPrintable(where(label) + " cuts off the word " + word));
    } else {
        const QSize text = fm.size(0, label->text());
        QVERIFY2(text.width() <= room.width() && text.height() <= room.height(),
                 qPrintable(where(label) + " cuts off its text"));
    }
}

void buttonShowsAll(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    QVERIFY2(caption.width() <= room.width() && caption.height() <= room.height(),
             qPrintable(where(button) + " cuts off its caption"));
}

void listShowsAll(const QListWidget* list) {
    const QRect view = list->viewport()->rect();
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        const QRect at = list->visualItemRect(item);
        QVERIFY2(list->fontMetrics().horizontalAdvance(item->text()) <= at.width() &&
                     at.left() >= view.left() && at.right() <= view.right(),
                 qPrintable(where(list) + " cuts off " + item->text()));
    }
}

// Each entry whole within its menu bar or menu, and every drop-down and submenu, opened
// as the player opens them, wholly on the screen.
void entriesShowAll(QWidget* menu, const QList<QAction*>& actions) {
    const auto geometry = [menu](QAction* a) {
        auto* bar = qobject_cast<QMenuBar*>(menu);
        return bar ? bar->actionGeometry(a) : static_cast<QMenu*>(menu)->actionGeometry(a);
    };
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QRect at = geometry(a);
        const int text = menu->fontMetrics().size(Qt::TextShowMnemonic, a->text()).width();
        QVERIFY2(text <= at.width() && menu->rect().contains(at),
                 qPrintable(QString("%1 cuts off its entry %2").arg(where(menu), a->text())));
        if (QMenu* sub = a->menu()) {
            sub->popup(menu->mapToGlobal(at.bottomRight()));
            QVERIFY(QTest::qWaitForWindowExposed(sub));
            QVERIFY2(sub->screen()->geometry().contains(sub->geometry()),
                     qPrintable(a->text() + " opens off the screen"));
            entriesShowAll(sub, sub->actions());
            sub->hide();
        }
    }
}

void showsAll(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (!label->text().isEmpty()) labelShowsAll(label);
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        buttonShowsAll(button);
    } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
        listShowsAll(list);
    } else if (auto* bar = qobject_cast<QMenuBar*>(const_cast<QWidget*>(w))) {
        entriesShowAll(bar, bar->actions());
    }
}

// A window centred on the screen is centred from the size its texts gave it, however much
// wider than its design that is.
void centredAsGrown(const QWidget* window) {
    static const QStringList centred{"StartWindow", "WinDialog", "WhatWindow", "HowWindow"};
    if (!centred.contains(window->objectName())) return;
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (frame.width() > area.width() || frame.height() > area.height()) return;
    const QPoint off = frame.center() - window->screen()->geometry().center();
    QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
             qPrintable(QString("%1 is %2,%3 off the middle at %4 wide")
                            .arg(window->objectName())
                            .arg(off.x())
                            .arg(off.y())
                            .arg(frame.width())));
}

// The labels the design centres across their window stay centred in it, however much
// wider than its design the window has grown for its texts: centred across its outer
// width, frame included, as the design centres them.
void centredTextsStayCentred(const QWidget* window) {
    static const QMultiMap<QString, QString> centred{
        {"WinDialog", "messageLabel"},  {"TipWindow1", "headingLabel"},
        {"TipWindow2", "headingLabel"}, {"TipWindow3", "headingLabel"},
        {"TipWindow4", "headingLabel"}, {"TipWindow5", "headingLabel"},
        {"TipWindow6", "headingLabel"}, {"TipWindow8", "headingLabel"},
        {"TipWindow9", "headingLabel"}};
    for (const QString& name : centred.values(window->objectName())) {
        const auto* label = window->findChild<const QLabel*>(name);
        QVERIFY2(label, qPrintable(window->objectName() + " has no " + name));
        const double middle = label->mapTo(window, QPoint()).x() + label->width() / 2.0;
        const double off =
            middle - ui::FixedWindow::of(window)->frame().finalOuterSize().width() / 2.0;
        QVERIFY2(std::abs(off) <= 1,
                 qPrintable(QString("%1 of %2 is %3 px off the middle at %4 wide")
                                .arg(name, window->objectName())
                                .arg(off)
                                .arg(window->width())));
    }
}

// The whole check, on one window as it is shown.
void textsFit(QWidget* window) {
    QVERIFY(window);
    centredAsGrown(window);
    if (QTest::currentTestFailed()) return;
    centredTextsStayCentred(window);
    if (QTest::currentTestFailed()) return;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (const QWidget* w : all) {
        if (!shows(w, window)) continue;
        showsAll(w);
        if (QTest::currentTestFailed()) return;
        if (!hasText(w)) continue;
        const QRect inWindow(w->mapTo(window, QPoint()), w->size());
        QVERIFY2(window->rect().contains(inWindow),
                 qPrintable(where(w) + " sticks out of its window"));
        // Controls stand side by side among their siblings.
        for (const QWidget* other : all) {
            if (other == w || other->parentWidget() != w->parentWidget() || !shows(other, window))
                continue;
            QVERIFY2(!textArea(w).intersects(textArea(other)),
                     qPrintable(where(w) + " runs into " + where(other)));
        }
    }
}

// Alt and a letter reach one control or entry only: the mnemonics of a window's buttons
// and menu bar differ, and so do those of each of its menus.
void noMnemonicTwice(const QString& where, const QStringList& texts) {
    QMap<QKeySequence, QString> taken;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) continue;
        QVERIFY2(!taken.contains(key), qPrintable(QString("%1: %2 and %3 share %4")
                                                      .arg(where, taken.value(key), text,
                                                           key.toString())));
        taken.insert(key, text);
    }
}

void menuMnemonics(const QString& where, const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* a : actions) {
        if (!a->isVisible()) continue;
        texts << a->text();
        if (a->menu()) menuMnemonics(where + " " + a->text(), a->menu()->actions());
    }
    noMnemonicTwice(where, texts);
}

void mnemonicsDiffer(QWidget* window) {
    QVERIFY(window);
    QStringList texts;
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(window)) texts << b->text();
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (const QAction* a : bar->actions())
            if (a->isVisible()) texts << a->text();
        for (const QAction* a : bar->actions())
            if (a->menu()) menuMnemonics(window->objectName() + " " + a->text(), a->menu()->actions());
    }
    noMnemonicTwice(window->objectName(), texts);
}

} // namespace

class TextsFitTest : public QObject {
    Q_OBJECT

    LongerLanguage longer_;

private slots:
    void cleanup() {
        QCoreApplication::removeTranslator(&longer_);
        languagekit::speak("en");
        boardkit::reset();
    }

    // The longer language really is longer, in every word, and leaves what is no word.
    void theLongerLanguageIsLonger() {
        QCOMPARE(longer_.translate("", "E&xit %1 of %n: 3:4", "", 2),
                 QString("Eä&xitäö %1 ofä %n: 3:4"));
    }

    void everyWindowShowsItsTexts_data() { eachWindow(true); }
    void everyWindowShowsItsTexts() { run(textsFit); }

    // In the shipped languages only: the made-up one keeps the English mnemonics.
    void mnemonicsDifferInEachWindow_data() { eachWindow(false); }
    void mnemonicsDifferInEachWindow() { run(mnemonicsDiffer); }

private:
    static void eachWindow(bool longerToo) {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("window");
        QStringList languages = QStringList{"en"} + translations::Translations::shipped();
        if (longerToo) languages << "longer";
        const auto all = windowskit::everyWindow(textsFit);
        for (const QString& language : languages)
            for (int w = 0; w < all.size(); ++w)
                QTest::addRow("%s, %s", qPrintable(language), qPrintable(all[w].first))
                    << language << w;
    }
    void run(windowskit::Check check) {
        QFETCH(QString, language);
        QFETCH(int, window);
        languagekit::speak(language == "longer" ? "en" : language);
        if (language == "longer")
            QVERIFY(QCoreApplication::installTranslator(&longer_));
        else
            QCOMPARE(languagekit::spoken(), language);
        windowskit::everyWindow(check)[window].second();
    }
};

QTEST_MAIN(TextsFitTest)
#include "texts_fit_test.moc"
