// What elaboration takes of a resolved reference: the record of the copy that holds its
// target, the identifier that stands for the target in the referring copy, the binding of
// the name to it, and the check of references given as port actuals.
#include "HierTreeRefs.h"

#include <cstdint>

#include "Array.h"
#include "HierId.h"
#include "HierTreeNode.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriCopy.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "HashKinds.h"
#include "Map.h"
#include "veri_file.h"
#include "hier_tree.h"

namespace {

// Puts the node and the children that elaborate with it (no instance, array or loop node),
// breadth first, into out.
void NodesElaboratedWith(HierTreeNode *node, Array &out)
{
    if (node) out.InsertLast(node);
    for (unsigned k = 0; k < out.Size(); k++) {
        HierTreeNode *at = static_cast<HierTreeNode *>(out.At(k));
        MapIterator iter;
        for (iter.First(at->GetChildren()); MapItem *item = iter.Item(); iter.Next()) {
            HierTreeNode *child = static_cast<HierTreeNode *>(item->Value());
            if (!child || (child->IsInstance() && !child->IsVhdlBlock()) || child->IsArrayInstanceNode() ||
                child->IsForGenerateNode())
                continue;
            out.InsertLast(child);
        }
    }
}

unsigned rebuild_requests = 0;

// The last instance of the path that is no VHDL block.
HierTreeNode *LastInstanceNode(const HierId *ref)
{
    for (unsigned i = ref->GetPathSize(); i-- > 0;) {
        HierTreeNode *node = ref->GetPathNode(i);
        if (node && node->IsInstance() && !node->IsVhdlBlock()) return node;
    }
    return nullptr;
}

// The node whose copy holds the designated identifier: the last instance of the path; the
// instance before it when the name ends at that instance itself.
HierTreeNode *HoldingNode(const HierId *ref, const VeriIdDef *id)
{
    HierTreeNode *holder = LastInstanceNode(ref);
    if (!holder) return nullptr;
    const VeriInstanceHierTreeNode *inst = holder->AsVeriInstance();
    if (inst && inst->GetInstanceId() == id && ref->GetPathSize() > 1) {
        for (unsigned i = ref->GetPathSize(); i-- > 0;) {
            HierTreeNode *node = ref->GetPathNode(i);
            if (node != holder && node->IsInstance() && !node->IsVhdlBlock()) return node;
        }
    }
    return holder;
}

// The designated identifier when the reference is a resolved, non-local Verilog target with
// a value; null otherwise.
VeriIdDef *ExternalTarget(HierTreeNode *node, HierId *ref)
{
    if (!ref) return nullptr;
    unsigned local = 0;
    VeriIdDef *id = hier_tree::ResolveVeriHierId(ref, node, &local, nullptr);
    if (!id || !ref->GetLastPathNode() || !ref->GetTarget() || !id->HasValue() || local) return nullptr;
    return id;
}

void ReportUnresolved(const HierId *ref, const VeriIdDef *id)
{
    const VeriExpression *name = ref->GetVeriName();
    char *text = name ? name->PrettyPrintToString() : nullptr;
    if (name) name->Error("external reference '%s' remains unresolved", text ? text : (id && id->Name() ? id->Name() : ""));
    Strings::free(text);
}

// The record that holds the identifier, made when missing; null for a black box.
SynthesisInfo *HoldingRecord(const HierId *ref, const VeriIdDef *id)
{
    HierTreeNode *holder = HoldingNode(ref, id);
    if (!holder || (holder->IsBlackBox() && !holder->AsVeriInstance())) return nullptr;
    SynthesisInfo *info = hier_tree::GetSynthesisInfo(holder);
    return info ? info : hier_tree::CreateSynthesisInfo(holder);
}

// The path text of the reference: the names of its path identifiers joined by dots.
char *PathText(const HierId *ref)
{
    Array *ids = ref->CreatePathIds();
    char *text = nullptr;
    for (unsigned i = 0; ids && i < ids->Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(ids->At(i));
        const char *part = id && id->Name() ? id->Name() : "";
        char *joined = text ? Strings::concat(text, ".", part) : Strings::dup(part);
        Strings::free(text);
        text = joined;
    }
    delete ids;
    return text;
}

} // namespace

