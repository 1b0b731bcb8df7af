/*
 * Remembers the pixels that text drawings produce and copies them back when the same look meets
 * the same pixels again. Find accepts only a painter that writes straight into an unshared 32-bit
 * raster QImage under a whole-pixel translation, and returns the device rectangle and the visible
 * region. CopyRemembered compares the live pixels with those the stored drawing was made over, and
 * copies the stored result in when they match. Otherwise KeepBefore snapshots the area, the caller
 * draws, and RememberAfter stores the before/after pair. All TTextPixels objects share one store,
 * keyed by owner and text, which evicts the least recently used entries past a byte budget.
 */
#include "platform/drawing/TextPixels.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <cstring>
#include <list>
#include <optional>

namespace huebox {
namespace {

constexpr int kBytesPerPixel = 4;

// 3.0 is whole; 2.5 is not.
bool IsWhole(qreal value) { return std::floor(value) == value; }

// The first byte of `rect` in an image whose top left pixel lies at `origin`, and the stride.
struct TRows {
    const uchar* first;
    qsizetype stride;
};
// `rect` is in device coordinates, and `origin` is where the image's top left sits. For a copy
// taken at (40,10), rect (42,12) starts at row 2, byte 8.
TRows RowsOf(const QImage& image, const QRect& rect, const QPoint& origin)
{
    return TRows{image.constBits() + (rect.top() - origin.y()) * image.bytesPerLine() +
                     static_cast<qsizetype>(rect.left() - origin.x()) * kBytesPerPixel,
                 image.bytesPerLine()};
}

bool SameRows(const QImage& image, const QRect& rect, const QImage& kept, const QPoint& keptOrigin)
{
    const auto bytes = static_cast<std::size_t>(rect.width()) * kBytesPerPixel;
    const TRows now = RowsOf(image, rect, QPoint());
    const TRows was = RowsOf(kept, rect, keptOrigin);
    for (int row = 0; row < rect.height(); ++row)
        if (std::memcmp(now.first + row * now.stride, was.first + row * was.stride, bytes) != 0)
            return false;
    return true;
}

bool AllPixels(const QImage& image, const QRect& rect, quint32 pixel)
{
    const TRows now = RowsOf(image, rect, QPoint());
    for (int row = 0; row < rect.height(); ++row) {
        const auto* p = reinterpret_cast<const quint32*>(now.first + row * now.stride);
        for (int x = 0; x < rect.width(); ++x)
            if (p[x] != pixel)
                return false;
    }
    return true;
}

// The one value of every pixel, when they are all the same (text is mostly drawn over a plain fill).
std::optional<quint32> PlainPixel(const QImage& image)
{
    // Reads pixel (0,0); the copies passed here have the nonempty device size.
    const quint32 first = *reinterpret_cast<const quint32*>(image.constScanLine(0));
    if (!AllPixels(image, image.rect(), first))
        return std::nullopt;
    return first;
}

// True when the pixels along the given edges are the same in both.
bool SameEdges(const QImage& before, const QImage& after, Qt::Edges edges)
{
    // Top and bottom are compared as whole rows, left and right as one column of each row.
    const int w = before.width(), h = before.height();
    const auto row = static_cast<std::size_t>(w) * kBytesPerPixel;
    if ((edges & Qt::TopEdge) && std::memcmp(before.constScanLine(0), after.constScanLine(0), row) != 0)
        return false;
    if ((edges & Qt::BottomEdge) && std::memcmp(before.constScanLine(h - 1), after.constScanLine(h - 1), row) != 0)
        return false;
    for (int y = 0; y < h; ++y) {
        const auto* b = reinterpret_cast<const quint32*>(before.constScanLine(y));
        const auto* a = reinterpret_cast<const quint32*>(after.constScanLine(y));
        if (((edges & Qt::LeftEdge) && b[0] != a[0]) || ((edges & Qt::RightEdge) && b[w - 1] != a[w - 1]))
            return false;
    }
    return true;
}

// The edges of `area` that lie inside `clip`: ink may cross them unseen.
Qt::Edges OpenEdges(const QRect& area, const QRect& clip)
{
    // Area (10,0,50,20) in clip (0,0,100,20) has its left and right edges open; its top and bottom
    // coincide with the clip.
    Qt::Edges open;
    if (area.left() > clip.left())
        open |= Qt::LeftEdge;
    if (area.right() < clip.right())
        open |= Qt::RightEdge;
    if (area.top() > clip.top())
        open |= Qt::TopEdge;
    if (area.bottom() < clip.bottom())
        open |= Qt::BottomEdge;
    return open;
}

// What one drawing gave, with what it was drawn over: one pixel value when that was plain.
struct TResult {
    const TTextPixels* owner = nullptr;
    TTextLook look;
    int hints = 0;
    QImage::Format format = QImage::Format_Invalid;
    QSize size;
    // When plainBefore is set, before stays null to save memory.
    std::optional<quint32> plainBefore;
    QImage before;
    QImage after;
    // An estimate counted against the shared budget.
    qsizetype bytes = 0;
};

// Every remembered drawing of the program, the most recently used first, within one bound.
class TStore {
public:
    using TKey = std::pair<const TTextPixels*, QString>;
    using TEntry = std::list<TResult>::iterator;

