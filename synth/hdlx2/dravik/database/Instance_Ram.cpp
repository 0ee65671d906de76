// RAM port instances: the per-port work of RAM blasting (bit maps of a write port, read
// multiplexers of a read port, the element order of a type), the address of one data bit,
// and the forwarding of blocking writes inside a process.
#include "Instance.h"

#include <cstdint>

#include "Array.h"
#include "DatabaseUtil.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "TypeRange.h"

namespace {

// A missing array, an index past the end and an empty slot all come back as null, so callers test
// one result instead of checking bounds first.
Net *NetAt(const Array *a, unsigned i) { return a && i < a->Size() ? static_cast<Net *>(a->At(i)) : nullptr; }

unsigned IsWritePort(unsigned type) { return type == OPER_WRITE_PORT || type == OPER_CLOCKED_WRITE_PORT; }

// The innermost level has no element type, and its elements count as one bit. The walks can then
// multiply by this width at any depth.
uint64_t ElementBits(const TypeRange *type)
{
    const TypeRange *element = type->ElementType();
    return element ? element->NumBits() : 1;
}

// The members map holds each member's type as its value. Neither the entry nor the type is tested
// here, so callers check the member number against the map's size first.
uint64_t MemberBits(const MapItem *member) { return static_cast<const TypeRange *>(member->Value())->NumBits(); }

// One array level consumed by a port's address.
struct AddressLevel {
    // Address bits this level takes. IsValidAddress uses it to cut the level's code out of a whole
    // address value.
    unsigned width;
    // The declared bounds sorted by value, so the direction of the range is lost here. A negative
    // min means that the level's codes are read as two's complement.
    int64_t min, max;
};

// The walk of a write port's address over the RAM type (see BlastWritePort).
struct WriteWalk {
    unsigned consumed = 0;            // address bits of the consumed levels
    const TypeRange *stop = nullptr;  // the level where the walk stopped
    uint64_t start = 0;               // bit offset of the first word's data (struct members)
    uint64_t before = 0, after = 0;   // bits around the written group of a partial write
    Array levels;                     // AddressLevel, outermost first
    Array per_element;                // with struct member numbers: addresses per element
    Array skips;                      // and the bits skipped per element
    // The walk owns the AddressLevel objects in levels, and the destructor frees them. Copying is
    // deleted because two copies would free the same objects. The other two arrays hold plain
    // numbers in their pointer slots and need no freeing.
    WriteWalk() : levels(4), per_element(2), skips(2) {}
    WriteWalk(const WriteWalk &) = delete;
    WriteWalk &operator=(const WriteWalk &) = delete;
    ~WriteWalk()
    {
        for (unsigned i = 0; i < levels.Size(); i++) delete static_cast<AddressLevel *>(levels.At(i));
    }
};

// The slot holds a number stored as a pointer value, not the address of an object, so it must
// never be dereferenced. A null slot reads as 0, which is how skips entries start.
uint64_t Word64(const Array &a, unsigned i) { return (uint64_t)(uintptr_t)a.At(i); }
void SetWord64(Array *a, unsigned i, uint64_t v) { a->Insert(i, (void *)(uintptr_t)v); }

// Walks the RAM type along a write port's address. 0 when the port cannot be blasted
// (a partial address that is not constant: reported).
unsigned WalkWritePort(const Instance *inst, const TypeRange *type, WriteWalk *walk)
{
    Netlist *view = inst->View();
    unsigned address_width = view->Input1Size();
    const Array *offsets = view->StructureOffsets();
    unsigned next_offset = 0, c = 0;
    const TypeRange *t = type;
    while (t) {
        unsigned offsets_left = offsets && next_offset < offsets->Size();
        // Struct levels use up member numbers and array levels use up address bits, so the walk
        // goes on while either is left. Stopping at the end of the address alone would miss a
        // member selected below the last addressed array.
        if (!offsets_left && c >= address_width) break;
        if (t->IsStructured()) {
            DRAVIK_ASSERT(offsets_left && "0");
            Map *members = t->Members();
            unsigned k = offsets_left ? (unsigned)(uintptr_t)offsets->At(next_offset++) : 0;
            if (!offsets_left || !members || k >= members->Size()) return 0;
            uint64_t others = 0;
            for (unsigned j = 0; j < members->Size(); j++) {
                if (j == k) continue;
                uint64_t bits = MemberBits(members->GetItemAt(j));
                others += bits;
                // The first member sits in the most significant bits, so the members after the
                // chosen one lie below it. With members of 8, 4 and 2 bits and k = 1, start grows
                // by 2 while others becomes 10.
                if (j > k) walk->start += bits;
            }
            // The unselected bits belong to the innermost array level passed so far, since they
            // recur with each of its elements. Above the first array level there is nothing to
            // repeat, and start alone carries the offset.
            if (walk->skips.Size()) {
                unsigned last = walk->skips.Size() - 1;
                SetWord64(&walk->skips, last, Word64(walk->skips, last) + others);
            }
            t = static_cast<const TypeRange *>(members->GetItemAt(k)->Value());
            continue;
        }
        unsigned w = t->IndexWidth();
        int64_t left = t->LeftBound(), right = t->RightBound();
        int64_t min = left < right ? left : right, max = left < right ? right : left;
        if (address_width < c + w) {
            // The port addresses this level in part: its remaining bits are a constant prefix.
            int64_t prefix = 0;
            // The remaining address bits are read most significant first. They must be constant
            // because the written group gets a fixed place inside the level; no decoder is built
            // for them.
            for (unsigned b = c; b < address_width; b++) {
                Net *bit = inst->GetInput1Bit(b);
                if (!bit || !bit->IsConstant()) {
                    inst->Warning("partial non-constant address in write-port is not yet supported for blasting");
                    return 0;
                }
                prefix = prefix * 2 + (bit->IsPwr() ? 1 : 0);
            }
            unsigned taken = address_width - c;
            // With negative indices in the level, the top bit taken is the sign. Two bits 11 give
            // 3, and 3 - 4 = -1.
            if (min < 0 && taken && ((prefix >> (taken - 1)) & 1)) prefix -= (int64_t)1 << taken;
            unsigned uncovered = c + w - address_width;
            // The group spans all values of the uncovered low bits. With a 4-bit level, two bits
            // taken and prefix 1, uncovered is 2 and the group is 4 to 7. The prefix is multiplied
            // rather than shifted because it can be negative.
            int64_t partial_min = prefix * ((int64_t)1 << uncovered);
            int64_t partial_max = partial_min + ((int64_t)1 << uncovered) - 1;
            DRAVIK_ASSERT((partial_min >= min) && (max >= partial_max));
            // The group must lie wholly inside the declared bounds. Otherwise the unsigned
            // differences below would wrap and put the data at a wrong offset.
            if (partial_min < min || partial_max > max) return 0;
            uint64_t d = ElementBits(t);
            // Memory rises with the address code, so before counts the elements with lower codes
            // and after those with higher ones. For bounds 0 to 15, group 4 to 7 and 8-bit
            // elements, before is 32 and after is 64.
            if (min >= 0) {
                walk->before = (uint64_t)(partial_min - min) * d;
                walk->after = (uint64_t)(max - partial_max) * d;
            } else if (prefix < 0) {
                // Negative indices have the highest codes and lie above all the non-negative
                // elements. For bounds -4 to 3 and group -2 to -1, before is 4 + (-2) - (-4) = 6
                // elements and after is 0.
                walk->before = (uint64_t)((max < 0 ? 0 : max + 1) + partial_min - min) * d;
                walk->after = (uint64_t)((max < 0 ? max : -1) - partial_max) * d;
            } else {
                walk->before = (uint64_t)partial_min * d;
                // Here the negative elements lie above the group as well, so their number, -min,
                // is added to the elements between the group and max.
                walk->after = (uint64_t)(max - partial_max - min) * d;
            }
            for (unsigned i = 0; i < walk->per_element.Size(); i++) {
                // The counts were formed with the whole address width, but the loop in
                // BlastWritePort does not run over the constant prefix bits. With 6 address bits,
                // a first level of 4 and 2 bits taken, the count falls from 4 to 1.
                SetWord64(&walk->per_element, i, Word64(walk->per_element, i) >> taken);
            }
            // The prefix bits are left out of consumed, so they are neither decoded nor checked by
            // IsValidAddress. Their effect is held in before and after.
            walk->consumed = c;
            walk->stop = t;
            return 1;
        }
        c += w;
        if (offsets) {
            // One element of this level spans as many address values as the bits still unread can
            // form. With 5 address bits and a first level of 3, that is 4. The matching skips
            // entry starts at 0, and the two arrays must stay the same length.
            walk->per_element.InsertLast((void *)(uintptr_t)((uint64_t)1 << (address_width - c)));
            walk->skips.InsertLast(nullptr);
        }
        walk->levels.InsertLast(new AddressLevel{w, min, max});
        t = t->ElementType();
    }
    walk->consumed = c;
    walk->stop = t;
    return 1;
}

// Whether an address value names declared elements at every consumed level.
unsigned IsValidAddress(const WriteWalk &walk, uint64_t value)
{
    unsigned shift = 0;
    // The innermost level has the lowest address bits, so the levels are taken last to first while
    // shift climbs.
    for (unsigned i = walk.levels.Size(); i-- > 0;) {
        const AddressLevel &level = *static_cast<const AddressLevel *>(walk.levels.At(i));
        uint64_t code = (value >> shift) & (((uint64_t)1 << level.width) - 1);
        shift += level.width;
        int64_t index = (int64_t)code;
        // A level with negative bounds reads its code as two's complement: width 3 and code 6 give
        // 6 - 8 = -2. The bounds test then rejects codes without an element, such as 10 to 15 for
        // a 4-bit level declared 0 to 9.
        if (level.min < 0 && ((code >> (level.width - 1)) & 1)) index -= (int64_t)1 << level.width;
        if (index < level.min || index > level.max) return 0;
    }
    return 1;
}

// The ports' checks shared by blasting and its preview.
Net *WritePortRam(const Instance *inst)
{
    // Each failed check reports an error on the instance and gives null, so callers return without
    // a message of their own.
    if (!IsWritePort(inst->Type())) {
        inst->Error("unexpected driver found on RAM net; expected a write-port");
        return nullptr;
    }
    Net *ram = inst->GetOutput();
    if (!ram || !ram->IsRamNet()) {
        inst->Error("output of write-port is not a RAM net");
        return nullptr;
    }
    return ram;
}

Net *ReadPortRam(const Instance *inst)
{
    if (inst->Type() != OPER_READ_PORT) {
        inst->Error("unexpected sink found on RAM net; expected a read-port");
        return nullptr;
    }
    Net *ram = inst->GetCinNet();
    if (!ram || !ram->IsRamNet()) {
        inst->Error("input of read-port is not a RAM net");
        return nullptr;
    }
    return ram;
}

// Rotates entries [from, from+count) left by shift.
void Rotate(Array *bits, unsigned from, unsigned count, unsigned shift)
{
    // The shift is reduced modulo count, and a full turn ends here. The copy is needed because
    // writing in place would overwrite entries still to be read. A B C D with shift 1 becomes B C
    // D A.
    if (!count || !(shift %= count)) return;
    Array copy(count);
    for (unsigned i = 0; i < count; i++) copy.InsertLast(bits->At(from + (i + shift) % count));
    for (unsigned i = 0; i < count; i++) bits->Insert(from + i, copy.At(i));
}

// Between the declared order of a type's elements (port order) and the memory bit order
// (most significant first): ascending levels reverse their elements, levels with bounds on
// both sides of zero put their negative elements first (they have the highest codes).
// to_memory gives the declared-to-memory direction.
void ReorderBits(const TypeRange *type, Array *bits, unsigned to_memory)
{
    unsigned size = bits->Size();
    unsigned first = 1;
    // The loop stops at a struct, whose members keep their order. Each pass reorders whole
    // elements of one level and leaves their inner bits to the next pass.
    for (const TypeRange *t = type; t && !t->IsStructured(); t = t->ElementType(), first = 0) {
        int64_t left = t->LeftBound(), right = t->RightBound();
        int64_t min = left < right ? left : right, max = left < right ? right : left;
        uint64_t d = ElementBits(t);
        unsigned mixed = (left < 0) != (right < 0), ascending = left < right;
        if (!d) break;
        // The outermost level may be present only in part, as after a partial write address, so
        // its count comes from the bits at hand. Inner levels are whole and use their declared
        // bounds.
        uint64_t count = first ? size / d : (uint64_t)(max - min) + 1;
        // A descending level with both bounds on one side of zero already has its highest index
        // first, which is the memory order.
        if (!mixed && !ascending) continue;
        uint64_t block = count * d;
        if (!block || block > size) break;
        // Bounds 2 down to -1 have one negative element: the declared order 2 1 0 -1, turned left
        // by 4 - 1 = 3, gives the memory order -1 2 1 0. Ascending bounds -2 to 1 have two:
        // turning by 2 gives 0 1 -2 -1, and the reversal gives -1 -2 1 0.
        uint64_t negatives = min < 0 ? (uint64_t)((max < 0 ? max : -1) - min + 1) : 0;
        for (uint64_t from = 0; from + block <= size; from += block) {
            if (mixed) {
                // Ascending levels hold their negative elements in front, descending ones at
                // the end: rotating by that part (the other way for descending levels into
                // the memory) makes the element order the code order.
                // (With the reversal of an ascending level the step is its own inverse.)
                unsigned shift = (unsigned)(negatives * d);
                if (!ascending && to_memory) shift = (unsigned)(block - shift);
                Rotate(bits, (unsigned)from, (unsigned)block, shift);
            }
            if (ascending) {
                // Elements swap as blocks of d bits, so the bits inside an element keep their
                // order. The block test above rules out a count of 0, for which count - 1 would
                // wrap.
                for (uint64_t i = 0, j = count - 1; i < j; i++, j--) {
                    for (uint64_t b = 0; b < d; b++) {
                        unsigned x = (unsigned)(from + i * d + b), y = (unsigned)(from + j * d + b);
                        void *tmp = bits->At(x);
                        bits->Insert(x, bits->At(y));
                        bits->Insert(y, tmp);
                    }
                }
            }
        }
    }
}

} // namespace

