// Execution of the statements of constant functions and of genvar assignments in a frame:
// assignments, selection, loops (bounded by veri_loop_limit, every loop of one outermost
// evaluation also by a hundred times that together), jumps and disables, blocks and the few
// tasks a constant function may call.
#include <cmath>
#include <cstring>

#include "Array.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriExprEval_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriUtil_Stat.h"
#include "veri_file.h"

using eval_util::Magnitude;

// ---- The evaluation loop passes are counted in ----

namespace eval_util {

// The number of Evaluation objects alive. The two values below belong to the outermost one and are
// shared by those nested in it, so a constant function called from another adds to the same pass
// count.
unsigned Evaluation::_depth = 0;
uint64_t Evaluation::_passes = 0;
unsigned Evaluation::_errors_at_start = 0;

Evaluation::Evaluation()
{
    // Only the outermost evaluation starts the count again and notes the errors reported so far. A
    // nested one must not, or a loop that calls functions could reset the limit on each pass.
    if (!_depth++) {
        _passes = 0;
        _errors_at_start = MessagePrinter::ErrorCount();
    }
}

Evaluation::~Evaluation() { _depth--; }

// Answers 1 as soon as any error has been reported since the outermost evaluation began, whichever
// code reported it. Loops ask this to avoid repeating the same error on each pass.
unsigned Evaluation::Interrupted()
{
    return MessagePrinter::ErrorCount() > _errors_at_start ? 1 : 0;
}

unsigned Evaluation::CountPass(const VeriTreeNode *at, unsigned quiet)
{
    // A limit of 0 switches the check off. The product is computed in 64 bits and cut to the range
    // of int only for the message.
    const uint64_t limit = RuntimeVariables::GetInt("veri_loop_limit");
    if (!limit) return 1;
    if (++_passes <= 100 * limit) return 1;
    // With a limit of 1000, the passes up to 100000 are allowed and pass 100001 reports the error.
    // Later passes are refused without another message, so the loops still unwinding around it
    // stay silent.
    if (_passes == 100 * limit + 1 && at && !quiet)
        at->Error("loop count limit of %d exceeded; condition is never false", (int)(100 * limit > 0x7fffffff ? 0x7fffffff : 100 * limit));
    return 0;
}

} // namespace eval_util

namespace {

// What a loop does after its body ran: 1 to go on with the next pass, 0 to leave it.
unsigned AfterBody(VeriConstEvalFrame *frame)
{
    // A disable and a return reach beyond this loop, so both are left in the frame for the
    // statements around it.
    if (frame->GetDisabledBlock()) return 0;
    const unsigned jump = frame->GetJump();
    if (jump == VERI_RETURN) return 0;
    // A break or continue concerns this loop alone and is cleared here. If it stayed pending, the
    // statements of the next pass, or those after the loop, would skip themselves.
    frame->SetJump(0);
    return jump != VERI_BREAK;
}

// The passes of one loop statement against the limit.
class LoopCount {
public:
    // The limit is read once for each execution of a loop statement. With a limit of 3, Next
    // answers 1 three times and then 0; with a limit of 0 it allows any number of passes.
    LoopCount() : _limit(RuntimeVariables::GetInt("veri_loop_limit")) {}
    // 1 while another pass is allowed.
    unsigned Next() { return !_limit || ++_count <= _limit; }
    unsigned Limit() const { return _limit; }

private:
    uint64_t _limit;
    uint64_t _count = 0;
};

// A condition's truth: its integer value, x and z counting as 0; no value fails.
unsigned Truth(const VeriExpression *cond, VeriConstEvalFrame *frame, unsigned quiet, unsigned *truth)
{
    // *truth is written only when 1 is returned, so callers must check the result first.
    VeriBaseValue *value = cond ? cond->StaticEvaluate(0, frame, nullptr, quiet) : nullptr;
    if (!value) return 0;
    // Integers have no x or z bits and need no reduction; this is the common case for loop
    // conditions.
    if (value->Type() == VeriBaseValue::INTEGER) {
        *truth = value->Integer() ? 1 : 0;
        delete value;
        return 1;
    }
    // The reduction yields 1 if any bit is 1, even beside unknown ones. So 4'b1x00 is true, while
    // 4'b0x00 reduces to x and counts as false.
    VeriBaseValue *reduced = StaticUnaryOperate(value, 1, VERI_REDOR);
    delete value;
    if (!reduced) return 0;
    *truth = !reduced->HasXZ() && reduced->Integer() ? 1 : 0;
    delete reduced;
    return 1;
}

unsigned ExecuteAll(const Array *statements, VeriConstEvalFrame *frame, unsigned quiet)
{
    // A failed statement makes the result 0 but does not keep the following ones from running. The
    // for loop uses this for its initial and step assignments.
    unsigned ok = 1;
    for (unsigned i = 0; statements && i < statements->Size(); i++) {
        VeriModuleItem *stmt = static_cast<VeriModuleItem *>(statements->At(i));
        if (stmt && !stmt->StaticExecute(frame, quiet)) ok = 0;
    }
    return ok;
}

unsigned Execute(VeriStatement *stmt, VeriConstEvalFrame *frame, unsigned quiet)
{
    // A missing statement, such as an absent else branch or an empty loop body, counts as done.
    return stmt ? stmt->StaticExecute(frame, quiet) : 1;
}

} // namespace

