// User libraries of uselib directives: options, pending unit names, and their resolution
// through library directories, library files and other libraries.
#include "VeriUserLibrary.h"

#include "Array.h"
#include "FileSystem.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "veri_file.h"
#include "veri_yacc_values.h"

namespace {

// The user library on whose behalf units are being resolved. ResolveUselibUnits sets it and puts
// the former value back at the end; while it is set, AddModule of a lib= library also updates the
// references of the units it records. Neither of these two pointers owns its library.
VeriUserLibrary *s_present = nullptr;
VeriUserLibrary *s_command_line = nullptr;

const char *const k_mix_message = "illegal use of `uselib directive : cannot mix lib with file|dir|libext";
const char *const k_open_failure_id = "VERI-1517";

// The pointer is passed by reference and set to null, so a second call on the same member does
// nothing.
void FreeStringArray(Array *&array)
{
    if (!array) return;
    for (unsigned i = 0; i < array->Size(); i++) Strings::free((const char *)array->At(i));
    delete array;
    array = nullptr;
}

// The keys are freed during the walk and the set directly afterwards, with no lookup in between
// that could read a freed key.
void FreeStringSet(Set *&set)
{
    if (!set) return;
    SetIterator iter;
    for (iter.First(set); SetItem *item = iter.Item(); iter.Next()) Strings::free((const char *)item->Key());
    delete set;
    set = nullptr;
}

// Frees the owned keys (and, when asked, the owned string values) and the map.
void FreeStringMap(Map *&map, unsigned free_values)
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

const char *KindText(const VeriModule *unit) { return VeriNode::PrintToken(unit->GetKeyword()); }

// The newest unit of the name in the library's own table (no lookup through other
// libraries, no miss cache), or null.
VeriModule *UnitInTable(const VeriLibrary *library, const char *name)
{
    Map *table = library ? library->GetModuleTable() : nullptr;
    return table && name ? (VeriModule *)table->GetValue(name) : nullptr;
}

// The first package (compilation units included) of the library, or null.
VeriModule *FirstPackage(const VeriLibrary *library, unsigned skip_compilation_units)
{
    // The scan starts at position 0 on each call, because TakePackages removes the package it was
    // given before it asks for the next one.
    Map *table = library ? library->GetModuleTable() : nullptr;
    for (unsigned i = 0; table && i < table->Size(); i++) {
        VeriModule *unit = (VeriModule *)table->GetValueAt(i);
        if (unit->IsPackage() && !(skip_compilation_units && unit->IsCompilationUnit())) return unit;
    }
    return nullptr;
}

}  // namespace

// ---- Options ----

VeriFileDirLibOption::VeriFileDirLibOption(const char *name) : _name(Strings::dup(name ? name : ""))
{
    // Trailing slashes are cut so that a path joined later as directory, "/" and entry has one
    // separator: "rtl//" is stored as "rtl".
    unsigned long n = Strings::len(_name);
    while (n > 0 && _name[n - 1] == '/') _name[--n] = 0;
}

VeriFileDirLibOption::~VeriFileDirLibOption() { Strings::free(_name); }

// ---- The library ----

VeriUserLibrary::VeriUserLibrary(unsigned made_by_uselib)
    : VeriLibrary(), _options(nullptr), _extensions(nullptr), _pending(nullptr), _pending_count(0),
      _collected(nullptr), _flags(made_by_uselib ? (unsigned)FLAG_USELIB : 0u), _borrowed(nullptr),
      _searched(nullptr), _file_units(nullptr)
{
    // Balanced by NoteUserLibrary(-1) in the destructor.
    NoteUserLibrary(1);
}

VeriUserLibrary::~VeriUserLibrary()
{
    if (_options) {
        for (unsigned i = 0; i < _options->Size(); i++) delete (VeriFileDirLibOption *)_options->At(i);
        delete _options;
    }
    FreeStringArray(_extensions);
    ClearPendingUnits();
    FreeCollectedNames();
    // The recorded values are duplicated library names owned by the map, so they are freed too.
    // The pending map holds markers instead, which is why ClearPendingUnits asks for its keys
    // only.
    FreeStringMap(_borrowed, 1);
    FreeSearched();
    // The static pointers are dropped here, otherwise GetPresent or GetCommandLine would hand out
    // a deleted library.
    if (s_present == this) s_present = nullptr;
    if (s_command_line == this) s_command_line = nullptr;
    NoteUserLibrary(-1);
}

unsigned VeriUserLibrary::HasNoUselibOptions() const { return !_options || !_options->Size(); }

// This only reports. The Add methods carry on and store the option even after the error.
void VeriUserLibrary::CheckMix(unsigned mixed)
{
    if (mixed) MessagePrinter::Emit(MESSAGE_ERROR, VeriNode::GetMessageId(k_mix_message), 0, "%s", k_mix_message);
}

