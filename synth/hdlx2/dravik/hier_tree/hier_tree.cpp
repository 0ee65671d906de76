// The entry of tree-based elaboration: creation of the tree from the top units, its phased
// elaboration, the node stacks, the synthesis records of the signatures, the use counts of
// shared nodes and the deletion of the tree with every table hanging on it.

#include "hier_tree.h"

#include <cstdio>
#include <cstdint>
#include <cstring>
#include <new>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "MessageIdTable.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "HierTreeConfig.h"
#include "HierTreeNode.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriTreeNode.h"
#include "veri_file.h"
#include "VeriElab_Util.h"

Map *hier_tree::_top_nodes = nullptr;
int hier_tree::_phase = 0;
Map *hier_tree::_signature_info = nullptr;
Map *hier_tree::_unique_names = nullptr;
Array *hier_tree::_node_stack = nullptr;
Array *hier_tree::_synth_info_stack = nullptr;
Array *hier_tree::_parent_arr = nullptr;
Array *hier_tree::_construction_names = nullptr;
Map *hier_tree::_node_ref_counts = nullptr;
Map *hier_tree::_veri_fold_map = nullptr;
Map *hier_tree::_veri_unit_nodes = nullptr;
Set *hier_tree::_protected_veri_units = nullptr;
unsigned hier_tree::_instance_depth = 0;
unsigned hier_tree::_max_instance_depth = 0;

// ---- Synthesis infos ----

SynthesisInfo::SynthesisInfo(const VeriModule *unit, const char *key) : _unit(unit), _key(Strings::dup(key ? key : "")) {}

SynthesisInfo::~SynthesisInfo()
{
    IdDataTypeValueInfo *const block = static_cast<IdDataTypeValueInfo *>(_record_block);
    MapIterator iter;
    for (iter.First(_id_infos); MapItem *item = iter.Item(); iter.Next()) {
        IdInfo *record = static_cast<IdInfo *>(item->Value());
        // A record of the block sits less than _block_used records from its start.
        const uintptr_t offset = reinterpret_cast<uintptr_t>(record) - reinterpret_cast<uintptr_t>(block);
        if (block && offset < (uintptr_t)_block_used * sizeof(IdDataTypeValueInfo))
            record->~IdInfo();
        else
            delete record;
    }
    delete _id_infos;
    ::operator delete(_record_block);
    FreeHierRefValues();
    FreeDummyIds();
    Strings::free(_key);
}

IdInfo *SynthesisInfo::FindIdInfo(const VeriIdDef *id) const
{
    return _id_infos && id ? static_cast<IdInfo *>(_id_infos->GetValue(id)) : nullptr;
}

IdInfo *SynthesisInfo::CreateIdInfo(const VeriIdDef *id)
{
    if (!id) return nullptr;
    if (IdInfo *found = FindIdInfo(id)) return found;
    return AddIdInfo(id);
}

IdInfo *SynthesisInfo::AddIdInfo(const VeriIdDef *id)
{
    if (!id) return nullptr;
    if (!_id_infos) _id_infos = new Map(POINTER_HASH);
    const unsigned flags = id->GetVarUsageFlags(1);
    IdInfo *info = _block_used < _block_room
                       ? new (static_cast<IdDataTypeValueInfo *>(_record_block) + _block_used++) IdDataTypeValueInfo(flags)
                       : new IdDataTypeValueInfo(flags);
    _id_infos->InsertAbsent(id, info);
    return info;
}

void SynthesisInfo::ReserveIdInfos(unsigned extra)
{
    if (!extra) return;
    if (!_id_infos) _id_infos = new Map(POINTER_HASH, extra);
    else _id_infos->Reserve(extra);
    // One allocation for the records to come instead of one each (the first reservation).
    if (!_record_block) {
        _record_block = ::operator new(sizeof(IdDataTypeValueInfo) * (unsigned long)extra);
        _block_room = extra;
    }
}

// ---- Messages ----

namespace {

const MessageIdEntry kHierMessages[] = {
#define HIER_MSG(num, text) {"HIER-" #num, text},
#include "HierTreeMessages.def"
#undef HIER_MSG
};

constexpr unsigned kHierMessageCount = sizeof(kHierMessages) / sizeof(kHierMessages[0]);
static_assert(kHierMessageCount == 13, "the tree's message table has 13 entries (no HIER-1010)");

constexpr bool HierNumbersAscend()
{
    const unsigned numbers[] = {
#define HIER_MSG(num, text) num,
#include "HierTreeMessages.def"
#undef HIER_MSG
    };
    for (unsigned i = 1; i < sizeof(numbers) / sizeof(numbers[0]); i++)
        if (numbers[i] <= numbers[i - 1]) return false;
    return true;
}
static_assert(HierNumbersAscend(), "message numbers are unique and in ascending order");

Map *s_message_ids = nullptr;

} // namespace

const char *hier_tree::GetMessageId(const char *format)
{
    return LookupMessageId(s_message_ids, kHierMessages, kHierMessageCount, format);
}

unsigned hier_tree::MessageTableSize() { return kHierMessageCount; }

// ---- Node stacks ----

