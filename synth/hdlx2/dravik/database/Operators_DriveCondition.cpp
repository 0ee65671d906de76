// The steps of drive-condition extraction of the operator cells: the selectors and n-to-1
// multiplexers (bit-level and word-level), the word-level buffer and the word-level
// multiplexer, each on the bit that drives the net.
#include "Operators.h"

#include "Array.h"
#include "DatabaseUtil.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "PortRef.h"

namespace {

// The bit of the output bus that drives net (the port's position inside the output bus).
unsigned DrivenBit(const Instance *inst, const Net *net, unsigned *bit)
{
    // The driver is looked up from the net, not from the caller, so a net without a driver, or one
    // driven by another instance, yields 0. In these cases *bit is left as it was, and callers
    // must test the return value before using it.
    PortRef *ref = net ? net->DriverRef() : nullptr;
    DRAVIK_ASSERT(ref && "pr");
    if (!ref || ref->GetInst() != inst) return 0;
    Netlist *view = inst->View();
    // The arithmetic relies on the output bus taking up the last ports of the view. With 10 ports
    // and an output size of 4, the outputs are ports 6 to 9, and port 7 gives 7 + 4 - 10 = bit 1.
    unsigned p = view->IndexOfPort(ref->GetPort());
    unsigned n = view->NumOfPorts(), w = view->OutputSize();
    // The first test comes before the subtraction because the values are unsigned: port 5 in the
    // example gives 9 < 10 and is rejected instead of wrapping round. The second test rejects an
    // index at or past the number of ports.
    if (p + w < n || p + w - n >= w) return 0;
    *bit = p + w - n;
    return 1;
}

// A new one-bit selection operator of a kind over the selects and the data; its output.
Net *NewSelection(Netlist *owner, unsigned type, const Array *sel, const Array *data, Net *cin, LineFileWord loc)
{
    // The Add calls take non-const arrays, so they work on local copies and the caller's lists
    // stay usable. SelectionDriveStep needs this, as it passes the same select list for the data
    // and again for the conditions.
    Array s(*sel), d(*data);
    Net *out = nullptr;
    // Word-level and one-bit multiplexer types both build the same n-to-1 cell here. A type not
    // named in the first two tests ends up as a plain selector, which covers the word-level
    // selector too. Only the priority selector uses cin.
    if (type == OPER_NTO1_MUX || type == OPER_WIDE_NTO1_MUX) owner->AddNto1Mux(&s, &d, &out, loc);
    else if (type == OPER_PRIO_SELECTOR) owner->AddPrioSelector(cin, &s, &d, &out, loc);
    else owner->AddSelector(&s, &d, &out, loc);
    return out;
}

// The selector step over entries (data nets) with a select list; cin for a priority selector.
// wide_output: the output port of the driving bit of a word-level cell (null for one-bit cells).
Net *SelectionDriveStep(Instance *inst, unsigned type, const Array &sel, const Array &entries, Port *cin_port,
                        Port *wide_output, Net *driven_net, Net **condition, unsigned copy, Map *condition_map,
                        Map *data_map, Map *one_use_map, const Array &entry_ports)
{
    *condition = nullptr;
    Netlist *owner = driven_net->Owner();
    DRAVIK_ASSERT(owner && "container");
    if (!owner) return nullptr;
    LineFileWord loc = inst->Linefile();
    unsigned n = entries.Size();
    Array conds(n), repl(n);
    unsigned any_cond = 0, changed = 0;
    // Recurses into the driver of each data net before this cell is touched. A null entry still
    // adds a null to both lists, so index i means the same branch in entries, conds, repl and
    // entry_ports.
    for (unsigned i = 0; i < n; i++) {
        Net *d = static_cast<Net *>(entries.At(i));
        Net *c = nullptr;
        Net *r = d ? d->GetExtractedDriveCondition(&c, condition_map, data_map, one_use_map) : nullptr;
        conds.InsertLast(c);
        repl.InsertLast(r);
        if (c) any_cond = 1;
        // A net different from the original means the recursion replaced that data, so this cell
        // must read the replacement, either through a new cell or by rewiring.
        if (r != d) changed = 1;
    }
    Net *cin = cin_port ? inst->GetNet(cin_port) : nullptr;
    Net *cin_cond = nullptr;
    // The priority selector's default value is walked like one more branch, but kept apart from
    // the lists because it has no select of its own.
    Net *cin_repl = cin ? cin->GetExtractedDriveCondition(&cin_cond, condition_map, data_map, one_use_map) : nullptr;
    if (cin_cond) any_cond = 1;
    if (cin && cin_repl != cin) changed = 1;
    Net *duplicate = nullptr;
    // A copy request or a word-level cell gets a new one-bit selection over the replaced data,
    // which leaves the inputs of the existing instance alone. Otherwise the instance is edited in
    // place, and only the ports whose net really changed are rewired.
    if (changed) {
        if (copy || wide_output) {
            duplicate = NewSelection(owner, wide_output ? type : inst->Type(), &sel, &repl, cin_repl, loc);
        } else {
            for (unsigned i = 0; i < n; i++) {
                Net *r = static_cast<Net *>(repl.At(i));
                if (r != entries.At(i)) RewireInput(inst, static_cast<Port *>(entry_ports.At(i)), r);
            }
            if (cin && cin_repl != cin) RewireInput(inst, cin_port, cin_repl);
        }
    }
    // A null *condition stands for data that is driven unconditionally, so no condition logic is
    // built when none of the inputs reported one.
    if (!any_cond) return nullptr;
    // Counts the branches that can drive at all. A missing condition becomes constant power, and a
    // grounded one marks a branch that never drives. With conditions null, ground, ground the list
    // becomes power, ground, ground, live is 1 and live_data is the replacement of entry 0.
    unsigned live = 0;
    Net *live_data = nullptr;
    for (unsigned i = 0; i < n; i++) {
        Net *c = static_cast<Net *>(conds.At(i));
        if (!c) conds.Insert(i, c = owner->CreatePwr(loc));
        if (!c->IsGnd()) {
            if (!live) live_data = static_cast<Net *>(repl.At(i));
            live++;
        }
    }
    // The default input counts as live unless its condition is ground. It supplies live_data only
    // if no branch did so before.
    if (cin && (!cin_cond || !cin_cond->IsGnd())) {
        if (!live) live_data = cin_repl;
        live++;
    }
    // A priority selector needs a default for its condition cell as well. Power is used when the
    // default input reported no condition, in line with the treatment of the branches.
    Net *default_cond = cin_cond ? cin_cond : (type == OPER_PRIO_SELECTOR ? owner->CreatePwr(loc) : nullptr);
    // The condition is a single bit even for a word-level cell, so word-level types are mapped to
    // their one-bit forms. The same selects then pick the condition that belongs to the selected
    // data.
    unsigned bit_type = type;
    if (type == OPER_WIDE_NTO1_MUX) bit_type = OPER_NTO1_MUX;
    if (type == OPER_WIDE_SELECTOR) bit_type = OPER_SELECTOR;
    *condition = NewSelection(owner, bit_type, &sel, &conds, default_cond, loc);
    // Stays null when no new cell was built and the shortcut below does not apply; driven_net then
    // remains the output of the existing cell.
    Net *result = duplicate;
    // With one live branch, selecting the data is pointless: whenever another branch is selected
    // the condition is 0 and the value does not matter. The live data is returned directly, and
    // the output of the cell it replaces is disconnected first. A one-bit cell edited in place
    // does not take this path.
    if (live == 1 && live_data && (duplicate || wide_output)) {
        if (duplicate && duplicate->Driver()) {
            Instance *dup = duplicate->Driver();
            dup->Disconnect(dup->View()->GetOutput());
        } else if (wide_output) {
            inst->Disconnect(wide_output);
        }
        result = live_data;
    }
    // The condition is recorded under driven_net even when there is no replacement net.
    // Replacements are recorded separately below: in data_map for word-level cells, in one_use_map
    // for one-bit cells.
    if (condition_map) condition_map->Insert(driven_net, *condition, 1);
    if (result) {
        if (wide_output) {
            if (data_map) data_map->Insert(driven_net, result);
        } else if (one_use_map) {
            one_use_map->Insert(driven_net, result, 1);
        }
    }
    return result;
}

} // namespace

