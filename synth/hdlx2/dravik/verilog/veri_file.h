// The static interface of the Verilog reader: analysis of one source file or text, the
// language mode, the compilation unit ($unit), the library table and the work library,
// the macro, directive and include-search tables the preprocessor keeps across files,
// and the reset of all reader state. Every member is static; the state lives in
// file-scope statics of veri_file.cpp.
#ifndef DRAVIK_VERI_FILE_H
#define DRAVIK_VERI_FILE_H

#include "LineFile.h"
#include "dravik_stream.h"

class Map;
class Set;
class Array;
class VeriModule;
class VeriLibrary;
class VeriLibraryDecl;
class VeriExpression;
class VeriTreeNode;
class VeriCompilerDirective;
class VeriMapForCopy;
class VhdlPrimaryUnit;
class Cell;

// Analysis modes (the low four bits of a unit's flag word record the one in force).
enum VeriAnalysisMode : unsigned {
    VERILOG_95 = 0,
    VERILOG_2K = 1,
    SYSTEM_VERILOG_2005 = 2,
    SYSTEM_VERILOG_2009 = 3,
    SYSTEM_VERILOG_2012 = 4,
    SYSTEM_VERILOG = 5,       // IEEE 1800-2017
    VERILOG_AMS = 6,
    VERILOG_KEEP_MODE = 7     // "use the mode in force"; stored unchanged when analysed with
};

// Receives macro and directive events of the preprocessor. The base does nothing; the
// integration layer registers a subclass.
class MacroCallBackHandler {
public:
    MacroCallBackHandler() {}
    virtual ~MacroCallBackHandler() {}
    virtual void MacroDefined(const char * /*name*/, const char * /*value*/,
                              const char * /*formals*/, LineFileWord /*location*/) {}
    virtual void MacroUndefined(const char * /*name*/, LineFileWord /*location*/) {}
    virtual void MacroReferenced(const char * /*name*/, const char * /*arguments*/,
                                 unsigned /*in_conditional*/, unsigned /*evaluated*/,
                                 LineFileWord /*location*/) {}
    virtual void DirectiveSeen(const char * /*name*/, unsigned /*active*/,
                               LineFileWord /*location*/) {}
};

class veri_file {
public:
    veri_file() = delete;

    // ---- Analysis ----
    // 1 when the file was analysed without errors. cu_mode: 0 one unit across files,
    // 1 one unit per file, 2 = 1 for modes 2..5 and 0 otherwise.
    static unsigned Analyze(const char *path, unsigned mode = VERILOG_2K,
                            const char *lib_name = nullptr, unsigned cu_mode = 0);
    // 1 when the file was opened and scanned/parsed (errors may have been reported).
    static unsigned AnalyzeFileInto(const char *path, unsigned mode, const char *lib_name);
    // 1 when parsed and the error count is 0.
    static unsigned AnalyzeFileChecked(const char *path, unsigned mode, const char *lib_name);
    // The expression parsed from the text, or null.
    static VeriExpression *AnalyzeExpr(const char *text, unsigned mode, LineFileWord location);
    // Ends the scanner after a file or text, and the compilation unit when the file's end
    // asked for it.
    static void EndScan();
    // Called by the scanner at the end of a top-level file in one-unit-per-file mode.
    static void EndCompilationUnitAfterScan();

    // ---- Analysis mode ----
    static unsigned GetAnalysisMode();
    static void SetAnalysisMode(unsigned mode);   // values above 7 become 1
    static const char *GetModeName();
    static const char *GetModeNameOf(unsigned mode);
    static unsigned IsAms();
    static unsigned IsSystemVeri();               // modes 2..5
    static unsigned IsSystemVeri2009OrLater();    // 3..5
    static unsigned IsSystemVeri2012OrLater();    // 4, 5
    static unsigned IsVeri2001();                 // 1
    static unsigned GetCompilationUnitMode();
    static unsigned GetLibraryFileMode();
    static unsigned GetUserLibraryPhase();
    static void SetUserLibraryPhase(unsigned phase);
    static unsigned IsLibraryGiven();

