// Variable usage through the hierarchy tree, once per copy: the uses that references make of
// their targets are entered in the records of the copies holding the targets, then every
// copy's record takes the marks its unit's own analysis gave the unit's identifiers.
#include "hier_tree.h"

#include "Array.h"
#include "HierId.h"
#include "HierTreeNode.h"
#include "Map.h"
#include "Set.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriVisitor.h"

namespace {

unsigned var_usage_runs = 0;

// The names a unit writes: the targets of its assignments, the elements of a concatenation
// each.
class WrittenNames : public VeriVisitor {
public:
    explicit WrittenNames(Set *out) : _out(out) {}
    void VisitNetRegAssign(VeriNetRegAssign &node) override
    {
        Take(node.GetLValue());
        VeriVisitor::VisitNetRegAssign(node);
    }
    void VisitBlockingAssign(VeriBlockingAssign &node) override
    {
        Take(node.GetTarget());
        VeriVisitor::VisitBlockingAssign(node);
    }
    void VisitNonBlockingAssign(VeriNonBlockingAssign &node) override
    {
        Take(node.GetLValue());
        VeriVisitor::VisitNonBlockingAssign(node);
    }

private:
    void Take(const VeriExpression *target)
    {
        Array pending(2);
        pending.InsertLast(const_cast<VeriExpression *>(target));
        while (pending.Size()) {
            const VeriExpression *at = static_cast<const VeriExpression *>(pending.RemoveLast());
            if (!at) continue;
            const Array *parts = at->IsConcat() ? at->GetExpressions() : nullptr;
            for (unsigned i = 0; parts && i < parts->Size(); i++) pending.InsertLast(parts->At(i));
            if (!parts) _out->Insert(at);
        }
    }
    Set *_out;
};

// The written names of each unit met, collected once.
class WrittenTables {
public:
    WrittenTables() = default;
    ~WrittenTables()
    {
        MapIterator iter;
        for (iter.First(&_units); MapItem *item = iter.Item(); iter.Next()) delete static_cast<Set *>(item->Value());
    }
    WrittenTables(const WrittenTables &) = delete;
    WrittenTables &operator=(const WrittenTables &) = delete;
    unsigned IsWritten(VeriModule *unit, const VeriExpression *name)
    {
        if (!unit || !name) return 0;
        Set *names = static_cast<Set *>(_units.GetValue(unit));
        if (!names) {
            names = new Set(POINTER_HASH);
            WrittenNames collector(names);
            unit->Accept(collector);
            _units.Insert(unit, names);
        }
        return names->GetItem(name) != nullptr;
    }

private:
    Map _units{POINTER_HASH};
};

// Walks every node below the tops once, depth first, with a list.
template <class Visit> void EachNode(const Map *top_nodes, Visit visit)
{
    Set seen(POINTER_HASH);
    Array pending(16);
    MapIterator tops;
    for (tops.Last(top_nodes); MapItem *item = tops.Item(); tops.Previous())
        if (item->Value()) pending.InsertLast(item->Value());
    while (pending.Size()) {
        HierTreeNode *node = static_cast<HierTreeNode *>(pending.RemoveLast());
        if (!seen.Insert(node)) continue;
        if (!visit(node)) continue;
        MapIterator iter;
        for (iter.Last(node->GetChildren()); MapItem *item = iter.Item(); iter.Previous())
            if (item->Value()) pending.InsertLast(item->Value());
    }
}

} // namespace

unsigned hier_tree::RunVarUsage(const Map *top_nodes)
{
    if (!top_nodes) return 0;
    if (!_signature_info) _signature_info = new Map(POINTER_HASH);
    // References first: the uses they make of their targets belong to the copies holding
    // the targets. A copy met again through another node has been processed with its
    // subtree.
    WrittenTables written;
    EachNode(top_nodes, [&written](HierTreeNode *node) {
        VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
        SynthesisInfo *info = inst && inst->GetUnit() ? CreateSynthesisInfo(node) : nullptr;
        if (info && (info->GetFlags() & SynthesisInfo::kReferencesProcessed)) return 0u;
        if (info) info->SetFlags(SynthesisInfo::kReferencesProcessed);
        const Array *refs = node->GetHierIds();
        for (unsigned i = 0; refs && i < refs->Size(); i++) {
            HierId *ref = static_cast<HierId *>(refs->At(i));
            if (!ref || ref->IsIgnored() || ref->IsDefparamId() || !ref->IsResolved()) continue;
            if (!RegisterHierRefTarget(node, ref)) continue;
            VeriIdDef *target = ResolveVeriHierId(ref, node, nullptr, nullptr);
            SynthesisInfo *holder = info ? info->GetHierRefTargetInfo(ref, node) : nullptr;
            IdInfo *record = holder ? holder->FindIdInfo(target) : nullptr;
            if (!record) continue;
            // Index 1: assigned, 0: used (the per-copy flag layout of the identifiers).
            record->SetUsageFlag(written.IsWritten(inst ? inst->GetUnit() : nullptr, ref->GetVeriName()) ? 1 : 0);
        }
        return 1u;
    });
    // Then each copy's own usage: its unit's analysis (each unit once) over what the
    // references entered.
    unsigned runs = 0;
    EachNode(top_nodes, [&runs](HierTreeNode *node) {
        VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
        VeriModule *unit = inst ? inst->GetUnit() : nullptr;
        SynthesisInfo *info = unit ? CreateSynthesisInfo(node) : nullptr;
        if (!info || (info->GetFlags() & SynthesisInfo::kVarUsageRecorded)) return 1u;
        info->SetFlags(SynthesisInfo::kVarUsageRecorded);
        // An interface is elaborated as part of the unit holding its instance, which never
        // asks for the interface's own analysis: its identifiers keep the marks they have.
        // The binds among its items whose target names nothing are refused with it, once.
        if (!unit->IsInterface() && !unit->IsVarUsageDone()) {
            unit->AnalyzeVarUsage();
            VeriBindDirective::ReportDirectivesNamingNothing(unit);
        }
        runs++;
        const VeriScope *scope = unit->LocalScope();
        const Map *declarations = scope ? scope->GetDeclarations() : nullptr;
        // A copy the references entered no record into takes each declaration's record
        // without a look-up, while the declarations name their identifiers by their own names
        // (a scope holds each name once).
        unsigned fresh = !info->GetIdInfos() || !info->GetIdInfos()->Size();
        // Most declarations of a unit have values: the records' table is made at once.
        if (declarations) info->ReserveIdInfos(declarations->Size());
        MapIterator iter;
        for (iter.First(declarations); MapItem *item = iter.Item(); iter.Next()) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
            if (!id || !id->HasValue()) continue;
            fresh = fresh && item->Key() == id->Name();
            IdInfo *record = fresh ? info->AddIdInfo(id) : info->CreateIdInfo(id);
            record->SetUsageFlags(record->GetUsageFlags() | id->GetVarUsageFlags(0));
        }
        return 1u;
    });
    var_usage_runs += runs;
    return runs;
}

unsigned long long hier_tree::VarUsageRuns() { return var_usage_runs; }

void hier_tree::ClearVarUsageRuns() { var_usage_runs = 0; }
