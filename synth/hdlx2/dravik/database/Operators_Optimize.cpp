// Simplification and merging of operator instances: trivial operands (zero, one, a zero
// shift, constant selects, a disabled port) replace an operator by net joins, constants or
// a smaller operator; equal instances, also with exchanged operands, merge.
#include "Operators.h"

#include <cstdint>

#include "Array.h"
#include "DatabaseUtil.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"

namespace {

typedef Port *(Netlist::*BitAccessor)(unsigned) const;

// The nets of a bus operand of an instance, most significant first (null for open bits).
void OperandNets(const Instance *inst, BitAccessor bit, unsigned width, Array *out)
{
    Netlist *view = inst->View();
    out->Reset();
    for (unsigned i = 0; i < width; i++) out->InsertLast(inst->GetNet((view->*bit)(i)));
}

Net *At(const Array *nets, unsigned i) { return i < nets->Size() ? static_cast<Net *>(nets->At(i)) : nullptr; }

unsigned GndOrOpen(const Net *net) { return !net || net->IsGnd(); }

unsigned IsZero(const Array *nets)
{
    for (unsigned i = 0; i < nets->Size(); i++) {
        if (!GndOrOpen(At(nets, i))) return 0;
    }
    return 1;
}

// Every bit but the least significant is GND or open, the least significant is PWR.
unsigned IsOne(const Array *nets)
{
    unsigned n = nets->Size();
    if (!n) return 0;
    for (unsigned i = 0; i + 1 < n; i++) {
        if (!GndOrOpen(At(nets, i))) return 0;
    }
    return At(nets, n - 1) && At(nets, n - 1)->IsPwr();
}

// The output bits (most significant first) with their ports.
struct Outputs {
    Array nets;
    Array ports;
};

void CollectOutputs(const Instance *inst, Outputs *out)
{
    Netlist *view = inst->View();
    unsigned width = view->OutputSize();
    Port *single = view->GetOutput();
    if (single && width <= 1 && !view->GetOutputBit(0)) {
        out->ports.InsertLast(single);
        out->nets.InsertLast(inst->GetNet(single));
        return;
    }
    for (unsigned i = 0; i < width; i++) {
        Port *port = view->GetOutputBit(i);
        out->ports.InsertLast(port);
        out->nets.InsertLast(inst->GetNet(port));
    }
}

// Output bits joined with values: each port is taken off first and the nets are linked; the
// rings are resolved together at the end, so that a net joined twice is never used after it
// went away in a resolution.
class Joins {
public:
    explicit Joins(Instance *inst) : _inst(inst), _nets(4) {}
    ~Joins() { Finish(); }
    Joins(const Joins &) = delete;
    Joins &operator=(const Joins &) = delete;
    void Join(Port *port, Net *out, Net *value)
    {
        if (_inst) _inst->Disconnect(port);
        if (out != value) out->Merge(value);
        _nets.InsertLast(out);
    }
    // Deletes the instance (when given) and resolves every ring.
    void Finish()
    {
        delete _inst;
        _inst = nullptr;
        if (!_nets.Size()) return;
        Array nets(_nets);
        _nets.Reset();
        ResolveRings(&nets);
    }

private:
    Instance *_inst;
    Array _nets;
};

// Every connected output becomes a new constant of the type; the instance is deleted.
unsigned AllOutputsConstant(Instance *inst, unsigned type)
{
    Netlist *owner = inst->Owner();
    if (!owner) return 0;
    Outputs outs;
    CollectOutputs(inst, &outs);
    Net *constant = type == PRIM_GND ? owner->CreateGnd(0) : owner->CreateX(0);
    Joins joins(inst);
    for (unsigned i = 0; i < outs.nets.Size(); i++) {
        Net *net = At(&outs.nets, i);
        if (net) joins.Join(static_cast<Port *>(outs.ports.At(i)), net, constant);
    }
    return 1;
}

// Copies operand x (most significant first) to the outputs from the least significant bit
// up; fill extends it (signed: the net its sign bit was joined with). A connected extra port
// (an adder's carry out) is joined with fill too. The instance is deleted.
unsigned CopyOperand(Instance *inst, const Array *x, unsigned is_signed, Net *fill, Port *extra = nullptr)
{
    Netlist *owner = inst->Owner();
    if (!owner) return 0;
    if (!fill) fill = owner->CreateGnd(0);
    Outputs outs;
    CollectOutputs(inst, &outs);
    unsigned xn = x->Size();
    unsigned taken = 0;
    Joins joins(inst);
    if (Net *net = extra ? inst->GetNet(extra) : nullptr) joins.Join(extra, net, fill);
    for (unsigned k = outs.nets.Size(); k-- > 0;) {
        Net *out = At(&outs.nets, k);
        Net *value = nullptr;
        unsigned has_bit = taken < xn;
        if (has_bit) value = At(x, xn - 1 - taken);
        taken++;
        // A signed copy extends with the sign bit.
        if (is_signed && has_bit && taken == xn && value) fill = value;
        if (!out) continue;
        joins.Join(static_cast<Port *>(outs.ports.At(k)), out, has_bit && value ? value : fill);
    }
    return 1;
}

// The single output joined with a value; the instance is deleted.
unsigned JoinSingle(Instance *inst, Net *value, unsigned check)
{
    Net *o = inst->GetOutput();
    if (!o || !value) return 0;
    return JoinOutput(inst, o, value, check);
}

// A new two-input gate result in the instance's owner, replacing its single output.
unsigned ReplaceByNet(Instance *inst, Net *value) { return JoinSingle(inst, value, 0); }

} // namespace

