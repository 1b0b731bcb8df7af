#pragma once
// The clipboard's hand-over to the desktop's clipboard manager when the program ends.
//
// A program that owns the clipboard takes its content with it when it ends, unless a clipboard
// manager (the owner of CLIPBOARD_MANAGER on X11) saves it first: the program asks it to
// SAVE_TARGETS and serves its requests for the content until it answers. Qt does this as it shuts
// down, and waits up to 5 seconds for the answer. Managers that keep a history (xfce4-clipman, for
// one) fetch each new clipboard text at once and never answer that request, so every exit after a
// pick lingered for those 5 seconds. Here the program notes when the manager has fetched its current
// text: that is the answer, and then the program only gives the clipboard up, which such a manager
// takes as its cue to serve the text itself. Otherwise it asks as Qt would, while its event loop
// still serves the manager's requests, and stops waiting as soon as the manager answers or takes
// the clipboard over.

namespace huebox {

// Starts noting the clipboard manager's fetches (X11 only); before the event loop runs.
void WatchClipboardManager();

// Hands the clipboard over, where the program owns it and a clipboard manager runs; waits at most
// `timeoutMs` for the manager's answer. Afterwards the program owns no selection that would make Qt
// start a hand-over of its own. Nothing happens outside X11.
void HandClipboardToManager(int timeoutMs = 5000);

} // namespace huebox
