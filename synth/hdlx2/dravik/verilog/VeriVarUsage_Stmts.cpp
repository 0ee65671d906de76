// The variable-usage pass at procedural statements: assignments hand their targets and
// values on, branches and loops work on copies of the context that are merged back.
#include "VeriVarUsage.h"

#include <cstring>

#include "VeriTokens.h"

#include "Map.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriStatement_State.h"
#include "VeriTreeNode.h"
#include "veri_file.h"

void VeriVarUsageNetAssign(VeriNetRegAssign *assign, VeriVarUsageContext *context);

namespace {

using Ctx = VeriVarUsageContext;

using PresentScope = VeriVarUsagePresentScope;

// The target of a procedural assignment, with the context in the in-assignment state.
void Target(VeriExpression *target, VeriExpression *value, Ctx *context, unsigned kind)
{
    if (!context) {
        VeriVarUsage::Expr(target, context, kind);
        return;
    }
    const unsigned was_in = context->Has(Ctx::IN_ASSIGNMENT);
    VeriExpression *was_value = context->GetAssignmentValue();
    context->SetFlag(Ctx::IN_ASSIGNMENT);
    context->SetAssignmentValue(value);
    VeriVarUsage::Expr(target, context, kind);
    if (!was_in) context->ClearFlag(Ctx::IN_ASSIGNMENT);
    context->SetAssignmentValue(was_value);
}

unsigned IsBranching(const Ctx *context) { return context && context->IsProcedural(); }

// A condition is read, then type-checked for the messages of its own check (empty() of a
// queue warns there); its type is dropped.
void ReadCondition(VeriExpression *condition, Ctx *context)
{
    VeriVarUsage::Expr(condition, context, VAR_USAGE_READ);
    if (condition) delete condition->CheckType(nullptr, TC_VALUE);
}

// Analyses a body in a copy of the context that is merged back afterwards (loops).
void LoopBody(VeriStatement *body, Ctx *context, unsigned state)
{
    VeriVarUsageGuard<unsigned> depth(VeriVarUsageState::loop_depth, VeriVarUsageState::loop_depth + 1);
    if (!IsBranching(context)) {
        VeriVarUsage::Item(body, nullptr, state);
        return;
    }
    Ctx *copy = context->Copy();
    VeriVarUsage::Item(body, copy, state);
    Array list;
    list.InsertLast(copy);
    VeriVarUsage::MergeAndDelete(context, list);
}

// A default clocking in force at the scope: declared in its unit or in a unit enclosing it.
unsigned DefaultClockingInForce(const VeriScope *scope)
{
    for (const VeriScope *s = scope; s; s = s->Upper()) {
        const VeriIdDef *owner = s->Owner();
        if (owner && owner->GetModule() && UnitHasDefaultClocking(s)) return 1;
    }
    return 0;
}

// A port of an interface, a virtual interface (its type written directly or through a
// typedef), or a name whose declared type is not bound at analysis (the interface of an
// interface port may be bound only at elaboration): members through it stay unbound here.
unsigned MayBeInterfacePort(const VeriIdDef *id)
{
    if (id->IsInterfacePort() || id->IsVirtualInterface()) return 1;
    VeriDataType *type = id->GetDataType();
    VeriName *type_name = type ? type->GetTypeName() : nullptr;
    return type_name && !type_name->GetId() ? 1 : 0;
}

// The target, or one of its prefixes, names a clocking block (a clocking drive has a clock
// of its own), or may: a member reached through an interface port or a virtual interface,
// left unbound until elaboration, may be one; so may a block and signal both left unbound
// below any prefix (an instance path, a member of a class with parameters), as a clocking
// signal is named block.signal below its interface or instance.
unsigned DrivesClockingBlock(const VeriExpression *target)
{
    unsigned unbound = 0, unbound_members = 0;
    for (unsigned depth = 0; target && depth < 64; depth++, target = target->GetPrefix()) {
        const VeriIdDef *id = target->GetId();
        if (id && (id->IsClockingId() || (unbound && MayBeInterfacePort(id)))) return 1;
        if (id) continue;
        unbound = 1;
        if (target->IsSelectedName() && ++unbound_members == 2) return 1;
    }
    return 0;
}

} // namespace

