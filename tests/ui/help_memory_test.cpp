// Opening and closing the help windows, the Hints box and the About window gives back all
// the memory they took: each is opened, shown on the screen and painted, and closed with
// Esc, a thousand times over, and the heap in use must stay where it was after the first
// few openings, which fill the caches that every later one shares. A leak fails within
// seconds: a window left behind at the next opening, memory at the next hundred, so that
// no run goes on while each opening costs more than the last.
#include "BoardKit.h"
#include "ModalKit.h"
#include "TestKit.h"

#include "BoardWindow.h"
#include "GameFlow.h"
#include "StartWindow.h"

#include <QAction>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QtTest>

// Last: it defines the allocator entry points that the headers above declare.
#include "HeapInUse.h"

using namespace quorrel;
using ui::BoardWindow;

namespace {
constexpr int WarmUps = 20;
constexpr int Openings = 1000;
constexpr int Batch = 100; // openings between two looks at the heap
// For all of the windows together.
constexpr qint64 AllowedGrowth = 64 * 1024;

// Opens a window from a menu entry; from inside its modal loop, once it is on the screen
// and painted, Esc closes it.
bool openAndClose(QAction* entry) {
    bool shown = false;
    testkit::withModal([entry] { entry->trigger(); },
                       [&shown](QDialog* modal) {
                           shown = QTest::qWaitForWindowExposed(modal);
                           modal->repaint();
                           QTest::keyClick(modal, Qt::Key_Escape);
                       });
    testkit::settle();
    return shown;
}

int windowsAlive() {
    return int(QApplication::allWidgets().size());
}

// Opens and closes the window WarmUps times; false, and why in `fault`, as soon as an
// opening leaves more widgets than the one before it did.
bool warmUp(QAction* entry, QString& fault) {
    int alive = -1;
    for (int i = 0; i < WarmUps; ++i) {
        if (!openAndClose(entry)) {
            fault = entry->objectName() + " not shown";
            return false;
        }
        if (alive >= 0 && windowsAlive() > alive) {
            fault = QString("%1 leaves %2 more widgets at its opening %3")
                        .arg(entry->objectName())
                        .arg(windowsAlive() - alive)
                        .arg(i + 1);
            return false;
        }
        alive = windowsAlive();
    }
    return true;
}

// Opens and closes the window Openings times, and says how much the heap in use grew;
// stops with `fault` once `earlier` and that growth reach AllowedGrowth.
qint64 openings(QAction* entry, qint64 earlier, QString& fault) {
    const qint64 before = heapInUse();
    qint64 growth = 0;
    for (int done = 0; done < Openings && fault.isEmpty(); done += Batch) {
        for (int i = 0; i < Batch; ++i)
            if (!openAndClose(entry)) {
                fault = entry->objectName() + " not shown";
                return growth;
            }
        testkit::letTimersRun();
        growth = heapInUse() - before;
        if (earlier + growth >= AllowedGrowth)
            fault = QString("grew by %1 bytes, %2 of them in %3 openings of %4")
                        .arg(earlier + growth)
                        .arg(growth)
                        .arg(done + Batch)
                        .arg(entry->objectName());
    }
    return growth;
}

class ButtonIconsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};
} // namespace

class HelpMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { boardkit::reset(); }

    void openingsGiveBackTheirMemory() {
        // The reduced What window opens from the start window, the rest from the board; the
        // two stay open side by side here.
        BoardWindow* board = boardkit::openBoard(6);
        testkit::flow().showStartWindow();
        QList<QAction*> entries{testkit::flow().startWindow()->huhEntry(),
                                board->menuEntry(ui::BoardWindow::Entry::What),
                                board->menuEntry(ui::BoardWindow::Entry::How)};
        for (int tip = 1; tip <= 9; ++tip)
            entries << board->tipEntry(tip);
        entries << board->menuEntry(ui::BoardWindow::Entry::Hints)
                << board->menuEntry(ui::BoardWindow::Entry::About);

        QString fault;
        for (QAction* entry : entries)
            if (!warmUp(entry, fault)) QFAIL(qPrintable(fault));
        testkit::letTimersRun();
        qint64 total = 0;
        QStringList grown;
        for (QAction* entry : entries) {
            const qint64 growth = openings(entry, total, fault);
            if (!fault.isEmpty()) QFAIL(qPrintable(fault));
            total += growth;
            if (growth) grown << QString("%1 %2").arg(entry->objectName()).arg(growth);
        }
        qInfo("%d openings of each of %lld windows: heap in use %+lld bytes (%s)", Openings,
              qlonglong(entries.size()), total, qPrintable(grown.join(", ")));
        QVERIFY2(total < AllowedGrowth,
                 qPrintable(QString("grew by %1 bytes: %2").arg(total).arg(grown.join(", "))));
    }

    // Desktops such as a plain X11 session put icons on the standard buttons of dialogs,
    // the Hints box's OK among them; the offscreen platform does not, so a style does.
    void hintsWhereDialogButtonsCarryIcons() {
        QApplication::setStyle(new ButtonIconsStyle);
        BoardWindow* board = boardkit::openBoard(6);
        QAction* hints = board->menuEntry(ui::BoardWindow::Entry::Hints);
        QString fault;
        if (!warmUp(hints, fault)) QFAIL(qPrintable(fault));
        testkit::letTimersRun();
        const qint64 growth = openings(hints, 0, fault);
        QApplication::setStyle(QStyleFactory::create(defaultStyle));
        if (!fault.isEmpty()) QFAIL(qPrintable(fault));
        qInfo("%d openings: heap in use %+lld bytes", Openings, growth);
        QVERIFY2(growth < AllowedGrowth, qPrintable(QString("grew by %1 bytes").arg(growth)));
    }

    void initTestCase() { defaultStyle = QApplication::style()->name(); }

private:
    QString defaultStyle;
};

QTEST_MAIN(HelpMemoryTest)
#include "help_memory_test.moc"
