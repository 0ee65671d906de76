// User libraries of uselib directives: options, pending unit names and the directory
// search for the file of a unit.
#include "VeriUserLibrary.h"

#include "Array.h"
#include "FileSystem.h"
#include "Map.h"
#include "Message.h"
#include "Strings.h"
#include "VeriTreeNode.h"

namespace {

VeriUserLibrary *s_present = nullptr;
VeriUserLibrary *s_command_line = nullptr;

const char *const k_mix_message = "illegal use of `uselib directive : cannot mix lib with file|dir|libext";

void FreeStringArray(Array *&array)
{
    if (!array) return;
    for (unsigned i = 0; i < array->Size(); i++) Strings::free((const char *)array->At(i));
    delete array;
    array = nullptr;
}

}  // namespace

// ---- Options ----

VeriFileDirLibOption::VeriFileDirLibOption(const char *name) : _name(Strings::dup(name ? name : ""))
{
    unsigned long n = Strings::len(_name);
    while (n > 0 && _name[n - 1] == '/') _name[--n] = 0;
}

VeriFileDirLibOption::~VeriFileDirLibOption() { Strings::free(_name); }

// ---- The library ----

VeriUserLibrary::VeriUserLibrary(unsigned made_by_uselib)
    : VeriLibrary(), _options(nullptr), _extensions(nullptr), _pending(nullptr), _pending_count(0),
      _flags(made_by_uselib ? 1u : 0u), _searched(nullptr)
{
}

VeriUserLibrary::~VeriUserLibrary()
{
    if (_options) {
        for (unsigned i = 0; i < _options->Size(); i++) delete (VeriFileDirLibOption *)_options->At(i);
        delete _options;
    }
    FreeStringArray(_extensions);
    ClearPendingUnits();
    if (_searched) {
        MapIterator iter;
        for (iter.First(_searched); MapItem *item = iter.Item(); iter.Next()) {
            Strings::free((const char *)item->Key());
            Array *entries = (Array *)item->Value();
            FreeStringArray(entries);
        }
        delete _searched;
    }
    if (s_present == this) s_present = nullptr;
    if (s_command_line == this) s_command_line = nullptr;
}

unsigned VeriUserLibrary::HasNoUselibOptions() const { return !_options || !_options->Size(); }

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
    CheckMix((_extensions && _extensions->Size()) || (!HasUselibLib() && _options && _options->Size()));
    if (!_options) _options = new Array(2);
    _options->InsertLast(new VeriLibOption(lib));
    _flags |= 2;
}

// ---- Pending names ----

void VeriUserLibrary::AddPendingUnit(const char *name)
{
    if (!name) return;
    if (!_pending) _pending = new Map(STRING_HASH);
    if (_pending->GetItem(name)) return;
    _pending->Insert(Strings::dup(name), (void *)1);
    _pending_count++;
}

void VeriUserLibrary::RemovePendingUnit(const char *name)
{
    if (!name || !_pending) return;
    MapItem *item = _pending->GetItem(name);
    if (!item || !item->Value()) return;
    _pending->Insert(item->Key(), nullptr, 1);
    if (_pending_count) _pending_count--;
}

void VeriUserLibrary::ClearPendingUnits()
{
    if (!_pending) return;
    MapIterator iter;
    for (iter.First(_pending); MapItem *item = iter.Item(); iter.Next()) Strings::free((const char *)item->Key());
    delete _pending;
    _pending = nullptr;
    _pending_count = 0;
}

unsigned VeriUserLibrary::IsUnitWanted(const char *name)
{
    if (IsUselibLibrary() && HasNoUselibOptions()) return 1;
    return (name && _pending && _pending->GetValue(name)) ? 1 : 0;
}

// ---- Directory search ----

char *VeriUserLibrary::FindUnitFile(const char *directory, const char *name)
{
    if (!directory || !name || !*name) return nullptr;
    if (!_searched) _searched = new Map(STRING_NOCASE_HASH);
    Array *entries = (Array *)_searched->GetValue(directory);
    if (!entries) {
        entries = new Array(8);
        FileSystem::ReadDirectory(directory, entries);
        // "." and ".." name no unit file.
        for (unsigned i = entries->Size(); i-- > 0;) {
            const char *entry = (const char *)entries->At(i);
            if (Strings::equal(entry, ".") || Strings::equal(entry, "..")) {
                Strings::free(entry);
                entries->Remove(i);
            }
        }
        _searched->Insert(Strings::dup(directory), entries);
    }
    if (!entries->Size()) return nullptr;
    static const char *const default_extensions[] = {".v", ".sv"};
    unsigned count = _extensions && _extensions->Size() ? _extensions->Size() : 2;
    for (unsigned e = 0; e < count; e++) {
        const char *ext = _extensions && _extensions->Size() ? (const char *)_extensions->At(e) : default_extensions[e];
        char *wanted = Strings::concat(name, ext);
        const char *found = nullptr;
        // An exact spelling wins over one that differs in case only.
        for (unsigned i = 0; !found && i < entries->Size(); i++)
            if (Strings::equal((const char *)entries->At(i), wanted)) found = (const char *)entries->At(i);
        for (unsigned i = 0; !found && i < entries->Size(); i++)
            if (Strings::equal_nocase((const char *)entries->At(i), wanted)) found = (const char *)entries->At(i);
        Strings::free(wanted);
        if (found) {
            char *path = Strings::concat(directory, "/", found);
            if (FileSystem::IsFile(path)) return path;
            Strings::free(path);
        }
    }
    return nullptr;
}

char *VeriUserLibrary::FindPendingUnitFile(const char *name)
{
    if (!_options) return nullptr;
    for (unsigned i = 0; i < _options->Size(); i++) {
        VeriFileDirLibOption *option = (VeriFileDirLibOption *)_options->At(i);
        if (!option->IsDirOption()) continue;
        char *path = FindUnitFile(option->GetName(), name);
        if (path) return path;
    }
    return nullptr;
}

// ---- Present and command-line libraries ----

VeriUserLibrary *VeriUserLibrary::GetPresent() { return s_present; }
void VeriUserLibrary::SetPresent(VeriUserLibrary *library) { s_present = library; }
VeriUserLibrary *VeriUserLibrary::GetCommandLine() { return s_command_line; }
void VeriUserLibrary::SetCommandLine(VeriUserLibrary *library) { s_command_line = library; }

void VeriUserLibrary::ForgetUserLibraries()
{
    s_present = nullptr;
    s_command_line = nullptr;
}
