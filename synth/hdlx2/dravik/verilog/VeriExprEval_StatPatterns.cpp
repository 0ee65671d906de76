// Constant values of assignment patterns: positional, keyed by member, index, type or
// default, and replicated, each fitted to the element types of its target; and the
// rewriting of pattern items into the literal expressions of their values.
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriExprEval_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"

using eval_util::Magnitude;

namespace {

// A default: item.
unsigned IsDefaultItem(const VeriExpression *item) { return item && item->IsConcatItem() && !item->GetMemberLabel(); }

// The label-type flag of the kernel, set for the span of one pattern.
class LabelTypeMatch {
public:
    // Set from its runtime variable for a pattern of the items with a default item, cleared
    // for one without.
    explicit LabelTypeMatch(const Array *items) : _saved(VeriNode::_shallow_label_type_match)
    {
        // Items may be null and so may its entries; the scan stops at the first default item,
        // wherever it stands.
        for (unsigned i = 0; items && i < items->Size() && !_has_default; i++)
            _has_default = IsDefaultItem(static_cast<const VeriExpression *>(items->At(i)));
        // The flag is static, so it also governs what is evaluated below this pattern. A pattern
        // nested in an item sets its own value through its own LabelTypeMatch and gives this one
        // back when it ends.
        VeriNode::_shallow_label_type_match =
            _has_default ? RuntimeVariables::GetInt("veri_do_not_recurse_into_packed_dims_to_match_label_type") : 0;
        const VeriExpression *last = items ? static_cast<const VeriExpression *>(items->GetLast()) : nullptr;
        // Only the last item is looked at besides the defaults. '{a:1, 2} therefore counts as not
        // keyed, and '{1, a:2} as keyed; both are caught as mixed later, in the loop of
        // VeriAssignmentPattern.
        _keyed = _has_default || (last && last->IsConcatItem());
    }
    // A keyed pattern: one with a default item or whose last item is keyed.
    unsigned IsKeyed() const { return _keyed; }
    // Restoring here covers each return path of the evaluators, which leave from many places once
    // the flag is set.
    ~LabelTypeMatch() { VeriNode::_shallow_label_type_match = _saved; }
    // A copy would write its saved value back a second time, at a moment when the flag may belong
    // to another pattern.
    LabelTypeMatch(const LabelTypeMatch &) = delete;
    LabelTypeMatch &operator=(const LabelTypeMatch &) = delete;

private:
    unsigned _saved;
    unsigned _has_default = 0;
    unsigned _keyed = 0;
};

// A label that names a type: a data type or the name of a type parameter or typedef.
unsigned IsTypeLabel(const VeriExpression *label)
{
    // A null label is that of a default item and answers 0, so callers that want defaults and type
    // keys together test for null themselves.
    if (!label) return 0;
    if (label->IsDataType()) return 1;
    const VeriIdDef *id = label->GetReferencedId();
    // An identifier that is no type parameter, such as a struct member or a constant used as an
    // index, answers 0 and is handled as a member or index key.
    return id && id->IsTypeParam();
}

// The element size of an item against its element type.
int ElementSize(const VeriExpression *item, const VeriConstraint *element, VeriConstEvalFrame *frame)
{
    // Without an element constraint the width is 0, and the item's own size decides. Otherwise the
    // wider of the two wins and the sign comes from the item: an item of size -4 against an 8-bit
    // element gives -8, one of size 12 gives 12.
    const uint64_t w = element ? element->NumOfBits() : 0;
    const int64_t s = item->SizeSign(frame, element);
    const uint64_t m = Magnitude(s) > w ? Magnitude(s) : w;
    return eval_util::ToSize(eval_util::Signed(m, s < 0));
}

// The position of a member or index key in the target; answers 0 (and reports) for an
// index outside the target's range, with *dropped set.
unsigned KeyPosition(const VeriExpression *label, const VeriConstraint *target, VeriConstEvalFrame *frame,
                     unsigned report, const VeriTreeNode *item, unsigned *dropped)
{
    *dropped = 0;
    // Evaluated quietly, because a member name normally has no constant value and that is no error
    // here.
    VeriBaseValue *key = label->StaticEvaluate(0, frame, nullptr, 1);
    // For a record the label is looked up by name even when it also evaluates to a constant, so a
    // constant that shares a member's name cannot turn the key into an index.
    if (!key || target->IsRecordConstraint()) {
        delete key;
        const char *name = label->GetName();
        const unsigned index = name ? target->GetMemberPosition(name) : 0;
        const Map *ids = name ? target->GetMemberIds() : nullptr;
        // A match among the member ids takes precedence; the answer of GetMemberPosition, or 0 for
        // a label without a name, is used only when no id carries the name.
        if (ids && name) {
            for (unsigned i = 0; i < ids->Size(); i++) {
                const VeriIdDef *member = static_cast<const VeriIdDef *>(ids->GetValueAt(i));
                if (member && member->Name() && Strings::equal(member->Name(), name)) return i;
            }
        }
        return index;
    }
    const VeriConstraint *index_type = target->GetIndexConstraint();
    const unsigned flexible = (index_type && (index_type->IsRangeFlag2() || index_type->IsRangeFlag3() ||
                                              index_type->IsAssociativeRange())) ||
                              target->ContainsString();
    if (flexible) {
        delete key;
        return 0;
    }
    // An index out of range sets *dropped whether or not it is reported, since the 0 returned with
    // it is also a real position and the caller could not tell them apart otherwise.
    if (!target->IsConstIndexInRange(key)) {
        if (report) item->Error("out of range index label for array literal");
        delete key;
        *dropped = 1;
        return 0;
    }
    const unsigned position = target->PosOf(key->Integer());
    delete key;
    return position;
}

// The element counts of a pattern's value against its target: a positional pattern of the
// wrong number of items is reported (the value stays); a keyed one with a missing element
// is reported unless quiet, and answers 1 (it fails).
unsigned CheckElementCounts(const VeriTreeNode *pattern, const VeriBaseValue *value, const VeriConstraint *working,
                            unsigned count, unsigned keyed_seen, unsigned quiet)
{
    // Keyed patterns are judged by unfilled elements rather than by the number of items, because a
    // single type key or default can stand for many elements.
    if (keyed_seen) {
        if (!value->HasMissingElement()) return 0;
        if (!quiet) pattern->Error("some element(s) in %s is missing", "assignment pattern");
        return 1;
    }
    if (working->IsEnumConstraint()) return 0;
    // A Length() of 0 gives nothing to compare with, so the count goes unchecked. Three items
    // against an array of four report "expression has 3 elements; expected 4"; a scalar target is
    // compared by its bits instead, so 8 bits expect 8 items.
    const unsigned length = working->Length();
    if (!working->IsScalarType() && length && length != count && !working->ContainsString())
        pattern->Error("expression has %d elements; expected %d", (int)count, (int)length);
    else if (working->IsScalarType() && working->NumOfBits() != count)
        pattern->Error("expression has %d elements; expected %d", (int)count, (int)working->NumOfBits());
    // Also reached after a count error: the mismatch is reported, but the caller does not treat it
    // as a failure.
    return 0;
}

} // namespace

