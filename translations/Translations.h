#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace quorrel::translations {

// The game's texts in the player's language, and Qt's own texts (the buttons of a message
// box, the command line's errors) where Debian ships them. The language is the first of
// the locale's languages that the game has (for the player's, see playerLocale()); with
// none of them, the game speaks English.
class Translations {
public:
    explicit Translations(const QLocale& locale = playerLocale());
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;
    ~Translations();

    // Makes the running application speak the language; undone when this object goes.
    void install();

    // A text of the game in the language, for the little said before an application
    // runs (Qt's own translation works through a running application only).
    QString text(const char* context, const char* source) const;

    // The language the game speaks, "en" where it has no translation of its own.
    QString language() const { return language_; }

    // The languages the game has translations of, besides English, by their codes.
    static QStringList shipped();

    // The locale whose languages the player reads, from the environment: the system's as
    // Qt reads it (the list in LANGUAGE, else the first of LC_ALL, LC_MESSAGES and LANG
    // that is set), except that where that first one is C or POSIX, or none is set, it is
    // English whatever LANGUAGE lists, as in every program that speaks through gettext.
    static QLocale playerLocale();

private:
    QTranslator englishPlurals_;
    QTranslator game_;
    QTranslator qt_;
    QString language_ = "en";
    bool installed_ = false;
};

} // namespace quorrel::translations
