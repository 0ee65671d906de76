// RTL values: reading and writing parts of values, the selection of one of N inputs by a
// binary index, by one-hot conditions and by a case statement, and decoders.
#include <cstdint>

#include "Array.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "VeriId.h"
#include "VeriUtil_Stat.h"
#include "VeriValue_Elab.h"
#include "VeriValue_Util.h"

using namespace rtl_value;

namespace {

// width bits of the value from lsb_offset up, clipped at its top and filled above; null for
// no bits or more than the widths allowed.
Array *PartNets(const VeriValue *value, unsigned value_size, unsigned lsb_offset, Net *fill)
{
    // Arrays of nets here run from the most significant bit down, so the fill goes in first and
    // the value's own bits follow. Taking 6 bits from offset 5 of an 8-bit value gives available =
    // 3: three fill nets, then bits 7, 6 and 5.
    const unsigned size = value->Size();
    if (value_size > BitStrings::WidthLimit()) return nullptr;
    if (lsb_offset >= size) return value_size ? NetsOf(fill, value_size) : nullptr;
    // Comparing size - lsb_offset with value_size, rather than adding offset and size, cannot wrap
    // for large arguments. The test above has already ensured that lsb_offset is below size.
    const unsigned available = size - lsb_offset < value_size ? size - lsb_offset : value_size;
    if (!value_size) return nullptr;
    Array *nets = new Array(value_size);
    for (unsigned i = available; i < value_size; i++) nets->InsertLast(fill);
    for (unsigned bit = lsb_offset + available; bit-- > lsb_offset;) nets->InsertLast(value->GetNet(bit));
    return nets;
}

// The part as a net value carrying the string and fixed-size flags of the whole.
VeriValue *PartValue(const VeriValue *value, unsigned value_size, unsigned lsb_offset, Net *fill)
{
    // A null from PartNets, for an empty or too wide part, is passed on, so callers must expect
    // null. The signed flag is not carried over: a part starts out unsigned.
    Array *nets = PartNets(value, value_size, lsb_offset, fill);
    if (!nets) return nullptr;
    VeriNonConstVal *part = new VeriNonConstVal(nets);
    if (value->IsString()) part->SetString();
    if (value->IsFixedSize()) part->SetFixedSize();
    return part;
}

// The whole net form of a copy of the value appended to the Array.
void AppendWholeNets(const VeriValue *value, Array *nets)
{
    if (!value) return;
    // ToNonConstVal takes over the object it is called on, so it works on a copy and the caller's
    // const value stays intact. A value without a net form adds nothing to the Array.
    VeriNonConstVal *converted = value->Copy()->ToNonConstVal();
    if (converted) converted->AppendNets(nets);
    delete converted;
}

// The member values of a scope value that read as its bits.
unsigned IsReadableMember(const VeriIdDef *id)
{
    return id && id->IsVar() && !id->IsTask() && !id->GetFunctionDecl() && !id->IsModportId() && !id->IsTypeParam();
}

} // namespace

// ---- SelectRange ----

VeriValue *VeriNonConstVal::SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const
{
    // A size and offset that are both 0 stand for the whole value throughout SelectRange and
    // SetRange; a size of 0 at another offset is an empty part. The whole gets its own Array, so
    // later changes to either value do not reach the other, and it keeps the three flags named
    // here.
    if (!value_size && !lsb_offset) {
        VeriNonConstVal *copy = new VeriNonConstVal(_nets ? new Array(*_nets) : nullptr);
        copy->_flags = _flags & (SIGNED | STRING | ONEHOT);
        return copy;
    }
    return PartValue(this, value_size, lsb_offset, fill);
}

VeriValue *VeriMultiPortVal::SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const
{
    // The whole goes through Copy because the base method would build a plain VeriNonConstVal from
    // it. A part does become a plain net value.
    if (!value_size && !lsb_offset) return Copy();
    return VeriNonConstVal::SelectRange(value_size, lsb_offset, fill);
}

VeriValue *VeriIntValue::SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const
{
    if (!value_size && !lsb_offset) return Copy();
    // An integer has 32 bits, so a part that starts at 32 or above holds nothing but fill. The
    // width limit is checked here because PartNets, which checks it for net values, is not used.
    if (lsb_offset >= 32) return value_size <= BitStrings::WidthLimit() && value_size ? ValueOf(fill, value_size) : nullptr;
    const unsigned bits = 32 - lsb_offset < value_size ? 32 - lsb_offset : value_size;
    // bits is 0 here when an empty part is asked for at an offset from 1 to 31; the whole value
    // has already been returned above.
    if (!bits) return nullptr;
    Array *nets = new Array(bits);
    for (unsigned bit = lsb_offset + bits; bit-- > lsb_offset;) nets->InsertLast(GetNet(bit));
    return new VeriNonConstVal(nets);
}

VeriValue *VeriConstValue::SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const
{
    // The part is cut in net form and then turned back into a constant. The temporary can be
    // deleted before that because SelectRange builds its result on an Array of its own.
    VeriNonConstVal *nets = Copy()->ToNonConstVal();
    VeriValue *part = nets->SelectRange(value_size, lsb_offset, fill);
    delete nets;
    return part ? part->ToConstValue() : nullptr;
}

VeriValue *VeriCompositeValue::SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const
{
    if (!value_size && !lsb_offset) return Copy();
    // The net form is made from a copy, as this method is const. Both it and the part may be null,
    // and deleting a null pointer does nothing.
    VeriNonConstVal *nets = Copy()->ToNonConstVal();
    VeriValue *part = nets ? nets->SelectRange(value_size, lsb_offset, fill) : nullptr;
    delete nets;
    return part;
}

