// Helpers shared by the files that elaborate procedural statements into a data flow.
#ifndef DRAVIK_VERI_STATEMENT_ELAB_H
#define DRAVIK_VERI_STATEMENT_ELAB_H

#include <cstdint>
#include <vector>

class Net;
class VeriDataFlow;
class VeriExpression;
class VeriNonConstVal;
class VeriStatement;
class VeriTreeNode;

namespace elab_stmt {

// A branch of an if chain: its statement runs when condition is 1 and no earlier one is.
struct Branch {
    Net *condition;
    const VeriStatement *stmt;
};

// Whether statements elaborate nothing more: after an error, or in a dead flow.
unsigned Stopped(const VeriDataFlow *flow);
// "WHAT is not yet supported for synthesis" at at.
void Refuse(const VeriTreeNode *at, const char *what);
// The evaluation context of a size: negative when signed.
int Context(unsigned size, unsigned is_signed);
// Whether a condition net is 0, x or z.
unsigned IsFalse(const Net *net);
// The one-bit condition of an expression in the flow; null after an error.
Net *ConditionOf(const VeriExpression *expr, VeriDataFlow *flow);
// A statement as the single statement of an unnamed block without declarations.
const VeriStatement *Unwrap(const VeriStatement *stmt);
// Elaborates "if (c0) s0 else if (c1) s1 ... else last" with the conditions already known.
void ElaborateChain(VeriDataFlow *flow, const std::vector<Branch> &branches, const VeriStatement *last,
                    const VeriTreeNode *from);
// Case, casez, casex and case inside statements.
void ElaborateCase(const VeriStatement *stmt, VeriDataFlow *flow);
// A force statement (VeriStatement_ElabForce.cpp): force cells at the top level of a process,
// refused inside a condition or loop. The forces of one unit are built when its items are
// done (build 0: dropped); the enclosing unit's are kept meanwhile.
void ElaborateForce(const VeriStatement *stmt, VeriDataFlow *flow);
void *StartForces();
void EndForces(void *outer, unsigned build);
// The declared nets a casex or casez (its value or an item) compared while nothing drove
// them: a constant x or z assigned to one later in the unit would have been a don't-care, so
// that case is refused when the unit's items are done (the enclosing unit's nets are kept
// meanwhile).
void *StartCaseDontCares();
void EndCaseDontCares(void *outer);
// The right operand of ==? and !=?: its bits on wires joined with x or z read as those
// wildcards, and its undriven declared bits wait for the end of the unit as above.
void TakeWildcards(VeriNonConstVal *pattern, const VeriTreeNode *at);
// A case item condition that cannot match (never) or may match in one iteration of the loops
// under elaboration: told at the outermost loop's end when no iteration could match it.
// 0 (nothing noted) outside loops.
unsigned NoteCaseCondition(const VeriTreeNode *condition, unsigned never);
// Counts one pass of a loop: the passes of the outermost loop under elaboration and of every
// loop in it since it began, this one included.
uint64_t NextNestedPass();
// Marks the span of a loop's elaboration (a force in it is refused).
struct LoopNesting {
    LoopNesting();
    ~LoopNesting();
    LoopNesting(const LoopNesting &) = delete;
    LoopNesting &operator=(const LoopNesting &) = delete;
};

} // namespace elab_stmt

#endif
