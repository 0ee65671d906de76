// The process checks (always, always_comb, always_ff, always_latch, initial and final
// constructs) and the checks of assignments, conditional and case statements, blocks,
// jumps and disable: what the language forbids in each place, with the contexts each
// statement passes to its children.
#include "Array.h"
#include "Message.h"
#include "Strings.h"
#include "VeriCheck_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriStatement_State.h"
#include "VeriStatement_Util.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriVisitor.h"

using VeriStmtCheck::AutomaticReferences;
using VeriStmtCheck::DeferredCheck;
using VeriStmtCheck::FunctionTimingCheck;
using VeriStmtCheck::InFunction;

// ---- Processes ----

namespace {

// Counts the event controls of an always_ff body; in final mode it warns about every
// construct that waits. Assignments, waits and task enables are not entered.
class StmtVisit : public VeriVisitor {
public:
    StmtVisit(unsigned final_mode, VeriScope *scope) : _final(final_mode), _scope(scope) {}

    void VisitEventControlStatement(VeriEventControlStatement &node) override
    {
        _event_controls++;
        VeriVisitor::VisitEventControlStatement(node);
        if (_final) node.Warning("%s in final block is illegal", "event control");
    }
    void VisitDelayControlStatement(VeriDelayControlStatement &node) override
    {
        if (_final) node.Warning("%s in final block is illegal", "timing control");
        else VeriVisitor::VisitDelayControlStatement(node);
    }
    void VisitBlockingAssign(VeriBlockingAssign &node) override
    {
        if (_final && node.GetControl()) node.Warning("%s in final block is illegal", "timing control");
    }
    void VisitNonBlockingAssign(VeriNonBlockingAssign &node) override
    {
        if (_final) node.Warning("%s in final block is illegal", "non-blocking assignment");
    }
    void VisitWait(VeriWait &node) override
    {
        if (_final) node.Warning("%s in final block is illegal", "wait statement");
    }
    void VisitWaitOrder(VeriWaitOrder &node) override
    {
        if (_final) node.Warning("%s in final block is illegal", "wait-order statement");
    }
    void VisitTaskEnable(VeriTaskEnable &node) override
    {
        if (!_final) return;
        VeriName *name = node.GetTaskName();
        VeriIdDef *id = name ? name->GetId() : nullptr;
        if (!id && name && name->IsIdRef() && name->GetName() && _scope) id = _scope->Find(name->GetName());
        if (id && id->IsTask() && !id->IsExternMethodWithoutBody()) node.Warning("%s in final block is illegal", "task call");
    }
    void VisitParBlock(VeriParBlock &node) override
    {
        if (_final && node.GetClosingToken() == VERI_JOIN_NONE) return;
        VeriVisitor::VisitParBlock(node);
    }

    unsigned _event_controls = 0;

private:
    unsigned _final;
    VeriScope *_scope;
};

} // namespace

void VeriAlwaysConstruct::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriSeqAreaGuard area;
    const unsigned comb = GetQualifier(VERI_ALWAYS_COMB) || GetQualifier(VERI_ALWAYS_LATCH);
    const unsigned ff = GetQualifier(VERI_ALWAYS_FF);
    // Every plain always resolves its body as an always body, so that the event control
    // that starts it (also inside a begin-end) gives the clock of its assertions.
    unsigned body_context = 34;
    if (comb) {
        body_context = 44;
    } else if (ff) {
        if (_stmt) {
            StmtVisit visit(0, scope);
            visit.TraverseNode(_stmt);
            if (visit._event_controls != 1) Error("an always_ff block must have one and only one event control");
            _stmt->SetQualifier(VERI_ALWAYS_FF);
        }
        body_context = 45;
    }
    VeriStaticRestore<unsigned> loop(_potential_always_loop, 1u);
    VeriStaticRestore<unsigned> seen(_timing_control_seen, 0u);
    VeriStmtCheck::Stmt(this, _stmt, scope, body_context);
    if (comb || ff) _potential_always_loop = 0;
    if (_potential_always_loop) Warning("potential always loop found");
    ResolveAttributes(scope);
}

// Initial and final constructs; a final block may not wait.
void VeriInitialConstruct::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriSeqAreaGuard area;
    const unsigned final_block = GetQualifier(VERI_FINAL);
    if (final_block && _stmt) {
        StmtVisit visit(1, scope);
        visit.TraverseNode(_stmt);
    }
    VeriStaticRestore<unsigned> seen(_timing_control_seen, 0u);
    VeriStmtCheck::Stmt(this, _stmt, scope, final_block ? 48 : 35);
    ResolveAttributes(scope);
}

