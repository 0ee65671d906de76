// Refolding of equal signatures by the shape of their hierarchical references: two instances
// share a copy only when their references reach corresponding places of the tree.
#include "hier_tree.h"

#include "Array.h"
#include "HierId.h"
#include "HierTreeNode.h"
#include "HierTreeVhdl.h"
#include "Strings.h"

namespace {

// Grows by one for each pair AssignCopyNumbers compares and adds up over its calls until
// ClearShapeComparisons.
unsigned long long shape_comparisons = 0;

// The instance a node belongs to: itself when it is one, else its nearest instance ancestor
// that is no VHDL block.
const HierTreeNode *InstanceOf(const HierTreeNode *node)
{
    for (; node; node = node->GetParent())
        if (node->IsInstance() && !node->IsVhdlBlock()) return node;
    return nullptr;
}

// Instances with different names but equal signatures get the same label and can match. The result
// is never null, so it can go straight into a string comparison.
const char *Label(const HierTreeNode *node)
{
    const VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
    if (inst && inst->GetSignature()) return inst->GetSignature();
    return node->Name() ? node->Name() : "";
}

const void *VeriTarget(const HierTreeNode *node)
{
    const TargetItem *item = node->GetTargetItem();
    return item && !item->IsVhdl() ? item->GetVeriNode() : nullptr;
}

const void *VhdlUnit(const HierTreeNode *node)
{
    const TargetItem *item = node->GetTargetItem();
    return item && item->IsVhdl() ? static_cast<const VhdlTargetItem *>(item)->GetVhdlUnit() : nullptr;
}

// Two nodes without a target item give null on both sides and so count as the same unit.
unsigned SameUnit(const HierTreeNode *a, const HierTreeNode *b) { return VeriTarget(a) == VeriTarget(b) && VhdlUnit(a) == VhdlUnit(b); }

// Tells three cases apart: 0 for no node, -1 for a node that is no instance, and the instance's
// own index otherwise, which is also -1 until one is given.
int IndexOf(const HierTreeNode *node)
{
    if (!node) return 0;
    return node->IsInstance() ? static_cast<const InstanceHierTreeNode *>(node)->GetUnitInstanceIndex() : -1;
}

// A node without parent that stands where a top does.
unsigned IsTopLike(const HierTreeNode *node)
{
    if (!node || node->GetParent()) return 0;
    const TargetItem *item = node->GetTargetItem();
    // A Verilog target must be a top instance; other parentless nodes also pass as plain nodes or
    // VHDL blocks.
    if (item && !item->IsVhdl() && item->GetVeriNode()) return node->IsInstance() && node->IsTopNode();
    return !node->IsInstance() || node->IsVhdlBlock() || node->IsTopNode();
}

// An unresolved reference and a missing one both give null, so a pair of them compares as equal.
HierTreeNode *TargetOf(const HierId *id)
{
    return id && id->IsResolved() ? id->GetLastPathNode() : nullptr;
}

void Raise(int *flag)
{
    if (flag) *flag = 1;
}

} // namespace

