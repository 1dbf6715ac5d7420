#pragma once

class QMenu;

namespace quorrel::ui {

// A menu whose entries are chosen by a digit (&1 ... &9) takes them from the digit row
// on any layout, as the board does: AZERTY's unshifted & é " ... choose entries 1, 2, 3.
// A menu matches its mnemonics to the character a key types, which there is no digit.
void chooseByDigitRow(QMenu* menu);

} // namespace quorrel::ui
