// Name resolution of the plain references: identifier references, the keywords this,
// super, local and $unit, built-in method names, and the indexed names a[i] and a[i][j].
// Each binds its name through the scopes and checks the bound identifier against the
// resolve context it stands in (Veri*_Resolve*.cpp hold the other classes).
#include "Array.h"
#include "LineFile.h"
#include "Strings.h"
#include "VeriCheck_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "veri_file.h"

using VeriResolve::In;
using VeriResolve::InCodes;

// ---- Defaults of the family ----

void VeriExpression::ResolveInContext(VeriScope *scope, unsigned context, VeriModuleItem * /*param_set*/)
{
    if (context == 65) return;
    Resolve(scope, 25);
}

void VeriExpression::ResolveMethodCall(VeriScope * /*scope*/, unsigned /*context*/)
{
    Error("illegal left hand side of with clause");
}

// A name that cannot stand before '::' (a hierarchical or selected name).
void VeriName::ResolveAsPrefix(VeriScope * /*scope*/, unsigned /*context*/) { ReportSyntaxErrorNearName(); }

namespace {

// A type, an interface, a modport, a class, a covergroup type or an AMS discipline.
unsigned IsTypeLike(const VeriIdDef *id)
{
    return id->IsTypeParam() || id->IsInterfaceId() || id->IsModportId() || id->IsClassOrInterfaceType() ||
           id->IsCovergroupType() || id->IsAmsDisciplineId();
}

// A scope that only holds members: of a struct or union, of a coverpoint or a cross.
unsigned IsMemberOnlyScope(const VeriScope *scope)
{
    VeriIdDef *owner = scope->Owner();
    return owner && owner->IsCoverageSpecId();
}

// The design unit whose scope holds the scope.
VeriModule *UnitOf(const VeriScope *scope)
{
    VeriIdDef *unit = scope ? scope->GetContainingModule() : nullptr;
    return unit ? unit->GetModule() : nullptr;
}

// Find from the scope; a unit that is not a package also sees the declarations of the
// compilation unit ($unit) when its scope does not hang below it.
VeriIdDef *FindVisible(VeriScope *scope, const char *name, const VeriTreeNode *from)
{
    if (!scope || !name) return nullptr;
    if (VeriIdDef *id = scope->Find(name, from, scope)) return id;
    VeriModule *unit = UnitOf(scope);
    if (!unit || unit->IsPackage() || unit->IsCompilationUnit()) return nullptr;
    VeriModule *cu = veri_file::GetCompilationUnit();
    VeriScope *cu_scope = cu ? cu->LocalScope() : nullptr;
    if (!cu_scope) return nullptr;
    for (VeriScope *s = scope; s; s = s->Upper())
        if (s == cu_scope) return nullptr;
    return cu_scope->FindLocal(name);
}

// A name read in a class body before the class declares it was bound while parsing to what
// an enclosing scope showed then (an outer declaration, or a package item that a wildcard
// import answered); a class's members are visible in the bodies of its methods, constraints
// and nested classes, so the member the class (or a class around them) declares is taken
// instead. Items of the class body itself (types, initial values) keep the declaration
// order. Null when the binding stands.
VeriIdDef *LaterClassMember(VeriScope *scope, const char *name, const VeriIdDef *bound)
{
    if (!scope || !name || !bound) return nullptr;
    const VeriScope *home = bound->GetDeclaringScope();
    for (VeriScope *s = scope; s && s != home; s = s->Upper()) {
        if (s->GetWithScope() || s->GetImports()) break;
        VeriIdDef *owner = s->Owner();
        if (s == scope || !owner || !owner->IsClassOrInterfaceType()) continue;
        VeriIdDef *member = s->FindLocal(name);
        if (member && member != bound && member->GetDeclaringScope() == s) return member;
    }
    return nullptr;
}

// The checks of a name already bound, from the scope it stands in: a member a class around
// it declares later takes the name, and the wildcard imports on the way are asked for a
// clash (both skipped where the binding surely stands).
void CheckBinding(VeriIdRef *ref, VeriScope *scope, const char *name)
{
    if (scope->BindingStands(name, ref->GetId())) return;
    if (VeriIdDef *member = LaterClassMember(scope, name, ref->GetId())) ref->SetReferencedVariable(member);
    scope->CheckImportVisibility(name, ref, ref->GetId());
}

// The binding of a name by upward search (context 23): the first scope that is not a
// member-only scope decides; an old subprogram binding is kept against a non-subprogram.
VeriIdDef *UpwardSearch(VeriScope *scope, const char *name, VeriIdDef *old, const VeriTreeNode *from)
{
    if (old) {
        int via_import = 0;
        if (scope->FindDeclaringScope(old, &via_import, 0, nullptr) == scope) return old;
    }
    VeriScope *start = scope;
    while (start && IsMemberOnlyScope(start) && start->Upper()) start = start->Upper();
    VeriIdDef *found = start->Find(name, from, start);
    if (!found) found = start->FindWithImportCheck(name, from, old);
    if (!found) return old;
    const unsigned old_callable = old && (old->IsFunction() || old->IsTask() || VeriResolve::IsSequenceId(old) ||
                                          VeriResolve::IsPropertyId(old));
    const unsigned new_callable = found->IsFunction() || found->IsTask() || VeriResolve::IsSequenceId(found) ||
                                  VeriResolve::IsPropertyId(found);
    if (old_callable && !new_callable) return old;
    return found;
}

// Step 19 of a reference: a sequence, property or let named without arguments has its
// defaults checked and its declaration resolved again in the caller's scope and context.
// The declaration's recursion mark stops a declaration that names itself: recursive
// properties are legal, a sequence naming itself (directly or through others) is cyclic.
void ResolveDeclarationAtUse(VeriIdDef *id, VeriScope *scope, unsigned context, const VeriTreeNode *at)
{
    VeriModuleItem *decl = id ? id->GetModuleItem() : nullptr;
    if (!decl || decl->GetId() != id) return;
    const unsigned sequence = VeriResolve::IsSequenceId(id);
    if (!sequence && !VeriResolve::IsPropertyId(id) && !id->IsLetId()) return;
    if (id->HasRecursionGuard()) {
        if (sequence) at->Error("cyclic reference to SVA %s '%s'", "sequence", id->Name());
        return;
    }
    if (context == 50) context = sequence ? 38 : 37;
    id->SetRecursionGuard();
    decl->Resolve(scope, context);
    id->ClearRecursionGuard();
}

// Sequence or property formal: its actual (or default) resolved once per use.
void ResolveFormalActual(VeriIdDef *id, unsigned context, const VeriTreeNode *at)
{
    if (!id->IsSeqPropertyFormal() || id->HasRecursionGuard()) return;
    VeriExpression *actual = id->GetActualType();
    unsigned from_default = 0;
    if (!actual) {
        actual = id->GetInitialValue();
        from_default = 1;
    }
    if (!actual) return;
    if (from_default) {
        unsigned type = actual->GetFunctionType();
        if (type == 1464) {
            if (context != 15 && context != 17)
                at->Error("formal '%s' with $inferred_clock as default value can only be used as an event expression", id->Name());
            return;
        }
        if (type == 1465) return;
    }
    id->SetRecursionGuard();
    actual->Resolve(nullptr, context);
    id->ClearRecursionGuard();
}

// The memory tests of steps 18 (Verilog 2001 and 95 only).
void CheckMemoryUse(const VeriIdDef *id, unsigned context, unsigned as_target, const VeriTreeNode *at)
{
    if (VeriNode::IsSystemVerilog() || VeriNode::IsAms() || !VeriResolve::IsMemory(id)) return;
    const unsigned read = as_target ? InCodes<0, 1, 2, 3, 4, 8, 9, 10, 11, 13, 25, 26, 28, 33, 39, 40, 57, 64>(context)
                                    : InCodes<0, 1, 2, 3, 4, 8, 9, 13, 28, 33, 39, 40, 57>(context);
    if (read) at->Error("cannot access memory '%s' directly", id->Name());
    else if (InCodes<5, 18, 19, 20, 21, 22, 53>(context)) at->Error("cannot assign to memory '%s' directly", id->Name());
}

// Step 16: a function or let named without parentheses.
void CheckCallableAsValue(VeriIdDef *id, VeriScope *scope, unsigned context, unsigned with_let, const VeriTreeNode *at)
{
    if (!scope || InCodes<23, 24, 65>(context)) return;
    if (!id->IsFunction() && !(with_let && id->IsLetId())) return;
    // Sequences and properties named without arguments are checked with their formals.
    if (VeriResolve::IsSequenceId(id) || VeriResolve::IsPropertyId(id)) return;
    if (scope->GetContainingSubprogram() == id) return;
    if (!id->CanBeCalledWithoutArgs()) {
        at->Error("'%s' is not valid in an expression", id->Name());
        return;
    }
    if (!id->IsFunction() || InCodes<18, 20, 22>(context)) return;
    VeriModuleItem *decl = id->GetModuleItem();
    if (!decl || decl->GetType() == VERI_VOID) return;
    if (scope->GetContainingClass()) return;
    at->Warning("non-void function '%s' is called without empty parentheses", id->Name());
}

// Step 24: constant-function use and void functions in value contexts.
void CheckFunctionUse(VeriIdDef *id, unsigned context, const VeriTreeNode *at)
{
    VeriModuleItem *decl = id->GetModuleItem();
    if (!decl || !decl->IsFunctionDecl()) return;
    if (InCodes<9, 10, 11, 13, 25, 26, 64>(context)) VeriResolve::ConstantFunctionUse(decl, at, id->Name());
    if (decl->GetType() == VERI_VOID && id->GetFunctionType() != 1315 &&
        InCodes<0, 1, 2, 3, 4, 8, 9, 10, 11, 15, 17, 24, 33, 37, 38, 56, 57, 59, 63>(context))
        at->Error("invalid use of void function '%s'", id->Name());
}

} // namespace

