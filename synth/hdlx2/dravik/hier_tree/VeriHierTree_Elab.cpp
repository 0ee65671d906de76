// RTL elaboration of Verilog nodes through the hierarchy tree beside the instance node: the
// elements of instance arrays, the records each elaborated copy keeps of its identifiers, the
// identifiers' per-copy usage operations and the guard of a node's elaboration.

#include "hier_tree.h"

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "HierTreeNode.h"
#include "VeriHierTreeNode.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriValue_Elab.h"
#include "VeriElab_Util.h"

#include <cstdint>

Netlist *hier_tree::ElaborateArrayElements(HierTreeNode *array, Array *element_views)
{
    if (!array || !element_views) return nullptr;
    // The elements stand in the array node's table in index order, left bound first; each is
    // elaborated through its own node (equal signatures share one copy). Nested arrays are
    // refused before (one dimension is built).
    const unsigned elaborate = !RuntimeVariables::GetInt("veri_one_level_elaboration");
    PushNode(array);
    Netlist *first = nullptr;
    unsigned ok = 1;
    MapIterator iter;
    for (iter.First(array->GetChildren()); ok && iter.Item(); iter.Next()) {
        HierTreeNode *element = static_cast<HierTreeNode *>(iter.Item()->Value());
        if (!element || !element->AsVeriInstance()) {
            ok = 0;
            break;
        }
        Netlist *view = ElaborateNode(element, nullptr, elaborate, element->Name(), 1, nullptr, nullptr);
        if (!view) ok = 0;
        else element_views->InsertLast(view);
        if (!first) first = view;
    }
    PopNode();
    return ok ? first : nullptr;
}

HierTreeNode *hier_tree::FindInstanceNode(const VeriIdDef *inst, unsigned element)
{
    HierTreeNode *parent = TopNode();
    HierTreeNode *child = parent ? parent->FindChildForInstanceId(inst) : nullptr;
    if (!child && parent) child = FindGeneratedInstanceNode(parent, elab_util::ScopePrefix(), inst);
    if (child && child->IsArrayInstanceNode()) {
        MapIterator iter;
        unsigned at = 0;
        HierTreeNode *found = nullptr;
        for (iter.First(child->GetChildren()); !found && iter.Item(); iter.Next(), at++)
            if (at == element) found = static_cast<HierTreeNode *>(iter.Item()->Value());
        child = found;
    }
    return child;
}

const Map *hier_tree::InstanceActuals(const VeriIdDef *inst, unsigned element)
{
    const HierTreeNode *child = FindInstanceNode(inst, element);
    const VeriInstanceHierTreeNode *node = child ? child->AsVeriInstance() : nullptr;
    return node ? node->GetActuals() : nullptr;
}

Map *hier_tree::_instance_nodes = nullptr;

HierTreeNode *hier_tree::RecordInstanceNode(const void *instance, const VeriIdDef *inst, unsigned element)
{
    HierTreeNode *node = instance && IsElaborating() ? FindInstanceNode(inst, element) : nullptr;
    if (!node) return nullptr;
    if (!_instance_nodes) _instance_nodes = new Map(POINTER_HASH);
    _instance_nodes->Insert(instance, node, 1);
    return node;
}

Netlist *hier_tree::ElaborateInstanceAgain(const void *instance)
{
    HierTreeNode *node = _instance_nodes ? static_cast<HierTreeNode *>(_instance_nodes->GetValue(instance)) : nullptr;
    VeriInstanceHierTreeNode *copy = node ? node->AsVeriInstance() : nullptr;
    if (!copy) return nullptr;
    ElabGuard guard(copy);
    return copy->ElaborateAgain(!RuntimeVariables::GetInt("veri_one_level_elaboration"));
}

// ---- Per-copy identifier records ----

void IdInfo::SetValue(VeriValue *value) { delete value; }
void IdInfo::SetDataType(VeriDataType *type) { delete type; }
void IdInfo::SetRange(VeriRange *range) { delete range; }

IdDataTypeValueInfo::~IdDataTypeValueInfo()
{
    delete _value;
    delete _data_type;
    delete _range;
}

void IdDataTypeValueInfo::SetValue(VeriValue *value)
{
    if (value == _value) return;
    delete _value;
    _value = value;
}

void IdDataTypeValueInfo::SetDataType(VeriDataType *type)
{
    if (type == _data_type) return;
    delete _data_type;
    _data_type = type;
}

void IdDataTypeValueInfo::SetRange(VeriRange *range)
{
    if (range == _range) return;
    delete _range;
    _range = range;
}

