// RTL values: case items against partly constant values: fitting an item to the case
// expression's width, matching, the test for items that can never match, ranges that may
// hold a value and the patterns with don't-care bits that make up a range.
#include "Array.h"
#include "KernelAssert.h"
#include "Net.h"
#include "Set.h"
#include "VeriValue_Elab.h"
#include "VeriValue_Util.h"

using namespace rtl_value;

namespace {

unsigned IsX(const Net *net) { return net && net->IsX(); }
unsigned IsZ(const Net *net) { return net && net->IsZ(); }

} // namespace

unsigned VeriNonConstVal::FitToCaseExpression(const VeriValue *case_value, unsigned x_allowed, unsigned z_allowed)
{
    if (!case_value) return 0;
    for (unsigned i = 0; _nets && i < _nets->Size(); i++) {
        const Net *net = static_cast<const Net *>(_nets->At(i));
        if ((net == X() && !x_allowed) || (net == Z() && !z_allowed)) return 0;
    }
    const unsigned target = case_value->Size();
    if (Size() < target) {
        ClearSigned();
        Resize(target);
    } else if (Size() > target) {
        const Net *reference = IsSigned() && case_value->IsSigned() && Size() ? static_cast<Net *>(_nets->At(0)) : Gnd();
        unsigned count = 0;
        while (Size() - count > target && count + 1 < Size()) {
            const Net *net = static_cast<const Net *>(_nets->At(count));
            if (net != reference && !(net == X() && x_allowed) && !(net == Z() && z_allowed)) break;
            count++;
        }
        if (count) _nets->Remove(0, count);
    }
    if (!case_value->IsSigned()) ClearSigned();
    return 1;
}

unsigned VeriNonConstVal::MatchesNets(const VeriValue *other, unsigned x_dont_care, unsigned z_dont_care,
                                      unsigned own_xz_dont_care) const
{
    const Array *theirs = other ? other->GetNets() : nullptr;
    if (!_nets || !theirs || _nets->Size() != theirs->Size()) return 0;
    for (unsigned i = _nets->Size(); i-- > 0;) {
        const Net *mine = static_cast<const Net *>(_nets->At(i)), *their = static_cast<const Net *>(theirs->At(i));
        if (own_xz_dont_care) {
            if (IsX(mine) || IsZ(mine)) continue;
        } else {
            if (x_dont_care && (IsX(mine) || IsX(their))) continue;
            if (z_dont_care && (IsZ(mine) || IsZ(their))) continue;
        }
        if (mine != their) return 0;
    }
    return 1;
}

unsigned VeriNonConstVal::CannotMatch(const VeriValue *other, unsigned ignore_x, unsigned ignore_z) const
{
    const Array *theirs = other ? other->GetNets() : nullptr;
    if (!_nets || !theirs || _nets->Size() != theirs->Size()) return 0;
    for (unsigned i = _nets->Size(); i-- > 0;) {
        const Net *mine = static_cast<const Net *>(_nets->At(i)), *their = static_cast<const Net *>(theirs->At(i));
        if (!mine || !their) continue;
        if (ignore_x && (IsX(mine) || IsX(their))) continue;
        if (ignore_z && (IsZ(mine) || IsZ(their))) continue;
        if (mine->IsConstant() && their->IsConstant() && !mine->IsEquivalentTo(their)) return 1;
    }
    return 0;
}

Net *VeriNonConstVal::LessOrEqualNet(VeriNonConstVal *a, VeriNonConstVal *b)
{
    if (!a || !b || !a->_nets || !b->_nets) return nullptr;
    AlignSign(a, b);
    AlignWidth(a, b);
    const Array *x = a->_nets, *y = b->_nets;
    const unsigned size = x->Size();
    if (a->IsSigned() && b->IsSigned() && size) {
        const Net *sa = static_cast<const Net *>(x->At(0)), *sb = static_cast<const Net *>(y->At(0));
        if (IsConstantNet(sa) && IsConstantNet(sb)) {
            if (sa == Pwr() && sb != Pwr()) return Pwr();
            if (sa != Pwr() && sb == Pwr()) return Gnd();
        }
    }
    unsigned passed = 0;
    for (unsigned i = 0; i < size; i++) {
        const Net *na = static_cast<const Net *>(x->At(i)), *nb = static_cast<const Net *>(y->At(i));
        if (na == nb) continue;
        if (nb == Pwr() && na != Gnd() && na != Pwr()) {
            passed = 1;
            continue;
        }
        if (na == Pwr() && nb == Gnd()) return passed ? Z() : Gnd();
        if (na == Gnd() && nb == Pwr()) return Pwr();
        return Z();
    }
    return Pwr();
}

