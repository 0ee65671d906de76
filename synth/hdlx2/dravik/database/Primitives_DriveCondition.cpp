// The steps of drive-condition extraction of the primitive cells: the buffer, the multiplexer
// and the registers. Each step reads the results of its data inputs, rewires the cell (or a
// copy of it) onto the replacements, and records the driven net's condition and replacement.
#include "Primitives.h"

#include "Array.h"
#include "DatabaseUtil.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "PortRef.h"
#include "Set.h"

// ---- Shared steps ----

void RewireInput(Instance *inst, Port *port, Net *net)
{
    // The old net comes off first, so the port ends up on the new net alone.
    inst->Disconnect(port);
    inst->Connect(port, net);
}

// Both maps are optional. A null condition is still recorded, but a null result leaves no entry in
// data_map: the driven net then keeps its own driver.
void RecordDriveResult(Net *driven, Net *condition, Net *result, Map *condition_map, Map *data_map)
{
    if (condition_map) condition_map->Insert(driven, condition, 1);
    if (result && data_map) data_map->Insert(driven, result);
}

// A buffer drives exactly when its input does, so the input's condition passes through unchanged.
// With copy set, the original cell stays as it is and a new buffer on the replacement is returned.
// Without it the cell itself is rewired and null is returned, because driven_net is still its
// output.
Net *BufferDriveStep(Instance *inst, Port *input_port, Net *driven_net, Net **condition, unsigned copy,
                     Map *condition_map, Map *data_map, Map *one_use_map)
{
    Net *d = inst->GetNet(input_port);
    if (!d) return nullptr;
    Net *cd = nullptr;
    // Getting d itself back means there is no replacement and the buffer needs no change, though a
    // condition may still have been found.
    Net *replacement = d->GetExtractedDriveCondition(&cd, condition_map, data_map, one_use_map);
    *condition = cd;
    Net *result = nullptr;
    if (replacement != d) {
        if (copy) {
            Netlist *owner = driven_net->Owner();
            result = owner ? owner->Buf(replacement, inst->Linefile()) : nullptr;
        } else {
            RewireInput(inst, input_port, replacement);
        }
    }
    RecordDriveResult(driven_net, cd, result, condition_map, data_map);
    return result;
}

// Combines the conditions of the two data inputs under the select. A null condition stands for
// "always driven" and a Gnd condition for "never driven"; the cases below depend on that
// difference.
Net *MuxDriveStep(Instance *inst, Port *p0, Port *p1, Port *select_port, Net *driven_net, Net **condition,
                  unsigned copy, Map *condition_map, Map *data_map, Map *one_use_map)
{
    Net *a0 = inst->GetNet(p0);
    Net *a1 = inst->GetNet(p1);
    Net *s = inst->GetNet(select_port);
    Netlist *owner = driven_net->Owner();
    DRAVIK_ASSERT(owner && "container");
    // Leaves before anything is recorded or rewired; the caller has already set the condition to
    // null.
    if (!a0 || !a1 || !s || !owner) return nullptr;
    LineFileWord loc = inst->Linefile();
    Net *c0 = nullptr, *c1 = nullptr;
    Net *r0 = a0->GetExtractedDriveCondition(&c0, condition_map, data_map, one_use_map);
    Net *r1 = a1->GetExtractedDriveCondition(&c1, condition_map, data_map, one_use_map);
    Net *duplicate = nullptr;
    if (r0 != a0 || r1 != a1) {
        if (copy) {
            // One changed input is enough to need a new multiplexer; an unchanged side simply
            // passes its own net, since r0 or r1 then equals a0 or a1.
            duplicate = owner->Mux(r0, r1, s, loc);
        } else {
            // In place, only the changed side is touched, and driven_net remains the output of the
            // same cell.
            if (r0 != a0) RewireInput(inst, p0, r0);
            if (r1 != a1) RewireInput(inst, p1, r1);
        }
    }
    Net *cond = nullptr;
    Net *result = duplicate;
    // Input 0 never drives, so the output is driven only while s is 1 and a1 is driven. The
    // multiplexer is then not needed for the data: r1 replaces the output, even where a duplicate
    // was made or the cell was rewired above.
    if (c0 && c0->IsGnd()) {
        cond = c1 ? owner->And(s, c1, loc) : s;
        result = r1;
    } else if (c1 && c1->IsGnd()) {
        // The mirror case: only input 0 drives, so the condition needs s at 0. With c0 null it is
        // just the inverse of s.
        Net *ns = owner->Inv(s, loc);
        cond = c0 ? owner->And(ns, c0, loc) : ns;
        result = r0;
    } else if (c0 && c1) {
        // Both sides are conditional, so the select picks the condition just as it picks the data.
        // With c0 = 1 and c1 = 0 the output is driven only while s is 0.
        cond = owner->Mux(c0, c1, s, loc);
    } else if (c0) {
        // Input 1 always drives, so s = 1 is sufficient; with s = 0 it depends on c0.
        cond = owner->Or(s, c0, loc);
    } else if (c1) {
        // Input 0 always drives, so s = 0 is sufficient; with s = 1 it depends on c1.
        cond = owner->Or(owner->Inv(s, loc), c1, loc);
    }
    *condition = cond;
    RecordDriveResult(driven_net, cond, result, condition_map, data_map);
    return result;
}

