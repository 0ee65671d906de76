// Resolution of the Verilog-AMS statements and expressions: analog blocks with the walk
// that refuses what an analog block may not hold, contribution statements, analog
// operators and analog events with their argument counts and contexts.
#include "Array.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriScope.h"
#include "veri_file.h"
#include "VeriResolve_Util.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"

// One flag shared by all analog blocks. VeriAmsAnalogBlock::Resolve raises it while its statement
// is resolved, and the built-in calls and analog events below read it to tell analog from digital
// context.
unsigned VeriAmsAnalogBlock::_within_analog_block = 0;

namespace {

// An empty position counts when there is more than one: f(a,,b) has three arguments, while f() and
// a missing list both have none.
unsigned ArgCount(const Array *args)
{
    if (!args) return 0;
    // "()" is one empty argument.
    if (args->Size() == 1 && !args->At(0)) return 0;
    return args->Size();
}

// The accepted argument counts of an analog function and the number its message names;
// 0 for a function without a count rule.
struct ArgLimits {
    // Both limits are inclusive. A reported value of 0 switches the count check off.
    unsigned least, most, reported;
};

ArgLimits LimitsOf(unsigned token)
{
    // The range test needs the math function tokens to stay contiguous from VERI_ABS to VERI_TANH;
    // a token added between them takes on this rule.
    if (token >= VERI_ABS && token <= VERI_TANH) return {1, 2, 2};
    switch (token) {
    case VERI_FLICKER_NOISE: return {2, 3, 3};
    case VERI_NOISE_TABLE:
    case VERI_WHITE_NOISE:
    case VERI_NOISE_TABLE_LOG:
    case VERI_DDT:
    case VERI_LAST_CROSSING: return {1, 2, 2};
    case VERI_DDX: return {2, 2, 2};
    case VERI_IDT: return {1, 4, 4};
    case VERI_IDTMOD:
    case VERI_TRANSITION: return {1, 5, 5};
    case VERI_LIMEXP: return {1, 1, 1};
    case VERI_ABSDELAY: return {2, 3, 3};
    case VERI_LAPLACE_ND:
    case VERI_LAPLACE_NP:
    case VERI_LAPLACE_ZD:
    case VERI_LAPLACE_ZP: return {3, 4, 4};
    case VERI_SLEW: return {1, 3, 3};
    case VERI_ZI_ND:
    case VERI_ZI_NP:
    case VERI_ZI_ZD:
    // The reported number is the upper limit, not the range: a call of this group with three
    // arguments falls below 4 and is told that 6 are required.
    case VERI_ZI_ZP: return {4, 6, 6};
    default: return {0, 0, 0};
    }
}

// Functions whose arguments name filter coefficients and tables rather than values.
unsigned TakesCoefficientArguments(unsigned token)
{
    // The filter tests also depend on token order, with each family numbered without gaps from its
    // ND to its ZP member. The answer chooses the context in which VeriAmsBuiltInFuncCall::Resolve
    // resolves the arguments.
    return token == VERI_NOISE_TABLE || token == VERI_NOISE_TABLE_LOG ||
                   (token >= VERI_LAPLACE_ND && token <= VERI_LAPLACE_ZP) || (token >= VERI_ZI_ND && token <= VERI_ZI_ZP)
               ? 1
               : 0;
}

// Walks the statement of an analog block for what it may not hold: analog operators under a
// condition, event control or loop that varies while the simulation runs, contributions
// under an event control, delays and waits.
class AnalogBlkVisit : public VeriVisitor {
public:
    // Nested nodes come through here too, so the depth guard covers the whole walk. When Enter
    // refuses, the subtree is skipped and Leave must not be called; otherwise each Enter is paired
    // with one Leave.
    void TraverseNode(VeriTreeNode *node) override
    {
        if (!node || !VeriResolve::Enter(node)) return;
        VeriVisitor::TraverseNode(node);
        VeriResolve::Leave();
    }

    void VisitAmsBuiltInFuncCall(VeriAmsBuiltInFuncCall &node) override
    {
        // The three refused contexts are tested in one mask. VERI_DDX is exempt here, just as it
        // is exempt from the analog block check in VeriAmsBuiltInFuncCall::Resolve.
        if (node.IsAnalogOperator() && node.GetFunctionToken() != VERI_DDX && (_flags & (kConditional | kEvent | kLoop))) {
            // Several flags can be set at once, but one message is given: the condition wins over
            // the event control, and that over the loop. With flags 1 and 4 set, the value 5 is
            // reported as a conditional statement.
            const char *where = (_flags & kConditional) ? "conditional statement with non constant condition"
                                : (_flags & kEvent)     ? "event control statement"
                                                        : "repeat/while/non-genvar-for loop";
            node.Error("analog operators cannot be used in %s", where);
            // A refused call is not walked further, so operators nested in its arguments do not
            // add errors of their own.
            return;
        }
        VeriVisitor::VisitAmsBuiltInFuncCall(node);
    }

