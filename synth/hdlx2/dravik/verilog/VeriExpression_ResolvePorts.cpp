// ANSI port declarations: the walk over a port list gives every element the direction,
// kind and type it inherits from the element before, checks initial values of ports, and
// resolves the declaration's data type and identifiers.
#include "Array.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "veri_file.h"

void VeriExpression::ResolveAnsiPort(VeriScope *scope, unsigned * /*prev_dir*/, unsigned * /*prev_kind*/,
                                     unsigned /*default_net_type*/, unsigned * /*prev_type*/, unsigned /*default_type*/)
{
    Resolve(scope, 6);
}

namespace {

// Usage marks a port's direction implies.
void MarkPortUse(VeriIdDef *id, unsigned dir)
{
    if (dir == VERI_INOUT) {
        id->SetUsed();
        id->SetAssigned();
    } else if (dir == VERI_INPUT) {
        id->SetAssigned();
    } else if (dir == VERI_OUTPUT) {
        id->SetUsed();
    } else if (dir == VERI_CONST) {
        id->SetVariableBit28();  // a const ref port is read only
    }
}

} // namespace

namespace {

// A port of interface type: the interface keyword or the name of an interface (a type name
// that binds to nothing in scope is looked up among the units of the work library).
unsigned NamesInterface(const VeriIdDef *id, const VeriDataType *type)
{
    if (id->IsInterfacePort() || (type && type->GetTypeKeyword() == VERI_INTERFACE)) return 1;
    const VeriIdDef *type_id = type ? type->GetId() : nullptr;
    const VeriModule *unit = type_id && type_id->IsModuleId() ? type_id->GetModule() : nullptr;
    if (!type_id && type && type->IsTypeRef() && type->GetName()) {
        VeriLibrary *work = veri_file::GetWorkLibrary();
        unit = work ? work->GetModule(type->GetName(), 1, 1) : nullptr;
    }
    return unit && unit->IsInterface() ? 1 : 0;
}

// The type of a port written without a direction that makes it an interface port: the
// interface keyword, or a plain name (or name.modport) that binds to an interface or a
// modport, or to nothing yet (an interface analysed later; no other type can be named
// before its declaration).
unsigned NamesInterfaceType(const VeriDataType *type)
{
    if (!type || !type->IsTypeRef() || type->IsVirtualInterface() || type->GetDimensions()) return 0;
    if (type->GetTypeKeyword() == VERI_INTERFACE) return 1;
    const VeriName *name = type->GetTypeName();
    if (!name || name->IsScopeName() || name->GetParamValues()) return 0;
    const VeriIdDef *type_id = name->GetId();
    if (type_id) return type_id->IsInterfaceId() || type_id->IsModportId() ? 1 : 0;
    const VeriExpression *first = name;
    while (first->GetPrefix()) first = first->GetPrefix();
    return first->GetClassId() == ID_VeriIdRef && !first->GetId() ? 1 : 0;
}

// A port with a direction, or a subprogram formal, whose type is a simple name that stays
// unbound and is no interface of library "work" (that one is an interface port given a
// direction): the name is not declared.
void CheckUndeclaredPortType(const VeriDataType *type)
{
    const VeriName *name = type && type->IsTypeRef() && !type->GetId() ? type->GetTypeName() : nullptr;
    if (!name || name->GetId() || name->GetClassId() != ID_VeriIdRef || !name->GetName() || type->IsVirtualInterface())
        return;
    VeriLibrary *work = veri_file::GetLibrary("work", 0, 1);
    const VeriModule *unit = work ? work->GetModule(name->GetName(), 1, 1) : nullptr;
    if (!unit || !unit->IsInterface()) name->Error("'%s' is not declared", name->GetName());
}

// Parameter values on the type of a unit's port belong to a class specialisation: an
// interface port takes the parameters of the instance connected to it.
unsigned TakesParameterValues(const VeriDataType *type)
{
    const VeriName *name = type ? type->GetTypeName() : nullptr;
    if (!name || !name->GetParamValues()) return 0;
    const VeriIdDef *ref = name->GetId();
    if (ref) return ref->IsClassOrInterfaceType() ? 0 : 1;
    VeriLibrary *work = veri_file::GetWorkLibrary();
    const VeriModule *unit = work && name->GetName() ? work->GetModule(name->GetName(), 1, 1) : nullptr;
    return unit && unit->IsInterface() ? 1 : 0;
}

} // namespace

