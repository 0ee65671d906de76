#include "VhdlScope.h"

#include <cstdint>
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlIdDef.h"
#include "VhdlName.h"
#include "VhdlOverloadIndex.h"
#include "VhdlTreeNode.h"
#include "VhdlUnits.h"
#include "vhdl_yacc.h"

namespace {

// Whether a second declaration of a name may stand beside the first: overloadable names,
// library names, a design unit's name and a declaration inside the unit (which hides it), the
// units of a secondary unit and the one it extends, and the deferred and full declarations of
// a constant.
unsigned MayStandBeside(VhdlIdDef *existing, VhdlIdDef *id, unsigned in_extended_scope)
{
    if (!existing->IsHomograph(id, 0) || !id->IsHomograph(existing, 0)) return 1;
    if (existing->IsLibrary() || id->IsLibrary()) return 1;
    if (existing->IsDesignUnit() != id->IsDesignUnit()) return 1;
    if (in_extended_scope && existing->IsDesignUnit() && id->IsDesignUnit()) return 1;
    return 0;
}

} // namespace

VhdlScope::VhdlScope(VhdlScope *upper, VhdlIdDef *owner, unsigned transparent)
    : _upper_scope(upper), _owner(owner), _flags(transparent ? (unsigned)VHDL_SCOPE_TRANSPARENT : 0u)
{
}

unsigned long VhdlScope::_generation = 0;
unsigned long VhdlScope::_deletions = 0;
unsigned long VhdlScope::_lookups = 1;
unsigned long VhdlScope::_removals = 0;
unsigned long VhdlScope::_pending_holders = 0;
unsigned VhdlScope::s_name_changes[VhdlScope::kNameChanges] = {};

void VhdlNoteLookupChange() { VhdlScope::NoteLookupChange(); }

VhdlScope::~VhdlScope()
{
    _generation++;
    NoteLookupChange();
    _deletions++;
    if (!_upper_scope) DeleteDependentUnits();
    UnlinkDependencies();
    vhdl_yacc::ScopeDeleted(this);
    VhdlName::ForgetUnboundNames(this);
    // The declarations go first: the owned identifiers then need not take themselves out one
    // by one (a walk along the thousands of "=" of a package of many types).
    if (_declarations) {
        MapIterator iter;
        for (iter.First(_declarations); MapItem *item = iter.Item(); iter.Next()) {
            VhdlIdDef *id = (VhdlIdDef *)item->Value();
            if (id && id->DeclaringScope() == this) id->SetDeclaringScope(nullptr);
        }
        delete _declarations;
        _declarations = nullptr;
    }
    DropOverloadIndex();
    if (_owned_ids) {
        for (unsigned i = 0; i < _owned_ids->Size(); i++) delete (VhdlIdDef *)_owned_ids->At(i);
        delete _owned_ids;
        _owned_ids = nullptr;
    }
    if (_owner && _owner->LocalScope() == this) _owner->SetLocalScope(nullptr);
    ClearPendingIds();
    // A use clause may name a scope of the same unit (a package instance declared there): a
    // scope deleted first (a declaration thrown away by error recovery) leaves the clauses
    // that name it.
    for (unsigned i = 0; _use_clauses && i + 1 < _use_clauses->Size(); i += 2) {
        VhdlScope *used = (VhdlScope *)_use_clauses->At(i);
        if (used && used->_use_clause_users) used->_use_clause_users->Remove(this);
        Strings::free((char *)_use_clauses->At(i + 1));
    }
    delete _use_clauses;
    if (_use_clause_users) {
        SetIterator iter;
        for (iter.First(_use_clause_users); SetItem *item = iter.Item(); iter.Next())
            ((VhdlScope *)item->Key())->ForgetUseClausesOf(this);
        delete _use_clause_users;
        _use_clause_users = nullptr;
    }
    delete _visible_ids;
    if (VhdlNode::_present_scope == this) VhdlNode::_present_scope = nullptr;
    NoteLookupChange();
}

void VhdlScope::DeleteDependentUnits()
{
    while (_used_by && _used_by->Size()) {
        VhdlScope *dependent = (VhdlScope *)_used_by->GetLast();
        _used_by->Remove(dependent);
        if (dependent->_depends_on) dependent->_depends_on->Remove(this);
        VhdlIdDef *dependent_id = dependent->GetOwner();
        VhdlDesignUnit *unit = dependent_id ? dependent_id->GetDesignUnit() : nullptr;
        // A unit still being read is not attached anywhere: it goes with its parse.
        if (!unit || !unit->IsAttached()) continue;
        VhdlIdDef *own_id = GetOwner();
        unit->Info("re-analyze unit '%s' since unit '%s' is overwritten or removed", unit->Name(),
                   own_id && own_id->Name() ? own_id->Name() : "");
        delete unit;
    }
}

void VhdlScope::UnlinkDependencies()
{
    if (_depends_on) {
        SetIterator iter;
        for (iter.First(_depends_on); SetItem *item = iter.Item(); iter.Next()) {
            VhdlScope *used = (VhdlScope *)item->Key();
            if (used->_used_by) used->_used_by->Remove(this);
        }
        delete _depends_on;
        _depends_on = nullptr;
    }
    if (_used_by) {
        SetIterator iter;
        for (iter.First(_used_by); SetItem *item = iter.Item(); iter.Next()) {
            VhdlScope *user = (VhdlScope *)item->Key();
            if (user->_depends_on) user->_depends_on->Remove(this);
        }
        delete _used_by;
        _used_by = nullptr;
    }
}

