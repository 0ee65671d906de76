// Constant evaluation: the entries the rest of the kernel calls (evaluation at a requested
// width in static-elaboration mode, type evaluation), the parameter value tables through
// which static elaboration makes its parameter values visible, the fitting of a value to
// the declared type of its identifier, and the values of names, selects on expressions and
// the classes that forward to an operand.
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
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStaticElaborator.h"
#include "VeriTokens.h"
#include "VeriUtil_Stat.h"
#include "VeriVisitor.h"

using eval_util::Magnitude;

// ---- Shared helpers ----

namespace eval_util {

uint64_t Width(const VeriBaseValue *value) { return value ? Magnitude(value->SizeSign()) : 0; }

unsigned KnownInteger(const VeriBaseValue *value, int64_t *result)
{
    if (!value || value->HasXZ()) return 0;
    *result = value->Long();
    return 1;
}

unsigned EvaluateInteger(const VeriExpression *expr, VeriConstEvalFrame *frame, int64_t *result)
{
    if (!expr) return 0;
    // A plain integer literal is its own integer (its value would be a copy of it).
    if (expr->GetClassId() == ID_VeriIntVal) {
        *result = expr->Integer();
        return 1;
    }
    // A parameter plus or minus an integer literal in a 32-bit signed context (`W-1`): where
    // the parameter reads as an integer, the sum wraps at 32 bits as the operator's
    // evaluation would give it.
    if (expr->GetClassId() == ID_VeriBinaryOperator &&
        (expr->OperType() == VERI_PLUS || expr->OperType() == VERI_MINUS)) {
        const VeriExpression *left = expr->GetLeft(), *right = expr->GetRight();
        const VeriIdDef *id = left && left->GetClassId() == ID_VeriIdRef ? left->GetId() : nullptr;
        if (id && ((id->IsParam() && !id->IsTypeParam()) || id->IsGenVar()) && right &&
            right->GetClassId() == ID_VeriIntVal && CachedSizeSign(expr, frame, nullptr) == -32) {
            VeriBaseValue *value = left->StaticEvaluate(-32, frame, nullptr, 1);
            if (value && value->Type() == VeriBaseValue::INTEGER) {
                const uint32_t a = (uint32_t)value->Integer(), b = (uint32_t)right->Integer();
                *result = (int)(expr->OperType() == VERI_PLUS ? a + b : a - b);
                delete value;
                return 1;
            }
            delete value;
        }
    }
    VeriBaseValue *value = expr->StaticEvaluate(0, frame, nullptr, 1);
    const unsigned ok = KnownInteger(value, result);
    delete value;
    return ok;
}

unsigned FitsInt64(const VeriBaseValue *value)
{
    if (!value || value->HasXZ()) return 0;
    unsigned is_signed = 0;
    char *bits = value->GetBinaryString(&is_signed);
    if (!bits) return 0;
    const size_t n = std::strlen(bits);
    // Every bit above the low 63 repeats the sign bit (signed) or is 0 (unsigned).
    const char fill = is_signed && n ? bits[0] : '0';
    unsigned fits = 1;
    for (size_t k = 0; k + 63 < n && fits; k++) fits = bits[k] == fill;
    Strings::free(bits);
    return fits;
}

unsigned EvaluateInt64(const VeriExpression *expr, VeriConstEvalFrame *frame, int64_t *result)
{
    if (!expr) return 0;
    if (expr->GetClassId() == ID_VeriIntVal) return EvaluateInteger(expr, frame, result);
    VeriBaseValue *value = expr->StaticEvaluate(0, frame, nullptr, 1);
    const unsigned ok = FitsInt64(value) && KnownInteger(value, result);
    delete value;
    return ok;
}

VeriBaseValue *Bit(unsigned one) { return new VeriBasedNumber(Strings::dup(one ? "1'b1" : "1'b0"), Strings::dup(one ? "1" : "0"), 0); }

VeriBaseValue *Unknown(uint64_t width, unsigned zero)
{
    if (!width || width > BitStrings::WidthLimit()) return nullptr;
    char *bits = zero ? Strings::allocate(width) : BitStrings::AllX(width);
    if (!bits) return nullptr;
    if (zero) {
        std::memset(bits, '0', width);
        bits[width] = 0;
    }
    return VeriBasedNumber::FromBits(bits, 0);
}

unsigned TooWide(uint64_t width, const VeriTreeNode *node)
{
    if (width <= BitStrings::WidthLimit()) return 0;
    unsigned bits = RuntimeVariables::GetInt("veri_max_array_size");
    if (bits > 31) bits = 31;
    if (node) node->Error("expression size is larger than 2**%d bits", (int)bits);
    return 1;
}

namespace {
unsigned s_rtl_switches = 0; // StaticMode objects entered from RTL mode, still alive
} // namespace

StaticMode::StaticMode() : _was_static(VeriNode::IsStaticElabMode()), _was_rtl(VeriNode::IsRtlElabMode())
{
    if (_was_rtl) s_rtl_switches++;
    if (!_was_static) VeriNode::SetStaticElabMode();
}

StaticMode::~StaticMode()
{
    if (_was_rtl) s_rtl_switches--;
    VeriNode::_static_elab_mode = _was_static;
    VeriNode::_rtl_elab_mode = _was_rtl;
}

unsigned StaticMode::ForNetlist() { return VeriNode::IsRtlElabMode() || s_rtl_switches ? 1 : 0; }

CastKind CastKindOf(const VeriExpression *target)
{
    if (!target) return CAST_TYPE;
    if (!target->IsDataType()) return target->IsConstExpr() ? CAST_SIZE : CAST_TYPE;
    const VeriDataType *type = target->GetDataType();
    if (type && type->GetClassId() == ID_VeriDataType && !type->GetType() && !type->GetDimensions()) {
        if (type->GetSigning() == VERI_SIGNED) return CAST_SIGNED;
        if (type->GetSigning() == VERI_UNSIGNED) return CAST_UNSIGNED;
    }
    return target->GetType() == VERI_CONST ? CAST_CONST : CAST_TYPE;
}

unsigned ParamNesting::_depth = 0;

unsigned ParamNesting::Enter(const VeriTreeNode *at, const char *name)
{
    const unsigned limit = RuntimeVariables::GetInt("veri_max_stack_depth");
    if (_depth > limit) {
        if (at) at->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", name ? name : "", (int)limit);
        return 0;
    }
    _depth++;
    return 1;
}

namespace {

// The answers kept about one parameter while a nesting level is entered.
struct KeptParam {
    unsigned has_size = 0, has_real = 0, has_value = 0;
    const VeriConstraint *size_context = nullptr;
    int64_t size = 0;
    unsigned is_real = 0;
    const VeriConstraint *value_target = nullptr;
    unsigned value_quiet = 0;
    VeriBaseValue *value = nullptr;
};

Map *s_kept_params = nullptr; // identifier -> KeptParam
unsigned long s_kept_params_generation = 0, s_kept_values_generation = 0;
unsigned s_kept_tree_epoch = 0;

// The table is emptied, not freed: it is filled and dropped again for nearly every value.
void DropKeptParams()
{
    if (!s_kept_params || !s_kept_params->Size()) return;
    MapIterator iter;
    for (iter.First(s_kept_params); MapItem *item = iter.Item(); iter.Next()) {
        KeptParam *kept = static_cast<KeptParam *>(item->Value());
        delete kept->value;
        delete kept;
    }
    s_kept_params->Reset();
}

// The kept answers of the parameter; what was kept under other values is dropped first.
KeptParam *FindKeptParam(const VeriIdDef *id)
{
    if (!s_kept_params || !id) return nullptr;
    if (s_kept_params_generation != VeriParamValueTable::Generation() ||
        s_kept_values_generation != elab_util::IdValueGeneration() || s_kept_tree_epoch != VeriParamId::ValuesEpoch()) {
        DropKeptParams();
        return nullptr;
    }
    return static_cast<KeptParam *>(s_kept_params->GetValue(id));
}

// Where an answer computed since the marks is kept: null outside a level or when the marks
// no longer hold.
KeptParam *KeepingPlace(const VeriIdDef *id, const ParamNesting::Marks &marks, unsigned depth)
{
    if (!depth || !id || !marks.Hold()) return nullptr;
    KeptParam *kept = FindKeptParam(id);
    if (kept) return kept;
    if (!s_kept_params) s_kept_params = new Map(POINTER_HASH, 64);
    if (!s_kept_params->Size()) {
        s_kept_params_generation = VeriParamValueTable::Generation();
        s_kept_values_generation = elab_util::IdValueGeneration();
        s_kept_tree_epoch = VeriParamId::ValuesEpoch();
    }
    kept = new KeptParam;
    s_kept_params->Insert(id, kept);
    return kept;
}

} // namespace

void ParamNesting::Leave()
{
    if (_depth && !--_depth) DropKeptParams();
}

ParamNesting::Marks::Marks()
    : attempts(MessagePrinter::EmitAttempts()), params(VeriParamValueTable::Generation()),
      values(elab_util::IdValueGeneration()), tree(VeriParamId::ValuesEpoch())
{
}

unsigned ParamNesting::Marks::Hold() const
{
    return attempts == MessagePrinter::EmitAttempts() && params == VeriParamValueTable::Generation() &&
           values == elab_util::IdValueGeneration() && tree == VeriParamId::ValuesEpoch();
}

unsigned ParamNesting::FindSize(const VeriIdDef *id, const VeriConstraint *context, int64_t *size)
{
    const KeptParam *kept = _depth ? FindKeptParam(id) : nullptr;
    if (!kept || !kept->has_size || kept->size_context != context) return 0;
    *size = kept->size;
    return 1;
}

void ParamNesting::KeepSize(const VeriIdDef *id, const VeriConstraint *context, int64_t size, const Marks &marks)
{
    if (KeptParam *kept = KeepingPlace(id, marks, _depth)) {
        kept->has_size = 1;
        kept->size_context = context;
        kept->size = size;
    }
}

unsigned ParamNesting::FindReal(const VeriIdDef *id, unsigned *is_real)
{
    const KeptParam *kept = _depth ? FindKeptParam(id) : nullptr;
    if (!kept || !kept->has_real) return 0;
    *is_real = kept->is_real;
    return 1;
}

void ParamNesting::KeepReal(const VeriIdDef *id, unsigned is_real, const Marks &marks)
{
    if (KeptParam *kept = KeepingPlace(id, marks, _depth)) {
        kept->has_real = 1;
        kept->is_real = is_real;
    }
}

VeriBaseValue *ParamNesting::FindValue(const VeriIdDef *id, const VeriConstraint *target, unsigned quiet)
{
    const KeptParam *kept = _depth ? FindKeptParam(id) : nullptr;
    if (!kept || !kept->has_value || kept->value_target != target || kept->value_quiet != quiet) return nullptr;
    return kept->value->Copy();
}

void ParamNesting::KeepValue(const VeriIdDef *id, const VeriConstraint *target, unsigned quiet,
                             const VeriBaseValue *value, const Marks &marks)
{
    if (!value) return;
    if (KeptParam *kept = KeepingPlace(id, marks, _depth)) {
        delete kept->value;
        kept->value = value->Copy();
        kept->has_value = kept->value ? 1 : 0;
        kept->value_target = target;
        kept->value_quiet = quiet;
    }
}

} // namespace eval_util

