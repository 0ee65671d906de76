// Constant values made from declared types: a value of the type from its bit string, the
// empty aggregate an assignment pattern fills, the index test, the application of one keyed
// pattern item, the value a variable holds before its first assignment; and the values of
// enumeration literals computed from their declarations.
#include <cstdint>
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriElab_Util.h"
#include "VeriExprEval_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokens.h"
#include "VeriUtil_Stat.h"

using eval_util::Magnitude;

// ---- Values from bits ----

VeriBaseValue *VeriConstraint::CreateConstValueFromBits(const char *bits) const
{
    if (!bits) return nullptr;
    const unsigned token = GetType();
    if (token == VERI_INTEGER || token == VERI_INT) return new VeriInteger(BitStrings::BinToInt(bits, IsSigned()));
    if (token == VERI_REAL || token == VERI_REALTIME || token == VERI_SHORTREAL)
        return new VeriReal((double)BitStrings::BinToLong(bits, IsSigned()));
    return VeriBasedNumber::FromBits(Strings::dup(bits), IsSigned());
}

VeriBaseValue *VeriArrayConstraint::CreateConstValueFromBits(const char *bits) const
{
    if (!bits || !_element_constraint) return nullptr;
    if (IsPacked()) return VeriConstraint::CreateConstValueFromBits(bits);
    const uint64_t w = _element_constraint->NumOfBits();
    const uint64_t n = _index_constraint ? _index_constraint->Length() : 1;
    if (!w || Strings::len(bits) < w * n) return nullptr;
    Array *elements = new Array((unsigned)n);
    char *piece = Strings::allocate(w);
    for (uint64_t j = 0; j < n; j++) {
        std::memcpy(piece, bits + j * w, w);
        piece[w] = 0;
        elements->InsertLast(_element_constraint->CreateConstValueFromBits(piece));
    }
    Strings::free(piece);
    return new VeriArrayValue(elements, 0);
}

VeriBaseValue *VeriRecordConstraint::CreateConstValueFromBits(const char *bits) const
{
    if (!bits) return nullptr;
    if (GetRecordToken() == VERI_UNION) return _base_constraint ? _base_constraint->CreateConstValueFromBits(bits) : nullptr;
    if (!_members) return nullptr;
    Array *elements = new Array(_members->Size());
    uint64_t pos = 0;
    const uint64_t length = Strings::len(bits);
    for (unsigned i = 0; i < _members->Size(); i++) {
        const VeriConstraint *member = static_cast<const VeriConstraint *>(_members->At(i));
        const uint64_t w = member ? member->NumOfBits() : 0;
        if (!w) continue;
        if (pos + w > length) break;
        char *piece = Strings::allocate(w);
        std::memcpy(piece, bits + pos, w);
        piece[w] = 0;
        pos += w;
        elements->InsertLast(member->CreateConstValueFromBits(piece));
        Strings::free(piece);
    }
    return new VeriArrayValue(elements, 0);
}

// ---- Empty aggregates ----

namespace {

VeriBaseValue *EmptyArray(uint64_t count, unsigned is_signed)
{
    if (!count || count > BitStrings::WidthLimit()) return nullptr;
    Array *elements = new Array((unsigned)count);
    for (uint64_t i = 0; i < count; i++) elements->InsertLast(nullptr);
    VeriBaseValue *value = new VeriArrayValue(elements, 0);
    if (is_signed) value->SetSigned();
    return value;
}

} // namespace

VeriBaseValue *VeriConstraint::CreateArrayValue(unsigned) const { return nullptr; }

VeriBaseValue *VeriScalarTypeConstraint::CreateArrayValue(unsigned) const { return EmptyArray(NumOfBits(), IsSigned()); }

VeriBaseValue *VeriEnumConstraint::CreateArrayValue(unsigned per_bit) const
{
    return EmptyArray(per_bit ? NumOfBits() : 1, IsSigned());
}

VeriBaseValue *VeriArrayConstraint::CreateArrayValue(unsigned per_bit) const
{
    VeriBaseValue *value = EmptyArray(Length(), IsSigned());
    if (value && _element_constraint) value->SetDefaultElement(_element_constraint->CreateArrayValue(per_bit));
    return value;
}

VeriBaseValue *VeriRecordConstraint::CreateArrayValue(unsigned) const
{
    if (!_members) return nullptr;
    if (GetRecordToken() == VERI_UNION && IsPacked())
        return _base_constraint ? _base_constraint->CreateArrayValue(0) : nullptr;
    const unsigned count = GetRecordToken() == VERI_UNION ? (_members->Size() ? 1 : 0) : _members->Size();
    Array *elements = new Array(count ? count : 1);
    for (unsigned i = 0; i < count; i++) {
        const VeriConstraint *member = static_cast<const VeriConstraint *>(_members->At(i));
        elements->InsertLast(member ? member->CreateArrayValue(1) : nullptr);
    }
    VeriBaseValue *value = new VeriArrayValue(elements, 0);
    value->SetArrayFlag1();
    if (IsSigned()) value->SetSigned();
    return value;
}

// ---- The index test ----

unsigned VeriConstraint::IsConstIndexInRange(const VeriBaseValue *) const { return 0; }

