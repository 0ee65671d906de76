// Type information of declared identifiers: each class builds the type of the object it
// declares from its data type, its kinds and its unpacked dimensions; parameters also from
// their value, kept by the parameter until some value changes.
#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "VeriCheck_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriId_Util.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriVisitor.h"
#include "Set.h"
#include "veri_file.h"

using VeriIdUtil::GuardScope;

namespace {

using VeriIdUtil::DefaultNetType;
using VeriIdUtil::IsLegacyMode;

// Suppressions TypeOfValue holds while it types a value.
unsigned quiet_values = 0;
// Self references met so far.
unsigned self_reference_count = 0;

// A parameter whose value leads back to itself: a fault of the declarations, not of one
// place the value is read, so it is reported even while a value is typed quietly.
void ReportSelfReference(const VeriIdDef *param)
{
    self_reference_count++;
    for (unsigned i = 0; i < quiet_values; i++) MessagePrinter::EndSuppression();
    param->Error("value of '%s' refers to itself; value is ignored", param->Name());
    for (unsigned i = 0; i < quiet_values; i++) MessagePrinter::BeginSuppression();
}

// ---- Cycles of parameter values beyond the depth guard ----

// The parameters a value names.
class ParamRefVisit : public VeriVisitor {
public:
    explicit ParamRefVisit(Array &found) : _found(found) {}
    void VisitIdRef(VeriIdRef &node) override
    {
        const VeriIdDef *id = node.GetId();
        if (id && id->GetClassId() == ID_VeriParamId) _found.InsertLast(id);
    }

private:
    Array &_found;
};

Array *NamedParams(const VeriIdDef *param)
{
    Array *found = new Array(2);
    VeriExpression *value = param->GetActualType() ? param->GetActualType() : param->GetInitialValue();
    if (value && !value->IsDataType()) {
        ParamRefVisit visit(*found);
        value->Accept(visit);
    }
    return found;
}

// Parameters whose values were walked for cycles while the values stayed as they are.
Set *cycle_checked = nullptr;
unsigned cycle_checked_epoch = 0;
// Nesting of parameter typings.
unsigned param_typings = 0;

// A parameter on a cycle of values reachable from start that no walk met before, or null:
// a depth-first walk with its own stack, each parameter entered once per values epoch, so
// that a long chain costs one walk however many of its parameters are typed.
const VeriIdDef *ParamOnNewCycle(const VeriIdDef *start, unsigned epoch)
{
    if (!cycle_checked || cycle_checked_epoch != epoch) {
        delete cycle_checked;
        cycle_checked = new Set(POINTER_HASH);
        cycle_checked_epoch = epoch;
    }
    if (cycle_checked->Get(start)) return nullptr;
    Set on_path(POINTER_HASH);
    Array ids, children, next;
    ids.InsertLast(start);
    children.InsertLast(NamedParams(start));
    next.InsertLast(nullptr);
    on_path.Insert(start);
    cycle_checked->Insert(start);
    const VeriIdDef *hit = nullptr;
    while (ids.Size() && !hit) {
        const unsigned top = ids.Size() - 1;
        Array *kids = static_cast<Array *>(children.At(top));
        const uintptr_t i = reinterpret_cast<uintptr_t>(next.At(top));
        if (i >= kids->Size()) {
            on_path.Remove(ids.At(top));
            delete kids;
            ids.RemoveLast();
            children.RemoveLast();
            next.RemoveLast();
            continue;
        }
        next.Insert(top, reinterpret_cast<void *>(i + 1));
        const VeriIdDef *kid = static_cast<const VeriIdDef *>(kids->At(static_cast<unsigned>(i)));
        if (on_path.Get(kid)) {
            hit = kid;
        } else if (!cycle_checked->Get(kid)) {
            cycle_checked->Insert(kid);
            on_path.Insert(kid);
            ids.InsertLast(kid);
            children.InsertLast(NamedParams(kid));
            next.InsertLast(nullptr);
        }
    }
    for (unsigned i = 0; i < children.Size(); i++) delete static_cast<Array *>(children.At(i));
    return hit;
}

// The common tail: the unpacked dimensions around the type (a missing type becomes reg),
// then the hierarchy mark.
template <class Id>
VeriTypeInfo *Tail(const Id *id, VeriTypeInfo *type, const VeriRange *dimensions)
{
    if (dimensions) {
        if (!type) type = new VeriBuiltInType(VERI_REG);
        type = VeriTreeNode::ApplyUnpackedDimensions(type, dimensions, id);
    }
    if (type && id->IsHierTreeProcessed()) type->SetHierProcessed();
    return type;
}

VeriTypeInfo *BuiltIn(unsigned token, unsigned net_kind)
{
    VeriTypeInfo *type = new VeriBuiltInType(token);
    if (net_kind) type->SetNetType(net_kind);
    return type;
}

// The type of a variable declared without a data type.
VeriTypeInfo *UntypedVariableType(const VeriIdDef *id, const VeriIdDef *on_behalf)
{
    const VeriExpression *initial = id->GetInitialValue();
    if (((on_behalf && on_behalf->IsClockingId()) || id->IsClockingSignal()) && initial)
        return VeriIdDef::TypeOfValue(initial, 21);
    const unsigned kind = id->GetType();
    const unsigned net_kind = id->GetNetKind();
    if (id->IsPort() || net_kind == VERI_VAR) {
        if (kind || net_kind) return BuiltIn(kind ? kind : (unsigned)VERI_REG, net_kind);
        const unsigned n = DefaultNetType();
        unsigned k = 0;
        switch (id->GetDir()) {
        case VERI_INPUT:
        case VERI_OUTPUT:
        case VERI_INOUT: k = n; break;
        case VERI_REF: k = VERI_VAR; break;
        default: break;
        }
        unsigned element = n;
        if (!IsLegacyMode() && !VeriNode::IsAms()) element = n == VERI_NONE ? (unsigned)VERI_NONE : (unsigned)VERI_LOGIC;
        return BuiltIn(element ? element : (unsigned)VERI_REG, k);
    }
    if (id->IsFunction()) return new VeriBuiltInType(IsLegacyMode() ? VERI_REG : VERI_LOGIC);
    if (id->IsImplicitlyDeclared() && kind) return BuiltIn(kind, net_kind);
    return nullptr;
}

// The variable rule: data type or kinds, the variable marks, then the unpacked dimensions.
// Each typedef of a chain is a level of the depth guard. The variable's marks are read from
// its fields (its queries are final): the rule runs for every use of a name the checks type.
VeriTypeInfo *VariableType(const VeriVariable *id, const VeriIdDef *on_behalf, const VeriRange *dimensions)
{
    if (id->HasRecursionGuard() || !VeriResolve::Enter(id)) return nullptr;
    VeriVariable *self = const_cast<VeriVariable *>(id);
    self->SetRecursionGuard();
    const VeriDataType *data_type = id->GetDataType();
    VeriTypeInfo *type = data_type ? data_type->CreateTypeInfo(self) : UntypedVariableType(id, on_behalf);
    if (type && id->IsClockingSignal()) type->SetNetType(VERI_VAR);
    if (type && data_type && id->GetNetKind() == VERI_VAR) type->SetNetType(VERI_VAR);
    type = Tail(id, type, dimensions);
    self->ClearRecursionGuard();
    VeriResolve::Leave();
    return type;
}

// A fixed dimension: neither [] nor [$] nor [$:N] nor [*] nor [type].
unsigned IsFixedDimension(const VeriRange *range)
{
    const unsigned token = range->GetRangeToken();
    const VeriExpression *left = range->GetLeft();
    if (token == VERI_MUL || token == VERI_NONE || (left && left->IsDollar())) return 0;
    if (!left || range->GetRight() || token) return 1;
    const VeriIdDef *id = left->IsIdRef() || left->IsScopeName() ? left->GetId() : nullptr;
    return !left->IsDataType() && !(id && id->IsTypeParam());
}

// One unpacked dimension around a type: [] dynamic, [$] and [$:N] queue, [*] and [type]
// associative, anything else fixed.
VeriTypeInfo *WrapUnpacked(VeriTypeInfo *type, const VeriRange *range, const VeriTreeNode *node)
{
    if (IsFixedDimension(range)) return new VeriFixedSizeArray(type, 1);
    const unsigned token = range->GetRangeToken();
    const VeriExpression *left = range->GetLeft();
    const VeriExpression *right = range->GetRight();
    VeriTypeInfo *index = nullptr;
    unsigned associative = 0;
    if (token == VERI_MUL) {
        associative = 1;
        if (right || left) index = VeriIdDef::TypeOfValue(right ? right : left, 4);
    } else if (token == VERI_NONE) {
        // [type] keeps the index type as right bound; a class specialisation stands left.
        const VeriIdDef *id = left ? left->GetId() : nullptr;
        if (right && right->IsDataType()) index = right->CreateTypeInfo(nullptr), associative = 1;
        else if (id) index = id->CreateTypeInfo(), associative = 1;
        else if (left && left->IsDollar()) return new VeriQueue(type);
        else return new VeriDynamicArray(type);
    } else if (left && left->IsDollar()) {
        return new VeriQueue(type);
    } else if (left && !right && !token) {
        const VeriIdDef *id = left->IsIdRef() || left->IsScopeName() ? left->GetId() : nullptr;
        if (left->IsDataType()) index = left->CreateTypeInfo(nullptr), associative = 1;
        else if (id && id->IsTypeParam()) index = id->CreateTypeInfo(), associative = 1;
    }
    if (!associative) return new VeriFixedSizeArray(type, 1);
    if (index && index->IsReal() && node)
        node->Warning("real data type is not a legal type of an associative array index");
    return new VeriAssociativeArray(type, index);
}

// Where a parameter's type follows its value: the value's type turned into the type of a
// parameter (a real, a genvar, a packed reg vector of the value's width and signing).
VeriTypeInfo *ParamTypeOfValue(const VeriIdDef *param, VeriTypeInfo *value_type)
{
    if (!value_type) return nullptr;
    VeriTypeInfo *result = nullptr;
    if (value_type->IsReal()) {
        result = new VeriBuiltInType(VERI_REAL);
    } else if (param->IsGenerateLoopIndexParam() && value_type->IsGenvar()) {
        result = new VeriBuiltInType(VERI_GENVAR);
    } else if (value_type->IsIntegral() && !value_type->IsEnumType() && !value_type->IsTypeType() &&
               !value_type->IsTypeless()) {
        if (value_type->IsIntegerAtom()) return value_type;
        result = new VeriArrayType(new VeriBuiltInType(VERI_REG), 1);
        if (value_type->IsArrayFlag29()) result->SetArrayFlag29();
        if (value_type->IsSigned()) result->SetSigned();
    } else if (value_type->IsTypeType() || value_type->IsTypeless()) {
        result = nullptr;
    } else {
        return value_type;
    }
    delete value_type;
    return result;
}

} // namespace

