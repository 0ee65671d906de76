// RTL elaboration of assignment patterns ('{...}, '{n{...}}, T'{...}) into packed types and
// memories, of streaming concatenations ({<< s {...}}, {>> {...}}) and of the inside operator.
//
// A pattern fills one slot per position of its type (the members of a structure, the
// elements of an array, the words of a memory, the bits of a vector or integer type), the
// first position the most significant; the slots' nets appended are the value. Keyed items
// name their slot (a member, an index); type keys and default: fill what is left, recursing
// into structure members and arrays of multi-bit elements that no type key matches.
#include <climits>
#include <string>
#include <vector>

#include "Array.h"
#include "Net.h"
#include "Set.h"
#include "Strings.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokenGroups.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

using elab_util::Fit;

namespace {

int Context(unsigned size, unsigned is_signed)
{
    if (size > 0x7fffffffu) size = 0x7fffffffu;
    return is_signed ? -(int)size : (int)size;
}

// Whether some bit of the type holds four states.
unsigned IsFourStateType(const VeriConstraint *type)
{
    while (type && type->IsArrayConstraint() && type->GetElementConstraint()) type = type->GetElementConstraint();
    if (!type) return 1;
    if (type->IsRecordConstraint()) {
        for (unsigned i = 0; i < type->Length(); i++)
            if (IsFourStateType(type->GetElementConstraintAt(i))) return 1;
        return 0;
    }
    return type->IsTwoState() ? 0 : 1;
}

// Equivalent packed types: as many bits, the same sign and the same states.
unsigned SameType(const VeriConstraint *a, const VeriConstraint *b)
{
    return a && b && a->IsPacked() && b->IsPacked() && a->NumOfBits() == b->NumOfBits() &&
           !a->IsSigned() == !b->IsSigned() && IsFourStateType(a) == IsFourStateType(b);
}

// A type whose parts default: and type keys reach one by one: a structure, or an array of
// multi-bit elements.
unsigned IsComposite(const VeriConstraint *type)
{
    if (!type) return 0;
    if (type->IsRecordConstraint()) return 1;
    const VeriConstraint *element = type->IsArrayConstraint() ? type->GetElementConstraint() : nullptr;
    return element && (element->NumOfBits() > 1 || element->IsRecordConstraint() || element->IsArrayConstraint());
}

// The positions of a packed type: members, elements or bits, the first the most significant.
class Layout {
public:
    explicit Layout(const VeriConstraint *type) : _type(type)
    {
        if (type->IsRecordConstraint() || (type->IsArrayConstraint() && type->GetElementConstraint())) {
            _count = type->Length();
        } else {
            _count = type->NumOfBits();
            _bit = new VeriScalarTypeConstraint(IsFourStateType(type) ? VERI_REG : VERI_BIT);
        }
    }
    ~Layout() { delete _bit; }
    Layout(const Layout &) = delete;
    Layout &operator=(const Layout &) = delete;
    unsigned Count() const { return _count; }
    const VeriConstraint *At(unsigned i) const { return _bit ? _bit : _type->GetElementConstraintAt(i); }
    unsigned Width(unsigned i) const
    {
        const VeriConstraint *c = At(i);
        return c ? c->NumOfBits() : 0;
    }
    // The position of an index key; 0 (with the error) outside the range.
    unsigned IndexPosition(long long index, unsigned *position) const
    {
        long long low = 0, high = (long long)_count - 1;
        if (const VeriConstraint *range = _type->GetIndexConstraint()) {
            low = range->Low();
            high = range->High();
        } else if (_type->IsArrayConstraint()) {
            low = _type->Low();
            high = _type->High();
        }
        if (index < low || index > high) return 0;
        *position = _type->PosOf((int)index);
        return *position < _count;
    }

private:
    const VeriConstraint *_type;
    unsigned _count = 0;
    VeriConstraint *_bit = nullptr;
};

// A value of width x bits.
VeriNonConstVal *AllX(unsigned width)
{
    Array *nets = new Array(width);
    for (unsigned i = 0; i < width; i++) nets->InsertLast(VeriNode::X());
    return new VeriNonConstVal(nets);
}

// An item's value brought to an element of n bits (consumed): nets, the truncation warning
// when it does not fit, resized, with the element's sign.
VeriNonConstVal *ToElement(VeriValue *value, const VeriConstraint *element, const VeriTreeNode *at)
{
    VeriNonConstVal *nets = elab_util::Nets(value);
    if (!nets || !element) return nets;
    const unsigned n = element->NumOfBits();
    if (n && n < nets->Size() && nets->IsWithinSize(n, element->IsSigned()))
        at->Warning("expression size %d truncated to fit in target size %d", (int)nets->MinimumSize(), (int)n);
    if (n) nets->Resize(n);
    if (element->IsSigned()) nets->SetSigned();
    else nets->ClearSigned();
    return nets;
}

// An item evaluated into an element: the context is the larger of the element's and the
// item's own width, with the item's sign.
VeriNonConstVal *EvaluateElement(const VeriExpression *item, const VeriConstraint *element, VeriDataFlow *flow,
                                 VeriIdDef *id)
{
    const unsigned n = element ? element->NumOfBits() : 0, own = item->ElaboratedSize(flow);
    const int context = Context(n > own ? n : own, item->IsSignedExpr());
    return ToElement(Fit(item->Evaluate(context, flow, id, element), context), element, item);
}

// Whether a key names a type (a data type, a type name or a type parameter).
unsigned IsTypeKey(const VeriExpression *label)
{
    if (!label) return 0;
    if (label->IsDataType()) return 1;
    const VeriIdDef *id = label->GetReferencedId();
    return id && (id->IsTypeParam());
}

// The type keys and the default of a pattern, which fill what the other items leave.
struct Fillers {
    std::vector<VeriConstraint *> types;  // owned
    std::vector<const VeriExpression *> type_values;
    const VeriExpression *default_value = nullptr;
    ~Fillers()
    {
        for (VeriConstraint *t : types) delete t;
    }
};

unsigned IsPatternKind(const VeriExpression *expr);

// Whether a pattern is written for the unpacked array type rather than for its elements: no
// item names a member, and positional items (replicated too) are as many as its elements.
unsigned PatternFitsArray(const VeriExpression *pattern, const VeriConstraint *array)
{
    const Array *items = pattern->GetExpressions();
    unsigned positional = 0;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i));
        if (!item) continue;
        if (!item->IsConcatItem()) {
            positional++;
            continue;
        }
        const VeriExpression *label = item->GetMemberLabel();
        long long index = 0;
        if (label && !IsTypeKey(label) && !elab_util::ConstantInteger(label, &index)) return 0;
    }
    if (!positional) return 1;
    long long count = positional;
    if (pattern->IsMultiAssignmentPattern()) {
        long long r = 0;
        if (!pattern->GetRepeat() || !elab_util::ConstantInteger(pattern->GetRepeat(), &r) || r < 1) return 1;
        count = r * (long long)positional;
    }
    return count == (long long)array->Length();
}

