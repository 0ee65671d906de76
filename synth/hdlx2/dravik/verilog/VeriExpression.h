// Expressions of the Verilog parse tree: the root VeriExpression with its operation
// families, the names (references, selects, calls), the operators and composite
// expressions, the written data types and the coverage, constraint and with-clause forms.
// The literal constants are in VeriConstVal.h.
//
// A node owns its child expressions, data types, ranges, Arrays and strings; identifiers
// and scopes it points at for resolved declarations belong to the scopes that declare
// them. Children are deleted through VeriExpression::DeleteChild, so that deleting a deep
// tree (a long operator chain, a dimension chain) takes a bounded stack.
#ifndef DRAVIK_VERI_EXPRESSION_H
#define DRAVIK_VERI_EXPRESSION_H

#include <cstdint>

#include "Array.h"
#include "VeriTreeNode.h"

class VeriIdDef;
class VeriValue;
class VeriScope;
class VeriConst;
class VeriDataType;
class VeriRange;
class VeriTypeInfo;
class VeriAnsiPortDecl;
class VeriMinTypMaxExpr;
class VeriDataFlow;
class VeriIdRef;
class VeriParamBindings;
class VeriBaseValue;
class VeriConstEvalFrame;
class VeriConstraint;
class VeriStatement;
class VeriNetRegAssign;
class VhdlIdDef;
class VhdlExpression;
class VhdlTreeNode;
class Instance;

class VeriExpression : public VeriTreeNode {
public:
    VeriExpression(const VeriExpression &node, VeriMapForCopy &id_map);
    // Copies of the node arrays (null for null; null elements stay null).
    static Array *CopyExpressionArray(const Array *exprs, VeriMapForCopy &id_map);
    explicit VeriExpression(LineFileWord linefile = 0) : VeriTreeNode(linefile) {}
    // Clears VeriNode::_present_clocking_event when it records this node.
    ~VeriExpression() override;
    void Accept(VeriVisitor &visitor) override;

    unsigned GetClassId() const override = 0;
    // The expression as one item of a constraint block: itself and " ; ".
    virtual void PrettyPrintOperand(std::ostream &f, unsigned level) const;

    // Deletes a child expression. Nested deletions wait and run one after the other in the
    // outermost call (VeriNode::DeleteNode), so the stack depth does not grow with the tree's
    // depth.
    static void DeleteChild(VeriTreeNode *child);
    // Every non-null element through DeleteChild, then the Array. Null is ignored.
    static void DeleteChildren(Array *children);

    // ---- Core ----
    // Structural signatures (VeriExpression_Signature.cpp).
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;
    virtual VeriConst *AsConst() const { return nullptr; }
    virtual void Resolve(VeriScope * /*scope*/, unsigned /*context*/) {}
    // Variable-usage pass (VeriVarUsage*.cpp): records how the expression's names are
    // used (kind: VeriVarUsageKind); the root records nothing.
    virtual void VarUsage(VeriVarUsageContext *context, unsigned kind);
    // Resolve family (VeriExpression_Resolve*.cpp): as an assignment target; with an AMS
    // parameter set (or none); as the left side of a with clause; as a constructor call.
    virtual void ResolveAsTarget(VeriScope *scope, unsigned context) { Resolve(scope, context); }
    virtual void ResolveInContext(VeriScope *scope, unsigned context, VeriModuleItem *param_set);
    virtual void ResolveMethodCall(VeriScope *scope, unsigned context);
    virtual void ResolveNew(VeriScope * /*scope*/, unsigned /*context*/) {}
    // Resolves the node but its last child and answers that child (with its context), or
    // null when nothing is left: property and sequence nesting is walked in a loop.
    virtual VeriExpression *ResolveAllButTail(VeriScope *scope, unsigned context, unsigned * /*tail_context*/)
    {
        Resolve(scope, context);
        return nullptr;
    }
    // One element of an ANSI port list, carrying from element to element the direction,
    // the port kind and the data-type token (default: Resolve in context 6).
    // Queries of the resolve walk (VeriExpression_Queries.cpp): a hierarchical name inside;
    // the value this expression gives an assigned state variable; the same event as other;
    // a reference counted as a use before the declaration (flag: bound before resolution).
    unsigned ContainsHierarchicalName() const;
    virtual void RecordStateValue(VeriIdDef * /*target*/) {}
    virtual unsigned IsSameEvent(const VeriExpression *other) const { return other && other == this ? 1 : 0; }
    virtual unsigned IsUsedBeforeDeclaration(VeriScope * /*scope*/, unsigned /*context*/, unsigned /*flag*/) const { return 0; }
    virtual void ResolveAnsiPort(VeriScope *scope, unsigned *prev_dir, unsigned *prev_kind, unsigned default_net_type,
                                 unsigned *prev_type, unsigned default_type);

    // ---- Kind tests (root answers 0) ----
    virtual unsigned IsConst() const { return 0; }
    virtual unsigned IsUnsized() const { return 0; }
    virtual unsigned IsUnbasedUnsized() const { return 0; }
    virtual unsigned IsBasedUnsized() const { return 0; }
    virtual unsigned IsSized() const { return 0; }
    virtual unsigned IsStringLiteral() const { return 0; }
    virtual unsigned HasXZ() const { return 0; }
    virtual unsigned IsRange() const { return 0; }
    virtual unsigned IsIdRef() const { return 0; }
    virtual unsigned IsTypeRef() const { return 0; }
    virtual unsigned IsHierarchicalName() const { return 0; }
    virtual unsigned IsIndexedName() const { return 0; }
    virtual unsigned IsScopeName() const { return 0; }
    virtual unsigned IsConcat() const { return 0; }
    virtual unsigned IsMultiConcat() const { return 0; }
    virtual unsigned IsAssignmentPattern() const { return 0; }
    virtual unsigned IsMultiAssignmentPattern() const { return 0; }
    // Sensitive to that edge token (0: to any edge).
    virtual unsigned IsEdgeSensitive(unsigned /*edge*/) const { return 0; }
    virtual unsigned IsPortOpen() const { return 0; }
    virtual unsigned IsDotStar() const { return 0; }
    virtual unsigned IsAnsiPortDecl() const { return 0; }
    virtual unsigned IsNull() const { return 0; }
    virtual unsigned IsDollar() const { return 0; }
    virtual unsigned IsSelectCondition() const { return 0; }
    virtual unsigned IsQuestionColon() const { return 0; }
    virtual unsigned IsIfOperator() const { return 0; }
    virtual unsigned IsCaseOperator() const { return 0; }
    virtual unsigned IsCondPredicate() const { return 0; }
    virtual unsigned IsClockedSequence() const { return 0; }
    virtual unsigned IsPatternMatch() const { return 0; }
    virtual unsigned IsRealVal() const { return 0; }
    virtual unsigned IsIntVal() const { return 0; }
    virtual unsigned IsTaggedUnion() const { return 0; }
    virtual unsigned IsConcatItem() const { return 0; }
    virtual unsigned IsStreamingConcat() const { return 0; }
    virtual unsigned IsFunctionCall() const { return 0; }
    virtual unsigned IsNew() const { return 0; }
    virtual unsigned IsSolveBefore() const { return 0; }
    virtual unsigned IsSequenceConcat() const { return 0; }
    virtual unsigned IsDelayOrEventControl() const { return 0; }
    virtual unsigned IsEventExpression() const { return 0; }
    virtual unsigned IsTypeOperator() const { return 0; }
    virtual unsigned IsMinTypMaxExpr() const { return 0; }
    virtual unsigned IsStepLiteral() const { return 0; }
    virtual unsigned IsDotName() const { return 0; }
    virtual unsigned IsCast() const { return 0; }
    virtual unsigned IsAnalogOperator() const { return 0; }
    virtual unsigned IsAmsInf() const { return 0; }
    virtual unsigned IsIndexedExpr() const { return 0; }
    virtual unsigned IsZero() const { return 0; }
    virtual unsigned IsResolvedByStaticElab() const { return 0; }
    virtual unsigned IsDefaultBinValue() const { return 0; }
    virtual unsigned IsDefaultSequence() const { return 0; }
    virtual unsigned IsOpenRangeBinValue() const { return 0; }

    // ---- Coverage bin accessors ----
    virtual Array *GetValueRanges() const { return nullptr; }
    virtual VeriExpression *GetBinTrailingExpression() const { return nullptr; }
    virtual VeriExpression *GetWithExpression() const { return nullptr; }
    virtual Array *GetTransitions() const { return nullptr; }

    // ---- Name kind tests ----
    virtual unsigned IsIndexedId() const { return 0; }
    virtual unsigned IsSelectedName() const { return 0; }
    virtual unsigned IsIndexedMemoryId() const { return 0; }

    // ---- Accessors (root answers null or 0; nothing is handed over) ----
    virtual const char *GetPortRefName() const { return nullptr; }
    virtual const char *GetNamedFormal() const { return GetPortRefName(); }
    // A port connection answers its actual; every other expression itself.
    virtual VeriExpression *GetConnection() const { return const_cast<VeriExpression *>(this); }
    virtual VeriExpression *GetMemberLabel() const { return nullptr; }
    virtual VeriExpression *GetExpr() const { return nullptr; }
    virtual VeriDataType *GetDataType() const { return nullptr; }
    virtual Array *GetExpressions() const { return nullptr; }
    virtual VeriScope *GetDotStarScope() const { return nullptr; }
    virtual VeriExpression *GetClockingEvent() const { return nullptr; }
    virtual VeriExpression *GetCycleDelayRange() const { return nullptr; }
    virtual Array *GetEventControl() const { return nullptr; }
    virtual VeriExpression *GetRepeat() const { return nullptr; }
    virtual VeriExpression *GetCondition() const { return nullptr; }
    virtual VeriExpression *GetThenExpression() const { return nullptr; }
    virtual VeriExpression *GetElseExpression() const { return nullptr; }
    // A new kernel string owned by the caller, or null (VeriExpression_Text.cpp).
    virtual char *ToString() const { return nullptr; }
    // "syntax error near '%s'" at this expression with its written text: the constant text,
    // else the name with its prefixes (a.b, p::x) (VeriExpression_Text.cpp).
    void ReportSyntaxErrorNearName() const;
    virtual int Integer() const { return 0; }
    virtual unsigned GetType() const { return 0; }
    virtual Array *GetIds() const { return nullptr; }
    virtual Map *GetEnumLiterals() const { return nullptr; }
    virtual unsigned IsDataType() const { return 0; }
    virtual VeriDataType *AsDataType() const { return nullptr; }
    virtual VeriRange *AsRange() const { return nullptr; }
    virtual VeriName *AsName() const { return nullptr; }
    virtual VeriAnsiPortDecl *AsAnsiPortDecl() const { return nullptr; }
    virtual VeriMinTypMaxExpr *AsMinTypMaxExpr() const { return nullptr; }
    virtual VeriIdDef *GetReferencedId() const { return nullptr; }
    virtual const char *GetName() const { return nullptr; }
    virtual VeriIdDef *GetSuffixId() const { return nullptr; }
    virtual VeriExpression *GetPrefix() const { return nullptr; }
    virtual VeriExpression *GetDimensions() const { return nullptr; }
    virtual VeriExpression *GetPrefixExpression() const { return nullptr; }
    virtual Array *GetIndexes() const { return nullptr; }
    virtual const char *GetSuffix() const { return nullptr; }
    virtual unsigned GetFunctionType() const { return 0; }
    virtual unsigned IsGlobalClockingFunction() const { return 0; }
    virtual unsigned GetKeywordToken() const { return 0; }
    virtual unsigned GetEdge() const { return 0; }
    virtual VeriExpression *GetIffCondition() const { return nullptr; }
    // Replaces the iff condition (the old one deleted); root: deletes what it is given.
    virtual void SetIffCondition(VeriExpression *condition);
    virtual VeriIdRef *GetPortName() const { return nullptr; }
    virtual unsigned GetRangeToken() const { return 0; }
    virtual void SetRangeToken(unsigned /*token*/) {}
    // Direction token a port expression implies; root: error "illegal port expression", 0.
    virtual unsigned PortExprDirection() const;
    virtual unsigned IsConstExpr() const { return 0; }
    virtual unsigned IsSystemFunctionCall() const { return 0; }
    virtual VeriExpression *GetLeft() const { return nullptr; }
    virtual VeriExpression *GetRight() const { return nullptr; }
    virtual VeriExpression *GetArg() const { return nullptr; }
    virtual unsigned IsParenthesized() const { return 0; }
    virtual void SetParenthesized() {}
    // The child setters take the expression over. A class with such a child stores it
    // without deleting the one it held (the caller built that one into the new one); the
    // root deletes what it is given. Handed the child it holds, a setter changes nothing.
    virtual void SetArg(VeriExpression *arg);
    virtual void SetLeft(VeriExpression *left);
    virtual void SetRight(VeriExpression *right);
    // Replaces the prefix (the old one deleted); root: deletes what it is given.
    virtual void SetPrefix(VeriName *prefix);
    // Detaches and returns the prefix (owned by the caller).
    virtual VeriName *TakePrefix() { return nullptr; }
    virtual void ResetResolvedIds() {}
    virtual unsigned IsInlineConstraint() const { return 0; }
    virtual VeriDataType *GetEnumBaseType() const { return nullptr; }
    // The literal as written, when literal texts are preserved (not a copy).
    virtual const char *GetLiteralText() const { return nullptr; }
    virtual void SetLiteralText(const char * /*text*/) {}
    virtual int GetLeftValue() const { return 0; }
    virtual int GetRightValue() const { return 0; }
    virtual Array *GetArguments() const { return nullptr; }
    // Stores the argument Array and answers it; elements of the old Array that the new
    // one does not hold are deleted with it. Root: deletes what it is given, answers null.
    virtual Array *SetArguments(Array *args);
    virtual Array *GetDecls() const { return nullptr; }
    virtual VeriExpression *GetSizeExpression() const { return nullptr; }
    virtual VeriExpression *GetTargetType() const { return nullptr; }
    // A non-null type replaces the target type (the old one deleted) and answers 1; root:
    // deletes what it is given and answers 0.
    virtual unsigned SetTargetType(VeriExpression *type);
    virtual VeriName *GetTypeName() const { return nullptr; }
    virtual void SetQualifier(unsigned /*token*/) {}
    virtual void SetLocal() {}
    virtual void SetFunctionType(unsigned /*function_type*/) {}
    virtual VeriScope *GetStructScope() const { return nullptr; }

    // ---- Flags ----
    virtual unsigned IsEventExprFlag0() const { return 0; }
    virtual void SetEventExprFlag0() {}
    virtual unsigned IsEventExprFlag1() const { return 0; }
    virtual void SetSelectedNameFlag31() {}
    virtual unsigned IsSelectedNameFlag31() const { return 0; }
    virtual void SetBinaryOperatorFlag13() {}
    virtual unsigned IsBinaryOperatorFlag13() const { return 0; }
    virtual void ClearOperatorBit13() {}
    virtual unsigned IsUnpackedDimension() const { return 0; }
    virtual void SetUnpackedDimension() {}
    virtual unsigned IsNewFlag0() const { return 0; }

