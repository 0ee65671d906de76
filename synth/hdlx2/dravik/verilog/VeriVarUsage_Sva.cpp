// The variable-usage pass at assertions: assertion statements, clocked sequences, cycle
// delays, match items, the bodies of sequences, properties and lets analysed at every
// reference with their formals bound to the actuals, and clocking blocks.
#include "VeriVarUsage.h"

#include <cstdint>
#include <initializer_list>

#include "VeriTokens.h"
#include "VeriUtil_Stat.h"

#include "RuntimeVariables.h"
#include "VeriBaseValue.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTreeNode.h"
#include "VeriVisitor.h"

namespace {

using Ctx = VeriVarUsageContext;

using PresentScope = VeriVarUsagePresentScope;

// What one analysis of a declaration's body for one calling node recorded in the context
// it was given: the indexes that became read, assigned and definitely assigned there.
struct BodyRecord {
    const VeriModuleItem *decl;
    unsigned serial;
    unsigned flags;
    unsigned kind;
    Array read;      // indexes (as pointer-size words)
    Array assigned;
    Array definitely;
};

// Indexes set in after but not in before (a null before is empty).
void NewBits(const Ctx *context, unsigned (Ctx::*has)(unsigned) const, const Array &before, Array &into)
{
    const unsigned count = context->Ids().Size();
    for (unsigned index = 1; index <= count; index++) {
        if (!(context->*has)(index)) continue;
        if (index <= before.Size() && before.At(index - 1)) continue;
        into.InsertLast((void *)(uintptr_t)index);
    }
}

// The bits of one kind of a context by index - 1 (a snapshot taken before an analysis).
void Snapshot(const Ctx *context, unsigned (Ctx::*has)(unsigned) const, Array &into)
{
    const unsigned count = context->Ids().Size();
    for (unsigned index = 1; index <= count; index++) into.InsertLast((void *)(uintptr_t)(context->*has)(index));
}

BodyRecord *FindRecord(const VeriModuleItem *decl, const VeriTreeNode *node, const Ctx *context, unsigned kind)
{
    const Array *records = VeriVarUsageState::bodies_done ? static_cast<const Array *>(VeriVarUsageState::bodies_done->GetValue(node))
                                                          : nullptr;
    const unsigned serial = context ? context->Serial() : 0;
    const unsigned flags = context ? context->GetFlags() & Ctx::COPIED_MASK : 0;
    for (unsigned i = 0; records && i < records->Size(); i++) {
        BodyRecord *record = static_cast<BodyRecord *>(records->At(i));
        if (record->decl == decl && record->serial == serial && record->flags == flags && record->kind == kind) return record;
    }
    return nullptr;
}

// The actual a call binds to a formal. A local-variable formal is a variable that keeps
// no actual itself: the pass keeps its binding.
VeriExpression *BoundActual(const VeriIdDef *formal)
{
    if (!formal->IsAssertionLocalVariable()) return formal->GetActualType();
    const Map *locals = VeriVarUsageState::local_actuals;
    return locals ? static_cast<VeriExpression *>(locals->GetValue(formal)) : nullptr;
}

void BindActual(VeriIdDef *formal, VeriExpression *actual)
{
    Map *locals = VeriVarUsageState::local_actuals;
    if (!formal->IsAssertionLocalVariable()) {
        formal->SetActualType(actual);
    } else if (locals && actual) {
        locals->Insert(formal, actual, 1);
    } else if (locals) {
        locals->Remove(formal);
    }
}

// The formals of sequences, properties and lets (module ports with a port expression
// carry an actual too and are not formals of this kind).
unsigned IsAssertionFormal(const VeriIdDef *id)
{
    if (!id || !id->IsSeqPropertyFormal()) return 0;
    const VeriScope *scope = id->GetDeclaringScope();
    return scope && VeriVarUsage::AssertionDeclaration(scope->Owner()) ? 1 : 0;
}

// Every identifier declared by the local variable declarations of a sequence or property.
void LocalVariables(const VeriPropertyDecl *decl, Array &into)
{
    const Array *decls = decl->GetDecls();
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(decls->At(i));
        const Array *ids = item && item->IsDataDecl() ? item->GetIds() : nullptr;
        for (unsigned k = 0; ids && k < ids->Size(); k++)
            if (VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(k))) into.InsertLast(id);
    }
}

