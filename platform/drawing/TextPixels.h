#pragma once
// Text drawn again over the same pixels comes out as the same pixels. Where a caption changes with
// the pointer (the colour code beside the sample and in it), the result of each drawing is
// remembered with the pixels it was drawn over, and copied back when those pixels come round again:
// a few row copies, where laying out, shaping and blending the glyphs again costs far more.
// Only plain raster painting is remembered (32-bit images, whole-pixel offsets, no painter clip);
// anything else is drawn as usual.

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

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
    // Where one drawing lands in the image being painted.
    class TSpot {
        friend class TTextPixels;
        QImage* image_ = nullptr;
        QRect device_;
        QRegion visible_;
        int hints_ = 0;
        QImage before_;
    };

    // Where `area`, in the painter's coordinates, lands; a spot that cannot be remembered when
    // the painting is not plain.
    TSpot Find(QPainter& painter, const QRect& area) const;
    // Copies the remembered result of `look` when the pixels of the spot being painted are the
    // ones it was drawn over; false when the text has to be drawn.
    bool CopyRemembered(const TSpot& spot, const TTextLook& look) const;
    // Keeps the pixels of the spot before the text is drawn, when all of it is being painted.
    void KeepBefore(TSpot& spot) const;
    // After the text is drawn: remembers what it did to the kept pixels. `open` are the edges of
    // the area that nothing clips: ink that reached the pixels along them may have gone past,
    // where nothing was kept, and such a drawing is not remembered.
    void RememberAfter(const TSpot& spot, const TTextLook& look, Qt::Edges open);

    bool Knows(const QString& text) const { return remembered_.contains(text); }
    void Clear() { remembered_.clear(); }

private:
    struct TResult {
        TTextLook look;
        int hints = 0;
        QImage::Format format = QImage::Format_Invalid;
        QImage before;
        QImage after;
    };
    // A caption that changes with the pointer goes through the 216 colour codes and a few more.
    static constexpr qsizetype kMaxRemembered = 320;
    QHash<QString, TResult> remembered_;
};

} // namespace huebox
