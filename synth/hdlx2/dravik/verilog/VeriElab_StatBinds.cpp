// Bind directives of static elaboration. The module walk records the directives of the units
// it meets. A directive that names a unit alone puts its instantiation into that unit (every
// instance, every copy); one with an instance list (`bind m : u1, u3 ...`) or a path
// (`bind top.u1 ...`) puts it into the instances it names only, which therefore get copies of
// their own. Once the run succeeds, the directives leave the design and the targets that
// nothing matched are reported.
#include "VeriStaticElaborator.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriPseudoTreeNode.h"
#include "VeriScope.h"

// One target of a directive.
struct BindRecord {
    VeriModuleItem *directive;  // the directive (in the unit that holds it)
    char *unit_name;            // the unit the targets are instances of (owned), null for a bare path
    char *instance;             // an instance name of that unit (owned), or null
    char *path;                 // an instance path (owned), or null
    VeriExpression *at;         // where messages go
    unsigned found = 0;
};

namespace {

void DeleteBind(BindRecord *record)
{
    Strings::free(record->unit_name);
    Strings::free(record->instance);
    Strings::free(record->path);
    delete record;
}

// A directive's identity over the copies of its unit: its text and its place.
char *DirectiveKey(const VeriModuleItem *item)
{
    char *text = item->PrettyPrintToString();
    char place[32];
    snprintf(place, sizeof place, "#%llx", (unsigned long long)item->GetLinefile());
    char *key = Strings::concat(text ? text : "", place);
    Strings::free(text);
    return key;
}

// The instance is one of the unit's own items (not the analysis's record of a bound one).
bool DeclaredByItems(const VeriModule *unit, const VeriIdDef *id)
{
    const VeriModuleItem *owner = id->GetModuleItem();
    const Array *items = unit->GetItems();
    for (unsigned i = 0; owner && items && i < items->Size(); i++)
        if (items->At(i) == owner) return true;
    return !id->IsInst();
}

// A target naming a range of an instance array kept whole (top.u[1:0] of u at the path):
// 1 when the range spans the array's whole dimension (either way), 0 for any other range
// (a slice, which cannot be bound), -1 when the target is no such range.
int WholeArrayRange(const VeriExpression *target, const char *path, const VeriIdDef *instance)
{
    const VeriExpression *index = target && target->IsIndexedId() ? target->GetDimensions() : nullptr;
    const VeriRange *dim = instance->GetDimensionAt(0);
    if (!index || !index->IsRange() || !dim || instance->GetDimensionAt(1)) return -1;
    char *prefix = target->GetPrefix() ? target->GetPrefix()->PrettyPrintToString() : nullptr;
    const size_t length = prefix ? strlen(prefix) : 0;
    const bool at_path = prefix && strlen(path) >= length && Strings::equal(path + strlen(path) - length, prefix) &&
                         (strlen(path) == length || path[strlen(path) - length - 1] == '.');
    Strings::free(prefix);
    if (!at_path) return -1;
    int64_t left = 0, right = 0, msb = 0, lsb = 0;
    if (!index->EvaluateBounds(&left, &right, nullptr) || !dim->EvaluateBounds(&msb, &lsb, nullptr)) return -1;
    return (left == msb && right == lsb) || (left == lsb && right == msb) ? 1 : 0;
}

// The dotted text of a target name ("top.u1", "u[1]"), or null.
char *TargetText(const VeriExpression *name)
{
    return name ? name->PrettyPrintToString() : nullptr;
}

} // namespace

