#include "platform/viewer/HTMLViewer.h"

#include "platform/core/Ascii.h"
#include "platform/core/StringList.h"
#include "platform/desktop/PointerLeave.h"
#include "platform/forms/TypedCharacter.h"
#include "platform/html/HitTest.h"
#include "platform/html/Layout.h"
#include "platform/html/Parser.h"
#include "platform/html/WordChange.h"
#include "platform/viewer/HTMLViewerHost.h"
#include "platform/viewer/HTMLViewerKeyboard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace huebox {
namespace {

// The page source of `lines`, one line break between two.
std::string Joined(const std::vector<std::string>& lines)
{
    std::size_t length = 0;
    for (const std::string& line : lines)
        length += line.size() + 1;
    std::string source;
    source.reserve(length);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            source += '\n';
        source += lines[i];
    }
    return source;
}

html::Rgb ToRgb(const QColor& color)
{
    return html::Rgb{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                     static_cast<std::uint8_t>(color.blue())};
}

} // namespace

THTMLViewer::THTMLViewer(QWidget* parent)
    : QWidget(parent), host_(std::make_unique<THTMLViewerHost>()),
      keyboard_(std::make_unique<THTMLViewerKeyboard>(*this)), defFontColor_(palette().color(QPalette::WindowText)),
      defBackground_(palette().color(QPalette::Window))
{
    defFontName_ = QStringLiteral("Times New Roman");
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(cursorShape_);
    pointerLeave_ = std::make_unique<TPointerLeave>(*this, [this] {
        if (targetFromPointer_ && !target_.empty())
            SetTarget(std::string(), false);
    });
    host_->images.SetCapacity(imageCacheCount_);
}

THTMLViewer::~THTMLViewer() = default;

int THTMLViewer::DefFontPixels() const
{
    return std::max(1, static_cast<int>(std::lround(defFontSize_ * 4.0 / 3.0)));
}

int THTMLViewer::ImageDecodeCount() const
{
    EnsureLaidOut();
    return host_->images.DecodeCount();
}

void THTMLViewer::LoadStrings(const TStringList& lines)
{
    if (loading_)
        return;
    loading_ = true;
    // The same lines again keep the tree parsed from them.
    std::string source;
    if (!std::equal(lines.begin(), lines.end(), lines_.begin(), lines_.end())) {
        lines_.assign(lines.begin(), lines.end());
        source = Joined(lines_);
        if (ShowRemembered(source)) {
            loading_ = false;
            return;
        }
        SetDocument(source);
    }
    const bool scrolled = scrollTop_ != 0;
    scrollTop_ = 0;
    if (!isVisible() || layoutPending_) {
        Relayout();
    } else {
        const std::shared_ptr<const html::Page> before = page_;
        const int decodesBefore = ImageDecodeCount();
        LayOut();
        if (scrolled || scrollTop_ != 0)
            update();
        else
            UpdateChanges(*before, decodesBefore);
        if (!source.empty())
            Remember(std::move(source));
    }
    loading_ = false;
}

THTMLViewer::TLayoutKey THTMLViewer::LayoutKey() const
{
    return TLayoutKey{width(), marginWidth_, marginHeight_, DefFontPixels(), defFontColor_.rgb(), defFontName_, baseFolder_};
}

bool THTMLViewer::ShowRemembered(const std::string& source)
{
    if (remembered_.empty() || !isVisible() || layoutPending_)
        return false;
    if (!(LayoutKey() == rememberedKey_)) {
        remembered_.clear();
        return false;
    }
    const auto it = remembered_.find(source);
    if (it == remembered_.end())
        return false;
    documentBehind_ = true;
    const std::shared_ptr<const html::Page> before = std::exchange(page_, it->second);
    keyboard_->PageChanged();
    const bool scrolled = scrollTop_ != 0;
    scrollTop_ = 0;
    if (scrolled)
        update();
    else
        UpdateChanges(*before, ImageDecodeCount());
    return true;
}

void THTMLViewer::Remember(std::string source)
{
    // Pictures may change on disk between two loads: only pages without them are kept.
    constexpr std::size_t kMaxRemembered = 256;
    if (!page_->images.empty())
        return;
    TLayoutKey key = LayoutKey();
    if (!(key == rememberedKey_) || remembered_.size() >= kMaxRemembered) {
        remembered_.clear();
        rememberedKey_ = std::move(key);
    }
    remembered_.try_emplace(std::move(source), page_);
}

void THTMLViewer::SetDocument(const std::string& source)
{
    // The sample page of another colour is the page before with another code: not parsed again.
    std::optional<html::Document> changed;
    if (!documentSource_.empty())
        changed = html::ChangeWord(*document_, documentSource_, source);
    document_ = std::make_shared<const html::Document>(changed ? std::move(*changed) : html::ParseHtml(source));
    documentSource_ = source;
    documentBehind_ = false;
}

