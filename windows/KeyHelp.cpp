// The keys of the board, for a player without a mouse: K on the board opens them in a
// box of their own, beside the help chain, whose texts speak of the mouse.
#include "HelpTexts.h"
#include "HelpWindows.h"

#include "BoardKeyTable.h"
#include "BoxFit.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace quorrel::ui {

namespace {
struct Words {
    Q_DECLARE_TR_FUNCTIONS(KeyHelp)
};
} // namespace

// One line for each row of the board's key table, so that the box tells every key the
// board answers and no other.
QString HelpTexts::keys() {
    QStringList lines{Words::tr("The keys on the board:")};
    for (const BoardKeyRow& row : boardKeyTable())
        lines.append(row.sentence);
    return lines.join("\n\n");
}

void openKeys(QWidget* owner) {
    QMessageBox box(QMessageBox::NoIcon, Words::tr("Keys"), HelpTexts::keys(), QMessageBox::Ok,
                    owner);
    // As for the Hints box: no picture of its own on OK.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    fitToScreen(box, owner);
    box.exec();
}

} // namespace quorrel::ui
