#include "StartupMessages.h"

#include "Translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QtGlobal>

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
    for (const Held& message : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous(message.type, context, message.text);
    }
    held.clear();
    previous = nullptr;
}

} // namespace quorrel::app
