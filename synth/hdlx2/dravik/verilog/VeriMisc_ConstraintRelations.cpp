// Relations between constraints, the assignment checks with their messages, and the way
// back from a constraint to parse-tree dimensions and data types.
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "Strings.h"
#include "VeriTokens.h"

namespace {

// The side names of "cannot assign %s type to %s type".
const char *PackedSide(unsigned packed) { return packed ? "a packed" : "an unpacked"; }

// A null range counts as not variable. VeriArrayConstraint::CheckAssignment uses this to leave out
// the element count comparison where a dimension has no fixed size.
unsigned IsVariableRange(const VeriConstraint *range)
{
    return range && (range->IsRangeFlag2() || range->IsRangeFlag3() || range->IsAssociativeRange()) ? 1 : 0;
}

// Both sides packed: same signing, same state, same width and bounds.
unsigned PackedRule(const VeriConstraint *self, const VeriConstraint *other)
{
    // The tests run from cheap flags to geometry, and one mismatch settles the answer. The state
    // tests start from self: a self that is neither two-state nor four-state puts no state demand
    // on other.
    if (self->IsSigned() != other->IsSigned()) return 0;
    if (self->IsTwoState() && !other->IsTwoState()) return 0;
    if (self->IsFourState() && !other->IsFourState()) return 0;
    // Equal width is not enough, since the bounds must agree as well: [7:0] and [0:7] both have 8
    // bits, but Left is 7 on one side and 0 on the other, so the result is 0.
    return self->NumOfBits() == other->NumOfBits() && self->NumOfPackedDimensions() == other->NumOfPackedDimensions() &&
                   self->Left() == other->Left() && self->Right() == other->Right()
               ? 1
               : 0;
}

// The signedness and state comparison of two packed element types (VERI-1557, VERI-1558),
// then their widths (VERI-1370).
unsigned PackedWidths(const VeriConstraint *self, const VeriConstraint *other, const VeriTreeNode *node,
                      unsigned relaxed, unsigned check_state)
{
    // A relaxed check skips signing and state but still compares widths below. The node serves
    // just to report: with a null node the result is the same and nothing is printed, which lets
    // callers probe quietly.
    if (!relaxed && self->IsSigned() != other->IsSigned()) {
        if (node) node->Error("elements must both be signed or both be unsigned");
        return 0;
    }
    if (!relaxed && check_state &&
        ((self->IsTwoState() && !other->IsTwoState()) || (self->IsFourState() && !other->IsFourState()))) {
        if (node) node->Error("elements must both be 2-state or both be 4-state");
        return 0;
    }
    // Width is tested last, so a pair that differs in signing and in width reports the signing
    // alone. At most one message comes out of a call.
    if (self->NumOfBits() == other->NumOfBits()) return 1;
    if (node) node->Error("array element widths (%d versus %d) do not match", (int)self->NumOfBits(), (int)other->NumOfBits());
    return 0;
}

} // namespace

// ==== Same type ====

unsigned VeriScalarTypeConstraint::IsCompatible(const VeriConstraint *other) const
{
    // Sameness of scalars rests on the type token. Signing is not compared here, so a caller that
    // cares about it has to ask separately.
    return other && other->IsScalarType() && other->GetType() == GetType() ? 1 : 0;
}

unsigned VeriRangeConstraint::IsCompatible(const VeriConstraint *other) const
{
    // Bounds must match in direction as well as size: [3:0] against [0:3] gives 0. Whether the
    // dimension is packed, or of which range kind, is left to IsAssignmentCompatible.
    return other && other->IsRangeConstraint() && other->Left() == _left && other->Right() == _right ? 1 : 0;
}

unsigned VeriAssocRangeConstraint::IsCompatible(const VeriConstraint *other) const
{
    // An associative dimension has no bounds to compare, so its index type decides. Without an
    // index type on this side there is nothing to match and the answer is 0.
    return other && other->IsAssociativeRange() && _index_type &&
                   _index_type->IsCompatible(other->GetIndexTypeConstraint())
               ? 1
               : 0;
}

