// RTL values: the operators on net values and their arithmetic builders (addition,
// subtraction, negation, multiplication, division, modulo, power). Every builder folds
// constants first; only what stays non-constant becomes cells.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Array.h"
#include "DesignObj.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Net.h"
#include "Netlist.h"
#include "PortRef.h"
#include "Primitives.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Map.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriTokens.h"
#include "VeriUtil_Stat.h"
#include "VeriValue_Elab.h"
#include "VeriValue_Util.h"

using namespace rtl_value;

namespace {

unsigned IsZeroOne(const Net *a, const Net *b)
{
    return (a == VeriNode::Gnd() && b == VeriNode::Pwr()) || (a == VeriNode::Pwr() && b == VeriNode::Gnd());
}

// The two values hold the same nets at every position.
unsigned SameNets(const VeriNonConstVal *a, const VeriNonConstVal *b)
{
    const Array *x = a->GetNets(), *y = b->GetNets();
    if (!x || !y || x->Size() != y->Size()) return 0;
    for (unsigned i = 0; i < x->Size(); i++)
        if (x->At(i) != y->At(i)) return 0;
    return 1;
}

// The bits of a constant value ('1' for the 1 net, '0' otherwise), most significant first.
char *ConstantBits(const VeriNonConstVal *v) { return BitsOfNets(v->GetNets(), '0'); }

// The value takes the bits (freed) brought to width, extended by the first bit when asked.
void TakeBits(VeriNonConstVal *value, char *bits, unsigned width, unsigned extend)
{
    char *sized = BitStrings::Resize(bits, width, extend);
    Strings::free(bits);
    value->SetNets(NetsOfBits(sized));
    Strings::free(sized);
}

// The result of a bit-string operation on the bits of two constants, at a's width (a's sign
// extending it); a takes it and b is deleted. An x result (or none) makes a all x.
template <class Operation>
VeriNonConstVal *ConstantResult(VeriNonConstVal *a, VeriNonConstVal *b, unsigned extend, Operation operation)
{
    char *l = ConstantBits(a), *r = ConstantBits(b);
    char *result = operation(l, r);
    Strings::free(l);
    Strings::free(r);
    delete b;
    if (!result || BitStrings::HasXZ(result)) {
        Strings::free(result);
        SetAllX(a);
        return a;
    }
    TakeBits(a, result, a->Size(), extend);
    return a;
}

// The integer folding of the builders: both constant with minimum sizes of at most 32 and
// no operand that was unsigned reading negative. *l and *r receive the numbers.
unsigned CanFold(const VeriNonConstVal *a, const VeriNonConstVal *b, unsigned a_was_signed, unsigned b_was_signed,
                 int64_t *l, int64_t *r)
{
    if (!a->IsConstant() || !b->IsConstant() || a->MinimumSize() > 32 || b->MinimumSize() > 32) return 0;
    if (a->HasXZ() || b->HasXZ()) return 0;
    const int ia = a->Integer(), ib = b->Integer();
    if ((!a_was_signed && ia < 0) || (!b_was_signed && ib < 0)) return 0;
    *l = ia;
    *r = ib;
    return 1;
}

// The folded result: the number at the left operand's width and signedness, with the string
// flag when both had it; both operands are deleted.
VeriNonConstVal *Folded(int64_t value, VeriNonConstVal *a, VeriNonConstVal *b)
{
    VeriNonConstVal *result = IntegerResult(value, a->Size(), a->IsSigned());
    if (a->IsString() && b && b->IsString()) result->SetString();
    delete a;
    delete b;
    return result;
}

VeriNonConstVal *AllXOf(VeriNonConstVal *a, VeriNonConstVal *b)
{
    SetAllX(a);
    delete b;
    return a;
}

// The integer value of a constant of at most 64 bits, as the builders read it.
int64_t Read64(const VeriNonConstVal *v) { return v->LongInteger(); }

// k when v is 2^k (v >= 1), else -1.
int PowerOfTwo(uint64_t v)
{
    if (!v || (v & (v - 1))) return -1;
    return __builtin_ctzll(v);
}

// A constant amount as a net value.
VeriNonConstVal *Amount(uint64_t k) { return IntegerResult((int64_t)k, 64, 0); }

// A builder's from node of one operator, for a derived operation ("->" of "<->").
struct TempOperator {
    explicit TempOperator(unsigned oper) : node(new VeriBinaryOperator(oper, nullptr, nullptr)) { node->SetLinefile(0); }
    ~TempOperator() { delete node; }
    TempOperator(const TempOperator &) = delete;
    TempOperator &operator=(const TempOperator &) = delete;
    VeriBinaryOperator *node;
};

// Closes an adder run: one adder cell over bits first..last (from the LSB) of a and b (no b:
// one constant 0 bit) with the carries (no cout: its carry out stays unconnected); the sums
// go into a.
void CloseRun(VeriNonConstVal *a, const VeriNonConstVal *b, unsigned first, unsigned last, Net *cin, Net *cout,
              const VeriTreeNode *from)
{
    const unsigned width = last - first + 1;
    Array ins_a(width), ins_b(width), outs(width);
    for (unsigned i = last + 1; i-- > first;) {
        ins_a.InsertLast(BitAt(a, i));
        if (b) ins_b.InsertLast(BitAt(b, i));
    }
    if (!b) ins_b.InsertLast(VeriNode::Gnd());
    Present()->AddAdder(cin, &ins_a, &ins_b, &outs, cout ? &cout : nullptr, from->Linefile());
    for (unsigned i = 0; i < width; i++) SetBit(a, last - i, static_cast<Net *>(outs.At(i)));
}

// The carry chain of an adder or incrementer: bits that fold to a net pass their carry on,
// the others gather into runs, each one adder cell from the carry into it. The carry out of
// an open run is made when a later bit asks for it: the last run of a sum leaves it out (a
// chain of a million sums kept a million such nets).
class CarryChain {
public:
    CarryChain(VeriNonConstVal *a, const VeriNonConstVal *b, Net *carry, const VeriTreeNode *from)
        : _a(a), _b(b), _from(from), _carry(carry)
    {
    }
    // The carry into the next bit.
    Net *Carry()
    {
        if (_open && !_run_cout) _carry = _run_cout = NewNet();
        return _carry;
    }
    // The same when it exists already; null for the carry out of an open run not yet made
    // (a new net, equal to no operand bit).
    Net *KnownCarry() const { return _open && !_run_cout ? nullptr : _carry; }
    // Bit i folds to sum with next as its carry out.
    void Folds(unsigned i, Net *sum, Net *next)
    {
        if (_open) CloseRun(_a, _b, _first, i - 1, _run_cin, _run_cout, _from);
        _open = 0;
        SetBit(_a, i, sum);
        _carry = next;
    }
    // Bit i joins the open run, or opens one.
    void Keeps(unsigned i)
    {
        if (_open) return;
        _open = 1;
        _first = i;
        _run_cin = _carry;
        _run_cout = nullptr;
        _carry = nullptr;
    }
    // The last bit was width - 1.
    void Close(unsigned width)
    {
        if (_open) CloseRun(_a, _b, _first, width - 1, _run_cin, _run_cout, _from);
    }

private:
    VeriNonConstVal *_a;
    const VeriNonConstVal *_b;
    const VeriTreeNode *_from;
    Net *_carry;
    unsigned _open = 0, _first = 0;
    Net *_run_cin = nullptr, *_run_cout = nullptr;
};

// ---- Shared inverters of subtractions ----

// The inverters that subtractions built in the present netlist for bits an adder cell reads,
// by the net each inverts: the reference of the inverter's input. Elimination of common
// subexpressions would merge a later inverter of the same net into the first; a subtraction
// takes the first instead and builds only what elimination keeps (KeptInverterOutput says
// when an entry is still to be trusted).
Map *InvertersOf(const Netlist *netlist)
{
    static NetlistRefTable table;
    return table.For(netlist);
}

// A bit the subtraction inverts with a new inverter: a net of the present netlist that is no
// constant and no inverter output (those invert without a cell).
unsigned NeedsInverter(const Net *net, const Netlist *netlist)
{
    return net && net->Owner() == netlist && !VeriNode::IsConstantNet(net) && !net->InverterInput();
}

// Whether every bit of b needs an inverter and no two bits are the same net.
unsigned DistinctPlainBits(const VeriNonConstVal *b, const Netlist *netlist)
{
    const unsigned width = b->Size();
    Set seen(POINTER_HASH, width + 1);
    for (unsigned i = 0; i < width; i++) {
        const Net *net = BitAt(b, i);
        if (!NeedsInverter(net, netlist) || !seen.Insert(net)) return 0;
    }
    return 1;
}

// The bits of the difference a + ~b + 1 whose inverted b bit only an adder cell reads, as
// Addition decides them when every inverted bit is a new net (equal to no other net): a bit
// whose carry in is known and equal to its a bit takes the inverted bit as its sum, one whose
// known carry is the complement of its a bit passes it on as the carry; every other bit
// joins a run of an adder cell. flags[i] is set for those.
void AdderReadBits(const VeriNonConstVal *a, unsigned width, char *flags)
{
    static RuntimeInt do_not_optimize_adder("veri_do_not_optimize_adder");
    static RuntimeInt minimize_incrementor("veri_minimize_incrementor");
    const unsigned simplify = !do_not_optimize_adder.Get();
    const unsigned incrementor = minimize_incrementor.Get();
    // The carry into the bit where it is known and may equal a bit of a (an inverted bit as
    // the carry equals none and folds nothing).
    Net *carry = VeriNode::Pwr();
    for (unsigned i = 0; i < width; i++) {
        Net *x = BitAt(a, i);
        flags[i] = 0;
        if (simplify && carry && carry == x) {
            carry = x;
        } else if (incrementor && carry && IsZeroOne(carry, x)) {
            carry = nullptr;
        } else {
            flags[i] = 1;
            carry = nullptr;
        }
    }
}

// b inverted for the difference a - b, at a's width: as Inversion does it, but a bit that
// only an adder cell reads takes the inverter an earlier subtraction built for the same net,
// as elimination would leave it (its location where it had none, its attribute, and the
// counted names the new one would have taken). Without elimination (switched off, or in a
// package's netlist, which is left as elaborated) every subtraction builds its own.
void InvertSubtrahend(const VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *from)
{
    Netlist *netlist = Present();
    const unsigned width = b->Size();
    static RuntimeInt cse("db_cse");
    if (!netlist || width != a->Size() || !cse.Get() || netlist->GetAtt(" package") ||
        !DistinctPlainBits(b, netlist)) {
        VeriNonConstVal::Inversion(b, from);
        return;
    }
    char small[64];
    char *adder_read = width <= sizeof(small) ? small : new char[width];
    AdderReadBits(a, width, adder_read);
    Map *refs = InvertersOf(netlist);
    const LineFileWord linefile = from->Linefile();
    for (unsigned i = 0; i < width; i++) {
        Net *input = BitAt(b, i);
        Net *out = adder_read[i] ? KeptInverterOutput(input, static_cast<PortRef *>(refs->GetValue(input)), netlist)
                                 : nullptr;
        if (out) {
            TakeKeptGate(out, linefile, netlist);
        } else {
            out = netlist->Inv(input, linefile);
            const Instance *inv = adder_read[i] && out ? out->Driver() : nullptr;
            if (PortRef *ref = inv ? inv->GetPortRef(inv->View()->GetInput()) : nullptr) refs->Insert(input, ref, 1);
        }
        SetBit(b, i, out);
    }
    if (adder_read != small) delete[] adder_read;
}

} // namespace

