// Scopes: declaration, lookup through enclosing scopes, classes and package imports, the
// links between scopes and their teardown.
#include "VeriScope.h"

#include <cstdint>
#include <cstring>

#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriTokens.h"
#include "veri_file.h"
#include "veri_yacc.h"

namespace {

const char *const WILDCARD = "*";

// Flag of a scope that has had a label declared in it (never cleared): a scope without one
// answers no label to the scopes below it.
constexpr unsigned kHoldsLabel = 1u << 16;
// Flag of a scope some scope has imported from (never cleared): its declarations are listed
// in import indexes.
constexpr unsigned kImportedFrom = 1u << 17;

// Identifiers taken out of a scope that others import from, while the import name maps of
// those others may still be keyed by their name strings: identifier -> that scope (one item
// per scope). Deleting or renaming such an identifier re-keys those maps before its name is
// freed; declaring it again in the scope, or deleting the scope, ends the entry.
Map *undeclared_import_keys = nullptr;

// The number of the upward look-up (FindHashed) running, 0 outside one, and the last number
// given. Within one look-up a label search of the name that found nothing stamps the scopes
// it passed, so the searches of the levels above end at them instead of walking the same
// empty scopes again (a name used deep in n nested empty scopes cost n^2 steps).
unsigned long long label_lookup = 0;
unsigned long long label_lookups = 0;

LineFileWord LocationOf(const VeriTreeNode *node) { return node ? node->Linefile() : 0; }

void *AsValue(LineFileWord word) { return reinterpret_cast<void *>(static_cast<uintptr_t>(word)); }

LineFileWord AsLocation(const MapItem *item)
{
    return item ? static_cast<LineFileWord>(reinterpret_cast<uintptr_t>(item->Value())) : 0;
}

// Scopes that a lookup through package imports or exports is working on. Packages that
// import or export each other (directly or in a ring) would otherwise recurse without end:
// a scope met again while it is being searched answers nothing.
// Marks a scope while one kind of look-up searches it, so that a look-up that leads back to
// a scope it is already searching ends there instead of recursing without bound.
enum ActiveLookup : unsigned { IMPORT_LOOKUP = 1, EXPORT_LOOKUP = 2, EXPLICIT_LOOKUP = 4, WITH_LOOKUP = 8 };

class ActiveScope {
public:
    ActiveScope(unsigned &marks, ActiveLookup kind) : _marks(marks), _kind(kind), _entered(!(marks & kind))
    {
        _marks |= kind;
    }
    ~ActiveScope()
    {
        if (_entered) _marks &= ~(unsigned)_kind;
    }
    unsigned Entered() const { return _entered; }

private:
    unsigned &_marks;
    ActiveLookup _kind;
    unsigned _entered;
};

// Replaces every key that is the very string old_key by new_key in the inner name maps
// (removes it without new_key).
void RekeyInnerMaps(Map *maps, const char *old_key, const char *new_key)
{
    if (!maps) return;
    MapIterator iter;
    for (iter.First(maps); MapItem *item = iter.Item(); iter.Next()) {
        Map *names = static_cast<Map *>(item->Value());
        if (!names) continue;
        for (MapItem *entry = names->GetItem(old_key); entry; entry = names->GetNextSameKeyItem(entry)) {
            if (entry->Key() != old_key) continue;
            void *value = entry->Value();
            names->RemoveItem(entry);
            if (new_key) names->Insert(new_key, value, 0, 1);
            break;
        }
    }
}

unsigned IsDesignUnitId(const VeriIdDef *id) { return id && id->IsModuleId() ? 1 : 0; }

// Inserts a scope into a set of scopes made on demand (children, dependencies).
void InsertScope(Set *&scopes, VeriScope *scope)
{
    if (!scopes) scopes = new Set(POINTER_HASH, 2);
    scopes->Insert(scope);
}

// Deletes a map made on demand after 'release' has freed what one entry owns.
template <class Release>
void DeleteOwningMap(Map *&map, Release release)
{
    if (!map) return;
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) release(item);
    delete map;
    map = nullptr;
}

// The name map of one package in an import or export table, made on demand.
Map *NameMapOf(Map *&maps, VeriScope *package_scope)
{
    if (!maps) maps = new Map(POINTER_HASH, 2);
    Map *names = static_cast<Map *>(maps->GetValue(package_scope));
    if (!names) {
        names = new Map(STRING_HASH, 2);
        maps->Insert(package_scope, names);
    }
    return names;
}

// Inserts the owner and the declared identifiers of the scope and, recursively, of the
// scopes below it, each scope only when 'enter' accepts it.
template <class Enter>
void CollectIdsBelow(const VeriScope *scope, Set *ids, Enter enter)
{
    if (!enter(scope)) return;
    if (scope->Owner()) ids->Insert(scope->Owner());
    MapIterator iter;
    for (iter.First(scope->GetDeclarations()); MapItem *item = iter.Item(); iter.Next()) ids->Insert(item->Value());
    SetIterator child;
    for (child.First(scope->GetChildren()); SetItem *item = child.Item(); child.Next())
        CollectIdsBelow(static_cast<const VeriScope *>(item->Key()), ids, enter);
}

// What a package scope makes visible under a name: its own declaration, else what it
// re-exports.
VeriIdDef *DeclaredOrExported(const VeriScope *package, const char *name)
{
    VeriIdDef *d = package->FindLocal(name);
    return d ? d : package->FindInExports(name);
}

// The first hit of a lookup for the lower-cased name, the name between backslashes and
// the lower-cased name between backslashes, in that order.
template <class Lookup>
VeriIdDef *FindByCaseForms(const char *name, Lookup lookup)
{
    char *lower = Strings::to_lower(Strings::dup(name));
    char *escaped = Strings::concat("\\", name, "\\");
    char *escaped_lower = Strings::concat("\\", lower, "\\");
    VeriIdDef *d = lookup(lower);
    if (!d) d = lookup(escaped);
    if (!d) d = lookup(escaped_lower);
    Strings::free(lower);
    Strings::free(escaped);
    Strings::free(escaped_lower);
    return d;
}

// What a wildcard import recorded at 'import_location' makes of the package's hit h for a
// reference at 'from': a reference above the import sees only what the package
// re-exports, and a name the package does not declare may still be re-exported by it.
VeriIdDef *SeenThroughWildcard(VeriScope *package, const char *name, VeriIdDef *h, const VeriTreeNode *from,
                               LineFileWord import_location)
{
    if (h && from && veri_file::GetImportLinefileCheck() && import_location &&
        LineFile::Precedes(from->Linefile(), import_location, 0))
        return package->FindInExports(name);
    return h ? h : package->FindInExports(name);
}

// The switches a look-up reads, each read again only after a variable was written (a
// look-up of a name no identifier has asks the first one).
RuntimeInt s_ignore_case_in_converted_package("veri_ignore_case_in_converted_veri_package");
RuntimeInt s_prefer_enclosing_class("veri_prefer_enclosing_class_over_base_class_members");

} // namespace

// ---- Index of the names a scope with many imports sees through them ----

// Built for a scope with this many imported packages or more; below that the walks over
// the imports are short.
constexpr unsigned kIndexedImports = 8;

// What a scope's imports make visible, for look-ups that would otherwise ask every imported
// package: for each name, the positions (in the order of the import table) of the packages
// whose import names hold it, and of the wildcard-imported packages that may declare it.
// Both are supersets: the look-ups run their own rules on the packages listed, in table
// order, and skip only packages that could give them nothing. A package's names are its
// declarations, its own name and the names it imports by name; packages that export, or are
// not plain packages, are listed for every name. Any change to what a package declares,
// imports or exports, or to an import table, other than a name a look-up adds here, makes
// every index stale.
struct VeriScope::ImportIndex {
    explicit ImportIndex(unsigned long at_epoch)
        : epoch(at_epoch), packages(8), maps(8), positions(POINTER_HASH, 8), wildcard(STRING_HASH, 64),
          named(STRING_HASH, 8), unlisted(2)
    {
    }
    ~ImportIndex()
    {
        DeleteLists(wildcard);
        DeleteLists(named);
    }
    ImportIndex(const ImportIndex &) = delete;
    ImportIndex &operator=(const ImportIndex &) = delete;

    static void DeleteLists(Map &lists)
    {
        MapIterator iter;
        for (iter.First(&lists); MapItem *item = iter.Item(); iter.Next()) delete static_cast<Array *>(item->Value());
    }
    static const Array *ListOf(const Map &lists, const char *name, unsigned hash)
    {
        const MapItem *item = lists.GetItemWithHash(name, hash);
        return item ? static_cast<const Array *>(item->Value()) : nullptr;
    }
    // Adds the position to the name's ascending list (once).
    static void AddPosition(Map &lists, const char *name, uintptr_t at)
    {
        Array *list = static_cast<Array *>(lists.GetValue(name));
        if (!list) {
            list = new Array(1);
            lists.Insert(name, list);
        }
        unsigned i = list->Size();
        while (i && reinterpret_cast<uintptr_t>(list->At(i - 1)) > at) i--;
        if (i && reinterpret_cast<uintptr_t>(list->At(i - 1)) == at) return;
        list->Insert(i, reinterpret_cast<void *>(at));
    }

    // Lists the package and its import names at the next position.
    void Add(VeriScope *package, Map *names);

    // The packages and import name maps at the positions of two ascending lists, in table
    // order, as pairs; copied out, as the look-ups on them may make the index stale.
    void Collect(const Array *a, const Array *b, Array &pairs) const
    {
        unsigned i = 0;
        unsigned j = 0;
        const unsigned na = a ? a->Size() : 0;
        const unsigned nb = b ? b->Size() : 0;
        while (i < na || j < nb) {
            const uintptr_t pa = i < na ? reinterpret_cast<uintptr_t>(a->At(i)) : UINTPTR_MAX;
            const uintptr_t pb = j < nb ? reinterpret_cast<uintptr_t>(b->At(j)) : UINTPTR_MAX;
            const uintptr_t at = pa < pb ? pa : pb;
            if (pa == at) i++;
            if (pb == at) j++;
            pairs.InsertLast(packages.At(static_cast<unsigned>(at)));
            pairs.InsertLast(maps.At(static_cast<unsigned>(at)));
        }
    }

    unsigned long epoch;
    Array packages;   // the imported packages, in table order
    Array maps;       // their import name maps
    Map positions;    // package -> position + 1
    Map wildcard;     // name -> positions of wildcard-imported packages that declare it
    Map named;        // name -> positions whose import names hold it
    Array unlisted;   // positions of wildcard-imported packages listed for every name
};

namespace {

unsigned long import_epoch = 1;
unsigned long import_maps_freed = 1;

// 1 when a wildcard import of the package shows at most its declarations, its own name
// and the names it imports itself by name: a plain package that exports nothing.
unsigned ShowsOnlyItsNames(const VeriScope *package)
{
    const VeriIdDef *owner = package->Owner();
    if (!owner || !owner->IsUnitIdOfPackage() || owner->IsCompilationUnitId()) return 0;
    const VeriModule *module = owner->GetModule();
    if (module && module->IsConvertedPackage()) return 0;
    return !package->GetExports() && !package->GetWithScope() && !package->IsEmptyScope() && package->GetDeclarations();
}

} // namespace

