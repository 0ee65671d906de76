// Source-file ordering: a registry of Verilog, SystemVerilog and VHDL source files, each
// scanned once when it is registered for the design units it declares and the units it
// uses; library directories that supply files for units nobody registered; and the order
// in which every file comes after the files that declare what it needs.
//
// All state is static and process-wide: one registry, one file scanned at a time. The
// scanners (file_sort_veri_lex, file_sort_vhdl_lex) record what they find through
// AddDeclaredUnit and AddDependency while a file is being scanned.
#ifndef DRAVIK_HDL_FILE_SORT_H
#define DRAVIK_HDL_FILE_SORT_H

#include <cstdarg>

#include "BlockPool.h"
#include "LineFile.h"
#include "dravik_stream.h"

class Array;
class Map;
class Set;
class HdlFile;

// File modes: the language and edition a file is scanned and analysed in.
enum HdlFileMode : unsigned {
    HDL_VERILOG_95 = 1,
    HDL_VERILOG_2000 = 2,
    HDL_SYSTEM_VERILOG_2005 = 3,
    HDL_SYSTEM_VERILOG_2009 = 4,
    HDL_SYSTEM_VERILOG_2012 = 5,
    HDL_SYSTEM_VERILOG_2017 = 6,
    HDL_VERILOG_AMS = 7,
    HDL_VHDL_87 = 8,
    HDL_VHDL_93 = 9,
    HDL_VHDL_2000 = 10,
    HDL_VHDL_2008 = 11,
    HDL_VHDL_2019 = 12,
    HDL_VHDL_93_PSL = 13
};

// Kinds of declared units.
enum UnitKind : unsigned {
    UNIT_MODULE = 1,
    UNIT_MACROMODULE = 2,
    UNIT_INTERFACE = 3,
    UNIT_PROGRAM = 4,
    UNIT_PRIMITIVE = 5,
    UNIT_CHECKER = 6,
    UNIT_EXTERN_MODULE = 7,   // recorded as "extern module " + name
    UNIT_CLASS = 8,           // class or type declared outside any design unit
    UNIT_PACKAGE = 9,
    UNIT_CONFIGURATION = 10,
    UNIT_ENTITY = 11,
    UNIT_SECONDARY = 12,      // architecture or package body: primary name, blank, own name
    UNIT_CONTEXT = 13,
    UNIT_MACRO = 14           // a macro a Verilog file defines, scanned with macro scope 0
};

// Flags of a dependency.
enum DependencyFlag : unsigned {
    DEP_COMPONENT = 2,  // VHDL component use: no ordering edge, still discovered
    DEP_INSTANCE = 4,   // Verilog instantiation: no ordering edge, still discovered
    DEP_PACKAGE = 8,    // needs a package (or VHDL context)
    DEP_CLASS = 16,     // needs a class or type
    DEP_MACRO = 32      // uses a macro the file does not define itself (macro scope 0)
};

// A unit looked for in a library; no unit name means the library as a whole.
class UnitElement {
public:
    // Takes both strings over.
    UnitElement(char *library, char *primary_unit);
    UnitElement(const UnitElement &) = delete;
    UnitElement &operator=(const UnitElement &) = delete;
    virtual ~UnitElement();

    const char *GetLibrary() const { return _library; }
    const char *GetPrimaryUnit() const { return _primary_unit; }

protected:
    char *_library;
    char *_primary_unit;
};

// A use of a unit by a file, with the file the ordering resolved it to.
class FileDependency : public UnitElement {
public:
    FileDependency(char *library, char *primary_unit, unsigned flags)
        : UnitElement(library, primary_unit), _resolved(nullptr), _flags(flags) {}
    ~FileDependency() override;
    // One per use of a unit in a file: kept in the kernel's block pool.
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *block) { BlockPool::Free(block); }

    unsigned GetFlags() const { return _flags; }
    unsigned IsOrderingEdge() const { return (_flags & (DEP_COMPONENT | DEP_INSTANCE)) ? 0 : 1; }
    HdlFile *GetResolvedFile() const { return _resolved; }
    void SetResolvedFile(HdlFile *file) { _resolved = file; }

private:
    HdlFile *_resolved;  // not owned
    unsigned _flags;
};

// One registered source file.
class HdlFile {
public:
    static constexpr unsigned MARK_BIT = 0x80000000u;

    // Copies the strings; the absolute path is made from the path.
    HdlFile(const char *path, const char *library, unsigned mode);
    HdlFile(const HdlFile &) = delete;
    HdlFile &operator=(const HdlFile &) = delete;
    ~HdlFile();

