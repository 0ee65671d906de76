// The semantic checks of declarations, subprograms, assertion declarations, instantiations,
// generate constructs, UDP tables and specify items, called from the items' Resolve
// (VeriModuleItem_Resolve.cpp). Only for the Veri*_Resolve*, VeriModuleItem_Check* and VeriStatement_*
// files.
#ifndef DRAVIK_VERI_MODULE_ITEM_CHECKS_H
#define DRAVIK_VERI_MODULE_ITEM_CHECKS_H

class VeriDataDecl;
class VeriDataType;
class VeriNetDecl;
class VeriContinuousAssign;
class VeriNetAlias;
class VeriSubprogramDecl;
class VeriFunctionDecl;
class VeriModuleItem;
class VeriModuleInstantiation;
class VeriGateInstantiation;
class VeriGenerateBlock;
class VeriSystemTimingCheck;
class VeriTable;
class VeriScope;
class VeriClass;
class VeriConstraintDecl;
class VeriCovergroup;
class VeriCoverageSpec;
class VeriBinDecl;
class VeriClockingDecl;
class VeriClockingSigDecl;
class VeriModportDecl;
class VeriModport;
class VeriExpression;
class VeriIdDef;
class VeriCoverageOption;
class VeriEventExpression;
class VeriTypeInfo;
class Array;

