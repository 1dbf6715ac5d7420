#include "AboutWindow.h"

#include "Fonts.h"
#include "Pictures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace quorrel::ui {

namespace {
constexpr QSize Outer{3780, 2070};
const QColor Teal(0, 192, 192);
constexpr int OkBottomMargin = 8;
constexpr int LabelGap = 4;

QSize clientOf(const QMainWindow* board) {
    const QWidget* client = board->centralWidget() ? board->centralWidget() : board;
    return client->size();
}
} // namespace

AboutWindow::AboutWindow(QMainWindow* board)
    : HelpDialog(board, "AboutWindow", tr("About"), Outer, CloseBox::No) {
    setFont(arial(9.75));
    // The teal is painted, not set in the window's palette: the style keys the pictures it
    // caches for OK on its palette, and every window's own palette is a new key, so each
    // opening would leave another set of OK's pictures in the cache.
    setCursor(wowCursor());

    const QFont bold = arial(9.75, true);
    writtenByLabel_ = addLabel("writtenByLabel", tr("Written by"), bold, {375, 240});
    authorLabel_ = addLabel("authorLabel", tr("the Quorrel team"), bold, {1530, 240});
    dateLabel_ = addLabel("dateLabel", tr("Feb 2001"), bold, {1403, 600});
    dateLabel_->setToolTip(tr("today is the 20th"));
    versionLabel_ = addLabel("versionLabel", tr("Version 2.0"), bold, {1313, 960});
    versionLabel_->setToolTip(tr("email me if you find bugs"));
    // A screen reader reads a dialog's labels of three words or more: these say a little
    // more than they show, and the credit line is one sentence.
    writtenByLabel_->setAccessibleName(tr("Written by the Quorrel team"));
    authorLabel_->setAccessibleName(writtenByLabel_->accessibleName());
    dateLabel_->setAccessibleName(tr("Dated %1").arg(dateLabel_->text()));
    versionLabel_->setAccessibleName(tr("Quorrel %1").arg(versionLabel_->text()));
    // The labels stand on the teal, not on the desktop's window colour: black keeps them
    // readable under a dark palette too.
    for (QLabel* label : {writtenByLabel_, authorLabel_, dateLabel_, versionLabel_}) {
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(text);
    }

    const auto image = [this](const char* name, const QPixmap& picture, QPoint at,
                              const QString& tip, const QString& spoken) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setPixmap(picture);
        label->move(twips().toPixels(at.x(), at.y()));
        label->adjustSize();
        label->setToolTip(tip);
        label->setAccessibleName(spoken);
        return label;
    };
    twoTwoPicture_ = image("twoTwoPicture", aboutTwoTwo(), {593, 600}, tr("two:two"),
                           tr("domino %1").arg("2:2"));
    oneFourPicture_ = image("oneFourPicture", aboutOneFour(), {2633, 600}, tr("one:four"),
                            tr("domino %1").arg("1:4"));
    // A label's room ends where the next control in its row begins: a longer text, in the
    // player's language or a wider face, pushes that control on as the window is first
    // shown (makeRoom).
    const auto keepLeftOf = [](QLabel* label, const QWidget* next) {
        label->resize(std::min(label->width(), next->x() - label->x() - LabelGap), label->height());
    };
    keepLeftOf(writtenByLabel_, authorLabel_);
    keepLeftOf(dateLabel_, oneFourPicture_);
    keepLeftOf(versionLabel_, oneFourPicture_);

    okButton_ = addButton("okButton", tr("OK"), {1336, 1440, 855, 375});
    okButton_->setToolTip(tr("click me to continue"));
    okButton_->setCursor(Qt::ArrowCursor);
    connect(okButton_, &QPushButton::clicked, this, [this] { reject(); });
    setKeyRoles(okButton_, okButton_, {okButton_});
    // The window's height leaves OK no room below even a slim title bar: it grows to keep
    // a little more room below OK than the other windows keep below their buttons.
    fixedWindow().setContent(this, {FixedWindow::DesignMargin, OkBottomMargin});

    QPointer<QMainWindow> over = board;
    setPlacement([over, this] {
        return over ? placementOver(over->frameGeometry(), clientOf(over)) : pos();
    });
}

void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), Teal);
}

QPoint AboutWindow::placementOver(QRect boardFrame, QSize boardClient) {
    const double nonClientHeight = boardFrame.height() - boardClient.height();
    const int frameWidth = boardFrame.width() - boardClient.width();
    return {boardFrame.left() + frameWidth, roundHalfEven(boardFrame.top() + nonClientHeight / 2)};
}

void runAbout(QMainWindow* board) {
    if (!board) return;
    QPointer<AboutWindow> about = new AboutWindow(board);
    about->exec();
    delete about.data();
}

} // namespace quorrel::ui