// The value of an element no item named, from the type keys (the last one matching), else
// part by part for composite types, else the default; null when nothing fills it. A default
// that is a pattern fills the first level it is written for; any other default fills the
// members of unpacked structures and the elements of unpacked arrays one by one.
VeriNonConstVal *FillElement(const VeriConstraint *element, const Fillers &fillers, VeriDataFlow *flow)
{
    if (!element) return nullptr;
    for (size_t k = fillers.types.size(); k-- > 0;)
        if (SameType(fillers.types[k], element)) return EvaluateElement(fillers.type_values[k], element, flow, nullptr);
    const VeriExpression *fallback = fillers.default_value;
    const unsigned pattern = fallback && IsPatternKind(fallback);
    const unsigned unpacked_row =
        element->IsArrayConstraint() && !element->IsPacked() && element->GetElementConstraint();
    const unsigned unpacked_record = element->IsRecordConstraint() && !element->IsPacked();
    if (pattern && !fillers.types.empty()) {
        fallback->Error("%s is not yet supported for synthesis", "a default pattern beside type keys");
        return nullptr;
    }
    const unsigned here = pattern && (unpacked_row ? PatternFitsArray(fallback, element) : 1);
    // A row of a memory of several dimensions is filled word by word.
    const unsigned row = (unpacked_row && !here) || (fallback && !pattern && unpacked_record);
    if ((!fillers.types.empty() && IsComposite(element)) || row) {
        VeriWalkLevel level(fillers.types.empty() ? fillers.default_value : fillers.type_values[0],
                            "assignment pattern");
        if (!level.Entered()) return nullptr;
        Layout parts(element);
        VeriNonConstVal *result = new VeriNonConstVal(new Array(parts.Count()));
        for (unsigned i = 0; i < parts.Count(); i++) {
            VeriNonConstVal *part = FillElement(parts.At(i), fillers, flow);
            if (!part) {
                delete result;
                return nullptr;
            }
            result = result->AppendValue(part);
        }
        return result;
    }
    if (fillers.default_value) return EvaluateElement(fillers.default_value, element, flow, nullptr);
    return nullptr;
}

// The text of a member or index key, for the repeated-key warning.
std::string KeyText(const VeriExpression *label)
{
    long long index = 0;
    if (elab_util::ConstantInteger(label, &index)) return std::to_string(index);
    return label->GetName() ? label->GetName() : "";
}

// The slots of a pattern into a packed type, filled item by item.
class PatternSlots {
public:
    explicit PatternSlots(const VeriConstraint *type) : _type(type), _layout(type), _slots(_layout.Count(), nullptr)
    {
    }
    ~PatternSlots()
    {
        for (VeriNonConstVal *v : _slots) delete v;
    }
    PatternSlots(const PatternSlots &) = delete;
    PatternSlots &operator=(const PatternSlots &) = delete;
    const Layout &GetLayout() const { return _layout; }

