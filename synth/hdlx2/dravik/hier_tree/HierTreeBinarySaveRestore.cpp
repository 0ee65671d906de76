// The hierarchy-tree file: a built tree written to a binary stream and read back by a later
// run whose analysed units have not changed, so that it skips construction.
//
// Layout, each item through the stream's own encodings:
//   marker, format version, the Verilog and VHDL parse-tree versions and flag words;
//   the converted-package list (empty here);
//   the units the tree refers to: class index, library, name, 64-bit signature. Writer and
//     reader number each unit's parse tree in this order, so that a number names the same
//     parse-tree node on both sides;
//   the nodes: their count, then each node's class index and own fields, then each node's
//     links (parent, children, target, flags, depth, instantiator, class specialisations)
//     with every node as its number. Two passes keep both sides free of recursion however
//     deep the tree is, and let the reader check every link before the nodes go together;
//   the top nodes: count, then name and node number each;
//   the tables that references and binds would fill (empty here), then the stream trailer.
//
// The reader trusts nothing: counts are bounded by the bytes left, every reference is
// checked for its kind, a node may have one owner and no node may lie below itself. A file
// refused after its nodes were made deletes them one by one.

#include <cstdio>
#include <cstring>

#include "Array.h"
#include "HierTreeConfig.h"
#include "HierTreeNode.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "SaveRestore.h"
#include "Set.h"
#include "Strings.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriHierTreeNode.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "VeriVisitor.h"
#include "hier_tree.h"
#include "veri_file.h"

unsigned hier_tree::_refused_restore_errors = 0;

