// System tasks, display texts and memory files in RTL elaboration (not for other users).
#ifndef DRAVIK_VERI_ELAB_SYS_TASKS_H
#define DRAVIK_VERI_ELAB_SYS_TASKS_H

class Array;
class Net;
class VeriExpression;
class VeriDataFlow;
class VeriModuleItem;
class VeriStatement;
class VeriSystemTaskEnable;
class VeriTreeNode;

namespace elab_display {

// The text of a display-like task or function's arguments, formatted with their values in
// the flow (null: no flow); messages at node (null: none). A new string, or null for no
// arguments.
char *FormatDisplayText(const Array *args, unsigned token, VeriDataFlow *flow, const VeriTreeNode *node);

} // namespace elab_display

namespace elab_stmt {

// A system task enable and an assertion statement in the flow (null: outside procedural code).
void ElaborateSystemTask(const VeriStatement *stmt, VeriDataFlow *flow);
void ElaborateAssertion(const VeriStatement *stmt, VeriDataFlow *flow);
// A module item of assertions (a concurrent assertion, a property or sequence declaration, a
// default disable condition); 0 for any other item.
unsigned ElaborateAssertionItem(const VeriModuleItem *item);

} // namespace elab_stmt

namespace elab_cast {

// $cast(destination, source) of the arguments: the source assigned to the destination in the
// flow as a blocking assignment; 0 when nothing was assigned (messages at at).
unsigned CastInto(const Array *args, VeriDataFlow *flow, const VeriTreeNode *at, unsigned is_task);

} // namespace elab_cast

namespace elab_readmem {

// $readmemh (is_hex) or $readmemb in an initial flow: the words of the file named by the
// first argument assigned into the memory named by the second, in the flow.
void ReadMemory(const VeriSystemTaskEnable *task, unsigned is_hex, VeriDataFlow *flow);
// The memory contents of initial constructs: the memories among an initial flow's own
// values (RAM values aside) are kept, and when the unit's items are done each word bit that
// nothing drives (a ROM's) is driven by its content (build 0: dropped); driven bits keep
// the content as their initial value. Other variables (not inputs) are kept too: a bit
// nothing drives takes its constant 0 or 1. StartUnit answers the enclosing unit's pending
// contents, for EndUnit.
void TakeContents(const VeriDataFlow &flow, const VeriTreeNode *from);
void *StartUnit();
void EndUnit(void *outer, unsigned build);

} // namespace elab_readmem

namespace elab_sva {

// The SVA clock in force while a property is elaborated (null outside one), and whether a
// property body is being elaborated (sampled values there are SVA cells, $past too).
Net *Clock();
unsigned InProperty();
// The net of a property or sequence clocked by clock (null: by its own clocking events only):
// a tree of SVA cells whose inputs are the one-bit nets of its operands; an unclocked result
// is clocked by clock through sva_at; clocked tells whether it has a clock (given or its
// own). Null after a message.
Net *Property(const VeriExpression *property, Net *clock, VeriDataFlow *flow, unsigned *clocked);
// A clocking event as one net of SVA event cells; null (with a warning) for a constant event.
Net *EventNet(const VeriExpression *event, VeriDataFlow *flow);
// The clocking event of the global clocking block of the unit being elaborated (null: none;
// VeriExpression_ElabSysCalls.cpp).
const VeriExpression *GlobalClockingEvent();
// The condition of the default disable iff of the unit being elaborated (null: none;
// VeriStatement_ElabAssertions.cpp).
const VeriExpression *DefaultDisableCondition();

} // namespace elab_sva

#endif
