#include "FrmDomMain.h"

#include "Bar.h"
#include "BoardAccessible.h"
#include "BoardGeometry.h"
#include "BoardKeys.h"
#include "DigitRowMenu.h"
#include "FixedWindow.h"
#include "Fonts.h"
#include "OuterFrame.h"
#include "PileLabel.h"
#include "PushButtons.h"
#include "Square.h"
#include "TextRoom.h"
#include "Twips.h"

#include "ModQuorrel.h"

#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace quorrel::ui {

namespace G = BoardGeometry;

namespace {
constexpr int EraseAfterMs = 8000;

// Translated as they are shown.
constexpr const char* TipCaptions[9] = {
    QT_TRANSLATE_NOOP("quorrel::ui::FrmDomMain", "&1 Look for one-of-a-kinds"),
    QT_TRANSLATE_NOOP("quorrel::ui::FrmDomMain", "&2 Build Walls"),
    QT_TRANSLATE_NOOP("quorrel::ui::FrmDomMain", "&3 One, surrounded by one kind"),
    QT_TRANSLATE_NOOP("quorrel::ui::FrmDomMain", "&4 Two, surrounded by two kinds"),
    QT_TRANSLATE_NOOP("quorrel::ui::FrmDomMain", "&5 Even amount of squares"),
    QT_TRANSLATE_NOOP("quorrel::ui::FrmDomMain", "&6 Multiple solutions are OK"),
    QT_TRANSLATE_NOOP("quorrel::ui::FrmDomMain", "&7 Cut corners"),
    QT_TRANSLATE_NOOP("quorrel::ui::FrmDomMain", "&8 Think ahead"),
    QT_TRANSLATE_NOOP("quorrel::ui::FrmDomMain", "&9 Recheck the board"),
};

} // namespace