    void VisitAmsBranchContribution(VeriAmsBranchContribution &node) override
    {
        // The walk goes on after the error, so the target and value of the contribution are still
        // checked.
        if (_flags & kEvent) node.Error("contribution statement cannot be used inside an event control block");
        VeriVisitor::VisitAmsBranchContribution(node);
    }

    void VisitAmsIndirectBranchAssign(VeriAmsIndirectBranchAssign &node) override
    {
        if (_flags & kEvent) node.Error("contribution statement cannot be used inside an event control block");
        VeriVisitor::VisitAmsIndirectBranchAssign(node);
    }

    void VisitBlockingAssign(VeriBlockingAssign &node) override
    {
        // A plain assignment has no control and passes. A control with a delay is reported as a
        // delay, and any other control as an event.
        const VeriDelayOrEventControl *control = node.GetControl();
        if (control && control->GetDelayControl())
            node.Error("%s cannot be used inside an analog block", "blocking delays");
        else if (control)
            node.Error("%s cannot be used inside an analog block", "blocking events");
    }

    void VisitDelayControlStatement(VeriDelayControlStatement &node) override
    {
        node.Error("%s cannot be used inside an analog block", "blocking delays");
    }

    void VisitWait(VeriWait &node) override { node.Error("%s cannot be used inside an analog block", "waits"); }

    void VisitIdRef(VeriIdRef &node) override
    {
        // Acts only while VisitFor walks a loop header. One name that is not constant is enough to
        // mark the whole header as varying.
        if ((_flags & kLoopHeader) && !node.IsConstExpr()) _flags |= kVaryingHeader;
    }

    void VisitEventControlStatement(VeriEventControlStatement &node) override
    {
        // Only the controlled statement is walked under the event flag; the event expression
        // itself is not visited.
        With(kEvent, node.GetStatement());
    }

    void VisitFor(VeriFor &node) override
    {
        const unsigned saved = _flags;
        // The varying mark is cleared first, so that it speaks for this header alone, and
        // kLoopHeader turns on the recording in VisitIdRef. Flags of the enclosing statements stay
        // set during the header walk.
        _flags = (_flags & ~kVaryingHeader) | kLoopHeader;
        TraverseArray(node.GetInitials());
        TraverseNode(node.GetCondition());
        TraverseArray(node.GetRepetitions());
        // The mark has to be read before the flags are restored, since restoring wipes it.
        const unsigned varying = _flags & kVaryingHeader;
        _flags = saved;
        // A header of constants adds no flag, so operators in the body are judged by the enclosing
        // context alone.
        With(varying ? kLoop : 0, node.GetStatement());
    }

    void VisitWhile(VeriWhile &node) override
    {
        // The condition is walked in the surrounding context and only the body counts as inside
        // the loop. Unlike a for loop, while and repeat set kLoop whether or not the condition is
        // constant.
        TraverseNode(node.GetCondition());
        With(kLoop, node.GetStatement());
    }

    void VisitRepeat(VeriRepeat &node) override
    {
        TraverseNode(node.GetCondition());
        With(kLoop, node.GetStatement());
    }

    void VisitConditionalStatement(VeriConditionalStatement &node) override
    {
        // The condition is evaluated in any case, so it is walked without the new flag. Both
        // branches get the flag, since either may be skipped when the condition varies. A constant
        // condition adds nothing.
        const unsigned varying = Varying(node.GetIfExpr());
        TraverseNode(node.GetIfExpr());
        With(varying, node.GetThenStatement());
        With(varying, node.GetElseStatement());
    }

    void VisitCaseStatement(VeriCaseStatement &node) override
    {
        const unsigned varying = Varying(node.GetCondition());
        TraverseNode(node.GetCondition());
        const unsigned saved = _flags;
        // All case items are walked under the flag, labels as well as statements, because the
        // array is traversed as a whole. This is With written out for an array.
        _flags |= varying;
        TraverseArray(node.GetCaseItems());
        _flags = saved;
    }