// ---- The operator tables ----

VeriValue *VeriNonConstVal::UnaryOperation(const VeriTreeNode *from)
{
    DRAVIK_ASSERT(from);
    const unsigned oper = from->OperType();
    switch (oper) {
    case VERI_PLUS: return this;
    case VERI_MINUS: return Negation(this, from);
    case VERI_REDNOT: return Inversion(this, from);
    case VERI_LOGNOT:
    case VERI_REDAND:
    case VERI_REDOR:
    case VERI_REDXOR:
    case VERI_REDNAND:
    case VERI_REDNOR:
    case VERI_REDXNOR: return Reduction(this, oper, from);
    case VERI_INC_OP:
    case VERI_DEC_OP: {
        // A 1 of the value's width, marked signed once it has that width.
        VeriNonConstVal *one = new VeriNonConstVal(Pwr());
        one->Resize(Size());
        if (IsSigned()) one->SetSigned();
        if (oper == VERI_INC_OP) return Addition(this, one, Gnd(), from);
        return Subtraction(this, one, from);
    }
    default: from->Error("operator '%s' is not yet supported for synthesis", OperatorText(from)); return this;
    }
}

VeriValue *VeriNonConstVal::NonConstBinaryOperation(const VeriTreeNode *from, VeriValue *left_value)
{
    if (!left_value) return this;
    DRAVIK_ASSERT(from);
    VeriNonConstVal *left = static_cast<VeriNonConstVal *>(left_value);
    VeriNonConstVal *right = this;
    const unsigned oper = BaseOperator(from->OperType());
    switch (oper) {
    case VERI_COMMA: return left->AppendValue(right);
    case VERI_PLUS: return Addition(left, right, Gnd(), from);
    case VERI_MINUS: return Subtraction(left, right, from);
    case VERI_MUL: return Multiplication(left, right, from);
    case VERI_DIV: return Division(left, right, from);
    case VERI_MOD: return Modulo(left, right, from);
    case VERI_POWER: return Power(left, right, from);
    case VERI_LT: return LessThan(left, right, 0, from);
    case VERI_LEQ: return LessThan(left, right, 1, from);
    case VERI_GT: return LessThan(right, left, 0, from);
    case VERI_GEQ: return LessThan(right, left, 1, from);
    case VERI_LOGEQ: return Equality(left, right, 0, 0, 0, 0, from);
    case VERI_LOGNEQ: return Equality(left, right, 1, 0, 0, 0, from);
    case VERI_CASEEQ: return Equality(left, right, 0, 1, 0, 0, from);
    case VERI_CASENEQ: return Equality(left, right, 1, 1, 0, 0, from);
    case VERI_WILDEQUALITY: return Equality(left, right, 0, 0, 1, 1, from);
    case VERI_WILDINEQUALITY: return Equality(left, right, 1, 0, 1, 1, from);
    case VERI_REDAND:
    case VERI_REDOR:
    case VERI_REDXOR:
    case VERI_REDXNOR: return BitwiseOperation(left, right, oper, from);
    case VERI_LOGAND:
    case VERI_LOGOR: {
        VeriNonConstVal *l = Reduction(left, VERI_REDOR, from);
        VeriNonConstVal *r = Reduction(right, VERI_REDOR, from);
        return BitwiseOperation(l, r, oper == VERI_LOGAND ? VERI_REDAND : VERI_REDOR, from);
    }
    case VERI_RIGHTARROW: {
        VeriNonConstVal *l = Reduction(left, VERI_LOGNOT, from);
        VeriNonConstVal *r = Reduction(right, VERI_REDOR, from);
        return BitwiseOperation(l, r, VERI_REDOR, from);
    }
    case VERI_LOG_EQUIVALENCE: {
        // (l -> r) && (r -> l), through two operator nodes without location.
        TempOperator implies(VERI_RIGHTARROW), both(VERI_LOGAND);
        VeriValue *forward = left->Copy()->BinaryOperation(implies.node, right->Copy());
        VeriValue *backward = right->BinaryOperation(implies.node, left);
        return forward ? forward->BinaryOperation(both.node, backward) : (delete backward, nullptr);
    }
    case VERI_LSHIFT: return Shift(left, right, 0, 0, from);
    case VERI_RSHIFT: return Shift(left, right, 1, 0, from);
    case VERI_ARITLSHIFT: return Shift(left, right, 0, 1, from);
    case VERI_ARITRSHIFT: return Shift(left, right, 1, 1, from);
    default:
        from->Error("no support for non-constant operation with this operator");
        delete left;
        delete right;
        return nullptr;
    }
}