void hier_tree::PushNode(HierTreeNode *node) { PushNode(node, GetSynthesisInfo(node)); }

void hier_tree::PushNode(HierTreeNode *node, SynthesisInfo *info)
{
    if (!_node_stack) _node_stack = new Array(16);
    if (!_synth_info_stack) _synth_info_stack = new Array(16);
    _node_stack->InsertLast(node);
    _synth_info_stack->InsertLast(info);
}

HierTreeNode *hier_tree::PopNode()
{
    if (!_node_stack || !_node_stack->Size()) return nullptr;
    if (_synth_info_stack && _synth_info_stack->Size()) _synth_info_stack->RemoveLast();
    return static_cast<HierTreeNode *>(_node_stack->RemoveLast());
}

HierTreeNode *hier_tree::TopNode()
{
    return _node_stack && _node_stack->Size() ? static_cast<HierTreeNode *>(_node_stack->GetLast()) : nullptr;
}

unsigned hier_tree::NodeStackDepth() { return _node_stack ? _node_stack->Size() : 0; }

void hier_tree::PushHierarchy(HierTreeNode *node, const char *name)
{
    if (!_parent_arr) _parent_arr = new Array(16);
    if (!_construction_names) _construction_names = new Array(16);
    _parent_arr->InsertLast(node);
    _construction_names->InsertLast(Strings::dup(name ? name : ""));
    if (++_instance_depth > _max_instance_depth) _max_instance_depth = _instance_depth;
}

void hier_tree::PopHierarchy()
{
    if (!_parent_arr || !_parent_arr->Size()) return;
    _parent_arr->RemoveLast();
    if (_construction_names && _construction_names->Size())
        Strings::free(static_cast<char *>(_construction_names->RemoveLast()));
    if (_instance_depth) _instance_depth--;
}

unsigned hier_tree::_recursion_threshold = 0;

unsigned hier_tree::RecursionThreshold()
{
    if (!_recursion_threshold) {
        const int first = RuntimeVariables::GetInt("max_hier_tree_depth_for_recursion");
        _recursion_threshold = first > 0 ? (unsigned)first : 1;
    }
    return _recursion_threshold;
}

void hier_tree::RaiseRecursionThreshold(unsigned depth)
{
    unsigned threshold = RecursionThreshold();
    while (threshold <= depth && threshold < 0x80000000u) threshold *= 2;
    _recursion_threshold = threshold;
}

HierTreeNode *hier_tree::CurrentConstructionNode()
{
    return _parent_arr && _parent_arr->Size() ? static_cast<HierTreeNode *>(_parent_arr->GetLast()) : nullptr;
}

// ---- Synthesis infos ----

namespace {

// The record last found by a signature: the instances of one copy ask for it in a row (at
// the start of each one's elaboration and again in it). Records and their keys stay until
// all go together, which starts another epoch.
struct LastSynthesisInfo {
    unsigned long epoch;
    const VeriModule *unit;
    const char *key; // the record's own key
    SynthesisInfo *info;
};
LastSynthesisInfo s_last_info = {0, nullptr, nullptr, nullptr};
unsigned long s_info_epoch = 1;

} // namespace

SynthesisInfo *hier_tree::GetSynthesisInfo(const HierTreeNode *node)
{
    const VeriInstanceHierTreeNode *inst = node ? node->AsVeriInstance() : nullptr;
    if (!inst || !_signature_info) return nullptr;
    // Without a copy number the key is the signature itself.
    const unsigned by_signature = inst->GetUnitInstanceIndex() < 0;
    if (by_signature && s_last_info.epoch == s_info_epoch && s_last_info.unit == inst->GetUnit() &&
        Strings::equal(s_last_info.key, inst->GetSignature()))
        return s_last_info.info;
    const Map *keys = static_cast<const Map *>(_signature_info->GetValue(inst->GetUnit()));
    if (!keys) return nullptr;
    if (by_signature) {
        const MapItem *item = inst->GetSignature() ? keys->GetItem(inst->GetSignature()) : nullptr;
        SynthesisInfo *info = item ? static_cast<SynthesisInfo *>(item->Value()) : nullptr;
        if (info) s_last_info = {s_info_epoch, inst->GetUnit(), static_cast<const char *>(item->Key()), info};
        return info;
    }
    char *key = inst->CreateCopyKey();
    SynthesisInfo *info = static_cast<SynthesisInfo *>(keys->GetValue(key));
    Strings::free(key);
    return info;
}

SynthesisInfo *hier_tree::CreateSynthesisInfo(const HierTreeNode *node)
{
    const VeriInstanceHierTreeNode *inst = node ? node->AsVeriInstance() : nullptr;
    if (!inst) return nullptr;
    if (SynthesisInfo *found = GetSynthesisInfo(node)) return found;
    if (!_signature_info) _signature_info = new Map(POINTER_HASH);
    // The unit's record is made when missing, found when present.
    Map *keys = static_cast<Map *>(_signature_info->GetValue(inst->GetUnit()));
    if (!keys) {
        keys = new Map(STRING_HASH);
        _signature_info->Insert(inst->GetUnit(), keys);
    }
    char *key = inst->CreateCopyKey();
    SynthesisInfo *info = new SynthesisInfo(inst->GetUnit(), key);
    keys->Insert(key, info);
    return info;
}

