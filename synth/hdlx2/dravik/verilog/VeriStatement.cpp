// Statement classes: construction with the parse-time checks of the dialects, case
// pragmas, the implicit loop labels, and destruction (else-if chains in a loop).
#include "VeriStatement.h"

#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriItemSupport.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "veri_file.h"

using namespace veri_item;

// ==== VeriStatement ====

VeriStatement::~VeriStatement()
{
    // The label is read before the side link is cleared, since that link is where SetLabel stores
    // it.
    VeriIdDef *label = GetLabel();
    SetSideLink(nullptr);
    if (!label) return;
    DetachId(label, nullptr);
    // A statement label drops the scope it holds.
    if (label->IsLabelId()) {
        VeriScope *scope = label->LocalScope();
        // The label must not keep a pointer to a scope about to be deleted. If a derived
        // destructor already ran DeleteOwnScope, the label answers null here and nothing is
        // deleted twice.
        label->SetLocalScope(nullptr);
        // A scope owned by some other id is only unlinked, not deleted.
        if (scope && scope->Owner() == label) delete scope;
    }
}

// Cuts the ties between the statement and its label while the statement still exists, and deletes
// nothing. It can therefore run well before the destructor, which then finds no label.
void VeriStatement::DetachBeforePostponedDeletion()
{
    VeriIdDef *label = GetLabel();
    if (!label) return;
    SetSideLink(nullptr);
    // Without the label, only a statement with a region of its own answers one.
    VeriScope *own = LocalScope();
    // A plain labelled statement has no region of its own, so own is null and the label keeps its
    // scope. If label and statement share the region, it stays with the statement and forgets the
    // label as its owner.
    if (own && label->IsLabelId() && label->LocalScope() == own) {
        label->SetLocalScope(nullptr);
        if (own->Owner() == label) own->SetOwner(nullptr);
    }
    DetachId(label, nullptr);
}

// A statement without a region of its own borrows the scope of its label, and has none when it is
// not labelled.
VeriScope *VeriStatement::LocalScope() const
{
    VeriIdDef *label = GetLabel();
    return label ? label->LocalScope() : nullptr;
}

// Links both ways: the label leads to the statement and the statement to the label. Null clears
// only the statement's side and leaves the former label as it is.
void VeriStatement::SetLabel(VeriIdDef *label)
{
    if (label) label->SetModuleItem(this);
    SetSideLink(label);
}

// Deletes the region held in a derived class's member. The member is cleared first through the
// reference, so nothing called during the deletion sees the old pointer.
void VeriStatement::DeleteOwnScope(VeriScope *&scope)
{
    VeriScope *own = scope;
    scope = nullptr;
    if (!own) return;
    VeriIdDef *label = GetLabel();
    // Without this step the label would still answer the deleted scope, and the base destructor,
    // which runs later, would delete it again.
    if (label && label->IsLabelId() && label->LocalScope() == own) label->SetLocalScope(nullptr);
    delete own;
}

// ==== Assignments ====

VeriBlockingAssign::VeriBlockingAssign(VeriExpression *lval, VeriDelayOrEventControl *control, VeriExpression *val,
                                       unsigned oper_type)
    : _oper_type(oper_type ? static_cast<int>(oper_type) : VERI_EQUAL_ASSIGN), _lval(lval), _control(control), _val(val)
{
}

// The statement owns both operands and the timing control.
VeriBlockingAssign::~VeriBlockingAssign()
{
    DeleteNode(_lval);
    DeleteNode(_control);
    DeleteNode(_val);
    _lval = _val = nullptr;
    _control = nullptr;
}

VeriNonBlockingAssign::VeriNonBlockingAssign(VeriExpression *lval, VeriDelayOrEventControl *control, VeriExpression *val)
    : _lval(lval), _control(control), _val(val)
{
}

VeriNonBlockingAssign::~VeriNonBlockingAssign()
{
    DeleteNode(_lval);
    DeleteNode(_control);
    DeleteNode(_val);
    _lval = _val = nullptr;
    _control = nullptr;
}

