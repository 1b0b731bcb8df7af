#pragma once
// Text drawn again over the same pixels comes out as the same pixels. Where a caption changes with
// the pointer (the colour code beside the sample and in it), the result of each drawing is
// remembered with the pixels it was drawn over, and copied back when those pixels come round again:
// a few row copies, where laying out, shaping and blending the glyphs again costs far more.
// Only plain raster painting is remembered (32-bit images, whole-pixel offsets, no painter clip);
// anything else is drawn as usual. All remembered drawings of the program share one bound on their
// pixels; the least recently used go first.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <utility>

class QPainter;

namespace huebox {

// Everything beside the pixels beneath that decides what a text drawing puts on the screen.
struct TTextLook {
    QString text;
    QFont font;
    QRgb color = 0;
    int flags = 0;
    // The area the drawing may touch, and where the text is put in it.
    QSize area;
    QPoint origin;
    bool operator==(const TTextLook& other) const = default;
};

class TTextPixels {
public:
    TTextPixels() = default;
    TTextPixels(const TTextPixels&) = delete;
    TTextPixels& operator=(const TTextPixels&) = delete;
    ~TTextPixels() { Clear(); }

    // Puts the text of `look` into `area` (in the painter's coordinates): the pixels the same look
    // gave over the same pixels before are copied back, or else `draw()` draws it and what it gave
    // is remembered. `clip` is the rectangle nothing beyond which is painted: ink reaching an edge
    // of `area` inside it may have gone further than was kept, and such a drawing is not
    // remembered. `draw` may end `painter` and paint with one of its own. True when copied.
    template <typename Draw>
    bool Paint(QPainter& painter, const QRect& area, const QRect& clip, const TTextLook& look, Draw&& draw)
    {
        TSpot spot = Find(painter, area);
        if (CopyRemembered(spot, look))
            return true;
        KeepBefore(spot);
        std::forward<Draw>(draw)();
        RememberAfter(spot, look, clip);
        return false;
    }

    bool Knows(const QString& text) const;
    // Forgets what this one remembers.
    void Clear();

    // The bound on the pixels all remembered drawings keep, and what they keep now, in bytes.
    static constexpr qsizetype kDefaultBudget = qsizetype(1) << 20;
    static void SetBudget(qsizetype bytes);
    static qsizetype RememberedBytes();

private:
    // Where one drawing lands in the image being painted.
    struct TSpot {
        QImage* image = nullptr;
        QRect area;
        QRect device;
        QRegion visible;
        int hints = 0;
        QImage before;
    };
    TSpot Find(QPainter& painter, const QRect& area) const;
    bool CopyRemembered(const TSpot& spot, const TTextLook& look) const;
    void KeepBefore(TSpot& spot) const;
    void RememberAfter(const TSpot& spot, const TTextLook& look, const QRect& clip);
};

} // namespace huebox