    // ---- Compilation unit ----
    // The open compilation unit; made when create is set (name may be null: the name is
    // then built from the scanner's current file).
    static VeriModule *GetCompilationUnit(unsigned create = 0, const char *name = nullptr);
    static void SetCompilationUnit(VeriModule *unit);
    static void ForgetCompilationUnit();
    static void EndCompilationUnit();
    // Deletes a unit that is to go (replaced, or dropped for re-analysis). A unit that the
    // open compilation unit uses is set aside instead, out of its library, until that
    // compilation unit goes: the parser and the compilation unit's items still refer to it.
    // The units that use it are dropped as its deletion would drop them.
    static void DropUnit(VeriModule *unit);
    // Deletes the units set aside for the compilation unit (when it goes).
    static void DeleteUnitsSetAsideFor(const VeriModule *compilation_unit);
    // "$unit_" + the file name, every non-alphanumeric character after the '$' made '_'
    // and letters lowered; "$unit__NO_FILE_" without file. New string.
    static char *CompilationUnitNameOf(const char *file_name);
    // 1 for a compilation unit whose name the reader made (attribute " implicitly_named").
    static unsigned IsImplicitlyNamedUnit(const VeriModule *unit);
    static unsigned RegisterCompilationUnit(VeriModule *package);
    static VeriModule *GetCompilationUnitByIndex(unsigned index);
    static unsigned UnregisterCompilationUnit(VeriModule *package);

    // ---- Whole-reader lifecycle ----
    static void RemoveAllModules();
    static void Reset();
    static void ResetElaborationScopes();
    static unsigned CheckUserInterrupt(const char *unit_name);
    static unsigned IsUserBlackBox(const char *unit_name);

    // ---- Memory files ----
    // Records a file that $readmemh or $readmemb read during elaboration (a copy; a name
    // already recorded, in any letter case, is not added again; null is ignored).
    static void AddReadmemFile(const char *name);
    // The recorded names in the order they were first read, until the reader is reset; null
    // when none was read.
    static const Set *GetReadmemFiles();

    // ---- Streams ----
    static void RegisterStreamCallback(dravik_stream_factory callback);
    static dravik_stream *OpenFileStream(const char *path);
    static dravik_stream *OpenDataFileStream(const char *path);

    // ---- Names and registered parameters ----
    static const char *ShortenLongName(const char *name, const char *prefix);
    static unsigned IsRegisteredParameter(const char *lib, const char *unit, const char *param);
    static unsigned IsRegisteredUnit(const char *lib, const char *unit);

    // ---- Locations and lookups through imports ----
    static LineFileWord GetCurrentLinefile();
    static void SetImportLinefileCheck(unsigned flag);
    static unsigned GetImportLinefileCheck();
    // The recent wildcard imports turned explicit by scope lookups: the reference node and
    // the import name map of each. Noted by VeriScope::Find, cleared by the VeriModule
    // constructor. A declaration's name is read as a reference before the declaration is
    // known, and the names of its dimensions may be read after it: the records of the last
    // few lookups are kept, so that the name's record is still found when it is declared.
    // The record of a lookup that made the import (added the name to the import's names) is
    // kept until it is taken or the records are cleared, however many lookups follow.
    static void NoteImplicitImport(const VeriTreeNode *node, Map *import_map, unsigned made);
    // The import name map a lookup from the node made explicit, its record dropped (for an
    // import deferred to the end of a class body, the deferral dropped and an empty map);
    // null when none of the records is the node's.
    static Map *TakeImplicitImport(const VeriTreeNode *node);
    static void ClearImplicitImports();

    // ---- Macros ----
    static void BuildPredefinedMacros();
    static void AddAmsPredefinedMacros();
    static unsigned DefineCmdLineMacro(const char *name, const char *value, const char *formals);
    static unsigned DefineMacro(const char *name, const char *value, const char *formals,
                                LineFileWord location);
    static unsigned UndefineMacro(const char *name, LineFileWord location);
    static void UndefineAllMacros();
    static unsigned IsCmdLineMacro(const char *name);
    static unsigned IsDefinedMacro(const char *name);
    static unsigned IsPredefinedMacro(const char *name);
    static const char *GetMacroValue(const char *name);
    static const char *GetStoredMacroName(const char *name);
    static const char *GetMacroFormals(const char *name);
    static LineFileWord GetMacroDefinitionLocation(const char *name);
    static unsigned CheckMacroRecursion(const char *name, const char *body, Set *names);
    static void RegisterMacroCallBackHandler(MacroCallBackHandler *handler);
    static void NotifyMacroReference(const char *name, const char *arguments,
                                     unsigned in_conditional, unsigned evaluated,
                                     LineFileWord location);
    static void NotifyDirective(const char *name, unsigned active, LineFileWord location);
    static void AddMacroReference(const char *name, LineFileWord test_location);

