// RTL values: bitwise operators and inversion, reductions and logical negation, less-than,
// the equality family (with the case and wildcard forms) and shifts on net values.
#include <cstdint>

#include "Array.h"
#include "DesignObj.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "VeriStatement_Elab.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "VeriValue_Util.h"

using namespace rtl_value;

namespace {

// The value becomes the one bit, unsigned.
VeriNonConstVal *OneBitResult(VeriNonConstVal *value, Net *bit)
{
    // The operand object is reused as the result. Its sign is dropped as well: a comparison or
    // reduction result is unsigned in Verilog, and a sign left from the operand would reach the
    // next AlignSign.
    value->SetNets(NetsOf(bit, 1));
    value->ClearSigned();
    return value;
}

// ---- Shared reductions ----

// The reduction cells built in the present netlist, by the net of their first input: the
// reference of that input. Elimination of common subexpressions would merge a later cell of
// the same kind over the same inputs into the first; a reduction takes the first instead. An
// entry is trusted only while its reference is still among the net's references (a pointer
// look-up; nothing is read through it before), and then only if its cell still reads exactly
// these inputs and drives a plain net of the present netlist.
Map *ReductionsOf(const Netlist *netlist)
{
    // The table outlives the call, so a reduction elaborated later finds cells that earlier calls
    // made. Entries may therefore outlive their cells, which is why KnownReductionOutput checks
    // each one before use.
    static NetlistRefTable table;
    return table.For(netlist);
}

// Logical negation shares the NOR cell, since !v is 1 just when no bit of v is 1: for 0100 the OR
// is 1, so both give 0. An operator not listed falls to XNOR.
unsigned ReductionCellType(unsigned oper)
{
    switch (oper) {
    case VERI_LOGNOT:
    case VERI_REDNOR: return OPER_REDUCE_NOR;
    case VERI_REDOR: return OPER_REDUCE_OR;
    case VERI_REDAND: return OPER_REDUCE_AND;
    case VERI_REDNAND: return OPER_REDUCE_NAND;
    case VERI_REDXOR: return OPER_REDUCE_XOR;
    default: return OPER_REDUCE_XNOR;
    }
}

// The output of a cell of the type that reads inputs in this order, as an earlier reduction
// built it; null when there is none to take.
Net *KnownReductionOutput(const Map *refs, unsigned type, const Array *inputs, const Netlist *netlist)
{
    // The first net alone is the key, so reductions of {a, b} and {a, c} look up the same entry.
    // The type, port count and input checks below tell them apart.
    Net *first = static_cast<Net *>(inputs->At(0));
    PortRef *ref = static_cast<PortRef *>(refs->GetValue(first));
    if (!ref || !first->GetPortRefs()->Get(ref)) return nullptr;
    const Instance *cell = ref->GetInst();
    const Netlist *view = cell ? cell->View() : nullptr;
    const unsigned size = inputs->Size();
    // One port for each input and one for the output. A cell over more inputs that merely begins
    // with the same nets is refused here.
    if (!view || cell->Owner() != netlist || cell->Type() != type || view->NumOfPorts() != size + 1 ||
        cell->NumOfPortRefs() != size + 1)
        return nullptr;
    // The order counts: a cell over {a, b} is not taken for {b, a}, which gets a cell of its own.
    for (unsigned i = 0; i < size; i++)
        if (cell->GetNet(view->GetInputBit(i)) != inputs->At(i)) return nullptr;
    Net *out = cell->GetOutput();
    if (!out || out->Owner() != netlist || out->Driver() != cell || out->IsUserDeclared() || out->IsWired() ||
        out->NumOfPorts() || out->IsRamNet())
        return nullptr;
    return out;
}

// The output of the reduction cell of inputs (two or more nets): a cell an earlier reduction
// of the same inputs built is taken as elimination would leave it (its location where it had
// none, its attribute, and the counted names the new one would have taken), else a new one.
// Without elimination (switched off, or in a package's netlist, which is left as elaborated)
// every reduction builds its own.
Net *ReductionCell(unsigned oper, const Array *inputs, const VeriTreeNode *from)
{
    Netlist *netlist = Present();
    const unsigned type = ReductionCellType(oper);
    const LineFileWord at = from->Linefile();
    static RuntimeInt cse("db_cse");
    const unsigned share = netlist && cse.Get() && !netlist->GetAtt(" package");
    Map *refs = share ? ReductionsOf(netlist) : nullptr;
    if (Net *out = refs ? KnownReductionOutput(refs, type, inputs, netlist) : nullptr) {
        Instance *cell = out->Driver();
        if (!cell->Linefile()) cell->SetLinefile(at);
        if (Netlist::_indexed_expression_depth && !netlist->IsOperator() && !cell->GetAtt("indexed_expression"))
            cell->AddAtt(new Att("indexed_expression", "1"));
        netlist->NextCellTypeCount(type);
        netlist->SkipCountedNetName();
        return out;
    }
    Net *out = nullptr;
    Instance *cell = nullptr;
    switch (type) {
    case OPER_REDUCE_NOR: cell = netlist->AddReduceNor(inputs, &out, at); break;
    case OPER_REDUCE_OR: cell = netlist->AddReduceOr(inputs, &out, at); break;
    case OPER_REDUCE_AND: cell = netlist->AddReduceAnd(inputs, &out, at); break;
    case OPER_REDUCE_NAND: cell = netlist->AddReduceNand(inputs, &out, at); break;
    case OPER_REDUCE_XOR: cell = netlist->AddReduceXor(inputs, &out, at); break;
    default: cell = netlist->AddReduceXnor(inputs, &out, at); break;
    }
    const Netlist *view = cell ? cell->View() : nullptr;
    // The new cell is recorded under its first input so that a later call can take it. With
    // sharing off refs is null and nothing is recorded.
    if (PortRef *ref = refs && view ? cell->GetPortRef(view->GetInputBit(0)) : nullptr) refs->Insert(inputs->At(0), ref, 1);
    return out;
}

} // namespace

