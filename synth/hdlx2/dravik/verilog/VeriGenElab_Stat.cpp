// Generate expansion: the expansion object, block copying and naming, loop unrolling with
// genvar replacement, and the selection of generate conditionals and cases.
//
// Flat mode only: every produced item lands in the containing unit, each copied
// declaration named by the path of the generate blocks above it (g[2].inner.w). Every block
// copy works on a fresh copy map seeded only with the declaration copies of the enclosing
// blocks (a stack of pairs), never with the enclosing map's every entry, so nested loops
// cost what they produce.
#include "VeriGenElab_Stat.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "Array.h"
#include "HashKinds.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriPseudoTreeNode.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"
#include "veri_file.h"

uint64_t VeriGenerateElaborator::_copies = 0;
const VeriModuleItem *VeriGenerateElaborator::_loop_reads_of = nullptr;
Set *VeriGenerateElaborator::_loop_reads = nullptr;
Set *VeriGenerateElaborator::_design_loop_reads = nullptr;

// ---- The copy budget of one unit's elaboration ----

void VeriGenerateElaborator::StartCopyBudget()
{
    _copies = 0;
    ForgetLoopReads();
}

namespace {

void DeleteTexts(Set *texts)
{
    if (!texts) return;
    SetIterator iter;
    for (iter.First(texts); SetItem *item = iter.Item(); iter.Next()) Strings::free(static_cast<char *>(item->Key()));
    delete texts;
}

} // namespace

void VeriGenerateElaborator::ForgetLoopReads()
{
    DeleteTexts(_loop_reads);
    _loop_reads = nullptr;
    _loop_reads_of = nullptr;
}

void VeriGenerateElaborator::ForgetDesignLoopReads()
{
    DeleteTexts(_design_loop_reads);
    _design_loop_reads = nullptr;
}

uint64_t VeriGenerateElaborator::CopyBudget() { return 100ull * RuntimeVariables::GetInt("veri_loop_limit"); }

unsigned VeriGenerateElaborator::CountCopy(const VeriTreeNode *at)
{
    const uint64_t budget = CopyBudget();
    if (!budget) return 1;
    if (++_copies <= budget) return 1;
    if (_copies == budget + 1 && at)
        at->Error("loop count limit of %d exceeded; condition is never false", (int)(budget > 0x7fffffff ? 0x7fffffff : budget));
    return 0;
}

// ---- Life of one expansion ----

VeriGenerateElaborator::VeriGenerateElaborator(VeriModuleItem *generate_item, VeriScope *module_scope,
                                               VeriPseudoTreeNode *node, void *unit_map, void *context)
    : _generate_item(generate_item), _module_scope(module_scope), _created_items(POINTER_HASH, 2),
      _block_items(nullptr), _values(nullptr), _named_path(nullptr), _label_paths(nullptr), _frame(new VeriConstEvalFrame(nullptr)),
      _copy_map(new VeriMapForCopy(POINTER_HASH, 2)), _decl_pairs(8), _new_ids(nullptr), _elab_context(context),
      _elab_unit_map(unit_map), _pseudo_node(node),
      _alternative(RuntimeVariables::GetInt("veri_alternative_generate_elab") ? 1u : 0u),
      _non_gen_item_copies(nullptr), _scope_items(nullptr), _current_scope(module_scope), _stopped(0),
      _container(nullptr), _copied_index_param(nullptr)
{
}

VeriGenerateElaborator::~VeriGenerateElaborator()
{
    DiscardResult();
    delete _values;
    if (_label_paths) {
        SetIterator labels;
        for (labels.First(_label_paths); SetItem *item = labels.Item(); labels.Next()) Strings::free(static_cast<char *>(item->Key()));
        delete _label_paths;
    }
    if (_named_path) {
        for (unsigned i = 0; i < _named_path->Size(); i++) Strings::free(static_cast<char *>(_named_path->At(i)));
        delete _named_path;
    }
    delete _frame;
    delete _copy_map;
    delete _non_gen_item_copies;
    delete _scope_items;
}

Array *VeriGenerateElaborator::TakeResult()
{
    Array *items = new Array(_created_items.Size() ? _created_items.Size() : 1);
    MapIterator iter;
    for (iter.First(&_created_items); MapItem *item = iter.Item(); iter.Next())
        items->InsertLast(const_cast<void *>(item->Key()));
    _created_items.Reset();
    return items;
}

void VeriGenerateElaborator::DiscardResult()
{
    MapIterator iter;
    for (iter.First(&_created_items); MapItem *item = iter.Item(); iter.Next())
        if (item->Value()) delete static_cast<VeriModuleItem *>(const_cast<void *>(item->Key()));
    _created_items.Reset();
    if (!_new_ids) return;
    // The items deleted their declared identifiers; the rest were never taken by an item.
    for (iter.First(_new_ids); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Value()));
        if (id && !id->GetModuleItem()) delete id;
    }
    delete _new_ids;
    _new_ids = nullptr;
}

namespace {

// The moved items of a region leave it in one pass: every element that is one of them
// becomes null.
void DetachMovedItems(VeriModuleItem *generate_item, const Set &moved)
{
    Array *items = generate_item ? generate_item->GetItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++)
        if (items->At(i) && moved.GetItem(items->At(i))) items->Insert(i, nullptr);
}

} // namespace

unsigned VeriGenerateElaborator::Expand(Array *items, VeriModuleItem *generate_item, VeriModuleItem *container,
                                        VeriLibrary *, Array *nodes, void *unit_map, void *context, Set *)
{
    if (!generate_item) return 1;
    if (!container) return 0;
    VeriScope *module_scope = container->LocalScope();
    VeriPseudoTreeNode *node = nodes && nodes->Size() ? static_cast<VeriPseudoTreeNode *>(nodes->At(0)) : nullptr;
    const unsigned errors_before = MessagePrinter::ErrorCount();
    VeriGenerateElaborator elaborator(generate_item, module_scope, node, unit_map, context);
    elaborator._container = container;
    // The construct's own items: a region's items are moved unchanged, a construct is
    // expanded with copies.
    for (unsigned i = 0; items && i < items->Size() && !elaborator.IsStopped(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item) continue;
        item->StaticElaborateGenerate(&elaborator, item == generate_item ? 1u : 0u, module_scope);
    }
    if (MessagePrinter::ErrorCount() != errors_before) return 0;  // nothing installed
    // Every produced declaration is declared in the unit first; a refusal installs nothing.
    MapIterator iter;
    if (elaborator._new_ids) {
        for (iter.First(elaborator._new_ids); MapItem *entry = iter.Item(); iter.Next()) {
            VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(entry->Value()));
            VeriIdDef *existing = nullptr;
            if (!id || !module_scope) continue;
            if (!module_scope->Declare(id, id->Name() && *id->Name() ? 0u : 1u, &existing)) {
                id->Error("name conflict during elaboration for '%s'", id->Name() ? id->Name() : "");
                // What was declared already goes again.
                MapIterator undo;
                for (undo.First(elaborator._new_ids); MapItem *done = undo.Item(); undo.Next()) {
                    if (done == entry) break;
                    if (done->Value()) module_scope->Undeclare(static_cast<VeriIdDef *>(const_cast<void *>(done->Value())));
                }
                return 0;
            }
        }
        delete elaborator._new_ids;
        elaborator._new_ids = nullptr;
    }
    Set moved(POINTER_HASH, 2);
    for (iter.First(&elaborator._created_items); MapItem *entry = iter.Item(); iter.Next())
        if (!entry->Value()) moved.Insert(entry->Key());
    Array *produced = elaborator.TakeResult();
    if (elaborator._alternative && produced->Size() &&
        !RuntimeVariables::GetInt("veri_do_not_create_generate_construct_during_static_elab")) {
        // Scoped mode: the new blocks in one region, which a later elaboration does not expand.
        VeriGenerateConstruct *region = new VeriGenerateConstruct(produced);
        region->SetLinefile(generate_item->GetLinefile());
        region->AddAttribute(" static_elab_created_gen", nullptr);
        produced = new Array(1);
        produced->InsertLast(region);
    }
    if (generate_item != container) DetachMovedItems(generate_item, moved);
    // The construct goes, its produced items take its place.
    const unsigned replaced = container->ReplaceModuleItemWithList(generate_item, produced);
    delete produced;
    return replaced;
}

