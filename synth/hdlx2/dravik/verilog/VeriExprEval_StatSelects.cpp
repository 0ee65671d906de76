// Selects on constant values, read (StaticEvaluateSelect) and written (StaticAssignSelect),
// and the assignment of constant values to the targets a constant function writes:
// variables, bits and parts of them, array elements, structure members, concatenations and
// streaming concatenations (StaticAssign). Positions count from the least significant end;
// element indexes of array values count from the left.
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriExprEval_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriUtil_Stat.h"

using eval_util::Magnitude;

namespace {

// One dimension of a select walk: its bounds and what an index means in it.
struct Dimension {
    // The bounds as declared, both inclusive. A left bound above the right one makes the dimension
    // descending, as in [7:0]; otherwise it is treated as ascending, and a single-index dimension
    // such as [0:0] falls under the ascending case.
    int64_t left = 0;
    int64_t right = 0;
    // The number of indexes in the dimension. It is at least 1 for an empty string too, so the
    // division that yields the element width has a usable divisor.
    uint64_t n = 1;
    unsigned Inside(int64_t i) const { return left > right ? (i <= left && i >= right) : (i >= left && i <= right); }
    // Distance from the right bound, that is from the least significant end, used to find bits.
    // Index 2 gives 2 in [7:0] and 5 in [0:7]. Test Inside first: an index beyond the right bound
    // gives a negative difference, which wraps to a huge unsigned number.
    uint64_t Position(int64_t i) const { return (uint64_t)(left > right ? i - right : right - i); }
    // Distance from the left bound, used to find elements of array values. Index 2 gives 5 in
    // [7:0] and 2 in [0:7]. For an index inside, this and Position add up to n - 1.
    int64_t ElementIndex(int64_t i) const { return left > right ? left - i : i - left; }
};

// The state of a walk: stride, offset, constraint in force, the indexes of the current one.
struct SelectState {
    // The walk into the whole value of the type (either may be null).
    SelectState(const VeriConstraint *whole_type, const VeriBaseValue *whole)
        : stride(whole_type ? whole_type->NumOfBits() : eval_util::Width(whole)), type(whole_type),
          two_state(whole_type && whole_type->IsTwoState())
    {
    }
    // The width in bits of what the walk currently stands on. NextDimension divides it by the
    // number of indexes, so afterwards it is the width of one element of that dimension.
    uint64_t stride = 0;
    // Bits below the selected part, counted within the current value. It grows while the walk
    // stays inside one packed value and goes back to 0 when the walk enters an element that is a
    // value of its own.
    uint64_t offset = 0;
    // Borrowed, not owned. It becomes null once the type has no further element constraint, and
    // NextDimension then treats what is left as a plain bit vector.
    const VeriConstraint *type = nullptr;
    // Taken from the whole type once and kept for the entire walk. It chooses the filling for
    // positions that have no value: 0 when set, otherwise x.
    unsigned two_state = 0;
};

// The bounds of the next dimension, and the stride brought to it.
Dimension NextDimension(SelectState &state, const VeriBaseValue *value, unsigned *has_range, unsigned *is_string)
{
    Dimension d;
    const VeriConstraint *type = state.type;
    const VeriConstraint *index = type && type->IsArrayConstraint() ? type->GetIndexConstraint() : nullptr;
    *has_range = index ? 1 : 0;
    *is_string = type && type->GetType() == VERI_STRING;
    // The bounds of a string come from its present value, not from its type. For "abc" they are
    // [0:2] with a stride of 8, so index 0, the leftmost character, has position 2 and starts at
    // bit 16. A missing or empty value yields [0:0].
    if (*is_string) {
        const uint64_t chars = value ? (value->NumOfChars() ? value->NumOfChars() : eval_util::Width(value) / 8) : 0;
        state.stride = 8;
        d.left = 0;
        d.right = chars ? (int64_t)chars - 1 : 0;
        d.n = chars ? chars : 1;
        return d;
    }
    if (index) {
        d.left = index->Left();
        d.right = index->Right();
    } else {
        // Without an index constraint the value is seen as the vector [stride-1:0], so n equals
        // the stride and one index selects one bit. A stride of 0 or 1 gives [0:0], which the
        // callers test to recognise an index into a scalar.
        d.left = state.stride ? (int64_t)state.stride - 1 : 0;
        d.right = 0;
    }
    d.n = (uint64_t)(d.left > d.right ? d.left - d.right : d.right - d.left) + 1;
    // A 32-bit value with the index range [3:0] has n = 4, so the stride falls from 32 to 8 and a
    // further dimension then divides those 8 bits.
    state.stride = d.n ? state.stride / d.n : 0;
    return d;
}

// The bounds an index (single or range) names in the dimension; 0 when they are unknown.
unsigned IndexBounds(const VeriExpression *index, VeriConstEvalFrame *frame, unsigned writing, unsigned quiet,
                     int64_t *first, int64_t *second, uint64_t *count, unsigned *is_range, unsigned *indexed)
{
    *is_range = index->IsRange();
    *indexed = *is_range && (index->GetRangeToken() == VERI_PARTSELECT_UP || index->GetRangeToken() == VERI_PARTSELECT_DOWN);
    // Both flags are set before anything can fail, because the callers ask for the kind of index
    // after a failure as well. A range of width 0 is one whose bounds could not be evaluated.
    if (*is_range) {
        int64_t l = 0, r = 0;
        const unsigned width = index->EvaluateBounds(&l, &r, frame);
        if (!width) return 0;
        *first = l;
        *second = r;
        *count = width;
        return 1;
    }
    // On writing, a value cached for this index while the target was being read is taken first. A
    // compound assignment thus writes to the element it has read, even if evaluating the index a
    // second time would give another number.
    VeriBaseValue *value = writing && frame ? frame->GetCachedValue(index) : nullptr;
    if (!value && frame && index->IsIdRef()) {
        const VeriBaseValue *held = frame->GetValue(index->GetId());
        // The value is deleted before this function returns, so what the frame holds has to be
        // copied first.
        value = held ? held->Copy() : nullptr;
    }
    if (!value) {
        value = index->StaticEvaluate(0, frame, nullptr, quiet);
        // Caching happens on reading alone; a write only makes use of what an earlier read has
        // left.
        if (value && !writing && frame) frame->CacheValue(index, value);
    }
    // An index with x or z bits names no position. The callers treat a failed single index as out
    // of bounds, but give up the select when a range fails, since its width is then unknown as
    // well.
    if (!value || value->HasXZ()) {
        delete value;
        return 0;
    }
    *first = *second = value->Long();
    *count = 1;
    delete value;
    return 1;
}

// Builds an array value of count elements, each width bits of x, or of 0 when zero is set. The
// caller owns it.
VeriBaseValue *UnknownArray(uint64_t count, uint64_t width, unsigned zero)
{
    // The check covers the total size before anything is allocated. A width of 0 counts as 1 here,
    // so a large count of empty elements is still limited. Null is returned for a count of 0 too,
    // and callers must handle it.
    if (!count || eval_util::TooWide(count * (width ? width : 1), nullptr)) return nullptr;
    Array *elements = new Array((unsigned)count);
    for (uint64_t k = 0; k < count; k++) elements->InsertLast(eval_util::Unknown(width, zero));
    return new VeriArrayValue(elements, 0);
}

// |a - b|, which may lie beyond the range of int64_t.
uint64_t Distance(int64_t a, int64_t b) { return a < b ? (uint64_t)b - (uint64_t)a : (uint64_t)a - (uint64_t)b; }

// Cuts the count c of the positions of the range [first, second] to those inside the
// dimension: high and low are the positions cut above and below. A bound outside is warned
// of unless quiet; a range wholly outside is warned of once, and then its bounds too when
// both_warnings is set. Answers 1 when no position is left.
unsigned ClipRange(const VeriTreeNode *at, const Dimension &d, int64_t first, int64_t second, const char *name,
                   unsigned quiet, unsigned both_warnings, uint64_t *c, uint64_t *high, uint64_t *low,
                   unsigned *second_outside)
{
    // Expects first to lie on the side of the left bound and second on the side of the right one;
    // both callers swap the bounds beforehand where needed. With the order reversed, high and low
    // would measure the distance to the wrong bound.
    const unsigned first_in = d.Inside(first), second_in = d.Inside(second);
    unsigned reported = 0;
    if (!first_in && !second_in) {
        if (!quiet) at->Warning("index is always out of bounds for array '%s'", name);
        reported = !both_warnings;
    }
    if (!first_in) {
        if (!quiet && !reported)
            at->Warning("index %d is out of range [%d:%d] for '%s'", (int)first, (int)d.left, (int)d.right, name);
        // For [9:6] in [7:0] the count starts at 4, first is 2 beyond the left bound, so high
        // becomes 2 and 2 positions remain. For [11:9] the distance is 4 but the count is 3, so
        // high is held to 3 and the count ends at 0 instead of wrapping.
        const uint64_t distance = Distance(first, d.left);
        *high = distance < *c ? distance : *c;
        *c -= *high;
    }
    if (!second_in) {
        if (!quiet && !reported)
            at->Warning("index %d is out of range [%d:%d] for '%s'", (int)second, (int)d.left, (int)d.right, name);
        // For [1:-2] in [7:0] the count starts at 4 and second lies 2 beyond the right bound, so
        // low becomes 2 and 2 positions remain. The flag set below tells the caller that the
        // remaining part begins at position 0.
        const uint64_t distance = Distance(second, d.right);
        *low = distance < *c ? distance : *c;
        *c -= *low;
        *second_outside = 1;
    }
    return *c ? 0 : 1;
}

} // namespace