    // ---- Type and shape queries (VeriExpression_Queries.cpp) ----
    virtual unsigned PackedDimensionCount() const { return 0; }
    virtual unsigned UnpackedDimensionCount() const { return 0; }
    // The data-type node behind the expression, typedefs followed (not owned).
    virtual VeriDataType *GetActualDataType() const { return nullptr; }
    virtual unsigned IsEmptyConcat() const { return 0; }
    virtual unsigned HasSizeOnlyDimension() const { return 0; }
    virtual unsigned HasDollar() const { return 0; }
    virtual unsigned HasHierarchicalPart() const { return IsHierarchicalName(); }
    // The identifier a '.*' or a named port connection stands for, or null.
    virtual VeriIdDef *MatchPortByName(const char * /*name*/, unsigned /*relaxed*/, VeriScope * /*scope*/) const
    {
        return nullptr;
    }
    // A deep copy (tree copy). Every concrete class has its own; the root raises a kernel
    // assertion naming the class id and answers null.
    virtual VeriExpression *CopyExpr(VeriMapForCopy &id_map) const;
    virtual unsigned IsSignedExpr() const { return 0; }
    // Self-determined size in bits, where a literal fixes it.
    virtual unsigned EvaluateSize(VeriDataFlow * /*flow*/ = nullptr) const { return 0; }
    // ---- RTL elaboration (VeriExpression_Elab*.cpp) ----
    // The expression's value in the netlist under elaboration, owned by the caller, or null
    // after an error. context: 0 self-determined, N > 0 N bits unsigned, -N N bits signed;
    // flow: the procedural data flow (null in continuous context); context_id: the
    // identifier receiving or compared with the value; target: the type it goes into.
    virtual VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id,
                                const VeriConstraint *target) const;
    // Drives the target the expression names with value (consumed); 0 after an error.
    virtual unsigned EvaluateTarget(VeriDataFlow *flow, VeriValue *value, unsigned net_type) const;
    // The self-determined size in bits (0: unknown).
    unsigned ElaboratedSize(VeriDataFlow *flow) const;
    // The error that the expression's kind is not yet built for RTL elaboration; null.
    VeriValue *RefuseEvaluation(const char *kind) const;
    // Connects this actual of an interface formal to the instance's view, member by member:
    // a member takes the view port (or port bus) named after the formal, the separator and
    // the member (one separator per nesting level); position counts the view ports taken.
    // array_size and array_index: the instance array and this instance's place in it (0 and
    // 0 for a single instance); actual_value and prefix: null except in the recursion over
    // members (the value to connect, not owned, and the port name stood for). Other formals
    // are left to the caller (VeriModuleItem_ElabInterface.cpp).
    virtual void ElaborateFormalActual(Instance *inst, VeriIdDef *formal, unsigned array_size, unsigned array_index,
                                       unsigned *position, VeriValue *actual_value, const char *prefix) const;

    // ---- Constant evaluation (VeriExprEval_Stat*.cpp; root answers null) ----
    // The constant value of the expression, owned by the caller; null when not constant.
    // size: the context width, negative when signed, 0 for the expression's own; frame: the
    // values of the identifiers an evaluation writes (may be null); target: the type that
    // receives the value (may be null); quiet: a probe, which reports nothing.
    virtual VeriBaseValue *StaticEvaluate(int /*size*/, VeriConstEvalFrame * /*frame*/, VeriConstraint * /*target*/,
                                          unsigned /*quiet*/) const
    {
        return nullptr;
    }
    // The elaboration-time type of the expression as a new constraint owned by the caller,
    // or null (VeriExpression_EvaluateType.cpp). The target is the type the context
    // expects; only concatenations and '?:' read it.
    virtual VeriConstraint *EvaluateType(VeriConstEvalFrame * /*frame*/, VeriDataFlow * /*flow*/,
                                         const VeriConstraint * /*target*/) const
    {
        return nullptr;
    }
    // StaticEvaluate in static-elaboration mode, the value brought to the size when one is
    // given (negative: signed); the elaboration flags are restored afterwards.
    VeriBaseValue *StaticEvaluateSized(int size, VeriConstEvalFrame *frame = nullptr,
                                       VeriConstraint *target = nullptr, unsigned flags = 0) const;
    // The value (consumed) fitted to the declared type of the identifier it belongs to, on
    // behalf of this expression (where messages go; its size is the default context width):
    // the value itself or a new one; null only for no value or no bits. Sizes are signed
    // widths, 0 to compute them.
    VeriBaseValue *FitValueToId(VeriBaseValue *value, VeriIdDef *id, int context_size, VeriConstEvalFrame *frame,
                                VeriConstraint *constraint = nullptr, int declared_size = 0) const;
    // Stores the value (taken over in every case) into this target in the frame; 1 when
    // done (VeriExprEval_StatSelects.cpp). The root refuses.
    virtual unsigned StaticAssign(VeriConstEvalFrame *frame, VeriBaseValue *value, unsigned quiet) const;
    // A new literal expression spelling the value of the expression fitted to the
    // identifier that receives it, or null (VeriExprEval_StatReplace.cpp). With value_out
    // and id the fitted value is handed out instead of deleted; id_size is the identifier's
    // own size when known.
    virtual VeriExpression *StaticEvaluateToExpression(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                       VeriIdDef *id, unsigned quiet, VeriBaseValue **value_out,
                                                       int id_size) const;
    // StaticEvaluateToExpression without target and identifier in static-elaboration mode.
    VeriExpression *EvaluateToExpressionInStaticMode(int size, VeriConstEvalFrame *frame, unsigned quiet) const;
    // ---- Concatenations and patterns (VeriExprEval_StatConcat.cpp, _StatPatterns.cpp) ----
    // The value of an element of a concatenation (a replication overrides it).
    virtual VeriBaseValue *StaticEvaluateElement(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                 unsigned quiet) const
    {
        return StaticEvaluate(size, frame, target, quiet);
    }
    // The unpacked value of a concatenation or replication against an aggregate type; null
    // for every other expression.
    virtual VeriBaseValue *StaticEvaluateConcat(VeriConstraint * /*target*/, VeriConstEvalFrame * /*frame*/,
                                                unsigned /*quiet*/) const
    {
        return nullptr;
    }
    // A keyed item of an assignment pattern stored into the aggregate value being built.
    virtual void StaticEvaluateConcatItem(VeriBaseValue * /*value*/, VeriConstEvalFrame * /*frame*/,
                                          VeriConstraint * /*target*/, unsigned /*quiet*/, unsigned * /*failed*/,
                                          unsigned /*check_only*/, Set * /*covered*/) const
    {
    }
    // The value of an assignment pattern (or of a plain element of one) against the target.
    virtual VeriBaseValue *StaticEvaluateAssignmentPattern(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                           unsigned quiet, unsigned /*check_only*/) const
    {
        return StaticEvaluate(size, frame, target, quiet);
    }
    // The replacement of a pattern item against the target, or null; patterns replace
    // their own items in place.
    virtual VeriExpression *StaticEvaluatePatternItem(VeriConstraint *target, VeriConstEvalFrame *frame);
    // ---- Ranges (VeriExpression_ElabSize.cpp) ----
    // The constant bounds of a range and its width; 0 when they are not constant.
    virtual unsigned EvaluateBounds(int64_t * /*left*/, int64_t * /*right*/, VeriConstEvalFrame * /*frame*/) const
    {
        return 0;
    }
    virtual unsigned EvaluateWidth(int * /*left*/, int * /*right*/, VeriConstEvalFrame * /*frame*/) const { return 0; }
    // ---- Actuals of instance arrays (VeriGenElab_StatInstances.cpp) ----
    // One new actual per instance, in instance order, for a formal of formal_width bits and
    // count instances (0: the actual's own width): the whole actual for each, or consecutive
    // slices of the formal's width from the most significant end; null (after a message,
    // or silently for an expression this cannot split). The caller owns the Array and its
    // expressions.
    virtual Array *StaticElaborateActual(unsigned formal_width, VeriIdDef *formal, unsigned count, int array_dims,
                                         VeriPseudoTreeNode *scope_node, void *context1, void *context2,
                                         int *dimension_check, int interface_mode, VeriPseudoTreeNode *resolve_node) const;
    // Whether the expression's value is real (the frame's constraints and caches consulted).
    static unsigned HasRealOperand(const VeriExpression *expr, VeriConstEvalFrame *frame);
    // EvaluateType without touching the caller's frame; new constraint or null.
    VeriConstraint *EvaluateTypeInNewFrame(VeriConstEvalFrame *frame = nullptr, VeriDataFlow *flow = nullptr,
                                           const VeriConstraint *target = nullptr) const;
    // The actual of a type parameter as a new data-type node owned by the caller, or null
    // (VeriExpression_ConvertToDataType.cpp); with flag clear a name of an object is refused.
    virtual VeriDataType *ConvertToDataType(VeriIdDef *type_parameter, int flag) const;
    // Binds the class parameters of the specialisations the name goes through (`C#(8)::f`,
    // `C#(.T(string))::x`, a typedef of `C#(byte)`) to their actuals while 'bindings' lives,
    // only type parameters with type_params_only; answers the identifier the name reaches
    // (VeriExpression_ParamBindings.cpp). The base binds nothing and answers null.
    virtual VeriIdDef *ResolveSpecializationScope(VeriParamBindings & /*bindings*/, unsigned /*type_params_only*/) const
    {
        return nullptr;
    }
    // Puts back what the bindings replaced, the latest first, and frees their temporaries.
    static void RestoreTemporaryBindings(VeriParamBindings &bindings);

    // ---- Type checks (VeriExpression_CheckType*.cpp) ----
    // The analysis-time type of the expression, its operands checked on the way and the
    // result checked against the expected type in the type-check context (VeriTypeCheckContext).
    // A new type owned by the caller, or null when nothing could be checked. May replace a
    // concatenation child by an assignment pattern: callers re-read their children.
    virtual VeriTypeInfo *CheckType(VeriTypeInfo * /*expected*/, unsigned /*context*/) { return nullptr; }
    // The check of a 'new' expression: VeriNew, calls named new, scope names ending in new.
    static VeriTypeInfo *CheckNewCall(VeriTypeInfo *expected, unsigned context, VeriExpression *size, Array *args,
                                      unsigned shallow_copy, VeriExpression *prefix, VeriExpression *call);
    // The unpacked shapes of this target name and a value name (dimension counts, widths,
    // element widths).
    void CheckArrayShapes(VeriExpression *value, unsigned context) const;

    // ---- Assignment checks (VeriExpression_CheckAssign.cpp) ----
    // One assignment (either side may be null) under its assignment token; at most one owner
    // is given and receives a converted value. Answers 1 when compatible.
    static unsigned CheckAssignment(VeriExpression *target, VeriExpression *value, unsigned oper_token,
                                    VeriStatement *statement, VeriNetRegAssign *net_assign);
    // A value (or case item) against this target (or case expression) in context 3, 5, 6,
    // 7, 8 or 16; the target type is computed when none is given and stays the caller's.
    unsigned CheckAssignmentCompatibility(VeriExpression *value, unsigned context, VeriTypeInfo *target_type);
    // Checks one actual against its formal for a connection kind (10 task, 11 function, 12
    // sequence/property, 13 instance port, 19 covergroup) and answers the actual to use:
    // the converted one (also stored in actuals[index]), or null when the conversion failed.
    static VeriExpression *CheckActualAgainstFormal(VeriExpression *actual, VeriIdDef *formal, unsigned kind,
                                                    Array *actuals, int index, VeriIdDef *instance,
                                                    VeriTypeInfo *formal_type);
    // This actual against a port of a VHDL entity; defined with the VHDL tree it reads.
    void CheckActualAgainstVhdlPort(VhdlIdDef *port, unsigned kind);
    // Element counts of this target and the value while static elaboration is active.
    void CheckUnpackedArrayWidths(VeriExpression *value);
    // This initial value of a static variable refers to no automatic variable.
    void CheckStaticInitialValue(VeriIdDef *variable) const;

    // The conditions of case items (VeriCaseItem, VeriGenerateCaseItem) against this case
    // expression (VeriExpression_CheckAssign.cpp).
    void CheckCaseItems(const Array *items);
    // Whether this element of an assignment pattern may stand for the target type where a
    // net is needed: nets and unknown types pass (VeriExpression_CheckAssign.cpp).
    virtual unsigned IsAssignmentCompatible(const VeriTypeInfo *target);

    // ---- Call and operand checks (VeriExpression_CheckTypeSystem.cpp, _CheckMethods.cpp) ----
    // The argument rule of $itor, $srandom, $urandom and $urandom_range; only system
    // function calls check anything.
    virtual void CheckSystemCallArgs(VeriExpression * /*arg*/, unsigned /*context*/) {}
    // This call of an array method (method id) written without a with clause, on the prefix
    // whose type is given or computed.
    void CheckArrayMethodWithClause(VeriExpression *prefix, unsigned method_id, const VeriTypeInfo *prefix_type) const;
    // An operand of a constraint expression: integral or a class handle (the base type of
    // an iterator or when the flag is set), and no 4-state literal.
    void CheckConstraintOperand(unsigned flag);

    // ---- Conversions (VeriExpression_Convert.cpp) ----
    // The expression to use where an assignment pattern of the target type belongs: this
    // node, or a new one that took this node's children (this node is then deleted when
    // delete_old is set, else left to the caller).
    virtual VeriExpression *ConvertToAssignmentPattern(const VeriTypeInfo * /*target*/, unsigned /*delete_old*/)
    {
        return this;
    }
    // A new concatenation equal to this untyped pattern, owned by the caller, or null.
    virtual VeriExpression *ConvertToConcat() const { return nullptr; }
    // The VHDL value form of this literal or composite; waits for the VHDL tree.
    virtual VhdlExpression *ConvertToVhdlAggregate(VhdlTreeNode * /*node*/) const { return nullptr; }

    // ---- Arguments, targets and ports ----
    virtual VeriTreeNode *GetAuxiliaryNode() const { return nullptr; }
    // Replaces the auxiliary node (the old one deleted); root: deletes what it is given.
    virtual void SetAuxiliaryNode(VeriTreeNode *node);
    virtual unsigned ElementCount() const { return 0; }
    virtual unsigned IsValidPortExpr() const { return 0; }
    // Whether the expression takes its type from where it stands.
    virtual unsigned NeedsContextType(int /*flag*/) const { return 0; }
    // Whether the expression may stand as an assignment pattern for the target type.
    virtual unsigned CanBeAssignmentPattern(const VeriTypeInfo * /*target*/) const { return 0; }

    // ---- Binding setters and collections ----
    // Replaces the name text by a copy and answers the new text; root: null.
    virtual const char *SetName(const char * /*name*/) { return nullptr; }
    virtual void SetReferencedVariable(VeriIdDef * /*id*/) {}
    virtual unsigned IsInterfaceRef() const;
    // Appends the identifiers the expression declares or stands for as a port; see
    // VeriExpression_Queries.cpp. Answers the Array's size.
    virtual unsigned CollectIds(Array *ids);
    // Inserts the name texts (not copied) into a string Set.
    virtual void CollectNames(Set * /*names*/) const {}
    // The implicit net made for an undeclared name, or null.
    virtual VeriIdDef *DeclareImplicitNet(VeriScope * /*scope*/, unsigned /*net_type*/) { return nullptr; }
    // Width of a range with constant bounds, 0 when unknown or beyond 32 bits.
    virtual unsigned GetConstantWidth() const { return 0; }
    virtual void ResolveInScope(VeriScope * /*scope*/) {}
    // Replaces the actual of a port connection (the old one deleted); root: deletes it.
    virtual void SetActual(VeriExpression *actual);
    // Turns every name element of an assignment pattern into name.member.
    virtual void ConvertAssignmentPatternKeys(const char * /*member*/) {}
    virtual void SetConstraintItems(Array *items);
    virtual void SetConstraintIds(Array *ids);
    // The type information of a data type as declared for the identifier (may be null);
    // a new tree owned by the caller (VeriMisc_TypeInfoBuild.cpp). Others answer null.
    virtual VeriTypeInfo *CreateTypeInfo(VeriIdDef * /*declared_id*/) const { return nullptr; }

    // ---- Non-virtual queries ----
    // Both are literals or '$' and print the same text.
    unsigned IsSameConstant(const VeriExpression *other) const;
    unsigned ContainsSelectCondition() const;
    // The port identifier of that name in the scope (or the present scope) and its
    // enclosing scopes up to the design unit; relaxed also tries the unescaped name and
    // a case-insensitive match.
    static VeriIdDef *FindPortIdByName(const VeriExpression *expr, const char *name, unsigned relaxed,
                                       VeriScope *scope);
};