// Takes over the name, which the destructor frees. An oper_type of 0 stands for the plain '='.
VeriGenVarAssign::VeriGenVarAssign(char *name, VeriExpression *value, unsigned oper_type)
    : _name(name), _id(nullptr), _value(value), _oper_type(oper_type ? static_cast<int>(oper_type) : VERI_EQUAL_ASSIGN)
{
}

// Form for a genvar that is already resolved: there is no name to free, and the id is not owned.
VeriGenVarAssign::VeriGenVarAssign(VeriIdDef *id, VeriExpression *value, unsigned oper_type)
    : _name(nullptr), _id(id), _value(value), _oper_type(oper_type ? static_cast<int>(oper_type) : VERI_EQUAL_ASSIGN)
{
}

VeriGenVarAssign::~VeriGenVarAssign()
{
    Strings::free(_name);
    _name = nullptr;
    VeriIdDef *id = _id;
    _id = nullptr;
    // The id is only detached, not deleted, and _id is cleared beforehand so the statement no
    // longer refers to it.
    DetachId(id, nullptr);
    DeleteNode(_value);
    _value = nullptr;
}

VeriAssign::VeriAssign(VeriNetRegAssign *assign) : _assign(assign) {}

VeriAssign::~VeriAssign()
{
    DeleteNode(_assign);
    _assign = nullptr;
}

VeriDeAssign::VeriDeAssign(VeriExpression *lval) : _lval(lval) {}

VeriDeAssign::~VeriDeAssign()
{
    DeleteNode(_lval);
    _lval = nullptr;
}

// ==== Subroutine calls ====

namespace {

// '$name()' and 't()' are written with one empty argument: the call has none.
void DropSingleEmptyArgument(Array *args)
{
    // Only a single null entry is dropped. 't(,)' has two entries and keeps both, because there
    // the arguments were really left out.
    if (args && args->Size() == 1 && !args->At(0)) args->Reset();
}

} // namespace

VeriTaskEnable::VeriTaskEnable(VeriName *task_name, Array *args)
    : _task_name(task_name), _args(args), _method_type(0), _task_enable_code(0)
{
    // Has to run before the loop below, which would otherwise report the null entry of 't()' as an
    // empty argument.
    DropSingleEmptyArgument(_args);
    if (IsSystemVerilog() || !_args) return;
    for (unsigned i = 0; i < _args->Size(); i++) {
        const VeriExpression *arg = static_cast<VeriExpression *>(_args->At(i));
        // Three forms count as empty: a null entry, an open port, and a named argument without a
        // connection such as '.a()'. Each one gets its own error.
        if (arg && !arg->IsPortOpen() && !(arg->GetPortRefName() && !arg->GetConnection())) continue;
        Error("empty arguments are allowed only in SystemVerilog");
    }
}

VeriTaskEnable::~VeriTaskEnable()
{
    DeleteNode(_task_name);
    _task_name = nullptr;
    DeleteNodes(_args);
    _args = nullptr;
}

VeriSystemTaskEnable::VeriSystemTaskEnable(char *name, Array *args) : _name(name), _args(args), _function_type(0)
{
    DropSingleEmptyArgument(_args);
    unsigned id = GetSystemFunctionId(_name);
    // An id that is no system call is stored as 0, so later tests on the type need not look at the
    // name again. The mask keeps the low 30 bits.
    _function_type = IsSystemCallId(id) ? id & 0x3fffffffu : 0;
}

VeriSystemTaskEnable::~VeriSystemTaskEnable()
{
    Strings::free(_name);
    _name = nullptr;
    DeleteNodes(_args);
    _args = nullptr;
}

// Answers 1 only when the runtime setting is on and the task is one of the listed output and
// message tasks.
unsigned VeriSystemTaskEnable::IgnoresArguments() const
{
    if (!RuntimeVariables::GetInt("veri_ignore_unnecessary_system_task_args")) return 0;
    unsigned id = GetFunctionType();
    // The range test relies on the order of the call codes: each code placed between DISPLAY and
    // MONITORO is included, so inserting a new one there changes the answer.
    return (id >= VERI_SYS_CALL_DISPLAY && id <= VERI_SYS_CALL_MONITORO) || id == VERI_SYS_CALL_ERROR ||
                   id == VERI_SYS_CALL_INFO || id == VERI_SYS_CALL_WARNING
               ? 1
               : 0;
}