// ---- Parameter value tables ----

namespace {

Map *s_local_values = nullptr;
Map *s_local_constraints = nullptr;
Map *s_persistent_values = nullptr;
Map *s_persistent_constraints = nullptr;

void *Lookup(const Map *local, const Map *persistent, const VeriIdDef *id)
{
    if (!id) return nullptr;
    if (local) {
        if (void *value = local->GetValue(id)) return value;
    }
    return persistent ? persistent->GetValue(id) : nullptr;
}

void RemapTable(Map *table, const Map *copies)
{
    if (!table || !copies) return;
    Array keys(table->Size());
    Array values(table->Size());
    MapIterator entries;
    for (entries.First(table); MapItem *item = entries.Item(); entries.Next()) {
        keys.InsertLast(item->Key());
        values.InsertLast(item->Value());
    }
    for (unsigned i = 0; i < keys.Size(); i++) {
        const void *image = copies->GetValue(keys.At(i));
        if (image && image != keys.At(i)) table->Insert(image, values.At(i), 1);
    }
}

} // namespace

namespace {
unsigned long s_table_generation = 0;
} // namespace

unsigned long VeriParamValueTable::Generation() { return s_table_generation; }

void VeriParamValueTable::Register(const VeriIdDef *id, VeriBaseValue *value, VeriConstraint *constraint,
                                   unsigned persistent)
{
    if (!id) return;
    s_table_generation++;
    Map *&values = persistent ? s_persistent_values : s_local_values;
    Map *&constraints = persistent ? s_persistent_constraints : s_local_constraints;
    if (!values) values = new Map(POINTER_HASH, 2);
    if (!constraints) constraints = new Map(POINTER_HASH, 2);
    if (value) values->Insert(id, value, 1);
    if (constraint) constraints->Insert(id, constraint, 1);
}

VeriBaseValue *VeriParamValueTable::GetValue(const VeriIdDef *id)
{
    if (!s_local_values && !s_persistent_values) return nullptr;
    return static_cast<VeriBaseValue *>(Lookup(s_local_values, s_persistent_values, id));
}

VeriConstraint *VeriParamValueTable::GetConstraint(const VeriIdDef *id)
{
    if (!s_local_constraints && !s_persistent_constraints) return nullptr;
    return static_cast<VeriConstraint *>(Lookup(s_local_constraints, s_persistent_constraints, id));
}

