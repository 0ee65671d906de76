// RAM nets: blasting a memory into bit nets with registers, write selectors and read
// multiplexers, the initial values of the bit nets, and the merging of equal RAM ports.
#include "Net.h"

#include <cstdint>
#include <cstring>

#include "Array.h"
#include "DatabaseUtil.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Netlist.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "TypeRange.h"

namespace {

// The range test relies on the port types being consecutive enumerators from OPER_READ_PORT to
// OPER_CLOCKED_WRITE_PORT. A type placed between them would count as a RAM port, and BlastRamNet
// would delete its instances at the end.
unsigned IsRamPortType(unsigned type) { return type >= OPER_READ_PORT && type <= OPER_CLOCKED_WRITE_PORT; }

// A null type counts as one bit, which ends the recursion in CreateBitNets below the innermost
// array level, so callers may pass ElementType() on unchecked.
unsigned IsSingleBit(const TypeRange *type) { return !type || (type->IsScalar() && type->NumBits() == 1); }

// The caller frees the result with Strings::free, and must have checked that the format takes a
// string and an integer, as CreateBitNets does with DbFormatTakes.
char *FormatName(const char *format, const char *name, int index)
{
    return DbFormat(format, name, index);
}

} // namespace

// The text of the bits in an initial value: after "'b" or "'sb", or after a double quote
// (the rest of the string then loses every character that is not a bit value, in place,
// and quoted is set). Null when the value holds neither an apostrophe nor a quote.
char *RamInitialBitText(char *value, unsigned *quoted)
{
    // Cleared before the scan, so that the flag is also valid when the result is null or an
    // apostrophe is found first.
    if (quoted) *quoted = 0;
    for (char *p = value; p && *p; p++) {
        // The first apostrophe or quote decides. For 4'b01x1 the result points at 01x1; an
        // apostrophe followed by neither b nor sb gives a pointer to the apostrophe itself.
        if (*p == '\'') {
            if (p[1] == 'b') return p + 2;
            if (p[1] == 's' && p[2] == 'b') return p + 3;
            return p;
        }
        if (*p == '"') {
            // Compaction works in the caller's buffer: out never overtakes in, so no unread
            // character is overwritten. The text 01_1 x after the quote becomes 011x, and the
            // closing quote is dropped as well.
            char *out = p + 1;
            for (char *in = p + 1; *in; in++) {
                if (strchr("01xzXZ", *in)) *out++ = *in;
            }
            *out = 0;
            if (quoted) *quoted = 1;
            return p + 1;
        }
    }
    return nullptr;
}

// ---- Initial values of the bit nets ----

namespace {

// One level of a RAM type: its bounds; the chain of array levels from the outside.
struct RamLevel {
    // The bounds keep their declared direction in left and right, which the initial-value walk
    // needs, while min and max serve the position arithmetic.
    int left, right, min, max;
    uint64_t count;
};

// The array levels of a type, outermost first; 0 when the type is not a chain of arrays
// whose sizes multiply to bits.
unsigned RamLevels(const TypeRange *type, uint64_t bits, Array *levels)
{
    // Levels are appended as the chain is walked and stay in the array when 0 is returned, so the
    // caller has to run FreeLevels after a failure too. Bounds [0:3] over [7:0] give counts 4 and
    // 8, which fit a size of 32 bits only.
    uint64_t product = 1;
    for (const TypeRange *t = type; t; t = t->ElementType()) {
        if (t->IsStructured()) return 0;
        RamLevel *level = new RamLevel;
        level->left = t->LeftBound();
        level->right = t->RightBound();
        level->min = level->left < level->right ? level->left : level->right;
        level->max = level->left < level->right ? level->right : level->left;
        // Widened before the subtraction, since the distance between two int bounds can exceed an
        // int. Equal bounds give a count of 1, so a later division by count never meets zero.
        level->count = (uint64_t)((int64_t)level->max - level->min) + 1;
        levels->InsertLast(level);
        product *= level->count;
        // Stopping at the first excess keeps the product small: it is at most bits before each
        // multiplication, and one count is at most 2**32, so sizes below 2**31 cannot wrap 64
        // bits.
        if (product > bits) return 0;
    }
    return product == bits && levels->Size() ? 1 : 0;
}

void FreeLevels(Array *levels)
{
    for (unsigned i = 0; i < levels->Size(); i++) delete static_cast<RamLevel *>(levels->At(i));
    levels->Reset();
}

// Position of an index among the level's bit nets: the non-negative indices first, in
// ascending order, then the negative ones (the order of the bit nets and of the memory bits).
uint64_t IndexPosition(const RamLevel &level, int64_t index)
{
    // With bounds -2 and 3, indices 0 to 3 take positions 0 to 3, then -2 takes 4 and -1 takes 5.
    // With bounds 4 and 7, index 5 takes position 1. CreateBitNets must append its nets in this
    // same order.
    int64_t first = level.min > 0 ? level.min : 0;
    if (index >= 0) return (uint64_t)(index - first);
    uint64_t non_negative = level.max >= 0 ? (uint64_t)(level.max - first + 1) : 0;
    return non_negative + (uint64_t)(index - level.min);
}

} // namespace

