#include "HelpDialog.h"

#include "OuterFrame.h"

#include "Fonts.h"
#include "PushButtons.h"

#include <QLabel>
#include <QPushButton>

namespace quorrel::ui {

HelpDialog::HelpDialog(QWidget* owner, const char* name, const QString& caption, QSize outerTwips,
                       CloseBox closeBox)
    : QDialog(owner) {
    setObjectName(name);
    setWindowTitle(caption);
    // The buttons' face; every label sets its own.
    setFont(arial(9.75));
    twips_ = Twips::of(owner ? owner : this);
    fixed_ = new FixedWindow(this, FixedWindow::Kind::Dialog, closeBox, twips_.toPixels(outerTwips));
}

QRect HelpDialog::pixels(QRect twips) const {
    return twips_.toPixels(twips);
}

QPushButton* HelpDialog::addButton(const char* name, const QString& caption, QRect twips) {
    return ui::addButton(this, twips_, name, caption, twips);
}

QLabel* HelpDialog::addLabel(const char* name, const QString& text, const QFont& font,
                             QPoint twips) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setText(text);
    label->move(twips_.toPixels(twips.x(), twips.y()));
    label->adjustSize();
    return label;
}

QLabel* bodyLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(timesNewRoman(9.75));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    return label;
}

QLabel* HelpDialog::addBody(const char* name, const QString& text, QRect twips) {
    QLabel* label = bodyLabel(this, name, text);
    label->setGeometry(pixels(twips));
    return label;
}

void HelpDialog::setKeyRoles(QPushButton* defaultButton, QPushButton* cancelButton,
                             const QList<QWidget*>& tabOrder) {
    defaultButton->setDefault(true);
    fixed_->setCancelButton(cancelButton);
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The window is not shown yet: this makes the default button the one that holds the
    // focus when it is.
    defaultButton->setFocus();
}

void HelpDialog::setPlacement(std::function<QPoint()> rule) {
    fixed_->setPlacement(std::move(rule));
}

// Works from the outer size the window is given rather than from frameGeometry(): the
// frame is only known once a window manager has framed the window, and the window is
// placed before it is shown. Whatever the window grew by beyond that size, for longer
// text or a frame that leaves too little inside, is centred too.
// A window wider than the size it is centred from (Tip 7) is still kept wholly in the
// area its screen leaves for windows.
QPoint HelpDialog::centredFor(QSize outerTwips) const {
    const OuterFrame& frame = fixed_->frame();
    const QPoint corner = centredPosition(this, twips_.toPixels(outerTwips) +
                                                    frame.finalOuterSize() - frame.outerSize());
    const QWidget* opener = parentWidget() ? parentWidget()->window() : this;
    return insideArea(corner, frame.finalOuterSize(), OuterFrame::availableArea(opener));
}

void HelpDialog::go(HelpPage page) {
    target_ = page;
    accept();
}

void retire(QPushButton* button) {
    button->setDefault(false);
    button->setAutoDefault(false);
    button->setEnabled(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
}

} // namespace quorrel::ui
