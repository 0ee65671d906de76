// Drive-condition extraction for latch and tristate inference: constant overrides split off
// the data logic, and the feedback (or Z) paths cut out of the logic that drives a net, with
// the condition under which a value is really driven.
//
// The walk of the cone keeps an explicit stack (a net is looked at once on the way down, when
// its driver names its data inputs, and once on the way up, when the driver's cell does its
// step from the inputs' results), so deep logic does not deepen the call stack. Both settings
// of db_use_iterative_algorithms take this walk.
#include "Net.h"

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

// ---- Asynchronous set/reset ----

namespace {

Net *BufferInputOf(const Net *net)
{
    PortRef *ref = net->DriverRef();
    if (!ref) return nullptr;
    Instance *inst = ref->GetInst();
    if (inst->Type() == PRIM_BUF) return inst->GetInput();
    if (inst->Type() != OPER_WIDE_BUFFER) return nullptr;
    Netlist *view = inst->View();
    unsigned p = view->IndexOfPort(ref->GetPort());
    unsigned n = view->NumOfPorts(), w = view->OutputSize();
    return p + w >= n ? inst->GetIndexedPortNet(p + w - n) : nullptr;
}

// The data inputs and select of the multiplexer (bit) that drives net; 0 when none.
unsigned MuxInputs(const Net *net, Net **a0, Net **a1, Net **c)
{
    PortRef *ref = net->DriverRef();
    if (!ref) return 0;
    Instance *inst = ref->GetInst();
    if (inst->Type() == PRIM_MUX) {
        *a0 = inst->GetInput1();
        *a1 = inst->GetInput2();
        *c = inst->GetControl();
        return 1;
    }
    if (inst->Type() != OPER_WIDE_MUX) return 0;
    Netlist *view = inst->View();
    unsigned p = view->IndexOfPort(ref->GetPort());
    unsigned n = view->NumOfPorts(), w = view->OutputSize();
    if (p + w < n) return 0;
    unsigned bit = p + w - n;
    *a0 = inst->GetInput1Bit(bit);
    *a1 = inst->GetInput2Net(bit);
    *c = inst->GetControl();
    return 1;
}

unsigned IsConstant01(const Net *net) { return net && net->IsConstant(1, 1); }

} // namespace

namespace {

// Nested priority selectors deeper than this are left as they are (the chains of multiplexers
// in between are followed in a loop, only the selectors' inputs recurse).
const unsigned kMaxSelectorDepth = 256;

Net *SplitAsync(Net *net, Netlist *owner, Net **async_cond, Net **async_value, unsigned depth);

// A priority selector whose inputs are all connected: constant data inputs and a constant
// default become (condition 1, value: the constant), the constant data inputs are replaced by
// GND on the selector, and every other input gives what its own split finds (GND for
// nothing). cond and value are priority selectors over the same selects. 0 when no input is
// constant.
unsigned SplitPrioSelector(Instance *sel_inst, Netlist *owner, Net **cond, Net **value, unsigned depth)
{
    Netlist *view = sel_inst->View();
    unsigned n = view->Input1Size();
    Net *cin = sel_inst->GetCinNet();
    if (!cin || depth >= kMaxSelectorDepth) return 0;
    Array sel(n), data(n);
    unsigned any_constant = IsConstant01(cin);
    for (unsigned i = 0; i < n; i++) {
        Net *s = sel_inst->GetInput1Bit(i);
        Net *d = sel_inst->GetInput2Net(i);
        if (!s || !d) return 0;
        sel.InsertLast(s);
        data.InsertLast(d);
        if (IsConstant01(d)) any_constant = 1;
    }
    if (!any_constant) return 0;
    LineFileWord loc = 0;
    Net *p = owner->CreatePwr(loc);
    Net *g = owner->CreateGnd(loc);
    Array conds(n + 1), values(n + 1);
    // The data inputs, then the default.
    for (unsigned i = 0; i <= n; i++) {
        Net *input = i < n ? static_cast<Net *>(data.At(i)) : cin;
        if (IsConstant01(input)) {
            conds.InsertLast(p);
            values.InsertLast(input);
            if (i < n) RewireInput(sel_inst, view->GetInput2Bit(i), g);
            continue;
        }
        Net *c = nullptr, *v = nullptr;
        SplitAsync(input, owner, &c, &v, depth + 1);
        conds.InsertLast(c ? c : g);
        values.InsertLast(v ? v : g);
    }
    Net *default_cond = static_cast<Net *>(conds.At(n));
    Net *default_value = static_cast<Net *>(values.At(n));
    conds.RemoveLast();
    values.RemoveLast();
    *cond = nullptr;
    *value = nullptr;
    owner->AddPrioSelector(default_cond, &sel, &conds, cond, loc);
    owner->AddPrioSelector(default_value, &sel, &values, value, loc);
    return *cond && *value;
}

Net *SplitAsync(Net *net, Netlist *owner, Net **async_cond, Net **async_value, unsigned depth)
{
    // The chain of overrides is followed in a loop: each level adds its condition outside the
    // conditions found below it.
    struct Level {
        Net *select;
        unsigned inverted;
        Net *constant;
    };
    Array levels(4);
    Net *current = net;
    Net *result = net;
    Net *cond = nullptr;
    Net *value = nullptr;
    unsigned buffered_once = 0;  // past a buffer the data stays the buffer's output
    for (unsigned guard = 0; owner && guard < 1000000; guard++) {
        if (current->Linefile() || current->NumOfPortRefs() > 2 || !current->Driver()) break;
        Net *buffered = BufferInputOf(current);
        if (buffered) {
            // Through a buffer: the split is made on its input, the net itself stays the result.
            current = buffered;
            buffered_once = 1;
            continue;
        }
        Instance *driver = current->Driver();
        if (driver->Type() == OPER_PRIO_SELECTOR) {
            // The selector's output stays the data; its split is the innermost level.
            SplitPrioSelector(driver, owner, &cond, &value, depth);
            break;
        }
        Net *a0 = nullptr, *a1 = nullptr, *c = nullptr;
        if (!MuxInputs(current, &a0, &a1, &c) || !a0 || !a1 || !c) break;
        Level *level = nullptr;
        if (IsConstant01(a1)) {
            level = new Level{c, 0, a1};
            current = a0;
        } else if (IsConstant01(a0)) {
            level = new Level{c, 1, a0};
            current = a1;
        } else {
            break;
        }
        levels.InsertLast(level);
        if (!buffered_once) result = current;
    }
    // Innermost first: cond = s or inner, value = s ? constant : inner value.
    LineFileWord loc = 0;
    for (unsigned i = levels.Size(); i-- > 0;) {
        Level *level = static_cast<Level *>(levels.At(i));
        Net *s = level->inverted ? owner->Inv(level->select, loc) : level->select;
        cond = cond ? owner->Or(s, cond, loc) : s;
        value = value ? owner->Mux(value, level->constant, s, loc) : level->constant;
        delete level;
    }
    *async_cond = cond;
    *async_value = value;
    return result;
}

} // namespace