// ==== Timing controls ====

VeriDelayControlStatement::VeriDelayControlStatement(VeriExpression *delay, VeriStatement *stmt)
    : _delay(delay), _stmt(stmt), _is_cycle_delay(0)
{
}

VeriDelayControlStatement::~VeriDelayControlStatement()
{
    DeleteNode(_delay);
    DeleteNode(_stmt);
    _delay = nullptr;
    _stmt = nullptr;
}

VeriEventControlStatement::VeriEventControlStatement(Array *at, VeriStatement *stmt)
    : _clock_index(0), _at(at), _stmt(stmt)
{
    // '@*' arrives as an array without elements. A null array is something else and passes without
    // a message.
    if (IsVerilog95() && _at && !_at->Size()) Error("%s is not allowed in this dialect; use Verilog-2K mode instead", "@*");
}

VeriEventControlStatement::~VeriEventControlStatement()
{
    DeleteNodes(_at);
    _at = nullptr;
    DeleteNode(_stmt);
    _stmt = nullptr;
}

VeriEventTrigger::VeriEventTrigger(unsigned trigger_type, VeriName *event_name, VeriDelayOrEventControl *control)
    : _trigger_type(static_cast<int>(trigger_type)), _control(control), _event_name(event_name)
{
}

VeriEventTrigger::~VeriEventTrigger()
{
    DeleteNode(_control);
    _control = nullptr;
    DeleteNode(_event_name);
    _event_name = nullptr;
}

// ==== Conditional and case ====

VeriConditionalStatement::VeriConditionalStatement(VeriExpression *if_expr, VeriStatement *then_stmt,
                                                   VeriStatement *else_stmt)
    : _if_expr(if_expr), _then_stmt(then_stmt), _else_stmt(else_stmt)
{
}

// In 'if (a) .. else if (b) .. else if (c) ..' the destructor of the first statement deletes the
// other two in its loop, so the depth of calls does not grow with the length of the chain.
VeriConditionalStatement::~VeriConditionalStatement()
{
    DeleteNode(_if_expr);
    DeleteNode(_then_stmt);
    _if_expr = nullptr;
    _then_stmt = nullptr;
    // An else-if chain is taken apart link by link: each deletion sees no else.
    VeriStatement *next = _else_stmt;
    _else_stmt = nullptr;
    while (next) {
        VeriStatement *stmt = next;
        next = nullptr;
        // A final else that is no conditional statement leaves next null, so it is deleted and the
        // loop ends.
        if (stmt->GetClassId() == ID_VeriConditionalStatement) {
            VeriConditionalStatement *link = static_cast<VeriConditionalStatement *>(stmt);
            next = link->_else_stmt;
            // The link has to let go of its else part before it is deleted, or its own destructor
            // would delete the statement that next still holds.
            link->_else_stmt = nullptr;
        }
        DeleteNode(stmt);
    }
}

VeriCaseStatement::VeriCaseStatement(unsigned case_style, VeriExpression *cond, Array *case_items)
    : _case_style(static_cast<int>(case_style)), _cond(cond), _case_items(case_items), _case_type(0)
{
}

VeriCaseStatement::~VeriCaseStatement()
{
    DeleteNode(_cond);
    _cond = nullptr;
    DeleteNodes(_case_items);
    _case_items = nullptr;
}

namespace {

constexpr unsigned FULL_CASE = 1u << 30;
constexpr unsigned PARALLEL_CASE = 1u << 31;

// Removes the entry of the name from the pragma map; answers its value (owned by the
// caller), or marks that there was no entry.
char *TakePragma(Map *pragmas, const char *name, unsigned *found)
{
    // The caller needs the found flag besides the value, because an entry may exist with a null
    // value.
    MapItem *item = pragmas->GetItem(name);
    *found = item ? 1 : 0;
    if (!item) return nullptr;
    // Key and value are read out first, as the item cannot be used after its removal.
    char *key = static_cast<char *>(item->Key());
    char *value = static_cast<char *>(item->Value());
    // The entry leaves the map before its key is freed, so the map never holds a freed key.
    pragmas->RemoveItem(item);
    Strings::free(key);
    return value;
}

} // namespace

