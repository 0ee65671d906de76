// Relations between type-information trees: equivalence, compatibility, sameness,
// class derivation and struct members of equivalent types. No relation changes a type.
#include "VeriTypeInfo.h"

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"

namespace {

// In equivalence and compatibility a VHDL origin on either side settles the answer as yes, so the
// callers ask this before most kind checks. A null side counts as not from VHDL.
unsigned EitherFromVhdl(const VeriTypeInfo *a, const VeriTypeInfo *b)
{
    return (a && a->IsFromVhdl()) || (b && b->IsFromVhdl());
}

// These three tokens are interchangeable in VeriBuiltInType::IsEquivalent; other non-integral
// keywords must match exactly.
unsigned IsRealKeyword(unsigned token) { return token == VERI_REAL || token == VERI_REALTIME || token == VERI_WREAL; }

// The type is dereferenced unchecked, so callers rule out null first.
unsigned IsStringLike(const VeriTypeInfo *type) { return type->IsString() || type->IsArrayFlag29(); }

// The signing and 2-/4-state comparisons of the packed kinds (VERI-1557, VERI-1558).
unsigned SigningAndStatesAgree(const VeriTypeInfo *a, const VeriTypeInfo *b, unsigned check_states, unsigned report,
                               const VeriTreeNode *node)
{
    // Signing is judged before the states, so a pair that differs in both gets only the signing
    // message.
    if (a->IsSigned() != b->IsSigned()) {
        if (report && node) node->Error("elements must both be signed or both be unsigned");
        return 0;
    }
    // For example, bit against logic fails here, being 2-state against 4-state, unless the caller
    // switched the state check off for an implicit type.
    if (check_states && ((a->IsTwoState() && !b->IsTwoState()) || (a->IsFourState() && !b->IsFourState()))) {
        if (report && node) node->Error("elements must both be 2-state or both be 4-state");
        return 0;
    }
    return 1;
}

// The interface unit a modport or interface identifier stands for.
const VeriIdDef *InterfaceOf(const VeriIdDef *id)
{
    // Anything but a modport, null included, comes back unchanged, so callers can pass either kind
    // of identifier and compare the results.
    if (!id || !id->IsModportId()) return id;
    VeriScope *scope = id->ScopeOfDeclaredItem();
    VeriScope *unit_scope = scope ? scope->GetContainingModuleScope() : nullptr;
    // The scope the modport is declared in is the fallback when its own scope leads to no module
    // scope. With neither, the result is null, which callers must not take as a match between two
    // modports.
    if (!unit_scope && id->GetDeclaringScope()) unit_scope = id->GetDeclaringScope()->GetContainingModuleScope();
    return unit_scope ? unit_scope->Owner() : nullptr;
}

// An interface class, or an interface class it extends, is the target (depth first). A
// typedef of an interface class stands for the class.
unsigned IsDerivedThroughInterfaces(const VeriIdDef *interface_class, const VeriIdDef *target, Set &visited)
{
    interface_class = VeriResolve::ClassOfTypedef(interface_class);
    if (!interface_class) return 0;
    if (interface_class == target) return 1;
    // The target test comes before this one, and a hit unwinds the whole search at once. An
    // interface class already in the set has therefore not led to the target, and answering 0 for
    // it loses nothing. It also ends the recursion when interface classes extend each other in a
    // circle.
    if (!visited.Insert(interface_class)) return 0;
    VeriModuleItem *item = interface_class->GetModuleItem();
    const Array *bases = item ? item->GetInterfaceClasses() : nullptr;
    for (unsigned i = 0; bases && i < bases->Size(); i++) {
        const VeriTreeNode *base = static_cast<VeriTreeNode *>(bases->At(i));
        if (base && IsDerivedThroughInterfaces(base->GetId(), target, visited)) return 1;
    }
    return 0;
}

} // namespace

// ---- IsEquivalent ----