void VeriUserLibrary::AddUselibDir(const char *dir)
{
    if (!dir) return;
    CheckMix(HasUselibLib());
    if (!_options) _options = new Array(2);
    _options->InsertLast(new VeriDirOption(dir));
}

void VeriUserLibrary::AddUselibFile(const char *file)
{
    if (!file) return;
    CheckMix(HasUselibLib());
    if (!_options) _options = new Array(2);
    _options->InsertLast(new VeriFileOption(file));
}

void VeriUserLibrary::AddUselibLibext(const char *ext)
{
    if (!ext) return;
    CheckMix(HasUselibLib());
    if (!_extensions) _extensions = new Array(2);
    _extensions->InsertLast(Strings::dup(ext));
}

void VeriUserLibrary::AddUselibLib(const char *lib)
{
    if (!lib) return;
    // The test must run before the flag is set. With dir= stored and no lib= yet, the flag is
    // clear and the options are not empty, so the mix is reported; a second lib= after a first one
    // finds the flag set and passes, unless extensions were given.
    CheckMix((_extensions && _extensions->Size()) || (!HasUselibLib() && _options && _options->Size()));
    if (!_options) _options = new Array(2);
    _options->InsertLast(new VeriLibOption(lib));
    // From here on AddModule records names instead of taking units, and UserLookUp answers from
    // the recorded libraries.
    _flags |= FLAG_HAS_LIB;
}

// ---- Units ----

unsigned VeriUserLibrary::AddModule(VeriModule *unit, unsigned refuse_after_errors)
{
    // Without any lib= option the base class takes the unit into this library's own table. With
    // one, the unit stays in its library and just the pair of unit name and library name is kept
    // in _borrowed.
    if (!unit || RefusedAfterErrors(unit, refuse_after_errors)) return 0;
    if (!HasUselibLib()) return VeriLibrary::AddModule(unit, refuse_after_errors);
    // A lib= library only records where the unit lives.
    VeriLibrary *own = unit->GetLibrary();
    const char *name = unit->Name();
    if (!own || !name || !own->GetName()) {
        // A unit without library has nowhere to stay; it is refused (and deleted).
        if (!own) delete unit;
        return 0;
    }
    if (!_borrowed) _borrowed = new Map(STRING_HASH);
    MapItem *record = _borrowed->GetItem(name);
    // A first record owns copies of both strings. Recording the same name from the same library
    // again changes nothing and still counts as success.
    if (!record) {
        _borrowed->Insert(Strings::dup(name), Strings::dup(own->GetName()));
    } else if (!Strings::equal((const char *)record->Value(), own->GetName())) {
        // Say 'fifo' is recorded from libA and now comes from libB. With the variable set, the
        // record stays on libA and 0 is returned; otherwise a warning is given and the record
        // moves to libB.
        if (RuntimeVariables::GetInt("veri_do_not_overwrite_modules")) {
            unit->Warning("design element '%s' is previously defined; ignoring this definition", name);
            return 0;
        }
        unit->Warning("overwriting previous definition of %s '%s'", KindText(unit), name);
        Strings::free((const char *)record->Value());
        // The existing key is reused and the last argument forces the replacement, so only the old
        // value has to be freed.
        _borrowed->Insert(record->Key(), Strings::dup(own->GetName()), 1);
    }
    if (s_present) UpdateUnitReferences(unit, this);
    return 1;
}

// Shared body of the three Get methods; kind is 0 for a module, 1 for a package and 2 for a
// configuration. A lookup may first resolve all the pending names, which can read files and change
// the current work library for a while. Lookups made during that resolution return from
// ResolveUselibUnits at once because of its flag.
VeriModule *VeriUserLibrary::UserLookUp(const char *name, unsigned case_sensitive, unsigned restore, unsigned kind)
{
    // Not while a given file is parsed: what the later files declare is not known yet, so a
    // search then would take from the library a unit that one of them declares.
    if (_pending && !(VeriParserEngine::IsParsing() && !veri_file::GetUserLibraryPhase())) ResolveUselibUnits();
    if (HasUselibLib()) {
        // Borrowed units answer from the library they stay in.
        const char *record = GetBorrowedLibraryName(name);
        // The map is keyed by exact spelling, so a lookup without case has to walk all records
        // when the exact key misses. The first match in map order wins.
        if (!record && !case_sensitive && name && _borrowed) {
            MapIterator iter;
            for (iter.First(_borrowed); MapItem *item = iter.Item(); iter.Next())
                if (Strings::equal_nocase((const char *)item->Key(), name)) {
                    record = (const char *)item->Value();
                    break;
                }
        }
        VeriLibrary *library = record ? veri_file::GetLibrary(record, 0, 1) : nullptr;
        // A record that names this very library would send the lookup straight back here without
        // end.
        if (!library || library == this) return nullptr;
        if (kind == 1) return library->GetPackage(name, case_sensitive, restore);
        if (kind == 2) return library->GetConfiguration(name, case_sensitive, restore);
        return library->GetModule(name, case_sensitive, restore);
    }
    if (kind == 1) return VeriLibrary::GetPackage(name, case_sensitive, restore);
    if (kind == 2) return VeriLibrary::GetConfiguration(name, case_sensitive, restore);
    return VeriLibrary::GetModule(name, case_sensitive, restore);
}