// ---- Evaluation ----

VeriBaseValue *VeriGenerateElaborator::StaticEvaluate(const VeriExpression *expr, int size, VeriConstraint *type,
                                                      VeriScope *)
{
    return expr ? expr->StaticEvaluateSized(size, _frame, type, 0) : nullptr;
}

// ---- Named path ----

char *VeriGenerateElaborator::CreatePathName(const char *name, const char *separator) const
{
    const unsigned path = _named_path ? _named_path->Size() : 0;
    if (!path) return name ? Strings::dup(name) : nullptr;
    const char *sep = separator ? separator : ".";
    size_t length = 1 + (name ? strlen(name) + strlen(sep) : 0);
    for (unsigned i = 0; i < path; i++) length += strlen(static_cast<const char *>(_named_path->At(i))) + strlen(sep);
    char *text = Strings::allocate(length);
    char *at = text;
    for (unsigned i = 0; i < path; i++) {
        if (i) at = stpcpy(at, sep);
        at = stpcpy(at, static_cast<const char *>(_named_path->At(i)));
    }
    if (name) {
        at = stpcpy(at, sep);
        at = stpcpy(at, name);
    }
    *at = 0;
    return text;
}

void VeriGenerateElaborator::PushNamedPath(char *text)
{
    // The label without its loop index, under the enclosing path.
    if (text && *text && !_alternative) {
        char *label = Strings::dup(text);
        if (char *index = strchr(label, '[')) *index = 0;
        char *path = *label ? CreatePathName(label, nullptr) : nullptr;
        Strings::free(label);
        if (!_label_paths) _label_paths = new Set(STRING_HASH, 8);
        if (path && !_label_paths->Get(path)) _label_paths->Insert(path);
        else Strings::free(path);
    }
    if (!_named_path) _named_path = new Array(4);
    _named_path->InsertLast(text);
}

namespace {

// The hidden attribute recording an iteration that made no name: its path of block names.
std::string EmptyIterationKey(const Array *path, unsigned from, unsigned to)
{
    std::string key = " iteration ";
    for (unsigned i = from; i <= to; i++) {
        if (i > from) key += ".";
        key += static_cast<const char *>(path->At(i));
    }
    return key;
}

} // namespace

void VeriGenerateElaborator::NoteEmptyIteration(unsigned made_before)
{
    if (!_container || _alternative || !_named_path || !_named_path->Size() || MadeCount() != made_before) return;
    // Into the newest attribute instance: its specs are hashed, so many records stay linear.
    _container->AddAttribute(EmptyIterationKey(_named_path, 0, _named_path->Size() - 1).c_str(), nullptr, 1);
}

unsigned VeriGenerateElaborator::RanEmpty(const VeriModuleItem *unit, const Array *parts, unsigned from, unsigned to)
{
    return unit && parts && to < parts->Size() && unit->GetAttribute(EmptyIterationKey(parts, from, to).c_str()) ? 1 : 0;
}

char *VeriGenerateElaborator::LabelPath(const char *label) const
{
    if (!label || !_label_paths) return nullptr;
    std::string prefix;
    for (unsigned i = 0; _named_path && i < _named_path->Size(); i++) {
        if (i) prefix += ".";
        prefix += static_cast<const char *>(_named_path->At(i));
    }
    // Cut the innermost block off until the label is found: g[0].x -> g[0] -> (none).
    for (;;) {
        if (prefix.empty()) return nullptr;
        const std::string candidate = prefix + "." + label;
        if (_label_paths->Get(candidate.c_str())) return Strings::dup(candidate.c_str());
        const std::string::size_type dot = prefix.rfind('.');
        prefix = dot == std::string::npos ? std::string() : prefix.substr(0, dot);
    }
}

void VeriGenerateElaborator::PopNamedPath()
{
    if (!_named_path || !_named_path->Size()) return;
    Strings::free(static_cast<char *>(_named_path->RemoveLast()));
    if (!_named_path->Size()) {
        delete _named_path;
        _named_path = nullptr;
    }
}

// ---- Genvar values ----

unsigned VeriGenerateElaborator::IsProducedId(const VeriIdDef *id) const
{
    return _new_ids && id->Name() && _new_ids->GetValue(id->Name()) == id ? 1 : 0;
}

unsigned VeriGenerateElaborator::GetGenvarValue(const VeriIdDef *id, int64_t *value) const
{
    MapItem *item = _values && id ? _values->GetItem(id) : nullptr;
    if (!item) return 0;
    *value = (int64_t)(intptr_t)item->Value();
    return 1;
}

void VeriGenerateElaborator::SetGenvarValue(const VeriIdDef *id, int64_t value)
{
    if (!_values) _values = new Map(POINTER_HASH, 4);
    _values->Insert(id, (void *)(intptr_t)value, 1);
}

void VeriGenerateElaborator::RemoveGenvarValue(const VeriIdDef *id)
{
    if (_values && id) _values->Remove(id);
}

// ---- Declarations of a block ----

