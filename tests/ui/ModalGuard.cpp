// Linked into every window test program. A modal window that opens while no ModalScript
// waits for one would block the test in its loop until ctest gives up minutes later; the
// guard fails the test after a short grace instead and closes the window, so the test
// goes on to its end and the next one runs.
#include "ModalKit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QtTest>

namespace {

constexpr int CheckEveryMs = 100;
// Long enough for a test that shows a modal window without blocking to look at it.
constexpr int GraceMs = 2000;

class ModalGuard : public QObject {
public:
    using QObject::QObject;

protected:
    void timerEvent(QTimerEvent*) override {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || quorrel::testkit::ModalScript::running()) {
            seen_.clear();
            return;
        }
        if (seen_ != modal) {
            seen_ = modal;
            since_.start();
            return;
        }
        if (since_.elapsed() < GraceMs) return;
        seen_.clear();
        const QString failure =
            QString("%1 \"%2\" opened modally where the test waits for no window; closed")
                .arg(modal->objectName(), modal->windowTitle());
        QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
        quorrel::testkit::closeModal(modal);
    }

private:
    QPointer<QWidget> seen_;
    QElapsedTimer since_;
};

void installModalGuard() {
    auto* guard = new ModalGuard(QCoreApplication::instance());
    guard->startTimer(CheckEveryMs);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installModalGuard)