// ===================================================================================
// ---- Names ----
// ===================================================================================

// A reference to a declared name (identifier, select, member, call).
class VeriName : public VeriExpression {
public:
    VeriName(const VeriName &node, VeriMapForCopy &id_map);
    // The deep copy of a name; every class of the name family has its own.
    virtual VeriName *CopyName(VeriMapForCopy &id_map) const;
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const final;
    explicit VeriName(LineFileWord linefile = 0) : VeriExpression(linefile) {}
    ~VeriName() override {}
    void Accept(VeriVisitor &visitor) override;

    VeriName *AsName() const final { return const_cast<VeriName *>(this); }
    unsigned IsValidPortExpr() const final { return 1; }
    void CollectNames(Set *names) const final;

    // ---- Name operations ----
    // Stores the identifier the prefix resolved to and hands it down the prefix.
    // Binds as the prefix of a compound name (no "not declared", no context checks), and
    // as the prefix of a '::' name (VeriExpression_Resolve*.cpp).
    virtual void ResolveName(VeriScope *scope, unsigned context, unsigned /*reverse*/) { Resolve(scope, context); }
    virtual void ResolveAsPrefix(VeriScope *scope, unsigned context);
    // A function named as a value without parentheses: the not-callable error, else the
    // missing-parentheses warning (nothing inside the function itself).
    void CheckFunctionNameAsValue(VeriScope *scope) const;
    virtual void SetSuffixId(VeriIdDef * /*id*/) {}
    // A scope name with these class parameter values; the base reports "illegal use of
    // '%s' #(params)", deletes the values and answers itself.
    virtual VeriName *CreateScopeName(Array *param_values);
    // Replaces the trailing member name (the old one deleted); root: deletes the name.
    virtual void SetTrailingName(VeriName *name);
    virtual Array *GetParamValues() const { return nullptr; }
    virtual VeriName *GetTrailingName() const { return nullptr; }
    // The name with merge_cnt levels of indexes and selections stripped and the name then
    // reached standing for the replacement identifier, the rest of the name kept (a new name
    // the caller owns); null where the name has no such level (VeriExplicitStateMachine.cpp).
    virtual VeriName *MergeSelectNameForFsm(unsigned /*merge_cnt*/, VeriIdDef * /*id*/) const { return nullptr; }
    // Appends the dimensions of the object the name stands for; answers the Array's size
    // (0 when nothing was appended).
    virtual unsigned CollectDimensions(Array * /*dimensions*/) const { return 0; }
    // Marks a selected or scope name whose suffix is a keyword (written as it stands).
    virtual void SetSuffixIsKeyword() {}
    virtual unsigned IsSelectedNameFlag29() const { return 0; }

    // The outermost prefix is 'local' or names a package or a class, with a scope name
    // just inside it.
    unsigned IsScopedReference() const;

    // ---- Constant evaluation of names (VeriExprEval_Stat*.cpp) ----
    // A name with a package or class scope prefix, called with the arguments when given.
    virtual VeriBaseValue *StaticEvaluateTypeName(int /*size*/, VeriConstEvalFrame * /*frame*/,
                                                  VeriConstraint * /*target*/, unsigned /*quiet*/,
                                                  Array * /*args*/) const
    {
        return nullptr;
    }
    // The selected part of the whole value (neither taken nor deleted) by the indexes, the
    // outermost last (the list is consumed); new value or null.
    VeriBaseValue *StaticEvaluateSelect(Array *indexes, const VeriBaseValue *whole, const VeriConstraint *type,
                                        VeriConstEvalFrame *frame, unsigned quiet) const;
    // Writes the value (taken over) into the selected part of the whole value, in place;
    // 1 when done.
    unsigned StaticAssignSelect(Array *indexes, VeriBaseValue *whole, VeriConstEvalFrame *frame, VeriBaseValue *value,
                                const VeriConstraint *type, unsigned quiet) const;

    // ---- Type checks (VeriExpression_CheckTypeNames.cpp) ----
    // Whether the identifier may stand where this name is used in the type-check context;
    // reports at this name (under the given name text) when it may not.
    unsigned CheckIdUsage(const VeriIdDef *id, const VeriTypeInfo *type, unsigned context, const char *name) const;
    // The result type of the built-in method or class method this name calls (arguments
    // null when written without parentheses), or null (VeriExpression_CheckAssign.cpp).
    VeriTypeInfo *FindBuiltInFunction(Array *args, unsigned target, unsigned context);
    // The check of one built-in method call, messages at the name node.
    static VeriTypeInfo *CheckBuiltInMethodCall(VeriName *name, VeriExpression *prefix, unsigned method_id,
                                                Array *args, unsigned target, unsigned context);
    // Whether the built-in method may be called on the prefix (prefix type given, or
    // computed); the mismatch is reported at this name when report is set.
    unsigned CheckMethodPrefix(VeriExpression *prefix, unsigned method_id, unsigned report,
                               const VeriTypeInfo *prefix_type) const;
    // The prefix kind of a container method (size, delete, exists, the traversal methods,
    // num, and the queue methods) or of triggered named by this unbound name, reported when
    // resolved.
    void CheckContainerMethodPrefix(VeriExpression *prefix, unsigned method_id) const;
    // A built-in method call on the prefix that counts as a constant expression.
    static unsigned IsConstMethodCall(VeriExpression *prefix, unsigned method_id);
    // The data type of a built-in method call's result where the prefix's data type tells
    // it (enum traversal, substr); not owned, or null.
    static VeriDataType *GetBuiltInMethodDataType(VeriExpression *prefix, unsigned method_id);
};

class VeriIdRef : public VeriName {
public:
    Array *StaticElaborateActual(unsigned formal_width, VeriIdDef *formal, unsigned count, int array_dims,
                                 VeriPseudoTreeNode *scope_node, void *context1, void *context2, int *dimension_check,
                                 int interface_mode, VeriPseudoTreeNode *resolve_node) const override;
    VeriIdRef(const VeriIdRef &node, VeriMapForCopy &id_map);
    VeriName *CopyName(VeriMapForCopy &id_map) const override;
    // Takes the name string over; the reference is unresolved.
    explicit VeriIdRef(char *name);
    // A reference to a resolved identifier; its name answers the name queries.
    explicit VeriIdRef(VeriIdDef *id);
    ~VeriIdRef() override;
    unsigned GetClassId() const override { return ID_VeriIdRef; }
    VeriName *MergeSelectNameForFsm(unsigned merge_cnt, VeriIdDef *id) const override;
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    unsigned EvaluateTarget(VeriDataFlow *flow, VeriValue *value, unsigned net_type) const override;
    unsigned StaticAssign(VeriConstEvalFrame *frame, VeriBaseValue *value, unsigned quiet) const override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    unsigned IsSignedExpr() const override;
    VeriIdDef *ResolveSpecializationScope(VeriParamBindings &bindings, unsigned type_params_only) const final;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) final;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const final;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void RecordStateValue(VeriIdDef *target) final;
    unsigned IsUsedBeforeDeclaration(VeriScope *scope, unsigned context, unsigned flag) const final;
    void Resolve(VeriScope *scope, unsigned context) override;
    void ResolveAsTarget(VeriScope *scope, unsigned context) override;
    void ResolveName(VeriScope *scope, unsigned context, unsigned reverse) override;
    void ResolveAsPrefix(VeriScope *scope, unsigned context) override;
    void ResolveInContext(VeriScope *scope, unsigned context, VeriModuleItem *param_set) final;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetId() const final { return Id(); }

    unsigned IsIdRef() const final { return 1; }
    unsigned IsEdgeSensitive(unsigned edge) const final;
    unsigned IsNull() const final;
    unsigned IsDollar() const final;
    char *ToString() const final;
    VeriDataType *GetDataType() const final;
    VeriIdDef *GetReferencedId() const final { return Id(); }
    const char *GetName() const final;
    unsigned PortExprDirection() const final;
    unsigned IsConstExpr() const final;
    unsigned PackedDimensionCount() const final;
    unsigned UnpackedDimensionCount() const final;
    VeriDataType *GetActualDataType() const final;
    unsigned HasDollar() const final { return IsDollar(); }
    unsigned ElementCount() const final;
    const char *SetName(const char *name) final;
    void SetReferencedVariable(VeriIdDef *id) final;
    unsigned CollectIds(Array *ids) final;
    VeriIdDef *DeclareImplicitNet(VeriScope *scope, unsigned net_type) override;
    void ResolveInScope(VeriScope *scope) final;
    VeriName *CreateScopeName(Array *param_values) final;
    unsigned CollectDimensions(Array *dimensions) const final;

    // Kept for the tree base's callers: the same as SetReferencedVariable without its name
    // bookkeeping (any text of its own is kept).
    void SetId(VeriIdDef *id)
    {
        if (_ref & TAG_MASK) Store(OwnName(), id);
        else _ref = reinterpret_cast<uintptr_t>(id);
    }
    // Binds the reference as it is parsed; the text written is dropped when the identifier's
    // name answers for it (same text, printed as it is). same_text: the caller knows the
    // identifier's name is the text.
    void BindParsed(VeriIdDef *id, unsigned same_text = 0);
    // Hands over the text the reference holds of its own (null when the identifier's name
    // answers for it); the identifier is kept.
    char *ReleaseOwnName();

protected:
    // The identifier the reference is bound to, or null.
    VeriIdDef *Id() const
    {
        if (!(_ref & TAG_MASK)) return reinterpret_cast<VeriIdDef *>(_ref);
        return (_ref & TAG_BOTH) ? Both()->id : nullptr;
    }
    // The text the reference holds of its own, or null when the identifier's name answers.
    char *OwnName() const
    {
        if (_ref & TAG_NAME) return reinterpret_cast<char *>(_ref - TAG_NAME);
        return (_ref & TAG_BOTH) ? Both()->name : nullptr;
    }
    // Replaces the own text (null drops it), freeing the old one; the identifier is kept.
    void SetOwnName(char *name);
    // Frees the own text, if any; the identifier is kept.
    void DropOwnName()
    {
        if (_ref & TAG_MASK) DropOwnNameHeld();
    }

private:
    // A reference holds its text, or its identifier, or (rarely: text differing from the
    // identifier's name, or kept while resolution is pending) a record of both. Kernel
    // strings and nodes are 8-aligned, so the low bits of the one word tell which.
    struct NameAndId {
        static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
        static void operator delete(void *block, size_t bytes) { BlockPool::Free(block, bytes); }
        char *name;
        VeriIdDef *id;
    };
    static constexpr uintptr_t TAG_NAME = 1, TAG_BOTH = 2, TAG_MASK = 3;
    NameAndId *Both() const { return reinterpret_cast<NameAndId *>(_ref & ~TAG_MASK); }
    // Sets text and identifier (either may be null); the text is taken over, not copied.
    void Store(char *name, VeriIdDef *id);
    // DropOwnName when the reference holds text.
    void DropOwnNameHeld();

    uintptr_t _ref;
};