// ---- Addition ----

VeriNonConstVal *VeriNonConstVal::Addition(VeriNonConstVal *a, VeriNonConstVal *b, Net *c, const VeriTreeNode *from)
{
    if (!BothGiven(a, b)) return nullptr;
    if (a->HasXZ() || b->HasXZ()) return AllXOf(a, b);
    const unsigned a_signed = a->IsSigned(), b_signed = b->IsSigned();
    AlignSign(a, b);
    AlignString(a, b);
    AlignWidth(a, b);
    if (!c) c = Gnd();
    int64_t l = 0, r = 0;
    if ((c == Gnd() || c == Pwr()) && CanFold(a, b, a_signed, b_signed, &l, &r)) {
        const int64_t sum = l + r + (c == Pwr() ? 1 : 0);
        const int32_t wrapped = (int32_t)(uint32_t)sum;
        const unsigned overflow = (l > 0 && r > 0 && wrapped <= 0) || (l < 0 && r < 0 && wrapped >= 0);
        if (!overflow) return Folded(wrapped, a, b);
    }
    static RuntimeInt do_not_optimize_adder("veri_do_not_optimize_adder");
    static RuntimeInt minimize_incrementor("veri_minimize_incrementor");
    const unsigned simplify = !do_not_optimize_adder.Get() || (a->IsConstant() && b->IsConstant());
    const unsigned incrementor = minimize_incrementor.Get();
    const unsigned width = a->Size();
    // A run of 0 + 1 bits (a narrow operand extended beside a constant that extends with
    // ones, as in `b - k` at a wider context) inverts the same carry at every bit: an
    // unsigned sum takes one inverter for all of them. A signed one keeps an inverter per
    // bit, since equal upper bits would make its value read as sign-extended.
    const unsigned share_inverted = !a->IsSigned();
    Net *inverted_carry = nullptr, *inverted = nullptr;
    CarryChain chain(a, b, c, from);
    for (unsigned i = 0; i < width; i++) {
        Net *x = BitAt(a, i), *y = BitAt(b, i), *k = chain.KnownCarry();
        Net *sum = nullptr, *next = nullptr;
        if (simplify) {
            if (x == y) sum = chain.Carry(), next = x;
            else if (k && k == x) sum = y, next = x;
            else if (k && k == y) sum = x, next = y;
            else if (IsZeroOne(x, y)) {
                k = chain.Carry();
                if (!share_inverted || k != inverted_carry) inverted_carry = k, inverted = from->InvertNet(k);
                sum = inverted, next = k;
            }
        }
        if (!sum && incrementor && k) {
            if (IsZeroOne(k, y)) sum = from->InvertNet(x), next = x;
            else if (IsZeroOne(k, x)) sum = from->InvertNet(y), next = y;
        }
        if (sum) chain.Folds(i, sum, next);
        else chain.Keeps(i);
    }
    chain.Close(width);
    delete b;
    return a;
}

