// Type checks of names: identifier references, selects, members, scope names, calls and
// 'new'. A name's type is its identifier's declared type after the selects; a name that
// stays unbound is typeless, which passes every rule, so one unknown name gives one
// message (the resolution's), not a cascade.
#include "VeriExpression_CheckType.h"

#include "Array.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"

using namespace VeriTypeCheck;

// ===================================================================================
// ---- Identifier usage ----
// ===================================================================================

namespace {

// Identifiers that may stand for a value in a plain expression. Functions (called without
// parentheses), instances, interfaces, modports and clocking blocks are names of values in
// the connection, event and virtual-interface forms, which their own checks judge.
unsigned MayStandAsValue(const VeriIdDef *id)
{
    return id->IsVar() || id->IsParam() || id->IsTypeParam() || id->IsEvent() || id->IsGenVar() ||
           id->IsCovergroupType() || id->IsProductionId() || id->IsClassOrInterfaceType() ||
           id->IsSequenceDeclId() || id->IsPropertyDeclId() || id->IsLetId() || id->IsPatternId() ||
           id->IsAmsBranchId() || id->IsFunction() || id->IsInst() || id->IsInterfaceId() || id->IsModportId() ||
           id->IsClockingId() || id->IsPrototypeId() || id->IsEnumLiteral() || id->IsPort() || id->IsNet();
}

unsigned MayStandAsParameterValue(const VeriIdDef *id)
{
    return id->IsVar() || id->IsParam() || id->IsTypeParam() || id->IsGenVar() || id->IsCovergroupType() ||
           id->IsProductionId() || id->IsLetId() || id->IsFunction() || id->IsEnumLiteral();
}

unsigned IsVirtualOrUnknown(const VeriTypeInfo *type)
{
    return type && (type->IsVirtualInterface() || type->IsTypeTypeOrTypeless());
}

} // namespace

unsigned VeriName::CheckIdUsage(const VeriIdDef *id, const VeriTypeInfo *type, unsigned context, const char *name) const
{
    if (!id || id->IsExternMethodWithoutBody()) return 1;
    const char *text = name ? name : id->Name();
    switch (context) {
    case TC_INTERFACE_ACTUAL:
        if (id->IsInst() || id->IsModportId() || id->IsInterfacePort() || IsVirtualOrUnknown(type)) return 1;
        Error("'%s' is not an instance of '%s'", text ? text : "", "interface");
        return 0;
    case TC_VIRTUAL_INTERFACE:
        if (id->IsInst() || id->IsVirtualInterface() || id->IsInterfacePort() || id->IsModportId() ||
            id->IsInterfaceId() || IsVirtualOrUnknown(type)) {
            return 1;
        }
        Error("'%s' is not an instance of '%s'", text ? text : "", "interface");
        return 0;
    case TC_PARAMETER:
    case TC_UNPACKED_BOUND:
        if (MayStandAsParameterValue(id)) return 1;
        break;
    case TC_DECLARATION_VALUE:
    case TC_TASK_ARGUMENT:
    case TC_FUNCTION_ARGUMENT:
    case TC_SEQUENCE_ARGUMENT:
    case TC_INSTANCE_PORT:
    case TC_QUIET: return 1;
    default:
        if (context > TC_PORT_OUTPUT || MayStandAsValue(id)) return 1;
        break;
    }
    Error("'%s' is not valid in an expression", text ? text : "");
    return 0;
}

// ===================================================================================
// ---- References and selects ----
// ===================================================================================

VeriTypeInfo *VeriIdRef::CheckType(VeriTypeInfo *expected, unsigned context)
{
    // An enumeration literal is found through the type of its target.
    if (!Id() && expected && expected->IsEnumType() && GetName()) {
        if (VeriIdDef *literal = expected->GetEnumLiteral(GetName())) SetId(literal);
    }
    if (!Id()) return new VeriNamedType(this);
    VeriTypeInfo *type = VeriCheck::TypeOfUse(Id());
    CheckIdUsage(Id(), type, context, GetName());
    return Tail(type, expected, this, context);
}

