// Timing of the tree copy (run by scripts/bench/copy.sh): each file given is analysed into
// the work library, then every unit of the library is copied with a fresh map; the copies
// are deleted after the copy clock stops. The figures are the best of five runs, in
// processor milliseconds of the process, and the copy time as a share of the analysis.
// Target: the copy takes at most half the time of the analysis.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <malloc.h>

#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "VeriCopy.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "veri_file.h"

namespace {

// Processor time of the process: other work on the machine does not count.
double NowMs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Times {
    double analyse = 1e30;
    double copy = 1e30;
    unsigned units = 0;
    bool ok = false;
};

std::vector<VeriModule *> UnitsOfWork()
{
    std::vector<VeriModule *> units;
    VeriLibrary *library = veri_file::GetLibrary("work");
    if (!library || !library->GetModuleTable()) return units;
    MapIterator iter;
    for (iter.First(library->GetModuleTable()); MapItem *item = iter.Item(); iter.Next())
        if (item->Value()) units.push_back(static_cast<VeriModule *>(item->Value()));
    return units;
}

// One run: analysis of the file, then one copy of every unit.
Times Run(const char *path, unsigned mode)
{
    Times times;
    veri_file::Reset();
    MessagePrinter::ResetErrorCount();
    const double start = NowMs();
    times.ok = veri_file::Analyze(path, mode, "work", 1) != 0;
    veri_file::EndCompilationUnit();
    const double analysed = NowMs();
    std::vector<VeriModule *> units = UnitsOfWork();
    std::vector<VeriModule *> copies;
    copies.reserve(units.size());
    for (VeriModule *unit : units) {
        VeriMapForCopy map(POINTER_HASH, 2);
        copies.push_back(unit->CopyUnit(map));
    }
    const double copied = NowMs();
    for (VeriModule *copy : copies) delete copy;
    veri_file::Reset();
    times.analyse = analysed - start;
    times.copy = copied - analysed;
    times.units = static_cast<unsigned>(units.size());
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    MessagePrinter::SetConsoleOutput(0);
    RuntimeVariables::Reset();
    // The heap keeps what a run frees, so that later runs do not fault its pages in again.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    std::printf("%-16s %6s %12s %10s %7s\n", "file", "units", "analyse ms", "copy ms", "ratio");
    unsigned failed = 0;
    for (int i = 1; i < argc; i++) {
        const char *path = argv[i];
        unsigned mode = VERILOG_2K;
        if (!Run(path, mode).ok) mode = SYSTEM_VERILOG;
        Times best;
        for (int run = 0; run < 5; run++) {
            Times t = Run(path, mode);
            if (!t.ok) {
                std::printf("%s: analysis failed\n", path);
                return EXIT_FAILURE;
            }
            if (t.analyse < best.analyse) best.analyse = t.analyse;
            if (t.copy < best.copy) best.copy = t.copy;
            best.units = t.units;
        }
        const char *base = path;
        for (const char *p = path; *p; p++)
            if (*p == '/') base = p + 1;
        const double ratio = best.copy / best.analyse;
        std::printf("%-16s %6u %12.1f %10.1f %7.2f\n", base, best.units, best.analyse, best.copy, ratio);
        if (ratio > 0.5) failed = 1;
    }
    if (failed) std::printf("target missed: the copy takes at most half the time of the analysis\n");
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