// ---- Arithmetic ----

unsigned OperAdder::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner()) return 0;
    Net *cin = inst->GetCinNet();
    if (cin && !cin->IsGnd()) return 0;
    Array a(4), b(4);
    OperandNets(inst, &Netlist::GetInput1Bit, _lsize, &a);
    OperandNets(inst, &Netlist::GetInput2Bit, _rsize, &b);
    const Array *x = IsZero(&a) ? &b : (IsZero(&b) ? &a : nullptr);
    if (!x) return 0;
    // The carry-out and the extension bits are one constant 0, their rings resolved with the
    // outputs' (a carry-out merged alone stayed in its ring without a driver).
    Net *fill = inst->Owner()->CreateGnd(0);
    return CopyOperand(inst, x, 0, fill, GetCout());
}

unsigned OperMult::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner()) return 0;
    Array a(4), b(4);
    OperandNets(inst, &Netlist::GetInput1Bit, _lsize, &a);
    OperandNets(inst, &Netlist::GetInput2Bit, _rsize, &b);
    if (IsZero(&a) || IsZero(&b)) return AllOutputsConstant(inst, PRIM_GND);
    const Array *one = IsOne(&a) ? &a : (IsOne(&b) ? &b : nullptr);
    if (!one) return 0;
    // A signed one-bit one is -1: the negation is left to the operator.
    if (_signed && one->Size() == 1) return 0;
    return CopyOperand(inst, one == &a ? &b : &a, _signed, nullptr);
}

unsigned OperDiv::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner()) return 0;
    Array a(4), b(4);
    OperandNets(inst, &Netlist::GetInput1Bit, Input1Size(), &a);
    OperandNets(inst, &Netlist::GetInput2Bit, Input2Size(), &b);
    if (IsZero(&a)) return AllOutputsConstant(inst, PRIM_GND);
    if (IsZero(&b)) return AllOutputsConstant(inst, PRIM_X);
    if (!IsOne(&b)) return 0;
    // A signed one-bit divisor is -1: the negation is left to the operator.
    if (_signed && b.Size() == 1) return 0;
    return CopyOperand(inst, &a, _signed, nullptr);
}

unsigned OperMod::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner()) return 0;
    Array a(4), b(4);
    OperandNets(inst, &Netlist::GetInput1Bit, Input1Size(), &a);
    OperandNets(inst, &Netlist::GetInput2Bit, Input2Size(), &b);
    if (IsZero(&b)) return AllOutputsConstant(inst, PRIM_X);
    if (IsZero(&a) || IsOne(&b)) return AllOutputsConstant(inst, PRIM_GND);
    return 0;
}

unsigned OperPow::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner()) return 0;
    Array a(4), b(4);
    OperandNets(inst, &Netlist::GetInput1Bit, _lsize, &a);
    OperandNets(inst, &Netlist::GetInput2Bit, _rsize, &b);
    if (IsZero(&b)) {
        // x ** 0 is 1.
        Outputs outs;
        CollectOutputs(inst, &outs);
        Net *gnd = inst->Owner()->CreateGnd(0);
        Net *pwr = inst->Owner()->CreatePwr(0);
        Joins joins(inst);
        for (unsigned i = 0; i < outs.nets.Size(); i++) {
            Net *net = At(&outs.nets, i);
            if (net) joins.Join(static_cast<Port *>(outs.ports.At(i)), net, i + 1 == outs.nets.Size() ? pwr : gnd);
        }
        return 1;
    }
    if (!IsOne(&b)) return 0;
    // A signed one-bit exponent is -1: the operator stays (its value depends on the base).
    if (_rsigned && b.Size() == 1) return 0;
    return CopyOperand(inst, &a, _signed, nullptr);
}

unsigned OperShiftRotate::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner()) return 0;
    Array amount(4), a(4);
    OperandNets(inst, &Netlist::GetInput2Bit, _amount_size, &amount);
    if (!IsZero(&amount)) return 0;
    OperandNets(inst, &Netlist::GetInput1Bit, _size, &a);
    return CopyOperand(inst, &a, 0, nullptr);
}

// ---- Reductions ----

