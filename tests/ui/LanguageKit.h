#pragma once

#include <QString>

namespace languagekit {

// Makes the game speak the language with this code ("de", "fr"; "en" for English), as it
// does for a player whose locale names it. Every window test starts in English, plural
// forms included, unless QUORREL_TEST_LANGUAGE names another language.
void speak(const QString& code);

// The language the game speaks now, as its translations name it.
QString spoken();

} // namespace languagekit