// ==== The present scope ====

VhdlScope *VhdlScope::Push(VhdlIdDef *owner, unsigned transparent)
{
    VhdlScope *scope = new VhdlScope(VhdlNode::_present_scope, nullptr, transparent);
    // No look-up answer kept can involve a scope just made: its owner is set without dropping them.
    scope->_owner = owner;
    if (owner) owner->SetLocalScope(scope);
    VhdlNode::_present_scope = scope;
    vhdl_yacc::RememberScope(scope);
    return scope;
}

VhdlScope *VhdlScope::Pop()
{
    VhdlScope *scope = VhdlNode::_present_scope;
    if (!scope) return nullptr;
    VhdlNode::_present_scope = scope->_upper_scope;
    vhdl_yacc::ForgetScope(scope);
    VhdlDeclaration::CheckRegionCompleted(scope);
    if (!scope->_upper_scope) VhdlName::CheckUnboundNames(scope);
    // A closed region seldom declares more: its table gives back the room growth left, most
    // of a region's slots when its last declaration doubled them.
    if (scope->_declarations) scope->_declarations->ShrinkToFit();
    return scope;
}

// ==== Structure ====

void VhdlScope::SetOwner(VhdlIdDef *owner)
{
    _owner = owner;
    if (owner) owner->SetLocalScope(this);
    NoteLookupChange();
}

namespace {

// Answers about recent scopes, by scope: a scope opened below one of them climbs only to it, so
// that deep nesting asks once per level rather than once per enclosing level. A climb keeps
// its answer for the nearest levels it passed (kLevels), where the next questions come from
// when nested constructs close. An answer holds while Generation has not moved (a deleted scope
// moves it, and only deletions change the enclosing chains).
template <class Answer> struct ScopeMemo {
    static constexpr unsigned kLevels = 256;
    struct Entry {
        const VhdlScope *scope = nullptr;
        unsigned long generation = 0;
        Answer answer{};
    };
    Entry entries[kLevels];
    Entry &At(const VhdlScope *scope) { return entries[((uintptr_t)scope >> 4) % kLevels]; }
    const Answer *Find(const VhdlScope *scope)
    {
        const Entry &entry = At(scope);
        return (entry.scope == scope && entry.generation == VhdlScope::Generation()) ? &entry.answer : nullptr;
    }
    void Keep(const VhdlScope *scope, const Answer &answer)
    {
        Entry &entry = At(scope);
        entry.scope = scope;
        entry.generation = VhdlScope::Generation();
        entry.answer = answer;
    }
};

ScopeMemo<const VhdlScope *> s_tops;

}  // namespace

VhdlScope *VhdlScope::TopScope() { return const_cast<VhdlScope *>(static_cast<const VhdlScope *>(this)->TopScope()); }

const VhdlScope *VhdlScope::TopScope() const
{
    if (!_upper_scope) return this;
    const VhdlScope *top = this;
    unsigned levels = 0;
    for (; top->_upper_scope; top = top->_upper_scope, levels++) {
        if (const VhdlScope *const *kept = s_tops.Find(top)) {
            top = *kept;
            break;
        }
    }
    if (levels > ScopeMemo<const VhdlScope *>::kLevels) levels = ScopeMemo<const VhdlScope *>::kLevels;
    const VhdlScope *scope = this;
    for (unsigned i = 0; i < levels; i++, scope = scope->_upper_scope) s_tops.Keep(scope, top);
    return top;
}

namespace {

// Of a scope: a region asked for last, and whether the scope is within it.
struct Within {
    const VhdlScope *region;
    unsigned within;
};
ScopeMemo<Within> s_withins;

}  // namespace

unsigned VhdlScope::IsWithin(const VhdlScope *region) const
{
    if (!region) return 0;
    // Most regions asked for are the scope itself or the one around it (a name declared there).
    if (region == this || region == _upper_scope) return 1;
    // Climb to the region, to a scope whose answer for it is kept or to the top.
    unsigned within = 0, levels = 0;
    for (const VhdlScope *scope = this; scope && !within; scope = scope->_upper_scope) {
        if (const Within *kept = s_withins.Find(scope))
            if (kept->region == region) {
                within = kept->within;
                break;
            }
        levels++;
        unsigned depth = 0;
        for (const VhdlScope *extended = scope; extended && depth < 8 && !within; extended = extended->_extended_scope, depth++)
            within = extended == region;
    }
    // The levels passed, nearest first, share the answer.
    if (levels > ScopeMemo<Within>::kLevels) levels = ScopeMemo<Within>::kLevels;
    const VhdlScope *scope = this;
    for (unsigned i = 0; i < levels; i++, scope = scope->_upper_scope) s_withins.Keep(scope, {region, within});
    return within;
}

VhdlIdDef *VhdlScope::GetDesignUnitId() const { return TopScope()->_owner; }

VhdlIdDef *VhdlScope::GetPrimaryUnitId() const
{
    const VhdlScope *top = TopScope();
    // An architecture's scope extends its entity's, a package body's its package's.
    for (unsigned depth = 0; top && depth < 8; depth++) {
        VhdlIdDef *owner = top->_owner;
        if (owner && (owner->IsEntity() || owner->IsPackage() || owner->IsConfiguration() || owner->IsContext()))
            return owner;
        top = top->_extended_scope ? top->_extended_scope->TopScope() : nullptr;
    }
    return nullptr;
}

