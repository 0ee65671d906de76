// Internal helpers of the module-item, statement and small-node sources: the questions
// they ask of expressions and data types, and the small routines they share.
#ifndef DRAVIK_VERI_ITEM_SUPPORT_H
#define DRAVIK_VERI_ITEM_SUPPORT_H

#include "Array.h"
#include "VeriTreeNode.h"

class VeriDataType;
class VeriExpression;
class VeriIdDef;
class VeriName;
class VeriRange;
class VeriScope;
class VeriLibrary;
class VeriModule;
class VeriModuleItem;

namespace veri_item {

// ---- Data types ----
VeriRange *PackedDimensions(const VeriDataType *data_type);
unsigned Signing(const VeriDataType *data_type);
unsigned IsTypeOperator(const VeriDataType *data_type);
unsigned IsVirtualInterface(const VeriDataType *data_type);
unsigned TypeKeyword(const VeriDataType *data_type);
// The bare keyword 'type' (no type name, not a type() operator).
unsigned IsBareTypeKeyword(const VeriDataType *data_type);
// Gives a return type its keyword and marks it as settled by the kernel.
void SetImpliedType(VeriDataType *&data_type, unsigned type_token);
// A new data type of the keyword (0: implicit), marked as settled by the kernel.
VeriDataType *NewImpliedType(unsigned type_token, LineFileWord linefile);
// A net data type of the net kind around an implicit data type of the signing and
// dimensions (taken over).
VeriDataType *NewNetDataType(unsigned net_type, unsigned signing, VeriRange *dimensions);

// ---- Names and expressions ----
// The identifier the prefix of a scoped or selected name resolves to; null for others.
VeriIdDef *PrefixId(const VeriName *name);
unsigned IsHierarchicalName(const VeriExpression *expr);
// The name of the prefix of a selected or scoped name (lib.cell: lib), or null.
const char *PrefixName(const VeriExpression *name);
// The first part of a hierarchical path (the name itself when it has no prefix).
const VeriExpression *OutermostPrefix(const VeriExpression *name);
// Clears the built-in method token of a name.
void ClearFunctionType(VeriExpression *name);
// The identifier an expression refers to (a reference, a select of one, a timing check
// event's terminal).
VeriIdDef *ReferencedId(const VeriExpression *expr);
// The name of the identifier an argument refers to (a select or a hierarchical name: of
// its first part), or null (literals, empty arguments).
const char *ReferencedName(const VeriExpression *expr);
// The implicit net of an undeclared simple name; null when none was declared.
VeriIdDef *DeclareImplicitNet(VeriExpression *expr, VeriScope *scope, unsigned net_type);
// A string literal of the text (without surrounding double quotes) and a based literal.
VeriExpression *NewStringLiteral(const char *text);
VeriExpression *NewBasedLiteral(const char *text);
// Of an ANSI port declaration: its data type and its written direction token.
VeriDataType *PortDeclDataType(const VeriExpression *decl);
unsigned PortDeclDirection(const VeriExpression *decl);
unsigned PortDeclIsLocal(const VeriExpression *decl);
// A new text of a literal as written (a time literal's 10ns), or null.
char *NewLiteralText(const VeriExpression *literal);
// Appends the identifiers a port declaration (or any node) declares.
void AppendIds(Array *ids, const VeriTreeNode *decl);

// ---- System calls and instantiations ----
// 1 for the ids of system tasks and functions (written with a dollar), 0 for built-in
// methods and unknown names.
unsigned IsSystemCallId(unsigned id);
// An instantiation's library binding when units move libraries: rebinds a temporary or
// option-less user library to the new one and, unless the unit is nested in the scope
// chain, records the name as pending.
void RebindInstantiation(VeriLibrary *&library, VeriLibrary *new_library, const char *unit_name, VeriScope *scope);
// The unit an instantiation names: in its bound library when that is a uselib library, the
// unit the resolved name designates, then from the liblist, the work library and last the
// bound library; null when none.
VeriModule *FindInstantiatedUnit(const char *unit_name, const VeriName *name, VeriLibrary *library);
// Adds the unit name (when given) and what the library's own units instantiate.
void CollectInstantiatedUnit(Set *names, const char *unit_name, VeriLibrary *library, Set *visited, Set *defined);

// ---- Shared routines ----
// Deletes every node of the Array and the Array; null is ignored.
inline void DeleteNodes(Array *nodes) { VeriNode::DeleteNodeArray(nodes); }
// The identifier declared under the name in the scope itself (no other lookup).
VeriIdDef *OwnDeclaration(const VeriScope *scope, const char *name);
// A block identifier of the name, without location, declared in the scope unless the
// name is there; its declaring item is the item. Answers the identifier declared, null
// when the name was there.
VeriIdDef *DeclareHiddenLabel(VeriScope *scope, const char *name, VeriModuleItem *item);
// Undeclares and deletes the hidden label of that name whose declaring item is the item.
void DeleteHiddenLabel(VeriScope *scope, const char *name, const VeriModuleItem *item);
// The scope forgets the identifier as its owner (and the identifier its scope).
void Disown(VeriScope *scope, VeriIdDef *id);
// Before a branch of an if- or case-generate goes: the name generated for a branch that is
// not a block names the branch's item and scope; it forgets both.
void ForgetBranchName(VeriScope *branch_scope, const VeriModuleItem *item);

} // namespace veri_item

#endif
