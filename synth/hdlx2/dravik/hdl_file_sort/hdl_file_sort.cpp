// The registry of the source-file ordering: registered files and what they declare and use,
// resolution of a use to the declaring file, the ordering walk, library-directory discovery,
// the scanners' keyword, directive and trigger tables, the scan's macro table, messages and
// resets.
#include "hdl_file_sort.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Array.h"
#include "BlockPool.h"
#include "FileSystem.h"
#include "Map.h"
#include "Message.h"
#include "MessageIdTable.h"
#include "Set.h"
#include "Strings.h"
#include "VeriTokens.h"
#include "file_sort_text.h"
#include "file_sort_veri_lex.h"
#include "file_sort_vhdl_lex.h"
#include "vhdl_file.h"
#include "veri_file.h"

namespace {

// ---- Registry ----
Array *s_registered_files = nullptr;     // HdlFile*, registration order, later sorted order
Map *s_files_by_library = nullptr;       // library (owned) -> Map absolute path -> HdlFile*
Map *s_extension_modes = nullptr;        // extension (owned) -> mode
HdlFile *s_current_file = nullptr;
unsigned s_current_mode = 0;
unsigned s_macro_scope = 1;
FileSortStreamCallback s_stream_callback = nullptr;
Map *s_message_ids = nullptr;
unsigned s_is_sorted = 1;
unsigned s_is_resolved = 1;
Set *s_liblist = nullptr;                // owned names, insertion order
Array *s_include_dirs = nullptr;         // owned directories
unsigned s_ignore_translate_off = 1;

// ---- Declared units ----
// One declaration of a unit by a registered file. The index keeps the kind with the file,
// so that resolving a use needs no look-up in the declaring file's own table, and the name
// after them: the index's key, compared on every look-up, shares the record's memory.
struct DeclaredUnit {
    HdlFile *file;
    const Map *units;  // the library's unit map that holds the record
    unsigned kind;
    char name[1];  // the whole name, zero-terminated

    static DeclaredUnit *New(HdlFile *file, const Map *units, unsigned kind, const char *name)
    {
        const size_t length = strlen(name);
        DeclaredUnit *unit = static_cast<DeclaredUnit *>(BlockPool::Allocate(Bytes(length)));
        unit->file = file;
        unit->units = units;
        unit->kind = kind;
        memcpy(unit->name, name, length + 1);
        return unit;
    }
    static void Delete(DeclaredUnit *unit)
    {
        if (unit) BlockPool::Free(unit, Bytes(strlen(unit->name)));
    }
    static size_t Bytes(size_t length) { return offsetof(DeclaredUnit, name) + length + 1; }
};
// Library name (owned; one entry per exact spelling) -> Map unit name (the record's own name)
// -> DeclaredUnit* (owned).
Map *s_all_design_units = nullptr;

// The look-up index of every record by its name ignoring case: open addressing with linear
// probing over a power-of-two table at most half full, so that resolving a use reads one run
// of slots and the records whose hash agrees. Records are numbered in the order entered.
struct UnitSlot {
    unsigned hash;
    unsigned number;
    DeclaredUnit *unit;  // null: free
};
UnitSlot *s_unit_slots = nullptr;
unsigned s_unit_capacity = 0;
unsigned s_unit_count = 0;

void PlaceUnitSlot(UnitSlot *slots, unsigned capacity, const UnitSlot &slot)
{
    unsigned i = slot.hash & (capacity - 1);
    while (slots[i].unit) i = (i + 1) & (capacity - 1);
    slots[i] = slot;
}

void IndexDeclaredUnit(DeclaredUnit *unit)
{
    if (2 * (s_unit_count + 1) > s_unit_capacity) {
        const unsigned capacity = s_unit_capacity ? 2 * s_unit_capacity : 64;
        UnitSlot *slots = new UnitSlot[capacity]();
        for (unsigned i = 0; i < s_unit_capacity; i++)
            if (s_unit_slots[i].unit) PlaceUnitSlot(slots, capacity, s_unit_slots[i]);
        delete[] s_unit_slots;
        s_unit_slots = slots;
        s_unit_capacity = capacity;
    }
    PlaceUnitSlot(s_unit_slots, s_unit_capacity, UnitSlot{HashStringNoCase(unit->name), s_unit_count++, unit});
}

void FreeUnitIndex()
{
    delete[] s_unit_slots;
    s_unit_slots = nullptr;
    s_unit_capacity = 0;
    s_unit_count = 0;
}
Set *s_visible_libraries = nullptr;
// The first of them in the order made visible (the set's own copies), and how many there are.
constexpr unsigned kFewVisible = 8;
const char *s_few_visible[kFewVisible] = {};
unsigned s_few_visible_count = 0;

// ---- Discovery ----
Array *s_library_directories = nullptr;  // LibraryDirectory*
Map *s_directory_ext_modes = nullptr;    // absolute directory (owned) -> Map extension (owned) -> mode
// Library (owned; one entry per exact spelling) -> Map base name (owned) -> Set of LibraryDirectory*.
Map *s_directory_units = nullptr;
Map *s_known_units = nullptr;            // unit -> library or null; the caller's strings
Array *s_required_units = nullptr;       // FileDependency*

// ---- Tables ----
Map *s_verilog_directives = nullptr;     // name -> argument text or null
// The characters a directive name starts with: most names after a backtick are macros, and
// the look-up is spared for those that start otherwise.
unsigned char s_directive_starts[256] = {};
Set *s_veri_pragma_triggers = nullptr;   // owned words
Set *s_vhdl_pragma_triggers = nullptr;

// ---- Macros ----
Map *s_cmdline_macros = nullptr;         // name (owned) -> value (owned, may be null)
Map *s_cmdline_formals = nullptr;        // name (key of s_cmdline_macros) -> formals (owned)
Map *s_source_macros = nullptr;
Map *s_source_formals = nullptr;
// Answers of the recursion check for the macros as they are now defined: name (owned) ->
// 1 (no recursion reachable) or 2 (recursion reachable). Emptied by every definition change.
Map *s_recursion_answers = nullptr;

const MessageIdEntry kMessages[] = {
#define SORT_MSG(number, kind, format) {"SORT-" #number, format},
#include "FileSortMessages.def"
#undef SORT_MSG
};

const VeriKeywordInfo kVerilogKeywords[] = {
#define SORT_VERI_KEYWORD(text, token, level, family) {text, token, level, family},
#include "FileSortVeriKeywords.def"
#undef SORT_VERI_KEYWORD
};

// The scanner asks for every word it reads: an open-addressed table of the keywords, looked
// up by the word's characters and length, with no string hashing of the general maps.
struct KeywordTable {
    static constexpr unsigned kSlots = 1024;  // a power of two, over twice the keywords
    const VeriKeywordInfo *slots[kSlots] = {};
    unsigned char lengths[kSlots] = {};
    // For each first character, bit n set when a keyword of length n (63: 63 or more) starts
    // with it: most names are told apart by it without hashing (one-letter names, say).
    uint64_t first_lengths[256] = {};
    unsigned built = 0;

    static unsigned LengthBit(unsigned long length) { return length < 63 ? (unsigned)length : 63u; }