// The formals of a declaration that are assertion local variables.
void LocalFormals(const VeriModuleItem *decl, Array &into)
{
    const Array *ports = decl->GetPorts();
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(ports->At(i));
        if (formal && formal->IsAssertionLocalVariable()) into.InsertLast(formal);
    }
}

// A recursive property: its body, or the operand of a unary body, may not be a
// 'disable iff'; it may not stand below 'not'.
void CheckRecursiveProperty(VeriPropertyDecl *decl, const Ctx *context)
{
    const Array *scopes = VeriVarUsageState::call_scopes;
    unsigned recursive = !scopes || !scopes->Size();
    for (unsigned i = scopes ? scopes->Size() : 0; !recursive && i > 0; i--)
        if (scopes->At(i - 1) == decl->LocalScope()) recursive = 1;
    if (!recursive) return;
    // The body is tested once (its shape does not change); the negation at every use.
    const unsigned first_time = !((decl->GetFlags() >> 10) & 1);
    decl->SetFlags(decl->GetFlags() | (1u << 10));
    VeriExpression *body = first_time ? decl->GetPropertySpec() : nullptr;
    VeriExpression *disable = body && body->OperType() == VERI_DISABLE ? body : nullptr;
    if (!disable && body && body->GetArg() && body->GetArg()->OperType() == VERI_DISABLE) disable = body->GetArg();
    if (disable) VeriVarUsageState::Error(disable, "illegal context for disable iff");
    if (context && context->Has(Ctx::IN_NEGATION))
        VeriVarUsageState::Error(decl->GetId() ? static_cast<const VeriTreeNode *>(decl->GetId()) : decl,
                                 "'not' operator cannot be applied to a recursive property");
}

// Whether an assertion's own property text meets more than one distinct clocking event
// (the mark resolution may already have set; named sequences keep their clocks apart).
class ClockCounter : public VeriVisitor {
public:
    void VisitClockedSequence(VeriClockedSequence &node) override
    {
        const VeriExpression *event = node.GetClockingEvent();
        if (event && !several) {
            if (!first)
                first = event;
            else if (!first->IsSameEvent(event))
                several = 1;
        }
        VeriVisitor::VisitClockedSequence(node);
    }
    const VeriExpression *first = nullptr;
    unsigned several = 0;
};

unsigned IsMultiClocked(VeriAssertion &assertion)
{
    if (assertion.IsAssertionFlag29()) return 1;
    VeriExpression *spec = assertion.GetPropertySpec();
    if (!spec) return 0;
    ClockCounter counter;
    spec->Accept(counter);
    return counter.several;
}

} // namespace

VeriModuleItem *VeriVarUsage::AssertionDeclaration(const VeriIdDef *id)
{
    VeriModuleItem *decl = id ? id->GetModuleItem() : nullptr;
    return decl && (decl->IsSequenceDecl() || decl->IsPropertyDecl() || decl->IsLetDecl()) ? decl : nullptr;
}

unsigned VeriVarUsage::StaticInteger(const VeriExpression *expr, int *value)
{
    if (!expr || expr->HasDollar()) return 0;
    // A signed expression is counted in 64 bits where values may be that wide, so that a
    // value past the int range (the negation of the smallest int) is no static integer
    // rather than one wrapped around.
    const int64_t own = expr->SizeSign();
    const int size = own < 0 && own >= -64 && BitStrings::WidthLimit() >= 64 ? -64 : 0;
    VeriBaseValue *evaluated = expr->StaticEvaluate(size, nullptr, nullptr, 1);
    if (!evaluated) return 0;
    const unsigned kind = evaluated->Type();
    const int64_t number = evaluated->Long();
    const unsigned ok = !evaluated->HasXZ() && kind != VeriBaseValue::REAL && kind != VeriBaseValue::STRING &&
                        number >= INT32_MIN && number <= INT32_MAX;
    if (ok) *value = (int)number;
    delete evaluated;
    return ok;
}

void VeriVarUsage::CheckSvaRepetition(const VeriExpression *count)
{
    if (!count) return;
    int left = 0, right = 0;
    if (!count->IsRange()) {
        if (StaticInteger(count, &left) && left < 0) VeriVarUsageState::Error(count, "SVA repetition expression must be positive");
        return;
    }
    const VeriExpression *low = count->GetLeft(), *high = count->GetRight();
    if (!low || !high || low->HasDollar() || high->HasDollar()) return;
    const unsigned has_left = StaticInteger(low, &left), has_right = StaticInteger(high, &right);
    if (has_left && left < 0)
        VeriVarUsageState::Error(count, "%s bound of range for SVA repetition expression must be positive", "left");
    if (has_right && right < 0)
        VeriVarUsageState::Error(count, "%s bound of range for SVA repetition expression must be positive", "right");
    if (has_left && has_right && left >= 0 && right >= 0 && right < left)
        VeriVarUsageState::Error(count, "right bound of SVA repetition range must be greater than or equal to the left bound");
}

