// Constant function calls: a user function executed in a frame of its own, a let
// expression with its actuals bound to its formals, a member of a package or class named
// through its scope, and the built-in methods of strings and enumerations.
#include <charconv>
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriExprEval_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriUtil_Stat.h"

using eval_util::Magnitude;

namespace {

// The width an actual is evaluated at for a formal: the larger of the two, signed as the
// actual.
int ActualSize(const VeriExpression *actual, int64_t formal_width, VeriConstEvalFrame *frame,
               const VeriConstraint *type)
{
    // A negative size stands for a signed one. An actual of size -8 for a formal of 16 bits gives
    // -16, so it is extended by its own sign before the formal receives it.
    const int64_t own = actual->SizeSign(frame, type);
    const uint64_t width = Magnitude(own) > Magnitude(formal_width) ? Magnitude(own) : Magnitude(formal_width);
    return eval_util::ToSize(eval_util::Signed(width, own < 0));
}

// The type's bit count is preferred since it was built for the present call; the identifier's own
// size serves when no type could be made.
int64_t WidthOf(const VeriIdDef *id, const VeriConstraint *type, VeriConstEvalFrame *frame)
{
    if (type) return type->NumOfBits();
    return (int64_t)Magnitude(id->SizeSign(frame, nullptr));
}

// The present scope switched for the span of one call.
class PresentScope {
public:
    // Putting the switch in an object restores the old scope however the block is left. Copying is
    // disabled because a copy would restore the scope a second time.
    explicit PresentScope(VeriScope *scope) : _saved(VeriNode::_present_scope) { VeriNode::_present_scope = scope; }
    ~PresentScope() { VeriNode::_present_scope = _saved; }
    PresentScope(const PresentScope &) = delete;
    PresentScope &operator=(const PresentScope &) = delete;

private:
    VeriScope *_saved;
};

// The formal an actual of a call binds: by name in the subprogram's scope, or by position.
VeriIdDef *FormalOf(const VeriExpression *actual, unsigned position, const Array *formals, const VeriScope *scope,
                    unsigned *past_end)
{
    *past_end = 0;
    // An unknown name gives null without setting past_end, while a position beyond the formals
    // sets it. Callers skip the first kind of actual and stop at the second.
    if (const char *name = actual->GetNamedFormal()) return scope ? scope->FindLocal(name) : nullptr;
    if (!formals || position >= formals->Size()) {
        *past_end = 1;
        return nullptr;
    }
    return static_cast<VeriIdDef *>(formals->At(position));
}

} // namespace

// ---- User functions ----

VeriBaseValue *VeriModuleItem::StaticEvaluateSubprogram(Array *, VeriConstEvalFrame *, unsigned) const
{
    // The default for module items that cannot be called; declarations with something to evaluate
    // override it.
    return nullptr;
}

// Fills the frame of the call in two rounds: first the given actuals, evaluated in the caller's
// frame, then the remaining formals with their defaults, evaluated in the new frame. Returns 0 as
// soon as a value cannot be found or stored.
unsigned VeriFunctionDecl::BindActuals(Array *actuals, VeriConstEvalFrame *caller, VeriConstEvalFrame *call,
                                       unsigned quiet) const
{
    if (!call) return 0;
    const Array *formals = _ports;
    // Without formals there is nothing to bind, and actuals given all the same are not evaluated.
    if (!formals || !formals->Size()) return 1;
    Array bound(formals->Size());
    for (unsigned i = 0; actuals && i < actuals->Size(); i++) {
        const VeriExpression *actual = static_cast<const VeriExpression *>(actuals->At(i));
        if (!actual) continue;
        unsigned past_end = 0;
        VeriIdDef *formal = FormalOf(actual, i, formals, _scope, &past_end);
        if (past_end) break;
        const VeriExpression *expr = actual->GetConnection();
        // What is skipped here is not entered as bound, so an open actual falls back to the
        // formal's default, and an output is given its empty entry in the second round.
        if (!formal || !expr || expr->IsPortOpen() || formal->IsOutput()) continue;
        bound.InsertLast(formal);
        // The formal's type is built in the frame of the call, not the caller's, as are the types
        // of the defaults and the locals.
        VeriConstraint *type = formal->CreateConstraintDispatch(call, nullptr, 0);
        const int64_t formal_width = WidthOf(formal, type, call);
        const VeriIdDef *actual_id = expr->IsIdRef() ? expr->GetId() : nullptr;
        const VeriBaseValue *shared = nullptr;
        // A plain name of the same width needs no conversion, so its stored value can be shared
        // instead of evaluated again. With another width the value must be fitted, and the general
        // path is taken.
        if (actual_id && (int64_t)Magnitude(expr->SizeSign(caller, type)) == formal_width) {
            // The caller's own variables come first, then the table of parameter values, so a
            // local hides a parameter entry for the same identifier.
            shared = caller ? caller->GetValue(actual_id) : nullptr;
            if (!shared) shared = VeriParamValueTable::GetValue(actual_id);
        }
        if (shared) {
            // The alias refers to the caller's value without copying it, so that value has to
            // outlive the call's frame. The const_cast is needed only because the alias takes a
            // non-const pointer.
            if (!call->SetValue(formal, new VeriAliasValue(const_cast<VeriBaseValue *>(shared), 0), type, 1)) return 0;
            continue;
        }
        VeriBaseValue *value = expr->StaticEvaluate(ActualSize(expr, formal_width, caller, type), caller, type, quiet);
        if (!value || !call->SetValue(formal, value, type, 0)) {
            // SetValue takes the type over even when it fails, so it is freed here only if there
            // was no value and SetValue was not reached.
            if (!value) delete type;
            return 0;
        }
    }
    // When the counts agree, no formal is left over and the search below is not needed.
    if (bound.Size() == formals->Size()) return 1;
    for (unsigned i = 0; i < formals->Size(); i++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
        unsigned is_bound = 0;
        for (unsigned k = 0; k < bound.Size() && !is_bound; k++) is_bound = bound.At(k) == formal;
        if (!formal || is_bound) continue;
        if (formal->IsOutput()) {
            // An output starts without a value, but it must have an entry in the frame so that the
            // body can assign to it.
            if (!call->SetValue(formal, nullptr, nullptr, 0)) return 0;
            continue;
        }
        const VeriExpression *initial = formal->GetInitialValue();
        // A formal with neither an actual nor a default is left out of the frame; this alone does
        // not fail the call.
        if (!initial) continue;
        VeriConstraint *type = formal->CreateConstraintDispatch(call, nullptr, 0);
        const int64_t formal_width = WidthOf(formal, type, call);
        // The default is evaluated in the frame of the call, so it can read formals already bound
        // there, as in f(int a, int b = a).
        VeriBaseValue *value = initial->StaticEvaluate(ActualSize(initial, formal_width, call, type), call, type, quiet);
        if (!value || !call->SetValue(formal, value, type, 0)) {
            if (!value) delete type;
            return 0;
        }
    }
    return 1;
}

