// The elaboration constraint of the object an identifier declares: its data type's
// constraint wrapped in the identifier's own unpacked dimensions.
#include "VeriBaseValue.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriId_Util.h"
#include "VeriTokens.h"

using VeriIdUtil::EvaluatingScope;
using VeriIdUtil::GuardScope;

namespace {

// The number of elements a value of an unpacked array has when its count can be known
// without a target: positional pattern items, a constant number of repeats of them, or the
// fixed outer length of another array; 0 when unknown.
unsigned ValueElementCount(const VeriExpression *value, VeriConstEvalFrame *frame, VeriDataFlow *flow)
{
    if (!value) return 0;
    const unsigned id = value->GetClassId();
    if (id == ID_VeriAssignmentPattern || id == ID_VeriMultiAssignmentPattern) {
        const Array *items = value->GetExpressions();
        if (!items || !items->Size()) return 0;
        for (unsigned i = 0; i < items->Size(); i++) {
            const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i));
            if (!item || item->IsConcatItem()) return 0;
        }
        if (id == ID_VeriAssignmentPattern) return items->Size();
        const VeriExpression *repeat = value->GetRepeat();
        VeriBaseValue *times = repeat ? repeat->StaticEvaluate(0, frame, nullptr, 1) : nullptr;
        const long long r = times && !times->HasXZ() ? (long long)times->Integer() : 0;
        delete times;
        if (r < 1 || (unsigned long long)r * items->Size() > 0x7fffffffull) return 0;
        return (unsigned)r * items->Size();
    }
    if (!value->IsIdRef()) return 0;
    VeriConstraint *type = value->EvaluateType(frame, flow, nullptr);
    const unsigned count =
        type && type->IsArrayConstraint() && !type->IsPacked() && !type->IsDynamic() ? type->Length() : 0;
    delete type;
    return count;
}

// The identifier's unpacked dimensions around the constraint, the first dimension
// outermost; null (the constraint deleted) when a dimension has no constraint. A dynamic
// outermost dimension takes outer_count elements [0:outer_count-1] when that is not 0 (a
// constant whose size comes from its value).
VeriConstraint *WrapUnpacked(VeriConstraint *current, const VeriRange *dimensions, VeriConstEvalFrame *frame,
                             VeriDataFlow *flow, unsigned outer_count = 0)
{
    if (!current || !dimensions) return current;
    Array ranges(4);
    for (const VeriRange *r = dimensions; r; r = r->GetNext()) ranges.InsertLast(r);
    for (unsigned i = ranges.Size(); i-- > 0;) {
        const VeriRange *range = static_cast<const VeriRange *>(ranges.At(i));
        VeriConstraint *index = range->EvaluateTypeInNewFrame(frame, flow, nullptr);
        if (!index) {
            delete current;
            return nullptr;
        }
        if (!i && outer_count && index->IsRangeFlag2() && !index->IsRangeFlag3() && !index->IsAssociativeRange()) {
            delete index;
            index = new VeriRangeConstraint(0, (int)outer_count - 1);
        }
        index->ClearRangeFlag1();
        current = new VeriArrayConstraint(index, current);
    }
    return current;
}

unsigned IsParamOfOwnEnum(const VeriIdDef *id)
{
    const VeriDataType *type = id->GetDataType();
    const Map *literals = type ? type->GetEnumLiterals() : nullptr;
    return literals && id->GetName() && literals->GetValue(id->GetName()) == id ? 1 : 0;
}

// The variable rule: the data type's constraint, completed by the identifier's own type
// and net kind, then the unpacked dimensions.
VeriConstraint *VariableConstraint(const VeriIdDef *id, VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                   unsigned no_unpacked)
{
    if (id->HasRecursionGuard()) return nullptr;
    // Types nested this deeply (structures of structures of ...) are refused before the
    // stack runs out.
    if (!VeriNode::StackHasRoom()) {
        VeriNode::RefuseDeepWalk(id, "data type");
        return nullptr;
    }
    GuardScope guard(id);
    VeriConstraint *result = nullptr;
    const VeriDataType *type = id->GetDataType();
    if (type) {
        result = type->EvaluateType(frame, flow, nullptr);
        if (result) {
            if (type->IsNetType() || !type->IsNet()) {
                if (!type->GetType() && !type->IsNetType() && !type->IsTypeRef() && !type->IsUnionType() &&
                    !type->IsStructType() && !type->IsEnumType() && !(result->IsScalarType() && result->GetType()))
                    result->SetType(id->GetType() ? (unsigned)VERI_REG : 0);
            } else {
                result->SetType(id->GetType());
            }
        }
    } else {
        const VeriExpression *initial = id->GetInitialValue();
        if (id->IsClockingId() && initial) {
            result = initial->EvaluateType(frame, flow, nullptr);
        } else {
            const unsigned token = id->GetType();
            result = new VeriScalarTypeConstraint(token ? token : (id->IsPort() ? (unsigned)VERI_REG : 0));
        }
    }
    if (result && id->GetNetKind() && id->IsNet()) result->SetMark(id->GetNetKind());
    if (!no_unpacked) result = WrapUnpacked(result, id->GetDimensions(), frame, flow);
    return result;
}