    void VisitQuestionColon(VeriQuestionColon &node) override
    {
        // The conditional operator follows the same rule as the conditional statement: an analog
        // operator in either result is refused when the condition is not constant.
        const unsigned varying = Varying(node.GetCondition());
        TraverseNode(node.GetCondition());
        With(varying, node.GetThenExpression());
        With(varying, node.GetElseExpression());
    }

private:
    // Each value is a separate bit so that contexts can be combined. kConditional, kEvent and
    // kLoop describe what surrounds a node, while kLoopHeader and kVaryingHeader serve only the
    // header walk of VisitFor.
    static constexpr unsigned kConditional = 1, kLoopHeader = 2, kEvent = 4, kVaryingHeader = 8, kLoop = 16;

    static unsigned Varying(const VeriExpression *condition)
    {
        return condition && !condition->IsConstExpr() ? kConditional : 0;
    }

    // Adds flags for one subtree. The saved word is put back whole instead of clearing the added
    // bits: under an outer varying condition kConditional is already set, and clearing it after an
    // inner one would lose the outer context.
    void With(unsigned flags, VeriTreeNode *node)
    {
        const unsigned saved = _flags;
        _flags |= flags;
        TraverseNode(node);
        _flags = saved;
    }

    unsigned _flags = 0;
};

} // namespace

void VeriAmsAnalogBlock::Resolve(VeriScope *scope, unsigned context)
{
    // Must be set before the statement is resolved, because nested calls and events consult it
    // during their own Resolve.
    _within_analog_block = 1;
    if (_stmt && VeriResolve::Enter(this, "statement")) {
        _stmt->Resolve(scope, context);
        VeriResolve::Leave();
    }
    AnalogBlkVisit walk;
    // The walk comes after resolution, when names have had their chance to be bound, and its tests
    // for constant expressions work on that tree. A null statement is accepted by TraverseNode.
    walk.TraverseNode(_stmt);
    ResolveAttributes(scope);
    _within_analog_block = 0;
}

void VeriAmsBranchContribution::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Expr(_target, scope, 0);
    VeriResolve::Expr(_value, scope, 0);
    // A paramset only sets the parameters of the module it stands for.
    for (VeriScope *s = scope; s; s = s->Upper()) {
        const VeriIdDef *owner = s->Owner();
        // Scopes without an owner, or owned by something else, are passed over. Thus a
        // contribution in a block nested inside a paramset is still found, and the break keeps it
        // to one error.
        if (!owner || !owner->IsAmsParamsetId()) continue;
        Error("paramset shall not use %s", "contribution statement");
        break;
    }
}

void VeriAmsIndirectBranchAssign::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Expr(_target, scope, 0);
    VeriResolve::Expr(_equation, scope, 0);
    // The equation's left side is what the branch is solved for: a probe, or the derivative or
    // an integral of one (ddt, idt, idtmod), never another analog operator's filtered value.
    const VeriExpression *left = _equation ? _equation->GetLeft() : nullptr;
    // The class id is tested along with the operator property because the cast below needs a
    // built-in call node.
    if (left && left->GetClassId() == ID_VeriAmsBuiltInFuncCall && left->IsAnalogOperator()) {
        const unsigned token = static_cast<const VeriAmsBuiltInFuncCall *>(left)->GetFunctionToken();
        if (token != VERI_DDT && token != VERI_IDT && token != VERI_IDTMOD)
            left->Error("analog operator %s is not allowed on the left hand side of equality operator", PrintToken(token));
    }
}

void VeriAmsBuiltInFuncCall::Resolve(VeriScope *scope, unsigned /*context*/)
{
    // Analog calls nest in their arguments: each is a level of the depth guard.
    if (VeriResolve::Enter(this)) {
        // Coefficient and table arguments are resolved in context 65, all others in context 0. If
        // the depth guard refuses, the arguments stay unresolved but the checks on count and
        // context still run.
        VeriResolve::Exprs(_args, scope, TakesCoefficientArguments(_function_token) ? 65 : 0);
        VeriResolve::Leave();
    }
    const ArgLimits limits = LimitsOf(_function_token);
    const unsigned count = ArgCount(_args);
    // For example, VERI_LIMEXP has limits 1 and 1, so a call with two arguments is reported as
    // requiring 1. A function that falls to the default has reported 0 and is not checked.
    if (limits.reported && (count < limits.least || count > limits.most))
        Error("'%s' requires %d arguments", PrintToken(_function_token), (int)limits.reported);
    if (IsAnalogOperator() && _function_token != VERI_DDX && !VeriAmsAnalogBlock::_within_analog_block)
        Error("analog operator %s cannot be used outside an analog block", PrintToken(_function_token));
    ResolveAttributes(scope);
}

