// Verilog libraries: the units of one library, the clash rules of AddModule and the
// lookups by name with the missed-names cache.
#include "VeriLibrary.h"

#include <cstdio>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "hier_tree.h"
#include "Set.h"
#include "Strings.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriTokens.h"
#include "VeriUserLibrary.h"
#include "veri_file.h"

namespace {

unsigned IsConfigurationUnit(const VeriModule *unit) { return unit && unit->GetKeyword() == 428; }

// Same-name units clash unless one is a package or configuration and the other is not.
unsigned ArePartners(const VeriModule *a, const VeriModule *b)
{
    if (a->IsPackage() && b->IsPackage()) return 1;
    if (IsConfigurationUnit(a) && IsConfigurationUnit(b)) return 1;
    return !a->IsPackage() && !IsConfigurationUnit(a) && !b->IsPackage() && !IsConfigurationUnit(b);
}

unsigned IsImplicitUnit(const VeriModule *unit)
{
    return unit && unit->IsCompilationUnit() && veri_file::IsImplicitlyNamedUnit(unit);
}

const char *KindText(const VeriModule *unit) { return VeriNode::PrintToken(unit->GetKeyword()); }

}  // namespace

unsigned long long VeriLibrary::s_units_generation = 0;
unsigned VeriLibrary::s_user_libraries = 0;

VeriLibrary::VeriLibrary(const char *name)
    : _name(Strings::dup(name)), _module_table(new Map(STRING_HASH, 2)), _missing_names(nullptr),
      _extern_module_table(nullptr)
{
    NoteUnitsChanged();
}

VeriLibrary::VeriLibrary() : _name(nullptr), _module_table(new Map(STRING_HASH, 2)), _missing_names(nullptr),
                             _extern_module_table(nullptr)
{
    char text[32];
    for (unsigned n = 1;; n++) {
        snprintf(text, sizeof(text), "library %u", n);
        if (!veri_file::GetLibrary(text, 0, 1)) break;
    }
    _name = Strings::dup(text);
    NoteUnitsChanged();
}

VeriLibrary::~VeriLibrary()
{
    NoteUnitsChanged();
    DeleteAllUnits();
    delete _module_table;
    _module_table = nullptr;
    delete _extern_module_table;
    _extern_module_table = nullptr;
    veri_file::ForgetWorkLibrary(this);
    veri_file::RemoveLibrary(this);
    Strings::free(_name);
}