namespace {

// Counts the changes that can make a scope stop being passed by the upward look-up (links,
// owners, imports, rare parts, a first declaration).
unsigned long long pass_epoch = 1;

// ---- Look-up memo of nested units ----
// A name looked up from deep in units nested in one another (modules in modules) that no
// unit on the way declares would walk every unit above. A unit scope nested two or more deep
// keeps, for the names last looked up through it, the first scope above it that the walk
// must ask again: the walks above it met no declaration of the name, no import, no class
// hierarchy, no rare part and no owner of the name (so no answer there depends on where the
// reference stands). The memo holds while no link, owner, import or rare part changed
// (memo_epoch) and no identifier of the name's hash group was declared or undeclared
// anywhere (name_epochs).
constexpr unsigned kMemoSlots = 4096;
constexpr unsigned kNameEpochs = 4096;
constexpr unsigned kMemoNameLength = 48;
struct LookupMemo {
    const VeriScope *scope = nullptr;
    unsigned hash = 0;
    unsigned name_epoch = 0;
    unsigned long long epoch = 0;
    VeriScope *next = nullptr;  // null: the walk ends above
    char name[kMemoNameLength];
};
LookupMemo *lookup_memos = nullptr;
unsigned long long memo_epoch = 1;
unsigned name_epochs[kNameEpochs];

inline unsigned NameEpochSlot(unsigned hash) { return hash & (kNameEpochs - 1); }

LookupMemo &MemoSlot(const VeriScope *scope, unsigned hash)
{
    if (!lookup_memos) lookup_memos = new LookupMemo[kMemoSlots];
    const uintptr_t mixed = (reinterpret_cast<uintptr_t>(scope) >> 4) * 0x9E3779B97F4A7C15ull;
    return lookup_memos[(static_cast<unsigned>(mixed >> 32) ^ hash) & (kMemoSlots - 1)];
}

// The memo of the name above the scope: 1 and the next scope to ask when it holds.
unsigned RecalledMemo(const VeriScope *scope, const char *name, unsigned hash, VeriScope **next)
{
    if (!lookup_memos) return 0;
    const LookupMemo &memo = MemoSlot(scope, hash);
    if (memo.scope != scope || memo.hash != hash || memo.epoch != memo_epoch ||
        memo.name_epoch != name_epochs[NameEpochSlot(hash)] || !Strings::equal(memo.name, name))
        return 0;
    *next = memo.next;
    return 1;
}

void KeepMemo(const VeriScope *scope, const char *name, unsigned hash, VeriScope *next)
{
    const unsigned long length = Strings::len(name);
    if (length >= kMemoNameLength) return;
    LookupMemo &memo = MemoSlot(scope, hash);
    memo.scope = scope;
    memo.hash = hash;
    memo.name_epoch = name_epochs[NameEpochSlot(hash)];
    memo.epoch = memo_epoch;
    memo.next = next;
    memcpy(memo.name, name, length + 1);
}

} // namespace

void VeriScope::ImportsChanged()
{
    import_epoch++;
    pass_epoch++;
    memo_epoch++;
}

void VeriScope::NameDeclaredOrUndeclared(unsigned hash) { name_epochs[NameEpochSlot(hash)]++; }

namespace {

// Counts the changes of upper links and owners, and the scopes freed.
unsigned long long links_epoch = 1;

// The last answer of one walk up to an owner of a kind: a walk from a scope below the scope
// asked last stops there while no link changed, so the declarations of nested blocks, each
// asking one level below the one before, take a step each instead of a walk to the unit.
struct ContainingMemo {
    const VeriScope *scope = nullptr;
    VeriIdDef *found = nullptr;
    unsigned long long epoch = 0;
};
ContainingMemo unit_memo;
ContainingMemo subprogram_memo;
ContainingMemo interface_memo;

// kind(owner) is 1 for the owner sought, -1 for one no such owner is around (the walk ends
// with none), 0 to go on.
template <class Kind>
VeriIdDef *ContainingOwner(const VeriScope *from, ContainingMemo &memo, Kind kind)
{
    VeriIdDef *found = nullptr;
    const unsigned memo_holds = memo.epoch == links_epoch;
    for (const VeriScope *s = from; s; s = s->Upper()) {
        if (memo_holds && s == memo.scope) {
            found = memo.found;
            break;
        }
        VeriIdDef *owner = s->Owner();
        const int verdict = owner ? kind(owner) : 0;
        if (verdict) {
            found = verdict > 0 ? owner : nullptr;
            break;
        }
    }
    memo = {from, found, links_epoch};
    return found;
}

} // namespace

void VeriScope::LinksChanged()
{
    links_epoch++;
    pass_epoch++;
    memo_epoch++;
}

VeriScope::Rare *VeriScope::NewRare()
{
    pass_epoch++;
    memo_epoch++;
    return new Rare;
}

VeriScope *VeriScope::UpperNotPassed() const
{
    // A loop, so that a run of thousands of passed scopes nests no calls; every scope of the
    // run keeps the answer.
    const VeriScope *s = _upper;
    while (s && s->PassedByLookUp() && s->_not_passed_epoch != pass_epoch) s = s->_upper;
    VeriScope *target = s && s->PassedByLookUp() ? s->_not_passed : const_cast<VeriScope *>(s);
    for (const VeriScope *t = this; t && t != s; t = t->_upper) {
        t->_not_passed = target;
        t->_not_passed_epoch = pass_epoch;
    }
    return target;
}
unsigned long VeriScope::ImportMapsFreed() { return import_maps_freed; }

// Defined before its callers, so that the common case (few imports) is decided in line.
inline VeriScope::ImportIndex *VeriScope::CurrentImportIndex() const
{
    if (!_imports || _imports->Size() < kIndexedImports) return nullptr;
    return RefreshedImportIndex();
}

VeriScope::ImportIndex *VeriScope::RefreshedImportIndex() const
{
    if (VeriNode::IsRtlElabMode()) return nullptr;
    if (_import_index && _import_index->epoch == import_epoch) return _import_index;
    delete _import_index;
    ImportIndex *index = _import_index = new ImportIndex(import_epoch);
    MapIterator iter;
    for (iter.First(_imports); MapItem *item = iter.Item(); iter.Next())
        index->Add(static_cast<VeriScope *>(item->Key()), static_cast<Map *>(item->Value()));
    return index;
}

void VeriScope::ImportIndex::Add(VeriScope *package, Map *names)
{
    const uintptr_t at = packages.Size();
    packages.InsertLast(package);
    maps.InsertLast(names);
    positions.Insert(package, reinterpret_cast<void *>(at + 1));
    if (!names) return;
    MapIterator each;
    for (each.First(names); MapItem *entry = each.Item(); each.Next()) {
        const char *key = static_cast<const char *>(entry->Key());
        if (!Strings::equal(key, WILDCARD)) AddPosition(named, key, at);
    }
    if (!names->GetItem(WILDCARD)) return;
    if (!package || !ShowsOnlyItsNames(package)) {
        unlisted.InsertLast(reinterpret_cast<void *>(at));
        return;
    }
    MapIterator decls;
    for (decls.First(package->_declarations); MapItem *entry = decls.Item(); decls.Next())
        AddPosition(wildcard, static_cast<const char *>(entry->Key()), at);
    if (package->_owner->Name()) AddPosition(wildcard, package->_owner->Name(), at);
    MapIterator own;
    for (own.First(package->_imports); MapItem *used = own.Item(); own.Next()) {
        MapIterator each_used;
        for (each_used.First(static_cast<Map *>(used->Value())); MapItem *entry = each_used.Item(); each_used.Next()) {
            const char *key = static_cast<const char *>(entry->Key());
            if (!Strings::equal(key, WILDCARD)) AddPosition(wildcard, key, at);
        }
    }
}

void VeriScope::TakeIntoImportIndex(VeriScope *package, Map *names, unsigned new_package)
{
    // Indexes that list this scope's names see its imports.
    if (_flags & kImportedFrom) {
        ImportsChanged();
        return;
    }
    if (!_import_index || _import_index->epoch != import_epoch) return;
    // A package new to the table that comes last in it takes the next position.
    MapIterator last;
    last.Last(_imports);
    if (new_package && last.Item() && last.Item()->Key() == package) {
        _import_index->Add(package, names);
        return;
    }
    delete _import_index;
    _import_index = nullptr;
}

void VeriScope::NoteImportedName(const VeriScope *package, const char *name) const
{
    // Indexes list the names a package imports itself.
    if (_flags & kImportedFrom) ImportsChanged();
    if (!_import_index || _import_index->epoch != import_epoch || !name) return;
    if (const void *at = _import_index->positions.GetValue(package))
        ImportIndex::AddPosition(_import_index->named, name, reinterpret_cast<uintptr_t>(at) - 1);
}

unsigned VeriScope::MakeImportExplicit(const VeriScope *package, Map *names, const VeriIdDef *id)
{
    NoteImportName(id->Name());
    const unsigned added = names->Insert(id->Name(), AsValue(AsLocation(names->GetItem(WILDCARD))));
    NoteImportedName(package, id->Name());
    return added;
}

namespace {

// The class scopes being read, outermost first.
Array *open_class_bodies = nullptr;

// An import by use waiting for the end of the class bodies the read lies in: 'inner' and
// 'outer' are the positions in open_class_bodies of the innermost class still to be asked
// and of the outermost one.
struct DeferredImport {
    const VeriTreeNode *from;
    VeriScope *importer;
    const VeriScope *package;
    Map *names;
    const VeriIdDef *id;
    unsigned inner;
    unsigned outer;
};
Array *deferred_imports = nullptr;

int OpenClassPosition(const VeriScope *scope)
{
    for (unsigned i = open_class_bodies ? open_class_bodies->Size() : 0; i-- > 0;)
        if (open_class_bodies->At(i) == scope) return (int)i;
    return -1;
}

} // namespace

void VeriScope::OpenClassBody(VeriScope *scope)
{
    if (!scope) return;
    if (!open_class_bodies) open_class_bodies = new Array(4);
    open_class_bodies->InsertLast(scope);
}

unsigned VeriScope::DefersImportToClassEnd(VeriScope *importer, const VeriScope *package, Map *names,
                                           const VeriIdDef *id, const VeriTreeNode *from) const
{
    if (!open_class_bodies || !open_class_bodies->Size()) return 0;
    // The classes the resolution at the unit's end asks for a later member: those around the
    // reading scope (items of a class body keep their declaration order), up to a scope with
    // imports or a with clause of its own.
    int inner = -1, outer = -1;
    for (const VeriScope *s = this; s && s != importer; s = s->_upper) {
        if (s->_imports || s->GetWithScope()) break;
        const int at = s == this ? -1 : OpenClassPosition(s);
        if (at < 0) continue;
        if (inner < 0) inner = at;
        outer = at;
    }
    if (inner < 0) return 0;
    if (!deferred_imports) deferred_imports = new Array(8);
    deferred_imports->InsertLast(new DeferredImport{from, importer, package, names, id, (unsigned)inner, (unsigned)outer});
    return 1;
}

