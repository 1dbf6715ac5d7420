#include "BoardWindow.h"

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

#include "Game.h"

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

} // namespace

BoardWindow::BoardWindow(std::unique_ptr<Game> game, std::function<double()>& random,
                         const QStringList& tipCaptions)
    : Unloadable(this), game_(std::move(game)), random_(random) {
    // Before any control exists, so that none is described by a plain widget's interface.
    installBoardAccessibility();
    setObjectName("BoardWindow");
    setWindowTitle(tr("Quorrel"));
    setFont(arial(9.75));
    const Twips t = Twips::of(this);
    fixed_ = new FixedWindow(this, FixedWindow::Kind::Window, FixedWindow::CloseBox::No,
                             t.toPixels(G::DesignTwips));
    // The buttons stand on the client's bottom edge, so the inside is not where the
    // controls reach but what the board, the pile and the buttons below it need.
    fixed_->setMinimumInside(
        [this] { return minimumClient_ + QSize(0, menuBar()->sizeHint().height()); });

    // Menus keep the platform's menu font rather than the window's.
    QMenuBar* bar = menuBar();
    bar->setFont(QApplication::font(bar));
    helpMenu_ = bar->addMenu(tr("&Help"));
    helpMenu_->setObjectName("helpMenu");
    // The Help menu's access keys only need to differ among themselves, not from the bar's
    // and the buttons': the translations check groups them so.
    //~ mnemonics the Help menu
    whatEntry_ = addEntry(helpMenu_, tr("&What's Going On !?"), "whatEntry",
                          [this] { emit whatRequested(); });
    //~ mnemonics the Help menu
    howEntry_ =
        addEntry(helpMenu_, tr("How do I &play ?"), "howEntry", [this] { emit howRequested(); });
    //~ mnemonics the Help menu
    tipsMenu_ = helpMenu_->addMenu(tr("&Tips for solving"));
    tipsMenu_->setObjectName("tipsMenu");
    chooseByDigitRow(tipsMenu_);
    for (int n = 1; n <= int(tipEntries_.size()); ++n)
        tipEntries_[std::size_t(n - 1)] =
            addEntry(tipsMenu_, tipCaptions.value(n - 1), qPrintable(QString("tipEntry%1").arg(n)),
                     [this, n] { emit tipRequested(n); });
    // Plain entries of the bar itself: a click on them acts.
    hintsEntry_ = addEntry(bar, tr("Hints"), "hintsEntry", [this] { emit hintsRequested(); });
    aboutEntry_ = addEntry(bar, tr("&About"), "aboutEntry", [this] { emit aboutRequested(); });
    // A window shortcut rather than the entry's own, so that the menu looks as it always
    // has.
    fixed_->setHelpKey([this] { whatEntry_->trigger(); });
    // K: the keys of the board, which the help chain does not tell.
    auto* k = new QShortcut(QKeySequence(Qt::Key_K), this);
    connect(k, &QShortcut::activated, this, [this] { report(&BoardWindow::keysRequested); });

    // Undo and redo, whichever control holds the focus.
    const auto addHistoryKey = [this](QKeySequence keys, void (BoardWindow::*step)()) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, step);
    };
    addHistoryKey(QKeySequence(Qt::CTRL | Qt::Key_Z), &BoardWindow::undoMove);
    addHistoryKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &BoardWindow::redoMove);
    addHistoryKey(QKeySequence(Qt::CTRL | Qt::Key_Y), &BoardWindow::redoMove);

    client_ = new QWidget(this);
    client_->setObjectName("client");
    setCentralWidget(client_);

    // hiddenButton_ is the default button and first in the tab order, so it takes the focus and
    // Enter does nothing; it stands outside the client area and is never seen.
    hiddenButton_ = addButton(client_, t, "hiddenButton", tr("hidden"), {{}, G::HiddenButtonTwips});
    hiddenButton_->setDefault(true);
    newPuzzleButton_ =
        addButton(client_, t, "newPuzzleButton", tr("&New Puzzle"), {{}, G::ButtonTwips});
    exitButton_ = addButton(client_, t, "exitButton", tr("E&xit"), {{}, G::ButtonTwips});
    // Enter presses a visible button once the player has tabbed to it.
    newPuzzleButton_->setAutoDefault(true);
    exitButton_->setAutoDefault(true);
    setTabOrder(hiddenButton_, newPuzzleButton_);
    setTabOrder(newPuzzleButton_, exitButton_);
    connect(newPuzzleButton_, &QPushButton::clicked, this,
            [this] { report(&BoardWindow::newPuzzleRequested); });
    connect(exitButton_, &QPushButton::clicked, this,
            [this] { report(&BoardWindow::exitRequested); });
    // Exit is the cancel button: Esc, and a close request from the window manager, since
    // there is no close box.
    fixed_->setCancelButton(exitButton_);

    ringTimer_ = new QTimer(this);
    ringTimer_->setObjectName("ringTimer");
    ringTimer_->setSingleShot(true);
    // A coarse timer could stretch the eight seconds by up to 5%.
    ringTimer_->setTimerType(Qt::PreciseTimer);
    ringTimer_->setInterval(EraseAfterMs);
    connect(ringTimer_, &QTimer::timeout, this, [this] { eraseCircles(); });

    // The first of each kind of control; the load step places them and adds the rest.
    BoardInput& input = *this;
    squares_.push_back(new Square(client_, input, 0));
    verticalBars_.push_back(new Bar(client_, input, Family::Vertical, 0));
    horizontalBars_.push_back(new Bar(client_, input, Family::Horizontal, 0));
    pileLabels_.push_back(new PileLabel(client_, input, 0));
    squares_[0]->hide();
    verticalBars_[0]->hide();
    horizontalBars_[0]->hide();
    pileLabels_[0]->hide();

    // Keyboard play: the cursor and its keys, made after every control it reaches.
    keys_ = new BoardKeys(*this, input);
    table_ = new BoardTable(*this);

    // The real frame only shows up after the window is on the screen: lay out again for the
    // client size it leaves.
    fixed_->frame().relayout = [this] { placeButtons(); };
    // A screen that shrinks under the board, or panels that take more of it, draw it
    // smaller again, or back at its size where there is room once more.
    fixed_->frame().refit = [this] { refitToScreen(); };
}

