// Copies of statements: the statement part (qualifiers and label) and the copy
// constructors and CopyStmt of every statement class.
#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriCopy.h"
#include "VeriCopy_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriScope.h"
#include "VeriStatement.h"

using namespace veri_copy;

namespace veri_copy {
void TellHiddenLabel(VeriScope *scope, const char *name, VeriModuleItem *item);
}

// Each use builds an object of exactly the named class, so the copy has the same concrete type as
// the original. VeriLoop, VeriConditionLoop and VeriWithStmt have no such line: they only serve as
// base parts of other copies.
#define VERI_COPY_STMT(cls) \
    VeriStatement *cls::CopyStmt(VeriMapForCopy &id_map) const { return new cls(*this, id_map); }

// As a base constructor this runs before any member of a derived statement is copied, so the label
// is settled before conditions, bodies and nested statements are reached.
VeriStatement::VeriStatement(const VeriStatement &node, VeriMapForCopy &id_map) : VeriModuleItem(node, id_map)
{
    VeriIdDef *old_label = node.GetLabel();
    if (!old_label) return;
    VeriIdDef *label;
    // A label that already has an entry in the map is reused, which keeps one copy per label. An
    // entry with a null value gives a null label, and SetLabel is then called with null.
    if (MapItem *item = id_map.GetItem(old_label)) {
        label = static_cast<VeriIdDef *>(item->Value());
        // A reused label may have come into the map without its scope. The scope is copied here
        // only when the original has one and the copy has none, so a scope that is already set is
        // not replaced.
        if (label && !label->LocalScope() && label->IsLabel() && old_label->LocalScope())
            label->SetLocalScope(VeriScope::CopyScope(old_label->LocalScope(), id_map));
    } else {
        label = old_label->CopyId(id_map, 1);
    }
    SetLabel(label);
}