unsigned VeriLibrary::AddModule(VeriModule *unit, unsigned refuse_after_errors)
{
    if (!unit || !_module_table) return 0;
    NoteUnitsChanged();
    const char *name = unit->Name();
    if (RefusedAfterErrors(unit, refuse_after_errors)) return 0;
    if (!name) {
        delete unit;
        return 0;
    }
    // The clash partner: newest unit of the same name and kind family; an extern
    // declaration meets only the extern declaration of its name.
    const unsigned is_extern = unit->GetQualifier(VERI_EXTERN);
    VeriModule *partner = is_extern && _extern_module_table ? (VeriModule *)_extern_module_table->GetValue(name) : nullptr;
    // The units of the name are met in the reverse of the lookup order; most names have
    // none or one.
    auto meet = [&](VeriModule *old) {
        unsigned explicit_cu = (unit->IsCompilationUnit() && !IsImplicitUnit(unit)) ||
                               (old->IsCompilationUnit() && !IsImplicitUnit(old));
        if (explicit_cu && !(unit->IsPackage() && old->IsPackage())) {
            if (unit->IsCompilationUnit()) old->Warning("root module name '%s' is already used as a design name", name);
            else unit->Warning("root module name '%s' is already used as a design name", name);
        }
        if (!ArePartners(unit, old)) return 0;
        partner = old;
        return 1;
    };
    MapItem *newest = is_extern ? nullptr : _module_table->GetItem(name);
    MapItem *next = newest ? _module_table->GetNextSameKeyItem(newest) : nullptr;
    if (newest && !next) {
        meet((VeriModule *)newest->Value());
    } else if (newest) {
        Array same(4);
        for (MapItem *item = newest; item; item = _module_table->GetNextSameKeyItem(item)) same.InsertLast(item->Value());
        for (unsigned i = same.Size(); i-- > 0;)
            if (meet((VeriModule *)same.At(i))) break;
    }
    VeriModule *replaced = nullptr;
    if (partner) {
        if (IsTmpLibrary()) {
            delete unit;
            return 0;
        }
        if (partner->IsPackage()) {
            if (IsImplicitUnit(unit)) {
                RenameImplicitUnit(unit, 0);
                partner = nullptr;
            } else if (IsImplicitUnit(partner)) {
                RenameImplicitUnit(partner, 1);
                partner = nullptr;
            } else if ((unit->IsCompilationUnit() != 0) != (partner->IsCompilationUnit() != 0)) {
                unit->Error("compilation unit '%s' conflicts with package '%s'; ignoring %s", name, name,
                            unit->IsCompilationUnit() ? "compilation unit" : "package");
                delete unit;
                return 0;
            }
        }
    }
    if (partner && hier_tree::IsProtectedUnit(partner)) {
        // A live hierarchy tree holds the old unit.
        unit->Error("hierarchy tree already exists for %s '%s'; cannot overwrite", KindText(unit), name);
        delete unit;
        return 0;
    }
    if (partner) {
        if (RuntimeVariables::GetInt("veri_do_not_overwrite_modules") ||
            unit->CalculateSignature() == partner->CalculateSignature()) {
            unit->Warning("design element '%s' is previously defined; ignoring this definition", name);
            partner->Info("previous definition of design element '%s' is here", name);
            if (unit == veri_file::GetCompilationUnit(0) && partner->IsCompilationUnit())
                veri_file::SetCompilationUnit(partner);
            delete unit;
            return 0;
        }
        if (unit->IsCompilationUnit()) unit->Warning("overwriting compilation unit '%s'", name);
        else unit->Warning("overwriting previous definition of %s '%s'", KindText(unit), name);
        partner->Info("previous definition of design element '%s' is here", name);
        RemoveModule(partner);
        replaced = partner;
    }
    if (is_extern) {
        if (!_extern_module_table) _extern_module_table = new Map(STRING_HASH, 2);
        _extern_module_table->Insert(unit->Name(), unit);
        NoteUnitsChanged();
        unit->SetLibrary(this);
        veri_file::DropUnit(replaced);
        return 1;
    }
    _module_table->Insert(unit->Name(), unit, 0, 1);
    NoteUnitsChanged();
    unit->SetLibrary(this);
    if (_missing_names) {
        MapItem *miss = _missing_names->GetItem(unit->Name());
        if (miss) {
            char *key = (char *)miss->Key();
            _missing_names->RemoveItem(miss);
            Strings::free(key);
        }
    }
    if (replaced) {
        // Deleting the old definition may delete units that depended on it, this one too:
        // look for it by a copy of its name.
        char *key = Strings::dup(unit->Name());
        veri_file::DropUnit(replaced);
        unsigned kept = 0;
        for (MapItem *item = _module_table->GetItem(key); item && !kept; item = _module_table->GetNextSameKeyItem(item))
            kept = item->Value() == unit;
        Strings::free(key);
        if (!kept) return 0;
    }
    // Units added while a user library is in force register what they instantiate; in a
    // temporary library only while a library file is read for resolution with the
    // unwanted units skipped.
    VeriUserLibrary *present = VeriUserLibrary::GetPresent();
    unsigned skipping = RuntimeVariables::GetInt("verilog_ignore_unnecessary_modules_in_v_files") &&
                        veri_file::GetUserLibraryPhase() == 2;
    if (present && (!IsTmpLibrary() || skipping))
        UpdateUnitReferences(unit, IsUserLibrary() ? this : skipping ? present : nullptr);
    // Bind directives analysed before their target attach to it now.
    if (!IsTmpLibrary()) VeriBindDirective::TargetAvailable(unit);
    return 1;
}

unsigned VeriLibrary::RefusedAfterErrors(VeriModule *unit, unsigned refuse_after_errors)
{
    if (!refuse_after_errors || !MessagePrinter::ErrorCount()) return 0;
    unit->Error("%s '%s' is ignored due to previous errors", KindText(unit), unit->Name() ? unit->Name() : "");
    delete unit;
    return 1;
}

void VeriLibrary::UpdateUnitReferences(VeriModule *unit, VeriLibrary *library)
{
    if (!unit || veri_file::IsUserBlackBox(unit->Name())) return;
    unit->UpdateLibraryReference(library, unit->LocalScope());
}

unsigned VeriLibrary::AnalyzeFile(const char *path)
{
    if (MessagePrinter::ErrorCount()) return 0;
    unsigned mode = veri_file::GetLibraryFileMode();
    if (mode == VERILOG_KEEP_MODE) mode = veri_file::GetAnalysisMode();
    unsigned ok = veri_file::AnalyzeFileChecked(path, mode, _name);
    if (!ok) DeleteAllUnits();
    return ok;
}

