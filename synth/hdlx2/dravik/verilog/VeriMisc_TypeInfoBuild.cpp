// The builders of type information: data types and identifiers turn into type trees.
#include "VeriTypeInfo.h"

#include "Array.h"
#include "Map.h"
#include "Set.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"

namespace {

// The unpacked ranges of a chain, the last innermost.
VeriTypeInfo *ApplyUnpacked(VeriTypeInfo *type, const VeriRange *dimensions, unsigned only_marked)
{
    return VeriTreeNode::ApplyUnpackedDimensions(type, dimensions, nullptr, only_marked);
}

unsigned CountPacked(const VeriRange *dimensions)
{
    unsigned count = 0;
    for (const VeriRange *range = dimensions; range; range = range->GetNext())
        if (!range->IsUnpackedDimension()) count++;
    return count;
}

unsigned HasUnpacked(const VeriRange *dimensions)
{
    for (const VeriRange *range = dimensions; range; range = range->GetNext())
        if (range->IsUnpackedDimension()) return 1;
    return 0;
}

// The written signing on the outermost level that is not an unpacked array.
void ApplySigning(VeriTypeInfo *type, unsigned signing)
{
    if (!type || (signing != VERI_SIGNED && signing != VERI_UNSIGNED)) return;
    while (type && type->IsUnpackedArray()) type = type->GetElementType();
    if (!type) return;
    if (signing == VERI_SIGNED) type->SetSigned();
    else type->SetUnsigned();
}

unsigned NetKindOf(const VeriIdDef *id) { return id ? id->GetNetKind() : 0; }

// The packed levels of the dimensions on the element; null (the element deleted) past the
// stack's room for the type's levels.
VeriTypeInfo *RoomForPacked(VeriTypeInfo *element, const VeriRange *dimensions, const VeriTreeNode *at)
{
    const unsigned packed = CountPacked(dimensions);
    if (!packed || VeriTypeInfo::RoomForLevels(element, packed, 0, at)) return element;
    delete element;
    return nullptr;
}

} // namespace

const VeriTypeInfo *VeriTypeInfo::_weighed_head = nullptr;
unsigned long VeriTypeInfo::_weighed_weight = 0;

unsigned VeriTypeInfo::RoomForLevels(const VeriTypeInfo *element, unsigned packed, unsigned unpacked, const VeriTreeNode *at)
{
    constexpr uintptr_t kPackedLevelBytes = 64;
    constexpr unsigned long kUnpackedLevelWeight = 4;
    const unsigned long room = VeriNode::StackLevels(kPackedLevelBytes);
    const unsigned long added = packed + kUnpackedLevelWeight * unpacked;
    unsigned long chain = 0;
    const VeriTypeInfo *level = element;
    for (; level && added + chain <= room; level = level->GetElementType()) {
        if (level == _weighed_head) {
            chain += _weighed_weight;
            level = nullptr;
            break;
        }
        chain += level->IsUnpackedArray() ? kUnpackedLevelWeight : 1;
    }
    if (!level && element) {
        _weighed_head = element;
        _weighed_weight = chain;
    }
    if (added + chain <= room) return 1;
    if (at)
        at->Error("stack overflow on recursion of '%s'; the stack of %d KB has no room for a deeper level", "dimension",
                  static_cast<int>(VeriNode::StackKilobytes()));
    return 0;
}

VeriTypeInfo *VeriDataType::ApplyDimensionTypes(VeriTypeInfo *type, const VeriRange *dimensions)
{
    if (!type || !dimensions) return type;
    if (!(type = RoomForPacked(type, dimensions, dimensions))) return nullptr;
    for (const VeriRange *range = dimensions; range; range = range->GetNext())
        if (!range->IsUnpackedDimension()) type = new VeriArrayType(type, 1);
    return HasUnpacked(dimensions) ? ApplyUnpacked(type, dimensions, 1) : type;
}