// ---- Buffer ----

void PrimBuf::CollectDataInputs(Instance *inst, Net * /*output*/, Array *inputs) const
{
    DRAVIK_ASSERT(inst && (inst->View() == this));
    if (inst && inputs) inputs->InsertLast(inst->GetInput());
}

Net *PrimBuf::ExtractDriveCondition(Instance *inst, Net *driven_net, Net * /*target*/, Net **condition,
                                    unsigned /*z_mode*/, unsigned copy, Map *condition_map, Map *data_map,
                                    Map *one_use_map, unsigned /*stop_at_user*/) const
{
    DRAVIK_ASSERT(inst && (inst->View() == this) && driven_net && condition);
    if (!inst || !driven_net || !condition) return nullptr;
    *condition = nullptr;
    return BufferDriveStep(inst, GetInput(), driven_net, condition, copy, condition_map, data_map, one_use_map);
}

// ---- Multiplexer ----

void PrimMux::CollectDataInputs(Instance *inst, Net * /*output*/, Array *inputs) const
{
    DRAVIK_ASSERT(inst && (inst->View() == this));
    // Both data inputs are collected or neither is. The select is not collected, because it
    // decides which data passes and is not data itself.
    if (!inst || !inputs || !inst->GetInput1() || !inst->GetInput2()) return;
    inputs->InsertLast(inst->GetInput1());
    inputs->InsertLast(inst->GetInput2());
}

Net *PrimMux::ExtractDriveCondition(Instance *inst, Net *driven_net, Net * /*target*/, Net **condition,
                                    unsigned /*z_mode*/, unsigned copy, Map *condition_map, Map *data_map,
                                    Map *one_use_map, unsigned /*stop_at_user*/) const
{
    DRAVIK_ASSERT(inst && (inst->View() == this) && driven_net && condition);
    if (!inst || !driven_net || !condition) return nullptr;
    *condition = nullptr;
    return MuxDriveStep(inst, GetInput1(), GetInput2(), GetControl(), driven_net, condition, copy, condition_map,
                        data_map, one_use_map);
}

// ---- Registers ----