// ---- Subtraction ----

VeriNonConstVal *VeriNonConstVal::Subtraction(VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *from)
{
    if (!BothGiven(a, b)) return nullptr;
    if (a->HasXZ() || b->HasXZ()) return AllXOf(a, b);
    const unsigned a_signed = a->IsSigned(), b_signed = b->IsSigned();
    AlignSign(a, b);
    AlignString(a, b);
    AlignWidth(a, b);
    int64_t l = 0, r = 0;
    if (CanFold(a, b, a_signed, b_signed, &l, &r)) {
        const int64_t difference = l - r;
        const int32_t wrapped = (int32_t)(uint32_t)difference;
        const unsigned overflow = (l > 0 && r < 0 && wrapped <= 0) || (l < 0 && r > 0 && wrapped >= 0);
        if (!overflow) return Folded(wrapped, a, b);
    }
    if (SameNets(a, b)) return Folded(0, a, b);
    const unsigned w = a->Size();
    if (a->IsConstant() && b->IsConstant()) return Addition(a, Inversion(b, from), Pwr(), from);
    if (w < 2 || !WideOperators()) {
        InvertSubtrahend(a, b, from);
        return Addition(a, b, Pwr(), from);
    }
    const unsigned was_signed = a->IsSigned();
    a->Minimize();
    b->Minimize();
    unsigned m = a->Size() > b->Size() ? a->Size() : b->Size();
    if (m < w) m++;
    a->Resize(m);
    b->Resize(m);
    Array *outs = FreshNets(m);
    Present()->AddMinus(a->GetNets(), b->GetNets(), outs, from->Linefile());
    a->SetNets(outs);
    a->SetSigned();
    a->Resize(w);
    if (!was_signed) a->ClearSigned();
    delete b;
    return a;
}