namespace {

constexpr int32_t kMarker = (int32_t)0xBACCBEFFu;
// Files before this version carry no check sum, no command-line overrides or not the
// settings their construction read, or may hold a tree whose copies were numbered before
// instances reaching different places through their references got copies of their own (the
// file keeps no references, so a restore cannot number them again): they are refused as of
// an unknown version.
constexpr uint32_t kFirstVersion = 0x0AB0001Du;
constexpr uint32_t kVersion = 0x0AB0001Du;
// The first version whose nodes carry the actual nodes of their formals.
constexpr uint32_t kActualNodesVersion = 0x0AB00019u;
// The parse-tree format the numbering follows (the visitor's walk) and its flags.
constexpr uint32_t kVeriTreeVersion = 0x0AB00060u;
constexpr uint32_t kVhdlTreeVersion = 0x0AB00060u;
constexpr uint32_t kVeriTargetTag = 0xC0000001u;
constexpr uint32_t kPackageTag = 0xC0000082u;
// Stream status of a tree node.
constexpr uintptr_t kHierNode = 5;

const char *const kSaving = "saving hierarchy tree into '%s'";
const char *const kSaveFailed = "save of hierarchy tree failed";
const char *const kUnknownFormat = "'%s' does not contain a known hierarchy tree format";
const char *const kLaterVersion = "'%s' was created with a later hier_version_number; forward compatibility is not supported";
const char *const kBadVersion = "incorrect hier_version_number %s";
const char *const kMissingUnit = "registering dependencies error: %s '%s' could not be found during restore";
const char *const kChangedUnit = "hierarchy tree needs to be re-saved because '%s.%s' has changed";
const char *const kRestoreFailed = "restore of hierarchy tree failed";
const char *const kRestoring = "restoring hierarchy tree from '%s'";

// Numbers every node that the walk of a unit reaches.
class VeriPointerVisitor : public VeriVisitor {
public:
    explicit VeriPointerVisitor(SaveRestore &stream) : _stream(stream) {}
    void VisitTreeNode(VeriTreeNode &node) override { VeriTreeNode::NumberNode(_stream, &node); }

private:
    SaveRestore &_stream;
};

// Numbers the scope, its identifiers in declaration order and its sub-scopes, with a list
// (scopes nest as deep as the source).
void RegisterVeriScopePointers(SaveRestore &stream, VeriScope *scope)
{
    Array pending(8);
    pending.InsertLast(scope);
    while (pending.Size()) {
        VeriScope *at = static_cast<VeriScope *>(pending.RemoveLast());
        if (!at || stream.IsRegistered(at)) continue;
        stream.RegisterPointer(at);
        stream.SetPointerStatus(at, VeriTreeNode::kNumberedScope);
        MapIterator iter;
        for (iter.First(at->GetDeclarations()); MapItem *item = iter.Item(); iter.Next())
            VeriTreeNode::NumberNode(stream, static_cast<VeriIdDef *>(item->Value()));
        Array children(4);
        SetIterator sub;
        for (sub.First(at->GetChildren()); SetItem *item = sub.Item(); sub.Next()) children.InsertLast(item->Key());
        // Reversed onto the list, so that they are numbered in set order.
        for (unsigned i = children.Size(); i-- > 0;) pending.InsertLast(children.At(i));
    }
}

// The unit's signature: its parse tree's and its elaboration's, one in each half.
int64_t UnitSignature(const VeriModule *unit)
{
    return (int64_t)(((uint64_t)unit->CalculateElabSignature() << 32) | (uint64_t)unit->CalculateSignature());
}

void NumberUnit(SaveRestore &stream, VeriModule *unit)
{
    VeriPointerVisitor visitor(stream);
    unit->Accept(visitor);
    RegisterVeriScopePointers(stream, unit->LocalScope());
}

const char *LibraryName(const VeriModule *unit)
{
    return unit->GetLibrary() && unit->GetLibrary()->GetName() ? unit->GetLibrary()->GetName() : "work";
}

// The unit found again by its library and name (packages apart); null for a unit nested in
// another one, which is numbered with its container.
VeriModule *FindUnit(const char *library, const char *name, unsigned package)
{
    if (!name) return nullptr;
    VeriModule *unit = package ? veri_file::GetPackage(name, 1, library, 1) : veri_file::GetModule(name, 1, library, 1);
    if (!unit && !package) {
        VeriLibrary *lib = veri_file::GetLibrary(library, 0);
        unit = lib ? lib->GetExternModule(name, 1, 1) : nullptr;
    }
    return unit;
}

void SaveActuals(SaveRestore &stream, const Map *actuals)
{
    stream.SaveInteger(actuals ? (int32_t)actuals->Size() : -1);
    MapIterator iter;
    for (iter.First(actuals); MapItem *item = iter.Item(); iter.Next()) {
        const VeriTreeNode *value = static_cast<const VeriTreeNode *>(item->Value());
        // A value is the node's own copy, written as a record; the reader takes nothing else.
        if (!value || (stream.IsRegistered(value) && stream.GetPointerStatus(value) == VeriTreeNode::kNumberedNode)) {
            stream.Fail();
            return;
        }
        stream.SaveString(static_cast<const char *>(item->Key()));
        VeriTreeNode::SaveNodeReference(stream, value);
    }
}

// A count of entries that take at least one byte each: -1 for none (null table), else
// a count the bytes left can hold; a damaged count fails the stream.
int32_t RestoreCount(SaveRestore &stream, unsigned allow_null)
{
    const int32_t count = stream.RestoreInteger();
    if (!stream.IsOk()) return 0;
    if ((count == -1 && allow_null) || (count >= 0 && count <= stream.BytesLeft())) return count;
    stream.Fail();
    return 0;
}

// A node of the analysed units of the kind T, or null (the stream fails for any other).
template <class T> T *RestoreNumbered(SaveRestore &stream)
{
    VeriTreeNode *node = VeriTreeNode::RestoreNodeReference(stream);
    if (!node) return nullptr;
    T *as = stream.GetPointerStatus(node) == VeriTreeNode::kNumberedNode ? dynamic_cast<T *>(node) : nullptr;
    if (!as) {
        if (stream.GetPointerStatus(node) == VeriTreeNode::kInlineNode) {
            stream.UnregisterPointer(node);
            delete node;
        }
        stream.Fail();
    }
    return as;
}

// Actuals: name -> value read from its own record (owned by the table).
Map *RestoreActuals(SaveRestore &stream)
{
    const int32_t count = RestoreCount(stream, 1);
    if (count < 0 || !stream.IsOk()) return nullptr;
    Map *actuals = new Map(STRING_HASH);
    for (int32_t i = 0; i < count && stream.IsOk(); i++) {
        char *name = stream.RestoreString();
        VeriTreeNode *value = VeriTreeNode::RestoreNodeReference(stream);
        VeriExpression *expr = value && stream.GetPointerStatus(value) == VeriTreeNode::kInlineNode
                                   ? dynamic_cast<VeriExpression *>(value)
                                   : nullptr;
        if (!stream.IsOk() || !name || !expr || actuals->GetItem(name)) {
            if (value && stream.GetPointerStatus(value) == VeriTreeNode::kInlineNode) {
                stream.UnregisterPointer(value);
                delete value;
            }
            Strings::free(name);
            stream.Fail();
            break;
        }
        actuals->Insert(name, expr);
    }
    if (stream.IsOk()) return actuals;
    elab_util::DeleteInstanceParameterValues(actuals);
    return nullptr;
}

HierTreeNode *RestoreNodeNumber(SaveRestore &stream)
{
    const int32_t word = stream.RestoreInteger();
    if (!stream.IsOk() || !word) return nullptr;
    void *object = (uint32_t)word >= SaveRestore::FIRST_POINTER_NUMBER ? stream.GetPointer((uint32_t)word) : nullptr;
    if (!object || stream.GetPointerStatus(object) != kHierNode) {
        stream.Fail();
        return nullptr;
    }
    return static_cast<HierTreeNode *>(object);
}

void SaveNodeNumber(SaveRestore &stream, const HierTreeNode *node)
{
    if (!node) {
        stream.SaveInteger(0);
        return;
    }
    if (stream.GetPointerStatus(node) != kHierNode) {
        stream.Fail();
        return;
    }
    stream.SaveInteger((int32_t)stream.GetPointerNumber(node));
}

// The factory of node classes by class index; null (the stream failed) for any other.
HierTreeNode *CreateNode(SaveRestore &stream, uint32_t index)
{
    switch (stream.ClassTag(index)) {
    case 0xC0000002u: return new VeriInstanceHierTreeNode(stream);
    case 0xC0000003u: return new VeriForGenOrArrayInstNode(stream);
    case 0xC0000004u: return new VeriForGenChild(stream);
    case 0xC0000005u: return new VeriCondGenActiveNode(stream);
    case 0xC000000Du: return new UnresolvedHierNode(stream);
    case 0xC000000Eu: return new BBHierTreeNode(stream);
    case 0xC0000019u: return new HierTreeNode(stream);
    case 0xC0000020u: return new VeriClassSpecializationNode(stream);
    default: stream.Fail(); return nullptr;
    }
}

// Every node of the tree once, tops first, then breadth first through children, class
// specialisations.
void CollectNodes(const Map *tops, Array *nodes)
{
    Set seen(POINTER_HASH);
    MapIterator iter;
    for (iter.First(tops); MapItem *item = iter.Item(); iter.Next())
        if (item->Value() && seen.Insert(item->Value())) nodes->InsertLast(item->Value());
    for (unsigned i = 0; i < nodes->Size(); i++) {
        const HierTreeNode *node = static_cast<const HierTreeNode *>(nodes->At(i));
        MapIterator children;
        for (children.First(node->GetChildren()); MapItem *item = children.Item(); children.Next())
            if (item->Value() && seen.Insert(item->Value())) nodes->InsertLast(item->Value());
        for (children.First(node->GetClassSpecializations()); MapItem *item = children.Item(); children.Next())
            if (item->Value() && seen.Insert(item->Value())) nodes->InsertLast(item->Value());
    }
}

void Report(MessageType type, const char *format, const char *a = nullptr, const char *b = nullptr)
{
    HierTreeNode none;
    if (type == MESSAGE_INFO) none.Info(format, a, b);
    else none.Error(format, a, b);
}

// The names of the units of every Verilog library, library by library (a count of 0 when
// not asked for).
void SaveLibraryUnits(SaveRestore &stream, unsigned asked)
{
    const Map *libraries = asked ? veri_file::GetLibraryTable() : nullptr;
    stream.SaveInteger(libraries ? (int32_t)libraries->Size() : 0);
    MapIterator iter;
    for (iter.First(libraries); MapItem *item = iter.Item(); iter.Next()) {
        const VeriLibrary *library = static_cast<const VeriLibrary *>(item->Value());
        const Map *table = library ? library->GetModuleTable() : nullptr;
        stream.SaveString(library && library->GetName() ? library->GetName() : "");
        stream.SaveInteger(table ? (int32_t)table->Size() : 0);
        MapIterator units;
        for (units.First(table); MapItem *unit = units.Item(); units.Next())
            stream.SaveString(static_cast<const char *>(unit->Key()));
    }
}

// Reads what SaveLibraryUnits wrote; the first unit of a library now that the file does not
// list (null when there is none, or nothing was listed).
const VeriModule *RestoreLibraryUnits(SaveRestore &stream)
{
    const int32_t count = RestoreCount(stream, 0);
    if (!count) return nullptr;
    Map listed(STRING_HASH);  // "library unit" -> 1
    Array texts(16);
    for (int32_t i = 0; i < count && stream.IsOk(); i++) {
        char *library = stream.RestoreString();
        const int32_t names = RestoreCount(stream, 0);
        for (int32_t k = 0; k < names && stream.IsOk(); k++) {
            char *name = stream.RestoreString();
            char *key = Strings::concat(library ? library : "", " ", name ? name : "");
            Strings::free(name);
            texts.InsertLast(key);
            listed.Insert(key, key);
        }
        Strings::free(library);
    }
    const VeriModule *appeared = nullptr;
    MapIterator iter;
    for (iter.First(stream.IsOk() ? veri_file::GetLibraryTable() : nullptr); !appeared && iter.Item(); iter.Next()) {
        const VeriLibrary *library = static_cast<const VeriLibrary *>(iter.Item()->Value());
        MapIterator units;
        for (units.First(library ? library->GetModuleTable() : nullptr); !appeared && units.Item(); units.Next()) {
            char *key = Strings::concat(library->GetName() ? library->GetName() : "", " ",
                                        static_cast<const char *>(units.Item()->Key()));
            if (!listed.GetItem(key)) appeared = static_cast<const VeriModule *>(units.Item()->Value());
            Strings::free(key);
        }
    }
    for (unsigned i = 0; i < texts.Size(); i++) Strings::free(static_cast<char *>(texts.At(i)));
    return appeared;
}

} // namespace

