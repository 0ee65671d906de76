// Built-in methods (string, array, queue, enumeration, class, covergroup and sequence
// methods written prefix.method(...)): the prefix check, the checked call with its result
// type, the with-clause rules of array methods, the constant and data-type queries, and the
// operand check of constraint expressions. Method ids are those of the system function
// table; messages name the method by its table name.
#include <initializer_list>

#include "Array.h"
#include "Strings.h"
#include "VeriCheck_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"

namespace {

using VeriCheck::ArgAt;
using VeriCheck::ArgCount;
using VeriCheck::Elaborating;
using VeriCheck::Usable;

// Method ids of the system function table used below.
enum : unsigned {
    // The values are not free to choose: the same number is matched in the switches below and
    // handed to PrintToken to get the name shown in messages, so each one must agree with its
    // entry in the table.
    M_STOP = 1058,
    M_SIZE = 1243,
    M_GET_COVERAGE = 1236,
    M_SRANDOM = 1227,
    M_ATOBIN = 1251,
    M_ATOHEX = 1252,
    M_ATOI = 1253,
    M_ATOOCT = 1254,
    M_ATOREAL = 1255,
    M_BINTOA = 1257,
    M_COMPARE = 1259,
    M_CONSTRAINT_MODE = 1260,
    M_DELETE = 1262,
    M_EMPTY = 1263,
    M_EXISTS = 1267,
    M_FIRST = 1268,
    M_GETC = 1270,
    M_HEXTOA = 1271,
    M_ICOMPARE = 1272,
    M_INSERT = 1273,
    M_ITOA = 1275,
    M_LAST = 1276,
    M_LEN = 1277,
    M_NAME = 1278,
    M_NEXT = 1280,
    M_NUM = 1281,
    M_OCTTOA = 1282,
    M_POP_BACK = 1283,
    M_POP_FRONT = 1284,
    M_POST_RANDOMIZE = 1285,
    M_PRE_RANDOMIZE = 1286,
    M_PREV = 1287,
    M_PUSH_BACK = 1289,
    M_PUSH_FRONT = 1290,
    M_PUTC = 1291,
    M_RAND_MODE = 1292,
    M_RANDOMIZE = 1293,
    M_REALTOA = 1294,
    M_START = 1297,
    M_SUBSTR = 1298,
    M_TOLOWER = 1300,
    M_TOUPPER = 1301,
    M_AND = 1302,
    M_FIND_FIRST = 1304,
    M_FIND_FIRST_INDEX = 1305,
    M_FIND_INDEX = 1306,
    M_FIND_LAST = 1307,
    M_FIND_LAST_INDEX = 1308,
    M_FIND = 1310,
    M_GET_RANDSTATE = 1311,
    M_MAX = 1313,
    M_MIN = 1314,
    M_NEW = 1315,
    M_OR = 1316,
    M_PRODUCT = 1318,
    M_REVERSE = 1320,
    M_RSORT = 1321,
    M_SET_RANDSTATE = 1323,
    M_SHUFFLE = 1324,
    M_SORT = 1326,
    M_SUM = 1328,
    M_UNIQUE = 1330,
    M_UNIQUE_INDEX = 1331,
    M_XOR = 1332,
    M_ENDED = 1333,
    M_MATCHED = 1334,
    M_INDEX = 1345,
    M_GET_INST_COVERAGE = 1351,
    M_SET_INST_NAME = 1352,
    M_SAMPLE = 1354,
    M_TRIGGERED = 1355,
};

unsigned OneOf(unsigned method, std::initializer_list<unsigned> ids)
{
    for (unsigned id : ids)
        if (id == method) return 1;
    return 0;
}

unsigned IsStringMethod(unsigned m)
{
    return OneOf(m, {M_ATOBIN, M_ATOHEX, M_ATOI, M_ATOOCT, M_ATOREAL, M_BINTOA, M_COMPARE, M_GETC, M_HEXTOA, M_ICOMPARE,
                     M_ITOA, M_LEN, M_OCTTOA, M_PUTC, M_REALTOA, M_SUBSTR, M_TOLOWER, M_TOUPPER});
}
// A reduction folds the array into one value, so CheckBuiltInMethodCall types these calls with the
// prefix indexed once.
unsigned IsReductionMethod(unsigned m) { return OneOf(m, {M_AND, M_OR, M_PRODUCT, M_SUM, M_XOR}); }
// These give back elements, so their result is a queue of the element type. max, min and unique
// belong here for the result type, although CheckArrayMethodWithClause lets them go without a with
// clause where it demands one for the find methods.
unsigned IsLocatorMethod(unsigned m) { return OneOf(m, {M_FIND_FIRST, M_FIND_LAST, M_FIND, M_MAX, M_MIN, M_UNIQUE}); }
// These give back indices rather than elements: the result is a queue of the array's index type,
// or of int when it has none. That is why a wildcard associative array, which has no index type,
// is refused for them.
unsigned IsIndexLocatorMethod(unsigned m)
{
    return OneOf(m, {M_FIND_FIRST_INDEX, M_FIND_INDEX, M_FIND_LAST_INDEX, M_UNIQUE_INDEX});
}
// Enumerations and associative arrays share these four names. The prefix test accepts both, and
// the argument count and result type are chosen later from the prefix type.
unsigned IsEnumTraversal(unsigned m) { return OneOf(m, {M_FIRST, M_LAST, M_NEXT, M_PREV}); }

// A type the rules can read.


unsigned IsDynamicContainer(const VeriTypeInfo *p)
{
    // The type must not be null. A fixed-size unpacked array is not counted here, so
    // CheckContainerMethodPrefix has to make its own exception for size().
    return p->IsDynamicArray() || p->IsAssociativeArray() || p->IsQueue() ? 1 : 0;
}

// An associative array whose index type is null is the wildcard form, [*]. A null type answers 0,
// so callers need not test for it first.
unsigned IsWildcardAssociative(const VeriTypeInfo *p) { return p && p->IsAssociativeArray() && !p->GetIndexType(); }

unsigned IsInterfaceClassHandle(const VeriTypeInfo *p)
{
    if (!p || !p->IsClassType()) return 0;
    // The type may say so itself; otherwise the declaration it names is looked up and its
    // interface qualifier decides.
    if (p->IsInterfaceClass()) return 1;
    const VeriIdDef *id = p->GetTypeId();
    const VeriModuleItem *item = id ? id->GetModuleItem() : nullptr;
    return item && item->GetQualifier(VERI_INTERFACE) ? 1 : 0;
}

// An embedded covergroup is declared inside a class.
unsigned IsEmbeddedCovergroup(const VeriIdDef *id)
{
    const VeriScope *scope = id ? id->GetDeclaringScope() : nullptr;
    return scope && scope->GetContainingClass() ? 1 : 0;
}

unsigned IsCoverageItemId(const VeriIdDef *id)
{
    if (!id) return 0;
    if (id->IsSecondaryFlag29()) return 1;
    const VeriModuleItem *item = id->GetModuleItem();
    const unsigned type = item ? item->GetType() : 0;
    return type == VERI_COVERPOINT || type == VERI_CROSS ? 1 : 0;
}

// A prefix chain that passes through a clocking block, with an identifier bound to a
// hierarchical name and no data type of its own (a clocking signal).
unsigned IsClockingSignal(const VeriExpression *prefix, const VeriIdDef *id)
{
    // An identifier with a data type of its own is judged by that type, so it is turned away
    // before the chain is walked.
    if (!id || id->GetEffectiveDataType()) return 0;
    const VeriExpression *value = id->GetInitialValue();
    if (!value || !value->IsHierarchicalName()) return 0;
    // The walk starts at the prefix itself and goes outwards through its own prefixes. For cb.sig
    // it looks at the identifier of the whole name first and then at cb, where the clocking block
    // is found.
    for (const VeriExpression *p = prefix; p; p = p->GetPrefix()) {
        const VeriIdDef *pid = p->GetId();
        if (pid && pid->IsClockingId()) return 1;
    }
    return 0;
}

// The kind the prefix of a coverage, sample or triggered method must have when it does not
// fit (null when it does, or for other methods): a coverage item, a covergroup instance (a
// covergroup type only when embedded in a class, or named with '::' for get_coverage), a
// sequence or an event.
const char *EventOrCoverageKind(unsigned m, const VeriIdDef *id, const VeriTypeInfo *p, unsigned scope_name)
{
    // The answer is the text for the error, not a flag: null means nothing to complain about.
    // Callers may therefore ask it for any method id, since unrelated ones reach the default and
    // get null.
    switch (m) {
    case M_STOP:
    case M_GET_COVERAGE:
    case M_START:
    case M_GET_INST_COVERAGE: {
        unsigned ok = IsCoverageItemId(id);
        // A value of covergroup type passes unless the identifier names the covergroup type
        // itself, as in cg.start() with cg the declared covergroup. That form passes only when cg
        // is declared inside a class.
        if (!ok && p && p->IsCovergroupType()) ok = !(id && id->IsCovergroupType()) || IsEmbeddedCovergroup(id);
        // Only get_coverage may be called on the type through '::'. get_inst_coverage, start and
        // stop written that way still need one of the two earlier conditions.
        if (!ok && m == M_GET_COVERAGE && scope_name && id && id->IsCovergroupType()) ok = 1;
        return ok ? nullptr : "covergroup/coverpoint/cross";
    }
    case M_SET_INST_NAME:
    case M_SAMPLE:
        return p && p->IsCovergroupType() && (!(id && id->IsCovergroupType()) || IsEmbeddedCovergroup(id))
                   ? nullptr
                   : "covergroup instance";
    case M_TRIGGERED:
        // Either the identifier or the type is enough, so a named sequence or event is accepted
        // even when the prefix yields no type.
        return (id && (id->IsSequenceDeclId() || id->IsEvent())) || (p && (p->IsSequenceType() || p->IsEvent()))
                   ? nullptr
                   : "a sequence or an event";
    default: return nullptr;
    }
}

// The kind text of the "should be" error and whether a present prefix type fits the
// method, for the rows both checks share. Answers 1 (fits), 0 (does not) or 2 (the row is
// not one of these).
unsigned FitsPrefixKind(unsigned m, const VeriTypeInfo *p, const char **kind)
{
    // The type must not be null. The kind text is set whenever a row matches, even if the type
    // fits, and is left untouched for the answer 2. An answer of 0 therefore guarantees a text to
    // print. As 2 is nonzero, a caller testing only for !fits treats an unlisted method as
    // fitting.
    if (m == M_SIZE || m == M_DELETE) {
        *kind = "a dynamic array or associative array or queue";
        return IsDynamicContainer(p);
    }
    if (IsStringMethod(m)) {
        *kind = "string";
        return p->IsString();
    }
    if (m == M_EMPTY || m == M_INSERT || m == M_POP_BACK || m == M_POP_FRONT || m == M_PUSH_BACK || m == M_PUSH_FRONT) {
        *kind = "a queue";
        return p->IsQueue();
    }
    if (m == M_EXISTS) {
        *kind = "an associative array";
        return p->IsAssociativeArray();
    }
    if (IsEnumTraversal(m) || m == M_NUM) {
        *kind = "enum";
        // Associative arrays fit here too, although the text mentions only enum, because first,
        // last, next, prev and num exist for both. A type that merely has an enum base is accepted
        // only during elaboration.
        return p->IsEnumType() || p->IsAssociativeArray() || (Elaborating() && p->HasEnumBase());
    }
    if (m == M_NAME) {
        *kind = "enum";
        // Kept apart from the traversal row because name() has no meaning on an associative array.
        return p->IsEnumType() || (Elaborating() && p->HasEnumBase());
    }
    if (m == M_POST_RANDOMIZE || m == M_PRE_RANDOMIZE || m == M_RANDOMIZE || m == M_NEW) {
        *kind = "a class";
        return p->IsClassType();
    }
    if (IsReductionMethod(m) || IsLocatorMethod(m) || IsIndexLocatorMethod(m)) {
        *kind = "an unpacked array";
        return p->IsUnpackedArray();
    }
    if (m == M_RSORT || m == M_SHUFFLE || m == M_SORT) {
        *kind = "an unpacked array";
        return p->NumOfUnpackedDims() ? 1 : 0;
    }
    if (m == M_REVERSE) {
        // Elaboration widens the rule to packed values. A built-in type with no dimensions at all
        // then fits if its base width is over 1: a width of 8 passes, a width of 1 does not.
        // Outside elaboration only unpacked dimensions count.
        if (Elaborating()) {
            *kind = "a packed or unpacked array";
            return p->NumOfUnpackedDims() || p->NumOfPackedDims() || (p->IsBuiltInType() && p->BaseWidth() > 1);
        }
        *kind = "an unpacked array";
        return p->NumOfUnpackedDims() ? 1 : 0;
    }
    return 2;
}


// The checks of one method call's arguments and the result type, for
// CheckBuiltInMethodCall; everything made here is owned here.
class MethodCall {
public:
    // All the pointers are borrowed. The caller keeps the prefix type and deletes it at the end of
    // CheckBuiltInMethodCall, so no method of this object may be called after that.
    MethodCall(VeriName *name, VeriExpression *prefix, unsigned method, Array *args, VeriTypeInfo *p)
        : _name(name), _prefix(prefix), _method(method), _args(args), _p(p)
    {
    }