unsigned VeriArrayConstraint::IsCompatible(const VeriConstraint *other) const
{
    if (!other || !other->IsArrayConstraint()) return 0;
    // Arrays are compared one dimension per call: first this dimension's index, then the element,
    // whose own IsCompatible goes on with the next dimension down to the leaf type. A part that
    // this side lacks is not held against the other.
    if (_index_constraint && !_index_constraint->IsCompatible(other->GetIndexConstraint())) return 0;
    if (_element_constraint && !_element_constraint->IsCompatible(other->GetElementConstraint())) return 0;
    return 1;
}

unsigned VeriInstanceArrayConstraint::IsCompatible(const VeriConstraint *other) const
{
    if (!other || !other->IsArrayConstraint()) return 0;
    if (_index_constraint && !_index_constraint->IsCompatible(other->GetIndexConstraint())) return 0;
    // Elements of an instance array may differ in type, so they are compared position by position
    // instead of through one shared element constraint. A null entry counts as a mismatch; without
    // a list of instances the index comparison alone decides.
    for (unsigned i = 0; _instance_constraints && i < _instance_constraints->Size(); i++) {
        const VeriConstraint *c = static_cast<const VeriConstraint *>(_instance_constraints->At(i));
        if (!c || !c->IsCompatible(other->GetElementConstraintAt(i))) return 0;
    }
    return 1;
}

unsigned VeriEnumConstraint::IsCompatible(const VeriConstraint *other) const
{
    if (!other || !other->IsEnumConstraint()) return 0;
    if (_base_constraint && !_base_constraint->IsCompatible(other->GetEnumBaseConstraint())) return 0;
    // Literals are compared as pointers to their identifiers, in order. Two enums declared
    // separately with the same names and values therefore differ, while two constraints made from
    // one declaration match. A missing literal list on either side gives 0.
    const Array *theirs = other->GetEnumLiterals();
    if (!_literals || !theirs || _literals->Size() != theirs->Size()) return 0;
    for (unsigned i = 0; i < _literals->Size(); i++)
        if (_literals->At(i) != theirs->At(i)) return 0;
    return 1;
}

unsigned VeriRecordConstraint::IsCompatible(const VeriConstraint *other) const
{
    // Packing and record token come first, so a struct never matches a union, nor a packed struct
    // an unpacked one, whatever their members are.
    if (!other || !other->IsRecordConstraint() || other->IsPacked() != IsPacked() ||
        other->GetRecordToken() != GetRecordToken())
        return 0;
    const Map *theirs = other->GetMemberIds();
    if (!_member_ids || !theirs) return 0;
    MapIterator it;
    // Members are looked up by key on the other side and must be the very same identifier object.
    // Records with equal member names from two declarations thus stay different types.
    for (unsigned more = it.First(_member_ids); more; more = it.Next()) {
        const VeriIdDef *mine = static_cast<const VeriIdDef *>(it.Item()->Value());
        const VeriIdDef *their = static_cast<const VeriIdDef *>(theirs->GetValue(it.Item()->Key()));
        if (mine != their) return 0;
    }
    // For other records the shared member identifiers settle the matter. Pairs that both answer
    // IsRecordKind516, and pairs of interfaces, must also agree in the constraints of their
    // members, compared by position; a missing constraint on either side is a mismatch.
    const unsigned both_classes = IsRecordKind516() && other->IsRecordKind516();
    const unsigned both_interfaces = GetRecordToken() == VERI_INTERFACE && other->GetRecordToken() == VERI_INTERFACE;
    if (!both_classes && !both_interfaces) return 1;
    const Array *their_members = other->GetMembers();
    if (!_members || !their_members || _members->Size() != their_members->Size()) return 0;
    for (unsigned i = 0; i < _members->Size(); i++) {
        const VeriConstraint *mine = MemberAt(i);
        const VeriConstraint *their = static_cast<const VeriConstraint *>(their_members->At(i));
        if (!mine || !their || !mine->IsCompatible(their)) return 0;
    }
    return 1;
}

// ==== Equivalent types ====

unsigned VeriScalarTypeConstraint::IsAssignmentCompatible(const VeriConstraint *other) const
{
    // A chandle accepts whatever it is compared with, a null constraint included, so this test has
    // to stand before the null test below.
    if (_type == VERI_CHANDLE) return 1;
    if (!other || !(other->IsScalarType() || other->IsPacked())) return 0;
    // Equal type tokens pass before PackedRule is asked, so two scalars of one token match even
    // when their signing differs. Signing, state and bounds matter for pairs with different tokens
    // or for a scalar against another packed type.
    if (other->IsScalarType() && other->GetType() == GetType()) return 1;
    // A packed record is refused here even at equal width; without this line PackedRule could
    // accept it as a plain bit vector.
    if (other->IsRecordConstraint()) return 0;
    return PackedRule(this, other);
}

