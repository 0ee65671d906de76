// Helpers shared by the files of the RTL values (not for other users).
#ifndef DRAVIK_VERI_VALUE_UTIL_H
#define DRAVIK_VERI_VALUE_UTIL_H

#include "Array.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "VeriValue_Elab.h"

namespace rtl_value {

// The constant net of a bit character ('0', '1', 'x', 'z'; upper case too), else null.
inline Net *NetOfBit(char c)
{
    switch (c) {
    case '0': return VeriNode::Gnd();
    case '1': return VeriNode::Pwr();
    case 'x':
    case 'X': return VeriNode::X();
    case 'z':
    case 'Z': return VeriNode::Z();
    default: return nullptr;
    }
}

// The character of a net: '0', '1', 'x', 'z' for the constant nets, other_net else.
inline char BitOfNet(const Net *net, char other_net)
{
    if (!net) return other_net;
    if (net == VeriNode::Gnd()) return '0';
    if (net == VeriNode::Pwr()) return '1';
    if (net == VeriNode::X()) return 'x';
    if (net == VeriNode::Z()) return 'z';
    return other_net;
}

inline unsigned PreserveX() { return RuntimeVariables::GetInt("veri_preserve_x"); }

// The netlist new cells go into.
inline Netlist *Present() { return VeriNode::PresentNetlist(); }
// The net of bit i of a value (from the least significant), and its replacement.
inline Net *BitAt(const VeriNonConstVal *v, unsigned i) { return v->GetNet(i); }
inline void SetBit(VeriNonConstVal *v, unsigned i, Net *net)
{
    Array *nets = v->GetNets();
    nets->Insert(nets->Size() - 1 - i, net);
}
// 1 when both operands of a builder are given; otherwise both are deleted.
inline unsigned BothGiven(VeriNonConstVal *a, VeriNonConstVal *b)
{
    if (a && b) return 1;
    delete a;
    delete b;
    return 0;
}
inline unsigned WideOperators() { return RuntimeVariables::GetInt("db_infer_wide_operators"); }

// A new Array of count copies of the net.
Array *NetsOf(Net *net, unsigned count);
// A new net value of count copies of the net (unsigned).
VeriNonConstVal *ValueOf(Net *net, unsigned count);
// A new net value of the bit string's constant nets.
Array *NetsOfBits(const char *bits);
// The bit text of nets, other_net for the non-constant ones (new string).
char *BitsOfNets(const Array *nets, char other_net);
// Every net of the value becomes the x net (its width stays).
void SetAllX(VeriNonConstVal *value);
// The operator token of a from node (assignment forms map to their base operator).
unsigned BaseOperator(unsigned oper);
// The operator's text.
const char *OperatorText(const VeriTreeNode *from);

// Net value of an integer result: 64 bits resized to width, signed as asked.
VeriNonConstVal *IntegerResult(int64_t value, unsigned width, unsigned is_signed);

// ---- Operand alignment of the builders ----
// When exactly one is signed, it is made unsigned.
void AlignSign(VeriNonConstVal *a, VeriNonConstVal *b);
// A string flag on the left alone is dropped.
void AlignString(VeriNonConstVal *a, VeriNonConstVal *b);
// Both extended (each by its own signedness) to the larger width.
void AlignWidth(VeriNonConstVal *a, VeriNonConstVal *b);
// A new net of the present netlist.
Net *NewNet();
// New output nets of a cell: count fresh nets of the present netlist.
Array *FreshNets(unsigned count);
// The Array's nets from position first on (count of them), as a new Array.
Array *SliceOf(const Array *nets, unsigned first, unsigned count);

// Cells built in one netlist, by the reference of an input (a Map of pointers): the table
// of the netlist asked for, emptied when another netlist is asked for.
struct NetlistRefTable {
    const Netlist *netlist = nullptr;
    Map *refs = nullptr;
    Map *For(const Netlist *of);
};

// The output of the inverter whose input reference ref was kept for input: trusted only while
// ref is still among input's references (a pointer look-up; nothing is read through it
// before), and then only if it is the input of an inverter of input in netlist whose output
// is a plain net of netlist; else null.
Net *KeptInverterOutput(Net *input, PortRef *ref, const Netlist *netlist);
// The output of the gate of the type given whose input reference ref is, under the same
// terms as KeptInverterOutput (what the gate reads besides input is the caller's to check).
Net *KeptGateOutput(Net *input, PortRef *ref, const Netlist *netlist, unsigned type);
// A kept gate (an inverter, a match's AND) driving out, taken again instead of a new one at
// linefile: it gets the line when it has none and the mark of an indexed expression being
// built, and the counted names a new gate would have taken are passed over, so later names
// stay as without the reuse.
void TakeKeptGate(Net *out, LineFileWord linefile, Netlist *netlist);

} // namespace rtl_value

#endif
