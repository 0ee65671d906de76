// Conditions of the VHDL-2019 conditional-analysis directives ("`if ... then"): the scanner
// collects a condition's tokens into a list, and EvaluateCondition turns the list into a
// small expression tree, checks its shape and evaluates it over the texts of the
// conditional-analysis identifiers (vhdl_file). Shared by the VHDL scanner and the
// source-file ordering's VHDL scan.
#ifndef DRAVIK_VHDL_LEX_UTIL_H
#define DRAVIK_VHDL_LEX_UTIL_H

#include "LineFile.h"

class Array;

// One collected token: a token code (VhdlTokens.def) and the text of a literal or identifier.
struct VhdlCondToken {
    int token;
    char *text;  // owned; null for operators
};

// ---- Condition expressions ----
// Evaluate and Image return new kernel strings owned by the caller (or null).
class condition_expr_type {
public:
    static constexpr unsigned ERROR_FLAG = 0x80000000u;

    explicit condition_expr_type(int token) : _token((unsigned)token & ~ERROR_FLAG) {}
    condition_expr_type(const condition_expr_type &) = delete;
    condition_expr_type &operator=(const condition_expr_type &) = delete;
    virtual ~condition_expr_type() {}

    virtual char *Evaluate(LineFileWord location) const = 0;
    virtual char *Image() const = 0;
    virtual unsigned HasError() const { return (_token & ERROR_FLAG) ? 1 : 0; }
    virtual unsigned IsBoolean() const { return 0; }
    virtual unsigned IsTerm() const { return 0; }
    virtual unsigned IsRelational() const { return 0; }
    virtual unsigned IsStringLiteral() const { return 0; }
    virtual unsigned IsIdentifier() const { return 0; }
    virtual unsigned IsUnary() const { return 0; }

    int Token() const { return (int)(_token & ~ERROR_FLAG); }
    void SetError() { _token |= ERROR_FLAG; }
    // Nesting depth of the tree below and including this node.
    unsigned Depth() const { return _depth; }

protected:
    unsigned _token;
    unsigned _depth = 1;
};

class condition_expr_binary_type : public condition_expr_type {
public:
    // Takes both operands; reports and flags a shape that conditions do not allow.
    condition_expr_binary_type(int token, condition_expr_type *left, condition_expr_type *right,
                               LineFileWord location);
    ~condition_expr_binary_type() override;

    char *Evaluate(LineFileWord location) const override;
    char *Image() const override;
    unsigned HasError() const override;
    unsigned IsBoolean() const override { return 1; }
    unsigned IsRelational() const override;

private:
    condition_expr_type *_left;
    condition_expr_type *_right;
};

// A parenthesised expression ("(") or a negation ("not").
class condition_expr_unary_type : public condition_expr_type {
public:
    condition_expr_unary_type(int token, condition_expr_type *expr, LineFileWord location);
    ~condition_expr_unary_type() override;

    char *Evaluate(LineFileWord location) const override;
    char *Image() const override;
    unsigned HasError() const override;
    unsigned IsBoolean() const override { return 1; }
    unsigned IsUnary() const override { return 1; }

private:
    condition_expr_type *_expr;
};

// A string literal (with its quotes) or an identifier.
class condition_expr_term_type : public condition_expr_type {
public:
    condition_expr_term_type(int token, const char *text);
    ~condition_expr_term_type() override;

    char *Evaluate(LineFileWord location) const override;
    char *Image() const override;
    unsigned IsTerm() const override { return 1; }
    unsigned IsStringLiteral() const override;
    unsigned IsIdentifier() const override;

private:
    char *_string;
};

class VhdlLexUtil {
public:
    VhdlLexUtil() = delete;

    // Stores a new empty list (an Array of VhdlCondToken*) in *list; returns list.
    static Array **CreateConditionTokens(Array **list);
    // Appends a token with a copy of the text; an identifier that is neither user-defined
    // nor predefined draws a warning at the location.
    static void AddConditionToken(Array *list, int token, const char *text, LineFileWord location);
    static void ClearConditionTokens(Array *list);
    static void DeleteConditionTokens(Array *list);
    // 1 when the condition holds; 0 when it does not or is malformed (with an error).
    static unsigned EvaluateCondition(const Array *list, LineFileWord location);
    // The text of an operator code of a condition; "" for other codes.
    static const char *TokenText(int token);
    // Sets VHDL_VERSION to the text (with its quotes).
    static unsigned SetVhdlVersionValue(const char *text);
};

#endif