// ---- Items that are no statements, and unsupported statements ----

unsigned VeriModuleItem::StaticExecute(VeriConstEvalFrame *, unsigned) { return 0; }

unsigned VeriStatement::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    // While a jump is pending, statements are passed over and must report success. An unsupported
    // statement after a return therefore does no harm, since it would not be executed.
    if (frame && frame->IsJumpPending()) return 1;
    if (!quiet) Error("%s is not supported for static elaboration", "this statement");
    return 0;
}

unsigned VeriWaitOrder::StaticExecute(VeriConstEvalFrame *, unsigned quiet)
{
    if (!quiet) Error("%s is not supported for static elaboration", "wait_order statement");
    return 0;
}

// These four fail without a message, so the caller learns of it from the 0 alone.
unsigned VeriArrayMethodCall::StaticExecute(VeriConstEvalFrame *, unsigned) { return 0; }
unsigned VeriCodeBlock::StaticExecute(VeriConstEvalFrame *, unsigned) { return 0; }
unsigned VeriInlineConstraintStmt::StaticExecute(VeriConstEvalFrame *, unsigned) { return 0; }
unsigned VeriRandsequence::StaticExecute(VeriConstEvalFrame *, unsigned) { return 0; }
unsigned VeriNullStatement::StaticExecute(VeriConstEvalFrame *, unsigned) { return 1; }

// ---- Declarations inside blocks ----

unsigned VeriDataDecl::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    // Runs each time the block is entered, so its variables get their values anew, also on each
    // pass of a surrounding loop.
    if (!frame || frame->IsJumpPending()) return 1;
    for (unsigned i = 0; i < _ids.Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids.At(i));
        // Ports, type definitions and parameters get no value from this declaration and are passed
        // over.
        if (!id || id->IsPort() || IsTypedefDecl() || id->IsParam()) continue;
        VeriTypeInfo *info = id->CreateTypeInfo(nullptr);
        const char *unsupported = nullptr;
        if (info && info->IsDynamicArray()) unsupported = "dynamic array in constant function";
        else if (info && info->IsAssociativeArray()) unsupported = "associative array in constant function";
        else if (info && info->IsQueue()) unsupported = "queue in constant function";
        // Noted now because info is deleted before the starting value is chosen.
        const unsigned two_state = info && info->IsTwoState();
        delete info;
        if (unsupported) {
            if (!quiet) id->Warning("%s is not supported for static elaboration", unsupported);
            return 0;
        }
        // Created with the frame, so bounds may depend on values known only in this call, such as
        // an argument of the function.
        VeriConstraint *type = id->CreateConstraintDispatch(frame, nullptr, 0);
        VeriBaseValue *value = nullptr;
        if (const VeriExpression *initial = id->GetInitialValue()) {
            // Evaluated with the variable's type as context. If there is no value, the declaration
            // fails and the remaining identifiers are not set.
            value = initial->StaticEvaluate(0, frame, type, quiet);
            if (!value) {
                delete type;
                return 0;
            }
        } else if (!type) {
            // A starting value is made here only when the identifier has no constraint: 0 for
            // two-state types, otherwise a single x bit. With a constraint, SetValue gets the type
            // and a null value.
            value = two_state ? (VeriBaseValue *)new VeriInteger(0) : new VeriBasedNumber("1'bx");
        }
        if (!frame->SetValue(id, value, type, 0)) return 0;
    }
    return 1;
}

// ---- Assignments ----

