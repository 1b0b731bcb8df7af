#pragma once
// THTMLViewer: shows a small HTML page given as lines, with client-side image maps, and reports the
// hot-spot target under the pointer and clicks on hot spots. The page is parsed and laid out by the
// engine in platform/html; this widget owns the events: hover changes, leaving by any way the
// pointer can leave, clicks on release, pointers, the focus border.

#include "platform/forms/Component.h"
#include "platform/html/Document.h"
#include "platform/html/Page.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace huebox {

class TStringList;
class THTMLViewerHost;
class THTMLViewerKeyboard;
class TPointerLeave;

class THTMLViewer : public QWidget, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString DefFontName READ defFontName WRITE setDefFontName)
    Q_PROPERTY(int DefFontSize READ defFontSize WRITE setDefFontSize)
    Q_PROPERTY(QColor DefFontColor READ defFontColor WRITE setDefFontColor)
    Q_PROPERTY(QColor DefBackground READ defBackground WRITE setDefBackground)
    Q_PROPERTY(int MarginWidth READ marginWidth WRITE setMarginWidth)
    Q_PROPERTY(int MarginHeight READ marginHeight WRITE setMarginHeight)
    Q_PROPERTY(THTMLBorderStyle BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(int ImageCacheCount READ imageCacheCount WRITE setImageCacheCount)
public:
    enum THTMLBorderStyle { htNone, htSingle, htFocused };
    Q_ENUM(THTMLBorderStyle)

    explicit THTMLViewer(QWidget* parent = nullptr);
    ~THTMLViewer() override;

    // Joins the lines with line breaks, parses and shows the page, back at its top. The lines are
    // copied: the caller may change the list at once. A load asked for while one runs is ignored.
    void LoadStrings(const TStringList& lines);
    // Relative image names are joined to this folder as they stand.
    void SetBaseFolder(const std::string& folder) { baseFolder_ = folder; }
    const std::string& BaseFolder() const { return baseFolder_; }

    // Target under the pointer changed (the empty string: none).
    TEvent<QObject*, const std::string&> OnHotSpotCovered;
    // Left button released over a hot spot after a press in the viewer. Handled comes in false; left
    // false, a target "#name" scrolls to the anchor of that name.
    TEvent<QObject*, const std::string&, bool&> OnHotSpotClick;
    // A typed character (Escape is 27); set it to 0 to consume the key.
    TEvent<QObject*, char&> OnKeyPress;

    // What is shown: the laid-out page (valid until another page is shown), how far it is scrolled,
    // the target under the pointer.
    const html::Page& Page() const;
    int ScrollTop() const { return scrollTop_; }
    const std::string& HotSpot() const { return target_; }
    // How many image files were decoded so far (a page loaded again should decode none).
    int ImageDecodeCount() const;
    // The default font's size in pixels (points at 96 dots per inch).
    int DefFontPixels() const;

    // The keyboard cursor over the page's hot spots.
    THTMLViewerKeyboard& Keyboard() const { return *keyboard_; }
    // What hovering a hot spot with the pointer does, for a target chosen without it.
    void CoverHotSpot(const std::string& target);
    // What a click on a hot spot does.
    void ClickHotSpot(const std::string& target);
    // What an assistive tool reads as a hot spot's description ("" or unset: none).
    std::function<std::string(const std::string& target)> HotSpotDescription;

    QString defFontName() const { return defFontName_; }
    void setDefFontName(const QString& name);
    int defFontSize() const { return defFontSize_; }
    void setDefFontSize(int points);
    QColor defFontColor() const { return defFontColor_; }
    void setDefFontColor(const QColor& color);
    QColor defBackground() const { return defBackground_; }
    void setDefBackground(const QColor& color);
    int marginWidth() const { return marginWidth_; }
    void setMarginWidth(int pixels);
    int marginHeight() const { return marginHeight_; }
    void setMarginHeight(int pixels);
    THTMLBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(THTMLBorderStyle style);
    int imageCacheCount() const { return imageCacheCount_; }
    void setImageCacheCount(int count);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Lays the page out again and repaints it; a hidden viewer does so once it is shown or asked for
    // its page, so that a viewer being set up property by property lays out once.
    void Relayout();
    void LayOut();
    void EnsureLaidOut() const;
    // Repaints what differs between the page shown before and the one shown now.
    void UpdateChanges(const html::Page& before, int decodesBefore);
    // Brings the parsed tree up to the lines after a remembered page was shown for them.
    void CatchUpDocument();
    // Makes `source` the parsed tree, from the tree before where only words differ.
    void SetDocument(const std::string& source);
    // What a page's layout depends on beside its source.
    struct TLayoutKey {
        int width = 0;
        int marginWidth = 0;
        int marginHeight = 0;
        int fontPixels = 0;
        QRgb fontColor = 0;
        QString fontName;
        std::string baseFolder;
        bool operator==(const TLayoutKey&) const = default;
    };
    TLayoutKey LayoutKey() const;
    bool ShowRemembered(const std::string& source);
    void Remember(std::string source);
    void UpdateHover(const QPoint& position);
    QPoint PagePixelAt(const QPointF& position) const;
    void SetTarget(std::string target, bool fromPointer);
    void JumpToAnchor(std::string_view name);

    std::unique_ptr<THTMLViewerHost> host_;
    std::unique_ptr<THTMLViewerKeyboard> keyboard_;
    std::shared_ptr<const html::Document> document_ = std::make_shared<const html::Document>();
    // The lines shown, and the text the parsed tree is of (the lines' own, except while
    // documentBehind_).
    std::vector<std::string> lines_;
    std::string documentSource_;
    // Shared with the remembered pages: showing one again copies nothing.
    std::shared_ptr<const html::Page> page_ = std::make_shared<const html::Page>();
    bool layoutPending_ = false;
    // Pages shown before, laid out, by their source: the sample page comes back whenever the pointer
    // returns to a colour. Kept while the width, margins and default font stay. Only the laid-out
    // page is kept: the parsed tree is wanted again only to lay the page out afresh.
    std::unordered_map<std::string, std::shared_ptr<const html::Page>> remembered_;
    // A remembered page is shown and the parsed tree is still that of documentSource_, an earlier
    // page, until a layout needs the tree of the lines shown.
    bool documentBehind_ = false;
    TLayoutKey rememberedKey_;
    std::string baseFolder_;
    std::string target_;
    // Watches for the pointer leaving by ways that bring no leave event, while the target came from
    // the pointer.
    std::unique_ptr<TPointerLeave> pointerLeave_;
    bool targetFromPointer_ = false;
    int scrollTop_ = 0;
    bool loading_ = false;
    bool pressedInside_ = false;
    Qt::CursorShape cursorShape_ = Qt::ArrowCursor;

    QString defFontName_;
    int defFontSize_ = 12;
    QColor defFontColor_;
    QColor defBackground_;
    int marginWidth_ = 10;
    int marginHeight_ = 10;
    THTMLBorderStyle borderStyle_ = htFocused;
    int imageCacheCount_ = 5;
};

} // namespace huebox
