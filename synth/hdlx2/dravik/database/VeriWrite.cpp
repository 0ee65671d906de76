#include "VeriWrite.h"

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Array.h"
#include "Cell.h"
#include "DatabaseUtil.h"
#include "Fsm.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Library.h"
#include "Map.h"
#include "NameSpace.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "TypeRange.h"

namespace {

constexpr const char *kReservedGroup1[] = {
    "always", "and", "assign", "begin", "buf", "bufif1", "bufif0", "case", "casex", "casez", "cmos", "deassign",
    "default", "defparam", "disable", "edge", "else", "end", "endcase", "endfunction", "endmodule", "endprimitive",
    "endspecify", "endtable", "endtask", "event", "for", "force", "forever", "fork", "function", "highz0", "highz1",
    "if", "ifnone", "initial", "inout", "input", "integer", "join", "large", "macromodule", "medium", "module",
    "nand", "negedge", "nmos", "nor", "not", "notif0", "notif1", "or", "output", "parameter", "pmos", "posedge",
    "primitive", "pull0", "pull1", "pulldown", "pullup", "rcmos", "real", "realtime", "reg", "release", "repeat",
    "rnmos", "rpmos", "rtran", "rtranif0", "rtranif1", "scalared", "small", "specify", "specparam", "strong0",
    "strong1", "supply0", "supply1", "table", "task", "time", "tran", "tranif0", "tranif1", "tri", "tri0", "tri1",
    "triand", "trior", "trireg", "vectored", "wait", "wand", "weak0", "weak1", "while", "wire", "wor", "xnor",
    "xor"};
constexpr const char *kReservedGroup2[] = {
    "automatic", "cell", "config", "design", "endconfig", "endgenerate", "generate", "genvar", "incdir", "include",
    "instance", "liblist", "library", "localparam", "noshowcancelled", "pulsestyle_onevent", "pulsestyle_ondetect",
    "showcancelled", "signed", "unsigned", "use", "uwire"};
constexpr const char *kReservedGroup3[] = {
    "always_comb", "always_ff", "always_latch", "assert", "assert_strobe", "bit", "break", "byte", "const",
    "continue", "do", "endinterface", "enum", "export", "extern", "forkjoin", "return", "iff", "import", "int",
    "interface", "logic", "longint", "modport", "packed", "priority", "shortint", "shortreal", "static", "struct",
    "timeprecision", "timeunit", "type", "typedef", "nettype", "interconnect", "union", "unique", "void", "alias",
    "before", "bind", "chandle", "class", "clocking", "constraint", "context", "cover", "dist", "endclass",
    "endclocking", "endprogram", "endproperty", "endsequence", "extends", "final", "first_match", "inside",
    "intersect", "join_any", "join_none", "local", "new", "null", "program", "property", "protected", "pure", "rand",
    "randc", "ref", "sequence", "solve", "string", "super", "this", "throughout", "var", "virtual", "wait_order",
    "with", "within", "assume", "bins", "binsof", "covergroup", "coverpoint", "cross", "endgroup", "endpackage",
    "expect", "foreach", "ignore_bins", "illegal_bins", "matches", "package", "randcase", "randsequence", "tagged",
    "wildcard", "uwire", "let", "global", "checker", "endchecker", "untyped", "unique0", "accept_on", "reject_on",
    "sync_accept_on", "sync_reject_on", "nexttime", "s_nexttime", "implies", "until", "s_until", "until_with",
    "s_until_with", "eventually", "restrict", "s_eventually", "s_always", "strong", "weak", "soft", "implements"};
static_assert(sizeof(kReservedGroup1) / sizeof(*kReservedGroup1) == 102, "reserved words, group 1");
static_assert(sizeof(kReservedGroup2) / sizeof(*kReservedGroup2) == 22, "reserved words, group 2");
static_assert(sizeof(kReservedGroup3) / sizeof(*kReservedGroup3) == 126, "reserved words, group 3");

// The characters a name may not hold, and those it may not begin with.
constexpr const char kIllegalChars[] = " \\[](){}<>?;'`:\"!|~*&^=-+,./%#@";
constexpr const char kIllegalFirstChars[] = "0123456789$";

constexpr bool Within(char c, const char *chars)
{
    for (; *chars; chars++)
        if (*chars == c) return true;
    return false;
}
// Whether a word has the form of a counted name: 'n' or 'i' and decimal digits.
constexpr bool IsCountedForm(const char *word)
{
    if ((word[0] != 'n' && word[0] != 'i') || !word[1]) return false;
    for (const char *p = word + 1; *p; p++)
        if (*p < '0' || *p > '9') return false;
    return true;
}
// Whether a word has the form of an operator's counted name: a lower-case letter, then
// lower-case letters, digits and '_', ending in '_' and decimal digits ("add_5").
constexpr bool IsWordCountedForm(const char *word)
{
    if (word[0] < 'a' || word[0] > 'z') return false;
    const char *p = word + 1;
    for (; *p; p++)
        if ((*p < 'a' || *p > 'z') && (*p < '0' || *p > '9') && *p != '_') return false;
    const char *digits = p;
    while (digits > word && digits[-1] >= '0' && digits[-1] <= '9') digits--;
    return digits < p && digits > word && digits[-1] == '_';
}
template <unsigned long N>
constexpr bool NoneCounted(const char *const (&words)[N])
{
    for (const char *word : words)
        if (IsCountedForm(word) || IsWordCountedForm(word)) return false;
    return true;
}
constexpr bool CountedNamesAreLegal()
{
    for (char c : {'n', 'i', '_', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'})
        if (Within(c, kIllegalChars)) return false;
    for (char c = 'a'; c <= 'z'; c++)
        if (Within(c, kIllegalChars) || Within(c, kIllegalFirstChars)) return false;
    return NoneCounted(kReservedGroup1) && NoneCounted(kReservedGroup2) && NoneCounted(kReservedGroup3);
}
// A counted name stands for itself wherever no other name has taken it (the net names'
// registration leans on it).
static_assert(CountedNamesAreLegal(), "counted names need no renaming");
static_assert(CountedNames::SPELL_BYTES == 32, "the writer's room for a spelled instance name");

// The settings the writer reads, some per object written: each is looked up again only after a
// setting changed.
RuntimeInt rtv_allow_external_nets("db_allow_external_nets");
RuntimeInt rtv_change_inplace_ram_blocking_write_before_read("db_change_inplace_ram_blocking_write_before_read");
RuntimeInt rtv_multiport_ram_writer_inline_read_port("db_multiport_ram_writer_inline_read_port");
RuntimeInt rtv_multiport_ram_writer_inline_write_port("db_multiport_ram_writer_inline_write_port");
RuntimeInt rtv_operator_inline("db_operator_inline");
RuntimeInt rtv_do_not_write_liberty_cells("db_verilog_writer_do_not_write_liberty_cells");
RuntimeInt rtv_full_simulation("db_verilog_writer_full_simulation");
RuntimeInt rtv_no_comments("db_verilog_writer_no_comments");
RuntimeInt rtv_no_module_contents("db_verilog_writer_no_module_contents");
RuntimeInt rtv_one_level("db_verilog_writer_one_level");
RuntimeInt rtv_structure_only("db_verilog_writer_structure_only");
RuntimeInt rtv_write_assign_for_buf("db_verilog_writer_write_assign_for_buf");
RuntimeInt rtv_write_blackboxes("db_verilog_writer_write_blackboxes");
RuntimeInt rtv_write_dravik_primitive_names("db_verilog_writer_write_dravik_primitive_names");
RuntimeInt rtv_write_instance_path_for_cross_module_references(
    "db_verilog_writer_write_instance_path_for_cross_module_references");
RuntimeInt rtv_write_internal_data("db_verilog_writer_write_internal_data");
RuntimeInt rtv_write_open_port_connections("db_verilog_writer_write_open_port_connections");
RuntimeInt rtv_use_param_map_for_bbox_inst("db_verilog_writer_use_param_map_for_bbox_inst");
RuntimeInt rtv_write_structural_instance_names("db_verilog_writer_write_structural_instance_names");

void *Key(unsigned long value) { return reinterpret_cast<void *>(value); }

unsigned HasAtt(const DesignObj *object, const char *name) { return object && object->GetAtt(name) ? 1 : 0; }

// A structure, union or record level of a type: members instead of an index range.
unsigned IsRecordLevel(const TypeRange *type) { return type->IsStruct() || type->IsUnion() || type->IsRecord(); }

unsigned IsSupply(const Net *net) { return HasAtt(net, " supply0") || HasAtt(net, " supply1"); }

// The value of a constant driver cell, or null.
const char *ConstantText(unsigned type)
{
    switch (type) {
    case PRIM_PWR: return "1'b1";
    case PRIM_GND: return "1'b0";
    case PRIM_X: return "1'bx";
    case PRIM_Z: return "1'bz";
    default: return nullptr;
    }
}

[[gnu::always_inline]] inline char ConstantChar(const Net *net)
{
    Instance *driver = net ? net->Driver() : nullptr;
    switch (driver ? driver->Type() : 0) {
    case PRIM_PWR: return '1';
    case PRIM_GND: return '0';
    case PRIM_X: return 'x';
    case PRIM_Z: return 'z';
    default: return 0;
    }
}

unsigned IsGateType(unsigned type)
{
    return (type >= PRIM_INV && type <= PRIM_XNOR) || (type >= PRIM_PULLUP && type <= PRIM_BUFIF1) ||
           (type >= PRIM_NMOS && type <= PRIM_TRAN) || (type >= PRIM_RCMOS && type <= PRIM_RTRAN) ||
           type == PRIM_FORCE;
}

unsigned IsInlineType(unsigned type)
{
    return (type >= OPER_ADDER && type <= OPER_ROTATE_RIGHT) || (type >= OPER_LESS_THAN && type <= OPER_DECODER) ||
           type == OPER_POW || (type >= OPER_WIDE_AND && type <= OPER_WIDE_INV) ||
           (type >= OPER_MINUS && type <= OPER_WIDE_SELECTOR);
}

unsigned IsReduceType(unsigned type) { return type >= OPER_REDUCE_AND && type <= OPER_REDUCE_XNOR; }

unsigned IsWritePortType(unsigned type) { return type == OPER_WRITE_PORT || type == OPER_CLOCKED_WRITE_PORT; }

// Operator types whose modules get a behavioural body under full simulation.
unsigned HasBehaviouralBody(unsigned type)
{
    return (type >= OPER_ADDER && type <= OPER_DECODER) || type == OPER_DUAL_PORT_RAM || type == OPER_WIDE_CASE_SELECTOR ||
           (type >= OPER_READ_PORT && type <= OPER_CLOCKED_WRITE_PORT) || type == OPER_POW ||
           (type >= OPER_WIDE_AND && type <= OPER_WIDE_INV) || (type >= OPER_MINUS && type <= OPER_WIDE_SELECTOR);
}

// The module of this operator gets a behavioural body under full simulation.
unsigned BehaviouralBodyAvailable(const Netlist *cell)
{
    unsigned type = cell->Type();
    if (!cell->IsOperator() || !HasBehaviouralBody(type)) return 0;
    if ((type == OPER_MULT || type == OPER_DIV) && cell->IsSigned() && (!cell->Input1Size() || !cell->Input2Size()))
        return 0;
    if ((type == OPER_ROTATE_LEFT || type == OPER_ROTATE_RIGHT) && !cell->OutputSize()) return 0;
    if (type == OPER_DECODER) {
        Port *out = cell->GetOutputBit(0);
        if (!out || !out->Bus()) return 0;
    }
    return 1;
}

// Primitive types printed as gates or assignments where they are used (no module).
unsigned IsPrintedInline(unsigned type)
{
    if (type == PRIM_MUX) return rtv_structure_only.Get() ? 0 : 1;
    return (type >= PRIM_PWR && type <= PRIM_Z) || IsGateType(type);
}

} // namespace

// Nets and the names they were given, in pointer slots: found without hashing a name (a net
// its net space holds by its mark needs none). A slot holds the net alone when the name given
// is the net's own, with its low bit set when the name is another one, kept in a second array
// made for the first such net. The slots taken are listed, so that emptying the cache (after
// each module) clears those alone.
class NetNameCache {
public:
    NetNameCache() = default;
    NetNameCache(const NetNameCache &) = delete;
    NetNameCache &operator=(const NetNameCache &) = delete;
    ~NetNameCache()
    {
        delete[] _slots;
        delete[] _names;
        delete[] _taken;
    }
    // Null when the net has no name here; else its length in length.
    const char *Find(const Net *net, unsigned long *length) const
    {
        if (!_count) return nullptr;
        const unsigned i = SlotOf(net);
        const uintptr_t slot = _slots[i];
        if (!slot) return nullptr;
        const char *name = (slot & RENAMED) ? _names[i] : net->Name();
        *length = Strings::len(name);
        return name;
    }
    void Add(const Net *net, const char *name)
    {
        if (!net || !name) return;
        if (2 * (_count + 1) > _mask + 1) Grow(_slots ? 64 - _shift + 1 : 8);
        const unsigned i = SlotOf(net);
        if (!_slots[i]) _taken[_count++] = i;
        if (name == net->Name()) {
            _slots[i] = (uintptr_t)net;
            return;
        }
        if (!_names) _names = new const char *[_mask + 1];
        _slots[i] = (uintptr_t)net | RENAMED;
        _names[i] = name;
    }
    void Clear()
    {
        for (unsigned i = 0; i < _count; i++) _slots[_taken[i]] = 0;
        _count = 0;
    }

private:
    // Nets lie at even addresses: the low bit of a slot is free for the mark.
    static constexpr uintptr_t RENAMED = 1;
    static_assert(alignof(Net) >= 2, "nets lie at even addresses");
    unsigned SlotOf(const Net *net) const
    {
        unsigned i = (unsigned)(((unsigned long long)(uintptr_t)net * 0x9E3779B97F4A7C15ull) >> _shift);
        while (_slots[i] && (_slots[i] & ~RENAMED) != (uintptr_t)net) i = (i + 1) & _mask;
        return i;
    }
    // 1 << bits slots (the cache stays at most half full); the entries move over.
    void Grow(unsigned bits)
    {
        uintptr_t *old = _slots;
        const char **old_names = _names;
        unsigned *old_taken = _taken;
        _shift = 64 - bits;
        _mask = (1u << bits) - 1;
        _slots = new uintptr_t[_mask + 1]();
        _names = old_names ? new const char *[_mask + 1] : nullptr;
        _taken = new unsigned[(_mask + 1) / 2];
        for (unsigned k = 0; k < _count; k++) {
            const unsigned from = old_taken[k];
            const unsigned i = SlotOf(reinterpret_cast<const Net *>(old[from] & ~RENAMED));
            _slots[i] = old[from];
            if (old[from] & RENAMED) _names[i] = old_names[from];
            _taken[k] = i;
        }
        delete[] old;
        delete[] old_names;
        delete[] old_taken;
    }
    uintptr_t *_slots = nullptr;
    const char **_names = nullptr; // the other names, at the slots of their nets
    unsigned *_taken = nullptr;    // the index of each slot taken, _count of them
    unsigned _mask = 0;
    unsigned _shift = 64;
    unsigned _count = 0;
};

// The nets of a module that stand for their own names in its net space: each carries the
// stamp as its work mark, and the space holds no entry for it. The mark is the writer's own
// and tells nothing about the netlist.
namespace {

// The record of a net or instance space whose objects standing for their own names are held
// by their work marks instead of entries.
struct HeldNames {
    const Netlist *netlist;
    unsigned stamp;
    // Set while a space is asked whether a net's or instance's own name is free before it is
    // registered: the object of that name is that one, not held yet, so none is looked up.
    unsigned asking_own = 0;
};

// The held-name test of a net space: the net of that name is one the space holds so.
unsigned HeldNet(const void *context, const char *name, unsigned hash)
{
    const HeldNames *held = static_cast<const HeldNames *>(context);
    if (held->asking_own) return 0;
    const NetTable *nets = held->netlist->GetNets();
    const NetTableItem *item = nets ? nets->GetItemWithHash(name, hash) : nullptr;
    return item && static_cast<const Net *>(item->Value())->WorkMark() == held->stamp;
}

// The same for an instance space.
unsigned HeldInst(const void *context, const char *name, unsigned hash)
{
    const HeldNames *held = static_cast<const HeldNames *>(context);
    if (held->asking_own) return 0;
    const InstTable *insts = held->netlist->GetInsts();
    const InstTableItem *item = insts ? insts->GetItemWithHash(name, hash) : nullptr;
    return item && static_cast<const Instance *>(item->Value())->WorkMark() == held->stamp;
}

// Whether the net stands for its own name in space, the net space of its netlist.
unsigned IsHeldNet(const NameSpace *space, const Net *net)
{
    const HeldNames *held = static_cast<const HeldNames *>(space->HeldContext());
    return held && net->WorkMark() == held->stamp;
}

// Whether the instance stands for its own name in space, the instance space of its netlist.
unsigned IsHeldInst(const NameSpace *space, const Instance *inst)
{
    const HeldNames *held = static_cast<const HeldNames *>(space->HeldContext());
    return held && inst->WorkMark() == held->stamp;
}

// Deletes a name space and its record of held objects, if any.
void DeleteSpace(NameSpace *space)
{
    if (!space) return;
    delete static_cast<const HeldNames *>(space->HeldContext());
    delete space;
}

} // namespace

inline Port *VeriWrite::PortOfNet(const Net *net)
{
    return net && net->NumOfPorts() ? PortOfNetWithPorts(net) : nullptr;
}

VeriWrite::VeriWrite()
    : _os(nullptr), _buffer(Strings::allocate(BUFFER_BYTES)), _buffered(0), _comment_start(nullptr),
      _comment_start_length(0), _comment_file_id(0), _comment_digits_length(0), _comment_line(0), _no_comments(0), _column(0), _indent(0), _cont_column(0), _open_counter(0), _flags(0), _line_width(75),
      _renaming_rules(nullptr), _module_spaces(new Map(POINTER_HASH)), _port_spaces(new Map(POINTER_HASH)),
      _net_spaces(new Map(POINTER_HASH)), _last_net_owner(nullptr), _last_net_space(nullptr), _net_names(new NetNameCache), _inst_spaces(new Map(POINTER_HASH)), _port_of_net(new Map(POINTER_HASH)), _sole_ports_of_bus(new Map(POINTER_HASH)), _all_connected(new Set(POINTER_HASH)), _port_lists(new Map(POINTER_HASH)),
      _modules_by_cell(new Map(STRING_HASH)), _instance_view_bus_names(new Array), _instance_view_members(new Array), _instance_view_positions(new Array), _first_views(nullptr), _written_write_ports(new Set(POINTER_HASH)),
      _inline_rams(new Set(POINTER_HASH)), _open_nets(new Map(POINTER_HASH)), _temp_names(new Array), _instantiated(new Set(POINTER_HASH)),
      _skipped(new Set(POINTER_HASH)), _design_tops(new Set(POINTER_HASH))
{
}

void VeriWrite::AddDesignTop(Netlist *netlist)
{
    if (netlist) _design_tops->Insert(netlist);
}

VeriWrite::~VeriWrite()
{
    ClearTables();
    delete _module_spaces;
    delete _port_spaces;
    delete _net_spaces;
    delete _inst_spaces;
    delete _port_of_net;
    delete _sole_ports_of_bus;
    delete _all_connected;
    delete _port_lists;
    delete _net_names;
    delete _modules_by_cell;
    delete _instance_view_bus_names;
    ForgetViewMembers();
    delete _instance_view_members;
    delete _instance_view_positions;
    delete _written_write_ports;
    delete _inline_rams;
    ForgetOpenNets();
    delete _open_nets;
    delete _temp_names;
    delete _instantiated;
    delete _skipped;
    delete _design_tops;
    Strings::free(_buffer);
    Strings::free(_comment_start);
}

// ---- Text ----

void VeriWrite::PutBeyondBuffer(const char *text, unsigned long length)
{
    Flush();
    if (length >= BUFFER_BYTES) {
        _os->write(text, (std::streamsize)length);
        return;
    }
    memcpy(_buffer + _buffered, text, length);
    _buffered += length;
}

void VeriWrite::Flush()
{
    if (_os && _buffered) _os->write(_buffer, (std::streamsize)_buffered);
    _buffered = 0;
}

void VeriWrite::Text(const char *text)
{
    if (!_os || !text) return;
    unsigned long length = Strings::len(text);
    Put(text, length);
    _column += (unsigned)length;
}

void VeriWrite::Decimal(long long value)
{
    if (!_os) return;
    char digits[24];
    unsigned n = 0;
    unsigned long long magnitude = value < 0 ? 0ull - (unsigned long long)value : (unsigned long long)value;
    do {
        digits[sizeof digits - 1 - n++] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0) digits[sizeof digits - 1 - n++] = '-';
    Put(digits + sizeof digits - n, n);
    _column += n;
}

void VeriWrite::Index(long long index)
{
    Char('[');
    Decimal(index);
    Char(']');
}

void VeriWrite::Bounds(long long left, long long right)
{
    Char('[');
    Decimal(left);
    Char(':');
    Decimal(right);
    Char(']');
}

void VeriWrite::Format(const char *format, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, format);
    int length = vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) return;
    if ((size_t)length < sizeof buffer) {
        Text(buffer);
        return;
    }
    // A longer text: formatted again into a buffer of its size.
    char *text = Strings::allocate((unsigned long)length + 1);
    va_start(args, format);
    vsnprintf(text, (size_t)length + 1, format, args);
    va_end(args);
    Text(text);
    Strings::free(text);
}

