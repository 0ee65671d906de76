// The operations a type declaration declares implicitly: the predefined operators of its kind
// and the edition in force, minimum, maximum and to_string, the file subprograms of a file
// type, deallocate of an access type, and an aggregate operator "," for arrays and records.
// They go into the present scope, which owns them; overload resolution finds them by name.
#include <initializer_list>

#include "Array.h"
#include "HashKinds.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlIdDef.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "vhdl_file.h"

namespace {

// The token codes of the implicit operations.
enum : unsigned {
    kConcat = 257, kTimes = 261, kPlus = 262, kComma = 263, kMinus = 264, kDivide = 266, kLess = 269, kEqual = 270,
    kGreater = 271, kPower = 277, kNotEqual = 279, kGreaterEqual = 280, kLessEqual = 281, kAbs = 283, kAnd = 288,
    kMod = 328, kNand = 329, kNor = 332, kNot = 333, kOr = 338, kRem = 351, kRol = 354, kRor = 355, kSla = 360,
    kSll = 361, kSra = 362, kSrl = 363, kXnor = 378, kXor = 379, kMinimum = 550, kMaximum = 551, kCondition = 552,
    kMatchEqual = 553, kMatchNotEqual = 554, kMatchGreater = 555, kMatchLess = 556, kMatchGreaterEqual = 557,
    kMatchLessEqual = 558, kToString = 564, kRisingEdge = 958, kFallingEdge = 959, kDeallocate = 980,
    kFileOpen = 981, kFileClose = 982, kRead = 983, kWrite = 984, kEndfile = 985, kFlush = 993
};
constexpr unsigned kLogical[] = {kAnd, kOr, kNand, kNor, kXor, kXnor};
constexpr unsigned kOrdering[] = {kLess, kGreater, kLessEqual, kGreaterEqual};
constexpr unsigned kShifts[] = {kSll, kSrl, kSla, kSra, kRol, kRor};
constexpr unsigned kIn = 318, kOut = 340, kFile = 309, kSignal = 358;

// The hash (StringKeyHash) of the name of the operator of a token, which is the same for every
// type: worked out at the first operator of each token.
unsigned OperatorNameHash(unsigned token, const char *name)
{
    constexpr unsigned kTokens = 1024;
    static unsigned hashes[kTokens];
    static bool known[kTokens];
    if (token >= kTokens) return StringKeyHash(name);
    if (!known[token]) {
        hashes[token] = StringKeyHash(name);
        known[token] = true;
    }
    return hashes[token];
}

// The type a subtype (or a chain of them) stands for; the identifier itself for a type.
VhdlIdDef *TypeOf(VhdlIdDef *type)
{
    for (unsigned depth = 0; type && type->IsSubtype() && depth < 1000; depth++) {
        VhdlIdDef *next = type->Type();
        if (!next || next == type) break;
        type = next;
    }
    return type;
}

// A formal of the subprogram form, appended to the list; none when its type is unknown.
void AppendInterfaceId(Array *list, const char *name, VhdlIdDef *type, unsigned object_class, unsigned mode)
{
    if (!list || !name || !type) return;
    VhdlIdDef *formal = new VhdlInterfaceId(Strings::dup(name));
    formal->DeclareInterfaceObject(type, object_class, mode, 0, nullptr, 0, nullptr, 0, 0, nullptr);
    list->InsertLast(formal);
}

// A function of the subprogram form: the formals and then the result type.
void DeclareFunctionOf(VhdlIdDef *type, unsigned token, Array *formals, VhdlIdDef *result)
{
    if (!result) {
        for (unsigned i = 0; i < formals->Size(); i++) delete (VhdlIdDef *)formals->At(i);
        delete formals;
        return;
    }
    formals->InsertLast(result);
    type->DeclareImplicitSubprogram(token, formals, 1, 1);
}

// The record type of a scalar type's range (left, right, direction). It holds the record
// definition that gives it its elements, and deletes it with itself.
class VhdlRangeRecordType : public VhdlTypeId {
public:
    explicit VhdlRangeRecordType(char *name) : VhdlTypeId(name) {}
    ~VhdlRangeRecordType() override { VhdlTreeNode::DeleteNode(_definition); }
    void Define(VhdlTypeDef *definition)
    {
        _definition = definition;
        definition->DeclareTypeFor(this);
    }

private:
    VhdlTypeDef *_definition = nullptr;
};

// Declares the range record of the scalar type, into the present scope, which owns it.
void DeclareRangeRecord(VhdlIdDef *scalar, VhdlIdDef *direction, VhdlScope *present)
{
    auto *record = new VhdlRangeRecordType(Strings::concat(scalar->Name() ? scalar->Name() : "", "_range_record"));
    present->DeclarePredefined(record);
    VhdlScope::Push(record, 0);
    Array *elements = new Array(3);
    for (const auto &[name, type] : {std::pair<const char *, VhdlIdDef *>{"left", scalar}, {"right", scalar},
                                     {"direction", direction}}) {
        // The declaration finds its type by name before the element "direction" hides the type.
        VhdlIdDef *element = new VhdlElementId(Strings::dup(name));
        Array *ids = new Array(1);
        ids->InsertLast(element);
        elements->InsertLast(new VhdlElementDecl(ids, VhdlIdRef::Denoting(type)));
        VhdlTreeNode::_present_scope->Declare(element);
    }
    VhdlScope *scope = VhdlScope::Pop();
    record->Define(new VhdlRecordTypeDef(elements, scope));
}

// The argument lists of one type's implicit operators: the operators of the same argument
// types share one list (most take the type twice). Holds a reference to each list it made,
// let go with itself.
class ArgumentLists {
public:
    ArgumentLists() : _made(8) {}
    ArgumentLists(const ArgumentLists &) = delete;
    ArgumentLists &operator=(const ArgumentLists &) = delete;
    ~ArgumentLists()
    {
        for (unsigned i = 0; i < _made.Size(); i++) static_cast<VhdlSharedArguments *>(_made.At(i))->Release();
    }
    // The list of the operand types (right null for one operand), made at its first use.
    VhdlSharedArguments *Of(VhdlIdDef *left, VhdlIdDef *right)
    {
        const unsigned size = right ? 2 : 1;
        for (unsigned i = 0; i < _made.Size(); i++) {
            auto *shared = static_cast<VhdlSharedArguments *>(_made.At(i));
            const Array &list = shared->list;
            if (!shared->owns_formals && list.Size() == size && list.At(0) == left && (!right || list.At(1) == right))
                return shared;
        }
        auto *shared = new VhdlSharedArguments(size, 0);
        shared->list.InsertLast(left);
        if (right) shared->list.InsertLast(right);
        _made.InsertLast(shared);
        return shared;
    }
    // A list of formals l (and r) of the type that the operators made with it own together.
    VhdlSharedArguments *Formals(VhdlIdDef *type, unsigned two)
    {
        auto *shared = new VhdlSharedArguments(two ? 2 : 1, 1);
        AppendInterfaceId(&shared->list, "l", type, 0, kIn);
        if (two) AppendInterfaceId(&shared->list, "r", type, 0, kIn);
        _made.InsertLast(shared);
        return shared;
    }

private:
    Array _made; // of VhdlSharedArguments, one reference each
};

} // namespace