VhdlIdDef *VhdlScope::GetContainingSubprogram() const
{
    for (const VhdlScope *scope = this; scope; scope = scope->_upper_scope)
        if (scope->_owner && scope->_owner->IsSubprogram()) return scope->_owner;
    return nullptr;
}

VhdlScope *VhdlScope::GetContainingProcessScope()
{
    for (VhdlScope *scope = this; scope; scope = scope->_upper_scope)
        if (scope->_flags & VHDL_SCOPE_PROCESS) return scope;
    return nullptr;
}

void VhdlScope::MarkWaitStatement(const VhdlTreeNode *at)
{
    for (VhdlScope *scope = this; scope; scope = scope->_upper_scope) {
        const VhdlIdDef *owner = scope->_owner;
        if (owner && owner->IsSubprogram()) {
            if (owner->IsFunction() && at && !(scope->_flags & VHDL_SCOPE_WAIT))
                at->Error("wait statement is not allowed inside a function");
            scope->_flags |= VHDL_SCOPE_WAIT;
            return;
        }
        if (scope->_flags & VHDL_SCOPE_PROCESS) {
            if ((scope->_flags & VHDL_SCOPE_SENSITIVITY) && at && !(scope->_flags & VHDL_SCOPE_WAIT))
                at->Error("process cannot have both a wait statement and a sensitivity list");
            scope->_flags |= VHDL_SCOPE_WAIT;
            return;
        }
    }
}

// ==== Declarations ====

unsigned VhdlScope::Declare(VhdlIdDef *id)
{
    if (!id || !id->Name()) return 0;
    if (!_declarations) _declarations = new Map(STRING_HASH, 8);
    // The name is hashed once for the look-ups, the entry and the note of the change.
    const unsigned hash = StringKeyHash(id->Name());
    // The names of this region, and for a secondary unit those of the unit it extends.
    MapItem *const first = _declarations->GetItemWithHash(id->Name(), hash);
    const unsigned held = _overloads ? _overloads->Holds(id) : 2;
    if (held == 1) return 1;  // declared here already
    if (held == 2) {
        unsigned walked = 0;
        for (MapItem *item = first; item; item = _declarations->GetNextSameKeyItem(item), walked++)
            if (item->Value() == id) return 1;
        // A name of many declarations (overloads, literals of many types) is indexed: the
        // next declaration of it asks the index instead of walking them all.
        if (walked >= 16) {
            if (!_overloads) _overloads = new VhdlOverloadIndex;
            _overloads->IndexName(_declarations, id->Name());
        }
    }
    VhdlIdDef *existing = first ? (VhdlIdDef *)first->Value() : nullptr;
    unsigned in_extended_scope = 0;
    if (!existing && !_upper_scope && _extended_scope) {
        existing = _extended_scope->FindLocal(id->Name(), hash);
        in_extended_scope = existing ? 1 : 0;
    }
    if (existing && existing != id) {
        if (id->IsType() && existing->IsIncompleteOrUnsetType() && existing->IsType()) {
            // The full declaration of an incomplete type takes over its name.
            if (existing->DeclaringScope() == this) Undeclare(existing);
            if (!existing->IsSubtype()) existing->DeclareSubtypeOf(id);
        } else if (in_extended_scope && existing->IsConstantDeclId() && id->IsConstantDeclId() &&
                   !existing->GetConstantTwin()) {
            // The full declaration of a deferred constant.
            existing->SetConstantTwin(id);
            id->SetConstantTwin(existing);
        } else if (!MayStandBeside(existing, id, in_extended_scope)) {
            id->Error("'%s' is already declared in this region", id->Name());
            return 0;
        }
    }
    _declarations->InsertAbsent(id->Name(), id, hash);
    if (_overloads) _overloads->Declared(id);
    NoteHashChange(hash);
    id->SetDeclaringScope(this);
    if (id->Name()[0] == '"' || id->Name()[0] == '\'') NoteOperatorChange();
    return 1;
}

unsigned VhdlScope::DeclareLabel(VhdlIdDef *label)
{
    VhdlScope *scope = this;
    while (scope->IsTransparent() && scope->_upper_scope) scope = scope->_upper_scope;
    return scope->Declare(label);
}

void VhdlScope::DeclarePredefined(VhdlIdDef *id)
{
    DeclarePredefined(id, id && id->Name() ? StringKeyHash(id->Name()) : 0);
}

void VhdlScope::DeclarePredefined(VhdlIdDef *id, unsigned hash)
{
    if (!id) return;
    if (!_owned_ids) _owned_ids = new Array(16);
    _owned_ids->InsertLast(id);
    if (!id->Name()) return;
    if (!_declarations) _declarations = new Map(STRING_HASH, 8);
    _declarations->InsertAbsent(id->Name(), id, hash);
    if (_overloads) _overloads->Declared(id);
    NoteHashChange(hash);
    id->SetDeclaringScope(this);
    if (id->Name()[0] == '"' || id->Name()[0] == '\'') NoteOperatorChange();
}

