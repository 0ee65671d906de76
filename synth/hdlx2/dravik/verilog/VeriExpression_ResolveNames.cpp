// Name resolution of selected names (prefix.suffix) and scope names (prefix::suffix):
// members of blocks, interfaces, packages and classes. Members reached through a data
// type wait for the type information (they stay unbound, silently); names through module
// instances and other hierarchical paths are left to elaboration.
#include <cstring>

#include "Array.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "veri_file.h"

using VeriResolve::In;
using VeriResolve::InCodes;

namespace {

// The design unit an instance identifier instantiates, when it is analysed.
VeriModule *InstantiatedUnit(const VeriIdDef *inst)
{
    VeriModuleItem *instantiation = inst ? inst->GetModuleInstantiation() : nullptr;
    const char *unit_name = instantiation ? instantiation->GetInstantiatedUnitName() : nullptr;
    if (!unit_name) return nullptr;
    VeriLibrary *work = veri_file::GetWorkLibrary();
    return work ? work->GetModule(unit_name, 1) : nullptr;
}

// The interface (or modport) scope an interface port reaches through its data type.
VeriScope *InterfacePortScope(const VeriIdDef *port)
{
    VeriDataType *data_type = port ? port->GetEffectiveDataType() : nullptr;
    VeriName *type_name = data_type ? data_type->GetTypeName() : nullptr;
    VeriIdDef *type_id = type_name ? type_name->GetId() : nullptr;
    if (!type_id) return nullptr;
    if (type_id->IsModportId() || type_id->IsInterfaceId()) {
        if (VeriScope *scope = type_id->ScopeOfDeclaredItem()) return scope;
        VeriModule *unit = type_id->GetModule();
        return unit ? unit->LocalScope() : nullptr;
    }
    return nullptr;
}

// The scope a prefix identifier opens for the lookup of a suffix.
VeriScope *SearchScopeOf(const VeriIdDef *id)
{
    if (VeriScope *scope = id->ScopeOfDeclaredItem()) return scope;
    VeriModule *unit = id->IsModuleId() ? id->GetModule() : nullptr;
    if (unit) return unit->LocalScope();
    if (VeriNode::IsSystemVerilog2009OrLater() && (id->IsLabel() || id->IsBlockId())) {
        VeriModuleItem *item = id->GetModuleItem();
        return item ? item->LocalScope() : nullptr;
    }
    return nullptr;
}

const unsigned kArrayMethodsWithClause[] = {1302, 1304, 1305, 1306, 1307, 1308, 1310, 1313, 1314,
                                            1316, 1318, 1321, 1326, 1328, 1330, 1331, 1332};

unsigned AcceptsWithClause(unsigned method)
{
    for (unsigned id : kArrayMethodsWithClause)
        if (id == method) return 1;
    return 0;
}

// The member is reachable through the class name alone: a type, a parameter, the
// constructor, or a member declared static.
unsigned IsStaticLike(const VeriIdDef *member)
{
    if (member->IsTypeParam() || member->IsClassOrInterfaceType() || member->IsParam()) return 1;
    if (Strings::equal(member->Name(), "new")) return 1;
    VeriModuleItem *decl = member->GetModuleItem();
    if (decl && decl->GetQualifier(VERI_STATIC)) return 1;
    // A property: its class marked it automatic unless it was declared static.
    if (!decl && !member->IsAutomatic()) return 1;
    if (decl && (decl->IsFunctionDecl() || decl->IsTaskDecl()) && decl->GetId() == member)
        return decl->GetQualifier(VERI_STATIC) ? 1 : 0;
    return 0;
}

} // namespace

unsigned VeriNode::IsArrayMethodWithClauseId(unsigned method) { return AcceptsWithClause(method); }

void VeriName::CheckFunctionNameAsValue(VeriScope *scope) const
{
    if (IsFunctionCall()) return;
    VeriIdDef *id = GetId();
    if (!id || !id->GetFunctionDecl()) return;
    if (scope && scope->GetContainingSubprogram() == id) return;
    if (!id->CanBeCalledWithoutArgs()) {
        Error("'%s' is not valid in an expression", id->Name());
        return;
    }
    VeriModuleItem *decl = id->GetFunctionDecl();
    if (!id->IsSecondaryFlag28() && decl->GetType() != VERI_VOID)
        Warning("non-void function '%s' is called without empty parentheses", id->Name());
}