VeriModule *VeriUserLibrary::GetModule(const char *name, unsigned case_sensitive, unsigned restore)
{
    return UserLookUp(name, case_sensitive, restore, 0);
}

VeriModule *VeriUserLibrary::GetPackage(const char *name, unsigned case_sensitive, unsigned restore)
{
    return UserLookUp(name, case_sensitive, restore, 1);
}

VeriModule *VeriUserLibrary::GetConfiguration(const char *name, unsigned case_sensitive, unsigned restore)
{
    return UserLookUp(name, case_sensitive, restore, 2);
}

// Exact spelling only. The string returned belongs to the record: it is freed when the name is
// recorded from another library or when this library is destroyed.
const char *VeriUserLibrary::GetBorrowedLibraryName(const char *name) const
{
    return name && _borrowed ? (const char *)_borrowed->GetValue(name) : nullptr;
}

// Adds to names what the units of this library instantiate but the library does not hold. visited
// stops the walk when libraries or units lead back to one already seen.
void VeriUserLibrary::CollectInstantiatedUnits(Set *names, Set *visited, Set *defined)
{
    if (!names || !visited || visited->Get(this)) return;
    visited->Insert(this);
    Map *table = GetModuleTable();
    if (!table) return;
    // The instantiated names apart first: only those neither defined by this library nor
    // declared inside the instantiating unit are wanted.
    Set instantiated(STRING_HASH);
    for (unsigned i = 0; i < table->Size(); i++) {
        VeriModule *unit = (VeriModule *)table->GetValueAt(i);
        // Each unit gets a set of its own, because the test for local declarations below uses the
        // scope of that unit alone: a name nested in one unit may still be wanted by another.
        Set own(STRING_HASH);
        unit->CollectInstantiatedUnits(&own, visited, defined);
        SetIterator iter;
        for (iter.First(&own); SetItem *item = iter.Item(); iter.Next()) {
            const char *name = (const char *)item->Key();
            VeriScope *scope = unit->LocalScope();
            VeriIdDef *declared = scope ? scope->FindLocal(name) : nullptr;
            // A local identifier of the same name excludes the instantiated name only if it
            // denotes a module; one of another kind does not hide it.
            if (!declared || !declared->IsModuleId()) instantiated.Insert(name);
        }
    }
    SetIterator iter;
    // This waits until all units are walked. The keys are passed on without being copied, so names
    // must not free them.
    for (iter.First(&instantiated); SetItem *item = iter.Item(); iter.Next())
        if (!table->GetItem(item->Key())) names->Insert(item->Key());
    if (defined)
        for (unsigned i = 0; i < table->Size(); i++) defined->Insert(table->GetKeyAt(i));
}

VhdlPrimaryUnit *VeriUserLibrary::FindVhdlUnit(const char * /*name*/, const char ** /*architecture*/)
{
    // The VHDL libraries that lib= options could name hold no units in this reader.
    return nullptr;
}

// ---- Pending names ----

void VeriUserLibrary::AddPendingUnit(const char *name)
{
    // Notes a name for the next resolution. Nothing is searched here; ResolveUselibUnits does that
    // when a lookup calls for it.
    if (!name) return;
    // _collected exists only while a library file is read with skipping of unwanted units. It
    // takes the name even when the unit is already held or was pending before, hence its place
    // ahead of the early returns.
    if (_collected && !_collected->Get(name)) _collected->Insert(Strings::dup(name));
    // A unit this library already holds (taken for an earlier instantiation) is found:
    // pending again, its file would be read again and refused as a second definition.
    if (UnitInTable(this, name) || GetBorrowedLibraryName(name)) return;
    if (!_pending) _pending = new Map(STRING_HASH);
    // An entry already resolved has a null value but is still present, so a name becomes pending
    // at most once until ClearPendingUnits. The repeated searches rely on this to come to an end.
    if (_pending->GetItem(name)) return;
    _pending->Insert(Strings::dup(name), (void *)1);
    // The count covers entries with a non-null value, while the size of _pending also includes the
    // resolved ones.
    _pending_count++;
}