unsigned VeriRangeConstraint::IsConstIndexInRange(const VeriBaseValue *value) const
{
    if (!value) return 0;
    const int64_t i = value->Integer();
    return i >= Low() && i <= High();
}

unsigned VeriScalarTypeConstraint::IsConstIndexInRange(const VeriBaseValue *value) const
{
    if (!value) return 0;
    const int64_t i = value->Integer();
    return i >= 0 && i < (int64_t)NumOfBits();
}

unsigned VeriArrayConstraint::IsConstIndexInRange(const VeriBaseValue *value) const
{
    return _index_constraint ? _index_constraint->IsConstIndexInRange(value) : 0;
}

unsigned VeriEnumConstraint::IsConstIndexInRange(const VeriBaseValue *value) const
{
    return _base_constraint ? _base_constraint->IsConstIndexInRange(value) : 0;
}

// ---- Default values ----

VeriBaseValue *VeriScalarTypeConstraint::CreateDefaultConstValue(unsigned is_signed) const
{
    if (_type == VERI_STRING) return new VeriAsciiString("", 1);
    if (_type == VERI_INT && IsSigned()) return new VeriInteger(0);
    if (IsRealType()) return new VeriReal(0.0);
    return VeriConstraint::CreateDefaultConstValue(is_signed);
}

VeriBaseValue *VeriRangeConstraint::CreateDefaultConstValue(unsigned) const { return nullptr; }

VeriBaseValue *VeriEnumConstraint::CreateDefaultConstValue(unsigned is_signed) const
{
    VeriIdDef *first = _literals && _literals->Size() ? static_cast<VeriIdDef *>(_literals->At(0)) : nullptr;
    if (first) return new VeriEnumVal(first);
    return VeriConstraint::CreateDefaultConstValue(is_signed);
}

VeriBaseValue *VeriArrayConstraint::CreateDefaultConstValue(unsigned is_signed) const
{
    if (IsPacked() && (!_element_constraint || _element_constraint->NumOfBits() <= 1))
        return VeriConstraint::CreateDefaultConstValue(is_signed);
    VeriBaseValue *value = EmptyArray(Length(), is_signed);
    if (value && _element_constraint) value->SetDefaultElement(_element_constraint->CreateDefaultConstValue(0));
    return value;
}

VeriBaseValue *VeriRecordConstraint::CreateDefaultConstValue(unsigned) const
{
    if (!_members) return nullptr;
    Array *elements = new Array(_members->Size() ? _members->Size() : 1);
    for (unsigned i = 0; i < _members->Size(); i++) {
        const VeriConstraint *member = static_cast<const VeriConstraint *>(_members->At(i));
        const VeriIdDef *id = _member_ids && i < _member_ids->Size() ? static_cast<const VeriIdDef *>(_member_ids->GetValueAt(i)) : nullptr;
        const VeriExpression *initial = id ? id->GetInitialValue() : nullptr;
        VeriBaseValue *value = initial ? initial->StaticEvaluate(0, nullptr, nullptr, 0) : nullptr;
        if (!value && member) value = member->CreateDefaultConstValue(0);
        elements->InsertLast(value);
    }
    VeriBaseValue *value = new VeriArrayValue(elements, 0);
    value->SetArrayFlag1();
    if (IsSigned()) value->SetSigned();
    return value;
}

// ---- Keyed pattern items ----

namespace {

// Stores the value at the position of the aggregate (deleted without one).
void Store(VeriBaseValue *aggregate, VeriBaseValue *value, unsigned position)
{
    if (aggregate) aggregate->SetElement(value, position);
    else delete value;
}

VeriBaseValue *CopyOf(const VeriBaseValue *value) { return value ? value->Copy() : nullptr; }

// The class of a scalar type token: the single-bit vector keywords are one class.
unsigned ScalarClass(unsigned token)
{
    return token == VERI_BIT || token == VERI_LOGIC || token == VERI_REG || !token ? 1u : token;
}

unsigned IsSameScalarClass(const VeriConstraint *a, const VeriConstraint *b)
{
    const VeriConstraint *ea = a->IsArrayConstraint() ? a->GetInnerConstraint(a->NumOfPackedDimensions()) : a;
    const VeriConstraint *eb = b->IsArrayConstraint() ? b->GetInnerConstraint(b->NumOfPackedDimensions()) : b;
    return ScalarClass(ea ? ea->GetType() : 0) == ScalarClass(eb ? eb->GetType() : 0);
}

} // namespace

namespace eval_util {

// The item expression evaluated against the constraint as a pattern element.
VeriBaseValue *EvaluateAgainst(const VeriExpression *expr, const VeriConstraint *type, uint64_t width_override,
                               VeriConstEvalFrame *frame, unsigned quiet, unsigned check_only, unsigned *failed)
{
    const uint64_t w = width_override ? width_override : type->NumOfBits();
    const int64_t r = expr->SizeSign(frame, type);
    const uint64_t m = Magnitude(r) > w ? Magnitude(r) : w;
    VeriBaseValue *value = expr->StaticEvaluateAssignmentPattern(ToSize(Signed(m, r < 0)), frame,
                                                                 const_cast<VeriConstraint *>(type), quiet, check_only);
    if (!value) {
        if (check_only) return new VeriInteger(0);
        *failed = 1;
    }
    return value;
}

} // namespace eval_util

