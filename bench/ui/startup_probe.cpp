// Starts like the game does, up to the first frame of its start window, then ends.
// `startup_probe empty` does the same with an empty Qt Widgets window of the same size,
// so that the two start-ups can be compared on one machine.
#include "Forms.h"
#include "FrmMenu.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstring>
#include <memory>

namespace {
// Ends the event loop once the watched window has painted.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                Qt::QueuedConnection);
        return false;
    }
};
} // namespace

int main(int argc, char** argv) {
    const bool empty = argc > 1 && std::strcmp(argv[1], "empty") == 0;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    FirstPaint firstPaint;
    std::unique_ptr<QWidget> plain;
    if (empty) {
        plain = std::make_unique<QWidget>();
        plain->setWindowTitle("Empty");
        plain->resize(250, 264);
        plain->installEventFilter(&firstPaint);
        plain->show();
    } else {
        quorrel::ui::Forms::showMenu();
        quorrel::ui::Forms::menu()->installEventFilter(&firstPaint);
    }
    const int status = QApplication::exec();
    quorrel::ui::Forms::destroyAll();
    return status;
}
