#pragma once
// The keyboard cursor of a THTMLViewer: one current hot spot, shared with the pointer, moved over
// the page's hot spots as over a grid (html::HotSpotGrid). Moving it does what hovering that hot
// spot does; Return, Enter and Space do what a click on it does. It is drawn as a ring round the
// hot spot while the viewer has the focus and the keyboard has been used in it (a pointer user
// keeps the plain look).

#include "platform/html/HotSpots.h"

#include <QRect>

class QKeyEvent;
class QPainter;

namespace huebox {

class THTMLViewer;

class THTMLViewerKeyboard {
public:
    explicit THTMLViewerKeyboard(THTMLViewer& viewer) : viewer_(viewer) {}

    const html::HotSpotGrid& Grid() const { return grid_; }
    html::GridCell Current() const { return current_; }
    // The index into Grid().Spots() of the current hot spot, or -1.
    int CurrentSpot() const { return grid_.SpotAt(current_); }
    bool RingShown() const;

    // Makes a hot spot current as the keyboard would (hovering it); -1 or a bad index does nothing.
    void MoveToSpot(int spot);
    // Shows the ring as the keyboard's use does (a cursor moved by a command, not the pointer).
    void ShowRing() { SetRingShown(true); }
    // Does what a click on a hot spot does, after hovering it as a pointer would before the click.
    void ActivateSpot(int spot);

    // Called by the viewer.
    void PageChanged();
    bool KeyPress(QKeyEvent& event); // true when the key was the cursor's
    void PointerOver(int pageX, int pageY);
    void FocusIn(bool byKeyboard);
    void FocusOut();
    void PointerPressed();
    void Paint(QPainter& painter) const;

private:
    void MoveTo(html::GridCell cell);
    void SetRingShown(bool shown);
    void RepaintRing() const;
    QRect RingRect() const;

    THTMLViewer& viewer_;
    html::HotSpotGrid grid_;
    html::GridCell current_;
    bool keyboardUsed_ = false;
};

} // namespace huebox
