// The Verilog reader's static state and its operations: analysis entry, modes, the
// compilation-unit register, macros, include search and the library table.
#include "veri_file.h"
#include "veri_yacc.h"
#include "HierTreeConfig.h"
#include "hier_tree.h"
#include "VeriExpression.h"

#include <cstring>

#include "Array.h"
#include "FileSystem.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"
#include "VeriLibraryDecl.h"
#include "VeriUserLibrary.h"
#include "veri_lex.h"
#include "veri_preproc.h"
#include "veri_yacc_values.h"

#include "Cell.h"
#include "Libset.h"
#include "Library.h"
#include "Netlist.h"
#include "Port.h"

// ---- Reader statics ----
namespace {

unsigned s_library_file_mode = VERILOG_KEEP_MODE;
// Analyze sets this from its cu_mode argument; AnalyzeFileInto and AnalyzeFileChecked leave it as
// it stands. ResolveUserLibraries and Reset put it back to 0.
unsigned s_cu_mode = 0;
unsigned s_user_library_phase = 0;
// Holds 1 while AnalyzeFileInto reads a file for a caller that named the library itself.
// GetLibraryDeclOfFile passes it on to the declaration search, so both exits of AnalyzeFileInto,
// including the one for a file that can't be opened, must clear it.
unsigned s_library_given = 0;
Set *s_skipped_unit_names = nullptr;       // installed by a user-library resolution; not owned
unsigned s_skipping_unit = 0;              // the scanner skips an unwanted unit's text
// The open compilation unit. The reader owns it until a library takes it: EndCompilationUnit,
// RemoveAllModules and Reset delete it when GetLibrary() answers null and otherwise leave that to
// the library. SetCompilationUnit and ForgetCompilationUnit change the pointer without deleting
// anything.
VeriModule *s_compilation_unit = nullptr;
// Borrowed from s_all_libraries. AnalyzeFileInto leaves it set after the file is done, so later
// look-ups of "work" and AddToWorkLibrary act on the library of the last analysed file until
// SetWorkLibrary names another.
VeriLibrary *s_work_library = nullptr;
Array *s_cu_register = nullptr;            // element 0 stays null
Map *s_long_names = nullptr;               // long name -> replacement (both owned)
dravik_stream_factory s_stream_callback = nullptr;
unsigned s_import_linefile_check = 1;
// The recent imports by use, a ring written at s_import_next.
// A record holds while no import map was freed since it was noted: a scope or package
// deleted since (error recovery) may have taken its map along.
struct ImplicitImport {
    // The record's key, compared by address. Null marks a free slot, which is why a null node is
    // neither noted nor looked up.
    const VeriTreeNode *node;
    Map *names;
    // The value of VeriScope::ImportMapsFreed() when the record was written. TakeImplicitImport
    // hands names out when the counter still has that value; otherwise the map may be gone and
    // null is answered instead.
    unsigned long epoch;
    // Nonzero makes the record outlive its place in the ring: it is copied to s_evicted_imports
    // when the slot is needed again. A record with 0 is simply overwritten.
    unsigned made;
};
// Sixteen slots filled in turn, so the seventeenth note overwrites the first unless that one was
// taken in between.
ImplicitImport s_implicit_imports[16] = {};
unsigned s_import_next = 0;
// The records the ring let go before they were taken whose lookup made the import, by node
// (each a new ImplicitImport): a name is taken back when its construct is complete, and the
// reads between (a call's arguments, a declaration's dimensions, the other names of a port
// list) may fill the ring. One per name a unit imports by use, at most.
Map *s_evicted_imports = nullptr;
unsigned s_ignore_translate_off = 0;
// The caller's pointer is kept as given and dropped without freeing by ClearDirectives, so the
// text must outlive its use as a setting.
const char *s_default_discipline = nullptr;

// Macros: owned keys and values.
Map *s_macro_predefs = nullptr;            // name -> syntax text (constant texts)
// Definitions from the command line. They win over source text: DefineMacro refuses a name found
// here. UndefineAllMacros leaves them alone, so they last from one compilation unit to the next;
// UndefineMacro and Reset do remove them.
Map *s_cmd_macros = nullptr;
Map *s_cmd_formals = nullptr;              // shares the key of s_cmd_macros
Map *s_src_macros = nullptr;
Map *s_src_formals = nullptr;              // shares the key of s_src_macros
// Filled by DefineMacro alone, so command line macros have no location of their own here. An entry
// stays when its macro is undefined, which is why AddMacroReference asks IsDefinedMacro before it
// uses the location.
Map *s_macro_def_locations = nullptr;      // owned name -> LineFileWord
// Names whose expansion was found free of loops since the macro tables last changed (owned
// keys): a use of one of them is not walked again, so a chain of macros each using the one
// before is checked in linear time however often its links are expanded.
Set *s_loop_free_macros = nullptr;
// Location where a macro was tested or used -> location of its definition at that moment, 0 when
// it had none. One place may have several entries.
Map *s_macro_references = nullptr;         // NUMBER_HASH multimap
MacroCallBackHandler *s_macro_handler = nullptr;

// Compiler-directive settings (VeriCompilerDirective nodes); see the directive section.
Map *s_directives = nullptr;

// Include search.
Array *s_include_dirs = nullptr;           // owned strings
// An element may be null: that is the saved state when no include directory was set, and
// PopIncludeDirs brings it back as such.
Array *s_include_dirs_stack = nullptr;     // saved lists (Array*), strings shared
Map *s_included_files = nullptr;           // owned path -> LineFileWord (multimap)
Map *s_include_sites = nullptr;            // LineFileWord -> path key of s_included_files
// Files analysed at top level, by file id. FindLocationInFile does not climb past them, and the
// set is dropped with the compilation unit.
Set *s_top_file_ids = nullptr;             // NUMBER_HASH

// Set when a top-level file ended in one-unit-per-file mode: the compilation unit ends once
// the parser is done with the file (the file may end inside a unit header the parser has
// yet to reduce, whose scope lies in the compilation unit).
unsigned s_end_unit_after_scan = 0;
Map *s_set_aside = nullptr;                // compilation unit -> Array of units it still uses

// Libraries.
Map *s_all_libraries = nullptr;            // name (owned by the library) -> VeriLibrary*
// Library names in the order they were added, which is also the order in which the liblist
// look-ups try them.
Set *s_liblist = nullptr;                  // owned names
veri_file::VhdlUnitLookup s_vhdl_unit_lookup = nullptr;   // kept over resets: the VHDL reader's
Set *s_readmem_files = nullptr;            // owned names, letter case ignored

// Frees the strings a table owns, then the table, and nulls the caller's pointer so that the table
// can be made again on demand. The flags say which side is owned: a table sharing its keys with
// another passes 0 for free_keys. With free_keys set, no two entries may share a key string, or it
// would be freed twice; that is why Reset handles s_included_files by itself.
void FreeStringMap(Map *&map, unsigned free_keys, unsigned free_values)
{
    if (!map) return;
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) {
        if (free_keys) Strings::free((const char *)item->Key());
        if (free_values) Strings::free((const char *)item->Value());
    }
    delete map;
    map = nullptr;
}

void FreeStringSet(Set *&set)
{
    if (!set) return;
    SetIterator iter;
    for (iter.First(set); SetItem *item = iter.Item(); iter.Next())
        Strings::free((const char *)item->Key());
    delete set;
    set = nullptr;
}

// Removes name from a table of owned keys and values; answers 1 when present. With a
// companion table sharing the key (formals), that entry's value is freed first.
unsigned RemoveOwnedEntry(Map *table, Map *companion, const char *name)
{
    if (!table) return 0;
    MapItem *item = table->GetItem(name);
    if (!item) return 0;
    // Key and value are read out first because the item can't be used once it is removed, and they
    // are freed last because the table still refers to the key until then.
    char *key = (char *)item->Key();
    char *value = (char *)item->Value();
    // The companion's entry uses the very same key string, so it has to leave its table before
    // that string is freed. Its value is its own and goes here; its key is not freed a second
    // time.
    if (companion) {
        MapItem *formal = companion->GetItem(name);
        if (formal) {
            Strings::free((const char *)formal->Value());
            companion->RemoveItem(formal);
        }
    }
    table->RemoveItem(item);
    Strings::free(key);
    Strings::free(value);
    return 1;
}

// The attribute makes the compiler check the arguments against the format: the format is parameter
// 3 and the values start at parameter 4. A location of 0 is passed for messages that belong to no
// place in the source.
void Report(MessageType type, LineFileWord location, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
void Report(MessageType type, LineFileWord location, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    veri_lex::ReportV(type, location, format, args);
    va_end(args);
}

// Relies on the order of the mode constants: the SystemVerilog versions lie between
// SYSTEM_VERILOG_2005 and SYSTEM_VERILOG. VERILOG_AMS is handled apart wherever it matters.
unsigned IsSvMode(unsigned mode) { return mode >= SYSTEM_VERILOG_2005 && mode <= SYSTEM_VERILOG; }

// Before a file is analysed: an open compilation unit that cannot take it is forgotten.
void CheckOpenCompilationUnit(unsigned mode, const char *lib_name)
{
    VeriModule *unit = s_compilation_unit;
    if (!unit) return;
    // The unit may go on when no library holds it yet or when lib_name is its library. A unit held
    // by "work" is dropped when lib_name is "other", and also when lib_name is null. Dropping
    // means clearing the pointer; the library keeps the unit itself.
    if (mode >= SYSTEM_VERILOG_2005 && mode <= VERILOG_KEEP_MODE) {
        VeriLibrary *library = unit->GetLibrary();
        if (library && (!lib_name || !Strings::equal(library->GetName(), lib_name))) {
            Report(MESSAGE_ERROR, 0, "compilation unit has not been closed before this analyze call");
            s_compilation_unit = nullptr;
            return;
        }
    }
    // The pairing is refused in both directions: an AMS unit can't take a SystemVerilog file, nor
    // a SystemVerilog unit an AMS file. Other pairs, such as a SystemVerilog unit and a Verilog
    // 2000 file, pass here.
    unsigned unit_mode = unit->GetAnalysisMode();
    if ((unit_mode == VERILOG_AMS && IsSvMode(mode)) || (IsSvMode(unit_mode) && mode == VERILOG_AMS)) {
        Report(MESSAGE_WARNING, 0, "same compilation unit cannot be shared between AMS and SystemVerilog");
        s_compilation_unit = nullptr;
    }
}

}  // namespace

// ---- Analysis ----

unsigned veri_file::Analyze(const char *path, unsigned mode, const char *lib_name, unsigned cu_mode)
{
    if (!path) return 0;
    // A cu_mode of 2 lets the language choose: with SYSTEM_VERILOG_2009 it becomes 1, with
    // VERILOG_2K or VERILOG_AMS it becomes 0. Other values are stored as given.
    if (cu_mode == 2) cu_mode = (mode >= SYSTEM_VERILOG_2005 && mode <= SYSTEM_VERILOG) ? 1 : 0;
    s_cu_mode = cu_mode;
    // The compilation-unit consistency checks need the unit's library and mode; the unit
    // classes answer them (see CheckOpenCompilationUnit).
    CheckOpenCompilationUnit(mode, lib_name);
    // This resets the error count before it reads, so the test below speaks of this file and not
    // of an error that CheckOpenCompilationUnit has just reported.
    if (!AnalyzeFileInto(path, mode, lib_name)) return 0;
    if (MessagePrinter::ErrorCount()) {
        Report(MESSAGE_COMMENT, 0, "Verilog file '%s' ignored due to errors", path);
        return 0;
    }
    return 1;
}

// Reads one file into a library and answers 1 once the file was opened and parsed, whatever errors
// the parser reported; callers look at MessagePrinter::ErrorCount() for those. The chosen library
// stays the work library afterwards.
unsigned veri_file::AnalyzeFileInto(const char *path, unsigned mode, const char *lib_name)
{
    if (!path) return 0;
    // The mode comes first because tree nodes read it as they are made.
    SetAnalysisMode(mode);
    MessagePrinter::ResetErrorCount();
    VeriNode::BeginUnitWalks();
    if (lib_name) s_library_given = 1;
    // Without a library of the caller's, the library declaration that matches the path
    // best names the library and adds its include directories.
    VeriLibraryDecl *declaration = lib_name ? nullptr : GetLibraryDeclOfFile(path);
    // The caller's library wins, then the name in the matching library declaration, then "work".
    // The library is made when it does not exist yet, and its name is matched with letter case.
    const char *name = lib_name ? lib_name : (declaration && declaration->GetName()) ? declaration->GetName() : "work";
    VeriLibrary *library = GetLibrary(name, 1, 1);
    s_work_library = library;
    // Nothing was pushed yet when the file can't be opened, so this exit has no include
    // directories to pop and needs to undo just the flag.
    if (!veri_lex::OpenFile(path)) {
        s_library_given = 0;
        return 0;
    }
    // Must be matched by PopIncludeDirs below. The declaration's directories are searched before
    // those set with AddIncludeDir while this file is read; without a declaration the list keeps
    // its order.
    PushIncludeDirs(declaration ? declaration->GetIncludeDirs() : nullptr);
    VeriParserEngine::ParseScannerInput();
    // Follows the parser's return, as a compilation unit due to end with the file must not be
    // deleted while the parser may still reduce a header declared in it.
    EndScan();
    s_library_given = 0;
    PopIncludeDirs();
    return 1;
}