// ---- VeriIdRef ----

void VeriIdRef::Resolve(VeriScope *scope, unsigned context)
{
    const char *name = GetName();
    const unsigned was_bound = Id() ? 1 : 0;
    if (context == 58 && scope) {
        // Coverpoint lookup: labels of coverpoints and blocks are passed over.
        VeriIdDef *found = nullptr;
        VeriScope *s = scope;
        for (; s; s = s->Upper()) {
            VeriIdDef *hit = s->FindLocal(name);
            if (hit && !hit->IsBlockId() && !hit->IsCoverageSpecId()) {
                found = hit;
                break;
            }
            VeriIdDef *owner = s->Owner();
            if (owner && owner->IsCovergroupType()) break;
        }
        if (!found && s && s->Upper()) found = s->Upper()->Find(name, this);
        SetReferencedVariable(found);
    } else if (context == 23 && scope) {
        if (name) SetReferencedVariable(UpwardSearch(scope, name, Id(), this));
    } else if (scope) {
        CheckBinding(this, scope, name);
        if (Id() && InCodes<6, 7, 40>(context)) SetReferencedVariable(nullptr);
    }
    if (!Id() && context != 56 && context != 58 && scope && name) SetReferencedVariable(FindVisible(scope, name, this));
    unsigned named_port = 0;
    if (Id() && VeriResolve::IsNamedPortId(Id())) {
        SetReferencedVariable(nullptr);
        named_port = 1;
    }
    if (context == 62 && Id() && !Id()->IsInterfaceId() && !Id()->IsModportId() && !Id()->IsTypeParam())
        SetReferencedVariable(nullptr);
    if (InCodes<12, 27, 61>(context) && Id() && !IsTypeLike(Id())) {
        if (was_bound) Error("'%s' is not a type", GetName());
        SetReferencedVariable(nullptr);
        if (was_bound) return;
    }
    if (context == 42 && scope) {
        // A bound reference has given up its own text: its identifier holds the name.
        const char *look = Id() ? Id()->Name() : name;
        SetReferencedVariable(nullptr);
        for (VeriScope *s = scope; look && s && !Id(); s = s->Upper()) {
            VeriIdDef *hit = s->FindLocal(look);
            if (hit && !hit->IsBinsId()) SetReferencedVariable(hit);
        }
        // A value named through a wildcard import or a base class member is visible too.
        if (!Id() && look) {
            VeriIdDef *hit = FindVisible(scope, look, this);
            if (hit && !hit->IsBinsId()) SetReferencedVariable(hit);
        }
        if (!Id() && look && !GetName()) {
            Error("'%s' is not declared", look);
            return;
        }
    }
    name = GetName();
    // Names of an inline constraint are reported when neither the caller nor the object's
    // class declares them.
    if (!Id() && name && (named_port || !InCodes<12, 23, 24, 27, 40, 61, 62, 63, 65>(context) ||
                          (context == 40 && VeriResolve::InlineConstraintNameUnknown(name)))) {
        VeriModule *unit = UnitOf(scope);
        VeriModule *cu = unit && unit->IsPackage() ? veri_file::GetCompilationUnit() : nullptr;
        VeriScope *cu_scope = cu ? cu->LocalScope() : nullptr;
        if (cu_scope && cu_scope->FindLocal(name)) Error("illegal reference to '$unit::%s' from within a package", name);
        Error("'%s' is not declared", name);
    }
    if (Id() && Id()->IsBlockId() && Id()->HasGeneratedName()) SetReferencedVariable(nullptr);
    if (Id() && Id()->IsModuleId()) {
        VeriModule *unit = Id()->GetModule();
        const unsigned inside = unit && UnitOf(scope) == unit;
        if ((!IsSystemVerilog() && !inside) || (unit && unit->GetQualifier(VERI_EXTERN))) SetReferencedVariable(nullptr);
    }
    if (!Id()) return;
    DropOwnName();
    unsigned check_context = context;
    if (context == 15 && scope && scope->Owner() && scope->Owner()->IsClockingId()) check_context = 16;
    Id()->CheckReference(check_context, this, 0);
    Id()->CheckClassMemberAccess(scope, this);
    // A plain variable (most references) is no function, let, sequence, property, formal or
    // type: the steps for those are passed without asking each kind.
    const unsigned plain = Id()->GetClassId() == ID_VeriVariable;
    if (!plain) CheckCallableAsValue(Id(), scope, context, 1, this);
    if (!InCodes<14, 15, 17, 24, 56, 58, 63, 65>(context)) Id()->ClearOnehotCandidate();
    CheckMemoryUse(Id(), context, 0, this);
    if (plain) {
        if (context != 62 && IsUsedBeforeDeclaration(scope, context, was_bound))
            Warning("identifier '%s' is used before its declaration", Id()->Name());
        ResolveAttributes(scope);
        return;
    }
    // Only sequences, properties and lets are resolved at their use (their kind asked once).
    if (context != 23 && (VeriResolve::IsSequenceId(Id()) || VeriResolve::IsPropertyId(Id()) || Id()->IsLetId())) {
        if (Array *formals = VeriResolve::FormalsOf(Id())) {
            for (unsigned i = 0; i < formals->Size(); i++) {
                VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
                if (formal && !formal->GetInitialValue())
                    Error("port '%s' is not connected on %s call '%s'", formal->Name(), "function", Id()->Name());
            }
        }
        ResolveDeclarationAtUse(Id(), scope, context, this);
    }
    if (Id()) ResolveFormalActual(Id(), context, this);
    if (Id()) CheckFunctionUse(Id(), context, this);
    // A type named in a type position is reported by the type reference.
    if (Id() && context != 62 && !(Id()->IsTypeParam() && VeriResolve::InCodes<12, 27, 61>(context)) &&
        IsUsedBeforeDeclaration(scope, context, was_bound)) {
        if (Id()->IsTypeParam()) Error("type '%s' is used before its declaration", Id()->Name());
        else Warning("identifier '%s' is used before its declaration", Id()->Name());
    }
    ResolveAttributes(scope);
}