Map *VeriParamValueTable::GetLocalValues() { return s_local_values; }

Map *VeriParamValueTable::GetLocalConstraints() { return s_local_constraints; }

void VeriParamValueTable::Clear(unsigned free_persistent)
{
    s_table_generation++;
    s_local_values = nullptr;
    s_local_constraints = nullptr;
    if (!free_persistent) return;
    delete s_persistent_values;
    delete s_persistent_constraints;
    s_persistent_values = nullptr;
    s_persistent_constraints = nullptr;
}

void VeriParamValueTable::Restore(Map *values, Map *constraints)
{
    s_table_generation++;
    delete s_local_values;
    delete s_local_constraints;
    s_local_values = values;
    s_local_constraints = constraints;
}

void VeriParamValueTable::RemapIds(const Map *copy_map, unsigned persistent)
{
    s_table_generation++;
    RemapTable(persistent ? s_persistent_values : s_local_values, copy_map);
    RemapTable(persistent ? s_persistent_constraints : s_local_constraints, copy_map);
}

// ---- Fitting a value to its identifier ----

namespace {

// A literal of the enumeration type whose value equals the value; null for none.
VeriIdDef *MatchingLiteral(const Array *literals, const VeriBaseValue *value)
{
    if (value->HasXZ()) return nullptr;
    for (unsigned i = 0; literals && i < literals->Size(); i++) {
        VeriIdDef *literal = static_cast<VeriIdDef *>(literals->At(i));
        if (!literal || literal->HasRecursionGuard()) continue;
        VeriEnumVal candidate(literal);
        const VeriBaseValue *own = candidate.GetEnumValue();
        if (own && (own->IsEqual(value, 0) || own->IsEqual(value, 1))) return literal;
    }
    return nullptr;
}

// The type token of the identifier, type parameters and net types followed to the type
// they stand for.
unsigned ResolvedTypeToken(const VeriIdDef *id, const VeriDataType *type)
{
    unsigned token = id->GetType();
    if (token == VERI_TYPE && type) token = type->GetType();
    for (unsigned depth = 0; type && depth < 64; depth++) {
        if (type->IsNetType() && type->GetDataType() && type->GetDataType() != type) {
            type = type->GetDataType();
            token = type->GetType();
            continue;
        }
        const VeriIdDef *named = type->IsTypeRef() ? type->GetId() : nullptr;
        if (!named || !named->IsTypeParam()) break;
        type = named->GetEffectiveDataType();
        if (type) token = type->GetType();
    }
    return token;
}

} // namespace

VeriBaseValue *VeriExpression::FitValueToId(VeriBaseValue *value, VeriIdDef *id, int context_size,
                                            VeriConstEvalFrame *frame, VeriConstraint *constraint,
                                            int declared_size) const
{
    if (!value) return nullptr;
    if (!id) return value;
    const VeriDataType *type = id->GetEffectiveDataType();
    const unsigned kind = value->Type();
    const unsigned id_token = id->GetType();
    // Integers of integer identifiers.
    if (kind == VeriBaseValue::INTEGER &&
        (id->IsGenVar() || ((id_token == VERI_INT || id_token == VERI_INTEGER) && (!type || type->IsSignedExpr()))))
        return value;
    // Arrays are fitted to the declared array type.
    if (kind == VeriBaseValue::ARRAY) {
        if ((!type && !id->HasUnpackedDimensions()) || value->IsPacked()) return value;
        VeriConstraint *made = nullptr;
        VeriConstraint *array_type = constraint;
        if (!array_type) array_type = VeriParamValueTable::GetConstraint(id);
        if (!array_type && frame) array_type = frame->GetConstraint(id);
        if (!array_type) array_type = made = id->CreateConstraintDispatch(frame, nullptr, 0);
        if (!array_type) return value;
        value = value->ConvertToDataType(array_type, id, this);
        delete made;
        return value;
    }
    if (!type && id->IsParam()) {
        if (kind == VeriBaseValue::ENUM && id->GetAttribute(" class param") && value->GetEnumValue()) {
            VeriBaseValue *plain = value->GetEnumValue()->Copy();
            delete value;
            return plain;
        }
        return value;
    }
    // Enumeration types: a literal of the type, or the literal of the value.
    const Array *literals = type ? type->GetEnumIds() : nullptr;
    if (literals && literals->Size()) {
        if (kind == VeriBaseValue::ENUM) {
            const VeriIdDef *literal = value->GetEnumId();
            const Map *map = type->GetEnumLiterals();
            const VeriIdDef *named = literal && map && literal->Name()
                                         ? static_cast<const VeriIdDef *>(map->GetValue(literal->Name()))
                                         : nullptr;
            if (value->GetEnumType() ||
                (named && (named == literal || named->GetLinefile() == literal->GetLinefile())))
                return value;
        } else if (!id->IsEnumLiteral()) {
            if (VeriIdDef *literal = MatchingLiteral(literals, value)) {
                delete value;
                return new VeriEnumVal(literal);
            }
        }
    }
    // The context width.
    int64_t context = context_size;
    if (!context) context = eval_util::CachedSizeSign(this, frame, nullptr);
    const uint64_t cw = Magnitude(context);
    const unsigned cs = context < 0 ? 1 : 0;
    unsigned token = ResolvedTypeToken(id, type);
    // Strings of identifiers that are not strings.
    if (kind == VeriBaseValue::STRING) {
        if (token == VERI_STRING) {
            if (VeriAsciiString *text = dynamic_cast<VeriAsciiString *>(value)) text->DropNulCharacters();
            return value;
        }
        // Whole characters stay a string unless it is shorter than the width: a vector
        // holds a shorter string with zero bits on the left.
        if (!(cw % 8) && (!cw || value->NumOfChars() * 8ull >= cw)) return value->Adjust((unsigned)cw, 0, 0, 0);
        char *chars = BitStrings::AsciiToBin(value->GetBitString() ? value->GetBitString() : nullptr, 0);
        if (!chars) {
            char *bits = value->GetBinaryString();
            chars = bits;
        }
        char *resized = BitStrings::Resize(chars, cw, 0);
        Strings::free(chars);
        delete value;
        return resized ? VeriBasedNumber::FromBits(resized, 0) : nullptr;
    }
    if (kind == VeriBaseValue::REAL && !(type && (type->GetTypeKeyword() || type->GetPackedDimensions()))) return value;
    if (token == VERI_REAL || token == VERI_REALTIME) {
        if (kind == VeriBaseValue::REAL) return value;
        VeriBaseValue *real = new VeriReal(value->Real());
        delete value;
        return real;
    }
    if (token == VERI_SHORTREAL) {
        VeriBaseValue *real = new VeriShortReal(value->Real());
        delete value;
        return real;
    }
    if (kind != VeriBaseValue::MIN_TYP_MAX && (token == VERI_INT || token == VERI_INTEGER) && id->IsSignedData() &&
        !id->DimensionCount() && !id->PackedDimensionCount() && !value->HasXZ()) {
        VeriBaseValue *integer = new VeriInteger(value->Integer());
        delete value;
        return integer;
    }
    // The bit path: the declared width, then the context width.
    uint64_t dw = 0;
    unsigned ds = 0, ts = 0;
    if (!id->IsParam() || (type && (type->GetType() || type->GetPackedDimensions()) && type->GetType() != VERI_STRING)) {
        int64_t declared = declared_size;
        if (!declared) declared = eval_util::CachedSizeSign(id, frame, nullptr);
        dw = Magnitude(declared);
        ds = declared < 0 ? 1 : 0;
        ts = cs;
    } else {
        dw = cw;
        ds = 0;
        ts = type && type->IsSignedExpr() ? 1 : 0;
    }
    if (token == VERI_TIME) {
        value = value->Adjust(64, ts, 0, 0);
        if (!value) return nullptr;
    }
    unsigned bs = 0;
    char *bits = value->GetBinaryString(&bs);
    if (!bits) {
        delete value;
        return nullptr;
    }
    const unsigned xz = BitStrings::HasXZ(bits);
    if (id->IsGenVar() && xz) Error("invalid assignment value for genvar '%s'", id->Name() ? id->Name() : "");
    const unsigned reshaped = kind == VeriBaseValue::REAL || kind == VeriBaseValue::ENUM;
    VeriBaseValue *result = nullptr;
    if (dw && (Strings::len(bits) != dw || reshaped)) {
        char *resized = BitStrings::Resize(bits, dw, bs);
        Strings::free(bits);
        bits = resized;
        bs = ds;
    }
    if (bits && cw && (Strings::len(bits) != cw || (!xz && bs != ts))) {
        char *resized = BitStrings::Resize(bits, cw, ts);
        Strings::free(bits);
        bits = resized;
        bs = ts;
    }
    if (!bits) {
        delete value;
        return nullptr;
    }
    // An unchanged number stays the object it was.
    if (kind == VeriBaseValue::BASED_NUMBER && value->IsSigned() == bs && value->GetBitString() &&
        !std::strcmp(value->GetBitString(), bits)) {
        Strings::free(bits);
        result = value;
    } else {
        result = VeriBasedNumber::FromBits(bits, bs);
        delete value;
    }
    if (result && constraint && constraint->IsTwoState()) result->SetSignedness(result->IsSigned(), 1);
    return result;
}

