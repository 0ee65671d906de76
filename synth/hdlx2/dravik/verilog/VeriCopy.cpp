// Tree copy framework: the copy map, the re-resolving visitor, the scope copy with its
// post-pass, the node part shared by every copied node (location, attributes, comments),
// the array copies and the family roots that refuse a class without a copy of its own.
#include "VeriCopy.h"

#include <cstdint>

#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriConstraint.h"
#include "VeriCopy_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriStatement.h"

using namespace veri_copy;

// Duplicates each string with Dup, so the new array does not share string pointers with the old
// one. A null array stays null and an empty one gives an empty array, so the two cases remain
// distinct in the copy.
Array *veri_copy::StringArray(const Array *strings)
{
    if (!strings) return nullptr;
    Array *copy = new Array(strings->Size() ? strings->Size() : 1);
    for (unsigned i = 0; i < strings->Size(); i++) copy->InsertLast(Dup(static_cast<const char *>(strings->At(i))));
    return copy;
}

// The family is found by dynamic_cast, module items first. Statements derive from VeriModuleItem,
// so they take that branch too. A node of neither family trips the assertion, and null is the
// result if execution gets past it.
VeriTreeNode *veri_copy::AnyNode(const VeriTreeNode *node, VeriMapForCopy &id_map)
{
    if (!node) return nullptr;
    if (const VeriModuleItem *item = dynamic_cast<const VeriModuleItem *>(node)) return Item(item, id_map);
    if (const VeriExpression *expr = dynamic_cast<const VeriExpression *>(node)) return Expr(expr, id_map);
    DRAVIK_ASSERT(!"node of no copied family");
    return nullptr;
}

// Null entries stay in the result as null, so the entry at index i of the copy belongs to the
// entry at index i of the original.
Array *veri_copy::AnyNodes(const Array *nodes, VeriMapForCopy &id_map)
{
    if (!nodes) return nullptr;
    Array *copy = new Array(nodes->Size());
    for (unsigned i = 0; i < nodes->Size(); i++) copy->InsertLast(AnyNode(static_cast<const VeriTreeNode *>(nodes->At(i)), id_map));
    return copy;
}

// ---- VeriMapForCopy ----

VeriMapForCopy::VeriMapForCopy(unsigned kind, unsigned init_size)
    : Map(kind, init_size), _modports(nullptr), _copied_classes(nullptr), _earlier_scope_copies(nullptr),
      _id_value_table(nullptr), _copied_data_decls(nullptr), _flags(0), _renamed_unit_id(nullptr),
      _unit_copy_maps(nullptr), _member_tables(nullptr)
{
}

// Deletes the tables this map created itself. The earlier scope copies, the identifier value table
// and the unit copy maps are set to null without a delete, so their lifetime has to be managed
// outside the map.
VeriMapForCopy::~VeriMapForCopy()
{
    if (_eager_scopes) {
        // Past a refusal, the scopes of the nodes left out: no copy owns them.
        if (_refused) {
            // A scope is still in this set when MakeScopeCopy made it eagerly and no CopyScope
            // call has claimed it since.
            SetIterator iter;
            for (iter.First(_eager_scopes); SetItem *item = iter.Item(); iter.Next())
                delete static_cast<VeriScope *>(item->Key());
        }
        delete _eager_scopes;
    }
    delete _modports;
    delete _copied_classes;
    delete _copied_data_decls;
    delete _member_tables;
    _modports = nullptr;
    _copied_classes = nullptr;
    _copied_data_decls = nullptr;
    _member_tables = nullptr;
    _earlier_scope_copies = nullptr;
    _id_value_table = nullptr;
    _renamed_unit_id = nullptr;
    _unit_copy_maps = nullptr;
}

// Records a scope copied ahead of the node that will own it, as happens to child scopes during the
// copy of their parent. The entry stays until CopyScope claims the scope.
void VeriMapForCopy::NoteEagerScope(VeriScope *copy)
{
    if (!_eager_scopes) _eager_scopes = new Set(POINTER_HASH, 16);
    _eager_scopes->Insert(copy);
}

// Takes the scope off the eager list once a node receives it. Without this the destructor would
// delete a scope that a node already owns when the copy was refused. A null scope, or a map with
// no eager list, is accepted.
void VeriMapForCopy::ClaimScope(VeriScope *copy)
{
    if (_eager_scopes && copy) _eager_scopes->Remove(copy);
}

// Unlike GetValue, which gives null for an unmapped key, this falls back to the key itself. With
// only A mapped to A2, Repoint(A) gives A2 and Repoint(B) gives B, so links out of the copied tree
// keep their old target.
void *VeriMapForCopy::Repoint(const void *key) const
{
    if (!key) return nullptr;
    MapItem *item = GetItem(key);
    return item ? item->Value() : const_cast<void *>(key);
}

void VeriMapForCopy::AddModport(VeriModuleItem *item)
{
    if (!item) return;
    if (!_modports) _modports = new Array(0);
    _modports->InsertLast(item);
}

// The result has the same length and order as the input. Identifiers without an entry in id_map
// are carried over unchanged, through Repoint.
Array *VeriMapForCopy::TranslateIdArray(const Array *ids, const VeriMapForCopy &id_map)
{
    if (!ids) return nullptr;
    Array *result = new Array(ids->Size());
    for (unsigned i = 0; i < ids->Size(); i++) result->InsertLast(id_map.Repoint(ids->At(i)));
    return result;
}

