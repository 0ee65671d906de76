// Queries of design units: declared names, directives, parameters, the time scale,
// compilation units, renaming and what configurations configure.
#include "VeriModule.h"

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "veri_file.h"

#include <cstring>

// Names are looked up in the port scope first, then in the unit's own scope. Both lookups are
// local, so a name declared only in an enclosing unit gives null.
VeriIdDef *VeriModule::FindDeclaredId(const char *name) const
{
    if (!name) return nullptr;
    VeriIdDef *id = _port_scope ? _port_scope->FindLocal(name) : nullptr;
    if (!id && _scope) id = _scope->FindLocal(name);
    return id;
}

// A hit in the port scope is returned as it is. The unit's own scope also holds other
// declarations, so a hit there counts only when the identifier is a port.
VeriIdDef *VeriModule::GetPort(const char *name) const
{
    if (!name) return nullptr;
    if (VeriIdDef *named = _port_scope ? _port_scope->FindLocal(name) : nullptr) return named;
    VeriIdDef *id = _scope ? _scope->FindLocal(name) : nullptr;
    return id && id->IsPort() ? id : nullptr;
}

namespace {

// The identifier of the list whose name equals the name ignoring case; null when none.
VeriIdDef *FindIgnoringCase(const Array *ids, const char *name)
{
    // The first match in list order wins, so of two names that differ only in case the earlier one
    // is returned. A null list gives null.
    for (unsigned i = 0; ids && i < ids->Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(i));
        if (id && Strings::equal_nocase(id->Name(), name)) return id;
    }
    return nullptr;
}

} // namespace

// Tries up to three spellings in turn: the name as given, the name without VHDL backslashes, and
// the name as a Verilog escaped identifier. The first spelling that finds something decides the
// result.
VeriIdDef *VeriModule::FindPortOrParameter(const char *name, unsigned want_parameter) const
{
    if (!name) return nullptr;
    const Array *ids = want_parameter ? _parameters : _port_ids;
    // For each spelling the exact lookup comes first and the scan ignoring case second, so an
    // exact match is never hidden by one that differs in case.
    auto find = [&](const char *text) -> VeriIdDef * {
        VeriIdDef *id = want_parameter ? GetParameter(text) : GetPort(text);
        return id ? id : FindIgnoringCase(ids, text);
    };
    if (VeriIdDef *id = find(name)) return id;
    // A VHDL extended identifier \name\ stands for the name between its backslashes.
    const size_t length = strlen(name);
    if (length > 2 && name[0] == '\\' && name[length - 1] == '\\') {
        char *plain = Strings::dup(name + 1);
        plain[length - 2] = 0;
        VeriIdDef *id = find(plain);
        Strings::free(plain);
        if (id) return id;
    }
    // A Verilog escaped identifier starts with a backslash and ends at white space, so bus+1 is
    // looked up here with a backslash in front and one space behind.
    char *escaped = Strings::concat("\\", name, " ");
    VeriIdDef *id = find(escaped);
    Strings::free(escaped);
    return id;
}

unsigned VeriModule::IsCellDefine() const { return veri_file::GetDirective(_compiler_directives, "celldefine") ? 1 : 0; }

unsigned VeriModule::HasUnconnectedDrive() const
{
    return veri_file::GetDirective(_compiler_directives, "unconnected_drive") ? 1 : 0;
}

unsigned VeriModule::HasParameters() const { return _parameters && _parameters->Size() ? 1 : 0; }

unsigned VeriModule::HasTypeParameters() const
{
    for (unsigned i = 0; _parameters && i < _parameters->Size(); i++) {
        const VeriIdDef *id = static_cast<VeriIdDef *>(_parameters->At(i));
        if (id && id->IsTypeParam()) return 1;
    }
    return 0;
}

// Returns the first parameter in list order that has no initial value, or null when each one has a
// value or there are no parameters.
VeriIdDef *VeriModule::GetParameterWithoutDefault() const
{
    for (unsigned i = 0; _parameters && i < _parameters->Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_parameters->At(i));
        if (id && !id->GetInitialValue()) return id;
    }
    return nullptr;
}

// ---- Time scale ----

namespace {

// The two halves of a time scale as they are found; each a new string or null.
struct TimeScaleParts {
    char *unit = nullptr;
    char *precision = nullptr;