// Marks the name as resolved but keeps its entry, so that loops going through _pending by index
// stay valid. With three names and the second resolved, the size is still 3 and PendingNameAt(1)
// gives null.
void VeriUserLibrary::RemovePendingUnit(const char *name)
{
    if (!name || !_pending) return;
    MapItem *item = _pending->GetItem(name);
    if (item && item->Value()) {
        // The map's own key is passed back in, so no new copy is made and name may safely be that
        // same key.
        _pending->Insert(item->Key(), nullptr, 1);
        if (_pending_count) _pending_count--;
    }
    // What remains in _collected after units were taken are the names still missing, which
    // AnalyzeLibraryFile compares with the skipped ones.
    if (_collected) {
        SetItem *collected = _collected->GetItem(name);
        if (collected) {
            char *key = (char *)collected->Key();
            // The key leaves the set before it is freed, since the removal has to read it.
            _collected->Remove(key);
            Strings::free(key);
        }
    }
}

// Drops resolved and unresolved entries alike, after which any name can become pending again.
void VeriUserLibrary::ClearPendingUnits()
{
    FreeStringMap(_pending, 0);
    _pending_count = 0;
}

unsigned VeriUserLibrary::IsPending(const char *name) const
{
    return name && _pending && _pending->GetValue(name) ? 1 : 0;
}

// Null stands for an index past the end as well as for an entry already resolved, so callers skip
// null and go on rather than stop.
const char *VeriUserLibrary::PendingNameAt(unsigned index) const
{
    MapItem *item = _pending && index < _pending->Size() ? _pending->GetItemAt(index) : nullptr;
    return item && item->Value() ? (const char *)item->Key() : nullptr;
}

// Unlike IsPending, this is also true for a name that was resolved since the last clearing.
unsigned VeriUserLibrary::HasPendingEntry(const char *name) const
{
    return name && _pending && _pending->GetItem(name) ? 1 : 0;
}

// A uselib library without options has no list to choose by and wants every unit; any other
// library wants just the names pending now.
unsigned VeriUserLibrary::IsUnitWanted(const char *name)
{
    if (IsUselibLibrary() && HasNoUselibOptions()) return 1;
    return IsPending(name);
}

void VeriUserLibrary::FreeCollectedNames() { FreeStringSet(_collected); }

// _searched has two levels: a directory, or "" for library files, leads to a map of names whose
// values are plain markers. _file_units leads from a file path to the set of unit names it
// declares.
void VeriUserLibrary::FreeSearched()
{
    // Returning here leaves no file units behind, as AnalyzeLibraryFile creates _searched before
    // it can create _file_units.
    if (!_searched) return;
    MapIterator iter;
    for (iter.First(_searched); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free((const char *)item->Key());
        Map *entries = (Map *)item->Value();
        FreeStringMap(entries, 0);
    }
    delete _searched;
    _searched = nullptr;
    if (!_file_units) return;
    for (iter.First(_file_units); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free((const char *)item->Key());
        Set *units = (Set *)item->Value();
        FreeStringSet(units);
    }
    delete _file_units;
    _file_units = nullptr;
}

// ---- Resolution ----

void VeriUserLibrary::ResolveUselibUnits()
{
    // Lookups made while resolving come back here: they see the library as it is.
    if (_flags & FLAG_RESOLVING) return;
    _flags |= FLAG_RESOLVING;
    // Entries may remain although all are resolved; they are freed here without touching the work
    // library or the phase.
    if (!_pending_count) {
        ClearPendingUnits();
        FreeCollectedNames();
        _flags &= ~(unsigned)FLAG_RESOLVING;
        return;
    }
    // The work library, the present library and the phase are global state changed below. They are
    // saved here and restored at the end, so a way out added in between must restore them too.
    VeriLibrary *work = veri_file::GetWorkLibrary();
    VeriUserLibrary *present = s_present;
    unsigned phase = veri_file::GetUserLibraryPhase();
    // A library of the command line gives W and the liblist the first chance. For a uselib library
    // this call does nothing.
    ResolveFromWorkLibrary(work, 1);
    veri_file::SetUserLibraryPhase(1);
    s_present = this;
    veri_file::SetWorkLibrary(this);
    unsigned progress;
    // A unit taken from one option can instantiate one that only an earlier option has. With
    // directories A and B, where x lies in B and needs y from A, the first pass takes x and the
    // second takes y. The loop ends when a pass gains nothing or no name is pending.
    do {
        progress = 0;
        for (unsigned i = 0; _options && i < _options->Size() && _pending_count; i++) {
            const VeriFileDirLibOption *option = (const VeriFileDirLibOption *)_options->At(i);
            if (option->IsFileOption()) {
                // Phase 2 holds only while a library file is read; the other options run in phase
                // 1. A non-zero phase lets UserLookUp resolve pending names even though the parser
                // is active.
                veri_file::SetUserLibraryPhase(2);
                if (AnalyzeLibraryFile(option, work)) progress = 1;
                veri_file::SetUserLibraryPhase(1);
            } else if (option->IsDirOption()) {
                if (SearchDirectory(option, work)) progress = 1;
            } else if (option->IsLibOption()) {
                VeriLibrary *library = nullptr;
                // "work" means the work library saved above, not this library, which has been made
                // the current one meanwhile. If the saved one is a user or temporary library, the
                // name is looked up like any other.
                if (Strings::equal(option->GetName(), "work") && work && !work->IsUserLibrary() && !work->IsTmpLibrary())
                    library = work;
                else
                    library = veri_file::GetLibrary(option->GetName(), 1, 1);
                if (BorrowFromLibrary(library, work)) progress = 1;
            }
        }
        // Names the options did not supply are tried in W and the liblist for both kinds of
        // library. This does not count as progress.
        ResolveFromWorkLibrary(work, 0);
    } while (progress && _pending_count);
    // Names still unresolved are given up here. The directory listings and file contents noted go
    // too, so a later resolution looks at the disk afresh.
    ClearPendingUnits();
    FreeCollectedNames();
    FreeSearched();
    veri_file::SetWorkLibrary(work);
    s_present = present;
    veri_file::SetUserLibraryPhase(phase);
    _flags &= ~(unsigned)FLAG_RESOLVING;
}