void VeriCaseStatement::ApplyCasePragmas(Map *pragmas)
{
    if (!pragmas) return;
    unsigned found = 0;
    Strings::free(TakePragma(pragmas, "full_case", &found));
    if (found) _case_type |= FULL_CASE;
    Strings::free(TakePragma(pragmas, "parallel_case", &found));
    if (found) _case_type |= PARALLEL_CASE;
    Strings::free(TakePragma(pragmas, "infer_onehot_mux", &found));
    // A one-hot multiplexer needs both properties, so both bits are set.
    if (found) _case_type |= FULL_CASE | PARALLEL_CASE;
    char *value = TakePragma(pragmas, "case", &found);
    if (found) {
        // The value chooses the bit: 'parallel' sets bit 31, 'full' sets bit 30. With another
        // value or none a warning is given and no bit changes, but the entry has already left the
        // map.
        if (Strings::equal(value, "parallel")) _case_type |= PARALLEL_CASE;
        else if (Strings::equal(value, "full")) _case_type |= FULL_CASE;
        else Warning("unknown pragma '%s' with value '%s' is ignored", "case", value ? value : "");
    }
    // Freed only now, because the comparisons and the warning still read it.
    Strings::free(value);
}

unsigned VeriCaseStatement::IsFullCase() const { return (_case_type & FULL_CASE) || GetAttribute("full_case") ? 1 : 0; }

unsigned VeriCaseStatement::IsParallelCase() const
{
    return (_case_type & PARALLEL_CASE) || GetAttribute("parallel_case") ? 1 : 0;
}

// ==== Loops ====

VeriLoop::VeriLoop(VeriStatement *stmt, VeriScope *scope) : _stmt(stmt), _scope(scope)
{
    // A missing body and a lone semicolon are treated alike. SystemVerilog accepts both without a
    // message.
    if ((!_stmt || _stmt->IsNullStatement()) && !IsSystemVerilog())
        Warning("loop statement with empty body is not permitted in this mode of Verilog");
    // break and continue find their loop through these labels.
    if (_scope && !OwnDeclaration(_scope, " loop_label")) {
        // The names begin with a space, which no Verilog identifier can, so they cannot clash with
        // a declaration in the source. If the scope already has a loop label, neither is declared
        // again.
        DeclareHiddenLabel(_scope, " loop_label", this);
        DeclareHiddenLabel(_scope, " continue_label", this);
    }
}

// The body goes first, while the scope it was written in still exists.
VeriLoop::~VeriLoop()
{
    DeleteNode(_stmt);
    _stmt = nullptr;
    DeleteOwnScope(_scope);
}

VeriConditionLoop::~VeriConditionLoop()
{
    DeleteNode(_cond);
    _cond = nullptr;
}

VeriFor::VeriFor(Array *initials, VeriExpression *cond, Array *reps, VeriStatement *stmt, VeriScope *scope)
    : VeriLoop(stmt, scope), _initials(initials), _cond(cond), _reps(reps)
{
    // Only SystemVerilog allows a declaration in the loop header; elsewhere each one gets a
    // warning at its own position.
    if (IsSystemVerilog() || !_initials) return;
    for (unsigned i = 0; i < _initials->Size(); i++) {
        const VeriModuleItem *initial = static_cast<VeriModuleItem *>(_initials->At(i));
        if (initial && initial->IsDataDecl()) initial->Warning("loop variable declaration is not allowed in this mode of Verilog");
    }
}

VeriFor::VeriFor(VeriModuleItem *initial, VeriExpression *cond, VeriStatement *rep, VeriStatement *stmt,
                 VeriScope *scope)
    : VeriLoop(stmt, scope), _initials(nullptr), _cond(cond), _reps(nullptr)
{
    // Wraps the single initial and step statements into arrays, so other methods see one form
    // only. A missing part leaves its array null, not empty.
    if (initial) {
        _initials = new Array(1);
        _initials->InsertLast(initial);
    }
    if (rep) {
        _reps = new Array(1);
        _reps->InsertLast(rep);
    }
}