void VeriScope::CloseClassBody(VeriScope *scope)
{
    const int at = OpenClassPosition(scope);
    if (at < 0) return;
    // Classes left open inside it (a syntax error; their scopes may be gone) end with it,
    // innermost first, and the imports waiting for them are dropped.
    for (unsigned level = open_class_bodies->Size(); level-- > (unsigned)at;) {
        VeriScope *cls = static_cast<VeriScope *>(open_class_bodies->RemoveLast());
        const unsigned left_open = level > (unsigned)at;
        unsigned kept = 0;
        for (unsigned i = 0; deferred_imports && i < deferred_imports->Size(); i++) {
            DeferredImport *record = static_cast<DeferredImport *>(deferred_imports->At(i));
            if (record->inner < level) {
                deferred_imports->Insert(kept++, record);
                continue;
            }
            // The map is still the importer's while the package is imported there.
            Map *names = !left_open && record->importer->_imports
                             ? static_cast<Map *>(record->importer->_imports->GetValue(record->package))
                             : nullptr;
            unsigned done = names != record->names;
            if (!done) {
                const VeriIdDef *member = cls->FindLocal(record->id->Name());
                done = member && member != record->id && member->GetDeclaringScope() == cls;
            }
            if (!done && record->outer == level) {
                record->importer->MakeImportExplicit(record->package, record->names, record->id);
                done = 1;
            }
            if (done) {
                delete record;
                continue;
            }
            record->inner = level - 1;
            deferred_imports->Insert(kept++, record);
        }
        if (deferred_imports) deferred_imports->Remove(kept, deferred_imports->Size() - kept);
    }
}

Map *VeriScope::TakeDeferredImport(const VeriTreeNode *node)
{
    for (unsigned i = 0; node && deferred_imports && i < deferred_imports->Size(); i++) {
        DeferredImport *record = static_cast<DeferredImport *>(deferred_imports->At(i));
        if (record->from != node) continue;
        delete record;
        deferred_imports->Remove(i);
        // The import was never made, so there is nothing to withdraw from its names (another
        // read may have made it since): an empty map stands for them.
        static Map *nothing_made = new Map(STRING_HASH);
        return nothing_made;
    }
    return nullptr;
}

void VeriScope::ForgetClassBodies()
{
    for (unsigned i = 0; deferred_imports && i < deferred_imports->Size(); i++)
        delete static_cast<DeferredImport *>(deferred_imports->At(i));
    delete deferred_imports;
    deferred_imports = nullptr;
    delete open_class_bodies;
    open_class_bodies = nullptr;
}

// ---- Construction and destruction ----

const VeriScope::Rare VeriScope::kNoRare;

void VeriScope::InitFields(VeriScope *upper, VeriIdDef *owner)
{
    _upper = upper;
    _owner = owner;
    _declarations = nullptr;
    _depends_on = nullptr;
    _dependants = nullptr;
    _children = nullptr;
    _imports = nullptr;
    _import_index = nullptr;
    _flags = 1u << 6;
    _active_lookups = 0;
    _rare = nullptr;
}

VeriScope::VeriScope(VeriScope *upper, VeriIdDef *owner)
{
    InitFields(upper, owner);
    DRAVIK_ASSERT(this != _upper);
    if (_upper == this) _upper = nullptr;
    _declarations = NoDeclarations();
    if (_owner) _owner->SetScopeOfDeclaredItem(this);
    if (_upper) InsertScope(_upper->_children, this);
    DeclareAmsSystemParameters();
}

VeriScope::VeriScope(unsigned empty_flag, VeriScope *upper)
{
    InitFields(upper, nullptr);
    DRAVIK_ASSERT(this != upper);
    if (_upper == this) _upper = nullptr;
    _flags |= empty_flag & 1u;
    _declarations = NoDeclarations();
    if (_upper) InsertScope(_upper->_children, this);
}

void VeriScope::DeleteNameMaps(Map *maps)
{
    DeleteOwningMap(maps, [](MapItem *item) { delete static_cast<Map *>(item->Value()); });
}

VeriScope::~VeriScope()
{
    // 0. Identifiers once undeclared here no longer re-key the maps of this scope's users.
    if (undeclared_import_keys) ForgetUndeclaredKeys(nullptr, this);
    // 1. Units this one uses forget it.
    while (_depends_on && _depends_on->Size()) {
        VeriScope *used = static_cast<VeriScope *>(_depends_on->GetAt(0));
        _depends_on->Remove(used);
        if (_imports) {
            delete static_cast<Map *>(_imports->GetValue(used));
            _imports->Remove(used);
        }
        if (used->_dependants) used->_dependants->Remove(this);
    }
    delete _depends_on;
    _depends_on = nullptr;
    // What the imports of other scopes show may change with this one gone, and the walks up
    // through it.
    ImportsChanged();
    LinksChanged();
    import_maps_freed++;
    delete _import_index;
    _import_index = nullptr;

    // 2. Units that use this one are dropped for re-analysis.
    if (_dependants && _dependants->Size()) DropDependants();
    delete _dependants;
    _dependants = nullptr;

    // 3. Leave the upper scope.
    if (_upper && _upper->_children) _upper->_children->Remove(this);
    _upper = nullptr;

    // 4. Children stay (their nodes own them) without an upper scope.
    // In slot order, walked rather than taken from the front: the freed slots would be passed
    // again for every child.
    while (_children && _children->Size()) {
        SetIterator iter;
        for (iter.First(_children); SetItem *item = iter.Item(); iter.Next()) {
            VeriScope *child = static_cast<VeriScope *>(item->Key());
            _children->Remove(child);
            if (child->_upper && child->_upper != this && child->_upper->_children)
                child->_upper->_children->Remove(child);
            child->_upper = nullptr;
        }
    }
    delete _children;
    _children = nullptr;
    LinksChanged();

    // 5. The owner no longer names this region; a label that owns it must not delete it again.
    if (_owner && _owner->ScopeOfDeclaredItem() == this) _owner->SetScopeOfDeclaredItem(nullptr);
    if (_owner && _owner->LocalScope() == this) _owner->SetLocalScope(nullptr);

    // 6. The declared identifiers go with the scope.
    Map *declarations = _declarations;
    _declarations = nullptr;
    if (declarations) {
        MapIterator iter;
        for (iter.First(declarations); MapItem *item = iter.Item(); iter.Next())
            static_cast<VeriIdDef *>(item->Value())->_declaring_scope = nullptr;
        for (iter.First(declarations); MapItem *item = iter.Item(); iter.Next())
            delete static_cast<VeriIdDef *>(item->Value());
        if (declarations != NoDeclarations()) delete declarations;
    }
    _owner = nullptr;

    // 7. Imports and with-clause links.
    DeleteNameMaps(_imports);
    _imports = nullptr;
    if (!_rare) return;
    _rare->with_scope = nullptr;
    delete _rare->with_names;
    _rare->with_names = nullptr;
    _rare->base_class_scope = nullptr;

    // 8. Exports and per-scope data.
    DeleteOwningMap(_rare->constraint_cache,
                    [](MapItem *item) { VeriNode::DeleteNodeArray(static_cast<Array *>(item->Value())); });
    DeleteNameMaps(_rare->exports);
    _rare->exports = nullptr;
    delete _rare->elab_scope_values;
    delete _rare->elab_ids;
    _rare->elab_scope_values = nullptr;
    _rare->elab_ids = nullptr;
    DeleteOwningMap(_rare->dpi_methods, [](MapItem *item) { Strings::free(static_cast<char *>(item->Key())); });
    delete _rare;
    _rare = nullptr;
}

// ---- Links ----

void VeriScope::AddChildScope(VeriScope *child)
{
    if (!child) return;
    DRAVIK_ASSERT(child->_upper == this);
    if (child->_upper != this) return;
    InsertScope(_children, child);
}

void VeriScope::RemoveChildScope(VeriScope *child)
{
    if (!child) return;
    if (_children) _children->Remove(child);
    child->_upper = nullptr;
    LinksChanged();
}

void VeriScope::SetUpper(VeriScope *upper)
{
    if (upper == _upper) return;
    // The scopes form a tree: an upper scope inside this one would close a ring.
    for (const VeriScope *s = upper; s; s = s->_upper) {
        DRAVIK_ASSERT(s != this);
        if (s == this) return;
    }
    if (_upper && _upper->_children) _upper->_children->Remove(this);
    _upper = upper;
    LinksChanged();
    if (_upper) InsertScope(_upper->_children, this);
}

void VeriScope::SetBaseClassScope(VeriScope *scope)
{
    if (scope != this && (scope || _rare)) Own().base_class_scope = scope;
}

void VeriScope::SetWithNames(Set *names)
{
    if (names == Seen().with_names) return;
    delete Seen().with_names;
    Own().with_names = names;
}

VeriScope *VeriScope::GetRootScope() const
{
    const VeriScope *s = this;
    while (s->_upper) s = s->_upper;
    return const_cast<VeriScope *>(s);
}

// ---- Declaration ----

Map *VeriScope::NoDeclarations()
{
    static Map *const empty = new Map(STRING_HASH, 2);
    return empty;
}

unsigned VeriScope::DeclareHere(VeriIdDef *id, unsigned force_insert, VeriIdDef **existing)
{
    if (existing) *existing = nullptr;
    if (!_declarations || !id || !id->Name()) return 0;
    return DeclareHashed(id, force_insert, existing, VeriIdDef::NameHash(id), 0);
}

unsigned VeriScope::DeclareAbsent(VeriIdDef *id, unsigned hash, VeriIdDef **existing)
{
    if (existing) *existing = nullptr;
    if (!_declarations || !id || !id->Name()) return 0;
    // Through an import the answer may depend on where the name was asked: asked again.
    if (_imports) return DeclareHashed(id, 0, existing, hash, 0);
    DRAVIK_COSTLY_ASSERT(!FindLocalHashed(id->Name(), hash, nullptr, nullptr));
    return DeclareHashed(id, 0, existing, hash, 1);
}

unsigned VeriScope::DeclareHashed(VeriIdDef *id, unsigned force_insert, VeriIdDef **existing, unsigned hash,
                                  unsigned absent)
{
    // An identifier belongs to one scope only: entering it twice would delete it twice.
    if (id->_declaring_scope) {
        if (existing) *existing = id;
        return 0;
    }
    if (!id->IsGenVar()) _flags &= ~1u;
    if (_declarations == NoDeclarations()) {
        _declarations = new Map(STRING_HASH, 2);
        pass_epoch++;
    }
    if (!force_insert) {
        if (VeriIdDef *found = absent ? nullptr : FindLocalHashed(id->Name(), hash, nullptr, nullptr)) {
            if (existing) *existing = found;
            return 0;
        }
        // FindLocal answers any entry of the name, so there is none to report, and the
        // table holds none to look for again.
        EnterDeclaration(id, 0, hash);
    } else {
        if (existing) *existing = static_cast<VeriIdDef *>(_declarations->GetValue(id->Name()));
        // A forced entry goes in beside an existing one of the name.
        EnterDeclaration(id, force_insert, hash);
    }
    id->_declaring_scope = this;
    if (undeclared_import_keys) ForgetUndeclaredKeys(id, this);
    if (id->IsLabel()) _flags |= kHoldsLabel;
    if (_flags & kImportedFrom) ImportsChanged();
    return 1;
}