namespace {

// The hexadecimal or, with x or z bits, binary text of bits [from, from + count) of a bit
// string, as a sized literal.
std::string ChunkLiteral(const char *bits, unsigned long from, unsigned long count)
{
    std::string out = std::to_string(count);
    if (std::strspn(bits + from, "01") < count) return out + "'b" + std::string(bits + from, count);
    out += "'h";
    unsigned long lead = count % 4 ? 4 - count % 4 : 0;
    unsigned value = 0, filled = (unsigned)lead;
    for (unsigned long i = 0; i < count; i++) {
        value = value * 2 + (bits[from + i] == '1');
        if (++filled < 4) continue;
        out += "0123456789abcdef"[value];
        value = filled = 0;
    }
    return out;
}

} // namespace

// A literal as the value's image gives it, except a long sized binary one: as a
// concatenation of short chunks, runs of equal chunks repeated (some readers refuse tokens
// of many thousand characters).
void VeriWrite::WriteLiteral(const char *image)
{
    const unsigned long chunk = 256;
    const char *tick = image ? std::strchr(image, '\'') : nullptr;
    unsigned long size = tick && tick > image ? std::strtoul(image, nullptr, 10) : 0;
    const char *bits = tick ? tick + (tick[1] == 'b' ? 2 : tick[1] == 's' && tick[2] == 'b' ? 3 : 0) : nullptr;
    if (!bits || bits == tick || size <= chunk || std::strspn(image, "0123456789") != (size_t)(tick - image) ||
        Strings::len(bits) != size || std::strspn(bits, "01xzXZ") != size) {
        Text(image);
        return;
    }
    if (std::strspn(bits, "0") == size || std::strspn(bits, "1") == size) {
        Format("{%lu{1'b%c}}", size, bits[0]);
        return;
    }
    // The first chunk takes the remainder so the others line up from the least significant bit.
    std::vector<std::pair<std::string, unsigned long>> runs;
    for (unsigned long from = 0; from < size;) {
        unsigned long count = from ? chunk : (size % chunk ? size % chunk : chunk);
        std::string text = ChunkLiteral(bits, from, count);
        if (!runs.empty() && runs.back().first == text) runs.back().second++;
        else runs.emplace_back(std::move(text), 1);
        from += count;
    }
    Char('{');
    for (size_t i = 0; i < runs.size(); i++) {
        if (i) Text(", ");
        if (runs[i].second > 1) Format("{%lu{%s}}", runs[i].second, runs[i].first.c_str());
        else Text(runs[i].first.c_str());
    }
    Char('}');
}

void VeriWrite::NewLine()
{
    if (!_os) return;
    Put('\n');
    static const char spaces[] = "                                ";
    for (unsigned left = _indent; left;) {
        const unsigned n = left < sizeof spaces - 1 ? left : (unsigned)(sizeof spaces - 1);
        Put(spaces, n);
        left -= n;
    }
    _column = _indent;
}

inline void VeriWrite::WriteSeparator()
{
    if (!_os) return;
    Put(',');
    Put(' ');
    _column += 4; // a separator counts double toward the line width
    if (_column > _line_width) BreakAfterSeparator();
}

void VeriWrite::BreakAfterSeparator()
{
    NewLine();
    const unsigned to = _cont_column < 12 ? _cont_column : 12;
    if (_column >= to) return;
    if (_os) Put("            ", to - _column);
    _column = to;
}

void VeriWrite::EndStatement(const DesignObj *object)
{
    if (Dialect() != 1 && object && object->GetAttributes()) WriteAttributes(object);
    if (_os) {
        Put(';');
        _column++;
    }
    if (object) WriteLinefileComment(object);
    NewLine();
}

void VeriWrite::WriteAttributes(const DesignObj *object)
{
    if (!object || _no_comments) return;
    Map *atts = object->GetAttributes();
    if (!atts) return;
    unsigned internal = (_flags & 4u) ? 1 : 0;
    unsigned printed = 0;
    // In a comment, "*/" would end it early: the slash is escaped there.
    unsigned in_comment = Dialect() != 1;
    auto put = [&](const char *text) {
        if (!in_comment) {
            Text(text);
            return;
        }
        for (const char *c = text; *c; c++) {
            if (*c == '/' && c > text && c[-1] == '*') Text("\\");
            char one[2] = {*c, 0};
            Text(one);
        }
    };
    MapIterator iter;
    for (iter.First(atts); MapItem *item = iter.Item(); iter.Next()) {
        const Att *att = static_cast<const Att *>(item->Value());
        if (!att || !att->Key() || (att->Key()[0] == ' ' && !internal)) continue;
        Text(printed ? ", " : (Dialect() == 1 ? "(* " : " /* dravik "));
        printed = 1;
        if (Dialect() == 1) {
            char *legal = _renaming_rules->Legalize(att->Key());
            Text(legal ? legal : att->Key());
            Strings::free(legal);
        } else {
            put(att->Key());
        }
        const char *value = att->Value();
        if (!value) continue;
        Char('=');
        char first = value[0];
        if (Dialect() != 1 && first != '(' && first != '{' && first != '!') {
            put(value);
            continue;
        }
        unsigned long len = Strings::len(value);
        unsigned is_number = len && ((first >= '0' && first <= '9') || (first == '-' && len > 1 && value[1] >= '0' && value[1] <= '9')) &&
                             value[len - 1] >= '0' && value[len - 1] <= '9';
        if (first == '"' || is_number) {
            put(value);
        } else {
            Text("\"");
            put(value);
            Text("\"");
        }
    }
    if (printed) Text(Dialect() == 1 ? " *) " : " */ ");
}

