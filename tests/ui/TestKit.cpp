#include "TestKit.h"

#include "GameFlow.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <QtTest>

namespace quorrel::testkit {

ui::GameFlow& flow() {
    static ui::GameFlow flow;
    return flow;
}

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

void resetFlow() {
    testkit::flow().destroyAll();
    settle();
    testkit::flow().resetEndRequest();
    // Ending the program outside a running event loop leaves Qt's quit flag set, and every
    // later modal loop would return at once. Running the application loop clears it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    QCoreApplication::exec();
}

int visibleTopLevels() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !w->inherits("QMenu")) ++count;
    return count;
}

} // namespace quorrel::testkit