// Like Analyze, but keeps the present compilation-unit mode and makes no check of the open unit
// against the mode and library, so it suits a file read in the course of other work.
unsigned veri_file::AnalyzeFileChecked(const char *path, unsigned mode, const char *lib_name)
{
    if (!AnalyzeFileInto(path, mode, lib_name)) return 0;
    if (MessagePrinter::ErrorCount()) {
        Report(MESSAGE_COMMENT, 0, "Verilog file '%s' ignored due to errors", path);
        return 0;
    }
    return 1;
}

// Parses a text holding one expression, giving its nodes locations from the passed location. The
// mode is changed for the parse and put back on both paths after it. The expression answered
// belongs to the caller; null means null text, a text that could not be opened, or errors.
VeriExpression *veri_file::AnalyzeExpr(const char *text, unsigned mode, LineFileWord location)
{
    if (!text) return nullptr;
    // The count is remembered rather than reset, so that errors already counted by a caller stay
    // counted. With 2 errors before and 2 after, the expression is good; with 3 after, it is
    // deleted.
    unsigned errors = MessagePrinter::ErrorCount();
    unsigned old_mode = GetAnalysisMode();
    SetAnalysisMode(mode);
    if (!veri_lex::OpenText(text, location, 0)) {
        SetAnalysisMode(old_mode);
        return nullptr;
    }
    VeriParserEngine::ParseScannerInput();
    EndScan();
    SetAnalysisMode(old_mode);
    // Taken before the errors are looked at, so that a partly built expression is deleted here and
    // does not stay behind with the parser.
    VeriExpression *expr = veri_yacc::TakeParsedExpression();
    if (MessagePrinter::ErrorCount() == errors) return expr;
    delete expr;
    Report(MESSAGE_COMMENT, 0, "Verilog %s ignored due to errors", "expression");
    return nullptr;
}

// Notes the wish only; EndScan carries it out after the parser has returned.
void veri_file::EndCompilationUnitAfterScan() { s_end_unit_after_scan = 1; }

void veri_file::EndScan()
{
    veri_lex::EndScan();
    if (!s_end_unit_after_scan) return;
    // Cleared before the unit is looked at, so the request serves one scan even when the unit
    // turns out to stay open.
    s_end_unit_after_scan = 0;
    // An empty unit, or one a library holds, ends with its file.
    VeriModule *unit = GetCompilationUnit(0);
    // A unit with declarations that no library holds stays open after its file. No unit at all, a
    // unit without declarations, or one a library took goes through EndCompilationUnit, which also
    // drops the source macros and directives.
    Map *declarations = (unit && unit->LocalScope()) ? unit->LocalScope()->GetDeclarations() : nullptr;
    if (!unit || !declarations || !declarations->Size() || unit->GetLibrary()) {
        EndCompilationUnit();
        veri_preproc::ClearUndefinedMacroSet();
    }
}

// ---- Analysis mode ----

// The mode lives with the tree base, whose nodes read it when they are made.
unsigned veri_file::GetAnalysisMode() { return VeriNode::_analysis_mode; }
// A number above VERILOG_KEEP_MODE is no known mode and becomes VERILOG_2K. VERILOG_KEEP_MODE
// itself is handed on unchanged.
void veri_file::SetAnalysisMode(unsigned mode) { VeriNode::SetAnalysisMode(mode > VERILOG_KEEP_MODE ? VERILOG_2K : mode); }

const char *veri_file::GetModeNameOf(unsigned mode)
{
    switch (mode) {
    case VERILOG_95: return "Verilog 95";
    case VERILOG_2K: return "Verilog 2000";
    case SYSTEM_VERILOG_2005: return "SystemVerilog 2005";
    case SYSTEM_VERILOG_2009: return "SystemVerilog 2009";
    case SYSTEM_VERILOG_2012: return "SystemVerilog 2012";
    case SYSTEM_VERILOG: return "SystemVerilog";
    case VERILOG_AMS: return "AMS";
    default: return "Verilog";
    }
}

const char *veri_file::GetModeName() { return GetModeNameOf(GetAnalysisMode()); }
unsigned veri_file::IsAms() { return GetAnalysisMode() == VERILOG_AMS; }
unsigned veri_file::IsSystemVeri() { return VeriNode::IsSystemVerilog(); }
unsigned veri_file::IsSystemVeri2009OrLater() { return VeriNode::IsSystemVerilog2009OrLater(); }
unsigned veri_file::IsSystemVeri2012OrLater() { return VeriNode::IsSystemVerilog2012OrLater(); }
// True for VERILOG_2K alone, not for later languages, unlike the "OrLater" tests above.
unsigned veri_file::IsVeri2001() { return GetAnalysisMode() == VERILOG_2K; }
unsigned veri_file::GetCompilationUnitMode() { return s_cu_mode; }
unsigned veri_file::GetLibraryFileMode() { return s_library_file_mode; }
unsigned veri_file::GetUserLibraryPhase() { return s_user_library_phase; }
void veri_file::SetUserLibraryPhase(unsigned phase) { s_user_library_phase = phase; }
unsigned veri_file::IsLibraryGiven() { return s_library_given; }

// ---- Compilation unit ----

char *veri_file::CompilationUnitNameOf(const char *file_name)
{
    // Builds an identifier from the whole path: "src/Top.sv" gives "$unit_src_top_sv". Letters
    // become lower case and other signs underscores, so "A-b.v" and "a_b.v" share the name
    // "$unit_a_b_v". The caller frees the result.
    const char *base = file_name ? file_name : "_NO_FILE_";
    char *name = Strings::concat("$unit_", base);
    // Starts after the six characters of "$unit_", since the loop would turn the dollar sign into
    // an underscore.
    for (char *p = name + 6; *p; p++) {
        unsigned char c = (unsigned char)*p;
        if (c >= 'A' && c <= 'Z') *p = (char)(c - 'A' + 'a');
        else if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) *p = '_';
    }
    return name;
}

VeriModule *veri_file::GetCompilationUnit(unsigned create, const char *name)
{
    // An open unit is answered whatever name was asked for; the name matters when a unit is made.
    // With create 0 the answer may be null.
    if (s_compilation_unit || !create) return s_compilation_unit;
    char *unit_name = nullptr;
    if (name) {
        // Leading blanks are cut off with a warning: "  top" gives the unit name "top". A name
        // that is empty or all blanks is reported as ignored, and the unit is then named after the
        // current file.
        const char *trimmed = name;
        while (*trimmed == ' ') trimmed++;
        if (trimmed != name || !*trimmed) {
            if (*trimmed) Report(MESSAGE_WARNING, 0, "%s compilation unit name '%s'", "using", trimmed);
            else Report(MESSAGE_WARNING, 0, "%s compilation unit name '%s'", "ignoring", name);
        }
        if (*trimmed) unit_name = Strings::dup(trimmed);
    }
    unsigned implicit = unit_name ? 0 : 1;
    if (!unit_name) unit_name = CompilationUnitNameOf(LineFile::GetFileName(GetCurrentLinefile()));
    // A unit made outside SystemVerilog and AMS records SystemVerilog as its mode.
    unsigned mode = GetAnalysisMode();
    // Written straight to the field and restored after the package is made, so that the unit's own
    // nodes read SystemVerilog as their mode while the file goes on in its own. Any node of the
    // unit created after the restoring line would record the file's mode.
    if (mode < SYSTEM_VERILOG_2005 || mode > VERILOG_AMS) VeriNode::_analysis_mode = SYSTEM_VERILOG;
    VeriModuleId *id = new VeriModuleId(unit_name);
    // The unit's scope has no scope above it: it is the root for what the file declares. The
    // identifier and its scope are linked both ways before the package is made from them.
    VeriScope *scope = new VeriScope((VeriScope *)nullptr, id);
    id->SetScopeOfDeclaredItem(scope);
    scope->ImportStdPackage();
    VeriPackage *unit = new VeriPackage(id, nullptr, scope);
    VeriNode::_analysis_mode = mode;
    unit->SetCompilationUnit();
    // The mark is an attribute whose name begins with a blank. IsImplicitlyNamedUnit looks for
    // exactly this spelling, so the two must change together.
    if (implicit) unit->AddAttribute(" implicitly_named", nullptr);
    s_compilation_unit = unit;
    return unit;
}

unsigned veri_file::IsImplicitlyNamedUnit(const VeriModule *unit)
{
    return (unit && unit->GetAttribute(" implicitly_named")) ? 1 : 0;
}

void veri_file::SetCompilationUnit(VeriModule *unit) { s_compilation_unit = unit; }
void veri_file::ForgetCompilationUnit() { s_compilation_unit = nullptr; }

// Closes the open unit: its pending declarations are checked while its scope still exists, later
// units are bound, then the unit is deleted if no library holds it. Source macros, directives and
// the list of top files go even when no unit was open, so the next file starts without them.
void veri_file::EndCompilationUnit()
{
    VeriModule *unit = s_compilation_unit;
    // The pointer is cleared before any other work, so that code reached from here, the unit's
    // destructor included, finds no open unit.
    s_compilation_unit = nullptr;
    VeriScope *unit_scope = unit && unit->IsCompilationUnit() ? unit->LocalScope() : nullptr;
    // The root region is complete.
    if (unit_scope) unit_scope->CheckIncompleteDeclarations();
    // Only a unit a library keeps outlives the units that would bind to its subprograms.
    VeriResolve::BindLaterUnitSubprograms(unit && unit->GetLibrary() ? unit_scope : nullptr);
    // A unit that no library took is deleted with the end of its compilation unit; the
    // units that used it only forget it (they are not dropped for re-analysis).
    if (unit && unit->IsCompilationUnit() && !unit->GetLibrary()) {
        // The loop takes the first dependant until none is left and ends because NoLongerDependsOn
        // shrinks the list it reads. Deleting the unit with dependants still listed would leave
        // them pointing at a dead scope.
        while (unit_scope && unit_scope->GetDependants() && unit_scope->GetDependants()->Size())
            static_cast<VeriScope *>(unit_scope->GetDependants()->GetAt(0))->NoLongerDependsOn(unit_scope, 1);
        delete unit;
    }
    UndefineAllMacros();
    ClearDirectives(1);
    delete s_top_file_ids;
    s_top_file_ids = nullptr;
}

// Gets rid of a unit that was replaced or refused. It is deleted at once unless the open
// compilation unit still uses its scope; in that case it is hidden and kept in s_set_aside until
// DeleteUnitsSetAsideFor is called for that compilation unit.
void veri_file::DropUnit(VeriModule *unit)
{
    if (!unit) return;
    VeriModule *open = s_compilation_unit;
    // Null when the unit to drop is itself the open one: it can't be kept for its own sake, so it
    // takes the path of plain deletion.
    VeriScope *open_scope = open && open != unit ? open->LocalScope() : nullptr;
    VeriScope *scope = unit->LocalScope();
    const Set *used = open_scope ? open_scope->GetDependsOn() : nullptr;
    if (!scope || !used || !used->GetItem(scope)) {
        delete unit;
        return;
    }
    // A kept unit must no longer be found: it leaves its library, the list of top units and the
    // scope that declares it, and the units depending on it are dropped. What remains is memory
    // that the open unit's references can still read.
    if (VeriLibrary *library = unit->GetLibrary()) library->RemoveModule(unit);
    veri_yacc::RemoveTopUnit(unit);
    // The scopes declared later must not find it by its name.
    if (scope->Upper()) scope->Upper()->Undeclare(unit->GetId());
    scope->DropDependantUnits();
    if (!s_set_aside) s_set_aside = new Map(POINTER_HASH, 2);
    Array *kept = static_cast<Array *>(s_set_aside->GetValue(open));
    if (!kept) {
        kept = new Array(2);
        s_set_aside->Insert(open, kept);
    }
    kept->InsertLast(unit);
}

// Deletes the units DropUnit kept for this compilation unit, the last kept first. Nothing happens
// when none were kept.
void veri_file::DeleteUnitsSetAsideFor(const VeriModule *compilation_unit)
{
    Array *kept = s_set_aside ? static_cast<Array *>(s_set_aside->GetValue(compilation_unit)) : nullptr;
    if (!kept) return;
    // The entry leaves the table before the units are deleted, so a call made from one of their
    // destructors finds no list that is half gone.
    s_set_aside->Remove(compilation_unit);
    for (unsigned i = kept->Size(); i-- > 0;) delete static_cast<VeriModule *>(kept->At(i));
    delete kept;
    if (!s_set_aside->Size()) {
        delete s_set_aside;
        s_set_aside = nullptr;
    }
}

// Gives a package a number for GetCompilationUnitByIndex. Slot 0 is filled with null on first use
// so that 0 can stand for no compilation unit. The register borrows the packages; Reset deletes
// the array and not what it points to.
unsigned veri_file::RegisterCompilationUnit(VeriModule *package)
{
    if (!s_cu_register) {
        s_cu_register = new Array(2);
        s_cu_register->InsertLast(nullptr);
    }
    return s_cu_register->InsertLast(package) - 1;
}

VeriModule *veri_file::GetCompilationUnitByIndex(unsigned index)
{
    if (!s_cu_register || !index || index >= s_cu_register->Size()) return nullptr;
    return (VeriModule *)s_cu_register->At(index);
}

unsigned veri_file::UnregisterCompilationUnit(VeriModule *package)
{
    // A null package is refused because it would otherwise match an empty slot. The answer is 1
    // when the package was registered and 0 when not.
    if (!s_cu_register || !package) return 0;
    for (unsigned i = 1; i < s_cu_register->Size(); i++) {
        if (s_cu_register->At(i) == package) {
            s_cu_register->Insert(i, nullptr);
            return 1;
        }
    }
    return 0;
}

// ---- Whole-reader lifecycle ----