// The window's size, the scale it is drawn at and the controls' sizes, for the available
// area of its screen.
void BoardWindow::sizeForScale() {
    const BoardState& m = game_->state();
    minimumClient_ = {};
    fixed_->frame().setOuterSize(G::outerSize(m.HighDouble, m.NumRows, m.NumCols));
    fitToScreen();
    // A caption longer than the button, in the player's language or a wider face, widens
    // it; where the frame leaves the client less than the board needs, the window grows.
    for (QPushButton* b : {newPuzzleButton_, exitButton_})
        b->resize(b->size().expandedTo(textNeeds(b)));
    // The digits of a face share one width, so the last domino's caption is as wide as any:
    // where it needs more than a pile label holds, the whole pile moves apart.
    PileLabel* probe = pileLabels_[0];
    probe->setFont(msSansSerif(scale_(PileLabel::Points)));
    probe->resize(scale_.metrics().pileLabel);
    probe->setText(PileLabel::caption(m.HighDouble, m.HighDouble));
    metrics_ = G::roomyPile(scale_.metrics(), textNeeds(probe));
    probe->clear();
    minimumClient_ = G::minimumClient(m.HighDouble, m.NumRows, m.NumCols, newPuzzleButton_->size(),
                                      exitButton_->size(), metrics_);
    fixed_->frame().setOuterSize(fixed_->frame().outerSize());
    placeButtons();
}

void BoardWindow::refitToScreen() {
    const double before = scale_.factor();
    const QSize outer = fixed_->frame().outerSize();
    sizeForScale();
    if (scale_.factor() == before && fixed_->frame().outerSize() == outer) return;
    layOutBoard();
    keys_->reframe();
}