    static unsigned Hash(const char *word, unsigned long length)
    {
        unsigned h = 2166136261u;
        for (unsigned long i = 0; i < length; i++) h = (h ^ (unsigned char)word[i]) * 16777619u;
        return h;
    }
    // Once, out of line: the look-ups need no registers saved for it.
    [[gnu::noinline]] void Build()
    {
        for (const VeriKeywordInfo &keyword : kVerilogKeywords) {
            const unsigned long length = Strings::len(keyword.text);
            // The first entry of a word holds, as the table enters them.
            if (Find(keyword.text, length)) continue;
            unsigned at = Hash(keyword.text, length) & (kSlots - 1);
            while (slots[at]) at = (at + 1) & (kSlots - 1);
            slots[at] = &keyword;
            lengths[at] = (unsigned char)length;
            if (length) first_lengths[(unsigned char)keyword.text[0]] |= (uint64_t)1 << LengthBit(length);
        }
        built = 1;
    }
    // Whether a keyword of the word's length starts with its first character.
    bool MayHold(const char *word, unsigned long length) const
    {
        return length && length <= 255 && ((first_lengths[(unsigned char)word[0]] >> LengthBit(length)) & 1);
    }
    // The probe, apart, so that the names MayHold turns away cost no more than its test.
    [[gnu::noinline]] const VeriKeywordInfo *Find(const char *word, unsigned long length) const
    {
        if (!MayHold(word, length)) return nullptr;
        for (unsigned at = Hash(word, length) & (kSlots - 1); slots[at]; at = (at + 1) & (kSlots - 1)) {
            if (lengths[at] == length && memcmp(slots[at]->text, word, length) == 0) return slots[at];
        }
        return nullptr;
    }
};
KeywordTable s_verilog_keywords;

struct DirectiveEntry {
    const char *name;
    const char *argument;
};
const DirectiveEntry kDirectives[] = {
#define SORT_DIRECTIVE(name, argument) {name, argument},
#include "FileSortDirectives.def"
#undef SORT_DIRECTIVE
};

const char *const kVeriPragmaTriggers[] = {"dravik", "exemplar", "synopsys", "mervel", "pragma", "synthesis"};
const char *const kVhdlPragmaTriggers[] = {"dravik", "exemplar", "synopsys", "mervel", "pragma", "synthesis",
                                           "rtl_synthesis"};

struct ExtensionDefault {
    const char *extension;
    unsigned mode;
};
const ExtensionDefault kDefaultExtensions[] = {
    {".v", HDL_VERILOG_2000}, {".sv", HDL_SYSTEM_VERILOG_2017}, {".vhd", HDL_VHDL_93}, {".vhdl", HDL_VHDL_93}};

inline void *Word(uintptr_t v) { return (void *)v; }
inline uintptr_t Num(const void *p) { return (uintptr_t)p; }

unsigned IsWork(const char *library) { return Strings::equal_nocase(library, "work"); }

// ---- Freeing helpers ----

void FreeStringSet(Set *&set)
{
    if (!set) return;
    SetIterator iter;
    for (iter.First(set); SetItem *item = iter.Item(); iter.Next()) Strings::free((const char *)item->Key());
    delete set;
    set = nullptr;
}

// Frees the keys (and the values when free_values) of a map and the map.
void FreeMap(Map *&map, unsigned free_values)
{
    if (!map) return;
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free((const char *)item->Key());
        if (free_values) Strings::free((const char *)item->Value());
    }
    delete map;
    map = nullptr;
}

// A map of owned keys to inner maps whose keys (but not values) free_inner_keys says to free.
void FreeMapOfMaps(Map *&map, unsigned free_inner_keys)
{
    if (!map) return;
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free((const char *)item->Key());
        Map *inner = (Map *)item->Value();
        if (free_inner_keys) FreeMap(inner, 0);
        else delete inner;
    }
    delete map;
    map = nullptr;
}

void FreeDirectoryIndex()
{
    if (!s_directory_units) return;
    MapIterator iter;
    for (iter.First(s_directory_units); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free((const char *)item->Key());
        Map *names = (Map *)item->Value();
        MapIterator names_iter;
        for (names_iter.First(names); MapItem *name = names_iter.Item(); names_iter.Next()) {
            Strings::free((const char *)name->Key());
            delete (Set *)name->Value();
        }
        delete names;
    }
    delete s_directory_units;
    s_directory_units = nullptr;
}

void ForgetRecursionAnswers() { FreeMap(s_recursion_answers, 0); }

// The inner map of a library in a map with one entry per exact spelling of a library name:
// the first entry equal exactly; created under a copy of the name when create is set.
Map *ExactLibraryEntry(Map *table, const char *library, unsigned create, unsigned inner_kind)
{
    for (MapItem *item = table->GetItem(library); item; item = table->GetNextSameKeyItem(item)) {
        if (Strings::equal((const char *)item->Key(), library) && item->Value()) return (Map *)item->Value();
    }
    if (!create) return nullptr;
    Map *inner = new Map(inner_kind);
    table->Insert(Strings::dup(library), inner, 0, 1);
    return inner;
}

// Names in byte order, for a listing that does not depend on the machine.
int CompareNames(const void *a, const void *b) { return strcmp(*(const char *const *)a, *(const char *const *)b); }

// The text of a path from its last '.', or null.
const char *ExtensionOf(const char *path) { return path ? strrchr(path, '.') : nullptr; }

unsigned SameFileName(const char *a, const char *b)
{
    return LineFile::CaseInsensitiveFileNames() ? Strings::equal_nocase(a, b) : Strings::equal(a, b);
}

unsigned FileNameMapKind() { return LineFile::CaseInsensitiveFileNames() ? STRING_NOCASE_HASH : STRING_HASH; }

// A declaration of kind matches a dependency's flags.
unsigned KindMatches(unsigned kind, unsigned flags)
{
    if ((kind == UNIT_MACRO) != ((flags & DEP_MACRO) != 0)) return 0;
    if (kind == UNIT_MACRO) return 1;
    if (kind == UNIT_PACKAGE || kind == UNIT_CONTEXT) return (flags & DEP_PACKAGE) ? 1 : 0;
    if (kind == UNIT_CLASS) return (flags & DEP_CLASS) ? 1 : 0;
    return (flags & (DEP_PACKAGE | DEP_CLASS)) ? 0 : 1;
}

// The earliest-entered file of a unit map that declares the dependency's unit in the
// requirer's sense.
HdlFile *FirstDeclaringFile(const Map *units, const FileDependency *dependency, unsigned case_sensitive)
{
    const char *unit = dependency->GetPrimaryUnit();
    if (!unit || !s_unit_capacity) return nullptr;
    const unsigned hash = HashStringNoCase(unit);
    const UnitSlot *first = nullptr;
    for (unsigned i = hash & (s_unit_capacity - 1); s_unit_slots[i].unit; i = (i + 1) & (s_unit_capacity - 1)) {
        const UnitSlot &slot = s_unit_slots[i];
        if (slot.hash != hash || (first && slot.number > first->number)) continue;
        const DeclaredUnit *declared = slot.unit;
        if (declared->units != units || !HashStringNoCase(declared->name, unit)) continue;
        if (case_sensitive && !Strings::equal(declared->name, unit)) continue;
        if (KindMatches(declared->kind, dependency->GetFlags())) first = &slot;
    }
    return first ? first->unit->file : nullptr;
}

// Memory hints for resolving a coming use of a unit, no effect otherwise: stage 0 fetches the
// first index slot of its name, stage 1 (once that has arrived) the record in that slot.
void PrefetchUnitLookup(const FileDependency *dependency, unsigned stage)
{
    const char *unit = dependency ? dependency->GetPrimaryUnit() : nullptr;
    if (!unit || !s_unit_capacity) return;
    const UnitSlot *slot = &s_unit_slots[HashStringNoCase(unit) & (s_unit_capacity - 1)];
    if (stage == 0) __builtin_prefetch(slot);
    else if (slot->unit) __builtin_prefetch(slot->unit);
}

// The same for every use of a file.
void PrefetchFileLookups(const HdlFile *file, unsigned stage)
{
    const Array *dependencies = file->GetDependencies();
    for (unsigned d = 0; dependencies && d < dependencies->Size(); d++)
        PrefetchUnitLookup((const FileDependency *)dependencies->At(d), stage);
}

void FreeDesignUnits()
{
    if (!s_all_design_units) return;
    MapIterator iter;
    for (iter.First(s_all_design_units); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free((const char *)item->Key());
        Map *units = (Map *)item->Value();
        MapIterator unit_iter;
        for (unit_iter.First(units); MapItem *unit = unit_iter.Item(); unit_iter.Next())
            DeclaredUnit::Delete((DeclaredUnit *)unit->Value());
        delete units;
    }
    delete s_all_design_units;
    s_all_design_units = nullptr;
    FreeUnitIndex();
}

// The mode of a file of the directory: its own mode for the extension, else the table's.
unsigned DirectoryModeOf(const char *absolute_directory, const char *extension, unsigned table_mode)
{
    if (!s_directory_ext_modes) return table_mode;
    const Map *modes = (const Map *)s_directory_ext_modes->GetValue(absolute_directory);
    unsigned mode = modes ? (unsigned)Num(modes->GetValue(extension)) : 0;
    return mode ? mode : table_mode;
}

