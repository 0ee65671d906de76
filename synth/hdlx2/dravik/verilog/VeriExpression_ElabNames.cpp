// RTL elaboration of names, selects, concatenations and replications, and of the targets of
// continuous assignments: an identifier, a constant bit or part select of one, and
// concatenations of those.
#include <climits>
#include <cstdint>
#include <vector>

#include "Array.h"
#include "Net.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriDataFlow.h"
#include "VeriElab_Ram.h"
#include "VeriElab_Util.h"
#include "VeriExprEval_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "VeriVisitor.h"
#include "Map.h"
#include "Message.h"
#include "Netlist.h"

using elab_util::IdShape;

namespace {

// Whether an expression reads parameters of interface ports or instances (bus.W) and
// otherwise only constants: it has a value once those instances are elaborated, though the
// analysed tree does not count it constant.
class InterfaceParameterReads : public VeriVisitor {
public:
    void VisitSelectedName(VeriSelectedName &node) override
    {
        if (elab_interface::ParameterOf(&node)) {
            reads = 1;
            return;
        }
        if (!node.IsConstExpr()) other = 1;
    }
    void VisitIdRef(VeriIdRef &node) override
    {
        if (!node.IsConstExpr()) other = 1;
    }
    void VisitIndexedId(VeriIndexedId &node) override
    {
        if (!node.IsConstExpr()) other = 1;
    }
    void VisitFunctionCall(VeriFunctionCall &) override { other = 1; }
    unsigned reads = 0;
    unsigned other = 0;
};

// The value of such an expression, evaluated with the instances' parameter values (as_index:
// 1 an index, 2 only a value in the signed 64-bit range).
unsigned InterfaceParameterValue(const VeriExpression *expr, long long *out, unsigned as_index)
{
    InterfaceParameterReads names;
    const_cast<VeriExpression *>(expr)->Accept(names);
    if (!names.reads || names.other) return 0;
    VeriValue *value = expr->Evaluate(0, nullptr, nullptr, nullptr);
    const unsigned ok = value && value->IsConstant() && !value->IsReal() && !value->HasXZ() &&
                        (as_index != 2 || value->Size() < 64 || (value->Size() == 64 && value->IsSigned()));
    if (ok) {
        const int64_t v = value->LongInteger();
        *out = as_index == 1 && value->Size() > 32 ? (long long)(int32_t)(uint32_t)(uint64_t)v
               : value->IsSigned()                 ? (long long)v
                                                   : (long long)(uint64_t)v;
    }
    delete value;
    return ok;
}

// The constant integer of an expression; as an index (as_index 1), a value wider than 32 bits
// gives its low 32 bits as a signed integer; as_index 2 takes only a value in the signed
// 64-bit range.
unsigned ConstantValue(const VeriExpression *expr, long long *out, unsigned as_index)
{
    if (!expr) return 0;
    if (!expr->IsConstExpr()) return InterfaceParameterValue(expr, out, as_index);
    VeriBaseValue *value = expr->StaticEvaluateSized(0, nullptr, nullptr, 1);
    if (!value) return 0;
    unsigned ok = 0;
    if (value->Type() != VeriBaseValue::REAL && !value->HasXZ() && (as_index != 2 || eval_util::FitsInt64(value))) {
        *out = as_index == 1 && value->NumOfBits() > 32 ? (long long)(int32_t)(uint32_t)value->UnsignedLong()
                                                   : (long long)value->Long();
        ok = 1;
    }
    delete value;
    return ok;
}

} // namespace

unsigned elab_util::ConstantInteger(const VeriExpression *expr, long long *out) { return ConstantValue(expr, out, 0); }

unsigned elab_util::ConstantIndex(const VeriExpression *expr, long long *out) { return ConstantValue(expr, out, 1); }

unsigned elab_util::ConstantInt64(const VeriExpression *expr, long long *out) { return ConstantValue(expr, out, 2); }

void elab_util::CutIndexToInteger(VeriNonConstVal *index)
{
    Array *nets = index ? index->GetNets() : nullptr;
    // Most significant first.
    if (nets && nets->Size() > 32) nets->Remove(0, nets->Size() - 32);
}

char *elab_util::PathWithIndex(const char *path, long long index)
{
    if (!path || index < -0x7fffffffll || index > 0x7fffffffll) return nullptr;
    char *number = Strings::itoa((int)index);
    char *longer = Strings::concat(path, "[", number, "]");
    Strings::free(number);
    return longer;
}