unsigned VeriGenerateElaborator::CopyDeclarations(VeriScope *source, VeriScope *target)
{
    if (!source) return 1;
    if (!_copy_map) return 0;
    MapIterator iter;
    for (iter.First(source->GetDeclarations()); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
        if (!id || id->GetDeclaringScope() != source || id->IsGenVar()) continue;
        if (id->IsGenerateLoopIndexParam()) {
            if (id == _copied_index_param && !CopyLoopIndexParam(id, target)) return 0;
            continue;
        }
        const char *name = id->Name();
        // Internal names, and the labels of nested generate blocks (their path carries them);
        // a statement's label is a declaration of the block like any other.
        // Unnamed instances (gates) are copied as they are, each a declaration of its own.
        if (name && !*name) {
            VeriIdDef *copy = id->CopyId(*_copy_map, 0);
            if (!copy) continue;
            _decl_pairs.InsertLast(id);
            _decl_pairs.InsertLast(copy);
            if (_alternative) {
                if (target) target->Declare(copy, 1);
                continue;
            }
            if (!_new_ids) _new_ids = new Map(STRING_HASH, 8);
            _new_ids->Insert(copy->Name(), copy, 0, 1);
            continue;
        }
        if (!name || name[0] == ' ') continue;
        const VeriModuleItem *labelled = id->IsBlockId() ? id->GetModuleItem() : nullptr;
        if (id->IsBlockId() && (!labelled || !labelled->IsStatement())) continue;
        if (_alternative) {
            // Scoped mode: the copy keeps its name in the new block's scope.
            VeriIdDef *copy = id->CopyId(*_copy_map, 0);
            if (!copy) continue;
            if (!target || !target->Declare(copy)) {
                id->Error("illegal duplicate name created during elaboration; '%s' cannot have multiple declarations", name);
                delete copy;
                return 0;
            }
            copy->AddAttribute(" gen_elab_created", nullptr);
            _decl_pairs.InsertLast(id);
            _decl_pairs.InsertLast(copy);
            continue;
        }
        char *new_name = CreatePathName(name, nullptr);
        // Hashed once for the look-up and the insertion into the new names.
        const unsigned hash = StringKeyHash(new_name);
        if ((_module_scope && _module_scope->FindLocal(new_name)) || (_new_ids && _new_ids->GetItemWithHash(new_name, hash))) {
            id->Error("illegal duplicate name created during elaboration; '%s' cannot have multiple declarations", new_name);
            Strings::free(new_name);
            return 0;
        }
        VeriIdDef *copy = id->CopyId(*_copy_map, 0);
        if (!copy) {
            Strings::free(new_name);
            continue;
        }
        copy->SetName(new_name);
        Strings::free(new_name);
        _decl_pairs.InsertLast(id);
        _decl_pairs.InsertLast(copy);
        copy->AddAttribute(" gen_elab_created", nullptr);
        VeriIdRef *orig = new VeriIdRef(Strings::dup(name));
        orig->SetLinefile(id->GetLinefile());
        copy->AddAttribute(" orig_id_name", orig);
        if (!_new_ids) _new_ids = new Map(STRING_HASH, 8);
        _new_ids->InsertAbsent(copy->Name(), copy, hash);
    }
    return 1;
}

namespace {

// The texts "label suffix" of the names label[k].suffix (also a.label[k].suffix) in a tree.
class LoopElementReads : public VeriVisitor {
public:
    explicit LoopElementReads(Set *texts) : _texts(texts) {}
    void VisitSelectedName(VeriSelectedName &node) override
    {
        const VeriExpression *element = node.GetPrefix();
        const VeriExpression *array = element && element->GetClassId() == ID_VeriIndexedId ? element->GetPrefix() : nullptr;
        const char *label = !array                                     ? nullptr
                            : array->GetClassId() == ID_VeriIdRef        ? array->GetName()
                            : array->GetClassId() == ID_VeriSelectedName ? array->GetSuffix()
                                                                         : nullptr;
        if (label && node.GetSuffix()) {
            char *text = Strings::concat(label, " ", node.GetSuffix());
            if (!_texts->Insert(text)) Strings::free(text);
        }
        VeriVisitor::VisitSelectedName(node);
    }
    void VisitConst(VeriConst &) override {}

private:
    Set *_texts;
};

} // namespace

unsigned VeriGenerateElaborator::IsReadThroughLoop(const char *label, const char *suffix)
{
    if (!label || !*label || !suffix || !_container) return 0;
    if (!_loop_reads || _loop_reads_of != _container) {
        ForgetLoopReads();
        _loop_reads_of = _container;
        _loop_reads = new Set(STRING_HASH, 8);
        LoopElementReads reads(_loop_reads);
        reads.TraverseNode(_container);
    }
    char *text = Strings::concat(label, " ", suffix);
    unsigned found = _loop_reads->GetItem(text) ? 1 : 0;
    // Another unit of the design may read it by a hierarchical path (top.g[1].i).
    if (!found) {
        if (!_design_loop_reads) {
            _design_loop_reads = new Set(STRING_HASH, 8);
            LoopElementReads reads(_design_loop_reads);
            // Every analysed unit: one the tree meets only once a loop is expanded may read it.
            MapIterator libraries;
            for (libraries.First(veri_file::GetLibraryTable()); MapItem *item = libraries.Item(); libraries.Next()) {
                const VeriLibrary *library = static_cast<const VeriLibrary *>(item->Value());
                MapIterator units;
                for (units.First(library ? library->GetModuleTable() : nullptr); MapItem *entry = units.Item(); units.Next())
                    if (VeriModule *unit = static_cast<VeriModule *>(entry->Value())) reads.TraverseNode(unit);
            }
        }
        found = _design_loop_reads->GetItem(text) ? 1 : 0;
    }
    Strings::free(text);
    return found;
}

// The parameter that stands for a loop's genvar in the body becomes a localparam of the
// iteration holding its value (g[1].i, or i in the iteration's scope), so that a name from
// outside the loop reads it. The body's own reads keep the source and become literals. With
// explicit localparams requested, DefineGenvarLocalparam makes it instead.
unsigned VeriGenerateElaborator::CopyLoopIndexParam(const VeriIdDef *id, VeriScope *target)
{
    int64_t value = 0;
    const char *name = id->Name();
    if (!name || !*name || !GetGenvarValue(id, &value)) return 1;
    char *new_name = _alternative ? Strings::dup(name) : CreatePathName(name, nullptr);
    if (!_alternative && ((_module_scope && _module_scope->FindLocal(new_name)) || (_new_ids && _new_ids->GetItem(new_name)))) {
        id->Error("illegal duplicate name created during elaboration; '%s' cannot have multiple declarations", new_name);
        Strings::free(new_name);
        return 0;
    }
    VeriIdDef *copy = id->CopyId(*_copy_map, 0);
    _copy_map->Remove(id);
    if (!copy) {
        Strings::free(new_name);
        return 1;
    }
    copy->SetName(new_name);
    Strings::free(new_name);
    copy->SetGenerateLoopIndexParam(0);
    VeriIntVal *initial = new VeriIntVal(static_cast<int>(value));
    initial->SetLinefile(id->GetLinefile());
    copy->SetInitialValue(initial);
    copy->AddAttribute(" gen_elab_created", nullptr);
    if (_alternative) {
        if (!target || !target->Declare(copy)) {
            id->Error("illegal duplicate name created during elaboration; '%s' cannot have multiple declarations", name);
            delete copy;
            return 0;
        }
    } else {
        VeriIdRef *orig = new VeriIdRef(Strings::dup(name));
        orig->SetLinefile(id->GetLinefile());
        copy->AddAttribute(" orig_id_name", orig);
        if (!_new_ids) _new_ids = new Map(STRING_HASH, 8);
        _new_ids->Insert(copy->Name(), copy);
    }
    // Declared by an item of its own, so that the printed design declares what it reads.
    VeriDataDecl *decl = new VeriDataDecl(VERI_LOCALPARAM, nullptr, copy);
    decl->SetLinefile(id->GetLinefile());
    AddCreatedItem(decl, 1, nullptr);
    return 1;
}

