/*
 * Hides the window on the first unload and queues its deletion once, at once or when the last Busy
 * guard goes.
 */
#include "Unloadable.h"

#include <QWidget>

namespace quorrel::ui {

Unloadable::Busy::~Busy() {
    if (--owner_.busy_ == 0 && owner_.unloaded_)
        owner_.destroyWhenIdle();
}

void Unloadable::unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    self_->hide();
    if (busy_ == 0)
        destroyWhenIdle();
}

void Unloadable::destroyWhenIdle() {
    if (deleteQueued_)
        return;
    deleteQueued_ = true;
    self_->deleteLater();
}

} // namespace quorrel::ui
