// The resolve walk of the statements without checks of their own: genvar assignments,
// procedural continuous assignments, case items, loop headers in the loop's scope and
// code blocks in their scope. The checked statements are in VeriStatement_Checks.cpp,
// VeriStatement_Timing.cpp and VeriStatement_Calls.cpp.
#include "Array.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriStatement.h"

namespace {

VeriScope *Own(VeriScope *own, VeriScope *scope) { return own ? own : scope; }

// Statements nest (else-if chains, blocks in blocks) within the depth guard.
void Stmt(const VeriTreeNode *at, VeriModuleItem *stmt, VeriScope *scope, unsigned context)
{
    if (!stmt || !VeriResolve::EnterStatement(at)) return;
    stmt->Resolve(scope, context);
    VeriResolve::Leave();
}

void Stmts(const VeriTreeNode *at, const Array *stmts, VeriScope *scope, unsigned context)
{
    for (unsigned i = 0; stmts && i < stmts->Size(); i++) Stmt(at, static_cast<VeriModuleItem *>(stmts->At(i)), scope, context);
}

} // namespace

void VeriGenVarAssign::Resolve(VeriScope *scope, unsigned context)
{
    if (!_id && _name && scope) _id = scope->Find(_name, this, scope);
    if (!_id && _name) Error("'%s' is not declared", _name);
    // A generate-loop header assigns genvars; a procedural loop header variables.
    const unsigned generate = context == 22;
    if (_id) _id->CheckReference(generate ? 22 : 20, this, 0);
    if (_id && _id->IsGenVar()) {
        // A genvar belongs to the design element whose loops use it.
        const VeriScope *s = scope;
        for (unsigned depth = 0; s && depth < 100000 && !s->FindLocal(_id->Name()); s = s->Upper(), depth++) {
            const VeriIdDef *owner = s->Owner();
            if (owner && owner->IsModuleId()) break;
        }
        if (!s || s->FindLocal(_id->Name()) != _id)
            Warning("genvar '%s' should be declared within design element where it is used", _id->Name() ? _id->Name() : "");
    }
    VeriResolve::Expr(_value, scope, generate ? 9 : 0);
    ResolveAttributes(scope);
}

void VeriAssign::Resolve(VeriScope *scope, unsigned /*context*/)
{
    if (_assign) _assign->Resolve(scope, GetClassId() == ID_VeriForce ? 21 : 20);
    ResolveAttributes(scope);
}

void VeriDeAssign::Resolve(VeriScope *scope, unsigned /*context*/)
{
    const unsigned release = GetClassId() == ID_VeriRelease;
    VeriResolve::Target(_lval, scope, release ? 21 : 20);
    // A deassign ends a procedural continuous assignment, which holds whole variables.
    const VeriIdDef *target = _lval ? _lval->GetId() : nullptr;
    if (!release && !(target && target->IsNet())) VeriResolve::RefuseSelectedTarget(_lval, "deassign");
    ResolveAttributes(scope);
}

void VeriCaseItem::Resolve(VeriScope *scope, unsigned context, unsigned of_type)
{
    // Only the items of a case inside are ranges; their bounds may vary.
    for (unsigned i = 0; _conditions && i < _conditions->Size(); i++) {
        VeriExpression *condition = static_cast<VeriExpression *>(_conditions->At(i));
        VeriResolve::Expr(condition, scope, of_type ? 27 : condition && condition->IsRange() ? 47 : 0);
    }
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
    VeriResolve::Condition(_cond, scope, 0);
    VeriLoop::Resolve(scope, context);
}

void VeriFor::Resolve(VeriScope *scope, unsigned context)
{
    VeriScope *own = Own(_scope, scope);
    Stmts(this, _initials, own, 20);
    VeriResolve::Condition(_cond, own, 0);
    Stmts(this, _reps, own, 20);
    VeriLoop::Resolve(scope, context);
}

// A randsequence: its productions' rules, with the code blocks and production calls in
// context 43, where 'break' and 'return' end a production.
void VeriRandsequence::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriScope *own = Own(_scope, scope);
    if (_start_prod) _start_prod->Resolve(own, 43);
    for (unsigned i = 0; _productions && i < _productions->Size(); i++) {
        VeriProduction *production = static_cast<VeriProduction *>(_productions->At(i));
        if (!production) continue;
        VeriScope *production_scope = Own(production->LocalScope(), own);
        if (VeriDataType *type = production->GetDataType()) type->Resolve(own, 27);
        const Array *rules = production->GetItems();
        for (unsigned k = 0; rules && k < rules->Size(); k++) {
            VeriProductionItem *rule = static_cast<VeriProductionItem *>(rules->At(k));
            if (!rule) continue;
            // rand join interleaves its productions: it takes two at least.
            if (rule->IsRandJoin() && (!rule->GetItems() || rule->GetItems()->Size() < 2))
                rule->Error("rand join production control must have at least two production items");
            VeriResolve::Expr(rule->GetRandJoinExpr(), production_scope, 0);
            VeriResolve::Expr(rule->GetWeight(), production_scope, 0);
            Stmts(this, rule->GetItems(), production_scope, 43);
            Stmt(this, rule->GetCodeBlock(), production_scope, 43);
        }
    }
    ResolveAttributes(scope);
}

void VeriCodeBlock::Resolve(VeriScope *scope, unsigned context)
{
    VeriScope *own = Own(_scope, scope);
    VeriResolve::Items(_decl_items, own, 65);
    Stmts(this, _stmts, own, context);
    ResolveAttributes(scope);
}