FrmDomMain::FrmDomMain(Int highDouble, std::function<double()> random)
    : Unloadable(this), game_(std::make_unique<ModQuorrel>()), random_(std::move(random)) {
    game_->FillDominoTables(highDouble);
    // Before any control exists, so that none is described by a plain widget's interface.
    installBoardAccessibility();
    setObjectName("FrmDomMain");
    setWindowTitle(tr("Quorrel"));
    setFont(arial(9.75));
    const Twips t = Twips::of(this);
    fixed_ = new FixedWindow(this, FixedWindow::Kind::Window, FixedWindow::CloseBox::No,
                             t.toPixels(G::DesignTwips));
    // The buttons stand on the client's bottom edge, so the inside is not where the
    // controls reach but what the board, the pile and the buttons below it need.
    fixed_->setMinimumInside([this] {
        return minimumClient_ + QSize(0, menuBar()->sizeHint().height());
    });

    // Menus keep the platform's menu font rather than the window's.
    QMenuBar* bar = menuBar();
    bar->setFont(QApplication::font(bar));
    MnuHelp = bar->addMenu(tr("&Help"));
    MnuHelp->setObjectName("MnuHelp");
    MnuWhat =
        addEntry(MnuHelp, tr("&What's Going On !?"), "MnuWhat", [this] { emit whatRequested(); });
    MnuHow = addEntry(MnuHelp, tr("How do I &play ?"), "MnuHow", [this] { emit howRequested(); });
    MnuTips = MnuHelp->addMenu(tr("&Tips for solving"));
    MnuTips->setObjectName("MnuTips");
    chooseByDigitRow(MnuTips);
    for (int n = 1; n <= 9; ++n)
        Tips[n - 1] = addEntry(MnuTips, tr(TipCaptions[n - 1]), qPrintable(QString("Tip%1").arg(n)),
                               [this, n] { emit tipRequested(n); });
    // Plain entries of the bar itself: a click on them acts.
    MnuHints = addEntry(bar, tr("Hints"), "MnuHints", [this] { emit hintsRequested(); });
    MnuAbout = addEntry(bar, tr("&About"), "MnuAbout", [this] { emit aboutRequested(); });
    // A window shortcut rather than the entry's own, so that the menu looks as it always
    // has.
    fixed_->setHelpKey([this] { MnuWhat->trigger(); });
    // K: the keys of the board, which the help chain does not tell.
    auto* k = new QShortcut(QKeySequence(Qt::Key_K), this);
    connect(k, &QShortcut::activated, this, [this] { report(&FrmDomMain::keysRequested); });

    client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    // CmdHidden is the default button and first in the tab order, so it takes the focus and
    // Enter does nothing; it stands outside the client area and is never seen.
    CmdHidden = addButton(client, t, "CmdHidden", tr("hidden"), {{}, G::HiddenButtonTwips});
    CmdHidden->setDefault(true);
    CmdNew = addButton(client, t, "CmdNew", tr("&New Puzzle"), {{}, G::ButtonTwips});
    CmdExit = addButton(client, t, "CmdExit", tr("E&xit"), {{}, G::ButtonTwips});
    // Enter presses a visible button once the player has tabbed to it.
    CmdNew->setAutoDefault(true);
    CmdExit->setAutoDefault(true);
    setTabOrder(CmdHidden, CmdNew);
    setTabOrder(CmdNew, CmdExit);
    connect(CmdNew, &QPushButton::clicked, this, [this] { report(&FrmDomMain::newPuzzleRequested); });
    connect(CmdExit, &QPushButton::clicked, this, [this] { report(&FrmDomMain::exitRequested); });
    // Exit is the cancel button: Esc, and a close request from the window manager, since
    // there is no close box.
    fixed_->setCancelButton(CmdExit);

    TmrEraseCircles = new QTimer(this);
    TmrEraseCircles->setObjectName("TmrEraseCircles");
    TmrEraseCircles->setSingleShot(true);
    // A coarse timer could stretch the eight seconds by up to 5%.
    TmrEraseCircles->setTimerType(Qt::PreciseTimer);
    TmrEraseCircles->setInterval(EraseAfterMs);
    connect(TmrEraseCircles, &QTimer::timeout, this, [this] { eraseCircles(); });

    // First elements of the control arrays; the load step places them and adds the rest.
    BoardInput& input = *this;
    PicGrid.push_back(new Square(client, input, 0));
    ImgVBar.push_back(new Bar(client, input, Family::Vertical, 0));
    ImgHBar.push_back(new Bar(client, input, Family::Horizontal, 0));
    LblDomPile.push_back(new PileLabel(client, input, 0));
    PicGrid[0]->hide();
    ImgVBar[0]->hide();
    ImgHBar[0]->hide();
    LblDomPile[0]->hide();

    // Keyboard play: the cursor and its keys, made after every control it reaches.
    keys_ = new BoardKeys(*this, input);
    table_ = new BoardTable(*this);

    // The real frame only shows up after the window is on the screen: lay out again for the
    // client size it leaves.
    fixed_->frame().relayout = [this] { placeButtons(); };
}

// Runs to its end without handing control back, so no input reaches a half-built board.
void FrmDomMain::load() {
    ModQuorrel& m = *game_;
    m.ComputeSizes();
    const Twips t = Twips::of(this);
    CircleCentre = G::circleCentre(t.perPixelX);
    minimumClient_ = {};
    fixed_->frame().setOuterSize(G::outerSize(m.HighDouble, m.NumRows, m.NumCols));
    fitToScreen();
    // A caption longer than the button, in the player's language or a wider face, widens
    // it; where the frame leaves the client less than the board needs, the window grows.
    for (QPushButton* b : {CmdNew, CmdExit})
        b->resize(b->size().expandedTo(textNeeds(b)));
    // The digits of a face share one width, so the last domino's caption is as wide as any:
    // where it needs more than a pile label holds, the whole pile moves apart.
    PileLabel* probe = LblDomPile[0];
    probe->setFont(msSansSerif(scale_(PileLabel::Points)));
    probe->resize(scale_.metrics().pileLabel);
    probe->setText(PileLabel::caption(m.HighDouble, m.HighDouble));
    metrics_ = G::roomyPile(scale_.metrics(), textNeeds(probe));
    probe->clear();
    minimumClient_ = G::minimumClient(m.HighDouble, m.NumRows, m.NumCols, CmdNew->size(),
                                      CmdExit->size(), metrics_);
    fixed_->frame().setOuterSize(fixed_->frame().outerSize());
    placeButtons();
    // Placed before it is shown, so that it appears once, where it stays.
    CenterForm(this);
    show();
    CmdHidden->setFocus();

    // The player watches the generator put the logo into the squares.
    BuildPuzzle();
    makeReadyForPlay();
}

