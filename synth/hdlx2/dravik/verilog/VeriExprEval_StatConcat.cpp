// Constant values of concatenations and replications, packed (one bit string, or one
// string) and unpacked (an array value fitted to the element type of the target), of
// streaming concatenations and of casts. Every width made is checked against the limit of
// evaluated widths before anything of that width is allocated.
#include <cstring>

#include "Array.h"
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
#include "VeriUtil_Stat.h"

using eval_util::Magnitude;

namespace {

// Frees the values but neither the array object nor its entries, so a caller must not read the
// pointers afterwards. A null array and null entries are both accepted.
void DeleteValues(Array *values)
{
    for (unsigned i = 0; values && i < values->Size(); i++) delete static_cast<VeriBaseValue *>(values->At(i));
}

// A target that makes a concatenation an unpacked one.
unsigned IsUnpackedTarget(const VeriConstraint *target)
{
    // Types that are neither arrays nor records, and a missing target, leave the concatenation
    // packed.
    if (!target || !(target->IsArrayConstraint() || target->IsRecordConstraint())) return 0;
    if (!target->IsPacked()) return 1;
    const VeriConstraint *element = target->GetElementConstraint();
    // A packed array of enumeration elements also counts as unpacked here, so its items stay
    // separate element values instead of being joined into one bit string.
    return target->IsArrayConstraint() && element && element->IsEnumConstraint();
}

} // namespace

// ---- Packed concatenation ----