// Runs before the base destructor, so the loop variable declarations are deleted while the loop's
// scope is still alive.
VeriFor::~VeriFor()
{
    DeleteNodes(_initials);
    DeleteNodes(_reps);
    _initials = _reps = nullptr;
    DeleteNode(_cond);
    _cond = nullptr;
}

// The implicit declarations start out null; the destructor nevertheless owns whatever has been put
// there by then.
VeriForeach::VeriForeach(VeriName *array, Array *loop_indexes, VeriStatement *stmt, VeriScope *scope)
    : VeriLoop(stmt, scope), _array(array), _loop_indexes(loop_indexes), _implicit_decls(nullptr)
{
}

VeriForeach::~VeriForeach()
{
    DeleteNode(_array);
    _array = nullptr;
    // Frees the array alone and leaves its elements undeleted, in contrast to the implicit
    // declarations below, which are deleted with their array.
    delete _loop_indexes;
    _loop_indexes = nullptr;
    DeleteNodes(_implicit_decls);
    _implicit_decls = nullptr;
}

// ==== Waits, disable, blocks ====

VeriWait::VeriWait(VeriExpression *cond, VeriStatement *stmt) : _cond(cond), _stmt(stmt) {}

VeriWait::~VeriWait()
{
    DeleteNode(_cond);
    DeleteNode(_stmt);
    _cond = nullptr;
    _stmt = nullptr;
}

VeriWaitOrder::VeriWaitOrder(Array *events, VeriStatement *then_stmt, VeriStatement *else_stmt)
    : _events(events), _then_stmt(then_stmt), _else_stmt(else_stmt)
{
}

VeriWaitOrder::~VeriWaitOrder()
{
    DeleteNodes(_events);
    _events = nullptr;
    DeleteNode(_then_stmt);
    DeleteNode(_else_stmt);
    _then_stmt = _else_stmt = nullptr;
}

VeriDisable::VeriDisable(VeriName *task_block_name) : _task_block_name(task_block_name) {}

VeriDisable::~VeriDisable()
{
    DeleteNode(_task_block_name);
    _task_block_name = nullptr;
}

// Passes the wording for the messages on to the shared constructor; the parallel block calls that
// one with its own.
VeriSeqBlock::VeriSeqBlock(VeriIdDef *block_id, Array *decl_items, Array *stmts, VeriScope *scope)
    : VeriSeqBlock(block_id, decl_items, stmts, scope, "sequential block")
{
}

VeriSeqBlock::VeriSeqBlock(VeriIdDef *block_id, Array *decl_items, Array *stmts, VeriScope *scope, const char *what)
    : _block_id(block_id), _decl_items(decl_items), _stmts(stmts), _scope(scope)
{
    if (_block_id) _block_id->SetModuleItem(this);
    // Verilog-95, Verilog-2000 and AMS accept declarations in named blocks only.
    if (!_block_id && _decl_items && _decl_items->Size() && (IsVerilog95() || IsVerilog2000() || IsAms())) {
        for (unsigned i = 0; i < _decl_items->Size(); i++) {
            const VeriModuleItem *decl = static_cast<VeriModuleItem *>(_decl_items->At(i));
            if (!decl) continue;
            decl->Error("declarations are not allowed in an unnamed block");
            // One message per block is enough: three declarations in an unnamed block give a
            // single error, at the first.
            break;
        }
    }
    if (IsSystemVerilog() || !_stmts) return;
    for (unsigned i = 0; i < _stmts->Size(); i++) {
        const VeriModuleItem *stmt = static_cast<VeriModuleItem *>(_stmts->At(i));
        // A null entry has no position of its own, so the block gives the warning; a null
        // statement is a node and reports at its own line.
        if (!stmt) Warning("empty statement in %s", what);
        else if (stmt->IsNullStatement()) stmt->Warning("empty statement in %s", what);
    }
}