VeriConstraint *ParamConstraint(const VeriIdDef *id, VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                unsigned no_unpacked, const VeriExpression *given = nullptr)
{
    if (id->IsEvaluating()) return nullptr;
    EvaluatingScope evaluating(id);
    unsigned signing = 0;
    VeriConstraint *result = nullptr;
    const VeriDataType *type = id->GetEffectiveDataType();
    if (type) {
        if (type->GetType() || type->GetPackedDimensions() || type->IsTypeRef() || type->IsTypeOperator() ||
            type->IsEnumType() || type->IsStructType() || type->IsUnionType()) {
            result = type->EvaluateType(frame, flow, nullptr);
            // A literal of an enumeration with packed dimensions is one enumeration value.
            if (result && IsParamOfOwnEnum(id) && result->IsArrayConstraint() && result->IsPacked()) {
                const VeriConstraint *element = result->GetElementConstraint();
                if (element && element->IsEnumConstraint()) {
                    VeriConstraint *copy = element->Copy();
                    delete result;
                    result = copy;
                }
            }
        } else {
            signing = type->GetSigning();
        }
    }
    if (!no_unpacked) {
        const VeriRange *dimensions = id->GetDimensions();
        // A dynamic dimension takes its size from the value: the one given, the one the
        // elaboration under way registered, else the declared one.
        unsigned count = 0;
        if (dimensions && !dimensions->GetLeft() && !dimensions->GetRight()) {
            const VeriConstraint *registered = given ? nullptr : VeriParamValueTable::GetConstraint(id);
            if (registered && registered->IsArrayConstraint() && !registered->IsPacked() && !registered->IsDynamic())
                count = registered->Length();
            else
                count = ValueElementCount(given ? given : id->GetInitialValue(), frame, flow);
        }
        result = WrapUnpacked(result, dimensions, frame, flow, count);
    }
    if (!result) {
        const VeriExpression *value = id->GetActualType();
        if (!value) value = id->GetInitialValue();
        if (value) result = value->EvaluateType(frame, flow, nullptr);
    }
    if (signing && result) result->SetSigning(signing);
    return result;
}

VeriConstraint *TypeIdConstraint(const VeriIdDef *id, VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                 unsigned no_unpacked)
{
    VeriConstraint *result = nullptr;
    if (id->GetEffectiveDataType()) {
        result = VariableConstraint(id, frame, flow, no_unpacked);
    } else if (id->IsClassOrInterfaceType()) {
        result = new VeriScalarTypeConstraint(VERI_CHANDLE);
        result->SetTypeId(const_cast<VeriIdDef *>(id));
        return WrapUnpacked(result, id->GetDimensions(), frame, flow);
    }
    if (result) result->SetTypeId(const_cast<VeriIdDef *>(id));
    return result;
}

} // namespace

VeriConstraint *VeriIdDef::CreateConstraint(VeriConstEvalFrame *frame, VeriDataFlow *flow, unsigned no_unpacked) const
{
    // A type parameter given a type for the elaboration under way takes it.
    if (IsTypeParam()) {
        if (const VeriConstraint *given = VeriParamValueTable::GetConstraint(this)) return given->CopyWithElements();
    }
    switch (GetClassId()) {
    case ID_VeriGenVarId: return new VeriScalarTypeConstraint(VERI_INTEGER);
    case ID_VeriPrototypeId: {
        const VeriIdDef *actual = GetActualId();
        return actual && actual != this ? actual->CreateConstraint(frame, flow, no_unpacked) : nullptr;
    }
    case ID_VeriParamId: return ParamConstraint(this, frame, flow, no_unpacked);
    case ID_VeriTypeId:
        if (IsTypeParam()) return TypeIdConstraint(this, frame, flow, no_unpacked);
        return VariableConstraint(this, frame, flow, no_unpacked);
    case ID_VeriVariable:
    case ID_VeriFunctionId:
    case ID_VeriClockingId:
    case ID_VeriBinsId:
    case ID_VeriCoverageSpecId:
    case ID_VeriAmsBranchId:
    case ID_VeriSeqPropertyFormal: return VariableConstraint(this, frame, flow, no_unpacked);
    case ID_VeriNamedPort: {
        if (HasRecursionGuard()) return nullptr;
        GuardScope guard(this);
        const VeriExpression *port = GetNamedPortItem();
        return port ? port->EvaluateType(frame, flow, nullptr) : nullptr;
    }
    case ID_VeriPatternId: {
        const VeriDataType *type = GetDataType();
        VeriConstraint *result = type ? type->EvaluateType(frame, flow, nullptr) : nullptr;
        return no_unpacked ? result : WrapUnpacked(result, GetDimensions(), frame, flow);
    }
    default: return nullptr;
    }
}

VeriConstraint *VeriIdDef::CreateConstraintForValue(const VeriExpression *value) const
{
    if (GetClassId() != ID_VeriParamId) return CreateConstraint(nullptr, nullptr, 0);
    return ParamConstraint(this, nullptr, nullptr, 0, value);
}