    // Places a positional item at position i (past the slots: 0).
    unsigned PlacePositional(const VeriExpression *item, unsigned i, VeriDataFlow *flow, VeriIdDef *id)
    {
        if (i >= _slots.size()) return 0;
        VeriNonConstVal *value = EvaluateElement(item, _layout.At(i), flow, id);
        delete _slots[i];
        _slots[i] = value;
        return value ? 1 : 0;
    }
    // Places a member or index keyed item; 0 after an error.
    unsigned PlaceKeyed(const VeriExpression *item, VeriDataFlow *flow)
    {
        const VeriExpression *label = item->GetMemberLabel(), *expr = item->GetExpr();
        if (!expr) return 0;
        unsigned position = 0;
        if (_type->IsRecordConstraint()) {
            const char *name = label->GetName();
            if (!name || !_type->GetMemberConstraintByName(name)) {
                item->Warning("illegal concat label for %s", "array/struct literals");
                return 1;
            }
            position = _type->GetMemberPosition(name);
        } else {
            long long index = 0;
            if (!elab_util::ConstantInteger(label, &index)) {
                label->Error("%s is not yet supported for synthesis", "a pattern key that is not a constant");
                return 0;
            }
            if (!_layout.IndexPosition(index, &position)) {
                item->Error("out of range index label for array literal");
                return 1;
            }
        }
        if (position >= _slots.size()) return 1;
        VeriNonConstVal *value = EvaluateElement(expr, _layout.At(position), flow, nullptr);
        delete _slots[position];
        _slots[position] = value;
        return value ? 1 : 0;
    }
    // Fills the empty slots from the type keys and the default; the number left empty.
    unsigned Fill(const Fillers &fillers, VeriDataFlow *flow)
    {
        unsigned empty = 0;
        for (unsigned i = 0; i < _slots.size(); i++) {
            if (_slots[i]) continue;
            if (fillers.default_value || !fillers.types.empty()) _slots[i] = FillElement(_layout.At(i), fillers, flow);
            if (!_slots[i]) empty++;
        }
        return empty;
    }
    // The value: the slots' nets, the first the most significant; an empty slot is x.
    VeriNonConstVal *Take(unsigned is_signed)
    {
        VeriNonConstVal *result = new VeriNonConstVal(new Array(_type->NumOfBits()));
        for (unsigned i = 0; i < _slots.size(); i++) {
            VeriNonConstVal *slot = _slots[i];
            _slots[i] = nullptr;
            if (!slot) slot = AllX(_layout.Width(i));
            result = result->AppendValue(slot);
        }
        if (is_signed) result->SetSigned();
        return result;
    }

private:
    const VeriConstraint *_type;
    Layout _layout;
    std::vector<VeriNonConstVal *> _slots;
};

// Whether patterns of the type are built: a packed type (not a union), or unpacked
// dimensions over packed elements (a memory, its words laid out as a packed array's).
// Packed types, unpacked arrays of built types, and unpacked structures whose members are
// all built (the depth of the type bounds the walk).
unsigned IsBuiltType(const VeriConstraint *type, unsigned depth = 0)
{
    if (!type || depth > 64 || type->IsRealType() || type->IsString() || type->GetRecordToken() == VERI_UNION) return 0;
    if (type->IsPacked()) return 1;
    if (type->IsArrayConstraint()) return IsBuiltType(type->GetElementConstraint(), depth + 1);
    const Array *members = type->IsRecordConstraint() ? type->GetMembers() : nullptr;
    if (!members || !members->Size()) return 0;
    for (unsigned i = 0; i < members->Size(); i++)
        if (!IsBuiltType(type->GetElementConstraintAt(i), depth + 1)) return 0;
    return 1;
}

// Whether some member or element of the type is real (such values have no bits here).
unsigned HoldsReal(const VeriConstraint *type, unsigned depth = 0)
{
    if (!type || depth > 64) return 0;
    if (type->IsRealType()) return 1;
    if (type->IsArrayConstraint()) return HoldsReal(type->GetElementConstraint(), depth + 1);
    const Array *members = type->IsRecordConstraint() ? type->GetMembers() : nullptr;
    for (unsigned i = 0; members && i < members->Size(); i++)
        if (HoldsReal(type->GetElementConstraintAt(i), depth + 1)) return 1;
    return 0;
}