// The id is detached first, so it no longer leads to a block being taken apart. The scope goes
// last, after the declarations and statements written in it.
VeriSeqBlock::~VeriSeqBlock()
{
    VeriIdDef *block_id = _block_id;
    _block_id = nullptr;
    DetachId(block_id, nullptr);
    DeleteNodes(_decl_items);
    DeleteNodes(_stmts);
    _decl_items = _stmts = nullptr;
    DeleteOwnScope(_scope);
}

void VeriSeqBlock::SetId(VeriIdDef *id)
{
    _block_id = id;
    if (!id) return;
    id->SetModuleItem(this);
    // Scope and id must name each other: the scope gets its owner and the id gets the scope. A
    // null id never comes this far, so the scope then keeps its former owner.
    if (_scope) {
        _scope->SetOwner(id);
        id->SetScopeOfDeclaredItem(_scope);
    }
}

unsigned VeriSeqBlock::AddDeclItem(VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
    return AddItemAt(_decl_items, item, position, no_resolve);
}

unsigned VeriSeqBlock::AddStatement(VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
    return AddItemAt(_stmts, item, position, no_resolve);
}

// Shares trailing comments between the case statement and the statement of its last item. On 1 the
// array has been taken over and deleted; on 0 nothing was touched and the caller still owns it.
unsigned VeriCaseStatement::AddCommentsToLastStatement(Array *comments)
{
    // Only the very last entry is looked at; if it is null or no case item, earlier ones are not
    // tried.
    const VeriTreeNode *item = _case_items && _case_items->Size()
                                   ? static_cast<const VeriTreeNode *>(_case_items->At(_case_items->Size() - 1))
                                   : nullptr;
    VeriStatement *last = item && item->GetClassId() == ID_VeriCaseItem ? static_cast<const VeriCaseItem *>(item)->GetStatement()
                                                                        : nullptr;
    // A block as last statement is refused, so its comments stay with the caller.
    if (!comments || !last || last->IsSeqBlock() || last->IsParBlock()) return 0;
    const LineFileWord from = last->Linefile();
    Array *mine = nullptr, *its = nullptr;
    for (unsigned i = 0; i < comments->Size(); i++) {
        VeriTreeNode *comment = static_cast<VeriTreeNode *>(comments->At(i));
        if (!comment) continue;
        const LineFileWord at = comment->Linefile();
        Array *&into = LineFile::FileId(at) == LineFile::FileId(from) && LineFile::LineNumber(at) >= LineFile::LineNumber(from)
                           ? its
                           : mine;
        // Each array is made for its first comment, so one of them is still null when all comments
        // fall on the same side.
        if (!into) into = new Array(2);
        into->InsertLast(comment);
    }
    // Only the container is deleted; its comments have moved to the two new arrays.
    delete comments;
    last->AddComments(its, 0);
    AddComments(mine, 0);
    return 1;
}

// The whole array goes to the last real statement without being split by line. The answer 0 means
// that no statement took it and it remains with the caller.
unsigned VeriSeqBlock::AddCommentsToLastStatement(Array *comments)
{
    if (!comments) return 0;
    // Counts down with an unsigned index: the test comes before the decrement, so a size of 3
    // visits 2, 1, 0 and a size of 0 visits nothing.
    for (unsigned i = _stmts ? _stmts->Size() : 0; i-- > 0;) {
        VeriTreeNode *stmt = static_cast<VeriTreeNode *>(_stmts->At(i));
        if (!stmt) continue;
        stmt->AddComments(comments, 0);
        return 1;
    }
    return 0;
}

// The base constructor has already run the block checks and stored the scope, so the body can mark
// it directly.
VeriParBlock::VeriParBlock(VeriIdDef *block_id, Array *decl_items, Array *stmts, VeriScope *scope,
                           unsigned closing_token)
    : VeriSeqBlock(block_id, decl_items, stmts, scope, "parallel block"), _closing_token(static_cast<int>(closing_token))
{
    // break, continue and checker instances look for a fork scope.
    if (_scope) _scope->SetFlagBits(0x100u);
}