// Takes the indexes from the end of the list, so the index of the outermost dimension must stand
// last. The index expressions and whole are borrowed and not changed; the result is a new value
// owned by the caller, or null when none can be made.
VeriBaseValue *VeriName::StaticEvaluateSelect(Array *indexes, const VeriBaseValue *whole, const VeriConstraint *type,
                                              VeriConstEvalFrame *frame, unsigned quiet) const
{
    if (!indexes || !indexes->Size() || !whole) return nullptr;
    const char *name = GetName() ? GetName() : "";
    const VeriIdDef *id = GetId();
    SelectState state(type, whole);
    // current is what the walk stands on, first whole itself. owned is set once the walk has
    // entered an element or an unknown value, and is the object to delete; whole must not be
    // deleted through current.
    const VeriBaseValue *current = whole;
    VeriBaseValue *owned = nullptr;
    VeriBaseValue *result = nullptr;
    while (indexes->Size()) {
        const VeriExpression *index = static_cast<const VeriExpression *>(indexes->RemoveLast());
        const unsigned last = !indexes->Size();
        unsigned has_range = 0, is_string = 0;
        const Dimension d = NextDimension(state, current, &has_range, &is_string);
        // An index into a one-bit scalar is reported and the walk then carries on with the bounds
        // [0:0], whereas StaticAssignSelect stops at this point.
        if (!has_range && !d.left && !d.right && !is_string && (!state.type || state.type->IsScalarType())) {
            if (id && id->IsParam() && !id->GetEffectiveDataType()) {
                Warning("cannot index into scalar type parameter/localparam '%s'", name);
            } else {
                const unsigned token = state.type ? state.type->GetType() : 0;
                Error("cannot index into non-array type %s for '%s'", token ? PrintToken(token) : "scalar", name);
            }
        }
        // Fetched while state.type still describes the present dimension; it becomes the type for
        // the next index.
        const VeriConstraint *element_type = state.type ? state.type->GetElementConstraint() : nullptr;
        int64_t first = 0, second = 0;
        uint64_t c = 1;
        unsigned is_range = 0, indexed = 0;
        unsigned bad = 0;
        if (!index || !IndexBounds(index, frame, 0, quiet, &first, &second, &c, &is_range, &indexed)) {
            // Without bounds a range has no width, so not even an unknown result can be formed. A
            // single index always has the width of one element, so its failure is only marked and
            // gives an unknown element below.
            if (index && index->IsRange()) {
                delete owned;
                return nullptr;
            }
            bad = 1;
        }
        // The bounds run against the direction of the dimension. For an indexed part select this
        // is legal: bounds 2 and 5 in [7:0] become first 5 and second 2. For a plain range it is
        // an error and the whole select counts as out of bounds.
        if (!bad && ((d.left > d.right && first < second) || (d.left < d.right && first > second))) {
            if (!indexed) {
                Error("index is always out of bounds for array '%s'", name);
                bad = 1;
            }
            const int64_t swap = first;
            first = second;
            second = swap;
        }
        // Kept from before the cut, because the result covers the outside positions too: a select
        // of [9:6] from [7:0] still has 4 elements, 2 of them unknown.
        const uint64_t full = c;
        uint64_t high = 0, low = 0;
        unsigned second_outside = 0;
        if (!bad) bad = ClipRange(this, d, first, second, name, 0, 1, &c, &high, &low, &second_outside);
        // The lowest selected position, from which the bits are taken. When the range was cut at
        // its lower end, the remaining part starts at position 0, and d.Position(second) would be
        // meaningless.
        const uint64_t second_position = second_outside || bad ? 0 : d.Position(second);
        if (!bad && second_position > d.n) bad = 1;
        const uint64_t stride = state.stride;
        if (!last) {
            if (is_range) index->Warning("range expressions are not allowed in hierarchical path names");
            // An index that names no element does not end the walk. It goes on inside an unknown
            // value, so that the remaining indexes are still evaluated and settle the width of the
            // result.
            if (bad || !d.Inside(first)) {
                VeriBaseValue *unknown = current->Type() == VeriBaseValue::ARRAY
                                             ? UnknownArray(full, stride, state.two_state)
                                             : eval_util::Unknown(full * stride, state.two_state);
                // Deleted only after current has been examined, since current may point to this
                // very object.
                delete owned;
                owned = unknown;
                current = owned;
                state.offset = 0;
                state.type = element_type;
                if (!current) return nullptr;
                continue;
            }
            // An array value with this flag set is handled as packed bits, here and at the last
            // index: the walk stays on it and moves the offset, instead of entering one of its
            // elements.
            if (current->Type() == VeriBaseValue::ARRAY && !current->GetArrayFlag1()) {
                const int64_t element = d.ElementIndex(first);
                const VeriBaseValue *next = element >= 0 ? current->GetElement((unsigned)element) : nullptr;
                // An element that is not listed takes the default of the array, if there is one.
                // Failing that, it is unknown with the width its type gives, and without such a
                // width the select has no value.
                if (!next && element >= 0) next = current->GetDefaultElement();
                if (!next) {
                    const uint64_t width = element_type ? element_type->NumOfBits() : 0;
                    delete owned;
                    owned = width ? eval_util::Unknown(width, state.two_state) : nullptr;
                    if (!owned) return nullptr;
                    current = owned;
                } else {
                    // Copied before owned is deleted, because the element may lie inside it.
                    VeriBaseValue *copy = next->Copy();
                    delete owned;
                    owned = copy;
                    current = owned;
                }
                state.offset = 0;
            } else {
                // Inside packed bits nothing is copied. With the type [3:0][7:0], index 2 adds 2 *
                // 8 = 16 to the offset, and a last index of 5 then selects bit 21.
                state.offset += d.Position(first) * stride;
            }
            state.type = element_type;
            continue;
        }
        // The last index.
        if (bad || (!is_range && !d.Inside(first))) {
            result = current->Type() == VeriBaseValue::ARRAY ? UnknownArray(full, stride, state.two_state)
                                                              : eval_util::Unknown(full * stride, state.two_state);
            break;
        }
        if (current->Type() != VeriBaseValue::ARRAY || current->GetArrayFlag1()) {
            // The array is turned into bits on a copy, so the value being read keeps its form.
            VeriBaseValue *bits_value = current->Type() == VeriBaseValue::ARRAY ? current->Copy()->ToBasedNumber(0) : nullptr;
            const VeriBaseValue *source = bits_value ? bits_value : current;
            // The cut count and both cut ends add up to the full range, so this checks the width
            // of the result and not just of the bits found inside.
            if (eval_util::TooWide((c + high + low) * stride, this)) {
                delete bits_value;
                break;
            }
            const uint64_t position = is_range ? second_position : d.Position(first);
            // Takes the bits that exist and adds unknown ones below and above for the positions
            // that were cut off. For [9:6] on the bits [7:0] this means 2 bits from position 6 and
            // 2 filled in above them.
            result = source->SelectBits((unsigned)(c * stride), (unsigned)(state.offset + position * stride),
                                        (unsigned)(low * stride), (unsigned)(high * stride), state.two_state);
            delete bits_value;
            break;
        }
        if (!is_range) {
            const int64_t element = d.ElementIndex(first);
            const VeriBaseValue *e = element >= 0 ? current->GetElement((unsigned)element) : nullptr;
            if (!e && element >= 0) e = current->GetDefaultElement();
            result = e ? e->Copy() : eval_util::Unknown(stride, state.two_state);
            break;
        }
        Array *elements = new Array((unsigned)full);
        for (uint64_t k = 0; k < full; k++) {
            // Elements are collected from left to right, starting at the distance of first from
            // the left bound. For [9:6] in [7:0] that gives -2, -1, 0 and 1: two unknown elements,
            // then those of the indexes 7 and 6.
            const int64_t at = d.left <= d.right ? (int64_t)k + (first - d.left) : (int64_t)k + (d.left - first);
            const VeriBaseValue *e = at >= 0 && (uint64_t)at < d.n ? current->GetElement((unsigned)at) : nullptr;
            if (!e && at >= 0 && (uint64_t)at < d.n) e = current->GetDefaultElement();
            elements->InsertLast(e ? e->Copy() : eval_util::Unknown(stride, state.two_state));
        }
        result = new VeriArrayValue(elements, 0);
        break;
    }
    indexes->Reset();
    delete owned;
    return result;
}