unsigned IsRegisteredPath(const char *absolute_path)
{
    if (!s_files_by_library) return 0;
    MapIterator iter;
    for (iter.First(s_files_by_library); MapItem *item = iter.Item(); iter.Next()) {
        const Map *files = (const Map *)item->Value();
        for (MapItem *file = files->GetItem(absolute_path); file; file = files->GetNextSameKeyItem(file))
            if (SameFileName((const char *)file->Key(), absolute_path)) return 1;
    }
    return 0;
}

} // namespace

// ==== UnitElement, FileDependency ====

UnitElement::UnitElement(char *library, char *primary_unit) : _library(library), _primary_unit(primary_unit) {}

UnitElement::~UnitElement()
{
    Strings::free(_library);
    Strings::free(_primary_unit);
}

FileDependency::~FileDependency() { _resolved = nullptr; }

// ==== HdlFile ====

HdlFile::HdlFile(const char *path, const char *library, unsigned mode)
    : _path(Strings::dup(path)),
      _absolute_path(FileSystem::AbsolutePath(path, 1)),
      _library(Strings::dup(library ? library : "work")),
      _mode(mode & ~MARK_BIT),
      _units(nullptr),
      _dependencies(nullptr),
      _placed(0),
      _visiting(0)
{
    if (!_absolute_path) _absolute_path = Strings::dup(path);
}

HdlFile::~HdlFile()
{
    Strings::free(_path);
    Strings::free(_absolute_path);
    Strings::free(_library);
    FreeMap(_units, 0);
    if (_dependencies) {
        for (unsigned i = 0; i < _dependencies->Size(); i++) delete (FileDependency *)_dependencies->At(i);
        delete _dependencies;
    }
}

unsigned HdlFile::GetVerilogMode() const
{
    unsigned mode = GetMode();
    return (mode >= HDL_VERILOG_95 && mode <= HDL_VERILOG_AMS) ? mode - 1 : 7;
}

unsigned HdlFile::GetVhdlMode() const
{
    switch (GetMode()) {
    case HDL_VHDL_87: return 1;
    case HDL_VHDL_93: return 0;
    case HDL_VHDL_2000: return 2;
    case HDL_VHDL_2008: return 3;
    case HDL_VHDL_2019: return 4;
    case HDL_VHDL_93_PSL: return 6;
    default: return 7;
    }
}

unsigned HdlFile::AddDeclaredUnit(const char *name, unsigned kind)
{
    if (!name) return 0;
    if (!_units) _units = new Map(STRING_NOCASE_HASH);
    MapItem *first = _units->GetItem(name);
    // A unit declared again in the file under the same spelling and kind adds nothing a
    // use could find, and entries of one name cost every later one a walk past them all.
    for (MapItem *item = first; item; item = _units->GetNextSameKeyItem(item))
        if ((unsigned)Num(item->Value()) == kind && Strings::equal((const char *)item->Key(), name)) return 0;
    _units->Insert(Strings::dup(name), Word(kind), 0, 1);
    return first ? 0 : 1;
}

void HdlFile::AddDependency(char *unit, char *library, unsigned flags)
{
    AppendDependency(new FileDependency(library ? library : Strings::dup("work"), unit, flags));
}

void HdlFile::AppendDependency(FileDependency *dependency)
{
    if (!_dependencies) _dependencies = new Array(4);
    _dependencies->InsertLast(dependency);
}

unsigned HdlFile::DeclaresUnit(const FileDependency *dependency, unsigned case_sensitive) const
{
    const char *unit = dependency ? dependency->GetPrimaryUnit() : nullptr;
    if (!unit || !_units) return 0;
    for (MapItem *item = _units->GetItem(unit); item; item = _units->GetNextSameKeyItem(item)) {
        if (case_sensitive && !Strings::equal((const char *)item->Key(), unit)) continue;
        if (KindMatches((unsigned)Num(item->Value()), dependency->GetFlags())) return 1;
    }
    return 0;
}

// ==== LibraryDirectory ====

LibraryDirectory::LibraryDirectory(const char *directory, const char *library)
    : _directory(Strings::dup(directory)),
      _absolute_directory(nullptr),
      _library(Strings::dup(library ? library : "work")),
      _listing(nullptr),
      _longest_name(0)
{
    unsigned long length = Strings::len(_directory);
    while (length > 1 && _directory[length - 1] == '/') _directory[--length] = 0;
    _absolute_directory = FileSystem::AbsolutePath(_directory, 1);
    if (!_absolute_directory) _absolute_directory = Strings::dup(_directory);
}

LibraryDirectory::~LibraryDirectory()
{
    Strings::free(_directory);
    Strings::free(_absolute_directory);
    Strings::free(_library);
    FreeMap(_listing, 0);
}

const Map *LibraryDirectory::GetListing(const Map *extension_modes)
{
    if (_listing) return _listing;
    _listing = new Map(STRING_NOCASE_HASH);
    Array names(16);
    FileSystem::ReadDirectory(_directory, &names);
    // The system lists entries in an order of its own: take them in name order.
    const char **list = (const char **)malloc(sizeof(char *) * (names.Size() ? names.Size() : 1));
    for (unsigned i = 0; i < names.Size(); i++) list[i] = (const char *)names.At(i);
    qsort(list, names.Size(), sizeof(char *), CompareNames);
    for (unsigned i = 0; i < names.Size(); i++) {
        const char *name = list[i];
        const char *extension = ExtensionOf(name);
        if (extension && extension_modes && extension_modes->GetItem(extension)) {
            _listing->Insert(name, nullptr, 0, 1);
            unsigned length = (unsigned)Strings::len(name);
            if (length > _longest_name) _longest_name = length;
        } else {
            Strings::free(name);
        }
    }
    free(list);
    return _listing;
}

unsigned LibraryDirectory::FindUnitFile(const FileDependency *dependency, const Map *extension_modes,
                                        unsigned case_sensitive)
{
    const char *unit = dependency ? dependency->GetPrimaryUnit() : nullptr;
    if (!unit || !extension_modes) return 0;
    const Map *listing = GetListing(extension_modes);
    unsigned long unit_length = Strings::len(unit);
    MapIterator iter;
    for (iter.First(extension_modes); MapItem *entry = iter.Item(); iter.Next()) {
        const char *extension = (const char *)entry->Key();
        unsigned mode = DirectoryModeOf(_absolute_directory, extension, (unsigned)Num(entry->Value()));
        if (unit_length + Strings::len(extension) > _longest_name) continue;
        char *candidate = Strings::concat(unit, extension);
        unsigned vhdl = mode >= HDL_VHDL_87 && mode <= HDL_VHDL_93_PSL;
        const char *taken = nullptr;
        for (MapItem *name = listing->GetItem(candidate); name; name = listing->GetNextSameKeyItem(name)) {
            const char *text = (const char *)name->Key();
            if (!case_sensitive || vhdl || Strings::equal(text, candidate)) taken = text;  // the earliest counts
        }
        Strings::free(candidate);
        if (!taken) continue;
        char *absolute = Strings::concat(_absolute_directory, "/", taken);
        unsigned registered = IsRegisteredPath(absolute);
        Strings::free(absolute);
        if (!registered) {
            char *path = Strings::concat(_directory, "/", taken);
            hdl_file_sort::AddFileEx(path, _library, mode, 1, 2);
            Strings::free(path);
        }
        return 1;
    }
    return 0;
}

// ==== Registration ====

unsigned hdl_file_sort::AddFile(const char *path, const char *library, unsigned mode, unsigned macro_scope)
{
    return AddFileEx(path, library, mode, 0, macro_scope);
}

unsigned hdl_file_sort::AddFileEx(const char *path, const char *library, unsigned mode, unsigned mark,
                                  unsigned macro_scope)
{
    // One working directory for the whole registration: the file's own path, its location
    // names and its includes are made absolute against it (the kernel never changes it).
    unsigned cached = FileSystem::CacheCurrentDirectory();
    unsigned added = RegisterAndScan(path, library, mode, mark, macro_scope);
    if (cached) FileSystem::ClearCurrentDirectory();
    return added;
}

