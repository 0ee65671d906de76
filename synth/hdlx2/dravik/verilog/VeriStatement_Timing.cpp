// The checks of the statements that wait (delay and event controls, wait, wait_order), of
// event triggers and of assertions, with the clock inference of IEEE 1800: an event control
// of a procedure names the clock for the concurrent assertions inside its body, and each
// assertion takes a copy of the clock in force, says why none could be inferred, or
// reports that it is sensitive to no clock.
#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Set.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriStatement_State.h"
#include "VeriStatement_Util.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"

unsigned VeriNode::_within_seq_area = 0;
unsigned VeriNode::_potential_always_loop = 0;
unsigned VeriNode::_timing_control_seen = 0;
unsigned VeriNode::_default_clocking_exists = 0;
VeriExpression *VeriNode::_default_clocking_event = nullptr;
VeriExpression *VeriNode::_current_clocking_event = nullptr;
unsigned VeriNode::_no_clock_multiple_events = 0;
unsigned VeriNode::_no_clock_delay = 0;
unsigned VeriNode::_no_clock_event_id = 0;
unsigned VeriNode::_no_clock_multiple_clocks = 0;
unsigned VeriNode::_in_concurrent_assertion = 0;
unsigned VeriNode::_in_checker = 0;
unsigned VeriNode::_disable_iff_seen = 0;

// ---- Guards ----

VeriSeqAreaGuard::VeriSeqAreaGuard() { VeriNode::_within_seq_area++; }

VeriSeqAreaGuard::~VeriSeqAreaGuard()
{
    DRAVIK_ASSERT(VeriNode::_within_seq_area);
    if (VeriNode::_within_seq_area) VeriNode::_within_seq_area--;
}

namespace {

unsigned *FlagStatics[11] = {&VeriNode::_within_seq_area,          &VeriNode::_potential_always_loop,
                             &VeriNode::_timing_control_seen,      &VeriNode::_default_clocking_exists,
                             &VeriNode::_no_clock_multiple_events, &VeriNode::_no_clock_delay,
                             &VeriNode::_no_clock_event_id,        &VeriNode::_no_clock_multiple_clocks,
                             &VeriNode::_in_concurrent_assertion,  &VeriNode::_in_checker,
                             &VeriNode::_disable_iff_seen};

// Finds the default clocking among a unit's items, generate constructs included; the
// bodies of processes, subprograms and classes hold none, nor do declarations, continuous
// assignments and instantiations (the bulk of a unit's items), which are not entered.
class DefaultClockingFinder : public VeriVisitor {
public:
    void VisitDataDecl(VeriDataDecl &) override {}
    void VisitNetDecl(VeriNetDecl &) override {}
    void VisitContinuousAssign(VeriContinuousAssign &) override {}
    void VisitModuleInstantiation(VeriModuleInstantiation &) override {}
    void VisitClockingDecl(VeriClockingDecl &node) override
    {
        if (!node.GetQualifier(VERI_DEFAULT)) return;
        _found = 1;
        VeriExpression *event = node.GetClockingEvent();
        // 'default clocking cb;' names a block declared elsewhere.
        VeriIdDef *id = node.GetId();
        VeriModuleItem *decl = !event && id ? id->GetModuleItem() : nullptr;
        if (decl && decl != &node) event = decl->GetClockingEvent();
        if (!_event) _event = event;
    }
    void VisitAlwaysConstruct(VeriAlwaysConstruct &) override {}
    void VisitInitialConstruct(VeriInitialConstruct &) override {}
    void VisitFunctionDecl(VeriFunctionDecl &) override {}
    void VisitTaskDecl(VeriTaskDecl &) override {}
    void VisitClass(VeriClass &) override {}
    void VisitModule(VeriModule &) override {}
    void VisitPropertyDecl(VeriPropertyDecl &) override {}
    void VisitSequenceDecl(VeriSequenceDecl &) override {}

    unsigned _found = 0;
    VeriExpression *_event = nullptr;
};

} // namespace

// A default clocking among the items of the unit the scope lies in. The unit's Resolve
// puts it in force; a statement resolved later on its own (an item added by the edit
// interface) looks for it here before it reports a missing clock.
unsigned UnitHasDefaultClocking(const VeriScope *scope)
{
    for (const VeriScope *s = scope; s; s = s->Upper()) {
        VeriIdDef *owner = s->Owner();
        VeriModule *unit = owner ? owner->GetModule() : nullptr;
        if (!unit) continue;
        DefaultClockingFinder finder;
        finder.TraverseArray(unit->GetItems());
        return finder._found;
    }
    return 0;
}