    const char *Method() const { return VeriNode::PrintToken(_method); }

    void RequireNone() const
    {
        // Looks for an expression at position 0 instead of counting entries, so both a missing
        // list and an empty one pass.
        if (ArgAt(_args, 0)) _name->Error("'%s' requires %d arguments", Method(), 0);
    }
    void RequireOne() const
    {
        // A missing argument list is an error here just as an empty one is, because the argument
        // is mandatory.
        if (!_args || ArgCount(_args) != 1) _name->Error("'%s' requires %d arguments", Method(), 1);
    }
    void AtMostOne() const
    {
        // Zero arguments pass as well; the number in the message is the upper limit.
        if (ArgCount(_args) > 1) _name->Error("'%s' requires %d arguments", Method(), 1);
    }
    void Exactly(unsigned n) const
    {
        if (ArgCount(_args) != n) _name->Error("'%s' requires %d arguments", Method(), (int)n);
    }

    // The argument's type against the expected type (owned by the caller or null); the
    // rule answers whether the argument's type fits, the text names the expectation.
    enum Rule { ANY, INTEGRAL, REAL_OR_INTEGRAL, STRING_LIKE, INTEGRAL_OR_STRING, COMPATIBLE };
    // Checks the argument's own expression with the expected type as its context, then compares
    // the type it got. The count is reported separately by the Require methods, so an absent
    // argument returns quietly here. The expected type stays with the caller; the type obtained
    // from the argument is deleted here.
    void Argument(unsigned i, const VeriTypeInfo *expected, Rule rule, const char *text, unsigned as_warning = 0) const
    {
        VeriExpression *arg = ArgAt(_args, i);
        if (!arg) return;
        VeriTypeInfo *type = arg->CheckType(const_cast<VeriTypeInfo *>(expected), TC_VALUE);
        // An argument whose type is not usable gets no message about its type, and this test also
        // guards the calls on a null type.
        if (Usable(type) && !Fits(type, expected, rule)) {
            char *image = type->Image();
            if (as_warning) _name->Warning("illegal argument of type %s in '%s()', expected %s", image ? image : "", Method(), text);
            else _name->Error("illegal argument of type %s in '%s()', expected %s", image ? image : "", Method(), text);
            Strings::free(image);
        }
        delete type;
    }
    // For arguments whose type is not judged: the expression is still checked so that errors
    // inside it are reported, and the resulting type is thrown away.
    void Plain(unsigned i, const VeriTypeInfo *expected) const
    {
        VeriExpression *arg = ArgAt(_args, i);
        if (arg) delete arg->CheckType(const_cast<VeriTypeInfo *>(expected), TC_VALUE);
    }