void VeriStaticElaborator::RegisterBinds(VeriPseudoTreeNode *node)
{
    VeriModule *unit = node ? node->GetUnit() : nullptr;
    const Array *items = unit ? unit->GetItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item || !item->IsBindDirective()) continue;
        const VeriBindDirective *directive = static_cast<const VeriBindDirective *>(item);
        // A directive is taken once, also when copies of its unit hold it again.
        char *key = DirectiveKey(item);
        if (!_bind_keys) _bind_keys = new Set(STRING_HASH, 4);
        if (_bind_keys->Get(key)) {
            Strings::free(key);
            continue;
        }
        _bind_keys->Insert(key);
        if (!_binds) _binds = new Array(4);
        const char *unit_name = directive->GetBindTargetName();
        const Array *targets = directive->GetTargetInstances();
        if (unit_name && (!targets || !targets->Size())) {
            _binds->InsertLast(new BindRecord{item, Strings::dup(unit_name), nullptr, nullptr, nullptr});
            BindIntoUnit(static_cast<BindRecord *>(_binds->At(_binds->Size() - 1)));
            _defparam_late = 1;
            continue;
        }
        for (unsigned k = 0; targets && k < targets->Size(); k++) {
            VeriExpression *target = static_cast<VeriExpression *>(targets->At(k));
            if (!target) continue;
            char *text = TargetText(target);
            if (!text) continue;
            BindRecord *record = new BindRecord{item, unit_name ? Strings::dup(unit_name) : nullptr, nullptr, nullptr, target};
            if (unit_name && !strchr(text, '.') && !strchr(text, '[')) {
                record->instance = text;
            } else if (!unit_name && !strchr(text, '.') && !strchr(text, '[') && _top_library && _top_library->GetModule(text, 1, 1)) {
                // A bare unit name.
                record->unit_name = text;
            } else {
                // A path: from a top, else from the node of the unit that holds the directive.
                const VeriExpression *first = target;
                while (first && first->GetPrefix()) first = first->GetPrefix();
                const char *head = first ? first->GetName() : nullptr;
                unsigned from_top = 0;
                for (unsigned t = 0; head && _top_nodes && t < _top_nodes->Size(); t++)
                    if (Strings::equal(TopName(static_cast<const VeriPseudoTreeNode *>(_top_nodes->At(t))), head)) from_top = 1;
                const VeriPseudoTreeNode *root = node;
                while (root->GetParent()) root = root->GetParent();
                if (head && Strings::equal(TopName(root), head)) from_top = 1;
                if (from_top) {
                    record->path = text;
                } else {
                    char *own = PathOf(node);
                    record->path = Strings::concat(own, ".", text);
                    Strings::free(own);
                    Strings::free(text);
                }
            }
            if (!record->unit_name && !record->path && !record->instance) {
                DeleteBind(record);
                continue;
            }
            _binds->InsertLast(record);
            if (record->unit_name && !record->instance && !record->path) BindIntoUnit(record);
        }
        _defparam_late = 1;
    }
}

void VeriStaticElaborator::GetCompilationUnits(Array *out) const
{
    Set libraries(POINTER_HASH, 2);
    for (unsigned i = 0; out && _top_mods && i < _top_mods->Size(); i++) {
        const VeriModule *top = static_cast<const VeriModule *>(_top_mods->At(i));
        VeriLibrary *library = top ? top->GetLibrary() : nullptr;
        if (!library || libraries.Get(library)) continue;
        libraries.Insert(library);
        MapIterator units;
        for (units.First(library->GetModuleTable()); MapItem *item = units.Item(); units.Next()) {
            VeriModule *unit = static_cast<VeriModule *>(item->Value());
            if (unit && unit->IsCompilationUnit()) out->InsertLast(unit);
        }
    }
}

void VeriStaticElaborator::RegisterCompilationUnitBinds()
{
    // A compilation unit is no node of the tree: its directives are taken under a stand-in
    // node of its own, so that a path names an instance from a top and a bare name a unit.
    Array units(2);
    GetCompilationUnits(&units);
    for (unsigned i = 0; i < units.Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(units.At(i));
        VeriPseudoTreeNode holder(unit, unit->Name(), nullptr);
        RegisterBinds(&holder);
    }
}

