#include "platform/controls/FormPlacement.h"

#include "platform/core/ClassName.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/ProfileFile.h"
#include "platform/desktop/Screen.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormHost.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace huebox {

namespace {

constexpr const char* kFlags = "Flags";
constexpr const char* kShowCmd = "ShowCmd";
constexpr const char* kPixelsPerInch = "PixelsPerInch";
constexpr const char* kMinMaxPos = "MinMaxPos";
constexpr const char* kNormPos = "NormPos";
constexpr const char* kVisible = "Visible";

constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;
// The minimised position of a window that never had an icon position.
constexpr int kNoPosition = -1;

// Coordinates beyond this are nowhere near any screen; keeping them inside it keeps the
// rectangle arithmetic far from overflow.
constexpr std::int64_t kCoordinateLimit = 1 << 24;

// How often a restored frame is corrected once the window is on the screen.
constexpr int kFrameCorrections = 3;

// How long after a change of state the window manager's answers to it are surely in.
constexpr int kLateAnswerMs = 150;

// How much of a window's caption must lie on a screen, across and down, for it to be dragged.
constexpr int kCaptionGrip = 32;

using Four = std::array<int, 4>;

// A whole decimal integer that fits (after trimming blanks: an optional sign, digits, nothing else).
std::optional<int> WholeInteger(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Four comma-separated integers; a missing or unreadable one keeps the value in `values`.
Four ReadFour(const std::string& text, Four values)
{
    std::size_t start = 0;
    for (int& value : values) {
        const std::size_t comma = text.find(',', start);
        const std::string_view field = std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (const std::optional<int> number = WholeInteger(field))
            value = *number;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return values;
}

std::string WriteFour(const Four& values)
{
    return std::to_string(values[0]) + "," + std::to_string(values[1]) + "," + std::to_string(values[2]) + "," +
           std::to_string(values[3]);
}

// "(1024x768)": keys with this suffix belong to the screen size they were saved on.
std::string ScreenSizeSuffix()
{
    // Appended piece by piece: GCC 12 takes "(" + std::string(...) for an overlapping copy
    // (-Wrestrict) in an optimised build.
    std::string suffix("(");
    suffix.append(std::to_string(ScreenWidth())).append("x").append(std::to_string(ScreenHeight())).append(")");
    return suffix;
}

// The key for the current screen size, or when that is missing or empty the plain key; empty when
// neither is there.
std::string ReadScreenKey(const TMemIniFile& ini, const std::string& section, const std::string& key)
{
    std::string value = ini.ReadString(section, key + ScreenSizeSuffix(), "");
    if (value.empty())
        value = ini.ReadString(section, key, "");
    return value;
}

std::int64_t Clamp(std::int64_t value, std::int64_t low, std::int64_t high) { return std::max(low, std::min(value, high)); }

// The size of the whole desktop: no restored window is made larger.
QSize DesktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry().size() : QSize(kCoordinateLimit, kCoordinateLimit);
}

// The window's frame from a stored left, top, right and bottom, kept within reach of the screens.
QRect FrameFromEdges(const Four& edges)
{
    const QSize desktop = DesktopSize();
    const std::int64_t width = Clamp(std::int64_t{edges[2]} - edges[0], 0, desktop.width());
    const std::int64_t height = Clamp(std::int64_t{edges[3]} - edges[1], 0, desktop.height());
    const std::int64_t left = Clamp(edges[0], -kCoordinateLimit, kCoordinateLimit);
    const std::int64_t top = Clamp(edges[1], -kCoordinateLimit, kCoordinateLimit);
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height));
}

// A frame that lies wholly off every screen goes back onto the nearest one, as far as needed to
// lie inside its work area (its top left corner inside, when it is larger than that).
QRect BringOntoScreen(const QRect& frame)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // A frame of no width or height still counts where it stands.
    const QRect probe(frame.topLeft(), frame.size().expandedTo(QSize(1, 1)));
    const QScreen* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const QScreen* screen : screens) {
        const QRect area = screen->geometry();
        if (area.intersects(probe))
            return frame;
        const double dx = std::max({0.0, double(area.left()) - probe.right(), double(probe.left()) - area.right()});
        const double dy = std::max({0.0, double(area.top()) - probe.bottom(), double(probe.top()) - area.bottom()});
        const double distance = std::hypot(dx, dy);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = screen;
        }
    }
    if (!nearest)
        return frame;
    const QRect area = nearest->availableGeometry();
    const auto place = [](int at, int size, int low, int extent) {
        return size >= extent ? low : std::clamp(at, low, low + extent - size);
    };
    return QRect(place(frame.x(), frame.width(), area.x(), area.width()),
                 place(frame.y(), frame.height(), area.y(), area.height()), frame.width(), frame.height());
}

