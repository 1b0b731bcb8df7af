/*
 * Exposes THTMLViewer to Qt's accessibility layer. HTMLViewerAccessible builds a ViewerAccessible
 * for each viewer, which presents the page in one of three ways: as static text when the
 * keyboard's hot-spot grid is empty, as a list when the grid has one row, and as a table
 * otherwise. Each hot spot becomes a HotSpotAccessible child that keeps only the viewer and its
 * index, and reads the grid through the viewer's keyboard each time it is asked. Children are
 * created on demand in index order and registered with QAccessible; the viewer's interface deletes
 * them when it goes. AnnouncePageChanged drops children beyond the new spot count and sends
 * reorder or name events, and AnnounceCurrentHotSpot reports the keyboard cursor's spot as focus
 * and selection.
 */
#include "platform/viewer/HTMLViewerAccessible.h"

#include "platform/viewer/HTMLViewer.h"
#include "platform/viewer/HTMLViewerKeyboard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <cmath>
#include <vector>

namespace huebox {
namespace {

enum class Shape { Label, List, Table };

// Chosen afresh on every question, so a page that gains or loses hot spots changes shape at once.
// For example, three spots in one row give List, and two rows give Table.
Shape ShapeOf(const html::HotSpotGrid& grid)
{
    if (grid.Empty())
        return Shape::Label;
    return grid.Rows() == 1 ? Shape::List : Shape::Table;
}

// The page's text as it reads, runs on one line joined by a space.
QString PageText(const html::Page& page)
{
    QString text;
    for (const html::TextItem& item : page.texts) {
        // simplified() trims each run and collapses its inner blanks, and empty runs are skipped,
        // so runs "  Red ", "" and "#FF0000" read "Red #FF0000" with no doubled space.
        const QString run = QString::fromStdString(item.text).simplified();
        if (run.isEmpty())
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += run;
    }
    return text;
}

class HotSpotAccessible;

// What the table answers for a row and column that hold no hot spot (the empty end of the last row,
// or a place outside the table): a cell that is nowhere. Qt's AT-SPI bridge reads the extents and
// the selection of whatever cellAt gives without checking it for null, so "no cell" has to be an
// object; being invalid, it is never handed out on the bus (a reference to it is the null one).
class NoCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    explicit NoCellAccessible(THTMLViewer* viewer) : viewer_(viewer) {}