VeriUnitResolveState::VeriUnitResolveState(const Array *items)
    : _default_event(VeriNode::_default_clocking_event), _current_event(VeriNode::_current_clocking_event)
{
    for (unsigned i = 0; i < 11; i++) {
        _flags[i] = *FlagStatics[i];
        *FlagStatics[i] = 0;
    }
    VeriNode::_default_clocking_event = nullptr;
    VeriNode::_current_clocking_event = nullptr;
    DefaultClockingFinder finder;
    finder.TraverseArray(items);
    if (!finder._found) return;
    // The default clocking applies to the whole unit and stays in force for its items.
    VeriNode::_default_clocking_exists = 1;
    VeriNode::_default_clocking_event = finder._event;
    VeriNode::_current_clocking_event = finder._event;
}

VeriUnitResolveState::~VeriUnitResolveState()
{
    for (unsigned i = 0; i < 11; i++) *FlagStatics[i] = _flags[i];
    VeriNode::_default_clocking_event = _default_event;
    VeriNode::_current_clocking_event = _current_event;
}

// ---- Shared statement helpers ----

namespace VeriStmtCheck {

void AutomaticReferences(const Array *exprs)
{
    for (unsigned i = 0; exprs && i < exprs->Size(); i++) {
        const VeriExpression *expr = static_cast<const VeriExpression *>(exprs->At(i));
        const VeriExpression *operand = expr && expr->IsEventExpression() ? expr->GetExpr() : expr;
        const VeriIdDef *id = operand ? operand->GetId() : nullptr;
        if (id && id->IsAutomatic() && !id->IsSecondaryFlag28() && !id->IsFunction() && !id->IsTask())
            expr->Error("illegal reference to automatic variable '%s'", id->Name());
    }
}

unsigned InFunction(const VeriScope *scope)
{
    VeriIdDef *sub = scope ? scope->GetContainingSubprogram() : nullptr;
    return sub && sub->IsFunction() ? 1 : 0;
}

void DeferredCheck(const VeriTreeNode *stmt, unsigned context)
{
    if (context == 49) stmt->Warning("only subroutine call can be used in deferred assertion");
}

void FunctionTimingCheck(const VeriTreeNode *stmt, const VeriScope *scope, unsigned context)
{
    if (context != 31 && InFunction(scope)) stmt->Error("functions cannot contain time-controlled statements");
}

void Stmt(const VeriTreeNode *at, VeriModuleItem *stmt, VeriScope *scope, unsigned context)
{
    if (!stmt || !VeriResolve::EnterStatement(at)) return;
    stmt->Resolve(scope, context);
    VeriResolve::Leave();
}

} // namespace VeriStmtCheck

using VeriStmtCheck::DeferredCheck;
using VeriStmtCheck::FunctionTimingCheck;

// ---- Delay and event controls ----

void VeriDelayControlStatement::Resolve(VeriScope *scope, unsigned context)
{
    _potential_always_loop = 0;
    _timing_control_seen = 1;
    DeferredCheck(this, context);
    if (_is_cycle_delay && !_default_clocking_exists) {
        // 'cb.sig <= ...' drives a clocking-block signal, which has a clock of its own.
        const unsigned clocking_drive = _stmt && _stmt->IsNonBlockingAssign() && _stmt->GetLValue() &&
                                        _stmt->GetLValue()->IsHierarchicalName();
        if (!clocking_drive && !UnitHasDefaultClocking(scope)) Error("cycle delay operator requires a default clocking to be specified");
    }
    if (context == 44 || context == 45) Warning("%s in always_comb/always_latch/always_ff is not allowed", "timing control");
    FunctionTimingCheck(this, scope, context);
    VeriResolve::Expr(_delay, scope, 14);
    VeriStmtCheck::Stmt(this, _stmt, scope, context);
    ResolveAttributes(scope);
}

namespace {

// Over the operands of the candidate clocks it collects the identifiers referenced, each
// with the bits of the candidates that name it (collecting mode); over a body it notes event
// controls, delay controls and the candidates whose identifiers the body references outside
// assertion statements (there a candidate's terms may appear, as a clocking event or not).
class StmtIdVisit : public VeriVisitor {
public:
    enum : unsigned { kEvent = 1, kDelay = 2, kCollect = 8 };
    ~StmtIdVisit() override { delete _ids; }

    void VisitAssertion(VeriAssertion &node) override
    {
        _in_assertion++;
        VeriVisitor::VisitAssertion(node);
        _in_assertion--;
    }