// ---- VeriSelectedName ----

// A task or function; sequences and properties are declared by function identifiers too.
// Whether a reference in 'scope' stands outside the named block 'block' and outside the
// subprogram around it: the automatics of the block live only while it runs, so a
// continuous assignment or another process cannot reach them through the block's name.
static unsigned OutsideActivation(const VeriScope *scope, const VeriScope *block)
{
    if (!scope) return 0;
    const VeriScope *subprogram = block;
    while (subprogram && !(subprogram->Owner() && (subprogram->Owner()->IsFunction() || subprogram->Owner()->IsTask())))
        subprogram = subprogram->Upper();
    for (const VeriScope *s = scope; s; s = s->Upper())
        if (s == block || s == subprogram) return 0;
    return 1;
}

static unsigned IsSubprogramId(const VeriIdDef *id)
{
    return id->IsTask() || (id->IsFunction() && !id->IsSequenceDeclId() && !id->IsPropertyDeclId());
}

// Binds the suffix; answers 0 when resolution stops without binding (silently).
static unsigned BindSuffix(VeriSelectedName *name, VeriIdDef *prefix_id, VeriScope *scope, VeriIdDef **id)
{
    const char *suffix = name->GetSuffix();
    VeriScope *search = SearchScopeOf(prefix_id);
    if (prefix_id->IsInst()) {
        VeriModule *unit = InstantiatedUnit(prefix_id);
        VeriIdDef *unit_id = unit ? unit->GetId() : nullptr;
        search = unit_id && (unit_id->IsInterfaceId() || unit_id->IsClassOrInterfaceType()) ? unit->LocalScope() : nullptr;
        if (search) *id = search->FindLocal(suffix);
        return *id ? 1 : 0;
    }
    if (prefix_id->IsInterfacePort()) {
        search = InterfacePortScope(prefix_id);
        if (search) {
            *id = search->FindLocal(suffix);
            if (!*id && search->Owner() && search->Owner()->IsModportId() && search->Upper()) {
                VeriIdDef *other = search->Upper()->FindLocal(suffix);
                if (other && other->IsModportId()) *id = other;
            }
        }
        return *id ? 1 : 0;
    }
    VeriExpression *prefix = name->GetPrefix();
    const unsigned keyword = prefix ? prefix->GetKeywordToken() : 0;
    if ((keyword == VERI_THIS || keyword == VERI_SUPER) && prefix_id->IsClassOrInterfaceType()) {
        VeriScope *class_scope = prefix_id->ScopeOfDeclaredItem();
        if (class_scope) *id = class_scope->FindInClassHierarchy(suffix, name, scope, 0);
        if (!*id && class_scope) *id = class_scope->FindLocal(suffix);
        return *id ? 1 : 0;
    }
    // Members through the prefix's type: struct/union members, class handles, virtual
    // interfaces. A clocking block (a variable too) declares its signals in its own scope.
    if (!search || (prefix_id->IsVar() && !prefix_id->IsClockingId())) {
        *id = VeriTypeInfo::FindMemberOfName(prefix, suffix);
        // A function named from outside its body opens its scope, as a task does (f.v);
        // inside the body its name stands for the result.
        if (!*id && search && prefix_id->IsFunction() && IsSubprogramId(prefix_id)) {
            const VeriScope *up = scope;
            while (up && up != search) up = up->Upper();
            if (!up) *id = search->FindLocal(suffix);
        }
        return *id ? 1 : 0;
    }
    *id = search->FindLocal(suffix);
    if (!*id && search->FindInUnnamedChildScopes(suffix)) return 0;
    return *id ? 1 : 0;
}