// The tree's file as one unit of work, with access to the tree's tables.
class HierTreeFile {
public:
    static unsigned Write(SaveRestore &stream, const Map *tops);
    static Map *Read(SaveRestore &stream, Array *made);
    // Whether the links read make one tree: one owner per node, shared nodes only without a
    // parent, every node reached from the tops, none below itself.
    static unsigned Check(const Map *tops, const Array *nodes);
    static void Install(Map *tops, const Array *nodes);
};

// ---- Node records ----

HierTreeNode::HierTreeNode(SaveRestore &stream)
{
    stream.RegisterPointer(this);
    stream.SetPointerStatus(this, kHierNode);
}

void HierTreeNode::Save(SaveRestore &) const {}

InstanceHierTreeNode::InstanceHierTreeNode(SaveRestore &stream) : HierTreeNode(stream)
{
    _unit_instance_index = stream.RestoreInteger();
    _unique_name = stream.RestoreString();
    // The owning library of a VHDL package instance, and the instance: none here.
    char *library = stream.RestoreString();
    const int32_t vhdl = stream.RestoreInteger();
    if (library || vhdl) stream.Fail();
    Strings::free(library);
    if (_unit_instance_index < -1) stream.Fail();
}

void InstanceHierTreeNode::Save(SaveRestore &stream) const
{
    stream.SaveInteger(_unit_instance_index);
    stream.SaveString(_unique_name);
    stream.SaveString(nullptr);
    stream.SaveInteger(0);
}

VeriInstanceHierTreeNode::VeriInstanceHierTreeNode(SaveRestore &stream)
    : InstanceHierTreeNode(stream), _unit(nullptr), _instance_id(nullptr), _instantiation(nullptr), _actuals(nullptr),
      _signature(nullptr), _foldable(1), _top(0)
{
    _instance_id = RestoreNumbered<VeriIdDef>(stream);
    _unit = RestoreNumbered<VeriModule>(stream);
    _instantiation = RestoreNumbered<VeriModuleItem>(stream);
    _actuals = RestoreActuals(stream);
    _top = stream.RestoreInteger() ? 1 : 0;
    if (!_unit) stream.Fail();
    if (!stream.IsOk()) return;
    // Derived as construction derives them, so that a file cannot make two copies share a key.
    _signature = VeriNode::CreateUnitCellName(_unit->Name() ? _unit->Name() : "", _actuals, _unit, 2);
    _foldable = !HasInterfacePorts(_unit);
}

void VeriInstanceHierTreeNode::Save(SaveRestore &stream) const
{
    InstanceHierTreeNode::Save(stream);
    VeriTreeNode::SaveNodeReference(stream, _instance_id);
    VeriTreeNode::SaveNodeReference(stream, _unit);
    VeriTreeNode::SaveNodeReference(stream, _instantiation);
    SaveActuals(stream, _actuals);
    stream.SaveInteger(_top ? 1 : 0);
}

VeriForGenOrArrayInstNode::VeriForGenOrArrayInstNode(SaveRestore &stream)
    : HierTreeNode(stream), _unit(nullptr), _instance_id(nullptr), _instantiation(nullptr)
{
    // The items and the genvar's parameter twin: none kept here.
    if (stream.RestoreByte() || stream.RestoreInteger()) stream.Fail();
    _unit = RestoreNumbered<VeriModule>(stream);
    _instance_id = RestoreNumbered<VeriIdDef>(stream);
    _instantiation = RestoreNumbered<VeriModuleItem>(stream);
    _loop = RestoreNumbered<VeriGenerateFor>(stream);
    _actuals = RestoreActuals(stream);
    // A loop node or an array node, never both nor neither.
    if (stream.IsOk() && !_loop == !_unit) stream.Fail();
}