unsigned VeriGenerateElaborator::CopyDeclarationDetails(VeriScope *source)
{
    if (!_copy_map) return 0;
    MapIterator iter;
    for (iter.First(source ? source->GetDeclarations() : nullptr); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
        MapItem *mapped = id ? _copy_map->GetItem(id) : nullptr;
        VeriIdDef *copy = mapped ? static_cast<VeriIdDef *>(mapped->Value()) : nullptr;
        if (!copy || copy == id || id->GetDeclaringScope() != source) continue;
        if (const VeriExpression *initial = id->GetInitialValue())
            if (!copy->GetInitialValue()) copy->SetInitialValue(initial->CopyExpr(*_copy_map));
        // An instance's dimensions come with its connections.
        if (const VeriRange *dims = id->GetDimensions())
            if (!copy->GetDimensions() && !copy->IsInst()) copy->SetDimensions(dims->CopyRange(*_copy_map));
        copy->CopyNamedPortExpr(id, *_copy_map);
        if (copy->IsInst()) copy->CopyPortConnects(id, *_copy_map);
    }
    return 1;
}

// ---- Produced items ----

void VeriGenerateElaborator::AddCreatedItem(VeriModuleItem *item, unsigned copy, VeriModuleItem *source)
{
    if (!item) return;
    if (_non_gen_item_copies && source) {
        _non_gen_item_copies->Insert(source, item, 1);
        return;
    }
    if (_scope_items) _scope_items->Insert(item, (void *)(uintptr_t)copy, 1);
    else _created_items.Insert(item, (void *)(uintptr_t)copy, 1);
    if (_block_items) _block_items->InsertLast(item);
    if (VeriIdDef *id = item->GetId()) id->AddAttribute(" inside_generate", nullptr, 0, 1);
    const Array *ids = item->GetIds();
    for (unsigned i = 0; ids && i < ids->Size(); i++)
        if (VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(i))) id->AddAttribute(" inside_generate", nullptr, 0, 1);
}

// ---- Genvar replacement ----

namespace {

// Replaces every reference to a loop genvar in the produced items by its iteration value:
// a plain reference by an integer literal, an indexed one (i[0]) by the literal of the
// select's value. The parents met on the way are kept on a stack, so that a reference is
// replaced in its parent after the walk.
class ReplaceGenVarFromStmt : public VeriVisitor {
public:
    explicit ReplaceGenVarFromStmt(VeriGenerateElaborator *elaborator) : _elaborator(elaborator), _parents(16), _pending(4) {}
    ~ReplaceGenVarFromStmt() override { _elaborator = nullptr; }

    void PreVisitChildren(VeriTreeNode *node) override { _parents.InsertLast(node); }
    void PostVisitChildren(VeriTreeNode *) override
    {
        if (_parents.Size()) _parents.RemoveLast();
    }
    void VisitIdRef(VeriIdRef &node) override
    {
        VeriIdDef *id = node.GetId();
        // A reference to a copied declaration prints the copy's name.
        if (id && _elaborator->IsProducedId(id)) node.SetReferencedVariable(id);
        // The label of a generate block nested in the construct goes with the construct: a
        // name through it (h[1].t) keeps its text, which the names pass writes again.
        const VeriModuleItem *labelled = id && id->IsBlockId() ? id->GetModuleItem() : nullptr;
        if (id && id->IsBlockId() && (!labelled || !labelled->IsStatement()) && !_elaborator->IsProducedId(id) &&
            id->GetDeclaringScope() != _elaborator->GetModuleScope()) {
            node.SetReferencedVariable(nullptr);
            if (char *path = _elaborator->LabelPath(node.GetName())) {
                node.SetName(path);
                Strings::free(path);
            }
            return;
        }
        // A defparam's path may start at the label of a branch of a conditional construct
        // generated in this one, which the analysis leaves unresolved: it names the branch's path.
        if (!id && StartsDefparamTarget(node)) {
            if (char *path = _elaborator->LabelPath(node.GetName())) {
                node.SetName(path);
                Strings::free(path);
            }
            return;
        }
        Note(node, id);
    }
    void VisitIndexedId(VeriIndexedId &node) override
    {
        const VeriExpression *prefix = node.GetPrefix();
        int64_t value = 0;
        if (prefix && _elaborator->GetGenvarValue(prefix->GetReferencedId(), &value)) {
            Note(node, prefix->GetReferencedId());
            return;
        }
        VeriVisitor::VisitIndexedId(node);
    }
    void VisitConst(VeriConst &) override {}
    void VisitAttributeInstance(VeriAttributeInstance &) override {}

    // Replaces what the walk found, in its parents.
    void Apply()
    {
        for (unsigned i = 0; i + 1 < _pending.Size(); i += 2) {
            VeriTreeNode *parent = static_cast<VeriTreeNode *>(_pending.At(i));
            VeriExpression *expr = static_cast<VeriExpression *>(_pending.At(i + 1));
            VeriExpression *replacement = Replacement(expr);
            if (!replacement) continue;
            if (!parent->ReplaceChildExpression(expr, replacement, 1)) delete replacement;
        }
        _pending.Reset();
    }

private:
    // The name is the first part of the target of the defparam assignment it is in.
    bool StartsDefparamTarget(const VeriIdRef &node) const
    {
        for (unsigned i = _parents.Size(); i-- > 0;) {
            const VeriTreeNode *parent = static_cast<const VeriTreeNode *>(_parents.At(i));
            if (parent->GetClassId() != ID_VeriDefParamAssign) continue;
            const VeriExpression *first = static_cast<const VeriDefParamAssign *>(parent)->GetLVal();
            for (unsigned guard = 0; first && guard < 100000; guard++) {
                const VeriExpression *prefix =
                    first->GetClassId() == ID_VeriSelectedName || first->IsIndexedId() ? first->GetPrefix() : nullptr;
                if (!prefix) break;
                first = prefix;
            }
            return first == &node;
        }
        return false;
    }

    void Note(VeriExpression &node, const VeriIdDef *id)
    {
        int64_t value = 0;
        if (!id || (!id->IsGenVar() && !id->IsGenerateLoopIndexParam())) return;
        VeriTreeNode *parent = nullptr;
        for (unsigned i = _parents.Size(); i-- > 0 && !parent;)
            if (_parents.At(i) != &node) parent = static_cast<VeriTreeNode *>(_parents.At(i));
        if (!parent) return;
        if (!_elaborator->GetGenvarValue(id, &value)) {
            node.Warning("invalid context for genvar '%s'", id->Name() ? id->Name() : "");
            return;
        }
        _pending.InsertLast(parent);
        _pending.InsertLast(&node);
    }
    VeriExpression *Replacement(const VeriExpression *expr) const
    {
        VeriExpression *result = nullptr;
        const VeriIdDef *id = expr->GetReferencedId();
        int64_t value = 0;
        if (expr->GetClassId() == ID_VeriIdRef) {
            if (!_elaborator->GetGenvarValue(id, &value)) return nullptr;
            result = new VeriIntVal((int)value);
        } else {
            // i[0]: the select's value as a literal.
            VeriBaseValue *bits = expr->StaticEvaluate(0, _elaborator->GetFrame(), nullptr, 0);
            result = bits ? bits->CreateExpression(expr) : nullptr;
            delete bits;
            if (!result) {
                expr->Error("cannot replace genvar expressions such as genvar_ref[non_constant_index]");
                return nullptr;
            }
        }
        result->SetLinefile(expr->GetLinefile());
        return result;
    }

    VeriGenerateElaborator *_elaborator;
    Array _parents;
    Array _pending;  // parent, expression, ...
};

} // namespace