void THTMLViewer::CatchUpDocument()
{
    if (!documentBehind_)
        return;
    SetDocument(Joined(lines_));
}

void THTMLViewer::Relayout()
{
    if (!isVisible()) {
        layoutPending_ = true;
        return;
    }
    LayOut();
    update();
}

void THTMLViewer::LayOut()
{
    layoutPending_ = false;
    CatchUpDocument();
    html::LayoutParams params;
    params.width = width();
    params.marginWidth = marginWidth_;
    params.marginHeight = marginHeight_;
    params.fontFamily = defFontName_.toStdString();
    params.fontPixels = DefFontPixels();
    params.textColor = ToRgb(defFontColor_);
    params.baseFolder = baseFolder_;
    host_->images.BeginPage();
    page_ = std::make_shared<const html::Page>(html::LayoutPage(*document_, params, *host_));
    host_->images.EndPage();
    scrollTop_ = std::clamp(scrollTop_, 0, std::max(0, page_->height - height()));
    keyboard_->PageChanged();
}

void THTMLViewer::EnsureLaidOut() const
{
    // Laying out changes no state a caller can see other than the page it asks for.
    if (layoutPending_)
        const_cast<THTMLViewer*>(this)->LayOut();
}

const html::Page& THTMLViewer::Page() const
{
    EnsureLaidOut();
    return *page_;
}

namespace {

// A text run's glyphs may reach a little past its advance box (bold, overhanging letters).
QRect Area(const html::Rect& rect) { return QRect(rect.x, rect.y, rect.width, rect.height); }

QRect TextArea(const html::TextItem& text) { return Area(html::TextInkArea(text.rect)); }

} // namespace

void THTMLViewer::UpdateChanges(const html::Page& before, int decodesBefore)
{
    const html::Page& now = *page_;
    // A new picture behind an image, or a page of another shape: everything is repainted.
    if (ImageDecodeCount() != decodesBefore || before.fills.size() != now.fills.size() ||
        before.frames.size() != now.frames.size() || before.images.size() != now.images.size() ||
        before.texts.size() != now.texts.size()) {
        update();
        return;
    }
    // One rectangle round every change: painting a few more pixels of a small page costs less than
    // clipping each fill and glyph to a region of several rectangles.
    QRect changed;
    for (std::size_t i = 0; i < now.fills.size(); ++i) {
        const html::FillItem& a = before.fills[i];
        const html::FillItem& b = now.fills[i];
        if (a == b)
            continue;
        // A cell of the same colour that grows or shrinks (the code's, with the code's width)
        // changes only where the two boxes differ.
        if (a.color == b.color)
            changed |= (QRegion(Area(a.rect)) ^ Area(b.rect)).boundingRect();
        else
            changed |= Area(a.rect) | Area(b.rect);
    }
    for (std::size_t i = 0; i < now.frames.size(); ++i)
        if (!(before.frames[i] == now.frames[i]))
            changed |= Area(before.frames[i].rect) | Area(now.frames[i].rect);
    for (std::size_t i = 0; i < now.images.size(); ++i)
        if (!(before.images[i] == now.images[i]))
            changed |= Area(before.images[i].rect) | Area(now.images[i].rect);
    for (std::size_t i = 0; i < now.texts.size(); ++i)
        if (!(before.texts[i] == now.texts[i]))
            changed |= TextArea(before.texts[i]) | TextArea(now.texts[i]);
    if (!changed.isEmpty())
        update(changed);
}

// ---- properties ----------------------------------------------------------------------------

void THTMLViewer::setDefFontName(const QString& name)
{
    defFontName_ = name;
    Relayout();
}

void THTMLViewer::setDefFontSize(int points)
{
    defFontSize_ = points;
    Relayout();
}

void THTMLViewer::setDefFontColor(const QColor& color)
{
    defFontColor_ = color;
    Relayout();
}

void THTMLViewer::setDefBackground(const QColor& color)
{
    defBackground_ = color;
    update();
}

void THTMLViewer::setMarginWidth(int pixels)
{
    marginWidth_ = pixels;
    Relayout();
}

void THTMLViewer::setMarginHeight(int pixels)
{
    marginHeight_ = pixels;
    Relayout();
}

void THTMLViewer::setBorderStyle(THTMLBorderStyle style)
{
    borderStyle_ = style;
    update();
}

void THTMLViewer::setImageCacheCount(int count)
{
    imageCacheCount_ = count;
    host_->images.SetCapacity(count);
}

// ---- painting ------------------------------------------------------------------------------

void THTMLViewer::paintEvent(QPaintEvent* event)
{
    EnsureLaidOut();
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, defBackground_);
    painter.translate(0, -scrollTop_);
    THTMLViewerPainter pagePainter(painter, *host_, rect().translated(0, scrollTop_));
    html::PaintPage(*page_, pagePainter,
                    html::Rect{exposed.x(), exposed.y() + scrollTop_, exposed.width(), exposed.height()});
    painter.resetTransform();
    keyboard_->Paint(painter);
    const bool border = borderStyle_ == htSingle || (borderStyle_ == htFocused && hasFocus());
    if (border) {
        // Lines one widget pixel wide, filled: at a scale of 1.5 they reach the widget's last screen
        // pixel, which a pen's line (one screen pixel wide) would leave to the page beneath.
        const QColor colour = palette().color(QPalette::Highlight);
        const QRect r = rect();
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
    }
}