namespace {

using elab_util::ConstantIndex;
using elab_util::ConstantInteger;

// The identifier a select reads or writes, with its shape; null (with the error) when the
// prefix is not a plain name of a packed net or variable or of a memory, or when a memory
// is part-selected.
VeriIdDef *SelectedId(const VeriExpression *name, IdShape *shape)
{
    const VeriExpression *prefix = name->GetPrefix();
    VeriIdDef *id = prefix && prefix->GetClassId() == ID_VeriIdRef ? prefix->GetReferencedId() : nullptr;
    const VeriExpression *index = name->GetDimensions();
    if (!id || !elab_util::MemoryShapeOf(id, shape) || !shape->has_range || !shape->width ||
        (shape->is_memory && index && index->IsRange()) || (shape->is_memory && shape->dims > 1)) {
        if (elab_util::RefuseDynamicArray(id)) return nullptr;
        if (!elab_util::NamesRefusedDeclaration(name)) name->Error("%s is not yet supported for synthesis", "this select");
        return nullptr;
    }
    return id;
}

// The bits a select covers: width bits from offset above the least significant bit of the
// identifier (the offset negative or the end beyond the top when it reaches outside).
struct Span {
    long long offset = 0;
    unsigned width = 0;
};

// A constant index or offset kept within +-2^61: bounds are 32-bit, so one past that is outside
// either way, and the arithmetic of a span's ends stays within 64 bits.
long long ClampedIndex(long long v)
{
    constexpr long long kFar = 1ll << 61;
    return v > kFar ? kFar : v < -kFar ? -kFar : v;
}

// The span of a constant select; 0 after an error.
unsigned SelectSpan(const VeriExpression *name, const VeriIdDef *id, const IdShape &shape, Span *span,
                    const VeriExpression *index = nullptr)
{
    // A select of an expression (a concatenation, a call) names no identifier.
    const char *what = id ? id->Name() : "expression";
    if (!index) index = name->GetDimensions();
    if (!index) return 0;
    if (!index->IsRange()) {
        long long i = 0;
        if (!ConstantIndex(index, &i)) {
            span->width = shape.word;
            return 2;
        }
        const long long offset = elab_util::OffsetOf(shape, i);
        if (offset < 0) {
            name->Warning("index %d is out of range [%d:%d] for '%s'", (int)i, shape.left, shape.right, what);
            span->offset = -(long long)shape.word;
        } else {
            span->offset = offset * shape.word;
        }
        span->width = shape.word;
        return 1;
    }
    const unsigned token = index->GetRangeToken();
    long long a = 0, b = 0;
    const unsigned indexed = token == VERI_PARTSELECT_UP || token == VERI_PARTSELECT_DOWN;
    if (indexed && ConstantInteger(index->GetRight(), &b) && !ConstantIndex(index->GetLeft(), &a)) {
        if (b < 1 || !elab_util::WidthFits(name, (unsigned long long)b)) return 0;
        span->width = (unsigned)b;
        return 2;
    }
    if (!(indexed ? ConstantIndex(index->GetLeft(), &a) : ConstantInteger(index->GetLeft(), &a)) ||
        !ConstantInteger(index->GetRight(), &b)) {
        name->Error("%s is not yet supported for synthesis", "a part-select with a variable index");
        return 0;
    }
    // The ends in 128 bits: constant indices reach the ends of the 64-bit range.
    __int128 msb = a, lsb = b;
    if (token == VERI_PARTSELECT_UP || token == VERI_PARTSELECT_DOWN) {
        if (b < 1 || !elab_util::WidthFits(name, (unsigned long long)b)) return 0;
        const __int128 low = token == VERI_PARTSELECT_UP ? msb : msb - b + 1;
        const __int128 high = low + b - 1;
        msb = shape.left >= shape.right ? high : low;
        lsb = shape.left >= shape.right ? low : high;
    } else if ((a >= b) != (shape.left >= shape.right) && a != b) {
        name->Error("part-select direction is opposite from prefix index direction");
        if (id) id->Info("see declaration of '%s'", id->Name());
        return 0;
    }
    // The offsets of the two ends, outside the range too.
    const __int128 lsb_off = shape.left >= shape.right ? lsb - shape.right : shape.right - lsb;
    const __int128 msb_off = shape.left >= shape.right ? msb - shape.right : shape.right - msb;
    const __int128 width = msb_off - lsb_off + 1;
    if (!elab_util::WidthFits(name, width > (__int128)UINT64_MAX ? UINT64_MAX : (unsigned long long)width)) return 0;
    span->offset = ClampedIndex(lsb_off > LLONG_MAX ? LLONG_MAX : lsb_off < LLONG_MIN ? LLONG_MIN : (long long)lsb_off);
    span->width = (unsigned)width;
    if (lsb_off < 0 || msb_off >= (long long)shape.width) {
        const __int128 outside = lsb_off < 0 ? lsb : msb;
        name->Warning("index %d is out of range [%d:%d] for '%s'",
                      (int)(outside > INT_MAX ? INT_MAX : outside < INT_MIN ? INT_MIN : outside), shape.left, shape.right, what);
    }
    return 1;
}

// The nets of a span of a value; bits outside it are x.
VeriNonConstVal *SpanOf(const VeriValue *value, const Span &span)
{
    Array *nets = new Array(span.width);
    for (unsigned k = span.width; k-- > 0;) {
        const long long bit = span.offset < 0 && span.width == 1 ? -1 : span.offset + (long long)k;
        Net *net = bit >= 0 && bit < (long long)value->Size() ? value->GetNet((unsigned)bit) : VeriNode::X();
        nets->InsertLast(net);
    }
    return new VeriNonConstVal(nets);
}

// Drives the span of the identifier's nets from value (consumed, already of the span's width).
// Without a net type from the caller (a select or a concatenation item) the identifier's own
// type decides, so that a bit or part of a wired net joins its other drivers.
unsigned DriveSpan(const VeriExpression *at, VeriIdDef *id, const Span &span, VeriValue *value, unsigned net_type)
{
    if (!net_type) net_type = id->GetNetType();
    VeriValue *target = id->GetElaboratedValue();
    VeriValue *source = elab_util::Nets(value);
    if (!target || !source) {
        delete source;
        return 0;
    }
    // Bits below the target are cut off the source's low end; those above, by DriveNets.
    long long offset = span.offset;
    unsigned width = span.width;
    if (offset < 0) {
        const unsigned long long cut = (unsigned long long)-offset;
        if (cut >= width) {
            delete source;
            return 1;
        }
        VeriValue *part = source->SelectRange(width - (unsigned)cut, (unsigned)cut, VeriNode::X());
        delete source;
        source = part;
        width -= (unsigned)cut;
        offset = 0;
    }
    if (offset >= (long long)target->Size()) {
        delete source;
        return 1;
    }
    target->DriveNets(source, net_type, width, (unsigned)offset, 0, at);
    return 1;
}

// The widest variable index a select decodes.
constexpr unsigned kMaxIndexBits = 16;

// The elements a select of width bits covers: one word of a memory, one bit, or the
// elements (bits, or multi-bit elements of a packed array) of a +:/-: part-select.
unsigned SelectedElements(const IdShape &shape, unsigned width)
{
    const unsigned word = shape.word ? shape.word : 1;
    return width >= word ? width / word : 1;
}

// The lowest index whose select of width bits reaches a position of the identifier: below
// its lowest position for a part-select up, whose elements start at the index.
long long LowestReachingIndex(const IdShape &shape, unsigned width, unsigned token)
{
    const long long lo = shape.left < shape.right ? shape.left : shape.right;
    return token == VERI_PARTSELECT_UP ? lo - ((long long)SelectedElements(shape, width) - 1) : lo;
}

// An unsigned index value of 32 bits (`i - 4`, integer arithmetic) reads as a 32-bit integer,
// negative from 2^31 up, as simulators read it, where negative indices reach positions;
// elsewhere, and where the top bit is 0 (`i * 8`), both readings are one. Narrower unsigned
// values are never negative. (Reads, and indices holding a constant in the flow.)
constexpr unsigned kIntegerIndexBits = 32;
void SignIndex(const VeriExpression *base, const IdShape &shape, unsigned width, unsigned token, VeriNonConstVal *nets)
{
    if (base->IsSignedExpr()) return;
    if (nets->Size() == kIntegerIndexBits && nets->GetNet(kIntegerIndexBits - 1) != VeriNode::Gnd() &&
        LowestReachingIndex(shape, width, token) < 0)
        nets->SetSigned();
    else
        nets->ClearSigned();
}

// A variable index wider than a select decodes (an integer expression) keeps only the low
// bits that reach every position of the identifier the select can touch; the guard net is
// high where the dropped bits are what an in-range value has (zeros, or copies of the kept
// sign bit). The index is cut to those bits; 0 when no narrower index covers the range.
unsigned NarrowIndex(const VeriExpression *name, const IdShape &shape, unsigned width, unsigned token,
                     VeriNonConstVal *index, Net **guard)
{
    *guard = VeriNode::Pwr();
    const unsigned bits = index->Size(), is_signed = index->IsSigned();
    if (bits <= kMaxIndexBits) return 1;
    if (shape.is_memory && shape.dims > 1) return 0;
    // The codes whose select reaches at least one position.
    long long lo = LowestReachingIndex(shape, width, token);
    long long hi = shape.left < shape.right ? shape.right : shape.left;
    if (token == VERI_PARTSELECT_DOWN) hi += (long long)SelectedElements(shape, width) - 1;
    if (!is_signed && lo < 0) lo = 0;
    if (hi < lo) hi = lo;
    unsigned keep = 1;
    if (is_signed) {
        while (keep < 63 && (lo < -(1ll << (keep - 1)) || hi >= (1ll << (keep - 1)))) keep++;
    } else {
        while (keep < 63 && hi >= (1ll << keep)) keep++;
    }
    if (keep > kMaxIndexBits) return 0;
    if (keep >= bits) return 1;
    // The dropped bits must equal zero (unsigned) or the kept sign bit (signed).
    Net *same = VeriNode::Pwr();
    Net *sign = is_signed ? index->GetNet(keep - 1) : VeriNode::Gnd();
    for (unsigned b = keep; b < bits; b++) {
        Net *n = index->GetNet(b);
        Net *equal = is_signed ? name->InvertNet(name->XorNets(n, sign)) : name->InvertNet(n);
        same = name->AndNets(same, equal);
    }
    *guard = same;
    index->Resize(keep);
    return 1;
}

// A select with a variable index (a bit, or width bits from a variable base with +: or -:):
// each result bit chooses among the identifier's bits by the index value; index values
// outside the range give x. evaluated, when given, is the index base's value (taken).
VeriValue *VariableSelect(const VeriExpression *name, const IdShape &shape, const VeriValue *value, unsigned width,
                          VeriDataFlow *flow, const VeriExpression *index = nullptr, VeriValue *evaluated = nullptr)
{
    if (!index) index = name->GetDimensions();
    const unsigned token = index->IsRange() ? index->GetRangeToken() : 0;
    const VeriExpression *base = index->IsRange() ? index->GetLeft() : index;
    VeriNonConstVal *nets = elab_util::Nets(evaluated ? evaluated : base->Evaluate(0, flow, nullptr, nullptr));
    if (!nets) return nullptr;
    // A word's index wider than 32 bits is an integer; tools part ways on a bit's or a part's.
    if (shape.is_memory) elab_util::CutIndexToInteger(nets);
    // Leading bits that carry nothing (zeros, copies of the sign) are not decoded.
    SignIndex(base, shape, width, token, nets);
    nets->Minimize();
    Net *in_range = VeriNode::Pwr();
    if (!nets->Size() || !NarrowIndex(name, shape, width, token, nets, &in_range)) {
        delete nets;
        name->Error("%s is not yet supported for synthesis", "a select with a variable index this wide");
        return nullptr;
    }
    const unsigned bits = nets->Size(), is_signed = nets->IsSigned();
    const long long count = 1ll << bits;
    const bool descending = shape.left >= shape.right;
    const unsigned word = shape.word ? shape.word : 1;
    const long long elements = (long long)SelectedElements(shape, width);
    Array *result = new Array(width);
    for (unsigned j = width; j-- > 0;) {
        Array data((unsigned)count);
        for (long long code = count; code-- > 0;) {
            const long long v = is_signed && code >= count / 2 ? code - count : code;
            // The indices the select covers, and the element of bit j from its least
            // significant, and the bit in that element.
            long long low = v, high = v;
            if (token == VERI_PARTSELECT_UP) high = v + elements - 1;
            else if (token == VERI_PARTSELECT_DOWN) low = v - elements + 1;
            const long long e = j / word;
            const long long at = descending ? low + e : high - e;
            const long long offset = elab_util::OffsetOf(shape, at);
            const long long bit = offset * word + j % word;
            data.InsertLast(offset < 0 ? VeriNode::X() : value->GetNet((unsigned)bit));
        }
        Net *bit = VeriNonConstVal::SelectBit(nets->GetNets(), &data, name);
        // An index outside every position reads x.
        if (in_range != VeriNode::Pwr()) bit = name->MuxNets(VeriNode::X(), bit, in_range);
        result->InsertLast(bit);
    }
    delete nets;
    return new VeriNonConstVal(result);
}

// A select whose index is a variable holding a constant in the data flow (a loop index):
// its span as for a constant select; 0 when the index is not constant there, the index's
// value then handed to *variable when given (an index holding selects is evaluated once,
// not again for each level that holds it).
unsigned ConstantSpanInFlow(const VeriExpression *name, const VeriIdDef *id, const IdShape &shape, unsigned width,
                            VeriDataFlow *flow, Span *span, VeriValue **variable = nullptr)
{
    const VeriExpression *index = name->GetDimensions();
    const unsigned token = index->IsRange() ? index->GetRangeToken() : 0;
    const VeriExpression *base = index->IsRange() ? index->GetLeft() : index;
    VeriValue *value = base->Evaluate(0, flow, nullptr, nullptr);
    if (!value || !value->IsConstant() || value->HasXZ()) {
        if (variable && value) *variable = value;
        else delete value;
        return 0;
    }
    // A 32-bit index value is an integer (see SignIndex), a wider one its low 32 bits.
    const unsigned long long bits = (unsigned long long)value->LongInteger();
    const long long v = ClampedIndex(value->Size() >= kIntegerIndexBits ? (long long)(int32_t)(uint32_t)bits
                                                                         : (long long)bits);
    delete value;
    if (shape.is_memory) {
        const long long offset = elab_util::OffsetOf(shape, v);
        if (offset < 0)
            name->Warning("index %d is out of range [%d:%d] for '%s'", (int)v, shape.left, shape.right, id->Name());
        span->offset = offset < 0 ? -(long long)shape.word : offset * shape.word;
        span->width = shape.word;
        return 1;
    }
    long long low = v, high = v;
    if (token == VERI_PARTSELECT_UP) high = v + width - 1;
    else if (token == VERI_PARTSELECT_DOWN) low = v - width + 1;
    const long long lsb = shape.left >= shape.right ? low : high;
    const long long msb = shape.left >= shape.right ? high : low;
    // The offsets of the two ends, outside the range too (bits there read as x).
    const long long lsb_off = shape.left >= shape.right ? lsb - shape.right : shape.right - lsb;
    const long long msb_off = shape.left >= shape.right ? msb - shape.right : shape.right - msb;
    if (lsb_off < 0 || msb_off >= (long long)shape.width)
        name->Warning("index %d is out of range [%d:%d] for '%s'", (int)(lsb_off < 0 ? lsb : msb), shape.left,
                      shape.right, id->Name());
    span->offset = width == 1 && (lsb_off < 0 || lsb_off >= (long long)shape.width) ? -1 : lsb_off;
    span->width = width;
    return 1;
}

// A write through a variable index in a data flow: each bit of the identifier that the
// index can reach takes the value's bit where the index selects it, and keeps its value
// elsewhere. The shape describes the bits from first up (a member), the whole identifier for 0.
unsigned VariableTargetInFlow(const VeriExpression *name, const VeriIdDef *id, const IdShape &shape, unsigned width,
                              VeriValue *value, VeriDataFlow *flow, unsigned first = 0,
                              const VeriExpression *index = nullptr)
{
    if (!index) index = name->GetDimensions();
    const unsigned token = index->IsRange() ? index->GetRangeToken() : 0;
    const VeriExpression *base = index->IsRange() ? index->GetLeft() : index;
    VeriNonConstVal *source = elab_util::Nets(value);
    VeriNonConstVal *nets = source ? elab_util::Nets(base->Evaluate(0, flow, nullptr, nullptr)) : nullptr;
    VeriValue *local = nets ? flow->GetLocalValue(id) : nullptr;
    if (!local) {
        delete source;
        delete nets;
        return 0;
    }
    // A write keeps an unsigned index value unsigned: simulators part ways on negative ones.
    // An index wider than 32 bits of a word or of a part's base is an integer; tools part
    // ways on a bit's.
    if (token || shape.is_memory) elab_util::CutIndexToInteger(nets);
    if (!base->IsSignedExpr()) nets->ClearSigned();
    nets->Minimize();
    Net *in_range = VeriNode::Pwr();
    if (!nets->Size() || !NarrowIndex(name, shape, width, token, nets, &in_range)) {
        delete source;
        delete nets;
        name->Error("%s is not yet supported for synthesis", "a select with a variable index this wide");
        return 0;
    }
    const unsigned bits = nets->Size(), is_signed = nets->IsSigned();
    source->Resize(width);
    if (source->GetFlagBit2()) local->SetFlagBit2();
    if (source->GetFlagBit3()) local->SetFlagBit3();
    const long long count = 1ll << bits;
    const bool descending = shape.left >= shape.right;
    const unsigned word = shape.word ? shape.word : 1;
    const long long elements = (long long)SelectedElements(shape, width);
    for (long long code = 0; code < count; code++) {
        const long long v = is_signed && code >= count / 2 ? code - count : code;
        // The select: the index nets equal to the code (and the dropped bits in range).
        Net *hit = in_range;
        for (unsigned b = 0; b < bits; b++) {
            Net *n = nets->GetNet(b);
            hit = name->AndNets(hit, ((code >> b) & 1) ? n : name->InvertNet(n));
        }
        if (hit == VeriNode::Gnd()) continue;
        long long low = v, high = v;
        if (token == VERI_PARTSELECT_UP) high = v + elements - 1;
        else if (token == VERI_PARTSELECT_DOWN) low = v - elements + 1;
        for (unsigned j = 0; j < width; j++) {
            const long long e = j / word;
            const long long at = descending ? low + e : high - e;
            const long long offset = elab_util::OffsetOf(shape, at);
            if (offset < 0) continue;
            const unsigned bit = first + (unsigned)(offset * word + j % word);
            Net *old = local->GetNet(bit);
            local->SetNet(bit, name->MuxNets(old, source->GetNet(j), hit));
        }
    }
    delete source;
    delete nets;
    return 1;
}

// The checks of a read of id in a process: a level-sensitive process must list it in its
// event control, a clocked one must not read its clock as data.
void CheckRead(const VeriTreeNode *at, const VeriIdDef *id, const VeriValue *value, const VeriDataFlow *flow)
{
    if (!flow || elab_process::ReferenceActual(id)) return;
    elab_process::CheckStaticRead(at, id, flow);
    if (!flow->IsInSensitivityList(id)) at->Warning("'%s' should be on the sensitivity list", id->Name());
    Net *clock = flow->Clock();
    if (!clock || !value || value->Size() != 1) return;
    Net *net = value->GetNet(0);
    if (net && !VeriNode::IsConstantNet(net) && (VeriNode::NetsMatch(net, clock, 0) || VeriNode::NetsMatch(net, clock, 1)))
        at->Warning("clock signal '%s' cannot be used as a data signal", id->Name());
}

// A select of a let formal in the let's body: of the actual's identifier when an untyped
// formal stands for one (its own range applies), else of the actual's value, of the formal's
// type when it has one, [size-1:0] otherwise.
VeriValue *LetFormalSelect(const VeriIndexedId *name, VeriIdDef *formal, VeriDataFlow *flow)
{
    VeriExpression *actual = formal->GetActualType();
    const VeriExpression *read = actual ? actual : formal->GetInitialValue();
    const VeriExpression *index = name->GetDimensions();
    if (!read || !index) return name->RefuseEvaluation("this select");
    const VeriDataType *type = formal->GetDataType();
    const unsigned typed = type && !type->IsUntyped();
    if (!typed && read->GetClassId() == ID_VeriIdRef && read->GetReferencedId()) {
        VeriMapForCopy copies(POINTER_HASH, 2);
        VeriIndexedId select(read->GetReferencedId(), index->CopyExpr(copies));
        select.SetLinefile(name->GetLinefile());
        formal->SetActualType(nullptr);
        VeriValue *value = select.Evaluate(0, flow, nullptr, nullptr);
        formal->SetActualType(actual);
        return value;
    }
    IdShape shape;
    if (typed) {
        if (!elab_util::ShapeOf(formal, &shape) || !shape.width) return name->RefuseEvaluation("this select");
        if (!shape.has_range) {
            shape.left = (int)shape.width - 1;
            shape.right = 0;
        }
    } else {
        shape.width = read->ElaboratedSize(flow);
        if (!shape.width || shape.width > 0x7fffffffu) return name->RefuseEvaluation("this select");
        shape.left = (int)shape.width - 1;
    }
    shape.has_range = 1;
    shape.word = 1;
    shape.is_memory = 0;
    VeriValue *value = elab_util::EvaluateLetFormal(name, formal, (int)shape.width, flow);
    if (!value) return nullptr;
    value->Resize(shape.width);
    Span span;
    const unsigned kind = SelectSpan(name, formal, shape, &span);
    VeriValue *nets = kind == 2 ? VariableSelect(name, shape, value, span.width, flow) : kind ? SpanOf(value, span) : nullptr;
    delete value;
    return nets;
}

} // namespace

