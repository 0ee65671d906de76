// bench_host_messages: the cost of kernel messages translated into host messages against the
// kernel's own console lines, in one process.
//
//   bench_host_messages [--runs N] [--messages M]
//
// Emits M kernel messages (default 1000000) through MessagePrinter::Emit, a fixed mix of
// translated errors, warnings and infos with 0 to 5 arguments, untranslated ones, messages
// without id and entries of the debug log, at lines that differ so that none is a duplicate;
// the error count (and with it the printer's table of places) is reset every 15 errors. Both
// ways print to /dev/null: once by the kernel's console, once through the translation to the
// host's messages (not recorded). N runs each way (default 3), alternating which goes first;
// prints the best processor time of each, their ratio, and the peak memory of the first
// translated run after a quarter of the messages and after all of them.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/core.h>

#include "LineFile.h"
#include "Message.h"
#include "hdlx2_msg_handler_auto.h"

namespace {

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

constexpr unsigned kFiles = 8;
constexpr unsigned kKinds = 12;

// The message of kind `kind` at the location.
void EmitOne(unsigned kind, LineFileWord at, unsigned n)
{
    const int i = static_cast<int>(n % 1000);
    switch (kind) {
    case 0: MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1020", at, "default case should appear only once"); break;
    case 1: MessagePrinter::Emit(MESSAGE_WARNING, "VERI-1620", at, "expected a system function, not system task '$%s'", "display"); break;
    case 2: MessagePrinter::Emit(MESSAGE_INFO, "VERI-1177", at, "see declaration of '%s'", "x"); break;
    case 3:
        MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1595", at,
                             "port count %d of '%s' in subclass does not match with port count %d in superclass", i, "c",
                             i + 1);
        break;
    case 4:
        MessagePrinter::Emit(MESSAGE_WARNING, "VERI-2588", at, "illegal entry at %s:%d for index %d in range [%d:%d]", "a.v",
                             i, 3, 0, 7);
        break;
    case 5:
        MessagePrinter::Emit(MESSAGE_INFO, "VHDL-1805", at,
                             "comparison between unequal length arrays in operator '%s'; left argument length %d is "
                             "different from right argument length %d",
                             "=", 4, i);
        break;
    case 6: MessagePrinter::Emit(MESSAGE_WARNING, "VERI-1229", at, "%s instantiation should have an instance name", "m"); break;
    case 7: MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1284", at, "value %G is out of range", 1e300); break;
    // untranslated: a warning whose id only the error map holds, and an error without id
    case 8: MessagePrinter::Emit(MESSAGE_ERROR, "VERI-1620", at, "expected a system function, not system task '$%s'", "x"); break;
    case 9: MessagePrinter::Emit(MESSAGE_WARNING, nullptr, at, "a message of the printer's own, number %d", i); break;
    // entries of the debug log
    case 10: MessagePrinter::Emit(MESSAGE_INFO, "VHDL-1012", at, "analyzing entity '%s'", "top"); break;
    default: MessagePrinter::Emit(MESSAGE_INFO, "VERI-1018", at, "compiling module '%s'", "top"); break;
    }
}

// Emits the messages; answers the processor seconds. `quarter_peak`, when given, receives the
// peak memory after a quarter of them.
double EmitAll(unsigned messages, long *quarter_peak)
{
    static const char *const files[kFiles] = {"/bench/rtl/a.v", "/bench/rtl/b.v", "/bench/rtl/c.sv", "/bench/rtl/d.v",
                                              "/bench/rtl/e.vhd", "/bench/rtl/f.v", "/bench/rtl/g.sv", "/bench/rtl/h.v"};
    MessagePrinter::ResetErrorCount();
    unsigned errors = 0;
    const double start = CpuSeconds();
    for (unsigned n = 0; n < messages; n++) {
        if (quarter_peak && n == messages / 4) *quarter_peak = PeakKilobytes();
        const unsigned kind = n % kKinds;
        // every message its own line: no two alike
        const LineFileWord at = LineFile::EncodeWithAbsoluteName(files[n % kFiles], files[n % kFiles], 1 + n / kFiles);
        EmitOne(kind, at, n);
        if (kind == 0 || kind == 3 || kind == 7 || kind == 8) {
            if (++errors == 15) {
                MessagePrinter::ResetErrorCount();
                errors = 0;
            }
        }
    }
    return CpuSeconds() - start;
}

int Usage()
{
    std::fprintf(stderr, "usage: bench_host_messages [--runs N] [--messages M]\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    int runs = 3;
    long messages = 1000000;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (arg == "--messages" && i + 1 < argc) {
            messages = std::atol(argv[++i]);
        } else {
            return Usage();
        }
    }
    if (runs < 1 || messages < 4) return Usage();

    // The messages go to /dev/null; the figures to the standard output given.
    const int report_fd = dup(1);
    FILE *report = report_fd >= 0 ? fdopen(report_fd, "w") : nullptr;
    if (!report || !std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) return 2;

    hdlx2_init_message_translation();
    hdlx2_set_kernel_message_form(false);
    double best_kernel = 1e30, best_host = 1e30;
    long quarter_peak = 0, full_peak = 0;
    for (int run = 0; run < runs; run++) {
        for (int way = 0; way < 2; way++) {
            const bool host = (way == 0) == (run % 2 == 0);
            MessagePrinter::SetConsoleOutput(host ? 0 : 1);
            MessagePrinter::SetMessageCallback(host ? hdlx2_kernel_message_callback : nullptr);
            const bool measure = host && run == 0;
            const double seconds = EmitAll(static_cast<unsigned>(messages), measure ? &quarter_peak : nullptr);
            if (measure) full_peak = PeakKilobytes();
            double &best = host ? best_host : best_kernel;
            if (seconds < best) best = seconds;
        }
    }
    MessagePrinter::SetMessageCallback(nullptr);
    fmt::print(report, "messages={} runs={}\n", messages, runs);
    fmt::print(report, "kernel_console_s={:.3f}\n", best_kernel);
    fmt::print(report, "host_translated_s={:.3f}\n", best_host);
    fmt::print(report, "translated_over_console={:.3f}\n", best_host / best_kernel);
    fmt::print(report, "peak_kb_quarter={} peak_kb_all={}\n", quarter_peak, full_peak);
    fmt::print(report, "peak_growth={:.4f}\n", static_cast<double>(full_peak) / static_cast<double>(quarter_peak));
    std::fclose(report);
    return 0;
}
