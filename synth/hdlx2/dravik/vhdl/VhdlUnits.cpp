/*
 * Builds, files, compares and destroys the design units of a VHDL parse tree. Construction runs
 * from the base outwards: the base takes over identifier, scope and context clause and stamps the
 * unit, the primary or secondary layer points the identifier back at it, and the concrete class
 * keeps its own parts. A secondary unit reaches its library only through the primary unit it was
 * added to. Signatures computed over the parts decide whether a newly filed secondary unit
 * replaces an older one. Each concrete destructor has to call ReleaseDependents before it frees
 * its parts, because the base destructors run later and do not call it.
 */
#include "VhdlUnits.h"

#include <ctime>

#include "Array.h"
#include "HashKinds.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "vhdl_file.h"
#include "vhdl_lex.h"

namespace {

// Multiplying before adding makes the result depend on order: from h = 0, the values 1 then 2 give
// 35, while 2 then 1 give 67. Overflow simply wraps, the arithmetic being unsigned.
inline unsigned Mix(unsigned h, unsigned value) { return h * 33 + value; }

// Frees the strings as well as the array, so the array must own them. A null array is accepted:
// the loop is skipped and deleting null does nothing.
void DeleteStrings(Array *strings)
{
    for (unsigned i = 0; strings && i < strings->Size(); i++) Strings::free((char *)strings->At(i));
    delete strings;
}

// Names of secondary units: basic names in any letter case.
unsigned SameName(const char *a, const char *b)
{
    // A null name matches nothing, not even another null.
    if (!a || !b) return 0;
    if (a[0] == '\\' || b[0] == '\\') return Strings::equal(a, b);
    return Strings::equal_nocase(a, b);
}

} // namespace

void VhdlNode::MarkPathDependentUnit(VhdlDesignUnit *unit)
{
    if (!unit) return;
    unit->_flags |= VHDL_UNIT_PATH_DEPENDENT;
    // The mark goes one step back only: an origin that is itself a copy does not pass it on.
    if (VhdlDesignUnit *origin = unit->GetOriginalUnit()) origin->_flags |= VHDL_UNIT_PATH_DEPENDENT;
}

// ==== Design units ====

VhdlDesignUnit::VhdlDesignUnit(Array *context_clause, VhdlIdDef *id, VhdlScope *local_scope)
    : _id(id), _local_scope(local_scope), _context_clause(context_clause), _time_stamp((unsigned)time(nullptr))
{
    static unsigned long s_last_serial = 0;
    _serial = ++s_last_serial;
    _directives_on = MessagePrinter::GetOnDirectives();
    _directives_off = MessagePrinter::GetOffDirectives();
    // This sets the whole word, so it has to come before the protected bit is added. The mask
    // keeps the edition inside bits 4 to 7: a value of 3 is stored as 0x30, and GetDialect shifts
    // it back to 3.
    _flags = ((unsigned)vhdl_file::GetAnalysisDialect() & 0xf) << VHDL_UNIT_DIALECT_SHIFT;
    if (vhdl_lex::TakeProtectedUnitMark()) _flags |= VHDL_UNIT_PROTECTED;
    // After syntax errors the parser may have left scopes open inside the unit's own: they
    // go, and the unit's scope is the one its identifier opened.
    VhdlScope *own = id ? id->LocalScope() : nullptr;
    // When the present scope is already the one around the unit, the unit's region was closed and
    // nothing needs unwinding.
    if (own && MessagePrinter::ErrorCount() && _present_scope != own->Upper()) {
        _present_scope = own->Upper();
        VhdlScope *scope = local_scope;
        while (scope && scope != own) {
            // The upper scope must be read before the delete. The walk goes from the innermost
            // scope outwards and stops at own, which stays alive as the unit's scope.
            VhdlScope *upper = scope->Upper();
            delete scope;
            scope = upper;
        }
        _local_scope = scope;
    }
}

VhdlDesignUnit::~VhdlDesignUnit()
{
    // Otherwise the present scope would point to freed memory after the next line.
    if (_local_scope && _present_scope == _local_scope) _present_scope = nullptr;
    delete _local_scope;
    DeleteNode(_id);
    DeleteNodes(_context_clause);
    DeleteStrings(_directives_on);
    DeleteStrings(_directives_off);
    Strings::free(_origin_name);
}