// Follows the same walk as StaticEvaluateSelect but changes whole in place. value is taken over on
// every path, and whole stays with the caller. A write outside the bounds changes nothing and
// still answers 1; 0 means that the target could not be worked out.
unsigned VeriName::StaticAssignSelect(Array *indexes, VeriBaseValue *whole, VeriConstEvalFrame *frame,
                                      VeriBaseValue *value, const VeriConstraint *type, unsigned quiet) const
{
    if (!indexes || !indexes->Size() || !whole) {
        delete value;
        return 1;
    }
    const char *name = GetName() ? GetName() : "";
    SelectState state(type, whole);
    VeriBaseValue *current = whole;
    while (indexes->Size()) {
        const VeriExpression *index = static_cast<const VeriExpression *>(indexes->RemoveLast());
        const unsigned last = !indexes->Size();
        unsigned has_range = 0, is_string = 0;
        const Dimension d = NextDimension(state, current, &has_range, &is_string);
        // Ends the assignment even when quiet suppresses the message, so a caller gets 0 without
        // any text.
        if (!has_range && !d.left && !d.right && !is_string && (!state.type || state.type->IsScalarType())) {
            if (!quiet) {
                const VeriIdDef *id = GetId();
                if (id && id->IsParam() && !id->GetEffectiveDataType()) {
                    Warning("cannot index into scalar type parameter/localparam '%s'", name);
                } else {
                    const unsigned token = state.type ? state.type->GetType() : 0;
                    Error("cannot index into non-array type %s for '%s'", token ? PrintToken(token) : "scalar", name);
                }
            }
            indexes->Reset();
            delete value;
            return 0;
        }
        const VeriConstraint *element_type = state.type ? state.type->GetElementConstraint() : nullptr;
        int64_t first = 0, second = 0;
        uint64_t c = 1;
        unsigned is_range = 0, indexed = 0, bad = 0;
        // The writing flag lets the index use the value cached while the same target was read.
        if (!index || !IndexBounds(index, frame, 1, quiet, &first, &second, &c, &is_range, &indexed)) {
            if (index && index->IsRange()) {
                indexes->Reset();
                delete value;
                return 0;
            }
            bad = 1;
        }
        // Brings the bounds into the direction of the dimension, as ClipRange requires; only an
        // indexed part select may come in the other order.
        if (!bad && ((d.left > d.right && first < second) || (d.left < d.right && first > second))) {
            if (!indexed) {
                if (!quiet) Error("index is always out of bounds for array '%s'", name);
                bad = 1;
            }
            const int64_t swap = first;
            first = second;
            second = swap;
        }
        uint64_t high = 0, low = 0;
        unsigned second_outside = 0;
        if (!bad) bad = ClipRange(this, d, first, second, name, quiet, 0, &c, &high, &low, &second_outside);
        const uint64_t second_position = second_outside || bad ? 0 : d.Position(second);
        if (!bad && second_position > d.n) bad = 1;
        const uint64_t stride = state.stride;
        if (!last) {
            if (is_range && !quiet) index->Warning("range expressions are not allowed in hierarchical path names");
            // Leaves for the common exit, which drops the value and reports success: a write to an
            // element that does not exist has no effect.
            if (bad || !d.Inside(first)) break;
            if (current->Type() == VeriBaseValue::ARRAY && !current->GetArrayFlag1()) {
                const int64_t element = d.ElementIndex(first);
                if (element < 0) break;
                // The element is taken out of the array rather than looked at, because the
                // conversion below may put another object in its place. SetElement then gives it
                // back to the array before the walk enters it.
                VeriBaseValue *e = current->TakeElement((unsigned)element);
                // The default is copied into this one position, so that a write to it leaves the
                // default for the other elements as it was.
                if (!e && current->GetDefaultElement()) e = current->GetDefaultElement()->Copy();
                if (!e) e = eval_util::Unknown(element_type ? element_type->NumOfBits() : 0, state.two_state);
                if (!e) break;
                // Further indexes write by bit position, so an element such as an integer first
                // becomes a based number. Arrays and strings keep their form.
                if (e->Type() != VeriBaseValue::ARRAY && e->Type() != VeriBaseValue::STRING) e = e->ToBasedNumber(0);
                current->SetElement(e, (unsigned)element);
                current = current->GetElement((unsigned)element);
                if (!current) break;
                state.offset = 0;
            } else {
                state.offset += d.Position(first) * stride;
            }
            state.type = element_type;
            continue;
        }
        if (bad || (!is_range && !d.Inside(first))) break;
        const uint64_t position = is_range ? second_position : d.Position(first);
        if (current->Type() == VeriBaseValue::ARRAY && !current->GetArrayFlag1()) {
            if (!is_range) {
                // A value for one element is brought to the element's width, except that an array
                // value meant for an unpacked element is stored with its own structure.
                if (!(element_type && !element_type->IsPacked() && value->Type() == VeriBaseValue::ARRAY))
                    value = value->Adjust((unsigned)stride, value->IsSigned(), 1, 0);
                const int64_t element = d.ElementIndex(first);
                if (value && element >= 0) current->SetElement(value, (unsigned)element);
                else delete value;
                indexes->Reset();
                return 1;
            }
            // The value is cut into c elements of stride bits each, which are then moved one by
            // one into the array.
            VeriBaseValue *split = value->ToArrayValue((unsigned)c, (unsigned)(c * stride));
            delete value;
            for (uint64_t k = 0; split && k < c; k++) {
                // The place counted from the left bound: the range [5:4] in [7:0] puts the parts 0
                // and 1 at the elements 2 and 3. A part that falls outside belongs to no array any
                // more and is deleted here.
                const int64_t at = d.left <= d.right ? (int64_t)k + (first - d.left) : (int64_t)k + (d.left - first);
                VeriBaseValue *e = split->TakeElement((unsigned)k);
                if (at >= 0 && (uint64_t)at < d.n) current->SetElement(e, (unsigned)at);
                else delete e;
            }
            delete split;
            indexes->Reset();
            return 1;
        }
        const uint64_t offset = state.offset + position * stride;
        const uint64_t width = c * stride;
        // The lowest bits of the value belong to positions below the dimension and must be
        // dropped, not shifted into it. Writing 4 bits to [1:-2] of [7:0] brings the value to 4
        // bits, takes the upper 2 and writes them to the bits 1 and 0. Array values skip this
        // step.
        if (low && value->Type() != VeriBaseValue::ARRAY) {
            value = value->Adjust((unsigned)(width + low * stride), value->IsSigned(), 1, state.two_state);
            if (!value) break;
            VeriBaseValue *part = value->SelectBits((unsigned)width, (unsigned)(low * stride), 0, 0, 0);
            delete value;
            value = part;
            if (!value) break;
        }
        // AssignBits takes the value over, so the pointer is cleared and must not be deleted
        // afterwards.
        const unsigned assigned = current->AssignBits(value, (unsigned)width, (unsigned)offset);
        value = nullptr;
        indexes->Reset();
        return assigned;
    }
    // Reached by the writes that were dropped for lying outside and by those whose value could not
    // be brought to its width.
    indexes->Reset();
    delete value;
    return 1;
}

