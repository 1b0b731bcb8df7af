// A small clipboard manager for the end-to-end suite, after the freedesktop clipboard-manager
// convention: it owns the CLIPBOARD_MANAGER selection; a program that ends normally while it owns the
// clipboard asks it to SAVE_TARGETS; it then fetches the clipboard's text, answers that it is done,
// takes the clipboard over and serves the text from then on. A program that dies without a normal
// shutdown never asks, and its clipboard goes with it.
//
//   clipboard_keeper [--all-targets]   (runs until it is ended; prints "ready" once it owns
//                                       CLIPBOARD_MANAGER)
// With --all-targets it fetches the way desktop clipboard managers do: it asks for the list of
// targets and for the text in several of them at once, all requests sent before the first answer
// is read, and answers SAVE_TARGETS once every request has been answered (or after 10 seconds).
// With --history it behaves as managers that keep a history do (xfce4-clipman): it fetches each new
// clipboard text as soon as another program takes the clipboard, never answers SAVE_TARGETS, and
// takes the clipboard over with the last text whenever no one owns it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

struct Atoms {
    Atom clipboard, manager, saveTargets, targets, utf8, text, property;
};

// Converts the clipboard to text into our own property and waits for the owner's answer.
bool FetchClipboardText(Display* display, Window window, const Atoms& atoms, std::string& text)
{
    XConvertSelection(display, atoms.clipboard, atoms.utf8, atoms.property, window, CurrentTime);
    XFlush(display);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != SelectionNotify || event.xselection.selection != atoms.clipboard)
            continue;
        if (event.xselection.property == None)
            return false;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, atoms.property, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                               &count, &after, &data) != Success)
            return false;
        text.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return true;
    }
}

// Asks for several targets at once, each into its own property, then reads the answers as they come.
bool FetchAllTargets(Display* display, Window window, const Atoms& atoms, std::string& text)
{
    const Atom targets[] = {atoms.targets, atoms.utf8, XA_STRING, atoms.text};
    Atom properties[4];
    for (int i = 0; i < 4; ++i) {
        const std::string name = "CLIPBOARD_KEEPER_" + std::to_string(i);
        properties[i] = XInternAtom(display, name.c_str(), False);
        XConvertSelection(display, atoms.clipboard, targets[i], properties[i], window, CurrentTime);
    }
    XFlush(display);
    bool fetched = false;
    int answered = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answered < 4 && std::chrono::steady_clock::now() < deadline) {
        if (!XPending(display)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != SelectionNotify || event.xselection.selection != atoms.clipboard)
            continue;
        ++answered;
        if (event.xselection.target != atoms.utf8 || event.xselection.property == None)
            continue;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, event.xselection.property, 0, 1 << 20, True, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success) {
            text.assign(reinterpret_cast<const char*>(data), count);
            XFree(data);
            fetched = true;
        }
    }
    std::printf("answered %d of 4 requests\n", answered);
    std::fflush(stdout);
    return fetched && answered == 4;
}

void Reply(Display* display, const XSelectionRequestEvent& request, Atom property)
{
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = request.display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = property;
    reply.xselection.time = request.time;
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XFlush(display);
}

} // namespace

int main(int argc, char** argv)
{
    const bool allTargets = argc > 1 && std::strcmp(argv[1], "--all-targets") == 0;
    const bool history = argc > 1 && std::strcmp(argv[1], "--history") == 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "clipboard_keeper: cannot open the display\n");
        return 1;
    }
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atoms atoms{XInternAtom(display, "CLIPBOARD", False),   XInternAtom(display, "CLIPBOARD_MANAGER", False),
                      XInternAtom(display, "SAVE_TARGETS", False), XInternAtom(display, "TARGETS", False),
                      XInternAtom(display, "UTF8_STRING", False),  XInternAtom(display, "TEXT", False),
                      XInternAtom(display, "CLIPBOARD_KEEPER", False)};
    XSetSelectionOwner(display, atoms.manager, window, CurrentTime);
    if (XGetSelectionOwner(display, atoms.manager) != window) {
        std::fprintf(stderr, "clipboard_keeper: another clipboard manager runs\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    std::string kept;
    bool owning = false;
    Window seenOwner = None;
    for (;;) {
        if (history && !XPending(display)) {
            // Watches the clipboard's owner: a new one's text is fetched at once, and a clipboard that
            // no one owns is taken over.
            const Window owner = XGetSelectionOwner(display, atoms.clipboard);
            if (owner != seenOwner && owner != None && owner != window) {
                std::string text;
                if (FetchClipboardText(display, window, atoms, text)) {
                    kept = text;
                    std::printf("fetched %zu bytes\n", kept.size());
                    std::fflush(stdout);
                }
            } else if (owner == None && !kept.empty()) {
                XSetSelectionOwner(display, atoms.clipboard, window, CurrentTime);
                owning = XGetSelectionOwner(display, atoms.clipboard) == window;
            }
            seenOwner = owner;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionClear && event.xselectionclear.selection == atoms.clipboard) {
            owning = false;
            continue;
        }
        if (event.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        const Atom property = request.property == None ? request.target : request.property;
        if (request.selection == atoms.manager && request.target == atoms.saveTargets && history) {
            std::printf("asked to save, not answering\n");
            std::fflush(stdout);
        } else if (request.selection == atoms.manager && request.target == atoms.saveTargets && owning) {
            // Asked again after taking the clipboard over: the content is already here.
            Reply(display, request, property);
        } else if (request.selection == atoms.manager && request.target == atoms.saveTargets) {
            std::string text;
            const bool fetched = allTargets ? FetchAllTargets(display, window, atoms, text)
                                            : FetchClipboardText(display, window, atoms, text);
            Reply(display, request, fetched ? property : None);
            if (fetched) {
                kept = text;
                XSetSelectionOwner(display, atoms.clipboard, window, CurrentTime);
                owning = XGetSelectionOwner(display, atoms.clipboard) == window;
                std::printf("kept %zu bytes\n", kept.size());
                std::fflush(stdout);
            }
        } else if (request.selection == atoms.clipboard && owning) {
            if (request.target == atoms.targets) {
                const Atom offered[] = {atoms.targets, atoms.utf8, XA_STRING, atoms.text};
                XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(offered), 4);
                Reply(display, request, property);
            } else if (request.target == atoms.utf8 || request.target == XA_STRING || request.target == atoms.text) {
                XChangeProperty(display, request.requestor, property, request.target == atoms.utf8 ? atoms.utf8 : XA_STRING,
                                8, PropModeReplace, reinterpret_cast<const unsigned char*>(kept.data()),
                                static_cast<int>(kept.size()));
                Reply(display, request, property);
            } else {
                Reply(display, request, None);
            }
        } else {
            Reply(display, request, None);
        }
    }
}