void VhdlDesignUnit::ReleaseDependents()
{
    if (!_local_scope) return;
    // Dependents go first, while the declarations and parts they may refer to still exist.
    _local_scope->DeleteDependentUnits();
    // Emptied at once, before the parts that own the identifiers go: one by one, each would
    // walk its name's chain to take itself out, quadratic in the overloads of one name.
    _local_scope->ClearDeclarations();
}

const char *VhdlDesignUnit::Name() const { return (_id && _id->Name()) ? _id->Name() : ""; }

// Hashes the class, identifier, context clause and children in order; serial, time stamp and flags
// play no part. AddSecondaryUnit compares units by this value, so a part that a subclass leaves
// out of CollectChildren does not count as a difference.
unsigned VhdlDesignUnit::CalculateSignature() const
{
    unsigned h = HashNumber((const void *)(uintptr_t)GetClassId());
    if (_id) h = Mix(h, _id->CalculateSignature());
    for (unsigned i = 0; _context_clause && i < _context_clause->Size(); i++)
        if (const VhdlTreeNode *item = (const VhdlTreeNode *)_context_clause->At(i)) h = Mix(h, item->CalculateSignature());
    VhdlChildren parts;
    CollectChildren(parts);
    for (unsigned i = 0; i < parts.Size(); i++)
        if (const VhdlTreeNode *part = parts.NodeAt(i)) h = Mix(h, part->CalculateSignature());
    return h;
}

void VhdlDesignUnit::CheckClosingLabel(VhdlName *closing)
{
    if (closing && _id && closing->Name() && !SameName(closing->Name(), _id->Name()))
        closing->Error("mismatch on label; expected '%s'", Name());
    // Done whether or not the names agree, so the caller must not use the closing name afterwards.
    ReleaseClosingLabel(closing);
}

// Looks the original up by name at each call: a primary unit's in its library, a secondary unit's
// among the units of the same primary. The result is therefore also null while the unit is
// unattached.
VhdlDesignUnit *VhdlDesignUnit::GetOriginalUnit() const
{
    if (!_origin_name) return nullptr;
    VhdlLibrary *library = GetOwningLibrary();
    if (IsPrimaryUnit()) return library ? library->GetPrimUnit(_origin_name, 1, 1) : nullptr;
    VhdlPrimaryUnit *primary = GetPrimaryUnit();
    if (!primary) return nullptr;
    VhdlSecondaryUnit *original = primary->GetSecondaryUnit(_origin_name);
    // The lookup may land on this very unit, which is not its own original.
    return original != this ? original : nullptr;
}

void VhdlDesignUnit::CollectDependencies(Set *result, Set *visited)
{
    // Entering the unit in visited before recursing ends the walk on circular dependencies. A unit
    // without a local scope is not added to result, even when the walk starts with it.
    if (!result || !visited || !visited->Insert(this) || !_local_scope) return;
    if (const Set *used = _local_scope->GetDependsOn()) {
        SetIterator iter;
        for (iter.First(used); SetItem *item = iter.Item(); iter.Next()) {
            const VhdlScope *scope = (const VhdlScope *)item->Key();
            VhdlIdDef *owner = scope ? scope->GetDesignUnitId() : nullptr;
            VhdlDesignUnit *unit = owner ? owner->GetDesignUnit() : nullptr;
            // A unit of another library stops the walk there, even if it leads back to work units.
            // The starting unit itself is not tested.
            if (unit && unit->GetOwningLibrary() == vhdl_file::GetWorkLib()) unit->CollectDependencies(result, visited);
        }
    }
    // Inserted after the recursion: if an architecture uses one package that uses a second, the
    // second goes in first, then the first, then the architecture.
    result->Insert(this);
}

// ==== Primary and secondary units ====

VhdlPrimaryUnit::VhdlPrimaryUnit(Array *context_clause, VhdlIdDef *id, VhdlScope *local_scope)
    : VhdlDesignUnit(context_clause, id, local_scope), _secondary_units(new Map(STRING_HASH, 2))
{
    if (id) id->SetPrimaryUnit(this);
}

VhdlPrimaryUnit::~VhdlPrimaryUnit()
{
    if (_library) _library->DetachPrimUnit(this);
    // Each delete shrinks the map, because the secondary unit's destructor calls
    // ForgetSecondaryUnit; hence the loop keeps taking entry 0. A null entry has no destructor to
    // remove it and must be taken out by key, or the loop would not end.
    while (_secondary_units->Size()) {
        VhdlSecondaryUnit *unit = (VhdlSecondaryUnit *)_secondary_units->GetValueAt(0);
        if (!unit) {
            _secondary_units->Remove(_secondary_units->GetKeyAt(0));
            continue;
        }
        delete unit;
    }
    delete _secondary_units;
    // The identifier may have been given to another unit since, and that link must stay.
    if (_id && _id->GetPrimaryUnit() == this) _id->SetPrimaryUnit(nullptr);
}