unsigned hier_tree::RegisterHierRefTarget(HierTreeNode *node, HierId *ref)
{
    VeriIdDef *id = ExternalTarget(node, ref);
    if (!id) return 0;
    HierTreeNode *holder = HoldingNode(ref, id);
    if (!holder || (holder->IsBlackBox() && !holder->AsVeriInstance())) return 0;
    SynthesisInfo *info = HoldingRecord(ref, id);
    if (!info) {
        ReportUnresolved(ref, id);
        return 0;
    }
    // A fresh entry starts from the marks a new copy record gives the identifier; one the
    // copy has already is kept.
    return info->CreateIdInfo(id) ? 1 : 0;
}

VeriIdDef *hier_tree::CreateExternalReferenceId(HierTreeNode *node, HierId *ref)
{
    VeriIdDef *id = ExternalTarget(node, ref);
    if (!id) return nullptr;
    HierTreeNode *holder = HoldingNode(ref, id);
    SynthesisInfo *info = holder ? hier_tree::GetSynthesisInfo(holder) : nullptr;
    const IdInfo *entry = info ? info->FindIdInfo(id) : nullptr;
    if (!entry) {
        ReportUnresolved(ref, id);
        return nullptr;
    }
    char *text = PathText(ref);
    VeriMapForCopy map(POINTER_HASH, 2);
    VeriIdDef *external = id->CopyWithName(text, map);
    Strings::free(text);
    if (!external) return nullptr;
    external->SetVarUsageFlags(entry->GetUsageFlags());
    external->SetHierTreeProcessed();
    return external;
}

VeriExpression *hier_tree::BindHierRefName(HierId *ref, VeriIdDef *id, HierTreeNode *node)
{
    if (!ref || !id || !ref->GetVeriName()) return nullptr;
    unsigned trailing = 0;
    ResolveVeriHierId(ref, node, nullptr, &trailing);
    VeriExpression *name = const_cast<VeriExpression *>(ref->GetVeriName());
    for (; name && trailing; trailing--) {
        // The indices on an element belong to its level.
        while (name && (name->GetClassId() == ID_VeriIndexedId || name->GetClassId() == ID_VeriIndexedMemoryId))
            name = name->GetPrefix();
        name = name ? name->GetPrefix() : nullptr;
    }
    if (!name) return nullptr;
    name->SetReferencedVariable(id);
    return name;
}

unsigned HierTreeRefs::CheckHierRefPortActuals(HierTreeNode *node, const Array *actuals, const VeriIdDef *inst)
{
    if (!node || !actuals || !inst || !node->HasHierIds()) return 1;
    const VeriModule *unit = inst->GetInstantiatedUnit();
    const Array *ports = unit ? unit->GetPorts() : nullptr;
    const Array *refs = node->GetHierIds();
    unsigned ok = 1;
    for (unsigned i = 0; i < actuals->Size(); i++) {
        const VeriExpression *element = static_cast<const VeriExpression *>(actuals->At(i));
        if (!element) continue;
        const char *formal_name = element->GetNamedFormal();
        const VeriExpression *actual = formal_name ? element->GetConnection() : element;
        const VeriIdDef *formal = nullptr;
        for (unsigned k = 0; ports && k < ports->Size() && !formal; k++) {
            const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(k));
            if (formal_name ? port && Strings::equal(port->Name(), formal_name) : k == i) formal = port;
        }
        if (!formal || !actual || elab_interface::IsInterfacePort(formal)) continue;
        for (unsigned r = 0; refs && r < refs->Size(); r++) {
            const HierId *ref = static_cast<const HierId *>(refs->At(r));
            if (!ref || ref->GetVeriName() != actual || !ref->IsResolved()) continue;
            Array *ids = ref->CreatePathIds();
            unsigned type_param = 0;
            for (unsigned k = 0; ids && k < ids->Size() && !type_param; k++) {
                const VeriIdDef *id = static_cast<const VeriIdDef *>(ids->At(k));
                type_param = id && id->IsTypeParam();
            }
            delete ids;
            if (type_param) {
                actual->Error("illegal port expression");
                ok = 0;
            }
            break;
        }
    }
    return ok;
}