void VhdlScope::Undeclare(VhdlIdDef *id)
{
    if (!id) return;
    if (id->Name() && (id->Name()[0] == '"' || id->Name()[0] == '\'')) NoteOperatorChange();
    if (id->DeclaringScope() == this) id->SetDeclaringScope(nullptr);
    ForgetPendingId(id);
    if (!_declarations || !id->Name()) return;
    for (MapItem *item = _declarations->GetItem(id->Name()); item; item = _declarations->GetNextSameKeyItem(item)) {
        if (item->Value() == id) {
            _declarations->RemoveItem(item);
            if (_overloads) _overloads->Undeclared(id);
            NoteNameChange(id->Name());
            _removals++;
            return;
        }
    }
}

void VhdlScope::UndeclareLabel(VhdlIdDef *label)
{
    if (!label) return;
    if (label->DeclaringScope()) {
        label->DeclaringScope()->Undeclare(label);
        return;
    }
    VhdlScope *scope = this;
    while (scope->IsTransparent() && scope->_upper_scope) scope = scope->_upper_scope;
    scope->Undeclare(label);
}

void VhdlScope::ClearDeclarations()
{
    if (!_declarations) return;
    NoteOperatorChange();
    MapIterator iter;
    for (iter.First(_declarations); MapItem *item = iter.Item(); iter.Next()) {
        VhdlIdDef *id = (VhdlIdDef *)item->Value();
        if (id && id->DeclaringScope() == this) id->SetDeclaringScope(nullptr);
    }
    _declarations->Reset();
    DropOverloadIndex();
    NoteLookupChange();
}

unsigned VhdlScope::OverloadCandidate(VhdlIdDef *id, VhdlIdDef **candidate)
{
    if (!_overloads) _overloads = new VhdlOverloadIndex;
    return _overloads->Candidate(_declarations, id, candidate);
}

void VhdlScope::DropOverloadIndex()
{
    delete _overloads;
    _overloads = nullptr;
}

void VhdlScope::UndeclarePredefinedOperators()
{
    if (!_declarations) return;
    NoteOperatorChange();
    // Removed together: one by one, each would walk its key's chain (newest first) to the
    // oldest, quadratic in the operators of one name after a long discarded region.
    const MapItem **doomed = new const MapItem *[_declarations->Size() + 1];
    unsigned n = 0;
    MapIterator iter;
    for (iter.First(_declarations); MapItem *item = iter.Item(); iter.Next()) {
        VhdlIdDef *id = (VhdlIdDef *)item->Value();
        if (id && id->IsPredefinedOperator()) {
            if (id->DeclaringScope() == this) id->SetDeclaringScope(nullptr);
            doomed[n++] = item;
        }
    }
    _declarations->RemoveItems(doomed, n);
    delete[] doomed;
    DropOverloadIndex();
    NoteLookupChange();
}

void VhdlScope::UndeclareOperatorsOf(VhdlIdDef *type)
{
    if (!_declarations || !type) return;
    NoteOperatorChange();
    MapIterator iter;
    for (iter.First(_declarations); MapItem *item = iter.Item(); iter.Next()) {
        VhdlIdDef *id = (VhdlIdDef *)item->Value();
        if (!id || !id->IsPredefinedOperator()) continue;
        unsigned takes = id->Type() == type ? 1 : 0;
        for (unsigned i = 0; !takes && i < id->NumOfArgs(); i++) takes = id->GetArgType(i) == type ? 1 : 0;
        if (!takes) continue;
        if (id->DeclaringScope() == this) id->SetDeclaringScope(nullptr);
        _declarations->RemoveItem(item);
    }
    // The declarations that take the type are about to forget it: their profiles change.
    DropOverloadIndex();
    NoteLookupChange();
}

// ==== Lookup ====

namespace {

// The newest declaration of the name that the edition under analysis sees: one marked as
// VHDL-2008 only is passed over before VHDL-2008.
VhdlIdDef *Visible(const Map *declarations, const char *name, unsigned hash)
{
    MapItem *first = declarations ? declarations->GetItemWithHash(name, hash) : nullptr;
    VhdlIdDef *id = first ? (VhdlIdDef *)first->Value() : nullptr;
    if (!id || !id->IsVhdl2008Only() || VhdlNode::IsVhdl2008()) return id;
    for (MapItem *item = first; item; item = declarations->GetNextSameKeyItem(item)) {
        VhdlIdDef *other = (VhdlIdDef *)item->Value();
        if (other && !other->IsVhdl2008Only()) return other;
    }
    return nullptr;
}

} // namespace

namespace {

// Of a scope: whether every use clause there and around names a unit that is there, and
// whether a look-up there is known to find the three names SeesEveryName asks for (0: not
// known; what is found around is found inside too).
struct NameSight {
    unsigned char known_uses, standard;
};
ScopeMemo<NameSight> s_sights;

}  // namespace

unsigned VhdlScope::SeesEveryName() const
{
    // Climb to a scope whose sight is kept (or to the top), noting the outermost level passed
    // whose use clauses (or its extended scopes') name a missing unit.
    NameSight around = {1, 0};
    unsigned levels = 0, flagged = 0, any_flagged = 0;
    for (const VhdlScope *scope = this; scope; scope = scope->_upper_scope, levels++) {
        if (const NameSight *kept = s_sights.Find(scope)) {
            around = *kept;
            break;
        }
        unsigned depth = 0;
        for (const VhdlScope *extended = scope; extended && depth < 64; extended = extended->_extended_scope, depth++)
            if (extended->_flags & VHDL_SCOPE_UNKNOWN_USE) {
                flagged = levels;
                any_flagged = 1;
            }
    }
    // The levels passed, nearest first: each sees the missing units at or above it.
    const VhdlScope *scope = this;
    const unsigned kept_levels = levels < ScopeMemo<NameSight>::kLevels ? levels : ScopeMemo<NameSight>::kLevels;
    for (unsigned i = 0; i < kept_levels; i++, scope = scope->_upper_scope) {
        const NameSight sight = {(unsigned char)(around.known_uses && !(any_flagged && i <= flagged)), around.standard};
        s_sights.Keep(scope, sight);
    }
    if ((any_flagged || !around.known_uses)) return 0;
    if (around.standard) return 1;
    // A package STANDARD of one's own without these is not the language's: its names are not judged.
    const unsigned standard = (Find("boolean") && Find("bit_vector") && Find("time")) ? 1 : 0;
    if (standard) s_sights.Keep(this, {1, 1});
    return standard;
}

