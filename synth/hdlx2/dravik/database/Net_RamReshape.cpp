// Reshaping RAM nets: merging runs of element writes into word writes, and splitting a RAM
// of three or more type levels into one RAM per outer index, with its ports moved over.
#include <cstdint>

#include "Array.h"
#include "DatabaseUtil.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "PortRef.h"
#include "Set.h"
#include "Strings.h"
#include "TypeRange.h"

namespace {

// An index past the end or a null array gives null. The port splitters rely on this to skip an
// outer index that has no new RAM.
Net *NetAt(const Array *a, unsigned i) { return a && i < a->Size() ? static_cast<Net *>(a->At(i)) : nullptr; }

unsigned IsWritePort(unsigned type) { return type == OPER_WRITE_PORT || type == OPER_CLOCKED_WRITE_PORT; }

// This is a range test, so it holds as long as the port operators from OPER_READ_PORT to
// OPER_CLOCKED_WRITE_PORT stay next to each other in the enumeration.
unsigned IsRamPort(unsigned type) { return type >= OPER_READ_PORT && type <= OPER_CLOCKED_WRITE_PORT; }

// The index width of a bound pair: the larger two's-complement width, at least 1.
unsigned IndexWidthOf(int64_t a, int64_t b)
{
    // A non-negative value counts its bits without a sign bit. A negative one counts the bits of
    // -v-1 and adds one for the sign. So 7 takes 3 bits, and -8 takes 3 + 1 = 4.
    auto width = [](int64_t v) {
        unsigned bits = 0;
        uint64_t m = v >= 0 ? (uint64_t)v : (uint64_t)(-v - 1);
        while (m) {
            bits++;
            m >>= 1;
        }
        return bits + (v < 0 ? 1u : 0u);
    };
    unsigned w = width(a) > width(b) ? width(a) : width(b);
    // The bounds 0 and 0 give width 0, but even a single-element range takes one address bit.
    return w ? w : 1;
}

// The code of k in w bits, most significant first, as constant nets.
void AppendCode(Array *bits, int64_t k, unsigned w, Net *pwr, Net *gnd)
{
    // For k = 5 and w = 4 this appends gnd, pwr, gnd, pwr. The order matches the address inputs,
    // where bit 0 is the most significant.
    for (unsigned j = w; j-- > 0;) bits->InsertLast(((k >> j) & 1) ? pwr : gnd);
}

// A range stored on the port's own view takes precedence over the type of the RAM net.
const TypeRange *PortRamType(const Instance *inst, const Net *ram)
{
    const TypeRange *type = inst->View()->RamTypeRange();
    return type ? type : ram->GetTypeRange();
}

// The select of an outer index k: every outer address bit equal to the code of k.
Net *OuterSelect(Netlist *owner, const Instance *inst, unsigned c, int64_t k, Net *pwr, Net *gnd, LineFileWord loc)
{
    Array code(c);
    AppendCode(&code, k, c, pwr, gnd);
    // Stays null until the first bit. Callers pass c from IndexWidthOf, which is at least 1, so
    // the inverter below has an input.
    Net *differs = nullptr;
    // With c = 2 and k = 2 the code is 1, 0, so the net becomes (a0 xor 1) or (a1 xor 0). It is
    // low just when the address bits read 10, and the inverter turns that into the select.
    for (unsigned j = 0; j < c; j++) {
        Net *x = owner->Xor(inst->GetInput1Bit(j), NetAt(&code, j), loc);
        differs = differs ? owner->Or(differs, x, loc) : x;
    }
    return owner->Inv(differs, 0);
}

} // namespace

// ---- Moving ports onto smaller RAMs ----

