// What elaboration takes of a resolved reference: the record of the copy that holds its
// target, the identifier that stands for the target in the referring copy, the binding of
// the name to it, and the check of references given as port actuals.
#include "HierTreeRefs.h"

#include "Array.h"
#include "HierId.h"
#include "HierTreeNode.h"
#include "Message.h"
#include "Strings.h"
#include "VeriCopy.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriTokens.h"
#include "veri_file.h"
#include "hier_tree.h"

namespace {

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
