#pragma once

#include "CursorMark.h"

#include <QFont>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>

class QAbstractButton;
class QLabel;
class QWidget;

namespace quorrel::ui {

class OuterFrame;

// What every fixed-size top-level window of the game shares: its window flags, an outer
// size kept through whatever frame the platform draws (OuterFrame), the one place where
// the window is positioned, Escape and any close request pressing its cancel button, F1
// for help, and the frame around the control with the keyboard focus.
//
// A helper object that each window owns rather than a base class: the windows are a
// QMainWindow (the board) and QDialogs, and a template base over both could carry neither
// a Q_OBJECT of its own nor the event handlers the windows already override. The helper
// works through an event filter and shortcuts, so each window keeps its own base class and
// handlers, and a window's set-up reads as one call.
class FixedWindow : public QObject {
public:
    // A Dialog stands over the window that opened it and has no taskbar entry of its own
    // when it has an opener; a Window is a main window with its own entry.
    enum class Kind { Dialog, Window };
    enum class CloseBox { No, Yes };

    FixedWindow(QWidget* window, Kind kind, CloseBox closeBox, QSize outerPixels);

    // The helper of a window set up with one, else null.
    static FixedWindow* of(const QWidget* window);

    OuterFrame& frame() const { return *frame_; }

    // Room to spare right of and below the lowest and rightmost control: room for the
    // frame that marks the control with the keyboard focus.
    static constexpr int DesignMargin = CursorMark::Thickness;
    // At a scale such as 150 % a frame drawn in the screen's pixels and the edges of the
    // area the panels leave round to whole logical pixels either way: a window drawn
    // smaller to fit that area keeps this much of it spare.
    static constexpr int RoundingSpare = 2;
    // The inside the window's design needs, so that the frame never cuts a control off:
    // every control on `area` (the window itself unless set otherwise) wholly inside, with
    // `spare` beyond the rightmost and the lowest of them. As the window is first shown,
    // the controls on `area` make room for text longer than the design's (makeRoom).
    void setContent(QWidget* area, QSize spare = {DesignMargin, DesignMargin});
    // For a window that lays its controls out from its size: the inside it needs. Such a
    // window makes room for its text itself.
    void setMinimumInside(std::function<QSize()> inside);
    // A label on the content that the design centres across it: it stays centred however
    // much wider the window grows for its texts, as the window itself stays centred.
    void keepCentred(QLabel* label);
    // How far the controls on `area` reach from its window's top-left corner, right and
    // down, all of them together.
    static QSize controlsReach(const QWidget* area);

    // Escape and any close request (a close box, the window manager's Alt+F4 where there
    // is no close box, a compositor's own close button) press this button, and nothing
    // else closes the window.
    void setCancelButton(QAbstractButton* button);
    // F1 runs `help`, where desktop players look for it.
    void setHelpKey(std::function<void()> help);

    // Where the top-left corner of the outer frame goes. The rule is kept and applied
    // again whenever the frame's real size turns up.
    void setPlacement(std::function<QPoint()> rule);
    // Centred on the screen from the outer size the window will have.
    void centre();
    // Puts the window where its rule says, now. The one place where the game positions a
    // window: a platform on which a client cannot position its windows is told apart here.
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askForTheKeyboard();
    void centreKeptLabels();
    void fitTo(QRect area);
    void keepDesign();

    // A control's geometry and face as designed, for a window drawn smaller to fit its
    // screen: each fit starts from these, so that the window is drawn at its size again
    // where there is room once more.
    struct Designed {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont face;
        bool scaledContents = false;
    };

    QWidget* window_;
    OuterFrame* frame_;
    QAbstractButton* cancel_ = nullptr;
    std::function<QPoint()> placement_;
    QPointer<QWidget> content_;
    QList<QPointer<QLabel>> centred_;
    bool shownBefore_ = false;
    QList<Designed> design_;
    QSize designOuter_;
    QSize designInner_;
    double factor_ = 1.0;
};

} // namespace quorrel::ui
