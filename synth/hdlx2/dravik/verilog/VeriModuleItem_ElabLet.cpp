// RTL elaboration of let calls: the let's body is evaluated in the caller's flow with each
// formal standing for its actual expression (the body reads the actual in its place).
#include "Array.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriDataFlow.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "VeriValue_Elab.h"

namespace {

// Let calls under evaluation: a let that calls itself ends at veri_max_stack_depth. Lets that
// use the one before twice expand exponentially: one outermost call may expand at most
// LET_EXPANSION_BUDGET calls.
unsigned s_let_depth = 0;
unsigned s_expansions = 0;
constexpr unsigned LET_EXPANSION_BUDGET = 1u << 12;

// The formal an argument of the call binds: by name in the let's scope, else by position;
// null when none does.
VeriIdDef *FormalOf(const VeriIdDef *let, const Array *formals, unsigned position, const VeriExpression **arg)
{
    if (const char *name = (*arg)->GetNamedFormal()) {
        const VeriScope *scope = let->LocalScope();
        *arg = (*arg)->GetConnection();
        return scope ? scope->FindLocal(name) : nullptr;
    }
    return formals && position < formals->Size() ? static_cast<VeriIdDef *>(formals->At(position)) : nullptr;
}

} // namespace

VeriValue *elab_util::EvaluateLetCall(const VeriExpression *at, VeriIdDef *let, const Array *args, int context,
                                      VeriDataFlow *flow)
{
    const VeriModuleItem *decl = let ? let->GetModuleItem() : nullptr;
    const VeriExpression *body = decl ? decl->GetExpression() : nullptr;
    if (MessagePrinter::ErrorCount() || !body) return nullptr;
    const unsigned limit = RuntimeVariables::GetInt("veri_max_stack_depth");
    if (s_let_depth >= limit || !VeriNode::StackHasRoom()) {
        at->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", let->Name(), (int)limit);
        return nullptr;
    }
    if (!s_let_depth) s_expansions = 0;
    if (++s_expansions > LET_EXPANSION_BUDGET || (s_let_depth == 0 && args && elab_util::LetCallExpandsTooFar(at))) {
        at->Error("%s is not yet supported for synthesis", "a let call that expands into this many calls");
        return nullptr;
    }
    const Array *formals = decl->GetPorts();
    const unsigned count = formals ? formals->Size() : 0;
    Array saved(count ? count : 1);
    for (unsigned i = 0; i < count; i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(i));
        saved.InsertLast(formal ? formal->GetActualType() : nullptr);
    }
    // The actuals are sized before any formal is rebound: an actual may be a call of this let.
    Array bound(count ? count : 1);
    for (unsigned i = 0; i < count; i++) bound.InsertLast(nullptr);
    for (unsigned i = 0; args && i < args->Size(); i++) {
        const VeriExpression *arg = static_cast<const VeriExpression *>(args->At(i));
        if (!arg) continue;
        VeriIdDef *formal = FormalOf(let, formals, i, &arg);
        if (!formal || !arg || arg->IsPortOpen()) continue;
        for (unsigned k = 0; k < count; k++)
            if (formals->At(k) == formal) bound.Insert(k, const_cast<VeriExpression *>(arg));
        const VeriDataType *type = formal->GetDataType();
        if (!type || type->IsUntyped()) continue;
        VeriIdRef ref(formal);
        ref.SetLinefile(arg->GetLinefile());
        const unsigned formal_size = ref.ElaboratedSize(nullptr);
        const unsigned actual_size = arg->ElaboratedSize(flow);
        if (formal_size && actual_size && formal_size != actual_size)
            arg->Warning("width %d of actual differs from width %d of formal port '%s'", (int)actual_size,
                         (int)formal_size, formal->Name());
    }
    for (unsigned i = 0; i < count; i++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
        if (formal && !formal->IsOutput()) formal->SetActualType(static_cast<VeriExpression *>(bound.At(i)));
    }
    s_let_depth++;
    VeriScope *outer = VeriNode::_present_scope;
    if (let->LocalScope()) VeriNode::_present_scope = let->LocalScope();
    // The call stands for its body in parentheses: the caller's context size reaches the
    // body's operands (a 4-bit sum assigned to 5 bits keeps its carry).
    VeriValue *value = body->Evaluate(context, flow, nullptr, nullptr);
    VeriNode::_present_scope = outer;
    s_let_depth--;
    for (unsigned i = 0; i < count; i++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
        if (formal) formal->SetActualType(static_cast<VeriExpression *>(saved.At(i)));
    }
    if (!value) return nullptr;
    return elab_util::Fit(value, context);
}