void Instance::SplitRamPortPerElement()
{
    // Replaces a port that moves a whole word of depth elements by one port per element, on the
    // same RAM. With an outer index of 2 bits, a depth of 0 to 3 and 32 data bits, it makes four
    // ports of 8 bits, each with 2 + 2 address bits. The old port stays as an instance, and
    // ReduceRamSize deletes it later.
    unsigned type = Type();
    if (!IsRamPort(type)) return;
    unsigned read = type == OPER_READ_PORT;
    Net *ram = read ? GetCinNet() : GetOutput();
    if (!ram || !ram->IsRamNet()) {
        Error("input of read-port is not a RAM net");
        return;
    }
    if (!_owner || !_portrefs._view) return;
    const TypeRange *outer = PortRamType(this, ram);
    // A port qualifies when its address is as wide as the outer index alone. One that also
    // addresses the depth is left as it is.
    if (!outer || _portrefs._view->Input1Size() != IndexWidthOf(outer->LeftBound(), outer->RightBound())) return;
    const TypeRange *depth = outer->ElementType();
    if (!depth) return;
    int64_t t = depth->LeftBound(), u = depth->RightBound();
    int64_t min = t < u ? t : u, max = t < u ? u : t;
    uint64_t elements = (uint64_t)(max - min) + 1;
    unsigned n_bits = IndexWidthOf(t, u);
    unsigned width = read ? _portrefs._view->OutputSize() : _portrefs._view->Input2Size();
    // The data must divide evenly among the depth elements, otherwise the port stays whole.
    if (!width || width % elements) return;
    unsigned n = (unsigned)(width / elements);
    Netlist *owner = _owner;
    Net *pwr = owner->CreatePwr(0), *gnd = owner->CreateGnd(0);
    Net *enable = GetControl();
    Net *clock = GetClockNet();
    LineFileWord loc = Linefile();
    Array data(width), address(_portrefs._view->Input1Size() + n_bits);
    // The data nets are collected before the disconnects below, because the port can no longer
    // supply its output nets afterwards.
    for (unsigned i = 0; i < width; i++) data.InsertLast(read ? GetNet(_portrefs._view->GetOutputBit(i)) : GetInput2Net(i));
    // The old port lets go of what the new ports take over.
    if (read) {
        // The new read ports will drive these same nets, so the old port must stop driving them
        // first. Its RAM input stays connected, which is why SplitReadPortOverRams meets it again.
        for (unsigned i = 0; i < width; i++) Disconnect(_portrefs._view->GetOutputBit(i));
    } else {
        // The output is the link of a write port to the RAM. Without it, the second walk over the
        // RAM's references in ReduceRamSize does not find the old port.
        Disconnect(_portrefs._view->GetOutput());
    }
    for (int64_t m = min; m <= max; m++) {
        address.Reset();
        for (unsigned b = 0; b < _portrefs._view->Input1Size(); b++) address.InsertLast(GetInput1Bit(b));
        AppendCode(&address, m, n_bits, pwr, gnd);
        // Data holds the leftmost element first. For a depth of 3 downto 0, element m = 0 is at j
        // = 3, the last n bits; for 0 to 3 it is at j = 0.
        unsigned j = (unsigned)(t == min ? m - min : max - m);
        Array part(n);
        for (unsigned b = 0; b < n; b++) part.InsertLast(data.At(j * n + b));
        if (read) {
            owner->AddReadPort(enable, &address, &part, ram, loc, ram->GetTypeRange());
        } else if (type == OPER_CLOCKED_WRITE_PORT) {
            owner->AddClockedWritePort(clock, enable, &address, &part, ram, loc, ram->GetTypeRange());
        } else {
            owner->AddWritePort(enable, &address, &part, ram, loc, ram->GetTypeRange());
        }
    }
}