// ---- Iterators ----

VeriTypeInfo *VeriCheck::IteratorIndexType(const VeriIdDef *iterator)
{
    if (!iterator || !iterator->IsIteratorVariable() || iterator->GetClassId() != ID_VeriVariable) return nullptr;
    const VeriRange *dim = static_cast<const VeriVariable *>(iterator)->GetIteratedDimension();
    if (!dim) return nullptr;
    VeriTypeInfo *walked = WrapUnpacked(new VeriBuiltInType(VERI_INT), dim, nullptr);
    const VeriTypeInfo *index = walked ? walked->GetIndexType() : nullptr;
    VeriTypeInfo *result = index ? index->Copy() : nullptr;
    delete walked;
    return result;
}

// ---- Plain variables ----

unsigned VeriCheck::PlainVariableType(const VeriIdDef *id, unsigned *token, unsigned *packed)
{
    if (!id || id->GetClassId() != ID_VeriVariable || id->GetDimensions()) return 0;
    const VeriDataType *data_type = id->GetDataType();
    if (!data_type || data_type->GetClassId() != ID_VeriDataType) return 0;
    *packed = 0;
    for (const VeriRange *range = data_type->GetDimensions(); range; range = range->GetNext()) {
        if (range->IsUnpackedDimension()) return 0;
        *packed = 1;
    }
    *token = data_type->GetType() ? data_type->GetType() : id->GetType();
    if (*token == VERI_ENUM) *token = 0;
    return 1;
}

