/*
 * Keeps a cell's netlists in a string-keyed map that owns them, each netlist pointing back to its
 * cell. Adding files a netlist under a unique name and then sets its owner; removal undoes both
 * without deleting it. Destruction and copying walk the same map.
 */
#include "Cell.h"

#include "ContainerNaming.h"
#include "KernelAssert.h"
#include "Library.h"
#include "Map.h"
#include "Netlist.h"

Cell::Cell(const char *name, LineFileWord linefile)
    : DesignObj(name, linefile), _netlists(new Map(STRING_HASH, 2)), _owner(nullptr), _rename_counter(0)
{
}

Cell::~Cell()
{
    if (_owner) _owner->RemoveCell(this);
    _owner = nullptr;
    MapIterator iter;
    for (iter.First(_netlists); MapItem *item = iter.Item(); iter.Next()) {
        Netlist *netlist = static_cast<Netlist *>(item->Value());
        // Cleared first, so the netlist is no longer owned when its destructor runs. The walk
        // tests only slot pointers, never the deleted object.
        netlist->SetOwner(nullptr);
        delete netlist;
    }
    delete _netlists;
}

Cell *Cell::Copy() const
{
    Cell *copy = new Cell(Name(), 0);
    copy->CopyAtts(this);
    MapIterator iter;
    for (iter.First(_netlists); MapItem *item = iter.Item(); iter.Next()) {
        copy->AddNetlist(static_cast<Netlist *>(item->Value())->Copy(nullptr));
    }
    return copy;
}

const char *Cell::SetName(const char *name)
{
    Library *owner = _owner;
    // FileUnderUniqueName takes this path when naming an unowned cell.
    if (!owner) return RenameTo(name);
    owner->RemoveCell(this);
    RenameTo(name);
    owner->AddCell(this);
    return Name();
}

unsigned long Cell::MemSize() const
{
    return DesignObj::MemSize() + sizeof(*this) + _netlists->MemoryUsage() + MemSizeOfAll<Netlist>(_netlists);
}

Netlist *Cell::AddNetlist(Netlist *netlist)
{
    if (!netlist) return nullptr;
    DRAVIK_ASSERT(!netlist->Owner());
    if (netlist->Owner()) return netlist;
    // If "rtl" is taken and the counter is 0, the older view becomes "v1" and the new one keeps
    // "rtl".
    if (FileUnderUniqueName(_netlists, netlist, &_rename_counter, "v%u")) netlist->SetOwner(this);
    return netlist;
}

Netlist *Cell::GetNetlist(const char *name, unsigned exact_only) const
{
    return FindByName<Netlist>(_netlists, name, exact_only);
}

Netlist *Cell::GetFirstNetlist() const
{
    MapIterator iter;
    iter.First(_netlists);
    MapItem *item = iter.Item();
    return item ? static_cast<Netlist *>(item->Value()) : nullptr;
}

void Cell::RemoveNetlist(Netlist *netlist)
{
    if (!netlist) return;
    DRAVIK_ASSERT(netlist->Owner() == this);
    if (netlist->Owner() != this) return;
    // Found by name, so the name must still be the one it was filed under.
    if (_netlists->Remove(netlist->Name())) netlist->SetOwner(nullptr);
}

unsigned Cell::NumOfNetlists() const { return _netlists->Size(); }