namespace {

// The outermost design-unit scope around a scope: nested units stand for the unit they are in.
const VeriScope *OutermostUnitScope(const VeriScope *s)
{
    while (s->Upper() && !(s->Upper()->Owner() && s->Upper()->Owner()->IsCompilationUnitId())) s = s->Upper();
    return s;
}

// A suffix bound into an interface of another unit (through an instance, an interface port or
// a virtual interface) makes the using unit depend on that interface: an interface analysed
// again in its place drops the user for re-analysis instead of leaving it with the ids of the
// deleted definition.
void RecordInterfaceUse(VeriScope *scope, const VeriIdDef *id)
{
    VeriScope *declared = scope ? id->GetDeclaringScope() : nullptr;
    VeriScope *unit = declared ? declared->GetContainingModuleScope() : nullptr;
    const VeriIdDef *owner = unit ? unit->Owner() : nullptr;
    if (!owner || !owner->IsInterfaceId() || OutermostUnitScope(unit) == OutermostUnitScope(scope)) return;
    scope->DependsOn(unit);
}

// A covergroup embedded in a class is also the class's variable of that covergroup.
unsigned IsEmbeddedCovergroup(const VeriIdDef *id)
{
    const VeriScope *declared_in = id->GetDeclaringScope();
    const VeriIdDef *declaring_owner = declared_in ? declared_in->Owner() : nullptr;
    return id->IsCovergroupType() && declaring_owner && declaring_owner->IsClassOrInterfaceType() ? 1 : 0;
}

// A covergroup type is no instance: its members are reached through a variable of it.
void CheckCovergroupPrefix(const VeriSelectedName &name, const VeriIdDef *prefix_id)
{
    if (prefix_id->IsCovergroupType() && !IsEmbeddedCovergroup(prefix_id) && !prefix_id->IsVar())
        name.Error("covergroup identifier '%s' cannot be used as the prefix for '%s'", prefix_id->Name(), name.GetSuffix());
}

// The end point of a sequence (triggered, matched) passes no value in: the sequence has no
// local variable formal of direction input or inout.
void CheckEndPointFormals(const VeriSelectedName &name)
{
    const char *method = name.GetSuffix();
    if (!Strings::equal(method, "triggered") && !Strings::equal(method, "matched")) return;
    // The prefix names the sequence, or calls it with actuals.
    const VeriExpression *prefix = name.GetPrefix();
    if (prefix && prefix->IsFunctionCall()) prefix = prefix->GetPrefix();
    const VeriIdDef *sequence = prefix ? prefix->GetId() : nullptr;
    if (!sequence || !sequence->IsSequenceDeclId()) return;
    const Array *formals = sequence->GetPortIds();
    for (unsigned i = 0; formals && i < formals->Size(); i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(i));
        if (formal && formal->IsAssertionLocalVariable() && (formal->IsInput() || formal->IsInout()))
            name.Error("methods triggered or matched cannot be applied to the instance of sequence '%s' having input or "
                       "inout local var formal '%s'",
                       sequence->Name(), formal->Name());
    }
}

// A clocking-block signal: an input is sampled, never driven; an output is driven by
// synchronous drives (non-blocking) and never read. Targets of a procedural assignment
// (20, 53) and of a gate output or explicit port (18, 19) are writes; instance actuals (8),
// called, disabled or triggered names (23) and re-resolution (65) check nothing, and other
// targets are not taken for reads.
// Answers 1 for a write.
unsigned CheckClockingSignalUse(const VeriSelectedName &name, const VeriIdDef &signal, unsigned context)
{
    const unsigned dir = signal.GetDir();
    const unsigned concurrent = context == 18 || context == 19;
    if (concurrent) name.Error("clocking block signal '%s' can only be driven by a non-blocking assignment", signal.Name());
    if (concurrent || context == 20 || context == 53) {
        if (dir == VERI_INPUT) name.Error("clocking block input signal '%s' cannot be driven", signal.Name());
        return 1;
    }
    if (dir == VERI_OUTPUT && !InCodes<5, 8, 21, 22, 23, 57, 65>(context))
        name.Error("clocking block output signal '%s' cannot be read", signal.Name());
    return 0;
}

// A member is selected from one element: a variable or net that is still an unpacked array
// after the prefix's selects has no members (a struct array named without its index).
void CheckMemberOfArray(const VeriSelectedName &name, const VeriIdDef *prefix_id)
{
    const VeriExpression *prefix = name.GetPrefix();
    if (!prefix || prefix->GetKeywordToken() || prefix->IsScopeName()) return;
    if (!prefix_id->IsVar() && !prefix_id->IsNet()) return;
    if (prefix_id->IsInst() || prefix_id->IsInterfacePort() || prefix_id->IsClockingId() || prefix_id->IsTypeParam() ||
        prefix_id->IsCovergroupType())
        return;
    VeriTypeInfo *type = VeriTypeInfo::TypeOfName(prefix);
    const unsigned array = type && !type->IsTypeless() && !type->IsTypeType() && type->IsUnpackedArray();
    delete type;
    if (array) name.Error("wrong number of index dimensions at '%s'; cannot select '%s'", prefix_id->Name(), name.GetSuffix());
}