// Stores the two-level table (outer key, then identifier to value) and copies its identifiers in
// advance. Each CopyId result is dropped here because the copy is found again through this map,
// both by the VeriScope copy constructor, which declares it, and by TranslateIdValueTable.
void VeriMapForCopy::SetIdValueTable(Map *table)
{
    _id_value_table = table;
    if (!table) return;
    MapIterator outer;
    for (outer.First(table); MapItem *item = outer.Item(); outer.Next()) {
        const Map *inner = static_cast<const Map *>(item->Value());
        if (!inner) continue;
        MapIterator iter;
        for (iter.First(inner); MapItem *entry = iter.Item(); iter.Next()) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(entry->Key());
            // Instances are not copied in advance. They need their map entry from elsewhere before
            // TranslateIdValueTable runs.
            if (id && !id->IsInst()) id->CopyId(*this, 1);
        }
    }
}

// Builds a second table keyed by the copied identifiers and makes it the current one. The values
// are carried over as they are, and the old table is left undeleted. An outer key without a
// mapping becomes null in the new table.
void VeriMapForCopy::TranslateIdValueTable()
{
    if (!_id_value_table) return;
    Map *old_table = _id_value_table;
    Map *table = new Map(POINTER_HASH, old_table->Size() ? old_table->Size() : 2);
    MapIterator outer;
    for (outer.First(old_table); MapItem *item = outer.Item(); outer.Next()) {
        const Map *inner = static_cast<const Map *>(item->Value());
        if (!inner) continue;
        MapItem *key_item = GetItem(item->Key());
        Map *new_inner = new Map(POINTER_HASH, inner->Size() ? inner->Size() : 2);
        MapIterator iter;
        for (iter.First(inner); MapItem *entry = iter.Item(); iter.Next()) {
            if (!entry->Key()) continue;
            void *new_id = GetValue(entry->Key());
            // Each identifier must have been mapped by now, which is why this step belongs after
            // the copying and not before it.
            DRAVIK_ASSERT(new_id);
            new_inner->Insert(new_id, entry->Value());
        }
        table->Insert(key_item ? key_item->Value() : nullptr, new_inner);
    }
    _id_value_table = table;
}

// Pairs the identifiers of two existing scopes by name, for this one level only. A name missing
// from the new scope gets no entry, and child or used scopes are left to MapScopeTreeIds.
void VeriMapForCopy::MapScopeIds(VeriScope *old_scope, VeriScope *new_scope)
{
    if (!old_scope || !new_scope || old_scope == new_scope) return;
    Insert(old_scope, new_scope);
    Map *old_decls = old_scope->GetDeclarations();
    Map *new_decls = new_scope->GetDeclarations();
    if (!old_decls || !new_decls) return;
    MapIterator iter;
    for (iter.First(old_decls); MapItem *item = iter.Item(); iter.Next())
        if (void *new_id = new_decls->GetValue(item->Key())) Insert(item->Value(), new_id);
}

namespace {

// Reverses the order of the entries of four pointers from first to the end of the array.
void ReverseEntries(Array &work, unsigned first)
{
    // Counts whole entries, not pointers. With first = 4 and a size of 16 there are 3 entries: the
    // one at 4 to 7 changes places with the one at 12 to 15, and the middle one stays. The four
    // pointers inside an entry keep their order.
    const unsigned n = (work.Size() - first) / 4;
    for (unsigned a = 0; a < n / 2; a++)
        for (unsigned k = 0; k < 4; k++) {
            const unsigned i = first + 4 * a + k, j = first + 4 * (n - 1 - a) + k;
            void *t = work.At(i);
            work.Insert(i, work.At(j));
            work.Insert(j, t);
        }
}

} // namespace

