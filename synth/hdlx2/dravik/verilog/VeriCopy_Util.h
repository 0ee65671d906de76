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

// Each child copied is a level of the walk: past the stack's bound it is left out (null).
template <class Copy> inline auto Level(const VeriTreeNode *node, VeriMapForCopy &id_map, Copy copy) -> decltype(copy())
{
    if (!node) return nullptr;
    VeriWalkLevel level(node);
    if (level.Entered()) return copy();
    id_map.NoteRefusal();
    return nullptr;
}

template <class T> inline T *Expr(const T *expr, VeriMapForCopy &id_map)
{
    return Level(expr, id_map, [&] { return static_cast<T *>(expr->CopyExpr(id_map)); });
}
inline VeriName *Name(const VeriName *name, VeriMapForCopy &id_map)
{
    return Level(name, id_map, [&] { return name->CopyName(id_map); });
}
template <class T> inline T *NameAs(const T *name, VeriMapForCopy &id_map)
{
    return Level(name, id_map, [&] { return static_cast<T *>(name->CopyName(id_map)); });
}
inline VeriDataType *Type(const VeriDataType *type, VeriMapForCopy &id_map)
{
    return Level(type, id_map, [&] { return type->CopyDataType(id_map); });
}
inline VeriRange *Range(const VeriRange *range, VeriMapForCopy &id_map)
{
    return Level(range, id_map, [&] { return range->CopyRange(id_map); });
}
template <class T> inline T *Item(const T *item, VeriMapForCopy &id_map)
{
    return Level(item, id_map, [&] { return static_cast<T *>(item->CopyModuleItem(id_map)); });
}
inline VeriStatement *Stmt(const VeriStatement *stmt, VeriMapForCopy &id_map)
{
    return Level(stmt, id_map, [&] { return stmt->CopyStmt(id_map); });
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
