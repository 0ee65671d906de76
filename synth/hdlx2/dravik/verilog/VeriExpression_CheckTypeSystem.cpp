// Types of system function calls: each function of the system function table gives its
// result type and checks its argument count and argument types; the argument rule of the
// random-number functions and $itor; the argument rules of randomize() calls.
#include "Array.h"
#include "Set.h"
#include "Strings.h"
#include "VeriCheck_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"

namespace {

using VeriCheck::ArgAt;
using VeriCheck::ArgCount;
using VeriCheck::Usable;

// The caller owns the new object. In CheckType it becomes the call's result, which the method
// returns without deleting.
VeriTypeInfo *BuiltIn(unsigned token) { return new VeriBuiltInType(token); }

// A one-level packed array over a keyword type, signed or unsigned when asked.
VeriTypeInfo *Packed(unsigned token, unsigned signing)
{
    VeriTypeInfo *type = new VeriArrayType(BuiltIn(token), 1);
    // Any other value for signing, such as the 0 passed by the realtobits and shortrealtobits
    // cases, leaves the sign as the array type was constructed.
    if (signing == VERI_SIGNED) type->SetSigned();
    else if (signing == VERI_UNSIGNED) type->SetUnsigned();
    return type;
}

VeriTypeInfo *UnsignedInt()
{
    VeriTypeInfo *type = BuiltIn(VERI_INT);
    type->SetUnsigned();
    return type;
}

// An argument naming a parameter whose value is '$'.
void UnboundedParameter(const VeriExpression *call, const VeriExpression *arg)
{
    // A null argument, or one that names no identifier, ends with a null value and no message, so
    // callers pass an optional argument without testing it first.
    const VeriIdDef *id = arg ? arg->GetId() : nullptr;
    const VeriExpression *value = id && id->IsParam() ? id->GetInitialValue() : nullptr;
    if (value && value->IsDollar()) call->Warning("illegal use of parameter '%s' with unbounded value", id->Name());
}

// The text of a string literal without its quotes (a new string), or null.
char *UnquotedLiteral(const VeriExpression *expr)
{
    if (!expr || !expr->IsStringLiteral()) return nullptr;
    char *text = expr->ToString();
    if (!text) return nullptr;
    const unsigned long n = Strings::len(text);
    // The length test keeps a lone quote out: with n = 1 the first and last characters are the
    // same one, and n - 2 would wrap around. For "global" with its quotes n is 8: the loop moves
    // six characters down, i from 0 to 5, and the terminator goes to index 6. Text not enclosed in
    // quotes is returned as it is.
    if (n >= 2 && text[0] == '"' && text[n - 1] == '"') {
        // Drops the quotes in place.
        for (unsigned long i = 0; i + 2 < n; i++) text[i] = text[i + 1];
        text[n - 2] = 0;
    }
    return text;
}

// The calls of one system function's check; argument types are owned here.
class SystemCall {
public:
    SystemCall(const VeriSystemFunctionCall *call, const char *name, const Array *args, unsigned context)
        : _call(call), _name(name), _args(args), _count(ArgCount(args)), _context(context)
    {
    }

    // The count checks only report. CheckType carries on after them, types the arguments that are
    // there and still sets a result, so a call with a wrong count keeps its type for the
    // surrounding expression.
    void OneArgument() const
    {
        if (_name && (!_args || _count != 1)) _call->Error("system call '%s' expects one argument", _name);
    }
    void NoArguments() const
    {
        if (_name && _count) _call->Error("'%s' requires %d arguments", _name, 0);
    }
    // The caller works out the condition, which lets functions with optional arguments share one
    // message: $random passes n > 1, so that zero or one argument is accepted.
    void ExpectsOneIf(unsigned wrong) const
    {
        if (_name && wrong) _call->Error("system call '%s' expects one argument", _name);
    }
    // The number n only fills the message; whether the count is wrong is decided by the caller's
    // condition alone.
    void RequiresIf(unsigned wrong, unsigned n) const
    {
        if (_name && wrong) _call->Error("'%s' requires %d arguments", _name, (int)n);
    }