unsigned hdl_file_sort::RegisterAndScan(const char *path, const char *library, unsigned mode, unsigned mark,
                                        unsigned macro_scope)
{
    if (!path) return 0;
    if (!mode) {
        mode = GetModeOfExtension(ExtensionOf(path));
        if (!mode) {
            Error(0, "cannot determine type/mode; file '%s' is not registered", path);
            return 0;
        }
    }
    s_macro_scope = macro_scope == 2 ? 1 : (macro_scope ? 1 : 0);
    s_current_mode = mode;
    HdlFile *file = ScanFile(path, library ? library : "work");
    if (!file) return 0;
    if (mark) file->SetMark();
    if (!s_registered_files) s_registered_files = new Array(16);
    s_registered_files->InsertLast(file);
    if (!s_files_by_library) s_files_by_library = new Map(STRING_HASH);
    Map *files = (Map *)s_files_by_library->GetValue(file->GetLibrary());
    if (!files) {
        files = new Map(FileNameMapKind());
        s_files_by_library->Insert(Strings::dup(file->GetLibrary()), files);
    }
    files->Insert(file->GetAbsolutePath(), file);
    s_is_sorted = 0;
    s_is_resolved = 0;
    return 1;
}

unsigned hdl_file_sort::RegisterFile(const char *path, const char *library, unsigned vhdl_dialect)
{
    if (!path) return 0;
    unsigned mode = HDL_VHDL_93;
    switch (vhdl_dialect) {
    case 1: mode = HDL_VHDL_87; break;
    case 2: mode = HDL_VHDL_2000; break;
    case 3: mode = HDL_VHDL_2008; break;
    case 6: mode = HDL_VHDL_93_PSL; break;
    default: break;
    }
    return AddFile(path, library ? library : "work", mode, 2);
}

HdlFile *hdl_file_sort::ScanFile(const char *path, const char *library)
{
    if (!path) return nullptr;
    HdlFile *file = new HdlFile(path, library, s_current_mode);
    s_current_file = file;
    unsigned opened = 0;
    if (file->IsVhdl()) {
        opened = file_sort_vhdl_lex::OpenFile(path);
        if (opened) {
            AddVisibleLibrary("std");
            AddVisibleLibrary("work");
            AddVisibleLibrary(file->GetLibrary());
            file_sort_vhdl_lex::CollectUnits();
            ClearVisibleLibraries();
            file_sort_vhdl_lex::EndScan();
        }
    } else if (file->IsVerilog()) {
        opened = file_sort_veri_lex::OpenFile(path);
        if (opened) {
            file_sort_veri_lex::CollectUnits(file->GetLibrary());
            if (file_sort_veri_lex::IsRefused()) opened = 0;
            file_sort_veri_lex::EndScan();
        }
    }
    s_current_file = nullptr;
    if (!opened) {
        delete file;
        return nullptr;
    }
    if (file->IsVhdl()) {
        const Map *units = file->GetDeclaredUnits();
        unsigned declares_standard = 0;
        for (MapItem *item = units ? units->GetItem("standard") : nullptr; item; item = units->GetNextSameKeyItem(item))
            declares_standard = 1;
        if (!declares_standard || !Strings::equal_nocase(file->GetLibrary(), "std"))
            file->AddDependency(Strings::dup("standard"), Strings::dup("std"), DEP_PACKAGE);
    }
    EnterDeclaredUnits(file);
    return file;
}

void hdl_file_sort::EnterDeclaredUnits(HdlFile *file)
{
    if (!s_all_design_units) s_all_design_units = new Map(STRING_NOCASE_HASH);
    Map *units = ExactLibraryEntry(s_all_design_units, file->GetLibrary(), 1, STRING_NOCASE_HASH);
    const Map *declared = file->GetDeclaredUnits();
    if (!declared) return;
    MapIterator iter;
    for (iter.First(declared); MapItem *item = iter.Item(); iter.Next()) {
        DeclaredUnit *unit = DeclaredUnit::New(file, units, (unsigned)Num(item->Value()), (const char *)item->Key());
        units->Insert(unit->name, unit, 0, 1);
        IndexDeclaredUnit(unit);
    }
}

unsigned hdl_file_sort::GetModeOfExtension(const char *extension)
{
    if (!extension) return 0;
    if (!s_extension_modes) s_extension_modes = new Map(STRING_HASH);
    if (!s_extension_modes->Size()) {
        for (const ExtensionDefault &d : kDefaultExtensions)
            s_extension_modes->Insert(Strings::dup(d.extension), Word(d.mode));
    }
    return (unsigned)Num(s_extension_modes->GetValue(extension));
}

void hdl_file_sort::SetModeOfExtension(const char *extension, unsigned mode)
{
    if (!extension || !mode) return;
    if (!s_extension_modes) s_extension_modes = new Map(STRING_HASH);
    MapItem *item = s_extension_modes->GetItem(extension);
    if (item) s_extension_modes->Insert(item->Key(), Word(mode), 1);  // keeps its place
    else s_extension_modes->Insert(Strings::dup(extension), Word(mode));
}

void hdl_file_sort::ClearExtensionModes() { FreeMap(s_extension_modes, 0); }

void hdl_file_sort::RegisterStreamCallback(FileSortStreamCallback callback) { SetStreamCallback(callback); }

void hdl_file_sort::SetStreamCallback(FileSortStreamCallback callback) { s_stream_callback = callback; }

dravik_stream *hdl_file_sort::OpenFileStream(const char *path)
{
    return (s_stream_callback && path) ? s_stream_callback(path) : nullptr;
}

void hdl_file_sort::AddToLiblist(const char *library)
{
    if (!library) return;
    if (!s_liblist) s_liblist = new Set(STRING_HASH);
    if (s_liblist->Get(library)) return;
    s_liblist->Insert(Strings::dup(library));
}

void hdl_file_sort::AddIncludeDir(const char *directory)
{
    if (!directory) return;
    if (!s_include_dirs) s_include_dirs = new Array(4);
    s_include_dirs->InsertLast(Strings::dup(directory));
}

const Array *hdl_file_sort::GetIncludeDirs() { return s_include_dirs; }

void hdl_file_sort::SetIgnoreTranslateOff(unsigned flag) { s_ignore_translate_off = flag ? 1 : 0; }

unsigned hdl_file_sort::GetIgnoreTranslateOff() { return s_ignore_translate_off; }

unsigned hdl_file_sort::GetSortedFile(unsigned index, HdlFile **file)
{
    if (!s_registered_files || index >= s_registered_files->Size()) return 0;
    if (file) *file = (HdlFile *)s_registered_files->At(index);
    return 1;
}

unsigned hdl_file_sort::NumberOfFiles() { return s_registered_files ? s_registered_files->Size() : 0; }

// ==== Recording ====

HdlFile *hdl_file_sort::GetCurrentFile() { return s_current_file; }

unsigned hdl_file_sort::GetCurrentMode() { return s_current_mode; }

unsigned hdl_file_sort::GetMacroScope() { return s_macro_scope; }

unsigned hdl_file_sort::AddDeclaredUnit(const char *name, unsigned kind)
{
    if (!s_current_file || !name) return 0;
    return s_current_file->AddDeclaredUnit(name, kind);
}

unsigned hdl_file_sort::AddDependency(char *unit, char *library, unsigned flags)
{
    if (!s_current_file) {
        Strings::free(unit);
        Strings::free(library);
        return 0;
    }
    s_current_file->AddDependency(unit, library, flags);
    return 1;
}

unsigned hdl_file_sort::AddVisibleLibrary(const char *name)
{
    if (!name) return 0;
    if (!s_visible_libraries) s_visible_libraries = new Set(STRING_NOCASE_HASH);
    if (s_visible_libraries->Get(name)) return 0;
    char *copy = Strings::dup(name);
    s_visible_libraries->Insert(copy);
    if (s_few_visible_count < kFewVisible) s_few_visible[s_few_visible_count] = copy;
    s_few_visible_count++;
    return 1;
}