// ==== Assertions, jumps, checker instances ====

VeriAssertion::VeriAssertion(unsigned keyword, unsigned property_type, VeriExpression *property_spec,
                             VeriStatement *then_stmt, VeriStatement *else_stmt, unsigned is_deferred)
    : _keyword(keyword & 0x7fffffffu), _property_word((property_type & 0x7ffffffu) | (is_deferred ? 1u << 27 : 0)),
      _tag(0), _property_spec(property_spec), _then_stmt(then_stmt), _else_stmt(else_stmt), _inferred_clock(nullptr),
      _assertion_code(0), _assertion_link(nullptr)
{
    // The keyword is masked to 31 bits and the property type to 27, which leaves bit 31 and bit 27
    // free for flags. A final assertion sets both, and bit 27 is the one is_deferred sets, so it
    // counts as deferred too.
    if ((property_type & 0x7ffffffu) == VERI_FINAL) {
        _keyword |= 1u << 31;
        _property_word |= 1u << 27;
    }
}

// The inferred clock starts out null but is owned once set. The assertion link is not deleted
// here.
VeriAssertion::~VeriAssertion()
{
    DeleteNode(_property_spec);
    DeleteNode(_then_stmt);
    DeleteNode(_else_stmt);
    DeleteNode(_inferred_clock);
    _property_spec = nullptr;
    _then_stmt = _else_stmt = nullptr;
    _inferred_clock = nullptr;
}

// An expect statement is not immediate either, so it has to be excluded by its keyword.
unsigned VeriAssertion::IsConcurrentAssertion() const { return !IsImmediate() && GetAssertCoverProperty() != VERI_EXPECT ? 1 : 0; }

VeriJumpStatement::VeriJumpStatement(unsigned jump_token, VeriExpression *expr)
    : _jump_token(static_cast<int>(jump_token)), _expr(expr), _jump_target(nullptr)
{
}

VeriJumpStatement::~VeriJumpStatement()
{
    DeleteNode(_expr);
    _expr = nullptr;
    // The target is only a reference and is not deleted with the jump.
    _jump_target = nullptr;
}

VeriSequentialInstantiation::VeriSequentialInstantiation(VeriName *unit_name, VeriIdDef *first, Array *more_insts)
    : _unit_name(unit_name), _insts((more_insts ? more_insts->Size() : 0) + 1), _library(veri_file::GetWorkLibrary())
{
    // The first instance keeps its place ahead of the others. The array was sized for all of them:
    // with two more instances it has room for three.
    if (first) _insts.InsertLast(first);
    if (more_insts) {
        _insts.Append(more_insts);
        // The ids have been copied into _insts, so only the passed array is freed; the caller must
        // not use it afterwards.
        delete more_insts;
    }
    // Each id must lead back to this statement, as its instantiation is found through the id.
    for (unsigned i = 0; i < _insts.Size(); i++)
        if (VeriIdDef *inst = static_cast<VeriIdDef *>(_insts.At(i))) inst->SetInstantiation(this);
}

VeriSequentialInstantiation::~VeriSequentialInstantiation()
{
    for (unsigned i = 0; i < _insts.Size(); i++) {
        VeriIdDef *inst = static_cast<VeriIdDef *>(_insts.At(i));
        // An id that has meanwhile been given another instantiation keeps it; only links to this
        // statement are cut. The ids themselves are not deleted here.
        if (inst && inst->GetModuleInstantiation() == this) inst->SetInstantiation(nullptr);
    }
    _insts.Reset();
    DeleteNode(_unit_name);
    _unit_name = nullptr;
    // The library is only referred to, not owned.
    _library = nullptr;
}

// Null when the statement has no unit name, so callers have to expect it.
const char *VeriSequentialInstantiation::GetInstantiatedUnitName() const
{
    return _unit_name ? _unit_name->GetName() : nullptr;
}

// The unit is looked up on each call and not remembered here, so the answer follows the library
// held at that moment.
VeriModule *VeriSequentialInstantiation::GetInstantiatedUnit() const
{
    return FindInstantiatedUnit(GetInstantiatedUnitName(), _unit_name, _library);
}