namespace eval_util {

// Works in two passes: the items are evaluated into a list that owns them, then joined either as
// text or as binary digits. A size of 0 keeps the summed width of the items. The caller owns the
// result; null means that an item failed or that nothing was left to join.
VeriBaseValue *ConcatItems(const VeriTreeNode *node, int size, const Array *items, VeriConstEvalFrame *frame,
                           unsigned quiet)
{
    if (!items) return nullptr;
    // The sign of a size only carries signedness, so it is dropped before the size serves as a
    // width.
    const uint64_t width = Magnitude(size);
    Array collected(items->Size() ? items->Size() : 1);
    unsigned string_mode = 0, mode_decided = 0, all_replications = 1, visited = 0, failed = 0;
    const VeriExpression *last = nullptr;
    uint64_t total = 0;
    for (unsigned i = 0; i < items->Size() && !failed; i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i));
        if (!item) {
            failed = 1;
            break;
        }
        visited = 1;
        last = item;
        if (!item->IsMultiConcat()) all_replications = 0;
        // The element form of the evaluation is used because a replication with count 0 then comes
        // back as null without a warning. The plain form would warn even where such an item stands
        // beside others.
        VeriBaseValue *value = item->StaticEvaluateElement(0, frame, nullptr, quiet);
        if (!value) {
            // A replication of zero contributes nothing; any other item without value fails.
            int64_t count = 0;
            // Null has two meanings here, and the repeat count is evaluated again to tell them
            // apart: {0{a}} has count 0 and is skipped, while {2{a}} with an unknown a has count 2
            // and fails the whole concatenation.
            if (!item->IsMultiConcat() || !EvaluateInteger(item->GetRepeat(), frame, &count) || count) failed = 1;
            continue;
        }
        // The first item with a value decides between strings and bits.
        if (!mode_decided) {
            // Skipped zero replications do not get this far, so in {{0{a}}, "ab", 8'h41} it is
            // "ab" that selects string mode, and the number after it is converted to text.
            mode_decided = 1;
            string_mode = value->Type() == VeriBaseValue::STRING;
        }
        // A name may hold a string value although its declared type is a vector. Such a value has
        // to take part with the width of its type, not with the length of the text. Literals have
        // no declared type and are left alone.
        if (value->Type() == VeriBaseValue::STRING && !item->IsStringLiteral()) {
            const VeriIdDef *id = item->GetReferencedId();
            if (id && id->GetEffectiveDataType()) {
                VeriConstraint *type = item->EvaluateTypeInNewFrame(frame);
                if (type && !type->ContainsString() && !type->GetArrayFlag31()) {
                    // Each conversion takes the old value over and hands back its replacement, so
                    // the old pointer is not deleted here, and after a null nothing remains to be
                    // freed.
                    value = value->ToBasedNumber(0);
                    if (value) value = value->Adjust(type->NumOfBits(), type->IsSigned(), 0, 0);
                    if (!value) failed = 1;
                }
                delete type;
                if (failed) break;
            }
        }
        // Once strings are chosen, other values are turned into text. One that yields no text is
        // left out without failing the concatenation.
        if (string_mode && value->Type() != VeriBaseValue::STRING) {
            value = value->ToAsciiString();
            if (!value) continue;
        }
        // The error is reported, yet evaluation goes on with the number made from the real, so the
        // remaining items are still looked at.
        if (value->Type() == VeriBaseValue::REAL) {
            item->Error("illegal concatenation of real expression");
            value = value->ToBasedNumber(0);
            if (!value) {
                failed = 1;
                break;
            }
        }
        // The total is kept in bits in both modes: in string mode "ab" adds 16, and in bit mode
        // the value adds its own width. The limit check below therefore works alike for both.
        total += string_mode && value->Type() == VeriBaseValue::STRING ? 8ull * value->NumOfChars() : eval_util::Width(value);
        // The check comes before the value joins the list, which is why the value is deleted
        // separately; the values already collected are freed after the loop.
        if (TooWide(total, item)) {
            delete value;
            failed = 1;
            break;
        }
        collected.InsertLast(value);
    }
    if (all_replications && visited && !collected.Size() && !failed)
        last->Warning("illegal to use all zero replications in concat");
    // An empty list ends here too, so the code below can rely on at least one value.
    if (failed || !collected.Size()) {
        DeleteValues(&collected);
        return nullptr;
    }
    // The list still owns the items after the joining, so they are freed whatever ConcatStrings
    // returned.
    if (string_mode) {
        VeriBaseValue *text = VeriAsciiString::ConcatStrings(&collected, (unsigned)width);
        DeleteValues(&collected);
        return text;
    }
    // Parts are laid from left to right, the first item being the most significant: {2'b10,
    // 3'b011} has total 5, "10" goes to position 0 and "011" to position 2, giving "10011". The
    // terminator may land at index total, so the allocation must leave room for it.
    char *bits = Strings::allocate(total);
    uint64_t pos = 0;
    for (unsigned i = 0; i < collected.Size(); i++) {
        const VeriBaseValue *value = static_cast<const VeriBaseValue *>(collected.At(i));
        char *part = value->GetBinaryString();
        if (!part) {
            failed = 1;
            break;
        }
        const uint64_t n = Strings::len(part);
        // The total was summed from reported widths, while the copy uses the real length of the
        // digits. If the two disagree upwards, the copy would run past the buffer, so the
        // concatenation fails instead.
        if (pos + n > total) {
            Strings::free(part);
            failed = 1;
            break;
        }
        std::memcpy(bits + pos, part, n);
        pos += n;
        Strings::free(part);
    }
    // Terminated at the length actually written, which may be less than total when a part is
    // shorter than its reported width. The failure path needs this buffer only to free it.
    bits[pos] = 0;
    DeleteValues(&collected);
    if (failed) {
        Strings::free(bits);
        return nullptr;
    }
    // The requested width has not been measured against the limit yet, unlike the total, so it is
    // checked before Resize allocates for it.
    if (width && pos != width) {
        if (TooWide(width, node)) {
            Strings::free(bits);
            return nullptr;
        }
        char *resized = BitStrings::Resize(bits, width, 0);
        Strings::free(bits);
        bits = resized;
    }
    // The digits pass to the new number, so they must not be freed after this.
    return bits ? VeriBasedNumber::FromBits(bits, 0) : nullptr;
}

// The slice comes from one of three sources: 1 when none is given, the width of a type, or the
// value of a constant expression.
uint64_t StreamSliceSize(const VeriExpression *slice_size, VeriConstEvalFrame *frame, unsigned quiet)
{
    if (!slice_size) return 1;
    const VeriIdDef *slice_id = slice_size->GetReferencedId();
    // A type parameter is a plain name in the source, so it is tested beside real types. A signed
    // type reports a negative size: -8 for byte becomes a slice of 8.
    if (slice_size->IsDataType() || (slice_id && slice_id->IsTypeParam())) return Magnitude(slice_size->SizeSign(frame, nullptr));
    VeriBaseValue *value = slice_size->StaticEvaluate(0, frame, nullptr, quiet);
    if (!value) {
        if (!quiet) slice_size->Error("'%s' is not a constant", "slice_size");
        return 1;
    }
    const int64_t n = value->Long();
    delete value;
    // The message does not stop the evaluation. A slice of 0 is returned as 0, and the caller has
    // to deal with it: the streaming concatenation gives no value for it when it has to reorder.
    if (n < 1 && !quiet) slice_size->Error("size of an unpacked array must be a positive value");
    return Magnitude(n);
}

