// A cell of a library: its views (netlists) by unique name.
#ifndef DRAVIK_CELL_H
#define DRAVIK_CELL_H

#include "DesignObj.h"

class Library;
class Netlist;

class Cell : public DesignObj {
public:
    Cell(const char *name, LineFileWord linefile);
    ~Cell() override;
    Cell(const Cell &) = delete;
    void Save(SaveRestore &save_restore) const override;

    // A new, unowned cell with the same name and attributes and a copy of each view.
    Cell *Copy() const;
    const char *SetName(const char *name) override;
    unsigned IsCell() const override { return 1; }
    unsigned long MemSize() const override;

    Library *Owner() const { return _owner; }
    void SetOwner(Library *owner) { _owner = owner; }

    // Adds an unowned view; a clash renames the view that holds the name ("v%u").
    Netlist *AddNetlist(Netlist *netlist);
    Netlist *GetNetlist(const char *name, unsigned exact_only = 0) const;
    Netlist *GetFirstNetlist() const;
    void RemoveNetlist(Netlist *netlist);
    unsigned NumOfNetlists() const;
    Map *GetNetlists() const { return _netlists; }

private:
    friend class DatabaseDump;
    Map *_netlists;
    Library *_owner;
    unsigned _rename_counter;
};

#endif
