// Simplification and merging of primitive instances: constant propagation and identities of
// the gates, the inverter, the multiplexer and the full adder, removal of registers whose
// behaviour constants fix, and the merge of two equal instances.
#include "Primitives.h"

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

// ---- Shared helpers ----

unsigned JoinOutput(Instance *inst, Net *o, Net *n, unsigned check)
{
    // Replaces the output of inst by net n and deletes inst. All tests come before the deletion,
    // so a return of 0 leaves the netlist unchanged. After a return of 1 the caller must not use
    // inst again.
    if (!o || !n) return 0;
    if (check && !o->IsMergeableWith(n)) return 0;
    // The instance goes before the merge, so that it does not drive the merged net. When o and n
    // are already the same net, only the deletion and the wired resolution remain.
    delete inst;
    if (o != n) o->Merge(n);
    o->ResolveWired();
    return 1;
}

unsigned SameInitialValue(const Net *a, const Net *b)
{
    // A missing net counts as having no initial value, and letters compare without case: 'X'
    // equals 'x', but '0' differs from unset.
    char x = a ? a->InitValue() : 0;
    char y = b ? b->InitValue() : 0;
    if (x >= 'A' && x <= 'Z') x = (char)(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = (char)(y - 'A' + 'a');
    return x == y;
}

namespace {

// Indexed by OptimizeSetting, so the order must follow that enumeration.
const char *const kOptimizeSettingNames[OPT_SETTING_COUNT] = {
    "db_preserve_x", "db_optimize_register_driven_by_constant", "db_merge_cascaded_muxes",
    "db_optimize_wide_operators", "db_info_on_optimized_sequential_logic", "db_preserve_user_nets"};

// The innermost live scope, or null when settings are read directly from the runtime variables.
const OptimizeSettingsScope *s_optimize_settings = nullptr;

} // namespace

// Takes a snapshot of all settings, so lookups during a pass need no search by name and do not see
// later changes. A nested scope reads the variables afresh and does not copy the outer one.
OptimizeSettingsScope::OptimizeSettingsScope() : _outer(s_optimize_settings)
{
    for (unsigned i = 0; i < OPT_SETTING_COUNT; i++) _values[i] = RuntimeVariables::GetInt(kOptimizeSettingNames[i]);
    s_optimize_settings = this;
}

// Restores the enclosing scope, so scopes must end in the reverse order of their creation.
OptimizeSettingsScope::~OptimizeSettingsScope() { s_optimize_settings = _outer; }

unsigned GetOptimizeSetting(OptimizeSetting which)
{
    if (which >= OPT_SETTING_COUNT) return 0;
    return s_optimize_settings ? s_optimize_settings->_values[which] : RuntimeVariables::GetInt(kOptimizeSettingNames[which]);
}

void ReportOptimizedRegister(const Instance *inst, const Net *q, const char *reason)
{
    // Only registers on user-declared nets are reported. The message is issued through inst, so
    // this has to run before inst is deleted.
    if (!inst || !q || !q->IsUserDeclared()) return;
    if (!GetOptimizeSetting(OPT_INFO_ON_OPTIMIZED_SEQUENTIAL)) return;
    inst->Info("register on net '%s' is optimized away because of %s", q->Name(), reason);
}

namespace {

unsigned Complementary(const Net *a, const Net *b)
{
    // Finds one inverter directly between the two nets, in either direction. Complements built in
    // other ways are not recognized, and the answer is then 0.
    if (!a || !b) return 0;
    Instance *da = a->Driver();
    Instance *db = b->Driver();
    return (da && da->Type() == PRIM_INV && da->GetInput() == b) || (db && db->Type() == PRIM_INV && db->GetInput() == a);
}

// A fresh constant net in the owner of the output net, at the instance's location.
Net *NewConstant(const Instance *inst, const Net *o, unsigned type)
{
    // The output net's owner is preferred; the instance's owner is used only when the net has
    // none. Types other than Gnd and Pwr give X.
    Netlist *owner = o->Owner() ? o->Owner() : inst->Owner();
    if (!owner) return nullptr;
    LineFileWord loc = inst->Linefile();
    switch (type) {
    case PRIM_GND: return owner->CreateGnd(loc);
    case PRIM_PWR: return owner->CreatePwr(loc);
    default: return owner->CreateX(loc);
    }
}

unsigned ToConstant(Instance *inst, Net *o, unsigned type)
{
    // The constant is created first: if that fails, the instance survives and 0 is returned. The
    // new net is joined without a mergeability check.
    Net *c = NewConstant(inst, o, type);
    return c ? JoinOutput(inst, o, c, 0) : 0;
}

unsigned PreserveX() { return GetOptimizeSetting(OPT_PRESERVE_X); }

// Z is not among these constants. The net must not be null.
unsigned IsOneOfConstants(const Net *net) { return net->IsGnd() || net->IsPwr() || net->IsX(); }

// The gate's two inputs and output, all connected.
unsigned GateNets(const Instance *inst, Net **a0, Net **a1, Net **o)
{
    *a0 = inst->GetInput1();
    *a1 = inst->GetInput2();
    *o = inst->GetOutput();
    // The three pointers are written even on failure, when some of them may be null.
    return *a0 && *a1 && *o;
}

unsigned RegisterOptimizationOn() { return GetOptimizeSetting(OPT_REGISTER_DRIVEN_BY_CONSTANT) ? 1 : 0; }

void DeleteRegister(Instance *inst, const Net *q, unsigned report)
{
    // The report needs the instance, so it precedes the deletion. Nothing is merged here: q just
    // loses this driver.
    if (report) ReportOptimizedRegister(inst, q, "constant propagation");
    delete inst;
}

unsigned JoinRegister(Instance *inst, Net *q, Net *n, unsigned report)
{
    // Tested before the report, so that no message appears for a register that stays. JoinOutput
    // can then skip its own check.
    if (!q->IsMergeableWith(n)) return 0;
    if (report) ReportOptimizedRegister(inst, q, "constant propagation");
    return JoinOutput(inst, q, n, 0);
}

} // namespace

void ResolveRings(Array *nets)
{
    // Every member of a ring resolved here is remembered: it may be gone afterwards.
    Set done(POINTER_HASH, nets->Size() + 1);
    for (unsigned i = 0; i < nets->Size(); i++) {
        Net *net = static_cast<Net *>(nets->At(i));
        // Membership is tested by address before the net is used, so a pointer left dangling by an
        // earlier resolution is never followed. Null entries are allowed.
        if (!net || done.Get(net)) continue;
        done.Insert(net);
        // The ring is walked before it is resolved, because its members may be gone afterwards.
        // Two array entries in one ring are thus resolved once.
        for (Net *n = net->WiredNext(); n && n != net; n = n->WiredNext()) done.Insert(n);
        net->ResolveWired();
    }
}

// ---- Two-input gates ----

unsigned PrimAnd::OptimizeInstance(Instance *inst) const
{
    Net *a0, *a1, *o;
    if (!inst || !GateNets(inst, &a0, &a1, &o)) return 0;
    // The result here is one of the input nets itself, so no new constant is needed: x AND x is x,
    // 0 AND x is the Gnd net, and 1 AND x is x.
    if (a0->IsEquivalentTo(a1)) return JoinOutput(inst, o, a0, 1);
    if (a0->IsGnd()) return JoinOutput(inst, o, a0, 1);
    if (a1->IsGnd() || a0->IsPwr()) return JoinOutput(inst, o, a1, 1);
    if (a1->IsPwr()) return JoinOutput(inst, o, a0, 1);
    // With a and its inverse as inputs the result is 0 for known values, but X AND X is X, so the
    // fold is skipped when X must be preserved.
    if (!PreserveX() && Complementary(a0, a1)) return ToConstant(inst, o, PRIM_GND);
    return 0;
}

unsigned PrimOr::OptimizeInstance(Instance *inst) const
{
    Net *a0, *a1, *o;
    if (!inst || !GateNets(inst, &a0, &a1, &o)) return 0;
    // The dual of the AND: equal inputs pass through, an input at 1 decides the output, and an
    // input at 0 passes the other one.
    if (a0->IsEquivalentTo(a1)) return JoinOutput(inst, o, a0, 1);
    if (a0->IsPwr()) return JoinOutput(inst, o, a0, 1);
    if (a1->IsPwr() || a0->IsGnd()) return JoinOutput(inst, o, a1, 1);
    if (a1->IsGnd()) return JoinOutput(inst, o, a0, 1);
    if (!PreserveX() && Complementary(a0, a1)) return ToConstant(inst, o, PRIM_PWR);
    return 0;
}

unsigned PrimNand::OptimizeInstance(Instance *inst) const
{
    Net *a0, *a1, *o;
    if (!inst || !GateNets(inst, &a0, &a1, &o)) return 0;
    // The output is the opposite of the deciding input, so a new constant is made where the AND
    // could reuse its input net. A single input at 1 leaves the gate in place, since its result
    // would be an inversion.
    if (a0->IsGnd() || a1->IsGnd()) return ToConstant(inst, o, PRIM_PWR);
    if (a0->IsPwr() && a1->IsPwr()) return ToConstant(inst, o, PRIM_GND);
    if (!PreserveX() && Complementary(a0, a1)) return ToConstant(inst, o, PRIM_PWR);
    return 0;
}

unsigned PrimNor::OptimizeInstance(Instance *inst) const
{
    Net *a0, *a1, *o;
    if (!inst || !GateNets(inst, &a0, &a1, &o)) return 0;
    // One input at 1 forces 0, while the output is 1 only when both inputs are 0. A single 0
    // leaves the gate in place.
    if (a0->IsPwr() || a1->IsPwr()) return ToConstant(inst, o, PRIM_GND);
    if (a0->IsGnd() && a1->IsGnd()) return ToConstant(inst, o, PRIM_PWR);
    if (!PreserveX() && Complementary(a0, a1)) return ToConstant(inst, o, PRIM_GND);
    return 0;
}

unsigned PrimXor::OptimizeInstance(Instance *inst) const
{
    Net *a0, *a1, *o;
    if (!inst || !GateNets(inst, &a0, &a1, &o)) return 0;
    // Equal inputs cancel to 0, and an input at 0 passes the other one. An input and its inverse
    // always differ, which gives 1 below.
    if (a0->IsEquivalentTo(a1)) return ToConstant(inst, o, PRIM_GND);
    if (a0->IsGnd()) return JoinOutput(inst, o, a1, 1);
    if (a1->IsGnd()) return JoinOutput(inst, o, a0, 1);
    if (!PreserveX() && Complementary(a0, a1)) return ToConstant(inst, o, PRIM_PWR);
    return 0;
}

unsigned PrimXnor::OptimizeInstance(Instance *inst) const
{
    Net *a0, *a1, *o;
    if (!inst || !GateNets(inst, &a0, &a1, &o)) return 0;
    // The reverse of the XOR: equal inputs give 1, the neutral constant is 1 rather than 0, and
    // complementary inputs give 0.
    if (a0 == a1) return ToConstant(inst, o, PRIM_PWR);
    if (a0->IsPwr()) return JoinOutput(inst, o, a1, 1);
    if (a1->IsPwr()) return JoinOutput(inst, o, a0, 1);
    if (!PreserveX() && Complementary(a0, a1)) return ToConstant(inst, o, PRIM_GND);
    return 0;
}

// ---- Inverter ----

unsigned PrimInv::OptimizeInstance(Instance *inst) const
{
    if (!inst) return 0;
    DRAVIK_ASSERT(inst->View() == this);
    Net *i = inst->GetInput();
    Net *o = inst->GetOutput();
    if (!i || !o) return 0;
    if (i->IsPwr()) return ToConstant(inst, o, PRIM_GND);
    if (i->IsGnd()) return ToConstant(inst, o, PRIM_PWR);
    // The inverse of X is X, so the input net itself serves as the result.
    if (i->IsX()) return JoinOutput(inst, o, i, 1);
    // With several drivers, a single inverter found through Driver() would not determine the value
    // of the net.
    if (i->HasMultipleDrivers()) return 0;
    Instance *driver = i->Driver();
    if (driver && driver->Type() == PRIM_INV) {
        Net *j = driver->GetInput();
        // Two inverters in a row cancel, so o joins the input of the first, which itself stays. If
        // that input is o, the two form a loop, and removing this one would take away the driver
        // of o.
        if (j && j != o) return JoinOutput(inst, o, j, 1);
    }
    return 0;
}

// ---- Multiplexer ----

namespace {

// Moves M's output onto o with the new select, and deletes the downstream multiplexer.
unsigned MergeCascade(Instance *inst, Instance *m, Net *o, Net *new_select)
{
    // Without a select nothing has been changed yet. The new select is built by the caller while
    // inst still exists.
    if (!new_select) return 0;
    Netlist *view = m->View();
    // The downstream cell must release o before the upstream one is connected to it. M keeps its
    // data inputs; only its output and select change.
    delete inst;
    m->Disconnect(view->GetOutput());
    m->Connect(view->GetOutput(), o);
    m->Disconnect(view->GetControl());
    m->Connect(view->GetControl(), new_select);
    return 1;
}

// The upstream multiplexer that drives net and feeds only this one, or null.
Instance *CascadedMux(const Instance *inst, const Net *net)
{
    Instance *m = net->Driver();
    if (!m || m == inst || m->Type() != PRIM_MUX) return nullptr;
    // Two references are M's output and this input. Any further reader or a port on the net would
    // see the value change once M gets a new select, so such a cascade is left alone.
    if (net->NumOfPortRefs() != 2 || net->NumOfPorts()) return nullptr;
    return m;
}

} // namespace

unsigned PrimMux::OptimizeInstance(Instance *inst) const
{
    if (!inst) return 0;
    Net *a0 = inst->GetInput1();
    Net *a1 = inst->GetInput2();
    Net *c = inst->GetControl();
    Net *o = inst->GetOutput();
    if (!a0 || !a1 || !c || !o) return 0;
    // A constant select passes one input, and equal inputs make the select irrelevant.
    if (c->IsPwr()) return JoinOutput(inst, o, a1, 1);
    if (c->IsGnd() || a0 == a1) return JoinOutput(inst, o, a0, 1);
    // With 0 and 1 as data the multiplexer just repeats its select.
    if (a0->IsGnd() && a1->IsPwr()) return JoinOutput(inst, o, c, 1);
    Instance *c_driver = c->Driver();
    unsigned c_inverted = c_driver && c_driver->Type() == PRIM_INV && c_driver->GetInput();
    // With 1 and 0 as data the output is the inverse of the select. If the select is already an
    // inverted net, its source is used; otherwise, or if that net cannot be merged, an inverter
    // replaces the multiplexer.
    if (a0->IsPwr() && a1->IsGnd()) {
        if (c_inverted && o->IsMergeableWith(c_driver->GetInput())) return JoinOutput(inst, o, c_driver->GetInput(), 0);
        Netlist *owner = inst->Owner();
        if (!owner) return 0;
        Net *inverse = owner->Inv(c, inst->Linefile());
        return JoinOutput(inst, o, inverse, 0);
    }
    // An inverted select is absorbed by swapping the data inputs: with c = not j, "a1 when c is 1"
    // becomes "a1 when j is 0". This is done only when c connects just the inverter and this cell,
    // so that the inverter loses its last reader. The instance survives, although 1 is returned.
    if (c_inverted && c->NumOfPortRefs() == 2) {
        Net *j = c_driver->GetInput();
        inst->Disconnect(GetInput1());
        inst->Disconnect(GetInput2());
        inst->Disconnect(GetControl());
        inst->Connect(GetInput1(), a1);
        inst->Connect(GetInput2(), a0);
        inst->Connect(GetControl(), j);
        return 1;
    }
    if (!GetOptimizeSetting(OPT_MERGE_CASCADED_MUXES)) return 0;
    if (Instance *m = CascadedMux(inst, a0)) {
        Net *m0 = m->GetInput1();
        Net *m1 = m->GetInput2();
        Net *s = m->GetControl();
        Netlist *owner = m->Owner();
        // Here M drives input 0 and input 1 equals M's input 1, so m1 is chosen when either select
        // is 1: with c = 0 and s = 1 it comes through M, with c = 1 directly.
        if (s && owner && a1 == m1) return MergeCascade(inst, m, o, owner->Or(c, s, m->Linefile()));
        // Input 1 equals M's input 0, so m1 remains reachable only with c = 0 and s = 1.
        if (s && owner && a1 == m0) return MergeCascade(inst, m, o, owner->And(owner->Inv(c, 0), s, 0));
    }
    if (Instance *m = CascadedMux(inst, a1)) {
        Net *m0 = m->GetInput1();
        Net *m1 = m->GetInput2();
        Net *s = m->GetControl();
        Netlist *owner = m->Owner();
        // M drives input 1 and input 0 equals m0, so m1 needs both selects at 1.
        if (s && owner && a0 == m0) return MergeCascade(inst, m, o, owner->And(c, s, m->Linefile()));
        // Input 0 equals m1, so m1 is chosen with c = 0 directly or with s = 1 through M; m0 needs
        // c = 1 and s = 0.
        if (s && owner && a0 == m1) return MergeCascade(inst, m, o, owner->Or(owner->Inv(c, 0), s, 0));
    }
    return 0;
}

// ---- Full adder ----

unsigned PrimFadd::OptimizeInstance(Instance *inst) const
{
    if (!inst) return 0;
    Net *cin = inst->GetNet(GetCin());
    Net *a = inst->GetInput1();
    Net *b = inst->GetInput2();
    Net *o = inst->GetOutput();
    Net *cout = inst->GetNet(GetCout());
    if (!cin || !a || !b) return 0;
    Net *sum_value, *carry_value;
    // Two equal inputs decide the carry, and the third one is the sum. With a = b = 1 and cin = 0
    // the total is 2: the carry is 1 and the sum is 0, which is cin.
    if (a == b) {
        sum_value = cin;
        carry_value = a;
    } else if (cin == a) {
        sum_value = b;
        carry_value = cin;
    } else if (cin == b) {
        sum_value = a;
        carry_value = cin;
    } else {
        return 0;
    }
    // Both outputs are checked before the instance is deleted, so a refusal for one leaves both
    // unchanged. Either output may be unconnected.
    if (o && !o->IsMergeableWith(sum_value)) return 0;
    if (cout && !cout->IsMergeableWith(carry_value)) return 0;
    delete inst;
    if (o && o != sum_value) o->Merge(sum_value);
    if (cout && cout != carry_value) cout->Merge(carry_value);
    // Resolution waits until both merges are done, since resolving may delete nets that the second
    // merge still needs. An unconnected output enters as null and is skipped.
    Array rings(2);
    rings.InsertLast(o);
    rings.InsertLast(cout);
    ResolveRings(&rings);
    return 1;
}

// ---- Registers ----

unsigned PrimDff::OptimizeInstance(Instance *inst) const
{
    if (!inst || !RegisterOptimizationOn()) return 0;
    Net *d = inst->GetInput();
    Net *val = inst->GetAsyncValNet();
    Net *cond = inst->GetAsyncCondNet();
    Net *q = inst->GetOutput();
    // State machine registers stay, and so does a register with an initial value, which a constant
    // in its place could contradict.
    if (!d || !val || !cond || !q || inst->GetFsm() || q->InitValue()) return 0;
    // With no asynchronous load, the clock can only ever store the constant d.
    if (cond->IsGnd() && IsOneOfConstants(d)) return JoinRegister(inst, q, d, 1);
    // The asynchronous load is permanently active, so q follows val whatever the clock and data
    // do.
    if (cond->IsPwr()) return JoinRegister(inst, q, val, 1);
    return 0;
}

unsigned PrimDffrs::OptimizeInstance(Instance *inst) const
{
    if (!inst || !RegisterOptimizationOn()) return 0;
    Net *d = inst->GetInput();
    Net *s = inst->GetSetNet();
    Net *r = inst->GetResetNet();
    Net *q = inst->GetOutput();
    // Only registers whose set and reset are both tied to 0 are considered.
    if (!d || !s || !r || !q || inst->GetFsm() || !s->IsGnd() || !r->IsGnd()) return 0;
    Net *clk = inst->GetClockNet();
    if (clk && clk->IsConstant()) {
        DeleteRegister(inst, q, 1);
        return 1;
    }
    if (IsOneOfConstants(d) && !q->InitValue()) return JoinRegister(inst, q, d, 1);
    return 0;
}

unsigned PrimDlatch::OptimizeInstance(Instance *inst) const
{
    if (!inst || !RegisterOptimizationOn()) return 0;
    Net *d = inst->GetInput();
    Net *gate = inst->GetClockNet();
    Net *val = inst->GetAsyncValNet();
    Net *cond = inst->GetAsyncCondNet();
    Net *q = inst->GetOutput();
    if (!d || !gate || !val || !cond || !q || q->InitValue()) return 0;
    // Neither the gate nor the asynchronous control can ever load a value, so the latch is deleted
    // without a report and q gets no replacement net.
    if (cond->IsGnd() && gate->IsGnd()) {
        DeleteRegister(inst, q, 0);
        return 1;
    }
    // An open gate makes the latch transparent: q equals d.
    if (cond->IsGnd() && gate->IsPwr()) return JoinRegister(inst, q, d, 1);
    if (cond->IsPwr()) return JoinRegister(inst, q, val, 1);
    return 0;
}

unsigned PrimDlatchrs::OptimizeInstance(Instance *inst) const
{
    if (!inst || !RegisterOptimizationOn()) return 0;
    Net *d = inst->GetInput();
    Net *gate = inst->GetClockNet();
    Net *s = inst->GetSetNet();
    Net *r = inst->GetResetNet();
    Net *q = inst->GetOutput();
    if (!d || !gate || !s || !r || !q) return 0;
    if (s->IsGnd() && r->IsGnd() && gate->IsGnd()) {
        DeleteRegister(inst, q, 1);
        return 1;
    }
    if (s->IsGnd() && r->IsGnd() && gate->IsPwr() && !q->InitValue()) return JoinRegister(inst, q, d, 1);
    // With the gate closed and reset the inverse of set, exactly one control is active at a time:
    // s = 1 gives 1 and s = 0 resets to 0, so q equals s.
    if (gate->IsGnd() && !q->InitValue() && s->IsInverseOf(r)) return JoinOutput(inst, q, s, 1);
    return 0;
}

// ---- Merging two equal instances ----

unsigned Prim::MergeEquivalentInsts(Instance *inst1, Instance *inst2) const
{
    // Moves the outputs port by port and deletes inst2 only if no port has a conflict. On a
    // conflict inst2 stays to drive that output, while outputs at other ports may already have
    // moved, so a return of 0 does not mean that nothing changed.
    if (!inst1 || !inst2 || inst1 == inst2) return 0;
    if (!Netlist::AreEquivalentInsts(inst1, inst2)) return 0;
    unsigned type = Type();
    unsigned is_register = type == PRIM_DLATCH || type == PRIM_DLATCHRS || type == PRIM_DFF || type == PRIM_DFFRS;
    unsigned conflict = 0;
    MapIterator iter;
    for (iter.First(GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
        Port *port = static_cast<Port *>(item->Value());
        // Inouts are treated like outputs here; only pure inputs are skipped.
        if (port->GetDir() == DIR_IN) continue;
        Net *out1 = inst1->GetNet(port);
        Net *out2 = inst2->GetNet(port);
        if (out1 && out2 && (!out1->IsMergeableWith(out2) || !SameInitialValue(out1, out2))) {
            conflict = 1;
            continue;
        }
        // Two buffers with different input nets on one output are separate drivers of that net, so
        // dropping one would lose a driver.
        if (out1 && out1 == out2 && type == PRIM_BUF && inst1->GetInput() != inst2->GetInput()) {
            conflict = 1;
            continue;
        }
        // If another cell also drives out1, merging would let its value reach the readers of out2
        // too. Constant cells are exempt.
        if (out1 && out2 && out1 != out2 && (out1->HasMultipleDrivers() || out2->HasMultipleDrivers()) && !IsConstant()) {
            conflict = 1;
            continue;
        }
        if (out1 && !out2) {
            out1->ResolveWired();
            continue;
        }
        if (!out1 && !out2) continue;
        if (out1 && out2 && out1 != out2 && is_register) {
            // Reported while inst2 and its output net still exist.
            ReportOptimizedRegister(inst2, out2, "common subexpression elimination");
        }
        MoveMergedOutput(inst1, inst2, port, out1, out2);
    }
    if (conflict) return 0;
    FinishMerge(inst1, inst2);
    return 1;
}

void MoveMergedOutput(Instance *inst1, Instance *inst2, Port *port, Net *out1, Net *out2)
{
    // Hands over the output of inst2 at one port. The caller has ruled out a null out2. A
    // user-declared net brings its instance's location along when out1 is not user-declared.
    if (out1 && out2 && out2->IsUserDeclared() && !out1->IsUserDeclared()) inst1->SetLinefile(inst2->Linefile());
    inst2->Disconnect(port);
    if (out1 && out1 == out2) {
        // Both instances drove the same net. If the net does not name inst1 as its driver once
        // inst2 is off, inst1 is connected anew.
        if (out1->Driver() != inst1) {
            inst1->Disconnect(port);
            inst1->Connect(port, out1);
        }
    } else if (out1) {
        out1->Merge(out2);
        out1->ResolveWired();
    } else {
        // An unconnected port of inst1 simply takes over the net of inst2.
        inst1->Connect(port, out2);
    }
}

void FinishMerge(Instance *inst1, Instance *inst2)
{
    // Location and attributes are taken from inst2 before it is deleted; a location that inst1
    // already has is kept.
    if (!inst1->Linefile()) inst1->SetLinefile(inst2->Linefile());
    inst1->CopyAtts(inst2);
    delete inst2;
}

namespace {

// Both outputs connected and mergeable: inst2 is deleted and its output joins inst1's.
unsigned MergeSingleOutput(Instance *inst1, Instance *inst2)
{
    Net *o1 = inst1->GetOutput();
    Net *o2 = inst2->GetOutput();
    // The last test before any change. As in JoinOutput, the instance is deleted before its net is
    // merged, so the joined net keeps inst1 as driver.
    if (!o1 || !o2 || !o1->IsMergeableWith(o2)) return 0;
    if ((o2->IsUserDeclared() && !o1->IsUserDeclared()) || !inst1->Linefile()) inst1->SetLinefile(inst2->Linefile());
    inst1->CopyAtts(inst2);
    delete inst2;
    if (o1 != o2) o1->Merge(o2);
    o1->ResolveWired();
    return 1;
}

} // namespace

unsigned PrimBinary::AreEquivalentInsts(const Instance *inst1, const Instance *inst2) const
{
    if (!inst1 || !inst2 || inst1->View() != inst2->View()) return 0;
    // Instances that belong to a state machine are never treated as equal.
    if (inst1->GetFsm() || inst2->GetFsm()) return 0;
    Net *x0 = inst1->GetInput1();
    Net *x1 = inst1->GetInput2();
    Net *y0 = inst2->GetInput1();
    Net *y1 = inst2->GetInput2();
    // Nets are compared by identity. The crosswise match is valid because these gates are
    // commutative: inputs (p, q) equal (q, p).
    return (x0 == y0 && x1 == y1) || (x0 == y1 && x1 == y0);
}

unsigned PrimBinary::MergeEquivalentInsts(Instance *inst1, Instance *inst2) const
{
    if (!inst1 || !inst2 || inst1 == inst2 || !AreEquivalentInsts(inst1, inst2)) return 0;
    return MergeSingleOutput(inst1, inst2);
}

unsigned PrimInv::MergeEquivalentInsts(Instance *inst1, Instance *inst2) const
{
    if (!inst1 || !inst2 || inst1 == inst2 || inst1->View() != inst2->View()) return 0;
    // With one input and one output, the same input net is enough for equality.
    if (inst1->GetInput() != inst2->GetInput()) return 0;
    return MergeSingleOutput(inst1, inst2);
}