SynthesisInfo *hier_tree::GetCurrentSynthesisInfo()
{
    return _synth_info_stack && _synth_info_stack->Size() ? static_cast<SynthesisInfo *>(_synth_info_stack->GetLast())
                                                          : nullptr;
}

void hier_tree::ApplyVarUsageFlags(const HierTreeNode *node, Map *saved)
{
    const SynthesisInfo *info = GetSynthesisInfo(node);
    if (!info || !saved) return;
    const Map *records = info->GetIdInfos();
    // Into an empty map the records' keys (each once) go without a look-up.
    const unsigned fresh = !saved->Size();
    if (records && fresh) saved->Reserve(records->Size());
    MapIterator iter;
    for (iter.First(records); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Key()));
        const IdInfo *record = static_cast<const IdInfo *>(item->Value());
        // The identifier's first own word is kept when a copy is applied twice.
        void *own = reinterpret_cast<void *>((uintptr_t)id->GetVarUsageFlags(0));
        if (fresh) saved->InsertAbsent(id, own);
        else saved->InsertNew(id, own);
        id->SetVarUsageFlags(record->GetUsageFlags());
    }
}

void hier_tree::RestoreVarUsageFlags(Map *saved, const HierTreeNode *node)
{
    if (!saved) return;
    SynthesisInfo *info = GetSynthesisInfo(node);
    // The saved words mostly follow the copy's records in their order (the words were taken
    // walking them): each record is read alongside, looked up only where the keys part.
    MapIterator iter, records;
    records.First(info ? info->GetIdInfos() : nullptr);
    for (iter.First(saved); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Key()));
        MapItem *along = records.Item();
        if (along) records.Next();
        IdInfo *record = along && along->Key() == id ? static_cast<IdInfo *>(along->Value())
                         : info                       ? info->FindIdInfo(id)
                                                      : nullptr;
        if (record) record->SetUsageFlags(id->GetVarUsageFlags(0));
        id->SetVarUsageFlags((unsigned)reinterpret_cast<uintptr_t>(item->Value()));
    }
    saved->Reset();
}

hier_tree::ElabGuard::ElabGuard(HierTreeNode *node) : _depth(NodeStackDepth())
{
    // The copy's record exists from the start of its first elaboration (the identifiers'
    // per-copy questions find it on the stack).
    const VeriInstanceHierTreeNode *inst = node ? node->AsVeriInstance() : nullptr;
    if (_signature_info && inst && inst->GetUnit()) PushNode(node, CreateSynthesisInfo(node));
    else PushNode(node);
}

hier_tree::ElabGuard::~ElabGuard()
{
    while (_node_stack && _node_stack->Size() > _depth) _node_stack->RemoveLast();
    while (_synth_info_stack && _synth_info_stack->Size() > _depth) _synth_info_stack->RemoveLast();
}

// ---- Per-copy usage operations of identifiers ----