// Goes through the whole list even after a failure, so that each unsupported variable gets its
// warning, and reports the failure only at the end.
unsigned VeriModuleItem::DeclareLocals(const Array *decls, VeriConstEvalFrame *frame, unsigned quiet)
{
    if (!frame) return 0;
    unsigned ok = 1;
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(decls->At(i));
        const Array *ids = decl && decl->IsDataDecl() && !decl->IsTypedefDecl() ? decl->GetIds() : nullptr;
        for (unsigned k = 0; ids && k < ids->Size(); k++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(k));
            // Ports are already set by BindActuals; declaring them again would overwrite the
            // actuals with empty entries. Parameters get no entry in the frame.
            if (!id || id->IsPort() || id->IsParam() || !id->IsVar()) continue;
            VeriTypeInfo *info = id->CreateTypeInfo(nullptr);
            const char *unsupported = nullptr;
            if (info && info->IsDynamicArray()) unsupported = "dynamic array in constant function";
            else if (info && info->IsAssociativeArray()) unsupported = "associative array in constant function";
            else if (info && info->IsQueue()) unsupported = "queue in constant function";
            delete info;
            if (unsupported) {
                if (!quiet) id->Warning("%s is not supported for static elaboration", unsupported);
                ok = 0;
                continue;
            }
            VeriConstraint *type = id->CreateConstraintDispatch(frame, nullptr, 0);
            VeriBaseValue *value = nullptr;
            if (const VeriExpression *initial = id->GetInitialValue()) {
                const int64_t width = WidthOf(id, type, frame);
                // Initial values are evaluated in the frame being filled, in the order of
                // declaration, so a local may use the formals and the locals before it.
                value = initial->StaticEvaluate(ActualSize(initial, width, frame, type), frame, type, quiet);
            }
            // A variable without an initial value, or whose initial value has no constant result,
            // is still declared, just without a value. Only a refused entry counts as a failure.
            if (!frame->SetValue(id, value, type, 0)) ok = 0;
        }
    }
    return ok;
}