// ---- Bitwise ----

VeriNonConstVal *VeriNonConstVal::BitwiseOperation(VeriNonConstVal *left, VeriNonConstVal *right, unsigned oper,
                                                   const VeriTreeNode *from)
{
    if (!BothGiven(left, right)) return nullptr;
    // Signs are settled before widths because in Verilog the extension of the shorter operand
    // depends on whether both are signed: 1000 extends to 11111000 beside a signed 8-bit operand,
    // but to 00001000 beside an unsigned one.
    AlignSign(left, right);
    AlignWidth(left, right);
    const unsigned width = left->Size();
    // One wide cell is built only for two or more bits with neither operand constant. Otherwise
    // the bits are combined pair by pair.
    if (width < 2 || !WideOperators() || left->IsConstant() || right->IsConstant()) {
        for (unsigned i = 0; i < width; i++) {
            Net *a = BitAt(left, i), *b = BitAt(right, i), *r = nullptr;
            // The reduction tokens also name the two-operand operators here. What is not AND, OR
            // or XOR is taken as XNOR, and the wide branch makes the same choice.
            switch (oper) {
            case VERI_REDAND: r = from->AndNets(a, b); break;
            case VERI_REDOR: r = from->OrNets(a, b); break;
            case VERI_REDXOR: r = from->XorNets(a, b); break;
            default: r = from->XnorNets(a, b); break;
            }
            // Left doubles as the result. Bit i is overwritten only after both its inputs were
            // read, and no later step reads it again.
            SetBit(left, i, r);
        }
    } else {
        const unsigned kind = oper == VERI_REDAND ? 61 : oper == VERI_REDOR ? 62 : oper == VERI_REDXOR ? 63 : 66;
        Array *outs = FreshNets(width);
        Present()->AddWideBinary(kind, left->GetNets(), right->GetNets(), outs, from->Linefile());
        // Left takes over the array of fresh nets, so it is not deleted here. The old nets have to
        // serve as cell inputs before this replaces them.
        left->SetNets(outs);
    }
    delete right;
    return left;
}