// ---- Selectors and n-to-1 multiplexers ----

void OperSelectorBase::CollectDataInputs(Instance *inst, Net * /*output*/, Array *inputs) const
{
    DRAVIK_ASSERT(inst && inst->View() == this);
    if (!inst || !inputs) return;
    // Selects are left out because only data can carry a drive condition through the cell.
    // Unconnected inputs are skipped, so positions in the result need not match branch numbers.
    for (unsigned i = 0; i < _size; i++) {
        if (inst->GetInput2Net(i)) inputs->InsertLast(inst->GetInput2Net(i));
    }
    if (_prio && inst->GetCinNet()) inputs->InsertLast(inst->GetCinNet());
}

// Lists the selects, data nets and data ports in the same order, one of each per branch, and
// leaves the work to SelectionDriveStep. Nulls are kept here, unlike in CollectDataInputs, since
// dropping one would pair a select with the wrong data.
Net *OperSelectorBase::ExtractDriveCondition(Instance *inst, Net *driven_net, Net * /*target*/, Net **condition,
                                             unsigned /*z_mode*/, unsigned copy, Map *condition_map, Map *data_map,
                                             Map *one_use_map, unsigned /*stop_at_user*/) const
{
    DRAVIK_ASSERT(inst && inst->View() == this && driven_net && condition);
    if (!inst || inst->View() != this || !driven_net || !condition) return nullptr;
    Array sel(_size), entries(_size), ports(_size);
    for (unsigned i = 0; i < _size; i++) {
        sel.InsertLast(inst->GetInput1Bit(i));
        entries.InsertLast(inst->GetInput2Net(i));
        ports.InsertLast(GetInput2Bit(i));
    }
    // The null output port marks a one-bit cell, which allows rewiring in place when copy is not
    // set.
    return SelectionDriveStep(inst, Type(), sel, entries, _prio ? GetCin() : nullptr, nullptr, driven_net, condition,
                              copy, condition_map, data_map, one_use_map, ports);
}

