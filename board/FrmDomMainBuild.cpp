// The board window's controls for a new game and the generator run that fills them.
#include "FrmDomMain.h"

#include "AccessibleNames.h"
#include "BoardAccessible.h"
#include "Bar.h"
#include "BoardGeometry.h"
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

void FrmDomMain::BuildPuzzle(const std::function<double()>& random) {
    ModQuorrel& m = Module();
    BoardInput& input = *this;
    // Border bars 4, interior bars open, every domino in the pile.
    m.ResetPlay();

    PicGrid.reserve(std::size_t(m.NumCells()));
    ImgVBar.reserve(std::size_t(m.NumVBars()));
    ImgHBar.reserve(std::size_t(m.NumHBars()));
    LblDomPile.reserve(std::size_t(m.NumDominoes + 1));

    nextHBar_ = nextVBar_ = 0;
    Int nextSquare = 0;
    row_ = 0;
    for (col_ = 1; col_ <= m.NumCols; ++col_)
        AddHBar(); // top border
    for (row_ = 1; row_ <= m.NumRows; ++row_) {
        col_ = 0;
        AddVBar(); // left border
        for (col_ = 1; col_ <= m.NumCols; ++col_) {
            Square* square =
                element(PicGrid, nextSquare, [&] { return new Square(client, input, nextSquare); });
            square->setEnabled(false);
            square->setGeometry(G::square(row_, col_));
            square->hide();
            ++nextSquare;
            AddHBar(); // below this square
            AddVBar(); // right of this square
        }
    }

    Int k = 0;
    for (Int a = 0; a <= m.HighDouble; ++a) {
        for (Int b = a; b <= m.HighDouble; ++b) {
            ++k;
            PileLabel* label =
                element(LblDomPile, k, [&] { return new PileLabel(client, input, k); });
            label->setGeometry(G::pileLabel(m.NumCols, a, b));
            label->setText(PileLabel::caption(a, b));
            label->setAccessibleDescription(AccessibleNames::pileHint());
            label->setEnabled(false);
            label->show();
        }
    }

    m.Generate(random, [this](Int row, Int col) { SquareVisited(row, col); });
}

void FrmDomMain::AddHBar() {
    Bar* bar = element(ImgHBar, nextHBar_,
                       [&] { return new Bar(client, *this, Family::Horizontal, nextHBar_); });
    bar->setEnabled(false);
    bar->setGeometry(G::horizontalBar(row_, col_));
    bar->showState(Module().HBarState[nextHBar_]);
    bar->show();
    ++nextHBar_;
}

void FrmDomMain::AddVBar() {
    Bar* bar = element(ImgVBar, nextVBar_,
                       [&] { return new Bar(client, *this, Family::Vertical, nextVBar_); });
    bar->setEnabled(false);
    bar->setGeometry(G::verticalBar(row_, col_));
    bar->showState(Module().VBarState[nextVBar_]);
    bar->show();
    ++nextVBar_;
}

// The generator's hook: the logo marks each square as the walks reach it. Only schedules
// the paint; the load step runs on without handing control back.
void FrmDomMain::SquareVisited(Int row, Int col) {
    Square* square = PicGrid[std::size_t(Module().CellIndex(row, col))];
    square->setFace(LogoFace);
    square->show();
}

void FrmDomMain::makeReadyForPlay() {
    ModQuorrel& m = Module();
    m.ComputeBarDominoes();
    for (Int row = 1; row <= m.NumRows; ++row) {
        for (Int col = 1; col <= m.NumCols; ++col) {
            Square* square = PicGrid[std::size_t(m.CellIndex(row, col))];
            square->setEnabled(true);
            square->setFace(digitFace(m.Value(row, col)));
            if (col < m.NumCols) ImgVBar[std::size_t(m.VBarIndex(row, col))]->setEnabled(true);
            if (row < m.NumRows) ImgHBar[std::size_t(m.HBarIndex(row, col))]->setEnabled(true);
        }
    }
    for (Int k = 1; k <= m.NumDominoes; ++k)
        LblDomPile[std::size_t(k)]->setEnabled(true);
    m.DominoesLeft = Int((m.HighDouble + 2) * (m.HighDouble + 1) / 2);
    table_->readInOrder();
    nameAll();
}

} // namespace quorrel::ui
