// Scopes: the end-of-package export check, the walks over the dependency links between
// design units, the removal of imported names and the built-in package std.
#include "VeriScope.h"

#include <cstdint>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriTreeNode.h"
#include "veri_file.h"

namespace {

const char *const WILDCARD = "*";

void *AsValue(LineFileWord word) { return reinterpret_cast<void *>(static_cast<uintptr_t>(word)); }

LineFileWord AsLocation(const MapItem *item)
{
    return item ? static_cast<LineFileWord>(reinterpret_cast<uintptr_t>(item->Value())) : 0;
}

const char *OwnerName(const VeriScope *scope)
{
    const VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    return owner && owner->Name() ? owner->Name() : "";
}

// What a package scope makes visible under a name: its own declaration, else what it
// re-exports.
VeriIdDef *DeclaredOrExported(const VeriScope *package, const char *name)
{
    VeriIdDef *d = package->FindLocal(name);
    return d ? d : package->FindInExports(name);
}

// A node that carries only a location, for messages at an export item.
struct LocatedNode {
    explicit LocatedNode(LineFileWord location) : node(0) { node.SetLinefile(location); }
    VeriTreeNode node;
};

// The design-unit identifier of a scope: its owner when that is one, else the unit around it.
const VeriIdDef *DesignUnitOf(const VeriScope *scope)
{
    if (!scope) return nullptr;
    const VeriIdDef *owner = scope->Owner();
    if (owner && owner->IsModuleId()) return owner;
    return scope->Upper() ? scope->Upper()->GetContainingModule() : nullptr;
}

// 1 when the unit is package "std" of library "std".
unsigned IsStdPackageUnit(const VeriIdDef *unit)
{
    if (!unit || !unit->IsUnitIdOfPackage()) return 0;
    const VeriModule *module = unit->GetModule();
    if (!module || !Strings::equal(module->GetName(), "std")) return 0;
    const VeriLibrary *library = module->GetLibrary();
    return library && Strings::equal(library->GetName(), "std") ? 1 : 0;
}

// Visits every scope reachable from 'start' through the dependency links once, each after
// the scopes it depends on (start last). Links that lead back to a scope in progress are
// not followed again, so rings end; a work stack keeps long chains off the call stack.
template <class Visit>
void WalkDependenciesPostOrder(VeriScope *start, Set *visited, Visit visit)
{
    if (!start || !visited->Insert(start)) return;
    struct Frame {
        VeriScope *scope;
        Array pending;
    };
    Array stack(4);
    auto push = [&stack](VeriScope *scope) {
        // Taken from the back: the scopes are visited in the order of the links.
        Frame *frame = new Frame{scope, Array(2)};
        SetIterator iter;
        for (iter.Last(scope->GetDependsOn()); SetItem *item = iter.Item(); iter.Previous())
            frame->pending.InsertLast(item->Key());
        stack.InsertLast(frame);
    };
    push(start);
    while (stack.Size()) {
        Frame *top = static_cast<Frame *>(stack.At(stack.Size() - 1));
        if (top->pending.Size()) {
            VeriScope *next = static_cast<VeriScope *>(top->pending.RemoveLast());
            if (visited->Insert(next)) push(next);
            continue;
        }
        stack.RemoveLast();
        VeriScope *done = top->scope;
        delete top;
        visit(done);
    }
}

} // namespace

// ---- Export check at the end of a package ----