VeriBaseValue *VeriAssignmentPattern::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                     unsigned quiet) const
{
    // The type prefix is evaluated here only to learn whether it yields a type.
    // StaticEvaluateAssignmentPattern evaluates it again for its own use, so this copy is freed at
    // once.
    VeriConstraint *own = _target_type ? _target_type->EvaluateTypeInNewFrame(frame) : nullptr;
    const unsigned typed = own || target;
    delete own;
    // A pattern with neither its own type nor a target, or one with no items, has no element types
    // to fit and is valued as a plain concatenation.
    if (typed && _exprs && _exprs->Size()) return StaticEvaluateAssignmentPattern(size, frame, target, quiet, 0);
    return VeriConcat::StaticEvaluateConcat(nullptr, frame, quiet);
}

// Builds an array value with one slot per element, fills it item by item, applies the default last
// and converts the result to the working type. With check_only set, an item without a value is
// stored as 0 instead of failing the pattern, and some errors are reported even when quiet is set.
// A null result means no value could be formed.
VeriBaseValue *VeriAssignmentPattern::StaticEvaluateAssignmentPattern(int, VeriConstEvalFrame *frame,
                                                                      VeriConstraint *target, unsigned quiet,
                                                                      unsigned check_only) const
{
    if (!_exprs || !_exprs->Size()) return nullptr;
    VeriConstraint *own = _target_type ? _target_type->EvaluateTypeInNewFrame(frame) : nullptr;
    // The pattern's own type prefix wins over the target of the context. Only own is freed here,
    // on each way out; target remains the caller's.
    VeriConstraint *working = own ? own : target;
    if (!working) return nullptr;
    const unsigned record_token = target ? target->GetRecordToken() : 0;
    if (target && target->IsRecordConstraint() && (record_token == VERI_INTERFACE || record_token == VERI_MODPORT)) {
        Error("incompatible unpacked dimensions in assignment");
        delete own;
        return nullptr;
    }
    if (working->IsQueue()) {
        delete own;
        return nullptr;
    }
    // Set only after the type prefix has been evaluated, so that evaluation still runs under the
    // flag of the enclosing pattern.
    const LabelTypeMatch label_flag(_exprs);
    const unsigned keyed = label_flag.IsKeyed();
    // The processing order: type keys and defaults, then member and index keys.
    Array order(_exprs->Size());
    unsigned mixed = 0;
    // Type keys go before member and index keys so that the more specific key is stored last: in
    // '{a:1, int:0} the int key is applied first and the value 1 is then set at the position of a.
    // Defaults share the first group but are only remembered in the main loop and applied after
    // it.
    if (working->IsRecordConstraint() || working->IsArrayConstraint()) {
        Array group_one(4), group_two(4);
        unsigned all_keyed = 1;
        for (unsigned i = 0; i < _exprs->Size(); i++) {
            const VeriExpression *item = static_cast<const VeriExpression *>(_exprs->At(i));
            // One positional or null item is enough to keep the source order, which the positional
            // items need because their index in order is their element position.
            if (!item || !item->IsConcatItem()) {
                all_keyed = 0;
                break;
            }
            const VeriExpression *label = item->GetMemberLabel();
            if (!label || IsTypeLabel(label)) group_one.InsertLast(item);
            else group_two.InsertLast(item);
        }
        if (all_keyed) {
            Set texts(STRING_HASH);
            Array owned_texts(4);
            for (unsigned i = 0; i < group_two.Size(); i++) {
                const VeriExpression *item = static_cast<const VeriExpression *>(group_two.At(i));
                // Keys are compared by the text of their constant value, or by name where they
                // have none. A repeated key only draws a warning; both items stay in the
                // processing order.
                VeriBaseValue *key = item->GetMemberLabel()->StaticEvaluate(0, frame, nullptr, 1);
                char *text = key ? key->CreatePrintImage() : Strings::dup(item->GetMemberLabel()->GetName());
                delete key;
                if (!text) continue;
                if (!texts.Insert(text)) item->Warning("assignment pattern key %s is already covered", text);
                owned_texts.InsertLast(text);
            }
            // The texts, duplicates included, are freed only after the last insertion, since the
            // set compares against these same strings.
            for (unsigned i = 0; i < owned_texts.Size(); i++) Strings::free(static_cast<char *>(owned_texts.At(i)));
            order.Append(&group_one);
            order.Append(&group_two);
        } else {
            order.Append(_exprs);
        }
    } else {
        order.Append(_exprs);
    }
    VeriBaseValue *value = nullptr;
    if (keyed) {
        const VeriConstraint *element = working->GetElementConstraint();
        // Decides whether the keyed value is laid out per bit: for a scalar, for a packed array
        // whose elements are scalars, and for an enum only when the pattern has more than one
        // item.
        const unsigned per_bit = working->IsEnumConstraint()
                                     ? _exprs->Size() > 1
                                     : (working->IsScalarType() ||
                                        (working->IsArrayConstraint() && working->IsPacked() && element && element->IsScalarType()));
        value = working->CreateArrayValue(per_bit);
    } else {
        // Positional patterns get one null slot per item, so the length follows the pattern and
        // not the target. '{1,2,3} has three slots even against four elements, and
        // CheckElementCounts sees the difference afterwards.
        Array *elements = new Array(_exprs->Size());
        for (unsigned i = 0; i < _exprs->Size(); i++) elements->InsertLast(nullptr);
        value = new VeriArrayValue(elements, 0);
        if (working->IsRecordConstraint()) value->SetArrayFlag1();
        if (working->IsSigned()) value->SetSigned();
    }
    if (!value) {
        delete own;
        return nullptr;
    }
    unsigned named = 0, positional = 0, failed = 0, keyed_seen = 0;
    Set covered(POINTER_HASH);
    const VeriExpression *default_item = nullptr;
    VeriConstraint *bit_element = nullptr;
    // A mix of positional and keyed items ends the loop at once, whereas a failed item only sets
    // failed, so the items after it are still evaluated and can report their own errors.
    for (unsigned i = 0; i < order.Size() && !mixed; i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(order.At(i));
        if (!item) continue;
        if (item->IsConcatItem()) {
            named = keyed_seen = 1;
            if (positional) {
                mixed = 1;
                break;
            }
            if (!item->GetMemberLabel()) {
                // The first default is the one that is kept; later ones are warned about and
                // otherwise ignored.
                if (default_item) item->Warning("more than one default value found in literal");
                else default_item = item;
                continue;
            }
            item->StaticEvaluateConcatItem(value, frame, working, quiet, &failed, check_only, &covered);
            continue;
        }
        positional = 1;
        if (named) {
            mixed = 1;
            break;
        }
        // A keyed pattern holds at least one keyed item, so a positional item in it means a mix
        // that the loop is bound to find. Evaluating the item would be wasted.
        if (keyed) continue;
        const VeriConstraint *element = working->GetElementConstraintAt(i);
        // A scalar has no element constraints, so each item is fitted to a single bit. That
        // constraint is built on first need, shared by the remaining items and freed after the
        // loop.
        if (!element && working->IsScalarType()) {
            if (!bit_element) bit_element = working->CreateBitConstraint();
            element = bit_element;
        }
        VeriBaseValue *v = item->StaticEvaluateAssignmentPattern(ElementSize(item, element, frame), frame,
                                                                const_cast<VeriConstraint *>(element), quiet, check_only);
        if (!v) {
            if (check_only) value->SetElement(new VeriInteger(0), i);
            else failed = 1;
            continue;
        }
        // Only a pattern with its own type prefix has its items brought to the element width here;
        // the sign of the item is kept.
        if (_target_type && element && !check_only) v = v->Adjust(element->NumOfBits(), v->IsSigned(), 1, 0);
        value->SetElement(v, i);
    }
    delete bit_element;
    if (mixed) {
        Error("elements of %s cannot be mixed ordered and named", "assignment pattern");
        delete value;
        delete own;
        return nullptr;
    }
    // The default comes after every other key, so Constrain receives a value in which the type,
    // member and index keys are already stored, along with the covered set they shared.
    if (default_item) default_item->StaticEvaluateConcatItem(value, frame, working, quiet, &failed, check_only, &covered);
    value->PruneDefaultElement();
    // With check_only set, missing elements are reported even if the caller asked for quiet.
    if (CheckElementCounts(this, value, working, _exprs->Size(), keyed_seen, quiet && !check_only)) failed = 1;
    if (failed) {
        delete value;
        delete own;
        return nullptr;
    }
    // The conversion must precede the deletion of own, because working may point to it.
    value = value->ConvertToDataType(working, nullptr, this);
    delete own;
    return value;
}