void VeriScope::EnterDeclaration(VeriIdDef *id, unsigned force, unsigned hash)
{
    _name_bits |= NameBit(hash);
    NameDeclaredOrUndeclared(hash);
    if (force) _declarations->Insert(id->Name(), id, 0, force);
    else _declarations->InsertAbsent(id->Name(), id, hash);
}

unsigned VeriScope::Declare(VeriIdDef *id, unsigned force_insert, VeriIdDef **existing)
{
    return DeclareHere(id, force_insert, existing);
}

unsigned VeriScope::DeclareBlockId(VeriIdDef *id, unsigned force_insert, VeriIdDef **existing)
{
    VeriScope *s = this;
    for (;;) {
        if (existing) *existing = nullptr;
        if (!id || !id->IsBlockId()) return 0;
        // A label's own region takes the first block label and is then no longer empty.
        if (s->_owner && s->_owner->IsLabelId() && (s->_flags & 1u)) {
            s->_flags &= ~1u;
            break;
        }
        if (!(s->_flags & 1u) || !s->_upper) break;
        s = s->_upper;
    }
    return s->DeclareHere(id, force_insert, existing);
}

unsigned VeriScope::Undeclare(VeriIdDef *id)
{
    if (!id || !_declarations || !id->Name()) return 0;
    for (MapItem *item = _declarations->GetItem(id->Name()); item; item = _declarations->GetNextSameKeyItem(item)) {
        if (item->Value() != id) continue;
        NameDeclaredOrUndeclared(StringKeyHash(id->Name()));
        unsigned result = _declarations->RemoveItem(item);
        if (id->_declaring_scope == this) id->_declaring_scope = nullptr;
        if (_flags & kImportedFrom) {
            ImportsChanged();
            ForgetUndeclaredKeys(id, this);
            if (!undeclared_import_keys) undeclared_import_keys = new Map(POINTER_HASH, 2);
            undeclared_import_keys->Insert(id, this, 0, 1);
        }
        return result;
    }
    return 0;
}

unsigned VeriScope::HasOnlyBlockIds() const
{
    if (!_declarations) return 1;
    MapIterator iter;
    for (iter.First(_declarations); MapItem *item = iter.Item(); iter.Next())
        if (!static_cast<VeriIdDef *>(item->Value())->IsBlockId()) return 0;
    return 1;
}

// ---- Local lookup ----

VeriModule *VeriScope::FindLocalExternUnit(const char *name) const
{
    if (!_declarations || !name) return nullptr;
    VeriModule *oldest = nullptr;
    for (MapItem *item = _declarations->GetItem(name); item; item = _declarations->GetNextSameKeyItem(item)) {
        const VeriIdDef *id = static_cast<VeriIdDef *>(item->Value());
        VeriModule *module = id->IsModuleId() ? id->GetModule() : nullptr;
        if (module && module->GetQualifier(VERI_EXTERN)) oldest = module;
    }
    return oldest;
}

VeriIdDef *VeriScope::FindLocalExact(const char *name, const VeriTreeNode *from, const VeriScope *from_scope,
                                     unsigned no_label_fallback) const
{
    return name ? FindLocalExactHashed(name, StringKeyHash(name), from, from_scope, no_label_fallback) : nullptr;
}

// The rare steps of FindLocalExactHashed live out of line, so that the common look-up (a
// name this scope declares or not, no with clause, no extern units) saves few registers.

VeriIdDef *VeriScope::FindThroughWithScope(const char *name) const
{
    ActiveScope guard(_active_lookups, WITH_LOOKUP);
    if (!guard.Entered()) return nullptr;
    VeriIdDef *h = Seen().with_scope->FindInClassHierarchy(name, nullptr, nullptr, 0);
    return h && (!Seen().with_names || Seen().with_names->Get(h->Name())) ? h : nullptr;
}

VeriIdDef *VeriScope::FirstFullDefinition(const MapItem *item) const
{
    VeriIdDef *oldest_extern = nullptr;
    for (; item; item = _declarations->GetNextSameKeyItem(item)) {
        VeriIdDef *id = static_cast<VeriIdDef *>(item->Value());
        const VeriModule *module = id->IsModuleId() ? id->GetModule() : nullptr;
        if (module && module->GetQualifier(VERI_EXTERN)) {
            oldest_extern = id;
            continue;
        }
        return id;
    }
    return oldest_extern;
}

unsigned VeriScope::HiddenUntilLater(const VeriIdDef *d, const VeriTreeNode *from, const VeriScope *from_scope) const
{
    if (!VeriNode::IsSystemVerilog() || !_owner->GetModule() || !_owner->GetModule()->IsCompilationUnit() || d->IsTask() ||
        d->IsFunction())
        return 0;
    const VeriIdDef *unit = from_scope->GetContainingModule();
    if (!unit) return 0;
    const VeriTreeNode *last_item = nullptr;
    const Array *items = unit->GetModule() ? unit->GetModule()->GetItems() : nullptr;
    for (unsigned i = items ? items->Size() : 0; i-- > 0;) {
        if ((last_item = static_cast<VeriTreeNode *>(items->At(i)))) break;
    }
    LineFileWord from_lf = from->Linefile();
    return LineFile::FileId(unit->Linefile()) == LineFile::FileId(from_lf) &&
                   !LineFile::Precedes(from_lf, unit->Linefile(), 0) &&
                   (!last_item || !LineFile::Precedes(last_item->Linefile(), from_lf, 0)) &&
                   LineFile::Precedes(from_lf, d->Linefile(), 0)
               ? 1
               : 0;
}

VeriIdDef *VeriScope::FindBoundInstance(const char *name) const
{
    const Array *bound = _owner->GetModule()->GetBoundInstantiations();
    for (unsigned i = 0; bound && i < bound->Size(); i++) {
        const VeriModuleItem *instantiation = static_cast<VeriModuleItem *>(bound->At(i));
        const Array *ids = instantiation ? instantiation->GetIds() : nullptr;
        for (unsigned j = 0; ids && j < ids->Size(); j++) {
            VeriIdDef *inst = static_cast<VeriIdDef *>(ids->At(j));
            if (inst && Strings::equal(inst->Name(), name)) return inst;
        }
    }
    return nullptr;
}

// 1 when FindLocalExactHashed surely answers nothing for a name of this hash, told from the
// scope's fields alone: no with clause, and no declarations or none in the name's hash group
// (nor its import names), no label to reach through empty scopes, no owner answering its own
// name and no bound instances. The upward walk passes such scopes without the call.
inline unsigned VeriScope::SurelyMisses(unsigned hash) const
{
    if (_rare && _rare->with_scope) return 0;
    if (!_declarations) return 1;
    return !MayHoldName(hash) && !(_flags & (1u | 1u << 9)) && !VeriNode::IsRtlElabMode();
}

// 1 when this package's scope surely gives no identifier for a name of this hash through an
// import (FindForImportHashed, then FindInExports): a package of the design's own, which
// declares nothing of the name's hash group and imports and exports nothing.
unsigned VeriScope::ImportSurelyMisses(unsigned hash) const
{
    if (MayHoldName(hash) || _imports || Seen().exports || !_owner) return 0;
    if (!_owner->IsUnitIdOfPackage() || _owner->IsCompilationUnitId()) return 0;
    const VeriModule *module = _owner->GetModule();
    return module && module->IsConvertedPackage() ? 0 : 1;
}

VeriIdDef *VeriScope::FindLocalExactHashed(const char *name, unsigned hash, const VeriTreeNode *from,
                                           const VeriScope *from_scope, unsigned no_label_fallback) const
{
    if (_rare && _rare->with_scope)
        if (VeriIdDef *h = FindThroughWithScope(name)) return h;
    if (!_declarations) return nullptr;

    // A full module definition wins over 'extern module' declarations of the name.
    const MapItem *item = MayHoldName(hash) ? _declarations->GetItemWithHash(name, hash) : nullptr;
    VeriIdDef *d = item ? static_cast<VeriIdDef *>(item->Value()) : nullptr;
    if (d && d->IsModuleId()) d = FirstFullDefinition(item);

    // Inside a unit of the same file, a compilation-unit declaration that comes after
    // the reference is not yet visible.
    if (d && from && from_scope && from_scope != this && _owner && HiddenUntilLater(d, from, from_scope)) return nullptr;

    if (!d) {
        if (_imports) d = FindInExplicitImportsHashed(name, hash, from);
        if (!d && !no_label_fallback) d = FindLabelThroughEmptyScopes(name);
    }
    if ((_flags & (1u << 9)) && _owner && Strings::equal(_owner->Name(), name)) return _owner;

    // During RTL elaboration a unit also sees the instances that bind directives put into it.
    if (VeriNode::IsRtlElabMode() && IsDesignUnitId(_owner) && _owner->GetModule())
        if (VeriIdDef *inst = FindBoundInstance(name)) return inst;
    return d;
}

VeriIdDef *VeriScope::FindLocalIgnoreCase(const char *name) const
{
    if (!name) return nullptr;
    VeriIdDef *d =
        FindByCaseForms(name, [this](const char *form) { return FindLocalExact(form, nullptr, nullptr, 0); });
    if (d || !_declarations) return d;
    MapIterator iter;
    for (iter.First(_declarations); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(item->Value());
        if (Strings::equal_nocase(id->Name(), name)) return id;
    }
    return nullptr;
}

VeriIdDef *VeriScope::FindLocal(const char *name, const VeriTreeNode *from, const VeriScope *from_scope) const
{
    return name ? FindLocalHashed(name, StringKeyHash(name), from, from_scope) : nullptr;
}

VeriIdDef *VeriScope::FindLocalHashed(const char *name, unsigned hash, const VeriTreeNode *from,
                                      const VeriScope *from_scope) const
{
    if (VeriIdDef *d = FindLocalExactHashed(name, hash, from, from_scope, 0)) return d;
    // The case-blind step is asked only while it is enabled (rarely): the call is left out.
    return IsDesignUnitId(_owner) && s_ignore_case_in_converted_package.Get() ? FindInConvertedPackage(name) : nullptr;
}

VeriIdDef *VeriScope::FindInConvertedPackage(const char *name) const
{
    // Packages converted from VHDL may be looked up without regard to case.
    if (!_owner->GetModule() || !_owner->GetModule()->IsConvertedPackage()) return nullptr;
    if (Strings::is_lower(name) || !s_ignore_case_in_converted_package.Get()) return nullptr;
    return FindLocalIgnoreCase(name);
}

VeriIdDef *VeriScope::FindLabelThroughEmptyScopes(const char *name) const
{
    const VeriScope *s = this;
    VeriIdDef *found = nullptr;
    for (;; s = s->_upper) {
        if (label_lookup && s->_label_miss == label_lookup) break;
        if (!(s->_flags & 1u) || !s->_upper) break;
        // Without a label of its own, an upper scope that is not empty ends the search as well.
        if (!(s->_upper->_flags & (kHoldsLabel | 1u))) break;
        VeriIdDef *id = s->_upper->_declarations ? static_cast<VeriIdDef *>(s->_upper->_declarations->GetValue(name))
                                                 : nullptr;
        if (id) {
            if (id->IsLabel()) found = id;
            break;
        }
    }
    // Every scope passed, the last one too, would have answered nothing.
    if (!found && label_lookup) {
        for (const VeriScope *t = this; t != s; t = t->_upper) t->_label_miss = label_lookup;
        s->_label_miss = label_lookup;
    }
    return found;
}