// ---- Negation ----

VeriNonConstVal *VeriNonConstVal::Negation(VeriNonConstVal *a, const VeriTreeNode *from)
{
    if (!a) return nullptr;
    if (a->HasXZ()) return AllXOf(a, nullptr);
    const unsigned width = a->Size();
    if (WideOperators() && !a->IsConstant()) {
        Array *outs = FreshNets(width);
        Present()->AddUnaryMinus(a->GetNets(), outs, from->Linefile());
        a->SetNets(outs);
        return a;
    }
    for (unsigned i = 0; i < width; i++) SetBit(a, i, from->InvertNet(BitAt(a, i)));
    // The incrementer: plus one, from the least significant bit.
    CarryChain chain(a, nullptr, Pwr(), from);
    for (unsigned i = 0; i < width; i++) {
        Net *x = BitAt(a, i), *carry = chain.KnownCarry();
        Net *sum = nullptr, *next = nullptr;
        if (carry && x == carry) sum = Gnd(), next = carry;
        else if (x == Gnd()) sum = chain.Carry(), next = Gnd();
        else if (carry && carry == Gnd()) sum = x, next = Gnd();
        if (sum) chain.Folds(i, sum, next);
        else chain.Keeps(i);
    }
    chain.Close(width);
    return a;
}

// ---- Multiplication ----

namespace {

// The most significant net is the 1 net of a signed value: a negative constant.
unsigned IsNegativeConstant(const VeriNonConstVal *v)
{
    return v->IsSigned() && v->Size() && v->GetNets()->At(0) == VeriNode::Pwr();
}

// A constant operand of the multiplication that is 0 or plus or minus a power of two: the
// other operand shifted (and negated); null when the constant is none of these.
VeriNonConstVal *MultiplyByConstant(VeriNonConstVal *constant, VeriNonConstVal *other, const VeriTreeNode *from)
{
    if (!constant->IsConstant() || constant->MinimumSize() > 32) return nullptr;
    const int64_t r = Read64(constant);
    if (!r) {
        for (unsigned i = 0; i < other->Size(); i++) SetBit(other, i, VeriNode::Gnd());
        delete constant;
        return other;
    }
    const int k = PowerOfTwo((uint64_t)(r < 0 ? -r : r));
    if (k < 0 || !(r >= 1 || constant->Size() <= 32)) return nullptr;
    delete constant;
    if (r < 0) other = VeriNonConstVal::Negation(other, from);
    return VeriNonConstVal::Shift(other, Amount((uint64_t)k), 0, 0, from);
}

} // namespace