    bool isValid() const override { return false; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Queried on every call through the QPointer, so once the viewer is destroyed this answers
    // null rather than a dangling interface.
    QAccessibleInterface* parent() const override { return table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the cell interface is offered, since that is all the bridge asks of whatever cellAt
        // returns.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return -1; }
    int rowIndex() const override { return -1; }
    int columnExtent() const override { return 0; }
    int rowExtent() const override { return 0; }
    QAccessibleInterface* table() const override { return QAccessible::queryAccessibleInterface(viewer_.data()); }

private:
    QPointer<THTMLViewer> viewer_;
};

// What the viewer's tables share: no descriptions, and no whole row or column is ever selected
// (only the keyboard cursor's cell is).
class RowsAndColumnsNeverSelected : public QAccessibleTableInterface {
public:
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

class ViewerAccessible : public QAccessibleWidget, public RowsAndColumnsNeverSelected {
public:
    // The Client role passed here is only the base's default; role() below answers by the page's
    // shape.
    explicit ViewerAccessible(THTMLViewer* viewer) : QAccessibleWidget(viewer, QAccessible::Client) {}
    // The hot-spot children and the cell that is nowhere were registered by this interface, so it
    // removes them from Qt's registry when it goes.
    ~ViewerAccessible() override
    {
        for (const QAccessible::Id id : children_)
            QAccessible::deleteAccessibleInterface(id);
        if (noCell_)
            QAccessible::deleteAccessibleInterface(noCell_);
    }

    THTMLViewer* Viewer() const { return static_cast<THTMLViewer*>(widget()); }
    const html::HotSpotGrid& Grid() const { return Viewer()->Keyboard().Grid(); }
    Shape PageShape() const { return ShapeOf(Grid()); }

    QAccessible::Role role() const override
    {
        switch (PageShape()) {
        case Shape::Label: return QAccessible::StaticText;
        case Shape::List: return QAccessible::List;
        case Shape::Table: return QAccessible::Table;
        }
        // Reached only for a value outside the three shapes.
        return QAccessible::Client;
    }

    QString text(QAccessible::Text t) const override
    {
        // A page without hot spots reads as one label: its name and value are the whole page text,
        // and the name the application gave the widget moves to the description.
        if (PageShape() == Shape::Label && (t == QAccessible::Name || t == QAccessible::Value))
            return PageText(Viewer()->Page());
        if (PageShape() == Shape::Label && t == QAccessible::Description)
            return Viewer()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    // Counts every hot spot, although their interfaces exist only once child() has been asked for
    // them.
    int childCount() const override { return static_cast<int>(Grid().Spots().size()); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Any point may be asked for; only those over the viewer are turned into page pixels.
        const QPointF local = Viewer()->mapFromGlobal(QPointF(x, y));
        // Checked in widget coordinates before flooring, so negative or far-away points never
        // reach the grid.
        if (!QRectF(Viewer()->rect()).contains(local))
            return nullptr;
        const int px = static_cast<int>(std::floor(local.x()));
        const int py = static_cast<int>(std::floor(local.y()));
        // The grid is in page coordinates, so the scroll offset is added. For example, widget y 40
        // with ScrollTop 200 asks for page y 240.
        const html::GridCell cell = Grid().CellAtPoint(px, py + Viewer()->ScrollTop());
        const int spot = Grid().SpotAt(cell);
        return spot >= 0 ? child(spot) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const int spot = Viewer()->Keyboard().CurrentSpot();
        // A hot spot is the focus child only while the viewer itself holds the focus; a remembered
        // cursor alone does not count.
        return Viewer()->hasFocus() && spot >= 0 ? child(spot) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Lists and labels answer no table questions.
        if (type == QAccessible::TableInterface && PageShape() == Shape::Table)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Children whose hot spot is gone are dropped; the others keep their place and read the new
    // page, which may have given them other names.
    void PageChanged()
    {
        const std::vector<html::HotSpot>& spots = Grid().Spots();
        // children_ may hold fewer entries than there were spots, because they are created lazily,
        // so growth is caught by names_. For example, with 4 names before, 6 spots now and 2
        // children created, countChanged is true through names_.
        const bool countChanged = children_.size() > spots.size() || names_.size() != spots.size();
        while (children_.size() > spots.size()) {
            QAccessible::deleteAccessibleInterface(children_.back());
            children_.pop_back();
        }
        std::vector<std::string> names;
        names.reserve(spots.size());
        for (const html::HotSpot& spot : spots)
            names.push_back(spot.target);
        if (countChanged) {
            QAccessibleEvent reorder(Viewer(), QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&reorder);
        } else {
            // Only children already created get rename events; any others read their new name when
            // they are first created.
            for (std::size_t i = 0; i < names.size() && i < children_.size(); ++i) {
                if (names[i] == names_[i])
                    continue;
                QAccessibleEvent renamed(Viewer(), QAccessible::NameChanged);
                renamed.setChild(static_cast<int>(i));
                QAccessible::updateAccessibility(&renamed);
            }
        }
        names_ = std::move(names);
        // The label's name is the page text, which can differ with any new page, so it is always
        // announced.
        if (PageShape() == Shape::Label) {
            QAccessibleEvent renamed(Viewer(), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }

    // ---- table ----
    // Every row and column, in range or not, gets an answer: a cell, the cell that is nowhere
    // (cellAt), -1, false or nothing. The selection is the keyboard cursor's cell: one cell, never
    // a whole row or column (the table has none to choose by).
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // For example, five spots laid out in two rows of three leave (1, 2) empty, and that cell is
    // answered with NoCell instead of null.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const int spot = Grid().SpotAt({row, column});
        QAccessibleInterface* cell = spot >= 0 ? child(spot) : nullptr;
        // child() is null also when the grid names a spot beyond childCount.
        return cell ? cell : NoCell();
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        // child(-1) is null, so without a keyboard cursor the selection is empty and
        // selectedCellCount is 0.
        QAccessibleInterface* current = child(Viewer()->Keyboard().CurrentSpot());
        return current ? QList<QAccessibleInterface*>{current} : QList<QAccessibleInterface*>{};
    }
    int columnCount() const override { return Grid().Columns(); }
    int rowCount() const override { return Grid().Rows(); }

private:
    QAccessibleInterface* NoCell() const
    {
        // Created once, the first time it is wanted, and kept for the interface's life; mutable
        // because cellAt is const.
        if (!noCell_)
            noCell_ = QAccessible::registerAccessibleInterface(new NoCellAccessible(Viewer()));
        return QAccessible::accessibleInterface(noCell_);
    }

    // The registry id of the child for spot i sits at index i; mutable because the const child()
    // creates them.
    mutable std::vector<QAccessible::Id> children_;
    mutable QAccessible::Id noCell_ = 0;
    // The targets as of the last PageChanged, compared against the new ones to find renamed
    // children.
    std::vector<std::string> names_;
};

// One hot spot: a table cell or a list item.
//
// A table cell is also a table of nothing (no rows, no columns, no cell anywhere): Qt's AT-SPI
// bridge takes a table's questions put to a table cell and asks them of the cell's table
// interface without checking that there is one.
class HotSpotAccessible : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleTableCellInterface,
                          public RowsAndColumnsNeverSelected {
public:
    HotSpotAccessible(THTMLViewer* viewer, int index) : viewer_(viewer), index_(index) {}

    int Index() const { return index_; }
    THTMLViewer* Viewer() const { return viewer_; }

    // Checked against the current spot count on every call, so a reference kept past a page with
    // fewer spots turns invalid instead of reading out of range.
    bool isValid() const override { return viewer_ && index_ >= 0 && index_ < static_cast<int>(Grid().Spots().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return viewer_ ? viewer_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(viewer_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        // Descriptions come from the viewer's HotSpotDescription callback when one is set; without
        // one, every text but the name is empty.
        if (t == QAccessible::Description && isValid() && viewer_->HotSpotDescription)
            return QString::fromStdString(viewer_->HotSpotDescription(Spot().target));
        if (t != QAccessible::Name || !isValid())
            return {};
        return QString::fromStdString(Spot().target);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const html::Rect& r = Spot().rect;
        // Spot rectangles are in page coordinates: the scroll offset is removed before mapping to
        // the screen. For example, a spot at y 300 with ScrollTop 120 lies 180 pixels below the
        // viewer's top.
        return QRect(viewer_->mapToGlobal(QPoint(r.x, r.y - viewer_->ScrollTop())), QSize(r.width, r.height));
    }

    QAccessible::Role role() const override
    {
        // Invalid spots and table cells both answer Cell.
        return isValid() && ShapeOf(Grid()) == Shape::List ? QAccessible::ListItem : QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        // Selected follows the keyboard cursor whether or not the viewer has focus; focused needs
        // both.
        const bool current = viewer_->Keyboard().CurrentSpot() == index_;
        state.selected = current;
        state.focused = current && viewer_->hasFocus();
        state.invisible = !viewer_->isVisible();
        state.disabled = !viewer_->isEnabled();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        // The action interface is offered in every shape; the cell and empty-table interfaces only
        // when the page is a table.
        const bool cell = isValid() && ShapeOf(Grid()) == Shape::Table;
        if (type == QAccessible::TableCellInterface && cell)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::TableInterface && cell)
            return static_cast<QAccessibleTableInterface*>(this);
        return nullptr;
    }

    // ---- actions ----
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override
    {
        if (!isValid() || !viewer_->isEnabled())
            return;
        // The viewer takes the focus first, so it already has focus when the cursor moves onto the
        // spot.
        if (name == setFocusAction()) {
            viewer_->setFocus(Qt::OtherFocusReason);
            viewer_->Keyboard().MoveToSpot(index_);
        } else if (name == pressAction()) {
            viewer_->Keyboard().ActivateSpot(index_);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return {};
    }

    // ---- table cell ----
    bool isSelected() const override { return isValid() && viewer_->Keyboard().CurrentSpot() == index_; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Position and spans come from the grid, so a spot spanning two columns reports columnExtent
    // 2.
    int columnIndex() const override { return isValid() ? Grid().CellOf(index_).column : -1; }
    int rowIndex() const override { return isValid() ? Grid().CellOf(index_).row : -1; }
    int columnExtent() const override { return isValid() ? Grid().ColumnSpan(index_) : 0; }
    int rowExtent() const override { return isValid() ? Grid().RowSpan(index_) : 0; }
    QAccessibleInterface* table() const override { return parent(); }

    // ---- the table of nothing ----
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int, int) const override
    {
        // The table's cell that is nowhere, since the bridge reads whatever this gives.
        QAccessibleInterface* owner = parent();
        QAccessibleTableInterface* grid = owner ? owner->tableInterface() : nullptr;
        // A row and column outside any grid, which the viewer's table answers with its cell that
        // is nowhere; a viewer page that is not a table has no table interface, and this gives
        // null.
        return grid ? grid->cellAt(-1, -1) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int columnCount() const override { return 0; }
    int rowCount() const override { return 0; }

private:
    const html::HotSpotGrid& Grid() const { return viewer_->Keyboard().Grid(); }
    const html::HotSpot& Spot() const { return Grid().Spots()[static_cast<std::size_t>(index_)]; }

    QPointer<THTMLViewer> viewer_;
    int index_;
};

QAccessibleInterface* ViewerAccessible::child(int index) const
{
    // Out of range answers null without creating anything.
    if (index < 0 || index >= childCount())
        return nullptr;
    // Every missing child up to the index is created in order, so children_[i] always belongs to
    // spot i. For example, child(3) with none created makes four.
    while (static_cast<int>(children_.size()) <= index) {
        auto* created = new HotSpotAccessible(Viewer(), static_cast<int>(children_.size()));
        children_.push_back(QAccessible::registerAccessibleInterface(created));
    }
    return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
}

int ViewerAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A child of another viewer, or one whose index is no longer below the spot count, is not a
    // child here.
    const auto* spot = dynamic_cast<const HotSpotAccessible*>(child);
    if (!spot || spot->Viewer() != Viewer() || spot->Index() >= childCount())
        return -1;
    return spot->Index();
}

ViewerAccessible* InterfaceOf(THTMLViewer& viewer)
{
    // Null when the viewer's interface was built by another factory.
    return dynamic_cast<ViewerAccessible*>(QAccessible::queryAccessibleInterface(&viewer));
}

} // namespace

QAccessibleInterface* HTMLViewerAccessible(const QString&, QObject* object)
{
    auto* viewer = qobject_cast<THTMLViewer*>(object);
    // Null for any other object, so Qt moves on to its other factories.
    return viewer ? new ViewerAccessible(viewer) : nullptr;
}

void AnnounceCurrentHotSpot(THTMLViewer& viewer)
{
    // Nothing is built or sent while no assistive tool is listening.
    if (!QAccessible::isActive())
        return;
    const int spot = viewer.Keyboard().CurrentSpot();
    if (spot < 0 || !InterfaceOf(viewer))
        return;
    // A Focus event goes out only while the viewer has focus; the selection follows the cursor
    // either way.
    if (viewer.hasFocus()) {
        QAccessibleEvent focus(&viewer, QAccessible::Focus);
        focus.setChild(spot);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(&viewer, QAccessible::Selection);
    selection.setChild(spot);
    QAccessible::updateAccessibility(&selection);
}

void AnnouncePageChanged(THTMLViewer& viewer)
{
    if (!QAccessible::isActive())
        return;
    // Does nothing when the viewer has no interface of this kind.
    if (ViewerAccessible* iface = InterfaceOf(viewer))
        iface->PageChanged();
}

} // namespace huebox
