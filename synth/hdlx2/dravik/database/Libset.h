// The root of the netlist database: the library set holds libraries by unique name.
// One process-wide library set ("root") exists from its first use until Reset.
#ifndef DRAVIK_LIBSET_H
#define DRAVIK_LIBSET_H

#include "DesignObj.h"

class Library;

class Libset : public DesignObj {
public:
    Libset(const char *name, LineFileWord linefile);
    ~Libset() override;
    Libset(const Libset &) = delete;

    // A new library set holding a copy of each library, added in order.
    virtual Libset *Copy() const;
    unsigned long MemSize() const override;

    // The global library set, made on first use.
    static Libset *Global();
    // Deletes the global library set and all it owns, the message-id table and every
    // attribute: the database starts afresh on next use.
    static void Reset();

    // Adds an unowned library. A clash renames the library that holds the name ("l%u");
    // an unnamed library takes such a name. Returns the library (null for null).
    Library *AddLibrary(Library *library);
    // Exact match first; then, unless exact_only, the first match ignoring case.
    Library *GetLibrary(const char *name, unsigned exact_only = 0) const;
    // Takes the library out without deleting it.
    void RemoveLibrary(Library *library);
    unsigned NumOfLibraries() const;
    // Libraries in order (name -> Library); null when none was added yet.
    Map *GetLibraries() const { return _libraries; }

private:
    Map *_libraries;
    unsigned _rename_counter;

    static Libset *_global;
};

#endif