    // The type must not be null. Only COMPATIBLE reads the expected type; the other rules ask the
    // argument's type alone, and ANY accepts everything.
    static unsigned Fits(const VeriTypeInfo *type, const VeriTypeInfo *expected, Rule rule)
    {
        switch (rule) {
        case INTEGRAL: return type->IsIntegral();
        case REAL_OR_INTEGRAL: return type->IsReal() || type->IsIntegral();
        case STRING_LIKE: return type->IsString() || type->IsArrayFlag29();
        case INTEGRAL_OR_STRING: return type->IsIntegral() || type->IsString();
        case COMPATIBLE:
            // With nothing to compare against, everything is accepted. This is how the key of a
            // wildcard associative array, whose index type is null, passes whatever its type.
            if (!Usable(expected)) return 1;
            return type->IsTypeCompatible(expected);
        default: return 1;
        }
    }

    // The prefix type indexed once (a new type), or null.
    VeriTypeInfo *Indexed() const
    {
        if (!_p) return nullptr;
        // The selection is made on a copy because the prefix type is still read by later checks
        // and by the caller.
        VeriTypeInfo *copy = _p->Copy();
        if (!copy) return nullptr;
        Array selects(1);
        // The list holds one entry with no expression behind it: one dimension is selected without
        // saying which index. For int a[2][3] that is the type of a[i], not the type of a single
        // int.
        selects.InsertLast(nullptr);
        return copy->GetSelectedType(&selects, nullptr);
    }

    // An unbounded parameter as the seed of a random-state method.
    void UnboundedParameter(unsigned i) const
    {
        const VeriExpression *arg = ArgAt(_args, i);
        const VeriIdDef *id = arg ? arg->GetId() : nullptr;
        // Only a parameter whose value is '$' is reported, as with parameter P = $ and a call
        // srandom(P). A literal '$' or an ordinary variable is not the concern of this test.
        const VeriExpression *value = id && id->IsParam() ? id->GetInitialValue() : nullptr;
        if (value && value->IsDollar()) _name->Warning("illegal use of parameter '%s' with unbounded value", id->Name());
    }

    VeriName *_name;
    VeriExpression *_prefix;
    unsigned _method;
    Array *_args;
    VeriTypeInfo *_p;
};

// Each call allocates a new type. The caller must delete it or pass it on as a result.
VeriTypeInfo *BuiltIn(unsigned token) { return new VeriBuiltInType(token); }

} // namespace

// ---- The prefix check ----