void VeriScope::ProcessExports()
{
    if (!Seen().exports) return;
    ImportsChanged();
    unsigned all_seen = 0;
    LineFileWord all_location = 0;
    MapIterator iter;
    for (iter.First(Seen().exports); MapItem *item = iter.Item(); iter.Next()) {
        VeriScope *package = static_cast<VeriScope *>(item->Key());
        Map *exported = static_cast<Map *>(item->Value());
        if (!exported) continue;
        if (!package) {
            // export *::*
            all_seen = 1;
            all_location = AsLocation(exported->GetItem(WILDCARD));
            continue;
        }
        Map *imported = _imports ? static_cast<Map *>(_imports->GetValue(package)) : nullptr;
        const char *package_name = OwnerName(package);
        unsigned wildcard_export = 0;
        LineFileWord wildcard_location = 0;
        MapIterator names;
        for (names.First(exported); MapItem *entry = names.Item(); names.Next()) {
            const char *x = static_cast<const char *>(entry->Key());
            LineFileWord at = AsLocation(entry);
            if (Strings::equal(x, WILDCARD)) {
                wildcard_export = 1;
                wildcard_location = at;
                continue;
            }
            if (imported && imported->GetItem(x)) continue;
            if (_declarations && _declarations->GetItem(x)) {
                LocatedNode n(at);
                n.node.Error("package export of '%s::%s' failed; name is locally declared", package_name, x);
                continue;
            }
            if (imported && imported->GetItem(WILDCARD)) {
                VeriIdDef *d = package->FindForImport(x, nullptr, 0);
                if (!d) d = package->FindInExports(x);
                if (!d) continue;
                // The name becomes an explicit import of that package.
                NoteImportName(d->Name());
                imported->Insert(d->Name(), AsValue(AsLocation(imported->GetItem(WILDCARD))));
                MapIterator others;
                for (others.First(_imports); MapItem *other = others.Item(); others.Next()) {
                    const VeriScope *m = static_cast<VeriScope *>(other->Key());
                    const Map *m_names = static_cast<Map *>(other->Value());
                    if (m == package || !m_names || !m_names->GetItem(x)) continue;
                    VeriIdDef *d2 = DeclaredOrExported(m, x);
                    if (!d2 || d2 == d) continue;
                    LocatedNode n(at);
                    n.node.Error("package export '%s::%s' failed because it conflicts with imported '%s::%s'",
                                 package_name, x, OwnerName(m), x);
                }
                continue;
            }
            VeriIdDef *d = DeclaredOrExported(package, x);
            unsigned provided = 0;
            if (d && _imports) {
                MapIterator all;
                for (all.First(_imports); MapItem *other = all.Item(); all.Next()) {
                    const VeriScope *l = static_cast<VeriScope *>(other->Key());
                    if (l && DeclaredOrExported(l, x) == d) {
                        provided = 1;
                        break;
                    }
                }
            }
            if (provided) continue;
            LocatedNode n(at);
            n.node.Error("package export of '%s::%s' failed; name not found", package_name, x);
        }
        // export p::* passes on every name imported from p, explicitly or through use.
        if (wildcard_export && imported) {
            MapIterator names_in;
            for (names_in.First(imported); MapItem *entry = names_in.Item(); names_in.Next()) {
                const char *x = static_cast<const char *>(entry->Key());
                if (!Strings::equal(x, WILDCARD)) exported->Insert(x, AsValue(wildcard_location));
            }
        }
    }
    if (!all_seen || !_imports) return;
    MapIterator imports;
    for (imports.First(_imports); MapItem *item = imports.Item(); imports.Next()) {
        VeriScope *q = static_cast<VeriScope *>(item->Key());
        const Map *names = static_cast<Map *>(item->Value());
        if (!names) continue;
        MapIterator each;
        for (each.First(names); MapItem *entry = each.Item(); each.Next()) {
            const char *x = static_cast<const char *>(entry->Key());
            if (Strings::equal(x, WILDCARD)) continue;
            Map *q_exports = static_cast<Map *>(Seen().exports->GetValue(q));
            if (q_exports && q_exports->GetItem(x)) continue;
            if (VeriIdDef *local = _declarations ? static_cast<VeriIdDef *>(_declarations->GetValue(x)) : nullptr) {
                LocatedNode n(all_location);
                n.node.Error("'%s' is already declared", x);
                local->Info("previous declaration of '%s' is from here", local->Name());
                continue;
            }
            if (!q_exports) {
                q_exports = new Map(STRING_HASH, 2);
                Seen().exports->Insert(q, q_exports);
            }
            q_exports->Insert(x, AsValue(all_location));
        }
    }
}

// ---- Imported names ----

unsigned VeriScope::RemoveImportedName(const VeriIdDef *id)
{
    if (!id || !id->Name()) return 0;
    // The nearest scope, outward from this one, with an import name map that holds it.
    for (VeriScope *s = this; s; s = s->_upper) {
        MapIterator iter;
        for (iter.First(s->_imports); MapItem *item = iter.Item(); iter.Next()) {
            Map *names = static_cast<Map *>(item->Value());
            if (names && names->GetItem(id->Name())) return names->Remove(id->Name());
        }
    }
    return 0;
}

