#pragma once
// The signals that end a program politely (SIGTERM when the session ends, SIGINT from a terminal's
// Ctrl+C, SIGHUP when the terminal goes away) turned into a request that runs in the event loop,
// where the program can close the way its own Close command does.

#include <functional>

namespace huebox {

// From now on each of the three signals calls `request` from the event loop (once per signal that
// arrives; signals arriving together may be taken as one). Needs the Qt application object; a
// second call replaces the request.
void CallOnEndSignals(std::function<void()> request);

} // namespace huebox