unsigned VeriBlockingAssign::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (!frame) return 0;
    if (frame->IsJumpPending()) return 1;
    const unsigned token = (unsigned)_oper_type;
    // An increment or decrement may carry its operand on either side; for the other operators a
    // missing left side means there is nothing to assign.
    VeriExpression *target = _lval ? _lval : (token == VERI_INC_OP || token == VERI_DEC_OP ? _val : nullptr);
    if (!target) return 1;
    // While the mode is on, the index values found in reading the target are kept for writing it.
    // Each exit below has to switch it off and clear the cache, or a later assignment would reuse
    // old indexes.
    frame->SetValueCacheMode(1);
    unsigned ok = 0;
    VeriBaseValue *result = nullptr;
    const unsigned plain = !token || token == VERI_EQUAL || token == VERI_EQUAL_ASSIGN;
    if (plain) {
        VeriConstraint *type = target->EvaluateTypeInNewFrame(frame);
        // Sizes carry the signedness in their sign: a negative one means signed, and Magnitude
        // gives the width.
        const int64_t target_size = type ? eval_util::Signed(type->NumOfBits(), type->IsSigned())
                                         : eval_util::CachedSizeSign(target, frame, nullptr);
        const int64_t value_size = _val ? eval_util::CachedSizeSign(_val, frame, type) : 0;
        // A streaming target that needs more bits than the right side has is an error. The test is
        // skipped when the size of the value is unknown, that is 0.
        if (target->IsStreamingConcat() && Magnitude(target_size) > Magnitude(value_size) && value_size) {
            if (!quiet) target->Error("width of stream is larger than width of %s", "value");
            delete type;
            frame->SetValueCacheMode(0);
            frame->ClearValueCache();
            return 0;
        }
        // The right side is evaluated in the wider of both widths, so the sum of two 4-bit
        // operands keeps its carry in an 8-bit target. The signedness comes from the right side
        // alone; that of the target has no influence.
        const uint64_t width = Magnitude(target_size) > Magnitude(value_size) ? Magnitude(target_size) : Magnitude(value_size);
        int size = eval_util::ToSize(eval_util::Signed(width, value_size < 0));
        // A stream on the right side is evaluated in the size of the target, even when it is
        // itself wider.
        if (_val && _val->IsStreamingConcat()) size = eval_util::ToSize(target_size);
        result = _val ? _val->StaticEvaluate(size, frame, type, quiet) : nullptr;
        delete type;
    } else {
        const int64_t target_size = eval_util::CachedSizeSign(target, frame, nullptr);
        int64_t width_size = target_size;
        const VeriExpression *operand_expr = _lval ? _val : nullptr;
        switch (token) {
        case VERI_INC_OP: case VERI_DEC_OP: case VERI_PLUS_ASSIGN: case VERI_MINUS_ASSIGN: case VERI_MUL_ASSIGN:
        case VERI_DIV_ASSIGN: case VERI_MOD_ASSIGN: case VERI_AND_ASSIGN: case VERI_OR_ASSIGN: case VERI_XOR_ASSIGN: {
            // Both operands share the larger size and are signed only when both are. Without a
            // separate operand the size of the target stands for both.
            const int64_t value_size = operand_expr ? eval_util::CachedSizeSign(operand_expr, frame, nullptr) : target_size;
            width_size = eval_util::MaxSize(target_size, value_size, target_size < 0 && value_size < 0);
            break;
        }
        case VERI_LSHIFT_ASSIGN: case VERI_RSHIFT_ASSIGN: case VERI_ALSHIFT_ASSIGN: case VERI_ARSHIFT_ASSIGN: break;
        default:
            if (!quiet) Error("%s is not supported for static elaboration", PrintToken(token));
            frame->SetValueCacheMode(0);
            frame->ClearValueCache();
            return 0;
        }
        const int size = eval_util::ToSize(width_size ? width_size : target_size);
        // The left operand of a shift keeps the size of the target, since the shift count does not
        // widen it. The comparison depends on the four shift tokens being numbered in a row.
        VeriBaseValue *current = target->StaticEvaluate(token >= VERI_LSHIFT_ASSIGN && token <= VERI_ARSHIFT_ASSIGN ? eval_util::ToSize(target_size) : size, frame, nullptr, quiet);
        if (token == VERI_INC_OP || token == VERI_DEC_OP) {
            if (current && current->Type() == VeriBaseValue::INTEGER) {
                // Computed in unsigned arithmetic, because overflow of a signed int is undefined.
                // Adding 0xffffffff is subtracting 1 modulo 2^32, and 0x7fffffff plus 1 gives the
                // most negative integer.
                current->SetInteger((int)((uint32_t)current->Integer() + (token == VERI_INC_OP ? 1u : 0xffffffffu)));
                result = current;
            } else if (current) {
                VeriBaseValue *one = eval_util::Bit(1);
                result = VeriBaseValue::BinaryOperate(current, one, size, token, this);
                delete one;
                delete current;
            }
        } else {
            // A shift count is evaluated in its own width, here 0, and the other operands in the
            // common size.
            const int value_width = token >= VERI_LSHIFT_ASSIGN ? 0 : size;
            VeriBaseValue *value = _val ? _val->StaticEvaluate(value_width, frame, nullptr, quiet) : nullptr;
            if (current && value) result = VeriBaseValue::BinaryOperate(current, value, size, token, this);
            delete current;
            delete value;
        }
    }
    // The cache must still be filled at this point, because the target looks up its indexes in it.
    // Without a result nothing is assigned and ok stays 0.
    if (result) ok = target->StaticAssign(frame, result, quiet);
    frame->SetValueCacheMode(0);
    frame->ClearValueCache();
    return ok;
}

