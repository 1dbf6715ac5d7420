#include "StartupMessages.h"

#include "Translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace quorrel::app {

namespace {
struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previous = nullptr;
const translations::Translations* language = nullptr;
QList<Held> held;

void cannotStart(const QString& fatal) {
    QString reason = held.isEmpty() ? fatal.section('\n', 0, 0) : held.front().text;
    reason = reason.trimmed();
    // The X platform names the display it tried; with none named, say why there was none.
    if (reason.endsWith("display") && qEnvironmentVariableIsEmpty("DISPLAY"))
        reason = language->text("quorrel", QT_TRANSLATE_NOOP("quorrel", "%1 (DISPLAY is not set)"))
                     .arg(reason);
    // Qt has no translator at work yet: the application that would hold it is still being
    // made.
    const QString line =
        language->text("quorrel", QT_TRANSLATE_NOOP("quorrel", "quorrel: cannot open a window: %1"))
            .arg(reason);
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    // Qt is half way through its start and would abort on return: leave without running
    // any destructor of its.
    std::_Exit(1);
}

// Where the X display does not answer and the game falls back to Wayland, Qt says so in
// two lines, the second of which ("Could not load the Qt platform plugin ... even though it
// was found") reads like a broken installation. Both make way for one line of the game's.
bool fellBackFromX(const Held& message) {
    return message.category == "qt.qpa.xcb" ||
           (message.category == "qt.qpa.plugin" && message.text.contains("\"xcb\""));
}

// Qt's own line ends in the display it tried, given by -display or DISPLAY.
void sayFallback() {
    QString display = qEnvironmentVariable("DISPLAY");
    for (const Held& message : std::as_const(held))
        if (message.category == "qt.qpa.xcb" && message.text.contains("display "))
            display = message.text.section(' ', -1).trimmed();
    const QString line =
        language
            ->text("quorrel", QT_TRANSLATE_NOOP("quorrel", "quorrel: the X display %1 does not "
                                                           "answer; the game plays on Wayland"))
            .arg(display);
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) cannotStart(text);
    held.append({type, QByteArray(context.category), text});
}
} // namespace

StartupMessages::StartupMessages(const translations::Translations& translations) {
    language = &translations;
    previous = qInstallMessageHandler(hold);
}

StartupMessages::~StartupMessages() {
    passOn();
}

void StartupMessages::passOn() {
    if (!previous) return;
    qInstallMessageHandler(previous);
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        std::any_of(held.cbegin(), held.cend(), fellBackFromX)) {
        sayFallback();
        held.removeIf(fellBackFromX);
    }
    for (const Held& message : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous(message.type, context, message.text);
    }
    held.clear();
    previous = nullptr;
}

} // namespace quorrel::app