// ---- Assignments ----

namespace {

unsigned InConstructor(const VeriScope *scope)
{
    const VeriIdDef *sub = scope ? scope->GetContainingSubprogram() : nullptr;
    return sub && sub->IsFunction() && sub->Name() && Strings::equal_nocase(sub->Name(), "new") ? 1 : 0;
}

// The resolve context of an assigned value: a virtual-interface target takes an interface
// instance, which no other value may name, so its value is resolved as an actual of such a
// formal is. A member reached through an object of a parameterised class is not bound yet:
// its declaration tells (typed by a type parameter, by that parameter's default).
unsigned ValueContext(const VeriExpression *target)
{
    return VeriResolve::IsVirtualInterfaceValue(target, nullptr) ? 8 : 0;
}

} // namespace

namespace {

// A target named whole whose type is a string, a dynamic or associative array or a queue.
unsigned IsDynamicTarget(const VeriExpression *target)
{
    const VeriIdDef *id = target && target->IsIdRef() ? target->GetId() : nullptr;
    VeriTypeInfo *type = id ? id->CreateTypeInfo() : nullptr;
    const unsigned dynamic = type && (type->IsString() || type->IsDynamicArray() || type->IsAssociativeArray() || type->IsQueue());
    delete type;
    return dynamic;
}

} // namespace

namespace {

// An embedded covergroup is made by the constructor of its class: 'cg = new' elsewhere is
// refused. target is the context the target was resolved in (53 in a constructor).
void CheckEmbeddedCovergroupNew(const VeriTreeNode &at, VeriExpression *lval, const VeriExpression *val,
                                const VeriScope *scope, unsigned target)
{
    if (!lval || !val || !val->IsNew() || lval->IsConcat() || lval->IsMultiConcat() || lval->IsAssignmentPattern() ||
        lval->IsMultiAssignmentPattern())
        return;
    VeriTypeInfo *type = VeriItemChecks::TypeOf(lval);
    const VeriIdDef *group = type && type->IsCovergroupType() ? type->GetTypeId() : nullptr;
    delete type;
    const VeriModuleItem *decl = group ? group->GetModuleItem() : nullptr;
    const VeriScope *own = decl ? decl->LocalScope() : nullptr;
    const VeriScope *around = own ? own->Upper() : nullptr;
    const VeriIdDef *owner = around ? around->GetContainingClass() : nullptr;
    if (!owner) return;
    const VeriIdDef *here = scope ? scope->GetContainingClass() : nullptr;
    if (target == 53 && !(here && here != owner)) return;
    at.Error("embedded coverage group '%s' cannot be instantiated outside the 'new' method of the encompassing class",
             group->Name() ? group->Name() : "");
}

} // namespace

void VeriBlockingAssign::Resolve(VeriScope *scope, unsigned context)
{
    DeferredCheck(this, context);
    const unsigned errors = MessagePrinter::ErrorCount();
    unsigned target = context == 22 ? 22 : 20;
    if (IsSystemVerilog() && InConstructor(scope)) target = 53;
    VeriResolve::Target(_lval, scope, target);
    if (_control) {
        _control->Resolve(scope, context);
        FunctionTimingCheck(this, scope, context);
        _potential_always_loop = 0;
    }
    // The operand of a prefix ++ or -- stands where the value does.
    const unsigned step = _oper_type == VERI_INC_OP || _oper_type == VERI_DEC_OP;
    if (step) VeriResolve::Target(_val, scope, target);
    else VeriResolve::Expr(_val, scope, ValueContext(_lval));
    if (const VeriIdDef *assigned = _lval && _oper_type == VERI_EQUAL_ASSIGN ? _lval->GetId() : nullptr)
        VeriResolve::CheckNewOfClass(assigned->GetDataType(), _val, this, scope);
    if (_oper_type == VERI_EQUAL_ASSIGN) CheckEmbeddedCovergroupNew(*this, _lval, _val, scope, target);
    ResolveAttributes(scope);
    // A side that resolution reported on is not checked again (no follow-on errors). A ++
    // or -- checks its operand as the target. The check may replace the value: the
    // children are read again after it.
    if (MessagePrinter::ErrorCount() != errors) return;
    if (step) VeriExpression::CheckAssignment(_lval ? _lval : _val, nullptr, (unsigned)_oper_type, this, nullptr);
    else VeriExpression::CheckAssignment(_lval, _val, (unsigned)_oper_type, this, nullptr);
    if (!step && _oper_type == VERI_EQUAL_ASSIGN && _lval && IsStaticElabMode()) _lval->CheckUnpackedArrayWidths(_val);
    // A UDP output takes one initial value: from its declaration or from the initial statement.
    const VeriIdDef *target_id = _lval ? _lval->GetId() : nullptr;
    const VeriIdDef *unit_id = target_id && target_id->GetInitialValue() && scope ? scope->GetContainingModule() : nullptr;
    if (unit_id && unit_id->IsUdpId()) Error("cannot have multiple initializations in UDP");
}

