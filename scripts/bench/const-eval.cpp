// Timing of constant evaluation (run by scripts/bench/const-eval.sh): the parameters of a
// generated module are evaluated as `hdlx2 --param-values` evaluates them (the host's own
// code, its output thrown away). Two inputs: a constant function whose loop makes 10^4, 10^5
// and 10^6 passes (loop limit raised), and a chain of 10^4 and 10^5 parameters, each using
// the one before. Targets: 10 times the size within 11 times the time, and a loop pass no
// dearer than one of iverilog (when installed) running the same function while it
// elaborates the module. Times are processor milliseconds of the process; iverilog's are
// wall-clock times of its run, less the run of the same module with a loop of no passes.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "Message.h"
#include "RuntimeVariables.h"
#include "VeriBaseValue.h"
#include "VeriTreeNode.h"
#include "hdlx2_params.h"
#include "veri_file.h"

namespace {

double CpuMs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::string TempDir()
{
    const char *dir = std::getenv("TMPDIR");
    return dir && *dir ? dir : "/tmp";
}

std::string Write(const std::string &stem, const std::string &text)
{
    const std::string path = TempDir() + "/bench-const-eval-" + std::to_string(getpid()) + "-" + stem + ".sv";
    std::ofstream(path) << text;
    return path;
}

std::string LoopModule(unsigned passes)
{
    return "module top;\n"
           "  function automatic integer mix(input integer n);\n"
           "    integer s, i;\n"
           "    s = 0;\n"
           "    for (i = 0; i < n; i = i + 1) s = s + (i ^ (i >> 3));\n"
           "    return s;\n"
           "  endfunction\n"
           "  localparam P = mix(" +
           std::to_string(passes) + ");\n  initial $display(\"%0d\", P);\nendmodule\n";
}

std::string ChainModule(unsigned count)
{
    std::string text = "module top;\n  localparam P0 = 1;\n";
    for (unsigned i = 1; i < count; i++)
        text += "  localparam [31:0] P" + std::to_string(i) + " = P" + std::to_string(i - 1) + " + " + std::to_string(i % 7) + ";\n";
    return text + "endmodule\n";
}

struct Timing {
    double analyse_ms = 0;
    double evaluate_ms = 0;
};

// Analyses the file into a fresh library and evaluates the parameters of top, with standard
// output sent to /dev/null meanwhile.
Timing Evaluate(const std::string &path)
{
    Timing timing;
    veri_file::Reset();
    RuntimeVariables::SetInt("veri_loop_limit", 2000000);
    double start = CpuMs();
    veri_file::Analyze(path.c_str(), SYSTEM_VERILOG, "work", 0);
    timing.analyse_ms = CpuMs() - start;
    std::fflush(stdout);
    const int saved = dup(1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(null);
    start = CpuMs();
    PrintParameterValues({"top"}, "work");
    timing.evaluate_ms = CpuMs() - start;
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    return timing;
}

// Wall-clock milliseconds of iverilog compiling the file (elaboration evaluates the
// parameters); negative when iverilog does not run.
double Icarus(const std::string &path)
{
    const std::string command = "iverilog -g2012 -o /dev/null '" + path + "' >/dev/null 2>&1";
    double best = -1;
    for (int run = 0; run < 3; run++) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) return -1;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (best < 0 || ms < best) best = ms;
    }
    return best;
}

} // namespace

int main()
{
    MessagePrinter::SetConsoleOutput(0);
    unsigned missed = 0;

    std::printf("%-36s %10s %12s %12s %14s\n", "input", "size", "analyse ms", "evaluate ms", "us per unit");
    double loop_ms[3] = {0, 0, 0};
    const unsigned passes[3] = {10000, 100000, 1000000};
    for (int i = 0; i < 3; i++) {
        const std::string path = Write("loop" + std::to_string(i), LoopModule(passes[i]));
        const Timing t = Evaluate(path);
        loop_ms[i] = t.evaluate_ms;
        std::printf("%-36s %10u %12.2f %12.2f %14.3f\n", "constant function, loop passes", passes[i], t.analyse_ms,
                    t.evaluate_ms, t.evaluate_ms * 1e3 / passes[i]);
        std::remove(path.c_str());
    }
    double chain_ms[2] = {0, 0};
    const unsigned counts[2] = {10000, 100000};
    for (int i = 0; i < 2; i++) {
        const std::string path = Write("chain" + std::to_string(i), ChainModule(counts[i]));
        const Timing t = Evaluate(path);
        chain_ms[i] = t.evaluate_ms;
        std::printf("%-36s %10u %12.2f %12.2f %14.3f\n", "chain of parameters", counts[i], t.analyse_ms, t.evaluate_ms,
                    t.evaluate_ms * 1e3 / counts[i]);
        std::remove(path.c_str());
    }
    veri_file::Reset();

    std::printf("\n");
    for (int i = 0; i < 2; i++) {
        const double ratio = loop_ms[i] > 0 ? loop_ms[i + 1] / loop_ms[i] : 0;
        const bool met = ratio <= 11;
        missed += !met;
        std::printf("loop passes %u -> %u: %.1fx the time (target at most 11x): %s\n", passes[i], passes[i + 1], ratio,
                    met ? "met" : "missed");
    }
    const double chain_ratio = chain_ms[0] > 0 ? chain_ms[1] / chain_ms[0] : 0;
    missed += chain_ratio > 11;
    std::printf("chain %u -> %u: %.1fx the time (target at most 11x): %s\n", counts[0], counts[1], chain_ratio,
                chain_ratio <= 11 ? "met" : "missed");

    // iverilog on the same function: its time per pass beyond a loop of no passes.
    const std::string none = Write("icarus0", LoopModule(0)), many = Write("icarus1", LoopModule(100000));
    const double base = Icarus(none), full = base < 0 ? -1 : Icarus(many);
    std::remove(none.c_str());
    std::remove(many.c_str());
    const double ours = loop_ms[1] * 1e3 / passes[1];
    if (full < 0) {
        std::printf("iverilog per loop pass: not measured (iverilog does not run)\n");
    } else {
        const double theirs = (full - base) * 1e3 / 100000;
        const bool met = ours <= theirs;
        missed += !met;
        std::printf("per loop pass: %.3f us; iverilog %.3f us (target: no dearer): %s\n", ours, theirs,
                    met ? "met" : "missed");
    }
    return missed ? 1 : 0;
}