    const char *GetPath() const { return _path; }
    const char *GetAbsolutePath() const { return _absolute_path; }
    const char *GetLibrary() const { return _library; }
    unsigned GetModeWord() const { return _mode; }
    unsigned GetMode() const { return _mode & ~MARK_BIT; }
    unsigned IsVerilog() const { return GetMode() >= HDL_VERILOG_95 && GetMode() <= HDL_VERILOG_AMS; }
    unsigned IsVhdl() const { return GetMode() >= HDL_VHDL_87 && GetMode() <= HDL_VHDL_93_PSL; }
    unsigned IsMarked() const { return (_mode & MARK_BIT) ? 1 : 0; }
    void SetMark() { _mode |= MARK_BIT; }
    // The Verilog reader's analysis mode (7 for a VHDL file) and the VHDL reader's dialect
    // (7 for a Verilog file).
    unsigned GetVerilogMode() const;
    unsigned GetVhdlMode() const;

    // Declared units: name (owned) -> UnitKind, case-insensitive, repeated names kept.
    // Null until the first unit.
    const Map *GetDeclaredUnits() const { return _units; }
    // 1 when the name was new to the file.
    unsigned AddDeclaredUnit(const char *name, unsigned kind);
    // FileDependency*, in the order recorded; null until the first.
    const Array *GetDependencies() const { return _dependencies; }
    // Takes the strings; a null library becomes "work".
    void AddDependency(char *unit, char *library, unsigned flags);
    void AppendDependency(FileDependency *dependency);
    // 1 when the file declares the dependency's unit with a kind its flags accept; names
    // compared exactly when case_sensitive, else ignoring case.
    unsigned DeclaresUnit(const FileDependency *dependency, unsigned case_sensitive) const;

private:
    char *_path;
    char *_absolute_path;
    char *_library;
    unsigned _mode;  // HdlFileMode, and MARK_BIT for a file registered by discovery
    Map *_units;
    Array *_dependencies;
    unsigned _placed;    // placed by the ordering walk under way (checked for every use)
    unsigned _visiting;  // entered by the ordering walk under way
    friend class hdl_file_sort;
};

// A directory whose files belong to a library and are registered only when needed.
class LibraryDirectory {
public:
    LibraryDirectory(const char *directory, const char *library);
    LibraryDirectory(const LibraryDirectory &) = delete;
    LibraryDirectory &operator=(const LibraryDirectory &) = delete;
    ~LibraryDirectory();

    const char *GetDirectory() const { return _directory; }
    const char *GetAbsoluteDirectory() const { return _absolute_directory; }
    const char *GetLibrary() const { return _library; }
    // Entry names whose extension is a key of the table, in name order (case-insensitive
    // keys, repeated names kept); read once.
    const Map *GetListing(const Map *extension_modes);
    // 1 when the directory holds a file for the unit (registered now or before).
    unsigned FindUnitFile(const FileDependency *dependency, const Map *extension_modes,
                          unsigned case_sensitive);

private:
    char *_directory;
    char *_absolute_directory;
    char *_library;
    Map *_listing;
    unsigned _longest_name;
};

// Keyword families of the Verilog scan: the keyword flag word bit a word needs.
enum VeriKeywordFamily : unsigned {
    K95 = 0x1,
    K2001 = 0x2,
    K2005 = 0x4,
    K2009 = 0x8,
    K2012 = 0x10,
    KAMS = 0x40,
    KSET = 0x100,    // KAMS under the AMS keyword set, K2005 otherwise
    KUWIRE = 0x200   // as KSET, and a 1364-2001 keyword when the reader allows it
};

// One word of the Verilog keyword table (FileSortVeriKeywords.def).
struct VeriKeywordInfo {
    const char *text;
    int token;
    unsigned level;   // 0: not a keyword of the ordering's table
    unsigned family;
};

// A function from a path to a new stream over that file (owned by the caller), or null.
typedef dravik_stream *(*FileSortStreamCallback)(const char *path);

class hdl_file_sort {
public:
    hdl_file_sort() = delete;

    // ---- Registration and configuration ----
    // Registers and scans a file; 1 when registered. A null library is "work"; mode 0 takes
    // the mode from the extension; macro scope 0 or 1, or 2 for the default (1).
    static unsigned AddFile(const char *path, const char *library, unsigned mode, unsigned macro_scope);
    static unsigned AddFileEx(const char *path, const char *library, unsigned mode, unsigned mark,
                              unsigned macro_scope);
    // A VHDL file by the VHDL reader's dialect code (1 VHDL-87, 2 2000, 3 2008, 6 93 with
    // PSL, anything else VHDL-93).
    static unsigned RegisterFile(const char *path, const char *library, unsigned vhdl_dialect);
    // The mode of an extension (dot included); 0 when unknown.
    static unsigned GetModeOfExtension(const char *extension);
    static void SetModeOfExtension(const char *extension, unsigned mode);
    static void ClearExtensionModes();
    static void RegisterStreamCallback(FileSortStreamCallback callback);
    static void SetStreamCallback(FileSortStreamCallback callback);
    // The callback's stream, or null (the scanners then open the file themselves).
    static dravik_stream *OpenFileStream(const char *path);
    static void AddToLiblist(const char *library);
    static void AddIncludeDir(const char *directory);
    static const Array *GetIncludeDirs();
    // translate_off / synthesis_off pragmas ignored (the default) or honoured by the
    // Verilog scan.
    static void SetIgnoreTranslateOff(unsigned flag);
    static unsigned GetIgnoreTranslateOff();