VeriBaseValue *VeriMultiAssignmentPattern::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                          unsigned quiet) const
{
    if (!_repeat || !_exprs) return nullptr;
    VeriConstraint *own = _target_type ? _target_type->EvaluateTypeInNewFrame(frame) : nullptr;
    const unsigned typed = own || target;
    delete own;
    if (!typed) return VeriMultiConcat::StaticEvaluateConcat(nullptr, frame, quiet);
    return StaticEvaluateAssignmentPattern(size, frame, target, quiet, 0);
}

// Works like the plain pattern, but with repeat count times item count elements. Positional items
// are evaluated in the first pass only and their values copied for the others; keyed items address
// the same positions in each pass.
VeriBaseValue *VeriMultiAssignmentPattern::StaticEvaluateAssignmentPattern(int, VeriConstEvalFrame *frame,
                                                                           VeriConstraint *target, unsigned quiet,
                                                                           unsigned check_only) const
{
    if (!_repeat || !_exprs || !_exprs->Size()) return nullptr;
    VeriBaseValue *repeat = _repeat->StaticEvaluate(0, frame, nullptr, quiet);
    // A repeat count that is unknown, contains x or z, or is zero or negative leaves the pattern
    // without a value.
    const int64_t count = repeat && !repeat->HasXZ() ? repeat->Long() : 0;
    delete repeat;
    if (count <= 0) return nullptr;
    VeriConstraint *own = _target_type ? _target_type->EvaluateTypeInNewFrame(frame) : nullptr;
    VeriConstraint *working = own ? own : target;
    if (!working) return nullptr;
    // Multiplied in 64 bits: a count of 1073741824 with 4 items is 4294967296, which would wrap to
    // 0 in 32 bits and slip past the checks below.
    const uint64_t n = (uint64_t)count * _exprs->Size();
    const LabelTypeMatch label_flag(_exprs);
    const unsigned keyed = label_flag.IsKeyed();
    // Positional items against a fixed number of elements: a count that differs (counted in
    // 64 bits) is a mismatch before any size limit.
    const unsigned fixed = !working->IsScalarType() && !working->IsEnumConstraint() && !working->ContainsString() &&
                           !working->IsDynamicSizedType() && working->Length();
    // Unlike in the plain pattern, a wrong count fails here. '{3{a, b}} makes 6 elements, so a
    // target of 4 is refused before any item is evaluated. The count is capped at 0x7fffffff in
    // the message, which prints an int.
    if (!keyed && fixed && n != working->Length()) {
        Error("expression has %d elements; expected %d", (int)(n > 0x7fffffff ? 0x7fffffff : n), (int)working->Length());
        delete own;
        return nullptr;
    }
    // This bound has to come before the slots are allocated, as n is narrowed to unsigned there
    // and the loops run up to it.
    if (eval_util::TooWide(n, this)) {
        delete own;
        return nullptr;
    }
    VeriBaseValue *value = nullptr;
    if (keyed) {
        const VeriConstraint *element = working->GetElementConstraint();
        const unsigned scalar = working->IsEnumConstraint() ? (working->GetEnumBaseConstraint() &&
                                                               working->GetEnumBaseConstraint()->IsScalarType())
                                                            : working->IsScalarType();
        value = working->CreateArrayValue(scalar || (working->IsArrayConstraint() && working->IsPacked() && element &&
                                                     element->IsScalarType()));
    } else {
        Array *elements = new Array((unsigned)n);
        for (uint64_t i = 0; i < n; i++) elements->InsertLast(nullptr);
        value = new VeriArrayValue(elements, 0);
        if (working->IsRecordConstraint()) value->SetArrayFlag1();
        if (working->IsSigned()) value->SetSigned();
    }
    if (!value) {
        delete own;
        return nullptr;
    }
    unsigned failed = 0, positional = 0, keyed_seen = 0;
    Set covered(POINTER_HASH);
    const VeriExpression *default_item = nullptr;
    VeriConstraint *bit_element = nullptr;
    // Running is the element position across all passes, while i restarts with each pass.
    unsigned running = 0, first_pass_positional = 0;
    for (int64_t r = 0; r < count; r++) {
        if (r && first_pass_positional) {
            // The items are evaluated once: the first pass is copied.
            const unsigned per_pass = _exprs->Size();
            // For '{3{a, b}} the first pass fills 0 and 1, the second copies them to 2 and 3, the
            // third to 4 and 5. Each slot gets a copy of its own because the array owns its
            // elements; a slot left null by a failed item is copied as null.
            for (unsigned k = 0; k < per_pass && running < n; k++, running++) {
                const VeriBaseValue *e = value->GetElement(k);
                value->SetElement(e ? e->Copy() : nullptr, running);
            }
            continue;
        }
        for (unsigned i = 0; i < _exprs->Size(); i++) {
            const VeriExpression *item = static_cast<const VeriExpression *>(_exprs->At(i));
            if (!item) continue;
            if (item->IsConcatItem()) {
                keyed_seen = 1;
                if (!item->GetMemberLabel()) {
                    // The same default item comes round again in each later pass, so the warning
                    // is limited to the first one.
                    if (!default_item) default_item = item;
                    else if (!r) item->Warning("more than one default value found in literal");
                } else {
                    item->StaticEvaluateConcatItem(value, frame, working, quiet, &failed, check_only, &covered);
                }
                running++;
                continue;
            }
            if (keyed) {
                running++;
                continue;
            }
            positional = 1;
            if (!r) first_pass_positional = 1;
            const VeriConstraint *element = working->GetElementConstraintAt(running);
            if (!element && working->IsScalarType()) {
                if (!bit_element) bit_element = working->CreateBitConstraint();
                element = bit_element;
            }
            VeriBaseValue *v = item->StaticEvaluateAssignmentPattern(ElementSize(item, element, frame), frame,
                                                                    const_cast<VeriConstraint *>(element), quiet,
                                                                    check_only);
            if (!v) {
                if (check_only) value->SetElement(new VeriInteger(0), running);
                else failed = 1;
            } else {
                value->SetElement(v, running);
            }
            running++;
        }
    }
    (void)positional;
    delete bit_element;
    // As in the plain pattern, the default waits until all other items are stored.
    if (default_item) default_item->StaticEvaluateConcatItem(value, frame, working, quiet, &failed, check_only, &covered);
    value->PruneDefaultElement();
    if (CheckElementCounts(this, value, working, n, keyed_seen, quiet && !check_only)) failed = 1;
    // Working may be own, so it is released only after the count check, its last use.
    delete own;
    if (failed) {
        delete value;
        return nullptr;
    }
    return value;
}