unsigned hdl_file_sort::IsVisibleLibrary(const char *name)
{
    if (!name || !s_visible_libraries) return 0;
    // Asked of every selected name: a file's few libraries are compared without a hash.
    if (s_few_visible_count <= kFewVisible) {
        // Most names differ from every library in their first character.
        const auto lower = [](unsigned char c) -> unsigned { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
        const unsigned first = lower((unsigned char)name[0]);
        for (unsigned i = 0; i < s_few_visible_count; i++)
            if (lower((unsigned char)s_few_visible[i][0]) == first && HashStringNoCase(name, s_few_visible[i]))
                return 1;
        return 0;
    }
    return s_visible_libraries->Get(name) ? 1 : 0;
}

const Set *hdl_file_sort::GetVisibleLibraries() { return s_visible_libraries; }

void hdl_file_sort::ClearVisibleLibraries()
{
    FreeStringSet(s_visible_libraries);
    s_few_visible_count = 0;
}

// ==== Resolution ====

HdlFile *hdl_file_sort::Resolve(FileDependency *dependency, HdlFile *requirer, Array *candidates, unsigned retry)
{
    if (candidates) candidates->Reset();
    if (!s_all_design_units || !dependency || !dependency->GetLibrary() || !requirer || !requirer->GetLibrary())
        return nullptr;
    const unsigned verilog = requirer->IsVerilog();
    const char *unit = dependency->GetPrimaryUnit();
    const char *library = dependency->GetLibrary();
    HdlFile *found = nullptr;

    // The requirer itself.
    if (IsWork(library)) {
        library = requirer->GetLibrary();
        if (requirer->DeclaresUnit(dependency, verilog)) found = requirer;
    } else {
        unsigned same = verilog ? Strings::equal(requirer->GetLibrary(), library)
                                : Strings::equal_nocase(requirer->GetLibrary(), library);
        if (same && requirer->DeclaresUnit(dependency, verilog)) found = requirer;
    }

    // The declared units of the library, most recently created spelling first.
    if (!found) {
        for (MapItem *item = s_all_design_units->GetItem(library); item;
             item = s_all_design_units->GetNextSameKeyItem(item)) {
            if (verilog && !Strings::equal((const char *)item->Key(), library)) continue;
            const Map *units = (const Map *)item->Value();
            if (unit || !candidates) {
                if (!unit) continue;
                found = FirstDeclaringFile(units, dependency, verilog);
                if (found) break;
            } else {
                candidates->InsertLast(units);
            }
        }
    }

    if (!unit) {
        // A file's own library brings no edges.
        if (candidates && (IsWork(dependency->GetLibrary()) ||
                           Strings::equal_nocase(dependency->GetLibrary(), requirer->GetLibrary())))
            candidates->Reset();
        return nullptr;
    }

    if (!found && !retry && s_liblist) {
        SetIterator iter;
        for (iter.First(s_liblist); SetItem *item = iter.Item(); iter.Next()) {
            const char *name = (const char *)item->Key();
            if (Strings::equal(name, "work")) continue;
            FileDependency *copy = new FileDependency(Strings::dup(name), Strings::dup(unit), dependency->GetFlags());
            HdlFile *file = Resolve(copy, requirer, nullptr, 1);
            if (file) {
                requirer->AppendDependency(copy);
                return file;
            }
            delete copy;
        }
    }
    return found;
}

// ==== Ordering ====

unsigned hdl_file_sort::ResolveAndSort()
{
    if (s_is_resolved) return 1;
    // Library directories and discovered files are made absolute against one working directory.
    unsigned cached = FileSystem::CacheCurrentDirectory();
    unsigned sorted = DiscoverAndSort();
    if (cached) FileSystem::ClearCurrentDirectory();
    return sorted;
}

unsigned hdl_file_sort::DiscoverAndSort()
{
    GetModeOfExtension(".v");
    IndexLibraryDirectories();
    if (!s_all_design_units) s_all_design_units = new Map(STRING_NOCASE_HASH);
    for (unsigned i = 0; s_required_units && i < s_required_units->Size(); i++)
        Discover((FileDependency *)s_required_units->At(i), nullptr, 0);
    if (!NumberOfFiles()) return 0;
    if (s_library_directories && s_library_directories->Size()) {
        for (unsigned i = 0; i < s_registered_files->Size(); i++) {
            HdlFile *file = (HdlFile *)s_registered_files->At(i);
            for (unsigned d = 0; file->GetDependencies() && d < file->GetDependencies()->Size(); d++) {
                FileDependency *dependency = (FileDependency *)file->GetDependencies()->At(d);
                if (dependency && dependency->GetPrimaryUnit()) Discover(dependency, file, 0);
            }
        }
    }
    FreeDirectoryIndex();
    s_is_resolved = 1;
    return Sort();
}

namespace {

// One file on the path of the ordering walk.
struct VisitFrame {
    HdlFile *file;
    unsigned next_dependency;  // index of the next dependency to look at
    Array *candidates;         // unit maps of a library-only dependency being walked
    unsigned candidate_map;    // index into candidates
    MapIterator candidate;     // position in that unit map
    unsigned walking_candidates;
};

Array *s_visit_frames = nullptr;  // VisitFrame*, kept from root to root of one ordering

void FreeVisitFrames()
{
    if (!s_visit_frames) return;
    for (unsigned i = 0; i < s_visit_frames->Size(); i++) {
        VisitFrame *frame = (VisitFrame *)s_visit_frames->At(i);
        delete frame->candidates;
        delete frame;
    }
    delete s_visit_frames;
    s_visit_frames = nullptr;
}

} // namespace

unsigned hdl_file_sort::Sort()
{
    if (!NumberOfFiles()) return 0;
    if (s_is_sorted) return 1;
    const unsigned count = s_registered_files->Size();
    // The uses of units are resolved first, file after file in the order of registration,
    // which keeps the walk below to the resolved files.
    for (unsigned i = 0; i < count; i++) {
        HdlFile *file = (HdlFile *)s_registered_files->At(i);
        // The index slots and records of the uses are spread over memory: fetch those of
        // the files two and four on while this one is resolved.
        if (i + 4 < count) PrefetchFileLookups((const HdlFile *)s_registered_files->At(i + 4), 0);
        if (i + 2 < count) PrefetchFileLookups((const HdlFile *)s_registered_files->At(i + 2), 1);
        file->_placed = 0;
        file->_visiting = 0;
        const Array *dependencies = file->GetDependencies();
        for (unsigned d = 0; dependencies && d < dependencies->Size(); d++) {
            FileDependency *dependency = (FileDependency *)dependencies->At(d);
            if (dependency && dependency->IsOrderingEdge() && dependency->GetPrimaryUnit())
                dependency->SetResolvedFile(Resolve(dependency, file, nullptr, 0));
        }
    }
    // The files in the order they are placed; each is placed once (its own flag says so).
    Array sorted(count);
    // Every file a walk enters is placed before the walk ends, and a placed file is never
    // entered again: a visiting flag left from earlier roots belongs to a placed file, so
    // the flags need not be cleared for the next root.
    for (unsigned i = 0; i < count; i++) VisitFile((HdlFile *)s_registered_files->At(i), &sorted);
    FreeVisitFrames();
    s_registered_files->Reset();
    s_registered_files->Append(&sorted);
    s_is_sorted = 1;
    ResetMacros();
    return 1;
}


// Depth-first, on an explicit stack: a file is placed after the files its dependencies
// resolve to, in the order the dependencies were recorded.
void hdl_file_sort::VisitFile(HdlFile *root, Array *sorted)
{
    // Frames are kept for the next root, so that an ordering allocates only as many frames
    // as its deepest path.
    if (!s_visit_frames) s_visit_frames = new Array(16);
    Array &frames = *s_visit_frames;  // VisitFrame*; the first depth of them are in use
    unsigned depth = 0;
    auto enter = [&](HdlFile *file) {
        // The file's own flags say whether it is placed or on the path already, without a lookup.
        if (file->_placed) return;
        if (file->_visiting) {
            Warning(0, "circular dependency found for file '%s' while ordering", file->GetPath());
            return;
        }
        file->_visiting = 1;
        if (depth == frames.Size()) frames.InsertLast(new VisitFrame());
        VisitFrame *frame = (VisitFrame *)frames.At(depth++);
        frame->file = file;
        // The walk reads the flags of every file the dependencies resolved to: fetch them
        // together rather than one miss after the other.
        if (const Array *dependencies = file->GetDependencies()) {
            for (unsigned d = 0; d < dependencies->Size(); d++) {
                const FileDependency *dependency = (const FileDependency *)dependencies->At(d);
                if (dependency && dependency->GetResolvedFile()) __builtin_prefetch(dependency->GetResolvedFile());
            }
        }
        frame->next_dependency = 0;
        frame->walking_candidates = 0;
        if (frame->candidates) frame->candidates->Reset();
    };
    enter(root);
    while (depth) {
        VisitFrame *frame = (VisitFrame *)frames.At(depth - 1);
        HdlFile *file = frame->file;
        if (frame->walking_candidates) {
            // The files that declare units of a library used as a whole, in entry order.
            MapItem *item = frame->candidate.Item();
            while (!item && frame->candidate_map + 1 < frame->candidates->Size()) {
                frame->candidate_map++;
                frame->candidate.First((const Map *)frame->candidates->At(frame->candidate_map));
                item = frame->candidate.Item();
            }
            if (!item) {
                frame->walking_candidates = 0;
                continue;
            }
            frame->candidate.Next();
            HdlFile *declaring = ((const DeclaredUnit *)item->Value())->file;
            if (declaring && declaring != file) enter(declaring);
            continue;
        }
        const Array *dependencies = file->GetDependencies();
        if (!dependencies || frame->next_dependency >= dependencies->Size()) {
            sorted->InsertLast(file);
            file->_placed = 1;
            depth--;
            continue;
        }
        FileDependency *dependency = (FileDependency *)dependencies->At(frame->next_dependency++);
        if (!dependency || !dependency->IsOrderingEdge()) continue;
        if (dependency->GetPrimaryUnit()) {
            // Resolved before the walk.
            HdlFile *found = dependency->GetResolvedFile();
            if (found && found != file) enter(found);
            continue;
        }
        // A use of a library as a whole: the files that declare its units.
        if (!frame->candidates) frame->candidates = new Array(2);
        Array *candidates = frame->candidates;
        HdlFile *found = Resolve(dependency, file, candidates, 0);
        if (found) {
            dependency->SetResolvedFile(found);
            if (found != file) enter(found);
        } else if (candidates->Size()) {
            frame->walking_candidates = 1;
            frame->candidate_map = 0;
            frame->candidate.First((const Map *)candidates->At(0));
        }
    }
}

// ==== Discovery ====

unsigned hdl_file_sort::AddLibraryDirectory(const char *directory, const char *library)
{
    if (!directory) return 0;
    if (!s_library_directories) s_library_directories = new Array(4);
    s_library_directories->InsertLast(new LibraryDirectory(directory, library));
    return 1;
}

void hdl_file_sort::SetModeOfDirectoryExtension(const char *directory, const char *extension, unsigned mode)
{
    if (!directory || !extension || !mode) return;
    char *absolute = FileSystem::AbsolutePath(directory, 1);
    if (!absolute) return;
    if (!s_directory_ext_modes) s_directory_ext_modes = new Map(STRING_HASH);
    Map *modes = (Map *)s_directory_ext_modes->GetValue(absolute);
    if (!modes) {
        modes = new Map(STRING_HASH);
        s_directory_ext_modes->Insert(Strings::dup(absolute), modes);
    }
    MapItem *old = modes->GetItem(extension);
    if (old) {
        Strings::free((const char *)old->Key());
        modes->RemoveItem(old);
    }
    modes->Insert(Strings::dup(extension), Word(mode));
    Strings::free(absolute);
}

void hdl_file_sort::AddKnownUnit(const char *unit, const char *library)
{
    if (!unit) return;
    if (!s_known_units) s_known_units = new Map(STRING_HASH);
    s_known_units->Insert(unit, library);
}

unsigned hdl_file_sort::IsKnownUnit(const char *unit, const char *library)
{
    if (!unit || !s_known_units) return 0;
    MapItem *item = s_known_units->GetItem(unit);
    if (!item) return 0;
    const char *known_library = (const char *)item->Value();
    return (!known_library || Strings::equal(known_library, library)) ? 1 : 0;
}

unsigned hdl_file_sort::AddRequiredUnit(const char *unit, const char *library)
{
    if (!unit) return 0;
    if (!s_required_units) s_required_units = new Array(2);
    s_required_units->InsertLast(new FileDependency(Strings::dup(library ? library : "work"), Strings::dup(unit), 0));
    s_is_resolved = 0;
    return 1;
}

void hdl_file_sort::IndexLibraryDirectories()
{
    if (!s_library_directories || !s_library_directories->Size()) return;
    if (!s_directory_units) s_directory_units = new Map(STRING_NOCASE_HASH);
    const Map *extensions = s_extension_modes;
    for (unsigned i = 0; i < s_library_directories->Size(); i++) {
        LibraryDirectory *directory = (LibraryDirectory *)s_library_directories->At(i);
        Map *names = ExactLibraryEntry(s_directory_units, directory->GetLibrary(), 1, STRING_NOCASE_HASH);
        const Map *listing = directory->GetListing(extensions);
        MapIterator iter;
        for (iter.First(listing); MapItem *item = iter.Item(); iter.Next()) {
            const char *name = (const char *)item->Key();
            char *base = Strings::dup(name);
            char *dot = strrchr(base, '.');
            if (dot) *dot = 0;
            Set *directories = (Set *)names->GetValue(base);
            if (!directories) {
                directories = new Set(POINTER_HASH);
                names->Insert(base, directories);
            } else {
                Strings::free(base);
            }
            directories->Insert(directory);
        }
    }
}

unsigned hdl_file_sort::Discover(FileDependency *dependency, HdlFile *requirer, unsigned retry)
{
    if (!dependency) return 0;
    // No library file is named after a macro.
    if (dependency->GetFlags() & DEP_MACRO) return 0;
    const char *unit = dependency->GetPrimaryUnit();
    if (IsKnownUnit(unit, dependency->GetLibrary())) return 1;
    const char *library = (IsWork(dependency->GetLibrary()) && requirer) ? requirer->GetLibrary()
                                                                          : dependency->GetLibrary();
    const unsigned exact = (requirer && requirer->IsVerilog()) ? 1 : 0;

    // Registered declarations in any library, of files not registered by discovery.
    if (unit && s_all_design_units) {
        MapIterator iter;
        for (iter.First(s_all_design_units); MapItem *item = iter.Item(); iter.Next()) {
            const Map *units = (const Map *)item->Value();
            for (MapItem *decl = units->GetItem(unit); decl; decl = units->GetNextSameKeyItem(decl)) {
                if (exact && !Strings::equal((const char *)decl->Key(), unit)) continue;
                if (!((const DeclaredUnit *)decl->Value())->file->IsMarked()) return 1;
            }
        }
    }

    // Units the readers have analysed already.
    if (unit) {
        if (vhdl_file::GetEntityOrConfigurationInAnyLibrary(unit, 0, exact ? 0 : 1)) return 1;
        if (veri_file::GetModuleFromAnyLibrary(unit, exact, 0)) return 1;
    }

    // The library directories of the library.
    if (s_directory_units && library && unit) {
        Array sets(4);
        for (MapItem *item = s_directory_units->GetItem(library); item;
             item = s_directory_units->GetNextSameKeyItem(item)) {
            if (exact && !Strings::equal((const char *)item->Key(), library)) continue;
            const Map *names = (const Map *)item->Value();
            if (const Set *directories = (const Set *)names->GetValue(unit)) sets.InsertLast(directories);
            if (exact) break;
        }
        for (unsigned pass = 0; pass < (exact ? 2u : 1u); pass++) {
            const unsigned case_sensitive = exact && pass == 0;
            for (unsigned s = 0; s < sets.Size(); s++) {
                SetIterator iter;
                for (iter.First((const Set *)sets.At(s)); SetItem *item = iter.Item(); iter.Next()) {
                    if (((LibraryDirectory *)item->Key())->FindUnitFile(dependency, s_extension_modes, case_sensitive))
                        return 1;
                }
            }
        }
    }
    if (retry) return 0;

    // The same in each library of the liblist.
    if (s_liblist && unit) {
        SetIterator iter;
        for (iter.First(s_liblist); SetItem *item = iter.Item(); iter.Next()) {
            const char *name = (const char *)item->Key();
            if (Strings::equal(name, "work")) continue;
            FileDependency *copy = new FileDependency(Strings::dup(name), Strings::dup(unit),
                                                      dependency->GetFlags() & (DEP_COMPONENT | DEP_INSTANCE));
            if (Discover(copy, requirer, 1)) {
                if (requirer) requirer->AppendDependency(copy);
                else delete copy;
                return 1;
            }
            delete copy;
        }
    }
    return 0;
}

// ==== Tables ====

void hdl_file_sort::InitVerilogKeywords()
{
    if (!s_verilog_keywords.built) s_verilog_keywords.Build();
}

const VeriKeywordInfo *hdl_file_sort::GetVerilogKeywordInfo(const char *word)
{
    return word ? GetVerilogKeywordInfo(word, Strings::len(word)) : nullptr;
}

const VeriKeywordInfo *hdl_file_sort::GetVerilogKeywordInfo(const char *word, unsigned long length)
{
    if (!word) return nullptr;
    InitVerilogKeywords();
    return s_verilog_keywords.MayHold(word, length) ? s_verilog_keywords.Find(word, length) : nullptr;
}

unsigned hdl_file_sort::IsVerilogKeyword(const char *word, unsigned mode)
{
    const VeriKeywordInfo *info = GetVerilogKeywordInfo(word);
    if (!info || !info->level) return 0;
    switch (info->level) {
    case 1: return 1;
    case 2: return mode >= 2 && mode <= 7;
    case 3: return mode >= 3 && mode <= 6;
    case 4: return mode >= 4 && mode <= 6;
    case 5: return mode >= 5 && mode <= 6;
    case 6: return mode == 6;
    case 7: return mode == 7;
    default: return 0;
    }
}

int hdl_file_sort::GetVerilogToken(const char *word)
{
    if (!word || !*word) return 0;
    const VeriKeywordInfo *info = GetVerilogKeywordInfo(word);
    return (info && info->level) ? info->token : 0;
}

void hdl_file_sort::InitDirectives()
{
    if (s_verilog_directives) return;
    s_verilog_directives = new Map(STRING_HASH, 31);
    for (const DirectiveEntry &directive : kDirectives) {
        s_verilog_directives->Insert(directive.name, directive.argument);
        s_directive_starts[(unsigned char)directive.name[0]] = 1;
    }
}

unsigned hdl_file_sort::IsDirective(const char *name)
{
    if (!name) return 0;
    InitDirectives();
    return s_directive_starts[(unsigned char)name[0]] && s_verilog_directives->GetItem(name) ? 1 : 0;
}

void hdl_file_sort::InitPragmaTriggers()
{
    if (!s_veri_pragma_triggers) {
        s_veri_pragma_triggers = new Set(STRING_HASH, 11);
        for (const char *word : kVeriPragmaTriggers) s_veri_pragma_triggers->Insert(Strings::dup(word));
    }
    if (!s_vhdl_pragma_triggers) {
        s_vhdl_pragma_triggers = new Set(STRING_NOCASE_HASH, 11);
        for (const char *word : kVhdlPragmaTriggers) s_vhdl_pragma_triggers->Insert(Strings::dup(word));
    }
}

unsigned hdl_file_sort::IsVeriPragmaTrigger(const char *word)
{
    if (!word) return 0;
    InitPragmaTriggers();
    return s_veri_pragma_triggers->Get(word) ? 1 : 0;
}

unsigned hdl_file_sort::IsVhdlPragmaTrigger(const char *word)
{
    if (!word) return 0;
    InitPragmaTriggers();
    return s_vhdl_pragma_triggers->Get(word) ? 1 : 0;
}

// ==== Macros ====

namespace {

// Removes a macro from a table and its formals table, freeing the texts; 1 when it was there.
unsigned RemoveMacro(Map *macros, Map *formals, const char *name)
{
    MapItem *item = macros ? macros->GetItem(name) : nullptr;
    if (!item) return 0;
    char *key = (char *)item->Key();
    char *value = (char *)item->Value();
    if (formals) {
        if (MapItem *formal = formals->GetItem(name)) {
            Strings::free((const char *)formal->Value());
            formals->RemoveItem(formal);
        }
    }
    macros->RemoveItem(item);
    Strings::free(key);
    Strings::free(value);
    return 1;
}

void FreeMacroTables(Map *&macros, Map *&formals)
{
    if (formals) {
        MapIterator iter;
        for (iter.First(formals); MapItem *item = iter.Item(); iter.Next()) Strings::free((const char *)item->Value());
        delete formals;
        formals = nullptr;
    }
    FreeMap(macros, 1);
}

unsigned IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }
unsigned IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The next macro reference of a body from p on, skipping comments, strings and escaped
// names: the position just after its backquote, or null at the end of the text.
const char *NextReference(const char *body, const char *p)
{
    while (*p) {
        char c = *p;
        char before = p > body ? p[-1] : 0;
        if (c == '`') return p + 1;
        if (c == '/' && p[1] == '*') {
            const char *end = strstr(p + 1, "*/");
            if (!end) return nullptr;
            p = end + 2;
        } else if (c == '\\' && (p == body || (before != '\\' && before != '`'))) {
            p++;
            while (*p && !IsWhite(*p)) p++;
            if (!*p) return nullptr;
            p++;
        } else if (c == '"' && (p == body || (before != '\\' && before != '`'))) {
            p++;
            while (*p && !(*p == '"' && p[-1] != '\\')) p++;
            if (!*p) return nullptr;
            p++;
        } else {
            p++;
        }
    }
    return nullptr;
}

// One macro body being walked by the recursion check.
struct RecursionFrame {
    char *name;          // owned copy; the top frame's name too
    const char *body;    // the text walked now
    const char *next;    // position in it
    unsigned phase;      // 0 the source body, 1 the command-line value, 2 done
};

} // namespace