unsigned VeriConstraint::Constrain(VeriBaseValue *, const VeriExpression *, const VeriConstraint *, const VeriBaseValue *,
                                   unsigned, VeriConstEvalFrame *, const VeriConstraint *, unsigned *, unsigned,
                                   unsigned, Set *) const
{
    return 0;
}

unsigned VeriScalarTypeConstraint::Constrain(VeriBaseValue *aggregate, const VeriExpression *expr,
                                             const VeriConstraint *key, const VeriBaseValue *key_value,
                                             unsigned position, VeriConstEvalFrame *frame, const VeriConstraint *top,
                                             unsigned *failed, unsigned quiet, unsigned check_only, Set *) const
{
    VeriBaseValue *element = aggregate ? aggregate->GetElement(position) : nullptr;
    if (element && element->HasNoElementValue()) element = nullptr;
    const unsigned at_top = this == top;
    VeriBaseValue *fill = at_top ? aggregate : element;
    if (!at_top && !key && element) return 1;
    if (key) {
        if (key->IsAssignmentCompatible(this) && !at_top) {
            Store(aggregate, CopyOf(key_value), position);
            return 1;
        }
        if (element || !IsSameScalarClass(key, this) || !top || top->IsRecordConstraint() ||
            (top->IsArrayConstraint() && top->GetElementConstraint() && top->GetElementConstraint()->IsRecordConstraint()) ||
            (VeriNode::_shallow_label_type_match && !at_top))
            return 0;
        VeriBaseValue *made = nullptr;
        if (top->IsScalarType()) {
            if (!aggregate) return 0;
            fill = aggregate;
        } else if (!fill) {
            made = CreateArrayValue(1);
            if (aggregate && made) {
                aggregate->SetElement(made, position);
                fill = aggregate->GetElement(position);
                made = nullptr;
            } else {
                fill = made;
            }
        }
        const uint64_t d = key->NumOfBits(), n = NumOfBits();
        VeriBaseValue *v = key_value && key_value->Type() != VeriBaseValue::REAL ? key_value->Copy() : nullptr;
        if (v) v = v->Adjust((unsigned)d, v->IsSigned(), 1, 0);
        char *bits = v ? v->GetBinaryString() : nullptr;
        delete v;
        if (!bits || !d || !fill) {
            Strings::free(bits);
            delete made;
            expr->Error("illegal context for real expression");
            return 0;
        }
        for (uint64_t start = 0; start < n; start += d) {
            for (uint64_t k = 0; k < d && start + k < n; k++) {
                char literal[5] = {'1', '\'', 'b', bits[k], 0};
                fill->SetElement(new VeriBasedNumber(literal), (unsigned)(start + k));
            }
        }
        Strings::free(bits);
        delete made;
        return 1;
    }
    VeriBaseValue *value = eval_util::EvaluateAgainst(expr, this, top && top->IsScalarType() ? 1 : 0, frame, quiet,
                                                      check_only, failed);
    if (!value) return 0;
    if (top && top->IsScalarType()) {
        if (!fill) {
            VeriBaseValue *made = CreateArrayValue(1);
            if (!made) {
                delete value;
                return 0;
            }
            Store(aggregate, made, position);
            fill = aggregate ? aggregate->GetElement(position) : nullptr;
            if (!fill) {
                delete value;
                return 0;
            }
        }
        value = value->Adjust(1, 0, 0, 0);
        for (unsigned i = 0; value && i < NumOfBits(); i++)
            if (!fill->GetElement(i)) fill->SetElement(value->Copy(), i);
        delete value;
        return 1;
    }
    if (IsIntegerType() && value->Type() == VeriBaseValue::REAL) {
        VeriBaseValue *integer = new VeriInteger(value->Integer());
        delete value;
        value = integer;
    }
    Store(aggregate, value, position);
    return 1;
}

unsigned VeriEnumConstraint::Constrain(VeriBaseValue *aggregate, const VeriExpression *expr, const VeriConstraint *key,
                                       const VeriBaseValue *key_value, unsigned position, VeriConstEvalFrame *frame,
                                       const VeriConstraint *top, unsigned *failed, unsigned quiet,
                                       unsigned check_only, Set *) const
{
    if (!aggregate) return 0;
    VeriBaseValue *element = aggregate->GetElement(position);
    if (key) {
        if (!key->IsAssignmentCompatible(this) || this == top) return 0;
        Store(aggregate, CopyOf(key_value), position);
        return 1;
    }
    if (element && !element->HasNoElementValue()) return 1;
    if (!expr) return 0;
    VeriBaseValue *value = eval_util::EvaluateAgainst(expr, this, 0, frame, quiet, check_only, failed);
    if (!value) return 0;
    if (this == top && aggregate->NumOfElements() > 1) {
        for (unsigned i = 0; i < NumOfBits(); i++)
            if (!aggregate->GetElement(i)) aggregate->SetElement(value->Copy(), i);
        delete value;
        return 1;
    }
    Store(aggregate, value, position);
    return 1;
}