void VeriVarUsage::DeclarationBody(VeriModuleItem *decl, const VeriTreeNode *node, VeriVarUsageContext *context, unsigned kind)
{
    if (!decl) return;
    Map *records = VeriVarUsageState::bodies_done;
    if (BodyRecord *record = records && node ? FindRecord(decl, node, context, kind) : nullptr) {
        // The same reference analysed again (its enclosing body is analysed once per
        // reference of it): what the first analysis recorded is recorded again.
        for (unsigned i = 0; context && i < record->read.Size(); i++) context->SetRead((unsigned)(uintptr_t)record->read.At(i));
        for (unsigned i = 0; context && i < record->assigned.Size(); i++)
            context->SetAssigned((unsigned)(uintptr_t)record->assigned.At(i));
        for (unsigned i = 0; context && i < record->definitely.Size(); i++)
            context->SetDefinitelyAssigned((unsigned)(uintptr_t)record->definitely.At(i));
        return;
    }
    Array read_before, assigned_before, definitely_before;
    if (context) {
        Snapshot(context, &Ctx::IsReadHere, read_before);
        Snapshot(context, &Ctx::IsAssignedHere, assigned_before);
        Snapshot(context, &Ctx::IsDefinitelyAssigned, definitely_before);
    }
    const unsigned flags = context ? context->GetFlags() & Ctx::COPIED_MASK : 0;
    const unsigned serial = context ? context->Serial() : 0;
    {
        Array *&scopes = VeriVarUsageState::call_scopes;
        if (!scopes) scopes = new Array();
        scopes->InsertLast(VeriNode::_present_scope);
        decl->VarUsage(context, kind);
        scopes->RemoveLast();
        if (!scopes->Size()) {
            delete scopes;
            scopes = nullptr;
        }
    }
    if (!records || !node) return;
    BodyRecord *record = new BodyRecord{decl, serial, flags, kind, Array(), Array(), Array()};
    if (context) {
        NewBits(context, &Ctx::IsReadHere, read_before, record->read);
        NewBits(context, &Ctx::IsAssignedHere, assigned_before, record->assigned);
        NewBits(context, &Ctx::IsDefinitelyAssigned, definitely_before, record->definitely);
    }
    Array *list = static_cast<Array *>(records->GetValue(node));
    if (!list) {
        list = new Array();
        records->Insert(node, list);
    }
    list->InsertLast(record);
}

void VeriVarUsage::DeleteBodyRecords()
{
    Map *&records = VeriVarUsageState::bodies_done;
    if (!records) return;
    MapIterator iter;
    for (iter.First(records); MapItem *item = iter.Item(); iter.Next()) {
        Array *list = static_cast<Array *>(item->Value());
        for (unsigned i = 0; list && i < list->Size(); i++) delete static_cast<BodyRecord *>(list->At(i));
        delete list;
    }
    delete records;
    records = nullptr;
}

void VeriVarUsage::CallOfDeclaration(VeriIdDef *callee, const Array *args, const VeriTreeNode *node,
                                     VeriVarUsageContext *context, unsigned kind)
{
    VeriModuleItem *decl = AssertionDeclaration(callee);
    if (!decl) return;
    const Array *formals = decl->GetPorts();
    Array bound, previous;
    for (unsigned i = 0; args && i < args->Size(); i++) {
        VeriExpression *arg = static_cast<VeriExpression *>(args->At(i));
        if (!arg) continue;
        const char *formal_name = arg->GetNamedFormal();
        VeriExpression *actual = formal_name ? arg->GetConnection() : arg;
        VeriIdDef *formal = nullptr;
        if (formal_name && decl->LocalScope())
            formal = decl->LocalScope()->FindLocal(formal_name);
        else if (!formal_name && formals && i < formals->Size())
            formal = static_cast<VeriIdDef *>(formals->At(i));
        if (!formal || !actual) continue;
        // A local formal: its actual is read as it flows in and written as it flows out.
        if (formal->IsAssertionLocalVariable()) {
            if (!formal->IsOutput()) Expr(actual, context, VAR_USAGE_READ);
            if (formal->IsOutput() || formal->IsInout()) Expr(actual, context, VAR_USAGE_BLOCKING_WRITE);
        }
        bound.InsertLast(formal);
        previous.InsertLast(BoundActual(formal));
        BindActual(formal, actual);
    }
    DeclarationBody(decl, node, context, kind);
    for (unsigned i = bound.Size(); i > 0; i--)
        BindActual(static_cast<VeriIdDef *>(bound.At(i - 1)), static_cast<VeriExpression *>(previous.At(i - 1)));
}