unsigned VeriBuiltInType::IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                                       unsigned relaxed) const
{
    if (!other) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    if (!other->IsPackedIntegral() && !other->IsBuiltInType()) return 0;
    // A zero token is an implicit type with no keyword written, so the state comparison is skipped
    // when either token is zero. Signing is still compared. The relaxed mode skips both.
    if (!relaxed && !SigningAndStatesAgree(this, other, _type && other->Type(), report, node)) return 0;
    // This must precede the exact token test below, which would refuse real against realtime.
    if (IsRealKeyword(_type) && IsRealKeyword(other->Type()) && other->IsBuiltInType()) return 1;
    if (IsNonIntegral()) return _type == other->Type() && other->IsBuiltInType();
    if (IsIntegral() != other->IsIntegral()) return 0;
    // The other side is then a packed type such as an array, enum or structure, and its width is
    // not compared here; only two built-in types have their sizes checked.
    if (!other->IsBuiltInType()) return 1;
    // For example, byte against int agrees in signing and states but has 8 bits against 32, so it
    // is refused with the message below.
    if (VeriNode::GetBuiltInTypeSize(_type) == VeriNode::GetBuiltInTypeSize(other->Type())) return 1;
    if (report && node) node->Error("elements must have same number of bits");
    return 0;
}

// Neither the ranges nor the total widths are compared: once both sides are packed and integral,
// only signing and states can still refuse, and the relaxed mode drops those too.
unsigned VeriArrayType::IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                                     unsigned relaxed) const
{
    if (!other) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    // A string literal is held as a packed array, so its match with a string has to be accepted
    // before the next line turns strings away.
    if (_is_string_literal && IsStringLike(other)) return 1;
    if (other->IsString()) return 0;
    if (!other->IsPackedIntegral() || !other->IsIntegral()) return 0;
    if (relaxed) return 1;
    const VeriTypeInfo *mine = GetBaseType();
    const VeriTypeInfo *theirs = other->GetBaseType();
    // A base element with token zero comes from a declaration that wrote only a range, such as
    // [3:0]. It has no written state kind to compare, so just the signing is checked.
    const unsigned implicit_element = mine && theirs && mine->IsBuiltInType() && theirs->IsBuiltInType() &&
                                      (!mine->Type() || !theirs->Type());
    return SigningAndStatesAgree(this, other, !implicit_element, report, node);
}

unsigned VeriEnumType::IsEquivalent(const VeriTypeInfo *other, unsigned /*report*/, const VeriTreeNode * /*node*/,
                                    unsigned /*relaxed*/) const
{
    if (!other) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    Map *theirs = other->GetEnumLiterals();
    if (!theirs) return 0;
    // Types built from the same enum declaration can share one literal map, which makes the walk
    // below unnecessary.
    if (theirs == _literals) return 1;
    if (!_literals) return 0;
    MapIterator iter;
    // Each literal of this enum is looked up by its key in the other map and must carry the same
    // value; the first mismatch decides.
    for (iter.First(_literals); MapItem *item = iter.Item(); iter.Next())
        if (theirs->GetValue(item->Key()) != item->Value()) return 0;
    return 1;
}

// Packed structures and unions are treated as plain vectors, so any packed integral type will do.
// Unpacked ones are compared member by member, in declaration order.
unsigned VeriStructUnionType::IsEquivalent(const VeriTypeInfo *other, unsigned /*report*/,
                                           const VeriTreeNode * /*node*/, unsigned relaxed) const
{
    if (!other) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    if (!relaxed && IsSigned() != other->IsSigned()) return 0;
    if (_is_packed) return other->IsPackedIntegral();
    if (other->IsPackedIntegral() || !other->NumOfMembers()) return 0;
    // Members are normally matched by identity, meaning the very same identifier object. Once
    // either type is marked as hierarchy-processed, equal names in equal positions are enough.
    const unsigned by_name = IsHierProcessed() || other->IsHierProcessed();
    for (unsigned i = 0; i < NumOfMembers(); i++) {
        const VeriIdDef *mine = GetMemberAt(i);
        const VeriIdDef *theirs = other->GetMemberAt(i);
        // A position at which the other type has no member refuses the pair.
        if (!theirs) return 0;
        if (by_name) {
            if (!Strings::equal(mine ? mine->Name() : nullptr, theirs->Name())) return 0;
        } else if (mine != theirs) {
            return 0;
        }
    }
    return 1;
}