    // The argument's type without expected type (the call's context, or 21); owned by
    // the caller.
    VeriTypeInfo *TypeOf(unsigned i, unsigned plain_expression = 0) const
    {
        // An absent argument gives a null type, not an error, because the count checks have
        // already spoken about it. Code that uses the result has to allow for null.
        VeriExpression *arg = ArgAt(_args, i);
        return arg ? arg->CheckType(nullptr, plain_expression ? TC_EXPRESSION : _context) : nullptr;
    }
    // The argument is typed for the messages its own check gives; the type itself is not needed
    // and is deleted at once.
    void Compute(unsigned i, unsigned plain_expression = 0) const { delete TypeOf(i, plain_expression); }
    void ComputeAll(unsigned plain_expression = 0) const
    {
        for (unsigned i = 0; _args && i < _args->Size(); i++) Compute(i, plain_expression);
    }

    // "illegal argument of type %s in '%s()', expected %s" for a usable argument type the
    // test refuses.
    template <class Test> void ArgumentOfType(unsigned i, const char *expected, unsigned warning, unsigned plain, Test ok) const
    {
        VeriTypeInfo *type = TypeOf(i, plain);
        // The order matters: Usable has to be asked before ok(), since the type is null for an
        // absent argument and ok() dereferences it. An argument whose type is not usable gets no
        // message from here.
        if (_name && Usable(type) && !ok(type)) {
            char *image = type->Image();
            if (warning) _call->Warning("illegal argument of type %s in '%s()', expected %s", image ? image : "", _name, expected);
            else _call->Error("illegal argument of type %s in '%s()', expected %s", image ? image : "", _name, expected);
            Strings::free(image);
        }
        delete type;
    }
    void MathArgument(unsigned i) const
    {
        VeriTypeInfo *type = TypeOf(i);
        // Integer atoms and genvars pass silently beside reals. Other usable types get a warning
        // and not an error, and the math function still yields its real result.
        if (_name && Usable(type) && !type->IsReal() && !type->IsIntegerAtom() && !type->IsGenvar()) {
            char *image = type->Image();
            _call->Warning("illegal argument of type %s in math function '%s()'; expected %s", image ? image : "", _name,
                           "real type");
            Strings::free(image);
        }
        delete type;
    }

    const VeriSystemFunctionCall *_call;
    // May be null, and then none of the checks in this class reports anything, though the
    // arguments are still typed.
    const char *_name;
    const Array *_args;
    unsigned _count;
    unsigned _context;
};

// The gaps at 1375, 1384 and 1385 are pow, atan2 and hypot: they take two arguments and have a
// case of their own in CheckType, while the ids accepted here are checked for exactly one.
unsigned IsMathFunction(unsigned id)
{
    return (id >= 1371 && id <= 1374) || (id >= 1376 && id <= 1383) || (id >= 1386 && id <= 1391);
}

// Left out between these ids are 1403, which accepts one or two arguments, and 1406, whose result
// has the type of its argument. Both have their own case in CheckType.
unsigned IsGlobalClockFunction(unsigned id) { return (id >= 1399 && id <= 1402) || id == 1404 || id == 1405 || id == 1407 || id == 1408; }

} // namespace

