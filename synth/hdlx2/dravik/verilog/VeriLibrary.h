// A named Verilog library: the analysed design units of one library, with the rules for a
// unit whose name arrives again, the lookups by name and a cache of names already missed.
// VeriTmpLibrary analyses a library file on behalf of another library.
#ifndef DRAVIK_VERI_LIBRARY_H
#define DRAVIK_VERI_LIBRARY_H

#include <ostream>

class Map;
class Set;
class Array;
class VeriModule;
class VhdlPrimaryUnit;

class VeriLibrary {
public:
    explicit VeriLibrary(const char *name);
    // Takes the first name "library %d" (from 1) that the library table does not know.
    VeriLibrary();

    VeriLibrary(const VeriLibrary &) = delete;
    VeriLibrary &operator=(const VeriLibrary &) = delete;

    // ---- Virtual operations, in table order ----
    virtual void PrettyPrint(std::ostream &f, unsigned level) const;
    // 1 when the unit was added; 0 when it was rejected, and then it is deleted.
    virtual unsigned AddModule(VeriModule *unit, unsigned refuse_after_errors = 0);
    virtual const Array *GetLibexts() const { return nullptr; }
    virtual unsigned IsUserLibrary() const { return 0; }
    virtual unsigned IsTmpLibrary() const { return 0; }
    virtual unsigned IsUselibLibrary() const { return 0; }
    virtual unsigned HasUselibLib() const { return 0; }
    virtual unsigned HasNoUselibOptions() const { return 0; }
    virtual ~VeriLibrary();
    virtual unsigned Save() { return 0; }
    virtual void AddUselibDir(const char * /*dir*/) {}
    virtual void AddUselibFile(const char * /*file*/) {}
    virtual void AddUselibLib(const char * /*lib*/) {}
    virtual void AddUselibLibext(const char * /*ext*/) {}
    virtual void SetRescan() {}
    virtual const Array *GetUselibOptions() const { return nullptr; }
    virtual void ResolveUselibUnits() {}
    virtual unsigned AnalyzeFile(const char *path);
    virtual void AddPendingUnit(const char * /*name*/) {}
    virtual void RemovePendingUnit(const char * /*name*/) {}
    virtual void ClearPendingUnits() {}
    virtual unsigned IsUnitWanted(const char * /*name*/) { return 1; }
    virtual VeriLibrary *GetRealLibrary() const { return nullptr; }
    // Adds the names of the units that this library's units instantiate; a library in
    // visited is skipped. defined: the names of units defined so far (user libraries).
    virtual void CollectInstantiatedUnits(Set *names, Set *visited, Set *defined);
    // The VHDL primary unit of the name that this library stands for, with its
    // architecture; null here.
    virtual VhdlPrimaryUnit *FindVhdlUnit(const char * /*name*/, const char ** /*architecture*/)
    {
        return nullptr;
    }
    virtual VeriModule *GetModule(const char *name, unsigned case_sensitive = 1,
                                  unsigned restore = 0);
    virtual VeriModule *GetPackage(const char *name, unsigned case_sensitive = 1,
                                   unsigned restore = 0);
    virtual VeriModule *GetConfiguration(const char *name, unsigned case_sensitive = 1,
                                         unsigned restore = 0);

    // ---- Plain operations ----
    const char *GetName() const { return _name; }
    // Unit name -> VeriModule* (several per name), in insertion order; owned units.
    Map *GetModuleTable() const { return _module_table; }
    Map *GetExternModuleTable() const { return _extern_module_table; }
    // 1 when removed (from the module table, else the extern table); not deleted.
    unsigned RemoveModule(VeriModule *unit);
    void DeleteAllUnits();
    VeriModule *GetExternModule(const char *name, unsigned case_sensitive, unsigned restore);
    void RenameImplicitUnit(VeriModule *unit, unsigned in_table);
    unsigned IsEmpty() const;
    VeriModule *GetModuleOrAny(const char *name, unsigned case_sensitive, unsigned restore);
    // Value cached for a missed name: 1 (missed without restore), 2 (restore failed), 0.
    unsigned MissCacheValue(const char *name) const;

    // Counts the changes that can change what a look-up of a unit by name finds: units added
    // to, removed from or renamed in a library, libraries made or deleted, the library list,
    // the work library and the library declarations changed, units deleted. A unit found
    // while the count stays the same is found again.
    static unsigned long long UnitsGeneration() { return s_units_generation; }
    static void NoteUnitsChanged() { s_units_generation++; }
    // User libraries find units through options and pending names of their own (files are
    // searched as units are asked for): while one exists, look-ups are not remembered.
    static unsigned UserLibrariesExist() { return s_user_libraries ? 1 : 0; }
    static void NoteUserLibrary(int change)
    {
        s_user_libraries += change;
        NoteUnitsChanged();
    }

protected:
    // Looks a unit up in the module table without the miss cache: kind 0 any unit but
    // packages and configurations (else the newest), 1 packages, 2 configurations.
    VeriModule *FindInTable(const char *name, unsigned case_sensitive, unsigned kind) const;
    void CacheMiss(const char *name, unsigned value);
    // With refuse_after_errors and errors counted: the unit is reported, deleted and 1.
    static unsigned RefusedAfterErrors(VeriModule *unit, unsigned refuse_after_errors);
    // Lets a unit that is not a user black box register the units it instantiates as
    // pending names (of the library given, else of the present user library).
    static void UpdateUnitReferences(VeriModule *unit, VeriLibrary *library);
    VeriModule *LookUp(const char *name, unsigned case_sensitive, unsigned restore,
                       unsigned kind);

    static unsigned long long s_units_generation;
    static unsigned s_user_libraries;

    char *_name;
    Map *_module_table;
    Map *_missing_names;
    Map *_extern_module_table;
};

// A library without a name of its own that analyses a library file for another library.
class VeriTmpLibrary final : public VeriLibrary {
public:
    explicit VeriTmpLibrary(VeriLibrary *real_library);
    ~VeriTmpLibrary() override;
    unsigned IsTmpLibrary() const override { return 1; }
    VeriLibrary *GetRealLibrary() const override { return _real_library; }

private:
    VeriLibrary *_real_library;
};

#endif