// A reference of a formal of a sequence, property or let: its actual (or default) stands
// in its place, analysed in the caller's scope. Answers 1 when the formal was handled.
// A local-variable formal is a variable of its own, except when the caller passes it a
// local variable: reads and writes of the formal are then those of the caller's variable,
// so that what flows out of the sequence is seen on that variable.
unsigned VeriVarUsageFormal(VeriIdDef *formal, VeriVarUsageContext *context, unsigned kind)
{
    VeriExpression *actual = BoundActual(formal);
    if (formal->IsAssertionLocalVariable()) {
        const VeriIdDef *passed = actual ? actual->GetReferencedId() : nullptr;
        if (!passed || !passed->IsAssertionLocalVariable()) return 0;
    } else if (!IsAssertionFormal(formal)) {
        return 0;
    }
    Set *in_progress = VeriVarUsageState::formals_in_progress;
    if (in_progress && in_progress->Get(formal)) return 1;
    const unsigned bound = actual ? 1 : 0;
    if (!actual) actual = formal->GetInitialValue();
    if (!actual) return 1;
    if (in_progress) in_progress->Insert(formal);
    Array *&scopes = VeriVarUsageState::call_scopes;
    VeriScope *caller = bound && scopes && scopes->Size() ? static_cast<VeriScope *>(scopes->GetLast()) : nullptr;
    // The actual belongs to the caller: nested formals in it find their own caller below.
    if (caller) scopes->RemoveLast();
    {
        PresentScope scope(caller);
        VeriVarUsage::Expr(actual, context, kind);
    }
    // A call in the actual frees the list when it leaves it empty.
    if (caller) {
        if (!scopes) scopes = new Array();
        scopes->InsertLast(caller);
    }
    if (in_progress) in_progress->Remove(formal);
    return 1;
}

// ==== Assertions ====

unsigned VeriAssertion::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE || RuntimeVariables::GetInt("veri_ignore_assertion_statements")) return state;
    PresentScope scope(LocalScope());
    Ctx fresh;
    Ctx *property = context ? context->Copy() : fresh.Copy();
    if (IsConcurrentAssertion()) property->SetFlag(Ctx::IN_ASSERTION);
    {
        VeriVarUsageGuard<unsigned> multi(VeriVarUsageState::multi_clocked_property,
                                          IsMultiClocked(*this) ? 1u : VeriVarUsageState::multi_clocked_property);
        VeriVarUsageGuard<VeriExpression *> clock(VeriVarUsageState::present_clock, nullptr);
        VeriVarUsage::Expr(_property_spec, property, VAR_USAGE_READ);
    }
    VeriVarUsageState::multi_clocked_property = 0;
    if (context) {
        Array list;
        list.InsertLast(property);
        context->Merge(list, 0);
    }
    delete property;
    // The action blocks see the context but leave nothing in it.
    for (VeriStatement *action : {_then_stmt, _else_stmt}) {
        if (!action) continue;
        Ctx again;
        Ctx *copy = context ? context->Copy() : again.Copy();
        VeriVarUsage::Item(action, copy, VAR_FLOW_START);
        delete copy;
    }
    return state;
}

void VeriClockedSequence::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    const unsigned in_assertion = context && context->Has(Ctx::IN_ASSERTION);
    if (in_assertion) context->ClearFlag(Ctx::IN_ASSERTION);
    if (context && context->Has(Ctx::INITIAL)) VeriVarUsageState::in_initial_event_control = 1;
    VeriVarUsage::Expr(_event_expr, context, kind);
    if (in_assertion) context->SetFlag(Ctx::IN_ASSERTION);
    VeriExpression *outer = VeriVarUsageState::present_clock;
    const unsigned restore = outer && IsParenthesized();
    // A clock stays in force for what follows it unless the clocked operand is
    // parenthesized: in '@(c1) a ##1 @(c2) b' the clock of '@(c2) b' is the present one.
    VeriVarUsageState::present_clock = _event_expr;
    VeriVarUsage::Expr(_arg, context, kind);
    if (restore) VeriVarUsageState::present_clock = outer;
}

