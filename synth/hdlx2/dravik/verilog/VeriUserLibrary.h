// User libraries of uselib directives: the dir=, file=, libext= and lib= options of one
// directive, the names of instantiated units still pending, and the search of a library
// directory for the file of a pending unit. The reader keeps the present user library and
// the command-line user library; both only point into the library table, which owns them.
#ifndef DRAVIK_VERI_USER_LIBRARY_H
#define DRAVIK_VERI_USER_LIBRARY_H

#include "VeriLibrary.h"

class Array;
class Map;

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

class VeriFileOption : public VeriFileDirLibOption {
public:
    explicit VeriFileOption(const char *name) : VeriFileDirLibOption(name) {}
    unsigned IsFileOption() const override { return 1; }
};

class VeriDirOption : public VeriFileDirLibOption {
public:
    explicit VeriDirOption(const char *name) : VeriFileDirLibOption(name) {}
    unsigned IsDirOption() const override { return 1; }
};

class VeriLibOption : public VeriFileDirLibOption {
public:
    explicit VeriLibOption(const char *name) : VeriFileDirLibOption(name) {}
    unsigned IsLibOption() const override { return 1; }
};

class VeriUserLibrary : public VeriLibrary {
public:
    // made_by_uselib: the library of a uselib directive (else the command-line library).
    explicit VeriUserLibrary(unsigned made_by_uselib);
    ~VeriUserLibrary() override;

    const Array *GetLibexts() const override { return _extensions; }
    unsigned IsUserLibrary() const override { return 1; }
    unsigned IsUselibLibrary() const override { return (_flags & 1) ? 1 : 0; }
    unsigned HasUselibLib() const override { return (_flags & 2) ? 1 : 0; }
    unsigned HasNoUselibOptions() const override;
    void AddUselibDir(const char *dir) override;
    void AddUselibFile(const char *file) override;
    void AddUselibLib(const char *lib) override;
    void AddUselibLibext(const char *ext) override;
    const Array *GetUselibOptions() const override { return _options; }
    void AddPendingUnit(const char *name) override;
    void RemovePendingUnit(const char *name) override;
    void ClearPendingUnits() override;
    unsigned IsUnitWanted(const char *name) override;
    unsigned PendingCount() const { return _pending_count; }

    // The path of the file that holds the unit in the directory: the directory entry named
    // name + extension (compared without case, extensions in order: the libext= options,
    // else ".v" then ".sv"), spelt as the entry itself is. New string, or null.
    char *FindUnitFile(const char *directory, const char *name);
    // The file of a pending unit in the first dir= option that holds one; new string or null.
    char *FindPendingUnitFile(const char *name);

    // ---- The reader's present and command-line user libraries ----
    static VeriUserLibrary *GetPresent();
    static void SetPresent(VeriUserLibrary *library);
    static VeriUserLibrary *GetCommandLine();
    static void SetCommandLine(VeriUserLibrary *library);
    // Forgets both (the libraries stay in the library table).
    static void ForgetUserLibraries();

private:
    // Reports the lib= / other-option mix when the condition holds.
    void CheckMix(unsigned mixed);

    Array *_options;       // VeriFileDirLibOption*, owned
    Array *_extensions;    // owned strings
    Map *_pending;         // owned name -> 1 pending, null resolved
    unsigned _pending_count;
    unsigned _flags;       // bit 0 made by uselib, bit 1 has lib=
    Map *_searched;        // STRING_NOCASE_HASH directory (owned) -> Array of owned entry names
};

#endif