// Takes memory order to declared order, the direction a read port needs. A port without address
// bits keeps its bits as they are, and BlastWritePort skips its own reordering under the same
// condition, so the two directions stay matched.
void Instance::ReorderBitsByTypeRange(const TypeRange *type, Array *bits) const
{
    if (!type || !bits || bits->Size() <= 1 || !_portrefs._view || !_portrefs._view->Input1Size()) return;
    ReorderBits(type, bits, 0);
}

// ---- Write ports ----

unsigned Instance::CanBlastWritePort() const
{
    // Runs the same walk as BlastWritePort and throws the result away. It adds no logic to the
    // netlist but can report the same errors and warnings.
    Net *ram = WritePortRam(this);
    if (!ram) return 0;
    if (!_owner || !ram->GetTypeRange()) return 1;
    WriteWalk walk;
    return WalkWritePort(this, ram->GetTypeRange(), &walk);
}

// Fills both maps with the memory bit offset as key: the net written to the bit and the enable
// under which it is written. The walk fixes the layout, the address values are turned into one
// enable per word, and a running offset then places the data. A failed walk returns 0 before any
// logic is added.
unsigned Instance::BlastWritePort(Map *data_map, Map *enable_map, Net *gnd)
{
    Net *ram = WritePortRam(this);
    if (!ram || !_owner || !ram->GetTypeRange() || !data_map || !enable_map) return 0;
    WriteWalk walk;
    if (!WalkWritePort(this, ram->GetTypeRange(), &walk)) return 0;
    if (!gnd) gnd = _owner->Gnd();
    unsigned width = _portrefs._view->Input2Size();
    Array data(width ? width : 1);
    for (unsigned k = 0; k < width; k++) data.InsertLast(GetInput2Net(k));
    // From here on data runs from the most significant memory bit down. Without this step, a word
    // of an ascending type would be stored with its elements reversed.
    if (walk.stop && width > 1 && _portrefs._view->Input1Size()) ReorderBits(walk.stop, &data, 1);
    unsigned c = walk.consumed;
    // The word count 2^c sizes arrays with an unsigned capacity and can become the number of
    // decoder outputs, so wider addresses are refused.
    if (c > 30) return 0;
    uint64_t values = (uint64_t)1 << c;
    Net *enable = GetControl();
    Array enables((unsigned)values);
    unsigned constant = 1;
    uint64_t constant_value = 0;
    for (unsigned b = 0; b < c; b++) {
        Net *bit = GetInput1Bit(b);
        if (!bit || !bit->IsConstant()) constant = 0;
        else constant_value = constant_value * 2 + (bit->IsPwr() ? 1 : 0);
    }
    // A fully constant address needs no decoder: one word gets the port's enable and the others
    // ground. This also covers a port with no consumed address bits, where values is 1 and word 0
    // gets the enable.
    if (constant) {
        for (uint64_t v = 0; v < values; v++) enables.InsertLast(v == constant_value ? enable : gnd);
    } else {
        Array address(c), outs((unsigned)values);
        for (unsigned b = 0; b < c; b++) address.InsertLast(GetInput1Bit(b));
        _owner->AddEnabledDecoder(enable, &address, &outs, Linefile());
        // The decoder's outputs are taken from back to front, so that enables is indexed by the
        // address value itself.
        for (uint64_t v = 0; v < values; v++) enables.InsertLast(outs.At((unsigned)(values - 1 - v)));
    }
    const Array *offsets = _portrefs._view->StructureOffsets();
    // The offset t is the next memory bit. It must advance over each declared word, written or
    // not, or the words after it would land in the wrong place.
    uint64_t t = walk.start;
    unsigned counting = 0;
    uint64_t counter = 0;
    for (uint64_t v = 0; v < values; v++) {
        if (counting) counter++;
        // Codes without a declared element take up no memory, so t stays where it is.
        if (!IsValidAddress(walk, v)) continue;
        if (offsets) {
            counting = 1;
            // When counter reaches a multiple of a level's count, a new element of that level
            // begins and its unselected members are stepped over. The first word needs no step,
            // since start covers it. For four elements with members of 8 and 4 bits and a write of
            // the first, start is 4 and the data lies at 4 to 11, then 16 to 23.
            for (unsigned l = 0; counter && l < walk.per_element.Size(); l++) {
                uint64_t per = Word64(walk.per_element, l);
                if (per && counter % per == 0) t += Word64(walk.skips, l);
            }
        }
        Net *en = NetAt(&enables, (unsigned)v);
        // A word whose enable is ground gets no map entries, but its bits still count in the
        // offset.
        if (!en || en->IsGnd()) {
            t += walk.before + width + walk.after;
            continue;
        }
        t += walk.before;
        for (unsigned k = 0; k < width; k++, t++) {
            // Data is held most significant first while t climbs, so it is read from the end.
            Net *d = NetAt(&data, width - 1 - k);
            if (!d) continue;
            data_map->Insert((const void *)(uintptr_t)t, d, 1);
            // Both maps get the same keys, so their sizes stay equal. BlastReadPort ignores a pair
            // whose sizes differ.
            enable_map->Insert((const void *)(uintptr_t)t, en, 1);
        }
        t += walk.after;
    }
    DRAVIK_ASSERT(!offsets || walk.per_element.Size() == walk.skips.Size());
    return 1;
}

