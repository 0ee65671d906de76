// The resolve step of a declared identifier: the kinds the source left open are completed,
// the expressions it owns (dimensions, initial value, a named port's expression, an
// instance's connections, a parameter's value ranges) are resolved in the contexts their
// places ask for, and the declaration is checked against its mode and its region.
#include <memory>

#include "Array.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriCheck_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriId_Util.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriVisitor.h"
#include "veri_file.h"

unsigned VeriCheck::IsObjectProperty(const VeriIdDef *id)
{
    if (!id || !id->IsVar() || !id->IsSecondaryFlag28() || id->IsSecondaryFlag22() || id->IsFunction() || id->IsTask())
        return 0;
    // The class's data declaration of the property says whether it is static.
    const VeriScope *scope = id->GetDeclaringScope();
    const VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    const VeriModuleItem *cls = owner ? owner->GetModuleItem() : nullptr;
    const Array *items = cls ? cls->GetItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        const Array *ids = item && item->IsDataDecl() ? item->GetIds() : nullptr;
        for (unsigned k = 0; ids && k < ids->Size(); k++)
            if (ids->At(k) == id) return item->GetQualifier(VERI_STATIC) ? 0 : 1;
    }
    return 1;
}

namespace {

using VeriIdUtil::DefaultNetType;
using VeriIdUtil::IsLegacyMode;

using TypeInfoPtr = std::unique_ptr<VeriTypeInfo>;

// The identifier's type information, built when first asked for and owned until the end.
class LazyTypeInfo {
public:
    explicit LazyTypeInfo(VeriIdDef *id) : _id(id) {}
    VeriTypeInfo *operator()()
    {
        if (!_built) _type.reset(_id->CreateTypeInfo());
        _built = 1;
        return _type.get();
    }

private:
    VeriIdDef *_id;
    TypeInfoPtr _type;
    unsigned _built = 0;
};

VeriIdDef *OwnerOf(const VeriScope *scope) { return scope ? scope->Owner() : nullptr; }

// Whether the type of a variable may be chandle, asked before it is built (of every port of
// a unit): a plain variable's type is chandle only as the keyword without packed dimensions.
unsigned MayBeChandle(const VeriVariable *id)
{
    unsigned token = 0, packed = 0;
    if (!VeriCheck::PlainVariableType(id, &token, &packed)) return 1;
    return !packed && token == VERI_CHANDLE;
}

unsigned RuntimeFlag(const char *name) { return RuntimeVariables::IsDeclared(name) && RuntimeVariables::GetInt(name) ? 1 : 0; }

// What the region that declares the identifier is.
struct Owner {
    explicit Owner(const VeriScope *scope) : id(OwnerOf(scope))
    {
        if (!id) return;
        subprogram_like = id->IsFunction() || id->IsTask() || id->IsPropertyDeclId() || id->IsSequenceDeclId() || id->IsLetId();
        class_like = id->IsClassOrInterfaceType();
        udp = id->IsUdpId();
        checker = id->IsCheckerId();
    }
    VeriIdDef *id;
    unsigned subprogram_like = 0;
    unsigned class_like = 0;
    unsigned udp = 0;
    unsigned checker = 0;
};

// A token 0 leaves the field as it is.
void RecordKind(VeriIdDef *id, unsigned token)
{
    if (token) id->SetType(token);
}

void RecordNetKind(VeriIdDef *id, unsigned token)
{
    if (token) id->SetNetKind(token);
}

// A declared identifier whose data type names the identifier itself: the type is dropped.
void DropSelfType(VeriIdDef *id)
{
    const VeriDataType *data_type = id->GetDataType();
    if (!data_type || data_type->GetId() != id) return;
    id->Error("'%s' is not a type", id->Name());
    id->ResetDataType();
}

// The net kind a SystemVerilog port of a design unit gets from its direction and type.
unsigned PortNetKindByDirection(const VeriIdDef *id, const VeriDataType *data_type, unsigned candidate)
{
    const unsigned n = DefaultNetType();
    switch (id->GetDir()) {
    case VERI_INPUT: {
        if (RuntimeFlag("veri_set_nettype_to_input_port_with_no_port_kind")) return n;
        TypeInfoPtr type(data_type->CreateTypeInfo(const_cast<VeriIdDef *>(id)));
        if (!type || type->IsTypeType() || type->IsTypeless()) return candidate;
        if (!type->IsPackedIntegral() || type->IsStruct() || type->IsUnion() || !type->IsFourState()) return VERI_VAR;
        if (type->Type() == VERI_REG) return VERI_VAR;
        return n;
    }
    case VERI_OUTPUT: return VERI_VAR;
    case VERI_INOUT: {
        TypeInfoPtr type(data_type->CreateTypeInfo(const_cast<VeriIdDef *>(id)));
        if (type) type->CheckNetDataType(data_type, 1);
        return n;
    }
    case VERI_REF: return VERI_VAR;
    default: return candidate;
    }
}

// The kind and net kind a data type gives the identifier.
void KindsFromDataType(VeriIdDef *id, const VeriDataType *data_type, const Owner &owner)
{
    const unsigned t = data_type->GetType();
    const unsigned net = data_type->IsNet();
    const unsigned legacy = IsLegacyMode();
    const unsigned ams = VeriNode::IsAms();
    if (id->IsPort()) {
        if (id->IsInterfacePort()) {
            RecordNetKind(id, t);
            return;
        }
        if (owner.subprogram_like) {
            RecordKind(id, t);
            RecordNetKind(id, VERI_REG);
            return;
        }
        const unsigned special = owner.class_like || owner.udp || owner.checker;
        const unsigned candidate = special ? t : 0;
        if (special || !id->GetType()) RecordKind(id, t);
        unsigned net_kind = 0;
        if (data_type->IsNetType()) net_kind = data_type->GetNetType();
        else if (net) net_kind = t;
        else if (legacy || ams) net_kind = t ? t : (data_type->GetDisciplineId() && id->GetNetKind() ? candidate : DefaultNetType());
        else if (id->GetNetKind()) net_kind = candidate;
        else net_kind = PortNetKindByDirection(id, data_type, candidate);
        RecordNetKind(id, net_kind);
        return;
    }
    if (data_type->IsNetType()) {
        RecordNetKind(id, data_type->GetNetType());
        const VeriDataType *inner = data_type->GetDataType();
        if (inner && inner != data_type) RecordKind(id, inner->GetType());
        return;
    }
    if (owner.class_like || owner.udp) {
        RecordKind(id, t);
        return;
    }
    const unsigned disciplined = data_type->GetDisciplineId() ? 1 : 0;
    if (!net) {
        if (!legacy && !ams) RecordNetKind(id, VERI_VAR);
        else if (!(disciplined && id->GetNetKind())) RecordNetKind(id, t);
        if (!(disciplined && id->GetType())) RecordKind(id, t);
        return;
    }
    RecordNetKind(id, t);
    RecordKind(id, legacy ? t : (t == VERI_GROUND ? (unsigned)VERI_GROUND : (unsigned)VERI_LOGIC));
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

// $inferred_clock or $inferred_disable.
unsigned IsInferredDefault(const VeriExpression *value)
{
    const char *name = value && value->GetClassId() == ID_VeriSystemFunctionCall ? value->GetName() : nullptr;
    return VeriResolve::IsInferredCallName(name);
}

// A formal declared sequence, property, event or untyped, or without a type.
unsigned IsTemporalFormal(const VeriIdDef *id)
{
    const VeriDataType *type = id->GetDataType();
    if (!type) return !id->GetDimensions();
    const unsigned token = type->GetType();
    return type->IsUntyped() || token == VERI_SEQUENCE || token == VERI_PROPERTY || token == VERI_EVENT;
}

// The resolve context of a variable's initial value.
unsigned InitialValueContext(const VeriIdDef *id, const VeriIdDef *owner, const VeriScope *scope, const VeriTypeInfo *type)
{
    unsigned context = 0;
    if (id->IsPort() && owner && (owner->IsSequenceDeclId() || owner->IsPropertyDeclId() || owner->IsCheckerId())) context = 56;
    if (id->IsVirtualInterface()) {
        context = 8;
    } else {
        if (owner && owner->IsClockingId() && (id->IsInout() || id->IsOutput())) context = 18;
        if (id->IsReg() && (IsLegacyMode() || VeriNode::IsAms())) context = 9;
        if (owner && id->IsAnsiPort() && (owner->IsTask() || owner->IsFunction()) && (id->IsInout() || id->IsOutput() || id->IsRef()))
            context = 20;
    }
    if (type && type->IsClassType() && id->IsVariableBit28() && id->GetInitialValue()->IsNew()) context = 60;
    if (type && type->IsString()) context = 4;
    if ((scope && (scope->GetFlags() & 4u)) || id->IsVariableBit25()) context = 9;
    // A checker formal defaults to the inferred clock or disable of where it is instantiated;
    // a sequence, property or untyped one also to any sequence or property expression, an
    // event one to an event expression.
    if (owner && owner->IsCheckerId() && id->IsSeqPropertyFormal() &&
        (IsInferredDefault(id->GetInitialValue()) || IsTemporalFormal(id)))
        context = 56;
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

// The checks of a design unit's port.
void CheckUnitPort(VeriIdDef *id, const Owner &owner)
{
    const unsigned input = id->IsInput(), output = id->IsOutput(), inout = id->IsInout();
    if ((input && !id->IsAssigned()) || (output && !id->IsUsed()) || (inout && !(id->IsUsed() && id->IsAssigned())))
        id->Error("port '%s' is not defined", id->Name());
    if (id->GetType() == VERI_NONE || (id->IsAnsiPort() && id->GetNetKind() == VERI_NONE))
        id->Error("net type must be explicitly specified for '%s' when default_nettype is none", id->Name());
    if (!id->IsNet() && !output && !id->IsInterfacePort() && !owner.checker && (inout || (input && !VeriNode::IsSystemVerilog())))
        id->Error("non-net port '%s' cannot be of mode %s", id->Name(), VeriNode::PrintToken(id->GetDir()));
    if (id->IsVirtualInterface()) id->Error("virtual interface '%s' cannot be used as port", id->Name());
}

// The types a UDP allows its ports and registers.
void CheckUdpType(const VeriIdDef *id, const VeriTypeInfo *type)
{
    if (!type || type->IsTypeType() || type->IsTypeless()) return;
    const unsigned built_in = type->IsBuiltInType();
    if (!id->IsPort()) {
        if (!type->IsReg() || !built_in) id->Error("illegal data type for UDP register '%s'", id->Name());
    } else if (id->IsOutput()) {
        if (!(type->IsReg() || type->IsNetType()) || !built_in) id->Error("illegal data type for UDP port '%s'", id->Name());
    } else if (id->IsInput()) {
        if (!type->IsNetType() || !built_in) id->Error("illegal data type for UDP port '%s'", id->Name());
    }
}

// Whether an expression names the identifier.
class NamesId : public VeriVisitor {
public:
    explicit NamesId(const VeriIdDef *id) : _id(id) {}
    void VisitIdRef(VeriIdRef &node) override { _found = _found || node.GetId() == _id; }
    unsigned Found() const { return _found; }

private:
    const VeriIdDef *_id;
    unsigned _found = 0;
};

unsigned NamesIdIn(VeriExpression *expr, const VeriIdDef *id)
{
    if (!expr) return 0;
    NamesId visit(id);
    expr->Accept(visit);
    return visit.Found();
}

// The parameters an expression names.
class ParamsNamed : public VeriVisitor {
public:
    explicit ParamsNamed(Array &found) : _found(found) {}
    void VisitIdRef(VeriIdRef &node) override
    {
        VeriIdDef *id = node.GetId();
        if (id && id->GetClassId() == ID_VeriParamId) _found.InsertLast(id);
    }

private:
    Array &_found;
};

// Types the bounds of a parameter's packed range under its guard: a bound whose value leads
// back to the parameter, itself or through others, is a cycle that typing reports.
void CheckRangeCycle(VeriIdDef *param)
{
    const VeriDataType *data_type = param->GetDataType();
    if (param->IsTypeParam() || !data_type || !data_type->GetPackedDimensions() || param->HasRecursionGuard()) return;
    param->SetRecursionGuard();
    for (const VeriRange *range = data_type->GetPackedDimensions(); range; range = range->GetNext()) {
        delete VeriIdDef::TypeOfValue(range->GetLeft(), 0);
        delete VeriIdDef::TypeOfValue(range->GetRight(), 0);
    }
    param->ClearRecursionGuard();
}

// Whether a bound of the parameter's packed range names the identifier, itself or through
// the values of the parameters it names (`[B-1:0]` with `B = C`, `C = A + 1`). The walk
// visits each parameter once and gives up past a bound.
unsigned RangeNames(const VeriIdDef *param, const VeriIdDef *id)
{
    const VeriDataType *data_type = param->GetDataType();
    Array pending(2);
    ParamsNamed visit(pending);
    for (const VeriRange *range = data_type ? data_type->GetPackedDimensions() : nullptr; range; range = range->GetNext()) {
        if (NamesIdIn(range->GetLeft(), id) || NamesIdIn(range->GetRight(), id)) return 1;
        if (range->GetLeft()) range->GetLeft()->Accept(visit);
        if (range->GetRight()) range->GetRight()->Accept(visit);
    }
    Set seen(POINTER_HASH);
    for (unsigned i = 0; i < pending.Size() && seen.Size() < 256; i++) {
        VeriIdDef *named = static_cast<VeriIdDef *>(pending.At(i));
        if (named == param || !seen.Insert(named)) continue;
        VeriExpression *value = named->GetInitialValue();
        if (!value) continue;
        if (NamesIdIn(value, id)) return 1;
        value->Accept(visit);
    }
    return 0;
}

} // namespace

// ---- Variables ----

void VeriVariable::Resolve(VeriScope *scope, unsigned /*context*/)
{
    const Owner owner(scope);
    VeriIdDef *o = owner.id;
    if (_dimensions) {
        if (owner.udp) Error("%s cannot be declared within UDP '%s'", "memory", o->Name());
        if (!IsSystemVerilog() && !IsAms() && IsPort()) Warning("port '%s' must not be declared to be an array", Name());
    }
    DropSelfType(this);
    if (_data_type) KindsFromDataType(this, _data_type, owner);
    if (!_data_type && GetClassId() == ID_VeriNamedPort) {
        TypeInfoPtr type(CreateTypeInfo());
        if (type) RecordKind(this, type->Type());
    }
    if (IsPort() && !GetType() && (!_data_type || !_data_type->GetTypeName()) && !IsInterfacePort()) {
        const unsigned kind = o && o->IsModuleId() ? VERI_WIRE : VERI_REG;
        SetType(kind);
        SetNetKind(kind);
    }

    // A non-ANSI port of a task or function cannot have an initial value.
    if (o && (o->IsFunction() || o->IsTask()) && IsPort() && !IsAnsiPort() && _initial_value) {
        Warning("illegal initial value of %s port '%s' for %s '%s' ignored", PrintToken(GetDir()), Name(), "task/function",
                o->Name());
        VeriExpression::DeleteChild(TakeInitialValue());
    }

    // Virtual interfaces and disciplines named by the data type.
    const VeriIdDef *discipline = nullptr;
    if (_data_type) {
        const VeriIdDef *type_id = _data_type->GetId();
        if (type_id && !type_id->IsParam() && type_id->IsVirtualInterface()) _data_type->MarkVirtualInterface();
        const VeriIdDef *candidate = type_id ? type_id : _data_type->GetDisciplineId();
        if (candidate && candidate->IsAmsDisciplineId()) {
            discipline = candidate;
            if (!GetType()) {
                SetType(VERI_WIRE);
                SetNetKind(VERI_WIRE);
            }
        }
    }

    if (IsPort() && o && o->IsModuleId()) CheckUnitPort(this, owner);

    // The usage a direction implies.
    MarkUsageOfDirection();

    LazyTypeInfo type_info(this);
    if (IsPort() && o && !o->IsFunction() && !o->IsTask() && MayBeChandle(this)) {
        const VeriTypeInfo *t = type_info();
        if (t && t->IsChandle()) Error("illegal reference to chandle type");
    }
    if (owner.udp) CheckUdpType(this, type_info());

    if (_initial_value) {
        SetAssigned();
        const unsigned value_context = InitialValueContext(this, o, scope, type_info());
        VeriScope *value_scope = scope;
        const unsigned errors = MessagePrinter::ErrorCount();
        if (scope && o && (o->IsClockingId() || (IsPort() && (o->IsSequenceDeclId() || o->IsPropertyDeclId()))))
            value_scope = scope->Upper();
        const VeriTypeInfo *t = type_info();
        if (o && o->IsModuleId() && IsAnsiPort() && t && t->IsUnpackedArray())
            Warning("illegal initialization of non-singular port '%s'", Name());
        _initial_value->Resolve(value_scope, value_context);
        VeriResolve::CheckNewOfClass(_data_type, _initial_value, this, value_scope);
        if (o && o->IsModuleId() && !o->IsCheckerId() && IsAnsiPort() && IsInput() && _initial_value &&
            !_initial_value->IsConstExpr() && !_initial_value->ContainsHierarchicalName())
            _initial_value->Error("default value for port '%s' must be a constant expression", Name());
        // A value that resolution reported on is not checked again.
        if (MessagePrinter::ErrorCount() == errors)
            CheckInitialValue(this, IsPropertyFormal() || IsSeqPropertyFormal() ? TC_SEQUENCE_ACTUAL : TC_INITIAL_VALUE, 1);
        // The values of a bin select what is counted when the group samples; they initialise nothing.
        if (_initial_value && !IsPort() && !IsBinsId()) _initial_value->CheckStaticInitialValue(this);
        if (_initial_value && IsStaticElabMode()) {
            VeriIdRef ref(this);
            ref.SetLinefile(GetLinefile());
            ref.CheckUnpackedArrayWidths(_initial_value);
        }
        if (discipline && _initial_value && !discipline->IsContinuousDiscipline())
            _initial_value->Error("net '%s' with non-continuous discipline cannot have initial value", Name());
    }

    // One-hot state-machine candidates.
    if (GetDeclaringScope() && GetDeclaringScope()->GetContainingInterface()) ClearOnehotCandidate();
    // A virtual interface (settled without a walk along its typedefs) is never one.
    if (!IsVariableBit25() && IsReg() && !IsPort() && !IsVirtualInterface() && !DimensionCount()) {
        const unsigned packed = PackedDimensionCount();
        if (packed == 1 || (!packed && _data_type && _data_type->IsEnumType())) CheckOnehotEncoding();
    }
    if (CanBeOnehot() && _initial_value) SetValueExpression(_initial_value);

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
    DropSelfType(this);
    if (_data_type && _data_type->GetType()) SetType(_data_type->GetType());
    ResolveDimensions(_dimensions, scope, 27);
    if (IsAms() && _dimensions && !_data_type) Error("type must be specified for array parameter '%s'", Name());

    LazyTypeInfo type_info(this);
    if (_initial_value) {
        const unsigned errors = MessagePrinter::ErrorCount();
        if (IsTypeParam()) {
            _initial_value->Resolve(scope, 27);
            const VeriName *type_name = _initial_value->GetTypeName();
            const VeriDataType *as_type = _initial_value->AsDataType();
            if (_initial_value->IsTypeRef() && !_initial_value->GetId() && type_name && !type_name->IsHierarchicalName() &&
                as_type && !as_type->IsVirtualInterface() && !RuntimeFlag("veri_allow_undefined_type_as_initializer")) {
                _initial_value->Error("'%s' is an unknown type", type_name->GetName() ? type_name->GetName() : "");
                _initial_value->Error("illegal expression as initializer for type parameter '%s'", Name());
            }
        } else {
            _initial_value->Resolve(scope, GetKind() == VERI_PARAMETER ? 10 : 9);
            // A range that reads this parameter, typed before this value was resolved
            // (`localparam [B-1:0] A = 3;` before `localparam B = A + 1;`), is typed again now
            // that the value reads it (before this parameter's type is kept).
            Array named(2);
            ParamsNamed visit(named);
            _initial_value->Accept(visit);
            for (unsigned i = 0; i < named.Size(); i++) {
                VeriIdDef *param = static_cast<VeriIdDef *>(named.At(i));
                if (param != this && RangeNames(param, this)) CheckRangeCycle(param);
            }
            type_info();
            if (_data_type && GetKind() && MessagePrinter::ErrorCount() == errors) CheckInitialValue(this, TC_PARAMETER, 0);
        }
    }
    // A bound of the parameter's own range that reads the parameter (`localparam [A:0] A`),
    // itself or through others, is a cycle: typed under the guard, it is reported.
    CheckRangeCycle(this);
    if (!IsTypeParam() && _data_type && GetKind()) {
        const VeriTypeInfo *t = type_info();
        if (t && (t->IsQueue() || t->IsAssociativeArray())) Error("variable dimension is not allowed for parameters");
    }
    if (_initial_value) SetAssigned();

    // Verilog-AMS value ranges.
    for (unsigned i = 0; _value_ranges && i < _value_ranges->Size(); i++) {
        VeriAmsRangeConstraint *range = static_cast<VeriAmsRangeConstraint *>(_value_ranges->At(i));
        if (!range) continue;
        VeriExpression *low = range->GetLow();
        VeriExpression *high = range->GetHigh();
        if (low) low->Resolve(scope, 9);
        if (high) high->Resolve(scope, 9);
        const VeriTypeInfo *t = type_info();
        const unsigned pattern = low && (low->IsAssignmentPattern() || low->IsMultiAssignmentPattern());
        if (t && t->IsString()) {
            if ((low && high) || (low && !pattern))
                range->Error("only assignment pattern can be used to specify valid/invalid values of string parameter '%s'", Name());
        } else if (range->GetRangeKind() == VERI_FROM) {
            if (!low || !high) range->Error("illegal value range syntax for parameter '%s'", Name());
        } else if (range->GetRangeKind() == VERI_EXCLUDE && pattern && t && !t->IsFixedSizeArray()) {
            range->Error("illegal value range syntax for parameter '%s'", Name());
        }
    }
    ResolveAttributes(scope);
}

void VeriParamId::CheckUnpackedDimensions(const VeriRange *dimensions) const
{
    if (!dimensions) return;
    if (!IsSystemVerilog() && !IsAms()) Error("parameter with unpacked dimension is only allowed in SystemVerilog");
    for (const VeriRange *range = dimensions; range; range = range->GetNext()) {
        const VeriExpression *left = range->GetLeft();
        const VeriExpression *right = range->GetRight();
        const VeriIdDef *left_id = left ? left->GetId() : nullptr;
        if (range->GetRangeToken() == VERI_MUL || (right && right->IsDataType() && !left) ||
            (left_id && left_id->IsTypeParam() && !right) || (left && left->IsDollar()))
            range->Error("variable dimension is not allowed for parameters");
    }
}

// ---- Instances ----

void VeriResolve::CheckInstanceRangeForMode(const VeriRange *dims)
{
    if (!dims || VeriNode::IsSystemVerilog()) return;
    if (dims->HasSizeOnlyDimension()) dims->Error("single value range is not allowed in this mode of Verilog");
    else if (dims->IsDynamicRange()) dims->Error("dynamic range is not allowed in this mode of Verilog");
    else if (dims->GetNext()) dims->Error("multiple dimensions in %s instantiation is not allowed in this mode of Verilog", "module");
}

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
        if (VeriCheck::IsObjectProperty(actual))
            connect->Error("automatic variable '%s' is not allowed in non-procedural context", actual->Name());
    }
    CheckConnections(scope);
    VeriResolve::CheckInstanceRangeForMode(_dimensions);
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

// ---- Connections checked once ----

// The pairs noted, in a table of fixed size indexed by a hash of the pair: a pair noted
// over another one in its slot makes that one be checked again when it comes back, which
// costs a check, not a report. Made on the first note.
struct VeriResolve::ConnectionCheckMemo::Pairs {
    struct Pair {
        const VeriIdDef *formal = nullptr;
        uint64_t actual = 0;
        unsigned by_type = 0;
        unsigned kind = 0;
    };
    static constexpr unsigned kSlots = 256;
    Pair slots[kSlots];
    static unsigned SlotOf(const VeriIdDef *formal, uint64_t actual)
    {
        const uint64_t mixed = (((uintptr_t)formal >> 4) * 0x9E3779B97F4A7C15ull) ^ actual;
        return (unsigned)((mixed * 0x9E3779B97F4A7C15ull) >> 56) % kSlots;
    }
};

VeriResolve::ConnectionCheckMemo *VeriResolve::ConnectionCheckMemo::_active = nullptr;

VeriResolve::ConnectionCheckMemo::ConnectionCheckMemo() : _outer(_active), _pairs(nullptr) { _active = this; }

VeriResolve::ConnectionCheckMemo::~ConnectionCheckMemo()
{
    delete _pairs;
    _active = _outer;
}

unsigned VeriResolve::ConnectionCheckMemo::Checked(const VeriIdDef *formal, uint64_t actual, unsigned by_type,
                                                    unsigned kind) const
{
    if (!_pairs) return 0;
    const Pairs::Pair &pair = _pairs->slots[Pairs::SlotOf(formal, actual)];
    return pair.formal == formal && pair.actual == actual && pair.by_type == by_type && pair.kind == kind;
}

void VeriResolve::ConnectionCheckMemo::Note(const VeriIdDef *formal, uint64_t actual, unsigned by_type, unsigned kind)
{
    if (!_pairs) _pairs = new Pairs;
    _pairs->slots[Pairs::SlotOf(formal, actual)] = {formal, actual, by_type, kind};
}

namespace {

// What a connection's check against the formal depends on, when the connection is a plain
// name of a net or variable whose type is written out (a keyword type, packed dimensions
// only): the check then reads nothing that the rest of the unit's analysis could change.
// On an input or an output, the name's identifier is known by its type's form alone
// (by_type); else (an inout, a ref) by the identifier. 0: none, the connection is checked
// each time.
uint64_t PlainActualKey(const VeriExpression *connect, const VeriIdDef *formal, unsigned *by_type)
{
    const VeriExpression *connected = connect->GetConnection();
    if (!connected || connected->GetClassId() != ID_VeriIdRef) return 0;
    const VeriIdDef *id = connected->GetId();
    if (!id || !(id->IsVar() || id->IsNet()) || id->IsInterfacePort() || id->IsParam() || id->GetDimensions()) return 0;
    const VeriDataType *type = id->GetDataType();
    if (type && type->GetClassId() == ID_VeriNetDataType) type = type->GetDataType();
    if (type && type->GetClassId() != ID_VeriDataType) return 0;
    const unsigned dir = formal->GetDir();
    const unsigned long form =
        (dir == VERI_INPUT || dir == VERI_OUTPUT) && !formal->IsInterfacePort() ? VeriCheck::PlainTypeKeyOf(id) : 0;
    *by_type = form ? 1 : 0;
    return form ? form : (uint64_t)(uintptr_t)id;
}

} // namespace

// Each connection against the port it connects, once the instantiated unit is known. The
// check may replace a connection in the list (a concatenation becoming a pattern): every
// connection is read from the list when its turn comes. Instance arrays connect slices of
// their actuals and are left to elaboration, and so are the connections to a unit of another
// compilation unit: whether that unit is known yet depends on the order of the files, and
// the types the two units declare apart meet only in the elaborated design.
void VeriInstId::CheckConnections(const VeriScope *scope)
{
    if (!_instantiation || _instantiation->GetClassId() != ID_VeriModuleInstantiation || _dimensions) return;
    VeriModule *unit = static_cast<VeriModuleInstantiation *>(_instantiation)->GetInstantiatedUnit();
    if (!unit || unit->IsPackage() || unit->GetQualifier(VERI_EXTERN)) return;
    VeriScope *unit_scope = unit->LocalScope();
    if (!scope || !unit_scope || scope->GetRootScope() != unit_scope->GetRootScope()) return;
    const Array *formals = unit->GetPorts();
    const unsigned kind = unit->IsChecker() ? TC_SEQUENCE_ARGUMENT : TC_INSTANCE_PORT;
    VeriResolve::ConnectionCheckMemo *memo = VeriResolve::ConnectionCheckMemo::Active();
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
        if (!formal) continue;
        unsigned by_type = 0;
        const uint64_t plain = memo ? PlainActualKey(connect, formal, &by_type) : 0;
        if (plain && memo->Checked(formal, plain, by_type, kind)) continue;
        const unsigned long attempts = MessagePrinter::EmitAttempts();
        VeriExpression *checked =
            VeriExpression::CheckActualAgainstFormal(connect, formal, kind, &_port_connects, (int)i, this, nullptr);
        if (plain && checked == connect && _port_connects.At(i) == connect && MessagePrinter::EmitAttempts() == attempts)
            memo->Note(formal, plain, by_type, kind);
    }
}