    // The object owns both strings. A copy of it would free them a second time, so keep a single
    // instance and call its methods in place.
    ~TimeScaleParts()
    {
        Strings::free(unit);
        Strings::free(precision);
    }
    unsigned Complete() const { return unit && precision; }
    // Only a half that is still empty is filled. The first source to supply a half therefore wins,
    // and callers must try the sources in order of precedence.
    void Take(char **part, const VeriExpression *literal)
    {
        if (!*part && literal) *part = literal->ToString();
    }
    void TakeText(char **part, const char *text, size_t length)
    {
        // An empty text leaves the half unset, so a later source can still supply it: "/1ps" gives
        // a precision but no unit.
        if (*part || !length) return;
        *part = Strings::dup(text);
        (*part)[length] = 0;
    }

    // The timeunit and timeprecision declarations before the first other item of the unit.
    void FromLeadingDeclarations(const VeriModule *owner)
    {
        const Array *items = owner ? owner->GetItems() : nullptr;
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
            if (!item) continue;
            // The first item of another kind ends the search, so time declarations that follow it
            // have no effect here.
            if (!item->IsTimeUnit()) return;
            if (item->GetTimeUnitKind() == VERI_TIMEUNIT) {
                // A timeunit declaration may carry both halves, as in timeunit 1ns / 1ps. Without
                // the second literal the precision stays open for a later declaration or source.
                Take(&unit, item->GetTimeLiteral());
                Take(&precision, item->GetTimePrecisionLiteral());
            } else {
                Take(&precision, item->GetTimeLiteral());
            }
        }
    }

    // A text of the form unit/precision.
    void FromText(const char *text)
    {
        if (!text) return;
        while (*text == ' ' || *text == '\t') text++;
        const char *slash = strchr(text, '/');
        // Blanks around each half are trimmed but inner ones stay. In "10 ns / 1 ps" the slash is
        // at index 6, trimming moves the end to 5, and the unit becomes "10 ns".
        size_t unit_end = slash ? (size_t)(slash - text) : strlen(text);
        while (unit_end && (text[unit_end - 1] == ' ' || text[unit_end - 1] == '\t')) unit_end--;
        TakeText(&unit, text, unit_end);
        // Without a slash the whole text is the unit and the precision is left to the next source.
        if (!slash) return;
        const char *rest = slash + 1;
        while (*rest == ' ' || *rest == '\t') rest++;
        size_t rest_end = strlen(rest);
        while (rest_end && (rest[rest_end - 1] == ' ' || rest[rest_end - 1] == '\t')) rest_end--;
        TakeText(&precision, rest, rest_end);
    }
};

// The unit whose scope holds the unit's scope; null for an outermost unit.
VeriModule *EnclosingUnit(const VeriModule *unit)
{
    // Climbs the scopes, passing those with no owner, those whose owner has no module, and those
    // that lead back to the unit itself.
    const VeriScope *scope = unit->LocalScope();
    for (const VeriScope *upper = scope ? scope->Upper() : nullptr; upper; upper = upper->Upper()) {
        VeriIdDef *owner = upper->Owner();
        VeriModule *outer = owner ? owner->GetModule() : nullptr;
        if (outer && outer != unit) return outer;
    }
    return nullptr;
}

} // namespace

// The sources are tried in order: the unit's own declarations, enclosing units, the timescale
// directive, the compilation unit, then the global default. Halves may come from different
// sources: a unit that declares only timeunit 10ns under a directive 1ns/1ps gives "10ns/1ps". The
// result is a new string that the caller must free.
char *VeriModule::GetTimeScale() const
{
    TimeScaleParts parts;
    parts.FromLeadingDeclarations(this);
    // A nested unit sees the declarations of the units around it, up to one a library holds.
    for (const VeriModule *unit = this; !parts.Complete() && !unit->GetLibrary();) {
        unit = EnclosingUnit(unit);
        if (!unit) break;
        parts.FromLeadingDeclarations(unit);
    }
    VeriCompilerDirective *directive = veri_file::GetDirective(_compiler_directives, "timescale");
    if (!parts.Complete() && directive) parts.FromText(directive->GetStringValue());
    if (!parts.Complete()) {
        const VeriModule *compilation_unit = FindCompilationUnit();
        // When the unit is itself the compilation unit, its declarations were already read at the
        // start.
        if (compilation_unit && compilation_unit != this) parts.FromLeadingDeclarations(compilation_unit);
    }
    if (!parts.Complete()) parts.FromText(veri_file::GetDefaultTimeScale());
    // Each half falls back to 1ns by itself. The text is joined before the destructor of the parts
    // frees them.
    return Strings::concat(parts.unit ? parts.unit : "1ns", "/", parts.precision ? parts.precision : "1ns");
}