void VeriForGenOrArrayInstNode::Save(SaveRestore &stream) const
{
    stream.SaveByte(0);
    stream.SaveInteger(0);
    VeriTreeNode::SaveNodeReference(stream, _unit);
    VeriTreeNode::SaveNodeReference(stream, _instance_id);
    VeriTreeNode::SaveNodeReference(stream, _instantiation);
    VeriTreeNode::SaveNodeReference(stream, _loop);
    SaveActuals(stream, _actuals);
}

VeriForGenChild::VeriForGenChild(SaveRestore &stream) : HierTreeNode(stream), _loop(nullptr), _index(0), _index_name(nullptr)
{
    char *name = stream.RestoreString();
    _loop = RestoreNumbered<VeriGenerateFor>(stream);
    _index = stream.RestoreInt64();
    // The name is the index in decimal.
    char text[32];
    snprintf(text, sizeof text, "%lld", _index);
    if (!name || strcmp(name, text) != 0) stream.Fail();
    Strings::free(name);
    _index_name = Strings::dup(text);
}

void VeriForGenChild::Save(SaveRestore &stream) const
{
    stream.SaveString(_index_name);
    VeriTreeNode::SaveNodeReference(stream, _loop);
    stream.SaveInt64(_index);
}

VeriCondGenActiveNode::VeriCondGenActiveNode(SaveRestore &stream)
    : HierTreeNode(stream), _item(nullptr), _active_scope(nullptr), _name(nullptr)
{
    _active_scope = VeriScope::RestoreScopeReference(stream);
    _item = RestoreNumbered<VeriModuleItem>(stream);
    char *name = stream.RestoreString();
    _name = Strings::dup(name ? name : "");
    Strings::free(name);
}

void VeriCondGenActiveNode::Save(SaveRestore &stream) const
{
    VeriScope::SaveScopeReference(stream, _active_scope);
    VeriTreeNode::SaveNodeReference(stream, _item);
    stream.SaveString(_name);
}

VeriClassSpecializationNode::VeriClassSpecializationNode(SaveRestore &stream)
    : HierTreeNode(stream), _class(nullptr), _signature(nullptr), _base_signature(nullptr)
{
    _class = RestoreNumbered<VeriModuleItem>(stream);
    char *signature = stream.RestoreString();
    _signature = Strings::dup(signature ? signature : "");
    Strings::free(signature);
    _base_signature = stream.RestoreString();
    if (!_class) stream.Fail();
}

void VeriClassSpecializationNode::Save(SaveRestore &stream) const
{
    VeriTreeNode::SaveNodeReference(stream, _class);
    stream.SaveString(_signature);
    stream.SaveString(_base_signature);
}

BBHierTreeNode::BBHierTreeNode(SaveRestore &stream) : HierTreeNode(stream), _name(nullptr)
{
    char *name = stream.RestoreString();
    _name = Strings::dup(name ? name : "");
    Strings::free(name);
    _black_box_flag = stream.RestoreInteger() ? 1 : 0;
}

void BBHierTreeNode::Save(SaveRestore &stream) const
{
    stream.SaveString(_name);
    stream.SaveInteger((int32_t)_black_box_flag);
}

UnresolvedHierNode::UnresolvedHierNode(SaveRestore &stream) : HierTreeNode(stream), _name(nullptr)
{
    char *name = stream.RestoreString();
    _name = Strings::dup(name ? name : "");
    Strings::free(name);
}

void UnresolvedHierNode::Save(SaveRestore &stream) const { stream.SaveString(_name); }

// ---- Links ----

void HierTreeNode::SaveLinks(SaveRestore &stream) const
{
    SaveNodeNumber(stream, _parent);
    SaveNodeNumber(stream, nullptr);  // the matching node of an incremental run
    stream.SaveInteger((int32_t)_children.Size());
    MapIterator iter;
    for (iter.First(&_children); MapItem *item = iter.Item(); iter.Next()) {
        const HierTreeNode *child = static_cast<const HierTreeNode *>(item->Value());
        stream.SaveString(static_cast<const char *>(item->Key()));
        SaveNodeNumber(stream, child);
    }
    // The instances the children are found by (a shared child by several).
    stream.SaveInteger(_children_by_instance ? (int32_t)_children_by_instance->Size() : 0);
    for (iter.First(_children_by_instance); MapItem *item = iter.Item(); iter.Next()) {
        VeriTreeNode::SaveNodeReference(stream, static_cast<const VeriIdDef *>(item->Key()));
        SaveNodeNumber(stream, static_cast<const HierTreeNode *>(item->Value()));
    }
    if (_target_item) {
        if (_target_item->GetClassId() != kVeriTargetTag) stream.Fail();
        stream.SaveInteger((int32_t)SaveRestore::ClassIndex(kVeriTargetTag));
        VeriTreeNode::SaveNodeReference(stream, _target_item->GetVeriNode());
    } else {
        stream.SaveInteger(0);
    }
    stream.SaveInteger((int32_t)_flags);
    stream.SaveInteger((int32_t)_flags2);
    stream.SaveInteger((int32_t)_depth);
    // The instantiator serves construction alone.
    SaveNodeNumber(stream, nullptr);
    stream.SaveInteger(_class_specializations ? (int32_t)_class_specializations->Size() : 0);
    for (iter.First(_class_specializations); MapItem *item = iter.Item(); iter.Next()) {
        stream.SaveString(static_cast<const char *>(item->Key()));
        SaveNodeNumber(stream, static_cast<const HierTreeNode *>(item->Value()));
    }
    stream.SaveInteger(_formal_actual_nodes ? (int32_t)_formal_actual_nodes->Size() : 0);
    for (iter.First(_formal_actual_nodes); MapItem *item = iter.Item(); iter.Next()) {
        stream.SaveString(static_cast<const char *>(item->Key()));
        SaveNodeNumber(stream, static_cast<const HierTreeNode *>(item->Value()));
    }
}