// The pattern's type: its explicit type (new, in *owned) or the target's; null (with the
// message) when it is not a type this elaboration builds.
const VeriConstraint *PatternType(const VeriExpression *pattern, VeriDataFlow *flow, const VeriConstraint *target,
                                  VeriConstraint **owned)
{
    *owned = nullptr;
    const VeriConstraint *type = target;
    if (const VeriExpression *explicit_type = pattern->GetTargetType()) type = *owned = explicit_type->EvaluateTypeInNewFrame(nullptr, flow, nullptr);
    if (!type) return nullptr;
    if (type->GetRecordToken() == VERI_UNION && !pattern->GetTargetType()) {
        pattern->Error("illegal assignment of structure literals to union");
        return nullptr;
    }
    if (!IsBuiltType(type)) {
        pattern->Error("%s is not yet supported for synthesis",
                       HoldsReal(type) ? "an assignment pattern of a type holding real values"
                                       : "an assignment pattern of this type");
        return nullptr;
    }
    if (!type->NumOfBits() || !elab_util::WidthFits(pattern, type->NumOfBits())) return nullptr;
    return type;
}

unsigned IsPatternKind(const VeriExpression *expr) { return expr->IsAssignmentPattern() || expr->IsMultiAssignmentPattern(); }

} // namespace

// ---- Assignment patterns ----

VeriValue *VeriAssignmentPattern::Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id,
                                           const VeriConstraint *target) const
{
    VeriWalkLevel level(this, "assignment pattern");
    if (!level.Entered()) return nullptr;
    VeriConstraint *owned = nullptr;
    if (!_target_type && !target) return VeriConcat::Evaluate(context, flow, context_id, target);
    const VeriConstraint *type = PatternType(this, flow, target, &owned);
    if (!type) {
        delete owned;
        return nullptr;
    }
    PatternSlots slots(type);
    const unsigned count = slots.GetLayout().Count();
    // Keyed items: type keys and default: first, then member and index keys, in their order.
    Fillers fillers;
    std::vector<const VeriExpression *> keyed;
    unsigned positional = 0, failed = 0;
    for (unsigned i = 0; _exprs && i < _exprs->Size() && !failed; i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(_exprs->At(i));
        if (!item) continue;
        if (!item->IsConcatItem()) {
            positional++;
            continue;
        }
        const VeriExpression *label = item->GetMemberLabel();
        if (!label) {
            if (fillers.default_value) item->Warning("more than one default value found in literal");
            else fillers.default_value = item->GetExpr();
        } else if (IsTypeKey(label)) {
            VeriConstraint *key = label->EvaluateTypeInNewFrame(nullptr, flow, nullptr);
            if (!key) {
                failed = 1;
                break;
            }
            fillers.types.push_back(key);
            fillers.type_values.push_back(item->GetExpr());
        } else {
            keyed.push_back(item);
        }
    }
    if (!failed && positional && (!keyed.empty() || !fillers.types.empty())) {
        Error("elements of %s cannot be mixed ordered and named", "assignment pattern");
        failed = 1;
    }
    if (!failed && !keyed.empty()) {
        Set texts(STRING_HASH);
        std::vector<std::string> seen;
        seen.reserve(keyed.size());
        for (const VeriExpression *item : keyed) {
            seen.push_back(KeyText(item->GetMemberLabel()));
            if (!texts.Insert(seen.back().c_str()))
                item->Warning("assignment pattern key %s is already covered", seen.back().c_str());
        }
        for (const VeriExpression *item : keyed)
            if (!slots.PlaceKeyed(item, flow)) failed = 1;
    }
    unsigned position = 0;
    for (unsigned i = 0; !failed && positional && _exprs && i < _exprs->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(_exprs->At(i));
        if (!item || item->IsConcatItem()) continue;
        if (position < count && !slots.PlacePositional(item, position, flow, context_id)) failed = 1;
        position++;
    }
    VeriValue *result = nullptr;
    if (!failed) {
        const unsigned empty = slots.Fill(fillers, flow);
        if (positional && !fillers.default_value && positional != count) {
            Error("expression has %d elements; expected %d", (int)positional, (int)count);
        } else if (empty && !positional) {
            Error("some element(s) in %s is missing", "assignment pattern");
        }
        result = slots.Take(context < 0 || (!context && IsSignedExpr()));
    }
    delete owned;
    return result;
}

