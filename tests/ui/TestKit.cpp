#include "TestKit.h"

#include "Forms.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <QtTest>

namespace quorrel::testkit {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void letTimersRun() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const auto pending = [dispatcher] {
        for (const QObject* o : dispatcher->children())
            if (qstrcmp(o->metaObject()->className(), "QSingleShotTimer") == 0) return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!pending(), 10000);
    settle();
}

namespace {
// Polls waiting for a modal window; reset with the forms so none outlives its test.
QObject* pollers = nullptr;
QObject* pollerParent() {
    if (!pollers) pollers = new QObject(QCoreApplication::instance());
    return pollers;
}
} // namespace

void resetForms() {
    delete pollers;
    pollers = nullptr;
    ui::Forms::destroyAll();
    settle();
    ui::Forms::resetEndRequest();
    // Ending the program outside a running event loop leaves Qt's quit flag set, and every
    // later modal loop would return at once. Running the application loop clears it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    QCoreApplication::exec();
}

void onNextModal(std::function<void(QWidget*)> action) {
    auto* poll = new QTimer(pollerParent());
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start();
}

int visibleTopLevels() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !w->inherits("QMenu")) ++count;
    return count;
}

} // namespace quorrel::testkit