// A missing element type on one side stands for a packed integral element: the other side must
// then lack one too or have a packed integral one. The callers have already checked that other is
// not null.
unsigned VeriUnpackedArray::ElementsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                                               unsigned relaxed) const
{
    const VeriTypeInfo *theirs = other->GetElementType();
    if (!_element_type) return !theirs || theirs->IsPackedIntegral();
    if (theirs) return _element_type->IsEquivalent(theirs, report, node, relaxed);
    return _element_type->IsPackedIntegral();
}

// The general rule for unpacked arrays accepts any two kinds and leaves the decision to the
// elements. The dynamic, queue and associative classes below narrow which kinds may pair. Sizes
// are not compared.
unsigned VeriUnpackedArray::IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                                         unsigned relaxed) const
{
    if (!other) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    if (!other->IsUnpackedArray()) return 0;
    return ElementsEquivalent(other, report, node, relaxed);
}

// A dynamic array also accepts a fixed-size one, but not a queue.
unsigned VeriDynamicArray::IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                                        unsigned relaxed) const
{
    if (!other) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    if (!other->IsDynamicArray() && !other->IsFixedSizeArray()) return 0;
    return ElementsEquivalent(other, report, node, relaxed);
}

unsigned VeriQueue::IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                                 unsigned relaxed) const
{
    if (!other) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    if (!other->IsQueue()) return 0;
    return ElementsEquivalent(other, report, node, relaxed);
}

unsigned VeriAssociativeArray::IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                                            unsigned relaxed) const
{
    if (!other) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    if (!other->IsAssociativeArray()) return 0;
    const VeriTypeInfo *theirs = other->GetIndexType();
    // An index type that is still a type parameter or has no type yet cannot be judged, so the
    // pair is accepted at once, without looking at the elements.
    if ((_index_type && (_index_type->IsTypeType() || _index_type->IsTypeless())) ||
        (theirs && (theirs->IsTypeType() || theirs->IsTypeless())))
        return 1;
    // The question is put to the other side's index type with this one as the argument. When
    // either array has no index type, the check is skipped.
    if (_index_type && theirs && !theirs->IsEquivalent(_index_type, report, node, relaxed)) return 0;
    return ElementsEquivalent(other, report, node, relaxed);
}

unsigned VeriNamedType::IsEquivalent(const VeriTypeInfo *other, unsigned report, const VeriTreeNode *node,
                                     unsigned relaxed) const
{
    (void)report;
    (void)node;
    (void)relaxed;
    if (!other) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    if (IsDiscipline() && other->IsPackedIntegral()) return 1;
    if (!other->IsNamedType()) return 0;
    const VeriIdDef *theirs = other->GetTypeId();
    if (_id && _id == theirs) {
        // The same identifier can be reached through different written names, such as C#(byte) and
        // C#(int), so when both sides carry a name the names must match as well. If either has
        // none, the identifier alone decides.
        if (_name && other->GetName()) return Strings::equal(_name, other->GetName()) ? 1 : 0;
        return 1;
    }
    if (_id && theirs) {
        // An interface and a modport of it.
        const VeriIdDef *modport = _id->IsModportId() ? _id : (theirs->IsModportId() ? theirs : nullptr);
        // With two modports this picks theirs, which then fails the IsInterfaceId test below; with
        // no modport at all, modport is null and the test fails on that. Only a true interface and
        // modport pair gets through.
        const VeriIdDef *interface = modport == _id ? theirs : _id;
        if (modport && interface && interface->IsInterfaceId() && InterfaceOf(modport) == interface) return 1;
        // Two modports with different names are refused here unless the runtime variable allows
        // them; in that case the interface units below decide.
        if (_id->IsModportId() && theirs->IsModportId() && !Strings::equal(_id->Name(), theirs->Name()) &&
            !RuntimeVariables::GetInt("veri_allow_different_interface_actuals_for_interface_port"))
            return 0;
        const VeriIdDef *mine_unit = InterfaceOf(_id);
        const VeriIdDef *their_unit = InterfaceOf(theirs);
        // The null test matters: two modports whose units cannot be found would otherwise compare
        // equal.
        if ((_id->IsModportId() || _id->IsInterfaceId()) && mine_unit && mine_unit == their_unit) return 1;
    }
    // Derivation counts in either direction, so a base class and its extension are equivalent
    // whichever one is asked.
    if (IsClassType() && other->IsClassType()) return IsDerivedFrom(other) || other->IsDerivedFrom(this);
    return 0;
}