void VeriAmsAnalogEventExpr::Resolve(VeriScope *scope, unsigned context)
{
    if (VeriResolve::Enter(this)) {
        VeriResolve::Exprs(_args, scope, context);
        VeriResolve::Leave();
    }
    // The count comes from ArgCount, so an event written with empty parentheses has 0 arguments
    // and fails the lower limit of the events that have one.
    const unsigned count = ArgCount(_args);
    const char *keyword = PrintToken(_event_token);
    switch (_event_token) {
    case VERI_CROSS:
        if (count < 1 || count > 5) Error("'%s' requires %d arguments", keyword, 5);
        break;
    case VERI_ABOVE:
    case VERI_TIMER:
        if (count < 1 || count > 4) Error("'%s' requires %d arguments", keyword, 4);
        break;
    case VERI_INITIAL_STEP:
    case VERI_FINAL_STEP:
        // These two events have no count rule here; only the place matters, told by the flag the
        // analog block sets.
        if (!VeriAmsAnalogBlock::_within_analog_block) Error("analog event %s is not allowed in digital context", keyword);
        break;
    case VERI_ABSDELTA: {
        if (count < 2 || count > 5) Error("'%s' requires %d arguments", keyword, 5);
        // The enable argument is the fifth, so index 4 is read only when the count is exactly 5.
        // It may still be an empty position, hence the null test that follows.
        const VeriExpression *enable = count == 5 ? static_cast<const VeriExpression *>(_args->At(4)) : nullptr;
        if (enable && enable->IsAnalogOperator())
            enable->Warning("enable argument of 'absdelta' cannot be analog filter function");
        break;
    }
    default: break;
    }
    ResolveAttributes(scope);
}

void VeriAmsNature::Resolve(VeriScope *scope, unsigned /*context*/)
{
    const char *name = _id && _id->Name() ? _id->Name() : "";
    if (!_parent) {
        // A nature without a parent has nowhere to inherit from, so all three attributes must be
        // present. One error covers whichever are missing.
        if (!GetNatureAttribute("abstol") || !GetNatureAttribute("access") || !GetNatureAttribute("units"))
            Error("all required attributes (abstol, access and units) must be specified for base nature '%s'", name);
        ResolveAttributes(scope);
        return;
    }
    if (_parent->GetClassId() == ID_VeriIdRef) {
        // A parent that remains unbound gets no message from this function; only a name bound to
        // something other than a nature is reported here.
        _parent->Resolve(scope, 65);
        const VeriIdDef *parent = _parent->GetId();
        if (parent && !parent->IsAmsNatureId()) Error("nature '%s' can only be derived from another nature", name);
    } else {
        // discipline.potential or discipline.flow: the prefix must name a discipline.
        (void)GetParentNature();
    }
    // Units belong to the base nature, and compatibility compares the units of bases only. Even
    // repeating the same units in a derived nature is an error.
    if (GetNatureAttribute("units")) Error("derived nature '%s' cannot define or change attribute units", name);
    const VeriExpression *access = GetNatureAttribute("access");
    // The base is found after the parent name has been resolved, since GetBaseNature reads the
    // identifier bound to it. It is null when the chain does not end at a nature declaration.
    const VeriAmsNature *base = Of(GetBaseNature());
    const VeriExpression *base_access = base && base != this ? base->GetNatureAttribute("access") : nullptr;
    // Unlike units, access may be repeated with the same name; only a different name is an error.
    // The comparison is skipped unless both attributes are written as names.
    if (access && base_access && access->GetName() && base_access->GetName() &&
        !Strings::equal(access->GetName(), base_access->GetName()))
        Error("derived nature '%s' cannot change attribute access", name);
    ResolveAttributes(scope);
}

