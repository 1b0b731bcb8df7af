/*
 * Puts the roll-up and always-on-top buttons into the top-right corner of a main window's menu
 * bar, and mirrors each as an item in a window menu that a right click on the menu bar opens. A
 * CaptionBar is made once per menu bar; it keeps buttons ordered right to left and menu items by
 * position. TCaptionButton builds its button and item in Loaded(), which needs the owner to be a
 * QMainWindow. The roller shrinks the window to its menu bar in fixed-height steps, restores the
 * saved height and limits, and watches resizes to learn the height to come back to. The pin
 * forwards to a TStayOnTop watcher, or to a test's replacement request when one is set.
 */
#include "platform/controls/CaptionButtons.h"

#include "platform/desktop/StayOnTop.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QThread>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <array>
#include <vector>

namespace huebox {

namespace {

// Serves both as the gap between buttons and as the margin right of the last one.
constexpr int kSeparatorWidth = 4;
// Size of every glyph image and of the buttons' icons; each glyph table must have kGlyphHeight
// rows of at least kGlyphWidth characters.
constexpr int kGlyphWidth = 12;
constexpr int kGlyphHeight = 11;
// A standard caption button less 2 pixels, low enough not to make the menu bar any taller.
constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 14;
// Between two steps of the roll animation, after the pending events have run.
constexpr unsigned long kRollStepPauseMs = 10;

using GlyphRows = std::array<const char*, kGlyphHeight>;

// A bar above an upward triangle.
constexpr GlyphRows kRollUpGlyph = {
    "............",
    ".##########.",
    ".##########.",
    "............",
    ".....##.....",
    "....####....",
    "...######...",
    "..########..",
    ".##########.",
    "............",
    "............",
};

// A downward triangle between two bars.
constexpr GlyphRows kRollDownGlyph = {
    "............",
    ".##########.",
    "............",
    ".##########.",
    "..########..",
    "...######...",
    "....####....",
    ".....##.....",
    "............",
    ".##########.",
    "............",
};

// A pushpin lying on its side, its point to the left.
constexpr GlyphRows kPinOffGlyph = {
    "............",
    "............",
    ".....##.....",
    ".....#######",
    ".....##....#",
    "######.....#",
    ".....##....#",
    ".....#######",
    ".....##.....",
    "............",
    "............",
};

// The pushpin pinned down, its point in the paper.
constexpr GlyphRows kPinOnGlyph = {
    "...#####....",
    "...#..##....",
    "...#..##....",
    "...#..##....",
    "...#..##....",
    ".#########..",
    ".....#......",
    ".....#......",
    ".....#......",
    ".....#......",
    "............",
};

// Paints ink on each '#' cell of a transparent ARGB image and leaves every other character
// transparent. It is called on each look update, so the glyph follows the current palette's button
// text colour.
QIcon Glyph(const GlyphRows& rows, const QColor& ink)
{
    QImage image(kGlyphWidth, kGlyphHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < kGlyphHeight; ++y)
        for (int x = 0; x < kGlyphWidth; ++x)
            if (rows[y][x] == '#')
                image.setPixelColor(x, y, ink);
    return QIcon(QPixmap::fromImage(image));
}

// The right corner of a window's menu bar, holding its caption buttons, and the window's menu
// that a right click on the menu bar opens.
class CaptionBar : public QWidget {
public:
    // Returns the CaptionBar already in the menu bar's right corner if there is one; otherwise
    // makes one and puts it there. QMainWindow::menuBar() creates the bar if the window has none.
    static CaptionBar* Of(QMainWindow* window)
    {
        QMenuBar* bar = window->menuBar();
        if (auto* existing = dynamic_cast<CaptionBar*>(bar->cornerWidget(Qt::TopRightCorner)))
            return existing;
        auto* created = new CaptionBar(bar);
        bar->setCornerWidget(created, Qt::TopRightCorner);
        created->show();
        return created;
    }

    // Sorts by descending order and then re-adds every live button to the layout, which rebuilds
    // it from left to right. For example, the pin (order 1) ends up left of the roller (order 0).
    // A deleted button stays in the list as a null pointer and is skipped.
    void AddButton(QToolButton* button, int order)
    {
        buttons_.push_back({button, order});
        // Lower orders stand further right; equal orders keep the order they came in.
        std::stable_sort(buttons_.begin(), buttons_.end(),
                         [](const Entry<QToolButton>& a, const Entry<QToolButton>& b) { return a.key > b.key; });
        for (const auto& entry : buttons_)
            if (entry.object)
                layout_->removeWidget(entry.object);
        for (const auto& entry : buttons_)
            if (entry.object)
                layout_->addWidget(entry.object);
    }

