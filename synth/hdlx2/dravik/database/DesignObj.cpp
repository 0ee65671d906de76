/*
 * Gives database objects their name handling, attributes, messages and hierarchy stack. Attribute
 * calls go through GetAttributes, which leads from the object's address to its own map; AddAtt
 * creates the table and that map when first needed, and the destructor takes the entry out again.
 * Error, Warning, Info and Comment find an id by the format text and hand it with the object's
 * location to the message printer. The attribute table, the id table and the stack are
 * process-wide and stay null until first used.
 */
#include "DesignObj.h"

#include <cstdarg>

#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Strings.h"

Map *DesignObj::_att_table = nullptr;
Map *DesignObj::_message_ids = nullptr;
// Exists only while it holds an element: PopHierarchy deletes the array along with the last one.
Array *DesignObj::_hierarchy_stack = nullptr;

// ---- Att ----

Att::Att(const char *key, const char *value) : _key(Strings::dup(key)), _value(Strings::dup(value)) {}

Att::~Att()
{
    Strings::free(_key);
    Strings::free(_value);
}

Att *Att::Copy() const { return new Att(_key, _value); }

// ---- db_hierarchy_element ----

db_hierarchy_element::db_hierarchy_element(const char *instance_name, const char *unit_name,
                                           LineFileWord linefile)
    : _instance_name(Strings::dup(instance_name)), _unit_name(Strings::dup(unit_name)), _linefile(linefile)
{
}

db_hierarchy_element::~db_hierarchy_element()
{
    Strings::free(_instance_name);
    Strings::free(_unit_name);
}

// ---- Construction ----

DesignObj::DesignObj(const char *name, LineFileWord linefile) : _name(Strings::dup(name)), _linefile(linefile) {}

// A shared counted-name text is shared by the copy as well.
DesignObj::DesignObj(const DesignObj &from)
    : _name(CountedNames::Holds(from._name) ? from._name : Strings::dup(from._name)), _linefile(from.Linefile())
{
    // The flags and marks are not copied, so the copy starts unmarked and without a map; the first
    // AddAtt gives it its own. The Atts are copied because each one is deleted with its object.
    Map *atts = from.GetAttributes();
    if (!atts) return;
    MapIterator iter;
    for (iter.First(atts); MapItem *item = iter.Item(); iter.Next()) {
        AddAtt(static_cast<Att *>(item->Value())->Copy());
    }
}

DesignObj::~DesignObj()
{
    Map *atts = GetAttributes();
    if (atts) {
        MapIterator iter;
        for (iter.First(atts); MapItem *item = iter.Item(); iter.Next()) delete static_cast<Att *>(item->Value());
        // The key is the object's address, which a later object may receive again; an entry left
        // behind would lead that object to the deleted map.
        _att_table->Remove(this);
        delete atts;
    }
    FreeName();
}

void DesignObj::SetLinefile(LineFileWord linefile) { _linefile = linefile; }

const char *DesignObj::SetName(const char *name) { return RenameTo(name); }

const char *DesignObj::RenameTo(const char *name)
{
    // The new name may be the old one's own text: copy before freeing.
    char *copy = Strings::dup(name);
    FreeName();
    _name = copy;
    return _name;
}

// Takes the text without copying it. The old text is freed first, so name must not be the object's
// own current text unless that is a shared one.
void DesignObj::AdoptName(char *name)
{
    FreeName();
    _name = name;
}

unsigned DesignObj::IsProtected() const { return LineFile::IsFileOnly(Linefile()); }

unsigned DesignObj::NewPassStamp()
{
    static unsigned last = 0;
    // 0 is the mark of an object that no pass has marked.
    if (!++last) ++last;
    return last;
}

// Stamps stay within 1 to 0x3fffffff so that they fit the 30-bit _work_mark; a wider one would be
// cut when stored and never compare equal. After 0x3fffffff the mask gives 0, which is turned into
// 1.
unsigned DesignObj::NewWorkStamp()
{
    static unsigned last = 0;
    last = (last + 1) & 0x3fffffffu;
    if (!last) last = 1;
    return last;
}

// Counts what hangs off the object, not the object's own block. An attribute "keep" with value "1"
// adds sizeof(Att) + 5 + 2 bytes, terminators included, besides the map's own usage.
unsigned long DesignObj::MemSize() const
{
    unsigned long size = Strings::len(Name()) + 1;
    Map *atts = GetAttributes();
    if (atts) {
        MapIterator iter;
        for (iter.First(atts); MapItem *item = iter.Item(); iter.Next()) {
            const Att *att = static_cast<const Att *>(item->Value());
            size += sizeof(Att);
            if (att->Key()) size += Strings::len(att->Key()) + 1;
            if (att->Value()) size += Strings::len(att->Value()) + 1;
        }
        size += atts->MemoryUsage();
    }
    return size;
}