// ---- Keyed items ----

void VeriConcatItem::StaticEvaluateConcatItem(VeriBaseValue *value, VeriConstEvalFrame *frame, VeriConstraint *target,
                                              unsigned quiet, unsigned *failed, unsigned check_only,
                                              Set *covered) const
{
    // Keys are stored by position, which needs an array value. Anything else, or a missing target
    // or expression, fails the whole pattern through *failed.
    if (!value || !value->IsArray() || !target || !_expr) {
        *failed = 1;
        return;
    }
    const unsigned report = !quiet || check_only;
    if (_member_label && !IsTypeLabel(_member_label)) {
        unsigned dropped = 0;
        const unsigned position = KeyPosition(_member_label, target, frame, report, this, &dropped);
        // A dropped key stores nothing and does not set *failed itself; its element stays as it
        // was for the missing-element check to judge.
        if (dropped) return;
        const VeriConstraint *element = target->GetElementConstraintAt(position);
        VeriConstraint *bit = nullptr;
        if (!element && target->IsScalarType()) element = bit = target->CreateBitConstraint();
        VeriBaseValue *v = _expr->StaticEvaluateAssignmentPattern(ElementSize(_expr, element, frame), frame,
                                                                 const_cast<VeriConstraint *>(element), quiet, check_only);
        // Element may point to bit, so bit has to outlive the evaluation above.
        delete bit;
        if (!v) {
            if (!check_only) {
                *failed = 1;
                return;
            }
            v = new VeriInteger(0);
        }
        // Stored after the type keys when all items are keyed, so this value is the one that
        // stands at the position.
        value->SetElement(v, position);
        return;
    }
    // From here on the item is a type key or a default; for a default both label_type and
    // item_value stay null, and Constrain works from _expr alone.
    VeriConstraint *label_type = _member_label ? _member_label->EvaluateTypeInNewFrame(frame) : nullptr;
    VeriBaseValue *item_value = nullptr;
    if (label_type) {
        VeriTypeInfo *info = VeriIdDef::TypeOfValue(_member_label, 21);
        if (info && info->IsEnumType()) {
            // An enum label is valued through a temporary cast to that type. The cast is built on
            // copies so that it does not share this item's nodes, and it takes the item's line so
            // that messages point to the source.
            VeriMapForCopy copies(POINTER_HASH, 2);
            VeriCast cast(_member_label->CopyExpr(copies), _expr->CopyExpr(copies));
            cast.SetLinefile(GetLinefile());
            item_value = cast.StaticEvaluate(0, frame, label_type, quiet);
        } else {
            item_value = _expr->StaticEvaluateAssignmentPattern(ElementSize(_expr, label_type, frame), frame, label_type,
                                                                quiet, check_only);
        }
        delete info;
        if (!item_value) {
            if (check_only) item_value = new VeriInteger(0);
            else *failed = 1;
        }
    }
    // Constrain finds the elements the label applies to. It only borrows label_type and
    // item_value, which are freed below.
    const unsigned applied = target->Constrain(value, _expr, label_type, item_value, 0, frame, target, failed, quiet,
                                               check_only, covered);
    // A type key that matches no element is a warning and not a failure; a default that applies
    // nowhere is passed over silently.
    if (!applied && _member_label && report) Warning("illegal concat label for %s", "array/struct literals");
    delete label_type;
    delete item_value;
}