// Maps each scope reached, and its identifiers by name, to the counterpart in the new tree.
// skip_id gets no entry from its scope's declarations, and skip_scope is left out with everything
// below it. Both exceptions are passed down to child scopes, but not to used scopes.
void VeriMapForCopy::MapScopeTreeIds(VeriScope *old_scope, VeriScope *new_scope, VeriIdDef *skip_id,
                                     VeriScope *skip_scope)
{
    // The two scope trees in pre-order, the walk kept on a list of its own so that deep
    // nesting takes no stack: entries of four, a pair to map (old, new, skip id, skip scope)
    // or a used scope to map to its earlier copy (null, used, null, null), the next one last.
    Array work(16);
    auto push = [&work](VeriScope *a, VeriScope *b, VeriIdDef *id, VeriScope *skip) {
        work.InsertLast(a);
        work.InsertLast(b);
        work.InsertLast(id);
        work.InsertLast(skip);
    };
    push(old_scope, new_scope, skip_id, skip_scope);
    while (work.Size()) {
        // The four values come off in the reverse of the order in which push appended them, so the
        // two sequences must be changed together.
        VeriScope *skip = static_cast<VeriScope *>(work.RemoveLast());
        VeriIdDef *skipped_id = static_cast<VeriIdDef *>(work.RemoveLast());
        VeriScope *to = static_cast<VeriScope *>(work.RemoveLast());
        VeriScope *from = static_cast<VeriScope *>(work.RemoveLast());
        if (!from) {
            // A scope the copied one uses, mapped to its earlier copy unless already mapped.
            MapItem *mapped = GetItem(to);
            if (mapped && mapped->Value() != to) continue;
            VeriScope *s = _earlier_scope_copies ? static_cast<VeriScope *>(_earlier_scope_copies->GetValue(to)) : nullptr;
            if (!s || s == to) continue;
            // The owner gets its own entry here because the loop below covers only the identifiers
            // declared inside the scope.
            if (to->Owner() && s->Owner()) Insert(to->Owner(), s->Owner());
            from = to;
            to = s;
        }
        // A scope without a counterpart, one shared by both trees, and the scope to skip are
        // dropped together with their children and used scopes.
        if (!to || from == to || from == skip) continue;
        // When Insert returns zero, nothing below this pair is visited.
        if (!Insert(from, to)) continue;
        Map *old_decls = from->GetDeclarations();
        Map *new_decls = to->GetDeclarations();
        if (old_decls && new_decls) {
            MapIterator iter;
            for (iter.First(old_decls); MapItem *item = iter.Item(); iter.Next()) {
                if (item->Value() == skipped_id) continue;
                if (void *new_id = new_decls->GetValue(item->Key())) Insert(item->Value(), new_id);
            }
        }
        // The children after the used scopes, each list in reverse: they come off in order.
        Set *old_children = from->GetChildren();
        Set *new_children = to->GetChildren();
        // Children have no names to match by, so they are paired by position, which makes sense
        // only when both sets have the same size. With 3 old children against 2 new ones, none is
        // paired.
        if (old_children && new_children && old_children->Size() == new_children->Size()) {
            const unsigned first = work.Size();
            SetIterator a, b;
            a.First(old_children);
            b.First(new_children);
            for (; a.Item() && b.Item(); a.Next(), b.Next())
                push(static_cast<VeriScope *>(a.Item()->Key()), static_cast<VeriScope *>(b.Item()->Key()), skipped_id,
                     skip);
            ReverseEntries(work, first);
        }
        // Used scopes go on the list after the children, so they are handled first. With used
        // scopes U1 and U2 and children C1 and C2, the list ends as C2, C1, U2, U1 and is taken
        // from the back as U1, U2, C1, C2.
        if (Set *used = from->GetDependsOn()) {
            const unsigned first = work.Size();
            SetIterator iter;
            for (iter.First(used); SetItem *item = iter.Item(); iter.Next())
                push(nullptr, static_cast<VeriScope *>(item->Key()), nullptr, nullptr);
            ReverseEntries(work, first);
        }
    }
}

// Takes over the table pointers of the other map without copying the tables, so both maps then
// refer to the same ones. Nothing changes when the other map is null or has no member tables.
void VeriMapForCopy::MergeMemberTables(const VeriMapForCopy *other)
{
    if (!other || !other->_member_tables) return;
    if (!_member_tables) _member_tables = new Map(POINTER_HASH, 2);
    MapIterator iter;
    for (iter.First(other->_member_tables); MapItem *item = iter.Item(); iter.Next())
        _member_tables->Insert(item->Key(), item->Value(), 1);
}

// Looks up the copy by the address of the old table. Null means that no copy was recorded; the
// overload for Map tables searches the same _member_tables.
Array *VeriMapForCopy::GetMemberTableCopy(const Array *literals) const
{
    return _member_tables ? static_cast<Array *>(_member_tables->GetValue(literals)) : nullptr;
}

Map *VeriMapForCopy::GetMemberTableCopy(const Map *members) const
{
    return _member_tables ? static_cast<Map *>(_member_tables->GetValue(members)) : nullptr;
}

// Makes references into a used scope lead to its earlier copy: first the owner, then the member
// tables of the design unit around the substitute, then the scope tree itself. Both arguments must
// be non-null, since they are dereferenced at once.
void VeriMapForCopy::SubstituteScope(VeriScope *used, VeriScope *substitute)
{
    if (used->Owner() && substitute->Owner()) Insert(used->Owner(), substitute->Owner());
    if (_unit_copy_maps) {
        VeriIdDef *unit_id = substitute->GetContainingModule();
        const VeriModuleItem *unit = unit_id ? unit_id->GetModule() : nullptr;
        if (unit) MergeMemberTables(static_cast<const VeriMapForCopy *>(_unit_copy_maps->GetValue(unit)));
    }
    MapScopeTreeIds(used, substitute, nullptr, nullptr);
}

// ---- ReResolveIds ----

void ReResolveIds::VisitIdRef(VeriIdRef &node)
{
    // An unresolved reference, an identifier the map does not know and one mapped to itself are
    // all left alone, so only references to copied identifiers change.
    VeriIdDef *id = node.GetId();
    if (!id || !_id_map) return;
    MapItem *item = _id_map->GetItem(id);
    if (!item || item->Value() == id) return;
    node.SetReferencedVariable(static_cast<VeriIdDef *>(item->Value()));
}

void ReResolveIds::VisitSelectedName(VeriSelectedName &node)
{
    VeriIdDef *old_prefix_id = node.GetSuffixId();
    VeriIdDef *new_prefix_id = nullptr;
    if (VeriExpression *prefix = node.GetPrefix()) {
        // The prefix has to be visited before its identifier is read, because the visit may point
        // it at the copied identifier.
        prefix->Accept(*this);
        new_prefix_id = prefix->GetId();
    }
    if (new_prefix_id != old_prefix_id) node.SetSuffixId(new_prefix_id);
}

// ---- Scopes ----

