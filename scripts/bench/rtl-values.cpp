// Benchmark of the RTL value operations on net values: milliseconds of Addition, Equality,
// LessThan, CreateSelector and MergeNetsUnderCondition on non-constant operands at widths
// 4,096, 16,384 and 65,536 (each the best of five, a fresh netlist each), the folding of two
// 65,536-bit constants, and the integer power 2 ** 2147483647.
//
//   rtl-values [--help]
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <string>

#include "Array.h"
#include "Cell.h"
#include "Library.h"
#include "Libset.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "VeriExpression.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

namespace {

// Numbers the cells n0, n1, ... over the whole process and is not set back, so no two netlists
// share a cell name in the library.
unsigned g_netlists = 0;

// A fresh netlist, made the present netlist of RTL elaboration.
Netlist *FreshNetlist()
{
    // The library is created on the first call and found again on later ones, since dropping a
    // netlist removes only its cell.
    Library *library = Libset::Global()->GetLibrary("bench", 1);
    if (!library) library = Libset::Global()->AddLibrary(new Library("bench", 0));
    const std::string name = "n" + std::to_string(g_netlists++);
    Cell *cell = library->AddCell(new Cell(name.c_str(), 0));
    Netlist *netlist = cell->AddNetlist(new Netlist("rtl", 0));
    // All five globals come from the new netlist. This has to happen before operands are prepared,
    // because Constant takes its nets from VeriNode::Pwr() and VeriNode::Gnd() rather than from a
    // netlist argument.
    db_node_static_object_type globals(netlist, netlist->Gnd(), netlist->Pwr(), netlist->X(), netlist->Z());
    db_node_static_object_type::RestoreGlobals(&globals);
    return netlist;
}

// Removes the cell that FreshNetlist made. It is taken out of its library before it is deleted, so
// the library keeps no pointer to it.
void DropNetlist(Netlist *netlist)
{
    Cell *cell = netlist->Owner();
    cell->Owner()->RemoveCell(cell);
    delete cell;
}

// An operand of width nameless nets, new in the netlist and tied to no constant, so an operation
// cannot fold it.
VeriNonConstVal *Signals(Netlist *netlist, unsigned width)
{
    Array *nets = new Array(width);
    for (unsigned i = 0; i < width; i++) nets->InsertLast(netlist->AddNet(new Net(nullptr, 0)));
    return new VeriNonConstVal(nets);
}

// An operand made only of power and ground nets, in a fixed scattered pattern: bit i is bit 7 of i
// * 2654435761 + seed, modulo 2^32. With seed 1, bit 0 gives 1 and so ground; bit 1 gives
// 0x9E3779B2, whose bit 7 is set, and so power.
VeriNonConstVal *Constant(unsigned width, unsigned seed)
{
    Array *nets = new Array(width);
    for (unsigned i = 0; i < width; i++) nets->InsertLast(((i * 2654435761u + seed) >> 7) & 1 ? VeriNode::Pwr() : VeriNode::Gnd());
    return new VeriNonConstVal(nets);
}

// The time covers all that the operation does, including the deletes written inside it.
double Milliseconds(const std::function<void()> &operation)
{
    const auto start = std::chrono::steady_clock::now();
    operation();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The best of five runs of the operation on operands made (untimed) in a fresh netlist.
double Best(const std::function<std::function<void()>(Netlist *)> &prepare)
{
    double best = 1e30;
    for (unsigned run = 0; run < 5; run++) {
        Netlist *netlist = FreshNetlist();
        // Preparing builds the operands and returns the work as a closure. The closure holds
        // pointers to operands of this netlist and deletes values as it runs, so it must be called
        // exactly once and before the netlist is dropped.
        std::function<void()> operation = prepare(netlist);
        const double ms = Milliseconds(operation);
        if (ms < best) best = ms;
        DropNetlist(netlist);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1) {
        std::printf("usage: %s\n"
                    "Prints milliseconds of five operations on net values at widths 4096, 16384 and 65536,\n"
                    "the growth from each width to the next (target at most 4.4), the folding of two\n"
                    "65536-bit constants (target under 20 ms) and 2 ** 2147483647 (target under 1 ms).\n",
                    argv[0]);
        // Asking for help succeeds; another argument prints the same text but returns 2.
        return std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
    }
    MessagePrinter::SetConsoleOutput(0);
    // Freed memory stays with the process: the runs after the first reuse it, and the best
    // run times the operation rather than the kernel handing out fresh pages.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    // In glibc, -1 turns trimming off altogether.
    mallopt(M_TRIM_THRESHOLD, -1);
    // Operators without operands, passed to the value operations only as the operator node. They
    // live until main returns, so the closures can hold them by reference.
    VeriBinaryOperator plus(VERI_PLUS, nullptr, nullptr), equal(VERI_LOGEQ, nullptr, nullptr),
        less(VERI_LT, nullptr, nullptr), power(VERI_POWER, nullptr, nullptr), index(VERI_LBRACK, nullptr, nullptr);
    const unsigned widths[] = {4096, 16384, 65536};
    const char *names[] = {"Addition", "Equality", "LessThan", "CreateSelector", "MergeNetsUnderCondition"};
    double figures[5][3] = {};
    for (unsigned w = 0; w < 3; w++) {
        const unsigned n = widths[w];
        // The inner closure copies the pointers a and b, which go out of scope when the
        // preparation returns; capturing them by reference would leave it reading dead variables.
        figures[0][w] = Best([&](Netlist *netlist) -> std::function<void()> {
            VeriNonConstVal *a = Signals(netlist, n), *b = Signals(netlist, n);
            return [=, &plus] { delete VeriNonConstVal::Addition(a, b, VeriNode::Gnd(), &plus); };
        });
        figures[1][w] = Best([&](Netlist *netlist) -> std::function<void()> {
            VeriNonConstVal *a = Signals(netlist, n), *b = Signals(netlist, n);
            return [=, &equal] { delete VeriNonConstVal::Equality(a, b, 0, 0, 0, 0, &equal); };
        });
        figures[2][w] = Best([&](Netlist *netlist) -> std::function<void()> {
            VeriNonConstVal *a = Signals(netlist, n), *b = Signals(netlist, n);
            return [=, &less] { delete VeriNonConstVal::LessThan(a, b, 0, &less); };
        });
        // Two select bits choose among four inputs, so each select value has its own input. This
        // closure deletes the inputs, the select and the target itself, and that time is counted.
        figures[3][w] = Best([&](Netlist *netlist) -> std::function<void()> {
            Array *inputs = new Array(4);
            for (unsigned k = 0; k < 4; k++) inputs->InsertLast(Signals(netlist, n));
            VeriNonConstVal *select = Signals(netlist, 2), *target = Signals(netlist, n);
            return [=, &index] {
                target->CreateSelector(select, inputs, &index);
                for (unsigned k = 0; k < 4; k++) delete static_cast<VeriValue *>(inputs->At(k));
                delete inputs;
                delete select;
                delete target;
            };
        });
        // The condition is a single net, while the two values merged are n bits wide.
        figures[4][w] = Best([&](Netlist *netlist) -> std::function<void()> {
            VeriNonConstVal *one = Signals(netlist, n), *zero = Signals(netlist, n);
            Net *select = netlist->AddNet(new Net(nullptr, 0));
            return [=, &index] { delete VeriNonConstVal::MergeNetsUnderCondition(one, select, zero, &index); };
        });
    }
    unsigned met = 1;
    std::printf("%-24s %10s %10s %10s %9s %9s\n", "ms", "4096", "16384", "65536", "x 16384", "x 65536");
    for (unsigned op = 0; op < 5; op++) {
        // Each width is four times the one before. Linear work gives about 4 and quadratic about
        // 16. Even n log n misses the limit of 4.4: from 2^12 to 2^14 it grows by 4 * 14 / 12,
        // about 4.67.
        const double g1 = figures[op][1] / figures[op][0], g2 = figures[op][2] / figures[op][1];
        std::printf("%-24s %10.3f %10.3f %10.3f %9.2f %9.2f\n", names[op], figures[op][0], figures[op][1],
                    figures[op][2], g1, g2);
        // One operation over the limit at either step makes the whole benchmark fail, but the
        // remaining rows are still printed.
        if (g1 > 4.4 || g2 > 4.4) met = 0;
    }
    std::printf("(four times the width: a linear operation takes about four times as long; target at most 4.4)\n");
    // The netlist argument goes unused because the constants come from the globals that
    // FreshNetlist has just set.
    const double fold = Best([&](Netlist *) -> std::function<void()> {
        VeriNonConstVal *a = Constant(65536, 1), *b = Constant(65536, 2);
        return [=, &plus] { delete VeriNonConstVal::Addition(a, b, VeriNode::Gnd(), &plus); };
    });
    std::printf("Addition of two 65536-bit constants: %.3f ms (target under 20 ms: %s)\n", fold, fold < 20 ? "met" : "missed");
    // One multiplication for each unit of the exponent would be over two billion steps, so the
    // target of 1 ms can be met only by a shorter way.
    const double pow = Best([&](Netlist *) -> std::function<void()> {
        return [&power] { delete (new VeriIntValue(2))->BinaryOperation(&power, new VeriIntValue(INT_MAX)); };
    });
    std::printf("2 ** 2147483647 on integers: %.4f ms (target under 1 ms: %s)\n", pow, pow < 1 ? "met" : "missed");
    // Status 0 needs all three targets: the growth of the five operations, the constant folding
    // and the power.
    return met && fold < 20 && pow < 1 ? 0 : 1;
}