namespace {

// The slices of the width from the right, the rightmost first: taken out in that order, or
// (restore) put back from that order.
char *MoveStreamSlices(char *bits, uint64_t slice, unsigned restore)
{
    // Takes the digits over: the caller gets back either the same buffer or a new one, with the
    // old one freed, and must go on with the returned pointer.
    if (!bits) return nullptr;
    const uint64_t n = Strings::len(bits);
    // One slice covering the whole width leaves nothing to move. A slice of 0 must leave here as
    // well, because the loop below would not advance with it.
    if (!slice || slice >= n) return bits;
    char *result = Strings::allocate(n);
    uint64_t pos = 0;
    // The rightmost slice first; the leftmost remainder last.
    for (uint64_t end = n; end > 0;) {
        // With "abcdefg" and a slice of 3 the ranges are 4 to 7, 1 to 4 and 0 to 1, giving
        // "efgbcda". Restoring walks through the same ranges but reads in sequence and writes to
        // them, which turns "efgbcda" back into "abcdefg".
        const uint64_t start = end >= slice ? end - slice : 0;
        if (restore) std::memcpy(result + start, bits + pos, end - start);
        else std::memcpy(result + pos, bits + start, end - start);
        pos += end - start;
        end = start;
    }
    result[n] = 0;
    Strings::free(bits);
    return result;
}

} // namespace

char *StreamSliceReorder(char *bits, uint64_t slice) { return MoveStreamSlices(bits, slice, 0); }

// Undoes StreamSliceReorder only when given the same slice and the same length, since both decide
// where the short remainder lies.
char *StreamSliceRestore(char *bits, uint64_t slice) { return MoveStreamSlices(bits, slice, 1); }

} // namespace eval_util

VeriBaseValue *VeriConcat::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                          unsigned quiet) const
{
    if (target) {
        // An empty {} for a queue is answered before the general unpacked case, because the value
        // needs the flag set here, which StaticEvaluateConcat does not set.
        if ((!_exprs || !_exprs->Size()) && target->IsQueue()) {
            VeriBaseValue *empty = new VeriArrayValue(nullptr, 1);
            empty->SetArrayFlag3();
            return empty;
        }
        if (IsUnpackedTarget(target)) return StaticEvaluateConcat(target, frame, quiet);
    }
    // Without a size from the context the concatenation uses its own, so that ConcatItems can
    // bring the joined digits to that width.
    if (!size) size = eval_util::ToSize(eval_util::CachedSizeSign(this, frame, nullptr));
    return eval_util::ConcatItems(this, size, _exprs, frame, quiet);
}

// ---- Replication ----