namespace {

// The key of a plain variable's type form, 0 for any other identifier: the keyword, the net
// kind, the count of packed dimensions and the signing of the data type, its VHDL origin,
// the kind the variable forces on every level, the hierarchy mark, the signing rule and the
// count of its own dimensions (all fixed); everything VariableType builds the type from.
unsigned long PlainTypeKey(const VeriIdDef *id)
{
    // Asked at every use of a name the checks type: the exact classes are known, so the
    // queries are called directly.
    if (id->GetClassId() != ID_VeriVariable) return 0;
    const VeriVariable *var = static_cast<const VeriVariable *>(id);
    if (var->HasRecursionGuard()) return 0;
    unsigned long unpacked = 0;
    for (const VeriRange *range = var->GetDimensions(); range; range = range->GetNext()) {
        if (!IsFixedDimension(range) || ++unpacked > 15) return 0;
    }
    const VeriDataType *data_type = var->GetDataType();
    if (!data_type || data_type->GetClassId() != ID_VeriDataType) return 0;
    unsigned long count = 0;
    for (const VeriRange *range = data_type->GetDimensions(); range; range = range->GetNext()) {
        if (range->IsUnpackedDimension() || ++count > 15) return 0;
    }
    unsigned token = data_type->VeriDataType::GetType();
    if (!token) token = var->GetType();
    if (token == VERI_ENUM) token = 0;
    if (token > 0x3ff) return 0;
    const unsigned net_kind = var->GetNetKind();
    const unsigned written = data_type->VeriDataType::GetSigning();
    const unsigned long signing = written == VERI_SIGNED ? 1 : written == VERI_UNSIGNED ? 2 : 0;
    const unsigned long forced = var->IsClockingSignal() || net_kind == VERI_VAR;
    return 1ul << 40 | (unsigned long)token | (unsigned long)net_kind << 10 | count << 20 | signing << 24 |
           (unsigned long)data_type->IsFromVhdl() << 26 | forced << 27 | (unsigned long)var->IsHierTreeProcessed() << 28 |
           (unsigned long)VeriTypeInfo::ConsiderSignedness() << 29 | unpacked << 30;
}

VeriTypeInfo *MakePlainType(const void *arg)
{
    const VeriVariable *id = static_cast<const VeriVariable *>(arg);
    VeriTypeInfo *type = id->GetDataType()->CreateTypeInfo(const_cast<VeriVariable *>(id));
    if (type && (id->IsClockingSignal() || id->GetNetKind() == VERI_VAR)) type->SetNetType(VERI_VAR);
    return Tail(id, type, id->GetDimensions());
}

} // namespace