unsigned VeriGenVarAssign::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (!_id) return 0;
    VeriBaseValue *value = _value ? _value->StaticEvaluate(0, frame, nullptr, quiet) : nullptr;
    if (!value) {
        if (!quiet) (_value ? (const VeriTreeNode *)_value : this)->Error("constant expression is required here");
        return 0;
    }
    // Belongs to the frame and must not be deleted here. It is null before the first assignment,
    // which only a plain assignment accepts.
    VeriBaseValue *current = frame ? frame->GetValue(_id) : nullptr;
    const unsigned plain = !_oper_type || _oper_type == VERI_EQUAL || _oper_type == VERI_EQUAL_ASSIGN;
    if (!current && !plain) {
        if (!quiet) Error("cannot operate on an uninitialized genvar");
        delete value;
        return 0;
    }
    VeriBaseValue *result = value;
    if (!plain) {
        const int64_t own = _value->SizeSign(frame, nullptr);
        // The arithmetic is done in signed 32 bits, written as -32, unless the operand is wider.
        // With a 40-bit operand, the operand's own size and signedness are used.
        const int size = Magnitude(own) > 32 ? eval_util::ToSize(own) : -32;
        result = VeriBaseValue::BinaryOperate(current, value, size, (unsigned)_oper_type, this);
        delete value;
        if (!result) return 0;
    }
    // The genvar's object is kept and only its number changed, as for integer variables in
    // VeriIdRef::StaticAssign.
    if (current && current->Type() == VeriBaseValue::INTEGER && result->Type() == VeriBaseValue::INTEGER) {
        current->SetInteger(result->Integer());
        delete result;
        return 1;
    }
    return frame && frame->SetValue(_id, result, nullptr, 0) ? 1 : 0;
}

// ---- Selection ----

unsigned VeriConditionalStatement::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (!frame) return 0;
    if (frame->IsJumpPending()) return 1;
    // An else-if chain is walked in a loop.
    VeriStatement *node = this;
    // The walk goes down without recursion, so a long chain needs no deep stack. A then branch
    // that is itself an if statement is followed in the same way.
    while (node && node->GetClassId() == ID_VeriConditionalStatement) {
        unsigned truth = 0;
        // A condition without a value ends the statement with 0, and neither branch is executed.
        if (!node->GetIfExpr() || !Truth(node->GetIfExpr(), frame, quiet, &truth)) return 0;
        node = truth ? node->GetThenStatement() : node->GetElseStatement();
    }
    return Execute(node, frame, quiet);
}