unsigned hdl_file_sort::DefineCommandLineMacro(const char *name, const char *value, const char *formals)
{
    if (!name) return 0;
    ForgetRecursionAnswers();
    unsigned had = RemoveMacro(s_cmdline_macros, s_cmdline_formals, name);
    if (!s_cmdline_macros) s_cmdline_macros = new Map(STRING_HASH);
    char *key = Strings::dup(name);
    s_cmdline_macros->Insert(key, Strings::dup(value));
    if (formals) {
        if (!s_cmdline_formals) s_cmdline_formals = new Map(STRING_HASH);
        s_cmdline_formals->Insert(key, Strings::dup(formals));
    }
    return had;
}

unsigned hdl_file_sort::DefineMacro(const char *name, const char *body, const char *formals, const char *)
{
    if (!name || IsCommandLineMacro(name)) return 0;
    ForgetRecursionAnswers();
    unsigned had = 0;
    while (RemoveMacro(s_source_macros, s_source_formals, name)) had = 1;
    if (s_cmdline_formals) {
        if (MapItem *formal = s_cmdline_formals->GetItem(name)) {
            Strings::free((const char *)formal->Value());
            s_cmdline_formals->RemoveItem(formal);
        }
    }
    if (!s_source_macros) s_source_macros = new Map(STRING_HASH);
    char *key = Strings::dup(name);
    s_source_macros->Insert(key, Strings::dup(body));
    if (formals) {
        if (!s_source_formals) s_source_formals = new Map(STRING_HASH);
        s_source_formals->Insert(key, Strings::dup(formals));
    }
    return had;
}