unsigned long VeriCheck::PlainTypeKeyOf(const VeriIdDef *id) { return id ? PlainTypeKey(id) : 0; }

VeriTypeInfo *VeriCheck::TypeOfUse(const VeriIdDef *id)
{
    const unsigned long key = PlainTypeKey(id);
    if (!key) return id->CreateTypeInfo();
    if (!VeriResolve::Enter(id)) return nullptr;
    VeriTypeInfo *type = VeriTypeInfo::SharedForm(key, MakePlainType, id);
    VeriResolve::Leave();
    return type;
}

// ---- Dimensions ----

VeriTypeInfo *VeriTreeNode::ApplyUnpackedDimensions(VeriTypeInfo *element, const VeriRange *first, const VeriTreeNode *node,
                                                    unsigned marked_only)
{
    if (!element) return nullptr;
    Array ranges(4);
    for (const VeriRange *range = first; range; range = range->GetNext())
        if (!marked_only || range->IsUnpackedDimension()) ranges.InsertLast(range);
    if (ranges.Size() && !VeriTypeInfo::RoomForLevels(element, 0, ranges.Size(), first)) {
        delete element;
        return nullptr;
    }
    VeriTypeInfo *type = element;
    for (unsigned i = ranges.Size(); i-- > 0;) type = WrapUnpacked(type, static_cast<const VeriRange *>(ranges.At(i)), node);
    return type;
}

