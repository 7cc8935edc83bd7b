#include "Interrupt.h"

#include <cerrno>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace cli {
namespace {

constexpr char kPressed = 1;
constexpr char kStop = 0;

// The pipe's writing end for the handler: writing is all a signal handler may safely do.
std::atomic<int> handlerPipe{-1};

void onSigint(int) {
    const int saved = errno;
    const int fd = handlerPipe.load();
    if (fd >= 0) {
        const char byte = kPressed;
        const ssize_t written = ::write(fd, &byte, 1);   // a full pipe already holds a press
        (void)written;
    }
    errno = saved;
}

}  // namespace

InterruptHook::InterruptHook(std::function<void()> onInterrupt) : onInterrupt_(std::move(onInterrupt)) {
    if (::pipe2(pipe_, O_CLOEXEC) != 0) return;
    ::fcntl(pipe_[1], F_SETFL, O_NONBLOCK);
    handlerPipe = pipe_[1];
    struct sigaction action {};
    action.sa_handler = onSigint;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    installed_ = ::sigaction(SIGINT, &action, &previous_) == 0;
    watcher_ = std::thread([this] { watch(); });
    // This thread waits for the key meanwhile: the signal goes to another one, so no call
    // of it breaks off with EINTR.
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    blocked_ = ::pthread_sigmask(SIG_BLOCK, &interrupt, &previousMask_) == 0;
}

InterruptHook::~InterruptHook() {
    if (blocked_) ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    if (installed_) ::sigaction(SIGINT, &previous_, nullptr);
    handlerPipe = -1;
    if (watcher_.joinable()) {
        const char byte = kStop;
        while (::write(pipe_[1], &byte, 1) < 0 && errno == EINTR) {
        }
        watcher_.join();
    }
    for (const int fd : pipe_)
        if (fd >= 0) ::close(fd);
}

void InterruptHook::watch() {
    for (;;) {
        char byte = kStop;
        const ssize_t got = ::read(pipe_[0], &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0 || byte == kStop) return;
        interrupted_ = true;
        if (onInterrupt_) onInterrupt_();
    }
}

}  // namespace cli
