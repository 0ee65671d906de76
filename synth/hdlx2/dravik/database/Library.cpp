/*
 * Keeps cells in a map keyed by name, with a back pointer from each filed cell to its library.
 * AddCell files an unowned cell and then sets its owner; RemoveCell undoes both. The two system
 * libraries are made on demand in the global library set and remembered in static pointers, which
 * the destructor clears.
 */
#include "Library.h"

#include "Cell.h"
#include "ContainerNaming.h"
#include "KernelAssert.h"
#include "Libset.h"
#include "Map.h"
#include "Primitives.h"

Library *Library::_operators = nullptr;
Library *Library::_primitives = nullptr;

Library::Library(const char *name, LineFileWord linefile)
    : DesignObj(name, linefile), _cells(new Map(STRING_HASH, 2)), _owner(nullptr), _rename_counter(0)
{
}

Library::~Library()
{
    // Forget the system library first, so that nothing deleted below reaches it again.
    if (_operators == this) _operators = nullptr;
    if (_primitives == this) _primitives = nullptr;
    if (_owner) _owner->RemoveLibrary(this);
    DisownAndDeleteAll<Cell>(_cells);
    delete _cells;
}

Library *Library::Copy() const
{
    Library *copy = new Library(Name(), 0);
    copy->CopyAtts(this);
    MapIterator iter;
    for (iter.First(_cells); MapItem *item = iter.Item(); iter.Next()) {
        copy->AddCell(static_cast<Cell *>(item->Value())->Copy());
    }
    return copy;
}

const char *Library::SetName(const char *name)
{
    Libset *owner = _owner;
    if (!owner) return RenameTo(name);
    // The library leaves its set under the old name and returns under the new one. Filing it again
    // can settle on a generated name, so the result is Name() and not the argument.
    owner->RemoveLibrary(this);
    RenameTo(name);
    owner->AddLibrary(this);
    return Name();
}

unsigned Library::IsUserDeclared() const { return (this == _operators || this == _primitives) ? 0 : 1; }

unsigned long Library::MemSize() const
{
    return DesignObj::MemSize() + sizeof(*this) + _cells->MemoryUsage() + MemSizeOfAll<Cell>(_cells);
}

Cell *Library::AddCell(Cell *cell)
{
    if (!cell) return nullptr;
    DRAVIK_ASSERT(!cell->Owner());
    if (cell->Owner()) return cell;
    // A cell that could not be filed stays unowned, although it is still returned.
    if (FileUnderUniqueName(_cells, cell, &_rename_counter, "c%u")) cell->SetOwner(this);
    return cell;
}

Cell *Library::GetCell(const char *name, unsigned exact_only) const { return FindByName<Cell>(_cells, name, exact_only); }

Cell *Library::FindCell(const char *name, unsigned exact_only) const
{
    if (!name) return nullptr;
    // An exact name elsewhere beats a loose one here: "and2" in another library is found before
    // "AND2" in this one.
    Cell *cell = GetCell(name, 1);
    if (cell) return cell;
    if (_owner && _owner->GetLibraries()) {
        MapIterator iter;
        for (iter.First(_owner->GetLibraries()); MapItem *item = iter.Item(); iter.Next()) {
            const Library *other = static_cast<const Library *>(item->Value());
            if (other == this) continue;
            cell = other->GetCell(name, 1);
            if (cell) return cell;
        }
    }
    return exact_only ? nullptr : GetCell(name, 0);
}

void Library::RemoveCell(Cell *cell)
{
    if (!cell) return;
    DRAVIK_ASSERT(cell->Owner() == this);
    if (cell->Owner() != this) return;
    if (_cells->Remove(cell->Name())) cell->SetOwner(nullptr);
}

unsigned Library::NumOfCells() const { return _cells->Size(); }

Library *Library::Operators()
{
    if (!_operators) {
        _operators = new Library("Operators", 0);
        Libset::Global()->AddLibrary(_operators);
    }
    return _operators;
}

Library *Library::Primitives()
{
    if (!_primitives) {
        _primitives = new Library("Primitives", 0);
        Libset::Global()->AddLibrary(_primitives);
        // The pointer is set before the cells are made, so a call to Primitives() from inside
        // CreateAll gets this library and does not start a second one.
        Prim::CreateAll();
    }
    return _primitives;
}
