// Literal constants of the Verilog parse tree: four-state numbers and strings
// (VeriConstVal), plain integers (VeriIntVal), reals (VeriRealVal) and time literals
// (VeriTimeLiteral), under their common root VeriConst.
#ifndef DRAVIK_VERI_CONST_VAL_H
#define DRAVIK_VERI_CONST_VAL_H

#include "VeriExpression.h"

class VeriConst : public VeriExpression {
public:
    Array *StaticElaborateActual(unsigned formal_width, VeriIdDef *formal, unsigned count, int array_dims,
                                 VeriPseudoTreeNode *scope_node, void *context1, void *context2, int *dimension_check,
                                 int interface_mode, VeriPseudoTreeNode *resolve_node) const override;
    // A literal's value: its constant bits, or a real (VeriConstVal_Elab.cpp).
    VeriValue *Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id, const VeriConstraint *target) const override;
    VeriConst(const VeriConst &node, VeriMapForCopy &id_map);
    explicit VeriConst(LineFileWord linefile = 0) : VeriExpression(linefile) {}
    ~VeriConst() override {}
    void Accept(VeriVisitor &visitor) override;

    VeriConst *AsConst() const final { return const_cast<VeriConst *>(this); }
    unsigned IsConst() const final { return 1; }
    unsigned IsConstExpr() const final { return 1; }
    // The context check of a literal (VeriExpression_ResolveLiterals.cpp).
    void Resolve(VeriScope *scope, unsigned context) override;

    // ---- Literal operations (root answers) ----
    // The value bits of a four-state literal (bit i in bit i%8 of byte i/8), or null.
    virtual const unsigned char *GetValueBits() const { return nullptr; }
    virtual void SetStringLiteral() {}
};

// A four-state bit vector read from a literal's text. Bit i of the value is x when its
// x bit is set, else z when its z bit is set, else its value bit; each plane that exists
// holds size/8 + 3 zero-filled bytes and no bit at or above the size.
class VeriConstVal final : public VeriConst {
public:
    VeriConstVal(const VeriConstVal &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    // kind 402 (string literal): the text without its quotes, decoded with its escapes
    // (raw_escapes: every escape but \a \f \n \t \v \0 stands for its character).
    // kind 497 (unbased unsized literal '0 '1 'x 'z): the text, with the size the parser
    // gives (1). Other kinds are based numbers: the base and digits ('hFF, 'sb101) with the
    // size written in front of them (0: unsized), or the whole text (8'hFF) with size 0.
    // The text is copied; null gives an empty literal. Bad digits, truncation and an
    // oversized size are reported at the literal.
    VeriConstVal(const char *text, unsigned kind, unsigned size = 0, unsigned raw_escapes = 0);
    // A based number as the parser scans it: the size in front (-1: none), the base ('h,
    // 'sb) and the digits. The same literal, messages and text as the base and digits
    // joined and read with that size (a size of 0 reads the joined text unsized).
    VeriConstVal(int size, const char *base, const char *digits);
    ~VeriConstVal() override;
    unsigned GetClassId() const override { return ID_VeriConstVal; }
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *frame, const VeriConstraint *context) const override;
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsUnsized() const override { return _is_unbased_unsized || _is_based_unsized; }
    unsigned IsUnbasedUnsized() const override { return _is_unbased_unsized; }
    unsigned IsBasedUnsized() const override { return _is_based_unsized; }
    unsigned IsSized() const override { return IsUnsized() ? 0 : 1; }
    unsigned IsStringLiteral() const override { return _is_string; }
    unsigned HasXZ() const override { return _has_x || _has_z; }
    unsigned IsZero() const override;
    char *ToString() const override;
    int Integer() const override;
    const char *GetLiteralText() const override;
    void SetLiteralText(const char *text) override;
    unsigned IsSignedExpr() const override { return _is_signed; }
    unsigned EvaluateSize(VeriDataFlow *flow = nullptr) const override;
    unsigned NeedsContextType(int flag) const override;
    const unsigned char *GetValueBits() const override { return _value; }
    void SetStringLiteral() override { _is_string = 1; }
    // A based number made from a string value (RTL elaboration's literals of string values).
    void SetStringValued() { _is_string_valued = 1; }
    unsigned IsStringValued() const { return _is_string_valued; }

