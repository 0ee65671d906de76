/*
 * Keeps a map from flip-flop to state name and works out from the netlist around those flip-flops
 * how the machine is clocked and reset. The map is created by the first registration, so the
 * queries accept a null map as an empty machine. Registers are visited by index, and the clock and
 * the last-resort reset state come from index 0. The reset net is derived from the register that
 * the reset-state search picks, so both answers follow the same order of evidence: asynchronous
 * controls, then a multiplexer in front of the data input, then the state encoding.
 */
#include "Fsm.h"

#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Strings.h"

namespace {

unsigned IsRegister(const Instance *inst, unsigned type) { return inst->Type() == type; }

// A null net is neither ground nor power, so a negated test also holds for null; callers check for
// null first.
unsigned IsZero(const Net *net) { return net && net->IsGnd(); }
unsigned IsOne(const Net *net) { return net && net->IsPwr(); }

unsigned AllZeros(const char *text)
{
    for (const char *c = text; *c; c++) {
        if (*c != '0') return 0;
    }
    return 1;
}

} // namespace

Fsm::Fsm(const char *name, LineFileWord linefile) : DesignObj(name, linefile), _state_dffs(nullptr), _owner(nullptr) {}

Fsm::~Fsm()
{
    if (_owner) _owner->RemoveFsm(this);
    if (_state_dffs) {
        MapIterator iter;
        for (iter.First(_state_dffs); MapItem *item = iter.Item(); iter.Next()) {
            // The names are this object's own copies and the map holds them as plain pointers, so
            // they are freed before the map goes.
            Strings::free(static_cast<char *>(item->Value()));
        }
        delete _state_dffs;
    }
}

const char *Fsm::SetName(const char *name)
{
    Netlist *owner = _owner;
    if (!owner) return RenameTo(name);
    // The record leaves its owner while the name changes and rejoins under the new one, so the
    // owner never holds it under a stale name.
    owner->RemoveFsm(this);
    RenameTo(name);
    owner->AddFsm(this);
    return Name();
}

unsigned long Fsm::MemSize() const
{
    unsigned long size = DesignObj::MemSize() + sizeof(*this);
    if (_state_dffs) size += _state_dffs->MemoryUsage();
    return size;
}

Fsm *Fsm::Copy() const
{
    Fsm *copy = new Fsm(Name(), 0);
    copy->CopyAtts(this);
    return copy;
}

unsigned Fsm::AddStateDff(Instance *state_dff, const char *state_name)
{
    if (!state_dff) return 0;
    DRAVIK_ASSERT(state_dff->Type()==PRIM_DFF || state_dff->Type()==PRIM_DFFRS);
    if (state_dff->Type() != PRIM_DFF && state_dff->Type() != PRIM_DFFRS) return 0;
    if (!_state_dffs) _state_dffs = new Map(POINTER_HASH, 2);
    char *copy = Strings::dup(state_name);
    // A flip-flop already present keeps its first name; the new copy is then freed and the result
    // is 0.
    if (_state_dffs->Insert(state_dff, copy)) return 1;
    Strings::free(copy);
    return 0;
}

unsigned Fsm::RemoveStateDff(Instance *state_dff)
{
    if (!state_dff || !_state_dffs) return 0;
    MapItem *item = _state_dffs->GetItem(state_dff);
    if (!item) return 0;
    // The name is fetched before the entry is removed, since the item can't be read afterwards.
    char *name = static_cast<char *>(item->Value());
    _state_dffs->Remove(state_dff);
    Strings::free(name);
    return 1;
}

unsigned Fsm::HasStateDff(const Instance *state_dff) const
{
    return state_dff && _state_dffs && _state_dffs->GetItem(state_dff) ? 1 : 0;
}

// The returned text belongs to the map and lasts only until the flip-flop is removed or the record
// is destroyed.
const char *Fsm::GetStateCode(const Instance *state_dff) const
{
    return state_dff && _state_dffs ? static_cast<const char *>(_state_dffs->GetValue(state_dff)) : nullptr;
}

Instance *Fsm::GetStateDffAt(unsigned index) const
{
    if (!_state_dffs || index >= _state_dffs->Size()) return nullptr;
    return static_cast<Instance *>(_state_dffs->GetKeyAt(index));
}

unsigned Fsm::NumStates() const { return _state_dffs ? _state_dffs->Size() : 0; }

Net *Fsm::Clock() const
{
    Instance *first = GetStateDffAt(0);
    return first ? first->GetClockNet() : nullptr;
}

const char *Fsm::GetEnumEncoding(const Instance *state_dff) const
{
    if (!state_dff) return nullptr;
    // The leading space is part of the attribute's key. The register's own attribute wins over the
    // one on its output net.
    const char *encoding = state_dff->GetAttValue(" enum_encoding");
    if (encoding) return encoding;
    Net *output = state_dff->GetOutput();
    return output ? output->GetAttValue(" enum_encoding") : nullptr;
}

