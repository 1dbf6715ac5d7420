// Linked into every window test program by itself: the test's application speaks the
// game's language before any window is made.
#include "LanguageKit.h"

#include <QCoreApplication>

namespace {
void startInTheTestLanguage() {
    languagekit::speak(qEnvironmentVariable("QUORREL_TEST_LANGUAGE", "en"));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(startInTheTestLanguage)
