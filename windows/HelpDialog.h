#pragma once

#include "FixedWindow.h"
#include "HelpPage.h"
#include "Twips.h"

#include <QDialog>
#include <QList>
#include <QRect>

#include <functional>

class QLabel;
class QPushButton;

namespace quorrel::ui {

// What every help window shares: a fixed window (FixedWindow) of an outer size in twips,
// modal use by the help chain, a default button (focus and Enter), a cancel button and
// the page it asks its opener to show after it has closed.
class HelpDialog : public QDialog {
public:
    using CloseBox = FixedWindow::CloseBox;

    HelpDialog(QWidget* owner, const char* name, const QString& caption, QSize outerTwips,
               CloseBox closeBox);

    // The window to open once this one has closed; none after Close.
    HelpPage target() const { return target_; }

protected:
    FixedWindow& fixedWindow() const { return *fixed_; }
    // Twips rectangle of the client area in pixels of this window's screen.
    QRect pixels(QRect twips) const;
    const Twips& twips() const { return twips_; }

    QPushButton* addButton(const char* name, const QString& caption, QRect twips);
    // Auto-sized label at a twips position.
    QLabel* addLabel(const char* name, const QString& text, const QFont& font, QPoint twips);
    // Word-wrapped label filling a twips rectangle from its top.
    QLabel* addBody(const char* name, const QString& text, QRect twips);

    // Default button, cancel button (Escape and any close request press it) and the tab
    // order of the focusable controls.
    void setKeyRoles(QPushButton* defaultButton, QPushButton* cancelButton,
                     const QList<QWidget*>& tabOrder);

    // Where the outer frame's top-left corner goes; applied now and again whenever the
    // frame's real size turns up.
    void setPlacement(std::function<QPoint()> rule);
    // Top-left corner that centres an outer size of `outerTwips` on this window's screen.
    QPoint centredFor(QSize outerTwips) const;

    // Closes this window and asks the opener for `page` next.
    void go(HelpPage page);

private:
    Twips twips_;
    FixedWindow* fixed_ = nullptr;
    HelpPage target_;
};

// Hides a button for good: a hidden button takes no clicks, keys or focus.
void retire(QPushButton* button);

// A word-wrapped paragraph label in the help windows' body face, not yet placed.
QLabel* bodyLabel(QWidget* parent, const char* name, const QString& text);

} // namespace quorrel::ui