// ---- IsTypeCompatible ----

unsigned VeriBuiltInType::IsTypeCompatible(const VeriTypeInfo *other) const
{
    if (!other) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    // A real accepts packed integral types and other reals, and the next line gives packed
    // integral types the same partners.
    if (IsReal() && !other->IsPackedIntegral() && !other->IsReal()) return 0;
    if (IsPackedIntegral() && !other->IsPackedIntegral() && !other->IsReal()) return 0;
    // Chandle and event each pair only with their own kind; a difference in either flag refuses.
    if (IsChandle() != other->IsChandle() || IsEvent() != other->IsEvent()) return 0;
    if (IsString()) return IsStringLike(other);
    return other->IsString() ? 0 : 1;
}

unsigned VeriArrayType::IsTypeCompatible(const VeriTypeInfo *other) const
{
    if (!other) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    if (other->IsChandle() || other->IsEvent()) return 0;
    // A string literal has to be handled before the string-like types are refused below. It can go
    // to a string as well as to a packed or real type.
    if (_is_string_literal && IsStringLike(other)) return 1;
    if (_is_string_literal) return other->IsPackedIntegral() || other->IsReal();
    if (IsStringLike(other) || other->IsUnpackedArray()) return 0;
    if ((other->IsStruct() || other->IsUnion()) && other->IsNonIntegral()) return 0;
    return other->IsPackedIntegral() || other->IsReal();
}

unsigned VeriEnumType::IsTypeCompatible(const VeriTypeInfo *other) const
{
    if (!other) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    return !other->IsChandle() && !other->IsEvent() && !other->IsString() && !other->IsNonIntegral();
}

unsigned VeriStructUnionType::IsTypeCompatible(const VeriTypeInfo *other) const
{
    if (!other) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    if (other->IsChandle() || other->IsEvent() || other->IsString()) return 0;
    // A structure or union that is non-integral is an unpacked one.
    const unsigned other_unpacked_struct = (other->IsStruct() || other->IsUnion()) && other->IsNonIntegral();
    if (_is_packed) return !other->IsUnpackedArray() && !other_unpacked_struct;
    if (other->IsPackedIntegral() && !other->IsArrayFlag29()) return 0;
    // A non-integral partner must have equivalent members, with signing compared as well.
    return !other->IsNonIntegral() || IsEquivalent(other, 0, nullptr, 0);
}

unsigned VeriUnpackedArray::IsTypeCompatible(const VeriTypeInfo *other) const
{
    if (!other) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    if (!other->IsUnpackedArray() && !other->IsArrayFlag29()) return 0;
    const VeriTypeInfo *theirs = other->GetElementType();
    // Elements must be equivalent, not merely compatible. A byte is compatible with an int, but an
    // array of byte is not compatible with an array of int, because the element sizes of 8 and 32
    // bits differ.
    return _element_type && theirs && _element_type->IsEquivalent(theirs, 0, nullptr, 0);
}