unsigned VeriCaseStatement::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (!frame) return 0;
    if (frame->IsJumpPending()) return 1;
    // The keyword (case, casex, casez, randcase) is the style; inside or matches is the type.
    if (GetCaseType() == VERI_MATCHES) {
        if (!quiet) Error("%s is not supported for static elaboration", "case matches statement");
        return 0;
    }
    if (!_cond) return 0;
    const Array *items = _case_items;
    const VeriCaseItem *default_item = nullptr;
    // A type case compares the types.
    if (_cond->IsTypeOperator() || (_cond->IsSystemFunctionCall() && _cond->GetFunctionType() == VERI_SYS_CALL_TYPEOF)) {
        // Each comparison is a temporary == operator built on copies, so the nodes of the source
        // tree stay where they are. The first type that is equal selects its item.
        VeriMapForCopy copies(POINTER_HASH, 2);
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VeriCaseItem *item = static_cast<const VeriCaseItem *>(items->At(i));
            const Array *conditions = item ? item->GetConditions() : nullptr;
            if (item && (!conditions || !conditions->Size())) {
                // An item without conditions is the default. It is only noted, because it may
                // stand before other items and must be tried after all of them.
                default_item = item;
                continue;
            }
            for (unsigned k = 0; conditions && k < conditions->Size(); k++) {
                const VeriExpression *condition = static_cast<const VeriExpression *>(conditions->At(k));
                VeriBinaryOperator equal(VERI_LOGEQ, _cond->CopyExpr(copies), condition ? condition->CopyExpr(copies) : nullptr);
                VeriBaseValue *v = equal.StaticEvaluate(0, frame, nullptr, quiet);
                if (!v) return 0;
                const unsigned match = !v->HasXZ() && v->Integer();
                delete v;
                if (match) return Execute(item->GetStatement(), frame, quiet);
            }
        }
        return default_item ? Execute(default_item->GetStatement(), frame, quiet) : 1;
    }
    // The case width: the largest of the expression and every item, signed when all are.
    uint64_t width = Magnitude(_cond->SizeSign(frame, nullptr));
    unsigned all_signed = _cond->SizeSign(frame, nullptr) < 0;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriCaseItem *item = static_cast<const VeriCaseItem *>(items->At(i));
        const Array *conditions = item ? item->GetConditions() : nullptr;
        for (unsigned k = 0; conditions && k < conditions->Size(); k++) {
            const VeriExpression *condition = static_cast<const VeriExpression *>(conditions->At(k));
            if (!condition) continue;
            // For a range item such as [3:200] both bounds take part in the width, as the range
            // itself has no size to use.
            const VeriExpression *parts[2] = {condition->IsRange() ? condition->GetLeft() : condition,
                                              condition->IsRange() ? condition->GetRight() : nullptr};
            for (const VeriExpression *part : parts) {
                if (!part) continue;
                const int64_t s = part->SizeSign(frame, nullptr);
                if (Magnitude(s) > width) width = Magnitude(s);
                // One unsigned item makes the comparison unsigned. A signed 4-bit expression with
                // a signed 8-bit item and an unsigned 2-bit one is compared in 8 bits, unsigned.
                if (s >= 0) all_signed = 0;
            }
        }
    }
    const int size = eval_util::ToSize(eval_util::Signed(width, all_signed));
    VeriConstraint *case_type = _cond->EvaluateTypeInNewFrame(frame);
    VeriBaseValue *value = _cond->StaticEvaluate(size, frame, case_type, quiet);
    // Value and items are all brought to the same width, so that their bit strings can be compared
    // character by character.
    if (value) value = value->Adjust((unsigned)width, value->IsSigned(), 1, 0);
    if (!value) {
        delete case_type;
        return 0;
    }
    const double case_real = value->Real();
    const unsigned case_is_real = value->Type() == VeriBaseValue::REAL;
    char *case_bits = value->GetBinaryString();
    unsigned result = 1, failed = 0;
    const VeriCaseItem *matched = nullptr;
    // The items are tried in order and the first match ends both loops, so later conditions are
    // not evaluated.
    for (unsigned i = 0; items && i < items->Size() && !matched; i++) {
        const VeriCaseItem *item = static_cast<const VeriCaseItem *>(items->At(i));
        const Array *conditions = item ? item->GetConditions() : nullptr;
        if (item && (!conditions || !conditions->Size())) {
            default_item = item;
            continue;
        }
        for (unsigned k = 0; conditions && k < conditions->Size() && !matched; k++) {
            const VeriExpression *condition = static_cast<const VeriExpression *>(conditions->At(k));
            VeriBaseValue *item_value = condition ? condition->StaticEvaluate(size, frame, case_type, quiet) : nullptr;
            // A range has no single value. In case inside it is tested with a temporary inside
            // operator on copies of the case expression and the range, and an unknown answer
            // counts as no match.
            if (!item_value && condition && GetCaseType() == VERI_INSIDE && condition->IsRange()) {
                VeriMapForCopy copies(POINTER_HASH, 2);
                Array *list = new Array(1);
                list->InsertLast(condition->CopyExpr(copies));
                VeriBinaryOperator inside(VERI_INSIDE, _cond->CopyExpr(copies), new VeriConcat(list));
                VeriBaseValue *member = inside.StaticEvaluate(0, frame, nullptr, quiet);
                const unsigned in = member && !member->HasXZ() && member->Integer();
                delete member;
                if (in) matched = item;
                continue;
            }
            if (!item_value) {
                // An item without a value does not end the search: a later match is still
                // executed, but the statement answers 0. If nothing matches, the default is not
                // executed either, since the failed item might have been the right one.
                failed = 1;
                continue;
            }
            item_value = item_value->Adjust((unsigned)width, item_value->IsSigned(), 1, 0);
            if (!item_value) continue;
            unsigned match = 0;
            if (case_is_real || item_value->Type() == VeriBaseValue::REAL) {
                // Real numbers match when they differ by less than 0.0001, so 1.00005 matches 1.0.
                // One real side is enough for this comparison.
                match = std::fabs(case_real - item_value->Real()) < 0.0001;
            } else {
                char *bits = item_value->GetBinaryString();
                if (GetCaseType() == VERI_INSIDE) {
                    // An item of case inside matches as ==? does: its x, z and ? bits match anything.
                    char *truth = BitStrings::Equal(case_bits, bits, VERI_WILDEQUALITY);
                    match = truth && truth[0] == '1';
                    Strings::free(truth);
                } else {
                    // The style decides which unknown bits match anything, which is how case,
                    // casex and casez differ here.
                    match = bits && case_bits && BitStrings::CaseMatch(case_bits, bits, (unsigned)_case_style);
                }
                Strings::free(bits);
            }
            delete item_value;
            if (match) matched = item;
        }
    }
    Strings::free(case_bits);
    delete value;
    delete case_type;
    if (matched) {
        result = Execute(matched->GetStatement(), frame, quiet);
        return failed ? 0 : result;
    }
    if (!failed && default_item) return Execute(default_item->GetStatement(), frame, quiet);
    return failed ? 0 : 1;
}

// ---- Jumps, disables and blocks ----

unsigned VeriJumpStatement::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (!frame) return 0;
    if (frame->IsJumpPending()) return 1;
    unsigned ok = 1;
    // The returned value is stored in the frame under the jump's target, from where it can be read
    // after the body has ended. A return without an expression leaves the stored value alone.
    if (_jump_token == VERI_RETURN && _expr && _jump_target) {
        const VeriConstraint *type = frame->GetConstraint(_jump_target);
        const int64_t own = _expr->SizeSign(frame, type);
        const uint64_t target = type ? type->NumOfBits() : Magnitude(_jump_target->SizeSign(frame, nullptr));
        // Evaluated in the wider of expression and target, signed if the expression is, the same
        // rule as for a plain assignment.
        const uint64_t width = Magnitude(own) > target ? Magnitude(own) : target;
        VeriBaseValue *value = _expr->StaticEvaluate(eval_util::ToSize(eval_util::Signed(width, own < 0)), frame,
                                                     const_cast<VeriConstraint *>(type), quiet);
        ok = value && frame->SetValue(_jump_target, value, nullptr, 0) ? 1 : 0;
    }
    // Set even when the value could not be stored: the rest of the function is skipped all the
    // same, and the failure travels up through ok.
    frame->SetJump((unsigned)_jump_token);
    return ok;
}