    // Items are sorted by ascending position, so the roller's item (7) comes before the pin's
    // (10); each item is followed by a separator.
    void AddMenuItem(QAction* item, int position)
    {
        items_.push_back({item, position});
        std::stable_sort(items_.begin(), items_.end(),
                         [](const Entry<QAction>& a, const Entry<QAction>& b) { return a.key < b.key; });
        // On destruction, removes the dying action and any entry whose pointer has already
        // cleared, then rebuilds, so the menu holds no stale action.
        connect(item, &QObject::destroyed, this, [this](QObject* gone) {
            std::erase_if(items_, [gone](const Entry<QAction>& entry) { return !entry.object || entry.object == gone; });
            RebuildMenu();
        });
        RebuildMenu();
    }

    QMenu* Menu() const { return menu_; }

protected:
    // Installed on the menu bar by the constructor. A context-menu event on the bar opens the
    // window menu at the pointer's screen position and is consumed, so it goes no further.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::ContextMenu) {
            menu_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    // The QPointer reads null once its object is deleted instead of dangling; key is the order or
    // position the list is sorted on.
    template <class T>
    struct Entry {
        QPointer<T> object;
        int key;
    };

    // Private, so only Of() creates a bar, one per menu bar; the layout and menu are children of
    // the bar and are destroyed with it.
    explicit CaptionBar(QMenuBar* bar) : QWidget(bar), layout_(new QHBoxLayout(this)), menu_(new QMenu(this))
    {
        setObjectName(QStringLiteral("CaptionButtons"));
        layout_->setContentsMargins(0, 0, kSeparatorWidth, 0);
        layout_->setSpacing(kSeparatorWidth);
        bar->installEventFilter(this);
    }

    // clear() only takes the actions out of the menu; they belong to their caption buttons, which
    // add them back here.
    void RebuildMenu()
    {
        menu_->clear();
        for (const auto& entry : items_) {
            if (!entry.object)
                continue;
            menu_->addAction(entry.object);
            menu_->addSeparator();
        }
    }