void VeriIdRef::ResolveAsTarget(VeriScope *scope, unsigned context)
{
    const char *name = GetName();
    const unsigned was_bound = Id() ? 1 : 0;
    if (context == 23 && scope) {
        if (name) {
            VeriIdDef *found = scope->Find(name, this, scope);
            if (!found) found = scope->FindWithImportCheck(name, this, Id());
            if (found || !Id()) SetReferencedVariable(found ? found : Id());
        }
    } else if (scope) {
        CheckBinding(this, scope, name);
        if (Id() && InCodes<6, 7, 40>(context)) SetReferencedVariable(nullptr);
    }
    if (!Id() && context != 56 && scope && name) SetReferencedVariable(FindVisible(scope, name, this));
    unsigned named_port = 0;
    if (Id() && VeriResolve::IsNamedPortId(Id())) {
        SetReferencedVariable(nullptr);
        named_port = 1;
    }
    (void)named_port;
    if (Id() && Id()->IsBlockId() && Id()->HasGeneratedName()) SetReferencedVariable(nullptr);
    if (Id() && Id()->IsModuleId() && !IsSystemVerilog()) SetReferencedVariable(nullptr);
    name = GetName();
    if (!Id()) {
        if (name && (context != 40 || VeriResolve::InlineConstraintNameUnknown(name))) Error("'%s' is not declared", name);
        return;
    }
    DropOwnName();
    Id()->CheckReference(context, this, 0);
    Id()->CheckClassMemberAccess(scope, this);
    CheckCallableAsValue(Id(), scope, context, 0, this);
    if (Id()->IsFunction() && scope && scope->GetContainingSubprogram() != Id() && InCodes<5, 18, 19, 20, 21, 22, 53>(context))
        Error("cannot assign to function name '%s' from here", Id()->Name());
    CheckMemoryUse(Id(), context, 1, this);
    // A target written before its declaration is reported as a read is (no exception for
    // type positions: a target is never one).
    if (IsUsedBeforeDeclaration(scope, context, was_bound)) {
        if (Id()->IsTypeParam()) Error("type '%s' is used before its declaration", Id()->Name());
        else Warning("identifier '%s' is used before its declaration", Id()->Name());
    }
}