VeriValue *VeriRealValue::SelectRange(unsigned value_size, unsigned lsb_offset, Net *) const
{
    // A real has no bits to cut out, so anything but a request for the whole gives null.
    return !value_size && !lsb_offset ? Copy() : nullptr;
}

VeriValue *VeriGenerateForValue::SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const
{
    // The elements are joined in index order, which puts element 0 at the most significant end;
    // offsets therefore count from the last element. The 4 is just a starting capacity.
    Array *nets = new Array(4);
    for (unsigned i = 0; i < _values->Size(); i++) AppendWholeNets(static_cast<const VeriValue *>(_values->At(i)), nets);
    VeriNonConstVal whole(nets);
    // The local value can go out of scope on return: even for the whole, SelectRange returns a new
    // value with a copied Array.
    return whole.SelectRange(value_size, lsb_offset, fill);
}

VeriValue *VeriScopeValue::SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const
{
    Array *nets = new Array(4);
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        // Members that do not read as bits add no nets and so do not shift the offsets of the
        // others. The map's iteration order fixes the position of each member, with the first at
        // the most significant end.
        if (IsReadableMember(static_cast<const VeriIdDef *>(item->Key())))
            AppendWholeNets(static_cast<const VeriValue *>(item->Value()), nets);
    }
    VeriNonConstVal whole(nets);
    return whole.SelectRange(value_size, lsb_offset, fill);
}

VeriValue *VeriMinTypMaxVal::SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const
{
    // The whole keeps the three alternatives, while a part is cut from the typical value alone.
    if (!value_size && !lsb_offset) return Copy();
    return _typ ? _typ->SelectRange(value_size, lsb_offset, fill) : nullptr;
}

VeriValue *VeriAccessValue::SelectRange(unsigned value_size, unsigned lsb_offset, Net *fill) const
{
    // Even a request for the whole is forwarded, so the result is of the kind the inner value
    // returns, not another access value.
    return _value ? _value->SelectRange(value_size, lsb_offset, fill) : nullptr;
}

VeriValue *VeriDualPortRamValue::SelectRange(unsigned value_size, unsigned lsb_offset, Net *) const
{
    DRAVIK_ASSERT(!value_size && !lsb_offset);
    return nullptr;
}

VeriValue *VeriRangeValue::SelectRange(unsigned, unsigned, Net *) const
{
    DRAVIK_ASSERT(0 && "SelectRange of a range");
    return nullptr;
}

// ---- SetRange ----

void VeriNonConstVal::SetRange(VeriValue *value, unsigned value_size, unsigned lsb_offset)
{
    // The method owns value from the moment of the call, so every early return has to delete it.
    // Writing to a value of no bits does nothing.
    const unsigned size = Size();
    if (!value || !size) {
        delete value;
        return;
    }
    const unsigned whole = !value_size && !lsb_offset;
    if (whole) value_size = size;
    // A write that starts above the top is dropped, and one that starts inside is clipped below.
    // This order matters, since size - lsb_offset would wrap for an offset beyond size.
    if (lsb_offset >= size) {
        delete value;
        return;
    }
    if (value_size > size - lsb_offset) value_size = size - lsb_offset;
    // After the conversion value must not be touched or deleted: ToNonConstVal has taken it over,
    // and nets is what remains to be freed.
    VeriNonConstVal *nets = value->ToNonConstVal();
    if (!nets || !value_size) {
        delete nets;
        return;
    }
    // The source is brought to exactly the number of bits written, so that the GetNet calls in the
    // loop below stay within it. Writing 4 bits at offset 2 then sets bits 2 to 5.
    nets->Resize(value_size);
    TakeMarks(nets);
    // Being a string passes on just when the whole target is replaced; a string written into some
    // of the bits does not make the rest one.
    if (whole && nets->IsString()) SetString();
    DRAVIK_ASSERT(_nets->Size() - lsb_offset >= nets->_nets->Size());
    // The part's most significant bit lands at position size - lsb_offset - value_size.
    for (unsigned bit = 0; bit < value_size; bit++) SetNet(lsb_offset + bit, nets->GetNet(bit));
    delete nets;
}

void VeriDualPortRamValue::SetRange(VeriValue *value, unsigned value_size, unsigned lsb_offset)
{
    // Elements are moved, not copied: TakeElement detaches one from value, SetElement installs it
    // and hands back the old one, which is deleted. What is left of value is then freed. The
    // asserts demand equal element counts and the whole-value form, and the loop stops at the
    // shorter side.
    DRAVIK_ASSERT(value && value->NumOfElements() == NumOfElements());
    DRAVIK_ASSERT(!value_size && !lsb_offset);
    for (unsigned i = 0; value && i < _elements->Size() && i < value->NumOfElements(); i++)
        delete SetElement(i, value->TakeElement(i));
    delete value;
}

void VeriGenerateForValue::SetRange(VeriValue *value, unsigned value_size, unsigned lsb_offset)
{
    // The same transfer as for the RAM value: each new element changes owner, the element it
    // replaces is deleted, and the emptied source goes last.
    DRAVIK_ASSERT(value && value->NumOfElements() == NumOfElements());
    DRAVIK_ASSERT(!value_size && !lsb_offset);
    for (unsigned i = 0; value && i < _values->Size() && i < value->NumOfElements(); i++)
        delete SetElement(i, value->TakeElement(i));
    delete value;
}

// ---- CreateSelector ----