namespace {

#define ID_QUERY(name, own, index) +1
#define ID_SET(name, own, first, then) +1
#define ID_CLEAR(name, own, index) +1
constexpr unsigned kInInstanceOperations = 0
#include "VeriIdInInstance.def"
    ;
#undef ID_QUERY
#undef ID_SET
#undef ID_CLEAR
static_assert(kInInstanceOperations == 30, "30 per-copy usage operations in the table");

// Flag indexes of the table lie in the word's 17 flags (-1: no second flag).
constexpr bool InInstanceIndexesValid()
{
    const int indexes[] = {
#define ID_QUERY(name, own, index) index,
#define ID_SET(name, own, first, then) first, then,
#define ID_CLEAR(name, own, index) index,
#include "VeriIdInInstance.def"
#undef ID_QUERY
#undef ID_SET
#undef ID_CLEAR
    };
    for (int index : indexes)
        if (index < -1 || index > 16) return false;
    return true;
}
static_assert(InInstanceIndexesValid(), "per-copy flag indexes are 0 to 16");

void SetFlags(IdInfo *record, int first, int then)
{
    if (!record) return;
    record->SetUsageFlag((unsigned)first);
    if (then >= 0) record->SetUsageFlag((unsigned)then);
}

// Bits of the own marks of a variable in the per-copy layout: index -> (word 0: _flags,
// 1: _flags2; bit).
struct OwnBit {
    unsigned word;
    unsigned bit;
};
constexpr OwnBit kVariableBits[] = {
    {0, 14}, {0, 15}, {0, 16}, {0, 17}, {0, 20}, {0, 21}, {0, 23}, {0, 24}, {1, 18},
    {1, 2},  {1, 3},  {1, 4},  {1, 5},  {1, 6},  {0, 18}, {0, 19},
};
static_assert(sizeof(kVariableBits) / sizeof(kVariableBits[0]) == 16, "indexes 0 to 15 have own bits (16 has none)");

// The table as runs of consecutive indexes whose bits are consecutive in one word, so that a
// word is gathered and scattered a run at a time.
struct BitRun {
    unsigned word;
    unsigned bit;   // of the first index, in its word
    unsigned index; // the first index
    unsigned mask;  // of the run's length, from bit 0
};
constexpr unsigned kBitCount = sizeof(kVariableBits) / sizeof(kVariableBits[0]);
constexpr unsigned CountBitRuns()
{
    unsigned runs = 0;
    for (unsigned i = 0; i < kBitCount; i++)
        if (!i || kVariableBits[i].word != kVariableBits[i - 1].word || kVariableBits[i].bit != kVariableBits[i - 1].bit + 1)
            runs++;
    return runs;
}
constexpr unsigned kBitRunCount = CountBitRuns();
struct BitRuns {
    BitRun runs[kBitRunCount];
};
constexpr BitRuns MakeBitRuns()
{
    BitRuns made{};
    unsigned n = 0;
    for (unsigned i = 0; i < kBitCount; i++) {
        if (!i || kVariableBits[i].word != kVariableBits[i - 1].word || kVariableBits[i].bit != kVariableBits[i - 1].bit + 1) {
            made.runs[n++] = {kVariableBits[i].word, kVariableBits[i].bit, i, 1u};
            continue;
        }
        BitRun &run = made.runs[n - 1];
        run.mask = (run.mask << 1) | 1u;
    }
    return made;
}
constexpr BitRuns kBitRuns = MakeBitRuns();
// Every index of the table lies in exactly one run, at its own bit.
constexpr bool BitRunsCoverTable()
{
    for (unsigned i = 0; i < kBitCount; i++) {
        unsigned found = 0;
        for (const BitRun &run : kBitRuns.runs) {
            if (i < run.index || i - run.index >= 32 || !((run.mask >> (i - run.index)) & 1u)) continue;
            if (run.word != kVariableBits[i].word || run.bit + (i - run.index) != kVariableBits[i].bit) return false;
            found++;
        }
        if (found != 1) return false;
    }
    return true;
}
static_assert(BitRunsCoverTable(), "the runs give every index of the table its own bit");

} // namespace

// Other identifiers keep no marks per copy: they answer from (and mark) their own state.
#define ID_QUERY(name, own, index) \
    unsigned VeriIdDef::name(const SynthesisInfo *) const { return own(); }
#define ID_SET(name, own, first, then) \
    void VeriIdDef::name(SynthesisInfo *) { own(); }
#define ID_CLEAR(name, own, index) \
    void VeriIdDef::name(SynthesisInfo *) { own(); }
#include "VeriIdInInstance.def"
#undef ID_QUERY
#undef ID_SET
#undef ID_CLEAR

unsigned VeriIdDef::IsUsedOutsideModportInInstance(const SynthesisInfo *) const { return 0; }
void VeriIdDef::SetUsedOutsideModportInInstance(SynthesisInfo *) {}
void VeriIdDef::SetDualPortRamCandidateInInstance(SynthesisInfo *) { SetDualPortRamCandidate(); }
void VeriIdDef::ClearDualPortRamCandidateInInstance(SynthesisInfo *) { ClearDualPortRamCandidate(); }
void VeriIdDef::SetMultiPortRamCandidateInInstance(SynthesisInfo *) { SetMultiPortRamCandidate(); }
void VeriIdDef::ClearMultiPortRamCandidateInInstance(SynthesisInfo *) { ClearMultiPortRamCandidate(); }

// A variable: the copy's record (nothing without one), its own state with no copy.
#define ID_QUERY(name, own, index)                                                                         \
    unsigned VeriVariable::name(const SynthesisInfo *info) const                                           \
    {                                                                                                      \
        if (!info) return own();                                                                           \
        const IdInfo *record = info->FindIdInfo(this);                                                     \
        return record ? record->IsUsageFlag(index) : 0;                                                    \
    }
#define ID_SET(name, own, first, then)                                                                     \
    void VeriVariable::name(SynthesisInfo *info)                                                           \
    {                                                                                                      \
        if (!info) own();                                                                                  \
        else SetFlags(info->FindIdInfo(this), first, then);                                                \
    }
#define ID_CLEAR(name, own, index)                                                                         \
    void VeriVariable::name(SynthesisInfo *info)                                                           \
    {                                                                                                      \
        IdInfo *record = info ? info->FindIdInfo(this) : nullptr;                                          \
        if (!info) own();                                                                                  \
        else if (record) record->ClearUsageFlag(index);                                                    \
    }
