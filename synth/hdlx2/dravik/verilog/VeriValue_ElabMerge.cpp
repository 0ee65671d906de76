// RTL values: merging two values under a select net. Bit values become multiplexers, or,
// where one side is the output of a flip-flop made earlier, logic at the flip-flop's inputs;
// containers merge element by element.
#include "Array.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "VeriId.h"
#include "VeriValue_Elab.h"
#include "VeriValue_Util.h"

using namespace rtl_value;

namespace {

// The flip-flop behind a net: the instance and the output bit the net is on (bit-level
// flip-flops: bit 0).
struct FlipFlopBit {
    // Null means that no flip-flop drives the net. Callers test this before they use the other
    // fields.
    Instance *inst = nullptr;
    unsigned bit = 0;
    // Set for a word-level flip-flop, whose ports are looked up by bit; the port helpers below
    // choose by it.
    unsigned wide = 0;
};

// Goes from the net to its driver. A null net, a net without a driver and one driven by any other
// kind of cell all give an empty result.
FlipFlopBit FlipFlopOf(const Net *net)
{
    FlipFlopBit ff;
    const PortRef *ref = net ? net->DriverRef() : nullptr;
    Instance *driver = ref ? ref->GetInst() : nullptr;
    const unsigned type = driver ? driver->Type() : 0;
    if (type != PRIM_DFF && type != OPER_WIDE_DFF) return ff;
    ff.inst = driver;
    if (type == OPER_WIDE_DFF) {
        const Netlist *view = driver->View();
        const Port *port = ref->GetPort();
        const Port *first = view->GetOutputBit(0);
        DRAVIK_ASSERT(port && first);
        // The bit is the distance between the driving port and the first output port: with output
        // bit 0 at port 20 and the net on port 23 it is 3. This relies on the output bits being
        // consecutive ports.
        ff.bit = view->IndexOfPort(port) - view->IndexOfPort(first);
        ff.wide = 1;
    }
    return ff;
}

// The ports of the flip-flop bit: data, asynchronous value and asynchronous condition.
Port *DataPort(const FlipFlopBit &ff)
{
    return ff.wide ? ff.inst->View()->GetInputBit(ff.bit) : ff.inst->View()->GetInput();
}
Port *AsyncValuePort(const FlipFlopBit &ff)
{
    return ff.wide ? ff.inst->View()->GetInput1Bit(ff.bit) : ff.inst->View()->GetAsyncValue();
}
Port *AsyncCondPort(const FlipFlopBit &ff)
{
    // A wide flip-flop has one asynchronous condition per bit, so the condition of a single bit
    // can be changed without touching its neighbours.
    return ff.wide ? ff.inst->View()->GetInput2Bit(ff.bit) : ff.inst->View()->GetAsyncCond();
}

// Rewires one input of the flip-flop to the net.
void Rewire(Instance *inst, Port *port, Net *net)
{
    // A port that does not exist or already carries the net is left alone. Otherwise the old net
    // is taken off before the new one goes on.
    if (!port || inst->GetNet(port) == net) return;
    inst->Disconnect(port);
    inst->Connect(port, net);
}

// In the merge below, a mark on the value under the select turns a write over a flip-flop output
// into an asynchronous load instead of a data multiplexer.
unsigned HasMark(const VeriValue *value) { return value->GetFlagBit2() || value->GetFlagBit3(); }

// The net at array position i (0 the most significant).
Net *NetAt(const VeriNonConstVal *v, unsigned i) { return static_cast<Net *>(v->GetNets()->At(i)); }

// The word-level attempt of the merge: 1 when done (*result set).
unsigned WordLevelMux(VeriNonConstVal *one, Net *select, VeriNonConstVal *zero, const VeriTreeNode *from,
                      VeriNonConstVal **result)
{
    // Every return of 0 comes before anything is changed, so the caller can go on with both values
    // intact.
    const unsigned width = one->Size();
    if (width < 2) return 0;
    const unsigned preserve_x = PreserveX();
    // The prefix counts the equal constant bits at the most significant end. The all-x flags start
    // cleared when x is to be preserved, so an x then counts as an ordinary value.
    unsigned prefix = 0, in_prefix = 1, one_all_x = !preserve_x, zero_all_x = !preserve_x, differs = 0;
    for (unsigned i = 0; i < width; i++) {
        Net *b1 = NetAt(one, i), *b0 = NetAt(zero, i);
        // A net that is the same on both sides needs no multiplexer; the bit loop of the merge
        // passes it through.
        if (b1 == b0 && !VeriNode::IsConstantNet(b1)) return 0;
        // Flip-flop outputs are left to the fold below or to the bit loop, which put the logic at
        // the flip-flop's inputs.
        if (VeriNode::IsDrivenByFlipFlop(b1) || VeriNode::IsDrivenByFlipFlop(b0)) return 0;
        if (in_prefix && b1 == b0) prefix++;
        else in_prefix = 0;
        if (b1 != VeriNode::X()) one_all_x = 0;
        if (b0 != VeriNode::X()) zero_all_x = 0;
        if (b1 != b0) differs = 1;
    }
    // Values that differ only in their least significant bit take the bit level.
    if (differs && prefix == width - 1) return 0;
    // With x as a don't-care, a side that is x throughout leaves the other as the answer. The
    // survivor also takes the marks of the value that goes.
    if (one_all_x) {
        zero->TakeMarks(one);
        delete one;
        *result = zero;
        return 1;
    }
    if (!zero_all_x && differs) {
        // Only the part below the common prefix is multiplexed: with 8 bits of which the top 3 are
        // equal constants, count is 5, and the outputs go back from position 3 on.
        const unsigned count = width - prefix;
        Array *d0 = SliceOf(zero->GetNets(), prefix, count);
        Array *d1 = SliceOf(one->GetNets(), prefix, count);
        Array *outs = FreshNets(count);
        VeriNode::PresentNetlist()->AddWideMux(d0, d1, select, outs, from->Linefile());
        one->GetNets()->SetSlice(outs, prefix);
        delete d0;
        delete d1;
        delete outs;
    }
    one->TakeMarks(zero);
    delete zero;
    *result = one;
    return 1;
}

// The word-level flip-flop fold: 1 when done (*result set).
unsigned WordLevelFlipFlopFold(VeriNonConstVal *one, Net *select, VeriNonConstVal *zero, const VeriTreeNode *from,
                               VeriNonConstVal **result)
{
    // Applies when every bit, on one side or the other, comes from the same word-level flip-flop.
    // The select then goes into the flip-flop's inputs, and the value keeps the flip-flop's
    // outputs as its nets. A return of 0 leaves netlist and values as they were.
    const unsigned width = one->Size();
    Instance *ff = nullptr;
    unsigned on_zero = 0, on_one = 0, zero_only = 0, one_only = 0, constant_where_zero_only = 0;
    for (unsigned i = 0; i < width; i++) {
        Net *b1 = NetAt(one, i), *b0 = NetAt(zero, i);
        const FlipFlopBit f0 = FlipFlopOf(b0), f1 = FlipFlopOf(b1);
        // Where both sides are flip-flop outputs, the one on the zero side is looked at.
        const FlipFlopBit &side = f0.inst ? f0 : f1;
        if (!side.inst || !side.wide || (ff && side.inst != ff)) return 0;
        ff = side.inst;
        if (f0.inst) on_zero = 1;
        else on_one = 1;
        if (f0.inst && b1 != b0) zero_only = 1;
        if (!f0.inst && f1.inst) one_only = 1;
        // A constant written over a flip-flop output becomes an asynchronous load, which the bit
        // loop builds, so one such bit rules out this fold.
        if (f0.inst && b1 != b0 && VeriNode::IsConstantNet(b1)) constant_where_zero_only = 1;
    }
    const Netlist *view = ff ? ff->View() : nullptr;
    // All data inputs of the flip-flop are rewired below, so it must be exactly as wide as the
    // value.
    if (!view || view->OutputSize() != width) return 0;
    Netlist *netlist = VeriNode::PresentNetlist();
    const LineFileWord at = from->Linefile();
    // The flip-flop holds the value from before and the other side is written under the select.
    // The data input becomes select ? one : old data.
    if (on_zero && !on_one && zero_only && !HasMark(one) && !constant_where_zero_only) {
        Array old_data(width), outs(width);
        // The present data nets are collected before any rewiring, because they become the
        // select-0 inputs of the new multiplexer.
        for (unsigned b = 0; b < width; b++) old_data.InsertLast(ff->GetNet(view->GetInputBit(b)));
        Array *d1 = new Array(width);
        for (unsigned b = 0; b < width; b++) d1->InsertLast(NetAt(one, b));
        netlist->AddWideMux(&old_data, d1, select, &outs, at);
        delete d1;
        Net *not_select = from->InvertNet(select);
        for (unsigned b = 0; b < width; b++) {
            Rewire(ff, view->GetInputBit(b), static_cast<Net *>(outs.At(b)));
            // The earlier asynchronous load may act only while the select is 0, or it would
            // override the newer value. A condition that is missing or constant 0 has nothing to
            // restrict.
            Net *cond = ff->GetNet(view->GetInput2Bit(b));
            if (cond && cond != VeriNode::Gnd()) Rewire(ff, view->GetInput2Bit(b), from->AndNets(cond, not_select));
        }
        zero->TakeMarks(one);
        delete one;
        *result = zero;
        return 1;
    }
    // The mirrored case: the flip-flop was made on the select-1 side. Its data input becomes
    // select ? old data : zero, and its asynchronous condition is limited to the select being 1.
    if (on_one && !on_zero && one_only) {
        Array old_data(width), outs(width);
        for (unsigned b = 0; b < width; b++) old_data.InsertLast(ff->GetNet(view->GetInputBit(b)));
        Array *d0 = new Array(width);
        for (unsigned b = 0; b < width; b++) d0->InsertLast(NetAt(zero, b));
        netlist->AddWideMux(d0, &old_data, select, &outs, at);
        delete d0;
        for (unsigned b = 0; b < width; b++) {
            Rewire(ff, view->GetInputBit(b), static_cast<Net *>(outs.At(b)));
            Net *cond = ff->GetNet(view->GetInput2Bit(b));
            if (cond) Rewire(ff, view->GetInput2Bit(b), from->AndNets(cond, select));
        }
        one->TakeMarks(zero);
        delete zero;
        *result = one;
        return 1;
    }
    return 0;
}

} // namespace