unsigned OperReduce::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner()) return 0;
    unsigned type = Type();
    if (type == OPER_REDUCE_XOR || type == OPER_REDUCE_XNOR) return 0;
    Net *o = inst->GetOutput();
    if (!o || !_size) return 0;
    unsigned and_like = type == OPER_REDUCE_AND || type == OPER_REDUCE_NAND;
    unsigned inverted = type == OPER_REDUCE_NAND || type == OPER_REDUCE_NOR;
    Set distinct(POINTER_HASH, _size + 1);
    Array order(_size);
    Net *skipped = nullptr;
    unsigned any_connected = 0;
    for (unsigned i = 0; i < _size; i++) {
        Net *net = inst->GetNet(GetInputBit(i));
        if (!net) continue;
        any_connected = 1;
        unsigned identity = and_like ? net->IsPwr() : net->IsGnd();
        unsigned dominant = and_like ? net->IsGnd() : net->IsPwr();
        if (identity) {
            skipped = net;
            continue;
        }
        if (dominant) {
            distinct.Reset();
            order.Reset();
            distinct.Insert(net);
            order.InsertLast(net);
            break;
        }
        if (distinct.Insert(net)) order.InsertLast(net);
    }
    if (!any_connected) return 0;
    if (order.Size() == _size && _size != 1) return 0;
    Netlist *owner = inst->Owner();
    LineFileWord loc = inst->Linefile();
    if (order.Size() >= 2) {
        delete inst;
        Net *out = o;
        switch (type) {
        case OPER_REDUCE_AND: owner->AddReduceAnd(&order, &out, loc); break;
        case OPER_REDUCE_NAND: owner->AddReduceNand(&order, &out, loc); break;
        case OPER_REDUCE_OR: owner->AddReduceOr(&order, &out, loc); break;
        default: owner->AddReduceNor(&order, &out, loc); break;
        }
        return 1;
    }
    Net *value = order.Size() ? At(&order, 0) : skipped;
    if (!value) return 0;
    if (!inverted) return JoinSingle(inst, value, 1);
    return ReplaceByNet(inst, owner->Inv(value, loc));
}

// ---- Selection ----

unsigned OperSelectorBase::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner()) return 0;
    Net *o = inst->GetOutput();
    if (!o) return 0;
    Netlist *owner = inst->Owner();
    LineFileWord loc = inst->Linefile();
    Array sel(4), data(4);
    OperandNets(inst, &Netlist::GetInput1Bit, _size, &sel);
    OperandNets(inst, &Netlist::GetInput2Bit, _size, &data);
    unsigned n = _size;
    if (!_prio) {
        // An AND-OR selector: active selects OR their data, none gives 0.
        if (!n) return ReplaceByNet(inst, owner->CreateGnd(loc));
        for (unsigned i = 0; i < n; i++) {
            Net *s = At(&sel, i);
            if (!s || !s->IsPwr()) continue;
            unsigned others_off = 1;
            for (unsigned k = 0; k < n; k++) {
                if (k != i && !(At(&sel, k) && At(&sel, k)->IsGnd())) others_off = 0;
            }
            if (others_off && At(&data, i)) return JoinSingle(inst, At(&data, i), 1);
            break;
        }
        Array keep_sel(n), keep_data(n);
        for (unsigned i = 0; i < n; i++) {
            Net *s = At(&sel, i);
            if (s && s->IsGnd()) continue;
            keep_sel.InsertLast(s);
            keep_data.InsertLast(At(&data, i));
        }
        if (keep_sel.Size() < n) {
            if (!keep_sel.Size()) return ReplaceByNet(inst, owner->CreateGnd(loc));
            delete inst;
            Net *out = o;
            owner->AddSelector(&keep_sel, &keep_data, &out, loc);
            return 1;
        }
        if (n == 1 && At(&sel, 0) && At(&data, 0)) return ReplaceByNet(inst, owner->And(At(&sel, 0), At(&data, 0), loc));
        if (n == 2 && At(&data, 0) && At(&data, 1)) {
            if (At(&data, 0)->IsPwr() && At(&data, 1)->IsGnd() && At(&sel, 0)) return JoinSingle(inst, At(&sel, 0), 1);
            if (At(&data, 0)->IsGnd() && At(&data, 1)->IsPwr() && At(&sel, 1)) return JoinSingle(inst, At(&sel, 1), 1);
        }
        return 0;
    }
    // A priority selector: the first active select (position 0 first) wins, else "cin".
    if (!n) return 0;
    Net *cin = inst->GetCinNet();
    if (cin) {
        unsigned all_same = 1;
        for (unsigned i = 0; i < n; i++) {
            if (!At(&data, i) || !At(&data, i)->IsEquivalentTo(cin)) all_same = 0;
        }
        if (all_same) return JoinSingle(inst, cin, 1);
    }
    if (n == 1 && !GetOptimizeSetting(OPT_PRESERVE_X) && (!cin || cin->IsX())) {
        Net *s = At(&sel, 0);
        Net *d = At(&data, 0);
        if (s && d && !s->IsConstant() && !d->IsConstant()) return JoinSingle(inst, d, 1);
    }
    if (cin) {
        Array keep_sel(n), keep_data(n);
        Set seen(POINTER_HASH, n + 1);
        for (unsigned i = 0; i < n; i++) {
            Net *s = At(&sel, i);
            if (s && s->IsGnd()) continue;
            if (s && !seen.Insert(s)) continue;
            keep_sel.InsertLast(s);
            keep_data.InsertLast(At(&data, i));
        }
        if (keep_sel.Size() < n) {
            if (!keep_sel.Size()) return JoinSingle(inst, cin, 1);
            delete inst;
            Net *out = o;
            owner->AddPrioSelector(cin, &keep_sel, &keep_data, &out, loc);
            return 1;
        }
    }
    if (n == 2 && At(&sel, 0) && At(&sel, 1) && At(&sel, 0)->IsInverseOf(At(&sel, 1))) {
        Net *d0 = At(&data, 0);
        Net *d1 = At(&data, 1);
        if (d0 && d0->IsEquivalentTo(d1) && o->IsMergeableWith(d0)) return JoinSingle(inst, d0, 0);
        if (d0 && d1) return ReplaceByNet(inst, owner->Mux(d1, d0, At(&sel, 0), loc));
    }
    if (!cin || cin->IsGnd()) {
        unsigned live = n;
        for (unsigned i = 0; i < n; i++) {
            Net *d = At(&data, i);
            if (!d || !At(&sel, i)) return 0;
            if (d->IsGnd()) continue;
            if (live != n) return 0;
            live = i;
        }
        if (live == n) return 0;
        Net *value = owner->And(At(&sel, live), At(&data, live), loc);
        if (live) {
            Net *any = At(&sel, 0);
            for (unsigned i = 1; i < live; i++) any = owner->Or(any, At(&sel, i), loc);
            value = owner->And(owner->Inv(any, loc), value, loc);
        }
        return ReplaceByNet(inst, value);
    }
    return 0;
}