void OperNto1Mux::CollectDataInputs(Instance *inst, Net * /*output*/, Array *inputs) const
{
    DRAVIK_ASSERT(inst && inst->View() == this);
    if (!inst || !inputs) return;
    for (unsigned i = 0; i < _num_branches; i++) {
        if (inst->GetInput2Net(i)) inputs->InsertLast(inst->GetInput2Net(i));
    }
}

// Differs from the selector in that the select list has its own length, _select_size, while data
// and ports have one entry per branch. There is no default input.
Net *OperNto1Mux::ExtractDriveCondition(Instance *inst, Net *driven_net, Net * /*target*/, Net **condition,
                                        unsigned /*z_mode*/, unsigned copy, Map *condition_map, Map *data_map,
                                        Map *one_use_map, unsigned /*stop_at_user*/) const
{
    DRAVIK_ASSERT(inst && inst->View() == this && driven_net && condition);
    if (!inst || inst->View() != this || !driven_net || !condition) return nullptr;
    Array sel(_select_size), entries(_num_branches), ports(_num_branches);
    for (unsigned i = 0; i < _select_size; i++) sel.InsertLast(inst->GetInput1Bit(i));
    for (unsigned i = 0; i < _num_branches; i++) {
        entries.InsertLast(inst->GetInput2Net(i));
        ports.InsertLast(GetInput2Bit(i));
    }
    return SelectionDriveStep(inst, OPER_NTO1_MUX, sel, entries, nullptr, nullptr, driven_net, condition, copy,
                              condition_map, data_map, one_use_map, ports);
}

// ---- Word-level buffer and multiplexer ----

void OperUnaryBus::CollectDataInputs(Instance *inst, Net *output, Array *inputs) const
{
    DRAVIK_ASSERT(inst && inst->View() == this);
    unsigned bit = 0;
    // Of the unary word-level operators only the buffer passes a drive condition on, as each
    // output bit depends on the input bit of the same index alone. Other types add nothing.
    if (!inst || !inputs || _type != OPER_WIDE_BUFFER || !DrivenBit(inst, output, &bit)) return;
    if (inst->GetNet(GetInputBit(bit))) inputs->InsertLast(inst->GetNet(GetInputBit(bit)));
}

Net *OperUnaryBus::ExtractDriveCondition(Instance *inst, Net *driven_net, Net * /*target*/, Net **condition,
                                         unsigned /*z_mode*/, unsigned copy, Map *condition_map, Map *data_map,
                                         Map *one_use_map, unsigned /*stop_at_user*/) const
{
    if (condition) *condition = nullptr;
    unsigned bit = 0;
    if (!inst || inst->View() != this || !condition || _type != OPER_WIDE_BUFFER) return nullptr;
    // Must succeed before GetInputBit is called, as bit is otherwise still its initial 0 and would
    // name the wrong input.
    if (!DrivenBit(inst, driven_net, &bit)) return nullptr;
    return BufferDriveStep(inst, GetInputBit(bit), driven_net, condition, copy, condition_map, data_map, one_use_map);
}

void OperWideMux::CollectDataInputs(Instance *inst, Net *output, Array *inputs) const
{
    DRAVIK_ASSERT(inst && inst->View() == this);
    unsigned bit = 0;
    if (!inst || !inputs || !DrivenBit(inst, output, &bit)) return;
    // Only the two data bits at the driven position are collected; the control net is not data and
    // is left out.
    if (inst->GetInput1Bit(bit)) inputs->InsertLast(inst->GetInput1Bit(bit));
    if (inst->GetInput2Net(bit)) inputs->InsertLast(inst->GetInput2Net(bit));
}