unsigned VeriNamedType::IsTypeCompatible(const VeriTypeInfo *other) const
{
    // The other side must be a named type before a VHDL origin is considered, unlike in the
    // relations above.
    if (!other || !other->IsNamedType()) return 0;
    if (EitherFromVhdl(this, other)) return 1;
    return IsEquivalent(other, 0, nullptr, 0);
}

// ---- IsSameType ----

namespace {

// 1 when the relation is decided before the classes compare: the answer is in *answer.
unsigned SameTypePrologue(const VeriTypeInfo *self, const VeriTypeInfo *other, unsigned check_net_kinds,
                          unsigned *answer)
{
    // The comma expression stores the answer and then returns 1 for "decided", so a return of 1
    // does not itself mean the types are the same. A VHDL type on this side matches even a null
    // other.
    if (self->IsFromVhdl()) return *answer = 1, 1;
    if (!other) return *answer = 0, 1;
    if (other->IsFromVhdl()) return *answer = 1, 1;
    // Net kinds can refuse only when both sides are nets; a net against a variable goes on to the
    // class comparison.
    if (check_net_kinds && self->IsNetType() && other->IsNetType() && self->GetNetTypeToken() != other->GetNetTypeToken())
        return *answer = 0, 1;
    return 0;
}

// A missing element type on either side counts as the same here, whereas ElementsEquivalent still
// asks for a packed integral partner.
unsigned ElementsSame(const VeriTypeInfo *a, const VeriTypeInfo *b, unsigned relaxed_dims)
{
    if (!a || !b) return 1;
    return a->IsSameType(b, relaxed_dims);
}

} // namespace

unsigned VeriBuiltInType::IsSameType(const VeriTypeInfo *other, unsigned /*relaxed_dims*/) const
{
    unsigned answer = 0;
    // Net kinds are left out of the shared test because they are compared below, where for two
    // nets the kind alone decides and the data type tokens are not looked at.
    if (SameTypePrologue(this, other, 0, &answer)) return answer;
    if (!other->IsBuiltInType()) return 0;
    if (IsNetType() && other->IsNetType()) return GetNetTypeToken() == other->GetNetTypeToken();
    return _type == other->Type();
}

unsigned VeriArrayType::IsSameType(const VeriTypeInfo *other, unsigned relaxed_dims) const
{
    unsigned answer = 0;
    if (SameTypePrologue(this, other, 1, &answer)) return answer;
    if (!other->IsPackedArrayType()) return 0;
    if (!relaxed_dims) {
        // Only the number of levels is compared, not their ranges. For logic [3:0][7:0] against
        // logic [31:0] the counts are 2 and 1, so they differ here.
        if (NumOfPackedDims() != other->NumOfPackedDims()) return 0;
        return ElementsSame(_element_type, other->GetElementType(), relaxed_dims);
    }
    // With relaxed dimensions all packed levels are stripped from both sides and only what lies
    // under them is compared, so the two types in the example above both come down to logic and
    // are the same.
    const VeriTypeInfo *mine = this;
    while (mine && mine->IsPackedArrayType()) mine = mine->GetElementType();
    const VeriTypeInfo *theirs = other;
    while (theirs && theirs->IsPackedArrayType()) theirs = theirs->GetElementType();
    return ElementsSame(mine, theirs, relaxed_dims);
}

unsigned VeriUnpackedArray::IsSameType(const VeriTypeInfo *other, unsigned relaxed_dims) const
{
    unsigned answer = 0;
    if (SameTypePrologue(this, other, 1, &answer)) return answer;
    // Both sides must be the same kind of array. This is narrower than equivalence, where a
    // dynamic array also accepts a fixed-size one.
    const unsigned same_kind = (IsDynamicArray() && other->IsDynamicArray()) || (IsQueue() && other->IsQueue()) ||
                               (IsAssociativeArray() && other->IsAssociativeArray());
    if (!same_kind) return 0;
    return ElementsSame(_element_type, other->GetElementType(), relaxed_dims);
}