Net *VeriNonConstVal::SelectBit(const Array *index_nets, const Array *data, const VeriTreeNode *from)
{
    // data lists the inputs from the highest index down, so index value v is found at count - 1 -
    // v. index_nets is most significant first, which is why the address bits are taken from its
    // end. For 5 inputs n is 3, provided the index has that many bits.
    const unsigned preserve_x = PreserveX();
    const unsigned count = data ? data->Size() : 0;
    // The index bits that address the inputs; the values above them select none.
    unsigned n = 0;
    while (n < index_nets->Size() && (1ull << n) < count) n++;
    Array select(n ? n : 1);
    for (unsigned i = index_nets->Size() - n; i < index_nets->Size(); i++) select.InsertLast(index_nets->At(i));
    // One slot per index value, the highest first.
    const unsigned slots = 1u << n;
    // The table is padded to a power of two. With 5 inputs it has 8 slots: p = 0 to 2 stand for
    // index values 7 to 5 and hold null, and p = 3 holds the input for index 4.
    Array d(slots);
    for (unsigned p = 0; p < slots; p++) {
        const unsigned v = slots - 1 - p;
        d.InsertLast(v < count ? data->At(count - 1 - v) : nullptr);
    }
    // A null slot leaves the choice free in either mode. X() does so just when it need not be
    // preserved; otherwise it counts as a data net like the others.
    auto dont_care = [&](const Net *net) { return !net || (!preserve_x && net == X()); };
    // Index bits the data does not depend on are dropped, from the least significant; so are
    // constant index bits (a loop index), which keep the half they choose: a read in an
    // initial block stays a constant.
    for (unsigned j = 0; j < select.Size();) {
        // Slots run downwards, so the slot with bit j clear belongs to the index value with that
        // bit set. lo is thus the data for an index bit of 1 and hi the data for 0.
        const unsigned e = 1u << j;
        const Net *index_bit = static_cast<const Net *>(select.At(select.Size() - 1 - j));
        const unsigned one = index_bit == Pwr(), zero = index_bit == Gnd();
        unsigned depends = 0;
        for (unsigned p = 0; p < d.Size() && !depends && !one && !zero; p++) {
            if (p & e) continue;
            const Net *lo = static_cast<const Net *>(d.At(p)), *hi = static_cast<const Net *>(d.At(p + e));
            // A pair needs the index bit just when both sides matter and differ. One such pair is
            // enough to keep the bit for the whole table.
            depends = lo != hi && !dont_care(lo) && !dont_care(hi);
        }
        // j advances only when a bit is kept. After a removal the next higher index bit moves down
        // to position j and the halved table matches it, so the same j is examined again.
        if (depends) {
            j++;
            continue;
        }
        // Slot p (bit j clear) holds the index value with bit j set.
        Array halved(d.Size() / 2 ? d.Size() / 2 : 1);
        for (unsigned p = 0; p < d.Size(); p++) {
            if (p & e) continue;
            Net *lo = static_cast<Net *>(d.At(p)), *hi = static_cast<Net *>(d.At(p + e));
            // Take inputs a, a, b for indexes 0, 1, 2. The slots are null, b, a, a; index bit 0
            // separates nothing, so the table shrinks to b, a. Index bit 1 remains, and the result
            // is a single mux between a and b.
            halved.InsertLast(one ? lo : zero ? hi : dont_care(hi) ? lo : hi);
        }
        d.Reset();
        d.Append(&halved);
        select.Remove(select.Size() - 1 - j);
    }
    // One slot left means that no index bit matters, so the result is a plain connection and no
    // logic is built.
    if (d.Size() == 1) return d.At(0) ? static_cast<Net *>(d.At(0)) : X();
    if (d.Size() == 2) {
        // Slot 0 belongs to the select being 1, hence the swap: d1 comes from position 0 and d0
        // from position 1.
        Net *d0 = static_cast<Net *>(d.At(1)), *d1 = static_cast<Net *>(d.At(0));
        return from->MuxNets(d0 ? d0 : X(), d1 ? d1 : X(), static_cast<Net *>(select.At(0)));
    }
    // Free slots could be null up to here because the reduction used that freedom. The mux needs a
    // net in every position, so they become X() now.
    for (unsigned p = 0; p < d.Size(); p++)
        if (!d.At(p)) d.Insert(p, X());
    Net *out = nullptr;
    Present()->AddNto1Mux(&select, &d, &out, from->Linefile());
    return out ? out : X();
}