// Returns 1 when a and b may share a copy. It walks their reference lists in step and skips pairs
// that reach equivalent places. On a mismatch it can raise out_a or out_b, which tell the caller
// which side needs an index of its own; either pointer may be null.
unsigned hier_tree::CompareSubtreeShape(HierTreeNode *a, HierTreeNode *b, int *out_a, int *out_b)
{
    if (!a || !b) return !a && !b;
    if (a->HasHierIds() != b->HasHierIds()) return 0;
    if (!a->IsInstance() && !b->IsInstance() && !a->HasHierIds()) return 1;
    if (!SameUnit(a, b)) return 0;
    const int index_a = IndexOf(a), index_b = IndexOf(b);
    if (index_a != index_b) {
        if (index_a != -1) Raise(out_a);
        if (index_b != -1) Raise(out_b);
        return 0;
    }
    if (!Strings::equal(Label(a), Label(b))) return 0;
    // Number 0 means not numbered yet, so two zeros are no match.
    if ((a->GetInstanceNumber() && a->GetInstanceNumber() == b->GetInstanceNumber()) || !a->HasHierIds()) return 1;
    const Array *ids_a = a->GetHierIds();
    const Array *ids_b = b->GetHierIds();
    const HierTreeNode *inst_a = InstanceOf(a), *inst_b = InstanceOf(b);
    HierTreeNode *ta = nullptr, *tb = nullptr;
    // Stops the loop with ta and tb still holding the deciding pair, which the check after the
    // loop reads.
    unsigned ended = 0;
    for (unsigned i = 0; !ended && i < ids_a->Size(); i++) {
        const HierId *ha = static_cast<const HierId *>(ids_a->At(i));
        const HierId *hb = ids_b && i < ids_b->Size() ? static_cast<const HierId *>(ids_b->At(i)) : nullptr;
        ta = TargetOf(ha);
        tb = TargetOf(hb);
        // Pairs that cannot tell the two apart.
        if (ta == tb || (ta == a && tb == b)) continue;
        // Each reference stays inside its own instance, so it does not set the two apart.
        if (ta && tb && InstanceOf(ta) == inst_a && InstanceOf(tb) == inst_b) continue;
        if (IsTopLike(ta) && IsTopLike(tb)) continue;
        if (ha && hb && ha->IsDefparamId() && hb->IsDefparamId()) continue;
        if (ta && tb && ha && hb && (ha->GetFlags() & HierId::kLocalChild) && (hb->GetFlags() & HierId::kLocalChild)) continue;
        const HierTreeNode *xa = ta, *xb = tb;
        if (ta && tb && !ta->IsInstance() && !tb->IsInstance()) {
            xa = InstanceOf(ta);
            xb = InstanceOf(tb);
        } else if (!ta) {
            xa = nullptr;
        }
        const int ia = IndexOf(xa), ib = IndexOf(xb);
        // If a's target has index -1 and b's reference is unresolved, ia is -1 and ib is 0: only
        // out_b is raised.
        if (ia != ib) {
            if (ia != -1) Raise(out_a);
            if (ib != -1) Raise(out_b);
            return 0;
        }
        if (xa && xb && !SameUnit(xa, xb)) return 0;
        if (!xa || !xb || !Strings::equal(Label(xa), Label(xb))) {
            ended = 1;
            break;
        }
        const unsigned na = xa->GetInstanceNumber(), nb = xb->GetInstanceNumber();
        if (na && na == nb) {
            // The mark stays on a even if a later pair makes the comparison fail.
            a->SetSharesNumberedTarget();
        } else if (na && nb) {
            ended = 1;
        } else if (!na && !nb && (ia == -1 || xa->HasHierIds())) {
            // Without numbers, the targets pass only if they share an index other than -1 and have
            // no references of their own; otherwise nothing shows that they are one copy.
            ended = 1;
        }
    }
    if (!ended) return 1;
    // Both reach instances of one unit at different places: each needs a copy of its own.
    if (ta && tb && VeriTarget(ta) == VeriTarget(tb) && VhdlUnit(ta) == VhdlUnit(tb)) {
        Raise(out_a);
        Raise(out_b);
    }
    return 0;
}

namespace {

// An index of its own for an instance that has none yet (its copy is then elaborated apart).
void GiveOwnIndex(HierTreeNode *node, int flag)
{
    if (!flag || !node || !node->IsInstance() || node->IsVhdlBlock()) return;
    InstanceHierTreeNode *inst = static_cast<InstanceHierTreeNode *>(node);
    // An index once given is kept, so further mismatches draw no second number.
    if (inst->GetUnitInstanceIndex() != -1) return;
    const VeriInstanceHierTreeNode *veri = node->AsVeriInstance();
    if (!veri) return;
    inst->SetUnitInstanceIndex(hier_tree::NextCopyNumber(veri->GetUnit(), veri->GetSignature()));
}

} // namespace

// Numbers the nodes of a group so that equal numbers mean a shared copy, and returns how many
// different copies there are. For A, B, C where C matches only A, the numbers are 1, 2, 1 and the
// result is 2. An empty or null group gives 0.
unsigned hier_tree::AssignCopyNumbers(const Array *group)
{
    // Numbers of an earlier run go first (a node listed twice keeps the number it got).
    for (unsigned i = 0; group && i < group->Size(); i++) {
        HierTreeNode *node = static_cast<HierTreeNode *>(group->At(i));
        if (node) node->SetInstanceNumber(0);
    }
    Array representatives(4);
    for (unsigned i = 0; group && i < group->Size(); i++) {
        HierTreeNode *node = static_cast<HierTreeNode *>(group->At(i));
        if (!node || node->GetInstanceNumber()) continue;
        unsigned number = 0;
        for (unsigned r = 0; !number && r < representatives.Size(); r++) {
            HierTreeNode *rep = static_cast<HierTreeNode *>(representatives.At(r));
            int out_node = 0, out_rep = 0;
            shape_comparisons++;
            if (CompareSubtreeShape(node, rep, &out_node, &out_rep)) {
                number = rep->GetInstanceNumber();
                continue;
            }
            // A new index counts at once: nodes still at -1 no longer match this one, so the order
            // of the group can affect the result.
            GiveOwnIndex(node, out_node);
            GiveOwnIndex(rep, out_rep);
        }
        if (!number) {
            representatives.InsertLast(node);
            // The size after insertion is the number, so numbering starts at 1 and 0 stays free
            // for unnumbered nodes.
            number = representatives.Size();
        }
        node->SetInstanceNumber(number);
    }
    return representatives.Size();
}

unsigned long long hier_tree::ShapeComparisons() { return shape_comparisons; }

void hier_tree::ClearShapeComparisons() { shape_comparisons = 0; }