unsigned OperDecoderBase::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner()) return 0;
    Netlist *owner = inst->Owner();
    Net *en = _enabled ? inst->GetNet(GetControl()) : nullptr;
    Outputs outs;
    CollectOutputs(inst, &outs);
    if (en && en->IsGnd()) {
        Joins joins(inst);
        for (unsigned i = 0; i < outs.nets.Size(); i++) {
            Net *net = At(&outs.nets, i);
            if (net) joins.Join(static_cast<Port *>(outs.ports.At(i)), net, en);
        }
        return 1;
    }
    Array in(4);
    OperandNets(inst, &Netlist::GetInputBit, _size, &in);
    Array select(4), new_outs(4);
    LineFileWord loc = inst->Linefile();
    if (!OperDecoder::ReduceConstantInputs(&in, &outs.nets, &select, &new_outs, owner, inst)) return 0;
    if (select.Size()) {
        if (_enabled) owner->AddEnabledDecoder(en, &select, &new_outs, loc);
        else owner->AddDecoder(&select, &new_outs, loc);
    } else if (new_outs.Size() == 1) {
        Net *out = At(&new_outs, 0);
        Net *value = _enabled && en ? en : owner->CreatePwr(0);
        if (out && out != value) {
            out->Merge(value);
            out->ResolveWired();
        }
    } else {
        DRAVIK_ASSERT(new_outs.Size() == 1);
    }
    delete inst;
    return 1;
}

unsigned OperNto1Mux::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner()) return 0;
    Array sel(4), data(4);
    OperandNets(inst, &Netlist::GetInput1Bit, _select_size, &sel);
    OperandNets(inst, &Netlist::GetInput2Bit, _num_branches, &data);
    if (!ReduceConstantSelect(&sel, &data)) return 0;
    Net *o = inst->GetOutput();
    DRAVIK_ASSERT(o && "out_net");
    if (!o) return 0;
    Netlist *owner = inst->Owner();
    LineFileWord loc = inst->Linefile();
    inst->Detach();
    if (sel.Size()) {
        Net *out = o;
        owner->AddNto1Mux(&sel, &data, &out, loc);
    } else if (At(&data, 0)) {
        o->Merge(At(&data, 0));
        o->ResolveWired();
    }
    delete inst;
    return 1;
}

// ---- Memory ports ----

unsigned OperRamPort::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner()) return 0;
    Net *enable = inst->GetNet(GetControl());
    if (!enable || !enable->IsGnd()) return 0;
    Joins joins(inst);
    for (unsigned i = 0; IsRead() && i < _data_size; i++) {
        Net *net = inst->GetNet(GetOutputBit(i));
        if (net) joins.Join(GetOutputBit(i), net, enable);
    }
    return 1;
}

// ---- Bus-wide cells ----

