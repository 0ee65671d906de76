// Benchmark of the post-elaboration passes of the netlist database: a netlist of the given
// number of cells is generated from a fixed seed (duplicate cones, constant inputs, unread
// cones, chains deeper than 1,000, instances in a shuffled order) and optimised once.
// Prints the cells, the time per input cell (elapsed, and processor time of the process, which
// holds on a loaded machine) and the peak memory per input cell.
//
// Usage: bench-netlist-passes CELLS [defaults|inference] [OUT.v]
// With OUT.v the optimised netlist is written there, so that two builds can be compared.
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Libset.h"
#include "Message.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "VeriWrite.h"
#include "random_netlist_helpers.h"

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s CELLS [defaults|inference] [OUT.v]\n", argv[0]);
        return 2;
    }
    unsigned cells = (unsigned)strtoul(argv[1], nullptr, 10);
    unsigned inference = argc > 2 && !strcmp(argv[2], "inference");
    MessagePrinter::SetConsoleOutput(0);
    if (inference) {
        RuntimeVariables::SetInt("db_infer_set_reset_registers", 1);
        RuntimeVariables::SetInt("db_infer_wide_operators", 1);
        RuntimeVariables::SetInt("db_infer_wide_operators_post_elaboration", 1);
    }
    RandomNetlistShape shape;
    shape.seed = 2024;
    shape.inputs = 64;
    shape.outputs = cells / 50 + 8;
    shape.cells = cells;
    shape.duplicates = 15;
    shape.constants = 10;
    shape.dangling = 10;
    shape.chain = 2000;
    Netlist *netlist = BuildRandomNetlist("bench", shape);
    unsigned input_cells = netlist->NumOfInsts();
    auto cpu_now = []() {
        timespec now;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return (double)now.tv_sec * 1e9 + (double)now.tv_nsec;
    };
    double cpu_start = cpu_now();
    auto start = std::chrono::steady_clock::now();
    netlist->PostElaborationOptimize();
    auto stop = std::chrono::steady_clock::now();
    double cpu_ns = cpu_now() - cpu_start;
    double ns = (double)std::chrono::duration_cast<std::chrono::nanoseconds>(stop - start).count();
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    printf("%s cells=%u left=%u ns_per_cell=%.0f cpu_per_cell_ns=%.0f peak_bytes_per_cell=%.0f\n",
           inference ? "inference" : "defaults", input_cells, netlist->NumOfInsts(), ns / input_cells,
           cpu_ns / input_cells, (double)usage.ru_maxrss * 1024.0 / input_cells);
    if (argc > 3) {
        VeriWrite writer;
        if (!writer.WriteNetlistFile(argv[3], netlist)) {
            fprintf(stderr, "cannot write %s\n", argv[3]);
            return 1;
        }
    }
    Libset::Reset();
    return 0;
}