// ---- Rewriting pattern items ----

VeriExpression *VeriExpression::StaticEvaluatePatternItem(VeriConstraint *target, VeriConstEvalFrame *frame)
{
    // General case for an ordinary expression: a non-null answer is a new expression that the
    // caller puts in this one's place. The pattern and keyed item overrides below change their
    // contents in place and return null instead.
    return StaticEvaluateToExpression(0, frame, target, nullptr, 0, nullptr, 0);
}

namespace {

// Replaces each item of a pattern by its rewritten form: a positional item gets the
// target's element constraint at its position (the null items counted when count_nulls is
// set), a scalar target's bit constraint where it has none; a keyed item gets the target.
void RewritePatternItems(Array *items, VeriConstraint *target, VeriConstEvalFrame *frame, unsigned count_nulls)
{
    VeriConstraint *bit = nullptr;
    unsigned position = 0;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriExpression *item = static_cast<VeriExpression *>(items->At(i));
        if (!item) {
            position += count_nulls;
            continue;
        }
        // A keyed item receives the whole target because it resolves its own key to an element.
        VeriConstraint *element = target;
        if (!item->IsConcatItem()) {
            element = target ? target->GetElementConstraintAt(position) : nullptr;
            if (!element && target && target->IsScalarType()) {
                if (!bit) bit = target->CreateBitConstraint();
                element = bit;
            }
        }
        position++;
        // Null means the item stays where it is, either unchanged or rewritten inside. Otherwise
        // the list takes over the replacement, and the old item is deleted once it is out of the
        // list.
        if (VeriExpression *replacement = item->StaticEvaluatePatternItem(element, frame)) {
            items->Insert(i, replacement);
            delete item;
        }
    }
    delete bit;
}

} // namespace