unsigned VeriRangeConstraint::IsAssignmentCompatible(const VeriConstraint *other) const
{
    // Stricter than IsCompatible: beyond the bounds, both dimensions must be packed alike and be
    // of the same range kind, so a fixed and a variable dimension with equal stored bounds do not
    // match.
    if (!other || !other->IsRangeConstraint() || other->Left() != _left || other->Right() != _right) return 0;
    return other->IsPacked() == IsPacked() && other->IsRangeFlag2() == IsRangeFlag2() &&
                   other->IsRangeFlag3() == IsRangeFlag3() && other->IsAssociativeRange() == IsAssociativeRange()
               ? 1
               : 0;
}

unsigned VeriAssocRangeConstraint::IsAssignmentCompatible(const VeriConstraint *other) const
{
    return _index_type && other ? _index_type->IsAssignmentCompatible(other->GetIndexTypeConstraint()) : 0;
}

unsigned VeriArrayConstraint::IsAssignmentCompatible(const VeriConstraint *other) const
{
    if (!other) return 0;
    // Two arrays are compared structurally, dimension by dimension. A packed array against
    // something that is no array goes on to PackedRule and is judged as a bit vector; an unpacked
    // array has no such second way and gives 0.
    if (!IsPacked() || other->IsArrayConstraint()) {
        if (!other->IsArrayConstraint()) return 0;
        if (_index_constraint && !_index_constraint->IsAssignmentCompatible(other->GetIndexConstraint())) return 0;
        const VeriConstraint *element = GetElementConstraint();
        return !element || element->IsAssignmentCompatible(other->GetElementConstraint()) ? 1 : 0;
    }
    return other->IsPacked() ? PackedRule(this, other) : 0;
}

unsigned VeriInstanceArrayConstraint::IsAssignmentCompatible(const VeriConstraint *other) const
{
    if (!other || !other->IsArrayConstraint()) return 0;
    if (_index_constraint && !_index_constraint->IsAssignmentCompatible(other->GetIndexConstraint())) return 0;
    // As in IsCompatible, instances are matched by position and a null entry fails. The rule asked
    // of each pair is the looser assignment rule of the element types.
    for (unsigned i = 0; _instance_constraints && i < _instance_constraints->Size(); i++) {
        const VeriConstraint *c = static_cast<const VeriConstraint *>(_instance_constraints->At(i));
        if (!c || !c->IsAssignmentCompatible(other->GetElementConstraintAt(i))) return 0;
    }
    return 1;
}

unsigned VeriScalarTypeConstraint::IsIntegerAtomCompatible(const VeriConstraint *other) const
{
    if (!other || !other->IsScalarType()) return 0;
    const unsigned theirs = other->GetType();
    // The relation is not symmetric. A reg, bit or logic accepts the five types listed here and
    // byte; a byte accepts the five but not another byte; other types on this side accept nothing.
    // So byte against int gives 1, while int against byte gives 0.
    const unsigned atom = theirs == VERI_INTEGER || theirs == VERI_TIME || theirs == VERI_INT ||
                          theirs == VERI_LONGINT || theirs == VERI_SHORTINT;
    if (_type == VERI_REG || _type == VERI_BIT || _type == VERI_LOGIC) return atom || theirs == VERI_BYTE ? 1 : 0;
    if (_type == VERI_BYTE) return atom ? 1 : 0;
    return 0;
}

// ==== Element widths ====

unsigned VeriScalarTypeConstraint::CheckElementWidths(const VeriConstraint *other, const VeriTreeNode *node,
                                                      unsigned relaxed) const
{
    // Equivalent types pass at once and without a message. What remains is a comparison as bit
    // vectors, for which other must be packed; an unpacked or null other fails silently, leaving
    // the report to the caller.
    if (IsAssignmentCompatible(other)) return 1;
    if (!other || !other->IsPacked()) return 0;
    // The two-state and four-state rule applies when both sides have a type token. If either token
    // is 0, signing and width still count.
    return PackedWidths(this, other, node, relaxed, GetType() && other->GetType());
}

