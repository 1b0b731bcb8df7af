#pragma once
// Aligned controls: top-aligned controls stack down from the top of their parent's client area in
// creation order, bottom-aligned ones up from its bottom, left and right ones fill the height that
// remains, and one client-aligned control fills the rest. Unaligned controls keep their place.

#include <QObject>

class QWidget;

namespace huebox {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

void SetAlign(QWidget* control, TAlign align);
TAlign GetAlign(const QWidget* control);
// Lays out the aligned children of `parent` inside its contents rectangle.
void Realign(QWidget* parent);
// Lays out `root` and every control inside it, outermost first (a hidden window gets no resize
// events, so a freshly built one is laid out this way).
void RealignAll(QWidget* root);

} // namespace huebox