Net *OperWideMux::ExtractDriveCondition(Instance *inst, Net *driven_net, Net * /*target*/, Net **condition,
                                        unsigned /*z_mode*/, unsigned copy, Map *condition_map, Map *data_map,
                                        Map *one_use_map, unsigned /*stop_at_user*/) const
{
    if (condition) *condition = nullptr;
    unsigned bit = 0;
    if (!inst || inst->View() != this || !condition || !DrivenBit(inst, driven_net, &bit)) return nullptr;
    // The data ports belong to the driven bit, while the control port is shared by the whole word.
    return MuxDriveStep(inst, GetInput1Bit(bit), GetInput2Bit(bit), GetControl(), driven_net, condition, copy,
                        condition_map, data_map, one_use_map);
}

// ---- Word-level selection ----

void OperWideSelect::CollectDataInputs(Instance *inst, Net *output, Array *inputs) const
{
    DRAVIK_ASSERT(inst && inst->View() == this);
    DRAVIK_ASSERT(_size && "output_size");
    unsigned bit = 0;
    if (!inst || !inputs || !_size || (_type != OPER_WIDE_NTO1_MUX && _type != OPER_WIDE_SELECTOR)) return;
    if (!DrivenBit(inst, output, &bit)) return;
    for (unsigned j = 0; j < _num_branches; j++) {
        // Takes the driven bit from each branch: for bit 2 and three branches these are bit 2 of
        // branches 0, 1 and 2.
        Net *net = inst->GetNet(GetDataBit(bit, j));
        if (net) inputs->InsertLast(net);
    }
}

Net *OperWideSelect::ExtractDriveCondition(Instance *inst, Net *driven_net, Net * /*target*/, Net **condition,
                                           unsigned /*z_mode*/, unsigned copy, Map *condition_map, Map *data_map,
                                           Map *one_use_map, unsigned /*stop_at_user*/) const
{
    if (condition) *condition = nullptr;
    unsigned bit = 0;
    if (!inst || inst->View() != this || !condition || !_size) return nullptr;
    if (_type != OPER_WIDE_NTO1_MUX && _type != OPER_WIDE_SELECTOR) return nullptr;
    if (!DrivenBit(inst, driven_net, &bit)) return nullptr;
    Array sel(_select_size), entries(_num_branches), ports(_num_branches);
    for (unsigned i = 0; i < _select_size; i++) sel.InsertLast(inst->GetInput1Bit(i));
    for (unsigned j = 0; j < _num_branches; j++) {
        entries.InsertLast(inst->GetNet(GetDataBit(bit, j)));
        ports.InsertLast(GetDataBit(bit, j));
    }
    // Passing the output port of the bit makes the step build one-bit cells for it rather than
    // rewire the word-level cell, and lets it detach just this bit.
    return SelectionDriveStep(inst, _type, sel, entries, nullptr, GetOutputBit(bit), driven_net, condition, copy,
                              condition_map, data_map, one_use_map, ports);
}

// ---- Word-level registers ----

void OperWideRegister::CollectDataInputs(Instance *inst, Net * /*output*/, Array * /*inputs*/) const
{
    DRAVIK_ASSERT(inst && inst->View() == this);
}

// Handles one bit of a word-level flip-flop or latch. It hands that bit's ports and the common
// clock to RegisterDriveStep, with a flag that is true for the flip-flop.
Net *OperWideRegister::ExtractDriveCondition(Instance *inst, Net *driven_net, Net *target, Net **condition,
                                             unsigned z_mode, unsigned /*copy*/, Map *condition_map,
                                             Map * /*data_map*/, Map * /*one_use_map*/, unsigned stop_at_user) const
{
    if (condition) *condition = nullptr;
    unsigned bit = 0;
    if (!inst || inst->View() != this || !driven_net || !condition) return nullptr;
    if (_type != OPER_WIDE_DFF && _type != OPER_WIDE_DLATCH) return nullptr;
    if (!DrivenBit(inst, driven_net, &bit)) return nullptr;
    // The held value of the data bit is the walk's driven net.
    RegisterDrivePorts ports{GetInputBit(bit), GetInput1Bit(bit), GetInput2Bit(bit), GetClock(),
                             _type == OPER_WIDE_DFF, target};
    Net *result = RegisterDriveStep(inst, ports, driven_net, target, condition, z_mode, stop_at_user, nullptr);
    // The step is not given condition_map, so the condition is recorded here, and only if one was
    // found.
    if (*condition && condition_map) condition_map->Insert(driven_net, *condition, 1);
    return result;
}