VeriNonConstVal *VeriNonConstVal::MergeNetsUnderCondition(VeriNonConstVal *one, Net *select, VeriNonConstVal *zero,
                                                          const VeriTreeNode *from)
{
    DRAVIK_ASSERT(from);
    // With one value missing there is nothing to merge. Both are owned here, so the one that is
    // present is deleted too.
    if (!zero || !one) {
        delete one;
        delete zero;
        return nullptr;
    }
    // A value without a net array gets an empty one, as the steps below read the array without
    // testing it.
    if (!one->GetNets()) one->SetNets(new Array(1));
    if (!zero->GetNets()) zero->SetNets(new Array(1));
    AlignWidth(one, zero);
    // A bit made by a multiplexer under this select (or its complement) takes the input that
    // side of the select reaches: a value written under c and again under !c keeps nothing
    // from before.
    // Where every bit is settled so, the multiplexers below do not walk them again.
    static RuntimeInt preserve_user_nets("veri_preserve_user_nets");
    // Stays 0 when user nets are to be preserved. Otherwise it ends as 1 only if both sides of
    // every bit were settled; one open bit clears it for the whole value.
    unsigned settled = 0;
    if (!preserve_user_nets.Get()) {
        settled = 1;
        for (unsigned i = 0; i < one->Size(); i++) {
            unsigned settled1 = 0, settled0 = 0;
            // Take old, then a written under c, then b under !c. The first merge gives c ? a :
            // old. In the second the select is !c, and its 0 side means c is 1, so that
            // multiplexer is replaced by a. The result is !c ? b : a, and old is gone.
            one->GetNets()->Insert(i, PassedUnderSelect(NetAt(one, i), select, 1, &settled1));
            zero->GetNets()->Insert(i, PassedUnderSelect(NetAt(zero, i), select, 0, &settled0));
            settled = settled && settled1 && settled0;
        }
    }
    VeriNonConstVal *result = nullptr;
    // The two attempts do not compete: the multiplexer refuses any flip-flop output, and the fold
    // requires one at every bit. If both decline, the bit loop below does the work.
    if (WideOperators()) {
        if (WordLevelMux(one, select, zero, from, &result)) return result;
        if (WordLevelFlipFlopFold(one, select, zero, from, &result)) return result;
    }
    const unsigned preserve_x = PreserveX();
    const unsigned one_marked = HasMark(one);
    const unsigned width = one->Size();
    Array *nets = one->GetNets();
    for (unsigned i = 0; i < width; i++) {
        Net *b1 = NetAt(one, i), *b0 = NetAt(zero, i);
        Net *bit = nullptr;
        if (b1 == b0) {
            bit = b0;
        } else if (b1 == X() && !preserve_x) {
            // As a don't-care, x takes whatever the other side has, which saves the multiplexer.
            bit = b0;
        } else if (b0 == X() && !preserve_x) {
            bit = b1;
        } else if (const FlipFlopBit ff = FlipFlopOf(b0); ff.inst) {
            if (one_marked || IsConstantNet(b1)) {
                // An asynchronous load of b1 under the select.
                Net *cond = ff.inst->GetNet(AsyncCondPort(ff));
                Net *value = ff.inst->GetNet(AsyncValuePort(ff));
                // Both old nets were read before this first rewiring. The load now happens under
                // cond | select, and in the next step b1 wins over the old value while the select
                // is 1. With no load so far and a 0 written under rst, the condition becomes rst
                // and the value 0.
                Rewire(ff.inst, AsyncCondPort(ff), from->OrNets(cond ? cond : Gnd(), select));
                Rewire(ff.inst, AsyncValuePort(ff), value == X() || !value ? b1 : from->MuxNets(value, b1, select));
            } else {
                // A write of an ordinary net goes to the data input as select ? b1 : data. An
                // existing asynchronous load is then held back while the select is 1, so that it
                // does not override b1.
                Net *data = ff.inst->GetNet(DataPort(ff));
                Rewire(ff.inst, DataPort(ff), from->MuxNets(data, b1, select));
                Net *cond = ff.inst->GetNet(AsyncCondPort(ff));
                if (cond && cond != Gnd()) Rewire(ff.inst, AsyncCondPort(ff), from->AndNets(cond, from->InvertNet(select)));
            }
            bit = b0;
        } else if (const FlipFlopBit ff1 = FlipFlopOf(b1); ff1.inst) {
            // Here the flip-flop is on the select-1 side, so its old data is kept for select 1 and
            // b0 enters for select 0. Its asynchronous load is allowed only under the select.
            Net *data = ff1.inst->GetNet(DataPort(ff1));
            Rewire(ff1.inst, DataPort(ff1), from->MuxNets(b0, data, select));
            Net *cond = ff1.inst->GetNet(AsyncCondPort(ff1));
            if (cond) Rewire(ff1.inst, AsyncCondPort(ff1), from->AndNets(cond, select));
            bit = b1;
        } else {
            bit = from->MuxNets(b0, b1, select, settled);
        }
        nets->Insert(i, bit);
    }
    one->TakeMarks(zero);
    delete zero;
    return one;
}