// ---- Per class ----

VeriTypeInfo *VeriIdDef::CreateTypeInfo(VeriIdDef * /*on_behalf*/) const { return nullptr; }

VeriTypeInfo *VeriIdDef::TypeOfValue(const VeriExpression *value, unsigned context)
{
    if (!value) return nullptr;
    if (const VeriDataType *data_type = value->AsDataType()) return data_type->CreateTypeInfo(nullptr);
    if (!VeriResolve::Enter(value)) return nullptr;
    // The value is checked where it stands, in its own context (perhaps later: a parameter
    // may be read before its declaration is resolved); typed here it reports nothing and
    // leaves no marks, so that check still runs and each fault is said once.
    MessagePrinter::BeginSuppression();
    quiet_values++;
    // The type becomes an identifier's, which its holder may change.
    VeriTypeInfo *type = VeriTypeInfo::Own(VeriCheck::TypeWithoutMarks(const_cast<VeriExpression *>(value), context));
    quiet_values--;
    MessagePrinter::EndSuppression();
    VeriResolve::Leave();
    return type;
}

VeriTypeInfo *VeriVariable::CreateTypeInfo(VeriIdDef *on_behalf) const { return VariableType(this, on_behalf, _dimensions); }

VeriTypeInfo *VeriFunctionId::CreateTypeInfo(VeriIdDef *on_behalf) const
{
    if (IsSequenceDeclId()) return new VeriBuiltInType(VERI_SEQUENCE);
    if (IsPropertyDeclId()) return new VeriBuiltInType(VERI_PROPERTY);
    return VeriVariable::CreateTypeInfo(on_behalf);
}

VeriTypeInfo *VeriTypeId::CreateTypeInfo(VeriIdDef *on_behalf) const
{
    const unsigned nettype = IsTypeIdFlag2();
    if (_data_type) {
        // Each typedef of a chain is a level of the depth guard, and each typedef past its
        // depth would walk the levels below it down to the guard again. Once the unit's
        // refusal was reported (as an error), a walk of a typedef that begins no higher (in
        // the guard's depth and on the thread's stack) than a walk of it that the guard
        // refused is refused at once: it would meet the guard again (no type; the walk is
        // counted as refused). In a unit whose walks have not been refused yet the typedef is
        // walked, and the refusal reported where the walk meets the guard.
        const unsigned depth = VeriResolve::depth_guard::depth + 1;
        const uintptr_t frame = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
        const uintptr_t thread = reinterpret_cast<uintptr_t>(__builtin_thread_pointer());
        if (_refused_depth && depth >= _refused_depth && frame <= _refused_frame && thread == _refused_thread &&
            VeriNode::DeepWalkReported())
            return VeriResolve::depth_guard::Refuse(this, nullptr), nullptr;
        const unsigned refusals = VeriNode::DeepWalkRefusals();
        VeriTypeInfo *type = VeriVariable::CreateTypeInfo(on_behalf);
        const unsigned refused = refusals != VeriNode::DeepWalkRefusals() && VeriNode::DeepWalkErrorPrinted();
        _refused_depth = refused ? depth : 0;
        _refused_frame = frame;
        _refused_thread = thread;
        if (type && nettype) type->SetNetType(VERI_WIRE);
        return type;
    }
    VeriTypeInfo *type = new VeriNamedType(const_cast<VeriTypeId *>(this));
    if (_dimensions) type = ApplyUnpackedDimensions(type, _dimensions, this);
    if (type && nettype) type->SetNetType(VERI_WIRE);
    if (type && IsHierTreeProcessed()) type->SetHierProcessed();
    return type;
}

VeriTypeInfo *VeriNamedPort::CreateTypeInfo(VeriIdDef * /*on_behalf*/) const
{
    if (HasRecursionGuard()) return nullptr;
    VeriTypeInfo *type = nullptr;
    {
        GuardScope guard(this);
        type = TypeOfValue(_port_expr, 21);
    }
    if (type && IsHierTreeProcessed()) type->SetHierProcessed();
    return type;
}