unsigned VeriRangeValue::MayContain(const VeriValue *value) const
{
    if (!value || !value->GetNets() || !_left || !_right) return 0;
    VeriNonConstVal *left = _left->Copy()->ToNonConstVal();
    VeriNonConstVal *right = _right->Copy()->ToNonConstVal();
    VeriNonConstVal *low_value = value->Copy()->ToNonConstVal();
    VeriNonConstVal *high_value = value->Copy()->ToNonConstVal();
    unsigned answer = 0;
    Net *lower = VeriNonConstVal::LessOrEqualNet(left, low_value);
    if (lower == Z()) {
        answer = 1;
    } else {
        Net *upper = VeriNonConstVal::LessOrEqualNet(high_value, right);
        if (upper == Z()) answer = 1;
        else answer = lower && upper && lower == Pwr() && upper == Pwr();
    }
    delete left;
    delete right;
    delete low_value;
    delete high_value;
    return answer;
}

void VeriNonConstVal::CreateRangeCubes(VeriNonConstVal *low, const VeriNonConstVal *high, Set *cubes)
{
    if (!low || !high || !cubes || !low->_nets || !high->_nets) return;
    Array *l = low->_nets;
    const Array *h = high->_nets;
    DRAVIK_ASSERT(l->Size() == h->Size());
    const unsigned n = l->Size() < h->Size() ? l->Size() : h->Size();
    // A copy of low with every position from 'from' on set to x.
    auto cube = [&](unsigned from) {
        Array *nets = new Array(*l);
        for (unsigned p = from; p < nets->Size(); p++) nets->Insert(p, X());
        cubes->Insert(new VeriNonConstVal(nets));
    };
    for (;;) {
        unsigned i = 0;
        while (i < n && l->At(i) == h->At(i)) i++;
        if (i == n) {
            DRAVIK_ASSERT(l->Size() == h->Size() && "low->IsEqual(high)");
            cube(n);
            return;
        }
        unsigned k = n;
        for (unsigned p = n; p-- > i + 1;) {
            if (l->At(p) == Pwr()) {
                k = p;
                break;
            }
        }
        if (k < n) {
            cube(k + 1);
            for (unsigned p = k + 1; p < n; p++) l->Insert(p, Gnd());
            for (unsigned p = k + 1; p-- > 0;) {
                if (l->At(p) == Pwr()) {
                    l->Insert(p, Gnd());
                    continue;
                }
                l->Insert(p, Pwr());
                break;
            }
            continue;
        }
        unsigned a = i;
        while (a < n && h->At(a) != Pwr()) a++;
        if (a == n) return;
        DRAVIK_ASSERT(l->At(a) == Gnd());
        unsigned all_ones = 1;
        for (unsigned p = i; p < n && all_ones; p++) all_ones = h->At(p) == Pwr();
        if (all_ones) {
            cube(i);
            return;
        }
        cube(a + 1);
        l->Insert(a, Pwr());
        for (unsigned p = a + 1; p < n; p++) l->Insert(p, Gnd());
    }
}

unsigned VeriNonConstVal::GetXMask() const
{
    unsigned mask = 0;
    for (unsigned i = 0; _nets && i < _nets->Size(); i++) mask = (mask << 1) | (_nets->At(i) == X() ? 1u : 0u);
    return mask;
}

unsigned VeriNonConstVal::GetZMask() const
{
    unsigned mask = 0;
    for (unsigned i = 0; _nets && i < _nets->Size(); i++) mask = (mask << 1) | (_nets->At(i) == Z() ? 1u : 0u);
    return mask;
}