// A frame whose caption is out of reach (its top edge above the work area of every screen it is
// on, or less than a grip of it left on any screen) is moved, as little as will do, so that a grip
// of its caption lies inside the work area of the screen it overlaps most; a frame wholly off
// every screen comes back as BringOntoScreen() puts it.
QRect BringCaptionOntoScreen(const QRect& frame)
{
    const QRect placed = BringOntoScreen(frame);
    if (placed != frame)
        return placed;
    const int gripX = std::clamp(frame.width(), 1, kCaptionGrip);
    const QRect caption(frame.left(), frame.top(), std::max(1, frame.width()), kCaptionGrip);
    const QScreen* best = nullptr;
    std::int64_t bestOverlap = -1;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const QRect onScreen = area.intersected(caption);
        if (onScreen.top() == caption.top() && onScreen.width() >= gripX && onScreen.height() >= kCaptionGrip)
            return frame;
        const QRect overlap = area.intersected(QRect(frame.topLeft(), frame.size().expandedTo(QSize(1, 1))));
        const std::int64_t size = overlap.isEmpty() ? 0 : std::int64_t{overlap.width()} * overlap.height();
        if (size > bestOverlap) {
            bestOverlap = size;
            best = screen;
        }
    }
    if (!best)
        return frame;
    const QRect area = best->availableGeometry();
    const int left = std::clamp(frame.left(), area.left() - std::max(1, frame.width()) + gripX,
                                std::max(area.left(), area.left() + area.width() - gripX));
    const int top = std::clamp(frame.top(), area.top(), std::max(area.top(), area.top() + area.height() - kCaptionGrip));
    return QRect(QPoint(left, top), frame.size());
}

// The frame the first start gives a window of this size: centred in the primary screen's work area.
QRect CentredFrame(const QSize& size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(QPoint(0, 0), size);
    const QRect area = screen->availableGeometry();
    return QRect(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2,
                 size.width(), size.height());
}