VeriValue *VeriMultiAssignmentPattern::Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id,
                                                const VeriConstraint *target) const
{
    if (!_repeat) return nullptr;
    VeriWalkLevel level(this, "assignment pattern");
    if (!level.Entered()) return nullptr;
    if (!_target_type && !target) return VeriMultiConcat::Evaluate(context, flow, context_id, target);
    VeriConstraint *owned = nullptr;
    const VeriConstraint *type = PatternType(this, flow, target, &owned);
    if (!type) {
        delete owned;
        return nullptr;
    }
    VeriValue *multiplier = _repeat->IsConstExpr() ? _repeat->Evaluate(0, flow, nullptr, nullptr) : nullptr;
    VeriValue *result = nullptr;
    if (!multiplier || !multiplier->IsConstant()) {
        _repeat->Error("repetition multiplier is not constant");
    } else if (multiplier->HasXZ()) {
        Warning("repetition multiplier contains 'x'");
        result = AllX(context < 0 ? 0u - (unsigned)context : (unsigned)context);
    } else if (multiplier->LongInteger() < 1) {
        Warning("multi-assignment pattern with zero or negative multiplier");
    } else {
        const long long r = multiplier->LongInteger();
        PatternSlots slots(type);
        const unsigned count = slots.GetLayout().Count();
        const unsigned items = _exprs ? _exprs->Size() : 0;
        unsigned failed = 0, position = 0;
        for (unsigned i = 0; i < items && !failed; i++) {
            const VeriExpression *item = static_cast<const VeriExpression *>(_exprs->At(i));
            if (item && item->IsConcatItem()) {
                item->Error("%s is not yet supported for synthesis", "a keyed item in a replicated assignment pattern");
                failed = 1;
            }
        }
        // The items r times, stopping where the positions pass the slots.
        for (long long k = 0; k < r && !failed && position < count; k++) {
            for (unsigned i = 0; i < items && position < count && !failed; i++, position++) {
                const VeriExpression *item = static_cast<const VeriExpression *>(_exprs->At(i));
                if (item && !slots.PlacePositional(item, position, flow, context_id)) failed = 1;
            }
        }
        if (!failed) {
            const long long total = items && r > LLONG_MAX / items ? LLONG_MAX : r * (long long)items;
            if (total != (long long)count)
                Error("expression has %d elements; expected %d", (int)(total > INT_MAX ? INT_MAX : total), (int)count);
            result = slots.Take(context < 0 || (!context && IsSignedExpr()));
        }
    }
    delete multiplier;
    delete owned;
    return result;
}

unsigned elab_util::NeedsTargetType(const VeriExpression *source)
{
    // A pattern, or a '?:' chain with a pattern as one of its values.
    const VeriExpression *at = source;
    while (at && at->GetClassId() == ID_VeriQuestionColon) {
        if (at->GetThenExpression() && IsPatternKind(at->GetThenExpression())) return 1;
        at = at->GetElseExpression();
    }
    return at && IsPatternKind(at);
}

unsigned elab_util::NeedsParameterType(const VeriExpression *value, const VeriIdDef *param)
{
    if (!value || !param || !param->GetDataType()) return 0;
    if (NeedsTargetType(value)) return 1;
    const VeriRange *dims = param->GetDimensions();
    return (value->IsConcat() || value->IsMultiConcat()) && dims && (dims->GetLeft() || dims->GetRight());
}

namespace {

unsigned IsUnpackedArray(const VeriConstraint *type) { return type && type->IsArrayConstraint() && !type->IsPacked(); }

} // namespace

VeriConstraint *elab_util::SourceTypeOf(const VeriExpression *target, const VeriExpression *source, VeriDataFlow *flow)
{
    if (!target || !source) return nullptr;
    if (NeedsTargetType(source)) return target->EvaluateTypeInNewFrame(nullptr, flow, nullptr);
    // A concatenation, or a '?:' chain with one among its values.
    unsigned concat = 0;
    const VeriExpression *at = source;
    while (at && at->GetClassId() == ID_VeriQuestionColon) {
        const VeriExpression *then_value = at->GetThenExpression();
        if (then_value && then_value->GetClassId() == ID_VeriConcat) concat = 1;
        at = at->GetElseExpression();
    }
    if (at && at->GetClassId() == ID_VeriConcat) concat = 1;
    if (!concat) return nullptr;
    VeriConstraint *type = nullptr;
    unsigned bits_only = 0;
    // A plain name: its identifier's type, of bits mostly, which the memo of shapes answers.
    if (!flow && target->GetClassId() == ID_VeriIdRef) type = TypeOfNamed(target->GetId(), &bits_only);
    if (bits_only == 1) return nullptr;
    if (!bits_only) type = target->EvaluateTypeInNewFrame(nullptr, flow, nullptr);
    if (IsUnpackedArray(type)) return type;
    delete type;
    return nullptr;
}

VeriValue *elab_util::EvaluateUnpackedConcat(const VeriExpression *concat, const VeriConstraint *type, VeriDataFlow *flow)
{
    const VeriConstraint *element = type->GetElementConstraint();
    const unsigned word = element ? element->NumOfBits() : 0, total = type->NumOfBits();
    if (!word || !total || total % word) {
        concat->Error("%s is not yet supported for synthesis", "a concatenation of this type");
        return nullptr;
    }
    const Array *items = concat->GetExpressions();
    VeriNonConstVal *result = new VeriNonConstVal(new Array(4));
    unsigned long long bits = 0;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i));
        if (!item) continue;
        // An array of elements gives its words as they are; any other item is one element.
        VeriConstraint *own = NeedsTargetType(item) ? nullptr : item->EvaluateTypeInNewFrame(nullptr, flow, nullptr);
        const unsigned array = IsUnpackedArray(own) && own->NumOfBits() != word;
        const unsigned size = array ? own->NumOfBits() : word;
        delete own;
        if (array && size % word) {
            item->Error("%s is not yet supported for synthesis", "an array of other elements in this concatenation");
            delete result;
            return nullptr;
        }
        const int context = array ? 0 : (item->IsSignedExpr() ? -(int)word : (int)word);
        VeriNonConstVal *value =
            elab_util::Nets(elab_util::Fit(item->Evaluate(context, flow, nullptr, array ? nullptr : element), context));
        if (!value) {
            delete result;
            return nullptr;
        }
        value->Resize(size);
        bits += size;
        if (bits > total) {
            delete value;
            break;
        }
        result = result->AppendValue(value);
    }
    if (bits != total) {
        concat->Error("expression has %d elements; expected %d", (int)((bits + word - 1) / word), (int)(total / word));
        delete result;
        return nullptr;
    }
    result->ClearSigned();
    return result;
}

