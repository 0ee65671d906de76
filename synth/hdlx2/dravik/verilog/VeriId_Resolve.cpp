// The resolve step of a declared identifier: the expressions it owns (dimensions, initial
// value, a named port's expression, an instance's connections) are resolved in the contexts
// their places ask for, with the declaration checks that need no type information.
#include "Array.h"
#include "Message.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"

namespace {

VeriIdDef *OwnerOf(const VeriScope *scope) { return scope ? scope->Owner() : nullptr; }

// A declared identifier whose data type names the identifier itself: the type is dropped.
unsigned DropsSelfType(VeriIdDef *id, const VeriDataType *data_type)
{
    if (!data_type || data_type->GetId() != id) return 0;
    id->Error("'%s' is not a type", id->Name());
    id->ResetDataType();
    return 1;
}

// Unpacked dimensions of a declaration; outside SystemVerilog a size alone or a dynamic
// range is refused.
void ResolveDimensions(VeriRange *dims, VeriScope *scope, unsigned context)
{
    if (!dims) return;
    dims->Resolve(scope, context);
    if (VeriNode::IsSystemVerilog() || VeriNode::IsAms()) return;
    for (VeriRange *dim = dims; dim; dim = dim->GetNext()) {
        if (dim->HasSizeOnlyDimension()) {
            dim->Error("single value range is not allowed in this mode of Verilog");
            break;
        }
        if (dim->IsDynamicRange()) {
            dim->Error("dynamic range is not allowed in this mode of Verilog");
            break;
        }
    }
}

// The resolve context of a variable's initial value.
unsigned InitialValueContext(const VeriIdDef *id, const VeriIdDef *owner, const VeriScope *scope)
{
    unsigned context = 0;
    if (id->IsPort() && owner && (owner->IsSequenceDeclId() || owner->IsPropertyDeclId() || owner->IsCheckerId())) context = 56;
    if (id->IsVirtualInterface()) return 8;
    if (owner && owner->IsClockingId() && (id->IsInout() || id->IsOutput())) context = 18;
    if (id->IsReg() && !VeriNode::IsSystemVerilog()) context = 9;
    if (owner && id->IsAnsiPort() && (owner->IsTask() || owner->IsFunction()) && (id->IsInout() || id->IsOutput() || id->IsRef()))
        context = 20;
    if ((scope && (scope->GetFlags() & 4u)) || id->IsVariableBit25()) context = 9;
    return context;
}

// The initial value of a declared identifier against its type, through a reference to the
// identifier standing at it: converted where an assignment pattern belongs (the identifier
// keeps the new value), then checked in the assignment context.
void CheckInitialValue(VeriIdDef *id, unsigned assignment_context, unsigned skip_untyped_port)
{
    VeriIdRef ref(id);
    ref.SetLinefile(id->GetLinefile());
    VeriTypeInfo *type = ref.CheckType(nullptr, TC_TARGET);
    VeriExpression *value = id->GetInitialValue();
    if (type && value) {
        VeriExpression *converted = value->ConvertToAssignmentPattern(type, 0);
        if (converted && converted != value && id->ReplaceChildExpression(value, converted, 1)) value = converted;
    }
    const unsigned skip = skip_untyped_port && !id->GetDataType() && !id->GetDimensions() && id->IsPort();
    if (value && !skip) ref.CheckAssignmentCompatibility(value, assignment_context, type);
    delete type;
}

} // namespace

// ---- Variables ----

void VeriVariable::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriIdDef *owner = OwnerOf(scope);
    if (_dimensions) {
        if (owner && owner->IsUdpId()) Error("%s cannot be declared within UDP '%s'", "memory", owner->Name());
        if (!IsSystemVerilog() && !IsAms() && IsPort()) Warning("port '%s' must not be declared to be an array", Name());
    }
    DropsSelfType(this, _data_type);

    // A non-ANSI port of a task or function cannot have an initial value.
    if (owner && (owner->IsFunction() || owner->IsTask()) && IsPort() && !IsAnsiPort() && _initial_value) {
        Warning("illegal initial value of %s port '%s' for %s '%s' ignored", PrintToken(GetDir()), Name(), "task/function",
                owner->Name());
        VeriExpression::DeleteChild(TakeInitialValue());
    }

    // The usage a direction implies.
    MarkUsageOfDirection();

    if (_initial_value) {
        SetAssigned();
        const unsigned value_context = InitialValueContext(this, owner, scope);
        VeriScope *value_scope = scope;
        const unsigned errors = MessagePrinter::ErrorCount();
        if (scope && owner && (owner->IsClockingId() || (IsPort() && (owner->IsSequenceDeclId() || owner->IsPropertyDeclId()))))
            value_scope = scope->Upper();
        _initial_value->Resolve(value_scope, value_context);
        VeriResolve::CheckNewOfVirtualClass(_data_type, _initial_value, this);
        if (owner && owner->IsModuleId() && !owner->IsCheckerId() && IsAnsiPort() && IsInput() && _initial_value &&
            !_initial_value->IsConstExpr() && !_initial_value->ContainsHierarchicalName())
            _initial_value->Error("default value for port '%s' must be a constant expression", Name());
        // A value that resolution reported on is not checked again.
        if (MessagePrinter::ErrorCount() == errors)
            CheckInitialValue(this, IsPropertyFormal() || IsSeqPropertyFormal() ? TC_SEQUENCE_ACTUAL : TC_INITIAL_VALUE, 1);
        if (_initial_value && !IsPort()) _initial_value->CheckStaticInitialValue(this);
        if (_initial_value && IsStaticElabMode()) {
            VeriIdRef ref(this);
            ref.SetLinefile(GetLinefile());
            ref.CheckUnpackedArrayWidths(_initial_value);
        }
    }

    ResolveDimensions(_dimensions, scope, IsBinsId() ? 26 : 27);
    ResolveAttributes(scope);
}

