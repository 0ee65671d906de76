// Child replacement that forwards: a type reference offers an expression to its type
// name, an attribute instance to each of its specifications.
#include "Map.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriReplace_Util.h"

unsigned VeriTypeRef::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old)
{
    return _type_name ? _type_name->ReplaceChildExpression(old_node, new_node, delete_old) : 0;
}

unsigned VeriAttributeInstance::ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node,
                                                       unsigned delete_old)
{
    MapIterator iter;
    for (iter.First(_specs); MapItem *item = iter.Item(); iter.Next()) {
        VeriAttributeSpec *spec = static_cast<VeriAttributeSpec *>(item->Value());
        if (spec && spec->ReplaceChildExpression(old_node, new_node, delete_old)) return 1;
    }
    return 0;
}

unsigned VeriAttributeInstance::ReplaceChildTreeNode(VeriTreeNode *old_node, VeriTreeNode *new_node, unsigned delete_old)
{
    MapIterator iter;
    for (iter.First(_specs); MapItem *item = iter.Item(); iter.Next()) {
        VeriAttributeSpec *spec = static_cast<VeriAttributeSpec *>(item->Value());
        if (spec && spec->ReplaceChildTreeNode(old_node, new_node, delete_old)) return 1;
    }
    return 0;
}

// The unpacked dimensions of variables and parameters are replaced as a whole chain.
unsigned VeriVariable::ReplaceChildRange(VeriRange *old_node, VeriRange *new_node, unsigned delete_old)
{
    return veri_replace::ReplaceLink(_dimensions, old_node, new_node, delete_old);
}

unsigned VeriParamId::ReplaceChildRange(VeriRange *old_node, VeriRange *new_node, unsigned delete_old)
{
    return veri_replace::ReplaceLink(_dimensions, old_node, new_node, delete_old);
}
