// Wide-operator inference: bit-level gates, multiplexers, selectors, tristates and registers
// (and narrow word-level cells) that drive the bits of a user net bus become one word-level
// operator cell; the pass then goes on into the nets that feed the new cell.
//
// Both forms of the pass keep their own work list: the first form takes the next nets of an
// inference depth first (as nested calls would), the work-list form in the order found. A
// deep cone therefore never deepens the call stack.
#include "Net.h"

#include <cstdint>
#include <cstdio>

#include "Array.h"
#include "DatabaseUtil.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Netlist.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"

// Nets are sorted by the kind of cell that drives them, then split by shared control, clock or
// select nets where the kind has them. The inference functions gather a subgroup's operands in
// parallel arrays, take the outputs off the old drivers, build the wide cell and delete the
// drivers left without an output, in that order. Nets worth following come back as new lists,
// which the top-level loop owns and feeds through again. The done set records cells already
// passed, so that feedback does not repeat them. Types without a wide form map to themselves, so
// one comparison serves bit-level and word-level cells alike.
unsigned GateType(unsigned type)
{
    switch (type) {
    case PRIM_INV: return OPER_WIDE_INV;
    case PRIM_BUF: return OPER_WIDE_BUFFER;
    case PRIM_AND: return OPER_WIDE_AND;
    case PRIM_NAND: return OPER_WIDE_NAND;
    case PRIM_OR: return OPER_WIDE_OR;
    case PRIM_NOR: return OPER_WIDE_NOR;
    case PRIM_XOR: return OPER_WIDE_XOR;
    case PRIM_XNOR: return OPER_WIDE_XNOR;
    case PRIM_MUX: return OPER_WIDE_MUX;
    case PRIM_TRI: return OPER_WIDE_TRISTATE;
    case PRIM_DLATCH: return OPER_WIDE_DLATCH;
    case PRIM_DLATCHRS: return OPER_WIDE_DLATCHRS;
    case PRIM_DFF: return OPER_WIDE_DFF;
    case PRIM_DFFRS: return OPER_WIDE_DFFRS;
    case OPER_NTO1_MUX: return OPER_WIDE_NTO1_MUX;
    case OPER_SELECTOR: return OPER_WIDE_SELECTOR;
    case OPER_PRIO_SELECTOR: return OPER_WIDE_PRIO_SELECTOR;
    default: return type;
    }
}

// Deletes just those instances whose non-input ports have all lost their nets. A 4-bit cell that
// gave up two outputs still drives the other two, so it stays in the netlist.
void DeleteReplacedInstances(Set *instances, Set *also_remove_from)
{
    if (!instances) return;
    SetIterator iter;
    for (iter.Last(instances); SetItem *item = iter.Item(); iter.Previous()) {
        Instance *inst = static_cast<Instance *>(item->Key());
        unsigned drives = 0;
        PortRefIterator ref_iter;
        for (ref_iter.First(inst->GetPortRefs()); PortRefEntry *ref = ref_iter.Item(); ref_iter.Next()) {
            const PortRef *pr = static_cast<const PortRef *>(ref->Value());
            // A port that is not an input counts as an output here, so a connected bidirectional
            // port also keeps the instance.
            if (!pr->IsInput() && pr->GetNet()) drives = 1;
        }
        if (drives) continue;
        instances->Remove(inst);
        // The done set holds bare pointers. Were a deleted instance left in it, a new cell
        // allocated at the same address would count as already passed.
        if (also_remove_from) also_remove_from->Remove(inst);
        delete inst;
    }
}

namespace {

// Returns null for a null net, an undriven net and a driver reference that belongs to no instance,
// so callers need one test for the three cases.
Instance *DriverInst(const Net *net)
{
    PortRef *ref = net ? net->DriverRef() : nullptr;
    return ref ? ref->GetInst() : nullptr;
}

unsigned IsUser(const Net *net) { return net && net->IsUserDeclared(); }

unsigned Iterative() { return RuntimeVariables::GetInt("db_use_iterative_algorithms") ? 1 : 0; }

// The state shared by the inference functions of one group (common rules 2 to 4).
struct GroupState {
    Netlist *owner = nullptr;
    // The first source location found. It becomes that of the new cell and may come from an
    // instance that a later test rejects.
    LineFileWord loc = 0;
    Instance *first = nullptr;
    // Set once bits came from two different instances. If four nets are all driven by one 4-bit
    // cell, this stays 0 and no new cell is built, as the bits are already together.
    unsigned several = 0;

