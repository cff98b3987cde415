/*
 * Turns SIGTERM and SIGINT into a callback on the UI thread through a socket pair. The handler
 * only writes one byte into one end. A QSocketNotifier on the other end wakes the event loop, and
 * its slot drains the socket and runs the callback. The constructor installs the handlers only
 * once the pair exists, and the destructor puts the default actions back.
 */
#include "ui/SignalCloser.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>

namespace {
// Both ends of the socket pair, shared by the handler and the constructor; they are file-level
// because a signal handler can reach only global state.
int g_fds[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // Only async-signal-safe work here: the UI thread does the rest.
    [[maybe_unused]] const auto n = ::write(g_fds[0], &byte, 1);
}
}  // namespace

SignalCloser::SignalCloser(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    // If the pair cannot be made, no handler is installed and both signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_fds) != 0)
        return;
    notifier_ = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char buf[16];
        // Several signals may arrive before this slot runs; the nonblocking read empties them all,
        // so one wakeup runs the callback once.
        while (::read(g_fds[1], buf, sizeof buf) > 0) {
        }
        if (onSignal_)
            onSignal_();
    });
    struct sigaction sa {};
    sa.sa_handler = ::onSignal;
    sigemptyset(&sa.sa_mask);
    // System calls that the signal interrupts resume instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
}

// With the default actions back, a later signal ends the program as usual instead of writing to a
// socket no notifier watches.
SignalCloser::~SignalCloser() {
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
}