unsigned hier_tree::AddDefparamFromText(HierTreeNode *node, const VeriExpression *value, const char *path)
{
    if (!node || !value || !path) return 0;
    VeriMapForCopy map(POINTER_HASH, 2);
    VeriExpression *copy = value->CopyExpr(map);
    const VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
    const LineFileWord location = inst && inst->GetUnit() ? inst->GetUnit()->Linefile() : 0;
    MessagePrinter::BeginSuppression();
    VeriExpression *name = veri_file::AnalyzeExpr(path, SYSTEM_VERILOG, location);
    MessagePrinter::EndSuppression();
    if (name && name->IsHierarchicalName()) {
        HierId *ref = new HierId(name, node);
        ref->TakeDefparam(name, copy);
        node->AddVeriHierId(ref);
        rebuild_requests = rebuild_requests ? 2 : 1;
        return 1;
    }
    delete name;
    // Once more with messages: the text's errors are the user's.
    delete veri_file::AnalyzeExpr(path, SYSTEM_VERILOG, location);
    delete copy;
    return 0;
}

unsigned hier_tree::RebuildRequests() { return rebuild_requests; }

void hier_tree::ClearRebuildRequests() { rebuild_requests = 0; }

// ---- References bound around the elaboration of a referring copy ----

unsigned hier_tree::HashHierId(const void *key, const void *other)
{
    HierId *ref = static_cast<HierId *>(const_cast<void *>(key));
    if (!ref) return 0;
    const VeriIdDef *target = ResolveVeriHierId(ref, nullptr, nullptr, nullptr);
    if (!other) return HashPointer(target) ^ HashPointer(ref->GetLastPathNode());
    HierId *with = static_cast<HierId *>(const_cast<void *>(other));
    if (ref == with) return 1;
    const unsigned verilog = HierId::kVerilogTarget;
    return (ref->GetFlags() & verilog) == (with->GetFlags() & verilog) && ref->GetLastPathNode() == with->GetLastPathNode() &&
           target == ResolveVeriHierId(with, nullptr, nullptr, nullptr);
}

namespace {

// What RegisterHierRef kept of one reference: its dummy and the value the dummy had (null
// when nothing was replaced).
struct KeptRefValue {
    VeriIdDef *dummy;
    VeriValue *value;
};

} // namespace

SynthesisInfo *SynthesisInfo::GetHierRefTargetInfo(HierId *ref, HierTreeNode *node) const
{
    if (!ref) return nullptr;
    unsigned trailing = 0;
    VeriIdDef *id = hier_tree::ResolveVeriHierId(ref, node, nullptr, &trailing);
    if (!id || !ref->GetLastPathNode() || !id->HasValue() || trailing) return nullptr;
    return HoldingRecord(ref, id);
}

unsigned SynthesisInfo::RegisterHierRef(HierId *ref, VeriIdDef *dummy, unsigned keep)
{
    if (!ref) return 0;
    if (!_ref_values) _ref_values = new Map(hier_tree::HashHierId);
    if (_ref_values->GetItem(ref)) return 0;
    VeriValue *old = nullptr;
    if (!keep) {
        // Without nets shared between netlists the stand-in could only be driven across
        // them, which the netlists refuse: the name is left to its own elaboration, which
        // reads it through ports.
        if (!RuntimeVariables::GetInt("db_allow_external_nets")) return 0;
        const VeriValue *value = dummy ? dummy->GetElaboratedValue() : nullptr;
        if (!value || !value->IsNonConst() || dummy->IsInterfaceInstance() || dummy->IsInterfacePort() ||
            dummy->IsPropertyFormal() || dummy->GetFunctionDecl())
            return 0;
        old = dummy->TakeElaboratedValue();
        dummy->AssignValue(old->Copy());
    }
    _ref_values->Insert(ref, new KeptRefValue{dummy, old});
    return 1;
}