unsigned VeriBlockingAssign::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    PresentScope scope(LocalScope());
    VeriVarUsage::Expr(_val, context, VAR_USAGE_READ);
    if (_oper_type && _oper_type != VERI_EQUAL_ASSIGN) VeriVarUsage::Expr(_lval, context, VAR_USAGE_READ);
    Target(_lval, _val, context, state == VAR_USAGE_ANALOG_WRITE ? VAR_USAGE_ANALOG_WRITE : VAR_USAGE_BLOCKING_WRITE);
    if (!_oper_type || _oper_type == VERI_EQUAL_ASSIGN) VeriVarUsage::CheckStreamWidths(_lval, _val);
    if (VeriNode::IsAms() && _control) _control->VarUsage(context, VAR_USAGE_READ);
    return VAR_FLOW_COMPLETED;
}

unsigned VeriNonBlockingAssign::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    PresentScope scope(LocalScope());
    const VeriExpression *prefix = _lval ? _lval->GetPrefix() : nullptr;
    const VeriIdDef *prefix_id = prefix ? prefix->GetId() : nullptr;
    if (_control && !_control->IsCycleDelay() && prefix_id && prefix_id->IsClockingId())
        VeriVarUsageState::Error(this, "intra-assignment delay control is not allowed in an assignment to a clocking block output");
    if (VeriNode::IsAms() && _control) _control->VarUsage(context, VAR_USAGE_READ);
    if (context && context->Has(VeriVarUsageContext::ANALOG)) Warning("non-blocking assignment is not allowed in analog block");
    VeriVarUsage::Expr(_val, context, VAR_USAGE_READ);
    Target(_lval, _val, context, VAR_USAGE_CONCURRENT_WRITE);
    if (_control && _control->IsCycleDelay() && !DrivesClockingBlock(_lval) &&
        !DefaultClockingInForce(VeriNode::_present_scope))
        VeriVarUsageState::Error(this, "cycle delay in an assignment is only valid when there is a default clock");
    return VAR_FLOW_COMPLETED;
}

unsigned VeriAssign::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    PresentScope scope(LocalScope());
    VeriVarUsageNetAssign(_assign, context);
    return VAR_FLOW_COMPLETED;
}

// A force records no usage: neither its target nor its value.
unsigned VeriForce::VarUsage(VeriVarUsageContext * /*context*/, unsigned state) { return state; }

unsigned VeriDeAssign::VarUsage(VeriVarUsageContext * /*context*/, unsigned state) { return state; }

namespace {

// A named sequential block being walked: the copies of the context at the disables of it
// inside it, which go on at its end.
struct OpenBlock {
    const VeriSeqBlock *block;
    Array landed;
    OpenBlock *outer;
};
OpenBlock *innermost_open_block = nullptr;

// The open block a disable of the identifier leaves, where the disable stands inside it (a
// subprogram body walked at a call is not inside its caller's blocks); else null.
OpenBlock *DisabledOpenBlock(const VeriIdDef *target)
{
    if (!target) return nullptr;
    for (OpenBlock *open = innermost_open_block; open; open = open->outer) {
        if (open->block->GetId() != target) continue;
        for (const VeriScope *scope = VeriNode::_present_scope; scope; scope = scope->Upper())
            if (scope == open->block->LocalScope()) return open;
        return nullptr;
    }
    return nullptr;
}

} // namespace

unsigned VeriSeqBlock::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    PresentScope scope(LocalScope());
    const unsigned join_none = IsParBlock() && static_cast<const VeriParBlock *>(this)->GetClosingToken() == VERI_JOIN_NONE;
    if (join_none && context) context->SetFlag(Ctx::JOIN_NONE);
    OpenBlock open{this, Array(), innermost_open_block};
    const unsigned named = _block_id && _scope && !IsParBlock();
    if (named) innermost_open_block = &open;
    for (unsigned i = 0; _decl_items && i < _decl_items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(_decl_items->At(i));
        if (item && !item->IsLetDecl()) state = VeriVarUsage::Item(item, context, state);
    }
    for (unsigned i = 0; _stmts && i < _stmts->Size(); i++)
        state = VeriVarUsage::Item(static_cast<VeriModuleItem *>(_stmts->At(i)), context, state);
    if (named) innermost_open_block = open.outer;
    if (open.landed.Size()) {
        // The disables go on at the end with the flow that reaches it.
        if (state != VAR_FLOW_UNREACHABLE && context) open.landed.InsertLast(context->Copy());
        VeriVarUsage::MergeAndDelete(context, open.landed);
        state = VAR_FLOW_COMPLETED;
    }
    if (join_none && context) context->ClearFlag(Ctx::JOIN_NONE);
    return state;
}