unsigned hier_tree::NumSynthesisInfos()
{
    unsigned count = 0;
    MapIterator iter;
    for (iter.First(_signature_info); MapItem *item = iter.Item(); iter.Next())
        count += item->Value() ? static_cast<const Map *>(item->Value())->Size() : 0;
    return count;
}

void hier_tree::DeleteSignatureInfo()
{
    s_info_epoch++;
    MapIterator iter;
    for (iter.First(_signature_info); MapItem *item = iter.Item(); iter.Next()) {
        Map *keys = static_cast<Map *>(item->Value());
        MapIterator inner;
        for (inner.First(keys); MapItem *entry = inner.Item(); inner.Next()) {
            Strings::free(static_cast<const char *>(entry->Key()));
            delete static_cast<SynthesisInfo *>(entry->Value());
        }
        delete keys;
    }
    delete _signature_info;
    _signature_info = nullptr;
    delete _node_stack;
    _node_stack = nullptr;
    delete _synth_info_stack;
    _synth_info_stack = nullptr;
}

// ---- Use counts ----

void hier_tree::AddRef(HierTreeNode *node)
{
    if (!node) return;
    if (!_node_ref_counts) _node_ref_counts = new Map(POINTER_HASH);
    const unsigned long uses = reinterpret_cast<unsigned long>(_node_ref_counts->GetValue(node));
    _node_ref_counts->Insert(node, reinterpret_cast<void *>(uses + 1), 1);
}

unsigned hier_tree::GetRefCount(const HierTreeNode *node)
{
    return _node_ref_counts && node ? (unsigned)reinterpret_cast<unsigned long>(_node_ref_counts->GetValue(node)) : 0;
}

unsigned hier_tree::Release(HierTreeNode *node)
{
    MapItem *item = _node_ref_counts && node ? _node_ref_counts->GetItem(node) : nullptr;
    if (!item) return 0;
    const unsigned long left = reinterpret_cast<unsigned long>(item->Value()) - 1;
    if (!left) _node_ref_counts->RemoveItem(item);
    else _node_ref_counts->Insert(node, reinterpret_cast<void *>(left), 1);
    return (unsigned)left;
}

namespace {

// The node and the shared nodes below it through owned children (a shared node's own
// subtree belongs to it), each once.
void CollectShared(HierTreeNode *node, Array *out)
{
    Array pending(8);
    Set seen(POINTER_HASH);
    pending.InsertLast(node);
    while (pending.Size()) {
        HierTreeNode *at = static_cast<HierTreeNode *>(pending.RemoveLast());
        if (!at || !seen.Insert(at)) continue;
        if (at == node || !at->GetParent()) out->InsertLast(at);
        if (at != node && !at->GetParent()) continue;
        MapIterator iter;
        for (iter.First(at->GetChildren()); MapItem *item = iter.Item(); iter.Next())
            if (item->Value()) pending.InsertLast(item->Value());
    }
}

} // namespace

void hier_tree::AddRefTree(HierTreeNode *node)
{
    Array nodes(8);
    CollectShared(node, &nodes);
    for (unsigned i = 0; i < nodes.Size(); i++) AddRef(static_cast<HierTreeNode *>(nodes.At(i)));
}

void hier_tree::ReleaseTree(HierTreeNode *node)
{
    Array nodes(8);
    CollectShared(node, &nodes);
    for (unsigned i = 0; i < nodes.Size(); i++) Release(static_cast<HierTreeNode *>(nodes.At(i)));
}

// ---- Folding and units of the tree ----

HierTreeNode *hier_tree::FindFoldedVeriNode(const VeriModule *unit, const char *signature)
{
    const Map *keys = _veri_fold_map && unit ? static_cast<const Map *>(_veri_fold_map->GetValue(unit)) : nullptr;
    return keys && signature ? static_cast<HierTreeNode *>(keys->GetValue(signature)) : nullptr;
}

void hier_tree::RegisterFoldedVeriNode(const VeriModule *unit, const char *signature, HierTreeNode *node)
{
    if (!unit || !signature || !node) return;
    if (!_veri_fold_map) _veri_fold_map = new Map(POINTER_HASH);
    Map *keys = static_cast<Map *>(_veri_fold_map->GetValue(unit));
    if (!keys) {
        keys = new Map(STRING_HASH);
        _veri_fold_map->Insert(unit, keys);
    }
    if (!keys->GetItem(signature)) keys->Insert(Strings::dup(signature), node);
}

void hier_tree::RegisterUnitNode(const VeriModule *unit, HierTreeNode *node)
{
    if (!unit || !node) return;
    if (!_veri_unit_nodes) _veri_unit_nodes = new Map(POINTER_HASH);
    _veri_unit_nodes->Insert(unit, node);
}

unsigned hier_tree::HasExplicitUnitNode(const VeriModule *unit)
{
    return _veri_unit_nodes && unit && _veri_unit_nodes->GetValue(unit) ? 1 : 0;
}

