// The semantic checks of declarations, subprograms, assertion declarations, instantiations,
// generate constructs, UDP tables and specify items, called from the items' Resolve
// (VeriModuleItem_Resolve.cpp). Only for the Veri*_Resolve* and VeriModuleItem_Check* files.
#ifndef DRAVIK_VERI_MODULE_ITEM_CHECKS_H
#define DRAVIK_VERI_MODULE_ITEM_CHECKS_H

class VeriDataDecl;
class VeriNetDecl;
class VeriContinuousAssign;
class VeriNetAlias;
class VeriSubprogramDecl;
class VeriModuleItem;
class VeriModuleInstantiation;
class VeriGateInstantiation;
class VeriGenerateBlock;
class VeriSystemTimingCheck;
class VeriTable;
class VeriScope;

namespace VeriItemChecks {

// ---- Declarations (VeriModuleItem_CheckDecls.cpp) ----
// Before the declaration's children are resolved: automatic variables in a unit, parameters
// in generate blocks, real ports in Verilog modes.
void DataDeclBefore(VeriDataDecl &decl, VeriScope *scope);
// Strengths of a net declaration.
void NetDeclStrength(const VeriNetDecl &decl);
void ContinuousAssignStrength(const VeriContinuousAssign &assign);
// A second default disable iff among the items of the same scope.
void DefaultDisableIff(const VeriModuleItem &item, VeriScope *scope);
// A signal aliased to itself.
void NetAliasMembers(const VeriNetAlias &alias);

// ---- Subprograms and assertion declarations (VeriModuleItem_CheckSubprograms.cpp) ----
// A let, sequence or property declaration resolved again from a use: answers 1 when the same
// declaration already completed in the same context during the present outermost such
// resolve (the walk is then skipped); otherwise 0, and Leave must follow.
unsigned EnterAssertionDecl(const VeriModuleItem *decl, unsigned context);
void LeaveAssertionDecl(const VeriModuleItem *decl, unsigned context);
// Before the subprogram's children are resolved: lifetimes, constructor qualifiers, ref
// formals, built-in method names.
void SubprogramBefore(VeriSubprogramDecl &decl, VeriScope *scope);
// After: the statements of a constructor, a local named as a non-void function.
void SubprogramAfter(VeriSubprogramDecl &decl, VeriScope *scope);

// ---- Instantiations, generates, UDP tables, specify (VeriModuleItem_CheckInstances.cpp) ----
// Before the instantiation's children are resolved: parameter actuals, strength, the unit
// named; answers 1 when the instantiation must not be resolved further (a recursive
// checker instantiation).
unsigned ModuleInstantiation(VeriModuleInstantiation &inst, VeriScope *scope);
void GateInstantiation(const VeriGateInstantiation &gate);
void GenerateBlock(const VeriGenerateBlock &block, VeriScope *scope);
void TimingCheckArguments(const VeriSystemTimingCheck &check);
void Table(VeriTable &table, VeriScope *scope);
// 1 while the items of a generate ... endgenerate region are resolved.
unsigned WithinGenerateRegion();
void SetWithinGenerateRegion(unsigned flag);
// With veri_ignore_messages_from_conditional_gen_stmts_during_parsing set, the messages of
// the branches of an if- or case-generate are dropped: Begin answers whether it started a
// suppression, which End then ends.
unsigned BeginGenerateBranches();
void EndGenerateBranches(unsigned started);

} // namespace VeriItemChecks

#endif
