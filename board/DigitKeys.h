#pragma once

class QKeyEvent;

namespace quorrel::ui {

// The digit a key press types for the board, whatever the keyboard's layout: a digit key
// of the keypad or of the main block, alone or with Shift (which AZERTY's digit row needs),
// and a key of the digit row pressed alone where the layout puts something else there
// (AZERTY's & é " ' ( - è _ ç à). -1 for every other key, the digit row with Ctrl, Alt,
// AltGr or a logo key among them: those keep whatever meaning they have elsewhere.
int digitOf(const QKeyEvent& key);

} // namespace quorrel::ui