unsigned VeriArrayConstraint::CheckElements(const VeriConstraint *other, const VeriTreeNode *node,
                                            unsigned relaxed) const
{
    const VeriConstraint *element = GetElementConstraint();
    // The other constraint must not be null here; CheckElementWidths has tested that before it
    // calls. An array without an element constraint has nothing to object to and passes.
    return !element || element->CheckElementWidths(other->GetElementConstraint(), node, relaxed);
}

unsigned VeriInstanceArrayConstraint::CheckElements(const VeriConstraint *other, const VeriTreeNode *node,
                                                    unsigned relaxed) const
{
    for (unsigned i = 0; _instance_constraints && i < _instance_constraints->Size(); i++) {
        const VeriConstraint *c = static_cast<const VeriConstraint *>(_instance_constraints->At(i));
        // Unlike the compatibility tests above, a null instance is skipped here and not counted as
        // a failure. The first failing pair ends the loop, so later instances add no further
        // messages.
        if (c && !c->CheckElementWidths(other->GetElementConstraintAt(i), node, relaxed)) return 0;
    }
    return 1;
}

unsigned VeriArrayConstraint::CheckElementWidths(const VeriConstraint *other, const VeriTreeNode *node,
                                                 unsigned relaxed) const
{
    // A packed array needs a packed partner. This refusal prints nothing, so callers wanting a
    // message must give their own.
    if (!other || (IsPacked() && !other->IsPacked())) return 0;
    if (IsPacked() && other->IsPacked()) {
        // The state rule is left out between scalar elements when either has no type token.
        const VeriConstraint *mine = GetElementConstraint();
        // A packed other may be a plain scalar with no element constraint of its own; it then
        // stands in for its own element so that the type tokens can still be compared.
        const VeriConstraint *theirs = other->GetElementConstraint() ? other->GetElementConstraint() : other;
        unsigned check_state = 1;
        if (!IsInstanceArrayConstraint() && mine && mine->IsScalarType() && theirs->IsScalarType() &&
            (!mine->GetType() || !theirs->GetType()))
            check_state = 0;
        // Two packed arrays are compared by total width, not dimension by dimension: [1:0][3:0]
        // and [7:0] both hold 8 bits and pass this width test.
        return PackedWidths(this, other, node, relaxed, check_state);
    }
    if (!other->IsArrayConstraint()) return 0;
    // Elements are checked before the dimension itself, so a mismatch deep inside is the one
    // reported and the outer dimension adds no second message.
    if (!CheckElements(other, node, relaxed)) return 0;
    // The index check is run with a null node to keep it quiet. Its failure is not final: the
    // lengths are compared next, and a message is given when those differ too.
    if (_index_constraint && _index_constraint->CheckElementWidths(other->GetIndexConstraint(), nullptr, relaxed))
        return 1;
    const unsigned mine = _index_constraint ? _index_constraint->Length() : 0;
    const VeriConstraint *their_index = other->GetIndexConstraint();
    const unsigned theirs = their_index ? their_index->Length() : 0;
    if (mine == theirs) return 1;
    if (node) node->Error("unpacked array widths (%d versus %d) do not match", (int)mine, (int)theirs);
    return 0;
}

unsigned VeriRangeConstraint::CheckElementWidths(const VeriConstraint *other, const VeriTreeNode *node,
                                                 unsigned) const
{
    if (!other || !other->IsRangeConstraint()) return 0;
    // This rule looks at the kinds of the two dimensions and not at their bounds. Comparing sizes
    // is left to the array constraints that own the ranges.
    if (other->IsPacked() != IsPacked()) {
        if (node) node->Error("incompatible unpacked dimensions in assignment");
        return 0;
    }
    const unsigned mine_dynamic = IsRangeFlag2(), their_dynamic = other->IsRangeFlag2();
    const unsigned mine_queue = IsRangeFlag3(), their_queue = other->IsRangeFlag3();
    const unsigned mine_assoc = IsAssociativeRange(), their_assoc = other->IsAssociativeRange();
    // A dynamic dimension cannot be paired with a queue or an associative one, in either
    // direction. A queue or associative dimension on this side demands the same kind on the other,
    // whereas a dynamic one here accepts a fixed or a dynamic one.
    if ((mine_dynamic && (their_queue || their_assoc)) || (their_dynamic && (mine_queue || mine_assoc)) ||
        (mine_queue && !their_queue) || (mine_assoc && !their_assoc)) {
        if (node) node->Error("incompatible complex type assignment");
        return 0;
    }
    return 1;
}