void VeriAmsDiscipline::Resolve(VeriScope *scope, unsigned /*context*/)
{
    const char *name = _id && _id->Name() ? _id->Name() : "";
    const VeriIdDef *potential = nullptr, *flow = nullptr;
    // A binding written (its nature name, which may name no nature), per potential and flow.
    const VeriName *written[2] = {nullptr, nullptr};
    // The first pass resolves and records all bindings, so that the second can check an override
    // written before the binding it refers to.
    for (unsigned i = 0; _items && i < _items->Size(); i++) {
        const VeriAmsDisciplineItem *item = static_cast<const VeriAmsDisciplineItem *>(_items->At(i));
        if (!item || !item->IsNatureBinding() || !item->GetBoundNature()) continue;
        VeriName *nature = item->GetBoundNature();
        nature->Resolve(scope, 23);
        // Used as a choice between the two identifiers and as the index into written: 0 for
        // potential, 1 for flow.
        const unsigned is_flow = Strings::equal(item->GetBoundNatureName(), "flow");
        (is_flow ? flow : potential) = nature->GetId();
        if (!written[is_flow]) written[is_flow] = nature;
    }
    for (unsigned i = 0; _items && i < _items->Size(); i++) {
        const VeriAmsDisciplineItem *item = static_cast<const VeriAmsDisciplineItem *>(_items->At(i));
        if (!item || !item->IsAttributeOverride() || !item->GetAttributeName()) continue;
        const VeriName *attribute_name = item->GetAttributeName();
        // The suffix is the attribute being overridden and the prefix, read further down, is the
        // kind of nature. In potential.abstol these are abstol and potential.
        const char *attribute = attribute_name->GetSuffix();
        if (attribute && !Strings::equal(attribute, "abstol") && !Strings::equal(attribute, "ddt_nature") &&
            !Strings::equal(attribute, "idt_nature"))
            item->Error("attribute '%s' cannot be overridden from discipline '%s'", attribute, name);
        // potential.abstol overrides an attribute of the potential nature, which must be bound.
        const VeriExpression *prefix = attribute_name->GetPrefix();
        const char *kind = prefix ? prefix->GetName() : nullptr;
        const unsigned is_flow = Strings::equal(kind, "flow");
        // Overrides without a suffix, or with a prefix that is neither potential nor flow, have no
        // binding to be checked against.
        if (!attribute || (!is_flow && !Strings::equal(kind, "potential"))) continue;
        if ((is_flow ? flow : potential) && (is_flow ? flow : potential)->IsAmsNatureId()) continue;
        // Tells two failures apart: a binding was written but its name is no nature, or no binding
        // of that kind was written at all.
        if (const VeriName *bound = written[is_flow])
            item->Error("%s nature '%s' is not defined", kind, bound->GetName() ? bound->GetName() : "");
        else
            item->Error("%s nature is not specified in the discipline; attribute '%s' cannot be overridden", kind, attribute);
    }
    // Compares resolved identifiers, so two bindings that both failed to resolve are not taken for
    // the same nature.
    if (potential && potential == flow)
        Error("nature '%s' cannot be specified for both potential and flow in discipline '%s'", potential->Name(), name);
    ResolveAttributes(scope);
}

void VeriAmsBranchDecl::Resolve(VeriScope *scope, unsigned /*context*/)
{
    // Terminals are resolved first because the duplicate check and CheckTerminalDisciplines both
    // read the identifiers bound to them.
    VeriResolve::Exprs(_terminals, scope, 54);
    for (unsigned i = 0; _branch_ids && i < _branch_ids->Size(); i++)
        if (VeriIdDef *id = static_cast<VeriIdDef *>(_branch_ids->At(i))) id->Resolve(scope, 65);
    ResolveAttributes(scope);
    // A node named twice: a whole net (or port branch) named again, or one bit of a net
    // selected twice alike.
    Array nodes(2);
    for (unsigned i = 0; _terminals && i < _terminals->Size(); i++) {
        const VeriExpression *terminal = static_cast<const VeriExpression *>(_terminals->At(i));
        if (!TerminalId(terminal)) continue;
        // The printed text identifies the node, so p named twice gives a warning while p[0] and
        // p[1] are different nodes. The texts are owned by this function and kept in the array
        // until the loop below frees them.
        char *text = terminal->PrettyPrintToString();
        for (unsigned j = 0; j < nodes.Size(); j++) {
            if (!Strings::equal(static_cast<const char *>(nodes.At(j)), text)) continue;
            // The break leaves only the inner search, so a repeated terminal gives one warning
            // however many earlier ones it equals, and its text is still stored for freeing.
            Warning("branch declaration contains the same node as branch terminals");
            break;
        }
        nodes.InsertLast(text);
    }
    for (unsigned j = 0; j < nodes.Size(); j++) Strings::free(static_cast<char *>(nodes.At(j)));
    CheckTerminalDisciplines(0);
}

// ==== Connect modules and connect rules ====

