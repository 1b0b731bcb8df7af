/*
 * Turns SIGTERM, SIGINT and SIGHUP into a call made from the Qt event loop. The signal handler
 * only writes one byte into a socket pair. A socket notifier on the other end drains it and runs
 * the stored request.
 */
#include "platform/desktop/EndSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace huebox {

namespace {

// The handler may do next to nothing: it writes a byte into a socket that the event loop watches.
int signalWriteEnd = -1;

extern "C" void OnEndSignal(int)
{
    // Saved and restored because write may set errno, which the interrupted code would then see
    // changed.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
    errno = saved;
}

std::function<void()>& Request()
{
    static std::function<void()> request;
    return request;
}

} // namespace

void CallOnEndSignals(std::function<void()> request)
{
    Request() = std::move(request);
    // Already set up: only the request is replaced.
    if (signalWriteEnd >= 0)
        return;
    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends.data()) != 0)
        return;
    signalWriteEnd = ends[1];
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [readEnd = ends[0]] {
        char bytes[64];
        // The nonblocking socket is emptied in full, so bytes from several signals lead to one
        // call and the notifier does not fire for them again.
        while (::read(readEnd, bytes, sizeof bytes) > 0) {
        }
        if (Request())
            Request()();
    });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    // System calls the signal interrupts are restarted instead of failing.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace huebox
