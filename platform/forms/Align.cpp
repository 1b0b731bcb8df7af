#include "platform/forms/Align.h"

#include <QEvent>
#include <QWidget>

namespace huebox {

namespace {

constexpr const char* kAlignProperty = "hueboxAlign";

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
    if (parent->property("hueboxAlignWatched").toBool())
        return;
    parent->setProperty("hueboxAlignWatched", true);
    parent->installEventFilter(new AlignWatcher(parent));
}

} // namespace

void SetAlign(QWidget* control, TAlign align)
{
    control->setProperty(kAlignProperty, static_cast<int>(align));
    if (QWidget* parent = control->parentWidget()) {
        Watch(parent);
        Realign(parent);
    }
}

TAlign GetAlign(const QWidget* control)
{
    return static_cast<TAlign>(control->property(kAlignProperty).toInt());
}

void Realign(QWidget* parent)
{
    QRect rest = parent->contentsRect();
    const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    auto place = [](QWidget* child, const QRect& r) {
        if (child->geometry() != r)
            child->setGeometry(r);
    };
    auto visibleWith = [&](TAlign align, auto&& action) {
        for (QWidget* child : children)
            if (!child->isWindow() && !child->isHidden() && GetAlign(child) == align)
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
