/*
 * Holds the contents of one netlist: ports, nets, instances, state machines, parameters and type
 * ranges, in tables by name made on first use. An object comes in through an Add method, which
 * settles its name against those taken, files it and sets its owner; the Remove methods take it
 * out without deleting it. Running counters name unnamed objects, and the hash found while naming
 * is reused for the filing. Instances of a netlist that stand in others are tracked as a mere
 * count until a set is needed. The copy constructor rebuilds the contents through the same Add
 * methods.
 */
#include "Netlist.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "Array.h"
#include "BlockPool.h"
#include "Cell.h"
#include "ContainerNaming.h"
#include "CountedNames.h"
#include "DatabaseUtil.h"
#include "HashSlotsImpl.h"
#include "Fsm.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "TypeRange.h"

// Explicit instantiation emits the member code of both tables here, where HashSlotsImpl.h is
// included.
template class HashSlotTable<NameSlot<Net>, true>;
template class HashSlotTable<NameSlot<Instance>, true>;

Netlist *Netlist::_present_design = nullptr;
// While this is not zero, AddInst marks each instance added to a non-operator netlist with the
// attribute "indexed_expression".
int Netlist::_indexed_expression_depth = 0;

// Answers 1 when the conversions in format are exactly the letters of conversions, in order, each
// written plainly after its percent sign. "%s_%u" fits "su"; "%5u" does not fit "u", because the
// character after the percent sign is '5'. A doubled percent sign counts as text, and a null
// format answers 0.
unsigned DbFormatTakes(const char *format, const char *conversions)
{
    if (!format) return 0;
    const char *next = conversions;
    for (const char *p = format; *p; p++) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            p++;
            continue;
        }
        if (p[1] != *next) return 0;
        next++;
        p++;
    }
    return *next ? 0 : 1;
}

// Formats into a new string that the caller frees with Strings::free. A failed vsnprintf gives an
// empty string, not null. Strings::allocate is passed the length without the terminator, although
// length + 1 bytes are written.
char *DbFormat(const char *format, ...)
{
    // Most texts (generated names) fit the local buffer: formatted once, then copied.
    char local[128];
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args, so the second pass over a long text needs its own copy of
    // the list, made before that call.
    va_list again;
    va_copy(again, args);
    int length = vsnprintf(local, sizeof(local), format, args);
    va_end(args);
    if (length < 0) {
        length = 0;
        local[0] = 0;
    }
    char *text = Strings::allocate((unsigned long)length);
    // 127 characters and the terminator still fit the local buffer; from 128 on the local text is
    // cut short, so the whole is formatted again into the string.
    if ((size_t)length < sizeof(local)) {
        memcpy(text, local, (size_t)length + 1);
    } else {
        vsnprintf(text, (size_t)length + 1, format, again);
    }
    va_end(again);
    return text;
}

namespace {

// Frees the texts of a map whose keys and values it owns.
void FreeTextMap(Map *map, unsigned free_keys)
{
    if (!map) return;
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) {
        if (free_keys) Strings::free(static_cast<char *>(item->Key()));
        Strings::free(static_cast<char *>(item->Value()));
    }
    delete map;
}

// Tries the exact name by hash first, and walks the whole table only when that misses and
// case_insensitive is set. Of several names that differ just in case, the first in walk order is
// answered. A null table or name answers null.
template <class T>
T *Lookup(const Map *table, const char *name, unsigned case_insensitive)
{
    if (!table || !name) return nullptr;
    T *found = static_cast<T *>(table->GetValue(name));
    if (found || !case_insensitive) return found;
    MapIterator iter;
    for (iter.First(table); MapItem *item = iter.Item(); iter.Next()) {
        if (Strings::equal_nocase(static_cast<const char *>(item->Key()), name)) return static_cast<T *>(item->Value());
    }
    return nullptr;
}

template <class T>
T *Lookup(const NameTable<T> *table, const char *name, unsigned case_insensitive)
{
    if (!table || !name) return nullptr;
    T *found = table->GetValue(name);
    if (found || !case_insensitive) return found;
    NameTableIterator<T> iter;
    for (iter.First(table); NameSlot<T> *item = iter.Item(); iter.Next()) {
        if (Strings::equal_nocase(static_cast<const char *>(item->Key()), name)) return static_cast<T *>(item->Value());
    }
    return nullptr;
}

// Tells NameNewInst which types get register names such as "q~reg1" on a clash.
unsigned IsFlipFlopType(unsigned type) { return type == PRIM_DFF || type == PRIM_DFFRS; }

// The decimal text of the last value a counter took, for a few counters of this thread:
// most names take the value after the one before in their counter, whose text is the last
// one counted up by one. The value kept tells whether the text still answers the counter.
struct CounterText {
    // The address of the counter serves as the key. Should another counter come to live at the
    // same address, the kept text still cannot mislead: it is used only when value is one below
    // the new value, and otherwise written afresh.
    const unsigned *counter = nullptr;
    unsigned value = 0;
    // Zero marks an entry without a text, which makes CountUp convert the number in full.
    unsigned length = 0;
    // Ten digits hold the largest 32-bit value; there is no terminator, and CountUp copies all 12
    // bytes whatever the length.
    char digits[12] = {};
    // The table hash of a name of these digits after a prefix, folded from seed (the hash of
    // the prefix); valid while hashed: a step of the last digit without a carry adds one.
    unsigned seed = 0;
    // Hash of the prefix and digits as they stood after the last hashed call.
    unsigned hash = 0;
    // Cleared by a call that steps the digits without a hash, since the hash then belongs to an
    // older text.
    bool hashed = false;
};
constexpr unsigned kCounterTexts = 4;
struct CounterTexts {
    CounterText entries[kCounterTexts];
    // Counts the entries handed out; its remainder by kCounterTexts picks the one to reuse, so the
    // entries are replaced in turn.
    unsigned next = 0;
};
// One set for each thread, so the kept texts need no lock.
thread_local CounterTexts t_counter_texts;

// Steps the counter and writes the decimal text of its new value at out, which has room for
// the 12 bytes of a kept text (no terminator); answers the text's length. With hash given,
// *hash is StringKeyHash of a prefix whose own hash is seed, followed by the text.
unsigned CountUp(unsigned *counter, char *out, CounterTexts &texts, unsigned seed = 0, unsigned *hash = nullptr)
{
    // The counter moves even if the caller then rejects the name, so a number is tried once. After
    // the largest unsigned value it wraps to 0, and the test on value below sends that case to the
    // full conversion.
    const unsigned value = ++*counter;
    CounterText *entry = nullptr;
    for (CounterText &e : texts.entries) {
        if (e.counter == counter) {
            entry = &e;
            break;
        }
    }
    if (!entry) {
        entry = &texts.entries[texts.next++ % kCounterTexts];
        entry->counter = counter;
        entry->length = 0;
    }
    bool plus_one = false;
    // Counts the kept text up in place, from the right. From "1299" the two nines become zeros, i
    // stops at 2 and the '2' before them is raised, giving "1300". A last digit of '9' leaves
    // plus_one false, because the carry changes more than one character.
    if (entry->length && value && entry->value + 1 == value) {
        unsigned i = entry->length;
        plus_one = entry->digits[i - 1] != '9';
        while (i && entry->digits[i - 1] == '9') entry->digits[--i] = '0';
        if (i) {
            entry->digits[i - 1]++;
        } else {
            // The number was all nines: "999" has become "000", which moves one place right to
            // make room for the '1' of "1000". memmove is needed as the ranges overlap, and it
            // gets the length from before the increment.
            memmove(entry->digits + 1, entry->digits, entry->length++);
            entry->digits[0] = '1';
        }
    } else {
        char reversed[10];
        unsigned n = 0;
        // Digits come out lowest first and are turned round below. The test on n gives the value 0
        // one digit instead of none.
        for (unsigned v = value; v || !n; v /= 10) reversed[n++] = (char)('0' + v % 10);
        entry->length = n;
        for (unsigned k = 0; k < n; k++) entry->digits[k] = reversed[n - 1 - k];
    }
    entry->value = value;
    if (hash) {
        // The hash multiplies by 33 and adds the next character, so the last character enters it
        // by plain addition: going from "n12" to "n13" adds one. From "n19" to "n20" two
        // characters change and the text is hashed again from the seed. The shortcut also needs
        // the kept hash to belong to the previous value and the same prefix.
        if (entry->hashed && entry->seed == seed && plus_one) {
            entry->hash++;
        } else {
            entry->hash = StringKeyHash(entry->digits, entry->length, seed);
            entry->seed = seed;
        }
        entry->hashed = true;
        *hash = entry->hash;
    } else {
        // The digits have moved on without their hash, so the next call that wants one must fold
        // it anew.
        entry->hashed = false;
    }
    // The fixed size spares a variable-length copy. Bytes after the length answered are leftovers,
    // so the callers put the terminator there themselves.
    memcpy(out, entry->digits, sizeof(entry->digits));
    return entry->length;
}

// "<prefix><n>" from a running counter, until is_free accepts one.
// Written by hand: every unnamed instance and net takes one, and formatting them costs
// several times the rest of naming.
template <class IsFree>
char *CountedName(const char *prefix, unsigned *counter, IsFree is_free)
{
    // A prefix and up to ten digits; the string handed back has the length of the name.
    char candidate[32];
    const unsigned long length = Strings::len(prefix);
    // The 32-byte buffer leaves a prefix at most 20 characters, as CountUp writes 12 bytes behind
    // it.
    DRAVIK_ASSERT(length + sizeof(CounterText::digits) <= sizeof(candidate));
    memcpy(candidate, prefix, length);
    CounterTexts &texts = t_counter_texts;
    const char *end = candidate;
    // Rejected numbers are spent: with the counter at 4 and "p5" taken, the name is "p6" and the
    // counter stays at 6.
    do {
        char *p = candidate + length + CountUp(counter, candidate + length, texts);
        *p = 0;
        end = p;
    } while (!is_free(candidate));
    char *name = Strings::allocate((unsigned long)(end - candidate));
    memcpy(name, candidate, (size_t)(end - candidate) + 1);
    return name;
}