VeriNonConstVal *VeriNonConstVal::Inversion(VeriNonConstVal *value, const VeriTreeNode *from)
{
    // The value is changed in place and returned. Several bits that are not all constant share one
    // wide inverter, the others are inverted one at a time.
    if (!value) return nullptr;
    const unsigned width = value->Size();
    if (width > 1 && WideOperators() && !value->IsConstant()) {
        Array *outs = FreshNets(width);
        Present()->AddWideInv(value->GetNets(), outs, from->Linefile());
        value->SetNets(outs);
        return value;
    }
    for (unsigned i = 0; i < width; i++) SetBit(value, i, from->InvertNet(BitAt(value, i)));
    return value;
}

// ---- Reduction ----

VeriNonConstVal *VeriNonConstVal::Reduction(VeriNonConstVal *value, unsigned oper, const VeriTreeNode *from)
{
    // Constants are folded during the walk and only nets that can still affect the outcome are
    // gathered in the set. An empty set leaves a constant, one net is the outcome itself, and two
    // or more need a cell. For &{a, 1, b, a} the 1 is skipped and the second a absorbed, which
    // leaves an AND cell over a and b.
    if (!value) return nullptr;
    const unsigned xor_family = oper == VERI_REDXOR || oper == VERI_REDXNOR;
    const unsigned and_family = oper == VERI_REDAND || oper == VERI_REDNAND;
    const unsigned inverting = oper == VERI_LOGNOT || oper == VERI_REDNAND || oper == VERI_REDNOR || oper == VERI_REDXNOR;
    const unsigned preserve_x = PreserveX();
    // For the AND family a 1 changes nothing and a 0 decides; for the OR family, which includes
    // logical negation, it is the reverse. The result starts at the identity, so a value without
    // bits reduces to 1 for AND and 0 for OR or XOR, before any inversion.
    Net *identity = and_family ? Pwr() : Gnd();
    Net *dominant = and_family ? Gnd() : Pwr();
    Net *result = identity;
    Set *set = nullptr;
    unsigned stopped = 0;
    const Array *nets = value->GetNets();
    for (unsigned i = 0; nets && i < nets->Size() && !stopped; i++) {
        Net *net = static_cast<Net *>(nets->At(i));
        if (xor_family) {
            // Parity needs every bit, so a single x or z makes the whole result x and ends the
            // walk.
            if (IsXOrZNet(net)) {
                result = X();
                stopped = 1;
            } else if (net == Gnd()) {
                continue;
            } else if (set) {
                // A net met a second time cancels, as a ^ a is 0, so the set holds the nets seen
                // an odd number of times. {a, b, a} leaves b alone. Once the set exists, constant
                // ones are toggled in it the same way.
                if (!set->Insert(net)) set->Remove(net);
            } else if (net == Pwr()) {
                result = result == Pwr() ? Gnd() : Pwr();
            } else {
                set = new Set(POINTER_HASH);
                // The parity of the ones met so far moves into the set as an input, and the result
                // goes back to 0 so that it is not counted twice. For {1, a, a} the set becomes
                // {1, a}, then {1}, and the result is 1; for {a, a} it ends empty and the result
                // is 0.
                if (result == Pwr()) set->Insert(Pwr());
                result = Gnd();
                set->Insert(net);
            }
            continue;
        }
        // The deciding value wins even after an x was seen: 0 & x is 0 and 1 | x is 1. That is why
        // an x alone does not end the walk.
        if (net == dominant) {
            result = dominant;
            stopped = 1;
        } else if (net == identity) {
            continue;
        } else if (IsXOrZNet(net)) {
            result = X();
            if (!set) continue;
            // When x need not be preserved, an x beside a live net may be read as the deciding
            // value, which saves the cell: &{a, x} becomes 0.
            if (!preserve_x) {
                result = dominant;
                stopped = 1;
            } else {
                set->Insert(net);
            }
        } else {
            // The same choice when the x came before the first net, so {x, a} folds like {a, x}.
            if (result == X() && !preserve_x) {
                result = dominant;
                stopped = 1;
                continue;
            }
            if (!set) set = new Set(POINTER_HASH);
            set->Insert(net);
        }
    }
    unsigned cell = 0;
    if (!stopped && set && set->Size() == 1) {
        result = static_cast<Net *>(set->GetAt(0));
    } else if (!stopped && set && set->Size() >= 2) {
        Array inputs(set->Size());
        SetIterator iter;
        for (iter.First(set); SetItem *item = iter.Item(); iter.Next()) inputs.InsertLast(item->Key());
        result = ReductionCell(oper, &inputs, from);
        cell = 1;
    }
    delete set;
    // The NOR, NAND and XNOR cells already invert. Only a constant or a single net still needs it
    // here: ~&{a} becomes the inverse of a.
    if (!cell && inverting) result = from->InvertNet(result);
    return OneBitResult(value, result);
}