// A disable of a block it stands in ends the flow there: the block's end takes it on. Other
// disables (of a task, of a block outside) leave the flow as it is.
unsigned VeriDisable::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    OpenBlock *open = DisabledOpenBlock(_task_block_name ? _task_block_name->GetId() : nullptr);
    if (!open) return state;
    if (context) open->landed.InsertLast(context->Copy());
    return VAR_FLOW_UNREACHABLE;
}

namespace {

// The then statements of an else-if chain folded into one as they finish, kept as their
// difference from the level the chain has reached (a branch's level is the one before with
// its condition read): the indices definitely assigned at the level but not in every then
// statement (missing), those definitely assigned in every one but not at the level (extra),
// and those assigned or read in some then statement but not at the level. The changes are
// maps index -> old bits | new bits << 3 (bit 0 definitely assigned, 1 assigned, 2 read).
struct FoldedThens {
    Set missing{POINTER_HASH}, extra{POINTER_HASH}, assigned{POINTER_HASH}, read{POINTER_HASH};
    unsigned any = 0;

    // A then statement walked on the level, by what it changed.
    void Fold(const Map &changes)
    {
        if (any) {
            // An index outside the level's definitely assigned ones that the statement did
            // not change is not definitely assigned by it.
            Array gone;
            SetIterator it;
            for (it.First(&extra); SetItem *item = it.Item(); it.Next()) {
                const uintptr_t bits = reinterpret_cast<uintptr_t>(changes.GetValue(item->Key()));
                if (!((bits >> 3) & 1)) gone.InsertLast(item->Key());
            }
            for (unsigned i = 0; i < gone.Size(); i++) extra.Remove(gone.At(i));
        }
        MapIterator it;
        for (it.First(&changes); MapItem *item = it.Item(); it.Next()) {
            const uintptr_t bits = reinterpret_cast<uintptr_t>(item->Value());
            const unsigned old = bits & 7, now = (bits >> 3) & 7;
            if ((old & 1) && !(now & 1)) missing.Insert(item->Key());
            if (!any && !(old & 1) && (now & 1)) extra.Insert(item->Key());
            if ((now & 2) && !(old & 2)) assigned.Insert(item->Key());
            if ((now & 4) && !(old & 4)) read.Insert(item->Key());
        }
        any = 1;
    }
    // The level changed under the folded statements (a condition was read on it).
    void Advance(const Map &changes)
    {
        MapIterator it;
        for (it.First(&changes); MapItem *item = it.Item(); it.Next()) {
            const uintptr_t bits = reinterpret_cast<uintptr_t>(item->Value());
            const unsigned old = bits & 7, now = (bits >> 3) & 7;
            if (!(old & 1) && (now & 1) && !extra.Remove(item->Key())) missing.Insert(item->Key());
            if ((old & 1) && !(now & 1) && !missing.Remove(item->Key())) extra.Insert(item->Key());
            if ((old & 2) && !(now & 2)) assigned.Insert(item->Key());
            if ((old & 4) && !(now & 4)) read.Insert(item->Key());
        }
    }
    // The folded then statements as a context of their own.
    Ctx *Make(const Ctx *level) const
    {
        Ctx *made = level->Copy();
        SetIterator it;
        for (it.First(&missing); SetItem *item = it.Item(); it.Next()) made->ClearDefinitelyAssigned(Index(item));
        for (it.First(&extra); SetItem *item = it.Item(); it.Next()) made->SetDefinitelyAssigned(Index(item));
        for (it.First(&assigned); SetItem *item = it.Item(); it.Next()) made->SetAssigned(Index(item));
        for (it.First(&read); SetItem *item = it.Item(); it.Next()) made->SetRead(Index(item));
        return made;
    }
    static unsigned Index(const SetItem *item) { return (unsigned)reinterpret_cast<uintptr_t>(item->Key()); }
};

} // namespace