void VeriAnsiPortDecl::ResolveAnsiPort(VeriScope *scope, unsigned *prev_dir, unsigned *prev_kind, unsigned default_net_type,
                                       unsigned *prev_type, unsigned default_type)
{
    VeriIdDef *subprogram = scope ? scope->GetContainingSubprogram() : nullptr;
    VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    const unsigned in_unit = !subprogram && owner && owner->IsModuleId();
    if (_data_type) _data_type->Resolve(scope, _dir || subprogram ? 27 : 62);
    if (_dir && in_unit && _qualifier != VERI_VIRTUAL) VeriResolve::CheckDirectedInterfacePort(_data_type, _ids);
    if ((_dir || subprogram) && (in_unit || subprogram) && _qualifier != VERI_VIRTUAL) CheckUndeclaredPortType(_data_type);
    if (in_unit && TakesParameterValues(_data_type))
        _data_type->Error("unexpected parameter values in module port declaration");
    VeriItemChecks::NetDataType(_data_type, 0);
    // An open array formal of the early C function form reads as [$].
    const VeriModuleItem *c_function = subprogram ? subprogram->GetModuleItem() : nullptr;
    if (!c_function || !c_function->IsFunctionDecl() || !c_function->GetQualifier(VERI_EXTERN) ||
        static_cast<const VeriSubprogramDecl *>(c_function)->IsSubprogramFlagSet())
        VeriItemChecks::PackedDimensionBounds(_data_type);
    unsigned type = _data_type ? _data_type->GetType() : 0;
    if (in_unit && type == VERI_REAL && (IsVerilog95() || IsVerilog2000()))
        Error("real type port is not allowed in this mode of Verilog");
    unsigned kind = _qualifier == VERI_VAR ? (unsigned)VERI_VAR : 0;
    if (kind == VERI_VAR && !type) type = VERI_LOGIC;
    if (!type && !subprogram) {
        if (!_dir && !_data_type) {
            // Inherits the previous element's type and kind.
            type = prev_type ? *prev_type : 0;
            if (!kind && prev_kind) kind = *prev_kind;
        } else if (_dir && _dir != VERI_INTERFACE) {
            type = IsVerilog95() || IsVerilog2000() ? default_net_type : default_type;
            if ((_dir == VERI_REF || _dir == 465) && !kind) kind = VERI_VAR;
            else if (!kind) kind = default_net_type;
        }
    }
    VeriModule *unit = in_unit ? owner->GetModule() : nullptr;
    // An interface port has no direction: written without one after ports that have one, it
    // takes none of theirs (nor passes one on). First in its list it has none to take.
    const unsigned inherited = prev_dir ? *prev_dir : 0;
    const unsigned interface_port =
        !_dir && inherited && unit && !unit->IsChecker() && _qualifier != VERI_VAR && NamesInterfaceType(_data_type);
    unsigned dir = _dir ? _dir : interface_port ? (unsigned)VERI_INTERFACE : inherited;
    // A unit's first port written without a direction is an inout. A virtual interface
    // handle cannot read as an interface port instead, and a port of kind var is a variable,
    // so each takes that direction and with it the checks of a unit's ports (an inout
    // variable is reported there).
    if (!dir && unit && _data_type && _data_type->IsVirtualInterface()) dir = unit->IsChecker() ? VERI_INPUT : VERI_INOUT;
    if (!dir && unit && !unit->IsChecker() && _qualifier == VERI_VAR) dir = VERI_INOUT;
    for (unsigned i = 0; _ids && i < _ids->Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids->At(i));
        if (!id) continue;
        if (dir && !id->GetDir()) id->SetDir(dir);
        if (kind && !id->GetNetKind()) id->SetNetKind(kind);
        if (type && !id->GetType() && type != VERI_NONE) id->SetType(type);
        // Initial values of ports.
        VeriExpression *init = id->GetInitialValue();
        unsigned invalid = 0;
        if (init && unit && !unit->IsChecker()) {
            // A net port keeps its net type on the data type ("output wire y"), the identifier
            // taking only the inner data type.
            const unsigned net = id->IsNet() || (_data_type && _data_type->IsNet());
            if ((dir == VERI_INPUT && !IsSystemVerilog2009OrLater()) || dir == VERI_INOUT || dir == VERI_REF ||
                dir == VERI_INTERFACE)
                invalid = 1;
            // Only a variable output takes an initial value, in every edition.
            else if (dir == VERI_OUTPUT && net)
                invalid = 1;
            // A primitive's output reg takes its initial value in the header by the language's
            // own form, so it is not warned about.
            else if (dir == VERI_OUTPUT && IsSystemVerilog2009OrLater() && !unit->IsPrimitive())
                id->Warning("non-net output port '%s' cannot be initialized at declaration in SystemVerilog mode", id->Name());
        } else if (init && subprogram) {
            invalid = IsVerilog95() || IsVerilog2000() || (dir == VERI_OUTPUT && IsSystemVerilog2005());
        }
        if (invalid) {
            id->Error("invalid initialization in declaration");
            id->Warning("illegal initial value of %s port '%s' for %s '%s' ignored", PrintToken(dir), id->Name(),
                        subprogram ? "task/function" : "module", subprogram ? subprogram->Name() : owner->Name());
            VeriExpression::DeleteChild(id->TakeInitialValue());
        }
        MarkPortUse(id, dir);
        id->Resolve(scope, 65);
        if (unit && unit->IsChecker() && NamesInterface(id, _data_type))
            id->Error("checker formal argument '%s' may not be of interface type", id->Name());
    }
    // A checker's formals: not local, no direction in 1800-2009, input or output later, and a
    // direction takes a data type.
    if (unit && unit->IsChecker()) {
        if (IsLocal()) Error("keyword local is not allowed in checker port declaration");
        if (_dir && _dir != VERI_INTERFACE && IsSystemVerilog2009())
            Error("checker port must not specify any direction in SystemVerilog 1800-2009 dialect");
        else if (_dir && _dir != VERI_INTERFACE && _dir != VERI_INPUT && _dir != VERI_OUTPUT && IsSystemVerilog2012OrLater())
            Error("illegal direction in checker port; expected input or output");
        if (_dir && _dir != VERI_INTERFACE && !_data_type && !IsSystemVerilog2009())
            Warning("checker port having direction must specify a data type");
    }
    if (in_unit && (dir == VERI_INPUT || dir == VERI_OUTPUT || dir == VERI_INOUT))
        VeriResolveApplyDefaultNetType(_ids, _data_type, scope);
    if (prev_dir && dir != VERI_INTERFACE) *prev_dir = dir;
    if (prev_type) *prev_type = type;
    if (prev_kind && kind) *prev_kind = kind;
    ResolveAttributes(scope);
}

void VeriAnsiPortDecl::Resolve(VeriScope *scope, unsigned /*context*/)
{
    if (_data_type) _data_type->Resolve(scope, 27);
    for (unsigned i = 0; _ids && i < _ids->Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids->At(i));
        if (!id) continue;
        MarkPortUse(id, id->GetDir());
        id->Resolve(scope, 65);
    }
    ResolveAttributes(scope);
}
