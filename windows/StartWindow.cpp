/*
 * Asks for the highest double and passes the answer on as a signal; starting a game or ending the
 * program is left to whoever is connected. The constructor builds a menu bar and, below it, a
 * client widget with the other controls, but shows nothing. load() must follow: it selects a row,
 * sets the final size, centres and shows the window. The choice lives in selectedRow_, which
 * follows the list's selection and is turned back into a double when a puzzle is requested.
 */
#include "StartWindow.h"

#include "FixedWindow.h"
#include "Fonts.h"
#include "HelpWindows.h"
#include "OuterFrame.h"
#include "Pictures.h"
#include "PushButtons.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

namespace quorrel::ui {

namespace {
constexpr int DesignWidth = 3750;
constexpr int DesignHeight = 3195;
// Outer height that load() sets in place of DesignHeight; the width stays the same.
constexpr int LoadedHeight = 3960;
// A row of the list, not a double: rows start at MinHighDouble, so row 3 stands for MinHighDouble
// + 3.
constexpr int SixSix = 3;

} // namespace

StartWindow::StartWindow() : Unloadable(this) {
    setObjectName("StartWindow");
    setWindowTitle(tr("Welcome to Quorrel"));
    setFont(arial(9.75));
    const Twips t = Twips::of(this);
    fixed_ = new FixedWindow(this, FixedWindow::Kind::Dialog, FixedWindow::CloseBox::No,
                             t.toPixels(QSize(DesignWidth, DesignHeight)));

    menuBar_ = new QMenuBar(this);
    huhEntry_ = menuBar_->addAction(tr("Huh ... ?"));
    huhEntry_->setObjectName("huhEntry");
    connect(huhEntry_, &QAction::triggered, this, [this] { huh(); });
    // The same as Huh ... ?
    fixed_->setHelpKey([this] { huhEntry_->trigger(); });

    client_ = new QWidget(this);
    client_->setObjectName("client");

    questionLabel_ = new QLabel(tr("What is the highest double you want to use ?"), client_);
    questionLabel_->setObjectName("questionLabel");
    questionLabel_->setFont(arial(12, true));
    questionLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    questionLabel_->setWordWrap(true);
    questionLabel_->setToolTip(tr("selsect from the list below"));
    questionLabel_->setGeometry(t.toPixels(QRect(120, 120, 2295, 855)));

    sizeList_ = new QListWidget(client_);
    sizeList_->setObjectName("sizeList");
    sizeList_->setFont(arial(12));
    sizeList_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows ascend without gaps, so a row is always n - MinHighDouble; createPuzzle() relies on
    // that. Both %1 markers take the same number: 6 gives "6:6".
    for (int n = MinHighDouble; n <= MaxHighDouble; ++n)
        sizeList_->addItem(tr("%1:%1").arg(n));
    sizeList_->setGeometry(t.toPixels(QRect(600, 1200, 855, 870)));
    connect(sizeList_, &QListWidget::itemSelectionChanged, this, [this] { keepSelection(); });
    // A screen reader names the list by the question above it.
    questionLabel_->setBuddy(sizeList_);
    // Needs the filled list, since it reads the text of row selectedRow_. Nothing is selected yet,
    // so the name comes from that field's initial value.
    nameList();

    boxPicture_ = new QLabel(client_);
    boxPicture_->setObjectName("boxPicture");
    boxPicture_->setPixmap(startPicture());
    boxPicture_->setScaledContents(true);
    boxPicture_->setFrameShape(QFrame::Box);
    boxPicture_->setToolTip(tr("go on, choose"));
    boxPicture_->setAccessibleName(tr("dominoes in their box"));
    boxPicture_->setGeometry(t.toPixels(QRect(2280, 960, 1215, 1215)));

    createPuzzleButton_ =
        addButton(client_, t, "createPuzzleButton", tr("Create &Puzzle"), {240, 2400, 1695, 495});
    createPuzzleButton_->setDefault(true);
    createPuzzleButton_->setToolTip(tr("Click me to play"));
    connect(createPuzzleButton_, &QPushButton::clicked, this, [this] { createPuzzle(); });

    quitButton_ = addButton(client_, t, "quitButton", tr("&Quit"), {2280, 2400, 1215, 495});
    quitButton_->setToolTip(tr("Ok, Bye"));
    connect(quitButton_, &QPushButton::clicked, this, [this] { quit(); });

    setTabOrder(sizeList_, createPuzzleButton_);
    setTabOrder(createPuzzleButton_, quitButton_);
    fixed_->setCancelButton(quitButton_);
    fixed_->setContent(client_);

    fixed_->frame().relayout = [this] { layoutClient(); };
    // The first layout has to wait until here, because it uses fixed_, menuBar_ and client_
    // together.
    layoutClient();
}

// The bar takes its preferred height and the client the rest: with 300 pixels inside and a bar of
// 25, the client gets 275. The controls are children of client_, so they move down with it and
// keep their own coordinates.
void StartWindow::layoutClient() {
    const QSize inner = fixed_->frame().innerSize();
    const int barHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, inner.width(), barHeight);
    client_->setGeometry(0, barHeight, inner.width(), inner.height() - barHeight);
}

// Starts from the SixSix row whatever was chosen before. The outer size is set before centring,
// which would otherwise work from the old height.
void StartWindow::load() {
    sizeList_->setCurrentRow(SixSix);
    fixed_->frame().setOuterSize(Twips::of(this).toPixels(QSize(DesignWidth, LoadedHeight)));
    layoutClient();
    centreOnScreen(this);
    show();
    sizeList_->setFocus();
}

// The list always holds a selection: it can be moved, never cleared.
void StartWindow::keepSelection() {
    const QList<QListWidgetItem*> selected = sizeList_->selectedItems();
    // Ctrl+click on the selected item clears a single selection. Selecting the remembered row
    // again emits the same signal, so this method runs a second time, nested, and that run updates
    // the name.
    if (selected.isEmpty()) {
        sizeList_->item(selectedRow_)->setSelected(true);
        return;
    }
    selectedRow_ = sizeList_->row(selected.front());
    nameList();
}

// A screen reader entering the list says its name and how many items it has, not which is
// selected: the name says that too. It changes while the selected item has the reader's
// focus, so the reader does not speak it then.
void StartWindow::nameList() {
    // Both texts go into one arg() call, so a percent sign in the translated question is not taken
    // for a marker.
    sizeList_->setAccessibleName(
        tr("%1 %2 is selected.")
            .arg(questionLabel_->text(), sizeList_->item(selectedRow_)->text()));
}

void StartWindow::createPuzzle() {
    // Held until the method ends, so it also covers the slots that run directly from the emit
    // below.
    Busy busy(*this);
    emit puzzleRequested(Int(selectedRow_ + MinHighDouble));
}

void StartWindow::quit() {
    Busy busy(*this);
    emit quitRequested();
}

// openReducedWhat() returns only after the help window has closed, so Busy lasts for as long as
// that window is open.
void StartWindow::huh() {
    Busy busy(*this);
    openReducedWhat(this);
}

} // namespace quorrel::ui