// ---- Less-than ----

VeriNonConstVal *VeriNonConstVal::LessThan(VeriNonConstVal *a, VeriNonConstVal *b, unsigned or_equal,
                                           const VeriTreeNode *from)
{
    if (!BothGiven(a, b)) return nullptr;
    AlignSign(a, b);
    AlignWidth(a, b);
    const unsigned width = a->Size();
    // The width is tested too because the exchange reads position 0. For 4-bit -1 < 1, 1111 and
    // 0001 become 0111 and 1001, and 7 < 9 is true as wanted.
    if (a->IsSigned() && b->IsSigned() && width) {
        // Exchanging the sign bits makes the signed comparison an unsigned one.
        Net *sign_a = static_cast<Net *>(a->GetNets()->At(0));
        a->GetNets()->Insert(0, b->GetNets()->At(0));
        b->GetNets()->Insert(0, sign_a);
    }
    // c: 0, 1, or 2 (open); the open bits run from 'open' down to bit 0.
    unsigned c = or_equal ? 1 : 0;
    // The variable c holds the answer for the bits walked so far and starts with the answer for
    // equal values: 1 for <=, 0 for <. The walk goes from bit 0 upwards, so a higher bit overrides
    // what lower bits decided.
    int open = -1;
    unsigned is_x = 0;
    for (unsigned i = 0; i < width && !is_x; i++) {
        Net *x = BitAt(a, i), *y = BitAt(b, i);
        if (IsXOrZNet(x) || IsXOrZNet(y)) {
            is_x = 1;
        } else if (x == y) {
        } else if (x == Gnd() && y == Pwr()) {
            // A constant difference settles the comparison whatever the lower bits are, and closes
            // an open one. With a = {0, p} and b = {1, q}, bit 0 opens it and bit 1 sets c to 1,
            // so no comparator is built.
            c = 1;
        } else if (x == Pwr() && y == Gnd()) {
            c = 0;
        } else if ((c == 1 && (x == Gnd() || y == Pwr())) || (c == 0 && (x == Pwr() || y == Gnd()))) {
        } else {
            // Only a pair that can change the answer gets here. The branch before drops the
            // others: with c at 1 and x at 0, y is either 1, which means less, or 0, which keeps
            // the tie, so 0 <= q folds to 1.
            open = (int)i;
            c = 2;
        }
    }
    Net *result = nullptr;
    if (is_x) {
        result = X();
    } else if (c != 2) {
        result = c ? Pwr() : Gnd();
    } else {
        // Above the last open bit both values have identical nets, since any other pair would have
        // closed the comparison or moved 'open'. Those bits are cut off: at width 8 with open at
        // 2, count is 3 and the slices start at position 5.
        const unsigned count = (unsigned)open + 1;
        Array *ins_a = SliceOf(a->GetNets(), width - count, count);
        Array *ins_b = SliceOf(b->GetNets(), width - count, count);
        // The first argument gives the answer for equal inputs: 1 for <=, 0 for <.
        Present()->AddLessThan(or_equal ? Pwr() : Gnd(), ins_a, ins_b, &result, from->Linefile());
        delete ins_a;
        delete ins_b;
    }
    delete b;
    return OneBitResult(a, result);
}