// Turns one index per array level, outermost first, into a place in bit_nets. The result is null
// when the type is not a plain chain of arrays, the number of indices differs from its depth, or
// the place lies past the end.
Net *RamNet::GetBlastedNet(const Array *bit_nets, const int64_t *indices, unsigned count) const
{
    Array levels(4);
    Net *net = nullptr;
    if (RamLevels(GetTypeRange(), Size(), &levels) && levels.Size() == count) {
        // The stride starts at the whole size and is divided by each level's count before use. For
        // [0:3] over [7:0], indices 2 and 5 give 2 * 8 + 5 * 1 = 21.
        uint64_t number = 0, stride = Size();
        for (unsigned k = 0; k < count; k++) {
            const RamLevel &level = *static_cast<RamLevel *>(levels.At(k));
            stride /= level.count;
            number += IndexPosition(level, indices[k]) * stride;
        }
        if (bit_nets && number < bit_nets->Size()) net = static_cast<Net *>(bit_nets->At((unsigned)number));
    }
    // Needed on the failure path too, because RamLevels may have filled part of the array before
    // giving up.
    FreeLevels(&levels);
    return net;
}

void RamNet::SetBlastedNetInitValues(Array *bit_nets)
{
    // The const is cast away because RamInitialBitText strips a quoted value in place; the stored
    // initial value itself can be changed by that.
    char *value = const_cast<char *>(GetInitialValue());
    char *text = RamInitialBitText(value, nullptr);
    uint64_t bits = Size();
    // A text shorter than the memory is ignored as a whole rather than applied in part. Of a
    // longer one only the first bits characters are used.
    if (!text || Strings::len(text) < bits) return;
    Array levels(4);
    // The walk needs a chain of array levels that covers the memory; an odometer of one
    // slot per level runs each level from its left bound towards its right bound.
    if (!RamLevels(GetTypeRange(), bits, &levels)) {
        FreeLevels(&levels);
        return;
    }
    unsigned depth = levels.Size();
    // The parentheses zero the slots, so the first character goes to the left bound of every
    // level.
    uint64_t *offsets = new uint64_t[depth]();
    int64_t *indices = new int64_t[depth];
    // For [0:1] over [3:0], character 0 sets the bit at indices 0 and 3, character 3 the one at 0
    // and 0, and character 4 the one at 1 and 3.
    for (uint64_t pos = 0; pos < bits; pos++) {
        for (unsigned k = 0; k < depth; k++) {
            const RamLevel &level = *static_cast<RamLevel *>(levels.At(k));
            indices[k] = level.left < level.right ? level.left + (int64_t)offsets[k] : level.left - (int64_t)offsets[k];
        }
        Net *net = GetBlastedNet(bit_nets, indices, depth);
        if (net) net->SetInitValue(text[pos]);
        // The innermost slot moves first. A slot that reaches its count returns to 0 and carries
        // into the next one outwards; the break ends the step as soon as nothing carries.
        for (unsigned k = depth; k-- > 0;) {
            const RamLevel &level = *static_cast<RamLevel *>(levels.At(k));
            if (++offsets[k] < level.count) break;
            offsets[k] = 0;
        }
    }
    delete[] offsets;
    delete[] indices;
    FreeLevels(&levels);
}

// ---- Bit nets ----