#include "VeriIdInInstance.def"
#undef ID_QUERY
#undef ID_SET
#undef ID_CLEAR

unsigned VeriVariable::IsUsedOutsideModportInInstance(const SynthesisInfo *info) const
{
    const IdInfo *record = info ? info->FindIdInfo(this) : nullptr;
    return record ? record->IsUsageFlag(16) : 0;
}

void VeriVariable::SetUsedOutsideModportInInstance(SynthesisInfo *info)
{
    if (IdInfo *record = info ? info->FindIdInfo(this) : nullptr) record->SetUsageFlag(16);
}

namespace {

// A RAM candidate of a copy: marked (and decided) once, while that extraction is on.
void SetRamCandidate(IdInfo *record, const char *switch_name, unsigned index)
{
    if (!record || !RuntimeVariables::GetInt(switch_name) || record->IsUsageFlag(8)) return;
    record->SetUsageFlag(index);
    record->SetUsageFlag(8);
}

void ClearRamCandidate(IdInfo *record, const char *switch_name, unsigned index)
{
    if (!record || !RuntimeVariables::GetInt(switch_name)) return;
    record->ClearUsageFlag(index);
    record->SetUsageFlag(8);
}

} // namespace

void VeriVariable::SetDualPortRamCandidateInInstance(SynthesisInfo *info)
{
    if (!info) SetDualPortRamCandidate();
    else SetRamCandidate(info->FindIdInfo(this), "veri_extract_dualport_rams", 6);
}

void VeriVariable::ClearDualPortRamCandidateInInstance(SynthesisInfo *info)
{
    if (!info) ClearDualPortRamCandidate();
    else ClearRamCandidate(info->FindIdInfo(this), "veri_extract_dualport_rams", 6);
}

void VeriVariable::SetMultiPortRamCandidateInInstance(SynthesisInfo *info)
{
    if (!info) SetMultiPortRamCandidate();
    else SetRamCandidate(info->FindIdInfo(this), "veri_extract_multiport_rams", 7);
}

void VeriVariable::ClearMultiPortRamCandidateInInstance(SynthesisInfo *info)
{
    if (!info) ClearMultiPortRamCandidate();
    else ClearRamCandidate(info->FindIdInfo(this), "veri_extract_multiport_rams", 7);
}

unsigned VeriVariable::GetVarUsageFlags(unsigned flag) const
{
    // A fresh record of a copy starts with no marks.
    if (flag) return 0;
    unsigned word = 0;
    for (const BitRun &run : kBitRuns.runs) {
        const unsigned source = run.word ? _flags2 : _flags;
        word |= ((source >> run.bit) & run.mask) << run.index;
    }
    return word;
}

void VeriVariable::SetVarUsageFlags(unsigned word)
{
    for (const BitRun &run : kBitRuns.runs) {
        unsigned &target = run.word ? _flags2 : _flags;
        target = (target & ~(run.mask << run.bit)) | (((word >> run.index) & run.mask) << run.bit);
    }
}

// A parameter: its used and assigned marks alone.
unsigned VeriParamId::IsUsedInInstance(const SynthesisInfo *info) const
{
    if (!info) return IsUsed();
    const IdInfo *record = info->FindIdInfo(this);
    return record ? record->IsUsageFlag(0) : 0;
}

unsigned VeriParamId::IsAssignedInInstance(const SynthesisInfo *info) const
{
    if (!info) return IsAssigned();
    const IdInfo *record = info->FindIdInfo(this);
    return record ? record->IsUsageFlag(1) : 0;
}

void VeriParamId::SetUsedInInstance(SynthesisInfo *info)
{
    if (!info) SetUsed();
    else if (IdInfo *record = info->FindIdInfo(this)) record->SetUsageFlag(0);
}

void VeriParamId::SetAssignedInInstance(SynthesisInfo *info)
{
    if (!info) SetAssigned();
    else if (IdInfo *record = info->FindIdInfo(this)) record->SetUsageFlag(1);
}

unsigned VeriParamId::GetVarUsageFlags(unsigned) const { return (IsUsed() ? 1u : 0u) | (IsAssigned() ? 2u : 0u); }

void VeriParamId::SetVarUsageFlags(unsigned word)
{
    const unsigned used = 1u << 23, assigned = 1u << 24;
    _param_flags = (_param_flags & ~(used | assigned)) | (word & 1u ? used : 0u) | (word & 2u ? assigned : 0u);
}
