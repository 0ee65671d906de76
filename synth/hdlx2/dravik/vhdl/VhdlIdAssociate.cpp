// Association of actuals to formals: the generic and port maps of instantiations (and the
// generic maps of packages and protected types) and the actuals of subprogram calls pair each
// element with its formal, by name or by position, and report the faults of the list and the
// formals left without an actual.
#include "Array.h"
#include "HashKinds.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlExpression.h"
#include "VhdlSpecification.h"
#include "VhdlIdDef.h"
#include "VhdlName.h"
#include "VhdlScope.h"

namespace {

// The simple name a formal part starts with: x of x, x(0), x.a or x(0).b.
const VhdlName *FormalDesignator(const VhdlName *formal)
{
    for (unsigned depth = 0; formal && depth < 10000; depth++) {
        const VhdlName *prefix = formal->GetPrefix();
        if (!prefix) return formal;
        formal = prefix;
    }
    return nullptr;
}

// The formals of the kind: generics (313), ports (342) or parameters.
unsigned NumOfFormals(const VhdlIdDef *callee, unsigned kind)
{
    return kind == 313 ? callee->NumOfGenerics() : kind == 342 ? callee->NumOfPorts() : callee->NumOfArgs();
}

VhdlIdDef *FormalAt(const VhdlIdDef *callee, unsigned kind, unsigned position)
{
    return kind == 313 ? callee->GetGenericAt(position) : kind == 342 ? callee->GetPortAt(position)
                                                                       : callee->GetArg(position);
}

// A named formal of the kind: the callee's generic or port of that name, or its parameter.
VhdlIdDef *FormalNamed(const VhdlIdDef *callee, const VhdlScope *scope, const char *name)
{
    if (!name) return nullptr;
    if (scope) {
        if (VhdlIdDef *found = scope->FindLocal(name)) return found;
    }
    for (unsigned i = 0; i < callee->NumOfArgs(); i++) {
        VhdlIdDef *arg = callee->GetArg(i);
        if (arg && arg->Name() && Strings::equal_nocase(arg->Name(), name)) return arg;
    }
    return nullptr;
}

unsigned IsOfKind(const VhdlIdDef *formal, unsigned kind)
{
    if (kind == 313) return formal->IsGeneric();
    if (kind == 342) return formal->IsPort();
    return formal->GetInterfaceKind() != ~0u ? 1 : 0;
}

} // namespace

unsigned VhdlIdDef::AssociateActuals(Array *actuals, unsigned kind, unsigned context, VhdlTreeNode *from)
{
    const VhdlTreeNode *anchor = from ? from : this;
    const char *callee_name = Name() ? Name() : "";
    // A configuration's formals are its entity's.
    const VhdlIdDef *entity = IsConfiguration() ? GetEntityId() : nullptr;
    const VhdlIdDef *callee = (entity && entity != this) ? entity : this;
    const VhdlScope *scope = callee->LocalScope();
    const unsigned primitive = VhdlComponentId::IsPrimitiveComponent(this);
    const unsigned size = actuals ? actuals->Size() : 0;
    Set associated(STRING_HASH, size ? size : 1), named(STRING_HASH, size ? size : 1);
    unsigned seen_named = 0;
    // Missing actuals are reported only when every element found its formal.
    unsigned complete = 1;
    for (unsigned i = 0; i < size; i++) {
        VhdlDiscreteRange *element = (VhdlDiscreteRange *)actuals->At(i);
        if (element && (element->IsBox() || element->IsDefault())) return 1;
        if (element && kind != 342 && element->IsInertial())
            element->Warning("keyword inertial can only be used in a port map");
        const VhdlName *formal_part = element ? element->FormalPart() : nullptr;
        VhdlIdDef *formal = nullptr;
        unsigned whole = 1;
        if (formal_part) {
            seen_named = 1;
            const VhdlName *designator = FormalDesignator(formal_part);
            formal = designator ? FormalNamed(callee, scope, designator->Name()) : nullptr;
            if (!formal) {
                // A simple name must be one of the formals; anything else may be a conversion
                // function, which this analysis does not resolve.
                if (designator == formal_part && scope && designator->Name())
                    element->Error("formal %s is not declared", designator->Name());
                complete = 0;
                break;
            }
            if (!IsOfKind(formal, kind)) {
                element->Error("formal '%s' is not a %s", formal->Name(),
                               kind == 313 ? "generic" : kind == 342 ? "port" : "parameter");
                complete = 0;
                continue;
            }
            if (designator != formal_part) {
                whole = 0;
                const VhdlDiscreteRange *actual = element->ActualPart();
                if (!actual || actual->IsOpen())
                    element->Warning("partially associated formal '%s' cannot have actual 'open'", formal->Name());
            }
        } else {
            if (seen_named) {
                (element ? element : anchor)->Error("positional association cannot follow named association");
                return 1;
            }
            formal = FormalAt(callee, kind, i);
            if (!formal) {
                const int count = (int)NumOfFormals(callee, kind);
                if (kind == 313) anchor->Error("'%s' has only %d generics", callee_name, count);
                else if (kind == 342) anchor->Error("'%s' has only %d ports", callee_name, count);
                else anchor->Error("'%s' expects %d arguments", callee_name, count);
                Info("'%s' is declared here", callee_name);
                complete = 0;
                break;
            }
        }
        if (!formal->Name()) continue;
        if (!named.Insert(formal->Name()) && whole && element && (!formal->IsType() || formal->IsGeneric()))
            element->Error("formal '%s' is already associated", formal->Name());
        const VhdlDiscreteRange *actual = element ? element->ActualPart() : nullptr;
        if (actual && !actual->IsOpen()) associated.Insert(formal->Name());
    }
    // A called procedure that waits makes its caller wait.
    if (IsProcedure() && kind != 313 && kind != 342 && _present_scope) {
        const VhdlSubprogramBody *body = GetBody();
        const VhdlSpecification *spec = body ? body->GetSpec() : nullptr;
        const VhdlScope *body_scope = spec ? spec->LocalScope() : nullptr;
        if (body_scope && (body_scope->GetFlags() & VHDL_SCOPE_WAIT)) _present_scope->MarkWaitStatement(anchor);
    }
    if (context || !complete || primitive) return 1;
    const unsigned count = NumOfFormals(callee, kind);
    for (unsigned i = 0; i < count; i++) {
        const VhdlIdDef *formal = FormalAt(callee, kind, i);
        if (!formal || !formal->Name() || associated.GetItem(formal->Name())) continue;
        if (formal->HasDefaultValue()) continue;
        if (!formal->IsInput()) {
            // An out or inout parameter needs a variable or signal to write.
            if (kind != 313 && kind != 342 && (formal->IsOutput() || formal->IsInout())) {
                anchor->Error("formal '%s' of mode '%s' must have an associated actual", formal->Name(),
                              KeywordName(formal->GetMode()));
                formal->Info("'%s' is declared here", formal->Name());
            }
            continue;
        }
        if (kind == 342) anchor->Error("formal port '%s' has no actual or default value", formal->Name());
        else if (kind == 313) anchor->Error("formal generic '%s' has no actual or default value", formal->Name());
        else anchor->Error("formal '%s' has no actual or default value", formal->Name());
        formal->Info("'%s' is declared here", formal->Name());
    }
    return 1;
}
