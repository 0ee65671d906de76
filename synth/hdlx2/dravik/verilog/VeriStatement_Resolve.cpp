// The resolve walk of statements: procedural targets as register targets, values as
// expressions, delays, event controls, called task names by upward search with their
// arguments bound to the formals, loop headers in the loop's scope and block items in the
// block's scope. The statements' own checks come with the statement checks.
#include "Array.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriStatement.h"

namespace VeriResolve {
void ResolveCallArguments(const VeriTreeNode *at, VeriIdDef *id, Array *args, VeriScope *scope, unsigned context);
}

namespace {

VeriScope *Own(VeriScope *own, VeriScope *scope) { return own ? own : scope; }

// Statements nest (else-if chains, blocks in blocks) within the depth guard.
void Stmt(const VeriTreeNode *at, VeriModuleItem *stmt, VeriScope *scope, unsigned context)
{
    if (!stmt || !VeriResolve::Enter(at)) return;
    stmt->Resolve(scope, context);
    VeriResolve::Leave();
}

void Stmts(const VeriTreeNode *at, const Array *stmts, VeriScope *scope, unsigned context)
{
    for (unsigned i = 0; stmts && i < stmts->Size(); i++) Stmt(at, static_cast<VeriModuleItem *>(stmts->At(i)), scope, context);
}

} // namespace

void VeriBlockingAssign::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Target(_lval, scope, 20);
    if (_control) _control->Resolve(scope, 14);
    VeriResolve::Expr(_val, scope, 0);
    ResolveAttributes(scope);
}

void VeriNonBlockingAssign::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Target(_lval, scope, 20);
    if (_control) _control->Resolve(scope, 14);
    VeriResolve::Expr(_val, scope, 0);
    ResolveAttributes(scope);
}

void VeriGenVarAssign::Resolve(VeriScope *scope, unsigned context)
{
    if (!_id && _name && scope) _id = scope->Find(_name, this, scope);
    if (!_id && _name) Error("'%s' is not declared", _name);
    // A generate-loop header assigns genvars; a procedural loop header variables.
    const unsigned generate = context == 22;
    if (_id) _id->CheckReference(generate ? 22 : 20, this, 0);
    VeriResolve::Expr(_value, scope, generate ? 9 : 0);
    ResolveAttributes(scope);
}

void VeriAssign::Resolve(VeriScope *scope, unsigned /*context*/)
{
    if (_assign) _assign->Resolve(scope, GetClassId() == ID_VeriForce ? 21 : 57);
    ResolveAttributes(scope);
}

void VeriDeAssign::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Target(_lval, scope, GetClassId() == ID_VeriRelease ? 21 : 20);
    ResolveAttributes(scope);
}

void VeriTaskEnable::Resolve(VeriScope *scope, unsigned /*context*/)
{
    if (!_task_name) return;
    _task_name->Resolve(scope, 23);
    VeriIdDef *id = _task_name->GetId();
    if (id && (id->IsFunction() || id->IsTask()) && !id->GetModuleItem()) id = nullptr;
    if (id && !id->IsTask() && !id->IsFunction()) id = nullptr;
    VeriResolve::ResolveCallArguments(this, id, _args, scope, 0);
    ResolveAttributes(scope);
}

void VeriSystemTaskEnable::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Exprs(_args, scope, 63);
    ResolveAttributes(scope);
}

void VeriDelayControlStatement::Resolve(VeriScope *scope, unsigned context)
{
    VeriResolve::Expr(_delay, scope, 14);
    Stmt(this, _stmt, scope, context);
    ResolveAttributes(scope);
}

void VeriEventControlStatement::Resolve(VeriScope *scope, unsigned context)
{
    VeriResolve::Exprs(_at, scope, 15);
    Stmt(this, _stmt, scope, context);
    ResolveAttributes(scope);
}