// Runs in fixed steps: bind the formals, declare the locals, declare the result variable, execute
// the statements, then take the result out and fit it to the return type. Null means that the call
// is not constant.
VeriBaseValue *VeriFunctionDecl::StaticEvaluateSubprogram(Array *args, VeriConstEvalFrame *frame,
                                                          unsigned quiet) const
{
    // Which body a virtual function runs depends on the object it is called on, so it gets no
    // constant value.
    if (!CanBeConstantFunction() || !_id || GetQualifier(VERI_VIRTUAL)) return nullptr;
    eval_util::Evaluation evaluation;
    // The frame is built on no other frame, so the body does not reach the caller's variables
    // through it.
    VeriConstEvalFrame call(nullptr);
    call.SetSizeCacheMode();
    // The order matters: initial values of locals may read formals, so the formals must be in the
    // frame first.
    if (!BindActuals(args, frame, &call, quiet) || !DeclareLocals(_decls, &call, quiet)) return nullptr;
    // The function's own name is the variable that holds the result. It needs an entry before the
    // first statement may assign to it.
    if (!call.SetValue(_id, nullptr, nullptr, 0)) return nullptr;
    // From here on each path has to reach PopFuncStack, which is why a failure in the body is only
    // noted and no return stands inside the loop.
    if (!PushFuncStack(_id)) return nullptr;
    unsigned failed = 0;
    {
        PresentScope scope(_scope);
        for (unsigned i = 0; _stmts && i < _stmts->Size(); i++) {
            VeriModuleItem *stmt = static_cast<VeriModuleItem *>(_stmts->At(i));
            if (stmt && !stmt->StaticExecute(&call, quiet)) failed = 1;
            // A return leaves the body, and so does a pending disable of a block, which no
            // statement at this level can catch. Without this test the statements after a return
            // would still run and could change the result.
            if (call.GetJump() == VERI_RETURN || call.GetDisabledBlock()) break;
        }
    }
    // The value is taken out of the frame because the frame is destroyed when this method ends,
    // and the caller owns what is returned.
    VeriBaseValue *result = failed ? nullptr : call.TakeValue(_id);
    PopFuncStack();
    if (!result) return nullptr;
    if (result->Type() == VeriBaseValue::ARRAY) {
        // An array is returned unchanged if it is packed, or if the function declares neither a
        // data type nor unpacked dimensions to fit it to.
        if ((!_data_type && !_id->HasUnpackedDimensions()) || result->IsPacked()) return result;
        VeriConstraint *type = _id->CreateConstraintDispatch(frame, nullptr, 0);
        if (type) result = result->ConvertToDataType(type, _id, this);
        delete type;
        return result;
    }
    if (!_data_type || _data_type->IsEnum()) return result;
    const unsigned token = _data_type->GetType();
    VeriBaseValue *fitted = nullptr;
    // An integer with x or z bits is not converted, as a plain integer could not hold them; it
    // leaves as the number it already is.
    if (token == VERI_INTEGER && !result->HasXZ()) fitted = new VeriInteger(result->Integer());
    else if (token == VERI_INT) {
        // Two-state: x and z count as 0.
        VeriBaseValue *two_state = result->HasXZ() ? result->Copy()->Adjust(32, 1, 1, 1) : nullptr;
        // The unknown bits are cleared on a copy: a result ending in "1x" counts as "10", that is
        // 2. The original is still needed here and is deleted further down.
        fitted = new VeriInteger(two_state ? two_state->Integer() : result->Integer());
        delete two_state;
    }
    else if (token == VERI_REAL || token == VERI_REALTIME) fitted = new VeriReal(result->Real());
    else if (token == VERI_SHORTREAL) fitted = new VeriShortReal(result->Real());
    // Return types not handled above keep the value in the form the body gave it.
    if (!fitted) return result;
    delete result;
    return fitted;
}

// The body of a DPI function is foreign code, so there are no statements here that could be
// executed.
VeriBaseValue *VeriDPIFunctionDecl::StaticEvaluateSubprogram(Array *, VeriConstEvalFrame *, unsigned) const
{
    return nullptr;
}

// ---- Let declarations ----

VeriBaseValue *VeriLetDecl::StaticEvaluateSubprogram(Array *args, VeriConstEvalFrame *frame, unsigned quiet) const
{
    // A let cannot call itself, but its value may be asked for again while an actual is
    // read: max2(HI, 8) with a parameter HI = max2(N, 2). The formals' actuals of the outer
    // call are kept and put back; the nesting is bounded by the stack depth limit and the
    // thread's stack.
    static unsigned depth = 0;
    // The counter is shared by all let declarations, so it bounds their nesting together. The
    // checks stand before the formals are changed, and leaving here needs no restoring.
    if (!_id || !_expr || depth >= (unsigned)RuntimeVariables::GetInt("veri_max_stack_depth") ||
        !VeriNode::StackHasRoom())
        return nullptr;
    const Array *formals = _ports;
    const unsigned count = formals ? formals->Size() : 0;
    Array saved(count ? count : 1);
    for (unsigned i = 0; i < count; i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(i));
        // A null formal also gets an entry, so that positions in the saved list stay in step with
        // the formals when they are put back.
        saved.InsertLast(formal ? formal->GetActualType() : nullptr);
    }
    Array bound(count ? count : 1);
    for (unsigned i = 0; args && i < args->Size(); i++) {
        const VeriExpression *actual = static_cast<const VeriExpression *>(args->At(i));
        if (!actual) continue;
        unsigned past_end = 0;
        VeriIdDef *formal = FormalOf(actual, i, formals, _scope, &past_end);
        if (past_end) break;
        if (!formal || formal->IsOutput()) continue;
        // The formal is bound to the actual's expression and not to a value. It is therefore
        // evaluated when the body reads the formal, in the frame the body is evaluated in.
        formal->SetActualType(const_cast<VeriExpression *>(actual->GetConnection()));
        bound.InsertLast(formal);
    }
    for (unsigned i = 0; i < count; i++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
        unsigned is_bound = 0;
        for (unsigned k = 0; k < bound.Size() && !is_bound; k++) is_bound = bound.At(k) == formal;
        // Formals without an actual are set too, to their default or to null. Otherwise the actual
        // of an outer use of the same let would still be in place and would be read by mistake.
        if (formal && !is_bound && !formal->IsOutput()) formal->SetActualType(formal->GetInitialValue());
    }
    depth++;
    VeriBaseValue *value = _expr->StaticEvaluate(0, frame, nullptr, quiet);
    depth--;
    // The old bindings are put back whether or not a value was found, in the same order in which
    // they were saved. Outputs were not changed and are skipped here as well.
    for (unsigned i = 0; i < count; i++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
        if (formal && !formal->IsOutput()) formal->SetActualType(static_cast<VeriExpression *>(saved.At(i)));
    }
    return value;
}