// Tries W first, then the liblist. On success the name is no longer pending and 1 is returned,
// although this library took nothing.
unsigned VeriUserLibrary::ResolveIfElsewhere(const char *name, VeriLibrary *work)
{
    if (!name) return 0;
    VeriModule *unit = work && work != this ? work->GetModule(name, 1, 1) : nullptr;
    if (unit) {
        // A unit read from a library directory into W still wants its own instantiations.
        if (unit->GetAttribute(" ydir")) UpdateUnitReferences(unit, this);
    } else if (!veri_file::GetModuleFromLiblist(name, 1, 0)) {
        return 0;
    }
    RemovePendingUnit(name);
    return 1;
}

unsigned VeriUserLibrary::ResolveFromWorkLibrary(VeriLibrary *work, unsigned skip_for_uselib)
{
    if (skip_for_uselib && IsUselibLibrary()) return 0;
    unsigned resolved = 0;
    // Registration may add names while the walk runs: walk by position.
    for (unsigned i = 0; _pending && i < _pending->Size(); i++)
        if (const char *name = PendingNameAt(i)) resolved += ResolveIfElsewhere(name, work);
    return resolved;
}

// The set receives pointers to strings it does not own. Extensions given by libext replace the
// default pair instead of adding to it, so with ".vh" alone no ".v" file is tried.
void VeriUserLibrary::CollectExtensions(Set &extensions) const
{
    static const char *const default_extensions[] = {".v", ".sv"};
    if (_extensions && _extensions->Size()) {
        for (unsigned i = 0; i < _extensions->Size(); i++) extensions.Insert(_extensions->At(i));
        return;
    }
    for (const char *ext : default_extensions) extensions.Insert(ext);
}

Map *VeriUserLibrary::DirectoryEntries(const char *directory)
{
    // "" keys the library files; no directory option is spelt so.
    if (!directory || !*directory) return nullptr;
    // Paths are case-sensitive here: directories are keyed exactly, entries without case.
    if (!_searched) _searched = new Map(STRING_HASH);
    Map *entries = (Map *)_searched->GetValue(directory);
    if (!entries) {
        entries = new Map(STRING_NOCASE_HASH);
        _searched->Insert(Strings::dup(directory), entries);
    }
    // Listed on every search: entries that appeared since the last one are added.
    Array names(8);
    FileSystem::ReadDirectory(directory, &names);
    for (unsigned i = 0; i < names.Size(); i++) {
        // Each listed string is owned here and ends in one of two ways: freed as known or as a dot
        // entry, or handed to the map as its key.
        char *entry = (char *)names.At(i);
        unsigned known = 0;
        // The map finds entries without regard to case, so those sharing a key are compared
        // exactly. "Fifo.v" listed a second time is dropped, while "fifo.v" beside it is kept as
        // another entry.
        for (MapItem *item = entries->GetItem(entry); item && !known; item = entries->GetNextSameKeyItem(item))
            known = Strings::equal((const char *)item->Key(), entry);
        if (known || Strings::equal(entry, ".") || Strings::equal(entry, "..")) {
            Strings::free(entry);
            continue;
        }
        // Spellings that differ in case only are all kept.
        entries->Insert(entry, (void *)2, 0, 1);
    }
    return entries;
}

// Returns a new path that the caller frees, or null. For "fifo" and ".v", an entry "FIFO.V" is
// accepted if there is no "fifo.v".
char *VeriUserLibrary::EntryPath(const char *directory, Map *entries, const char *name, const char *extension) const
{
    if (!entries || !name || !*name || !extension) return nullptr;
    char *wanted = Strings::concat(name, extension);
    // An exact spelling wins over one that differs in case only.
    const char *found = nullptr;
    for (MapItem *item = entries->GetItem(wanted); item; item = entries->GetNextSameKeyItem(item)) {
        if (!found) found = (const char *)item->Key();
        if (Strings::equal((const char *)item->Key(), wanted)) {
            found = (const char *)item->Key();
            break;
        }
    }
    Strings::free(wanted);
    if (!found) return nullptr;
    // The path is built from the spelling found in the directory, not from the wanted one, as the
    // file system may distinguish case.
    char *path = Strings::concat(directory, "/", found);
    // A directory named like a unit file is no unit file.
    if (FileSystem::IsFile(path)) return path;
    Strings::free(path);
    return nullptr;
}