void VhdlTypeId::DeclareOperator(unsigned token, VhdlIdDef *left_type, VhdlIdDef *right_type, VhdlIdDef *result_type)
{
    if (!left_type || !result_type || !_present_scope) return;
    Array *arguments = new Array(right_type ? 2 : 1);
    arguments->InsertLast(left_type);
    if (right_type) arguments->InsertLast(right_type);
    VhdlOperatorId *op = new VhdlOperatorId(token);
    op->DeclareFunction(result_type, arguments, nullptr);
    _present_scope->DeclarePredefined(op, OperatorNameHash(token, op->Name()));
}

void VhdlTypeId::DeclareImplicitSubprogram(unsigned token, Array *arguments, unsigned owns_arguments,
                                           unsigned is_function)
{
    DRAVIK_ASSERT(arguments);
    VhdlOperatorId *op = new VhdlOperatorId(token);
    if (is_function) {
        VhdlIdDef *result = (VhdlIdDef *)arguments->RemoveLast();
        op->DeclareFunction(result, arguments, nullptr);
    } else {
        op->DeclareProcedure(arguments, nullptr);
    }
    if (owns_arguments) op->SetOwnsArguments();
    if (_present_scope) _present_scope->DeclarePredefined(op, OperatorNameHash(token, op->Name()));
    else delete op;
}