unsigned VeriAssocRangeConstraint::CheckElementWidths(const VeriConstraint *other, const VeriTreeNode *node,
                                                      unsigned relaxed) const
{
    const VeriConstraint *theirs = other ? other->GetIndexTypeConstraint() : nullptr;
    // Index types are compared like element types, including the messages. If either side has no
    // index type the answer is 0 without a message.
    return _index_type && theirs ? _index_type->CheckElementWidths(theirs, node, relaxed) : 0;
}

unsigned VeriRecordConstraint::CheckElementWidths(const VeriConstraint *other, const VeriTreeNode *node,
                                                  unsigned) const
{
    if (!other) return 0;
    // Unless both records are packed there is no common bit layout to measure, so the question
    // goes to the assignment rule. Two packed records need equal total width and nothing more;
    // their members are not looked at.
    if (!(IsPacked() && other->IsPacked())) return IsAssignmentCompatible(other);
    if (NumOfBits() == other->NumOfBits()) return 1;
    if (node) node->Error("array element widths (%d versus %d) do not match", (int)NumOfBits(), (int)other->NumOfBits());
    return 0;
}

// ==== Assignment checks ====
// Contexts 2 and 18: this is the target and other the value; otherwise the reverse.

namespace {
unsigned IsTargetContext(unsigned context) { return context == 2 || context == 18 ? 1 : 0; }
// Target and relaxed are independent: 2 is a strict target, 18 a relaxed target, 17 relaxed with
// this as the value, and other contexts are strict with this as the value. The array check is the
// one that uses relaxed.
unsigned IsRelaxedContext(unsigned context) { return context == 17 || context == 18 ? 1 : 0; }
} // namespace

unsigned VeriScalarTypeConstraint::CheckAssignment(const VeriConstraint *other, const VeriTreeNode *node,
                                                   unsigned context) const
{
    // A null other means there is no type to check against, which counts as success. The
    // CheckAssignment methods below follow the same rule.
    if (_type == VERI_CHANDLE || !other) return 1;
    const unsigned is_target = IsTargetContext(context);
    // An enum on the other side is a problem just when it is the target, because a plain scalar is
    // no enum value. Reading an enum into a scalar target goes on to the packed test, where widths
    // are not compared.
    if (!other->IsEnumConstraint() || is_target) {
        if (other->IsPacked()) return 1;
        if (node) {
            // The value's side is named first, so the two branches swap the words: as target, the
            // unpacked other is the value; otherwise this scalar is.
            if (is_target) node->Error("cannot assign %s type to %s type", PackedSide(0), PackedSide(1));
            else node->Error("cannot assign %s type to %s type", PackedSide(1), PackedSide(0));
        }
        return 0;
    }
    if (node) node->Error("an enum variable may only be assigned the same enum typed variable or one of its values");
    return 0;
}

unsigned VeriEnumConstraint::CheckAssignment(const VeriConstraint *other, const VeriTreeNode *node,
                                             unsigned context) const
{
    if (!other) return 1;
    const unsigned is_target = IsTargetContext(context);
    // An enum used as value may go into a packed target that is no enum, but not into an unpacked
    // one. An enum target refuses whatever is no enum, with the enum message even when the value
    // is unpacked.
    if (!other->IsEnumConstraint()) {
        if (other->IsPacked()) {
            // A packed value into an enum target is no enum value.
            if (!is_target) return 1;
        } else if (!is_target) {
            if (node) node->Error("cannot assign %s type to %s type", PackedSide(1), PackedSide(0));
            return 0;
        }
        if (is_target) {
            if (node) node->Error("an enum variable may only be assigned the same enum typed variable or one of its values");
            return 0;
        }
        return 1;
    }
    // With enums on both sides the direction no longer matters: the types must be assignment
    // compatible, and the same message serves both ways.
    if (IsAssignmentCompatible(other)) return 1;
    if (node) node->Error("an enum variable may only be assigned the same enum typed variable or one of its values");
    return 0;
}