void VeriWrite::WriteLinefileComment(const DesignObj *object)
{
    if (!object || _no_comments) return;
    LineFileWord linefile = object->Linefile();
    if (!linefile) return;
    if (LineFile::IsFileOnly(linefile)) Text(" // ( protected RTL ) ");
    const unsigned file_id = LineFile::FileId(linefile);
    const unsigned long line = LineFile::LineNumber(linefile);
    if (_comment_length && _comment_start && file_id == _comment_file_id && line == _comment_line) {
        Put(_comment_text, _comment_length);
        _column += (unsigned)_comment_length;
        return;
    }
    if (!_comment_start || file_id != _comment_file_id) {
        const char *file = LineFile::GetFileName(linefile);
        if (!file) return;
        Strings::free(_comment_start);
        _comment_start = Strings::concat("   // ", file, "(");
        _comment_start_length = Strings::len(_comment_start);
        _comment_file_id = file_id;
    }
    Put(_comment_start, _comment_start_length);
    _column += (unsigned)_comment_start_length;
    if (!_comment_digits_length || line != _comment_line) {
        unsigned long magnitude = line;
        unsigned n = 0;
        do {
            _comment_digits[sizeof _comment_digits - 1 - n++] = (char)('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        _comment_digits_length = n;
        _comment_line = line;
    }
    const char *digits = _comment_digits + sizeof _comment_digits - _comment_digits_length;
    Put(digits, _comment_digits_length);
    _column += _comment_digits_length;
    Put(')');
    _column++;
    // The whole comment, for the statements that follow with the same location.
    _comment_length = 0;
    if (_comment_start_length + _comment_digits_length + 1 <= sizeof _comment_text) {
        memcpy(_comment_text, _comment_start, _comment_start_length);
        memcpy(_comment_text + _comment_start_length, digits, _comment_digits_length);
        _comment_text[_comment_start_length + _comment_digits_length] = ')';
        _comment_length = _comment_start_length + _comment_digits_length + 1;
    }
}

// ---- Names ----

void VeriWrite::ClearTables()
{
    // Every ring is taken apart before its members are deleted.
    Map *tables[] = {_module_spaces, _port_spaces, _net_spaces, _inst_spaces};
    for (Map *table : tables) {
        MapIterator iter;
        for (iter.First(table); MapItem *item = iter.Item(); iter.Next()) static_cast<NameSpace *>(item->Value())->LeaveRing();
    }
    if (_renaming_rules) _renaming_rules->LeaveRing();
    if (_first_views) _first_views->LeaveRing();
    for (Map *table : tables) {
        MapIterator iter;
        for (iter.First(table); MapItem *item = iter.Item(); iter.Next()) {
            if (item->Value() == _first_views) continue;
            DeleteSpace(static_cast<NameSpace *>(item->Value()));
        }
        table->Reset();
    }
    _last_net_owner = nullptr;
    _last_net_space = nullptr;
    _instance_view = nullptr;
    _net_names->Clear();
    delete _first_views;
    _first_views = nullptr;
    delete _renaming_rules;
    _renaming_rules = nullptr;
    _port_of_net->Reset();
    _sole_ports_of_bus->Reset();
    _all_connected->Reset();
    ForgetPortLists(nullptr);
    _modules_by_cell->Reset();
    _written_write_ports->Reset();
    _inline_rams->Reset();
    for (unsigned i = 0; i < _temp_names->Size(); i++) Strings::free(static_cast<char *>(_temp_names->At(i)));
    _temp_names->Reset();
    _instantiated->Reset();
    _skipped->Reset();
    _column = _indent = _cont_column = _open_counter = 0;
}

void VeriWrite::InitRenamingRules()
{
    if (rtv_write_internal_data.Get()) _flags |= 4u;
    else _flags &= ~4u;
    _renaming_rules = new NameSpace(1);
    _renaming_rules->SetIllegalChars(kIllegalChars, 0);
    _renaming_rules->SetIllegalFirstChars(kIllegalFirstChars, 0);
    _renaming_rules->SetEscapeChars('\\', ' ');
    for (const char *word : kReservedGroup1) _renaming_rules->AddReservedWord(word, nullptr);
    if (Dialect() >= 1)
        for (const char *word : kReservedGroup2) _renaming_rules->AddReservedWord(word, nullptr);
    if (Dialect() == 2)
        for (const char *word : kReservedGroup3) _renaming_rules->AddReservedWord(word, nullptr);
}

NameSpace *VeriWrite::NewNameSpace(unsigned capacity) const { return _renaming_rules->CloneSettings(capacity); }

NameSpace *VeriWrite::NameSpacesOf(Netlist *netlist, unsigned modules_only)
{
    if (!netlist || !_renaming_rules) return nullptr;
    NameSpace *module_space = static_cast<NameSpace *>(_module_spaces->GetValue(netlist));
    if (!module_space) {
        const char *cell_name = netlist->CellName() ? netlist->CellName() : netlist->Name();
        // A black box with parameter values is written as its unit with the values: it
        // keeps its own cell's name here and leaves the unit's name to the view without.
        if (netlist->Type() == CELL_TYPE_USER && !netlist->IsPrimitive() && !netlist->IsOperator() &&
            netlist->NumOfParams() && netlist->GetAttValue(" cell_name") && netlist->Owner() && netlist->Owner()->Name() &&
            netlist->IsBlackBox())
            cell_name = netlist->Owner()->Name();
        if (!_modules_by_cell->GetValue(cell_name)) {
            if (!_first_views) {
                _first_views = NewNameSpace(64);
                _renaming_rules->Join(_first_views);
            }
            module_space = _first_views;
            module_space->Insert(cell_name, nullptr);
            _modules_by_cell->Insert(cell_name, module_space);
        } else {
            // Another view of the cell has the name: the view name makes this one unique.
            module_space = NewNameSpace(2);
            _renaming_rules->Join(module_space);
            const char *view = netlist->Name();
            module_space->Insert(cell_name, view && *view ? view : nullptr);
        }
        _module_spaces->Insert(netlist, module_space);
    }
    NameSpace *port_space = static_cast<NameSpace *>(_port_spaces->GetValue(netlist));
    if (!port_space) {
        const Map *ports = netlist->GetPorts();
        const Map *buses = netlist->GetPortBuses();
        port_space = NewNameSpace((ports ? ports->Size() : 0) + (buses ? buses->Size() : 0));
        MapIterator iter;
        for (iter.First(netlist->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
            Port *port = static_cast<Port *>(item->Value());
            if (port && !port->Bus()) port_space->Insert(port->Name(), nullptr);
        }
        for (iter.First(netlist->GetPortBuses()); MapItem *item = iter.Item(); iter.Next()) {
            PortBus *bus = static_cast<PortBus *>(item->Value());
            if (bus) port_space->Insert(bus->Name(), nullptr);
        }
        _port_spaces->Insert(netlist, port_space);
    }
    if (modules_only || NetSpaceOf(netlist)) return module_space;
    MapIterator iter;
    // The nets that stand for their own names (nearly all) are held by their marks: the space
    // has room for the net buses and the few others (the members of a bus have no name of
    // their own here).
    const unsigned net_names = (netlist->GetNetBuses() ? netlist->GetNetBuses()->Size() : 0) + 64;
    NameSpace *net_space = NewNameSpace(net_names);
    HeldNames *held = new HeldNames{netlist, DesignObj::NewWorkStamp()};
    net_space->SetHeldNames(HeldNet, held);
    port_space->Join(net_space);
    // Each net's name is known from its registration: marked or kept for NetName, unless a
    // later name took an earlier one's text over (then looked up when asked).
    // A counted name needs no renaming (see CountedNamesAreLegal): where no other name took
    // it, it stands for itself, and it is known so from its spelling without writing its
    // text or registering it (which would find the same and store nothing).
    auto counted_name_free = [net_space, held](const Net *net) {
        char spelling[CountedNames::SPELL_BYTES];
        const char *name = net->HeldName();
        if (CountedNames::Unwritten(name)) {
            CountedNames::Spell(name, spelling);
            name = spelling;
        }
        held->asking_own = 1;
        char *taken = net_space->MakeUnique(name, nullptr);
        held->asking_own = 0;
        Strings::free(taken);
        return !taken;
    };
    // Where no port name, given or legal, has the form of a counted name and no net has taken
    // an entry of the net space (all stood for themselves so far), no counted name is taken.
    unsigned ports_take_counted = 0;
    for (iter.First(port_space); MapItem *item = iter.Item(); iter.Next()) {
        const char *given = static_cast<const char *>(item->Key());
        const char *legal = static_cast<const char *>(item->Value());
        if ((given && IsCountedForm(given)) || (legal && IsCountedForm(legal))) ports_take_counted = 1;
    }
    NetTableIterator net_iter;
    for (net_iter.First(netlist->GetNets()); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
        Net *net = static_cast<Net *>(item->Value());
        if (!net || net->Bus() || PortOfNet(net)) continue;
        if (CountedNames::Holds(net->HeldName()) &&
            ((!ports_take_counted && !net_space->Size()) || counted_name_free(net))) {
            net->SetWorkMark(held->stamp);
            continue;
        }
        const char *name = net_space->InsertHeld(net->Name());
        if (name == net->Name()) net->SetWorkMark(held->stamp);
        else _net_names->Add(net, name);
    }
    for (iter.First(netlist->GetNetBuses()); MapItem *item = iter.Item(); iter.Next()) {
        NetBus *bus = static_cast<NetBus *>(item->Value());
        if (bus) net_space->Insert(bus->Name(), nullptr);
    }
    if (net_space->Takeovers()) _net_names->Clear();
    _net_spaces->Insert(netlist, net_space);
    unsigned structural_names = rtv_write_structural_instance_names.Get();
    unsigned structure_only = rtv_structure_only.Get();
    // Instances printed as gates or assignments have no names in the text.
    auto named = [structural_names, structure_only](const Instance *inst) {
        if (!inst) return false;
        unsigned type = inst->Type();
        if (type >= PRIM_PWR && type <= PRIM_Z) return false;
        if (IsGateType(type) && !structural_names) return false;
        return type != PRIM_MUX || structure_only;
    };
    // The instances that stand for their own names are held by their marks, as the nets are:
    // the space has room for the few others.
    NameSpace *inst_space = NewNameSpace(64);
    HeldNames *held_insts = new HeldNames{netlist, DesignObj::NewWorkStamp()};
    inst_space->SetHeldNames(HeldInst, held_insts);
    port_space->Join(inst_space);
    InstTableIterator inst_iter;
    for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        if (!named(inst)) continue;
        // An operator's counted name not written yet stands for itself where no other name
        // took it (see CountedNamesAreLegal), known from its spelling as a net's is.
        if (CountedNames::Unwritten(inst->HeldName())) {
            char spelling[CountedNames::SPELL_BYTES];
            CountedNames::Spell(inst->HeldName(), spelling);
            char *taken = nullptr;
            if (IsWordCountedForm(spelling) || IsCountedForm(spelling)) {
                held_insts->asking_own = 1;
                taken = inst_space->MakeUnique(spelling, nullptr);
                held_insts->asking_own = 0;
                if (!taken) {
                    inst->SetWorkMark(held_insts->stamp);
                    continue;
                }
            }
            Strings::free(taken);
        }
        const char *name = inst_space->InsertHeld(inst->Name());
        if (name == inst->Name()) inst->SetWorkMark(held_insts->stamp);
    }
    _inst_spaces->Insert(netlist, inst_space);
    return module_space;
}

void VeriWrite::ForgetOne(Netlist *netlist)
{
    NameSpace *net_space = static_cast<NameSpace *>(_net_spaces->GetValue(netlist));
    NameSpace *inst_space = static_cast<NameSpace *>(_inst_spaces->GetValue(netlist));
    NameSpace *port_space = static_cast<NameSpace *>(_port_spaces->GetValue(netlist));
    // The three share one ring, so they go together.
    if (net_space) net_space->LeaveRing();
    if (inst_space) inst_space->LeaveRing();
    if (port_space) port_space->LeaveRing();
    DeleteSpace(net_space);
    DeleteSpace(inst_space);
    delete port_space;
    _net_spaces->Remove(netlist);
    _last_net_owner = nullptr;
    _last_net_space = nullptr;
    _instance_view = nullptr;
    _net_names->Clear();
    _inst_spaces->Remove(netlist);
    _port_spaces->Remove(netlist);
    ForgetPortLists(netlist);
}

void VeriWrite::ForgetNetlist(Netlist *netlist)
{
    if (netlist) {
        ForgetOne(netlist);
        return;
    }
    // Listed first: taking the first key afresh after each removal passes every slot freed
    // before it.
    for (Map *spaces : {_port_spaces, _net_spaces}) {
        Array netlists(spaces->Size());
        MapIterator iter;
        for (iter.First(spaces); MapItem *item = iter.Item(); iter.Next()) netlists.InsertLast(item->Key());
        for (unsigned i = 0; i < netlists.Size(); i++) ForgetOne(static_cast<Netlist *>(netlists.At(i)));
    }
}

const char *VeriWrite::ModuleName(Netlist *netlist)
{
    NameSpace *space = NameSpacesOf(netlist, 1);
    const char *cell_name = netlist->CellName() ? netlist->CellName() : netlist->Name();
    return space ? space->Lookup(cell_name) : cell_name;
}

// The port-name space of a netlist, made on demand.
NameSpace *VeriWrite::PortSpaceOf(Netlist *netlist)
{
    if (!netlist) return nullptr;
    if (NameSpace *space = static_cast<NameSpace *>(_port_spaces->GetValue(netlist))) return space;
    NameSpacesOf(netlist, 1);
    return static_cast<NameSpace *>(_port_spaces->GetValue(netlist));
}

const char *VeriWrite::PortName(const Port *port)
{
    NameSpace *space = PortSpaceOf(port->Owner());
    return space ? space->Lookup(port->Name()) : port->Name();
}

const char *VeriWrite::PortBusName(const PortBus *bus)
{
    NameSpace *space = PortSpaceOf(bus->Owner());
    return space ? space->Lookup(bus->Name()) : bus->Name();
}

NameSpace *VeriWrite::NetSpaceOf(const Netlist *netlist)
{
    if (!netlist) return nullptr;
    if (netlist == _last_net_owner) return _last_net_space;
    NameSpace *space = static_cast<NameSpace *>(_net_spaces->GetValue(netlist));
    // Only a space found is kept: one made later for the netlist is found then.
    if (space) {
        _last_net_owner = netlist;
        _last_net_space = space;
    }
    return space;
}

const Array *VeriWrite::PortListOf(Netlist *view)
{
    if (const Array *list = static_cast<const Array *>(_port_lists->GetValue(view))) return list;
    Array *list = new Array;
    Set buses(POINTER_HASH);
    const PortBus *last_bus = nullptr; // the members of a bus mostly follow each other
    MapIterator iter;
    for (iter.First(view->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
        Port *port = static_cast<Port *>(item->Value());
        // A port of direction 3 is not in the module's port list: listing it would shift
        // every later positional connection.
        if (!port || port->GetDir() == DIR_NONE) continue;
        PortBus *bus = port->Bus();
        if (bus) {
            if (bus == last_bus || buses.Get(bus)) continue;
            buses.Insert(bus);
            last_bus = bus;
        }
        list->InsertLast(port);
    }
    _port_lists->Insert(view, list);
    return list;
}

// Drops the port list of the view (of all views with null).
void VeriWrite::ForgetPortLists(const Netlist *view)
{
    if (view) {
        delete static_cast<Array *>(_port_lists->GetValue(view));
        _port_lists->Remove(view);
        return;
    }
    MapIterator iter;
    for (iter.First(_port_lists); MapItem *item = iter.Item(); iter.Next()) delete static_cast<Array *>(item->Value());
    _port_lists->Reset();
}

void VeriWrite::ForgetViewMembers()
{
    for (unsigned p = 0; p < _instance_view_members->Size(); p++) delete static_cast<Array *>(_instance_view_members->At(p));
    _instance_view_members->Reset();
    _instance_view_positions->Reset();
}

inline void VeriWrite::WriteNetName(const Net *net)
{
    unsigned long length = 0;
    char spelling[CountedNames::SPELL_BYTES];
    const char *name = _net_names->Find(net, &length);
    if (!name) {
        NameSpace *space = NetSpaceOf(net->Owner());
        if (space && !IsHeldNet(space, net)) {
            name = space->Lookup(net->Name());
            _net_names->Add(net, name);
            Text(name);
            return;
        }
        // The net's own name; a counted name is spelled out, its text not written.
        name = net->HeldName();
        if (!CountedNames::Unwritten(name)) {
            Text(name);
            return;
        }
        length = CountedNames::Spell(name, spelling);
        name = spelling;
    }
    if (!_os) return;
    Put(name, length);
    _column += (unsigned)length;
}

const char *VeriWrite::NetBusName(const NetBus *bus)
{
    NameSpace *space = NetSpaceOf(bus->Owner());
    return space ? space->Lookup(bus->Name()) : bus->Name();
}

const char *VeriWrite::InstanceName(const Instance *inst)
{
    Netlist *owner = inst->Owner();
    if (owner && !_inst_spaces->GetValue(owner)) NameSpacesOf(owner, 0);
    NameSpace *space = owner ? static_cast<NameSpace *>(_inst_spaces->GetValue(owner)) : nullptr;
    // A held counted name is spelled out, its text not written.
    const char *held = inst->HeldName();
    if (space && CountedNames::Unwritten(held) && IsHeldInst(space, inst)) {
        CountedNames::Spell(held, _inst_spelling);
        return _inst_spelling;
    }
    return space ? space->Lookup(inst->Name()) : inst->Name();
}

unsigned VeriWrite::ConnectsByName(Netlist *view)
{
    Port *first = view->GetPortAt(0);
    return view->Type() != CELL_TYPE_USER || view->IsPrimitive() || view->IsOperator() || view->Linefile() ||
           Strings::equal(view->Name(), "NamedPorts") || (first && first->Linefile());
}

namespace {
unsigned AllPortsConnected(const Instance *inst);
} // namespace

void VeriWrite::DeclareOpenNets(Netlist *netlist)
{
    unsigned list_open = rtv_write_open_port_connections.Get();
    InstTableIterator inst_iter;
    for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        Netlist *view = inst ? inst->View() : nullptr;
        // An instance with every port connected has no open port (the usual case).
        if (!view || AllPortsConnected(inst)) continue;
        unsigned write_open = list_open || !ConnectsByName(view);
        Map *names = nullptr; // made for the first open port
        auto declare = [&](Port *port) {
            char *name = NewOpenNetName(netlist);
            if (!names) {
                names = new Map(POINTER_HASH);
                Text("wire ");
                _cont_column = _column;
            } else {
                WriteSeparator();
            }
            Text(name);
            names->Insert(port, name);
        };
        Set buses(POINTER_HASH);
        const PortBus *last_bus = nullptr; // the members of a bus mostly follow each other
        MapIterator ports;
        for (ports.First(view->GetPorts()); MapItem *port_item = ports.Item(); ports.Next()) {
            Port *port = static_cast<Port *>(port_item->Value());
            if (!port || port->GetDir() == DIR_NONE) continue;
            PortBus *bus = port->Bus();
            if (!bus) {
                if (write_open && !inst->GetNet(port)) declare(port);
                continue;
            }
            if (bus == last_bus || !buses.Insert(bus)) continue;
            last_bus = bus;
            unsigned open = 0, any = write_open;
            for (unsigned i = 0; i < bus->Size(); i++) {
                if (inst->GetNet(bus->GetPortAt(i))) any = 1;
                else open = 1;
            }
            if (!any || !open) continue;
            for (unsigned i = 0; i < bus->Size(); i++)
                if (!inst->GetNet(bus->GetPortAt(i))) declare(bus->GetPortAt(i));
        }
        if (!names) continue;
        EndStatement(nullptr);
        _cont_column = 8;
        _open_nets->Insert(inst, names);
    }
}

void VeriWrite::ForgetOpenNets()
{
    MapIterator iter;
    for (iter.First(_open_nets); MapItem *item = iter.Item(); iter.Next()) {
        Map *names = static_cast<Map *>(item->Value());
        MapIterator each;
        for (each.First(names); MapItem *name = each.Item(); each.Next()) Strings::free(static_cast<char *>(name->Value()));
        delete names;
    }
    _open_nets->Reset();
}

void VeriWrite::WriteOpenNet(Instance *inst, const Port *port)
{
    Map *names = static_cast<Map *>(_open_nets->GetValue(inst));
    const char *name = names ? static_cast<const char *>(names->GetValue(port)) : nullptr;
    if (name) Text(name);
    else Format("Open_%u", _open_counter++);
}

char *VeriWrite::NewOpenNetName(Netlist *netlist)
{
    if (netlist && !NetSpaceOf(netlist)) NameSpacesOf(netlist, 0);
    NameSpace *space = NetSpaceOf(netlist);
    char *name = DbFormat("Open_%u", _open_counter++);
    if (!space) return name;
    // Unique among the module's net names, and reserved so that no later name takes it.
    char *unique = space->MakeUnique(name, nullptr);
    if (unique) {
        Strings::free(name);
        name = unique;
    }
    space->Insert(name, nullptr);
    _net_names->Clear();
    return name;
}

void VeriWrite::WriteModuleName(Netlist *netlist, unsigned modules_only)
{
    NameSpacesOf(netlist, modules_only);
    Text(ModuleName(netlist));
}

Port *VeriWrite::PortOfNetWithPorts(const Net *net)
{
    MapItem *cached = _port_of_net->GetItem(net);
    if (cached) return static_cast<Port *>(cached->Value());
    Port *answer = nullptr;
    SetIterator iter;
    for (iter.First(net->GetPorts()); SetItem *item = iter.Item(); iter.Next()) {
        Port *port = static_cast<Port *>(item->Key());
        if (!port || port->Owner() != net->Owner()) continue;
        if (port->GetDir() == DIR_INOUT) {
            answer = port;
            break;
        }
        if (answer && answer->GetDir() == DIR_OUT) continue;
        answer = port;
    }
    _port_of_net->Insert(net, answer);
    return answer;
}

unsigned VeriWrite::MembersAreSolePorts(const PortBus *bus)
{
    // Answers are kept per bus: the bits of one concatenation may run over several buses in turn.
    if (MapItem *cached = _sole_ports_of_bus->GetItem(bus)) return cached->Value() ? 1 : 0;
    unsigned sole = 1;
    for (unsigned k = 0; sole && k < bus->Size(); k++) {
        const Port *member = bus->GetPortAt(k);
        const Net *net = member ? member->GetNet() : nullptr;
        sole = net && net->NumOfPorts() == 1;
    }
    _sole_ports_of_bus->Insert(bus, sole ? bus : nullptr);
    return sole;
}

void VeriWrite::WriteNetRef(const Net *net, Netlist *context, unsigned no_constants)
{
    if (!net) return;
    if (!no_constants) {
        Instance *driver = net->Driver();
        unsigned type = driver ? driver->Type() : 0;
        if ((type == PRIM_GND && !HasAtt(net, " supply0")) || (type == PRIM_PWR && !HasAtt(net, " supply1")) ||
            type == PRIM_X || type == PRIM_Z) {
            Text(ConstantText(type));
            return;
        }
    }
    if (context && net->Owner() && net->Owner() != context) {
        if (!rtv_write_instance_path_for_cross_module_references.Get() || !WriteInstancePath(context, net))
            WriteModuleName(net->Owner(), 0);
        Char('.');
    }
    Port *port = PortOfNet(net);
    if (port) {
        WritePortRef(port, nullptr);
    } else if (net->Bus()) {
        Text(NetBusName(net->Bus()));
        Index(net->Bus()->IndexOf(net));
    } else {
        WriteNetName(net);
    }
}

namespace {
unsigned DeclaredAsUserNet(const Net *net, const Netlist *netlist, const Port *port);
} // namespace

// The power-up values of the nets, most significant (the left bound) first, as an init
// attribute that Yosys reads: bits without a value are x. Nothing when no net has one.
void VeriWrite::WriteInitAttribute(unsigned size, const std::function<const Net *(unsigned)> &net_at)
{
    // Most nets have no value: the text is made only for those that do.
    unsigned any = 0;
    for (unsigned i = 0; i < size && !any; i++) {
        const Net *net = net_at(i);
        any = net && net->InitValue();
    }
    if (!any) return;
    std::string bits;
    for (unsigned i = 0; i < size; i++) {
        const Net *net = net_at(i);
        const char c = net ? net->InitValue() : 0;
        bits += c == '0' || c == '1' || c == 'z' ? c : 'x';
    }
    Format("(* init = %u'b%s *) ", size, bits.c_str());
}

// A port whose nets have power-up values and that the user-net declarations do not
// declare again: "wire" with the init attribute after its port declaration.
void VeriWrite::WritePortInitDeclaration(Netlist *netlist, unsigned size, const std::function<Port *(unsigned)> &port_at,
                                         const std::function<void()> &write_name)
{
    unsigned any = 0;
    for (unsigned i = 0; i < size; i++) {
        Port *port = port_at(i);
        const Net *net = port ? port->GetNet() : nullptr;
        if (DeclaredAsUserNet(net, netlist, port)) return;
        any |= net && net->InitValue();
    }
    if (!any) return;
    WriteInitAttribute(size, [&](unsigned i) {
        Port *port = port_at(i);
        return port ? port->GetNet() : nullptr;
    });
    Text("wire ");
    write_name();
    EndStatement(nullptr);
}

// " /* Init Val: ... */ " for a non-empty text; frees the text.
void VeriWrite::WriteInitValues(char *values)
{
    if (values && *values) {
        Text(" /* Init Val: ");
        Text(values);
        Text(" */ ");
    }
    Strings::free(values);
}

unsigned VeriWrite::WriteInstancePath(Netlist *context, const Net *net)
{
    // Up from the net's netlist through netlists instantiated exactly once.
    Array path;
    Set visited(POINTER_HASH);
    for (Netlist *netlist = net ? net->Owner() : nullptr; netlist && netlist != context && netlist->NumOfRefs() == 1 &&
                                                          visited.Insert(netlist);) {
        SetIterator iter;
        iter.First(netlist->GetRefs());
        SetItem *item = iter.Item();
        Instance *inst = item ? static_cast<Instance *>(item->Key()) : nullptr;
        if (!inst) break;
        path.InsertLast(inst);
        netlist = inst->Owner();
    }
    for (unsigned i = path.Size(); i-- > 0;) {
        Text(InstanceName(static_cast<Instance *>(path.At(i))));
        if (i) Char('.');
    }
    return path.Size() ? 1 : 0;
}

void VeriWrite::WritePortRef(const Port *port, Netlist *context)
{
    if (!port) return;
    if (context && port->Owner() && port->Owner() != context) {
        WriteModuleName(port->Owner(), 1);
        Char('.');
    }
    if (port->Bus()) {
        Text(PortBusName(port->Bus()));
        Index(port->Bus()->IndexOf(port));
    } else {
        Text(PortName(port));
    }
}

void VeriWrite::WritePortBusRef(const PortBus *bus, Netlist *context)
{
    if (!bus) return;
    if (context && bus->Owner() && bus->Owner() != context) {
        WriteModuleName(bus->Owner(), 1);
        Char('.');
    }
    Text(PortBusName(bus));
}

void VeriWrite::WriteNetBusRef(const NetBus *bus, Netlist *context)
{
    if (!bus) return;
    if (context && bus->Owner() && bus->Owner() != context) {
        WriteModuleName(bus->Owner(), 0);
        Char('.');
    }
    // The port bus name when the net bus is exactly the nets of one port bus.
    PortBus *port_bus = nullptr;
    unsigned whole = bus->Size() > 0;
    int expected = 0;
    for (unsigned i = 0; whole && i < bus->Size(); i++) {
        Net *net = bus->GetNetAt(i);
        Port *port = net ? PortOfNet(net) : nullptr;
        PortBus *pb = port ? port->Bus() : nullptr;
        if (!pb || (port_bus && pb != port_bus)) {
            whole = 0;
            break;
        }
        int index = pb->IndexOf(port);
        if (port_bus && index != expected) whole = 0;
        port_bus = pb;
        expected = index + (pb->IsUp() ? 1 : -1);
    }
    if (whole && port_bus && port_bus->LeftIndex() == bus->LeftIndex() && port_bus->RightIndex() == bus->RightIndex())
        Text(PortBusName(port_bus));
    else
        Text(NetBusName(bus));
}

namespace {

// Whether a member of the bus has a power-up value (most have none; asked of every bus
// declared: the loop takes its accessors in line).
[[gnu::flatten]] unsigned AnyInitValue(const NetBus *bus)
{
    const unsigned positions = bus->NumOfPositions();
    for (unsigned i = 0; i < positions; i++) {
        const Net *net = bus->GetNetAt(i);
        if (net && net->InitValue()) return 1;
    }
    return 0;
}

// Whether the members of the bus (in the order of members when given) connect, through the
// instance's references, to the members of the net bus nb in bus order, all of them, none on
// a port or driven by a constant; first is the first member's net. (Asked of nearly every
// port bus of every instance: the walk takes its accessors in line.)
// The net of member k of the bus on the instance whose references refs are: from nets when
// given (the members' nets), else looked up.
[[gnu::always_inline]] inline const Net *MemberNet(const PortRefTable *refs, const PortBus *bus, const Array *members,
                                                   Net *const *nets, unsigned k)
{
    if (nets) return nets[k];
    return refs->NetOf(members ? static_cast<const Port *>(members->At(k)) : bus->GetPortAt(k));
}

[[gnu::flatten]] unsigned IsWholeNetBus(const PortRefTable *refs, const PortBus *bus, const Array *members,
                                        Net *const *nets, const NetBus *nb, const Net *first)
{
    const unsigned size = bus->Size();
    if (nb->Size() != size) return 0;
    // The bits of a bus mostly share their driver: one found to be no constant is not asked again.
    const Instance *plain_driver = nullptr;
    for (unsigned k = 0; k < size; k++) {
        const Net *net = k ? MemberNet(refs, bus, members, nets, k) : first;
        const Set *ports = net ? net->GetPorts() : nullptr;
        if (!net || net != nb->GetNetAt(k) || (ports && ports->Size())) return 0;
        const Instance *driver = net->Driver();
        if (driver == plain_driver) continue;
        if (ConstantChar(net)) return 0;
        plain_driver = driver;
    }
    return 1;
}

// Whether the members of the bus after the first connect, through the instance's
// references, to the nets of the members of the parent's port bus pb at the same places, none
// driven by a constant (the first one is known to).
[[gnu::flatten]] unsigned IsWholePortBus(const PortRefTable *refs, const PortBus *bus, const Array *members,
                                         Net *const *nets, const PortBus *pb)
{
    const unsigned size = bus->Size();
    // As in IsWholeNetBus, a driver found to be no constant is not asked again.
    const Instance *plain_driver = nullptr;
    for (unsigned k = 1; k < size; k++) {
        const Net *net = MemberNet(refs, bus, members, nets, k);
        const Port *on_parent = pb->GetPortAt(k);
        if (!net || !on_parent || on_parent->GetNet() != net || on_parent->Owner() != net->Owner()) return 0;
        const Instance *driver = net->Driver();
        if (driver == plain_driver) continue;
        if (ConstantChar(net)) return 0;
        plain_driver = driver;
    }
    return 1;
}

} // namespace

void VeriWrite::WriteConcat(const PortBus *bus, Instance *inst, unsigned open_floats, unsigned bare, const Array *members,
                            Net *const *nets)
{
    if (!bus || !inst) return;
    Netlist *owner = inst->Owner();
    unsigned size = bus->Size();
    if (members && members->Size() != size) members = nullptr;
    // The usual connection first: the members of one net bus in bus order, all of them, none
    // on a port or driven by a constant. It is the bus by name, as the runs below would write it.
    if (bare && size) {
        const PortRefTable *refs = inst->GetPortRefs();
        const Net *first = MemberNet(refs, bus, members, nets, 0);
        NetBus *nb = first ? first->Bus() : nullptr;
        if (nb && IsWholeNetBus(refs, bus, members, nets, nb, first)) {
            // (A bus of one member is written by its index.)
            WriteNetBusRef(nb, owner);
            if (size == 1) Index(nb->LeftIndex());
            return;
        }
        // Or the nets of one port bus's members in bus order, each member its net's only
        // port and no net driven by a constant (a port of the parent passed on whole): the
        // port bus by name, as the runs below would write it.
        const Set *first_ports = first && !ConstantChar(first) ? first->GetPorts() : nullptr;
        Port *first_port = first_ports && first_ports->Size() ? PortOfNetWithPorts(first) : nullptr;
        PortBus *pb = first_port ? first_port->Bus() : nullptr;
        if (pb && pb->Size() == size && pb->GetPortAt(0) == first_port && MembersAreSolePorts(pb) &&
            IsWholePortBus(refs, bus, members, nets, pb)) {
            WritePortBusRef(pb, owner);
            if (size == 1) Index(pb->LeftIndex());
            return;
        }
    }
    // Each bit's net, constant and port are looked up once, and so is its place in a run of
    // consecutive members of one net bus: the runs below are read from them.
    struct Bit {
        Net *net;
        Port *port;
        char constant;
        // A member of a net bus without a port or a constant: its index, and whether it is
        // the member after the previous bit's in bus order.
        char follows;
        int index;
    };
    Bit few[64];
    Bit *bits = size <= 64 ? few : new Bit[size];
    // The bits of a port bus mostly follow each other: the member after the last bit's port
    // is tried first. A net on that port alone has it as its port.
    const PortBus *run_bus = nullptr;
    unsigned run_next = 0; // position in run_bus of the member tried next
    // Whether each member of run_bus is its net's only port, asked again only when the run
    // goes on to another bus.
    const PortBus *sole_bus = nullptr;
    unsigned sole = 0;
    // Whether the bits so far are the members of one port bus in bus order.
    unsigned port_run = size > 0;
    // The net bus of the previous bit when it was a member without a port or a constant.
    const NetBus *net_run = nullptr;
    int net_index = 0;
    // Whether every bit after the first follows the one before it in one net bus.
    unsigned one_net_run = size > 0;
    for (unsigned k = 0; k < size; k++) {
        Net *net = nets ? nets[k] : inst->GetNet(bus->GetPortAt(k));
        const char constant = net ? ConstantChar(net) : 0;
        Port *port = nullptr;
        Port *next = run_bus && net && !constant ? run_bus->GetPortAt(run_next) : nullptr;
        // The member after the last bit's port is on this bit's net.
        const unsigned next_on_net = next && next->GetNet() == net && next->Owner() == net->Owner();
        const Set *ports = nullptr;
        if (next_on_net && run_bus != sole_bus) {
            sole_bus = run_bus;
            sole = MembersAreSolePorts(run_bus);
        }
        if (next_on_net && sole) {
            // And it is the net's only port, as every member's of its bus.
            port = next;
            run_next++;
        } else if ((ports = net && !constant ? net->GetPorts() : nullptr) && ports->Size()) {
            if (next_on_net && ports->Size() == 1) {
                port = next;
                run_next++;
            } else {
                port = PortOfNetWithPorts(net);
                if (k && port != next) port_run = 0;
                run_bus = port ? port->Bus() : nullptr;
                if (run_bus) run_next = (unsigned)(run_bus->IsUp() ? run_bus->IndexOf(port) - run_bus->LeftIndex()
                                                                   : run_bus->LeftIndex() - run_bus->IndexOf(port)) + 1;
            }
        } else {
            run_bus = nullptr;
        }
        if (!run_bus) port_run = 0;
        char follows = 0;
        int index = 0;
        const NetBus *nb = net && !constant && !port ? net->Bus() : nullptr;
        if (nb) {
            const int step = nb->IsUp() ? 1 : -1;
            if (nb == net_run && net == nb->GetNetAtIndex(net_index + step)) {
                follows = 1;
                index = net_index + step;
            } else {
                index = nb->IndexOf(net);
            }
            net_index = index;
        }
        net_run = nb;
        if (k && !follows) one_net_run = 0;
        bits[k] = {net, port, constant, follows, index};
    }
    // The last bit, and so (when every bit follows) the first, is a member of a net bus.
    if (!net_run) one_net_run = 0;
    // Braces are left out where the bits are one reference: a whole bus, a slice or a bit of
    // it, in bus order (of the port's width, so nothing is extended).
    const unsigned braces = !(bare && (port_run || one_net_run));
    unsigned items = 0;
    if (braces) Char('{');
    unsigned i = 0;
    while (i < size) {
        if (items++) WriteSeparator();
        Net *net = bits[i].net;
        if (!net) {
            if (open_floats) Text("1'bz");
            else WriteOpenNet(inst, bus->GetPortAt(i));
            i++;
            continue;
        }
        if (bits[i].constant) {
            char *text = Strings::allocate(size - i + 1);
            unsigned n = 0;
            for (; i < size && bits[i].constant; i++) text[n++] = bits[i].constant;
            text[n] = 0;
            Format("%u'b", n);
            Text(text);
            Strings::free(text);
            continue;
        }
        Port *port = bits[i].port;
        if (port && port->Bus()) {
            // A run of consecutive bits of one port bus.
            PortBus *pb = port->Bus();
            int first = pb->IndexOf(port), last = first;
            int step = pb->IsUp() ? 1 : -1;
            i++;
            while (i < size) {
                Port *next_port = bits[i].port;
                // The next member in bus order, found by its index (cheaper than the index of
                // each member).
                if (!next_port || next_port != pb->GetPortAtIndex(last + step)) break;
                last += step;
                i++;
            }
            WritePortBusRef(pb, owner);
            if (first == last) Index(first);
            else if (!(first == pb->LeftIndex() && last == pb->RightIndex())) Bounds(first, last);
            continue;
        }
        if (!port && net->Bus()) {
            // A run of consecutive members of one net bus, as the bits found them.
            NetBus *nb = net->Bus();
            const int first = bits[i].index;
            int last = first;
            i++;
            for (; i < size && bits[i].follows; i++) last = bits[i].index;
            WriteNetBusRef(nb, owner);
            if (first == last) Index(first);
            else if (!(first == nb->LeftIndex() && last == nb->RightIndex())) Bounds(first, last);
            continue;
        }
        // A net of this netlist that is neither constant nor of a bus: its port or its name
        // (the netlist's names looked up once).
        if (net->Owner() && net->Owner() != owner) {
            WriteNetRef(net, owner);
        } else if (port) {
            WritePortRef(port, nullptr);
        } else if (net->Owner()) {
            WriteNetName(net);
        } else {
            Text(net->Name());
        }
        i++;
    }
    if (braces) Char('}');
    if (bits != few) delete[] bits;
}

// ---- Entry points ----

unsigned VeriWrite::Begin(std::ostream &os)
{
    if (_os) return 0;
    ClearTables();
    InitRenamingRules();
    _no_comments = rtv_no_comments.Get();
    // File names are looked up afresh for each writing call.
    Strings::free(_comment_start);
    _comment_start = nullptr;
    _os = &os;
    return 1;
}

void VeriWrite::End()
{
    Flush();
    if (_os) _os->flush();
    _os = nullptr;
}

unsigned VeriWrite::WriteLibrary(std::ostream &os, Library *library)
{
    if (!library || _os || !Begin(os)) return 0;
    Set own(POINTER_HASH);
    MapIterator cells;
    for (cells.First(library->GetCells()); MapItem *item = cells.Item(); cells.Next()) {
        Cell *cell = static_cast<Cell *>(item->Value());
        MapIterator views;
        for (views.First(cell ? cell->GetNetlists() : nullptr); MapItem *view = views.Item(); views.Next()) {
            Netlist *netlist = static_cast<Netlist *>(view->Value());
            own.Insert(netlist);
            WriteModule(netlist);
        }
    }
    // The netlists of other libraries that these instantiate (operators, primitives written
    // as modules) follow, so that every module the file instantiates is defined in it.
    Set below(POINTER_HASH);
    SetIterator iter;
    for (iter.First(&own); SetItem *item = iter.Item(); iter.Next())
        if (rtv_one_level.Get() == 0) CollectNetlists(&below, static_cast<Netlist *>(item->Key()), 1);
    for (iter.First(&below); SetItem *item = iter.Item(); iter.Next()) {
        Netlist *netlist = static_cast<Netlist *>(item->Key());
        if (!own.Get(netlist)) WriteModule(netlist);
    }
    WriteInstantiatedModules();
    End();
    return 1;
}

unsigned VeriWrite::WriteLibraryEntry(std::ostream &os, Library *library) { return WriteLibrary(os, library); }

unsigned VeriWrite::WriteNetlist(std::ostream &os, Netlist *netlist)
{
    if (!netlist || _os || !Begin(os)) return 0;
    if (rtv_one_level.Get()) {
        WriteModule(netlist);
    } else {
        Set netlists(POINTER_HASH);
        CollectNetlists(&netlists, netlist, 1);
        SetIterator iter;
        for (iter.First(&netlists); SetItem *item = iter.Item(); iter.Next()) WriteModule(static_cast<Netlist *>(item->Key()));
        WriteInstantiatedModules();
    }
    End();
    return 1;
}

unsigned VeriWrite::WriteNetlistEntry(std::ostream &os, Netlist *netlist) { return WriteNetlist(os, netlist); }

unsigned VeriWrite::WriteModuleOnly(std::ostream &os, Netlist *netlist)
{
    if (!netlist || _os || !Begin(os)) return 0;
    WriteModule(netlist);
    End();
    return 1;
}

unsigned VeriWrite::FileEntry(const char *path, Netlist *netlist, Library *library)
{
    if (!path || (!netlist && !library) || _os) return 0;
    DesignObj dummy("dummy", 0);
    std::ofstream file(path);
    if (!file) {
        dummy.Error("cannot open file '%s'", path);
        return 0;
    }
    if (netlist) dummy.Comment("Writing netlist '%s' to Verilog file '%s'", netlist->CellName() ? netlist->CellName() : "", path);
    else dummy.Comment("Writing all netlists in library '%s' to Verilog file '%s'", library->Name() ? library->Name() : "", path);
    unsigned result = netlist ? WriteNetlist(file, netlist) : WriteLibrary(file, library);
    file.close();
    return result;
}

unsigned VeriWrite::WriteNetlistFile(const char *path, Netlist *netlist)
{
    return netlist ? FileEntry(path, netlist, nullptr) : 0;
}

unsigned VeriWrite::WriteLibraryFile(const char *path, Library *library)
{
    return library ? FileEntry(path, nullptr, library) : 0;
}

namespace {

// Walks the references of the netlist's instances: adds the owners of their nets that are
// not the netlist to owners in instance and reference order (to be collected in that order,
// as the walk does not depend on them), and answers 1 when no instance is of a primitive or
// operator cell and every one has every port of its view connected (its references on a net and a port of the view
// count them, as in AllPortsConnected), else 0. (Asked of every netlist written: the walk
// takes its accessors in line.)
[[gnu::flatten]] unsigned WalkInstanceRefs(const Netlist *netlist, Array *owners)
{
    auto add_owner = [&](const Net *net) {
        // (One owner again in a row adds nothing: it is collected by then.)
        Netlist *owner = net->Owner();
        if (owner && owner != netlist && (!owners->Size() || owners->At(owners->Size() - 1) != owner))
            owners->InsertLast(owner);
    };
    InstTableIterator iter;
    iter.First(netlist->GetInsts());
    // Ports are counted until an instance is found with one open (fewer references than ports
    // leave one open without a look) or of a primitive or operator cell (which mostly leave
    // an output open: the open nets of their netlists are looked for as before).
    unsigned all_connected = 1;
    // The view last met and whether its ports are its positions 0 .. ports - 1, at most
    // kRunRefs of them.
    constexpr unsigned kRunRefs = 64;
    const Netlist *run_view = nullptr;
    unsigned run_ports = 0;
    for (; all_connected && iter.Item(); iter.Next()) {
        const Instance *inst = static_cast<const Instance *>(iter.Item()->Value());
        const Netlist *view = inst ? inst->View() : nullptr;
        if (!view) {
            if (inst) inst->GetPortRefs()->EachRef([&](const PortRef *ref) {
                if (const Net *net = ref->GetNet()) add_owner(net);
            });
            continue;
        }
        const unsigned ports = view->NumOfPorts();
        if (inst->NumOfPortRefs() < ports || view->IsPrimitive() || view->IsOperator()) {
            all_connected = 0;
            break;
        }
        // A view whose ports are its first positions, each of its own (nearly every one): the
        // references of its instances are read as one run of slots, the ports implied.
        if (view != run_view) {
            run_view = view;
            run_ports = ports <= kRunRefs;
            for (unsigned p = 0; run_ports && p < ports; p++) {
                const Port *port = view->PortAtPosition(p);
                run_ports = port && port->Owner() == view;
            }
        }
        Net *nets[kRunRefs];
        unsigned connected = 0;
        const unsigned owned = owners->Size();
        if (run_ports && inst->GetPortRefs()->NetsOfViewPositions(0, ports, nets)) {
            for (unsigned p = 0; p < ports; p++) {
                if (!nets[p]) continue;
                connected++;
                add_owner(nets[p]);
            }
        }
        // The run is the walk when it holds every reference (in slot order); else the owners
        // it added go again and the references are walked.
        if (!connected || connected != inst->NumOfPortRefs()) {
            while (owners->Size() > owned) owners->RemoveLast();
            connected = 0;
            inst->GetPortRefs()->EachRef([&](const PortRef *ref) {
                const Net *net = ref->GetNet();
                if (!net) return;
                if (ref->GetPort()->Owner() == view) connected++;
                add_owner(net);
            });
        }
        if (connected != ports) all_connected = 0;
    }
    // The rest only for the owners (from the instance that ended the count, when one did).
    for (; InstTableItem *item = iter.Item(); iter.Next()) {
        const Instance *inst = static_cast<const Instance *>(item->Value());
        if (!inst) continue;
        inst->GetPortRefs()->EachRef([&](const PortRef *ref) {
            if (const Net *net = ref->GetNet()) add_owner(net);
        });
    }
    return all_connected;
}

} // namespace

void VeriWrite::CollectNetlists(Set *netlists, Netlist *netlist, unsigned parents_first)
{
    if (!netlists || !netlist) return;
    if (parents_first && !netlists->Insert(netlist)) return;
    if (!parents_first && netlists->Get(netlist)) return;
    // A behavioural operator module needs nothing below it; the operators that keep their
    // structural body under full simulation need the cells they instantiate.
    unsigned stop = rtv_full_simulation.Get() && BehaviouralBodyAvailable(netlist);
    if (!stop) {
        MapIterator iter;
        // Instances of one view mostly follow each other: a view just collected is in the set.
        Netlist *last_view = nullptr;
        InstTableIterator inst_iter;
        for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
            Instance *inst = static_cast<Instance *>(item->Value());
            Netlist *view = inst ? inst->View() : nullptr;
            if (!view || view == last_view) continue;
            CollectNetlists(netlists, view, parents_first);
            last_view = view;
        }
        if (rtv_allow_external_nets.Get()) {
            for (iter.First(netlist->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
                Port *port = static_cast<Port *>(item->Value());
                Net *net = port ? port->GetNet() : nullptr;
                if (net && net->Owner() && net->Owner() != netlist) CollectNetlists(netlists, net->Owner(), parents_first);
            }
            // The same walk tells whether any instance has an open port: the open nets'
            // declarations need not look again when none has.
            Array owners;
            const unsigned all_connected = WalkInstanceRefs(netlist, &owners);
            for (unsigned i = 0; i < owners.Size(); i++)
                CollectNetlists(netlists, static_cast<Netlist *>(owners.At(i)), parents_first);
            if (all_connected) _all_connected->Insert(netlist);
        }
    }
    if (!parents_first) netlists->Insert(netlist);
}

// ---- Modules ----

unsigned VeriWrite::IsWritten(Netlist *netlist) const
{
    if (rtv_do_not_write_liberty_cells.Get() && netlist->IsSynlib()) return 0;
    if (_instantiated->Get(netlist)) return 1;
    unsigned type = netlist->Type();
    // Primitives printed as gates or assignments need no module; the others (registers,
    // full adder, structural multiplexer, cells printed as instances) are written so that
    // every module instantiated in the file is defined in it.
    if (netlist->IsPrimitive()) return IsPrintedInline(type) ? 0 : 1;
    if (!netlist->IsOperator()) return 1;
    if (IsReduceType(type) && !rtv_structure_only.Get()) return 0;
    if (type == OPER_READ_PORT && rtv_multiport_ram_writer_inline_read_port.Get()) return 0;
    if (IsWritePortType(type) && rtv_multiport_ram_writer_inline_write_port.Get()) return 0;
    if (rtv_operator_inline.Get() && IsInlineType(type)) return 0;
    return 1;
}

void VeriWrite::WriteInstantiatedModules()
{
    // Writing a module can instantiate further ones, which then join the set.
    for (unsigned i = 0; i < _instantiated->Size(); i++) {
        Netlist *netlist = static_cast<Netlist *>(_instantiated->GetAt(i));
        if (netlist && _skipped->Remove(netlist)) WriteModule(netlist);
    }
}

void VeriWrite::WriteModule(Netlist *netlist)
{
    if (!netlist || !_os) return;
    if (!IsWritten(netlist)) {
        _skipped->Insert(netlist);
        return;
    }
    unsigned type = netlist->Type();
    unsigned no_comments = rtv_no_comments.Get();
    NameSpacesOf(netlist, 0);
    const char *name = ModuleName(netlist);
    NewLine();
    if (!no_comments) {
        Text("//");
        NewLine();
        Text("// Dravik Verilog Description of ");
        Text(netlist->IsOperator() ? "OPERATOR" : (netlist->IsPrimitive() ? "PRIMITIVE" : "module"));
        Char(' ');
        Text(name);
        NewLine();
    }
    unsigned blackboxes = rtv_write_blackboxes.Get();
    unsigned write = 1;
    if (blackboxes == 0)
        write = !(type == CELL_TYPE_USER && !netlist->IsPrimitive() && !netlist->IsOperator() && netlist->IsBlackBox() &&
                  !_design_tops->Get(netlist));
    else if (blackboxes == 1) write = !(type == CELL_TYPE_USER && HasAtt(netlist, " unknown_design"));
    else write = !netlist->IsPrimitive();
    if (HasAtt(netlist, " upf_uniquified") || netlist->IsUpf()) write = 1;
    if (!write) {
        if (!no_comments) {
            Text("// module not written out since it is a black box. ");
            NewLine();
            Text("//");
            NewLine();
            NewLine();
        }
        ForgetNetlist(nullptr);
        return;
    }
    if (!no_comments) {
        Text("//");
        NewLine();
        NewLine();
    }
    if (netlist->Timescale()) {
        Text("`timescale ");
        Text(netlist->Timescale());
        Put('\n');
        _column = 0;
    }
    if (Dialect() == 1) WriteAttributes(netlist);
    Text("module ");
    Text(name);
    Text(" (");
    _indent = 4;
    _cont_column = _column;
    WritePortList(netlist);
    Char(')');
    EndStatement(netlist);
    _cont_column = 8;
    if (Dialect() != 1) WritePortDeclarations(netlist);
    if (!no_comments && (_flags & 4u)) {
        MapIterator iter;
        for (iter.First(netlist->GetParams()); MapItem *item = iter.Item(); iter.Next()) {
            Text("// parameter ");
            Text(static_cast<const char *>(item->Key()));
            Text(" = ");
            Text(static_cast<const char *>(item->Value()));
            Text(" ;");
            NewLine();
        }
        for (iter.First(netlist->GetLocalParams()); MapItem *item = iter.Item(); iter.Next()) {
            Text("// localparam ");
            Text(static_cast<const char *>(item->Key()));
            Text(" = ");
            Text(static_cast<const char *>(item->Value()));
            Text(" ;");
            NewLine();
        }
    }
    if (!no_comments) {
        if (_flags & 4u) WriteTypeComments(netlist);
        WriteFsmComments(netlist);
    }
    if (!rtv_no_module_contents.Get()) {
        unsigned behavioural = 0;
        if (netlist->IsPrimitive()) {
            if (type == PRIM_MUX || type == PRIM_FADD || (type >= PRIM_DLATCH && type <= PRIM_DFFRS)) {
                WritePrimitiveBody(netlist);
                behavioural = 1;
            }
        } else if (rtv_full_simulation.Get() && BehaviouralBodyAvailable(netlist)) {
            behavioural = WriteBehaviouralBody(netlist);
        }
        if (!behavioural) WriteStructuralBody(netlist);
    }
    _indent = 0;
    NewLine();
    Text("endmodule");
    NewLine();
    ForgetNetlist(nullptr);
}

void VeriWrite::WritePortList(Netlist *netlist)
{
    unsigned items = 0;
    Set buses(POINTER_HASH);
    MapIterator iter;
    for (iter.First(netlist->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
        Port *port = static_cast<Port *>(item->Value());
        if (!port || port->GetDir() == DIR_NONE) continue;
        PortBus *bus = port->Bus();
        if (bus && !buses.Insert(bus)) continue;
        if (items++) WriteSeparator();
        if (!bus && !port->GetNet() && !port->Linefile() && netlist->Linefile()) continue;
        if (Dialect() == 1) {
            WriteAttributes(bus ? static_cast<DesignObj *>(bus) : port);
            unsigned dir = bus ? bus->GetDir() : port->GetDir();
            Text(dir == DIR_IN ? "input " : (dir == DIR_OUT ? "output " : "inout "));
            unsigned type = netlist->Type();
            if (((type == OPER_MOD || type == OPER_REM) && netlist->IsSigned()) ||
                (type == OPER_POW && (items == 2 ? netlist->IsInput2Signed() : netlist->IsSigned())))
                Text("signed ");
            if (bus) {
                Format("[%d:%d]", bus->LeftIndex(), bus->RightIndex());
                WritePortBusRef(bus, nullptr);
            } else {
                if (port->IsWidePort()) Format("[%lld:%lld] ", (long long)port->LeftIndex(), (long long)port->RightIndex());
                WritePortRef(port, nullptr);
            }
        } else if (bus) {
            WritePortBusRef(bus, nullptr);
        } else {
            WritePortRef(port, nullptr);
        }
    }
}

void VeriWrite::WritePortDeclarations(Netlist *netlist)
{
    Set buses(POINTER_HASH);
    unsigned type = netlist->Type();
    unsigned entry = 0;
    unsigned behavioural = rtv_full_simulation.Get() && BehaviouralBodyAvailable(netlist);
    MapIterator iter;
    for (iter.First(netlist->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
        Port *port = static_cast<Port *>(item->Value());
        if (!port || port->GetDir() == DIR_NONE) continue;
        PortBus *bus = port->Bus();
        if (bus && !buses.Insert(bus)) continue;
        entry++;
        if (!bus && !port->GetNet() && !port->Linefile() && netlist->Linefile()) continue;
        unsigned dir = bus ? bus->GetDir() : port->GetDir();
        Text(dir == DIR_IN ? "input " : (dir == DIR_OUT ? "output " : "inout "));
        // Signed operands of the operators whose behavioural bodies compute with the
        // declared signedness (modulo, remainder, power).
        // Only a behavioural body reads it (Yosys rejects signed ports on some structural
        // connections).
        unsigned is_signed = behavioural && (((type == OPER_MOD || type == OPER_REM) && netlist->IsSigned()) ||
                             (type == OPER_POW && (entry == 2 ? netlist->IsInput2Signed() : netlist->IsSigned())));
        if (is_signed) Text("signed ");
        else if (HasAtt(port->GetNet(), " supply0")) Text("supply0 ");
        else if (HasAtt(port->GetNet(), " supply1")) Text("supply1 ");
        if (bus) {
            Format("[%d:%d]", bus->LeftIndex(), bus->RightIndex());
            WritePortBusRef(bus, nullptr);
            Port *first = bus->GetPortAt(0);
            Net *first_net = first ? first->GetNet() : nullptr;
            if ((_flags & 4u) && first_net && Strings::equal(first->Name(), first_net->Name())) {
                char *values = Strings::allocate(bus->Size() + 1);
                unsigned count = 0;
                for (unsigned i = 0; i < bus->Size(); i++) {
                    Port *member = bus->GetPortAt(i);
                    Net *net = member ? member->GetNet() : nullptr;
                    if (net && net->InitValue()) values[count++] = net->InitValue();
                }
                values[count] = 0;
                WriteInitValues(values);
            }
            EndStatement(bus);
            WritePortInitDeclaration(netlist, bus->Size(), [bus](unsigned i) { return bus->GetPortAt(i); }, [&]() {
                Format("[%d:%d]", bus->LeftIndex(), bus->RightIndex());
                WritePortBusRef(bus, nullptr);
            });
        } else {
            if (port->IsWidePort()) Format("[%lld:%lld] ", (long long)port->LeftIndex(), (long long)port->RightIndex());
            WritePortRef(port, nullptr);
            Net *net = port->GetNet();
            if ((_flags & 4u) && net && net->InitValue()) {
                if (Strings::equal(port->Name(), net->Name())) Format(" /* Init Val: %c */ ", net->InitValue());
                else Format(" /* Net name: %s Init Val: %c */ ", net->Name() ? net->Name() : "", net->InitValue());
            }
            EndStatement(port);
            if (!port->IsWidePort())
                WritePortInitDeclaration(netlist, 1, [port](unsigned) { return port; }, [&]() { WritePortRef(port, nullptr); });
        }
    }
}

void VeriWrite::WriteTypeComments(Netlist *netlist)
{
    Map *types = netlist->GetTypeRanges();
    if (!types || !types->Size()) return;
    Text("// Printing the identifier types ");
    NewLine();
    MapIterator iter;
    for (iter.First(types); MapItem *item = iter.Item(); iter.Next()) {
        const TypeRange *type = static_cast<const TypeRange *>(item->Value());
        if (!type) continue;
        Text("// ");
        Text(static_cast<const char *>(item->Key()));
        Text("   :   ");
        // An interface or modport (also as an array element) has no direction of its own.
        const TypeRange *inner = type;
        while (inner->IsArray() && inner->ElementType()) inner = inner->ElementType();
        unsigned dir = (inner->IsInterface() || inner->IsModport()) ? 3 : type->Direction();
        Text(dir == 0 ? "inout " : (dir == 1 ? "input " : (dir == 2 ? "output " : "")));
        char *image = type->Image();
        Text(image);
        Strings::free(image);
        NewLine();
    }
}

void VeriWrite::WriteFsmComments(Netlist *netlist)
{
    MapIterator iter;
    for (iter.First(netlist->GetFsms()); MapItem *item = iter.Item(); iter.Next()) {
        Fsm *fsm = static_cast<Fsm *>(item->Value());
        if (!fsm) continue;
        NewLine();
        Text("// Recognized state machine ");
        Text(fsm->Name());
        Text(" with states :");
        NewLine();
        MapIterator states;
        for (states.First(fsm->GetStateDffs()); MapItem *state = states.Item(); states.Next()) {
            const Instance *reg = static_cast<const Instance *>(state->Key());
            const char *encoding = reg ? reg->GetAttValue(" enum_encoding") : nullptr;
            if (!encoding && reg && reg->GetOutput()) encoding = reg->GetOutput()->GetAttValue(" enum_encoding");
            if (encoding) {
                Text("// \"");
                Text(encoding);
                Text("\"   ");
            }
            Text("//   ");
            Text(fsm->GetStateCode(reg));
            NewLine();
        }
        if (Instance *reset = fsm->ResetState(0)) {
            Text("// Reset state : ");
            Text(fsm->GetStateCode(reset));
            NewLine();
        } else if (Instance *fallback = fsm->ResetState(1)) {
            Text("// Default reset state : ");
            Text(fsm->GetStateCode(fallback));
            NewLine();
        }
        Text("// Reset condition : ");
        WriteNetRef(fsm->Reset(1), netlist);
        NewLine();
        Text("// Clock : ");
        WriteNetRef(fsm->Clock(), netlist);
        NewLine();
        Text(fsm->HasAsyncReset() ? "// this fsm has clean reset or no reset at all"
                                  : "// this fsm does not have a clean asynchronous reset");
        NewLine();
        if (fsm->GetAttributes()) {
            Text("// Attributes : ");
            WriteAttributes(fsm);
            NewLine();
        }
    }
}

namespace {

unsigned HasVisibleAtt(const DesignObj *object)
{
    Map *atts = object ? object->GetAttributes() : nullptr;
    MapIterator iter;
    for (iter.First(atts); MapItem *item = iter.Item(); iter.Next()) {
        const Att *att = static_cast<const Att *>(item->Value());
        if (att && att->Key() && att->Key()[0] != ' ') return 1;
    }
    return 0;
}

unsigned IsConstantNet(const Net *net) { return net && ConstantChar(net) ? 1 : 0; }

// Whether the user-net declarations of the netlist declare the net.
unsigned DeclaredAsUserNet(const Net *net, const Netlist *netlist, const Port *port)
{
    if (!net || (!net->Linefile() && !net->GetAttributes())) return 0;
    if (port && (!HasVisibleAtt(net) || IsSupply(net) || (port->Bus() && !net->Bus()))) return 0;
    const Instance *driver = net->Driver();
    return !IsConstantNet(net) || (driver && driver->Owner() != netlist) || IsSupply(net);
}

} // namespace

namespace {
unsigned AllPortsConnected(const Instance *inst);
} // namespace

void VeriWrite::WriteStructuralBody(Netlist *netlist)
{
    NewLine();
    unsigned inline_writes = rtv_multiport_ram_writer_inline_write_port.Get();
    // RAM nets written by more than one write port: modules would each drive the whole
    // memory, so those writes become always blocks on a reg of the module.
    Map write_counts(POINTER_HASH);
    Set uninlinable(POINTER_HASH);
    MapIterator iter;
    InstTableIterator inst_iter;
    for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        if (!inst || !IsWritePortType(inst->Type())) continue;
        Net *ram = inst->GetOutput();
        if (!ram) continue;
        unsigned long count = (unsigned long)write_counts.GetValue(ram) + 1;
        write_counts.Insert(ram, Key(count), 1);
        // A memory with an initial value is a reg of the module, where the value is given.
        if (count > 1 || inline_writes || ram->GetInitialValue()) _inline_rams->Insert(ram);
        if (!AllPortsConnected(inst)) uninlinable.Insert(ram);
    }
    // A memory whose only write port cannot be printed as an always block is driven by
    // the instance of that port's module, so it stays a wire.
    Set wire_rams(POINTER_HASH);
    SetIterator rams;
    for (rams.First(&uninlinable); SetItem *item = rams.Item(); rams.Next()) {
        if ((unsigned long)write_counts.GetValue(item->Key()) != 1) continue;
        wire_rams.Insert(item->Key());
        _inline_rams->Remove(item->Key());
    }
    Set declared_buses(POINTER_HASH);
    // The bus last entered in declared_buses: the members of a bus mostly follow each other,
    // and a member of a bus declared is passed over whatever it is.
    const NetBus *last_bus = nullptr;
    auto declare_bus = [&](const NetBus *bus) {
        last_bus = bus;
        return declared_buses.Insert(bus) != 0;
    };
    // A memory written as a reg takes its initial value from an initial statement.
    auto write_initial = [&](Net *net) {
        if (!net->GetInitialValue() || !_inline_rams->Get(net) || wire_rams.Get(net) || netlist->IsVhdl()) return;
        Text("initial ");
        WriteNetRef(net, netlist);
        Text(" = ");
        WriteLiteral(net->GetInitialValue());
        EndStatement(nullptr);
    };
    // User nets. Each net is first looked at for the memories: one with an initial value and
    // no write port (a ROM) is a reg too, as a wire its contents would be lost (the wire RAMs
    // all have write ports), and the RAM nets are listed in net order (their read ports come
    // after all other instances).
    Array ram_nets;
    Set rams_seen(POINTER_HASH);
    NetTableIterator net_iter;
    for (net_iter.First(netlist->GetNets()); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
        Net *net = static_cast<Net *>(item->Value());
        if (net && net->IsWideNet()) {
            if (net->GetInitialValue() && !write_counts.GetItem(net)) _inline_rams->Insert(net);
            if (net->IsRamNet() && rams_seen.Insert(net)) ram_nets.InsertLast(net);
        }
        if (net && net->Bus() && net->Bus() == last_bus) continue;
        Port *port = net ? PortOfNet(net) : nullptr;
        if (!net || !DeclaredAsUserNet(net, netlist, port)) continue;
        if (net->Bus() && !declare_bus(net->Bus())) continue;
        if (Dialect() == 1) WriteAttributes(net);
        if (net->Bus()) {
            NetBus *bus = net->Bus();
            if (AnyInitValue(bus)) WriteInitAttribute(bus->Size(), [bus](unsigned i) { return bus->GetNetAt(i); });
        } else if (!net->IsWideNet() && net->InitValue()) {
            WriteInitAttribute(1, [net](unsigned) { return net; });
        }
        if (HasAtt(net, " supply0")) Text("supply0 ");
        else if (HasAtt(net, " supply1")) Text("supply1 ");
        else if (net->IsWideNet() && !wire_rams.Get(net) && (inline_writes || _inline_rams->Get(net))) Text("reg ");
        else Literal("wire ");
        if (net->Bus()) {
            Bounds(net->Bus()->LeftIndex(), net->Bus()->RightIndex());
            WriteNetBusRef(net->Bus(), nullptr);
            if (_flags & 4u) {
                NetBus *bus = net->Bus();
                char *values = Strings::allocate(bus->Size() + 1);
                unsigned count = 0;
                for (unsigned i = 0; i < bus->Size(); i++) {
                    Net *member = bus->GetNetAt(i);
                    if (member && member->InitValue()) values[count++] = member->InitValue();
                }
                values[count] = 0;
                WriteInitValues(values);
            }
            EndStatement(net->Bus());
            continue;
        }
        if (net->IsWideNet()) Format("[%lld:%lld] ", (long long)net->LeftIndex(), (long long)net->RightIndex());
        // A net of this module on no port and of no bus is written by its name.
        if (!port && net->Owner() == netlist) WriteNetName(net);
        else WriteNetRef(net, netlist, 1);
        if (const TypeRange *type_range = netlist->GetTypeRange(net->Name())) {
            char *image = type_range->Image();
            Text(" /* Original declaration bounds: ");
            Text(image);
            Strings::free(image);
            if ((_flags & 4u) && net->GetInitialValue()) {
                Text(" :: initial value of the RAM: ");
                Text(net->GetInitialValue());
            }
            Text(" */ ");
        } else if ((_flags & 4u) && net->InitValue()) {
            Format(" /* Init Val: %c */ ", net->InitValue());
        }
        EndStatement(net);
        write_initial(net);
    }
    // Internal nets: of the nets without a location or attributes (the only ones that can
    // be internal), in net order (the walk above changed no net).
    unsigned open_list = 0;
    for (net_iter.First(netlist->GetNets()); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
        Net *net = static_cast<Net *>(item->Value());
        if (!net || net->Linefile() || net->GetAttributes()) continue;
        if (net->Bus() && net->Bus() == last_bus) continue;
        if (PortOfNet(net) || IsConstantNet(net)) continue;
        if (net->Bus()) {
            if (!declare_bus(net->Bus())) continue;
            if (open_list) EndStatement(nullptr);
            open_list = 0;
            Text("wire ");
            Bounds(net->Bus()->LeftIndex(), net->Bus()->RightIndex());
            WriteNetBusRef(net->Bus(), nullptr);
            EndStatement(net->Bus());
            continue;
        }
        if (net->IsWideNet()) {
            // A multi-bit net has a statement of its own (a range cannot follow a name in a
            // list); a memory written by always blocks is a reg.
            if (open_list) EndStatement(nullptr);
            open_list = 0;
            Text(_inline_rams->Get(net) ? "reg " : "wire ");
            Format("[%lld:%lld] ", (long long)net->LeftIndex(), (long long)net->RightIndex());
            WriteNetRef(net, netlist, 1);
            EndStatement(nullptr);
            write_initial(net);
            continue;
        }
        if (!open_list) {
            NewLine();
            Text("wire ");
            _cont_column = _column;
            open_list = 1;
        } else {
            WriteSeparator();
        }
        WriteNetRef(net, netlist, 1);
    }
    if (open_list) EndStatement(nullptr);
    _cont_column = 8;
    // (Not when the netlists' collection found every port of every instance connected.)
    if (!_all_connected->Get(netlist)) DeclareOpenNets(netlist);
    if (rtv_operator_inline.Get()) {
        InstTableIterator inst_iter;
        for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
            Instance *inst = static_cast<Instance *>(item->Value());
            unsigned type = inst ? inst->Type() : 0;
            if (type != OPER_NTO1_MUX && type != OPER_WIDE_NTO1_MUX) continue;
            unsigned width = inst->View()->Input2Size();
            Format("wire [%u:0]", width ? width - 1 : 0);
            Text(InstanceName(inst));
            EndStatement(nullptr);
        }
    }
    NewLine();
    // Port assignments: ports sharing a net with another port.
    for (iter.First(netlist->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
        Port *port = static_cast<Port *>(item->Value());
        if (!port || port->GetDir() == DIR_NONE) continue;
        Net *net = port->GetNet();
        if (!net || IsSupply(net)) continue;
        Port *rep = PortOfNet(net);
        if (rep == port) continue;
        Text("assign ");
        if (port->GetDir() != DIR_IN) {
            WritePortRef(port, nullptr);
            Text(" = ");
            WriteNetRef(net, netlist);
        } else if (rep && rep->GetDir() == DIR_IN) {
            WritePortRef(port, nullptr);
            Text(" = ");
            WriteNetRef(net, netlist);
        } else if (rep) {
            WritePortRef(rep, nullptr);
            Text(" = ");
            WritePortRef(port, nullptr);
        } else {
            WriteNetRef(net, netlist, 1);
            Text(" = ");
            WritePortRef(port, nullptr);
        }
        EndStatement(port);
    }
    unsigned inplace = rtv_change_inplace_ram_blocking_write_before_read.Get();
    // RAM nets whose read ports come after all other instances: the module's RAM nets in
    // net order (listed above), then those met on read ports.
    Array unattached_reads;
    for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        if (!inst || !inst->View()) continue;
        Netlist *view = inst->View();
        if (inst->Type() == OPER_READ_PORT && !inplace) {
            Net *ram = inst->GetNet(view->GetInput());
            if (!ram) unattached_reads.InsertLast(inst);
            else if (rams_seen.Insert(ram)) ram_nets.InsertLast(ram);
            continue;
        }
        // A write port already printed in another port's always block has no statement
        // of its own to carry its attributes.
        if (_written_write_ports->Get(inst)) continue;
        if (Dialect() == 1) WriteAttributes(inst);
        // The view's name spaces stay until the module is written: its other instances
        // read the same port names (nothing adds names to a view's spaces).
        if (view->IsPrimitive()) WritePrimitiveInstance(inst);
        else if (view->IsOperator()) WriteOperatorInstance(inst);
        else WriteInstance(inst);
    }
    if (!inplace) {
        for (unsigned i = 0; i < ram_nets.Size(); i++) WriteAllReadPortInstances(static_cast<Net *>(ram_nets.At(i)), netlist);
        for (unsigned i = 0; i < unattached_reads.Size(); i++) {
            Instance *inst = static_cast<Instance *>(unattached_reads.At(i));
            if (Dialect() == 1) WriteAttributes(inst);
            WriteReadPort(inst, nullptr);
        }
    }
    _written_write_ports->Reset();
    _inline_rams->Reset();
    ForgetOpenNets();
}

void VeriWrite::WritePrimitiveInstance(Instance *inst)
{
    Netlist *view = inst->View();
    Netlist *owner = inst->Owner();
    unsigned type = view->Type();
    _cont_column = 8;
    Net *out = inst->GetNet(view->GetOutput());
    Net *in = inst->GetNet(view->GetInput());
    Net *a0 = inst->GetNet(view->GetInput1());
    Net *a1 = inst->GetNet(view->GetInput2());
    Net *c = inst->GetNet(view->GetControl());
    if (const char *value = ConstantText(type)) {
        if (!out || IsSupply(out)) return;
        Port *port = PortOfNet(out);
        if (port) {
            Text("assign ");
            WritePortRef(port, owner);
            Text(" = ");
            Text(value);
            EndStatement(inst);
        } else if (out->IsUserDeclared() && out->Owner() != owner && out->Driver() == inst) {
            // A constant net of the owner is printed as its value where it is used and is not
            // declared, so it takes no assignment either.
            Text("assign ");
            WriteNetRef(out, owner, 1);
            Text(" = ");
            Text(value);
            EndStatement(inst);
        }
        return;
    }
    // A gate terminal cannot be left empty: a gate without its output net drives nothing
    // and is left out (switches, whose terminals are all bidirectional, are always
    // printed), an open input floats.
    // Pull gates always carry their instance name: some readers refuse them without one.
    const char *strength0 = inst->GetAttValue("strength0");
    const char *strength1 = inst->GetAttValue("strength1");
    // Cleared while a gate is written for readers that take no drive strength.
    unsigned with_strength = 1;
    auto gate = [&](const char *keyword, std::initializer_list<Net *> nets, unsigned drives_first = 1,
                    char *const *open_names = nullptr, unsigned named = 0) {
        if (drives_first && !*nets.begin()) return;
        if (rtv_write_dravik_primitive_names.Get()) Text(view->CellName());
        else Text(keyword);
        Char(' ');
        // A drive strength of the source, so that the gate drives as weakly as it did there.
        if (with_strength && (strength0 || strength1)) {
            Char('(');
            if (strength0) Text(strength0);
            if (strength0 && strength1) Text(", ");
            if (strength1) Text(strength1);
            Text(") ");
        }
        if (named || rtv_write_structural_instance_names.Get()) {
            Text(InstanceName(inst));
            Char(' ');
        }
        Char('(');
        unsigned position = 0;
        for (Net *net : nets) {
            if (position) WriteSeparator();
            if (net) WriteNetRef(net, owner);
            else if (open_names && open_names[position]) Text(open_names[position]);
            else Text("1'bz");
            position++;
        }
        Text(") ");
        EndStatement(inst);
    };
    // Writes the gate as its source kind (a gate, an assignment); 0 for a cell written as an
    // instance.
    auto write_as_source = [&]() -> unsigned {
        switch (type) {
        case PRIM_INV: gate("not", {out, in}); return 1;
        case PRIM_BUF:
            if (rtv_write_assign_for_buf.Get()) {
                Text("assign ");
                WriteNetRef(out, owner);
                Text(" = ");
                WriteNetRef(in, owner);
                EndStatement(inst);
            } else {
                gate("buf", {out, in});
            }
            return 1;
        case PRIM_AND: gate("and", {out, a0, a1}); return 1;
        case PRIM_NAND: gate("nand", {out, a0, a1}); return 1;
        case PRIM_OR: gate("or", {out, a0, a1}); return 1;
        case PRIM_NOR: gate("nor", {out, a0, a1}); return 1;
        case PRIM_XOR: gate("xor", {out, a0, a1}); return 1;
        case PRIM_XNOR: gate("xnor", {out, a0, a1}); return 1;
        case PRIM_MUX:
            if (rtv_structure_only.Get()) return 0;
            Text("assign ");
            WriteNetRef(out, owner);
            Text(" = ");
            WriteNetRef(c, owner);
            Text(" ? ");
            WriteNetRef(a1, owner);
            Text(" : ");
            WriteNetRef(a0, owner);
            EndStatement(inst);
            return 1;
        case PRIM_PULLUP: gate("pullup", {out}, 1, nullptr, 1); return 1;
        case PRIM_PULLDOWN: gate("pulldown", {out}, 1, nullptr, 1); return 1;
        case PRIM_TRI:
            Text("assign ");
            WriteNetRef(out, owner);
            Text(" = ");
            WriteNetRef(c, owner);
            Text(" ? ");
            WriteNetRef(in, owner);
            Text(" : 1'bz");
            EndStatement(inst);
            return 1;
        case PRIM_BUFIF1: gate("bufif1", {out, in, c}); return 1;
        case PRIM_NMOS: gate("nmos", {out, in, c}); return 1;
        case PRIM_PMOS: gate("pmos", {out, in, c}); return 1;
        case PRIM_RNMOS: gate("rnmos", {out, in, c}); return 1;
        case PRIM_RPMOS: gate("rpmos", {out, in, c}); return 1;
        case PRIM_CMOS: gate("cmos", {out, in, a0, a1}); return 1;
        case PRIM_RCMOS: gate("rcmos", {out, in, a0, a1}); return 1;
        case PRIM_TRAN:
        case PRIM_RTRAN: {
            // Both switch terminals are bidirectional and must be nets, not constants: an open
            // one gets a net of its own, declared just before the switch.
            char *open_names[2] = {nullptr, nullptr};
            Net *terminals[2] = {a0, a1};
            for (unsigned k = 0; k < 2; k++) {
                if (!terminals[k]) {
                    open_names[k] = NewOpenNetName(owner);
                    Text("wire ");
                    Text(open_names[k]);
                    EndStatement(nullptr);
                }
            }
            gate(type == PRIM_TRAN ? "tranif1" : "rtranif1", {a0, a1, c}, 0, open_names);
            Strings::free(open_names[0]);
            Strings::free(open_names[1]);
            return 1;
        }
        case PRIM_FORCE:
            // A constant has no event to wake an always block: it is forced once.
            Text(in && in->IsConstant() ? "initial force " : "always @(*) force ");
            WriteNetRef(out, owner);
            Text(" = ");
            WriteNetRef(in, owner);
            EndStatement(inst);
            return 1;
        default: return 0;
        }
    };
    // Readers that define SYNTHESIS take no drive strength: for them a gate driving both
    // values is written without it (the same logic), one with a highz value as an assignment
    // of z where the gate would drive that value; a simulator reads the strength.
    const unsigned highz0 = strength0 && Strings::equal(strength0, "highz0");
    const unsigned highz1 = strength1 && Strings::equal(strength1, "highz1");
    const unsigned one_input = type == PRIM_INV || type == PRIM_BUF;
    const unsigned logic_gate = one_input || (type >= PRIM_AND && type <= PRIM_XNOR);
    const unsigned pull = type == PRIM_PULLUP || type == PRIM_PULLDOWN;
    const unsigned connected =
        out && (pull || (type == PRIM_BUFIF1 ? in && c : one_input ? in != nullptr : a0 && a1));
    const unsigned plain = !highz0 && !highz1 && (logic_gate || type == PRIM_BUFIF1 || pull) &&
                           !(type == PRIM_BUF && rtv_write_assign_for_buf.Get());
    const unsigned with_z = highz0 != highz1 && (logic_gate || type == PRIM_BUFIF1);
    const unsigned two_forms = (strength0 || strength1) && connected && (plain || with_z);
    if (two_forms) {
        Text("`ifdef SYNTHESIS");
        NewLine();
        if (plain) {
            with_strength = 0;
            write_as_source();
            with_strength = 1;
        } else {
            const char *one = highz1 ? "1'bz" : "1'b1", *zero = highz0 ? "1'bz" : "1'b0";
            static const char *const kOperators[] = {" & ", " & ", " | ", " | ", " ^ ", " ^ "};
            Text("assign ");
            WriteNetRef(out, owner);
            Text(" = ");
            if (type == PRIM_BUFIF1) {
                WriteNetRef(c, owner);
                Text(" ? (");
            }
            // The gate's value: the input, or the operator over the two inputs, inverted for
            // not, nand, nor and xnor.
            const unsigned inverted = type == PRIM_INV || type == PRIM_NAND || type == PRIM_NOR || type == PRIM_XNOR;
            if (inverted) Text("~");
            Text("(");
            if (one_input || type == PRIM_BUFIF1) {
                WriteNetRef(in, owner);
            } else {
                WriteNetRef(a0, owner);
                Text(kOperators[type - PRIM_AND]);
                WriteNetRef(a1, owner);
            }
            Text(") ? ");
            Text(one);
            Text(" : ");
            Text(zero);
            if (type == PRIM_BUFIF1) Text(") : 1'bz");
            EndStatement(inst);
        }
        Text("`else");
        NewLine();
    }
    if (!write_as_source()) WriteInstance(inst);
    if (two_forms) {
        Text("`endif");
        NewLine();
    }
}

namespace {

// A black-box parameter value as printed: '0', '1', 'X', 'Z' become 1'b0, 1'b1, 1'bx,
// 1'bz, another quoted character c becomes "c" (in quoted, which must hold 4 characters),
// anything else stays as it is.
const char *ParamValue(char *quoted, const char *value)
{
    if (value && Strings::len(value) == 3 && value[0] == '\'' && value[2] == '\'') {
        switch (value[1]) {
        case '0': return "1'b0";
        case '1': return "1'b1";
        case 'X': return "1'bx";
        case 'Z': return "1'bz";
        default:
            quoted[0] = '"';
            quoted[1] = value[1];
            quoted[2] = '"';
            quoted[3] = 0;
            return quoted;
        }
    }
    return value ? value : "";
}

} // namespace

void VeriWrite::WriteInstance(Instance *inst)
{
    Netlist *view = inst->View();
    Netlist *owner = inst->Owner();
    if (!view) return;
    if (view != _instance_view) {
        // A module that is normally left out (an operator printed inline elsewhere) is
        // written after all when an instance names it.
        if (!IsWritten(view)) _instantiated->Insert(view);
        NameSpacesOf(view, 1);
        _instance_view_black_box =
            view->Type() == CELL_TYPE_USER && !view->IsPrimitive() && !view->IsOperator() && view->IsBlackBox();
        _instance_view_name = _instance_view_black_box ? nullptr : ModuleName(view);
        _instance_view_named = ConnectsByName(view);
        _instance_view_ports = PortListOf(view);
        _instance_view_bus_names->Reset();
        ForgetViewMembers();
        for (unsigned p = 0; p < _instance_view_ports->Size(); p++) {
            const PortBus *bus = static_cast<const Port *>(_instance_view_ports->At(p))->Bus();
            _instance_view_bus_names->InsertLast(bus ? PortBusName(bus) : nullptr);
            Array *members = bus ? new Array(bus->Size()) : nullptr;
            for (unsigned k = 0; members && k < bus->Size(); k++) members->InsertLast(bus->GetPortAt(k));
            _instance_view_members->InsertLast(members);
            // Members that are the view's ports at positions in a row are read as one run of
            // the references of each instance.
            const Port *start = bus && bus->Size() <= kRunMembers ? bus->GetPortAt(0) : nullptr;
            unsigned position = start ? start->Position() : PortRefTable::NO_POSITION;
            for (unsigned k = 0; start && k < bus->Size(); k++) {
                const Port *member = bus->GetPortAt(k);
                if (member && member->Position() == position + k && view->PortAtPosition(position + k) == member) continue;
                position = PortRefTable::NO_POSITION;
                break;
            }
            _instance_view_positions->InsertLast(reinterpret_cast<void *>((uintptr_t)position));
        }
        _instance_view = view;
    }
    const unsigned black_box = _instance_view_black_box;
    const char *cell_name = black_box ? view->GetAttValue(" cell_name") : nullptr;
    if (black_box && view->NumOfParams() && cell_name) {
        char *legal = _renaming_rules->Legalize(cell_name);
        Text(legal ? legal : cell_name);
        Strings::free(legal);
    } else {
        Text(black_box ? ModuleName(view) : _instance_view_name);
    }
    Char(' ');
    _cont_column = _column;
    unsigned use_map = rtv_use_param_map_for_bbox_inst.Get();
    if (black_box) {
        unsigned printed = 0;
        MapIterator iter;
        for (iter.First(inst->GetParams()); MapItem *item = iter.Item(); iter.Next()) {
            const char *name = static_cast<const char *>(item->Key());
            const char *value = static_cast<const char *>(item->Value());
            if (name && (!value || !use_map)) continue;
            Text(printed ? "" : "#(");
            if (printed) WriteSeparator();
            printed = 1;
            char quoted[4];
            const char *text = ParamValue(quoted, value);
            if (name) {
                Char('.');
                Text(name);
                Char('(');
                Text(text);
                Char(')');
            } else {
                Text(text);
            }
        }
        if (printed) Text(") ");
    }
    Text(InstanceName(inst));
    Literal(" (");
    const unsigned named = _instance_view_named;
    unsigned write_open = !named || rtv_write_open_port_connections.Get();
    unsigned items = 0;
    const Array *ports = _instance_view_ports;
    for (unsigned p = 0; p < ports->Size(); p++) {
        Port *port = static_cast<Port *>(ports->At(p));
        PortBus *bus = port->Bus();
        if (bus) {
            const Array *members = static_cast<const Array *>(_instance_view_members->At(p));
            if (members && members->Size() != bus->Size()) members = nullptr;
            Net *run[kRunMembers];
            const unsigned position = (unsigned)(uintptr_t)_instance_view_positions->At(p);
            const unsigned in_run = position != PortRefTable::NO_POSITION && members &&
                                    inst->GetPortRefs()->NetsOfViewPositions(position, bus->Size(), run);
            Net *const *nets = in_run ? run : nullptr;
            // A bus is written when any member is connected (or open ports are written).
            unsigned any = write_open;
            for (unsigned i = 0; !any && i < bus->Size(); i++)
                any = (nets ? nets[i] : inst->GetPortRefs()->NetOf(members ? static_cast<const Port *>(members->At(i)) : bus->GetPortAt(i))) ? 1 : 0;
            if (!any) continue;
            if (items++) WriteSeparator();
            if (named) {
                Char('.');
                Text(static_cast<const char *>(_instance_view_bus_names->At(p)));
                Char('(');
            }
            WriteConcat(bus, inst, 0, 1, members, nets);
            if (named) Char(')');
            continue;
        }
        Net *net = inst->GetNet(port);
        if (!net && !write_open) continue;
        if (items++) WriteSeparator();
        if (named) {
            Char('.');
            WritePortRef(port, nullptr);
            Char('(');
        }
        if (net) WriteNetRef(net, owner);
        else WriteOpenNet(inst, port);
        if (named) Char(')');
    }
    Char(')');
    EndStatement(inst);
    if (black_box && !use_map) {
        MapIterator params;
        for (params.First(inst->GetParams()); MapItem *item = params.Item(); params.Next()) {
            const char *name = static_cast<const char *>(item->Key());
            const char *value = static_cast<const char *>(item->Value());
            if (!name || !value) continue;
            char quoted[4];
            const char *text = ParamValue(quoted, value);
            Text("defparam ");
            Text(InstanceName(inst));
            Char('.');
            Text(name);
            Text(" = ");
            Text(text);
            Char(';');
            NewLine();
        }
    }
}

void VeriWrite::WriteOperatorInstance(Instance *inst)
{
    Netlist *view = inst->View();
    Netlist *owner = inst->Owner();
    unsigned type = view->Type();
    if (IsReduceType(type) && !rtv_structure_only.Get()) {
        static const char *const gates[] = {"and", "or", "xor", "nand", "nor", "xnor"};
        // Without an output net the gate drives nothing and is left out.
        Net *output = inst->GetNet(view->GetOutput());
        if (!output) return;
        Text(gates[type - OPER_REDUCE_AND]);
        Char(' ');
        if (rtv_write_structural_instance_names.Get()) {
            Text(InstanceName(inst));
            Char(' ');
        }
        _cont_column = 8;
        Char('(');
        WriteNetRef(output, owner);
        for (unsigned i = 0; i < view->InputSize(); i++) {
            WriteSeparator();
            // A gate terminal cannot be left empty: an open input floats.
            Net *input = inst->GetNet(view->GetInputBit(i));
            if (input) WriteNetRef(input, owner);
            else Text("1'bz");
        }
        Text(") ");
        EndStatement(inst);
        return;
    }
    if (type == OPER_READ_PORT) {
        WriteReadPort(inst, nullptr);
        return;
    }
    if (IsWritePortType(type) && _inline_rams->Get(inst->GetNet(view->GetOutput())) && WriteInlineWritePorts(inst))
        return;
    if (rtv_operator_inline.Get() && IsInlineType(type)) {
        WriteInlineOperator(inst);
        return;
    }
    WriteInstance(inst);
}

namespace {

// One level of a RAM's type on the way to the addressed word: a record member (the bits
// of the members after it) or an array index (its address bits, bound and element size).
struct RamLevel {
    unsigned is_record;
    uint64_t member_offset;
    unsigned high, taken, missing;  // address bits high .. high-taken+1, then missing zeros
    int right;
    uint64_t element_bits;
    unsigned is_signed, ascending;
};

uint64_t TypeBits(const TypeRange *type) { return type ? type->NumBits() : 1; }

// The levels of the cell's RAM type that the address bits and structure offsets select.
unsigned RamLevels(const Netlist *cell, RamLevel *levels, unsigned max_levels)
{
    const TypeRange *type = cell->RamTypeRange();
    const Array *offsets = cell->StructureOffsets();
    unsigned address_bits = cell->Input1Size();
    unsigned used = 0, records = 0, count = 0;
    while (type && count < max_levels) {
        unsigned members_left = offsets && records < offsets->Size();
        if (!members_left && used >= address_bits) break;
        RamLevel level = {};
        if (IsRecordLevel(type)) {
            if (!members_left) break;
            unsigned j = (unsigned)(uintptr_t)offsets->At(records++);
            Map *members = type->Members();
            if (!members || j >= members->Size()) break;
            level.is_record = 1;
            for (unsigned m = j + 1; m < members->Size(); m++)
                level.member_offset += TypeBits(static_cast<const TypeRange *>(members->GetValueAt(m)));
            levels[count++] = level;
            type = static_cast<const TypeRange *>(members->GetValueAt(j));
            continue;
        }
        if (!type->IsArray() || used >= address_bits) break;
        unsigned bits = type->IndexWidth();
        unsigned remaining = address_bits - used;
        level.taken = bits < remaining ? bits : remaining;
        level.missing = bits - level.taken;
        level.high = address_bits - 1 - used;
        used += level.taken;
        level.right = type->RightBound();
        level.element_bits = TypeBits(type->ElementType());
        level.is_signed = type->LeftBound() < 0 || type->RightBound() < 0;
        level.ascending = type->LeftBound() < type->RightBound();
        levels[count++] = level;
        type = type->ElementType();
    }
    return count;
}

} // namespace

// ---- RAM ports ----

void VeriWrite::WriteRamAddress(Instance *inst)
{
    Netlist *view = inst->View();
    Netlist *owner = inst->Owner();
    unsigned read = view->Type() == OPER_READ_PORT;
    unsigned width = read ? view->OutputSize() : view->Input2Size();
    Port *address = view->GetInput1Bit(0);
    RamLevel levels[64];
    unsigned count = view->RamTypeRange() ? RamLevels(view, levels, 64) : 0;
    if (!count) {
        // Words of the data width in address order.
        if (address && address->Bus()) WriteConcat(address->Bus(), inst);
        else Char('0');
        Format("*%u +: %u", width, width);
        return;
    }
    unsigned padded_ascending = 0;
    uint64_t padded_element_bits = 1;
    for (unsigned k = 0; k < count; k++) {
        const RamLevel &l = levels[k];
        if (l.is_record) {
            if (k) Char('+');
            Format("%llu", (unsigned long long)l.member_offset);
            continue;
        }
        if (!l.ascending) {
            if (k) Char('+');
            if (l.is_signed) Char('{');
        } else {
            if (k && l.is_signed) Char('+');
            Text(l.is_signed ? "{-" : "-");
            if (l.missing) {
                padded_ascending = 1;
                padded_element_bits = l.element_bits;
            }
        }
        Text(l.is_signed ? "($signed({" : "({");
        for (unsigned i = 0; i < l.taken; i++) {
            if (i) Char(',');
            Char(' ');
            WriteNetRef(inst->GetNet(view->GetInput1Bit(view->Input1Size() - 1 - (l.high - i))), owner);
        }
        if (l.missing) {
            Format(", %u'b", l.missing);
            for (unsigned i = 0; i < l.missing; i++) Char('0');
        }
        Format(" }%s - (%d))*%llu", l.is_signed ? ")" : "", l.right, (unsigned long long)l.element_bits);
        if (l.is_signed) Char('}');
    }
    // A partial write into an ascending level covers its first element and those after it,
    // which lie below it: the select runs down from the first element's top bit.
    if (!read && padded_ascending && padded_element_bits > 1)
        Format("+%llu", (unsigned long long)(padded_element_bits - 1));
    Format("%s%u", (!read && padded_ascending) ? " -: " : " +: ", width);
}

namespace {

unsigned SameProcess(const char *a, const char *b) { return (!a && !b) || (a && b && Strings::equal(a, b)); }

// Every port of the instance's view is connected: an inline statement needs every net.
// (Asked of every instance: the walk takes the references' accessors in line.)
[[gnu::flatten]] unsigned AllPortsConnected(const Instance *inst)
{
    // The instance holds at most one reference per port, and the ports a view owns are the
    // ports it lists: its references on a net and a port of the view count its connected
    // ports. (Fewer references than ports leave one open without a look.)
    const Netlist *view = inst->View();
    const unsigned ports = view->NumOfPorts();
    if (inst->NumOfPortRefs() < ports) return 0;
    unsigned connected = 0;
    inst->GetPortRefs()->EachRef([&](const PortRef *ref) {
        if (ref->GetNet() && ref->GetPort()->Owner() == view) connected++;
    });
    return connected == ports;
}

// Two write ports belong in one always block: same process, kind and clock.
unsigned SameWriteBlock(const Instance *a, const Instance *b)
{
    return a->Type() == b->Type() && a->GetNet(a->View()->GetClock()) == b->GetNet(b->View()->GetClock()) &&
           SameProcess(a->GetAttValue(" PROCESS_ID"), b->GetAttValue(" PROCESS_ID"));
}

unsigned IsBlockingWrite(const Instance *inst)
{
    return IsWritePortType(inst->Type()) && (HasAtt(inst, " BLOCKING") || HasAtt(inst, " SHARED_VARIABLE"));
}

// The address of one data bit of a RAM port: the address nets, most significant first,
// then the bit's position inside the word as constant bits. A constant address net keeps
// its value too, so that two addresses compare position by position.
struct BitAddress {
    unsigned count = 0;
    const Net **nets = nullptr;  // null at a position bit
    char *values = nullptr;      // '0', '1', 'x', 'z' for a constant, else 0
    BitAddress() = default;
    BitAddress(const BitAddress &) = delete;
    BitAddress &operator=(const BitAddress &) = delete;
    ~BitAddress()
    {
        delete[] nets;
        delete[] values;
    }
};

unsigned PositionBits(unsigned width)
{
    unsigned bits = 0;
    while (bits < 32 && (1ull << bits) < width) bits++;
    return bits;
}

// Bit (port order, most significant first) of a port whose data is width bits wide.
void MakeBitAddress(const Instance *inst, unsigned bit, unsigned width, BitAddress *address)
{
    const Netlist *view = inst->View();
    unsigned address_bits = view->Input1Size();
    unsigned position_bits = PositionBits(width);
    address->count = address_bits + position_bits;
    address->nets = new const Net *[address->count + 1];
    address->values = new char[address->count + 1];
    for (unsigned k = 0; k < address_bits; k++) {
        const Net *net = inst->GetNet(view->GetInput1Bit(k));
        address->nets[k] = net;
        address->values[k] = net ? ConstantChar(net) : 0;
    }
    unsigned position = width - 1 - bit;
    for (unsigned k = 0; k < position_bits; k++) {
        address->nets[address_bits + k] = nullptr;
        address->values[address_bits + k] = ((position >> (position_bits - 1 - k)) & 1) ? '1' : '0';
    }
}

unsigned OffsetsSize(const Array *offsets) { return offsets ? offsets->Size() : 0; }

// The record member indexes agree over their common length (none agrees with any).
unsigned OffsetsAgree(const Array *a, const Array *b)
{
    unsigned common = OffsetsSize(a) < OffsetsSize(b) ? OffsetsSize(a) : OffsetsSize(b);
    for (unsigned i = 0; i < common; i++)
        if (a->At(i) != b->At(i)) return 0;
    return 1;
}

unsigned OffsetsEqual(const Array *a, const Array *b) { return OffsetsSize(a) == OffsetsSize(b) && OffsetsAgree(a, b); }

} // namespace

unsigned VeriWrite::WriteInlineWritePorts(Instance *inst)
{
    if (_written_write_ports->Get(inst)) return 1;
    Netlist *view = inst->View();
    if (!AllPortsConnected(inst)) return 0;
    Net *ram = inst->GetNet(view->GetOutput());
    // The run of write ports that holds the instance, in the order in which the process
    // wrote them: later statements of one always block win, as later writes do.
    Array group;
    unsigned has_inst = 0;
    NetRefIterator iter;
    for (iter.First(ram->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        PortRef *ref = static_cast<PortRef *>(item->Key());
        Instance *other = ref ? ref->GetInst() : nullptr;
        if (!other || other->Owner() != inst->Owner() || !other->View() || !IsWritePortType(other->Type()) ||
            other->GetNet(other->View()->GetOutput()) != ram || _written_write_ports->Get(other))
            continue;
        if (SameWriteBlock(inst, other) && AllPortsConnected(other)) {
            group.InsertLast(other);
            if (other == inst) has_inst = 1;
            continue;
        }
        if (has_inst) break;
        group.Reset();
    }
    if (!has_inst) {
        group.Reset();
        group.InsertLast(inst);
    }
    Net *clock = inst->GetNet(view->GetClock());
    if (view->Type() == OPER_CLOCKED_WRITE_PORT && clock) {
        Text("always @(posedge ");
        WriteNetRef(clock, inst->Owner());
        Text(") ");
    } else {
        Text("always @(*) ");
    }
    unsigned block = group.Size() > 1;
    if (block) {
        Text(" begin");
        _indent += 4;
        NewLine();
        NewLine();
    }
    for (unsigned i = 0; i < group.Size(); i++) WriteWritePortStatement(static_cast<Instance *>(group.At(i)));
    if (block) {
        _indent -= 4;
        NewLine();
        Text("end");
        NewLine();
    }
    return 1;
}

void VeriWrite::WriteWritePortStatement(Instance *inst)
{
    if (!_written_write_ports->Insert(inst)) return;
    Netlist *view = inst->View();
    Netlist *owner = inst->Owner();
    Port *data = view->GetInput2Bit(0);
    Text("if (");
    WriteNetRef(inst->GetNet(view->GetControl()), owner);
    Text(") ");
    WriteNetRef(inst->GetNet(view->GetOutput()), owner, 1);
    if (view->Input1Size()) {
        Char('[');
        WriteRamAddress(inst);
        Char(']');
    }
    Text(" <= ");
    if (data && data->Bus()) WriteConcat(data->Bus(), inst);
    else WriteNetRef(inst->GetNet(data), owner);
    Text(" ;");
    NewLine();
}

void VeriWrite::WriteAllReadPortInstances(Net *ram, Netlist *netlist)
{
    if (!ram) return;
    Array pending;
    unsigned in_group = 0;
    const char *group = nullptr;
    NetRefIterator iter;
    for (iter.First(ram->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        PortRef *ref = static_cast<PortRef *>(item->Key());
        Instance *inst = ref ? ref->GetInst() : nullptr;
        if (!inst || inst->Owner() != netlist || !inst->View()) continue;
        const char *process = inst->GetAttValue(" PROCESS_ID");
        if (!in_group || !SameProcess(process, group)) {
            pending.Reset();
            in_group = 1;
            group = process;
        }
        if (inst->Type() == OPER_READ_PORT && inst->GetNet(inst->View()->GetInput()) == ram) {
            if (Dialect() == 1) WriteAttributes(inst);
            WriteForwardedReadPort(inst, &pending);
        } else if (IsBlockingWrite(inst) && inst->GetNet(inst->View()->GetOutput()) == ram) {
            pending.InsertLast(inst);
        }
    }
}

void VeriWrite::WriteForwardedReadPort(Instance *inst, const Array *writes)
{
    Netlist *view = inst->View();
    Netlist *owner = inst->Owner();
    Net *read_enable = inst->GetNet(view->GetControl());
    unsigned width = view->OutputSize();
    if (!writes || !writes->Size() || rtv_change_inplace_ram_blocking_write_before_read.Get() || !read_enable ||
        !view->Input1Size()) {
        WriteReadPort(inst, nullptr);
        return;
    }
    // Forwarding compares bit positions word by word: every write must have the read's
    // word width and an enable; otherwise the read is printed without forwarding.
    for (unsigned w = 0; w < writes->Size(); w++) {
        const Instance *write = static_cast<const Instance *>(writes->At(w));
        if (write->View()->Input2Size() != width || !write->GetNet(write->View()->GetControl())) {
            WriteReadPort(inst, nullptr);
            return;
        }
    }
    NameSpacesOf(owner, 0);
    NameSpace *net_space = NetSpaceOf(owner);
    std::ostringstream buffer;
    Flush();
    std::ostream *saved = _os;
    unsigned saved_column = _column;
    _os = &buffer;
    Array temporaries;
    const Array *read_offsets = view->StructureOffsets();
    // An address mismatch that cannot be told apart leaves the read without forwarding.
    unsigned give_up = 0;
    for (unsigned i = 0; i < width && !give_up; i++) {
        Net *net = inst->GetNet(view->GetOutputBit(i));
        char *temp = net ? DbFormat("%s_temp_read_port_ram_value", net->Name() ? net->Name() : "")
                         : DbFormat("%s_%u_temp_read_port_ram_value", inst->Name() ? inst->Name() : "", i);
        _temp_names->InsertLast(temp);
        if (net_space) net_space->Insert(temp, nullptr);
        _net_names->Clear();
        const char *unique = net_space ? net_space->Lookup(temp) : temp;
        temporaries.InsertLast(const_cast<char *>(unique));
        if (!net) continue;
        BitAddress read_address;
        MakeBitAddress(inst, i, width, &read_address);
        Text("assign ");
        WriteNetRef(net, owner);
        Text(" = ");
        for (unsigned w = writes->Size(); w-- > 0 && !give_up;) {
            Instance *write = static_cast<Instance *>(writes->At(w));
            Netlist *write_view = write->View();
            const Array *write_offsets = write_view->StructureOffsets();
            if (!OffsetsAgree(read_offsets, write_offsets)) continue;
            Net *write_enable = write->GetNet(write_view->GetControl());
            for (unsigned j = 0; j < write_view->Input2Size(); j++) {
                Net *data = write->GetNet(write_view->GetInput2Bit(j));
                if (!data) continue;
                if (!write_view->Input1Size()) {
                    // Without an address every write reaches the read's word.
                    if (j != i) continue;
                    Text(" (");
                    WriteNetRef(read_enable, owner);
                    Text(" && ");
                    WriteNetRef(write_enable, owner);
                    Text(") ? ");
                    WriteNetRef(data, owner);
                    Text(" : ");
                    continue;
                }
                BitAddress write_address;
                MakeBitAddress(write, j, write_view->Input2Size(), &write_address);
                if (write_address.count != read_address.count) {
                    if (!OffsetsSize(read_offsets) && !OffsetsSize(write_offsets)) {
                        give_up = 1;
                        break;
                    }
                    continue;
                }
                if (!OffsetsEqual(read_offsets, write_offsets)) continue;
                unsigned clash = 0, compared = 0;
                for (unsigned k = 0; k < read_address.count && !clash; k++) {
                    char r = read_address.values[k], v = write_address.values[k];
                    if (r && v) clash = r != v;
                    else compared++;
                }
                if (clash) continue;
                Text(" (");
                WriteNetRef(read_enable, owner);
                Text(" && ");
                WriteNetRef(write_enable, owner);
                if (compared) {
                    // Both sides of the positions where not both are constant.
                    for (unsigned side = 0; side < 2; side++) {
                        const BitAddress &a = side ? write_address : read_address;
                        Text(side ? "} == {" : " && ( {");
                        unsigned printed = 0;
                        for (unsigned k = 0; k < a.count; k++) {
                            if (read_address.values[k] && write_address.values[k]) continue;
                            if (printed++) WriteSeparator();
                            if (a.nets[k]) WriteNetRef(a.nets[k], owner);
                            else Format("1'b%c", a.values[k]);
                        }
                    }
                    Text("} )");
                }
                Text(") ? ");
                WriteNetRef(data, owner);
                Text(" : ");
            }
        }
        if (give_up) break;
        Text(unique);
        Text(" ;");
        NewLine();
    }
    Flush();
    _os = saved;
    _column = saved_column;
    if (give_up) {
        WriteReadPort(inst, nullptr);
        return;
    }
    NewLine();
    // The temporaries are declared, so that a concatenation may name them.
    Text("wire ");
    _cont_column = _column;
    for (unsigned i = 0; i < temporaries.Size(); i++) {
        if (i) WriteSeparator();
        Text(static_cast<const char *>(temporaries.At(i)));
    }
    EndStatement(nullptr);
    _cont_column = 8;
    WriteReadPort(inst, &temporaries);
    const std::string text = buffer.str();
    Put(text.data(), text.size());
    _column = _indent;
}

void VeriWrite::WriteReadPort(Instance *inst, const Array *temporaries)
{
    Netlist *view = inst->View();
    Netlist *owner = inst->Owner();
    unsigned inline_read = rtv_multiport_ram_writer_inline_read_port.Get();
    if (!inline_read && !temporaries) {
        WriteInstance(inst);
        return;
    }
    Port *data = view->GetOutputBit(0);
    auto target = [&]() {
        if (!temporaries) {
            if (data && data->Bus()) WriteConcat(data->Bus(), inst);
            else WriteNetRef(inst->GetNet(data), owner);
            return;
        }
        Text("{ ");
        for (unsigned i = 0; i < temporaries->Size(); i++) {
            if (i) WriteSeparator();
            Text(static_cast<const char *>(temporaries->At(i)));
        }
        Text(" }");
    };
    if (inline_read) {
        Text("assign ");
        target();
        Text(" = ");
        WriteNetRef(inst->GetNet(view->GetInput()), owner, 1);
        Char('[');
        WriteRamAddress(inst);
        Char(']');
        EndStatement(inst);
        return;
    }
    WriteModuleName(view, 1);
    Char(' ');
    _cont_column = _column;
    Text(InstanceName(inst));
    Text(" (.read_enable(");
    WriteNetRef(inst->GetNet(view->GetControl()), owner);
    Char(')');
    WriteSeparator();
    Text(".read_address(");
    Port *address = view->GetInput1Bit(0);
    if (address && address->Bus()) WriteConcat(address->Bus(), inst);
    Char(')');
    WriteSeparator();
    Text(".Ram(");
    WriteNetRef(inst->GetNet(view->GetInput()), owner, 1);
    Char(')');
    WriteSeparator();
    Text(".read_data( ");
    target();
    Text(" ))");
    EndStatement(inst);
    _cont_column = 8;
}

void VeriWrite::WriteRamPortBody(Netlist *cell)
{
    unsigned type = cell->Type();
    unsigned read = type == OPER_READ_PORT;
    Port *data_bit = read ? cell->GetOutputBit(0) : cell->GetInput2Bit(0);
    Port *address_bit = cell->GetInput1Bit(0);
    Port *enable = cell->GetControl();
    Port *clock = cell->GetClock();
    Port *ram = read ? cell->GetInput() : cell->GetOutput();
    const char *data = data_bit && data_bit->Bus() ? PortBusName(data_bit->Bus()) : (read ? "read_data" : "write_data");
    const char *address = address_bit && address_bit->Bus() ? PortBusName(address_bit->Bus()) : nullptr;
    const char *en = enable ? PortName(enable) : (read ? "read_enable" : "write_enable");
    const char *clk = clock ? PortName(clock) : "clk";
    const char *ram_name = ram ? PortName(ram) : "Ram";
    unsigned width = read ? cell->OutputSize() : cell->Input2Size();
    if (read) {
        Format("reg [%u-1:0] ", width);
        Text(data);
        Text(" ;");
    } else {
        Text("reg ");
        if (ram) Format("[%lld:%lld] ", (long long)ram->LeftIndex(), (long long)ram->RightIndex());
        Text(ram_name);
        Text(" ;");
    }
    NewLine();
    if (!width) return;
    // The position of the word: with a type, level by level; otherwise address times width.
    char *position = nullptr;
    auto append = [](char **text, const char *a, const char *b = nullptr, const char *c = nullptr) {
        char *joined = Strings::concat(*text ? *text : "", a, b ? b : "", c ? c : "");
        Strings::free(*text);
        *text = joined;
    };
    unsigned padded_ascending = 0;
    uint64_t padded_element_bits = 1;
    RamLevel levels[64];
    unsigned count = cell->RamTypeRange() && address ? RamLevels(cell, levels, 64) : 0;
    if (count) {
        char *assigns = nullptr;
        for (unsigned k = 0; k < count; k++) {
            const RamLevel &l = levels[k];
            Format("// wire [31:0] offset%u ;", k);
            NewLine();
            if (l.is_record) {
                char *term = DbFormat("(%llu /* offset%u */)", (unsigned long long)l.member_offset, k);
                append(&position, k ? "+" : "", term);
                Strings::free(term);
                char *line = DbFormat("// assign offset%u = %llu ; ", k, (unsigned long long)l.member_offset);
                append(&assigns, line);
                Strings::free(line);
                continue;
            }
            char *zeros = Strings::allocate(l.missing + 1);
            for (unsigned i = 0; i < l.missing; i++) zeros[i] = '0';
            zeros[l.missing] = 0;
            int low = (int)l.high - (int)l.taken + 1;
            char *slice = l.missing ? DbFormat("{%s[%u:%d], %u'b%s}", address, l.high, low, l.missing, zeros)
                                    : DbFormat("%s[%u:%d]", address, l.high, low);
            Strings::free(zeros);
            if (l.is_signed) {
                char *wrapped = DbFormat("$signed(%s)", slice);
                Strings::free(slice);
                slice = wrapped;
            }
            char *term = DbFormat("(%s-(%d) /* offset%u */) *%llu", slice, l.right, k, (unsigned long long)l.element_bits);
            if (!l.ascending) {
                append(&position, k ? "+" : "", l.is_signed ? "{" : "", term);
                if (l.is_signed) append(&position, "}");
            } else {
                append(&position, l.is_signed ? (k ? "+{-" : "{-") : "-", term, l.is_signed ? "}" : "");
                if (l.missing) {
                    padded_ascending = 1;
                    padded_element_bits = l.element_bits;
                }
            }
            char *line = DbFormat("// assign offset%u = %s%s - (%d)%s ; ", k, l.ascending ? "-(" : "", slice, l.right,
                                  l.ascending ? ")" : "");
            append(&assigns, line);
            Strings::free(line);
            Strings::free(term);
            Strings::free(slice);
        }
        Text(assigns);
        Strings::free(assigns);
        NewLine();
    } else if (address) {
        position = DbFormat("%s*%u", address, width);
    }
    // A partial write into an ascending level: the select runs down from the top bit of the
    // first element written (the elements after it lie below it).
    if (!read && padded_ascending && padded_element_bits > 1) {
        char *top_bit = DbFormat("+%llu", (unsigned long long)(padded_element_bits - 1));
        append(&position, top_bit);
        Strings::free(top_bit);
    }
    const char *ps = (!read && padded_ascending) ? " -: " : " +: ";
    if (read) {
        Text("always @(");
        Text(en);
        Text(", ");
        Text(address ? address : "read_address");
        Char(',');
        Text(ram_name);
        Text(") if (");
        Text(en);
        Text(") ");
        Text(data);
        Text(" = ");
        Text(ram_name);
        Char('[');
        Text(position ? position : "0");
        Format(" +: %u] ;", width);
        NewLine();
        Strings::free(position);
        return;
    }
    if (type == OPER_CLOCKED_WRITE_PORT) {
        Text("always @(posedge ");
        Text(clk);
        Char(')');
    } else {
        Text("always @(");
        Text(en);
        if (address) {
            Char(',');
            Text(address);
        }
        Char(',');
        Text(data);
        Char(')');
    }
    Text(" if (");
    Text(en);
    Text(") ");
    Text(ram_name);
    if (address) {
        Char('[');
        Text(position ? position : "0");
        Format("%s%u]", ps, width);
        Text(" <= ");
        Text(data);
        Text(" ;");
    } else {
        uint64_t size = ram ? ram->Size() : 0;
        Format(" <= {%llu{", (unsigned long long)(width ? size / width : 0));
        Text(data);
        Text("}} ;");
    }
    NewLine();
    Strings::free(position);
}

// ---- Behavioural bodies ----

void VeriWrite::WritePrimitiveBody(Netlist *cell)
{
    unsigned type = cell->Type();
    auto name = [&](Port *port, const char *fallback) { return port ? PortName(port) : fallback; };
    const char *o = name(cell->GetOutput(), "o");
    if (type == PRIM_MUX) {
        Format("assign %s = (%s) ? %s : %s;", o, name(cell->GetControl(), "c"), name(cell->GetInput2(), "a1"),
               name(cell->GetInput1(), "a0"));
        NewLine();
        return;
    }
    if (type == PRIM_FADD) {
        Format("assign {%s, %s} = %s + %s + %s;", name(cell->GetCout(), "cout"), o, name(cell->GetInput1(), "a"),
               name(cell->GetInput2(), "b"), name(cell->GetCin(), "cin"));
        NewLine();
        return;
    }
    const char *q = o;
    const char *d = name(cell->GetInput(), "d");
    const char *c = name(cell->GetControl(), "clk");
    const char *s = "s";
    const char *r = "r";
    if (type == PRIM_DLATCH || type == PRIM_DFF) {
        const char *ac = name(cell->GetAsyncCond(), "async_cond");
        const char *av = name(cell->GetAsyncValue(), "async_val");
        Text("wire s, r ;");
        NewLine();
        Format("assign s = %s & %s ;", ac, av);
        NewLine();
        Format("assign r = %s & !%s ;", ac, av);
        NewLine();
        NewLine();
    } else {
        s = name(cell->GetSet(), "s");
        r = name(cell->GetReset(), "r");
    }
    Format("reg %s ;", q);
    NewLine();
    if (type == PRIM_DLATCH || type == PRIM_DLATCHRS) {
        Format("always @(%s or %s or %s or %s) begin", c, s, r, d);
        NewLine();
        Format("    if (%s) %s <= 1'b1;", s, q);
        NewLine();
        Format("    else if (%s) %s <= 1'b0;", r, q);
        NewLine();
        Format("    else if (%s) %s <= %s;", c, q, d);
    } else {
        Format("always @(posedge %s or posedge %s or posedge %s) begin", c, s, r);
        NewLine();
        Format("    if (%s) %s <= 1'b1;", s, q);
        NewLine();
        Format("    else if (%s) %s <= 1'b0;", r, q);
        NewLine();
        Format("    else %s <= %s;", q, d);
    }
    NewLine();
    Text("end");
    NewLine();
}

unsigned VeriWrite::WriteBehaviouralBody(Netlist *cell)
{
    unsigned type = cell->Type();
    if (type >= OPER_READ_PORT && type <= OPER_CLOCKED_WRITE_PORT) {
        WriteRamPortBody(cell);
        return 1;
    }
    // Names of the buses and ports; a bus of width 0 reads as the constant 0.
    auto bus = [&](Port *port) -> const char * {
        if (!port) return "1'b0";
        return port->Bus() ? PortBusName(port->Bus()) : PortName(port);
    };
    const char *o = bus(cell->GetOutputBit(0) ? cell->GetOutputBit(0) : cell->GetOutput());
    const char *a = bus(cell->GetInput1Bit(0));
    const char *b = bus(cell->GetInput2Bit(0));
    const char *in = bus(cell->GetInputBit(0));
    const char *c = cell->GetControl() ? PortName(cell->GetControl()) : "1'b0";
    const char *cin = cell->GetCin() ? PortName(cell->GetCin()) : "1'b0";
    const char *cout = cell->GetCout() ? PortName(cell->GetCout()) : nullptr;
    unsigned w = cell->OutputSize(), n1 = cell->Input1Size(), n2 = cell->Input2Size();
    unsigned is_signed = cell->IsSigned();
    auto line = [&](const char *format, auto... args) {
        Format(format, args...);
        NewLine();
    };
    switch (type) {
    case OPER_ADDER:
        if (cout) line("assign {%s, %s} = %s + %s + %s;", cout, o, a, b, cin);
        else line("assign %s = %s + %s + %s;", o, a, b, cin);
        return 1;
    case OPER_MULT:
    case OPER_DIV: {
        const char *op = type == OPER_MULT ? "*" : "/";
        if (!is_signed || !n1 || !n2) {
            if (is_signed) return 0;
            line("assign %s = %s %s %s;", o, a, op, b);
            return 1;
        }
        line("wire [%u:0] l ;", n1 - 1);
        line("wire [%u:0] r ;", n2 - 1);
        line("assign l = %s[%u] ? -%s : %s ;", a, n1 - 1, a, a);
        line("assign r = %s[%u] ? -%s : %s ;", b, n2 - 1, b, b);
        line("assign %s = (%s[%u] ^ %s[%u] ) ?  -(l%sr) : l%sr ;", o, a, n1 - 1, b, n2 - 1, op, op);
        return 1;
    }
    case OPER_MOD:
        if (is_signed && n2) {
            // Floored modulo: the truncated remainder moved into the divisor's sign.
            line("wire signed [%u:0] rm ;", n2 - 1);
            line("assign rm = %s %% %s;", a, b);
            line("assign %s = ((rm != 0) && (rm[%u] ^ %s[%u])) ? rm + %s : rm;", o, n2 - 1, b, n2 - 1, b);
            return 1;
        }
        line("assign %s = %s %% %s;", o, a, b);
        return 1;
    case OPER_REM: line("assign %s = %s %% %s;", o, a, b); return 1;
    case OPER_SHIFT_LEFT:
    case OPER_SHIFT_RIGHT: {
        unsigned left = type == OPER_SHIFT_LEFT;
        const char *to = left ? "<<" : ">>";
        const char *back = left ? ">>" : "<<";
        line("wire [%u-1:0] carrybits ;", w);
        line("assign carrybits = {%u{%s}};", w, cin);
        if (is_signed && n2) {
            // Shift by the magnitude, toward the other end for a negative amount.
            line("wire signed [%u-1:0] amount_signed ;", n2);
            line("assign amount_signed = %s ;", b);
            line("wire [%u:0] amount_mag ;", n2);
            line("assign amount_mag = (amount_signed < 0) ? -amount_signed : amount_signed ;");
            line("assign %s = ((amount_signed < -%u) || (amount_signed > %u)) ? carrybits : ((amount_signed < 0) ? "
                 "((%s %s amount_mag) | (carrybits %s (%u-amount_mag))) : ((%s %s amount_mag) | (carrybits %s "
                 "(%u-amount_mag))));",
                 o, w, w, a, back, to, w, a, to, back, w);
            return 1;
        }
        line("assign %s = (%s < %u) ? (%s %s %s) | (carrybits %s (%u-%s)) : carrybits;", o, b, w, a, to, b, back, w, b);
        return 1;
    }
    case OPER_ROTATE_LEFT:
    case OPER_ROTATE_RIGHT: {
        const char *to = type == OPER_ROTATE_LEFT ? "<<" : ">>";
        const char *back = type == OPER_ROTATE_LEFT ? ">>" : "<<";
        if (!w) return 0;
        if (is_signed && n2) {
            // A negative amount rotates the other way: take it modulo the width.
            line("wire signed [31:0] amount_signed ;");
            line("assign amount_signed = $signed(%s) ;", b);
            line("wire [31:0] amount_mod ;");
            line("assign amount_mod = ((amount_signed %% %u) + %u) %% %u ;", w, w, w);
            line("assign %s = (%s %s amount_mod) | (%s %s (%u-amount_mod));", o, a, to, a, back, w);
            return 1;
        }
        line("assign %s = (%s %s (%s%%%u)) | (%s %s (%u-(%s%%%u)));", o, a, to, b, w, a, back, w, b, w);
        return 1;
    }
    case OPER_REDUCE_AND: line("assign o = &a;"); return 1;
    case OPER_REDUCE_OR: line("assign o = |a;"); return 1;
    case OPER_REDUCE_XOR: line("assign o = ^a;"); return 1;
    case OPER_REDUCE_NAND: line("assign o = ~(&a);"); return 1;
    case OPER_REDUCE_NOR: line("assign o = ~(|a);"); return 1;
    case OPER_REDUCE_XNOR: line("assign o = ~(^a);"); return 1;
    case OPER_LESS_THAN: line("assign %s = %s ? %s<=%s : %s<%s ;", o, cin, a, b, a, b); return 1;
    case OPER_NTO1_MUX: line("assign %s = %s[%s];", o, b, a); return 1;
    case OPER_SELECTOR: line("assign %s = |(%s & %s);", o, a, b); return 1;
    case OPER_DECODER: {
        Port *out = cell->GetOutputBit(0);
        if (!out || !out->Bus()) return 0;
        line("reg [%d:%d]%s;", out->Bus()->LeftIndex(), out->Bus()->RightIndex(), o);
        line("always @(%s) begin", in);
        line("%s = 0;", o);
        line("%s[%s] = 1'b1;", o, in);
        line("end");
        return 1;
    }
    case OPER_DUAL_PORT_RAM:
        line("reg [%u-1:0] ram [2**%u-1:0];", w, n1);
        NewLine();
        line("always @ (%s or %s or %s)", in, c, a);
        line("begin");
        line("    if (%s)  begin", c);
        line("        ram[%s] <= %s;", a, in);
        line("    end");
        line("end");
        NewLine();
        line("assign %s = ram[%s];", o, b);
        return 1;
    case OPER_POW:
        // An unsigned base with a negative exponent gives 0 unless the base is 1 (the
        // mixed-signedness expression would otherwise take the exponent as unsigned).
        if (!is_signed && cell->IsInput2Signed() && n2) {
            line("assign %s = (%s[%u] && (%s != 1)) ? 0 : %s ** %s;", o, b, n2 - 1, a, a, b);
            return 1;
        }
        line("assign %s = %s ** %s;", o, a, b);
        return 1;
    case OPER_WIDE_AND:
    case OPER_WIDE_OR:
    case OPER_WIDE_XOR:
    case OPER_WIDE_XNOR: {
        const char *op = type == OPER_WIDE_AND ? " &" : (type == OPER_WIDE_OR ? " |" : (type == OPER_WIDE_XOR ? " ^" : " ^~"));
        NewLine();
        line("assign %s = %s%s %s;", o, a, op, b);
        return 1;
    }
    case OPER_WIDE_NAND:
    case OPER_WIDE_NOR:
        NewLine();
        line("assign %s = ~(%s%s%s);", o, a, type == OPER_WIDE_NAND ? " & " : " | ", b);
        return 1;
    case OPER_WIDE_BUFFER: NewLine(); line("assign %s = %s;", o, in); return 1;
    case OPER_WIDE_INV: NewLine(); line("assign %s = ~%s;", o, in); return 1;
    case OPER_MINUS: NewLine(); line("assign %s = %s - %s;", o, a, b); return 1;
    case OPER_UNARY_MINUS: NewLine(); line("assign %s = -%s;", o, in); return 1;
    case OPER_EQUAL:
    case OPER_NOT_EQUAL:
        NewLine();
        line("assign %s = (%s%s%s);", o, a, type == OPER_EQUAL ? " == " : " != ", b);
        return 1;
    case OPER_WIDE_MUX: NewLine(); line("assign %s = (%s ? %s : %s);", o, c, b, a); return 1;
    case OPER_WIDE_NTO1_MUX: {
        unsigned s = n1 % 32;
        unsigned m = (1u << s) - 1;
        NewLine();
        for (unsigned k = 0; k < w; k++) line("wire [%u:0] d%u;", m, k);
        NewLine();
        for (unsigned l = 0; l < w; l++) {
            Format("assign d%u = {", l);
            _cont_column = _column;
            for (unsigned i = m + 1; i-- > 0;) {
                Format("%s[%u]", b, l + i * w);
                if (i) WriteSeparator();
            }
            line("};");
        }
        NewLine();
        Format("assign %s = {", o);
        _cont_column = _column;
        for (unsigned j = w; j-- > 0;) {
            Format("d%u[%s]", j, a);
            if (j) WriteSeparator();
        }
        line("};");
        return 1;
    }
    case OPER_WIDE_SELECTOR: {
        NewLine();
        Format("assign %s = {", o);
        _cont_column = _column;
        for (unsigned k = w; k-- > 0;) {
            Format("|(%s & {", a);
            for (unsigned i = n1; i-- > 0;) {
                Format("%s[%u]", b, k + i * w);
                if (i) WriteSeparator();
            }
            Text("})");
            if (k) WriteSeparator();
        }
        line("};");
        return 1;
    }
    case OPER_WIDE_CASE_SELECTOR: WriteCaseSelectorBody(cell); return 1;
    default: return 0;
    }
}

void VeriWrite::WriteCaseSelectorBody(Netlist *cell)
{
    auto bus = [&](Port *port, const char *fallback) {
        return port && port->Bus() ? PortBusName(port->Bus()) : fallback;
    };
    const char *sel = bus(cell->GetInputBit(0), "select");
    const char *selv = bus(cell->GetInput1Bit(0), "select_values");
    const char *datav = bus(cell->GetInput2Bit(0), "data_values");
    const char *defv = bus(cell->GetDefaultBit(0), "default_value");
    const char *outv = bus(cell->GetOutputBit(0), "out_value");
    unsigned w = cell->OutputSize(), e = cell->InputSize(), n1 = cell->Input1Size(), n2 = cell->Input2Size();
    unsigned is_signed = cell->IsSigned();
    Format("reg [%u:0]  %s ;", w ? w - 1 : 0, outv);
    NewLine();
    NewLine();
    // The items in order, as an if chain (a range choice is a pair of comparisons): the
    // first item that matches wins, as in a case statement.
    Text("always @(*) begin");
    _indent += 4;
    NewLine();
    unsigned select_index = n1 ? n1 - 1 : 0;
    unsigned data_index = n2 ? n2 - 1 : 0;
    unsigned printed = 0;
    auto value = [&]() {
        if (is_signed) Format("$signed(%s[%u:%u])", selv, select_index, select_index + 1 - e);
        else Format("%s[%u:%u]", selv, select_index, select_index + 1 - e);
        select_index -= e;
    };
    auto selected = [&]() {
        if (is_signed) Format("$signed(%s)", sel);
        else Text(sel);
    };
    for (unsigned item = 0; item < cell->NumOfCaseItems(); item++) {
        unsigned choices = cell->NumOfChoices(item);
        if (choices) {
            Text(printed++ ? "else if (" : "if (");
            for (unsigned c = 0; c < choices; c++) {
                Array first, second;
                cell->GetChoicePorts(item, c, &first, &second);
                if (c) Text(" || ");
                Char('(');
                selected();
                if (second.Size()) {
                    Text(" >= ");
                    value();
                    Text(" && ");
                    selected();
                    Text(" <= ");
                    value();
                } else {
                    Text(" == ");
                    value();
                }
                Char(')');
            }
            Format(") %s = %s[%u:%u] ;", outv, datav, data_index, data_index + 1 - w);
            NewLine();
        }
        // An item without choices still owns its data value.
        data_index -= w;
    }
    if (printed) Text("else ");
    Format("%s = %s ;", outv, defv);
    _indent -= 4;
    NewLine();
    Text("end");
    NewLine();
}

// ---- Inline operators ----

void VeriWrite::WriteInlineOperator(Instance *inst)
{
    Netlist *view = inst->View();
    Netlist *owner = inst->Owner();
    unsigned type = view->Type();
    unsigned w = view->OutputSize();
    // Outputs from the last to the first port, each bus once.
    Array outputs;
    Set seen(POINTER_HASH);
    const PortBus *a = nullptr, *b = nullptr;
    Net *cin = nullptr, *c = nullptr;
    MapIterator iter;
    unsigned all = type == OPER_ADDER && inst->GetNet(view->GetCout());
    for (iter.First(view->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
        Port *port = static_cast<Port *>(item->Value());
        if (!port) continue;
        Net *net = inst->GetNet(port);
        const void *key = port->Bus() ? static_cast<const void *>(port->Bus()) : port;
        if (port->GetDir() == DIR_OUT) {
            if ((net || all) && seen.Insert(key)) outputs.InsertFirst(port);
        } else if (port == view->GetCin()) {
            cin = net;
        } else if (port == view->GetControl()) {
            c = net;
        } else if (port->Bus() && seen.Insert(key)) {
            // Operands keep their places whether connected or not: an open one floats.
            if (!a) a = port->Bus();
            else b = port->Bus();
        }
    }
    // An operator whose outputs are all unconnected drives nothing: an assignment without
    // a target would not be Verilog.
    if (!outputs.Size()) return;
    // An open input floats, as it does on the instance: an open operand is all z, an open
    // bit of an operand 1'bz, and an open single input 1'bz.
    auto operand = [&](const PortBus *bus) {
        if (!bus) {
            Text("1'b0");
            return;
        }
        unsigned connected = 0;
        for (unsigned i = 0; !connected && i < bus->Size(); i++) connected = inst->GetNet(bus->GetPortAt(i)) ? 1 : 0;
        if (connected) WriteConcat(bus, inst, 1);
        else Format("%u'bz", bus->Size());
    };
    auto single = [&](const Net *net) {
        if (net) WriteNetRef(net, owner);
        else Text("1'bz");
    };
    Text("assign ");
    if (type == OPER_NTO1_MUX || type == OPER_WIDE_NTO1_MUX) {
        // The select indexes a wire holding the data (declared with the nets).
        for (unsigned i = 0; i < outputs.Size(); i++) {
            Port *port = static_cast<Port *>(outputs.At(i));
            if (port->Bus()) WriteConcat(port->Bus(), inst);
            else WriteNetRef(inst->GetNet(port), owner);
        }
        Text(" = ");
        Text(InstanceName(inst));
        Text(" [");
        operand(a);
        if (type == OPER_WIDE_NTO1_MUX) Format("*%u +: %u", w, w);
        Char(']');
        EndStatement(inst);
        Text("assign ");
        Text(InstanceName(inst));
        Text(" = ");
        operand(b);
        EndStatement(inst);
        return;
    }
    if (outputs.Size() > 1) Char('{');
    for (unsigned i = 0; i < outputs.Size(); i++) {
        if (i) WriteSeparator();
        Port *port = static_cast<Port *>(outputs.At(i));
        if (port->Bus()) WriteConcat(port->Bus(), inst);
        else WriteNetRef(inst->GetNet(port), owner);
    }
    if (outputs.Size() > 1) Char('}');
    Text(" = ");
    unsigned is_signed = view->IsSigned();
    switch (type) {
    case OPER_ADDER:
        if (cin) {
            single(cin);
            Text(" + ");
        }
        operand(a);
        Text(" + ");
        operand(b);
        break;
    case OPER_MOD:
        if (is_signed) {
            // Floored modulo: the truncated remainder moved into the divisor's sign.
            auto rem = [&]() {
                Text("($signed(");
                operand(a);
                Text(") % $signed(");
                operand(b);
                Text("))");
            };
            Text("((");
            rem();
            Text(" != 0) && ((");
            rem();
            Text(" < 0) != ($signed(");
            operand(b);
            Text(") < 0))) ? ");
            rem();
            Text(" + $signed(");
            operand(b);
            Text(") : ");
            rem();
            break;
        }
        [[fallthrough]];
    case OPER_MULT:
    case OPER_DIV:
    case OPER_REM:
    case OPER_POW:
    case OPER_MINUS:
    case OPER_EQUAL:
    case OPER_NOT_EQUAL: {
        const char *op = type == OPER_MULT ? " * " : type == OPER_DIV ? " / " : (type == OPER_REM || type == OPER_MOD) ? " % "
                         : type == OPER_POW ? " ** " : type == OPER_MINUS ? " - " : type == OPER_EQUAL ? " == " : " != ";
        unsigned as_signed = is_signed && (type == OPER_MULT || type == OPER_DIV || type == OPER_REM);
        unsigned exponent_signed = type == OPER_POW && view->IsInput2Signed();
        if (as_signed || (type == OPER_POW && is_signed)) Text("$signed(");
        operand(a);
        if (as_signed || (type == OPER_POW && is_signed)) Char(')');
        Text(op);
        if (as_signed || exponent_signed) Text("$signed(");
        operand(b);
        if (as_signed || exponent_signed) Char(')');
        break;
    }
    case OPER_SHIFT_LEFT:
    case OPER_SHIFT_RIGHT: {
        unsigned left = type == OPER_SHIFT_LEFT;
        auto fill = [&]() {
            Format("{%u{", w);
            single(cin);
            Text("}}");
        };
        auto sb = [&]() {
            Text("$signed(");
            operand(b);
            Char(')');
        };
        if (is_signed && b) {
            // The magnitude of the signed amount, shifting the other way when negative.
            auto mag = [&]() {
                Text("$unsigned((");
                sb();
                Text(" < 0) ? -");
                sb();
                Text(" : ");
                sb();
                Char(')');
            };
            Text("((");
            sb();
            Format(" < -%u) || (", w);
            sb();
            Format(" > %u)) ? ", w);
            fill();
            Text(" : (");
            sb();
            Text(" < 0) ? ((");
            operand(a);
            Text(left ? " >> " : " << ");
            mag();
            Text(") | (");
            fill();
            Text(left ? " << " : " >> ");
            Format("(%u - ", w);
            mag();
            Text("))) : ((");
            operand(a);
            Text(left ? " << " : " >> ");
            mag();
            Text(") | (");
            fill();
            Text(left ? " >> " : " << ");
            Format("(%u - ", w);
            mag();
            Text(")))");
            break;
        }
        Char('(');
        operand(b);
        Format(" < %u) ? ", w);
        operand(a);
        Text(left ? " << " : " >> ");
        operand(b);
        Text(" | (");
        fill();
        Text(left ? " >> " : " << ");
        Format("(%u-", w);
        operand(b);
        Text(")) : ");
        fill();
        break;
    }
    case OPER_ROTATE_LEFT:
    case OPER_ROTATE_RIGHT: {
        // The amount modulo the width; a signed amount is taken into 0 .. width-1 first.
        auto amount = [&]() {
            if (is_signed && b) {
                Text("((($signed(");
                operand(b);
                Format(") %% %u) + %u) %% %u)", w, w, w);
            } else {
                Char('(');
                operand(b);
                Format(" %% %u)", w ? w : 1);
            }
        };
        Char('(');
        operand(a);
        Text(type == OPER_ROTATE_LEFT ? " << " : " >> ");
        amount();
        Text(") | (");
        operand(a);
        Text(type == OPER_ROTATE_LEFT ? " >> " : " << ");
        Format("(%u-", w);
        amount();
        Text("))");
        break;
    }
    case OPER_LESS_THAN:
        single(cin);
        Text(" ? ");
        operand(a);
        Text(" <= ");
        operand(b);
        Text(" : ");
        operand(a);
        Text(" < ");
        operand(b);
        break;
    case OPER_SELECTOR:
        Text("|(");
        operand(a);
        Text(" & ");
        operand(b);
        Char(')');
        break;
    case OPER_DECODER: Text("1 << "); operand(a); break;
    case OPER_WIDE_AND: operand(a); Text(" & "); operand(b); break;
    case OPER_WIDE_OR: operand(a); Text(" | "); operand(b); break;
    case OPER_WIDE_XOR: operand(a); Text(" ^ "); operand(b); break;
    case OPER_WIDE_XNOR: operand(a); Text(" ^~ "); operand(b); break;
    case OPER_WIDE_NAND:
    case OPER_WIDE_NOR:
        Text("~(");
        operand(a);
        Text(type == OPER_WIDE_NAND ? " & " : " | ");
        operand(b);
        Char(')');
        break;
    case OPER_WIDE_BUFFER: operand(a); break;
    case OPER_WIDE_INV: Char('~'); operand(a); break;
    case OPER_UNARY_MINUS: Char('-'); operand(a); break;
    case OPER_WIDE_MUX:
        single(c);
        Text(" ? ");
        operand(b);
        Text(" : ");
        operand(a);
        break;
    case OPER_WIDE_SELECTOR: {
        Char('{');
        unsigned n = view->Input1Size();
        for (unsigned k = 0; k < w; k++) {
            if (k) WriteSeparator();
            Text("|({");
            for (unsigned i = 0; i < n; i++) {
                if (i) WriteSeparator();
                single(inst->GetNet(view->GetInput1Bit(i)));
            }
            Text("} & {");
            for (unsigned i = 0; i < n; i++) {
                if (i) WriteSeparator();
                single(inst->GetNet(view->GetInput2Bit(k + i * w)));
            }
            Text("})");
        }
        Char('}');
        break;
    }
    default: break;
    }
    EndStatement(inst);
}

// ---- Stubs ----

unsigned VeriWrite::WriteStub(std::ostream &os, Netlist *netlist)
{
    if (!netlist) return 0;
    const char *name = netlist->GetAttValue(" cell_name") ? netlist->GetAttValue(" cell_name") : netlist->CellName();
    os << "module " << (name ? name : "") << " ";
    unsigned first = 1;
    MapIterator iter;
    for (iter.First(netlist->GetParams()); MapItem *item = iter.Item(); iter.Next()) {
        os << (first ? "#(parameter " : ", ") << static_cast<const char *>(item->Key()) << " = "
           << static_cast<const char *>(item->Value());
        first = 0;
    }
    if (!first) os << ") ";
    os << "(";
    first = 1;
    for (iter.First(netlist->GetTypeRanges()); MapItem *item = iter.Item(); iter.Next()) {
        const TypeRange *type = static_cast<const TypeRange *>(item->Value());
        if (!type || !type->HasDirection()) continue;
        os << (first ? "" : ", ") << static_cast<const char *>(item->Key());
        first = 0;
    }
    os << ") ;\n";
    for (iter.First(netlist->GetTypeRanges()); MapItem *item = iter.Item(); iter.Next()) {
        const TypeRange *type = static_cast<const TypeRange *>(item->Value());
        if (!type || !type->HasDirection()) continue;
        os << (type->IsInput() ? "input " : (type->IsOutput() ? "output " : "inout "));
        WriteTypedPort(os, type, static_cast<const char *>(item->Key()), type->IsInput());
        os << ";\n";
    }
    os << "endmodule\n";
    return 1;
}

unsigned VeriWrite::WriteStubFile(const char *path, Netlist *netlist)
{
    if (!netlist || !path) return 0;
    std::ofstream file(path);
    if (!file) {
        DesignObj dummy("dummy", 0);
        dummy.Error("cannot open file '%s'", path);
        return 0;
    }
    unsigned result = WriteStub(file, netlist);
    file.close();
    return result;
}

void VeriWrite::WriteTypedPort(std::ostream &os, const TypeRange *type, const char *name, unsigned is_input)
{
    Array unpacked, packed;
    while (type && type->IsArray() && !type->IsPacked() && type->ElementType()) {
        unpacked.InsertLast(type);
        type = type->ElementType();
    }
    while (type && type->IsArray() && type->ElementType()) {
        packed.InsertLast(type);
        type = type->ElementType();
    }
    if (type && IsRecordLevel(type)) {
        os << (type->IsUnion() ? "union " : "struct ") << (type->IsPacked() ? "packed " : "") << "{ ";
        MapIterator iter;
        for (iter.First(type->Members()); MapItem *item = iter.Item(); iter.Next()) {
            WriteTypedPort(os, static_cast<const TypeRange *>(item->Value()), static_cast<const char *>(item->Key()), 0);
            os << "; ";
        }
        os << "} ";
    } else if (type && type->IsScalar()) {
        char *image = type->Image();
        if (image && *image) os << image << " ";
        Strings::free(image);
    } else if (!is_input) {
        os << "reg ";
    }
    if (type && type->IsArray() && !type->IsScalar()) packed.InsertLast(type);
    for (unsigned i = 0; i < packed.Size(); i++) {
        const TypeRange *level = static_cast<const TypeRange *>(packed.At(i));
        os << "[" << level->LeftBound() << ":" << level->RightBound() << "]";
    }
    os << " " << (name ? name : "") << " ";
    for (unsigned i = 0; i < unpacked.Size(); i++) {
        const TypeRange *level = static_cast<const TypeRange *>(unpacked.At(i));
        os << "[" << level->LeftBound() << ":" << level->RightBound() << "]";
    }
}