// ---- Targets ----

unsigned VeriExpression::StaticAssign(VeriConstEvalFrame *, VeriBaseValue *value, unsigned) const
{
    // The rule for all targets is set here: StaticAssign owns the value it receives, whether it
    // succeeds or not, and answers 0 for failure. An expression that cannot be written to fails
    // without a message.
    delete value;
    return 0;
}

unsigned VeriIdRef::StaticAssign(VeriConstEvalFrame *frame, VeriBaseValue *value, unsigned) const
{
    VeriIdDef *id = Id();
    if (!id || !frame) {
        delete value;
        return 0;
    }
    if (!value) return frame->SetValue(id, nullptr, nullptr, 0);
    VeriBaseValue *held = frame->GetLocalValue(id);
    // An integer is changed inside the object the frame already holds, so a loop counter does not
    // need a new object for each step, and pointers to the held value stay good.
    if (held && held->Type() == VeriBaseValue::INTEGER && value->Type() == VeriBaseValue::INTEGER) {
        held->SetInteger(value->Integer());
        delete value;
        return 1;
    }
    return frame->SetValue(id, value, nullptr, 0);
}

namespace {

// The assignment of a value to an indexed name: the whole value of its identifier, the select
// written into it and the whole value stored back.
unsigned AssignIndexed(const VeriName *target, const VeriExpression *prefix, VeriIdDef *id, Array *indexes,
                       VeriConstEvalFrame *frame, VeriBaseValue *value, unsigned quiet, unsigned multi)
{
    // The index expressions are borrowed from the target; only the list around them belongs to the
    // caller.
    if (!prefix || !id || !indexes->Size()) {
        delete value;
        return 0;
    }
    VeriBaseValue *whole = nullptr;
    unsigned in_place = 0;
    // The order of the sources matters: a registered parameter value comes first, then a local of
    // the frame, then any other value the frame can find, and last the evaluated prefix. Apart
    // from the local, the select is written into a separate value.
    if (const VeriBaseValue *registered = VeriParamValueTable::GetValue(id)) {
        whole = registered->Copy();
    } else if (VeriBaseValue *local = frame ? frame->GetLocalValue(id) : nullptr) {
        // A local is changed directly, which saves copying a whole array for each element written.
        // From here on whole belongs to the frame and must not be deleted in this function while
        // in_place is set.
        whole = local;
        in_place = 1;
    } else if (const VeriBaseValue *held = frame ? frame->GetValue(id) : nullptr) {
        whole = held->Copy();
    } else {
        whole = prefix->StaticEvaluate(0, frame, nullptr, quiet);
    }
    if (!whole) {
        delete value;
        return 0;
    }
    // A constraint from the table or the frame is borrowed. One that is created here is also kept
    // in made, which is what gets deleted after the select.
    VeriConstraint *made = nullptr;
    const VeriConstraint *type = VeriParamValueTable::GetConstraint(id);
    if (!type && frame) type = frame->GetConstraint(id);
    if (!type) type = made = prefix->EvaluateTypeInNewFrame(frame);
    // Used only for targets with several indexes, when neither the frame nor the prefix has given
    // a type to divide the dimensions by.
    if (!type && multi) type = made = id->CreateConstraintDispatch(frame, nullptr, 0);
    // Other forms, such as integers, have no bits or elements to write into and are converted. A
    // local is copied first, because the conversion consumes its object; the result is then no
    // longer in place and has to be stored back.
    if (whole->Type() != VeriBaseValue::STRING && whole->Type() != VeriBaseValue::ARRAY &&
        whole->Type() != VeriBaseValue::BASED_NUMBER) {
        if (in_place) {
            whole = whole->Copy();
            in_place = 0;
        }
        whole = whole->ToBasedNumber(0);
        if (!whole) {
            delete made;
            delete value;
            return 0;
        }
    }
    // The value is used up here in any case, so none of the paths below may delete it.
    const unsigned done = target->StaticAssignSelect(indexes, whole, frame, value, type, quiet);
    delete made;
    if (!done) {
        if (!in_place) delete whole;
        return 0;
    }
    // The object belongs to another scope, so the changed whole is passed on to the prefix as a
    // target of its own. That call takes over what it gets, hence the copy when whole still
    // belongs to the frame.
    if (prefix->IsHierarchicalName()) {
        VeriBaseValue *copy = in_place ? whole->Copy() : whole;
        return prefix->StaticAssign(frame, copy, quiet);
    }
    if (in_place) return 1;
    return frame && frame->SetValue(id, whole, nullptr, 1) ? 1 : 0;
}

} // namespace