namespace VeriItemChecks {

// ---- Declarations (VeriModuleItem_CheckDecls.cpp) ----
// Before the declaration's children are resolved: automatic variables in a unit, parameters
// in generate blocks, real ports in Verilog modes.
void DataDeclBefore(VeriDataDecl &decl, VeriScope *scope);
// Strengths of a net declaration.
// After the data type is resolved: the element types of random variables, several packed
// dimensions outside SystemVerilog.
void DataDeclTypes(const VeriDataDecl &decl);
// The packed dimensions of a declared type (of a data object, a typedef or a port) are
// constant ranges: neither a '$' bound nor an index type.
void PackedDimensionBounds(const VeriDataType *type);
void NetDeclStrength(const VeriNetDecl &decl);
// After the identifiers are resolved: initial values of variables outside design units in
// the Verilog modes, of static variables without written lifetime, non-constant initial
// values of output port variables.
void DataDeclInitialValues(const VeriDataDecl &decl, const VeriScope *scope);
// The scope of the begin-end block whose declarations are being resolved (null outside
// one); answers the scope it replaces, for the block to put back.
const VeriScope *EnterBlockDeclarations(const VeriScope *scope);
// A ground net belongs to a continuous discipline.
void GroundNets(const VeriDataDecl &decl);
// The data type of a net (wire int, wire string ...): 4-state integral, or unpacked
// aggregates of such; reg_allowed lets a reg element stand.
void NetDataType(const VeriDataType *type, unsigned reg_allowed);
void ContinuousAssignStrength(const VeriContinuousAssign &assign);
// A second default disable iff among the items of the same scope.
void DefaultDisableIff(const VeriModuleItem &item, VeriScope *scope);
// A signal aliased to itself.
void NetAliasMembers(const VeriNetAlias &alias);
// The resolution function of a nettype: an automatic function of the nettype's type with one
// input formal, a dynamic array of that type.
void NettypeResolution(const VeriDataDecl &decl);

// ---- Subprograms and assertion declarations (VeriModuleItem_CheckSubprograms.cpp) ----
// A let, sequence or property declaration resolved again from a use: answers 1 when the same
// declaration already completed in the same context during the present outermost such
// resolve (the walk is then skipped); otherwise 0, and Leave must follow.
unsigned EnterAssertionDecl(const VeriModuleItem *decl, unsigned context);
void LeaveAssertionDecl(const VeriModuleItem *decl, unsigned context);
// A run of outermost resolves that share those marks (the unused declarations of a scope, in
// order: a chain of them, each using the one before, is walked once, not once per link).
void BeginAssertionDeclRun();
void EndAssertionDeclRun();
// Before the subprogram's children are resolved: lifetimes, constructor qualifiers, ref
// formals, built-in method names.
void SubprogramBefore(VeriSubprogramDecl &decl, VeriScope *scope);
// After: the statements of a constructor, a local named as a non-void function.
void SubprogramAfter(VeriSubprogramDecl &decl, VeriScope *scope);

// ---- Constant functions (VeriModuleItem_CheckConstFunctions.cpp) ----
// Whether the function may be a constant function: sets or clears its mark and, when the
// function is used where a constant is needed, reports why it cannot be one (strict: only
// references that name an identifier count). Functions it calls there are marked and
// analysed in turn. Answers 1 when nothing was reported.
unsigned ConstantFunction(VeriFunctionDecl &decl, unsigned strict);
// A static class task: references to non-static members.
void StaticTaskReferences(VeriSubprogramDecl &decl);

// ---- Instantiations, generates, UDP tables, specify (VeriModuleItem_CheckInstances.cpp) ----
// Before the instantiation's children are resolved: parameter actuals, strength, the unit
// named; answers 1 when the instantiation must not be resolved further (a recursive
// checker instantiation).
// found, when given, gets what the scope finds by the unit's plain name from the
// instantiation when that names no checker (looked set to 1 then).
unsigned ModuleInstantiation(VeriModuleInstantiation &inst, VeriScope *scope, VeriIdDef **found = nullptr,
                             unsigned *looked = nullptr);
void GateInstantiation(const VeriGateInstantiation &gate);
void GenerateBlock(const VeriGenerateBlock &block, VeriScope *scope);
// The labels of the branch blocks of if- and case-generates among the items of one scope:
// a label that another construct of the scope uses, or that the scope declares otherwise.
void GenerateBlockLabels(const Array *items, VeriScope *scope);
void TimingCheckArguments(const VeriSystemTimingCheck &check);
// The argument roles of a predefined timing check (one letter a position), null for a task
// that is none.
const char *TimingCheckArgumentRoles(const VeriSystemTimingCheck &check);
// The resolve context of the argument at the position, given the check's roles: terminal 29,
// notifier 30, limit 9, expression 0; every argument of a task that is no timing check 65.
unsigned TimingCheckArgumentContext(const char *roles, unsigned position);
void Table(VeriTable &table, VeriScope *scope);
// 1 while the items of a generate ... endgenerate region are resolved.
unsigned WithinGenerateRegion();
void SetWithinGenerateRegion(unsigned flag);
// With veri_ignore_messages_from_conditional_gen_stmts_during_parsing set, the messages of
// the branches of an if- or case-generate are dropped: Begin answers whether it started a
// suppression, which End then ends.
unsigned BeginGenerateBranches();
void EndGenerateBranches(unsigned started);

// ---- Classes, constraints, coverage, clocking blocks (VeriModuleItem_CheckClasses.cpp) ----
// The extends clause: the kind of the base, its static members, the link of the class scope
// to the base's scope (refused when it would close a ring of bases).
void ClassBase(VeriClass &cls, VeriScope *own);
// Drops what ClassBase keeps about chains of resolved classes (a class is going away).
void ForgetClassRuns();
// The implements clause (of an interface class: its extends clause).
void ClassInterfaces(const VeriClass &cls);
// Marks the members of the class scope (local and protected ones as such) and notes static
// data members.
void ClassMembers(VeriClass &cls, VeriScope *own);
// A class whose base type is not known before elaboration: what can be bound of its body.
void ClassWithUnknownBase(VeriClass &cls, VeriScope *own);
// The method of a base class that a method of a class with that scope overrides: the
// nearest of its name, when it or a method it overrides is virtual; else null.
const VeriIdDef *OverriddenVirtualMethod(const VeriIdDef &method, const VeriScope *class_scope);
void PureConstraint(const VeriConstraintDecl &decl, VeriScope *scope);
// An ANSI formal of a covergroup, after it was resolved.
void CovergroupFormal(const VeriCovergroup &group, VeriExpression &port);
// The sample function's formals and where they are used, repeated options.
void CovergroupItems(const VeriCovergroup &group);
void CoverageSpec(const VeriCoverageSpec &spec);
void BinDecl(const VeriBinDecl &decl);
// Before a clocking block's children are resolved: the default clocking in force, the
// missing default qualifier.
void ClockingBefore(VeriClockingDecl &decl, const VeriScope *scope);
// After: the objects the signals stand for (looked up from the enclosing scope), skews.
void ClockingSignals(VeriClockingDecl &decl, VeriScope *scope);
// Gives a signal the data type of what it stands for (the object its expression names, else
// the one its name finds from the enclosing scope, looked up for the node), net kind var and
// the clocking-signal mark. Answers 0 when its name finds nothing.
unsigned TypeClockingSignal(VeriIdDef &signal, const VeriTreeNode &from, VeriScope *scope);
// Signals of dynamic types; the scope is the clocking block's.
void ClockingSignalTypes(const VeriClockingSigDecl &decl, VeriScope *scope);

// ---- Checks needing expression types (VeriModuleItem_CheckClassTypes.cpp) ----
// The type of a resolved expression, computed without messages (null expression: null).
VeriTypeInfo *TypeOf(VeriExpression *expr);
// The type of a resolved condition, computed with the errors of its check and without its
// warnings (null expression: null). An error drops the unit before the variable-usage pass,
// which checks every condition it reads and gives the warnings there.
VeriTypeInfo *ConditionTypeOf(VeriExpression *expr);
// The operands of the items of a constraint block, nested ones included.
void ConstraintItems(const Array *items);
// The types of a coverpoint expression and declared type, and of cross items.
void CoverageSpecTypes(const VeriCoverageSpec &spec);
// The value of an option: a string for name and comment, an integer for the others.
void CoverageOptionValue(const VeriCoverageOption &option);
// The values of a bins declaration: integral values, an unpacked array as a set.
void BinValueTypes(const VeriBinDecl &decl);
// The type of an event expression and of its iff condition.
void EventExpressionTypes(const VeriEventExpression &event);
// ---- Modports (VeriModuleItem_CheckModports.cpp) ----
void Modport(const VeriModport &modport, VeriScope *scope);
// The three passes over a modport's items: what may be listed, the objects its ports stand
// for, the subprograms it imports and exports. Resolves the items.
void ModportDecl(VeriModportDecl &decl, VeriScope *scope);

} // namespace VeriItemChecks

#endif
