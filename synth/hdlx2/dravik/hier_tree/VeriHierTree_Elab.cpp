// RTL elaboration of Verilog nodes through the hierarchy tree beside the instance node: the
// elements of instance arrays.

#include "hier_tree.h"

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "HierTreeNode.h"
#include "VeriHierTreeNode.h"
#include "VeriId.h"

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
