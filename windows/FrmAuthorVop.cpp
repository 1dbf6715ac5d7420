#include "FrmAuthorVop.h"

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

FrmAuthorVop::FrmAuthorVop(QMainWindow* board)
    : HelpDialog(board, "FrmAuthorVop", tr("About"), Outer, CloseBox::No) {
    setFont(arial(9.75));
    // The teal is painted, not set in the window's palette: the style keys the pictures it
    // caches for OK on its palette, and every window's own palette is a new key, so each
    // opening would leave another set of OK's pictures in the cache.
    setCursor(wowCursor());

    const QFont bold = arial(9.75, true);
    Label1 = addLabel("Label1", tr("Written by"), bold, {375, 240});
    Label4 = addLabel("Label4", tr("the Quorrel team"), bold, {1530, 240});
    Label2 = addLabel("Label2", tr("Feb 2001"), bold, {1403, 600});
    Label2->setToolTip(tr("today is the 20th"));
    LblVer = addLabel("LblVer", tr("Version 2.0"), bold, {1313, 960});
    LblVer->setToolTip(tr("email me if you find bugs"));
    // A screen reader reads a dialog's labels of three words or more: these say a little
    // more than they show, and the credit line is one sentence.
    Label1->setAccessibleName(tr("Written by the Quorrel team"));
    Label4->setAccessibleName(Label1->accessibleName());
    Label2->setAccessibleName(tr("Dated %1").arg(Label2->text()));
    LblVer->setAccessibleName(tr("Quorrel %1").arg(LblVer->text()));
    // The labels stand on the teal, not on the desktop's window colour: black keeps them
    // readable under a dark palette too.
    for (QLabel* label : {Label1, Label4, Label2, LblVer}) {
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
    Image2 = image("Image2", aboutTwoTwo(), {593, 600}, tr("two:two"), tr("domino %1").arg("2:2"));
    Image1 =
        image("Image1", aboutOneFour(), {2633, 600}, tr("one:four"), tr("domino %1").arg("1:4"));
    // A label's room ends where the next control in its row begins: a longer text, in the
    // player's language or a wider face, pushes that control on as the window is first
    // shown (makeRoom).
    const auto keepLeftOf = [](QLabel* label, const QWidget* next) {
        label->resize(std::min(label->width(), next->x() - label->x() - LabelGap), label->height());
    };
    keepLeftOf(Label1, Label4);
    keepLeftOf(Label2, Image1);
    keepLeftOf(LblVer, Image1);

    CmdOK = addButton("CmdOK", tr("OK"), {1336, 1440, 855, 375});
    CmdOK->setToolTip(tr("click me to continue"));
    CmdOK->setCursor(Qt::ArrowCursor);
    connect(CmdOK, &QPushButton::clicked, this, [this] { reject(); });
    setKeyRoles(CmdOK, CmdOK, {CmdOK});
    // The window's height leaves OK no room below even a slim title bar: it grows to keep
    // a little more room below OK than the other windows keep below their buttons.
    fixedWindow().setContent(this, {FixedWindow::DesignMargin, OkBottomMargin});

    QPointer<QMainWindow> over = board;
    setPlacement([over, this] {
        return over ? placementOver(over->frameGeometry(), clientOf(over)) : pos();
    });
}

void FrmAuthorVop::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), Teal);
}

QPoint FrmAuthorVop::placementOver(QRect boardFrame, QSize boardClient) {
    const double nonClientHeight = boardFrame.height() - boardClient.height();
    const int frameWidth = boardFrame.width() - boardClient.width();
    return {boardFrame.left() + frameWidth, roundHalfEven(boardFrame.top() + nonClientHeight / 2)};
}

void runAbout(QMainWindow* board) {
    if (!board) return;
    QPointer<FrmAuthorVop> about = new FrmAuthorVop(board);
    about->exec();
    delete about.data();
}

} // namespace quorrel::ui