VeriTypeInfo *VeriDataType::CreateTypeInfo(VeriIdDef *declared_id) const
{
    unsigned token = _type;
    if (!token && declared_id) token = declared_id->GetType();
    if (token == VERI_ENUM) token = 0;
    VeriTypeInfo *type = new VeriBuiltInType(token);
    if (const unsigned kind = NetKindOf(declared_id)) type->SetNetType(kind);
    VeriTypeInfo *result = RoomForPacked(type, _dimensions, this);
    if (!result) return nullptr;
    for (const VeriRange *range = _dimensions; range; range = range->GetNext())
        if (!range->IsUnpackedDimension()) result = new VeriArrayType(result, 1);
    ApplySigning(result, _signing);
    if (HasUnpacked(_dimensions)) result = ApplyUnpacked(result, _dimensions, 1);
    if (result && _from_vhdl) result->SetFromVhdl();
    return result;
}

VeriTypeInfo *VeriNetDataType::CreateTypeInfo(VeriIdDef *declared_id) const
{
    if (!_data_type) return VeriDataType::CreateTypeInfo(declared_id);
    VeriTypeInfo *type = _data_type->CreateTypeInfo(declared_id);
    if (!type) return nullptr;
    // The net kind goes on the base element.
    VeriTypeInfo *base = type;
    while (base->GetElementType()) base = base->GetElementType();
    base->SetNetType(_type);
    if (_dimensions) type = ApplyDimensionTypes(type, _dimensions);
    return type;
}

VeriTypeInfo *VeriEnum::CreateTypeInfo(VeriIdDef *declared_id) const
{
    VeriTypeInfo *base = _base_type ? _base_type->CreateTypeInfo(nullptr) : new VeriBuiltInType(VERI_INT);
    VeriTypeInfo *type = new VeriEnumType(base, _enum_ids);
    const unsigned is_literal = declared_id && _ids && declared_id->IsEnumLiteral();
    if (!is_literal) {
        if (!(type = RoomForPacked(type, _dimensions, this))) return nullptr;
        for (const VeriRange *range = _dimensions; range; range = range->GetNext())
            if (!range->IsUnpackedDimension()) type = new VeriArrayType(type, 1);
        if (HasUnpacked(_dimensions)) type = ApplyUnpacked(type, _dimensions, 1);
    }
    if (type && _from_vhdl) type->SetFromVhdl();
    return type;
}

namespace {

// Whether a member of a structure or union is declared rand or randc: the qualifier stands on
// the member declaration among the type's declarations.
// The members declared rand or randc, collected in one walk of the declarations.
void CollectRandomMembers(const Array *decls, Set &members)
{
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(decls->At(i));
        const Array *ids = decl && (decl->GetQualifier(VERI_RAND) || decl->GetQualifier(VERI_RANDC)) ? decl->GetIds() : nullptr;
        for (unsigned k = 0; ids && k < ids->Size(); k++)
            if (ids->At(k)) members.Insert(ids->At(k));
    }
}

// Set when a structure's type was asked for while its members were being typed: the member
// being typed holds the structure itself.
unsigned struct_holds_itself = 0;

// The most structures or unions a type may nest (typedefs each holding the one before): the
// walks of a type recurse down its members, and each new level walked the levels below it.
constexpr unsigned kMaxStructNesting = 1000;

// The structures or unions nesting in a member's type, through its array dimensions.
unsigned StructNesting(const VeriTypeInfo *type)
{
    for (; type; type = type->GetElementType())
        if (const VeriStructUnionType *members = dynamic_cast<const VeriStructUnionType *>(type))
            return members->Nesting();
    return 0;
}

} // namespace