// ---- Identifiers ----

VeriValue *VeriIdRef::Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const
{
    if (GetClassId() != ID_VeriIdRef) return RefuseEvaluation("this name");
    VeriIdDef *id = Id();
    if (!id) return nullptr;
    if (id->IsParam()) {
        const unsigned long errors = MessagePrinter::ErrorAttempts();
        if (VeriValue *value = id->EvaluateRead(flow)) return value;
        // A value refused with an error where it was worked out: that error says it.
        if (MessagePrinter::ErrorAttempts() != errors) {
            elab_util::NoteRefusedParameter(id);
            return nullptr;
        }
        if (elab_util::NamesRefusedDeclaration(this)) return nullptr;
        return VeriExpression::Evaluate(context, flow, context_id, target);
    }
    if (id->IsLetId()) return elab_util::EvaluateLetCall(this, id, nullptr, context, flow);
    if (elab_util::IsLetFormal(id)) return elab_util::EvaluateLetFormal(this, id, context, flow);
    if (elab_ram::RefuseOtherUse(this, id)) return nullptr;
    VeriValue *value = id->EvaluateRead(flow);
    // A function named without parentheses (f for f()) where its name holds no result (outside
    // its own body): a call without arguments.
    if (!value && id->IsFunction() && id->GetModuleItem()) {
        VeriIdRef *name = new VeriIdRef(id);
        name->SetLinefile(GetLinefile());
        VeriFunctionCall call(name, nullptr);
        call.SetLinefile(GetLinefile());
        return call.Evaluate(context, flow, context_id, target);
    }
    if (!value && elab_util::IsRealScalar(id)) {
        Error("synthesis of 'real' values is not supported");
        return nullptr;
    }
    if (!value && elab_util::RefuseDynamicArray(id)) return nullptr;
    if (!value) {
        unsigned outer = 0;
        value = elab_hier::ReadOuterName(this, &outer);
        if (outer) return value;
        return RefuseEvaluation("this kind of identifier");
    }
    CheckRead(this, id, value, flow);
    return value;
}