void VeriSequentialInstantiation::UpdateLibraryReference(VeriLibrary *library, VeriScope *scope)
{
    RebindInstantiation(_library, library, GetInstantiatedUnitName(), scope);
}

void VeriSequentialInstantiation::CollectInstantiatedUnits(Set *names, Set *visited, Set *defined)
{
    // A statement without instances passes null in place of the unit name, since it instantiates
    // nothing.
    CollectInstantiatedUnit(names, _insts.Size() ? GetInstantiatedUnitName() : nullptr, _library, visited, defined);
}

// ==== Calls with a 'with' clause ====

VeriWithStmt::~VeriWithStmt()
{
    // The derived destructors have already deleted the with-expression or the constraints, so the
    // scope goes after everything that was written in it.
    DeleteNode(_left);
    _left = nullptr;
    DeleteOwnScope(_scope);
}

void VeriWithStmt::SetScope(VeriScope *scope)
{
    // Setting the same scope again must do nothing: the next step would delete it and leave a dead
    // pointer in the member.
    if (scope == _scope) return;
    DeleteOwnScope(_scope);
    _scope = scope;
}

VeriArrayMethodCall::VeriArrayMethodCall(VeriStatement *left, VeriExpression *with_expr)
    : VeriWithStmt(left), _with_expr(with_expr)
{
}

VeriArrayMethodCall::~VeriArrayMethodCall()
{
    DeleteNode(_with_expr);
    _with_expr = nullptr;
}

VeriInlineConstraintStmt::VeriInlineConstraintStmt(VeriStatement *left, Array *constraint_block)
    : VeriWithStmt(left), _id_list(nullptr), _constraint_block(constraint_block)
{
}

VeriInlineConstraintStmt::~VeriInlineConstraintStmt()
{
    DeleteNodes(_id_list);
    DeleteNodes(_constraint_block);
    _id_list = _constraint_block = nullptr;
}

void VeriInlineConstraintStmt::SetWithIdentifiers(Array *id_list)
{
    // The same guard as for the scope: without it the list would be deleted and then stored again.
    if (id_list == _id_list) return;
    DeleteNodes(_id_list);
    _id_list = id_list;
    for (unsigned i = 0; _id_list && i < _id_list->Size(); i++) {
        const VeriExpression *element = static_cast<VeriExpression *>(_id_list->At(i));
        // Only plain identifiers may stand in the list. Null elements are passed over, and the
        // list stays stored even when an element is reported.
        if (!element || element->IsIdRef()) continue;
        const char *name = element->GetName();
        // The message names the text near the error. An element without a name is described by
        // what stands before it: '(' for the first, ',' for later ones.
        ReportSyntaxError(element, name ? name : (i ? "," : "("));
    }
}

// ==== Randsequence ====

VeriRandsequence::VeriRandsequence(VeriName *start_prod, Array *productions, VeriScope *scope)
    : _start_prod(start_prod), _productions(productions), _scope(scope)
{
}

// The productions are deleted before the scope they were declared in.
VeriRandsequence::~VeriRandsequence()
{
    DeleteNode(_start_prod);
    _start_prod = nullptr;
    DeleteNodes(_productions);
    _productions = nullptr;
    DeleteOwnScope(_scope);
}

VeriCodeBlock::VeriCodeBlock(Array *decl_items, Array *stmts, VeriScope *scope)
    : _decl_items(decl_items), _stmts(stmts), _scope(scope)
{
}

VeriCodeBlock::~VeriCodeBlock()
{
    DeleteNodes(_decl_items);
    DeleteNodes(_stmts);
    _decl_items = _stmts = nullptr;
    // Last again, so that declarations and statements do not outlive their scope.
    DeleteOwnScope(_scope);
}

unsigned VeriCodeBlock::AddDeclItem(VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
    return AddItemAt(_decl_items, item, position, no_resolve);
}

unsigned VeriCodeBlock::AddStatement(VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
    return AddItemAt(_stmts, item, position, no_resolve);
}