unsigned VeriName::CheckMethodPrefix(VeriExpression *prefix, unsigned method_id, unsigned report,
                                     const VeriTypeInfo *prefix_type) const
{
    // Answers 1 if the prefix suits the method and 0 if not. With report at 0 the answer is the
    // same but nothing is printed, which is how IsConstMethodCall and GetBuiltInMethodDataType use
    // it. No method id means nothing to refuse.
    if (!method_id) return 1;
    // The type is worked out here only if the caller has not supplied one. Only this own copy is
    // deleted at the end, so the checks below leave the block with break instead of returning.
    VeriTypeInfo *own = prefix_type || !prefix ? nullptr : prefix->CheckType(nullptr, TC_EXPRESSION);
    const VeriTypeInfo *p = prefix_type ? prefix_type : own;
    const VeriIdDef *id = prefix ? prefix->GetId() : nullptr;
    const char *method = PrintToken(method_id);
    unsigned answer = 1;
    auto should_be = [&](const char *kind) {
        if (report) Error("prefix of method %s should be %s", method, kind);
        answer = 0;
    };
    do {
        // Nothing can be decided from these types, so the prefix is turned down without a message.
        // An unpacked array goes on, because its dimensions can still be judged whatever its
        // element is.
        if (p && (p->IsTypeType() || p->IsTypeless() || p->IsFromVhdl()) && !p->IsUnpackedArray()) {
            answer = 0;
            break;
        }
        if (IsIndexLocatorMethod(method_id) && IsWildcardAssociative(p)) {
            if (report) Error("prefix of array method %s should not be %s", method, "a wildcard associative array");
            // During elaboration the message is given but the prefix is not refused for it, and
            // the ordinary checks below still run. Outside elaboration the answer is 0 at once.
            if (!Elaborating()) {
                answer = 0;
                break;
            }
        }
        unsigned illegal = 0;
        if (!p) {
            // No type, and either no identifier or a plain variable: the prefix is refused
            // silently, as there is nothing definite to report. Other identifiers go on to be
            // judged by what they declare.
            if (!id || (id->IsVar() && !id->IsCoverageSpecId())) {
                answer = 0;
                break;
            }
            // This only records that the identifier is of an unsuitable sort. It has effect only
            // for the methods whose case calls illegal_prefix; randomize and new, for example, do
            // not look at it.
            illegal = id->IsTypeParam() || !(id->IsVar() || id->IsParam() || id->IsEvent() || id->IsLetId() ||
                                             id->IsPatternId() || id->IsCovergroupType() || id->IsProductionId() ||
                                             id->IsCovgOptionId());
        }
        auto illegal_prefix = [&]() {
            if (!illegal) return;
            if (report) Error("illegal prefix for '%s'", method);
            answer = 0;
        };
        const char *kind = nullptr;
        // A missing type counts as fitting, so no "should be" message is given for it. The
        // identifier test above and the cases below then decide.
        const unsigned fits = p ? FitsPrefixKind(method_id, p, &kind) : 1;
        switch (method_id) {
        case M_STOP:
        case M_GET_COVERAGE:
        case M_START:
        case M_GET_INST_COVERAGE:
        case M_SET_INST_NAME:
        case M_SAMPLE:
        case M_TRIGGERED:
            if (const char *wanted = EventOrCoverageKind(method_id, id, p, IsScopeName())) should_be(wanted);
            break;
        case M_CONSTRAINT_MODE:
            if (IsInterfaceClassHandle(p)) {
                if (report) Error("call to rand_mode/constraint_mode on interface class handle is illegal");
                // An interface class handle is refused outright, while the mismatch in the next
                // branch costs only a message and leaves the answer at 1.
                answer = 0;
            } else if (report && p && !p->IsClassType() && !(id && id->HasConstraintBlock())) {
                // The call is still accepted.
                Error("prefix of method %s should be %s", method, "class/constraint_block");
            }
            break;
        // Only an interface class handle is refused at this point. Whether the prefix is singular
        // matters only for the function form, and CheckBuiltInMethodCall tests that.
        case M_RAND_MODE:
            if (IsInterfaceClassHandle(p)) {
                if (report) Error("call to rand_mode/constraint_mode on interface class handle is illegal");
                answer = 0;
            }
            break;
        case M_SRANDOM:
        case M_GET_RANDSTATE:
        case M_SET_RANDSTATE:
            break;
        case M_EMPTY:
            // A queue passes but draws a warning, and so does a prefix without a type, since that
            // counts as fitting.
            if (!fits) {
                should_be(kind);
            } else if (report) {
                Warning("illegal method empty() for queues");
            }
            illegal_prefix();
            break;
        case M_REVERSE:
        case M_RSORT:
        case M_SHUFFLE:
        case M_SORT:
            if (!fits) should_be(kind);
            // An associative array can pass the dimension test above, so it needs this second
            // test: its elements have no order to rearrange. Testing the answer first prevents two
            // messages for one prefix. In elaboration the message does not change the answer.
            if (answer && p && p->IsAssociativeArray()) {
                if (report) Error("prefix of array method %s should not be %s", method, "an associative array");
                if (!Elaborating()) answer = 0;
            }
            illegal_prefix();
            break;
        case M_NAME:
            // A clocking signal has no data type of its own, so a mismatch found through it is not
            // held against the call.
            if (!fits && !IsClockingSignal(prefix, id)) should_be(kind);
            illegal_prefix();
            break;
        case M_POST_RANDOMIZE:
        case M_PRE_RANDOMIZE:
        case M_RANDOMIZE:
        case M_NEW:
            if (!fits) should_be(kind);
            break;
        case M_ENDED:
        case M_MATCHED:
            // The deprecation warning hangs on the else, so a prefix that is no sequence gets just
            // the error.
            if (!((id && id->IsSequenceDeclId()) || (p && p->IsSequenceType()))) should_be("a sequence");
            else if (method_id == M_ENDED && IsSystemVerilog2017() && report)
                Warning("%s is deprecated in IEEE Std 1800-2017", "method ended");
            break;
        case M_INDEX:
            // An iterator variable is let through whatever its type, because index on it asks for
            // the position in the walked array, not for a property of the element.
            if (id && !id->IsIteratorVariable() && p && !p->IsUnpackedArray()) should_be("an unpacked array");
            illegal_prefix();
            break;
        default:
            // A method in none of the rows is refused without a message. This needs a known type;
            // without one, fits is 1 and the identifier test decides.
            if (fits == 2) {
                answer = 0;
                break;
            }
            if (!fits) should_be(kind);
            illegal_prefix();
            break;
        }
    } while (0);
    delete own;
    return answer;
}

namespace {

// triggered on a plain variable of a value type (integral, real or string).
void CheckTriggeredOfValue(const VeriName &name, VeriExpression *prefix)
{
    // Anything that may legitimately be triggered, or whose nature is not settled by a value type,
    // leaves here. Only a declared variable that is none of these goes on.
    const VeriIdDef *id = prefix->GetId();
    if (!id || !id->IsVar() || id->IsEvent() || id->IsSequenceDeclId() || id->IsPropertyDeclId() || id->IsClockingId())
        return;
    VeriTypeInfo *p = VeriItemChecks::TypeOf(prefix);
    // A type that depends on a type parameter is left alone, since the actual type may turn out to
    // be an event.
    if (Usable(p) && !p->DependsOnTypeParameter() && (p->IsIntegral() || p->IsReal() || p->IsString()) &&
        !p->IsEvent() && !p->IsSequenceType())
        name.Error("prefix of method %s should be %s", VeriNode::PrintToken(M_TRIGGERED), "a sequence or an event");
    delete p;
}

} // namespace