// The function id picks a case that reports on the arguments and creates the result type, which
// the caller then owns. An id that neither a case nor the two range tests in the default branch
// know leaves the result null: nothing is reported and null is returned.
VeriTypeInfo *VeriSystemFunctionCall::CheckType(VeriTypeInfo *expected, unsigned context)
{
    const unsigned id = GetFunctionType();
    const SystemCall call(this, _name, _args, context);
    const unsigned n = call._count;
    VeriTypeInfo *result = nullptr;
    switch (id) {
    case 1083: // realtime
        call.NoArguments();
        result = BuiltIn(VERI_REAL);
        break;
    case 1084: // time
    case 1085: // stime
        call.NoArguments();
        result = Packed(VERI_REG, id == 1084 ? VERI_SIGNED : VERI_UNSIGNED);
        break;
    case 1087: // bitstoreal
    case 1204: // bitstoshortreal
        call.OneArgument();
        call.Compute(0);
        result = BuiltIn(id == 1087 ? VERI_REAL : VERI_SHORTREAL);
        break;
    case 1088: // itor
        call.OneArgument();
        // This takes the place of Compute: the helper types the argument itself, so calling both
        // would check it twice and could repeat its messages.
        CheckSystemCallArgs(ArgAt(_args, 0), context);
        result = BuiltIn(VERI_REAL);
        break;
    case 1089: // signed
    case 1092: { // unsigned
        call.OneArgument();
        VeriTypeInfo *type = call.TypeOf(0);
        // A string passes like an integral type. A real only draws a warning, and any other usable
        // type is an error; in each case the result below is still built.
        if (_name && Usable(type) && !type->IsIntegral() && !type->IsString()) {
            if (type->IsReal()) Warning("signed/unsigned conversion for real expression");
            else Error("non-integral argument type is not legal for %s", _name);
        }
        unsigned element = IsSystemVerilog() ? VERI_LOGIC : VERI_REG;
        // The result keeps the two-state nature of the argument: $signed of a bit vector gives a
        // signed packed array of bit, while a logic vector, or an argument without a type, keeps
        // the four-state element chosen above. The type has to be read before it is deleted.
        if (type && type->IsTwoState()) element = VERI_BIT;
        delete type;
        result = Packed(element, id == 1089 ? VERI_SIGNED : VERI_UNSIGNED);
        break;
    }
    case 1090: // realtobits
    case 1091: // rtoi
        call.OneArgument();
        call.ArgumentOfType(0, "real type", 0, 0, [](const VeriTypeInfo *t) { return t->IsReal(); });
        result = id == 1091 ? BuiltIn(VERI_INTEGER) : Packed(VERI_REG, 0);
        break;
    case 1101: // random
        call.ExpectsOneIf(n > 1);
        UnboundedParameter(this, ArgAt(_args, 0));
        call.ComputeAll();
        result = BuiltIn(VERI_INTEGER);
        break;
    case 1203: { // bits
        call.OneArgument();
        VeriTypeInfo *type = call.TypeOf(0, 1);
        if (_name && Usable(type)) {
            // Class handles are exempt from the width warning although they may count as dynamic
            // types.
            if (type->IsDynamicType() && !type->IsClassType())
                Warning("argument to $bits cannot have variable or indeterminate width");
            else if (type->IsReal())
                Warning("$bits system function cannot have an argument of type real");
        }
        delete type;
        result = BuiltIn(VERI_INTEGER);
        break;
    }
    case 1205: // cast
        call.RequiresIf(n != 2, 2);
        // The loop runs over the arguments actually given, not over two, so a call with a wrong
        // count still has each of them checked.
        for (unsigned i = 0; i < n; i++)
            call.ArgumentOfType(i, "singular type", 0, 0, [](const VeriTypeInfo *t) { return t->IsSingular(); });
        result = BuiltIn(VERI_INT);
        break;
    case 1206: // countones
        call.OneArgument();
        call.Compute(0);
        result = BuiltIn(VERI_INT);
        break;
    case 1207: // dimensions
    case 1340: // unpacked_dimensions
        call.OneArgument();
        // The lambda captures the id because two functions share the case: a string is accepted by
        // $dimensions, whereas $unpacked_dimensions warns about it.
        call.ArgumentOfType(0, "array/integral type", 1, 1, [id](const VeriTypeInfo *t) {
            return t->IsPackedArrayType() || t->IsUnpackedArray() || t->IsIntegral() || (id == 1207 && t->IsString());
        });
        result = BuiltIn(VERI_INTEGER);
        break;
    case 1211: // fell
    case 1225: // rose
    case 1228: // stable
    case 1403: // changed
        // The second, optional argument of these sampled value functions is the clocking event.
        call.ExpectsOneIf(n != 1 && n != 2);
        call.ComputeAll();
        result = BuiltIn(VERI_BIT);
        break;
    case 1212: // high
    case 1213: // increment
    case 1218: // left
    case 1219: // length
    case 1220: // low
    case 1223: // right
    case 1243: // size
        call.ExpectsOneIf(n == 0 || n > 2);
        // A string has one dimension, as $dimensions counts it: its characters.
        call.ArgumentOfType(0, "array/integral type", 0, 1, [](const VeriTypeInfo *t) {
            return t->IsPackedArrayType() || t->IsUnpackedArray() || t->IsIntegral() || t->IsString();
        });
        // The optional dimension number is only typed, with no rule on its type. With a single
        // argument there is nothing to type and the call has no effect.
        call.Compute(1);
        result = BuiltIn(VERI_INTEGER);
        break;
    case 1217: // isunknown
    case 1221: // onehot
    case 1232: // onehot0
    case 1237: // isunbounded
        call.OneArgument();
        call.Compute(0);
        result = BuiltIn(VERI_BIT);
        break;
    case 1222: // past
    case 1241: // sampled
    case 1398: // past_gclk
    case 1406: { // future_gclk
        // The first argument's type becomes the result, so it must not be deleted here. The loop
        // starts at 1 because typing argument 0 again could repeat its messages. Without arguments
        // the result stays null.
        result = call.TypeOf(0);
        for (unsigned i = 1; _args && i < _args->Size(); i++) call.Compute(i);
        break;
    }
    case 1226: // shortrealtobits
        call.OneArgument();
        call.ArgumentOfType(0, "real type", 0, 0, [](const VeriTypeInfo *t) { return t->IsReal(); });
        result = Packed(VERI_BIT, 0);
        break;
    case 1227: // srandom
        call.OneArgument();
        CheckSystemCallArgs(ArgAt(_args, 0), context);
        result = BuiltIn(VERI_VOID);
        break;
    case 1229: // urandom
        call.ExpectsOneIf(n > 1);
        CheckSystemCallArgs(ArgAt(_args, 0), context);
        result = UnsignedInt();
        break;
    case 1230: // urandom_range
        call.ExpectsOneIf(n == 0 || n > 2);
        CheckSystemCallArgs(ArgAt(_args, 0), context);
        CheckSystemCallArgs(ArgAt(_args, 1), context);
        result = UnsignedInt();
        break;
    case 1233: // coverage_control
    case 1234: // coverage_merge
    case 1235: // coverage_save
    case 1341: // coverage_get_max
    case 1342: // coverage_get
        call.ComputeAll(1);
        result = BuiltIn(VERI_INT);
        break;
    case 1245: // typename
        call.OneArgument();
        call.Compute(0, 1);
        result = BuiltIn(VERI_STRING);
        break;
    case 1246: // typeof
        result = call.TypeOf(0, 1);
        break;
    case 1311: { // get_randstate
        if (n == 1) {
            VeriTypeInfo *type = call.TypeOf(0, 1);
            if (_name && type && type->IsClassType()) Warning("'%s' expects %d arguments", _name, 0);
            delete type;
        }
        call.RequiresIf(n > 1, 0);
        result = BuiltIn(VERI_STRING);
        break;
    }
    case 1323: { // set_randstate
        call.OneArgument();
        VeriTypeInfo *type = call.TypeOf(0);
        // The unbounded parameter test runs only if this warning is not given, so the argument
        // draws at most one of the two.
        if (_name && Usable(type) && !type->IsString() && !type->IsArrayFlag29() && !type->IsPackedIntegral())
            Warning("invalid expression in system call '%s'", _name);
        else
            UnboundedParameter(this, ArgAt(_args, 0));
        delete type;
        result = BuiltIn(VERI_VOID);
        break;
    }
    case 1369: // feof
    case 1370: // clog2
        call.OneArgument();
        call.Compute(0);
        result = BuiltIn(VERI_INTEGER);
        break;
    case 1375: // pow
    case 1384: // atan2
    case 1385: // hypot
        call.RequiresIf(n != 2, 2);
        call.MathArgument(0);
        call.MathArgument(1);
        result = BuiltIn(VERI_REAL);
        break;
    case 1410: { // arandom
        call.RequiresIf(n > 2, 2);
        call.Compute(0);
        VeriExpression *second = ArgAt(_args, 1);
        if (second) {
            char *text = UnquotedLiteral(second);
            // Only a string literal can pass: for any other expression the text is null and the
            // error is given, even if its value would be one of the two words.
            if (_name && !(text && (Strings::equal(text, "global") || Strings::equal(text, "instance"))))
                second->Error("second argument of '%s' must be either global or an instance", _name);
            Strings::free(text);
        }
        result = BuiltIn(VERI_INTEGER);
        break;
    }
    case 1411: // simprobe
        call.RequiresIf(n > 3, 3);
        call.ComputeAll();
        result = BuiltIn(VERI_INTEGER);
        break;
    case 1420: // temperature
        call.NoArguments();
        result = BuiltIn(VERI_REAL);
        break;
    case 1421: // vt
        call.RequiresIf(n > 1, 1);
        call.ComputeAll();
        result = BuiltIn(VERI_REAL);
        break;
    case 1422: // simparam
        call.RequiresIf(n == 0 || n > 2, 2);
        call.ComputeAll();
        result = BuiltIn(VERI_REAL);
        break;
    case 1423: // simparam$str
        call.RequiresIf(n != 1, 1);
        call.ComputeAll();
        result = BuiltIn(VERI_REAL);
        break;
    case 1457: // countbits
        call.ExpectsOneIf(n == 0);
        call.ComputeAll();
        result = BuiltIn(VERI_INT);
        break;
    case 1458: // system
        // Without a command it runs the shell's null command, as a function as well as a task.
        call.ExpectsOneIf(n > 1);
        call.Compute(0);
        result = BuiltIn(VERI_INT);
        break;
    case 1459: // analog_node_alias
    case 1460: { // analog_port_alias
        call.RequiresIf(n != 2, 2);
        call.Compute(0);
        VeriTypeInfo *type = call.TypeOf(1, 1);
        if (_name && Usable(type) && !type->IsArrayFlag29() && !type->IsString())
            Error("%s argument of '%s' should be %s", "second", _name, "string value");
        delete type;
        result = BuiltIn(VERI_INTEGER);
        break;
    }
    case 1462: // sformatf
    case 1466: // psprintf
        // Only the count is checked in this case; the format and its values are not typed here.
        call.ExpectsOneIf(n == 0);
        result = BuiltIn(VERI_STRING);
        break;
    default:
        if (IsMathFunction(id)) {
            call.OneArgument();
            call.MathArgument(0);
            result = BuiltIn(VERI_REAL);
        } else if (IsGlobalClockFunction(id)) {
            call.OneArgument();
            call.Compute(0);
            result = BuiltIn(VERI_BIT);
        }
        break;
    }
    // The outcome of the assignment check is not used: the function's own type is returned even if
    // it does not fit the expected one. Null results skip the check.
    if (result) result->CheckAssignment(expected, this, context);
    return result;
}