char VeriModule::GetTimeUnitLetter() const
{
    char *scale = GetTimeScale();
    const char *text = scale;
    if (!text) {
        VeriCompilerDirective *directive = veri_file::GetDirective(_compiler_directives, "timescale");
        text = directive ? directive->GetStringValue() : nullptr;
    }
    // The letter after the magnitude: 1ns gives 'n', 100 ps gives 'p'.
    char letter = 'n';
    for (const char *p = text; p && *p && *p != '/'; p++) {
        // The first matching character decides, so 1ms gives 'm' and not 's'. The loop condition
        // must stop at the terminating zero, because strchr would report that character as found
        // too. Stopping at the slash keeps the precision out.
        if (strchr("smunpf", *p)) {
            letter = *p;
            break;
        }
    }
    // The text scanned above points into this string, so it can be freed only after the letter is
    // taken.
    Strings::free(scale);
    return letter;
}

// A null text removes the directive when remove is set and otherwise changes nothing. With a text,
// remove is ignored and the directive is updated or created.
void VeriModule::SetTimeScaleDirective(const char *text, unsigned remove)
{
    if (!text) {
        if (remove) veri_file::RemoveDirective(_compiler_directives, "timescale");
        return;
    }
    if (VeriCompilerDirective *directive = veri_file::GetDirective(_compiler_directives, "timescale")) {
        directive->SetStringValue(text);
        return;
    }
    // The map is made only when the first directive is stored, so a null map means that the unit
    // has none.
    if (!_compiler_directives) _compiler_directives = new Map(STRING_HASH);
    veri_file::SetDirective(_compiler_directives, new VeriCompilerDirectiveString("timescale", text));
}

// ---- The unit a copy was made from ----

VeriModule *VeriModule::GetCopiedFromModule() const
{
    if (!_copied_from) return nullptr;
    // A unit held by a library is looked up by its original's name in that same library. Finding
    // itself counts as no original.
    if (_library) {
        VeriModule *unit = _library->GetModule(_copied_from, 1, 1);
        return unit != this ? unit : nullptr;
    }
    // A nested copy: the name as the scope above sees it.
    VeriScope *upper = _scope ? _scope->Upper() : nullptr;
    const VeriIdDef *seen = upper ? upper->Find(_copied_from) : nullptr;
    VeriModule *unit = seen && seen->IsModuleId() ? seen->GetModule() : nullptr;
    if (unit && unit != this) return unit;
    // It sees itself (it lies in a copy of its enclosing unit): the originals' names of the
    // enclosing units lead from the outermost one a library holds.
    Array path(4);
    // The path runs from the outermost unit inwards. For a copy of inner inside top_1, itself a
    // copy of top, it becomes top, inner. An enclosing unit that is no copy contributes its own
    // name.
    path.InsertFirst(_copied_from);
    const VeriModule *outer = this;
    while (outer && !outer->GetLibrary()) {
        outer = EnclosingUnit(outer);
        if (outer) path.InsertFirst(outer->_copied_from ? outer->_copied_from : outer->Name());
    }
    // The library resolves the first name and each further name is looked up in the scope of the
    // unit before it. If no enclosing unit is held by a library, or a step finds no module, the
    // result is null.
    VeriModule *at = outer ? outer->GetLibrary()->GetModule(static_cast<const char *>(path.At(0)), 1, 1) : nullptr;
    for (unsigned i = 1; at && i < path.Size(); i++) {
        VeriScope *scope = at->LocalScope();
        const VeriIdDef *id = scope ? scope->FindLocal(static_cast<const char *>(path.At(i))) : nullptr;
        at = id && id->IsModuleId() ? id->GetModule() : nullptr;
    }
    return at != this ? at : nullptr;
}

// ---- Compilation units ----