void veri_file::RemoveAllModules()
{
    // Message VERI-1233 is silenced while units are deleted wholesale, and its setting is put back
    // afterwards. An old value of 0 means it had no setting, so it is then cleared instead of
    // being set to that value.
    MessageType old = MessagePrinter::GetTypeOfId("VERI-1233");
    MessagePrinter::SetTypeOfId("VERI-1233", MESSAGE_IGNORE);
    // The top list goes first: the units then leave no list as they go.
    veri_yacc::ResetTopUnits();
    // Deletes the open unit here only when no library holds it; one that is held goes with its
    // library's units below, and deleting it in both places would free it twice. The libraries
    // themselves stay in the table, now empty of units.
    if (s_compilation_unit && !s_compilation_unit->GetLibrary()) delete s_compilation_unit;
    s_compilation_unit = nullptr;
    if (s_all_libraries) {
        MapIterator iter;
        for (iter.First(s_all_libraries); MapItem *item = iter.Item(); iter.Next())
            ((VeriLibrary *)item->Value())->DeleteAllUnits();
    }
    if (old) MessagePrinter::SetTypeOfId("VERI-1233", old);
    else MessagePrinter::ClearTypeOfId("VERI-1233");
    VeriLibraryDecl::ClearLibraryDeclNames();
}

void veri_file::Reset()
{
    // Cleared first, so that a request left from an unfinished scan does not end a compilation
    // unit of the next one.
    s_end_unit_after_scan = 0;
    EndCompilationUnit();
    // A changed list limit applies from here; printed output starts without a net type.
    VeriTreeNode::ResetPrinterState();
    UndefineAllMacros();
    // Formals go before the macros: they share the macro's key strings, which are freed with the
    // second table. UndefineAllMacros above has done the same for source macros, and the command
    // line macros are removed here.
    FreeStringMap(s_cmd_formals, 0, 1);
    FreeStringMap(s_cmd_macros, 1, 1);
    FreeStringMap(s_macro_def_locations, 1, 0);
    delete s_macro_references;
    s_macro_references = nullptr;

    // Saved lists share the strings of the bottom list, which owns them.
    while (s_include_dirs_stack) PopIncludeDirs();
    ClearIncludeDirs();
    if (s_included_files) {
        // Several include locations of one file share its key.
        Set keys(POINTER_HASH);
        MapIterator iter;
        for (iter.First(s_included_files); MapItem *item = iter.Item(); iter.Next()) keys.Insert(item->Key());
        SetIterator key_iter;
        // Each distinct path string is freed once, through the set, although the table may hold it
        // for several include places. The values of s_include_sites are these same strings, so
        // that table is deleted without freeing anything in it.
        for (key_iter.First(&keys); SetItem *key = key_iter.Item(); key_iter.Next()) Strings::free((const char *)key->Key());
        delete s_included_files;
        s_included_files = nullptr;
        delete s_include_sites;
        s_include_sites = nullptr;
    }
    FreeStringSet(s_liblist);
    VeriLibrary::NoteUnitsChanged();
    FreeStringSet(s_readmem_files);

    MessageType old = MessagePrinter::GetTypeOfId("VERI-1233");
    MessagePrinter::SetTypeOfId("VERI-1233", MESSAGE_IGNORE);
    // The top list goes first: the units then leave no list as they go.
    veri_yacc::ResetTopUnits();
    if (s_compilation_unit && !s_compilation_unit->GetLibrary()) delete s_compilation_unit;
    s_compilation_unit = nullptr;
    if (s_all_libraries) {
        // A library's destructor takes itself out of the table, so take from the end.
        while (s_all_libraries->Size()) {
            VeriLibrary *library = (VeriLibrary *)s_all_libraries->GetValueAt(s_all_libraries->Size() - 1);
            // Taken out here so that the library's destructor finds itself already gone, and from
            // the end so that the size test of the loop reaches zero. The table is deleted after
            // the last library.
            s_all_libraries->RemoveItem(s_all_libraries->GetItemAt(s_all_libraries->Size() - 1));
            delete library;
        }
        delete s_all_libraries;
        s_all_libraries = nullptr;
    }
    s_work_library = nullptr;
    if (old) MessagePrinter::SetTypeOfId("VERI-1233", old);
    else MessagePrinter::ClearTypeOfId("VERI-1233");

    ClearDirectives(1);
    ClearPragmaTriggers();

    // Comes after the units and libraries are gone, so they are taken down in the mode the last
    // analysis left.
    SetAnalysisMode(VERILOG_2K);
    s_library_file_mode = VERILOG_KEEP_MODE;
    RuntimeVariables::SetInt("veri_loop_limit", 10000);

    FreeStringMap(s_long_names, 1, 1);
    delete s_cu_register;
    s_cu_register = nullptr;
    s_ignore_translate_off = 0;
    s_import_linefile_check = 1;
    ClearImplicitImports();
    s_cu_mode = 0;
    s_user_library_phase = 0;
    s_library_given = 0;
    // Forgotten without freeing, since whoever installed the set owns it.
    s_skipped_unit_names = nullptr;
    s_skipping_unit = 0;
    VeriLibraryDecl::ResetAll();
    VeriUserLibrary::ForgetUserLibraries();
    veri_lex::FreeAll();
}

void veri_file::ResetElaborationScopes() {}

// Answers 1 as soon as errors were counted since the last reset of the error count; the unit name
// plays no part in it.
unsigned veri_file::CheckUserInterrupt(const char * /*unit_name*/)
{
    return MessagePrinter::ErrorCount() ? 1 : 0;
}

unsigned veri_file::IsUserBlackBox(const char * /*unit_name*/) { return 0; }

// ---- Streams ----

void veri_file::RegisterStreamCallback(dravik_stream_factory callback) { s_stream_callback = callback; }

// Null means that no stream factory is registered or that it gave none.
dravik_stream *veri_file::OpenFileStream(const char *path)
{
    if (!path || !s_stream_callback) return nullptr;
    return s_stream_callback(path);
}

dravik_stream *veri_file::OpenDataFileStream(const char * /*path*/) { return nullptr; }

// ---- Names and registered parameters ----

const char *veri_file::ShortenLongName(const char *name, const char *prefix)
{
    // A name shorter than 200 characters is good as it is, and null tells the caller to keep it. A
    // long name seen before gets the same replacement again, even when no prefix is passed;
    // without a prefix nothing new is made.
    if (!name || Strings::len(name) < 200) return nullptr;
    if (s_long_names) {
        const char *found = (const char *)s_long_names->GetValue(name);
        if (found) return found;
    }
    if (!prefix) return nullptr;
    if (!s_long_names) s_long_names = new Map(STRING_HASH);
    // The number is the count of names so far plus one, which keeps replacements with one prefix
    // apart: with prefix "sig" the first is "sig_renamed_due_excessive_length_1" and the next long
    // name ends in 2. The text answered belongs to the table and lasts until Reset.
    char *number = Strings::itoa((int)s_long_names->Size() + 1);
    char *replacement = Strings::concat(prefix, "_renamed_due_excessive_length_", number);
    Strings::free(number);
    s_long_names->Insert(Strings::dup(name), replacement);
    return replacement;
}

unsigned veri_file::IsRegisteredParameter(const char *, const char *, const char *) { return 0; }
unsigned veri_file::IsRegisteredUnit(const char *, const char *) { return 0; }

// ---- Locations and lookups through imports ----

LineFileWord veri_file::GetCurrentLinefile() { return veri_lex::CurrentLinefile(nullptr, 0, 1); }
void veri_file::SetImportLinefileCheck(unsigned flag) { s_import_linefile_check = flag; }
unsigned veri_file::GetImportLinefileCheck() { return s_import_linefile_check; }
// Remembers that reading node's name went through an import, so that TakeImplicitImport can later
// find the map the name was entered in. A null node leaves the ring as it is.
void veri_file::NoteImplicitImport(const VeriTreeNode *node, Map *import_map, unsigned made)
{
    if (!node) return;
    const unsigned size = sizeof(s_implicit_imports) / sizeof(s_implicit_imports[0]);
    ImplicitImport &slot = s_implicit_imports[s_import_next];
    // The slot about to be reused still holds a record nobody has taken. If its look-up made the
    // import, a copy moves to s_evicted_imports; a record that made nothing can be lost, as there
    // is no import to take back.
    if (slot.node && slot.made) {
        if (!s_evicted_imports) s_evicted_imports = new Map(POINTER_HASH);
        ImplicitImport *kept = new ImplicitImport(slot);
        // A node noted again (its name read twice) keeps its latest record.
        if (!s_evicted_imports->Insert(slot.node, kept)) {
            // The first Insert answered that the node already has an entry. Its record is freed
            // before the last argument of 1 lets the new one replace it, or the old one would be
            // lost without being freed.
            delete static_cast<ImplicitImport *>(s_evicted_imports->GetValue(slot.node));
            s_evicted_imports->Insert(slot.node, kept, 1);
        }
    }
    slot = {node, import_map, VeriScope::ImportMapsFreed(), made};
    // The position wraps from 15 back to 0.
    s_import_next = (s_import_next + 1) % size;
}

// Hands out a record once: the ring is searched first, as what it holds of a node is newer than
// what it let go, then the evicted records, then the scopes' deferred imports. Null also results
// from a record whose map may have been freed since.
Map *veri_file::TakeImplicitImport(const VeriTreeNode *node)
{
    if (!node) return nullptr;
    for (ImplicitImport &record : s_implicit_imports) {
        if (record.node != node) continue;
        // The counter is compared before the record is cleared. A stale record is used up like a
        // valid one, so asking again for the same node does not find it.
        Map *names = record.epoch == VeriScope::ImportMapsFreed() ? record.names : nullptr;
        record = {nullptr, nullptr, 0, 0};
        // An older record of the node let go by the ring goes with it.
        if (ImplicitImport *older = s_evicted_imports ? static_cast<ImplicitImport *>(s_evicted_imports->GetValue(node)) : nullptr) {
            s_evicted_imports->Remove(node);
            delete older;
        }
        return names;
    }
    if (ImplicitImport *record = s_evicted_imports ? static_cast<ImplicitImport *>(s_evicted_imports->GetValue(node)) : nullptr) {
        Map *names = record->epoch == VeriScope::ImportMapsFreed() ? record->names : nullptr;
        s_evicted_imports->Remove(node);
        delete record;
        return names;
    }
    return VeriScope::TakeDeferredImport(node);
}

void veri_file::ClearImplicitImports()
{
    for (ImplicitImport &record : s_implicit_imports) record = {nullptr, nullptr, 0, 0};
    s_import_next = 0;
    MapIterator iter;
    for (iter.First(s_evicted_imports); MapItem *item = iter.Item(); iter.Next())
        delete static_cast<ImplicitImport *>(item->Value());
    delete s_evicted_imports;
    s_evicted_imports = nullptr;
    VeriScope::ForgetClassBodies();
}


// ---- Macros ----

void veri_file::BuildPredefinedMacros()
{
    // Built on first need and kept; Reset does not touch it. Names and texts are string constants,
    // so nothing in this table may be freed.
    if (s_macro_predefs) return;
    static const char *const predefs[][2] = {
        {"celldefine", nullptr},
        {"endcelldefine", nullptr},
        {"default_nettype", "wire|tri|tri0|wand|triand|tri1|wor|trior|trireg"},
        {"define", "<macro_name>"},
        {"undef", "<macro_name>"},
        {"ifdef", "<macro_name>"},
        {"else", nullptr},
        {"endif", nullptr},
        {"include", "\"<filename>\""},
        {"resetall", nullptr},
        {"timescale", "<timeunit>/<time_precision>"},
        {"unconnected_drive", "pull1|pull0"},
        {"nounconnected_drive", nullptr},
        {"default_decay_time", "infinite|<constant> ; argument without spaces"},
        {"default_trireg_strength", "<constant> ; argument without spaces"},
        {"delay_mode_distributed", nullptr},
        {"delay_mode_path", nullptr},
        {"delay_mode_unit", nullptr},
        {"delay_mode_zero", nullptr},
        {"ifndef", "<macro_name>"},
        {"elsifdef", "<macro_name>"},
        {"elsifndef", "<macro_name>"},
        {"line", "<number> \"<filename>\" <level>"},
        {"file", "\"<filename>\""},
        {"protected", nullptr},
        {"endprotected", nullptr},
        {"protect", nullptr},
        {"endprotect", nullptr},
        {"__FILE__", nullptr},
        {"__LINE__", nullptr},
        {"begin_keywords", "<version_specifier>"},
        {"end_keywords", nullptr},
        {"pragma", "<pragma_name>"},
        {"undefineall", nullptr},
    };
    s_macro_predefs = new Map(STRING_HASH, 41);
    // A null text is a legitimate value here: it belongs to a directive that takes no argument.
    // Whether a name is present must therefore be asked with GetItem and not by looking at the
    // value.
    for (const auto &entry : predefs) s_macro_predefs->Insert(entry[0], entry[1]);
}

// Extends the same table, so these names stay predefined from then on, in later files of other
// languages too. DefineCmdLineMacro refuses them after that.
void veri_file::AddAmsPredefinedMacros()
{
    BuildPredefinedMacros();
    s_macro_predefs->Insert("default_discipline", nullptr);
    s_macro_predefs->Insert("default_transition", "<constant>");
    s_macro_predefs->Insert("__VAMS_ENABLE__", nullptr);
    s_macro_predefs->Insert("__VAMS_COMPACT_MODELING__", nullptr);
}