void hier_tree::ProtectTreeUnits()
{
    if (!_protected_veri_units) _protected_veri_units = new Set(POINTER_HASH);
    MapIterator iter;
    for (iter.First(_veri_unit_nodes); MapItem *item = iter.Item(); iter.Next()) _protected_veri_units->Insert(item->Key());
}

void hier_tree::ReleaseProtectedUnits()
{
    delete _protected_veri_units;
    _protected_veri_units = nullptr;
}

unsigned hier_tree::IsProtectedUnit(const VeriModule *unit)
{
    return _protected_veri_units && unit && _protected_veri_units->Get(unit) ? 1 : 0;
}

void hier_tree::DeleteConstructionTables()
{
    HierTreeConfig::DeleteTables();
    MapIterator iter;
    for (iter.First(_veri_fold_map); MapItem *item = iter.Item(); iter.Next()) {
        Map *keys = static_cast<Map *>(item->Value());
        MapIterator inner;
        for (inner.First(keys); MapItem *entry = inner.Item(); inner.Next()) Strings::free(static_cast<const char *>(entry->Key()));
        delete keys;
    }
    delete _veri_fold_map;
    _veri_fold_map = nullptr;
    delete _veri_unit_nodes;
    _veri_unit_nodes = nullptr;
    while (_construction_names && _construction_names->Size()) Strings::free(static_cast<char *>(_construction_names->RemoveLast()));
    delete _construction_names;
    _construction_names = nullptr;
    delete _parent_arr;
    _parent_arr = nullptr;
    _instance_depth = 0;
    _max_instance_depth = 0;
    _recursion_threshold = 0;
}

// ---- Creation ----

namespace {

// Whether the overrides set the parameter of the top: by its name, the unit's name and
// its name, the library's, the unit's and its name, or (SystemVerilog) "$root." before them;
// each also as the unit takes an override's name (another case, "top/P").
unsigned OverrideSets(const Map *overrides, const VeriModule *unit, const VeriIdDef *param)
{
    if (!overrides || !param || !param->Name()) return 0;
    const char *name = param->Name();
    const char *unit_name = unit->Name() ? unit->Name() : "";
    if (overrides->GetItem(name)) return 1;
    char *key = Strings::concat(unit_name, ".", name);
    unsigned found = overrides->GetItem(key) != nullptr;
    Strings::free(key);
    const VeriLibrary *library = unit->GetLibrary();
    if (!found && library && library->GetName()) {
        key = Strings::concat(library->GetName(), ".", unit_name, ".", name);
        found = overrides->GetItem(key) != nullptr;
        Strings::free(key);
    }
    const unsigned mode = unit->GetAnalysisMode();
    if (!found && mode >= 2 && mode <= 5) {
        key = Strings::concat("$root.", unit_name, ".", name);
        found = overrides->GetItem(key) != nullptr;
        Strings::free(key);
    }
    // The other names the top's overrides take for it: the parameter's name in another case,
    // "top/P", after the same prefixes.
    MapIterator iter;
    for (iter.First(overrides); !found && iter.Item(); iter.Next()) {
        const char *rest = static_cast<const char *>(iter.Item()->Key());
        if (!rest) continue;
        if (mode >= 2 && mode <= 5 && !strncmp(rest, "$root.", 6)) rest += 6;
        const char *library_name = library ? library->GetName() : nullptr;
        const size_t library_length = library_name ? strlen(library_name) : 0;
        if (library_length && !strncmp(rest, library_name, library_length) && rest[library_length] == '.')
            rest += library_length + 1;
        const size_t unit_length = strlen(unit_name);
        if (unit_length && !strncmp(rest, unit_name, unit_length) && rest[unit_length] == '.') rest += unit_length + 1;
        found = unit->FindParameterForOverride(rest, 1) == param;
    }
    return found;
}

const char *const kNoTop = "could not find top-level module/unit; aborting hierarchy tree creation";
// The construction passes that defparams from a top's name may ask for.
constexpr const char *kUnsettled = "hierarchy tree construction did not settle after %d passes";

} // namespace

char *hier_tree::_run_text = nullptr;

char *hier_tree::RunText(const Array *veri_tops, const Map *overrides)
{
    // One line per top and override, joined once: a run of many tops stays linear.
    Array lines(veri_tops ? veri_tops->Size() : 1);
    for (unsigned i = 0; veri_tops && i < veri_tops->Size(); i++) {
        const VeriModule *unit = static_cast<const VeriModule *>(veri_tops->At(i));
        if (!unit) continue;
        const VeriLibrary *library = unit->GetLibrary();
        lines.InsertLast(Strings::concat("top ", library && library->GetName() ? library->GetName() : "", ".",
                                         unit->Name() ? unit->Name() : "", "\n"));
    }
    MapIterator iter;
    for (iter.First(overrides); MapItem *item = iter.Item(); iter.Next()) {
        const char *name = static_cast<const char *>(item->Key());
        const char *value = static_cast<const char *>(item->Value());
        lines.InsertLast(Strings::concat(name ? name : "#", "=", value ? value : "", "\n"));
    }
    char *text = Strings::join(&lines);
    for (unsigned i = 0; i < lines.Size(); i++) Strings::free(static_cast<const char *>(lines.At(i)));
    return text;
}