void VeriLibrary::CollectInstantiatedUnits(Set *names, Set *visited, Set *defined)
{
    if (!names || !visited || visited->Get(this)) return;
    visited->Insert(this);
    // Extern declarations live in their own table and instantiate nothing.
    for (unsigned i = 0; _module_table && i < _module_table->Size(); i++)
        ((VeriModule *)_module_table->GetValueAt(i))->CollectInstantiatedUnits(names, visited, defined);
}

namespace {

// FindInTable of a name whose STRING_HASH hash is known, in the module table given.
VeriModule *FindInModuleTable(const Map *table, const char *name, unsigned hash, unsigned case_sensitive, unsigned kind)
{
    if (!name || !table) return nullptr;
    // The units of the name in lookup order: the answer is the last of the kind met, else
    // (kind 0) the last of any kind.
    VeriModule *last = nullptr;
    VeriModule *last_of_kind = nullptr;
    for (MapItem *item = table->GetItemWithHash(name, hash); item; item = table->GetNextSameKeyItem(item)) {
        VeriModule *unit = (VeriModule *)item->Value();
        last = unit;
        unsigned is_package = unit->IsPackage(), is_config = IsConfigurationUnit(unit);
        if ((kind == 0 && !is_package && !is_config) || (kind == 1 && is_package) || (kind == 2 && is_config))
            last_of_kind = unit;
    }
    if (last_of_kind) return last_of_kind;
    if (kind == 0 && last) return last;
    if (case_sensitive) return nullptr;
    VeriModule *fallback = nullptr;
    MapIterator iter;
    for (iter.First(table); MapItem *item = iter.Item(); iter.Next()) {
        if (!Strings::equal_nocase((const char *)item->Key(), name)) continue;
        VeriModule *unit = (VeriModule *)item->Value();
        unsigned is_package = unit->IsPackage(), is_config = IsConfigurationUnit(unit);
        if ((kind == 0 && !is_package && !is_config) || (kind == 1 && is_package) || (kind == 2 && is_config))
            return unit;
        if (kind == 0) fallback = unit;
    }
    return fallback;
}

} // namespace

VeriModule *VeriLibrary::FindInTable(const char *name, unsigned case_sensitive, unsigned kind) const
{
    return name ? FindInModuleTable(_module_table, name, StringKeyHash(name), case_sensitive, kind) : nullptr;
}

void VeriLibrary::CacheMiss(const char *name, unsigned value)
{
    if (!_missing_names) _missing_names = new Map(STRING_HASH);
    MapItem *item = _missing_names->GetItem(name);
    if (item) {
        if (value == 2) _missing_names->Insert(item->Key(), (void *)(uintptr_t)value, 1);
        return;
    }
    _missing_names->Insert(Strings::dup(name), (void *)(uintptr_t)value);
}

unsigned VeriLibrary::MissCacheValue(const char *name) const
{
    if (!name || !_missing_names) return 0;
    return (unsigned)(uintptr_t)_missing_names->GetValue(name);
}

VeriModule *VeriLibrary::LookUp(const char *name, unsigned case_sensitive, unsigned restore, unsigned kind)
{
    if (!name) return nullptr;
    // The name is hashed once for the miss cache and the table (both STRING_HASH maps).
    const unsigned hash = StringKeyHash(name);
    if (case_sensitive && _missing_names) {
        const MapItem *miss = _missing_names->GetItemWithHash(name, hash);
        const unsigned cached = miss ? (unsigned)(uintptr_t)miss->Value() : 0;
        if (cached >= (restore ? 2u : 1u)) return nullptr;
    }
    if (VeriModule *unit = FindInModuleTable(_module_table, name, hash, case_sensitive, kind)) return unit;
    if (VeriLibrary *real = GetRealLibrary()) return real->LookUp(name, case_sensitive, restore, kind);
    // Saved parse-tree files are not kept by this reader: a restore finds nothing either. A name the
    // table holds for another kind is no miss: the cache answers every kind's lookup. Of kind 0
    // the table found no unit of the name at all.
    if (case_sensitive && (kind == 0 || !(_module_table && _module_table->GetItemWithHash(name, hash))))
        CacheMiss(name, restore ? 2 : 1);
    return nullptr;
}

VeriModule *VeriLibrary::GetModule(const char *name, unsigned case_sensitive, unsigned restore)
{
    return LookUp(name, case_sensitive, restore, 0);
}

