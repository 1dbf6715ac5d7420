// The kit's own check: each test here must fail, within seconds, instead of blocking in a
// modal loop. ctest runs it for the failures it reports (see CMakeLists.txt).
#include "ModalKit.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QtTest>

class ModalGuardCheck : public QObject {
    Q_OBJECT

private slots:
    // A modal window that no script waits for.
    void unexpectedWindowFails() {
        QElapsedTimer clock;
        clock.start();
        QMessageBox box(QMessageBox::NoIcon, "Unexpected", "nobody answers this");
        box.setObjectName("Unexpected");
        box.exec();
        qInfo("closed after %lld ms", clock.elapsed());
    }

    // A script whose last step leaves its window open.
    void windowLeftOpenFails() {
        QMessageBox box(QMessageBox::NoIcon, "Left open", "the step does not close this");
        box.setObjectName("LeftOpen");
        quorrel::testkit::withModal([&] { box.exec(); }, [](QDialog*) {});
    }
};

QTEST_MAIN(ModalGuardCheck)
#include "modal_guard_check.moc"