// A signal of a clocking block declared further down takes what it stands for when it is
// first named: the block gives its signals their types only when it is resolved itself.
void TypeForwardClockingSignal(const VeriIdDef &prefix_id, VeriIdDef &signal)
{
    if (!prefix_id.IsClockingId() || signal.IsClockingSignal()) return;
    const VeriScope *block = signal.GetDeclaringScope();
    const VeriModuleItem *decl = prefix_id.GetModuleItem();
    if (block && block->Owner() == &prefix_id && decl) (void)VeriItemChecks::TypeClockingSignal(signal, *decl, block->Upper());
}

} // namespace

void VeriSelectedName::Resolve(VeriScope *scope, unsigned context)
{
    if (!_prefix || !_suffix) return;
    _id = nullptr;
    if ((_function_type == 1355 || _function_type == 1334) && context == 3)
        Error("illegal use of method %s", PrintToken(_function_type));
    const unsigned prefix_context = _prefix->IsFunctionCall() || InCodes<11, 12, 27, 61, 62>(context) ? context : 23;
    if (VeriName *prefix = PrefixName()) prefix->ResolveName(scope, prefix_context, _function_type == 1320);
    else _prefix->Resolve(scope, context);
    _prefix_id = _prefix->GetId();
    CheckEndPointFormals(*this);
    if (!_prefix_id) return;
    const unsigned embedded_covergroup = IsEmbeddedCovergroup(_prefix_id);
    CheckCovergroupPrefix(*this, _prefix_id);
    if (_prefix_id->IsTypeParam() && !VeriResolve::UnitErrorCount() && !_prefix_id->IsClassOrInterfaceType() &&
        !embedded_covergroup && !InCodes<10, 11, 12, 27, 42, 59, 61, 62, 65>(context) && !IsScopeName() &&
        !_prefix->GetKeywordToken())
        Error("type name '%s' cannot be used as the prefix of a hierarchical name", _prefix_id->Name());
    if (IsSystemVerilog()) _function_type = GetSystemFunctionId(_suffix, this) & 0x1fffffffu;
    VeriModuleItem *decl = _prefix_id->GetModuleItem();
    if ((decl && (decl->IsGenerateFor() || decl->IsGenerateBlock())) || _prefix_id->HasGeneratedName()) {
        _function_type = 0;
        return;
    }
    VeriIdDef *id = nullptr;
    if (!BindSuffix(this, _prefix_id, scope, &id)) {
        // Instances, interface ports, members through types and other hierarchical paths
        // stay unbound without a message (elaboration binds them).
        if (!_function_type && _prefix_id->IsUnitIdOfPackage())
            Error("'%s' is not declared under prefix '%s'", _suffix, _prefix_id->Name());
        else if (!_function_type) CheckMemberOfArray(*this, _prefix_id);
        // A called method (its name is resolved in context 23) and a bare one in a wait
        // condition; a bare one elsewhere is left to the type check of its expression.
        else if (context == 23 || context == 33) CheckContainerMethodPrefix(_prefix, _function_type);
        // An array method named bare, with no call nor with clause after it (r = q.find): as a
        // call without a with clause.
        if (_function_type && context != 23 && AcceptsWithClause(_function_type)) {
            VeriTypeInfo *prefix_type = _prefix->CheckType(nullptr, TC_EXPRESSION);
            if (prefix_type && prefix_type->IsUnpackedArray()) CheckArrayMethodWithClause(_prefix, _function_type, prefix_type);
            delete prefix_type;
        }
        return;
    }
    _id = id;
    RecordInterfaceUse(scope, _id);
    TypeForwardClockingSignal(*_prefix_id, *_id);
    // A member of a type is named through the type's scope (C::v), never as a path (C.v).
    if (_prefix_id->IsTypeParam() && !_prefix_id->IsCovergroupType() && !embedded_covergroup && !_function_type &&
        !_prefix->GetKeywordToken())
        _prefix->Error("cannot select inside '%s' using hierarchical reference", _prefix_id->Name());
    if (_function_type) _function_type = 0;
    // The formal arguments of a covergroup are seen inside the covergroup only.
    const VeriScope *formal_scope = _id->IsPort() ? _id->GetDeclaringScope() : nullptr;
    const VeriIdDef *group = formal_scope ? formal_scope->Owner() : nullptr;
    if (group && group->IsCovergroupType()) {
        const VeriScope *up = scope;
        while (up && up->Owner() != group) up = up->Upper();
        if (!up)
            Error("covergroup formal argument '%s' cannot be accessed outside the covergroup '%s'", _id->Name(), group->Name());
    }
    if (_prefix_id->IsInterfaceId() && !_prefix_id->IsInst()) {
        VeriIdDef *unit = scope ? scope->GetContainingModule() : nullptr;
        if (unit != _prefix_id && !_id->IsModportId() && !_id->IsInst() && !_id->IsModuleId() && !_id->IsFunction() &&
            !_id->IsTask())
            Warning("illegal reference of '%s' inside interface '%s'", _id->Name(), _prefix_id->Name());
    }
    // A write of a clocking-block signal is checked as a plain target.
    // A modport port naming a clocking-block signal declares, it does not read.
    const VeriIdDef *scope_owner = scope ? scope->Owner() : nullptr;
    const unsigned in_modport = scope_owner && scope_owner->IsModportId();
    if (_prefix_id->IsClockingId() && !in_modport && CheckClockingSignalUse(*this, *_id, context)) context = 5;
    // A modport of an interface instance or port is a value of a virtual interface type with
    // that modport (bus.drv assigned to, or passed as, a virtual s_if.drv); so is an interface
    // instance reached through a hierarchical path (top.bus). The type check judges the use.
    auto interface_instance = [this] {
        const VeriModule *unit = _id->IsInst() ? InstantiatedUnit(_id) : nullptr;
        return unit && unit->GetId() && unit->GetId()->IsInterfaceId();
    };
    const unsigned interface_value =
        InCodes<0, 4>(context) &&
        ((_id->IsModportId() && (_prefix_id->IsInst() || _prefix_id->IsInterfacePort())) || interface_instance());
    if (!_id->IsVariableBit25() && !interface_value) _id->CheckReference(context, this, 0);
    _id->CheckClassMemberAccess(scope, this);
    if (!InCodes<14, 15, 17, 24, 56, 58, 63, 65>(context)) _id->ClearOnehotCandidate();
    // An automatic variable of a task or function lives only while the subprogram runs, so no
    // hierarchical name reaches it (f.v).
    if (_id->IsAutomatic() && !IsSubprogramId(_id) && IsSubprogramId(_prefix_id) &&
        _prefix->GetKeywordToken() != VERI_LOCAL && _id->GetDeclaringScope() &&
        _id->GetDeclaringScope() == _prefix_id->ScopeOfDeclaredItem())
        Error("illegal reference to automatic variable '%s'", _id->Name());
    else if (_id->IsAutomatic() && _prefix_id->IsBlockId() && _id->GetDeclaringScope() &&
             _id->GetDeclaringScope() == _prefix_id->ScopeOfDeclaredItem() && OutsideActivation(scope, _id->GetDeclaringScope()))
        Error("illegal reference to automatic variable '%s'", _id->Name());
    ResolveAttributes(scope);
}