void VeriNonConstVal::CreateSelector(const VeriValue *index, const Array *inputs, const VeriTreeNode *from)
{
    const unsigned width = Size();
    if (!width || !index || !inputs) return;
    const unsigned count = inputs->Size();
    // Marks are taken from every input, including those that a constant index will not choose.
    for (unsigned i = 0; i < count; i++) TakeMarks(static_cast<const VeriValue *>(inputs->At(i)));
    if (index->IsConstant()) {
        // The index read unsigned: the input at position N - 1 - index.
        uint64_t v = 0;
        unsigned beyond = 0;
        for (unsigned bit = index->Size(); bit-- > 0;) {
            // Bits from 32 up do not fit the value built here, so a 1 among them is just
            // remembered as out of range. Without that, an index of 2^32 + 1 would pick input 1.
            if (bit >= 32 && index->GetNet(bit) == Pwr()) beyond = 1;
            if (bit < 32) v = (v << 1) | (index->GetNet(bit) == Pwr() ? 1u : 0u);
        }
        // inputs lists the highest index first: with 4 inputs, index 1 reads position 2, and index
        // 5 finds no input, which makes every bit X(). A constant index is pure rewiring and adds
        // no logic.
        const VeriValue *input = !beyond && v < count ? static_cast<const VeriValue *>(inputs->At(count - 1 - (unsigned)v)) : nullptr;
        for (unsigned bit = 0; bit < width; bit++) SetNet(bit, input ? input->GetNet(bit) : X());
        if (!input) SetAllX(this);
        return;
    }
    Array index_nets(index->Size());
    for (unsigned bit = index->Size(); bit-- > 0;) index_nets.InsertLast(index->GetNet(bit));
    auto input_bit = [&](unsigned i, unsigned bit) -> Net * {
        const VeriValue *input = static_cast<const VeriValue *>(inputs->At(i));
        return input ? input->GetNet(bit) : nullptr;
    };
    // A word-level mux is considered for two bits or more. A bit that all present inputs share
    // would pass through it needlessly, whereas SelectBit reduces such a bit to a plain
    // connection.
    unsigned word = WideOperators() && width >= 2;
    for (unsigned bit = 0; word && bit < width; bit++) {
        // A bit that every present input shares (a non-constant net, or none) keeps it bit level.
        Net *common = nullptr;
        unsigned same = 1, seen = 0;
        for (unsigned i = 0; i < count && same; i++) {
            Net *net = input_bit(i, bit);
            // Missing inputs are left out of the comparison, as they put no demand on the result.
            if (!inputs->At(i)) continue;
            if (!seen) common = net, seen = 1;
            else same = net == common;
        }
        if (seen && same && (!common || !IsConstantNet(common))) word = 0;
    }
    if (word) {
        // The index bits that address the inputs (the values above them select none, which
        // reads as x), one data word per index value, the highest first.
        unsigned n = 0;
        while (n < index_nets.Size() && (1ull << n) < count) n++;
        Array select(n ? n : 1);
        for (unsigned i = index_nets.Size() - n; i < index_nets.Size(); i++) select.InsertLast(index_nets.At(i));
        // The word form pads to a power of two as SelectBit does. With 3 inputs of 8 bits,
        // branches is 4 and data holds 32 nets: the word of X() for index 3 first, then those for
        // 2, 1 and 0, each with its top bit leading.
        const unsigned branches = 1u << n;
        Array data(branches * width);
        for (unsigned v = branches; v-- > 0;)
            for (unsigned bit = width; bit-- > 0;) {
                Net *net = v < count ? input_bit(count - 1 - v, bit) : nullptr;
                data.InsertLast(net ? net : X());
            }
        // Without address bits the table is one word, which is the result itself. data is a local
        // Array, so the value is given a copy.
        if (!n) {
            SetNets(new Array(data));
            return;
        }
        Array *outs = FreshNets(width);
        Present()->AddWideNto1Mux(&select, &data, outs, branches, from->Linefile());
        SetNets(outs);
        return;
    }
    Array data(count);
    for (unsigned bit = 0; bit < width; bit++) {
        // One Array serves all bits in turn, so it has to be emptied before each. SelectBit builds
        // its own table and does not keep it.
        data.Reset();
        for (unsigned i = 0; i < count; i++) data.InsertLast(input_bit(i, bit));
        SetNet(bit, SelectBit(&index_nets, &data, from));
    }
}

// ---- CreateOneHotSelector ----

Net *VeriNonConstVal::OneHotSelectBit(const Map *groups, const VeriTreeNode *from)
{
    // groups maps each distinct data net to an Array of the selects that choose it. The shortcuts
    // below rely on one select being on at a time: with a single group left, its data is the
    // answer whatever the selects are.
    const unsigned n = groups ? groups->Size() : 0;
    if (!n) return X();
    if (n == 1) return static_cast<Net *>(groups->GetKeyAt(0));
    struct Group {
        Net *data;
        const Array *selects;
        Net *select;
    };
    Group g[2] = {};
    unsigned count = 0, gnd_dropped = 0;
    if (n == 2) {
        for (unsigned i = 0; i < 2; i++) g[i] = {static_cast<Net *>(groups->GetKeyAt(i)),
                                                 static_cast<const Array *>(groups->GetValueAt(i)), nullptr};
        // A Gnd() group with more selects than the other can go, since the output is 0 anyway when
        // the other is off. The loop stops after one removal, and either way the survivor ends up
        // in g[0]. Gnd() with 3 selects against d with select s gives a mux of Gnd() and d on s,
        // without any OR.
        for (unsigned i = 0; i < 2 && !gnd_dropped; i++) {
            if (g[i].data == Gnd() && g[1 - i].selects->Size() < g[i].selects->Size()) {
                g[i] = g[1 - i];
                gnd_dropped = 1;
            }
        }
        count = gnd_dropped ? 1 : 2;
    }
    // Selects of a group are joined by the cheapest means: one is used directly, two go through
    // OrNets, and more need a reduction OR.
    auto select_of = [&](const Array *selects) -> Net * {
        if (selects->Size() == 1) return static_cast<Net *>(selects->At(0));
        if (selects->Size() == 2) return from->OrNets(static_cast<Net *>(selects->At(0)), static_cast<Net *>(selects->At(1)));
        Net *out = nullptr;
        Present()->AddReduceOr(selects, &out, from->Linefile());
        return out;
    };
    if (n == 2) {
        if (count == 1) {
            g[0].select = select_of(g[0].selects);
            return gnd_dropped ? from->MuxNets(Gnd(), g[0].data, g[0].select) : from->AndNets(g[0].data, g[0].select);
        }
        // The group with fewer selects decides; the first needs none when the second has fewer.
        const unsigned m = g[1].selects->Size() < g[0].selects->Size() ? 1 : 0;
        // If the deciding group is off, the other must be on, so its selects need not be looked
        // at. With 3 selects against 1, the single one drives the mux and no OR is built; on a tie
        // the first group decides.
        g[m].select = select_of(g[m].selects);
        return from->MuxNets(g[1 - m].data, g[m].data, g[m].select);
    }
    // From three groups on, every one needs its own select. The two Arrays are parallel: entry i
    // of selects enables entry i of data.
    Array selects(n), data(n);
    for (unsigned i = 0; i < n; i++) {
        data.InsertLast(groups->GetKeyAt(i));
        selects.InsertLast(select_of(static_cast<const Array *>(groups->GetValueAt(i))));
    }
    Net *out = nullptr;
    Present()->AddSelector(&selects, &data, &out, from->Linefile());
    return out ? out : X();
}