void VeriIdRef::ResolveName(VeriScope *scope, unsigned context, unsigned /*reverse*/)
{
    const char *name = GetName();
    const unsigned was_bound = Id() ? 1 : 0;
    if (context == 23 && scope) {
        if (name && !Id()) SetReferencedVariable(UpwardSearch(scope, name, Id(), this));
    } else if (scope) {
        CheckBinding(this, scope, name);
        if (Id() && InCodes<6, 7>(context)) SetReferencedVariable(nullptr);
    }
    if (!Id() && scope && name) SetReferencedVariable(FindVisible(scope, name, this));
    if (Id() && VeriResolve::IsNamedPortId(Id())) SetReferencedVariable(nullptr);
    if (Id() && (InCodes<12, 27>(context) || (InCodes<61, 62>(context) && !Id()->IsInst() && !Id()->IsInterfacePort())) &&
        !IsTypeLike(Id()))
        SetReferencedVariable(nullptr);
    if (Id() && Id()->IsBlockId() && Id()->HasGeneratedName()) SetReferencedVariable(nullptr);
    if (Id() && Id()->IsModuleId()) {
        VeriModule *unit = Id()->GetModule();
        const unsigned inside = unit && UnitOf(scope) == unit;
        if ((!IsSystemVerilog() && !inside) || (unit && unit->GetQualifier(VERI_EXTERN))) SetReferencedVariable(nullptr);
    }
    if (!Id()) return;
    if (VeriResolve::IsSequenceId(Id()) || VeriResolve::IsPropertyId(Id())) ResolveDeclarationAtUse(Id(), scope, context, this);
    DropOwnName();
    if (Id() && !Id()->IsTypeParam() && IsUsedBeforeDeclaration(scope, context, was_bound))
        Warning("identifier '%s' is used before its declaration", Id()->Name());
}