VeriIdDef *VeriScope::FindUpToUnit(const char *name) const
{
    for (const VeriScope *s = this; s; s = s->_upper) {
        if (VeriIdDef *d = s->FindLocal(name)) return d;
        if (IsDesignUnitId(s->_owner)) return nullptr;
    }
    return nullptr;
}

VeriIdDef *VeriScope::FindInUnnamedChildScopes(const char *name) const
{
    if (!name || !_children) return nullptr;
    SetIterator iter;
    for (iter.First(_children); SetItem *item = iter.Item(); iter.Next()) {
        const VeriScope *child = static_cast<VeriScope *>(item->Key());
        const char *owner_name = child->_owner ? child->_owner->Name() : nullptr;
        if (owner_name && owner_name[0] != ' ') continue;
        if (VeriIdDef *d = child->FindLocal(name)) return d;
        if (VeriIdDef *d = child->FindInUnnamedChildScopes(name)) return d;
    }
    return nullptr;
}

VeriIdDef *VeriScope::FindInUnnamedChildScopesIgnoreCase(const char *name) const
{
    if (!name) return nullptr;
    return FindByCaseForms(name, [this](const char *form) { return FindInUnnamedChildScopes(form); });
}

// ---- Class hierarchy ----

unsigned VeriScope::SearchesClassHierarchy() const
{
    if (Seen().base_class_scope) return 1;
    // Until an item is marked interface, no owner is an interface class: its kind is not asked.
    if (!VeriModuleItem::InterfaceItemSeen()) return 0;
    const VeriModuleItem *decl = _owner ? _owner->GetModuleItem() : nullptr;
    return decl && decl->GetQualifier(VERI_INTERFACE) ? 1 : 0;
}

VeriIdDef *VeriScope::FindInClassHierarchy(const char *name, const VeriTreeNode *from, const VeriScope *from_scope,
                                           unsigned skip_own_name) const
{
    // A scope that extends nothing (nearly every one) is searched alone.
    if (!SearchesClassHierarchy()) return FindLocal(name, from, from_scope);
    // A name no identifier ever had (a member looked up before it is declared) is in no
    // class of the chain: the walk, as long as the chain, is left out.
    if (!VeriIdDef::WasEverNamed(name)) return nullptr;
    // The classes already searched: a class that (through others) extends itself ends
    // the walk instead of recursing without bound.
    Set visited(POINTER_HASH, 2);
    return FindInClassHierarchyImpl(name, from, from_scope, skip_own_name, &visited);
}

VeriIdDef *VeriScope::FindInClassHierarchyImpl(const char *name, const VeriTreeNode *from,
                                               const VeriScope *from_scope, unsigned skip_own_name,
                                               Set *visited) const
{
    // The chain of base classes is walked in a loop (chains may be tens of thousands of
    // classes long), the name hashed once. Each class's interface-class step follows the
    // search of all its bases, the deepest class first, as in a nested search.
    const unsigned hash = StringKeyHash(name);
    Array chain(4);
    for (const VeriScope *s = this; s; s = s->Seen().base_class_scope) {
        if (!visited->Insert(s)) break;
        if (VeriIdDef *d = s->FindLocalHashed(name, hash, from, from_scope)) return d;
        if (!skip_own_name && s->Seen().base_class_scope && s->_owner && Strings::equal(s->_owner->Name(), name) &&
            s_prefer_enclosing_class.Get())
            return s->_owner;
        chain.InsertLast(s);
    }
    for (unsigned i = chain.Size(); i-- > 0;) {
        const VeriScope *s = static_cast<const VeriScope *>(chain.At(i));
        if (VeriIdDef *d = s->FindInInterfaceBases(name, from, skip_own_name, visited)) return d;
    }
    return nullptr;
}

VeriIdDef *VeriScope::FindInInterfaceBases(const char *name, const VeriTreeNode *from, unsigned skip_own_name,
                                           Set *visited) const
{
    const VeriModuleItem *decl = _owner ? _owner->GetModuleItem() : nullptr;
    if (!decl || !decl->GetQualifier(VERI_INTERFACE)) return nullptr;

    // An interface class: search every interface class it extends.
    const Array *bases = decl->GetInterfaceClasses();
    Set hits(POINTER_HASH, 2);
    for (unsigned i = 0; bases && i < bases->Size(); i++) {
        const VeriTreeNode *base = static_cast<VeriTreeNode *>(bases->At(i));
        // A typedef of an interface class stands for the class.
        const VeriIdDef *base_id = VeriResolve::ClassOfTypedef(base ? base->GetId() : nullptr);
        const VeriScope *base_scope = base_id ? base_id->ScopeOfDeclaredItem() : nullptr;
        if (!base_scope) continue;
        if (VeriIdDef *h = base_scope->FindInClassHierarchyImpl(name, nullptr, nullptr, skip_own_name, visited))
            hits.Insert(h);
    }
    VeriIdDef *first = hits.Size() ? static_cast<VeriIdDef *>(hits.GetAt(0)) : nullptr;
    if (hits.Size() > 1 && (first->IsTypeParam() || first->IsParam()) && from)
        from->Error("'%s' must be defined in '%s' to resolve conflicting visibilities in multiple base classes", name,
                    _owner->Name() ? _owner->Name() : "");
    return first;
}

// ---- Lookup through enclosing scopes and wildcard imports ----

VeriIdDef *VeriScope::Find(const char *name, const VeriTreeNode *from, const VeriScope *from_scope)
{
    return name ? FindHashed(name, StringKeyHash(name), from, from_scope) : nullptr;
}

VeriIdDef *VeriScope::FindHashed(const char *name, unsigned hash, const VeriTreeNode *from, const VeriScope *from_scope,
                                  unsigned *keyed)
{
    // Walks the enclosing scopes in a loop, so that deeply nested regions do not nest calls.
    // When no scope declares or imports the name, the outermost design unit of that name
    // answers.
    // Every answer is an identifier of the name, so a name that no identifier ever had (a
    // new name looked up before it is declared) is found nowhere and the walk is left out,
    // unless a converted package could answer it in another case.
    if (!VeriIdDef::MayBeNamed(hash) &&
        (!s_ignore_case_in_converted_package.Get() || Strings::is_lower(name)))
        return nullptr;
    // The commonest question first: a name this scope declares, where no other route of
    // FindLocalExactHashed comes before its own entry (no rare parts such as a with clause,
    // no owner answering its own name, no instances of binds, no unit declaration hidden
    // until later) and the entry is no unit (whose full definition the walk picks). When the
    // scope holds no entry, has no imports and no label to reach through it, its local
    // question would answer nothing too: the walk leaves it out.
    unsigned first_misses = 0;
    if (!_rare && _declarations && !(_flags & (1u | 1u << 9)) && (!from_scope || from_scope == this) &&
        !VeriNode::IsRtlElabMode()) {
        const MapItem *item = MayHoldName(hash) ? _declarations->GetItemWithHash(name, hash) : nullptr;
        if (item) {
            VeriIdDef *d = static_cast<VeriIdDef *>(item->Value());
            if (!d->IsModuleId()) {
                if (keyed) *keyed = 1;
                return d;
            }
        } else {
            first_misses = !_imports;
        }
    }
    VeriIdDef *unit_of_name = nullptr;
    struct LabelLookup {
        unsigned long long outer = label_lookup;
        LabelLookup() { label_lookup = ++label_lookups; }
        ~LabelLookup() { label_lookup = outer; }
    } numbered;
    // The nested unit whose memo this walk is keeping: the walk above it met only scopes
    // that answer nothing of the name wherever the reference stands.
    const VeriScope *memo_from = nullptr;
    const unsigned memos = !VeriNode::IsRtlElabMode();
    VeriScope *next = nullptr;
    for (VeriScope *scope = this; scope; scope = next) {
        next = scope->NextAsked();
        // FindLocalHashed, the owner's kind asked once for this step and the last one. A
        // passed scope (the first one may be) could only answer a label of a scope above.
        const unsigned misses = first_misses;
        first_misses = 0;
        if (!misses && !scope->SurelyMisses(hash) && !scope->PassedByLookUp())
            if (VeriIdDef *d = scope->FindLocalExactHashed(name, hash, from, from_scope, 0)) {
                if (memo_from) KeepMemo(memo_from, name, hash, scope);
                return d;
            }
        const unsigned unit = IsDesignUnitId(scope->_owner);
        if (unit && s_ignore_case_in_converted_package.Get())
            if (VeriIdDef *d = scope->FindInConvertedPackage(name)) return d;
        const unsigned hierarchy = scope->SearchesClassHierarchy();
        if (hierarchy)
            if (VeriIdDef *d = scope->FindInClassHierarchy(name, from, from_scope, 0)) return d;
        // A nested unit, or a scope above the one keeping the memo of this walk.
        const unsigned nested = unit && scope->_upper && scope->_upper->_upper;
        if (memos && (memo_from || nested)) {
            // Whether the question here answers nothing of the name, from wherever it is asked.
            const unsigned quiet = !hierarchy && !scope->_imports && !scope->_rare &&
                                   (!scope->_owner || unit || scope->_owner->IsBlockId()) &&
                                   !(scope->_owner && Strings::equal(scope->_owner->Name(), name)) &&
                                   !(unit && scope->_owner->GetModule() && scope->_owner->GetModule()->IsConvertedPackage()) &&
                                   !(scope->_declarations && scope->MayHoldName(hash) &&
                                     scope->_declarations->GetItemWithHash(name, hash));
            if (memo_from && !quiet) {
                KeepMemo(memo_from, name, hash, scope);
                memo_from = nullptr;
            }
            if (quiet && nested) {
                // A nested unit: the first one keeps the memo of this walk; the memo of each
                // one met leads past the scopes that it found answer nothing.
                if (!memo_from) memo_from = scope;
                VeriScope *recalled = nullptr;
                if (RecalledMemo(scope, name, hash, &recalled)) next = recalled;
                continue;
            }
        }
        if (scope->_imports) {
            // The one identifier the name denotes through the scope's wildcard imports; seen
            // through two packages it is ambiguous there and the enclosing scopes decide.
            VeriIdDef *kept = nullptr;
            VeriScope *kept_package = nullptr;
            Map *kept_names = nullptr;
            unsigned ambiguous = 0;
            // 1 to stop: the name is ambiguous.
            auto consider = [&](VeriScope *package, Map *names) -> unsigned {
                if (package->ImportSurelyMisses(hash)) return 0;
                MapItem *wildcard = names ? names->GetItem(WILDCARD) : nullptr;
                if (!wildcard) return 0;
                VeriIdDef *h = package->FindForImportHashed(name, hash, nullptr, 0);
                h = SeenThroughWildcard(package, name, h, from, AsLocation(wildcard));
                if (!h) return 0;
                if (kept && kept != h) return ambiguous = 1;
                kept = h;
                kept_package = package;
                kept_names = names;
                return 0;
            };
            if (const ImportIndex *index = scope->CurrentImportIndex()) {
                Array pairs(4);
                index->Collect(ImportIndex::ListOf(index->wildcard, name, hash), &index->unlisted, pairs);
                for (unsigned i = 0; i + 1 < pairs.Size(); i += 2)
                    if (consider(static_cast<VeriScope *>(pairs.At(i)), static_cast<Map *>(pairs.At(i + 1)))) break;
            } else {
                MapIterator iter;
                for (iter.First(scope->_imports); MapItem *item = iter.Item(); iter.Next())
                    if (consider(static_cast<VeriScope *>(item->Key()), static_cast<Map *>(item->Value()))) break;
            }
            if (kept && !ambiguous) {
                // The name becomes an explicit import from that package.
                if (!DefersImportToClassEnd(scope, kept_package, kept_names, kept, from)) {
                    const unsigned added = scope->MakeImportExplicit(kept_package, kept_names, kept);
                    veri_file::NoteImplicitImport(from, kept_names, added);
                }
                VeriNode::CountImportUse(kept, 0);
                VeriScope *unit_scope = IsDesignUnitId(kept_package->_owner) ? kept_package
                                        : kept_package->_upper ? kept_package->_upper->GetContainingModuleScope()
                                                               : nullptr;
                const VeriIdDef *unit = unit_scope ? unit_scope->_owner : nullptr;
                if (unit && unit->IsUnitIdOfPackage() && Strings::equal(unit->Name(), "std") && unit->GetModule()) {
                    const VeriLibrary *library = unit->GetModule()->GetLibrary();
                    if (library && Strings::equal(library->GetName(), "std")) scope->_flags |= 1u << 7;
                }
                return kept;
            }
        }
        if (unit && Strings::equal(scope->_owner->Name(), name)) unit_of_name = scope->_owner;
    }
    if (memo_from) KeepMemo(memo_from, name, hash, nullptr);
    return unit_of_name;
}