void VeriNonBlockingAssign::Resolve(VeriScope *scope, unsigned context)
{
    if (!_lval || !_val) return;
    DeferredCheck(this, context);
    const unsigned errors = MessagePrinter::ErrorCount();
    VeriResolve::Target(_lval, scope, 20);
    if (_control) {
        _control->Resolve(scope, 65);
        AutomaticReferences(_control->GetEventControl());
        FunctionTimingCheck(this, scope, context);
        _potential_always_loop = 0;
    }
    VeriResolve::Expr(_val, scope, ValueContext(_lval));
    // A cycle delay within the assignment counts the cycles of the clocking block that drives
    // the target: only a clocking-block signal takes one.
    const VeriIdDef *target_id = _lval->GetId();
    if (_control && _control->IsCycleDelay() && target_id && !target_id->IsClockingSignal())
        Error("assignment to non-clocking block signal/variable '%s' is not allowed in cycle delay intra-assignment",
              target_id->Name() ? target_id->Name() : "");
    if (IsDynamicTarget(_lval)) _lval->Warning("dynamic variables shall not be written with non-blocking assignments");
    if (!IsSystemVerilog() && InFunction(scope)) Error("functions cannot contain non-blocking assignments");
    ResolveAttributes(scope);
    if (MessagePrinter::ErrorCount() == errors) VeriExpression::CheckAssignment(_lval, _val, VERI_LEQ, this, nullptr);
}

// ---- Conditional and case ----

namespace {

// A condition whose type is a one-bit truth value (or none) whatever its operands, and whose
// typing changes nothing in the tree: a comparison or logical operator already checked with
// the marks as it was resolved (a check converts the composite operands it compares), or a
// logical not or reduction of a plain name. Its type is no unpacked aggregate.
unsigned IsCheckedTruthValue(const VeriExpression *cond)
{
    const unsigned kind = cond ? cond->GetClassId() : 0;
    if (kind == ID_VeriBinaryOperator) {
        if (!cond->IsBinaryOperatorFlag13()) return 0;
        switch (cond->OperType()) {
        case VERI_GT: case VERI_LT: case VERI_GEQ: case VERI_LEQ:
        case VERI_CASEEQ: case VERI_CASENEQ: case VERI_LOGEQ: case VERI_LOGNEQ:
        case VERI_WILDEQUALITY: case VERI_WILDINEQUALITY:
        case VERI_LOGAND: case VERI_LOGOR: case VERI_RIGHTARROW: case VERI_LOG_EQUIVALENCE:
        case VERI_INSIDE: return 1;
        default: return 0;
        }
    }
    if (kind != ID_VeriUnaryOperator || !cond->GetArg() || cond->GetArg()->GetClassId() != ID_VeriIdRef) return 0;
    switch (cond->OperType()) {
    case VERI_LOGNOT: case VERI_REDAND: case VERI_REDOR: case VERI_REDXOR:
    case VERI_REDNAND: case VERI_REDNOR: case VERI_REDXNOR: return 1;
    default: return 0;
    }
}

} // namespace

namespace {

// A pattern against the type of the value it is matched with: a tagged pattern names a
// member of that type (as in the condition of ?:, which checks its whole tree). Only the
// pattern is checked; the matched value and a guard after &&& took their checks when
// they were resolved.
void CheckPattern(VeriExpression *pattern, VeriTypeInfo *matched)
{
    if (pattern && matched) delete pattern->CheckType(matched, TC_EXPRESSION);
}

// The patterns of an if condition: `e matches p`, also within `&&&` chains.
void CheckConditionPatterns(VeriExpression *cond)
{
    while (cond && cond->GetClassId() == ID_VeriCondPredicate) {
        CheckConditionPatterns(cond->GetRight());
        cond = cond->GetLeft();
    }
    if (!cond || cond->GetClassId() != ID_VeriPatternMatch) return;
    VeriTypeInfo *matched = VeriItemChecks::TypeOf(cond->GetLeft());
    CheckPattern(cond->GetRight(), matched);
    delete matched;
}

} // namespace