void VeriIdRef::ResolveAsPrefix(VeriScope *scope, unsigned context)
{
    const char *name = GetName();
    VeriIdDef *first = nullptr;
    if (!Id() && scope && name) SetReferencedVariable(FindVisible(scope, name, this));
    first = Id();
    if (Id() && !Id()->IsUnitIdOfPackage() && !Id()->IsTypeParam() && !Id()->IsClassOrInterfaceType() &&
        !Id()->IsCoverageSpecId())
        SetReferencedVariable(nullptr);
    name = GetName();
    if (!Id() && name) {
        // A package of that name: in the library of the file the name stands in, in std, in the
        // present work library when that file's library is a temporary one, then over the
        // library list (a unit read from a -y directory names the packages of the work library).
        VeriModule *package = nullptr;
        const LineFileWord linefile = GetLinefile();
        VeriLibrary *own = veri_file::GetWorkLibrary(linefile ? LineFile::GetFileName(linefile) : nullptr);
        if (!own) own = veri_file::GetLibrary("work");
        if (own) package = own->GetPackage(name, 1);
        if (!package) {
            if (VeriLibrary *std_library = veri_file::GetLibrary("std")) package = std_library->GetPackage(name, 1);
        }
        if (!package && own && own->IsTmpLibrary()) {
            VeriLibrary *present = veri_file::GetWorkLibrary();
            if (present && present != own) package = present->GetPackage(name, 1);
        }
        if (!package) package = veri_file::GetPackageFromLiblist(name, 1, 0);
        if (package && package->IsPackage() && package->GetId()) SetReferencedVariable(package->GetId());
    }
    if (Id()) {
        VeriModule *unit = Id()->GetModule();
        if (unit && unit->IsCompilationUnit() && context != 11 && context != 12) {
            SetReferencedVariable(nullptr);
            if (first == Id()) first = nullptr;
        }
    }
    if (Id()) {
        DropOwnName();
        if (scope) scope->CheckImportVisibility(GetName(), this, Id());
    } else if (first) {
        SetReferencedVariable(first);
    }
}