unsigned VeriIdRef::EvaluateTarget(VeriDataFlow *flow, VeriValue *value, unsigned net_type) const
{
    VeriIdDef *id = Id();
    if (elab_ram::RefuseOtherUse(this, id)) {
        delete value;
        return 0;
    }
    if (flow && id && GetClassId() == ID_VeriIdRef && !id->IsParam()) return flow->Assign(id, value, 0, 0);
    const VeriValue *own = id && GetClassId() == ID_VeriIdRef ? id->GetElaboratedValue() : nullptr;
    if (!own) return VeriExpression::EvaluateTarget(nullptr, value, net_type);
    Span span;
    span.width = own->Size();
    return DriveSpan(this, id, span, value, net_type);
}

// ---- Selects ----

// A select of an expression ({a, b}[7:4], f(x)[i]): of its self-determined value as a
// vector [size-1:0].
VeriValue *VeriIndexedExpr::Evaluate(int, VeriDataFlow *flow, VeriIdDef *, const VeriConstraint *) const
{
    if (!_prefix || !_index) return RefuseEvaluation("this select");
    VeriValue *value = _prefix->Evaluate(0, flow, nullptr, nullptr);
    if (!value) return nullptr;
    IdShape shape;
    shape.width = value->Size();
    if (!shape.width || shape.width > 0x7fffffffu) {
        delete value;
        return RefuseEvaluation("this select");
    }
    shape.left = (int)shape.width - 1;
    shape.right = 0;
    shape.has_range = 1;
    // A single index is held as a range without a right bound.
    const VeriExpression *index = _index;
    if (index->IsRange() && !index->GetRight() && !index->GetRangeToken()) index = index->GetLeft();
    Span span;
    const unsigned kind = index ? SelectSpan(this, nullptr, shape, &span, index) : 0;
    VeriValue *nets = kind == 2   ? VariableSelect(this, shape, value, span.width, flow, index)
                      : kind == 1 ? SpanOf(value, span)
                                  : nullptr;
    delete value;
    return nets;
}

