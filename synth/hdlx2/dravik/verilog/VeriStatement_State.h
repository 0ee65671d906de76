// Scoped changes of the analysis statics that the process, statement and assertion checks
// share (VeriNode::_within_seq_area, _potential_always_loop, the clocking-event links, the
// no-clock reasons ...). Each guard puts back what it changed when it goes, so that every
// return path restores them and no value outlives the Resolve that set it.
#ifndef DRAVIK_VERI_STATEMENT_STATE_H
#define DRAVIK_VERI_STATEMENT_STATE_H

#include "VeriTreeNode.h"

class Array;

// Keeps one static's value and puts it back on destruction; the second form also sets it.
template <typename T>
class VeriStaticRestore {
public:
    explicit VeriStaticRestore(T &var) : _var(var), _saved(var) {}
    VeriStaticRestore(T &var, T value) : _var(var), _saved(var) { _var = value; }
    ~VeriStaticRestore() { _var = _saved; }
    VeriStaticRestore(const VeriStaticRestore &) = delete;
    VeriStaticRestore &operator=(const VeriStaticRestore &) = delete;
    T Saved() const { return _saved; }
    // Leaves the value in force: the destructor puts this one back instead.
    void Keep(T value) { _saved = value; }

private:
    T &_var;
    T _saved;
};

// One procedural area (always, initial, subprogram body) for the guard's life.
class VeriSeqAreaGuard {
public:
    VeriSeqAreaGuard();
    ~VeriSeqAreaGuard();
    VeriSeqAreaGuard(const VeriSeqAreaGuard &) = delete;
    VeriSeqAreaGuard &operator=(const VeriSeqAreaGuard &) = delete;
};

class VeriScope;

// Whether the unit the scope lies in declares a default clocking among its items
// (generate constructs included).
unsigned UnitHasDefaultClocking(const VeriScope *scope);

// The analysis statics of one design unit's Resolve: all of them start cleared, the
// default clocking declared among the unit's items (also inside generate constructs) is
// in force for the whole unit, and everything is put back when the unit's Resolve ends,
// also when the unit is then deleted for its errors.
class VeriUnitResolveState {
public:
    explicit VeriUnitResolveState(const Array *items);
    ~VeriUnitResolveState();
    VeriUnitResolveState(const VeriUnitResolveState &) = delete;
    VeriUnitResolveState &operator=(const VeriUnitResolveState &) = delete;

private:
    unsigned _flags[11];
    VeriExpression *_default_event;
    VeriExpression *_current_event;
};

#endif