unsigned VeriArrayConstraint::Constrain(VeriBaseValue *aggregate, const VeriExpression *expr, const VeriConstraint *key,
                                        const VeriBaseValue *key_value, unsigned position, VeriConstEvalFrame *frame,
                                        const VeriConstraint *top, unsigned *failed, unsigned quiet,
                                        unsigned check_only, Set *covered) const
{
    if (!expr) return 0;
    const unsigned at_top = this == top;
    VeriBaseValue *x = at_top ? aggregate : (aggregate ? aggregate->GetElement(position) : nullptr);
    if (!key && !at_top && x && !x->HasMissingElement()) return 1;
    VeriBaseValue *shared_default = nullptr;
    if (key && !at_top && aggregate && !aggregate->GetElement(position) && aggregate->GetDefaultElement()) {
        shared_default = aggregate->GetDefaultElement();
        // Copy on write: the element is made from the default.
        aggregate->SetElement(shared_default->Copy(), position);
        x = aggregate->GetElement(position);
    }
    const VeriConstraint *element = _element_constraint;
    if (!element) return 0;
    VeriConstraint *expr_type = expr->EvaluateTypeInNewFrame(frame);
    unsigned whole = 0;
    if (!key) {
        if (top && IsPacked() && !top->IsScalarType() && element->IsScalarType() &&
            !(top->IsArrayConstraint() && top->IsPacked() && top->GetElementConstraint() &&
              top->GetElementConstraint()->IsScalarType() &&
              (top->NumOfPackedDimensions() == 1 || element->IsEnumConstraint()))) {
            whole = 1;
        } else if (expr_type && !expr_type->IsPacked() && CheckAssignment(expr_type, nullptr, 21)) {
            whole = 1;
        } else if ((expr->IsAssignmentPattern() || expr->IsMultiAssignmentPattern()) && top && top->IsArrayConstraint() &&
                   top != this) {
            whole = 1;
        }
    }
    delete expr_type;
    if (whole) {
        VeriBaseValue *existing = aggregate ? aggregate->GetElement(position) : nullptr;
        if (existing && !existing->HasNoElementValue()) return 1;
        VeriBaseValue *value = eval_util::EvaluateAgainst(expr, this, 0, frame, quiet, check_only, failed);
        if (!value) return 0;
        if (value->Type() != VeriBaseValue::ARRAY) value = value->Adjust(NumOfBits(), IsSigned(), 0, IsTwoState());
        Store(aggregate, value, position);
        return 1;
    }
    if (key) {
        if (key->IsAssignmentCompatible(this) && !at_top) {
            if (covered) covered->Insert(this);
            Store(aggregate, CopyOf(key_value), position);
            return 1;
        }
        if (top && IsPacked() && (top->IsRecordConstraint() || (VeriNode::_shallow_label_type_match && !at_top))) return 0;
    }
    if (covered && covered->Get(this)) return 0;
    VeriBaseValue *made = nullptr;
    if (!x && key && key->NumOfBits() == 1) {
        made = CreateArrayValue(1);
        if (aggregate && made) {
            aggregate->SetElement(made, position);
            x = aggregate->GetElement(position);
            made = nullptr;
        } else {
            x = made;
        }
    }
    unsigned applied = 0;
    const unsigned n = Length();
    for (unsigned i = 0; i < n; i++) {
        const VeriBaseValue *before = !key && x ? x->GetElement(i) : nullptr;
        const unsigned empty = !key && (!before || before->HasNoElementValue());
        if (!element->Constrain(x, expr, key, key_value, i, frame, top, failed, quiet, check_only, covered)) continue;
        applied = 1;
        if (!key && empty && x) {
            VeriBaseValue *filled = x->TakeElement(i);
            x->SetDefaultElement(filled);
            for (unsigned k = 0; k < n; k++) {
                const VeriBaseValue *e = x->GetElement(k);
                if (e && e->HasNoElementValue()) delete x->TakeElement(k);
            }
            break;
        }
    }
    delete made;
    return applied;
}

