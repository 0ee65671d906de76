/*
 * Owns libraries by name and provides the one global set that the system libraries live in.
 * AddLibrary files a library and then sets its owner, and RemoveLibrary reverses both. Reset tears
 * the global set down so that the next call to Global builds an empty one.
 */
#include "Libset.h"

#include "ContainerNaming.h"
#include "KernelAssert.h"
#include "Library.h"
#include "Map.h"

Libset *Libset::_global = nullptr;

Libset::Libset(const char *name, LineFileWord linefile)
    : DesignObj(name, linefile), _libraries(new Map(STRING_HASH, 2)), _rename_counter(0)
{
}

Libset::~Libset()
{
    // The global pointer is cleared only after this, so a call to Global() while the libraries are
    // being deleted does not create a second set.
    DisownAndDeleteAll<Library>(_libraries);
    if (_global == this) _global = nullptr;
    delete _libraries;
}

Libset *Libset::Copy() const
{
    Libset *copy = new Libset(Name(), 0);
    copy->CopyAtts(this);
    MapIterator iter;
    for (iter.First(_libraries); MapItem *item = iter.Item(); iter.Next()) {
        copy->AddLibrary(static_cast<Library *>(item->Value())->Copy());
    }
    return copy;
}

unsigned long Libset::MemSize() const
{
    return DesignObj::MemSize() + sizeof(*this) + _libraries->MemoryUsage() + MemSizeOfAll<Library>(_libraries);
}

Libset *Libset::Global()
{
    if (!_global) _global = new Libset("root", 0);
    return _global;
}

void Libset::Reset()
{
    // Deleting null is allowed, so Reset also works before first use. Attributes go last, after
    // the objects that carry them.
    delete _global;
    _global = nullptr;
    DesignObj::ResetMessageIds();
    DesignObj::DeleteAllAtts();
}

Library *Libset::AddLibrary(Library *library)
{
    if (!library) return nullptr;
    DRAVIK_ASSERT(!library->Owner());
    if (library->Owner()) return library;
    if (FileUnderUniqueName(_libraries, library, &_rename_counter, "l%u")) library->SetOwner(this);
    return library;
}

Library *Libset::GetLibrary(const char *name, unsigned exact_only) const
{
    return FindByName<Library>(_libraries, name, exact_only);
}

void Libset::RemoveLibrary(Library *library)
{
    if (!library) return;
    DRAVIK_ASSERT(library->Owner() == this);
    if (library->Owner() != this) return;
    if (_libraries->Remove(library->Name())) library->SetOwner(nullptr);
}

unsigned Libset::NumOfLibraries() const { return _libraries->Size(); }