void THTMLViewer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

void THTMLViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (layoutPending_) {
        LayOut();
        update();
    }
}

void THTMLViewer::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    const Qt::FocusReason reason = event->reason();
    keyboard_->FocusIn(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason);
}

void THTMLViewer::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
    keyboard_->FocusOut();
}

// ---- pointer -------------------------------------------------------------------------------

// The page pixel under a pointer position: the one whose painting covers the screen pixel the
// pointer is on. Qt reports that screen pixel's corner in the widget's (logical) pixels; at a scale
// of 1.5 or 2 a logical pixel covers more than one screen pixel, and rounding the corner would give
// the last screen pixel of each page pixel to the next one. Qt paints a screen pixel for the page
// pixel k when the screen pixel's centre lies in (k, k + 1], the upper edge included.
QPoint THTMLViewer::PagePixelAt(const QPointF& position) const
{
    const qreal half = 0.5 / devicePixelRatioF();
    // The centre of a screen pixel can fall on a page pixel's edge; a little slack keeps rounding
    // errors of the division from moving it over.
    const auto pixel = [half](qreal at) { return static_cast<int>(std::ceil(at + half - 1e-9)) - 1; };
    return QPoint(pixel(position.x()), pixel(position.y()));
}

void THTMLViewer::mouseMoveEvent(QMouseEvent* event) { UpdateHover(PagePixelAt(event->position())); }

void THTMLViewer::UpdateHover(const QPoint& position)
{
    html::Hit hit;
    if (rect().contains(position))
        hit = html::HitTest(*page_, position.x(), position.y() + scrollTop_);
    const Qt::CursorShape shape =
        !hit.target.empty() ? Qt::PointingHandCursor : (hit.overText ? Qt::IBeamCursor : Qt::ArrowCursor);
    if (shape != cursorShape_) {
        cursorShape_ = shape;
        setCursor(shape);
    }
    if (!hit.target.empty())
        keyboard_->PointerOver(position.x(), position.y() + scrollTop_);
    if (hit.target != target_)
        SetTarget(std::string(hit.target), true);
}

void THTMLViewer::CoverHotSpot(const std::string& target)
{
    // The pointer may be anywhere: finding it elsewhere would take the target away again.
    if (target != target_)
        SetTarget(target, false);
    else
        targetFromPointer_ = false;
    pointerLeave_->Watch(false);
}

void THTMLViewer::SetTarget(std::string target, bool fromPointer)
{
    target_ = std::move(target);
    targetFromPointer_ = fromPointer && !target_.empty();
    pointerLeave_->Watch(targetFromPointer_);
    // The handler gets its own copy: it may load another page into this viewer.
    const std::string reported = target_;
    OnHotSpotCovered(this, reported);
}

void THTMLViewer::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (!target_.empty())
        SetTarget(std::string(), false);
}

void THTMLViewer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressedInside_ = true;
    keyboard_->PointerPressed();
    QWidget::mousePressEvent(event);
}

void THTMLViewer::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !pressedInside_)
        return;
    pressedInside_ = false;
    const QPoint position = PagePixelAt(event->position());
    if (!rect().contains(position))
        return;
    const std::string target(html::HitTest(*page_, position.x(), position.y() + scrollTop_).target);
    if (!target.empty())
        ClickHotSpot(target);
}

void THTMLViewer::ClickHotSpot(const std::string& target)
{
    bool handled = false;
    const QPointer<THTMLViewer> alive(this);
    OnHotSpotClick(this, target, handled);
    if (!alive || handled)
        return;
    if (target.front() == '#')
        JumpToAnchor(std::string_view(target).substr(1));
}

void THTMLViewer::JumpToAnchor(std::string_view name)
{
    const auto same = [name](const std::string& anchor) { return AsciiEqualIgnoringCase(anchor, name); };
    for (const html::Anchor& anchor : page_->anchors) {
        if (!same(anchor.name))
            continue;
        scrollTop_ = std::clamp(anchor.y, 0, std::max(0, page_->height - height()));
        update();
        return;
    }
}

// ---- keys ----------------------------------------------------------------------------------

void THTMLViewer::keyPressEvent(QKeyEvent* event)
{
    if (keyboard_->KeyPress(*event))
        return;
    char key = TypedCharacter(*event);
    if (key == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QPointer<THTMLViewer> alive(this);
    OnKeyPress(this, key);
    if (key == 0) {
        event->accept();
        return;
    }
    if (alive)
        QWidget::keyPressEvent(event);
}

} // namespace huebox