VeriBaseValue *VeriMultiConcat::StaticReplicate(VeriBaseValue *multiplier, int size, VeriConstEvalFrame *frame,
                                                VeriConstraint *target, unsigned quiet) const
{
    // Takes the multiplier over and deletes it on each path, so callers must not touch it after
    // the call.
    if (!multiplier) return nullptr;
    int64_t count = 0;
    // Tested before the number is read, since a count with x or z bits has no usable integer
    // value.
    if (multiplier->HasXZ()) {
        Warning("repetition multiplier contains 'x'");
        Warning("repetition multiplier must be positive");
        delete multiplier;
        return nullptr;
    }
    count = multiplier->Long();
    delete multiplier;
    if (count < 0) {
        Warning("repetition multiplier must be positive");
        return nullptr;
    }
    if (!count) {
        // A replication of nothing has no bits: it may only stand beside other items.
        Warning("illegal to use all zero replications in concat");
        return nullptr;
    }
    // Size 0 keeps the operand at its natural width. Fitting to the context happens once, after
    // the copies are laid out; doing it here would pad each copy.
    VeriBaseValue *items = eval_util::ConcatItems(this, 0, _exprs, frame, quiet);
    if (!items) return nullptr;
    const unsigned is_string = items->Type() == VeriBaseValue::STRING;
    const uint64_t unit = is_string ? 8ull * items->NumOfChars() : eval_util::Width(items);
    // A count above the limit is passed on alone, because the product could wrap: 2^62 copies of 8
    // bits would come out as 0 in 64 bits. Otherwise the product of count and unit is checked
    // before anything is allocated.
    if (!unit || eval_util::TooWide((uint64_t)count > BitStrings::WidthLimit() ? (uint64_t)count : (uint64_t)count * unit, this)) {
        delete items;
        return nullptr;
    }
    if (is_string) {
        Array copies((unsigned)count);
        // The same pointer is entered count times, so the value is deleted once below and the
        // array must not be given to DeleteValues.
        for (int64_t i = 0; i < count; i++) copies.InsertLast(items);
        VeriBaseValue *text = VeriAsciiString::ConcatStrings(&copies, (unsigned)Magnitude(size));
        delete items;
        return text;
    }
    char *operand = items->GetBinaryString();
    delete items;
    if (!operand || !*operand) {
        Strings::free(operand);
        return nullptr;
    }
    // The width is taken from the context, then from the replication's own size, and is at least
    // 1, so that the buffer has a digit to hold.
    uint64_t width = Magnitude(size);
    if (!width) width = Magnitude(eval_util::CachedSizeSign(this, frame, target));
    if (!width) width = 1;
    if (eval_util::TooWide(width, this)) {
        Strings::free(operand);
        return nullptr;
    }
    const uint64_t n = Strings::len(operand);
    char *buffer = Strings::allocate(width);
    // Positions to the left that no copy reaches stay 0.
    std::memset(buffer, '0', width);
    buffer[width] = 0;
    // Copies from the right until count are written or the buffer is full.
    uint64_t end = width;
    for (int64_t copy = 0; copy < count && end > 0; copy++) {
        // The leftmost copy may be cut, and then its low digits are kept. {3{2'b10}} in 8 bits
        // gives "00101010"; in 5 bits two copies fit and the third gives only its last digit, so
        // the result is "01010".
        const uint64_t take = end >= n ? n : end;
        std::memcpy(buffer + end - take, operand + (n - take), take);
        end -= take;
    }
    Strings::free(operand);
    return VeriBasedNumber::FromBits(buffer, 0);
}

// The form for an item inside another concatenation. It differs from StaticEvaluate in returning
// null silently for a count of 0, which the enclosing loop then recognises by asking for the count
// again.
VeriBaseValue *VeriMultiConcat::StaticEvaluateElement(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                      unsigned quiet) const
{
    if (!_repeat || !_exprs) return nullptr;
    if (IsUnpackedTarget(target)) return StaticEvaluateConcat(target, frame, quiet);
    VeriBaseValue *count = _repeat->StaticEvaluate(0, frame, nullptr, quiet);
    if (!count) return nullptr;
    // A count with x or z bits is let through on purpose, so that StaticReplicate gives its
    // warnings.
    if (!count->HasXZ() && !count->Long()) {
        delete count;
        return nullptr;
    }
    return StaticReplicate(count, size, frame, target, quiet);
}

VeriBaseValue *VeriMultiConcat::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                               unsigned quiet) const
{
    // A count of 0 is not filtered here: the replication stands alone, and StaticReplicate warns
    // about it.
    if (!_repeat || !_exprs) return nullptr;
    if (IsUnpackedTarget(target)) return StaticEvaluateConcat(target, frame, quiet);
    VeriBaseValue *count = _repeat->StaticEvaluate(0, frame, nullptr, quiet);
    return count ? StaticReplicate(count, size, frame, target, quiet) : nullptr;
}

// ---- Unpacked concatenation and replication ----