    // Clears both unsized marks (a based literal the parser gave a size of 0).
    void SetSized();
    unsigned Size() const { return _size; }
    unsigned IsSignedLiteral() const { return _is_signed; }
    // '0', '1', 'x' or 'z' for a bit below the size, 0 otherwise.
    char GetBit(unsigned i) const;

protected:
    void BuildNumber(const char *text, unsigned kind, unsigned size);
    // The common based numbers, of at most 64 bits, with digits of their base and
    // underscores only, built straight from the value; 0 (nothing done) for the others.
    unsigned BuildCommonBased(int size, const char *base, const char *digits);
    void BuildString(const char *text, unsigned raw_escapes);
    void AllocatePlanes(unsigned with_x, unsigned with_z);
    // The planes of a literal of size bits: the value's, then the x plane and the z plane
    // where the literal has them, in one block of PlaneBytes(size) bytes a plane.
    static unsigned PlaneBytes(unsigned size) { return size / 8 + 3; }
    unsigned PlaneCount() const { return 1u + _has_x + _has_z; }
    unsigned char *XPlane() const { return _has_x ? _value + PlaneBytes(_size) : nullptr; }
    unsigned char *ZPlane() const { return _has_z ? _value + PlaneBytes(_size) * (1u + _has_x) : nullptr; }
    char *NumberText() const;
    char *StringText() const;

    unsigned _size : 28;
    unsigned _is_signed : 1;
    unsigned _is_string : 1;
    unsigned _is_unbased_unsized : 1;
    unsigned _is_based_unsized : 1;
    unsigned _has_x : 1;
    unsigned _has_z : 1;
    unsigned _is_string_valued : 1;
    unsigned char *_value; // every plane (PlaneCount of them)
    char *_literal_text;
};

// A plain decimal integer.
class VeriIntVal final : public VeriConst {
public:
    VeriIntVal(const VeriIntVal &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    explicit VeriIntVal(int num);
    ~VeriIntVal() override {}
    unsigned GetClassId() const override { return ID_VeriIntVal; }
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *, const VeriConstraint *) const override { return -32; }
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsUnsized() const override { return 1; }
    unsigned IsIntVal() const override { return 1; }
    unsigned IsZero() const override { return _num == 0; }
    char *ToString() const override;
    int Integer() const override { return _num; }
    unsigned IsSignedExpr() const override { return 1; }
    unsigned EvaluateSize(VeriDataFlow * = nullptr) const override { return 32; }
    unsigned NeedsContextType(int flag) const override { return flag ? 1 : 0; }
    // Marks a value the reader wrapped from digits past the signed 32-bit range, so that the
    // print writes those digits again rather than a negation.
    void SetWrappedLiteral() { _wrapped = 1; }
    unsigned IsWrappedLiteral() const { return _wrapped; }

protected:
    int _num;
    unsigned _wrapped = 0;
};

class VeriRealVal final : public VeriConst {
public:
    VeriRealVal(const VeriRealVal &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    explicit VeriRealVal(double num);
    ~VeriRealVal() override {}
    unsigned GetClassId() const override { return ID_VeriRealVal; }
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *, const VeriConstraint *) const override { return -64; }
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Resolve(VeriScope *scope, unsigned context) override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsRealVal() const override { return 1; }
    char *ToString() const override;
    // Rounded half away from zero; saturated to the 32-bit range (NaN: 0).
    int Integer() const override;
    unsigned IsSignedExpr() const override { return 1; }
    unsigned EvaluateSize(VeriDataFlow * = nullptr) const override { return 64; }

    double GetNum() const { return _num; }

protected:
    double _num;
};

// A time literal: number and unit (10ns, 1step).
class VeriTimeLiteral final : public VeriConst {
public:
    VeriTimeLiteral(const VeriTimeLiteral &node, VeriMapForCopy &id_map);
    VeriExpression *CopyExpr(VeriMapForCopy &id_map) const override;
    // Takes the text over; a step literal other than 1step is an error.
    explicit VeriTimeLiteral(char *literal);
    ~VeriTimeLiteral() override;
    unsigned GetClassId() const override { return ID_VeriTimeLiteral; }
    VeriBaseValue *StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target, unsigned quiet) const override;
    int64_t SizeSign(VeriConstEvalFrame *, const VeriConstraint *) const override { return 64; }
    VeriTypeInfo *CheckType(VeriTypeInfo *expected, unsigned context) override;
    VeriConstraint *EvaluateType(VeriConstEvalFrame *frame, VeriDataFlow *flow, const VeriConstraint *target) const override;
    void Accept(VeriVisitor &visitor) override;
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    unsigned IsStepLiteral() const override;
    char *ToString() const override;
    unsigned EvaluateSize(VeriDataFlow * = nullptr) const override { return 64; }

protected:
    char *_literal;
};

#endif
