// RTL elaboration of calls of user functions: the body is inlined in a data flow below the
// caller's, and the value its return variable ends with is the call's value.
#include "VeriBaseValue.h"
#include "VeriDataFlow.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"
#include "VeriValue_Elab.h"

namespace {

// Whether a function's body names the function (an assignment of its result, or any other
// use) or returns a value; a body that does neither gives its result no value. A walk cut
// short by the stack (a refusal reported for the depth) does not know, and answers 1.
class NamesResult : public VeriVisitor {
public:
    explicit NamesResult(const VeriIdDef *function) : _function(function) {}
    unsigned found = 0;
    void VisitIdRef(VeriIdRef &node) override
    {
        if (node.GetId() == _function) found = 1;
        VeriVisitor::VisitIdRef(node);
    }
    void VisitJumpStatement(VeriJumpStatement &node) override
    {
        if (node.GetExpression()) found = 1;
        VeriVisitor::VisitJumpStatement(node);
    }

private:
    const VeriIdDef *_function;
};

unsigned GivesResult(const VeriModuleItem *decl, const VeriIdDef *function)
{
    NamesResult visit(function);
    const unsigned refusals = VeriNode::DeepWalkRefusals();
    const Array *stmts = static_cast<const VeriSubprogramDecl *>(decl)->GetStatements();
    for (unsigned i = 0; stmts && i < stmts->Size() && !visit.found; i++)
        if (VeriTreeNode *stmt = static_cast<VeriTreeNode *>(stmts->At(i))) stmt->Accept(visit);
    return visit.found || refusals != VeriNode::DeepWalkRefusals() ? 1 : 0;
}

} // namespace

unsigned elab_util::ReportUnresolvedCall(const VeriExpression *name)
{
    if (!name || name->GetClassId() != ID_VeriIdRef || name->GetId() || !name->GetName()) return 0;
    name->Error("external reference '%s' remains unresolved", name->GetName());
    return 1;
}

VeriValue *VeriFunctionCall::Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id,
                                      const VeriConstraint *target) const
{
    const VeriExpression *name = GetPrefix();
    // A function of an interface port or instance: the one of its own copy of the interface.
    VeriIdDef *own = nullptr;
    {
        elab_interface::LoopIndices indices(flow, 0);
        own = elab_interface::FunctionOf(name);
    }
    // A function of a module instance: computed there.
    if (!own && (!name || !name->GetId()) && elab_hier::IsCallThroughInstance(this)) return elab_hier::Call(this, context, flow);
    VeriIdDef *function = own ? own : name ? name->GetId() : nullptr;
    // T::f() with T a type parameter standing for a class: f of that class, for the call;
    // C#(3)::f() calls f with the parameters of that specialisation.
    VeriParamBindings bindings;
    if (name && name->IsScopeName() && (!function || VeriParamBindings::Specialises(name)))
        if (VeriIdDef *bound = name->ResolveSpecializationScope(bindings, 0)) function = bound;
    if (name && name->IsScopeName()) VeriParamBindings::NoteSpecialisation(name, function);
    const VeriModuleItem *decl = function ? function->GetModuleItem() : nullptr;
    if (function && function->IsLetId()) return elab_util::EvaluateLetCall(this, function, GetArguments(), context, flow);
    if (!decl && elab_methods::IsEnumStep(this)) return elab_methods::EvaluateEnumStep(this, context, flow);
    if (!decl && elab_methods::IsArrayReduction(name))
        return elab_methods::EvaluateArrayReduction(name, GetArguments(), context, flow);
    // A built-in method of a parameter (P.sum(), P.size()) is a constant.
    const VeriExpression *object = !decl && name && name->GetFunctionType() ? name->GetPrefix() : nullptr;
    const VeriIdDef *param = object && (object->GetClassId() == ID_VeriIdRef || object->IsScopeName())
                                 ? object->GetReferencedId()
                                 : nullptr;
    if (param && param->IsParam() && !param->IsTypeParam()) {
        if (VeriBaseValue *constant = StaticEvaluateSized(context, nullptr, nullptr, 0)) {
            VeriValue *value = elab_util::FromConstant(constant, 0);
            delete constant;
            return value;
        }
    }
    // Any other method of a net, variable or parameter (e.s(), a.foo()) is not built: an error,
    // so that no netlist leaves its reader undriven.
    const VeriExpression *called_on = !decl && name && name->GetClassId() == ID_VeriSelectedName ? name->GetPrefix() : nullptr;
    const VeriIdDef *data = called_on && called_on->GetClassId() == ID_VeriIdRef ? called_on->GetReferencedId() : nullptr;
    if (data && (data->IsNet() || data->IsVar() || data->IsParam()) && !data->IsInst() && name->GetSuffix() &&
        !elab_interface::IsInterfacePort(data)) {
        // A method of a variable whose declaration was refused (a covergroup's get_coverage())
        // has no value: its refusal is the error, also where that is downgraded.
        if (elab_util::NamesRefusedDeclaration(called_on)) Warning("method '%s' is not supported for synthesis", name->GetSuffix());
        else Error("method '%s' is not supported for synthesis", name->GetSuffix());
        return nullptr;
    }
    if (!function && elab_util::ReportUnresolvedCall(name)) return nullptr;
    if (!decl || decl->GetClassId() != ID_VeriFunctionDecl) return VeriExpression::Evaluate(context, flow, context_id, target);
    // A function whose body never names its result nor returns a value answers x.
    if (!decl->GetQualifier(VERI_EXTERN) && !decl->IsDPIDecl() && !GivesResult(decl, function))
        Warning("function '%s' has no return value assignment", function->Name());
    VeriDataFlow *call = elab_process::CallSubprogram(decl, GetArguments(), flow, this);
    if (!call) return nullptr;
    const VeriValue *result = call->GetValue(function);
    VeriValue *value = result ? result->Copy() : nullptr;
    delete call;
    if (!value) {
        Error("%s is not yet supported for synthesis", "a function call without a return value");
        return nullptr;
    }
    VeriNonConstVal *nets = elab_util::Nets(value);
    if (!nets) return nullptr;
    nets->ClearFlagBits2And3();
    if (IsSignedExpr()) nets->SetSigned();
    else nets->ClearSigned();
    return elab_util::Fit(nets, context);
}