unsigned VeriDisable::StaticExecute(VeriConstEvalFrame *frame, unsigned)
{
    if (!frame || frame->IsJumpPending()) return 1;
    // Execution does not leave from here. The loops and blocks around this statement check the
    // frame for a disabled block and end themselves.
    VeriConstEvalFrame::Disable(frame, _task_block_name ? _task_block_name->GetId() : nullptr);
    return 1;
}

unsigned VeriSeqBlock::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (!frame) return 0;
    if (frame->IsJumpPending()) return 1;
    // The locals need their values before the first statement runs. If one of them fails, the
    // block is not entered and nothing has to be removed again.
    if (!DeclareLocals(_decl_items, frame, quiet)) return 0;
    frame->AddActiveBlock(_block_id);
    unsigned ok = 1;
    for (unsigned i = 0; _stmts && i < _stmts->Size(); i++) {
        VeriModuleItem *stmt = static_cast<VeriModuleItem *>(_stmts->At(i));
        if (stmt && !stmt->StaticExecute(frame, quiet)) ok = 0;
        // Leaves by break and not by return, so that the block is taken off the active ones in any
        // case. After a break or continue the other statements are still called; they check for a
        // pending jump themselves and do nothing.
        if (frame->GetJump() == VERI_RETURN || frame->GetDisabledBlock()) break;
    }
    frame->RemoveActiveBlock(_block_id);
    return ok;
}

// ---- Loops ----

unsigned VeriFor::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (!frame) return 0;
    if (frame->IsJumpPending()) return 1;
    // The initial assignments run once, before counting starts; if one fails the loop is not
    // entered.
    if (!ExecuteAll(_initials, frame, quiet)) return 0;
    LoopCount count;
    unsigned result = 1;
    for (;;) {
        // An error raised by the body or the step ends the loop on the next round, before the
        // condition is evaluated again.
        if (eval_util::Evaluation::Interrupted()) return 0;
        if (frame->IsJumpPending()) return result;
        // Counted before the condition is tested, so the test that ends the loop is counted too: a
        // loop of 2 passes calls Next three times.
        if (!count.Next()) {
            if (!_cond) return 1;
            if (!quiet) _cond->Error("loop count limit of %d exceeded; condition is never false", (int)count.Limit());
            return quiet ? 1 : 0;
        }
        if (!eval_util::Evaluation::CountPass(_cond ? (const VeriTreeNode *)_cond : this, quiet)) return 0;
        unsigned truth = 0;
        if (!_cond || !Truth(_cond, frame, quiet, &truth)) return 0;
        if (!truth) return result;
        if (!Execute(_stmt, frame, quiet)) return 0;
        // A break ends the loop; a return or disable stays pending.
        if (!AfterBody(frame)) return result;
        // The step runs after a continue as well. AfterBody has to come first, because with the
        // continue still pending the step assignments would skip themselves.
        if (!ExecuteAll(_reps, frame, quiet)) return 0;
    }
}

unsigned VeriWhile::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (!frame) return 0;
    if (frame->IsJumpPending()) return 1;
    LoopCount count;
    unsigned result = 1;
    for (;;) {
        // Comes before the condition, as in the for loop, so the final test that finds it false
        // takes up one count.
        if (!count.Next()) {
            if (_cond) _cond->Error("loop count limit of %d exceeded; condition is never false", (int)count.Limit());
            return result;
        }
        if (eval_util::Evaluation::Interrupted()) return 0;
        if (frame->IsJumpPending()) return result;
        if (!eval_util::Evaluation::CountPass(_cond ? (const VeriTreeNode *)_cond : this, quiet)) return 0;
        unsigned truth = 0;
        if (!_cond || !Truth(_cond, frame, quiet, &truth)) return 0;
        if (!truth) return result;
        result = Execute(_stmt, frame, quiet);
        // A failed body ends the loop at once, so the result is 1 on each later exit that returns
        // it.
        if (!result) return 0;
        if (!AfterBody(frame)) return result;
    }
}

