// Helpers shared by the files of constant evaluation and expression sizing (not for other
// users).
#ifndef DRAVIK_VERI_EXPR_EVAL_UTIL_H
#define DRAVIK_VERI_EXPR_EVAL_UTIL_H

#include <cstdint>

#include "Message.h"

class Array;
class VeriBaseValue;
class VeriConstEvalFrame;
class VeriConstraint;
class VeriExpression;
class VeriIdDef;
class VeriTreeNode;

namespace eval_util {

// The magnitude of a size-and-sign number.
inline uint64_t Magnitude(int64_t size) { return size < 0 ? 0u - (uint64_t)size : (uint64_t)size; }
// A width and a sign as a size-and-sign number.
inline int64_t Signed(uint64_t width, unsigned is_signed)
{
    return is_signed ? -(int64_t)width : (int64_t)width;
}
// A size-and-sign number as the int of the evaluation interfaces, saturated to the widest
// int width.
inline int ToSize(int64_t size)
{
    if (size > 0x7fffffffll) return 0x7fffffff;
    if (size < -0x7fffffffll) return -0x7fffffff;
    return (int)size;
}
// The larger magnitude of two sizes, negative when signed_result.
inline int64_t MaxSize(int64_t a, int64_t b, unsigned signed_result)
{
    const uint64_t m = Magnitude(a) > Magnitude(b) ? Magnitude(a) : Magnitude(b);
    return Signed(m, signed_result);
}

// The width of a value in bits.
uint64_t Width(const VeriBaseValue *value);

// The self-determined size of a node under the frame, read from the frame's size cache and
// stored there (Part of every evaluation that sizes operands).
int64_t CachedSizeSign(const VeriTreeNode *node, VeriConstEvalFrame *frame, const VeriConstraint *context);

// A value's integer when it has one: no value, x or z bits give 0.
unsigned KnownInteger(const VeriBaseValue *value, int64_t *result);

// The constant integer of an expression evaluated quietly in the frame; 0 when it has none.
unsigned EvaluateInteger(const VeriExpression *expr, VeriConstEvalFrame *frame, int64_t *result);

// Whether a value free of x and z lies in the signed 64-bit range, read with its own sign
// (64'hffff_ffff_ffff_ffff does not, 64'shffff_ffff_ffff_ffff does).
unsigned FitsInt64(const VeriBaseValue *value);

// The constant integer of an expression as EvaluateInteger gives it, only when its value
// lies in the signed 64-bit range.
unsigned EvaluateInt64(const VeriExpression *expr, VeriConstEvalFrame *frame, int64_t *result);

// A one-bit number "1'b1" or "1'b0".
VeriBaseValue *Bit(unsigned one);

// The number of width bits, all x (all 0 with zero), unsigned; null beyond the width limit.
VeriBaseValue *Unknown(uint64_t width, unsigned zero);

// Reports "expression size is larger than 2**%d bits" at the node when the width passes the
// limit of evaluated widths; answers 1 when it does.
unsigned TooWide(uint64_t width, const VeriTreeNode *node);

// The kinds of cast the cast type of a cast expression makes.
enum CastKind { CAST_SIZE, CAST_SIGNED, CAST_UNSIGNED, CAST_CONST, CAST_TYPE };
CastKind CastKindOf(const VeriExpression *target);

// Puts the parameters (VeriIdDef *) in an order to evaluate and register their values one
// by one: when the value of one reaches others of the list through a chain of parameters
// without values deeper than 64, each follows those its value reaches; otherwise the order
// stays.
void DependencyOrder(Array *params);

// The nesting of parameter values evaluated from their declarations inside one another,
// bounded as the recursion of constant functions is (veri_max_stack_depth).
class ParamNesting {
public:
    // 1 when one more level is allowed (then Leave must follow); otherwise reports the
    // recursion at the node (not without one) and answers 0.
    static unsigned Enter(const VeriTreeNode *at, const char *name);
    // Leaving the outermost level drops the kept answers.
    static void Leave();
    // 1 while a level is entered.
    static unsigned Nested() { return _depth ? 1 : 0; }