void VeriSequenceConcat::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    VeriVarUsage::Expr(_cycle_delay_range, context, VAR_USAGE_SEQUENCE_COUNT);
    const VeriExpression *entry = VeriVarUsageState::present_clock;
    VeriVarUsage::Expr(_left, context, kind);
    VeriVarUsage::Expr(_right, context, kind);
    const VeriExpression *delay = _cycle_delay_range;
    if (!VeriNode::IsStaticElabMode() || !delay) return;
    const VeriExpression *present = VeriVarUsageState::present_clock;
    const unsigned clocks_differ =
        VeriVarUsageState::multi_clocked_property && entry && present && !entry->IsSameEvent(present);
    int left = 0, right = 0;
    if (!delay->IsRange()) {
        if (!VeriVarUsage::StaticInteger(delay, &left)) return;
        if (left < 0)
            VeriVarUsageState::Error(delay, "cycle delay range must be positive");
        else if (clocks_differ && left != 0 && left != 1)
            delay->Warning("illegal sequence operand for multi-clock sequence");
        return;
    }
    const VeriExpression *low = delay->GetLeft(), *high = delay->GetRight();
    if (!low || !high) return;
    if (low->HasDollar() || high->HasDollar()) {
        if (clocks_differ) delay->Warning("illegal sequence operand for multi-clock sequence");
        return;
    }
    const unsigned has_left = VeriVarUsage::StaticInteger(low, &left);
    const unsigned has_right = VeriVarUsage::StaticInteger(high, &right);
    if (has_left && left < 0) VeriVarUsageState::Error(delay, "%s bound of cycle delay range must be positive", "left");
    if (has_right && right < 0) VeriVarUsageState::Error(delay, "%s bound of cycle delay range must be positive", "right");
    if (!has_left || !has_right || left < 0 || right < 0) return;
    if (right < left)
        VeriVarUsageState::Error(delay, "right bound of cycle delay range must be greater than or equal to the left bound");
    if (clocks_differ && !(left == right && (left == 0 || left == 1)))
        delay->Warning("illegal sequence operand for multi-clock sequence");
}

void VeriAssignInSequence::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    VeriVarUsage::Expr(_arg, context, kind);
    for (unsigned i = 0; _assignments && i < _assignments->Size(); i++)
        VeriVarUsage::Item(static_cast<VeriModuleItem *>(_assignments->At(i)), context, kind);
}

void VeriCaseOperator::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Expr(_cond, context, VAR_USAGE_READ);
    Array list;
    for (unsigned i = 0; _case_items && i < _case_items->Size(); i++) {
        const VeriCaseOperatorItem *item = static_cast<const VeriCaseOperatorItem *>(_case_items->At(i));
        if (!item) continue;
        Ctx *copy = context ? context->Copy() : nullptr;
        VeriVarUsage::Exprs(item->GetConditions(), copy, VAR_USAGE_READ);
        VeriVarUsage::Expr(item->GetPropertyExpr(), copy, VAR_USAGE_READ);
        if (copy) list.InsertLast(copy);
    }
    VeriVarUsage::MergeAndDelete(context, list);
}

void VeriDollar::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (!context || !context->Has(Ctx::IN_ASSERTION) || VeriVarUsageState::dollar_allowed) return;
    if (kind == VAR_USAGE_SEQUENCE_RANGE_BOUND || kind == VAR_USAGE_SEQUENCE_ACTUAL || kind == VAR_USAGE_INSIDE_OPERAND) return;
    VeriVarUsageState::Error(this, "illegal context for $");
}

// ==== Declarations ====