VeriValue *elab_util::EvaluateLetFormal(const VeriExpression *at, VeriIdDef *formal, int context, VeriDataFlow *flow)
{
    VeriExpression *actual = formal->GetActualType();
    const VeriExpression *read = actual ? actual : formal->GetInitialValue();
    if (!read) return at->RefuseEvaluation("this let argument");
    // A typed formal holds its actual converted to its type: the actual is read at its own
    // size and brought to the formal's width and sign.
    const VeriDataType *type = formal->GetDataType();
    elab_util::IdShape shape;
    const unsigned typed = type && !type->IsUntyped() && elab_util::ShapeOf(formal, &shape) && shape.width;
    int own = context;
    if (typed) {
        const unsigned size = read->ElaboratedSize(flow);
        const unsigned wider = size > shape.width ? size : shape.width;
        own = read->IsSignedExpr() ? -(int)wider : (int)wider;
    }
    // The actual belongs to the caller: read it with the caller's binding of this formal.
    formal->SetActualType(nullptr);
    VeriValue *value = read->Evaluate(own, flow, nullptr, nullptr);
    formal->SetActualType(actual);
    if (!value || !typed) return value;
    value = elab_util::Fit(value, own);
    value->Resize(shape.width);
    if (shape.is_signed) value->SetSigned();
    else value->ClearSigned();
    return elab_util::Fit(value, context);
}

VeriValue *elab_util::EvaluateLetFormalMember(const VeriExpression *name, VeriIdDef *formal, int context,
                                              VeriDataFlow *flow)
{
    VeriExpression *actual = formal->GetActualType();
    const VeriExpression *read = actual ? actual : formal->GetInitialValue();
    const VeriDataType *type = formal->GetDataType();
    const unsigned cls = read ? read->GetClassId() : 0;
    if (read && type && !type->IsUntyped()) {
        // A typed formal holds its actual converted to its type: the members are its bits.
        const VeriExpression *base = name;
        while (base && base->GetClassId() == ID_VeriSelectedName) base = base->GetPrefix();
        VeriConstraint *formal_type = formal->CreateConstraintDispatch(nullptr, nullptr, 0);
        VeriValue *whole = formal_type ? elab_util::EvaluateLetFormal(base, formal, 0, flow) : nullptr;
        VeriValue *value = whole ? elab_members::MembersOfValue(name, base, whole, formal_type, context) : nullptr;
        if (!formal_type) name->RefuseEvaluation("this member of a let argument");
        delete formal_type;
        return value;
    }
    if (cls != ID_VeriIdRef && cls != ID_VeriSelectedName && cls != ID_VeriIndexedId)
        return name->RefuseEvaluation("this member of a let argument");
    // The members from the formal outwards, put on a copy of the actual.
    Array suffixes(2);
    for (const VeriExpression *step = name; step && step->GetClassId() == ID_VeriSelectedName; step = step->GetPrefix())
        suffixes.InsertLast(const_cast<char *>(step->GetSuffix()));
    VeriMapForCopy copies(POINTER_HASH, 2);
    VeriExpression *member = read->CopyExpr(copies);
    for (unsigned i = suffixes.Size(); i-- > 0;) {
        const char *suffix = static_cast<const char *>(suffixes.At(i));
        member = new VeriSelectedName(static_cast<VeriName *>(member), Strings::dup(suffix ? suffix : ""));
        member->SetLinefile(name->GetLinefile());
    }
    formal->SetActualType(nullptr);
    VeriValue *value = member->Evaluate(context, flow, nullptr, nullptr);
    formal->SetActualType(actual);
    delete member;
    return value;
}

unsigned elab_util::IsLetFormal(const VeriIdDef *id)
{
    if (!id || !id->IsSeqPropertyFormal()) return 0;
    const VeriScope *scope = id->GetDeclaringScope();
    const VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    if (owner && owner->IsLetId()) return 1;
    // A property or sequence formal stands for its actual the same way while an instance of
    // the declaration is elaborated.
    const VeriModuleItem *decl = owner ? owner->GetModuleItem() : nullptr;
    return decl && (decl->GetClassId() == ID_VeriPropertyDecl || decl->GetClassId() == ID_VeriSequenceDecl) &&
                   id->GetActualType()
               ? 1
               : 0;
}