unsigned hdl_file_sort::UndefineMacro(const char *name)
{
    if (!name) return 0;
    ForgetRecursionAnswers();
    unsigned source = RemoveMacro(s_source_macros, s_source_formals, name);
    unsigned cmdline = RemoveMacro(s_cmdline_macros, s_cmdline_formals, name);
    return (source || cmdline) ? 1 : 0;
}

unsigned hdl_file_sort::IsCommandLineMacro(const char *name)
{
    return (name && s_cmdline_macros && s_cmdline_macros->GetItem(name)) ? 1 : 0;
}

unsigned hdl_file_sort::IsDefined(const char *name)
{
    if (!name) return 0;
    if (IsCommandLineMacro(name)) return 1;
    if (s_source_macros && s_source_macros->GetItem(name)) return 1;
    return IsDirective(name);
}

const char *hdl_file_sort::GetMacroFormals(const char *name)
{
    if (!name) return nullptr;
    if (s_source_formals) {
        if (const char *formals = (const char *)s_source_formals->GetValue(name)) return formals;
    }
    return s_cmdline_formals ? (const char *)s_cmdline_formals->GetValue(name) : nullptr;
}

const char *hdl_file_sort::GetMacroName(const char *name)
{
    if (!name) return nullptr;
    InitDirectives();
    if (MapItem *item = s_verilog_directives->GetItem(name)) return (const char *)item->Key();
    if (MapItem *item = s_cmdline_macros ? s_cmdline_macros->GetItem(name) : nullptr) return (const char *)item->Key();
    if (MapItem *item = s_source_macros ? s_source_macros->GetItem(name) : nullptr) return (const char *)item->Key();
    return nullptr;
}