// ---- Names through a scope ----

VeriBaseValue *VeriScopeName::StaticEvaluate(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                             unsigned quiet) const
{
    // A name without a call has no actuals; if it turns out to be a function, it is evaluated with
    // the defaults of its formals.
    return StaticEvaluateTypeName(size, frame, target, quiet, nullptr);
}

VeriBaseValue *VeriScopeName::StaticEvaluateTypeName(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                     unsigned quiet, Array *args) const
{
    // The bindings live until the method returns, so they are still there while the member is
    // evaluated.
    VeriParamBindings bindings;
    VeriIdDef *member = ResolveSpecializationScope(bindings, 0);
    // If the scope gives no specialised member, the identifier found when the name was resolved is
    // used.
    if (!member) member = _id;
    VeriParamBindings::NoteSpecialisation(this, member);
    VeriBaseValue *value = nullptr;
    // As for selected names: a literal stays unevaluated in a quiet question, but not while a
    // netlist is built.
    if (member && !(quiet && member->IsParam() && member->IsEnumLiteral() && !eval_util::StaticMode::ForNetlist())) {
        // A function is evaluated through its declaration, which receives the actuals. Other
        // members are evaluated like a plain name, and the actuals play no part.
        if (member->GetFunctionDecl()) {
            VeriModuleItem *decl = member->GetFunctionDecl();
            value = decl->StaticEvaluateSubprogram(args, frame, quiet);
        } else {
            // A temporary reference lets the member follow the same rules as an unscoped name. It
            // gets the position of this expression so that messages point to the source text.
            VeriIdRef ref(member);
            ref.SetLinefile(GetLinefile());
            value = ref.StaticEvaluate(size, frame, target, quiet);
        }
    }
    return value;
}

// ---- Built-in methods of strings and enumerations ----

namespace {

// The text of a number in a base (2, 8, 10 or 16) for the conversions into strings.
char *Digits(uint64_t value, unsigned base)
{
    // 64 digits in base 2 are the longest case, so 72 characters suffice. to_chars writes no
    // terminator, and one character is held back for it.
    char text[72];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text - 1, value, (int)base);
    *r.ptr = 0;
    return Strings::dup(text);
}

// atobin, atooct, atohex of a text.
VeriBaseValue *TextToNumber(const char *text, unsigned base, unsigned is_signed)
{
    // Lower-casing a copy lets the tests below look for a to f, x and z in one case only, and
    // leaves the caller's text unchanged.
    char *copy = Strings::dup(text ? text : "");
    Strings::to_lower(copy);
    const char *p = copy;
    unsigned negative = 0;
    if (*p == '-') {
        negative = 1;
        p++;
    } else if (*p == '+') {
        p++;
    }
    const char *start = p;
    for (; *p; p++) {
        const char c = *p;
        const unsigned digit = (c >= '0' && c <= '9') ? (unsigned)(c - '0') < base
                                                      : (base == 16 && c >= 'a' && c <= 'f');
        // Reading stops at the first character that is no digit of the base, and what came before
        // still counts: "12g4" in base 16 is read as "12" and gives 18.
        if (!digit && c != 'x' && c != 'z' && c != '?' && c != '_') break;
    }
    char *digits = Strings::allocate((unsigned long)(p - start));
    std::memcpy(digits, start, (size_t)(p - start));
    digits[p - start] = 0;
    Strings::free(copy);
    char *bits = nullptr;
    if (base == 2) {
        bits = Strings::allocate(Strings::len(digits));
        unsigned long n = 0;
        // In base 2 the digits already are the bits, apart from underscores, which are dropped,
        // and the question mark, which stands for z.
        for (const char *d = digits; *d; d++)
            if (*d != '_') bits[n++] = *d == '?' ? 'z' : *d;
        bits[n] = 0;
    } else {
        bits = base == 8 ? BitStrings::OctToBin(digits, nullptr) : BitStrings::HexToBin(digits, nullptr);
    }
    // Must be asked before the digits are freed, because the conversion below needs to know
    // whether they held z without x.
    const unsigned has_z_only = BitStrings::HasZWithoutX(digits);
    Strings::free(digits);
    // A text without digits, such as "" or "-", has the value 0.
    if (!bits || !*bits) {
        Strings::free(bits);
        return new VeriInteger(0);
    }
    // One unknown digit makes the whole result unknown. All bits become z if the digits have z but
    // no x and there is no minus sign, otherwise x: "1z" in base 2 gives "zz" and "-1z" gives
    // "xx".
    if (BitStrings::HasXZ(bits)) {
        const uint64_t n = Strings::len(bits);
        const char fill = !negative && has_z_only ? 'z' : 'x';
        std::memset(bits, fill, n);
        return VeriBasedNumber::FromBits(bits, 0);
    }
    const int value = BitStrings::BinToInt(bits, is_signed);
    Strings::free(bits);
    // The negation is done on unsigned numbers, because negating the smallest int would overflow.
    return new VeriInteger(negative ? (int)(0u - (uint32_t)value) : value);
}