// ---- Attributes ----

Map *DesignObj::GetAttributes() const
{
    // Both tests are needed: the flag spares the look-up, and the table can be null while flags
    // are still set, after DeleteAllAtts.
    return (_has_att_map && _att_table) ? static_cast<Map *>(_att_table->GetValue(this)) : nullptr;
}

unsigned DesignObj::AddAtt(Att *att)
{
    if (!att) return 0;
    if (!_att_table) _att_table = new Map(POINTER_HASH, 2);
    Map *atts = GetAttributes();
    if (!atts) {
        atts = new Map(STRING_NOCASE_HASH, 2);
        _att_table->Insert(this, atts);
        _has_att_map = 1;
    }
    // Insert refuses a name that is already there in any case: with "keep" present, adding "KEEP"
    // fails here and goes on to the replacement below.
    if (atts->Insert(att->Key(), att)) return 1;
    // Replace: removing the old entry frees the slot that the insertion right after takes,
    // so the new attribute keeps the old one's place in the order.
    Att *old_att = static_cast<Att *>(atts->GetValue(att->Key()));
    // The same Att added again is left alone; going on would delete it and then file the freed
    // object.
    if (old_att == att) return 0;
    if (old_att) {
        atts->Remove(old_att->Key());
        delete old_att;
    }
    atts->Insert(att->Key(), att);
    return 0;
}

Att *DesignObj::GetAtt(const char *name) const
{
    if (!name) return nullptr;
    Map *atts = GetAttributes();
    return atts ? static_cast<Att *>(atts->GetValue(name)) : nullptr;
}

// Null means either no such attribute or one without a value; GetAtt tells the two apart.
const char *DesignObj::GetAttValue(const char *name) const
{
    Att *att = GetAtt(name);
    return att ? att->Value() : nullptr;
}

unsigned DesignObj::RemoveAtt(const char *name)
{
    Att *att = GetAtt(name);
    if (!att) return 0;
    // The entry goes before the Att, whose own text serves as the key. The map stays in the table
    // even when it becomes empty.
    GetAttributes()->Remove(att->Key());
    delete att;
    return 1;
}

unsigned DesignObj::NumOfAtts() const
{
    Map *atts = GetAttributes();
    return atts ? atts->Size() : 0;
}

void DesignObj::CopyAtts(const DesignObj *from)
{
    if (!from) return;
    Map *atts = from->GetAttributes();
    if (atts && from != this) {
        // Copy first: adding to this object must not disturb the walk over from's map.
        Array copies(atts->Size());
        MapIterator iter;
        for (iter.First(atts); MapItem *item = iter.Item(); iter.Next()) {
            copies.InsertLast(static_cast<Att *>(item->Value())->Copy());
        }
        for (unsigned i = 0; i < copies.Size(); i++) AddAtt(static_cast<Att *>(copies.At(i)));
    }
    // Runs even when the source has no attributes. An existing location is never overwritten.
    if (!Linefile()) SetLinefile(from->Linefile());
}

void CopyAtts(DesignObj *target, const DesignObj *source)
{
    if (target) target->CopyAtts(source);
}

// Objects keep their _has_att_map flag, which is harmless: without a table GetAttributes answers
// null, and a later AddAtt builds a new table and map. Att pointers obtained earlier are dead
// after this call.
void DesignObj::DeleteAllAtts()
{
    if (!_att_table) return;
    MapIterator iter;
    for (iter.First(_att_table); MapItem *item = iter.Item(); iter.Next()) {
        Map *atts = static_cast<Map *>(item->Value());
        MapIterator att_iter;
        for (att_iter.First(atts); MapItem *att_item = att_iter.Item(); att_iter.Next()) {
            delete static_cast<Att *>(att_item->Value());
        }
        delete atts;
    }
    delete _att_table;
    _att_table = nullptr;
}

// ---- Language ----

unsigned DesignObj::IsVerilog() const { return Strings::equal(GetAttValue(" language"), "verilog") ? 1 : 0; }
// The space at the start of the key is part of the name; an attribute called "language" without it
// is not found.
unsigned DesignObj::IsVhdl() const { return Strings::equal(GetAttValue(" language"), "vhdl") ? 1 : 0; }
unsigned DesignObj::IsEdif() const { return Strings::equal(GetAttValue(" language"), "edif") ? 1 : 0; }
unsigned DesignObj::IsSynlib() const { return Strings::equal(GetAttValue(" language"), "synlib") ? 1 : 0; }

unsigned DesignObj::IsUpf() const
{
    // The mere presence of this attribute decides, whatever its value, so an object whose language
    // is "verilog" can answer 1 here as well.
    if (GetAtt(" upf_uniquified")) return 1;
    return Strings::equal(GetAttValue(" language"), "upf") ? 1 : 0;
}

// ---- Messages ----