unsigned VeriIndexedId::StaticAssign(VeriConstEvalFrame *frame, VeriBaseValue *value, unsigned quiet) const
{
    if (!_index) {
        delete value;
        return 0;
    }
    Array indexes(1);
    indexes.InsertLast(_index);
    return AssignIndexed(this, _prefix, _id, &indexes, frame, value, quiet, 0);
}

unsigned VeriIndexedMemoryId::StaticAssign(VeriConstEvalFrame *frame, VeriBaseValue *value, unsigned quiet) const
{
    if (!_indexes || !_indexes->Size()) {
        delete value;
        return 0;
    }
    Array indexes(_indexes->Size());
    // Inserted in reverse because the select takes indexes from the end. For a[i][j] the list
    // holds j, i, so that i, the outer dimension, is removed first.
    for (unsigned i = _indexes->Size(); i-- > 0;) indexes.InsertLast(_indexes->At(i));
    return AssignIndexed(this, _prefix, _id, &indexes, frame, value, quiet, 1);
}

unsigned VeriSelectedName::StaticAssign(VeriConstEvalFrame *frame, VeriBaseValue *value, unsigned quiet) const
{
    if (!frame) {
        delete value;
        return 0;
    }
    const VeriIdDef *prefix_id = _prefix_id ? _prefix_id : (_prefix ? _prefix->GetId() : nullptr);
    if (!_id || !prefix_id) {
        if (prefix_id && !quiet)
            Error("external reference '%s' is not supported for static elaboration", prefix_id->Name() ? prefix_id->Name() : "");
        delete value;
        return 0;
    }
    const VeriDataType *type = prefix_id->GetEffectiveDataType();
    // Without a structure or union before the dot, the name leads to an identifier with storage of
    // its own, which is assigned directly.
    if (!type || !(type->IsStructType() || type->IsUnionType())) return frame->SetValue(_id, value, nullptr, 0);
    // The members of a union share one storage, so the value is assigned to the union as a whole.
    if (type->IsUnionType()) return _prefix->StaticAssign(frame, value, quiet);
    // The structure is read as a whole, changed in one member and assigned back to the prefix.
    // When the prefix is itself a member, as in a.b.c, that assignment repeats the same steps one
    // level up.
    VeriBaseValue *whole = _prefix->StaticEvaluate(0, frame, nullptr, quiet);
    if (!whole || !value) {
        delete whole;
        delete value;
        return 0;
    }
    const VeriScope *members = type->GetMemberScope();
    unsigned index = 0, found = 0;
    uint64_t offset = 0;
    MapIterator entries;
    for (entries.First(members ? members->GetDeclarations() : nullptr); MapItem *item = entries.Item(); entries.Next()) {
        const VeriIdDef *member = static_cast<const VeriIdDef *>(item->Value());
        // Declarations without this mark are no data members here and count neither towards the
        // element index nor towards the bit offset.
        if (!member || !member->IsVariableBit25()) continue;
        if (member == _id) {
            found = 1;
            break;
        }
        index++;
        // The offset counts from the left, where the first member lies. With an 8-bit member
        // followed by a 4-bit one, the second has index 1 and offset 8. The walk must follow
        // declaration order for both numbers to be right.
        offset += Magnitude(member->SizeSign(frame, nullptr));
    }
    if (!found) {
        delete whole;
        delete value;
        return 0;
    }
    if (whole->Type() == VeriBaseValue::ARRAY) {
        // A string value for a member that is no string is turned into bits of the member's width
        // before it becomes an element.
        if (value->Type() == VeriBaseValue::STRING && _id->GetType() != VERI_STRING) {
            value = value->ToBasedNumber(0);
            if (value) value = value->Adjust((unsigned)Magnitude(_id->SizeSign(frame, nullptr)), value->IsSigned(), 1, 0);
        }
        whole->SetElement(value, index);
        return _prefix->StaticAssign(frame, whole, quiet);
    }
    const uint64_t member_width = Magnitude(_id->SizeSign(frame, nullptr));
    char *target = whole->GetBinaryString();
    // Read before whole is deleted, since the changed structure has to keep its signedness.
    const unsigned whole_signed = whole->IsSigned();
    delete whole;
    value = value->Adjust((unsigned)member_width, value->IsSigned(), 1, 0);
    char *bits = value ? value->GetBinaryString() : nullptr;
    delete value;
    const uint64_t length = Strings::len(target);
    VeriBaseValue *changed = nullptr;
    // Replaces the characters offset to offset + member_width - 1 of the bit string, so 8 to 11
    // for a 4-bit member at offset 8. A member that would reach past the end leaves changed null,
    // and the assignment fails after both strings are freed.
    if (target && bits && member_width && offset + member_width <= length)
        changed = VeriConstEvalFrame::InsertBits(frame, target, bits, (int)offset, (int)(offset + member_width - 1), 0,
                                                 (int)(length - 1), whole_signed);
    Strings::free(target);
    Strings::free(bits);
    return changed ? _prefix->StaticAssign(frame, changed, quiet) : 0;
}