    // ---- Ordering and access ----
    // Discovery, then Sort; 1 when the files are ordered.
    static unsigned ResolveAndSort();
    static unsigned Sort();
    // 1 and the record at that index (registration order, after an ordering sorted order).
    static unsigned GetSortedFile(unsigned index, HdlFile **file);
    static unsigned NumberOfFiles();

    // ---- What the scanners record (only while a file is scanned) ----
    static HdlFile *GetCurrentFile();
    static unsigned GetCurrentMode();
    static unsigned GetMacroScope();
    // 1 when the name was new to the file; 0 outside a scan or for null.
    static unsigned AddDeclaredUnit(const char *name, unsigned kind);
    // Takes both strings (freed outside a scan); a null library is "work".
    static unsigned AddDependency(char *unit, char *library, unsigned flags);
    static unsigned AddVisibleLibrary(const char *name);
    static unsigned IsVisibleLibrary(const char *name);
    // The visible-library set of the VHDL file being scanned (owned names, insertion order).
    static const Set *GetVisibleLibraries();
    static void ClearVisibleLibraries();

    // ---- Resolution ----
    // The file that declares the dependency's unit, or null; candidates (unit maps) receive
    // what a library-only dependency on another library may use.
    static HdlFile *Resolve(FileDependency *dependency, HdlFile *requirer, Array *candidates,
                            unsigned retry);

    // ---- Library directories, known and required units ----
    static unsigned AddLibraryDirectory(const char *directory, const char *library);
    static void SetModeOfDirectoryExtension(const char *directory, const char *extension, unsigned mode);
    // The strings stay the caller's.
    static void AddKnownUnit(const char *unit, const char *library);
    static unsigned IsKnownUnit(const char *unit, const char *library);
    static unsigned AddRequiredUnit(const char *unit, const char *library);
    static void IndexLibraryDirectories();
    static unsigned Discover(FileDependency *dependency, HdlFile *requirer, unsigned retry);

    // ---- Tables of the scanners ----
    static void InitVerilogKeywords();
    static unsigned IsVerilogKeyword(const char *word, unsigned mode);
    static int GetVerilogToken(const char *word);
    // The scanner's entry for a word, or null when it is no keyword at all.
    static const VeriKeywordInfo *GetVerilogKeywordInfo(const char *word);
    // The same for the length characters at word (no terminator needed).
    static const VeriKeywordInfo *GetVerilogKeywordInfo(const char *word, unsigned long length);
    static void InitDirectives();
    static unsigned IsDirective(const char *name);
    static void InitPragmaTriggers();
    static unsigned IsVeriPragmaTrigger(const char *word);
    static unsigned IsVhdlPragmaTrigger(const char *word);

    // ---- Macros of the Verilog scan ----
    static unsigned DefineCommandLineMacro(const char *name, const char *value, const char *formals);
    static unsigned DefineMacro(const char *name, const char *body, const char *formals,
                                const char *reserved = nullptr);
    static unsigned UndefineMacro(const char *name);
    static unsigned IsCommandLineMacro(const char *name);
    static unsigned IsDefined(const char *name);
    static const char *GetMacroFormals(const char *name);
    static const char *GetMacroName(const char *name);
    static const char *GetMacroValue(const char *name);
    // A command-line or source macro (directive names are none): its stored name, value and
    // formals (either may be null); 0 when the name is no macro.
    static unsigned FindMacro(const char *name, const char **stored, const char **value, const char **formals);
    // 0 when expanding the body of the macro could reach a macro being expanded already.
    static unsigned CheckMacroRecursion(const char *name, const char *body, Set *visited);
    static void ResetFileMacros();
    static void ResetMacros();

    // ---- Messages (ids SORT-1001 to SORT-1017, found from the format) ----
    static void Error(LineFileWord location, const char *format, ...) __attribute__((format(printf, 2, 3)));
    static void Warning(LineFileWord location, const char *format, ...) __attribute__((format(printf, 2, 3)));
    static void Info(LineFileWord location, const char *format, ...) __attribute__((format(printf, 2, 3)));
    static const char *GetMessageId(const char *format);

    // ---- Resets ----
    static void Reset();
    static void ResetAll();

private:
    static HdlFile *ScanFile(const char *path, const char *library);
    // AddFileEx's work, with the working directory already cached by it.
    static unsigned RegisterAndScan(const char *path, const char *library, unsigned mode, unsigned mark,
                                    unsigned macro_scope);
    // ResolveAndSort's work, with the working directory already cached by it.
    static unsigned DiscoverAndSort();
    static void EnterDeclaredUnits(HdlFile *file);
    static void VisitFile(HdlFile *file, Array *sorted);
    static void Emit(unsigned type, LineFileWord location, const char *format, va_list args);
};

#endif