unsigned VeriRecordConstraint::Constrain(VeriBaseValue *aggregate, const VeriExpression *expr, const VeriConstraint *key,
                                         const VeriBaseValue *key_value, unsigned position, VeriConstEvalFrame *frame,
                                         const VeriConstraint *top, unsigned *failed, unsigned quiet,
                                         unsigned check_only, Set *covered) const
{
    if (!expr) return 0;
    const unsigned is_union = GetRecordToken() == VERI_UNION;
    const VeriConstraint *c3 = is_union && IsPacked() && _base_constraint ? _base_constraint : this;
    const VeriConstraint *c4 = is_union && _base_constraint ? _base_constraint : this;
    const unsigned at_top = this == top;
    if (key && (key->IsAssignmentCompatible(c3) || (c3 != this && key->IsAssignmentCompatible(this))) && !at_top) {
        if (covered) covered->Insert(this);
        Store(aggregate, CopyOf(key_value), position);
        return 1;
    }
    if (covered && covered->Get(this)) return 0;
    VeriConstraint *expr_type = expr->EvaluateTypeInNewFrame(frame);
    unsigned whole = 0;
    if (!key) {
        if (is_union && expr_type && c4->CheckAssignment(expr_type, nullptr, 21)) whole = 1;
        else if (!at_top && expr_type && c4->CheckElementWidths(expr_type, nullptr, 0)) whole = 1;
        else if ((expr->IsAssignmentPattern() || expr->IsMultiAssignmentPattern()) && top && top->IsArrayConstraint()) whole = 1;
    }
    delete expr_type;
    if (whole) {
        VeriBaseValue *existing = aggregate ? aggregate->GetElement(position) : nullptr;
        if (existing && !existing->HasMissingElement()) return 1;
        VeriBaseValue *value = eval_util::EvaluateAgainst(expr, this, 0, frame, quiet, check_only, failed);
        if (!value) return 0;
        Store(aggregate, value, position);
        return 1;
    }
    VeriBaseValue *x = at_top ? aggregate : (aggregate ? aggregate->GetElement(position) : nullptr);
    if (!at_top && !key && x && !x->HasMissingElement()) return 1;
    if (!_members) return 0;
    unsigned applied = 0, handed = 0;
    if (key && key->IsRecordConstraint()) {
        for (unsigned i = 0; i < _members->Size(); i++) {
            const VeriConstraint *member = static_cast<const VeriConstraint *>(_members->At(i));
            if (!member || !key->IsCompatible(member)) continue;
            handed = 1;
            if (member->Constrain(x, expr, key, key_value, i, frame, top, failed, quiet, check_only, covered)) applied = 1;
        }
        if (handed) return applied;
    }
    for (unsigned i = 0; i < _members->Size(); i++) {
        const VeriConstraint *member = static_cast<const VeriConstraint *>(_members->At(i));
        if (!member) continue;
        if (member->Constrain(x, expr, key, key_value, i, frame, top, failed, quiet, check_only, covered)) applied = 1;
        if (is_union) break;
    }
    return applied;
}

// ---- Enumeration literals ----

namespace {

// Literal values kept between evaluations while no parameter or identifier value changes
// (and none is kept whose computation asked for a message): a literal whose value names the
// one before is evaluated after the literals before it, each of which then takes the value
// kept, so a long list of such literals nests one evaluation deep, not one per literal.
Map *s_kept_literals = nullptr; // literal -> its value (owned)
unsigned long s_kept_params = 0, s_kept_values = 0;
unsigned s_kept_tree = 0;

// Deletes a map of literals to the T objects it owns.
template <typename T> void DropOwnedValues(Map *&map)
{
    if (!map) return;
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) delete static_cast<T *>(item->Value());
    delete map;
    map = nullptr;
}

void DropKeptLiterals() { DropOwnedValues<VeriBaseValue>(s_kept_literals); }

unsigned KeptLiteralsHold()
{
    return s_kept_params == VeriParamValueTable::Generation() && s_kept_values == elab_util::IdValueGeneration() &&
           s_kept_tree == VeriParamId::ValuesEpoch();
}

const VeriBaseValue *KeptLiteral(const VeriIdDef *literal)
{
    if (!s_kept_literals) return nullptr;
    if (!KeptLiteralsHold()) {
        DropKeptLiterals();
        return nullptr;
    }
    return static_cast<const VeriBaseValue *>(s_kept_literals->GetValue(literal));
}

void KeepLiteral(const VeriIdDef *literal, const VeriBaseValue *value, const eval_util::ParamNesting::Marks &marks)
{
    if (!value || !marks.Hold()) return;
    if (s_kept_literals && !KeptLiteralsHold()) DropKeptLiterals();
    if (!s_kept_literals) {
        s_kept_literals = new Map(POINTER_HASH, 64);
        s_kept_params = marks.params;
        s_kept_values = marks.values;
        s_kept_tree = marks.tree;
    }
    delete static_cast<VeriBaseValue *>(s_kept_literals->GetValue(literal));
    s_kept_literals->Insert(literal, value->Copy(), 1);
}

// Values of literals whose list names only parameters (and constants): they hold while no
// parameter value and no part of the tree changes, whatever the RTL values do. Reading such a
// literal sets values on the list's literals written without one (the previous plus one) for
// the span of the read and removes them after; the tree is then as before, so the values are
// carried over to the epoch after the span when nothing else changed. Within the span the
// values hold too, so a literal read inside it finds the one before it kept, and a list read
// literal by literal makes each value once.
Map *s_param_literals = nullptr; // literal -> its value (owned)
Map *s_param_lists = nullptr;    // literal list -> 1 when it names only parameters, 2 when not
Map *s_param_forms = nullptr;    // literal without a value -> 1 when counted on by reference, 2 as a constant
Map *s_param_places = nullptr;   // literal of such a list -> its place in the list plus one
unsigned long s_param_table = 0; // VeriParamValueTable::Generation() they hold under
unsigned s_param_epoch = 0;      // VeriParamId::ValuesEpoch() they hold at
const Array *s_span_list = nullptr; // the list whose temporary values are set, if any
unsigned s_span_epoch = 0;          // the epoch once they are set

void DropParamLiterals()
{
    DropOwnedValues<VeriBaseValue>(s_param_literals);
    delete s_param_lists;
    delete s_param_forms;
    delete s_param_places;
    s_param_lists = nullptr;
    s_param_forms = nullptr;
    s_param_places = nullptr;
}