VeriIdDef *VeriScope::FindWithImportCheck(const char *name, const VeriTreeNode *from, const VeriIdDef *expected)
{
    if (!name) return nullptr;
    if (VeriIdDef *d = FindLocal(name)) return d;
    if (SearchesClassHierarchy())
        if (VeriIdDef *d = FindInClassHierarchy(name, nullptr, nullptr, 0)) return d;

    VeriIdDef *first = nullptr;
    if (_imports) {
        // 1 to stop: the answer is found or the name is ambiguous.
        VeriIdDef *answered = nullptr;
        auto consider = [&](VeriScope *package, Map *names) -> unsigned {
            MapItem *wildcard = names ? names->GetItem(WILDCARD) : nullptr;
            if (!wildcard) return 0;
            // The location compared is the one recorded for the name itself.
            VeriIdDef *h = package->FindLocal(name);
            h = SeenThroughWildcard(package, name, h, from, AsLocation(names->GetItem(name)));
            if (!h) return 0;
            if (h == expected && !names->GetItem(name)) {
                NoteImportName(h->Name());
                names->Insert(h->Name(), AsValue(AsLocation(wildcard)));
                NoteImportedName(package, h->Name());
                answered = h;
                return 1;
            }
            if (!first) {
                first = h;
                return 0;
            }
            if (h == first) return 0;
            const VeriTreeNode *at = from ? from : h;
            unsigned errors_before = MessagePrinter::ErrorCount();
            at->Error("'%s' is visible via multiple package imports", first->Name());
            if (MessagePrinter::GetTypeOfId("VERI-1390") || MessagePrinter::ErrorCount() > errors_before) {
                h->Info("'%s' is declared here", h->Name());
                first->Info("'%s' is declared here", first->Name());
            }
            return 1;
        };
        if (const ImportIndex *index = CurrentImportIndex()) {
            Array pairs(4);
            index->Collect(ImportIndex::ListOf(index->wildcard, name, StringKeyHash(name)), &index->unlisted, pairs);
            for (unsigned i = 0; i + 1 < pairs.Size(); i += 2)
                if (consider(static_cast<VeriScope *>(pairs.At(i)), static_cast<Map *>(pairs.At(i + 1)))) break;
        } else {
            MapIterator iter;
            for (iter.First(_imports); MapItem *item = iter.Item(); iter.Next())
                if (consider(static_cast<VeriScope *>(item->Key()), static_cast<Map *>(item->Value()))) break;
        }
        if (answered) return answered;
    }
    if (_upper) {
        if (VeriIdDef *d = _upper->FindWithImportCheck(name, from, expected)) return d;
    }
    if (IsDesignUnitId(_owner) && Strings::equal(_owner->Name(), name)) return _owner;
    return nullptr;
}

void VeriScope::CheckImportVisibility(const char *name, const VeriTreeNode *from, const VeriIdDef *bound)
{
    const VeriScope *home = bound ? bound->GetDeclaringScope() : nullptr;
    for (const VeriScope *s = home ? this : nullptr; s; s = s->NextAsked()) {
        if (s->Seen().with_scope) break;
        // The look-up ends at home, before its imports, when it finds the name there.
        if (s == home) {
            if (name && Strings::equal(name, bound->Name())) return;
            break;
        }
        if (s->_imports || s->SearchesClassHierarchy()) break;
    }
    if (ImportCheckIsSilent()) return;
    (void)FindWithImportCheck(name, from, nullptr);
}

unsigned VeriScope::BindingStands(const char *name, const VeriIdDef *bound) const
{
    const VeriScope *home = bound ? bound->GetDeclaringScope() : nullptr;
    for (const VeriScope *s = home ? this : nullptr; s; s = s->NextAsked()) {
        if (s->Seen().with_scope) return 0;
        if (s == home) return name && Strings::equal(name, bound->Name()) ? 1 : 0;
        if (s->_imports || s->SearchesClassHierarchy()) return 0;
        if (s != this && s->_owner && s->_owner->IsClassOrInterfaceType()) return 0;
    }
    return 0;
}

unsigned VeriScope::ImportCheckIsSilent() const
{
    // Without an expected identifier the check only reports a name that the wildcard imports
    // of two packages of one scope make visible, and counts the uses of names a package
    // re-exports (its class-hierarchy step, given no node, reports nothing): with at most one
    // wildcard import in each scope up to the top, of a package that re-exports nothing, it
    // has nothing to do.
    for (const VeriScope *s = this; s; s = s->NextAsked()) {
        if (!s->_imports) continue;
        unsigned wildcards = 0;
        MapIterator iter;
        for (iter.First(s->_imports); MapItem *item = iter.Item(); iter.Next()) {
            const Map *names = static_cast<const Map *>(item->Value());
            if (!names || !names->GetItem(WILDCARD)) continue;
            const VeriScope *package = static_cast<const VeriScope *>(item->Key());
            if (++wildcards > 1 || !package || package->Seen().exports) return 0;
        }
    }
    return 1;
}

// ---- Package imports and exports ----

void VeriScope::AddImport(VeriScope *package_scope, const char *name, const VeriTreeNode *from)
{
    if (!package_scope) return;
    VeriIdDef *d = nullptr;
    if (name) {
        if (_declarations) {
            if (VeriIdDef *local = static_cast<VeriIdDef *>(_declarations->GetValue(name))) {
                if (from) {
                    from->Error("'%s' is already declared", name);
                    local->Info("previous declaration of '%s' is from here", local->Name());
                }
                return;
            }
        }
        d = DeclaredOrExported(package_scope, name);
        if (_imports) {
            MapIterator iter;
            for (iter.First(_imports); MapItem *item = iter.Item(); iter.Next()) {
                VeriScope *other = static_cast<VeriScope *>(item->Key());
                Map *names = static_cast<Map *>(item->Value());
                if (other == package_scope || !names || !names->GetItem(name)) continue;
                VeriIdDef *d2 = DeclaredOrExported(other, name);
                if (d2 && d2 == d) continue;
                if (from) {
                    from->Error("'%s' is already declared", name);
                    if (const VeriIdDef *previous = d2 ? d2 : d)
                        previous->Info("previous declaration of '%s' is from here", previous->Name());
                }
                return;
            }
        }
    }
    const unsigned imported_before = _imports ? _imports->Size() : 0;
    if (!_imports) {
        pass_epoch++;
        memo_epoch++;
    }
    Map *names = NameMapOf(_imports, package_scope);
    package_scope->_flags |= kImportedFrom;
    if (names->GetItem(name ? name : WILDCARD)) return;
    if (!name) {
        names->Insert(WILDCARD, AsValue(LocationOf(from)));
    } else if (d) {
        NoteImportName(d->Name());
        names->Insert(d->Name(), AsValue(LocationOf(from)));
    }
    DependsOn(package_scope);
    TakeIntoImportIndex(package_scope, names, _imports->Size() != imported_before);
}

void VeriScope::AddExport(VeriScope *package_scope, const char *name, const VeriTreeNode *from)
{
    if (name && !package_scope) return;
    ImportsChanged();
    // A null package key stands for '*::*'; the map never holds the pair (0, 0).
    Map *names = NameMapOf(Own().exports, package_scope);
    if (names->GetItem(name ? name : WILDCARD)) return;
    if (!name) {
        names->Insert(WILDCARD, AsValue(LocationOf(from)));
    } else if (VeriIdDef *d = DeclaredOrExported(package_scope, name)) {
        names->Insert(d->Name(), AsValue(LocationOf(from)));
    }
}

VeriIdDef *VeriScope::FindInImportsOf(VeriScope *package_scope, const char *name) const
{
    VeriIdDef *d = package_scope->FindForImport(name, nullptr, 0);
    return d ? d : package_scope->FindInExports(name);
}

VeriIdDef *VeriScope::FindForImport(const char *name, const VeriTreeNode *from, unsigned allow_unexported)
{
    return name ? FindForImportHashed(name, StringKeyHash(name), from, allow_unexported) : nullptr;
}

VeriIdDef *VeriScope::FindForImportHashed(const char *name, unsigned hash, const VeriTreeNode *from,
                                          unsigned allow_unexported)
{
    if (!_owner || !_declarations) return nullptr;
    const VeriModule *module = _owner->GetModule();
    if (!_owner->IsUnitIdOfPackage() || (module && module->IsConvertedPackage())) return FindLocal(name);

    ActiveScope guard(_active_lookups, IMPORT_LOOKUP);
    if (!guard.Entered()) return nullptr;

    VeriIdDef *d = nullptr;
    if (_owner->IsCompilationUnitId()) d = Find(name, from);
    else if (MayHoldName(hash))
        if (const MapItem *item = _declarations->GetItemWithHash(name, hash)) d = static_cast<VeriIdDef *>(item->Value());
    if (d) return d;
    VeriIdDef *r = nullptr;
    if (!_imports) return nullptr;
    // 'export *::*' passes on every imported name, also one first imported by a use that
    // resolution found after the end-of-package export check.
    const unsigned export_all = Seen().exports && Seen().exports->GetValue(nullptr);
    MapIterator iter;
    for (iter.First(_imports); MapItem *item = iter.Item(); iter.Next()) {
        VeriScope *package = static_cast<VeriScope *>(item->Key());
        const Map *names = static_cast<Map *>(item->Value());
        const Map *exported = Seen().exports ? static_cast<Map *>(Seen().exports->GetValue(package)) : nullptr;
        if (!names) continue;
        if (names->GetItem(name)) {
            if (export_all || (exported && (exported->GetItem(name) || exported->GetItem(WILDCARD)))) {
                r = FindInImportsOf(package, name);
                if (r) return r;
            }
            if (from)
                from->Error("symbol '%s' is visible in package '%s', but has not been exported for re-import in other scopes",
                            name, _owner->Name() ? _owner->Name() : "");
            if (!allow_unexported) r = nullptr;
            else if (!exported) r = package->FindForImport(name, nullptr, 0);
        } else if (names->GetItem(WILDCARD)) {
            if (exported && exported->GetItem(name)) {
                r = FindInImportsOf(package, name);
                if (r) return r;
            }
            if (!allow_unexported) r = nullptr;
        }
    }
    return r;
}