// Checked when the name is resolved, so that a call that no type check follows (an if or
// loop condition) is refused as the same call in an assignment is; the type check of the call
// gives the same message at the same place, which is printed once. A class handle or a
// type with members is left to the type check (its members may come from a base not seen).
void VeriName::CheckContainerMethodPrefix(VeriExpression *prefix, unsigned method_id) const
{
    if (!prefix) return;
    if (method_id == M_TRIGGERED) {
        CheckTriggeredOfValue(*this, prefix);
        return;
    }
    // Only the container, associative and enumeration methods are covered. String methods, array
    // methods with a with clause and name() are left to the check of the call.
    if (!OneOf(method_id, {M_SIZE, M_DELETE, M_EXISTS, M_FIRST, M_LAST, M_NEXT, M_PREV, M_NUM, M_INSERT, M_POP_BACK,
                           M_POP_FRONT, M_PUSH_BACK, M_PUSH_FRONT}))
        return;
    VeriTypeInfo *p = VeriItemChecks::TypeOf(prefix);
    const char *kind = nullptr;
    // The size of a fixed-size array is taken in constraints (arr.size() == 4).
    const unsigned fixed_size = method_id == M_SIZE && p && p->IsUnpackedArray();
    // The kind test comes last so that it runs only on a usable type. With int x, x.push_back(1)
    // passes all the exclusions, finds IsQueue() false and reports "a queue". With int a[4],
    // a.size() stops at fixed_size and reports nothing.
    if (Usable(p) && !fixed_size && !p->DependsOnTypeParameter() && !p->IsClassType() && !p->IsVirtualInterface() &&
        !p->IsStruct() && !p->IsUnion() && !FitsPrefixKind(method_id, p, &kind) && kind)
        Error("prefix of method %s should be %s", PrintToken(method_id), kind);
    delete p;
}

// ---- The checked call ----

VeriTypeInfo *VeriName::FindBuiltInFunction(Array *args, unsigned target, unsigned context)
{
    // With a prefix the method id is already stored in the name; without one it is looked up from
    // the bare name. An id of 0 gives null, meaning that this is no built-in method. A type that
    // is returned belongs to the caller.
    if (GetPrefix()) {
        const unsigned method = GetFunctionType();
        return method ? CheckBuiltInMethodCall(this, GetPrefix(), method, args, target, context) : nullptr;
    }
    const unsigned method = GetName() ? GetClassMethodId(GetName()) : 0;
    return method ? CheckBuiltInMethodCall(this, nullptr, method, args, target, context) : nullptr;
}