// ---- Entries ----

VeriBaseValue *VeriExpression::StaticEvaluateSized(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                   unsigned flags) const
{
    eval_util::StaticMode mode;
    VeriBaseValue *value = StaticEvaluate(size, frame, target, flags);
    // Enumeration and array values keep their own shape.
    if (value && size && !value->GetEnumId() && value->Type() != VeriBaseValue::ARRAY)
        value = value->Adjust((unsigned)Magnitude(size), size < 0 ? 1 : 0, 0, 0);
    return value;
}

VeriConstraint *VeriExpression::EvaluateTypeInNewFrame(VeriConstEvalFrame *frame, VeriDataFlow *flow,
                                                       const VeriConstraint *target) const
{
    // Type evaluation records nothing in the frames it is given (no evaluation here binds
    // values), so the caller's frames serve as the child frames.
    return EvaluateType(frame, flow, target);
}

// ---- Names ----

namespace {

// The value of a call of the function named by the identifier without arguments.
VeriBaseValue *CallWithoutArguments(VeriIdDef *id, const VeriTreeNode *at, int size, VeriConstEvalFrame *frame,
                                    VeriConstraint *target, unsigned quiet)
{
    VeriIdRef *name = new VeriIdRef(id);
    name->SetLinefile(at->GetLinefile());
    VeriFunctionCall call(name, nullptr);
    call.SetLinefile(at->GetLinefile());
    return call.StaticEvaluate(size, frame, target, quiet);
}

// A constraint of the identifier known to the tables or the frame, else a new one (*made
// is set: the caller deletes it).
VeriConstraint *ConstraintOf(const VeriIdDef *id, VeriConstEvalFrame *frame, VeriConstraint **made)
{
    *made = nullptr;
    VeriConstraint *type = VeriParamValueTable::GetConstraint(id);
    if (!type && frame) type = frame->GetConstraint(id);
    // The type of a parameter declared without one is its value's: none to fit to.
    if (!type && (id->GetEffectiveDataType() || !id->IsParam())) {
        eval_util::Quiet quiet;
        type = *made = id->CreateConstraintDispatch(frame, nullptr, 0);
    }
    return type;
}

// The references of an expression to parameters that have no value yet and are not under
// evaluation.
class UnvaluedParamRefs : public VeriVisitor {
public:
    Array refs{4};
    void VisitIdRef(VeriIdRef &node) override
    {
        const VeriIdDef *id = node.GetId();
        if (id && id->IsParam() && !id->IsTypeParam() && !id->HasRecursionGuard() && id->GetInitialValue() &&
            !VeriParamValueTable::GetValue(id))
            refs.InsertLast(&node);
        VeriVisitor::VisitIdRef(node);
    }
};

// Deeper than this, a chain of parameters each named by the value of the one before is
// evaluated from its far end first.
constexpr unsigned kFarEndDepth = 64;

// Walks from each parameter of the roots (VeriIdDef *) through the references of the values
// to unvalued parameters, each parameter once, with a stack of its own (the chains may be
// any length), and appends each reference reached (for a root: the root itself, when roots
// are wanted) after those its value reaches. Answers the depth of the deepest chain.
unsigned FarEndsFirst(const Array &roots, unsigned with_roots, Array *order)
{
    struct Level {
        const void *entry;  // the reference that led here, or the root
        UnvaluedParamRefs deps;
        unsigned next = 0;
    };
    Set seen(POINTER_HASH, 16);
    Array path(16);
    unsigned deepest = 0;
    auto enter = [&](const VeriIdDef *id, const void *entry) {
        seen.Insert(id);
        Level *level = new Level;
        level->entry = entry;
        id->GetInitialValue()->Accept(level->deps);
        path.InsertLast(level);
        if (path.Size() > deepest) deepest = path.Size();
    };
    for (unsigned r = 0; r < roots.Size(); r++) {
        const VeriIdDef *root = static_cast<const VeriIdDef *>(roots.At(r));
        if (!root || seen.Get(root) || !root->GetInitialValue()) continue;
        enter(root, with_roots ? root : nullptr);
        while (path.Size()) {
            Level *level = static_cast<Level *>(path.GetLast());
            if (level->next < level->deps.refs.Size()) {
                const VeriIdRef *ref = static_cast<const VeriIdRef *>(level->deps.refs.At(level->next++));
                if (!seen.Get(ref->GetId())) enter(ref->GetId(), ref);
                continue;
            }
            if (level->entry) order->InsertLast(const_cast<void *>(level->entry));
            path.RemoveLast();
            delete level;
        }
    }
    return deepest;
}

// The references through which the value of the parameter reaches other unvalued
// parameters, far ends first, when such a chain is deeper than kFarEndDepth; none otherwise.
void ChainFromFarEnd(const VeriIdDef *param, Array *order)
{
    Array roots(1);
    roots.InsertLast(const_cast<VeriIdDef *>(param));
    if (FarEndsFirst(roots, 0, order) <= kFarEndDepth) order->Reset();
}

} // namespace