// The same for a one-letter prefix with shared texts ('n', 'i'): the name taken is the shared
// text of the number where there is one, for AdoptName; else a new string.
// is_free takes the candidate and its StringKeyHash, which is kept from name to name.
template <class IsFree>
char *SharedCountedName(char prefix, unsigned *counter, IsFree is_free)
{
    char candidate[32];
    candidate[0] = prefix;
    CounterTexts &texts = t_counter_texts;
    // CountUp folds the digits onto this hash of the one-letter prefix, so that the result equals
    // the hash of the whole name.
    const unsigned seed = StringKeyHash(&prefix, 1);
    unsigned length, hash;
    do {
        length = CountUp(counter, candidate + 1, texts, seed, &hash);
        candidate[1 + length] = 0;
        DRAVIK_COSTLY_ASSERT(hash == StringKeyHash(candidate));
    } while (!is_free(candidate, hash));
    // The text is written when the name is first read: the net and instance tables read
    // their keys through their objects' names.
    if (char *shared = CountedNames::Place(prefix, *counter, length)) return shared;
    // Without a shared text the name gets a string of its own; length + 2 covers the prefix, the
    // digits and the terminator.
    char *name = Strings::allocate(1 + length);
    memcpy(name, candidate, length + 2);
    return name;
}

// StringKeyHash(name) of a non-null name, with its last character (0 for an empty name).
[[gnu::always_inline]] inline unsigned HashWithLast(const char *name, unsigned char *last)
{
    // Folds the first eight characters in line, one at a time, so nothing is read past the
    // terminator of a short name. The result must agree with StringKeyHash, because the same
    // tables are searched with hashes from both. For "w[3]" the loop ends at the fifth position
    // with ']' as the last character.
    unsigned h = 5381;
    unsigned char c = 0;
    for (unsigned i = 0; i < 8; i++) {
        if (!name[i]) {
            *last = c;
            return h;
        }
        c = (unsigned char)name[i];
        h = h * 33 + c;
    }
    // A longer name continues from the hash so far, passed on as the seed. With exactly eight
    // characters rest is 0 and the last character is the one already in c.
    const unsigned long rest = __builtin_strlen(name + 8);
    *last = rest ? (unsigned char)name[8 + rest - 1] : c;
    return StringKeyHash(name + 8, rest, h);
}

// Whether a name has the form of a counted name of the prefix: the prefix, then digits.
unsigned HasCountedForm(const char *name, char prefix)
{
    // "n12" has the form; "n", "net" and "n1a" do not. "n007" has it too, though no counter writes
    // leading zeros: that merely turns on look-ups that were not needed. The callers use the
    // answer to raise flags, so erring in this direction keeps names unique.
    if (!name || name[0] != prefix || !name[1]) return 0;
    for (const char *p = name + 1; *p; p++)
        if (*p < '0' || *p > '9') return 0;
    return 1;
}

// "<taken>_2", "<taken>_3", ... until is_free accepts one.
template <class IsFree>
char *SuffixedName(const char *taken, IsFree is_free)
{
    // The caller frees the result. Each rejected candidate is freed at the start of the next
    // round, and k runs until a name is free: with "a" and "a_2" taken the answer is "a_3".
    char *candidate = nullptr;
    for (unsigned k = 2;; k++) {
        Strings::free(candidate);
        candidate = DbFormat("%s_%u", taken, k);
        if (is_free(candidate)) return candidate;
    }
}

// Files a named object under its name in a table made on first use, owned by owner.
template <class T>
T *Register(Map *&table, T *object, Netlist *owner)
{
    // The key is the text the object itself holds, so the name must be settled before this call. A
    // name already in the table leaves the object without an owner.
    if (!table) table = new Map(STRING_HASH, 2);
    unsigned inserted = table->Insert(object->Name(), object);
    DRAVIK_ASSERT(inserted && "0");
    if (inserted) object->SetOwner(owner);
    return object;
}

// Whether a name table (keyed by STRING_HASH) holds an object of the name whose hash is given.
unsigned Holds(const Map *table, const char *name, unsigned hash)
{
    const MapItem *item = table ? table->GetItemWithHash(name, hash) : nullptr;
    // An entry with a null value counts as absent, as it does for the look-ups through GetValue.
    return item && item->Value() ? 1 : 0;
}

// The same question for a name table, whose entries have no separate value to test.
template <class T>
unsigned Holds(const NameTable<T> *table, const char *name, unsigned hash)
{
    return table && table->GetItemWithHash(name, hash) ? 1 : 0;
}

// Register for a name table, which is given no key: it reads the name from the object.
template <class T>
T *Register(NameTable<T> *&table, T *object, Netlist *owner)
{
    if (!table) table = new NameTable<T>(2);
    unsigned inserted = table->Insert(object);
    DRAVIK_ASSERT(inserted && "0");
    if (inserted) object->SetOwner(owner);
    return object;
}

// Skips the search for an equal name, so the caller must have found the name free and must pass
// the hash of that very name, as later look-ups go by it.
template <class T>
T *RegisterFree(NameTable<T> *&table, T *object, Netlist *owner, unsigned hash)
{
    if (!table) table = new NameTable<T>(2);
    table->InsertAbsent(object, hash);
    object->SetOwner(owner);
    return object;
}

// Register of an object whose name the caller has found free, with the name's hash.
template <class T>
T *RegisterFree(Map *&table, T *object, Netlist *owner, unsigned hash)
{
    if (!table) table = new Map(STRING_HASH, 2);
    table->InsertAbsent(object->Name(), object, hash);
    object->SetOwner(owner);
    return object;
}

} // namespace

// ---- Construction and destruction ----

Netlist::Netlist(const char *name, LineFileWord linefile)
    : DesignObj(name, linefile), _ports(nullptr), _port_buses(nullptr), _nets(nullptr), _net_buses(nullptr),
      _insts(nullptr), _fsms(nullptr), _refs(nullptr), _params(nullptr), _param_types(nullptr),
      _local_params(nullptr), _cell(nullptr), _time_stamp((unsigned)time(nullptr)), _timescale(nullptr),
      _inst_counter(0), _port_counter(0), _net_counter(0), _fsm_counter(0),
      _cell_type_counters(new Map(POINTER_HASH, 2)), _auto_inst_names(new Array(2)), _type_ranges(nullptr),
      _id_vs_netbus(nullptr), _port_ref_index(nullptr)
{
    // The stack of naming areas starts with this entry, and PopAutoInstName leaves the last one in
    // place, so there is a current area at all times.
    _auto_inst_names->InsertLast(Strings::dup("comb"));
}

