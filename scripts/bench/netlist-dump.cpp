// Benchmark of the netlist database's binary dump and of RAM blasting.
//
//   bench-netlist-dump dump CELLS FILE   a generated netlist of CELLS cells (the shape of the
//                                        passes benchmark) dumped to FILE and restored from it:
//                                        time per cell of each, bytes of the dump per cell
//   bench-netlist-dump blast BITS        a RAM of BITS bits in 8-bit words with two clocked
//                                        write ports and two read ports blasted: time per RAM bit
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "Array.h"
#include "Cell.h"
#include "Database_Bdmp.h"
#include "DesignObj.h"
#include "Instance.h"
#include "Library.h"
#include "Libset.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "TypeRange.h"
#include "random_netlist_helpers.h"

namespace {

// Elapsed nanoseconds from an arbitrary start: only the difference of two calls means anything.
double Now()
{
    return (double)std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Adds width input ports, each connected to a net of the same name (name_0, name_1, ...), and
// returns the nets with bit 0 first. The caller deletes the array; the nets stay in the netlist.
Array *Inputs(Netlist *n, const char *name, unsigned width)
{
    Array *nets = new Array(width);
    for (unsigned i = 0; i < width; i++) {
        char text[64];
        snprintf(text, sizeof text, "%s_%u", name, i);
        Net *net = n->AddNet(new Net(text, 0));
        net->ConnectPort(n->AddPort(new Port(text, DIR_IN, 0)));
        nets->InsertLast(net);
    }
    return nets;
}

// Saves the generated library, clears the database, restores the library from the file and
// compares instance counts. The save and the restore are timed apart, with the stat and the
// clearing between them left out.
int Dump(unsigned cells, const char *file)
{
    RandomNetlistShape shape;
    shape.seed = 2024;
    shape.inputs = 64;
    // The outputs grow with the netlist: 100,000 cells give 2,008.
    shape.outputs = cells / 50 + 8;
    shape.cells = cells;
    shape.duplicates = 15;
    shape.constants = 10;
    shape.dangling = 10;
    shape.chain = 2000;
    Netlist *netlist = BuildRandomNetlist("bench", shape);
    // The figures are divided by the instances really built, not by the number asked for. The
    // count is read here because the netlist is not to be used after the reset below.
    unsigned count = netlist->NumOfInsts();
    Library *library = netlist->Owner()->Owner();
    double start = Now();
    unsigned ok = DatabaseDump::SaveLibrary(file, library);
    double saved = Now();
    struct stat info;
    // A file that cannot be examined counts as 0 bytes.
    double bytes = stat(file, &info) == 0 ? (double)info.st_size : 0;
    // Clears the database so that the restore starts without the library just saved. From here on
    // only the restored library may be used.
    Libset::Reset();
    double restore_start = Now();
    Library *back = DatabaseDump::RestoreLibrary(file);
    double restored = Now();
    unsigned back_count = 0;
    // Stays 0 when nothing was restored, which prints ok=0 for a netlist that had instances.
    if (back) back_count = back->GetCell("bench", 1)->GetFirstNetlist()->NumOfInsts();
    printf("dump cells=%u dump_ns_per_cell=%.0f restore_ns_per_cell=%.0f bytes_per_cell=%.1f ok=%u\n", count,
           (saved - start) / count, (restored - restore_start) / count, bytes / count,
           ok && back && back_count == count);
    // Clears the restored library, then removes the file whether or not the round trip worked.
    Libset::Reset();
    remove(file);
    return ok && back ? 0 : 1;
}

// Builds the RAM with its ports first and times only the blasting, so creating nets and ports does
// not count in the time per bit.
int Blast(unsigned bits)
{
    // The address width is the smallest with 2^address >= words: 8,192 bits make 1,024 words and
    // 10 address bits, and 1,000 bits make 125 words and 7.
    unsigned words = bits / 8, address = 0;
    while ((1u << address) < words) address++;
    Library *library = Libset::Global()->AddLibrary(new Library("work", 0));
    Netlist *n = library->AddCell(new Cell("ram", 0))->AddNetlist(new Netlist("rtl", 0));
    // Room for the clock, three arrays for each of the two write ports and one for each of the two
    // read ports: 1 + 6 + 2 = 9. Adding a port means enlarging this.
    Array *arrays[9];
    unsigned used = 0;
    arrays[used++] = Inputs(n, "clk", 1);
    Net *clk = static_cast<Net *>(arrays[0]->At(0));
    // The outer range runs over the words, 0 to words - 1, and the inner one over the bits 7 to 0
    // of a word. The same type goes to the RAM net and to each port.
    TypeRange *type = new TypeRangeArray(3, 0, (int)words - 1, nullptr, new TypeRangeArray(3, 7, 0, nullptr, nullptr));
    RamNet *ram = static_cast<RamNet *>(n->AddNet(new RamNet("m", bits, 0)));
    ram->SetTypeRange(type);
    for (unsigned w = 0; w < 2; w++) {
        char name[16];
        snprintf(name, sizeof name, "wa%u", w);
        Array *a = arrays[used++] = Inputs(n, name, address);
        snprintf(name, sizeof name, "wd%u", w);
        Array *d = arrays[used++] = Inputs(n, name, 8);
        snprintf(name, sizeof name, "we%u", w);
        Array *e = arrays[used++] = Inputs(n, name, 1);
        Instance *port = n->AddClockedWritePort(clk, static_cast<Net *>(e->At(0)), a, d, ram, 0, type);
        // Both write ports carry the same process number, and the read ports below carry another.
        port->AddAtt(new Att(" PROCESS_ID", "1"));
    }
    for (unsigned r = 0; r < 2; r++) {
        char name[16];
        snprintf(name, sizeof name, "ra%u", r);
        Array *a = arrays[used++] = Inputs(n, name, address);
        // One null entry for each of the 8 data bits. The array is a local of this pass, so it is
        // not entered in arrays, whose entries are deleted at the end.
        Array q(8);
        for (unsigned b = 0; b < 8; b++) q.InsertLast(nullptr);
        Instance *port = n->AddReadPort(n->Pwr(), a, &q, ram, 0, type);
        port->AddAtt(new Att(" PROCESS_ID", "2"));
    }
    double start = Now();
    unsigned ok = ram->BlastRamNet();
    double done = Now();
    printf("blast bits=%u ns_per_bit=%.0f instances=%u ok=%u\n", bits, (done - start) / bits, n->NumOfInsts(), ok);
    // The arrays stay alive until the blasting is done and timed. Only the arrays are deleted
    // here; the nets they list belong to the netlist.
    for (unsigned i = 0; i < used; i++) delete arrays[i];
    Libset::Reset();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    MessagePrinter::SetConsoleOutput(0);
    // Each mode checks its own argument count before reading argv, so a missing argument falls
    // through to the usage text and status 2.
    if (argc >= 4 && !strcmp(argv[1], "dump")) return Dump((unsigned)strtoul(argv[2], nullptr, 10), argv[3]);
    if (argc >= 3 && !strcmp(argv[1], "blast")) return Blast((unsigned)strtoul(argv[2], nullptr, 10));
    fprintf(stderr, "usage: %s dump CELLS FILE | blast BITS\n", argv[0]);
    return 2;
}
