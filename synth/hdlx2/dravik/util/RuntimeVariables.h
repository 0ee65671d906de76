// The kernel's process-wide named settings: integer and string variables declared with
// their defaults on first use (the list is RuntimeVariables.def), with one-level aliases
// that tie a language-independent switch to its Verilog and VHDL counterparts.
//
// Names are looked up by their text; a name built at run time and a literal of the
// same text reach the same variable. Asking for an undeclared name reports the program
// error "SYS-1001" and gives the neutral result. Optional switches that the kernel may
// not declare are read after asking IsDeclared, which never reports.
#ifndef DRAVIK_RUNTIME_VARIABLES_H
#define DRAVIK_RUNTIME_VARIABLES_H

class Array;

class RuntimeVariables {
public:
    RuntimeVariables() = delete;

    // Value of the integer variable; 0 and "SYS-1001" when there is none.
    static unsigned GetInt(const char *name);
    // Sets the variable and its aliases and returns 1; 0 and "SYS-1001" when there is no
    // integer variable of that name (nothing changes).
    static unsigned SetInt(const char *name, unsigned value);
    // Value of the string variable (owned by the store, may be null); null and
    // "SYS-1001" when there is none.
    static const char *GetString(const char *name);
    // Sets the string variable to a copy of value (null unsets it) and returns 1; 0 and
    // "SYS-1001" when there is no string variable of that name.
    static unsigned SetString(const char *name, const char *value);
    // 1 when an integer or string variable of that name exists; never reports.
    static unsigned IsDeclared(const char *name);
    // Declares a new integer variable, or re-declares an existing one: a non-zero value
    // replaces the current one and sets the aliases, 0 keeps the current value. The store
    // keeps its own copy of a new name.
    static void DeclareInt(const char *name, unsigned value);
    // Drops every variable; the next use declares all again with their defaults.
    static void Reset();
    // Changes with every write of an integer variable and with Reset (never 0).
    static unsigned Generation() { return _generation; }
    // While a read log is open, the names of the variables read (integer and string ones, and
    // through RuntimeInt) are noted, each once, in the order first read: what a result built
    // meanwhile may depend on. Opening one drops an open log and makes every RuntimeInt read
    // anew; closing hands the names (texts of the store) to the caller, null when none.
    static void OpenReadLog();
    static Array *CloseReadLog();

private:
    static void Initialize();
    static void DeclareVariable(const char *name, unsigned value, unsigned copy_name);
    static void DeclareString(const char *name, const char *value);
    static void AddAlias(const char *source, const char *target);
    static void PropagateToAliases(const char *name, unsigned value);
    static void WriteValue(const char *name, unsigned value);
    static void ReportUndeclared(const char *name);
    static void NoteRead(const char *canonical);

    static unsigned _generation;
};

// A declared integer variable read where it is asked often (per node or per type): the
// value is read again only after some integer variable was written or the store reset.
class RuntimeInt {
public:
    explicit constexpr RuntimeInt(const char *name) : _name(name) {}
    unsigned Get()
    {
        if (_seen != RuntimeVariables::Generation()) {
            _value = RuntimeVariables::GetInt(_name);
            _seen = RuntimeVariables::Generation();
        }
        return _value;
    }

private:
    const char *_name;
    unsigned _seen = 0;
    unsigned _value = 0;
};

#endif