namespace {

// Child scopes whose copies wait (old scope, its copy map, in pairs) while an outer scope copy
// runs: scopes nested deeper than the stack takes are copied one after the other by the
// outermost copy. A waiting scope asked for meanwhile is copied then and found later.
Array *waiting_scope_copies = nullptr;
// Depth of the scope constructions in progress. It returns to zero only when the outermost one
// ends, and that is the moment when the waiting list may be worked off.
unsigned scope_copies = 0;

} // namespace

// The entry for a node that takes ownership of the scope. The scope may have been copied eagerly
// before; either way it is claimed, so the map's destructor will not delete it.
VeriScope *VeriScope::CopyScope(const VeriScope *old_scope, VeriMapForCopy &id_map)
{
    VeriScope *copy = MakeScopeCopy(old_scope, id_map, 0);
    id_map.ClaimScope(copy);
    return copy;
}

// Looks in this map first, then among the earlier scope copies, and builds a new scope only when
// both fail. A nonzero eager means that no node owns the result yet, so the map has to keep track
// of it.
VeriScope *VeriScope::MakeScopeCopy(const VeriScope *old_scope, VeriMapForCopy &id_map, unsigned eager)
{
    if (!old_scope) return nullptr;
    if (VeriScope *copy = static_cast<VeriScope *>(id_map.GetValue(old_scope))) return copy;
    if (id_map._earlier_scope_copies)
        if (VeriScope *earlier = static_cast<VeriScope *>(id_map._earlier_scope_copies->GetValue(old_scope)))
            return earlier;
    // Counted before the constructor runs, because the constructor comes back here for the child
    // scopes. An outer scope sets the count to 1 and its child to 2; the child then leaves 1
    // behind and returns at once, without touching the waiting list.
    scope_copies++;
    VeriScope *copy = new VeriScope(*old_scope, id_map);
    if (eager) id_map.NoteEagerScope(copy);
    if (--scope_copies) return copy;
    // The pointer is tested on each pass because the call in the loop starts from a count of zero.
    // It can therefore empty and delete the list itself before it returns.
    while (waiting_scope_copies && waiting_scope_copies->Size()) {
        // The map was appended after its scope, so it comes off first. A waiting scope that was
        // copied in the meantime is found in the map and not built again.
        VeriMapForCopy *map = static_cast<VeriMapForCopy *>(waiting_scope_copies->RemoveLast());
        MakeScopeCopy(static_cast<const VeriScope *>(waiting_scope_copies->RemoveLast()), *map, 1);
    }
    delete waiting_scope_copies;
    waiting_scope_copies = nullptr;
    return copy;
}

// Copies the child now if the stack has room, else queues it. The result is not needed here, since
// the child's constructor attaches itself to its copied parent. The queue holds the address of
// id_map, so the map must outlive the outermost scope copy.
void VeriScope::CopyChildScope(const VeriScope *child, VeriMapForCopy &id_map)
{
    if (VeriNode::StackHasRoom()) {
        MakeScopeCopy(child, id_map, 1);
        return;
    }
    if (!waiting_scope_copies) waiting_scope_copies = new Array(16);
    waiting_scope_copies->InsertLast(const_cast<VeriScope *>(child));
    waiting_scope_copies->InsertLast(&id_map);
}

namespace {

// The name keys of an import or export table for the package scope G that stands for the
// old package scope P; pair_ids enters P's identifiers found by name in G.
Map *CopyNameMap(const Map *names, VeriScope *p, VeriScope *g, const VeriMapForCopy &id_map, unsigned exports)
{
    Map *copy = new Map(STRING_HASH, names->Size() ? names->Size() : 2);
    MapIterator iter;
    for (iter.First(names); MapItem *item = iter.Item(); iter.Next()) {
        const char *key = static_cast<const char *>(item->Key());
        const char *new_key = key;
        // A null key and the wildcard "*" name no single identifier, so they are kept as they are.
        if (key && g && !Strings::equal(key, "*")) {
            // The key is taken from the identifier that G declares or, failing that, exports. If G
            // has neither and this is an import table, the name comes from the mapped copy of P's
            // identifier. When that fails as well, and for exports not found in G, the old key
            // remains.
            VeriIdDef *found = g->FindLocal(key);
            if (!found) found = g->FindInExports(key);
            if (found) {
                new_key = found->Name();
            } else if (!exports && p) {
                VeriIdDef *old_found = p->FindLocal(key);
                if (!old_found) old_found = p->FindInExports(key);
                if (MapItem *mapped = old_found ? id_map.GetItem(old_found) : nullptr)
                    if (mapped->Value()) new_key = static_cast<VeriIdDef *>(mapped->Value())->Name();
            }
        }
        copy->Insert(new_key, item->Value(), 0, 1);
    }
    return copy;
}

} // namespace