namespace {

struct DatabaseMessage {
    const char *id;
    const char *format;
};

// The list is built by expanding each VDB_MSG entry: number 1234 would give the id "VDB-1234". The
// type argument is dropped, as the severity comes from the method that is called.
const DatabaseMessage kDatabaseMessages[] = {
#define VDB_MSG(number, format, type) {"VDB-" #number, format},
#include "DatabaseMessages.def"
#undef VDB_MSG
};

} // namespace

// The key is the format before its arguments are filled in, so a call whose format differs from
// the list by one character gets no id.
const char *DesignObj::GetMessageId(const char *format)
{
    if (!format) return nullptr;
    if (!_message_ids) {
        _message_ids = new Map(STRING_HASH, 53);
        for (const DatabaseMessage &msg : kDatabaseMessages) _message_ids->Insert(msg.format, msg.id);
    }
    return static_cast<const char *>(_message_ids->GetValue(format));
}

void DesignObj::ResetMessageIds()
{
    // Ids and formats are string literals, so only the map is deleted; the next GetMessageId
    // builds it again.
    delete _message_ids;
    _message_ids = nullptr;
}

MessageType DesignObj::EmitMessage(MessageType type, const char *format, va_list args) const
{
    return MessagePrinter::EmitV(type, GetMessageId(format), Linefile(), format, args);
}

// Forms the whole body of a variadic method, whose last named parameter must be called format. The
// result is held in a variable so that va_end runs before the return.
#define DRAVIK_DB_EMIT(type)                                                   \
    va_list args;                                                              \
    va_start(args, format);                                                    \
    MessageType result = EmitMessage(type, format, args);                      \
    va_end(args);                                                              \
    return result;

MessageType DesignObj::Error(const char *format, ...) const { DRAVIK_DB_EMIT(MESSAGE_ERROR) }
MessageType DesignObj::Warning(const char *format, ...) const { DRAVIK_DB_EMIT(MESSAGE_WARNING) }
MessageType DesignObj::Info(const char *format, ...) const { DRAVIK_DB_EMIT(MESSAGE_INFO) }
MessageType DesignObj::Comment(const char *format, ...) const { DRAVIK_DB_EMIT(MESSAGE_COMMENT) }

#undef DRAVIK_DB_EMIT

// ---- Hierarchy stack ----

void DesignObj::PushHierarchy(const char *instance_name, const char *unit_name, LineFileWord linefile)
{
    // Nothing is pushed here, so such a call must not be paired with a PopHierarchy, which would
    // remove the enclosing element. It also ensures that each element has a name for
    // HierarchyPath.
    if (!instance_name && !unit_name) return;
    if (!_hierarchy_stack) _hierarchy_stack = new Array(2);
    _hierarchy_stack->InsertLast(new db_hierarchy_element(instance_name, unit_name, linefile));
}

void DesignObj::PopHierarchy()
{
    DRAVIK_ASSERT(_hierarchy_stack && _hierarchy_stack->Size());
    // Where the assertion does not stop the program, an unmatched pop does nothing.
    if (!_hierarchy_stack || !_hierarchy_stack->Size()) return;
    delete static_cast<db_hierarchy_element *>(_hierarchy_stack->RemoveLast());
    if (!_hierarchy_stack->Size()) {
        delete _hierarchy_stack;
        _hierarchy_stack = nullptr;
    }
}

unsigned DesignObj::HierarchyDepth() { return _hierarchy_stack ? _hierarchy_stack->Size() : 0; }

LineFileWord DesignObj::HierarchyLinefile()
{
    if (!_hierarchy_stack || !_hierarchy_stack->Size()) return 0;
    return static_cast<db_hierarchy_element *>(_hierarchy_stack->GetLast())->Linefile();
}

// The text belongs to the innermost element and is gone once that element is popped.
const char *DesignObj::HierarchyUnitName()
{
    if (!_hierarchy_stack || !_hierarchy_stack->Size()) return nullptr;
    return static_cast<db_hierarchy_element *>(_hierarchy_stack->GetLast())->UnitName();
}

// The separator precedes each name, the first included: a unit "top" pushed without an instance
// name, then an instance "u1", gives "/top/u1".
char *DesignObj::HierarchyPath(const char *separator)
{
    if (!_hierarchy_stack) return nullptr;
    if (!separator) separator = "/";
    char *path = Strings::dup("");
    for (unsigned i = 0; i < _hierarchy_stack->Size(); i++) {
        const db_hierarchy_element *elem = static_cast<db_hierarchy_element *>(_hierarchy_stack->At(i));
        const char *name = elem->InstanceName() ? elem->InstanceName() : elem->UnitName();
        char *longer = Strings::concat(path, separator, name);
        // concat returns a new string, so the shorter path is freed at each step and only the last
        // one reaches the caller.
        Strings::free(path);
        path = longer;
    }
    return path;
}