VeriTypeInfo *VeriStructUnion::CreateTypeInfo(VeriIdDef *declared_id) const
{
    (void)declared_id;
    VeriStructUnion *self = const_cast<VeriStructUnion *>(this);
    // A member whose type names this type again (typedef struct { t a; } t;) gets no type: the
    // type would hold itself, and every walk of its members would never end.
    if (_building) {
        struct_holds_itself = 1;
        return nullptr;
    }
    const unsigned first_build = _member_types ? 0 : 1;
    if (first_build) self->_member_types = new Map(POINTER_HASH, _ids && _ids->Size() ? _ids->Size() : 1);
    unsigned self_holds_union = 0;
    Set random_members(POINTER_HASH);
    if (first_build) CollectRandomMembers(_decls, random_members);
    self->_building = 1;
    if (first_build || _has_param_member) {
        for (unsigned i = 0; _ids && i < _ids->Size(); i++) {
            VeriIdDef *member = static_cast<VeriIdDef *>(_ids->At(i));
            if (!member) continue;
            MapItem *item = _member_types->GetItem(member);
            if (item && !first_build) {
                const VeriTypeInfo *old = static_cast<const VeriTypeInfo *>(item->Value());
                if (old && !old->DependsOnTypeParameter() && !old->IsTypeType() && !old->IsTypeless() &&
                    !old->IsNamedType())
                    continue;
            }
            VeriTypeInfo *member_type = member->CreateTypeInfo();
            if (struct_holds_itself && first_build)
                member->Error("illegal circular dependency found through '%s'", member->Name());
            struct_holds_itself = 0;
            // Nested past the bound, the member gets no type, and the nest ends here.
            if (StructNesting(member_type) >= kMaxStructNesting) {
                member->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", "data type",
                              static_cast<int>(kMaxStructNesting));
                delete member_type;
                member_type = nullptr;
            }
            if (member_type && (member_type->DependsOnTypeParameter() || member_type->IsTypeType() ||
                                member_type->IsTypeless() || member_type->IsNamedType()))
                self->_has_param_member = 1;
            if (item) {
                delete static_cast<VeriTypeInfo *>(item->Value());
                self->_member_types->Insert(member, member_type, 1);
            } else {
                self->_member_types->Insert(member, member_type);
            }
            // A virtual interface answers as typeless here: it is judged first.
            if (first_build && _type == VERI_UNION && !_is_tagged && member_type && member_type->IsVirtualInterface())
                member->Error("virtual interfaces are not allowed in unions");
            if (!first_build || !member_type || member_type->IsTypeType() || member_type->IsTypeless()) continue;
            // The member checks, made once when the members are first typed.
            if (_type == VERI_UNION && !_is_tagged) {
                if (member_type->IsChandle()) member->Error("illegal reference to chandle type");
                else if (member_type->IsDynamicType()) member->Error("dynamic types are not allowed in non-tagged unions");
            }
            if (member_type->IsUnion()) self_holds_union = 1;
            // A named type that is not a class is a type not defined yet (a forward typedef).
            const unsigned undefined = member_type->IsNamedType() && !member_type->IsClassType();
            if (_is_packed) {
                if (member_type->IsNonIntegral() && !undefined)
                    member->Error("unpacked member '%s' is not allowed in a packed struct/union", member->Name());
                if (random_members.Get(member))
                    member->Error("field '%s' of packed struct/union may not be declared rand or randc", member->Name());
            }
            if (!_is_tagged && member_type->Type() == VERI_VOID && !member_type->GetElementType())
                member->Error("a void type may only be used in a tagged union");
            if ((_is_packed || _type == VERI_UNION) && member->GetInitialValue())
                member->Error("member field '%s' of %s cannot be initialized at declaration", member->Name(),
                              _type == VERI_UNION ? "union" : "packed structure");
        }
        // The solver cannot randomise a member that shares its bits with others: rand in an
        // unpacked union is refused, in an unpacked structure holding a union warned about.
        for (unsigned i = 0; first_build && !_is_packed && (_type == VERI_UNION || self_holds_union) && _ids &&
                             i < _ids->Size();
             i++) {
            const VeriIdDef *member = static_cast<const VeriIdDef *>(_ids->At(i));
            if (!member) continue;
            if (_type == VERI_STRUCT && member->GetInitialValue())
                member->Error("member field '%s' of %s cannot be initialized at declaration", member->Name(),
                              "unpacked structure having union");
            if (!random_members.Get(member)) continue;
            if (_type == VERI_UNION) member->Error("member '%s' of unpacked union may not be declared rand or randc", member->Name());
            else member->Warning("member '%s' of an unpacked structure containing a union may not be declared as rand or randc", member->Name());
        }
        if (first_build && !_is_packed && _signing == VERI_SIGNED)
            Error("illegal usage of signing with unpacked struct/union type");
        else if (first_build && !_is_packed && _signing == VERI_UNSIGNED)
            Warning("illegal usage of signing with unpacked struct/union type");
    }
    self->_building = 0;
    if (first_build || _has_param_member) {
        unsigned nesting = 0;
        MapIterator member_iter;
        for (member_iter.First(_member_types); MapItem *item = member_iter.Item(); member_iter.Next()) {
            const unsigned below = StructNesting(static_cast<const VeriTypeInfo *>(item->Value()));
            if (below > nesting) nesting = below;
        }
        self->_nesting = nesting + 1;
    }
    VeriStructUnionType *members_type =
        new VeriStructUnionType(_type == VERI_STRUCT, _is_packed, _is_tagged, _member_types, _scope);
    members_type->SetNesting(_nesting);
    VeriTypeInfo *type = members_type;
    if (_is_packed) {
        ApplySigning(type, _signing);
        if (!(type = RoomForPacked(type, _dimensions, this))) return nullptr;
        for (const VeriRange *range = _dimensions; range; range = range->GetNext())
            if (!range->IsUnpackedDimension()) type = new VeriArrayType(type, 1);
    }
    if (HasUnpacked(_dimensions)) type = ApplyUnpacked(type, _dimensions, 1);
    if (type && _from_vhdl) type->SetFromVhdl();
    return type;
}