    // ---- Compiler-directive settings ----
    static Map *GetDirectiveMap(unsigned create);
    static VeriCompilerDirective *GetDirective(Map *map, const char *name);
    static void SetDirective(Map *map, VeriCompilerDirective *directive);
    static unsigned RemoveDirective(Map *map, const char *name);
    static Map *CopyDirectives(const Map *map, VeriMapForCopy &id_map);
    static void DeleteDirectives(Map *map, unsigned keep_optional);
    static void ClearDirectives(unsigned all);
    static const char *GetTimeScale();
    static char *GetEffectiveTimeScale();
    static const char *GetDefaultTimeScale();
    static unsigned GetDefaultNetType();
    static unsigned GetDefaultNetTypeSetting();
    // 0 removes the setting.
    static void SetDefaultNettype(unsigned token);
    // Null removes the setting.
    static void SetTimeScale(const char *text);
    static void SetDefaultDiscipline(const char *text);
    static const char *GetDefaultDiscipline();
    static void SetIgnoreTranslateOff(unsigned flag);
    static unsigned GetIgnoreTranslateOff();

    // ---- Include search ----
    static void AddIncludeDir(const char *dir);
    static void ClearIncludeDirs();
    static const Array *GetIncludeDirs();
    static void PushIncludeDirs(const Array *dirs);
    static void PopIncludeDirs();
    static char *FindIncludeFile(const char *name, LineFileWord location);
    static void AddIncludedFile(const char *path, LineFileWord location);
    // Every file included so far: path -> LineFileWord of an include directive (a file
    // included from several places has an item for each), in the order first included;
    // null before the first include. Emptied by Reset.
    static const Map *GetIncludedFiles();
    static void AddAnalyzedFile(const char *path);
    static LineFileWord FindLocationInFile(LineFileWord location, LineFileWord target);
    static LineFileWord FindIncludingLocation(LineFileWord location, LineFileWord *target);
    static void ClearPragmaTriggers();

    // ---- Libraries ----
    static VeriLibrary *GetLibrary(const char *name, unsigned create = 0,
                                   unsigned case_sensitive = 1);
    static void AddLibrary(VeriLibrary *library);
    static void RemoveLibrary(VeriLibrary *library);
    static void DeleteLibraryTable();
    static Map *GetLibraryTable();
    // The library of the path's best library declaration when it names one, else the
    // present work library.
    static VeriLibrary *GetWorkLibrary(const char *path = nullptr);
    static void SetWorkLibrary(VeriLibrary *library);
    // ---- Library declarations (VeriLibraryDecl.h) ----
    // Registers (and takes) a declaration of library map text.
    static void AddLibraryDecl(VeriLibraryDecl *declaration);
    // The declaration that matches the path best; null while a library is given.
    static VeriLibraryDecl *GetLibraryDeclOfFile(const char *path);
    static void ClearLibraryDeclNames();
    static void ForgetWorkLibrary(VeriLibrary *library);
    static VeriModule *GetModule(const char *unit_name, unsigned case_sensitive,
                                 const char *lib_name, unsigned restore = 0);
    static VeriModule *GetPackage(const char *name, unsigned case_sensitive,
                                  const char *lib_name, unsigned restore = 0);
    static Map *GetModuleTable(const char *lib_name);
    static VeriModule *GetModuleFromAnyLibrary(const char *name, unsigned case_sensitive,
                                               unsigned restore);
    static void AddToLiblist(const char *lib_name);
    static void ClearLiblist();
    static VeriModule *GetModuleFromLiblist(const char *name, unsigned case_sensitive,
                                            unsigned restore);
    static VeriModule *GetPackageFromLiblist(const char *name, unsigned case_sensitive,
                                             unsigned restore);
    // The VHDL primary unit of the name in the VHDL library of that name (not made when
    // missing), or in the VHDL library search order when library is null. The VHDL reader
    // installs it (this library does not link that reader); it stays until replaced.
    typedef VhdlPrimaryUnit *(*VhdlUnitLookup)(const char *library, const char *name, unsigned restore);
    static void SetVhdlUnitLookup(VhdlUnitLookup lookup);
    // That lookup's answer; null without the VHDL reader.
    static VhdlPrimaryUnit *GetVhdlUnit(const char *library, const char *name, unsigned restore);
    // The first unit of the name over the liblist, asking each library for a Verilog unit and
    // then the VHDL library of its name for a VHDL unit; after the list, the VHDL search
    // order. A hit fills one output (*unit or *vhdl_unit; either may be null) and answers 1;
    // both outputs are cleared first.
    static unsigned GetUnitFromLiblist(const char *name, unsigned case_sensitive, unsigned restore, VeriModule **unit,
                                       VhdlPrimaryUnit **vhdl_unit);
    // The first unit of the name in the libraries that library declarations name, in their
    // order ("work" as in the liblist); no library is made.
    static VeriModule *GetModuleFromDeclaredLibraries(const char *name, unsigned case_sensitive,
                                                      unsigned restore);
    // ---- Units known only as cells of the netlist database ----
    // The cell is looked for in the netlist library named like the work library (else
    // "work"), then in those the liblist names. A netlist unit is a cell whose first
    // netlist was made from user HDL and not from a nested unit. Ports count as an
    // instantiation sees them: a port bus once, under its name. Directions: 0 inout,
    // 1 input, 2 output, 3 none; a scalar port has bounds 0 and 0.
    static unsigned IsNetlistUnit(const char *name);
    static unsigned GetNetlistPortInfo(const char *unit, const char *port, int *left, int *right, unsigned *direction,
                                       unsigned ignore_case = 0);
    // The name of the port at the position; null beyond the last.
    static const char *GetNetlistPortByIndex(const char *unit, unsigned index, int *left, int *right,
                                             unsigned *direction, unsigned ignore_case = 0);
    // A new set of the port names (STRING_HASH, not owning them); null for no netlist unit.
    static Set *GetNetlistPortNames(const char *unit);
    static unsigned IsNetlistSingleBitBus(const char *unit, const char *port, unsigned ignore_case = 0);
    // For positional connections that leave out the power and ground pins (ports with a
    // "pg_type" attribute): a new list with an open connection at each such pin before the
    // last signal pin connected, each also appended to made (the caller deletes them and
    // the list). Null when a connection is named, there is none, nothing is missing, or
    // more connections are given than signal pins exist.
    static Array *InsertPowerGroundOpens(const char *unit, const Array *connections, Array *made);
    // The cell of the name in the work library's netlist library (not for a user or
    // temporary work library) or in those the liblist names.
    static Cell *GetCellFromLiblist(const char *name, unsigned case_sensitive);
    static unsigned AddToWorkLibrary(VeriModule *unit);
    static unsigned AddToLibrary(VeriModule *unit, VeriLibrary *library);