unsigned VhdlPrimaryUnit::AddSecondaryUnit(VhdlSecondaryUnit *unit)
{
    if (!unit) return 0;
    // The count is not tied to this unit: an error reported elsewhere also refuses it.
    if (MessagePrinter::ErrorCount()) {
        unit->Error("unit '%s' is ignored due to previous errors", unit->Name());
        delete unit;
        return 0;
    }
    if (VhdlSecondaryUnit *existing = (VhdlSecondaryUnit *)_secondary_units->GetValue(unit->Name())) {
        // On equal signatures the filed unit stays, and with it its dependents and the primary
        // unit's elaboration flags.
        if (existing->CalculateSignature() == unit->CalculateSignature()) {
            delete unit;
            return 0;
        }
        if (unit->Id()) unit->Id()->Warning("overwriting existing secondary unit '%s'", unit->Name());
        // The old unit takes itself out of the map through ForgetSecondaryUnit and deletes its
        // dependents, which leaves the name free for the insertion.
        delete existing;
    }
    _secondary_units->Insert(unit->Name(), unit);
    unit->SetPrimaryUnit(this);
    // Earlier elaboration was done with another set of secondary units and no longer holds.
    _flags &= ~(VHDL_UNIT_RTL_ELABORATED | VHDL_UNIT_STATIC_ELABORATED);
    return 1;
}

// Tries the exact spelling, then a lower-cased copy: RTL finds a unit filed as rtl, but rtl does
// not find one filed as RTL.
VhdlSecondaryUnit *VhdlPrimaryUnit::GetSecondaryUnit(const char *name) const
{
    if (!_secondary_units->Size()) return nullptr;
    // Relies on the map keeping insertion order. The check for an empty map above keeps Size() - 1
    // from wrapping.
    if (!name) return (VhdlSecondaryUnit *)_secondary_units->GetValueAt(_secondary_units->Size() - 1);
    if (VhdlSecondaryUnit *unit = (VhdlSecondaryUnit *)_secondary_units->GetValue(name)) return unit;
    // Lower-casing an extended identifier would turn it into a different name.
    if (name[0] == '\\') return nullptr;
    char *lower = Strings::dup(name);
    Strings::to_lower(lower);
    VhdlSecondaryUnit *unit = (VhdlSecondaryUnit *)_secondary_units->GetValue(lower);
    Strings::free(lower);
    return unit;
}

unsigned VhdlPrimaryUnit::NumOfSecondaryUnits() const { return _secondary_units->Size(); }

VhdlSecondaryUnit *VhdlPrimaryUnit::GetSecondaryUnitAt(unsigned index) const
{
    return index < _secondary_units->Size() ? (VhdlSecondaryUnit *)_secondary_units->GetValueAt(index) : nullptr;
}

// Finds the entry by the unit's current name, so that name must stay as it was when filed. Entries
// under one key are told apart by pointer, so another unit of the same name is left in place.
void VhdlPrimaryUnit::ForgetSecondaryUnit(VhdlSecondaryUnit *unit)
{
    if (!unit) return;
    for (MapItem *item = _secondary_units->GetItem(unit->Name()); item; item = _secondary_units->GetNextSameKeyItem(item)) {
        if (item->Value() == unit) {
            _secondary_units->RemoveItem(item);
            break;
        }
    }
    if (!_secondary_units->Size()) _secondary_units->Reset();
}

VhdlSecondaryUnit::VhdlSecondaryUnit(Array *context_clause, VhdlIdDef *id, VhdlScope *local_scope)
    : VhdlDesignUnit(context_clause, id, local_scope)
{
    if (id) id->SetSecondaryUnit(this);
}

VhdlSecondaryUnit::~VhdlSecondaryUnit()
{
    // Needs the unit's name, which is still there because the identifier is deleted later, in the
    // base destructor.
    if (_primary) _primary->ForgetSecondaryUnit(this);
    if (_id && _id->GetSecondaryUnit() == this) _id->SetSecondaryUnit(nullptr);
}

