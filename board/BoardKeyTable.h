#pragma once

#include <QKeyCombination>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorrel::ui {

// One line of the Keys box and the keys it tells of.
struct BoardKeyRow {
    // The line itself, in the player's language.
    QString sentence;
    // The keys as the player reads them named, in the player's language and as the manual
    // page of that language names them: "Ctrl+Home", "Arrows".
    QStringList names;
    // Every key press the board answers that the line is about, as the board receives it:
    // the keypad's keys carry Qt::KeypadModifier.
    QList<QKeyCombination> keys;
};

// Every key the board answers, by the lines of the Keys box in their order; the texts in the
// language spoken when it is called. The Keys box is written from it, and the tests hold the
// board, the README and the manual pages to it.
QList<BoardKeyRow> boardKeyTable();

} // namespace quorrel::ui
