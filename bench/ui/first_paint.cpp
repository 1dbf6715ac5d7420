// Preloaded into a program (LD_PRELOAD) to time its start-up: at the end of the first
// paint of its first top-level widget it writes, on one line to standard output, the
// CLOCK_MONOTONIC time in nanoseconds and its peak resident set in KiB, then asks the
// event loop to end. The program itself is not changed, so the game is timed as shipped.
#include <QCoreApplication>
#include <QEvent>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

namespace {
class FirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            !watched->parent()) {
            seen_ = true;
            // Posted, so it runs once this paint, its children's and the flush are done;
            // ahead of anything else posted meanwhile, which comes after the first frame.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        report();
        return true;
    }

private:
    void report() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%lld %ld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec, usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool seen_ = false;
};

void watchFirstPaint() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaint(app));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)