unsigned veri_file::IsPredefinedMacro(const char *name)
{
    if (!name) return 0;
    BuildPredefinedMacros();
    return s_macro_predefs->GetItem(name) ? 1 : 0;
}

namespace {

// Called before the macro tables change. A name proved free of loops may gain one by another
// macro's new definition: if A uses B and B is redefined to use A, the result for A no longer
// holds.
void ForgetLoopFreeMacros()
{
    if (!s_loop_free_macros) return;
    SetIterator iter;
    for (iter.First(s_loop_free_macros); SetItem *item = iter.Item(); iter.Next()) Strings::free((const char *)item->Key());
    delete s_loop_free_macros;
    s_loop_free_macros = nullptr;
}

} // namespace

// Answers 1 when an earlier command line definition was replaced and 0 when the macro is new, the
// name is null or it is predefined. A 0 is thus no sign of failure by itself.
unsigned veri_file::DefineCmdLineMacro(const char *name, const char *value, const char *formals)
{
    if (!name) return 0;
    ForgetLoopFreeMacros();
    if (IsPredefinedMacro(name)) {
        Report(MESSAGE_ERROR, 0, "cannot re-define predefined macro '%s'", name);
        return 0;
    }
    if (!s_cmd_macros) s_cmd_macros = new Map(STRING_HASH);
    // Removes the old formals together with the old text; otherwise a macro redefined without
    // arguments would keep the argument list of its former definition. The old strings are freed
    // here, before the copies below, so name, value and formals must not point into the table's
    // own strings.
    unsigned replaced = RemoveOwnedEntry(s_cmd_macros, s_cmd_formals, name);
    // One key string serves both tables. The macro table owns it, and the formals table must not
    // free it.
    char *key = Strings::dup(name);
    s_cmd_macros->Insert(key, Strings::dup(value));
    if (formals) {
        if (!s_cmd_formals) s_cmd_formals = new Map(STRING_HASH);
        s_cmd_formals->Insert(key, Strings::dup(formals));
    }
    return replaced;
}

// Records a definition read from source text, with the place where it stands. The answer is 1 when
// it replaced an earlier source definition, and 0 for a new one or one refused in favour of the
// command line.
unsigned veri_file::DefineMacro(const char *name, const char *value, const char *formals,
                                LineFileWord location)
{
    if (!name) return 0;
    if (IsCmdLineMacro(name)) {
        Report(MESSAGE_WARNING, location, "ignoring %s of command line macro '%s'", "re-definition", name);
        return 0;
    }
    // The handler hears of definitions that take effect, after the command line test and before
    // the tables change. A location of 0 keeps the definition from being reported.
    if (location && s_macro_handler) s_macro_handler->MacroDefined(name, value, formals, location);
    ForgetLoopFreeMacros();
    if (!s_src_macros) s_src_macros = new Map(STRING_HASH);
    unsigned replaced = RemoveOwnedEntry(s_src_macros, s_src_formals, name);
    char *key = Strings::dup(name);
    s_src_macros->Insert(key, Strings::dup(value));
    if (formals) {
        if (!s_src_formals) s_src_formals = new Map(STRING_HASH);
        s_src_formals->Insert(key, Strings::dup(formals));
    }
    if (!s_macro_def_locations) s_macro_def_locations = new Map(STRING_HASH);
    MapItem *item = s_macro_def_locations->GetItem(name);
    // The new location goes in under the key already stored, so no second copy of the name is
    // made. The last argument of 1 allows the overwriting.
    if (item) s_macro_def_locations->Insert(item->Key(), (void *)location, 1);
    else s_macro_def_locations->Insert(Strings::dup(name), (void *)location);
    return replaced;
}

// Removes a source definition and a command line one alike and answers 1 if either existed. The
// handler is told even when the name was not defined, provided there is a location.
unsigned veri_file::UndefineMacro(const char *name, LineFileWord location)
{
    if (!name) return 0;
    if (location && s_macro_handler) s_macro_handler->MacroUndefined(name, location);
    ForgetLoopFreeMacros();
    unsigned removed = RemoveOwnedEntry(s_src_macros, s_src_formals, name);
    // Both calls have to run, since a name may be in both tables: DefineCmdLineMacro does not
    // remove an earlier source definition.
    removed |= RemoveOwnedEntry(s_cmd_macros, s_cmd_formals, name);
    return removed;
}

void veri_file::UndefineAllMacros()
{
    ForgetLoopFreeMacros();
    FreeStringMap(s_src_formals, 0, 1);
    FreeStringMap(s_src_macros, 1, 1);
}

unsigned veri_file::IsCmdLineMacro(const char *name)
{
    return (name && s_cmd_macros && s_cmd_macros->GetItem(name)) ? 1 : 0;
}

unsigned veri_file::IsDefinedMacro(const char *name)
{
    if (!name) return 0;
    if (IsPredefinedMacro(name) || IsCmdLineMacro(name)) return 1;
    return (s_src_macros && s_src_macros->GetItem(name)) ? 1 : 0;
}

// Looks through the predefined names, then the command line, then the source, so a command line
// text hides a source text of the same name. Null can mean an undefined macro or a predefined one
// without argument; IsDefinedMacro tells them apart.
const char *veri_file::GetMacroValue(const char *name)
{
    if (!name) return nullptr;
    BuildPredefinedMacros();
    if (MapItem *item = s_macro_predefs->GetItem(name)) return (const char *)item->Value();
    if (s_cmd_macros)
        if (MapItem *item = s_cmd_macros->GetItem(name)) return (const char *)item->Value();
    if (s_src_macros)
        if (MapItem *item = s_src_macros->GetItem(name)) return (const char *)item->Value();
    return nullptr;
}

// The stored copy of the name, which lives as long as its table entry. It suits callers that want
// to keep a pointer longer than their own text, but it is invalid once the macro is undefined or
// redefined.
const char *veri_file::GetStoredMacroName(const char *name)
{
    if (!name) return nullptr;
    BuildPredefinedMacros();
    if (MapItem *item = s_macro_predefs->GetItem(name)) return (const char *)item->Key();
    if (s_cmd_macros)
        if (MapItem *item = s_cmd_macros->GetItem(name)) return (const char *)item->Key();
    if (s_src_macros)
        if (MapItem *item = s_src_macros->GetItem(name)) return (const char *)item->Key();
    return nullptr;
}

// Null for a macro that takes no arguments as well as for a name that is not defined.
const char *veri_file::GetMacroFormals(const char *name)
{
    if (!name) return nullptr;
    if (s_src_formals)
        if (MapItem *item = s_src_formals->GetItem(name)) return (const char *)item->Value();
    if (s_cmd_formals)
        if (MapItem *item = s_cmd_formals->GetItem(name)) return (const char *)item->Value();
    return nullptr;
}

LineFileWord veri_file::GetMacroDefinitionLocation(const char *name)
{
    if (!name || !s_macro_def_locations) return 0;
    return (LineFileWord)s_macro_def_locations->GetValue(name);
}

namespace {

// Bounds the names on the chain being expanded. A long chain can be stopped sooner by the test of
// the remaining stack.
constexpr unsigned kMaxMacroNesting = 10000;

unsigned CheckRecursion(const char *outer, const char *body, Set *names, Set *checked);

// Walks one body; answers 0 after reporting a loop. Names whose bodies were found free of
// loops are kept in checked (owned keys) and never walked again, so that macros that use
// one another many times are checked in time linear in their text.
unsigned CheckRecursion(const char *outer, const char *body, Set *names, Set *checked)
{
    // No text means the name is not in the table that was asked, so this branch holds no loop.
    if (!body) return 1;
    const char *p = body;
    while (*p) {
        char c = *p;
        // Text in a block comment is not expanded. An unclosed comment runs to the end of the
        // body, so nothing after it can be a use.
        if (c == '/' && p[1] == '*') {
            const char *end = strstr(p + 2, "*/");
            if (!end) return 1;
            p = end + 2;
            continue;
        }
        // These pairs are stepped over as a unit. In `"x`" the quotes therefore open no string,
        // and a macro used between them is still followed; a plain quote, in contrast, starts a
        // string whose content is skipped below.
        if (c == '\\' || c == '`') {
            if (p[1] == '"' || p[1] == '\\') {
                p += 2;
                continue;
            }
        }
        if (c == '"') {
            // A string's backslash escapes the next character: "a\\" ends after the second one.
            for (p++; *p && *p != '"'; p++)
                if (*p == '\\' && p[1]) p++;
            if (*p) p++;
            continue;
        }
        // An escaped identifier reaches to the next blank or line end, and a backquote inside it
        // is part of the name. In "\a`b " the `b is not a macro use.
        if (c == '\\') {
            while (*p && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') p++;
            continue;
        }
        if (c == '`') {
            // A doubled backquote that is not inside a name only joins two tokens and starts no
            // use.
            if (p[1] == '`') {
                p += 2;
                continue;
            }
            // Blanks may stand between the backquote and the name of a use, and then an escaped
            // name is a use too (directly after the backquote a backslash is only a backslash).
            const char *after = p + 1;
            while (*after == ' ' || *after == '\t' || *after == '\v' || *after == '\f' || *after == '\r') after++;
            // With blanks in between, "` \foo " is a use of foo, and its name runs to the next
            // blank. Without the blank, or with nothing after the backslash, it is no use and the
            // walk goes on one character further.
            unsigned escaped = after > p + 1 && after[0] == '\\' && after[1] && !strchr(" \t\v\f\r\n", after[1]);
            unsigned char n = (unsigned char)*after;
            if (escaped || n == '_' || (n >= 'a' && n <= 'z') || (n >= 'A' && n <= 'Z') || (n >= '0' && n <= '9')) {
                const char *start = escaped ? after + 1 : after;
                const char *q = start;
                // The name runs over name characters; a doubled backquote continues it.
                char *name = Strings::dup("");
                // Reading "`A``B" puts A into the name, steps over the two backquotes and adds B,
                // so the macro looked up is AB.
                while (*q) {
                    unsigned char k = (unsigned char)*q;
                    if (escaped ? !strchr(" \t\v\f\r\n", k)
                                : k == '_' || (k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9')) {
                        char one[2] = {(char)k, 0};
                        char *longer = Strings::concat(name, one);
                        Strings::free(name);
                        name = longer;
                        q++;
                    } else if (k == '`' && q[1] == '`') {
                        q += 2;
                    } else {
                        break;
                    }
                }
                // Moved past the use now, because each way of going on below returns straight to
                // the top of the loop.
                p = q;
                // names holds the macros now being expanded, one inside the other. With A defined
                // as `B and B as `A, a check of A enters A, meets B and enters it, then finds A
                // again here: a loop. A macro used twice side by side is no loop, as its name is
                // removed after each walk.
                if (names->Get(name)) {
                    Report(MESSAGE_ERROR, veri_lex::CurrentLinefile(nullptr, 0, 1), "macro '%s' causes an infinite loop", outer);
                    Strings::free(name);
                    return 0;
                }
                // Walked before and found free of loops, so its body need not be read again. The
                // copy of the name is freed, as checked has its own.
                if (checked->Get(name)) {
                    Strings::free(name);
                    continue;
                }
                // Each nested use is a level of the walk (and of the expansion): bounded, also
                // by the stack.
                if (names->Size() >= kMaxMacroNesting || !VeriNode::StackHasRoom()) {
                    Report(MESSAGE_ERROR, veri_lex::CurrentLinefile(nullptr, 0, 1),
                           "stack overflow on recursion of '%s'; limit of %d was exceeded", outer, (int)kMaxMacroNesting);
                    Strings::free(name);
                    return 0;
                }
                // The set holds this very string, so it has to be removed again below before the
                // string is freed or handed on.
                names->Insert(name);
                // Source and command line texts are both followed, as a name can be defined in
                // each. A table without the name gives a null body, which counts as free of loops.
                unsigned ok = CheckRecursion(outer, s_src_macros ? (const char *)s_src_macros->GetValue(name) : nullptr, names, checked);
                if (ok) ok = CheckRecursion(outer, s_cmd_macros ? (const char *)s_cmd_macros->GetValue(name) : nullptr, names, checked);
                names->Remove(name);
                if (!ok) {
                    Strings::free(name);
                    return 0;
                }
                // Ownership of the string passes to checked, which is why it is not freed on this
                // path. A name gets here after its whole body was walked without a loop.
                checked->Insert(name);
                continue;
            }
        }
        p++;
    }
    return 1;
}

}  // namespace

// Answers 1 when expanding body can't come back to name or to one of names, and 0 after an error
// was reported or for a null name. With names null the result is remembered in s_loop_free_macros;
// otherwise it holds just for the expansion in progress.
unsigned veri_file::CheckMacroRecursion(const char *name, const char *body, Set *names)
{
    if (!name) return 0;
    // Without user macros there is nothing to walk into: predefined names are not followed.
    if ((!s_src_macros || !s_src_macros->Size()) && (!s_cmd_macros || !s_cmd_macros->Size())) return 1;
    if (!body) return 1;
    // Without names being expanded around it, a name found free of loops stays so until the
    // macro tables change.
    if (!names && s_loop_free_macros && s_loop_free_macros->Get(name)) return 1;
    Set *own = names ? nullptr : new Set(STRING_HASH);
    Set *set = names ? names : own;
    // Remembers whether name was added here. A caller who already had it in names must find it
    // there afterwards, so it is removed at the end only if this call put it in.
    unsigned inserted = set->Insert(name);
    // A check within an expansion can't use the lasting set: a macro free of loops by itself may
    // still use one of the names being expanded around it, and skipping it would hide that loop.
    // Such a check works with a set of its own, whose strings are freed below.
    Set *checked = names ? new Set(STRING_HASH) : s_loop_free_macros ? s_loop_free_macros : new Set(STRING_HASH);
    if (!names) s_loop_free_macros = checked;
    unsigned ok = CheckRecursion(name, body, set, checked);
    // The walk records the macros used by the body but not the one it started from. This adds it,
    // as an owned copy, unless it is there already.
    if (ok && !names && !checked->Get(name)) checked->Insert(Strings::dup(name));
    if (names) {
        SetIterator iter;
        for (iter.First(checked); SetItem *item = iter.Item(); iter.Next()) Strings::free((const char *)item->Key());
        delete checked;
    }
    if (inserted && names) names->Remove(name);
    delete own;
    return ok;
}

// The handler is borrowed and replaces the former one; null turns the notices off. It is not
// touched by Reset.
void veri_file::RegisterMacroCallBackHandler(MacroCallBackHandler *handler) { s_macro_handler = handler; }

void veri_file::NotifyMacroReference(const char *name, const char *arguments, unsigned in_conditional,
                                     unsigned evaluated, LineFileWord location)
{
    if (location && s_macro_handler)
        s_macro_handler->MacroReferenced(name, arguments, in_conditional, evaluated, location);
}

void veri_file::NotifyDirective(const char *name, unsigned active, LineFileWord location)
{
    if (location && s_macro_handler) s_macro_handler->DirectiveSeen(name, active, location);
}

void veri_file::AddMacroReference(const char *name, LineFileWord test_location)
{
    if (!name) return;
    if (!s_macro_references) s_macro_references = new Map(NUMBER_HASH);
    // An undefined name gives 0 even if an old definition left its location behind. A reference
    // with neither a place of its own nor a definition place tells nothing and is not recorded.
    LineFileWord definition = IsDefinedMacro(name) ? GetMacroDefinitionLocation(name) : 0;
    // A further entry for every reference: nothing is looked up, as a key already present
    // would get one all the same.
    if (test_location || definition) s_macro_references->InsertAbsent((void *)test_location, (void *)definition);
}

// ---- Compiler-directive settings ----
// A map from directive name (the directive's own name string) to its VeriCompilerDirective,
// in the order the names were last set.

namespace {

// Takes name out of the map keeping the order of the others; answers the directive.
VeriCompilerDirective *TakeDirective(Map *map, const char *name)
{
    // The map is emptied and filled again without the item, so that the remaining directives keep
    // their order. The directive answered is no longer in the map and belongs to the caller, who
    // may then delete it together with the name string that served as its key.
    MapItem *item = map->GetItem(name);
    if (!item) return nullptr;
    VeriCompilerDirective *old = (VeriCompilerDirective *)item->Value();
    Array others(map->Size());
    MapIterator iter;
    for (iter.First(map); MapItem *entry = iter.Item(); iter.Next())
        if (entry != item) others.InsertLast(entry->Value());
    map->Reset();
    for (unsigned i = 0; i < others.Size(); i++) {
        VeriCompilerDirective *d = (VeriCompilerDirective *)others.At(i);
        map->Insert(d->GetName(), d);
    }
    return old;
}

}  // namespace

Map *veri_file::GetDirectiveMap(unsigned create)
{
    if (!s_directives && create) s_directives = new Map(STRING_HASH);
    return s_directives;
}

VeriCompilerDirective *veri_file::GetDirective(Map *map, const char *name)
{
    if (!map || !name) return nullptr;
    return (VeriCompilerDirective *)map->GetValue(name);
}

// The map takes over the directive. One of the same name is taken out and deleted first, and the
// new one goes to the end as the last set. Passing a directive that is already in the map would
// delete it before it is inserted again.
void veri_file::SetDirective(Map *map, VeriCompilerDirective *directive)
{
    if (!map || !directive) return;
    delete TakeDirective(map, directive->GetName());
    map->Insert(directive->GetName(), directive);
}

// Deletes the directive as well. The answer says whether there was one.
unsigned veri_file::RemoveDirective(Map *map, const char *name)
{
    if (!map || !name) return 0;
    VeriCompilerDirective *old = TakeDirective(map, name);
    delete old;
    return old ? 1 : 0;
}

// Copies are inserted in the order of the original, so the copy lists its directives alike. The
// new map and its directives belong to the caller; an empty map gives an empty copy, a null one
// gives null.
Map *veri_file::CopyDirectives(const Map *map, VeriMapForCopy &id_map)
{
    if (!map) return nullptr;
    Map *copy = new Map(STRING_HASH, map->Size());
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next())
        SetDirective(copy, ((VeriCompilerDirective *)item->Value())->Copy(id_map));
    return copy;
}

// Deletes the directives and the map, except that with keep_optional the optional directives stay,
// and the map with them. If none of them is optional the map goes too, so the caller must not use
// its pointer after the call without knowing what was left.
void veri_file::DeleteDirectives(Map *map, unsigned keep_optional)
{
    if (!map) return;
    if (keep_optional) {
        MapIterator iter;
        for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) {
            VeriCompilerDirective *d = (VeriCompilerDirective *)item->Value();
            if (d->IsOptionalDirective()) continue;
            // Leaves the map before the directive is deleted, as the key is a string inside the
            // directive.
            map->RemoveItem(item);
            delete d;
        }
        if (map->Size()) return;
    } else {
        MapIterator iter;
        for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) delete (VeriCompilerDirective *)item->Value();
    }
    // The reader's own map must be forgotten before it is deleted; GetDirectiveMap then makes a
    // new one when the next directive is set.
    if (map == s_directives) s_directives = nullptr;
    delete map;
}