unsigned VeriConditionalStatement::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    ReadCondition(_if_expr, context);
    if (!IsBranching(context)) return state;
    // An else-if chain is walked in a loop. Each 'else if' runs in the else branch of the
    // level before it; a branch's then statement starts from its level and the levels only
    // grow, so while every then statement completes the chain merges as one list: the then
    // statements folded into one as they finish, and the last else branch. From a then
    // statement that does not complete on, the levels are kept as copies and merged back
    // from the innermost outward.
    auto nested = [](VeriConditionalStatement *node, Ctx *level, Ctx *then_copy, unsigned then_result) {
        Array levels;   // per level: the context, then its merge list
        Array else_copies;
        unsigned else_result = 0;
        while (node) {
            Array *list = new Array();
            if (!then_copy) {
                then_copy = level->Copy();
                if (then_copy->EdgeCount() >= 2) then_copy->SetEdgeCount(0);
                VeriStatement *then_stmt = node->_then_stmt;
                then_result = then_stmt ? VeriVarUsage::Item(then_stmt, then_copy, VAR_FLOW_START) : 0;
            }
            VeriVarUsage::CloseBranch(then_copy, then_result, *list);
            then_copy = nullptr;
            Ctx *else_copy = level->Copy();
            if (else_copy->EdgeCount() > 1) else_copy->SetEdgeCount(else_copy->EdgeCount() - 1);
            levels.InsertLast(level);
            levels.InsertLast(list);
            else_copies.InsertLast(else_copy);
            VeriStatement *else_stmt = node->_else_stmt;
            if (else_stmt && else_stmt->GetClassId() == ID_VeriConditionalStatement) {
                node = static_cast<VeriConditionalStatement *>(else_stmt);
                level = else_copy;
                ReadCondition(node->_if_expr, level);
                continue;
            }
            else_result = else_stmt ? VeriVarUsage::Item(else_stmt, else_copy, VAR_FLOW_START) : 0;
            node = nullptr;
        }
        for (unsigned i = else_copies.Size(); i > 0; i--) {
            Ctx *at = static_cast<Ctx *>(levels.At(2 * (i - 1)));
            Array *list = static_cast<Array *>(levels.At(2 * (i - 1) + 1));
            VeriVarUsage::CloseBranch(static_cast<Ctx *>(else_copies.At(i - 1)), else_result, *list);
            else_result = list->Size() ? VAR_FLOW_COMPLETED : VAR_FLOW_UNREACHABLE;
            VeriVarUsage::MergeAndDelete(at, *list);
            delete list;
        }
        return else_result;
    };
    // The common road walks every branch on one context, the level: a then statement is
    // walked on it under a journal, folded into the then statements so far by what it
    // changed, and taken back; the next condition is read on it as the else branch. A
    // branch so costs what it changes, not the size of the context.
    VeriConditionalStatement *node = this;
    Ctx *level = context->Copy();
    FoldedThens thens;
    while (node) {
        const unsigned flags = level->GetFlags();
        VeriExpression *value = level->GetAssignmentValue();
        level->SetAssignmentValue(nullptr);
        if (level->EdgeCount() >= 2) level->SetEdgeCount(0);
        level->StartJournal();
        VeriStatement *then_stmt = node->_then_stmt;
        const unsigned then_result = then_stmt ? VeriVarUsage::Item(then_stmt, level, VAR_FLOW_START) : 0;
        Ctx *then_copy = then_result == VAR_FLOW_UNREACHABLE ? level->Copy() : nullptr;
        Map changes(POINTER_HASH);
        level->EndJournal(then_copy ? nullptr : &changes, 1);
        level->SetFlags(flags);
        level->SetAssignmentValue(value);
        if (then_copy) {
            if (!thens.any) {
                delete level;
                return nested(node, context, then_copy, then_result);
            }
            // The level of this branch is the else branch of the one before.
            Array list;
            list.InsertLast(thens.Make(level));
            const unsigned rest = nested(node, level, then_copy, then_result);
            VeriVarUsage::CloseBranch(level, rest, list);
            VeriVarUsage::MergeAndDelete(context, list);
            return VAR_FLOW_COMPLETED;
        }
        thens.Fold(changes);
        if (level->EdgeCount() > 1) level->SetEdgeCount(level->EdgeCount() - 1);
        VeriStatement *else_stmt = node->_else_stmt;
        if (else_stmt && else_stmt->GetClassId() == ID_VeriConditionalStatement) {
            node = static_cast<VeriConditionalStatement *>(else_stmt);
            Map read(POINTER_HASH);
            level->StartJournal();
            ReadCondition(node->_if_expr, level);
            level->EndJournal(&read, 0);
            thens.Advance(read);
            continue;
        }
        Array list;
        list.InsertLast(thens.Make(level));
        const unsigned else_result = else_stmt ? VeriVarUsage::Item(else_stmt, level, VAR_FLOW_START) : 0;
        VeriVarUsage::CloseBranch(level, else_result, list);
        VeriVarUsage::MergeAndDelete(context, list);
        return VAR_FLOW_COMPLETED;
    }
    delete level;
    return state;
}

