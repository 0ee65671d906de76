// The static interface of the VHDL reader: the analysis of one file or one expression text
// through the scanner (vhdl_lex) and the parser (vhdl_yacc) into a library, the library table
// and search order, the file search paths of file_open, the input-stream factory, the reset of
// all reader state, and the VHDL-2019 conditional-analysis identifiers (six predefined ones
// whose values the reader and the integration layer set, and the user-defined ones).
#ifndef DRAVIK_VHDL_FILE_H
#define DRAVIK_VHDL_FILE_H

#include "LineFile.h"
#include "dravik_stream.h"

class Array;
class Map;
class Netlist;
class Protect;
class Set;
class VeriModule;
class VhdlExpression;
class VhdlLibrary;
class VhdlDesignUnit;
class VhdlPrimaryUnit;
struct VhdlTokenLocation;
union VhdlTokenValue;

class vhdl_file {
public:
    vhdl_file() = delete;

    // ---- Analysis ----
    // Analyses a file into the library (null: "work") under the dialect (1 to 4; any other
    // value is 0, VHDL-1993); 1 when no error was reported.
    static unsigned Analyze(const char *path, const char *library, int dialect);
    // Parses an expression text located at location; the caller owns the result (null on errors).
    static VhdlExpression *AnalyzeExpr(const char *text, int dialect, LineFileWord location);
    // What the parser's expression entry leaves for AnalyzeExpr.
    static void SetParsedExpression(VhdlExpression *expression);
    // Reads a file into tokens as Analyze would, without parsing or the analysis comments: token is called for every
    // token with its code, value and location (the callee owns string values). 1 when no error
    // was reported.
    typedef void (*TokenCallback)(void *context, int token, VhdlTokenValue *value,
                                  const VhdlTokenLocation &location);
    static unsigned ScanTokens(const char *path, const char *library, int dialect, TokenCallback token,
                               void *context);
    // The edition in force (0 VHDL-1993, 1 VHDL-1987, 2 VHDL-2000, 3 VHDL-2008, 4 VHDL-2019,
    // 6 combined); elaboration sets it from the unit it elaborates.
    static int GetAnalysisDialect();
    static void SetAnalysisDialect(int dialect);
    // 1 when ErrorCount is non-zero: long walks stop there.
    static unsigned CheckInterrupt();
    // Returns the scanner to its idle state after a parse.
    static void CleanupAfterParse();
    // The scanner's file and current line; 0 when no file is open.
    static LineFileWord GetCurrentFileLineFile();
    // 1 when the top scope above the present scope depends on no unit (package STANDARD).
    static unsigned PresentUnitHasNoDependencies();
    // The comment text ends inserted by text edits ("-- Dravik\n").
    static const char *GetEditMarkerComment();

    // ---- Libraries ----
    // By name: a basic name in any letter case, an extended identifier exactly; made when asked.
    static VhdlLibrary *GetLibrary(const char *name, unsigned create);
    // Name -> VhdlLibrary, in creation order; null before the first library.
    static const Map *GetLibraryTable();
    // The library the parser files units into; null before the first analysis.
    static VhdlLibrary *GetWorkLib();
    static void SetWorkLib(VhdlLibrary *library);
    // The library whose units stand for black boxes ("reserved_global").
    static const char *GetGlobalEntityLibraryName();
    static void AddLibraryToSearchOrder(const char *name);
    static void ClearLibrarySearchOrder();
    static const Set *GetLibrarySearchOrder();
    static VhdlPrimaryUnit *GetUnitFromSearchOrder(const char *unit, unsigned restore, unsigned from_verilog);
    // The first entity or configuration of that name in any library.
    static VhdlPrimaryUnit *GetEntityOrConfigurationInAnyLibrary(const char *name, unsigned restore,
                                                                 unsigned case_insensitive);
    // Whether the user declared the unit a black box: nothing declares one.
    static unsigned IsUserBlackBox(const char *) { return 0; }
    // The replacement of a name of 200 characters or more ("<prefix>_renamed_due_excessive_length_<n>",
    // owned by the reader), the same for the same name; null for a shorter name or no prefix.
    static const char *ShortenLongName(const char *name, const char *prefix);

