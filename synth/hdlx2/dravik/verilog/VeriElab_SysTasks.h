// System tasks, display texts and memory files in RTL elaboration (not for other users).
#ifndef DRAVIK_VERI_ELAB_SYS_TASKS_H
#define DRAVIK_VERI_ELAB_SYS_TASKS_H

class Array;
class VeriDataFlow;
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
// Whether the statement (an initial body) holds only blocks, if statements, system tasks
// other than $cast and assertions: it assigns nothing but memory files.
unsigned IsMessagesAndMemoryFiles(const VeriStatement *stmt, unsigned depth = 0);

} // namespace elab_stmt

namespace elab_readmem {

// $readmemh (is_hex) or $readmemb in an initial flow: the words of the file named by the
// first argument assigned into the memory named by the second, in the flow.
void ReadMemory(const VeriSystemTaskEnable *task, unsigned is_hex, VeriDataFlow *flow);
// The memory contents of initial constructs: taken from an initial flow's own values (0,
// after the refusal at from, when one is not a memory), and driven onto the memories' nets
// when the unit's items are done (build 0: dropped). A memory that something else drives is
// refused. StartUnit answers the enclosing unit's pending contents, for EndUnit.
unsigned TakeContents(const VeriDataFlow &flow, const VeriTreeNode *from);
void *StartUnit();
void EndUnit(void *outer, unsigned build);

} // namespace elab_readmem

#endif