unsigned VeriStaticElaborator::InsertBound(VeriModule *unit, const VeriModuleItem *directive)
{
    VeriScope *scope = unit ? unit->LocalScope() : nullptr;
    const VeriModuleItem *instantiation = directive ? static_cast<const VeriBindDirective *>(directive)->GetInstantiation() : nullptr;
    if (!scope || !instantiation) return 0;
    if (!_bound_into) _bound_into = new Set(STRING_HASH, 4);
    char key[64];
    snprintf(key, sizeof key, "%p|%p", static_cast<const void *>(unit), static_cast<const void *>(directive));
    if (_bound_into->Get(key)) return 1;
    _bound_into->Insert(Strings::dup(key));
    if (unit->IsChecker()) unit->Error("checker cannot be the target of bind; expected module or interface");
    // The names of the instantiation were bound in the unit as analysed: here they stand for
    // the unit's own declarations of those names.
    VeriMapForCopy map(POINTER_HASH, 2);
    const VeriModule *origin = BaseOf(unit);
    const VeriScope *origin_scope = origin ? origin->LocalScope() : nullptr;
    MapIterator ids;
    for (ids.First(origin_scope && origin_scope != scope ? origin_scope->GetDeclarations() : nullptr); MapItem *item = ids.Item(); ids.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
        VeriIdDef *own = id && id->Name() ? scope->FindLocal(id->Name()) : nullptr;
        if (own && own != id) map.Insert(id, own);
    }
    // Instances of their own: the copies of the instance identifiers come first.
    const Array *originals = instantiation->GetInstances();
    for (unsigned i = 0; originals && i < originals->Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(originals->At(i));
        VeriIdDef *own = id ? id->CopyId(map, 1) : nullptr;
        if (own) map.Insert(id, own, 1);
    }
    VeriModuleItem *copy = instantiation->CopyModuleItem(map);
    if (!copy) return 0;
    // Every name is checked before any is declared: a refused copy takes its identifiers along.
    const Array *instances = copy->GetInstances();
    for (unsigned i = 0; instances && i < instances->Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(instances->At(i));
        VeriIdDef *existing = id && id->Name() ? scope->FindLocal(id->Name()) : nullptr;
        if (!existing || !DeclaredByItems(unit, existing)) continue;
        id->Error("instance '%s' is already declared in the bind target scope", id->Name());
        Array owned(*instances);
        delete copy;
        for (unsigned k = 0; k < owned.Size(); k++) delete static_cast<VeriIdDef *>(owned.At(k));
        return 0;
    }
    for (unsigned i = 0; instances && i < instances->Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(instances->At(i));
        if (id && !scope->Declare(id)) scope->Declare(id, 1);
    }
    // A unit without items of its own gets its first.
    if (Array *items = unit->GetItems()) items->InsertLast(copy);
    else unit->AddModuleItem(copy, 0, 1);
    if (!_bound_items) _bound_items = new Array(4);
    _bound_any = 1;
    _bound_items->InsertLast(unit);
    _bound_items->InsertLast(copy);
    return 1;
}

void VeriStaticElaborator::BindIntoUnit(BindRecord *record)
{
    VeriLibrary *library = _top_library;
    VeriModule *unit = library && record->unit_name ? library->GetModule(record->unit_name, 1, 1) : nullptr;
    if (!unit) return;
    record->found = 1;
    InsertBound(unit, record->directive);
    if (VeriModule *kept = _pristine ? static_cast<VeriModule *>(_pristine->GetValue(unit)) : nullptr) InsertBound(kept, record->directive);
    for (unsigned i = 0; _copies && i < _copies->Size(); i++) {
        VeriModule *copy = static_cast<VeriModule *>(_copies->At(i));
        if (BaseOf(copy) == unit) InsertBound(copy, record->directive);
    }
}

char *VeriStaticElaborator::BindsFor(const VeriPseudoTreeNode *parent, const VeriIdDef *instance, VeriModule *base, Array *records)
{
    if (!_binds || !_binds->Size() || !instance || !instance->Name() || !base) return nullptr;
    char *parent_path = parent ? PathOf(parent) : nullptr;
    char *path = parent_path ? Strings::concat(parent_path, ".", instance->Name()) : Strings::dup(instance->Name());
    Strings::free(parent_path);
    char *text = nullptr;
    for (unsigned i = 0; i < _binds->Size(); i++) {
        BindRecord *record = static_cast<BindRecord *>(_binds->At(i));
        bool match = false;
        if (record->instance) match = Strings::equal(record->instance, instance->Name()) && Strings::equal(record->unit_name, base->Name());
        else if (record->path) match = Strings::equal(record->path, path);
        // An array kept whole takes a directive aimed at all its elements; one aimed at a
        // slice of them is ignored.
        if (!match && record->path && instance->GetDimensionAt(0) && RuntimeVariables::GetInt("veri_preserve_array_instances") &&
            !strncmp(record->path, path, strlen(path)) && record->path[strlen(path)] == '[') {
            const int whole = WholeArrayRange(record->at, path, instance);
            if (!whole && !record->found) record->at->Warning("target is an array instance slice; ignoring bind directive");
            if (!whole) record->found = 1;
            match = whole == 1;
        }
        if (!match) continue;
        if (record->path && record->unit_name && !Strings::equal(record->unit_name, base->Name())) {
            if (!record->found) record->at->Error("'%s' is not an instance of '%s'", instance->Name(), record->unit_name);
            record->found = 1;
            continue;
        }
        record->found = 1;
        if (records) records->InsertLast(record->directive);
        char number[24];
        snprintf(number, sizeof number, "bind%u;", i);
        char *longer = Strings::concat(text ? text : "", number);
        Strings::free(text);
        text = longer;
    }
    Strings::free(path);
    return text;
}