void HierTreeNode::RestoreLinks(SaveRestore &stream)
{
    _parent = RestoreNodeNumber(stream);
    if (RestoreNodeNumber(stream)) stream.Fail();
    const int32_t children = RestoreCount(stream, 0);
    for (int32_t i = 0; i < children && stream.IsOk(); i++) {
        char *name = stream.RestoreString();
        HierTreeNode *child = RestoreNodeNumber(stream);
        if (!stream.IsOk() || !child) {
            Strings::free(name);
            stream.Fail();
            break;
        }
        _children.Insert(name ? name : Strings::dup(""), child, 0, 1);
    }
    const int32_t by_instance = RestoreCount(stream, 0);
    Set held(POINTER_HASH);
    MapIterator iter;
    for (iter.First(by_instance > 0 ? &_children : nullptr); MapItem *item = iter.Item(); iter.Next()) held.Insert(item->Value());
    for (int32_t i = 0; i < by_instance && stream.IsOk(); i++) {
        const VeriIdDef *inst = RestoreNumbered<VeriIdDef>(stream);
        HierTreeNode *child = RestoreNodeNumber(stream);
        // Only a child of this node is found by an instance.
        if (!stream.IsOk() || !inst || !child || !held.Get(child)) {
            stream.Fail();
            break;
        }
        if (!_children_by_instance) _children_by_instance = new Map(POINTER_HASH);
        _children_by_instance->Insert(inst, child, 1);
    }
    const int32_t target = stream.RestoreInteger();
    if (target) {
        VeriModule *unit = target == (int32_t)SaveRestore::ClassIndex(kVeriTargetTag) ? RestoreNumbered<VeriModule>(stream) : nullptr;
        if (!unit) stream.Fail();
        else SetTargetItem(new VeriTargetItem(unit));
    } else {
        SetTargetItem(nullptr);
    }
    _flags = (unsigned)stream.RestoreInteger();
    _flags2 = (unsigned)stream.RestoreInteger();
    _depth = (unsigned)stream.RestoreInteger();
    _instantiator = RestoreNodeNumber(stream);
    const int32_t specializations = RestoreCount(stream, 0);
    for (int32_t i = 0; i < specializations && stream.IsOk(); i++) {
        char *signature = stream.RestoreString();
        HierTreeNode *node = RestoreNodeNumber(stream);
        if (!stream.IsOk() || !node || !signature || GetClassSpecialization(signature)) {
            Strings::free(signature);
            stream.Fail();
            break;
        }
        if (!_class_specializations) _class_specializations = new Map(STRING_HASH);
        _class_specializations->Insert(signature, node);
    }
    // Files of earlier versions carry no actual nodes of formals.
    const int32_t actual_nodes = stream.DataVersion() >= kActualNodesVersion ? RestoreCount(stream, 0) : 0;
    for (int32_t i = 0; i < actual_nodes && stream.IsOk(); i++) {
        char *formal = stream.RestoreString();
        HierTreeNode *node = RestoreNodeNumber(stream);
        if (!stream.IsOk() || !node || !formal || GetFormalActualNode(formal)) {
            Strings::free(formal);
            stream.Fail();
            break;
        }
        AddFormalActualNode(formal, node);
        Strings::free(formal);
    }
}

void HierTreeNode::DropLinks()
{
    MapIterator iter;
    for (iter.First(&_children); MapItem *item = iter.Item(); iter.Next()) Strings::free(static_cast<const char *>(item->Key()));
    _children.Reset();
    delete _children_by_instance;
    _children_by_instance = nullptr;
    for (iter.First(_class_specializations); MapItem *item = iter.Item(); iter.Next())
        Strings::free(static_cast<const char *>(item->Key()));
    delete _class_specializations;
    _class_specializations = nullptr;
    _parent = nullptr;
    _instantiator = nullptr;
}

// ---- The file ----

unsigned HierTreeFile::Write(SaveRestore &stream, const Map *tops)
{
    stream.SaveInteger(kMarker);
    stream.SaveInteger((int32_t)kVersion);
    stream.SetDataVersion(kVersion);
    stream.SaveInteger((int32_t)kVeriTreeVersion);
    stream.SaveInteger((int32_t)kVhdlTreeVersion);
    // The Verilog flags: bit 0, a tree for printing alone (it has nodes elaboration refuses).
    stream.SaveInteger(hier_tree::IsTreeOnly() ? 1 : 0);
    stream.SaveInteger(0);
    stream.SaveInteger(0);  // converted packages
    Array nodes(64);
    CollectNodes(tops, &nodes);
    // The units of the nodes, in node order, each once; nested units go with their container.
    Array units(16);
    Set seen(POINTER_HASH);
    for (unsigned i = 0; i < nodes.Size(); i++) {
        const HierTreeNode *node = static_cast<const HierTreeNode *>(nodes.At(i));
        const TargetItem *target = node->GetTargetItem();
        VeriModule *unit = target && target->GetClassId() == kVeriTargetTag ? static_cast<const VeriTargetItem *>(target)->GetUnit()
                                                                             : nullptr;
        if (!unit || !seen.Insert(unit)) continue;
        if (FindUnit(LibraryName(unit), unit->Name(), unit->IsPackage()) != unit) continue;
        units.InsertLast(unit);
    }
    // The configurations that bound nodes: a changed rule changes the tree.
    const Array *configs = HierTreeConfig::Configurations();
    for (unsigned i = 0; configs && i < configs->Size(); i++) {
        VeriModule *config = static_cast<VeriModule *>(configs->At(i));
        if (!config || !seen.Insert(config)) continue;
        if (FindUnit(LibraryName(config), config->Name(), 0) != config) return 0;
        units.InsertLast(config);
    }
    stream.SaveInteger((int32_t)units.Size());
    for (unsigned i = 0; i < units.Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(units.At(i));
        stream.SaveInteger((int32_t)SaveRestore::ClassIndex(unit->IsPackage() ? kPackageTag : unit->GetClassId()));
        stream.SaveString(LibraryName(unit));
        stream.SaveString(unit->Name());
        NumberUnit(stream, unit);
        stream.SaveInt64(UnitSignature(unit));
    }
    stream.SaveInteger((int32_t)nodes.Size());
    for (unsigned i = 0; i < nodes.Size() && stream.IsOk(); i++) {
        const HierTreeNode *node = static_cast<const HierTreeNode *>(nodes.At(i));
        stream.SaveInteger((int32_t)SaveRestore::ClassIndex(node->GetClassId()));
        stream.RegisterPointer(node);
        stream.SetPointerStatus(node, kHierNode);
        node->Save(stream);
    }
    for (unsigned i = 0; i < nodes.Size() && stream.IsOk(); i++) static_cast<const HierTreeNode *>(nodes.At(i))->SaveLinks(stream);
    stream.SaveInteger(tops ? (int32_t)tops->Size() : 0);
    MapIterator iter;
    for (iter.First(tops); MapItem *item = iter.Item(); iter.Next()) {
        stream.SaveString(static_cast<const char *>(item->Key()));
        SaveNodeNumber(stream, static_cast<const HierTreeNode *>(item->Value()));
    }
    // The tops and command-line overrides the tree was built for: a restore for others is
    // refused.
    stream.SaveString(hier_tree::_run_text);
    // Under a configuration, the units of every library: the rules search libraries by
    // liblists, so a unit analysed since could bind in place of the one the tree holds.
    SaveLibraryUnits(stream, HierTreeConfig::IsUsed());
    // Supplements, bind instances, the two bind-target tables, bind items, signatures.
    for (unsigned i = 0; i < 6; i++) stream.SaveInteger(0);
    // The check sum of everything before it: a file damaged where it still parses (a value,
    // a name, a flag) is refused rather than read as another tree.
    stream.SaveInteger((int32_t)stream.Checksum());
    return stream.IsOk();
}