void VeriConditionalStatement::Resolve(VeriScope *scope, unsigned context)
{
    // The else-if chain in a loop.
    VeriStatement *node = this;
    while (node && node->GetClassId() == ID_VeriConditionalStatement) {
        VeriConditionalStatement *cond = static_cast<VeriConditionalStatement *>(node);
        DeferredCheck(cond, context);
        const unsigned errors = MessagePrinter::ErrorCount();
        VeriResolve::Expr(cond->_if_expr, scope, 0);
        // A fixed-size array or an unpacked struct or union has no truth value to test (the
        // type is taken without the messages of its check; a condition that resolution
        // reported on is not judged again). Any other condition gives the errors of its check;
        // when the quiet check asked for no message at all, that check would report nothing.
        const unsigned long attempts = MessagePrinter::EmitAttempts();
        VeriTypeInfo *tested = MessagePrinter::ErrorCount() == errors && !IsCheckedTruthValue(cond->_if_expr)
                                   ? VeriItemChecks::TypeOf(cond->_if_expr)
                                   : nullptr;
        if (VeriCheck::IsUnpackedCondition(tested) && !tested->IsDynamicArray() && !tested->IsAssociativeArray() &&
            !tested->IsQueue())
            cond->_if_expr->Error("illegal context for %s", "unpacked expression");
        else if (tested && MessagePrinter::EmitAttempts() != attempts)
            delete VeriItemChecks::ConditionTypeOf(cond->_if_expr);
        delete tested;
        if (MessagePrinter::ErrorCount() == errors) CheckConditionPatterns(cond->_if_expr);
        VeriScope *then_scope = cond->_if_expr && cond->_if_expr->LocalScope() ? cond->_if_expr->LocalScope() : scope;
        VeriStmtCheck::Stmt(cond, cond->_then_stmt, then_scope, context);
        cond->ResolveAttributes(scope);
        node = cond->_else_stmt;
    }
    VeriStmtCheck::Stmt(this, node, scope, context);
}

namespace {

// A randcase weight is a non-negative integral value: a negated literal or a value of a
// non-integral type is refused.
void CheckRandcaseWeights(const VeriCaseItem *item)
{
    const Array *weights = item->GetConditions();
    for (unsigned i = 0; weights && i < weights->Size(); i++) {
        VeriExpression *weight = static_cast<VeriExpression *>(weights->At(i));
        if (!weight) continue;
        const VeriExpression *operand = weight->GetClassId() == ID_VeriUnaryOperator ? weight->GetArg() : nullptr;
        if (weight->OperType() == VERI_MINUS && operand && operand->IsConst())
            weight->Error("weight in randcase is negative");
        VeriTypeInfo *type = weight->CheckType(nullptr, TC_EXPRESSION);
        if (type && !type->IsIntegral() && !type->IsTypeless() && !type->IsTypeType())
            weight->Error("weight in randcase must be a non-negative integral value");
        delete type;
    }
}

} // namespace

void VeriCaseStatement::Resolve(VeriScope *scope, unsigned context)
{
    DeferredCheck(this, context);
    if (context == 49) context = 65;
    VeriResolve::Expr(_cond, scope, _cond && _cond->IsTypeOperator() ? 27 : 0);
    unsigned defaults = 0;
    for (unsigned i = 0; _case_items && i < _case_items->Size(); i++) {
        VeriCaseItem *item = static_cast<VeriCaseItem *>(_case_items->At(i));
        if (!item) continue;
        item->Resolve(scope, context, _cond && _cond->IsTypeOperator());
        if (GetCaseStyle() == VERI_RANDCASE) CheckRandcaseWeights(item);
        if (item->IsDefault() && defaults++) item->Error("default case should appear only once");
    }
    // Items against the case expression; set-membership and pattern items compare
    // otherwise.
    const unsigned case_type = GetCaseType();
    if (_cond && case_type != VERI_INSIDE && case_type != VERI_MATCHES) _cond->CheckCaseItems(_case_items);
    VeriTypeInfo *matched = case_type == VERI_MATCHES ? VeriItemChecks::TypeOf(_cond) : nullptr;
    for (unsigned i = 0; matched && _case_items && i < _case_items->Size(); i++) {
        const VeriCaseItem *item = static_cast<VeriCaseItem *>(_case_items->At(i));
        const Array *patterns = item ? item->GetConditions() : nullptr;
        for (unsigned j = 0; patterns && j < patterns->Size(); j++) {
            VeriExpression *pattern = static_cast<VeriExpression *>(patterns->At(j));
            // A guarded item (pattern &&& guard) holds its pattern on the left.
            if (pattern && pattern->GetClassId() == ID_VeriCondPredicate) pattern = pattern->GetLeft();
            CheckPattern(pattern, matched);
        }
    }
    delete matched;
    ResolveAttributes(scope);
}

