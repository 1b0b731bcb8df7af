#pragma once
// Where a window's frame may stand on the screens there are: kept within reach of them, its caption
// where it can be dragged, and whether it fills a screen's work area as a maximised window does.

#include <QRect>

namespace huebox {

// A frame from stored left, top, right and bottom: no larger than the whole desktop and with its
// corner within reach of the screens (far from overflow in any arithmetic on it).
QRect FrameFromEdges(int left, int top, int right, int bottom);

// A frame that lies wholly off every screen goes back onto the nearest one, as far as needed to lie
// inside its work area (its top left corner inside, when it is larger than that). A frame whose
// caption is out of reach (its top edge above the work area of every screen it is on, or less than a
// grip of it left on any screen) is moved, as little as will do, so that a grip of its caption lies
// inside the work area of the screen it overlaps most.
QRect BringCaptionOntoScreen(const QRect& frame);

// Whether the frame covers, across and down, the work area of the screen it stands on most: what a
// window manager's maximise makes of a window, whether or not it says so.
bool FillsWorkArea(const QRect& frame);

} // namespace huebox