void eval_util::DependencyOrder(Array *params)
{
    if (!params || params->Size() < 2) return;
    Array order(params->Size());
    if (FarEndsFirst(*params, 1, &order) <= kFarEndDepth) return;
    // The parameters of the list in the order found; those reached outside it are left to
    // their readers.
    Set listed(POINTER_HASH, params->Size());
    for (unsigned i = 0; i < params->Size(); i++) listed.Insert(params->At(i));
    Array ordered(params->Size());
    Set placed(POINTER_HASH, params->Size());
    for (unsigned i = 0; i < order.Size(); i++) {
        void *entry = order.At(i);
        const VeriIdDef *id = listed.Get(entry) ? static_cast<const VeriIdDef *>(entry)
                                                : static_cast<const VeriIdRef *>(entry)->GetId();
        if (id && listed.Get(id) && placed.Insert(id)) ordered.InsertLast(const_cast<VeriIdDef *>(id));
    }
    // Those without a value to walk keep their places after the others.
    for (unsigned i = 0; i < params->Size(); i++)
        if (!params->At(i) || placed.Insert(params->At(i))) ordered.InsertLast(params->At(i));
    params->Reset();
    for (unsigned i = 0; i < ordered.Size(); i++) params->InsertLast(ordered.At(i));
}

VeriBaseValue *VeriIdRef::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                         unsigned quiet) const
{
    VeriIdDef *id = Id();
    if (!id) {
        const char *name = GetName();
        if (!name || !GetSystemFunctionId(name, this)) return nullptr;
        VeriMapForCopy copies(POINTER_HASH, 2);
        VeriFunctionCall call(CopyName(copies), nullptr);
        call.SetLinefile(GetLinefile());
        return call.StaticEvaluate(size, frame, target, quiet);
    }
    VeriBaseValue *value = nullptr;
    if (frame && ((id->IsVar() && !id->GetFunctionDecl() && !id->IsLetId()) || id->IsPort() || id->IsGenVar())) {
        const VeriBaseValue *held = frame->GetValue(id);
        // The genvar of an enclosing generate loop that has no index parameter (Verilog
        // 2001) holds the value the loop registered for the iteration.
        if (!held && id->IsGenVar()) held = VeriParamValueTable::GetValue(id);
        value = held ? held->Copy() : nullptr;
        if (id->IsSeqPropertyFormal()) {
            delete value;
            value = id->StaticEvaluateFormal(frame, quiet);
        }
        if (!size) return value;
        return FitValueToId(value, id, size, frame);
    }
    if (const VeriBaseValue *registered = VeriParamValueTable::GetValue(id)) {
        value = registered->Copy();
        if (!size) return value;
        return FitValueToId(value, id, size, frame);
    }
    if (id->IsLetId()) {
        VeriModuleItem *decl = id->GetModuleItem();
        value = decl ? decl->StaticEvaluateSubprogram(nullptr, frame, quiet) : nullptr;
    } else if (id->IsSeqPropertyFormal() && id->GetActualType()) {
        value = id->GetActualType()->StaticEvaluate(size, frame, target, quiet);
    } else if (id->GetFunctionDecl()) {
        const VeriBaseValue *result = frame ? frame->GetValue(id) : nullptr;
        if (result) {
            value = result->Copy();
        } else if (id->CanBeCalledWithoutArgs()) {
            const VeriScope *scope = _present_scope;
            const VeriIdDef *enclosing = scope ? scope->GetContainingSubprogram() : nullptr;
            if (enclosing != id) {
                value = CallWithoutArguments(id, this, size, frame, target, quiet);
                if (value && frame && !frame->SetValue(id, value->Copy(), nullptr, 1)) {
                    // The frame refused it (nothing to keep).
                }
            }
        }
    } else {
        const VeriDataType *type = id->GetEffectiveDataType();
        const Map *literals = type && id->IsParam() ? type->GetEnumLiterals() : nullptr;
        if (literals && id->Name() && literals->GetValue(id->Name()) == id) return new VeriEnumVal(id);
        // A parameter read while its own value is evaluated (through a function, say).
        if (id->IsParam() && !id->IsTypeParam() && id->HasRecursionGuard()) {
            if (!quiet) Error("value of '%s' refers to itself; value is ignored", id->Name() ? id->Name() : "");
            return nullptr;
        }
        if ((id->IsParam() || id->IsGenVar()) && !id->IsTypeParam() && !id->HasRecursionGuard()) {
            const int64_t own = eval_util::CachedSizeSign(id, frame, target);
            VeriExpression *initial = id->GetInitialValue();
            if (!initial) return nullptr;
            const int64_t expr_size = eval_util::CachedSizeSign(initial, frame, nullptr);
            // A real parameter has no bits to widen its value: an integral value is made at its
            // own width (`~1'b0` is 1.0), then converted.
            const unsigned token = ResolvedTypeToken(id, type);
            const unsigned real_id = (token == VERI_REAL || token == VERI_REALTIME || token == VERI_SHORTREAL) &&
                                     !id->DimensionCount();
            uint64_t width =
                !real_id && Magnitude(own) > Magnitude(expr_size) ? Magnitude(own) : Magnitude(expr_size);
            // A stream fills the parameter as it fills an assignment's target.
            if (initial->IsStreamingConcat() && own) width = Magnitude(own);
            const int initial_size = eval_util::ToSize(eval_util::Signed(width, expr_size < 0));
            // A based literal read at a width has no use for the type (it is made at exactly
            // that width): the type is built only where the value may take it.
            VeriConstraint *made = nullptr;
            VeriConstraint *type_constraint =
                initial_size && initial->GetClassId() == ID_VeriConstVal ? nullptr : ConstraintOf(id, frame, &made);
            // A literal names no other parameter: read outside any nesting level, it needs no
            // level and no kept answer (the value is the same either way).
            const unsigned literal = initial->GetClassId() == ID_VeriIntVal ||
                                     initial->GetClassId() == ID_VeriConstVal || initial->GetClassId() == ID_VeriRealVal;
            if (literal && !eval_util::ParamNesting::Nested() && VeriNode::StackHasRoom()) {
                id->SetRecursionGuard();
                value = initial->StaticEvaluate(initial_size, frame, type_constraint, quiet);
                id->ClearRecursionGuard();
                value = FitValueToId(value, id, eval_util::ToSize(own), frame);
                delete made;
                return FitValueToId(value, id, size, frame);
            }
            // A long chain of parameters is evaluated from its far end, each link once, inside
            // one level that keeps the answers: this one then reads its neighbour's kept value,
            // where a walk along the chain would run into the nesting limit.
            struct OuterLevel {
                unsigned entered = 0;
                ~OuterLevel()
                {
                    if (entered) eval_util::ParamNesting::Leave();
                }
            } outer;
            if (!frame && !eval_util::ParamNesting::Nested()) {
                Array far(2);
                ChainFromFarEnd(id, &far);
                if (far.Size() && eval_util::ParamNesting::Enter(this, id->Name())) {
                    outer.entered = 1;
                    for (unsigned i = 0; i < far.Size(); i++)
                        delete static_cast<const VeriIdRef *>(far.At(i))->StaticEvaluate(0, nullptr, nullptr, quiet);
                }
            }
            if (!eval_util::ParamNesting::Enter(this, id->Name())) {
                delete made;
                return nullptr;
            }
            if (!VeriNode::StackHasRoom()) {
                eval_util::ParamNesting::Leave();
                delete made;
                VeriNode::RefuseDeepWalk(this, "expression");
                return nullptr;
            }
            // Read without a frame, the parameter's value is its declaration's: kept while
            // the outermost parameter is evaluated.
            value = frame ? nullptr : eval_util::ParamNesting::FindValue(id, target, quiet);
            if (!value) {
                const eval_util::ParamNesting::Marks marks;
                id->SetRecursionGuard();
                value = initial->StaticEvaluate(initial_size, frame, type_constraint, quiet);
                id->ClearRecursionGuard();
                value = FitValueToId(value, id, eval_util::ToSize(own), frame);
                if (!frame) eval_util::ParamNesting::KeepValue(id, target, quiet, value, marks);
            }
            eval_util::ParamNesting::Leave();
            delete made;
            if (!value && type && type->GetType() == VERI_TYPE) return nullptr;
        }
    }
    return FitValueToId(value, id, size, frame);
}