VeriBaseValue *VeriConcat::StaticEvaluateConcat(VeriConstraint *target, VeriConstEvalFrame *frame,
                                                unsigned quiet) const
{
    // Each item becomes either one element or, if it is an array that does not fit the element
    // type, a run of elements. The new array owns them all and passes to the result.
    const VeriConstraint *element = target ? target->GetElementConstraint() : nullptr;
    Array *elements = new Array(_exprs && _exprs->Size() ? _exprs->Size() : 1);
    unsigned all_replications = 1, visited = 0, failed = 0;
    for (unsigned i = 0; _exprs && i < _exprs->Size() && !failed; i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(_exprs->At(i));
        if (!item) continue;
        visited = 1;
        if (!item->IsMultiConcat()) all_replications = 0;
        VeriBaseValue *value = item->StaticEvaluateElement(0, frame, nullptr, quiet);
        if (!value) {
            int64_t count = 0;
            // As in the packed case, null is accepted only from a replication whose count
            // evaluates to 0.
            if (!item->IsMultiConcat() || !eval_util::EvaluateInteger(item->GetRepeat(), frame, &count) || count)
                failed = 1;
            continue;
        }
        // A value that is not an array is one element at once. An array value needs the element
        // type to decide, and without one it is spliced.
        unsigned whole = value->Type() != VeriBaseValue::ARRAY;
        if (!whole && element) {
            // An assignment pattern without a type prefix has no type of its own to compare with,
            // so it is taken as a value for one element.
            if ((item->IsAssignmentPattern() || item->IsMultiAssignmentPattern()) && !item->GetTargetType()) {
                whole = 1;
            } else if (item->CanBeAssignmentPattern(nullptr) && !element->IsPacked()) {
                whole = 1;
            } else {
                VeriConstraint *type = item->EvaluateTypeInNewFrame(frame);
                // The item goes in whole if its type can be assigned to the element type. With b
                // of type int[3], a target int[2][3] takes {b, b} as two elements, while a target
                // int[6] receives three elements from each b.
                whole = type && element->CheckAssignment(type, nullptr, 21);
                delete type;
            }
        }
        if (whole) {
            elements->InsertLast(value);
            continue;
        }
        // An array with a default may have positions without a value of their own. Each of these
        // gets its own copy of the default, since the new array deletes its elements separately.
        if (value->GetDefaultElement()) {
            const unsigned n = value->NumOfElements();
            for (unsigned k = 0; k < n; k++) {
                VeriBaseValue *taken = value->TakeElement(k);
                if (!taken && value->GetDefaultElement()) taken = value->GetDefaultElement()->Copy();
                elements->InsertLast(taken);
            }
        } else if (Array *taken = value->TakeElements()) {
            // Append moves the element pointers over, so only the emptied container is deleted,
            // and then the value it came from.
            elements->Append(taken);
            delete taken;
        }
        delete value;
    }
    if (failed) {
        DeleteValues(elements);
        delete elements;
        return nullptr;
    }
    // This is only a warning: the result is still an array, with no elements.
    if (visited && all_replications && !elements->Size()) Warning("illegal to use all zero replications in concat");
    VeriBaseValue *result = new VeriArrayValue(elements, 0);
    if (target && target->IsSigned()) result->SetSigned();
    return result;
}

VeriBaseValue *VeriMultiConcat::StaticEvaluateConcat(VeriConstraint *target, VeriConstEvalFrame *frame,
                                                     unsigned quiet) const
{
    if (!_repeat) return nullptr;
    VeriBaseValue *repeat = _repeat->StaticEvaluate(0, frame, nullptr, quiet);
    if (!repeat) return nullptr;
    if (repeat->HasXZ()) {
        Warning("repetition multiplier contains 'x'");
        delete repeat;
        return nullptr;
    }
    const int64_t count = repeat->Long();
    delete repeat;
    // A zero or negative count gives null without a message. An enclosing unpacked concatenation
    // skips the zero case and fails on a negative one.
    if (count <= 0) return nullptr;
    VeriConstraint *element = target ? target->GetElementConstraint() : nullptr;
    const uint64_t items = _exprs ? _exprs->Size() : 0;
    // Here the limit applies to the number of element entries. It is checked before the array is
    // allocated at that size; an empty item list counts as one.
    if (eval_util::TooWide((uint64_t)count * (items ? items : 1), this)) return nullptr;
    Array *elements = new Array((unsigned)(count * (items ? items : 1)));
    // If the elements are themselves unpacked arrays or records, an array value is one element.
    // Otherwise its members are spliced into the result one by one.
    const unsigned splice_arrays = !element || !(!element->IsPacked() && (element->IsArrayConstraint() || element->IsRecordConstraint()));
    for (int64_t r = 0; r < count; r++) {
        for (unsigned i = 0; i < items; i++) {
            const VeriExpression *item = static_cast<const VeriExpression *>(_exprs->At(i));
            // The items are evaluated again in each round, so every entry is a separate value that
            // the result can own and delete. The element type is passed along so that nested items
            // are shaped for it.
            VeriBaseValue *value = item ? item->StaticEvaluate(0, frame, element, quiet) : nullptr;
            if (!value) {
                DeleteValues(elements);
                delete elements;
                return nullptr;
            }
            if (value->Type() == VeriBaseValue::ARRAY && splice_arrays) {
                if (Array *taken = value->TakeElements()) {
                    elements->Append(taken);
                    delete taken;
                }
                delete value;
                continue;
            }
            elements->InsertLast(value);
        }
    }
    VeriBaseValue *result = new VeriArrayValue(elements, 1);
    if (target && target->IsSigned()) result->SetSigned();
    return result;
}