    // Rule 2 for one instance; 0 when it must be skipped.
    unsigned Accept(Instance *inst)
    {
        if (!owner) {
            if (!inst->Owner()) return 0;
            owner = inst->Owner();
        }
        if (!loc && inst->Linefile()) loc = inst->Linefile();
        return 1;
    }
    // Must be called just for instances whose bits really went into the arrays, since first and
    // several steer the choice between building a cell and passing through an existing one.
    void Took(Instance *inst)
    {
        if (!first) first = inst;
        else if (inst != first) several = 1;
    }
};

// Takes the outputs off their drivers; the drivers are collected in replaced.
void DisconnectOutputs(const Array *outputs, Set *replaced)
{
    for (unsigned i = 0; i < outputs->Size(); i++) {
        Net *net = static_cast<Net *>(outputs->At(i));
        PortRef *ref = net ? net->DriverRef() : nullptr;
        if (!ref) continue;
        Instance *inst = ref->GetInst();
        inst->Disconnect(ref->GetPort());
        replaced->Insert(inst);
    }
}

// The attributes are copied first, because the deletion that follows destroys the instances they
// are read from.
void FinishReplacement(Instance *created, Set *replaced, Set *done)
{
    if (created) created->CopyAttsFromAll(replaced);
    DeleteReplacedInstances(replaced, done);
}

// Rule 6 for a single instance: 1 when the pass goes on to the next nets.
unsigned GoOnAfterSingle(const GroupState &g, Set *done)
{
    if (!g.first) return 0;
    return done->Insert(g.first) ? 1 : 0;
}

// Stores a heap copy, since the caller's array is a local. The copy belongs to the list and is
// deleted by the top-level loop after its nets are grouped. Empty lists are not queued.
void AddNext(Array *next_lists, const Array &nets)
{
    if (nets.Size()) next_lists->InsertLast(new Array(nets));
}

// The position of the driver reference's port in its port bus, and that bus.
PortBus *OutputBusPosition(const PortRef *ref, unsigned *position)
{
    Port *port = ref->GetPort();
    PortBus *bus = port->Bus();
    if (!bus) return nullptr;
    SetIterator iter;
    unsigned p = 0;
    for (iter.First(bus->GetPorts()); SetItem *item = iter.Item(); iter.Next(), p++) {
        if (item->Key() == port) {
            *position = p;
            return bus;
        }
    }
    return nullptr;
}

// The port of the bus of input bit 0 whose bus index is that of the output port that drives
// net (the matching input bit of a word-level cell); null when there is none.
Port *InputAtOutputIndex(Instance *inst, const Net *net)
{
    Netlist *view = inst->View();
    unsigned position = 0;
    PortBus *bus = OutputBusPosition(net->DriverRef(), &position);
    Port *first_in = view->GetInputBit(0);
    PortBus *in_bus = first_in ? first_in->Bus() : nullptr;
    if (!bus || !in_bus) return nullptr;
    return in_bus->GetPortAtIndex(bus->IndexOf(net->DriverRef()->GetPort()));
}

// ---- Binary gates ----

void InferWideBinaryOperator(Array *nets, unsigned kind, Set *done, Array *next_lists)
{
    if (nets->Size() < 2 || !RuntimeVariables::GetInt("db_infer_wide_binary_operators_post_elaboration")) return;
    GroupState g;
    Set insts(POINTER_HASH, nets->Size() + 1), outs(POINTER_HASH, nets->Size() + 1), used(POINTER_HASH, 2 * nets->Size() + 1);
    Array o(nets->Size()), a(nets->Size()), b(nets->Size());
    unsigned user_a = 0, user_b = 0;
    for (unsigned i = 0; i < nets->Size(); i++) {
        Net *net = static_cast<Net *>(nets->At(i));
        Instance *inst = DriverInst(net);
        if (!inst || !g.Accept(inst)) continue;
        // An instance is examined once: a word-level cell hands over its usable bits at the first
        // net met, and its other nets are skipped here.
        if (!insts.Insert(inst) || !outs.Insert(net)) continue;
        // This net already feeds a gate that was taken, so its own driver must stay outside. With
        // y2 = y1 & c taken first, y1 is in used and the gate driving y1 is passed over.
        if (used.Get(net) || GateType(inst->Type()) != kind) continue;
        Netlist *view = inst->View();
        if (view->OutputSize() > 0) {
            for (unsigned j = 0; j < view->OutputSize(); j++) {
                Net *m = inst->GetNet(view->GetOutputBit(j));
                Net *n1 = inst->GetInput1Bit(j);
                Net *n2 = inst->GetInput2Net(j);
                if (!m || !n1 || !n2) continue;
                // The net that led here is already in outs, so inserting it again would fail; the
                // other outputs of the cell must be new.
                if (m != net && !outs.Insert(m)) continue;
                // The reverse case of the loop rule: with y1 = a & b taken first, y2 = y1 & c is
                // refused because its input y1 is in outs.
                if (used.Get(m) || outs.Get(n1) || outs.Get(n2)) continue;
                used.Insert(n1);
                used.Insert(n2);
                o.InsertLast(m);
                a.InsertLast(n1);
                b.InsertLast(n2);
                user_a |= IsUser(n1);
                user_b |= IsUser(n2);
                g.Took(inst);
            }
        } else {
            Net *c = inst->GetInput1();
            Net *d = inst->GetInput2();
            // Single-bit gates are held to the same loop rule, tested on both inputs before either
            // is recorded in used.
            if (!c || !d || outs.Get(c) || outs.Get(d)) continue;
            used.Insert(c);
            used.Insert(d);
            o.InsertLast(net);
            a.InsertLast(c);
            b.InsertLast(d);
            user_a |= IsUser(c);
            user_b |= IsUser(d);
            g.Took(inst);
        }
    }
    if (g.several && g.owner && o.Size()) {
        Set replaced(POINTER_HASH, o.Size() + 1);
        DisconnectOutputs(&o, &replaced);
        // With one instance nothing is built, but its inputs are still followed unless it was
        // passed before.
        FinishReplacement(g.owner->AddWideBinary(kind, &a, &b, &o, g.loc), &replaced, done);
    } else if (!g.several && !GoOnAfterSingle(g, done)) {
        return;
    }
    // One user net bars its whole side. If the first inputs are t0 and t1 and the second are the
    // user nets x[0] and x[1], just t0 and t1 are followed.
    if (user_a && user_b) return;
    Array next(a.Size() + b.Size());
    if (!user_a) next.Append(&a);
    if (!user_b) next.Append(&b);
    AddNext(next_lists, next);
}

// ---- Buffers and inverters ----

void InferWideUnaryOperator(Array *nets, unsigned kind, Set *done, Array *next_lists)
{
    if (nets->Size() < 2 || !RuntimeVariables::GetInt("db_infer_wide_unary_operators_post_elaboration")) return;
    GroupState g;
    Set outs(POINTER_HASH, nets->Size() + 1), used(POINTER_HASH, nets->Size() + 1);
    Array in(nets->Size()), o(nets->Size());
    unsigned any_user = 0;
    for (unsigned i = 0; i < nets->Size(); i++) {
        Net *net = static_cast<Net *>(nets->At(i));
        Instance *inst = DriverInst(net);
        if (!inst || !g.Accept(inst) || GateType(inst->Type()) != kind) continue;
        Netlist *view = inst->View();
        Net *input = nullptr;
        if (view->OutputSize() > 0) {
            input = inst->GetNet(InputAtOutputIndex(inst, net));
        } else {
            input = inst->GetInput();
        }
        // The insertion into outs comes last, so a net rejected by the other tests is not recorded
        // as an output. The first two tests keep a chain of inverters, where one output feeds the
        // next input, from folding into one cell.
        if (!input || outs.Get(input) || used.Get(net) || !outs.Insert(net)) continue;
        used.Insert(input);
        any_user |= IsUser(input);
        in.InsertLast(input);
        o.InsertLast(net);
        g.Took(inst);
    }
    if (g.several && g.owner && o.Size()) {
        Set replaced(POINTER_HASH, o.Size() + 1);
        DisconnectOutputs(&o, &replaced);
        Instance *created = kind == OPER_WIDE_BUFFER ? g.owner->AddWideBuffer(&in, &o, g.loc) : g.owner->AddWideInv(&in, &o, g.loc);
        FinishReplacement(created, &replaced, done);
    } else if (!g.several && !GoOnAfterSingle(g, done)) {
        return;
    }
    // One user net among the inputs ends the walk for the whole list, not just for that bit.
    if (!any_user) AddNext(next_lists, in);
}

// ---- Two-input multiplexers ----

void InferWideMux(Array *nets, Set *done, Array *next_lists)
{
    if (nets->Size() < 2 || !RuntimeVariables::GetInt("db_infer_wide_muxes_post_elaboration")) return;
    GroupState g;
    Set outs(POINTER_HASH, nets->Size() + 1);
    Array d0(nets->Size()), d1(nets->Size()), o(nets->Size()), next0(nets->Size()), next1(nets->Size());
    Net *select = nullptr;
    for (unsigned i = 0; i < nets->Size(); i++) {
        Net *net = static_cast<Net *>(nets->At(i));
        // Outputs that a word-level cell contributed earlier are already in outs, so the cell's
        // remaining nets drop out here.
        if (!outs.Insert(net)) continue;
        Instance *inst = DriverInst(net);
        if (!inst || done->Get(inst) || !g.Accept(inst) || GateType(inst->Type()) != OPER_WIDE_MUX) continue;
        // The first suitable multiplexer sets the select net. Others must match it, as the new
        // cell has just one.
        if (!select) select = inst->GetControl();
        if (!select || inst->GetControl() != select) continue;
        Netlist *view = inst->View();
        auto take = [&](Net *c, Net *n, Net *out) {
            d0.InsertLast(c);
            d1.InsertLast(n);
            o.InsertLast(out);
            // User nets are dropped one at a time here, so the remaining nets of the same side are
            // still followed.
            if (!IsUser(c)) next0.InsertLast(c);
            if (!IsUser(n)) next1.InsertLast(n);
            g.Took(inst);
        };
        if (view->OutputSize() > 0) {
            for (unsigned j = 0; j < view->OutputSize(); j++) {
                Net *out = inst->GetNet(view->GetOutputBit(j));
                Net *c = inst->GetInput1Bit(j);
                Net *n = inst->GetInput2Net(j);
                if (!out || !c || !n) continue;
                // The net that led here went into outs at the top of the loop; any other output
                // already there was handled before and must not appear twice in the new cell.
                if (out != net && !outs.Insert(out)) continue;
                take(c, n, out);
            }
        } else {
            Net *c = inst->GetInput1();
            Net *n = inst->GetInput2();
            if (!c || !n) continue;
            take(c, n, net);
        }
    }
    if (g.several && g.owner && o.Size()) {
        Set replaced(POINTER_HASH, o.Size() + 1);
        DisconnectOutputs(&o, &replaced);
        Instance *created = g.owner->AddWideMux(&d0, &d1, select, &o, g.loc);
        FinishReplacement(created, &replaced, done);
        // Cells in done are skipped at the top of the loop, so this keeps the new multiplexer from
        // being taken apart again if the walk returns to its outputs.
        if (created) done->Insert(created);
    } else if (!g.several && !GoOnAfterSingle(g, done)) {
        return;
    }
    // The two sides are joined as whole runs, the first inputs and then the second, so
    // neighbouring bits of one side stay together.
    Array next(next0.Size() + next1.Size());
    next.Append(&next0);
    next.Append(&next1);
    AddNext(next_lists, next);
}

// ---- Tristate buffers ----

void InferWideTristate(Array *nets, Set *done)
{
    if (nets->Size() < 2 || !RuntimeVariables::GetInt("db_infer_wide_tristates_post_elaboration")) return;
    GroupState g;
    Net *enable = nullptr;
    unsigned examined = 0;
    Array data(nets->Size()), o(nets->Size());
    Set replaced(POINTER_HASH, nets->Size() + 1);
    for (unsigned i = 0; i < nets->Size(); i++) {
        Net *net = static_cast<Net *>(nets->At(i));
        Instance *inst = DriverInst(net);
        if (!inst) continue;
        // The first driver found supplies the enable, whatever its type; buffers with another
        // enable are left alone.
        if (!examined++) enable = inst->GetControl();
        if (inst->View()->OutputSize() > 0 || !g.Accept(inst) || inst->Type() != PRIM_TRI) continue;
        if (!enable || inst->GetControl() != enable) continue;
        data.InsertLast(inst->GetInput());
        o.InsertLast(net);
        // The output is freed at once rather than in a later pass, so the array o already holds
        // undriven nets when the new cell is added.
        inst->Disconnect(net->DriverRef()->GetPort());
        replaced.Insert(inst);
    }
    if (g.owner && o.Size()) {
        Instance *created = g.owner->AddWideTristate(enable, &data, &o, g.loc);
        if (created) created->CopyAttsFromAll(&replaced);
    }
    DeleteReplacedInstances(&replaced, done);
}

// ---- N-to-1 multiplexers and selectors ----

// The data nets of one output bit of an n-to-1 multiplexer or selector driver.
void DataOfOutput(const Net *net, Array *data)
{
    PortRef *ref = net->DriverRef();
    Instance *inst = ref->GetInst();
    Netlist *view = inst->View();
    if (view->OutputSize() > 1) {
        unsigned p = 0;
        if (!OutputBusPosition(ref, &p)) return;
        unsigned w = view->OutputSize();
        unsigned n = view->Input2Size() / w;
        Port *first = view->GetInput2Bit(0);
        PortBus *data_bus = first ? first->Bus() : nullptr;
        DRAVIK_ASSERT(data_bus);
        for (unsigned j = 0; data_bus && j < n; j++) {
            Port *port = data_bus->GetPortAt(j * w + p);
            DRAVIK_ASSERT(port);
            // A missing port still takes an entry, so the data that follow keep their place.
            data->InsertLast(port ? inst->GetNet(port) : nullptr);
        }
        return;
    }
    // With at most one output there are no blocks: each data bit is one choice.
    for (unsigned j = 0; j < view->Input2Size(); j++) data->InsertLast(inst->GetInput2Net(j));
}

// Collects data output by output, then reorders them choice by choice, the block layout that
// DataOfOutput reads from word-level cells. The default nets reach just the priority selector and
// are not followed further.
void InferWideSelect(Array *nets, unsigned kind, Set *done, Array *next_lists)
{
    const char *var = kind == OPER_WIDE_NTO1_MUX ? "db_infer_wide_muxes_post_elaboration"
                                                 : "db_infer_wide_selectors_post_elaboration";
    if (nets->Size() < 2 || !RuntimeVariables::GetInt(var)) return;
    GroupState g;
    Array select(4), outputs(nets->Size()), data(4 * nets->Size()), defaults(nets->Size());
    for (unsigned i = 0; i < nets->Size(); i++) {
        Net *net = static_cast<Net *>(nets->At(i));
        Instance *inst = DriverInst(net);
        if (!inst || !g.Accept(inst)) continue;
        DRAVIK_ASSERT(GateType(inst->Type()) == kind);
        Netlist *view = inst->View();
        // One select list serves the whole group, because the dispatcher put only drivers with the
        // same ordered select nets together.
        if (i == 0 || !select.Size()) {
            select.Reset();
            for (unsigned k = 0; k < view->Input1Size(); k++) select.InsertLast(inst->GetInput1Bit(k));
        }
        outputs.InsertLast(net);
        if (kind != OPER_WIDE_NTO1_MUX) {
            if (view->OutputSize() > 1) {
                // A word-level selector keeps its defaults in the bus of input bit 0, one for each
                // output index; a single-bit one has its default on the carry-in net.
                Port *def = InputAtOutputIndex(inst, net);
                if (def) defaults.InsertLast(inst->GetNet(def));
            } else {
                defaults.InsertLast(inst->GetCinNet());
            }
        }
        DataOfOutput(net, &data);
        g.Took(inst);
    }
    // Also guards the divisions by the number of outputs below.
    if (!outputs.Size()) return;
    // The number of choices for each output. A multiplexer's select nets are encoded, so the count
    // comes from the data: 8 data nets over 2 outputs give 4. A selector has one choice for each
    // select net.
    unsigned stride = kind == OPER_WIDE_NTO1_MUX ? data.Size() / outputs.Size() : select.Size();
    Array transposed(data.Size()), next(data.Size());
    // With outputs a and b and three choices, data holds a0 a1 a2 b0 b1 b2 and stride is 3.
    // Reading entries 0 and 3, then 1 and 4, then 2 and 5 gives a0 b0 a1 b1 a2 b2.
    for (unsigned i = 0; i < stride; i++) {
        for (unsigned o = 0; o < outputs.Size(); o++) {
            unsigned at = i + o * stride;
            // An entry past the end becomes null rather than being left out, so the new cell gets
            // stride nets for each output.
            Net *d = at < data.Size() ? static_cast<Net *>(data.At(at)) : nullptr;
            transposed.InsertLast(d);
            if (d && !IsUser(d)) next.InsertLast(d);
        }
    }
    if (g.several && g.owner) {
        Set replaced(POINTER_HASH, outputs.Size() + 1);
        DisconnectOutputs(&outputs, &replaced);
        Instance *created = nullptr;
        if (kind == OPER_WIDE_NTO1_MUX) {
            created = g.owner->AddWideNto1Mux(&select, &transposed, &outputs, stride, g.loc);
        } else if (kind == OPER_WIDE_PRIO_SELECTOR) {
            created = g.owner->AddWidePrioSelector(&defaults, &select, &transposed, &outputs, g.loc);
        } else {
            created = g.owner->AddWideSelector(&select, &transposed, &outputs, data.Size() / outputs.Size(), g.loc);
        }
        FinishReplacement(created, &replaced, done);
    } else if (!g.several && !GoOnAfterSingle(g, done)) {
        return;
    }
    // A list of one net would be ignored by GroupNets, so it is not queued.
    if (next.Size() > 1) AddNext(next_lists, next);
}

// ---- Flip-flops and latches ----

void InferWideSequentialOperator(Array *nets, unsigned kind, Set *done, Array *next_lists)
{
    if (nets->Size() < 2 || !RuntimeVariables::GetInt("db_infer_wide_sequential_operators_post_elaboration")) return;
    // The four register kinds must stay contiguous in the operator numbering, from OPER_WIDE_DFF
    // to OPER_WIDE_DLATCH; the dispatcher relies on the same range.
    DRAVIK_ASSERT(kind >= OPER_WIDE_DFF && kind <= OPER_WIDE_DLATCH);
    GroupState g;
    Set seen(POINTER_HASH, nets->Size() + 1);
    Array outputs(nets->Size()), data(nets->Size()), sets(nets->Size()), resets(nets->Size()), avals(nets->Size()),
        aconds(nets->Size()), next_data(nets->Size()), next_set(nets->Size()), next_reset(nets->Size());
    Net *clock = nullptr;
    NetBus *bus = nullptr;
    unsigned have_bus = 0;
    for (unsigned i = 0; i < nets->Size(); i++) {
        Net *net = static_cast<Net *>(nets->At(i));
        if (!seen.Insert(net)) continue;
        Instance *inst = DriverInst(net);
        if (!inst || done->Get(inst) || !g.Accept(inst)) continue;
        if (!clock) clock = inst->GetClockNet();
        if (!clock || inst->GetClockNet() != clock || GateType(inst->Type()) != kind) continue;
        // The bus comes from the first net alone. If that net was skipped above, bus stays null
        // and the new register gets no name from a bus.
        if (i == 0) {
            bus = net->Bus();
            have_bus = bus ? 1 : 0;
        }
        Netlist *view = inst->View();
        auto collect = [&](Net *out) {
            // One output from another bus clears bus for good, so the new cell is named after a
            // bus only when its outputs all belong to it.
            if (have_bus && out->Bus() != bus) bus = nullptr;
            outputs.InsertLast(out);
        };
        if (view->OutputSize() > 0) {
            for (unsigned j = 0; j < view->OutputSize(); j++) {
                Net *out = inst->GetNet(view->GetOutputBit(j));
                if (!out || (out != net && !seen.Insert(out))) continue;
                collect(out);
                Net *d = inst->GetNet(view->GetInputBit(j));
                Net *s = inst->GetInput1Bit(j);
                Net *r = inst->GetInput2Net(j);
                data.InsertLast(d);
                sets.InsertLast(s);
                // A word-level register has one pair of control inputs for each bit. They mean set
                // and reset or value and condition depending on the kind, so both pairs of arrays
                // receive them.
                avals.InsertLast(s);
                resets.InsertLast(r);
                aconds.InsertLast(r);
                if (d && !IsUser(d)) next_data.InsertLast(d);
                if (s && !IsUser(s)) next_set.InsertLast(s);
                if (r && !IsUser(r)) next_reset.InsertLast(r);
            }
        } else {
            collect(net);
            Net *d = inst->GetInput();
            data.InsertLast(d);
            if (d && !IsUser(d)) next_data.InsertLast(d);
            sets.InsertLast(inst->GetSetNet());
            resets.InsertLast(inst->GetResetNet());
            avals.InsertLast(inst->GetAsyncValNet());
            aconds.InsertLast(inst->GetAsyncCondNet());
        }
        g.Took(inst);
    }
    if (bus && !bus->IsUserDeclared()) bus = nullptr;
    if (!g.several) {
        if (!GoOnAfterSingle(g, done)) return;
    }
    // Data, set and reset nets go on as separate lists, so the gates of a reset cone are not
    // merged with those of the data. This comes before the return below, so a single register is
    // passed through as well.
    if (next_data.Size() > 1) AddNext(next_lists, next_data);
    if (next_set.Size() > 1) AddNext(next_lists, next_set);
    if (next_reset.Size() > 1) AddNext(next_lists, next_reset);
    if (!g.several || !g.owner || !outputs.Size()) return;
    Set replaced(POINTER_HASH, outputs.Size() + 1);
    // lo starts high and hi low, so the first index found replaces both.
    int lo = 134217727, hi = -134217727;
    for (unsigned i = 0; i < outputs.Size(); i++) {
        Net *out = static_cast<Net *>(outputs.At(i));
        if (bus) {
            int index = bus->IndexOf(out);
            if (index < lo) lo = index;
            if (index > hi) hi = index;
        }
    }
    DisconnectOutputs(&outputs, &replaced);
    Instance *created = nullptr;
    switch (kind) {
    case OPER_WIDE_DFF: created = g.owner->AddWideDff(&data, &avals, &aconds, clock, &outputs, g.loc); break;
    case OPER_WIDE_DFFRS: created = g.owner->AddWideDffrs(&data, &sets, &resets, clock, &outputs, g.loc); break;
    case OPER_WIDE_DLATCHRS: created = g.owner->AddWideDlatchrs(&data, &sets, &resets, clock, &outputs, g.loc); break;
    default: created = g.owner->AddWideDlatch(&data, &avals, &aconds, clock, &outputs, g.loc); break;
    }
    FinishReplacement(created, &replaced, done);
    if (!bus || !created) return;
    int left = bus->LeftIndex(), right = bus->RightIndex();
    // The range follows the direction of the bus. For q[7:0] with bits 2, 3 and 5 taken, lo is 2
    // and hi is 5, which gives [5:2]; for q[0:7] it would be [2:5]. Just the outer bits are
    // compared, so gaps do not show.
    int first = left < right ? lo : hi;
    int second = left < right ? hi : lo;
    char range[64];
    snprintf(range, sizeof range, "[%d:%d]", first, second);
    // A register that reaches both ends of the bus gets no range: q_reg rather than q_reg[7:0].
    unsigned partial = first != left || second != right;
    char *name = nullptr;
    // This setting wins if both are on. With neither, the name stays null and the cell keeps the
    // one it was created with.
    if (RuntimeVariables::GetInt("db_synopsys_register_names")) {
        name = Strings::concat(bus->Name(), "_reg", partial ? range : "");
    } else if (RuntimeVariables::GetInt("db_preserve_register_names")) {
        name = Strings::concat(bus->Name(), partial ? range : "");
    }
    if (name) created->SetName(name);
    Strings::free(name);
}

// ---- Dispatch ----

Net *KeyNet(Instance *inst, unsigned kind)
{
    return (kind == OPER_WIDE_TRISTATE || kind == OPER_WIDE_MUX) ? inst->GetControl() : inst->GetClockNet();
}

// Gives null for a bus the user did not declare, so registers outside user buses compare equal and
// can share a run.
NetBus *UserBus(const Net *net)
{
    NetBus *bus = net->Bus();
    return bus && bus->IsUserDeclared() ? bus : nullptr;
}

// Expects nets whose drivers have one kind, as GroupNets delivers them, since the kind is read
// from the first net alone. The array is emptied on return but still belongs to the caller.
void InferWideOperator(Array *nets, Set *done, Array *next_lists)
{
    Instance *first = nets->Size() >= 2 ? DriverInst(static_cast<Net *>(nets->At(0))) : nullptr;
    if (!first) {
        nets->Reset();
        return;
    }
    unsigned kind = GateType(first->Type());
    // The range tests here and below depend on the order of the operator constants.
    if (kind >= OPER_WIDE_AND && kind <= OPER_WIDE_XNOR) {
        InferWideBinaryOperator(nets, kind, done, next_lists);
    } else if (kind == OPER_WIDE_BUFFER || kind == OPER_WIDE_INV) {
        InferWideUnaryOperator(nets, kind, done, next_lists);
    } else if (kind == OPER_WIDE_TRISTATE || kind == OPER_WIDE_MUX || (kind >= OPER_WIDE_DFF && kind <= OPER_WIDE_DLATCH)) {
        // Subgroups by control (or clock) net; registers in runs of one clock and one bus.
        Array groups(4);
        Map by_key(POINTER_HASH, 8);
        Net *previous_key = nullptr;
        NetBus *previous_bus = nullptr;
        for (unsigned i = 0; i < nets->Size(); i++) {
            Net *net = static_cast<Net *>(nets->At(i));
            Instance *inst = DriverInst(net);
            if (!inst) continue;
            Net *key = KeyNet(inst, kind);
            // Without a control or clock net there is nothing to share, so the net takes no part.
            if (!key) continue;
            Array *group = static_cast<Array *>(by_key.GetValue(key));
            if (kind >= OPER_WIDE_DFF) {
                NetBus *bus = UserBus(net);
                // A register group ends as soon as clock or bus changes. For q0, q1, r0, q2 on one
                // clock the groups are {q0, q1}, {r0} and {q2}; the last two are too small and are
                // left as they are.
                if (!group || key != previous_key || bus != previous_bus) {
                    group = new Array(4);
                    groups.InsertLast(group);
                    // The entry for this clock has to move to the new group, because the next net
                    // of the run finds its group through the same key.
                    by_key.Insert(key, group, 0, 1);
                }
                previous_key = key;
                previous_bus = bus;
            } else if (!group) {
                group = new Array(4);
                groups.InsertLast(group);
                by_key.Insert(key, group);
            }
            group->InsertLast(net);
        }
        for (unsigned i = 0; i < groups.Size(); i++) {
            Array *group = static_cast<Array *>(groups.At(i));
            if (kind == OPER_WIDE_TRISTATE) InferWideTristate(group, done);
            else if (kind == OPER_WIDE_MUX) InferWideMux(group, done, next_lists);
            else InferWideSequentialOperator(group, kind, done, next_lists);
            delete group;
        }
    } else if (kind == OPER_WIDE_NTO1_MUX || kind == OPER_WIDE_SELECTOR || kind == OPER_WIDE_PRIO_SELECTOR) {
        // Subgroups by the ordered list of select nets.
        Array groups(4);
        Map by_signature(STRING_HASH, 8);
        Array texts(4);
        for (unsigned i = 0; i < nets->Size(); i++) {
            Net *net = static_cast<Net *>(nets->At(i));
            Instance *inst = DriverInst(net);
            if (!inst) continue;
            Netlist *view = inst->View();
            // The signature is the text of the select net addresses in order. Selects s0, s1 and
            // s1, s0 give different texts, as they must, because data inputs are matched to
            // selects by position.
            char *signature = Strings::dup("");
            for (unsigned k = 0; k < view->Input1Size(); k++) {
                char *part = DbFormat("%p,", (const void *)inst->GetInput1Bit(k));
                char *longer = Strings::concat(signature, part);
                Strings::free(signature);
                Strings::free(part);
                signature = longer;
            }
            Array *group = static_cast<Array *>(by_signature.GetValue(signature));
            if (!group) {
                group = new Array(4);
                groups.InsertLast(group);
                by_signature.Insert(signature, group);
                // A text used as a map key has to outlive the lookups, so it is kept here and
                // freed at the end; one that matched an existing key is freed at once.
                texts.InsertLast(signature);
            } else {
                Strings::free(signature);
            }
            group->InsertLast(net);
        }
        for (unsigned i = 0; i < groups.Size(); i++) {
            Array *group = static_cast<Array *>(groups.At(i));
            InferWideSelect(group, kind, done, next_lists);
            delete group;
        }
        for (unsigned i = 0; i < texts.Size(); i++) Strings::free(static_cast<char *>(texts.At(i)));
    }
    nets->Reset();
}

// Groups nets by the wide kind of their drivers (groups in order of first appearance).
void GroupNets(const Array *nets, Set *done, unsigned skip_done, Array *groups)
{
    if (nets->Size() < 2) return;
    Map by_kind(NUMBER_HASH, 8);
    Set grouped(POINTER_HASH, nets->Size() + 1);
    for (unsigned i = 0; i < nets->Size(); i++) {
        Net *net = static_cast<Net *>(nets->At(i));
        if (!net) continue;
        // A user net with several drivers has no single cell that could be replaced for it.
        if (net->IsUserDeclared() && net->HasMultipleDrivers()) continue;
        Instance *inst = DriverInst(net);
        // Drivers that belong to a state machine are left out, and a net listed twice is used
        // once.
        if (!inst || inst->GetFsm() || !grouped.Insert(net)) continue;
        if (skip_done && done->Get(inst)) continue;
        const void *key = reinterpret_cast<const void *>((uintptr_t)GateType(inst->Type()));
        Array *group = static_cast<Array *>(by_kind.GetValue(key));
        if (!group) {
            group = new Array(4);
            by_kind.Insert(key, group);
            groups->InsertLast(group);
        }
        group->InsertLast(net);
    }
}

} // namespace