unsigned VeriCaseStatement::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    VeriVarUsage::Expr(_cond, context, VAR_USAGE_READ);
    if (!IsBranching(context)) return state;
    Array list;
    unsigned has_default = 0;
    for (unsigned i = 0; _case_items && i < _case_items->Size(); i++) {
        VeriCaseItem *item = static_cast<VeriCaseItem *>(_case_items->At(i));
        if (!item) continue;
        if (item->IsDefault()) has_default = 1;
        Ctx *copy = context->Copy();
        unsigned result;
        {
            PresentScope scope(item->LocalScope());
            VeriVarUsage::Exprs(item->GetConditions(), copy, VAR_USAGE_READ);
            result = VeriVarUsage::Item(item->GetStatement(), copy, VAR_FLOW_START);
        }
        VeriVarUsage::CloseBranch(copy, result, list);
    }
    if (!has_default && !IsFullCase()) list.InsertLast(context->Copy());
    const unsigned completes = list.Size() ? VAR_FLOW_COMPLETED : VAR_FLOW_UNREACHABLE;
    VeriVarUsage::MergeAndDelete(context, list);
    return completes;
}

unsigned VeriFor::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    PresentScope scope(LocalScope());
    const unsigned step_state = VeriNode::IsAms() ? (unsigned)VAR_USAGE_ANALOG_WRITE : state;
    Ctx *loop_context = IsBranching(context) ? context : nullptr;
    for (unsigned i = 0; _initials && i < _initials->Size(); i++)
        VeriVarUsage::Item(static_cast<VeriModuleItem *>(_initials->At(i)), loop_context, step_state);
    VeriVarUsage::Expr(_cond, loop_context, VAR_USAGE_READ);
    VeriVarUsageGuard<unsigned> depth(VeriVarUsageState::loop_depth, VeriVarUsageState::loop_depth + 1);
    Ctx *copy = loop_context ? loop_context->Copy() : nullptr;
    VeriVarUsage::Item(_stmt, copy, state);
    for (unsigned i = 0; _reps && i < _reps->Size(); i++)
        VeriVarUsage::Item(static_cast<VeriModuleItem *>(_reps->At(i)), copy, step_state);
    if (copy) {
        Array list;
        list.InsertLast(copy);
        VeriVarUsage::MergeAndDelete(context, list);
    }
    return state;
}

unsigned VeriForeach::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    PresentScope scope(LocalScope());
    VeriVarUsage::Expr(_array, context, VAR_USAGE_READ);
    LoopBody(_stmt, context, state);
    for (unsigned i = 0; _loop_indexes && i < _loop_indexes->Size(); i++)
        if (VeriIdDef *index = static_cast<VeriIdDef *>(_loop_indexes->At(i))) index->SetUsageBit20();
    return state;
}

unsigned VeriRepeat::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    VeriVarUsage::Expr(_cond, context, VAR_USAGE_READ);
    LoopBody(_stmt, context, VAR_FLOW_START);
    return state;
}

unsigned VeriWhile::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    VeriVarUsage::Expr(_cond, context, VAR_USAGE_READ);
    LoopBody(_stmt, context, VAR_FLOW_START);
    return state;
}

unsigned VeriDoWhile::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    VeriVarUsageGuard<unsigned> depth(VeriVarUsageState::loop_depth, VeriVarUsageState::loop_depth + 1);
    VeriVarUsage::Item(_stmt, context, VAR_FLOW_START);
    VeriVarUsage::Expr(_cond, context, VAR_USAGE_READ);
    return state;
}

unsigned VeriForever::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    VeriVarUsageGuard<unsigned> depth(VeriVarUsageState::loop_depth, VeriVarUsageState::loop_depth + 1);
    VeriVarUsage::Item(_stmt, context, VAR_FLOW_START);
    return state;
}