unsigned VeriRecordConstraint::CheckAssignment(const VeriConstraint *other, const VeriTreeNode *node,
                                               unsigned context) const
{
    if (!other) return 1;
    const unsigned theirs = other->GetRecordToken();
    // These pairs are accepted here without looking at members: interfaces and modports on either
    // side, records answering IsRecordKind516, and two packed types, which may differ in width
    // because they assign as bit vectors.
    if (_token == VERI_INTERFACE || _token == VERI_MODPORT || theirs == VERI_INTERFACE || theirs == VERI_MODPORT ||
        IsRecordKind516() || other->IsRecordKind516() || (IsPacked() && other->IsPacked()))
        return 1;
    const unsigned is_target = IsTargetContext(context);
    if (!is_target && other->IsEnumConstraint()) {
        if (node) node->Error("an enum variable may only be assigned the same enum typed variable or one of its values");
        return 0;
    }
    // An unpacked record has no bit vector form, so a packed non-record on the other side is
    // refused before the general comparison, with a message naming the direction.
    if (!IsPacked() && other->IsPacked() && !other->IsRecordConstraint()) {
        if (node) {
            if (is_target) node->Error("cannot assign %s type to %s type", PackedSide(1), PackedSide(0));
            else node->Error("cannot assign %s type to %s type", PackedSide(0), PackedSide(1));
        }
        return 0;
    }
    // Two packed types have returned above, so this call ends in the record's
    // IsAssignmentCompatible, which gets no node. The message below is therefore the one the user
    // sees.
    if (CheckElementWidths(other, node, 0)) return 1;
    if (node) node->Error("incompatible complex type assignment");
    return 0;
}

unsigned VeriArrayConstraint::CheckAssignment(const VeriConstraint *other, const VeriTreeNode *node,
                                              unsigned context) const
{
    if (!other) return 1;
    const unsigned packed = IsPacked();
    const unsigned is_target = IsTargetContext(context);
    // The message names the value's side first.
    auto cannot_assign = [&](unsigned mine_packed, unsigned their_packed) {
        if (!node) return;
        if (is_target) node->Error("cannot assign %s type to %s type", PackedSide(their_packed), PackedSide(mine_packed));
        else node->Error("cannot assign %s type to %s type", PackedSide(mine_packed), PackedSide(their_packed));
    };
    // Order matters in these tests: packed against unpacked is settled first, so the later steps
    // may assume that the sides agree or that GetArrayFlag31 exempts one of them.
    if (packed && !GetArrayFlag31() && !other->IsPacked()) {
        cannot_assign(1, 0);
        return 0;
    }
    if (!packed && other->IsPacked() && !other->GetArrayFlag31()) {
        cannot_assign(0, 1);
        return 0;
    }
    if (!is_target && other->IsEnumConstraint()) {
        if (node) node->Error("an enum variable may only be assigned the same enum typed variable or one of its values");
        return 0;
    }
    // Two packed types pass here whatever their widths, as do the pairs involving GetArrayFlag31.
    // Below this point this array is unpacked or carries that flag, and elements and sizes are
    // compared.
    if ((GetArrayFlag31() && (other->IsArrayConstraint() || other->GetArrayFlag31())) ||
        (!packed && other->GetArrayFlag31()) || (packed && other->IsPacked()))
        return 1;
    if (!packed && !other->IsArrayConstraint()) return 0;
    const VeriConstraint *element = GetElementConstraint();
    // The element check reports its own mismatch, hence no second message here. In contexts 17 and
    // 18 differences of signing and state between packed elements are tolerated, widths are not.
    if (element && !element->CheckElementWidths(other->GetElementConstraint(), node, IsRelaxedContext(context)))
        return 0;
    const VeriConstraint *their_index = other->GetIndexConstraint();
    // A dimension that is missing or has no fixed size cannot disagree in count, so matching
    // elements are enough.
    if (!_index_constraint || !their_index || IsVariableRange(_index_constraint) || IsVariableRange(their_index))
        return 1;
    // Length serves as the fallback when NumOfElements gives 0.
    const unsigned mine = _index_constraint->NumOfElements() ? _index_constraint->NumOfElements() : _index_constraint->Length();
    const unsigned theirs = their_index->NumOfElements() ? their_index->NumOfElements() : their_index->Length();
    if (mine == theirs) return 1;
    if (node) {
        // The target's count is printed first in both branches, the reverse of the order in
        // cannot_assign. A four-element target with an eight-element value reads "4 versus 8"
        // whichever side this is.
        if (is_target) node->Error("unpacked array widths (%d versus %d) do not match", (int)mine, (int)theirs);
        else node->Error("unpacked array widths (%d versus %d) do not match", (int)theirs, (int)mine);
    }
    return 0;
}