bool IsNormalState(const QWidget* window)
{
    return !(window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void Report(const std::exception& error) { ReportError(error); }

} // namespace

std::string TFormPlacement::FileName() const
{
    if (!iniFileName_.empty())
        return iniFileName_;
    const std::string program = ProgramFilePath();
    return ChangeFileExt(ExtractFileName(program), ".INI");
}

std::string TFormPlacement::Section() const
{
    if (!iniSection_.empty() || !form_)
        return iniSection_;
    return std::string(UnqualifiedClassName(form_->metaObject()->className()));
}

void TFormPlacement::Loaded()
{
    auto* form = qobject_cast<TForm*>(parent());
    if (!form || form_)
        return;
    form_ = form;
    // The window's own handlers run after ours; should this component go first, they still run.
    const QPointer<TFormPlacement> self(this);
    auto ownShow = form->OnShow.Get();
    form->OnShow.Set([self, ownShow](QObject* sender) {
        if (self)
            self->FormShow(sender);
        if (ownShow)
            ownShow(sender);
    });
    auto ownCloseQuery = form->OnCloseQuery.Get();
    form->OnCloseQuery.Set([self, ownCloseQuery](QObject* sender, bool& canClose) {
        // The window has its say first: only a close it agrees to is saved.
        if (ownCloseQuery)
            ownCloseQuery(sender, canClose);
        if (self && canClose)
            self->FormCloseQuery(sender, canClose);
    });
    auto ownDestroy = form->OnDestroy.Get();
    form->OnDestroy.Set([self, ownDestroy](QObject* sender) {
        if (self)
            self->FormDestroy(sender);
        if (ownDestroy)
            ownDestroy(sender);
    });
    form->installEventFilter(this);
}

bool TFormPlacement::IsPropertyStored(std::string_view name) const
{
    if (name == "IniFileName")
        return !iniFileName_.empty();
    if (name == "IniSection")
        return !iniSection_.empty();
    if (name == "Active")
        return !active_;
    if (name == "Options")
        return options_ != TPlacementOptions(fpState | fpPosition);
    if (name == "UseRegistry")
        return useRegistry_;
    if (name == "PreventResize")
        return preventResize_;
    return true;
}

void TFormPlacement::FormShow(QObject*)
{
    if (shown_)
        return;
    shown_ = true;
    if (!active_)
        return;
    try {
        RestoreFormPlacement();
    } catch (const std::exception& error) {
        Report(error);
    }
}

void TFormPlacement::FormCloseQuery(QObject*, bool&)
{
    if (active_ && restored_)
        SaveReportingFailure(0);
}

void TFormPlacement::FormDestroy(QObject*)
{
    if (active_ && restored_ && !savedSinceRestore_)
        SaveReportingFailure(1);
}

void TFormPlacement::SaveReportingFailure(int visible)
{
    try {
        Save(visible);
    } catch (const std::exception& error) {
        Report(error);
    }
}

// The restore:
//  1. Position (fpPosition): "MinMaxPos" and "NormPos" are read under the key for the current
//     screen size or, when that is missing or empty, the plain key; "NormPos" as four
//     comma-separated integers, a missing or unreadable one taken from the window's current
//     left, top, right, bottom; "PixelsPerInch" defaults to the current density. The rectangle
//     is applied when at least one of the two keys was found, the stored density is the current
//     one and right > left. It is the frame's, so its size includes the frame; a frame whose
//     caption is out of reach is moved so that it can be dragged again, and one wholly off every
//     screen comes back onto the nearest one. Where window positions are not known, only the size
//     is applied.
//  2. State (fpState): "ShowCmd" 1, 5, 9 and every unknown value mean normal; 2, 6, 7 minimised:
//     the window opens normal and then the whole application minimises; 3 maximised.
//  3. The window is repainted.
// An unreadable value counts as missing.
void TFormPlacement::RestoreFormPlacement()
{
    if (!form_)
        return;
    restored_ = true;
    savedSinceRestore_ = false;
    // Read once: every key of the restore comes from the same reading of the file.
    const TMemIniFile ini(FileName());
    const std::string section = Section();
    if (options_ & fpPosition)
        RestorePosition(ini, section);
    if (options_ & fpState)
        RestoreState(ini, section);
    form_->update();
}

void TFormPlacement::RestorePosition(const TMemIniFile& ini, const std::string& section)
{
    // "Flags" and the minimised and maximised positions have no counterpart in this window
    // system; all that counts of them is whether "MinMaxPos" is there.
    const std::string minMax = ReadScreenKey(ini, section, kMinMaxPos);
    const std::string normal = ReadScreenKey(ini, section, kNormPos);
    const QRect current = form_->frameGeometry();
    const Four edges = ReadFour(normal, Four{current.left(), current.top(), current.left() + current.width(),
                                             current.top() + current.height()});
    const int density = ini.ReadInteger(section, kPixelsPerInch, ScreenPixelsPerInch());
    if (minMax.empty() && normal.empty())
        return;
    if (density != ScreenPixelsPerInch() || edges[2] <= edges[0])
        return;
    QRect frame = FrameFromEdges(edges);
    if (!WindowPositionsKnown()) {
        // The window system places the window; only its size is the program's to give.
        if (!preventResize_)
            ApplyFrame(QRect(current.topLeft(), frame.size()));
        return;
    }
    if (preventResize_) {
        // The frame is moved; the window inside it keeps its size.
        frame.setSize(current.size());
        form_->move(BringCaptionOntoScreen(frame).topLeft());
        return;
    }
    ApplyFrame(BringCaptionOntoScreen(frame));
}

void TFormPlacement::RestoreState(const TMemIniFile& ini, const std::string& section)
{
    const Qt::WindowStates plain = form_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    switch (ini.ReadInteger(section, kShowCmd, 0)) {
    case 2:
    case 6:
    case 7: {
        form_->setWindowState(plain);
        // The window is not on the screen yet: the program's windows are minimised once it is.
        QMetaObject::invokeMethod(this, [] { MinimizeAllWindows(); }, Qt::QueuedConnection);
        break;
    }
    case 3:
        form_->setWindowState(plain | Qt::WindowMaximized);
        awaitingMaximised_ = true;
        break;
    default:
        form_->setWindowState(plain);
        break;
    }
}

void TFormPlacement::ApplyFrame(QRect frame)
{
    if (form_->isVisible() && form_->windowHandle()) {
        form_->setGeometry(frame.marginsRemoved(CurrentFrameMargins()));
        frameUnsettled_ = false;
        return;
    }
    // Until the window is on the screen nobody knows how wide its frame will be: it is placed by
    // its frame's corner and sized as if it had none, and FrameChanged() corrects the size as soon
    // as the frame is known.
    form_->move(frame.topLeft());
    form_->resize(frame.size());
    restoredFrame_ = frame;
    frameUnsettled_ = true;
    frameCorrectionsLeft_ = kFrameCorrections;
}

QMargins TFormPlacement::CurrentFrameMargins() const
{
    const QWindow* handle = form_->windowHandle();
    if (handle && form_->isVisible() && IsNormalState(form_))
        return WindowFrameMargins(form_);
    return frameMargins_;
}

bool TFormPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == form_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            FrameChanged();
            break;
        case QEvent::WindowStateChange:
            FrameChanged();
            // The window manager's answers to a change of state (frame widths, and on leaving the
            // maximised state the normal frame it remembers from before the window was mapped) can
            // come after the change itself, even after the frame was corrected: a restored frame
            // is looked at again once they are in.
            if (frameUnsettled_) {
                const QPointer<TFormPlacement> self(this);
                for (const int delay : {kLateAnswerMs, 4 * kLateAnswerMs})
                    QTimer::singleShot(delay, this, [self] {
                        if (self && self->form_)
                            self->CheckRestoredFrame();
                    });
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TFormPlacement::FrameChanged()
{
    const QWindow* handle = form_->windowHandle();
    if (!handle || !form_->isVisible())
        return;
    // A window restored maximised can look normal for a moment while the window manager maps it;
    // its normal state begins only after it has been maximised.
    if (awaitingMaximised_) {
        awaitingMaximised_ = !form_->isMaximized();
        return;
    }
    if (!IsNormalState(form_))
        return;
    frameMargins_ = WindowFrameMargins(form_);
    if (!frameUnsettled_ || frameMargins_.isNull())
        return;
    // The margins a window manager reports can lag behind a change of state (those of the
    // maximised window while it returns to normal): the frame is corrected until it is right,
    // a few times at most, so that a window manager that will not have it cannot start a loop.
    if (frameCorrectionQueued_)
        return;
    if (form_->geometry().marginsAdded(frameMargins_) == restoredFrame_ || frameCorrectionsLeft_ <= 0) {
        frameUnsettled_ = false;
        return;
    }
    --frameCorrectionsLeft_;
    frameCorrectionQueued_ = true;
    // Not from inside the window's own event: the window system is still busy with it.
    const QPointer<TForm> form(form_);
    QMetaObject::invokeMethod(
        this,
        [this, form] {
            frameCorrectionQueued_ = false;
            if (!form || !frameUnsettled_ || !IsNormalState(form) || !form->windowHandle())
                return;
            form->setGeometry(restoredFrame_.marginsRemoved(WindowFrameMargins(form)));
        },
        Qt::QueuedConnection);
}

void TFormPlacement::CheckRestoredFrame()
{
    if (frameUnsettled_) {
        FrameChanged();
        return;
    }
    if (!form_->isVisible() || !IsNormalState(form_) || !form_->windowHandle())
        return;
    const QMargins margins = WindowFrameMargins(form_);
    if (!margins.isNull() && form_->geometry().marginsAdded(margins) != restoredFrame_)
        form_->setGeometry(restoredFrame_.marginsRemoved(margins));
}

QRect TFormPlacement::NormalFrame() const
{
    // Restored but never on the screen in its normal state: the restored frame is still the
    // window's normal placement.
    if (frameUnsettled_)
        return restoredFrame_;
    QRect client = form_->normalGeometry();
    if (!client.isValid())
        client = form_->geometry();
    return client.marginsAdded(CurrentFrameMargins());
}

void TFormPlacement::Save(int visible)
{
    if (!form_)
        return;
    // Read afresh and written in one replace: the keys are either all old or all new, and other
    // sections and lines stay as they are in the file now.
    TMemIniFile ini(FileName());
    const std::string section = Section();
    // The application counts as minimised when its window is.
    const int showCmd = form_->isMinimized() ? kShowMinimized : form_->isMaximized() ? kShowMaximized : kShowNormal;
    const QMargins margins = CurrentFrameMargins();
    std::string minMax = WriteFour(Four{kNoPosition, kNoPosition, -margins.left(), -margins.bottom()});
    QRect frame = NormalFrame();
    if (!WindowPositionsKnown()) {
        // Where the window is cannot be known: the position stays as the file has it, else the one
        // a first start would give, and only the size is new.
        const std::string stored = ReadScreenKey(ini, section, kNormPos);
        const Four edges = ReadFour(stored, Four{0, 0, 0, 0});
        frame.moveTopLeft(stored.empty() ? CentredFrame(frame.size()).topLeft() : QPoint(edges[0], edges[1]));
        const std::string storedMinMax = ReadScreenKey(ini, section, kMinMaxPos);
        if (!storedMinMax.empty())
            minMax = storedMinMax;
    }
    const std::string normal =
        WriteFour(Four{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()});
    const std::string suffix = ScreenSizeSuffix();

    ini.WriteInteger(section, kFlags, 0);
    ini.WriteInteger(section, kShowCmd, showCmd);
    ini.WriteInteger(section, kPixelsPerInch, ScreenPixelsPerInch());
    ini.WriteString(section, kMinMaxPos + suffix, minMax);
    ini.WriteString(section, kMinMaxPos, minMax);
    ini.WriteString(section, kNormPos + suffix, normal);
    ini.WriteString(section, kNormPos, normal);
    ini.WriteInteger(section, kVisible, visible);
    ini.UpdateFile();
    savedSinceRestore_ = true;
}

} // namespace huebox
