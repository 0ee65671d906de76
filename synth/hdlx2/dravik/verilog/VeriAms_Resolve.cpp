// Resolution of the Verilog-AMS statements and expressions: analog blocks with the walk
// that refuses what an analog block may not hold, contribution statements, analog
// operators and analog events with their argument counts and contexts.
#include "Array.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriId.h"
#include "VeriResolve_Util.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"

unsigned VeriAmsAnalogBlock::_within_analog_block = 0;

namespace {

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
    unsigned least, most, reported;
};

ArgLimits LimitsOf(unsigned token)
{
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
    case VERI_ZI_ZP: return {4, 6, 6};
    default: return {0, 0, 0};
    }
}

// Functions whose arguments name filter coefficients and tables rather than values.
unsigned TakesCoefficientArguments(unsigned token)
{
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
    void TraverseNode(VeriTreeNode *node) override
    {
        if (!node || !VeriResolve::Enter(node)) return;
        VeriVisitor::TraverseNode(node);
        VeriResolve::Leave();
    }

    void VisitAmsBuiltInFuncCall(VeriAmsBuiltInFuncCall &node) override
    {
        if (node.IsAnalogOperator() && node.GetFunctionToken() != VERI_DDX && (_flags & (kConditional | kEvent | kLoop))) {
            const char *where = (_flags & kConditional) ? "conditional statement with non constant condition"
                                : (_flags & kEvent)     ? "event control statement"
                                                        : "repeat/while/non-genvar-for loop";
            node.Error("analog operators cannot be used in %s", where);
            return;
        }
        VeriVisitor::VisitAmsBuiltInFuncCall(node);
    }

    void VisitAmsBranchContribution(VeriAmsBranchContribution &node) override
    {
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
        if ((_flags & kLoopHeader) && !node.IsConstExpr()) _flags |= kVaryingHeader;
    }

    void VisitEventControlStatement(VeriEventControlStatement &node) override
    {
        With(kEvent, node.GetStatement());
    }

    void VisitFor(VeriFor &node) override
    {
        const unsigned saved = _flags;
        _flags = (_flags & ~kVaryingHeader) | kLoopHeader;
        TraverseArray(node.GetInitials());
        TraverseNode(node.GetCondition());
        TraverseArray(node.GetRepetitions());
        const unsigned varying = _flags & kVaryingHeader;
        _flags = saved;
        With(varying ? kLoop : 0, node.GetStatement());
    }

    void VisitWhile(VeriWhile &node) override
    {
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
        _flags |= varying;
        TraverseArray(node.GetCaseItems());
        _flags = saved;
    }

    void VisitQuestionColon(VeriQuestionColon &node) override
    {
        const unsigned varying = Varying(node.GetCondition());
        TraverseNode(node.GetCondition());
        With(varying, node.GetThenExpression());
        With(varying, node.GetElseExpression());
    }

private:
    static constexpr unsigned kConditional = 1, kLoopHeader = 2, kEvent = 4, kVaryingHeader = 8, kLoop = 16;

    static unsigned Varying(const VeriExpression *condition)
    {
        return condition && !condition->IsConstExpr() ? kConditional : 0;
    }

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
    _within_analog_block = 1;
    if (_stmt && VeriResolve::Enter(this, "statement")) {
        _stmt->Resolve(scope, context);
        VeriResolve::Leave();
    }
    AnalogBlkVisit walk;
    walk.TraverseNode(_stmt);
    ResolveAttributes(scope);
    _within_analog_block = 0;
}

void VeriAmsBranchContribution::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Expr(_target, scope, 0);
    VeriResolve::Expr(_value, scope, 0);
}