// ==== Back to the parse tree ====

VeriRange *VeriRangeConstraint::CreateRange(unsigned unpacked_only, const VeriTreeNode *node) const
{
    // With unpacked_only a packed dimension yields null, which the array version below takes as
    // "skip this one" and not as a failure.
    if (unpacked_only && IsPacked()) return nullptr;
    VeriRange *range = new VeriRange(new VeriIntVal(_left), new VeriIntVal(_right), 0);
    (void)node;
    // A dynamic dimension is marked unpacked even if its constraint says packed.
    if (!IsPacked() || IsDynamic()) range->SetUnpackedDimension();
    return range;
}

VeriRange *VeriAssocRangeConstraint::CreateRange(unsigned, const VeriTreeNode *node) const
{
    // An associative dimension is written as a range whose left side is the index data type and
    // whose right side is empty. It is unpacked by nature, so unpacked_only makes no difference;
    // without an index type the left side stays null.
    VeriDataType *index = _index_type ? _index_type->CreateDataType(node, 0) : nullptr;
    VeriRange *range = new VeriRange(index, nullptr, VERI_NONE);
    range->SetUnpackedDimension();
    return range;
}

VeriRange *VeriArrayConstraint::CreateRange(unsigned unpacked_only, const VeriTreeNode *node) const
{
    if (!_index_constraint) return nullptr;
    // Dimensions are chained from the outermost inwards. For an unpacked [0:3] over a packed
    // [7:0], asking for all gives [0:3] followed by [7:0]; with unpacked_only the inner range
    // gives null and [0:3] leads alone. If this dimension is skipped, the element's chain is
    // returned in its place.
    VeriRange *range = _index_constraint->CreateRange(unpacked_only, node);
    const VeriConstraint *element = GetElementConstraint();
    VeriRange *rest = element ? element->CreateRange(unpacked_only, node) : nullptr;
    if (!range) return rest;
    if (rest) range->Append(rest);
    return range;
}

VeriRange *VeriEnumConstraint::CreateRange(unsigned unpacked_only, const VeriTreeNode *node) const
{
    // The dimensions of an enum's base are packed ones, so a request for unpacked dimensions gets
    // nothing from an enum.
    if (unpacked_only || !_base_constraint) return nullptr;
    return _base_constraint->CreateRange(unpacked_only, node);
}

namespace {
// Wraps a built data type in a net data type of the constraint's mark where one is asked.
VeriDataType *WithNetKind(VeriDataType *type, unsigned mark, unsigned with_net_kind)
{
    // The wrapper is left out when nobody asked, when there is no mark, or when the mark is the
    // type's own token, which would wrap a type in itself. A null type passes through, so callers
    // need not test first.
    if (!type || !with_net_kind || !mark || mark == type->GetType()) return type;
    return new VeriNetDataType(mark, type);
}
} // namespace

VeriDataType *VeriScalarTypeConstraint::CreateDataType(const VeriTreeNode *, unsigned with_net_kind) const
{
    VeriDataType *type = nullptr;
    // A chandle with a type identifier becomes a reference to that named type; otherwise the token
    // and signing are enough to rebuild the type.
    if (_type == VERI_CHANDLE && _type_id) type = new VeriTypeRef(_type_id, 0, nullptr);
    else type = new VeriDataType((unsigned)_type, (unsigned)_signing, nullptr);
    return WithNetKind(type, GetMark(), with_net_kind);
}

