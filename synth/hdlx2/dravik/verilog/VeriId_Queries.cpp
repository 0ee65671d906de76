// Type, dimension and member queries of identifiers that answer from their data type, their
// type information or their declaring item; recursive type chains answer 0 on their repeat.
#include <memory>

#include "Strings.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriId_Util.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"

using VeriIdUtil::Guarded;

namespace {

using TypeInfoPtr = std::unique_ptr<VeriTypeInfo>;

// The type information of an identifier or expression asked once and deleted; the type
// and typeless types answer nothing.
template <class Query> unsigned AskType(VeriTypeInfo *type, Query query)
{
    // Ownership is taken before any test, so the type information is freed on each path; the query
    // must not keep the pointer it receives.
    TypeInfoPtr owned(type);
    if (!owned || owned->IsTypeType() || owned->IsTypeless()) return 0;
    return query(owned.get());
}

} // namespace

// ---- Every class ----

unsigned VeriIdDef::IsInterconnect() const
{
    const VeriDataType *data_type = GetEffectiveDataType();
    return data_type && data_type->IsInterconnectType() ? 1 : 0;
}

unsigned VeriIdDef::IsStructType() const { return GetType() == VERI_STRUCT ? 1 : 0; }

// ---- Variables ----

unsigned VeriVariable::GetNetType() const
{
    // A nonzero net type from the data type wins; if it reports 0, the variable's own net kind is
    // used, provided the variable is a net.
    if (_data_type && _data_type->IsNetType()) {
        if (const unsigned net_type = _data_type->GetNetType()) return net_type;
    }
    return IsNet() ? GetNetKind() : 0;
}

unsigned VeriVariable::IsGround() const { return GetNetKind() == VERI_GROUND ? 1 : 0; }

unsigned VeriVariable::HasClassType() const
{
    return Guarded(this, 0u, [this] {
        // An array of class handles is not itself of class type, so any dimension answers 0.
        if (DimensionCount()) return 0u;
        const VeriDataType *data_type = GetEffectiveDataType();
        if (!data_type) return 0u;
        // The named type is tried first, and type information is created only when the name does
        // not settle the question.
        const VeriIdDef *type_id = data_type->GetId();
        if (type_id && type_id->IsClassOrInterfaceType()) return 1u;
        TypeInfoPtr type(data_type->CreateTypeInfo(nullptr));
        return type && type->IsClassType() ? 1u : 0u;
    });
}

unsigned VeriVariable::IsSigned() const
{
    // An elaborated constraint decides before anything else, even for an array; without one, a
    // variable with dimensions of its own is unsigned as a whole.
    if (const VeriConstraint *constraint = Seen().constraint) return constraint->IsSigned();
    if (_dimensions) return 0;
    return Guarded(this, 0u, [this] { return _data_type ? _data_type->IsSignedExpr() : 0u; });
}

unsigned VeriVariable::HasPackedDimensions() const
{
    return Guarded(this, 0u, [this] { return _data_type && _data_type->GetPackedDimensions() ? 1u : 0u; });
}

VeriIdDef *VeriVariable::FindMemberByName(const char *name) const
{
    // The answer for a repeated visit is cast because a bare nullptr has a type of its own, not
    // that of an identifier pointer.
    return Guarded(this, static_cast<VeriIdDef *>(nullptr), [this, name] {
        const VeriDataType *data_type = GetEffectiveDataType();
        return data_type ? data_type->FindMember(name) : nullptr;
    });
}

// ---- Named ports: from their port expression ----

unsigned VeriNamedPort::IsUnconnectedNamedPort() const
{
    // Compares the port with the identifier its expression refers to: .p(p) answers 0, while .p(q)
    // and an empty .p() answer 1.
    const VeriIdDef *id = _port_expr ? _port_expr->GetReferencedId() : nullptr;
    return id && Strings::equal(id->Name(), Name()) ? 0 : 1;
}

unsigned VeriNamedPort::IsSigned() const
{
    if (!_port_expr) return 0;
    return AskType(CreateTypeInfo(), [](const VeriTypeInfo *type) { return type->IsSigned(); });
}

VeriIdDef *VeriNamedPort::FindMemberByName(const char *name) const
{
    // AskType returns a number, so its tests are repeated here for a pointer result. The type
    // information is deleted on return, and the caller receives only the member found in it.
    TypeInfoPtr type(CreateTypeInfo());
    if (!type || type->IsTypeType() || type->IsTypeless()) return nullptr;
    return type->FindMember(name);
}

// ---- Parameters ----

unsigned VeriParamId::IsSigned() const
{
    // A parameter array is unsigned as a whole. Otherwise a declared type decides: with a range,
    // as in parameter [3:0] P = -1, the data type is asked, while plain parameter P = -1 goes on
    // to the type information below.
    if (_dimensions) return 0;
    if (const VeriDataType *data_type = GetEffectiveDataType()) {
        // A data type without a keyword, range or name leaves the signing to the value.
        if (data_type->GetType() || data_type->GetPackedDimensions() || data_type->GetTypeName() ||
            data_type->GetSigning())
            return Guarded(this, 0u, [data_type] { return data_type->IsSignedExpr(); });
    }
    return AskType(CreateTypeInfo(), [](const VeriTypeInfo *type) { return type->IsSigned(); });
}

unsigned VeriParamId::HasPackedDimensions() const
{
    // The declared data type is asked first because that needs no allocation; failing that, a
    // packed or fixed-size array in the type information also counts.
    if (_data_type && _data_type->GetPackedDimensions()) return 1;
    return AskType(CreateTypeInfo(),
                   [](const VeriTypeInfo *type) { return type->IsPackedArrayType() || type->IsFixedSizeArray() ? 1u : 0u; });
}

VeriIdDef *VeriParamId::FindMemberByName(const char *name) const
{
    TypeInfoPtr type(CreateTypeInfo());
    if (!type || type->IsTypeType() || type->IsTypeless()) return nullptr;
    return type->FindMember(name);
}

// ---- Through the declaring item ----

unsigned VeriCoverageSpecId::IsCrossId() const { return _decl && _decl->IsCross() ? 1 : 0; }

unsigned VeriFunctionId::IsAnalogFunction() const
{
    // The order matters: _decl may be null, and only a function declaration is asked whether it is
    // analog.
    return _decl && _decl->IsFunctionDecl() && _decl->IsAnalog() ? 1 : 0;
}

const char *VeriInstId::GetInstantiatedUnitName() const
{
    return _instantiation ? _instantiation->GetInstantiatedUnitName() : nullptr;
}

VeriModule *VeriInstId::GetInstantiatedUnit() const
{
    // The class identifier is checked because the static_cast below does no checking of its own;
    // any other kind of instantiation answers null here, though its unit name and library can
    // still be asked for.
    if (!_instantiation || _instantiation->GetClassId() != ID_VeriModuleInstantiation) return nullptr;
    return static_cast<const VeriModuleInstantiation *>(_instantiation)->GetInstantiatedUnit();
}

VeriLibrary *VeriInstId::GetLibrary() const { return _instantiation ? _instantiation->GetLibrary() : nullptr; }