void VeriAmsIndirectBranchAssign::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriResolve::Expr(_target, scope, 0);
    VeriResolve::Expr(_equation, scope, 0);
    // The equation's left side is what the branch is solved for: a probe, or the derivative or
    // an integral of one (ddt, idt, idtmod), never another analog operator's filtered value.
    const VeriExpression *left = _equation ? _equation->GetLeft() : nullptr;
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
        VeriResolve::Exprs(_args, scope, TakesCoefficientArguments(_function_token) ? 65 : 0);
        VeriResolve::Leave();
    }
    const ArgLimits limits = LimitsOf(_function_token);
    const unsigned count = ArgCount(_args);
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
        if (!VeriAmsAnalogBlock::_within_analog_block) Error("analog event %s is not allowed in digital context", keyword);
        break;
    case VERI_ABSDELTA: {
        if (count < 2 || count > 5) Error("'%s' requires %d arguments", keyword, 5);
        const VeriExpression *enable = count == 5 ? static_cast<const VeriExpression *>(_args->At(4)) : nullptr;
        if (enable && enable->IsAnalogOperator())
            enable->Warning("enable argument of 'absdelta' cannot be analog filter function");
        break;
    }
    default: break;
    }
    ResolveAttributes(scope);
}

namespace {

// The nature declaration an identifier names, or null.
const VeriAmsNature *NatureOf(const VeriIdDef *id)
{
    const VeriModuleItem *decl = id && id->IsAmsNatureId() ? id->GetNature() : nullptr;
    return decl && decl->GetClassId() == ID_VeriAmsNature ? static_cast<const VeriAmsNature *>(decl) : nullptr;
}

// The nature at the end of a parent chain of plain names; a ring stops at its length bound.
const VeriAmsNature *BaseNatureOf(const VeriAmsNature *nature)
{
    for (unsigned depth = 0; nature && nature->GetParent() && depth < 64; depth++) {
        const VeriAmsNature *parent = NatureOf(nature->GetParent()->GetId());
        if (!parent) break;
        nature = parent;
    }
    return nature;
}

} // namespace

void VeriAmsNature::Resolve(VeriScope *scope, unsigned /*context*/)
{
    const char *name = _id && _id->Name() ? _id->Name() : "";
    if (!_parent) {
        if (!GetNatureAttribute("abstol") || !GetNatureAttribute("access") || !GetNatureAttribute("units"))
            Error("all required attributes (abstol, access and units) must be specified for base nature '%s'", name);
        ResolveAttributes(scope);
        return;
    }
    // A parent written as discipline.potential or discipline.flow is left to its discipline.
    if (_parent->GetClassId() == ID_VeriIdRef) {
        _parent->Resolve(scope, 65);
        const VeriIdDef *parent = _parent->GetId();
        if (parent && !parent->IsAmsNatureId()) Error("nature '%s' can only be derived from another nature", name);
    }
    if (GetNatureAttribute("units")) Error("derived nature '%s' cannot define or change attribute units", name);
    const VeriExpression *access = GetNatureAttribute("access");
    const VeriAmsNature *base = BaseNatureOf(this);
    const VeriExpression *base_access = base && base != this ? base->GetNatureAttribute("access") : nullptr;
    if (access && base_access && access->GetName() && base_access->GetName() &&
        !Strings::equal(access->GetName(), base_access->GetName()))
        Error("derived nature '%s' cannot change attribute access", name);
    ResolveAttributes(scope);
}

void VeriAmsDiscipline::Resolve(VeriScope *scope, unsigned /*context*/)
{
    const char *name = _id && _id->Name() ? _id->Name() : "";
    const VeriIdDef *potential = nullptr, *flow = nullptr;
    for (unsigned i = 0; _items && i < _items->Size(); i++) {
        const VeriAmsDisciplineItem *item = static_cast<const VeriAmsDisciplineItem *>(_items->At(i));
        if (!item) continue;
        if (item->IsNatureBinding() && item->GetBoundNature()) {
            VeriName *nature = item->GetBoundNature();
            nature->Resolve(scope, 23);
            const char *keyword = item->GetBoundNatureName();
            (keyword && Strings::equal(keyword, "flow") ? flow : potential) = nature->GetId();
        } else if (item->IsAttributeOverride() && item->GetAttributeName()) {
            const char *attribute = item->GetAttributeName()->GetSuffix();
            if (attribute && !Strings::equal(attribute, "abstol") && !Strings::equal(attribute, "ddt_nature") &&
                !Strings::equal(attribute, "idt_nature"))
                item->Error("attribute '%s' cannot be overridden from discipline '%s'", attribute, name);
        }
    }
    if (potential && potential == flow)
        Error("nature '%s' cannot be specified for both potential and flow in discipline '%s'", potential->Name(), name);
    ResolveAttributes(scope);
}