VhdlIdDef *VhdlScope::FindLocal(const char *name) const
{
    return name ? FindLocal(name, StringKeyHash(name)) : nullptr;
}

VhdlIdDef *VhdlScope::FindLocal(const char *name, unsigned hash) const
{
    if (_declarations)
        if (VhdlIdDef *id = Visible(_declarations, name, hash)) return id;
    if (!_upper_scope && _extended_scope) return _extended_scope->FindLocal(name, hash);
    return nullptr;
}

VhdlIdDef *VhdlScope::Find(const char *name) const
{
    return name ? Find(name, StringKeyHash(name)) : nullptr;
}

namespace {

// The answers of the latest look-ups, by scope and name; each holds while no change of the
// scopes (NoteLookupChange) or of the edition under analysis came after it.
struct KeptLookup {
    const VhdlScope *scope;
    unsigned long lookups;
    VhdlIdDef *id;
    unsigned hash;
    unsigned edition;
    unsigned name_changes;
    char name[44];

    bool Holds(const VhdlScope *s, unsigned long l, unsigned h, unsigned e, unsigned c, const char *n) const
    {
        return lookups == l && scope == s && hash == h && edition == e && name_changes == c && !strcmp(name, n);
    }
    // Names too long for the slot are not kept. Most names are a few characters: copied in
    // one pass, without measuring them first.
    void Keep(const VhdlScope *s, unsigned long l, unsigned h, unsigned e, unsigned c, const char *n, VhdlIdDef *answer)
    {
        size_t length = 0;
        while (length < sizeof name && (name[length] = n[length])) length++;
        if (length == sizeof name) {
            // Not kept: the slot holds no name until its next keep.
            name[0] = 0;
            lookups = 0;
            return;
        }
        scope = s;
        lookups = l;
        id = answer;
        hash = h;
        edition = e;
        name_changes = c;
    }
};
constexpr unsigned kKeptLookups = 1024;
KeptLookup s_kept_lookups[kKeptLookups];

} // namespace

void VhdlScope::NoteNameChange(const char *name) { NoteHashChange(StringKeyHash(name)); }

void VhdlScope::NoteHashChange(unsigned hash) { s_name_changes[hash & (kNameChanges - 1)]++; }

VhdlIdDef *const *VhdlScope::KeptAnswer(const char *name, unsigned hash) const
{
    const KeptLookup &kept = s_kept_lookups[(hash ^ (unsigned)((uintptr_t)this >> 4) * 0x9e3779b1u) & (kKeptLookups - 1)];
    const unsigned edition = VhdlNode::IsVhdl2008() ? 2 : 1;
    const unsigned name_changes = s_name_changes[hash & (kNameChanges - 1)];
    if (kept.Holds(this, _lookups, hash, edition, name_changes, name)) return &kept.id;
    return nullptr;
}

VhdlIdDef *VhdlScope::Find(const char *name, unsigned hash) const
{
    if (VhdlIdDef *const *kept = KeptAnswer(name, hash)) return *kept;
    // Out of line, so that a kept answer is given without the set-up of a look-up.
    return FindAndKeep(name, hash);
}

VhdlIdDef *VhdlScope::FindAndKeep(const char *name, unsigned hash) const
{
    VhdlIdDef *id = FindUncached(name, hash);
    KeepAnswer(name, hash, id);
    return id;
}

void VhdlScope::KeepAnswer(const char *name, unsigned hash, VhdlIdDef *id) const
{
    KeptLookup &kept = s_kept_lookups[(hash ^ (unsigned)((uintptr_t)this >> 4) * 0x9e3779b1u) & (kKeptLookups - 1)];
    const unsigned edition = VhdlNode::IsVhdl2008() ? 2 : 1;
    const unsigned name_changes = s_name_changes[hash & (kNameChanges - 1)];
    kept.Keep(this, _lookups, hash, edition, name_changes, name, id);
}

namespace {

// The answers of FindThroughExtensions, kept on the same terms.
KeptLookup s_kept_through_extensions[64];

} // namespace

VhdlIdDef *VhdlScope::FindThroughExtensions(const char *name) const
{
    if (!name) return nullptr;
    const unsigned hash = StringKeyHash(name);
    KeptLookup &kept = s_kept_through_extensions[(hash ^ (unsigned)((uintptr_t)this >> 4) * 0x9e3779b1u) & 63];
    const unsigned edition = VhdlNode::IsVhdl2008() ? 2 : 1;
    const unsigned name_changes = s_name_changes[hash & (kNameChanges - 1)];
    if (kept.Holds(this, _lookups, hash, edition, name_changes, name)) return kept.id;
    VhdlIdDef *id = nullptr;
    const VhdlScope *scope = this;
    for (unsigned depth = 0; scope && depth < 4 && !id; depth++, scope = scope->_extended_scope) {
        id = scope->FindInUseClauses(name, nullptr, hash);
        if (!id) id = scope->FindLocal(name, hash);
    }
    kept.Keep(this, _lookups, hash, edition, name_changes, name, id);
    return id;
}