unsigned VeriDoWhile::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (!frame) return 0;
    if (frame->IsJumpPending()) return 1;
    LoopCount count;
    unsigned result = 1;
    for (;;) {
        if (!count.Next()) {
            if (!quiet && _cond) _cond->Error("loop count limit of %d exceeded; condition is never false", (int)count.Limit());
            return result;
        }
        if (!eval_util::Evaluation::CountPass(_cond ? (const VeriTreeNode *)_cond : this, quiet)) return 0;
        // The body runs before the condition is evaluated for the first time, so it is executed at
        // least once unless a limit refuses the pass.
        result = Execute(_stmt, frame, quiet);
        if (!result) return 0;
        // A break leaves without evaluating the condition; a continue is cleared here and goes on
        // to it.
        if (!AfterBody(frame)) return result;
        VeriBaseValue *value = _cond ? _cond->StaticEvaluate(0, frame, nullptr, quiet) : nullptr;
        if (!value) return 0;
        char *bits = value->GetBinaryString();
        delete value;
        // The condition is tested on its bit string instead of through Truth: the loop goes on
        // unless BitStrings::IsZero finds the bits to be zero.
        const unsigned zero = BitStrings::IsZero(bits);
        Strings::free(bits);
        if (zero) return result;
    }
}

unsigned VeriForever::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (!frame) return 0;
    if (frame->IsJumpPending()) return 1;
    LoopCount count;
    unsigned result = 1;
    for (;;) {
        if (!count.Next()) {
            Error("loop count limit of %d was exceeded; forever loop never breaks", (int)count.Limit());
            return result;
        }
        if (!eval_util::Evaluation::CountPass(this, quiet)) return 0;
        result = Execute(_stmt, frame, quiet);
        if (!result) return 0;
        // Apart from a limit or a failed body, this is the only way out: a break, a return or a
        // disabled block.
        if (!AfterBody(frame)) return result;
    }
}

unsigned VeriRepeat::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (!frame) return 0;
    if (frame->IsJumpPending()) return 1;
    VeriBaseValue *value = _cond ? _cond->StaticEvaluate(0, frame, nullptr, quiet) : nullptr;
    if (!value) return 0;
    // The number of passes is fixed here, so changes the body makes to the operands have no effect
    // on it. A count with x or z bits means no pass at all.
    const int64_t n = value->HasXZ() ? 0 : value->Long();
    const unsigned negative = value->Type() != VeriBaseValue::REAL && value->IsSigned() && n < 0;
    delete value;
    // A negative count is warned of and treated as 0 passes, which is a success.
    if (negative || n < 0) {
        if (!quiet) _cond->Warning("repeat expression should evaluate to non-negative value");
        return 1;
    }
    LoopCount count;
    // The loop ends by its own counter before Next is asked again, so with a limit of 3 exactly 3
    // passes are allowed.
    for (int64_t i = 0; i < n; i++) {
        if (!count.Next()) {
            if (!quiet) _cond->Error("loop count limit of %d exceeded; condition is never false", (int)count.Limit());
            return 0;
        }
        if (!eval_util::Evaluation::CountPass(_cond, quiet)) return 0;
        if (!Execute(_stmt, frame, quiet)) return 0;
        if (!AfterBody(frame)) break;
    }
    return 1;
}

namespace {

// The walk of one dimension of a foreach statement: its loop variable takes each index from
// the left bound to the right one, the next dimensions walked for each.
unsigned ForeachDimension(VeriForeach *loop, const Array *variables, unsigned position, const VeriConstraint *type,
                          VeriConstEvalFrame *frame, unsigned quiet, LoopCount *count, unsigned *stop)
{
    // An empty place in the list, as in foreach (a[, j]), leaves that dimension unwalked. The type
    // still has to step down with it, or the next variable would get the bounds of the wrong
    // dimension.
    while (position < (variables ? variables->Size() : 0) && !variables->At(position)) {
        position++;
        if (type) type = type->GetElementConstraint();
    }
    // With no variable left the body runs once. Passes are counted here and not in each dimension,
    // so the limit applies to all combinations: [3:0] by [7:0] counts 32.
    if (!variables || position >= variables->Size()) {
        if (!count->Next()) {
            if (!quiet) loop->Error("loop count limit of %d exceeded; condition is never false", (int)count->Limit());
            *stop = 1;
            return 0;
        }
        if (!eval_util::Evaluation::CountPass(loop, quiet)) {
            *stop = 1;
            return 0;
        }
        return Execute(loop->GetStatement(), frame, quiet);
    }
    VeriIdDef *variable = static_cast<VeriIdDef *>(variables->At(position));
    if (!type || type->IsDynamic() || type->GetType() == VERI_STRING) {
        if (!quiet) loop->Error("foreach statement on associative/dynamic array is not supported");
        return ForeachDimension(loop, variables, position + 1, type ? type->GetElementConstraint() : nullptr, frame,
                                quiet, count, stop);
    }
    const VeriConstraint *index = type->IsArrayConstraint() ? type->GetIndexConstraint() : nullptr;
    // A type without index bounds is walked by its bits, from width - 1 down to 0.
    const int64_t left = index ? index->Left() : (int64_t)type->NumOfBits() - 1;
    const int64_t right = index ? index->Right() : 0;
    const int64_t step = right < left ? -1 : 1;
    unsigned ok = 1;
    // The end is tested after the body, so the right bound itself is included and [0:0] gives one
    // pass. For [3:0] the variable takes 3, 2, 1, 0.
    for (int64_t i = left;; i += step) {
        if (!frame->SetValue(variable, new VeriInteger((int)i), nullptr, 0)) ok = 0;
        if (!ForeachDimension(loop, variables, position + 1, type->GetElementConstraint(), frame, quiet, count, stop))
            ok = 0;
        // A limit that was reached ends all the surrounding dimensions at once, where a failed
        // body only sets the result to 0 and lets the walk go on.
        if (*stop) return 0;
        // A return or disable stays pending in the frame, so each surrounding dimension sees it
        // here in turn and ends as well.
        if (!AfterBody(frame)) break;
        if (i == right) break;
    }
    return ok;
}

} // namespace

