// RTL elaboration of case, casez, casex and case inside statements. A case whose item values
// are constant and dense over the case value's variable bits is decoded through a selection
// table into one selector; any other case becomes a priority chain of match nets. The
// unique and priority qualifiers and the full_case and parallel_case pragmas decide whether
// the values left by the items are don't-cares, with their warnings.
#include <algorithm>
#include <utility>
#include <vector>

#include "Array.h"
#include "VeriBaseValue.h"
#include "VeriCopy.h"
#include "DesignObj.h"
#include "Instance.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "NetRefList.h"
#include "Netlist.h"
#include "PortRef.h"
#include "Primitives.h"
#include "RuntimeVariables.h"
#include "VeriDataFlow.h"
#include "VeriElab_Fsm.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriStatement.h"
#include "VeriStatement_Elab.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "VeriValue_Util.h"

namespace {

using namespace elab_stmt;

// The widest set of variable case-value bits whose values are counted one by one (the
// selection table has at most 2^16 entries).
constexpr unsigned kMaxTableBits = 16;

// An expression's nets in the case's context, size bits; null after an error.
VeriNonConstVal *ValueIn(const VeriExpression *expr, VeriDataFlow *flow, int context, unsigned size)
{
    VeriNonConstVal *value = elab_util::Nets(elab_util::Fit(expr->Evaluate(context, flow, nullptr, nullptr), context));
    if (value) value->Resize(size);
    return value;
}

// The inverters and ANDs that case items built in the present netlist for their matches. An
// inverter of a bit of a case value is kept by the net it inverts: the reference of the
// inverter's input. Elimination of common subexpressions would merge a later inverter of the
// same net into the first; a match takes the first instead and builds only what elimination
// keeps (the first's location where it had none, its attribute, and the counted names the
// new one would have taken). An entry
// is trusted only while its reference is still among the net's references (a pointer look-up;
// nothing is read through it before), and then only if it is the input of an inverter of that
// net whose output is a plain net of the present netlist. Without elimination (switched off,
// or in a package's netlist, which is left as elaborated) every match builds its own.
// A net that another inverter read first is left to elimination (it keeps the first, under
// the name of the first's net), as are inverters of matches that may never be read (they
// are taken away as dangling logic).
class MatchGates {
public:
    MatchGates()
    {
        static RuntimeInt cse("db_cse");
        Netlist *netlist = VeriNode::PresentNetlist();
        if (netlist && cse.Get() && !netlist->GetAtt(" package")) _netlist = netlist;
    }

    // The inverse of v, built at from; kept for later matches where share is set.
    Net *Invert(Net *v, const VeriTreeNode *from, unsigned share)
    {
        if (!_netlist || VeriNode::PresentNetlist() != _netlist || !v || v->Owner() != _netlist ||
            VeriNode::IsConstantNet(v) || v->InverterInput())
            return from->InvertNet(v);
        static rtl_value::NetlistRefTable table;
        Map *refs = table.For(_netlist);
        PortRef *known = static_cast<PortRef *>(refs->GetValue(v));
        if (known == Unshared()) return from->InvertNet(v);
        if (Net *out = rtl_value::KeptInverterOutput(v, known, _netlist)) {
            rtl_value::TakeKeptGate(out, from->Linefile(), _netlist);
            return out;
        }
        if (!share) return from->InvertNet(v);
        if (ReadByInverter(v)) {
            refs->Insert(v, Unshared(), 1);
            return from->InvertNet(v);
        }
        Net *out = from->InvertNet(v);
        const Instance *inv = out ? out->Driver() : nullptr;
        if (PortRef *ref = inv && inv->Type() == PRIM_INV ? inv->GetPortRef(inv->View()->GetInput()) : nullptr)
            refs->Insert(v, ref, 1);
        return out;
    }