void VeriGenerateElaborator::FinishBlockItems(Array *items)
{
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item) continue;
        // A copied function or task prints the name of its copy.
        VeriName *name = item->GetSubprogramName();
        VeriIdDef *id = item->GetId();
        if (name && name->GetClassId() == ID_VeriIdRef && id && IsProducedId(id)) static_cast<VeriIdRef *>(name)->SetReferencedVariable(id);
        ReplaceGenVarFromStmt replacer(this);
        replacer.TraverseNode(item);
        replacer.Apply();
        ReResolveIds repoint(_copy_map);
        repoint.TraverseNode(item);
    }
}

// ---- Block copying ----

VeriMapForCopy *VeriGenerateElaborator::PushBlockMap()
{
    VeriMapForCopy *saved = _copy_map;
    _copy_map = new VeriMapForCopy(POINTER_HASH, 2);
    for (unsigned i = 0; i + 1 < _decl_pairs.Size(); i += 2) _copy_map->Insert(_decl_pairs.At(i), _decl_pairs.At(i + 1), 1);
    return saved;
}

void VeriGenerateElaborator::PopBlockMap(VeriMapForCopy *saved, unsigned pairs_mark)
{
    delete _copy_map;
    _copy_map = saved;
    while (_decl_pairs.Size() > pairs_mark) _decl_pairs.RemoveLast();
}

namespace {

// The nesting of the expansions of blocks in progress.
unsigned s_copy_depth = 0;

} // namespace

void VeriGenerateElaborator::CopyBlockItems(Array *items, unsigned copy, VeriScope *context_scope, VeriScope *source_scope)
{
    auto is_construct = [](const VeriModuleItem *item) {
        return item->IsGenerateFor() || item->IsGenerateBlock() || item->IsGenerateConditional() || item->IsGenerateConstruct();
    };
    // Nested constructs recurse through here: the expansion stops once the stack runs short.
    if (!VeriNode::StackHasRoomForGenerate()) {
        const VeriTreeNode *at = items && items->Size() && items->At(0) ? static_cast<VeriTreeNode *>(items->At(0)) : _generate_item;
        if (!_stopped)
            at->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", "generate construct", (int)s_copy_depth);
        _stopped = 1;
        return;
    }
    s_copy_depth++;
    Map *saved_pairs = _non_gen_item_copies;
    _non_gen_item_copies = new Map(POINTER_HASH, items && items->Size() ? items->Size() : 2);
    // First pass: the plain items, so that the nested constructs below see their copies.
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (item && !is_construct(item)) item->StaticElaborateGenerate(this, copy, context_scope);
    }
    if (source_scope) CopyDeclarationDetails(source_scope);
    Map *pairs = _non_gen_item_copies;
    _non_gen_item_copies = saved_pairs;
    // Second pass, in item order: nested constructs expand, plain copies are registered.
    for (unsigned i = 0; items && i < items->Size() && !_stopped; i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item) continue;
        if (is_construct(item)) {
            item->StaticElaborateGenerate(this, copy, context_scope);
        } else if (MapItem *made = pairs->GetItem(item)) {
            AddCreatedItem(static_cast<VeriModuleItem *>(made->Value()), copy, nullptr);
        }
    }
    // Copies never registered (the expansion stopped before their turn) go.
    const Map *registered = _scope_items ? _scope_items : &_created_items;
    MapIterator iter;
    for (iter.First(pairs); MapItem *made = iter.Item(); iter.Next()) {
        VeriModuleItem *copy_item = static_cast<VeriModuleItem *>(made->Value());
        if (copy_item != made->Key() && !registered->GetItem(copy_item)) delete copy_item;
    }
    delete pairs;
    s_copy_depth--;
}

void VeriGenerateElaborator::DefineGenvarLocalparam(const VeriIdDef *genvar, int64_t value, const VeriTreeNode *loop,
                                                    unsigned plain_name)
{
    if (!genvar || !genvar->Name() || !loop || !RuntimeVariables::GetInt("veri_define_localparam_for_forgen_elab")) return;
    char *name = plain_name ? Strings::dup(genvar->Name()) : CreatePathName(genvar->Name(), nullptr);
    VeriParamId *param = new VeriParamId(name);
    param->SetLinefile(genvar->GetLinefile());
    VeriIntVal *initial = new VeriIntVal(static_cast<int>(value));
    initial->SetLinefile(loop->GetLinefile());
    param->SetInitialValue(initial);
    // A name already taken keeps its declaration; the localparam is then not made.
    unsigned declared = 0;
    if (plain_name) {
        declared = _current_scope && _current_scope->Declare(param) ? 1 : 0;
    } else if (!(_module_scope && _module_scope->FindLocal(param->Name())) && !(_new_ids && _new_ids->GetItem(param->Name()))) {
        if (!_new_ids) _new_ids = new Map(STRING_HASH, 8);
        declared = _new_ids->Insert(param->Name(), param) ? 1 : 0;
    }
    if (!declared) {
        delete param;
        return;
    }
    VeriDataDecl *decl = new VeriDataDecl(VERI_LOCALPARAM, nullptr, param);
    decl->SetLinefile(loop->GetLinefile());
    AddCreatedItem(decl, 1, nullptr);
}

void VeriGenerateElaborator::ElaborateBlockFlat(VeriIdDef *block_id, Array *items, VeriScope *source_scope,
                                                unsigned copy, VeriScope *context_scope, VeriIdDef *genvar,
                                                int64_t genvar_value)
{
    if (_stopped) return;
    if (block_id) {
        const char *name = block_id->GetOriginalName() ? block_id->GetOriginalName() : block_id->Name();
        PushNamedPath(Strings::dup(name ? name : ""));
    }
    Array *saved_block_items = _block_items;
    _block_items = nullptr;
    VeriMapForCopy *saved_map = nullptr;
    const unsigned pairs_mark = _decl_pairs.Size();
    if (source_scope) {
        if (!CountCopy(_generate_item)) {
            _stopped = 1;
            if (block_id) PopNamedPath();
            _block_items = saved_block_items;
            return;
        }
        _block_items = new Array(items && items->Size() ? items->Size() : 1);
        saved_map = PushBlockMap();
        // The copies land in the current scope: the scopes of copied statement blocks hang
        // below it, never below the construct's scope, which goes with the construct.
        _copy_map->Insert(source_scope, _current_scope, 1);
        if (!CopyDeclarations(source_scope, nullptr)) {
            PopBlockMap(saved_map, pairs_mark);
            delete _block_items;
            _block_items = saved_block_items;
            if (block_id) PopNamedPath();
            return;
        }
        copy = 1;
        if (genvar) DefineGenvarLocalparam(genvar, genvar_value, _generate_item, 0);
    }
    CopyBlockItems(items, copy, context_scope, source_scope);
    if (source_scope) {
        FinishBlockItems(_block_items);
        PopBlockMap(saved_map, pairs_mark);
    }
    delete _block_items;
    _block_items = saved_block_items;
    if (block_id) PopNamedPath();
}

