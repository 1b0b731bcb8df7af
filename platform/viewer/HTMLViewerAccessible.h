#pragma once
// What assistive tools (screen readers) see of a THTMLViewer: a page whose hot spots lie in more
// than one row is a table of cells, one row of them a list of items, each named by its target and
// offering the actions press (what a click does) and focus (what moving the keyboard cursor there
// does); a page without hot spots is a label whose name is the page's text.

class QAccessibleInterface;
class QObject;
class QString;

namespace huebox {

class THTMLViewer;

// The viewer's interface, or null for other objects (for the accessibility factory).
QAccessibleInterface* HTMLViewerAccessible(const QString& className, QObject* object);

// Tell assistive tools that the keyboard cursor is on another hot spot, or that the page changed.
void AnnounceCurrentHotSpot(THTMLViewer& viewer);
void AnnouncePageChanged(THTMLViewer& viewer);

} // namespace huebox