// Builds the copy in numbered steps whose order matters, as later steps read mappings entered by
// earlier ones. Dimensions, initial values and port connections are not handled here but in
// CopyDeclarationDetails, and UpdateScopeLinks re-points links whose targets had no copy yet.
VeriScope::VeriScope(const VeriScope &old, VeriMapForCopy &id_map)
{
    InitFields(nullptr, nullptr);
    // The copy's import tables and declarations change what import indexes list.
    ImportsChanged();
    // 1. Flags; 2. the pair.
    _flags = old._flags;
    // Entered before anything else is copied, so that child scopes find this scope as their upper
    // one, and a request for the same old scope during construction gets this object instead of
    // starting another copy.
    id_map.Insert(&old, this);
    // 3. Upper scope, re-pointed.
    _upper = Repoint(old._upper, id_map);
    // If the old upper scope maps to this very scope, the link is cut. Otherwise the scope would
    // be its own parent and step 11 would make it its own child.
    if (_upper == this) _upper = nullptr;
    // 4. Owner: its copy, told its new scope.
    if (old._owner) {
        // Uses GetValue rather than Repoint, so that an owner not copied yet does not bring in the
        // old one. CopyDeclarationDetails looks for the owner again.
        if (VeriIdDef *owner = static_cast<VeriIdDef *>(id_map.GetValue(old._owner))) {
            _owner = owner;
            owner->SetScopeOfDeclaredItem(this);
        }
    }
    // 5. Declarations, each copied without its declaration parts. An identifier the map
    // already holds (copied in advance, not yet declared anywhere) is declared itself
    // rather than a second copy that no reference would reach.
    _declarations = old._declarations && old._declarations->Size() ? new Map(STRING_HASH, old._declarations->Size())
                                                                    : NoDeclarations();
    if (old._declarations) {
        MapIterator iter;
        for (iter.First(old._declarations); MapItem *item = iter.Item(); iter.Next()) {
            const VeriIdDef *old_id = static_cast<const VeriIdDef *>(item->Value());
            if (!old_id) continue;
            VeriIdDef *copy = nullptr;
            if (MapItem *mapped = id_map.GetItem(old_id)) {
                VeriIdDef *earlier = static_cast<VeriIdDef *>(mapped->Value());
                // An earlier copy is taken only while no scope declares it. One that is already
                // declared, or an identifier mapped to itself, leads to a fresh CopyId.
                if (earlier && !earlier->_declaring_scope && earlier != old_id) copy = earlier;
            }
            if (!copy) copy = old_id->CopyId(id_map, 0);
            // Declarations are keyed by name, so a copy without a name cannot be entered.
            if (!copy || !copy->Name()) continue;
            EnterDeclaration(copy, 1, StringKeyHash(copy->Name()));
            // This also marks a copy made in advance as taken, so that the test above will not
            // declare it in a second scope.
            copy->_declaring_scope = this;
        }
    }
    // 6. Used scopes.
    if (old._depends_on) {
        SetIterator iter;
        for (iter.First(old._depends_on); SetItem *item = iter.Item(); iter.Next()) {
            VeriScope *u = static_cast<VeriScope *>(item->Key());
            VeriScope *used = static_cast<VeriScope *>(id_map.GetValue(u));
            // A missing entry and a scope mapped to itself both mean that this map has no copy.
            // The earlier copies are tried next, and if there is none the old scope goes on being
            // used by both trees.
            if (!used || used == u) {
                VeriScope *s = id_map._earlier_scope_copies
                                   ? static_cast<VeriScope *>(id_map._earlier_scope_copies->GetValue(u))
                                   : nullptr;
                if (!s) s = u;
                // With package scope P copied earlier as G, this maps P and its identifiers to
                // G's, so expressions copied later refer to G. When s is still u there is nothing
                // to map.
                if (s != u) id_map.SubstituteScope(u, s);
                used = s;
            }
            if (!used || used == this) continue;
            if (!_depends_on) _depends_on = new Set(POINTER_HASH, 2);
            _depends_on->Insert(used);
            // The link is kept in both directions. A used scope that was not copied therefore
            // gains a dependant that belongs to the new tree.
            if (!used->_dependants) used->_dependants = new Set(POINTER_HASH, 2);
            used->_dependants->Insert(this);
        }
    }
    // 7. Package imports.
    if (old._imports) {
        _imports = new Map(POINTER_HASH, 2);
        MapIterator iter;
        for (iter.First(old._imports); MapItem *item = iter.Item(); iter.Next()) {
            VeriScope *p = static_cast<VeriScope *>(item->Key());
            const Map *names = static_cast<const Map *>(item->Value());
            VeriScope *g = static_cast<VeriScope *>(id_map.GetValue(p));
            if (!g || g == p) {
                g = id_map._earlier_scope_copies ? static_cast<VeriScope *>(id_map._earlier_scope_copies->GetValue(p))
                                                 : nullptr;
                if (!g) g = p;
                // When the old scope has used scopes, substitution is left to step 6. Without them
                // it is done here, before CopyNameMap reads the identifier mappings.
                if (g != p && !old._depends_on) id_map.SubstituteScope(p, g);
            }
            if (!names || !g) continue;
            Map *copied = CopyNameMap(names, p, g, id_map, 0);
            MapIterator name_iter;
            for (name_iter.First(copied); MapItem *entry = name_iter.Item(); name_iter.Next())
                if (entry->Key()) NoteImportName(static_cast<const char *>(entry->Key()));
            _imports->Insert(g, copied);
        }
    }
    // 8. Class prefix scope and the names visible through it; 9. base-class scope.
    const Rare &old_rare = old.Seen();
    // Own() is called only when there is something to store, while plain reads go through Seen().
    if (VeriScope *with_scope = Repoint(old_rare.with_scope, id_map)) Own().with_scope = with_scope;
    // The names are looked up again in the new prefix scope and taken from the identifiers found
    // there. A name that the scope does not declare is dropped at this point.
    if (old_rare.with_scope && old_rare.with_names && Seen().with_scope) {
        Set *names = new Set(STRING_HASH, old_rare.with_names->Size() ? old_rare.with_names->Size() : 2);
        SetIterator iter;
        for (iter.First(old_rare.with_names); SetItem *item = iter.Item(); iter.Next())
            if (VeriIdDef *found = Seen().with_scope->FindLocal(static_cast<const char *>(item->Key())))
                names->Insert(found->Name());
        Own().with_names = names;
    }
    if (VeriScope *base = Repoint(old_rare.base_class_scope, id_map)) Own().base_class_scope = base;
    // 10. Package exports.
    if (old.Seen().exports) {
        Own().exports = new Map(POINTER_HASH, 2);
        MapIterator iter;
        for (iter.First(old.Seen().exports); MapItem *item = iter.Item(); iter.Next()) {
            VeriScope *p = static_cast<VeriScope *>(item->Key());
            const Map *names = static_cast<const Map *>(item->Value());
            // The package key may be null. Such an entry is kept under a null key, and its names
            // then stay unchanged, because CopyNameMap has no scope to search.
            VeriScope *g = p ? static_cast<VeriScope *>(id_map.Repoint(p)) : nullptr;
            if (p && g == p && id_map._earlier_scope_copies)
                if (VeriScope *earlier = static_cast<VeriScope *>(id_map._earlier_scope_copies->GetValue(p))) g = earlier;
            if (!names) continue;
            Seen().exports->Insert(g, CopyNameMap(names, p, g, id_map, 1), 0, 1);
        }
    }
    // 11. A copied upper scope takes this one as a child.
    if (_upper && _upper != old._upper) InsertChild(_upper, this);
    // 12. The child scopes. The scope of a design unit the copy does not hold (a unit below
    // a compilation unit's scope) stays with that unit, and so does the scope of a struct
    // declared anew from this one's record (its type value owns it): no item of the copy
    // would own either.
    if (old._children) {
        SetIterator iter;
        for (iter.First(old._children); SetItem *item = iter.Item(); iter.Next()) {
            const VeriScope *child = static_cast<const VeriScope *>(item->Key());
            const VeriIdDef *owner = child ? child->_owner : nullptr;
            if (owner && owner->IsModuleId() && !id_map.GetItem(owner)) continue;
            if (child && (child->_flags & VeriRecordConstraint::kRedeclaredScope)) continue;
            // The child may be copied at once or only after the outermost scope is done, so
            // nothing after this point may count on its copy being there.
            CopyChildScope(child, id_map);
        }
    }
}