VeriModule *VeriModule::FindCompilationUnit() const
{
    // The nearest enclosing unit that a library holds.
    const VeriModule *held = this;
    while (held && !held->GetLibrary()) held = EnclosingUnit(held);
    if (!held) return nullptr;
    // The unit may be its own compilation unit. The cast is needed because the search starts from
    // a const this.
    if (held->IsCompilationUnit()) return const_cast<VeriModule *>(held);
    // Only the scope directly above is examined here, not the whole chain.
    const VeriScope *scope = held->LocalScope();
    const VeriScope *upper = scope ? scope->Upper() : nullptr;
    VeriIdDef *owner = upper ? upper->Owner() : nullptr;
    VeriModule *outer = owner ? owner->GetModule() : nullptr;
    if (outer && outer->IsCompilationUnit()) return outer;
    // Then the units whose scopes the unit's scope depends on.
    Set *using_scopes = scope ? scope->GetDependsOn() : nullptr;
    SetIterator iter;
    for (iter.First(using_scopes); SetItem *item = iter.Item(); iter.Next()) {
        const VeriScope *used = static_cast<const VeriScope *>(item->Key());
        VeriIdDef *used_owner = used ? used->Owner() : nullptr;
        VeriModule *unit = used_owner ? used_owner->GetModule() : nullptr;
        if (unit && unit->IsCompilationUnit()) return unit;
    }
    return nullptr;
}

// Rebuilds the parameter list from the unit's items, reusing an existing list. Units of other
// kinds are left untouched.
void VeriModule::CollectCompilationUnitParameters()
{
    if (!IsCompilationUnit()) return;
    if (!_parameters) _parameters = new Array(2);
    else _parameters->Reset();
    for (unsigned i = 0; _items && i < _items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i));
        if (item) item->CollectParameterDecls(_parameters, 0, _id);
    }
    // A list without entries is dropped, so a compilation unit without parameters ends with a null
    // list.
    if (!_parameters->Size()) {
        delete _parameters;
        _parameters = nullptr;
    }
}

// Returns 1 on success. It returns 0 for a missing identifier, for a null or empty name, and for a
// name already taken.
unsigned VeriModule::Rename(const char *name)
{
    if (!_id || !name || !*name) return 0;
    // Must come before the check for taken names, which would find this very unit under its
    // current name and refuse.
    if (Strings::equal(name, Name())) return 1;
    if (_library) {
        // Modules, packages and configurations are all checked, so the new name may not match any
        // of the three in the library.
        if (_library->GetModule(name, 1, 0) || _library->GetPackage(name, 1, 0) || _library->GetConfiguration(name, 1, 0))
            return 0;
        // The unit is taken out under its old name and added again under the new one, so the
        // library never holds it under a name it no longer has. The local pointer is needed
        // because the member is cleared in between.
        VeriLibrary *library = _library;
        library->RemoveModule(this);
        _library = nullptr;
        _id->SetName(name);
        return library->AddModule(this);
    }
    VeriScope *upper = _scope ? _scope->Upper() : nullptr;
    // A nested unit must only avoid names declared directly in the scope above. The same name
    // further out does not prevent the renaming.
    if (upper && upper->FindLocal(name)) return 0;
    // SetName re-keys the scope that declares the identifier.
    _id->SetName(name);
    return 1;
}

// An unset or empty setting gives a dot.
const char *VeriModule::GetModportFieldSeparator()
{
    const char *separator = RuntimeVariables::GetString("db_interface_modport_field_separator");
    return separator && *separator ? separator : ".";
}

// ---- Configurations ----