void VeriSystemFunctionCall::CheckSystemCallArgs(VeriExpression *arg, unsigned context)
{
    // Optional arguments arrive here unchecked, such as the seed of $urandom or the second bound
    // of $urandom_range; a missing one is simply accepted.
    if (!arg) return;
    VeriTypeInfo *type = arg->CheckType(nullptr, context);
    // A type that is not usable takes the else branch, so a parameter of unknown type is still
    // tested for an unbounded value. A real argument is an example that draws the warning.
    if (Usable(type) && !type->IsIntegral() && !type->IsString() && !type->IsArrayFlag29()) {
        Warning("invalid expression in system call '%s'", _name ? _name : "");
    } else {
        UnboundedParameter(this, arg);
    }
    delete type;
}

// ---- randomize() arguments ----

void VeriFunctionCall::CheckRandomizeArgument(const VeriExpression *arg, unsigned scope_randomize, unsigned arg_count,
                                              const VeriIdDef *class_id, const VeriScope *scope)
{
    // The tests go from the form of the argument to its identifier, its type and last its class
    // membership. Each one that fails returns, so an argument gets at most one message from this
    // method.
    if (!arg) return;
    const char *kind = scope_randomize ? "scope" : "class";
    if (arg->IsNull()) {
        // For a class, null is legal as the sole argument, where it asks for a check of the
        // constraints without new values: obj.randomize(null) passes, and obj.randomize(null, x),
        // with a count of 2, is an error.
        if (scope_randomize) arg->Error("%s expression is not allowed in argument of %s randomize call", "null", "scope");
        else if (arg_count > 1) arg->Error("%s expression is not allowed in argument of %s randomize call", "null with other", "class");
        return;
    }
    // Members and indexed names only draw a warning, and none of the later tests is applied to
    // them.
    if (arg->GetPrefix() || arg->IsIndexedName()) {
        char *text = arg->PrettyPrintToString();
        arg->Warning("illegal argument '%s' to randomize() call", arg->GetName() ? arg->GetName() : text ? text : "");
        Strings::free(text);
        return;
    }
    const VeriIdDef *id = arg->GetId();
    if (!id) {
        // An argument without an identifier is an error for a scope randomize only; for a class
        // randomize it passes here without a message.
        if (scope_randomize) arg->Error("%s expression is not allowed in argument of %s randomize call", "complex", "scope");
        return;
    }
    const VeriIdDef *enclosing = scope ? scope->GetContainingSubprogram() : nullptr;
    // Inside a function its own name stands for the return variable, so std::randomize(f) within f
    // is accepted, while the name of another function is refused.
    unsigned invalid = id->IsVariableBit28() || id->IsTask() || (id->IsFunction() && id != enclosing) || id->IsParam();
    if (!invalid) {
        VeriTypeInfo *type = id->CreateTypeInfo();
        if (type) {
            const VeriTypeInfo *base = type->GetBaseType();
            // The base type is read while the type is still alive, before the delete below. An
            // identifier without a type keeps the verdict reached so far.
            invalid = type->IsReal() || type->IsEvent() || type->IsString() || type->IsChandle() || (base && base->IsNetType());
        }
        delete type;
    }
    if (invalid) {
        arg->Error("invalid argument to %s randomize call", kind);
        return;
    }
    if (scope_randomize) return;
    // A class randomize names a non-static property of the class.
    const VeriScope *class_scope = class_id ? class_id->ScopeOfDeclaredItem() : nullptr;
    // Without a class scope from class_id, the class around the calling scope is used, as for a
    // bare randomize(x) inside a method.
    if (!class_scope && scope) {
        const VeriIdDef *containing = scope->GetContainingClass();
        class_scope = containing ? containing->ScopeOfDeclaredItem() : nullptr;
    }
    // With no class to search, the question stays open and nothing is reported.
    if (!class_scope || !id->Name()) return;
    // A property may be inherited.
    const VeriIdDef *property = nullptr;
    Set seen(POINTER_HASH);
    // The search goes from the class towards its bases and stops at the first declaration, so a
    // derived class hides a base property of the same name. The set ends the walk when a scope
    // comes up a second time, which keeps a circular inheritance chain from looping forever.
    for (const VeriScope *s = class_scope; s && !property && seen.Insert(s); s = s->GetBaseClassScope())
        property = s->FindLocal(id->Name());
    // A name that no class in the chain declares is refused too, for instance a local variable of
    // the calling method whose name no property shares.
    if (!property || property->IsFunction() || !property->IsVar() || !property->IsSecondaryFlag28())
        arg->Error("%s expression is not allowed in argument of %s randomize call", "non class property", "class");
}