// ---- Streaming concatenation ----

VeriBaseValue *VeriStreamingConcat::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                   unsigned quiet) const
{
    const uint64_t own = Magnitude(eval_util::CachedSizeSign(this, frame, nullptr));
    const uint64_t context = Magnitude(size);
    // A context size of 0 means that no width is imposed, so the comparison is skipped. A narrower
    // stream is allowed and is filled up further down.
    if (context && own > context) {
        Error("width of stream is larger than width of %s", "target");
        return nullptr;
    }
    VeriBaseValue *items = eval_util::ConcatItems(this, eval_util::ToSize((int64_t)own), _exprs, frame, quiet);
    if (!items) return nullptr;
    const uint64_t slice = eval_util::StreamSliceSize(_slice_size, frame, quiet);
    char *bits = items->GetBinaryString();
    delete items;
    if (!bits) return nullptr;
    const uint64_t n = Strings::len(bits);
    // Only the left-shift operator reorders; the other direction keeps the source order. With a
    // slice of 8, 16'hABCD becomes 16'hCDAB.
    if (_stream_operator == VERI_LSHIFT) {
        if (!slice || !n) {
            Strings::free(bits);
            return nullptr;
        }
        bits = eval_util::StreamSliceReorder(bits, slice);
    }
    // The stream is left-aligned, unlike an ordinary number: "101" in a context of 5 bits becomes
    // "10100". This must follow the reordering, or the filler would be moved with the slices.
    if (context && n < context) {
        // Extended on the right.
        char *wide = Strings::allocate(context);
        std::memcpy(wide, bits, n);
        std::memset(wide + n, '0', context - n);
        wide[context] = 0;
        Strings::free(bits);
        bits = wide;
    }
    // An unpacked target gets a structured value, but only when the lengths agree exactly;
    // otherwise the plain number is returned. CreateConstValueFromBits leaves the digits with this
    // method, whereas FromBits takes them.
    if (target && !target->IsPacked() && Strings::len(bits) == target->NumOfBits()) {
        VeriBaseValue *value = target->CreateConstValueFromBits(bits);
        Strings::free(bits);
        return value;
    }
    return VeriBasedNumber::FromBits(bits, 0);
}

// ---- Casts ----