void VeriStaticElaborator::FinishBinds(unsigned ok)
{
    if (ok && _binds) {
        for (unsigned i = 0; i < _binds->Size(); i++) {
            BindRecord *record = static_cast<BindRecord *>(_binds->At(i));
            if (record->found) continue;
            if (record->instance) {
                record->at->Error("'%s' is not a valid instance of '%s' in bind directive", record->instance, record->unit_name);
            } else if (record->path && record->at) {
                char *text = record->at->PrettyPrintToString();
                record->at->Error("'%s' is not declared", text ? text : "");
                Strings::free(text);
            }
        }
    }
    if (!MessagePrinter::ErrorCount() && ok && _binds) {
        // The directives have been carried out: they leave the units that hold them.
        Set done(POINTER_HASH, 4);
        for (unsigned i = 0; i < _binds->Size(); i++) done.Insert(static_cast<BindRecord *>(_binds->At(i))->directive);
        Array units(8);
        GetDesignUnits(&units);
        GetCompilationUnits(&units);
        for (unsigned u = 0; u < units.Size(); u++) {
            VeriModule *unit = static_cast<VeriModule *>(units.At(u));
            Array *items = unit ? unit->GetItems() : nullptr;
            for (unsigned i = items ? items->Size() : 0; i-- > 0;) {
                VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
                if (!item || !item->IsBindDirective()) continue;
                char *key = DirectiveKey(item);
                if (_bind_keys && _bind_keys->Get(key)) {
                    items->Remove(i);
                    delete item;
                }
                Strings::free(key);
            }
        }
    }
    // A failed run takes the bound instances out of the units again (newest first), so that
    // the units stay as analysis left them.
    const unsigned failed = !ok || MessagePrinter::ErrorCount();
    for (unsigned i = _bound_items ? _bound_items->Size() : 0; failed && i >= 2; i -= 2) {
        VeriModule *unit = static_cast<VeriModule *>(_bound_items->At(i - 2));
        VeriModuleItem *copy = static_cast<VeriModuleItem *>(_bound_items->At(i - 1));
        Array *items = unit->GetItems();
        for (unsigned k = items ? items->Size() : 0; k-- > 0;) {
            if (items->At(k) != copy) continue;
            items->Remove(k);
            break;
        }
        VeriScope *scope = unit->LocalScope();
        Array instances(2);
        const Array *ids = copy->GetInstances();
        for (unsigned k = 0; ids && k < ids->Size(); k++) instances.InsertLast(ids->At(k));
        ForgetRepointed(copy);
        delete copy;
        for (unsigned k = 0; k < instances.Size(); k++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(instances.At(k));
            if (!id) continue;
            if (scope) scope->Undeclare(id);
            delete id;
        }
    }
    delete _bound_items;
    _bound_items = nullptr;
    for (unsigned i = 0; _binds && i < _binds->Size(); i++) DeleteBind(static_cast<BindRecord *>(_binds->At(i)));
    delete _binds;
    _binds = nullptr;
    SetIterator it;
    for (it.First(_bind_keys); SetItem *item = it.Item(); it.Next()) Strings::free(static_cast<char *>(item->Key()));
    delete _bind_keys;
    _bind_keys = nullptr;
    for (it.First(_bound_into); SetItem *item = it.Item(); it.Next()) Strings::free(static_cast<char *>(item->Key()));
    delete _bound_into;
    _bound_into = nullptr;
}