namespace {

// The word-level multiplexer other than inst that drives every bit of data at the same
// position and feeds nothing else (two references per net, no netlist port); or null.
Instance *CascadedWideMux(const Instance *inst, const Array *data, unsigned width)
{
    Instance *m = nullptr;
    for (unsigned i = 0; i < width; i++) {
        Net *net = At(data, i);
        PortRef *ref = net->DriverRef();
        Instance *d = ref ? ref->GetInst() : nullptr;
        if (!d || d == inst || d->Type() != OPER_WIDE_MUX || d->View()->OutputSize() != width) return nullptr;
        if (m && d != m) return nullptr;
        m = d;
        if (ref->GetPort() != m->View()->GetOutputBit(i)) return nullptr;
        if (net->NumOfPortRefs() != 2 || net->NumOfPorts()) return nullptr;
    }
    return m;
}

// Each net of a equivalent to the net at the same position of b.
unsigned BusesEquivalent(const Array *a, const Array *b)
{
    if (a->Size() != b->Size()) return 0;
    for (unsigned i = 0; i < a->Size(); i++) {
        if (!At(a, i) || !At(b, i) || !At(a, i)->IsEquivalentTo(At(b, i))) return 0;
    }
    return 1;
}

// M takes the outputs of inst and the new condition; inst is deleted.
unsigned MergeWideCascade(Instance *inst, Instance *m, const Outputs *outs, Net *new_cond)
{
    if (!new_cond) return 0;
    Netlist *view = m->View();
    unsigned width = view->OutputSize();
    delete inst;
    for (unsigned i = 0; i < width; i++) {
        m->Disconnect(view->GetOutputBit(i));
        m->Connect(view->GetOutputBit(i), At(&outs->nets, i));
    }
    m->Disconnect(view->GetControl());
    m->Connect(view->GetControl(), new_cond);
    return 1;
}

// The multiplexer rules that keep the data: a condition from an inverter read only here is
// replaced by the inverter's input with the data exchanged; with db_merge_cascaded_muxes an
// upstream multiplexer that feeds only one data bus takes this one over.
unsigned RewireWideMux(const OperWideMux *cell, Instance *inst, Net *cond, const Array *d0, const Array *d1,
                       const Outputs *outs)
{
    unsigned size = cell->OutputSize();
    Instance *c_driver = cond->Driver();
    if (c_driver && c_driver->Type() == PRIM_INV && c_driver->GetInput() && cond->NumOfPortRefs() == 2) {
        Net *j = c_driver->GetInput();
        for (unsigned i = 0; i < size; i++) {
            inst->Disconnect(cell->GetInput1Bit(i));
            inst->Disconnect(cell->GetInput2Bit(i));
            inst->Connect(cell->GetInput1Bit(i), At(d1, i));
            inst->Connect(cell->GetInput2Bit(i), At(d0, i));
        }
        inst->Disconnect(cell->GetControl());
        inst->Connect(cell->GetControl(), j);
        return 1;
    }
    if (!GetOptimizeSetting(OPT_MERGE_CASCADED_MUXES) || !size) return 0;
    Array m0(4), m1(4);
    // Through d0: o = c ? d1 : (s ? m1 : m0).
    if (Instance *m = CascadedWideMux(inst, d0, size)) {
        Net *s = m->GetControl();
        Netlist *owner = m->Owner();
        OperandNets(m, &Netlist::GetInput1Bit, size, &m0);
        OperandNets(m, &Netlist::GetInput2Bit, size, &m1);
        if (s && owner && BusesEquivalent(d1, &m1)) return MergeWideCascade(inst, m, outs, owner->Or(cond, s, m->Linefile()));
        if (s && owner && BusesEquivalent(d1, &m0))
            return MergeWideCascade(inst, m, outs, owner->And(owner->Inv(cond, 0), s, 0));
    }
    // Through d1: o = c ? (s ? m1 : m0) : d0.
    if (Instance *m = CascadedWideMux(inst, d1, size)) {
        Net *s = m->GetControl();
        Netlist *owner = m->Owner();
        OperandNets(m, &Netlist::GetInput1Bit, size, &m0);
        OperandNets(m, &Netlist::GetInput2Bit, size, &m1);
        if (s && owner && BusesEquivalent(d0, &m0)) return MergeWideCascade(inst, m, outs, owner->And(cond, s, m->Linefile()));
        if (s && owner && BusesEquivalent(d0, &m1))
            return MergeWideCascade(inst, m, outs, owner->Or(owner->Inv(cond, 0), s, 0));
    }
    return 0;
}

} // namespace