namespace {

// Serves the elements of a concatenation target from the right end of the bits.
unsigned DistributeBits(const Array *elements, const char *bits, VeriConstEvalFrame *frame, unsigned quiet)
{
    unsigned ok = 1;
    // The number of bits at the left end that are not handed out yet; they are always the first
    // ones of the string.
    uint64_t remaining = Strings::len(bits);
    // The last element takes the least significant bits. For {a, b} with a 4-bit a, an 8-bit b and
    // 12 bits, b gets the characters 4 to 11 and then a gets 0 to 3.
    for (unsigned i = elements ? elements->Size() : 0; i-- > 0;) {
        const VeriExpression *element = static_cast<const VeriExpression *>(elements->At(i));
        if (!element) continue;
        const uint64_t width = Magnitude(element->SizeSign(frame, nullptr));
        // An element of unknown width makes the result 0, but the others are still assigned.
        if (!width || eval_util::TooWide(width, element)) {
            ok = 0;
            continue;
        }
        char *part = Strings::allocate(width);
        for (uint64_t k = 0; k < width; k++) {
            const uint64_t from_right = width - k;
            // When the bits run short, the element is filled with zeros on the left. With 2 bits
            // remaining for a 4-bit element, the first two characters become 0 and the last two
            // are bits[0] and bits[1].
            part[k] = from_right <= remaining ? bits[remaining - from_right] : '0';
        }
        part[width] = 0;
        remaining = remaining > width ? remaining - width : 0;
        if (!element->StaticAssign(frame, VeriBasedNumber::FromBits(part, 0), quiet)) ok = 0;
    }
    return ok;
}

} // namespace