namespace {

// The value of a setting as a settings line holds it: an integer in decimal, a string one
// quoted, an unset string one empty.
char *SettingValue(const char *name, unsigned string)
{
    if (string) {
        const char *text = RuntimeVariables::GetString(name);
        return text ? Strings::concat("\"", text, "\"") : Strings::dup("");
    }
    char number[16];
    snprintf(number, sizeof number, "%u", RuntimeVariables::GetInt(name));
    return Strings::dup(number);
}

unsigned IsStringSetting(const char *name)
{
#define RTV_INT(name, value)
#define RTV_STRING(string_name) \
    if (Strings::equal(name, #string_name)) return 1;
#define RTV_ALIAS(source, target)
#include "RuntimeVariables.def"
#undef RTV_INT
#undef RTV_STRING
#undef RTV_ALIAS
    return 0;
}

} // namespace

char *hier_tree::SettingsText(const Array *names)
{
    char *text = nullptr;
    for (unsigned i = 0; names && i < names->Size(); i++) {
        const char *name = static_cast<const char *>(names->At(i));
        char *value = SettingValue(name, IsStringSetting(name));
        char *longer = Strings::concat(text ? text : "", "set ", name, "=", value, "\n");
        Strings::free(value);
        Strings::free(text);
        text = longer;
    }
    return text;
}

unsigned hier_tree::SettingsHold(const char *text)
{
    unsigned hold = 1;
    while (hold && text && *text) {
        const char *end = strchr(text, '\n');
        const char *equal = end ? static_cast<const char *>(memchr(text, '=', (size_t)(end - text))) : nullptr;
        if (!end || !equal || strncmp(text, "set ", 4) || equal < text + 4) return 0;
        char *name = Strings::dup(text + 4);
        name[equal - text - 4] = 0;
        char *saved = Strings::dup(equal + 1);
        saved[end - equal - 1] = 0;
        // A setting this build does not have cannot be what the tree was built under.
        if (!RuntimeVariables::IsDeclared(name)) {
            hold = 0;
        } else {
            char *value = SettingValue(name, IsStringSetting(name));
            hold = Strings::equal(value, saved);
            Strings::free(value);
        }
        Strings::free(name);
        Strings::free(saved);
        text = end + 1;
    }
    return hold;
}

Map *hier_tree::Create(const Array *veri_tops, const Array *vhdl_tops, const Map *overrides)
{
    if (_top_nodes) return _top_nodes;
    Strings::free(_run_text);
    _run_text = RunText(veri_tops, overrides);
    // The settings construction reads are kept with the tree: another value of any of them
    // may build another tree.
    struct SettingsLog {
        unsigned open = 1;
        SettingsLog() { RuntimeVariables::OpenReadLog(); }
        ~SettingsLog()
        {
            if (open) delete RuntimeVariables::CloseReadLog();
        }
        void Close()
        {
            Array *names = RuntimeVariables::CloseReadLog();
            open = 0;
            char *settings = SettingsText(names);
            delete names;
            if (!settings) return;
            char *text = Strings::concat(hier_tree::_run_text ? hier_tree::_run_text : "", settings);
            Strings::free(settings);
            Strings::free(hier_tree::_run_text);
            hier_tree::_run_text = text;
        }
    } settings_log;
    const unsigned veri_count = veri_tops ? veri_tops->Size() : 0;
    const unsigned vhdl_count = vhdl_tops ? vhdl_tops->Size() : 0;
    if (!veri_count && !vhdl_count) {
        HierTreeNode none;
        none.Warning(kNoTop);
        return nullptr;
    }
    veri_file::ResolveUserLibraries();
    // Errors reported before this call are not the tree's.
    const unsigned errors = MessagePrinter::ErrorCount();
    unsigned refused = 0;
    for (unsigned i = 0; i < veri_count; i++) {
        const VeriModule *unit = static_cast<const VeriModule *>(veri_tops->At(i));
        if (!unit) {
            refused++;
            continue;
        }
        unsigned refuse = 0;
        // A configuration without a design makes no node.
        if (unit->IsConfiguration() && !HierTreeConfig::HasDesigns(unit)) refuse = 1;
        if (unit->IsInterface()) {
            MessagePrinter::Emit(MESSAGE_COMMENT, VeriNode::GetMessageId("Interface unit '%s' cannot be elaborated by itself"), 0,
                                 "Interface unit '%s' cannot be elaborated by itself", unit->Name() ? unit->Name() : "");
            refuse = 1;
        }
        VeriIdDef *param = unit->GetParameterWithoutDefault();
        if (param && !OverrideSets(overrides, unit, param)) {
            unit->Error("%s '%s' having uninitialized parameter '%s' cannot be elaborated by itself",
                        VeriNode::PrintToken(unit->GetKeyword()), unit->Name() ? unit->Name() : "", param->Name());
            param->Info("'%s' is declared here", param->Name());
            refuse = 1;
        }
        refused += refuse;
    }
    if (refused && refused == veri_count && !vhdl_count) {
        HierTreeNode none;
        none.Error(kNoTop);
        return nullptr;
    }
    // Refused tops went on to construction; their errors end it below. A pass that met a
    // defparam from a top's name written below the top builds the tree again with it, until
    // a pass adds nothing new to those (at most veri_max_hierarchy_depth + 100 passes).
    _phase = 1;
    unsigned built = 0;
    const int depth = RuntimeVariables::GetInt("veri_max_hierarchy_depth");
    const unsigned passes = (unsigned)(depth > 0 ? depth : 0) + 100;
    for (unsigned pass = 1;; pass++) {
        _defparams_changed = 0;
        built = CreateFromTopUnits(veri_tops, vhdl_tops, overrides, 1);
        if (!built || MessagePrinter::ErrorCount() != errors || !_defparams_changed) break;
        if (pass == passes) {
            MessagePrinter::Emit(MESSAGE_ERROR, VeriNode::GetMessageId(kUnsettled), 0, kUnsettled, (int)passes);
            built = 0;
            break;
        }
        DeleteTree();
    }
    if (built && MessagePrinter::ErrorCount() == errors) ReportUntakenDefparams();
    if (built && MessagePrinter::ErrorCount() == errors) HierTreeConfig::ReportUnusedRules();
    if (built && MessagePrinter::ErrorCount() == errors && !ReportChosenBindTargets()) built = 0;
    // A name that leads nowhere ends the tree (also when its message is lowered to a warning).
    if (built && MessagePrinter::ErrorCount() == errors && ResolveHierNames()) built = 0;
    if (built && MessagePrinter::ErrorCount() == errors) RefoldByReferences();
    _phase = 0;
    if (!built || MessagePrinter::ErrorCount() != errors) {
        Delete();
        return nullptr;
    }
    settings_log.Close();
    if (_creation_listener) _creation_listener();
    return _top_nodes;
}

unsigned hier_tree::CreateFromTopUnits(const Array *veri_tops, const Array *, const Map *overrides, unsigned uniquify)
{
    if (!_top_nodes) _top_nodes = new Map(STRING_HASH);
    // Actuals are evaluated as the instance elaboration evaluates them (constants of
    // packages, enum literals without values).
    const int was_static = VeriNode::_static_elab_mode, was_rtl = VeriNode::_rtl_elab_mode;
    VeriNode::SetRtlElabMode();
    struct RestoreModes {
        int s, r;
        ~RestoreModes()
        {
            VeriNode::_static_elab_mode = s;
            VeriNode::_rtl_elab_mode = r;
        }
    } restore_modes{was_static, was_rtl};
    Array pending(16);
    // The tops the overrides name: a configuration's design tops in its place.
    Array named_tops(veri_tops && veri_tops->Size() ? veri_tops->Size() : 1);
    for (unsigned i = 0; veri_tops && i < veri_tops->Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(veri_tops->At(i));
        if (unit && unit->IsConfiguration()) HierTreeConfig::DesignTops(unit, &named_tops);
        else named_tops.InsertLast(unit);
    }
    for (unsigned i = 0; veri_tops && i < veri_tops->Size(); i++) {
        VeriModule *unit = static_cast<VeriModule *>(veri_tops->At(i));
        if (!unit || unit->IsInterface()) continue;
        // A configuration: a node per design top, under its rules.
        Array designs(1), infos(1), top_values(1);
        if (unit->IsConfiguration()) HierTreeConfig::CollectTops(unit, &designs, &infos, &top_values);
        else designs.InsertLast(unit);
        for (unsigned d = 0; d < designs.Size(); d++) {
            VeriModule *design = static_cast<VeriModule *>(designs.At(d));
            ConfigInfo *info = d < infos.Size() ? static_cast<ConfigInfo *>(infos.At(d)) : nullptr;
            // A dotted -G key is no parameter of the top's own: it goes down the tree below.
            Map *own = TopOverrides(design, &named_tops, overrides);
            // The configuration's values for its top are stronger than the command line's.
            Map *values = d < top_values.Size() ? static_cast<Map *>(top_values.At(d)) : nullptr;
            VeriInstanceHierTreeNode *node = VeriInstanceHierTreeNode::CreateUnitTreeNodes(design, own, values);
            delete own;
            const int copy = HierTreeConfig::CopyNumberFor(design, node->GetSignature(), info);
            if (copy >= 0) node->SetUnitInstanceIndex(copy);
            HierTreeConfig::Attach(node, info);
            _top_nodes->Insert(Strings::dup(design->Name() ? design->Name() : ""), node, 0, 1);
            pending.InsertLast(node);
        }
    }
    // The paths binds into chosen instances compare with, once every top has its node.
    DeleteChosenBinds();
    for (unsigned i = 0; i < pending.Size(); i++) {
        const VeriInstanceHierTreeNode *top = static_cast<HierTreeNode *>(pending.At(i))->AsVeriInstance();
        if (top) RegisterNodePath(top, top->Name(), top->GetUnit());
    }
    AddCommandLineDefparams(&named_tops, overrides);
    for (unsigned i = 0; i < pending.Size(); i++) {
        HierTreeNode *node = static_cast<HierTreeNode *>(pending.At(i));
        AddPassDefparams(node, node->Name());
    }
    // Nodes are expanded from a list (deep designs need no stack); each node's instances
    // are made with its own parameter values in force.
    unsigned ok = 1;
    for (unsigned i = 0; ok && i < pending.Size(); i++) {
        VeriInstanceHierTreeNode *node = static_cast<HierTreeNode *>(pending.At(i))->AsVeriInstance();
        if (node && node->NeedsExpansion()) ok = node->CreateHierTreeNodes(&pending);
    }
    if (!ok) return 0;
    ReleaseSingleCopyNumbers(&pending);
    // Every instance shows its own copy: the nodes of one signature are numbered in
    // construction order; a signature met once keeps no number.
    if (uniquify && RuntimeVariables::GetInt("veri_uniquify_all_instances")) {
        Map groups(STRING_HASH);
        Array keys(8);
        for (unsigned i = 0; i < pending.Size(); i++) {
            VeriInstanceHierTreeNode *node = static_cast<HierTreeNode *>(pending.At(i))->AsVeriInstance();
            if (!node || node->IsTop() || !node->IsFoldable()) continue;
            char *key = Strings::concat(node->GetUnit()->Name() ? node->GetUnit()->Name() : "", " ", node->GetSignature());
            Array *group = static_cast<Array *>(groups.GetValue(key));
            if (!group) {
                group = new Array(2);
                groups.Insert(key, group);
                keys.InsertLast(key);
            } else {
                Strings::free(key);
            }
            group->InsertLast(node);
        }
        for (unsigned g = 0; g < keys.Size(); g++) {
            Array *group = static_cast<Array *>(groups.GetValue(keys.At(g)));
            for (unsigned n = 0; group->Size() > 1 && n < group->Size(); n++)
                static_cast<VeriInstanceHierTreeNode *>(group->At(n))->SetUnitInstanceIndex((int)n);
            delete group;
            Strings::free(static_cast<char *>(keys.At(g)));
        }
    }
    ProtectTreeUnits();
    return 1;
}

// ---- Elaboration ----

namespace {

// The copy name of a node: the signature (its non-escaped form when asked for) with blanks
// made "_", a long one shortened (equal full texts share the short name), and the instance
// number.
char *CopyName(const VeriInstanceHierTreeNode *node)
{
    const VeriModule *unit = node->GetUnit();
    char *name = RuntimeVariables::GetInt("veri_create_non_escaped_names")
                     ? VeriNode::CreateUnitCellName(unit ? unit->Name() : "", node->GetActuals(), unit, 1)
                     : Strings::dup(node->GetSignature());
    // Blanks become "_", a run of white space holding anything else (a struct type written
    // over lines) one "_", as the unit-by-unit road names its cells: a name never holds a
    // line break.
    char *out = name;
    for (const char *c = name; *c;) {
        const auto space = [](char k) { return k == ' ' || k == '\t' || k == '\n' || k == '\r'; };
        if (!space(*c)) {
            *out++ = *c++;
            continue;
        }
        const char *end = c;
        unsigned line_break = 0;
        while (space(*end)) line_break |= *end++ != ' ';
        if (line_break) *out++ = '_';
        else
            for (; c < end; c++) *out++ = '_';
        c = end;
    }
    *out = 0;
    if (const char *shorter = veri_file::ShortenLongName(node->GetSignature(), unit && unit->Name() ? unit->Name() : "")) {
        Strings::free(name);
        name = Strings::dup(shorter);
    }
    if (node->GetUnitInstanceIndex() >= 0) {
        char *number = Strings::itoa(node->GetUnitInstanceIndex());
        char *numbered = Strings::concat(name, "_", number);
        Strings::free(number);
        Strings::free(name);
        name = numbered;
    }
    return name;
}

// Gives every instance node of the tree its copy name (each node once).
void CollectUniqueNames(HierTreeNode *top, Map *names)
{
    Array pending(16);
    pending.InsertLast(top);
    while (pending.Size()) {
        HierTreeNode *node = static_cast<HierTreeNode *>(pending.RemoveLast());
        if (!node || names->GetItem(node)) continue;
        VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
        char *name = inst ? CopyName(inst) : Strings::dup(node->Name() ? node->Name() : "");
        if (inst) inst->SetUniqueName(name);
        names->Insert(node, name);
        // Children in reverse, so that they are named in instance order.
        MapIterator iter;
        for (iter.Last(node->GetChildren()); MapItem *item = iter.Item(); iter.Previous())
            if (item->Value()) pending.InsertLast(item->Value());
    }
}

} // namespace

Netlist *hier_tree::ElaborateNode(HierTreeNode *node, void *, unsigned elaborate, const char *, int, Array *, int *)
{
    if (!node) return nullptr;
    ElabGuard guard(node);
    return node->Elaborate(elaborate);
}

Netlist *hier_tree::ElaborateInstance(const VeriModuleItem *instantiation, const VeriIdDef *inst, Array *element_views)
{
    HierTreeNode *parent = TopNode();
    HierTreeNode *child = parent ? parent->FindChildForInstanceId(inst) : nullptr;
    // An instance of a generated scope: its node lies below the generate nodes of the path.
    if (!child && parent) child = FindGeneratedInstanceNode(parent, elab_util::ScopePrefix(), inst);
    if (!child) {
        // A unit elaborated apart from its node (read again for a hierarchical name, the
        // target of a bind the tree does not know): its instances have no node to build from.
        if (instantiation)
            instantiation->Error("%s is not yet supported for synthesis",
                                 "an instance of a unit elaborated apart from its hierarchy-tree node");
        else
            MessagePrinter::Emit(MESSAGE_PROGRAM_ERROR, nullptr, 0, "no hierarchy tree node for instance '%s'",
                                 inst && inst->Name() ? inst->Name() : "");
        return nullptr;
    }
    if (child->IsArrayInstanceNode()) return ElaborateArrayElements(child, element_views);
    // Read for every instance elaborated.
    static RuntimeInt one_level("veri_one_level_elaboration");
    return ElaborateNode(child, nullptr, !one_level.Get(),
                         inst ? inst->Name() : nullptr, 0, nullptr, nullptr);
}

Array *hier_tree::ElaborateTree(const Map *top_nodes)
{
    if (!top_nodes || !top_nodes->Size()) return nullptr;
    const int saved_phase = _phase;
    DeleteSignatureInfo();
    _signature_info = new Map(POINTER_HASH);
    _unique_names = new Map(POINTER_HASH);
    MapIterator iter;
    for (iter.First(top_nodes); MapItem *item = iter.Item(); iter.Next())
        CollectUniqueNames(static_cast<HierTreeNode *>(item->Value()), _unique_names);
    VeriNode::SetRtlElabMode();
    _node_stack = new Array(16);
    _synth_info_stack = new Array(16);
    // Variable usage of every copy, with the uses its references make, before any node
    // elaborates: each copy's elaboration puts its own marks in force.
    _phase = 2;
    RunVarUsage(top_nodes);
    _phase = 3;
    for (iter.First(top_nodes); MapItem *item = iter.Item(); iter.Next()) {
        HierTreeNode *node = static_cast<HierTreeNode *>(item->Value());
        if (!node || node->IsPackageNode() || node->IsCompilationUnitNode() || node->IsArrayInstanceNode()) continue;
        if (node->IsCheckerNode()) {
            const VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
            if (inst && inst->GetUnit()) inst->GetUnit()->Warning("checker cannot be elaborated by itself");
            continue;
        }
        int counter = 0;
        Array path(1);
        ElaborateNode(node, nullptr, 1, nullptr, 1, &path, &counter);
    }
    VeriNode::SetGlobalClockingEvent(nullptr);
    Array *result = new Array(top_nodes->Size());
    for (iter.First(top_nodes); MapItem *item = iter.Item(); iter.Next()) {
        const SynthesisInfo *info = GetSynthesisInfo(static_cast<HierTreeNode *>(item->Value()));
        if (info && info->GetNetlist()) result->InsertLast(info->GetNetlist());
    }
    if (!result->Size()) {
        delete result;
        result = nullptr;
    }
    for (iter.First(_unique_names); MapItem *item = iter.Item(); iter.Next()) Strings::free(static_cast<char *>(item->Value()));
    delete _unique_names;
    _unique_names = nullptr;
    delete _instance_nodes;
    _instance_nodes = nullptr;
    VeriNode::_rtl_elab_mode = 0;
    DeleteSignatureInfo();
    _phase = saved_phase;
    return result;
}

Array *hier_tree::Elaborate(const Array *veri_tops, const Array *vhdl_tops, const Map *overrides, const char *saved_tree_file)
{
    if (_top_nodes) return ElaborateTree(_top_nodes);
    Map *tree = saved_tree_file ? RestoreFor(saved_tree_file, veri_tops, overrides) : nullptr;
    if (tree && _creation_listener) _creation_listener();
    if (!tree) tree = Create(veri_tops, vhdl_tops, overrides);
    if (!tree) return nullptr;
    Array *result = ElaborateTree(tree);
    Delete();
    return result;
}

void hier_tree::Delete()
{
    DeleteTree();
    Strings::free(_run_text);
    _run_text = nullptr;
    DeleteDefparamTables(1);
    _phase = 0;
}

void hier_tree::DeleteTree()
{
    DeleteSignatureInfo();
    ReleaseProtectedUnits();
    MapIterator iter;
    for (iter.First(_top_nodes); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free(static_cast<const char *>(item->Key()));
        HierTreeNode *node = static_cast<HierTreeNode *>(item->Value());
        // A top that is also used below another top is shared: its last use deletes it.
        if (node && !node->GetParent() && Release(node)) continue;
        delete node;
    }
    delete _top_nodes;
    _top_nodes = nullptr;
    DeleteConstructionTables();
    DeleteChosenBinds();
    delete _node_ref_counts;
    _node_ref_counts = nullptr;
    for (iter.First(_unique_names); MapItem *item = iter.Item(); iter.Next()) Strings::free(static_cast<char *>(item->Value()));
    delete _unique_names;
    _unique_names = nullptr;
    delete _instance_nodes;
    _instance_nodes = nullptr;
    DeleteDefparamTables(0);
}