void VeriSelectedName::ResolveName(VeriScope *scope, unsigned context, unsigned reverse)
{
    if (!_prefix || !_suffix) return;
    _id = nullptr;
    const unsigned prefix_context = _prefix->IsFunctionCall() || InCodes<12, 27, 61, 62>(context) ? context : 23;
    if (VeriName *prefix = PrefixName()) prefix->ResolveName(scope, prefix_context, reverse);
    else _prefix->Resolve(scope, context);
    _prefix_id = _prefix->GetId();
    if (!_prefix_id) return;
    CheckCovergroupPrefix(*this, _prefix_id);
    VeriModuleItem *decl = _prefix_id->GetModuleItem();
    if ((decl && (decl->IsGenerateFor() || decl->IsGenerateBlock())) || _prefix_id->HasGeneratedName()) return;
    VeriIdDef *id = nullptr;
    if (!BindSuffix(this, _prefix_id, scope, &id)) return;
    _id = id;
    RecordInterfaceUse(scope, _id);
    TypeForwardClockingSignal(*_prefix_id, *_id);
}

void VeriSelectedName::ResolveMethodCall(VeriScope *scope, unsigned /*context*/)
{
    Resolve(scope, 23);
    const unsigned method = _suffix ? GetSystemFunctionId(_suffix, this) : 0;
    if (!AcceptsWithClause(method)) Error("illegal left hand side of with clause");
}

