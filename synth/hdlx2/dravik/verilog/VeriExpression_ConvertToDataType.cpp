// The actual of a type parameter turned into a data-type node: a type name with its packed
// ranges, a copy of a written data type, the declared type of an object, or type(e).
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokens.h"

namespace {

// The integer value of a constant bound, through the type evaluation's constant reading.
unsigned BoundValue(const VeriExpression *bound, int *value)
{
    if (!bound) return 0;
    // The bound is read as the left bound of a range [bound:0].
    VeriIntVal *zero = new VeriIntVal(0);
    VeriRange probe(const_cast<VeriExpression *>(bound), zero, 0);
    VeriConstraint *range = probe.EvaluateType(nullptr, nullptr, nullptr);
    probe.ReleaseChildren();
    delete zero;
    if (!range) return 0;
    *value = range->Left();
    delete range;
    return 1;
}

unsigned IsTypeIdentifier(const VeriIdDef *id)
{
    return id && (id->IsTypeParam() || id->IsClassOrInterfaceType()) ? 1 : 0;
}

// The packed ranges written after a type name: each [a:b] with constant bounds becomes a
// range of integer literals. Null with a message when one is not such a range; *ok tells.
VeriRange *ConvertIndices(const VeriExpression *at, const Array *indices, unsigned *ok)
{
    *ok = 1;
    VeriRange *chain = nullptr;
    for (unsigned i = 0; indices && i < indices->Size(); i++) {
        const VeriExpression *index = static_cast<const VeriExpression *>(indices->At(i));
        if (!index || !index->IsRange() || index->GetRangeToken() || !index->GetLeft() || !index->GetRight()) {
            at->Error("only [expr1:expr2] syntax is allowed for packed ranges of types");
            *ok = 0;
            break;
        }
        int left = 0, right = 0;
        if (!BoundValue(index->GetLeft(), &left) || !BoundValue(index->GetRight(), &right)) {
            at->Error("range index value is not constant");
            *ok = 0;
            break;
        }
        VeriRange *range = new VeriRange(new VeriIntVal(left), new VeriIntVal(right), 0);
        range->SetLinefile(index->Linefile());
        if (chain) chain->Append(range);
        else chain = range;
    }
    if (!*ok && chain) {
        VeriExpression::DeleteChild(chain);
        chain = nullptr;
    }
    return chain;
}

VeriDataType *Convert(const VeriExpression *actual, const VeriIdDef *type_parameter, int flag);

// A type name: a typedef becomes a reference to it, a type parameter its own actual
// converted; the written ranges go in front of the converted type's own dimensions.
VeriDataType *ConvertTypeName(const VeriExpression *at, VeriIdDef *id, const Array *indices, int flag)
{
    unsigned ok = 1;
    VeriRange *ranges = ConvertIndices(at, indices, &ok);
    if (!ok) return nullptr;
    if (!id->IsParam()) return new VeriTypeRef(id, 0, ranges);
    if (id->HasRecursionGuard()) {
        VeriExpression::DeleteChild(ranges);
        return nullptr;
    }
    id->SetRecursionGuard();
    const VeriExpression *inner_actual = id->GetActualType() ? id->GetActualType() : id->GetInitialValue();
    VeriDataType *inner = inner_actual ? Convert(inner_actual, id, flag) : nullptr;
    id->ClearRecursionGuard();
    if (!inner) {
        VeriExpression::DeleteChild(ranges);
        return nullptr;
    }
    if (ranges) {
        // A type that has dimensions already gets the new ones as its outer ranges.
        VeriRange *own = inner->TakeDimensions();
        if (own) ranges->Append(own);
        inner->SetDimensions(ranges);
    }
    return inner;
}

enum class CallType { INTEGER, REALTIME, REG64, REG32, REAL, SHORTREAL, BIT, STRING };

struct TypeOfSystemCall {
    const char *name;
    CallType kind;
};

const TypeOfSystemCall kTypeOfSystemCalls[] = {
#define TYPE_OF_SYSTEM_CALL(name, kind) {name, CallType::kind},
#include "VeriTypeOfSystemCalls.def"
#undef TYPE_OF_SYSTEM_CALL
};

// The data type of a system function call the table names, at the call's place; null for
// any other call.
VeriDataType *SystemCallType(const VeriExpression *call)
{
    const char *name = call ? call->GetName() : nullptr;
    if (!name) return nullptr;
    if (*name == '$') name++;
    for (const TypeOfSystemCall &row : kTypeOfSystemCalls) {
        if (!Strings::equal(row.name, name)) continue;
        VeriDataType *type = nullptr;
        switch (row.kind) {
        case CallType::INTEGER: type = new VeriDataType(VERI_INTEGER); break;
        case CallType::REALTIME: type = new VeriDataType(VERI_REALTIME); break;
        case CallType::REAL: type = new VeriDataType(VERI_REAL); break;
        case CallType::SHORTREAL: type = new VeriDataType(VERI_SHORTREAL); break;
        case CallType::BIT: type = new VeriDataType(VERI_BIT); break;
        case CallType::STRING: type = new VeriDataType(VERI_STRING); break;
        case CallType::REG64:
        case CallType::REG32: {
            VeriExpression *left = new VeriIntVal(row.kind == CallType::REG64 ? 63 : 31);
            VeriExpression *right = new VeriIntVal(0);
            left->SetLinefile(call->GetLinefile());
            right->SetLinefile(call->GetLinefile());
            VeriRange *range = new VeriRange(left, right);
            range->SetLinefile(call->GetLinefile());
            type = new VeriDataType(VERI_REG, 0, range);
            break;
        }
        }
        type->SetLinefile(call->GetLinefile());
        return type;
    }
    return nullptr;
}

VeriDataType *Convert(const VeriExpression *actual, const VeriIdDef *type_parameter, int flag)
{
    if (!actual) return nullptr;
    VeriMapForCopy map(POINTER_HASH, 2);
    // type($clog2(8)) is integer, type($time) reg [63:0], ...
    if (actual->IsTypeOperator() && actual->GetArg() && actual->GetArg()->GetClassId() == ID_VeriSystemFunctionCall) {
        if (VeriDataType *type = SystemCallType(actual->GetArg())) return type;
    }
    if (actual->GetClassId() == ID_VeriSystemFunctionCall && flag) {
        if (VeriDataType *type = SystemCallType(actual)) return type;
    }
    if (actual->GetClassId() == ID_VeriSystemFunctionCall && actual->GetFunctionType() == VERI_SYS_CALL_TYPEOF) {
        const Array *args = actual->GetArguments();
        const VeriExpression *first = args && args->Size() ? static_cast<const VeriExpression *>(args->At(0)) : nullptr;
        return Convert(first, type_parameter, 1);
    }
    if (actual->IsDataType()) {
        const VeriDataType *type = actual->AsDataType();
        if (type->IsNetType() && type->GetType() == VERI_INTERCONNECT && type->GetDataType() &&
            type->GetDataType() != type) {
            actual->Error("generic interconnect must not specify any data type");
            return nullptr;
        }
        return type->CopyDataType(map);
    }
    // Names: a type name (with its packed ranges), or an object.
    VeriIdDef *id = actual->GetId();
    Array single(1);
    const Array *indices = nullptr;
    if (actual->IsIndexedId()) {
        single.InsertLast(actual->GetDimensions());
        indices = &single;
    } else if (actual->IsIndexedMemoryId()) {
        indices = actual->GetIndexes();
    }
    const unsigned is_name = actual->IsIdRef() || actual->IsIndexedId() || actual->IsIndexedMemoryId() ||
                             actual->IsScopeName() || actual->IsSelectedName();
    if (is_name && IsTypeIdentifier(id) && !id->IsClassOrInterfaceType()) return ConvertTypeName(actual, id, indices, flag);
    if (is_name && id && id->IsClassOrInterfaceType() && !indices) return new VeriTypeRef(id, 0, nullptr);
    if (is_name && !flag) {
        actual->Error("actual for type parameter '%s' should be a data type",
                      type_parameter && type_parameter->GetName() ? type_parameter->GetName() : "");
        return nullptr;
    }
    if (is_name && id && !indices) {
        // An object: its declared type, or one made from its elaboration type.
        const VeriDataType *declared = id->GetDataType();
        if (declared && !id->GetDimensions()) return declared->CopyDataType(map);
        VeriConstraint *type = id->CreateConstraint(nullptr, nullptr, 0);
        VeriDataType *made = type ? type->CreateDataType(actual, 1) : nullptr;
        delete type;
        if (made) return made;
    }
    return new VeriTypeOperator(actual->CopyExpr(map));
}

} // namespace

VeriDataType *VeriExpression::ConvertToDataType(VeriIdDef *type_parameter, int flag) const
{
    VeriDataType *result = Convert(this, type_parameter, flag);
    if (result) result->SetLinefile(Linefile());
    return result;
}
