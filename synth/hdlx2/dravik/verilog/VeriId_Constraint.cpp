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

// The identifier's unpacked dimensions around the constraint, the first dimension
// outermost; null (the constraint deleted) when a dimension has no constraint.
VeriConstraint *WrapUnpacked(VeriConstraint *current, const VeriRange *dimensions, VeriConstEvalFrame *frame,
                             VeriDataFlow *flow)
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
                                unsigned no_unpacked)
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
    if (!no_unpacked) result = WrapUnpacked(result, id->GetDimensions(), frame, flow);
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