// Finds the file without analyzing it or changing the pending names. The caller frees the path.
char *VeriUserLibrary::FindUnitFile(const char *directory, const char *name)
{
    if (!directory || !name || !*name) return nullptr;
    Map *entries = DirectoryEntries(directory);
    if (!entries || !entries->Size()) return nullptr;
    Set extensions(STRING_NOCASE_HASH);
    CollectExtensions(extensions);
    SetIterator iter;
    for (iter.First(&extensions); SetItem *item = iter.Item(); iter.Next())
        if (char *path = EntryPath(directory, entries, name, (const char *)item->Key())) return path;
    return nullptr;
}

// The library is entered in the library table and belongs to the caller, which must delete it
// after taking out the units it wants.
VeriLibrary *VeriUserLibrary::NewTemporaryLibrary(VeriLibrary *work)
{
    VeriLibrary *temporary = new VeriTmpLibrary(work);
    veri_file::AddLibrary(temporary);
    return temporary;
}

unsigned VeriUserLibrary::AnalyzeIntoTemporary(VeriLibrary *temporary, const char *path, unsigned ignore_open_failure)
{
    VeriLibrary *work = veri_file::GetWorkLibrary();
    MessageType old = MESSAGE_IGNORE;
    if (ignore_open_failure) {
        // The message type is global, so the former setting is kept and put back after the
        // analysis. A zero type is treated as no setting, and the override is then cleared instead
        // of written back.
        old = MessagePrinter::GetTypeOfId(k_open_failure_id);
        MessagePrinter::SetTypeOfId(k_open_failure_id, MESSAGE_IGNORE);
    }
    unsigned ok = temporary->AnalyzeFile(path);
    if (ignore_open_failure) {
        if (old) MessagePrinter::SetTypeOfId(k_open_failure_id, old);
        else MessagePrinter::ClearTypeOfId(k_open_failure_id);
    }
    // The analysis made the temporary library the work library.
    veri_file::SetWorkLibrary(work);
    return ok;
}

// Looks for a file named after each pending name and reads it into a temporary library of its own.
// Returns 1 if a unit was taken, which makes ResolveUselibUnits run another pass.
unsigned VeriUserLibrary::SearchDirectory(const VeriFileDirLibOption *option, VeriLibrary *work)
{
    if (!option) return 0;
    const char *directory = option->GetName();
    Map *entries = DirectoryEntries(directory);
    if (!entries || !entries->Size()) return 0;
    Set extensions(STRING_NOCASE_HASH);
    CollectExtensions(extensions);
    unsigned found_any = 0;
    // The size is read anew at each step, so names that become pending through a unit just taken
    // are searched in this same walk.
    for (unsigned i = 0; _pending && i < _pending->Size(); i++) {
        const char *name = PendingNameAt(i);
        if (!name || ResolveIfElsewhere(name, work)) continue;
        SetIterator iter;
        for (iter.First(&extensions); SetItem *ext = iter.Item(); iter.Next()) {
            char *path = EntryPath(directory, entries, name, (const char *)ext->Key());
            if (!path) continue;
            VeriLibrary *temporary = NewTemporaryLibrary(work);
            AnalyzeIntoTemporary(temporary, path, 1);
            Strings::free(path);
            unsigned took = 0;
            // A file can bear the name without declaring the unit. Then only its packages are
            // taken and the next extension is tried.
            if (UnitInTable(temporary, name)) took = TakeWantedUnits(temporary, work, 0);
            else TakePackages(temporary);
            delete temporary;  // leaves the library table, with the units left in it
            if (took) {
                found_any = 1;
                break;
            }
        }
    }
    return found_any;
}

