/*
 * Builds small netlists around one RAM and collects pairs of Verilog files for equivalence proofs.
 * A RamCase starts with a clock and the RAM net, and its Write and Read calls add RAM ports
 * together with the top-level ports that feed them. For proofs, the order per case is Next,
 * building the netlist, Write with 0, the change under test, Write with 1, then Add; Prove checks
 * the collected cases in one call.
 */
#include "ram_helpers.h"

#include "Array.h"
#include "Libset.h"
#include "Map.h"
#include "DesignObj.h"
#include "Instance.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "TypeRange.h"
#include "netlist_equiv_helpers.h"

// The outer range counts the words and the inner one the bits of a word: Words(0, 3, 3, 0) is 4
// words of 4 bits.
TypeRange *Words(int left, int right, int word_left, int word_right)
{
    return new TypeRangeArray(3, left, right, nullptr, new TypeRangeArray(3, word_left, word_right, nullptr, nullptr));
}

RamCase::RamCase(const char *name, TypeRange *type, uint64_t bits)
{
    _t = NewUserNetlist(name);
    _clk = AddScalarPort(_t, "clk", DIR_IN);
    // A size of 0 means the size is taken from the type.
    _ram = static_cast<RamNet *>(_t->AddNet(new RamNet("m", bits ? bits : type->NumBits(), 0)));
    _ram->SetTypeRange(type);
}

const TypeRange *RamCase::Type() const { return _ram->GetTypeRange(); }

Instance *RamCase::Write(unsigned clocked, const char *process, unsigned blocking, unsigned address_width,
                         unsigned data_width, const Array *offsets, Net *enable, const Array *address)
{
    // Reads and writes share this counter, so port names follow the order of the calls: two writes
    // and a read give wd0, wd1 and q2.
    std::string s = std::to_string(_count++);
    if (!enable) enable = AddScalarPort(_t, ("we" + s).c_str(), DIR_IN);
    // With an address from the caller no address ports are made and address_width is ignored. That
    // array stays with the caller; only the arrays made here are deleted below.
    Array *a = address ? nullptr : AddBusPorts(_t, ("wa" + s).c_str(), address_width, DIR_IN);
    Array *d = AddBusPorts(_t, ("wd" + s).c_str(), data_width, DIR_IN);
    const Array *used = address ? address : a;
    Instance *w = clocked ? _t->AddClockedWritePort(_clk, enable, used, d, _ram, 0, Type(), offsets)
                          : _t->AddWritePort(enable, used, d, _ram, 0, Type(), offsets);
    delete a;
    delete d;
    if (process) w->AddAtt(new Att(" PROCESS_ID", process));
    if (blocking) w->SetRamWritePortImmediateUpdate();
    return w;
}

Instance *RamCase::Read(const char *process, unsigned address_width, unsigned data_width, const Array *offsets,
                        const Array *address)
{
    std::string s = std::to_string(_count++);
    Array *a = address ? nullptr : AddBusPorts(_t, ("ra" + s).c_str(), address_width, DIR_IN);
    Array *q = AddBusPorts(_t, ("q" + s).c_str(), data_width, DIR_OUT);
    Instance *r = _t->AddReadPort(_t->Pwr(), address ? address : a, q, _ram, 0, Type(), offsets);
    delete a;
    delete q;
    if (process) r->AddAtt(new Att(" PROCESS_ID", process));
    return r;
}

Net *RamCase::Input(const char *name) { return AddScalarPort(_t, name, DIR_IN); }

void InlinePorts()
{
    RuntimeVariables::SetInt("db_multiport_ram_writer_inline_write_port", 1);
    RuntimeVariables::SetInt("db_multiport_ram_writer_inline_read_port", 1);
}

unsigned CountOfType(const Netlist *n, unsigned type)
{
    unsigned count = 0;
    InstTableIterator inst_iter;
    for (inst_iter.First(n->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        count += static_cast<Instance *>(item->Value())->Type() == type;
    }
    return count;
}

std::string RamProofs::Next()
{
    Libset::Reset();
    RuntimeVariables::Reset();
    InlinePorts();
    // The number grows only through Add, so a case that is not added would share its name and
    // files with the next one.
    _top = std::string("ram_") + std::to_string(_cases.size());
    return _top;
}

bool RamProofs::Write(Netlist *top, unsigned after)
{
    return WriteVerilog(top, _dir.File(_top + (after ? "_after.v" : "_before.v")), 1);
}

void RamProofs::Add(const std::string &name, unsigned steps)
{
    // Rebuilds the file names from _top, so it must run before the next call of Next.
    _cases.push_back({name, _dir.File(_top + "_before.v"), _dir.File(_top + "_after.v"), _top, steps});
}

bool RamProofs::Prove(std::string *log) { return ProveEquivalent(_dir, _cases, log); }