namespace {

// The library and cell names of a design clause (library.cell or cell).
void ClauseNames(const VeriExpression *clause, const char **library, const char **cell)
{
    *library = nullptr;
    *cell = clause ? clause->GetName() : nullptr;
    // For lib2.top the prefix gives the library lib2 and the suffix gives the cell top. A plain
    // top leaves the library null.
    if (clause && clause->GetClassId() == ID_VeriSelectedName) {
        const VeriExpression *prefix = clause->GetPrefix();
        *library = prefix ? prefix->GetName() : nullptr;
        *cell = clause->GetSuffix();
    }
}

// The library a design clause names: its prefix other than "work" (made when missing and
// create is set), else the configuration's library.
const Array *DesignClauses(const VeriModule &unit)
{
    return unit.IsConfiguration() ? static_cast<const VeriConfiguration &>(unit).GetDesignClauses() : nullptr;
}

// The prefix work means the configuration's own library, whatever that library is called. The
// global work library is used only when the configuration is in none.
VeriLibrary *ClauseLibrary(const VeriModule &config, const char *prefix, unsigned create)
{
    if (prefix && !Strings::equal(prefix, "work")) return veri_file::GetLibrary(prefix, create);
    return config.GetLibrary() ? config.GetLibrary() : veri_file::GetWorkLibrary();
}

// A module takes precedence over a configuration with the same cell name.
VeriModule *ClauseUnit(VeriLibrary *library, const char *cell)
{
    if (!library || !cell) return nullptr;
    VeriModule *unit = library->GetModule(cell, 1, 1);
    return unit ? unit : library->GetConfiguration(cell, 1, 1);
}

} // namespace

// The caller must delete the returned set. It is null for a unit that is no configuration and
// empty when no clause resolves. Clauses that find no unit are left out without a message, unlike
// in CollectConfiguredUnits.
Set *VeriModule::GetConfiguredModules() const
{
    if (!IsConfiguration()) return nullptr;
    Set *units = new Set(POINTER_HASH);
    const Array *clauses = DesignClauses(*this);
    for (unsigned i = 0; clauses && i < clauses->Size(); i++) {
        const char *prefix, *cell;
        ClauseNames(static_cast<const VeriExpression *>(clauses->At(i)), &prefix, &cell);
        if (VeriModule *unit = ClauseUnit(ClauseLibrary(*this, prefix, 1), cell)) units->Insert(unit);
    }
    return units;
}

// Adds to the caller's set and warns about each clause whose unit is not found. Libraries are
// looked up without the request to create them.
void VeriModule::CollectConfiguredUnits(Set *units) const
{
    const Array *clauses = DesignClauses(*this);
    for (unsigned i = 0; units && clauses && i < clauses->Size(); i++) {
        const VeriExpression *clause = static_cast<const VeriExpression *>(clauses->At(i));
        const char *prefix, *cell;
        ClauseNames(clause, &prefix, &cell);
        VeriLibrary *library = ClauseLibrary(*this, prefix, 0);
        VeriModule *unit = ClauseUnit(library, cell);
        if (unit) {
            units->Insert(unit);
            continue;
        }
        // When the library itself was not found, the message falls back to the prefix as written,
        // so lib2.top still reports lib2.
        const char *library_name = library ? library->GetName() : prefix ? prefix : "work";
        if (clause) clause->Warning("Module '%s' in library '%s' is not yet analyzed", cell ? cell : "", library_name);
    }
}

// Follows a chain of configurations down to the first unit that is not one. The answer is null
// unless each configuration on the way has exactly one design clause.
VeriIdDef *VeriModule::GetTopUnitId(unsigned depth) const
{
    const Array *clauses = DesignClauses(*this);
    // The depth limit ends chains that loop, such as two configurations naming each other.
    // Starting from depth 0, levels 0 to 10 are examined and the next call returns null.
    if (!clauses || clauses->Size() != 1 || depth > 10) return nullptr;
    const char *prefix, *cell;
    ClauseNames(static_cast<const VeriExpression *>(clauses->At(0)), &prefix, &cell);
    VeriModule *unit = ClauseUnit(ClauseLibrary(*this, prefix, 0), cell);
    if (!unit || unit == this) return nullptr;
    return unit->IsConfiguration() ? unit->GetTopUnitId(depth + 1) : unit->GetId();
}

// Examines only the units that the design clauses name directly and stops at the first checker. A
// configuration among them is not followed further.
unsigned VeriModule::ConfigurationHasChecker(const char **name) const
{
    Set *units = GetConfiguredModules();
    unsigned found = 0;
    SetIterator iter;
    for (iter.First(units); SetItem *item = iter.Item(); iter.Next()) {
        const VeriModule *unit = static_cast<const VeriModule *>(item->Key());
        if (!unit->IsChecker()) continue;
        // Written only when a checker is found, so otherwise the caller's variable keeps its
        // value.
        if (name) *name = unit->Name();
        found = 1;
        break;
    }
    delete units;
    return found;
}