// The literal identifiers of the enumeration a variable is of.
const Array *EnumLiterals(const VeriIdDef *id, VeriConstraint **made)
{
    *made = nullptr;
    // The literals normally belong to the declared type. For a parameter without an enumeration
    // type they may come from a constraint built here, which the caller must delete through made,
    // and only after it has finished with the list.
    const VeriDataType *type = id->GetEffectiveDataType();
    if (const Array *literals = type ? type->GetEnumIds() : nullptr) return literals;
    if (!id->IsParam()) return nullptr;
    *made = id->CreateConstraintDispatch(nullptr, nullptr, 0);
    return *made ? (*made)->GetEnumLiterals() : nullptr;
}

// The iterator of the with expression being evaluated and its element's position.
const VeriIdDef *s_iterator = nullptr;
// Set by VeriWithExpr::StaticEvaluate before each element and read by the index method. It has a
// meaning only while s_iterator is not null.
unsigned s_iterator_index = 0;

// The operator token of a reduction method.
unsigned ReductionOperator(unsigned method)
{
    // A result of 0 means that the method is no reduction; the with expression relies on this to
    // reject other methods.
    return method == VERI_SYS_CALL_SUM       ? (unsigned)VERI_PLUS
           : method == VERI_SYS_CALL_PRODUCT ? (unsigned)VERI_MUL
           : method == VERI_SYS_CALL_AND     ? (unsigned)VERI_REDAND
           : method == VERI_SYS_CALL_OR      ? (unsigned)VERI_REDOR
           : method == VERI_SYS_CALL_XOR     ? (unsigned)VERI_REDXOR
                                             : 0u;
}

// The reduction method of an unpacked array value over its elements (sum, product, and,
// or, xor) at the elements' own width and sign; null when an element has no value.
VeriBaseValue *ReduceElements(const VeriBaseValue *array, unsigned method, const VeriTreeNode *at)
{
    // Folds from the left, starting with a copy of the first element instead of a neutral value.
    // An array without elements therefore gives null.
    const unsigned count = array->NumOfElements();
    const unsigned oper = ReductionOperator(method);
    VeriBaseValue *result = nullptr;
    int size = 0;
    for (unsigned i = 0; i < count; i++) {
        const VeriBaseValue *element = array->GetElement(i);
        // Elements that are arrays themselves cannot be combined by one operator, so nested arrays
        // give no value.
        if (!element || element->IsArray()) {
            delete result;
            return nullptr;
        }
        if (!result) {
            const int64_t own = element->SizeSign();
            // The first element sets the width and sign for all steps. Two unsigned 8-bit elements
            // 200 and 100 sum to 44, because 300 does not fit in 8 bits. A size outside the range
            // of int is passed as 0.
            size = own < -0x7fffffffll || own > 0x7fffffffll ? 0 : (int)own;
            result = element->Copy();
            continue;
        }
        VeriBaseValue *next = VeriBaseValue::BinaryOperate(result, element, size, oper, at);
        delete result;
        result = next;
        if (!result) return nullptr;
    }
    return result;
}

// Whether a string method only reads the string it is called on (and so may be called on
// any string value, not only on a variable).
unsigned ReadsItsValueOnly(unsigned method)
{
    // Methods that store into the string must stay out of this list. It is what admits calls
    // without a variable, and the storing methods use the variable without testing it.
    switch (method) {
    case VERI_SYS_CALL_LEN: case VERI_SYS_CALL_GETC: case VERI_SYS_CALL_SUBSTR: case VERI_SYS_CALL_TOLOWER:
    case VERI_SYS_CALL_TOUPPER: case VERI_SYS_CALL_COMPARE: case VERI_SYS_CALL_ICOMPARE: case VERI_SYS_CALL_ATOI:
    case VERI_SYS_CALL_ATOREAL: case VERI_SYS_CALL_ATOBIN: case VERI_SYS_CALL_ATOOCT: case VERI_SYS_CALL_ATOHEX:
        return 1;
    default: return 0;
    }
}

} // namespace