VeriIdDef *VeriScope::FindInExplicitImports(const char *name, const VeriTreeNode *from) const
{
    return name && _imports ? FindInExplicitImportsHashed(name, StringKeyHash(name), from) : nullptr;
}

VeriIdDef *VeriScope::FindInExplicitImportsHashed(const char *name, unsigned hash, const VeriTreeNode *from) const
{
    // Only a name the import names hold is answered.
    if (!MayHoldName(hash)) return nullptr;
    // What one package whose import names hold the name answers for it.
    auto answer = [&](VeriScope *package, const MapItem *entry) -> VeriIdDef * {
        VeriIdDef *d = package->FindLocalHashed(name, hash, nullptr, nullptr);
        if (from) {
            if (!d) d = package->FindInExports(name);
            LineFileWord w = AsLocation(entry);
            if (d && !d->IsFunction() && !d->IsTask() && veri_file::GetImportLinefileCheck() && w &&
                LineFile::Precedes(from->Linefile(), w, 0))
                d = package->FindInExports(name);
        } else if (!d) {
            d = package->FindInExports(name);
        }
        const MapItem *declared = d && package->_declarations ? package->_declarations->GetItemWithHash(name, hash) : nullptr;
        if (declared && declared->Value() == d) VeriNode::CountImportUse(d, 1);
        return d;
    };
    if (const ImportIndex *index = CurrentImportIndex()) {
        const Array *listed = ImportIndex::ListOf(index->named, name, hash);
        if (!listed) return nullptr;
        Array pairs(2);
        index->Collect(listed, nullptr, pairs);
        ActiveScope guard(_active_lookups, EXPLICIT_LOOKUP);
        if (!guard.Entered()) return nullptr;
        for (unsigned i = 0; i + 1 < pairs.Size(); i += 2) {
            const Map *names = static_cast<Map *>(pairs.At(i + 1));
            const MapItem *entry = names ? names->GetItem(name) : nullptr;
            if (!entry) continue;
            if (VeriIdDef *d = answer(static_cast<VeriScope *>(pairs.At(i)), entry)) return d;
        }
        return nullptr;
    }
    unsigned named = 0;
    MapIterator iter;
    for (iter.First(_imports); MapItem *item = iter.Item(); iter.Next()) {
        const Map *names = static_cast<Map *>(item->Value());
        if (names && names->GetItemWithHash(name, hash)) named = 1;
    }
    if (!named) return nullptr;
    // Packages whose explicit imports lead back to each other end here.
    ActiveScope guard(_active_lookups, EXPLICIT_LOOKUP);
    if (!guard.Entered()) return nullptr;
    for (iter.First(_imports); MapItem *item = iter.Item(); iter.Next()) {
        const Map *names = static_cast<Map *>(item->Value());
        const MapItem *entry = names ? names->GetItemWithHash(name, hash) : nullptr;
        if (!entry) continue;
        if (VeriIdDef *d = answer(static_cast<VeriScope *>(item->Key()), entry)) return d;
    }
    return nullptr;
}

VeriIdDef *VeriScope::FindInExports(const char *name) const
{
    if (!name || !Seen().exports) return nullptr;
    ActiveScope guard(_active_lookups, EXPORT_LOOKUP);
    if (!guard.Entered()) return nullptr;
    MapIterator iter;
    for (iter.First(Seen().exports); MapItem *item = iter.Item(); iter.Next()) {
        VeriScope *package = static_cast<VeriScope *>(item->Key());
        const Map *names = static_cast<Map *>(item->Value());
        if (!package || !names || !names->GetItem(name)) continue;
        VeriIdDef *d = DeclaredOrExported(package, name);
        if (d && package->_declarations && package->_declarations->GetValue(name) == d) VeriNode::CountImportUse(d, 1);
        if (d) return d;
    }
    return nullptr;
}

void VeriScope::RekeyNameMapsBelow(const char *old_key, const char *new_key)
{
    if (new_key) NoteImportName(new_key);
    RekeyInnerMaps(_imports, old_key, new_key);
    RekeyInnerMaps(Seen().exports, old_key, new_key);
    if (!_children) return;
    SetIterator iter;
    for (iter.First(_children); SetItem *item = iter.Item(); iter.Next())
        static_cast<VeriScope *>(item->Key())->RekeyNameMapsBelow(old_key, new_key);
}

void VeriScope::ForgetUndeclaredKeys(const VeriIdDef *id, const VeriScope *scope)
{
    if (!undeclared_import_keys) return;
    if (id) {
        for (MapItem *item = undeclared_import_keys->GetItem(id); item;
             item = undeclared_import_keys->GetNextSameKeyItem(item)) {
            if (item->Value() != scope) continue;
            undeclared_import_keys->RemoveItem(item);
            break;
        }
    } else {
        Array gone(2);
        MapIterator iter;
        for (iter.First(undeclared_import_keys); MapItem *item = iter.Item(); iter.Next())
            if (item->Value() == scope) gone.InsertLast(item);
        for (unsigned i = 0; i < gone.Size(); i++) undeclared_import_keys->RemoveItem(static_cast<MapItem *>(gone.At(i)));
    }
    if (!undeclared_import_keys->Size()) {
        delete undeclared_import_keys;
        undeclared_import_keys = nullptr;
    }
}

void VeriScope::RekeyUndeclared(const VeriIdDef *id, const char *old_key, const char *new_key)
{
    if (!undeclared_import_keys || !id) return;
    Array scopes(2);
    for (MapItem *item = undeclared_import_keys->GetItem(id); item; item = undeclared_import_keys->GetNextSameKeyItem(item))
        scopes.InsertLast(item->Value());
    for (unsigned i = 0; i < scopes.Size(); i++) {
        VeriScope *scope = static_cast<VeriScope *>(scopes.At(i));
        scope->RekeyImportedName(old_key, new_key);
        if (!new_key) ForgetUndeclaredKeys(id, scope);
    }
}

void VeriScope::RekeyImportedName(const char *old_key, const char *new_key)
{
    if (!old_key) return;
    ImportsChanged();
    // This unit and every unit that uses it, directly or through others.
    Array pending(2);
    Set seen(POINTER_HASH, 2);
    VeriScope *unit = DesignUnitScope();
    pending.InsertLast(unit);
    seen.Insert(unit);
    for (unsigned i = 0; i < pending.Size(); i++) {
        VeriScope *s = static_cast<VeriScope *>(pending.At(i));
        s->RekeyNameMapsBelow(old_key, new_key);
        if (!s->_dependants) continue;
        SetIterator iter;
        for (iter.First(s->_dependants); SetItem *item = iter.Item(); iter.Next())
            if (seen.Insert(item->Key())) pending.InsertLast(item->Key());
    }
}

// ---- Dependencies between design units ----

VeriScope *VeriScope::DesignUnitScope()
{
    if (IsDesignUnitId(_owner)) return this;
    return _upper ? _upper->GetContainingModuleScope() : this;
}

void VeriScope::DependsOn(VeriScope *other)
{
    if (!other) return;
    VeriScope *used = other->DesignUnitScope();
    VeriScope *user = DesignUnitScope();
    if (used == user) return;
    if (!user->_depends_on) user->_depends_on = new Set(POINTER_HASH, 2);
    user->_depends_on->Insert(used);
    if (!used->_dependants) used->_dependants = new Set(POINTER_HASH, 2);
    used->_dependants->Insert(user);
}

void VeriScope::NoLongerDependsOn(VeriScope *other, unsigned cleanup)
{
    if (!other) return;
    ImportsChanged();
    import_maps_freed++;
    if (_depends_on) {
        _depends_on->Remove(other);
        if (cleanup && !_depends_on->Size()) {
            delete _depends_on;
            _depends_on = nullptr;
        }
    }
    if (_imports) {
        delete static_cast<Map *>(_imports->GetValue(other));
        _imports->Remove(other);
        if (cleanup && !_imports->Size()) {
            delete _imports;
            _imports = nullptr;
        }
    }
    if (other->_dependants) other->_dependants->Remove(this);
}

void VeriScope::DropDependantUnits()
{
    if (_dependants && _dependants->Size()) DropDependants();
}

void VeriScope::DropDependants()
{
    const VeriIdDef *this_unit = IsDesignUnitId(_owner) ? _owner : _upper ? _upper->GetContainingModule() : nullptr;
    DRAVIK_ASSERT(this_unit);
    ImportsChanged();
    import_maps_freed++;
    // Deleting a dependant unit can delete further dependants: always take the next one
    // from the live set.
    while (_dependants && _dependants->Size()) {
        VeriScope *s = static_cast<VeriScope *>(_dependants->GetAt(0));
        if (s->_depends_on) s->_depends_on->Remove(this);
        if (s->_imports) {
            delete static_cast<Map *>(s->_imports->GetValue(this));
            s->_imports->Remove(this);
        }
        _dependants->Remove(s);
        VeriIdDef *other = IsDesignUnitId(s->_owner) ? s->_owner : s->_upper ? s->_upper->GetContainingModule() : nullptr;
        if (!this_unit || !other || other == this_unit) continue;
        if (!other->GetModule()) {
            // A unit still being parsed keeps its scope: the parser's region deletes it if
            // the unit is never built (as when the input ends inside it).
            if (!veri_yacc::InOpenRegion(s)) delete s;
            continue;
        }
        // A unit nested in another stands for the outermost unit around it.
        for (const VeriScope *t = s->_upper; t && t->_owner && !t->_owner->IsCompilationUnitId(); t = t->_upper) {
            if (IsDesignUnitId(t->_owner) && t->_owner->GetModule()) other = t->_owner;
        }
        VeriModule *other_module = other->GetModule();
        if (!other_module || !other_module->GetLibrary()) continue;
        const VeriModule *this_module = this_unit->GetModule();
        other->Warning("re-analyze %s '%s' since %s '%s' is overwritten or removed",
                       VeriNode::PrintToken(other_module->GetKeyword()), other->Name() ? other->Name() : "",
                       VeriNode::PrintToken(this_module ? this_module->GetKeyword() : 0),
                       this_unit->Name() ? this_unit->Name() : "");
        // The open compilation unit is still being parsed: the units after it are declared
        // in its scope. It only loses its link to the unit that goes (taken above).
        if (other_module == veri_file::GetCompilationUnit(0)) continue;
        veri_file::DropUnit(other_module);
    }
}