// ---- Equality ----

VeriNonConstVal *VeriNonConstVal::Equality(VeriNonConstVal *a, VeriNonConstVal *b, unsigned inverted,
                                           unsigned case_equality, unsigned x_wildcard, unsigned z_wildcard,
                                           const VeriTreeNode *from)
{
    if (!BothGiven(a, b)) return nullptr;
    if ((x_wildcard || z_wildcard) && !case_equality) elab_stmt::TakeWildcards(b, from);
    AlignSign(a, b);
    const unsigned a_onehot = a->IsOnehot(), b_onehot = b->IsOnehot();
    if (!a_onehot && !b_onehot) {
        a->Minimize();
        b->Minimize();
    }
    // The widths are aligned after Minimize because the loops below read both values with the
    // width of a.
    AlignWidth(a, b);
    const unsigned width = a->Size();
    const unsigned has_xz = a->HasXZ() || b->HasXZ();
    // At bit level each pair of bits gives a difference: 0 for a match, 1 for a mismatch, x for
    // unknown. An OR of these answers inequality and a NOR equality. Wildcards are handled only
    // here, so a value with x or z bits goes to a wide comparator only with no wildcard in force
    // and x preserved.
    const unsigned bit_level = width <= 1 || !WideOperators() || (a->IsConstant() && b->IsConstant()) ||
                               (has_xz && (x_wildcard || z_wildcard || !PreserveX()));
    Net *result = nullptr;
    if (bit_level) {
        Array *diffs = new Array(width);
        for (unsigned i = width; i-- > 0;) {
            Net *n = BitAt(a, i), *c = BitAt(b, i), *diff = nullptr;
            const unsigned n_xz = IsXOrZNet(n), c_xz = IsXOrZNet(c);
            if (!n_xz && !c_xz) {
                // Where a one-hot value has a constant 0, the other side's bit is not compared
                // unless it is a constant 1. Comparing s3..s0 with one-hot 0100 thus depends on s2
                // alone.
                if (n == Gnd() && c != Pwr() && a_onehot) diff = Gnd();
                else if (c == Gnd() && n != Pwr() && b_onehot) diff = Gnd();
                else diff = from->XorNets(n, c);
            }
            if (!diff && x_wildcard) {
                if (z_wildcard && !case_equality && c_xz) diff = Gnd();
                else if (c == X() || n == X()) diff = case_equality || c == X() ? Gnd() : n;
            }
            // Under case equality a z on either side matches. Otherwise only one on the right
            // does; a z on the left is passed on as the difference, and Reduction treats it like
            // x.
            if (!diff && z_wildcard && (c == Z() || n == Z())) diff = case_equality || c == Z() ? Gnd() : n;
            if (!diff) {
                if (!case_equality) {
                    // The unknown difference can still be overruled by a certain one: for 1x == 0x
                    // the differences are 1 and x, the 1 decides the NOR, and the result is 0.
                    diff = X();
                } else if (n == c) {
                    diff = Gnd();
                } else {
                    // An x or z against anything but itself counts as a mismatch, and one mismatch
                    // fixes the whole result: === gives 0 and !== gives 1 whatever the other bits
                    // are.
                    diff = Pwr();
                    from->Warning("case %sequality operator always evaluates to %s due to comparison with 'x' or 'z'",
                                  inverted ? "in" : "", inverted ? "true" : "false");
                }
            }
            diffs->InsertLast(diff);
        }
        // Reduction works on the temporary value and hands it back, so the one net must be read
        // before the value is deleted.
        VeriNonConstVal *reduced = Reduction(new VeriNonConstVal(diffs), inverted ? VERI_REDOR : VERI_REDNOR, from);
        result = static_cast<Net *>(reduced->GetNets()->At(0));
        delete reduced;
    } else {
        // One bit with opposite constants decides the comparison, and no comparator is built: {0,
        // p} == {1, q} is 0.
        unsigned clash = 0;
        for (unsigned i = 0; i < width && !clash; i++) {
            Net *n = BitAt(a, i), *c = BitAt(b, i);
            clash = (n == Gnd() && c == Pwr()) || (n == Pwr() && c == Gnd());
        }
        if (clash) {
            result = inverted ? Pwr() : Gnd();
        } else if (inverted) {
            Present()->AddNotEqual(a->GetNets(), b->GetNets(), &result, from->Linefile());
        } else {
            Present()->AddEqual(a->GetNets(), b->GetNets(), &result, from->Linefile());
        }
    }
    delete b;
    // The operand a carries the result, so its one-hot flag must go; a later Equality would
    // otherwise skip bits on the strength of it.
    a->ClearOnehot();
    return OneBitResult(a, result);
}

