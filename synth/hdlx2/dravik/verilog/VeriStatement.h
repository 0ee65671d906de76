// Procedural statements of the Verilog parse tree: everything that can stand in an
// always, initial or final construct, a subprogram body, a generate loop header, an
// assertion action block or a randsequence production.
//
// Every class derives from VeriStatement, a module item. A statement owns its child
// expressions, statements, Arrays and the scope it opens; its label, block identifier and
// the identifiers it names are links, detached (never deleted) when it goes. Else-if
// chains are deleted in a loop, so any depth the parser accepts can be deleted.
#ifndef DRAVIK_VERI_STATEMENT_H
#define DRAVIK_VERI_STATEMENT_H

#include "VeriExpression.h"
#include "VeriModuleItem.h"

// The query methods below answer 0 or null here, so a caller holding any statement can ask without
// testing its class first. A null answer can therefore mean that this kind of statement has no
// such part, not just that the source left the part out.
class VeriStatement : public VeriModuleItem {
public:
    // The extra map argument is handed through each copying constructor and each CopyStmt in this
    // header, so one map serves the copy of a whole tree. Start a new map for a nested child and
    // links between the copied parts would lose their common record.
    VeriStatement(const VeriStatement &node, VeriMapForCopy &id_map);
    // Deep copy of the statement; every concrete statement class has its own.
    virtual VeriStatement *CopyStmt(VeriMapForCopy &id_map) const;
    // Closed with final: a statement class adapts copying by overriding CopyStmt, and code that
    // holds just a module item still has this one way in.
    VeriModuleItem *CopyModuleItem(VeriMapForCopy &id_map) const final;
    static Array *CopyStatementArray(const Array *stmts, VeriMapForCopy &id_map);
    ~VeriStatement() override;
    // A postponed statement lets go of its label (its owner's scope may go first); a region of
    // its own that the label held stays with the statement.
    void DetachBeforePostponedDeletion() override;
    void Accept(VeriVisitor &visitor) override;
    unsigned IsStatement() const final { return 1; }
    // Statements without a constant execution report it (VeriExprEval_StatStatements.cpp).
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    // Gives a caller that holds a module item the statement view without a cast. Being final, no
    // derived class can answer with some other node.
    VeriStatement *AsStatement() final { return this; }
    unsigned IsNullStatement() const override { return 0; }
    // The one statement that this one governs. Timing controls, wait and the loops override it; a
    // conditional does not, since it has two branches behind GetThenStatement and
    // GetElseStatement, and a block answers through GetStatements.
    VeriStatement *GetStatement() const override { return nullptr; }
    // The statement's leading comments, attribute group and "label : ".
    void PrettyPrintLabel(std::ostream &f, unsigned level) const;
    // The label has no field of its own and sits in the side link that the base item provides. The
    // static_cast is unchecked, so for a statement that link must hold a VeriIdDef or null and
    // nothing else.
    VeriIdDef *GetLabel() const final { return static_cast<VeriIdDef *>(SideLink()); }
    // A statement without a scope of its own answers its label's.
    VeriScope *LocalScope() const override;

    // ---- Statement queries (root answers) ----
    virtual unsigned IsDelayControlStatement() const { return 0; }
    virtual unsigned IsInlineConstraintStmt() const { return 0; }
    virtual VeriName *GetTaskName() const { return nullptr; }
    virtual Array *GetArguments() const { return nullptr; }
    virtual int GetMethodType() const { return 0; }
    // The setters at the root drop their argument. Setting a value on a statement kind that has no
    // field for it is silently lost, and the matching getter goes on answering 0.
    virtual void SetMethodType(int /*method_type*/) {}
    virtual unsigned GetCaseStyle() const { return 0; }
    // Null means the statement has no event control at all, while an empty Array means '@*'. Test
    // for null before asking for the size, or the two cases run together.
    virtual Array *GetAt() const { return nullptr; }
    // A non-virtual second name that goes through the virtual GetAt, so an override of GetAt
    // serves both. GetIfExpression and GetWithTarget work the same way; override the virtual one,
    // not the alias.
    Array *GetEventList() const { return GetAt(); }
    virtual Array *GetStatements() const { return nullptr; }
    // Overridden by VeriAssertion alone in this header, so other statements, event controls
    // included, answer null here even when a clock drives them.
    virtual VeriExpression *GetInferredClock() const { return nullptr; }
    virtual unsigned IsEventControlStatement() const { return 0; }
    virtual unsigned IsEventTrigger() const { return 0; }
    virtual VeriExpression *GetIfExpr() const { return nullptr; }
    VeriExpression *GetIfExpression() const { return GetIfExpr(); }
    // A then part does not imply an if condition. VeriWaitOrder and VeriAssertion also answer this
    // and GetElseStatement, yet their GetIfExpr stays null; their branches are chosen by event
    // order and by the property.
    virtual VeriStatement *GetThenStatement() const { return nullptr; }
    virtual VeriStatement *GetElseStatement() const { return nullptr; }
    virtual VeriStatement *GetWithLeft() const { return nullptr; }
    VeriStatement *GetWithTarget() const { return GetWithLeft(); }
    virtual unsigned IsNonBlockingAssign() const { return 0; }
    // Among the statements here only VeriNonBlockingAssign overrides this. A blocking assignment
    // gives its left side through the non-virtual GetTarget, so null does not mean that the
    // statement assigns nothing.
    virtual VeriExpression *GetLValue() const { return nullptr; }
    virtual void SetImmediate() {}
    virtual void SetTag(int /*tag*/) {}
    virtual int GetTag() const { return 0; }
    virtual int GetTaskEnableCode() const { return 0; }
    virtual void SetTaskEnableCode(int /*code*/) {}
    // Can be read through any statement pointer, but the matching SetAssertionLink is declared on
    // VeriAssertion alone, so storing a link needs the concrete type.
    virtual void *GetAssertionLink() const { return nullptr; }
    virtual void SetAssertionStatementFlag() {}
    virtual int GetAssertionCode() const { return 0; }
    virtual void SetAssertionCode(int /*code*/) {}
    // Makes the label's declaring item this statement.
    void SetLabel(VeriIdDef *label);

protected:
    // Protected, so code outside the hierarchy cannot make a bare statement. No label is passed in
    // here or to the concrete classes' constructors; it is attached afterwards with SetLabel.
    VeriStatement() {}
    // Deletes a scope the statement owns; the label forgets it first when it names it.
    void DeleteOwnScope(VeriScope *&scope);
};

// ---- Assignments ----

