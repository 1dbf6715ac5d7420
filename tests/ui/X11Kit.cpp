#include "X11Kit.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace quorrel::x11kit {

namespace {
pid_t spawn(const QString& program, const QStringList& arguments) {
    std::vector<QByteArray> args{program.toLocal8Bit()};
    for (const QString& a : arguments) args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    return failed ? 0 : pid;
}

bool running(pid_t pid) {
    return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0;
}

void end(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// "20-29" -> 20, 29
std::pair<int, int> displayRange() {
    const QStringList range = qEnvironmentVariable("QUORREL_XVFB_DISPLAYS", "20-29").split('-');
    const int first = range.value(0).toInt();
    return {first, range.size() > 1 ? range[1].toInt() : first};
}
} // namespace

Session::~Session() {
    end(manager_);
    end(server_);
}

QString Session::start(QSize screen) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString openbox = QStandardPaths::findExecutable("openbox");
    if (xvfb.isEmpty()) return "Xvfb is not installed";
    if (openbox.isEmpty()) return "openbox is not installed";
    const auto [first, last] = displayRange();
    for (int n = first; n <= last && !server_; ++n) {
        if (QFile::exists(QString("/tmp/.X%1-lock").arg(n))) continue;
        const pid_t pid = spawn(xvfb, {QString(":%1").arg(n), "-screen", "0",
                                       QString("%1x%2x24").arg(screen.width()).arg(screen.height()),
                                       "-nolisten", "tcp"});
        // The display is ours once the server holds its lock and listens on its socket.
        const QString socket = QString("/tmp/.X11-unix/X%1").arg(n);
        const auto ours = [pid, n, &socket] {
            QFile lock(QString("/tmp/.X%1-lock").arg(n));
            return QFile::exists(socket) && lock.open(QIODevice::ReadOnly) &&
                   lock.readAll().trimmed().toLongLong() == pid;
        };
        for (int waited = 0; waited < 5000 && running(pid) && !ours(); waited += 20)
            QThread::msleep(20);
        if (!running(pid) || !ours()) {
            end(pid);
            continue;
        }
        server_ = pid;
        qputenv("DISPLAY", QString(":%1").arg(n).toLocal8Bit());
    }
    if (!server_) return QString("no free display from :%1 to :%2").arg(first).arg(last);
    manager_ = spawn(openbox, {});
    if (!manager_) return "openbox did not start";
    qputenv("QT_QPA_PLATFORM", "xcb");
    return {};
}

int skip(const QString& why) {
    if (qEnvironmentVariableIsSet("QUORREL_X11_REQUIRED")) {
        std::printf("FAIL: %s, and QUORREL_X11_REQUIRED is set\n", qPrintable(why));
        return 1;
    }
    std::printf("SKIP: %s\n", qPrintable(why));
    return 77;
}

bool Session::waitForWindowManager() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        QWidget probe;
        probe.resize(100, 100);
        probe.show();
        for (int i = 0; i < 10 && probe.frameGeometry() == probe.geometry(); ++i) QTest::qWait(20);
        if (probe.frameGeometry() != probe.geometry()) return true;
    }
    return false;
}

} // namespace quorrel::x11kit
