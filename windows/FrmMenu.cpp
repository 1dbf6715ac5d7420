/*
 * Builds the start window in the constructor, but leaves it hidden until load() selects a row,
 * gives it its final size, centres it and shows it. The list's row number is the one piece of
 * state: keepSelection() copies it into selectedRow_, nameList() reads it for the spoken name, and
 * createPuzzle() turns it back into a double for the signal. The three commands each hold a Busy
 * for as long as they run.
 */
#include "FrmMenu.h"

#include "Fonts.h"
#include "Forms.h"
#include "HelpWindows.h"
#include "FixedWindow.h"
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
// Outer height that load() sets in place of DesignHeight, 765 twips more; the width stays the
// same.
constexpr int LoadedHeight = 3960;
// A row of the list, not a double. selectedRow_ starts at the same number, so the name given in
// the constructor already fits the row load() selects.
constexpr int SixSix = 3;

} // namespace

FrmMenu::FrmMenu() : Unloadable(this) {
    setObjectName("FrmMenu");
    setWindowTitle(tr("Welcome to Quorrel"));
    setFont(arial(9.75));
    const Twips t = Twips::of(this);
    fixed_ = new FixedWindow(this, FixedWindow::Kind::Dialog, FixedWindow::CloseBox::No,
                             t.toPixels(QSize(DesignWidth, DesignHeight)));

    menuBar = new QMenuBar(this);
    MnuHuh = menuBar->addAction(tr("Huh ... ?"));
    MnuHuh->setObjectName("MnuHuh");
    connect(MnuHuh, &QAction::triggered, this, [this] { huh(); });
    // The same as Huh ... ?
    fixed_->setHelpKey([this] { MnuHuh->trigger(); });

    client = new QWidget(this);
    client->setObjectName("client");

    Label1 = new QLabel(tr("What is the highest double you want to use ?"), client);
    Label1->setObjectName("Label1");
    Label1->setFont(arial(12, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setToolTip(tr("selsect from the list below"));
    Label1->setGeometry(t.toPixels(QRect(120, 120, 2295, 855)));

    ListPipSize = new QListWidget(client);
    ListPipSize->setObjectName("ListPipSize");
    ListPipSize->setFont(arial(12));
    ListPipSize->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows must stay in this order without gaps: createPuzzle() gets the double back by adding
    // MinHighDouble to the row. Both %1 marks take the same number, so 6 gives "6:6".
    for (int n = MinHighDouble; n <= MaxHighDouble; ++n)
        ListPipSize->addItem(tr("%1:%1").arg(n));
    ListPipSize->setGeometry(t.toPixels(QRect(600, 1200, 855, 870)));
    connect(ListPipSize, &QListWidget::itemSelectionChanged, this, [this] { keepSelection(); });
    // A screen reader names the list by the question above it.
    Label1->setBuddy(ListPipSize);
    // Needs Label1 and the filled list, since it reads the text of the item at selectedRow_.
    nameList();

    Image1 = new QLabel(client);
    Image1->setObjectName("Image1");
    Image1->setPixmap(startPicture());
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    Image1->setToolTip(tr("go on, choose"));
    Image1->setAccessibleName(tr("dominoes in their box"));
    Image1->setGeometry(t.toPixels(QRect(2280, 960, 1215, 1215)));

    CmdGen = addButton(client, t, "CmdGen", tr("Create &Puzzle"), {240, 2400, 1695, 495});
    CmdGen->setDefault(true);
    CmdGen->setToolTip(tr("Click me to play"));
    connect(CmdGen, &QPushButton::clicked, this, [this] { createPuzzle(); });

    CmdQuit = addButton(client, t, "CmdQuit", tr("&Quit"), {2280, 2400, 1215, 495});
    CmdQuit->setToolTip(tr("Ok, Bye"));
    connect(CmdQuit, &QPushButton::clicked, this, [this] { quit(); });

    setTabOrder(ListPipSize, CmdGen);
    setTabOrder(CmdGen, CmdQuit);
    fixed_->setCancelButton(CmdQuit);
    fixed_->setContent(client);

    // Set only now because layoutClient() uses both menuBar and client. The direct call below
    // gives them their first geometry.
    fixed_->frame().relayout = [this] { layoutClient(); };
    layoutClient();
}

// Stacks the menu bar over the client area by hand, as no layout manages them. The bar takes its
// preferred height and the client the rest: an inner height of 240 with a bar of 22 leaves 218.
void FrmMenu::layoutClient() {
    const QSize inner = fixed_->frame().innerSize();
    const int barHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, inner.width(), barHeight);
    client->setGeometry(0, barHeight, inner.width(), inner.height() - barHeight);
}

void FrmMenu::load() {
    // Puts the choice back to this row on every load, whatever was selected before. The size has
    // to be set before CenterForm, which would otherwise place the window by its old height.
    ListPipSize->setCurrentRow(SixSix);
    fixed_->frame().setOuterSize(Twips::of(this).toPixels(QSize(DesignWidth, LoadedHeight)));
    layoutClient();
    CenterForm(this);
    show();
    ListPipSize->setFocus();
}

// The list always holds a selection: it can be moved, never cleared.
void FrmMenu::keepSelection() {
    const QList<QListWidgetItem*> selected = ListPipSize->selectedItems();
    if (selected.isEmpty()) {
        // Selecting the item again raises itemSelectionChanged, so this method runs once more, now
        // with a selection, and refreshes the name from there.
        ListPipSize->item(selectedRow_)->setSelected(true);
        return;
    }
    selectedRow_ = ListPipSize->row(selected.front());
    nameList();
}

// A screen reader entering the list says its name and how many items it has, not which is
// selected: the name says that too. It changes while the selected item has the reader's
// focus, so the reader does not speak it then.
void FrmMenu::nameList() {
    ListPipSize->setAccessibleName(
        tr("%1 %2 is selected.").arg(Label1->text(), ListPipSize->item(selectedRow_)->text()));
}

// Row 0 stands for MinHighDouble itself. Busy lives to the end of the function, so directly
// connected slots run while the window is still held.
void FrmMenu::createPuzzle() {
    Busy busy(*this);
    emit puzzleRequested(Int(selectedRow_ + MinHighDouble));
}

void FrmMenu::quit() {
    Busy busy(*this);
    Forms::endProgram();
}

void FrmMenu::huh() {
    Busy busy(*this);
    openReducedWhat(this);
}

} // namespace quorrel::ui
