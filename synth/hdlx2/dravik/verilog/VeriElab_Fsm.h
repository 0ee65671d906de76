// RTL elaboration of state registers encoded one-hot. While veri_create_onehot_fsms is set,
// a variable of a unit that only ever holds constants (and the values of variables of the
// same kind), and is only compared with constants, cased on constant items, assigned whole
// and named in event controls, gets one net per state value instead of its bits: the net of
// a state is 1 exactly when the variable holds that value. Every other use (a select, an
// operator other than an equality, a port, an argument, an output driven by it) keeps the
// variable's own encoding, so re-encoding never changes what the unit computes from a
// defined state (helpers of RTL elaboration only).
#ifndef DRAVIK_VERI_ELAB_FSM_H
#define DRAVIK_VERI_ELAB_FSM_H

#include <vector>

class Array;
class Fsm;
class Instance;
class Net;
class Netlist;
class VeriDataFlow;
class VeriExpression;
class VeriIdDef;
class VeriModule;
class VeriNonConstVal;
class VeriTreeNode;
class VeriValue;

namespace elab_fsm {

// Decides which variables of the unit (its items, in the netlist being made) are state
// registers encoded one-hot; answers the record of the unit around it for EndUnit.
void *StartUnit(const VeriModule *unit, const Netlist *netlist, const Array *items);
void EndUnit(void *outer);

// The value of a state variable's declaration: one net per state, named after the variable
// and the state (its enumeration literal or parameter, else its code), each carrying
// " enum_encoding" with the code, the first state most significant; null (ordinary nets)
// when id is not a state variable.
VeriNonConstVal *CreateStateNets(Netlist *netlist, VeriIdDef *id);

// The state variable a plain name refers to, else null.
const VeriIdDef *StateOf(const VeriExpression *name);
// The number of states of a state variable (the width of its value).
unsigned NumStates(const VeriIdDef *id);

// The value assigned to the state variable that target names: the state net of a constant
// (all unknown for a constant with x or z bits), or the value of another state variable of
// the same states; null after an error.
VeriValue *Source(const VeriExpression *target, const VeriExpression *rhs, VeriDataFlow *flow);

// An equality operator (== != === !==) between a state variable and a constant: its one-bit
// truth; null when the operator is none of those (the ordinary evaluation follows).
VeriValue *Compare(const VeriExpression *op, VeriDataFlow *flow);

// A case over a state variable: the match net of one constant item value, whose state has
// not been matched by an earlier item (recorded in *matched, one flag per state); Gnd for a
// value the variable never holds or a state matched before.
Net *CaseMatch(const VeriIdDef *state, const VeriNonConstVal *value, const VeriExpression *choice,
               std::vector<unsigned char> *matched);

// Over the codes of the state variable's own encoding (the messages of the case speak of
// the source): whether the items' values take every code, and whether no two items share one;
// 0 when the codes are too many to count one by one (as for any case on so many bits).
unsigned CodeCoverage(const VeriIdDef *state, const Array *items, unsigned *full, unsigned *parallel);

// A flip-flop of the state net own: it becomes a state register of the state machine of the
// value (*fsm made on the first one, unless own carries an attribute that keeps it out).
void RecordStateRegister(Netlist *netlist, Net *own, Instance *dff, Fsm **fsm, unsigned *vetoed);

} // namespace elab_fsm

#endif
