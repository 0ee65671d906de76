// Small helpers shared by the tree-copy files: null-safe copies of one child of each
// family and the re-pointing of a reference through the copy map.
#ifndef DRAVIK_VERI_COPY_UTIL_H
#define DRAVIK_VERI_COPY_UTIL_H

#include "Strings.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"

namespace veri_copy {

template <class T> inline T *Expr(const T *expr, VeriMapForCopy &id_map)
{
    return expr ? static_cast<T *>(expr->CopyExpr(id_map)) : nullptr;
}
inline VeriName *Name(const VeriName *name, VeriMapForCopy &id_map)
{
    return name ? name->CopyName(id_map) : nullptr;
}
template <class T> inline T *NameAs(const T *name, VeriMapForCopy &id_map)
{
    return name ? static_cast<T *>(name->CopyName(id_map)) : nullptr;
}
inline VeriDataType *Type(const VeriDataType *type, VeriMapForCopy &id_map)
{
    return type ? type->CopyDataType(id_map) : nullptr;
}
inline VeriRange *Range(const VeriRange *range, VeriMapForCopy &id_map)
{
    return range ? range->CopyRange(id_map) : nullptr;
}
template <class T> inline T *Item(const T *item, VeriMapForCopy &id_map)
{
    return item ? static_cast<T *>(item->CopyModuleItem(id_map)) : nullptr;
}
inline VeriStatement *Stmt(const VeriStatement *stmt, VeriMapForCopy &id_map)
{
    return stmt ? stmt->CopyStmt(id_map) : nullptr;
}
inline Array *Exprs(const Array *exprs, VeriMapForCopy &id_map)
{
    return VeriExpression::CopyExpressionArray(exprs, id_map);
}
inline Array *Items(const Array *items, VeriMapForCopy &id_map)
{
    return VeriModuleItem::CopyModuleItemArray(items, id_map);
}
inline Array *Stmts(const Array *stmts, VeriMapForCopy &id_map)
{
    return VeriStatement::CopyStatementArray(stmts, id_map);
}
inline char *Dup(const char *text) { return text ? Strings::dup(text) : nullptr; }
template <class T> inline T *Repoint(T *old, const VeriMapForCopy &id_map)
{
    return old ? static_cast<T *>(id_map.Repoint(old)) : nullptr;
}
// The identifier a node declares: the map's copy, else a new copy with its declaration
// parts (which enters itself in the map).
inline VeriIdDef *DeclaredId(const VeriIdDef *old, VeriMapForCopy &id_map)
{
    if (!old) return nullptr;
    if (MapItem *item = id_map.GetItem(old)) return static_cast<VeriIdDef *>(item->Value());
    return old->CopyId(id_map, 1);
}
// A copy of an Array of strings (null for null).
Array *StringArray(const Array *strings);
// The copy of a node of either family (module item or expression), and of an Array of them.
VeriTreeNode *AnyNode(const VeriTreeNode *node, VeriMapForCopy &id_map);
Array *AnyNodes(const Array *nodes, VeriMapForCopy &id_map);

} // namespace veri_copy

#endif