// Evaluates the prefix and all arguments first, then selects by method. Methods that write, such
// as putc or itoa, change the variable in the frame and return null, as does a method whose
// operands do not fit.
VeriBaseValue *VeriFunctionCall::StaticEvaluateBuiltInMethod(VeriConstEvalFrame *frame, unsigned quiet) const
{
    const VeriExpression *prefix = _func_name ? _func_name->GetPrefix() : nullptr;
    // The method of a call's result ($sformatf(...).len(), f(x).substr(0, 1)) reads the
    // value the call gives; there is no variable to write back to or to take an enumeration
    // from. So does the method of an element (names[1].len()): it reads the select's value,
    // not the whole variable's.
    const unsigned of_value = prefix && (prefix->IsFunctionCall() || prefix->IsSystemFunctionCall() ||
                                        prefix->IsIndexedId() || prefix->IsIndexedMemoryId());
    VeriIdDef *variable = prefix && !of_value ? prefix->GetId() : nullptr;
    if (!variable && !of_value) return nullptr;
    const unsigned method = _function_type ? _function_type : _func_name->GetFunctionType();
    // Past this point, a call without a variable can only be one of the reading string methods, so
    // the branches for storing and for enumerations may rely on the variable being there.
    if (of_value && !ReadsItsValueOnly(method)) return nullptr;
    VeriBaseValue *value = nullptr;
    if (variable) {
        VeriIdRef ref(variable);
        ref.SetLinefile(_func_name->GetLinefile());
        // A variable without a value does not end the call: first, last and num need only its
        // type, and the conversions into strings only overwrite it.
        value = ref.StaticEvaluate(0, frame, nullptr, quiet);
    } else {
        value = prefix->StaticEvaluate(0, frame, nullptr, quiet);
        if (!value) return nullptr;
    }
    Array values(2);
    unsigned missing = 0;
    for (unsigned i = 0; _args && i < _args->Size(); i++) {
        const VeriExpression *arg = static_cast<const VeriExpression *>(_args->At(i));
        VeriBaseValue *v = arg ? arg->StaticEvaluate(0, frame, nullptr, quiet) : nullptr;
        // Noted instead of returning at once, so that the arguments already evaluated are freed
        // together by the cleanup.
        if (!v) missing = 1;
        values.InsertLast(v);
    }
    // Frees the arguments and the prefix value. The text made from the value is separate and is
    // freed on its own at the end.
    auto cleanup = [&values, &value]() {
        for (unsigned i = 0; i < values.Size(); i++) delete static_cast<VeriBaseValue *>(values.At(i));
        delete value;
    };
    if (missing) {
        cleanup();
        return nullptr;
    }
    const VeriBaseValue *a1 = values.Size() > 0 ? static_cast<const VeriBaseValue *>(values.At(0)) : nullptr;
    const VeriBaseValue *a2 = values.Size() > 1 ? static_cast<const VeriBaseValue *>(values.At(1)) : nullptr;
    VeriBaseValue *result = nullptr;
    char *text = value ? value->Image() : nullptr;
    const uint64_t length = Strings::len(text);
    // Writes the new string back into the frame of the evaluation. Without a frame there is
    // nowhere to store it, and nothing happens.
    auto store = [frame, variable](const char *chars, unsigned long count) {
        if (frame) frame->SetValue(variable, new VeriAsciiString(chars, (unsigned)count), nullptr, 0);
    };
    switch (method) {
    case VERI_SYS_CALL_LEN: if (text) result = new VeriInteger((int)length); break;
    case VERI_SYS_CALL_GETC:
        // Valid positions run from 0 to length - 1. Others leave the result null, and the sign is
        // tested before the cast because a negative index would become a huge unsigned one.
        if (text && a1 && a1->Long() >= 0 && (uint64_t)a1->Long() < length)
            result = new VeriInteger((unsigned char)text[a1->Long()]);
        break;
    case VERI_SYS_CALL_PUTC:
        if (text && a1 && a2 && a1->Long() >= 0 && (uint64_t)a1->Long() < length) {
            char *c = a2->Image();
            // Only the first character is used, and an empty one changes nothing, since a 0 stored
            // in the middle would cut the text short. The length stays the same.
            if (c && *c) {
                text[a1->Long()] = *c;
                store(text, length);
            }
            Strings::free(c);
        }
        break;
    case VERI_SYS_CALL_SUBSTR:
        if (text && a1 && a2) {
            const int64_t i = a1->Long(), j = a2->Long();
            // Both ends are inclusive: "hello" with 1 and 3 gives 3 - 1 + 1 = 3 characters, "ell".
            // A range that is reversed or reaches outside the text gives an empty string.
            if (i < 0 || j < i || (uint64_t)j >= length) result = new VeriAsciiString("", 1);
            else result = new VeriAsciiString(text + i, (unsigned)(j - i + 1));
        }
        break;
    case VERI_SYS_CALL_TOLOWER: case VERI_SYS_CALL_TOUPPER:
        if (text) {
            // Changes only the text copy made for this call; the variable keeps its value.
            if (method == VERI_SYS_CALL_TOLOWER) Strings::to_lower(text);
            else Strings::to_upper(text);
            result = new VeriAsciiString(text, (unsigned)length);
        }
        break;
    case VERI_SYS_CALL_COMPARE: case VERI_SYS_CALL_ICOMPARE:
        if (text && a1) {
            char *other = a1->Image();
            // Both sides are lowered for the comparison that ignores case, and both are copies.
            if (method == VERI_SYS_CALL_ICOMPARE) {
                Strings::to_lower(text);
                if (other) Strings::to_lower(other);
            }
            const int c = std::strcmp(text, other ? other : "");
            // strcmp promises only the sign of its result, so it is reduced to -1, 0 or 1 to give
            // the same constant on each platform.
            result = new VeriInteger(c < 0 ? -1 : c > 0 ? 1 : 0);
            Strings::free(other);
        }
        break;
    case VERI_SYS_CALL_ATOI: if (text) result = new VeriInteger((int)Strings::dec_to_uint32(text)); break;
    case VERI_SYS_CALL_ATOREAL: if (text) result = new VeriReal(Strings::atof(text)); break;
    case VERI_SYS_CALL_ATOBIN: case VERI_SYS_CALL_ATOOCT: case VERI_SYS_CALL_ATOHEX:
        if (text)
            result = TextToNumber(text, method == VERI_SYS_CALL_ATOBIN ? 2 : method == VERI_SYS_CALL_ATOOCT ? 8 : 16,
                                  variable && variable->IsSigned());
        break;
    case VERI_SYS_CALL_BINTOA: case VERI_SYS_CALL_HEXTOA: case VERI_SYS_CALL_ITOA: case VERI_SYS_CALL_OCTTOA:
    case VERI_SYS_CALL_REALTOA:
        if (a1) {
            char *converted = nullptr;
            if (method == VERI_SYS_CALL_BINTOA) {
                char *bits = a1->GetBinaryString();
                // Leading zeros are skipped but the last digit is kept: "0010" becomes "10" and
                // "0000" becomes "0".
                const char *b = bits ? bits : "";
                while (*b == '0' && b[1]) b++;
                converted = Strings::dup(*b ? b : "0");
                Strings::free(bits);
            } else if (method == VERI_SYS_CALL_HEXTOA || method == VERI_SYS_CALL_OCTTOA) {
                // The cast to 32 bits comes before the widening to 64, so -1 is written as
                // "ffffffff" in base 16 and not with sixteen digits.
                converted = Digits((uint32_t)a1->Integer(), method == VERI_SYS_CALL_HEXTOA ? 16 : 8);
            } else if (method == VERI_SYS_CALL_ITOA) {
                converted = Strings::itoa(a1->Integer());
            } else {
                // In fixed notation the largest double has 309 digits before the point; with sign,
                // point and 6 decimals that is 317 characters, so the buffer is large enough.
                char buffer[400];
                const std::to_chars_result r =
                    std::to_chars(buffer, buffer + sizeof buffer - 1, a1->Real(), std::chars_format::fixed, 6);
                *r.ptr = 0;
                converted = Strings::dup(buffer);
            }
            store(converted, Strings::len(converted));
            Strings::free(converted);
        }
        break;
    // Answers only for the iterator of the with expression now being evaluated; for another
    // variable the result stays null.
    case VERI_SYS_CALL_INDEX:
        // The position of the element a with expression is evaluated for.
        if (variable == s_iterator && frame) result = new VeriInteger((int)s_iterator_index);
        break;
    // Given only for unpacked arrays and without arguments; a packed value is a number here, not a
    // list of elements.
    case VERI_SYS_CALL_SIZE:
        // The number of elements of a constant array (a parameter sized by its value).
        if (value && value->IsArray() && !value->IsPacked() && !values.Size())
            result = new VeriInteger((int)value->NumOfElements());
        break;
    case VERI_SYS_CALL_SUM: case VERI_SYS_CALL_PRODUCT: case VERI_SYS_CALL_AND: case VERI_SYS_CALL_OR:
    case VERI_SYS_CALL_XOR:
        // A constant array folded at its elements' width, first element first.
        if (value && value->IsArray() && !value->IsPacked() && !values.Size())
            result = ReduceElements(value, method, _func_name);
        break;
    // What remains are the methods of enumerations. Without literals, or for a method not listed,
    // the result stays null.
    default: {
        VeriConstraint *made = nullptr;
        const Array *literals = EnumLiterals(variable, &made);
        const unsigned count = literals ? literals->Size() : 0;
        if (count) {
            switch (method) {
            case VERI_SYS_CALL_FIRST: result = new VeriEnumVal(static_cast<VeriIdDef *>(literals->At(0))); break;
            case VERI_SYS_CALL_LAST: result = new VeriEnumVal(static_cast<VeriIdDef *>(literals->At(count - 1))); break;
            case VERI_SYS_CALL_NUM: result = new VeriInteger((int)count); break;
            case VERI_SYS_CALL_NAME:
            case VERI_SYS_CALL_NEXT:
            case VERI_SYS_CALL_PREV: {
                if (!value) break;
                // The value count marks "not found", since valid positions end at count - 1.
                unsigned k = count;
                const VeriIdDef *literal = value->GetEnumId();
                for (unsigned i = 0; i < count && k == count; i++)
                    if (literals->At(i) == literal) k = i;
                if (method == VERI_SYS_CALL_NAME) {
                    if (k < count && literal->Name()) result = new VeriAsciiString(literal->Name());
                    break;
                }
                // The value matches no literal, so there is no neighbour to step to. next and prev
                // then give the default value of the enumeration's base type, without a literal.
                // The type is deleted only after that value was made from it.
                if (k == count) {
                    const VeriIdDef *first = static_cast<const VeriIdDef *>(literals->At(0));
                    VeriConstraint *type = first->CreateConstraintDispatch(nullptr, nullptr, 0);
                    const VeriConstraint *base = type ? type->GetEnumBaseConstraint() : nullptr;
                    VeriBaseValue *zero = base ? base->CreateDefaultConstValue(base->IsSigned()) : nullptr;
                    delete type;
                    result = new VeriEnumVal(nullptr, zero);
                    break;
                }
                int64_t step = a1 ? a1->Long() : 1;
                if (!step) step = 1;
                const int64_t n = count;
                int64_t at = method == VERI_SYS_CALL_NEXT ? (int64_t)k + step : (int64_t)k - step;
                // The remainder can be negative in C++, so it is moved back into range. With 4
                // literals, prev(3) from position 1 gives -2, the remainder stays -2, and adding 4
                // selects position 2.
                at %= n;
                if (at < 0) at += n;
                result = new VeriEnumVal(static_cast<VeriIdDef *>(literals->At((unsigned)at)));
                break;
            }
            default: break;
            }
        }
        // The literal list may belong to this constraint, so it is deleted only after the last use
        // of the list.
        delete made;
        break;
    }
    }
    Strings::free(text);
    cleanup();
    return result;
}