unsigned VeriEventControlStatement::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    unsigned edges = 0;
    for (unsigned i = 0; _at && i < _at->Size(); i++) {
        VeriExpression *event = static_cast<VeriExpression *>(_at->At(i));
        if (!event) continue;
        event->VarUsage(context, VAR_USAGE_EVENT);
        if (event->IsEdgeSensitive(0)) edges++;
    }
    if (context) {
        context->SetEdgeCount(edges);
        if (context->Has(Ctx::INITIAL)) VeriVarUsageState::in_initial_event_control = 1;
        if (context->ProcessKind() && _at && !_at->Size()) context->SetProcessKind(3);
    }
    if (context && context->Has(Ctx::ANALOG)) {
        Array list;
        Ctx *fired = context->Copy();
        fired->SetFlag(Ctx::ANALOG_EVENT);
        unsigned result = VeriVarUsage::Item(_stmt, fired, VAR_FLOW_START);
        VeriVarUsage::CloseBranch(fired, result, list);
        list.InsertLast(context->Copy());
        VeriVarUsage::MergeAndDelete(context, list);
        return VAR_FLOW_COMPLETED;
    }
    return VeriVarUsage::Item(_stmt, context, VAR_FLOW_START);
}

namespace {

// Whether a name, or for a prototype the name it stands for, passes through a clocking block.
unsigned NamesClockingBlock(const VeriIdDef *id)
{
    if (id->IsClockingId()) return 1;
    if (id->GetClassId() != ID_VeriPrototypeId) return 0;
    for (const VeriExpression *name = static_cast<const VeriPrototypeId *>(id)->GetPrototypeExpression(); name;
         name = name->GetPrefix())
        if (name->GetId() && name->GetId()->IsClockingId()) return 1;
    return 0;
}

// A cycle delay with no default clocking counts the cycles of the clocking block whose
// signal it drives: a drive through none is refused. A name left unbound (through a virtual
// interface, say) is bound by elaboration, which the RTL pass only warns for.
void CycleDelayedDrive(const VeriStatement *stmt)
{
    const VeriExpression *target = stmt && stmt->IsNonBlockingAssign() ? stmt->GetLValue() : nullptr;
    if (!target || !target->IsHierarchicalName()) return;
    for (const VeriExpression *name = target; name; name = name->GetPrefix()) {
        const VeriIdDef *id = name->GetId();
        if ((id && NamesClockingBlock(id)) || (!id && VeriNode::IsRtlElabMode())) {
            stmt->Warning("cycle delay operator requires a default clocking to be specified");
            return;
        }
    }
    VeriVarUsageState::Error(stmt, "cycle delay operator requires a default clocking to be specified");
}

} // namespace

unsigned VeriDelayControlStatement::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    if (_is_cycle_delay && !DefaultClockingInForce(VeriNode::_present_scope)) CycleDelayedDrive(_stmt);
    if (context && context->Has(Ctx::INITIAL)) VeriVarUsageState::in_initial_event_control = 1;
    if (VeriNode::IsAms()) VeriVarUsage::Expr(_delay, context, state);
    return VeriVarUsage::Item(_stmt, context, state);
}

unsigned VeriJumpStatement::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    VeriVarUsage::Expr(_expr, context, VAR_USAGE_READ);
    if (_expr && _jump_target && _jump_target->IsFunction()) _jump_target->VarUsage(context, VAR_USAGE_BLOCKING_WRITE, this);
    return VAR_FLOW_UNREACHABLE;
}

unsigned VeriWait::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    VeriVarUsage::Expr(_cond, context, VAR_USAGE_READ);
    return VeriVarUsage::Item(_stmt, context, state);
}