// A name that names a built-in method (a method called without a prefix).
class VeriBuiltInMethodName final : public VeriIdRef {
public:
    VeriBuiltInMethodName(const VeriBuiltInMethodName &node, VeriMapForCopy &id_map);
    VeriName *CopyName(VeriMapForCopy &id_map) const override;
    // Takes the name over; the method id is looked up without context.
    explicit VeriBuiltInMethodName(char *name);
    unsigned GetClassId() const override { return ID_VeriBuiltInMethodName; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void ResolveAsTarget(VeriScope *scope, unsigned context) override;
    void ResolveName(VeriScope *scope, unsigned context, unsigned reverse) override;
    void ResolveAsPrefix(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned GetFunctionType() const override { return _function_type; }
    VeriIdDef *DeclareImplicitNet(VeriScope *, unsigned) override { return nullptr; }

protected:
    unsigned _function_type;
};

// A keyword standing as a name ('this', 'super', 'local', '$root' ...).
class VeriKeyword final : public VeriIdRef {
public:
    VeriKeyword(const VeriKeyword &node, VeriMapForCopy &id_map);
    VeriName *CopyName(VeriMapForCopy &id_map) const override;
    explicit VeriKeyword(unsigned token);
    unsigned GetClassId() const override { return ID_VeriKeyword; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void ResolveAsTarget(VeriScope *scope, unsigned context) override;
    void ResolveName(VeriScope *scope, unsigned context, unsigned reverse) override;
    void ResolveAsPrefix(VeriScope *scope, unsigned context) override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned GetKeywordToken() const override { return _token; }
    VeriIdDef *DeclareImplicitNet(VeriScope *, unsigned) override { return nullptr; }

protected:
    unsigned _token;
};

// name[index], name[left:right].
class VeriIndexedId final : public VeriName {
public:
    Array *StaticElaborateActual(unsigned formal_width, VeriIdDef *formal, unsigned count, int array_dims,
                                 VeriPseudoTreeNode *scope_node, void *context1, void *context2, int *dimension_check,
                                 int interface_mode, VeriPseudoTreeNode *resolve_node) const override;
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriIndexedId(const VeriIndexedId &node, VeriMapForCopy &id_map);
    VeriName *CopyName(VeriMapForCopy &id_map) const override;
    VeriIndexedId(VeriName *prefix, VeriExpression *index);
    // Indexes a resolved identifier through a new reference to it.
    VeriIndexedId(VeriIdDef *id, VeriExpression *index);
    ~VeriIndexedId() override;
    unsigned GetClassId() const override { return ID_VeriIndexedId; }
    VeriName *MergeSelectNameForFsm(unsigned merge_cnt, VeriIdDef *id) const override;
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    unsigned EvaluateTarget(VeriDataFlow *flow, VeriValue *value, unsigned net_type) const override;
    VeriExpression *StaticEvaluateToExpression(int size, VeriConstEvalFrame *frame, VeriConstraint *target, VeriIdDef *id, unsigned quiet, VeriBaseValue **value_out, int id_size) const override;
    unsigned StaticAssign(VeriConstEvalFrame *frame, VeriBaseValue *value, unsigned quiet) const override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void ResolveName(VeriScope *scope, unsigned context, unsigned reverse) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetId() const override { return _id; }

    unsigned IsHierarchicalName() const override;
    unsigned IsIndexedName() const override { return 1; }
    unsigned IsResolvedByStaticElab() const override;
    unsigned IsIndexedId() const override { return 1; }
    VeriDataType *GetDataType() const override;
    const char *GetName() const override;
    VeriExpression *GetPrefix() const override;
    VeriExpression *GetDimensions() const override { return _index; }
    unsigned PortExprDirection() const override;
    unsigned IsConstExpr() const override;
    unsigned PackedDimensionCount() const override;
    unsigned UnpackedDimensionCount() const override;
    VeriDataType *GetActualDataType() const override;
    unsigned HasHierarchicalPart() const override;
    unsigned ElementCount() const override;
    const char *SetName(const char *name) override;
    void SetReferencedVariable(VeriIdDef *id) override;
    VeriName *TakePrefix() override;
    VeriIdDef *DeclareImplicitNet(VeriScope *scope, unsigned net_type) override;
    void ResolveInScope(VeriScope *scope) override;
    unsigned CollectDimensions(Array *dimensions) const override;

protected:
    VeriName *_prefix;
    VeriExpression *_index;
    VeriIdDef *_id;
};

// name[i][j]...: one index per dimension.
class VeriIndexedMemoryId final : public VeriName {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriIndexedMemoryId(const VeriIndexedMemoryId &node, VeriMapForCopy &id_map);
    VeriName *CopyName(VeriMapForCopy &id_map) const override;
    VeriIndexedMemoryId(VeriName *prefix, Array *indexes);
    VeriIndexedMemoryId(VeriIdDef *id, Array *indexes);
    ~VeriIndexedMemoryId() override;
    unsigned GetClassId() const override { return ID_VeriIndexedMemoryId; }
    VeriName *MergeSelectNameForFsm(unsigned merge_cnt, VeriIdDef *id) const override;
    // A word of a memory and selects in it, or selects of a packed variable
    // (VeriExpression_ElabMemories.cpp).
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    unsigned EvaluateTarget(VeriDataFlow *flow, VeriValue *value, unsigned net_type) const override;
    VeriExpression *StaticEvaluateToExpression(int size, VeriConstEvalFrame *frame, VeriConstraint *target, VeriIdDef *id, unsigned quiet, VeriBaseValue **value_out, int id_size) const override;
    unsigned StaticAssign(VeriConstEvalFrame *frame, VeriBaseValue *value, unsigned quiet) const override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void ResolveName(VeriScope *scope, unsigned context, unsigned reverse) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetId() const override { return _id; }

    unsigned IsHierarchicalName() const override;
    unsigned IsIndexedName() const override { return 1; }
    unsigned IsResolvedByStaticElab() const override;
    unsigned IsIndexedMemoryId() const override { return 1; }
    VeriDataType *GetDataType() const override;
    const char *GetName() const override;
    VeriExpression *GetPrefix() const override;
    Array *GetIndexes() const override { return _indexes; }
    unsigned PortExprDirection() const override;
    unsigned IsConstExpr() const override;
    unsigned PackedDimensionCount() const override;
    unsigned UnpackedDimensionCount() const override;
    VeriDataType *GetActualDataType() const override;
    unsigned HasHierarchicalPart() const override;
    const char *SetName(const char *name) override;
    void SetReferencedVariable(VeriIdDef *id) override;
    VeriName *TakePrefix() override;
    VeriIdDef *DeclareImplicitNet(VeriScope *scope, unsigned net_type) override;
    void ResolveInScope(VeriScope *scope) override;
    unsigned CollectDimensions(Array *dimensions) const override;

protected:
    VeriName *_prefix;
    Array *_indexes;
    VeriIdDef *_id;
};

// prefix.suffix.
class VeriSelectedName : public VeriName {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    VeriSelectedName(const VeriSelectedName &node, VeriMapForCopy &id_map);
    VeriName *CopyName(VeriMapForCopy &id_map) const override;
    // Takes the prefix and the suffix string over. The prefix is a name, or the call of a
    // system function whose result's member or method is selected.
    VeriSelectedName(VeriExpression *prefix, char *suffix);
    ~VeriSelectedName() override;
    // 1 once a dotted name was made: before that no tree holds one.
    static unsigned AnyMade() { return _any_made; }
    unsigned GetClassId() const override { return ID_VeriSelectedName; }
    VeriName *MergeSelectNameForFsm(unsigned merge_cnt, VeriIdDef *id) const override;
    // A member of a packed value, a constant scope name (VeriExpression_ElabMembers.cpp).
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    unsigned EvaluateTarget(VeriDataFlow *flow, VeriValue *value, unsigned net_type) const override;
    unsigned StaticAssign(VeriConstEvalFrame *frame, VeriBaseValue *value, unsigned quiet) const override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) final;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void ResolveName(VeriScope *scope, unsigned context, unsigned reverse) override;
    void ResolveMethodCall(VeriScope *scope, unsigned context) final;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetId() const override;

    unsigned IsHierarchicalName() const final;
    unsigned IsIndexedName() const final;
    unsigned IsDollar() const final;
    unsigned IsNew() const final;
    unsigned IsResolvedByStaticElab() const final { return _resolved_by_static_elab; }
    unsigned IsSelectedName() const final { return 1; }
    VeriDataType *GetDataType() const final;
    VeriIdDef *GetReferencedId() const final { return GetId(); }
    const char *GetName() const override;
    VeriIdDef *GetSuffixId() const final { return _prefix_id; }
    VeriExpression *GetPrefix() const final;
    const char *GetSuffix() const final { return _suffix; }
    unsigned GetFunctionType() const final { return _function_type; }
    unsigned PortExprDirection() const final;
    unsigned IsConstExpr() const final;
    void SetPrefix(VeriName *prefix) final;
    VeriName *TakePrefix() final;
    void ResetResolvedIds() final;
    void SetFunctionType(unsigned function_type) final { _function_type = function_type & 0x1fffffffu; }
    void SetSelectedNameFlag31() final { _selected_flag = 1; }
    unsigned IsSelectedNameFlag31() const final { return _selected_flag; }
    unsigned PackedDimensionCount() const final;
    unsigned UnpackedDimensionCount() const final;
    VeriDataType *GetActualDataType() const final;
    unsigned HasHierarchicalPart() const final { return IsHierarchicalName(); }
    const char *SetName(const char *name) override;
    void SetReferencedVariable(VeriIdDef *id) override;
    void SetSuffixId(VeriIdDef *id) final;
    void SetSuffixIsKeyword() final { _suffix_as_written = 1; }
    unsigned IsSelectedNameFlag29() const final { return _suffix_as_written; }

    // An access to a discipline's nature (n.potential, n.flow): the suffix is kept as
    // written and, for those two suffixes, its token becomes the function type.
    void SetNatureAccess();

protected:
    // Forwards name binding to the prefix while neither _id nor _suffix is set.
    unsigned ForwardsToPrefix() const { return _prefix && !_id && !_suffix; }
    // The prefix as a name; null for a system function call.
    VeriName *PrefixName() const { return _prefix ? _prefix->AsName() : nullptr; }
    static inline unsigned _any_made = 0;

    VeriExpression *_prefix;
    char *_suffix;
    VeriIdDef *_prefix_id;
    VeriIdDef *_id;
    unsigned _function_type : 29;
    unsigned _suffix_as_written : 1;
    unsigned _resolved_by_static_elab : 1;
    unsigned _selected_flag : 1;
};

// P::x, cls#(params)::x, P::* (no suffix) and cls::x.m (with a trailing name).
class VeriScopeName final : public VeriSelectedName {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriScopeName(const VeriScopeName &node, VeriMapForCopy &id_map);
    VeriName *CopyName(VeriMapForCopy &id_map) const override;
    // Takes the prefix, the suffix (null for P::*) and the parameter values over.
    VeriScopeName(VeriName *prefix, char *suffix, Array *param_values);
    ~VeriScopeName() override;
    unsigned GetClassId() const override { return ID_VeriScopeName; }
    VeriBaseValue *StaticEvaluateTypeName(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet, Array *args) const override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    VeriIdDef *ResolveSpecializationScope(VeriParamBindings &bindings, unsigned type_params_only) const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void ResolveName(VeriScope *scope, unsigned context, unsigned reverse) override;
    void ResolveAsPrefix(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetId() const override;

    unsigned IsScopeName() const override { return 1; }
    const char *GetName() const override;
    const char *SetName(const char *name) override;
    void SetReferencedVariable(VeriIdDef *id) override;
    VeriName *CreateScopeName(Array *param_values) override;
    void SetTrailingName(VeriName *name) override;
    Array *GetParamValues() const override { return _param_values; }
    VeriName *GetTrailingName() const override { return _trailing_name; }

protected:
    Array *_param_values;
    VeriName *_trailing_name;
};

// name(args): a function, method or constructor call.
class VeriFunctionCall final : public VeriName {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriFunctionCall(const VeriFunctionCall &node, VeriMapForCopy &id_map);
    VeriName *CopyName(VeriMapForCopy &id_map) const override;
    // Takes the name and the arguments (null: no parentheses) over; reports empty
    // arguments outside SystemVerilog.
    VeriFunctionCall(VeriName *func_name, Array *args);
    ~VeriFunctionCall() override;
    unsigned GetClassId() const override { return ID_VeriFunctionCall; }
    // A call of a user function, its body inlined in a data flow of its own (VeriExpression_ElabCalls.cpp).
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    // A built-in method of a string or enumeration variable called in a constant expression.
    VeriBaseValue *StaticEvaluateBuiltInMethod(VeriConstEvalFrame *frame, unsigned quiet) const;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void ResolveName(VeriScope *scope, unsigned context, unsigned reverse) override;
    void ResolveMethodCall(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsHierarchicalName() const override;
    unsigned IsFunctionCall() const override { return 1; }
    unsigned IsNew() const override;
    VeriDataType *GetDataType() const override;
    const char *GetName() const override;
    VeriExpression *GetPrefix() const override;
    unsigned GetFunctionType() const override { return _function_type; }
    unsigned IsConstExpr() const override;
    Array *GetArguments() const override { return _args; }
    Array *SetArguments(Array *args) override;
    void SetFunctionType(unsigned function_type) override { _function_type = function_type; }
    unsigned HasHierarchicalPart() const override;
    VeriName *TakePrefix() override;
    const char *SetName(const char *name) override;
    void SetReferencedVariable(VeriIdDef *id) override;
    // One argument (this call's argument list holds it) of a randomize call: a class
    // randomize names properties of the class, a scope randomize plain variables
    // (VeriExpression_CheckTypeSystem.cpp).
    static void CheckRandomizeArgument(const VeriExpression *arg, unsigned scope_randomize, unsigned arg_count,
                                       const VeriIdDef *class_id, const VeriScope *scope);

protected:
    VeriName *_func_name;
    Array *_args;
    unsigned _function_type;
};

// $name(args).
class VeriSystemFunctionCall final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriSystemFunctionCall(const VeriSystemFunctionCall &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    // Takes the name (without '$') and the arguments over; warns a system task used as a
    // function and checks the clocking argument of the sampled-value functions.
    VeriSystemFunctionCall(char *name, Array *args);
    ~VeriSystemFunctionCall() override;
    unsigned GetClassId() const override { return ID_VeriSystemFunctionCall; }
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    // A call that is not constant, by function: logic on nets, or its message and null
    // (VeriExpression_ElabSysCalls.cpp).
    VeriValue *EvaluateOnNets(int context, VeriDataFlow *flow) const;
    VeriExpression *StaticEvaluateToExpression(int size, VeriConstEvalFrame *frame, VeriConstraint *target, VeriIdDef *id, unsigned quiet, VeriBaseValue **value_out, int id_size) const override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    unsigned IsSignedExpr() const override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsEdgeSensitive(unsigned edge) const override;
    const char *GetName() const override { return _name; }
    unsigned GetFunctionType() const override { return _function_type; }
    unsigned IsGlobalClockingFunction() const override;
    unsigned IsConstExpr() const override;
    unsigned IsSystemFunctionCall() const override { return 1; }
    Array *GetArguments() const override { return _args; }
    Array *SetArguments(Array *args) override;
    void SetFunctionType(unsigned function_type) override;
    // Whether a call of $param_given or $port_connected was ever made (copies come from one):
    // until then no unit can ask its instance either.
    static unsigned InstanceQueriesMade() { return _instance_queries_made; }
    VeriTreeNode *GetAuxiliaryNode() const override { return _auxiliary_node; }
    void SetAuxiliaryNode(VeriTreeNode *node) override;
    // The result type by function, with the argument count and type rules
    // (VeriExpression_CheckTypeSystem.cpp).
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void CheckSystemCallArgs(VeriExpression *arg, unsigned context) override;

protected:
    char *_name;
    Array *_args;
    VeriTreeNode *_auxiliary_node;
    unsigned _function_type;

private:
    void NoteInstanceQuery();
    static inline unsigned _instance_queries_made = 0;
};

// ===================================================================================
// ---- Operators ----
// ===================================================================================

class VeriUnaryOperator : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriUnaryOperator(const VeriUnaryOperator &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriUnaryOperator(unsigned oper_type, VeriExpression *arg);
    ~VeriUnaryOperator() override;
    unsigned GetClassId() const override { return ID_VeriUnaryOperator; }
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const final;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriExpression *ResolveAllButTail(VeriScope *scope, unsigned context, unsigned *tail_context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned OperType() const final { return _oper_type; }

    char *ToString() const final;
    unsigned IsConstExpr() const final;
    VeriExpression *GetArg() const final { return _arg; }
    unsigned IsParenthesized() const final { return _parenthesized; }
    void SetParenthesized() final { _parenthesized = 1; }
    void SetArg(VeriExpression *arg) final;
    unsigned NeedsContextType(int flag) const final;

protected:
    unsigned _oper_type : 12;
    unsigned _parenthesized : 1;
    VeriExpression *_arg;
};

// (sequence, v = e, ...): the match items of a sequence.
class VeriAssignInSequence final : public VeriUnaryOperator {
public:
    unsigned ReplaceChildStatement(VeriStatement *old_node, VeriStatement *new_node, unsigned delete_old) override;
    VeriAssignInSequence(const VeriAssignInSequence &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriAssignInSequence(VeriExpression *sequence, Array *assignments);
    ~VeriAssignInSequence() override;
    unsigned GetClassId() const override { return ID_VeriAssignInSequence; }
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    Array *GetAssignments() const { return _assignments; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;

protected:
    Array *_assignments;
};

// @(event) sequence-or-property.
class VeriClockedSequence final : public VeriUnaryOperator {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriClockedSequence(const VeriClockedSequence &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriClockedSequence(VeriExpression *event_expr, VeriExpression *sequence);
    ~VeriClockedSequence() override;
    unsigned GetClassId() const override { return ID_VeriClockedSequence; }
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    // As the last operand of a property or sequence operator: the clock, then the clocked
    // operand in the context it came with.
    VeriExpression *ResolveAllButTail(VeriScope *scope, unsigned context, unsigned *tail_context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsClockedSequence() const override { return 1; }
    VeriExpression *GetClockingEvent() const override { return _event_expr; }

protected:
    VeriExpression *_event_expr;
};

// expr dist { items }.
class VeriDistOperator final : public VeriUnaryOperator {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriDistOperator(const VeriDistOperator &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriDistOperator(VeriExpression *arg, Array *dist_list);
    ~VeriDistOperator() override;
    unsigned GetClassId() const override { return ID_VeriDistOperator; }
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriExpression *ResolveAllButTail(VeriScope *scope, unsigned context, unsigned *tail_context) override;
    Array *GetDistList() const { return _dist_list; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;

protected:
    Array *_dist_list;
};

class VeriBinaryOperator : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriBinaryOperator(const VeriBinaryOperator &node, VeriMapForCopy &id_map);
    // The node and its marks without operands (the copy of a left-leaning chain).
    VeriBinaryOperator(const VeriBinaryOperator &node, VeriMapForCopy &id_map, unsigned shell_only);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriBinaryOperator(unsigned oper_type, VeriExpression *left, VeriExpression *right);
    ~VeriBinaryOperator() override;
    unsigned GetClassId() const override { return ID_VeriBinaryOperator; }
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    // The RTL value of an inside operator: one bit, the left operand against the list.
    VeriValue *EvaluateInside(VeriDataFlow *flow) const;
    // The value of an inside operator: the left operand against the list of values and ranges.
    VeriBaseValue *StaticEvaluateInside(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const final;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriExpression *ResolveAllButTail(VeriScope *scope, unsigned context, unsigned *tail_context) final;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintOperand(std::ostream &f, unsigned level) const final;
    unsigned OperType() const final { return _oper_type; }

    unsigned IsConstExpr() const final;
    VeriExpression *GetLeft() const final { return _left; }
    VeriExpression *GetRight() const final { return _right; }
    unsigned IsParenthesized() const final { return _parenthesized; }
    void SetParenthesized() final { _parenthesized = 1; }
    void SetLeft(VeriExpression *left) final;
    void SetRight(VeriExpression *right) final;
    void SetBinaryOperatorFlag13() final { _oper_flag13 = 1; }
    unsigned IsBinaryOperatorFlag13() const final { return _oper_flag13; }
    void ClearOperatorBit13() final { _oper_flag13 = 0; }
    unsigned HasDollar() const final;
    unsigned HasHierarchicalPart() const final;
    unsigned NeedsContextType(int flag) const final;

protected:
    unsigned _oper_type : 12;
    unsigned _parenthesized : 1;
    unsigned _oper_flag13 : 1;
    VeriExpression *_left;
    VeriExpression *_right;
};

// a ##n b, a ##[m:n] b.
class VeriSequenceConcat final : public VeriBinaryOperator {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriSequenceConcat(const VeriSequenceConcat &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriSequenceConcat(VeriExpression *left, VeriExpression *cycle_delay_range, VeriExpression *right);
    ~VeriSequenceConcat() override;
    unsigned GetClassId() const override { return ID_VeriSequenceConcat; }
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsSequenceConcat() const override { return 1; }
    VeriExpression *GetCycleDelayRange() const override { return _cycle_delay_range; }

protected:
    VeriExpression *_cycle_delay_range;
};

// c ? a : b.
class VeriQuestionColon : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) final;
    VeriQuestionColon(const VeriQuestionColon &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriQuestionColon(VeriExpression *if_expr, VeriExpression *then_expr, VeriExpression *else_expr);
    ~VeriQuestionColon() override;
    unsigned GetClassId() const override { return ID_VeriQuestionColon; }
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriExpression *ConvertToAssignmentPattern(const VeriTypeInfo *target, unsigned delete_old) final;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const final;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) final;
    void Accept(VeriVisitor &visitor) override;
    void RecordStateValue(VeriIdDef *target) final;
    void Resolve(VeriScope *scope, unsigned context) final;
    VeriExpression *ResolveAllButTail(VeriScope *scope, unsigned context, unsigned *tail_context) final;
    void ResolveAsTarget(VeriScope *scope, unsigned context) final;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsQuestionColon() const final { return 1; }
    VeriExpression *GetCondition() const final { return _if_expr; }
    VeriExpression *GetThenExpression() const final { return _then_expr; }
    VeriExpression *GetElseExpression() const final { return _else_expr; }
    unsigned IsConstExpr() const final;
    unsigned NeedsContextType(int flag) const final;

protected:
    VeriExpression *_if_expr;
    VeriExpression *_then_expr;
    VeriExpression *_else_expr;
};

// Property 'if (c) p else q' (the else part may be missing).
class VeriIfOperator final : public VeriQuestionColon {
public:
    VeriIfOperator(const VeriIfOperator &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriIfOperator(VeriExpression *if_expr, VeriExpression *then_expr, VeriExpression *else_expr);
    unsigned GetClassId() const override { return ID_VeriIfOperator; }
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintOperand(std::ostream &f, unsigned level) const override;
    unsigned IsIfOperator() const override { return 1; }
};

// Property 'case (cond) items endcase'.
class VeriCaseOperator final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildCaseOperatorItem(VeriCaseOperatorItem *old_node, VeriCaseOperatorItem *new_node, unsigned delete_old) override;
    VeriCaseOperator(const VeriCaseOperator &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriCaseOperator(VeriExpression *cond, Array *case_items);
    ~VeriCaseOperator() override;
    unsigned GetClassId() const override { return ID_VeriCaseOperator; }
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriExpression *GetCondition() const override { return _cond; }
    Array *GetCaseItems() const { return _case_items; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsCaseOperator() const override { return 1; }

protected:
    VeriExpression *_cond;
    Array *_case_items;
};

// ===================================================================================
// ---- Concatenations, patterns and casts ----
// ===================================================================================

// {a, b, c}.
class VeriConcat : public VeriExpression {
public:
    Array *StaticElaborateActual(unsigned formal_width, VeriIdDef *formal, unsigned count, int array_dims,
                                 VeriPseudoTreeNode *scope_node, void *context1, void *context2, int *dimension_check,
                                 int interface_mode, VeriPseudoTreeNode *resolve_node) const override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriConcat(const VeriConcat &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    explicit VeriConcat(Array *exprs);
    ~VeriConcat() override;
    unsigned GetClassId() const override { return ID_VeriConcat; }
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    unsigned EvaluateTarget(VeriDataFlow *flow, VeriValue *value, unsigned net_type) const override;
    unsigned StaticAssign(VeriConstEvalFrame *frame, VeriBaseValue *value, unsigned quiet) const override;
    VeriBaseValue *StaticEvaluateConcat(VeriConstraint *target, VeriConstEvalFrame *frame, unsigned quiet) const override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriExpression *ConvertToAssignmentPattern(const VeriTypeInfo *target, unsigned delete_old) override;
    unsigned CanBeAssignmentPattern(const VeriTypeInfo *target) const override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) final;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsConcat() const final { return 1; }
    unsigned IsZero() const final;
    Array *GetExpressions() const final { return _exprs; }
    char *ToString() const override;
    unsigned PortExprDirection() const final;
    unsigned IsConstExpr() const final;
    unsigned IsEmptyConcat() const final;
    unsigned ElementCount() const final;
    unsigned IsValidPortExpr() const override;
    unsigned IsInterfaceRef() const final;
    void CollectNames(Set *names) const final;
    void ResolveInScope(VeriScope *scope) final;
    unsigned IsAssignmentCompatible(const VeriTypeInfo *target) final;

protected:
    Array *_exprs;
};

// '{a, b}, T'{a, b}, '{m: v, default: d}.
class VeriAssignmentPattern final : public VeriConcat {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriAssignmentPattern(const VeriAssignmentPattern &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    // Reports positional items mixed with keyed ones.
    VeriAssignmentPattern(VeriExpression *target_type, Array *exprs);
    ~VeriAssignmentPattern() override;
    unsigned GetClassId() const override { return ID_VeriAssignmentPattern; }
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    VeriBaseValue *StaticEvaluateAssignmentPattern(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet, unsigned check_only) const override;
    VeriExpression *StaticEvaluatePatternItem(VeriConstraint *target, VeriConstEvalFrame *frame) override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriExpression *ConvertToAssignmentPattern(const VeriTypeInfo *target, unsigned delete_old) override;
    VeriExpression *ConvertToConcat() const override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsAssignmentPattern() const override { return 1; }
    char *ToString() const override;
    VeriExpression *GetTargetType() const override { return _target_type; }
    unsigned SetTargetType(VeriExpression *type) override;
    unsigned PackedDimensionCount() const override;
    unsigned UnpackedDimensionCount() const override;
    VeriDataType *GetActualDataType() const override;
    unsigned IsValidPortExpr() const override { return 1; }
    unsigned NeedsContextType(int flag) const override;
    unsigned CanBeAssignmentPattern(const VeriTypeInfo *) const override { return 1; }
    void ConvertAssignmentPatternKeys(const char *member) override;

protected:
    VeriExpression *_target_type;
};

// {<< slice {a, b}}, {>> {a, b}}.
class VeriStreamingConcat final : public VeriConcat {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriStreamingConcat(const VeriStreamingConcat &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriStreamingConcat(unsigned stream_operator, VeriExpression *slice_size, Array *exprs);
    ~VeriStreamingConcat() override;
    unsigned GetClassId() const override { return ID_VeriStreamingConcat; }
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    unsigned StaticAssign(VeriConstEvalFrame *frame, VeriBaseValue *value, unsigned quiet) const override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriExpression *ConvertToAssignmentPattern(const VeriTypeInfo *target, unsigned delete_old) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsStreamingConcat() const override { return 1; }
    unsigned IsValidPortExpr() const override { return 1; }

    unsigned GetStreamOperator() const { return _stream_operator; }
    VeriExpression *GetSliceSize() const { return _slice_size; }

protected:
    unsigned _stream_operator : 12;
    VeriExpression *_slice_size;
};

// {n{a, b}}.
class VeriMultiConcat : public VeriExpression {
public:
    Array *StaticElaborateActual(unsigned formal_width, VeriIdDef *formal, unsigned count, int array_dims,
                                 VeriPseudoTreeNode *scope_node, void *context1, void *context2, int *dimension_check,
                                 int interface_mode, VeriPseudoTreeNode *resolve_node) const override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriMultiConcat(const VeriMultiConcat &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriMultiConcat(VeriExpression *repeat, Array *exprs);
    ~VeriMultiConcat() override;
    unsigned GetClassId() const override { return ID_VeriMultiConcat; }
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    VeriBaseValue *StaticEvaluateElement(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    VeriBaseValue *StaticEvaluateConcat(VeriConstraint *target, VeriConstEvalFrame *frame, unsigned quiet) const override;
    // The packed replication of the items by the multiplier value (taken over).
    VeriBaseValue *StaticReplicate(VeriBaseValue *multiplier, int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriExpression *ConvertToAssignmentPattern(const VeriTypeInfo *target, unsigned delete_old) override;
    unsigned CanBeAssignmentPattern(const VeriTypeInfo *target) const override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) final;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsMultiConcat() const final { return 1; }
    unsigned IsZero() const final;
    Array *GetExpressions() const final { return _exprs; }
    VeriExpression *GetRepeat() const final { return _repeat; }
    char *ToString() const override;
    unsigned IsConstExpr() const final;

protected:
    VeriExpression *_repeat;
    Array *_exprs;
};

// '{n{a, b}}, T'{n{a, b}}.
class VeriMultiAssignmentPattern final : public VeriMultiConcat {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriMultiAssignmentPattern(const VeriMultiAssignmentPattern &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriMultiAssignmentPattern(VeriExpression *target_type, VeriExpression *repeat, Array *exprs);
    ~VeriMultiAssignmentPattern() override;
    unsigned GetClassId() const override { return ID_VeriMultiAssignmentPattern; }
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    VeriBaseValue *StaticEvaluateAssignmentPattern(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet, unsigned check_only) const override;
    VeriExpression *StaticEvaluatePatternItem(VeriConstraint *target, VeriConstEvalFrame *frame) override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriExpression *ConvertToAssignmentPattern(const VeriTypeInfo *target, unsigned delete_old) override;
    VeriExpression *ConvertToConcat() const override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsMultiAssignmentPattern() const override { return 1; }
    char *ToString() const override;
    VeriExpression *GetTargetType() const override { return _target_type; }
    unsigned SetTargetType(VeriExpression *type) override;
    unsigned NeedsContextType(int flag) const override;
    unsigned CanBeAssignmentPattern(const VeriTypeInfo *) const override { return 1; }

protected:
    VeriExpression *_target_type;
};

// key: value inside an assignment pattern.
class VeriConcatItem final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriConcatItem(const VeriConcatItem &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriConcatItem(VeriExpression *member_label, VeriExpression *expr);
    ~VeriConcatItem() override;
    unsigned GetClassId() const override { return ID_VeriConcatItem; }
    void StaticEvaluateConcatItem(VeriBaseValue *value, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet, unsigned *failed, unsigned check_only, Set *covered) const override;
    VeriExpression *StaticEvaluatePatternItem(VeriConstraint *target, VeriConstEvalFrame *frame) override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsConcatItem() const override { return 1; }
    unsigned IsZero() const override;
    VeriExpression *GetMemberLabel() const override { return _member_label; }
    VeriExpression *GetExpr() const override { return _expr; }
    unsigned IsConstExpr() const override;

protected:
    VeriExpression *_member_label;
    VeriExpression *_expr;
};

// T'(expr), 8'(expr), signed'(expr).
class VeriCast final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriCast(const VeriCast &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriCast(VeriExpression *target_type, VeriExpression *expr);
    ~VeriCast() override;
    unsigned GetClassId() const override { return ID_VeriCast; }
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    VeriExpression *StaticEvaluateToExpression(int size, VeriConstEvalFrame *frame, VeriConstraint *target, VeriIdDef *id, unsigned quiet, VeriBaseValue **value_out, int id_size) const override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsSized() const override;
    unsigned IsCast() const override { return 1; }
    VeriExpression *GetExpr() const override { return _expr; }
    unsigned IsConstExpr() const override;
    VeriExpression *GetTargetType() const override { return _target_type; }
    unsigned SetTargetType(VeriExpression *type) override;

protected:
    VeriExpression *_target_type;
    VeriExpression *_expr;
};

// min:typ:max.
class VeriMinTypMaxExpr final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriMinTypMaxExpr(const VeriMinTypMaxExpr &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriMinTypMaxExpr(VeriExpression *min_expr, VeriExpression *typ_expr, VeriExpression *max_expr);
    ~VeriMinTypMaxExpr() override;
    unsigned GetClassId() const override { return ID_VeriMinTypMaxExpr; }
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsMinTypMaxExpr() const override { return 1; }
    char *ToString() const override;
    VeriMinTypMaxExpr *AsMinTypMaxExpr() const override { return const_cast<VeriMinTypMaxExpr *>(this); }
    unsigned IsConstExpr() const override;

    VeriExpression *GetMinExpr() const { return _min_expr; }
    VeriExpression *GetTypExpr() const { return _typ_expr; }
    VeriExpression *GetMaxExpr() const { return _max_expr; }

protected:
    VeriExpression *_min_expr;
    VeriExpression *_typ_expr;
    VeriExpression *_max_expr;
};

// ===================================================================================
// ---- Ranges and small expressions ----
// ===================================================================================

// One dimension [left:right] of a dimension chain, or a part select.
class VeriRange final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    unsigned ReplaceChildRange(VeriRange *old_node, VeriRange *new_node, unsigned delete_old) override;
    VeriRange(const VeriRange &node, VeriMapForCopy &id_map);
    // The copy of this range and of the rest of its chain.
    virtual VeriRange *CopyRange(VeriMapForCopy &id_map) const;
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    // Takes the bounds and the next dimension over. A null right bound is a dimension
    // given by its size; part_select_token is 0, '+:' (421), '-:' (422), '*' (264) for an
    // associative [*] or 'none' (340) for an empty []. Warns '+:'/'-:' in Verilog 95.
    VeriRange(VeriExpression *left, VeriExpression *right, unsigned part_select_token = 0,
              VeriRange *next = nullptr);
    // Deletes the whole chain after it, iteratively.
    ~VeriRange() override;
    unsigned GetClassId() const override { return ID_VeriRange; }
    unsigned EvaluateBounds(int64_t *left, int64_t *right, VeriConstEvalFrame *frame) const override;
    unsigned EvaluateWidth(int *left, int *right, VeriConstEvalFrame *frame) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsRange() const override { return 1; }
    char *ToString() const override;
    VeriRange *AsRange() const override { return const_cast<VeriRange *>(this); }
    unsigned GetRangeToken() const override { return _part_select_token; }
    void SetRangeToken(unsigned token) override { _part_select_token = token & 0x7fffffffu; }
    unsigned IsConstExpr() const override;
    VeriExpression *GetLeft() const override { return _left; }
    VeriExpression *GetRight() const override { return _right; }
    void SetLeft(VeriExpression *left) override;
    void SetRight(VeriExpression *right) override;
    int GetLeftValue() const override { return _left_bound; }
    int GetRightValue() const override { return _right_bound; }
    unsigned IsUnpackedDimension() const override { return _is_unpacked; }
    void SetUnpackedDimension() override { _is_unpacked = 1; }
    unsigned HasSizeOnlyDimension() const override;
    unsigned HasDollar() const override;
    unsigned GetConstantWidth() const override;
    // The number of elements of the dimension, where its bounds are literals (0 otherwise).
    unsigned ElementCount() const override;

    VeriRange *GetNext() const { return _next; }
    // Unlinks the rest of the chain and hands it over.
    VeriRange *TakeNext()
    {
        VeriRange *next = _next;
        _next = nullptr;
        return next;
    }
    // Hangs a chain at the end of this range's chain.
    void Append(VeriRange *range);
    // Unsized dimension: a '$' bound, [], [*] or an index given by a type.
    unsigned IsDynamicRange() const;
    // [*], or a dimension whose only bound is a data type or names a type.
    unsigned IsAssociative() const;
    unsigned IsTypeIndexedOrEmpty() const;
    unsigned IsEmptyDimension() const;
    // Width from the bounds' integer values, computed in 64 bits; 0 when it does not fit
    // in 32 bits.
    unsigned WidthFromBoundValues() const;
    // Detaches and returns the left bound.
    VeriExpression *TakeLeft();
    // Forgets both bounds and the next dimension without deleting them.
    void ReleaseChildren();

protected:
    VeriExpression *_left;
    VeriExpression *_right;
    unsigned _part_select_token : 31;
    unsigned _is_unpacked : 1;
    VeriRange *_next;
    int _left_bound;
    int _right_bound;
};

// '$' as a bound or a value.
class VeriDollar final : public VeriExpression {
public:
    VeriDollar(const VeriDollar &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriDollar();
    unsigned GetClassId() const override { return ID_VeriDollar; }
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsDollar() const override { return 1; }
    char *ToString() const override;
    unsigned IsConstExpr() const override { return 1; }
    unsigned HasDollar() const override { return 1; }
};

class VeriNull final : public VeriExpression {
public:
    VeriNull(const VeriNull &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriNull();
    unsigned GetClassId() const override { return ID_VeriNull; }
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsNull() const override { return 1; }
};

// An empty position of a port connection list.
class VeriPortOpen final : public VeriExpression {
public:
    VeriPortOpen(const VeriPortOpen &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriPortOpen();
    unsigned GetClassId() const override { return ID_VeriPortOpen; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsPortOpen() const override { return 1; }
    unsigned PortExprDirection() const override;
    unsigned IsValidPortExpr() const override { return 1; }
};

// The '.*' connection.
class VeriDotStar final : public VeriExpression {
public:
    VeriDotStar(const VeriDotStar &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriDotStar();
    ~VeriDotStar() override;
    unsigned GetClassId() const override { return ID_VeriDotStar; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsDotStar() const override { return 1; }
    VeriScope *GetDotStarScope() const override { return _scope; }
    VeriIdDef *MatchPortByName(const char *name, unsigned relaxed, VeriScope *scope) const override;
    unsigned CollectIds(Array *ids) override;

protected:
    VeriScope *_scope;   // where '.*' was resolved; not owned
};

// new, new [n](init), new obj.
class VeriNew final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriNew(const VeriNew &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriNew(VeriExpression *size_expr, Array *args);
    ~VeriNew() override;
    unsigned GetClassId() const override { return ID_VeriNew; }
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsNew() const override { return 1; }
    Array *GetArguments() const override { return _args; }
    Array *SetArguments(Array *args) override;
    VeriExpression *GetSizeExpression() const override { return _size_expr; }
    unsigned IsNewFlag0() const override { return _is_copy; }

    // The copy form 'new obj': its argument prints without parentheses.
    void SetCopyForm() { _is_copy = 1; }

protected:
    VeriExpression *_size_expr;
    Array *_args;
    unsigned _is_copy : 1;
};

// tagged member [value].
class VeriTaggedUnion final : public VeriExpression {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriTaggedUnion(const VeriTaggedUnion &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriTaggedUnion(VeriExpression *member, VeriExpression *expr);
    ~VeriTaggedUnion() override;
    unsigned GetClassId() const override { return ID_VeriTaggedUnion; }
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsTaggedUnion() const override { return 1; }
    VeriExpression *GetExpr() const override { return _expr; }

    VeriExpression *GetMember() const { return _member; }

protected:
    VeriExpression *_member;
    VeriExpression *_expr;
};

// expr matches pattern; the pattern's variables live in the owned scope.
class VeriPatternMatch final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriPatternMatch(const VeriPatternMatch &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriPatternMatch(VeriExpression *left, VeriExpression *pattern, VeriScope *scope);
    ~VeriPatternMatch() override;
    unsigned GetClassId() const override { return ID_VeriPatternMatch; }
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriScope *LocalScope() const override { return _scope; }

    unsigned IsPatternMatch() const override { return 1; }
    VeriExpression *GetLeft() const override { return _left; }
    VeriExpression *GetRight() const override { return _pattern; }
    void SetLeft(VeriExpression *left) override;
    void SetRight(VeriExpression *right) override;

protected:
    VeriExpression *_left;
    VeriExpression *_pattern;
    VeriScope *_scope;
};

// a &&& b.
class VeriCondPredicate final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriCondPredicate(const VeriCondPredicate &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriCondPredicate(VeriExpression *left, VeriExpression *right);
    ~VeriCondPredicate() override;
    unsigned GetClassId() const override { return ID_VeriCondPredicate; }
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriScope *LocalScope() const override;

    unsigned IsCondPredicate() const override { return 1; }
    VeriExpression *GetLeft() const override { return _left; }
    VeriExpression *GetRight() const override { return _right; }
    void SetLeft(VeriExpression *left) override;
    void SetRight(VeriExpression *right) override;

protected:
    VeriExpression *_left;
    VeriExpression *_right;
};

// Any expression indexed: f(x)[3], {a,b}[1].
class VeriIndexedExpr final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriIndexedExpr(const VeriIndexedExpr &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriIndexedExpr(VeriExpression *prefix, VeriExpression *index);
    ~VeriIndexedExpr() override;
    unsigned GetClassId() const override { return ID_VeriIndexedExpr; }
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsIndexedExpr() const override { return 1; }
    VeriExpression *GetDimensions() const override { return _index; }
    VeriExpression *GetPrefixExpression() const override { return _prefix; }
    unsigned PortExprDirection() const override;
    unsigned IsConstExpr() const override;
    unsigned IsValidPortExpr() const override { return 1; }
    void ResolveInScope(VeriScope *scope) override;

protected:
    VeriExpression *_prefix;
    VeriExpression *_index;
};

// ===================================================================================
// ---- Events, delays, timing checks and port connections ----
// ===================================================================================

// [posedge|negedge|edge] expr [iff cond].
class VeriEventExpression final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriEventExpression(const VeriEventExpression &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    // An edge on $global_clock is a syntax error.
    VeriEventExpression(unsigned edge, VeriExpression *expr, VeriExpression *iff_condition);
    ~VeriEventExpression() override;
    unsigned GetClassId() const override { return ID_VeriEventExpression; }
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    unsigned IsSameEvent(const VeriExpression *other) const override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsHierarchicalName() const override;
    unsigned IsIndexedName() const override;
    unsigned IsEdgeSensitive(unsigned edge) const override;
    unsigned IsEventExpression() const override { return 1; }
    VeriExpression *GetExpr() const override { return _expr; }
    VeriIdDef *GetReferencedId() const override;
    const char *GetName() const override;
    VeriExpression *GetPrefix() const override;
    unsigned GetEdge() const override { return _edge; }
    VeriExpression *GetIffCondition() const override { return _iff_condition; }
    void SetIffCondition(VeriExpression *condition) override;
    unsigned IsEventExprFlag0() const override { return _event_flag0; }
    void SetEventExprFlag0() override { _event_flag0 = 1; }
    unsigned IsEventExprFlag1() const override { return _event_flag1; }

protected:
    unsigned _edge;
    unsigned _event_flag0 : 1;
    unsigned _event_flag1 : 1;
    VeriExpression *_expr;
    VeriExpression *_iff_condition;
};

// #delay, ##delay, repeat (n) @(...), @(a or b), @*.
class VeriDelayOrEventControl final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriDelayOrEventControl(const VeriDelayOrEventControl &node, VeriMapForCopy &id_map);
    VeriDelayOrEventControl *Copy(VeriMapForCopy &id_map) const;
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    // An empty, present event Array is '@*': an error in Verilog 95.
    VeriDelayOrEventControl(VeriExpression *delay_control, VeriExpression *repeat_count, Array *event_control);
    // Clears the global clocking record when it is this control.
    ~VeriDelayOrEventControl() override;
    unsigned GetClassId() const override { return ID_VeriDelayOrEventControl; }
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    unsigned IsSameEvent(const VeriExpression *other) const override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsHierarchicalName() const override;
    unsigned IsIndexedName() const override;
    unsigned IsEdgeSensitive(unsigned edge) const override;
    unsigned IsDelayOrEventControl() const override { return 1; }
    VeriExpression *GetExpr() const override;
    Array *GetEventControl() const override { return _event_control; }
    VeriIdDef *GetReferencedId() const override;
    const char *GetName() const override;
    VeriExpression *GetPrefix() const override;
    unsigned GetEdge() const override;
    VeriExpression *GetIffCondition() const override;

    // The delay is a cycle delay '##'.
    void SetCycleDelay() { _is_cycle_delay = 1; }
    unsigned IsCycleDelay() const { return _is_cycle_delay; }
    VeriExpression *GetDelayControl() const { return _delay_control; }
    VeriExpression *GetRepeatCount() const { return _repeat_count; }

protected:
    // The only event, or null with none or several.
    VeriExpression *OnlyEvent() const;

    VeriExpression *_delay_control;
    VeriExpression *_repeat_count;
    Array *_event_control;
    unsigned _is_cycle_delay : 1;
};

// A terminal of a timing check: [edge [descriptors]] terminal [&&& condition].
class VeriTimingCheckEvent final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriTimingCheckEvent(const VeriTimingCheckEvent &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    // Takes the terminal, the condition and the descriptor text over; descriptors without
    // 'edge' are an error.
    VeriTimingCheckEvent(VeriExpression *terminal_desc, unsigned edge, VeriExpression *condition,
                         char *edge_desc_str);
    ~VeriTimingCheckEvent() override;
    unsigned GetClassId() const override { return ID_VeriTimingCheckEvent; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned GetEdge() const override { return _edge; }
    VeriIdDef *DeclareImplicitNet(VeriScope *scope, unsigned net_type) override;

    const char *GetEdgeDescriptor() const { return _edge_desc_str; }
    VeriExpression *GetTerminal() const { return _terminal_desc; }
    VeriExpression *GetTimingCondition() const { return _condition; }

protected:
    unsigned _edge;
    char *_edge_desc_str;
    VeriExpression *_terminal_desc;
    VeriExpression *_condition;
};

// PATHPULSE$ = (reject [, error]).
class VeriPathPulseVal final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriPathPulseVal(const VeriPathPulseVal &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriPathPulseVal(VeriExpression *reject_limit, VeriExpression *error_limit);
    ~VeriPathPulseVal() override;
    unsigned GetClassId() const override { return ID_VeriPathPulseVal; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    VeriExpression *GetRejectLimit() const { return _reject_limit; }
    VeriExpression *GetErrorLimit() const { return _error_limit; }

protected:
    VeriExpression *_reject_limit;
    VeriExpression *_error_limit;
};

// A named connection '.name(actual)'.
class VeriPortConnect final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriPortConnect(const VeriPortConnect &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    // Takes the formal name string and the actual (may be null) over.
    VeriPortConnect(char *port_ref_name, VeriExpression *connection);
    ~VeriPortConnect() override;
    unsigned GetClassId() const override { return ID_VeriPortConnect; }
    VeriExpression *StaticEvaluateToExpression(int size, VeriConstEvalFrame *frame, VeriConstraint *target, VeriIdDef *id, unsigned quiet, VeriBaseValue **value_out, int id_size) const override;
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriExpression *ConvertToAssignmentPattern(const VeriTypeInfo *target, unsigned delete_old) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    const char *GetPortRefName() const override { return _port_ref_name; }
    VeriExpression *GetConnection() const override { return _connection; }
    unsigned PortExprDirection() const override;
    unsigned IsConstExpr() const override;
    VeriIdDef *MatchPortByName(const char *name, unsigned relaxed, VeriScope *scope) const override;
    unsigned IsValidPortExpr() const override;
    void CollectNames(Set *names) const override;
    void ResolveInScope(VeriScope *scope) override;
    void SetActual(VeriExpression *actual) override;

protected:
    char *_port_ref_name;
    VeriExpression *_connection;
};

// The implicit connection '.name'.
class VeriDotName final : public VeriExpression {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    VeriDotName(const VeriDotName &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    explicit VeriDotName(VeriIdRef *name);
    ~VeriDotName() override;
    unsigned GetClassId() const override { return ID_VeriDotName; }
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsDotName() const override { return 1; }
    VeriIdRef *GetPortName() const override { return _name; }

protected:
    VeriIdRef *_name;
};

// An ANSI port or formal declaration: [dir] [kind] [type] id, id ... The identifiers
// belong to their scope; they take the direction, the ANSI mark and the data type.
class VeriAnsiPortDecl final : public VeriExpression {
public:
    unsigned ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old) override;
    VeriAnsiPortDecl(const VeriAnsiPortDecl &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    // Takes the data type and the identifier Array (not the identifiers) over.
    VeriAnsiPortDecl(unsigned dir, VeriDataType *data_type, Array *ids);
    VeriAnsiPortDecl(unsigned dir, VeriDataType *data_type, VeriIdDef *id);
    // The identifiers forget the data type they took from here and their declaring item.
    ~VeriAnsiPortDecl() override;
    unsigned GetClassId() const override { return ID_VeriAnsiPortDecl; }
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void ResolveAnsiPort(VeriScope *scope, unsigned *prev_dir, unsigned *prev_kind, unsigned default_net_type,
                         unsigned *prev_type, unsigned default_type) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned GetQualifier(unsigned token) const override { return token && token == _qualifier; }

    unsigned IsAnsiPortDecl() const override { return 1; }
    VeriDataType *GetDataType() const override { return _data_type; }
    Array *GetIds() const override { return _ids; }
    VeriAnsiPortDecl *AsAnsiPortDecl() const override { return const_cast<VeriAnsiPortDecl *>(this); }
    void SetQualifier(unsigned token) override { _qualifier = token; }
    void SetLocal() override { _is_local = 1; }
    unsigned CollectIds(Array *ids) override;

    // One more port identifier (ignored when null or without an Array).
    void AddPortId(VeriIdDef *id);
    // The kind keyword written before the type ('var', 'interconnect').
    void SetKind(unsigned token) { SetQualifier(token); }
    unsigned GetDir() const { return _dir; }
    unsigned IsLocal() const { return _is_local; }
    unsigned GetKind() const { return _qualifier; }
    unsigned IsInterconnectPort() const;

protected:
    void TakeIds();

    unsigned _dir : 10;
    unsigned _is_local : 1;
    unsigned _qualifier;
    VeriDataType *_data_type;
    Array *_ids;
};

// ===================================================================================
// ---- Data types (VeriExpression_DataTypes.cpp) ----
// ===================================================================================

// A data type written as keyword, signing and packed dimensions (logic signed [7:0]),
// and the base of the other written types.
class VeriDataType : public VeriExpression {
public:
    unsigned ReplaceChildRange(VeriRange *old_node, VeriRange *new_node, unsigned delete_old) final;
    VeriDataType(const VeriDataType &node, VeriMapForCopy &id_map);
    // Deep copy; CopyWithNewDecls also makes every member declaration anew.
    virtual VeriDataType *CopyDataType(VeriMapForCopy &id_map) const;
    virtual VeriDataType *CopyWithNewDecls(VeriMapForCopy &id_map) const;
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const final;
    // Takes the dimension chain over; warns 'unsigned' outside SystemVerilog.
    explicit VeriDataType(unsigned type, unsigned signing = 0, VeriRange *dimensions = nullptr);
    ~VeriDataType() override;
    unsigned GetClassId() const override { return ID_VeriDataType; }
    VeriExpression *StaticEvaluateToExpression(int size, VeriConstEvalFrame *frame, VeriConstraint *target, VeriIdDef *id, unsigned quiet, VeriBaseValue **value_out, int id_size) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) final;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsUnpackedDimension() const override;
    unsigned IsDataType() const final { return 1; }
    VeriDataType *AsDataType() const final { return const_cast<VeriDataType *>(this); }
    char *ToString() const override;
    unsigned GetType() const override { return _type; }
    VeriDataType *GetDataType() const override { return const_cast<VeriDataType *>(this); }
    VeriRange *GetDimensions() const final { return _dimensions; }
    unsigned PackedDimensionCount() const override;
    unsigned UnpackedDimensionCount() const override;
    VeriDataType *GetActualDataType() const override { return const_cast<VeriDataType *>(this); }
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *declared_id) const override;
    // Wraps a type in the dimensions of a chain: packed ranges innermost in chain order, then
    // the unpacked ones (null type or chain: the type unchanged).
    static VeriTypeInfo *ApplyDimensionTypes(VeriTypeInfo *type, const VeriRange *dimensions);

    // ---- Data-type queries (root answers) ----
    virtual unsigned IsNetType() const { return 0; }
    // A type reference to a user net type.
    virtual unsigned IsNetTypeReference() const { return 0; }
    // Stores the member declarations and answers 1; the root deletes them and answers 0.
    virtual unsigned SetDecls(Array *decls);
    virtual Array *TakeDecls() { return nullptr; }
    virtual void SetPacked() {}
    virtual void SetTagged() {}
    virtual unsigned IsTagged() const { return 0; }
    virtual unsigned IsEnum() const { return 0; }
    virtual unsigned IsEnumType() const { return 0; }
    virtual unsigned IsUnionType() const { return 0; }
    virtual unsigned IsStructType() const { return 0; }
    virtual unsigned IsIntegerType() const;
    virtual unsigned IsInterconnectType() const;
    virtual unsigned HasInterfacePrefix() const { return 0; }
    // The discipline it names (`electrical`, `wire electrical`), of the continuous domain
    // with continuous_only.
    virtual unsigned HasDiscipline(unsigned continuous_only) const;
    virtual unsigned IsPacked() const { return IsUnpackedDimension() ? 0 : 1; }
    // Width of one base element, dimensions left out.
    virtual unsigned BaseWidth() const;
    virtual unsigned GetNetType() const { return 0; }
    virtual unsigned IsNet() const;
    virtual VeriIdDef *FindMember(const char * /*name*/) const { return nullptr; }
    virtual VeriScope *GetMemberScope() const { return nullptr; }
    virtual Array *GetEnumIds() const { return nullptr; }
    // Dimension n: the packed ranges first in chain order, then the unpacked ones.
    virtual VeriRange *GetDimensionAt(unsigned n) const;
    // Appends the ranges; answers the Array's size.
    virtual unsigned CollectDimensions(Array *dimensions) const;
    // Whether the type refers back to an identifier of the Set (being visited).
    virtual unsigned ContainsMember(Set * /*visiting*/) const { return 0; }
    virtual VeriRange *GetPackedDimensions() const { return _dimensions; }
    virtual unsigned GetTypeKeyword() const { return _type; }
    virtual unsigned GetSigning() const { return _signing; }
    virtual unsigned IsVirtualInterface() const { return _is_virtual_interface; }
    // Whether the type is known a virtual interface without a walk along typedefs.
    virtual unsigned IsMarkedVirtualInterface() const { return _is_virtual_interface; }
    virtual void SetVirtualInterface() {}
    virtual Map *GetMemberMap() const { return nullptr; }
    virtual VeriName *GetResolutionFunction() const { return nullptr; }
    virtual VeriIdDef *GetDisciplineId() const { return nullptr; }
    virtual VeriName *GetBaseTypeName() const { return GetTypeName(); }
    virtual VeriModuleItem *GetTypeDeclaration() const;
    virtual unsigned IsImplicitType() const;

    // ---- Non-virtual ----
    void SetSigning(unsigned signing) { _signing = signing & 0x7fffu; }
    void SetIsPacked() { SetPacked(); }
    void SetIsTagged() { SetTagged(); }
    // Sets the virtual-interface flag without recording a keyword.
    void MarkVirtualInterface()
    {
        _is_virtual_interface = 1;
        _virtual_interfaces_marked = 1;
    }
    // 0 while no data type was ever marked a virtual interface: then no reference names
    // one, and the typedefs it passes through need not be asked.
    static unsigned AnyVirtualInterfaceMarked() { return _virtual_interfaces_marked; }
    unsigned IsUntyped() const;
    unsigned IsTypeImplied() const { return _type_implied; }
    void SetTypeImplied() { _type_implied = 1; }
    unsigned IsFromVhdl() const { return _from_vhdl; }
    void SetFromVhdl() { _from_vhdl = 1; }
    // Stores a chain when there is none yet.
    void SetDimensions(VeriRange *dimensions);
    VeriRange *TakeDimensions();
    // Merges a chain into the dimensions: after the present ones when either side starts
    // unpacked, else in front of them.
    void AddDimensions(VeriRange *dimensions);
    // Wraps the constraint (consumed) in the dimensions of a range chain: the packed ranges,
    // then the unpacked ones, each from the last to the first, with the signing on every
    // new level; null (everything deleted) when a range gives no constraint.
    static VeriConstraint *ApplyDimensionConstraints(VeriConstraint *constraint, const VeriRange *dimensions,
                                                     unsigned signing, VeriConstEvalFrame *frame, VeriDataFlow *flow);

protected:
    // Resolve's checks of the packed dimensions: a size alone or an empty [] (outside DPI
    // declarations) is refused, and a fixed-width keyword type loses its packed dimensions.
    void CheckPackedDimensions(VeriScope *scope);
    // Deletes the dimensions not marked unpacked; answers how many there were.
    unsigned DropPackedDimensions();

    static unsigned _virtual_interfaces_marked; // set with the first flag, never cleared

    unsigned _type : 12;
    unsigned _signing : 15;
    unsigned _is_virtual_interface : 1;
    unsigned _type_word_bit28 : 1;
    unsigned _type_implied : 1;
    unsigned _from_vhdl : 1;
    unsigned _type_word_bit31 : 1;
    VeriRange *_dimensions;
};

// A net declared with a data type: wire logic [3:0]; the type word holds the net type.
class VeriNetDataType final : public VeriDataType {
public:
    unsigned ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old) override;
    VeriNetDataType(const VeriNetDataType &node, VeriMapForCopy &id_map);
    VeriDataType *CopyDataType(VeriMapForCopy &id_map) const override;
    // Reports a data type on a generic interconnect.
    VeriNetDataType(unsigned net_type, VeriDataType *data_type);
    ~VeriNetDataType() override;
    unsigned GetClassId() const override { return ID_VeriNetDataType; }
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsUnpackedDimension() const override;
    char *ToString() const override;
    VeriDataType *GetDataType() const override { return _data_type; }
    unsigned PackedDimensionCount() const override;
    unsigned UnpackedDimensionCount() const override;
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *declared_id) const override;
    VeriScope *GetStructScope() const override;
    unsigned IsNetType() const override { return 1; }
    unsigned IsStructType() const override;
    unsigned IsUnionType() const override;
    unsigned IsIntegerType() const override;
    unsigned IsInterconnectType() const override { return 0; }
    unsigned HasDiscipline(unsigned continuous_only) const override;
    unsigned IsPacked() const override;
    unsigned BaseWidth() const override;
    unsigned GetNetType() const override { return _type; }
    unsigned IsNet() const override { return 1; }
    VeriIdDef *FindMember(const char *name) const override;
    VeriScope *GetMemberScope() const override;
    Array *GetEnumIds() const override;
    VeriRange *GetDimensionAt(unsigned n) const override;
    unsigned CollectDimensions(Array *dimensions) const override;
    VeriRange *GetPackedDimensions() const override;
    unsigned GetTypeKeyword() const override { return GetType(); }
    VeriName *GetResolutionFunction() const override;
    VeriIdDef *GetDisciplineId() const override;
    unsigned IsImplicitType() const override { return 0; }

protected:
    VeriDataType *_data_type;
};

// A type named by a (possibly qualified) name: t, pkg::t, cls#(8)::t, intf.mp.
class VeriTypeRef final : public VeriDataType {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriTypeRef(const VeriTypeRef &node, VeriMapForCopy &id_map);
    VeriDataType *CopyDataType(VeriMapForCopy &id_map) const override;
    VeriDataType *CopyWithNewDecls(VeriMapForCopy &id_map) const override;
    // Virtual interface form: 'virtual' (or 'interface') token and the type name.
    VeriTypeRef(unsigned virtual_token, VeriName *type_name);
    // Takes the name text over.
    VeriTypeRef(char *type_name, unsigned signing, VeriRange *dimensions);
    VeriTypeRef(VeriIdDef *id, unsigned signing, VeriRange *dimensions);
    VeriTypeRef(VeriName *type_name, unsigned signing, VeriRange *dimensions);
    ~VeriTypeRef() override;
    unsigned GetClassId() const override { return ID_VeriTypeRef; }
    VeriExpression *StaticEvaluateToExpression(int size, VeriConstEvalFrame *frame, VeriConstraint *target, VeriIdDef *id, unsigned quiet, VeriBaseValue **value_out, int id_size) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetId() const override { return _id; }

    unsigned IsUnpackedDimension() const override;
    unsigned IsTypeRef() const override { return 1; }
    char *ToString() const override;
    unsigned GetType() const override;
    Map *GetEnumLiterals() const override;
    const char *GetName() const override;
    VeriExpression *GetPrefix() const override { return _type_name; }
    unsigned PackedDimensionCount() const override;
    unsigned UnpackedDimensionCount() const override;
    VeriDataType *GetActualDataType() const override;
    unsigned IsSignedExpr() const override;
    VeriIdDef *ResolveSpecializationScope(VeriParamBindings &bindings, unsigned type_params_only) const override;
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *declared_id) const override;
    VeriName *GetTypeName() const override { return _type_name; }
    void SetReferencedVariable(VeriIdDef *id) override;
    unsigned IsNetType() const override;
    unsigned IsNetTypeReference() const override { return IsNetType(); }
    unsigned IsTagged() const override;
    unsigned IsEnumType() const override;
    unsigned IsUnionType() const override;
    unsigned IsStructType() const override;
    unsigned IsIntegerType() const override;
    unsigned HasInterfacePrefix() const override;
    unsigned IsPacked() const override;
    unsigned BaseWidth() const override;
    unsigned GetNetType() const override;
    unsigned IsNet() const override { return IsNetType(); }
    VeriIdDef *FindMember(const char *name) const override;
    VeriScope *GetMemberScope() const override;
    Array *GetEnumIds() const override;
    VeriRange *GetDimensionAt(unsigned n) const override;
    unsigned CollectDimensions(Array *dimensions) const override;
    unsigned ContainsMember(Set *visiting) const override;
    unsigned GetTypeKeyword() const override { return GetType(); }
    unsigned IsVirtualInterface() const override;
    unsigned IsMarkedVirtualInterface() const override { return _is_virtual_interface || _names_virtual_interface; }
    void SetVirtualInterface() override;
    VeriIdDef *GetDisciplineId() const override;
    VeriName *GetBaseTypeName() const override;
    VeriModuleItem *GetTypeDeclaration() const override;
    unsigned IsImplicitType() const override { return 0; }

    unsigned GetVirtualToken() const { return _virtual_token; }
    // Notes, once the reference is bound, whether the typedef it names is already known a
    // virtual interface, so that a chain of typedefs is settled one link at a time as its
    // typedefs are declared, not walked whole at each use.
    void NoteReferencedVirtualInterface();
    // Packed dimensions on a named type that cannot carry them (a fixed-width or real type, a
    // class or interface, an unpacked aggregate).
    void CheckNamedTypePackedDimensions();

protected:
    // The referenced type's effective data type, or null; the caller holds _id's guard.
    VeriDataType *ReferencedType() const;

    VeriName *_type_name;
    unsigned _virtual_token : 31;
    unsigned _names_virtual_interface : 1;
    VeriIdDef *_id;
};

// struct/union [packed] [signing] { members } [dimensions].
class VeriStructUnion final : public VeriDataType {
public:
    unsigned ReplaceChildModuleItem(VeriModuleItem *old_node, VeriModuleItem *new_node, unsigned delete_old) override;
    VeriStructUnion(const VeriStructUnion &node, VeriMapForCopy &id_map);
    VeriDataType *CopyDataType(VeriMapForCopy &id_map) const override;
    VeriDataType *CopyWithNewDecls(VeriMapForCopy &id_map) const override;
    // Takes the member declarations and the member scope over; token is struct or union.
    VeriStructUnion(unsigned type, unsigned signing, VeriRange *dimensions, Array *decls, VeriScope *scope);
    ~VeriStructUnion() override;
    unsigned GetClassId() const override { return ID_VeriStructUnion; }
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriScope *LocalScope() const override { return _scope; }

    unsigned IsUnpackedDimension() const override { return _is_packed ? 0 : 1; }
    char *ToString() const override;
    Array *GetIds() const override { return _ids; }
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *declared_id) const override;
    Array *GetDecls() const override { return _decls; }
    VeriScope *GetStructScope() const override { return _scope; }
    unsigned SetDecls(Array *decls) override;
    Array *TakeDecls() override;
    void SetPacked() override { _is_packed = 1; }
    void SetTagged() override { _is_tagged = 1; }
    unsigned IsTagged() const override { return _is_tagged; }
    unsigned IsUnionType() const override;
    unsigned IsStructType() const override;
    unsigned IsIntegerType() const override { return 0; }
    unsigned IsPacked() const override { return _is_packed; }
    unsigned BaseWidth() const override { return 0; }
    VeriIdDef *FindMember(const char *name) const override;
    VeriScope *GetMemberScope() const override { return _scope; }
    unsigned ContainsMember(Set *visiting) const override;
    Map *GetMemberMap() const override { return _members; }
    unsigned IsImplicitType() const override { return 0; }

protected:
    Array *_decls;
    VeriScope *_scope;
    Array *_ids;
    unsigned _is_packed : 1;
    unsigned _is_tagged : 1;
    unsigned _has_param_member : 1;
    unsigned _building : 1; // its type is being built (a member naming the type itself meets it)
    unsigned _nesting = 0;  // the structures nesting in its type, itself included (known once built)
    Map *_member_types;
    Map *_members;
    // The key of its member constraints in a scope's constraint cache: a number no other
    // structure has, also one made later at the same address (a structure declared anew for
    // one instance is freed after it, and its block is taken again).
    const uintptr_t _cache_key = NextCacheKey();
    static uintptr_t NextCacheKey();
};

// enum [base] { literals } [dimensions].
class VeriEnum final : public VeriDataType {
public:
    unsigned ReplaceChildDataType(VeriDataType *old_node, VeriDataType *new_node, unsigned delete_old) override;
    VeriEnum(const VeriEnum &node, VeriMapForCopy &id_map);
    VeriDataType *CopyDataType(VeriMapForCopy &id_map) const override;
    VeriDataType *CopyWithNewDecls(VeriMapForCopy &id_map) const override;
    // Makes its base type of the given base parts when any is given; the literals take
    // this enum as their data type.
    VeriEnum(unsigned base_type, unsigned base_signing, VeriRange *base_dimensions, Array *ids,
             VeriRange *dimensions);
    // With keep_literal_types set the literals keep the data type they have.
    VeriEnum(VeriDataType *base_type, Array *ids, VeriRange *dimensions, unsigned keep_literal_types);
    // The literals forget this enum as their data type.
    ~VeriEnum() override;
    unsigned GetClassId() const override { return ID_VeriEnum; }
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsUnpackedDimension() const override { return 0; }
    char *ToString() const override;
    unsigned GetType() const override;
    Array *GetIds() const override { return _ids; }
    Map *GetEnumLiterals() const override { return _enum_ids; }
    unsigned PackedDimensionCount() const override;
    unsigned UnpackedDimensionCount() const override { return 0; }
    unsigned IsSignedExpr() const override;
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *declared_id) const override;
    VeriDataType *GetEnumBaseType() const override { return _base_type; }
    unsigned IsEnum() const override { return 1; }
    unsigned IsEnumType() const override { return 1; }
    unsigned IsIntegerType() const override;
    unsigned BaseWidth() const override;
    Array *GetEnumIds() const override { return _ids; }
    VeriRange *GetDimensionAt(unsigned n) const override;
    unsigned CollectDimensions(Array *dimensions) const override;
    unsigned GetTypeKeyword() const override { return GetType(); }
    unsigned IsImplicitType() const override { return 0; }

protected:
    void TakeLiterals(unsigned keep_literal_types);
    // Resolve's checks of the base type and of the enum's own packed dimensions.
    void CheckBaseType();

    VeriDataType *_base_type;
    Array *_ids;
    Map *_enum_ids;
};

// type(expr).
class VeriTypeOperator final : public VeriDataType {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriTypeOperator(const VeriTypeOperator &node, VeriMapForCopy &id_map);
    VeriDataType *CopyDataType(VeriMapForCopy &id_map) const override;
    explicit VeriTypeOperator(VeriExpression *expr);
    ~VeriTypeOperator() override;
    unsigned GetClassId() const override { return ID_VeriTypeOperator; }
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetId() const override;

    unsigned IsUnpackedDimension() const override { return 0; }
    unsigned IsTypeOperator() const override { return 1; }
    unsigned IsVirtualInterface() const override;
    char *ToString() const override;
    unsigned GetType() const override { return 0; }
    const char *GetName() const override;
    VeriExpression *GetPrefix() const override;
    VeriExpression *GetArg() const override { return _expr; }
    unsigned PackedDimensionCount() const override { return 0; }
    unsigned UnpackedDimensionCount() const override { return 0; }
    VeriDataType *GetActualDataType() const override;
    unsigned IsSignedExpr() const override { return 0; }
    VeriTypeInfo *CreateTypeInfo(VeriIdDef *declared_id) const override;
    VeriName *GetTypeName() const override;
    VeriScope *GetStructScope() const override;
    const char *SetName(const char *name) override;
    void SetReferencedVariable(VeriIdDef *id) override;
    unsigned IsPacked() const override { return 0; }
    unsigned BaseWidth() const override { return 0; }
    unsigned ContainsMember(Set *visiting) const override;
    VeriRange *GetPackedDimensions() const override { return _dimensions; }
    unsigned GetTypeKeyword() const override { return GetType(); }
    unsigned GetSigning() const override;
    unsigned CollectDimensions(Array *dimensions) const override;
    unsigned IsImplicitType() const override { return 0; }

protected:
    // The operand when it is a data type whose actual data type exists.
    VeriDataType *OperandType() const;

    VeriExpression *_expr;
};

// ===================================================================================
// ---- Coverage, constraint and with-clause forms (VeriExpression_Coverage.cpp) ----
// ===================================================================================

// A bin value of a covergroup: the root keeps the 'iff' condition.
class VeriBinValue : public VeriExpression {
public:
    VeriBinValue(const VeriBinValue &node, VeriMapForCopy &id_map);
    explicit VeriBinValue(VeriExpression *iff_expr);
    ~VeriBinValue() override;
    void Accept(VeriVisitor &visitor) override;

    unsigned IsDefaultBinValue() const override { return 0; }
    unsigned IsDefaultSequence() const override { return 0; }
    unsigned IsOpenRangeBinValue() const override { return 0; }
    Array *GetValueRanges() const override { return nullptr; }
    VeriExpression *GetBinTrailingExpression() const override { return nullptr; }
    VeriExpression *GetWithExpression() const override { return nullptr; }
    Array *GetTransitions() const override { return nullptr; }

    virtual VeriExpression *GetSelectExpr() const { return nullptr; }
    VeriExpression *GetIffExpr() const { return _iff_expr; }

protected:
    VeriExpression *_iff_expr;
};

// default [sequence].
class VeriDefaultBinValue final : public VeriBinValue {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriDefaultBinValue(const VeriDefaultBinValue &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriDefaultBinValue(int sequence_token, VeriExpression *iff_expr);
    unsigned GetClassId() const override { return ID_VeriDefaultBinValue; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsDefaultBinValue() const override { return 1; }
    unsigned IsDefaultSequence() const override { return _sequence_token ? 1 : 0; }

protected:
    int _sequence_token;
};

// { v, [a:b] } [with (filter)], or an expression without braces.
class VeriOpenRangeBinValue final : public VeriBinValue {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriOpenRangeBinValue(const VeriOpenRangeBinValue &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriOpenRangeBinValue(Array *value_ranges, VeriExpression *iff_expr, VeriExpression *with_expr);
    VeriOpenRangeBinValue(VeriExpression *trailing_expr, VeriExpression *with_expr, VeriExpression *iff_expr);
    ~VeriOpenRangeBinValue() override;
    unsigned GetClassId() const override { return ID_VeriOpenRangeBinValue; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsOpenRangeBinValue() const override { return 1; }
    Array *GetValueRanges() const override { return _value_ranges; }
    VeriExpression *GetBinTrailingExpression() const override { return _trailing_expr; }
    VeriExpression *GetWithExpression() const override { return _with_expr; }

protected:
    Array *_value_ranges;
    VeriExpression *_trailing_expr;
    VeriExpression *_with_expr;
};

// The select expression of a cross bin.
class VeriSelectBinValue final : public VeriBinValue {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriSelectBinValue(const VeriSelectBinValue &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriSelectBinValue(VeriExpression *select_expr, VeriExpression *iff_expr);
    ~VeriSelectBinValue() override;
    unsigned GetClassId() const override { return ID_VeriSelectBinValue; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriExpression *GetSelectExpr() const override { return _select_expr; }

protected:
    VeriExpression *_select_expr;
};

// ( a => b ), ( c => d ).
class VeriTransBinValue final : public VeriBinValue {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriTransBinValue(const VeriTransBinValue &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriTransBinValue(Array *trans_list, VeriExpression *iff_expr);
    ~VeriTransBinValue() override;
    unsigned GetClassId() const override { return ID_VeriTransBinValue; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    Array *GetTransitions() const override { return _trans_list; }

protected:
    Array *_trans_list;
};

// One transition ( a => b => c ).
class VeriTransSet final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriTransSet(const VeriTransSet &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    explicit VeriTransSet(Array *range_lists);
    ~VeriTransSet() override;
    unsigned GetClassId() const override { return ID_VeriTransSet; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    Array *GetRangeLists() const { return _range_lists; }

protected:
    Array *_range_lists;
};

// One step of a transition: values [* n], [-> n], [= n].
class VeriTransRangeList final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriTransRangeList(const VeriTransRangeList &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriTransRangeList(Array *values, VeriExpression *repetition);
    ~VeriTransRangeList() override;
    unsigned GetClassId() const override { return ID_VeriTransRangeList; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    Array *GetValues() const { return _values; }
    VeriExpression *GetRepetition() const { return _repetition; }

protected:
    Array *_values;
    VeriExpression *_repetition;
};

// binsof( expr ) [intersect { values }].
class VeriSelectCondition final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriSelectCondition(const VeriSelectCondition &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriSelectCondition(VeriExpression *bins_expr, Array *intersect_list);
    ~VeriSelectCondition() override;
    unsigned GetClassId() const override { return ID_VeriSelectCondition; }
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsSelectCondition() const override { return 1; }
    Array *GetValueRanges() const override { return _intersect_list; }

    VeriExpression *GetBinsExpr() const { return _bins_expr; }

protected:
    VeriExpression *_bins_expr;
    Array *_intersect_list;
};

// { constraint items }.
class VeriConstraintSet final : public VeriExpression {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriConstraintSet(const VeriConstraintSet &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    explicit VeriConstraintSet(Array *constraints);
    ~VeriConstraintSet() override;
    unsigned GetClassId() const override { return ID_VeriConstraintSet; }
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriExpression *ResolveAllButTail(VeriScope *scope, unsigned context, unsigned *tail_context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintOperand(std::ostream &f, unsigned level) const override;
    Array *GetExpressions() const override { return _constraints; }

protected:
    Array *_constraints;
};

// solve a, b before c, d.
class VeriSolveBefore final : public VeriExpression {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    VeriSolveBefore(const VeriSolveBefore &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriSolveBefore(Array *solve_list, Array *before_list);
    ~VeriSolveBefore() override;
    unsigned GetClassId() const override { return ID_VeriSolveBefore; }
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsSolveBefore() const override { return 1; }
    void Resolve(VeriScope *scope, unsigned context) override;

    Array *GetSolveList() const { return _solve_list; }
    Array *GetBeforeList() const { return _before_list; }

protected:
    Array *_solve_list;
    Array *_before_list;
};

// The 'with' clause of an array-method or randomize call; the scope is made by resolution.
class VeriWith : public VeriExpression {
public:
    VeriWith(const VeriWith &node, VeriMapForCopy &id_map);
    explicit VeriWith(VeriExpression *left);
    ~VeriWith() override;
    void Accept(VeriVisitor &visitor) override;
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriScope *LocalScope() const final { return _scope; }
    VeriExpression *GetLeft() const final { return _left; }

    virtual Array *GetConstraintBlock() const { return nullptr; }

protected:
    VeriExpression *_left;
    VeriScope *_scope;
};

// call with (expr), call with [range].
class VeriWithExpr final : public VeriWith {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriWithExpr(const VeriWithExpr &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    VeriWithExpr(VeriExpression *left, VeriExpression *with_expr);
    ~VeriWithExpr() override;
    unsigned GetClassId() const override { return ID_VeriWithExpr; }
    // A reduction method of a constant array with its with expression (VeriExprEval_StatFunctions.cpp).
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                  unsigned quiet) const override;
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriExpression *GetRight() const override { return _with_expr; }

protected:
    VeriExpression *_with_expr;
};

// obj.randomize() with (a, b) { constraints }.
class VeriInlineConstraint final : public VeriWith {
public:
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriInlineConstraint(const VeriInlineConstraint &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    // Reports every element of the identifier list that is not a plain identifier.
    VeriInlineConstraint(VeriExpression *left, Array *id_list, Array *constraint_block);
    VeriInlineConstraint(VeriExpression *left, Array *constraint_block);
    ~VeriInlineConstraint() override;
    unsigned GetClassId() const override { return ID_VeriInlineConstraint; }
    void Resolve(VeriScope *scope, unsigned context) override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsInlineConstraint() const override { return 1; }
    void VarUsage(VeriVarUsageContext *context, unsigned kind) override;
    void SetConstraintItems(Array *items) override;
    void SetConstraintIds(Array *ids) override;
    Array *GetConstraintBlock() const override { return _constraint_block; }

    Array *GetIdList() const { return _id_list; }
    // "syntax error near '%s'" at every element that is not a plain identifier reference.
    static void CheckIdentifierList(const Array *ids);

protected:
    Array *_id_list;
    Array *_constraint_block;
};

// foreach (arr[i, j]) constraint.
class VeriForeachOperator final : public VeriExpression {
public:
    unsigned ReplaceChildName(VeriName *old_node, VeriName *new_node, unsigned delete_old) override;
    unsigned ReplaceChildExpression(VeriExpression *old_node, VeriExpression *new_node, unsigned delete_old) override;
    VeriForeachOperator(const VeriForeachOperator &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    // Takes the name, the loop-variable Array (not the variables), the constraint and the
    // scope of the loop variables over.
    VeriForeachOperator(VeriName *array_name, Array *loop_indexes, VeriExpression *constraint, VeriScope *scope);
    ~VeriForeachOperator() override;
    unsigned GetClassId() const override { return ID_VeriForeachOperator; }
    void Resolve(VeriScope *scope, unsigned context) override;
    // Declares the loop variables' kinds and index types from the array (idempotent).
    void DeclareLoopVariables(VeriScope *scope, unsigned context);
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    void PrettyPrintOperand(std::ostream &f, unsigned level) const override;
    VeriScope *LocalScope() const override { return _scope; }

    VeriName *GetArrayName() const { return _array_name; }
    Array *GetLoopIndexes() const { return _loop_indexes; }
    VeriExpression *GetConstraint() const { return _constraint; }
    Array *GetImplicitDecls() const { return _implicit_decls; }

protected:
    VeriName *_array_name;
    Array *_loop_indexes;
    VeriExpression *_constraint;
    VeriScope *_scope;
    Array *_implicit_decls;
};

// The class parameters bound for one question by ResolveSpecializationScope: each bound
// parameter is saved once per binding, and the destructor puts every saved value back in
// reverse order (RestoreTemporaryBindings), so every exit restores the tree. Expressions
// given as the context (a call's arguments) keep the parameters of a class they name
// anything inside unbound: their own types would change with the binding.
class VeriParamBindings {
public:
    explicit VeriParamBindings(const Array *context = nullptr) : _context(context) {}
    ~VeriParamBindings() { VeriExpression::RestoreTemporaryBindings(*this); }
    VeriParamBindings(const VeriParamBindings &) = delete;
    VeriParamBindings &operator=(const VeriParamBindings &) = delete;

    // Nothing is bound.
    unsigned IsEmpty() const { return _saved.Size() == 0 ? 1 : 0; }
    // The classes the type parameters of the unit being elaborated stand for: type parameter
    // -> the expression naming the class (C, C#(8)), not owned; T::x then names x of that
    // class. Installs the map (null for none) and answers the one it replaces.
    static Map *SwapClassActuals(Map *actuals);
    // The class a name of a class type (a class, a specialisation, a typedef or type
    // reference of one) names; null for anything else.
    static const VeriIdDef *ClassNamed(const VeriExpression *name);
    // The expression naming the class that a name stands for: a type parameter standing for
    // one in the unit being elaborated gives that class's expression, a name of a class type
    // itself; null for anything else.
    static const VeriExpression *ClassActual(const VeriExpression *name);
    // During RTL elaboration, a use of a class member through the name: parameter values on
    // it that no parameter of the class takes are errors, and the first use under each set
    // of the class's parameter values (the parameters as now bound) reports, at the name,
    // that classes are not synthesizable. Forget starts a new elaboration.
    static void NoteSpecialisation(const VeriExpression *name, const VeriIdDef *member);
    static void ForgetSpecialisations();
    // The name reaches its object through a class specialisation: parameter values on it or
    // on a prefix (`C#(8)::f`, `C#(byte)::T`), or a prefix that is a typedef of a class.
    static unsigned Specialises(const VeriExpression *name);
    // Binds the parameters of the class to the values (C#(..)'s list; null or `#()` for the
    // defaults), each value parameter's actual evaluated to a constant first, as it stands
    // before any of them is bound: a later binding of the same class leaves these alone.
    // 0 when a value is not constant (nothing of the class is bound then).
    unsigned BindEvaluated(const VeriIdDef *class_id, const Array *values);
    // During RTL elaboration, a class object declared in a unit: the objects its class
    // holds (members of a class type, the base class) are followed specialisation by
    // specialisation. A handle of a specialisation already followed ends the chain; a chain
    // of ever new values (`C#(N+1) next;`) beyond the hierarchy depth limit is a recursive
    // class instantiation, an error reported once. 1 when refused so (now or before).
    static unsigned RefuseRecursiveObject(const VeriIdDef *object);

    Array _saved;                // of saved bindings (owned), in binding order
    Array _type_refs;            // temporary type references over borrowed names (owned)
    Array _constants;            // literals of values computed at binding (owned)
    const Array *_context;       // expressions that keep a class they reach into unbound
    unsigned _typedef_depth = 0; // typedefs of specialisations followed
};

#endif