VeriBaseValue *VeriWithExpr::StaticEvaluate(int, VeriConstEvalFrame *frame, VeriConstraint *, unsigned quiet) const
{
    // a.sum() with (e): e evaluated for each element (the iterator standing for it, its
    // index() the position), the results folded at the width of e.
    const VeriExpression *call = _left && _left->IsFunctionCall() ? _left : nullptr;
    // The parts are peeled off one after another, each step passing null on, so that a single test
    // below covers each shape that does not match.
    const VeriExpression *method = call ? call->GetPrefix() : nullptr;
    const unsigned oper = method ? ReductionOperator(method->GetFunctionType()) : 0;
    const VeriExpression *array = method ? method->GetPrefix() : nullptr;
    const Array *args = call ? call->GetArguments() : nullptr;
    const VeriExpression *named = args && args->Size() == 1 ? static_cast<const VeriExpression *>(args->At(0)) : nullptr;
    // The iterator has the name given as the only argument, as in a.sum(x), or is called item by
    // default.
    VeriIdDef *iterator = _scope ? _scope->FindLocal(named && named->GetName() ? named->GetName() : "item") : nullptr;
    // The current iterator is one static variable, so a with expression inside another one is
    // refused; it would overwrite the outer iterator and its position.
    if (!oper || !array || !iterator || !_with_expr || s_iterator) return nullptr;
    VeriBaseValue *whole = array->StaticEvaluate(0, frame, nullptr, quiet);
    if (!whole || !whole->IsArray() || whole->IsPacked()) {
        delete whole;
        return nullptr;
    }
    const unsigned count = whole->NumOfElements();
    const int64_t own = eval_util::CachedSizeSign(_with_expr, frame, nullptr);
    const int size = own < -0x7fffffffll || own > 0x7fffffffll ? 0 : (int)own;
    VeriBaseValue *result = nullptr;
    // A frame on top of the caller's, so that the iterator is entered here and not among the
    // caller's variables.
    VeriConstEvalFrame local(frame);
    s_iterator = iterator;
    for (unsigned i = 0; i < count; i++) {
        const VeriBaseValue *element = whole->GetElement(i);
        VeriBaseValue *term = nullptr;
        // A copy is stored because the array keeps its own element until it is deleted after the
        // loop. Each round replaces the entry of the round before.
        if (element && local.SetValue(iterator, element->Copy(), nullptr, 1)) {
            s_iterator_index = i;
            term = _with_expr->StaticEvaluate(size, &local, nullptr, quiet);
        }
        // One element without a value leaves the whole reduction without one. The loop is left by
        // break, not by return, so that the iterator is cleared below.
        if (!term) {
            delete result;
            result = nullptr;
            break;
        }
        // The first term starts the fold, so no neutral value is needed and an empty array gives
        // null.
        if (!result) {
            result = term;
            continue;
        }
        VeriBaseValue *next = VeriBaseValue::BinaryOperate(result, term, size, oper, this);
        delete result;
        delete term;
        result = next;
        if (!result) break;
    }
    // Must be reached on each path after the iterator was set; if it stayed set, all later with
    // expressions would be refused.
    s_iterator = nullptr;
    delete whole;
    return result;
}