void VeriNamedPort::Resolve(VeriScope *scope, unsigned context)
{
    VeriIdDef *owner = OwnerOf(scope);
    if (_port_expr) {
        VeriScope *expr_scope = owner && owner->IsModportId() && scope ? scope->Upper() : scope;
        const unsigned expr_context = IsOutput() || IsInout() ? 19 : 1;
        if (expr_context == 19) _port_expr->ResolveAsTarget(expr_scope, expr_context);
        else _port_expr->Resolve(expr_scope, expr_context);
    } else {
        const char *where = owner && owner->IsModportId() ? "modport" : owner && owner->IsInterfaceId() ? "interface" : "module";
        Warning("empty port in %s declaration", where);
    }
    VeriVariable::Resolve(scope, context);
}

// ---- Parameters ----

void VeriParamId::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriIdDef *owner = OwnerOf(scope);
    if (owner && owner->IsUdpId()) Error("%s cannot be declared within UDP '%s'", "parameter/localparam", owner->Name());
    DropsSelfType(this, _data_type);
    ResolveDimensions(_dimensions, scope, 27);
    if (_initial_value) {
        const unsigned errors = MessagePrinter::ErrorCount();
        if (IsTypeParam()) _initial_value->Resolve(scope, 27);
        else _initial_value->Resolve(scope, GetKind() == VERI_PARAMETER ? 10 : 9);
        if (!IsTypeParam() && _data_type && GetKind() && MessagePrinter::ErrorCount() == errors)
            CheckInitialValue(this, TC_PARAMETER, 0);
        SetAssigned();
    }
    ResolveAttributes(scope);
}

// ---- Instances ----

void VeriInstId::Resolve(VeriScope *scope, unsigned /*context*/)
{
    if (_dimensions) _dimensions->Resolve(scope, 27);
    for (unsigned i = 0; i < _port_connects.Size(); i++) {
        VeriExpression *connect = static_cast<VeriExpression *>(_port_connects.At(i));
        if (!connect) continue;
        if (!_instantiation) {
            if (i == 0) connect->ResolveAsTarget(scope, 18);
            else connect->Resolve(scope, 0);
            continue;
        }
        connect->Resolve(scope, 8);
        VeriIdDef *actual = connect->GetId();
        if (actual && actual->IsVar() && actual->IsSecondaryFlag28() && !actual->IsSecondaryFlag22() && !actual->IsFunction() &&
            !actual->IsTask())
            connect->Error("automatic variable '%s' is not allowed in non-procedural context", actual->Name());
    }
    CheckConnections();
    if (_dimensions && !IsSystemVerilog()) {
        if (_dimensions->HasSizeOnlyDimension()) _dimensions->Error("single value range is not allowed in this mode of Verilog");
        else if (_dimensions->IsDynamicRange()) _dimensions->Error("dynamic range is not allowed in this mode of Verilog");
        else if (_dimensions->GetNext())
            _dimensions->Error("multiple dimensions in %s instantiation is not allowed in this mode of Verilog", "module");
    }
    ResolveAttributes(scope);
}

// ---- Genvars, coverage options, modport prototypes ----

void VeriGenVarId::Resolve(VeriScope *scope, unsigned /*context*/)
{
    VeriIdDef *owner = OwnerOf(scope);
    if (owner && owner->IsUdpId()) Error("%s cannot be declared within UDP '%s'", "genver", owner->Name());
    if (_initial_value) _initial_value->Resolve(scope, 9);
    ResolveAttributes(scope);
}

void VeriCovgOptionId::Resolve(VeriScope *scope, unsigned /*context*/) { ResolveAttributes(scope); }

void VeriPrototypeId::Resolve(VeriScope *scope, unsigned context)
{
    if (_proto_node) static_cast<VeriExpression *>(_proto_node)->Resolve(scope, context);
}

// Each connection against the port it connects, once the instantiated unit is known. The
// check may replace a connection in the list (a concatenation becoming a pattern): every
// connection is read from the list when its turn comes. Instance arrays connect slices of
// their actuals and are left to elaboration.
void VeriInstId::CheckConnections()
{
    if (!_instantiation || _instantiation->GetClassId() != ID_VeriModuleInstantiation || _dimensions) return;
    VeriModule *unit = static_cast<VeriModuleInstantiation *>(_instantiation)->GetInstantiatedUnit();
    if (!unit || unit->IsPackage() || unit->GetQualifier(VERI_EXTERN)) return;
    const Array *formals = unit->GetPorts();
    VeriScope *unit_scope = unit->LocalScope();
    const unsigned kind = unit->IsChecker() ? TC_SEQUENCE_ARGUMENT : TC_INSTANCE_PORT;
    for (unsigned i = 0; i < _port_connects.Size(); i++) {
        VeriExpression *connect = static_cast<VeriExpression *>(_port_connects.At(i));
        if (!connect || connect->IsDotStar() || connect->IsDotName()) continue;
        const char *formal_name = connect->GetNamedFormal();
        if (formal_name && connect->GetConnection() == connect) continue;
        VeriIdDef *formal = nullptr;
        if (formal_name) {
            formal = unit_scope ? unit_scope->FindLocal(formal_name) : nullptr;
            if (formal && !formal->IsPort()) formal = nullptr;
        } else if (formals && i < formals->Size()) {
            formal = static_cast<VeriIdDef *>(formals->At(i));
        }
        if (formal) VeriExpression::CheckActualAgainstFormal(connect, formal, kind, &_port_connects, (int)i, this, nullptr);
    }
}