    // The drawing `owner` remembers of `text`, now the most recently used.
    const TResult* Use(const TTextPixels* owner, const QString& text)
    {
        const auto it = index_.constFind(TKey(owner, text));
        if (it == index_.cend())
            return nullptr;
        // Moving the node to the front keeps every list iterator valid, so the entries in index_
        // stay correct.
        results_.splice(results_.begin(), results_, *it);
        return &*results_.begin();
    }
    bool Contains(const TTextPixels* owner, const QString& text) const { return index_.contains(TKey(owner, text)); }

    void Put(TResult result)
    {
        // Any older entry for the same owner and text goes first. A result larger than the whole
        // budget is then dropped, not stored.
        Remove(result.owner, result.look.text);
        if (result.bytes > budget_)
            return;
        bytes_ += result.bytes;
        results_.push_front(std::move(result));
        index_.insert(TKey(results_.front().owner, results_.front().look.text), results_.begin());
        Trim();
    }
    void RemoveAll(const TTextPixels* owner)
    {
        for (auto it = results_.begin(); it != results_.end();) {
            // Taken before Remove erases the current node.
            const auto next = std::next(it);
            if (it->owner == owner)
                Remove(owner, it->look.text);
            it = next;
        }
    }
    void SetBudget(qsizetype bytes)
    {
        budget_ = bytes;
        // Lowering the budget evicts at once.
        Trim();
    }
    qsizetype Bytes() const { return bytes_; }

private:
    void Remove(const TTextPixels* owner, const QString& text)
    {
        const auto it = index_.find(TKey(owner, text));
        if (it == index_.end())
            return;
        const TEntry entry = *it;
        index_.erase(it);
        bytes_ -= entry->bytes;
        results_.erase(entry);
    }
    void Trim()
    {
        while (bytes_ > budget_ && !results_.empty())
            Remove(results_.back().owner, results_.back().look.text);
    }