namespace {

// An enumeration cast: the literal whose value the value has, or an enumeration value
// without literal typed with the cast type.
VeriBaseValue *EnumCast(VeriBaseValue *value, const VeriExpression *cast_type, unsigned operand_signed,
                        VeriConstEvalFrame *frame, const VeriTypeInfo *type_info)
{
    // The cast type may be written out or be a name, in which case the type is found through the
    // identifier it refers to.
    const VeriDataType *data_type = cast_type->GetDataType();
    if (!data_type) {
        const VeriIdDef *id = cast_type->GetReferencedId();
        data_type = id ? id->GetEffectiveDataType() : nullptr;
    }
    const Array *literals = data_type ? data_type->GetEnumIds() : nullptr;
    const VeriIdDef *first = literals && literals->Size() ? static_cast<const VeriIdDef *>(literals->At(0)) : nullptr;
    // The width comes from the first literal. Without literals the value keeps its own width, and
    // the result is an enumeration value with no literal.
    const uint64_t width = first ? Magnitude(first->SizeSign(frame, nullptr)) : eval_util::Width(value);
    const unsigned two_state = type_info && type_info->IsTwoState();
    value = value->Adjust((unsigned)width, operand_signed, 1, two_state);
    if (!value) return nullptr;
    for (unsigned i = 0; literals && i < literals->Size(); i++) {
        // All guards are checked before any candidate is built, because building one asks for the
        // literal's value. If one is set, the adjusted number is returned as it is.
        if (static_cast<const VeriIdDef *>(literals->At(i))->HasRecursionGuard()) return value;
    }
    char *mine = value->GetBinaryString();
    for (unsigned i = 0; literals && i < literals->Size(); i++) {
        VeriIdDef *literal = static_cast<VeriIdDef *>(literals->At(i));
        VeriEnumVal candidate(literal);
        // The candidate keeps its value, so a copy is adjusted. Both sides are brought to the same
        // width and compared digit by digit; x and z digits must therefore match exactly too.
        VeriBaseValue *own = candidate.GetEnumValue() ? candidate.GetEnumValue()->Copy() : nullptr;
        // A literal without a value ends the search, since later literals can no longer be matched
        // reliably; the value then stays without a literal.
        if (!own) break;
        own = own->Adjust((unsigned)width, operand_signed, 1, two_state);
        char *theirs = own ? own->GetBinaryString() : nullptr;
        const unsigned equal = theirs && mine && !std::strcmp(theirs, mine);
        Strings::free(theirs);
        delete own;
        if (equal) {
            Strings::free(mine);
            delete value;
            return new VeriEnumVal(literal);
        }
    }
    Strings::free(mine);
    // The number passes into the enumeration value and must not be deleted here any more.
    VeriBaseValue *result = new VeriEnumVal(nullptr, value);
    // The value keeps a type of its own: a copy of the cast type.
    VeriMapForCopy copies(POINTER_HASH, 2);
    VeriDataType *type = nullptr;
    if (cast_type->IsDataType()) {
        type = cast_type->GetDataType()->CopyDataType(copies);
    } else if (VeriName *name = cast_type->AsName()) {
        type = new VeriTypeRef(name->CopyName(copies), 0, nullptr);
    }
    result->SetEnumType(type);
    return result;
}

} // namespace

