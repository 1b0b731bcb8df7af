#include "platform/desktop/FrameKeeper.h"

#include "platform/desktop/Screen.h"
#include "platform/desktop/ScreenFit.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace huebox {

namespace {

// How often a given frame is corrected once the window is on the screen.
constexpr int kFrameCorrections = 3;

// How long after a change of state the window manager's answers to it are surely in.
constexpr int kLateAnswerMs = 150;

bool QtSaysNormal(const QWidget& window)
{
    return !(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool OnScreen(const QWidget* window) { return window && window->isVisible() && window->windowHandle(); }

} // namespace

TFrameKeeper::TFrameKeeper(QWidget* window, QObject* owner) : QObject(owner), window_(window)
{
    candidateTimer_.setSingleShot(true);
    candidateTimer_.setInterval(kLateAnswerMs);
    connect(&candidateTimer_, &QTimer::timeout, this, [this] { ConfirmCandidate(); });
    givenClientTimer_.setSingleShot(true);
    givenClientTimer_.setInterval(kLateAnswerMs);
    connect(&givenClientTimer_, &QTimer::timeout, this, [this] {
        if (window_ && givenClientPending_) {
            givenClientPending_ = false;
            givenClient_ = window_->geometry();
        }
    });
}

void TFrameKeeper::GiveFrame(const QRect& frame)
{
    if (!window_)
        return;
    given_ = frame;
    if (OnScreen(window_)) {
        if (const std::optional<QMargins> margins = WindowFrameMargins(window_); margins && InNormalState()) {
            window_->setGeometry(frame.marginsRemoved(*margins));
            givenClient_ = window_->geometry();
            givenClientPending_ = false;
            unsettled_ = false;
            return;
        }
    }
    window_->move(frame.topLeft());
    window_->resize(frame.size());
    // Where the client area lands is known once the window is on the screen.
    givenClientPending_ = true;
    unsettled_ = true;
    correctionsLeft_ = kFrameCorrections;
}

bool TFrameKeeper::Maximised() const
{
    if (!window_)
        return false;
    if (window_->isMaximized())
        return true;
    if (!OnScreen(window_))
        return false;
    const std::optional<WindowManagerStates> states = ReportedWindowStates(window_);
    if (states && states->maximisedVertically && states->maximisedHorizontally)
        return true;
    const std::optional<QRect> frame = CurrentFrame();
    return QtSaysNormal(*window_) && !(states && states->AnyOutOfNormal()) &&
           FillsWorkArea(frame.value_or(window_->geometry()));
}

std::optional<QRect> TFrameKeeper::NormalFrame() const
{
    if (!window_)
        return std::nullopt;
    const bool normal = InNormalState();
    const std::optional<QRect> current = normal ? CurrentFrame() : std::nullopt;
    if (normal && !current) {
        // No edges reported: the frame given, moved and resized as the client area has been since.
        if (!given_ || givenClientPending_)
            return given_;
        const QRect client = window_->geometry();
        return QRect(given_->topLeft() + (client.topLeft() - givenClient_.topLeft()),
                     given_->size() + (client.size() - givenClient_.size()));
    }
    if (unsettled_ && given_)
        return given_;
    if (current)
        return current;
    if (lastNormal_)
        return lastNormal_;
    if (given_)
        return given_;
    // Never seen in its normal state: what Qt remembers of it, with the last edges reported.
    QRect client = window_->normalGeometry();
    if (!client.isValid())
        return std::nullopt;
    if (!margins_)
        return std::nullopt;
    return client.marginsAdded(*margins_);
}

bool TFrameKeeper::Minimised() const
{
    if (!window_ || !window_->isMinimized())
        return false;
    // Some window managers mark a window they have rolled up as hidden, which Qt takes for minimised.
    const std::optional<WindowManagerStates> states = OnScreen(window_) ? ReportedWindowStates(window_) : std::nullopt;
    return !(states && states->shaded);
}

bool TFrameKeeper::StatesSayNormal() const
{
    if (!OnScreen(window_) || !QtSaysNormal(*window_))
        return false;
    const std::optional<WindowManagerStates> states = ReportedWindowStates(window_);
    return !(states && states->AnyOutOfNormal());
}

bool TFrameKeeper::InNormalState() const
{
    if (!StatesSayNormal())
        return false;
    const std::optional<QMargins> margins = WindowFrameMargins(window_);
    return !FillsWorkArea(margins ? window_->geometry().marginsAdded(*margins) : window_->geometry());
}

std::optional<QRect> TFrameKeeper::CurrentFrame() const
{
    const std::optional<QMargins> margins = WindowFrameMargins(window_);
    if (!margins)
        return std::nullopt;
    return window_->geometry().marginsAdded(*margins);
}

void TFrameKeeper::WindowEvent(const QEvent& event)
{
    if (!window_)
        return;
    switch (event.type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        FrameChanged();
        break;
    case QEvent::WindowStateChange:
        FrameChanged();
        ScheduleLateChecks();
        break;
    default:
        break;
    }
}

void TFrameKeeper::ScheduleLateChecks()
{
    // The window manager's answers to a change of state (frame widths, and on leaving the maximised
    // state the normal frame it remembers from before the window was mapped) can come after the
    // change itself, even after the frame was corrected: a given frame is looked at again once they
    // are in.
    if (!unsettled_)
        return;
    const QPointer<TFrameKeeper> self(this);
    for (const int delay : {kLateAnswerMs, 4 * kLateAnswerMs})
        QTimer::singleShot(delay, this, [self] {
            if (self && self->window_)
                self->CheckGivenFrame();
        });
}

void TFrameKeeper::FrameChanged()
{
    if (!OnScreen(window_))
        return;
    // The client area has landed once the window system has stopped moving it for a moment.
    if (givenClientPending_)
        givenClientTimer_.start();
    // A window opened maximised can look normal for a moment while the window manager maps it; its
    // normal state begins only after it has been maximised.
    if (awaitingMaximised_) {
        awaitingMaximised_ = !Maximised();
        return;
    }
    if (!StatesSayNormal()) {
        // A frame that arrived just before the window manager said it was not the normal one.
        candidateTimer_.stop();
        return;
    }
    margins_ = WindowFrameMargins(window_);
    const std::optional<QRect> frame = CurrentFrame();
    if (frame && InNormalState()) {
        candidate_ = *frame;
        candidateTimer_.start();
    } else {
        candidateTimer_.stop();
    }
    // A frame given is put back even where the window manager left the window filling the screen
    // when it took the maximised state off (it may not have known the normal frame).
    if (!unsettled_ || !margins_ || margins_->isNull())
        return;
    // The margins a window manager reports can lag behind a change of state (those of the maximised
    // window while it returns to normal): the frame is corrected until it is right, a few times at
    // most, so that a window manager that will not have it cannot start a loop.
    if (correctionQueued_)
        return;
    if (window_->geometry().marginsAdded(*margins_) == *given_ || correctionsLeft_ <= 0) {
        unsettled_ = false;
        return;
    }
    --correctionsLeft_;
    correctionQueued_ = true;
    // Not from inside the window's own event: the window system is still busy with it.
    QMetaObject::invokeMethod(this, [this] { Correct(); }, Qt::QueuedConnection);
}

void TFrameKeeper::Correct()
{
    correctionQueued_ = false;
    if (!window_ || !unsettled_ || !given_ || !StatesSayNormal())
        return;
    if (const std::optional<QMargins> margins = WindowFrameMargins(window_)) {
        window_->setGeometry(given_->marginsRemoved(*margins));
        givenClient_ = window_->geometry();
    }
}

void TFrameKeeper::CheckGivenFrame()
{
    if (unsettled_) {
        FrameChanged();
        return;
    }
    if (!given_ || !StatesSayNormal())
        return;
    const std::optional<QMargins> margins = WindowFrameMargins(window_);
    if (margins && !margins->isNull() && window_->geometry().marginsAdded(*margins) != *given_) {
        window_->setGeometry(given_->marginsRemoved(*margins));
        givenClient_ = window_->geometry();
    }
}

void TFrameKeeper::ConfirmCandidate()
{
    if (InNormalState() && CurrentFrame() == candidate_)
        lastNormal_ = candidate_;
}

} // namespace huebox