unsigned RamNet::CreateBitNets(const char *name, const TypeRange *type, Array *nets, const char *array_format,
                               const char *record_format, unsigned brackets)
{
    // Recurses through records and arrays, appending one net per bit to the shared nets array.
    // When it returns 0 the nets made so far stay in that array, and the caller has to delete
    // them, as BlastRamNet does.
    Netlist *owner = Owner();
    if (!name || !nets || !owner) return 0;
    // Has to come before the other tests, which dereference type, because a null type is accepted
    // as a single bit.
    if (IsSingleBit(type)) {
        Net *net = owner->AddNet(new Net(name, Linefile()));
        MapIterator iter;
        for (iter.First(GetAttributes()); MapItem *item = iter.Item(); iter.Next()) {
            const Att *att = static_cast<const Att *>(item->Value());
            if (Strings::equal(att->Key(), "ORIG_DEPTH") || Strings::equal(att->Key(), "ORIG_WIDTH")) continue;
            // Each bit net gets its own copy of an attribute, as the RAM net keeps the originals
            // until it is deleted.
            net->AddAtt(att->Copy());
        }
        nets->InsertLast(net);
        return 1;
    }
    if (type->IsStructured()) {
        // The naming style comes from a runtime variable, so its placeholders are checked before
        // it is used as a format. A null style falls back to the built-in forms below.
        if (record_format && !DbFormatTakes(record_format, "ss")) return 0;
        Map *members = type->Members();
        // Members are taken from last to first, so the bits of the last member come first in nets.
        for (unsigned i = members ? members->Size() : 0; i-- > 0;) {
            MapItem *member = members->GetItemAt(i);
            const char *member_name = static_cast<const char *>(member->Key());
            char *full = record_format ? DbFormat(record_format, name, member_name)
                                       : DbFormat(brackets ? "%s[%s]" : "%s.%s", name, member_name);
            unsigned ok = CreateBitNets(full, static_cast<const TypeRange *>(member->Value()), nets, array_format,
                                        record_format, brackets);
            Strings::free(full);
            if (!ok) return 0;
        }
        return 1;
    }
    const char *format = array_format ? array_format : "%s[%d]";
    if (!DbFormatTakes(format, "sd")) return 0;
    int left = type->LeftBound(), right = type->RightBound();
    int min = left < right ? left : right, max = left < right ? right : left;
    const TypeRange *element = type->ElementType();
    unsigned single = IsSingleBit(element);
    // Siblings and outer levels share the nets array, so this array's bits begin at the present
    // size, not at 0.
    unsigned first = nets->Size();
    // Non-negative indices first, ascending, then the negative ones.
    int64_t start = min > 0 ? min : 0;
    // For bounds -2 and 1 the order is 0, 1, -2, -1. The first pass is empty when all indices are
    // negative, the second when none is. The 64-bit index lets the loop end even when max is the
    // largest int.
    for (unsigned pass = 0; pass < 2; pass++) {
        int64_t from = pass ? min : start, to = pass ? -1 : max;
        for (int64_t index = from; index <= to; index++) {
            char *full = FormatName(format, name, (int)index);
            unsigned ok = CreateBitNets(full, element, nets, array_format, record_format, brackets);
            Strings::free(full);
            if (!ok) return 0;
        }
    }
    // Only an array directly over single bits gets a bus; outer levels have several nets per index
    // and rely on the buses made in the recursion.
    if (single) {
        // A bus over the bits of the array, from its left bound to its right bound.
        NetBus *bus = owner->AddNetBus(new NetBus(name, left, right, Linefile()));
        // The exit test stands at the end so that equal bounds still add their one net.
        for (int64_t index = left;; index += left < right ? 1 : -1) {
            // The same arithmetic as IndexPosition. With bounds -2 and 1 the bus takes positions
            // 2, 3, 0, 1, which are the nets of -2, -1, 0 and 1.
            int64_t position = index >= 0 ? index - start : (max >= 0 ? max - start + 1 : 0) + (index - min);
            bus->AddNet(static_cast<Net *>(nets->At(first + (unsigned)position)));
            if (index == right) break;
        }
    }
    return 1;
}

// ---- Blasting ----

namespace {

// The write ports of one process, in reference order, with their bit maps.
struct WriteGroup {
    // Parallel arrays: the same slot in both belongs to one write port. The maps lead from bit
    // number to net, and BlastRamNet deletes them together with the group.
    Array data_maps;
    Array enable_maps;
    WriteGroup() : data_maps(2), enable_maps(2) {}
};

// A value other than 0, 1 or x, including a missing one, selects z. The caller has to create pwr
// and z before a value can select them.
Net *ConstantOf(char value, Net *pwr, Net *gnd, Net *x, Net *z)
{
    if (value == '1') return pwr;
    if (value == '0') return gnd;
    if (value == 'x' || value == 'X') return x;
    return z;
}

// Two ports without a process id count as being in the same process; a port with an id and one
// without do not.
unsigned SameProcessId(const char *a, const char *b) { return (!a && !b) || (a && b && Strings::equal(a, b)); }

// Moves the output of a new register or latch onto the bit net and names it after it.
void DriveBit(Instance *reg, Net *bit)
{
    if (!reg) return;
    Port *out = reg->View()->GetOutput();
    Net *old = reg->GetNet(out);
    if (old == bit) return;
    reg->Disconnect(out);
    reg->Connect(out, bit);
    // The register's former output net is deleted only when nothing refers to it any more; another
    // load or a netlist port keeps it alive.
    if (old && !old->NumOfPortRefs() && !old->NumOfPorts()) delete old;
    reg->SetRegisterName(bit, nullptr);
}

} // namespace