Map *HierTreeFile::Read(SaveRestore &stream, Array *made)
{
    stream.RestoreInteger();  // the parse-tree versions
    stream.RestoreInteger();
    const int32_t veri_flags = stream.RestoreInteger();
    stream.RestoreInteger();
    if ((veri_flags & 1) != (hier_tree::IsTreeOnly() ? 1 : 0)) stream.Fail();
    const int32_t converted = RestoreCount(stream, 0);
    if (converted) {
        // VHDL packages converted from Verilog ones are not kept by this reader.
        char *library = stream.RestoreString();
        char *name = stream.RestoreString();
        if (stream.IsOk()) Report(MESSAGE_ERROR, kMissingUnit, "VHDL unit", name ? name : "");
        Strings::free(library);
        Strings::free(name);
        return nullptr;
    }
    const int32_t units = RestoreCount(stream, 0);
    Array configs(2);
    for (int32_t i = 0; i < units && stream.IsOk(); i++) {
        const uint32_t tag = stream.ClassTag((uint32_t)stream.RestoreInteger());
        char *library = stream.RestoreString();
        char *name = stream.RestoreString();
        if (!stream.IsOk() || !name) {
            Strings::free(library);
            Strings::free(name);
            continue;
        }
        const int64_t signature = stream.RestoreInt64();
        const unsigned verilog = tag == kPackageTag || tag == ID_VeriModule || tag == ID_VeriPrimitive ||
                                 tag == ID_VeriConfiguration || tag == ID_VeriInterface || tag == ID_VeriProgram ||
                                 tag == ID_VeriChecker;
        VeriModule *unit = verilog && stream.IsOk() ? FindUnit(library ? library : "work", name, tag == kPackageTag) : nullptr;
        if (stream.IsOk() && !unit) {
            Report(MESSAGE_ERROR, kMissingUnit, verilog ? "Verilog unit" : "VHDL unit", name);
            Strings::free(library);
            Strings::free(name);
            return nullptr;
        }
        if (unit) {
            if (tag == ID_VeriConfiguration && unit->IsConfiguration()) configs.InsertLast(unit);
            NumberUnit(stream, unit);
            // Every bit of the signature counts: a unit changed since the save is refused.
            if (stream.IsOk() && UnitSignature(unit) != signature) {
                Report(MESSAGE_ERROR, kChangedUnit, library ? library : "work", name);
                Strings::free(library);
                Strings::free(name);
                return nullptr;
            }
        }
        Strings::free(library);
        Strings::free(name);
    }
    const int32_t count = RestoreCount(stream, 0);
    for (int32_t i = 0; i < count && stream.IsOk(); i++) {
        const uint32_t index = (uint32_t)stream.RestoreInteger();
        if (!stream.IsOk()) break;
        HierTreeNode *node = CreateNode(stream, index);
        if (node) made->InsertLast(node);
    }
    for (unsigned i = 0; i < made->Size() && stream.IsOk(); i++) static_cast<HierTreeNode *>(made->At(i))->RestoreLinks(stream);
    const int32_t top_count = RestoreCount(stream, 0);
    Map *tops = new Map(STRING_HASH);
    for (int32_t i = 0; i < top_count && stream.IsOk(); i++) {
        char *name = stream.RestoreString();
        HierTreeNode *node = RestoreNodeNumber(stream);
        if (!stream.IsOk() || !name || !node || tops->GetItem(name)) {
            Strings::free(name);
            stream.Fail();
            break;
        }
        tops->Insert(name, node);
    }
    char *run_text = stream.IsOk() ? stream.RestoreString() : nullptr;
    const VeriModule *appeared = stream.IsOk() ? RestoreLibraryUnits(stream) : nullptr;
    // The tables of references and binds: this reader takes only empty ones.
    for (unsigned i = 0; i < 6 && stream.IsOk(); i++)
        if (stream.RestoreInteger()) stream.Fail();
    const uint32_t sum = stream.Checksum();
    if (stream.IsOk() && (uint32_t)stream.RestoreInteger() != sum) stream.Fail();
    if (stream.IsOk()) stream.RestoreTrailer();
    const unsigned linked = stream.IsOk() && Check(tops, made);
    if (!linked) appeared = nullptr;
    // An instance of a unit that was not analysed then but is now would bind to it.
    for (unsigned i = 0; linked && !appeared && i < made->Size(); i++) {
        const HierTreeNode *node = static_cast<const HierTreeNode *>(made->At(i));
        if (node->IsUnresolved() && node->Name() && *node->Name())
            appeared = veri_file::GetModuleFromAnyLibrary(node->Name(), 1, 0);
    }
    if (appeared) Report(MESSAGE_ERROR, kChangedUnit, LibraryName(appeared), appeared->Name());
    if (linked && !appeared) {
        Strings::free(hier_tree::_run_text);
        hier_tree::_run_text = run_text;
        for (unsigned i = 0; i < configs.Size(); i++)
            HierTreeConfig::NoteRestoredConfiguration(static_cast<const VeriModule *>(configs.At(i)));
        return tops;
    }
    Strings::free(run_text);
    MapIterator iter;
    for (iter.First(tops); MapItem *item = iter.Item(); iter.Next()) Strings::free(static_cast<const char *>(item->Key()));
    delete tops;
    if (!appeared) stream.Fail();
    return nullptr;
}