    void VisitEventControlStatement(VeriEventControlStatement &node) override
    {
        _flags |= kEvent;
        VeriVisitor::VisitEventControlStatement(node);
    }
    void VisitDelayControlStatement(VeriDelayControlStatement &node) override
    {
        _flags |= kDelay;
        VeriVisitor::VisitDelayControlStatement(node);
    }
    void VisitIdRef(VeriIdRef &node) override
    {
        VeriIdDef *id = node.GetId();
        if (!id) return;
        if (_flags & kCollect) {
            if (!_ids) _ids = new Map(POINTER_HASH);
            const uintptr_t bits = reinterpret_cast<uintptr_t>(_ids->GetValue(id)) | _candidate;
            _ids->Insert(id, reinterpret_cast<void *>(bits), 1);
        } else if (MapItem *item = _ids && !_in_assertion ? _ids->GetItem(id) : nullptr) {
            _referenced |= reinterpret_cast<uintptr_t>(item->Value());
        }
    }

    unsigned _flags = 0;
    uintptr_t _candidate = 0;   // the bit of the candidate being collected
    uintptr_t _referenced = 0;  // the bits of the candidates the body references
    unsigned _in_assertion = 0; // the depth of assertion statements around the present node
    Map *_ids = nullptr;
};

// The event of an event list qualifies as a clock: an edge, a named event variable, or the
// event of a clocking block.
unsigned QualifiesAsClock(const VeriExpression *event)
{
    if (!event) return 0;
    if (event->IsEdgeSensitive(0)) return 1;
    const VeriExpression *operand = event->IsEventExpression() ? event->GetExpr() : event;
    if (event->IsEventExpression() && event->GetEdge()) return 0;
    const VeriIdDef *id = operand ? operand->GetId() : nullptr;
    return id && (id->IsEvent() || id->IsClockingId()) ? 1 : 0;
}

} // namespace

void VeriEventControlStatement::Resolve(VeriScope *scope, unsigned context)
{
    _potential_always_loop = 0;
    switch (context) {
    case 34:
    case 35:
        break;
    case 45:
        if (_stmt && _stmt->IsEventControlStatement()) Error("only one event control is allowed in an always_ff block");
        break;
    default:
        _timing_control_seen = 1;
        if (context == 44) Warning("%s in always_comb/always_latch is not allowed", "event control");
        DeferredCheck(this, context);
        break;
    }
    FunctionTimingCheck(this, scope, context);
    // Waiting on an automatic variable is allowed: the wait ends within the call that owns it.
    // Only constructs that may outlive the call (intra-assignment events of non-blocking
    // assignments, $monitor, $dumpvars) refuse them.
    VeriResolve::Exprs(_at, scope, 15);

    VeriStaticRestore<VeriExpression *> current(_current_clocking_event, nullptr);
    const unsigned infer = IsSystemVerilog() && _stmt && _at && VeriResolve::InCodes<32, 34, 35, 45>(context) &&
                           !_no_clock_multiple_events && !_no_clock_delay && !_no_clock_event_id;
    // The reasons this control records hold while its body is resolved.
    VeriStaticRestore<unsigned> multiple_events(_no_clock_multiple_events), delay(_no_clock_delay),
        event_id(_no_clock_event_id), multiple_clocks(_no_clock_multiple_clocks);
    VeriExpression *chosen = nullptr;
    const unsigned count = infer ? (IsSystemVerilog2005() ? (_at->Size() ? 1 : 0) : _at->Size()) : 0;
    // The body is walked once for all candidates (one bit each) when there are few enough of
    // them, else once for each candidate.
    const unsigned shared = count <= 8 * sizeof(uintptr_t);
    StmtIdVisit visit;
    if (shared) {
        for (unsigned i = 0; i < count; i++) {
            VeriExpression *event = static_cast<VeriExpression *>(_at->At(i));
            if (!QualifiesAsClock(event)) continue;
            visit._flags = StmtIdVisit::kCollect;
            visit._candidate = static_cast<uintptr_t>(1) << i;
            visit.TraverseNode(event->IsEventExpression() ? event->GetExpr() : event);
        }
        visit._flags = 0;
        if (visit._candidate) visit.TraverseNode(_stmt);
    }
    for (unsigned i = 0; i < count; i++) {
        VeriExpression *event = static_cast<VeriExpression *>(_at->At(i));
        if (!QualifiesAsClock(event)) continue;
        if (!shared) {
            delete visit._ids;
            visit._ids = nullptr;
            visit._referenced = 0;
            visit._flags = StmtIdVisit::kCollect;
            visit._candidate = 1;
            visit.TraverseNode(event->IsEventExpression() ? event->GetExpr() : event);
            visit._flags = 0;
            visit.TraverseNode(_stmt);
        }
        const uintptr_t bit = shared ? static_cast<uintptr_t>(1) << i : 1;
        if (visit._flags & StmtIdVisit::kEvent) {
            _no_clock_multiple_events = 1;
            break;
        }
        if (visit._flags & StmtIdVisit::kDelay) {
            _no_clock_delay = 1;
            break;
        }
        if (visit._referenced & bit) {
            _no_clock_event_id = 1;
            continue;
        }
        if (chosen) {
            _no_clock_multiple_clocks = 1;
            chosen = nullptr;
            break;
        }
        chosen = event;
        _clock_index = i;
    }
    _current_clocking_event = chosen ? chosen : current.Saved();
    VeriStmtCheck::Stmt(this, _stmt, scope, context);
    ResolveAttributes(scope);
}

