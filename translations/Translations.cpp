#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace quorrel::translations {

namespace {
const QString Embedded = QStringLiteral(":/i18n");
} // namespace

Translations::Translations(const QLocale& locale) {
    // English is written in the code; only its plural forms need a translation.
    (void)englishPlurals_.load(QStringLiteral("quorrel_en"), Embedded);
    if (game_.load(locale, QStringLiteral("quorrel"), QStringLiteral("_"), Embedded) &&
        !game_.language().startsWith(QLatin1String("en"))) {
        language_ = game_.language();
        // Qt's own texts only beside a translation of the game's: a player whose language
        // the game does not have reads the whole game in English, not half of it.
        (void)qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

Translations::~Translations() {
    if (!installed_ || !QCoreApplication::instance()) return;
    QCoreApplication::removeTranslator(&game_);
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&englishPlurals_);
}

void Translations::install() {
    if (installed_) return;
    installed_ = true;
    // The last installed is asked first. Every text is looked up in each translator
    // installed, so only those with something to say are: in English, where the game's
    // file is the plural forms again, the plural forms alone.
    QCoreApplication::installTranslator(&englishPlurals_);
    if (language_ == QLatin1String("en")) return;
    if (!qt_.isEmpty()) QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&game_);
}

QString Translations::text(const char* context, const char* source) const {
    const QString translated = game_.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

QStringList Translations::shipped() {
    QStringList codes;
    const QStringList files = QDir(Embedded).entryList({QStringLiteral("quorrel_*.qm")});
    for (const QString& file : files) {
        const QString code = file.mid(8, file.size() - 11);
        if (code != QLatin1String("en")) codes << code;
    }
    return codes;
}

QLocale Translations::playerLocale() {
    // LC_ALL=C is how one asks a program for its own untranslated words, in a bug report
    // or a script, also in a session whose LANGUAGE names the desktop's languages; Qt alone
    // would still read LANGUAGE there.
    QByteArray messages = qgetenv("LC_ALL");
    if (messages.isEmpty()) messages = qgetenv("LC_MESSAGES");
    if (messages.isEmpty()) messages = qgetenv("LANG");
    if (messages.isEmpty() || messages == "C" || messages == "POSIX") return QLocale::c();
    return QLocale::system();
}

} // namespace quorrel::translations
