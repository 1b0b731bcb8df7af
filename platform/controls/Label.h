#pragma once
// Labels: a line (or wrapped lines) of plain text. Captions may come from files or typing, so they
// are never read as markup.

#include "platform/drawing/GlyphText.h"
#include "platform/drawing/TextPixels.h"
#include "platform/forms/Component.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QRegion>
#include <QSize>
#include <memory>
#include <optional>
#include <string>

class QPainter;

namespace huebox {

class TLabel : public QLabel, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(TAlignment Alignment READ alignmentValue WRITE setAlignmentValue)
    Q_PROPERTY(TTextLayout Layout READ layoutValue WRITE setLayoutValue)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrapValue)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
    enum TTextLayout { tlTop, tlCenter, tlBottom };
    Q_ENUM(TTextLayout)

    explicit TLabel(QWidget* parent = nullptr);

    // The program's view of the caption.
    std::string Caption() const { return text().toStdString(); }
    void SetCaption(const std::string& caption) { setCaption(QString::fromStdString(caption)); }

    TNotifyEvent OnClick;

    QString caption() const { return text(); }
    virtual void setCaption(const QString& caption);
    TAlignment alignmentValue() const { return alignment_; }
    void setAlignmentValue(TAlignment alignment);
    TTextLayout layoutValue() const { return layout_; }
    void setLayoutValue(TTextLayout layout);
    void setWordWrapValue(bool wrap);
    bool transparent() const { return !autoFillBackground(); }
    void setTransparent(bool transparent);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void AdjustToText();
    // A subclass that paints the label itself first fills the area to paint with this: the plain
    // colour beneath a transparent label, which the window then leaves unpainted.
    void FillBackdrop(QPainter& painter, const QRegion& area) const;

private:
    // Whether the parent paints one plain colour everywhere beneath a transparent label, and no
    // sibling lies beneath it: the label then paints that colour itself.
    void UpdateBackdrop();
    void LookBeneathUnlessResized(const QSize& before);
    // What decides how the caption comes out, beside what lies beneath the label.
    TTextLook Look() const;
    void UpdateAlignment();
    // The size of a caption in the label's font, measured once per caption and font.
    QSize TextSize(const QString& caption);
    // The label's font, when it was last measured in; the glyphs of a short caption in it, when
    // they measure and draw it as shaping would.
    void FollowFont();
    TGlyphText* GlyphsFor(const QString& caption);

    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool autoSize_ = true;
    // Sizes of the captions shown so far, in measuredFont_.
    QFont measuredFont_;
    QHash<QString, QSize> measured_;
    std::unique_ptr<TGlyphText> glyphs_;
    // A caption that changes while the label is shown comes back again: its pixels are remembered.
    bool captionChanges_ = false;
    TTextPixels textPixels_;
    std::optional<QColor> backdrop_;
};

// A label whose text carries a one-pixel shadow in a second colour toward the top left.
class TCoolLabel : public TLabel {
    Q_OBJECT
    Q_PROPERTY(QColor ShadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(int ShadowOffset READ shadowOffset WRITE setShadowOffset)
public:
    explicit TCoolLabel(QWidget* parent = nullptr) : TLabel(parent) {}
    QColor shadowColor() const { return shadow_; }
    void setShadowColor(const QColor& color) { shadow_ = color; update(); }
    // Pixels toward the bottom right; negative values cast the shadow toward the top left.
    int shadowOffset() const { return offset_; }
    void setShadowOffset(int offset) { offset_ = offset; update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor shadow_ = Qt::gray;
    int offset_ = 1;
};

} // namespace huebox