// Reads one library file and takes the pending units it declares. There are two ways: read the
// whole file and remember its unit names, or, with the variable set, let unwanted units be skipped
// and read again when one of them proves necessary.
unsigned VeriUserLibrary::AnalyzeLibraryFile(const VeriFileDirLibOption *option, VeriLibrary *work)
{
    if (!option) return 0;
    const char *path = option->GetName();
    // Library files are tested once per resolution (the key "" of the searched map).
    if (!_searched) _searched = new Map(STRING_HASH);
    Map *files = (Map *)_searched->GetValue("");
    if (!files) {
        files = new Map(STRING_HASH);
        _searched->Insert(Strings::dup(""), files);
    }
    MapItem *known = files->GetItem(path);
    // The result is stored for a missing file as well, as a null value, so the disk is not asked
    // again in later passes.
    if (!known) {
        unsigned exists = FileSystem::IsFile(path);
        files->Insert(Strings::dup(path), exists ? (void *)1 : nullptr);
        known = files->GetItem(path);
    }
    if (!known->Value()) {
        MessagePrinter::Emit(MESSAGE_WARNING, k_open_failure_id, 0, "cannot open Verilog file '%s'", path);
        return 0;
    }
    const unsigned skip_unwanted = RuntimeVariables::GetInt("verilog_ignore_unnecessary_modules_in_v_files");
    // A file read before in this resolution is read again only for a pending name among its
    // units (one instantiated by a unit taken from it): names it does not declare stay pending
    // whatever it is read for.
    Set *units = !skip_unwanted && _file_units ? (Set *)_file_units->GetValue(path) : nullptr;
    if (units) {
        unsigned wanted = 0;
        for (unsigned i = 0; _pending && i < _pending->Size() && !wanted; i++)
            if (const char *name = PendingNameAt(i)) wanted = units->Get(name) ? 1 : 0;
        if (!wanted) return 0;
    }
    VeriLibrary *temporary = NewTemporaryLibrary(work);
    unsigned taken = 0, ok = 1;
    if (!skip_unwanted) {
        ok = AnalyzeIntoTemporary(temporary, path, 0);
        // The names are noted before TakeWantedUnits moves units out of the temporary library, and
        // are copied because that library is deleted below. A read that failed leaves no record.
        if (ok && !units) {
            if (!_file_units) _file_units = new Map(STRING_HASH);
            units = new Set(STRING_HASH);
            const Map *table = temporary->GetModuleTable();
            for (unsigned i = 0; table && i < table->Size(); i++) {
                char *name = Strings::dup((const char *)table->GetKeyAt(i));
                if (!units->Insert(name)) Strings::free(name);
            }
            _file_units->Insert(Strings::dup(path), units);
        }
        if (ok) taken = TakeWantedUnits(temporary, work, 1);
    } else {
        // The scanner skips the units nobody wants; when a unit taken instantiates one of
        // them, the file is read again (quietly) to take that one too.
        Set *kept = _collected;
        // A fresh set makes AddPendingUnit record just the names met while this file is read; the
        // outer set waits in kept.
        _collected = new Set(STRING_HASH);
        // If a file declares b before a, and only a is wanted, the first round skips b and then
        // meets it as an instantiation in a. b is now both collected and skipped, so the second
        // round reads the file again and takes it.
        for (unsigned round = 0;; round++) {
            Set *skipped = new Set(STRING_HASH);
            Set *outer_skipped = veri_file::SetSkippedUnitNames(skipped);
            if (round) MessagePrinter::BeginSuppression();
            unsigned before = _pending_count;
            ok = AnalyzeIntoTemporary(temporary, path, 0);
            unsigned raised = _pending_count > before;
            if (round) MessagePrinter::EndSuppression();
            veri_file::SetSkippedUnitNames(outer_skipped);
            if (ok) taken += TakeWantedUnits(temporary, work, 1);
            // Another round needs a successful read, a rise in the pending count and a collected
            // name among those skipped. As a name cannot become pending twice in one resolution,
            // the rounds come to an end.
            unsigned again = ok && raised && veri_file::SetsIntersect(_collected, skipped);
            FreeStringSet(skipped);
            if (!again) break;
        }
        if (kept) {
            SetIterator iter;
            for (iter.First(_collected); SetItem *item = iter.Item(); iter.Next()) {
                // Ownership of each key passes to the outer set, or the key is freed if that set
                // has the name already. Only the set object itself is then left to delete.
                if (kept->Get(item->Key())) Strings::free((const char *)item->Key());
                else kept->Insert(item->Key());
            }
            delete _collected;
        } else {
            FreeStringSet(_collected);
        }
        _collected = kept;
    }
    delete temporary;
    return ok && taken ? 1 : 0;
}

unsigned VeriUserLibrary::TakeWantedUnits(VeriLibrary *temporary, VeriLibrary *work, unsigned from_file)
{
    if (!temporary || !temporary->GetModuleTable()) return 0;
    TakePackages(temporary);
    unsigned taken = 0;
    Map *table = temporary->GetModuleTable();
    unsigned entries = _pending ? _pending->Size() : 0;
    // The shorter list is walked. With 2 units and 50 pending names, the units are checked against
    // the names, and the second loop then starts at index 50 to catch names added meanwhile.
    // Otherwise that loop starts at 0 and covers them all.
    unsigned walk_units = table->Size() < entries;
    if (walk_units) {
        // Fewer units than names: walk the units (by copies of their names, as a refused
        // unit is deleted), then the names that became pending meanwhile.
        Array names(table->Size());
        for (unsigned i = 0; i < table->Size(); i++) names.InsertLast(Strings::dup((const char *)table->GetKeyAt(i)));
        for (unsigned i = 0; i < names.Size(); i++) {
            const char *name = (const char *)names.At(i);
            // Checked at the moment of use, since taking an earlier unit may have made this name
            // pending.
            if (IsPending(name)) taken += TakeUnit(name, temporary, work, from_file);
        }
        for (unsigned i = 0; i < names.Size(); i++) Strings::free((const char *)names.At(i));
    }
    for (unsigned i = walk_units ? entries : 0; _pending && i < _pending->Size(); i++)
        if (const char *name = PendingNameAt(i)) taken += TakeUnit(name, temporary, work, from_file);
    if (taken) TakePackages(temporary);
    return taken;
}