VeriTypeInfo *VeriName::CheckBuiltInMethodCall(VeriName *name, VeriExpression *prefix, unsigned method_id, Array *args,
                                               unsigned target, unsigned context)
{
    if (!method_id || !name) return nullptr;
    VeriTypeInfo *p = prefix ? prefix->CheckType(nullptr, TC_EXPRESSION) : nullptr;
    // An unusable prefix type is itself handed back as the result, so the caller takes it over and
    // no follow-on errors are reported for the method.
    if (p && !Usable(p)) return p;
    const char *suffix = name->GetSuffix();
    // A member of that name in the prefix type wins over the built-in method, and the arguments
    // are then not checked here. The result has to be made before the type is deleted, since the
    // member is reached through it.
    if (p && suffix && p->FindMember(suffix)) {
        const VeriTypeInfo *member = p->GetMemberType(suffix);
        VeriTypeInfo *result = member ? member->Copy() : p->FindMember(suffix)->CreateTypeInfo();
        delete p;
        return result;
    }
    const VeriIdDef *prefix_id = prefix ? prefix->GetId() : nullptr;
    const char *method = PrintToken(method_id);
    // A refusal does not stop the checks: arguments are still examined and reported, and only the
    // result is replaced at the end. A call without a prefix starts out as not accepted.
    unsigned accepted = prefix ? 1 : 0;
    if (IsIndexLocatorMethod(method_id) && IsWildcardAssociative(p)) {
        name->Error("prefix of array method %s should not be %s", method, "a wildcard associative array");
        accepted = 0;
    }
    if (prefix && !p && (!prefix_id || prefix_id->IsVar())) accepted = 0;

    MethodCall call(name, prefix, method_id, args, p);
    // The wording depends on how the call is written. With an argument list it is a method on the
    // wrong kind of prefix; without one, as in x.size, it may equally be a misspelt field, so the
    // message speaks of both. The text is allocated only when there is no identifier to name, and
    // stays null otherwise.
    auto wrong_kind = [&](const char *kind) {
        if (args) {
            name->Error("prefix of method %s should be %s", method, kind);
        } else {
            char *text = prefix_id ? nullptr : prefix->PrettyPrintToString();
            name->Error("could not find field/method name '%s' in '%s'", method, prefix_id ? prefix_id->Name() : text);
            Strings::free(text);
        }
        accepted = 0;
    };
    const char *kind = nullptr;
    const unsigned fits = p ? FitsPrefixKind(method_id, p, &kind) : 1;
    // name and empty are left out because their own cases below make this test, name with its
    // exception for clocking signals. Testing them here as well would report them twice.
    if (!fits && method_id != M_NAME && method_id != M_EMPTY) wrong_kind(kind);
    // Coverage, sample and triggered on a value of a known type of another kind. A covergroup
    // type is refused as a prefix elsewhere, and a class may inherit a method of that name from
    // a base that is not known here.
    if (p && !p->IsCovergroupType() && !p->IsClassType())
        if (const char *wanted = EventOrCoverageKind(method_id, prefix_id, p, name->IsScopeName())) wrong_kind(wanted);

    VeriTypeInfo *result = nullptr;
    // Shared by several cases and deleted once after the switch, so a case must leave with break
    // and must not return or delete it.
    VeriTypeInfo *int_type = BuiltIn(VERI_INT);
    switch (method_id) {
    case M_GET_COVERAGE:
    case M_GET_INST_COVERAGE:
        // Either no arguments or both of them: one argument or three gives the error. The
        // arguments are still checked one by one whatever their number.
        if (ArgCount(args) != 0 && ArgCount(args) != 2) name->Error("'%s' requires %d arguments", method, 2);
        for (unsigned i = 0; i < ArgCount(args); i++) call.Plain(i, nullptr);
        result = BuiltIn(VERI_REAL);
        break;
    case M_SIZE:
        call.RequireNone();
        result = BuiltIn(VERI_INT);
        break;
    case M_ATOBIN:
    case M_ATOHEX:
    case M_ATOI:
    case M_ATOOCT:
        call.RequireNone();
        result = BuiltIn(VERI_INTEGER);
        break;
    case M_ATOREAL:
        call.RequireNone();
        result = BuiltIn(VERI_REAL);
        break;
    case M_BINTOA:
    case M_HEXTOA:
    case M_ITOA:
    case M_OCTTOA: {
        call.RequireOne();
        VeriTypeInfo *expected = BuiltIn(VERI_INTEGER);
        call.Argument(0, expected, MethodCall::INTEGRAL, "int");
        delete expected;
        result = BuiltIn(VERI_VOID);
        break;
    }
    case M_REALTOA: {
        call.RequireOne();
        VeriTypeInfo *expected = BuiltIn(VERI_REAL);
        call.Argument(0, expected, MethodCall::REAL_OR_INTEGRAL, "real");
        delete expected;
        result = BuiltIn(VERI_VOID);
        break;
    }
    case M_COMPARE:
    case M_ICOMPARE: {
        call.RequireOne();
        VeriTypeInfo *expected = BuiltIn(VERI_STRING);
        call.Argument(0, expected, MethodCall::STRING_LIKE, "string");
        delete expected;
        result = BuiltIn(VERI_INT);
        break;
    }
    case M_CONSTRAINT_MODE:
    case M_RAND_MODE: {
        if (p && p->IsClassType()) {
            // A class handle without target set gets an error about the form of the call but stays
            // accepted, so the result is still int. The interface class handle is refused.
            if (IsInterfaceClassHandle(p)) {
                name->Error("call to rand_mode/constraint_mode on interface class handle is illegal");
                accepted = 0;
            } else if (!target) {
                name->Error("call to '%s' on class object can only be used as task", method);
            }
        }
        if (method_id == M_RAND_MODE && p && !p->IsClassType() && !p->IsSingular() && !target)
            name->Error("rand_mode in function form can only be called on a singular type expression");
        // With target set the call sets the mode and needs its one argument, checked in the
        // context of a bit. Without it the call asks for the mode and takes none.
        if (target) {
            call.RequireOne();
            VeriTypeInfo *expected = BuiltIn(VERI_BIT);
            call.Plain(0, expected);
            delete expected;
        } else {
            call.RequireNone();
        }
        result = BuiltIn(VERI_INT);
        break;
    }
    case M_DELETE:
        // The argument depends on the container: none for a dynamic array, an optional key for an
        // associative array, an optional position for a queue. Other prefix types were already
        // refused by the kind test, so no branch is needed for them.
        if (p && p->IsDynamicArray()) {
            call.RequireNone();
        } else if (p && p->IsAssociativeArray()) {
            call.AtMostOne();
            // The image is a separate string, released after the message may have used it. A
            // wildcard array has no index type: the text falls back to "int", but the argument is
            // accepted with whatever type it has.
            char *index_text = p->GetIndexType() ? p->GetIndexType()->Image() : nullptr;
            call.Argument(0, p->GetIndexType(), MethodCall::COMPATIBLE, index_text ? index_text : "int");
            Strings::free(index_text);
        } else if (p && p->IsQueue()) {
            call.AtMostOne();
            VeriTypeInfo *expected = BuiltIn(VERI_INTEGER);
            call.Argument(0, expected, MethodCall::COMPATIBLE, "int");
            delete expected;
        }
        result = BuiltIn(VERI_VOID);
        break;
    case M_EMPTY:
        if (!p || p->IsQueue()) name->Warning("illegal method empty() for queues");
        else wrong_kind("a queue");
        call.RequireNone();
        result = BuiltIn(VERI_INT);
        break;
    case M_EXISTS: {
        call.RequireOne();
        if (p && p->IsAssociativeArray()) {
            char *index_text = p->GetIndexType() ? p->GetIndexType()->Image() : nullptr;
            VeriExpression *arg = ArgAt(args, 0);
            // Unlike delete and first, exists looks at the key without an expected type and in
            // quiet mode, and a mismatch gives only a warning. That is why it does not go through
            // Argument.
            VeriTypeInfo *type = arg ? arg->CheckType(nullptr, TC_QUIET) : nullptr;
            if (Usable(type) && !MethodCall::Fits(type, p->GetIndexType(), MethodCall::COMPATIBLE)) {
                char *image = type->Image();
                name->Warning("illegal argument of type %s in '%s()', expected %s", image ? image : "", method,
                              index_text ? index_text : "int");
                Strings::free(image);
            }
            delete type;
            Strings::free(index_text);
        }
        result = BuiltIn(VERI_INT);
        break;
    }
    case M_FIRST:
    case M_LAST:
    case M_NEXT:
    case M_PREV:
        if (p && p->IsAssociativeArray()) {
            call.RequireOne();
            char *index_text = p->GetIndexType() ? p->GetIndexType()->Image() : nullptr;
            call.Argument(0, p->GetIndexType(), MethodCall::COMPATIBLE, index_text ? index_text : "int");
            Strings::free(index_text);
            VeriExpression *arg = ArgAt(args, 0);
            // The key is written back through a ref argument, so a.first(k) is fine with a
            // variable k, while a.first(3) is an error.
            if (arg && !arg->IsValidPortExpr()) arg->Error("illegal value for ref formal; expected an assignable value");
            result = BuiltIn(VERI_INT);
        } else if (p) {
            // On an enumeration first and last take nothing, while next and prev take an optional
            // step, as in c.next(2).
            if (method_id == M_FIRST || method_id == M_LAST) call.RequireNone();
            else {
                call.AtMostOne();
                call.Argument(0, int_type, MethodCall::COMPATIBLE, "int");
            }
            if (prefix_id && prefix_id->IsEnumLiteral())
                name->Error("prefix of %s cannot be an enumeration literal; expected a variable of enumeration type", method);
            // Copied because the base type belongs to the prefix type, which is deleted before the
            // result is returned.
            const VeriTypeInfo *base = p->GetBaseType();
            result = base ? base->Copy() : nullptr;
        }
        break;
    case M_GETC: {
        call.RequireOne();
        call.Argument(0, int_type, MethodCall::INTEGRAL, "int");
        result = BuiltIn(VERI_BYTE);
        break;
    }
    case M_INSERT: {
        call.Exactly(2);
        VeriTypeInfo *expected = BuiltIn(VERI_INTEGER);
        call.Argument(0, expected, MethodCall::COMPATIBLE, "int");
        delete expected;
        // The element type is borrowed from the prefix type and must not be deleted here. If it is
        // missing, COMPATIBLE accepts the argument whatever its type.
        const VeriTypeInfo *element = p ? p->GetElementType() : nullptr;
        char *element_text = element ? element->Image() : nullptr;
        call.Argument(1, element, MethodCall::COMPATIBLE, element_text ? element_text : "");
        Strings::free(element_text);
        result = BuiltIn(VERI_VOID);
        break;
    }
    case M_LEN:
        call.RequireNone();
        result = BuiltIn(VERI_INT);
        break;
    case M_NAME:
        if (p && !fits && !IsClockingSignal(prefix, prefix_id)) wrong_kind(kind);
        call.RequireNone();
        result = BuiltIn(VERI_STRING);
        break;
    case M_NUM:
        call.RequireNone();
        result = BuiltIn(VERI_INT);
        break;
    case M_POP_BACK:
    case M_POP_FRONT:
        call.RequireNone();
        // The element type is copied so that it outlives the prefix type.
        result = p && p->GetElementType() ? p->GetElementType()->Copy() : nullptr;
        break;
    case M_POST_RANDOMIZE:
    case M_PRE_RANDOMIZE:
        call.RequireNone();
        result = BuiltIn(VERI_VOID);
        break;
    case M_PUSH_BACK:
    case M_PUSH_FRONT: {
        call.RequireOne();
        const VeriTypeInfo *element = p ? p->GetElementType() : nullptr;
        char *element_text = element ? element->Image() : nullptr;
        call.Argument(0, element, MethodCall::COMPATIBLE, element_text ? element_text : "");
        Strings::free(element_text);
        result = BuiltIn(VERI_VOID);
        break;
    }
    case M_PUTC: {
        call.Exactly(2);
        call.Argument(0, int_type, MethodCall::INTEGRAL, "int");
        VeriTypeInfo *byte_type = BuiltIn(VERI_BYTE);
        call.Argument(1, byte_type, MethodCall::INTEGRAL_OR_STRING, "byte");
        delete byte_type;
        result = BuiltIn(VERI_VOID);
        break;
    }
    case M_RANDOMIZE:
        result = BuiltIn(VERI_INT);
        break;
    case M_START:
    case M_STOP:
    case M_SAMPLE: {
        unsigned expected_count = 0;
        const unsigned covergroup_type = prefix_id && prefix_id->IsCovergroupType();
        if (method_id == M_SAMPLE && covergroup_type) {
            const Array *formals = prefix_id->GetPortIds();
            expected_count = formals ? formals->Size() : 0;
        }
        // The count is checked only for a prefix naming a covergroup type or a coverage item. The
        // expected number is 0 except for sample on a covergroup type, where it is the number of
        // its ports: with two ports, sample(a) reports that 2 are required.
        if ((covergroup_type || IsCoverageItemId(prefix_id)) && ArgCount(args) != expected_count)
            name->Error("'%s' requires %d arguments", method, (int)expected_count);
        result = BuiltIn(VERI_VOID);
        break;
    }
    case M_SUBSTR:
        call.Exactly(2);
        call.Argument(0, int_type, MethodCall::INTEGRAL, "int");
        call.Argument(1, int_type, MethodCall::INTEGRAL, "int");
        result = BuiltIn(VERI_STRING);
        break;
    case M_TOLOWER:
    case M_TOUPPER:
        call.RequireNone();
        result = BuiltIn(VERI_STRING);
        break;
    case M_AND:
    case M_OR:
    case M_PRODUCT:
    case M_SUM:
    case M_XOR:
        call.AtMostOne();
        call.Plain(0, nullptr);
        // The result is the type of one element, so for int q[$] the call q.sum() is an int.
        // Without a prefix type it stays null.
        result = call.Indexed();
        break;
    case M_FIND_FIRST:
    case M_FIND_LAST:
    case M_FIND:
    case M_MAX:
    case M_MIN:
    case M_UNIQUE: {
        call.AtMostOne();
        VeriTypeInfo *indexed = call.Indexed();
        call.Plain(0, indexed);
        // The queue takes over the indexed type as its element type, so that type is deleted here
        // only when no queue was made.
        result = p ? new VeriQueue(indexed) : nullptr;
        if (!result) delete indexed;
        break;
    }
    case M_FIND_FIRST_INDEX:
    case M_FIND_INDEX:
    case M_FIND_LAST_INDEX:
    case M_UNIQUE_INDEX: {
        call.AtMostOne();
        VeriTypeInfo *indexed = call.Indexed();
        call.Plain(0, indexed);
        delete indexed;
        // The queue holds keys, not elements: for an array indexed by string it is a queue of
        // string, for one without an index type a queue of int. The index type is copied because
        // it belongs to the prefix type.
        if (p) result = new VeriQueue(p->GetIndexType() ? p->GetIndexType()->Copy() : BuiltIn(VERI_INT));
        break;
    }
    case M_GET_RANDSTATE:
        call.RequireNone();
        result = BuiltIn(VERI_STRING);
        break;
    case M_NEW:
        // super.new is checked as a constructor call, arguments included. With another prefix the
        // result is simply a copy of the prefix type.
        if (prefix && prefix->GetKeywordToken() == VERI_SUPER) {
            result = CheckNewCall(nullptr, context, nullptr, args, 0, prefix, name);
        } else {
            result = p ? p->Copy() : nullptr;
        }
        break;
    case M_REVERSE:
    case M_RSORT:
    case M_SHUFFLE:
    case M_SORT: {
        if (p && p->IsAssociativeArray())
            name->Error("prefix of array method %s should not be %s", method, "an associative array");
        call.AtMostOne();
        VeriTypeInfo *indexed = call.Indexed();
        call.Plain(0, indexed);
        delete indexed;
        result = BuiltIn(VERI_VOID);
        break;
    }
    case M_SET_RANDSTATE: {
        if (ArgCount(args) != 1) name->Error("system call '%s' expects one argument", method);
        VeriExpression *arg = ArgAt(args, 0);
        VeriTypeInfo *expected = BuiltIn(VERI_STRING);
        VeriTypeInfo *type = arg ? arg->CheckType(expected, TC_VALUE) : nullptr;
        if (Usable(type) && !type->IsString() && !type->IsArrayFlag29() && !type->IsPackedIntegral())
            name->Warning("invalid expression in system call '%s'", method);
        delete type;
        delete expected;
        call.UnboundedParameter(0);
        result = BuiltIn(VERI_VOID);
        break;
    }
    case M_SRANDOM: {
        if (ArgCount(args) != 1) name->Error("'%s' requires %d arguments", method, 1);
        VeriExpression *arg = ArgAt(args, 0);
        VeriTypeInfo *type = arg ? arg->CheckType(p ? p->GetElementType() : nullptr, TC_VALUE) : nullptr;
        if (Usable(type) && !type->IsIntegral() && !type->IsString() && !type->IsArrayFlag29())
            name->Warning("invalid expression in system call '%s'", method);
        delete type;
        call.UnboundedParameter(0);
        result = BuiltIn(VERI_VOID);
        break;
    }
    case M_ENDED:
    case M_MATCHED:
        // No result type is set for a sequence, so an accepted call returns null. A refused one
        // returns the VERI_TYPE type made below.
        if (!((prefix_id && prefix_id->IsSequenceDeclId()) || (p && p->IsSequenceType()))) wrong_kind("a sequence");
        else if (method_id == M_ENDED && IsSystemVerilog2017())
            name->Warning("%s is deprecated in IEEE Std 1800-2017", "method ended");
        call.RequireNone();
        break;
    case M_INDEX:
        if (p && !p->IsUnpackedArray() && !(prefix_id && prefix_id->IsIteratorVariable())) wrong_kind("an unpacked array");
        call.AtMostOne();
        call.Argument(0, int_type, MethodCall::INTEGRAL, "int");
        // An iterator's index is that of the dimension its method walks (a string key of an
        // associative array is a string), not one of its element's.
        result = ArgCount(args) ? nullptr : VeriCheck::IteratorIndexType(prefix_id);
        if (!result) result = p && p->GetIndexType() ? p->GetIndexType()->Copy() : BuiltIn(VERI_INT);
        break;
    case M_SET_INST_NAME:
        if (!args || ArgCount(args) > 1) name->Error("'%s' requires %d arguments", method, 1);
        call.Plain(0, nullptr);
        result = BuiltIn(VERI_VOID);
        break;
    default:
        break;
    }
    delete int_type;

    // The value of a method call cannot be written to, so q.size() as the target of an assignment
    // or on an output port is an error. The result type is still returned.
    if (p && result && (context == TC_TARGET || context == TC_PORT_OUTPUT))
        name->Error("function call '%s' is not allowed here", method);
    // A refused call still returns a type object, even where its case produced none, so callers
    // can tell it from the null of a call that has no result type.
    if (!accepted) {
        delete result;
        result = BuiltIn(VERI_TYPE);
    }
    // Deleted last, because the kind tests, the borrowed element and index types and the call
    // object all read it up to this point.
    delete p;
    return result;
}