unsigned SynthesisInfo::NumHierRefs() const { return _ref_values ? _ref_values->Size() : 0; }

unsigned SynthesisInfo::HoldsHierRef(HierId *ref) const { return ref && _ref_values && _ref_values->GetItem(ref); }

VeriIdDef *SynthesisInfo::FindDummyId(HierId *ref) const
{
    return ref && _dummy_ids ? static_cast<VeriIdDef *>(_dummy_ids->GetValue(ref)) : nullptr;
}

unsigned SynthesisInfo::AddDummyId(HierId *ref, VeriIdDef *dummy)
{
    if (!ref || !dummy || FindDummyId(ref)) return 0;
    if (!_dummy_ids) _dummy_ids = new Map(hier_tree::HashHierId);
    _dummy_ids->Insert(ref, dummy);
    return 1;
}

void SynthesisInfo::FreeDummyIds()
{
    MapIterator iter;
    for (iter.First(_dummy_ids); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *dummy = static_cast<VeriIdDef *>(item->Value());
        delete dummy->TakeElaboratedValue();
        delete dummy;
    }
    delete _dummy_ids;
    _dummy_ids = nullptr;
}

unsigned hier_tree::ResolveHierRefs(HierTreeNode *node, SynthesisInfo *record, Map *names)
{
    if (!node || MessagePrinter::ErrorCount()) return 0;
    if (!record) record = GetSynthesisInfo(node);
    if (!record) return 0;
    if (names) node->BindHierRefNames(names);
    unsigned bound = 0;
    Array work(4);
    NodesElaboratedWith(node, work);
    for (unsigned k = 0; k < work.Size(); k++) {
        HierTreeNode *at = static_cast<HierTreeNode *>(work.At(k));
        const Array *refs = at->GetHierIds();
        for (unsigned r = 0; refs && r < refs->Size(); r++) {
            HierId *ref = static_cast<HierId *>(refs->At(r));
            if (!ref || ref->IsIgnored() || ref->IsDefparamId() || !ref->IsResolved() || record->HoldsHierRef(ref)) continue;
            // A target in a black box, or one no copy holds, is left to the name's own
            // elaboration.
            SynthesisInfo *holder = record->GetHierRefTargetInfo(ref, at);
            VeriIdDef *target = holder ? ResolveVeriHierId(ref, at, nullptr, nullptr) : nullptr;
            const VeriValue *nets = target ? target->GetElaboratedValue() : nullptr;
            if (!nets || !nets->IsNonConst()) continue;
            VeriIdDef *dummy = holder->FindDummyId(ref);
            if (!dummy) {
                dummy = CreateExternalReferenceId(at, ref);
                if (!dummy) continue;
                holder->AddDummyId(ref, dummy);
            }
            // The stand-in reads the target's nets as they are now.
            dummy->AssignValue(nets->Copy());
            if (!record->RegisterHierRef(ref, dummy, 0)) continue;
            VeriExpression *name = BindHierRefName(ref, dummy, at);
            if (name) bound++;
        }
    }
    record->SetFlags(SynthesisInfo::kReferencesBound);
    return bound;
}

void SynthesisInfo::ResetHierRefValues()
{
    MapIterator iter;
    for (iter.First(_ref_values); MapItem *item = iter.Item(); iter.Next()) {
        KeptRefValue *kept = static_cast<KeptRefValue *>(item->Value());
        if (kept->value) kept->dummy->AssignValue(kept->value);
        delete kept;
    }
    delete _ref_values;
    _ref_values = nullptr;
}

void SynthesisInfo::FreeHierRefValues()
{
    MapIterator iter;
    for (iter.First(_ref_values); MapItem *item = iter.Item(); iter.Next()) {
        KeptRefValue *kept = static_cast<KeptRefValue *>(item->Value());
        delete kept->value;
        delete kept;
    }
    delete _ref_values;
    _ref_values = nullptr;
}