    // ---- Verilog modules seen from VHDL ----
    // The primary unit a Verilog name denotes in the VHDL library of that name (not made), or
    // in the search order for a null library; installed as the Verilog reader's VHDL look-up
    // once the first VHDL library is made.
    static VhdlPrimaryUnit *GetUnitForVerilog(const char *library, const char *name, unsigned restore);
    // The VHDL form of a Verilog identifier (a new string; null for null): a name with an
    // upper-case letter or one that needs escaping in Verilog becomes an extended identifier
    // (inner backslashes doubled); an escaped name keeps its text under
    // veri_preserve_true_escaped_names.
    static char *ConvertVerilogIdentifier(const char *name);
    // The Verilog module of that library (WORK: the VHDL work library's, unless keep_work)
    // that a VHDL name denotes: an extended name exactly, a basic one by its lower-case form,
    // else the one module equal to it ignoring case. Null when none or ambiguous.
    static VeriModule *GetVerilogModule(const char *library, const char *unit, unsigned keep_work);
    // The VHDL entity standing for that module, converted into the VHDL library of the
    // module's library when not there yet (unless find_only); null without vl.vl_types (with a
    // warning) or without the module.
    static VhdlPrimaryUnit *GetConvertedVerilogModule(const char *library, const char *module, unsigned keep_work,
                                                      unsigned find_only);
    // Whether the parameter of the Verilog module a converted unit stands for that the
    // generic of this VHDL name stands for has a default of its own.
    static unsigned VerilogParameterHasDefault(const VhdlDesignUnit *unit, const char *generic);

    // ---- Files of file_open ----
    static void AddFileSearchPath(const char *directory);
    // The path to open for a file declared at location with mode "r", "w" or "a" (new string).
    static char *FindFileForFileOpen(const char *name, LineFileWord location, const char *mode);

    // ---- Input streams and the protect store ----
    static void RegisterInputStreamFactory(dravik_stream_factory factory);
    static dravik_stream *OpenInputStream(const char *path);
    static void SetProtect(Protect *protect);
    static Protect *GetProtect();
    // With the flag set, translate_off and synthesis_off pragmas are plain comments.
    static void SetIgnoreTranslateOff(unsigned flag);

    // ---- The host's primitive components ----
    // Whether a component stands for a target primitive (non-zero) or not, given the library of
    // the unit that declares it (or null), its name, the netlist under elaboration (or null),
    // whether it has a generic lpm_type and that generic's printed default (or null).
    typedef int (*PrimitiveComponentCallback)(const char *library, const char *component, Netlist *netlist,
                                              int has_lpm_type, const char *lpm_type_text);
    // Replaces the callback (null: none); it stays until replaced.
    static void RegisterPrimitiveComponentCallback(PrimitiveComponentCallback callback);
    static unsigned HasPrimitiveComponentCallback();
    // The callback's answer; 0 without one.
    static int CallPrimitiveComponentCallback(const char *library, const char *component, Netlist *netlist,
                                              int has_lpm_type, const char *lpm_type_text);

    // ---- Conditional-analysis identifiers ----
    // Values are VHDL text: a string value keeps its double quotes. Names ignore case.
    static void CreateCondAnalysisPredefs();
    static unsigned IsCondAnalysisPredef(const char *name);
    static unsigned IsCondAnalysisUserId(const char *name);
    // Replaces a predefined identifier's value by a copy (null: no value); 0 for any other name.
    static unsigned SetCondAnalysisPredef(const char *name, const char *value);
    // VHDL_VERSION from the analysis dialect.
    static void SetVhdlVersionPredef();
    // Defines or redefines a user identifier (copies of name and value); a predefined name is
    // refused with a warning. 1 when defined.
    static unsigned DefineCondAnalysisId(const char *name, const char *value);
    // The text a condition compares: a predefined identifier's value (its own name while it
    // has none), a user identifier's value, else the empty string literal.
    static const char *GetCondAnalysisValue(const char *name);
    // The two stores (case-insensitive names; values owned by the store); null until made.
    static const Map *GetCondAnalysisPredefs();
    static const Map *GetCondAnalysisUserIds();