    // The AND of match and eq (a match of the lower bits and the next bit's equality), built
    // at from: kept for later matches where share is set, taken again as an inverter is.
    // Matches of items that agree in their lower bits share those ANDs; elimination would
    // merge a later AND of the same two nets into the first, so a match takes the first
    // instead. A match net keeps the ANDs of its first two next bits (mostly the bit and its
    // inverse); others, and a pair another AND read first, are left to elimination.
    Net *And(Net *match, Net *eq, const VeriTreeNode *from, unsigned share)
    {
        if (!_netlist || VeriNode::PresentNetlist() != _netlist || !match || !eq || match == eq ||
            match->Owner() != _netlist || eq->Owner() != _netlist || VeriNode::IsConstantNet(match) ||
            VeriNode::IsConstantNet(eq))
            return from->AndNets(match, eq);
        static rtl_value::NetlistRefTable first_table, second_table;
        Map *slots[2] = {first_table.For(_netlist), second_table.For(_netlist)};
        Map *free_slot = nullptr;
        for (Map *refs : slots) {
            PortRef *known = static_cast<PortRef *>(refs->GetValue(match));
            if (!known) {
                if (!free_slot) free_slot = refs;
                continue;
            }
            if (known == Unshared()) continue;
            if (Net *out = KeptAndOutput(match, eq, known)) {
                rtl_value::TakeKeptGate(out, from->Linefile(), _netlist);
                return out;
            }
        }
        Net *out = from->AndNets(match, eq);
        const Instance *gate = out ? out->Driver() : nullptr;
        if (share && free_slot && gate && gate->Type() == PRIM_AND && gate->GetInput1() == match &&
            gate->GetInput2() == eq) {
            if (ReadByAnd(match, eq, gate)) free_slot->Insert(match, Unshared(), 1);
            else if (PortRef *ref = gate->GetPortRef(gate->View()->GetInput1())) free_slot->Insert(match, ref, 1);
        }
        return out;
    }

private:
    // The output of the AND whose first input reference ref was kept for match, when it is
    // still among match's references (a pointer look-up; nothing is read through it before),
    // the AND reads match and eq in that order and its output is a plain net of the netlist.
    Net *KeptAndOutput(Net *match, Net *eq, PortRef *ref) const
    {
        Net *out = rtl_value::KeptGateOutput(match, ref, _netlist, PRIM_AND);
        const Instance *gate = out ? ref->GetInst() : nullptr;
        return gate && out != eq && gate->GetInput1() == match && gate->GetInput2() == eq ? out : nullptr;
    }
    // The entry of a net whose inverters (or one of whose AND pairs) are not shared.
    static PortRef *Unshared()
    {
        static char marker;
        return reinterpret_cast<PortRef *>(&marker);
    }
    // Whether an AND other than gate reads match and eq in that order: elimination decides
    // which of them stays, so the pair is not shared (its slot is marked).
    static unsigned ReadByAnd(const Net *match, const Net *eq, const Instance *gate)
    {
        NetRefIterator iter;
        for (iter.First(match->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
            const Instance *other = static_cast<const PortRef *>(item->Key())->GetInst();
            if (other && other != gate && other->Type() == PRIM_AND && other->GetInput1() == match &&
                other->GetInput2() == eq)
                return 1;
        }
        return 0;
    }
    static unsigned ReadByInverter(const Net *v)
    {
        NetRefIterator iter;
        for (iter.First(v->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
            const PortRef *ref = static_cast<const PortRef *>(item->Key());
            if (!ref->IsDriver() && ref->GetInst() && ref->GetInst()->Type() == PRIM_INV) return 1;
        }
        return 0;
    }
    Netlist *_netlist = nullptr;
};

// The net that is 1 when the case value matches the item value bit by bit. x and z bits of
// the item are don't-cares as x_dc and z_dc say, of the case value only when value_dc is
// set too (case inside compares wildcard-style: only the item's x and z bits are free);
// other x and z bits never match.
Net *MatchNet(const VeriNonConstVal *value, const VeriNonConstVal *item, unsigned x_dc, unsigned z_dc,
              unsigned value_dc, const VeriTreeNode *from, MatchGates *gates, unsigned share)
{
    Net *match = VeriNode::Pwr();
    for (unsigned bit = 0; bit < value->Size() && match != VeriNode::Gnd(); bit++) {
        Net *v = value->GetNet(bit), *i = item->GetNet(bit);
        const unsigned v_dc = value_dc && ((v == VeriNode::X() && x_dc) || (v == VeriNode::Z() && z_dc));
        const unsigned i_dc = (i == VeriNode::X() && x_dc) || (i == VeriNode::Z() && z_dc);
        if (v_dc || i_dc) continue;
        if (VeriNode::IsXOrZNet(v) || VeriNode::IsXOrZNet(i) || !v || !i) return VeriNode::Gnd();
        Net *eq = i == VeriNode::Pwr() ? v : i == VeriNode::Gnd() ? gates->Invert(v, from, share) : from->XnorNets(v, i);
        match = gates->And(match, eq, from, share);
    }
    return match;
}

// What MatchNet gives when it builds no gate: the 1 net when every bit is a don't-care or a
// known constant equal to the item's, the 0 net when a bit can never match; null when a
// variable bit of the case value takes part. The item's bits are constants (1, 0, x, z).
Net *ConstantMatch(const VeriNonConstVal *value, const VeriNonConstVal *item, unsigned x_dc, unsigned z_dc,
                   unsigned value_dc)
{
    Net *match = VeriNode::Pwr();
    for (unsigned bit = 0; bit < value->Size(); bit++) {
        Net *v = value->GetNet(bit), *i = item->GetNet(bit);
        const unsigned v_dc = value_dc && ((v == VeriNode::X() && x_dc) || (v == VeriNode::Z() && z_dc));
        const unsigned i_dc = (i == VeriNode::X() && x_dc) || (i == VeriNode::Z() && z_dc);
        if (v_dc || i_dc) continue;
        if (VeriNode::IsXOrZNet(v) || VeriNode::IsXOrZNet(i) || !v || !i) return VeriNode::Gnd();
        if (!VeriNode::IsConstantNet(v)) match = nullptr;
        else if (v != i) return VeriNode::Gnd();
    }
    return match;
}

// Why an item value can never match the case value, before any net is built: 1 when an x
// or z bit of the item is no don't-care (only an x or z of the case value would compare
// equal, which synthesis never sees), 2 when a bit of both is a known constant and they
// differ; 0 otherwise. x and z bits of the case value leave the test alone.
unsigned NeverMatches(const VeriNonConstVal *value, const VeriNonConstVal *item, unsigned x_dc, unsigned z_dc,
                      unsigned value_dc)
{
    auto dont_care = [&](const Net *n) { return (n == VeriNode::X() && x_dc) || (n == VeriNode::Z() && z_dc); };
    for (unsigned bit = 0; bit < value->Size(); bit++)
        if (VeriNode::IsXOrZNet(value->GetNet(bit)) && !(value_dc && dont_care(value->GetNet(bit)))) return 0;
    unsigned differs = 0;
    for (unsigned bit = 0; bit < value->Size() && bit < item->Size(); bit++) {
        const Net *v = value->GetNet(bit), *i = item->GetNet(bit);
        if (dont_care(i) || (value_dc && dont_care(v))) continue;
        if (VeriNode::IsXOrZNet(i)) return 1;
        if ((i == VeriNode::Pwr() || i == VeriNode::Gnd()) && (v == VeriNode::Pwr() || v == VeriNode::Gnd()) && i != v)
            differs = 2;
    }
    return differs;
}

// A constant item value over the case value's variable bits: the table indices it takes are
// those equal to base outside the free bits.
struct Pattern {
    unsigned base;
    unsigned free;
};

// The pattern of a constant item value at the variable bits (positions) of the case value;
// 0 when the item is not constant, *never set when a constant bit of the case value differs
// from the item's bit.
unsigned PatternOf(const VeriNonConstVal *value, const VeriNonConstVal *item, const std::vector<unsigned> &positions,
                   unsigned x_dc, unsigned z_dc, unsigned value_dc, Pattern *pattern, unsigned *never)
{
    auto dont_care = [&](const Net *n) { return (n == VeriNode::X() && x_dc) || (n == VeriNode::Z() && z_dc); };
    *never = 0;
    for (unsigned bit = 0; bit < item->Size(); bit++) {
        const Net *i = item->GetNet(bit), *v = value->GetNet(bit);
        if (!dont_care(i) && !VeriNode::IsConstantNet(i)) return 0;
        if (!VeriNode::IsConstantNet(v)) continue;
        if (!dont_care(i) && !(value_dc && dont_care(v)) && i != v) *never = 1;
    }
    pattern->base = pattern->free = 0;
    for (unsigned k = 0; k < positions.size(); k++) {
        const Net *i = item->GetNet(positions[k]);
        if (i == VeriNode::Pwr()) pattern->base |= 1u << k;
        else if (dont_care(i)) pattern->free |= 1u << k;
        else if (i != VeriNode::Gnd()) *never = 1;
    }
    return 1;
}

// The x or z constant a case-value bit's net already stands for: a wire a continuous
// assignment joined with 1'bx or 1'bz (and with no other driver) reads as that constant, a
// don't-care of casex and casez as in simulation; otherwise the net itself.
Net *JoinedDontCare(Net *net, unsigned x_dc, unsigned z_dc)
{
    if (!net || !net->IsWired() || net->Driver()) return net;
    Net *constant = nullptr;
    for (Net *m = net->WiredNext(); m && m != net; m = m->WiredNext()) {
        // The shared constant nets, or a constant cell of its own (a z beside other drivers).
        const Instance *driver = VeriNode::IsConstantNet(m) ? nullptr : m->Driver();
        Net *c = !driver                        ? (VeriNode::IsConstantNet(m) ? m : nullptr)
                 : driver->Type() == PRIM_X     ? VeriNode::X()
                 : driver->Type() == PRIM_Z     ? VeriNode::Z()
                                                : net;
        if (c == net || (c && constant && c != constant)) return net;
        if (c) constant = c;
    }
    const unsigned dc = (constant == VeriNode::X() && x_dc) || (constant == VeriNode::Z() && z_dc);
    return dc ? constant : net;
}

// Declared nets whose x or z would have been a don't-care (the value of a casex or casez,
// an item, a wildcard comparison's right operand) undriven when compared, with the
// comparison, the don't-care kinds and what is refused when one is assigned x or z later.
// The comparison is kept by its location: an operator built for the occasion (inside) does
// not outlive it.
struct PendingDontCare {
    Net *net;
    LineFileWord at;
    unsigned x_dc, z_dc;
    const char *what;
};
std::vector<PendingDontCare> *s_pending_dont_cares = nullptr;

// Every bit of value that a wire joined with x or z reads as that constant when it is a
// don't-care; the undriven declared bits wait for the end of the unit (refused as what
// when they turn out to be such a wire).
void TakeJoinedDontCares(VeriNonConstVal *value, unsigned x_dc, unsigned z_dc, const VeriTreeNode *at,
                         const char *what)
{
    for (unsigned bit = 0; value && (x_dc || z_dc) && bit < value->Size(); bit++) {
        Net *net = JoinedDontCare(value->GetNet(bit), x_dc, z_dc);
        value->SetNet(bit, net);
        if (s_pending_dont_cares && net && !net->Driver() && !net->IsWired() && net->IsUserDeclared() &&
            !VeriNode::IsConstantNet(net) && !net->NumOfPorts())
            s_pending_dont_cares->push_back({net, at->GetLinefile(), x_dc, z_dc, what});
    }
}

const char *const kLateCaseDontCare = "a casex or casez value assigned x or z after the case";
const char *const kLateItemDontCare = "a case item assigned x or z after the case";

// An item's match net, the OR of its values' matches. While the item values are constant
// the matches of values on variable bits wait in pending (owned) until something reads
// them: a case decoded through the table never does.
struct ItemMatch {
    const VeriCaseItem *item;
    Net *match;
    std::vector<Pattern> patterns;
    std::vector<VeriNonConstVal *> pending;
};

// The matches of a case's items, built when read.
class ItemMatches {
public:
    ItemMatches(const VeriNonConstVal *value, unsigned x_dc, unsigned z_dc, unsigned value_dc)
        : _value(value), _x_dc(x_dc), _z_dc(z_dc), _value_dc(value_dc), _gates()
    {
    }
    ~ItemMatches()
    {
        for (ItemMatch &m : _items)
            for (VeriNonConstVal *choice : m.pending) delete choice;
    }
    ItemMatches(const ItemMatches &) = delete;
    ItemMatches &operator=(const ItemMatches &) = delete;

    std::vector<ItemMatch> &Items() { return _items; }
    size_t size() const { return _items.size(); }
    ItemMatch &operator[](size_t i) { return _items[i]; }

    // Adds a choice's match to m: at once when defer is off, else when read.
    void AddChoice(ItemMatch *m, VeriNonConstVal *choice, unsigned defer)
    {
        Net *constant = defer ? ConstantMatch(_value, choice, _x_dc, _z_dc, _value_dc) : nullptr;
        if (defer && !constant) {
            m->pending.push_back(choice);
            return;
        }
        m->match = constant ? m->item->OrNets(m->match, constant)
                            : m->item->OrNets(m->match, MatchNet(_value, choice, _x_dc, _z_dc, _value_dc, m->item, &_gates, 1));
        delete choice;
    }
    // The match of m, its waiting choices built now (in the order they came). Where read is
    // clear the match may never be read: its inverters are not kept for other matches.
    Net *Match(ItemMatch *m, unsigned read = 1)
    {
        for (VeriNonConstVal *choice : m->pending) {
            if (m->match != VeriNode::Pwr())
                m->match = m->item->OrNets(m->match, MatchNet(_value, choice, _x_dc, _z_dc, _value_dc, m->item, &_gates, read));
            delete choice;
        }
        m->pending.clear();
        return m->match;
    }
    // Builds every waiting match, in item order.
    void BuildAll()
    {
        for (ItemMatch &m : _items) Match(&m);
    }

private:
    const VeriNonConstVal *_value;
    unsigned _x_dc, _z_dc, _value_dc;
    MatchGates _gates;
    std::vector<ItemMatch> _items;
};

// Writes item (numbered from 1) into every empty table entry its pattern takes; an entry an
// earlier item took stays its and makes the case not parallel.
void FillTable(std::vector<unsigned> *table, const Pattern &p, unsigned item, unsigned *parallel)
{
    // The entries are the base with every subset of the free bits (walked directly: a walk
    // of the whole table per item would be quadratic in long cases).
    if (p.base & p.free) return;
    for (unsigned sub = 0;; sub = (sub - p.free) & p.free) {
        const unsigned v = p.base | sub;
        if (v < table->size()) {
            unsigned &entry = (*table)[v];
            if (!entry) entry = item;
            else if (entry != item) *parallel = 0;
        }
        if (sub == p.free) break;
    }
}

// One bound of a case-inside range as its match net compares it: the bound's bits and the
// case value's bits at their common width, each bit of the case value a constant (0 or 1
// in bits) or the table bit free names.
struct CountedBound {
    unsigned long long bits = 0, value_bits = 0;
    std::vector<int> free;  // per bit: the table bit, or -1 for a constant
    unsigned width = 0, is_signed = 0, is_low = 0;
};

// The bound as the range's comparison takes it (CompareWith); 0 when it is no constant of at
// most 64 bits without x or z, or the case value holds a net that is no table bit.
unsigned CountBound(const VeriExpression *bound, unsigned is_low, const VeriNonConstVal *value,
                    const std::vector<unsigned> &positions, unsigned size, unsigned all_signed, VeriDataFlow *flow,
                    CountedBound *out)
{
    long long ignored = 0;
    if (!elab_util::ConstantInteger(bound, &ignored)) return 0;
    const unsigned bound_size = bound->ElaboratedSize(flow);
    const unsigned width = bound_size > size ? bound_size : size;
    if (!width || width > 64) return 0;
    const int context = Context(width, all_signed && bound->IsSignedExpr());
    VeriNonConstVal *b = elab_util::Nets(elab_util::Fit(bound->Evaluate(context, flow, nullptr, nullptr), context));
    VeriNonConstVal *v = elab_util::Nets(elab_util::Fit(value->Copy(), context));
    unsigned ok = b && v && b->Size() == width && v->Size() == width;
    out->width = width;
    out->is_low = is_low;
    out->is_signed = ok && b->IsSigned() && v->IsSigned();
    out->free.assign(width, -1);
    for (unsigned bit = 0; ok && bit < width; bit++) {
        const Net *n = b->GetNet(bit), *m = v->GetNet(bit);
        if (n == VeriNode::Pwr()) out->bits |= 1ull << bit;
        else if (n != VeriNode::Gnd()) ok = 0;
        if (m == VeriNode::Pwr()) {
            out->value_bits |= 1ull << bit;
        } else if (m != VeriNode::Gnd()) {
            unsigned k = 0;
            while (k < positions.size() && value->GetNet(positions[k]) != m) k++;
            if (k == positions.size()) ok = 0;
            else out->free[bit] = (int)k;
        }
    }
    delete b;
    delete v;
    return ok;
}

// Whether the bound holds for the case value at table entry entry.
unsigned BoundHolds(const CountedBound &b, unsigned entry)
{
    unsigned long long left = b.value_bits, right = b.bits;
    for (unsigned bit = 0; bit < b.width; bit++)
        if (b.free[bit] >= 0 && ((entry >> b.free[bit]) & 1)) left |= 1ull << bit;
    if (b.is_signed) {
        // Flipping the sign bits makes the signed order the unsigned one.
        left ^= 1ull << (b.width - 1);
        right ^= 1ull << (b.width - 1);
    }
    return b.is_low ? left >= right : left <= right;
}

// Whether the items of a case inside take every value of the case value's variable bits:
// each entry of the table taken by a constant item value (a pattern) or lying in a range
// of constant bounds. 0 when a bound is not counted; *counted 1 when every bound was.
unsigned InsideCoversAll(const VeriNonConstVal *value, const std::vector<unsigned> &positions,
                         const std::vector<Pattern> &patterns, const std::vector<const VeriExpression *> &ranges,
                         unsigned size, unsigned all_signed, VeriDataFlow *flow, unsigned *counted)
{
    *counted = 0;
    std::vector<unsigned> table((size_t)1 << positions.size(), 0);
    unsigned parallel = 1;
    for (const Pattern &p : patterns) FillTable(&table, p, 1, &parallel);
    std::vector<std::vector<CountedBound>> bounds(ranges.size());
    for (size_t r = 0; r < ranges.size(); r++) {
        const VeriExpression *lo = ranges[r]->GetLeft(), *hi = ranges[r]->GetRight();
        if (!lo || !hi) return 0;
        for (const VeriExpression *bound : {lo, hi}) {
            if (bound->HasDollar()) continue;
            bounds[r].emplace_back();
            if (!CountBound(bound, bound == lo, value, positions, size, all_signed, flow, &bounds[r].back())) return 0;
        }
    }
    *counted = 1;
    for (unsigned entry = 0; entry < table.size(); entry++) {
        if (table[entry]) continue;
        unsigned in = 0;
        for (size_t r = 0; r < bounds.size() && !in; r++) {
            in = 1;
            for (const CountedBound &b : bounds[r]) in = in && BoundHolds(b, entry);
        }
        if (!in) return 0;
    }
    return 1;
}

// The attributes of a case statement on its wide case selector cell.
void AddCaseAttributes(const VeriCaseStatement *node, Instance *inst, unsigned has_default)
{
    auto add = [&](const char *key) { inst->AddAtt(new Att(key, "1")); };
    if (node->GetQualifier(VERI_UNIQUE)) add("unique_case");
    if (node->GetQualifier(VERI_UNIQUE0)) add("unique0_case");
    if (node->GetQualifier(VERI_PRIORITY)) add("priority_case");
    if (node->IsFullCase()) add("full_case");
    if (node->IsParallelCase()) add("parallel_case");
    if (!has_default) add("no_default_branch");
}

// A plain case as one wide case selector per assigned identifier; 0 (nothing elaborated)
// when the case value is constant or a choice holds x or z bits, which the cell cannot
// compare: the caller then elaborates the case the ordinary way.
unsigned ElaborateWideCaseSelector(const VeriCaseStatement *node, VeriDataFlow *flow, unsigned size, int context)
{
    const Array *items = node->GetCaseItems();
    if (!items || node->GetCaseStyle() != VERI_CASE || node->GetCaseType()) return 0;
    VeriNonConstVal *value = ValueIn(node->GetCondition(), flow, context, size);
    if (!value) return 0;
    unsigned ok = !value->IsConstant();
    Array *select_nets = new Array(size), *choices = new Array(size * 2), *branches = new Array(4);
    for (unsigned bit = size; bit-- > 0;) select_nets->InsertLast(value->GetNet(bit));
    delete value;
    std::vector<const VeriCaseItem *> chosen;
    const VeriCaseItem *default_item = nullptr;
    for (unsigned i = 0; ok && i < items->Size(); i++) {
        const VeriCaseItem *item = static_cast<const VeriCaseItem *>(items->At(i));
        if (!item) continue;
        if (item->IsDefault()) {
            if (default_item) item->Error("default case should appear only once");
            default_item = item;
            continue;
        }
        const Array *conds = item->GetConditions();
        Array *flags = new Array(conds->Size());
        branches->InsertLast(flags);
        for (unsigned k = 0; ok && k < conds->Size(); k++) {
            const VeriExpression *c = static_cast<const VeriExpression *>(conds->At(k));
            VeriNonConstVal *choice = c ? ValueIn(c, flow, context, size) : nullptr;
            if (!choice) {
                ok = 0;
                break;
            }
            for (unsigned bit = size; bit-- > 0;) {
                Net *n = choice->GetNet(bit);
                if (!n || VeriNode::IsXOrZNet(n)) ok = 0;
                choices->InsertLast(n);
            }
            flags->InsertLast(nullptr);
            delete choice;
        }
        chosen.push_back(item);
    }
    ok = ok && !chosen.empty() && !elab_process::Stopped();
    if (ok) {
        Array flows((unsigned)chosen.size());
        for (const VeriCaseItem *item : chosen) {
            VeriDataFlow *f = new VeriDataFlow(flow, nullptr, nullptr, 0);
            if (item->GetStatement() && !elab_process::Stopped()) item->GetStatement()->ElaborateInDataFlow(f);
            flows.InsertLast(f);
        }
        VeriDataFlow *default_flow = nullptr;
        if (default_item && !elab_process::Stopped()) {
            default_flow = new VeriDataFlow(flow, nullptr, nullptr, 0);
            if (default_item->GetStatement()) default_item->GetStatement()->ElaborateInDataFlow(default_flow);
        }
        if (!elab_process::Stopped()) {
            Instance *inst = flow->MergeCaseSelector(context < 0, select_nets, choices, &flows, default_flow, branches, node);
            if (inst) AddCaseAttributes(node, inst, default_item != nullptr);
        }
        for (unsigned i = 0; i < flows.Size(); i++) delete static_cast<VeriDataFlow *>(flows.At(i));
        delete default_flow;
    }
    for (unsigned i = 0; i < branches->Size(); i++) delete static_cast<Array *>(branches->At(i));
    delete branches;
    delete choices;
    delete select_nets;
    return ok;
}

// Whether a type operand names a type parameter, directly or through a variable's declared
// type: the comparison of such types is not trusted to answer right, so such a case is
// refused rather than risk taking the wrong item.
unsigned NamesTypeParameter(const VeriExpression *operand)
{
    const VeriExpression *arg = operand && operand->IsTypeOperator() ? operand->GetArg() : operand;
    const VeriIdDef *id = arg ? arg->GetId() : nullptr;
    if (!id) return 0;
    if (id->IsTypeParam()) return 1;
    const VeriDataType *type = id->GetDataType();
    const VeriIdDef *named = type && type->IsTypeRef() ? type->GetId() : nullptr;
    return named && named->IsTypeParam();
}

// A case over a type (a type operator or $typeof): the first item whose type equals the
// case's, else the default item, runs in the flow itself. 0 (with the message) when a type
// comparison has no constant answer.
unsigned ElaborateTypeCase(const VeriCaseStatement *node, VeriDataFlow *flow)
{
    const VeriExpression *expr = node->GetCondition();
    const Array *items = node->GetCaseItems();
    const VeriCaseItem *chosen = nullptr, *default_item = nullptr;
    VeriMapForCopy copies(POINTER_HASH, 2);
    for (unsigned i = 0; items && i < items->Size() && !chosen; i++) {
        const VeriCaseItem *item = static_cast<const VeriCaseItem *>(items->At(i));
        const Array *conds = item ? item->GetConditions() : nullptr;
        if (item && (!conds || !conds->Size())) {
            default_item = item;
            continue;
        }
        for (unsigned k = 0; conds && k < conds->Size() && !chosen; k++) {
            const VeriExpression *c = static_cast<const VeriExpression *>(conds->At(k));
            if (NamesTypeParameter(expr) || NamesTypeParameter(c)) {
                Refuse(c && NamesTypeParameter(c) ? static_cast<const VeriTreeNode *>(c) : expr,
                       "a type case over a type parameter");
                return 0;
            }
            VeriBinaryOperator equal(VERI_LOGEQ, expr->CopyExpr(copies), c ? c->CopyExpr(copies) : nullptr);
            equal.SetLinefile(c ? c->GetLinefile() : node->GetLinefile());
            VeriBaseValue *v = equal.StaticEvaluate(0, nullptr, nullptr, 1);
            if (!v || v->HasXZ()) {
                delete v;
                Refuse(c ? static_cast<const VeriTreeNode *>(c) : node, "this type comparison in a case item");
                return 0;
            }
            if (v->Integer()) chosen = item;
            delete v;
        }
    }
    if (!chosen) chosen = default_item;
    if (chosen && chosen->GetStatement()) chosen->GetStatement()->ElaborateInDataFlow(flow);
    return 1;
}

} // namespace

void elab_stmt::ElaborateCase(const VeriStatement *stmt, VeriDataFlow *flow)
{
    const VeriCaseStatement *node = static_cast<const VeriCaseStatement *>(stmt);
    const VeriExpression *expr = node->GetCondition();
    if (!expr || Stopped(flow)) return;
    if (!flow) {
        stmt->Error("statement outside sequential area is not supported for synthesis");
        return;
    }
    if (node->GetCaseType() == VERI_MATCHES) {
        stmt->Error("%s is not supported for synthesis", "case matches statement");
        return;
    }
    if (expr->IsTypeOperator() || (expr->IsSystemFunctionCall() && expr->GetFunctionType() == VERI_SYS_CALL_TYPEOF)) {
        ElaborateTypeCase(node, flow);
        return;
    }
    const unsigned inside = node->GetCaseType() == VERI_INSIDE;
    const unsigned style = node->GetCaseStyle();
    const unsigned x_dc = inside || style == VERI_CASEX, z_dc = inside || style == VERI_CASEX || style == VERI_CASEZ;
    const unsigned value_dc = !inside;
    const Array *items = node->GetCaseItems();
    // Context: the widest of the case expression and the item expressions.
    unsigned size = expr->ElaboratedSize(flow), all_signed = expr->IsSignedExpr();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriCaseItem *item = static_cast<const VeriCaseItem *>(items->At(i));
        const Array *conds = item ? item->GetConditions() : nullptr;
        for (unsigned k = 0; conds && k < conds->Size(); k++) {
            const VeriExpression *c = static_cast<const VeriExpression *>(conds->At(k));
            if (!c) continue;
            if (c->IsRange()) {
                if (!inside) {
                    Refuse(c, "a range in a case item");
                    return;
                }
                // A range compares at its own bounds' widths.
                continue;
            }
            const unsigned s = c->ElaboratedSize(flow);
            if (s > size) size = s;
            if (!c->IsSignedExpr()) all_signed = 0;
        }
    }
    if (!size) {
        Refuse(expr, "this case expression");
        return;
    }
    const int context = Context(size, all_signed);
    if (RuntimeVariables::GetInt("db_abstract_case_statement_synthesis") && !elab_fsm::StateOf(expr) &&
        ElaborateWideCaseSelector(node, flow, size, context))
        return;
    // A state register encoded one-hot: its value holds one bit per state.
    const VeriIdDef *state = elab_fsm::StateOf(expr);
    std::vector<unsigned char> matched_states;
    VeriNonConstVal *value = state ? elab_util::Nets(expr->Evaluate(0, flow, nullptr, nullptr))
                                   : ValueIn(expr, flow, context, size);
    if (!value) return;
    if (value_dc) TakeJoinedDontCares(value, x_dc, z_dc, expr, kLateCaseDontCare);
    // Under edges that no if has taken apart, a case on an edge would be an asynchronous
    // control, which only an if builds.
    const Array *edges = flow->IsClocked() ? nullptr : flow->FindEdges();
    for (unsigned bit = 0; edges && bit < value->Size(); bit++) {
        Net *n = value->GetNet(bit);
        if (VeriNode::IsConstantNet(n)) continue;
        unsigned is_edge = 0;
        for (unsigned e = 0; e < edges->Size() && !is_edge; e++) {
            const Net *edge = static_cast<const Net *>(edges->At(e));
            is_edge = VeriNode::NetsMatch(n, edge, 0) || VeriNode::NetsMatch(n, edge, 1);
        }
        if (is_edge) expr->Error("asynchronous case condition is not supported for synthesis");
    }
    if (elab_process::Stopped()) {
        delete value;
        return;
    }
    // The table is indexed by the bits of the case value that are distinct variable nets.
    std::vector<unsigned> positions;
    unsigned all_constant = 1;
    {
        Map seen_nets(POINTER_HASH, 8);
        for (unsigned bit = 0; bit < value->Size() && all_constant; bit++) {
            Net *n = value->GetNet(bit);
            if (VeriNode::IsConstantNet(n)) continue;
            if (!seen_nets.Insert(n, n)) all_constant = 0;
            positions.push_back(bit);
        }
        if (positions.size() > kMaxTableBits || state) all_constant = 0;
    }
    ItemMatches matches(value, x_dc, z_dc, value_dc);
    // A case inside whose ranges stop the table still counts its values for coverage.
    unsigned countable = inside && all_constant;
    std::vector<Pattern> counted;
    std::vector<const VeriExpression *> ranges;
    const VeriCaseItem *default_item = nullptr;
    unsigned always = 0, item_values = 0;
    for (unsigned i = 0; items && i < items->Size() && !always; i++) {
        const VeriCaseItem *item = static_cast<const VeriCaseItem *>(items->At(i));
        if (!item) continue;
        if (item->IsDefault()) {
            if (default_item) item->Error("default case should appear only once");
            default_item = item;
            continue;
        }
        ItemMatch m = {item, VeriNode::Gnd(), {}, {}};
        const Array *conds = item->GetConditions();
        for (unsigned k = 0; k < conds->Size(); k++) {
            const VeriExpression *c = static_cast<const VeriExpression *>(conds->At(k));
            if (!c) continue;
            if (c->IsRange()) {
                if (countable) ranges.push_back(c);
                // Ranges take the priority chain: no pattern of the table.
                if (all_constant) {
                    matches.BuildAll();
                    matches.Match(&m);
                }
                Net *in = elab_util::ConditionNet(elab_util::RangeTruth(c, value, size, all_signed, flow), c);
                if (!in) {
                    delete value;
                    return;
                }
                item_values++;
                all_constant = 0;
                m.match = item->OrNets(m.match, in);
                continue;
            }
            if (state) {
                Net *in = elab_fsm::CaseMatch(state, value, c, &matched_states);
                if (!in) {
                    delete value;
                    return;
                }
                item_values++;
                m.match = item->OrNets(m.match, in);
                continue;
            }
            VeriNonConstVal *choice = ValueIn(c, flow, context, size);
            if (!choice) {
                delete value;
                return;
            }
            // An item's x and z never match where they are no don't-cares: either way the
            // constant decides, not the net it was assigned to.
            TakeJoinedDontCares(choice, 1, 1, c, kLateItemDontCare);
            item_values++;
            // An item that can never match is told (its match is the 0 net in any case);
            // inside a subprogram, elaborated per call often with constant arguments, only
            // the x and z comparison is.
            // In a loop, an item that cannot match in this iteration may in another: told when
            // the loop is done and none could.
            const unsigned no_match = NeverMatches(value, choice, x_dc, z_dc, value_dc);
            if (no_match == 1) c->Warning("case condition never applies due to comparison with 'x' or 'z'");
            else if (!flow->InSubprogram() && !elab_stmt::NoteCaseCondition(c, no_match == 2) && no_match == 2)
                c->Warning("case condition never applies");
            Pattern p;
            unsigned never = 0;
            const unsigned constant_choice =
                (all_constant || countable) && PatternOf(value, choice, positions, x_dc, z_dc, value_dc, &p, &never);
            if (all_constant && !constant_choice) {
                all_constant = 0;
                matches.BuildAll();
                matches.Match(&m);
            }
            if (all_constant && !never) m.patterns.push_back(p);
            if (!constant_choice) countable = 0;
            else if (countable && !never) counted.push_back(p);
            matches.AddChoice(&m, choice, all_constant);
        }
        // Two values of one item may fold into the 1 net (complements): built at once, so
        // that an item that always matches ends the case as before.
        if (m.pending.size() > 1) matches.Match(&m, !all_constant);
        if (m.match == VeriNode::Pwr()) always = 1;
        matches.Items().push_back(std::move(m));
    }
    if (elab_process::Stopped()) {
        delete value;
        return;
    }
    // Coverage and overlap over the table of the variable bits' values.
    std::vector<unsigned> table;
    unsigned parallel = 0, full = always, covered = 0;
    // Items naming every state of a state register leave no value it holds.
    if (state && !matched_states.empty() &&
        std::find(matched_states.begin(), matched_states.end(), 0) == matched_states.end())
        full = 1;
    if (all_constant) {
        table.assign((size_t)1 << positions.size(), 0);
        parallel = 1;
        for (unsigned i = 0; i < matches.size(); i++)
            for (const Pattern &p : matches[i].patterns) FillTable(&table, p, i + 1, &parallel);
        for (unsigned entry : table) covered += entry ? 1 : 0;
        if (covered == table.size()) full = 1;
    }
    // Ranges that with the constant values take every value leave no value from before;
    // counted_inside: every range was counted (a case inside they leave values of is not full).
    unsigned counted_inside = 0;
    if (!full && !default_item && countable && !ranges.empty() &&
        InsideCoversAll(value, positions, counted, ranges, size, all_signed, flow, &counted_inside))
        full = 1;
    // The constant items overlap nowhere (before qualifiers and pragmas say so).
    const unsigned proven_parallel = !inside && all_constant && parallel;
    // The messages speak of the values of the source: of a state register's own codes.
    unsigned told_full = full, told_parallel = parallel;
    const unsigned told_constant = state ? elab_fsm::CodeCoverage(state, items, &told_full, &told_parallel) : all_constant;
    if (state && !told_constant) {
        told_parallel = 0;
        told_full = always;
    }
    // Qualifiers and pragmas (what they tell follows the messages' values).
    const unsigned force = RuntimeVariables::GetInt("veri_unique_priority_case_force_full_parallel") ? 1 : 0;
    if (node->GetQualifier(VERI_UNIQUE) || node->GetQualifier(VERI_UNIQUE0)) {
        if (told_constant && !told_parallel) stmt->Warning("'unique if/case' has matching case items");
        if (!default_item) {
            const unsigned unique = node->GetQualifier(VERI_UNIQUE);
            if (unique && !told_full && (told_constant || counted_inside)) {
                stmt->Warning("unique/priority if/case is not full");
                full = told_full = 1;
            }
            if (force) {
                parallel = told_parallel = 1;
                if (unique) full = told_full = 1;
            }
        }
    } else if (node->GetQualifier(VERI_PRIORITY)) {
        parallel = told_parallel = 0;
        if (!default_item) {
            if (!told_full && (told_constant || counted_inside)) stmt->Warning("unique/priority if/case is not full");
            if (force) full = told_full = 1;
        }
    }
    if (!told_full && !default_item && node->IsFullCase()) {
        full = told_full = 1;
        expr->Warning("synthesis - simulation differences may occur when using full_case directive");
    }
    if (!told_parallel && node->IsParallelCase()) {
        parallel = told_parallel = 1;
        expr->Warning("synthesis - simulation differences may occur when using parallel_case directive");
    }
    // Selector through the table: dense constant cases of more than two values.
    const size_t t = table.size();
    if (!inside && all_constant && t > 1 && (item_values > 2 || t <= 2) && (t <= 513 || covered * 10 >= t * 6)) {
        std::vector<VeriDataFlow *> item_flows(matches.size(), nullptr);
        for (unsigned v = 0; v < t; v++) {
            const unsigned i = table[v];
            if (!i || item_flows[i - 1]) continue;
            item_flows[i - 1] = new VeriDataFlow(flow, nullptr, nullptr, 0);
        }
        // In a case of many items each finished item keeps only the bits it changed.
        const unsigned compact = VeriDataFlow::MayMergeExclusive((unsigned)matches.size() + 1);
        for (VeriDataFlow *f : item_flows)
            if (compact && f) f->KeepWrittenRuns();
        // Items in source order, so their messages and cells come in that order.
        for (unsigned i = 0; i < matches.size() && !elab_process::Stopped(); i++) {
            if (item_flows[i] && matches[i].item->GetStatement())
                matches[i].item->GetStatement()->ElaborateInDataFlow(item_flows[i]);
            if (compact && item_flows[i]) item_flows[i]->CompactWrites();
        }
        VeriDataFlow *default_flow = nullptr;
        if (!full && default_item && !elab_process::Stopped()) {
            default_flow = new VeriDataFlow(flow, nullptr, nullptr, 0);
            if (compact) default_flow->KeepWrittenRuns();
            if (default_item->GetStatement()) default_item->GetStatement()->ElaborateInDataFlow(default_flow);
            if (compact) default_flow->CompactWrites();
        }
        // Items writing different targets: each item's flow under its own match (where no
        // earlier item matched), not a selector input per table entry for every target.
        Array item_list((unsigned)matches.size() + 1);
        for (VeriDataFlow *f : item_flows)
            if (f) item_list.InsertLast(f);
        if (default_flow) item_list.InsertLast(default_flow);
        if (!elab_process::Stopped() && flow->PrefersExclusiveMerge(&item_list)) {
            Array selects(item_list.Size());
            Net *earlier = nullptr;
            const unsigned need_earlier = !proven_parallel || default_flow;
            for (unsigned i = 0; i < matches.size(); i++) {
                if (!item_flows[i]) continue;
                Net *match = matches.Match(&matches[i]);
                selects.InsertLast(earlier && !proven_parallel ? stmt->AndNets(match, stmt->InvertNet(earlier)) : match);
                if (need_earlier) earlier = earlier ? stmt->OrNets(earlier, match) : match;
            }
            if (default_flow) selects.InsertLast(earlier ? stmt->InvertNet(earlier) : VeriNode::Pwr());
            flow->MergeExclusive(&selects, &item_list, full || default_flow, stmt);
        } else if (!elab_process::Stopped()) {
            for (unsigned i = 0; i < item_list.Size(); i++) static_cast<VeriDataFlow *>(item_list.At(i))->ExpandWrites();
            Array flows((unsigned)t);
            for (size_t v = t; v-- > 0;) {
                const unsigned i = table[v];
                flows.InsertLast(i ? item_flows[i - 1] : full ? nullptr : default_flow ? default_flow : flow);
            }
            Array *select_nets = new Array((unsigned)positions.size());
            // The most significant select bit first.
            for (size_t k = positions.size(); k-- > 0;) select_nets->InsertLast(value->GetNet(positions[k]));
            VeriNonConstVal select(select_nets);
            // A sparse table of many entries: a decoder of the select bits gives one-hot
            // selects of the entries, in the order of the flows.
            VeriNonConstVal decoded(VeriNode::Gnd());
            if (RuntimeVariables::GetInt("veri_case_statement_use_mux") && t >= 16 && covered * 4 < t &&
                decoded.CreateDecoder(select_nets, stmt) && decoded.Size() == t) {
                Array one_hot((unsigned)t);
                for (size_t v = t; v-- > 0;) one_hot.InsertLast(decoded.GetNet((unsigned)v));
                flow->MergeOneHot(&one_hot, &flows, stmt);
            } else {
                flow->MergeBySelector(&select, &flows, stmt);
            }
        }
        for (VeriDataFlow *f : item_flows) delete f;
        delete default_flow;
        delete value;
        return;
    }
    matches.BuildAll();
    delete value;
    // Otherwise the match nets as one-hot selects of the items' flows: each item's match
    // under the inverse of every earlier one (earlier items win) unless the constant items
    // are known not to overlap; where nothing matches, the default or the values from before.
    Array selects((unsigned)matches.size() + 1), flows((unsigned)matches.size() + 1);
    Net *earlier = nullptr;
    const unsigned compact = VeriDataFlow::MayMergeExclusive((unsigned)matches.size() + 1);
    for (const ItemMatch &m : matches.Items()) {
        if (IsFalse(m.match)) continue;
        Net *select = earlier && !proven_parallel ? stmt->AndNets(m.match, stmt->InvertNet(earlier)) : m.match;
        earlier = earlier ? stmt->OrNets(earlier, m.match) : m.match;
        VeriDataFlow *item_flow = new VeriDataFlow(flow, nullptr, nullptr, 0);
        if (compact) item_flow->KeepWrittenRuns();
        if (m.item->GetStatement() && !elab_process::Stopped()) m.item->GetStatement()->ElaborateInDataFlow(item_flow);
        if (compact) item_flow->CompactWrites();
        selects.InsertLast(select);
        flows.InsertLast(item_flow);
        // No later item is ever taken.
        if (m.match == VeriNode::Pwr()) break;
    }
    // A full case takes no default; one without a matching item keeps the values from before.
    if (!full || !selects.Size()) {
        VeriDataFlow *rest = new VeriDataFlow(flow, nullptr, nullptr, 0);
        if (compact) rest->KeepWrittenRuns();
        if (!full && default_item && default_item->GetStatement() && !elab_process::Stopped())
            default_item->GetStatement()->ElaborateInDataFlow(rest);
        if (compact) rest->CompactWrites();
        selects.InsertLast(earlier ? stmt->InvertNet(earlier) : VeriNode::Pwr());
        flows.InsertLast(rest);
    }
    if (!elab_process::Stopped()) {
        if (flow->PrefersExclusiveMerge(&flows)) {
            flow->MergeExclusive(&selects, &flows, 1, stmt);
        } else {
            for (unsigned i = 0; i < flows.Size(); i++) static_cast<VeriDataFlow *>(flows.At(i))->ExpandWrites();
            flow->MergeOneHot(&selects, &flows, stmt);
        }
    }
    for (unsigned i = 0; i < flows.Size(); i++) delete static_cast<VeriDataFlow *>(flows.At(i));
}

void *elab_stmt::StartCaseDontCares()
{
    std::vector<PendingDontCare> *outer = s_pending_dont_cares;
    s_pending_dont_cares = new std::vector<PendingDontCare>();
    return outer;
}

void elab_stmt::EndCaseDontCares(void *outer)
{
    LineFileWord refused = 0;
    for (const PendingDontCare &p : *s_pending_dont_cares) {
        if ((refused && p.at == refused) || JoinedDontCare(p.net, p.x_dc, p.z_dc) == p.net) continue;
        VeriBinaryOperator at(VERI_WILDEQUALITY, nullptr, nullptr);
        at.SetLinefile(p.at);
        Refuse(&at, p.what);
        refused = p.at;
    }
    delete s_pending_dont_cares;
    s_pending_dont_cares = static_cast<std::vector<PendingDontCare> *>(outer);
}

void elab_stmt::TakeWildcards(VeriNonConstVal *pattern, const VeriTreeNode *at)
{
    TakeJoinedDontCares(pattern, 1, 1, at, "a wildcard comparison operand assigned x or z after the comparison");
}