// ---- Finding the declaring scope ----

VeriScope *VeriScope::FindDeclaringScope(const VeriIdDef *id, int *found_via_import, unsigned search_all,
                                         const VeriScope *stop)
{
    if (!id || !id->Name()) return nullptr;
    Set visited(POINTER_HASH, 2);
    return FindDeclaringScopeImpl(id, found_via_import, search_all, stop, &visited);
}

VeriScope *VeriScope::FindDeclaringScopeImpl(const VeriIdDef *id, int *found_via_import, unsigned search_all,
                                             const VeriScope *stop, Set *visited)
{
    // Scopes already searched (base-class and import links may form rings).
    if (!visited->Insert(this)) return nullptr;
    const char *name = id->Name();
    const unsigned deep = id->IsVariableBit25();

    // Class scopes along a base-class chain, each once.
    auto base_chain_hit = [&](VeriScope *start) -> VeriScope * {
        Set seen(POINTER_HASH, 2);
        for (VeriScope *b = start; b && seen.Insert(b); b = b->Seen().base_class_scope) {
            if (deep) {
                if (VeriScope *r = b->FindDeclaringScopeImpl(id, found_via_import, search_all, b, visited)) return r;
            } else if (b->FindLocal(name) == id) {
                return b;
            }
        }
        return nullptr;
    };

    if (Seen().with_scope) {
        if (VeriScope *r = base_chain_hit(Seen().with_scope)) return r;
    }
    if (_declarations && _declarations->GetValue(name) == id) return this;
    if (deep && _children) {
        SetIterator iter;
        for (iter.First(_children); SetItem *item = iter.Item(); iter.Next()) {
            VeriScope *child = static_cast<VeriScope *>(item->Key());
            if (VeriScope *r = child->FindDeclaringScopeImpl(id, found_via_import, search_all, child, visited)) return r;
        }
    }
    if (_imports) {
        MapIterator iter;
        for (iter.First(_imports); MapItem *item = iter.Item(); iter.Next()) {
            const Map *names = static_cast<Map *>(item->Value());
            if (!names || !names->GetItem(name)) continue;
            VeriScope *package = static_cast<VeriScope *>(item->Key());
            if (VeriScope *r = package->FindDeclaringScopeImpl(id, found_via_import, 0, nullptr, visited)) {
                if (found_via_import) *found_via_import = 1;
                return r;
            }
        }
    }
    if (VeriScope *r = base_chain_hit(Seen().base_class_scope)) return r;
    if (_upper && this != stop) {
        if (VeriScope *r = _upper->FindDeclaringScopeImpl(id, found_via_import, 0, stop, visited)) return r;
    }
    if (_depends_on) {
        SetIterator iter;
        for (iter.First(_depends_on); SetItem *item = iter.Item(); iter.Next()) {
            VeriScope *used = static_cast<VeriScope *>(item->Key());
            if (used->FindLocal(name) == id) return used;
        }
    }
    if (search_all) {
        const VeriIdDef *unit = IsDesignUnitId(_owner) ? _owner : _upper ? _upper->GetContainingModule() : nullptr;
        const VeriModule *module = unit ? unit->GetModule() : nullptr;
        const VeriLibrary *library = module ? module->GetLibrary() : nullptr;
        const Map *units = library ? library->GetModuleTable() : nullptr;
        if (units) {
            MapIterator iter;
            for (iter.First(units); MapItem *item = iter.Item(); iter.Next()) {
                const VeriModule *other = static_cast<VeriModule *>(item->Value());
                VeriScope *scope = other && other->IsPackage() ? other->LocalScope() : nullptr;
                if (scope && scope->FindLocal(name) == id) return scope;
            }
        }
    }
    return nullptr;
}

// ---- Counting and queries ----

unsigned VeriScope::CountInGenerateChildScopes(const char *name, Map *hits, const VeriScope *excluded) const
{
    if (this == excluded || !name || !_children) return 0;
    unsigned count = 0;
    SetIterator iter;
    for (iter.First(_children); SetItem *item = iter.Item(); iter.Next()) {
        const VeriScope *child = static_cast<VeriScope *>(item->Key());
        if (child == excluded || !(child->_flags & (1u << 1))) continue;
        if (child->_owner) {
            const char *original = child->_owner->GetOriginalName();
            if (!Strings::equal(original ? original : child->_owner->Name(), name)) continue;
            if (hits) hits->Insert(child->_owner, AsValue(1));
            count++;
        } else if (VeriIdDef *d = child->FindLocal(name)) {
            if (hits) hits->Insert(d, AsValue(1));
            count++;
        } else {
            count += child->CountInGenerateChildScopes(name, hits, excluded);
        }
    }
    return count;
}

unsigned VeriScope::CountGenerateScopeMatches(const char *name, Map *hits, const VeriScope *excluded,
                                              unsigned climb) const
{
    unsigned count = CountInGenerateChildScopes(name, hits, excluded);
    if (climb && !IsDesignUnitId(_owner) && _upper) count += _upper->CountGenerateScopeMatches(name, hits, this, climb);
    return count;
}

VeriIdDef *VeriScope::GetContainingModule() const
{
    return ContainingOwner(this, unit_memo, [](const VeriIdDef *owner) { return IsDesignUnitId(owner) ? 1 : 0; });
}

VeriScope *VeriScope::GetContainingModuleScope()
{
    for (VeriScope *s = this; s; s = s->_upper)
        if (IsDesignUnitId(s->_owner)) return s;
    return GetRootScope();
}

VeriIdDef *VeriScope::GetContainingClass() const
{
    for (const VeriScope *s = this; s; s = s->_upper) {
        VeriIdDef *with_owner = s->Seen().with_scope ? s->Seen().with_scope->_owner : nullptr;
        if (with_owner && with_owner->IsClassOrInterfaceType()) return with_owner;
        if (s->_owner && s->_owner->IsClassOrInterfaceType()) return s->_owner;
    }
    return nullptr;
}

VeriIdDef *VeriScope::GetContainingInterface() const
{
    return ContainingOwner(this, interface_memo, [](const VeriIdDef *owner) { return owner->IsInterfaceId() ? 1 : 0; });
}

VeriIdDef *VeriScope::GetContainingSubprogram() const
{
    // No unit is declared inside a task or function: the walk ends at the first unit.
    return ContainingOwner(this, subprogram_memo, [](const VeriIdDef *owner) {
        return owner->IsTask() || owner->IsFunction() ? 1 : IsDesignUnitId(owner) ? -1 : 0;
    });
}

VeriIdDef *VeriScope::GetContainingSequenceOrProperty() const
{
    for (const VeriScope *s = this; s; s = s->_upper)
        if (s->_owner && (s->_owner->IsSequenceDeclId() || s->_owner->IsPropertyDeclId())) return s->_owner;
    return nullptr;
}

VeriIdDef *VeriScope::GetContainingLet() const
{
    for (const VeriScope *s = this; s; s = s->_upper)
        if (s->_owner && s->_owner->IsLetId()) return s->_owner;
    return nullptr;
}

VeriScope *VeriScope::GetGenerateScope()
{
    for (VeriScope *s = this; s; s = s->_upper)
        if (s->_flags & (1u << 1)) return s;
    return nullptr;
}

unsigned VeriScope::IsWithinClass(const VeriIdDef *class_id) const
{
    if (!class_id) return 0;
    for (const VeriScope *s = this; s; s = s->_upper) {
        // The containing class as seen from s, then the classes around it.
        const VeriIdDef *with_owner = s->Seen().with_scope ? s->Seen().with_scope->_owner : nullptr;
        const VeriIdDef *k = with_owner && with_owner->IsClassOrInterfaceType() ? with_owner
                             : s->_owner && s->_owner->IsClassOrInterfaceType() ? s->_owner
                                                                                 : nullptr;
        if (!k) continue;
        // The inheritance chain of k, each class once (a ring of extensions ends).
        Set seen(POINTER_HASH, 2);
        for (const VeriIdDef *c = k; c && seen.Insert(c);) {
            if (c == class_id) return 1;
            const VeriModuleItem *decl = c->GetModuleItem();
            if (!decl) break;
            if (decl->GetRecordedClassName() && Strings::equal(decl->GetRecordedClassName(), class_id->Name())) return 1;
            const VeriTreeNode *base = decl->GetBaseClassName();
            c = base ? base->GetId() : nullptr;
        }
    }
    return 0;
}

unsigned VeriScope::ContainsOwner(const VeriIdDef *id) const
{
    if (!id) return 0;
    if (_owner == id) return 1;
    if (!_children) return 0;
    SetIterator iter;
    for (iter.First(_children); SetItem *item = iter.Item(); iter.Next())
        if (static_cast<VeriScope *>(item->Key())->ContainsOwner(id)) return 1;
    return 0;
}

void VeriScope::CollectAllIds(Set *ids) const
{
    if (ids) CollectIdsBelow(this, ids, [](const VeriScope *) { return 1; });
}

void VeriScope::CollectModuleIds(Set *ids, const VeriIdDef *unit_id) const
{
    if (!ids) return;
    if (!unit_id) unit_id = GetContainingModule();
    CollectIdsBelow(this, ids, [unit_id](const VeriScope *s) { return s->GetContainingModule() == unit_id; });
}

void VeriScope::CollectDeclarations(Map *decls) const
{
    if (!decls) return;
    if (_declarations) {
        MapIterator iter;
        for (iter.First(_declarations); MapItem *item = iter.Item(); iter.Next()) decls->Insert(item->Key(), item->Value());
    }
    if (!_children) return;
    SetIterator iter;
    for (iter.First(_children); SetItem *item = iter.Item(); iter.Next()) {
        const VeriScope *child = static_cast<VeriScope *>(item->Key());
        const char *owner_name = child->_owner ? child->_owner->Name() : nullptr;
        if (!child->_owner || (owner_name && owner_name[0] == ' ')) child->CollectDeclarations(decls);
    }
}

// ---- DPI names ----

unsigned VeriScope::AddDpiMethod(const char *c_name, unsigned dpi_kind, const VeriTreeNode *decl)
{
    if (!c_name) return 0;
    DRAVIK_ASSERT(dpi_kind == VERI_IMPORT || dpi_kind == VERI_EXPORT);
    if (!Seen().dpi_methods) Own().dpi_methods = new Map(STRING_HASH, 2);
    // Each record keeps the import or export token; once any export was seen it is export.
    MapItem *earlier = Seen().dpi_methods->GetItem(c_name);
    if (!earlier) {
        Seen().dpi_methods->Insert(Strings::dup(c_name), reinterpret_cast<void *>(static_cast<uintptr_t>(dpi_kind)));
        return 1;
    }
    unsigned earlier_kind = static_cast<unsigned>(reinterpret_cast<uintptr_t>(earlier->Value()));
    if (decl && (earlier_kind != dpi_kind || dpi_kind != VERI_IMPORT))
        decl->Error("DPI export method '%s' is already defined", c_name);
    if (dpi_kind == VERI_EXPORT)
        Seen().dpi_methods->Insert(earlier->Key(), reinterpret_cast<void *>(static_cast<uintptr_t>(VERI_EXPORT)), 1);
    return 0;
}