    // ---- User libraries (VeriUserLibrary.h) ----
    // Before elaboration: every library resolves its pending unit names; then the present
    // and command-line user libraries are forgotten (they stay in the library table).
    static void ResolveUserLibraries();
    // The present user library's answer; 0 without one.
    static unsigned IsUnitWantedByUserLibrary(const char *name);
    // Scanner hooks after the keywords module and macromodule. SkipUnwantedLibraryUnit
    // answers 0 when a library file read for resolution holds a unit nobody wants (it
    // reads the unit name ahead and puts back what it read otherwise); SkipUnitText then
    // consumes the unit through its endmodule and answers the token that stands for it.
    static unsigned SkipUnwantedLibraryUnit();
    static int SkipUnitText();
    // The unit-name filter of the scanner; no filter is ever set, so 0.
    static unsigned SkipFilteredUnit(int keyword_token);
    // Records a copy of the name while a skipped-names set is installed.
    static void AddSkippedUnitName(const char *name);
    // Installs the set of skipped unit names (owned names; the caller keeps the set and
    // frees it) and answers the previous one; null installs none.
    static Set *SetSkippedUnitNames(Set *names);
    // 1 when the two string sets share a name.
    static unsigned SetsIntersect(const Set *a, const Set *b);

    // ---- Top units ----
    // Elaborates the named unit of the library ("work" when null) as the top, with the
    // overrides (parameter name, null for a positional one -> value text; the caller's).
    // 1 on success.
    static unsigned ElaborateTopUnit(const char *unit_name, const char *lib_name, const Map *overrides);
    // Registers as top units (veri_yacc::AddTopUnit), libraries in table order and units in
    // library order, the units that ElaborateTopUnit would take and that no analysed unit
    // instantiates: no package, compilation unit, interface, checker, primitive or unit with
    // a generic interface port.
    static void RegisterTopUnits();
    // Elaborates the units (VeriModule*) together through the hierarchy tree, with the
    // overrides as ElaborateTopUnit takes them; netlists receives each top netlist and
    // units its unit, in the order of the units. 1 when no error was reported.
    static unsigned ElaborateTopUnits(const Array *units, const Map *overrides, Array *netlists, Array *netlist_units,
                                      const char *saved_tree_file = nullptr);
};

#endif