VeriBaseValue *VeriCast::StaticEvaluate(int, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const
{
    if (!_expr) return nullptr;
    // Without a target type there is no cast size; the operand is then evaluated at its own size
    // and returned below.
    const int64_t c = _target_type ? eval_util::CachedSizeSign(this, frame, target) : 0;
    const int64_t s = eval_util::CachedSizeSign(_expr, frame, nullptr);
    // The operand is evaluated at the larger of the two widths with its own sign, so that widening
    // happens inside the expression. For a cast size of 16 and an operand size of -8, the size
    // passed is -16.
    const uint64_t w = Magnitude(c) > Magnitude(s) ? Magnitude(c) : Magnitude(s);
    VeriBaseValue *value = _expr->StaticEvaluate(eval_util::ToSize(eval_util::Signed(w, s < 0)), frame, nullptr, quiet);
    if (!value || !_target_type) return value;
    // Remembered now because the value may be replaced below, while extension must follow the sign
    // of the operand.
    const unsigned own_signed = value->IsSigned();
    switch (eval_util::CastKindOf(_target_type)) {
    case eval_util::CAST_SIZE: {
        int64_t n = 0;
        VeriBaseValue *count = _target_type->StaticEvaluate(0, frame, nullptr, 0);
        const unsigned known = eval_util::KnownInteger(count, &n);
        delete count;
        // After the message the operand is handed back uncast, so the surrounding evaluation still
        // has a value.
        if (!known || n < 1) {
            Error("size of an unpacked array must be a positive value");
            return value;
        }
        if (eval_util::TooWide((uint64_t)n, this)) {
            delete value;
            return nullptr;
        }
        // A real has no digits to cut or extend, so it is first rounded to an integer and written
        // out in binary.
        if (value->Type() == VeriBaseValue::REAL) {
            char *bits = BitStrings::LongToBin((int64_t)RoundToInteger(value->Real()));
            delete value;
            value = VeriBasedNumber::FromBits(bits, 1);
            if (!value) return nullptr;
        }
        return value->Adjust((unsigned)n, value->IsSigned(), 1, 0);
    }
    case eval_util::CAST_SIGNED:
        // A sign cast keeps the operand's width and changes only the signedness.
        return value->Adjust((unsigned)Magnitude(_expr->SizeSign(frame, nullptr)), 1, 0, 0);
    case eval_util::CAST_UNSIGNED:
        return value->Adjust((unsigned)Magnitude(_expr->SizeSign(frame, nullptr)), 0, 0, 0);
    case eval_util::CAST_CONST: return value;
    default: break;
    }
    const unsigned token = _target_type->GetType();
    if (token == VERI_STRING) return value->ToAsciiString();
    if (token == VERI_INT || token == VERI_INTEGER) {
        // 32 signed bits: a real rounds; integer keeps x and z bits, int makes them 0.
        if (value->Type() == VeriBaseValue::INTEGER) return value;
        // Reals are kept out of this test and go straight to the conversion. For int, the unknown
        // bits are cleared and the result is still made into a plain integer below; for integer,
        // the adjusted number is returned because it has to keep them.
        if (value->Type() != VeriBaseValue::REAL && value->HasXZ()) {
            value = value->Adjust(32, 1, 1, token == VERI_INT ? 1 : 0);
            if (!value || token == VERI_INTEGER) return value;
        }
        VeriBaseValue *result = new VeriInteger(value->Integer());
        delete value;
        return result;
    }
    // Both type descriptions are owned here, so the branches below assign result and fall through
    // to the common deletion instead of returning.
    VeriTypeInfo *cast_info = VeriIdDef::TypeOfValue(_target_type, 21);
    VeriTypeInfo *operand_info = VeriIdDef::TypeOfValue(_expr, 21);
    // Branches that convert nothing therefore return the operand's value, including the one that
    // reports differing sizes.
    VeriBaseValue *result = value;
    const uint64_t cw = Magnitude(c), sw = Magnitude(s);
    const unsigned cast_aggregate = cast_info && cast_info->IsNonIntegral() && !cast_info->IsBuiltInType();
    const unsigned operand_aggregate = operand_info && operand_info->IsNonIntegral() && !operand_info->IsDynamicType();
    if (cast_info && cast_info->IsBitStream() && cw && cw != sw && (cast_aggregate || operand_aggregate)) {
        if (!cast_info->IsDynamicType() && operand_info && !operand_info->IsDynamicType())
            Error("bit stream casting is only allowed on same size data");
    } else if (cast_info && cast_info->IsEnumType()) {
        result = EnumCast(value, _target_type, own_signed, frame, cast_info);
    } else if (cast_aggregate || (target && !target->IsPacked())) {
        // A type that could not be determined counts as matching, so the value is rebuilt only
        // when two known types differ.
        const unsigned match = !cast_info || !operand_info || cast_info->IsSameType(operand_info, 0);
        if (!match && eval_util::Width(value) == cw) {
            // A target given by the caller takes precedence and is not deleted. Only the type
            // built here, when there is none, is freed below.
            VeriConstraint *made = target ? nullptr : _target_type->EvaluateTypeInNewFrame(frame);
            const VeriConstraint *type = target ? target : made;
            char *bits = value->GetBinaryString();
            // The digits must fill the type exactly. If they do not, or no value can be built from
            // them, the operand's value is returned as it stands.
            VeriBaseValue *made_value = type && bits && Strings::len(bits) == type->NumOfBits() ? type->CreateConstValueFromBits(bits) : nullptr;
            Strings::free(bits);
            delete made;
            if (made_value) {
                delete value;
                result = made_value;
            }
        }
    } else if (token == VERI_REAL || token == VERI_REALTIME || token == VERI_SHORTREAL) {
        result = token == VERI_SHORTREAL ? new VeriShortReal(value->Real()) : new VeriReal(value->Real());
        delete value;
    } else {
        const unsigned two_state = token == VERI_BIT || token == VERI_BYTE || token == VERI_LONGINT || token == VERI_SHORTINT;
        // Extension follows the operand's sign, and the sign of the cast type is set only
        // afterwards. A signed 8-bit -1 cast to an unsigned 16-bit type therefore becomes 16'hFFFF
        // and is then marked unsigned. A cast size of 0 skips the fitting.
        result = cw ? value->Adjust((unsigned)cw, own_signed, 1, two_state) : value;
        if (result) result->SetSignedness(c < 0 ? 1 : 0, two_state);
    }
    delete cast_info;
    delete operand_info;
    return result;
}