VeriNonConstVal *VeriNonConstVal::Multiplication(VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *from)
{
    if (!BothGiven(a, b)) return nullptr;
    if (a->HasXZ() || b->HasXZ() || !a->GetNets()) return AllXOf(a, b);
    AlignSign(a, b);
    AlignString(a, b);
    AlignWidth(a, b);
    if (VeriNonConstVal *shifted = MultiplyByConstant(b, a, from)) return shifted;
    if (VeriNonConstVal *shifted = MultiplyByConstant(a, b, from)) return shifted;
    if (a->IsConstant() && b->IsConstant()) {
        // The product of the magnitudes at the sum of the minimum sizes, the sign restored.
        const unsigned m = a->MinimumSize() + b->MinimumSize();
        const unsigned a_negative = IsNegativeConstant(a), b_negative = IsNegativeConstant(b);
        const unsigned is_signed = a->IsSigned();
        if (a_negative) a = Negation(a, from);
        if (b_negative) b = Negation(b, from);
        char *ma = ConstantBits(a), *mb = ConstantBits(b);
        char *product = BitStrings::Multiply(ma, mb);
        Strings::free(ma);
        Strings::free(mb);
        delete b;
        DRAVIK_ASSERT(product);
        if (!product) return AllXOf(a, nullptr);
        TakeBits(a, product, m, 0);
        if (a_negative != b_negative) a = Negation(a, from);
        if (is_signed) a->SetSigned();
        else a->ClearSigned();
        return a;
    }
    a->Minimize();
    b->Minimize();
    Array *outs = FreshNets(a->Size() + b->Size());
    Present()->AddMult(a->IsSigned(), a->GetNets(), b->GetNets(), outs, from->Linefile());
    a->SetNets(outs);
    delete b;
    return a;
}

// ---- Division ----

VeriNonConstVal *VeriNonConstVal::LongDivision(VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *from)
{
    if (!a || !b || !a->IsConstant() || !b->IsConstant() || a->HasXZ() || b->HasXZ()) {
        delete a;
        delete b;
        return nullptr;
    }
    if (b->IsAllZero()) {
        from->Warning("attempt to divide by 0; returning x");
        return AllXOf(a, b);
    }
    const unsigned is_signed = a->IsSigned();
    return ConstantResult(a, b, is_signed, [&](const char *l, const char *r) { return BitStrings::Divide(l, r, is_signed); });
}

VeriNonConstVal *VeriNonConstVal::Division(VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *from)
{
    if (!BothGiven(a, b)) return nullptr;
    if (a->HasXZ() || b->HasXZ()) return AllXOf(a, b);
    const unsigned a_signed = a->IsSigned(), b_signed = b->IsSigned();
    AlignWidth(a, b);
    AlignSign(a, b);
    AlignString(a, b);
    if (a->IsConstant() && b->IsConstant()) {
        int64_t l = 0, r = 0;
        if (CanFold(a, b, a_signed, b_signed, &l, &r)) {
            if (!r) {
                from->Warning("attempt to divide by 0; returning x");
                return AllXOf(a, b);
            }
            const int64_t q = a->IsSigned() ? l / r : (int64_t)((uint64_t)l / (uint64_t)r);
            return Folded(q, a, b);
        }
        // Wider constants (or ones that read negative unsigned): the exact long division.
        return LongDivision(a, b, from);
    }
    if (b->IsConstant() && b->MinimumSize() <= 32) {
        const int64_t r = Read64(b);
        if (!r) {
            from->Warning("attempt to divide by 0; returning x");
            return AllXOf(a, b);
        }
        const unsigned negative = r < 0;
        const uint64_t divisor = (uint64_t)(negative ? -r : r);
        if (divisor == 1) {
            delete b;
            return negative ? Negation(a, from) : a;
        }
        const int k = PowerOfTwo(divisor);
        if (k >= 0) {
            const unsigned is_signed = a->IsSigned();
            Net *q = Gnd();
            if (is_signed) {
                VeriNonConstVal *low = new VeriNonConstVal(SliceOf(a->GetNets(), a->Size() - (unsigned)k, (unsigned)k));
                VeriNonConstVal *any = Reduction(low, VERI_REDOR, from);
                q = from->AndNets(static_cast<Net *>(a->GetNets()->At(0)), static_cast<Net *>(any->GetNets()->At(0)));
                delete any;
            }
            Array *nets = a->GetNets();
            if ((unsigned)k >= nets->Size()) a->SetNets(NetsOf(Gnd(), 1));
            else nets->Resize(nets->Size() - (unsigned)k);
            if (is_signed && negative) a->GetNets()->InsertFirst(a->GetNets()->At(0));
            if (q != Gnd() || negative) {
                VeriNonConstVal *addend = IntegerResult(negative ? -1 : 0, b->Size(), is_signed);
                a = Addition(a, addend, q, from);
                // The rounded quotient fits one bit narrower; its negation keeps every bit
                // (the most negative dividend over -2 gives the largest positive quotient).
                if (a && a->Size() > 1 && !negative) a->GetNets()->Remove(0);
                if (a && negative) a = Inversion(a, from);
            }
            delete b;
            return a;
        }
    }
    if (SameNets(a, b)) return Folded(1, a, b);
    a->Minimize();
    b->Minimize();
    Array *outs = FreshNets(a->Size());
    Present()->AddDiv(a->IsSigned(), a->GetNets(), b->GetNets(), outs, from->Linefile());
    a->SetNets(outs);
    delete b;
    return a;
}

