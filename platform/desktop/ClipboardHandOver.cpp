#include "platform/desktop/ClipboardHandOver.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace huebox {

namespace {

// How long the program watches for the manager taking the clipboard over after its answer: the
// notice of it is on its way by then.
constexpr qint64 kTakeOverMs = 500;
// How often the wait looks whether the clipboard is still the program's.
constexpr int kOwnerCheckMs = 10;

xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                                                         &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection)
{
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr), &std::free);
    return reply ? reply->owner : XCB_NONE;
}

// Whether two windows belong to the same X client: the server hands each client its own range of
// resource ids.
bool SameClient(xcb_connection_t* connection, xcb_window_t a, xcb_window_t b)
{
    const std::uint32_t mask = xcb_get_setup(connection)->resource_id_mask;
    return (a & ~mask) == (b & ~mask);
}

// Notes whether the clipboard manager has already fetched the text the program put on the
// clipboard. Managers that keep a history (xfce4-clipman, for one) fetch every new clipboard text at
// once and never answer a request to save it, which they hold already; for them that fetch is the
// answer, and it has come long before the program ends.
class ManagerWatch : public QObject, public QAbstractNativeEventFilter {
public:
    explicit ManagerWatch(xcb_connection_t* connection) : connection_(connection)
    {
        clipboardAtom_ = Atom(connection, "CLIPBOARD");
        managerAtom_ = Atom(connection, "CLIPBOARD_MANAGER");
        for (const char* name : {"UTF8_STRING", "STRING", "TEXT", "text/plain", "text/plain;charset=utf-8"})
            textTargets_.push_back(Atom(connection, name));
        textTargets_.push_back(XCB_ATOM_STRING);
        // Each new text of the program's is a new question.
        connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard)
                fetchedByManager_ = false;
        });
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ManagerWatch() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool FetchedByManager() const { return fetchedByManager_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST)
            return false;
        const auto* request = reinterpret_cast<const xcb_selection_request_event_t*>(event);
        if (request->selection != clipboardAtom_ ||
            std::find(textTargets_.begin(), textTargets_.end(), request->target) == textTargets_.end())
            return false;
        const xcb_window_t manager = SelectionOwner(connection_, managerAtom_);
        if (manager != XCB_NONE && SameClient(connection_, manager, request->requestor))
            fetchedByManager_ = QGuiApplication::clipboard()->ownsClipboard();
        return false;
    }

private:
    xcb_connection_t* connection_;
    xcb_atom_t clipboardAtom_ = XCB_ATOM_NONE;
    xcb_atom_t managerAtom_ = XCB_ATOM_NONE;
    std::vector<xcb_atom_t> textTargets_;
    bool fetchedByManager_ = false;
};

ManagerWatch* watch = nullptr;

// Ends the wait when the manager's answer to our request arrives.
class AnswerWatch : public QAbstractNativeEventFilter {
public:
    AnswerWatch(xcb_window_t requestor, xcb_atom_t selection, QEventLoop& loop)
        : requestor_(requestor), selection_(selection), loop_(loop)
    {
    }
    bool answered = false;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
            return false;
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        if (notify->requestor != requestor_ || notify->selection != selection_)
            return false;
        answered = true;
        loop_.quit();
        return true;
    }

private:
    xcb_window_t requestor_;
    xcb_atom_t selection_;
    QEventLoop& loop_;
};

// Asks the manager to save the clipboard and serves its requests until it answers, takes the
// clipboard over, or the time is up.
void AskManagerToSave(xcb_connection_t* connection, xcb_atom_t manager, int timeoutMs)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    const xcb_window_t requestor = xcb_generate_id(connection);
    xcb_create_window(connection, 0, requestor, screens.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    QEventLoop loop;
    AnswerWatch answer(requestor, manager, loop);
    QCoreApplication::instance()->installNativeEventFilter(&answer);
    xcb_convert_selection(connection, requestor, manager, Atom(connection, "SAVE_TARGETS"),
                          Atom(connection, "HUEBOX_SAVE_TARGETS"), XCB_CURRENT_TIME);
    xcb_flush(connection);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // A manager may take the clipboard over instead of answering: the content is safe then too.
    QTimer takenOver;
    QObject::connect(&takenOver, &QTimer::timeout, &loop, [&] {
        if (!clipboard->ownsClipboard())
            loop.quit();
    });
    takenOver.start(kOwnerCheckMs);
    // The manager's requests for the content are served by the event loop as they come.
    loop.exec();
    QCoreApplication::instance()->removeNativeEventFilter(&answer);
    xcb_destroy_window(connection, requestor);
    xcb_flush(connection);
    // A manager that has saved the content takes the clipboard over; once the program has seen
    // that, it owns nothing Qt would hand over again.
    if (answer.answered && SelectionOwner(connection, Atom(connection, "CLIPBOARD")) != XCB_NONE) {
        QElapsedTimer waited;
        waited.start();
        while (clipboard->ownsClipboard() && waited.elapsed() < kTakeOverMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (clipboard->ownsClipboard())
                QThread::msleep(2);
        }
    }
}

} // namespace

void WatchClipboardManager()
{
    if (watch)
        return;
    if (xcb_connection_t* connection = X11Connection())
        watch = new ManagerWatch(connection);
}

void HandClipboardToManager(int timeoutMs)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const xcb_atom_t manager = Atom(connection, "CLIPBOARD_MANAGER");
    if (clipboard->ownsClipboard() && manager != XCB_ATOM_NONE && SelectionOwner(connection, manager) != XCB_NONE) {
        if (watch && watch->FetchedByManager()) {
            // The manager holds the text already and takes the clipboard over once it is given up,
            // as it would once the program is gone.
            clipboard->clear(QClipboard::Clipboard);
        } else {
            AskManagerToSave(connection, manager, timeoutMs);
        }
    }
    // The primary selection (the hidden edit's text) is never handed over: owned at the end, it would
    // only make Qt ask the manager again.
    if (clipboard->ownsSelection())
        clipboard->clear(QClipboard::Selection);
    delete watch;
    watch = nullptr;
}

} // namespace huebox