void VeriIdRef::ResolveInContext(VeriScope *scope, unsigned context, VeriModuleItem *param_set)
{
    if (context == 65) return;
    (void)param_set;
    if (!Id() && scope && GetName()) SetReferencedVariable(FindVisible(scope, GetName(), this));
    if (Id()) {
        DropOwnName();
    }
    ResolveAttributes(scope);
}

// ---- VeriKeyword ----

void VeriKeyword::Resolve(VeriScope *scope, unsigned context)
{
    if (!scope || !_token) return;
    switch (_token) {
    case VERI_LOCAL: {
        VeriScope *s = scope;
        while (s && !s->Owner()) s = s->Upper();
        if (s) SetReferencedVariable(s->Owner());
        break;
    }
    case VERI_NEW:
    case 740:
    case 741:
        VeriIdRef::Resolve(scope, context);
        return;
    case VERI_THIS: {
        VeriIdDef *cls = scope->GetContainingClass();
        SetReferencedVariable(cls && cls->IsClassOrInterfaceType() ? cls : nullptr);
        break;
    }
    case VERI_SUPER: {
        VeriIdDef *cls = scope->GetContainingClass();
        VeriModuleItem *decl = cls ? cls->GetModuleItem() : nullptr;
        VeriTreeNode *base_name = decl ? decl->GetBaseClassName() : nullptr;
        VeriIdDef *base = base_name ? base_name->GetId() : nullptr;
        SetReferencedVariable(base && base->IsClassOrInterfaceType() ? base : nullptr);
        break;
    }
    case VERI_DOLLAR_UNIT: {
        VeriIdDef *found = nullptr;
        for (VeriScope *s = scope; s && !found; s = s->Upper()) {
            VeriIdDef *owner = s->Owner();
            VeriModule *unit = owner ? owner->GetModule() : nullptr;
            if (unit && unit->IsCompilationUnit()) found = owner;
        }
        if (!found) {
            VeriModule *cu = veri_file::GetCompilationUnit();
            found = cu ? cu->GetId() : nullptr;
        }
        SetReferencedVariable(found);
        break;
    }
    default:
        break;
    }
    ResolveAttributes(scope);
}

void VeriKeyword::ResolveAsTarget(VeriScope *scope, unsigned context) { Resolve(scope, context); }

void VeriKeyword::ResolveName(VeriScope *scope, unsigned context, unsigned /*reverse*/) { Resolve(scope, context); }

void VeriKeyword::ResolveAsPrefix(VeriScope *scope, unsigned context)
{
    if (_token != VERI_INTERFACE) {
        Resolve(scope, context);
        return;
    }
    if (!scope) return;
    VeriIdDef *unit = scope->GetContainingModule();
    SetReferencedVariable(!unit || unit->IsInterfaceId() ? unit : nullptr);
    ResolveAttributes(scope);
}

// ---- VeriBuiltInMethodName ----

void VeriBuiltInMethodName::Resolve(VeriScope *scope, unsigned context)
{
    if (!scope || !_function_type) return;
    static const unsigned kRandomizeFamily[] = {1227, 1260, 1285, 1286, 1292, 1293, 1311, 1323};
    unsigned in_family = 0;
    for (unsigned id : kRandomizeFamily) in_family |= id == _function_type;
    if (!in_family) {
        _function_type = 0;
        VeriIdRef::Resolve(scope, context);
        return;
    }
    VeriIdRef::Resolve(scope, 23);
    if (Id() && !Id()->IsFunction() && !Id()->IsTask()) {
        _function_type = 0;
        VeriIdRef::Resolve(scope, context);
        return;
    }
    if (!Id() && !scope->GetContainingClass()) Error("illegal randomize method");
    ResolveAttributes(scope);
}

void VeriBuiltInMethodName::ResolveAsTarget(VeriScope *scope, unsigned context) { Resolve(scope, context); }

void VeriBuiltInMethodName::ResolveName(VeriScope *scope, unsigned context, unsigned /*reverse*/) { Resolve(scope, context); }

void VeriBuiltInMethodName::ResolveAsPrefix(VeriScope * /*scope*/, unsigned /*context*/)
{
    Error("'%s' is not a valid package or class type prefix for '::'", GetName() ? GetName() : "");
}

// ---- Indexed names ----