unsigned ParamLiteralsHold()
{
    const unsigned now = VeriParamId::ValuesEpoch();
    return s_param_lists && s_param_table == VeriParamValueTable::Generation() &&
           (now == s_param_epoch || (s_span_list && now == s_span_epoch));
}

// Whether an expression is made of constants and parameters (not enumeration literals, whose
// values come from their own lists) by operators only, nested at most a few levels.
unsigned NamesParamsOnly(const VeriExpression *expr, unsigned depth)
{
    if (!expr || depth > 16) return 0;
    switch (expr->GetClassId()) {
    case ID_VeriIntVal:
    case ID_VeriConstVal: return 1;
    case ID_VeriIdRef: {
        const VeriIdDef *id = expr->GetId();
        return id && id->IsParam() && !id->IsTypeParam() && !id->IsEnumLiteral();
    }
    case ID_VeriUnaryOperator: return NamesParamsOnly(expr->GetArg(), depth + 1);
    case ID_VeriBinaryOperator:
        return NamesParamsOnly(expr->GetLeft(), depth + 1) && NamesParamsOnly(expr->GetRight(), depth + 1);
    default: return 0;
    }
}

// Whether the values of the list's literals are kept there (outside a span: the list names
// only parameters; inside one: it is the span's list).
unsigned ParamLiteralsApply(const Array *literals)
{
    if (!literals) return 0;
    if (s_span_list) return literals == s_span_list && ParamLiteralsHold();
    if (!ParamLiteralsHold()) {
        DropParamLiterals();
        s_param_literals = new Map(POINTER_HASH, 64);
        s_param_lists = new Map(POINTER_HASH, 4);
        s_param_forms = new Map(POINTER_HASH, 64);
        s_param_places = new Map(POINTER_HASH, 64);
        s_param_table = VeriParamValueTable::Generation();
        s_param_epoch = VeriParamId::ValuesEpoch();
    }
    if (const void *known = s_param_lists->GetValue(literals)) return known == (const void *)1;
    unsigned only = 1;
    for (unsigned i = 0; only && i < literals->Size(); i++) {
        const VeriIdDef *l = static_cast<const VeriIdDef *>(literals->At(i));
        const VeriExpression *given = l ? l->GetInitialValue() : nullptr;
        if (given && !NamesParamsOnly(given, 0)) only = 0;
    }
    s_param_lists->Insert(literals, only ? (void *)1 : (void *)2);
    for (unsigned i = 0; only && i < literals->Size(); i++)
        if (const void *l = literals->At(i)) s_param_places->Insert(l, (void *)(uintptr_t)(i + 1), 1);
    return only;
}

// The value kept for a literal of a list that names only parameters, if any.
const VeriBaseValue *KeptOnParams(const VeriIdDef *literal)
{
    return ParamLiteralsHold() ? static_cast<const VeriBaseValue *>(s_param_literals->GetValue(literal)) : nullptr;
}

// The literal's place in its list (the list's size when it is not there).
unsigned PlaceInList(const Array *literals, const VeriIdDef *literal, unsigned on_params)
{
    if (on_params && s_param_places) {
        const uintptr_t place = (uintptr_t)s_param_places->GetValue(literal);
        if (place && place <= literals->Size() && literals->At((unsigned)place - 1) == literal) return (unsigned)place - 1;
    }
    unsigned at = 0;
    while (at < literals->Size() && literals->At(at) != literal) at++;
    return at;
}

// Evaluates (and so keeps) the literals of the literal's list before it, from the last one
// kept on.
void EvaluateLiteralsBefore(VeriIdDef *literal, const Array *literals, unsigned on_params)
{
    if (!literals) return;
    const unsigned at = PlaceInList(literals, literal, on_params);
    if (at >= literals->Size()) return;
    unsigned from = at;
    while (from > 0) {
        const VeriIdDef *before = static_cast<const VeriIdDef *>(literals->At(from - 1));
        if (KeptLiteral(before) || (on_params && KeptOnParams(before))) break;
        from--;
    }
    for (unsigned i = from; i < at; i++) {
        VeriIdDef *before = static_cast<VeriIdDef *>(literals->At(i));
        if (before && before->GetInitialValue() && !before->HasRecursionGuard()) VeriEnumVal evaluated(before);
    }
}

// Whether a value written for a literal lets the next literal, written without one, take it
// plus one as a constant (rather than as a reference to that literal plus one).
unsigned CountsOnAsConstant(const VeriExpression *value)
{
    return value && value->IsConst() && (!value->IsUnsized() || value->IsIntVal()) && !value->IsUnbasedUnsized() &&
           !value->HasXZ();
}

// Constants made for literals written without a value: each is the one before plus one,
// counted from a constant written in the source, so it depends on no parameter or identifier
// value and is kept until an identifier is deleted (whose address may then name another
// literal). A list read literal by literal so makes each constant once rather than the whole
// list again per literal.
Map *s_made_literals = nullptr; // literal -> its constant (owned)
unsigned s_made_tree = 0;

void DropMadeLiterals() { DropOwnedValues<VeriExpression>(s_made_literals); }