// With all set to 0 the optional directives survive, while the default discipline is dropped in
// both cases.
void veri_file::ClearDirectives(unsigned all)
{
    DeleteDirectives(s_directives, all ? 0 : 1);
    s_default_discipline = nullptr;
}

const char *veri_file::GetTimeScale()
{
    VeriCompilerDirective *d = GetDirective(s_directives, "timescale");
    return d ? d->GetStringValue() : nullptr;
}

// A copy the caller frees, unlike GetTimeScale, whose text belongs to the directive and goes with
// it.
char *veri_file::GetEffectiveTimeScale() { return Strings::dup(GetTimeScale()); }
const char *veri_file::GetDefaultTimeScale() { return nullptr; }

// The type to use for an undeclared net: with no default_nettype directive in force it is
// VERI_WIRE. GetDefaultNetTypeSetting answers 0 in that case, for callers that must know whether
// it was set.
unsigned veri_file::GetDefaultNetType()
{
    unsigned setting = GetDefaultNetTypeSetting();
    return setting ? setting : (unsigned)VERI_WIRE;
}

unsigned veri_file::GetDefaultNetTypeSetting()
{
    VeriCompilerDirective *d = GetDirective(s_directives, "default_nettype");
    return d ? d->GetUnsignedValue() : 0;
}

// Token 0 takes the setting away. A directive already there gets the new value in place and so
// keeps its position in the map, while a new one is added at the end.
void veri_file::SetDefaultNettype(unsigned token)
{
    if (!token) {
        RemoveDirective(s_directives, "default_nettype");
        return;
    }
    VeriCompilerDirective *d = GetDirective(s_directives, "default_nettype");
    if (d) d->SetUnsignedValue(token);
    else SetDirective(GetDirectiveMap(1), new VeriCompilerDirectiveUnsigned("default_nettype", token, 1));
}

void veri_file::SetTimeScale(const char *text)
{
    if (!text) {
        RemoveDirective(s_directives, "timescale");
        return;
    }
    VeriCompilerDirective *d = GetDirective(s_directives, "timescale");
    if (d) d->SetStringValue(text);
    else SetDirective(GetDirectiveMap(1), new VeriCompilerDirectiveString("timescale", text));
}

void veri_file::SetDefaultDiscipline(const char *text) { s_default_discipline = text; }
const char *veri_file::GetDefaultDiscipline() { return s_default_discipline; }
void veri_file::SetIgnoreTranslateOff(unsigned flag) { s_ignore_translate_off = flag; }
unsigned veri_file::GetIgnoreTranslateOff() { return s_ignore_translate_off; }

// ---- Include search ----

void veri_file::AddIncludeDir(const char *dir)
{
    if (!dir) return;
    char *copy = Strings::dup(dir);
    // Trailing slashes are cut, since FindIncludeFile puts one between directory and name: "inc//"
    // is stored as "inc". The limit of one character keeps the root directory "/" from becoming an
    // empty text.
    unsigned long n = Strings::len(copy);
    while (n > 1 && copy[n - 1] == '/') copy[--n] = 0;
    if (!s_include_dirs) s_include_dirs = new Array(2);
    s_include_dirs->InsertLast(copy);
}

// Frees the strings along with the list. Lists still saved on the stack would then point to freed
// strings, so Reset pops them all before it calls this.
void veri_file::ClearIncludeDirs()
{
    if (!s_include_dirs) return;
    // Lists saved on the stack share these strings; they only hold pointers.
    for (unsigned i = 0; i < s_include_dirs->Size(); i++) Strings::free((const char *)s_include_dirs->At(i));
    delete s_include_dirs;
    s_include_dirs = nullptr;
}

const Array *veri_file::GetIncludeDirs() { return s_include_dirs; }

void veri_file::PushIncludeDirs(const Array *dirs)
{
    if (!s_include_dirs_stack) s_include_dirs_stack = new Array(2);
    // Saved even when it is null, because PopIncludeDirs expects one entry for each push,
    // including a push that changes nothing.
    s_include_dirs_stack->InsertLast(s_include_dirs);
    if (!s_include_dirs && (!dirs || !dirs->Size())) return;
    // A fresh list with the new directories in front: pushing {a} while {b, c} is in use gives {a,
    // b, c}. It holds pointers to strings owned elsewhere, so these must stay alive until the
    // matching pop.
    Array *list = new Array(2);
    if (dirs) list->Append(dirs);
    if (s_include_dirs) list->Append(s_include_dirs);
    s_include_dirs = list;
}

void veri_file::PopIncludeDirs()
{
    DRAVIK_ASSERT(s_include_dirs_stack && s_include_dirs_stack->Size());
    if (!s_include_dirs_stack || !s_include_dirs_stack->Size()) return;
    Array *saved = (Array *)s_include_dirs_stack->RemoveLast();
    // Equal pointers mean the push made no list, which is the case when both are null. Otherwise
    // the joined list is deleted without its strings.
    if (s_include_dirs != saved) delete s_include_dirs;  // the strings stay with the saved list
    s_include_dirs = saved;
    if (!s_include_dirs_stack->Size()) {
        delete s_include_dirs_stack;
        s_include_dirs_stack = nullptr;
    }
}

// An include candidate: anything there that is not a directory (a regular file, a device,
// a pipe). Whether it can be read is found when it is opened.
static unsigned IsIncludeCandidate(const char *path) { return FileSystem::Exists(path) && !FileSystem::IsDirectory(path); }

// Finds the file an include directive names and answers a path the caller frees, or null. With the
// ANSI search on, "defs.vh" included from "rtl/top.v" with the directory "inc" is tried as
// "rtl/defs.vh", then "defs.vh", then "inc/defs.vh"; with it off, the first of these is left out.
char *veri_file::FindIncludeFile(const char *name, LineFileWord location)
{
    if (!name || !location) return nullptr;
    if (RuntimeVariables::GetInt("veri_include_ansi_file_search")) {
        // An absolute path is final in this mode: if nothing is there, the include directories are
        // not tried.
        if (FileSystem::IsAbsolutePath(name)) return IsIncludeCandidate(name) ? Strings::dup(name) : nullptr;
        const char *including = LineFile::GetFileName(location);
        if (!including) return nullptr;
        char *dir = FileSystem::DirectoryName(including);
        char *candidate = dir ? Strings::concat(dir, "/", name) : Strings::dup(name);
        Strings::free(dir);
        if (IsIncludeCandidate(candidate)) return candidate;
        Strings::free(candidate);
    }
    if (IsIncludeCandidate(name)) return Strings::dup(name);
    if (s_include_dirs) {
        for (unsigned i = 0; i < s_include_dirs->Size(); i++) {
            char *candidate = Strings::concat((const char *)s_include_dirs->At(i), "/", name);
            if (IsIncludeCandidate(candidate)) return candidate;
            Strings::free(candidate);
        }
    }
    return nullptr;
}

void veri_file::AddIncludedFile(const char *path, LineFileWord location)
{
    if (!path || !location) return;
    if (!s_included_files) {
        s_included_files = new Map(STRING_HASH);
        s_include_sites = new Map(NUMBER_HASH);
    }
    // A file included again from the same place is recorded once. The places are looked up
    // by location, so that a file included from thousands of places is not walked each time.
    MapItem *first = s_included_files->GetItem(path);
    // The string already stored is used again for a further place of the same file. Both tables
    // thus share one pointer for each path, and comparing pointers is enough to find a repeated
    // pair.
    const void *key = first ? first->Key() : nullptr;
    const void *site = (void *)(uintptr_t)location;
    for (MapItem *item = key ? s_include_sites->GetItem(site) : nullptr; item; item = s_include_sites->GetNextSameKeyItem(item))
        if (item->Value() == key) return;
    // One string enters both tables: as the key of the first and as a value of the second. The
    // last argument of the inserts lets one key have several entries.
    if (!key) key = Strings::dup(path);
    s_included_files->Insert(key, (void *)location, 0, 1);
    s_include_sites->Insert(site, key, 0, 1);
}

const Map *veri_file::GetIncludedFiles() { return s_included_files; }