namespace {

// The output of an instance equivalent to the net's driver met earlier in this selector, or
// the net itself (then remembered).
Net *SharedDatum(Net *net, Map *seen)
{
    // Using one net for equivalent drivers lets inputs that carry the same function fall into one
    // group of OneHotSelectBit. A net without a driver instance, or whose key is 0, is returned
    // unchanged.
    const PortRef *ref = net ? net->DriverRef() : nullptr;
    Instance *driver = ref ? ref->GetInst() : nullptr;
    const unsigned long key = driver ? driver->CseKey(1) : 0;
    if (!key) return net;
    const void *k = reinterpret_cast<const void *>(key);
    // The key is a hash, so different drivers may share it. Each candidate is therefore compared
    // in full before its output replaces the net.
    for (MapItem *item = seen->GetItem(k); item; item = seen->GetNextSameKeyItem(item)) {
        Instance *earlier = static_cast<Instance *>(item->Value());
        if (earlier == driver) return net;
        if (earlier->View() == driver->View() && driver->View()->AreEquivalentInsts(earlier, driver)) {
            // The replacement has to come from the same port as the net it stands in for; an
            // equivalent instance may leave that port unconnected, and then the net is kept.
            Net *output = earlier->GetNet(ref->GetPort());
            return output ? output : net;
        }
    }
    // The last argument admits a second entry under a key already there, which the walk above
    // needs for drivers that hash alike but are not equivalent.
    seen->Insert(k, driver, 0, 1);
    return net;
}

} // namespace

// one_hot_nets and inputs are parallel: input i is chosen when net i is on. The result is wired
// directly, built as one word-wide operator, or built bit by bit through OneHotSelectBit, in that
// order of preference.
void VeriNonConstVal::CreateOneHotSelector(const Array *one_hot_nets, const Array *inputs, const VeriTreeNode *from)
{
    DRAVIK_ASSERT(from);
    DRAVIK_ASSERT(one_hot_nets);
    DRAVIK_ASSERT(one_hot_nets && inputs && one_hot_nets->Size() == inputs->Size());
    const unsigned width = Size();
    if (!width || !one_hot_nets || !inputs || one_hot_nets->Size() != inputs->Size()) return;
    const unsigned count = inputs->Size();
    for (unsigned i = 0; i < count; i++) TakeMarks(static_cast<const VeriValue *>(inputs->At(i)));
    // Only the leading run of constant conditions is examined. A Pwr() in it settles the choice
    // without logic, and the scan ends at the first condition that is not constant.
    for (unsigned i = 0; i < count && IsConstantNet(static_cast<const Net *>(one_hot_nets->At(i))); i++) {
        if (one_hot_nets->At(i) != Pwr()) continue;
        const VeriValue *input = static_cast<const VeriValue *>(inputs->At(i));
        if (input)
            for (unsigned bit = 0; bit < width; bit++) SetNet(bit, input->GetNet(bit));
        return;
    }
    const unsigned preserve_x = PreserveX();
    auto input_bit = [&](unsigned i, unsigned bit) -> Net * {
        const VeriValue *input = static_cast<const VeriValue *>(inputs->At(i));
        // A missing input reads as X() here, not as null, so it takes part in the comparisons and
        // grouping below like any other net.
        return input ? input->GetNet(bit) : X();
    };
    if (WideOperators() && width >= 2) {
        // The word form is given up if some bit would merely be rewritten with the net it already
        // has, or if all inputs are the same. The bit-level path then builds no selector for such
        // bits.
        unsigned word = 1, identical = 1;
        for (unsigned bit = 0; bit < width && word; bit++) {
            unsigned all_current = 1;
            for (unsigned i = 0; i < count && all_current; i++) all_current = input_bit(i, bit) == GetNet(bit);
            if (all_current) word = 0;
        }
        for (unsigned i = 1; i < count && identical; i++)
            for (unsigned bit = 0; bit < width && identical; bit++) identical = input_bit(i, bit) == input_bit(0, bit);
        if (word && !identical) {
            // With veri_optimize_wide_selector, equal inputs share one select.
            Array selects(count), data(count * width);
            Map groups(HashNonConstVal, count);
            Array keys(count);
            for (unsigned i = 0; i < count; i++) {
                // The key holds the input's nets top bit first, so it serves both for comparing
                // whole words and, later, as the data word itself.
                Array *nets = new Array(width);
                for (unsigned bit = width; bit-- > 0;) nets->InsertLast(input_bit(i, bit));
                VeriNonConstVal *key = new VeriNonConstVal(nets);
                Net *select = static_cast<Net *>(one_hot_nets->At(i));
                if (RuntimeVariables::GetInt("veri_optimize_wide_selector")) {
                    // An equal word is already present, so just its condition is added there and
                    // the duplicate key is freed. Inputs a, b, a with conditions s0, s1, s2 give a
                    // with s0 and s2, and b with s1.
                    if (MapItem *item = groups.GetItem(key)) {
                        static_cast<Array *>(item->Value())->InsertLast(select);
                        delete key;
                        continue;
                    }
                }
                Array *group_selects = new Array(2);
                group_selects->InsertLast(select);
                // Equal keys are admitted because with the option off each input keeps its own
                // entry, even if an earlier one has the same nets.
                groups.Insert(key, group_selects, 0, 1);
                keys.InsertLast(key);
            }
            auto select_of = [&](const Array *group) -> Net * {
                if (group->Size() == 1) return static_cast<Net *>(group->At(0));
                if (group->Size() == 2) return from->OrNets(static_cast<Net *>(group->At(0)), static_cast<Net *>(group->At(1)));
                Net *out = nullptr;
                Present()->AddReduceOr(group, &out, from->Linefile());
                return out;
            };
            Array *outs = FreshNets(width);
            // With two groups one select is enough, because the other group must be on when it is
            // off. In the example a, b, a the mux gets b for 0, a for 1, and s0 OR s2 as its
            // select.
            if (groups.Size() == 2 && RuntimeVariables::GetInt("veri_optimize_wide_selector")) {
                const VeriNonConstVal *first = static_cast<const VeriNonConstVal *>(groups.GetKeyAt(0));
                const VeriNonConstVal *second = static_cast<const VeriNonConstVal *>(groups.GetKeyAt(1));
                Present()->AddWideMux(second->GetNets(), first->GetNets(),
                                      select_of(static_cast<const Array *>(groups.GetValueAt(0))), outs, from->Linefile());
            } else {
                for (unsigned g = 0; g < groups.Size(); g++) {
                    selects.InsertLast(select_of(static_cast<const Array *>(groups.GetValueAt(g))));
                    data.Append(static_cast<const VeriNonConstVal *>(groups.GetKeyAt(g))->GetNets());
                }
                Present()->AddWideSelector(&selects, &data, outs, groups.Size(), from->Linefile());
            }
            // The select Arrays and the keys were allocated here and are freed by hand. This has
            // to wait until the operator has been built, as it reads the keys' nets.
            for (unsigned g = 0; g < groups.Size(); g++) delete static_cast<Array *>(groups.GetValueAt(g));
            for (unsigned k = 0; k < keys.Size(); k++) delete static_cast<VeriNonConstVal *>(keys.At(k));
            SetNets(outs);
            return;
        }
    }
    // The map of drivers lives across all bits, whereas groups starts afresh for each bit.
    Map seen(NUMBER_HASH);
    for (unsigned bit = 0; bit < width; bit++) {
        Map groups(POINTER_HASH);
        for (unsigned i = 0; i < count; i++) {
            Net *select = static_cast<Net *>(one_hot_nets->At(i));
            // A condition tied to Gnd() cannot choose its input, so it forms no group. Unless X()
            // is preserved, X() data or an X() condition is dropped too: bits a, X(), b leave two
            // groups and need one mux.
            if (select == Gnd()) continue;
            Net *datum = input_bit(i, bit);
            if (!preserve_x && (datum == X() || select == X())) continue;
            datum = SharedDatum(datum, &seen);
            Array *selects = static_cast<Array *>(groups.GetValue(datum));
            if (!selects) {
                selects = new Array(2);
                groups.Insert(datum, selects);
            }
            selects->InsertLast(select);
        }
        SetNet(bit, OneHotSelectBit(&groups, from));
        // OneHotSelectBit just reads the select Arrays; they belong to this loop and are freed
        // before the map goes out of scope.
        for (unsigned g = 0; g < groups.Size(); g++) delete static_cast<Array *>(groups.GetValueAt(g));
    }
}