namespace {

// The type after the selects (taken from the end of the Array); a typeless or type-type
// base with fewer dimensions than selects stays as it is.
VeriTypeInfo *Select(VeriTypeInfo *base, Array *selects, const VeriExpression *node)
{
    if (!base || !selects->Size()) return base;
    if (base->IsTypeTypeOrTypeless() &&
        base->NumOfPackedDims() + base->NumOfUnpackedDims() < selects->Size()) {
        return base;
    }
    return base->GetSelectedType(selects, node);
}

// The declared type of an indexed name's identifier, or of its prefix for modports and
// dotted prefixes.
VeriTypeInfo *BaseOfIndexedName(VeriIdDef *id, VeriName *prefix)
{
    if (id->IsModportId() || (prefix && prefix->IsHierarchicalName())) return Child(prefix, nullptr, TC_EXPRESSION);
    return VeriCheck::TypeOfUse(id);
}

// A type parameter with indices: the indices are packed dimensions of the type.
VeriTypeInfo *TypeParameterWithDimensions(const VeriIdDef *id, unsigned count, const VeriTreeNode *node)
{
    VeriTypeInfo *type = id->CreateTypeInfo();
    if (!type || !Usable(type)) return type;
    return type->CreatePackedArray(count, node);
}

} // namespace

VeriTypeInfo *VeriIndexedId::CheckType(VeriTypeInfo *expected, unsigned context)
{
    if (!_id) return new VeriNamedType(this);
    if (_id->IsTypeParam() && !_id->IsVar()) return TypeParameterWithDimensions(_id, _index ? 1 : 0, this);
    VeriTypeInfo *base = BaseOfIndexedName(_id, _prefix);
    CheckIdUsage(_id, base, context, GetName());
    Array selects(1);
    if (_index) selects.InsertLast(_index);
    VeriTypeInfo *type = Select(base, &selects, this);
    return expected ? Tail(type, expected, this, context) : type;
}

VeriTypeInfo *VeriIndexedMemoryId::CheckType(VeriTypeInfo *expected, unsigned context)
{
    if (!_id) return new VeriNamedType(this);
    const unsigned count = _indexes ? _indexes->Size() : 0;
    if (_id->IsTypeParam() && !_id->IsVar()) return TypeParameterWithDimensions(_id, count, this);
    VeriTypeInfo *base = BaseOfIndexedName(_id, _prefix);
    CheckIdUsage(_id, base, context, GetName());
    Array selects(count ? count : 1);
    for (unsigned i = 0; i < count; i++) selects.InsertFirst(_indexes->At(i));
    VeriTypeInfo *type = Select(base, &selects, this);
    return expected ? Tail(type, expected, this, context) : type;
}

VeriTypeInfo *VeriSelectedName::CheckType(VeriTypeInfo *expected, unsigned context)
{
    if (ForwardsToPrefix()) return Child(_prefix, expected, context);
    VeriTypeInfo *type = nullptr;
    if (_id && _id->IsModportId()) {
        // A modport of an interface: the interface's type named by the modport.
        type = VeriTypeInfo::Own(Child(_prefix, nullptr, TC_EXPRESSION));
        if (type) type->SetTypeId(_id);
    } else if (_id) {
        type = _id->CreateTypeInfo();
        if (type && _id->IsSecondaryFlag29()) {
            VeriTypeInfo *prefix_type = Child(_prefix, nullptr, TC_EXPRESSION);
            if (prefix_type && prefix_type->IsCovergroupType()) type->Mark();
            delete prefix_type;
        }
    } else if (_suffix) {
        // A member the prefix's type declares, when resolution left it unbound.
        VeriTypeInfo *prefix_type = Child(_prefix, nullptr, TC_EXPRESSION);
        if (Usable(prefix_type) && !prefix_type->IsUnpackedArray()) {
            if (VeriTypeInfo *member = prefix_type->GetMemberType(_suffix)) type = member->Copy();
        } else if (Unusable(prefix_type)) {
            // An unknown prefix: the member is unknown as well.
            type = new VeriNamedType(this);
        }
        delete prefix_type;
    }
    if (_id) CheckIdUsage(_id, type, context, _suffix);
    if (!type && _function_type) {
        const unsigned as_target = context == TC_TARGET || context == TC_PORT_OUTPUT;
        type = FindBuiltInFunction(nullptr, as_target, context);
        if (type && type->IsOfType(VERI_VOID) && context != TC_EXPRESSION) {
            Warning("invalid use of void function '%s'", _suffix ? _suffix : "");
        }
    }
    if (!type && !_id) return new VeriNamedType(this);
    if (type && _id && _id->IsHierTreeProcessed()) type->SetHierProcessed();
    return Tail(type, expected, this, context);
}