VhdlIdDef *VhdlTypeId::AggregateElementType() const
{
    const unsigned dimensions = NumOfDimensions();
    if (!IsArrayType()) return nullptr;
    if (dimensions < 2) return ElementType();
    VhdlTypeId *row = new VhdlAnonymousType(Strings::concat(Name() ? Name() : "", " "));
    Map *indices = new Map(STRING_HASH, dimensions);
    MapIterator iter;
    unsigned position = 0;
    for (iter.First(_list); MapItem *item = iter.Item(); iter.Next(), position++)
        if (position >= 1) indices->Insert(item->Key(), item->Value(), 0, 1);
    if (IsUnconstrainedArrayType()) row->DeclareUnconstrainedArrayType(indices, ElementType(), -1, -1);
    else row->DeclareConstrainedArrayType(indices, ElementType(), -1, -1);
    if (_present_scope) _present_scope->DeclarePredefined(row);
    else delete row;
    return row;
}

void VhdlAnonymousType::DeclareImplicitOperations() { DeclareOperator(kComma, AggregateElementType(), nullptr, this); }

void VhdlTypeId::DeclareImplicitOperations()
{
    if (!_present_scope) return;
    VhdlIdDef *const t = this;
    ArgumentLists lists;
    // DeclareOperator with the argument list shared among the type's operators.
    auto declare = [&lists](unsigned token, VhdlIdDef *left, VhdlIdDef *right, VhdlIdDef *result) {
        if (!left || !result) return;
        VhdlOperatorId *op = new VhdlOperatorId(token);
        op->DeclareSharedFunction(result, lists.Of(left, right));
        _present_scope->DeclarePredefined(op, OperatorNameHash(token, op->Name()));
    };
    // Functions whose formals (l, or l and r, of the type) are shared.
    auto declare_with_formals = [&lists, t](std::initializer_list<unsigned> tokens, unsigned two, VhdlIdDef *result) {
        if (!result) return;
        VhdlSharedArguments *formals = lists.Formals(t, two);
        for (unsigned token : tokens) {
            VhdlOperatorId *op = new VhdlOperatorId(token);
            op->DeclareSharedFunction(result, formals);
            _present_scope->DeclarePredefined(op, OperatorNameHash(token, op->Name()));
        }
    };
    VhdlIdDef *const boolean = GetStdType("boolean");
    // INTEGER, REAL and STRING are looked up when first wanted: most types need none of them.
    VhdlIdDef *integer_type = nullptr, *real_type = nullptr, *string_type = nullptr, *bit_type = nullptr;
    unsigned looked_up = 0;
    auto std_type = [&looked_up](VhdlIdDef *&type, unsigned mask, const char *name) {
        if (!(looked_up & mask)) {
            looked_up |= mask;
            type = GetStdType(name);
        }
        return type;
    };
    auto integer = [&]() { return std_type(integer_type, 1, "integer"); };
    auto real = [&]() { return std_type(real_type, 2, "real"); };
    auto string = [&]() { return std_type(string_type, 4, "string"); };
    // Whether x is BIT: only a type of that name can be, so BIT is looked up for such alone.
    auto is_bit = [&](const VhdlIdDef *x) {
        return x && x->Name() && Strings::equal(x->Name(), "bit") && x == std_type(bit_type, 8, "bit");
    };
    const unsigned since2008 = IsVhdl2008();
    const unsigned array = IsArrayType();
    const unsigned one_dimensional = array && NumOfDimensions() == 1;
    VhdlIdDef *const e = array ? ElementType() : nullptr;
    VhdlIdDef *const e_type = TypeOf(e);
    const unsigned e_scalar = e_type && e_type->IsScalarType();

    // 1, 2: equality; an access type gets only deallocate besides.
    declare(kEqual, t, t, boolean);
    declare(kNotEqual, t, t, boolean);
    if (IsAccessType()) {
        Array *arguments = new Array(1);
        arguments->InsertLast(t);
        DeclareImplicitSubprogram(kDeallocate, arguments, 0, 0);
        return;
    }
    // 3, 4: the aggregate operators.
    if (array) declare(kComma, AggregateElementType(), nullptr, t);
    if (IsRecordType()) {
        Array *arguments = new Array(_list && _list->Size() ? _list->Size() : 1);
        MapIterator iter;
        for (iter.First(_list); MapItem *item = iter.Item(); iter.Next()) {
            const VhdlIdDef *element = (const VhdlIdDef *)item->Value();
            arguments->InsertLast(element ? element->Type() : nullptr);
        }
        VhdlOperatorId *op = new VhdlOperatorId(kComma);
        op->DeclareFunction(t, arguments, nullptr);
        _present_scope->DeclarePredefined(op);
    }
    // 5: logical operators of boolean, bit and their one-dimensional arrays.
    const unsigned bit_or_boolean_array = one_dimensional && e_type && (e_type == boolean || is_bit(e_type));
    const unsigned t_is_bit = is_bit(t);
    if (t == boolean || t_is_bit || bit_or_boolean_array) {
        for (unsigned token : kLogical) declare(token, t, t, t);
        if (array && since2008) {
            for (unsigned token : kLogical) declare(token, t, nullptr, e);
            for (unsigned token : kLogical) declare(token, t, e, t);
            for (unsigned token : kLogical) declare(token, e, t, t);
        }
        if (since2008 && t_is_bit) declare(kCondition, t, nullptr, boolean);
        declare(kNot, t, nullptr, t);
    }
    // 6: ordering of scalars and of arrays of a discrete type.
    if (IsScalarType() || (array && e_type && e_type->IsDiscreteType())) {
        for (unsigned token : kOrdering) declare(token, t, t, boolean);
        if (since2008) {
            declare_with_formals({kMinimum, kMaximum}, 1, t);
        }
    }
    // 7: the reductions to an element, to_string, and the edges of package STANDARD.
    if (since2008) {
        if (array && e_scalar) {
            declare_with_formals({kMinimum, kMaximum}, 0, e);
        }
        if (!vhdl_file::PresentUnitHasNoDependencies()) {
            VhdlIdDef *x = one_dimensional ? e_type : array ? nullptr : t;
            if (x && x->IsScalarType() && !x->IsAccessType() && string()) {
                Array *formals = new Array(2);
                AppendInterfaceId(formals, "value", t, 0, kIn);
                DeclareFunctionOf(t, kToString, formals, string());
            }
        } else if (t == boolean || t_is_bit) {
            for (unsigned token : {kRisingEdge, kFallingEdge}) {
                Array *formals = new Array(2);
                AppendInterfaceId(formals, "s", t, kSignal, kIn);
                DeclareFunctionOf(t, token, formals, boolean);
            }
        }
    }
    // 8: the range record of a scalar type.
    if (IsVhdl2019() && IsScalarType())
        if (VhdlIdDef *direction = GetStdType("direction")) DeclareRangeRecord(t, direction, _present_scope);
    // 9: the matching operators of bit and std_ulogic and their one-dimensional arrays.
    if (since2008) {
        VhdlIdDef *x = one_dimensional ? e_type : array ? nullptr : t;
        if (x && x->IsEnumerationType() &&
            (is_bit(x) || (x->Name() && Strings::equal(x->Name(), "std_ulogic")))) {
            // The result is the element (or the type) as declared: std_ulogic for std_logic.
            VhdlIdDef *result = array ? e : t;
            declare(kMatchEqual, t, t, result);
            declare(kMatchNotEqual, t, t, result);
            if (!array) {
                for (unsigned token : {kMatchGreater, kMatchLess, kMatchGreaterEqual, kMatchLessEqual})
                    declare(token, t, t, t);
            }
        }
    }
    // 10: shifts of one-dimensional arrays of bit and boolean.
    if (bit_or_boolean_array)
        for (unsigned token : kShifts) declare(token, t, integer(), t);
    // 11: the adding and sign operators of numeric types.
    const unsigned numeric = IsIntegerType() || IsRealType() || IsPhysicalType();
    if (numeric) {
        declare(kPlus, t, t, t);
        declare(kMinus, t, t, t);
        declare(kPlus, t, nullptr, t);
        declare(kMinus, t, nullptr, t);
        declare(kAbs, t, nullptr, t);
    }
    // 12: concatenation.
    if (one_dimensional) {
        declare(kConcat, t, t, t);
        declare(kConcat, e, t, t);
        declare(kConcat, t, e, t);
        declare(kConcat, e, e, t);
    }
    // 13: multiplying operators and exponentiation of integer and real types.
    VhdlIdDef *const universal = (IsIntegerType() || IsRealType() || IsPhysicalType()) ? UniversalInteger() : nullptr;
    if (IsIntegerType() || IsRealType()) {
        declare(kTimes, t, t, t);
        declare(kDivide, t, t, t);
        if (IsRealType() && since2008) {
            declare(kTimes, t, integer(), t);
            declare(kTimes, integer(), t, t);
            declare(kDivide, t, integer(), t);
        }
        if (IsUniversalInteger()) {
            declare(kPower, t, t, t);
        } else {
            declare(kPower, t, integer(), t);
            declare(kPower, universal, integer(), universal);
        }
    }
    // 14: physical types scaled by integers and reals.
    if (IsPhysicalType()) {
        declare(kTimes, t, integer(), t);
        declare(kTimes, t, real(), t);
        declare(kTimes, integer(), t, t);
        declare(kTimes, real(), t, t);
        declare(kDivide, t, integer(), t);
        declare(kDivide, t, real(), t);
        declare(kDivide, t, t, universal);
    }
    // 15: mod and rem.
    if (IsIntegerType() || IsRealType() || (IsPhysicalType() && since2008)) {
        declare(kMod, t, t, t);
        declare(kRem, t, t, t);
    }
    // 16: the universal real type scaled by the universal integer type.
    if (IsUniversalReal()) {
        declare(kTimes, t, universal ? universal : UniversalInteger(), t);
        declare(kTimes, UniversalInteger(), t, t);
        declare(kDivide, t, UniversalInteger(), t);
    }
    // 17: the file subprograms.
    if (IsFileType()) {
        VhdlIdDef *const designated = DesignatedType();
        VhdlIdDef *const open_kind = GetStdType("file_open_kind"), *const open_status = GetStdType("file_open_status");
        auto procedure = [&](unsigned token, auto &&formals) {
            Array *list = new Array(4);
            formals(list);
            DeclareImplicitSubprogram(token, list, 1, 0);
        };
        auto file = [&](Array *list) { AppendInterfaceId(list, "f", t, kFile, kIn); };
        procedure(kFileOpen, [&](Array *list) {
            file(list);
            AppendInterfaceId(list, "external_name", string(), 0, kIn);
        });
        procedure(kFileOpen, [&](Array *list) {
            file(list);
            AppendInterfaceId(list, "external_name", string(), 0, kIn);
            AppendInterfaceId(list, "open_kind", open_kind, 0, kIn);
        });
        procedure(kFileOpen, [&](Array *list) {
            AppendInterfaceId(list, "status", open_status, 0, kOut);
            file(list);
            AppendInterfaceId(list, "external_name", string(), 0, kIn);
            AppendInterfaceId(list, "open_kind", open_kind, 0, kIn);
        });
        procedure(kFileOpen, [&](Array *list) {
            AppendInterfaceId(list, "status", open_status, 0, kOut);
            file(list);
            AppendInterfaceId(list, "external_name", string(), 0, kIn);
        });
        procedure(kFileClose, file);
        if (since2008) procedure(kFlush, file);
        procedure(kRead, [&](Array *list) {
            file(list);
            AppendInterfaceId(list, "value", designated, 0, kOut);
            const VhdlIdDef *d = TypeOf(designated);
            if (d && d->IsUnconstrainedArrayType()) AppendInterfaceId(list, "length", integer(), 0, kOut);
        });
        Array *write = new Array(2);
        write->InsertLast(t);
        write->InsertLast(designated);
        DeclareImplicitSubprogram(kWrite, write, 0, 0);
        declare(kEndfile, t, nullptr, boolean);
    }
}
