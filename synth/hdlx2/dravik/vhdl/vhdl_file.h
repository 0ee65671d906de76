// The static interface of the VHDL reader. What exists so far: the VHDL-2019
// conditional-analysis identifiers (six predefined ones whose values the reader and the
// integration layer set, and the user-defined ones) and the lookup of analysed entities and
// configurations, which finds none while the reader analyses nothing.
#ifndef DRAVIK_VHDL_FILE_H
#define DRAVIK_VHDL_FILE_H

class Map;
class VhdlPrimaryUnit;

class vhdl_file {
public:
    vhdl_file() = delete;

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

    // ---- Analysed units ----
    // The first entity or configuration of that name in any library.
    static VhdlPrimaryUnit *GetEntityOrConfigurationInAnyLibrary(const char *name, unsigned restore,
                                                                 unsigned case_insensitive);

    // ---- Lifecycle ----
    static void Reset();
};

#endif