namespace {

// The slices of a bus-wide gate (bit i reads a[i] and, for two-input gates, b[i]), compared by
// their unordered input pair: later slices whose output is mergeable with an earlier one of the
// same pair join it, slices with an open output go, and the rest make the gate anew. Kept when
// nothing would change or no output is connected.
unsigned MergeGateSlices(Instance *inst, unsigned type, const Array *a, const Array *b)
{
    Netlist *owner = inst->Owner();
    Outputs outs;
    CollectOutputs(inst, &outs);
    unsigned width = outs.nets.Size();
    // joined_to[i]: one more than the slice that slice i joins (itself when it survives).
    Array joined_to(width);
    unsigned any_open = 0, any_connected = 0, any_join = 0;
    for (unsigned i = 0; i < width; i++) {
        joined_to.InsertLast(nullptr);
        if (At(&outs.nets, i)) any_connected = 1;
        else any_open = 1;
    }
    if (!any_connected) return 0;
    // The surviving slices by the lower net of their pair; the pairs are then compared.
    Map first(POINTER_HASH, width + 1);
    for (unsigned i = 0; i < width; i++) {
        Net *o = At(&outs.nets, i);
        if (!o) continue;
        Net *x = At(a, i);
        Net *y = b ? At(b, i) : x;
        unsigned target = i;
        if (x && y) {
            Net *key = x < y ? x : y;
            Array *slices = static_cast<Array *>(first.GetValue(key));
            if (!slices) {
                slices = new Array(2);
                first.Insert(key, slices);
            }
            for (unsigned k = 0; k < slices->Size() && target == i; k++) {
                unsigned j = (unsigned)(uintptr_t)slices->At(k);
                Net *xj = At(a, j);
                Net *yj = b ? At(b, j) : xj;
                if (((xj == x && yj == y) || (xj == y && yj == x)) && At(&outs.nets, j)->IsMergeableWith(o)) target = j;
            }
            if (target == i) slices->InsertLast(reinterpret_cast<void *>((uintptr_t)i));
            else any_join = 1;
        }
        joined_to.Insert(i, reinterpret_cast<void *>((uintptr_t)target + 1));
    }
    MapIterator iter;
    for (iter.First(&first); MapItem *item = iter.Item(); iter.Next()) delete static_cast<Array *>(item->Value());
    if (!any_open && !any_join) return 0;
    Array na(width), nb(width), no(width), rings(width);
    for (unsigned i = 0; i < width; i++) {
        Net *o = At(&outs.nets, i);
        if (!o) continue;
        inst->Disconnect(static_cast<Port *>(outs.ports.At(i)));
        unsigned target = (unsigned)(uintptr_t)joined_to.At(i) - 1;
        if (target != i) {
            Net *keep = At(&outs.nets, target);
            if (keep != o) keep->Merge(o);
            rings.InsertLast(keep);
            continue;
        }
        na.InsertLast(At(a, i));
        if (b) nb.InsertLast(At(b, i));
        no.InsertLast(o);
    }
    Instance *rebuilt = b ? owner->AddWideBinary(type, &na, &nb, &no, inst->Linefile())
                          : owner->AddWideInv(&na, &no, inst->Linefile());
    if (rebuilt) rebuilt->CopyAtts(inst);
    delete inst;
    ResolveRings(&rings);
    return 1;
}

} // namespace

unsigned OperWideBinary::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner()) return 0;
    if (!GetOptimizeSetting(OPT_WIDE_OPERATORS)) return 0;
    Array a(4), b(4);
    OperandNets(inst, &Netlist::GetInput1Bit, _lsize, &a);
    OperandNets(inst, &Netlist::GetInput2Bit, _rsize, &b);
    return MergeGateSlices(inst, _type, &a, &b);
}

unsigned OperUnaryBus::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner() || _type != OPER_WIDE_INV) return 0;
    if (!GetOptimizeSetting(OPT_WIDE_OPERATORS)) return 0;
    Array a(4);
    OperandNets(inst, &Netlist::GetInputBit, _size, &a);
    return MergeGateSlices(inst, _type, &a, nullptr);
}

unsigned OperWideMux::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner()) return 0;
    if (!GetOptimizeSetting(OPT_WIDE_OPERATORS)) return 0;
    Net *cond = inst->GetControl();
    if (!cond) return 0;
    Array d0(4), d1(4);
    OperandNets(inst, &Netlist::GetInput1Bit, _size, &d0);
    OperandNets(inst, &Netlist::GetInput2Bit, _size, &d1);
    Outputs outs;
    CollectOutputs(inst, &outs);
    for (unsigned i = 0; i < _size; i++) {
        Net *o = At(&outs.nets, i);
        if (!At(&d0, i) || !At(&d1, i) || !o) return 0;
        if (!o->IsMergeableWith(At(&d0, i)) || !o->IsMergeableWith(At(&d1, i))) return 0;
    }
    unsigned choice = 2;  // 0: d0, 1: d1, 2: bit by bit
    if (cond->IsPwr()) choice = 1;
    else if (cond->IsGnd()) choice = 0;
    if (choice == 2) {
        unsigned all_equal = 1, all_constant = 1;
        for (unsigned i = 0; i < _size; i++) {
            if (!At(&d0, i)->IsEquivalentTo(At(&d1, i))) all_equal = 0;
            unsigned c0 = At(&d0, i)->IsGnd() || At(&d0, i)->IsPwr();
            unsigned c1 = At(&d1, i)->IsGnd() || At(&d1, i)->IsPwr();
            if (!c0 || !c1) all_constant = 0;
        }
        if (all_equal) choice = 0;
        else if (!all_constant) return RewireWideMux(this, inst, cond, &d0, &d1, &outs);
    }
    Netlist *owner = inst->Owner();
    LineFileWord loc = inst->Linefile();
    Array values(_size);
    for (unsigned i = 0; i < _size; i++) {
        Net *a = At(&d0, i);
        Net *b = At(&d1, i);
        Net *value = choice == 1 ? b : a;
        if (choice == 2 && a->IsGnd() != b->IsGnd()) {
            if (a->IsGnd()) {
                value = cond;
            } else {
                Net *inner = cond->InverterInput();
                value = inner && cond->Driver() && cond->Driver()->Type() == PRIM_INV ? inner : owner->Inv(cond, loc);
            }
        }
        values.InsertLast(value);
    }
    Joins joins(inst);
    for (unsigned i = 0; i < _size; i++) joins.Join(static_cast<Port *>(outs.ports.At(i)), At(&outs.nets, i), At(&values, i));
    return 1;
}