// ---- Blocks ----

void VeriSeqBlock::Resolve(VeriScope *scope, unsigned context)
{
    DeferredCheck(this, context);
    VeriScope *own = _scope ? _scope : scope;
    const VeriScope *outer_block = VeriItemChecks::EnterBlockDeclarations(own);
    // Property, sequence and let declarations are resolved where they are used.
    for (unsigned i = 0; _decl_items && i < _decl_items->Size(); i++) {
        VeriModuleItem *decl = static_cast<VeriModuleItem *>(_decl_items->At(i));
        if (!decl || decl->IsPropertyDecl() || decl->IsSequenceDecl() || decl->IsLetDecl()) continue;
        decl->Resolve(own, 65);
    }
    VeriItemChecks::EnterBlockDeclarations(outer_block);
    for (unsigned i = 0; _stmts && i < _stmts->Size(); i++)
        VeriStmtCheck::Stmt(this, static_cast<VeriModuleItem *>(_stmts->At(i)), own, context);
    VeriResolve::ResolveUnusedAssertionDecls(_decl_items, own);
    ResolveAttributes(scope);
}

void VeriParBlock::Resolve(VeriScope *scope, unsigned context)
{
    DeferredCheck(this, context);
    if (context == 44 || context == 45) Warning("%s in always_comb/always_latch/always_ff is not allowed", "fork-join");
    VeriScope *own = _scope ? _scope : scope;
    const unsigned closing = GetClosingToken();
    const unsigned in_function = InFunction(own);
    if (in_function && closing != VERI_JOIN_NONE && context != 31)
        Warning("functions cannot contain time-controlled statements");
    unsigned stmt_context = 32;
    if (context == 31 || (closing == VERI_JOIN_NONE && in_function)) stmt_context = 31;
    for (unsigned i = 0; _decl_items && i < _decl_items->Size(); i++) {
        VeriModuleItem *decl = static_cast<VeriModuleItem *>(_decl_items->At(i));
        if (!decl || decl->IsPropertyDecl() || decl->IsSequenceDecl() || decl->IsLetDecl()) continue;
        decl->Resolve(own, 65);
    }
    {
        VeriStaticRestore<unsigned> fork(_in_fork_join_any_none,
                                         closing == VERI_JOIN_ANY || closing == VERI_JOIN_NONE ? 1u : _in_fork_join_any_none);
        for (unsigned i = 0; _stmts && i < _stmts->Size(); i++)
            VeriStmtCheck::Stmt(this, static_cast<VeriModuleItem *>(_stmts->At(i)), own, stmt_context);
    }
    VeriResolve::ResolveUnusedAssertionDecls(_decl_items, own);
    ResolveAttributes(scope);
}

// ---- Jumps and disable ----

namespace {

// The production a break or return inside a randsequence code block leaves: loops and
// subprograms in between end the search.
VeriIdDef *EnclosingProduction(const VeriScope *scope)
{
    for (const VeriScope *s = scope; s; s = s->Upper()) {
        if (s->FindLocal(" loop_label")) return nullptr;
        VeriIdDef *owner = s->Owner();
        if (owner && (owner->IsTask() || owner->IsFunction())) return nullptr;
        if (owner && owner->IsProductionId()) return owner;
    }
    return nullptr;
}

// A break or continue inside a fork whose loop lies outside it.
unsigned LeavesFork(const VeriScope *scope)
{
    for (const VeriScope *s = scope; s; s = s->Upper()) {
        if (s->FindLocal(" loop_label")) return 0;
        if (s->GetFlags() & 0x100u) return 1;
    }
    return 0;
}

unsigned IsVoidType(const VeriDataType *type) { return type && type->GetType() == VERI_VOID ? 1 : 0; }

} // namespace