void VeriGenerateElaborator::ElaborateBlockScoped(VeriIdDef *block_id, Array *items, VeriScope *source_scope,
                                                  unsigned copy, VeriScope *context_scope, const char *index_text,
                                                  const VeriTreeNode *construct, const VeriIdDef *genvar,
                                                  int64_t genvar_value)
{
    if (_stopped) return;
    if (!block_id && !index_text) {
        // No block of its own: the items land in the scope being built.
        ElaborateBlockFlat(nullptr, items, source_scope, copy, context_scope, nullptr, 0);
        return;
    }
    if (source_scope && !CountCopy(_generate_item)) {
        _stopped = 1;
        return;
    }
    // The new block: base[index], base or [index].
    const char *base = block_id ? (block_id->GetOriginalName() ? block_id->GetOriginalName() : block_id->Name()) : "";
    char *name = Strings::concat(base ? base : "", index_text ? "[" : "", index_text ? index_text : "", index_text ? "]" : "");
    VeriBlockId *new_id = new VeriBlockId(name);
    new_id->SetLinefile(block_id ? block_id->GetLinefile() : construct->GetLinefile());
    new_id->AddAttribute(" gen_elab_created", nullptr);
    if (block_id) new_id->AddAttribute(" orig_id_name", new VeriIdRef(Strings::dup(base ? base : "")));
    if (_current_scope == _module_scope) {
        if (!_new_ids) _new_ids = new Map(STRING_HASH, 8);
        if (!_new_ids->Insert(new_id->Name(), new_id)) {
            construct->Error("name conflict during elaboration for '%s'", new_id->Name());
            delete new_id;
            return;
        }
    } else if (!_current_scope->DeclareBlockId(new_id)) {
        construct->Error("name conflict during elaboration for '%s'", new_id->Name());
        delete new_id;
        return;
    }
    VeriScope *saved_scope = _current_scope;
    Map *saved_scope_items = _scope_items;
    Array *saved_block_items = _block_items;
    VeriMapForCopy *saved_map = _copy_map;
    const unsigned pairs_mark = _decl_pairs.Size();
    VeriScope *scope = new VeriScope(_current_scope, new_id);
    new_id->SetScopeOfDeclaredItem(scope);
    _current_scope = scope;
    _scope_items = new Map(POINTER_HASH, 4);
    _block_items = new Array(items && items->Size() ? items->Size() : 1);
    PushBlockMap();
    if (source_scope) _copy_map->Insert(source_scope, scope, 1);
    const unsigned copied = CopyDeclarations(source_scope, scope);
    if (copied) {
        if (genvar) DefineGenvarLocalparam(genvar, genvar_value, construct, 1);
        CopyBlockItems(items, 1, context_scope, source_scope);
        FinishBlockItems(_block_items);
    }
    PopBlockMap(saved_map, pairs_mark);
    delete _block_items;
    _block_items = saved_block_items;
    // The block holds what was produced in its scope.
    Array *block_items = new Array(_scope_items->Size() ? _scope_items->Size() : 1);
    MapIterator iter;
    for (iter.First(_scope_items); MapItem *made = iter.Item(); iter.Next()) block_items->InsertLast(made->Key());
    delete _scope_items;
    _scope_items = saved_scope_items;
    _current_scope = saved_scope;
    VeriGenerateBlock *block = new VeriGenerateBlock(new_id, block_items, scope);
    block->SetLinefile(construct->GetLinefile());
    block->SetProcessed();
    AddCreatedItem(block, 1, nullptr);
}

// ---- The items' part ----

void VeriModuleItem::StaticElaborateGenerate(VeriGenerateElaborator *elaborator, unsigned copy, VeriScope *)
{
    if (!elaborator) return;
    // A null statement without attributes produces nothing, nor does a genvar declaration
    // inside a block: its genvars go with the construct and have no use after expansion.
    if (GetClassId() == ID_VeriNullStatement && !GetAttributes()) return;
    if (copy && IsGenvarDecl()) return;
    VeriModuleItem *result = copy ? CopyModuleItem(*elaborator->GetCopyMap()) : this;
    elaborator->AddCreatedItem(result, copy, this);
}

unsigned VeriModuleItem::StaticElaborateItem(VeriModuleItem *, VeriLibrary *, Array *, void *, void *, Set *)
{
    return 1;
}

namespace {

// The one-element list of a branch item.
struct BranchItems {
    explicit BranchItems(VeriModuleItem *item) : list(1) { list.InsertLast(item); }
    Array list;
};

// Copies a selected branch: a generate block brings its own label, items and scope; a
// single item is copied with the branch's scope.
void CopyBranch(VeriGenerateElaborator *elaborator, VeriModuleItem *item, VeriScope *scope)
{
    if (!item) return;
    if (item->IsGenerateBlock()) {
        VeriScope *own = item->LocalScope() ? item->LocalScope() : scope;
        if (elaborator->IsAlternative()) elaborator->ElaborateBlockScoped(item->GetId(), item->GetItems(), own, 1, own, nullptr, item);
        else elaborator->ElaborateBlockFlat(item->GetId(), item->GetItems(), own, 1, own, nullptr, 0);
        return;
    }
    BranchItems branch(item);
    VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    if (elaborator->IsAlternative()) elaborator->ElaborateBlockScoped(owner, &branch.list, scope, 1, scope, nullptr, item);
    else elaborator->ElaborateBlockFlat(owner, &branch.list, scope, 1, scope, nullptr, 0);
}

// A condition's truth: bits not all zero without x or z, or a real not 0.0.
unsigned IsTrue(const VeriBaseValue *value)
{
    if (value->Type() == VeriBaseValue::REAL) return value->Real() != 0.0 || std::isnan(value->Real());
    char *bits = value->GetBinaryString();
    unsigned truth = 0;
    if (bits) {
        unsigned one = 0, unknown = 0;
        for (const char *c = bits; *c; c++) {
            if (*c == '1') one = 1;
            else if (*c != '0') unknown = 1;
        }
        truth = one && !unknown;
    }
    Strings::free(bits);
    return truth;
}

} // namespace

// Generate-if: the chain of else-ifs is walked to the selected branch in a loop.
void VeriGenerateConditional::StaticElaborateGenerate(VeriGenerateElaborator *elaborator, unsigned, VeriScope *)
{
    if (!elaborator) return;
    const VeriGenerateConditional *at = this;
    for (;;) {
        // A condition whose constant function recursed past its depth says no more.
        const unsigned long refusals = VeriNode::FuncStackRefusals();
        VeriBaseValue *value = elaborator->StaticEvaluate(at->_if_expr, 0, nullptr, nullptr);
        unsigned truth = 0;
        if (value) {
            truth = IsTrue(value);
            delete value;
        } else if (at->_if_expr && VeriNode::FuncStackRefusals() == refusals) {
            at->_if_expr->Error("constant expression is required here");
        }
        VeriModuleItem *item = truth ? at->_then_item : at->_else_item;
        VeriScope *scope = truth ? at->_then_scope : at->_else_scope;
        if (item && item->GetClassId() == ID_VeriGenerateConditional && (!scope || !scope->Owner())) {
            at = static_cast<const VeriGenerateConditional *>(item);
            continue;
        }
        CopyBranch(elaborator, item, scope);
        return;
    }
}

