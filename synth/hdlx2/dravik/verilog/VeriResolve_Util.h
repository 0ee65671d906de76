// Helpers shared by the resolve sources (Veri*_Resolve*.cpp); not for other files.
#ifndef DRAVIK_VERI_RESOLVE_UTIL_H
#define DRAVIK_VERI_RESOLVE_UTIL_H

#include <cstdint>
#include <initializer_list>

#include "VeriTreeNode.h"

class Array;
class VeriIdDef;
class VeriExpression;
class VeriModuleItem;
class VeriName;
class VeriRange;
class VeriScope;
class VeriTreeNode;
class VeriTypeInfo;

namespace VeriResolve {

inline unsigned In(unsigned context, std::initializer_list<unsigned> codes)
{
    for (unsigned c : codes)
        if (c == context) return 1;
    return 0;
}

// In with the codes (all below 128) given as template arguments: one bit test, for the
// tests made at every reference.
template <unsigned... Codes>
inline unsigned InCodes(unsigned context)
{
    static_assert(((Codes < 128) && ...));
    constexpr uint64_t low = ((Codes < 64 ? uint64_t(1) << (Codes & 63) : 0) | ...);
    constexpr uint64_t high = ((Codes >= 64 ? uint64_t(1) << (Codes & 63) : 0) | ...);
    if (context < 64) return (low >> context) & 1;
    return context < 128 ? (high >> (context - 64)) & 1 : 0;
}

// The contexts where a sequence or property expression may stand: a connection or actual
// argument (8), a property or sequence (37, 38), their arguments (51, 52), a formal's default
// (56), the items of a clocking block (50), coverage (58) and the re-resolution of static
// elaboration (65).
inline unsigned TakesSequence(unsigned context) { return InCodes<8, 37, 38, 50, 51, 52, 56, 58, 65>(context); }

// A unit port with a direction whose type names an interface of library "work" (the
// interface is no type, so the name stays unbound): reported at the first identifier.
void CheckDirectedInterfacePort(const VeriDataType *type, const Array *ids);

// Resolves an expression, an Array of expressions, an Array of items (null tolerated).
void Expr(VeriExpression *expr, VeriScope *scope, unsigned context);
void Target(VeriExpression *expr, VeriScope *scope, unsigned context);
void Exprs(const Array *exprs, VeriScope *scope, unsigned context);
void Items(const Array *items, VeriScope *scope, unsigned context);
// Resolves a loop or wait condition, then, when resolution reported nothing, gives the
// errors of its type check (its built-in method calls with their arguments).
void Condition(VeriExpression *cond, VeriScope *scope, unsigned context);
void Item(VeriModuleItem *item, VeriScope *scope, unsigned context);

// Property, sequence and let declarations are resolved where they are used. Each one
// resolved is noted; after the walk of a block and at the close of a unit the declarations
// among its items that no use resolved are resolved once in their own scope, so that a name
// one of them never declares is reported; the notes are dropped when the unit closes.
void NoteAssertionDeclResolved(const VeriModuleItem *decl);
void ResolveUnusedAssertionDecls(const Array *items, VeriScope *scope);
void ForgetResolvedAssertionDecls();

// The with clause of an array method called on 'array' (the call's prefix): the iterator
// that the single argument names, and 'item', are declared in with_scope (under scope)
// typed like the array's elements; the argument and then the with expression are resolved
// there, the expression in the context. More than one argument is the caller's to report.
void ResolveArrayMethodWith(const VeriExpression *array, const Array *args, VeriExpression *with_expr, VeriScope *scope,
                            VeriScope *with_scope, unsigned context);

// While a data declaration's type is resolved, its first identifier: a name of that type
// written on the same line stands before its declaration when the declaration's identifier
// was declared first in the scope of both (lines alone cannot order them). Set for the
// lifetime of the object, the one it replaces restored after.
class TypeOfDeclaration {
public:
    explicit TypeOfDeclaration(const VeriIdDef *first);
    ~TypeOfDeclaration();
    TypeOfDeclaration(const TypeOfDeclaration &) = delete;
    TypeOfDeclaration &operator=(const TypeOfDeclaration &) = delete;
    // Whether the identifier was declared after the first identifier of the declaration
    // whose type is being resolved, both in one scope.
    static unsigned DeclaresAfter(const VeriIdDef *id);

private:
    const VeriIdDef *_saved;
};

// The constraints of 'randomize(...) with (id_list) {constraints}' called as 'called', resolved
// in with_scope: in the class of the randomised object first (only the listed names of it,
// with an identifier list), then where the call stands. An object whose class is not known
// leaves them unresolved.
void ResolveInlineConstraints(const VeriName *called, const Array *id_list, const Array *constraints, VeriScope *with_scope);

// Whether a name of the inline constraint being resolved (or of its identifier list) that
// resolution left unbound is undeclared. Names are searched in the object's class and where
// the call stands, so one found in neither names nothing; with a list, a member of the class
// left out of it is not reported.
unsigned InlineConstraintNameUnknown(const char *name);

// The depth guard of the recursive resolve and signature walks: Enter answers 0 when the
// nesting limit is reached or the stack has no room for a level (VeriNode::StackHasRoom),
// after the refusal was reported (VeriNode::RefuseDeepWalk, naming what recursed:
// "expression", "statement"); every Enter that answered 1 is paired with a Leave. Both run for
// every node a walk enters, so they are in line; the refusal is not.
namespace depth_guard {
// Nesting of the recursive walks (sequence and property chains are walked in loops and
// do not count).
constexpr unsigned kMaxDepth = VeriNode::kMaxWalkDepth;
inline unsigned depth = 0;
// The type checks kept types of subtrees for this walk; they are dropped when the
// outermost walk ends, as the tree and its declarations may change after it.
inline unsigned types_kept = 0;
void ForgetCheckedTypes();
// Reports the refusal and counts it; answers 0.
unsigned Refuse(const VeriTreeNode *at, const char *what);
} // namespace depth_guard

inline unsigned Enter(const VeriTreeNode *at, const char *what = "expression")
{
    using namespace depth_guard;
    if (depth >= kMaxDepth || !VeriNode::StackHasRoom()) return Refuse(at, what);
    depth++;
    return 1;
}
// Enter for a statement nested in another: it leaves a generate construct's room above the
// stack's bound for the statement's expressions, so that a deep nest of statements is refused
// as theirs and not as the expression of the innermost level that found the stack short.
inline unsigned EnterStatement(const VeriTreeNode *at)
{
    if (!VeriNode::StackHasRoomForGenerate()) return depth_guard::Refuse(at, "statement");
    return Enter(at, "statement");
}
inline void Leave()
{
    using namespace depth_guard;
    if (depth) depth--;
    if (!depth && types_kept) ForgetCheckedTypes();
}
// Drops the type kept for a node that is deleted.
void ForgetCheckedType(const VeriExpression *node);
// How many Enter calls were refused so far (results computed under a refusal are partial).
unsigned Refusals();
// One level of the depth guard for the lifetime of the object, for a walk of several
// children and exits; Entered answers whether the level was given.
class DepthLevel {
public:
    explicit DepthLevel(const VeriTreeNode *at, const char *what = "expression") : _entered(Enter(at, what)) {}
    ~DepthLevel()
    {
        if (_entered) Leave();
    }
    DepthLevel(const DepthLevel &) = delete;
    DepthLevel &operator=(const DepthLevel &) = delete;
    unsigned Entered() const { return _entered; }

private:
    unsigned _entered;
};

// A ?: in a then-branch of another ?: is type-checked for its messages when it is resolved;
// the enclosing ?: keeps that type and its own check takes it instead of checking the
// branch again, so that ?: nested n deep in then-branches are checked once each. Answers
// whether a type was kept for the branch (the type may be null) and hands it over.
unsigned TakeCheckedBranchType(const VeriExpression *branch, VeriTypeInfo **type);
// A ?: in the condition of another is checked by every enclosing ?: check again: while ?:
// nested in one another are resolved, a condition whose check reported nothing keeps whether
// its type is unpacked (the check's one answer the enclosing check uses), so that ?: nested
// n deep in conditions are checked in linear time. Known answers whether it was kept.
unsigned KnownConditionCheck(const VeriExpression *condition, unsigned *unpacked);
void NoteConditionCheck(const VeriExpression *condition, unsigned unpacked);

// A function called where a constant is needed: marks its declaration so used and reports
// the call when the declaration is known not to be a constant function.
void ConstantFunctionUse(VeriModuleItem *decl, const VeriTreeNode *at, const char *name);

// ---- Identifier kinds the identifier model does not answer itself ----
unsigned IsSequenceId(const VeriIdDef *id);
unsigned IsPropertyId(const VeriIdDef *id);
unsigned IsNamedPortId(const VeriIdDef *id);
// A Verilog memory: an identifier with unpacked dimensions of its own.
unsigned IsMemory(const VeriIdDef *id);
// A procedural continuous assignment holds whole variables: a target with a bit- or
// part-select (itself or in an element of its concatenation) is refused in the statement
// named ("assign", "deassign").
void RefuseSelectedTarget(const VeriExpression *target, const char *statement);
// The formals of a subprogram, sequence or property identifier (identifiers), or null.
Array *FormalsOf(const VeriIdDef *id);
// The formals of a subprogram by position into slots, a null slot for each port that a
// prototype declares by its type alone (import "DPI-C" function real sin(real)); answers
// whether there is such a port (else slots stay empty and FormalsOf holds every position).
// With decls, each slot's port declaration stands at the slot's position there.
unsigned PositionalFormals(const VeriIdDef *id, Array &slots, Array *decls = nullptr);
unsigned PositionalFormals(const VeriModuleItem *subprogram, Array &slots, Array *decls = nullptr);
// Whether a function call's arguments were each checked against its
// formal as the call was resolved, within the resolution of the call arguments still under
// way: the type check of a call around it need not check them again, so that calls nested
// n deep in arguments are checked once each.
unsigned CallArgumentsChecked(const VeriExpression *call);
// The class a typedef names (`typedef C#(8) c8_t;`, also through further typedefs), or null.
const VeriIdDef *ClassOfTypedef(const VeriIdDef *id);
// The class whose out-of-block method's return type is being resolved (outside the class,
// yet part of the class's declaration: it may name the class's parameters unspecialised,
// `function C#(C::W) C::f()`), or null.
inline const VeriIdDef *out_of_block_return_class = nullptr;

// Whether an actual names an interface instance (or an element of an instance array) or an
// interface port (VeriExpression_ResolveCalls.cpp).
unsigned NamesInstance(const VeriExpression *actual, VeriScope *scope);
// The member a name reaches through an object of a class (obj.member, obj.member[i]) while
// resolution has not bound it: the members of a parameterised class are bound by the type
// check. An object not bound yet is looked up in scope (when given).
const VeriIdDef *MemberThroughObject(const VeriExpression *name, VeriScope *scope);
// Whether an expression names a virtual-interface value: a variable, element, member or
// function result of such a type, bound or (with a scope) not resolved yet.
unsigned IsVirtualInterfaceValue(const VeriExpression *expr, VeriScope *scope);
// Whether a system call name (without its '$') is inferred_clock or inferred_disable.
unsigned IsInferredCallName(const char *name);

// The structural signature of a subtree (elab: the elaboration signature).
unsigned FoldSignature(const VeriTreeNode *node, unsigned elab);

// Errors reported so far while the present unit is analysed (the count at the unit's start
// is taken by the unit).
unsigned UnitErrorCount();
void SetUnitErrorBase();
// The parser notes where each unit's text starts and ends; a unit closing after errors in
// its own text is not resolved (error recovery may have left parts of it half built).
void NoteUnitStart();
void NoteUnitEnd();
// Takes the note of the unit that just ended: 1 when errors were reported in its text.
// Without a note (a unit built by other means) the count starts now and the answer is 0.
unsigned TakeUnitStartNote();

// A plain 'new' (no size, not a copy) given to a target of the data type: an error at the
// node when the type names a virtual class (through typedefs), or a class whose constructor is
// local or protected and not visible from the scope.
void CheckNewOfClass(const VeriExpression *type, const VeriExpression *value, const VeriTreeNode *at, const VeriScope *scope);

// While one lives (a unit's analysis), a port connection by a plain name is checked against
// its formal once: a further connection of the same identifier to the same formal (of an
// identifier of the same plain type, to an input or an output), after a check that reported nothing, is
// not checked again (a clock passed to many instances, instances chained by like nets).
// Nests; an object made while another lives keeps its own answers (VeriId_Resolve.cpp).
class ConnectionCheckMemo {
public:
    ConnectionCheckMemo();
    ~ConnectionCheckMemo();
    ConnectionCheckMemo(const ConnectionCheckMemo &) = delete;
    ConnectionCheckMemo &operator=(const ConnectionCheckMemo &) = delete;
    // The memo in force (null when none).
    static ConnectionCheckMemo *Active() { return _active; }
    // Whether the pair was checked without a report; Note records one that was. actual: the
    // identifier's address, or (by_type) the key of its type's form.
    unsigned Checked(const VeriIdDef *formal, uint64_t actual, unsigned by_type, unsigned kind) const;
    void Note(const VeriIdDef *formal, uint64_t actual, unsigned by_type, unsigned kind);

private:
    struct Pairs;
    static ConnectionCheckMemo *_active;
    ConnectionCheckMemo *_outer;
    Pairs *_pairs;
};

// Outside SystemVerilog an instance array takes one range of two bounds: a size alone, a
// dynamic range or a second dimension is an error at the range (VeriId_Resolve.cpp).
void CheckInstanceRangeForMode(const VeriRange *dims);

// The arguments of a formatting call ($display, $sformatf ...): an argument that names no value
// is an error; the first string literal is the format, whose specifiers each take one later
// argument (warnings for an unknown specifier and for a missing or empty argument)
// (VeriStatement_Calls.cpp).
void CheckFormatArguments(const VeriTreeNode &call, const char *name, const Array *args);

// An expression that is not constant and names nothing left for elaboration to bind (an
// unresolved or hierarchical name, a name through a package or type): one that stays
// non-constant whatever the design around it (VeriExpression_ResolveOps.cpp).
unsigned IsSettledNonConstant(VeriExpression *expr);

// At the end of a compilation unit: a call in one of its design units whose plain name no scope
// declared when the unit was resolved binds to a function or task the compilation unit
// declared later (subprogram names may be used before their declaration); walks the units only
// when a call was left unbound since the last time (VeriExpression_ResolveCalls.cpp).
void BindLaterUnitSubprograms(VeriScope *unit_scope);
// A call's plain name found nothing when it was resolved.
void NoteUnboundCall(const VeriExpression *name);

} // namespace VeriResolve

// Ports without a kind of their own take the default net type (VeriModuleItem_Resolve.cpp).
class VeriDataType;
void VeriResolveApplyDefaultNetType(const Array *ids, const VeriDataType *data_type, VeriScope *scope);

#endif