void VeriEventTrigger::Resolve(VeriScope *scope, unsigned /*context*/)
{
    if (_control) _control->Resolve(scope, 14);
    if (_event_name) _event_name->Resolve(scope, 23);
    ResolveAttributes(scope);
}

void VeriConditionalStatement::Resolve(VeriScope *scope, unsigned context)
{
    // The else-if chain in a loop.
    VeriStatement *node = this;
    while (node && node->GetClassId() == ID_VeriConditionalStatement) {
        VeriConditionalStatement *cond = static_cast<VeriConditionalStatement *>(node);
        VeriResolve::Expr(cond->_if_expr, scope, 0);
        VeriScope *then_scope = cond->_if_expr && cond->_if_expr->LocalScope() ? cond->_if_expr->LocalScope() : scope;
        Stmt(cond, cond->_then_stmt, then_scope, context);
        cond->ResolveAttributes(scope);
        node = cond->_else_stmt;
    }
    Stmt(this, node, scope, context);
}

void VeriCaseStatement::Resolve(VeriScope *scope, unsigned context)
{
    VeriResolve::Expr(_cond, scope, 0);
    for (unsigned i = 0; _case_items && i < _case_items->Size(); i++)
        if (VeriCaseItem *item = static_cast<VeriCaseItem *>(_case_items->At(i))) item->Resolve(scope, context);
    ResolveAttributes(scope);
}

void VeriCaseItem::Resolve(VeriScope *scope, unsigned context)
{
    VeriResolve::Exprs(_conditions, scope, 0);
    Stmt(this, _stmt, Own(_scope, scope), context);
    ResolveAttributes(scope);
}

void VeriLoop::Resolve(VeriScope *scope, unsigned context)
{
    Stmt(this, _stmt, Own(_scope, scope), context);
    ResolveAttributes(scope);
}

void VeriConditionLoop::Resolve(VeriScope *scope, unsigned context)
{
    VeriResolve::Expr(_cond, scope, 0);
    VeriLoop::Resolve(scope, context);
}

void VeriFor::Resolve(VeriScope *scope, unsigned context)
{
    VeriScope *own = Own(_scope, scope);
    Stmts(this, _initials, own, 20);
    VeriResolve::Expr(_cond, own, 0);
    Stmts(this, _reps, own, 20);
    VeriLoop::Resolve(scope, context);
}

void VeriWait::Resolve(VeriScope *scope, unsigned context)
{
    VeriResolve::Expr(_cond, scope, 33);
    Stmt(this, _stmt, scope, context);
    ResolveAttributes(scope);
}

void VeriWaitOrder::Resolve(VeriScope *scope, unsigned context)
{
    VeriResolve::Exprs(_events, scope, 23);
    Stmt(this, _then_stmt, scope, context);
    Stmt(this, _else_stmt, scope, context);
    ResolveAttributes(scope);
}

void VeriDisable::Resolve(VeriScope *scope, unsigned /*context*/)
{
    if (_task_block_name) _task_block_name->Resolve(scope, 23);
    ResolveAttributes(scope);
}

void VeriSeqBlock::Resolve(VeriScope *scope, unsigned context)
{
    VeriScope *own = Own(_scope, scope);
    VeriResolve::Items(_decl_items, own, 65);
    Stmts(this, _stmts, own, context);
    ResolveAttributes(scope);
}

void VeriAssertion::Resolve(VeriScope *scope, unsigned context)
{
    VeriResolve::Expr(_property_spec, scope, IsConcurrentAssertion() ? 37 : 0);
    Stmt(this, _then_stmt, scope, context);
    Stmt(this, _else_stmt, scope, context);
    ResolveAttributes(scope);
}

void VeriJumpStatement::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Expr(_expr, scope, 0);
    ResolveAttributes(scope);
}

void VeriCodeBlock::Resolve(VeriScope *scope, unsigned context)
{
    VeriScope *own = Own(_scope, scope);
    VeriResolve::Items(_decl_items, own, 65);
    Stmts(this, _stmts, own, context);
    ResolveAttributes(scope);
}
