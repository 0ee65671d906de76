// bench-file-sort: figures of the source-file ordering through its public entry points
// (hdl_file_sort::AddFile, hdl_file_sort::ResolveAndSort).
//
//   bench-file-sort DIR [--scan-only | --scan-once | --order-only | --order-once N]
//
// --order-once N orders N packages once, and --scan-once scans the RTL once, for a profiler
// to see one run alone.
//
// 1. Ordering: packages importing earlier packages (five imports each), registered in a
//    shuffled order and served from memory, at a base size and at four times that, for bases
//    of 10,000 and 40,000 packages; the scan (registration) and the ordering are timed apart.
// 2. Scanning: about 50 MB of generated RTL (comments, macros, includes, instances) written
//    below DIR and registered from the disk.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "Message.h"
#include "hdl_file_sort.h"

namespace {

std::unordered_map<std::string, std::string> g_served;

// An input stream over a text held in memory.
class TextStream : public dravik_stream {
public:
    explicit TextStream(const std::string *text) : _text(text) {}
    bool read(char *buffer, int32_t count) override
    {
        size_t n = std::min<size_t>((size_t)count, _text->size() - _pos);
        _text->copy(buffer, n, _pos);
        _pos += n;
        _last = (int64_t)n;
        if (_pos == _text->size()) _eof = true;
        return true;
    }
    int64_t gcount() override { return _last; }
    bool eof() override { return _eof; }
    bool fail() override { return false; }
    bool bad() override { return false; }

private:
    const std::string *_text;
    size_t _pos = 0;
    int64_t _last = 0;
    bool _eof = false;
};

dravik_stream *OpenServed(const char *path)
{
    auto found = g_served.find(path);
    return found == g_served.end() ? nullptr : new TextStream(&found->second);
}

// Processor time of this thread: the figures hold for one core whatever else the machine runs.
double CpuSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

struct OrderFigures {
    double scan = 0;
    double order = 0;
    unsigned files = 0;
    unsigned imports = 0;
};

OrderFigures OrderPackagesOnce(unsigned count, unsigned imports_each, unsigned seed)
{
    std::mt19937 random(seed);
    g_served.clear();
    std::vector<std::string> paths;
    OrderFigures figures;
    for (unsigned i = 0; i < count; i++) {
        std::string text = fmt::format("package p{};\n", i);
        for (unsigned k = 0; i && k < imports_each; k++) {
            text += fmt::format("  import p{}::*;\n", random() % i);
            figures.imports++;
        }
        text += "endpackage\n";
        std::string path = fmt::format("p{}.sv", i);
        g_served[path] = text;
        paths.push_back(path);
    }
    std::shuffle(paths.begin(), paths.end(), random);
    hdl_file_sort::ResetAll();
    hdl_file_sort::SetStreamCallback(OpenServed);
    double start = CpuSeconds();
    for (const std::string &path : paths) hdl_file_sort::AddFile(path.c_str(), "work", 6, 2);
    figures.scan = CpuSeconds() - start;
    start = CpuSeconds();
    hdl_file_sort::ResolveAndSort();
    figures.order = CpuSeconds() - start;
    figures.files = hdl_file_sort::NumberOfFiles();
    // The order must hold: every package after those it imports.
    std::unordered_map<std::string, unsigned> position;
    HdlFile *file = nullptr;
    for (unsigned i = 0; hdl_file_sort::GetSortedFile(i, &file); i++) position[file->GetPath()] = i;
    for (unsigned i = 0; hdl_file_sort::GetSortedFile(i, &file); i++) {
        const std::string &text = g_served[file->GetPath()];
        for (size_t at = text.find("import p"); at != std::string::npos; at = text.find("import p", at + 1)) {
            const size_t number = at + 8;
            std::string used = fmt::format("p{}.sv", std::string_view(text).substr(number, text.find(':', at) - number));
            if (position[used] > i) fmt::print(stderr, "order broken: {} before {}\n", file->GetPath(), used);
        }
    }
    hdl_file_sort::ResetAll();
    hdl_file_sort::SetStreamCallback(nullptr);
    g_served.clear();
    return figures;
}

// The best of some runs of each part: an ordering of the base size takes about 10 ms, where
// the noise of a loaded machine is a good part of the figure.
OrderFigures OrderPackages(unsigned count, unsigned imports_each, unsigned seed, int runs)
{
    OrderFigures best = OrderPackagesOnce(count, imports_each, seed);
    for (int run = 1; run < runs; run++) {
        OrderFigures figures = OrderPackagesOnce(count, imports_each, seed);
        if (figures.scan < best.scan) best.scan = figures.scan;
        if (figures.order < best.order) best.order = figures.order;
    }
    return best;
}

// One generated module of about size bytes.
std::string GeneratedModule(unsigned index, unsigned size, std::mt19937 &random)
{
    std::string text = fmt::format(
        "// Generated module {} of the scan benchmark.\n"
        "/* It mixes the constructs a scan meets: comments, macros with and without arguments,\n"
        "   included definitions, parameters, processes and instances. */\n"
        "`include \"bench_defs.svh\"\n"
        "`define LOCAL_W{} 16\n"
        "module bench_m{} #(parameter int W = `LOCAL_W{}) (\n"
        "    input logic clk, input logic rst_n,\n"
        "    input logic [W-1:0] d, output logic [W-1:0] q);\n"
        "  import bench_pkg{}::*;\n",
        index, index, index, index, index % 64);
    unsigned block = 0;
    while (text.size() < size) {
        unsigned r = random() % 4;
        if (r == 0) {
            text += fmt::format("  // A line comment about block {} that runs for a while, as comments do.\n"
                                "  logic [W-1:0] r{}, s{};\n"
                                "  always_ff @(posedge clk or negedge rst_n) begin : blk{}\n"
                                "    if (!rst_n) r{} <= '0;\n"
                                "    else begin\n"
                                "      r{} <= `BENCH_MAX(d, r{}) + {};\n"
                                "      s{} <= r{} ^ {{W{{1'b1}}}};\n"
                                "    end\n"
                                "  end\n",
                                block, block, block, block, block, block, block, block % 97, block, block);
        } else if (r == 1) {
            text += fmt::format("  bench_leaf #(.W(W)) u_leaf{} (.clk(clk), .d(d), .q()); /* instance {} */\n", block,
                                block);
        } else if (r == 2) {
            text += fmt::format("  assign q = `BENCH_SEL(d[0], d, {{W{{1'b0}}}}); // select {}\n", block);
        } else {
            text += fmt::format("  /* A block comment: nothing in here is a module or an instance,\n"
                                "     not even module fake_{} (); or sub u_fake (); */\n"
                                "  localparam int K{} = 32'h{:08x};\n",
                                block, block, (unsigned)random());
        }
        block++;
    }
    text += "endmodule\n";
    return text;
}

struct ScanFigures {
    double seconds = 0;
    double megabytes = 0;
    unsigned files = 0;
};

ScanFigures ScanRtl(const std::string &dir, double target_megabytes, int runs)
{
    std::mt19937 random(7);
    std::ofstream(dir + "/bench_defs.svh") << "`ifndef BENCH_DEFS\n`define BENCH_DEFS\n"
                                              "`define BENCH_MAX(a, b) ((a) > (b) ? (a) : (b))\n"
                                              "`define BENCH_SEL(s, a, b) ((s) ? (a) : (b))\n"
                                              "`define BENCH_W 32\n`endif\n";
    // Fifty files a directory, as the sources of a project are spread over directories.
    std::vector<std::string> paths, dirs;
    double bytes = 0;
    for (unsigned i = 0; bytes < target_megabytes * 1e6; i++) {
        if (i % 50 == 0) {
            dirs.push_back(fmt::format("{}/rtl{}", dir, i / 50));
            mkdir(dirs.back().c_str(), 0755);
        }
        std::string text = GeneratedModule(i, 20000, random);
        std::string path = fmt::format("{}/bench_m{}.sv", dirs.back(), i);
        std::ofstream(path) << text;
        paths.push_back(path);
        bytes += (double)text.size();
    }
    // The best of the runs: the files are in the system's cache after the first.
    ScanFigures figures;
    for (int run = 0; run < runs; run++) {
        hdl_file_sort::ResetAll();
        hdl_file_sort::AddIncludeDir(dir.c_str());
        double start = CpuSeconds();
        for (const std::string &path : paths) hdl_file_sort::AddFile(path.c_str(), "work", 6, 2);
        double seconds = CpuSeconds() - start;
        if (!run || seconds < figures.seconds) figures.seconds = seconds;
        figures.files = hdl_file_sort::NumberOfFiles();
    }
    figures.megabytes = bytes / 1e6;
    hdl_file_sort::ResetAll();
    for (const std::string &path : paths) std::remove(path.c_str());
    for (const std::string &d : dirs) rmdir(d.c_str());
    std::remove((dir + "/bench_defs.svh").c_str());
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string part = argc >= 3 ? argv[2] : "";
    const unsigned once = argc == 4 && part == "--order-once" ? (unsigned)strtoul(argv[3], nullptr, 10) : 0;
    const bool scan_once = part == "--scan-once";
    if (argc < 2 || argc > 4 || (argc == 3 && part != "--scan-only" && part != "--order-only" && !scan_once) ||
        (argc == 4 && !once)) {
        fmt::print(stderr, "usage: bench-file-sort DIR [--scan-only | --scan-once | --order-only | --order-once N]\n");
        return 2;
    }
    MessagePrinter::SetConsoleOutput(0);
    if (once) {
        OrderFigures f = OrderPackagesOnce(once, 5, 1);
        fmt::print("ordering: {} packages, {} imports: scan {:.3f} s, ordering {:.3f} s\n", f.files, f.imports,
                   f.scan, f.order);
        return 0;
    }
    if (part != "--scan-only" && !scan_once) {
        // The base of 10,000 packages orders in a few milliseconds, where timer and load noise
        // weigh; the pair from 40,000 packages shows the growth on figures ten times as large.
        for (unsigned base : {10000u, 40000u}) {
            const int runs = base > 10000 ? 3 : 9;
            OrderFigures one = OrderPackages(base, 5, 1, runs);
            OrderFigures four = OrderPackages(4 * base, 5, 2, runs);
            for (const OrderFigures *f : {&one, &four})
                fmt::print("ordering: {} packages, {} imports: scan {:.3f} s, ordering {:.3f} s\n", f->files,
                           f->imports, f->scan, f->order);
            fmt::print("ordering at 4x from {}: {:.2f} times the base (n log n allows 5)\n", base,
                       four.order / one.order);
        }
    }
    if (part != "--order-only") {
        ScanFigures scan = ScanRtl(argv[1], 50, scan_once ? 1 : 3);
        fmt::print("scanning: {} files, {:.1f} MB in {:.3f} s: {:.1f} MB/s\n", scan.files, scan.megabytes,
                   scan.seconds, scan.megabytes / scan.seconds);
    }
    return 0;
}