// Gives each new RAM its own read port on the inner address and combines the results into the old
// output nets. The entry of new_rams for outer index k must be at k - min, the order in which
// ReduceRamSize fills it.
void Instance::SplitReadPortOverRams(const Array *new_rams)
{
    if (Type() != OPER_READ_PORT) {
        Error("unexpected sink found on RAM net; expected a read-port");
        return;
    }
    Net *ram = GetCinNet();
    if (!ram || !ram->IsRamNet()) {
        Error("input of read-port is not a RAM net");
        return;
    }
    const TypeRange *type = ram->GetTypeRange();
    if (!_owner || !_portrefs._view || !type || !new_rams) return;
    int64_t left = type->LeftBound(), right = type->RightBound();
    int64_t min = left < right ? left : right, max = left < right ? right : left;
    unsigned c = IndexWidthOf(left, right);
    unsigned width = _portrefs._view->Input1Size();
    // A word port already split per element still has its RAM input but carries just the outer
    // index. Its outputs have been handed over, so there is no read left to move.
    if (width == c || width < c) return;
    Netlist *owner = _owner;
    LineFileWord loc = Linefile();
    Net *pwr = owner->CreatePwr(0), *gnd = owner->CreateGnd(0);
    Array inner(width - c);
    // The leading c address bits pick the RAM and go into the select; the rest address within it.
    for (unsigned b = c; b < width; b++) inner.InsertLast(GetInput1Bit(b));
    unsigned outputs = _portrefs._view->OutputSize();
    Array accumulated(outputs);
    // Ground is the neutral start for the OR chain, so an address that matches no outer index
    // reads as zeros.
    for (unsigned i = 0; i < outputs; i++) accumulated.InsertLast(gnd);
    Net *enable = GetControl();
    for (int64_t k = min; k <= max; k++) {
        Net *target = NetAt(new_rams, (unsigned)(k - min));
        if (!target) continue;
        // The select is used twice: it gates the enable of the new port, and it masks that port's
        // outputs so that RAMs not addressed add zeros to the OR.
        Net *sel = OuterSelect(owner, this, c, k, pwr, gnd, loc);
        Array outs(outputs);
        for (unsigned i = 0; i < outputs; i++) outs.InsertLast(owner->AddNet(new Net(nullptr, 0)));
        owner->AddReadPort(owner->And(sel, enable, loc), &inner, &outs, target, loc, type->ElementType());
        for (unsigned i = 0; i < outputs; i++) {
            Net *previous = NetAt(&accumulated, i);
            DRAVIK_ASSERT(previous && "n_prev");
            // After the loop, output bit i is the OR over the new RAMs of (out and select). At
            // most one select is high for a given address, so the OR acts as a multiplexer.
            accumulated.Insert(i, owner->Or(owner->And(NetAt(&outs, i), sel, loc), previous, loc));
        }
    }
    for (unsigned i = 0; i < outputs; i++) {
        Net *old = GetNet(_portrefs._view->GetOutputBit(i));
        if (!old) continue;
        // The old port must release the net before the merge, or the net would have both this port
        // and the new logic as drivers.
        Disconnect(_portrefs._view->GetOutputBit(i));
        old->Merge(NetAt(&accumulated, i))->ResolveWired();
    }
}

// Gives each new RAM a write port with the same data and inner address, enabled when the outer
// index selects it. It leaves the old port connected; ReduceRamSize deletes it once all ports have
// been moved.
void Instance::SplitWritePortOverRams(const Array *new_rams)
{
    unsigned type = Type();
    if (!IsWritePort(type)) {
        Error("unexpected driver found on RAM net; expected a write-port");
        return;
    }
    Net *ram = GetOutput();
    if (!ram || !ram->IsRamNet()) {
        Error("output of write-port is not a RAM net");
        return;
    }
    const TypeRange *ram_type = ram->GetTypeRange();
    if (!_owner || !_portrefs._view || !ram_type || !new_rams) return;
    int64_t left = ram_type->LeftBound(), right = ram_type->RightBound();
    int64_t min = left < right ? left : right, max = left < right ? right : left;
    unsigned c = IndexWidthOf(left, right);
    unsigned width = _portrefs._view->Input1Size();
    if (width < c) return;
    Netlist *owner = _owner;
    LineFileWord loc = Linefile();
    Net *pwr = owner->CreatePwr(0), *gnd = owner->CreateGnd(0);
    Array inner(width - c + 1), data(_portrefs._view->Input2Size());
    for (unsigned b = c; b < width; b++) inner.InsertLast(GetInput1Bit(b));
    for (unsigned i = 0; i < _portrefs._view->Input2Size(); i++) data.InsertLast(GetInput2Net(i));
    Net *enable = GetControl();
    Net *clock = GetClockNet();
    for (int64_t k = min; k <= max; k++) {
        Net *target = NetAt(new_rams, (unsigned)(k - min));
        if (!target) continue;
        Net *sel = OuterSelect(owner, this, c, k, pwr, gnd, loc);
        // The old enable still applies, and the select narrows it to one RAM. An address outside
        // the outer range matches no select, so no new RAM is written.
        Net *en = owner->And(sel, enable, loc);
        if (type == OPER_CLOCKED_WRITE_PORT) {
            owner->AddClockedWritePort(clock, en, &inner, &data, target, loc, ram_type->ElementType());
        } else {
            owner->AddWritePort(en, &inner, &data, target, loc, ram_type->ElementType());
        }
    }
}