void VeriAmsConnectModule::CheckConnectModule() const
{
    // The checks build on each other: the port count must be exactly two before both ports are
    // read, and the domain is judged only when both disciplines are known.
    const char *name = Name() ? Name() : "";
    const Array *ports = GetPorts();
    if (!ports || ports->Size() != 2) {
        Error("connect module '%s' should have two ports", name);
        return;
    }
    const VeriIdDef *first = static_cast<const VeriIdDef *>(ports->At(0));
    const VeriIdDef *second = static_cast<const VeriIdDef *>(ports->At(1));
    if (!first || !second) return;
    // One port is of the continuous domain, the other of the discrete one.
    const VeriIdDef *first_discipline = first->GetTypeScopeOwner();
    const VeriIdDef *second_discipline = second->GetTypeScopeOwner();
    if (first_discipline && second_discipline &&
        first_discipline->IsContinuousDiscipline() == second_discipline->IsContinuousDiscipline())
        Error("illegal discipline for the ports in connect module '%s'", name);
    // Two direction pairs are legal: both ports inout, or one input facing one output in either
    // order. Two inputs, or an inout with an output, are reported.
    const unsigned through = first->IsInout() && second->IsInout();
    const unsigned across = (first->IsInput() && second->IsOutput()) || (first->IsOutput() && second->IsInput());
    if (!through && !across) Error("illegal direction for the ports in connect module '%s'", name);
}

void VeriAmsConnectRule::Resolve(VeriScope *scope, unsigned context)
{
    for (unsigned i = 0; _items && i < _items->Size(); i++)
        if (VeriAmsConnectRuleItem *item = static_cast<VeriAmsConnectRuleItem *>(_items->At(i))) {
            // The order matters: Resolve binds names quietly and unbinds wrong ones, then
            // ResolveConnectModuleParams looks the remaining names up again and reports them.
            item->Resolve(scope, context);
            // The connect module named, its parameters and ports, and the disciplines.
            item->ResolveConnectModuleParams(scope);
        }
    ResolveAttributes(scope);
}

namespace {

// Resolves a discipline name; a name bound to anything else is unbound.
void ResolveDisciplineName(VeriName *name, VeriScope *scope)
{
    if (!name) return;
    name->Resolve(scope, 23);
    const VeriIdDef *id = name->GetId();
    // Clearing the binding lets BindDisciplineName search the scope afresh by name instead of
    // keeping the wrong identifier.
    if (id && !id->IsAmsDisciplineId()) name->SetReferencedVariable(nullptr);
}

// The discipline a name of a connect rule stands for, bound to it; a name that stays
// unknown or names something else is reported. Null for none.
VeriIdDef *BindDisciplineName(VeriName *name, VeriScope *scope)
{
    if (!name) return nullptr;
    VeriIdDef *id = name->GetId();
    const char *text = name->GetName();
    // The scope is searched only when the name is not bound yet, and a name without text cannot be
    // searched for.
    if (!id && scope && text) id = scope->Find(text, name);
    if (!id) {
        name->Error("'%s' is not declared", text ? text : "");
        return nullptr;
    }
    if (!id->IsAmsDisciplineId()) {
        name->Error("'%s' is not a discipline identifier", id->Name());
        return nullptr;
    }
    name->SetReferencedVariable(id);
    return id;
}

// Gives message arguments that are never null, so an absent identifier prints as an empty name.
const char *NameOf(const VeriIdDef *id) { return id && id->Name() ? id->Name() : ""; }

} // namespace

void VeriAmsConnectInsertion::Resolve(VeriScope *scope, unsigned /*context*/)
{
    if (_module_name) {
        _module_name->Resolve(scope, 23);
        const VeriIdDef *id = _module_name->GetId();
        // Only a name bound to the wrong kind of unit is warned about here. An unbound name is
        // left for ResolveConnectModuleParams, which also searches a library.
        if (id && !id->IsAmsConnectModuleId()) {
            _module_name->Warning("'%s' is not a connect module", id->Name());
            _module_name->SetReferencedVariable(nullptr);
        }
    }
    VeriResolve::Exprs(_param_overrides, scope, 9);
    ResolveDisciplineName(_first_discipline, scope);
    ResolveDisciplineName(_second_discipline, scope);
}