class VeriBlockingAssign final : public VeriStatement {
public:
    // By type the slots that can match are _lval and _val. The timing control is no expression
    // child here, so swapping it goes through the method below.
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildDelayOrEventControl(VeriDelayOrEventControl *old_node, VeriDelayOrEventControl *new_node, unsigned delete_old) override;
    VeriBlockingAssign(const VeriBlockingAssign &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // Operator 0 is the plain '=' (413); a prefix ++/-- has no target.
    VeriBlockingAssign(VeriExpression *lval, VeriDelayOrEventControl *control, VeriExpression *val, unsigned oper_type);
    ~VeriBlockingAssign() override;
    unsigned GetClassId() const override { return ID_VeriBlockingAssign; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintWithoutComments(std::ostream &f, unsigned level) const override;
    unsigned OperType() const override { return static_cast<unsigned>(_oper_type); }
    // Null for a prefix ++ or --, so a walk over the operands has to test the target before using
    // it. GetLValue is not overridden here and answers null for each blocking assignment.
    VeriExpression *GetTarget() const { return _lval; }
    VeriDelayOrEventControl *GetControl() const { return _control; }
    VeriExpression *GetValue() const { return _val; }

protected:
    int _oper_type; // first, to share the word the base leaves free
    VeriExpression *_lval;
    // The control inside the assignment, as in 'a = #5 b', which delays the update after b is
    // read. The delay in '#5 a = b' is a different thing: a VeriDelayControlStatement wrapped
    // around a plain assignment.
    VeriDelayOrEventControl *_control;
    VeriExpression *_val;
};

// There is no operator field, because compound forms such as '+=' exist only as blocking
// assignments. There is also no StaticExecute override, so constant execution of '<=' ends in the
// root version, which reports it.
class VeriNonBlockingAssign final : public VeriStatement {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildDelayOrEventControl(VeriDelayOrEventControl *old_node, VeriDelayOrEventControl *new_node, unsigned delete_old) override;
    VeriNonBlockingAssign(const VeriNonBlockingAssign &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    VeriNonBlockingAssign(VeriExpression *lval, VeriDelayOrEventControl *control, VeriExpression *val);
    ~VeriNonBlockingAssign() override;
    unsigned GetClassId() const override { return ID_VeriNonBlockingAssign; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsNonBlockingAssign() const override { return 1; }
    // Answers through the virtual query, so a caller with a plain VeriStatement pointer can reach
    // the target. VeriBlockingAssign offers only the non-virtual GetTarget and needs its concrete
    // type.
    VeriExpression *GetLValue() const override { return _lval; }
    VeriDelayOrEventControl *GetControl() const { return _control; }
    VeriExpression *GetValue() const { return _val; }

protected:
    VeriExpression *_lval;
    VeriDelayOrEventControl *_control;
    VeriExpression *_val;
};

// The genvar assignment of a generate-for header.
class VeriGenVarAssign final : public VeriStatement {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriGenVarAssign(const VeriGenVarAssign &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // For a genvar known by its text alone, with no identifier to link yet. The other constructor
    // takes an identifier that has already been found.
    VeriGenVarAssign(char *name, VeriExpression *value, unsigned oper_type);
    VeriGenVarAssign(VeriIdDef *id, VeriExpression *value, unsigned oper_type);
    ~VeriGenVarAssign() override;
    unsigned GetClassId() const override { return ID_VeriGenVarAssign; }
    // A generate loop is unrolled at elaboration, before any simulation. For 'i = 0' and 'i = i +
    // 1' to drive the unrolling, the assignment has to be computable by constant execution, hence
    // an override here.
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintWithoutComments(std::ostream &f, unsigned level) const override;
    unsigned OperType() const override { return static_cast<unsigned>(_oper_type); }
    VeriIdDef *GetId() const override { return _id; }
    // Stores the link and nothing more. The genvar belongs to the scope that declared it, so the
    // former identifier is dropped without being deleted, and the name text stays as it was.
    void SetId(VeriIdDef *id) override { _id = id; }
    const char *GetGenVarName() const { return _name; }
    VeriExpression *GetValue() const { return _value; }

protected:
    char *_name;
    VeriIdDef *_id;
    VeriExpression *_value;
    int _oper_type;
};

// Procedural continuous 'assign' and 'force'.
class VeriAssign : public VeriStatement {
public:
    // The child is the whole target and value pair, so replacing just one side is a matter for
    // that VeriNetRegAssign node. Final, since 'force' keeps the same single child.
    unsigned ReplaceChildNetRegAssign(VeriNetRegAssign *old_node, VeriNetRegAssign *new_node, unsigned delete_old) final;
    VeriAssign(const VeriAssign &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    explicit VeriAssign(VeriNetRegAssign *assign);
    ~VeriAssign() override;
    unsigned GetClassId() const override { return ID_VeriAssign; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    // Final, so 'assign' and 'force' resolve alike. A rule that holds for just one of them cannot
    // be added by overriding this in VeriForce; it has to test the class here.
    void Resolve(VeriScope *scope, unsigned context) final;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriNetRegAssign *GetAssign() const { return _assign; }

protected:
    VeriNetRegAssign *_assign;
};

// Adds no data. It differs from its base in class id, usage analysis, visiting and printing, while
// child replacement and resolving are inherited and closed. A visitor gets its own call for it
// through Accept.
class VeriForce final : public VeriAssign {
public:
    VeriForce(const VeriForce &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    explicit VeriForce(VeriNetRegAssign *assign) : VeriAssign(assign) {}
    unsigned GetClassId() const override { return ID_VeriForce; }
    // In the language 'force' may drive a net as well as a variable, whereas a procedural 'assign'
    // takes variables only. This walk is therefore separate from the base one; a change to one
    // does not reach the other.
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
};

// 'deassign' and 'release'.
class VeriDeAssign : public VeriStatement {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) final;
    VeriDeAssign(const VeriDeAssign &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    explicit VeriDeAssign(VeriExpression *lval);
    ~VeriDeAssign() override;
    unsigned GetClassId() const override { return ID_VeriDeAssign; }
    // Final, in contrast to VeriAssign, where the usage walk is open: 'deassign' and 'release' go
    // through this same code.
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) final;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) final;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriExpression *GetTarget() const { return _lval; }

protected:
    VeriExpression *_lval;
};

// Holds the same single target as 'deassign' and adds no field. It exists as a class so that class
// id, visiting and printing can tell the two keywords apart.
class VeriRelease final : public VeriDeAssign {
public:
    VeriRelease(const VeriRelease &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    explicit VeriRelease(VeriExpression *lval) : VeriDeAssign(lval) {}
    unsigned GetClassId() const override { return ID_VeriRelease; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
};

// ---- Subroutine calls ----

// A task call, or a void function or method call used as a statement.
class VeriTaskEnable final : public VeriStatement {
public:
    // The called name is typed as VeriName, so an arbitrary expression cannot take its place.
    // Arguments are swapped through ReplaceChildExpression instead.
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriTaskEnable(const VeriTaskEnable &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    VeriTaskEnable(VeriName *task_name, Array *args);
    ~VeriTaskEnable() override;
    unsigned GetClassId() const override { return ID_VeriTaskEnable; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintWithoutComments(std::ostream &f, unsigned level) const override;
    VeriName *GetTaskName() const override { return _task_name; }
    Array *GetArguments() const override { return _args; }
    int GetMethodType() const override { return _method_type; }
    // Stored exactly as given, with no check against the called name. Whoever replaces the name
    // should consider whether this code and the task enable code still fit, since neither setter
    // is tied to the other or to the name.
    void SetMethodType(int method_type) override { _method_type = method_type; }
    int GetTaskEnableCode() const override { return _task_enable_code; }
    void SetTaskEnableCode(int code) override { _task_enable_code = code; }

protected:
    VeriName *_task_name;
    Array *_args;
    int _method_type;
    int _task_enable_code;
};

// The name is plain text, not a VeriName, so there is no ReplaceChildName and nothing about the
// name to link. Type and state marks share one word, and outside code should go through the
// accessors to keep them apart.
class VeriSystemTaskEnable final : public VeriStatement {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriSystemTaskEnable(const VeriSystemTaskEnable &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    VeriSystemTaskEnable(char *name, Array *args);
    ~VeriSystemTaskEnable() override;
    unsigned GetClassId() const override { return ID_VeriSystemTaskEnable; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    // An elaboration task ($fatal, $error, $warning, $info) reports its text once per node,
    // then never again (VeriGenElab_Stat.cpp).
    unsigned StaticElaborateItem(VeriModuleItem *container, VeriLibrary *library, Array *nodes, void *unit_map,
                                 void *context, Set *pending_defparams) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintWithoutComments(std::ostream &f, unsigned level) const override;
    const char *GetName() const { return _name; }
    Array *GetArguments() const override { return _args; }
    // Strips the two marks from the packed word. A function type of 5 on an elaboration task that
    // has reported is stored as 0xC0000005, and the mask gives back 5.
    unsigned GetFunctionType() const { return _function_type & 0x3fffffffu; }
    // Bit 31: the elaboration task has reported.
    unsigned IsSystemTaskFlag31() const override { return _function_type >> 31; }
    // The marks are set by or-ing a single bit, which leaves the type and the other mark
    // untouched. No method here clears them.
    void SetSystemTaskFlag31() override { _function_type |= 1u << 31; }
    void SetElaborationTask() override { _function_type |= 1u << 30; }
    // Shifting by 30 leaves bit 31 in the result as well, so the final '& 1' is needed. Without it
    // a task that has reported but is no elaboration task would answer 2, which reads as true.
    unsigned IsElaborationTask() const override { return (_function_type >> 30) & 1; }
    // The display and message tasks whose arguments later passes may skip.
    unsigned IgnoresArguments() const;

protected:
    char *_name;
    Array *_args;
    // Bits 0 to 29 hold the function type, bit 30 marks an elaboration task and bit 31 that it has
    // reported. Assigning a new type to the whole word would erase both marks, and a lost bit 31
    // would let the message appear again.
    unsigned _function_type;
};

// ---- Timing controls ----

class VeriDelayControlStatement final : public VeriStatement {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    // The governed statement is a child of its own kind; the delay expression is swapped by the
    // method above. Neither method touches the cycle delay mark, so a '##' stays a '##' when its
    // count is replaced.
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    VeriDelayControlStatement(const VeriDelayControlStatement &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // Takes no argument for '#' against '##'. A cycle delay is marked after construction with
    // SetCycleDelay.
    VeriDelayControlStatement(VeriExpression *delay, VeriStatement *stmt);
    ~VeriDelayControlStatement() override;
    unsigned GetClassId() const override { return ID_VeriDelayControlStatement; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsDelayControlStatement() const override { return 1; }
    VeriStatement *GetStatement() const override { return _stmt; }
    VeriExpression *GetDelay() const { return _delay; }
    // A '##' cycle delay.
    void SetCycleDelay() { _is_cycle_delay = 1; }
    // With 1 the delay expression counts clocking cycles, with 0 it is an amount of time. Reading
    // GetDelay without this test would treat '##2' like '#2'.
    unsigned IsCycleDelay() const { return _is_cycle_delay; }

protected:
    VeriExpression *_delay;
    VeriStatement *_stmt;
    // A bit-field without a default initialiser, so each constructor has to give it a value.
    // SetCycleDelay can just turn it on; there is no way back to a plain delay.
    unsigned _is_cycle_delay : 1;
};

// Waits for an event and then goes on to the governed statement. Constant execution has no time in
// which an event could happen, and with no StaticExecute override the root version reports the
// statement.
class VeriEventControlStatement final : public VeriStatement {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    VeriEventControlStatement(const VeriEventControlStatement &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // An empty, non-null event Array stands for '@*'.
    VeriEventControlStatement(Array *at, VeriStatement *stmt);
    ~VeriEventControlStatement() override;
    unsigned GetClassId() const override { return ID_VeriEventControlStatement; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsEventControlStatement() const override { return 1; }
    VeriStatement *GetStatement() const override { return _stmt; }
    // For this class an empty result is meaningful: it is '@*', where the signals to wait for
    // follow from what the statement reads. Code that looks for a clock edge must not take it for
    // a missing list.
    Array *GetAt() const override { return _at; }
    unsigned GetClockIndex() const { return _clock_index; }
    void SetClockIndex(unsigned index) { _clock_index = index; }

protected:
    unsigned _clock_index; // first, to share the word the base leaves free
    // Keep null and empty apart when copying or rebuilding this list. Turning an empty Array into
    // null would make '@*' look like a statement without event control.
    Array *_at;
    VeriStatement *_stmt;
};

// In the language '->' fires at once, while '->>' schedules the trigger and may carry a delay or
// event control. The control is therefore absent for many triggers and needs a null test.
class VeriEventTrigger final : public VeriStatement {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildDelayOrEventControl(VeriDelayOrEventControl *old_node, VeriDelayOrEventControl *new_node, unsigned delete_old) override;
    VeriEventTrigger(const VeriEventTrigger &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    VeriEventTrigger(unsigned trigger_type, VeriName *event_name, VeriDelayOrEventControl *control);
    ~VeriEventTrigger() override;
    unsigned GetClassId() const override { return ID_VeriEventTrigger; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsEventTrigger() const override { return 1; }
    unsigned GetTriggerType() const { return static_cast<unsigned>(_trigger_type); }
    VeriDelayOrEventControl *GetControl() const { return _control; }
    VeriName *GetEventName() const { return _event_name; }

protected:
    int _trigger_type;
    VeriDelayOrEventControl *_control;
    VeriName *_event_name;
};

// ---- Conditional and case ----

class VeriConditionalStatement final : public VeriStatement {
public:
    // Reaches the condition. The branches are statements and go through ReplaceChildStatement,
    // even when an else branch is itself another conditional.
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    VeriConditionalStatement(const VeriConditionalStatement &node, VeriMapForCopy &id_map);
    // The node, its condition and then-part without the else part (an else-if chain copy).
    VeriConditionalStatement(const VeriConditionalStatement &node, VeriMapForCopy &id_map, unsigned without_else);
    // A chain can be copied link by link rather than by recursion: copy the first node with the
    // without_else constructor, copy the next the same way, and hang it on the first with
    // TakeElseStatement. Stack use then does not grow with the number of else-ifs.
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    VeriConditionalStatement(VeriExpression *if_expr, VeriStatement *then_stmt, VeriStatement *else_stmt);
    // Plain recursive deletion would nest one destructor call for each else-if, and a generated
    // chain with many thousand links could exhaust the stack. Keep the walk along the else parts
    // flat when changing this.
    ~VeriConditionalStatement() override;
    unsigned GetClassId() const override { return ID_VeriConditionalStatement; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintWithoutComments(std::ostream &f, unsigned level) const override;
    VeriExpression *GetIfExpr() const override { return _if_expr; }
    VeriStatement *GetThenStatement() const override { return _then_stmt; }
    // An else-if has no node type of its own. 'if (a) x; else if (b) y; else z;' is a conditional
    // whose else part is a second conditional, and that one's else part is z.
    VeriStatement *GetElseStatement() const override { return _else_stmt; }
    // The else part of a conditional made without one (the parser reads else-if chains from
    // the left); taken.
    void TakeElseStatement(VeriStatement *else_stmt) { _else_stmt = else_stmt; }

protected:
    VeriExpression *_if_expr;
    VeriStatement *_then_stmt;
    // TakeElseStatement stores over this pointer without deleting what it held. It is meant for a
    // node whose else part is still null; calling it on a complete conditional would lose the old
    // branch.
    VeriStatement *_else_stmt;
};

// Two codes describe the statement. One is fixed by the constructor and read with GetCaseStyle;
// the other holds the later 'inside' or 'matches' token and is read with GetCaseType.
class VeriCaseStatement final : public VeriStatement {
public:
    // Reaches the selecting expression. The labels and the statement of each item hang below a
    // VeriCaseItem, so they are not direct children of this node.
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildCaseItem(VeriCaseItem *old_node, VeriCaseItem *new_node, unsigned delete_old) override;
    VeriCaseStatement(const VeriCaseStatement &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    VeriCaseStatement(unsigned case_style, VeriExpression *cond, Array *case_items);
    ~VeriCaseStatement() override;
    unsigned GetClassId() const override { return ID_VeriCaseStatement; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    // Answers the constructor's value. SetCaseStyle writes the other word, so this result does not
    // change after a call to it; use GetCaseType to read that token back.
    unsigned GetCaseStyle() const override { return static_cast<unsigned>(_case_style); }
    VeriExpression *GetCondition() const { return _cond; }
    Array *GetCaseItems() const { return _case_items; }
    // Comments from the last item's line on are that item's statement's (they come after
    // its ';', read when `endcase` is).
    unsigned AddCommentsToLastStatement(Array *comments) override;
    // The 'inside' (529) or 'matches' (585) of 'case (...) inside'.
    void SetCaseStyle(unsigned token) { _case_type = (_case_type & ~0x3fffffffu) | (token & 0x3fffffffu); }
    // Same effect as SetCaseStyle. Either call replaces the low 30 bits and keeps the top two:
    // with 0x80000000 stored, setting 529 gives 0x80000211.
    void SetCaseType(unsigned token) { SetCaseStyle(token); }
    // Removes the top two bits again, so 0x80000211 comes back as 529. Comparing the raw word with
    // a token would fail as soon as one of those bits is set.
    unsigned GetCaseType() const { return _case_type & 0x3fffffffu; }
    // Consumes full_case, parallel_case, infer_onehot_mux and case of the pragma map the
    // scanner collected for the statement; the other entries stay.
    void ApplyCasePragmas(Map *pragmas);
    // Forwards to ApplyCasePragmas and so changes the caller's map: the entries used for this
    // statement are taken out of it. Despite the name it does not store the map.
    void SetCasePragmas(Map *pragmas) { ApplyCasePragmas(pragmas); }
    // In synthesis practice full_case promises that the items cover each value that can occur, so
    // an unlisted value needs no latch to hold the old result. It changes what is built, not what
    // the simulator does.
    unsigned IsFullCase() const;
    // In synthesis practice parallel_case promises that at most one item matches at a time, so the
    // items need no priority logic between them. It says nothing about uncovered values, which are
    // the subject of full_case.
    unsigned IsParallelCase() const;

protected:
    int _case_style;
    VeriExpression *_cond;
    Array *_case_items;
    // Bits 0 to 29 hold the 'inside' or 'matches' token, and the top two bits are carried along
    // unchanged by SetCaseStyle. Write the token through that method, since a direct assignment
    // would clear them.
    unsigned _case_type;
};

// ---- Loops ----

// Every loop declares " loop_label" and " continue_label" in its scope, once.
class VeriLoop : public VeriStatement {
public:
    // Final, so for each loop this method is about the body. The statements in a for header are
    // kept as module items and are swapped through VeriFor::ReplaceChildModuleItem.
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) final;
    VeriLoop(const VeriLoop &node, VeriMapForCopy &id_map);
    ~VeriLoop() override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriStatement *GetStatement() const final { return _stmt; }
    // Answers the loop's own scope and, unlike the root version, does not turn to the label's
    // scope when there is none. Final, so no kind of loop behaves differently.
    VeriScope *LocalScope() const final { return _scope; }

protected:
    // Protected, because a loop is made as one of the concrete kinds. The body and the scope are
    // handed over together and are owned by the node from then on.
    VeriLoop(VeriStatement *stmt, VeriScope *scope);

    VeriStatement *_stmt;
    // Holds the two labels that jumps out of or within the loop can aim at. Their names begin with
    // a space, which no Verilog identifier can contain, so a name in the user's code cannot clash
    // with them.
    VeriScope *_scope;
};

class VeriForever final : public VeriLoop {
public:
    VeriForever(const VeriForever &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    VeriForever(VeriStatement *stmt, VeriScope *scope) : VeriLoop(stmt, scope) {}
    unsigned GetClassId() const override { return ID_VeriForever; }
    // The node has no condition to test, so nothing in it ends the repetition. Leaving the loop
    // depends on something in the body, such as break, return or disable.
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
};

// Repeat count, while or do-while condition.
class VeriConditionLoop : public VeriLoop {
public:
    // Final, so the count of a repeat and the condition of a while or do-while are replaced by the
    // same code.
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) final;
    VeriConditionLoop(const VeriConditionLoop &node, VeriMapForCopy &id_map);
    void Resolve(VeriScope *scope, unsigned context) final;
    ~VeriConditionLoop() override;
    VeriExpression *GetCondition() const { return _cond; }

protected:
    VeriConditionLoop(VeriExpression *cond, VeriStatement *stmt, VeriScope *scope)
        : VeriLoop(stmt, scope), _cond(cond) {}

    // One field with two meanings. For repeat it is a number of rounds, for while and do-while a
    // truth value tested again each round; check the class id before treating it as either.
    VeriExpression *_cond;
};

class VeriRepeat final : public VeriConditionLoop {
public:
    VeriRepeat(const VeriRepeat &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    VeriRepeat(VeriExpression *count, VeriStatement *stmt, VeriScope *scope) : VeriConditionLoop(count, stmt, scope) {}
    unsigned GetClassId() const override { return ID_VeriRepeat; }
    // The count is read once on entry, so 'repeat (n) n = n - 1;' with n at 4 runs the body four
    // times. Testing it again each round would stop after two. An unknown count is treated as zero
    // by the language.
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintWithoutComments(std::ostream &f, unsigned level) const override;
};

class VeriWhile final : public VeriConditionLoop {
public:
    VeriWhile(const VeriWhile &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    VeriWhile(VeriExpression *cond, VeriStatement *stmt, VeriScope *scope) : VeriConditionLoop(cond, stmt, scope) {}
    unsigned GetClassId() const override { return ID_VeriWhile; }
    // The test comes before the body, so a condition that is false at the start gives no round at
    // all. That is the one difference in meaning from VeriDoWhile, which holds the same parts.
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
};

class VeriDoWhile final : public VeriConditionLoop {
public:
    VeriDoWhile(const VeriDoWhile &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // The condition comes first in the argument list although it stands after the body in the
    // source, to match the other condition loops.
    VeriDoWhile(VeriExpression *cond, VeriStatement *stmt, VeriScope *scope) : VeriConditionLoop(cond, stmt, scope) {}
    unsigned GetClassId() const override { return ID_VeriDoWhile; }
    // The body runs before the first test, so even 'do x = x + 1; while (0);' adds one. A continue
    // in the body goes on to the test and does not skip it.
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
};

class VeriFor final : public VeriLoop {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    // Both header lists hold module items, since an initial part may be a declaration such as 'int
    // i = 0' and not a statement. This is the method for swapping an entry there; the body goes
    // through VeriLoop.
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    VeriFor(const VeriFor &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // Takes the header parts as lists, as needed for 'for (int i = 0, j = 9; i < j; i++, j--)'.
    VeriFor(Array *initials, VeriExpression *cond, Array *reps, VeriStatement *stmt, VeriScope *scope);
    // For a header with a single start and a single step. The class has no field for a lone item,
    // so readers find them through GetInitials and GetRepetitions as with the other constructor.
    VeriFor(VeriModuleItem *initial, VeriExpression *cond, VeriStatement *rep, VeriStatement *stmt, VeriScope *scope);
    ~VeriFor() override;
    unsigned GetClassId() const override { return ID_VeriFor; }
    // The order is initial parts once, then condition, body and repetitions in turn. A continue
    // ends the body early but still has to reach the repetitions; skipping them would leave the
    // loop variable unchanged and the loop endless.
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    Array *GetInitials() const { return _initials; }
    VeriExpression *GetCondition() const { return _cond; }
    Array *GetRepetitions() const { return _reps; }

protected:
    Array *_initials;
    // SystemVerilog lets each part of the header be left out, as in 'for (;;)', where a missing
    // condition counts as true. Do not take an absent condition for a false one.
    VeriExpression *_cond;
    Array *_reps;
};

class VeriForeach final : public VeriLoop {
public:
    // Reaches the name of the array being walked. The loop variables are identifiers, not names,
    // and have no replacement method here.
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    VeriForeach(const VeriForeach &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // The loop variables belong to the scope; only the Array is taken over.
    VeriForeach(VeriName *array, Array *loop_indexes, VeriStatement *stmt, VeriScope *scope);
    ~VeriForeach() override;
    unsigned GetClassId() const override { return ID_VeriForeach; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    // Declares the loop variables' kinds and index types from the array (idempotent).
    void ResolveLoopVariables(VeriScope *scope, unsigned context);
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriName *GetArrayName() const { return _array; }
    // The variables follow the dimensions of the array by position: in 'foreach (a[i, j])' i runs
    // over the first and j over the second. Reordering or closing up the list would bind a
    // variable to the wrong dimension.
    Array *GetLoopIndexes() const { return _loop_indexes; }
    Array *GetImplicitDecls() const { return _implicit_decls; }

protected:
    VeriName *_array;
    // The Array is owned but its elements are not. Deleting them along with it would free each
    // loop variable a second time when the scope goes.
    Array *_loop_indexes;
    Array *_implicit_decls;
};

// ---- Waits, disable, blocks ----

class VeriWait final : public VeriStatement {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    VeriWait(const VeriWait &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // 'wait' tests a level: if the condition already holds, execution goes straight on, whereas
    // '@' waits for the next change. It has no constant execution of its own, so the root version
    // reports it.
    VeriWait(VeriExpression *cond, VeriStatement *stmt);
    ~VeriWait() override;
    unsigned GetClassId() const override { return ID_VeriWait; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriStatement *GetStatement() const override { return _stmt; }
    VeriExpression *GetCondition() const { return _cond; }

protected:
    VeriExpression *_cond;
    VeriStatement *_stmt;
};

class VeriWaitOrder final : public VeriStatement {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    VeriWaitOrder(const VeriWaitOrder &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // The order of the events is part of the meaning: wait_order(a, b, c) succeeds when they occur
    // as listed. Do not sort the list or drop entries from it.
    VeriWaitOrder(Array *events, VeriStatement *then_stmt, VeriStatement *else_stmt);
    ~VeriWaitOrder() override;
    unsigned GetClassId() const override { return ID_VeriWaitOrder; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    Array *GetEvents() const { return _events; }
    VeriStatement *GetThenStatement() const override { return _then_stmt; }
    // The branch for events that occur out of the listed order. When it is missing, the language
    // makes such a failure a run-time error, so an absent else part is not the same as an empty
    // one.
    VeriStatement *GetElseStatement() const override { return _else_stmt; }

protected:
    Array *_events;
    VeriStatement *_then_stmt;
    VeriStatement *_else_stmt;
};

// 'disable name' ('disable fork' has no name).
class VeriDisable final : public VeriStatement {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    VeriDisable(const VeriDisable &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    explicit VeriDisable(VeriName *task_block_name);
    ~VeriDisable() override;
    unsigned GetClassId() const override { return ID_VeriDisable; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    // Null for 'disable fork', which stops the child processes of the current one instead of a
    // named block or task. Test it before resolving or printing the name.
    VeriName *GetTaskBlockName() const { return _task_block_name; }

protected:
    VeriName *_task_block_name;
};

// begin ... end.
class VeriSeqBlock : public VeriStatement {
public:
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) final;
    // Final, as is the method above, so fork blocks share them. Declarations and statements are in
    // separate lists, and an item is looked for in the list that fits its kind.
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) final;
    VeriSeqBlock(const VeriSeqBlock &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    VeriSeqBlock(VeriIdDef *block_id, Array *decl_items, Array *stmts, VeriScope *scope);
    ~VeriSeqBlock() override;
    unsigned GetClassId() const override { return ID_VeriSeqBlock; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    // Final, so a fork goes through the same usage code as a begin block. Since the branches of a
    // fork run side by side, anything here that relies on statement order has to ask IsParBlock.
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) final;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsSeqBlock() const override { return 1; }
    VeriIdDef *GetId() const final { return _block_id; }
    // Forgets the link without deleting the identifier, which belongs to the scope that declares
    // it. Use it when that scope goes first, so that the block is not left with a dangling
    // pointer.
    void ResetId() final { _block_id = nullptr; }
    // The block takes the identifier; it owns the block's scope from then on.
    void SetId(VeriIdDef *id) final;
    // Does not fall back to the label's scope as the root version does. For a labelled block made
    // without a scope the answer is null.
    VeriScope *LocalScope() const final { return _scope; }
    Array *GetDeclItems() const final { return _decl_items; }
    Array *GetStatements() const final { return _stmts; }
    unsigned AddDeclItem(VeriModuleItem *item, unsigned position, unsigned no_resolve) final;
    unsigned AddStatement(VeriModuleItem *item, unsigned position, unsigned no_resolve) final;
    // A comment on the block's last line goes to its last statement.
    unsigned AddCommentsToLastStatement(Array *comments) override;

protected:
    // The checks of an unnamed block's declarations and of empty statements.
    VeriSeqBlock(VeriIdDef *block_id, Array *decl_items, Array *stmts, VeriScope *scope, const char *what);

    // A link, not a child. An unnamed block has none, so test for null before asking for its name.
    VeriIdDef *_block_id;
    // Kept apart from the statements because the language wants a block's declarations ahead of
    // its first statement. Use AddDeclItem and AddStatement so that a new item lands in the right
    // list.
    Array *_decl_items;
    Array *_stmts;
    // Owned by the block even when a label refers to it as well. That is the reason for
    // DeleteOwnScope in the root class: deleting the scope directly would leave the label pointing
    // at freed memory.
    VeriScope *_scope;
};

// fork ... join / join_any / join_none.
class VeriParBlock final : public VeriSeqBlock {
public:
    VeriParBlock(const VeriParBlock &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // The closing token tells how long the parent waits: for all branches with join, for the first
    // to finish with join_any, and not at all with join_none.
    VeriParBlock(VeriIdDef *block_id, Array *decl_items, Array *stmts, VeriScope *scope, unsigned closing_token);
    unsigned GetClassId() const override { return ID_VeriParBlock; }
    // Goes past VeriSeqBlock's version to the root one, which reports the statement. The inherited
    // code would run the branches one after another, and that is not what a fork means.
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override { return VeriStatement::StaticExecute(frame, quiet); }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    // Although the class derives from VeriSeqBlock, it answers 0 here and 1 to IsParBlock. Use
    // these queries to tell the kinds apart, because a cast to VeriSeqBlock succeeds for both.
    unsigned IsSeqBlock() const override { return 0; }
    unsigned IsParBlock() const override { return 1; }
    // Returns 0 and leaves the Array untouched, so the comments stay with the caller. In a fork
    // the last branch in the text has no special place in the execution.
    unsigned AddCommentsToLastStatement(Array *) override { return 0; }
    unsigned GetClosingToken() const { return static_cast<unsigned>(_closing_token); }
    void Resolve(VeriScope *scope, unsigned context) override;

protected:
    int _closing_token;
};

// The empty statement ';'.
class VeriNullStatement final : public VeriStatement {
public:
    VeriNullStatement(const VeriNullStatement &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    VeriNullStatement() {}
    unsigned GetClassId() const override { return ID_VeriNullStatement; }
    // Doing nothing is a valid constant execution. Without this override the root version would
    // report the ';' in 'if (a) ; else x = 1;' and a function containing it could not be
    // evaluated.
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintWithoutComments(std::ostream &f, unsigned level) const override;
    // Lets a caller tell a written ';' from an absent statement, which is a null pointer. An 'else
    // ;' thus has an else part, and dropping it could attach a later else to the wrong if when the
    // text is printed.
    unsigned IsNullStatement() const override { return 1; }
};

// ---- Assertions, jumps, checker instances ----

class VeriAssertion final : public VeriStatement {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    // The pass and the fail action are both reached here. The property expression goes through the
    // method above.
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    VeriAssertion(const VeriAssertion &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // A property type of 'final' (528) is an immediate, deferred assertion.
    VeriAssertion(unsigned keyword, unsigned property_type, VeriExpression *property_spec, VeriStatement *then_stmt,
                  VeriStatement *else_stmt, unsigned is_deferred);
    ~VeriAssertion() override;
    unsigned GetClassId() const override { return ID_VeriAssertion; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    // assert, assume, cover, restrict or expect.
    unsigned GetAssertCoverProperty() const { return _keyword & 0x7fffffffu; }
    // Bit 31 lies on top of the keyword token, so compare the keyword through
    // GetAssertCoverProperty. The raw word of an immediate assertion does not equal its token.
    unsigned IsImmediate() const { return _keyword >> 31; }
    // The type has 27 bits and the deferred mark sits directly above it. A deferred assertion of
    // type 528 is stored as 0x8000210; the mask gives back 528 and IsDeferredAssertion answers 1.
    unsigned GetPropertyType() const { return _property_word & 0x7ffffffu; }
    unsigned IsConcurrentAssertion() const override;
    unsigned IsDeferredAssertion() const override { return (_property_word >> 27) & 1; }
    VeriExpression *GetPropertySpec() const override { return _property_spec; }
    VeriStatement *GetThenStatement() const override { return _then_stmt; }
    // In the language a cover statement has a pass action only and a restrict property has no
    // actions at all, so null is normal here and does not point to a damaged node.
    VeriStatement *GetElseStatement() const override { return _else_stmt; }
    VeriExpression *GetInferredClock() const override { return _inferred_clock; }
    void SetImmediate() override { _keyword |= 1u << 31; }
    // Sets the same bit as SetImmediate, so either call makes IsImmediate answer 1. No method here
    // clears it again.
    void SetAssertionStatementFlag() override { _keyword |= 1u << 31; }
    void SetTag(int tag) override { _tag = tag; }
    int GetTag() const override { return _tag; }
    int GetAssertionCode() const override { return _assertion_code; }
    void SetAssertionCode(int code) override { _assertion_code = code; }
    void *GetAssertionLink() const override { return _assertion_link; }
    // An untyped pointer that this header stores and hands back. Setter and reader have to agree
    // on the type it stands for, as nothing here checks it.
    void SetAssertionLink(void *link) { _assertion_link = link; }
    // Bits 29 (several clocks), 30 (default clocked) and 31 (has disable iff).
    unsigned IsAssertionFlag(unsigned bit) const { return (_property_word >> bit) & 1; }
    // Any bit outside 29 to 31 is ignored: bit 30 ors in 0x40000000, while bit 3 ors in 0 and
    // leaves the property type whole. The range test also comes before the shift, so a number of
    // 32 or more does no harm. IsAssertionFlag has no such test and needs a bit below 32.
    void SetAssertionFlag(unsigned bit) { _property_word |= (bit >= 29 && bit <= 31) ? 1u << bit : 0; }
    unsigned IsAssertionFlag29() const { return IsAssertionFlag(29); }
    unsigned IsAssertionFlag30() const { return IsAssertionFlag(30); }
    unsigned IsAssertionFlag31() const { return IsAssertionFlag(31); }
    void SetAssertionFlag29() { SetAssertionFlag(29); }
    void SetAssertionFlag30() { SetAssertionFlag(30); }
    void SetAssertionFlag31() { SetAssertionFlag(31); }

protected:
    unsigned _keyword;         // bits 0-30 keyword token, bit 31 immediate
    unsigned _property_word;   // bits 0-26 property type, 27 deferred, 29-31 resolve marks
    int _tag;
    VeriExpression *_property_spec;
    VeriStatement *_then_stmt;
    VeriStatement *_else_stmt;
    VeriExpression *_inferred_clock;
    int _assertion_code;
    void *_assertion_link;
};

// return, break, continue.
class VeriJumpStatement final : public VeriStatement {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriJumpStatement(const VeriJumpStatement &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // Only a return can carry an expression; break and continue have none, and neither does a
    // return from a task or void function.
    VeriJumpStatement(unsigned jump_token, VeriExpression *expr);
    ~VeriJumpStatement() override;
    unsigned GetClassId() const override { return ID_VeriJumpStatement; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned GetJumpToken() const { return static_cast<unsigned>(_jump_token); }
    // Null is an ordinary answer: it covers break, continue and a bare return. Look at
    // GetJumpToken before deciding that a value is missing.
    VeriExpression *GetExpression() const override { return _expr; }
    VeriIdDef *GetJumpTarget() const { return _jump_target; }
    // Overwrites the link without deleting the old target. The identifier belongs to the scope
    // that declares it, and deleting it with the statement would break other jumps to the same
    // place.
    void SetJumpTarget(VeriIdDef *target) { _jump_target = target; }

    // The returned value against the return type of the function (VeriStatement_Checks.cpp).
    void CheckReturnValue(VeriIdDef *function);

protected:
    int _jump_token;
    VeriExpression *_expr;
    // An identifier declared outside this node, so a copied jump has to be linked to the copied
    // loop or function. Left on the original, it would dangle once that tree is deleted.
    VeriIdDef *_jump_target;
};

// A checker instantiation inside procedural code.
class VeriSequentialInstantiation final : public VeriStatement {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildInstId(VeriInstId *old_node, VeriInstId *new_node, unsigned delete_old) override;
    VeriSequentialInstantiation(const VeriSequentialInstantiation &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // An instantiation has at least one instance, so the first comes apart from the optional
    // others. GetIds and GetInstances present them as a single list.
    VeriSequentialInstantiation(VeriName *unit_name, VeriIdDef *first, Array *more_insts);
    ~VeriSequentialInstantiation() override;
    unsigned GetClassId() const override { return ID_VeriSequentialInstantiation; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    // The node is a statement and an instantiation at once. Code that collects instantiated units
    // must look inside procedural code as well as among the module items, or it misses these.
    unsigned IsInstantiation() const override { return 1; }
    VeriName *GetModuleName() const override { return _unit_name; }
    const char *GetInstantiatedUnitName() const override;
    // The checker instantiated, looked up as for a module instantiation; null when none.
    VeriModule *GetInstantiatedUnit() const;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    // Points at a member of this node, so the result is not null and must not be deleted by the
    // caller. The const_cast gives write access even through a const node, so a change to the
    // returned Array changes the statement.
    Array *GetIds() const override { return const_cast<Array *>(&_insts); }
    Array *GetInstances() const override { return const_cast<Array *>(&_insts); }
    VeriLibrary *GetLibrary() const override { return _library; }
    // Replaces a library link without touching the unit name. GetInstantiatedUnit does a lookup
    // instead of returning a stored module, so no pointer to the checker has to be refreshed here.
    void SetLibrary(VeriLibrary *library) override { _library = library; }
    void UpdateLibraryReference(VeriLibrary *library, VeriScope *scope) override;
    void CollectInstantiatedUnits(Set *names, Set *visited, Set *defined) override;

protected:
    VeriName *_unit_name;
    // Held by value, unlike the other lists in this header, which are pointers. It exists as long
    // as the node does and needs no null test.
    Array _insts;
    VeriLibrary *_library;
};

// ---- Calls with a 'with' clause ----

class VeriWithStmt : public VeriStatement {
public:
    VeriWithStmt(const VeriWithStmt &node, VeriMapForCopy &id_map);
    ~VeriWithStmt() override;
    void Accept(VeriVisitor &visitor) override;
    VeriStatement *GetWithLeft() const final { return _left; }
    // Answers the scope of the with clause itself and does not fall back to the label's. It is
    // null until SetScope is called.
    VeriScope *LocalScope() const final { return _scope; }
    void SetScope(VeriScope *scope);
    // Each concrete class overrides one of these two queries: a constraint block for randomize
    // calls, an expression for array methods. The one that is not null shows which form of 'with'
    // the node has.
    virtual Array *GetConstraintBlock() const { return nullptr; }
    virtual VeriExpression *GetArrayMethodWith() const { return nullptr; }

protected:
    // The scope is left null and supplied later through SetScope. Code that runs in between must
    // not count on LocalScope having an answer.
    explicit VeriWithStmt(VeriStatement *left) : _left(left), _scope(nullptr) {}

    // The call in front of 'with', kept as a complete statement with its own name and arguments. A
    // search for the called task from this node goes through GetWithLeft first, since GetTaskName
    // is not overridden here.
    VeriStatement *_left;
    // In 'q.sort with (item.x)' the name item is the implicit iterator and has no meaning outside
    // the clause. Names of this kind need a scope separate from the one around the statement.
    VeriScope *_scope;
};

class VeriArrayMethodCall final : public VeriWithStmt {
public:
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriArrayMethodCall(const VeriArrayMethodCall &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // Takes the call and the expression behind 'with', as in 'q.sort with (item.x)'. No scope is
    // passed, so it has to follow through SetScope.
    VeriArrayMethodCall(VeriStatement *left, VeriExpression *with_expr);
    ~VeriArrayMethodCall() override;
    unsigned GetClassId() const override { return ID_VeriArrayMethodCall; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintWithoutComments(std::ostream &f, unsigned level) const override;
    VeriExpression *GetArrayMethodWith() const override { return _with_expr; }
    void Resolve(VeriScope *scope, unsigned context) override;
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;

protected:
    VeriExpression *_with_expr;
};

// 'randomize(...) with {...}' as a statement.
class VeriInlineConstraintStmt final : public VeriWithStmt {
public:
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriInlineConstraintStmt(const VeriInlineConstraintStmt &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // Takes the constraints but no identifier list. The names of 'with (a, b) {...}' are added
    // later with SetWithIdentifiers.
    VeriInlineConstraintStmt(VeriStatement *left, Array *constraint_block);
    ~VeriInlineConstraintStmt() override;
    unsigned GetClassId() const override { return ID_VeriInlineConstraintStmt; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintWithoutComments(std::ostream &f, unsigned level) const override;
    unsigned IsInlineConstraintStmt() const override { return 1; }
    unsigned VarUsage(VeriVarUsageContext *context, unsigned state) override;
    Array *GetConstraintBlock() const override { return _constraint_block; }
    Array *GetIdList() const { return _id_list; }
    // Replaces the identifier list of 'with (a, b)'; an element that is no plain
    // reference is a syntax error.
    void SetWithIdentifiers(Array *id_list);
    void SetIdentifierList(Array *id_list) { SetWithIdentifiers(id_list); }

protected:
    // In the language the list limits which names are looked up in the randomized object: with
    // 'randomize() with (x) { x < y; }' x is sought there first and y in the local scope. Losing
    // the list can silently change what y refers to.
    Array *_id_list;
    Array *_constraint_block;
};

// ---- Randsequence ----

class VeriRandsequence final : public VeriStatement {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildProduction(VeriProduction *old_node, VeriProduction *new_node, unsigned delete_old) override;
    VeriRandsequence(const VeriRandsequence &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // The productions refer to each other by name, so a rule may use one that comes later in the
    // list. All of them have to be declared in the scope before the rules can be resolved.
    VeriRandsequence(VeriName *start_prod, Array *productions, VeriScope *scope);
    ~VeriRandsequence() override;
    unsigned GetClassId() const override { return ID_VeriRandsequence; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriScope *LocalScope() const override { return _scope; }
    // The name is optional in the source. Without it the language starts with the first
    // production, so the order of the production list matters in that case.
    VeriName *GetStartProduction() const { return _start_prod; }
    Array *GetProductions() const { return _productions; }

protected:
    VeriName *_start_prod;
    Array *_productions;
    VeriScope *_scope;
};

// The '{ ... }' code block of a production rule.
class VeriCodeBlock final : public VeriStatement {
public:
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    VeriCodeBlock(const VeriCodeBlock &node, VeriMapForCopy &id_map);
    VeriStatement *CopyStmt(VeriMapForCopy &id_map) const override;
    // Takes no block identifier, unlike VeriSeqBlock: the braces of a production cannot be named.
    VeriCodeBlock(Array *decl_items, Array *stmts, VeriScope *scope);
    ~VeriCodeBlock() override;
    unsigned GetClassId() const override { return ID_VeriCodeBlock; }
    unsigned StaticExecute(VeriConstEvalFrame *frame, unsigned quiet) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    // Does not fall back to the label's scope, so a block made without a scope answers null.
    VeriScope *LocalScope() const override { return _scope; }
    Array *GetDeclItems() const override { return _decl_items; }
    // The class does not derive from VeriSeqBlock and has no IsSeqBlock override. A walk that
    // descends only into begin and fork blocks misses these statements; asking GetStatements works
    // for all three kinds.
    Array *GetStatements() const override { return _stmts; }
    unsigned AddDeclItem(VeriModuleItem *item, unsigned position, unsigned no_resolve) override;
    // Adds to the statement list, while AddDeclItem adds to the declarations. They mirror the
    // methods of VeriSeqBlock, so code that inserts items through the virtual calls need not know
    // which kind of block it has.
    unsigned AddStatement(VeriModuleItem *item, unsigned position, unsigned no_resolve) override;

protected:
    Array *_decl_items;
    Array *_stmts;
    VeriScope *_scope;
};

#endif