unsigned OperWideSelect::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this || !inst->Owner() || _type != OPER_WIDE_SELECTOR) return 0;
    if (!GetOptimizeSetting(OPT_WIDE_OPERATORS)) return 0;
    if (!_num_branches || !_size) return 0;
    Array sel(4);
    OperandNets(inst, &Netlist::GetInput1Bit, _select_size, &sel);
    Outputs outs;
    CollectOutputs(inst, &outs);
    Netlist *owner = inst->Owner();
    LineFileWord loc = inst->Linefile();
    // An active select decides alone when every other select is off.
    for (unsigned e = 0; e < _num_branches; e++) {
        Net *s = At(&sel, e);
        if (!s || !s->IsPwr()) continue;
        unsigned others_off = 1;
        for (unsigned k = 0; k < _num_branches; k++) {
            if (k != e && !(At(&sel, k) && At(&sel, k)->IsGnd())) others_off = 0;
        }
        if (!others_off) break;
        Array data(_size);
        for (unsigned i = 0; i < _size; i++) data.InsertLast(inst->GetNet(GetDataBit(i, e)));
        Joins joins(inst);
        for (unsigned i = 0; i < _size; i++) {
            Net *out = At(&outs.nets, i);
            if (out && At(&data, i)) joins.Join(static_cast<Port *>(outs.ports.At(i)), out, At(&data, i));
        }
        return 1;
    }
    Array keep_sel(4), keep_data(4);
    for (unsigned e = 0; e < _num_branches; e++) {
        Net *s = At(&sel, e);
        if (!s || s->IsGnd()) continue;
        keep_sel.InsertLast(s);
    }
    if (keep_sel.Size() == _num_branches) return 0;
    // The data of the surviving entries, entry after entry, most significant bit first.
    for (unsigned e = 0; e < _num_branches; e++) {
        Net *s = At(&sel, e);
        if (!s || s->IsGnd()) continue;
        for (unsigned i = 0; i < _size; i++) keep_data.InsertLast(inst->GetNet(GetDataBit(i, e)));
    }
    if (!keep_sel.Size()) return AllOutputsConstant(inst, PRIM_GND);
    for (unsigned i = 0; i < outs.nets.Size(); i++) inst->Disconnect(static_cast<Port *>(outs.ports.At(i)));
    Instance *rebuilt = owner->AddWideSelector(&keep_sel, &keep_data, &outs.nets, keep_sel.Size(), loc);
    if (rebuilt) rebuilt->CopyAtts(inst);
    delete inst;
    return 1;
}

// ---- Equivalence and merging ----

unsigned Operator::AreEquivalentSwapped(const Instance *inst1, const Instance *inst2) const
{
    if (!inst1 || !inst2 || inst1->View() != inst2->View()) return 0;
    if (Netlist::AreEquivalentInsts(inst1, inst2)) return 1;
    unsigned n = Input1Size();
    if (n != Input2Size()) return 0;
    for (unsigned i = 0; i < n; i++) {
        if (inst1->GetInput1Bit(i) != inst2->GetInput2Net(i)) return 0;
        if (inst1->GetInput2Net(i) != inst2->GetInput1Bit(i)) return 0;
    }
    return inst1->GetCinNet() == inst2->GetCinNet();
}

unsigned Operator::HaveSameInputSet(const Instance *inst1, const Instance *inst2) const
{
    if (!inst1 || !inst2 || inst1->View() != inst2->View()) return 0;
    Set nets(POINTER_HASH, InputSize() + 1);
    for (unsigned i = 0; i < InputSize(); i++) {
        Net *net = inst1->GetNet(GetInputBit(i));
        if (net) nets.Insert(net);
    }
    for (unsigned i = 0; i < InputSize(); i++) {
        Net *net = inst2->GetNet(GetInputBit(i));
        if (!net || !nets.Remove(net)) return 0;
    }
    return nets.Size() == 0;
}

unsigned OperReduce::AreEquivalentInsts(const Instance *a, const Instance *b) const
{
    unsigned type = Type();
    if (type == OPER_REDUCE_XOR || type == OPER_REDUCE_XNOR) return Netlist::AreEquivalentInsts(a, b);
    return HaveSameInputSet(a, b);
}