VeriTypeInfo *VeriSeqPropertyFormal::CreateTypeInfo(VeriIdDef *on_behalf) const
{
    const VeriExpression *actual = _actual_type ? _actual_type : _initial_value;
    const unsigned untyped_keyword = _data_type && _data_type->IsUntyped();
    if ((_data_type && !untyped_keyword) || (untyped_keyword && !actual) || (!_data_type && _dimensions) ||
        (!_data_type && !_dimensions && !actual && (IsRef() || IsConstRef())))
        return VeriVariable::CreateTypeInfo(on_behalf);
    if (HasRecursionGuard()) return nullptr;
    VeriTypeInfo *type = nullptr;
    {
        GuardScope guard(this);
        type = TypeOfValue(actual, 21);
        if (type && _dimensions) type = ApplyUnpackedDimensions(type, _dimensions, this);
    }
    if (type && IsHierTreeProcessed()) type->SetHierProcessed();
    return type;
}

VeriTypeInfo *VeriCoverageSpecId::CreateTypeInfo(VeriIdDef * /*on_behalf*/) const
{
    if (HasRecursionGuard()) return nullptr;
    GuardScope guard(this);
    if (_data_type) return _data_type->CreateTypeInfo(const_cast<VeriCoverageSpecId *>(this));
    const Array *exprs = _decl && _decl->IsCoverpoint() ? _decl->GetPointList() : nullptr;
    const VeriExpression *first = exprs && exprs->Size() ? static_cast<const VeriExpression *>(exprs->At(0)) : nullptr;
    return first ? TypeOfValue(first, 21) : nullptr;
}

VeriTypeInfo *VeriGenVarId::CreateTypeInfo(VeriIdDef * /*on_behalf*/) const
{
    VeriTypeInfo *type = new VeriBuiltInType(VERI_GENVAR);
    if (IsHierTreeProcessed()) type->SetHierProcessed();
    return type;
}

VeriTypeInfo *VeriCovgOptionId::CreateTypeInfo(VeriIdDef * /*on_behalf*/) const
{
    const VeriDataType *data_type = GetEffectiveDataType();
    return data_type ? data_type->CreateTypeInfo(const_cast<VeriCovgOptionId *>(this)) : nullptr;
}

VeriTypeInfo *VeriPrototypeId::CreateTypeInfo(VeriIdDef * /*on_behalf*/) const
{
    return _actual_id && _actual_id != this ? _actual_id->CreateTypeInfo(nullptr) : nullptr;
}

VeriTypeInfo *VeriInstId::CreateTypeInfo(VeriIdDef * /*on_behalf*/) const
{
    VeriTypeInfo *type = nullptr;
    VeriName *unit_name = _instantiation ? _instantiation->GetModuleName() : nullptr;
    VeriIdDef *unit_id = unit_name ? unit_name->GetId() : nullptr;
    if (unit_id) {
        if (unit_id->IsInterfaceId()) type = new VeriNamedType(unit_id);
    } else if (unit_name) {
        type = new VeriNamedType(unit_name);
    }
    return Tail(this, type, type ? _dimensions : nullptr);
}

VeriTypeInfo *VeriModportId::CreateTypeInfo(VeriIdDef *on_behalf) const
{
    VeriTypeInfo *type = new VeriNamedType(const_cast<VeriModportId *>(this));
    if (const VeriRange *dimensions = on_behalf ? on_behalf->GetDimensions() : nullptr)
        type = ApplyUnpackedDimensions(type, dimensions, this);
    if (type && IsHierTreeProcessed()) type->SetHierProcessed();
    return type;
}

VeriTypeInfo *VeriPatternId::CreateTypeInfo(VeriIdDef * /*on_behalf*/) const
{
    const VeriDataType *data_type = GetEffectiveDataType();
    VeriTypeInfo *type = data_type ? data_type->CreateTypeInfo(const_cast<VeriPatternId *>(this)) : nullptr;
    if (type && IsHierTreeProcessed()) type->SetHierProcessed();
    return Tail(this, type, type ? _dimensions : nullptr);
}

// ---- Parameters ----