// ---- Shift ----

VeriNonConstVal *VeriNonConstVal::Shift(VeriNonConstVal *value, VeriNonConstVal *amount, unsigned right,
                                        unsigned arithmetic, const VeriTreeNode *from)
{
    if (!BothGiven(value, amount)) return nullptr;
    const unsigned width = value->Size();
    // A value without bits has nothing to shift, and the sign bit read below needs a position 0.
    if (!width) {
        delete amount;
        return value;
    }
    // Verilog takes a shift amount as unsigned: a signed 111 shifts by 7, not by -1. This has to
    // come before the amount is read as a number.
    amount->ClearSigned();
    if (amount->HasXZ()) {
        SetAllX(value);
        delete amount;
        return value;
    }
    // Only an arithmetic right shift of a signed value fills with the sign bit; every other shift
    // fills with 0.
    Net *fill = right && arithmetic && value->IsSigned() ? static_cast<Net *>(value->GetNets()->At(0)) : Gnd();
    if (amount->IsConstant()) {
        // An amount of 2^31 or more is wider than any value.
        const uint64_t k = amount->MinimumSize() > 31 ? UINT64_MAX : (uint32_t)amount->Integer();
        delete amount;
        if (k >= width) {
            // The operator may be something other than a shift, and then the warning names it
            // instead of speaking of a shift count.
            const unsigned oper = BaseOperator(from->OperType());
            if (oper == VERI_LSHIFT || oper == VERI_RSHIFT || oper == VERI_ARITLSHIFT || oper == VERI_ARITRSHIFT)
                from->Warning("%s shift count >= width of value", right ? "right" : "left");
            else
                from->Warning("result of this %s operation does not fit in %d bits", OperatorText(from), (int)width);
        }
        // A larger amount is cut to the width, which already replaces every bit with the fill.
        const unsigned shift = k >= width ? width : (unsigned)k;
        if (!shift) return value;
        const Array *old = value->GetNets();
        Array *nets = new Array(width);
        // For {v3, v2, v1, v0} shifted by 1, right gives {fill, v3, v2, v1} and left gives {v2,
        // v1, v0, 0}. The old array stays in place until the new one is complete.
        for (unsigned i = 0; i < width; i++) {
            // Position i counts from the most significant bit.
            if (right) nets->InsertLast(i < shift ? fill : old->At(i - shift));
            else nets->InsertLast(i + shift < width ? old->At(i + shift) : Gnd());
        }
        value->SetNets(nets);
        return value;
    }
    amount->Minimize();
    Array *outs = FreshNets(width);
    if (right) Present()->AddShiftRight(0, fill, value->GetNets(), amount->GetNets(), outs, from->Linefile());
    else Present()->AddShiftLeft(0, Gnd(), value->GetNets(), amount->GetNets(), outs, from->Linefile());
    value->SetNets(outs);
    delete amount;
    return value;
}