// Creates the set on the first child. It sets only the downward link; the child's _upper must
// already point to this scope.
void VeriScope::InsertChild(VeriScope *upper, VeriScope *child)
{
    if (!upper->_children) upper->_children = new Set(POINTER_HASH, 2);
    upper->_children->Insert(child);
}

// Completes the identifiers that the scope copy created bare. It goes through the old declarations
// and finds each copy in id_map, skipping those without one. Parts are added only where the copy
// lacks them, so a dimension or initial value already present is not replaced.
void VeriScope::CopyDeclarationDetails(VeriScope *new_scope, const VeriScope *old_scope, VeriMapForCopy &id_map)
{
    if (!new_scope || !old_scope || new_scope == old_scope) return;
    if (old_scope->_owner) {
        if (VeriIdDef *owner = static_cast<VeriIdDef *>(id_map.GetValue(old_scope->_owner))) {
            new_scope->_owner = owner;
            LinksChanged();
            owner->SetScopeOfDeclaredItem(new_scope);
        }
    }
    if (!old_scope->_declarations) return;
    MapIterator iter;
    for (iter.First(old_scope->_declarations); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *old_id = static_cast<const VeriIdDef *>(item->Value());
        VeriIdDef *copy = old_id ? static_cast<VeriIdDef *>(id_map.GetValue(old_id)) : nullptr;
        if (!copy || copy == old_id) continue;
        // An instance takes its dimensions with its connections (below).
        if (old_id->GetDimensions() && !copy->IsPrototypeId() && !copy->GetDimensions() && !copy->IsInst())
            copy->SetDimensions(Range(old_id->GetDimensions(), id_map));
        if (old_id->GetInitialValue() && !copy->IsPrototypeId() && !copy->GetInitialValue()) {
            VeriExpression *value = Expr(old_id->GetInitialValue(), id_map);
            // The copied expression needs an owner: a parameter or a variable takes it, and for a
            // genvar it is deleted. The last branch casts without a check, so any other identifier
            // that has an initial value must be a VeriVariable.
            if (copy->IsParam())
                static_cast<VeriParamId *>(copy)->SetInitialValueField(value);
            else if (copy->IsGenVar())
                delete value;
            else
                static_cast<VeriVariable *>(copy)->SetInitialValueField(value);
            // Null ranges are left out, so the new array can be shorter: three entries with one
            // null give two. The ranges are reached only when an initial value was copied in this
            // same pass.
            if (old_id->IsParam() && copy->IsParam()) {
                const Array *ranges = static_cast<const VeriParamId *>(old_id)->GetValueRanges();
                if (ranges && !static_cast<VeriParamId *>(copy)->GetValueRanges()) {
                    Array *new_ranges = new Array(ranges->Size() ? ranges->Size() : 1);
                    for (unsigned i = 0; i < ranges->Size(); i++) {
                        const VeriAmsRangeConstraint *r = static_cast<const VeriAmsRangeConstraint *>(ranges->At(i));
                        if (r) new_ranges->InsertLast(r->Copy(id_map));
                    }
                    static_cast<VeriParamId *>(copy)->SetValueRangesField(new_ranges);
                }
            }
        }
        // A named port gets its port expression instead of a linked variable or port connections.
        if (copy->GetClassId() == ID_VeriNamedPort) {
            copy->CopyNamedPortExpr(old_id, id_map);
        } else {
            if (VeriIdDef *linked = old_id->GetLinkedVariableId()) {
                MapItem *mapped = id_map.GetItem(linked);
                // Only a copy is linked: the old ring belongs to the old tree.
                if (mapped && mapped->Value() && mapped->Value() != linked)
                    copy->SetLinkedVariable(dynamic_cast<VeriVariable *>(static_cast<VeriIdDef *>(mapped->Value())));
            }
            if (old_id->IsInst()) copy->CopyPortConnects(old_id, id_map);
        }
    }
}