// ---- CreateCaseSelector ----

Instance *VeriNonConstVal::CreateCaseSelector(unsigned is_signed, const Array *select_nets, const Array *choices,
                                              const Array *item_values, const VeriValue *default_value,
                                              const Array *branches, const VeriTreeNode *from)
{
    DRAVIK_ASSERT(from);
    const unsigned width = Size();
    // Null is returned both when arguments are missing and when the result needs no selector, so a
    // null does not tell the caller that the value was left unset.
    if (!select_nets || !default_value || !item_values || !branches || !choices || !width) return nullptr;
    TakeMarks(default_value);
    for (unsigned i = 0; i < item_values->Size(); i++) {
        const VeriValue *item_val = static_cast<const VeriValue *>(item_values->At(i));
        DRAVIK_ASSERT(item_val);
        TakeMarks(item_val);
    }
    auto take = [&](const VeriValue *value) {
        for (unsigned bit = 0; bit < width; bit++) SetNet(bit, value->GetNet(bit));
    };
    if (!item_values->Size()) {
        take(default_value);
        return nullptr;
    }
    const unsigned preserve_x = PreserveX();
    // While X() need not be preserved, a value that is entirely X() may be replaced by any other.
    // Counting the rest shows whether a choice remains: items a and X() with a default of X()
    // leave one, so a is taken and the select is not used.
    const VeriValue *not_x = default_value->IsAllX() ? nullptr : default_value;
    unsigned not_x_count = not_x ? 1 : 0;
    for (unsigned i = 0; i < item_values->Size(); i++) {
        const VeriValue *item = static_cast<const VeriValue *>(item_values->At(i));
        if (item && !item->IsAllX()) not_x = item, not_x_count++;
    }
    if (!preserve_x && !not_x_count) {
        SetAllX(this);
        return nullptr;
    }
    if (!preserve_x && not_x_count == 1) {
        take(not_x);
        return nullptr;
    }
    // data holds one word per item in the order of item_values, each top bit first. The default
    // goes in an Array of its own and does not count as an item.
    Array data(width * item_values->Size()), default_nets(width);
    for (unsigned i = 0; i < item_values->Size(); i++) {
        const VeriValue *item = static_cast<const VeriValue *>(item_values->At(i));
        for (unsigned bit = width; bit-- > 0;) data.InsertLast(item ? item->GetNet(bit) : X());
    }
    for (unsigned bit = width; bit-- > 0;) default_nets.InsertLast(default_value->GetNet(bit));
    Array *outs = FreshNets(width);
    Instance *inst = Present()->AddWideCaseSelector(is_signed, select_nets, choices, &data, &default_nets, outs, branches,
                                                    from->Linefile());
    SetNets(outs);
    return inst;
}

// ---- Selectors of aggregates: element by element ----