// ---- Merging any values ----

namespace {

// These values have elements of their own and are merged one by one; others are turned into nets
// first.
unsigned IsContainer(const VeriValue *value)
{
    return value->IsGenerateForValue() || value->IsDualPortRamValue() || value->IsScopeValue();
}

} // namespace

// Takes over both values and returns the merged one, or null. The value for select 0 comes first
// here, whereas MergeNetsUnderCondition takes the one for select 1 first, so the two calls are
// easily mixed up.
VeriValue *VeriValue::MergeUnderCondition(Net *select, VeriValue *zero, VeriValue *one, const VeriTreeNode *from)
{
    // A constant select picks one side as it is, even a null one, and deletes the other. No
    // netlist logic is made.
    if (select == Gnd()) {
        delete one;
        return zero;
    }
    if (select == Pwr()) {
        delete zero;
        return one;
    }
    if (one && one->IsAccessValue()) {
        // The merge changes its operands in place, so an access value is replaced by its duplicate
        // before that starts.
        VeriValue *duplicate = one->Duplicate();
        delete one;
        one = duplicate;
    }
    if (zero && zero->IsAccessValue()) {
        VeriValue *duplicate = zero->Duplicate();
        delete zero;
        zero = duplicate;
    }
    if (!one || !zero) {
        delete one;
        delete zero;
        return nullptr;
    }
    if (IsContainer(one)) {
        const unsigned count = one->NumOfElements();
        if (!IsContainer(zero) || count != zero->NumOfElements()) {
            if (from) from->Error("incompatible unpacked dimensions in assignment");
            delete one;
            delete zero;
            return nullptr;
        }
        const unsigned one_is_for = one->IsGenerateForValue();
        for (unsigned i = 0; i < count; i++) {
            // Modports inside such a container are not merged on their own. Zero keeps its
            // element, and if it is a scope value its members are bound to it again after the
            // loop.
            if (!one_is_for && one->GetElementAt(i) && one->GetElementAt(i)->IsModportValue()) continue;
            // The elements are taken out of their containers, so this loop must pass them on or
            // delete them.
            VeriValue *e1 = one->TakeElement(i);
            VeriValue *e0 = zero->TakeElement(i);
            VeriIdDef *modport_id = nullptr;
            if (one_is_for && e1 && e1->IsModportValue()) {
                if (!e0) {
                    e1->SetOwnerValue(nullptr);
                    delete e1;
                    e1 = nullptr;
                } else if (!e0->IsModportValue()) {
                    e1->SetOwnerValue(nullptr);
                    e0->SetOwnerValue(nullptr);
                } else {
                    // Both modports: their interface values are merged.
                    modport_id = e1->GetScopeOwnerId();
                    // The interfaces stand in for the two modports during the merge, and
                    // modport_id remembers which modport to fetch from the merged interface
                    // afterwards.
                    VeriValue *owner1 = e1->GetOwnerValue(), *owner0 = e0->GetOwnerValue();
                    if (owner1 && owner0) {
                        e1 = owner1;
                        e0 = owner0;
                        e1->SetOwnerValue(nullptr);
                        e0->SetOwnerValue(nullptr);
                    } else {
                        // Without both interfaces the modport values themselves are merged, and
                        // nothing is to be looked up afterwards.
                        modport_id = nullptr;
                    }
                }
            } else {
                if (e1) e1->SetOwnerValue(nullptr);
                if (e0) e0->SetOwnerValue(nullptr);
            }
            // With e1 missing, e0 is deleted and the element becomes null. A missing e0 has the
            // same outcome through the null test in the call.
            VeriValue *merged = e1 ? MergeUnderCondition(select, e0, e1, from) : (delete e0, nullptr);
            if (merged && modport_id) {
                // The modports of the merged interface are bound to it before the wanted one is
                // fetched, so that the fetched modport refers to the merged nets.
                for (unsigned m = 0; m < merged->NumOfElements(); m++) {
                    VeriValue *member = merged->GetElementAt(m);
                    if (member && member->IsModportValue()) member->RebindToInterface(merged, nullptr);
                }
                merged = merged->GetValue(modport_id);
            }
            // The merged element goes into zero, which is the container returned; one is deleted
            // with whatever it still holds.
            zero->SetElement(i, merged);
        }
        if (zero->IsScopeValue()) {
            for (unsigned m = 0; m < zero->NumOfElements(); m++) {
                VeriValue *member = zero->GetElementAt(m);
                if (member) member->RebindToInterface(zero, nullptr);
            }
        }
        delete one;
        return zero;
    }
    // What is not a container is merged as nets. If zero yields none, MergeNetsUnderCondition
    // deletes one_nets and returns null.
    VeriNonConstVal *one_nets = one->ToNonConstVal();
    if (!one_nets) {
        delete zero;
        return nullptr;
    }
    return VeriNonConstVal::MergeNetsUnderCondition(one_nets, select, zero->ToNonConstVal(), from);
}
