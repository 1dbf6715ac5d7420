// The board window's controls for a new game and the generator run that fills them.
#include "FrmDomMain.h"

#include "AccessibleNames.h"
#include "BoardAccessible.h"
#include "Bar.h"
#include "BoardGeometry.h"
#include "Fonts.h"
#include "Pictures.h"
#include "PileLabel.h"
#include "Square.h"

#include "ModQuorrel.h"

namespace quorrel::ui {

namespace G = BoardGeometry;

namespace {
// Element n of a control array: element 0 comes from the window's construction, every
// later one is made when first asked for, so that its index is its model index.
template <class Control, class Make>
Control* element(std::vector<Control*>& array, Int n, Make make) {
    if (std::size_t(n) == array.size()) array.push_back(make());
    return array[std::size_t(n)];
}
} // namespace

void FrmDomMain::BuildPuzzle() {
    ModQuorrel& m = *game_;
    BoardInput& input = *this;
    // Border bars 4, interior bars open, every domino in the pile.
    m.ResetPlay();

    PicGrid.reserve(std::size_t(m.NumCells()));
    ImgVBar.reserve(std::size_t(m.NumVBars()));
    ImgHBar.reserve(std::size_t(m.NumHBars()));
    LblDomPile.reserve(std::size_t(m.NumDominoes + 1));

    nextBar_ = {};
    Int nextSquare = 0;
    row_ = 0;
    for (col_ = 1; col_ <= m.NumCols; ++col_)
        AddBar(Family::Horizontal); // top border
    for (row_ = 1; row_ <= m.NumRows; ++row_) {
        col_ = 0;
        AddBar(Family::Vertical); // left border
        for (col_ = 1; col_ <= m.NumCols; ++col_) {
            Square* square =
                element(PicGrid, nextSquare, [&] { return new Square(client, input, nextSquare); });
            square->setEnabled(false);
            square->setGeometry(G::square(row_, col_, metrics_));
            square->hide();
            ++nextSquare;
            AddBar(Family::Horizontal); // below this square
            AddBar(Family::Vertical);   // right of this square
        }
    }

    Int k = 0;
    for (Int a = 0; a <= m.HighDouble; ++a) {
        for (Int b = a; b <= m.HighDouble; ++b) {
            ++k;
            PileLabel* label =
                element(LblDomPile, k, [&] { return new PileLabel(client, input, k); });
            label->setGeometry(G::pileLabel(m.NumCols, a, b, metrics_));
            if (scale_.factor() != 1.0) label->setFont(msSansSerif(scale_(PileLabel::Points)));
            label->setText(PileLabel::caption(a, b));
            label->setAccessibleDescription(AccessibleNames::pileHint());
            label->setEnabled(false);
            label->show();
        }
    }

    m.Generate(random_, [this](Int row, Int col) { SquareVisited(row, col); });
}

// The next bar of a family, in the order of its indices, at the running position.
void FrmDomMain::AddBar(Family family) {
    std::vector<Bar*>& bars = barsOf(*this, family);
    const BarRef ref{family, Int(nextBar_[std::size_t(family)]++)};
    Bar* bar = element(bars, ref.index, [&] { return new Bar(client, *this, family, ref.index); });
    bar->setEnabled(false);
    bar->setGeometry(family == Family::Vertical ? G::verticalBar(row_, col_, metrics_)
                                                : G::horizontalBar(row_, col_, metrics_));
    bar->showState(game_->State(ref));
    bar->show();
}

// The generator's hook: the logo marks each square as the walks reach it. Only schedules
// the paint; the load step runs on without handing control back.
void FrmDomMain::SquareVisited(Int row, Int col) {
    Square* visited = square(game_->CellIndex(row, col));
    visited->setFace(LogoFace);
    visited->show();
}

void FrmDomMain::makeReadyForPlay() {
    ModQuorrel& m = *game_;
    m.ComputeBarDominoes();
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
    m.DominoesLeft = Int((m.HighDouble + 2) * (m.HighDouble + 1) / 2);
    table_->readInOrder();
    nameAll();
}

} // namespace quorrel::ui
