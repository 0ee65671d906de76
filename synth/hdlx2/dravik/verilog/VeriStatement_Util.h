// Helpers shared by the statement checks (VeriStatement_*.cpp); not for other files.
#ifndef DRAVIK_VERI_STATEMENT_UTIL_H
#define DRAVIK_VERI_STATEMENT_UTIL_H

class VeriModuleItem;
class VeriScope;
class VeriTreeNode;

class Array;

namespace VeriStmtCheck {

// 1 when the scope lies in a function.
unsigned InFunction(const VeriScope *scope);
// In an action block of a deferred assertion (context 49) only a subroutine call may stand.
void DeferredCheck(const VeriTreeNode *stmt, unsigned context);
// A statement that waits, inside a function and not in a fork ... join_none (context 31).
void FunctionTimingCheck(const VeriTreeNode *stmt, const VeriScope *scope, unsigned context);
// Each expression of the list (events, or arguments) that names an automatic variable, by
// itself or as the operand of an edge: "illegal reference to automatic variable". Class
// members are exempt.
void AutomaticReferences(const Array *exprs);
// Resolves a nested statement within the depth guard of the resolve walk.
void Stmt(const VeriTreeNode *at, VeriModuleItem *stmt, VeriScope *scope, unsigned context);

} // namespace VeriStmtCheck

#endif