void veri_file::AddAnalyzedFile(const char *path)
{
    // An id of 0 means the path is not known to the location tables, and nothing is recorded for
    // it.
    unsigned id = LineFile::LookupFileId(path);
    if (!id) return;
    if (!s_top_file_ids) s_top_file_ids = new Set(NUMBER_HASH);
    s_top_file_ids->Insert((void *)(uintptr_t)id);
}

LineFileWord veri_file::FindLocationInFile(LineFileWord location, LineFileWord target)
{
    if (LineFile::FileId(location) == LineFile::FileId(target)) return location;
    if (!s_included_files) return location;
    Array stack(4);
    Set visited(NUMBER_HASH);
    stack.InsertLast((void *)location);
    while (stack.Size()) {
        LineFileWord here = (LineFileWord)stack.RemoveLast();
        unsigned id = LineFile::FileId(here);
        if (id == LineFile::FileId(target)) return here;
        // Files that include one another would keep the walk going for ever, so a file is climbed
        // from once. A file analysed at top level ends its branch.
        if (visited.Get((void *)(uintptr_t)id)) continue;
        if (s_top_file_ids && s_top_file_ids->Get((void *)(uintptr_t)id)) continue;
        visited.Insert((void *)(uintptr_t)id);
        const char *name = LineFile::GetFileName(here);
        if (!name) continue;
        Array found(2);
        for (MapItem *item = s_included_files->GetItem(name); item; item = s_included_files->GetNextSameKeyItem(item))
            found.InsertLast(item->Value());
        // Pushed from the last to the first, so that the place recorded first is tried first. A
        // place already in the target's file is left on top and is the next one taken, which ends
        // the walk.
        for (unsigned i = found.Size(); i-- > 0;) {
            LineFileWord at = (LineFileWord)found.At(i);
            stack.InsertLast((void *)at);
            if (LineFile::FileId(at) == LineFile::FileId(target)) break;
        }
    }
    return location;
}

LineFileWord veri_file::FindIncludingLocation(LineFileWord location, LineFileWord *target)
{
    if (!target) return location;
    if (LineFile::FileId(location) == LineFile::FileId(*target)) return location;
    LineFileWord found = FindLocationInFile(location, *target);
    if (found != location) return found;
    const char *name = LineFile::GetFileName(*target);
    if (!name || !s_included_files) return location;
    for (MapItem *item = s_included_files->GetItem(name); item; item = s_included_files->GetNextSameKeyItem(item)) {
        LineFileWord at = (LineFileWord)item->Value();
        LineFileWord hit = FindLocationInFile(location, at);
        // An unchanged location usually means failure, but it is also the right answer when
        // location already lies in the file of this include place; the second test accepts that
        // case.
        if (hit != location || LineFile::FileId(location) == LineFile::FileId(at)) {
            *target = at;
            return hit;
        }
    }
    return location;
}

void veri_file::ClearPragmaTriggers() { veri_lex::FreePragmaTriggers(); }

// ---- Libraries ----

VeriLibrary *veri_file::GetLibrary(const char *name, unsigned create, unsigned case_sensitive)
{
    if (!name) return nullptr;
    if (!s_all_libraries) {
        if (!create) return nullptr;
        s_all_libraries = new Map(STRING_HASH);
    }
    // A name matching in letter case is preferred. The walk for a match without case follows only
    // if the exact name is absent and the caller allows it.
    if (VeriLibrary *found = (VeriLibrary *)s_all_libraries->GetValue(name)) return found;
    if (!case_sensitive) {
        MapIterator iter;
        for (iter.First(s_all_libraries); MapItem *item = iter.Item(); iter.Next())
            if (Strings::equal_nocase((const char *)item->Key(), name)) return (VeriLibrary *)item->Value();
    }
    if (!create) return nullptr;
    // A new library goes into the table at once, and Reset deletes it from there.
    VeriLibrary *library = new VeriLibrary(name);
    AddLibrary(library);
    return library;
}

// The key is the library's own name string, so a library must leave the table before it is
// deleted. Changes to the set of libraries are announced with NoteUnitsChanged.
void veri_file::AddLibrary(VeriLibrary *library)
{
    if (!library || !library->GetName()) return;
    if (!s_all_libraries) s_all_libraries = new Map(STRING_HASH);
    s_all_libraries->Insert(library->GetName(), library);
    VeriLibrary::NoteUnitsChanged();
}

// Searched by pointer and not by name, so another library that has the same name is not removed in
// its place.
void veri_file::RemoveLibrary(VeriLibrary *library)
{
    if (!library || !s_all_libraries) return;
    MapIterator iter;
    for (iter.First(s_all_libraries); MapItem *item = iter.Item(); iter.Next()) {
        if (item->Value() == library) {
            s_all_libraries->RemoveItem(item);
            VeriLibrary::NoteUnitsChanged();
            return;
        }
    }
}

// Deletes an empty table only; with libraries left in it the call asserts and does nothing
// further.
void veri_file::DeleteLibraryTable()
{
    if (!s_all_libraries) return;
    DRAVIK_ASSERT(!s_all_libraries->Size());
    if (s_all_libraries->Size()) return;
    delete s_all_libraries;
    s_all_libraries = nullptr;
}

Map *veri_file::GetLibraryTable() { return s_all_libraries; }
VeriLibrary *veri_file::GetWorkLibrary(const char *path)
{
    // With a path, the library declared for that file comes first and is made if needed. Without a
    // path or a named declaration, the present work library is answered, which may be null.
    VeriLibraryDecl *declaration = path ? GetLibraryDeclOfFile(path) : nullptr;
    if (declaration && declaration->GetName()) return GetLibrary(declaration->GetName(), 1, 1);
    return s_work_library;
}

void veri_file::AddLibraryDecl(VeriLibraryDecl *declaration) { VeriLibraryDecl::AddLibraryDecl(declaration); }

VeriLibraryDecl *veri_file::GetLibraryDeclOfFile(const char *path)
{
    return VeriLibraryDecl::GetLibraryDeclOfFile(path, s_library_given);
}

void veri_file::ClearLibraryDeclNames() { VeriLibraryDecl::ClearLibraryDeclNames(); }
void veri_file::SetWorkLibrary(VeriLibrary *library)
{
    s_work_library = library;
    VeriLibrary::NoteUnitsChanged();
}
void veri_file::ForgetWorkLibrary(VeriLibrary *library)
{
    // The pointer is dropped only if it names this library, so another library can go without
    // disturbing the present work library.
    if (s_work_library == library) s_work_library = nullptr;
    VeriLibrary::NoteUnitsChanged();
}

VeriModule *veri_file::GetModule(const char *unit_name, unsigned case_sensitive, const char *lib_name,
                                 unsigned restore)
{
    if (!lib_name) return nullptr;
    // restore also decides whether an unknown library is entered in the table: when units may be
    // restored, the library must exist to receive them. Without it a look-up changes no table
    // here.
    VeriLibrary *library = GetLibrary(lib_name, restore, case_sensitive);
    return library ? library->GetModule(unit_name, case_sensitive, restore) : nullptr;
}

VeriModule *veri_file::GetPackage(const char *name, unsigned case_sensitive, const char *lib_name,
                                  unsigned restore)
{
    if (!lib_name) return nullptr;
    VeriLibrary *library = GetLibrary(lib_name, restore, case_sensitive);
    return library ? library->GetPackage(name, case_sensitive, restore) : nullptr;
}

Map *veri_file::GetModuleTable(const char *lib_name)
{
    VeriLibrary *library = GetLibrary(lib_name, 0, 1);
    return library ? library->GetModuleTable() : nullptr;
}

// Answers the first library, in table order, that has the unit, so it tells nothing about further
// units of that name elsewhere.
VeriModule *veri_file::GetModuleFromAnyLibrary(const char *name, unsigned case_sensitive, unsigned restore)
{
    if (!s_all_libraries) return nullptr;
    MapIterator iter;
    for (iter.First(s_all_libraries); MapItem *item = iter.Item(); iter.Next())
        if (VeriModule *unit = ((VeriLibrary *)item->Value())->GetModule(name, case_sensitive, restore)) return unit;
    return nullptr;
}

void veri_file::AddToLiblist(const char *lib_name)
{
    if (!lib_name) return;
    if (!s_liblist) s_liblist = new Set(STRING_HASH);
    // A name added twice keeps its first place, and so its rank in the search.
    if (s_liblist->Get(lib_name)) return;
    s_liblist->Insert(Strings::dup(lib_name));
    VeriLibrary::NoteUnitsChanged();
}

void veri_file::ClearLiblist()
{
    FreeStringSet(s_liblist);
    VeriLibrary::NoteUnitsChanged();
}

void veri_file::AddReadmemFile(const char *name)
{
    if (!name) return;
    if (!s_readmem_files) s_readmem_files = new Set(STRING_NOCASE_HASH);
    // Letter case does not count: after "Rom.mem", "rom.mem" adds nothing, and the first spelling
    // is the one kept.
    if (s_readmem_files->Get(name)) return;
    s_readmem_files->Insert(Strings::dup(name));
}

const Set *veri_file::GetReadmemFiles() { return s_readmem_files; }

namespace {

// Read at every look-up of an instantiated unit.
RuntimeInt work_as_library_named_work("veri_consider_work_as_lib_named_work_for_liblist");

// Resolves a name from the liblist. "work" stands for the present work library unless that is a
// user or temporary library, or the runtime variable asks for the library literally named "work".
// All other names are matched with letter case.
VeriLibrary *LiblistLibrary(const char *name, unsigned create)
{
    VeriLibrary *work = veri_file::GetWorkLibrary();
    if (Strings::equal(name, "work") && work && !work->IsUserLibrary() && !work->IsTmpLibrary() &&
        !work_as_library_named_work.Get())
        return work;
    return veri_file::GetLibrary(name, create, 1);
}

}  // namespace

// The libraries are tried in the order they were added and the first unit found wins. A name
// without a library is passed over; with restore set, the library is made and asked.
VeriModule *veri_file::GetModuleFromLiblist(const char *name, unsigned case_sensitive, unsigned restore)
{
    if (!s_liblist) return nullptr;
    SetIterator iter;
    for (iter.First(s_liblist); SetItem *item = iter.Item(); iter.Next()) {
        VeriLibrary *library = LiblistLibrary((const char *)item->Key(), restore);
        if (!library) continue;
        if (VeriModule *unit = library->GetModule(name, case_sensitive, restore)) return unit;
    }
    return nullptr;
}

VeriModule *veri_file::GetPackageFromLiblist(const char *name, unsigned case_sensitive, unsigned restore)
{
    if (!s_liblist) return nullptr;
    SetIterator iter;
    for (iter.First(s_liblist); SetItem *item = iter.Item(); iter.Next()) {
        VeriLibrary *library = LiblistLibrary((const char *)item->Key(), restore);
        if (!library) continue;
        if (VeriModule *unit = library->GetPackage(name, case_sensitive, restore)) return unit;
    }
    return nullptr;
}

void veri_file::SetVhdlUnitLookup(VhdlUnitLookup lookup) { s_vhdl_unit_lookup = lookup; }

VhdlPrimaryUnit *veri_file::GetVhdlUnit(const char *library, const char *name, unsigned restore)
{
    return s_vhdl_unit_lookup && name ? s_vhdl_unit_lookup(library, name, restore) : nullptr;
}

// Finds an instantiated unit of either language. For each liblist name the Verilog library is
// asked before the VHDL one, so an earlier library wins over a later one whatever the language. On
// success exactly one of the two kinds is found; both results are cleared at the start.
unsigned veri_file::GetUnitFromLiblist(const char *name, unsigned case_sensitive, unsigned restore, VeriModule **unit,
                                       VhdlPrimaryUnit **vhdl_unit)
{
    if (unit) *unit = nullptr;
    if (vhdl_unit) *vhdl_unit = nullptr;
    if (!name) return 0;
    SetIterator iter;
    for (iter.First(s_liblist); s_liblist && iter.Item(); iter.Next()) {
        const char *library_name = static_cast<const char *>(iter.Item()->Key());
        VeriLibrary *library = LiblistLibrary(library_name, restore);
        if (VeriModule *found = library ? library->GetModule(name, case_sensitive, restore) : nullptr) {
            if (unit) *unit = found;
            return 1;
        }
        if (!s_vhdl_unit_lookup) continue;
        // "work" names the VHDL library named like the present work library.
        if (Strings::equal(library_name, "work") && library && library->GetName()) library_name = library->GetName();
        if (VhdlPrimaryUnit *found = s_vhdl_unit_lookup(library_name, name, restore)) {
            if (vhdl_unit) *vhdl_unit = found;
            return 1;
        }
    }
    // Last resort: the VHDL reader is asked without a library name.
    VhdlPrimaryUnit *found = s_vhdl_unit_lookup ? s_vhdl_unit_lookup(nullptr, name, restore) : nullptr;
    if (vhdl_unit) *vhdl_unit = found;
    return found ? 1 : 0;
}

// Tries the libraries in the order of their declarations. They are looked up without being made,
// so a declaration whose library does not exist yet is passed over even when restore is set.
VeriModule *veri_file::GetModuleFromDeclaredLibraries(const char *name, unsigned case_sensitive, unsigned restore)
{
    const Array *declarations = VeriLibraryDecl::GetDeclarations();
    for (unsigned i = 0; name && declarations && i < declarations->Size(); i++) {
        const VeriLibraryDecl *declaration = static_cast<const VeriLibraryDecl *>(declarations->At(i));
        VeriLibrary *library = declaration ? LiblistLibrary(declaration->GetName(), 0) : nullptr;
        if (VeriModule *unit = library ? library->GetModule(name, case_sensitive, restore) : nullptr) return unit;
    }
    return nullptr;
}