// A second pass for a copied scope tree, needed because a class prefix or base-class scope may
// have been copied only after the scope that refers to it. Passing the scope itself as old_scope
// updates the tree in place.
void VeriScope::UpdateScopeLinks(const VeriScope *old_scope, VeriMapForCopy &id_map)
{
    // The scope tree below is walked with a list of its own (copy, old scope, in pairs), so
    // that deep nesting takes no stack.
    Array work(16);
    work.InsertLast(this);
    work.InsertLast(const_cast<VeriScope *>(old_scope));
    while (work.Size()) {
        const VeriScope *old = static_cast<const VeriScope *>(work.RemoveLast());
        VeriScope *scope = static_cast<VeriScope *>(work.RemoveLast());
        // Whether the update is in place is decided by the root pair and then holds for the whole
        // walk.
        if (old) scope->UpdateOwnLinks(old, id_map, this == old_scope, work);
    }
}

// Updates the prefix and base-class links of one scope and appends its child pairs to work,
// leaving the descent to UpdateScopeLinks.
void VeriScope::UpdateOwnLinks(const VeriScope *old_scope, VeriMapForCopy &id_map, unsigned in_place, Array &work)
{
    // Tries the mapping of the old link first, then goes through the owner of the present one. If
    // base scope B has no entry but its class identifier C maps to C2, the link becomes the scope
    // that C2 declares. If both ways fail, it stays as it is.
    auto update = [&id_map](const VeriScope *old_link, VeriScope *&link) {
        if (!link) return;
        if (old_link) {
            if (VeriScope *copy = static_cast<VeriScope *>(id_map.GetValue(old_link))) {
                link = copy;
                return;
            }
        }
        if (link->_owner)
            if (VeriIdDef *owner = static_cast<VeriIdDef *>(id_map.GetValue(link->_owner)))
                if (VeriScope *scope = owner->ScopeOfDeclaredItem()) link = scope;
    };
    // Both links are null without a record, and update leaves a null link alone.
    if (_rare) {
        update(old_scope->Seen().with_scope, _rare->with_scope);
        if (_rare->with_scope && _rare->with_names) {
            // Comes after the link update, since the names are looked up in the new prefix scope.
            // The new set is filled before the old one is deleted, because its keys are still
            // being read.
            Set *names = new Set(STRING_HASH, _rare->with_names->Size() ? _rare->with_names->Size() : 2);
            SetIterator iter;
            for (iter.First(_rare->with_names); SetItem *item = iter.Item(); iter.Next()) {
                VeriIdDef *found = _rare->with_scope->FindLocal(static_cast<const char *>(item->Key()));
                // A name not found keeps its old key here, whereas the scope's copy constructor
                // drops it.
                names->Insert(found ? found->Name() : item->Key());
            }
            delete _rare->with_names;
            _rare->with_names = names;
        }
        update(old_scope->Seen().base_class_scope, _rare->base_class_scope);
    }
    if (!old_scope->_children) return;
    SetIterator iter;
    for (iter.First(old_scope->_children); SetItem *item = iter.Item(); iter.Next()) {
        VeriScope *child = static_cast<VeriScope *>(item->Key());
        VeriScope *copy = static_cast<VeriScope *>(id_map.GetValue(child));
        if (!copy) {
            // A scope updated in place (its own old scope) updates the children in place too.
            if (!in_place) continue;
            copy = child;
        }
        // Appended in the order copy, then old scope, which UpdateScopeLinks relies on when it
        // takes them off in reverse.
        work.InsertLast(copy);
        work.InsertLast(child);
    }
}

// ---- Node part ----

VeriTreeNode::VeriTreeNode(const VeriTreeNode &node, VeriMapForCopy &id_map) : VeriNode(), _linefile(node._linefile)
{
    // GetAttributes() is called only on nodes that may have attributes. Each instance is itself a
    // tree node, so copying it runs this constructor again for the instance and its specs. A null
    // instance keeps its place in the list.
    Array *attributes = node.MayHaveAttributes() ? node.GetAttributes() : nullptr;
    if (attributes && attributes->Size()) {
        Array *copies = new Array(attributes->Size());
        for (unsigned i = 0; i < attributes->Size(); i++) {
            const VeriAttributeInstance *instance = static_cast<const VeriAttributeInstance *>(attributes->At(i));
            copies->InsertLast(instance ? instance->Copy(id_map) : nullptr);
        }
        AddAttributeInstances(copies, 0);
    }
    // Comments are asked for only while a comment map exists. A comment is a tree node too, so its
    // copy also passes through this constructor.
    if (Array *comments = _comment_map ? node.GetComments() : nullptr) {
        Array *copies = new Array(comments->Size() ? comments->Size() : 1);
        for (unsigned i = 0; i < comments->Size(); i++) {
            const VeriCommentNode *comment = static_cast<const VeriCommentNode *>(comments->At(i));
            copies->InsertLast(comment ? new VeriCommentNode(*comment, id_map) : nullptr);
        }
        AddComments(copies, 0);
    }
}