// ---- Streaming concatenations ----

namespace {

// The slice size of a stream: a type's width or a positive constant; 1 when none is given
// and after an error.
unsigned StreamSlice(const VeriExpression *slice_size, VeriDataFlow *flow)
{
    if (!slice_size) return 1;
    long long s = 0;
    const VeriIdDef *id = slice_size->GetReferencedId();
    if (slice_size->IsDataType() || (id && id->IsTypeParam())) {
        s = slice_size->ElaboratedSize(flow);
    } else if (!elab_util::ConstantInteger(slice_size, &s)) {
        slice_size->Error("'%s' is not a constant", "slice_size");
        s = 1;
    } else if (s < 1) {
        slice_size->Error("size of an unpacked array must be a positive value");
        s = 1;
    }
    return s > 0 && s <= 0x7fffffff ? (unsigned)s : 1;
}

// Visits the bits of a '<<' stream of c bits in stream order, the most significant first:
// visit(stream position, bit of the items). Slices from the least significant end of the
// items come first, each keeping its bit order; the narrower remainder comes last.
template <typename Visit> void ForEachStreamedBit(unsigned c, unsigned slice, Visit visit)
{
    unsigned position = 0;
    for (unsigned low = 0; low < c; low += slice) {
        const unsigned width = c - low < slice ? c - low : slice;
        for (unsigned b = width; b-- > 0;) visit(position++, low + b);
    }
}

} // namespace

VeriValue *VeriStreamingConcat::Evaluate(int context, VeriDataFlow *flow, VeriIdDef *, const VeriConstraint *target) const
{
    VeriWalkLevel level(this, "streaming concatenation");
    if (!level.Entered()) return nullptr;
    unsigned c = ElaboratedSize(flow);
    const unsigned d = context ? (context < 0 ? 0u - (unsigned)context : (unsigned)context) : (target ? target->NumOfBits() : 0);
    // The width of a range of an array's elements (`q with [i +: 2]`) is known once they
    // are selected.
    unsigned ranged = 0;
    for (unsigned i = 0; _exprs && i < _exprs->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(_exprs->At(i));
        if (item && item->GetClassId() == ID_VeriWithExpr) ranged = 1;
    }
    if (d && d < c && !ranged) {
        Error("width of stream is larger than width of %s", "target");
        return nullptr;
    }
    // The streamed items as one packed concatenation.
    VeriNonConstVal *nets = elab_util::EvaluateConcatItems(this, _exprs, flow);
    if (!nets) return nullptr;
    if (ranged) {
        c = nets->Size();
        if (d && d < c) {
            delete nets;
            Error("width of stream is larger than width of %s", "target");
            return nullptr;
        }
    }
    nets->Resize(c);
    nets->ClearSigned();
    if (GetStreamOperator() == VERI_LSHIFT) {
        Array *reordered = new Array(c);
        ForEachStreamedBit(c, StreamSlice(_slice_size, flow),
                           [&](unsigned, unsigned bit) { reordered->InsertLast(nets->GetNet(bit)); });
        delete nets;
        nets = new VeriNonConstVal(reordered);
    }
    if (d > c) {
        VeriNonConstVal *zeros = new VeriNonConstVal(VeriNode::Gnd());
        zeros->Resize(d - c);
        nets = nets->AppendValue(zeros);
    }
    return nets;
}

VeriValue *elab_util::StreamTargetBits(const VeriExpression *target, VeriValue *value, unsigned source_size,
                                       unsigned target_size)
{
    if (!value) return nullptr;
    // A source whose width is not known before it is evaluated has its value's width.
    if (!source_size) source_size = value->Size();
    if (source_size < target_size) {
        target->Error("width of stream is larger than width of %s", "value");
        delete value;
        return nullptr;
    }
    value->Resize(source_size);
    VeriValue *top = value->SelectRange(target_size, source_size - target_size, VeriNode::X());
    delete value;
    return top;
}