// ---- Modulo ----

namespace {

// Every bit above the k least significant ones becomes 0.
void KeepLowBits(VeriNonConstVal *a, unsigned k)
{
    for (unsigned i = k; i < a->Size(); i++) SetBit(a, i, VeriNode::Gnd());
}

} // namespace

VeriNonConstVal *VeriNonConstVal::Modulo(VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *from)
{
    if (!BothGiven(a, b)) return nullptr;
    if (a->HasXZ() || b->HasXZ()) return AllXOf(a, b);
    const unsigned a_signed = a->IsSigned(), b_signed = b->IsSigned();
    AlignSign(a, b);
    if (a->IsConstant() && b->IsConstant()) {
        int64_t l = 0, r = 0;
        if (CanFold(a, b, a_signed, b_signed, &l, &r)) {
            if (!r) {
                from->Warning("attempt to divide by 0; returning x");
                return AllXOf(a, b);
            }
            const int64_t m = a->IsSigned() ? l % r : (int64_t)((uint64_t)l % (uint64_t)r);
            return Folded(m, a, b);
        }
        if (b->IsAllZero()) {
            from->Warning("attempt to divide by 0; returning x");
            return AllXOf(a, b);
        }
        const unsigned is_signed = a->IsSigned();
        return ConstantResult(a, b, is_signed, [&](const char *l, const char *r) { return BitStrings::Modulo(l, r, is_signed); });
    }
    if (b->IsConstant() && b->MinimumSize() <= 32) {
        const int64_t r = Read64(b);
        if (!r) {
            from->Warning("attempt to divide by 0; returning x");
            return AllXOf(a, b);
        }
        const int k = PowerOfTwo((uint64_t)(r < 0 ? -r : r));
        if (k >= 0) {
            delete b;
            if (!a->IsSigned()) {
                KeepLowBits(a, (unsigned)k);
                return a;
            }
            // The remainder takes the sign of a: the low bits of its magnitude, negated back.
            Net *sign = static_cast<Net *>(a->GetNets()->At(0));
            if (sign == Gnd() || sign == Pwr()) {
                if (sign == Pwr()) a = Negation(a, from);
                KeepLowBits(a, (unsigned)k);
                return sign == Pwr() ? Negation(a, from) : a;
            }
            VeriNonConstVal *negated = Negation(static_cast<VeriNonConstVal *>(a->Copy()), from);
            VeriNonConstVal *magnitude = MergeNetsUnderCondition(negated, sign, a, from);
            KeepLowBits(magnitude, (unsigned)k);
            VeriNonConstVal *restored = Negation(static_cast<VeriNonConstVal *>(magnitude->Copy()), from);
            return MergeNetsUnderCondition(restored, sign, magnitude, from);
        }
    }
    if (a->Size() == b->Size() && SameNets(a, b)) return Folded(0, a, b);
    const unsigned width = a->Size();
    a->Minimize();
    b->Minimize();
    // The remainder operator's output is as wide as the divisor; the value keeps a's width.
    Array *outs = FreshNets(b->Size());
    if (a->IsSigned()) Present()->AddRem(1, a->GetNets(), b->GetNets(), outs, from->Linefile());
    else Present()->AddMod(0, a->GetNets(), b->GetNets(), outs, from->Linefile());
    a->SetNets(outs);
    a->Resize(width);
    delete b;
    return a;
}

// ---- Power ----

VeriNonConstVal *VeriNonConstVal::PowerBySquaring(VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *)
{
    if (!a || !b || !a->IsConstant() || !b->IsConstant()) {
        delete a;
        delete b;
        return nullptr;
    }
    // Squares and products modulo 2 to the power of a's width: the bits the result keeps.
    const unsigned a_signed = a->IsSigned(), b_signed = b->IsSigned(), width = a->Size();
    return ConstantResult(a, b, 1, [&](const char *base, const char *exponent) {
        return BitStrings::Power(base, exponent, a_signed, b_signed, width);
    });
}

namespace {

// r ** i in 64 bits; i < 0 follows the repeated division: 1 stays 1, -1 alternates, others 0.
int64_t Power64(int64_t r, int64_t i)
{
    if (i < 0) return r == 1 ? 1 : r == -1 ? ((i & 1) ? -1 : 1) : 0;
    uint64_t result = 1, base = (uint64_t)r;
    for (uint64_t e = (uint64_t)i; e; e >>= 1) {
        if (e & 1u) result *= base;
        base *= base;
    }
    return (int64_t)result;
}

// -value for a constant s of 1, value for 0, else s ? -value : value.
VeriNonConstVal *SignBySelect(VeriNonConstVal *value, Net *s, const VeriTreeNode *from)
{
    if (s == VeriNode::Gnd()) return value;
    if (s == VeriNode::Pwr()) return VeriNonConstVal::Negation(value, from);
    VeriNonConstVal *negated = VeriNonConstVal::Negation(static_cast<VeriNonConstVal *>(value->Copy()), from);
    return VeriNonConstVal::MergeNetsUnderCondition(negated, s, value, from);
}

} // namespace

