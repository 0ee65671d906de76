// Statements of the VHDL parse tree. The base holds the label (owned) and the postponed mark;
// the concurrent statements (processes, blocks, instantiations, generates, concurrent
// assignments and calls) and the sequential ones (waits, assertions, reports, signal, force,
// release and variable assignments, calls, if, case, loops, next, exit, return, null and the
// sequential block) own their parts; those that open a declarative region own its scope.
#ifndef DRAVIK_VHDL_STATEMENT_H
#define DRAVIK_VHDL_STATEMENT_H

#include "VhdlExpression.h"

class Array;
class VhdlBlockGenerics;
class VhdlBlockPorts;
class VhdlDelayMechanism;
class VhdlIdDef;
class VhdlIterScheme;
class VhdlName;
class VhdlOptions;
class Set;
class VhdlScope;

class VhdlStatement : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlStatement(LineFileWord location = 0) : VhdlTreeNode(location) {}
    // Deletes the label too.
    ~VhdlStatement() override;
    void CollectChildren(VhdlChildren &children) const override;

    // ---- Labels ----
    VhdlIdDef *GetLabel() const { return _label; }
    unsigned IsPostponed() const { return _postponed == 343; }
    // Stores the postponed code, checks a closing name met before against the label and
    // links the label (null: none) to the statement.
    void SetLabel(VhdlIdDef *label, unsigned postponed);
    // Links a label to a statement that has none.
    void AttachLabel(VhdlIdDef *label);
    // Deletes the label.
    void ClearLabel();
    // The label is being deleted: the statement no longer has it.
    void ForgetLabel() { _label = nullptr; }
    // The name after "end": kept until the label is known.
    void CheckClosingLabel(VhdlName *closing) override;
    // The closing name kept while the statement had no label; the caller owns it.
    VhdlName *TakeClosingLabel();

    // ---- Kinds ----
    virtual unsigned IsSeqBlockStatement() const { return 0; }
    // The instantiated unit of a component instantiation; null for other statements.
    virtual VhdlName *GetInstantiatedUnit() const { return nullptr; }

private:
    VhdlIdDef *_label = nullptr;
    VhdlName *_closing = nullptr;
    unsigned _postponed = 0;
};

// ==== Concurrent statements ====

class VhdlProcessStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlProcessStatement(Array *sensitivity_list, Array *decls, Array *stmts, VhdlScope *scope);
    ~VhdlProcessStatement() override;
    VHDL_CLASS_TAG(0xc0000004u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlScope *LocalScope() const override { return _scope; }
    Array *GetSensitivityList() const { return _sensitivity_list; }
    Array *GetDeclPart() const { return _decl_part; }
    Array *GetStatementPart() const { return _statement_part; }

private:
    Array *_sensitivity_list;
    Array *_decl_part;
    Array *_statement_part;
    VhdlScope *_scope;
};

class VhdlBlockStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlBlockStatement(VhdlExpression *guard, VhdlBlockGenerics *generics, VhdlBlockPorts *ports, Array *decls,
                       Array *stmts, VhdlScope *scope);
    ~VhdlBlockStatement() override;
    VHDL_CLASS_TAG(0xc0000005u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlScope *LocalScope() const override { return _scope; }
    VhdlExpression *GetGuard() const { return _guard; }
    VhdlBlockGenerics *GetGenerics() const { return _generics; }
    VhdlBlockPorts *GetPorts() const { return _ports; }
    Array *GetDeclPart() const { return _decl_part; }
    Array *GetStatementPart() const { return _statement_part; }
    // The implicit signal "guard" of a guarded block (owned).
    void SetGuardId(VhdlIdDef *guard) { _guard_id = guard; }
    VhdlIdDef *GetGuardId() const { return _guard_id; }

private:
    VhdlExpression *_guard;
    VhdlBlockGenerics *_generics;
    VhdlBlockPorts *_ports;
    Array *_decl_part;
    Array *_statement_part;
    VhdlScope *_scope;
    VhdlIdDef *_guard_id = nullptr;
};

class VhdlComponentInstantiationStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlComponentInstantiationStatement(VhdlName *instantiated_unit, Array *generic_map, Array *port_map);
    ~VhdlComponentInstantiationStatement() override;
    VHDL_CLASS_TAG(0xc000002cu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *GetInstantiatedUnit() const override { return _instantiated_unit; }
    Array *GetGenericMapAspect() const { return _generic_map; }
    Array *GetPortMapAspect() const { return _port_map; }
    // The statement instantiates the unit (owned from here; the old name is deleted) with the
    // values it holds: the generic map goes.
    void RebindInstantiatedUnit(VhdlName *unit);

private:
    VhdlName *_instantiated_unit;
    Array *_generic_map;
    Array *_port_map;
};

class VhdlProcedureCallStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlProcedureCallStatement(VhdlName *call);
    ~VhdlProcedureCallStatement() override;
    VHDL_CLASS_TAG(0xc0000033u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *GetCall() const { return _call; }

private:
    VhdlName *_call;
};

// A generate statement, or one alternative of an if or case generate.
class VhdlGenerateStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlGenerateStatement(VhdlIterScheme *scheme, Array *decls, Array *stmts, VhdlScope *scope,
                          LineFileWord body_location);
    ~VhdlGenerateStatement() override;
    VHDL_CLASS_TAG(0xc0000059u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlScope *LocalScope() const override { return _scope; }
    VhdlIterScheme *GetScheme() const { return _scheme; }
    Array *GetDeclPart() const { return _decl_part; }
    Array *GetStatementPart() const { return _statement_part; }
    LineFileWord GetBodyLocation() const { return _body_location; }
    // The name after the "end" of the alternative: compared with the alternative's label.
    void CheckAlternativeEndLabel(VhdlName *end_label);
    // Links an elsif or else alternative to this if-generate; answers the statement that stands
    // for the whole if-generate (an if-elsif generate made from this one at the first).
    virtual VhdlGenerateStatement *AddAlternative(VhdlGenerateStatement *alternative);
    // Declares the labels of the alternatives in the region of the whole statement, whose
    // names the set holds: a label there already is refused, an outer name is only hidden.
    virtual void DeclareAlternativeLabels(Set &region);
    // The last alternative (this one for a plain generate).
    virtual VhdlGenerateStatement *LastAlternative() { return this; }
    void ForgetParts();

protected:
    VhdlIterScheme *_scheme;
    Array *_decl_part;
    Array *_statement_part;
    VhdlScope *_scope;
    LineFileWord _body_location;
};

// if ... generate with elsif and else alternatives (VHDL-2008).
class VhdlIfElsifGenerateStatement : public VhdlGenerateStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    // Takes over the parts of the first alternative.
    explicit VhdlIfElsifGenerateStatement(VhdlGenerateStatement *first);
    ~VhdlIfElsifGenerateStatement() override;
    VHDL_CLASS_TAG(0xc00000b9u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlGenerateStatement *AddAlternative(VhdlGenerateStatement *alternative) override;
    void DeclareAlternativeLabels(Set &region) override;
    VhdlGenerateStatement *LastAlternative() override;
    Array *GetElsifList() const { return _elsif_list; }
    VhdlGenerateStatement *GetElseAlternative() const { return _else; }

private:
    Array *_elsif_list = nullptr;
    VhdlGenerateStatement *_else = nullptr;
};

class VhdlCaseGenerateStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlCaseGenerateStatement(VhdlExpression *expr, Array *alternatives);
    ~VhdlCaseGenerateStatement() override;
    VHDL_CLASS_TAG(0xc00000bau)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlExpression *GetExpression() const { return _expr; }
    Array *GetAlternatives() const { return _alternatives; }
    void DeclareAlternativeLabels(Set &region);

private:
    VhdlExpression *_expr;
    Array *_alternatives;
};

class VhdlConditionalSignalAssignment : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlConditionalSignalAssignment(VhdlExpression *target, VhdlOptions *options, Array *conditional_waveforms,
                                    VhdlDelayMechanism *delay);
    ~VhdlConditionalSignalAssignment() override;
    VHDL_CLASS_TAG(0xc00000a2u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned NeedsSaveRegistration() const override { return 0; }
    void CollectChildren(VhdlChildren &children) const override;
    VhdlExpression *GetTarget() const { return _target; }
    Array *GetConditionalWaveforms() const { return _conditional_waveforms; }

    VhdlOptions *GetOptions() const { return _options; }
    VhdlDelayMechanism *GetDelayMechanism() const { return _delay; }
private:
    VhdlExpression *_target;
    VhdlOptions *_options;
    VhdlDelayMechanism *_delay;
    Array *_conditional_waveforms;
};

class VhdlSelectedSignalAssignment : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSelectedSignalAssignment(VhdlExpression *expr, VhdlExpression *target, VhdlOptions *options,
                                 Array *selected_waveforms, VhdlDelayMechanism *delay, unsigned matching);
    ~VhdlSelectedSignalAssignment() override;
    VHDL_CLASS_TAG(0xc000004du)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    VhdlExpression *GetTarget() const { return _target; }
    unsigned IsMatching() const { return _matching; }

    VhdlExpression *GetExpression() const { return _expr; }
    VhdlOptions *GetOptions() const { return _options; }
    VhdlDelayMechanism *GetDelayMechanism() const { return _delay; }
    Array *GetSelectedWaveforms() const { return _selected_waveforms; }
private:
    VhdlExpression *_expr;
    VhdlExpression *_target;
    VhdlOptions *_options;
    VhdlDelayMechanism *_delay;
    Array *_selected_waveforms;
    unsigned _matching;
};

