#include "RuntimeVariables.h"

#include <cstdint>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Strings.h"

// Every integer variable has one canonical name pointer: the key under which the integer
// table holds it. The address cache maps exactly these canonical pointers to the values, so
// a read through the declaring literal is one pointer probe, while any other text of the same
// characters (another literal, a buffer built at run time) is found through the integer table.
// Writes always go through the canonical pointer, which keeps the cache equal to the table
// whatever addresses callers use.

namespace {

Map *int_table = nullptr;      // name -> value
Map *string_table = nullptr;   // name -> owned kernel string or null
Map *address_cache = nullptr;  // canonical name pointer -> value
Map *alias_table = nullptr;    // source name -> target name, several targets per source
Array *owned_names = nullptr;  // copies of names declared at run time through DeclareInt
Map *read_log = nullptr;       // canonical name pointer -> nothing, in the order first read

inline void *Word(unsigned v) { return (void *)(uintptr_t)v; }
inline unsigned Num(const void *p) { return (unsigned)(uintptr_t)p; }

} // namespace

unsigned RuntimeVariables::_generation = 1;

void RuntimeVariables::Initialize()
{
    if (!int_table) int_table = new Map(STRING_HASH, 511);
    if (!string_table) string_table = new Map(STRING_HASH, 5);
    if (!address_cache) address_cache = new Map(POINTER_HASH, 511);

    // The list names each variable by a literal of this file, so the texts outlive the store.
#define RTV_INT(name, value) DeclareVariable(#name, value, 0);
#define RTV_STRING(name) DeclareString(#name, nullptr);
#define RTV_ALIAS(source, target) AddAlias(#source, #target);
#include "RuntimeVariables.def"
#undef RTV_INT
#undef RTV_STRING
#undef RTV_ALIAS
}

// Writes value for the variable of this text under its canonical pointer. An undeclared
// name is created with 'name' as its canonical pointer, which must then outlive the store.
void RuntimeVariables::WriteValue(const char *name, unsigned value)
{
    MapItem *item = int_table->GetItem(name);
    const char *key = item ? (const char *)item->Key() : name;
    int_table->Insert(key, Word(value), 1);
    address_cache->Insert(key, Word(value), 1);
    if (!++_generation) _generation = 1;
}

// A non-zero value sets the aliases first and replaces a current value; 0 only declares.
// With copy_name, a new name is stored as a copy owned by the store.
void RuntimeVariables::DeclareVariable(const char *name, unsigned value, unsigned copy_name)
{
    if (!name) return;
    if (value) PropagateToAliases(name, value);
    if (int_table->GetItem(name)) {
        if (value) WriteValue(name, value);
        return;
    }
    if (copy_name) {
        char *copy = Strings::dup(name);
        if (!owned_names) owned_names = new Array(4);
        owned_names->InsertLast(copy);
        name = copy;
    }
    WriteValue(name, value);
}

void RuntimeVariables::DeclareString(const char *name, const char *value)
{
    char *copy = Strings::dup(value);
    if (!string_table->Insert(name, copy)) Strings::free(copy);
}

void RuntimeVariables::AddAlias(const char *source, const char *target)
{
    if (!alias_table) alias_table = new Map(STRING_HASH, 127);
    alias_table->Insert(source, target, 0, 1);
}

// One level only: the targets' own aliases are not followed.
void RuntimeVariables::PropagateToAliases(const char *name, unsigned value)
{
    if (!alias_table || !int_table || !name) return;
    for (MapItem *item = alias_table->GetItem(name); item; item = alias_table->GetNextSameKeyItem(item))
        WriteValue((const char *)item->Value(), value);
}

void RuntimeVariables::ReportUndeclared(const char *name)
{
    MessagePrinter::Emit(MESSAGE_PROGRAM_ERROR, "SYS-1001", 0, "runtime variable '%s' is not declared",
                         name ? name : "");
}

void RuntimeVariables::NoteRead(const char *canonical)
{
    read_log->Insert(canonical, nullptr);
}

void RuntimeVariables::OpenReadLog()
{
    delete read_log;
    read_log = new Map(POINTER_HASH, 31);
    if (!++_generation) _generation = 1;
}

Array *RuntimeVariables::CloseReadLog()
{
    Array *names = nullptr;
    MapIterator iter;
    for (iter.First(read_log); MapItem *item = iter.Item(); iter.Next()) {
        if (!names) names = new Array(read_log->Size());
        names->InsertLast(const_cast<void *>(item->Key()));
    }
    delete read_log;
    read_log = nullptr;
    return names;
}

unsigned RuntimeVariables::GetInt(const char *name)
{
    if (!int_table) Initialize();
    if (name) {
        MapItem *item = address_cache->GetItem(name);
        if (!item) item = int_table->GetItem(name);
        if (item) {
            if (read_log) NoteRead((const char *)item->Key());
            return Num(item->Value());
        }
    }
    ReportUndeclared(name);
    return 0;
}

unsigned RuntimeVariables::SetInt(const char *name, unsigned value)
{
    if (!int_table) Initialize();
    MapItem *item = name ? int_table->GetItem(name) : nullptr;
    if (!item) {
        ReportUndeclared(name);
        return 0;
    }
    PropagateToAliases(name, value);
    WriteValue(name, value);
    return 1;
}

const char *RuntimeVariables::GetString(const char *name)
{
    if (!string_table) Initialize();
    MapItem *item = name ? string_table->GetItem(name) : nullptr;
    if (!item) {
        ReportUndeclared(name);
        return nullptr;
    }
    if (read_log) NoteRead((const char *)item->Key());
    return (const char *)item->Value();
}

unsigned RuntimeVariables::SetString(const char *name, const char *value)
{
    if (!string_table) Initialize();
    MapItem *item = name ? string_table->GetItem(name) : nullptr;
    if (!item) {
        ReportUndeclared(name);
        return 0;
    }
    Strings::free((const char *)item->Value());
    string_table->Insert(item->Key(), Strings::dup(value), 1);
    return 1;
}

unsigned RuntimeVariables::IsDeclared(const char *name)
{
    if (!int_table || !string_table) Initialize();
    if (!name) return 0;
    // The declaring literal is found by its address; other texts are hashed once for both
    // tables (both key on strings).
    if (address_cache->GetItem(name)) return 1;
    const unsigned hash = StringKeyHash(name);
    return (int_table->GetItemWithHash(name, hash) || string_table->GetItemWithHash(name, hash)) ? 1 : 0;
}

void RuntimeVariables::DeclareInt(const char *name, unsigned value)
{
    if (!int_table) Initialize();
    DeclareVariable(name, value, 1);
}

void RuntimeVariables::Reset()
{
    if (!++_generation) _generation = 1;
    // The logged names are texts of the store.
    delete read_log;
    read_log = nullptr;
    delete int_table;
    int_table = nullptr;
    if (string_table) {
        MapIterator iter;
        for (iter.First(string_table); MapItem *item = iter.Item(); iter.Next())
            Strings::free((const char *)item->Value());
    }
    delete string_table;
    string_table = nullptr;
    delete alias_table;
    alias_table = nullptr;
    delete address_cache;
    address_cache = nullptr;
    if (owned_names) {
        for (unsigned i = 0; i < owned_names->Size(); i++) Strings::free((const char *)owned_names->At(i));
        delete owned_names;
        owned_names = nullptr;
    }
}
