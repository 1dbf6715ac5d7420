/*
 * Keeps the current translation in a function-local static: speak installs the new language before
 * the assignment destroys the old one, and spoken answers "en" as long as speak has not run.
 */
#include "LanguageKit.h"

#include "Translations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include <memory>

namespace languagekit {

namespace {
std::unique_ptr<quorrel::translations::Translations>& current() {
    static std::unique_ptr<quorrel::translations::Translations> language;
    return language;
}
} // namespace

void speak(const QString& code) {
    auto next = std::make_unique<quorrel::translations::Translations>(QLocale(code));
    next->install();
    // The old one leaves the application as it goes.
    current() = std::move(next);
}

QString spoken() {
    return current() ? current()->language() : QString("en");
}

} // namespace languagekit
