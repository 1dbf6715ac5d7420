// The board window's controls for a new game and the generator run that fills them.
#include "BoardWindow.h"

#include "AccessibleNames.h"
#include "Bar.h"
#include "BoardAccessible.h"
#include "BoardGeometry.h"
#include "Fonts.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"

#include "Game.h"

namespace quorrel::ui {

namespace G = BoardGeometry;

namespace {
// Element n of a row of controls: element 0 comes from the window's construction, every
// later one is made when first asked for, so that its index is its model index.
template <class Control, class Make>
Control* element(std::vector<Control*>& array, Int n, Make make) {
    if (std::size_t(n) == array.size()) array.push_back(make());
    return array[std::size_t(n)];
}
} // namespace

void BoardWindow::buildPuzzle() {
    // The game starts with border bars 4, interior bars open and every domino in the pile.
    const BoardState& m = game_->state();
    BoardInput& input = *this;

    squares_.reserve(std::size_t(m.NumCells()));
    verticalBars_.reserve(std::size_t(m.NumVBars()));
    horizontalBars_.reserve(std::size_t(m.NumHBars()));
    pileLabels_.reserve(std::size_t(m.NumDominoes + 1));

    nextBar_ = {};
    Int nextSquare = 0;
    row_ = 0;
    for (col_ = 1; col_ <= m.NumCols; ++col_)
        addBar(Family::Horizontal); // top border
    for (row_ = 1; row_ <= m.NumRows; ++row_) {
        col_ = 0;
        addBar(Family::Vertical); // left border
        for (col_ = 1; col_ <= m.NumCols; ++col_) {
            Square* square = element(squares_, nextSquare,
                                     [&] { return new Square(client_, input, nextSquare); });
            square->setEnabled(false);
            square->hide();
            ++nextSquare;
            addBar(Family::Horizontal); // below this square
            addBar(Family::Vertical);   // right of this square
        }
    }

    Int k = 0;
    for (Int a = 0; a <= m.HighDouble; ++a) {
        for (Int b = a; b <= m.HighDouble; ++b) {
            ++k;
            PileLabel* label =
                element(pileLabels_, k, [&] { return new PileLabel(client_, input, k); });
            label->setText(PileLabel::caption(a, b));
            label->setAccessibleDescription(AccessibleNames::pileHint());
            label->setEnabled(false);
            label->show();
        }
    }

    layOutBoard();
    game_->generate(random_, [this](Int row, Int col) { squareVisited(row, col); });
}

// The next bar of a family, in the order of its indices, at the running position.
void BoardWindow::addBar(Family family) {
    std::vector<Bar*>& bars = barsOf(*this, family);
    const BarRef ref{family, Int(nextBar_[std::size_t(family)]++)};
    Bar* bar = element(bars, ref.index, [&] { return new Bar(client_, *this, family, ref.index); });
    bar->setEnabled(false);
    bar->showState(game_->state().State(ref));
    bar->show();
}

// Every square, bar and pile label where the board's metrics put it, in the order they
// were made in: squares row by row, each followed by the bar below and the bar right of it.
void BoardWindow::layOutBoard() {
    const BoardState& m = game_->state();
    std::array<Int, 2> nextBar{};
    const auto place = [&](Family family, Int row, Int col) {
        const Int index = nextBar[std::size_t(family)]++;
        bar({family, index})
            ->setGeometry(family == Family::Vertical ? G::verticalBar(row, col, metrics_)
                                                     : G::horizontalBar(row, col, metrics_));
    };
    for (Int col = 1; col <= m.NumCols; ++col)
        place(Family::Horizontal, 0, col);
    Int cell = 0;
    for (Int row = 1; row <= m.NumRows; ++row) {
        place(Family::Vertical, row, 0);
        for (Int col = 1; col <= m.NumCols; ++col) {
            square(cell++)->setGeometry(G::square(row, col, metrics_));
            place(Family::Horizontal, row, col);
            place(Family::Vertical, row, col);
        }
    }
    Int k = 0;
    for (Int a = 0; a <= m.HighDouble; ++a)
        for (Int b = a; b <= m.HighDouble; ++b) {
            PileLabel* label = pileLabel(++k);
            label->setGeometry(G::pileLabel(m.NumCols, a, b, metrics_));
            label->setFont(msSansSerif(scale_(PileLabel::Points)));
        }
}

// The generator's hook: the logo marks each square as the walks reach it. Only schedules
// the paint; the load step runs on without handing control back.
void BoardWindow::squareVisited(Int row, Int col) {
    Square* visited = square(game_->state().CellIndex(row, col));
    visited->setFace(LogoFace);
    visited->show();
}

void BoardWindow::makeReadyForPlay() {
    const BoardState& m = game_->state();
    for (Int row = 1; row <= m.NumRows; ++row) {
        for (Int col = 1; col <= m.NumCols; ++col) {
            const Int cell = m.CellIndex(row, col);
            square(cell)->setEnabled(true);
            showDigit(cell);
            if (col < m.NumCols) bar({Family::Vertical, m.VBarIndex(row, col)})->setEnabled(true);
            if (row < m.NumRows) bar({Family::Horizontal, m.HBarIndex(row, col)})->setEnabled(true);
        }
    }
    for (Int k = 1; k <= m.NumDominoes; ++k)
        pileLabel(k)->setEnabled(true);
    table_->readInOrder();
    nameAll();
}

} // namespace quorrel::ui