VeriExpression *VeriAssignmentPattern::StaticEvaluatePatternItem(VeriConstraint *target, VeriConstEvalFrame *frame)
{
    // Null items are counted, matching the evaluation above, where the element position is the
    // index in the list.
    RewritePatternItems(_exprs, target, frame, 1);
    return nullptr;
}

VeriExpression *VeriMultiAssignmentPattern::StaticEvaluatePatternItem(VeriConstraint *target, VeriConstEvalFrame *frame)
{
    VeriBaseValue *repeat = _repeat ? _repeat->StaticEvaluate(0, frame, nullptr, 0) : nullptr;
    const int64_t count = repeat && !repeat->HasXZ() ? repeat->Long() : 0;
    delete repeat;
    // Null items are not counted, as the evaluation does not advance its running position for
    // them. There is one list for all passes, so the items are fitted to the elements of the first
    // pass: in '{3{a, b}} a gets element 0 and b element 1. Without a positive count they are left
    // alone.
    if (count > 0) RewritePatternItems(_exprs, target, frame, 0);
    return nullptr;
}

VeriExpression *VeriConcatItem::StaticEvaluatePatternItem(VeriConstraint *target, VeriConstEvalFrame *frame)
{
    if (!_expr) return nullptr;
    VeriExpression *replacement = nullptr;
    if (!_member_label || IsTypeLabel(_member_label)) {
        VeriConstraint *label_type = _member_label ? _member_label->EvaluateTypeInNewFrame(frame) : nullptr;
        // Same route as in StaticEvaluateConcatItem: an enum label goes through a temporary cast
        // on copies, here asking for an expression instead of a value. Other labels, and a default
        // with its null type, pass straight to the expression.
        if (label_type && label_type->IsEnumConstraint()) {
            VeriMapForCopy copies(POINTER_HASH, 2);
            VeriCast cast(_member_label->CopyExpr(copies), _expr->CopyExpr(copies));
            cast.SetLinefile(GetLinefile());
            replacement = cast.StaticEvaluateToExpression(0, frame, label_type, nullptr, 0, nullptr, 0);
        } else {
            replacement = _expr->StaticEvaluatePatternItem(label_type, frame);
        }
        delete label_type;
    } else {
        unsigned dropped = 0;
        // Report is 0, so rewriting raises no range error of its own. A null target gives no
        // element constraint at all.
        const unsigned position = target ? KeyPosition(_member_label, target, frame, 0, this, &dropped) : 0;
        VeriConstraint *element = target ? target->GetElementConstraintAt(position) : nullptr;
        VeriConstraint *bit = nullptr;
        if (!element && target && target->IsScalarType()) element = bit = target->CreateBitConstraint();
        replacement = _expr->StaticEvaluatePatternItem(element, frame);
        delete bit;
    }
    // The label stays and only the expression is exchanged. The null returned below tells
    // RewritePatternItems to keep this item in the list.
    if (replacement) {
        delete _expr;
        _expr = replacement;
    }
    return nullptr;
}