VhdlIdDef *VhdlScope::FindUncached(const char *name, unsigned hash) const
{
    // A scope that extends none and has no use clause and no name made visible of its own (a
    // process, a subprogram, a loop) finds its own declarations, then what its enclosing scope
    // finds, whose answers are kept: the first enclosing scope with a kept answer, or the first
    // other one, answers (a loop, however deep the nesting).
    // A long climb also keeps its answer at the scopes 16, 32, 64... steps up, so that the look-ups
    // from the scopes of a deep nesting, each climbing, stop at one of those (a nesting of n
    // scopes costs n log n, not n * n).
    if (_upper_scope && !_extended_scope && !_use_clauses && !_visible_ids) {
        const VhdlScope *scope = this;
        const VhdlScope *passed[32];
        unsigned climbed = 0, marked = 0;
        VhdlIdDef *id = nullptr;
        for (;;) {
            if (scope->_declarations)
                if ((id = Visible(scope->_declarations, name, hash))) break;
            scope = scope->_upper_scope;
            if (VhdlIdDef *const *kept = scope->KeptAnswer(name, hash)) {
                id = *kept;
                break;
            }
            if (!scope->_upper_scope || scope->_extended_scope || scope->_use_clauses || scope->_visible_ids) {
                id = scope->FindAndKeep(name, hash);
                break;
            }
            if (++climbed >= 16 && !(climbed & (climbed - 1)) && marked < 32) passed[marked++] = scope;
        }
        for (unsigned i = 0; i < marked; i++) passed[i]->KeepAnswer(name, hash, id);
        return id;
    }
    for (const VhdlScope *scope = this; scope; scope = scope->_upper_scope)
        if (scope->_declarations)
            if (VhdlIdDef *id = Visible(scope->_declarations, name, hash)) return id;
    for (const VhdlScope *scope = this; scope; scope = scope->_upper_scope)
        if (scope->_extended_scope)
            if (VhdlIdDef *id = scope->_extended_scope->Find(name, hash)) return id;
    for (const VhdlScope *scope = this; scope; scope = scope->_upper_scope)
        if (VhdlIdDef *id = scope->FindInUseClauses(name, nullptr, hash)) return id;
    return nullptr;
}

VhdlIdDef *VhdlScope::FindInUseClauses(const char *name, VhdlScope **found_in) const
{
    if (found_in) *found_in = nullptr;
    return name ? FindInUseClauses(name, found_in, StringKeyHash(name)) : nullptr;
}

VhdlIdDef *VhdlScope::FindInUseClauses(const char *name, VhdlScope **found_in, unsigned hash) const
{
    if (found_in) *found_in = nullptr;
    if (_visible_ids)
        if (MapItem *item = _visible_ids->GetItemWithHash(name, hash))
            if (VhdlIdDef *id = (VhdlIdDef *)item->Value()) {
                if (found_in) *found_in = id->DeclaringScope();
                return id;
            }
    for (unsigned i = 0; _use_clauses && i + 1 < _use_clauses->Size(); i += 2) {
        VhdlScope *used = (VhdlScope *)_use_clauses->At(i);
        const char *only = (const char *)_use_clauses->At(i + 1);
        if (!used || (only && !Strings::equal(only, name))) continue;
        if (VhdlIdDef *id = used->FindLocal(name, hash)) {
            // A design unit declares its own name in its scope; a use clause of its declarations
            // does not make that name visible.
            if (id == used->_owner && !used->_upper_scope) continue;
            if (found_in) *found_in = used;
            return id;
        }
    }
    return nullptr;
}

void VhdlScope::FindAllLocal(const char *name, Set &ids) const
{
    if (name) FindAllLocal(name, ids, StringKeyHash(name));
}

void VhdlScope::FindAllLocal(const char *name, Set &ids, unsigned hash) const
{
    if (!_declarations) return;
    for (MapItem *item = _declarations->GetItemWithHash(name, hash); item; item = _declarations->GetNextSameKeyItem(item))
        if (item->Value()) ids.Insert(item->Value());
}

unsigned VhdlScope::AddsToLookupOf(const char *name) const
{
    return (_declarations && name && _declarations->GetItem(name)) || _use_clauses || _visible_ids || _extended_scope;
}

unsigned VhdlScope::AddsToLookupOf(const char *name, unsigned hash) const
{
    // The members first: a scope with any of them adds without the probe of its table.
    return _use_clauses || _visible_ids || _extended_scope || (_declarations && _declarations->GetItemWithHash(name, hash));
}

namespace {

// The answers of FirstAddingTo, kept on the terms of Find's (the scope in stop).
struct KeptStop : KeptLookup {
    const VhdlScope *stop;
};
KeptStop s_kept_stops[kKeptLookups];

KeptStop &KeptStopSlot(const VhdlScope *scope, unsigned hash)
{
    return s_kept_stops[(hash ^ (unsigned)((uintptr_t)scope >> 4) * 0x9e3779b1u) & (kKeptLookups - 1)];
}

} // namespace