VeriNonConstVal *elab_util::UnstreamBits(const VeriStreamingConcat *target, VeriNonConstVal *nets, VeriDataFlow *flow)
{
    if (!nets || target->GetStreamOperator() != VERI_LSHIFT) return nets;
    // Stream position p (from the most significant end) takes the source's bit c-1-p.
    const unsigned c = nets->Size();
    std::vector<Net *> bits(c, VeriNode::X());
    ForEachStreamedBit(c, StreamSlice(target->GetSliceSize(), flow),
                       [&](unsigned position, unsigned bit) { bits[bit] = nets->GetNet(c - 1 - position); });
    delete nets;
    Array *ordered = new Array(c);
    for (unsigned k = c; k-- > 0;) ordered->InsertLast(bits[k]);
    return new VeriNonConstVal(ordered);
}

// ---- inside ----

namespace {

// Whether the expression's value depends on the width it is evaluated at (an operator's
// carries and shifted-out bits); a name, select, call or concatenation only extends, and so
// does a one-bit truth value (a comparison, a logical operator, a reduction, inside), which
// is not evaluated again: a nested inside would be evaluated once per item of every level.
unsigned SizedByContext(const VeriExpression *expr)
{
    const unsigned id = expr ? expr->GetClassId() : 0;
    if (id == ID_VeriQuestionColon) return 1;
    if (id == ID_VeriBinaryOperator) return !IsOneBitBinaryToken(expr->OperType() & 0xfffu);
    return id == ID_VeriUnaryOperator && !IsOneBitUnaryToken(expr->OperType() & 0xfffu);
}

// A comparison of a copy of the left value and the right value (consumed) at the context
// word, as operator oper; null when the right value is null. The left operand is sized by
// the comparison: wider than the left value, left_expr (when given and sized by context) is
// evaluated at the context, so that its carries and shifted-out bits are kept.
VeriValue *CompareAt(const VeriExpression *at, const VeriValue *left, VeriValue *right, int context, unsigned oper,
                     unsigned left_size = 0, const VeriExpression *left_expr = nullptr, VeriDataFlow *flow = nullptr)
{
    right = Fit(right, context);
    if (!right) return nullptr;
    const unsigned width = context < 0 ? (unsigned)-(long long)context : (unsigned)context;
    VeriValue *copy = width > left_size && SizedByContext(left_expr) ? left_expr->Evaluate(context, flow, nullptr, nullptr)
                                                                     : left->Copy();
    copy = Fit(copy, context);
    if (!copy) {
        delete right;
        return nullptr;
    }
    VeriBinaryOperator node(oper, nullptr, nullptr);
    node.SetLinefile(at->GetLinefile());
    return copy->BinaryOperation(&node, right);
}

// A comparison of copies of the left value and an operand at their common width, as
// operator oper; null when the operand gives nothing.
VeriValue *CompareWith(const VeriExpression *at, const VeriValue *left, unsigned left_size, unsigned left_signed,
                       const VeriExpression *operand, unsigned oper, VeriDataFlow *flow,
                       const VeriExpression *left_expr = nullptr)
{
    const unsigned size = operand->ElaboratedSize(flow);
    const unsigned both_signed = left_signed && operand->IsSignedExpr();
    const int context = Context(size > left_size ? size : left_size, both_signed);
    return CompareAt(at, left, operand->Evaluate(context, flow, nullptr, nullptr), context, oper, left_size, left_expr,
                     flow);
}

// Combines two truth values with oper (|| or &&), either may be null.
VeriValue *Combine(VeriValue *a, VeriValue *b, unsigned oper, const VeriExpression *at)
{
    if (!a) return b;
    if (!b) return a;
    VeriBinaryOperator node(oper, nullptr, nullptr);
    node.SetLinefile(at->GetLinefile());
    return a->BinaryOperation(&node, b);
}

// An item of an unpacked array type: whether the left value equals (==?) one of its
// elements, an element of packed type each; 0 in *handled for an item of any other type. Null
// after an error (an array of unpacked elements is refused).
VeriValue *MatchElements(const VeriExpression *item, const VeriValue *left, unsigned left_size, unsigned left_signed,
                         VeriDataFlow *flow, unsigned *handled, const VeriExpression *left_expr)
{
    *handled = 0;
    VeriConstraint *type = item->EvaluateTypeInNewFrame(nullptr, flow, nullptr);
    if (!type || !type->IsArrayConstraint() || type->IsPacked()) {
        delete type;
        return nullptr;
    }
    *handled = 1;
    const VeriConstraint *element = type->GetElementConstraint();
    const unsigned word = element ? element->NumOfBits() : 0, count = type->Length();
    const unsigned word_signed = element && element->IsSigned();
    if (!element || !element->IsPacked() || element->IsRealType() || element->IsString() || !word ||
        type->NumOfBits() != word * count) {
        delete type;
        item->Error("%s is not yet supported for synthesis", "an inside item of this unpacked type");
        return nullptr;
    }
    delete type;
    VeriNonConstVal *nets = elab_util::Nets(item->Evaluate(0, flow, nullptr, nullptr));
    if (!nets || nets->Size() != word * count) {
        delete nets;
        return nullptr;
    }
    const int context = Context(word > left_size ? word : left_size, left_signed && word_signed);
    VeriValue *result = nullptr;
    // The elements from the most significant word, each at the common width.
    for (unsigned k = 0; k < count; k++) {
        VeriValue *part = nets->SelectRange(word, (count - 1 - k) * word, VeriNode::X());
        if (word_signed) part->SetSigned();
        else part->ClearSigned();
        VeriValue *truth = CompareAt(item, left, part, context, VERI_WILDEQUALITY, left_size, left_expr, flow);
        if (!truth) {
            delete result;
            result = nullptr;
            break;
        }
        result = Combine(result, truth, VERI_LOGOR, item);
    }
    delete nets;
    return result;
}


// The truth value of left lying in the range item [lo:hi]; see elab_util::RangeTruth. With
// left_expr, the expression left was evaluated from, a bound wider than left compares
// left_expr evaluated at the bound's width.
VeriValue *RangeTruthOf(const VeriExpression *range, const VeriValue *left, unsigned left_size, unsigned left_signed,
                        VeriDataFlow *flow, const VeriExpression *left_expr)
{
    const VeriExpression *lo = range->GetLeft(), *hi = range->GetRight();
    if (!lo || !hi) return nullptr;
    const unsigned lo_any = lo->HasDollar(), hi_any = hi->HasDollar();
    long long l = 0, h = 0;
    // Empty only where the comparisons agree: bounds past the signed 64-bit range, and a
    // negative bound against an unsigned operand (read as a large value), are compared.
    if (!lo_any && !hi_any && elab_util::ConstantInt64(lo, &l) && elab_util::ConstantInt64(hi, &h) && h < l &&
        (h >= 0 || (left_signed && lo->IsSignedExpr() && hi->IsSignedExpr()))) {
        range->Warning("empty range with constant bounds; low-bound and high-bound may be reversed");
        return new VeriNonConstVal(VeriNode::Gnd());
    }
    if (lo_any && hi_any) return new VeriNonConstVal(VeriNode::Pwr());
    VeriValue *above = lo_any ? nullptr : CompareWith(range, left, left_size, left_signed, lo, VERI_GEQ, flow, left_expr);
    VeriValue *below = hi_any ? nullptr : CompareWith(range, left, left_size, left_signed, hi, VERI_LEQ, flow, left_expr);
    if ((!lo_any && !above) || (!hi_any && !below)) {
        delete above;
        delete below;
        return nullptr;
    }
    return Combine(above, below, VERI_LOGAND, range);
}

} // namespace