unsigned VeriConcat::StaticAssign(VeriConstEvalFrame *frame, VeriBaseValue *value, unsigned quiet) const
{
    char *bits = value ? value->GetBinaryString() : nullptr;
    delete value;
    if (!bits) return 0;
    const unsigned ok = DistributeBits(_exprs, bits, frame, quiet);
    Strings::free(bits);
    return ok;
}

unsigned VeriStreamingConcat::StaticAssign(VeriConstEvalFrame *frame, VeriBaseValue *value, unsigned quiet) const
{
    const uint64_t width = Magnitude(SizeSign(frame, nullptr));
    char *bits = value ? value->GetBinaryString() : nullptr;
    delete value;
    if (!bits) return 0;
    const uint64_t slice = eval_util::StreamSliceSize(_slice_size, frame, quiet);
    // The leftmost bits of a wider source, then a '<<' stream's slices put back in place.
    if (width && Strings::len(bits) > width) bits[width] = 0;
    // Only the << operator changes the order of slices, so other streams are handed out as they
    // are. A slice size of 0 counts as 1, a stream of single bits.
    if (_stream_operator == VERI_LSHIFT) bits = eval_util::StreamSliceRestore(bits, slice ? slice : 1);
    const unsigned ok = bits ? DistributeBits(_exprs, bits, frame, quiet) : 0;
    Strings::free(bits);
    return ok;
}