    // ---- Elaboration ----
    // Elaborates the entity or configuration of the library (null: "work", made when missing
    // and then the work library) under the architecture (null: the most recent) and the
    // generic overrides (name -> value text, or null): through the hierarchy tree when
    // hierarchy_tree_based_elaboration is set, else by the unit's static (static_only 1) or
    // RTL elaboration. 1 when the total error count did not grow.
    static unsigned Elaborate(const char *unit, const char *library, const char *architecture, const Map *overrides,
                              unsigned static_only);
    // 1 for static elaboration only, 0 for RTL, as the last direct elaboration set it.
    static unsigned IsStaticElabOnly();
    // What the static elaborations of VHDL tops since the last clear used: the Verilog units
    // (each once, in instantiation order) and the VHDL primary units of the work library (each
    // once, in the library's order).
    static const Array *GetStaticElabVerilogUnits();
    static const Array *GetStaticElabVhdlUnits();
    // The copies among those Verilog units that only instantiations bound as written reach
    // (statements that got different units on different paths): elaborating the design's
    // print again makes them anew under the same names, so the print leaves them out.
    static const Array *GetStaticElabLeftOutUnits();
    // The units those copies were made from: the print holds them (the design may use none).
    static const Array *GetStaticElabPrintedBases();
    // Units those instantiations name that the elaborations changed in place, each with a
    // copy of it as it was before (what the print holds in its place): moved into out (unit ->
    // copy; the caller deletes the copies; null: they are deleted).
    static void TakeStaticElabUnitsAsWritten(Map *out);
    // The generic values of those VHDL tops, in elaboration order, as lines (the texts live
    // until the next clear or the next call): for
    // each top "unit NAME", then for each generic "param NAME string \"TEXT\"" (a string),
    // "param NAME W BITS" (bits), "param NAME real R", "param NAME value LITERAL" (any other
    // value, a VHDL literal: 6, true, '1', idle, 5 ns) or "param NAME none".
    static const Array *GetStaticElabTopValues();
    // The values of the generics of an entity (of a configuration's entity) from their defaults,
    // each evaluated among those before it, as the "param" lines above (the texts live until
    // the next call); none for other units.
    static const Array *GetGenericDefaultValues(const VhdlPrimaryUnit *unit);
    static void ClearStaticElabDesign();
    // The unit name given to the direct elaboration running now; null outside one.
    static const char *GetTopUnitName();
    // Called with the tops and the overrides just before they go to the hierarchy tree (null:
    // none); for programs that watch the tree's input.
    typedef void (*TreeElaborationHook)(const Array *vhdl_tops, const Map *overrides);
    static void SetTreeElaborationHook(TreeElaborationHook hook);
    // External names that cannot be resolved while static elaboration runs wait for its end:
    // 1 when this call started the deferral, 0 when one was active.
    static unsigned StartExternalNameDeferral();
    // Records the name with the scope present (nothing without an active deferral).
    static void DeferExternalName(VhdlExpression *name, void *present_scope);
    // Records the Verilog instance node current when the name was deferred.
    static void DeferExternalNameContext(VhdlExpression *name, void *instance_node);
    // Ends the deferral: nothing resolves external names yet, so the records are dropped.
    static void ResolveDeferredExternalNames();
    // A deleted external name leaves both records.
    static void ForgetExternalName(VhdlExpression *name);
    // The number of names waiting; 0 without an active deferral.
    static unsigned NumDeferredExternalNames();
    // Clears the RTL-elaborated mark of every package and package instantiation.
    static void ResetIdValuesOfAllUnits();

    // ---- Lifecycle ----
    // Deletes every analysed unit and library and all reader state; the long-name table, the
    // file search paths and the stream factory stay.
    static void Reset();
};

#endif