unsigned Operator::MergeEquivalentInsts(Instance *inst1, Instance *inst2) const
{
    if (!inst1 || !inst2 || inst1 == inst2 || !AreEquivalentInsts(inst1, inst2)) return 0;
    MapIterator iter;
    for (iter.First(GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
        Port *port = static_cast<Port *>(item->Value());
        if (port->GetDir() == DIR_IN) continue;
        Net *out1 = inst1->GetNet(port);
        Net *out2 = inst2->GetNet(port);
        if (!out2) {
            if (out1) out1->ResolveWired();
            continue;
        }
        if (out1 && (!out1->IsMergeableWith(out2) || !SameInitialValue(out1, out2))) return 0;
        MoveMergedOutput(inst1, inst2, port, out1, out2);
    }
    FinishMerge(inst1, inst2);
    return 1;
}

unsigned OperLessThan::MergeEquivalentInsts(Instance *inst1, Instance *inst2) const
{
    if (Operator::MergeEquivalentInsts(inst1, inst2)) return 1;
    if (!inst1 || !inst2 || inst1 == inst2 || inst1->View() != this || inst2->View() != this) return 0;
    Net *c1 = inst1->GetCinNet();
    Net *c2 = inst2->GetCinNet();
    if (!c1 || !c2 || !c1->IsInverseOf(c2)) return 0;
    if (_lsize != _rsize) return 0;
    for (unsigned i = 0; i < _lsize; i++) {
        if (inst1->GetInput1Bit(i) != inst2->GetInput2Net(i) || inst1->GetInput2Net(i) != inst2->GetInput1Bit(i)) return 0;
    }
    Net *o1 = inst1->GetOutput();
    Net *o2 = inst2->GetOutput();
    Netlist *owner = inst1->Owner();
    if (!o1 || !o2 || !owner) return 0;
    // b < a with the complementary carry-in is the inverse of a < b.
    inst1->CopyAtts(inst2);
    LineFileWord loc = inst2->Linefile();
    if (!inst1->Linefile() || (o2->IsUserDeclared() && !o1->IsUserDeclared())) inst1->SetLinefile(loc);
    delete inst2;
    Net *inverse = owner->Inv(o1, loc);
    o2->Merge(inverse);
    o2->ResolveWired();
    return 1;
}

// ---- Word-level latches ----

// A latch that is never transparent and never loaded asynchronously (clock and every
// asynchronous control open or GND) drives nothing: it is deleted and q is left undriven. A q
// bit with an initial value keeps the latch (that value is what it holds).
unsigned OperWideRegister::OptimizeInstance(Instance *inst) const
{
    if (!inst || inst->View() != this) return 0;
    if (_type != OPER_WIDE_DLATCH && _type != OPER_WIDE_DLATCHRS) return 0;
    if (!GetOptimizeSetting(OPT_WIDE_OPERATORS)) return 0;
    if (!GetOptimizeSetting(OPT_REGISTER_DRIVEN_BY_CONSTANT)) return 0;
    if (!GndOrOpen(inst->GetClockNet())) return 0;
    for (unsigned i = 0; i < _size; i++) {
        if (!GndOrOpen(inst->GetInput2Net(i))) return 0;
        if (_type == OPER_WIDE_DLATCHRS && !GndOrOpen(inst->GetInput1Bit(i))) return 0;
        Net *q = inst->GetNet(GetOutputBit(i));
        if (q && q->InitValue()) return 0;
    }
    delete inst;
    return 1;
}

// ---- Low product bits ----

unsigned Netlist::SignificantWidth(const Array *nets, unsigned is_signed)
{
    unsigned n = nets ? nets->Size() : 0;
    if (!n) return 0;
    unsigned lead = 0;
    if (is_signed) {
        const void *sign = nets->At(0);
        while (lead < n && nets->At(lead) == sign) lead++;
        return n - lead + 1;
    }
    while (lead < n && At(nets, lead) && At(nets, lead)->IsGnd()) lead++;
    return lead == n ? 1 : n - lead;
}

namespace {

Net *Traced(Net *net)
{
    if (!net) return nullptr;
    Set visited(POINTER_HASH, 4);
    return net->TraceThroughBuffers(&visited);
}

// The last width nets of a value all connected and constant.
unsigned SignificantBitsConstant(const Array *nets, unsigned width)
{
    for (unsigned i = nets->Size() - width; i < nets->Size(); i++) {
        if (!At(nets, i) || !At(nets, i)->IsConstant(0, 0)) return 0;
    }
    return 1;
}

} // namespace

// The nets (most significant first) are the low bits of this product by a constant operand.
unsigned OperMult::MatchesWiderOutput(const Instance *inst, const Array *nets) const
{
    if (!inst || inst->View() != this || !nets || !_lsize || !_rsize) return 0;
    Array a(_lsize), b(_rsize);
    for (unsigned i = 0; i < _lsize; i++) a.InsertLast(Traced(inst->GetInput1Bit(i)));
    for (unsigned i = 0; i < _rsize; i++) b.InsertLast(Traced(inst->GetInput2Net(i)));
    unsigned wa = SignificantWidth(&a, _signed);
    unsigned wb = SignificantWidth(&b, _signed);
    unsigned k = nets->Size(), w = _osize;
    if (w < k) return 0;
    for (unsigned i = 0; i < k; i++) {
        Net *given = Traced(At(nets, i));
        if (!given || given != Traced(inst->GetNet(GetOutputBit(w - k + i)))) return 0;
    }
    if (!SignificantBitsConstant(&b, wb) && !SignificantBitsConstant(&a, wa)) return 0;
    Set visited(POINTER_HASH, 8);
    return inst->HasCascadeLoop(OPER_MULT, &visited) ? 0 : 1;
}
