#pragma once
// Settles a top-level window's frame with the window manager, and tells the frame of the window's
// normal state apart from the frames the window manager gives it maximised, rolled up (shaded) or
// full screen.
//
// Window managers answer in their own order and time: the frame's widths come after the window is
// mapped; a maximise can bring the large frame before the state that says so, or without it; leaving
// the maximised state can bring back a frame remembered from before the window was mapped. So a frame
// given to the window is corrected until the window manager has it (a few times at most), and a
// frame counts as the normal one only once it has stood for a moment with the window manager
// reporting no other state and without filling the screen's work area.

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <optional>

class QEvent;
class QWidget;

namespace huebox {

class TFrameKeeper : public QObject {
public:
    // Keeps the frame of `window` (a top-level window); owned by `owner`.
    TFrameKeeper(QWidget* window, QObject* owner);

    // Gives the window this frame (desktop coordinates, its edges included). Until the window is on
    // the screen nobody knows how wide its edges will be: it is placed by its frame's corner and
    // sized as if it had none, and corrected as soon as the edges are known.
    void GiveFrame(const QRect& frame);
    // The window is being opened maximised: until the window manager has maximised it, a normal
    // look is only the moment before.
    void ExpectMaximised() { awaitingMaximised_ = true; }
    // Every event the window receives, after the window has handled it.
    void WindowEvent(const QEvent& event);

    // Whether the window is minimised (and not merely rolled up by the window manager).
    bool Minimised() const;
    // Whether the window stands maximised: Qt or the window manager says so, or it fills the work
    // area of its screen as only a maximise makes it.
    bool Maximised() const;
    // The frame of the window's normal state, to be saved: the frame on the screen while the window
    // is in that state; else the last one that stood in it; else the one given. None when nothing
    // was given and the window manager never told the widths of the window's edges: a frame made up
    // of the client area alone is no frame.
    std::optional<QRect> NormalFrame() const;
    // The widths of the edges in the normal state, as last reported; none when never reported.
    std::optional<QMargins> NormalMargins() const { return margins_; }

private:
    // Whether the window is on the screen in its normal state, by Qt's account and the window
    // manager's, and not filling the work area.
    bool InNormalState() const;
    // Whether neither Qt nor the window manager reports a state other than normal.
    bool StatesSayNormal() const;
    // The frame on the screen now with the edges the window manager reports for it.
    std::optional<QRect> CurrentFrame() const;
    void FrameChanged();
    void ScheduleLateChecks();
    void CheckGivenFrame();
    void ConfirmCandidate();
    void Correct();

    QPointer<QWidget> window_;
    // The edges of the normal state, as last seen while the window was in it.
    std::optional<QMargins> margins_;
    // The frame given, and the client area it came to; a frame given before the edges were known
    // is applied again once they are (unsettled).
    std::optional<QRect> given_;
    QRect givenClient_;
    bool givenClientPending_ = false;
    QTimer givenClientTimer_;
    bool unsettled_ = false;
    int correctionsLeft_ = 0;
    bool correctionQueued_ = false;
    bool awaitingMaximised_ = false;
    // The last frame that stood in the normal state, and the one waiting to stand long enough.
    std::optional<QRect> lastNormal_;
    QRect candidate_;
    QTimer candidateTimer_;
};

} // namespace huebox