VeriValue *VeriIndexedId::Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const
{
    // A constant select of a parameter's member (`Cfg.addr[7:0]`) is a constant.
    if (_prefix && _prefix->GetClassId() == ID_VeriSelectedName && IsConstExpr())
        return VeriExpression::Evaluate(context, flow, context_id, target);
    const VeriExpression *prefix = GetPrefix();
    VeriIdDef *formal = prefix && prefix->GetClassId() == ID_VeriIdRef ? prefix->GetReferencedId() : nullptr;
    if (elab_util::IsLetFormal(formal)) return LetFormalSelect(this, formal, flow);
    // A constant select of a parameter that has no bit shape (an array of reals, `G[1]`) or
    // no range (a one-bit value, `P[0]`, read on after a warning) is a constant.
    if (formal && formal->IsParam() && IsConstExpr()) {
        IdShape probe;
        if (!elab_util::MemoryShapeOf(formal, &probe) || !probe.has_range)
            return VeriExpression::Evaluate(context, flow, context_id, target);
    }
    if (elab_hier::IsThroughInstance(this)) return elab_hier::Read(this);
    if (elab_members::IsPartName(this)) return elab_members::EvaluatePart(this, flow);
    if (elab_util::IsSubArraySelect(this)) return elab_util::ReadSubArray(this, flow);
    // An index holding selects holding selects recurses: refused once the stack runs short.
    if (!VeriNode::StackHasRoom()) return RefuseEvaluation("an expression nested this deeply");
    IdShape shape;
    VeriIdDef *id = SelectedId(this, &shape);
    if (!id) return nullptr;
    if (elab_ram::RamNetOf(id)) return elab_ram::ReadWord(this, id, flow);
    Span span;
    unsigned kind = SelectSpan(this, id, shape, &span);
    if (!kind) return nullptr;
    // A constant select reads its bits in place; a variable one evaluates its index in the
    // flow after the read, which may assign, so it reads a copy.
    VeriValue *made = nullptr;
    const VeriValue *value = kind == 1 ? id->ReadInPlace(flow, &made) : (made = id->EvaluateRead(flow));
    if (!value && !made && prefix && prefix->GetClassId() == ID_VeriIdRef) {
        // A vector of a unit around, named plainly in a unit declared inside it.
        unsigned outer = 0;
        value = made = elab_hier::ReadOuterName(prefix, &outer);
        if (outer && !value) return nullptr;
    }
    if (!value) return RefuseEvaluation("this kind of identifier");
    VeriValue *index_value = nullptr;
    if (kind == 2 && flow && ConstantSpanInFlow(this, id, shape, span.width, flow, &span, &index_value)) kind = 1;
    VeriValue *nets = kind == 2 ? VariableSelect(this, shape, value, span.width, flow, nullptr, index_value) : SpanOf(value, span);
    delete made;
    // A word of a memory has the word's sign; a select of a vector is unsigned.
    if (nets && shape.is_memory && shape.is_signed) nets->SetSigned();
    CheckRead(this, id, nets, flow);
    return nets;
}

