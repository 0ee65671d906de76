// User libraries of uselib directives: the dir=, file=, libext= and lib= options of one
// directive, the names of instantiated units still pending, and their resolution by
// searching library directories, analysing library files and borrowing units of other
// libraries. The reader keeps the present user library and the command-line user library;
// both only point into the library table, which owns them.
#ifndef DRAVIK_VERI_USER_LIBRARY_H
#define DRAVIK_VERI_USER_LIBRARY_H

#include "VeriLibrary.h"

class Array;
class Map;
class Set;

// One option of a uselib directive: a name with its trailing '/' characters removed.
class VeriFileDirLibOption {
public:
    explicit VeriFileDirLibOption(const char *name);
    VeriFileDirLibOption(const VeriFileDirLibOption &) = delete;
    VeriFileDirLibOption &operator=(const VeriFileDirLibOption &) = delete;
    virtual ~VeriFileDirLibOption();
    virtual unsigned IsFileOption() const { return 0; }
    virtual unsigned IsDirOption() const { return 0; }
    virtual unsigned IsLibOption() const { return 0; }
    const char *GetName() const { return _name; }

protected:
    char *_name;
};

class VeriFileOption final : public VeriFileDirLibOption {
public:
    explicit VeriFileOption(const char *name) : VeriFileDirLibOption(name) {}
    unsigned IsFileOption() const override { return 1; }
};

class VeriDirOption final : public VeriFileDirLibOption {
public:
    explicit VeriDirOption(const char *name) : VeriFileDirLibOption(name) {}
    unsigned IsDirOption() const override { return 1; }
};

class VeriLibOption final : public VeriFileDirLibOption {
public:
    explicit VeriLibOption(const char *name) : VeriFileDirLibOption(name) {}
    unsigned IsLibOption() const override { return 1; }
};

class VeriUserLibrary final : public VeriLibrary {
public:
    // made_by_uselib: the library of a uselib directive (else the command-line library).
    explicit VeriUserLibrary(unsigned made_by_uselib);
    ~VeriUserLibrary() override;

    // ---- Virtual operations of VeriLibrary ----
    // With a lib= option the unit stays in its own library and is only recorded here.
    unsigned AddModule(VeriModule *unit, unsigned refuse_after_errors = 0) override;
    const Array *GetLibexts() const override { return _extensions; }
    unsigned IsUserLibrary() const override { return 1; }
    unsigned IsUselibLibrary() const override { return (_flags & FLAG_USELIB) ? 1 : 0; }
    unsigned HasUselibLib() const override { return (_flags & FLAG_HAS_LIB) ? 1 : 0; }
    unsigned HasNoUselibOptions() const override;
    void AddUselibDir(const char *dir) override;
    void AddUselibFile(const char *file) override;
    void AddUselibLib(const char *lib) override;
    void AddUselibLibext(const char *ext) override;
    const Array *GetUselibOptions() const override { return _options; }
    // Resolves the pending names by passes over the options until a pass finds nothing.
    void ResolveUselibUnits() override;
    void AddPendingUnit(const char *name) override;
    void RemovePendingUnit(const char *name) override;
    void ClearPendingUnits() override;
    unsigned IsUnitWanted(const char *name) override;
    void CollectInstantiatedUnits(Set *names, Set *visited, Set *defined) override;
    VhdlPrimaryUnit *FindVhdlUnit(const char *name, const char **architecture) override;
    // Each lookup resolves the pending names first, except while a given file is parsed.
    VeriModule *GetModule(const char *name, unsigned case_sensitive = 1, unsigned restore = 0) override;
    VeriModule *GetPackage(const char *name, unsigned case_sensitive = 1, unsigned restore = 0) override;
    VeriModule *GetConfiguration(const char *name, unsigned case_sensitive = 1,
                                 unsigned restore = 0) override;