// Closing the window hides and unfocuses its controls after this class is gone; the keys
// must not hear of it.
FrmDomMain::~FrmDomMain() {
    keys_->detach();
}

Int FrmDomMain::highDouble() const {
    return game_->HighDouble;
}

namespace {
template <class Control> Control* at(const std::vector<Control*>& array, Int n) {
    return n >= 0 && std::size_t(n) < array.size() ? array[std::size_t(n)] : nullptr;
}
} // namespace

Square* FrmDomMain::square(Int cell) const {
    return at(PicGrid, cell);
}

Bar* FrmDomMain::bar(BarRef ref) const {
    return at(barsOf(*this, ref.family), ref.index);
}

PileLabel* FrmDomMain::pileLabel(Int domino) const {
    return at(LblDomPile, domino);
}

QAction* FrmDomMain::menuEntry(Entry entry) const {
    switch (entry) {
    case Entry::What:
        return MnuWhat;
    case Entry::How:
        return MnuHow;
    case Entry::Hints:
        return MnuHints;
    case Entry::About:
        return MnuAbout;
    }
    return nullptr;
}

QAction* FrmDomMain::tipEntry(int tip) const {
    return tip >= 1 && tip <= int(Tips.size()) ? Tips[std::size_t(tip - 1)] : nullptr;
}

QWidget* FrmDomMain::cursorTarget() const {
    return keys_->target();
}

QObject* FrmDomMain::accessibleTable() const {
    return table_;
}

QSize FrmDomMain::clientSize() {
    // The main window's layout puts the client below the menu bar; have it do so now,
    // since a hidden window only lays out when it is shown.
    if (QLayout* l = layout()) {
        l->invalidate();
        l->activate();
    }
    return client->size();
}

// A board too big for the screen's available area keeps its frame and menu bar and draws
// its client area smaller, controls and fonts alike.
void FrmDomMain::fitToScreen() {
    const QSize client = clientSize();
    const QSize decoration = fixed_->frame().outerSize() - client;
    const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
    scale_ = G::Scale::toFit(client, decoration, on->availableGeometry().size());
    if (scale_.factor() == 1.0) return;
    fixed_->frame().setOuterSize(decoration + scale_(client));
    setFont(arial(scale_(9.75)));
    const Twips t = Twips::of(this);
    CmdHidden->resize(scale_(t.toPixels(G::HiddenButtonTwips)));
    CmdNew->resize(scale_(t.toPixels(G::ButtonTwips)));
    CmdExit->resize(scale_(t.toPixels(G::ButtonTwips)));
}

void FrmDomMain::placeButtons() {
    const QSize inner = clientSize();
    CmdExit->move(G::exitButton(inner, CmdExit->size(), metrics_));
    CmdNew->move(G::newButton(inner, CmdNew->size(), CmdExit->size(), metrics_));
    const Twips t = Twips::of(this);
    CmdHidden->move(G::hiddenButton(int(t.fromPixelsX(fixed_->frame().outerSize().width()))));
}

QAction* FrmDomMain::addEntry(QWidget* menu, const QString& caption, const char* name,
                              std::function<void()> action) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, action = std::move(action)] {
        Busy busy(*this);
        action();
    });
    return a;
}

void FrmDomMain::report(void (FrmDomMain::*signal)()) {
    Busy busy(*this);
    (this->*signal)();
}

// An unloaded board's rings are never erased.
void FrmDomMain::hideEvent(QHideEvent* event) {
    if (isUnloaded()) TmrEraseCircles->stop();
    QMainWindow::hideEvent(event);
}

} // namespace quorrel::ui