Instance *Fsm::ResetState(unsigned allow_encoding) const
{
    unsigned count = NumStates();
    for (unsigned i = 0; i < count; i++) {
        Instance *reg = GetStateDffAt(i);
        if (IsRegister(reg, PRIM_DFF)) {
            Net *value = reg->GetAsyncValNet();
            Net *cond = reg->GetAsyncCondNet();
            // A constant one loaded under a condition that isn't tied to ground marks the state
            // entered on asynchronous reset.
            if (value && cond && IsOne(value) && !IsZero(cond)) return reg;
        } else {
            Net *reset = reg->GetResetNet();
            Net *set = reg->GetSetNet();
            if (reset && set && IsZero(reset) && !IsZero(set)) return reg;
        }
    }
    for (unsigned i = 0; i < count; i++) {
        Instance *reg = GetStateDffAt(i);
        Net *data = reg->GetInput();
        Instance *driver = data ? data->Driver() : nullptr;
        if (!driver) continue;
        // A register without a driver is skipped, but the first driver that isn't a multiplexer
        // ends this search for all registers.
        if (driver->Type() != PRIM_MUX) break;
        if (IsOne(driver->GetInput2()) || IsOne(driver->GetInput1())) return reg;
    }
    // Without this permission, the caller gets null rather than a state inferred from encodings or
    // position.
    if (!allow_encoding) return nullptr;
    for (unsigned i = 0; i < count; i++) {
        Instance *reg = GetStateDffAt(i);
        const char *encoding = GetEnumEncoding(reg);
        if (!encoding) break;
        if (AllZeros(encoding)) return reg;
    }
    return GetStateDffAt(0);
}

Net *Fsm::Reset(unsigned allow_encoding) const
{
    Instance *reg = ResetState(allow_encoding);
    if (!reg) return nullptr;
    Net *fallback = IsRegister(reg, PRIM_DFF) ? reg->GetAsyncCondNet() : reg->GetSetNet();
    // A grounded control can never fire, so the search moves on to a synchronous reset through the
    // multiplexer.
    if (fallback && !IsZero(fallback)) return fallback;
    Net *data = reg->GetInput();
    Instance *mux = data ? data->Driver() : nullptr;
    if (mux && mux->Type() == PRIM_MUX) {
        Net *a0 = mux->GetInput1();
        Net *a1 = mux->GetInput2();
        Net *control = mux->GetControl();
        if (a0 && a1 && control) {
            if (IsOne(a1)) return control;
            if (IsOne(a0)) {
                // Here the one is selected while the control is low, so the net returned is the
                // inverter's input, which is high during reset.
                Net *inverted = control->InverterInput();
                if (inverted) return inverted;
            }
        }
    }
    return fallback;
}

// Sorts the registers by whether they reset to the same value as the first or to its opposite, and
// gives up on any that doesn't share its reset. At most one register may stand on one of the
// sides: four registers with one set and three cleared count 1 and 3 and pass, while two and two
// fail.
unsigned Fsm::HasAsyncReset() const
{
    unsigned same = 0, opposite = 0;
    Net *first_cond = nullptr, *first_value = nullptr;
    Net *pair_set = nullptr, *pair_reset = nullptr;
    unsigned count = NumStates();
    for (unsigned i = 0; i < count; i++) {
        Instance *reg = GetStateDffAt(i);
        if (IsRegister(reg, PRIM_DFF)) {
            Net *cond = reg->GetAsyncCondNet();
            Net *value = reg->GetAsyncValNet();
            if (!cond || !value) return 0;
            if (!first_cond) {
                first_cond = cond;
                first_value = value;
            }
            if (cond != first_cond) return 0;
            if (value == first_value) {
                // Either net may be the inverted one, so the inverter is looked for in both
                // directions.
                same++;
            } else if (value->InverterInput() == first_value || first_value->InverterInput() == value) {
                opposite++;
            } else {
                return 0;
            }
        } else if (IsRegister(reg, PRIM_DFFRS)) {
            Net *reset = reg->GetResetNet();
            Net *set = reg->GetSetNet();
            if (!reset || !set) return 0;
            if (!pair_set) {
                // The first pair must have one control tied to ground; later registers must use
                // the same two nets, straight or swapped.
                if (!IsZero(reset) && !IsZero(set)) return 0;
                pair_set = set;
                pair_reset = reset;
                same++;
            } else if (reset == pair_reset && set == pair_set) {
                same++;
            } else if (reset == pair_set && set == pair_reset) {
                opposite++;
            } else {
                return 0;
            }
        } else {
            return 0;
        }
    }
    return (opposite < 2 || same < 2) ? 1 : 0;
}