VeriDataType *VeriArrayConstraint::CreateDataType(const VeriTreeNode *node, unsigned with_net_kind) const
{
    VeriRange *ranges = _index_constraint ? _index_constraint->CreateRange(0, node) : nullptr;
    const VeriConstraint *element = GetElementConstraint();
    // The element is built with net kinds off, so a net wrapper can appear just around the
    // outermost type and not between dimensions.
    VeriDataType *type = element ? element->CreateDataType(node, 0) : nullptr;
    if (!ranges) return WithNetKind(type, GetMark(), with_net_kind);
    if (!type) {
        // Without an element type no data type takes over the ranges, so they are freed here
        // before giving up.
        VeriExpression::DeleteChild(ranges);
        return nullptr;
    }
    // The element's own dimensions follow the array's.
    VeriRange *own = type->TakeDimensions();
    // The element's dimensions were taken out first because SetDimensions below installs a new
    // chain. For [0:3] over [7:0] over logic, the inner call returns logic with [7:0]; here that
    // is appended to [0:3] and the joined chain goes back onto the type.
    if (own) ranges->Append(own);
    type->SetDimensions(ranges);
    // Nonzero array flags replace the signing that came from the element; zero leaves the
    // element's signing in place.
    if (GetArrayFlags()) type->SetSigning(GetArrayFlags());
    return WithNetKind(type, GetMark(), with_net_kind);
}

VeriDataType *VeriEnumConstraint::CreateDataType(const VeriTreeNode *node, unsigned) const
{
    VeriDataType *base = _base_constraint ? _base_constraint->CreateDataType(node, 0) : nullptr;
    // The list is copied so that the new enum does not share the constraint's array. The entries
    // are still the same literal identifiers, which keeps the identity comparison in IsCompatible
    // meaningful.
    Array *literals = _literals ? new Array(*_literals) : nullptr;
    return new VeriEnum(base, literals, nullptr, 1);
}

const VeriScope *VeriRecordConstraint::DeclaringScope(const VeriScope *scope)
{
    while (scope && (scope->GetFlags() & kRedeclaredScope) && scope->Upper()) scope = scope->Upper();
    // The climb ends at the nearest scope without the flag, or at the topmost one if all are
    // flagged, so nested redeclarations lead back to the original declaration. A null scope comes
    // back as null.
    return scope;
}

VeriDataType *VeriRecordConstraint::CreateDataType(const VeriTreeNode *node, unsigned) const
{
    // A packed struct or union is declared anew: one member of each name over the data type
    // of its evaluated type, in the members' order, in a scope of its own. Unpacked and
    // tagged records are not.
    if (!_is_packed || _is_tagged || !_members || !_member_ids || _members->Size() != _member_ids->Size()) return nullptr;
    if (_token != VERI_STRUCT && _token != VERI_UNION) return nullptr;
    // Below the scope of the declaration: the type stays that declaration's (type
    // comparisons, cell keys).
    VeriScope *scope = new VeriScope(_scope, nullptr);
    // This flag is what DeclaringScope looks for: it makes the new scope transparent, so the
    // record still counts as declared in _scope.
    scope->SetFlagBits(kRedeclaredScope);
    Array *decls = new Array(_members->Size());
    for (unsigned i = 0; i < _members->Size(); i++) {
        const VeriConstraint *member = static_cast<const VeriConstraint *>(_members->At(i));
        const VeriIdDef *id = static_cast<const VeriIdDef *>(_member_ids->GetValueAt(i));
        // Members and identifiers are parallel lists, which the size test at the top guarantees.
        // Their order must be kept, because in a packed struct the first member holds the most
        // significant bits.
        VeriDataType *type = member && id && id->Name() ? member->CreateDataType(node, 0) : nullptr;
        // One member that cannot be expressed as a data type, or has no name, abandons the whole
        // record. A partial struct would have the wrong width, so the declarations built so far
        // and the new scope are released.
        if (!type) {
            VeriExpression::DeleteNodeArray(decls);
            delete scope;
            return nullptr;
        }
        // The member gets a fresh identifier with its own copy of the name, so the original
        // declaration's identifiers stay untouched by the new scope.
        VeriIdDef *copy = new VeriVariable(Strings::dup(id->Name()));
        scope->Declare(copy);
        VeriDataDecl *decl = new VeriDataDecl(VERI_STRUCT, type, copy);
        if (node) {
            decl->SetLinefile(node->GetLinefile());
            copy->SetLinefile(node->GetLinefile());
        }
        decls->InsertLast(decl);
    }
    VeriStructUnion *type = new VeriStructUnion(_token, _is_signed ? VERI_SIGNED : 0, nullptr, decls, scope);
    // Unpacked records have been turned away above, so the rebuilt type can be marked packed
    // unconditionally.
    type->SetIsPacked();
    return type;
}