namespace {

// Two selection values match: reals within 0.0001, anything else by identical bits.
unsigned SameCaseValue(const VeriBaseValue *a, const VeriBaseValue *b)
{
    if (a->Type() == VeriBaseValue::REAL || b->Type() == VeriBaseValue::REAL) return std::fabs(a->Real() - b->Real()) < 0.0001;
    char *x = a->GetBinaryString();
    char *y = b->GetBinaryString();
    const unsigned same = x && y && !strcmp(x, y);
    Strings::free(x);
    Strings::free(y);
    return same;
}

} // namespace

namespace {

// The item a case keeps: the first whose condition matches, walking items and conditions in
// order; without one, the last default item.
VeriGenerateCaseItem *ChooseCaseItem(const Array *items, const std::function<unsigned(const VeriExpression *)> &matches)
{
    VeriGenerateCaseItem *fallback = nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriGenerateCaseItem *ci = static_cast<VeriGenerateCaseItem *>(items->At(i));
        if (!ci) continue;
        if (ci->IsDefault()) {
            fallback = ci;
            continue;
        }
        const Array *conds = ci->GetConditions();
        for (unsigned j = 0; conds && j < conds->Size(); j++)
            if (matches(static_cast<const VeriExpression *>(conds->At(j)))) return ci;
    }
    return fallback;
}

} // namespace

void VeriGenerateCase::StaticElaborateGenerate(VeriGenerateElaborator *elaborator, unsigned, VeriScope *)
{
    if (!elaborator || !_cond) return;
    VeriConstEvalFrame *frame = elaborator->GetFrame();
    VeriGenerateCaseItem *chosen = nullptr;
    if (_cond->IsTypeOperator()) {
        // A type case: the item whose type compares equal.
        chosen = ChooseCaseItem(_case_items, [this, elaborator](const VeriExpression *cond) -> unsigned {
            VeriMapForCopy copies(POINTER_HASH, 2);
            VeriBinaryOperator equal(VERI_LOGEQ, _cond->CopyExpr(copies), cond ? cond->CopyExpr(copies) : nullptr);
            equal.SetLinefile(_cond->GetLinefile());
            VeriBaseValue *value = elaborator->StaticEvaluate(&equal, 0, nullptr, nullptr);
            const unsigned match = value && value->Integer();
            delete value;
            return match;
        });
    } else {
        // The widest of the case expression and every condition; signed only when all are.
        int64_t own = _cond->SizeSign(frame, nullptr);
        uint64_t width = own < 0 ? (uint64_t)-own : (uint64_t)own;
        unsigned is_signed = own < 0;
        for (unsigned i = 0; _case_items && i < _case_items->Size(); i++) {
            VeriGenerateCaseItem *ci = static_cast<VeriGenerateCaseItem *>(_case_items->At(i));
            const Array *conds = ci ? ci->GetConditions() : nullptr;
            for (unsigned j = 0; conds && j < conds->Size(); j++) {
                const VeriExpression *cond = static_cast<const VeriExpression *>(conds->At(j));
                const int64_t size = cond ? cond->SizeSign(frame, nullptr) : 0;
                const uint64_t magnitude = size < 0 ? (uint64_t)-size : (uint64_t)size;
                if (magnitude > width) width = magnitude;
                if (size >= 0) is_signed = 0;
            }
        }
        if (width > 0x7fffffff) width = 0x7fffffff;
        const int size = is_signed ? -(int)width : (int)width;
        VeriBaseValue *value = elaborator->StaticEvaluate(_cond, size, nullptr, nullptr);
        if (!value) {
            Error("generate-case expression is not constant");
            return;
        }
        chosen = ChooseCaseItem(_case_items, [elaborator, size, value](const VeriExpression *cond) -> unsigned {
            VeriBaseValue *item_value = elaborator->StaticEvaluate(cond, size, nullptr, nullptr);
            if (!item_value) {
                if (cond) cond->Error("generate-case item condition is not constant");
                return 0;
            }
            const unsigned match = SameCaseValue(value, item_value);
            delete item_value;
            return match;
        });
        delete value;
    }
    if (chosen) CopyBranch(elaborator, chosen->GetItem(), chosen->LocalScope());
}

void VeriGenerateBlock::StaticElaborateGenerate(VeriGenerateElaborator *elaborator, unsigned copy, VeriScope *context_scope)
{
    if (!elaborator) return;
    if (_scope) {
        if (elaborator->IsAlternative()) elaborator->ElaborateBlockScoped(_block_id, _items, _scope, 1, _scope, nullptr, this);
        else elaborator->ElaborateBlockFlat(_block_id, _items, _scope, 1, _scope, nullptr, 0);
        return;
    }
    // A block without scope passes its items on.
    for (unsigned i = 0; _items && i < _items->Size(); i++)
        if (VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i)))
            item->StaticElaborateGenerate(elaborator, copy, context_scope);
}

void VeriGenerateConstruct::StaticElaborateGenerate(VeriGenerateElaborator *elaborator, unsigned copy, VeriScope *context_scope)
{
    if (!elaborator) return;
    for (unsigned i = 0; _items && i < _items->Size(); i++)
        if (VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i)))
            item->StaticElaborateGenerate(elaborator, copy, context_scope);
}