unsigned VeriParamId::_values_epoch = 1;

VeriTypeInfo *VeriParamId::CreateTypeInfo(VeriIdDef * /*on_behalf*/) const
{
    VeriParamId *self = const_cast<VeriParamId *>(this);
    if (HasRecursionGuard()) {
        ReportSelfReference(this);
        return nullptr;
    }
    self->SetRecursionGuard();
    VeriTypeInfo *type = ComputeTypeInfo();
    // A parameter bound to a specialisation's actual has that actual's type (which carries
    // the mark itself when it names a type parameter); otherwise the type is the default.
    const unsigned mark = IsTypeParam() && !IsTemporarilyBound();
    if (type && mark) type->SetTypeParamType();
    if (_dimensions) {
        if (!type) type = new VeriBuiltInType(VERI_REG);
        type = ApplyUnpackedDimensions(type, _dimensions, this);
    }
    self->ClearRecursionGuard();
    if (type && IsHierTreeProcessed()) type->SetHierProcessed();
    if (type && mark) type->SetTypeParamType();
    return type;
}

VeriTypeInfo *VeriParamId::ComputeTypeInfo() const
{
    VeriParamId *self = const_cast<VeriParamId *>(this);
    const VeriDataType *data_type = _data_type;
    if (IsTypeParam() && GetKind() == VERI_LOCALPARAM && data_type && _initial_value &&
        !RuntimeVariables::GetInt("allow_local_param_overwrite"))
        return TypeOfValue(_initial_value, 0);
    if (data_type && (data_type->IsTypeRef() || data_type->GetType() || data_type->GetPackedDimensions())) {
        VeriTypeInfo *type = data_type->CreateTypeInfo(self);
        if (type && type->IsTypeType() && IsTypeParam()) type->SetTypeNode(self);
        return type;
    }
    if (IsTypeParam()) return nullptr;
    if ((!_initial_value && !_actual_type) || _dimensions) return nullptr;
    // The type follows the value. Kept, a chain of parameters each defined by the one
    // before is typed once per link rather than once per link and reader.
    const unsigned mode = VeriNode::GetAnalysisMode();
    if (_value_type_epoch == _values_epoch && _value_type_mode == mode) return _value_type ? _value_type->Copy() : nullptr;
    const unsigned names = VeriNamedType::NamesMet();
    const unsigned refusals = VeriResolve::Refusals();
    const unsigned self_references = self_reference_count;
    const unsigned epoch = _values_epoch;
    param_typings++;
    VeriTypeInfo *type = TypeFromValue();
    param_typings--;
    // A cycle longer than the depth guard lets the typing follow ends in a refusal, not
    // back at its start: the outermost typing looks for it on its own.
    if (!param_typings && refusals != VeriResolve::Refusals() && epoch == _values_epoch) {
        if (const VeriIdDef *on_cycle = ParamOnNewCycle(this, epoch)) ReportSelfReference(on_cycle);
    }
    // A result that met an unresolved name, the depth limit or a cycle is not final, nor is
    // one computed while some value changed.
    if (names != VeriNamedType::NamesMet() || refusals != VeriResolve::Refusals() ||
        self_references != self_reference_count || epoch != _values_epoch)
        return type;
    delete _value_type;
    _value_type = type ? type->Copy() : nullptr;
    _value_type_epoch = epoch;
    _value_type_mode = mode;
    return type;
}

VeriTypeInfo *VeriParamId::TypeFromValue() const
{
    VeriParamId *self = const_cast<VeriParamId *>(this);
    // The type-token field marks the computation in progress.
    if (GetType()) {
        ReportSelfReference(this);
        return nullptr;
    }
    self->SetType(VERI_INTEGER);
    VeriTypeInfo *value_type = TypeOfValue(_actual_type ? _actual_type : _initial_value, 0);
    self->SetType(0);
    VeriTypeInfo *type = ParamTypeOfValue(this, value_type);
    const unsigned signing = _data_type ? _data_type->GetSigning() : 0;
    if (type && signing == VERI_SIGNED) type->SetSigned();
    else if (type && signing == VERI_UNSIGNED) type->SetUnsigned();
    return type;
}
