// Test helpers for RAM nets: a netlist with one RAM and its read and write ports, each with
// inputs and outputs of its own, for the RAM passes and their equivalence proofs.
#ifndef HDLX2_TEST_RAM_HELPERS_H
#define HDLX2_TEST_RAM_HELPERS_H

#include <cstdint>
#include <string>
#include <vector>

#include "netlist_equiv_helpers.h"

class Array;
class Instance;
class Net;
class Netlist;
class RamNet;
class TypeRange;

// An array type left..right of words word_left..word_right of single bits.
TypeRange *Words(int left, int right, int word_left, int word_right);

// A netlist (cell name) with clock input "clk" and the RAM "m" of the type (its bits, or
// the given count). Write k gets inputs "we<k>", "wa<k>", "wd<k>"; read k gets "ra<k>" and
// outputs "q<k>" and is enabled by constant 1.
class RamCase {
public:
    RamCase(const char *name, TypeRange *type, uint64_t bits = 0);
    Netlist *Top() const { return _t; }
    RamNet *Ram() const { return _ram; }
    const TypeRange *Type() const;
    // enable: a given net, else a new input; address: given nets, else new inputs.
    Instance *Write(unsigned clocked, const char *process, unsigned blocking, unsigned address_width,
                    unsigned data_width, const Array *offsets = nullptr, Net *enable = nullptr,
                    const Array *address = nullptr);
    Instance *Read(const char *process, unsigned address_width, unsigned data_width, const Array *offsets = nullptr,
                   const Array *address = nullptr);
    Net *Input(const char *name);

private:
    Netlist *_t = nullptr;
    Net *_clk = nullptr;
    RamNet *_ram = nullptr;
    unsigned _count = 0;
};

// The instances of a cell type in a netlist.
unsigned CountOfType(const Netlist *n, unsigned type);

// Proofs of RAM steps batched into one Yosys run: each case's netlist is written before and
// after its step.
class RamProofs {
public:
    // The module name of the next case; the database starts afresh, RAM ports inline.
    std::string Next();
    // Writes the case's netlist before its step (after 0) or after it (after 1).
    bool Write(Netlist *top, unsigned after);
    // The case written before and after, proven in steps cycles from the zero state.
    void Add(const std::string &name, unsigned steps = 4);
    bool Prove(std::string *log);

private:
    ToolDir _dir;
    std::vector<EquivCase> _cases;
    std::string _top;
};

// The writer prints RAM ports as statements (write ports in always blocks, reads as
// assignments with the forwarding of blocking writes).
void InlinePorts();

#endif