VeriNonConstVal *VeriNonConstVal::Power(VeriNonConstVal *a, VeriNonConstVal *b, const VeriTreeNode *from)
{
    if (!BothGiven(a, b)) return nullptr;
    if (a->HasXZ() || b->HasXZ()) return AllXOf(a, b);
    const unsigned a_width = a->Size();
    const unsigned b_small = b->IsConstant() && b->MinimumSize() <= 32;
    if (b_small) {
        const int64_t m = Read64(b);
        if (m == 0) {
            VeriNonConstVal *one = IntegerResult(1, a_width, a->IsSigned());
            if (a->IsString()) one->SetString();
            delete a;
            delete b;
            return one;
        }
        if (m == 1) {
            delete b;
            return a;
        }
        if (m == 2) {
            delete b;
            return Multiplication(a, static_cast<VeriNonConstVal *>(a->Copy()), from);
        }
    }
    if (a->IsConstant() && b->IsConstant() && !b_small) {
        // The exact power at a's width; it cannot fit when |a| is 2 or more.
        const int64_t r = a->MinimumSize() <= 32 ? Read64(a) : 2;
        const unsigned b_negative = b->IsSigned() && b->GetNets()->At(0) == Pwr();
        if ((r > 1 || r < -1) && !b_negative)
            from->Warning("result of this %s operation does not fit in %d bits", OperatorText(from), (int)a_width);
        return PowerBySquaring(a, b, from);
    }
    if (a->IsConstant() && b->IsConstant() && a->MinimumSize() <= 32) {
        const int64_t i = Read64(b), r = Read64(a);
        if (r == 0) {
            if (i >= 1) return Folded(0, a, b);
            VeriNonConstVal *x = new VeriNonConstVal(X());
            x->SetSigned();
            x->Resize(a_width);
            delete a;
            delete b;
            return x;
        }
        const double magnitude = std::fabs((double)r);
        if (i < 1 || std::ceil((double)(i < 0 ? -i : i) * std::log2(magnitude) + 1) < 64) {
            VeriNonConstVal *result = IntegerResult(Power64(r, i), 64, a->IsSigned());
            if (a->IsString()) result->SetString();
            delete a;
            delete b;
            return result;
        }
    }
    if (a->IsConstant() && a->MinimumSize() <= 32) {
        const int64_t m = Read64(a);
        const uint64_t magnitude = (uint64_t)(m < 0 ? -m : m);
        const int k = PowerOfTwo(magnitude);
        if (magnitude == 1 || k >= 0) {
            Net *s = m < 0 ? b->GetNet(0) : Gnd();
            const unsigned a_signed = a->IsSigned();
            VeriNonConstVal *result = nullptr;
            if (magnitude == 1) {
                result = IntegerResult(1, a_width, a_signed);
                delete b;
            } else {
                VeriNonConstVal *amount = b;
                if (k != 1) {
                    VeriNonConstVal *factor = IntegerResult(k, 64, amount->IsSigned());
                    factor->Minimize();
                    amount->Resize(amount->Size() + factor->Size());
                    amount = Multiplication(amount, factor, from);
                }
                const unsigned amount_signed = amount->IsSigned();
                Net *amount_sign = amount_signed ? static_cast<Net *>(amount->GetNets()->At(0)) : Gnd();
                result = Shift(IntegerResult(1, a_width, 0), amount, 0, 0, from);
                if (amount_sign != Gnd()) result = MergeNetsUnderCondition(IntegerResult(0, a_width, 0), amount_sign, result, from);
                // The exponent is self-determined: the base alone gives the result's sign.
                if (a_signed) result->SetSigned();
                else result->ClearSigned();
            }
            delete a;
            return SignBySelect(result, s, from);
        }
    }
    if (a->IsConstant() && b->IsConstant()) return PowerBySquaring(a, b, from);
    a->Minimize();
    b->Minimize();
    unsigned osize = a_width;
    if (b->Size() < 32) {
        uint64_t cap = (uint64_t)a->Size() * ((((uint64_t)1) << b->Size()) - 1);
        // A signed result needs a sign bit beside its magnitude: 0 ** 0 and (-1) ** 0 are 1
        // (2 bits) even of a one-bit base.
        if (cap && a->IsSigned() && cap < 2) cap = 2;
        if (cap && cap < osize) osize = (unsigned)cap;
    }
    Array *outs = FreshNets(osize);
    Present()->AddPow(a->IsSigned(), b->IsSigned(), a->GetNets(), b->GetNets(), outs, osize, from->Linefile());
    a->SetNets(outs);
    delete b;
    return a;
}