void VeriAmsConnectInsertion::ResolveConnectModuleParams(VeriScope *scope)
{
    const char *module_name = _module_name ? _module_name->GetName() : nullptr;
    // The connect module: the unit the name is bound to, else the unit of that name in the
    // library of the unit around the rule, else in the work library.
    const VeriIdDef *module_id = _module_name ? _module_name->GetId() : nullptr;
    VeriModule *module = module_id ? module_id->GetModule() : nullptr;
    if (!module && module_name) {
        const VeriIdDef *around_id = scope ? scope->GetContainingModule() : nullptr;
        const VeriModule *around = around_id ? around_id->GetModule() : nullptr;
        // The library of the surrounding module takes precedence; the work library is used when
        // there is no surrounding module or it has no library.
        VeriLibrary *library = around && around->GetLibrary() ? around->GetLibrary() : veri_file::GetWorkLibrary();
        if (!library) {
            Warning("'%s' is not a connect module", module_name);
            return;
        }
        module = library->GetModule(module_name, 1, 1);
    }
    // Everything below needs the module's parameters and ports, so the checks stop here when no
    // connect module is found. The discipline names are then not bound or reported either.
    if (!module || !module->IsAmsConnectModule()) {
        if (module_name) Warning("'%s' is not a connect module", module_name);
        return;
    }
    const char *name = module->Name() ? module->Name() : "";
    const char *keyword = PrintToken(module->GetKeyword());
    const Array *parameters = module->GetParameters();
    const unsigned count = parameters ? parameters->Size() : 0;
    for (unsigned i = 0; _param_overrides && i < _param_overrides->Size(); i++) {
        const VeriExpression *override_value = static_cast<const VeriExpression *>(_param_overrides->At(i));
        // An open position overrides nothing, but it still advances the index, so later positional
        // overrides keep their place.
        if (!override_value || override_value->IsPortOpen()) continue;
        if (!count) override_value->Warning("%s does not expect any parameters", name);
        const char *formal = override_value->GetNamedFormal();
        if (!formal) {
            // Positional overrides are matched by index alone. With two parameters, the third
            // override has index 2 and is reported as the module not having 3 parameters.
            if (i >= count) override_value->Error("%s '%s' does not have %d parameters", keyword, name, (int)(i + 1));
            continue;
        }
        VeriIdDef *parameter = module->GetParameter(formal);
        // The local scope can return any kind of name, which is why the result is then tested for
        // being a parameter, and after that for being one that can be overridden.
        if (!parameter && module->LocalScope()) parameter = module->LocalScope()->FindLocal(formal);
        if (!parameter) {
            override_value->Error("%s '%s' does not have a parameter named %s", keyword, name, formal);
        } else if (!parameter->IsParam()) {
            override_value->Error("'%s' is not a parameter", parameter->Name());
        } else if (parameter->GetKind() != VERI_PARAMETER) {
            override_value->Error("%s '%s' cannot be overwritten", PrintToken(parameter->GetKind()), parameter->Name());
        }
    }
    VeriIdDef *first = BindDisciplineName(_first_discipline, scope);
    VeriIdDef *second = BindDisciplineName(_second_discipline, scope);
    // Each port of the module is joined to the insertion's discipline of its own domain.
    const Array *ports = module->GetPorts();
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        const VeriIdDef *port_discipline = port ? port->GetTypeScopeOwner() : nullptr;
        if (!port_discipline) continue;
        // If the first discipline is absent or of the other domain, the second is taken without a
        // domain test. When neither fits the port's domain, the mismatch shows up in IsCompatible.
        const VeriIdDef *mine = first && first->IsContinuousDiscipline() == port_discipline->IsContinuousDiscipline() ? first : second;
        const VeriAmsDiscipline *decl = VeriAmsDiscipline::Of(mine);
        const VeriAmsDiscipline *port_decl = VeriAmsDiscipline::Of(port_discipline);
        if (decl && port_decl && !decl->IsCompatible(port_decl))
            Error("discipline '%s' is not compatible with discipline '%s' of connect module port '%s'", NameOf(mine),
                  NameOf(port_discipline), NameOf(port));
    }
    // The direction override is checked only when both directions are given, by the same pairing
    // rule as the ports in CheckConnectModule.
    if (_first_direction && _second_direction) {
        const unsigned through = _first_direction == VERI_INOUT && _second_direction == VERI_INOUT;
        const unsigned across = (_first_direction == VERI_INPUT && _second_direction == VERI_OUTPUT) ||
                                (_first_direction == VERI_OUTPUT && _second_direction == VERI_INPUT);
        if (!through && !across) Error("illegal port direction override for connect module '%s'", name);
    }
}

void VeriAmsConnectResolution::Resolve(VeriScope *scope, unsigned /*context*/)
{
    for (unsigned i = 0; _disciplines && i < _disciplines->Size(); i++)
        ResolveDisciplineName(static_cast<VeriName *>(_disciplines->At(i)), scope);
    ResolveDisciplineName(_resolved, scope);
}