VeriTypeInfo *VeriScopeName::CheckType(VeriTypeInfo *expected, unsigned context)
{
    if (IsNew()) return CheckNewCall(expected, context, nullptr, nullptr, 0, _prefix, this);
    if (_trailing_name) return new VeriNamedType(this);
    // A name through a class specialisation: what a type parameter stands for depends on the
    // actual parameters, which only elaboration settles.
    const unsigned specialised = VeriParamBindings::Specialises(this);
    if (specialised && _id) {
        // The identifier's type with the class parameters standing for the actuals; what
        // still depends on a type parameter is settled by elaboration.
        VeriParamBindings bindings;
        ResolveSpecializationScope(bindings, 0);
        VeriTypeInfo *type = _id->CreateTypeInfo();
        if (type && ((_id->IsTypeParam() && bindings.IsEmpty()) || type->DependsOnTypeParameter())) {
            delete type;
            return new VeriNamedType(this);
        }
        return Tail(type, expected, this, context);
    }
    return VeriSelectedName::CheckType(expected, context);
}

// ===================================================================================
// ---- Calls ----
// ===================================================================================

namespace {

// The formal of a subprogram that a named argument names, or the one at the position.
VeriIdDef *FormalFor(const Array *formals, const VeriExpression *actual, unsigned position)
{
    if (!formals) return nullptr;
    const char *named = actual ? actual->GetNamedFormal() : nullptr;
    if (!named) return position < formals->Size() ? static_cast<VeriIdDef *>(formals->At(position)) : nullptr;
    for (unsigned i = 0; i < formals->Size(); i++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
        if (formal && Strings::equal(formal->Name(), named)) return formal;
    }
    return nullptr;
}

// An argument in the place of a port that a prototype declares by its type alone
// (`import "DPI-C" function int f(int, string)`): an input is checked against that type.
void CheckAgainstNamelessPort(VeriExpression *actual, const Array &decls, unsigned position)
{
    if (position >= decls.Size()) return;
    // A port without a direction takes the one before it; the first is an input.
    unsigned direction = VERI_INPUT;
    const VeriExpression *port = nullptr;
    for (unsigned i = 0; i <= position; i++) {
        const VeriTreeNode *decl = static_cast<const VeriTreeNode *>(decls.At(i));
        const VeriExpression *ansi = dynamic_cast<const VeriExpression *>(decl);
        port = ansi && ansi->GetClassId() == ID_VeriAnsiPortDecl ? ansi : nullptr;
        const unsigned dir = port ? static_cast<const VeriAnsiPortDecl *>(port)->GetDir() : 0;
        if (dir) direction = dir;
    }
    const VeriDataType *data_type = port ? port->GetDataType() : nullptr;
    if (!data_type || direction != VERI_INPUT) return;
    VeriTypeInfo *formal_type = data_type->CreateTypeInfo(nullptr);
    if (Usable(formal_type) && !formal_type->DependsOnTypeParameter()) {
        VeriTypeInfo *actual_type = actual->CheckType(formal_type, TC_VALUE);
        if (actual_type) actual_type->CheckAssignment(formal_type, actual, TC_VALUE);
        delete actual_type;
    }
    delete formal_type;
}

} // namespace

VeriTypeInfo *VeriFunctionCall::CheckType(VeriTypeInfo *expected, unsigned context)
{
    if (!_func_name) return nullptr;
    if (IsNew()) return CheckNewCall(expected, context, nullptr, _args, 0, _func_name->GetPrefix(), this);
    VeriIdDef *id = _func_name->GetId();
    if (!id && _function_type) return Tail(_func_name->FindBuiltInFunction(_args, 0, context), expected, this, context);
    VeriTypeInfo *type = Child(_func_name, expected, context);
    // Arguments already checked as the call was resolved are not checked again.
    if (id && !(_function_type == VERI_SYS_CALL_RANDOMIZE || Strings::equal(id->Name(), "randomize")) &&
        !VeriResolve::CallArgumentsChecked(this)) {
        VeriParamBindings bindings(_args);
        if (_func_name->IsScopeName()) _func_name->ResolveSpecializationScope(bindings, 0);
        Array slots(2), slot_decls(2);
        const unsigned nameless = VeriResolve::PositionalFormals(id, slots, &slot_decls);
        const Array *formals = nameless ? &slots : VeriResolve::FormalsOf(id);
        const unsigned kind = VeriResolve::IsPropertyId(id) || VeriResolve::IsSequenceId(id) || id->IsLetId()
                                  ? TC_SEQUENCE_ARGUMENT
                                  : TC_FUNCTION_ARGUMENT;
        for (unsigned i = 0; formals && _args && i < _args->Size(); i++) {
            VeriExpression *actual = static_cast<VeriExpression *>(_args->At(i));
            VeriIdDef *formal = actual ? FormalFor(formals, actual, i) : nullptr;
            if (formal) CheckActualAgainstFormal(actual, formal, kind, _args, static_cast<int>(i), nullptr, nullptr);
            else if (nameless && actual && !actual->GetNamedFormal()) CheckAgainstNamelessPort(actual, slot_decls, i);
        }
    }
    return type;
}