// ---- Walks over the dependency links ----

void VeriScope::CollectDependencies(Set *units, Set *visited)
{
    if (!units || !visited) return;
    WalkDependenciesPostOrder(this, visited, [units](VeriScope *scope) {
        if (VeriIdDef *owner = scope->Owner())
            if (VeriModuleItem *item = owner->GetModuleItem()) units->Insert(item);
    });
}

unsigned VeriScope::CollectUsedScopes(Set *scopes)
{
    if (!scopes) return 0;
    Set visited(POINTER_HASH, 2);
    unsigned inserted = 0;
    WalkDependenciesPostOrder(this, &visited, [&](VeriScope *scope) {
        unsigned fresh = scopes->Insert(scope);
        if (scope == this) inserted = fresh;
    });
    return inserted;
}

void VeriScope::CollectNestedUnitDependencies(Set *scopes)
{
    if (!scopes || (_owner && _owner->IsUnitIdOfPackage())) return;
    // Child scopes on a work list: nesting may be deep.
    Array pending(4);
    pending.InsertLast(this);
    while (pending.Size()) {
        const VeriScope *s = static_cast<VeriScope *>(pending.RemoveLast());
        SetIterator iter;
        for (iter.First(s->_children); SetItem *item = iter.Item(); iter.Next()) {
            VeriScope *c = static_cast<VeriScope *>(item->Key());
            if (c->_owner && c->_owner->IsModuleId()) {
                c->CollectUsedScopes(scopes);
                scopes->Remove(c);
            }
            pending.InsertLast(c);
        }
    }
}

// ---- The built-in package std ----

void VeriScope::ImportStdPackage()
{
    // Restoring the package is silent.
    static const char *const quiet_ids[] = {"VERI-1501", "VERI-1502", "VERI-1503", "VERI-1508", "VERI-1509"};
    MessageType saved[5];
    for (unsigned i = 0; i < 5; i++) {
        saved[i] = MessagePrinter::GetTypeOfId(quiet_ids[i]);
        MessagePrinter::SetTypeOfId(quiet_ids[i], MESSAGE_IGNORE);
    }
    unsigned mode = VeriNode::GetAnalysisMode();
    // Only a library std that exists is asked: an empty one is not made on the way.
    VeriLibrary *std_library = veri_file::GetLibrary("std", 0, 1);
    VeriModule *std_unit = std_library ? std_library->GetModule("std", 1, 1) : nullptr;
    VeriNode::SetAnalysisMode(mode <= 7 ? mode : 1);
    for (unsigned i = 0; i < 5; i++) {
        if (saved[i]) MessagePrinter::SetTypeOfId(quiet_ids[i], saved[i]);
        else MessagePrinter::ClearTypeOfId(quiet_ids[i]);
    }
    if (std_unit && std_unit->LocalScope()) AddImport(std_unit->LocalScope(), nullptr, nullptr);
}

unsigned VeriScope::IsInStdPackage() const { return IsStdPackageUnit(DesignUnitOf(this)); }

unsigned VeriScope::UsesStdPackage() const
{
    if (_flags & (1u << 7)) return 1;
    if (!_imports) return 0;
    MapIterator iter;
    for (iter.First(_imports); MapItem *item = iter.Item(); iter.Next()) {
        const VeriScope *package = static_cast<VeriScope *>(item->Key());
        const Map *names = static_cast<Map *>(item->Value());
        if (!package || (names && names->Size() == 1 && names->GetItem(WILDCARD))) continue;
        if (IsStdPackageUnit(DesignUnitOf(package))) return 1;
    }
    return 0;
}

unsigned VeriScope::ImportsStdPackage() const
{
    for (const VeriScope *s = this; s; s = s->_upper) {
        if (s->_flags & (1u << 7)) return 1;
        if (!s->_imports) continue;
        MapIterator iter;
        for (iter.First(s->_imports); MapItem *item = iter.Item(); iter.Next())
            if (IsStdPackageUnit(DesignUnitOf(static_cast<VeriScope *>(item->Key())))) return 1;
    }
    return 0;
}