VeriExpression *MadeLiteral(const VeriIdDef *literal)
{
    if (!s_made_literals) return nullptr;
    if (s_made_tree != VeriParamId::ValuesEpoch()) {
        DropMadeLiterals();
        return nullptr;
    }
    return static_cast<VeriExpression *>(s_made_literals->GetValue(literal));
}

// The constant a literal written without a value takes: counted on from the nearest literal
// before it with a value (written, or made and kept), or 0 at the start of the list. Null when
// that count does not stay constant (a value before it names parameters, say); the caller then
// builds the whole list's values as references.
VeriExpression *ChainedLiteralValue(const VeriIdDef *literal)
{
    if (VeriExpression *kept = MadeLiteral(literal)) return kept;
    const VeriDataType *type = literal->GetEffectiveDataType();
    // (A string-typed literal is sized by its value.)
    const Array *literals = type && type->GetTypeKeyword() != VERI_STRING ? type->GetEnumIds() : nullptr;
    unsigned at = 0;
    while (literals && at < literals->Size() && literals->At(at) != literal) at++;
    if (!literals || at >= literals->Size()) return nullptr;
    unsigned from = at;
    const VeriIdDef *previous = nullptr;
    for (; from > 0; from--) {
        const VeriIdDef *l = static_cast<const VeriIdDef *>(literals->At(from - 1));
        if (l && (l->GetInitialValue() || MadeLiteral(l))) {
            previous = l;
            break;
        }
    }
    const VeriExpression *prev_value = previous ? previous->GetInitialValue() : nullptr;
    if (previous && !prev_value) prev_value = MadeLiteral(previous);
    // The run goes on past the literal up to the next one with a value, so that the literals
    // after it find theirs kept without looking for their place in the list.
    VeriExpression *own = nullptr;
    for (unsigned i = from; i < literals->Size(); i++) {
        const VeriIdDef *l = static_cast<const VeriIdDef *>(literals->At(i));
        if (!l) continue;
        if (i > at && (l->GetInitialValue() || MadeLiteral(l))) break;
        VeriExpression *made = nullptr;
        if (!previous) {
            made = new VeriIntVal(0);
        } else if (CountsOnAsConstant(prev_value)) {
            VeriBaseValue *v = prev_value->StaticEvaluate(0, nullptr, nullptr, 0);
            if (v) v = v->AddInteger(1);
            made = v ? v->CreateExpression(l) : nullptr;
            delete v;
        }
        if (!made) break;
        made->SetLinefile(l->GetLinefile());
        if (!s_made_literals) {
            s_made_literals = new Map(POINTER_HASH, 64);
            s_made_tree = VeriParamId::ValuesEpoch();
        }
        s_made_literals->Insert(l, made, 1);
        if (i == at) own = made;
        previous = l;
        prev_value = made;
    }
    return own;
}

} // namespace

VeriEnumVal::VeriEnumVal(VeriIdDef *literal) : _id(literal), _value(nullptr), _type(nullptr) { EvaluateLiteralValue(); }