// ---- Array methods without a with clause ----

void VeriExpression::CheckArrayMethodWithClause(VeriExpression *prefix, unsigned method_id,
                                                const VeriTypeInfo *prefix_type) const
{
    // max, min and unique are deliberately not in this list: they can compare the elements
    // themselves, whereas a find method has no condition to apply without its with clause.
    const unsigned locator = OneOf(method_id, {M_FIND_FIRST, M_FIND_FIRST_INDEX, M_FIND_INDEX, M_FIND_LAST,
                                               M_FIND_LAST_INDEX, M_FIND});
    if (locator) {
        Error("array locator method '%s' requires a 'with' clause", PrintToken(method_id));
        return;
    }
    const unsigned reduction = IsReductionMethod(method_id);
    // shuffle and reverse are missing because they never compare elements, so they return here and
    // are valid for elements of whatever type.
    const unsigned ordering = OneOf(method_id, {M_MAX, M_MIN, M_RSORT, M_SORT, M_UNIQUE, M_UNIQUE_INDEX});
    if (!reduction && !ordering) return;
    VeriTypeInfo *own = prefix_type || !prefix ? nullptr : prefix->CheckType(nullptr, TC_EXPRESSION);
    const VeriTypeInfo *p = prefix_type ? prefix_type : own;
    const VeriTypeInfo *element = p ? p->GetElementType() : nullptr;
    // Without a with clause the method works on the elements directly, so they must be integral,
    // real or string. On a queue of structs, sum gives the error and sort only the warning. An
    // unknown or unusable element type is passed over.
    if (element && Usable(element) && !element->IsIntegral() && !element->IsReal() && !element->IsString()) {
        char *text = prefix->PrettyPrintToString();
        if (reduction)
            Error("cannot omit 'with' clause for method '%s'; corresponding arithmetic or boolean reduction operation is "
                  "not defined for element type of '%s'",
                  PrintToken(method_id), text ? text : "");
        else
            Warning("cannot omit 'with' clause for method '%s'; relational operators are not defined for element type "
                    "of '%s'",
                    PrintToken(method_id), text ? text : "");
        Strings::free(text);
    }
    delete own;
}