    // While a level is entered, the answers about a parameter read without a frame are kept:
    // a chain of parameters each naming the one before several times is then walked once per
    // parameter, not once per path through it. An answer is kept only when no message was
    // asked for and no parameter or identifier value changed while it was computed (Marks
    // taken before), and it is found only while none changed since. Size: under the context;
    // value: under the target and the quiet flag (a copy is kept and answered).
    struct Marks {
        Marks();
        // No message was asked for and no value changed since the marks were taken.
        unsigned Hold() const;
        unsigned long attempts, params, values;
        unsigned tree;
    };
    static unsigned FindSize(const VeriIdDef *id, const VeriConstraint *context, int64_t *size);
    static void KeepSize(const VeriIdDef *id, const VeriConstraint *context, int64_t size, const Marks &marks);
    static unsigned FindReal(const VeriIdDef *id, unsigned *is_real);
    static void KeepReal(const VeriIdDef *id, unsigned is_real, const Marks &marks);
    static VeriBaseValue *FindValue(const VeriIdDef *id, const VeriConstraint *target, unsigned quiet);
    static void KeepValue(const VeriIdDef *id, const VeriConstraint *target, unsigned quiet, const VeriBaseValue *value,
                          const Marks &marks);

private:
    static unsigned _depth;
};

// The packed concatenation of an item list: one bit string (unsigned) or one string, at
// the width of size (0: the sum of the items); null when an item has no value. Messages go
// to the node (VeriExprEval_StatConcat.cpp).
VeriBaseValue *ConcatItems(const VeriTreeNode *node, int size, const Array *items, VeriConstEvalFrame *frame,
                           unsigned quiet);
// The bits (taken over) cut into slices of the width from the right, the rightmost first.
char *StreamSliceReorder(char *bits, uint64_t slice);
// The inverse of StreamSliceReorder (bits consumed, a new string returned): the slices put
// back where the reordering took them.
char *StreamSliceRestore(char *bits, uint64_t slice);
// The slice width of a streaming concatenation (its slice-size expression, or none: 1): a
// type's width or a constant's value; a value that is no constant or not positive is
// reported unless quiet.
uint64_t StreamSliceSize(const VeriExpression *slice_size, VeriConstEvalFrame *frame, unsigned quiet);

// The outermost constant evaluation of a constant function (one lives while a call runs):
// the loop passes of every loop under it are counted together, and the errors counted since
// it began interrupt its loops.
class Evaluation {
public:
    Evaluation();
    ~Evaluation();
    Evaluation(const Evaluation &) = delete;
    Evaluation &operator=(const Evaluation &) = delete;
    // 1 when an error was counted since the outermost evaluation began.
    static unsigned Interrupted();
    // Counts one loop pass; 0 (reported at the node unless quiet) past 100 times
    // veri_loop_limit passes under the outermost evaluation.
    static unsigned CountPass(const VeriTreeNode *at, unsigned quiet);

private:
    static unsigned _depth;
    static uint64_t _passes;
    static unsigned _errors_at_start;
};

// Messages suppressed while one lives.
class Quiet {
public:
    Quiet() { MessagePrinter::BeginSuppression(); }
    ~Quiet() { MessagePrinter::EndSuppression(); }
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;
};

// The elaboration mode flags switched to static elaboration while one lives, and put back.
class StaticMode {
public:
    StaticMode();
    ~StaticMode();
    // Whether a netlist is being built: RTL mode now or around the outermost static switch.
    static unsigned ForNetlist();
    StaticMode(const StaticMode &) = delete;
    StaticMode &operator=(const StaticMode &) = delete;

private:
    int _was_static;
    int _was_rtl;
};

} // namespace eval_util

#endif