// Null until the unit is added to a primary unit.
VhdlLibrary *VhdlSecondaryUnit::GetOwningLibrary() const { return _primary ? _primary->GetOwningLibrary() : nullptr; }

// ==== Entities, architectures, configurations ====

VhdlEntityDecl::VhdlEntityDecl(Array *context_clause, VhdlIdDef *id, Array *generic_clause, Array *port_clause,
                               Array *decls, Array *stmts, VhdlScope *local_scope)
    : VhdlPrimaryUnit(context_clause, id, local_scope), _generic_clause(generic_clause), _port_clause(port_clause),
      _decl_part(decls), _statement_part(stmts)
{
    // The generics and ports are declared through the identifier; without one the entity just
    // keeps its clauses.
    if (!id) return;
    Array *generics = id->CollectDeclaredIds(_generic_clause);
    Array *ports = id->CollectDeclaredIds(_port_clause);
    id->DeclareEntity(generics, ports);
}

VhdlEntityDecl::~VhdlEntityDecl()
{
    ReleaseDependents();
    DeleteNodes(_generic_clause);
    DeleteNodes(_port_clause);
    DeleteNodes(_decl_part);
    DeleteNodes(_statement_part);
}

void VhdlEntityDecl::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_generic_clause);
    children.AddList(_port_clause);
    children.AddList(_decl_part);
    children.AddList(_statement_part);
}

VhdlArchitectureBody::VhdlArchitectureBody(Array *context_clause, VhdlIdDef *id, VhdlName *entity_name, Array *decls,
                                           Array *stmts, VhdlScope *local_scope)
    : VhdlSecondaryUnit(context_clause, id, local_scope), _entity_name(entity_name), _decl_part(decls),
      _statement_part(stmts)
{
    VhdlBlockConfiguration::CheckInstancesConfiguredOnce(_decl_part);
}

VhdlArchitectureBody::~VhdlArchitectureBody()
{
    ReleaseDependents();
    // Owned apart from the parsed statements. CollectChildren leaves them out, so they do not
    // affect the signature.
    DeleteNodes(_added_statements);
    DeleteNode(_entity_name);
    DeleteNodes(_decl_part);
    DeleteNodes(_statement_part);
}

void VhdlArchitectureBody::CollectChildren(VhdlChildren &children) const
{
    children.Add(_entity_name);
    children.AddList(_decl_part);
    children.AddList(_statement_part);
}

VhdlConfigurationDecl::VhdlConfigurationDecl(Array *context_clause, VhdlIdDef *id, VhdlName *entity_name, Array *decls,
                                             VhdlBlockConfiguration *block_configuration, VhdlScope *local_scope)
    : VhdlPrimaryUnit(context_clause, id, local_scope), _entity_name(entity_name), _decl_part(decls),
      _block_configuration(block_configuration)
{
}

VhdlConfigurationDecl::~VhdlConfigurationDecl()
{
    ReleaseDependents();
    DeleteNode(_entity_name);
    DeleteNodes(_decl_part);
    DeleteNode(_block_configuration);
}

void VhdlConfigurationDecl::CollectChildren(VhdlChildren &children) const
{
    children.Add(_entity_name);
    children.AddList(_decl_part);
    children.Add(_block_configuration);
}

// ==== Packages and contexts ====

VhdlPackageDecl::VhdlPackageDecl(Array *context_clause, VhdlIdDef *id, Array *generic_clause, Array *generic_map,
                                 Array *decls, VhdlScope *local_scope)
    : VhdlPrimaryUnit(context_clause, id, local_scope), _generic_clause(generic_clause), _generic_map(generic_map),
      _decl_part(decls)
{
    DeclareStandardToString();
    MarkVhdl2008Declarations();
    MarkEnvFunctions();
}

VhdlPackageDecl::~VhdlPackageDecl()
{
    // _declarative_part is not released with the parts below, as it belongs to the enclosing unit.
    ReleaseDependents();
    DeleteNodes(_generic_clause);
    DeleteNodes(_generic_map);
    DeleteNodes(_decl_part);
}

void VhdlPackageDecl::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_generic_clause);
    children.AddList(_generic_map);
    children.AddList(_decl_part);
}

VhdlPackageBody::VhdlPackageBody(Array *context_clause, VhdlIdDef *id, Array *decls, VhdlScope *local_scope)
    : VhdlSecondaryUnit(context_clause, id, local_scope), _decl_part(decls)
{
}