// ---- VeriScopeName ----

namespace {

// A typedef (through typedefs of typedefs) that ends in a declared structure, union,
// enumeration or built-in type: a type whose members '::' cannot reach. A chain through a type
// parameter or a forward typedef ends in a type not known here.
unsigned IsTypedefOfPlainType(const VeriIdDef *id)
{
    for (unsigned depth = 0; id && depth < 32; depth++) {
        if (id->IsParam() || !id->IsTypeParam() || id->IsClassOrInterfaceType() || id->IsCovergroupType()) return 0;
        const VeriDataType *type = id->GetDataType();
        if (!type) return 0;
        if (type->IsTypeRef()) {
            id = type->GetId();
            continue;
        }
        const unsigned kind = type->GetClassId();
        return kind == ID_VeriStructUnion || kind == ID_VeriEnum || kind == ID_VeriDataType;
    }
    return 0;
}

// Steps 2 to 11 of a scope name: binds the suffix under the prefix; answers the id.
VeriIdDef *BindScopeMember(VeriScopeName *name, VeriScope *scope, unsigned context, unsigned report)
{
    VeriName *prefix = static_cast<VeriName *>(name->GetPrefix());
    prefix->ResolveAsPrefix(scope, context);
    VeriIdDef *prefix_id = prefix->GetId();
    const char *suffix = name->GetSuffix();
    if (!prefix_id) {
        if (report && prefix->GetName() && !prefix->IsHierarchicalName() && !prefix->GetKeywordToken())
            name->Error("'%s' is not declared", prefix->GetName());
        return nullptr;
    }
    if (!suffix) return nullptr;
    // interface::self() names the interface instance it is written in: an extension, warned.
    if (prefix->GetKeywordToken() == VERI_INTERFACE && Strings::equal(suffix, "self")) {
        if (report) name->Warning("syntax interface::self within an interface is an extension of the LRM");
        name->SetFunctionType(VERI_SYS_CALL_SELF);
        return nullptr;
    }
    const unsigned is_local = prefix->GetKeywordToken() == VERI_LOCAL;
    const unsigned is_package = prefix_id->IsUnitIdOfPackage();
    const unsigned is_class = prefix_id->IsClassOrInterfaceType();
    VeriModuleItem *prefix_item = prefix_id->GetModuleItem();
    const unsigned valid = is_local || is_package || is_class ||
                           (prefix_id->IsTypeParam() && !IsTypedefOfPlainType(prefix_id)) || prefix_id->IsCovergroupType() ||
                           prefix_id->IsCoverageSpecId() || (prefix_item && prefix_item->IsCovergroup());
    if (!valid) {
        if (report) name->Error("'%s' is not a valid package or class type prefix for '::'", prefix_id->Name());
        return nullptr;
    }
    // A typedef of a class (`typedef C#(8) c8_t; c8_t::f`) reaches into the class's scope; a
    // member not found there is left to elaboration, which knows the class's bases.
    const VeriIdDef *typedef_class = is_class || is_package || is_local ? nullptr : VeriResolve::ClassOfTypedef(prefix_id);
    const VeriIdDef *class_id = typedef_class ? typedef_class : is_class ? prefix_id : nullptr;
    VeriScope *search = SearchScopeOf(typedef_class ? typedef_class : prefix_id);
    if (!search) return nullptr;  // a type parameter or typedef whose class is not known yet
    VeriIdDef *id = nullptr;
    if (is_package) {
        id = search->FindForImport(suffix, name, 0);
        if (id && scope) scope->DependsOn(search);
    } else {
        id = search->FindLocal(suffix);
        if (!id && class_id) id = search->FindInClassHierarchy(suffix, name, scope, 0);
        // local::x names what the caller sees: a miss walks out of the caller's subprogram
        // into the class and the scopes around it.
        for (VeriScope *s = is_local ? search->Upper() : nullptr; s && !id; s = s->Upper()) {
            id = s->FindLocal(suffix);
            const VeriIdDef *owner = s->Owner();
            if (!id && owner && owner->IsClassOrInterfaceType()) id = s->FindInClassHierarchy(suffix, name, scope, 0);
        }
    }
    // cg::get_coverage() is the one method of a covergroup type; the others need an instance.
    const unsigned method =
        !id && report && prefix_id->IsCovergroupType() ? VeriNode::GetSystemFunctionId(suffix, name) & 0x1fffffffu : 0;
    if (method && method != 1236)
        name->Error("covergroup instance variable is required to call non-static method %s", suffix);
    // C::new names the class's constructor, declared or implicit.
    const unsigned is_new = class_id && !strcmp(suffix, "new");
    if (!id && report && (is_package || is_class) && !is_new) {
        Array *actuals = name->GetParamValues();
        const unsigned specialised = actuals && !(actuals->Size() == 1 && !actuals->At(0));
        const unsigned parameterised = prefix_item && prefix_item->GetParameters();
        if (!(parameterised && specialised)) name->Error("'%s' is not declared under prefix '%s'", suffix, prefix_id->Name());
    }
    if (id && class_id && report && scope && !is_new && !IsStaticLike(id) && !scope->IsWithinClass(class_id))
        name->Error("illegal reference to non-static identifier '%s' from class scope", id->Name());
    // A parameterised class is named with its parameters (P#(..)::x, P#()::x) from outside.
    // Types are left alone: the return type of an out-of-block method (function P::T P::f)
    // names its class unspecialised, and is resolved outside the class.
    const VeriModuleItem *class_item = class_id == prefix_id ? prefix_item : nullptr;
    const unsigned type_context = context == 12 || context == 27 || context == 61 || context == 62;
    if (id && class_item && class_item->GetParameters() && class_item->GetParameters()->Size() && report && scope &&
        !type_context && !id->IsTypeParam() && id->GetClassId() != ID_VeriTypeId &&
        !is_new && !name->GetParamValues() && !prefix->GetParamValues() && IsStaticLike(id) &&
        !scope->IsWithinClass(class_id) && class_id != VeriResolve::out_of_block_return_class) {
        if (id->IsParam())
            name->Error("illegal class resolution operator for parameterized class '%s'; expected explicit specialization form",
                        class_id->Name());
        else
            name->Warning("cannot use unspecialized class resolution operator for parameterized class '%s' when accessing "
                          "'%s'; expected explicit specialization form",
                          class_id->Name(), id->Name());
    }
    return id;
}

} // namespace

