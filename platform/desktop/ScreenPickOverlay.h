#pragma once
// The X11 picker: a borderless window over the whole screen showing what the screen showed when the
// pick began, with the pointer and the keyboard grabbed, a crosshair pointer and a magnifier of the
// pixels around it. A left click, Return or Space samples; Escape or a right click cancels.

#include "platform/desktop/ScreenColourPick.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace huebox {

class TScreenPickOverlay : public QWidget {
public:
    explicit TScreenPickOverlay(TScreenPickDone done);

    // Shows the overlay and grabs the pointer and the keyboard.
    void Start();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect MagnifierRect() const;
    std::optional<TScreenColour> ColourAt(QPoint position) const;
    void Finish(std::optional<TScreenColour> colour);

    TScreenPickDone done_;
    QImage screen_;
    QPoint pointer_;
};

} // namespace huebox