namespace {

// The inputs' elements at position i.
Array *ElementsAt(const Array *inputs, unsigned i)
{
    // A missing input leaves a null at its position, so entry k still lines up with condition or
    // index k. The caller frees the Array, but the elements in it stay with the inputs.
    Array *elements = new Array(inputs ? inputs->Size() : 1);
    for (unsigned k = 0; inputs && k < inputs->Size(); k++) {
        const VeriValue *input = static_cast<const VeriValue *>(inputs->At(k));
        elements->InsertLast(input ? input->GetElementAt(i) : nullptr);
    }
    return elements;
}

// Whether element i of an aggregate takes part: every element but modport-id members and
// ids that are not members of the scope of a scope value.
unsigned TakesPart(const VeriValue *aggregate, unsigned i)
{
    // For a scope value, element i and key i must refer to the same member. Other aggregates have
    // no ids to test, so there an element just has to exist.
    const Map *members = aggregate->GetMemberValues();
    if (!aggregate->IsScopeValue() || !members) return aggregate->GetElementAt(i) != nullptr;
    const VeriIdDef *id = static_cast<const VeriIdDef *>(members->GetKeyAt(i));
    return id && !id->IsModportId() && aggregate->GetElementAt(i);
}

// Element i of every aggregate receives the selector with element i of every input.
template <class Select>
void SelectElements(VeriValue *aggregate, const Array *inputs, Select select)
{
    for (unsigned i = 0; i < aggregate->NumOfElements(); i++) {
        if (!TakesPart(aggregate, i)) continue;
        Array *elements = ElementsAt(inputs, i);
        // The position is passed along as well because a case selector also has to fetch the
        // matching element of its default value.
        select(aggregate->GetElementAt(i), elements, i);
        delete elements;
    }
}

} // namespace

// Each class named below gets three methods that apply the same index, conditions or choices to
// every element that takes part, so all elements switch together. The case form skips elements
// without a default and returns the last instance created, even if several were built; null means
// that no element needed one.
#define DRAVIK_AGGREGATE_SELECTORS(cls)                                                                        \
    void cls::CreateSelector(const VeriValue *index, const Array *inputs, const VeriTreeNode *from)            \
    {                                                                                                          \
        SelectElements(this, inputs, [&](VeriValue *e, const Array *in, unsigned) { e->CreateSelector(index, in, from); }); \
    }                                                                                                          \
    void cls::CreateOneHotSelector(const Array *one_hot_nets, const Array *inputs, const VeriTreeNode *from)   \
    {                                                                                                          \
        SelectElements(this, inputs, [&](VeriValue *e, const Array *in, unsigned) {                           \
            e->CreateOneHotSelector(one_hot_nets, in, from);                                                   \
        });                                                                                                    \
    }                                                                                                          \
    Instance *cls::CreateCaseSelector(unsigned is_signed, const Array *select_nets, const Array *choices,     \
                                      const Array *item_values, const VeriValue *default_value,               \
                                      const Array *branches, const VeriTreeNode *from)                        \
    {                                                                                                          \
        Instance *last = nullptr;                                                                              \
        SelectElements(this, item_values, [&](VeriValue *e, const Array *in, unsigned i) {                    \
            const VeriValue *default_element = default_value ? default_value->GetElementAt(i) : nullptr;       \
            Instance *inst = default_element ? e->CreateCaseSelector(is_signed, select_nets, choices, in,      \
                                                                     default_element, branches, from)          \
                                             : nullptr;                                                        \
            if (inst) last = inst;                                                                             \
        });                                                                                                    \
        return last;                                                                                           \
    }

DRAVIK_AGGREGATE_SELECTORS(VeriDualPortRamValue)
DRAVIK_AGGREGATE_SELECTORS(VeriGenerateForValue)
DRAVIK_AGGREGATE_SELECTORS(VeriScopeValue)
#undef DRAVIK_AGGREGATE_SELECTORS

void VeriCompositeValue::CreateSelector(const VeriValue *, const Array *, const VeriTreeNode *)
{
    // Composites have no element-wise selector: past the assert the value is left as it was.
    DRAVIK_ASSERT(0 && "CreateSelector of a composite");
}

void VeriCompositeValue::CreateOneHotSelector(const Array *, const Array *, const VeriTreeNode *)
{
    DRAVIK_ASSERT(0 && "CreateOneHotSelector of a composite");
}

// ---- CreateDecoder ----