void VeriAmsConnectResolution::ResolveConnectModuleParams(VeriScope *scope)
{
    const VeriIdDef *previous = nullptr;
    for (unsigned i = 0; _disciplines && i < _disciplines->Size(); i++) {
        VeriName *name = static_cast<VeriName *>(_disciplines->At(i));
        // Reports a name that is unknown or no discipline and returns null; that entry is then
        // left out of the comparison.
        const VeriIdDef *discipline = BindDisciplineName(name, scope);
        if (!discipline) continue;
        const VeriAmsDiscipline *decl = VeriAmsDiscipline::Of(discipline);
        const VeriAmsDiscipline *previous_decl = VeriAmsDiscipline::Of(previous);
        if (decl && previous_decl && !previous_decl->IsCompatible(decl))
            name->Warning("connect resolution specified discipline '%s' is not compatible to discipline '%s'", NameOf(previous),
                          NameOf(discipline));
        // Each discipline is compared with the one before it, not with all earlier ones: for A, B,
        // C the pairs are A with B and B with C. An incompatible entry still becomes the next
        // one's partner.
        previous = discipline;
    }
}

// ==== Paramsets ====

VeriModule *VeriAmsParamSet::GetTargetModule() const
{
    const VeriAmsParamSet *paramset = this;
    // A chain of paramsets ends at a module; a ring ends at its length bound.
    for (unsigned depth = 0; paramset && depth < 64; depth++) {
        const VeriName *target = paramset->GetTargetName();
        if (!target) return nullptr;
        const VeriIdDef *id = target->GetId();
        VeriModule *module = id ? id->GetModule() : nullptr;
        // The name may not be bound yet, so the work library is searched for it. This lets the
        // chain be followed before each paramset in it has bound its target.
        if (!module && target->GetName()) {
            VeriLibrary *work = veri_file::GetWorkLibrary();
            module = work ? work->GetModule(target->GetName(), 1, 1) : nullptr;
        }
        // A real module ends the chain, and so does a failed lookup, which returns null. Two
        // paramsets that name each other alternate until the depth bound and then give null as
        // well.
        if (!module || !module->IsParamset()) return module;
        paramset = static_cast<const VeriAmsParamSet *>(module);
    }
    return nullptr;
}

void VeriAmsParamSet::FinishAnalysis()
{
    VeriModule::FinishAnalysis();
    if (_target_name) {
        const char *target = _target_name->GetName();
        VeriLibrary *work = veri_file::GetWorkLibrary();
        VeriModule *module = work && target ? work->GetModule(target, 1, 1) : nullptr;
        VeriIdDef *id = module ? module->GetId() : nullptr;
        // The binding is set even when the lookup fails, so a null identifier replaces any earlier
        // one.
        _target_name->SetReferencedVariable(id);
        // Records that this scope depends on the target's scope, where the parameter names are
        // looked up. A paramset that names itself is left out.
        if (id && module->LocalScope() && _scope && module != this) _scope->DependsOn(module->LocalScope());
    }
    // The present scope is global state shared with other code, so it is switched to the
    // paramset's scope for its statements and put back afterwards.
    VeriScope *saved_scope = VeriNode::_present_scope;
    VeriNode::_present_scope = _scope;
    for (unsigned i = 0; _paramset_stmts && i < _paramset_stmts->Size(); i++)
        if (VeriModuleItem *stmt = static_cast<VeriModuleItem *>(_paramset_stmts->At(i))) stmt->Resolve(_scope, 65);
    VeriNode::_present_scope = saved_scope;
}

void VeriAmsParamsetStmt::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Expr(_value, scope, 0);
    if (!_param_name) return;
    // The parameter of the module the nearest enclosing paramset stands for.
    VeriScope *look = scope;
    for (VeriScope *s = scope; s; s = s->Upper()) {
        const VeriIdDef *owner = s->Owner();
        const VeriModule *unit = owner && owner->IsAmsParamsetId() ? owner->GetModule() : nullptr;
        // The search goes on upward until a scope belongs to a paramset; inner scopes without one
        // do not count.
        if (!unit || !unit->IsParamset()) continue;
        const VeriModule *target = static_cast<const VeriAmsParamSet *>(unit)->GetTargetModule();
        // When the target is not found the lookup scope becomes null on purpose of the next step:
        // the name is not searched in the paramset's own scope, and the parameter stays unset.
        look = target ? target->LocalScope() : nullptr;
        break;
    }
    // Outside any paramset the search uses the scope passed in. A name that is not found leaves a
    // null parameter and gives no message here.
    _param_id = look ? look->Find(_param_name, this) : nullptr;
}

void VeriAmsAliasParamDecl::Resolve(VeriScope *scope, unsigned /*context*/)
{
    if (!_target) return;
    _target->Resolve(scope, 9);
    VeriIdDef *target = _target->GetId();
    // An unresolved target skips both branches, so the alias is tied only to an identifier known
    // to be a parameter.
    if (target && !target->IsParam()) {
        _target->Error("'%s' is not a parameter", target->Name());
    } else if (target && _alias) {
        _alias->SetActualId(target);
    }
    ResolveAttributes(scope);
}