VeriBaseValue *VeriIndexedExpr::StaticEvaluate(int, VeriConstEvalFrame *frame, VeriConstraint *target,
                                               unsigned quiet) const
{
    if (!_prefix) return nullptr;
    VeriBaseValue *prefix = _prefix->StaticEvaluate(0, frame, target, quiet);
    if (!prefix || !_index) return prefix;
    const int64_t width = (int64_t)eval_util::Width(prefix);
    const int64_t msb = width - 1;
    int64_t left = 0, right = 0;
    if (_index->IsRange()) {
        int l = 0, r = 0;
        if (!_index->EvaluateWidth(&l, &r, frame)) {
            delete prefix;
            return nullptr;
        }
        left = l;
        right = r;
        const unsigned indexed = _index->GetRangeToken() == VERI_PARTSELECT_UP ||
                                 _index->GetRangeToken() == VERI_PARTSELECT_DOWN;
        if ((msb > 0 && left < right) || (msb < 0 && right < left)) {
            if (!indexed) _index->Error("part-select direction is opposite from prefix index direction");
            const int64_t swap = left;
            left = right;
            right = swap;
        }
    } else {
        if (!eval_util::EvaluateInteger(_index, frame, &left)) {
            delete prefix;
            return nullptr;
        }
        right = left;
    }
    const uint64_t count = (uint64_t)(right > left ? right - left : left - right) + 1;
    int64_t offset = msb >= 1 ? right : -right;
    const int64_t limit = msb > 0 ? width : 1 - msb;
    uint64_t low_pad = 0, high_pad = 0, in_range = count;
    auto outside = [msb](int64_t i) { return (i > msb && i > 0) || (i < msb && i < 0); };
    if (outside(left)) {
        Warning("index %d is out of range [%d:%d] for '%s'", (int)left, (int)msb, 0, "select on concatenation");
        high_pad = Magnitude(left - msb) < count ? Magnitude(left - msb) : count;
        in_range = count - high_pad;
    }
    if (outside(right)) {
        Warning("index %d is out of range [%d:%d] for '%s'", (int)right, (int)msb, 0, "select on concatenation");
        offset = 0;
        low_pad = Magnitude(right) < in_range ? Magnitude(right) : in_range;
        in_range -= low_pad;
    }
    if (!in_range || limit < offset) {
        offset = limit;
        if (!in_range) in_range = count;
    }
    if (eval_util::TooWide(in_range + low_pad + high_pad, this)) {
        delete prefix;
        return nullptr;
    }
    VeriBaseValue *result = prefix->SelectBits((unsigned)in_range, (unsigned)(offset < 0 ? 0 : offset),
                                               (unsigned)low_pad, (unsigned)high_pad,
                                               target && target->IsTwoState() ? 1 : 0);
    delete prefix;
    return result;
}

namespace {

// The value and constraint of the prefix of a select; *owned_value and *owned_type are set
// when the caller deletes them.
const VeriBaseValue *PrefixValue(const VeriExpression *prefix, const VeriIdDef *id, VeriConstEvalFrame *frame,
                                 VeriConstraint *target, unsigned quiet, VeriBaseValue **owned)
{
    *owned = nullptr;
    if (const VeriBaseValue *registered = VeriParamValueTable::GetValue(id)) return registered;
    if (frame) {
        if (const VeriBaseValue *held = frame->GetValue(id)) return held;
    }
    *owned = prefix->StaticEvaluate(0, frame, target, quiet);
    return *owned;
}

VeriConstraint *PrefixConstraint(const VeriExpression *prefix, const VeriIdDef *id, VeriConstEvalFrame *frame,
                                 VeriConstraint **owned)
{
    *owned = nullptr;
    if (VeriConstraint *type = VeriParamValueTable::GetConstraint(id)) return type;
    if (frame) {
        if (VeriConstraint *type = frame->GetConstraint(id)) return type;
    }
    eval_util::Quiet quiet;
    *owned = prefix->EvaluateTypeInNewFrame(frame);
    if (!*owned) *owned = id->CreateConstraintDispatch(frame, nullptr, 0);
    return *owned;
}

// The result of a select resized to the requested width.
VeriBaseValue *SizedSelect(VeriBaseValue *result, int size, const VeriTreeNode *node, VeriConstEvalFrame *frame,
                           const VeriConstraint *target, unsigned cached)
{
    if (!result) return nullptr;
    const unsigned kind = result->Type();
    if (kind == VeriBaseValue::STRING || kind == VeriBaseValue::ENUM || kind == VeriBaseValue::ARRAY) return result;
    if (target && target->IsRealType()) {
        if (kind == VeriBaseValue::REAL) return result;
        if (kind == VeriBaseValue::INTEGER) {
            VeriBaseValue *real = new VeriReal(result->Real());
            delete result;
            return real;
        }
    }
    int64_t width = size;
    if (!width) width = cached ? eval_util::CachedSizeSign(node, frame, target) : node->SizeSign(frame, target);
    if (!width) return result;
    return result->Adjust((unsigned)Magnitude(width), width < 0 ? 1 : 0, 0, 0);
}

// The select of the indexes (outermost last) from the value of the prefix naming the
// identifier, resized to the requested width (computed with the size cache when cached).
VeriBaseValue *PrefixSelect(const VeriName *node, const VeriExpression *prefix, const VeriIdDef *id, Array *indexes,
                            int size, VeriConstEvalFrame *frame, const VeriConstraint *target, unsigned quiet,
                            unsigned cached)
{
    VeriBaseValue *owned_value = nullptr;
    const VeriBaseValue *whole = PrefixValue(prefix, id, frame, nullptr, quiet, &owned_value);
    if (!whole) return nullptr;
    VeriConstraint *owned_type = nullptr;
    VeriConstraint *type = PrefixConstraint(prefix, id, frame, &owned_type);
    VeriBaseValue *result = node->StaticEvaluateSelect(indexes, whole, type, frame, quiet);
    delete owned_value;
    delete owned_type;
    return SizedSelect(result, size, node, frame, target, cached);
}

} // namespace