unsigned VeriIndexedId::EvaluateTarget(VeriDataFlow *flow, VeriValue *value, unsigned net_type) const
{
    if (elab_hier::IsThroughInstance(this)) return elab_hier::RefuseTarget(this, value, flow);
    if (elab_members::IsPartName(this)) return elab_members::AssignPart(this, flow, value, net_type);
    if (elab_util::IsSubArraySelect(this)) return elab_util::WriteSubArray(this, value, flow, net_type);
    IdShape shape;
    VeriIdDef *id = SelectedId(this, &shape);
    if (elab_ram::RamNetOf(id)) return elab_ram::WriteWord(this, id, value, flow);
    Span span;
    unsigned kind = id ? SelectSpan(this, id, shape, &span) : 0;
    if (flow && kind == 2 && ConstantSpanInFlow(this, id, shape, span.width, flow, &span)) kind = 1;
    if (flow && kind == 2 && elab_process::ReferenceActual(id)) {
        delete value;
        Error("%s is not yet supported for synthesis", "a write with a variable index through a reference argument");
        return 0;
    }
    if (flow && kind == 2) return VariableTargetInFlow(this, id, shape, span.width, value, flow);
    if (flow && kind == 1) {
        if (span.offset < 0) {
            delete value;
            return 0;
        }
        return flow->Assign(id, value, span.width, (unsigned)span.offset);
    }
    if (kind == 2) Error("%s is not yet supported for synthesis", "an assignment target with a variable index");
    if (kind != 1 || span.offset < 0 || !id->GetElaboratedValue()) {
        delete value;
        return 0;
    }
    return DriveSpan(this, id, span, value, net_type);
}