VhdlPackageBody::~VhdlPackageBody()
{
    ReleaseDependents();
    DeleteNodes(_decl_part);
}

void VhdlPackageBody::CollectChildren(VhdlChildren &children) const { children.AddList(_decl_part); }

// The items are handed on as the context clause, so the base class hashes and releases them and no
// CollectChildren is needed here.
VhdlContextDecl::VhdlContextDecl(Array *context_items, VhdlIdDef *id, VhdlScope *local_scope)
    : VhdlPrimaryUnit(context_items, id, local_scope)
{
}

VhdlContextDecl::~VhdlContextDecl() { ReleaseDependents(); }

VhdlPackageInstantiationDecl::VhdlPackageInstantiationDecl(Array *context_clause, VhdlIdDef *id,
                                                           VhdlName *uninstantiated, Array *generic_map,
                                                           VhdlScope *instantiation_scope)
    : VhdlPrimaryUnit(context_clause, id, instantiation_scope), _uninstantiated(uninstantiated),
      _generic_map(generic_map)
{
    // A library unit's scope is no longer the present one: the name is looked up from it.
    VhdlScope *scope = _local_scope ? _local_scope : _present_scope;
    // The names the actuals of the generic map give are declared.
    VhdlScope *present = _present_scope;
    // CheckNamesDeclared is given no scope, so the present one is switched for the call and put
    // back at once, before the early return below.
    _present_scope = scope;
    VhdlName::CheckNamesDeclared(_generic_map, 0);
    _present_scope = present;
    VhdlIdDef *package = (_uninstantiated && scope) ? _uninstantiated->FindByName(scope) : nullptr;
    // Called for a null package too, so that a missing unit is reported before the constructor
    // gives up.
    CheckUninstantiatedPackage(_uninstantiated, package, scope);
    if (!package || !package->IsPackage()) return;
    if (id) id->SetPackageInstanceDecl(package);
    _present_scope = scope;
    package->AssociateActuals(_generic_map, 313, 0, this);
    _present_scope = present;
    // Records the dependency that CollectDependencies follows and by which deleting the package
    // also deletes this instance.
    if (_local_scope && package->LocalScope()) _local_scope->DependsOn(package->LocalScope(), _uninstantiated);
    // The names declared by the instance: the uninstantiated package's, seen through it.
    VhdlPackageInstElement::DeclareElements(_local_scope, package->LocalScope());
}

// Only reports; the caller decides separately whether it can go on.
void VhdlPackageInstantiationDecl::CheckUninstantiatedPackage(const VhdlName *name, const VhdlIdDef *package,
                                                              const VhdlScope *scope)
{
    if (!name || !scope) return;
    if (!package) {
        // A unit missing from a library it names, or a simple name nothing visible declares.
        const VhdlName *prefix = name->GetPrefix();
        const VhdlIdDef *library = prefix ? prefix->FindByName(scope) : nullptr;
        // For work.pkg the prefix work must be found as a library. In a longer name such as
        // work.outer.inner the prefix has a prefix of its own, and nothing is reported.
        const unsigned missing = prefix ? (library && library->IsLibrary() && !prefix->GetPrefix())
                                        : (name->GetClassId() == 0xc0000080u && scope->SeesEveryName());
        const char *text = name->GetClassId() == 0xc000002eu ? name->GetSuffix()->Name() : name->Name();
        // A name that starts with a backslash gets no message.
        if (missing && text && *text != '\\') name->Error("Unit '%s' is not yet analyzed", text);
        return;
    }
    if (!package->IsPackage()) {
        name->Error("'%s' is not a %s", package->Name(), "package");
        return;
    }
    // A package with a generic clause and no generic map of its own.
    const VhdlDesignUnit *unit = package->GetDesignUnit();
    // Packages converted from Verilog, aliases, elements of package instances and packages without
    // a design unit are exempt from this check.
    if (unit && !unit->IsConvertedFromVerilog() && !package->IsAlias() && !package->IsPackageInstElement() &&
        !package->IsUninstantiatedPackage())
        name->Error("'%s' is not an uninstantiated package", package->Name());
}

VhdlPackageInstantiationDecl::~VhdlPackageInstantiationDecl()
{
    ReleaseDependents();
    DeleteNode(_uninstantiated);
    DeleteNodes(_generic_map);
}

void VhdlPackageInstantiationDecl::CollectChildren(VhdlChildren &children) const
{
    children.Add(_uninstantiated);
    children.AddList(_generic_map);
}