unsigned HierTreeFile::Check(const Map *tops, const Array *nodes)
{
    if (!tops->Size()) return 0;
    // Owners: a node with a parent is held by exactly one entry, of its parent; a node held
    // by a class-specialisation table is held nowhere else.
    Map owned(POINTER_HASH);   // node -> entries holding it
    Set specialization(POINTER_HASH);
    for (unsigned i = 0; i < nodes->Size(); i++) {
        const HierTreeNode *node = static_cast<const HierTreeNode *>(nodes->At(i));
        MapIterator iter;
        for (iter.First(node->GetChildren()); MapItem *item = iter.Item(); iter.Next()) {
            const HierTreeNode *child = static_cast<const HierTreeNode *>(item->Value());
            if (child->GetParent() && child->GetParent() != node) return 0;
            const unsigned long held = reinterpret_cast<unsigned long>(owned.GetValue(child)) + 1;
            if (child->GetParent() && held > 1) return 0;
            owned.Insert(child, reinterpret_cast<void *>(held), 1);
        }
        for (iter.First(node->GetClassSpecializations()); MapItem *item = iter.Item(); iter.Next()) {
            const HierTreeNode *special = static_cast<const HierTreeNode *>(item->Value());
            if (special->GetParent() || !specialization.Insert(special)) return 0;
        }
    }
    for (unsigned i = 0; i < nodes->Size(); i++) {
        const HierTreeNode *node = static_cast<const HierTreeNode *>(nodes->At(i));
        if (node->GetParent() && !owned.GetValue(node)) return 0;
        if (specialization.Get(node) && owned.GetValue(node)) return 0;
    }
    // A top is owned by the top map alone, once: no entry of a node holds it (the tree's
    // deletion would free it twice).
    MapIterator iter;
    Set top_nodes(POINTER_HASH);
    for (iter.First(tops); MapItem *item = iter.Item(); iter.Next()) {
        const HierTreeNode *top = static_cast<const HierTreeNode *>(item->Value());
        if (top->GetParent() || specialization.Get(top) || owned.GetValue(top) || !top_nodes.Insert(top)) return 0;
    }
    // Depth first with a path: a node met again while on the path lies below itself.
    Map state(POINTER_HASH);  // node -> 1 on the path, 2 done
    Array stack(16);           // pairs: node, next entry index
    for (iter.First(tops); MapItem *item = iter.Item(); iter.Next()) {
        const HierTreeNode *top = static_cast<const HierTreeNode *>(item->Value());
        if (state.GetValue(top)) continue;
        state.Insert(top, reinterpret_cast<void *>(1UL), 1);
        stack.InsertLast(const_cast<HierTreeNode *>(top));
        stack.InsertLast(nullptr);
        while (stack.Size()) {
            const HierTreeNode *at = static_cast<const HierTreeNode *>(stack.At(stack.Size() - 2));
            const unsigned long next = reinterpret_cast<unsigned long>(stack.At(stack.Size() - 1));
            const unsigned child_count = at->GetChildren()->Size();
            const unsigned spec_count = at->GetClassSpecializations() ? at->GetClassSpecializations()->Size() : 0;
            if (next >= child_count + spec_count) {
                state.Insert(at, reinterpret_cast<void *>(2UL), 1);
                stack.RemoveLast();
                stack.RemoveLast();
                continue;
            }
            stack.Insert(stack.Size() - 1, reinterpret_cast<void *>(next + 1));
            const HierTreeNode *child =
                static_cast<const HierTreeNode *>(next < child_count ? at->GetChildren()->GetValueAt((unsigned)next)
                                                                      : at->GetClassSpecializations()->GetValueAt(
                                                                            (unsigned)(next - child_count)));
            const unsigned long seen = reinterpret_cast<unsigned long>(state.GetValue(child));
            if (seen == 1) return 0;
            if (seen == 2) continue;
            state.Insert(child, reinterpret_cast<void *>(1UL), 1);
            stack.InsertLast(const_cast<HierTreeNode *>(child));
            stack.InsertLast(nullptr);
        }
    }
    // Every node belongs to the tree.
    for (unsigned i = 0; i < nodes->Size(); i++)
        if (!state.GetValue(nodes->At(i))) return 0;
    return 1;
}

void HierTreeFile::Install(Map *tops, const Array *nodes)
{
    hier_tree::_top_nodes = tops;
    for (unsigned i = 0; i < nodes->Size(); i++) {
        HierTreeNode *node = static_cast<HierTreeNode *>(nodes->At(i));
        MapIterator iter;
        for (iter.First(node->GetChildren()); MapItem *item = iter.Item(); iter.Next()) {
            HierTreeNode *child = static_cast<HierTreeNode *>(item->Value());
            if (!child->GetParent()) hier_tree::AddRef(child);
        }
        const VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
        if (inst && !inst->IsImplicitInstance()) hier_tree::RegisterUnitNode(inst->GetUnit(), node);
    }
    hier_tree::ProtectTreeUnits();
}