void VeriEnumVal::EvaluateLiteralValue()
{
    VeriIdDef *literal = _id;
    if (!literal || literal->HasRecursionGuard()) return;
    if (const VeriBaseValue *kept = KeptLiteral(literal)) {
        delete _value;
        _value = kept->Copy();
        return;
    }
    const VeriDataType *own_type = literal->GetEffectiveDataType();
    const Array *list = own_type ? own_type->GetEnumIds() : nullptr;
    // (A constant written for the literal needs no kept value.)
    const VeriExpression *written = literal->GetInitialValue();
    const unsigned on_params = written && written->IsConst() ? 0 : ParamLiteralsApply(list);
    if (const VeriBaseValue *kept = on_params ? KeptOnParams(literal) : nullptr) {
        delete _value;
        _value = kept->Copy();
        return;
    }
    if (literal->GetInitialValue() && !literal->GetInitialValue()->IsConst())
        EvaluateLiteralsBefore(literal, list, on_params);
    const eval_util::ParamNesting::Marks marks;
    Map temporary(POINTER_HASH, 2);
    // A literal counted on as a constant is evaluated from its kept constant, which names no
    // other literal: no list of values is built for it.
    // (Nor is one made when the literal before is kept and was counted on by reference: the
    // count is then no constant.)
    const VeriExpression *chained = nullptr;
    if (!literal->GetInitialValue()) {
        const unsigned at = list ? PlaceInList(list, literal, on_params) : 0;
        const VeriIdDef *before = on_params && at && list && at < list->Size()
                                      ? static_cast<const VeriIdDef *>(list->At(at - 1))
                                      : nullptr;
        const unsigned by_reference =
            before && KeptOnParams(before) && s_param_forms->GetValue(before) == (const void *)1;
        if (!by_reference) chained = ChainedLiteralValue(literal);
    }
    // The span of the temporary values: opened when the kept values hold at the tree as it was.
    unsigned span = 0;
    if (on_params && !chained && !literal->GetInitialValue() && !s_span_list && ParamLiteralsHold() &&
        s_param_epoch == VeriParamId::ValuesEpoch() && s_param_epoch == marks.tree) {
        s_span_list = list;
        span = 1;
    }
    if (!chained && !literal->GetInitialValue()) {
        // Literals written without a value take the previous one's plus one, for the span of
        // this computation. In a span only those from the nearest literal before with a value
        // (written, or kept and counted on by reference) up to this one are needed: those before
        // are read from the kept values.
        const VeriDataType *type = literal->GetEffectiveDataType();
        const Array *literals = type ? type->GetEnumIds() : nullptr;
        VeriIdDef *previous = nullptr;
        unsigned from = 0, to = literals ? literals->Size() : 0;
        if (span) {
            const unsigned at = PlaceInList(literals, literal, on_params);
            to = at < to ? at + 1 : to;
            for (unsigned j = at < to ? at : 0; j-- > 0;) {
                VeriIdDef *l = static_cast<VeriIdDef *>(literals->At(j));
                if (l && (l->GetInitialValue() || (KeptOnParams(l) && s_param_forms->GetValue(l) == (const void *)1))) {
                    from = j + 1;
                    previous = l;
                    break;
                }
            }
        }
        for (unsigned i = from; literals && i < to; i++) {
            VeriIdDef *l = static_cast<VeriIdDef *>(literals->At(i));
            if (!l) continue;
            if (!l->GetInitialValue()) {
                VeriExpression *made = nullptr;
                const VeriExpression *prev_value = previous ? previous->GetInitialValue() : nullptr;
                if (!previous) {
                    made = new VeriIntVal(0);
                } else if (CountsOnAsConstant(prev_value)) {
                    VeriBaseValue *v = prev_value->StaticEvaluate(0, nullptr, nullptr, 0);
                    if (v) v = v->AddInteger(1);
                    made = v ? v->CreateExpression(l) : nullptr;
                    delete v;
                }
                const unsigned by_reference = !made;
                if (!made) {
                    VeriIdRef *ref = new VeriIdRef(previous);
                    ref->SetLinefile(previous->GetLinefile());
                    made = new VeriBinaryOperator(VERI_PLUS, ref, new VeriIntVal(1));
                }
                made->SetLinefile(l->GetLinefile());
                l->SetInitialValue(made);
                temporary.Insert(l, made);
                if (span) s_param_forms->Insert(l, by_reference ? (void *)1 : (void *)2, 1);
            }
            previous = l;
        }
    }
    if (span) s_span_epoch = VeriParamId::ValuesEpoch();
    const VeriExpression *initial = chained ? chained : literal->GetInitialValue();
    // A literal's value may name the one before, and so on down a long list: each link
    // evaluates inside the one after it.
    if (initial && !VeriNode::StackHasRoom()) {
        VeriNode::RefuseDeepWalk(initial, "expression");
        initial = nullptr;
    }
    const int64_t w = initial ? literal->SizeSign(nullptr, nullptr) : 0;
    if (initial && w) {
        literal->SetRecursionGuard();
        VeriBaseValue *value = initial->StaticEvaluate(eval_util::ToSize(w), nullptr, nullptr, 0);
        value = initial->FitValueToId(value, literal, eval_util::ToSize(w), nullptr, nullptr, eval_util::ToSize(w));
        if (value && value->Type() == VeriBaseValue::INTEGER) {
            const int64_t own = initial->SizeSign(nullptr, nullptr);
            char *bits = value->GetBinaryString();
            const unsigned sign = w < 0;
            const uint64_t n = Magnitude(own), target = Magnitude(w);
            unsigned changed = 0;
            if (bits && n && Strings::len(bits) != n) {
                char *resized = BitStrings::Resize(bits, n, sign);
                Strings::free(bits);
                bits = resized;
                changed = 1;
            }
            if (bits && Strings::len(bits) != target) {
                char *resized = BitStrings::Resize(bits, target, sign);
                Strings::free(bits);
                bits = resized;
                changed = 1;
            }
            if (bits && changed) {
                delete value;
                value = VeriBasedNumber::FromBits(bits, sign);
            } else {
                Strings::free(bits);
            }
        }
        literal->ClearRecursionGuard();
        delete _value;
        _value = value;
        if (!temporary.Size()) KeepLiteral(literal, _value, marks);
        // Kept only when no message was asked for and the values still hold (nothing changed
        // since the span opened, or since the marks outside one).
        if (on_params && _value && marks.attempts == MessagePrinter::EmitAttempts() && ParamLiteralsHold() &&
            (s_span_list ? s_span_list == list : VeriParamId::ValuesEpoch() == marks.tree)) {
            delete static_cast<VeriBaseValue *>(s_param_literals->GetValue(literal));
            s_param_literals->Insert(literal, _value->Copy(), 1);
        }
    }
    const unsigned unchanged = span && ParamLiteralsHold() && VeriParamId::ValuesEpoch() == s_span_epoch;
    MapIterator made;
    for (made.First(&temporary); MapItem *item = made.Item(); made.Next()) {
        VeriIdDef *l = static_cast<VeriIdDef *>(const_cast<void *>(item->Key()));
        delete l->TakeInitialValue();
    }
    if (span) {
        // With the temporary values gone the tree is as when the span opened.
        s_span_list = nullptr;
        s_span_epoch = 0;
        if (unchanged)
            s_param_epoch = VeriParamId::ValuesEpoch();
        else
            DropParamLiterals();
    }
}