// The order below matters. Nets come first, because buses, ports and instances are tied to them by
// name; ports precede port buses, and instances precede state machines, whose registers are looked
// up among them. The copy starts without a cell and without references. It takes over the naming
// counters, so names made later go on from those of the source.
Netlist::Netlist(const Netlist &source, Map *old_to_new)
    : DesignObj(source), _ports(nullptr), _port_buses(nullptr), _nets(nullptr), _net_buses(nullptr),
      _insts(nullptr), _fsms(nullptr), _refs(nullptr), _params(nullptr), _param_types(nullptr),
      _local_params(nullptr), _cell(nullptr), _time_stamp(source._time_stamp),
      _timescale(Strings::dup(source._timescale)), _inst_counter(source._inst_counter),
      _port_counter(source._port_counter), _net_counter(source._net_counter), _fsm_counter(source._fsm_counter),
      _cell_type_counters(new Map(*source._cell_type_counters)), _auto_inst_names(new Array(2)),
      _type_ranges(nullptr), _id_vs_netbus(nullptr), _port_ref_index(nullptr)
{
    for (unsigned i = 0; i < source._auto_inst_names->Size(); i++) {
        _auto_inst_names->InsertLast(Strings::dup(static_cast<const char *>(source._auto_inst_names->At(i))));
    }
    MapIterator iter;
    if (source._params) {
        _param_types = new Map(STRING_HASH, 2);
        for (iter.First(source._params); MapItem *item = iter.Item(); iter.Next()) {
            AddParam(static_cast<const char *>(item->Key()), static_cast<const char *>(item->Value()));
        }
    }
    if (source._local_params) {
        for (iter.First(source._local_params); MapItem *item = iter.Item(); iter.Next()) {
            AddLocalParam(static_cast<const char *>(item->Key()), static_cast<const char *>(item->Value()));
        }
    }
    // A net of the source in the copy: same name here, or in the copy of its own netlist.
    auto resolve = [&](Net *net) -> Net * {
        if (!net) return nullptr;
        if (net->Owner() == &source) {
            Net *new_net = GetNet(net->Name());
            DRAVIK_ASSERT(new_net);
            return new_net;
        }
        // For a net owned by another netlist, old_to_new leads from that owner to its copy.
        // Without the map, or when the copy has no net of that name, the original net itself is
        // used.
        Netlist *other_copy = old_to_new ? static_cast<Netlist *>(old_to_new->GetValue(net->Owner())) : nullptr;
        Net *mapped = other_copy ? other_copy->GetNet(net->Name()) : nullptr;
        return mapped ? mapped : net;
    };
    if (source._nets) {
        NetTableIterator net_iter;
        for (net_iter.First(source._nets); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
            // Names are unique in the source, so each net finds its name free here and keeps it;
            // the look-ups by name further down rely on that.
            AddNet(static_cast<Net *>(item->Value())->Copy());
        }
    }
    if (source._net_buses) {
        for (iter.First(source._net_buses); MapItem *item = iter.Item(); iter.Next()) {
            const NetBus *bus = static_cast<const NetBus *>(item->Value());
            NetBus *new_bus = AddNetBus(bus->Copy());
            // GetNetAt counts positions, whereas SetNet wants the index of the net in the range of
            // the bus, hence IndexOf. Positions without a net stay empty in the copy.
            for (unsigned position = 0; position < bus->NumOfPositions(); position++) {
                Net *net = bus->GetNetAt(position);
                if (net) new_bus->SetNet(resolve(net), bus->IndexOf(net));
            }
        }
    }
    if (source._ports) {
        for (iter.First(source._ports); MapItem *item = iter.Item(); iter.Next()) {
            const Port *port = static_cast<const Port *>(item->Value());
            Port *new_port = AddPort(port->Copy());
            if (port->GetNet()) resolve(port->GetNet())->ConnectPort(new_port);
        }
    }
    if (source._port_buses) {
        for (iter.First(source._port_buses); MapItem *item = iter.Item(); iter.Next()) {
            const PortBus *bus = static_cast<const PortBus *>(item->Value());
            PortBus *new_bus = AddPortBus(bus->Copy());
            SetIterator member_iter;
            for (member_iter.First(bus->GetPorts()); SetItem *member = member_iter.Item(); member_iter.Next()) {
                // The member ports were added just before; the copied bus must refer to those and
                // not to the ports of the source.
                Port *new_port = GetPort(static_cast<const Port *>(member->Key())->Name());
                DRAVIK_ASSERT(new_port);
                new_bus->AddPort(new_port);
            }
        }
    }
    if (source._insts) {
        InstTableIterator inst_iter;
        for (inst_iter.First(source._insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
            const Instance *inst = static_cast<const Instance *>(item->Value());
            Instance *new_inst = AddInst(inst->Copy());
            PortRefIterator ref_iter;
            for (ref_iter.First(inst->GetPortRefs()); PortRefEntry *ref_item = ref_iter.Item(); ref_iter.Next()) {
                const PortRef *ref = static_cast<const PortRef *>(ref_item->Value());
                // The port belongs to the view of the instance, which is not copied here, so it is
                // passed on unchanged; just the net is translated.
                if (ref->GetNet()) new_inst->Connect(ref->GetPort(), resolve(ref->GetNet()));
            }
        }
    }
    if (source._fsms) {
        for (iter.First(source._fsms); MapItem *item = iter.Item(); iter.Next()) {
            const Fsm *fsm = static_cast<const Fsm *>(item->Value());
            Fsm *new_fsm = AddFsm(fsm->Copy());
            MapIterator reg_iter;
            for (reg_iter.First(fsm->GetStateDffs()); MapItem *reg = reg_iter.Item(); reg_iter.Next()) {
                // In the map of state registers the key is the instance and the value the text of
                // its state code. The register is found by name, which is why the instances had to
                // be copied before.
                Instance *new_dff = GetInst(static_cast<const Instance *>(reg->Key())->Name());
                DRAVIK_ASSERT(new_dff);
                new_fsm->AddStateDff(new_dff, static_cast<const char *>(reg->Value()));
            }
        }
    }
    if (source._type_ranges) {
        for (iter.First(source._type_ranges); MapItem *item = iter.Item(); iter.Next()) {
            // AddTypeRange takes over the copied range and the key text is duplicated there, so
            // nothing is shared with the source.
            AddTypeRange(static_cast<const char *>(item->Key()), static_cast<TypeRange *>(item->Value())->Copy());
        }
    }
    // AddIdVsNetBus tests the setting too; asking here saves the walk when it is off.
    if (source._id_vs_netbus && RuntimeVariables::GetInt("db_add_id_vs_netbus_map")) {
        for (iter.First(source._id_vs_netbus); MapItem *item = iter.Item(); iter.Next()) {
            SetIterator member_iter;
            for (member_iter.First(static_cast<Set *>(item->Value())); SetItem *member = member_iter.Item();
                 member_iter.Next()) {
                const DesignObj *obj = static_cast<const DesignObj *>(member->Key());
                // Nets and net buses share one name space but live in two tables, so the kind of
                // the object decides where its counterpart is searched. An object without one is
                // passed over.
                DesignObj *new_obj = obj->IsNet() ? static_cast<DesignObj *>(GetNet(obj->Name()))
                                                  : static_cast<DesignObj *>(GetNetBus(obj->Name()));
                if (new_obj) AddIdVsNetBus(static_cast<const char *>(item->Key()), new_obj);
            }
        }
    }
}

// Takes the netlist apart from the outside in. It leaves its cell, then deletes the instances of
// this netlist that stand in others, then lets go of the counts kept for its own instances, and
// after that deletes its contents, with buses and state machines ahead of nets, ports and
// instances. The tables and texts go last.
Netlist::~Netlist()
{
    // Keeps the static pointer from outliving the netlist it names.
    if (_present_design == this) _present_design = nullptr;
    if (_cell) _cell->RemoveNetlist(this);
    _cell = nullptr;
    if (_id_vs_netbus) {
        MapIterator iter;
        for (iter.First(_id_vs_netbus); MapItem *item = iter.Item(); iter.Next()) {
            // The map owns its key texts and the sets, while the objects in the sets belong to the
            // net tables and are deleted with those.
            Strings::free(static_cast<char *>(item->Key()));
            delete static_cast<Set *>(item->Value());
        }
        delete _id_vs_netbus;
        // With the pointer cleared, ForgetIdVsNetBusObject returns at once if it is called while
        // the nets are being deleted.
        _id_vs_netbus = nullptr;
    }
    // Instances of this netlist elsewhere go first, the latest first; each leaves this set as
    // it dies. They are listed before: taking the set's last one each time would pass all
    // the slots freed before it, and a primitive has an instance per gate of the design.
    if (GetRefs() && _refs->Size()) {
        Array doomed(_refs->Size());
        SetIterator iter;
        for (iter.First(_refs); SetItem *item = iter.Item(); iter.Next()) doomed.InsertLast(item->Key());
        // Deleting one instance may take others with it, so each pointer is looked up in the set
        // before it is used; one that has left the set is skipped unread. The loop after this
        // block deletes whatever the set still holds.
        for (unsigned i = doomed.Size(); i-- > 0;)
            if (_refs->Get(doomed.At(i))) delete static_cast<Instance *>(doomed.At(i));
    }
    while (_refs && _refs->Size()) delete static_cast<Instance *>(_refs->GetLast());
    delete _refs;
    _refs = nullptr;

    MapIterator iter;
    // This comes before the instances are deleted: the views that counted them forget their counts
    // at once, so RemoveRef has no reason to build a set for instances about to die.
    DropOwnedRefs();
    DisownAndDeleteAll<PortBus>(_port_buses);
    DisownAndDeleteAll<NetBus>(_net_buses);
    DisownAndDeleteAll<Fsm>(_fsms);
    DisownAndDeleteAll<Net>(_nets);
    DisownAndDeleteAll<Port>(_ports);
    DisownAndDeleteAll<Instance>(_insts);
    delete _port_buses;
    delete _net_buses;
    delete _fsms;
    delete _nets;
    delete _ports;
    delete _insts;
    delete _counting_views;
    // The block is given back with the size it was allocated with, not the number of positions
    // used: with three ports noted that is still room for eight pointers.
    if (_position_ports) BlockPool::Free(_position_ports, (size_t)_position_room * sizeof(Port *));

    // The keys of _param_types are the same strings as those of _params, so they are left alone
    // here and freed once, by the next call.
    FreeTextMap(_param_types, 0);
    FreeTextMap(_params, 1);
    FreeTextMap(_local_params, 1);
    if (_type_ranges) {
        for (iter.First(_type_ranges); MapItem *item = iter.Item(); iter.Next()) {
            Strings::free(static_cast<char *>(item->Key()));
            delete static_cast<TypeRange *>(item->Value());
        }
        delete _type_ranges;
    }
    Strings::free(_timescale);
    delete _cell_type_counters;
    while (_auto_inst_names->Size()) Strings::free(static_cast<char *>(_auto_inst_names->RemoveLast()));
    delete _auto_inst_names;
    delete _port_ref_index;
}

// The netlist leaves its cell while it still has the old name and enters again under the new one.
// The cell is kept in a local variable across the removal. Name() is read at the end, so the
// caller gets the name the netlist really holds after it has entered again.
const char *Netlist::SetName(const char *name)
{
    Cell *cell = _cell;
    if (!cell) return RenameTo(name);
    cell->RemoveNetlist(this);
    RenameTo(name);
    cell->AddNetlist(this);
    return Name();
}

// Adds the netlist itself, its tables and the objects it owns. Tables not made yet add nothing.
unsigned long Netlist::MemSize() const
{
    unsigned long size = DesignObj::MemSize() + sizeof(*this);
    if (_nets) size += _nets->MemoryUsage() + MemSizeOfAll<Net>(_nets);
    if (_insts) size += _insts->MemoryUsage() + MemSizeOfAll<Instance>(_insts);
    const Map *owned[] = {_ports, _port_buses, _net_buses, _fsms};
    for (const Map *table : owned) {
        if (!table) continue;
        size += table->MemoryUsage() + MemSizeOfAll<DesignObj>(table);
    }
    const Map *texts[] = {_params, _local_params};
    for (const Map *table : texts) {
        if (!table) continue;
        size += table->MemoryUsage();
        MapIterator iter;
        for (iter.First(table); MapItem *item = iter.Item(); iter.Next()) {
            // The 2 stands for the terminators of the key and the value.
            size += Strings::len(static_cast<const char *>(item->Key())) +
                    Strings::len(static_cast<const char *>(item->Value())) + 2;
        }
    }
    // Just the table is counted: the instances in it are owned by the netlists they stand in and
    // show up in the sizes of those.
    if (_refs) size += _refs->MemoryUsage();
    if (_param_types) size += _param_types->MemoryUsage();
    if (_type_ranges) size += _type_ranges->MemoryUsage();
    return size;
}

// ---- The whole ----

unsigned Netlist::IsBlackBox() const
{
    // The present design is never a black box, not even when it is empty.
    if (this == _present_design) return 0;
    if (NumOfInsts()) return 0;
    return NumOfNets() ? 0 : 1;
}

// Weaker than IsBlackBox: nets are allowed as long as none of them joins two ports. An input and
// an output on the same net make a feed-through, which counts as logic here. An instance always
// counts.
unsigned Netlist::HasNoLogic() const
{
    if (this == _present_design) return 0;
    if (NumOfInsts()) return 0;
    if (!NumOfNets()) return 1;
    MapIterator iter;
    for (iter.First(_ports); MapItem *item = iter.Item(); iter.Next()) {
        const Net *net = static_cast<const Port *>(item->Value())->GetNet();
        if (net && net->NumOfPorts() >= 2) return 0;
    }
    return 1;
}

// The attribute goes before the name of the cell. A netlist with neither answers null.
const char *Netlist::CellName() const
{
    const char *cell_name = GetAttValue(" cell_name");
    if (cell_name) return cell_name;
    return _cell ? _cell->Name() : nullptr;
}

void Netlist::SetTimescale(const char *timescale)
{
    // Copied before the old text is freed, so that passing in the netlist's own timescale works.
    char *copy = Strings::dup(timescale);
    Strings::free(_timescale);
    _timescale = copy;
}

// ---- Counts ----

unsigned Netlist::NumOfPorts() const { return _ports ? _ports->Size() : 0; }
unsigned Netlist::NumOfPortBuses() const { return _port_buses ? _port_buses->Size() : 0; }
unsigned Netlist::NumOfNets() const { return _nets ? _nets->Size() : 0; }
unsigned Netlist::NumOfNetBuses() const { return _net_buses ? _net_buses->Size() : 0; }
unsigned Netlist::NumOfInsts() const { return _insts ? _insts->Size() : 0; }
unsigned Netlist::NumOfFsms() const { return _fsms ? _fsms->Size() : 0; }
unsigned Netlist::NumOfParams() const { return _params ? _params->Size() : 0; }
unsigned Netlist::NumOfLocalParams() const { return _local_params ? _local_params->Size() : 0; }
// Answers without building the set. While instances are merely counted, the number is the count
// plus the one still waiting for its owner: 3 counted and 1 waiting make 4.
unsigned Netlist::NumOfRefs() const { return _refs ? _refs->Size() : _ref_count + (_ref_pending ? 1 : 0); }

// ---- Ports ----

unsigned Netlist::PortNameFree(const char *name) const
{
    return !(_ports && _ports->GetValue(name)) && !(_port_buses && _port_buses->GetValue(name));
}

// Ports and port buses share one name space; the object that gives way records the name
// it had in " orig_port_name" (only the first time).
void Netlist::UniquifyPortName(Port *port)
{
    if (!port) return;
    const char *name = port->Name();
    if (!name) {
        // Unnamed ports take "p<n>", drawn from a counter that port buses use as well; both kinds
        // of name are tested, so the two cannot collide.
        char *candidate = CountedName("p", &_port_counter, [this](const char *c) { return PortNameFree(c); });
        port->SetName(candidate);
        Strings::free(candidate);
        return;
    }
    if (PortNameFree(name)) return;
    char *candidate = SuffixedName(name, [this](const char *c) { return PortNameFree(c); });
    Port *existing = _ports ? static_cast<Port *>(_ports->GetValue(name)) : nullptr;
    DesignObj *taker;
    if (existing) {
        // A port already here gives way when it was not declared by the user or is a member of a
        // bus; otherwise the new port does. So a user-declared single port "a" keeps its name and
        // the newcomer becomes "a_2".
        taker = (!existing->IsUserDeclared() || existing->Bus()) ? static_cast<DesignObj *>(existing) : port;
    } else {
        // No port has the name, so a port bus must, and _port_buses is not null. A new port that
        // belongs to a bus gives way to it; a single port makes the bus give way.
        taker = port->Bus() ? static_cast<DesignObj *>(port)
                            : static_cast<DesignObj *>(static_cast<PortBus *>(_port_buses->GetValue(name)));
    }
    // name may point into the text the port holds, so it is used for the attribute before SetName
    // replaces that text.
    if (!taker->GetAtt(" orig_port_name")) taker->AddAtt(new Att(" orig_port_name", name));
    // When the one renamed is already filed, its table entry has to follow the new name: Register,
    // which AddPort calls next, expects the old name to be free.
    taker->SetName(candidate);
    Strings::free(candidate);
}

// Hands out the next position and notes the port there. The room starts at 8 and doubles when full
// (8, 16, 32), so the copying stays cheap however many ports come.
unsigned Netlist::TakePortPosition(Port *port)
{
    if (_port_positions == _position_room) {
        const unsigned room = _position_room ? 2 * _position_room : 8;
        Port **ports = static_cast<Port **>(BlockPool::AllocateAny((size_t)room * sizeof(Port *)));
        if (_position_ports) {
            memcpy(ports, _position_ports, (size_t)_port_positions * sizeof(Port *));
            BlockPool::Free(_position_ports, (size_t)_position_room * sizeof(Port *));
        }
        _position_ports = ports;
        _position_room = room;
    }
    _position_ports[_port_positions] = port;
    return _port_positions++;
}

void Netlist::ForgetPortPosition(const Port *port)
{
    const unsigned position = port->Position();
    // The place is emptied and not closed up, so the positions of the other ports stay valid. The
    // comparison protects the place of another port when this one's position was not handed out
    // here.
    if (position < _port_positions && _position_ports[position] == port) _position_ports[position] = nullptr;
}

// The netlist owns the port afterwards. A port that already has an owner is handed back untouched,
// so the caller must take it out of its old netlist first.
Port *Netlist::AddPort(Port *port)
{
    if (!port) return nullptr;
    DRAVIK_ASSERT(!port->Owner());
    if (port->Owner()) return port;
    UniquifyPortName(port);
    // Counted instance names must also differ from port names. Once a port is called, say, "i7",
    // AddInst can no longer trust its counter alone and has to search the tables.
    if (HasCountedForm(port->Name(), 'i')) _inst_names_like_counted = 1;
    return Register(_ports, port, this);
}

Port *Netlist::InsertPort(unsigned index, Port *port)
{
    if (!AddPort(port)) return nullptr;
    DRAVIK_ASSERT(_ports);
    unsigned last = _ports->Size() - 1;
    // AddPort has put the new port at the end, at last, so an index from there on needs no move.
    if (index >= last || port->Owner() != this) return port;
    // Take the ports from index onward out and add them again after the new one.
    Array moved(last - index + 1);
    for (unsigned i = index; i < last; i++) moved.InsertLast(_ports->GetValueAt(i));
    // The order of the ports is the order of insertion, so the table is built anew. With ports a,
    // b, c and x inserted at index 1, AddPort gives a, b, c, x; b and c are set aside, and the new
    // table receives a, x, b, c. The ports themselves are not touched when the old table goes.
    Map *reordered = new Map(STRING_HASH, _ports->Size());
    for (unsigned i = 0; i < index; i++) {
        Port *p = static_cast<Port *>(_ports->GetValueAt(i));
        reordered->Insert(p->Name(), p);
    }
    reordered->Insert(port->Name(), port);
    for (unsigned i = 0; i < moved.Size(); i++) {
        Port *p = static_cast<Port *>(moved.At(i));
        reordered->Insert(p->Name(), p);
    }
    delete _ports;
    _ports = reordered;
    return port;
}

PortBus *Netlist::AddPortBus(PortBus *port_bus)
{
    if (!port_bus) return nullptr;
    DRAVIK_ASSERT(!port_bus->Owner());
    if (port_bus->Owner()) return port_bus;
    const char *name = port_bus->Name();
    if (!name) {
        char *candidate = CountedName("p", &_port_counter, [this](const char *c) { return PortNameFree(c); });
        port_bus->SetName(candidate);
        Strings::free(candidate);
    } else if (!PortNameFree(name)) {
        char *candidate = SuffixedName(name, [this](const char *c) { return PortNameFree(c); });
        Port *existing = _ports ? static_cast<Port *>(_ports->GetValue(name)) : nullptr;
        DesignObj *taker;
        if (existing) {
            // Against an earlier port the rule is that of UniquifyPortName: a port that is
            // undeclared or part of a bus gives way, so a bus can have the name of its own member.
            taker = (!existing->IsUserDeclared() || existing->Bus()) ? static_cast<DesignObj *>(existing)
                                                                     : static_cast<DesignObj *>(port_bus);
        } else {
            // Between two port buses the earlier one is renamed and the new one keeps the name.
            taker = static_cast<PortBus *>(_port_buses->GetValue(name));
        }
        if (!taker->GetAtt(" orig_port_name")) taker->AddAtt(new Att(" orig_port_name", name));
        taker->SetName(candidate);
        Strings::free(candidate);
    }
    if (HasCountedForm(port_bus->Name(), 'i')) _inst_names_like_counted = 1;
    return Register(_port_buses, port_bus, this);
}

// The port is taken out under its present name and loses its owner, but is not deleted: it belongs
// to the caller from here on.
void Netlist::RemovePort(Port *port)
{
    if (!port || !_ports) return;
    DRAVIK_ASSERT(port->Owner() == this);
    if (port->Owner() != this) return;
    unsigned ret = _ports->Remove(port->Name());
    DRAVIK_ASSERT(ret);
    port->SetOwner(nullptr);
}

void Netlist::RemovePortBus(PortBus *port_bus)
{
    if (!port_bus || !_port_buses) return;
    DRAVIK_ASSERT(port_bus->Owner() == this);
    if (port_bus->Owner() != this) return;
    unsigned ret = _port_buses->Remove(port_bus->Name());
    DRAVIK_ASSERT(ret);
    port_bus->SetOwner(nullptr);
}

Port *Netlist::GetPort(const char *name, unsigned case_insensitive) const
{
    return Lookup<Port>(_ports, name, case_insensitive);
}

PortBus *Netlist::GetPortBus(const char *name, unsigned case_insensitive) const
{
    return Lookup<PortBus>(_port_buses, name, case_insensitive);
}

// The index follows the order of the table, the one InsertPort maintains. An index past the end
// answers null.
Port *Netlist::GetPortAt(unsigned index) const
{
    if (!_ports || index >= _ports->Size()) return nullptr;
    return static_cast<Port *>(_ports->GetValueAt(index));
}

unsigned Netlist::IndexOfPort(const Port *port) const
{
    if (!_ports || !port) return 0;
    return _ports->IndexOf(port->Name());
}

// Adds up the sizes of the ports whose names continue name after the separator, and lists them in
// out unless that is null. A port that is part of a bus is judged by the name of the bus. With
// "bus" and '.', the port "bus.data" matches, while "bus" and "bus2.data" do not.
unsigned long Netlist::CollectPortsByPrefix(const char *name, char separator, Array *out,
                                            unsigned case_insensitive) const
{
    if (!name || !_ports) return 0;
    unsigned long length = Strings::len(name);
    unsigned long total = 0;
    Set seen_buses(POINTER_HASH, 2);
    auto has_prefix = [&](const char *text) {
        // The text must be longer than the prefix, which also keeps the reading of text[length]
        // within the text.
        if (Strings::len(text) <= length || text[length] != separator) return false;
        for (unsigned long i = 0; i < length; i++) {
            char a = text[i], b = name[i];
            if (case_insensitive) {
                if (a >= 'A' && a <= 'Z') a = (char)(a - 'A' + 'a');
                if (b >= 'A' && b <= 'Z') b = (char)(b - 'A' + 'a');
            }
            if (a != b) return false;
        }
        return true;
    };
    MapIterator iter;
    for (iter.First(_ports); MapItem *item = iter.Item(); iter.Next()) {
        Port *port = static_cast<Port *>(item->Value());
        PortBus *bus = port->Bus();
        if (!bus) {
            if (has_prefix(port->Name())) {
                if (out) out->InsertLast(port);
                total += port->Size();
            }
            continue;
        }
        // Every member port leads to the same bus, so the bus is counted at its first member and
        // skipped at the rest.
        if (!seen_buses.Insert(bus)) continue;
        unsigned same = case_insensitive ? Strings::equal_nocase(bus->Name(), name) : Strings::equal(bus->Name(), name);
        // A bus with exactly the wanted name ends the search: its size is added to what was found
        // so far, and its ports are not listed in out.
        if (same) return total + bus->Size();
        if (has_prefix(bus->Name())) {
            SetIterator member_iter;
            for (member_iter.First(bus->GetPorts()); SetItem *member = member_iter.Item(); member_iter.Next()) {
                if (out) out->InsertLast(member->Key());
            }
            total += bus->Size();
        }
    }
    return total;
}

// ---- Nets ----

// Names an unnamed net or net bus "n<counter>", as NameInNetSpace does, and answers the hash
// of the name: it is hashed once for the look-ups and the entry.
unsigned Netlist::NameCountedNet(DesignObj *obj)
{
    // Filled in by the test below for each candidate, so at the end it is the hash of the accepted
    // one.
    unsigned hash = 0;
    char *candidate = SharedCountedName('n', &_net_counter, [&](const char *c, unsigned c_hash) {
        hash = c_hash;
        // As long as no net came in under a name of the counted form, the counter alone makes
        // names unique and both look-ups are skipped. A copied netlist has such names as given
        // ones, so AddNet and AddNetBus raise the flag and the search takes place.
        return !_net_names_like_counted || (!Holds(_nets, c, hash) && !Holds(_net_buses, c, hash));
    });
    // The string is handed over to the object, so unlike the names passed to SetName it is not
    // freed here.
    obj->AdoptName(candidate);
    return hash;
}

// Uses up one instance name and one net name as if a gate had been added with its output net,
// without making either. With the instance counter at 4 and no clashes, "i5" is skipped and the
// next unnamed instance becomes "i6".
void Netlist::SkipCountedGateNames()
{
    // The tests of AddInst and NameCountedNet: a name is skipped as a new object would skip it.
    Strings::free(CountedName("i", &_inst_counter, [&](const char *c) {
        const unsigned hash = StringKeyHash(c);
        return !_inst_names_like_counted ||
               (!Holds(_insts, c, hash) && !Holds(_ports, c, hash) && !Holds(_port_buses, c, hash));
    }));
    SkipCountedNetName();
}

void Netlist::SkipCountedNetName()
{
    Strings::free(CountedName("n", &_net_counter, [&](const char *c) {
        const unsigned hash = StringKeyHash(c);
        return !_net_names_like_counted || (!Holds(_nets, c, hash) && !Holds(_net_buses, c, hash));
    }));
}

unsigned Netlist::NetNameFree(const char *name) const
{
    return !(_nets && _nets->GetValue(name)) && !(_net_buses && _net_buses->GetValue(name));
}

// Lets the type range follow an object that is renamed from one name to the other. Nothing happens
// when the old name has no range.
void Netlist::MoveTypeRange(const char *from, const char *to)
{
    if (!_type_ranges || !from || !to) return;
    MapItem *item = _type_ranges->GetItem(from);
    if (!item) return;
    // The key is the map's own string: it is fetched before the entry goes and freed after Remove,
    // which still has to find it.
    char *key = static_cast<char *>(item->Key());
    TypeRange *type_range = static_cast<TypeRange *>(item->Value());
    _type_ranges->Remove(from);
    Strings::free(key);
    if (!_type_ranges->Insert(Strings::dup(to), type_range)) delete type_range;
}

// Names a new net or net bus in the one name space that nets and net buses share: an unnamed
// object gets "n<counter>"; on a clash one of the two is renamed with a suffix. An earlier
// net is renamed unless it is a user-declared plain net; against an earlier net bus, the new
// object is renamed when it is a member net of a bus (new_is_bus_side), else the bus is.
void Netlist::NameInNetSpace(DesignObj *obj, unsigned new_is_bus_side)
{
    const char *name = obj->Name();
    if (!name) {
        char *candidate = CountedName("n", &_net_counter, [this](const char *c) { return NetNameFree(c); });
        obj->SetName(candidate);
        Strings::free(candidate);
        return;
    }
    if (NetNameFree(name)) return;
    // name is the text of obj itself, which SetName may replace, so the steps below work on a
    // copy.
    char *taken = Strings::dup(name);
    char *candidate = SuffixedName(taken, [this](const char *c) { return NetNameFree(c); });
    Net *existing = _nets ? _nets->GetValue(taken) : nullptr;
    DesignObj *taker;
    if (existing) {
        // A declared single net keeps its name, and then the new object is renamed. Any other
        // earlier net gives way, so a bus "a" can push aside a net "a" that was made up.
        taker = (!existing->IsUserDeclared() || existing->Bus()) ? static_cast<DesignObj *>(existing) : obj;
    } else {
        taker = new_is_bus_side ? obj : static_cast<DesignObj *>(static_cast<NetBus *>(_net_buses->GetValue(taken)));
    }
    // The old name is recorded for declared objects; GetTypeRange looks for such a record, under
    // its own attribute name, when a port and its net differ in name.
    if (taker->IsUserDeclared()) taker->AddAtt(new Att(" original_name", taken));
    MoveTypeRange(taken, candidate);
    taker->SetName(candidate);
    Strings::free(candidate);
    Strings::free(taken);
}

// Takes one of three ways: an unnamed net gets a counted name, a free name is filed with the hash
// already found, and a clash goes through NameInNetSpace. The netlist owns the net afterwards; one
// that already has an owner is handed back as it is.
Net *Netlist::AddNet(Net *net)
{
    if (!net) return nullptr;
    DRAVIK_ASSERT(!net->Owner());
    if (net->Owner()) return net;
    // A net that comes in on a ring (moved from elsewhere) is one the last walk did not see.
    if (net->IsWired()) _rings_resolved_at = ~0UL;
    // A name free in both tables (the usual case) is hashed once for the look-ups and the entry.
    const char *name = net->Name();
    if (!name) {
        const unsigned free_hash = NameCountedNet(net);
        // Raised on each of the three ways, since each one returns by itself. The flag stays up
        // when the net leaves, so it means that there may be such nets.
        if (net->IsRamNet()) _may_have_ram_nets = 1;
        return RegisterFree(_nets, net, this, free_hash);
    }
    // The names it may end under are this one and suffixed ones, never of the counted form.
    if (HasCountedForm(name, 'n')) _net_names_like_counted = 1;
    unsigned char last;
    const unsigned hash = HashWithLast(name, &last);
    // The bit of a bus ("w[3]") is no bus's name while no bus name here ends in ']'.
    if (!Holds(_nets, name, hash) &&
        ((last == ']' && !_net_bus_names_bracketed) || !Holds(_net_buses, name, hash))) {
        if (net->IsRamNet()) _may_have_ram_nets = 1;
        return RegisterFree(_nets, net, this, hash);
    }
    // Either this net or the earlier object has a new name after this call. The hash found above
    // may no longer fit, so Register is used, which looks the name up again.
    NameInNetSpace(net, net->Bus() ? 1 : 0);
    if (net->IsRamNet()) _may_have_ram_nets = 1;
    return Register(_nets, net, this);
}

void Netlist::NoteNetBusName(const char *name)
{
    const size_t length = Strings::len(name);
    if (length && name[length - 1] == ']') _net_bus_names_bracketed = 1;
}

// Prepares the table for a known number of nets to come; for fewer than two it does nothing.
void Netlist::ReserveNets(unsigned count)
{
    if (count < 2) return;
    if (!_nets) _nets = new NetTable(2);
    _nets->Reserve(count);
}

NetBus *Netlist::AddNetBus(NetBus *net_bus)
{
    if (!net_bus) return nullptr;
    DRAVIK_ASSERT(!net_bus->Owner());
    if (net_bus->Owner()) return net_bus;
    if (!net_bus->Name()) {
        return RegisterFree(_net_buses, net_bus, this, NameCountedNet(net_bus));
    }
    const char *name = net_bus->Name();
    if (HasCountedForm(name, 'n')) _net_names_like_counted = 1;
    // A name free in both tables (the usual case) is hashed once for the look-ups and the entry.
    const unsigned hash = StringKeyHash(name);
    if (!Holds(_nets, name, hash) && !Holds(_net_buses, name, hash)) {
        NoteNetBusName(name);
        return RegisterFree(_net_buses, net_bus, this, hash);
    }
    // The 0 says that the new object is not a member net, so an earlier bus of the same name gives
    // way to it.
    NameInNetSpace(net_bus, 0);
    // Called after the naming, because the clash may have changed the name: "b[1]" turned into
    // "b[1]_2" no longer ends in a bracket.
    NoteNetBusName(net_bus->Name());
    return Register(_net_buses, net_bus, this);
}

void Netlist::RemoveNet(Net *net)
{
    if (!net || !_nets) return;
    DRAVIK_ASSERT(net->Owner() == this);
    if (net->Owner() != this) return;
    // A counted name is found by its hash, its text neither written nor read.
    const char *held = net->HeldName();
    unsigned ret = CountedNames::Holds(held) ? _nets->RemoveObject(net, CountedNames::HashOf(held))
                                             : _nets->Remove(net->Name());
    DRAVIK_ASSERT(ret);
    net->SetOwner(nullptr);
    // The identifier sets hold bare pointers, so a net that leaves must leave them too.
    RemoveFromIdVsNetBus(net, nullptr);
}

void Netlist::RemoveNetBus(NetBus *net_bus)
{
    if (!net_bus || !_net_buses) return;
    DRAVIK_ASSERT(net_bus->Owner() == this);
    if (net_bus->Owner() != this) return;
    unsigned ret = _net_buses->Remove(net_bus->Name());
    DRAVIK_ASSERT(ret);
    net_bus->SetOwner(nullptr);
    RemoveFromIdVsNetBus(nullptr, net_bus);
}

Net *Netlist::GetNet(const char *name, unsigned case_insensitive) const
{
    return Lookup(_nets, name, case_insensitive);
}

NetBus *Netlist::GetNetBus(const char *name, unsigned case_insensitive) const
{
    return Lookup<NetBus>(_net_buses, name, case_insensitive);
}

// ---- Instances ----

void Netlist::NameNewInst(Instance *inst)
{
    const char *name = inst->Name();
    if (!name) {
        // A made-up name must differ from the ports and port buses as well. A given name is
        // compared below with the other instances alone.
        char *candidate = CountedName("i", &_inst_counter, [this](const char *c) {
            return !(_insts && _insts->GetValue(c)) && PortNameFree(c);
        });
        inst->SetName(candidate);
        Strings::free(candidate);
        return;
    }
    if (!_insts || !_insts->GetValue(name)) return;
    // A copy, because the renaming at the end may replace the text that name points to.
    char *taken = Strings::dup(name);
    unsigned type = inst->Type();
    char *candidate = nullptr;
    auto free_name = [&]() { return !_insts->GetValue(candidate); };
    if (IsFlipFlopType(type)) {
        DRAVIK_ASSERT(_auto_inst_names->Size() >= 1);
        const char *area = CurrentAutoInstName();
        // In an area whose name starts with "process" the area goes in front: with the area
        // "process1", a second register "q" becomes "process1:q" and the next one
        // "process1:q~reg1". In other areas the names are "q~reg1", "q~reg2" and so on.
        if (Strings::equal_n(area, "process", 7)) {
            candidate = DbFormat("%s:%s", area, taken);
            for (unsigned k = 1; !free_name(); k++) {
                Strings::free(candidate);
                candidate = DbFormat("%s:%s~reg%u", area, taken, k);
            }
        } else {
            for (unsigned k = 1;; k++) {
                Strings::free(candidate);
                candidate = DbFormat("%s~reg%u", taken, k);
                if (free_name()) break;
            }
        }
    } else if (type != CELL_TYPE_USER) {
        // Gates and operators get the plain number suffix: "g_2", "g_3".
        candidate = SuffixedName(taken, [this](const char *c) { return !_insts->GetValue(c); });
    } else {
        // Instances of user cells become "u1__duplicate", then "u1__duplicate1", "u1__duplicate2".
        candidate = DbFormat("%s__duplicate", taken);
        for (unsigned k = 1; !free_name(); k++) {
            Strings::free(candidate);
            candidate = DbFormat("%s__duplicate%u", taken, k);
        }
    }
    Instance *existing = static_cast<Instance *>(_insts->GetValue(taken));
    // The earlier instance gives way only when it was made up and the new one was declared by the
    // user; in the other three cases the new one takes the changed name.
    if (!existing->IsUserDeclared() && inst->IsUserDeclared()) {
        existing->SetName(candidate);
    } else {
        inst->SetName(candidate);
    }
    Strings::free(candidate);
    Strings::free(taken);
}

// Names the instance, files it, tells its view about the new reference and then informs a watcher,
// in that order: the view may walk this table and expects the instance in it with its owner set.
// As with nets, an unnamed instance, a free name and a clash take separate ways.
Instance *Netlist::AddInst(Instance *inst)
{
    if (!inst) return nullptr;
    DRAVIK_ASSERT(!inst->Owner());
    if (inst->Owner()) return inst;
    if (_indexed_expression_depth && !IsOperator()) inst->AddAtt(new Att("indexed_expression", "1"));
    // A counted name whose text is not written yet is looked up by its spelling, the text
    // left unwritten.
    const char *name = inst->HeldName();
    char spelling[CountedNames::SPELL_BYTES];
    if (CountedNames::Unwritten(name)) {
        CountedNames::Spell(name, spelling);
        name = spelling;
    }
    // The 0 for an unnamed instance is not used; that way gets its hash from the naming.
    const unsigned hash = name ? StringKeyHash(name) : 0;
    // Whether the entry made next goes after every other one in walks.
    auto appends = [this] { return !_insts || !_insts->HasGarbage(); };
    unsigned appended;
    if (!name) {
        // "i<counter>", as NameNewInst names it, hashed once for its look-ups and its entry.
        unsigned free_hash = 0;
        char *candidate = SharedCountedName('i', &_inst_counter, [&](const char *c, unsigned c_hash) {
            free_hash = c_hash;
            return !_inst_names_like_counted ||
                   (!Holds(_insts, c, free_hash) && !Holds(_ports, c, free_hash) && !Holds(_port_buses, c, free_hash));
        });
        inst->AdoptName(candidate);
        // Asked before the filing, as the answer concerns the slot the new entry is about to take.
        // A table with freed slots may put it ahead of older instances.
        appended = appends();
        RegisterFree(_insts, inst, this, free_hash);
    } else if (!Holds(_insts, name, hash)) {
        if (HasCountedForm(name, 'i')) _inst_names_like_counted = 1;
        appended = appends();
        RegisterFree(_insts, inst, this, hash);
    } else {
        NameNewInst(inst);
        if (HasCountedForm(inst->Name(), 'i')) _inst_names_like_counted = 1;
        appended = appends();
        Register(_insts, inst, this);
    }
    // appended tells the view whether the order of this table still matches the order in which its
    // instances came, which is what lets it count them instead of keeping a set.
    if (Netlist *view = inst->ViewIfAny()) view->RefAdded(inst, this, appended);
    NoteRegister(inst);
    if (InstanceWatcher::Active()) InstanceWatcher::NotifyTouched(inst, 1);
    return inst;
}

void Netlist::NoteRegister(const Instance *inst)
{
    const unsigned type = inst->Type();
    // RemoveInst does not lower the flag, so it says that there may be such instances, not that
    // there are.
    if (type == PRIM_DFF || type == PRIM_DLATCH || type == OPER_WIDE_DFF) _may_have_registers = 1;
}

// Making the view's set has to come first because FileOwnedRefs collects the instances from this
// very table and would miss one already taken out. The instance itself is not deleted and goes to
// the caller without an owner.
void Netlist::RemoveInst(Instance *inst)
{
    if (!inst || !_insts) return;
    DRAVIK_ASSERT(inst->Owner() == this);
    if (inst->Owner() != this) return;
    // The view's set is made first, with the instance where it stands: the instance stays
    // with its view outside this table, or leaves the set where it stood.
    if (Netlist *view = inst->ViewIfAny()) view->GetRefs();
    // A counted name is found by its hash, its text neither written nor read.
    const char *held = inst->HeldName();
    unsigned ret = CountedNames::Holds(held) ? _insts->RemoveObject(inst, CountedNames::HashOf(held))
                                             : _insts->Remove(inst->Name());
    DRAVIK_ASSERT(ret);
    inst->SetOwner(nullptr);
}

Instance *Netlist::GetInst(const char *name, unsigned case_insensitive) const
{
    return Lookup<Instance>(_insts, name, case_insensitive);
}

// ---- State machines ----

void Netlist::NameNewFsm(Fsm *fsm)
{
    const char *name = fsm->Name();
    unsigned escaped = 0;
    // A name with a colon is not a plain Verilog identifier, so it gets the leading backslash of
    // an escaped one: "p1:state" becomes "\p1:state". A name that already has the backslash is
    // left as it is.
    if (name && strchr(name, ':') && name[0] != '\\') {
        char *escaped_name = Strings::concat("\\", name);
        fsm->SetName(escaped_name);
        Strings::free(escaped_name);
        // SetName has replaced the text, so the old pointer must not be used any more.
        name = fsm->Name();
        escaped = 1;
    }
    if (name && !(_fsms && _fsms->GetValue(name))) return;

    const char *area = CurrentAutoInstName();
    unsigned process_area = Strings::equal_n(area, "process", 7) ? 1 : 0;
    auto fsm_free = [&](const char *candidate) { return !(_fsms && _fsms->GetValue(candidate)); };
    char *candidate = nullptr;
    if (process_area && name) {
        const char *tail = name;
        if (escaped) {
            // Keeps the part after the last colon, so that the old area is dropped before the
            // current one is put in front: "\p1:state" leaves "state".
            const char *colon = strrchr(name, ':');
            if (colon) tail = colon + 1;
        }
        // With the area "process2" this gives "\process2:state", and on a clash
        // "\process2_1:state", "\process2_2:state".
        candidate = DbFormat("\\%s:%s", area, tail);
        for (unsigned k = 1; !fsm_free(candidate); k++) {
            Strings::free(candidate);
            candidate = DbFormat("\\%s_%u:%s", area, k, tail);
        }
    } else {
        // Machines without a name, and clashes outside a process area, take "fsm<n>".
        candidate = CountedName("fsm", &_fsm_counter, fsm_free);
    }
    if (escaped) {
        // The new machine was just given its escaped name and keeps it; the earlier holder is
        // renamed instead. There is one, because a free name has returned above.
        Fsm *madeup_fsm = static_cast<Fsm *>(_fsms->GetValue(name));
        DRAVIK_ASSERT(madeup_fsm);
        if (madeup_fsm) {
            madeup_fsm->SetName(candidate);
            if (process_area) {
                for (unsigned i = 0; i < madeup_fsm->NumStates(); i++) {
                    Instance *dff = madeup_fsm->GetStateDffAt(i);
                    // The registers of the renamed machine follow it: with the name
                    // "\process2:state" and the state code "01" the register becomes
                    // "\process2:state.01".
                    char *dff_name = DbFormat("%s.%s", madeup_fsm->Name(), madeup_fsm->GetStateCode(dff));
                    dff->SetName(dff_name);
                    Strings::free(dff_name);
                }
            }
        }
    } else {
        fsm->SetName(candidate);
    }
    Strings::free(candidate);
}

Fsm *Netlist::AddFsm(Fsm *fsm)
{
    if (!fsm) return nullptr;
    DRAVIK_ASSERT(!fsm->Owner());
    if (fsm->Owner()) return fsm;
    NameNewFsm(fsm);
    return Register(_fsms, fsm, this);
}

void Netlist::RemoveFsm(Fsm *fsm)
{
    if (!fsm || !_fsms) return;
    DRAVIK_ASSERT(fsm->Owner() == this);
    if (fsm->Owner() != this) return;
    unsigned ret = _fsms->Remove(fsm->Name());
    DRAVIK_ASSERT(ret);
    fsm->SetOwner(nullptr);
}

Fsm *Netlist::GetFsm(const char *name) const { return Lookup<Fsm>(_fsms, name, 0); }

// ---- Parameters and types ----

unsigned Netlist::AddParam(const char *name, const char *value, const char *type)
{
    if (!name) return 0;
    if (!_params) _params = new Map(STRING_HASH, 2);
    char *key = Strings::dup(name);
    char *copy = Strings::dup(value);
    // The first value of a parameter stands: a second one under the same name is dropped, its
    // copies are freed and the answer is 0.
    if (!_params->Insert(key, copy)) {
        Strings::free(key);
        Strings::free(copy);
        return 0;
    }
    if (type) {
        if (!_param_types) _param_types = new Map(STRING_HASH, 2);
        // The key is shared with _params and not copied, so an entry here must not outlive the one
        // there. This is why the destructor frees the keys through _params alone.
        _param_types->Insert(key, Strings::dup(type));
    }
    return 1;
}

const char *Netlist::GetParamValue(const char *name) const
{
    return _params && name ? static_cast<const char *>(_params->GetValue(name)) : nullptr;
}

// Null also when the parameter exists but was added without a type.
const char *Netlist::GetParamType(const char *name) const
{
    return _param_types && name ? static_cast<const char *>(_param_types->GetValue(name)) : nullptr;
}

unsigned Netlist::HasParams() const { return _params ? 1 : 0; }

unsigned Netlist::AddLocalParam(const char *name, const char *value)
{
    if (!name) return 0;
    if (!_local_params) _local_params = new Map(STRING_HASH, 2);
    char *key = Strings::dup(name);
    char *copy = Strings::dup(value);
    if (_local_params->Insert(key, copy)) return 1;
    Strings::free(key);
    Strings::free(copy);
    return 0;
}

const char *Netlist::GetLocalParamValue(const char *name) const
{
    return _local_params && name ? static_cast<const char *>(_local_params->GetValue(name)) : nullptr;
}

// Takes over type_range whatever the outcome: without a name, or with one already filed, the range
// is deleted and the answer is 0, so the caller must not use it after a failure.
unsigned Netlist::AddTypeRange(const char *name, TypeRange *type_range)
{
    if (!type_range) return 0;
    if (!name) {
        delete type_range;
        return 0;
    }
    if (!_type_ranges) _type_ranges = new Map(STRING_HASH, 2);
    char *key = Strings::dup(name);
    if (_type_ranges->Insert(key, type_range)) return 1;
    Strings::free(key);
    delete type_range;
    return 0;
}

// Looks for a range filed under the name itself. In a Verilog netlist it then tries the net behind
// a port, in case that was renamed, and after that splits the name at separators to find a member
// of a composite type. The range stays owned by the map that holds it.
TypeRange *Netlist::GetTypeRange(const char *name) const
{
    if (!_type_ranges || !name || !*name) return nullptr;
    TypeRange *found = static_cast<TypeRange *>(_type_ranges->GetValue(name));
    if (found) return found;
    if (!IsVerilog()) return nullptr;

    // The object of that name, and whether it sits on a port of this netlist.
    unsigned on_port = 0;
    Port *port = GetPort(name);
    PortBus *port_bus = port ? nullptr : GetPortBus(name);
    // The first port stands for the whole bus when its net is looked up.
    if (port_bus) port = port_bus->GetPortAt(0);
    if (port) {
        on_port = 1;
        Net *net = port->GetNet();
        // The object that may carry the original name: the net of the port, or the net's bus when
        // the name belongs to a port bus.
        const DesignObj *holder = net;
        if (net && port_bus && net->Bus()) holder = net->Bus();
        // The net was called name once and its range moved with it, so the search starts again
        // under its present name. The second comparison stops the search from calling itself with
        // the same name for ever.
        if (holder && Strings::equal(holder->GetAttValue(" original_name"), name) &&
            !Strings::equal(holder->Name(), name)) {
            return GetTypeRange(holder->Name());
        }
    } else {
        Net *net = GetNet(name);
        if (!net) {
            NetBus *bus = GetNetBus(name);
            // Any net of the bus can show whether it reaches a port; the first is taken.
            net = bus ? bus->GetNetAt(0) : nullptr;
        }
        if (net && net->NumOfPorts()) {
            SetIterator iter;
            for (iter.First(net->GetPorts()); SetItem *item = iter.Item(); iter.Next()) {
                if (static_cast<Port *>(item->Key())->Owner() == this) on_port = 1;
            }
        }
    }
    const char *separator = ".";
    if (on_port) {
        // Fields on a port are joined by a separator that can be set, with "_" as the default;
        // inside the netlist it is a dot.
        separator = RuntimeVariables::GetString("db_interface_modport_field_separator");
        if (!separator) separator = "_";
    }
    unsigned long separator_length = Strings::len(separator);
    if (!separator_length) separator_length = 1;
    char *copy = Strings::dup(name);
    // Starts at 1 so that the prefix is not empty, and tries short prefixes first. For
    // "pkt.hdr.len" the type of "pkt" is asked for "hdr.len", and if that fails the type of
    // "pkt.hdr" is asked for "len".
    for (unsigned long i = 1; copy[i]; i++) {
        if (copy[i] != separator[0]) continue;
        // The copy is cut here just for the look-up and mended right after, as the rest of the
        // name is still needed.
        char saved = copy[i];
        copy[i] = 0;
        TypeRange *prefix_type = static_cast<TypeRange *>(_type_ranges->GetValue(copy));
        copy[i] = saved;
        if (!prefix_type) continue;
        // With a separator of several characters, the skip could pass the end of the name; this
        // keeps the pointer within it.
        if (i + separator_length > Strings::len(copy)) continue;
        TypeRange *member = prefix_type->GetMemberType(copy + i + separator_length);
        if (member) {
            Strings::free(copy);
            return member;
        }
    }
    Strings::free(copy);
    return nullptr;
}

// ---- Identifier sets ----

unsigned Netlist::AddIdVsNetBus(const char *name, DesignObj *object)
{
    // Objects that the user did not declare are not recorded. The answer is 1 when the object is
    // new under this identifier.
    if (!name || !*name || !object || !object->IsUserDeclared()) return 0;
    if (!RuntimeVariables::GetInt("db_add_id_vs_netbus_map")) return 0;
    if (!_id_vs_netbus) _id_vs_netbus = new Map(STRING_HASH, 2);
    Set *objects = static_cast<Set *>(_id_vs_netbus->GetValue(name));
    if (!objects) {
        objects = new Set(POINTER_HASH, 2);
        _id_vs_netbus->Insert(Strings::dup(name), objects);
    }
    return objects->Insert(object);
}

// Takes over the set in every case: it is filed, or deleted when the setting is off, the set is
// empty or the name already has one. The caller must not use it after an answer of 0.
unsigned Netlist::AddIdVsNetBusSet(const char *name, Set *objects)
{
    if (!name || !*name || !objects || !objects->Size() || !RuntimeVariables::GetInt("db_add_id_vs_netbus_map")) {
        delete objects;
        return 0;
    }
    // Collected first and removed afterwards, so that the set does not change during its own walk.
    Array undeclared(2);
    SetIterator iter;
    for (iter.First(objects); SetItem *item = iter.Item(); iter.Next()) {
        if (!static_cast<DesignObj *>(item->Key())->IsUserDeclared()) undeclared.InsertLast(item->Key());
    }
    for (unsigned i = 0; i < undeclared.Size(); i++) objects->Remove(undeclared.At(i));
    if (!_id_vs_netbus) _id_vs_netbus = new Map(STRING_HASH, 2);
    char *key = Strings::dup(name);
    if (_id_vs_netbus->Insert(key, objects)) return 1;
    Strings::free(key);
    delete objects;
    return 0;
}

// Exactly one of the two arguments must be given. For a net that is part of a bus, or an object
// that was not declared, the sets are not searched.
unsigned Netlist::RemoveFromIdVsNetBus(Net *net, NetBus *net_bus)
{
    if (!_id_vs_netbus || (net && net_bus) || (!net && !net_bus)) return 0;
    if (net && net->Bus()) return 0;
    DesignObj *object = net ? static_cast<DesignObj *>(net) : static_cast<DesignObj *>(net_bus);
    if (!object->IsUserDeclared()) return 0;
    return ForgetIdVsNetBusObject(object);
}

// An object can stand under several identifiers, so the walk goes on after a hit. An entry whose
// set has become empty is dropped with its key and set, including one that was empty before.
unsigned Netlist::ForgetIdVsNetBusObject(const DesignObj *object)
{
    if (!_id_vs_netbus || !object) return 0;
    unsigned found = 0;
    MapIterator iter;
    for (iter.First(_id_vs_netbus); MapItem *item = iter.Item(); iter.Next()) {
        Set *objects = static_cast<Set *>(item->Value());
        if (objects && objects->Remove(object)) found = 1;
        if (!objects || !objects->Size()) {
            // Fetched before the entry goes, as the map does not free its key.
            char *key = static_cast<char *>(item->Key());
            _id_vs_netbus->RemoveItem(item);
            Strings::free(key);
            delete objects;
        }
    }
    return found;
}

Set *Netlist::GetIdVsNetBus(const char *name) const
{
    return _id_vs_netbus && name ? static_cast<Set *>(_id_vs_netbus->GetValue(name)) : nullptr;
}

// ---- Port-reference index cache ----

void Netlist::SetPortRefIndex(const Net *net, unsigned index)
{
    if (!net) return;
    if (!_port_ref_index) _port_ref_index = new Map(POINTER_HASH, 2);
    // The index is stored in the value pointer itself, with no allocation. The last argument lets
    // a new index replace the old one.
    _port_ref_index->Insert(net, reinterpret_cast<void *>((uintptr_t)index), 1);
}

unsigned Netlist::GetPortRefIndex(const Net *net, unsigned *index) const
{
    if (index) *index = 0;
    // The entry is asked for and not its value: index 0 is stored as a null pointer, which could
    // not be told from a missing net.
    MapItem *item = _port_ref_index && net ? _port_ref_index->GetItem(net) : nullptr;
    if (!item) return 0;
    if (index) *index = (unsigned)reinterpret_cast<uintptr_t>(item->Value());
    return 1;
}

void Netlist::RemovePortRefIndex(const Net *net)
{
    if (_port_ref_index && net) _port_ref_index->Remove(net);
}

// ---- References ----

void Netlist::AddRef(Instance *inst)
{
    // References are kept in one of two ways. At first this netlist merely counts its instances,
    // all in one owner, with at most one waiting for its owner in _ref_pending. Once that no
    // longer suffices, _refs holds them all. A gate type used a thousand times in one netlist thus
    // needs a number and no set.
    if (!inst) return;
    if (!_refs) {
        // A new instance waits for its owner, unless another one waits already. The constant
        // cells keep their sets: their instances are searched in every netlist.
        if (!inst->Owner() && !_ref_pending && !IsConstant()) {
            // RefAdded turns the waiting instance into a counted one when AddInst files it.
            _ref_pending = inst;
            return;
        }
        // An instance moving over from another view goes after those of this one.
        FileRefs(inst);
    }
    // An instance is filed when it is made and when it takes another view, having left the
    // old one: never twice, so no search (a primitive is the view of every gate of its kind).
    _refs->InsertAbsent(inst);
}

void Netlist::RemoveRef(Instance *inst)
{
    if (!inst) return;
    if (!_refs && inst == _ref_pending) {
        // The last one filed: the set would take its place for the next one.
        _ref_pending = nullptr;
        return;
    }
    // A counted instance leaves its place free in the set. None counted: the owner dropped
    // them all at once (the set would have been emptied).
    if (!_refs && _ref_count) FileRefs(nullptr);
    // Without a set at this point there is nothing left to take the instance out of.
    if (_refs) _refs->Remove(inst);
}

// Called by AddInst after the filing. Once a set exists there is nothing to do, because AddRef has
// already put the instance in.
void Netlist::RefAdded(Instance *inst, Netlist *owner, unsigned appended)
{
    if (_refs) return;
    // Counting works as long as the set could later be rebuilt in the same order from the owner's
    // table. So the instance must be the one waiting, stand at the end of that table, share its
    // owner with those counted before, and the owner must not have given up counting.
    if (inst == _ref_pending && appended && !owner->_counting_closed && (!_ref_owner || _ref_owner == owner)) {
        if (!_ref_owner) {
            _ref_owner = owner;
            if (!owner->_counting_views) owner->_counting_views = new Array(4);
            // Entered once, with the first counted instance, so that the owner can reach its
            // counting views when it has to file or drop them.
            owner->_counting_views->InsertLast(this);
        }
        _ref_count++;
        _ref_pending = nullptr;
        return;
    }
    // The instance is in the owner's table now, maybe before others: it is set last.
    FileRefs(inst);
}

// Turns the count into a set. skip names an instance that may already stand in the owner's table
// but is to be added separately afterwards, which keeps it from going in twice. The method is
// const because callers see the same references before and after.
void Netlist::FileRefs(const Instance *skip) const
{
    if (_refs) return;
    // Fills the sets of all views counting in that owner, this one included, so the test after it
    // normally ends the call. The rest serves a netlist with no counted instance.
    if (_ref_owner) _ref_owner->FileOwnedRefs(skip);
    if (_refs) return;
    _refs = new Set(POINTER_HASH, 2);
    if (_ref_pending) _refs->InsertAbsent(_ref_pending);
    _ref_pending = nullptr;
}

// Converts all counting views of this netlist at once: one walk over the instances serves them
// all, where a walk for each view would multiply the cost. Afterwards _counting_closed keeps new
// views from counting here.
void Netlist::FileOwnedRefs(const Instance *skip)
{
    Array *views = _counting_views;
    _counting_views = nullptr;
    _counting_closed = 1;
    if (!views) return;
    for (unsigned i = 0; i < views->Size(); i++) {
        Netlist *view = static_cast<Netlist *>(views->At(i));
        // The sets must exist before the walk fills them; the count gives their size, with a
        // little room for a waiting instance and one more.
        view->_refs = new Set(POINTER_HASH, view->_ref_count + 2);
    }
    InstTableIterator inst_iter;
    for (inst_iter.First(_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        Netlist *view = inst->ViewIfAny();
        // The check on _ref_owner leaves out views that already keep a set. It is also why the
        // owners are reset after the walk and not during it.
        if (inst != skip && view && view->_ref_owner == this) view->_refs->InsertAbsent(inst);
    }
    for (unsigned i = 0; i < views->Size(); i++) {
        Netlist *view = static_cast<Netlist *>(views->At(i));
        // The waiting instance came after the counted ones, so it goes in last.
        if (view->_ref_pending) view->_refs->InsertAbsent(view->_ref_pending);
        view->_ref_owner = nullptr;
        view->_ref_pending = nullptr;
        view->_ref_count = 0;
    }
    delete views;
}

// Called by the destructor before the instances die. Setting the counts to zero makes the
// RemoveRef of each counted instance do nothing, instead of building sets just to empty them.
void Netlist::DropOwnedRefs()
{
    Array *views = _counting_views;
    if (!views) return;
    // A view with an instance waiting outside keeps it after the others' freed places: its
    // set is made while the instances are there.
    for (unsigned i = 0; i < views->Size(); i++) {
        if (static_cast<Netlist *>(views->At(i))->_ref_pending) {
            FileOwnedRefs(nullptr);
            return;
        }
    }
    _counting_views = nullptr;
    for (unsigned i = 0; i < views->Size(); i++) {
        Netlist *view = static_cast<Netlist *>(views->At(i));
        view->_ref_owner = nullptr;
        view->_ref_count = 0;
    }
    delete views;
}

// ---- Naming areas ----

void Netlist::PushAutoInstName(const char *name)
{
    DRAVIK_ASSERT(name);
    if (!name) return;
    // Starts a naming area that lasts until the matching PopAutoInstName; NameNewInst and
    // NameNewFsm look at the latest one. The text is copied, so the caller keeps its own.
    _auto_inst_names->InsertLast(Strings::dup(name));
}

void Netlist::PopAutoInstName()
{
    DRAVIK_ASSERT(_auto_inst_names->Size() > 1);
    // The bottom entry "comb" stays, even when there are more pops than pushes.
    if (_auto_inst_names->Size() <= 1) return;
    Strings::free(static_cast<char *>(_auto_inst_names->RemoveLast()));
}

const char *Netlist::CurrentAutoInstName() const
{
    return _auto_inst_names->Size() ? static_cast<const char *>(_auto_inst_names->GetLast()) : "comb";
}

// ---- Operator numbering ----

unsigned long Netlist::CellTypeCount(unsigned type) const
{
    // The count is stored in the value pointer and the type in the key; a type not seen yet gives
    // null, which reads as 0.
    return (unsigned long)reinterpret_cast<uintptr_t>(_cell_type_counters->GetValue(reinterpret_cast<void *>((uintptr_t)type)));
}

unsigned long Netlist::NextCellTypeCount(unsigned type)
{
    // The first call for a type answers 1, and each further call one more.
    unsigned long count = CellTypeCount(type) + 1;
    _cell_type_counters->Insert(reinterpret_cast<void *>((uintptr_t)type), reinterpret_cast<void *>((uintptr_t)count), 1);
    return count;
}

// Width of a vector without redundant leading bits, with the most significant bit at index 0.
// Unsigned vectors drop leading ground nets: gnd, gnd, a, b gives 2. Signed vectors drop repeated
// sign bits. An empty or null vector gives 0, any other at least 1, so four ground nets give 1.
unsigned Netlist::EffectiveSize(const Array *nets, unsigned is_signed)
{
    if (!nets || !nets->Size()) return 0;
    unsigned size = nets->Size();
    unsigned lead = 0;
    if (!is_signed) {
        while (lead < size && nets->At(lead) && static_cast<const Net *>(nets->At(lead))->IsGnd()) lead++;
    } else {
        const void *sign = nets->At(0);
        while (lead < size && nets->At(lead) == sign) lead++;
        // One copy of the sign has to stay: for s, s, s, a the loop stops at 3, lead becomes 2 and
        // the width is 2, for s and a.
        lead = lead ? lead - 1 : 0;
    }
    unsigned result = size - lead;
    return result ? result : 1;
}

// ---- Wired nets ----

void Netlist::ResolveWiredNets()
{
    if (!_nets) return;
    // The number of ring joins made so far tells whether anything can have changed since the last
    // walk. AddNet resets the stored number when a net arrives that is already on a ring, as
    // moving it here makes no new join.
    const unsigned long joins = Net::RingJoins();
    if (joins == _rings_resolved_at) return;
    // Resolving deletes ring members (possibly the current net); the walk skips them.
    NetTableIterator iter;
    for (iter.First(_nets); NetTableItem *item = iter.Item(); iter.Next()) {
        static_cast<Net *>(item->Value())->ResolveWired();
    }
    // The number read before the walk is kept, so joins made while resolving lead to another walk
    // at the next call.
    _rings_resolved_at = joins;
}

// ---- Virtual cell queries ----

Netlist *Netlist::Copy(Map *old_to_new) const { return new Netlist(*this, old_to_new); }

// Two instances of the same view are equivalent when each input port of this netlist has the same
// net on both; ports of other directions are not compared. An instance that belongs to a state
// machine is never equivalent to another. This is meant to be called on the view of the two.
unsigned Netlist::AreEquivalentInsts(const Instance *inst1, const Instance *inst2) const
{
    if (!inst1 || !inst2) return 0;
    DRAVIK_ASSERT(inst1->View() == inst2->View());
    if (inst1->View() != inst2->View()) return 0;
    if (inst1->GetFsm() || inst2->GetFsm()) return 0;
    MapIterator iter;
    for (iter.First(_ports); MapItem *item = iter.Item(); iter.Next()) {
        const Port *port = static_cast<const Port *>(item->Value());
        if (port->GetDir() != DIR_IN) continue;
        if (inst1->GetNet(port) != inst2->GetNet(port)) return 0;
    }
    return 1;
}