Net *RegisterDriveStep(Instance *inst, const RegisterDrivePorts &ports, Net *driven_net, Net *target,
                       Net **condition, unsigned z_mode, unsigned stop_at_user, Set *no_z)
{
    *condition = nullptr;
    Net *clk = inst->GetNet(ports.clock);
    Net *d = inst->GetNet(ports.d);
    Net *val = inst->GetNet(ports.async_val);
    Net *cond = inst->GetNet(ports.async_cond);
    Netlist *owner = driven_net->Owner();
    // Without stop_at_user, or with any pin unconnected, the register is left untouched and the
    // condition stays null.
    if (!stop_at_user || !clk || !d || !val || !cond || !owner) return nullptr;
    // Outside Z mode nothing below uses the feedback condition, and cutting the feedback in
    // place would leave X in the register's data: the data is only walked in Z mode.
    if (!z_mode) return nullptr;
    // Each walk gets its own set, so nets met from the data input cannot affect the answer for the
    // asynchronous value.
    Set v1(POINTER_HASH, 8), v2(POINTER_HASH, 8);
    unsigned zd = d->DependsOn(nullptr, &v1, stop_at_user, no_z);
    unsigned zv = val->DependsOn(nullptr, &v2, stop_at_user, no_z);
    Net *fb = nullptr;
    Net *d1 = d;
    // The feedback from target is split off only for flip-flops, and only when one of the two
    // values can be Z. Afterwards fb is 1 when the data comes from elsewhere and 0 when target is
    // fed back.
    if (target && ports.flip_flop && (zd || zv)) {
        Map done(POINTER_HASH, 8), results(POINTER_HASH, 8);
        d1 = d->ExtractDriveCondition(target, &fb, 0, 0, &done, &results, stop_at_user);
        if (!d1) return nullptr;
    }
    Net *cd = nullptr, *cv = nullptr;
    Net *d2 = d1;
    if (zd) {
        Map done(POINTER_HASH, 8), results(POINTER_HASH, 8);
        // Starts from d1, not d, so the feedback is already gone. The maps are fresh for each
        // extraction because results found for one target and mode do not hold for another.
        d2 = d1->ExtractDriveCondition(nullptr, &cd, 1, 0, &done, &results, stop_at_user);
        if (d2 != d) RewireInput(inst, ports.d, d2);
    }
    if (zv) {
        Map done(POINTER_HASH, 8), results(POINTER_HASH, 8);
        Net *v2n = val->ExtractDriveCondition(nullptr, &cv, 1, 0, &done, &results, stop_at_user);
        if (v2n != val) RewireInput(inst, ports.async_val, v2n);
    }
    // No condition on either value means the register always drives, so no companion register is
    // built.
    if (!cd && !cv) return nullptr;
    LineFileWord loc = inst->Linefile();
    // A missing condition counts as constant 1. If the data is Z unless e is 1 and the
    // asynchronous value is a plain constant, cd is e and cv_in is Pwr: the companion takes e at
    // the clock and 1 on an asynchronous load.
    Net *cd_in = cd ? cd : owner->CreatePwr(loc);
    Net *cv_in = cv ? cv : owner->CreatePwr(loc);
    // The companion shares clock and asynchronous condition with the data register, so the
    // condition changes together with the value it describes.
    Net *reg_out = ports.flip_flop ? owner->Dff(cd_in, clk, cv_in, cond, loc) : owner->Dlatch(cd_in, clk, cv_in, cond, loc);
    *condition = reg_out;
    if (fb && reg_out) {
        // Both registers hold while the feedback path is selected.
        RewireInput(inst, ports.d, owner->Mux(ports.held ? ports.held : driven_net, d2, fb, loc));
        // The hold path needs the companion's own output, which exists only once the register is
        // made, so its data input is rewired afterwards.
        Instance *cond_reg = reg_out->Driver();
        if (cond_reg) RewireInput(cond_reg, cond_reg->View()->GetInput(), owner->Mux(reg_out, cd_in, fb, loc));
    }
    return nullptr;
}

// Registers report no data inputs; their step runs its own extractions instead. The condition is
// recorded only when there is one, unlike for the buffer and the multiplexer.
#define DRAVIK_REGISTER_DRIVE(cls)                                                                            \
    void cls::CollectDataInputs(Instance *inst, Net * /*output*/, Array * /*inputs*/) const                    \
    {                                                                                                         \
        DRAVIK_ASSERT(inst && (inst->View() == this));                                                        \
    }                                                                                                         \
    Net *cls::ExtractDriveCondition(Instance *inst, Net *driven_net, Net *target, Net **condition,             \
                                    unsigned z_mode, unsigned /*copy*/, Map *condition_map, Map * /*data_map*/, \
                                    Map * /*one_use_map*/, unsigned stop_at_user) const                        \
    {                                                                                                         \
        DRAVIK_ASSERT(inst && (inst->View() == (const Netlist *)this) && driven_net && condition);            \
        if (!inst || !driven_net || !condition) return nullptr;                                               \
        RegisterDrivePorts ports{GetInput(), GetAsyncValue(), GetAsyncCond(), GetClock(), Type() == PRIM_DFF, nullptr}; \
        Net *result = RegisterDriveStep(inst, ports, driven_net, target, condition, z_mode, stop_at_user, nullptr); \
        if (*condition && condition_map) condition_map->Insert(driven_net, *condition, 1);                    \
        return result;                                                                                        \
    }
// Type() separates the two cells: for the latch flip_flop is 0, so its feedback is not split off
// and its companion is a latch too.
DRAVIK_REGISTER_DRIVE(PrimDff)
DRAVIK_REGISTER_DRIVE(PrimDlatch)
#undef DRAVIK_REGISTER_DRIVE

// The set/reset registers take no part in the extraction.
#define DRAVIK_NO_DRIVE(cls)                                                                                  \
    void cls::CollectDataInputs(Instance *, Net *, Array *) const {}                                          \
    Net *cls::ExtractDriveCondition(Instance *, Net *, Net *, Net **condition, unsigned, unsigned, Map *,      \
                                    Map *, Map *, unsigned) const                                             \
    {                                                                                                         \
        if (condition) *condition = nullptr;                                                                  \
        return nullptr;                                                                                       \
    }
DRAVIK_NO_DRIVE(PrimDffrs)
DRAVIK_NO_DRIVE(PrimDlatchrs)
#undef DRAVIK_NO_DRIVE