void VeriJumpStatement::Resolve(VeriScope *scope, unsigned context)
{
    DeferredCheck(this, context);
    const unsigned token = GetJumpToken();
    const char *keyword = PrintToken(token);
    if (context == 31 || context == 32) {
        if (token == VERI_RETURN || LeavesFork(scope)) Error("%s statement is not allowed within fork-join", keyword);
    }
    VeriIdDef *production = EnclosingProduction(scope);
    VeriIdDef *target = nullptr;
    if (token == VERI_RETURN) target = production ? production : (scope ? scope->GetContainingSubprogram() : nullptr);
    else if (token == VERI_CONTINUE) target = scope ? scope->Find(" continue_label") : nullptr;
    else target = production ? production : (scope ? scope->Find(" loop_label") : nullptr);
    _jump_target = target;
    if (!target) {
        if (!((token == VERI_BREAK || token == VERI_RETURN) && context == 43)) Error("%s statement is illegal here", keyword);
    } else if (token == VERI_RETURN) {
        const unsigned is_function = target->IsFunction();
        const unsigned is_new = is_function && target->Name() && Strings::equal(target->Name(), "new");
        const VeriModuleItem *decl = is_function ? target->GetModuleItem() : nullptr;
        const unsigned function_void = is_function && decl && IsVoidType(decl->GetDataType());
        VeriProduction *prod = target->IsProductionId() ? target->GetProduction() : nullptr;
        const unsigned production_void = prod && IsVoidType(prod->GetDataType());
        if (_expr && ((!is_function && !target->IsProductionId()) || function_void || production_void || is_new))
            Error("expression is not allowed on %s statement for '%s'", keyword, target->Name() ? target->Name() : "");
        else if (!_expr && is_function && decl && !function_void && !is_new)
            Warning("%s statement for '%s' expects an expression", keyword, target->Name() ? target->Name() : "");
    }
    // A function returning a virtual interface takes an interface instance, as an assignment
    // to a virtual interface does.
    const unsigned returns_interface = token == VERI_RETURN && target && target->IsFunction() && target->IsVirtualInterface();
    VeriResolve::Expr(_expr, scope, returns_interface ? 8 : 0);
    ResolveAttributes(scope);
    if (_expr && target && token == VERI_RETURN && target->IsFunction()) CheckReturnValue(target);
}

// The returned value against the function's return type: converted where an assignment
// pattern belongs, then checked as a return value.
void VeriJumpStatement::CheckReturnValue(VeriIdDef *function)
{
    const VeriModuleItem *decl = function->GetModuleItem();
    if (!decl || IsVoidType(decl->GetDataType()) || (function->Name() && Strings::equal(function->Name(), "new"))) return;
    VeriTypeInfo *type = function->CreateTypeInfo();
    if (!type) return;
    VeriExpression *converted = _expr->ConvertToAssignmentPattern(type, 0);
    if (converted && converted != _expr) ReplaceChildExpression(_expr, converted, 1);
    VeriIdRef ref(function);
    ref.SetLinefile(_expr->GetLinefile());
    ref.CheckAssignmentCompatibility(_expr, TC_RETURN_VALUE, type);
    delete type;
}

namespace {

// A generate block is no block that a disable statement can end: its scope carries the
// generate mark (the block of a loop) or it is declared by a generate block (a branch).
unsigned IsGenerateBlockName(const VeriIdDef *id)
{
    if (!id || !id->IsBlockId()) return 0;
    VeriScope *scope = id->ScopeOfDeclaredItem();
    if (scope && scope->GetGenerateScope() == scope) return 1;
    const VeriModuleItem *item = id->GetModuleItem();
    return item && item->IsGenerateBlock() ? 1 : 0;
}

} // namespace

void VeriDisable::Resolve(VeriScope *scope, unsigned context)
{
    if (!_task_block_name) return;
    DeferredCheck(this, context);
    _task_block_name->Resolve(scope, 23);
    const VeriIdDef *id = _task_block_name->GetId();
    if (id && (id->IsNet() || id->IsReg() || id->IsParam() || id->IsInst() || id->IsFunction() || id->IsGenVar() ||
               IsGenerateBlockName(id)))
        Error("'%s' is not a task or block", id->Name());
    ResolveAttributes(scope);
}