VeriModule *VeriLibrary::GetPackage(const char *name, unsigned case_sensitive, unsigned restore)
{
    return LookUp(name, case_sensitive, restore, 1);
}

VeriModule *VeriLibrary::GetConfiguration(const char *name, unsigned case_sensitive, unsigned restore)
{
    return LookUp(name, case_sensitive, restore, 2);
}

unsigned VeriLibrary::RemoveModule(VeriModule *unit)
{
    if (!unit) return 0;
    Map *tables[] = {_module_table, _extern_module_table};
    for (Map *table : tables) {
        if (!table) continue;
        MapIterator iter;
        for (iter.First(table); MapItem *item = iter.Item(); iter.Next()) {
            if (item->Value() != unit) continue;
            table->RemoveItem(item);
            unit->SetLibrary(nullptr);
            NoteUnitsChanged();
            return 1;
        }
    }
    return 0;
}

void VeriLibrary::DeleteAllUnits()
{
    NoteUnitsChanged();
    if (_module_table) {
        // The last unit first, walked down rather than looked up by position: the freed
        // slots behind would be passed again for every unit. A unit whose deletion adds one
        // is met by the next walk.
        while (_module_table->Size()) {
            MapIterator iter;
            for (iter.Last(_module_table); MapItem *item = iter.Item(); iter.Previous()) {
                VeriModule *unit = (VeriModule *)item->Value();
                _module_table->RemoveItem(item);
                unit->SetLibrary(nullptr);
                delete unit;
            }
        }
    }
    if (_missing_names) {
        MapIterator iter;
        for (iter.First(_missing_names); MapItem *item = iter.Item(); iter.Next())
            Strings::free((const char *)item->Key());
        delete _missing_names;
        _missing_names = nullptr;
    }
    if (_extern_module_table) {
        // The last unit first, walked down rather than looked up by position: the freed
        // slots behind would be passed again for every unit. A unit whose deletion adds one
        // is met by the next walk.
        while (_extern_module_table->Size()) {
            MapIterator iter;
            for (iter.Last(_extern_module_table); MapItem *item = iter.Item(); iter.Previous()) {
                VeriModule *unit = (VeriModule *)item->Value();
                _extern_module_table->RemoveItem(item);
                unit->SetLibrary(nullptr);
                delete unit;
            }
        }
    }
}

VeriModule *VeriLibrary::GetExternModule(const char *name, unsigned case_sensitive, unsigned /*restore*/)
{
    if (!name || !_extern_module_table) return nullptr;
    if (VeriModule *unit = (VeriModule *)_extern_module_table->GetValue(name)) return unit;
    if (case_sensitive) return nullptr;
    MapIterator iter;
    for (iter.First(_extern_module_table); MapItem *item = iter.Item(); iter.Next())
        if (Strings::equal_nocase((const char *)item->Key(), name)) return (VeriModule *)item->Value();
    return nullptr;
}

void VeriLibrary::RenameImplicitUnit(VeriModule *unit, unsigned in_table)
{
    if (!IsImplicitUnit(unit) || !unit->GetId()) return;
    if (in_table) RemoveModule(unit);
    char *base = Strings::dup(unit->Name());
    char text[32];
    for (unsigned n = 2;; n++) {
        snprintf(text, sizeof(text), "_%u", n);
        char *candidate = Strings::concat(base, text);
        unsigned taken = FindInTable(candidate, 1, 1) != nullptr;
        if (!taken) {
            unit->GetId()->SetName(candidate);
            Strings::free(candidate);
            break;
        }
        Strings::free(candidate);
    }
    Strings::free(base);
    if (in_table) {
        _module_table->Insert(unit->Name(), unit, 0, 1);
        unit->SetLibrary(this);
    }
    NoteUnitsChanged();
}

unsigned VeriLibrary::IsEmpty() const
{
    return (!_module_table || !_module_table->Size()) && (!_extern_module_table || !_extern_module_table->Size());
}

VeriModule *VeriLibrary::GetModuleOrAny(const char *name, unsigned case_sensitive, unsigned restore)
{
    if (VeriModule *unit = GetModule(name, case_sensitive, restore)) return unit;
    return veri_file::GetModuleFromAnyLibrary(name, case_sensitive, restore);
}

VeriTmpLibrary::VeriTmpLibrary(VeriLibrary *real_library) : VeriLibrary(), _real_library(real_library) {}

VeriTmpLibrary::~VeriTmpLibrary() {}