namespace {

// The constructor of a class, or null.
VeriIdDef *ConstructorOf(const VeriIdDef *class_id)
{
    VeriScope *scope = class_id ? class_id->ScopeOfDeclaredItem() : nullptr;
    VeriIdDef *constructor = scope ? scope->FindLocal("new") : nullptr;
    return constructor && constructor->IsFunction() ? constructor : nullptr;
}

// The formals of a covergroup or constructor: the ports of its declaration.
const Array *PortsOf(const VeriIdDef *id)
{
    const VeriModuleItem *item = id ? id->GetModuleItem() : nullptr;
    return item ? item->GetPorts() : nullptr;
}

// A named argument whose parentheses hold nothing.
unsigned IsOpenConnection(const VeriExpression *named)
{
    const VeriExpression *value = named->GetConnection();
    return !value || value == named || value->IsPortOpen() ? 1 : 0;
}

// Pairs the arguments of a constructor or covergroup construction with its formals and
// checks each pair.
void CheckConstructorArguments(const VeriExpression *call, const VeriIdDef *class_id, Array *args)
{
    const unsigned covergroup = class_id->IsCovergroupType();
    const VeriIdDef *constructor = covergroup ? class_id : ConstructorOf(class_id);
    const Array *formals = constructor ? PortsOf(constructor) : nullptr;
    const unsigned count = args ? args->Size() : 0;
    if (!constructor) {
        // Constructors are not inherited: a class without one takes no arguments; a base
        // class that cannot be seen leaves the question open.
        const VeriModuleItem *item = class_id->GetModuleItem();
        if (count && args->At(0) && item && !item->GetBaseClassItem() && !item->GetBaseClassName())
            call->Error("'%s' requires %d arguments", "new", 0);
        return;
    }
    const char *owner_name = covergroup ? "covergroup" : constructor->Name();
    const unsigned formal_count = formals ? formals->Size() : 0;
    Array paired(formal_count ? formal_count : 1), named_open(formal_count ? formal_count : 1);
    for (unsigned i = 0; i < formal_count; i++) {
        paired.InsertLast(nullptr);
        named_open.InsertLast(nullptr);
    }
    unsigned empty_argument = 0;
    for (unsigned i = 0; i < count; i++) {
        VeriExpression *actual = static_cast<VeriExpression *>(args->At(i));
        if (!actual) {
            empty_argument = 1;
            continue;
        }
        unsigned position = i;
        if (const char *named = actual->GetNamedFormal()) {
            position = formal_count;
            for (unsigned j = 0; j < formal_count; j++) {
                const VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(j));
                if (formal && Strings::equal(formal->Name(), named)) position = j;
            }
            if (position == formal_count) {
                VeriScope *scope = constructor->ScopeOfDeclaredItem();
                if (scope && scope->FindLocal(named)) {
                    actual->Error("no definition could be found for port '%s'", named);
                } else {
                    actual->Error("'%s' has no port called '%s'", owner_name, named);
                    if (!covergroup) constructor->Info("'%s' is declared here", constructor->Name());
                }
                continue;
            }
        } else if (position >= formal_count) {
            call->Error("'%s' requires %d arguments", owner_name, formal_count);
            break;
        }
        if (paired.At(position) || named_open.At(position)) {
            const VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(position));
            actual->Error("port '%s' is already connected", formal ? formal->Name() : "");
            continue;
        }
        // A named argument with empty parentheses (.a()) pairs its formal but gives it no
        // value: the formal is left to its default.
        if (actual->GetNamedFormal() && IsOpenConnection(actual)) {
            empty_argument = 1;
            named_open.Insert(position, actual);
            continue;
        }
        paired.Insert(position, actual);
        VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(position));
        VeriExpression::CheckActualAgainstFormal(actual, formal, covergroup ? TC_COVERGROUP_ARGUMENT : TC_FUNCTION_ARGUMENT,
                                                 args, static_cast<int>(i), nullptr, nullptr);
    }
    for (unsigned j = 0; j < formal_count; j++) {
        const VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(j));
        if (paired.At(j) || !formal || formal->GetInitialValue()) continue;
        if (!empty_argument && count >= formal_count) continue;
        if (covergroup) {
            call->Error("no actual value has been specified for formal argument '%s' of covergroup '%s'", formal->Name(),
                        class_id->Name());
        } else {
            call->Error("port '%s' is not connected on %s call '%s'", formal->Name(), "function", "new");
        }
    }
}

} // namespace