// ---- Units known only as cells of the netlist database ----

namespace {

// The netlist library named like the present work library (or "work") when find_work,
// then those the liblist names in order, "work" as for the Verilog libraries; the first
// that holds a cell of the name.
Cell *FindNetlistCell(const char *name, unsigned ignore_case, unsigned find_work)
{
    if (!name) return nullptr;
    const Libset *libset = Libset::Global();
    // The netlist look-ups take a flag for respecting letter case, the opposite of ignore_case.
    // The library name itself is matched with case.
    auto find = [&](const char *library_name) -> Cell * {
        const Library *library = library_name ? libset->GetLibrary(library_name, 1) : nullptr;
        return library ? library->GetCell(name, ignore_case ? 0 : 1) : nullptr;
    };
    VeriLibrary *work = veri_file::GetWorkLibrary();
    if (find_work) {
        if (Cell *cell = find(work && work->GetName() ? work->GetName() : "work")) return cell;
    }
    SetIterator iter;
    for (iter.First(s_liblist); s_liblist && iter.Item(); iter.Next()) {
        const char *library_name = static_cast<const char *>(iter.Item()->Key());
        // Looked up without making a library, as a search for cells must not add empty Verilog
        // libraries. When there is none, the liblist name itself is used for the netlist library.
        const VeriLibrary *library = LiblistLibrary(library_name, 0);
        if (Cell *cell = find(library && library->GetName() ? library->GetName() : library_name)) return cell;
    }
    return nullptr;
}

// The first netlist of the unit's cell when it was made from user HDL, not from a unit
// nested in another.
const Netlist *NetlistOfUnit(const char *unit, unsigned ignore_case)
{
    const Cell *cell = FindNetlistCell(unit, ignore_case, 1);
    const Netlist *netlist = cell ? cell->GetFirstNetlist() : nullptr;
    if (!netlist || !netlist->IsUserDeclared() || netlist->GetAtt(" nested_module")) return nullptr;
    return netlist;
}

// The ports of a netlist as an instantiation sees them, in order: a port bus stands once,
// at its first member, for all its members.
void InterfacePorts(const Netlist &netlist, Array &ports)
{
    // Ports a, b[1], b[0], c with the last two b's in one bus give the list a, b, c. Insert
    // answers 0 for a bus already seen, and its other members are left out. The positions in this
    // list are the indexes GetNetlistPortByIndex takes.
    Set seen_buses(POINTER_HASH);
    for (unsigned i = 0; i < netlist.NumOfPorts(); i++) {
        Port *port = netlist.GetPortAt(i);
        if (!port) continue;
        PortBus *bus = port->Bus();
        if (bus && !seen_buses.Insert(bus)) continue;
        ports.InsertLast(bus ? static_cast<DesignObj *>(bus) : static_cast<DesignObj *>(port));
    }
}

// A plain port reports 0 for both bounds, and no object at all reports DIR_NONE as well. A caller
// passes null for a result it doesn't want.
void PortBounds(const DesignObj *object, int *left, int *right, unsigned *direction)
{
    int l = 0, r = 0;
    unsigned dir = DIR_NONE;
    if (object && object->IsPortBus()) {
        const PortBus *bus = static_cast<const PortBus *>(object);
        l = bus->LeftIndex();
        r = bus->RightIndex();
        dir = bus->GetDir();
    } else if (object) {
        dir = static_cast<const Port *>(object)->GetDir();
    }
    if (left) *left = l;
    if (right) *right = r;
    if (direction) *direction = dir;
}

// The port or port bus of the name: a plain port first, then a bus.
const DesignObj *NetlistPort(const Netlist &netlist, const char *name, unsigned ignore_case)
{
    if (!name) return nullptr;
    // A port that belongs to a bus is not accepted under its own name: an instantiation connects
    // the bus as a whole, so the search goes on among the buses.
    if (const Port *port = netlist.GetPort(name, ignore_case); port && !port->Bus()) return port;
    return netlist.GetPortBus(name, ignore_case);
}

} // namespace

unsigned veri_file::IsNetlistUnit(const char *name) { return NetlistOfUnit(name, 0) ? 1 : 0; }

unsigned veri_file::GetNetlistPortInfo(const char *unit, const char *port, int *left, int *right, unsigned *direction,
                                       unsigned ignore_case)
{
    const Netlist *netlist = NetlistOfUnit(unit, ignore_case);
    const DesignObj *found = netlist ? NetlistPort(*netlist, port, ignore_case) : nullptr;
    // The results are left unwritten when the unit or the port isn't found, so they may be read
    // only after an answer of 1.
    if (!found) return 0;
    PortBounds(found, left, right, direction);
    return 1;
}

const char *veri_file::GetNetlistPortByIndex(const char *unit, unsigned index, int *left, int *right,
                                             unsigned *direction, unsigned ignore_case)
{
    const Netlist *netlist = NetlistOfUnit(unit, ignore_case);
    if (!netlist) return nullptr;
    Array ports(netlist->NumOfPorts() + 1);
    InterfacePorts(*netlist, ports);
    // Null past the end lets a caller step through the ports by raising the index until no name
    // comes back. The list is built anew for each call.
    if (index >= ports.Size()) return nullptr;
    const DesignObj *found = static_cast<const DesignObj *>(ports.At(index));
    PortBounds(found, left, right, direction);
    return found->Name();
}

// The caller deletes the set, but the names in it belong to the netlist's ports and are not to be
// freed. Null means there is no such netlist unit, which differs from an empty set for a unit
// without ports.
Set *veri_file::GetNetlistPortNames(const char *unit)
{
    const Netlist *netlist = NetlistOfUnit(unit, 0);
    if (!netlist) return nullptr;
    Array ports(netlist->NumOfPorts() + 1);
    InterfacePorts(*netlist, ports);
    Set *names = new Set(STRING_HASH, ports.Size() + 1);
    for (unsigned i = 0; i < ports.Size(); i++) names->Insert(static_cast<const DesignObj *>(ports.At(i))->Name());
    return names;
}

// Distinguishes a bus of one bit, such as [0:0], from a plain port, for which the answer is 0.
unsigned veri_file::IsNetlistSingleBitBus(const char *unit, const char *port, unsigned ignore_case)
{
    const Netlist *netlist = NetlistOfUnit(unit, ignore_case);
    const DesignObj *found = netlist ? NetlistPort(*netlist, port, ignore_case) : nullptr;
    return found && found->IsPortBus() && static_cast<const PortBus *>(found)->Size() == 1 ? 1 : 0;
}

// Lines up a positional connection list with a cell that also has power and ground pins. It
// answers a new array for the caller to delete, in which the given connections are shared and
// opens are inserted, or null when the list can be used as it is. The opens created are also
// listed in made, if given, so that the caller can find them.
Array *veri_file::InsertPowerGroundOpens(const char *unit, const Array *connections, Array *made)
{
    // Asks for the cell directly and not through NetlistOfUnit, so cells that were not made from
    // user HDL are served too.
    const Cell *cell = FindNetlistCell(unit, 0, 1);
    const Netlist *netlist = cell ? cell->GetFirstNetlist() : nullptr;
    if (!netlist || !connections) return nullptr;
    for (unsigned i = 0; i < connections->Size(); i++) {
        const VeriExpression *connection = static_cast<const VeriExpression *>(connections->At(i));
        // Connections by name don't depend on position, and one such connection is enough to leave
        // the list alone.
        if (connection && connection->GetNamedFormal()) return nullptr;
    }
    Array ports(netlist->NumOfPorts() + 1);
    InterfacePorts(*netlist, ports);
    unsigned pg_pins = 0;
    for (unsigned i = 0; i < ports.Size(); i++)
        if (static_cast<const DesignObj *>(ports.At(i))->GetAtt("pg_type")) pg_pins++;
    // Only the signal pins are connected: each power and ground pin before the last signal
    // pin connected gets an open actual, so that each connection keeps its pin's position.
    if (!pg_pins || !connections->Size() || connections->Size() == ports.Size() ||
        connections->Size() > ports.Size() - pg_pins)
        return nullptr;
    const VeriTreeNode *first = static_cast<const VeriTreeNode *>(connections->At(0));
    // Nothing is inserted when every connection comes before the first such pin.
    unsigned before_last = 0, signal = 0;
    // Ports A, VDD, B, VSS with connections x, y: A and B take the two connections and VDD lies
    // before the last of them, giving x, open, y. VSS comes later and gets nothing. With A, B, VDD
    // both connections are placed before VDD is reached, and null is answered.
    for (unsigned i = 0; i < ports.Size() && signal < connections->Size(); i++) {
        if (static_cast<const DesignObj *>(ports.At(i))->GetAtt("pg_type")) before_last = 1;
        else signal++;
    }
    if (!before_last) return nullptr;
    Array *with_opens = new Array(ports.Size());
    unsigned next = 0;
    for (unsigned i = 0; i < ports.Size() && next < connections->Size(); i++) {
        if (static_cast<const DesignObj *>(ports.At(i))->GetAtt("pg_type")) {
            VeriExpression *open = new VeriPortOpen();
            // An open has no source text of its own and takes the location of the first
            // connection, so that messages about it point at the instantiation.
            if (first) open->SetLinefile(first->Linefile());
            with_opens->InsertLast(open);
            if (made) made->InsertLast(open);
        } else {
            with_opens->InsertLast(connections->At(next++));
        }
    }
    return with_opens;
}

Cell *veri_file::GetCellFromLiblist(const char *name, unsigned case_sensitive)
{
    const VeriLibrary *work = GetWorkLibrary();
    // The netlist library of a user or temporary work library is not searched first; the liblist
    // names still are.
    const unsigned find_work = !(work && (work->IsUserLibrary() || work->IsTmpLibrary()));
    return FindNetlistCell(name, case_sensitive ? 0 : 1, find_work);
}

unsigned veri_file::AddToWorkLibrary(VeriModule *unit)
{
    if (!unit || !s_work_library) return 0;
    return s_work_library->AddModule(unit, 1);
}

unsigned veri_file::AddToLibrary(VeriModule *unit, VeriLibrary *library)
{
    if (!unit || !library) return 0;
    return library->AddModule(unit, 1);
}

// ---- User libraries ----

namespace {

// The text of the token just scanned as it must be read again: an escaped name gets its
// backslash and closing blank back.
char *TokenTextToPutBack(int token)
{
    // An escaped name reaches the parser without its backslash, so the scanned text can't simply
    // be used again: a&b goes back as "\a&b ". Without the closing blank, the characters that
    // follow would join the name. The caller frees the result.
    if (token == VERI_IDENTIFIER && veri_lex::EscapedNameFlag() && verilval.str && verilval.str[0] != '\\')
        return Strings::concat("\\", verilval.str, " ");
    return Strings::dup(veritext);
}

}  // namespace

void veri_file::ResolveUserLibraries()
{
    // Nonzero when this call set up the cached directory, and it is cleared at the end just in
    // that case, so a cache made by a caller survives.
    unsigned cached = FileSystem::CacheCurrentDirectory();
    s_cu_mode = 0;
    if (s_all_libraries) {
        // Resolution enters and removes temporary libraries: walk a snapshot.
        Array libraries(s_all_libraries->Size());
        MapIterator iter;
        for (iter.First(s_all_libraries); MapItem *item = iter.Item(); iter.Next()) libraries.InsertLast(item->Value());
        // Reached through the snapshot, because GetLibrary and RemoveLibrary may change the table
        // while a library is resolving. The work takes place with compilation-unit mode 0, which
        // stays in force afterwards.
        for (unsigned i = 0; i < libraries.Size(); i++) ((VeriLibrary *)libraries.At(i))->ResolveUselibUnits();
    }
    VeriUserLibrary::ForgetUserLibraries();
    if (cached) FileSystem::ClearCurrentDirectory();
}

unsigned veri_file::IsUnitWantedByUserLibrary(const char *name)
{
    // Without a user library being resolved the answer is 0, so callers should ask only during
    // such a resolution.
    VeriUserLibrary *present = VeriUserLibrary::GetPresent();
    return present ? present->IsUnitWanted(name) : 0;
}

unsigned veri_file::SkipUnwantedLibraryUnit()
{
    // Answers 1 to read the unit and 0 to skip it. The filter works in phase 2 of the user
    // libraries, for a unit that is not nested in another; SkipUnitText sets s_skipping_unit so
    // that module keywords inside a skipped text aren't judged again.
    if (!RuntimeVariables::GetInt("verilog_ignore_unnecessary_modules_in_v_files") || s_user_library_phase != 2 ||
        veri_preproc::InDesignUnit() || s_skipping_unit)
        return 1;
    // Read the unit name ahead; what was read is put back unless the unit is skipped.
    // The lookahead stops at the end of input: the scanner has released the input then.
    char *put_back = nullptr;
    veri_lex::SetLookahead(1);
    int token = veri_lex::LexAhead();
    // The lifetime keyword may stand before the name. For "automatic foo" put_back holds
    // "automatic " and the name is the next token; both are given back together as one text if the
    // unit is kept.
    if (token == VERI_AUTOMATIC || token == VERI_STATIC) {
        put_back = Strings::concat(veritext, " ");
        token = veri_lex::LexAhead();
    }
    if (token <= 0) {
        // The input ends right after the keyword: nothing can be put back, and the keyword
        // must not be answered, since reading on would touch the released input. The cut
        // unit is skipped, and SkipUnitText answers the end.
        Strings::free(put_back);
        return 0;
    }
    unsigned keep = 1;
    // The text is copied while the token's value still exists, as the value is freed a few lines
    // below.
    char *text = token > 0 ? TokenTextToPutBack(token) : nullptr;
    if (token == VERI_IDENTIFIER) {
        // A token that is not an identifier keeps the unit, so the parser gets to see the
        // unexpected text and can report it.
        keep = IsUnitWantedByUserLibrary(verilval.str);
        if (!keep) AddSkippedUnitName(verilval.str);
    }
    // The parser takes over the strings of tokens it receives. This token does not reach it in
    // this form, so its string is freed here; on being put back it is scanned anew.
    if (token > 0 && veri_lex::TokenHasString(token)) Strings::free(verilval.str);
    if (keep) {
        char *all = Strings::concat(put_back ? put_back : "", text ? text : "");
        veri_lex::PushBackText(all);
        Strings::free(all);
    }
    Strings::free(text);
    Strings::free(put_back);
    return keep;
}