namespace {

// The scope a reference's name was written in: its own, else that of the unit of the node it
// starts from.
VeriScope *ResolveScopeOf(const HierId *ref)
{
    if (VeriScope *scope = ref->GetResolveScope()) return scope;
    const VeriInstanceHierTreeNode *inst = ref->GetContext() ? ref->GetContext()->AsVeriInstance() : nullptr;
    return inst && inst->GetUnit() ? inst->GetUnit()->LocalScope() : nullptr;
}

// Takes the tree's stand-ins off the parts of the reference's name and resolves the name
// again in the scope it was written in: the parts from the name up to the last one that held
// a stand-in lose their identifiers, and the part below a stand-in its resolved suffixes.
void UnbindStandIns(const HierId *ref)
{
    VeriExpression *name = const_cast<VeriExpression *>(ref->GetVeriName());
    VeriExpression *last = nullptr;
    for (VeriExpression *part = name, *below = nullptr; part; below = part, part = part->GetPrefix()) {
        const VeriIdDef *id = part->GetId();
        if (!id || !id->IsHierTreeProcessed()) continue;
        part->SetReferencedVariable(nullptr);
        if (below) below->ResetResolvedIds();
        last = part;
    }
    if (!last) return;
    unsigned assertion = 0;
    for (VeriExpression *part = name; part; part = part == last ? nullptr : part->GetPrefix()) {
        const VeriIdDef *id = part->GetId();
        assertion |= id && (id->IsSequenceDeclId() || id->IsPropertyDeclId());
        part->SetReferencedVariable(nullptr);
    }
    VeriScope *scope = ResolveScopeOf(ref);
    if (!assertion && scope) name->Resolve(scope, 23);
}

} // namespace

void hier_tree::ResetHierRefs(HierTreeNode *node, Map *names)
{
    Array work(4);
    NodesElaboratedWith(node, work);
    for (unsigned k = 0; k < work.Size(); k++) {
        HierTreeNode *at = static_cast<HierTreeNode *>(work.At(k));
        if (SynthesisInfo *info = GetSynthesisInfo(at)) info->ResetHierRefValues();
        const Array *refs = at->GetHierIds();
        for (unsigned r = 0; refs && r < refs->Size(); r++) {
            const HierId *ref = static_cast<const HierId *>(refs->At(r));
            if (ref && ref->GetVeriName()) UnbindStandIns(ref);
        }
    }
    RestoreHierRefNameIds(names);
}

// ---- Name parts bound to a reference's path ----