Net *Net::ExtractAsyncSetReset(Net **async_cond, Net **async_value)
{
    if (!async_cond || !async_value) return this;
    *async_cond = nullptr;
    *async_value = nullptr;
    Netlist *owner = Owner();
    DRAVIK_ASSERT(owner && "_the_owner");
    if (!owner) return this;
    return SplitAsync(this, owner, async_cond, async_value, 0);
}

// ---- Drive conditions ----

Net *Net::GetExtractedDriveCondition(Net **drive_cond, Map *done, Map *results, Map *pending)
{
    if (drive_cond) *drive_cond = done ? static_cast<Net *>(done->GetValue(this)) : nullptr;
    MapItem *once = pending ? pending->GetItem(this) : nullptr;
    if (once) {
        Net *value = static_cast<Net *>(once->Value());
        pending->Remove(this);
        return value ? value : this;
    }
    Net *replaced = results ? static_cast<Net *>(results->GetValue(this)) : nullptr;
    return replaced ? replaced : this;
}

Net *Net::ExtractDriveCondition(Net *driven_net, Net **drive_cond, unsigned z_mode, unsigned must_copy, Map *done,
                                Map *results, unsigned stop_at_user, Net *pwr, Net *gnd, Net *x, Set *no_z)
{
    Net *dummy = nullptr;
    if (!drive_cond) drive_cond = &dummy;
    *drive_cond = nullptr;
    Map local_done(POINTER_HASH, 16), local_results(POINTER_HASH, 16);
    if (!done) done = &local_done;
    if (!results) results = &local_results;
    (void)pwr;
    Map pending(POINTER_HASH, 8);
    struct Frame {
        Net *net;
        unsigned copy;
        unsigned stage;
    };
    Array stack(16);
    // Starts a net: 1 when it is finished at once (leaf, known, feedback point).
    auto start = [&](Net *n, unsigned copy) {
        if (!n) return;
        if (n != driven_net && stop_at_user && n->Linefile()) return;
        if (done->GetItem(n)) return;
        if ((z_mode && n->IsZ()) || (!z_mode && n == driven_net)) {
            Netlist *owner = n->Owner();
            if (!owner) return;
            // The feedback (or Z) is replaced by X and never enables.
            Net *g = gnd ? gnd : owner->CreateGnd(0);
            Net *xx = x ? x : owner->CreateX(0);
            done->Insert(n, g, 1);
            results->Insert(n, xx);
            return;
        }
        if (z_mode && no_z && no_z->Get(n)) return;
        if (!n->Driver()) return;
        // A second reader keeps the logic it has: a further load, or (below the start) a
        // netlist port that reads the net.
        unsigned shared = n->HasMultipleLoads() || (n != this && n->NumOfPorts());
        stack.InsertLast(new Frame{n, copy || shared, 0});
    };
    start(this, must_copy);
    while (stack.Size()) {
        Frame *f = static_cast<Frame *>(stack.GetLast());
        Net *n = f->net;
        Instance *driver = n->Driver();
        if (f->stage == 0) {
            f->stage = 1;
            // Entered with no condition: a loop back to it ends here.
            done->Insert(n, nullptr);
            if (!driver) continue;
            Array inputs(4);
            driver->CollectDataInputs(n, &inputs);
            for (unsigned i = inputs.Size(); i-- > 0;) start(static_cast<Net *>(inputs.At(i)), f->copy);
            continue;
        }
        Net *cond = nullptr;
        if (driver) {
            driver->ExtractDriveCondition(n, driven_net, &cond, z_mode, f->copy, done, results, &pending, stop_at_user);
        }
        if (z_mode && no_z && !done->GetValue(n) && !results->GetValue(n) && !pending.GetValue(n)) no_z->Insert(n);
        stack.RemoveLast();
        delete f;
    }
    return GetExtractedDriveCondition(drive_cond, done, results, &pending);
}