// Reads on to the endmodule of a unit whose keyword and name were consumed, and answers
// VERI_MODULE_IGNORED in place of the unit, or -1 at the end of input.
int veri_file::SkipUnitText()
{
    s_skipping_unit = 1;
    // Starts at 1 for the module already entered. With one module nested in it the depth goes 1,
    // 2, 1, 0, and the scan stops at the second endmodule instead of the first.
    unsigned depth = 1;
    int token = 0;
    for (;;) {
        token = veri_lex::LexAhead();
        if (token <= 0) break;
        // No parser receives these tokens, so the strings they carry are freed here.
        if (veri_lex::TokenHasString(token)) Strings::free(verilval.str);
        if (token == VERI_MODULE || token == VERI_MACROMODULE) depth++;
        else if (token == VERI_ENDMODULE && !--depth) break;
    }
    s_skipping_unit = 0;
    // Comments and pragma attributes read inside the unit belong to nothing now.
    if (Array *comments = veri_lex::TakeComments()) {
        for (unsigned i = 0; i < comments->Size(); i++) delete (VeriTreeNode *)comments->At(i);
        delete comments;
    }
    Map *attributes = veri_lex::TakePragmaAttributes();
    FreeStringMap(attributes, 1, 1);
    // The input ended inside the unit: the scanner has released it and must not be read
    // again, so the end itself is answered.
    if (token <= 0) {
        veri_lex::Report(MESSAGE_ERROR, "unexpected EOF");
        return -1;
    }
    return VERI_MODULE_IGNORED;
}

unsigned veri_file::SkipFilteredUnit(int /*keyword_token*/) { return 0; }

void veri_file::AddSkippedUnitName(const char *name)
{
    // Nothing is recorded unless a set was installed with SetSkippedUnitNames. The copies put in
    // belong to that set's owner.
    if (!name || !s_skipped_unit_names || s_skipped_unit_names->Get(name)) return;
    s_skipped_unit_names->Insert(Strings::dup(name));
}

// Answers the set that was in use, so that a resolution started within another can put the outer
// one back when it is done. Null stops the recording.
Set *veri_file::SetSkippedUnitNames(Set *names)
{
    Set *old = s_skipped_unit_names;
    s_skipped_unit_names = names;
    return old;
}

unsigned veri_file::SetsIntersect(const Set *a, const Set *b)
{
    if (!a || !b) return 0;
    // The smaller set is walked and the larger one asked: with 3 and 500 names this takes at most
    // 3 look-ups. Both sets must compare their keys in the same way.
    if (a->Size() > b->Size()) {
        const Set *t = a;
        a = b;
        b = t;
    }
    SetIterator iter;
    for (iter.First(a); SetItem *item = iter.Item(); iter.Next())
        if (b->Get(item->Key())) return 1;
    return 0;
}

// ---- Top units ----

namespace {

// A top unit needs a port list it can stand alone with: the generic interface ports (with
// the default setting) or any interface port keep it from being elaborated by itself.
char *PortsKeepingUnitFromTop(const VeriModule *unit)
{
    // Answers a list of port names for the message, to be freed by the caller, or null when the
    // unit can stand alone.
    if (RuntimeVariables::GetInt("veri_elaborate_top_level_modules_having_interface_ports"))
        return unit->GetGenericInterfacePortNames(1, nullptr, nullptr);
    return unit->GetInterfacePortNames();
}

} // namespace

// Elaborates one analysed unit as the root of a design, and answers 1 if a netlist came out and no
// error was added. Units that can't be a root are turned away first, so that user libraries are
// resolved only for one that can. The unit's library becomes the work library and remains so.
unsigned veri_file::ElaborateTopUnit(const char *unit_name, const char *lib_name, const Map *overrides)
{
    VeriUserLibrary::SetPresent(nullptr);
    if (!unit_name) return 0;
    VeriLibrary *library = GetLibrary(lib_name ? lib_name : "work", 1);
    if (!library) return 0;
    SetWorkLibrary(library);
    MessagePrinter::ResetErrorCount();
    // The running total is remembered because the plain error count can be reset on the way, as
    // AnalyzeFileInto does. Comparing totals also catches errors counted before such a reset.
    const unsigned total_errors = MessagePrinter::TotalErrorCount();
    VeriModule *unit = library->GetModule(unit_name, 1, 1);
    if (!unit) {
        Report(MESSAGE_COMMENT, 0, "Module '%s' in library '%s' is not yet analyzed", unit_name, library->GetName());
        return 0;
    }
    if (unit->IsInterface()) {
        Report(MESSAGE_COMMENT, 0, "Interface unit '%s' cannot be elaborated by itself", unit_name);
        Report(MESSAGE_ERROR, 0, "no top level module/unit found, elaboration aborted");
        return 0;
    }
    if (char *ports = PortsKeepingUnitFromTop(unit)) {
        const char *keyword = VeriNode::PrintToken(unit->GetKeyword());
        if (RuntimeVariables::GetInt("veri_elaborate_top_level_modules_having_interface_ports"))
            unit->Warning("%s '%s' having generic interface port(s) (%s) cannot be elaborated by itself", keyword, unit_name, ports);
        else
            unit->Warning("%s '%s' having interface port(s) (%s) cannot be elaborated by itself", keyword, unit_name, ports);
        Strings::free(ports);
        return 0;
    }
    if (unit->IsChecker()) {
        unit->Warning("checker cannot be elaborated by itself");
        return 0;
    }
    if (RuntimeVariables::GetInt("veri_ignore_ams_constructs_in_elaboration") && unit->IsParamset()) {
        unit->Warning("'%s' is ignored for synthesis", "analog module");
        return 0;
    }
    // Before elaboration, so that units which the design instantiates from user libraries are
    // there to be found.
    ResolveUserLibraries();
    if (RuntimeVariables::GetInt("hierarchy_tree_based_elaboration")) {
        Array units(1);
        units.InsertLast(unit);
        Array *netlists = hier_tree::Elaborate(&units, nullptr, overrides, nullptr);
        const unsigned made = netlists && netlists->Size();
        // Deletes the array and not the netlists in it.
        delete netlists;
        return made && MessagePrinter::TotalErrorCount() == total_errors ? 1 : 0;
    }
    VeriNode::SetRtlElabMode();
    // The overrides of a configuration are those of its (first) design top.
    const VeriModule *owner = unit;
    if (unit->IsConfiguration()) {
        Array designs(1);
        HierTreeConfig::DesignTops(unit, &designs);
        if (designs.Size()) owner = static_cast<const VeriModule *>(designs.At(0));
    }
    // The overrides are turned into values for the unit that owns the parameters, and these must
    // exist until Elaborate returns; they are released right after it.
    Map *values = owner->SetParameterOverrides(overrides);
    Netlist *netlist = unit->Elaborate(values, nullptr, 0);
    VeriModule::DeleteParameterOverrides(values);
    VeriNode::SetGlobalClockingEvent(nullptr);
    return netlist && MessagePrinter::TotalErrorCount() == total_errors ? 1 : 0;
}

// Elaborates several roots together through the hierarchy tree. The two result arrays, either of
// which may be null, are filled in step: element i of netlist_units is the unit that netlist i was
// made from. On failure nothing is added to them.
unsigned veri_file::ElaborateTopUnits(const Array *units, const Map *overrides, Array *netlists, Array *netlist_units,
                                      const char *saved_tree_file)
{
    VeriUserLibrary::SetPresent(nullptr);
    MessagePrinter::ResetErrorCount();
    const unsigned total_errors = MessagePrinter::TotalErrorCount();
    // Units whose ports keep them from standing alone are left out, as ElaborateTopUnit does.
    Array tops(units ? units->Size() : 1);
    for (unsigned i = 0; units && i < units->Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(units->At(i));
        if (!unit) continue;
        // Interfaces are not tested for their ports; they go on to the tree, which makes no
        // netlist for them.
        if (char *ports = unit->IsInterface() ? nullptr : PortsKeepingUnitFromTop(unit)) {
            const char *keyword = VeriNode::PrintToken(unit->GetKeyword());
            unit->Warning("%s '%s' having interface port(s) (%s) cannot be elaborated by itself", keyword, unit->Name(), ports);
            Strings::free(ports);
            continue;
        }
        tops.InsertLast(unit);
    }
    // Units were given but none can stand alone. A null or empty list is not stopped here and goes
    // on to the tree.
    if (units && units->Size() && !tops.Size()) return 0;
    Array *made = hier_tree::Elaborate(&tops, nullptr, overrides, saved_tree_file);
    // A refused tree file is reported, and the tree built from the sources instead.
    const unsigned refused = saved_tree_file ? hier_tree::RefusedRestoreErrors() : 0;
    // The tree answers a netlist for each top in order but interfaces, checkers and packages;
    // a configuration, one for each of its design tops.
    Array producing(tops.Size());
    // Lists the units expected to yield a netlist. For a module, a configuration with two design
    // tops and a package this is three units: the module and the two designs.
    for (unsigned t = 0; t < tops.Size(); t++) {
        const VeriModule *unit = static_cast<const VeriModule *>(tops.At(t));
        Array designs(1);
        if (unit->IsConfiguration()) HierTreeConfig::DesignTops(unit, &designs);
        else designs.InsertLast(const_cast<VeriModule *>(unit));
        for (unsigned d = 0; d < designs.Size(); d++) {
            const VeriModule *design = static_cast<const VeriModule *>(designs.At(d));
            if (!design->IsInterface() && !design->IsChecker() && !design->IsPackage()) producing.InsertLast(designs.At(d));
        }
    }
    // The numbers must agree, since the pairing below goes by position: one netlist too few would
    // assign the rest to the wrong units. Errors from a refused tree file are allowed for, as the
    // tree was then built from the sources.
    const unsigned ok = made && made->Size() == producing.Size() && MessagePrinter::TotalErrorCount() == total_errors + refused;
    for (unsigned i = 0; ok && i < made->Size(); i++) {
        if (netlists) netlists->InsertLast(made->At(i));
        if (netlist_units) netlist_units->InsertLast(producing.At(i));
    }
    delete made;
    return ok;
}

void veri_file::RegisterTopUnits()
{
    // Works in two passes over all libraries: the first gathers the names that are instantiated,
    // the second registers the units whose names aren't among them. One pass would not do, as a
    // unit may be instantiated by one that comes later in the tables.
    if (!s_all_libraries) return;
    // Every unit name that an analysed unit instantiates, other than its own: a unit that
    // only instantiates itself (a recursive tree) is still the root of its hierarchy.
    Set instantiated(STRING_HASH), visited(POINTER_HASH), defined(STRING_HASH);
    for (unsigned l = 0; l < s_all_libraries->Size(); l++) {
        VeriLibrary *library = (VeriLibrary *)s_all_libraries->GetValueAt(l);
        Map *units = library ? library->GetModuleTable() : nullptr;
        MapIterator iter;
        for (iter.First(units); MapItem *item = iter.Item(); iter.Next()) {
            VeriModule *unit = (VeriModule *)item->Value();
            if (!unit) continue;
            // A set for each unit, so that its own name can be left out. If top instantiates a, a
            // instantiates b, and r instantiates itself, the names gathered are a and b, and top
            // and r are the roots.
            Set own(STRING_HASH);
            unit->CollectInstantiatedUnits(&own, &visited, &defined);
            SetIterator names;
            for (names.First(&own); SetItem *name = names.Item(); names.Next())
                if (!unit->Name() || !Strings::equal((const char *)name->Key(), unit->Name())) instantiated.Insert(name->Key());
        }
    }
    for (unsigned l = 0; l < s_all_libraries->Size(); l++) {
        VeriLibrary *library = (VeriLibrary *)s_all_libraries->GetValueAt(l);
        Map *units = library ? library->GetModuleTable() : nullptr;
        MapIterator iter;
        for (iter.First(units); MapItem *item = iter.Item(); iter.Next()) {
            VeriModule *unit = (VeriModule *)item->Value();
            if (!unit || !unit->Name() || unit->IsPackage() || unit->IsCompilationUnit() || unit->IsInterface() ||
                unit->IsChecker() || unit->IsPrimitive() || unit->IsConfiguration())
                continue;
            // Compared by name without regard to the library: a unit instantiated somewhere keeps
            // its namesakes in other libraries from being roots as well.
            if (instantiated.GetItem(unit->Name())) continue;
            // The names serve here only to show that such ports exist. The unit is passed over
            // without a message, unlike in ElaborateTopUnit, where the user asked for it by name.
            char *ports = PortsKeepingUnitFromTop(unit);
            if (ports) {
                Strings::free(ports);
                continue;
            }
            veri_yacc::AddTopUnit(unit);
        }
    }
}