unsigned VeriPropertyDecl::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    const unsigned is_property = IsPropertyDecl();
    if (kind == VAR_USAGE_NONE || !kind) return kind;
    if (_flags & 0x3ffu) {
        if (is_property) CheckRecursiveProperty(this, context);
        return is_property ? (unsigned)VAR_USAGE_NONE : kind;
    }
    Array locals, formals;
    LocalVariables(this, locals);
    LocalFormals(this, formals);
    for (unsigned i = 0; i < locals.Size(); i++) static_cast<VeriIdDef *>(locals.At(i))->SetAssertionLocalVariable();

    PresentScope scope(_scope);
    VeriVarUsageGuard<VeriExpression *> clock(VeriVarUsageState::present_clock, nullptr);
    _flags = (_flags & ~0x3ffu) | (((_flags & 0x3ffu) + 1) & 0x3ffu);
    Ctx *work = context ? context->Copy() : nullptr;
    const unsigned triggered = !is_property && kind == VAR_USAGE_SEQUENCE && work;
    // Applied to 'ended' or 'triggered': what the caller passes to a local formal must
    // flow out of the sequence, so it starts unassigned here.
    Array passed;
    for (unsigned i = 0; i < formals.Size(); i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals.At(i));
        VeriExpression *actual = BoundActual(formal);
        VeriIdDef *id = triggered && actual ? actual->GetReferencedId() : nullptr;
        passed.InsertLast(id);
        if (!id) continue;
        work->ClearDefinitelyAssigned(work->GetIdIndex(id));
    }
    for (unsigned i = 0; i < formals.Size(); i++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(formals.At(i));
        if (!formal->IsOutput()) formal->VarUsage(work, VAR_USAGE_BLOCKING_WRITE, this);
        if (!BoundActual(formal)) VeriVarUsage::Expr(formal->GetInitialValue(), work, VAR_USAGE_READ);
    }
    for (unsigned i = 0; _decls && i < _decls->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(_decls->At(i));
        const Array *ids = item && item->IsDataDecl() ? item->GetIds() : nullptr;
        for (unsigned k = 0; ids && k < ids->Size(); k++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(k));
            if (!id || !id->GetInitialValue()) continue;
            id->VarUsage(work, VAR_USAGE_BLOCKING_WRITE, item);
            VeriVarUsage::Expr(id->GetInitialValue(), work, VAR_USAGE_READ);
        }
    }
    VeriVarUsage::Expr(_spec, work, kind);
    if (work) {
        // The declaration's own local variables must be assigned where they are read.
        Array own(formals);
        own.Append(&locals);
        for (unsigned i = 0; i < own.Size(); i++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(own.At(i));
            const unsigned index = work->GetIdIndex(id);
            if (work->IsReadHere(index) && !work->IsDefinitelyAssigned(index))
                VeriVarUsageState::Error(id, "local variable '%s' referenced in expression where it does not flow", id->Name());
        }
        for (unsigned i = 0; triggered && i < formals.Size(); i++) {
            const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals.At(i));
            VeriIdDef *id = static_cast<VeriIdDef *>(passed.At(i));
            if (!id) continue;
            const unsigned index = work->GetIdIndex(id);
            if (!work->IsDefinitelyAssigned(index) && work->IsReadHere(index))
                VeriVarUsageState::Error(formal,
                                         "local variable is passed to formal '%s' of sequence '%s' to which 'ended' or "
                                         "'triggered' is applied, but the local variable does not flow out of the sequence",
                                         formal->Name(), _id ? _id->Name() : "");
        }
        if (context) {
            Array list;
            list.InsertLast(work);
            context->Merge(list, 0);
        }
        delete work;
    }
    _flags = (_flags & ~0x3ffu) | (((_flags & 0x3ffu) - 1) & 0x3ffu);
    return kind;
}

unsigned VeriLetDecl::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (!_id || _id->HasRecursionGuard() || state == VAR_FLOW_UNREACHABLE || !state) return VAR_FLOW_ITEM;
    _id->SetRecursionGuard();
    {
        PresentScope scope(_scope);
        VeriVarUsage::Expr(_expr, context, VAR_USAGE_READ);
    }
    _id->ClearRecursionGuard();
    return VAR_FLOW_ITEM;
}

unsigned VeriClockingDecl::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    PresentScope scope(_scope);
    for (unsigned i = 0; _clocking_items && i < _clocking_items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(_clocking_items->At(i));
        if (item && item->GetClassId() == ID_VeriClockingSigDecl) VeriVarUsage::Item(item, context, state);
    }
    return state;
}

unsigned VeriClockingSigDecl::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    for (unsigned i = 0; i < _ids.Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids.At(i));
        if (id && id->GetInitialValue()) VeriVarUsage::Expr(id->GetInitialValue(), context, VAR_USAGE_READ);
    }
    return VAR_FLOW_ITEM;
}