// Accepts a null done and then uses a set of its own for this run. The caller's array is copied,
// so it is neither changed nor kept.
void InferWideOperators(const Array *nets, Set *done)
{
    if (!nets || nets->Size() < 2) return;
    Set local(POINTER_HASH, 16);
    if (!done) done = &local;
    unsigned iterative = Iterative();
    // Pending net arrays: the first form takes the newest first (as nested calls would), the
    // work-list form the oldest.
    Array pending(16);
    pending.InsertLast(new Array(*nets));
    unsigned head = 0;
    while (head < pending.Size()) {
        Array *current;
        if (iterative) {
            // Taken entries stay in the array and head moves past them, so the loop ends when head
            // reaches the size.
            current = static_cast<Array *>(pending.At(head++));
        } else {
            current = static_cast<Array *>(pending.RemoveLast());
        }
        Array groups(4);
        // Only the depth-first form drops cells in done at this point; the work-list form leaves
        // that check to the inference functions.
        GroupNets(current, done, iterative ? 0 : 1, &groups);
        delete current;
        if (iterative) {
            for (unsigned i = 0; i < groups.Size(); i++) {
                Array *group = static_cast<Array *>(groups.At(i));
                Array next(2);
                InferWideOperator(group, done, &next);
                delete group;
                // One by one: the list grows by doubling (an append sizes it exactly).
                for (unsigned k = 0; k < next.Size(); k++) pending.InsertLast(next.At(k));
            }
            continue;
        }
        // Last in, first out: the next nets of the first group are taken first.
        Array next(4);
        for (unsigned i = 0; i < groups.Size(); i++) {
            Array *group = static_cast<Array *>(groups.At(i));
            InferWideOperator(group, done, &next);
            delete group;
        }
        // Pushed in reverse because the newest entry is taken first. Of lists N0 and N1, N1 goes
        // in first and N0 comes out first, and whatever N0 leads to is handled before N1.
        for (unsigned k = next.Size(); k-- > 0;) pending.InsertLast(next.At(k));
    }
    if (iterative) {
        for (unsigned i = head; i < pending.Size(); i++) delete static_cast<Array *>(pending.At(i));
    }
}

// Does nothing for a bus without a source location. The nets go in bus order, which sets the bit
// order of the new cells; empty positions are skipped later by GroupNets.
void NetBus::InferWideOperators(Set *done)
{
    if (!Linefile() || !RuntimeVariables::GetInt("db_infer_wide_operators_post_elaboration")) return;
    Array nets(Size());
    for (unsigned i = 0; i < Size(); i++) nets.InsertLast(GetNetAt(i));
    ::InferWideOperators(&nets, done);
}