VeriTypeInfo *VeriExpression::CheckNewCall(VeriTypeInfo *expected, unsigned context, VeriExpression *size, Array *args,
                                           unsigned shallow_copy, VeriExpression *prefix, VeriExpression *call)
{
    (void)context;
    VeriTypeInfo *constructed = nullptr;
    if (prefix) {
        VeriTypeInfo *prefix_type = Child(prefix, nullptr, TC_EXPRESSION);
        // A typed constructor (C::new) must make an object the target can hold: a refusal is
        // reported at the call. super.new and this.new construct the object being built.
        const unsigned keyword = prefix->GetKeywordToken();
        VeriTreeNode *report = keyword == VERI_SUPER || keyword == VERI_THIS ? nullptr : call;
        if (prefix_type && prefix_type->CheckAssignment(expected, report, TC_EXPRESSION)) {
            constructed = prefix_type;
        } else {
            delete prefix_type;
        }
    }
    if (!constructed && expected) constructed = expected->Copy();
    if (!constructed || !call) return constructed;
    if (!Usable(constructed)) return constructed;
    if (!constructed->IsDynamicArray() && !constructed->IsClassType() && !constructed->IsCovergroupType()) {
        call->Error("'new' expression can only be assigned to a class/covergroup handle or dynamic array");
        return constructed;
    }
    const unsigned count = args ? args->Size() : 0;
    if (constructed->IsDynamicArray()) {
        if (!size) {
            call->Error("'new' expression can only be assigned to a class/covergroup");
        } else if (count > 1) {
            call->Error("'%s' requires %d arguments", "dynamic array new", 1);
        } else if (count == 1 && args->At(0)) {
            VeriExpression *init = static_cast<VeriExpression *>(args->At(0));
            const unsigned composite = init->IsConcat() || init->IsMultiConcat() || init->IsAssignmentPattern() ||
                                       init->IsMultiAssignmentPattern();
            VeriTypeInfo *init_type = Child(init, composite ? constructed : nullptr, TC_EXPRESSION);
            if (Usable(init_type) && !init_type->IsTypeCompatible(constructed) && !constructed->IsTypeCompatible(init_type))
                init->Error("argument must be assignment compatible with the dynamic array");
            delete init_type;
        }
        return constructed;
    }
    const VeriIdDef *class_id = constructed->GetTypeId();
    if (!class_id) return constructed;
    if (Strings::equal(class_id->Name(), "process")) {
        call->Error("cannot create an object of class 'process' using new(); use process::self()");
        return constructed;
    }
    if (shallow_copy && count == 1 && args->At(0)) {
        VeriExpression *source = static_cast<VeriExpression *>(args->At(0));
        if (!source->IsConcat() && !source->IsAssignmentPattern()) {
            VeriTypeInfo *source_type = Child(source, nullptr, TC_EXPRESSION);
            if (Usable(source_type) && !source_type->IsTypeCompatible(constructed))
                call->Error("illegal argument in copy constructor for class '%s'", class_id->Name());
            delete source_type;
        }
        return constructed;
    }
    if (constructed->IsInterfaceClass()) {
        call->Error("illegal use of 'new' with an interface/abstract class");
        return constructed;
    }
    CheckConstructorArguments(call, class_id, args);
    return constructed;
}

VeriTypeInfo *VeriNew::CheckType(VeriTypeInfo *expected, unsigned context)
{
    return CheckNewCall(expected, context, _size_expr, _args, _is_copy, nullptr, this);
}