unsigned VeriNonConstVal::CreateDecoder(const Array *input_nets, const VeriTreeNode *from)
{
    // The value becomes 2^n nets, with the output for the highest input value first. The return is
    // 1 on success and 0 if the decoder would be too large or has no inputs; in that case the
    // value is unchanged.
    DRAVIK_ASSERT(from);
    DRAVIK_ASSERT(input_nets && input_nets->Size());
    if (!input_nets || !input_nets->Size()) return 0;
    const unsigned n = input_nets->Size();
    unsigned limit = RuntimeVariables::GetInt("veri_max_array_size");
    // The cap keeps 1u << n and the Array sizes within 32 bits, however large the setting is.
    if (limit > 30) limit = 30;
    if (n > limit) return 0;
    const unsigned outputs = 1u << n;
    Netlist *netlist = Present();
    const LineFileWord at = from->Linefile();
    auto net_at = [&](unsigned i) { return static_cast<Net *>(input_nets->At(i)); };
    // For one input the decoder is the net itself for value 1 and its inverse for value 0.
    if (n == 1) {
        Array *nets = new Array(2);
        nets->InsertLast(net_at(0));
        nets->InsertLast(netlist->Inv(net_at(0), at));
        SetNets(nets);
        return 1;
    }
    unsigned all_constant = 1;
    uint64_t value = 0;
    for (unsigned i = 0; i < n && all_constant; i++) {
        Net *net = net_at(i);
        all_constant = net && (net->IsGnd() || net->IsPwr());
        value = (value << 1) | (all_constant && net->IsPwr() ? 1u : 0u);
    }
    if (all_constant) {
        Array *nets = NetsOf(Gnd(), outputs);
        // Inputs 1, 0 give value 2, so of 4 outputs position 4 - 1 - 2 = 1 becomes Pwr() and the
        // others stay Gnd().
        nets->Insert(outputs - 1 - (unsigned)value, Pwr());
        SetNets(nets);
        return 1;
    }
    // The low bits of a product by a constant: a decoder of the other operand.
    const Net *first = net_at(0);
    Instance *mult = first ? first->Driver() : nullptr;
    if (RuntimeVariables::GetInt("veri_optimize_decoder_selector") && mult && mult->Type() == OPER_MULT &&
        mult->View()->MatchesWiderOutput(mult, input_nets)) {
        const Netlist *view = mult->View();
        // Constants may reach the multiplier through buffers, so each bit is followed back to its
        // source, with a fresh set of visited nets for each trace.
        auto traced = [](Net *net) -> Net * {
            Set visited(POINTER_HASH);
            return net ? net->TraceThroughBuffers(&visited) : nullptr;
        };
        // Input 1 counts as the constant just if every bit of it traces to Gnd() or Pwr().
        // Otherwise the roles are swapped and input 2 is read as the constant.
        unsigned constant_left = 1;
        for (unsigned i = 0; i < view->Input1Size() && constant_left; i++) {
            Net *bit = traced(mult->GetInput1Bit(i));
            constant_left = bit && (bit->IsGnd() || bit->IsPwr());
        }
        const unsigned csize = constant_left ? view->Input1Size() : view->Input2Size();
        const unsigned osize = constant_left ? view->Input2Size() : view->Input1Size();
        uint64_t k = 0;
        for (unsigned i = 0; i < csize; i++) {
            Net *bit = traced(constant_left ? mult->GetInput1Bit(i) : mult->GetInput2Net(i));
            k = (k << 1) | (bit && bit->IsPwr() ? 1u : 0u);
        }
        // A negative constant is extended to 64 bits: 110 in 3 bits becomes -2. Unsigned products
        // then wrap correctly modulo 2^n. The tests on csize avoid shifts by 64 or by a wrapped
        // count.
        if (view->IsSigned() && csize && csize < 64 && ((k >> (csize - 1)) & 1u)) k |= ~(uint64_t)0 << csize;
        // The low n bits of a product depend only on the low n bits of the operand, so a wider
        // operand is cut. Its nets are most significant first, hence the start at osize - f.
        const unsigned f = osize < n ? osize : n;
        Array operand(f ? f : 1);
        for (unsigned i = osize - f; i < osize; i++)
            operand.InsertLast(constant_left ? mult->GetInput2Net(i) : mult->GetInput1Bit(i));
        Array decoded(1u << f);
        netlist->AddDecoder(&operand, &decoded, at);
        Array *nets = NetsOf(Gnd(), outputs);
        const uint64_t mask = outputs - 1;
        // Each operand value u lights the output for u * k modulo 2^n. With n = 2 and k = 2,
        // values 0 and 2 both reach output 0, 1 and 3 both reach output 2, and outputs 1 and 3
        // stay Gnd().
        for (uint64_t u = 0; u < (1ull << f); u++) {
            Net *d = static_cast<Net *>(decoded.At((unsigned)((1ull << f) - 1 - u)));
            const unsigned position = outputs - 1 - (unsigned)((u * k) & mask);
            Net *old = static_cast<Net *>(nets->At(position));
            // The first net to reach an output replaces the initial Gnd() directly; later ones are
            // combined with what is there, since several operand values may give the same product.
            nets->Insert(position, old == Gnd() ? d : netlist->Or(old, d, at));
        }
        SetNets(nets);
        return 1;
    }
    // One decoder of the non-constant inputs; outputs a constant input rules out are 0.
    Array select(n);
    // For inputs a, 1, b the middle one has weight 1, so fixed_mask and fixed_value are both 2 and
    // only a and b go to the decoder, which then has 4 outputs instead of 8.
    uint64_t fixed_mask = 0, fixed_value = 0;
    for (unsigned i = 0; i < n; i++) {
        Net *net = net_at(i);
        const unsigned weight = n - 1 - i;
        if (net == Gnd() || net == Pwr()) {
            fixed_mask |= 1ull << weight;
            if (net == Pwr()) fixed_value |= 1ull << weight;
        } else {
            select.InsertLast(net);
        }
    }
    Array decoded(1u << select.Size());
    netlist->AddDecoder(&select, &decoded, at);
    Array *nets = new Array(outputs);
    for (uint64_t p = 0; p < outputs; p++) {
        const uint64_t v = outputs - 1 - p;
        // Output v is possible only if it agrees with the constant inputs. In the example a, 1, b,
        // output 5 (101) has a 0 in the middle and is tied to Gnd().
        if ((v & fixed_mask) != fixed_value) {
            nets->InsertLast(Gnd());
            continue;
        }
        // The bits of v at the non-constant positions are packed together, in order, to form the
        // small decoder's index. Output 6 (110) of the example gives a = 1, b = 0, so u = 2, found
        // at position 4 - 1 - 2 = 1.
        uint64_t u = 0;
        for (unsigned i = 0; i < n; i++) {
            const unsigned weight = n - 1 - i;
            if ((fixed_mask >> weight) & 1u) continue;
            u = (u << 1) | ((v >> weight) & 1u);
        }
        nets->InsertLast(decoded.At((unsigned)((1ull << select.Size()) - 1 - u)));
    }
    SetNets(nets);
    return 1;
}