// ---- Concatenations and replications ----

namespace {

// The replication count of a multiple concatenation; 0 after an error, *count 0 for a zero
// replication (a negative count, warned about, replicates nothing too).
unsigned RepeatCount(const VeriExpression *concat, long long *count)
{
    if (!ConstantInteger(concat->GetRepeat(), count)) {
        concat->Error("%s is not yet supported for synthesis", "a replication with a non-constant count");
        return 0;
    }
    if (*count < 0) {
        concat->Warning("repetition multiplier must be positive");
        *count = 0;
    }
    return 1;
}

// The items of a concatenation appended, the first the most significant; each item
// self-determined. A zero replication adds nothing; *any set when an item added bits.
VeriNonConstVal *AppendItems(const Array *items, VeriDataFlow *flow, unsigned *any, unsigned *failed)
{
    VeriNonConstVal *result = new VeriNonConstVal(new Array(4));
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i));
        if (!item) continue;
        if (item->GetClassId() == ID_VeriMultiConcat) {
            long long count = 0;
            if (!RepeatCount(item, &count)) {
                *failed = 1;
                break;
            }
            if (!count) continue;
        }
        VeriNonConstVal *value = elab_util::Nets(item->Evaluate(0, flow, nullptr, nullptr));
        if (!value) {
            *failed = 1;
            break;
        }
        if (!elab_util::WidthFits(item, (unsigned long long)result->Size() + value->Size())) {
            delete value;
            *failed = 1;
            break;
        }
        *any = 1;
        result = result->AppendValue(value);
    }
    if (*failed) {
        delete result;
        return nullptr;
    }
    result->ClearSigned();
    return result;
}

} // namespace

VeriNonConstVal *elab_util::EvaluateConcatItems(const VeriExpression *at, const Array *items, VeriDataFlow *flow)
{
    unsigned any = 0, failed = 0;
    VeriNonConstVal *value = AppendItems(items, flow, &any, &failed);
    if (value && !any) {
        at->Error("illegal to use all zero replications in concat");
        delete value;
        return nullptr;
    }
    return value;
}

// Also the value of an assignment pattern without a type: its items concatenated.
VeriValue *VeriConcat::Evaluate(int, VeriDataFlow *flow, VeriIdDef *, const VeriConstraint *target) const
{
    if (GetClassId() == ID_VeriConcat && target && target->IsArrayConstraint() && !target->IsPacked())
        return elab_util::EvaluateUnpackedConcat(this, target, flow);
    return elab_util::EvaluateConcatItems(this, _exprs, flow);
}

unsigned elab_util::PatternTargetSize(const VeriExpression *target, VeriDataFlow *flow)
{
    if (target->GetClassId() != ID_VeriAssignmentPattern || target->GetTargetType()) return 0;
    const Array *items = target->GetExpressions();
    unsigned long long total = 0;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i));
        if (!item) continue;
        if (item->IsConcatItem()) {
            item->Error("%s is not yet supported for synthesis", "a keyed item in an assignment pattern target");
            return 0;
        }
        const unsigned size = item->ElaboratedSize(flow);
        if (!size) return 0;
        total += size;
    }
    return total <= 0xffffffffull && elab_util::WidthFits(target, total) ? (unsigned)total : 0;
}