const char *hdl_file_sort::GetMacroValue(const char *name)
{
    if (!name) return nullptr;
    InitDirectives();
    if (MapItem *item = s_verilog_directives->GetItem(name)) return (const char *)item->Value();
    if (MapItem *item = s_cmdline_macros ? s_cmdline_macros->GetItem(name) : nullptr) return (const char *)item->Value();
    if (MapItem *item = s_source_macros ? s_source_macros->GetItem(name) : nullptr) return (const char *)item->Value();
    return nullptr;
}

unsigned hdl_file_sort::FindMacro(const char *name, const char **stored, const char **value, const char **formals)
{
    if (!name) return 0;
    MapItem *item = s_cmdline_macros ? s_cmdline_macros->GetItem(name) : nullptr;
    if (!item) item = s_source_macros ? s_source_macros->GetItem(name) : nullptr;
    if (!item) return 0;
    if (stored) *stored = (const char *)item->Key();
    if (value) *value = (const char *)item->Value();
    if (formals) *formals = (s_source_formals || s_cmdline_formals) ? GetMacroFormals(name) : nullptr;
    return 1;
}

// A depth-first walk over the macro references, on an explicit stack. The names on the
// stack (and those in visited) are being expanded: reaching one again is recursion. The
// answer for every macro fully walked is kept until the next definition change, so a macro
// named many times is walked once.
unsigned hdl_file_sort::CheckMacroRecursion(const char *name, const char *body, Set *visited)
{
    if (!name) return 0;
    if ((!s_source_macros && !s_cmdline_macros) || !body) return 1;
    // Kept answers hold only for a walk that starts from nothing (visited empty).
    const unsigned keep = !visited || !visited->Size();
    if (!s_recursion_answers) s_recursion_answers = new Map(STRING_HASH);
    // The macro's own body: its kept answer, when there is one.
    const char *own_value = nullptr;
    const unsigned own_body = FindMacro(name, nullptr, &own_value, nullptr) && body == own_value;
    if (keep && own_body) {
        if (unsigned known = (unsigned)Num(s_recursion_answers->GetValue(name))) return known == 1;
    }
    Set path(STRING_HASH);
    Set walked(STRING_HASH);  // fully walked in this call: no recursion below them
    Array stack(8);
    auto push = [&](const char *macro, const char *text, unsigned phase) {
        RecursionFrame *frame = new RecursionFrame{Strings::dup(macro), text, text, phase};
        path.Insert(frame->name);
        stack.InsertLast(frame);
    };
    auto bodies = [](const char *macro, unsigned phase) -> const char * {
        Map *table = phase == 0 ? s_source_macros : s_cmdline_macros;
        return table ? (const char *)table->GetValue(macro) : nullptr;
    };
    unsigned answer = 1;
    push(name, body, 2);  // the top walks the given body only
    while (stack.Size()) {
        RecursionFrame *frame = (RecursionFrame *)stack.GetLast();
        const char *p = frame->next ? NextReference(frame->body, frame->next) : nullptr;
        if (!p) {
            // This body is done; the next body of the same macro, or the macro is done.
            if (frame->phase < 1) {
                frame->phase++;
                frame->body = frame->next = bodies(frame->name, frame->phase);
                continue;
            }
            if (keep && (stack.Size() > 1 || own_body) && !s_recursion_answers->GetItem(frame->name))
                s_recursion_answers->Insert(Strings::dup(frame->name), Word(1));
            if (stack.Size() > 1) walked.Insert(Strings::dup(frame->name));
            path.Remove(frame->name);
            Strings::free(frame->name);
            delete frame;
            stack.RemoveLast();
            continue;
        }
        const char *end = p;
        while (IsNameChar(*end)) end++;
        frame->next = end;
        unsigned long length = (unsigned long)(end - p);
        if (!length) continue;  // a backquote that names nothing
        char *reference = Strings::allocate(length);
        memcpy(reference, p, length);
        reference[length] = 0;
        unsigned known = (unsigned)Num(s_recursion_answers->GetValue(reference));
        if (path.Get(reference) || (visited && visited->Get(reference)) || known == 2) {
            answer = 0;
            Strings::free(reference);
            break;
        }
        if (known == 1 || walked.Get(reference)) {
            Strings::free(reference);
            continue;
        }
        const char *first = bodies(reference, 0);
        push(reference, first, 0);
        Strings::free(reference);
        if (!first) ((RecursionFrame *)stack.GetLast())->next = nullptr;
    }
    // What is left on the stack reaches the recursion.
    while (stack.Size()) {
        RecursionFrame *frame = (RecursionFrame *)stack.RemoveLast();
        if (keep && (stack.Size() || own_body) && !s_recursion_answers->GetItem(frame->name))
            s_recursion_answers->Insert(Strings::dup(frame->name), Word(2));
        Strings::free(frame->name);
        delete frame;
    }
    SetIterator iter;
    for (iter.First(&walked); SetItem *item = iter.Item(); iter.Next()) Strings::free((const char *)item->Key());
    return answer;
}

void hdl_file_sort::ResetFileMacros()
{
    ForgetRecursionAnswers();
    FreeMacroTables(s_source_macros, s_source_formals);
}

void hdl_file_sort::ResetMacros()
{
    ResetFileMacros();
    FreeMacroTables(s_cmdline_macros, s_cmdline_formals);
}

// ==== Messages ====

const char *hdl_file_sort::GetMessageId(const char *format)
{
    return LookupMessageId(s_message_ids, kMessages, sizeof kMessages / sizeof kMessages[0], format);
}

void hdl_file_sort::Emit(unsigned type, LineFileWord location, const char *format, va_list args)
{
    MessagePrinter::EmitV((MessageType)type, GetMessageId(format), location, format, args);
}

void hdl_file_sort::Error(LineFileWord location, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Emit(MESSAGE_ERROR, location, format, args);
    va_end(args);
}

void hdl_file_sort::Warning(LineFileWord location, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Emit(MESSAGE_WARNING, location, format, args);
    va_end(args);
}

void hdl_file_sort::Info(LineFileWord location, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Emit(MESSAGE_INFO, location, format, args);
    va_end(args);
}

// ==== Resets ====

void hdl_file_sort::Reset()
{
    FreeDesignUnits();
    FreeMapOfMaps(s_files_by_library, 0);
    FreeDirectoryIndex();
    if (s_registered_files) {
        for (unsigned i = 0; i < s_registered_files->Size(); i++) delete (HdlFile *)s_registered_files->At(i);
        delete s_registered_files;
        s_registered_files = nullptr;
    }
    if (s_library_directories) {
        for (unsigned i = 0; i < s_library_directories->Size(); i++)
            delete (LibraryDirectory *)s_library_directories->At(i);
        delete s_library_directories;
        s_library_directories = nullptr;
    }
    if (s_required_units) {
        for (unsigned i = 0; i < s_required_units->Size(); i++) delete (FileDependency *)s_required_units->At(i);
        delete s_required_units;
        s_required_units = nullptr;
    }
    ClearExtensionModes();
}

void hdl_file_sort::ResetAll()
{
    Reset();
    ClearVisibleLibraries();
    delete s_current_file;
    s_current_file = nullptr;
    delete s_message_ids;
    s_message_ids = nullptr;
    file_sort_veri_lex::ResetUnitDepth();
    ResetMacros();
    delete s_verilog_directives;
    s_verilog_directives = nullptr;
    FileSortFreeStrings(s_include_dirs);
    delete s_known_units;
    s_known_units = nullptr;
    FreeMapOfMaps(s_directory_ext_modes, 1);
    FreeStringSet(s_liblist);
    FreeStringSet(s_veri_pragma_triggers);
    FreeStringSet(s_vhdl_pragma_triggers);
}