// The control is optional and is copied by its own Copy member, hence the null test. Without a
// control in the original, the copy has none either.
VeriBlockingAssign::VeriBlockingAssign(const VeriBlockingAssign &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _oper_type(node._oper_type), _lval(Expr(node._lval, id_map)),
      _control(node._control ? node._control->Copy(id_map) : nullptr), _val(Expr(node._val, id_map))
{
}
VERI_COPY_STMT(VeriBlockingAssign)

VeriNonBlockingAssign::VeriNonBlockingAssign(const VeriNonBlockingAssign &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _lval(Expr(node._lval, id_map)),
      _control(node._control ? node._control->Copy(id_map) : nullptr), _val(Expr(node._val, id_map))
{
}
VERI_COPY_STMT(VeriNonBlockingAssign)

VeriGenVarAssign::VeriGenVarAssign(const VeriGenVarAssign &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _name(nullptr), _id(nullptr), _value(Expr(node._value, id_map)),
      _oper_type(node._oper_type)
{
    // The identifier is settled before the name because the name follows it. If the map leads i to
    // an identifier named i_1, an assignment that holds the name i gets the name i_1. If there is
    // no new identifier, or it has no name, the old name is duplicated.
    _id = Repoint(node._id, id_map);
    // The copy takes the original's form: an assignment made on its identifier holds no
    // name, unless the copy loses the identifier.
    if (node._name) _name = Dup(_id && _id->Name() ? _id->Name() : node._name);
    else if (!_id && node._id) _name = Dup(node._id->Name());
}
VERI_COPY_STMT(VeriGenVarAssign)

VeriAssign::VeriAssign(const VeriAssign &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _assign(node._assign ? node._assign->Copy(id_map) : nullptr)
{
}
VERI_COPY_STMT(VeriAssign)

VeriForce::VeriForce(const VeriForce &node, VeriMapForCopy &id_map) : VeriAssign(node, id_map) {}
VERI_COPY_STMT(VeriForce)

VeriDeAssign::VeriDeAssign(const VeriDeAssign &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _lval(Expr(node._lval, id_map))
{
}
VERI_COPY_STMT(VeriDeAssign)

VeriRelease::VeriRelease(const VeriRelease &node, VeriMapForCopy &id_map) : VeriDeAssign(node, id_map) {}
VERI_COPY_STMT(VeriRelease)

VeriTaskEnable::VeriTaskEnable(const VeriTaskEnable &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _task_name(Name(node._task_name, id_map)), _args(Exprs(node._args, id_map)),
      _method_type(node._method_type), _task_enable_code(0)
{
}
// The method type is carried over, but _task_enable_code starts at 0 whatever the original holds.
VERI_COPY_STMT(VeriTaskEnable)

VeriSystemTaskEnable::VeriSystemTaskEnable(const VeriSystemTaskEnable &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _name(Dup(node._name)), _args(Exprs(node._args, id_map)),
      _function_type(node._function_type)
{
}
VERI_COPY_STMT(VeriSystemTaskEnable)

VeriDelayControlStatement::VeriDelayControlStatement(const VeriDelayControlStatement &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _delay(Expr(node._delay, id_map)), _stmt(Stmt(node._stmt, id_map)),
      _is_cycle_delay(node._is_cycle_delay)
{
}
VERI_COPY_STMT(VeriDelayControlStatement)

VeriEventControlStatement::VeriEventControlStatement(const VeriEventControlStatement &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _clock_index(node._clock_index), _at(Exprs(node._at, id_map)),
      _stmt(Stmt(node._stmt, id_map))
{
}
VERI_COPY_STMT(VeriEventControlStatement)

VeriEventTrigger::VeriEventTrigger(const VeriEventTrigger &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _trigger_type(node._trigger_type),
      _control(node._control ? node._control->Copy(id_map) : nullptr), _event_name(Name(node._event_name, id_map))
{
}
VERI_COPY_STMT(VeriEventTrigger)

VeriConditionalStatement::VeriConditionalStatement(const VeriConditionalStatement &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _if_expr(Expr(node._if_expr, id_map)), _then_stmt(Stmt(node._then_stmt, id_map)),
      _else_stmt(nullptr)
{
    // An else-if chain is copied link by link, without recursion.
    VeriConditionalStatement *copy = this;
    // The two pointers move in step: copy is the last link built, old is the link it was built
    // from. The next else part hangs on copy and is read from old.
    const VeriConditionalStatement *old = &node;
    // For "if a, else if b, else if c, else s" the initializers have copied a. The first pass adds
    // b, the second adds c, and the third finds s, copies it with Stmt and stops. Stack use
    // therefore does not grow with the length of the chain.
    for (;;) {
        const VeriStatement *else_stmt = old->_else_stmt;
        // The chain ends at a missing else part or at a statement of another class. Both go
        // through Stmt, and the result closes the last link.
        if (!else_stmt || else_stmt->GetClassId() != ID_VeriConditionalStatement) {
            copy->_else_stmt = Stmt(else_stmt, id_map);
            break;
        }
        const VeriConditionalStatement *next = static_cast<const VeriConditionalStatement *>(else_stmt);
        // The extra argument selects the constructor that leaves the else part null. The
        // two-argument constructor would walk the rest of the chain itself, and this loop would
        // then copy those links a second time.
        VeriConditionalStatement *next_copy = new VeriConditionalStatement(*next, id_map, 0);
        copy->_else_stmt = next_copy;
        copy = next_copy;
        old = next;
    }
}

// Copies one link of an else-if chain. The unnamed argument is not read and only tells the
// overloads apart. The caller must set _else_stmt afterwards, or the rest of the chain is missing
// from the copy.
VeriConditionalStatement::VeriConditionalStatement(const VeriConditionalStatement &node, VeriMapForCopy &id_map, unsigned)
    : VeriStatement(node, id_map), _if_expr(Expr(node._if_expr, id_map)), _then_stmt(Stmt(node._then_stmt, id_map)),
      _else_stmt(nullptr)
{
}
VERI_COPY_STMT(VeriConditionalStatement)

VeriCaseStatement::VeriCaseStatement(const VeriCaseStatement &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _case_style(node._case_style), _cond(Expr(node._cond, id_map)), _case_items(nullptr),
      _case_type(node._case_type)
{
    // A null list stays null, while an empty list becomes an empty array, so code that tells the
    // two apart sees the same in the copy.
    if (!node._case_items) return;
    // The requested capacity is at least 1: five items ask for 5, no items ask for 1.
    _case_items = new Array(node._case_items->Size() ? node._case_items->Size() : 1);
    for (unsigned i = 0; i < node._case_items->Size(); i++) {
        const VeriCaseItem *item = static_cast<const VeriCaseItem *>(node._case_items->At(i));
        // A null item is inserted as null, which keeps every later item at its original index.
        _case_items->InsertLast(item ? new VeriCaseItem(*item, id_map) : nullptr);
    }
}
VERI_COPY_STMT(VeriCaseStatement)

// ---- Loops ----

VeriLoop::VeriLoop(const VeriLoop &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _stmt(nullptr), _scope(VeriScope::CopyScope(node._scope, id_map))
{
    // The scope is copied in this base part, ahead of the conditions, initial items and indexes of
    // the derived loops. Both label names begin with a space, so no plain identifier in source
    // text can be equal to them.
    TellHiddenLabel(_scope, " loop_label", this);
    TellHiddenLabel(_scope, " continue_label", this);
}

// The body and the post-pass, after the members of the loop class are copied.
static void FinishLoop(VeriStatement *&stmt, VeriScope *scope, const VeriStatement *old_stmt, const VeriScope *old_scope,
                       VeriMapForCopy &id_map)
{
    // The body waits until the derived loop has copied its own members. If VeriLoop copied it, the
    // body of a for loop would go through the map before the declarations among its initial items.
    stmt = Stmt(old_stmt, id_map);
    // The post-pass comes last, when the declarations, expressions and body of the loop have all
    // gone through the map.
    VeriScope::CopyDeclarationDetails(scope, old_scope, id_map);
}

// Leaves the body null. Each loop class built on this one must call FinishLoop in its own
// constructor. A call here as well would copy the body twice and lose the first copy.
VeriConditionLoop::VeriConditionLoop(const VeriConditionLoop &node, VeriMapForCopy &id_map)
    : VeriLoop(node, id_map), _cond(Expr(node._cond, id_map))
{
}

VeriForever::VeriForever(const VeriForever &node, VeriMapForCopy &id_map) : VeriLoop(node, id_map)
{
    // This loop adds no members of its own, so the body can follow the base part directly.
    FinishLoop(_stmt, _scope, node._stmt, node._scope, id_map);
}
VERI_COPY_STMT(VeriForever)

VeriRepeat::VeriRepeat(const VeriRepeat &node, VeriMapForCopy &id_map) : VeriConditionLoop(node, id_map)
{
    FinishLoop(_stmt, _scope, node._stmt, node._scope, id_map);
}
VERI_COPY_STMT(VeriRepeat)

VeriWhile::VeriWhile(const VeriWhile &node, VeriMapForCopy &id_map) : VeriConditionLoop(node, id_map)
{
    FinishLoop(_stmt, _scope, node._stmt, node._scope, id_map);
}
VERI_COPY_STMT(VeriWhile)

VeriDoWhile::VeriDoWhile(const VeriDoWhile &node, VeriMapForCopy &id_map) : VeriConditionLoop(node, id_map)
{
    // The condition is copied before the body here too, although the loop tests it after the body.
    // The order of copying does not follow the order of execution.
    FinishLoop(_stmt, _scope, node._stmt, node._scope, id_map);
}
VERI_COPY_STMT(VeriDoWhile)

VeriFor::VeriFor(const VeriFor &node, VeriMapForCopy &id_map)
    : VeriLoop(node, id_map), _initials(Items(node._initials, id_map)), _cond(Expr(node._cond, id_map)),
      _reps(Stmts(node._reps, id_map))
{
    // Initial items, condition and step statements are members and so are complete at this point.
    // A variable declared in the loop header is copied before the body that uses it.
    FinishLoop(_stmt, _scope, node._stmt, node._scope, id_map);
}
VERI_COPY_STMT(VeriFor)

VeriForeach::VeriForeach(const VeriForeach &node, VeriMapForCopy &id_map)
    : VeriLoop(node, id_map), _array(Name(node._array, id_map)),
      _loop_indexes(VeriMapForCopy::TranslateIdArray(node._loop_indexes, id_map)),
      _implicit_decls(Items(node._implicit_decls, id_map))
{
    // The index identifiers and the implicit declarations have been handled by the initializers,
    // so the body is copied after them.
    FinishLoop(_stmt, _scope, node._stmt, node._scope, id_map);
}
VERI_COPY_STMT(VeriForeach)

// ---- Other statements ----

VeriWait::VeriWait(const VeriWait &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _cond(Expr(node._cond, id_map)), _stmt(Stmt(node._stmt, id_map))
{
}
VERI_COPY_STMT(VeriWait)

VeriWaitOrder::VeriWaitOrder(const VeriWaitOrder &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _events(Exprs(node._events, id_map)), _then_stmt(Stmt(node._then_stmt, id_map)),
      _else_stmt(Stmt(node._else_stmt, id_map))
{
}
VERI_COPY_STMT(VeriWaitOrder)

VeriDisable::VeriDisable(const VeriDisable &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _task_block_name(Name(node._task_block_name, id_map))
{
}
VERI_COPY_STMT(VeriDisable)

VeriSeqBlock::VeriSeqBlock(const VeriSeqBlock &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _block_id(nullptr), _decl_items(nullptr), _stmts(nullptr), _scope(nullptr)
{
    // The members start as null and are filled in the constructor body, so the order below holds
    // whatever order the class declares them in: identifier, scope, declarations, statements,
    // post-pass.
    _block_id = DeclaredId(node._block_id, id_map);
    _scope = VeriScope::CopyScope(node._scope, id_map);
    // The new identifier must lead to the new block. A block without an identifier skips this.
    if (_block_id) _block_id->SetModuleItem(this);
    // Declarations and statements are copied with the nested-block setting at 1. SetNestedBlock
    // hands back the earlier value, which is kept for the end of the constructor.
    const unsigned was = id_map.SetNestedBlock(1);
    _decl_items = Items(node._decl_items, id_map);
    _stmts = Stmts(node._stmts, id_map);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
    // The earlier value is put back, not a fixed 0. With an outer block entered at 0, an inner
    // block saves 1 and restores 1, so the remaining statements of the outer block still see 1.
    // The outer block then restores 0.
    id_map.SetNestedBlock(was);
}
VERI_COPY_STMT(VeriSeqBlock)

VeriParBlock::VeriParBlock(const VeriParBlock &node, VeriMapForCopy &id_map)
    : VeriSeqBlock(node, id_map), _closing_token(node._closing_token)
{
}
VERI_COPY_STMT(VeriParBlock)

VeriNullStatement::VeriNullStatement(const VeriNullStatement &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map)
{
}
VERI_COPY_STMT(VeriNullStatement)

VeriAssertion::VeriAssertion(const VeriAssertion &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _keyword(node._keyword), _property_word(node._property_word), _tag(node._tag),
      _property_spec(Expr(node._property_spec, id_map)), _then_stmt(Stmt(node._then_stmt, id_map)),
      _else_stmt(Stmt(node._else_stmt, id_map)), _inferred_clock(Expr(node._inferred_clock, id_map)),
      _assertion_code(0), _assertion_link(nullptr)
{
}
// The copy starts with _assertion_code 0 and a null _assertion_link, so neither value of the
// original is shared with it.
VERI_COPY_STMT(VeriAssertion)

VeriJumpStatement::VeriJumpStatement(const VeriJumpStatement &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _jump_token(node._jump_token), _expr(Expr(node._expr, id_map)),
      _jump_target(Repoint(node._jump_target, id_map))
{
}
// A jump refers to its target and does not declare it, so the target goes through Repoint and no
// new identifier is made for it here.
VERI_COPY_STMT(VeriJumpStatement)

VeriSequentialInstantiation::VeriSequentialInstantiation(const VeriSequentialInstantiation &node,
                                                         VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _unit_name(Name(node._unit_name, id_map)),
      _insts(node._insts.Size() ? node._insts.Size() : 1), _library(node._library)
{
    // The instance identifiers are led through the map one by one, in their original order, so the
    // list of the copy has the same length and indexes.
    for (unsigned i = 0; i < node._insts.Size(); i++) _insts.InsertLast(id_map.Repoint(node._insts.At(i)));
    if (_unit_name && node._unit_name) {
        // The unit name goes back to its original spelling, because copying the name may have
        // changed it to that of a copied unit. If foo was copied as foo_1, the text is foo again
        // while the identifier may still be that of foo_1. The test below then drops the
        // reference, so text and identifier never name different units.
        _unit_name->SetName(node._unit_name->GetName());
        VeriIdDef *resolved = _unit_name->GetId();
        if (resolved && !Strings::equal(resolved->Name(), node._unit_name->GetName()))
            _unit_name->SetReferencedVariable(nullptr);
    }
}
VERI_COPY_STMT(VeriSequentialInstantiation)

VeriWithStmt::VeriWithStmt(const VeriWithStmt &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _left(nullptr), _scope(VeriScope::CopyScope(node._scope, id_map))
{
    // Copied in the constructor body, after all initializers, so the new scope exists by then. The
    // post-pass is left to the derived classes, which still have expressions of their own to copy.
    _left = Stmt(node._left, id_map);
}

VeriArrayMethodCall::VeriArrayMethodCall(const VeriArrayMethodCall &node, VeriMapForCopy &id_map)
    : VeriWithStmt(node, id_map), _with_expr(Expr(node._with_expr, id_map))
{
    // The post-pass runs before the loop below, so an iterator that gets a data type from it is
    // not given the type of the array instead.
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
    // An iterator without data type takes the data type of the array.
    const VeriName *task_name = _left ? _left->GetTaskName() : nullptr;
    // In a.sort(x) with (x.k), the task name is a.sort, its prefix is a, and the identifier of a
    // supplies the type for x. Any missing link in this path gives a null type, and the iterators
    // are left as they are.
    const VeriExpression *prefix = task_name ? task_name->GetPrefix() : nullptr;
    const VeriIdDef *array = prefix ? prefix->GetId() : nullptr;
    VeriDataType *data_type = array ? array->GetEffectiveDataType() : nullptr;
    if (!_scope || !data_type || !_scope->GetDeclarations()) return;
    MapIterator iter;
    for (iter.First(_scope->GetDeclarations()); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(item->Value());
        // An iterator that already has a type keeps it. The others all receive the same data type
        // pointer; no separate copy is made for each.
        if (id && !id->GetEffectiveDataType()) id->SetDataType(data_type);
    }
}
VERI_COPY_STMT(VeriArrayMethodCall)

VeriInlineConstraintStmt::VeriInlineConstraintStmt(const VeriInlineConstraintStmt &node, VeriMapForCopy &id_map)
    : VeriWithStmt(node, id_map), _id_list(Exprs(node._id_list, id_map)),
      _constraint_block(Exprs(node._constraint_block, id_map))
{
    // Both expression lists are members and are already copied, so the post-pass can come last.
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
}
VERI_COPY_STMT(VeriInlineConstraintStmt)

VeriRandsequence::VeriRandsequence(const VeriRandsequence &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _start_prod(nullptr), _productions(nullptr),
      _scope(VeriScope::CopyScope(node._scope, id_map))
{
    _start_prod = Name(node._start_prod, id_map);
    if (node._productions) {
        // As with case items, the capacity is at least 1 and a null production keeps its place. A
        // null list stays null.
        _productions = new Array(node._productions->Size() ? node._productions->Size() : 1);
        for (unsigned i = 0; i < node._productions->Size(); i++) {
            const VeriProduction *p = static_cast<const VeriProduction *>(node._productions->At(i));
            _productions->InsertLast(p ? new VeriProduction(*p, id_map) : nullptr);
        }
    }
    // The productions declare names in this scope, so the post-pass waits until all of them are
    // copied.
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
}
VERI_COPY_STMT(VeriRandsequence)

VeriCodeBlock::VeriCodeBlock(const VeriCodeBlock &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _decl_items(nullptr), _stmts(nullptr),
      _scope(VeriScope::CopyScope(node._scope, id_map))
{
    // Declarations are copied before the statements that use them. Unlike VeriSeqBlock, this
    // constructor leaves the nested-block setting of the map alone.
    _decl_items = Items(node._decl_items, id_map);
    _stmts = Stmts(node._stmts, id_map);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
}
VERI_COPY_STMT(VeriCodeBlock)

// ---- Verilog-AMS statements ----

VeriAmsBranchContribution::VeriAmsBranchContribution(const VeriAmsBranchContribution &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _target(Expr(node._target, id_map)), _value(Expr(node._value, id_map))
{
}
VERI_COPY_STMT(VeriAmsBranchContribution)

VeriAmsIndirectBranchAssign::VeriAmsIndirectBranchAssign(const VeriAmsIndirectBranchAssign &node,
                                                         VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _target(Expr(node._target, id_map)), _equation(Expr(node._equation, id_map))
{
}
VERI_COPY_STMT(VeriAmsIndirectBranchAssign)

VeriAmsParamsetStmt::VeriAmsParamsetStmt(const VeriAmsParamsetStmt &node, VeriMapForCopy &id_map)
    : VeriStatement(node, id_map), _param_name(Dup(node._param_name)), _value(Expr(node._value, id_map)),
      _param_id(Repoint(node._param_id, id_map))
{
}
// The parameter name is duplicated with its old spelling, while the identifier is led through the
// map.
VERI_COPY_STMT(VeriAmsParamsetStmt)