VeriBaseValue *VeriIndexedId::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                             unsigned quiet) const
{
    if (!_prefix || !_index || !_id) return nullptr;
    Array indexes(1);
    indexes.InsertLast(_index);
    return PrefixSelect(this, _prefix, _id, &indexes, size, frame, target, quiet, 1);
}

VeriBaseValue *VeriIndexedMemoryId::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                   unsigned quiet) const
{
    if (!_prefix || !_indexes || !_indexes->Size() || !_id) return nullptr;
    // The outermost index last.
    Array indexes(_indexes->Size());
    for (unsigned i = _indexes->Size(); i-- > 0;) indexes.InsertLast(_indexes->At(i));
    return PrefixSelect(this, _prefix, _id, &indexes, size, frame, target, quiet, 0);
}

namespace {

// The bits offset to offset + width (from the most significant) of value's bit string, as a
// string of its own; null when the value holds fewer.
char *SliceOfBits(VeriBaseValue *value, uint64_t offset, uint64_t width)
{
    char *bits = value->GetBinaryString();
    char *slice = nullptr;
    if (bits && width && offset + width <= Strings::len(bits)) {
        slice = Strings::allocate(width);
        std::memcpy(slice, bits + offset, width);
        slice[width] = 0;
    }
    Strings::free(bits);
    return slice;
}

// The member a selected name reads of a parameter whose packed structure type only the
// elaboration knows (its declared type a type parameter), through DEPTH member names from BASE
// (P.a.b has depth 2): its element of the value, or its bits, by its place in that type; null
// for any other type.
VeriBaseValue *MemberOfTypedParameter(const VeriSelectedName &name, const VeriIdDef *param,
                                      const VeriExpression *base, unsigned depth, int size,
                                      VeriConstEvalFrame *frame, unsigned quiet)
{
    VeriConstraint *type = param->CreateConstraintDispatch(nullptr, nullptr, 0);
    VeriBaseValue *value = type ? base->StaticEvaluate(0, frame, nullptr, quiet) : nullptr;
    const VeriConstraint *current = type;
    VeriIdDef *member = nullptr;
    for (unsigned level = depth; value && level > 0; level--) {
        // The name selecting this level's member: the outermost name selects the last.
        const VeriExpression *select = &name;
        for (unsigned i = 1; i < level; i++) select = select->GetPrefix();
        const char *suffix = select->GetSuffix();
        Map *members = current && current->IsRecordConstraint() && current->IsPacked() ? current->GetMemberIds() : nullptr;
        member = members ? static_cast<VeriIdDef *>(const_cast<void *>(members->GetValue(suffix))) : nullptr;
        VeriBaseValue *next = nullptr;
        const unsigned position = member ? current->GetMemberPosition(suffix) : 0;
        const VeriConstraint *own = member ? current->GetElementConstraintAt(position) : nullptr;
        if (!own) {
            // Not a member of the type.
        } else if (value->Type() == VeriBaseValue::ARRAY) {
            next = value->TakeElement(position);
        } else {
            // The members of a structure follow one another from the most significant bit; those
            // of a union all start there.
            uint64_t offset = 0;
            for (unsigned i = 0; current->GetRecordToken() != VERI_UNION && i < position; i++)
                if (const VeriConstraint *before = current->GetElementConstraintAt(i)) offset += before->NumOfBits();
            if (char *slice = SliceOfBits(value, offset, own->NumOfBits()))
                next = VeriBasedNumber::FromBits(slice, own->IsSigned());
        }
        delete value;
        value = next;
        current = own;
    }
    delete type;
    return value ? name.FitValueToId(value, member, size, frame) : nullptr;
}

} // namespace