unsigned VeriFixedSizeArray::IsSameType(const VeriTypeInfo *other, unsigned relaxed_dims) const
{
    unsigned answer = 0;
    if (SameTypePrologue(this, other, 1, &answer)) return answer;
    // The number of unpacked dimensions must agree; their sizes are not compared.
    if (!other->IsFixedSizeArray() || NumOfUnpackedDims() != other->NumOfUnpackedDims()) return 0;
    return ElementsSame(_element_type, other->GetElementType(), relaxed_dims);
}

unsigned VeriEnumType::IsSameType(const VeriTypeInfo *other, unsigned /*relaxed_dims*/) const
{
    unsigned answer = 0;
    if (SameTypePrologue(this, other, 1, &answer)) return answer;
    // The enum test comes first because sameness needs an enum on both sides.
    return other->IsEnumType() && IsEquivalent(other, 0, nullptr, 0);
}

unsigned VeriStructUnionType::IsSameType(const VeriTypeInfo *other, unsigned /*relaxed_dims*/) const
{
    unsigned answer = 0;
    if (SameTypePrologue(this, other, 1, &answer)) return answer;
    if (IsHierProcessed() || other->IsHierProcessed()) return 1;
    // A shared scope means both types come from one declaration, which saves the member walk. Two
    // null scopes prove nothing, hence the first test.
    if (_scope && _scope == other->GetScope()) return 1;
    return IsEquivalent(other, 0, nullptr, 0);
}

unsigned VeriNamedType::IsSameType(const VeriTypeInfo *other, unsigned /*relaxed_dims*/) const
{
    unsigned answer = 0;
    if (SameTypePrologue(this, other, 1, &answer)) return answer;
    return IsEquivalent(other, 0, nullptr, 0);
}

// ---- Class derivation and struct members ----

unsigned VeriNamedType::IsDerivedFrom(const VeriTypeInfo *other) const
{
    // Answers whether this class extends or implements the target, directly or through its bases.
    // It climbs the base classes one at a time and, at each class, searches the interface classes
    // it names in depth.
    const VeriIdDef *target = other ? other->GetTypeId() : nullptr;
    if (!other || !other->IsNamedType() || !IsClassType() || !target || !target->IsClassOrInterfaceType()) return 0;
    Set visited(POINTER_HASH);
    // One set serves the whole climb, so an interface class named by several classes of the chain
    // is searched once.
    Set interfaces_seen(POINTER_HASH);
    const VeriModuleItem *current = _id->GetModuleItem();
    // Insert fails on a class met before, which ends the loop if classes extend each other in a
    // circle.
    while (current && current->IsClass() && visited.Insert(current)) {
        const VeriModuleItem *base = current->GetBaseClassItem();
        // The comparison starts with the first base, so a class does not count as derived from
        // itself.
        if (base && base->GetId() == target) return 1;
        const Array *interfaces = current->GetInterfaceClasses();
        for (unsigned i = 0; interfaces && i < interfaces->Size(); i++) {
            const VeriTreeNode *name = static_cast<VeriTreeNode *>(interfaces->At(i));
            if (name && IsDerivedThroughInterfaces(name->GetId(), target, interfaces_seen)) return 1;
        }
        current = base;
    }
    return 0;
}

unsigned VeriStructUnionType::HasEquivalentMembers() const
{
    if (!_is_struct) return 0;
    // Each member is compared with the one before it, not with all the others. A structure with no
    // member or one member passes, since there is no pair to refuse it.
    for (unsigned i = 1; i < NumOfMembers(); i++) {
        const VeriTypeInfo *mine = GetMemberTypeAt(i);
        const VeriTypeInfo *before = GetMemberTypeAt(i - 1);
        // An untyped member refuses the structure in either position: mine is tested here, and
        // IsEquivalent answers 0 to a null argument.
        if (!mine || !mine->IsEquivalent(before, 0, nullptr, 0)) return 0;
    }
    return 1;
}