namespace {

// The name of the interface an interface port's type names ('ifc p', 'ifc.mp p'), else null.
const char *InterfaceOfPort(const VeriIdDef *port)
{
    const VeriDataType *type = port && port->IsVar() ? port->GetDataType() : nullptr;
    const VeriExpression *name = type ? type->GetTypeName() : nullptr;
    if (name && name->GetClassId() == ID_VeriSelectedName) name = name->GetPrefix();
    return name && name->GetClassId() == ID_VeriIdRef ? name->GetName() : nullptr;
}

// Whether a unit of the work library other than the interface defines the task through a port
// of the interface or a generic one ('task p.put'; the analyser declares it as "p put").
unsigned DefinedThroughAPort(const VeriModule *interface_unit, const char *task)
{
    VeriLibrary *library = veri_file::GetWorkLibrary();
    const Map *units = library ? library->GetModuleTable() : nullptr;
    MapIterator iter;
    for (iter.First(units); MapItem *item = iter.Item(); iter.Next()) {
        const VeriModule *unit = static_cast<const VeriModule *>(item->Value());
        VeriScope *scope = unit && unit != interface_unit ? unit->LocalScope() : nullptr;
        const Map *declared = scope ? scope->GetDeclarations() : nullptr;
        MapIterator ids;
        for (ids.First(declared); MapItem *entry = ids.Item(); ids.Next()) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(entry->Value());
            const char *name = id && id->IsTask() ? id->Name() : nullptr;
            const char *blank = name ? strchr(name, ' ') : nullptr;
            if (!blank || !Strings::equal(blank + 1, task)) continue;
            char *port_name = Strings::dup(name);
            port_name[blank - name] = 0;
            const VeriIdDef *port = scope->FindLocal(port_name);
            Strings::free(port_name);
            // A generic port ('interface p', 'interface.mp p') takes any interface.
            const char *named = InterfaceOfPort(port);
            const VeriModule *other = named && !Strings::equal(named, interface_unit->Name()) ? library->GetModule(named, 1) : nullptr;
            if (!other || !other->IsInterface()) return 1;
        }
    }
    return 0;
}

// An extern task of an interface (not the fork-join form, which may have no definition at all)
// that no module defines: its call has no body to run.
void CheckExternTaskDefined(const VeriTaskEnable &call, const VeriIdDef *task)
{
    // 'p.put()' through an interface port, which resolution leaves unbound: the task of the
    // interface the port's type names.
    const VeriName *name = call.GetTaskName();
    const VeriExpression *prefix = !task && name && name->GetClassId() == ID_VeriSelectedName ? name->GetPrefix() : nullptr;
    const char *interface_name = prefix && prefix->GetClassId() == ID_VeriIdRef ? InterfaceOfPort(prefix->GetId()) : nullptr;
    VeriLibrary *library = interface_name ? veri_file::GetWorkLibrary() : nullptr;
    const VeriModule *interface_unit = library ? library->GetModule(interface_name, 1) : nullptr;
    if (interface_unit && interface_unit->IsInterface() && interface_unit->LocalScope())
        task = interface_unit->LocalScope()->FindLocal(name->GetSuffix());
    if (!task || !task->IsTask() || !task->IsForkjoinTask() || !task->Name()) return;
    const Array *implementations = task->GetTaskImplementations();
    if (implementations && implementations->Size()) return;
    const VeriModuleItem *decl = task->GetModuleItem();
    if (!decl || !decl->GetQualifier(VERI_EXTERN) || decl->GetQualifier(VERI_FORKJOIN) || decl->GetQualifier(VERI_VIRTUAL))
        return;
    const VeriScope *declared = task->GetDeclaringScope();
    if (!declared || declared->IsInStdPackage() || declared->GetContainingClass()) return;
    const VeriIdDef *unit_id = declared->GetContainingModule();
    const VeriModule *unit = unit_id ? unit_id->GetModule() : nullptr;
    if (!unit || !unit->IsInterface() || DefinedThroughAPort(unit, task->Name())) return;
    call.Warning("method never defined for %s '%s'", "task", task->Name());
}

} // namespace

unsigned VeriTaskEnable::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    VeriIdDef *task = _task_name ? _task_name->GetId() : nullptr;
    // A function called as a statement drops its value: said unless the call is cast to void.
    // A function written without a return type has the implied one by now.
    const VeriModuleItem *function = task && task->IsFunction() ? task->GetModuleItem() : nullptr;
    // Only SystemVerilog calls a function as a statement (resolution reported the other
    // identifiers that are no task).
    if (function && !VeriNode::IsSystemVerilog()) VeriVarUsageState::Error(this, "'%s' is not a task", task->Name());
    if (function && VeriNode::IsSystemVerilog() && !GetQualifier(VERI_VOID) && function->GetDataType() &&
        function->GetType() != VERI_VOID)
        Warning("non-void function '%s' called as a task without void casting", task->Name());
    // A method enabled through 'this' or 'super' (super.f();) needs the class, or the base
    // class, that the keyword names.
    VeriExpression *root = _task_name ? _task_name->GetPrefix() : nullptr;
    while (root && root->GetPrefix()) root = root->GetPrefix();
    if (root && (root->GetKeywordToken() == VERI_THIS || root->GetKeywordToken() == VERI_SUPER))
        VeriVarUsage::Expr(root, context, VAR_USAGE_PARTIAL_READ);
    VeriVarUsage::CheckCalledMember(_task_name, context);
    CheckExternTaskDefined(*this, task);
    const Array *formals = task ? task->GetPortIds() : nullptr;
    VeriVarUsage::CallArguments(_args, formals, context);
    return state;
}