// ---- Read ports ----

unsigned Instance::CanBlastReadPort() const { return ReadPortRam(this) ? 1 : 0; }

// Builds the read value from the memory's bit nets and moves the loads of the port's outputs onto
// it. The array e starts as the whole memory and shrinks at each type level, by cutting out a
// member or by multiplexing over an index, until the port's data is left. Outputs are touched only
// after the final width check, so an early return leaves them connected as they were.
void Instance::BlastReadPort(const Array *bit_nets, const Array *blocking_data_maps, const Array *blocking_enable_maps,
                             Net *x)
{
    Net *ram = ReadPortRam(this);
    if (!ram || !_owner || !ram->GetTypeRange() || !bit_nets) return;
    unsigned writes = blocking_data_maps ? blocking_data_maps->Size() : 0;
    DRAVIK_ASSERT(writes == (blocking_enable_maps ? blocking_enable_maps->Size() : 0));
    if (!x) x = _owner->X();
    uint64_t size = ram->Size();
    LineFileWord loc = Linefile();
    // The memory, most significant bit first, through the earlier blocking writes.
    Array e((unsigned)size);
    for (uint64_t j = 0; j < size; j++) {
        uint64_t bit = size - 1 - j;
        Net *entry = NetAt(bit_nets, (unsigned)bit);
        const void *key = (const void *)(uintptr_t)bit;
        // Each write wraps a multiplexer around the value so far, so the last map pair has the
        // highest priority. The pairs must therefore come in the order of the writes.
        for (unsigned i = 0; i < writes; i++) {
            const Map *data = static_cast<const Map *>(blocking_data_maps->At(i));
            const Map *enable = static_cast<const Map *>(blocking_enable_maps->At(i));
            DRAVIK_ASSERT(data && enable && "BlastRamNet error");
            if (!data || !enable || data->Size() != enable->Size()) continue;
            Net *d = static_cast<Net *>(data->GetValue(key));
            Net *en = static_cast<Net *>(enable->GetValue(key));
            if (d && en) entry = _owner->Mux(entry, d, en, loc);
        }
        e.InsertLast(entry);
    }
    unsigned address_width = _portrefs._view->Input1Size();
    const Array *offsets = _portrefs._view->StructureOffsets();
    unsigned next_offset = 0, c = 0;
    const TypeRange *t = ram->GetTypeRange();
    while (t && ((offsets && next_offset < offsets->Size()) || c < address_width)) {
        if (t->IsStructured()) {
            Map *members = t->Members();
            unsigned has = offsets && next_offset < offsets->Size();
            DRAVIK_ASSERT(has && "0");
            unsigned k = has ? (unsigned)(uintptr_t)offsets->At(next_offset++) : 0;
            if (!has || !members || k >= members->Size()) return;
            uint64_t skip = 0;
            // The entries run from the most significant bit, where the first member sits, so the
            // members before k are skipped. With 8, 4 and 2 bits and k = 1, entries 8 to 11 are
            // kept.
            for (unsigned j = 0; j < k; j++) skip += MemberBits(members->GetItemAt(j));
            uint64_t keep = MemberBits(members->GetItemAt(k));
            if (skip + keep > e.Size()) return;
            Array cut((unsigned)keep);
            for (uint64_t i = 0; i < keep; i++) cut.InsertLast(e.At((unsigned)(skip + i)));
            e.Reset();
            e.Append(&cut);
            t = static_cast<const TypeRange *>(members->GetItemAt(k)->Value());
            continue;
        }
        unsigned w = t->IndexWidth();
        int64_t left = t->LeftBound(), right = t->RightBound();
        int64_t min = left < right ? left : right, max = left < right ? right : left;
        DRAVIK_ASSERT(c + w <= address_width && "address_size <= address_width");
        // A read must address a level completely. The prefix handling of write ports has no
        // counterpart here.
        if (c + w > address_width || w > 30) return;
        Array select(w);
        for (unsigned b = 0; b < w; b++) select.InsertLast(GetInput1Bit(c + b));
        c += w;
        uint64_t indices = (uint64_t)(max - min) + 1;
        DRAVIK_ASSERT(e.Size() % indices == 0 && "data_array->Size()%n_indices == 0");
        if (e.Size() % indices) return;
        uint64_t n = e.Size() / indices;
        // There is a branch for each code of w bits, including codes outside the bounds, which
        // keep the net x.
        uint64_t branches = (uint64_t)1 << w;
        int64_t negative_top = max < 0 ? max : -1;
        uint64_t negatives = min < 0 ? (uint64_t)(negative_top - min + 1) * n : 0;
        Array next((unsigned)n);
        // One multiplexer is built per bit of an element; all of them share the level's address
        // bits as select.
        for (uint64_t i = 0; i < n; i++) {
            Array data((unsigned)branches);
            // Inputs are listed from the highest code down to 0.
            for (uint64_t code = branches; code-- > 0;) {
                int64_t j = (int64_t)code;
                if (min < 0 && code >= branches / 2) j -= (int64_t)branches;
                Net *net = x;
                if (j >= min && j <= max) {
                    // Negative elements come first, from the highest down, then the others from
                    // max down. Bounds -2 to 1 with one-bit elements lie as -1 -2 1 0, so index 1
                    // is at 2 + 0 = 2 and index -2 at 1. This must agree with the offsets
                    // BlastWritePort assigns.
                    uint64_t offset = j < 0 ? n * (uint64_t)(negative_top - j) : negatives + n * (uint64_t)(max - j);
                    net = NetAt(&e, (unsigned)(offset + i));
                }
                data.InsertLast(net);
            }
            // Each multiplexer gets its own copy of the select list, because the call takes it
            // through a non-const pointer and select is needed again for the next bit.
            Array sel(w);
            sel.Append(&select);
            Net *out = nullptr;
            _owner->AddNto1Mux(&sel, &data, &out, loc);
            next.InsertLast(out);
        }
        e.Reset();
        e.Append(&next);
        t = t->ElementType();
    }
    DRAVIK_ASSERT(e.Size() == _portrefs._view->OutputSize() && "data_array->Size() == OutputSize()");
    if (e.Size() != _portrefs._view->OutputSize()) return;
    // The level t left after the walk describes the data. Its memory order is turned into declared
    // order so that entry i matches output bit i.
    ReorderBitsByTypeRange(t, &e);
    for (unsigned i = 0; i < e.Size(); i++) {
        Net *old = GetNet(_portrefs._view->GetOutputBit(i));
        Net *now = NetAt(&e, i);
        if (!old || !now || old == now) continue;
        // Loads and ports are gathered before any is moved, because moving them changes the very
        // sets being iterated. Drivers stay on the old net, among them the output of this read
        // port, which is not removed here.
        Array loads(4), ports(2);
        NetRefIterator iter;
        for (iter.First(old->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
            PortRef *ref = static_cast<PortRef *>(item->Key());
            if (ref->GetPort()->GetDir() != DIR_OUT) loads.InsertLast(ref);
        }
        SetIterator port_iter;
        for (port_iter.First(old->GetPorts()); SetItem *item = port_iter.Item(); port_iter.Next()) {
            Port *port = static_cast<Port *>(item->Key());
            // Seen from inside the netlist, an output port takes its value from the net. Ports
            // that are not plain inputs therefore move with the loads.
            if (port->GetDir() != DIR_IN) ports.InsertLast(port);
        }
        for (unsigned k = 0; k < loads.Size(); k++) {
            PortRef *ref = static_cast<PortRef *>(loads.At(k));
            Instance *inst = ref->GetInst();
            Port *port = ref->GetPort();
            old->DisconnectInst(inst, port);
            now->ConnectInst(inst, port);
        }
        for (unsigned k = 0; k < ports.Size(); k++) {
            Port *port = static_cast<Port *>(ports.At(k));
            old->DisconnectPort(port);
            now->ConnectPort(port);
        }
    }
}

// ---- Bit addresses ----

namespace {

// Relies on the port types being numbered consecutively between these two; a type inserted in that
// range would count as a RAM port.
unsigned IsRamPort(unsigned type) { return type >= OPER_READ_PORT && type <= OPER_CLOCKED_WRITE_PORT; }

unsigned DataWidth(const Netlist *view)
{
    return view->Type() == OPER_READ_PORT ? view->OutputSize() : view->Input2Size();
}

const TypeRange *PortRamType(const Instance *inst)
{
    // The type kept on the view wins; the type of the connected RAM net is the fallback.
    const TypeRange *type = inst->View()->RamTypeRange();
    if (type) return type;
    Net *ram = inst->Type() == OPER_READ_PORT ? inst->GetCinNet() : inst->GetOutput();
    return ram ? ram->GetTypeRange() : nullptr;
}

// Creates the constant on first use and keeps it in the caller's slot, so all bits formed with one
// slot share a single net. Whoever holds the slot decides on its removal.
Net *Constant(Netlist *owner, Net **slot, unsigned one)
{
    if (!*slot) *slot = one ? owner->CreatePwr(0) : owner->CreateGnd(0);
    return *slot;
}

// The address of data bit 'bit' of a RAM port (see Instance::GetBitAddress); 0 when it
// cannot be formed.
unsigned BitAddressOf(const Instance *inst, unsigned bit, Array *address, Array *path, Net **pwr, Net **gnd)
{
    address->Reset();
    if (path) path->Reset();
    Netlist *owner = inst->Owner();
    if (!owner || !IsRamPort(inst->Type())) return 0;
    Netlist *view = inst->View();
    const TypeRange *t = PortRamType(inst);
    if (!t || bit >= DataWidth(view)) return 0;
    unsigned width = view->Input1Size();
    for (unsigned k = 0; k < width; k++) address->InsertLast(inst->GetInput1Bit(k));
    // Counts the address bits not yet matched to a level. Once it is negative, all levels further
    // down are indexed by the data bit alone.
    int64_t r = width;
    const Array *offsets = view->StructureOffsets();
    unsigned struct_level = 0;
    uint64_t b = bit;
    while (t) {
        if (t->IsStructured()) {
            Map *members = t->Members();
            if (!members || !members->Size()) return 0;
            unsigned k = 0;
            // A member the port has already selected comes from its member numbers. Otherwise the
            // data bit picks it, counting from the first member: with 8 and 4 bits, bit 9 is bit 1
            // of the second.
            if (offsets && struct_level < offsets->Size()) {
                k = (unsigned)(uintptr_t)offsets->At(struct_level);
                if (k >= members->Size()) return 0;
            } else {
                for (k = 0; k < members->Size(); k++) {
                    uint64_t member_bits = MemberBits(members->GetItemAt(k));
                    if (b < member_bits) break;
                    b -= member_bits;
                }
                if (k >= members->Size()) return 0;
            }
            struct_level++;
            // Constants cannot express a member choice in the address, so it is recorded in the
            // path. SamePath later keeps bits of different members apart.
            if (path) path->InsertLast((void *)(uintptr_t)k);
            t = static_cast<const TypeRange *>(members->GetItemAt(k)->Value());
            continue;
        }
        int64_t l = t->IndexWidth();
        int64_t rest = (r < 0 ? 0 : r) - l;
        const TypeRange *element = t->ElementType();
        // The port's own address covers this level completely, so its bits are already in the list
        // and nothing is added.
        if (rest >= 0) {
            r = rest;
            t = element;
            continue;
        }
        int64_t left = t->LeftBound(), right = t->RightBound(), bits = l;
        // The address covers only the upper bits of this level. The data bits then run over a
        // group whose low index bits count between 0 and top; with r = 2 and a 4-bit level, 2 bits
        // remain and top is 3.
        if (r > 0) {
            bits = -rest;
            int64_t top = ((int64_t)1 << bits) - 1;
            int64_t new_left = left < right ? 0 : top;
            right = new_left < right ? top : 0;
            left = new_left;
        }
        uint64_t d = element ? element->NumBits() : 0;
        uint64_t number = b;
        // The bit number splits into an element number and a bit inside that element. For words 3
        // down to 0 of bits 7 down to 0 and no address, bit 10 gives element 1, index 2, and
        // leaves bit 2 of the word, index 5. The constants added are 1 0, then 1 0 1.
        if (element && d) {
            number = b / d;
            b %= d;
        }
        int64_t index = left < right ? left + (int64_t)number : left - (int64_t)number;
        // Bits are added most significant first, as in the port's address. A negative index yields
        // its two's complement code, the form IsValidAddress decodes.
        for (int64_t j = bits; j-- > 0;) {
            address->InsertLast(Constant(owner, ((index >> j) & 1) ? pwr : gnd, (index >> j) & 1));
        }
        r = rest;
        t = element;
    }
    return 1;
}

// Compares only the member numbers both ports have, with a missing list counting as empty. A port
// that selects fewer members can still cover the other's data, so a difference in length is no
// conflict.
unsigned OffsetsAgree(const Array *a, const Array *b)
{
    unsigned common = (a ? a->Size() : 0) < (b ? b->Size() : 0) ? (a ? a->Size() : 0) : (b ? b->Size() : 0);
    for (unsigned i = 0; i < common; i++)
        if (a->At(i) != b->At(i)) return 0;
    return 1;
}

unsigned SamePath(const Array &a, const Array &b)
{
    if (a.Size() != b.Size()) return 0;
    for (unsigned i = 0; i < a.Size(); i++)
        if (a.At(i) != b.At(i)) return 0;
    return 1;
}

unsigned SameProcess(const Instance *a, const Instance *b)
{
    // A port without the attribute belongs to no known process and matches nothing, not even
    // another port without it.
    const char *x = a->GetAttValue(" PROCESS_ID"), *y = b->GetAttValue(" PROCESS_ID");
    return x && y && Strings::equal(x, y);
}

unsigned HasOffsets(const Instance *inst)
{
    const Array *offsets = inst->View()->StructureOffsets();
    return offsets && offsets->Size();
}

// How two bit addresses of equal length compare: 0 certainly different at a position of both
// ports' own address bits (another word), 1 certainly different elsewhere (another bit),
// 2 the same when the compared positions agree, 3 not comparable (a missing net).
unsigned CompareAddresses(const Array &a, const Array &b, unsigned own)
{
    unsigned result = 2;
    // Certain differences are sought first, over the whole length, because one of them settles the
    // result even if another position has no net.
    for (unsigned k = 0; k < a.Size(); k++) {
        Net *x = NetAt(&a, k), *y = NetAt(&b, k);
        if (x && y && x->IsDifferentConstant(y)) {
            // Positions below own are address bits of both ports and the same for all their data
            // bits, so a difference there rules out the whole write and not just this bit.
            if (k < own) return 0;
            result = 1;
        }
    }
    if (result == 1) return 1;
    for (unsigned k = 0; k < a.Size(); k++) {
        Net *x = NetAt(&a, k), *y = NetAt(&b, k);
        if (x && y && x->IsConstant() && y->IsConstant()) continue;
        if (!x || !y) return 3;
    }
    return 2;
}

// The AND over the positions where not both nets are constant of their XNOR; null when
// every position was left out. (A position with one net on both sides always agrees.)
Net *AddressMatch(Netlist *owner, const Array &a, const Array &b, LineFileWord loc)
{
    Net *match = nullptr;
    for (unsigned k = 0; k < a.Size(); k++) {
        Net *x = NetAt(&a, k), *y = NetAt(&b, k);
        // Expects a result of 2 from CompareAddresses, which guarantees that both nets exist here
        // and that two constants do not contradict each other.
        if (x == y || (x->IsConstant() && y->IsConstant())) continue;
        Net *same = owner->Xnor(x, y, loc);
        match = match ? owner->And(match, same, loc) : same;
    }
    return match;
}

Net *BothEnables(Netlist *owner, Net *a, Net *b, LineFileWord loc)
{
    // A missing second enable counts as on. The first must exist, and the callers check that.
    // Equivalent enables need no gate.
    if (!b || a->IsEquivalentTo(b)) return a;
    return owner->And(a, b, loc);
}

void GroupIntoBus(Netlist *owner, const Array &nets, LineFileWord loc)
{
    if (!nets.Size() || !RuntimeVariables::GetInt("db_infer_wide_operators")) return;
    NetBus *bus = owner->AddNetBus(new NetBus(nullptr, 0, (int)nets.Size() - 1, loc));
    for (unsigned i = 0; i < nets.Size(); i++) bus->AddNet(static_cast<Net *>(nets.At(i)));
}

void DeleteConstant(Net *net)
{
    // With a single connection left, the driver's own, nothing uses the constant. If any address
    // or gate took it up, it stays.
    if (!net || net->NumOfPortRefs() != 1) return;
    delete net->Driver();
    delete net;
}

} // namespace

void Instance::GetBitAddress(unsigned bit, Array *address, Array *path, Net **pwr, Net **gnd) const
{
    if (!address) return;
    Net *local_pwr = nullptr, *local_gnd = nullptr;
    // Failure shows as an empty address. The local slots stand in when the caller passes none, so
    // the constants within this one address are still shared.
    if (!BitAddressOf(this, bit, address, path, pwr ? pwr : &local_pwr, gnd ? gnd : &local_gnd)) address->Reset();
}

// ---- Blocking writes inside a process ----

namespace {

// One bit of a port under forwarding: its address and member path, and the value v that
// the data bits of other ports fold into.
struct FoldedBit {
    Instance *port;
    unsigned bit;
    unsigned width;  // the port's data width
    // The lists a and path describe the port's own bit and stay fixed. The lists b and b_path are
    // scratch space refilled for each data bit compared.
    Array a, path, b, b_path;
    Net *v = nullptr;
    FoldedBit(Instance *p, unsigned i, unsigned w) : port(p), bit(i), width(w), a(8), path(2), b(8), b_path(2) {}
};

// Folds the data bits of a write that may be the bit's (only the same bit when the widths
// agree) into the bit's value under condition c: v becomes the write's data where the
// addresses match. A write that certainly addresses another word goes to dropped. 0 when an
// address cannot be compared (the whole step must end). With apply 0 only the check runs.
unsigned FoldWrite(FoldedBit *f, Instance *write, Net *c, Net **pwr, Net **gnd, Set *dropped, unsigned apply,
                   unsigned skip_equal)
{
    Netlist *owner = f->port->Owner();
    Netlist *view = f->port->View();
    Netlist *wview = write->View();
    LineFileWord loc = f->port->Linefile();
    unsigned same_width = wview->Input2Size() == f->width;
    unsigned own = view->Input1Size() < wview->Input1Size() ? view->Input1Size() : wview->Input1Size();
    // With equal widths just the bit of the same number is tried, so the loop runs at most once.
    // Otherwise each data bit of the write is a candidate.
    for (unsigned k = same_width ? f->bit : 0; k < wview->Input2Size() && (!same_width || k == f->bit); k++) {
        Net *d = write->GetInput2Net(k);
        // Data equal to the current value would make a multiplexer without effect. The test waits
        // for the apply pass, as v can be null during the check.
        if (!d || (apply && skip_equal && d->IsEquivalentTo(f->v))) continue;
        if (!wview->Input1Size() && view->Type() == OPER_READ_PORT) {
            if (apply) f->v = owner->Mux(f->v, d, c, loc);
            continue;
        }
        if (!BitAddressOf(write, k, &f->b, &f->b_path, pwr, gnd) || f->b.Size() != f->a.Size()) {
            // Without member selections, an address that cannot be formed or differs in length
            // ends the step. With them, lengths can differ because the bits lie in different
            // members, so just this data bit is passed over.
            if (!HasOffsets(f->port) && !HasOffsets(write)) return 0;
            continue;
        }
        if (!SamePath(f->path, f->b_path)) continue;
        unsigned relation = CompareAddresses(f->a, f->b, own);
        if (relation == 0) {
            dropped->Insert(write);
            // The remaining data bits share the address that differs, so none of them can match
            // either.
            break;
        }
        if (relation == 1) continue;
        if (relation == 3) return 0;
        // The check pass ends here, before any gate is created.
        if (!apply) continue;
        Net *match = AddressMatch(owner, f->a, f->b, loc);
        // The new multiplexer is the outermost, so a write folded later overrides those folded
        // before it. A null match means the addresses agree without any comparison logic, and c
        // alone decides.
        f->v = owner->Mux(f->v, d, match ? owner->And(match, c, loc) : c, loc);
    }
    return 1;
}

// Reads or rewrites (apply set) the forwarding of one read port from its earlier blocking
// writes; 0 when some bit cannot be handled (nothing is rewritten then).
unsigned ForwardBits(Instance *read, const Array &writes, Net **pwr, Net **gnd, unsigned apply)
{
    Netlist *owner = read->Owner();
    Netlist *view = read->View();
    Net *read_enable = read->GetControl();
    LineFileWord loc = read->Linefile();
    const Array *read_offsets = view->StructureOffsets();
    Array forwarded(4);
    Set dropped(POINTER_HASH, 4);
    for (unsigned i = 0; i < view->OutputSize(); i++) {
        Net *old = read->GetNet(view->GetOutputBit(i));
        if (!old) continue;
        FoldedBit f(read, i, view->OutputSize());
        if (!BitAddressOf(read, i, &f.a, &f.path, pwr, gnd)) continue;
        // The new net stands for the value read from memory. It is the start of the multiplexer
        // chain and becomes the read port's output once a write has been folded in.
        Net *n = apply ? owner->AddNet(new Net(nullptr, 0)) : nullptr;
        f.v = n;
        // The list is nearest first, so going backwards folds the oldest write first. The write
        // nearest to the read comes last and wins, as the process order demands.
        for (unsigned w = writes.Size(); w-- > 0;) {
            Instance *write = static_cast<Instance *>(writes.At(w));
            if (dropped.Get(write)) continue;
            Net *enable = write->GetControl();
            // A write whose enable is missing or ground is passed over, as is one that selects
            // another struct member.
            if (!enable || enable->IsGnd() || !OffsetsAgree(read_offsets, write->View()->StructureOffsets())) continue;
            Net *c = apply ? BothEnables(owner, enable, read_enable, loc) : nullptr;
            if (!FoldWrite(&f, write, c, pwr, gnd, &dropped, apply, 0)) return 0;
        }
        Net *v = f.v;
        dropped.Reset();
        if (!apply) continue;
        // No write was folded in, so the bit stays as it was and the unused net goes.
        if (v == n) {
            delete n;
            continue;
        }
        // The read port leaves the old net before the chain's result is merged into it. In the
        // other order, the memory value and the forwarded value would both drive that net.
        read->Disconnect(view->GetOutputBit(i));
        read->Connect(view->GetOutputBit(i), n);
        Net *resolved = v->Merge(old)->ResolveWired();
        if (resolved && !resolved->Bus()) forwarded.InsertLast(resolved);
    }
    if (apply) GroupIntoBus(owner, forwarded, loc);
    return 1;
}

// Folds the data of later blocking writes into this write's data inputs, so that where both hit
// the same bit this write already carries a later write's data. The enables are left unchanged. As
// in ForwardBits, a pass with apply 0 checks each bit and must succeed before the pass that
// rewrites.
unsigned ResolveBits(Instance *write, const Array &later, Net **pwr, Net **gnd, unsigned apply)
{
    Netlist *owner = write->Owner();
    Netlist *view = write->View();
    Net *enable = write->GetControl();
    LineFileWord loc = write->Linefile();
    const Array *offsets = view->StructureOffsets();
    Set dropped(POINTER_HASH, 4);
    Net *gnd_cache = nullptr, *pwr_cache = nullptr;
    for (unsigned i = 0; i < view->Input2Size(); i++) {
        Net *d0 = write->GetInput2Net(i);
        if (!d0) continue;
        FoldedBit f(write, i, view->Input2Size());
        // Unlike ForwardBits, which passes over a bit whose address cannot be formed, this fails
        // the whole write.
        if (!BitAddressOf(write, i, &f.a, &f.path, pwr, gnd)) return 0;
        f.v = d0;
        for (unsigned w = 0; w < later.Size(); w++) {
            Instance *other = static_cast<Instance *>(later.At(w));
            if (dropped.Get(other)) continue;
            Net *other_enable = other->GetControl();
            if (!other_enable || other_enable->IsGnd()) continue;
            Net *c = nullptr;
            if (apply) {
                c = BothEnables(owner, other_enable, enable, loc);
                c = c->Simplify(&gnd_cache, &pwr_cache);
                // The two writes can never be enabled together, so no forwarding is needed.
                // Simplifying can touch the netlist, so it is left to the apply pass.
                if (!c || c->IsGnd()) continue;
            }
            if (!OffsetsAgree(offsets, other->View()->StructureOffsets())) continue;
            if (!FoldWrite(&f, other, c, pwr, gnd, &dropped, apply, 1)) return 0;
        }
        Net *v = f.v;
        dropped.Reset();
        // Only the write's own pin moves to the new value; other loads of the old data net keep
        // it.
        if (apply && v != d0) {
            write->Disconnect(view->GetInput2Bit(i));
            write->Connect(view->GetInput2Bit(i), v);
        }
    }
    if (apply) {
        Array nets(view->Input2Size());
        for (unsigned i = 0; i < view->Input2Size(); i++) {
            Net *net = write->GetInput2Net(i);
            if (net && !net->Bus()) nets.InsertLast(net);
        }
        GroupIntoBus(owner, nets, loc);
    }
    return 1;
}

} // namespace

// Lets a read see what earlier blocking writes of its process have written, by multiplexing their
// data into the read's outputs. The writes that could not be handled are added to unresolved,
// which may be null.
void Instance::ForwardBlockingWrites(Set *unresolved)
{
    if (!_owner || !_portrefs._view || _portrefs._view->Type() != OPER_READ_PORT || !GetAtt(" PROCESS_ID")) return;
    Net *enable = GetControl();
    // A read with a grounded enable is left alone. A missing enable is accepted and counts as on
    // in BothEnables.
    if (enable && enable->IsGnd()) return;
    Net *ram = GetCinNet();
    if (!ram || !ram->IsRamNet()) {
        Error("input of read-port is not a RAM net");
        return;
    }
    // The blocking writes of this process before this read, nearest first.
    Array writes(4);
    unsigned seen = 0;
    NetRefIterator iter;
    // The order of the port references on the RAM net serves as program order. The walk runs
    // backwards, ignores everything until it meets this read, and then collects what came before.
    for (iter.Last(ram->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Previous()) {
        Instance *inst = static_cast<PortRef *>(item->Key())->GetInst();
        if (!seen) {
            seen = inst == this;
            continue;
        }
        if (inst->Type() == OPER_READ_PORT) continue;
        // The first write of another process ends the search, so the writes of one process are
        // expected to stand together in the reference order.
        if (!SameProcess(inst, this)) break;
        if (inst->IsRamWritePortImmediateUpdate()) writes.InsertLast(inst);
    }
    if (!writes.Size()) return;
    // Both passes share these two constants, so the check creates none of its own. They are
    // removed at the end if no logic took them up.
    Net *pwr = _owner->CreatePwr(0), *gnd = _owner->CreateGnd(0);
    // Every bit is checked first: a read that cannot be forwarded whole is left alone, and
    // its writes keep their mark, so that the writer and blasting still forward them.
    if (!ForwardBits(this, writes, &pwr, &gnd, 0)) {
        for (unsigned i = 0; unresolved && i < writes.Size(); i++) unresolved->Insert(writes.At(i));
    } else {
        ForwardBits(this, writes, &pwr, &gnd, 1);
    }
    DeleteConstant(pwr);
    DeleteConstant(gnd);
}

// Handles a write that later blocking writes of the same process may overwrite, by folding their
// data into its own. On failure this write itself goes into unresolved, whereas
// ForwardBlockingWrites inserts the earlier writes it could not forward.
void Instance::ResolveLaterBlockingWrites(Set *unresolved)
{
    if (!_owner || !_portrefs._view || !IsWritePort(_portrefs._view->Type()) || !GetAtt(" PROCESS_ID")) return;
    Net *enable = GetControl();
    if (!enable || enable->IsGnd()) return;
    Net *ram = GetOutput();
    if (!ram || !ram->IsRamNet()) {
        Error("output of write-port is not a RAM net");
        return;
    }
    // The later blocking writes of this process to an address that may be this one's,
    // latest first.
    Array later(4);
    NetRefIterator iter;
    for (iter.Last(ram->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Previous()) {
        Instance *inst = static_cast<PortRef *>(item->Key())->GetInst();
        // Everything met before this write in the backward walk comes later in the process. Writes
        // of other processes are passed over and do not end the search.
        if (inst == this) break;
        if (inst->Type() == OPER_READ_PORT || !SameProcess(inst, this) || !inst->IsRamWritePortImmediateUpdate()) continue;
        unsigned width = _portrefs._view->Input1Size() < inst->View()->Input1Size() ? _portrefs._view->Input1Size() : inst->View()->Input1Size();
        unsigned possible = 1;
        for (unsigned k = 0; k < width && possible; k++) {
            Net *x = GetInput1Bit(k), *y = inst->GetInput1Bit(k);
            // A differing constant in the shared address bits proves another word. A bit without a
            // net also excludes the write, so the later steps see only writes whose shared address
            // bits are connected.
            if (!x || !y || x->IsDifferentConstant(y)) possible = 0;
        }
        if (possible) later.InsertLast(inst);
    }
    if (!later.Size()) return;
    Net *pwr = _owner->CreatePwr(0), *gnd = _owner->CreateGnd(0);
    if (!ResolveBits(this, later, &pwr, &gnd, 0)) {
        if (unresolved) unresolved->Insert(this);
    } else {
        ResolveBits(this, later, &pwr, &gnd, 1);
    }
    DeleteConstant(pwr);
    DeleteConstant(gnd);
}