namespace {

// Whether a slice of the id may have bounds known only at run time: the id's type is
// unknown, typeless or the type of types, or holds a queue at some level.
unsigned TakesVariableSlice(const VeriIdDef *id)
{
    if (!id) return 1;
    VeriTypeInfo *type = id->CreateTypeInfo();
    unsigned variable = type ? 0 : 1;
    for (const VeriTypeInfo *level = type; level && !variable; level = level->GetElementType())
        variable = level->IsQueue() || level->IsTypeless() || level->IsTypeType();
    delete type;
    return variable;
}

// Context of an index (step 7): constant where the name must be static; a slice of a queue
// (or of something untyped) is a value range, any other slice needs constant bounds.
unsigned IndexContext(const VeriIdDef *id, unsigned context, const VeriExpression *index)
{
    if (InCodes<18, 19, 25, 28>(context)) return 9;
    if (id && (id->IsInst() || (!id->IsVar() && id->IsInterfacePort()))) return 9;
    if (index && index->IsRange() && TakesVariableSlice(id)) return 47;
    return 0;
}

// A select of a bound object outside generate scopes is type-checked for the messages of
// its selects (indexing a non-array, too many indices).
unsigned IsTypeCheckedSelect(const VeriIdDef *id, VeriScope *scope, unsigned context)
{
    if (!id || (id->IsTypeParam() && !id->IsVar()) || InCodes<23, 27, 61, 62, 63, 64, 65>(context)) return 0;
    return !scope || !scope->GetGenerateScope();
}

// The select check of one index (or part-select) of a plain variable with packed dimensions:
// its type is the packed array of the keyword, so the select takes from the outermost
// dimension and only the index's own type can be at fault. Built and dropped, the type would
// tell nothing more (a variable in its own type's making gets no type: not taken here).
unsigned ChecksOnlyTheIndex(const VeriIdDef *id, const VeriName *prefix, const VeriExpression *index)
{
    unsigned token = 0;
    unsigned packed = 0;
    if (!index || (prefix && prefix->IsHierarchicalName()) || id->HasRecursionGuard()) return 0;
    return VeriCheck::PlainVariableType(id, &token, &packed) && packed;
}

} // namespace

void VeriIndexedId::Resolve(VeriScope *scope, unsigned context)
{
    if (!_prefix) return;
    _prefix->ResolveName(scope, context, 0);
    _id = _prefix->GetId();
    if (_id && _id->IsClassOrInterfaceType()) {
        _id = nullptr;
        _prefix->SetReferencedVariable(nullptr);
    }
    const unsigned hierarchical = _prefix->IsHierarchicalName();
    if (!_id) {
        if (!hierarchical && _prefix->GetName() && context != 65) Error("'%s' is not declared", _prefix->GetName());
    } else if (!hierarchical) {
        _id->CheckReference(context, this, 0);
        _id->CheckClassMemberAccess(scope, _prefix);
    }
    // A function named without its arguments and then selected (f[0]).
    _prefix->CheckFunctionNameAsValue(scope);
    if (_id && !InCodes<14, 15, 17, 24, 56, 58, 63, 65>(context)) _id->ClearOnehotCandidate();
    const unsigned verilog = !IsSystemVerilog() && !IsAms();
    if (_id && verilog && _id->GetDimensions() && _id->DimensionCount() > 1)
        Error("'%s' needs %d dimensions", _id->Name(), (int)_id->DimensionCount());
    if (_id && verilog && _index && _index->IsRange() && VeriResolve::IsMemory(_id) && context != 54)
        Error("part-select of memory '%s' is not allowed", _id->Name());
    if (_index) {
        if (context == 21 && _id && !_id->IsNet()) {
            Error("bit-select or part-select is not allowed in a %s statement for non-net '%s'", "force", _id->Name());
        } else {
            // Selects nest in their indexes (a[a[a[0]]]): each level is one of the depth guard.
            if (VeriResolve::Enter(this)) {
                _index->Resolve(scope, context == 21 ? 9 : IndexContext(_id, context, _index));
                VeriResolve::Leave();
            }
        }
    }
    if (IsTypeCheckedSelect(_id, scope, context)) {
        if (!ChecksOnlyTheIndex(_id, _prefix, _index)) {
            delete CheckType(nullptr, TC_EXPRESSION);
        } else if (VeriResolve::Enter(_id)) {
            // The level the type's building takes (refused there, the type and the check are left out).
            VeriResolve::Leave();
            VeriTypeInfo::CheckIndexExpression(nullptr, _index);
        }
    }
    ResolveAttributes(scope);
}