    QHBoxLayout* layout_;
    QMenu* menu_;
    std::vector<Entry<QToolButton>> buttons_;
    std::vector<Entry<QAction>> items_;
};

// Sets the window's height, fixed: the border cannot change it until the limits are lifted.
void FixHeight(QWidget* window, int height)
{
    // The limits are lifted first. A height fixed by an earlier step would otherwise clamp the new
    // size.
    window->setMinimumHeight(0);
    window->setMaximumHeight(QWIDGETSIZE_MAX);
    if (window->isVisible()) {
        // Giving the place along with the size keeps the window where it is; a bare resize can
        // make an X11 window manager move it by the height of its title bar.
        window->setGeometry(QRect(window->geometry().topLeft(), QSize(window->width(), height)));
    } else {
        window->resize(window->width(), height);
    }
    // Setting both limits to the new height stops the window border from resizing it.
    window->setFixedHeight(height);
}

TFormTopmost::TStayOnTopRequest& StayOnTopReplacement()
{
    static TFormTopmost::TStayOnTopRequest replacement;
    return replacement;
}

} // namespace

// Adds an action to a window's caption menu, sorted among the others by position and removed when
// the action is destroyed.
void AddWindowMenuItem(QMainWindow* window, QAction* item, int position) { CaptionBar::Of(window)->AddMenuItem(item, position); }

// ---- TCaptionButton ----

TCaptionButton::TCaptionButton(QObject* owner, int order, int menuPosition)
    : QObject(owner), order_(order), position_(menuPosition)
{
}

// The button's Qt parent is the caption bar, not this object, so it is deleted here together with
// this object.
TCaptionButton::~TCaptionButton() { delete button_; }

// Null unless the owner is a QMainWindow; then Loaded() builds nothing.
QMainWindow* TCaptionButton::Window() const { return qobject_cast<QMainWindow*>(parent()); }

// Null until Loaded() has made the button, even when a window exists.
QMenu* TCaptionButton::WindowMenu() const
{
    QMainWindow* window = Window();
    return window && button_ ? CaptionBar::Of(window)->Menu() : nullptr;
}

// Builds the button and its menu item only once; a repeated call, or a call on an owner that is
// not a main window, does nothing. The button and the item both call Clicked(), so the two behave
// alike. The look is set last, once both exist.
void TCaptionButton::Loaded()
{
    QMainWindow* window = Window();
    if (!window || button_)
        return;
    CaptionBar* bar = CaptionBar::Of(window);
    button_ = new QToolButton(bar);
    button_->setAutoRaise(true);
    // Clicking therefore leaves keyboard focus where it was.
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setIconSize(QSize(kGlyphWidth, kGlyphHeight));
    button_->setFixedSize(kButtonWidth, kButtonHeight);
    connect(button_, &QToolButton::clicked, this, [this] { Clicked(); });
    item_ = new QAction(this);
    connect(item_, &QAction::triggered, this, [this] { Clicked(); });
    bar->AddButton(button_, order_);
    bar->AddMenuItem(item_, position_);
    UpdateLook();
}

// ---- TFormRoller ----

TFormRoller::TFormRoller(QObject* owner) : TCaptionButton(owner, 0, 7) {}

// The window filter is installed after the base has built the button, and only on a main-window
// owner.
void TFormRoller::Loaded()
{
    TCaptionButton::Loaded();
    if (QMainWindow* window = Window())
        window->installEventFilter(this);
}

// Handles two resize cases, both ignored while the roller's own change runs. If the window is not
// rolled up, a resize in the normal state to a height that is not one of the last animation's step
// heights becomes ownHeight_, the height a roll-down returns to. For example, after steps 355…40 a
// resize to 280 is recorded, while a resize to 355 is not.
bool TFormRoller::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == Window() && !rollUp_ && !changing_) {
        const QWidget* window = Window();
        const bool normal = !(window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
        const int height = window->height();
        if (normal && std::find(stepHeights_.begin(), stepHeights_.end(), height) == stepHeights_.end())
            ownHeight_ = height;
    }
    if (event->type() == QEvent::Resize && watched == Window() && rollUp_ && !changing_) {
        // Some window managers grant a resize request against the fixed height the window asks for
        // (icewm): rolled up, the window goes back to its rolled-up height. Not from inside the
        // window's own event: the window system is still busy with it.
        const QPointer<QMainWindow> window(Window());
        QMetaObject::invokeMethod(
            this,
            [this, window] {
                // Re-checked when the queued call runs, because by then the window may be gone,
                // rolled down or maximised; if the height already matches, nothing is requested.
                if (window && rollUp_ && !changing_ && window->height() != window->maximumHeight() &&
                    !(window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
                    window->setGeometry(QRect(window->geometry().topLeft(), QSize(window->width(), window->maximumHeight())));
            },
            Qt::QueuedConnection);
    }
    return TCaptionButton::eventFilter(watched, event);
}

// Both hint setters refresh the tooltip and the menu text at once if the button exists.
void TFormRoller::SetHintRollUp(const QString& hint)
{
    hintRollUp_ = hint;
    UpdateLook();
}

void TFormRoller::SetHintRollDown(const QString& hint)
{
    hintRollDown_ = hint;
    UpdateLook();
}

// A property is stored only when it differs from these values: Animate true, AnimateSpeed 8,
// RemainHeight 2, and the two English hints. Any other name is always stored.
bool TFormRoller::IsPropertyStored(std::string_view name) const
{
    if (name == "Animate")
        return !animate_;
    if (name == "AnimateSpeed")
        return animateSpeed_ != 8;
    if (name == "RemainHeight")
        return remainHeight_ != 2;
    if (name == "HintRollUp")
        return hintRollUp_ != QLatin1String("Roll up");
    if (name == "HintRollDown")
        return hintRollDown_ != QLatin1String("Roll down");
    return true;
}

// The glyph and hint show what a click will do: rolled up, the roll-down ones; otherwise the
// roll-up ones.
void TFormRoller::UpdateLook()
{
    if (!Button())
        return;
    const QColor ink = Button()->palette().color(QPalette::ButtonText);
    Button()->setIcon(Glyph(rollUp_ ? kRollDownGlyph : kRollUpGlyph, ink));
    Button()->setToolTip(rollUp_ ? hintRollDown_ : hintRollUp_);
    Button()->setCursor(Qt::PointingHandCursor);
    MenuItem()->setText(rollUp_ ? hintRollDown_ : hintRollUp_);
}

// Ignored when nothing would change, when a change is already running (a nested call from
// processEvents), or when there is no main window.
void TFormRoller::SetRollUp(bool rollUp)
{
    QMainWindow* window = Window();
    if (rollUp == rollUp_ || changing_ || !window)
        return;
    changing_ = true;
    const QPointer<TFormRoller> self(this);
    if (rollUp) {
        bool wasMaximized = false;
        // A maximised window is first restored so that its height can change. Its maximised height
        // is not one to return to, so heightBefore_ takes the height after restoring.
        if (window->isMaximized()) {
            wasMaximized = true;
            window->showNormal();
            QCoreApplication::processEvents();
            // processEvents can run code that deletes this roller; if that happens, nothing more
            // may be touched.
            if (!self)
                return;
        }
        heightBefore_ = ownHeight_ > 0 && !wasMaximized ? ownHeight_ : window->height();
        // The heights of this roll-up and of the roll-down after it.
        stepHeights_.clear();
        // The limits are saved so that rolling down can put back exactly what the window had
        // before FixHeight replaced them.
        minimumHeightBefore_ = window->minimumHeight();
        maximumHeightBefore_ = window->maximumHeight();
    }
    const QWidget* bar = window->menuWidget();
    // For example, a 20-pixel menu bar with RemainHeight 2 gives 22, and a negative RemainHeight
    // counts as 0; rolling down goes back to heightBefore_.
    const int target = rollUp ? (bar ? bar->height() : 0) + std::max(0, remainHeight_) : heightBefore_;
    // ChangeHeight fails only when the roller or the window was deleted mid-animation; changing_
    // is reset only if the roller survived.
    if (!ChangeHeight(window, target)) {
        if (self)
            changing_ = false;
        return;
    }
    // Once rolled up, the fixed height stays in force; only rolling down restores the saved limits
    // and records the height as the user's own.
    if (!rollUp) {
        window->setMinimumHeight(minimumHeightBefore_);
        window->setMaximumHeight(maximumHeightBefore_);
        ownHeight_ = target;
    }
    rollUp_ = rollUp;
    changing_ = false;
    UpdateLook();
    OnRollerChanged(this, rollUp_);
}

// First records every step height, so the resize filter can tell them from user resizes. It then
// sets each height in turn, letting events run and pausing between steps but not after the last.
// For example, 400 to 40 at speed 8 gives 355, 310, …, 85, 40, with the last step exact; without
// animation, or at a speed below 1, there is one step. It returns false if the roller or window
// was deleted while events ran.
bool TFormRoller::ChangeHeight(QWidget* window, int target)
{
    const QPointer<TFormRoller> self(this);
    const QPointer<QWidget> guard(window);
    const int from = window->height();
    const int steps = animate_ ? std::max(1, animateSpeed_) : 1;
    for (int step = 1; step <= steps; ++step)
        stepHeights_.push_back(from + (target - from) * step / steps);
    for (int step = 1; step <= steps; ++step) {
        FixHeight(window, from + (target - from) * step / steps);
        if (step == steps)
            break;
        QCoreApplication::processEvents();
        if (!self || !guard)
            return false;
        QThread::msleep(kRollStepPauseMs);
    }
    return true;
}

// ---- TFormTopmost ----

TFormTopmost::TFormTopmost(QObject* owner) : TCaptionButton(owner, 1, 10) {}

// Always available when a test replacement is set; otherwise only once Loaded() has made a
// TStayOnTop and that reports support.
bool TFormTopmost::Available() const { return StayOnTopReplacement() || (state_ && state_->Supported()); }

// The watcher is made before the base builds the button, so topmost_ already holds the window's
// current state when the button is built.
void TFormTopmost::Loaded()
{
    QMainWindow* window = Window();
    if (window && !state_ && !StayOnTopReplacement()) {
        state_ = new TStayOnTop(window, this);
        connect(state_, &TStayOnTop::Changed, this, [this] { StateChanged(); });
        topmost_ = state_->Above();
    }
    TCaptionButton::Loaded();
}

// Follows the window's actual state as TStayOnTop reports it, whatever asked for the change.
void TFormTopmost::StateChanged()
{
    topmost_ = state_->Above();
    UpdateLook();
}

void TFormTopmost::SetStayOnTopRequest(TStayOnTopRequest request) { StayOnTopReplacement() = std::move(request); }

// With a replacement, the new state counts as granted at once. With the real watcher, only the
// request is sent, and topmost_ changes later in StateChanged when TStayOnTop signals.
void TFormTopmost::SetTopmost(bool topmost)
{
    QMainWindow* window = Window();
    if (topmost == topmost_ || !window || !Available())
        return;
    if (const TStayOnTopRequest& replacement = StayOnTopReplacement()) {
        replacement(window, topmost);
        topmost_ = topmost;
    } else if (state_) {
        state_->Request(topmost);
    }
    UpdateLook();
}

// When unavailable, the button and item are greyed out and the tooltip says why; both show
// topmost_ as their checked state.
void TFormTopmost::UpdateLook()
{
    if (!Button())
        return;
    const QColor ink = Button()->palette().color(QPalette::ButtonText);
    const bool available = Available();
    Button()->setCheckable(true);
    Button()->setChecked(topmost_);
    Button()->setIcon(Glyph(topmost_ ? kPinOnGlyph : kPinOffGlyph, ink));
    Button()->setToolTip(available ? QStringLiteral("Always on top") : QStringLiteral("Not available on this desktop"));
    Button()->setEnabled(available);
    MenuItem()->setText(QStringLiteral("Always on &top"));
    MenuItem()->setCheckable(true);
    MenuItem()->setChecked(topmost_);
    MenuItem()->setEnabled(available);
}

} // namespace huebox