// A return of 1 means that the RAM net has deleted itself, so the caller must not touch the object
// afterwards. A return of 0 comes before a port has been blasted, and the RAM is kept under its
// old name.
unsigned RamNet::BlastRamNet()
{
    Netlist *owner = Owner();
    if (!owner) return 0;
    uint64_t ram_size = Size();
    // Below this limit bit numbers fit an unsigned, which the loops, the array slots and the map
    // keys further down use.
    if (ram_size >= ((uint64_t)1 << 31)) {
        Error("ram '%s' with size larger than 2**%d bits is not supported for blasting", Name(), 31);
        return 0;
    }
    const TypeRange *type = GetTypeRange();
    if (!type) return 0;
    // Every write port must use the one clock, and every port must be one that blasting can
    // take: otherwise the RAM stays as it is (no port is lost half-way).
    Net *clock = nullptr;
    unsigned refusable = 0;
    NetRefIterator iter;
    for (iter.First(GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        PortRef *ref = static_cast<PortRef *>(item->Key());
        Instance *inst = ref->GetInst();
        unsigned direction = ref->GetPort()->GetDir();
        if (direction == DIR_OUT) {
            // A port without a clock net is passed over, so unclocked writes may stand beside
            // writes that share one clock.
            Net *port_clock = inst->GetClockNet();
            if (port_clock && !clock) clock = port_clock;
            if (port_clock && port_clock != clock) {
                Warning("RAM '%s' is driven from mixed clocked regions; not supported for blasting", Name());
                return 0;
            }
        } else if (direction != DIR_IN) {
            DRAVIK_ASSERT(0 && "Incorrect RamNet connection");
            return 0;
        }
    }
    // A separate pass that only asks: all ports have answered before the first name, net or
    // instance is changed.
    for (iter.First(GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        PortRef *ref = static_cast<PortRef *>(item->Key());
        Instance *inst = ref->GetInst();
        if (ref->GetPort()->GetDir() == DIR_OUT ? !inst->CanBlastWritePort() : !inst->CanBlastReadPort()) refusable = 1;
    }
    if (refusable) return 0;

    // The new nets and buses are named from the old name, and a one-dimensional memory gets a bus
    // of exactly that name. Renaming the RAM net first, mem to mem_original_ramnet, keeps the two
    // apart.
    char *old_name = Strings::dup(Name());
    char *renamed = Strings::concat(old_name, "_original_ramnet");
    SetName(renamed);
    Strings::free(renamed);
    Array ram_nets(ram_size < 1024 ? (unsigned)ram_size : 1024);
    if (!CreateBitNets(old_name, type, &ram_nets, RuntimeVariables::GetString("db_array_naming_style"),
                       RuntimeVariables::GetString("db_record_naming_style"),
                       RuntimeVariables::GetInt("db_synopsys_register_names") ? 1 : 0) ||
        ram_nets.Size() != ram_size) {
        DRAVIK_ASSERT(ram_nets.Size() == ram_size || !ram_nets.Size());
        // The buses over the bit nets go with them.
        Set buses(POINTER_HASH, 4);
        // The bus is read before its net is deleted. The set holds a bus once however many bits
        // share it, so none is deleted twice.
        for (unsigned i = 0; i < ram_nets.Size(); i++) {
            Net *net = static_cast<Net *>(ram_nets.At(i));
            if (net->Bus()) buses.Insert(net->Bus());
            delete net;
        }
        SetIterator bus_iter;
        for (bus_iter.First(&buses); SetItem *item = bus_iter.Item(); bus_iter.Next()) {
            delete static_cast<NetBus *>(item->Key());
        }
        SetName(old_name);
        Strings::free(old_name);
        return 0;
    }
    // Has to precede the logic below, which reads InitValue() for the constants of a RAM that is
    // never written.
    SetBlastedNetInitValues(&ram_nets);

    LineFileWord loc = Linefile();
    Net *gnd = owner->CreateGnd(0);
    Net *x = owner->CreateX(0);
    Array groups(2);
    WriteGroup *group = nullptr;
    // The set remembers which maps came from clocked ports, as the groups hold both kinds without
    // marking them.
    Set clocked(POINTER_HASH, 4);  // the data maps of clocked write ports
    // The immediate writes met so far in the present process. Each read port is given them as they
    // stand when it is reached, so a read sees only the writes that come before it in reference
    // order.
    Array blocking_data(2), blocking_enable(2);
    unsigned started = 0, mixed = 0, previous_write_type = 0;
    const char *process = nullptr;
    unsigned change_inplace = RuntimeVariables::GetInt("db_change_inplace_ram_blocking_write_before_read") ? 1 : 0;
    for (iter.First(GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        PortRef *ref = static_cast<PortRef *>(item->Key());
        Instance *inst = ref->GetInst();
        const char *id = inst->GetAttValue(" PROCESS_ID");
        // Ports of a process share a group only while they are adjacent in the reference list,
        // which makes the order of that list part of the input. MergeEquivalentRamPorts restores
        // it after merging for the same reason.
        if (!started || !SameProcessId(id, process)) {
            started = 1;
            process = id;
            blocking_data.Reset();
            blocking_enable.Reset();
            group = nullptr;
        }
        if (ref->GetPort()->GetDir() == DIR_OUT) {
            unsigned type_of = inst->Type();
            if (previous_write_type && previous_write_type != type_of) mixed = 1;
            previous_write_type = type_of;
            Map *data = new Map(NUMBER_HASH, 8);
            Map *enable = new Map(NUMBER_HASH, 8);
            // Without a result the maps belong to no group yet, so they are freed here.
            if (!inst->BlastWritePort(data, enable, gnd)) {
                delete data;
                delete enable;
                continue;
            }
            DRAVIK_ASSERT((data->Size() == enable->Size()) && "BlastRamNet error");
            if (type_of == OPER_CLOCKED_WRITE_PORT) clocked.Insert(data);
            if (!group) {
                group = new WriteGroup;
                groups.InsertLast(group);
            }
            group->data_maps.InsertLast(data);
            group->enable_maps.InsertLast(enable);
            // With the variable set nothing is collected, and reads take the bit nets without the
            // earlier writes of their process.
            if (!change_inplace && inst->IsRamWritePortImmediateUpdate()) {
                blocking_data.InsertLast(data);
                blocking_enable.InsertLast(enable);
            }
        } else {
            inst->BlastReadPort(&ram_nets, &blocking_data, &blocking_enable, x);
        }
    }

    if (!groups.Size()) {
        Warning("RAM '%s' has no write-port", old_name);
        Net *pwr = nullptr, *z = nullptr;
        for (unsigned i = 0; i < ram_nets.Size(); i++) {
            Net *bit = static_cast<Net *>(ram_nets.At(i));
            char value = bit->InitValue();
            if (value == '1' && !pwr) pwr = owner->CreatePwr(0);
            // The substitution of z for a zero value matters: strchr would find the terminator for
            // 0 and report a match, and the z net would be missing when ConstantOf returns it.
            if (!strchr("01xX", value ? value : 'z') && !z) z = owner->CreateZ(0);
            // Buf brings its own output net. That net is taken off and deleted, and the bit net is
            // connected in its place, so that existing readers of the bit net get the constant.
            Net *out = owner->Buf(ConstantOf(value, pwr, gnd, x, z), loc);
            Instance *buf = out->Driver();
            Port *port = buf->View()->GetOutput();
            buf->Disconnect(port);
            delete out;
            buf->Connect(port, bit);
        }
    } else {
        if (mixed && groups.Size() >= 2) {
            Warning("mix of clocked and unclocked RAM write from multiple concurrent areas is not supported for blasting");
        }
        // Declared outside the loop over the bits, so that what InferSetResetRegister leaves in
        // them is available for the next bit.
        Net *gnd_cache = nullptr, *pwr_cache = nullptr;
        Array clocked_enables(4), clocked_datas(4), unclocked_enables(4), unclocked_datas(4);
        Array bit_clocked_enables(4), bit_clocked_datas(4), bit_unclocked_enables(4), bit_unclocked_datas(4);
        for (unsigned i = 0; i < ram_nets.Size(); i++) {
            Net *bit = static_cast<Net *>(ram_nets.At(i));
            // The maps are keyed by the bit number itself, carried in a pointer; it is never
            // dereferenced.
            const void *key = (const void *)(uintptr_t)i;
            bit_clocked_enables.Reset();
            bit_clocked_datas.Reset();
            bit_unclocked_enables.Reset();
            bit_unclocked_datas.Reset();
            unsigned clocked_ports = 0;
            for (unsigned g = 0; g < groups.Size(); g++) {
                WriteGroup *wg = static_cast<WriteGroup *>(groups.At(g));
                clocked_enables.Reset();
                clocked_datas.Reset();
                unclocked_enables.Reset();
                unclocked_datas.Reset();
                // The last write of the process comes first.
                for (unsigned w = wg->data_maps.Size(); w-- > 0;) {
                    Map *data = static_cast<Map *>(wg->data_maps.At(w));
                    Map *enable = static_cast<Map *>(wg->enable_maps.At(w));
                    MapItem *data_item = data->GetItem(key);
                    // A port that does not write this bit has no entry for it.
                    if (!data_item) continue;
                    Net *enabled = static_cast<Net *>(enable->GetValue(key));
                    DRAVIK_ASSERT(enabled && "enabled_addr");
                    // A grounded enable can never write, so its port is left out, both from the
                    // selectors and from the clocked_ports count.
                    if (!enabled || enabled->IsGnd()) continue;
                    if (clocked.Get(data)) {
                        clocked_enables.InsertLast(enabled);
                        clocked_datas.InsertLast(data_item->Value());
                    } else {
                        unclocked_enables.InsertLast(enabled);
                        unclocked_datas.InsertLast(data_item->Value());
                    }
                }
                // Counts ports over all processes, unlike bit_clocked_enables, which holds one
                // entry for each process. The hold path below depends on this difference.
                clocked_ports += clocked_enables.Size();
                for (unsigned kind = 0; kind < 2; kind++) {
                    Array &enables = kind ? unclocked_enables : clocked_enables;
                    Array &datas = kind ? unclocked_datas : clocked_datas;
                    if (!enables.Size()) continue;
                    Net *data = static_cast<Net *>(datas.At(0));
                    Net *enable = static_cast<Net *>(enables.At(0));
                    // For two writes e0/d0 then e1/d1 the arrays hold e1, e0 and d1, d0, giving e1
                    // ? d1 : e0 ? d0 : default, so the later write wins. The enable becomes e1 or
                    // e0.
                    if (enables.Size() > 1) {
                        data = nullptr;
                        enable = nullptr;
                        // Clocked data falls back to the bit itself, which makes the register
                        // hold. Unclocked data can fall back to ground, as it counts only while
                        // the combined enable is on.
                        owner->AddPrioSelector(kind ? owner->CreateGnd(0) : bit, &enables, &datas, &data, loc);
                        owner->AddReduceOr(&enables, &enable, loc);
                    }
                    (kind ? bit_unclocked_enables : bit_clocked_enables).InsertLast(enable);
                    (kind ? bit_unclocked_datas : bit_clocked_datas).InsertLast(data);
                }
            }
            Net *d = nullptr, *e = nullptr, *v = nullptr, *c = nullptr;
            if (bit_clocked_enables.Size() == 1) {
                d = static_cast<Net *>(bit_clocked_datas.At(0));
                e = static_cast<Net *>(bit_clocked_enables.At(0));
            } else if (bit_clocked_enables.Size() > 1) {
                // Several processes: each selects its data, the bit holds when none writes.
                Net *any = nullptr;
                owner->AddReduceOr(&bit_clocked_enables, &any, loc);
                // The extra select is on exactly when no process writes, so the selector also has
                // an active input then and feeds the bit back.
                bit_clocked_enables.InsertLast(owner->Inv(any, loc));
                bit_clocked_datas.InsertLast(bit);
                owner->AddSelector(&bit_clocked_enables, &bit_clocked_datas, &d, loc);
            }
            if (bit_unclocked_enables.Size() == 1) {
                v = static_cast<Net *>(bit_unclocked_datas.At(0));
                c = static_cast<Net *>(bit_unclocked_enables.At(0));
            } else if (bit_unclocked_enables.Size() > 1) {
                // No hold entry is added here: the combined enable c tells the latch or the
                // register when v applies.
                owner->AddReduceOr(&bit_unclocked_enables, &c, loc);
                owner->AddSelector(&bit_unclocked_enables, &bit_unclocked_datas, &v, loc);
            }
            if (d) {
                // A single clocked port has gone through no selector, so the hold path is still
                // missing and is added here. With more ports it is already there, as the default
                // of the priority selector or as the extra select.
                if (clocked_ports == 1 && e) d = owner->Mux(bit, d, e, loc);
                // A bit with clocked writes only gets a grounded condition, so the unclocked value
                // never takes effect.
                if (!v) v = owner->CreateGnd(0);
                if (!c) c = owner->CreateGnd(0);
                Net *q = owner->Dff(d, clock, v, c, loc);
                Instance *reg = q ? q->Driver() : nullptr;
                // The inferred register replaces the plain one when there is one; otherwise the
                // plain register drives the bit.
                Instance *inferred = reg ? reg->InferSetResetRegister(0, &gnd_cache, &pwr_cache) : nullptr;
                DriveBit(inferred ? inferred : reg, bit);
            } else if (c) {
                // With unclocked writes only, the bit becomes a latch: v is its data, c its gate,
                // and the grounded inputs keep set and reset off.
                Net *q = owner->Dlatchrs(v, c, gnd, gnd, loc);
                DriveBit(q ? q->Driver() : nullptr, bit);
            }
        }
        // By now the nets are wired into the logic and the maps are no longer read, including
        // through the clocked set, which holds only their addresses.
        for (unsigned g = 0; g < groups.Size(); g++) {
            WriteGroup *wg = static_cast<WriteGroup *>(groups.At(g));
            for (unsigned w = 0; w < wg->data_maps.Size(); w++) {
                delete static_cast<Map *>(wg->data_maps.At(w));
                delete static_cast<Map *>(wg->enable_maps.At(w));
            }
            delete wg;
        }
        if (!RuntimeVariables::GetInt("db_support_prio_selectors")) owner->FlattenInstancesOfType(OPER_PRIO_SELECTOR, 1, "/");
    }
    Strings::free(old_name);
    // The port instances go, then the RAM net itself.
    Array ports(4);
    // The instances are collected first, because deleting one takes its reference out of the list
    // that is being walked.
    for (iter.First(GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        Instance *inst = static_cast<PortRef *>(item->Key())->GetInst();
        if (IsRamPortType(inst->Type())) ports.InsertLast(inst);
    }
    for (unsigned i = 0; i < ports.Size(); i++) delete static_cast<Instance *>(ports.At(i));
    delete this;
    return 1;
}

// ---- Merging equal RAM ports ----

void ReconnectRamPorts(Net *ram, const Array *ports)
{
    // The memory is on the input of a read port and on the output of a write port, so the port to
    // reconnect depends on the type.
    auto ram_port = [](const Instance *inst) {
        return inst->Type() == OPER_READ_PORT ? inst->View()->GetInput() : inst->View()->GetOutput();
    };
    for (unsigned i = 0; i < ports->Size(); i++) {
        Instance *inst = static_cast<Instance *>(ports->At(i));
        // A port connected to some other net is left alone here, and the second loop then skips it
        // because it still has a net.
        if (inst->GetNet(ram_port(inst)) == ram) inst->Disconnect(ram_port(inst));
    }
    // Emptied afresh, so that the references are appended in order (no freed slot reused).
    for (unsigned i = 0; i < ports->Size(); i++) {
        Instance *inst = static_cast<Instance *>(ports->At(i));
        if (!inst->GetNet(ram_port(inst))) inst->Connect(ram_port(inst), ram);
    }
}

namespace {

unsigned IsBlockingWrite(const Instance *inst)
{
    unsigned type = inst->Type();
    return (type == OPER_WRITE_PORT || type == OPER_CLOCKED_WRITE_PORT) && inst->IsRamWritePortImmediateUpdate();
}

// The multiplexer that alone reads output bit 0 of a read port, or null.
Instance *SoleMuxLoad(const Instance *read)
{
    if (read->Type() != OPER_READ_PORT) return nullptr;
    Net *net = read->GetNet(read->View()->GetOutputBit(0));
    // Two references are the read port's own output and one load. A netlist port on the net would
    // be a further reader, so it rules the multiplexer out as well.
    if (!net || net->NumOfPorts() || net->NumOfPortRefs() != 2) return nullptr;
    NetRefIterator iter;
    for (iter.First(net->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        PortRef *ref = static_cast<PortRef *>(item->Key());
        Instance *load = ref->GetInst();
        if (load == read || !ref->IsInput()) continue;
        unsigned type = load->Type();
        return type == PRIM_MUX || type == OPER_WIDE_MUX ? load : nullptr;
    }
    return nullptr;
}

} // namespace

// Works in two passes: ports with equal keys first, then reads that feed one multiplexer. The
// result is the number of references that have gone from the RAM net, 0 when nothing was merged.
unsigned RamNet::MergeEquivalentRamPorts()
{
    Netlist *owner = Owner();
    unsigned before = NumOfPortRefs();
    if (!before || !owner) return 0;
    Array order(before);
    Map position(POINTER_HASH, before);
    Map filed(POINTER_HASH, before);  // key -> instances, in filing order
    Map key_of(POINTER_HASH, before);
    Array filing(before);
    unsigned immediate = 0;
    NetRefIterator iter;
    for (iter.First(GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        Instance *inst = static_cast<PortRef *>(item->Key())->GetInst();
        if (inst->IsRamWritePortImmediateUpdate()) immediate = 1;
        if (inst->Owner() != owner || position.GetItem(inst)) continue;
        // Stored plus one, so that the first instance is not a null value; index_of takes the one
        // off again.
        position.Insert(inst, (void *)(uintptr_t)(order.Size() + 1));
        order.InsertLast(inst);
        unsigned long key = inst->CseKey(0);
        // An instance with key 0 is no candidate for the first pass, but it stays in order and can
        // still keep two others apart.
        if (!key) continue;
        filed.Insert((const void *)(uintptr_t)key, inst, 0, 1);
        key_of.Insert(inst, (const void *)(uintptr_t)key);
        filing.InsertLast(inst);
    }
    // Order matters only when some port updates immediately and reads are not handled in place.
    // Otherwise equal ports are merged whatever lies between them.
    unsigned checks = !RuntimeVariables::GetInt("db_change_inplace_ram_blocking_write_before_read") && immediate;
    Set merged(POINTER_HASH, 4);
    auto index_of = [&](const Instance *inst) { return (unsigned)(uintptr_t)position.GetValue(inst) - 1; };
    // Whether an instance strictly between a and b (reference order) keeps them apart.
    auto blocked = [&](Instance *f, Instance *t) {
        unsigned i = index_of(f), j = index_of(t);
        if (i > j) {
            unsigned k = i;
            i = j;
            j = k;
        }
        for (unsigned k = i + 1; k < j; k++) {
            Instance *between = static_cast<Instance *>(order.At(k));
            // Tested before anything is read from the instance, since a merged one has been given
            // up to its partner.
            if (merged.Get(between)) continue;
            // In the order read, immediate write, read, the second read may see new data, so the
            // two reads stay apart.
            if (f->Type() == OPER_READ_PORT && IsBlockingWrite(between)) return 1;
            // Merging two writes across a third one with the same view could change which write
            // comes last.
            if (f->Type() != OPER_READ_PORT && between->View() == f->View()) return 1;
            // A read between two immediate writes sees the first but not the second, which one
            // merged write could not reproduce.
            if (IsBlockingWrite(f) && between->Type() == OPER_READ_PORT) return 1;
        }
        return 0;
    };
    auto same_process = [](const Instance *a, const Instance *b) {
        const char *x = a->GetAttValue(" PROCESS_ID"), *y = b->GetAttValue(" PROCESS_ID");
        return (!x && !y) || (x && y && Strings::equal(x, y));
    };
    Map mux_reads(POINTER_HASH, 2);  // multiplexer -> Array of the reads it alone loads
    Array muxes(2);
    for (unsigned i = 0; i < filing.Size(); i++) {
        Instance *f = static_cast<Instance *>(filing.At(i));
        if (merged.Get(f)) continue;
        // Noted before the merging below, for the second pass, which pairs up the reads collected
        // under one multiplexer.
        Instance *mux = SoleMuxLoad(f);
        if (mux) {
            Array *reads = static_cast<Array *>(mux_reads.GetValue(mux));
            if (!reads) {
                reads = new Array(2);
                mux_reads.Insert(mux, reads);
                muxes.InsertLast(mux);
            }
            reads->InsertLast(f);
        }
        const void *key = key_of.GetValue(f);
        Array candidates(2);
        for (MapItem *item = filed.GetItem(key); item; item = filed.GetNextSameKeyItem(item)) {
            Instance *t = static_cast<Instance *>(item->Value());
            // An equal key only makes an instance a candidate. The view has to match too, and
            // MergeEquivalentInsts has the last word.
            if (t != f && !merged.Get(t) && t->View() == f->View()) candidates.InsertLast(t);
        }
        // In filing order.
        for (unsigned a = 0; a < candidates.Size(); a++) {
            for (unsigned b = a + 1; b < candidates.Size(); b++) {
                if (index_of(static_cast<Instance *>(candidates.At(b))) <
                    index_of(static_cast<Instance *>(candidates.At(a)))) {
                    void *tmp = candidates.At(a);
                    candidates.Insert(a, candidates.At(b));
                    candidates.Insert(b, tmp);
                }
            }
        }
        for (unsigned c = 0; c < candidates.Size(); c++) {
            Instance *t = static_cast<Instance *>(candidates.At(c));
            if (checks && (!same_process(f, t) || f->IsRamWritePortImmediateUpdate() != t->IsRamWritePortImmediateUpdate() ||
                           blocked(f, t))) {
                continue;
            }
            // Marked beforehand and unmarked on refusal, so t is not needed after a merge; only
            // its address is kept in the set.
            merged.Insert(t);
            if (!f->View()->MergeEquivalentInsts(f, t)) merged.Remove(t);
        }
    }
    // Reads that one multiplexer chooses between.
    for (unsigned m = 0; m < muxes.Size(); m++) {
        Array *reads = static_cast<Array *>(mux_reads.GetValue(muxes.At(m)));
        // Pairs here need not have equal keys: the same view and the one shared multiplexer make
        // them candidates, provided no immediate write separates them.
        for (unsigned a = 0; a < reads->Size(); a++) {
            Instance *e = static_cast<Instance *>(reads->At(a));
            if (merged.Get(e)) continue;
            for (unsigned b = a + 1; b < reads->Size(); b++) {
                Instance *g = static_cast<Instance *>(reads->At(b));
                if (merged.Get(g) || g->View() != e->View()) continue;
                DRAVIK_ASSERT(!e->IsRamWritePortImmediateUpdate());
                DRAVIK_ASSERT(!g->IsRamWritePortImmediateUpdate());
                if (checks && !same_process(e, g)) continue;
                unsigned write_between = 0;
                unsigned i = index_of(e), j = index_of(g);
                // For positions 4 and 1 the loop looks at 2 and 3. Without checks it does not run
                // at all, and the pair goes straight to the merge.
                for (unsigned k = (i < j ? i : j) + 1; checks && k < (i < j ? j : i); k++) {
                    Instance *between = static_cast<Instance *>(order.At(k));
                    if (!merged.Get(between) && IsBlockingWrite(between)) write_between = 1;
                }
                if (write_between) continue;
                merged.Insert(g);
                if (!e->View()->MergeEquivalentInsts(e, g)) merged.Remove(g);
            }
        }
        delete reads;
    }
    unsigned after = NumOfPortRefs();
    // Merging may disturb the order of the references, and with immediate writes that order
    // decides what a read sees, so it is rebuilt from the order recorded at the start.
    if (after < before && !RuntimeVariables::GetInt("db_change_inplace_ram_blocking_write_before_read")) {
        // The references that are left, in their old order.
        Array left(after);
        for (unsigned i = 0; i < order.Size(); i++) {
            Instance *inst = static_cast<Instance *>(order.At(i));
            if (!merged.Get(inst)) left.InsertLast(inst);
        }
        ReconnectRamPorts(this, &left);
    }
    return before - NumOfPortRefs();
}