namespace {

// A level argument that static evaluation finds negative or with x or z bits. A level it
// cannot evaluate (a variable) is left to the run.
unsigned IsInvalidLevel(const VeriExpression *level)
{
    if (!level || (level->GetClassId() == ID_VeriIdRef && !level->GetId())) return 0;
    int value = 0;
    if (VeriVarUsage::StaticInteger(level, &value)) return value < 0;
    VeriBaseValue *evaluated = level->StaticEvaluate(0, nullptr, nullptr, 1);
    const unsigned xz = evaluated && evaluated->HasXZ();
    delete evaluated;
    return xz;
}

} // namespace

// 'q.sort() with (item.key)': the call in the with scope, where 'item' is declared, then
// the with expression, read for every element.
unsigned VeriArrayMethodCall::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    VeriVarUsageGuard<VeriScope *> present(VeriNode::_present_scope, _scope ? _scope : VeriNode::_present_scope);
    VeriVarUsage::Item(_left, context, state);
    VeriVarUsage::Expr(_with_expr, context, VAR_USAGE_READ);
    return state;
}

unsigned VeriSystemTaskEnable::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    // The first argument of these tasks is a depth of the hierarchy, 0 for all of it.
    if (VeriNode::IsStaticElabMode() && _args && _args->Size() &&
        (Strings::equal(_name, "dumpvars") || Strings::equal(_name, "assertkill") || Strings::equal(_name, "assertoff") ||
         Strings::equal(_name, "asserton")) &&
        IsInvalidLevel(static_cast<const VeriExpression *>(_args->At(0))))
        VeriVarUsageState::Error(this, "first argument level of system task %s must be a positive integer", _name);
    // The first argument of these tasks says how much to report: 0, 1 or 2. One that depends
    // on what a run computes is left to the run.
    if (VeriNode::IsStaticElabMode() && _args && _args->Size() &&
        (Strings::equal(_name, "finish") || Strings::equal(_name, "stop") || Strings::equal(_name, "fatal"))) {
        const VeriExpression *first = static_cast<const VeriExpression *>(_args->At(0));
        int value = 0;
        if (first && first->IsConstExpr() && !(VeriVarUsage::StaticInteger(first, &value) && value >= 0 && value <= 2))
            VeriVarUsageState::Error(this, "first argument of $%s is invalid; expected 0, 1 or 2", _name);
    }
    // After its level, $dumpvars names the scopes and variables to dump.
    if (Strings::equal(_name, "dumpvars")) {
        for (unsigned i = 1; _args && i < _args->Size(); i++) {
            const VeriExpression *arg = static_cast<const VeriExpression *>(_args->At(i));
            if (arg && arg->IsConst()) VeriVarUsageState::Error(arg, "illegal argument to dumpvars");
        }
    }
    // The module name given to $printtimescale names the unit whose time scale is printed,
    // not an object: it reads nothing, and it may be written anywhere (in a package too).
    if (Strings::equal(_name, "printtimescale") && _args && _args->Size() == 1) {
        const VeriExpression *arg = static_cast<const VeriExpression *>(_args->At(0));
        VeriLibrary *work = veri_file::GetWorkLibrary();
        if (arg && arg->GetClassId() == ID_VeriIdRef && !arg->GetId() && arg->GetName() && work &&
            work->GetModule(arg->GetName(), 1, 1))
            return state;
    }
    // $cast assigns its destination as a blocking assignment does (the function form is
    // counted with expressions).
    if (Strings::equal(_name, "cast") && _args && _args->Size() >= 2) {
        for (unsigned i = 1; i < _args->Size(); i++)
            VeriVarUsage::Expr(static_cast<VeriExpression *>(_args->At(i)), context, VAR_USAGE_READ);
        VeriVarUsage::Expr(static_cast<VeriExpression *>(_args->At(0)), context,
                           context ? VAR_USAGE_BLOCKING_WRITE : VAR_USAGE_CONCURRENT_WRITE);
        return state;
    }
    VeriVarUsage::Exprs(_args, context, VAR_USAGE_SYSTEM_TASK_ARG);
    return state;
}
