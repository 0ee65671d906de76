// A state-machine record of a netlist: the flip-flops that hold its state, one per
// state, each with the name of its state. The record does not own the flip-flops.
#ifndef DRAVIK_FSM_H
#define DRAVIK_FSM_H

#include "DesignObj.h"

class Instance;
class Map;
class Net;
class Netlist;

class Fsm : public DesignObj {
public:
    Fsm(const char *name, LineFileWord linefile);
    // Leaves the owner and frees the state names; the flip-flops stay.
    ~Fsm() override;
    Fsm(const Fsm &) = delete;

    void Save(SaveRestore &save_restore) const override;
    const char *SetName(const char *name) override;
    unsigned IsFsm() const override { return 1; }
    unsigned long MemSize() const override;

    // Same name, attributes and location; no state registers, no owner.
    Fsm *Copy() const;
    Netlist *Owner() const { return _owner; }
    void SetOwner(Netlist *owner) { _owner = owner; }

    // A flip-flop instance (PrimDff or PrimDffrs view) and its state name; 1 when new.
    unsigned AddStateDff(Instance *state_dff, const char *state_name);
    unsigned RemoveStateDff(Instance *state_dff);
    unsigned HasStateDff(const Instance *state_dff) const;
    const char *GetStateCode(const Instance *state_dff) const;
    Instance *GetStateDffAt(unsigned index) const;
    unsigned NumStates() const;
    // State registers in order (instance -> state name), null before the first.
    Map *GetStateDffs() const { return _state_dffs; }

    Net *Clock() const;
    const char *GetEnumEncoding(const Instance *state_dff) const;
    // The register that the reset puts in its active state.
    Instance *ResetState(unsigned allow_encoding) const;
    Net *Reset(unsigned allow_encoding) const;
    // All registers reset together into a one-hot (or one-cold) state.
    unsigned HasAsyncReset() const;

private:
    Map *_state_dffs;
    Netlist *_owner;
};

#endif