void VeriWait::Resolve(VeriScope *scope, unsigned context)
{
    _potential_always_loop = 0;
    DeferredCheck(this, context);
    FunctionTimingCheck(this, scope, context);
    if (context == 44) Warning("%s in always_comb/always_latch is not allowed", "wait statement");
    VeriResolve::Condition(_cond, scope, 33);
    VeriStmtCheck::Stmt(this, _stmt, scope, context);
    ResolveAttributes(scope);
}

void VeriWaitOrder::Resolve(VeriScope *scope, unsigned context)
{
    DeferredCheck(this, context);
    FunctionTimingCheck(this, scope, context);
    VeriResolve::Exprs(_events, scope, 0);
    VeriStmtCheck::Stmt(this, _then_stmt, scope, context);
    VeriStmtCheck::Stmt(this, _else_stmt, scope, context);
    ResolveAttributes(scope);
}

void VeriEventTrigger::Resolve(VeriScope *scope, unsigned context)
{
    if (!_event_name) return;
    DeferredCheck(this, context);
    if (_control) _control->Resolve(scope, 14);
    _event_name->Resolve(scope, 23);
    const VeriIdDef *id = _event_name->GetId();
    // The upward search finds scopes by name; an event named alone is no scope and must
    // be declared where the trigger can see it.
    if (!id && scope && _event_name->IsIdRef() && _event_name->GetName())
        _event_name->Error("'%s' is not declared", _event_name->GetName());
    // Only a plain variable or net is known not to be an event; other kinds (ports of
    // interface or class type, formals) are left to elaboration.
    if (id && !id->IsEvent() && !id->IsLetId() && (id->IsNet() || id->IsReg()) && id->GetType() && id->GetType() != VERI_EVENT)
        Error("'%s' is not an event", id->Name());
    ResolveAttributes(scope);
}

// ---- Assertions ----

namespace {

// Whether a property takes its clock from its context: it has no clocking event of its own,
// neither written in it nor in a sequence or property it names. Names whose declarations
// cannot be looked into (formals, unresolved names) count as clocked, so that no clock is
// asked for where one may be given.
class OwnClockFinder : public VeriVisitor {
public:
    ~OwnClockFinder() override { delete _seen; }

    void VisitClockedSequence(VeriClockedSequence &) override { _clocked = 1; }
    void VisitSystemFunctionCall(VeriSystemFunctionCall &node) override
    {
        if (node.IsGlobalClockingFunction()) _clocked = 1;
        VeriVisitor::VisitSystemFunctionCall(node);
    }
    void VisitIdRef(VeriIdRef &node) override { Name(node.GetId(), node.GetName()); }
    void VisitSelectedName(VeriSelectedName &node) override
    {
        Name(node.GetId(), node.GetName());
        VeriVisitor::VisitSelectedName(node);
    }
    void VisitFunctionCall(VeriFunctionCall &node) override
    {
        Name(node.GetId(), node.GetName());
        VeriVisitor::VisitFunctionCall(node);
    }

    void Name(VeriIdDef *id, const char *name)
    {
        if (!id) {
            if (name) _clocked = 1;
            return;
        }
        if (id->IsSeqPropertyFormal() || id->IsPropertyFormal() || id->IsClockingId()) {
            _clocked = 1;
            return;
        }
        const VeriModuleItem *decl = id->GetModuleItem();
        const unsigned named = id->IsSequenceDeclId() || id->IsPropertyDeclId() ||
                               (decl && (decl->IsSequenceDecl() || decl->IsPropertyDecl()) && decl->GetId() == id);
        if (!named) return;
        if (!_seen) _seen = new Set(POINTER_HASH);
        if (!_seen->Insert(id)) return;
        _pending.InsertLast(id);
    }

