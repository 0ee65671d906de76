// Library start-up. The load-time work is the static initialisers of the layer's sources
// (each registers itself with the host's memory manager; hdlx2_tables.cpp builds the tables)
// and, here, the set-up of the loading thread.
#include "hdlx2_startup.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "main_env.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr char kRecursive[] = "\n*** Internal Error: Recursive termination requested.\n";
constexpr char kFailedTermination[] = "\n*** Fatal Error: Failed to complete termination procedures\n";
constexpr char kTerminationRequested[] =
    "Fatal error: Program termination requested. The Kalvane software will now exit.\n";

// Async-signal-safe output of a text.
void WriteText(const char *text, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, size);
        if (written <= 0) return;
        text += written;
        size -= static_cast<size_t>(written);
    }
}

// "Fatal error: SE N thrown. The Kalvane software will now exit.\n", built without the C library.
void WriteSignalReport(int number)
{
    char line[128];
    size_t n = 0;
    auto add = [&](const char *text) {
        while (*text && n < sizeof line) line[n++] = *text++;
    };
    add("Fatal error: SE ");
    char digits[16];
    int d = 0;
    unsigned magnitude = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    do {
        digits[d++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude && d < 15);
    if (number < 0 && n < sizeof line) line[n++] = '-';
    while (d > 0 && n < sizeof line) line[n++] = digits[--d];
    add(" thrown. The Kalvane software will now exit.\n");
    WriteText(line, n);
}

// Puts the platform's default action back for the signal: returning from the handler then
// repeats the fault, which ends the process.
void RestoreDefault(int number)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(number, &action, nullptr);
}

void SignalTranslator(int number, siginfo_t *info, void *)
{
    if (main_terminate_called(false)) {
        // A termination is under way: the signal is not translated.
        RestoreDefault(number);
        return;
    }
    hdlx2_fatal_structured_exception(number, info);
    // The host's callback returned: the default action decides.
    RestoreDefault(number);
}

// The thread's alternate signal stack, so that a stack overflow is reported too.
void InstallSignalStack()
{
    static thread_local char stack[64 * 1024];
    stack_t alternate{};
    alternate.ss_sp = stack;
    alternate.ss_size = sizeof stack;
    sigaltstack(&alternate, nullptr);
}

// The loading thread's set-up, when the library is loaded.
[[maybe_unused]] const bool s_loading_thread_set_up = (hdlx2_install_exception_handlers(), true);

}  // namespace

long hdlx2_fatal_structured_exception(int signal_number, void *signal_info)
{
    if (main_terminate_called(true)) {
        WriteText(kRecursive, sizeof kRecursive - 1);
        ::_exit(2);
    }
    if (long (*callback)(void *) = main_seh_callback.load()) return callback(signal_info);
    WriteSignalReport(signal_number);
    ::_exit(2);
}

void hdlx2_terminate_handler()
{
    try {
        if (main_terminate_called(true)) {
            std::fflush(stdout);
            std::fputs(kRecursive, stderr);
            std::fflush(stderr);
            ::_exit(2);
        }
        if (void (*callback)() = main_terminator_callback.load()) {
            callback();
            return;
        }
        std::fflush(stdout);
        std::fputs(kTerminationRequested, stderr);
        std::fflush(stderr);
        ::_exit(2);
    } catch (...) {
        std::fflush(stdout);
        std::fputs(kFailedTermination, stderr);
        std::fflush(stderr);
        ::_exit(2);
    }
}

void hdlx2_install_exception_handlers()
{
    if (!main_eh_enabled()) return;
    main_terminate_called(false);
    InstallSignalStack();
    struct sigaction action {};
    action.sa_sigaction = SignalTranslator;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int number : kFatalSignals) sigaction(number, &action, nullptr);
    std::set_terminate(hdlx2_terminate_handler);
}