// ---- Dimension reduction ----

namespace {

char *RangeText(int64_t left, int64_t right)
{
    // Equal bounds come out as "to", as in "3 to 3", while 7 and 0 give "7 downto 0". The caller
    // frees the text.
    return DbFormat("%lld%s%lld", (long long)left, right < left ? " downto " : " to ", (long long)right);
}

} // namespace

// Removes the outermost type level. A RAM of 3 downto 0 of 0 to 15 of 7 downto 0 has 512 bits and
// becomes four RAMs of 128 bits each. On 0 the RAM is unchanged. On 1 this object has been
// deleted, so the caller must not touch it again. One call takes off one level, so a RAM of four
// levels yields RAMs of three.
unsigned RamNet::ReduceRamSize()
{
    Netlist *owner = Owner();
    const TypeRange *type = GetTypeRange();
    if (!owner || !type || type->Depth() <= 2) return 0;
    const TypeRange *element = type->ElementType();
    if (!element) return 0;
    int64_t left = type->LeftBound(), right = type->RightBound();
    int64_t min = left < right ? left : right;
    uint64_t count = (uint64_t)(left > right ? left - right : right - left) + 1;
    uint64_t bits = Size();
    // Each new RAM gets an equal share of the bits, so a size that does not divide by the element
    // count is refused before anything is created.
    if (!count || bits % count) return 0;
    uint64_t size = bits / count;
    // The shape of the old RAM, given to each new one.
    int64_t depth_left = element->LeftBound(), depth_right = element->RightBound();
    const TypeRange *width_type = element->ElementType();
    int64_t width_left = width_type ? width_type->LeftBound() : 0, width_right = width_type ? width_type->RightBound() : 0;
    char *full_range = element->Image();
    char *orig_depth = DbFormat("%llu", (unsigned long long)((depth_left > depth_right ? depth_left - depth_right : depth_right - depth_left) + 1));
    char *orig_width = DbFormat("%llu", (unsigned long long)((width_left > width_right ? width_left - width_right : width_right - width_left) + 1));
    char *depth_range = RangeText(depth_left, depth_right);
    char *width_range = RangeText(width_left, width_right);
    Array new_rams((unsigned)count);
    // The RAM for outer index min + i goes to position i whatever the direction of the range. The
    // port splitters and the initial values look it up by that position. For a RAM named mem with
    // 7 downto 4, the names run from mem_4 to mem_7.
    for (uint64_t i = 0; i < count; i++) {
        char *name = DbFormat("%s%s%llu", Name(), min >= 0 ? "_" : "__",
                              (unsigned long long)(i + (uint64_t)(min < 0 ? -min : min)));
        RamNet *reduced = new RamNet(name, size, Linefile());
        Strings::free(name);
        owner->AddNet(reduced);
        reduced->SetTypeRange(element->Copy());
        reduced->AddAtt(new Att("FULL_RANGE", full_range));
        reduced->AddAtt(new Att("ORIG_DEPTH", orig_depth));
        reduced->AddAtt(new Att("ORIG_WIDTH", orig_width));
        reduced->AddAtt(new Att("ORIG_DEPTH_RANGE", depth_range));
        reduced->AddAtt(new Att("ORIG_WIDTH_RANGE", width_range));
        new_rams.InsertLast(reduced);
    }
    Strings::free(full_range);
    Strings::free(orig_depth);
    Strings::free(orig_width);
    Strings::free(depth_range);
    Strings::free(width_range);
    // This needs the type and initial value of the old RAM, so it must come before the delete at
    // the end.
    SetReducedRamInitValues(&new_rams);
    // Ports of whole words become ports per depth element, still on this RAM; then every
    // port moves over to the new RAMs.
    Array old_ports(4);
    // The instances are copied out first, because splitting connects and disconnects ports on the
    // very references being walked.
    NetRefIterator iter;
    for (iter.First(GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        old_ports.InsertLast(static_cast<PortRef *>(item->Key())->GetInst());
    }
    for (unsigned i = 0; i < old_ports.Size(); i++) static_cast<Instance *>(old_ports.At(i))->SplitRamPortPerElement();
    Array refs(4);
    // A second snapshot is needed here: it picks up the element ports just created and no longer
    // contains the word write ports that were split.
    for (iter.First(GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) refs.InsertLast(item->Key());
    for (unsigned i = 0; i < refs.Size(); i++) {
        PortRef *ref = static_cast<PortRef *>(refs.At(i));
        unsigned direction = ref->GetPort()->GetDir();
        // The direction is that of the port pin: an output pin drives the RAM and so belongs to a
        // write port, an input pin to a read port.
        if (direction == DIR_OUT) ref->GetInst()->SplitWritePortOverRams(&new_rams);
        else if (direction == DIR_IN) ref->GetInst()->SplitReadPortOverRams(&new_rams);
        else DRAVIK_ASSERT(0 && "Incorrect RamNet connection");
    }
    // The old ports go: those on this RAM, and the word ports that were split per element
    // (no longer on it; they would stay behind as dead instances).
    Set dead(POINTER_HASH, 8);
    // The instances are gathered in a set because one port can be found both here and in
    // old_ports, and must be deleted once. Gathering first also keeps the deletes from changing
    // the references during the walk.
    for (iter.First(GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        Instance *inst = static_cast<PortRef *>(item->Key())->GetInst();
        if (IsRamPort(inst->Type())) dead.Insert(inst);
    }
    for (unsigned i = 0; i < old_ports.Size(); i++) {
        Instance *inst = static_cast<Instance *>(old_ports.At(i));
        if (IsRamPort(inst->Type())) dead.Insert(inst);
    }
    SetIterator dead_iter;
    for (dead_iter.First(&dead); SetItem *item = dead_iter.Item(); dead_iter.Next()) {
        delete static_cast<Instance *>(item->Key());
    }
    delete this;
    return 1;
}

// Cuts the initial bit text into one equal slice per outer index. The text starts with the element
// at the left bound, whatever the direction of the range.
void RamNet::SetReducedRamInitValues(Array *new_rams)
{
    const TypeRange *type = GetTypeRange();
    if (!GetInitialValue() || !type || !new_rams) return;
    unsigned quoted = 0;
    char *text = RamInitialBitText(const_cast<char *>(GetInitialValue()), &quoted);
    uint64_t bits = Size();
    int64_t left = type->LeftBound(), right = type->RightBound();
    uint64_t count = (uint64_t)(left > right ? left - right : right - left) + 1;
    // If the text is shorter than the RAM or the bits do not divide evenly, the new RAMs get no
    // initial value at all.
    if (!text || Strings::len(text) < bits || !type->ElementType() || bits % count) return;
    uint64_t slice = bits / count;
    for (uint64_t i = 0; i < count; i++) {
        // New RAMs are stored by ascending index. For 1 downto 0 with text 10100011, the first
        // slice 1010 belongs to index 1 and goes to position 1, and 0011 goes to position 0.
        uint64_t position = left <= right ? i : count - 1 - i;
        Net *target = NetAt(new_rams, (unsigned)position);
        if (!target) continue;
        char *run = Strings::allocate(slice + (quoted ? 2 : 0));
        char *out = run;
        // A quoted source text yields quoted slices, so each new RAM keeps the form of the
        // original value.
        if (quoted) *out++ = '"';
        for (uint64_t k = 0; k < slice; k++) *out++ = text[i * slice + k];
        if (quoted) *out++ = '"';
        *out = 0;
        target->SetInitialValue(run);
    }
}

// ---- Merging element writes into word writes ----

namespace {

// The state of a run of write ports that may merge.
struct WriteRun {
    unsigned kind = 0;
    // The process and the enable each have a separate flag, because null is a valid value that
    // later ports are compared with.
    unsigned has_process = 0;
    const char *process = nullptr;
    Net *clock = nullptr;
    unsigned started = 0;
    Net *enable = nullptr;
    Map ports;        // low-address value (0 as -1) -> port, in insertion order
    Array upper;      // reference upper address
    WriteRun() : ports(NUMBER_HASH, 4), upper(4) {}
    void Forget()
    {
        kind = 0;
        has_process = 0;
        process = nullptr;
        clock = nullptr;
        started = 0;
        enable = nullptr;
        ports.Reset();
        upper.Reset();
    }
};

// Two missing texts count as equal, but a missing one does not match a present one.
unsigned SameText(const char *a, const char *b) { return (!a && !b) || (a && b && Strings::equal(a, b)); }

// Searches from the end, where the ports of the current run are, and removes one occurrence.
void RemoveFrom(Array *list, const void *item)
{
    for (unsigned i = list->Size(); i-- > 0;) {
        if (list->At(i) != item) continue;
        list->Remove(i);
        return;
    }
}

// The key 0 would be a null pointer, so -1 takes its place. Address values here are not negative,
// so the two cannot clash.
const void *KeyOf(int64_t value) { return (const void *)(intptr_t)(value ? value : -1); }

} // namespace

// Walks the ports in reference order and gathers consecutive writes with the same kind, process,
// clock, enable and upper address. A run that fills an aligned block of a power of two elements
// becomes one wider write port. Returns 1 when ports were replaced, and 0 when the port list is as
// before.
unsigned RamNet::ProcessRamPorts()
{
    Netlist *owner = Owner();
    const TypeRange *type = GetTypeRange();
    if (!owner || !type) return 0;
    unsigned address_width = type->AddressWidth();
    const TypeRange *innermost = type;
    while (innermost->ElementType()) innermost = innermost->ElementType();
    // The n low address bits index the innermost type level. They must be constant to merge, and
    // the bits above them must be the same nets throughout a run.
    unsigned n = innermost->IndexWidth();
    unsigned ascending = innermost->LeftBound() < innermost->RightBound();
    Array ports(4);
    NetRefIterator iter;
    for (iter.First(GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        // Merging creates and deletes ports, so the walk runs over a copy. The copy keeps pointers
        // to deleted ports, but w moves past them and they are not read again.
        ports.InsertLast(static_cast<PortRef *>(item->Key())->GetInst());
    }
    Array order(ports.Size() + 1);
    WriteRun run;
    unsigned w = 0;
    while (w < ports.Size()) {
        Instance *p = static_cast<Instance *>(ports.At(w));
        unsigned last = w + 1 == ports.Size();
        // The port enters the new order at once and is taken out again below if it is merged or
        // revisited.
        order.InsertLast(p);
        const char *process = p->GetAttValue(" PROCESS_ID");
        if (!run.has_process) {
            run.has_process = 1;
            run.process = process;
        }
        if (!run.kind) run.kind = p->Type();
        if (!run.clock) run.clock = p->GetClockNet();
        if (!run.started) {
            run.started = 1;
            run.enable = p->GetControl();
        }
        // Mergeable: a write of the whole address whose low bits are constant.
        unsigned mergeable = IsWritePort(p->Type()) && p->View()->Input1Size() == address_width;
        int64_t value = 0;
        for (unsigned j = 0; mergeable && j < n && j < address_width; j++) {
            // Address bit 0 is the most significant, so weight j is found counting back from the
            // end. Low bits pwr, gnd, pwr give 4 + 1 = 5.
            Net *bit = p->GetInput1Bit(address_width - 1 - j);
            if (bit && bit->IsPwr()) value += (int64_t)1 << j;
            else if (!bit || !bit->IsGnd()) mergeable = 0;
        }
        if (!n) value = 0;
        // The upper address must be the run's; a port on other upper nets may begin a run.
        unsigned other_upper = 0;
        for (unsigned k = 0; mergeable && k + n < address_width; k++) {
            Net *bit = p->GetInput1Bit(k);
            // The first mergeable port of a run fills the reference, so it matches itself. Later
            // ports are compared by net identity, not by logic value.
            if (run.upper.Size() <= k) run.upper.InsertLast(bit);
            if (run.upper.At(k) != bit) other_upper = 1;
        }
        unsigned differs = p->Type() != run.kind || !SameText(process, run.process) || p->GetClockNet() != run.clock ||
                           p->GetControl() != run.enable || other_upper;
        if (mergeable && !differs) {
            run.ports.Insert(KeyOf(value), p, 1);
            // The last port falls through, since no later port would come to close the run.
            if (!last) {
                w++;
                continue;
            }
        }
        // Close the run.
        unsigned count = run.ports.Size();
        unsigned c = 0;
        // A block needs a power of two ports, at least two. Six ports fail because 6 & 5 = 4,
        // while four pass because 4 & 3 = 0, and then c = 2. An empty map passes but is skipped
        // below.
        if (count == 1 || (count & 0x3FFFFFFF) & ((count & 0x3FFFFFFF) - 1)) {
            run.ports.Reset();
        } else {
            while ((1u << c) < count) c++;
        }
        int64_t upper_value = -1;
        Set lows(POINTER_HASH, 4);
        MapIterator map_iter;
        for (map_iter.First(&run.ports); MapItem *item = map_iter.Item(); map_iter.Next()) {
            int64_t v = (intptr_t)item->Key() == -1 ? 0 : (intptr_t)item->Key();
            // The values must share everything above the low c bits and differ within them. With
            // four ports, 4 to 7 all have high part 1 and merge, while 3 to 6 have high parts 0
            // and 1 and do not.
            int64_t low = v & (((int64_t)1 << c) - 1);
            int64_t high = v >> c;
            if (!lows.Insert(KeyOf(low)) || (upper_value >= 0 && high != upper_value)) {
                run.ports.Reset();
                break;
            }
            upper_value = high;
        }
        if (run.ports.Size()) {
            Array data(8), address(address_width);
            Instance *first = nullptr, *taken = nullptr;
            for (unsigned k = 0; k < count; k++) {
                // Word data starts with the leftmost element, so a descending innermost range is
                // read from the highest value down.
                unsigned j = ascending ? k : count - 1 - k;
                Instance *port = static_cast<Instance *>(run.ports.GetValue(KeyOf((int64_t)j + upper_value * ((int64_t)1 << c))));
                DRAVIK_ASSERT(port && "ram_i");
                if (!port) break;
                if (!first) first = port;
                taken = port;
                for (unsigned b = 0; b < port->View()->Input2Size(); b++) data.InsertLast(port->GetInput2Net(b));
            }
            // The c low bits are dropped because the merged port covers all their values. The
            // remaining bits are equal for each port of the run, so the first one can supply them.
            for (unsigned k = 0; first && k + c < address_width; k++) address.InsertLast(first->GetInput1Bit(k));
            LineFileWord loc = taken && taken->Linefile() ? taken->Linefile() : Linefile();
            Instance *merged = nullptr;
            if (run.kind == OPER_CLOCKED_WRITE_PORT) {
                merged = owner->AddClockedWritePort(run.clock, run.enable, &address, &data, this, loc, type);
            } else {
                merged = owner->AddWritePort(run.enable, &address, &data, this, loc, type);
            }
            if (merged && taken) merged->CopyAtts(taken);
            unsigned p_merged = 0;
            for (map_iter.First(&run.ports); MapItem *item = map_iter.Item(); map_iter.Next()) {
                Instance *port = static_cast<Instance *>(item->Value());
                if (port == p) p_merged = 1;
                RemoveFrom(&order, port);
                delete port;
            }
            if (merged) {
                // If p closed the run without belonging to it, it is taken out and put back after
                // the merged port. The merged write thus keeps its place ahead of p in the order.
                if (!p_merged) RemoveFrom(&order, p);
                order.InsertLast(merged);
                if (!p_merged) order.InsertLast(p);
            }
        }
        // A mergeable port that did not fit this run is looked at again as the first of the next
        // one. It then matches its own values, so it cannot be revisited twice. The last port
        // needs no second look, since a run of one does not merge.
        unsigned revisit = mergeable && differs && !last;
        // A new run starts afresh: process, kind, clock, enable and the reference upper
        // address are all taken from its first port.
        run.Forget();
        if (revisit) {
            // The next pass inserts p into the order again, so it must come out here or it would
            // be listed twice.
            RemoveFrom(&order, p);
            continue;
        }
        w++;
    }
    // Each merge puts one port in place of two or more, so an order as long as the old list means
    // that no run was merged.
    if (order.Size() >= ports.Size()) return 0;
    // The references of the RAM follow the new order.
    ReconnectRamPorts(this, &order);
    return 1;
}