    // Walks the property and every declaration it names, one after the other.
    unsigned IsClocked(VeriExpression *spec)
    {
        TraverseNode(spec);
        while (!_clocked && _pending.Size()) {
            VeriIdDef *id = static_cast<VeriIdDef *>(_pending.RemoveLast());
            VeriModuleItem *decl = id ? id->GetModuleItem() : nullptr;
            VeriExpression *body = decl ? decl->GetPropertySpec() : nullptr;
            if (!body) {
                _clocked = 1;
                break;
            }
            TraverseNode(body);
        }
        return _clocked;
    }

    unsigned _clocked = 0;
    Set *_seen = nullptr;
    Array _pending{2};
};

unsigned InsideChecker(const VeriScope *scope)
{
    for (const VeriScope *s = scope; s; s = s->Upper())
        if (s->Owner() && s->Owner()->IsCheckerId()) return 1;
    return 0;
}

} // namespace

void VeriAssertion::Resolve(VeriScope *scope, unsigned context)
{
    DeferredCheck(this, context);
    const unsigned keyword = GetAssertCoverProperty();
    const unsigned concurrent = IsConcurrentAssertion();
    VeriIdDef *sub = scope ? scope->GetContainingSubprogram() : nullptr;
    if (concurrent && sub) Error("illegal concurrent assertion in task/function");
    if (keyword == VERI_EXPECT && sub && sub->IsFunction()) Error("functions cannot contain time-controlled statements");
    if (concurrent && _timing_control_seen && IsSystemVerilog2005())
        Error("concurrent assertion after timimg control is not allowed");
    if (!IsImmediate() && VeriResolve::In(keyword, {VERI_ASSERT, VERI_COVER, VERI_ASSUME, VERI_RESTRICT})) {
        if (IsSystemVerilog2005() && scope && scope->Find(" loop_label"))
            Error("concurrent assertion statements are not allowed inside a loop statement");
        if (context == 46) Error("illegal concurrent assertion in action block");
    }

    VeriStaticRestore<VeriExpression *> current(_current_clocking_event);
    VeriStaticRestore<unsigned> in_assertion(_in_concurrent_assertion, concurrent ? 1u : _in_concurrent_assertion);
    unsigned property_context = 37;
    if (IsImmediate()) property_context = 0;
    else if (keyword == VERI_COVER && GetPropertyType() == VERI_SEQUENCE) property_context = 38;
    {
        VeriStaticRestore<unsigned> multiple_clocks(_no_clock_multiple_clocks, 0u);
        _disable_iff_seen = 0;
        VeriResolve::Expr(_property_spec, scope, property_context);
        if (_no_clock_multiple_clocks) SetAssertionFlag29();
    }

    if (GetPropertyType() == VERI_PROPERTY && _property_spec) {
        OwnClockFinder finder;
        const unsigned needs_clock = !finder.IsClocked(_property_spec);
        if (needs_clock && _current_clocking_event) {
            if (IsSystemVerilog2005() && VeriResolve::InCodes<34, 35, 45>(context) && _current_clocking_event == current.Saved() &&
                !QualifiesAsClock(_current_clocking_event))
                Error("edge must be specified for the contextually inferred clock");
        } else if (needs_clock) {
            unsigned reason = 0;
            if (_no_clock_multiple_events && (reason = 1)) Warning("no clock is inferred because multiple event controls were found");
            if (_no_clock_delay && (reason = 1)) Warning("no clock is inferred because delay controls were found");
            if (_no_clock_event_id && (reason = 1))
                Warning("no clock is inferred because an event control identifier was used in procedural code");
            if (_no_clock_multiple_clocks && (reason = 1))
                Warning("no clock is inferred because there are multiple possible clocks");
            // A checker's assertions take their clock from the checker's instantiation.
            if (!reason && !_default_clocking_exists && !InsideChecker(scope) && !UnitHasDefaultClocking(scope))
                Error("SVA directive is not sensitive to any clock");
        }
    }
    if (_current_clocking_event && !_in_checker) {
        VeriMapForCopy map(POINTER_HASH, 2);
        VeriExpression *copy = _current_clocking_event->CopyExpr(map);
        delete _inferred_clock;
        _inferred_clock = copy;
    }
    if (_default_clocking_exists && _default_clocking_event && _default_clocking_event == _current_clocking_event) SetAssertionFlag30();
    if (_disable_iff_seen) {
        SetAssertionFlag31();
        _disable_iff_seen = 0;
    }
    const unsigned action_context = IsDeferredAssertion() ? 49 : 46;
    VeriStmtCheck::Stmt(this, _then_stmt, scope, action_context);
    VeriStmtCheck::Stmt(this, _else_stmt, scope, action_context);
    ResolveAttributes(scope);
}