unsigned VeriForeach::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (!frame) return 0;
    if (frame->IsJumpPending()) return 1;
    unsigned any = 0;
    // At least one named variable is needed; with empty places alone the body would have nothing
    // to run over.
    for (unsigned i = 0; _loop_indexes && i < _loop_indexes->Size(); i++) any |= _loop_indexes->At(i) ? 1 : 0;
    if (!any) {
        if (!quiet) Warning("no loop index variable found in foreach statement");
        return 0;
    }
    VeriConstraint *type = _array ? _array->EvaluateTypeInNewFrame(frame) : nullptr;
    // The declared constraint of the identifier is used when the expression itself gives no type.
    if (!type && _array && _array->GetId()) type = _array->GetId()->CreateConstraintDispatch(frame, nullptr, 0);
    // One count is shared by all dimensions. The walk borrows element constraints from type, so
    // type may be deleted only after it has returned.
    LoopCount count;
    unsigned stop = 0;
    const unsigned ok = ForeachDimension(this, _loop_indexes, 0, type, frame, quiet, &count, &stop);
    delete type;
    return ok;
}

// ---- Assertions and tasks ----

unsigned VeriAssertion::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (frame && frame->IsJumpPending()) return 1;
    if (!IsImmediate()) {
        if (!quiet) Error("%s is not supported for static elaboration", "this statement");
        return 0;
    }
    VeriBaseValue *value = _property_spec ? _property_spec->StaticEvaluate(0, frame, nullptr, quiet) : nullptr;
    // A failed assertion is only warned of and does not stop the evaluation. An unknown result, or
    // none at all, passes without a word.
    if (value && !value->HasXZ() && !value->Integer()) Warning("immediate assertion expression evaluates to zero");
    delete value;
    return 1;
}

unsigned VeriSystemTaskEnable::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (frame && frame->IsJumpPending()) return 1;
    // Of the system tasks only the cast has an effect on the frame; the others are passed over as
    // done.
    if (GetFunctionType() != VERI_SYS_CALL_CAST) return 1;
    if (!_args || _args->Size() < 2) return 0;
    const VeriExpression *target = static_cast<const VeriExpression *>(_args->At(0));
    const VeriExpression *source = static_cast<const VeriExpression *>(_args->At(1));
    // The source is evaluated in its own width, and the target's StaticAssign takes the value
    // over. Without a target the value is dropped and the call still succeeds.
    VeriBaseValue *value = source ? source->StaticEvaluate(0, frame, nullptr, quiet) : nullptr;
    if (!value) return 0;
    if (!target) {
        delete value;
        return 1;
    }
    return target->StaticAssign(frame, value, quiet);
}

unsigned VeriTaskEnable::StaticExecute(VeriConstEvalFrame *frame, unsigned quiet)
{
    if (frame && frame->IsJumpPending()) return 1;
    const VeriIdDef *id = _task_name ? _task_name->GetId() : nullptr;
    if (id && id->GetFunctionDecl()) return 1;
    const unsigned method = _task_name ? _task_name->GetFunctionType() : 0;
    switch (method) {
    case VERI_SYS_CALL_BINTOA: case VERI_SYS_CALL_HEXTOA: case VERI_SYS_CALL_ITOA: case VERI_SYS_CALL_OCTTOA:
    case VERI_SYS_CALL_REALTOA: case VERI_SYS_CALL_PUTC: {
        // These methods write into the string they are called on. The call is rebuilt as a
        // temporary function call from copies, so the code for built-in methods can serve
        // statements too.
        VeriMapForCopy copies(POINTER_HASH, 2);
        VeriFunctionCall call(_task_name->CopyName(copies), VeriExpression::CopyExpressionArray(_args, copies));
        // Gives the temporary call the place of this statement, so that messages point to the
        // source.
        call.SetLinefile(GetLinefile());
        // Whatever the method returns is discarded, and a null result is not taken as a failure.
        VeriBaseValue *none = call.StaticEvaluateBuiltInMethod(frame, quiet);
        delete none;
        return frame ? 1 : 0;
    }
    default:
        if (!quiet) Error("%s is not supported for static elaboration", "this statement");
        return 0;
    }
}
