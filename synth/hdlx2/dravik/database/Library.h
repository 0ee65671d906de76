// A library of the netlist database: cells by unique name, owned by a library set.
// The system's own libraries "Operators" and "Primitives" are made on first use.
#ifndef DRAVIK_LIBRARY_H
#define DRAVIK_LIBRARY_H

#include "DesignObj.h"

class Libset;
class Cell;

class Library : public DesignObj {
public:
    Library(const char *name, LineFileWord linefile);
    ~Library() override;
    Library(const Library &) = delete;
    void Save(SaveRestore &save_restore) const override;

    // A new, unowned library with the same name and attributes and a copy of each cell.
    virtual Library *Copy() const;
    const char *SetName(const char *name) override;
    unsigned IsLibrary() const override { return 1; }
    // 1 unless this is the system's "Operators" or "Primitives" library.
    unsigned IsUserDeclared() const override;
    unsigned long MemSize() const override;

    Libset *Owner() const { return _owner; }
    void SetOwner(Libset *owner) { _owner = owner; }

    // Adds an unowned cell; a clash renames the cell that holds the name ("c%u").
    Cell *AddCell(Cell *cell);
    Cell *GetCell(const char *name, unsigned exact_only = 0) const;
    // This library exactly, then the other libraries of the library set exactly, then
    // (unless exact_only) this library ignoring case.
    Cell *FindCell(const char *name, unsigned exact_only = 0) const;
    void RemoveCell(Cell *cell);
    unsigned NumOfCells() const;
    Map *GetCells() const { return _cells; }

    // The system's libraries in the global library set, made when missing.
    static Library *Operators();
    // Making it creates every fixed primitive cell in it.
    static Library *Primitives();

private:
    friend class DatabaseDump;
    Map *_cells;
    Libset *_owner;
    unsigned _rename_counter;

    static Library *_operators;
    static Library *_primitives;
};

#endif