const VhdlScope *VhdlScope::FirstAddingTo(const char *name) const
{
    return name ? FirstAddingTo(name, StringKeyHash(name)) : this;
}

const VhdlScope *VhdlScope::FirstAddingTo(const char *name, unsigned hash) const
{
    const unsigned edition = VhdlNode::IsVhdl2008() ? 2 : 1;
    const unsigned name_changes = s_name_changes[hash & (kNameChanges - 1)];
    // The climb keeps its answer at the scopes 16, 32, 64... steps up (as FindUncached does).
    const VhdlScope *passed[32];
    unsigned climbed = 0, marked = 0;
    const VhdlScope *scope = this;
    while (scope->_upper_scope && !scope->AddsToLookupOf(name, hash)) {
        const KeptStop &kept = KeptStopSlot(scope, hash);
        if (kept.Holds(scope, _lookups, hash, edition, name_changes, name)) {
            scope = kept.stop;
            break;
        }
        if (++climbed >= 16 && !(climbed & (climbed - 1)) && marked < 32) passed[marked++] = scope;
        scope = scope->_upper_scope;
    }
    for (unsigned i = 0; i < marked; i++) {
        KeptStop &kept = KeptStopSlot(passed[i], hash);
        kept.Keep(passed[i], _lookups, hash, edition, name_changes, name, nullptr);
        kept.stop = scope;
    }
    return scope;
}

namespace {
// The most extended scopes around a scope whose declarations a search of every visible one sees.
constexpr unsigned kExtendedChains = 4;
}  // namespace

void VhdlScope::FindAllVisible(const char *name, Set &ids, unsigned limit) const
{
    if (!name) return;
    WalkVisible(
        name, StringKeyHash(name),
        [&](const Map *map, MapItem *item) {
            for (; item; item = map->GetNextSameKeyItem(item))
                if (item->Value()) ids.Insert(item->Value());
            return 1;
        },
        [&] { return !limit || ids.Size() < limit; });
}

template <class Read, class More> void VhdlScope::WalkVisible(const char *name, unsigned hash, Read read, More more) const
{
    auto Local = [&](const VhdlScope *scope) {
        return !scope->_declarations || read(scope->_declarations, scope->_declarations->GetItemWithHash(name, hash));
    };
    // The chains of the scopes extended by those around this one (a secondary unit's leads to
    // the unit it extends, a protected body's to its type's declaration), which extend none.
    const VhdlScope *chains[kExtendedChains + 1] = {this};
    unsigned chain_count = 1;
    for (unsigned chain = 0; chain < chain_count; chain++) {
        // The scopes that add nothing to a lookup of the name are passed over.
        for (const VhdlScope *scope = chains[chain] ? chains[chain]->FirstAddingTo(name, hash) : nullptr; scope && more();
             scope = scope->_upper_scope ? scope->_upper_scope->FirstAddingTo(name, hash) : nullptr) {
            if (!Local(scope)) return;
            if (scope->_extended_scope && !chain && chain_count <= kExtendedChains) chains[chain_count++] = scope->_extended_scope;
            if (scope->_visible_ids && !read(scope->_visible_ids, scope->_visible_ids->GetItemWithHash(name, hash))) return;
            for (unsigned i = 0; scope->_use_clauses && i + 1 < scope->_use_clauses->Size(); i += 2) {
                const VhdlScope *used = (const VhdlScope *)scope->_use_clauses->At(i);
                const char *only = (const char *)scope->_use_clauses->At(i + 1);
                if (!used || (only && !Strings::equal(only, name))) continue;
                if (!Local(used)) return;
                if (!used->_upper_scope && used->_extended_scope && !Local(used->_extended_scope)) return;
            }
        }
    }
}

VhdlIdDef *VhdlScope::SoleVisible(const char *name) const
{
    return name ? SoleVisible(name, StringKeyHash(name)) : nullptr;
}

VhdlIdDef *VhdlScope::SoleVisible(const char *name, unsigned hash) const
{
    if (!name) return nullptr;
    // Each identifier met is compared with the first.
    VhdlIdDef *sole = nullptr;
    unsigned more = 0;
    WalkVisible(name, hash, [&](const Map *map, MapItem *item) {
        for (; item && !more; item = map->GetNextSameKeyItem(item)) {
            VhdlIdDef *id = (VhdlIdDef *)item->Value();
            if (!id || id == sole) continue;
            if (sole) more = 1;
            else sole = id;
        }
        return !more;
    }, [] { return 1; });
    return more ? nullptr : sole;
}

void VhdlScope::FindNewVisible(const char *name, Set &ids, const Set &known) const
{
    if (!name) return;
    // With nothing taken out since known was made, a region's newer declarations of the name
    // come before its older ones in its chain (new entries take new slots, and a chain lists
    // the newest slot first).
    WalkVisible(name, StringKeyHash(name), [&](const Map *map, MapItem *item) {
        for (; item && !known.GetItem(item->Value()); item = map->GetNextSameKeyItem(item))
            if (item->Value()) ids.Insert(item->Value());
        return 1;
    }, [] { return 1; });
}