unsigned hier_tree::Save(const char *file)
{
    if (!file) return 0;
    Report(MESSAGE_INFO, kSaving, file);
    unsigned ok = 0;
    {
        SaveRestore stream(file, 0);
        if (stream.IsOk() && _top_nodes) ok = HierTreeFile::Write(stream, _top_nodes);
        if (!ok) stream.Fail();
    }
    if (ok) return 1;
    std::remove(file);
    Report(MESSAGE_ERROR, kSaveFailed);
    return 0;
}

Map *hier_tree::Restore(const char *file)
{
    _refused_restore_errors = 0;
    if (!file || _top_nodes) return nullptr;
    const unsigned errors = MessagePrinter::TotalErrorCount();
    Map *tops = nullptr;
    Array made(64);
    {
        SaveRestore stream(file, 1);
        if (!stream.IsOk()) {
            if (MessagePrinter::TotalErrorCount() == errors) Report(MESSAGE_ERROR, kRestoreFailed);
            _refused_restore_errors = MessagePrinter::TotalErrorCount() - errors;
            return nullptr;
        }
        Report(MESSAGE_INFO, kRestoring, stream.FileName());
        const int32_t marker = stream.RestoreInteger();
        const uint32_t version = (uint32_t)stream.RestoreInteger();
        unsigned refused = 1;
        if (!stream.IsOk()) {
            Report(MESSAGE_ERROR, kRestoreFailed);
        } else if (marker != kMarker) {
            Report(MESSAGE_ERROR, kUnknownFormat, stream.FileName());
        } else if (version < kFirstVersion) {
            char text[16];
            snprintf(text, sizeof text, "0x%x", version);
            Report(MESSAGE_ERROR, kBadVersion, text);
        } else if (version > kVersion) {
            Report(MESSAGE_ERROR, kLaterVersion, stream.FileName());
        } else {
            refused = 0;
        }
        if (!refused) {
            stream.SetDataVersion(version);
            const int saved_phase = _phase;
            _phase = 4;
            tops = HierTreeFile::Read(stream, &made);
            _phase = saved_phase;
            // A changed or missing unit is reported alone; anything else failed the stream.
            if (!tops && !stream.IsOk()) Report(MESSAGE_ERROR, kRestoreFailed);
        }
    }
    if (!tops) {
        for (unsigned i = 0; i < made.Size(); i++) static_cast<HierTreeNode *>(made.At(i))->DropLinks();
        for (unsigned i = 0; i < made.Size(); i++) delete static_cast<HierTreeNode *>(made.At(i));
        // A refusal is never silent, whichever layer gave up.
        if (MessagePrinter::TotalErrorCount() == errors) Report(MESSAGE_ERROR, kRestoreFailed);
        _refused_restore_errors = MessagePrinter::TotalErrorCount() - errors;
        return nullptr;
    }
    HierTreeFile::Install(tops, &made);
    return tops;
}

Map *hier_tree::RestoreFor(const char *file, const Array *veri_tops, const Map *overrides)
{
    Map *tree = Restore(file);
    if (!tree) return nullptr;
    // The file holds the tree of these tops, with these overrides, and no other tops.
    unsigned match = 1, asked = 0;
    for (unsigned i = 0; match && veri_tops && i < veri_tops->Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(veri_tops->At(i));
        if (!unit || unit->IsInterface()) continue;
        if (unit->IsConfiguration()) {
            // Its design tops, whose values the configuration (one the file depends on) gives.
            Array designs(2);
            HierTreeConfig::DesignTops(unit, &designs);
            for (unsigned d = 0; match && d < designs.Size(); d++) {
                const VeriModule *design = static_cast<const VeriModule *>(designs.At(d));
                const HierTreeNode *node =
                    design ? static_cast<const HierTreeNode *>(tree->GetValue(design->Name() ? design->Name() : "")) : nullptr;
                const VeriInstanceHierTreeNode *inst = node ? node->AsVeriInstance() : nullptr;
                if (!inst || inst->GetUnit() != design || !inst->IsTop()) match = 0;
                asked++;
            }
            continue;
        }
        asked++;
        const HierTreeNode *node = static_cast<const HierTreeNode *>(tree->GetValue(unit->Name() ? unit->Name() : ""));
        const VeriInstanceHierTreeNode *inst = node ? node->AsVeriInstance() : nullptr;
        if (!inst || inst->GetUnit() != unit || !inst->IsTop()) {
            match = 0;
            break;
        }
        // A dotted key goes below the tops, as in construction.
        Map *own = TopOverrides(unit, veri_tops, overrides);
        Map *actuals = own && own->Size() ? unit->SetParameterOverrides(own) : nullptr;
        delete own;
        char *signature = VeriNode::CreateUnitCellName(unit->Name() ? unit->Name() : "", actuals, unit, 2);
        VeriModule::DeleteParameterOverrides(actuals);
        match = signature && inst->GetSignature() && !strcmp(signature, inst->GetSignature());
        Strings::free(signature);
    }
    // Overrides reach below the tops too (dotted keys), and a configuration top binds units
    // that its design top alone would not: the file's tops and overrides must be this run's.
    // The settings its construction read follow them: each must have its value of then.
    char *run = RunText(veri_tops, overrides && overrides->Size() ? overrides : nullptr);
    const char *saved = _run_text ? _run_text : "";
    const size_t length = run ? strlen(run) : 0;
    if (strncmp(run ? run : "", saved, length) || !SettingsHold(saved + length)) match = 0;
    Strings::free(run);
    MapIterator iter;
    for (iter.First(match ? tree : nullptr); MapItem *item = iter.Item(); iter.Next()) {
        const VeriInstanceHierTreeNode *inst = static_cast<const HierTreeNode *>(item->Value())->AsVeriInstance();
        if (inst && inst->IsTop() && !inst->IsPackageNode() && !asked--) {
            match = 0;
            break;
        }
    }
    if (match) return tree;
    const unsigned errors = MessagePrinter::TotalErrorCount();
    Report(MESSAGE_ERROR, kRestoreFailed);
    Delete();
    _refused_restore_errors = MessagePrinter::TotalErrorCount() - errors;
    return nullptr;
}