// Runs to its end without handing control back, so no input reaches a half-built board.
void BoardWindow::load() {
    ringCentre_ = G::circleCentre(Twips::of(this).perPixelX);
    sizeForScale();
    // Placed before it is shown, so that it appears once, where it stays.
    centreOnScreen(this);
    show();
    hiddenButton_->setFocus();

    // The player watches the generator put the logo into the squares.
    buildPuzzle();
    makeReadyForPlay();
}

// Closing the window hides and unfocuses its controls after this class is gone; the keys
// must not hear of it.
BoardWindow::~BoardWindow() {
    keys_->detach();
}

Int BoardWindow::highDouble() const {
    return game_->highDouble();
}

namespace {
template <class Control> Control* at(const std::vector<Control*>& array, Int n) {
    return n >= 0 && std::size_t(n) < array.size() ? array[std::size_t(n)] : nullptr;
}
} // namespace

Square* BoardWindow::square(Int cell) const {
    return at(squares_, cell);
}

Bar* BoardWindow::bar(BarRef ref) const {
    return at(barsOf(*this, ref.family), ref.index);
}

PileLabel* BoardWindow::pileLabel(Int domino) const {
    return at(pileLabels_, domino);
}

QAction* BoardWindow::menuEntry(Entry entry) const {
    switch (entry) {
    case Entry::What:
        return whatEntry_;
    case Entry::How:
        return howEntry_;
    case Entry::Hints:
        return hintsEntry_;
    case Entry::About:
        return aboutEntry_;
    }
    return nullptr;
}

QAction* BoardWindow::tipEntry(int tip) const {
    return tip >= 1 && tip <= int(tipEntries_.size()) ? tipEntries_[std::size_t(tip - 1)] : nullptr;
}

QWidget* BoardWindow::cursorTarget() const {
    return keys_->target();
}

const BoardNews& BoardWindow::news() const {
    return keys_->news();
}

BoardTable* BoardWindow::accessibleTable() const {
    return table_;
}

QSize BoardWindow::clientSize() {
    // The main window's layout puts the client below the menu bar; have it do so now,
    // since a hidden window only lays out when it is shown.
    if (QLayout* l = layout()) {
        l->invalidate();
        l->activate();
    }
    return client_->size();
}

// A board too big for the screen's available area keeps its frame and menu bar and draws
// its client area smaller, controls and fonts alike.
void BoardWindow::fitToScreen() {
    const QSize client = clientSize();
    const QSize decoration = fixed_->frame().outerSize() - client;
    const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
    const int spare = FixedWindow::RoundingSpare;
    scale_ =
        G::Scale::toFit(client, decoration, on->availableGeometry().size() - QSize(spare, spare));
    if (scale_.factor() != 1.0) fixed_->frame().setOuterSize(decoration + scale_(client));
    setFont(arial(scale_(9.75)));
    const Twips t = Twips::of(this);
    hiddenButton_->resize(scale_(t.toPixels(G::HiddenButtonTwips)));
    newPuzzleButton_->resize(scale_(t.toPixels(G::ButtonTwips)));
    exitButton_->resize(scale_(t.toPixels(G::ButtonTwips)));
}

void BoardWindow::placeButtons() {
    const QSize inner = clientSize();
    exitButton_->move(G::exitButton(inner, exitButton_->size(), metrics_));
    newPuzzleButton_->move(
        G::newButton(inner, newPuzzleButton_->size(), exitButton_->size(), metrics_));
    const Twips t = Twips::of(this);
    hiddenButton_->move(G::hiddenButton(int(t.fromPixelsX(fixed_->frame().outerSize().width()))));
}

QAction* BoardWindow::addEntry(QWidget* menu, const QString& caption, const char* name,
                               std::function<void()> action) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, action = std::move(action)] {
        Busy busy(*this);
        action();
    });
    return a;
}

void BoardWindow::report(void (BoardWindow::*signal)()) {
    Busy busy(*this);
    (this->*signal)();
}

// An unloaded board's rings are never erased.
void BoardWindow::hideEvent(QHideEvent* event) {
    if (isUnloaded()) ringTimer_->stop();
    QMainWindow::hideEvent(event);
}

} // namespace quorrel::ui
