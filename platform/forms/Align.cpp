#include "platform/forms/Align.h"

#include <QEvent>
#include <QVarLengthArray>
#include <QWidget>

#include <unordered_map>

namespace huebox {

namespace {

// What the alignment code knows about a control: its alignment, and whether it watches its own
// children. Kept beside the controls rather than in them, so that reading an alignment (labels do
// on every caption change, the layout for every child) is one hash look-up; an entry goes with its
// control.
struct AlignState {
    TAlign align = TAlign::alNone;
    bool watched = false;
};

std::unordered_map<const QObject*, AlignState>& States()
{
    // Never destroyed: controls that outlive static destruction may still leave.
    static auto* states = new std::unordered_map<const QObject*, AlignState>;
    return *states;
}

AlignState& StateOf(QObject* control)
{
    auto [it, added] = States().try_emplace(control);
    if (added)
        QObject::connect(control, &QObject::destroyed, [](QObject* gone) { States().erase(gone); });
    return it->second;
}

// Re-runs the layout whenever an aligned child's parent changes size.
class AlignWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            Realign(static_cast<QWidget*>(watched));
        return false;
    }
};

void Watch(QWidget* parent)
{
    AlignState& state = StateOf(parent);
    if (state.watched)
        return;
    state.watched = true;
    parent->installEventFilter(new AlignWatcher(parent));
}

} // namespace

void SetAlign(QWidget* control, TAlign align)
{
    StateOf(control).align = align;
    if (QWidget* parent = control->parentWidget()) {
        Watch(parent);
        Realign(parent);
    }
}

TAlign GetAlign(const QWidget* control)
{
    const auto& states = States();
    const auto it = states.find(control);
    return it == states.end() ? TAlign::alNone : it->second.align;
}

void Realign(QWidget* parent)
{
    QRect rest = parent->contentsRect();
    // The aligned children in child order; placing one may add or remove children, so the list is
    // taken first.
    QVarLengthArray<std::pair<QWidget*, TAlign>, 16> children;
    for (QObject* object : parent->children()) {
        if (!object->isWidgetType())
            continue;
        auto* child = static_cast<QWidget*>(object);
        const TAlign align = GetAlign(child);
        if (align != TAlign::alNone)
            children.append({child, align});
    }
    auto place = [](QWidget* child, const QRect& r) {
        if (child->geometry() != r)
            child->setGeometry(r);
    };
    auto visibleWith = [&](TAlign align, auto&& action) {
        for (const auto& [child, childAlign] : children)
            if (childAlign == align && !child->isWindow() && !child->isHidden())
                action(child);
    };
    visibleWith(TAlign::alTop, [&](QWidget* c) {
        place(c, QRect(rest.left(), rest.top(), rest.width(), c->height()));
        rest.setTop(rest.top() + c->height());
    });
    visibleWith(TAlign::alBottom, [&](QWidget* c) {
        place(c, QRect(rest.left(), rest.bottom() + 1 - c->height(), rest.width(), c->height()));
        rest.setBottom(rest.bottom() - c->height());
    });
    visibleWith(TAlign::alLeft, [&](QWidget* c) {
        place(c, QRect(rest.left(), rest.top(), c->width(), rest.height()));
        rest.setLeft(rest.left() + c->width());
    });
    visibleWith(TAlign::alRight, [&](QWidget* c) {
        place(c, QRect(rest.right() + 1 - c->width(), rest.top(), c->width(), rest.height()));
        rest.setRight(rest.right() - c->width());
    });
    visibleWith(TAlign::alClient, [&](QWidget* c) { place(c, QRect(rest.topLeft(), rest.size().expandedTo(QSize(0, 0)))); });
}

} // namespace huebox

namespace huebox {

void RealignAll(QWidget* root)
{
    Realign(root);
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            RealignAll(child);
}

} // namespace huebox