// Moves one unit from the temporary library into this one and marks its name resolved. Returns 1
// only if this library accepted the unit.
unsigned VeriUserLibrary::TakeUnit(const char *name, VeriLibrary *temporary, VeriLibrary *work, unsigned /*from_file*/)
{
    if (!name) return 0;
    // A library of the command line does not take what W or the liblist already has.
    if (!IsUselibLibrary() && ResolveIfElsewhere(name, work)) return 0;
    VeriModule *unit = UnitInTable(temporary, name);
    if (!unit) {
        // A uselib library prefers the file's own unit and asks elsewhere only when the file lacks
        // it. The result is still 0, because nothing was taken from the file.
        if (IsUselibLibrary()) ResolveIfElsewhere(name, work);
        return 0;
    }
    unit->Comment("      Resolving %s '%s'", KindText(unit), name);
    // The unit must leave the temporary library before it is added here, as that library is
    // deleted along with the units still in it.
    temporary->RemoveModule(unit);
    // A refused unit resolves nothing: counted as taken, the search would run again for ever.
    if (!AddModule(unit, 1)) return 0;
    unit->FinishAnalysis();
    unit->QueueInterfacesOfPorts(this);
    // ResolveIfElsewhere looks for this attribute to tell that a unit found in W came from a user
    // library and that its references need updating.
    unit->AddAttribute(" ydir", nullptr);
    RemovePendingUnit(name);
    return 1;
}

// Moves all packages and compilation units out of the given library, whether or not a name is
// pending for them, and returns how many were accepted.
unsigned VeriUserLibrary::TakePackages(VeriLibrary *library)
{
    if (!library || library == this) return 0;
    unsigned added = 0;
    // One at a time: adding a package may delete units of the library that depended on
    // a definition it replaced.
    while (VeriModule *package = FirstPackage(library, 0)) {
        // Removing the package before the attempt to add it ensures that the loop ends: a refused
        // one is not found again, and it must not be touched after the refusal.
        library->RemoveModule(package);
        unsigned ok = package->IsCompilationUnit() ? veri_file::AddToLibrary(package, this) : AddModule(package, 1);
        if (!ok) continue;
        package->FinishAnalysis();
        added++;
    }
    return added;
}

// Serves a lib= option. The units remain in the named library; AddModule only records where they
// live.
unsigned VeriUserLibrary::BorrowFromLibrary(VeriLibrary *library, VeriLibrary *work)
{
    if (!library || library == this) return 0;
    // The library's packages are recorded (its compilation units already have a home).
    Map *table = library->GetModuleTable();
    for (unsigned i = 0; table && i < table->Size(); i++) {
        VeriModule *unit = (VeriModule *)table->GetValueAt(i);
        if (unit->IsPackage() && !unit->IsCompilationUnit()) AddModule(unit, 0);
    }
    unsigned progress = 0;
    for (unsigned i = 0; _pending && i < _pending->Size(); i++) {
        const char *name = PendingNameAt(i);
        if (!name) continue;
        // A package recorded by the loop above may itself be a pending name. It is settled here
        // without being looked up again.
        if (UnitInTable(this, name) || GetBorrowedLibraryName(name)) {
            RemovePendingUnit(name);
            continue;
        }
        if (VeriModule *unit = library->GetModule(name, 1, 1)) {
            unit->Comment("      Resolving %s '%s'", KindText(unit), name);
            AddModule(unit, 0);
            // The name is settled whatever AddModule returned, so it cannot keep the passes going.
            RemovePendingUnit(name);
            progress = 1;
        } else if (IsUselibLibrary()) {
            ResolveIfElsewhere(name, work);
        }
    }
    return progress;
}

// ---- Present and command-line libraries ----

VeriUserLibrary *VeriUserLibrary::GetPresent() { return s_present; }
void VeriUserLibrary::SetPresent(VeriUserLibrary *library) { s_present = library; }
VeriUserLibrary *VeriUserLibrary::GetCommandLine() { return s_command_line; }
void VeriUserLibrary::SetCommandLine(VeriUserLibrary *library) { s_command_line = library; }

// Clears the two pointers without deleting the libraries they refer to.
void VeriUserLibrary::ForgetUserLibraries()
{
    s_present = nullptr;
    s_command_line = nullptr;
}
