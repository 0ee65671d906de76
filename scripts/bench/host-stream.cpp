// bench_host_stream: the cost of reading source files through the host's input stream
// (HDLX2_ISTREAM) against the kernel's own stream, in one process.
//
//   bench_host_stream [--runs N] -f LIST
//
// Analyses the files of LIST (one path a line) with the Verilog reader in SystemVerilog mode,
// N times each way (default 5), alternating which way goes first; the trees are reset between
// runs and only the analysis is timed (processor time). Prints the best time of each way,
// their ratio and the errors each way reported (which must agree).
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "LineFile.h"
#include "Message.h"
#include "hdlx2_std.h"
#include "hdlx2_utility.h"
#include "veri_file.h"

namespace {

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One analysis of every file through the given stream factory (null: the kernel's stream);
// answers the processor seconds and the errors reported.
double AnalyseAll(const std::vector<std::string> &files, dravik_stream_factory factory, unsigned *errors)
{
    veri_file::RegisterStreamCallback(factory);
    const unsigned before = MessagePrinter::TotalErrorCount();
    LoadStdPackage();
    const double start = CpuSeconds();
    for (const std::string &file : files) veri_file::Analyze(file.c_str(), SYSTEM_VERILOG, "work", 1);
    const double seconds = CpuSeconds() - start;
    *errors = MessagePrinter::TotalErrorCount() - before;
    veri_file::Reset();
    LineFile::ResetAll();
    return seconds;
}

}  // namespace

int main(int argc, char **argv)
{
    std::string list;
    int runs = 5;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        if (arg == "-f" && i + 1 < argc) {
            list = argv[++i];
        } else if (arg == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else {
            fmt::print(stderr, "usage: bench_host_stream [--runs N] -f LIST\n");
            return 2;
        }
    }
    std::ifstream in(list);
    if (list.empty() || !in || runs < 1) {
        fmt::print(stderr, "usage: bench_host_stream [--runs N] -f LIST\n");
        return 2;
    }
    std::vector<std::string> files;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) files.push_back(line);
    MessagePrinter::SetConsoleOutput(0);

    double best_host = 1e30, best_kernel = 1e30;
    unsigned errors_host = 0, errors_kernel = 0;
    for (int run = 0; run < runs; run++) {
        for (int way = 0; way < 2; way++) {
            const bool host = (way == 0) == (run % 2 == 0);
            unsigned errors = 0;
            const double seconds = AnalyseAll(files, host ? hdlx2_istream_new : nullptr, &errors);
            (host ? errors_host : errors_kernel) = errors;
            double &best = host ? best_host : best_kernel;
            if (seconds < best) best = seconds;
        }
    }
    fmt::print("files={} runs={}\n", files.size(), runs);
    fmt::print("kernel_stream_s={:.3f} errors={}\n", best_kernel, errors_kernel);
    fmt::print("host_stream_s={:.3f} errors={}\n", best_host, errors_host);
    fmt::print("host_over_kernel={:.4f}\n", best_host / best_kernel);
    return errors_host == errors_kernel ? 0 : 1;
}
