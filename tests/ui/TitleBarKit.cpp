#include "TitleBarKit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace quorrel::titlebarkit {

namespace {
xcb_connection_t* connection() {
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = connection();
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString utf8Property(const QWidget* window, const char* name) {
    xcb_connection_t* c = connection();
    const auto cookie = xcb_get_property(c, 0, xcb_window_t(window->winId()), atom(name),
                                         atom("UTF8_STRING"), 0, 4096);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply || reply->format != 8) return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

// The title bar as the screen shows it: the frame above the window's inside.
QImage titleBar(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const int height = window->geometry().top() - frame.top();
    return window->screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), height)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) <=
           48;
}

// The part of `titled` that differs from `untitled`: the title's text.
QRect textIn(const QImage& titled, const QImage& untitled) {
    QRect text;
    for (int y = 0; y < titled.height(); ++y)
        for (int x = 0; x < titled.width(); ++x)
            if (!near(titled.pixel(x, y), untitled.pixel(x, y))) text |= QRect(x, y, 1, 1);
    return text;
}

// How long a window manager on a busy machine may take to draw a title bar.
constexpr int DrawnWithinMs = 10000;

// The title bar once the window manager is done drawing it: alike in three looks 100 ms
// apart. A title bar looked at while it is still being drawn anew (for a window that has
// just become active, say) differs from the next all across, not just where the title is.
QImage steadyBar(const QWidget* window) {
    QImage last = titleBar(window);
    QElapsedTimer waited;
    waited.start();
    for (int alike = 0; alike < 2 && waited.elapsed() < DrawnWithinMs;) {
        QTest::qWait(100);
        const QImage now = titleBar(window);
        alike = now == last ? alike + 1 : 0;
        last = now;
    }
    return last;
}

// The title bar of `window` once it shows `title`: once the window manager has drawn it
// anew, which a busy one may take a while to do. Null when it was never drawn anew.
QImage barWith(QWidget* window, const QString& title) {
    const QImage before = steadyBar(window);
    window->setWindowTitle(title);
    if (!QTest::qWaitFor([&] { return titleBar(window) != before; }, DrawnWithinMs)) return {};
    return steadyBar(window);
}
} // namespace

QString serverTitle(const QWidget* window) {
    return utf8Property(window, "_NET_WM_NAME");
}

QString visibleTitle(const QWidget* window) {
    return utf8Property(window, "_NET_WM_VISIBLE_NAME");
}

QString titleCutOff(QWidget* window) {
    const QString title = window->windowTitle();
    const QImage bar = steadyBar(window);
    const QImage blank = barWith(window, " ");
    if (bar.height() <= 0) return QString("\"%1\" has no title bar").arg(title);
    if (blank.isNull()) return QString("the title bar of \"%1\" was never drawn anew").arg(title);
    QImage wideBar, wideBlank;
    {
        // A window of the same kind, wide enough for any title; a child of `window`, so that
        // a modal `window` does not block it.
        QWidget wide(window, window->windowFlags() | Qt::Window);
        wide.setWindowIcon(window->windowIcon());
        wide.resize(window->screen()->geometry().width() - 100, window->height());
        wide.move(window->screen()->availableGeometry().topLeft() + QPoint(20, 20));
        wide.show();
        if (!QTest::qWaitForWindowActive(&wide) ||
            !QTest::qWaitFor([&] { return wide.frameGeometry() != wide.geometry(); }))
            return QString("no window to compare \"%1\" with").arg(title);
        // KWin tells two windows of one title apart with a "<2>" after the second: the
        // window is named otherwise while the wide one has its title.
        window->setWindowTitle("-");
        wideBar = barWith(&wide, title);
        wideBlank = barWith(&wide, " ");
        window->setWindowTitle(title);
    }
    // The window the test goes on with gets the keyboard back.
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }))
        return QString("\"%1\" is no longer active").arg(title);
    if (qEnvironmentVariableIsSet("QUORREL_KEEP_TITLE_BARS")) {
        const QString stem = qEnvironmentVariable("QUORREL_KEEP_TITLE_BARS") + window->objectName();
        bar.save(stem + ".png");
        wideBar.save(stem + "-wide.png");
    }
    // An ellipsis stands for what does not fit, so a title that is cut is drawn narrower
    // than the whole one.
    if (wideBar.isNull() || wideBlank.isNull())
        return QString("the wide window's title bar never showed \"%1\"").arg(title);
    const QRect shown = textIn(bar, blank);
    const QRect whole = textIn(wideBar, wideBlank);
    if (whole.isEmpty()) return QString("\"%1\" is drawn in no title bar").arg(title);
    if (shown.width() + 1 >= whole.width()) return {};
    return QString("\"%1\" is cut off in its %2-pixel title bar: %3 of its %4 pixels are shown")
        .arg(title)
        .arg(bar.width())
        .arg(shown.width())
        .arg(whole.width());
}

} // namespace quorrel::titlebarkit