VeriTypeInfo *VeriTypeOperator::CreateTypeInfo(VeriIdDef *declared_id) const
{
    // A data-type operand is that type (type(virtual intf) declares a virtual interface);
    // of the other operands, a name gives its type and the rest wait for the expression type
    // checks.
    VeriTypeInfo *type =
        _expr && _expr->IsDataType() ? _expr->CreateTypeInfo(declared_id) : VeriTypeInfo::TypeOfName(_expr);
    if (type) type->SetNetType(0);
    return type;
}

VeriTypeInfo *VeriTypeRef::CreateTypeInfo(VeriIdDef *declared_id) const
{
    VeriIdDef *ref = _id;
    VeriTypeInfo *type = nullptr;
    const unsigned forward_typedef = ref && ref->IsTypeParam() && !ref->IsParam() && !ref->GetEffectiveDataType() &&
                                     !ref->IsClassOrInterfaceType();
    if (!ref || ref->IsClassOrInterfaceType() || ref->IsInterfaceId() || ref->IsModportId() || ref->IsInterfacePort() ||
        ref->IsCovergroupType() || ref->IsModuleId() || forward_typedef) {
        type = _type_name ? new VeriNamedType(_type_name) : new VeriNamedType(ref);
        if (IsVirtualInterface() || (declared_id && declared_id->IsVirtualInterface())) type->SetVirtualInterface();
    } else if (ref->IsAmsDisciplineId()) {
        type = _type_name ? new VeriNamedType(_type_name) : new VeriNamedType(ref);
        if (const unsigned kind = NetKindOf(declared_id)) type->SetNetType(kind);
    } else {
        // Through a class specialisation (`C#(byte)::T`) the class parameters stand for the
        // actuals while the type is built.
        if (VeriParamBindings::Specialises(_type_name)) {
            VeriParamBindings bindings;
            _type_name->ResolveSpecializationScope(bindings, 0);
            type = ref->CreateTypeInfo();
        } else {
            type = ref->CreateTypeInfo();
        }
        if (!type) return nullptr;
        if (const unsigned kind = NetKindOf(declared_id)) type->SetNetType(kind);
        if (!(ref->IsParam() && type->GetDeclaration())) type->SetDeclaration(ref);
    }
    const unsigned packed = CountPacked(_dimensions);
    if (packed && !(type = RoomForPacked(type, _dimensions, this))) return nullptr;
    if (packed) type = type->CreatePackedArray(packed, this);
    if (type) ApplySigning(type, _signing);
    if (type && HasUnpacked(_dimensions)) type = ApplyUnpacked(type, _dimensions, 1);
    if (type && _from_vhdl) type->SetFromVhdl();
    return type;
}