void VeriScopeName::Resolve(VeriScope *scope, unsigned context)
{
    if (!_prefix) return;
    if (!_suffix) {
        _prefix->Resolve(scope, context);
        _prefix_id = _prefix->GetId();
        VeriResolve::Exprs(_param_values, scope, 25);
        return;
    }
    VeriResolve::Exprs(_param_values, scope, 25);
    _id = BindScopeMember(this, scope, context, 1);
    _prefix_id = _prefix->GetId();
    if (_id) _id->CheckReference(context, this, 0);
    if (_id) _id->CheckClassMemberAccess(scope, this);
    if (_trailing_name) _trailing_name->Resolve(scope, context);
    ResolveAttributes(scope);
}

void VeriScopeName::ResolveAsPrefix(VeriScope *scope, unsigned context)
{
    if (!_prefix) return;
    VeriResolve::Exprs(_param_values, scope, 25);
    if (!_suffix) {
        if (VeriName *prefix = PrefixName()) prefix->ResolveAsPrefix(scope, context);
        _prefix_id = _prefix->GetId();
        return;
    }
    _id = BindScopeMember(this, scope, context, 1);
    _prefix_id = _prefix->GetId();
    if (_trailing_name) _trailing_name->Resolve(scope, context);
}

void VeriScopeName::ResolveName(VeriScope *scope, unsigned context, unsigned /*reverse*/) { ResolveAsPrefix(scope, context); }