    std::list<TResult> results_;
    QHash<TKey, TEntry> index_;
    qsizetype bytes_ = 0;
    // 1 MiB unless SetBudget changes it.
    qsizetype budget_ = TTextPixels::kDefaultBudget;
};

TStore& Store()
{
    // A single static store, shared by every TTextPixels.
    static TStore store;
    return store;
}

} // namespace

bool TTextPixels::Knows(const QString& text) const { return Store().Contains(this, text); }

void TTextPixels::Clear() { Store().RemoveAll(this); }

void TTextPixels::SetBudget(qsizetype bytes) { Store().SetBudget(bytes); }

qsizetype TTextPixels::RememberedBytes() { return Store().Bytes(); }

TTextPixels::TSpot TTextPixels::Find(QPainter& painter, const QRect& area) const
{
    TSpot spot;
    QPaintEngine* engine = painter.paintEngine();
    if (area.isEmpty() || !engine || engine->type() != QPaintEngine::Raster)
        return spot;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return spot;
    auto* image = static_cast<QImage*>(device);
    // Pixels are copied in and out directly: only unshared 32-bit images, painted plainly.
    if (image->depth() != 32 || !image->isDetached() || painter.hasClipping() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return spot;
    const QTransform transform = painter.deviceTransform();
    // Only translations by whole pixels map the area one to one: dx 3.0 passes, 2.5 does not.
    if (transform.type() > QTransform::TxTranslate || !IsWhole(transform.dx()) || !IsWhole(transform.dy()))
        return spot;
    const QRect onDevice = area.translated(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    if (!image->rect().contains(onDevice))
        return spot;
    const QRegion clip = engine->systemClip();
    // An empty system clip means none; otherwise only its part of the device rectangle counts.
    QRegion visible = clip.isEmpty() ? QRegion(onDevice) : clip & onDevice;
    if (visible.isEmpty())
        return spot;
    spot.image = image;
    spot.area = area;
    spot.device = onDevice;
    spot.visible = std::move(visible);
    spot.hints = static_cast<int>(painter.renderHints());
    return spot;
}

bool TTextPixels::CopyRemembered(const TSpot& spot, const TTextLook& look) const
{
    if (!spot.image)
        return false;
    const TResult* result = Store().Use(this, look.text);
    // The stored entry must match in hints, format, size and look. Use has already moved it to the
    // front even when it does not.
    if (!result || result->hints != spot.hints || result->format != spot.image->format() ||
        result->size != spot.device.size() || !(result->look == look))
        return false;
    const QPoint origin = spot.device.topLeft();
    // Only visible pixels are compared and copied; those outside the system clip are left alone.
    for (const QRect& rect : spot.visible) {
        const bool same = result->plainBefore ? AllPixels(*spot.image, rect, *result->plainBefore)
                                              : SameRows(*spot.image, rect, result->before, origin);
        if (!same)
            return false;
    }
    // The image is not shared (Find checked): writing through its bits detaches nothing.
    uchar* const bits = spot.image->bits();
    for (const QRect& rect : spot.visible) {
        const auto bytes = static_cast<std::size_t>(rect.width()) * kBytesPerPixel;
        const TRows from = RowsOf(result->after, rect, origin);
        const TRows to = RowsOf(*spot.image, rect, QPoint());
        // Turns the offset of the const pointer into a pointer into the writable bits.
        uchar* target = bits + (to.first - spot.image->constBits());
        for (int row = 0; row < rect.height(); ++row)
            std::memcpy(target + row * to.stride, from.first + row * from.stride, bytes);
    }
    return true;
}

void TTextPixels::KeepBefore(TSpot& spot) const
{
    // A partly visible area keeps no snapshot, so RememberAfter skips it.
    if (spot.image && spot.visible == QRegion(spot.device))
        spot.before = spot.image->copy(spot.device);
}

void TTextPixels::RememberAfter(const TSpot& spot, const TTextLook& look, const QRect& clip)
{
    if (!spot.image || spot.before.isNull())
        return;
    QImage after = spot.image->copy(spot.device);
    const Qt::Edges open = OpenEdges(spot.area, clip);
    // Changed pixels on an open edge mean ink may have spread beyond the area unseen.
    if (open && !SameEdges(spot.before, after, open))
        return;
    // The list entry, the look and the two image headers, roughly.
    constexpr qsizetype kOverhead = 512;
    TResult result{this, look, spot.hints, spot.image->format(), spot.device.size(), PlainPixel(spot.before), {}, std::move(after), 0};
    if (!result.plainBefore)
        result.before = spot.before;
    // A 70×16 area over a plain fill costs 512 + 4480 = 4992 bytes.
    result.bytes = kOverhead + result.after.sizeInBytes() + result.before.sizeInBytes();
    Store().Put(std::move(result));
}

} // namespace huebox