namespace {

// The identifiers and function tokens of a name's parts, from the name up its prefixes.
struct SavedNameParts {
    Array ids{2};
    Array tokens{2};
};

unsigned IsIndexedPart(const VeriExpression *part)
{
    return part->GetClassId() == ID_VeriIndexedId || part->GetClassId() == ID_VeriIndexedMemoryId;
}

unsigned IsGeneratedBlock(const VeriIdDef *id)
{
    const VeriModuleItem *item = id && id->IsBlockId() ? id->GetModuleItem() : nullptr;
    return item && (item->IsGenerateFor() || item->IsGenerateBlock());
}


// Saves the parts of each Verilog name of the node's own references under the name and
// binds them to the identifiers of the resolved path. full: also a name through a generated
// block is saved (and keeps its parts), a package's name resolved to the end with a value is
// not touched, and each rebound part has its function token cleared and, below another
// element, that element's identifier as its suffix.
void BindNodeHierRefNames(HierTreeNode *node, Map *names, unsigned full)
{
    const Array *refs = node->GetHierIds();
    for (unsigned r = 0; refs && r < refs->Size(); r++) {
        HierId *ref = static_cast<HierId *>(refs->At(r));
        VeriExpression *name = ref && !ref->IsIgnored() ? const_cast<VeriExpression *>(ref->GetVeriName()) : nullptr;
        if (!name || names->GetItem(name)) continue;
        unsigned trailing = 0;
        VeriIdDef *target = hier_tree::ResolveVeriHierId(ref, node, nullptr, &trailing);
        if (full && node->IsPackageNode() && target && !trailing && target->HasValue()) continue;
        SavedNameParts *saved = new SavedNameParts;
        unsigned generated = 0;
        for (VeriExpression *part = name; part; part = part->GetPrefix()) {
            VeriIdDef *id = part->GetId();
            generated |= IsGeneratedBlock(id);
            saved->ids.InsertLast(id);
            saved->tokens.InsertLast(reinterpret_cast<void *>(static_cast<uintptr_t>(part->GetFunctionType())));
        }
        if (generated && !full) {
            delete saved;
            continue;
        }
        names->Insert(name, saved);
        if (generated) continue;
        Array *ids = ref->CreatePathIds();
        VeriExpression *part = name;
        for (; part && trailing; trailing--) {
            while (part && IsIndexedPart(part)) part = part->GetPrefix();
            part = part ? part->GetPrefix() : nullptr;
        }
        for (unsigned i = ids ? ids->Size() : 0; part && i-- > 0;) {
            VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(i));
            VeriIdDef *before = i ? static_cast<VeriIdDef *>(ids->At(i - 1)) : nullptr;
            // An indexed element is two levels: the index and the name it selects from.
            for (unsigned levels = IsIndexedPart(part) ? 2 : 1; part && levels; levels--) {
                if (id && !id->IsLetId() && part->GetId() != id) part->SetReferencedVariable(id);
                if (full && part->GetFunctionType()) part->SetFunctionType(0);
                if (VeriName *as_name = full && before && levels == 1 ? part->AsName() : nullptr) {
                    as_name->ResetResolvedIds();
                    as_name->SetSuffixId(before);
                }
                part = part->GetPrefix();
            }
        }
        delete ids;
    }
}

// Puts back what BindNodeHierRefNames saved, last entered first; suffixes: each part's
// suffix becomes the saved identifier of the part before it again.
void RestoreNames(Map *names, unsigned suffixes)
{
    if (!names) return;
    for (unsigned k = names->Size(); k-- > 0;) {
        const MapItem *item = names->GetItemAt(k);
        if (!item) continue;
        VeriExpression *part = static_cast<VeriExpression *>(const_cast<void *>(item->Key()));
        const SavedNameParts *saved = static_cast<const SavedNameParts *>(item->Value());
        for (unsigned i = 0; part && i < saved->ids.Size(); i++, part = part->GetPrefix()) {
            VeriIdDef *id = static_cast<VeriIdDef *>(saved->ids.At(i));
            if (part->GetId() != id) part->SetReferencedVariable(id);
            const unsigned token = static_cast<unsigned>(reinterpret_cast<uintptr_t>(saved->tokens.At(i)));
            if (part->GetFunctionType() != token) part->SetFunctionType(token);
            if (VeriName *as_name = suffixes && i + 1 < saved->ids.Size() ? part->AsName() : nullptr) {
                as_name->ResetResolvedIds();
                as_name->SetSuffixId(static_cast<VeriIdDef *>(saved->ids.At(i + 1)));
            }
        }
    }
    hier_tree::FreeHierRefNameMap(names);
}

} // namespace

void HierTreeNode::BindOwnHierRefNames(Map *names)
{
    if (!names) return;
    hier_tree::FreeHierRefNameMap(names);
    BindNodeHierRefNames(this, names, 0);
}

void HierTreeNode::BindHierRefNames(Map *names)
{
    if (!names) return;
    Array work(4);
    NodesElaboratedWith(this, work);
    for (unsigned k = 0; k < work.Size(); k++) BindNodeHierRefNames(static_cast<HierTreeNode *>(work.At(k)), names, 1);
}

void hier_tree::RestoreHierRefNameIds(Map *names) { RestoreNames(names, 0); }

void hier_tree::RestoreHierRefNames(Map *names) { RestoreNames(names, 1); }

void hier_tree::FreeHierRefNameMap(Map *names)
{
    MapIterator iter;
    for (iter.First(names); MapItem *item = iter.Item(); iter.Next()) delete static_cast<SavedNameParts *>(item->Value());
    if (names) names->Reset();
}
