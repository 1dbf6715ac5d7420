#pragma once

class QWidget;

namespace quorrel::ui {

// Unloading a window hides it at once and destroys it with all its controls as soon as
// none of its own handlers is running any more. A handler that may open a nested loop
// (a drag, a modal dialog) holds a Busy guard, so that the window cannot vanish under
// its own stack frame, not even when a nested loop would run the deferred delete itself.
class Unloadable {
public:
    explicit Unloadable(QWidget* self) : self_(self) {}
    Unloadable(const Unloadable&) = delete;
    Unloadable& operator=(const Unloadable&) = delete;

    class Busy {
    public:
        explicit Busy(Unloadable& owner) : owner_(owner) { ++owner_.busy_; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Unloadable& owner_;
    };

    void unload();
    bool isUnloaded() const { return unloaded_; }

private:
    void destroyWhenIdle();

    QWidget* self_;
    int busy_ = 0;
    bool unloaded_ = false;
    bool deleteQueued_ = false;
};

} // namespace quorrel::ui
