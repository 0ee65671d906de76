// The binary dump of the netlist database: the Save operation of every database class, the
// restore forms of DesignObj and the nets, and the reader of library, cell and netlist
// records (the reverse of each record).
#include "Database_Bdmp.h"

#include <cstdint>

#include "Array.h"
#include "Cell.h"
#include "DatabaseUtil.h"
#include "Fsm.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Library.h"
#include "Libset.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "PortRef.h"
#include "Primitives.h"
#include "RuntimeVariables.h"
#include "SaveRestore.h"
#include "Set.h"
#include "Strings.h"
#include "TypeRange.h"

namespace {

// Object parts of data versions above this one end in a reserved integer 0.
const uint32_t kReservedZeroVersion = 0x00AB0028;
// Nets of data versions above this one (except the one below) carry an initial value.
const uint32_t kInitValueVersion = 0x00AB0002;
// As an unsigned number this lies far above kInitValueVersion, so a plain greater-than test would
// take such a record for one with an initial value. That is why the restoring constructor of Net
// rules it out by name.
const uint32_t kNoInitValueVersion = 0xA0000001;
// Deepest nesting of netlist records and of type records that the reader follows.
const unsigned kMaxNesting = 1000;

// What a restored object is, kept as the stream's status of the object, so that a
// reference read later can be checked to name an object of the expected kind.
enum RestoredKind : uintptr_t {
    // The kinds start at 1 because ReadRef takes a status of 0 to mean that no kind was recorded
    // for the object, and refuses the reference.
    KIND_NET = 1,
    KIND_NET_BUS,
    KIND_PORT,
    KIND_PORT_BUS,
    KIND_INSTANCE,
    KIND_FSM,
    // Instances ask for KIND_VIEW, so an instance that names the netlist being read, or one that
    // encloses it, is refused. This keeps a restored netlist from containing itself.
    KIND_OPEN_NETLIST,  // a netlist whose record is being read
    KIND_VIEW,          // a netlist read completely: instances may use it
    KIND_CELL,
    KIND_LIBRARY
};

// Packs a number into the pointer-sized entries of Array and Map. ReadNumberList widens through
// intptr_t first, so -1 is stored with all bits set and comes back as -1 when SaveNumberList
// narrows it to 32 bits.
void *Word(uint64_t n) { return (void *)(uintptr_t)n; }

// ---- Writing ----

unsigned NumOf(const Map *map) { return map ? map->Size() : 0; }
template <class T>
unsigned NumOf(const NameTable<T> *table)
{
    // An absent table counts as 0, so the record holds a count for it all the same and the
    // reader's loop for it does not run.
    return table ? table->Size() : 0;
}

// Integer fields of a cell class after its netlist record: 'i' integer, 'b' byte, 'T' a
// type field, 'O' the structure offsets, 'C' the case items. Null for an unknown class.
const char *CellFieldCodes(unsigned type, unsigned is_operator)
{
    // An empty string means a known cell without extra fields, while null means an unknown type,
    // so callers must tell the two apart. The types 82 to 143 write their own type as one integer,
    // which Resolve later passes on as the kind.
    if (!is_operator) {
        if (type >= 82 && type <= 143) return "i";
        if ((type >= PRIM_PWR && type <= PRIM_HDL_ASSERTION) || type == PRIM_FORCE) return "";
        return nullptr;
    }
    // These strings are the format of the file: SaveCellFields writes by them and ReadCellFields
    // reads by them. The count of 'i' and 'b' letters must equal what CellFieldValues fills for
    // the type, and may not exceed the five slots of the value arrays. OPER_POW, for example, has
    // "iibi" and fills four.
    switch (type) {
    case CELL_TYPE_USER: return "";
    case OPER_ADDER: return "iii";
    case OPER_MULT:
    case OPER_DIV:
    case OPER_MOD:
    case OPER_REM:
    case OPER_LESS_THAN:
    case OPER_SHIFT_LEFT:
    case OPER_SHIFT_RIGHT:
    case OPER_ROTATE_LEFT:
    case OPER_ROTATE_RIGHT: return "iib";
    case OPER_POW: return "iibi";
    case OPER_EQUAL:
    case OPER_NOT_EQUAL:
    case OPER_MINUS:
    case OPER_UNARY_MINUS:
    case OPER_REDUCE_AND:
    case OPER_REDUCE_OR:
    case OPER_REDUCE_XOR:
    case OPER_REDUCE_NAND:
    case OPER_REDUCE_NOR:
    case OPER_REDUCE_XNOR:
    case OPER_SELECTOR:
    case OPER_PRIO_SELECTOR:
    case OPER_DECODER:
    case OPER_ENABLED_DECODER:
    case OPER_WIDE_BUFFER:
    case OPER_WIDE_INV:
    case OPER_WIDE_TRISTATE:
    case OPER_WIDE_MUX:
    case OPER_WIDE_DFF:
    case OPER_WIDE_DFFRS:
    case OPER_WIDE_DLATCHRS:
    case OPER_WIDE_DLATCH: return "i";
    case OPER_NTO1_MUX:
    case OPER_DUAL_PORT_RAM:
    case OPER_WIDE_SELECTOR:
    case OPER_WIDE_PRIO_SELECTOR:
    case OPER_WIDE_AND:
    case OPER_WIDE_OR:
    case OPER_WIDE_XOR:
    case OPER_WIDE_NAND:
    case OPER_WIDE_NOR:
    case OPER_WIDE_XNOR: return "ii";
    case OPER_WIDE_NTO1_MUX: return "iii";
    case OPER_READ_PORT:
    case OPER_WRITE_PORT:
    case OPER_CLOCKED_WRITE_PORT: return "iiTO";
    case OPER_WIDE_CASE_SELECTOR: return "iiiiC";
    // As operators these two types write three numbers, their own type and two sizes. As
    // primitives they write one, so IsOperatorRecord has to settle which form applies before the
    // fields can be read.
    case 142:
    case 143: return "iii";
    default: return nullptr;
    }
}

// The values of the integer and byte fields of a cell, in the order of its codes.
unsigned CellFieldValues(const Netlist *n, int64_t *v)
{
    // The slots filled here follow the order of the 'i' and 'b' letters of CellFieldCodes, and
    // MakeOperator picks them up by the same positions. Changing the order in one place means
    // changing all three.
    unsigned type = n->Type();
    if (!n->IsOperator()) {
        v[0] = type;
        return 1;
    }
    switch (type) {
    case OPER_ADDER:
        v[0] = n->Input1Size(), v[1] = n->Input2Size(), v[2] = n->OutputSize();
        return 3;
    case OPER_POW:
        // The power operator fills its fourth slot first and then falls through to share the three
        // slots of the group below: the two input sizes, the sign, and here the sign of the second
        // input.
        v[3] = n->IsInput2Signed();
        [[fallthrough]];
    case OPER_MULT:
    case OPER_DIV:
    case OPER_MOD:
    case OPER_REM:
    case OPER_LESS_THAN:
    case OPER_SHIFT_LEFT:
    case OPER_SHIFT_RIGHT:
    case OPER_ROTATE_LEFT:
    case OPER_ROTATE_RIGHT:
        v[0] = n->Input1Size(), v[1] = n->Input2Size(), v[2] = n->IsSigned();
        return type == OPER_POW ? 4 : 3;
    case OPER_EQUAL:
    case OPER_NOT_EQUAL: v[0] = n->Input1Size(); return 1;
    case OPER_REDUCE_AND:
    case OPER_REDUCE_OR:
    case OPER_REDUCE_XOR:
    case OPER_REDUCE_NAND:
    case OPER_REDUCE_NOR:
    case OPER_REDUCE_XNOR:
    case OPER_SELECTOR:
    case OPER_PRIO_SELECTOR:
    case OPER_DECODER:
    case OPER_ENABLED_DECODER: v[0] = n->InputSize(); return 1;
    case OPER_NTO1_MUX: v[0] = n->Input1Size(), v[1] = n->Input2Size(); return 2;
    case OPER_DUAL_PORT_RAM:
    case OPER_WIDE_SELECTOR:
    case OPER_WIDE_PRIO_SELECTOR: v[0] = n->Input1Size(), v[1] = n->OutputSize(); return 2;
    case OPER_WIDE_AND:
    case OPER_WIDE_OR:
    case OPER_WIDE_XOR:
    case OPER_WIDE_NAND:
    case OPER_WIDE_NOR:
    case OPER_WIDE_XNOR: v[0] = type, v[1] = n->OutputSize(); return 2;
    case OPER_WIDE_NTO1_MUX:
        v[0] = n->Input1Size(), v[1] = n->OutputSize();
        // The third value is how many data words the multiplexer chooses from: 32 data bits with
        // an output of 8 bits give 4. An output size of 0 gives 0 instead of a division by zero.
        v[2] = n->OutputSize() ? n->Input2Size() / n->OutputSize() : 0;
        return 3;
    // The two sizes are all the numbers of a memory port. Its type and its structure offsets go
    // through the 'T' and 'O' codes, which SaveCellFields takes straight from the netlist.
    case OPER_READ_PORT: v[0] = n->Input1Size(), v[1] = n->OutputSize(); return 2;
    case OPER_WRITE_PORT:
    case OPER_CLOCKED_WRITE_PORT: v[0] = n->Input1Size(), v[1] = n->Input2Size(); return 2;
    case OPER_WIDE_CASE_SELECTOR:
        // MakeOperator uses the first three values and the case items. The fourth is still read
        // back, because the fields that follow it in the stream would otherwise be out of step.
        v[0] = n->InputSize(), v[1] = n->DataSize(), v[2] = n->IsSigned(), v[3] = n->Input1Size();
        return 4;
    case 142:
    case 143: v[0] = type, v[1] = n->Input1Size(), v[2] = n->Input2Size(); return 3;
    default: v[0] = n->OutputSize(); return 1;  // the one-width cells
    }
}

void SaveNumberList(SaveRestore &s, const Array *list)
{
    // A null list and an empty one look the same in the file, both as count 0, and ReadNumberList
    // makes an empty list of either.
    unsigned count = list ? list->Size() : 0;
    s.SaveInteger((int32_t)count);
    for (unsigned i = 0; i < count; i++) s.SaveInteger((int32_t)(intptr_t)list->At(i));
}

// ---- Reading ----

// The object part of a record, read before the object is made.
struct ObjectPart {
    // The part owns this string until it is destroyed. A caller that wants to keep the pointer
    // must set it to null here, as the restoring constructor of DesignObj does.
    char *name = nullptr;
    LineFileWord linefile = 0;
    Array atts;  // name, value, name, value, ... (owned)
    ObjectPart() : atts(2) {}
    ObjectPart(const ObjectPart &) = delete;
    ObjectPart &operator=(const ObjectPart &) = delete;
    ~ObjectPart()
    {
        Strings::free(name);
        for (unsigned i = 0; i < atts.Size(); i++) Strings::free(static_cast<char *>(atts.At(i)));
    }
};

// A count of records that follow: each takes at least one byte of the file.
int32_t ReadCount(SaveRestore &s)
{
    // Checking the count against the bytes left stops a damaged number from driving a long loop or
    // a large allocation: 1000 records with 200 bytes left cannot be true. At a fault the answer
    // is 0, so the caller's loop is skipped and the fault shows in IsOk.
    int32_t count = s.RestoreInteger();
    if (!s.IsOk()) return 0;
    if (count < 0 || count > s.BytesLeft()) {
        s.Fail();
        return 0;
    }
    return count;
}

unsigned ReadFlag(SaveRestore &s)
{
    // A byte above 1 fails the stream but is still returned, so the fault shows in IsOk and not in
    // the value.
    unsigned char flag = s.RestoreByte();
    if (flag > 1) s.Fail();
    return flag;
}

// The next block of a list of blocks that begin with byte 1 and end with byte 0: 1 for a
// block, 0 at the end (and on a damaged byte, which fails the stream).
unsigned NextBlock(SaveRestore &s)
{
    unsigned char more = s.RestoreByte();
    if (!s.IsOk() || !more) return 0;
    if (more != 1) {
        s.Fail();
        return 0;
    }
    return 1;
}

unsigned ReadObjectPart(SaveRestore &s, ObjectPart *part, unsigned named = 1)
{
    // The reads mirror DesignObj::Save step by step: name, location, number of attributes, the key
    // and value pairs, then the reserved 0. Nothing is made of the record yet, so on a fault the
    // caller can simply leave and the part frees what it holds.
    part->name = s.RestoreString();
    part->linefile = s.RestoreLineFile();
    int32_t count = ReadCount(s);
    for (int32_t i = 0; i < count && s.IsOk(); i++) {
        char *key = s.RestoreString();
        char *value = s.RestoreString();
        // Both strings go into the list before the key is checked, so that the part's destructor
        // frees them even when a missing key fails the stream.
        part->atts.InsertLast(key);
        part->atts.InsertLast(value);
        if (!key) s.Fail();
    }
    if (s.DataVersion() > kReservedZeroVersion && s.RestoreInteger() != 0) s.Fail();
    // With named 0 a missing name is let through here. The nets come this way, and ReadNetlist
    // checks their names after it has added them to the netlist.
    if (named && !part->name) s.Fail();
    return s.IsOk();
}

void ApplyAtts(DesignObj *obj, const ObjectPart &part)
{
    // Keys sit at even positions and their values right behind them. A null key can be in the list
    // when the read failed, because this also runs for an object whose stream has already gone
    // bad.
    for (unsigned i = 0; i + 1 < part.atts.Size(); i += 2) {
        const char *key = static_cast<const char *>(part.atts.At(i));
        if (key) obj->AddAtt(new Att(key, static_cast<const char *>(part.atts.At(i + 1))));
    }
}

// Registers a new object with the stream, records its kind and gives it the attributes.
void Restored(SaveRestore &s, DesignObj *obj, RestoredKind kind, const ObjectPart &part)
{
    // The writer registers an object before it writes anything nested in it, and this is called
    // before anything nested is read, so both sides register in the same order. The status must
    // follow the registration, since ReadRef refuses an object that has none.
    s.RegisterPointer(obj);
    s.SetPointerStatus(obj, kind);
    ApplyAtts(obj, part);
}

// A reference to an object read before, of one of the given kinds; null (and a failed
// stream) otherwise. Number 0 is null and allowed only when asked.
void *ReadRef(SaveRestore &s, uintptr_t kind, uintptr_t other_kind = 0, unsigned allow_null = 0)
{
    // A long of 8 bytes must hold a number: no bits above the low 32.
    int64_t wide = s.LongSize() == 8 ? s.RestoreInt64() : s.RestoreLong();
    if (!s.IsOk()) return nullptr;
    // Refusing a number outside 32 bits matters because narrowing would turn it into another valid
    // one: 0x100000001 would become a reference to object 1.
    if (wide < 0 || wide > (int64_t)UINT32_MAX) {
        s.Fail();
        return nullptr;
    }
    uint32_t number = (uint32_t)wide;
    if (!number && allow_null) return nullptr;
    void *object = s.GetPointer(number);
    uintptr_t status = object ? s.GetPointerStatus(object) : 0;
    // The test for a zero status has to stand beside the comparison: other_kind is 0 when not
    // given, so an object with no recorded kind would otherwise match it.
    if (!object || !status || (status != kind && status != other_kind)) {
        s.Fail();
        return nullptr;
    }
    return object;
}

unsigned IsValidInitValue(char c)
{
    // The zero character is accepted because it stands for a net without an initial value.
    return !c || c == '0' || c == '1' || c == 'x' || c == 'X' || c == 'z' || c == 'Z';
}

// Whether a record of a cell type is an operator's: types 142 and 143 name an SVA
// primitive or, with port buses, the word-level SVA operator.
unsigned IsOperatorRecord(unsigned type, const Netlist *record)
{
    // The answer for these two types depends on the port buses, so it holds only once the buses of
    // the record have been read. They must also be tested before the range below, which includes
    // them.
    if (type == 142 || type == 143) return record->NumOfPortBuses() ? 1 : 0;
    if (type >= 82 && type <= 143) return 0;
    return (type >= OPER_ADDER && type <= OPER_WIDE_PRIO_SELECTOR) || type == OPER_WIDE_CASE_SELECTOR;
}

unsigned IsKnownNetlistType(int32_t type)
{
    // The type code comes before the record, when it cannot yet be said whether 142 or 143 means
    // an operator or a primitive. So a type passes when either reading knows it, and ReadNetlist
    // decides after the record is read.
    if (type < 0) return 0;
    return CellFieldCodes((unsigned)type, 1) || CellFieldCodes((unsigned)type, 0);
}

// Takes every object of a record that is not used out of the stream's numbering, so that
// no later reference reaches it once it is deleted.
void Unregister(SaveRestore &s, const void *obj)
{
    // The test lets the sweep run over a whole record, including ports and the netlist that
    // Resolve has already handed to ReplacePointer.
    if (obj && s.IsRegistered(obj)) s.UnregisterPointer(obj);
}

void UnregisterContents(SaveRestore &s, Netlist *n)
{
    // This walks the tables of the record, so it has to run while the record still exists. Without
    // it, a later number in the file could lead to a net or an instance of a deleted record.
    NetTableIterator net_iter;
    for (net_iter.First(n->GetNets()); NetTableItem *item = net_iter.Item(); net_iter.Next()) Unregister(s, item->Value());
    auto unregister_all = [&s](const Map *table) {
        MapIterator iter;
        for (iter.First(table); MapItem *item = iter.Item(); iter.Next()) Unregister(s, item->Value());
    };
    unregister_all(n->GetPorts());
    unregister_all(n->GetPortBuses());
    unregister_all(n->GetNetBuses());
    InstTableIterator inst_iter;
    for (inst_iter.First(n->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) Unregister(s, item->Value());
    unregister_all(n->GetFsms());
    Unregister(s, n);
}

// The fields of a cell class after its netlist record.
struct CellFields {
    // Slots that the codes of a type do not fill stay 0, and so do those left over when the stream
    // fails midway. The longest code strings fill four of the five.
    int64_t v[5] = {0, 0, 0, 0, 0};
    TypeRange *ram_type = nullptr;
    Array *offsets = nullptr;
    Array *items = nullptr;
    CellFields() = default;
    CellFields(const CellFields &) = delete;
    CellFields &operator=(const CellFields &) = delete;
    ~CellFields()
    {
        // All of this is freed once Resolve is done with the fields. A cell made from them must
        // not count on ram_type or the items afterwards, and the offsets are handed over as a
        // separate copy.
        delete ram_type;
        delete offsets;
        for (unsigned i = 0; items && i < items->Size(); i++) delete static_cast<Array *>(items->At(i));
        delete items;
    }
};

Array *ReadNumberList(SaveRestore &s)
{
    // A list comes back even when the count is bad, holding whatever was read up to the fault, so
    // the owner frees it the same way in both cases.
    int32_t count = ReadCount(s);
    Array *list = new Array(2);
    for (int32_t i = 0; i < count && s.IsOk(); i++) list->InsertLast(Word((uint64_t)(intptr_t)s.RestoreInteger()));
    return list;
}

void ReadCellFields(SaveRestore &s, const char *codes, CellFields *f)
{
    // The index moves on for the numeric codes alone. For "iiTO" the two integers land in v[0] and
    // v[1], and the type and the offsets go to their own members, which leaves v[2] at 0.
    unsigned k = 0;
    for (const char *c = codes; *c && s.IsOk(); c++) {
        switch (*c) {
        case 'i': f->v[k++] = s.RestoreInteger(); break;
        case 'b': f->v[k++] = ReadFlag(s); break;
        case 'T': f->ram_type = DatabaseDump::RestoreTypeRange(s); break;
        case 'O': f->offsets = ReadNumberList(s); break;
        case 'C': {
            int32_t count = ReadCount(s);
            // The outer list is stored in the fields before it is filled, so that a fault among
            // the items still leaves every list read so far to the destructor of CellFields.
            f->items = new Array(2);
            for (int32_t i = 0; i < count && s.IsOk(); i++) f->items->InsertLast(ReadNumberList(s));
            break;
        }
        default: break;
        }
    }
}

unsigned CountPorts(const Netlist *n, unsigned direction)
{
    unsigned count = 0;
    MapIterator iter;
    for (iter.First(n->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
        if (static_cast<const Port *>(item->Value())->GetDir() == direction) count++;
    }
    return count;
}

// A new operator cell made from its written fields; null when they do not describe one that
// the record's ports can hold. The ports bound every size, so nothing grows beyond the file.
Netlist *MakeOperator(unsigned type, const CellFields &f, const Netlist *record)
{
    int64_t ports = record->NumOfPorts();
    const int64_t *v = f.v;
    // A size is taken only from 0 up to the number of ports the record really has. Since those
    // ports were read from the file one by one, a made-up width cannot lead to a huge cell.
    auto size = [&](unsigned k) { return v[k] >= 0 && v[k] <= ports; };
    auto sizes = [&](unsigned count) {
        for (unsigned k = 0; k < count; k++)
            if (!size(k)) return false;
        return true;
    };
    // The meaning of c changes with the type: an output size for the adder, a sign for the
    // multiply, divide, shift and power group, a count of words for the wide multiplexer. The
    // conversions are done before the checks, so a and b may serve as widths only after size has
    // passed them.
    unsigned a = (unsigned)v[0], b = (unsigned)v[1], c = (unsigned)v[2];
    // Cells whose first field is their own type.
    if (type >= OPER_WIDE_AND && type <= OPER_WIDE_XNOR) {
        // The type is in the file twice, before the record and as the first field, and the two
        // must agree. The width is therefore the second field here, not the first.
        return v[0] == type && size(1) ? new OperWideBinary(type, b) : nullptr;
    }
    if (type == 142 || type == 143) {
        // The second operand must be as wide as the first or a single bit: sizes 8 and 8 or 8 and
        // 1 pass, 8 and 4 do not, and a first size of 0 is refused.
        if (v[0] != type || !size(1) || !size(2) || !b || (c != b && c != 1)) return nullptr;
        return new OperSvaBinary(type, b, c);
    }
    switch (type) {
    case OPER_ADDER:
        // The constructor takes just the two input sizes, so the written output size serves as a
        // check: inputs of 8 and 4 bits must come with an output of 8.
        if (!sizes(3) || c != (a > b ? a : b)) return nullptr;
        return new OperAdder(a, b);
    // The last argument tells whether the written multiplier had instances inside it. The record
    // is asked for this because no field holds it.
    case OPER_MULT: return sizes(2) ? new OperMult(a, b, c, record->NumOfInsts() ? 1 : 0) : nullptr;
    case OPER_DIV: return sizes(2) ? new OperDiv(a, b, c) : nullptr;
    case OPER_MOD: return sizes(2) ? new OperMod(a, b, c) : nullptr;
    case OPER_REM: return sizes(2) ? new OperRem(a, b, c) : nullptr;
    // The output size of a power operator is not among its fields, so it is found by counting the
    // output ports of the record.
    case OPER_POW: return sizes(2) ? new OperPow(a, b, CountPorts(record, DIR_OUT), c, v[3] ? 1 : 0) : nullptr;
    case OPER_LESS_THAN: return sizes(2) && a == b ? new OperLessThan(a, b) : nullptr;
    case OPER_SHIFT_LEFT: return sizes(2) ? new OperShiftLeft(a, b, c) : nullptr;
    case OPER_SHIFT_RIGHT: return sizes(2) ? new OperShiftRight(a, b, c) : nullptr;
    case OPER_ROTATE_LEFT: return sizes(2) ? new OperRotateLeft(a, b, c) : nullptr;
    case OPER_ROTATE_RIGHT: return sizes(2) ? new OperRotateRight(a, b, c) : nullptr;
    default: break;
    }
    if (!sizes(1)) return nullptr;
    switch (type) {
    case OPER_EQUAL: return new OperEqual(a);
    case OPER_NOT_EQUAL: return new OperNotEqual(a);
    case OPER_MINUS: return new OperMinus(a);
    case OPER_UNARY_MINUS: return new OperUnaryMinus(a);
    case OPER_REDUCE_AND: return new OperReduceAnd(a);
    case OPER_REDUCE_OR: return new OperReduceOr(a);
    case OPER_REDUCE_XOR: return new OperReduceXor(a);
    case OPER_REDUCE_NAND: return new OperReduceNand(a);
    case OPER_REDUCE_NOR: return new OperReduceNor(a);
    case OPER_REDUCE_XNOR: return new OperReduceXnor(a);
    case OPER_SELECTOR: return new OperSelector(a);
    case OPER_PRIO_SELECTOR: return new OperPrioSelector(a);
    case OPER_DECODER:
    case OPER_ENABLED_DECODER:
        // A decoder of a inputs has 2 to the power a outputs, so bounding a itself by the ports is
        // not enough: 20 inputs would make over a million outputs. The test for 31 comes first to
        // keep the shift in range. With a of 4, at least 16 ports are needed.
        if (a >= 31 || ((int64_t)1 << a) > ports) return nullptr;
        if (type == OPER_DECODER) return new OperDecoder(a);
        return new OperEnabledDecoder(a);
    case OPER_WIDE_BUFFER: return new OperWideBuffer(a);
    case OPER_WIDE_INV: return new OperWideInv(a);
    case OPER_WIDE_TRISTATE: return new OperWideTristate(a);
    case OPER_WIDE_MUX: return new OperWideMux(a);
    case OPER_WIDE_DFF: return new OperWideDff(a);
    case OPER_WIDE_DFFRS: return new OperWideDffrs(a);
    case OPER_WIDE_DLATCHRS: return new OperWideDlatchrs(a);
    case OPER_WIDE_DLATCH: return new OperWideDlatch(a);
    default: break;
    }
    if (!sizes(2)) return nullptr;
    switch (type) {
    case OPER_NTO1_MUX: return new OperNto1Mux(a, b);
    case OPER_DUAL_PORT_RAM: return new OperDualPortRam(a, b);
    // The product is formed in 64 bits, because in 32 bits 65536 times 65536 would come out as 0
    // and pass the comparison.
    case OPER_WIDE_SELECTOR: return (int64_t)a * b <= ports ? new OperWideSelector(a, b) : nullptr;
    case OPER_WIDE_PRIO_SELECTOR: return (int64_t)a * b <= ports ? new OperWidePrioSelector(a, b) : nullptr;
    case OPER_WIDE_NTO1_MUX: return size(2) && (int64_t)b * c <= ports ? new OperWideNto1Mux(a, b, c) : nullptr;
    // The offsets are copied because CellFields deletes its own list after the cell is made.
    case OPER_READ_PORT: return new OperReadPort(a, b, f.ram_type, f.offsets ? new Array(*f.offsets) : nullptr);
    case OPER_WRITE_PORT: return new OperWritePort(a, b, f.ram_type, f.offsets ? new Array(*f.offsets) : nullptr);
    case OPER_CLOCKED_WRITE_PORT:
        return new OperClockedWritePort(a, b, f.ram_type, f.offsets ? new Array(*f.offsets) : nullptr);
    // The sign comes first in this constructor although it is the third value in the file, and
    // both sizes must be above 0.
    case OPER_WIDE_CASE_SELECTOR: return a && b && f.items ? new OperWideCaseSelector(c, a, b, f.items) : nullptr;
    default: break;
    }
    return nullptr;
}

Netlist *PrimitiveOfType(unsigned type)
{
    // A type without a case gives null, which Resolve reports as a netlist that cannot be
    // restored. A new primitive type therefore needs a case here as well as its codes in
    // CellFieldCodes.
    switch (type) {
    case PRIM_PWR: return PrimPwr::Get();
    case PRIM_GND: return PrimGnd::Get();
    case PRIM_X: return PrimX::Get();
    case PRIM_Z: return PrimZ::Get();
    case PRIM_INV: return PrimInv::Get();
    case PRIM_BUF: return PrimBuf::Get();
    case PRIM_AND: return PrimAnd::Get();
    case PRIM_NAND: return PrimNand::Get();
    case PRIM_OR: return PrimOr::Get();
    case PRIM_NOR: return PrimNor::Get();
    case PRIM_XOR: return PrimXor::Get();
    case PRIM_XNOR: return PrimXnor::Get();
    case PRIM_MUX: return PrimMux::Get();
    case PRIM_PULLUP: return PrimPullup::Get();
    case PRIM_PULLDOWN: return PrimPulldown::Get();
    case PRIM_TRI: return PrimTristate::Get();
    case PRIM_BUFIF1: return PrimBufIf1::Get();
    case PRIM_DLATCH: return PrimDlatch::Get();
    case PRIM_DLATCHRS: return PrimDlatchrs::Get();
    case PRIM_DFF: return PrimDff::Get();
    case PRIM_DFFRS: return PrimDffrs::Get();
    case PRIM_NMOS: return PrimNmos::Get();
    case PRIM_PMOS: return PrimPmos::Get();
    case PRIM_CMOS: return PrimCmos::Get();
    case PRIM_TRAN: return PrimTran::Get();
    case PRIM_FADD: return PrimFadd::Get();
    case PRIM_RCMOS: return PrimRcmos::Get();
    case PRIM_RNMOS: return PrimRnmos::Get();
    case PRIM_RPMOS: return PrimRpmos::Get();
    case PRIM_RTRAN: return PrimRtran::Get();
    case PRIM_HDL_ASSERTION: return PrimHdlAssertion::Get();
    case PRIM_FORCE: return PrimForce::Get();
    default: return nullptr;
    }
}

// Two cells agree when their ports have the same names and directions in the same order.
unsigned SamePorts(const Netlist *a, const Netlist *b)
{
    // The order counts as much as the names, because Resolve replaces the ports of the record by
    // those of the real cell index by index.
    if (a->NumOfPorts() != b->NumOfPorts()) return 0;
    for (unsigned i = 0; i < a->NumOfPorts(); i++) {
        const Port *p = a->GetPortAt(i), *q = b->GetPortAt(i);
        if (!p || !q || p->GetDir() != q->GetDir() || !Strings::equal(p->Name(), q->Name())) return 0;
    }
    return 1;
}

// Types nest in each other, through the element of an array and the members of a structure, so the
// two readers below call one another. The depth goes up by one at each step inward.
TypeRange *RestoreTypeRangeAt(SaveRestore &s, unsigned depth);

// The array part of an array, enumeration or scalar record.
struct ArrayPart {
    int left = 0, right = 0, packed = 0, is_signed = 0, ascending = 0, direction = 0;
    char *type_name = nullptr;
    TypeRange *element = nullptr;
    ArrayPart() = default;
    ArrayPart(const ArrayPart &) = delete;
    ArrayPart &operator=(const ArrayPart &) = delete;
    ~ArrayPart()
    {
        // The name stays with the part and is freed here after the type has been made from it. The
        // element is different: it passes to an array or enumeration type, and the reader sets the
        // pointer to null at that moment so that it is not deleted twice.
        Strings::free(type_name);
        delete element;
    }
};

unsigned ReadArrayPart(SaveRestore &s, ArrayPart *p, unsigned depth)
{
    p->left = s.RestoreInteger();
    p->right = s.RestoreInteger();
    p->packed = s.RestoreInteger();
    p->is_signed = s.RestoreInteger();
    p->ascending = s.RestoreInteger();
    p->direction = s.RestoreInteger();
    p->type_name = s.RestoreString();
    // The direction is checked before the element is read, so a damaged record stops here instead
    // of going on into a nested one.
    if (s.IsOk() && (p->direction < 0 || p->direction > 3)) s.Fail();
    if (s.IsOk()) p->element = RestoreTypeRangeAt(s, depth + 1);
    return s.IsOk();
}

void SetArrayFlags(TypeRange *t, const ArrayPart &p)
{
    t->SetPacked(p.packed ? 1 : 0);
    t->SetSigned(p.is_signed ? 1 : 0);
    t->SetAscending(p.ascending ? 1 : 0);
}

TypeRange *RestoreTypeRangeAt(SaveRestore &s, unsigned depth)
{
    // The code says which class follows: 1 an array, 2 a scalar, 3 a structure, 4 an enumeration,
    // and 0 no type at all. A null answer is thus not a fault by itself, and callers have to ask
    // the stream.
    int32_t code = s.RestoreInteger();
    if (!s.IsOk() || !code) return nullptr;
    // The depth limit bounds the recursion, which a damaged or endless chain of nested types could
    // otherwise drive until the stack runs out.
    if (code < 0 || code > 4 || depth > kMaxNesting) {
        s.Fail();
        return nullptr;
    }
    if (code != 3) {
        ArrayPart p;
        if (!ReadArrayPart(s, &p, depth)) return nullptr;
        TypeRange *t = nullptr;
        if (code == 1) {
            t = new TypeRangeArray((unsigned)p.direction, p.left, p.right, p.type_name, p.element);
            p.element = nullptr;
        } else if (code == 2) {
            int64_t value_left = s.RestoreInt64();
            int64_t value_right = s.RestoreInt64();
            // A scalar has no place for an element type, so one found in the record fails the
            // stream. The part still owns that element and deletes it on the way out.
            if (p.element || !s.IsOk()) {
                s.Fail();
                return nullptr;
            }
            t = new TypeRangeScalar((unsigned)p.direction, p.left, p.right, p.type_name, value_left, value_right);
        } else {
            int32_t count = ReadCount(s);
            Map *ids = new Map(STRING_HASH, 2);
            for (int32_t i = 0; i < count && s.IsOk(); i++) {
                char *literal = s.RestoreString();
                char *encoding = s.RestoreString();
                // The literal and its encoding pass to the map only when the insertion succeeds.
                // When one is missing or the literal is there already, both are freed here.
                if (!literal || !encoding || !ids->Insert(literal, encoding)) {
                    Strings::free(literal);
                    Strings::free(encoding);
                    s.Fail();
                }
            }
            int32_t explicit_range = s.RestoreInteger();
            // The type is made even when a literal failed, so that the list and the element have
            // one owner. The test of the stream further down then deletes that owner.
            t = new TypeRangeEnum((unsigned)p.direction, p.left, p.right, explicit_range ? 1 : 0, p.type_name, ids,
                                  p.element);
            p.element = nullptr;
        }
        SetArrayFlags(t, p);
        if (!s.IsOk()) {
            delete t;
            return nullptr;
        }
        return t;
    }
    // A structure record has no bounds and no element. Its order is the direction, the members,
    // then the kind, the flags and the name, as TypeRange::Save writes them.
    int32_t direction = s.RestoreInteger();
    int32_t count = ReadCount(s);
    Map *members = new Map(STRING_HASH, 2);
    // The map holds bare pointers, so the names and member types have to be released one by one
    // before it. This is needed only up to the making of the structure type, which takes the map
    // over.
    auto drop_members = [&]() {
        MapIterator iter;
        for (iter.First(members); MapItem *item = iter.Item(); iter.Next()) {
            Strings::free(static_cast<char *>(item->Key()));
            delete static_cast<TypeRange *>(item->Value());
        }
        delete members;
    };
    for (int32_t i = 0; i < count && s.IsOk(); i++) {
        char *name = s.RestoreString();
        TypeRange *member = RestoreTypeRangeAt(s, depth + 1);
        // A member must have a type, so code 0, which is fine for the element of an array, is a
        // fault here. A second member of the same name is refused as well.
        if (!name || !member || !members->Insert(name, member)) {
            Strings::free(name);
            delete member;
            s.Fail();
        }
    }
    int32_t kind = s.RestoreInteger();
    int32_t packed = s.RestoreInteger();
    int32_t is_signed = s.RestoreInteger();
    char *name = s.RestoreString();
    char *interface_name = nullptr;
    // The condition must stay the same as the one in TypeRange::Save: a modport without a name
    // writes no interface name, and reading one would swallow the start of what follows.
    if (kind == TYPE_RANGE_MODPORT && name) interface_name = s.RestoreString();
    if (!s.IsOk() || direction < 0 || direction > 3 || kind < 0 || kind > TYPE_RANGE_BLOCK) {
        Strings::free(name);
        Strings::free(interface_name);
        drop_members();
        s.Fail();
        return nullptr;
    }
    char *text = name;
    if (kind == TYPE_RANGE_MODPORT && name) {
        // The modport's name and its interface's name, one after the other.
        unsigned long first = Strings::len(name), second = Strings::len(interface_name);
        text = Strings::allocate(first + second + 1);
        for (unsigned long i = 0; i < first; i++) text[i] = name[i];
        text[first] = 0;
        for (unsigned long i = 0; i < second; i++) text[first + 1 + i] = interface_name[i];
        text[first + 1 + second] = 0;
    }
    TypeRangeStruct *t = new TypeRangeStruct(members, (unsigned)kind, (unsigned)direction, text);
    t->SetPacked(packed ? 1 : 0);
    t->SetSigned(is_signed ? 1 : 0);
    // The two pointers differ only for a named modport, where the text was built separately. In
    // the other cases they are the same block, and the test keeps it from being freed twice.
    if (text != name) Strings::free(text);
    Strings::free(name);
    Strings::free(interface_name);
    return t;
}

} // namespace

// ---- Object parts and small records ----

void DesignObj::Save(SaveRestore &s) const
{
    // Registration comes first, so the object can be referred to by anything written after this
    // point. The Save methods of the derived classes call this one before their own fields for the
    // same reason.
    s.RegisterPointer(this);
    if (!s.IsOk()) return;
    s.SaveString(Name());
    s.SaveLineFile(Linefile());
    Map *atts = GetAttributes();
    s.SaveInteger((int32_t)NumOf(atts));
    MapIterator iter;
    for (iter.First(atts); MapItem *item = iter.Item(); iter.Next()) {
        const Att *att = static_cast<const Att *>(item->Value());
        s.SaveString(att->Key());
        s.SaveString(att->Value());
    }
    // The reserved integer that ReadObjectPart expects at the end of the object part for data
    // versions above kReservedZeroVersion.
    s.SaveInteger(0);
}

DesignObj::DesignObj(SaveRestore &s) : _name(nullptr), _linefile(0)
{
    // Registers the object but gives it no kind, since the class being built is not known here.
    // The caller has to call SetPointerStatus before a reference to the object can be read.
    s.RegisterPointer(this);
    ObjectPart part;
    ReadObjectPart(s, &part, 0);
    _name = part.name;
    // The name now belongs to the object. Without this line the part would free it at the end of
    // the constructor.
    part.name = nullptr;
    _linefile = part.linefile;
    ApplyAtts(this, part);
}

Net::Net(SaveRestore &s)
    : DesignObj(s)
{
    // The base constructor has stored the location before the net's own way of holding it is set
    // up. So the word is read out first, then the holding is changed, and then the location is set
    // again through the net's setter.
    const LineFileWord linefile = (LineFileWord)ApartWord();
    HoldLinefileApart();
    Net::SetLinefile(linefile);
    uint32_t version = s.DataVersion();
    // Version 0x00AB0002 itself has no initial value yet and 0x00AB0003 has one. For versions
    // without it no byte is read, because the next byte already belongs to the following field.
    if (version != kNoInitValueVersion && version > kInitValueVersion) SetInitValue((char)s.RestoreByte());
}

void Net::Save(SaveRestore &s) const
{
    DesignObj::Save(s);
    s.SaveByte((unsigned char)InitValue());
}

WideNet::WideNet(SaveRestore &s) : Net(s), _left(0), _right(0), _initial_value(nullptr), _type_range(nullptr)
{
    // By now the base constructor has consumed the object part and the byte of the initial value,
    // so the stream stands at the left bound. WideNet::Save writes in just that order.
    MarkWide();
    _left = s.RestoreInt64();
    _right = s.RestoreInt64();
    _initial_value = s.RestoreString();
    _type_range = DatabaseDump::RestoreTypeRange(s);
}

void WideNet::Save(SaveRestore &s) const
{
    DesignObj::Save(s);
    s.SaveByte((unsigned char)InitValue());
    s.SaveInt64(_left);
    s.SaveInt64(_right);
    s.SaveString(_initial_value);
    DatabaseDump::SaveTypeRange(s, _type_range);
}

void NetBus::Save(SaveRestore &s) const
{
    DesignObj::Save(s);
    s.SaveInteger(_left);
    s.SaveInteger(_right);
    // A bus can have empty positions, and the count stands before the entries, so the nets are
    // counted in a pass of their own. Each one is then written together with its index, which lets
    // the reader leave the gaps open.
    unsigned members = 0;
    for (unsigned position = 0; position < _filled; position++) {
        if (_members[position]) members++;
    }
    s.SaveInteger((int32_t)members);
    for (unsigned position = 0; position < _filled; position++) {
        const Net *net = _members[position];
        if (!net) continue;
        s.SavePointer(net);
        // Turns a position into an index of the range: with left 7 and a falling range, position 2
        // is index 5, and with left 0 and a rising one it is index 2. ReadNetlist does the
        // reverse.
        s.SaveInteger(IsUp() ? _left + (int)position : _left - (int)position);
    }
}

void Port::Save(SaveRestore &s) const
{
    // The net of the port is not written here. SaveNetlistRecord adds it right behind this record,
    // as does the byte in front that tells a wide port from a plain one.
    DesignObj::Save(s);
    s.SaveInteger((int32_t)_dir);
}

void WidePort::Save(SaveRestore &s) const
{
    DesignObj::Save(s);
    s.SaveInteger((int32_t)GetDir());
    s.SaveInt64(_left);
    s.SaveInt64(_right);
    DatabaseDump::SaveTypeRange(s, _type_range);
}

void PortBus::Save(SaveRestore &s) const
{
    DesignObj::Save(s);
    s.SaveInteger((int32_t)_dir);
    s.SaveByte((unsigned char)_is_up);
    s.SaveInteger(_left);
    // No right bound is written. The reader gets the bus back by adding the ports one after
    // another from the left bound, so their order in the file has to be the order of the bus.
    s.SaveInteger((int32_t)_ports->Size());
    SetIterator iter;
    for (iter.First(_ports); SetItem *item = iter.Item(); iter.Next()) s.SavePointer(item->Key());
}

void Fsm::Save(SaveRestore &s) const
{
    DesignObj::Save(s);
    s.SaveInteger((int32_t)NumOf(_state_dffs));
    MapIterator iter;
    for (iter.First(_state_dffs); MapItem *item = iter.Item(); iter.Next()) {
        // The flip-flops are written as references, so their instances must be in the file
        // already. SaveNetlistRecord takes care of that by writing the state machines after the
        // instances.
        s.SavePointer(item->Key());
        s.SaveString(static_cast<const char *>(item->Value()));
    }
}

void Instance::Save(SaveRestore &s) const
{
    DesignObj::Save(s);
    // The view must have been registered earlier, which holds because SaveNetlistRecord writes the
    // netlists below this one first. The location after it is a fixed 0 that the reader passes
    // over.
    s.SavePointer(_portrefs._view);
    s.SaveLineFile(0);
}

// ---- Type ranges ----

void DatabaseDump::SaveTypeRange(SaveRestore &s, const TypeRange *type)
{
    // A missing type is written as code 0, so a place that may lack a type needs no separate flag.
    if (!type) {
        s.SaveInteger(0);
        return;
    }
    s.SaveInteger((int32_t)type->ClassId());
    type->Save(s);
}

TypeRange *DatabaseDump::RestoreTypeRange(SaveRestore &s) { return RestoreTypeRangeAt(s, 0); }

void TypeRange::Save(SaveRestore &s) const
{
    unsigned code = ClassId();
    if (code == 3) {
        const Map *members = Members();
        DRAVIK_ASSERT(members && "_element_type_ranges");
        s.SaveInteger((int32_t)_direction);
        s.SaveInteger((int32_t)NumOf(members));
        MapIterator iter;
        for (iter.First(members); MapItem *item = iter.Item(); iter.Next()) {
            s.SaveString(static_cast<const char *>(item->Key()));
            DatabaseDump::SaveTypeRange(s, static_cast<const TypeRange *>(item->Value()));
        }
        unsigned kind = static_cast<const TypeRangeStruct *>(this)->Kind();
        s.SaveInteger((int32_t)kind);
        s.SaveInteger((int32_t)IsPacked());
        s.SaveInteger((int32_t)IsSigned());
        s.SaveString(_type_name);
        // The interface name is written only for a modport that has a name, and RestoreTypeRangeAt
        // reads it under the same condition.
        if (kind == TYPE_RANGE_MODPORT && _type_name) s.SaveString(InterfaceName());
        return;
    }
    s.SaveInteger(LeftBound());
    s.SaveInteger(RightBound());
    s.SaveInteger((int32_t)IsPacked());
    s.SaveInteger((int32_t)IsSigned());
    s.SaveInteger((int32_t)IsAscending());
    s.SaveInteger((int32_t)_direction);
    s.SaveString(_type_name);
    DatabaseDump::SaveTypeRange(s, ElementType());
    if (code == 4) {
        const Map *ids = EnumValues();
        DRAVIK_ASSERT(ids && "_enum_ids");
        s.SaveInteger((int32_t)NumOf(ids));
        MapIterator iter;
        for (iter.First(ids); MapItem *item = iter.Item(); iter.Next()) {
            s.SaveString(static_cast<const char *>(item->Key()));
            s.SaveString(static_cast<const char *>(item->Value()));
        }
        s.SaveInteger((int32_t)HasExplicitRange());
    } else if (code == 2) {
        s.SaveInt64(ValueLeft());
        s.SaveInt64(ValueRight());
    }
}

// ---- Libraries, cells and netlists ----

void Library::Save(SaveRestore &s) const
{
    DesignObj::Save(s);
    s.SaveInteger((int32_t)DatabaseDump::VERSION);
    s.SaveInteger((int32_t)_rename_counter);
    // A fixed number that ReadLibrary demands at this place; any other value fails the stream.
    s.SaveInteger(2);
    MapIterator iter;
    for (iter.First(_cells); MapItem *item = iter.Item(); iter.Next()) {
        if (!s.IsOk()) break;
        const Cell *cell = static_cast<const Cell *>(item->Value());
        // Each cell that follows is announced by a byte 1, and the byte 0 after the loop ends the
        // list, so no count has to be known beforehand. Skipping a registered cell is therefore
        // harmless to the format.
        if (s.IsRegistered(cell)) continue;
        s.SaveByte(1);
        cell->Save(s);
    }
    s.SaveByte(0);
}

void Cell::Save(SaveRestore &s) const
{
    DesignObj::Save(s);
    s.SaveInteger((int32_t)_rename_counter);
    MapIterator iter;
    for (iter.First(_netlists); MapItem *item = iter.Item(); iter.Next()) {
        if (!s.IsOk()) break;
        const Netlist *view = static_cast<const Netlist *>(item->Value());
        // A view may have been written already, inside the record of a netlist that uses it, and a
        // second copy would give it two identities. When the file is read, Reader::File puts such
        // a view into this cell.
        if (s.IsRegistered(view)) continue;
        s.SaveByte(1);
        s.SaveInteger((int32_t)view->DumpType());
        view->Save(s);
    }
    s.SaveByte(0);
}

void Netlist::Save(SaveRestore &s) const
{
    DatabaseDump::SaveNetlistRecord(s, this);
    // A plain user netlist ends with its record. The rest add the fields that describe the cell,
    // from which the reader can make it again when the process does not have it.
    if (Type() != CELL_TYPE_USER || IsOperator()) DatabaseDump::SaveCellFields(s, this);
}

void DatabaseDump::SaveCellFields(SaveRestore &s, const Netlist *n)
{
    const char *codes = CellFieldCodes(n->Type(), n->IsOperator());
    DRAVIK_ASSERT(codes);
    // The type codes of the record are already out at this point, so a type without field codes
    // leaves nothing sensible to add.
    if (!codes) return;
    int64_t v[5] = {0, 0, 0, 0, 0};
    CellFieldValues(n, v);
    unsigned k = 0;
    for (const char *c = codes; *c; c++) {
        switch (*c) {
        case 'i': s.SaveInteger((int32_t)v[k++]); break;
        case 'b': s.SaveByte((unsigned char)v[k++]); break;
        case 'T': SaveTypeRange(s, n->RamTypeRange()); break;
        case 'O': SaveNumberList(s, n->StructureOffsets()); break;
        case 'C': {
            // An item without choices keeps its place with no entries.
            const Array *items = static_cast<const OperWideCaseSelector *>(n)->CaseItems();
            unsigned count = items ? items->Size() : 0;
            s.SaveInteger((int32_t)count);
            for (unsigned i = 0; i < count; i++) SaveNumberList(s, static_cast<const Array *>(items->At(i)));
            break;
        }
        default: break;
        }
    }
}

void DatabaseDump::SaveNetlistRecord(SaveRestore &s, const Netlist *n)
{
    // The call names the base class on purpose: Netlist::Save is what led here, and a virtual call
    // would go round in circles.
    n->DesignObj::Save(s);
    s.SaveInteger((int32_t)VERSION);
    // The netlists below this one, each written before the netlists that use it.
    Set collected(POINTER_HASH, 8);
    const_cast<Netlist *>(n)->CollectNetlists(&collected, 1);
    SetIterator set_iter;
    for (set_iter.First(&collected); SetItem *item = set_iter.Item(); set_iter.Next()) {
        if (!s.IsOk()) break;
        const Netlist *other = static_cast<const Netlist *>(item->Key());
        // The collected set may hold this netlist itself, and others may already be in the file
        // through an earlier record. Netlists whose records are still open are registered too, so
        // they are not started a second time.
        if (other == n || s.IsRegistered(other)) continue;
        s.SaveByte(1);
        s.SaveInteger((int32_t)other->DumpType());
        other->Save(s);
        // The names follow the nested record because it stands outside its own cell. The reader
        // needs them to file a user netlist, or to find an operator among the cells of the
        // process. A netlist without a cell gets two null strings.
        const Cell *cell = other->Owner();
        const Library *library = cell ? cell->Owner() : nullptr;
        s.SaveString(library ? library->Name() : nullptr);
        s.SaveString(cell ? cell->Name() : nullptr);
    }
    s.SaveByte(0);
    s.SaveByte(Netlist::PresentDesign() == n ? 1 : 0);
    s.SaveLong((int32_t)n->_time_stamp);
    s.SaveString(n->_timescale);
    s.SaveInteger((int32_t)n->_inst_counter);
    s.SaveInteger((int32_t)n->_port_counter);
    s.SaveInteger((int32_t)n->_net_counter);
    s.SaveInteger((int32_t)n->_fsm_counter);

    MapIterator iter;
    // The nets come before the buses, ports and instances, because those refer to nets by number
    // and a reference can only name what has been written before.
    s.SaveInteger((int32_t)NumOf(n->_nets));
    NetTableIterator net_iter;
    for (net_iter.First(n->_nets); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
        const Net *net = static_cast<const Net *>(item->Value());
        // The byte chooses the class the reader constructs. The RAM question comes first, so a net
        // that answers yes to both is written as 2.
        s.SaveByte(net->IsRamNet() ? 2 : (net->IsWideNet() ? 1 : 0));
        net->Save(s);
        if (s.IsOk()) DRAVIK_ASSERT(s.IsRegistered(net));
    }
    s.SaveInteger((int32_t)NumOf(n->_net_buses));
    for (iter.First(n->_net_buses); MapItem *item = iter.Item(); iter.Next()) {
        static_cast<const NetBus *>(item->Value())->Save(s);
    }
    // A net that was not written (another netlist's, not written before) cannot be named.
    auto save_net = [&s](const Net *net) {
        if (s.IsRegistered(net)) {
            s.SavePointer(net);
            return 1;
        }
        net->Error("unresolved external reference '%s'; cannot save binary database", net->Name());
        s.Fail();
        return 0;
    };
    s.SaveInteger((int32_t)NumOf(n->_ports));
    for (iter.First(n->_ports); MapItem *item = iter.Item(); iter.Next()) {
        if (!s.IsOk()) break;
        const Port *port = static_cast<const Port *>(item->Value());
        s.SaveByte(port->IsWidePort() ? 1 : 0);
        port->Save(s);
        if (!port->GetNet()) {
            // Number 0 means that the port has no net; ReadNetlist allows it at this place alone.
            s.SaveLong(0);
        } else if (!save_net(port->GetNet())) {
            break;
        }
    }
    s.SaveInteger((int32_t)NumOf(n->_port_buses));
    for (iter.First(n->_port_buses); MapItem *item = iter.Item(); iter.Next()) {
        static_cast<const PortBus *>(item->Value())->Save(s);
    }
    s.SaveInteger((int32_t)NumOf(n->_insts));
    InstTableIterator inst_iter;
    for (inst_iter.First(n->_insts); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        if (!s.IsOk()) break;
        const Instance *inst = static_cast<const Instance *>(item->Value());
        // The reader accepts no other value than 0 in front of an instance.
        s.SaveByte(0);
        inst->Save(s);
        // Only the references that have a net are written; the count says how many follow.
        unsigned connected = 0;
        PortRefIterator ref_iter;
        for (ref_iter.First(inst->GetPortRefs()); PortRefEntry *ref = ref_iter.Item(); ref_iter.Next()) {
            if (static_cast<const PortRef *>(ref->Value())->GetNet()) connected++;
        }
        s.SaveInteger((int32_t)connected);
        for (ref_iter.First(inst->GetPortRefs()); PortRefEntry *ref_item = ref_iter.Item(); ref_iter.Next()) {
            const PortRef *ref = static_cast<const PortRef *>(ref_item->Value());
            if (!ref->GetNet()) continue;
            s.SavePointer(ref->GetPort());
            if (!save_net(ref->GetNet())) break;
        }
    }
    s.SaveInteger((int32_t)NumOf(n->_fsms));
    for (iter.First(n->_fsms); MapItem *item = iter.Item(); iter.Next()) {
        static_cast<const Fsm *>(item->Value())->Save(s);
    }
    s.SaveInteger((int32_t)NumOf(n->_params));
    for (iter.First(n->_params); MapItem *item = iter.Item(); iter.Next()) {
        s.SaveString(static_cast<const char *>(item->Key()));
        s.SaveString(static_cast<const char *>(item->Value()));
        // The map of parameter types can be missing. A null string is written then, so that the
        // reader finds three strings for each parameter in either case.
        s.SaveString(n->_param_types ? static_cast<const char *>(n->_param_types->GetValue(item->Key())) : nullptr);
    }
    s.SaveInteger((int32_t)NumOf(n->_local_params));
    for (iter.First(n->_local_params); MapItem *item = iter.Item(); iter.Next()) {
        s.SaveString(static_cast<const char *>(item->Key()));
        s.SaveString(static_cast<const char *>(item->Value()));
    }
    s.SaveInteger((int32_t)NumOf(n->_cell_type_counters));
    for (iter.First(n->_cell_type_counters); MapItem *item = iter.Item(); iter.Next()) {
        // The keys and values of this map are numbers kept in the pointer itself, so they are
        // converted and not followed.
        s.SaveInteger((int32_t)(uintptr_t)item->Key());
        s.SaveInteger((int32_t)(uintptr_t)item->Value());
    }
    s.SaveInteger((int32_t)NumOf(n->_type_ranges));
    for (iter.First(n->_type_ranges); MapItem *item = iter.Item(); iter.Next()) {
        s.SaveString(static_cast<const char *>(item->Key()));
        SaveTypeRange(s, static_cast<const TypeRange *>(item->Value()));
    }
    s.SaveInteger((int32_t)NumOf(n->_id_vs_netbus));
    for (iter.First(n->_id_vs_netbus); MapItem *item = iter.Item(); iter.Next()) {
        const Set *members = static_cast<const Set *>(item->Value());
        s.SaveString(static_cast<const char *>(item->Key()));
        s.SaveInteger((int32_t)(members ? members->Size() : 0));
        SetIterator member_iter;
        for (member_iter.First(members); SetItem *member = member_iter.Item(); member_iter.Next()) {
            s.SavePointer(member->Key());
        }
    }
    s.SaveLineFile(0);
    s.SaveLineFile(0);
}

unsigned DatabaseDump::SaveLibrary(const char *path, const Library *library)
{
    if (!path || !library) return 0;
    SaveRestore *stream = new SaveRestore(path, 0);
    if (stream->IsOk()) {
        stream->SetDataVersion(VERSION);
        library->Save(*stream);
        // The flush comes before the last look at the stream, so that a failure to write the
        // remaining data is part of the answer.
        stream->Flush();
    }
    unsigned ok = stream->IsOk();
    delete stream;
    return ok;
}

// ---- Reading ----

struct DatabaseDump::Reader {
    // Whether the primitives library exists is asked while the reader is being built, before a
    // record is resolved, because resolving primitives may bring it into being. Resolve relies on
    // the answer when it decides whose time stamp to keep.
    explicit Reader(SaveRestore &stream, const char *file)
        : s(stream), path(file), pending(STRING_HASH, 2), floating(POINTER_HASH, 2), made(4), made_set(POINTER_HASH, 4),
          records(2), fresh_primitives(Libset::Global()->GetLibrary("Primitives", 1) ? 0 : 1)
    {
    }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    SaveRestore &s;
    const char *path;
    unsigned reported = 0;       // a message that names the fault was given
    unsigned depth = 0;          // nesting of netlist records
    Library *library = nullptr;  // the library of the file
    Cell *cell = nullptr;        // the cell whose record is being read
    Map pending;                 // cell name -> cell made for a netlist before the cell's record
    Set floating;                // user netlists read and not yet filed in a cell
    Array made;                  // what the restore added to containers that existed
    Set made_set;                // the same, for lookups
    Array records;               // cell records read into stand-ins, not yet resolved
    unsigned fresh_primitives;   // the primitive cells are made by this restore

    // A fault with its own message (the first one only), failing the stream.
    void Report(const char *format, const char *text)
    {
        // Only the first message is given, since what fails after it is mostly a consequence.
        // RestoreLibrary looks at the same flag and adds its general message only when nothing was
        // reported.
        if (!reported) {
            DesignObj where(nullptr, 0);
            where.Error(format, text);
            reported = 1;
        }
        s.Fail();
    }
    void ReportRecord(const char *kind, const char *name)
    {
        char *text = DbFormat("%s '%s'", kind, name ? name : "");
        Report("failed to restore %s during database binary restore", text);
        Strings::free(text);
    }
    // The type code of a netlist block; -1 at a fault (reported for a code no class has).
    int32_t ReadNetlistType()
    {
        int32_t type = s.RestoreInteger();
        if (!s.IsOk()) return -1;
        if (IsKnownNetlistType(type)) return type;
        ReportUnknownType();
        return -1;
    }
    void ReportUnknownType()
    {
        if (!reported) {
            DesignObj where(nullptr, 0);
            where.Error("found an unknown netlist type during database binary restore");
            reported = 1;
        }
        s.Fail();
    }

    // An object added to a container that the restore did not make.
    void Made(DesignObj *obj)
    {
        // Only the outermost new object may be recorded. When a library was made here, its cells
        // go with it, and when a cell was made, its netlists do; recording both would make
        // DeleteAll delete one of them twice.
        made.InsertLast(obj);
        made_set.Insert(obj);
    }
    unsigned IsMade(const DesignObj *obj) const { return obj && made_set.Get(obj) ? 1 : 0; }

    // The version field of a library or netlist record.
    void ReadVersion()
    {
        int32_t version = s.RestoreInteger();
        if (!s.IsOk()) return;
        // A negative field is reported together with the versions that are too old. Without that
        // test it would look like a very large number and fail without a message of its own.
        if ((uint32_t)version < OLDEST_VERSION || version < 0) {
            char *text = DbFormat("0x%08x", (unsigned)version);
            if (!reported) {
                DesignObj where(nullptr, 0);
                where.Error("'%s' was created using code corresponding to a netlist database version number of %s; "
                            "backward compatibility for versions < 0x0ab00001 is not supported",
                            path, text);
                reported = 1;
            }
            Strings::free(text);
            s.Fail();
        } else if ((uint32_t)version > VERSION) {
            // A version newer than this code fails without its own message, so the user sees the
            // general one from RestoreLibrary.
            s.Fail();
        }
    }

    // A user netlist named in another netlist's record goes to its library and cell; a
    // cell of the file's library is made aside until its own record comes, so that the
    // cells keep their order.
    void File(Netlist *n, const char *library_name, const char *cell_name)
    {
        // From here on a cell is to own the netlist, so it leaves the set of those without a home.
        // If a name is missing it goes back in, because DeleteAll would not find it otherwise.
        floating.Remove(n);
        if (!library_name || !cell_name) {
            floating.Insert(n);
            ReportRecord("netlist", n->Name());
            return;
        }
        Cell *home = nullptr;
        if (library && Strings::equal(library_name, library->Name())) {
            // The cell is looked for in three places in turn: the one whose record is open, those
            // already in the library, and those made ahead of their own record. Only when all
            // three fail is a new one set aside in pending.
            if (cell && Strings::equal(cell_name, cell->Name())) home = cell;
            if (!home) home = library->GetCell(cell_name, 1);
            if (!home) home = static_cast<Cell *>(pending.GetValue(cell_name));
            if (!home) {
                home = new Cell(cell_name, 0);
                // The key is the name string of the cell itself, so there is no copy to look
                // after.
                pending.Insert(home->Name(), home);
            }
            home->AddNetlist(n);
            return;
        }
        Library *other = Libset::Global()->GetLibrary(library_name, 1);
        if (!other) {
            other = Libset::Global()->AddLibrary(new Library(library_name, 0));
            Made(other);
        }
        home = other->GetCell(cell_name, 1);
        if (!home) {
            home = other->AddCell(new Cell(cell_name, 0));
            // A cell added to a library that this restore made needs no entry, since it goes away
            // with that library. In a library that was there before, the cell must be recorded by
            // itself.
            if (!IsMade(other)) Made(home);
        } else if (!IsMade(home) && !IsMade(other)) {
            // Both the library and the cell existed before, so the netlist is the only thing added
            // and the only thing to take back on a fault.
            Made(n);
        }
        home->AddNetlist(n);
    }

    // A primitive or operator record resolves to the cell that the process has (made from
    // the written fields when missing, or for a cell record into home); the record's ports
    // and the record itself then stand for the cell's in later references.
    void Resolve(Netlist *record, unsigned type, const CellFields &f, const char *cell_name, Cell *home)
    {
        // Every way to find the cell leaves null here when it fails, and one test further down
        // reports them all.
        Netlist *real = nullptr;
        unsigned is_operator = IsOperatorRecord(type, record);
        unsigned sva = !is_operator && type >= 82 && type <= 143;
        if (home) {
            // Within a cell record only an operator can be built. A primitive type leaves null
            // here and ends in the report below.
            real = is_operator ? MakeOperator(type, f, record) : nullptr;
            if (real) {
                real->SetName(record->Name());
                home->AddNetlist(real);
            }
        } else if (sva) {
            real = SvaPrimitive(record, f.v[0]);
        } else if (!is_operator) {
            real = PrimitiveOfType(type);
        } else if (cell_name) {
            Library *operators = Library::Operators();
            Cell *owner = operators->GetCell(cell_name, 1);
            // An operator is looked up by the name of its cell and of its view, so a cell that the
            // process already has is shared and not made again. Only a missing one is built from
            // the fields and then takes the name of the record.
            real = owner ? owner->GetNetlist(record->Name(), 1) : nullptr;
            if (!real) {
                real = MakeOperator(type, f, record);
                if (real) {
                    real->SetName(record->Name());
                    if (!owner) {
                        owner = operators->AddCell(new Cell(cell_name, 0));
                        // If the cell is new, recording it covers the view inside it. If it was
                        // there before, only the view is recorded.
                        Made(owner);
                    } else if (!IsMade(owner)) {
                        Made(real);
                    }
                    owner->AddNetlist(real);
                }
            }
        }
        // An SVA cell serves the kinds that share its name.
        if (!real || (!sva && real->Type() != type) || !SamePorts(real, record)) {
            // The record stays in records when this fails, and DeleteAll removes it from there.
            ReportRecord("netlist", record->Name());
            return;
        }
        // A cell that this restore made takes the time of the cell that was written.
        if (IsMade(real) || IsMade(real->Owner()) || home || (!is_operator && fresh_primitives)) {
            real->SetTimeStamp(record->TimeStamp());
        }
        // SamePorts has just shown that the two lists match index by index. After this loop a
        // number that stood for a port of the record leads to the port of the real cell, which is
        // what lets instances connect to it. The kind is recorded anew because it belongs to the
        // pointer.
        for (unsigned i = 0; i < record->NumOfPorts(); i++) {
            Port *from = record->GetPortAt(i), *to = real->GetPortAt(i);
            s.ReplacePointer(from, to);
            s.SetPointerStatus(to, KIND_PORT);
        }
        // Only now can instances use the cell, since the status of the record itself stays at
        // KIND_OPEN_NETLIST until it is replaced.
        s.ReplacePointer(record, real);
        s.SetPointerStatus(real, KIND_VIEW);
        if (!s.IsOk()) return;
        // The remaining objects must leave the numbering while the tables of the record can still
        // be walked, so this goes before the deletion.
        UnregisterContents(s, record);
        // The entry is taken out so that DeleteAll does not delete the record a second time.
        // RestoreLibrary also requires the list to be empty before it accepts the library.
        for (unsigned i = 0; i < records.Size(); i++) {
            if (records.At(i) != record) continue;
            records.Remove(i);
            break;
        }
        delete record;
    }

    // The SVA primitive of a kind, made by the shape of the record when the process has none.
    Netlist *SvaPrimitive(const Netlist *record, int64_t kind)
    {
        if (kind < 82 || kind > 143) return nullptr;
        const char *name = PrimSva::KindName((unsigned)kind);
        Cell *owner = name ? Library::Primitives()->GetCell(name, 1) : nullptr;
        // A view that the process has is used whatever its kind, and Resolve accordingly leaves
        // out the comparison of types for these cells. The ports are still compared there.
        Netlist *view = owner ? owner->GetFirstNetlist() : nullptr;
        if (view) return view;
        unsigned ins = CountPorts(record, DIR_IN), outs = CountPorts(record, DIR_OUT);
        // The shape has to be some inputs and at most one output. A port of another direction
        // makes the sum fall short of the number of ports, and the record is refused.
        if (outs > 1 || ins + outs != record->NumOfPorts()) return nullptr;
        // The number of inputs picks the class: one input without an output is a directive, and
        // with an output one, two or three inputs give the unary, binary and trinary form. Other
        // shapes leave the view null.
        if (!outs && ins == 1) view = new PrimSvaDirective((unsigned)kind);
        else if (outs && ins == 1) view = new PrimSvaUnary((unsigned)kind);
        else if (outs && ins == 2) view = new PrimSvaBinary((unsigned)kind);
        else if (outs && ins == 3) view = new PrimSvaTrinary((unsigned)kind);
        if (!view) return nullptr;
        // If the cell was there without a view, only the view is new. Otherwise the cell that now
        // holds the view is recorded, and the view goes with it.
        if (owner) Made(view);
        else if (view->Owner()) Made(view->Owner());
        return view;
    }

    // Everything read from a file that cannot be restored.
    void DeleteAll()
    {
        // An object is in one of these groups at a time: netlists without a home, cells waiting
        // for their record, unresolved records, and additions to existing containers. File and
        // Resolve move objects between the groups, which is what keeps each from being deleted
        // twice.
        SetIterator set_iter;
        for (set_iter.First(&floating); SetItem *item = set_iter.Item(); set_iter.Next()) {
            delete static_cast<Netlist *>(item->Key());
        }
        floating.Reset();
        MapIterator iter;
        for (iter.First(&pending); MapItem *item = iter.Item(); iter.Next()) delete static_cast<Cell *>(item->Value());
        pending.Reset();
        for (unsigned i = records.Size(); i-- > 0;) delete static_cast<Netlist *>(records.At(i));
        records.Reset();
        for (unsigned i = made.Size(); i-- > 0;) delete static_cast<DesignObj *>(made.At(i));
        made.Reset();
        made_set.Reset();
    }
};

Library *DatabaseDump::ReadLibrary(Reader &r)
{
    SaveRestore &s = r.s;
    ObjectPart part;
    if (!ReadObjectPart(s, &part)) return nullptr;
    Library *library = new Library(part.name, part.linefile);
    Restored(s, library, KIND_LIBRARY, part);
    Libset::Global()->AddLibrary(library);
    // The library is recorded as soon as it is in the global set, so that a fault anywhere later
    // takes it out again with all it contains.
    r.Made(library);
    r.library = library;
    r.ReadVersion();
    library->_rename_counter = (unsigned)s.RestoreInteger();
    if (s.RestoreInteger() != 2) s.Fail();
    while (NextBlock(s)) ReadCell(r, library);
    // A cell still waiting here was named by some netlist, but its own record never came. It
    // belongs to no library, so the restore cannot be accepted.
    if (s.IsOk() && r.pending.Size()) r.ReportRecord("cell", static_cast<const char *>(r.pending.GetKeyAt(0)));
    if (s.IsOk() && r.floating.Size()) r.ReportRecord("netlist", static_cast<Netlist *>(r.floating.GetAt(0))->Name());
    return library;
}

void DatabaseDump::ReadCell(Reader &r, Library *library)
{
    SaveRestore &s = r.s;
    ObjectPart part;
    if (!ReadObjectPart(s, &part)) return;
    // A netlist read earlier may have needed this cell already. It is then taken over with the
    // views filed in it, and only its location has to be set, since it was made without one.
    // Removing it from pending leaves the library as its one owner.
    Cell *cell = static_cast<Cell *>(r.pending.GetValue(part.name));
    if (cell) {
        r.pending.Remove(part.name);
        cell->SetLinefile(part.linefile);
    } else {
        cell = new Cell(part.name, part.linefile);
    }
    Restored(s, cell, KIND_CELL, part);
    // Cells join the library here, when their own record comes, and so keep the order of the file
    // even if one of them was made ahead of time.
    library->AddCell(cell);
    cell->_rename_counter = (unsigned)s.RestoreInteger();
    Cell *outer = r.cell;
    // While the views are read, File can see which cell is open and put a nested netlist of the
    // same cell straight into it.
    r.cell = cell;
    while (NextBlock(s)) {
        int32_t type = r.ReadNetlistType();
        if (type < 0) break;
        ReadNetlist(r, (unsigned)type, cell);
    }
    r.cell = outer;
}

Netlist *DatabaseDump::ReadNetlist(Reader &r, unsigned type, Cell *home)
{
    SaveRestore &s = r.s;
    // Each nested netlist is a recursive call, so the limit protects the stack from a file that
    // nests without end.
    if (r.depth >= kMaxNesting) {
        s.Fail();
        return nullptr;
    }
    ObjectPart part;
    if (!ReadObjectPart(s, &part)) return nullptr;
    r.depth++;
    Netlist *n = new Netlist(part.name, part.linefile);
    Restored(s, n, KIND_OPEN_NETLIST, part);
    // The new netlist gets an owner before anything else is read: the list of records, its cell,
    // or the set of netlists without a home. Whatever fails later, DeleteAll can reach it.
    if (type != CELL_TYPE_USER) r.records.InsertLast(n);
    else if (home) home->AddNetlist(n);
    else r.floating.Insert(n);
    r.ReadVersion();

    // The netlists it references, each followed by its library and cell names.
    while (NextBlock(s)) {
        int32_t ref_type = r.ReadNetlistType();
        if (ref_type < 0) break;
        // The null home tells the inner call that it reads a reference, so it also consumes the
        // library and cell names behind the record.
        ReadNetlist(r, (unsigned)ref_type, nullptr);
    }

    if (ReadFlag(s)) Netlist::SetPresentDesign(n);
    // The member is set directly, without going through SetTimeStamp.
    n->_time_stamp = (unsigned)s.RestoreLong();
    char *timescale = s.RestoreString();
    n->SetTimescale(timescale);
    Strings::free(timescale);
    n->_inst_counter = (unsigned)s.RestoreInteger();
    n->_port_counter = (unsigned)s.RestoreInteger();
    n->_net_counter = (unsigned)s.RestoreInteger();
    n->_fsm_counter = (unsigned)s.RestoreInteger();

    int32_t count = ReadCount(s);
    for (int32_t i = 0; i < count && s.IsOk(); i++) {
        unsigned char kind = s.RestoreByte();
        if (!s.IsOk() || kind > 2) {
            s.Fail();
            break;
        }
        // The constructors read their own record and register the net themselves, so only the kind
        // is left to be noted. They must be called in the order of the file, since each one moves
        // the stream on.
        Net *net = kind == 2 ? new RamNet(s) : (kind == 1 ? new WideNet(s) : new Net(s));
        s.SetPointerStatus(net, KIND_NET);
        n->AddNet(net);
        // The check comes after the net was added, so that on a fault the netlist already owns it.
        if (!net->Name() || !IsValidInitValue(net->InitValue())) s.Fail();
    }

    count = ReadCount(s);
    for (int32_t i = 0; i < count && s.IsOk(); i++) {
        ObjectPart bus_part;
        if (!ReadObjectPart(s, &bus_part)) break;
        int32_t left = s.RestoreInteger();
        int32_t right = s.RestoreInteger();
        int32_t members = ReadCount(s);
        // The size is worked out in 64 bits, because the difference of two extreme 32-bit bounds
        // would overflow. Bounds 7 and 0 give 8.
        int64_t size = (left > right ? (int64_t)left - right : (int64_t)right - left) + 1;
        // The positions of a bus hold nets of the netlist; a few may have been emptied.
        if (!s.IsOk() || size > 2 * (int64_t)n->NumOfNets() + 1024 || members > size) {
            // The bounds come from the file and could claim billions of positions, so the limit is
            // tied to the nets really read: with 10 nets a bus may span 1044 positions. There can
            // also be no more members than positions.
            s.Fail();
            break;
        }
        NetBus *bus = new NetBus(bus_part.name, left, right, bus_part.linefile);
        Restored(s, bus, KIND_NET_BUS, bus_part);
        n->AddNetBus(bus);
        for (int32_t m = 0; m < members && s.IsOk(); m++) {
            Net *net = static_cast<Net *>(ReadRef(s, KIND_NET));
            int32_t index = s.RestoreInteger();
            if (!net) break;
            // The reverse of NetBus::Save: with left 7 and a falling range, index 5 is position 2.
            // The 64-bit arithmetic keeps an absurd index from wrapping round into the range.
            int64_t position = bus->IsUp() ? (int64_t)index - left : (int64_t)left - index;
            // A net must belong to this netlist, be on no bus yet and go to a free position of the
            // range. Two entries for the same index therefore fail the stream.
            if (!s.IsOk() || net->Owner() != n || net->Bus() || position < 0 || position >= size ||
                bus->GetNetAt((unsigned)position)) {
                s.Fail();
                break;
            }
            bus->SetNet(net, index);
        }
    }

    count = ReadCount(s);
    for (int32_t i = 0; i < count && s.IsOk(); i++) {
        unsigned char wide = ReadFlag(s);
        ObjectPart port_part;
        if (!ReadObjectPart(s, &port_part)) break;
        int32_t direction = s.RestoreInteger();
        Port *port = nullptr;
        if (wide) {
            int64_t left = s.RestoreInt64();
            int64_t right = s.RestoreInt64();
            TypeRange *type_range = RestoreTypeRange(s);
            port = new WidePort(port_part.name, left, right, (unsigned)direction, port_part.linefile);
            port->SetTypeRange(type_range);
        } else {
            port = new Port(port_part.name, (unsigned)direction, port_part.linefile);
        }
        Restored(s, port, KIND_PORT, port_part);
        n->AddPort(port);
        // The port is already in the netlist at this point, so a bad direction only has to fail
        // the stream and the port is cleaned up with its owner.
        if (direction < 0 || direction > DIR_NONE) s.Fail();
        // Only here may the reference be 0, which stands for an open port and does not fail the
        // stream.
        Net *net = static_cast<Net *>(ReadRef(s, KIND_NET, 0, 1));
        if (net) net->ConnectPort(port);
    }

    count = ReadCount(s);
    for (int32_t i = 0; i < count && s.IsOk(); i++) {
        ObjectPart bus_part;
        if (!ReadObjectPart(s, &bus_part)) break;
        int32_t direction = s.RestoreInteger();
        unsigned ascending = ReadFlag(s);
        int32_t left = s.RestoreInteger();
        int32_t members = ReadCount(s);
        // The file gives no right bound, so the number of members is held against the ports of the
        // netlist, each of which can be on one bus at most.
        if (!s.IsOk() || direction < 0 || direction > DIR_NONE || members > (int32_t)n->NumOfPorts()) {
            s.Fail();
            break;
        }
        PortBus *bus = new PortBus(bus_part.name, left, ascending, (unsigned)direction, bus_part.linefile);
        Restored(s, bus, KIND_PORT_BUS, bus_part);
        n->AddPortBus(bus);
        for (int32_t m = 0; m < members && s.IsOk(); m++) {
            Port *port = static_cast<Port *>(ReadRef(s, KIND_PORT));
            if (!port || port->Owner() != n || port->Bus()) {
                s.Fail();
                break;
            }
            // The position of a port follows from the order of these calls, starting at the left
            // bound.
            bus->AddPort(port);
        }
    }

    count = ReadCount(s);
    for (int32_t i = 0; i < count && s.IsOk(); i++) {
        // The fixed byte 0 that the writer puts in front of each instance; anything else means the
        // stream is out of step.
        if (s.RestoreByte() != 0) {
            s.Fail();
            break;
        }
        ObjectPart inst_part;
        if (!ReadObjectPart(s, &inst_part)) break;
        Netlist *view = static_cast<Netlist *>(ReadRef(s, KIND_VIEW));
        (void)s.RestoreLineFile();
        // ReadRef has already failed the stream, so leaving the loop is enough.
        if (!view) break;
        Instance *inst = new Instance(inst_part.name, view, inst_part.linefile);
        Restored(s, inst, KIND_INSTANCE, inst_part);
        n->AddInst(inst);
        int32_t refs = ReadCount(s);
        // A port can be connected once per instance, so more references than the view has ports
        // cannot be right.
        if (refs > (int32_t)view->NumOfPorts()) s.Fail();
        for (int32_t k = 0; k < refs && s.IsOk(); k++) {
            Port *port = static_cast<Port *>(ReadRef(s, KIND_PORT));
            Net *net = static_cast<Net *>(ReadRef(s, KIND_NET));
            // The port must be one of the view's own and still be unconnected. For a primitive or
            // operator this works because Resolve has led the numbers of the record's ports to
            // those of the real cell.
            if (!port || !net || port->Owner() != view || inst->GetPortRef(port)) {
                s.Fail();
                break;
            }
            inst->Connect(port, net);
        }
    }

    count = ReadCount(s);
    for (int32_t i = 0; i < count && s.IsOk(); i++) {
        ObjectPart fsm_part;
        if (!ReadObjectPart(s, &fsm_part)) break;
        Fsm *fsm = new Fsm(fsm_part.name, fsm_part.linefile);
        Restored(s, fsm, KIND_FSM, fsm_part);
        n->AddFsm(fsm);
        int32_t states = ReadCount(s);
        for (int32_t k = 0; k < states && s.IsOk(); k++) {
            Instance *dff = static_cast<Instance *>(ReadRef(s, KIND_INSTANCE));
            char *state = s.RestoreString();
            // A state flip-flop must be an instance of this netlist and of one of the two
            // flip-flop types. AddStateDff has the last word, and its refusal fails the stream
            // too.
            if (!dff || dff->Owner() != n || (dff->Type() != PRIM_DFF && dff->Type() != PRIM_DFFRS) ||
                !fsm->AddStateDff(dff, state)) {
                s.Fail();
            }
            Strings::free(state);
        }
    }

    count = ReadCount(s);
    for (int32_t i = 0; i < count && s.IsOk(); i++) {
        char *name = s.RestoreString();
        char *value = s.RestoreString();
        char *param_type = s.RestoreString();
        if (s.IsOk() && (!name || !n->AddParam(name, value, param_type))) s.Fail();
        Strings::free(name);
        Strings::free(value);
        Strings::free(param_type);
    }
    count = ReadCount(s);
    for (int32_t i = 0; i < count && s.IsOk(); i++) {
        char *name = s.RestoreString();
        char *value = s.RestoreString();
        if (s.IsOk() && (!name || !n->AddLocalParam(name, value))) s.Fail();
        Strings::free(name);
        Strings::free(value);
    }
    count = ReadCount(s);
    for (int32_t i = 0; i < count && s.IsOk(); i++) {
        int32_t cell_type = s.RestoreInteger();
        int32_t cell_count = s.RestoreInteger();
        // A pair of two zeros is passed over without failing the stream.
        if (s.IsOk() && (cell_type || cell_count)) {
            n->_cell_type_counters->Insert(Word((uint32_t)cell_type), Word((uint32_t)cell_count), 1);
        }
    }
    count = ReadCount(s);
    for (int32_t i = 0; i < count && s.IsOk(); i++) {
        char *name = s.RestoreString();
        TypeRange *type_range = RestoreTypeRange(s);
        if (s.IsOk() && (!name || !type_range)) s.Fail();
        if (type_range && !n->AddTypeRange(name, type_range)) s.Fail();
        Strings::free(name);
    }
    count = ReadCount(s);
    for (int32_t i = 0; i < count && s.IsOk(); i++) {
        char *name = s.RestoreString();
        int32_t members = ReadCount(s);
        if (!name) s.Fail();
        for (int32_t k = 0; k < members && s.IsOk(); k++) {
            // The members can be nets or net buses, so this is the one reference that accepts two
            // kinds.
            DesignObj *obj = static_cast<DesignObj *>(ReadRef(s, KIND_NET, KIND_NET_BUS));
            Netlist *owner = !obj ? nullptr
                                  : (obj->IsNet() ? static_cast<Net *>(obj)->Owner()
                                                  : static_cast<NetBus *>(obj)->Owner());
            // The owner is compared so that an entry cannot tie a name of this netlist to a net or
            // bus of another one.
            if (!obj || owner != n) s.Fail();
            else n->AddIdVsNetBus(name, obj);
        }
        Strings::free(name);
    }
    (void)s.RestoreLineFile();
    (void)s.RestoreLineFile();
    // A user netlist can be used by instances from now on. The other types stay open, because
    // Resolve puts the real cell in their place and marks that one instead.
    if (type == CELL_TYPE_USER) s.SetPointerStatus(n, KIND_VIEW);
    r.depth--;
    // On a fault the netlist is still returned, but it belongs to the cell, set or list chosen at
    // the start, so the caller must not delete it.
    if (!s.IsOk()) return n;

    if (type == CELL_TYPE_USER) {
        // The two names are there only for a netlist nested in another one. Cell::Save writes
        // none, since the enclosing cell record says where the view belongs.
        if (!home) {
            // A referenced netlist: its library and cell follow.
            char *library_name = s.RestoreString();
            char *cell_name = s.RestoreString();
            if (s.IsOk()) r.File(n, library_name, cell_name);
            Strings::free(library_name);
            Strings::free(cell_name);
        }
        return n;
    }
    // This has to wait until here because IsOperatorRecord looks at the port buses of the record
    // for types 142 and 143.
    const char *codes = CellFieldCodes(type, IsOperatorRecord(type, n));
    if (!codes) {
        r.ReportUnknownType();
        return nullptr;
    }
    CellFields fields;
    ReadCellFields(s, codes, &fields);
    char *cell_name = nullptr;
    if (!home) {
        // The library name must be read to keep the stream in step but is not needed: Resolve
        // looks in the process's own libraries of primitives and operators. The cell name is kept
        // to find the operator.
        Strings::free(s.RestoreString());
        cell_name = s.RestoreString();
    }
    // When this succeeds the record is deleted, so n must not be touched after the call. That is
    // also why null is returned for these types.
    if (s.IsOk()) r.Resolve(n, type, fields, cell_name, home);
    Strings::free(cell_name);
    return nullptr;
}

Library *DatabaseDump::RestoreLibrary(const char *path)
{
    if (!path) return nullptr;
    SaveRestore s(path, 1);
    Reader r(s, path);
    // Remembered before the first record is read, because a netlist in the file can make itself
    // the present design.
    Netlist *present = Netlist::PresentDesign();
    Library *library = nullptr;
    if (s.IsOk()) {
        // Must be set before the first record, because the object parts and the nets ask for the
        // data version to know which fields to expect.
        s.SetDataVersion(VERSION);
        library = ReadLibrary(r);
    }
    // The trailer is read before the library is accepted, so a file that ends wrongly is rejected
    // even if all its records were good.
    if (s.IsOk()) s.RestoreTrailer();
    // Success needs all three: a good stream, a library and no record left unresolved. In every
    // other case what the restore added is taken back and the caller gets null.
    if (s.IsOk() && library && !r.records.Size()) return library;
    r.DeleteAll();
    // If no present design is left after the deletion, the one from before the restore is put
    // back.
    if (!Netlist::PresentDesign()) Netlist::SetPresentDesign(present);
    if (!r.reported) {
        DesignObj where(nullptr, 0);
        where.Error("An error occurred during database binary restore");
    }
    return nullptr;
}