// ---- Queries ----

unsigned VeriName::IsConstMethodCall(VeriExpression *prefix, unsigned method_id)
{
    if (!prefix || !method_id) return 0;
    // A nameless reference that exists only to call the member check. With report at 0 it prints
    // nothing.
    VeriIdRef checker(static_cast<char *>(nullptr));
    if (!checker.CheckMethodPrefix(prefix, method_id, 0, nullptr)) return 0;
    // The value of these methods comes from the value of the prefix, so they are constant only if
    // the prefix is.
    if (OneOf(method_id, {M_ATOBIN, M_ATOHEX, M_ATOI, M_ATOOCT, M_ATOREAL, M_COMPARE, M_GETC, M_ICOMPARE, M_LEN, M_NAME,
                          M_NEXT, M_PREV, M_PUTC, M_SUBSTR, M_TOLOWER, M_TOUPPER}))
        return prefix->IsConstExpr();
    // These write into the prefix instead of reading it, so the prefix does not have to be
    // constant.
    if (OneOf(method_id, {M_BINTOA, M_HEXTOA, M_ITOA, M_OCTTOA, M_REALTOA})) return 1;
    // On an enumeration the answer follows from the type alone: with a variable c of an enum type,
    // c.num() is constant although c is not. On an associative array it depends on the contents,
    // so only a constant prefix counts.
    if (OneOf(method_id, {M_FIRST, M_LAST, M_NUM})) {
        if (prefix->IsConstExpr()) return 1;
        VeriTypeInfo *type = prefix->CheckType(nullptr, TC_EXPRESSION);
        const unsigned answer = type && (type->IsEnumType() || (Elaborating() && type->HasEnumBase()));
        delete type;
        return answer;
    }
    return 0;
}

VeriDataType *VeriName::GetBuiltInMethodDataType(VeriExpression *prefix, unsigned method_id)
{
    if (!prefix || !method_id) return nullptr;
    VeriIdRef checker(static_cast<char *>(nullptr));
    if (!checker.CheckMethodPrefix(prefix, method_id, 0, nullptr)) return nullptr;
    VeriDataType *data_type = prefix->GetDataType();
    // The data type is borrowed from the prefix and must not be deleted by the caller. An
    // associative array passes the prefix check for these methods too, but it is no enumeration
    // and gets null.
    if (IsEnumTraversal(method_id)) return data_type && data_type->IsEnumType() ? data_type : nullptr;
    if (method_id == M_SUBSTR) return data_type;
    return nullptr;
}

// ---- Constraint operands ----

void VeriExpression::CheckConstraintOperand(unsigned flag)
{
    VeriTypeInfo *type = CheckType(nullptr, TC_VALUE);
    if (!type) return;
    if (Usable(type)) {
        const VeriIdDef *id = GetId();
        // With the flag set, or for an iterator variable, the base type is judged in place of the
        // whole. For int a[4] that is int, which passes, while the array type itself would be
        // refused as non-integral. The base type belongs to the checked type, so only that one is
        // deleted.
        const VeriTypeInfo *checked = flag || (id && id->IsIteratorVariable()) ? type->GetBaseType() : type;
        // Class handles are let through alongside integral types. A constant such as 4'b1x00
        // passes this test as integral and is then refused for its x bit.
        if (checked && !checked->IsIntegral() && !checked->IsClassType())
            Error("non-integral type variables are not allowed in a constraint declaration");
        else if (IsConst() && HasXZ())
            Error("illegal 4-state constant in constraint");
    }
    delete type;
}