// The text is duplicated through Dup, while column, sequence and placement are plain values taken
// over unchanged.
VeriCommentNode::VeriCommentNode(const VeriCommentNode &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _comment_string(Dup(node._comment_string)), _column(node._column),
      _sequence(node._sequence), _placement(node._placement)
{
}

VeriAttributeSpec *VeriAttributeSpec::Copy(VeriMapForCopy &id_map) const { return new VeriAttributeSpec(*this, id_map); }

// The name reference and the value are copied, but the owner starts as null. The
// VeriAttributeInstance that takes the spec sets it afterwards.
VeriAttributeSpec::VeriAttributeSpec(const VeriAttributeSpec &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _name(node._name ? new VeriIdRef(*node._name, id_map) : nullptr),
      _value(Expr(node._value, id_map)), _owner(nullptr)
{
}

VeriAttributeInstance *VeriAttributeInstance::Copy(VeriMapForCopy &id_map) const
{
    return new VeriAttributeInstance(*this, id_map);
}

// Rebuilds the table from copied specs, leaving out null ones. An instance without a table gets
// none, while an empty table stays an empty table.
VeriAttributeInstance::VeriAttributeInstance(const VeriAttributeInstance &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _specs(nullptr)
{
    if (!node._specs) return;
    _specs = new Map(STRING_HASH, node._specs->Size() ? node._specs->Size() : 2);
    MapIterator iter;
    for (iter.First(node._specs); MapItem *item = iter.Item(); iter.Next()) {
        const VeriAttributeSpec *spec = static_cast<const VeriAttributeSpec *>(item->Value());
        if (!spec) continue;
        VeriAttributeSpec *copy = spec->Copy(id_map);
        DRAVIK_ASSERT(!copy->GetOwner());
        // The key is the name of the copied spec, not that of the old one, so the new table does
        // not depend on the old tree for its keys.
        _specs->Insert(copy->GetAttributeName(), copy, 0, 1);
        copy->SetOwner(this);
    }
}

// ---- Array copies and family roots ----

namespace {

// A class that reached a family root has no copy of its own: a kernel assertion names it.
void NoCopyOfItsOwn(const VeriTreeNode *node)
{
    // A null node gives 0 and passes the assertion, while any nonzero class id fails it. The value
    // sits in a local variable, and the cast to void keeps that variable used even where the
    // assertion expands to nothing.
    const unsigned class_id = node ? node->GetClassId() : 0;
    (void)class_id;
    DRAVIK_ASSERT(class_id == 0 && "class without a copy of its own");
}

} // namespace

// Reached only by an expression class that does not override CopyExpr. Past the assertion the
// caller gets null rather than a partial copy.
VeriExpression *VeriExpression::CopyExpr(VeriMapForCopy &) const
{
    NoCopyOfItsOwn(this);
    return nullptr;
}

VeriName *VeriName::CopyName(VeriMapForCopy &) const
{
    NoCopyOfItsOwn(this);
    return nullptr;
}

// Sends the expression entry point on to CopyName, so a name class has to override just that one
// method to be copied correctly through either.
VeriExpression *VeriName::CopyExpr(VeriMapForCopy &id_map) const { return CopyName(id_map); }

VeriModuleItem *VeriModuleItem::CopyModuleItem(VeriMapForCopy &) const
{
    NoCopyOfItsOwn(this);
    return nullptr;
}

// The root for statements. A statement class must override CopyStmt, because the CopyModuleItem
// below leads here as well.
VeriStatement *VeriStatement::CopyStmt(VeriMapForCopy &) const
{
    NoCopyOfItsOwn(this);
    return nullptr;
}

// Lets a statement held in a list of module items be copied by its own CopyStmt.
VeriModuleItem *VeriStatement::CopyModuleItem(VeriMapForCopy &id_map) const { return CopyStmt(id_map); }

// Keeps order and length, so positions in the old and new lists correspond. A null list stays
// null, distinct from an empty one.
Array *VeriExpression::CopyExpressionArray(const Array *exprs, VeriMapForCopy &id_map)
{
    if (!exprs) return nullptr;
    Array *copy = new Array(exprs->Size());
    for (unsigned i = 0; i < exprs->Size(); i++) copy->InsertLast(Expr(static_cast<const VeriExpression *>(exprs->At(i)), id_map));
    return copy;
}

Array *VeriModuleItem::CopyModuleItemArray(const Array *items, VeriMapForCopy &id_map)
{
    if (!items) return nullptr;
    Array *copy = new Array(items->Size());
    for (unsigned i = 0; i < items->Size(); i++) copy->InsertLast(Item(static_cast<const VeriModuleItem *>(items->At(i)), id_map));
    return copy;
}

// Entries are cast to VeriStatement without a check, so the list may hold only statements. A list
// that mixes in other module items belongs in CopyModuleItemArray.
Array *VeriStatement::CopyStatementArray(const Array *stmts, VeriMapForCopy &id_map)
{
    if (!stmts) return nullptr;
    Array *copy = new Array(stmts->Size());
    for (unsigned i = 0; i < stmts->Size(); i++) copy->InsertLast(Stmt(static_cast<const VeriStatement *>(stmts->At(i)), id_map));
    return copy;
}