VeriBaseValue *VeriSelectedName::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                unsigned quiet) const
{
    if (!_prefix) return nullptr;
    // A parameter of an interface instance being elaborated: the instance's value.
    VeriIdDef *param = elab_interface::ParameterOf(this);
    // Under static elaboration, a parameter of the interface an interface port is bound to.
    if (!param) param = VeriStaticElaborator::InterfacePortParameter(this);
    // Under static elaboration, a parameter of an instance of the unit: its copy's value.
    unsigned unplaced = 0;
    if (!param) param = VeriStaticElaborator::InstanceParameter(this, &unplaced);
    if (unplaced) return nullptr;
    if (param) {
        VeriIdRef ref(param);
        ref.SetLinefile(GetLinefile());
        return ref.StaticEvaluate(size, frame, target, quiet);
    }
    VeriIdDef *suffix = _id;
    const VeriIdDef *prefix_id = _prefix_id ? _prefix_id : _prefix->GetId();
    // f(1).m: the called function's return type holds the member.
    const VeriExpression *called_name = !prefix_id && _prefix->IsFunctionCall() ? _prefix->GetPrefix() : nullptr;
    const VeriIdDef *called = called_name ? called_name->GetId() : nullptr;
    if (called && !called->IsFunction()) called = nullptr;
    const VeriDataType *prefix_type = prefix_id ? prefix_id->GetEffectiveDataType()
                                      : called  ? called->GetEffectiveDataType()
                                                : nullptr;
    // A member of a parameter whose declared type is a type parameter (P.w, P.a.b with P of
    // type T): the member and its place come from the packed structure T stands for.
    if (!suffix && !_function_type && _suffix) {
        const VeriExpression *base = _prefix;
        const VeriIdDef *param = prefix_id;
        unsigned depth = 1;
        while (!param && base->IsSelectedName() && !base->GetId() && !base->GetFunctionType() && base->GetSuffix() &&
               base->GetPrefix()) {
            base = base->GetPrefix();
            param = base->IsSelectedName() ? nullptr : base->GetId();
            depth++;
        }
        if (param && param->IsParam() && !param->IsTypeParam())
            if (VeriBaseValue *member = MemberOfTypedParameter(*this, param, base, depth, size, frame, quiet))
                return member;
    }
    // A member of a function's structure result: the member of the return type by name.
    if (!suffix && _suffix && called && prefix_type) {
        const VeriScope *members = prefix_type->GetMemberScope();
        VeriIdDef *member = members ? members->FindLocal(_suffix) : nullptr;
        if (member && member->IsVariableBit25()) suffix = member;
    }
    if (suffix && prefix_type && suffix->IsVariableBit25()) {
        // A member of a structure or union.
        VeriBaseValue *whole = _prefix->StaticEvaluate(0, frame, nullptr, quiet);
        if (!whole) return nullptr;
        if (prefix_type->IsUnionType()) return FitValueToId(whole, suffix, size, frame);
        const VeriScope *members = prefix_type->GetMemberScope();
        unsigned index = 0;
        uint64_t offset = 0;
        unsigned found = 0;
        MapIterator entries;
        for (entries.First(members ? members->GetDeclarations() : nullptr); MapItem *item = entries.Item();
             entries.Next()) {
            const VeriIdDef *member = static_cast<const VeriIdDef *>(item->Value());
            if (!member || !member->IsVariableBit25()) continue;
            if (member == suffix) {
                found = 1;
                break;
            }
            index++;
            if (whole->Type() != VeriBaseValue::ARRAY) offset += Magnitude(member->SizeSign(frame, nullptr));
        }
        VeriBaseValue *member_value = nullptr;
        if (!found) {
            // Not a member of the type.
        } else if (whole->Type() == VeriBaseValue::ARRAY) {
            member_value = whole->TakeElement(index);
        } else {
            const uint64_t member_width = Magnitude(suffix->SizeSign(frame, target));
            if (char *slice = SliceOfBits(whole, offset, member_width)) {
                const unsigned is_signed = suffix->IsSigned();
                if (size && Magnitude(size) != member_width) {
                    char *resized = BitStrings::Resize(slice, Magnitude(size), is_signed);
                    Strings::free(slice);
                    slice = resized;
                }
                member_value = VeriBasedNumber::FromBits(slice, is_signed);
            }
        }
        delete whole;
        return FitValueToId(member_value, suffix, size, frame);
    }
    if (suffix) {
        // A quiet question leaves a literal named through a scope unevaluated, except while a
        // netlist is built: there every constant needs its value.
        if (quiet && suffix->IsParam() && suffix->IsEnumLiteral() && !eval_util::StaticMode::ForNetlist())
            return nullptr;
        VeriIdRef ref(suffix);
        ref.SetLinefile(GetLinefile());
        return ref.StaticEvaluate(size, frame, target, quiet);
    }
    if (_function_type) {
        VeriMapForCopy copies(POINTER_HASH, 2);
        VeriFunctionCall call(CopyName(copies), nullptr);
        call.SetLinefile(GetLinefile());
        return call.StaticEvaluate(size, frame, target, quiet);
    }
    // A parameter of an instance made so far (`u.N`), while its netlist is built.
    if (!frame && eval_util::StaticMode::ForNetlist()) return elab_hier::StaticValue(this, size);
    return nullptr;
}

VeriBaseValue *VeriFunctionCall::StaticEvaluate(int, VeriConstEvalFrame *frame, VeriConstraint *,
                                                unsigned quiet) const
{
    VeriIdDef *function = _func_name ? _func_name->GetId() : nullptr;
    // T::f() with T a type parameter standing for a class in the unit being elaborated.
    if (!function && _func_name && _func_name->IsScopeName()) {
        VeriParamBindings bindings;
        if (_func_name->ResolveSpecializationScope(bindings, 0)) {
            VeriBaseValue *value = _func_name->StaticEvaluateTypeName(0, frame, nullptr, quiet, _args);
            if (value && frame) frame->SetJump(0);
            return value;
        }
    }
    if (!function) {
        VeriBaseValue *value = StaticEvaluateBuiltInMethod(frame, quiet);
        if (!value && !_function_type && _func_name && !_func_name->IsHierarchicalName() && !quiet)
            Error("external reference '%s' remains unresolved", _func_name->GetName() ? _func_name->GetName() : "");
        return value;
    }
    if (_func_name->IsScopeName()) {
        VeriBaseValue *value = _func_name->StaticEvaluateTypeName(0, frame, nullptr, quiet, _args);
        if (value) {
            if (frame) frame->SetJump(0);
            return value;
        }
    }
    VeriModuleItem *decl = function->GetModuleItem();
    if (!decl || decl->GetQualifier(VERI_EXTERN)) return nullptr;
    VeriBaseValue *value = decl->StaticEvaluateSubprogram(_args, frame, quiet);
    if (frame) frame->SetJump(0);
    return value;
}

// ---- Classes that forward ----

VeriBaseValue *VeriConcatItem::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                              unsigned quiet) const
{
    if (!_member_label || !_expr) return nullptr;
    VeriBaseValue *value = _expr->StaticEvaluate(size, frame, target, quiet);
    if (value && !quiet) Warning("concatenation member label is not supported yet; label is ignored");
    return value;
}

VeriBaseValue *VeriMinTypMaxExpr::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                 unsigned quiet) const
{
    if (!_min_expr || !_typ_expr || !_max_expr) return nullptr;
    VeriBaseValue *min = _min_expr->StaticEvaluate(size, frame, target, quiet);
    VeriBaseValue *typ = _typ_expr->StaticEvaluate(size, frame, target, quiet);
    VeriBaseValue *max = _max_expr->StaticEvaluate(size, frame, target, quiet);
    VeriBaseValue *result = min && typ && max ? new VeriMinTypMaxValue(min, typ, max) : nullptr;
    delete min;
    delete typ;
    delete max;
    return result;
}

VeriBaseValue *VeriPortConnect::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                               unsigned quiet) const
{
    return _connection ? _connection->StaticEvaluate(size, frame, target, quiet) : nullptr;
}

// ---- Sequence and property formals ----

VeriBaseValue *VeriSeqPropertyFormal::StaticEvaluateFormal(VeriConstEvalFrame *frame, unsigned quiet) const
{
    VeriConstraint *type = CreateConstraintDispatch(frame, nullptr, 0);
    auto evaluate = [this, frame, type, quiet](const VeriExpression *expr) -> VeriBaseValue * {
        const int64_t own = Magnitude(SizeSign(frame, nullptr));
        const int64_t actual = expr->SizeSign(frame, type);
        const uint64_t width = (uint64_t)own > Magnitude(actual) ? (uint64_t)own : Magnitude(actual);
        return expr->StaticEvaluate(eval_util::ToSize(eval_util::Signed(width, actual < 0)), frame, type, quiet);
    };
    VeriBaseValue *value = nullptr;
    if (const VeriExpression *actual = GetActualType()) value = evaluate(actual);
    if (!value && _initial_value) value = evaluate(_initial_value);
    delete type;
    return value;
}