    // ---- Resolution steps; each takes the work library W of the resolution ----
    // Resolves the pending names that W or the liblist has; answers how many.
    unsigned ResolveFromWorkLibrary(VeriLibrary *work, unsigned skip_for_uselib);
    // Analyses the files of pending units found in the option's directory; 1 when any
    // name was found.
    unsigned SearchDirectory(const VeriFileDirLibOption *option, VeriLibrary *work);
    // Analyses the option's library file and takes the wanted units; 1 when any was taken.
    unsigned AnalyzeLibraryFile(const VeriFileDirLibOption *option, VeriLibrary *work);
    // Takes the packages and the units of pending names out of the temporary library;
    // answers the number of units taken.
    unsigned TakeWantedUnits(VeriLibrary *temporary, VeriLibrary *work, unsigned from_file);
    // 1 when a unit of the name was taken out of the temporary library.
    unsigned TakeUnit(const char *name, VeriLibrary *temporary, VeriLibrary *work, unsigned from_file);
    // Moves every package of the library into this one; answers the number added.
    unsigned TakePackages(VeriLibrary *library);
    // Records the library's packages and the units of pending names it has; 1 when a
    // pending name was borrowed.
    unsigned BorrowFromLibrary(VeriLibrary *library, VeriLibrary *work);

    // ---- Pending names ----
    unsigned PendingCount() const { return _pending_count; }
    // 1 while the name is pending.
    unsigned IsPending(const char *name) const;
    // 1 when the name was ever entered (pending or resolved) since the last clear.
    unsigned HasPendingEntry(const char *name) const;
    // The library name recorded for a borrowed unit, or null.
    const char *GetBorrowedLibraryName(const char *name) const;
    unsigned IsResolving() const { return (_flags & FLAG_RESOLVING) ? 1 : 0; }

    // ---- Directory search ----
    // The path of the file that holds the unit in the directory: the directory entry named
    // name + extension (compared without case, extensions in order: the libext= options,
    // else ".v" then ".sv"), spelt as the entry itself is. New string, or null.
    char *FindUnitFile(const char *directory, const char *name);

    // ---- The reader's present and command-line user libraries ----
    static VeriUserLibrary *GetPresent();
    static void SetPresent(VeriUserLibrary *library);
    static VeriUserLibrary *GetCommandLine();
    static void SetCommandLine(VeriUserLibrary *library);
    // Forgets both (the libraries stay in the library table).
    static void ForgetUserLibraries();

private:
    enum : unsigned { FLAG_USELIB = 1, FLAG_HAS_LIB = 2, FLAG_RESOLVING = 4 };

    // Reports the lib= / other-option mix when the condition holds.
    void CheckMix(unsigned mixed);
    // Lookup shared by GetModule (kind 0), GetPackage (1) and GetConfiguration (2).
    VeriModule *UserLookUp(const char *name, unsigned case_sensitive, unsigned restore, unsigned kind);
    // The name at the position of the pending map while it is pending, else null.
    const char *PendingNameAt(unsigned index) const;
    // Resolves the name when W or the liblist has it (a W unit read from a library
    // directory registers its instantiations with this library first); 1 when resolved.
    unsigned ResolveIfElsewhere(const char *name, VeriLibrary *work);
    // The entries of the directory, listed again on each call (new entries are added; the
    // map is kept for one resolution): entry name -> 2.
    Map *DirectoryEntries(const char *directory);
    // The directory's file for name + extension, or null (new string).
    char *EntryPath(const char *directory, Map *entries, const char *name, const char *extension) const;
    // The extensions to try, without duplicates (compared without case), in order.
    void CollectExtensions(Set &extensions) const;
    // Makes a temporary library for W, entered in the library table.
    static VeriLibrary *NewTemporaryLibrary(VeriLibrary *work);
    // Analyses the file into the temporary library; the open-file message ignored when asked.
    unsigned AnalyzeIntoTemporary(VeriLibrary *temporary, const char *path, unsigned ignore_open_failure);
    void FreeCollectedNames();
    void FreeSearched();

    Array *_options;       // VeriFileDirLibOption*, owned
    Array *_extensions;    // owned strings
    Map *_pending;         // owned name -> 1 pending, null resolved
    unsigned _pending_count;
    Set *_collected;       // owned names instantiated while a library file is analysed
    unsigned _flags;
    Map *_borrowed;        // owned unit name -> owned library name (lib= libraries)
    // Directory (owned) -> Map STRING_NOCASE_HASH of owned entry names -> 2; the key ""
    // holds the library files: owned path -> 1 (exists) or null (cannot be opened).
    Map *_searched;
    // Library files read in this resolution: owned path -> Set of the owned names of the
    // units the file declares.
    Map *_file_units;
};

#endif