void VeriIndexedId::ResolveName(VeriScope *scope, unsigned context, unsigned reverse)
{
    if (!_prefix) return;
    _prefix->ResolveName(scope, context, reverse);
    _id = _prefix->GetId();
    if (_id && _id->IsClassOrInterfaceType()) _id = nullptr;
    _prefix->CheckFunctionNameAsValue(scope);
    if (_index && _index->IsRange()) {
        if (_id && (_id->IsInst() || _id->IsPort())) _index->Warning("range is not allowed in a prefix");
        else _index->Error("range is not allowed in a prefix");
    }
    if (_index) {
        const unsigned constant = InCodes<18, 19, 28>(context) || (_id && (_id->IsInst() || _id->IsInterfacePort()));
        if (VeriResolve::Enter(this)) {
            _index->Resolve(scope, constant ? 9 : 0);
            VeriResolve::Leave();
        }
    }
}

void VeriIndexedMemoryId::Resolve(VeriScope *scope, unsigned context)
{
    if (!_prefix) return;
    _prefix->ResolveName(scope, context, 0);
    _id = _prefix->GetReferencedId();
    if (_id && _id->IsClassOrInterfaceType()) {
        _id = nullptr;
        _prefix->SetReferencedVariable(nullptr);
    }
    _prefix->CheckFunctionNameAsValue(scope);
    const unsigned hierarchical = _prefix->IsHierarchicalName();
    if (!_id) {
        if (!hierarchical && _prefix->GetName() && context != 65) Error("'%s' is not declared", _prefix->GetName());
    } else if (!hierarchical) {
        _id->CheckReference(context, this, 0);
        _id->CheckClassMemberAccess(scope, _prefix);
    }
    if (_id && !InCodes<14, 15, 17, 24, 56, 58, 63, 65>(context)) _id->ClearOnehotCandidate();
    const unsigned count = _indexes ? _indexes->Size() : 0;
    for (unsigned i = 0; i < count; i++) {
        VeriExpression *index = static_cast<VeriExpression *>(_indexes->At(i));
        if (!index) continue;
        if (index->IsRange() && i + 1 < count && _id && !_id->IsTypeParam()) index->Error("range is not allowed in a prefix");
        if (!VeriResolve::Enter(this)) continue;
        index->Resolve(scope, IndexContext(_id, context, index));
        VeriResolve::Leave();
    }
    if (_id && !IsSystemVerilog() && !IsAms() && !_id->IsTypeParam() && !hierarchical) {
        const unsigned dims = _id->DimensionCount();
        VeriExpression *last = count ? static_cast<VeriExpression *>(_indexes->At(count - 1)) : nullptr;
        if (!dims) Error("'%s' is not a memory", _id->Name());
        else if (count == dims && last && last->IsRange()) Error("part-select of memory '%s' is not allowed", _id->Name());
        else if (count != dims && count != dims + 1) Error("'%s' needs %d dimensions", _id->Name(), (int)dims);
    }
    if (IsTypeCheckedSelect(_id, scope, context)) delete CheckType(nullptr, TC_EXPRESSION);
    ResolveAttributes(scope);
}

void VeriIndexedMemoryId::ResolveName(VeriScope *scope, unsigned context, unsigned reverse)
{
    if (!_prefix) return;
    _prefix->ResolveName(scope, context, reverse);
    _id = _prefix->GetReferencedId();
    if (_id && _id->IsClassOrInterfaceType()) _id = nullptr;
    _prefix->CheckFunctionNameAsValue(scope);
    const unsigned count = _indexes ? _indexes->Size() : 0;
    for (unsigned i = 0; i < count; i++) {
        VeriExpression *index = static_cast<VeriExpression *>(_indexes->At(i));
        if (!index) continue;
        if (index->IsRange()) {
            if (_id && (_id->IsInst() || _id->IsPort()) && i + 1 == count) index->Warning("range is not allowed in a prefix");
            else index->Error("range is not allowed in a prefix");
        }
        const unsigned constant = InCodes<18, 19, 28>(context) || (_id && (_id->IsInst() || _id->IsInterfacePort()));
        if (!VeriResolve::Enter(this)) continue;
        index->Resolve(scope, constant ? 9 : 0);
        VeriResolve::Leave();
    }
}