VeriValue *VeriBinaryOperator::EvaluateInside(VeriDataFlow *flow) const
{
    if (!_left || !_right) return nullptr;
    const Array *items = _right->IsConcat() ? _right->GetExpressions() : nullptr;
    if (!items) return RefuseEvaluation("this inside operator");
    const unsigned left_size = _left->ElaboratedSize(flow), left_signed = _left->IsSignedExpr();
    VeriValue *left = _left->Evaluate(Context(left_size, left_signed), flow, nullptr, nullptr);
    if (!left) return nullptr;
    // Against a packed value a braced item is a packed concatenation, a value.
    VeriConstraint *left_type = _left->EvaluateTypeInNewFrame();
    const unsigned packed_left = left_type && !(left_type->IsArrayConstraint() && !left_type->IsPacked()) &&
                                 !(left_type->IsRecordConstraint() && !left_type->IsPacked()) &&
                                 !left_type->IsRealType() && !left_type->IsString();
    delete left_type;
    VeriValue *result = nullptr;
    unsigned failed = 0;
    for (unsigned i = 0; i < items->Size() && !failed; i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i));
        if (!item) continue;
        VeriValue *truth = nullptr;
        if (item->IsRange()) {
            truth = RangeTruthOf(item, left, left_size, left_signed, flow, _left);
            if (!truth) {
                failed = 1;
                break;
            }
        } else if ((item->IsConcat() && !packed_left) || item->IsAssignmentPattern() ||
                   item->IsMultiAssignmentPattern()) {
            item->Error("%s is not yet supported for synthesis", "an inside item of an unpacked type");
            failed = 1;
            break;
        } else {
            unsigned handled = 0;
            truth = MatchElements(item, left, left_size, left_signed, flow, &handled, _left);
            if (!handled) truth = CompareWith(item, left, left_size, left_signed, item, VERI_WILDEQUALITY, flow, _left);
        }
        if (!truth) {
            failed = 1;
            break;
        }
        result = Combine(result, truth, VERI_LOGOR, this);
    }
    if (failed) {
        delete result;
        delete left;
        return nullptr;
    }
    if (!result) return left;
    delete left;
    return result;
}

VeriValue *elab_util::RangeTruth(const VeriExpression *range, const VeriValue *left, unsigned left_size,
                                 unsigned left_signed, VeriDataFlow *flow)
{
    return RangeTruthOf(range, left, left_size, left_signed, flow, nullptr);
}