// ==== Sequential statements ====

class VhdlAssertionStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlAssertionStatement(VhdlExpression *condition, VhdlExpression *report, VhdlExpression *severity);
    ~VhdlAssertionStatement() override;
    VHDL_CLASS_TAG(0xc0000014u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;

    VhdlExpression *GetCondition() const { return _condition; }
    VhdlExpression *GetReport() const { return _report; }
    VhdlExpression *GetSeverity() const { return _severity; }
private:
    VhdlExpression *_condition;
    VhdlExpression *_report;
    VhdlExpression *_severity;
};

class VhdlReportStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlReportStatement(VhdlExpression *report, VhdlExpression *severity);
    ~VhdlReportStatement() override;
    VHDL_CLASS_TAG(0xc000006cu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;

    VhdlExpression *GetReport() const { return _report; }
    VhdlExpression *GetSeverity() const { return _severity; }
private:
    VhdlExpression *_report;
    VhdlExpression *_severity;
};

class VhdlWaitStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlWaitStatement(Array *sensitivity_clause, VhdlExpression *condition, VhdlExpression *timeout);
    ~VhdlWaitStatement() override;
    VHDL_CLASS_TAG(0xc0000041u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;

    Array *GetSensitivityClause() const { return _sensitivity_clause; }
    VhdlExpression *GetCondition() const { return _condition; }
    VhdlExpression *GetTimeout() const { return _timeout; }
private:
    Array *_sensitivity_clause;
    VhdlExpression *_condition;
    VhdlExpression *_timeout;
};

class VhdlSignalAssignmentStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSignalAssignmentStatement(VhdlExpression *target, VhdlDelayMechanism *delay, Array *waveform);
    ~VhdlSignalAssignmentStatement() override;
    VHDL_CLASS_TAG(0xc0000006u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlExpression *GetTarget() const { return _target; }

    VhdlDelayMechanism *GetDelayMechanism() const { return _delay; }
    Array *GetWaveform() const { return _waveform; }
private:
    VhdlExpression *_target;
    VhdlDelayMechanism *_delay;
    Array *_waveform;
};

class VhdlForceAssignmentStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlForceAssignmentStatement(VhdlExpression *target, unsigned force_mode, VhdlExpression *value);
    ~VhdlForceAssignmentStatement() override;
    VHDL_CLASS_TAG(0xc00000c1u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;

    VhdlExpression *GetTarget() const { return _target; }
    VhdlExpression *GetValue() const { return _value; }
private:
    VhdlExpression *_target;
    VhdlExpression *_value;
    unsigned _force_mode;
};

class VhdlConditionalForceAssignmentStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlConditionalForceAssignmentStatement(VhdlExpression *target, unsigned force_mode, Array *conditional_expressions);
    ~VhdlConditionalForceAssignmentStatement() override;
    VHDL_CLASS_TAG(0xc00000c3u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;

    VhdlExpression *GetTarget() const { return _target; }
    Array *GetConditionalExpressions() const { return _conditional_expressions; }
private:
    VhdlExpression *_target;
    Array *_conditional_expressions;
    unsigned _force_mode;
};

class VhdlSelectedForceAssignment : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSelectedForceAssignment(VhdlExpression *expr, unsigned matching, VhdlExpression *target, unsigned force_mode,
                                Array *selected_expressions);
    ~VhdlSelectedForceAssignment() override;
    VHDL_CLASS_TAG(0xc00000cbu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;

    VhdlExpression *GetExpression() const { return _expr; }
    VhdlExpression *GetTarget() const { return _target; }
    Array *GetSelectedExpressions() const { return _selected_expressions; }
private:
    VhdlExpression *_expr;
    VhdlExpression *_target;
    Array *_selected_expressions;
    unsigned _matching;
    unsigned _force_mode;
};

class VhdlReleaseAssignmentStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlReleaseAssignmentStatement(VhdlExpression *target, unsigned force_mode);
    ~VhdlReleaseAssignmentStatement() override;
    VHDL_CLASS_TAG(0xc00000c2u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;

    VhdlExpression *GetTarget() const { return _target; }
private:
    VhdlExpression *_target;
    unsigned _force_mode;
};

class VhdlVariableAssignmentStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlVariableAssignmentStatement(VhdlExpression *target, VhdlExpression *value);
    ~VhdlVariableAssignmentStatement() override;
    VHDL_CLASS_TAG(0xc0000084u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;

    VhdlExpression *GetTarget() const { return _target; }
    VhdlExpression *GetValue() const { return _value; }
private:
    VhdlExpression *_target;
    VhdlExpression *_value;
};

class VhdlConditionalVariableAssignmentStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlConditionalVariableAssignmentStatement(VhdlExpression *target, Array *conditional_expressions);
    ~VhdlConditionalVariableAssignmentStatement() override;
    VHDL_CLASS_TAG(0xc00000b6u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;

    VhdlExpression *GetTarget() const { return _target; }
    Array *GetConditionalExpressions() const { return _conditional_expressions; }
private:
    VhdlExpression *_target;
    Array *_conditional_expressions;
};

class VhdlSelectedVariableAssignmentStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSelectedVariableAssignmentStatement(VhdlExpression *expr, VhdlExpression *target, Array *selected_expressions,
                                            unsigned matching);
    ~VhdlSelectedVariableAssignmentStatement() override;
    VHDL_CLASS_TAG(0xc00000b3u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;

    VhdlExpression *GetExpression() const { return _expr; }
    VhdlExpression *GetTarget() const { return _target; }
    Array *GetSelectedExpressions() const { return _selected_expressions; }
private:
    VhdlExpression *_expr;
    VhdlExpression *_target;
    Array *_selected_expressions;
    unsigned _matching;
};

class VhdlIfStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlIfStatement(VhdlExpression *condition, Array *if_statements, Array *elsif_list, Array *else_statements);
    ~VhdlIfStatement() override;
    VHDL_CLASS_TAG(0xc000008cu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlExpression *GetCondition() const { return _condition; }
    Array *GetIfStatements() const { return _if_statements; }
    Array *GetElsifList() const { return _elsif_list; }
    Array *GetElseStatements() const { return _else_statements; }

private:
    VhdlExpression *_condition;
    Array *_if_statements;
    Array *_elsif_list;
    Array *_else_statements;
};

class VhdlCaseStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlCaseStatement(VhdlExpression *expr, Array *alternatives, unsigned matching);
    ~VhdlCaseStatement() override;
    VHDL_CLASS_TAG(0xc000005fu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    unsigned IsMatching() const { return _matching; }
    Array *GetAlternatives() const { return _alternatives; }

    VhdlExpression *GetExpression() const { return _expr; }
private:
    VhdlExpression *_expr;
    Array *_alternatives;
    unsigned _matching;
};

class VhdlLoopStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlLoopStatement(VhdlIterScheme *scheme, Array *statements, VhdlScope *scope);
    ~VhdlLoopStatement() override;
    VHDL_CLASS_TAG(0xc000005eu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlScope *LocalScope() const override { return _scope; }
    VhdlIterScheme *GetScheme() const { return _scheme; }
    Array *GetStatements() const { return _statements; }

private:
    VhdlIterScheme *_scheme;
    Array *_statements;
    VhdlScope *_scope;
};

// next and exit: [loop label] [when condition]
class VhdlLoopControlStatement : public VhdlStatement {
public:
    VhdlLoopControlStatement(VhdlName *label_name, VhdlExpression *condition);
    ~VhdlLoopControlStatement() override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *GetLabelName() const { return _label_name; }
    VhdlExpression *GetCondition() const { return _condition; }

private:
    VhdlName *_label_name;
    VhdlExpression *_condition;
};

class VhdlNextStatement : public VhdlLoopControlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlNextStatement(VhdlName *label_name, VhdlExpression *condition) : VhdlLoopControlStatement(label_name, condition) {}
    VHDL_CLASS_TAG(0xc0000012u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
};

class VhdlExitStatement : public VhdlLoopControlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlExitStatement(VhdlName *label_name, VhdlExpression *condition) : VhdlLoopControlStatement(label_name, condition) {}
    VHDL_CLASS_TAG(0xc0000086u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
};

class VhdlReturnStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlReturnStatement(VhdlExpression *expr, VhdlIdDef *subprogram, VhdlExpression *condition);
    ~VhdlReturnStatement() override;
    VHDL_CLASS_TAG(0xc0000070u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlIdDef *GetSubprogram() const { return _subprogram; }

    VhdlExpression *GetExpression() const { return _expr; }
    VhdlExpression *GetCondition() const { return _condition; }
private:
    VhdlExpression *_expr;
    VhdlExpression *_condition;
    VhdlIdDef *_subprogram;  // not owned
};

class VhdlNullStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlNullStatement() {}
    VHDL_CLASS_TAG(0xc000005cu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
};

// block [is] declarations begin statements end [block] (VHDL-2019)
class VhdlSeqBlockStatement : public VhdlStatement {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSeqBlockStatement(Array *decls, Array *stmts, VhdlScope *scope);
    ~VhdlSeqBlockStatement() override;
    VHDL_CLASS_TAG(0xc00000cdu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlScope *LocalScope() const override { return _scope; }
    unsigned IsSeqBlockStatement() const override { return 1; }

    Array *GetDeclPart() const { return _decl_part; }
    Array *GetStatementPart() const { return _statement_part; }
private:
    Array *_decl_part;
    Array *_statement_part;
    VhdlScope *_scope;
};

#endif
