#pragma once

namespace quorrel::translations {
class Translations;
}

namespace quorrel::app {

// Qt treats a display it cannot open as fatal: it prints several lines about platform
// plugins and aborts. While one of these lives (around the construction of QApplication),
// that becomes one line on stderr and exit status 1; whatever else Qt says meanwhile is
// held back and passed on, in order, by passOn() once the window system is open. Where an
// X display did not answer and the game fell back to Wayland, Qt's two lines about it give
// way to one of the game's, which says that it plays on Wayland.
class StartupMessages {
public:
    // The line is said in the language of `translations`, which must outlive this.
    explicit StartupMessages(const translations::Translations& translations);
    ~StartupMessages();
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

    void passOn();
};

} // namespace quorrel::app
