#include "platform/drawing/TextPixels.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <cstring>

namespace huebox {
namespace {

constexpr int kBytesPerPixel = 4;

bool IsWhole(qreal value) { return std::floor(value) == value; }

// The first byte of `rect` in an image whose top left pixel lies at `origin`, and the stride.
struct TRows {
    const uchar* first;
    qsizetype stride;
};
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

// True when the pixels along the given edges are the same in both.
bool SameEdges(const QImage& before, const QImage& after, Qt::Edges edges)
{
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

} // namespace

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
    if (transform.type() > QTransform::TxTranslate || !IsWhole(transform.dx()) || !IsWhole(transform.dy()))
        return spot;
    const QRect onDevice = area.translated(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    if (!image->rect().contains(onDevice))
        return spot;
    const QRegion clip = engine->systemClip();
    QRegion visible = clip.isEmpty() ? QRegion(onDevice) : clip & onDevice;
    if (visible.isEmpty())
        return spot;
    spot.image_ = image;
    spot.device_ = onDevice;
    spot.visible_ = std::move(visible);
    spot.hints_ = static_cast<int>(painter.renderHints());
    return spot;
}

bool TTextPixels::CopyRemembered(const TSpot& spot, const TTextLook& look) const
{
    if (!spot.image_)
        return false;
    const auto it = remembered_.constFind(look.text);
    if (it == remembered_.cend())
        return false;
    const TResult& result = *it;
    if (result.hints != spot.hints_ || result.format != spot.image_->format() ||
        result.before.size() != spot.device_.size() || !(result.look == look))
        return false;
    const QPoint origin = spot.device_.topLeft();
    for (const QRect& rect : spot.visible_)
        if (!SameRows(*spot.image_, rect, result.before, origin))
            return false;
    // The image is not shared (Find checked): writing through its bits detaches nothing.
    uchar* const bits = spot.image_->bits();
    for (const QRect& rect : spot.visible_) {
        const auto bytes = static_cast<std::size_t>(rect.width()) * kBytesPerPixel;
        const TRows from = RowsOf(result.after, rect, origin);
        const TRows to = RowsOf(*spot.image_, rect, QPoint());
        uchar* target = bits + (to.first - spot.image_->constBits());
        for (int row = 0; row < rect.height(); ++row)
            std::memcpy(target + row * to.stride, from.first + row * from.stride, bytes);
    }
    return true;
}

void TTextPixels::KeepBefore(TSpot& spot) const
{
    if (spot.image_ && spot.visible_ == QRegion(spot.device_))
        spot.before_ = spot.image_->copy(spot.device_);
}

void TTextPixels::RememberAfter(const TSpot& spot, const TTextLook& look, Qt::Edges open)
{
    if (!spot.image_ || spot.before_.isNull())
        return;
    QImage after = spot.image_->copy(spot.device_);
    if (open && !SameEdges(spot.before_, after, open))
        return;
    if (remembered_.size() >= kMaxRemembered && !remembered_.contains(look.text))
        remembered_.clear();
    remembered_.insert(look.text, TResult{look, spot.hints_, spot.image_->format(), spot.before_, std::move(after)});
}

} // namespace huebox