// Also an assignment pattern without a type and a stream as targets: their items in order, as
// a concatenation's (a stream's bits put back in the items' order first).
unsigned VeriConcat::EvaluateTarget(VeriDataFlow *flow, VeriValue *value, unsigned net_type) const
{
    VeriNonConstVal *nets = elab_util::Nets(value);
    const unsigned split = GetClassId() == ID_VeriConcat || IsStreamingConcat() ||
                           (GetClassId() == ID_VeriAssignmentPattern && elab_util::PatternTargetSize(this, flow));
    if (!nets || !split) return VeriExpression::EvaluateTarget(flow, nets, net_type);
    // Each item is assigned as the whole is: blocking or non-blocking.
    const unsigned blocking = nets->GetFlagBit2(), non_blocking = nets->GetFlagBit3();
    if (IsStreamingConcat()) nets = elab_util::UnstreamBits(static_cast<const VeriStreamingConcat *>(this), nets, flow);
    // The items from the last (least significant) up.
    unsigned offset = 0, ok = 1;
    for (unsigned i = _exprs ? _exprs->Size() : 0; i-- > 0;) {
        const VeriExpression *item = static_cast<const VeriExpression *>(_exprs->At(i));
        const unsigned size = item ? item->ElaboratedSize(flow) : 0;
        if (!size) {
            ok = 0;
            break;
        }
        VeriValue *part = nets->SelectRange(size, offset, VeriNode::X());
        offset += size;
        if (part && blocking) part->SetFlagBit2();
        if (part && non_blocking) part->SetFlagBit3();
        if (!item->EvaluateTarget(flow, part, net_type)) ok = 0;
    }
    delete nets;
    return ok;
}

// Also the value of a replicated assignment pattern without a type.
VeriValue *VeriMultiConcat::Evaluate(int, VeriDataFlow *flow, VeriIdDef *, const VeriConstraint *) const
{
    long long count = 0;
    if (!RepeatCount(this, &count)) return nullptr;
    if (!count) {
        Error("illegal to use all zero replications in concat");
        return nullptr;
    }
    if (!elab_util::WidthFits(this, (unsigned long long)count)) return nullptr;
    unsigned any = 0, failed = 0;
    VeriNonConstVal *element = AppendItems(_exprs, flow, &any, &failed);
    if (!element) return nullptr;
    // The bits the replication makes, tested after the element is known.
    const unsigned long long bits = (unsigned long long)count * element->Size();
    if (!elab_util::WidthFits(this, bits)) {
        delete element;
        return nullptr;
    }
    Array *nets = new Array((unsigned)bits);
    for (long long k = 0; k < count; k++)
        for (unsigned b = 0; b < element->Size(); b++) nets->InsertLast(element->GetNets()->At(b));
    delete element;
    return new VeriNonConstVal(nets);
}

// ---- Wired nets ----

namespace {

struct WiredDrivers {
    unsigned net_type;
    Array sources;
};
// Net -> its drivers, in the order the assignments came; and the nets in that order.
Map *s_wired = nullptr;
Array *s_wired_order = nullptr;

} // namespace

void elab_util::AddWiredDriver(Net *target, Net *source, unsigned net_type)
{
    if (!s_wired) {
        s_wired = new Map(POINTER_HASH);
        s_wired_order = new Array(4);
    }
    WiredDrivers *drivers = static_cast<WiredDrivers *>(const_cast<void *>(s_wired->GetValue(target)));
    if (!drivers) {
        drivers = new WiredDrivers{net_type, Array(2)};
        s_wired->Insert(target, drivers);
        s_wired_order->InsertLast(target);
    }
    drivers->sources.InsertLast(source);
}

void elab_util::ResolveWiredDrivers(unsigned build)
{
    if (!s_wired) return;
    Netlist *netlist = VeriNode::PresentNetlist();
    for (unsigned i = 0; i < s_wired_order->Size(); i++) {
        Net *target = static_cast<Net *>(s_wired_order->At(i));
        WiredDrivers *drivers = static_cast<WiredDrivers *>(const_cast<void *>(s_wired->GetValue(target)));
        if (build && netlist && drivers->sources.Size() == 1) {
            VeriNode::ConnectNets(target, static_cast<Net *>(drivers->sources.At(0)), 0);
        } else if (build && netlist) {
            Net *output = target;
            if (drivers->net_type == VERI_WAND) netlist->AddReduceAnd(&drivers->sources, &output, 0);
            else netlist->AddReduceOr(&drivers->sources, &output, 0);
        }
        delete drivers;
    }
    delete s_wired;
    delete s_wired_order;
    s_wired = nullptr;
    s_wired_order = nullptr;
}

namespace {

struct SavedWired {
    Map *wired;
    Array *order;
};

} // namespace

void *elab_util::TakeWiredDrivers()
{
    if (!s_wired) return nullptr;
    SavedWired *saved = new SavedWired{s_wired, s_wired_order};
    s_wired = nullptr;
    s_wired_order = nullptr;
    return saved;
}

void elab_util::PutBackWiredDrivers(void *saved)
{
    ResolveWiredDrivers(0);
    SavedWired *held = static_cast<SavedWired *>(saved);
    if (!held) return;
    s_wired = held->wired;
    s_wired_order = held->order;
    delete held;
}

// ---- The select helpers, for the names of members and elements ----

VeriValue *elab_util::SelectByIndex(const VeriExpression *name, const IdShape &shape, const VeriValue *value,
                                    unsigned width, VeriDataFlow *flow, const VeriExpression *index)
{
    return VariableSelect(name, shape, value, width, flow, index);
}

unsigned elab_util::AssignByIndex(const VeriExpression *name, const VeriIdDef *id, const IdShape &shape, unsigned width,
                                  unsigned base, VeriValue *value, VeriDataFlow *flow, const VeriExpression *index)
{
    return VariableTargetInFlow(name, id, shape, width, value, flow, base, index);
}

unsigned elab_util::DriveBits(const VeriExpression *at, VeriIdDef *id, long long offset, unsigned width, VeriValue *value,
                              unsigned net_type)
{
    Span span;
    span.offset = offset;
    span.width = width;
    return DriveSpan(at, id, span, value, net_type);
}

void elab_util::CheckIdRead(const VeriTreeNode *at, const VeriIdDef *id, const VeriValue *value, const VeriDataFlow *flow)
{
    CheckRead(at, id, value, flow);
}