unsigned VhdlScope::IsAmongVisible(const char *name, const VhdlIdDef *id) const
{
    const VhdlScope *declaring = (name && id) ? id->DeclaringScope() : nullptr;
    if (!declaring) return 0;
    // The scopes FindAllVisible searches, compared by address; the declaring one is searched.
    const VhdlScope *chains[kExtendedChains + 1] = {this};
    unsigned chain_count = 1, searched = 0;
    for (unsigned chain = 0; chain < chain_count && !searched; chain++) {
        for (const VhdlScope *scope = chains[chain]; scope && !searched; scope = scope->_upper_scope) {
            if (scope->_extended_scope && !chain && chain_count <= kExtendedChains) chains[chain_count++] = scope->_extended_scope;
            searched = scope == declaring;
            for (unsigned i = 0; !searched && scope->_use_clauses && i + 1 < scope->_use_clauses->Size(); i += 2) {
                const VhdlScope *used = (const VhdlScope *)scope->_use_clauses->At(i);
                const char *only = (const char *)scope->_use_clauses->At(i + 1);
                if (!used || (only && !Strings::equal(only, name))) continue;
                searched = used == declaring || (!used->_upper_scope && used->_extended_scope == declaring);
            }
        }
    }
    if (!searched || !declaring->_declarations) return 0;
    for (MapItem *item = declaring->_declarations->GetItem(name); item; item = declaring->_declarations->GetNextSameKeyItem(item))
        if (item->Value() == id) return 1;
    return 0;
}

unsigned VhdlScope::Contains(const VhdlIdDef *id, unsigned search_outer) const
{
    if (!id || !id->Name()) return 0;
    for (const VhdlScope *scope = this; scope; scope = search_outer ? scope->_upper_scope : nullptr) {
        if (!scope->_declarations) continue;
        for (MapItem *item = scope->_declarations->GetItem(id->Name()); item;
             item = scope->_declarations->GetNextSameKeyItem(item))
            if (item->Value() == id) return 1;
    }
    return 0;
}

// ==== Interface identifiers of a list being read ====

void VhdlScope::AddPendingId(VhdlIdDef *id)
{
    if (!id || !id->Name()) return;
    if (!_pending_ids) {
        _pending_ids = new Map(STRING_HASH, 8);
        _pending_holders++;
    }
    _pending_ids->Insert(id->Name(), id, 0, 1);
}

void VhdlScope::ForgetPendingId(VhdlIdDef *id)
{
    if (!_pending_ids || !id || !id->Name()) return;
    for (MapItem *item = _pending_ids->GetItem(id->Name()); item; item = _pending_ids->GetNextSameKeyItem(item)) {
        if (item->Value() == id) {
            _pending_ids->RemoveItem(item);
            return;
        }
    }
}

void VhdlScope::ClearPendingIds()
{
    if (_pending_ids) _pending_holders--;
    delete _pending_ids;
    _pending_ids = nullptr;
}

VhdlIdDef *VhdlScope::FindPending(const char *name) const
{
    return (_pending_ids && name) ? (VhdlIdDef *)_pending_ids->GetValue(name) : nullptr;
}

// ==== Visibility from other units ====

void VhdlScope::SetExtendedScope(VhdlScope *extended)
{
    _extended_scope = extended;
    _generation++;
    if (extended) DependsOn(extended, nullptr);
    NoteLookupChange();
}

void VhdlScope::DependsOn(VhdlScope *other, const VhdlTreeNode * /*name*/)
{
    if (!other) return;
    VhdlScope *top = TopScope();
    VhdlScope *other_top = other->TopScope();
    if (top == other_top) return;
    if (!top->_depends_on) top->_depends_on = new Set(POINTER_HASH, 2);
    top->_depends_on->Insert(other_top);
    if (!other_top->_used_by) other_top->_used_by = new Set(POINTER_HASH, 2);
    other_top->_used_by->Insert(top);
}

void VhdlScope::AddUseClause(VhdlScope *used, const char *name)
{
    if (!used || used == this) return;
    if (!_use_clauses) _use_clauses = new Array(4);
    _use_clauses->InsertLast(used);
    _use_clauses->InsertLast(name ? Strings::dup(name) : nullptr);
    if (!used->_use_clause_users) used->_use_clause_users = new Set(POINTER_HASH, 2);
    used->_use_clause_users->Insert(this);
    _generation++;
    DependsOn(used, nullptr);
    NoteLookupChange();
}

void VhdlScope::ForgetUseClausesOf(const VhdlScope *used)
{
    if (!_use_clauses) return;
    Array *kept = new Array(_use_clauses->Size());
    for (unsigned i = 0; i + 1 < _use_clauses->Size(); i += 2) {
        if (_use_clauses->At(i) == used) {
            Strings::free((char *)_use_clauses->At(i + 1));
            continue;
        }
        kept->InsertLast(_use_clauses->At(i));
        kept->InsertLast(_use_clauses->At(i + 1));
    }
    delete _use_clauses;
    _use_clauses = kept->Size() ? kept : nullptr;
    if (!_use_clauses) delete kept;
    _generation++;
    NoteLookupChange();
}

void VhdlScope::MakeVisible(const Set *ids)
{
    if (!ids) return;
    _generation++;
    SetIterator iter;
    for (iter.First(ids); SetItem *item = iter.Item(); iter.Next()) {
        VhdlIdDef *id = (VhdlIdDef *)item->Key();
        if (!id || !id->Name()) continue;
        if (!_visible_ids) _visible_ids = new Map(STRING_HASH, 4);
        _visible_ids->Insert(id->Name(), id, 0, 1);
        if (id->DeclaringScope()) DependsOn(id->DeclaringScope(), nullptr);
    }
    NoteLookupChange();
}