// Loop unrolling: the genvar runs in the frame; every iteration copies the body under the
// name block[value].
void VeriGenerateFor::StaticElaborateGenerate(VeriGenerateElaborator *elaborator, unsigned, VeriScope *)
{
    if (!elaborator) return;
    VeriConstEvalFrame *frame = elaborator->GetFrame();
    VeriIdDef *genvar = _initial ? _initial->GetId() : nullptr;
    // Inside an enclosing loop's body the name may reach that loop's index parameter.
    if (genvar && genvar->IsGenerateLoopIndexParam() && genvar->GetInitialValue())
        if (VeriIdDef *index = genvar->GetInitialValue()->GetReferencedId()) genvar = index;
    if (genvar && frame->GetValue(genvar)) {
        Error("nested generate-for loop cannot be controlled by the same genvar '%s'", genvar->Name() ? genvar->Name() : "");
        return;
    }
    if (_initial && !_initial->StaticExecute(frame, 0)) {
        Error("failed to unroll non-static generate-for loop");
        return;
    }
    if (!genvar && _initial && _initial->IsGenvarDecl()) {
        const Array *ids = _initial->GetIds();
        genvar = ids && ids->Size() ? static_cast<VeriIdDef *>(ids->At(0)) : nullptr;
    }
    // The parameter that stands for the genvar inside the body.
    VeriIdDef *index_param = genvar && _scope ? _scope->FindLocal(genvar->Name()) : nullptr;
    if (index_param && !index_param->IsGenerateLoopIndexParam()) index_param = nullptr;
    // Read by an iteration's path (g[1].i), the index parameter becomes a localparam of each
    // iteration, unless explicit localparams are made for every loop.
    const char *label = _block_id ? (_block_id->GetOriginalName() ? _block_id->GetOriginalName() : _block_id->Name()) : nullptr;
    const unsigned copy_index = index_param && !RuntimeVariables::GetInt("veri_define_localparam_for_forgen_elab") &&
                                elaborator->IsReadThroughLoop(label, index_param->Name());
    const VeriIdDef *outer_index = elaborator->SetCopiedIndexParam(copy_index ? index_param : nullptr);
    const uint64_t limit = RuntimeVariables::GetInt("veri_loop_limit");
    uint64_t count = 1;
    VeriBaseValue *cond = elaborator->StaticEvaluate(_cond, 0, nullptr, nullptr);
    if (!cond) Error("failed to unroll non-static generate-for loop");
    while (cond && !elaborator->IsStopped()) {
        const unsigned go_on = IsTrue(cond);
        delete cond;
        cond = nullptr;
        if (!go_on) break;
        if (limit && count > limit) {
            _cond->Error("loop count limit of %d exceeded; condition is never false", (int)(limit > 0x7fffffff ? 0x7fffffff : limit));
            break;
        }
        const VeriBaseValue *held = genvar ? frame->GetValue(genvar) : nullptr;
        if (!held) {
            Error("failed to unroll non-static generate-for loop");
            break;
        }
        const int64_t value = held->Integer();
        elaborator->SetGenvarValue(genvar, value);
        if (index_param) elaborator->SetGenvarValue(index_param, value);
        char text[48];
        const char *name = label ? label : "";
        snprintf(text, sizeof text, "[%" PRId64 "]", value);
        if (elaborator->IsAlternative()) {
            snprintf(text, sizeof text, "%" PRId64, value);
            elaborator->ElaborateBlockScoped(_block_id, _items, _scope, 1, _scope, text, this, genvar, value);
        } else {
            const unsigned made = elaborator->MadeCount();
            elaborator->PushNamedPath(Strings::concat(name ? name : "", text));
            elaborator->ElaborateBlockFlat(nullptr, _items, _scope, 1, _scope, genvar, value);
            elaborator->NoteEmptyIteration(made);
            elaborator->PopNamedPath();
        }
        if (elaborator->IsStopped()) break;
        if (_rep && !_rep->StaticExecute(frame, 0)) {
            Error("failed to unroll non-static generate-for loop");
            break;
        }
        count++;
        cond = elaborator->StaticEvaluate(_cond, 0, nullptr, nullptr);
        if (!cond) Error("failed to unroll non-static generate-for loop");
    }
    delete cond;
    if (genvar) {
        frame->RemoveValue(genvar);
        elaborator->RemoveGenvarValue(genvar);
    }
    elaborator->RemoveGenvarValue(index_param);
    elaborator->SetCopiedIndexParam(outer_index);
}

// ---- Entries of the static elaboration of items ----

namespace {

// A construct expands as the one-element list of itself.
unsigned ExpandConstruct(VeriModuleItem *construct, VeriModuleItem *container, VeriLibrary *library, Array *nodes,
                         void *unit_map, void *context, Set *pending)
{
    BranchItems list(construct);
    return VeriGenerateElaborator::Expand(&list.list, construct, container, library, nodes, unit_map, context, pending);
}

} // namespace

unsigned VeriGenerateConditional::StaticElaborateItem(VeriModuleItem *container, VeriLibrary *library, Array *nodes,
                                                      void *unit_map, void *context, Set *pending)
{
    return ExpandConstruct(this, container, library, nodes, unit_map, context, pending);
}

unsigned VeriGenerateCase::StaticElaborateItem(VeriModuleItem *container, VeriLibrary *library, Array *nodes,
                                               void *unit_map, void *context, Set *pending)
{
    return ExpandConstruct(this, container, library, nodes, unit_map, context, pending);
}

unsigned VeriGenerateFor::StaticElaborateItem(VeriModuleItem *container, VeriLibrary *library, Array *nodes,
                                              void *unit_map, void *context, Set *pending)
{
    return ExpandConstruct(this, container, library, nodes, unit_map, context, pending);
}

unsigned VeriGenerateBlock::StaticElaborateItem(VeriModuleItem *container, VeriLibrary *library, Array *nodes,
                                                void *unit_map, void *context, Set *pending)
{
    // A block that scoped expansion made is elaborated as it stands.
    if (_is_processed && RuntimeVariables::GetInt("veri_alternative_generate_elab")) {
        unsigned ok = 1;
        for (unsigned i = 0; _items && i < _items->Size(); i++)
            if (VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i)))
                if (!item->StaticElaborateItem(this, library, nodes, unit_map, context, pending)) ok = 0;
        return ok;
    }
    BranchItems list(this);
    return VeriGenerateElaborator::Expand(&list.list, this, container, library, nodes, unit_map, context, pending);
}

unsigned VeriGenerateConstruct::StaticElaborateItem(VeriModuleItem *container, VeriLibrary *library, Array *nodes,
                                                    void *unit_map, void *context, Set *pending)
{
    if (IsCreatedByStaticElaboration()) {
        unsigned ok = 1;
        for (unsigned i = 0; _items && i < _items->Size(); i++)
            if (VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i)))
                if (!item->StaticElaborateItem(this, library, nodes, unit_map, context, pending)) ok = 0;
        return ok;
    }
    return VeriGenerateElaborator::Expand(_items, this, container, library, nodes, unit_map, context, pending);
}

// ---- Elaboration-time system tasks ----

unsigned VeriSystemTaskEnable::StaticElaborateItem(VeriModuleItem *, VeriLibrary *, Array *nodes, void *, void *, Set *)
{
    if (RuntimeVariables::GetInt("veri_ignore_elaboration_system_task") || IsSystemTaskFlag31()) return 1;
    const unsigned id = GetFunctionType();
    if (id != VERI_SYS_CALL_FATAL && id != VERI_SYS_CALL_ERROR && id != VERI_SYS_CALL_WARNING && id != VERI_SYS_CALL_INFO)
        return 1;
    for (unsigned i = 0; nodes && i < nodes->Size(); i++) {
        const VeriPseudoTreeNode *node = static_cast<const VeriPseudoTreeNode *>(nodes->At(i));
        if (!node) continue;
        // $fatal's first argument is the finish number, not printed.
        Array rest(_args && _args->Size() ? _args->Size() : 1);
        unsigned from = 0;
        if (id == VERI_SYS_CALL_FATAL && _args && _args->Size()) {
            const VeriExpression *finish = static_cast<const VeriExpression *>(_args->At(0));
            VeriBaseValue *value = finish ? finish->StaticEvaluate(0, nullptr, nullptr, 1) : nullptr;
            const int number = value && !value->HasXZ() ? value->Integer() : -1;
            delete value;
            if (number < 0 || number > 2) {
                (finish ? (const VeriTreeNode *)finish : this)->Error("first argument of $%s is invalid; expected 0, 1 or 2", "fatal");
                continue;
            }
            from = 1;
        }
        for (unsigned a = from; _args && a < _args->Size(); a++) rest.InsertLast(_args->At(a));
        char *text = FormatArguments(&rest, VERI_SYS_CALL_DISPLAY, this, node, this);
        if (!text) continue;
        // The user's text is an argument, never a format.
        switch (id) {
        case VERI_SYS_CALL_FATAL: Error("$fatal : %s", text); break;
        case VERI_SYS_CALL_ERROR: Warning("$error : %s", text); break;
        case VERI_SYS_CALL_WARNING: Warning("$warning : %s", text); break;
        default: Info("$info : %s", text); break;
        }
        Strings::free(text);
        char *path = node->GetHierarchicalPath();
        Info("instance path is %s", path ? path : "");
        Strings::free(path);
    }
    SetSystemTaskFlag31();
    return 1;
}
