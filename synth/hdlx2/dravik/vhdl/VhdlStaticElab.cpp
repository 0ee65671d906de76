// Static elaboration of a VHDL top entity. The entity hierarchy below the top is walked with
// the generic values of each instance; every Verilog unit met below it is statically
// elaborated by the Verilog static elaborator under the pseudo node of the VHDL instance that
// instantiates it, with the generic values as its parameter values, and after a successful
// run the instantiation names the unit (or copy) it got. The iterations of a for-generate
// over known bounds are walked one by one with the parameter's value. VHDL units themselves
// are not copied: an instantiation that gets different Verilog units on different paths (or
// iterations) keeps its binding as written, each path's node holding the unit it got, and a
// Verilog unit below a generate statement whose choice or range is not known is refused with
// an error. An entity a Verilog instance names is walked the same way below that instance's
// node, with the parameter values as its generics; what its statements choose is rebound once
// the Verilog elaboration ends.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "../containers/Array.h"
#include "../containers/Map.h"
#include "../containers/Set.h"
#include "HierTreeVhdl.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriPseudoTreeNode.h"
#include "VeriStaticElaborator.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "VeriTypeInfo.h"
#include "VhdlDeclaration.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlSpecification.h"
#include "VhdlStatement.h"
#include "VhdlTokens.h"
#include "VhdlUnits.h"
#include "VhdlVisitor.h"
#include "veri_file.h"
#include "vhdl_file.h"

namespace {

// What the last static elaborations of VHDL tops used (see vhdl_file::GetStaticElabVerilogUnits).
Array &DesignVerilogUnits()
{
    static Array units(8);
    return units;
}

// The lines of the generic values of the tops elaborated.
std::vector<std::string> &DesignTopValues()
{
    static std::vector<std::string> lines;
    return lines;
}

Array &DesignVhdlUnits()
{
    static Array units(8);
    return units;
}

// The block configuration of the architecture of the next top entity elaborated, when a
// configuration is the top.
const VhdlBlockConfiguration *&TopConfiguration()
{
    static const VhdlBlockConfiguration *configuration = nullptr;
    return configuration;
}

void AppendOnce(Array &array, void *item)
{
    for (unsigned i = 0; i < array.Size(); i++)
        if (array.At(i) == item) return;
    array.InsertLast(item);
}

constexpr char kNotSupported[] = "%s is not supported for static elaboration";

// A message of the Verilog catalogue at a VHDL location.
void VerilogError(LineFileWord location, const std::string &what)
{
    MessagePrinter::Emit(MESSAGE_ERROR, VeriTreeNode::GetMessageId(kNotSupported), location, kNotSupported,
                         what.c_str());
}

std::string Lowered(const char *text)
{
    std::string lowered = text ? text : "";
    for (char &c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

unsigned SameName(const char *a, const char *b) { return a && b && Lowered(a) == Lowered(b) ? 1 : 0; }

// The name of an identifier as written, else its name.
const char *WrittenName(const VhdlIdDef *id)
{
    if (!id) return "";
    if (id->OrigName()) return id->OrigName();
    return id->Name() ? id->Name() : "";
}

// ---- Constant values of generics ----

struct GenericValue {
    enum Kind { kUnknown, kInteger, kReal, kBoolean, kCharacter, kBits, kString, kEnumeration, kPhysical, kComposite } kind = kUnknown;
    long long integer = 0;  // also an enumeration literal's position, a physical value's count of base units
    double real = 0;
    // The character, the bits (one character each), the string, the literal's name or the
    // physical type's name (lower-cased).
    std::string text;
    unsigned of_string_type = 0;  // a string given to a generic of a string type: never bits
    // The elements of an array that is neither bits nor a string, or of a record, in order.
    std::vector<GenericValue> elements;
    // The index range of such an array when the value tells it (an aggregate's, a slice's):
    // its first index and direction.
    long long first = 0;
    unsigned ascending = 1, ranged = 0;
};

// The generic values of one entity instance: the generics' identifiers and their values.
struct Frame {
    const Array *ids = nullptr;
    std::vector<GenericValue> values;
    const VhdlScope *scope = nullptr;  // where other names of the expressions are looked up
    // Inside a package instance declared in a declarative part: the frame of that part, where
    // the instance's generic actuals are read.
    const Frame *outer = nullptr;
    // Inside a subprogram of a package instance (and the package constants it reads): the
    // instance's scope, where the package's generics take their actuals.
    const VhdlScope *instance = nullptr;
    // The parameters of the for-generate iterations walked in the entity, innermost last:
    // they hide the generics of their names.
    std::vector<std::pair<const VhdlIdDef *, GenericValue>> parameters;
    // The element counts of the entity's ports whose types leave them unconstrained, as the
    // instance's actuals give them.
    std::vector<std::pair<const VhdlIdDef *, long long>> port_lengths;

    const GenericValue *Find(const VhdlIdDef *id, const char *name) const
    {
        for (auto it = parameters.rbegin(); id && it != parameters.rend(); ++it)
            if (it->first == id) return &it->second;
        for (auto it = parameters.rbegin(); it != parameters.rend(); ++it)
            if (it->first && SameName(it->first->Name(), name)) return &it->second;
        for (unsigned i = 0; ids && i < ids->Size() && i < values.size(); i++)
            if (ids->At(i) && ids->At(i) == id) return &values[i];
        for (unsigned i = 0; ids && i < ids->Size() && i < values.size(); i++) {
            const VhdlIdDef *own = static_cast<const VhdlIdDef *>(ids->At(i));
            if (own && SameName(own->Name(), name)) return &values[i];
        }
        return nullptr;
    }
    // The generic or variable of the frame written as that name; null for none.
    const VhdlIdDef *IdNamed(const char *name) const
    {
        for (unsigned i = ids ? ids->Size() : 0; i-- > 0;) {
            const VhdlIdDef *own = static_cast<const VhdlIdDef *>(ids->At(i));
            if (own && SameName(own->Name(), name)) return own;
        }
        return nullptr;
    }
    // Whether the identifier is a generic of the frame with no value yet: the one whose default
    // is being evaluated, or one after it.
    unsigned Unvalued(const VhdlIdDef *id) const
    {
        for (unsigned i = values.size(); ids && id && i < ids->Size(); i++)
            if (ids->At(i) == id) return 1;
        return 0;
    }
};

// What a simple name denotes outside the scope's own declarations: through its use clauses,
// then along the enclosing scopes.
const VhdlIdDef *FindOutside(const VhdlScope *scope, const char *name)
{
    if (!scope || !name) return nullptr;
    VhdlScope *found_in = nullptr;
    if (const VhdlIdDef *used = scope->FindInUseClauses(name, &found_in)) return used;
    return scope->Upper() ? scope->Upper()->Find(name) : nullptr;
}

// The element of a record type written as that name, with its position; null for none.
const VhdlIdDef *RecordElementNamed(const VhdlIdDef *record, const char *name, size_t *position = nullptr)
{
    for (unsigned i = 0; record && name && record->IsRecordType() && i < record->NumOfElements(); i++) {
        const VhdlIdDef *element = record->GetElementAt(i);
        if (!element || !SameName(element->Name(), name)) continue;
        if (position) *position = i;
        return element;
    }
    return nullptr;
}

constexpr unsigned kEvaluationDepth = 64;

enum class Truth { kFalse, kTrue, kUnknown };

unsigned IsBitCharacter(char c) { return std::strchr("01uxzwlhUXZWLH-", c) && c ? 1 : 0; }

// Bits, or a string of bit characters only (a string literal given where bits are wanted).
unsigned IsBits(const GenericValue &value)
{
    if (value.kind == GenericValue::kBits) return 1;
    if (value.kind != GenericValue::kString || value.of_string_type || value.text.empty()) return 0;
    return std::all_of(value.text.begin(), value.text.end(), [](char c) { return IsBitCharacter(c) != 0; }) ? 1 : 0;
}

// The digits of a bit-string literal (b"0101", o"17", x"ff", with underscores) as bits; 0 for
// other bases, a size prefix or other digits.
unsigned BitsOfLiteral(const char *text, std::string *bits)
{
    if (!text || !text[0]) return 0;
    const char base = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    const unsigned width = base == 'b' ? 1 : base == 'o' ? 3 : base == 'x' ? 4 : 0;
    if (!width || text[1] != '"') return 0;
    bits->clear();
    for (const char *p = text + 2; *p && *p != '"'; p++) {
        if (*p == '_') continue;
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        unsigned digit = 0;
        if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
        else return 0;
        if (digit >> width) return 0;
        for (unsigned b = width; b-- > 0;) bits->push_back((digit >> b) & 1 ? '1' : '0');
    }
    return 1;
}

unsigned Evaluate(const VhdlDiscreteRange *expr, const Frame &frame, GenericValue *out, unsigned depth);
std::string TypeMarkName(const VhdlIdDef *object);
void ApplyTypeOf(const VhdlIdDef *type, GenericValue *value, const std::string &mark);
const VhdlIdDef *BaseTypeOf(const VhdlIdDef *type);
unsigned EvaluateCall(const VhdlIndexedName *call, const Frame &frame, GenericValue *out, unsigned depth, unsigned keep_bounds = 0);
unsigned ElementOfCall(const VhdlSelectedName *name, const Frame &frame, GenericValue *out, unsigned depth);
unsigned IsBitVectorType(const VhdlIdDef *base);
unsigned IsCompositeType(const VhdlIdDef *base);
unsigned EvaluateAttribute(const VhdlAttributeName *attribute, const Frame &frame, GenericValue *out, unsigned depth);
unsigned ArrayValueRange(const VhdlName *name, const GenericValue &value, const Frame &frame, long long *left, long long *right,
                         unsigned *ascending);
unsigned RangeLength(const VhdlRange *range, const Frame &frame, long long *count);
unsigned IsVectorTypeName(const std::string &name);
unsigned PlaceUnconstrained(const VhdlIdDef *constant, const VhdlExpression *value, const Frame &frame, GenericValue *out);
unsigned EvaluateBareCall(const VhdlIdDef *function, const VhdlTreeNode *site, const Frame &frame, GenericValue *out, unsigned depth);
unsigned BoundsRead();
Frame FrameOfDeclaration(const VhdlIdDef *declared, const Frame &frame);
unsigned ElementCount(const VhdlIdDef *object, const Frame &frame, long long *count);
const VhdlDiscreteRange *ActualFor(const Array *map, const char *formal, unsigned position);

// The initial values of the constants declared in the VHDL libraries' entities, architectures,
// packages and package bodies, by identifier: filled at the first constant a value needs (and
// with those of the blocks and generates walked), and emptied by each static elaboration of a
// top. Values of package constants are computed in the
// package, without the generic values of the instance that names them (the constants of a package
// instance are read in the instance).
class ConstantValues {
public:
    static ConstantValues &Get()
    {
        static ConstantValues table;
        return table;
    }
    // A static elaboration of a top begins and ends: the outermost one (a VHDL top may be
    // elaborated below a Verilog unit that a VHDL walk elaborates) empties the table.
    void Begin()
    {
        if (!_users++) Reset();
    }
    void End()
    {
        if (_users && !--_users) Reset();
    }
    // The initial value of the constant (of its full declaration when it is deferred), or
    // null; *package is the scope of the package that declares it, else null.
    const VhdlExpression *Find(const VhdlIdDef *id, const VhdlScope **package)
    {
        if (!id || !id->IsConstantDeclId()) return nullptr;
        if (!_filled) Fill();
        const VhdlIdDef *full = _values.GetValue(id) || !id->GetConstantTwin() ? id : id->GetConstantTwin();
        *package = static_cast<const VhdlScope *>(_packages.GetValue(full));
        return static_cast<const VhdlExpression *>(_values.GetValue(full));
    }

    // The constants of a declarative part (of a package when its scope is given).
    void Record(const Array *decls, const VhdlScope *package)
    {
        for (unsigned i = 0; decls && i < decls->Size(); i++) {
            const VhdlConstantDecl *decl = dynamic_cast<const VhdlConstantDecl *>(static_cast<VhdlDeclaration *>(decls->At(i)));
            const Array *ids = decl && decl->GetInitialValue() ? decl->GetIds() : nullptr;
            for (unsigned j = 0; ids && j < ids->Size(); j++) {
                if (!ids->At(j)) continue;
                _values.Insert(ids->At(j), decl->GetInitialValue());
                if (package) _packages.Insert(ids->At(j), package);
            }
        }
    }

private:
    ConstantValues() : _values(POINTER_HASH, 8), _packages(POINTER_HASH, 8) {}
    void Reset()
    {
        _values.Reset();
        _packages.Reset();
        _filled = 0;
    }
    void Fill()
    {
        _filled = 1;
        MapIterator libraries;
        for (libraries.First(vhdl_file::GetLibraryTable()); MapItem *item = libraries.Item(); libraries.Next()) {
            const VhdlLibrary *library = static_cast<const VhdlLibrary *>(item->Value());
            for (unsigned i = 0; library && i < library->NumOfPrimUnits(); i++) {
                const VhdlPrimaryUnit *unit = library->GetPrimUnitAt(i);
                const VhdlIdDef *id = unit ? unit->Id() : nullptr;
                if (!id || (!id->IsEntity() && !id->IsPackage())) continue;
                const VhdlScope *package = id->IsPackage() ? unit->LocalScope() : nullptr;
                Record(unit->GetDeclPart(), package);
                for (unsigned j = 0; j < unit->NumOfSecondaryUnits(); j++) {
                    const VhdlSecondaryUnit *secondary = unit->GetSecondaryUnitAt(j);
                    if (secondary) Record(secondary->GetDeclPart(), package ? secondary->LocalScope() : nullptr);
                }
            }
        }
    }

    Map _values;    // constant identifier -> its initial value
    Map _packages;  // constant identifier -> the scope of the package (or body) declaring it
    unsigned _filled = 0;
    unsigned _users = 0;  // static elaborations under way
};

// A count of base units from a number of units of `scale` base units each, rounded to the
// nearest; 0 when it does not fit.
unsigned ScaledCount(double number, double scale, long long *count)
{
    const double product = std::nearbyint(number * scale);
    if (!(product > -9.2e18 && product < 9.2e18)) return 0;
    *count = static_cast<long long>(product);
    return 1;
}

// A binary operation with a physical operand: sums, differences and comparisons of two values
// of one physical type, products and quotients with an integer or a real, and the quotient of
// two physical values (an integer); 0 for anything else.
unsigned EvaluatePhysical(unsigned token, const GenericValue &left, const GenericValue &right, GenericValue *out)
{
    const unsigned both = left.kind == right.kind && left.text == right.text;
    const auto number = [](const GenericValue &v, double *n) {
        if (v.kind == GenericValue::kInteger) *n = static_cast<double>(v.integer);
        else if (v.kind == GenericValue::kReal) *n = v.real;
        else return 0;
        return 1;
    };
    const long long a = left.integer, b = right.integer;
    double n = 0;
    // Written to `out` only when the operation succeeds.
    GenericValue result = left.kind == GenericValue::kPhysical ? left : right;
    unsigned ok = 0;
    switch (token) {
    case VHDL_PLUS:
        ok = both && !__builtin_add_overflow(a, b, &result.integer);
        break;
    case VHDL_MINUS:
        ok = both && !__builtin_sub_overflow(a, b, &result.integer);
        break;
    case VHDL_STAR:
        if (left.kind == GenericValue::kInteger || right.kind == GenericValue::kInteger)
            ok = !__builtin_mul_overflow(a, b, &result.integer);
        else if (left.kind == GenericValue::kPhysical && number(right, &n))
            ok = ScaledCount(n, static_cast<double>(a), &result.integer);
        else if (right.kind == GenericValue::kPhysical && number(left, &n))
            ok = ScaledCount(n, static_cast<double>(b), &result.integer);
        break;
    case VHDL_SLASH:
        if (left.kind != GenericValue::kPhysical) break;
        if (both || right.kind == GenericValue::kInteger) {
            if (!b || (a == INT64_MIN && b == -1)) break;
            result.integer = a / b;
            if (both) {
                result.kind = GenericValue::kInteger;
                result.text.clear();
            }
            ok = 1;
        } else {
            ok = number(right, &n) && n != 0 && ScaledCount(1 / n, static_cast<double>(a), &result.integer);
        }
        break;
    case VHDL_EQUAL:
    case VHDL_NEQUAL:
    case VHDL_LT:
    case VHDL_SEQUAL:
    case VHDL_GT:
    case VHDL_GTE:
        if (!both) break;
        result = GenericValue();
        result.kind = GenericValue::kBoolean;
        result.integer = token == VHDL_EQUAL ? a == b : token == VHDL_NEQUAL ? a != b : token == VHDL_LT ? a < b
                         : token == VHDL_SEQUAL ? a <= b : token == VHDL_GT ? a > b : a >= b;
        ok = 1;
        break;
    default:
        break;
    }
    if (ok) *out = result;
    return ok;
}

// The logical operators on bits of 0 and 1 (not of the left operand alone), element by element
// of operands of one length; 0 for other operators or bits.
unsigned BitwiseOperation(unsigned token, const GenericValue &left, const GenericValue &right, GenericValue *out)
{
    const std::string &a = left.text, &b = right.text;
    if (a.size() != b.size() || a.find_first_not_of("01") != std::string::npos || b.find_first_not_of("01") != std::string::npos)
        return 0;
    std::string bits(a.size(), '0');
    for (size_t i = 0; i < a.size(); i++) {
        const bool x = a[i] == '1', y = b[i] == '1';
        bool r = false;
        switch (token) {
        case VHDL_NOT: r = !x; break;
        case VHDL_AND: r = x && y; break;
        case VHDL_OR: r = x || y; break;
        case VHDL_XOR: r = x != y; break;
        case VHDL_NAND: r = !(x && y); break;
        case VHDL_NOR: r = !(x || y); break;
        case VHDL_XNOR: r = x == y; break;
        default: return 0;
        }
        bits[i] = r ? '1' : '0';
    }
    *out = GenericValue();
    out->kind = GenericValue::kBits;
    out->text = bits;
    return 1;
}

unsigned CombineValues(unsigned token, const GenericValue &left, const GenericValue &right, GenericValue *out);

unsigned EvaluateOperator(const VhdlOperator *op, const Frame &frame, GenericValue *out, unsigned depth)
{
    GenericValue left;
    const unsigned token = op->GetOperatorToken();
    if (op->GetRightExpression()) {
        // A chain of binary operators down the left operands (a + b + c ...) is folded from
        // its innermost operand outwards, so its length costs no evaluation depth.
        std::vector<const VhdlOperator *> chain(1, op);
        for (const VhdlOperator *inner = dynamic_cast<const VhdlOperator *>(op->GetLeftExpression()); inner && inner->GetRightExpression();
             inner = dynamic_cast<const VhdlOperator *>(inner->GetLeftExpression()))
            chain.push_back(inner);
        if (!Evaluate(chain.back()->GetLeftExpression(), frame, &left, depth + 1)) return 0;
        for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
            GenericValue right, folded;
            if (!Evaluate((*level)->GetRightExpression(), frame, &right, depth + 1) ||
                !CombineValues((*level)->GetOperatorToken(), left, right, &folded))
                return 0;
            left = folded;
        }
        *out = left;
        return 1;
    }
    if (!Evaluate(op->GetLeftExpression(), frame, &left, depth + 1)) return 0;
    if (left.kind == GenericValue::kInteger || left.kind == GenericValue::kPhysical) {
        long long value = left.integer;
        if (token == VHDL_MINUS || (token == VHDL_ABS && value < 0)) {
            if (__builtin_sub_overflow(0LL, value, &value)) return 0;
        } else if (token != VHDL_PLUS && token != VHDL_ABS) {
            return 0;
        }
        *out = left;
        out->integer = value;
        return 1;
    }
    if (left.kind == GenericValue::kReal && (token == VHDL_MINUS || token == VHDL_PLUS || token == VHDL_ABS)) {
        *out = left;
        if (token == VHDL_MINUS || (token == VHDL_ABS && left.real < 0)) out->real = -left.real;
        return 1;
    }
    if (left.kind == GenericValue::kBoolean && token == VHDL_NOT) {
        *out = left;
        out->integer = !left.integer;
        return 1;
    }
    if (token == VHDL_NOT) return BitwiseOperation(token, left, left, out);
    return 0;
}

// The value of a binary operator on two operand values; 0 when it is not computed.
unsigned CombineValues(unsigned token, const GenericValue &left, const GenericValue &right, GenericValue *out)
{
    if (left.kind == GenericValue::kPhysical || right.kind == GenericValue::kPhysical) return EvaluatePhysical(token, left, right, out);
    if (token == VHDL_AMPERSAND) {
        const auto joinable = [](const GenericValue &v) {
            return v.kind == GenericValue::kBits || v.kind == GenericValue::kString || v.kind == GenericValue::kCharacter;
        };
        if (!joinable(left) || !joinable(right)) return 0;
        out->kind = left.kind == GenericValue::kString || right.kind == GenericValue::kString ? GenericValue::kString
                                                                                              : GenericValue::kBits;
        out->text = left.text + right.text;
        out->of_string_type = left.of_string_type | right.of_string_type;
        return 1;
    }
    const unsigned logical = token == VHDL_AND || token == VHDL_OR || token == VHDL_XOR || token == VHDL_NAND ||
                             token == VHDL_NOR || token == VHDL_XNOR;
    if (logical && IsBits(left) && IsBits(right)) return BitwiseOperation(token, left, right, out);
    // A string literal of bit characters compared with bits is of their vector type.
    if ((token == VHDL_EQUAL || token == VHDL_NEQUAL) && left.kind != right.kind && IsBits(left) && IsBits(right)) {
        out->kind = GenericValue::kBoolean;
        out->integer = (left.text == right.text) == (token == VHDL_EQUAL);
        return 1;
    }
    // A real raised to an integer power, a negative one too.
    if (token == VHDL_EXPONENT && left.kind == GenericValue::kReal && right.kind == GenericValue::kInteger) {
        const double value = std::pow(left.real, static_cast<double>(right.integer));
        if (!std::isfinite(value)) return 0;
        out->kind = GenericValue::kReal;
        out->real = value;
        return 1;
    }
    if (left.kind != right.kind) return 0;
    if (token == VHDL_EQUAL || token == VHDL_NEQUAL || token == VHDL_LT || token == VHDL_SEQUAL || token == VHDL_GT ||
        token == VHDL_GTE) {
        int order = 0;
        if (left.kind == GenericValue::kInteger || left.kind == GenericValue::kBoolean || left.kind == GenericValue::kEnumeration)
            order = left.integer < right.integer ? -1 : left.integer > right.integer;
        else if (left.kind == GenericValue::kReal)
            order = left.real < right.real ? -1 : left.real > right.real;
        else if (token == VHDL_EQUAL || token == VHDL_NEQUAL)
            order = left.text == right.text ? 0 : 1;
        else
            return 0;
        out->kind = GenericValue::kBoolean;
        out->integer = token == VHDL_EQUAL ? order == 0 : token == VHDL_NEQUAL ? order != 0 : token == VHDL_LT ? order < 0
                       : token == VHDL_SEQUAL ? order <= 0 : token == VHDL_GT ? order > 0 : order >= 0;
        return 1;
    }
    if (left.kind == GenericValue::kBoolean && (token == VHDL_AND || token == VHDL_OR || token == VHDL_XOR)) {
        out->kind = GenericValue::kBoolean;
        out->integer = token == VHDL_AND ? left.integer && right.integer
                       : token == VHDL_OR ? left.integer || right.integer : left.integer != right.integer;
        return 1;
    }
    if (left.kind == GenericValue::kReal) {
        out->kind = GenericValue::kReal;
        if (token == VHDL_PLUS) out->real = left.real + right.real;
        else if (token == VHDL_MINUS) out->real = left.real - right.real;
        else if (token == VHDL_STAR) out->real = left.real * right.real;
        else if (token == VHDL_SLASH && right.real != 0) out->real = left.real / right.real;
        else return 0;
        return 1;
    }
    if (left.kind != GenericValue::kInteger) return 0;
    const long long a = left.integer, b = right.integer;
    long long value = 0;
    switch (token) {
    case VHDL_PLUS:
        if (__builtin_add_overflow(a, b, &value)) return 0;
        break;
    case VHDL_MINUS:
        if (__builtin_sub_overflow(a, b, &value)) return 0;
        break;
    case VHDL_STAR:
        if (__builtin_mul_overflow(a, b, &value)) return 0;
        break;
    case VHDL_SLASH:
    case VHDL_REM:
        if (!b || (a == INT64_MIN && b == -1)) return 0;
        value = token == VHDL_SLASH ? a / b : a % b;
        break;
    case VHDL_MOD:
        if (!b || (a == INT64_MIN && b == -1)) return 0;
        value = a % b;
        if (value && ((value < 0) != (b < 0))) value += b;
        break;
    case VHDL_EXPONENT:
        if (b < 0) return 0;
        // Powers of 0, 1 and -1 need no loop over a huge exponent.
        value = a == 1 || b == 0 ? 1 : a == 0 ? 0 : a == -1 ? (b % 2 ? -1 : 1) : 1;
        for (long long i = 0; i < b && (a < -1 || a > 1); i++)
            if (__builtin_mul_overflow(value, a, &value)) return 0;
        break;
    default:
        return 0;
    }
    out->kind = GenericValue::kInteger;
    out->integer = value;
    return 1;
}

// ---- Elements of composite constants ----

// The expression written for a composite constant or one of its elements, with the scope its
// names are looked up in.
struct Written {
    const VhdlExpression *expr = nullptr;
    const VhdlScope *scope = nullptr;
    const VhdlIdDef *object = nullptr;  // the constant or record element the value is of, when known
    unsigned whole = 0;                 // the value of a whole constant
    unsigned in_package = 0;            // of a package constant: its names see no generic values
};

unsigned WrittenValue(const VhdlName *name, const Frame &frame, Written *out, unsigned depth);

// The first index of a one-dimensional array constant and its direction: its own or its
// type's index range, else (an unconstrained type) the first value of the index subtype,
// counting up. 0 when not known.
unsigned IndexStart(const VhdlIdDef *object, const Frame &frame, long long *left, unsigned *ascending)
{
    if (!object) return 0;
    const VhdlRange *range = nullptr;
    const VhdlIdDef *type = object->Type();
    if (const VhdlIndexedName *constraint = VhdlName::IndexConstraintOf(object->GetSubtypeIndication())) {
        const Array *list = constraint->GetAssocList();
        range = list && list->Size() == 1 ? dynamic_cast<const VhdlRange *>(static_cast<const VhdlDiscreteRange *>(list->At(0))) : nullptr;
        if (!range) return 0;
    } else if (!type) {
        // A vector type of the logic and numeric packages, or string, told by its mark when
        // the library is not analysed.
        const std::string mark = TypeMarkName(object);
        if (!IsVectorTypeName(mark) && mark != "string") return 0;
        *left = mark == "string" ? 1 : 0;
        *ascending = 1;
        return 1;
    } else {
        // Down the subtypes that constrain no index (std_logic_vector of VHDL-2008) to the array
        // type, or to the subtype whose constraint places the index.
        for (unsigned step = 0; type && !type->IsArrayType() && type->IsSubtype() && step < 256; step++) {
            if (VhdlName::IndexConstraintOf(type->GetSubtypeIndication())) return IndexStart(type, frame, left, ascending);
            type = type->Type() != type ? type->Type() : nullptr;
        }
        if (!type || !type->IsArrayType() || type->NumOfDimensions() != 1) return 0;
        range = dynamic_cast<const VhdlRange *>(object->GetIndexRange(0));
    }
    if (range) {
        GenericValue bound;
        if (!Evaluate(range->GetLeftExpression(), FrameOfDeclaration(object, frame), &bound, 0) ||
            bound.kind != GenericValue::kInteger)
            return 0;
        *left = bound.integer;
        *ascending = range->GetDir() == VHDL_TO;
        return 1;
    }
    const VhdlIdDef *index = type->IndexSubtypeAt(0);
    const std::string name = Lowered(index ? index->Name() : nullptr);
    *ascending = 1;
    if (name == "natural") *left = 0;
    else if (name == "positive") *left = 1;
    else if (name == "integer") *left = -2147483647LL - 1;
    else return 0;
    return 1;
}

// The first index and direction of an array value of an object: the ones the value carries,
// else the object's (see IndexStart).
unsigned ValueIndexStart(const GenericValue &value, const VhdlIdDef *object, const Frame &frame, long long *left, unsigned *ascending)
{
    if (value.ranged) {
        *left = value.first;
        *ascending = value.ascending;
        return 1;
    }
    return IndexStart(object, frame, left, ascending);
}

// An array value given to an object whose own subtype constrains its index takes that index
// range (the element count is the value's).
void FitIndexRange(const VhdlIdDef *object, const Frame &frame, GenericValue *value)
{
    long long left = 0;
    unsigned ascending = 1;
    if (!value->ranged || !object ||
        !VhdlName::IndexConstraintOf(object->GetSubtypeIndication()) || !IndexStart(object, frame, &left, &ascending))
        return;
    value->first = left;
    value->ascending = ascending;
}

// The element of an aggregate that a record element (position and name) or an array index
// (the count of elements before it) selects: a named association whose choice names it, the
// positional one at its place, else an others choice.
const VhdlExpression *AggregateElement(const VhdlAggregate *aggregate, const char *element, long long position,
                                       const Frame &frame, long long index, unsigned by_index)
{
    const Array *list = aggregate ? aggregate->GetElementAssocList() : nullptr;
    const VhdlExpression *others = nullptr;
    for (unsigned i = 0; list && i < list->Size(); i++) {
        const VhdlExpression *item = static_cast<const VhdlExpression *>(list->At(i));
        const VhdlElementAssoc *named = dynamic_cast<const VhdlElementAssoc *>(item);
        if (!named) {
            if (static_cast<long long>(i) == position) return item;
            continue;
        }
        const Array *choices = named->GetChoices();
        for (unsigned j = 0; choices && j < choices->Size(); j++) {
            const VhdlDiscreteRange *choice = static_cast<const VhdlDiscreteRange *>(choices->At(j));
            if (!choice) continue;
            if (dynamic_cast<const VhdlOthers *>(choice)) {
                others = named->GetExpression();
                continue;
            }
            if (!by_index) {
                if (choice->Name() && element && SameName(choice->Name(), element)) return named->GetExpression();
                continue;
            }
            GenericValue value;
            if (const VhdlRange *range = dynamic_cast<const VhdlRange *>(choice)) {
                GenericValue low, high;
                if (!Evaluate(range->GetLeftExpression(), frame, &low, 0) || !Evaluate(range->GetRightExpression(), frame, &high, 0) ||
                    low.kind != GenericValue::kInteger || high.kind != GenericValue::kInteger)
                    return nullptr;
                if (range->GetDir() != VHDL_TO) std::swap(low, high);
                if (index >= low.integer && index <= high.integer) return named->GetExpression();
                continue;
            }
            if (!Evaluate(choice, frame, &value, 0) || value.kind != GenericValue::kInteger) return nullptr;
            if (value.integer == index) return named->GetExpression();
        }
    }
    return others;
}

// What is written for a constant (C), an element of a record constant (C.f) or of an array
// constant (C(i)), through nested elements; 0 when the name is none of them or its value is
// not written as an aggregate down to the element.
unsigned WrittenValue(const VhdlName *name, const Frame &frame, Written *out, unsigned depth)
{
    if (!name || depth > kEvaluationDepth) return 0;
    *out = Written();
    const VhdlSelectedName *selected = dynamic_cast<const VhdlSelectedName *>(name);
    const VhdlIndexedName *indexed = dynamic_cast<const VhdlIndexedName *>(name);
    if (!indexed) {
        // A constant by its simple or expanded name (L.P.C), else an element of a record.
        const VhdlIdDef *constant = name->GetId();
        if (!constant && frame.scope) constant = name->FindByName(frame.scope);
        const VhdlScope *package = nullptr;
        const VhdlExpression *value = constant ? ConstantValues::Get().Find(constant, &package) : nullptr;
        if (value) {
            out->expr = value;
            out->scope = package ? package : frame.scope;
            out->object = constant;
            out->whole = 1;
            out->in_package = package ? 1 : 0;
            return 1;
        }
        if (!selected || (constant && !constant->IsRecordElement())) return 0;
    }
    Written whole;
    if (!WrittenValue(selected ? selected->GetPrefix() : indexed->GetPrefix(), frame, &whole, depth + 1)) return 0;
    const VhdlAggregate *aggregate = dynamic_cast<const VhdlAggregate *>(whole.expr);
    if (!aggregate) return 0;
    Frame in_package;
    in_package.scope = whole.scope;
    const Frame &own = whole.in_package ? in_package : frame;
    if (selected) {
        const VhdlName *suffix = selected->GetSuffix();
        const VhdlIdDef *element = name->GetId() ? name->GetId() : suffix ? suffix->GetId() : nullptr;
        if (!suffix || !suffix->Name()) return 0;
        // The element of that name of the record type the value is of.
        const VhdlIdDef *record = whole.object ? whole.object->Type() : nullptr;
        for (unsigned step = 0; record && !record->IsRecordType() && step < 256 && record->Type() != record; step++) record = record->Type();
        if (!element) element = RecordElementNamed(record, suffix->Name());
        const long long position = element && element->IsRecordElement() ? static_cast<long long>(element->Position()) : -1;
        out->expr = AggregateElement(aggregate, suffix->Name(), position, own, 0, 0);
        out->object = element && element->IsRecordElement() ? element : nullptr;
    } else {
        // One index of a one-dimensional array constant whose whole value is written.
        const Array *list = indexed->GetAssocList();
        long long left = 0;
        unsigned ascending = 1;
        GenericValue index;
        if (!whole.object || !list || list->Size() != 1 || !IndexStart(whole.object, frame, &left, &ascending) ||
            !Evaluate(static_cast<const VhdlDiscreteRange *>(list->At(0)), frame, &index, depth + 1) ||
            index.kind != GenericValue::kInteger)
            return 0;
        const long long position = ascending ? index.integer - left : left - index.integer;
        if (position < 0) return 0;
        out->expr = AggregateElement(aggregate, nullptr, position, own, index.integer, 1);
    }
    out->scope = whole.scope;
    out->in_package = whole.in_package;
    return out->expr ? 1 : 0;
}

// A one-dimensional aggregate of bit characters for an array object (a generic or constant;
// null when there is none) as bits, left to right: positional elements, elements named by
// index or range, and others, filling the object's index range (a positional aggregate
// without others needs none). 0 for any other aggregate.
// The smallest choice and the count of elements up to the largest of an aggregate whose
// associations are all named by integer choices or ranges; 0 for any other aggregate.
unsigned ChoiceBounds(const Array *list, const Frame &frame, unsigned depth, long long *low, long long *count)
{
    long long least = 0, most = 0;
    unsigned seen = 0;
    for (unsigned i = 0; i < list->Size(); i++) {
        const VhdlElementAssoc *named = dynamic_cast<const VhdlElementAssoc *>(static_cast<const VhdlExpression *>(list->At(i)));
        const Array *choices = named ? named->GetChoices() : nullptr;
        if (!choices || !choices->Size()) return 0;
        for (unsigned j = 0; j < choices->Size(); j++) {
            const VhdlDiscreteRange *choice = static_cast<const VhdlDiscreteRange *>(choices->At(j));
            const VhdlRange *range = dynamic_cast<const VhdlRange *>(choice);
            GenericValue a, b;
            if (!choice || dynamic_cast<const VhdlOthers *>(choice)) return 0;
            if (range ? !Evaluate(range->GetLeftExpression(), frame, &a, depth + 1) ||
                            !Evaluate(range->GetRightExpression(), frame, &b, depth + 1)
                      : !Evaluate(choice, frame, &a, depth + 1))
                return 0;
            if (!range) b = a;
            if (a.kind != GenericValue::kInteger || b.kind != GenericValue::kInteger) return 0;
            const long long from = std::min(a.integer, b.integer), to = std::max(a.integer, b.integer);
            if (range && (range->GetDir() == VHDL_TO ? a.integer > b.integer : a.integer < b.integer)) return 0;  // null range
            least = seen ? std::min(least, from) : from;
            most = seen ? std::max(most, to) : to;
            seen = 1;
        }
    }
    long long span = 0;
    if (!seen || __builtin_sub_overflow(most, least, &span) || span >= 1000000) return 0;
    *low = least;
    *count = most - least + 1;
    return 1;
}

// The index range of a formal that is no VHDL object (a Verilog parameter's packed range).
struct IndexBounds {
    long long left = 0, count = 0;
    unsigned ascending = 0;
};

// The index range that the element subtype of an array type constrains (array (...) of
// bit_vector(7 downto 0), or of a subtype that constrains it), its bounds evaluated where the
// declarations stand; 0 when the element subtype leaves it open or it is not known.
unsigned ElementBounds(const VhdlIdDef *array_type, const Frame &frame, IndexBounds *bounds)
{
    const VhdlIdDef *type = BaseTypeOf(array_type);
    const VhdlFullTypeDecl *full = type ? dynamic_cast<const VhdlFullTypeDecl *>(type->GetDecl()) : nullptr;
    const VhdlArrayTypeDef *array = full ? dynamic_cast<const VhdlArrayTypeDef *>(full->GetTypeDef()) : nullptr;
    const VhdlTreeNode *indication = array ? array->GetElementSubtypeIndication() : nullptr;
    const VhdlIdDef *declared = type;
    for (unsigned step = 0; indication && step < 16; step++) {
        if (const VhdlIndexedName *constraint = VhdlName::IndexConstraintOf(indication)) {
            const Array *list = constraint->GetAssocList();
            const VhdlRange *range =
                list && list->Size() == 1 ? dynamic_cast<const VhdlRange *>(static_cast<const VhdlDiscreteRange *>(list->At(0))) : nullptr;
            const Frame where = FrameOfDeclaration(declared, frame);
            GenericValue left;
            long long count = 0;
            if (!range || !RangeLength(range, where, &count) || !Evaluate(range->GetLeftExpression(), where, &left, 0) ||
                left.kind != GenericValue::kInteger)
                return 0;
            bounds->left = left.integer;
            bounds->count = count;
            bounds->ascending = range->GetDir() == VHDL_TO;
            return 1;
        }
        // A subtype by its name: its own indication.
        const VhdlName *mark = dynamic_cast<const VhdlName *>(indication);
        const VhdlIdDef *subtype = mark ? mark->GetId() : nullptr;
        if (!subtype && mark && declared->DeclaringScope()) subtype = mark->FindByName(declared->DeclaringScope());
        if (!subtype || !subtype->IsSubtype() || !subtype->GetDecl()) return 0;
        indication = subtype->GetDecl()->GetSubtypeIndication();
        declared = subtype;
    }
    return 0;
}

unsigned EvaluateBitAggregate(const VhdlAggregate *aggregate, const VhdlIdDef *object, const Frame &frame, const Frame &own,
                              GenericValue *out, unsigned depth, const IndexBounds *bounds = nullptr)
{
    const Array *list = aggregate ? aggregate->GetElementAssocList() : nullptr;
    if (!list || !list->Size() || depth > kEvaluationDepth) return 0;
    long long count = -1, left = 0;
    unsigned ascending = 1;
    unsigned sized = object && ElementCount(object, own, &count) && IndexStart(object, own, &left, &ascending);
    if (!sized && bounds) {
        count = bounds->count;
        left = bounds->left;
        ascending = bounds->ascending;
        sized = 1;
    }
    if (!sized) count = -1;
    // Without a subtype of known bounds, named choices alone (no others) give the bounds: from
    // the smallest choice to the largest, ascending as the index subtype natural is.
    if (!sized && !ChoiceBounds(list, frame, depth, &left, &count)) count = -1;
    else if (!sized) ascending = 1;
    if (count > 1000000) return 0;
    const auto bit = [&](const VhdlExpression *element, char *c) {
        GenericValue value;
        if (!Evaluate(element, frame, &value, depth + 1) || value.kind != GenericValue::kCharacter || value.text.size() != 1 ||
            !IsBitCharacter(value.text[0]))
            return 0;
        *c = value.text[0];
        return 1;
    };
    std::string bits;
    std::vector<unsigned char> set;
    char others = 0;
    unsigned named_seen = 0;
    for (unsigned i = 0; i < list->Size(); i++) {
        const VhdlExpression *item = static_cast<const VhdlExpression *>(list->At(i));
        const VhdlElementAssoc *named = dynamic_cast<const VhdlElementAssoc *>(item);
        char c = 0;
        if (!named) {
            if (named_seen || !bit(item, &c)) return 0;
            bits.push_back(c);
            set.push_back(1);
            continue;
        }
        named_seen = 1;
        if (!bit(named->GetExpression(), &c)) return 0;
        const Array *choices = named->GetChoices();
        for (unsigned j = 0; choices && j < choices->Size(); j++) {
            const VhdlDiscreteRange *choice = static_cast<const VhdlDiscreteRange *>(choices->At(j));
            if (dynamic_cast<const VhdlOthers *>(choice)) {
                others = c;
                continue;
            }
            if (count < 0) return 0;
            long long low = 0, high = 0;
            GenericValue a, b;
            if (const VhdlRange *range = dynamic_cast<const VhdlRange *>(choice)) {
                if (!Evaluate(range->GetLeftExpression(), frame, &a, depth + 1) || !Evaluate(range->GetRightExpression(), frame, &b, depth + 1))
                    return 0;
                if (range->GetDir() != VHDL_TO) std::swap(a, b);
            } else if (!choice || !Evaluate(choice, frame, &a, depth + 1)) {
                return 0;
            } else {
                b = a;
            }
            if (a.kind != GenericValue::kInteger || b.kind != GenericValue::kInteger) return 0;
            low = a.integer;
            high = b.integer;
            for (long long index = low; index <= high; index++) {
                const long long position = ascending ? index - left : left - index;
                if (position < 0 || position >= count) return 0;
                if (bits.size() < static_cast<size_t>(count)) {
                    bits.resize(static_cast<size_t>(count), 0);
                    set.resize(static_cast<size_t>(count), 0);
                }
                bits[static_cast<size_t>(position)] = c;
                set[static_cast<size_t>(position)] = 1;
            }
        }
    }
    if (!count) return 0;
    if (count > 0) {
        if (bits.size() > static_cast<size_t>(count) || (!others && !named_seen && bits.size() != static_cast<size_t>(count))) return 0;
        bits.resize(static_cast<size_t>(count), 0);
        set.resize(static_cast<size_t>(count), 0);
    } else if (others || named_seen) {
        return 0;
    }
    for (size_t i = 0; i < bits.size(); i++) {
        if (set[i]) continue;
        if (!others) return 0;
        bits[i] = others;
    }
    *out = GenericValue();
    out->kind = GenericValue::kBits;
    out->text = bits;
    return 1;
}

unsigned EvaluateAggregate(const VhdlAggregate *aggregate, const VhdlIdDef *object, const Frame &frame, const Frame &own,
                           GenericValue *out, unsigned depth, const IndexBounds *bounds = nullptr);

// The elements of a record aggregate in the record type's order, or of a one-dimensional
// array aggregate in index order, as a composite: the object's index range, else positional
// elements alone or named choices alone give the elements (elements that are aggregates take
// the record element's subtype, else none). A composite of characters is a string. 0 when an
// element has no value.
unsigned EvaluateComposite(const VhdlAggregate *aggregate, const VhdlIdDef *object, const Frame &frame, const Frame &own,
                           GenericValue *out, unsigned depth, const IndexBounds *bounds)
{
    constexpr long long kMaxElements = 1 << 16;
    const Array *list = aggregate->GetElementAssocList();
    const VhdlIdDef *type = object ? BaseTypeOf(object->Type()) : nullptr;
    GenericValue composite;
    composite.kind = GenericValue::kComposite;
    // Positional elements beyond the last element, or too few without others, give no value.
    long long positional = 0;
    unsigned others = 0;
    for (unsigned i = 0; i < list->Size(); i++) {
        const VhdlElementAssoc *named = dynamic_cast<const VhdlElementAssoc *>(static_cast<const VhdlExpression *>(list->At(i)));
        const Array *choices = named ? named->GetChoices() : nullptr;
        if (!named) positional++;
        for (unsigned j = 0; choices && j < choices->Size(); j++)
            if (dynamic_cast<const VhdlOthers *>(static_cast<const VhdlDiscreteRange *>(choices->At(j)))) others = 1;
    }
    const auto fits = [&](long long count) { return positional <= count && (others || positional == count || positional == 0); };
    // The elements of an array whose element subtype constrains its index fill that range.
    IndexBounds element_bounds;
    const unsigned bounded = type && type->IsArrayType() && ElementBounds(type, own, &element_bounds);
    const auto add = [&](const VhdlExpression *expr, const VhdlIdDef *element, const VhdlIdDef *element_type) {
        GenericValue value;
        const VhdlAggregate *inner = dynamic_cast<const VhdlAggregate *>(expr);
        if (!expr ||
            !(inner ? EvaluateAggregate(inner, element, frame, FrameOfDeclaration(element, own), &value, depth + 1,
                                        bounded ? &element_bounds : nullptr)
                    : Evaluate(expr, frame, &value, depth + 1)) ||
            value.kind == GenericValue::kUnknown)
            return 0;
        // An element's subtype may be anonymous; without the packages analysed its mark tells.
        ApplyTypeOf(BaseTypeOf(element_type), &value, element ? TypeMarkName(element) : std::string());
        composite.elements.push_back(std::move(value));
        return 1;
    };
    if (type && type->IsRecordType()) {
        if (!fits(static_cast<long long>(type->NumOfElements()))) return 0;
        for (unsigned i = 0; i < type->NumOfElements(); i++) {
            const VhdlIdDef *element = type->GetElementAt(i);
            if (!element || !add(AggregateElement(aggregate, element->Name(), i, frame, 0, 0), element, element->Type())) return 0;
        }
    } else {
        if (type && (!type->IsArrayType() || type->NumOfDimensions() != 1)) return 0;
        long long count = -1, left = 0;
        unsigned ascending = 1;
        if (bounds && !(object && ElementCount(object, own, &count) && IndexStart(object, own, &left, &ascending))) {
            count = bounds->count;
            left = bounds->left;
            ascending = bounds->ascending;
        } else if (!object || !ElementCount(object, own, &count) || !IndexStart(object, own, &left, &ascending)) {
            unsigned positional = 1;
            for (unsigned i = 0; i < list->Size() && positional; i++)
                positional = dynamic_cast<const VhdlElementAssoc *>(static_cast<const VhdlExpression *>(list->At(i))) ? 0 : 1;
            ascending = 1;
            if (positional) left = 0, count = list->Size();
            else if (!ChoiceBounds(list, frame, depth, &left, &count)) return 0;
        }
        if (count < 0 || count > kMaxElements || !fits(count)) return 0;
        const VhdlIdDef *element_type = type ? type->ElementType() : nullptr;
        composite.first = left;
        composite.ascending = ascending;
        composite.ranged = 1;
        for (long long position = 0; position < count; position++) {
            const long long index = ascending ? left + position : left - position;
            if (!add(AggregateElement(aggregate, nullptr, position, frame, index, 1), nullptr, element_type)) return 0;
        }
    }
    const auto character = [](const GenericValue &value) { return value.kind == GenericValue::kCharacter; };
    if (!composite.elements.empty() && std::all_of(composite.elements.begin(), composite.elements.end(), character)) {
        GenericValue text;
        text.kind = GenericValue::kString;
        for (const GenericValue &c : composite.elements) text.text += c.text;
        composite = std::move(text);
    }
    *out = std::move(composite);
    return 1;
}

// An aggregate of bit characters is bits; any other is a composite.
unsigned EvaluateAggregate(const VhdlAggregate *aggregate, const VhdlIdDef *object, const Frame &frame, const Frame &own,
                           GenericValue *out, unsigned depth, const IndexBounds *bounds)
{
    if (EvaluateBitAggregate(aggregate, object, frame, own, out, depth, bounds)) return 1;
    const Array *list = aggregate ? aggregate->GetElementAssocList() : nullptr;
    if (!list || !list->Size() || depth > kEvaluationDepth) return 0;
    return EvaluateComposite(aggregate, object, frame, own, out, depth, bounds);
}

// An element of a composite value the frame holds (a generic's, a generate parameter's): a
// record element by name (R.f), an array element by index (A(i)), through nested elements;
// null when the name is none of them. *type is the element's type.
const GenericValue *FrameElement(const VhdlName *name, const Frame &frame, const VhdlIdDef **type, unsigned depth)
{
    if (!name || depth > kEvaluationDepth) return nullptr;
    if (dynamic_cast<const VhdlIdRef *>(name)) {
        const VhdlIdDef *id = name->GetId();
        const GenericValue *value = frame.Find(id, name->Name());
        if (!value || value->kind != GenericValue::kComposite) return nullptr;
        if (!id) id = frame.IdNamed(name->Name());
        *type = id;  // the object itself: its own index constraint gives the first index
        return value;
    }
    const VhdlSelectedName *selected = dynamic_cast<const VhdlSelectedName *>(name);
    const VhdlIndexedName *indexed = dynamic_cast<const VhdlIndexedName *>(name);
    const VhdlName *prefix = selected ? selected->GetPrefix() : indexed ? indexed->GetPrefix() : nullptr;
    const VhdlIdDef *of = nullptr;
    const GenericValue *whole = prefix ? FrameElement(prefix, frame, &of, depth + 1) : nullptr;
    const VhdlIdDef *base = whole ? BaseTypeOf(of && (of->IsType() || of->IsSubtype()) ? of : of ? of->Type() : nullptr) : nullptr;
    if (!base) return nullptr;
    if (selected) {
        const VhdlName *suffix = selected->GetSuffix();
        size_t at = 0;
        const VhdlIdDef *element = suffix ? RecordElementNamed(base, suffix->Name(), &at) : nullptr;
        if (!element || at >= whole->elements.size()) return nullptr;
        *type = element;
        return &whole->elements[at];
    }
    const Array *list = indexed->GetAssocList();
    long long left = 0;
    unsigned ascending = 1;
    GenericValue index;
    if (!base->IsArrayType() || !list || list->Size() != 1 ||
        !Evaluate(static_cast<const VhdlDiscreteRange *>(list->At(0)), frame, &index, depth + 1) || index.kind != GenericValue::kInteger)
        return nullptr;
    // The first index: the object's own constraint, else its type's (an element of an array
    // counts from its type's index range).
    if (!(of && !of->IsType() && !of->IsSubtype() ? ValueIndexStart(*whole, of, frame, &left, &ascending)
                                                  : ValueIndexStart(*whole, nullptr, frame, &left, &ascending))) {
        const VhdlIdDef *index_type = base->IndexSubtypeAt(0);
        const std::string index_name = Lowered(index_type ? index_type->Name() : nullptr);
        if (index_name == "natural" || index_name == "integer") left = 0;
        else if (index_name == "positive") left = 1;
        else return nullptr;
        ascending = 1;
    }
    const long long position = ascending ? index.integer - left : left - index.integer;
    if (position < 0 || position >= static_cast<long long>(whole->elements.size())) return nullptr;
    *type = base->ElementType();
    return &whole->elements[static_cast<size_t>(position)];
}

// The value of an element of a composite constant (see WrittenValue); 0 when it has none.
unsigned EvaluateElement(const VhdlName *name, const Frame &frame, GenericValue *out, unsigned depth)
{
    Written written;
    if (!WrittenValue(name, frame, &written, depth + 1) || written.whole) return 0;
    // A constant of the entity or architecture reads the instance's generic values.
    Frame in_package;
    in_package.scope = written.scope;
    const Frame &own = written.in_package ? in_package : frame;
    if (const VhdlAggregate *aggregate = dynamic_cast<const VhdlAggregate *>(written.expr))
        return EvaluateAggregate(aggregate, written.object, own, FrameOfDeclaration(written.object, own), out, depth + 1);
    return Evaluate(written.expr, own, out, depth + 1);
}

// The unit declarations of a physical type declared by a full type declaration, else null.
const Array *PhysicalUnitDecls(const VhdlIdDef *type)
{
    const VhdlDeclaration *decl = type ? type->GetDecl() : nullptr;
    const VhdlTypeDef *definition =
        (decl && decl->GetClassId() == 0xc0000092u) ? static_cast<const VhdlFullTypeDecl *>(decl)->GetTypeDef() : nullptr;
    if (!definition || definition->GetClassId() != 0xc000004eu) return nullptr;
    return static_cast<const VhdlPhysicalTypeDef *>(definition)->GetUnitDecls();
}

// The count of base units in a unit of a physical type other than TIME, from the type's
// declaration: the primary unit is 1, each secondary unit a multiple of a unit declared
// before it. 0 when the declaration is not at hand or a count overflows.
unsigned PhysicalUnitCount(const VhdlIdDef *unit, long long *count)
{
    const Array *decls = PhysicalUnitDecls(unit ? unit->Type() : nullptr);
    std::vector<std::pair<const VhdlIdDef *, long long>> counts;
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VhdlTreeNode *node = static_cast<const VhdlTreeNode *>(decls->At(i));
        if (!node || node->GetClassId() != 0xc0000050u) return 0;
        const VhdlPhysicalUnitDecl *own = static_cast<const VhdlPhysicalUnitDecl *>(node);
        const VhdlPhysicalLiteral *literal = own->GetValue();
        long long n = 1;
        if (literal) {
            const VhdlInteger *number = dynamic_cast<const VhdlInteger *>(literal->GetValue());
            const VhdlName *of = literal->GetUnit();
            const long long *of_count = nullptr;
            for (const auto &[id, c] : counts)
                if (of && id && SameName(id->Name(), of->Name())) of_count = &c;
            if (!of_count || (literal->GetValue() && !number) ||
                __builtin_mul_overflow(number ? static_cast<long long>(number->GetValue()) : 1LL, *of_count, &n))
                return 0;
        }
        counts.emplace_back(own->GetId(), n);
        if (own->GetId() == unit) {
            *count = n;
            return 1;
        }
    }
    return 0;
}

// The actual that a package instantiation (whose scope is given) gives the generic of its
// uninstantiated package (or of the private copy the instance's elements stand for), else the
// generic's default; null when the instance has no element for it.
const VhdlDiscreteRange *InstanceActual(const VhdlIdDef *generic, const VhdlPrimaryUnit *unit, const VhdlScope *instance)
{
    const VhdlIdDef *target = generic->GetInstanceElement() ? generic->GetInstanceElement() : generic;
    const VhdlIdDef *element = instance && generic->Name() ? instance->FindLocal(generic->Name()) : nullptr;
    if (!element || (element != generic && element->GetInstanceElement() != target)) return nullptr;
    // The generic's position among the uninstantiated package's generics.
    const VhdlIdDef *package = target->DeclaringScope() ? target->DeclaringScope()->GetOwner() : nullptr;
    const Array *generics = package ? package->GetGenerics() : nullptr;
    unsigned position = 0;
    while (generics && position < generics->Size() && generics->At(position) != target) position++;
    const VhdlDiscreteRange *actual = ActualFor(unit->GetGenericMapAspect(), generic->Name(), position);
    return actual ? actual : target->GetDefaultValue();
}

// The actual of a generic of an instantiated package, with the scope to evaluate it in: of the
// package instance whose scope holds (or encloses) `from` when that one instantiates it (*nested
// set when it is declared in a declarative part, not a library unit), else of the first library
// unit that does; null when none does.
const VhdlDiscreteRange *PackageGenericActual(const VhdlIdDef *generic, const VhdlScope *from, const VhdlScope **scope,
                                             unsigned *nested)
{
    for (const VhdlScope *enclosing = from; enclosing; enclosing = enclosing->Upper()) {
        const VhdlIdDef *owner = enclosing->GetOwner();
        const VhdlPrimaryUnit *unit = owner ? owner->GetPrimaryUnit() : nullptr;
        if (!unit || !unit->IsPackageInstantiationDecl()) continue;
        const VhdlDiscreteRange *actual = InstanceActual(generic, unit, enclosing);
        if (!actual) continue;
        *scope = enclosing;
        *nested = unit->GetContextClause() ? 0 : 1;
        return actual;
    }
    MapIterator libraries;
    for (libraries.First(vhdl_file::GetLibraryTable()); MapItem *item = libraries.Item(); libraries.Next()) {
        const VhdlLibrary *library = static_cast<const VhdlLibrary *>(item->Value());
        for (unsigned i = 0; library && i < library->NumOfPrimUnits(); i++) {
            const VhdlPrimaryUnit *unit = library->GetPrimUnitAt(i);
            const VhdlScope *instance = unit && unit->IsPackageInstantiationDecl() ? unit->LocalScope() : nullptr;
            const VhdlIdDef *element = instance && generic->Name() ? instance->FindLocal(generic->Name()) : nullptr;
            const VhdlIdDef *target = generic->GetInstanceElement() ? generic->GetInstanceElement() : generic;
            if (!element || (element != generic && element->GetInstanceElement() != target)) continue;
            const VhdlDiscreteRange *actual = InstanceActual(generic, unit, instance);
            if (actual) *scope = instance;
            return actual;
        }
    }
    return nullptr;
}

// The value of a generic actual or default written as a literal, a generic's name, or an
// operation on them; 0 for anything else.
unsigned Evaluate(const VhdlDiscreteRange *expr, const Frame &frame, GenericValue *out, unsigned depth)
{
    if (!expr || depth > kEvaluationDepth) return 0;
    *out = GenericValue();
    if (const VhdlInteger *integer = dynamic_cast<const VhdlInteger *>(expr)) {
        out->kind = GenericValue::kInteger;
        out->integer = integer->GetValue();
        return 1;
    }
    if (const VhdlReal *real = dynamic_cast<const VhdlReal *>(expr)) {
        out->kind = GenericValue::kReal;
        out->real = real->GetValue();
        return 1;
    }
    if (const VhdlPhysicalLiteral *physical = dynamic_cast<const VhdlPhysicalLiteral *>(expr)) {
        GenericValue number, unit;
        if (!Evaluate(physical->GetUnit(), frame, &unit, depth + 1) || unit.kind != GenericValue::kPhysical) return 0;
        if (!physical->GetValue()) {
            *out = unit;
            return 1;
        }
        if (!Evaluate(physical->GetValue(), frame, &number, depth + 1)) return 0;
        long long count = 0;
        if (number.kind == GenericValue::kInteger ? __builtin_mul_overflow(number.integer, unit.integer, &count)
                                                  : number.kind != GenericValue::kReal ||
                                                        !ScaledCount(number.real, static_cast<double>(unit.integer), &count))
            return 0;
        *out = unit;
        out->integer = count;
        return 1;
    }
    if (const VhdlOperator *op = dynamic_cast<const VhdlOperator *>(expr)) return EvaluateOperator(op, frame, out, depth);
    if (const VhdlAggregate *aggregate = dynamic_cast<const VhdlAggregate *>(expr))
        return EvaluateAggregate(aggregate, nullptr, frame, frame, out, depth);
    if (const VhdlIndexedName *call = dynamic_cast<const VhdlIndexedName *>(expr)) return EvaluateCall(call, frame, out, depth);
    if (const VhdlQualifiedExpression *qualified = dynamic_cast<const VhdlQualifiedExpression *>(expr))
        return Evaluate(qualified->GetAggregate(), frame, out, depth + 1);
    if (const VhdlAttributeName *attribute = dynamic_cast<const VhdlAttributeName *>(expr))
        return EvaluateAttribute(attribute, frame, out, depth);
    if (dynamic_cast<const VhdlCharacterLiteral *>(expr)) {
        const char *text = expr->Name();
        if (!text || std::strlen(text) != 3) return 0;
        out->kind = GenericValue::kCharacter;
        out->text.assign(1, text[1]);
        return 1;
    }
    if (dynamic_cast<const VhdlBitStringLiteral *>(expr)) {
        out->kind = GenericValue::kBits;
        return BitsOfLiteral(expr->Name(), &out->text);
    }
    if (const VhdlStringLiteral *literal = dynamic_cast<const VhdlStringLiteral *>(expr)) {
        char *image = literal->StringImage();
        if (!image) return 0;
        out->kind = GenericValue::kString;
        out->text = image;
        Strings::free(image);
        return 1;
    }
    const unsigned simple = dynamic_cast<const VhdlIdRef *>(expr) ? 1 : 0;
    if (simple || dynamic_cast<const VhdlSelectedName *>(expr)) {
        const VhdlIdDef *id = expr->GetId();
        if (const GenericValue *value = simple ? frame.Find(id, expr->Name()) : nullptr) {
            if (value->kind == GenericValue::kUnknown) return 0;
            *out = *value;
            return 1;
        }
        const std::string name = Lowered(simple ? expr->Name() : nullptr);
        if (name == "true" || name == "false") {
            out->kind = GenericValue::kBoolean;
            out->integer = name == "true";
            return 1;
        }
        // A constant: its initial value.
        const VhdlName *written = dynamic_cast<const VhdlName *>(expr);
        const VhdlIdDef *constant = id ? id : frame.scope && written ? written->FindByName(frame.scope) : nullptr;
        // A generic's default does not see that generic (nor later ones): `n : integer := N`
        // names an N declared outside.
        if (!id && simple && frame.Unvalued(constant)) constant = FindOutside(frame.scope, expr->Name());
        // A unit of the predefined type TIME: its femtoseconds; of another physical type: its
        // count of the type's base unit.
        if (constant && constant->IsPhysicalUnit()) {
            const VhdlIdDef *type = constant->Type();
            if (type && !type->IsTimeType()) {
                if (!PhysicalUnitCount(constant, &out->integer)) return 0;
                out->kind = GenericValue::kPhysical;
                out->text = Lowered(type->Name());
                return 1;
            }
            static const std::pair<const char *, long long> kTimeUnits[] = {
                {"fs", 1LL},           {"ps", 1000LL},           {"ns", 1000000LL},          {"us", 1000000000LL},
                {"ms", 1000000000000LL}, {"sec", 1000000000000000LL}, {"min", 60000000000000000LL}, {"hr", 3600000000000000000LL}};
            const std::string unit = Lowered(constant->Name());
            for (const auto &[name, femtoseconds] : kTimeUnits) {
                if (!type || !type->IsTimeType() || unit != name) continue;
                out->kind = GenericValue::kPhysical;
                out->integer = femtoseconds;
                out->text = "time";
                return 1;
            }
            return 0;
        }
        if (constant && constant->IsFunction()) return EvaluateBareCall(constant, expr, frame, out, depth + 1);
        // A generic of an instantiated package: the actual its instantiation gives.
        if (constant && constant->IsGeneric() && !frame.Find(constant, nullptr)) {
            const VhdlScope *where = nullptr;
            unsigned nested = 0;
            if (const VhdlDiscreteRange *actual =
                    PackageGenericActual(constant, frame.instance ? frame.instance : frame.scope, &where, &nested)) {
                if (nested && frame.outer) return Evaluate(actual, *frame.outer, out, depth + 1);
                Frame own;
                own.scope = where;
                return Evaluate(actual, own, out, depth + 1);
            }
        }
        if (constant && constant->IsEnumerationLiteral()) {
            out->kind = GenericValue::kEnumeration;
            out->integer = static_cast<long long>(constant->Position());
            out->text = Lowered(constant->Name());
            return 1;
        }
        const VhdlScope *package = nullptr;
        const VhdlExpression *value = ConstantValues::Get().Find(constant, &package);
        // A constant of a package instance: its package's initial value, read in the instance so
        // that the package's generics take the instance's actuals.
        const VhdlIdDef *original = constant && !value ? constant->GetInstanceElement() : nullptr;
        if (original && (value = ConstantValues::Get().Find(original, &package)) != nullptr) package = constant->DeclaringScope();
        if (value) {
            Frame own;
            own.scope = package;
            if (original) own.outer = frame.outer && frame.scope == package ? frame.outer : &frame;
            // A constant of the package a running subprogram of an instance belongs to: read
            // in that instance.
            if (!original && frame.instance) {
                own.instance = frame.instance;
                own.outer = frame.outer;
            }
            const Frame &where = package ? own : frame;
            // An aggregate with others or named elements fills the constant's index range.
            if (const VhdlAggregate *aggregate = dynamic_cast<const VhdlAggregate *>(value))
                return EvaluateAggregate(aggregate, constant, where, FrameOfDeclaration(constant, where), out, depth + 1);
            if (!Evaluate(value, where, out, depth + 1)) return 0;
            FitIndexRange(constant, FrameOfDeclaration(constant, where), out);
            return !BoundsRead() || PlaceUnconstrained(constant, value, where, out);
        }
        if (!simple) {
            const VhdlIdDef *type = nullptr;
            if (const GenericValue *element = FrameElement(static_cast<const VhdlName *>(expr), frame, &type, depth + 1)) {
                *out = *element;
                return 1;
            }
            if (EvaluateElement(static_cast<const VhdlName *>(expr), frame, out, depth)) return 1;
            const VhdlSelectedName *selected = dynamic_cast<const VhdlSelectedName *>(expr);
            return selected ? ElementOfCall(selected, frame, out, depth) : 0;
        }
    }
    return 0;
}

// A string value given to an object whose type is no string type stands for bits; the type
// is told by its name, or by the mark given when it is not resolved.
void ApplyTypeOf(const VhdlIdDef *type, GenericValue *value, const std::string &mark)
{
    if (value->kind != GenericValue::kString || value->text.empty()) return;
    const std::string type_name = type && type->Name() ? Lowered(type->Name()) : mark;
    if (type_name.empty()) return;
    if (type_name.find("string") != std::string::npos) {
        value->of_string_type = 1;
        return;
    }
    for (char c : value->text)
        if (!IsBitCharacter(c)) return;
    value->kind = GenericValue::kBits;
}

void ApplyType(const VhdlIdDef *generic, GenericValue *value)
{
    if (generic) ApplyTypeOf(generic->Type(), value, "");
}

// ---- Values against the ranges of their integer subtypes ----

// The base type of a type or subtype: along the subtypes' types to the type that is its own
// type (the bound keeps a malformed chain from looping).
const VhdlIdDef *BaseTypeOf(const VhdlIdDef *type)
{
    for (unsigned step = 0; type && step < 256 && type->Type() && type->Type() != type; step++) type = type->Type();
    return type;
}

// The range constraint of the scalar subtype of an object, type or subtype identifier: from
// the object's own subtype indication, else down through the subtype declarations its type
// mark names to the type's definition; null when none is a written range.
// *declared_by is the type or subtype whose declaration gives the range, null for the object's
// own indication.
const VhdlRange *ScalarRangeOf(const VhdlIdDef *id, const VhdlIdDef **declared_by)
{
    *declared_by = nullptr;
    if (!id) return nullptr;
    // A type's or subtype's own identifier starts at its declaration.
    const unsigned type_mark = id->IsType() || id->IsSubtype();
    const VhdlTreeNode *indication = type_mark ? nullptr : id->GetSubtypeIndication();
    const VhdlIdDef *type = type_mark ? id : id->Type() != id ? id->Type() : nullptr;
    // Subtype chains are short; the bound keeps a malformed one from looping.
    for (unsigned step = 0; step < 256; step++) {
        if (const auto *constrained = dynamic_cast<const VhdlExplicitSubtypeIndication *>(indication))
            if (const auto *range = dynamic_cast<const VhdlRange *>(constrained->GetRangeConstraint())) return range;
        if (!type) return nullptr;
        *declared_by = type;
        const VhdlDeclaration *decl = type->GetDecl();
        if (const auto *full = dynamic_cast<const VhdlFullTypeDecl *>(decl)) {
            const auto *scalar = dynamic_cast<const VhdlScalarTypeDef *>(full->GetTypeDef());
            return scalar ? dynamic_cast<const VhdlRange *>(scalar->GetRangeConstraint()) : nullptr;
        }
        indication = decl ? decl->GetSubtypeIndication() : nullptr;
        const VhdlIdDef *next = type->Type();
        type = (next && next != type) ? next : nullptr;
    }
    return nullptr;
}

// The same for an integer subtype; null for the subtype of another type.
const VhdlRange *IntegerRangeOf(const VhdlIdDef *id, const VhdlIdDef **declared_by)
{
    *declared_by = nullptr;
    const VhdlIdDef *base = BaseTypeOf(id ? id->Type() : nullptr);
    return base && base->IsIntegerType() ? ScalarRangeOf(id, declared_by) : nullptr;
}

// The generate alternatives walked that the generic values may not choose: the values met
// inside them are not checked against their ranges while it is not 0.
unsigned &UncertainAlternatives()
{
    static unsigned depth = 0;
    return depth;
}

// The frame to compute the expressions of an identifier's declaration in: the one given when
// the identifier is declared in its scope or an enclosing one of the unit, else one without
// generic values in the identifier's own scope (a package's names are not the instance's).
Frame FrameOfDeclaration(const VhdlIdDef *declared, const Frame &frame)
{
    const VhdlScope *home = declared ? declared->DeclaringScope() : nullptr;
    unsigned step = 0;
    for (const VhdlScope *scope = frame.scope; home && scope && step < 4096; scope = scope->Upper(), step++)
        if (scope == home) return frame;
    // The entity that declares the frame's generics (or its sized ports) is the unit's too.
    const VhdlIdDef *generic = frame.ids && frame.ids->Size() ? static_cast<const VhdlIdDef *>(frame.ids->At(0)) : nullptr;
    if (home && generic && generic->DeclaringScope() == home) return frame;
    for (const auto &[port, length] : frame.port_lengths)
        if (home && port && port->DeclaringScope() == home) return frame;
    Frame own;
    own.scope = home;
    return own;
}

// Whether an integer value lies in a range whose bounds are computed in the frame: 1 when it
// does or a bound is unknown (nothing is reported then); a null range contains no value.
// *image is the range's image.
unsigned RangeContains(const VhdlRange *range, const Frame &frame, long long value, std::string *image)
{
    GenericValue left, right;
    if (!range || !Evaluate(range->GetLeftExpression(), frame, &left, 0) || !Evaluate(range->GetRightExpression(), frame, &right, 0))
        return 1;
    if (left.kind != GenericValue::kInteger || right.kind != GenericValue::kInteger) return 1;
    const unsigned downto = range->GetDir() == VHDL_DOWNTO ? 1 : 0;
    const long long low = downto ? right.integer : left.integer;
    const long long high = downto ? left.integer : right.integer;
    *image = std::to_string(left.integer) + (downto ? " downto " : " to ") + std::to_string(right.integer);
    return value >= low && value <= high ? 1 : 0;
}

// A known integer value given to an object of an integer subtype with a computable range must
// lie in that range; otherwise an error at the node that gives the value. The range's bounds
// are read in the frame given (generic values of the instance, its scope for constants).
constexpr char kOutOfRange[] = "value %s is out of target constraint range %s";

// Whether a known integer value lies in the computable range of the object's integer subtype
// (the range's image when it does not).
unsigned ValueInSubtype(const VhdlIdDef *object, const GenericValue &value, const Frame &frame, std::string *image)
{
    if (value.kind != GenericValue::kInteger) return 1;
    const VhdlIdDef *declared_by = nullptr;
    const VhdlRange *range = IntegerRangeOf(object, &declared_by);
    return !range || RangeContains(range, FrameOfDeclaration(declared_by ? declared_by : object, frame), value.integer, image);
}

void CheckValueInSubtype(const VhdlIdDef *object, const GenericValue &value, const VhdlTreeNode *at, const Frame &frame)
{
    if (!at || UncertainAlternatives()) return;
    std::string image;
    if (!ValueInSubtype(object, value, frame, &image))
        at->Error(kOutOfRange, std::to_string(value.integer).c_str(), image.c_str());
}

// The element count of an array value: bits, a string, an array composite; -1 for another.
long long ValueLength(const GenericValue &value)
{
    if (value.kind == GenericValue::kBits || value.kind == GenericValue::kString) return static_cast<long long>(value.text.size());
    return value.kind == GenericValue::kComposite && value.ranged ? static_cast<long long>(value.elements.size()) : -1;
}

// An array actual of a generic whose subtype fixes its element count must have as many
// elements (reported at the actual); 0 when it has not.
unsigned CheckGenericLength(const VhdlIdDef *generic, const GenericValue &value, const VhdlTreeNode *actual, const Frame &frame)
{
    const long long given = ValueLength(value);
    long long expected = 0;
    if (!actual || given < 0 || UncertainAlternatives() || !ElementCount(generic, frame, &expected) || expected == given) return 1;
    actual->Error("expression has %d elements; formal '%s' expects %d", static_cast<int>(given), WrittenName(generic),
                  static_cast<int>(expected));
    return 0;
}

char VerilogBit(char c)
{
    switch (std::tolower(static_cast<unsigned char>(c))) {
    case '0':
    case 'l':
        return '0';
    case '1':
    case 'h':
        return '1';
    case 'z':
        return 'z';
    default:
        return 'x';
    }
}

// The time units of Verilog, each with its name in VHDL and its femtoseconds (their first
// letters differ).
const struct VerilogTimeUnit {
    const char *verilog, *vhdl;
    double femtoseconds;
} kVerilogTimeUnits[] = {{"fs", "fs", 1}, {"ps", "ps", 1e3}, {"ns", "ns", 1e6}, {"us", "us", 1e9}, {"ms", "ms", 1e12}, {"s", "sec", 1e15}};

// The number of femtoseconds in a time unit of a Verilog unit, by the unit's first letter
// (nanoseconds for another letter).
double FemtosecondsPer(char letter)
{
    for (const VerilogTimeUnit &unit : kVerilogTimeUnits)
        if (unit.verilog[0] == letter) return unit.femtoseconds;
    return 1e6;
}

// The value as Verilog text; a time in the time unit (its first letter) of the unit it is for.
// A composite is the concatenation of its elements, or their assignment pattern for an
// unpacked parameter (pattern set); empty when an element has no text.
std::string VerilogText(const GenericValue &value, char time_unit = 'n', unsigned pattern = 0)
{
    char buffer[64];
    switch (value.kind) {
    case GenericValue::kComposite: {
        std::string text = pattern ? "'{" : "{";
        for (size_t i = 0; i < value.elements.size(); i++) {
            // In a concatenation a boolean is one bit (an integer counts 32).
            const GenericValue &of = value.elements[i];
            const std::string element = !pattern && of.kind == GenericValue::kBoolean ? (of.integer ? "1'b1" : "1'b0")
                                                                                     : VerilogText(of, time_unit, pattern);
            if (element.empty()) return "";
            text += (i ? "," : "") + element;
        }
        return value.elements.empty() ? "" : text + "}";
    }
    case GenericValue::kPhysical: {
        const long long per = value.text == "time" ? static_cast<long long>(FemtosecondsPer(time_unit)) : 1;
        if (value.integer % per == 0) return std::to_string(value.integer / per);
        std::snprintf(buffer, sizeof buffer, "%.17g", static_cast<double>(value.integer) / static_cast<double>(per));
        return buffer;
    }
    case GenericValue::kInteger:
        std::snprintf(buffer, sizeof buffer, "%lld", value.integer);
        return buffer;
    case GenericValue::kBoolean:
        return value.integer ? "1" : "0";
    case GenericValue::kReal: {
        std::snprintf(buffer, sizeof buffer, "%.17g", value.real);
        std::string text = buffer;
        if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
        return text;
    }
    case GenericValue::kCharacter:
        if (IsBitCharacter(value.text[0])) return std::string("1'b") + VerilogBit(value.text[0]);
        break;
    case GenericValue::kBits: {
        if (value.text.empty()) return "";
        std::string text = std::to_string(value.text.size()) + "'b";
        for (char c : value.text) text += VerilogBit(c);
        return text;
    }
    default:
        break;
    }
    if (value.kind != GenericValue::kString && value.kind != GenericValue::kCharacter) return "";
    std::string text = "\"";
    for (char c : value.text) {
        if (c == '"' || c == '\\') text += '\\';
        text += c;
    }
    return text + "\"";
}

// The time unit of a Verilog timescale ("10ns/1ps"): *number its count (1 when none is
// written), *name the unit in VHDL, answered in femtoseconds; a unit of nanoseconds without a
// timescale.
double TimescaleUnit(const char *timescale, double *number, const char **name)
{
    const char *p = timescale ? timescale : "";
    while (*p == ' ' || *p == '\t') p++;
    double count = 0;
    unsigned digits = 0;
    for (; *p >= '0' && *p <= '9'; p++, digits++) count = count * 10 + (*p - '0');
    *number = digits ? count : 1;
    while (*p == ' ' || *p == '\t') p++;
    for (const VerilogTimeUnit &unit : kVerilogTimeUnits)
        if (std::strncmp(p, unit.verilog, std::strlen(unit.verilog)) == 0) {
            *name = unit.vhdl;
            return unit.femtoseconds;
        }
    *name = "ns";
    return 1e6;
}

// The shortest text of a real that reads back the same, as a VHDL real literal (a point in
// its mantissa).
std::string RealLiteral(double real)
{
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer - 1, real);
    *written.ptr = 0;
    std::string text = buffer;
    const size_t exponent = text.find_first_of("eE");
    if (text.find('.') == std::string::npos) text.insert(exponent == std::string::npos ? text.size() : exponent, ".0");
    return text;
}

// The value as a VHDL literal of its generic's type: a time in `unit_name` units of
// `unit_femtoseconds`; empty for a kind that has none.
std::string TimeLiteral(long long femtoseconds);

std::string VhdlLiteral(const GenericValue &value, double unit_femtoseconds, const char *unit_name)
{
    switch (value.kind) {
    case GenericValue::kComposite: {
        // A positional aggregate of the elements' literals (a time in its largest whole unit).
        std::string text = "(";
        for (size_t i = 0; i < value.elements.size(); i++) {
            const GenericValue &element = value.elements[i];
            const std::string literal = element.kind == GenericValue::kPhysical && element.text == "time"
                                            ? TimeLiteral(element.integer)
                                            : VhdlLiteral(element, unit_femtoseconds, unit_name);
            if (literal.empty()) return "";
            text += (i ? "," : "") + literal;
        }
        return text + ")";
    }
    case GenericValue::kInteger:
        return std::to_string(value.integer);
    case GenericValue::kReal:
        return RealLiteral(value.real);
    case GenericValue::kBoolean:
        return value.integer ? "true" : "false";
    case GenericValue::kCharacter:
        return "'" + value.text + "'";
    case GenericValue::kEnumeration:
        return value.text;
    case GenericValue::kPhysical: {
        const double count = static_cast<double>(value.integer) / unit_femtoseconds;
        std::string text = RealLiteral(count);
        // A whole number of units needs no point.
        if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
        return text + " " + unit_name;
    }
    case GenericValue::kBits:
    case GenericValue::kString: {
        std::string text = "\"";
        for (char c : value.text) {
            if (c == '"') text += '"';
            text += c;
        }
        return text + "\"";
    }
    default:
        return "";
    }
}

// ---- The instantiated unit of a statement ----

struct Binding {
    VhdlPrimaryUnit *entity = nullptr;  // a VHDL entity
    VeriModule *module = nullptr;       // or a Verilog unit
    VhdlIdDef *component = nullptr;     // the component instantiated, when one is
    const char *architecture = nullptr; // as written, or null
    const char *name = nullptr;         // the unit's name as written
    unsigned configuration = 0;         // a configuration is instantiated
    const VhdlConfigurationDecl *declaration = nullptr;  // that configuration, when analysed
    const VhdlBlockConfiguration *block = nullptr;       // the configuration of the entity's architecture
};

// The architecture name a block configuration names (its block specification's simple name).
const char *BlockName(const VhdlBlockConfiguration *block) { return block ? block->BlockName() : nullptr; }

// A configuration stands for its entity, with the architecture and block configuration it
// gives; 0 when its entity is no analysed VHDL entity.
unsigned ResolveConfiguration(const VhdlConfigurationDecl *configuration, Binding *binding)
{
    const VhdlIdDef *id = configuration ? configuration->Id() : nullptr;
    const VhdlIdDef *entity = id ? id->GetEntityId() : nullptr;
    VhdlPrimaryUnit *unit = entity && entity->IsEntity() ? entity->GetPrimaryUnit() : nullptr;
    if (!unit || unit->IsConvertedFromVerilog()) return 0;
    binding->entity = unit;
    binding->configuration = 0;
    binding->declaration = configuration;
    binding->block = configuration->GetBlockConfiguration();
    binding->architecture = BlockName(binding->block);
    return 1;
}

VhdlLibrary *LibraryNamed(const char *name)
{
    if (!name || SameName(name, "work")) return vhdl_file::GetWorkLib();
    return vhdl_file::GetLibrary(name, 0);
}

// The unit a name denotes: an instantiated unit or an entity aspect of a binding indication
// (kind: the keyword written before the name, 0 for none).
void BindingOfName(VhdlName *name, unsigned kind, const VhdlScope *scope, Binding *binding)
{
    if (const VhdlIndexedName *indexed = dynamic_cast<const VhdlIndexedName *>(name)) {
        const Array *list = indexed->GetAssocList();
        const VhdlDiscreteRange *first = list && list->Size() ? static_cast<const VhdlDiscreteRange *>(list->At(0)) : nullptr;
        binding->architecture = first ? first->Name() : nullptr;
        name = indexed->GetPrefix();
    }
    const char *library = nullptr;
    if (const VhdlSelectedName *selected = dynamic_cast<const VhdlSelectedName *>(name)) {
        library = selected->GetPrefix() ? selected->GetPrefix()->Name() : nullptr;
        name = selected->GetSuffix();
    }
    binding->name = name ? name->Name() : nullptr;
    if (!binding->name) return;
    if (kind == VhdlTokenCode::VHDL_CONFIGURATION) {
        binding->configuration = 1;
        VhdlLibrary *vhdl = LibraryNamed(library);
        ResolveConfiguration(dynamic_cast<const VhdlConfigurationDecl *>(vhdl ? vhdl->GetPrimUnit(binding->name, 1, 1) : nullptr),
                             binding);
        return;
    }
    if (kind != VhdlNode::EntityToken && scope) {
        VhdlIdDef *component = name->GetId();
        if (!component || !component->IsComponent()) component = name->FindByName(scope);
        if (component && component->IsComponent()) binding->component = component;
    }
    VhdlLibrary *vhdl = LibraryNamed(library);
    VhdlPrimaryUnit *unit = vhdl ? vhdl->GetPrimUnit(binding->name, 1, 1) : nullptr;
    const VhdlIdDef *id = unit ? unit->Id() : nullptr;
    if (unit && id && id->IsEntity() && !unit->IsConvertedFromVerilog()) {
        binding->entity = unit;
        return;
    }
    if (id && id->IsConfiguration()) {
        binding->configuration = 1;
        ResolveConfiguration(dynamic_cast<const VhdlConfigurationDecl *>(unit), binding);
        return;
    }
    binding->module = vhdl_file::GetVerilogModule(library ? library : "work", binding->name, 0);
}

// The entity a use clause of the units' context clauses makes directly visible under the
// name (use L.name or use L.all, L a library other than work), the first in their order; null
// when none does. That entity is a component's default binding before the work library's.
VhdlPrimaryUnit *VisibleEntity(const char *name, const VhdlDesignUnit *const *units, unsigned count)
{
    for (unsigned u = 0; name && u < count; u++) {
        const Array *items = units[u] ? units[u]->GetContextClause() : nullptr;
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VhdlUseClause *use = dynamic_cast<const VhdlUseClause *>(static_cast<VhdlDeclaration *>(items->At(i)));
            const Array *names = use ? use->GetSelectedNames() : nullptr;
            for (unsigned j = 0; names && j < names->Size(); j++) {
                const VhdlSelectedName *selected = dynamic_cast<const VhdlSelectedName *>(static_cast<VhdlName *>(names->At(j)));
                const VhdlName *prefix = selected ? selected->GetPrefix() : nullptr;
                const VhdlName *suffix = selected ? selected->GetSuffix() : nullptr;
                if (!dynamic_cast<const VhdlIdRef *>(prefix) || !suffix || SameName(prefix->Name(), "work")) continue;
                if (!dynamic_cast<const VhdlAll *>(suffix) && !SameName(suffix->Name(), name)) continue;
                VhdlLibrary *library = vhdl_file::GetLibrary(prefix->Name(), 0);
                VhdlPrimaryUnit *unit = library ? library->GetPrimUnit(name, 1, 1) : nullptr;
                const VhdlIdDef *id = unit ? unit->Id() : nullptr;
                if (id && id->IsEntity() && !unit->IsConvertedFromVerilog()) return unit;
            }
        }
    }
    return nullptr;
}

// The unit the statement instantiates: the entity or Verilog unit it names, or for a component
// the entity of the component's name in the work library, else the Verilog unit of that name.
Binding BindingOf(const VhdlComponentInstantiationStatement *statement, const VhdlScope *scope)
{
    Binding binding;
    VhdlName *name = statement->GetInstantiatedUnit();
    unsigned kind = 0;
    if (const VhdlInstantiatedUnit *unit = dynamic_cast<const VhdlInstantiatedUnit *>(name)) {
        kind = unit->GetEntityClass();
        name = unit->GetName();
    }
    BindingOfName(name, kind, scope, &binding);
    return binding;
}

// Whether the instantiation list of a configuration specification names the label: 1 by the
// label or by 'all', 2 by 'others', 0 not.
unsigned ListNames(const VhdlComponentSpec *spec, const VhdlIdDef *label)
{
    const Array *list = spec ? spec->GetInstantiationLabels() : nullptr;
    for (unsigned i = 0; list && label && i < list->Size(); i++) {
        const VhdlDiscreteRange *item = static_cast<const VhdlDiscreteRange *>(list->At(i));
        if (dynamic_cast<const VhdlAll *>(item)) return 1;
        if (dynamic_cast<const VhdlOthers *>(item)) return 2;
        if (item && SameName(item->Name(), label->Name())) return 1;
    }
    return 0;
}

// Whether the specification is one for the component.
unsigned SpecifiesComponent(const VhdlComponentSpec *spec, const VhdlIdDef *component)
{
    const VhdlName *name = spec ? spec->GetComponentName() : nullptr;
    if (!name || !component) return 0;
    if (name->GetId()) return name->GetId() == component ? 1 : 0;
    return SameName(name->Name(), component->Name());
}

// The component configuration of the block configuration that configures the instance of the
// component with the label: one naming the label or 'all', else one for 'others'.
const VhdlComponentConfiguration *ComponentConfigurationFor(const VhdlBlockConfiguration *block, const VhdlIdDef *component,
                                                            const VhdlIdDef *label)
{
    const Array *items = block ? block->GetConfigurationItems() : nullptr;
    const VhdlComponentConfiguration *others = nullptr;
    for (unsigned i = 0; items && component && i < items->Size(); i++) {
        const VhdlComponentConfiguration *item =
            dynamic_cast<const VhdlComponentConfiguration *>(static_cast<VhdlConfigurationItem *>(items->At(i)));
        if (!item || !SpecifiesComponent(item->GetComponentSpec(), component)) continue;
        const unsigned named = ListNames(item->GetComponentSpec(), label);
        if (named == 1) return item;
        if (named == 2 && !others) others = item;
    }
    return others;
}

// Whether the index specification of a block configuration (g(2), g(1 to 3)) names the
// iteration value: Truth::kUnknown when its bounds cannot be computed.
Truth IndexNames(const VhdlDiscreteRange *index, long long value, const Frame &frame)
{
    GenericValue left, right;
    if (const VhdlRange *range = dynamic_cast<const VhdlRange *>(index)) {
        if (!Evaluate(range->GetLeftExpression(), frame, &left, 0) || !Evaluate(range->GetRightExpression(), frame, &right, 0) ||
            left.kind != GenericValue::kInteger || right.kind != GenericValue::kInteger)
            return Truth::kUnknown;
        const long long low = range->GetDir() == VHDL_TO ? left.integer : right.integer;
        const long long high = range->GetDir() == VHDL_TO ? right.integer : left.integer;
        return value >= low && value <= high ? Truth::kTrue : Truth::kFalse;
    }
    if (!index || !Evaluate(index, frame, &left, 0) || left.kind != GenericValue::kInteger) return Truth::kUnknown;
    return left.integer == value ? Truth::kTrue : Truth::kFalse;
}

// The one index specification of an indexed block specification, or null.
const VhdlDiscreteRange *IndexOf(const VhdlBlockConfiguration *block)
{
    const VhdlIndexedName *indexed = block ? dynamic_cast<const VhdlIndexedName *>(block->GetBlockSpec()) : nullptr;
    const Array *list = indexed ? indexed->GetAssocList() : nullptr;
    return list && list->Size() == 1 ? static_cast<const VhdlDiscreteRange *>(list->At(0)) : nullptr;
}

// The block configuration of the block configuration that configures the block or generate
// statement with the label. For an iteration of a for-generate (value given) one whose index
// specification names the value is taken before one for the whole statement; one for other
// values does not apply. Without a value a generate's is taken by its label, whatever index
// or alternative it names.
const VhdlBlockConfiguration *BlockConfigurationFor(const VhdlBlockConfiguration *block, const VhdlIdDef *label,
                                                    const long long *value = nullptr, const Frame *frame = nullptr)
{
    const Array *items = block ? block->GetConfigurationItems() : nullptr;
    const VhdlBlockConfiguration *whole = nullptr;
    for (unsigned i = 0; items && label && i < items->Size(); i++) {
        const VhdlBlockConfiguration *item =
            dynamic_cast<const VhdlBlockConfiguration *>(static_cast<VhdlConfigurationItem *>(items->At(i)));
        if (!item || !SameName(BlockName(item), label->Name())) continue;
        if (!value || !frame) return item;
        if (!dynamic_cast<const VhdlIndexedName *>(item->GetBlockSpec())) {
            if (!whole) whole = item;
            continue;
        }
        if (IndexNames(IndexOf(item), *value, *frame) == Truth::kTrue) return item;
    }
    return whole;
}

// The binding indication of the configuration specification of the declarative part that
// applies to the instance of the component with the label: one naming the label or 'all',
// else one for 'others'; null when none does.
const VhdlBindingIndication *ConfigSpecFor(const Array *decls, const VhdlIdDef *component, const VhdlIdDef *label)
{
    const VhdlBindingIndication *others = nullptr;
    for (unsigned i = 0; decls && component && i < decls->Size(); i++) {
        const VhdlConfigurationSpec *spec =
            dynamic_cast<const VhdlConfigurationSpec *>(static_cast<VhdlDeclaration *>(decls->At(i)));
        if (!spec || !SpecifiesComponent(spec->GetComponentSpec(), component)) continue;
        const unsigned named = ListNames(spec->GetComponentSpec(), label);
        if (named == 1) return spec->GetBindingIndication();
        if (named == 2 && !others) others = spec->GetBindingIndication();
    }
    return others;
}

// The actual the generic map gives the formal (by name, else by its position), or null.
const VhdlDiscreteRange *ActualFor(const Array *map, const char *formal, unsigned position)
{
    for (unsigned i = 0; map && i < map->Size(); i++) {
        VhdlDiscreteRange *element = static_cast<VhdlDiscreteRange *>(map->At(i));
        if (!element) continue;
        const VhdlName *name = element->FormalPart();
        if (element->IsNamedAssociation()) {
            if (name && SameName(name->Name(), formal)) return element->IsOpen() ? nullptr : element->ActualPart();
        } else if (i == position) {
            return element->IsOpen() ? nullptr : element->ActualPart();
        }
    }
    return nullptr;
}

// The values of the generics (identifiers) from the map, evaluated in the frame; a generic
// without actual takes its default, evaluated among the values before it (defaults_in_own)
// or in the frame. A value that cannot be computed is unknown. The frame made looks names up
// in the scope given. Values outside their generics' ranges are reported unless quiet.
Frame GenericValues(const Array *generics, const Array *map, const Frame &frame, unsigned defaults_in_own,
                    const VhdlScope *scope = nullptr, unsigned quiet = 0)
{
    Frame own;
    own.ids = generics;
    own.scope = scope;
    for (unsigned i = 0; generics && i < generics->Size(); i++) {
        const VhdlIdDef *generic = static_cast<const VhdlIdDef *>(generics->At(i));
        GenericValue value;
        const VhdlDiscreteRange *actual = generic ? ActualFor(map, generic->Name(), i) : nullptr;
        const VhdlDiscreteRange *given = actual ? actual : generic ? generic->GetDefaultValue() : nullptr;
        const Frame &where = actual || !defaults_in_own ? frame : own;
        // An aggregate fills the generic's index range, computed among the values before it.
        if (const VhdlAggregate *aggregate = dynamic_cast<const VhdlAggregate *>(given))
            EvaluateAggregate(aggregate, generic, where, own, &value, 0);
        else if (given)
            Evaluate(given, where, &value, 0);
        ApplyType(generic, &value);
        FitIndexRange(generic, own, &value);
        if (!quiet) CheckValueInSubtype(generic, value, given, own);
        if (!quiet && actual) CheckGenericLength(generic, value, actual, own);
        own.values.push_back(value);
    }
    return own;
}

// Constant indices and slice bounds of array objects must lie in the objects' index ranges
// under the generic values (a null slice is legal). The expression is scanned with a stack of
// its operands, so a long operator chain takes no stack.
void CheckIndices(const VhdlDiscreteRange *expr, const Frame &frame)
{
    std::vector<const VhdlDiscreteRange *> pending;
    if (expr && !UncertainAlternatives()) pending.push_back(expr);
    while (!pending.empty()) {
        const VhdlDiscreteRange *node = pending.back();
        pending.pop_back();
        if (const VhdlOperator *op = dynamic_cast<const VhdlOperator *>(node)) {
            if (op->GetLeftExpression()) pending.push_back(op->GetLeftExpression());
            if (op->GetRightExpression()) pending.push_back(op->GetRightExpression());
            continue;
        }
        const VhdlIndexedName *indexed = dynamic_cast<const VhdlIndexedName *>(node);
        if (!indexed) continue;
        const Array *list = indexed->GetAssocList();
        for (unsigned i = 0; list && i < list->Size(); i++)
            if (const VhdlDiscreteRange *element = static_cast<const VhdlDiscreteRange *>(list->At(i))) pending.push_back(element);
        const VhdlName *prefix = indexed->GetPrefix();
        // Names are not resolved by analysis: an unresolved one is looked up from the scope.
        const VhdlIdDef *object = prefix ? prefix->GetId() : nullptr;
        if (!object && prefix && frame.scope && dynamic_cast<const VhdlIdRef *>(prefix)) object = prefix->FindByName(frame.scope);
        if (!object || object->IsSubprogram() || object->IsType() || object->IsSubtype()) continue;
        if (!object->IsConstant() && !object->IsSignal() && !object->IsVariable()) continue;
        if (!list || list->Size() != 1 || !object->Type() || !object->Type()->IsArrayType()) continue;
        const VhdlRange *range = dynamic_cast<const VhdlRange *>(object->GetIndexRange(0));
        const VhdlDiscreteRange *index = static_cast<const VhdlDiscreteRange *>(list->At(0));
        if (!range || !index || index->IsNamedAssociation()) continue;
        // The index range is read where it is declared: the object's own indication or its type.
        const VhdlTreeNode *own_indication = object->GetSubtypeIndication();
        const VhdlSubtypeIndication *indication = dynamic_cast<const VhdlSubtypeIndication *>(own_indication);
        const unsigned own = indication && indication->GetIndexRange(0) == range ? 1 : 0;
        const Frame bounds = FrameOfDeclaration(own ? object : object->Type(), frame);
        std::string image;
        if (const VhdlRange *slice = dynamic_cast<const VhdlRange *>(index)) {
            GenericValue left, right;
            if (!Evaluate(slice->GetLeftExpression(), frame, &left, 0) || !Evaluate(slice->GetRightExpression(), frame, &right, 0)) continue;
            if (left.kind != GenericValue::kInteger || right.kind != GenericValue::kInteger) continue;
            const unsigned downto = slice->GetDir() == VHDL_DOWNTO ? 1 : 0;
            if (downto ? left.integer < right.integer : right.integer < left.integer) continue;
            if (!RangeContains(range, bounds, left.integer, &image))
                slice->Error("left bound of slice is outside its index type range");
            else if (!RangeContains(range, bounds, right.integer, &image))
                slice->Error("right bound of slice is outside its index type range");
            continue;
        }
        GenericValue value;
        if (!Evaluate(index, frame, &value, 0) || value.kind != GenericValue::kInteger) continue;
        if (!RangeContains(range, bounds, value.integer, &image))
            index->Error("index value %s is out of range %s", std::to_string(value.integer).c_str(), image.c_str());
    }
}

// ---- Port widths ----

// The number of elements of an integer range computed in the frame; 0 when a bound is not
// known (a null range has 0 elements and counts as known).
unsigned RangeLength(const VhdlRange *range, const Frame &frame, long long *count)
{
    GenericValue left, right;
    if (!range || !Evaluate(range->GetLeftExpression(), frame, &left, 0) || !Evaluate(range->GetRightExpression(), frame, &right, 0) ||
        left.kind != GenericValue::kInteger || right.kind != GenericValue::kInteger)
        return 0;
    const long long length = range->GetDir() == VHDL_TO ? right.integer - left.integer + 1 : left.integer - right.integer + 1;
    *count = length > 0 ? length : 0;
    return 1;
}

// The number of elements of an array object whose own subtype indication constrains one
// index by a range, computed in the frame given; else, when its type is known to be a
// one-dimensional array, of its type's range where the type declares it. 0 when not known.
unsigned ElementCount(const VhdlIdDef *object, const Frame &frame, long long *count)
{
    if (!object) return 0;
    for (const auto &[port, length] : frame.port_lengths)
        if (port == object) {
            *count = length;
            return 1;
        }
    if (const VhdlIndexedName *constraint = VhdlName::IndexConstraintOf(object->GetSubtypeIndication())) {
        const Array *list = constraint->GetAssocList();
        if (!list || list->Size() != 1) return 0;
        return RangeLength(dynamic_cast<const VhdlRange *>(static_cast<const VhdlDiscreteRange *>(list->At(0))), frame, count);
    }
    const VhdlIdDef *type = object->Type();
    if (!type || !type->IsArrayType() || type->NumOfDimensions() != 1) return 0;
    return RangeLength(dynamic_cast<const VhdlRange *>(object->GetIndexRange(0)), FrameOfDeclaration(type, frame), count);
}

// The number of elements of an actual that is a whole array object or a slice of one; 0 when
// not known (any other expression).
unsigned ActualElementCount(const VhdlDiscreteRange *actual, const Frame &frame, long long *count)
{
    const VhdlIndexedName *indexed = dynamic_cast<const VhdlIndexedName *>(actual);
    const VhdlName *name = indexed ? indexed->GetPrefix() : dynamic_cast<const VhdlIdRef *>(actual);
    const VhdlIdDef *object = name ? name->GetId() : nullptr;
    if (!object && name && frame.scope && dynamic_cast<const VhdlIdRef *>(name)) object = name->FindByName(frame.scope);
    if (!object || object->IsSubprogram() || object->IsType() || object->IsSubtype()) return 0;
    if (!object->IsConstant() && !object->IsSignal() && !object->IsVariable()) return 0;
    if (!indexed) return ElementCount(object, FrameOfDeclaration(object, frame), count);
    // A range as the one index is a slice.
    const Array *list = indexed->GetAssocList();
    const VhdlIdDef *type = object->Type();
    if (!list || list->Size() != 1 || (type && (!type->IsArrayType() || type->NumOfDimensions() != 1))) return 0;
    return RangeLength(dynamic_cast<const VhdlRange *>(static_cast<const VhdlDiscreteRange *>(list->At(0))), frame, count);
}

// The port an association element is for: the port of its formal's name, or the one at its
// position. Null when there is none.
template <class Port>
const Port *AssociatedPort(VhdlDiscreteRange *element, unsigned position, const Array *ports)
{
    if (!element->IsNamedAssociation()) return position < ports->Size() ? static_cast<const Port *>(ports->At(position)) : nullptr;
    const VhdlName *formal = dynamic_cast<const VhdlIdRef *>(element->FormalPart());
    for (unsigned j = 0; formal && j < ports->Size(); j++) {
        const Port *candidate = static_cast<const Port *>(ports->At(j));
        if (candidate && SameName(candidate->Name(), formal->Name())) return candidate;
    }
    return nullptr;
}

// An actual of a port map that is a whole array object or a slice of one must have as many
// elements as its formal, a whole port of the ports given (their ranges computed in the
// formals' frame; the actuals' in the instance's). 0 when one has not.
unsigned CheckPortWidths(const Array *map, const Array *ports, const Frame &formals, const Frame &actuals)
{
    unsigned ok = 1;
    for (unsigned i = 0; map && ports && !UncertainAlternatives() && i < map->Size(); i++) {
        VhdlDiscreteRange *element = static_cast<VhdlDiscreteRange *>(map->At(i));
        if (!element || element->IsOpen()) continue;
        const VhdlIdDef *port = AssociatedPort<VhdlIdDef>(element, i, ports);
        const VhdlDiscreteRange *actual = element->ActualPart();
        long long expected = 0, given = 0;
        if (!actual || actual->IsOpen() || !ElementCount(port, formals, &expected) || !ActualElementCount(actual, actuals, &given) ||
            expected == given)
            continue;
        actual->Error("expression has %d elements; formal '%s' expects %d", static_cast<int>(given), WrittenName(port),
                      static_cast<int>(expected));
        ok = 0;
    }
    return ok;
}

// The element counts of the entity's unconstrained ports (the entity's frame): an instance's
// actual gives each its count, through the component's port of its name when a component is
// instantiated (whose own constraint, under the component's values, counts first).
void SizeOpenPorts(const VhdlIdDef *entity_id, const Array *map, const VhdlIdDef *component, const Frame &component_values,
                   const Frame &actuals, Frame *frame)
{
    const Array *ports = entity_id ? entity_id->GetPorts() : nullptr;
    const Array *formals = component ? component->GetPorts() : ports;
    for (unsigned p = 0; ports && formals && p < ports->Size(); p++) {
        const VhdlIdDef *port = static_cast<const VhdlIdDef *>(ports->At(p));
        long long count = 0;
        if (!port || ElementCount(port, *frame, &count)) continue;
        const VhdlIdDef *formal = component ? nullptr : port;
        for (unsigned j = 0; !formal && j < formals->Size(); j++) {
            const VhdlIdDef *candidate = static_cast<const VhdlIdDef *>(formals->At(j));
            if (candidate && SameName(candidate->Name(), port->Name())) formal = candidate;
        }
        if (!formal) continue;
        unsigned known = component && ElementCount(formal, component_values, &count);
        for (unsigned i = 0; !known && map && i < map->Size(); i++) {
            VhdlDiscreteRange *element = static_cast<VhdlDiscreteRange *>(map->At(i));
            if (!element || element->IsOpen() || AssociatedPort<VhdlIdDef>(element, i, formals) != formal) continue;
            const VhdlDiscreteRange *actual = element->ActualPart();
            known = actual && !actual->IsOpen() && ActualElementCount(actual, actuals, &count);
        }
        if (known) frame->port_lengths.emplace_back(port, count);
    }
}

// The one packed range of a Verilog object, its bounds evaluated in its unit (literals only,
// as the unit's VHDL view takes them, when literal_only is set); 0 when not known.
unsigned VerilogPackedRange(const VeriIdDef *id, IndexBounds *bounds, unsigned literal_only = 0)
{
    const VeriDataType *type = id && !id->GetDimensions() ? id->GetDataType() : nullptr;
    const VeriRange *packed = type && type->GetClassId() == ID_VeriDataType ? type->GetDimensions() : nullptr;
    if (!packed || packed->GetNext() || !packed->GetLeft() || !packed->GetRight()) return 0;
    if (literal_only && (!packed->GetLeft()->IsConst() || !packed->GetRight()->IsConst())) return 0;
    VeriBaseValue *left = packed->GetLeft()->StaticEvaluate(0, nullptr, nullptr, 1);
    VeriBaseValue *right = left ? packed->GetRight()->StaticEvaluate(0, nullptr, nullptr, 1) : nullptr;
    const auto number = [](const VeriBaseValue *v) {
        return v && (v->Type() == VeriBaseValue::INTEGER || v->Type() == VeriBaseValue::BASED_NUMBER) && !v->HasXZ();
    };
    const unsigned known = number(left) && number(right) ? 1 : 0;
    if (known) {
        const long long l = left->Long(), r = right->Long();
        bounds->left = l;
        bounds->ascending = l <= r ? 1 : 0;
        bounds->count = (l > r ? l - r : r - l) + 1;
    }
    delete left;
    delete right;
    return known;
}

// The bits of a port of a statically elaborated Verilog unit with one packed range, its bounds
// evaluated in the unit (a copy's parameters hold its values); 0 when not known.
long long VerilogPortWidth(const VeriIdDef *port)
{
    IndexBounds bounds;
    return VerilogPackedRange(port, &bounds) ? bounds.count : 0;
}

// The bits of a VHDL port of one-bit elements (bit, boolean, std_ulogic and std_logic, and
// their vectors), told by its type mark (the ports of a component declaration have no
// resolved type): 1 for a scalar, the element count of a vector computed in the frame; 0
// when not known or of other elements.
long long VhdlPortBits(const VhdlIdDef *port, const Frame &frame)
{
    const VhdlTreeNode *indication = port ? port->GetSubtypeIndication() : nullptr;
    const VhdlIndexedName *constrained = VhdlName::IndexConstraintOf(indication);
    const VhdlName *mark = constrained ? constrained->GetPrefix() : dynamic_cast<const VhdlName *>(indication);
    const VhdlIdDef *type = port ? port->Type() : nullptr;
    const std::string name = Lowered(mark && mark->Name() ? mark->Name() : type ? type->Name() : nullptr);
    if (name == "bit" || name == "boolean" || name == "std_ulogic" || name == "std_logic") return 1;
    if (name != "bit_vector" && name != "std_ulogic_vector" && name != "std_logic_vector") return 0;
    long long count = 0;
    return ElementCount(port, frame, &count) ? count : 0;
}

// The bits of a Verilog port: its packed range's, 1 for a net or variable of one bit (no
// dimensions, no type or a plain wire, reg or logic); 0 when not known.
long long VerilogPortBits(const VeriIdDef *port)
{
    if (!port || port->GetDimensions()) return 0;
    if (const long long bits = VerilogPortWidth(port)) return bits;
    const VeriDataType *type = port->GetDataType();
    if (!type) return 1;
    if (type->GetClassId() != ID_VeriDataType || type->GetDimensions()) return 0;
    const unsigned token = type->GetType();
    return !token || token == VERI_WIRE || token == VERI_REG || token == VERI_LOGIC || token == VERI_TRI ? 1 : 0;
}

// ---- Generate statements under the generic values ----

unsigned SameValue(const GenericValue &a, const GenericValue &b)
{
    if (a.kind != b.kind || a.integer != b.integer || a.real != b.real || a.text != b.text || a.elements.size() != b.elements.size() ||
        a.ranged != b.ranged || (a.ranged && (a.first != b.first || a.ascending != b.ascending)))
        return 0;
    for (size_t i = 0; i < a.elements.size(); i++)
        if (!SameValue(a.elements[i], b.elements[i])) return 0;
    return 1;
}

// Whether two frames of one entity give its generics the same values (unknown ones alike).
unsigned SameValues(const Frame &a, const Frame &b)
{
    if (a.values.size() != b.values.size()) return 0;
    for (size_t i = 0; i < a.values.size(); i++)
        if (!SameValue(a.values[i], b.values[i])) return 0;
    return 1;
}

Truth ConditionOf(const VhdlDiscreteRange *condition, const Frame &frame)
{
    GenericValue value;
    if (!Evaluate(condition, frame, &value, 0) || value.kind != GenericValue::kBoolean) return Truth::kUnknown;
    return value.integer ? Truth::kTrue : Truth::kFalse;
}

// Whether one choice of a case-generate alternative covers the value.
Truth ChoiceCovers(const VhdlDiscreteRange *choice, const GenericValue &value, const Frame &frame)
{
    if (!choice) return Truth::kUnknown;
    if (dynamic_cast<const VhdlOthers *>(choice)) return Truth::kTrue;
    if (const VhdlRange *range = dynamic_cast<const VhdlRange *>(choice)) {
        GenericValue left, right;
        if (value.kind != GenericValue::kInteger || !Evaluate(range->GetLeftExpression(), frame, &left, 0) ||
            !Evaluate(range->GetRightExpression(), frame, &right, 0) || left.kind != GenericValue::kInteger ||
            right.kind != GenericValue::kInteger)
            return Truth::kUnknown;
        const long long low = range->GetDir() == VHDL_TO ? left.integer : right.integer;
        const long long high = range->GetDir() == VHDL_TO ? right.integer : left.integer;
        return low <= value.integer && value.integer <= high ? Truth::kTrue : Truth::kFalse;
    }
    GenericValue own;
    if (!Evaluate(choice, frame, &own, 0) || own.kind != value.kind) return Truth::kUnknown;
    // Bits and strings are told by their elements (a variable's carry its bounds).
    if (own.kind == GenericValue::kBits || own.kind == GenericValue::kString) return own.text == value.text ? Truth::kTrue : Truth::kFalse;
    return SameValue(own, value) ? Truth::kTrue : Truth::kFalse;
}

// Whether the alternative's choices cover the case-generate expression's value.
Truth AlternativeCovers(const VhdlGenerateStatement *alternative, const GenericValue &value, const Frame &frame)
{
    const VhdlCaseItemScheme *scheme = alternative ? dynamic_cast<const VhdlCaseItemScheme *>(alternative->GetScheme()) : nullptr;
    const Array *choices = scheme ? scheme->GetChoices() : nullptr;
    if (!choices) return Truth::kUnknown;
    Truth covers = Truth::kFalse;
    for (unsigned i = 0; i < choices->Size(); i++) {
        const Truth one = ChoiceCovers(static_cast<const VhdlDiscreteRange *>(choices->At(i)), value, frame);
        if (one == Truth::kTrue) return one;
        if (one == Truth::kUnknown) covers = one;
    }
    return covers;
}

// The bounds of a for scheme's range: a range with integer bounds, 'range or 'reverse_range of
// an array object whose own subtype indication constrains its one index by a range, or the
// name of an integer subtype with a range; 0 when they are not known.
unsigned ForRange(const VhdlForScheme *loop, const Frame &frame, long long *left, long long *right, unsigned *ascending)
{
    const VhdlDiscreteRange *given = loop ? loop->GetRange() : nullptr;
    const VhdlRange *range = dynamic_cast<const VhdlRange *>(given);
    Frame bounds = frame;
    unsigned reverse = 0;
    const VhdlName *name = dynamic_cast<const VhdlName *>(given);
    if (!range && name) {
        const VhdlAttributeName *attribute = dynamic_cast<const VhdlAttributeName *>(given);
        const VhdlName *named = attribute ? attribute->GetPrefix() : name;
        const VhdlIdDef *id = named ? named->GetId() : nullptr;
        if (!id && named && frame.scope && dynamic_cast<const VhdlIdRef *>(named)) id = named->FindByName(frame.scope);
        if (!id) return 0;
        if (attribute) {
            const std::string which = Lowered(attribute->GetDesignator() ? attribute->GetDesignator()->Name() : nullptr);
            if ((which != "range" && which != "reverse_range") || attribute->GetExpression()) return 0;
            if (!id->IsConstant() && !id->IsSignal() && !id->IsVariable()) return 0;
            reverse = which == "reverse_range" ? 1 : 0;
            const VhdlIndexedName *constraint = VhdlName::IndexConstraintOf(id->GetSubtypeIndication());
            const Array *list = constraint ? constraint->GetAssocList() : nullptr;
            if (!constraint) {
                // An unconstrained object: the index range of its value.
                GenericValue value;
                long long low = 0, high = 0;
                unsigned up = 1;
                if (!Evaluate(named, frame, &value, 0) || !ArrayValueRange(named, value, frame, &low, &high, &up)) return 0;
                *left = reverse ? high : low;
                *right = reverse ? low : high;
                *ascending = up != reverse ? 1 : 0;
                return 1;
            }
            if (!list || list->Size() != 1) return 0;
            range = dynamic_cast<const VhdlRange *>(static_cast<const VhdlDiscreteRange *>(list->At(0)));
            bounds = FrameOfDeclaration(id, frame);
        } else if (id->IsType() || id->IsSubtype()) {
            // The range its own declaration gives: subtype s is t range l to r, or
            // type t is range l to r.
            const VhdlDeclaration *decl = id->GetDecl();
            const VhdlFullTypeDecl *full = dynamic_cast<const VhdlFullTypeDecl *>(decl);
            const VhdlScalarTypeDef *scalar = full ? dynamic_cast<const VhdlScalarTypeDef *>(full->GetTypeDef()) : nullptr;
            const VhdlExplicitSubtypeIndication *constrained =
                decl && !full ? dynamic_cast<const VhdlExplicitSubtypeIndication *>(decl->GetSubtypeIndication()) : nullptr;
            range = scalar ? dynamic_cast<const VhdlRange *>(scalar->GetRangeConstraint())
                    : constrained ? dynamic_cast<const VhdlRange *>(constrained->GetRangeConstraint())
                                  : nullptr;
            bounds = FrameOfDeclaration(id, frame);
        }
    }
    GenericValue low, high;
    if (!range || !Evaluate(range->GetLeftExpression(), bounds, &low, 0) || !Evaluate(range->GetRightExpression(), bounds, &high, 0) ||
        low.kind != GenericValue::kInteger || high.kind != GenericValue::kInteger)
        return 0;
    *left = reverse ? high.integer : low.integer;
    *right = reverse ? low.integer : high.integer;
    *ascending = (range->GetDir() == VHDL_TO) != (reverse != 0) ? 1 : 0;
    return 1;
}

// Whether a generate statement's body is there under the generic values: an if scheme by its
// condition, a for scheme over integer bounds by whether its range is empty.
Truth SchemeGenerates(const VhdlIterScheme *scheme, const Frame &frame)
{
    if (const VhdlIfScheme *alternative = dynamic_cast<const VhdlIfScheme *>(scheme))
        return alternative->GetCondition() ? ConditionOf(alternative->GetCondition(), frame) : Truth::kTrue;
    long long left = 0, right = 0;
    unsigned ascending = 0;
    if (!ForRange(dynamic_cast<const VhdlForScheme *>(scheme), frame, &left, &right, &ascending)) return Truth::kUnknown;
    const unsigned empty = ascending ? left > right : left < right;
    return empty ? Truth::kFalse : Truth::kTrue;
}

// ---- The walk ----

// Asked from a frame of its own, below the caller's.
__attribute__((noinline)) unsigned RoomBelow() { return VeriNode::StackHasRoom(); }

// The entities being walked, counted across the walks of one design: an entity a Verilog
// instance names starts a walk of its own below the walk that reached that Verilog unit, and
// the depth limit is one for the whole chain of VHDL levels.
unsigned &OpenEntityLevels()
{
    static unsigned levels = 0;
    return levels;
}

// The limit of nested entity levels.
unsigned EntityDepthLimit()
{
    const int limit = RuntimeVariables::GetInt("vhdl_max_hierarchy_depth");
    return limit > 0 ? static_cast<unsigned>(limit) : 1000;
}

// ---- Calls of pure functions ----

// The calls under way and the statements they ran since the outermost call began: both are
// bounded, so that a recursion or loop without end stops with an error.
struct CallBudget {
    unsigned depth = 0;
    unsigned long long steps = 0;
    unsigned failed = 0;  // an error was reported: the calls around give up silently
    // Evaluations of an array name whose index range is read (its bounds, an element, a
    // slice): the results of calls keep their bounds also outside any call, so a constant of an
    // unconstrained type initialised by a call is placed by the result's range.
    unsigned bounds_read = 0;
};

CallBudget &Budget()
{
    static CallBudget budget;
    return budget;
}

unsigned BoundsRead() { return Budget().bounds_read; }

// The value of an array name whose index range the caller reads (see CallBudget::bounds_read).
unsigned EvaluateRanged(const VhdlName *name, const Frame &frame, GenericValue *out, unsigned depth)
{
    CallBudget &budget = Budget();
    budget.bounds_read++;
    const unsigned ok = Evaluate(name, frame, out, depth);
    budget.bounds_read--;
    return ok;
}

constexpr unsigned kCallDepth = 1000;

unsigned LoopLimit()
{
    const int limit = RuntimeVariables::GetInt("vhdl_loop_limit");
    return limit > 0 ? static_cast<unsigned>(limit) : 10000;
}

// The variables and parameters of a function being run.
struct Locals {
    Array ids{4};
    Frame frame;
    const VhdlIdDef *function = nullptr;

    Locals() { frame.ids = &ids; }
    void Drop()
    {
        ids.RemoveLast();
        frame.values.pop_back();
    }
    void Add(const VhdlIdDef *id, const GenericValue &value)
    {
        ids.InsertLast(const_cast<VhdlIdDef *>(id));
        frame.values.push_back(value);
    }
    GenericValue *Find(const VhdlIdDef *id, const char *name)
    {
        return const_cast<GenericValue *>(frame.Find(id, name));
    }
    // The variable or parameter a name denotes (by its text when the analysis left it open).
    const VhdlIdDef *IdOf(const VhdlName *name) const
    {
        const VhdlIdDef *id = name->GetId();
        return id ? id : frame.IdNamed(name->Name());
    }
};

enum class Flow { kNormal, kReturn, kExit, kNext, kFail };

// Whether a loop control statement (its label name, or none) leaves the loop labelled so.
unsigned ControlsLoop(const VhdlLoopControlStatement *control, const VhdlIdDef *loop_label)
{
    const VhdlName *name = control ? control->GetLabelName() : nullptr;
    return !name || (loop_label && SameName(name->Name(), loop_label->Name())) ? 1 : 0;
}

// The value of a condition in the locals: 0 when it has none or is no boolean.
unsigned Truthful(const VhdlExpression *condition, const Locals &locals, unsigned *out)
{
    GenericValue value;
    if (!condition || !Evaluate(condition, locals.frame, &value, 0) || value.kind != GenericValue::kBoolean) return 0;
    *out = value.integer ? 1 : 0;
    return 1;
}

// The first index and direction of an array result of the function: its return subtype's
// index range when that constrains it (1), else the first value of its index subtype, counting
// up, as a concatenation, a literal or a positional aggregate is placed (2); 0 when not known.
unsigned ReturnIndexStart(const VhdlIdDef *function, const Frame &frame, long long *left, unsigned *ascending)
{
    const VhdlIdDef *type = function ? function->Type() : nullptr;
    const VhdlIdDef *base = type ? BaseTypeOf(type) : nullptr;
    if (!base) {
        // A vector type of the logic and numeric packages, or string, told by its mark when
        // the library is not analysed.
        const VhdlSpecification *spec = function ? function->GetSpec() : nullptr;
        const VhdlName *mark = spec ? spec->GetReturnType() : nullptr;
        const std::string name = Lowered(mark ? mark->Name() : nullptr);
        if (!IsVectorTypeName(name) && name != "string") return 0;
        *left = name == "string" ? 1 : 0;
        *ascending = 1;
        return 2;
    }
    if (!base->IsArrayType() || base->NumOfDimensions() != 1) return 0;
    const Frame own = FrameOfDeclaration(type, frame);
    const unsigned constrained = VhdlName::IndexConstraintOf(type->GetSubtypeIndication()) ||
                                 (type == base && dynamic_cast<const VhdlRange *>(base->GetIndexRange(0)));
    if (!IndexStart(type, own, left, ascending)) return 0;
    return constrained ? 1 : 2;
}

// Bits and strings carry their index range inside a function only: values that leave the
// outermost call compare and print as before.
void ForgetBounds(GenericValue *value)
{
    if (value->kind != GenericValue::kComposite) {
        value->first = 0;
        value->ascending = 1;
        value->ranged = 0;
        return;
    }
    for (GenericValue &element : value->elements) ForgetBounds(&element);
}

// An array value of bits or a string that names an object takes the object's index range
// when it carries none.
void TakeBoundsOf(const VhdlDiscreteRange *expr, const Frame &frame, GenericValue *value)
{
    long long left = 0, right = 0;
    unsigned ascending = 1;
    const VhdlName *name = dynamic_cast<const VhdlIdRef *>(expr) ? static_cast<const VhdlName *>(expr) : nullptr;
    if (value->ranged || (value->kind != GenericValue::kBits && value->kind != GenericValue::kString) || !name) return;
    // The object's own index constraint places it also when its type is not known.
    const VhdlIdDef *object = name->GetId() ? name->GetId() : frame.IdNamed(name->Name());
    if (!ArrayValueRange(name, *value, frame, &left, &right, &ascending) &&
        !(object && VhdlName::IndexConstraintOf(object->GetSubtypeIndication()) && IndexStart(object, frame, &left, &ascending)))
        return;
    value->first = left;
    value->ascending = ascending;
    value->ranged = 1;
}

// Whether an array expression of an unconstrained type is placed by the index subtype: a
// concatenation, a literal, a positional aggregate.
unsigned PlacedByIndexSubtype(const VhdlExpression *expr)
{
    const VhdlOperator *op = dynamic_cast<const VhdlOperator *>(expr);
    const VhdlAggregate *aggregate = dynamic_cast<const VhdlAggregate *>(expr);
    unsigned fresh = (op && op->GetOperatorToken() == VHDL_AMPERSAND && op->GetRightExpression()) ||
                     dynamic_cast<const VhdlStringLiteral *>(expr) || dynamic_cast<const VhdlBitStringLiteral *>(expr);
    for (unsigned i = 0; aggregate && i < aggregate->GetElementAssocList()->Size(); i++)
        fresh = !dynamic_cast<const VhdlElementAssoc *>(static_cast<const VhdlExpression *>(aggregate->GetElementAssocList()->At(i)));
    return fresh;
}

// The index range of the bits or string a constant's initial value gives, when the constant's
// subtype leaves it open and its range is read: a call's result or a named object's range, else
// a slice's own, else the index subtype's for a concatenation, a literal or a positional
// aggregate. 0 when the range is not known, so no bound or element is read from a guess.
unsigned PlaceUnconstrained(const VhdlIdDef *constant, const VhdlExpression *value, const Frame &frame, GenericValue *out)
{
    if (out->ranged || (out->kind != GenericValue::kBits && out->kind != GenericValue::kString) ||
        VhdlName::IndexConstraintOf(constant->GetSubtypeIndication()) || dynamic_cast<const VhdlRange *>(constant->GetIndexRange(0)))
        return 1;
    TakeBoundsOf(value, frame, out);
    if (out->ranged) return 1;
    // A slice keeps its own bounds.
    const VhdlIndexedName *sliced = dynamic_cast<const VhdlIndexedName *>(value);
    const Array *list = sliced ? sliced->GetAssocList() : nullptr;
    const VhdlDiscreteRange *index = list && list->Size() == 1 ? static_cast<const VhdlDiscreteRange *>(list->At(0)) : nullptr;
    if (const VhdlRange *slice = dynamic_cast<const VhdlRange *>(index)) {
        GenericValue from;
        if (!Evaluate(slice->GetLeftExpression(), frame, &from, 0) || from.kind != GenericValue::kInteger) return 0;
        out->first = from.integer;
        out->ascending = slice->GetDir() == VHDL_TO;
        out->ranged = 1;
        return 1;
    }
    long long left = 0;
    unsigned ascending = 1;
    if (!PlacedByIndexSubtype(value) || !IndexStart(constant, FrameOfDeclaration(constant, frame), &left, &ascending)) return 0;
    out->first = left;
    out->ascending = ascending;
    out->ranged = 1;
    return 1;
}

// A return statement's value, with the index range the function's result has: the return
// subtype's when it constrains one, else the value's own, an object's that is returned, or
// the index subtype's for a concatenation, a literal or a positional aggregate. A record
// aggregate takes the return type's elements.
Flow Return(const VhdlReturnStatement *ret, Locals &locals, GenericValue *result)
{
    const VhdlExpression *expr = ret->GetExpression();
    const VhdlAggregate *aggregate = dynamic_cast<const VhdlAggregate *>(expr);
    const VhdlIdDef *base = BaseTypeOf(locals.function ? locals.function->Type() : nullptr);
    if (aggregate && base && base->IsRecordType())
        return EvaluateAggregate(aggregate, locals.function, locals.frame, FrameOfDeclaration(locals.function, locals.frame), result, 0)
                   ? Flow::kReturn
                   : Flow::kFail;
    if (!expr || !Evaluate(expr, locals.frame, result, 0)) return Flow::kFail;
    if (result->kind != GenericValue::kBits && result->kind != GenericValue::kString && result->kind != GenericValue::kComposite)
        return Flow::kReturn;
    long long left = 0;
    unsigned ascending = 1;
    const unsigned start = ReturnIndexStart(locals.function, locals.frame, &left, &ascending);
    TakeBoundsOf(expr, locals.frame, result);
    if (start == 1 || (start == 2 && PlacedByIndexSubtype(expr) && !result->ranged)) {
        result->first = left;
        result->ascending = ascending;
        result->ranged = 1;
    }
    return Flow::kReturn;
}

Flow Run(const Array *statements, Locals &locals, GenericValue *result, const VhdlLoopControlStatement **control);
Flow Iterate(const VhdlLoopStatement *loop, const VhdlWhileScheme *whiles, unsigned fors, long long index, long long last,
             int step, size_t parameter, Locals &locals, GenericValue *result, const VhdlLoopControlStatement **control);

// One statement of a function body: returns, variable assignments to simple names, if, case
// over values, loops (plain, while, for over integer ranges), next, exit and null. Anything
// else fails the call: its value is then not known.
Flow RunStatement(const VhdlStatement *statement, Locals &locals, GenericValue *result, const VhdlLoopControlStatement **control)
{
    CallBudget &budget = Budget();
    if (budget.failed) return Flow::kFail;
    if (++budget.steps > 100ull * LoopLimit()) {
        budget.failed = 1;
        statement->Error("non-static loop limit of %d is exceeded", static_cast<int>(LoopLimit()));
        return Flow::kFail;
    }
    if (dynamic_cast<const VhdlNullStatement *>(statement)) return Flow::kNormal;
    if (const VhdlReturnStatement *ret = dynamic_cast<const VhdlReturnStatement *>(statement)) {
        if (ret->GetCondition()) {
            GenericValue condition;
            if (!Evaluate(ret->GetCondition(), locals.frame, &condition, 0) || condition.kind != GenericValue::kBoolean)
                return Flow::kFail;
            if (!condition.integer) return Flow::kNormal;
        }
        return Return(ret, locals, result);
    }
    if (const VhdlVariableAssignmentStatement *assign = dynamic_cast<const VhdlVariableAssignmentStatement *>(statement)) {
        const VhdlExpression *target = assign->GetTarget();
        // An element of a record variable: r.f := value.
        if (const VhdlSelectedName *field = dynamic_cast<const VhdlSelectedName *>(target)) {
            const VhdlName *record = field->GetPrefix();
            const VhdlName *suffix = field->GetSuffix();
            GenericValue *slot = dynamic_cast<const VhdlIdRef *>(record) ? locals.Find(record->GetId(), record->Name()) : nullptr;
            const VhdlIdDef *variable = slot ? locals.IdOf(record) : nullptr;
            const VhdlIdDef *type = variable ? BaseTypeOf(variable->Type()) : nullptr;
            GenericValue value;
            if (!slot || !suffix || !type || !type->IsRecordType() || slot->kind != GenericValue::kComposite ||
                slot->elements.size() != type->NumOfElements() || !assign->GetValue() ||
                !Evaluate(assign->GetValue(), locals.frame, &value, 0))
                return Flow::kFail;
            size_t at = 0;
            const VhdlIdDef *element = RecordElementNamed(type, suffix->Name(), &at);
            if (!element) return Flow::kFail;
            ApplyTypeOf(BaseTypeOf(element->Type()), &value, TypeMarkName(element));
            slot->elements[at] = value;
            return Flow::kNormal;
        }
        // An element of an array variable by one index: v(i) := value.
        const VhdlIndexedName *element = dynamic_cast<const VhdlIndexedName *>(target);
        const VhdlName *whole = element ? element->GetPrefix() : dynamic_cast<const VhdlIdRef *>(target);
        GenericValue *slot = dynamic_cast<const VhdlIdRef *>(whole) ? locals.Find(whole->GetId(), whole->Name()) : nullptr;
        GenericValue value;
        if (!slot || !assign->GetValue() || !Evaluate(assign->GetValue(), locals.frame, &value, 0)) return Flow::kFail;
        if (element) {
            const Array *list = element->GetAssocList();
            GenericValue index;
            // A character of a variable of bits or a string, placed by its index range.
            const unsigned text = (slot->kind == GenericValue::kString ||
                                   (slot->kind == GenericValue::kBits && value.text.size() == 1 && IsBitCharacter(value.text[0]))) &&
                                  value.kind == GenericValue::kCharacter && value.text.size() == 1;
            long long first = slot->first;
            unsigned ascending = slot->ascending;
            if (!(text ? ValueIndexStart(*slot, locals.IdOf(whole), locals.frame, &first, &ascending)
                       : slot->kind == GenericValue::kComposite && slot->ranged) ||
                !list || list->Size() != 1 || !Evaluate(static_cast<const VhdlDiscreteRange *>(list->At(0)), locals.frame, &index, 0) ||
                index.kind != GenericValue::kInteger)
                return Flow::kFail;
            const long long position = ascending ? index.integer - first : first - index.integer;
            const size_t size = text ? slot->text.size() : slot->elements.size();
            if (position < 0 || position >= static_cast<long long>(size)) return Flow::kFail;
            if (text) slot->text[static_cast<size_t>(position)] = value.text[0];
            else slot->elements[static_cast<size_t>(position)] = value;
            return Flow::kNormal;
        }
        // An array variable keeps its index range.
        if (slot->ranged && value.kind == GenericValue::kComposite) {
            value.first = slot->first;
            value.ascending = slot->ascending;
            value.ranged = 1;
        }
        *slot = value;
        FitIndexRange(locals.IdOf(whole), locals.frame, slot);
        return Flow::kNormal;
    }
    const auto truth = [&locals](const VhdlExpression *condition, unsigned *out) { return Truthful(condition, locals, out); };
    if (const VhdlIfStatement *branch = dynamic_cast<const VhdlIfStatement *>(statement)) {
        unsigned taken = 0;
        if (!truth(branch->GetCondition(), &taken)) return Flow::kFail;
        if (taken) return Run(branch->GetIfStatements(), locals, result, control);
        const Array *elsifs = branch->GetElsifList();
        for (unsigned i = 0; elsifs && i < elsifs->Size(); i++) {
            const VhdlElsif *elsif = static_cast<const VhdlElsif *>(elsifs->At(i));
            if (!elsif || !truth(elsif->GetCondition(), &taken)) return Flow::kFail;
            if (taken) return Run(elsif->GetStatements(), locals, result, control);
        }
        return Run(branch->GetElseStatements(), locals, result, control);
    }
    if (const VhdlCaseStatement *selection = dynamic_cast<const VhdlCaseStatement *>(statement)) {
        GenericValue value;
        if (!selection->GetExpression() || !Evaluate(selection->GetExpression(), locals.frame, &value, 0)) return Flow::kFail;
        const Array *alternatives = selection->GetAlternatives();
        for (unsigned i = 0; alternatives && i < alternatives->Size(); i++) {
            const VhdlCaseStatementAlternative *alternative = static_cast<const VhdlCaseStatementAlternative *>(alternatives->At(i));
            const Array *choices = alternative ? alternative->GetChoices() : nullptr;
            for (unsigned j = 0; choices && j < choices->Size(); j++) {
                const VhdlDiscreteRange *choice = static_cast<const VhdlDiscreteRange *>(choices->At(j));
                const Truth covers = ChoiceCovers(choice, value, locals.frame);
                if (covers == Truth::kUnknown) return Flow::kFail;
                if (covers == Truth::kTrue) return Run(alternative->GetStatements(), locals, result, control);
            }
        }
        return Flow::kFail;
    }
    if (const VhdlLoopControlStatement *leave = dynamic_cast<const VhdlLoopControlStatement *>(statement)) {
        unsigned taken = 1;
        if (leave->GetCondition() && !truth(leave->GetCondition(), &taken)) return Flow::kFail;
        if (!taken) return Flow::kNormal;
        *control = leave;
        return dynamic_cast<const VhdlExitStatement *>(leave) ? Flow::kExit : Flow::kNext;
    }
    const VhdlLoopStatement *loop = dynamic_cast<const VhdlLoopStatement *>(statement);
    if (!loop) return Flow::kFail;
    const VhdlIterScheme *scheme = loop->GetScheme();
    const VhdlWhileScheme *whiles = dynamic_cast<const VhdlWhileScheme *>(scheme);
    const VhdlForScheme *fors = dynamic_cast<const VhdlForScheme *>(scheme);
    if (scheme && !whiles && !fors) return Flow::kFail;
    long long index = 0, last = 0;
    int step = 1;
    size_t parameter = 0;  // the loop parameter's place among the locals, plus 1
    if (fors) {
        unsigned ascending = 1;
        if (!ForRange(fors, locals.frame, &index, &last, &ascending)) return Flow::kFail;
        step = ascending ? 1 : -1;
        if (step > 0 ? index > last : index < last) return Flow::kNormal;
        GenericValue start;
        start.kind = GenericValue::kInteger;
        locals.Add(fors->GetParameterId(), start);
        parameter = locals.frame.values.size();
    }
    const Flow flow = Iterate(loop, whiles, fors ? 1 : 0, index, last, step, parameter, locals, result, control);
    if (parameter) locals.Drop();
    return flow;
}

// The iterations of a loop (a for loop's parameter at its place among the locals).
Flow Iterate(const VhdlLoopStatement *loop, const VhdlWhileScheme *whiles, unsigned fors, long long index, long long last,
             int step, size_t parameter, Locals &locals, GenericValue *result, const VhdlLoopControlStatement **control)
{
    for (unsigned iteration = 0;; iteration++) {
        if (iteration >= LoopLimit()) {
            Budget().failed = 1;
            loop->Error("non-static loop limit of %d is exceeded", static_cast<int>(LoopLimit()));
            return Flow::kFail;
        }
        if (parameter) locals.frame.values[parameter - 1].integer = index;
        if (whiles && whiles->GetCondition()) {  // a plain loop has a while scheme without one
            unsigned go = 0;
            if (!Truthful(whiles->GetCondition(), locals, &go)) return Flow::kFail;
            if (!go) break;
        }
        const VhdlLoopControlStatement *inner = nullptr;
        const Flow flow = Run(loop->GetStatements(), locals, result, &inner);
        if (flow == Flow::kFail || flow == Flow::kReturn) return flow;
        if (flow == Flow::kExit || flow == Flow::kNext) {
            if (!ControlsLoop(inner, loop->GetLabel())) {
                *control = inner;
                return flow;
            }
            if (flow == Flow::kExit) break;
        }
        if (fors) {
            if (index == last) break;
            index += step;
        }
    }
    return Flow::kNormal;
}

Flow Run(const Array *statements, Locals &locals, GenericValue *result, const VhdlLoopControlStatement **control)
{
    for (unsigned i = 0; statements && i < statements->Size(); i++) {
        const VhdlStatement *statement = static_cast<const VhdlStatement *>(statements->At(i));
        if (!statement) continue;
        const Flow flow = RunStatement(statement, locals, result, control);
        if (flow != Flow::kNormal) return flow;
    }
    return Flow::kNormal;
}

// A variable of an array type that is neither bits nor a string, its index constrained by a
// range or by another array's 'range: its elements, none of them set yet. Nothing for others.
void UnsetArray(const VhdlIdDef *variable, const Frame &frame, GenericValue *out)
{
    constexpr long long kMaxElements = 1 << 16;
    const VhdlIdDef *type = BaseTypeOf(variable ? variable->Type() : nullptr);
    const VhdlIndexedName *constraint = variable ? VhdlName::IndexConstraintOf(variable->GetSubtypeIndication()) : nullptr;
    const Array *list = constraint ? constraint->GetAssocList() : nullptr;
    if (!type || !type->IsArrayType() || type->NumOfDimensions() != 1 || IsBitVectorType(type) || !IsCompositeType(type) || !list ||
        list->Size() != 1)
        return;
    const VhdlDiscreteRange *index = static_cast<const VhdlDiscreteRange *>(list->At(0));
    long long left = 0, right = 0;
    unsigned ascending = 1;
    GenericValue bound;
    if (const VhdlRange *range = dynamic_cast<const VhdlRange *>(index)) {
        GenericValue high;
        if (!Evaluate(range->GetLeftExpression(), frame, &bound, 0) || !Evaluate(range->GetRightExpression(), frame, &high, 0) ||
            bound.kind != GenericValue::kInteger || high.kind != GenericValue::kInteger)
            return;
        left = bound.integer;
        right = high.integer;
        ascending = range->GetDir() == VHDL_TO;
    } else {
        const VhdlAttributeName *attribute = dynamic_cast<const VhdlAttributeName *>(index);
        const VhdlName *prefix = attribute ? attribute->GetPrefix() : nullptr;
        const std::string which = Lowered(attribute && attribute->GetDesignator() ? attribute->GetDesignator()->Name() : nullptr);
        if (!prefix || which != "range" || !Evaluate(prefix, frame, &bound, 0) ||
            !ArrayValueRange(prefix, bound, frame, &left, &right, &ascending))
            return;
    }
    const long long count = ascending ? right - left + 1 : left - right + 1;
    if (count > kMaxElements) return;
    *out = GenericValue();
    out->kind = GenericValue::kComposite;
    out->elements.resize(static_cast<size_t>(count > 0 ? count : 0));
    out->first = left;
    out->ascending = ascending;
    out->ranged = 1;
}

// A variable of a vector of bits without an initial value whose own subtype constrains its
// length: its elements' default, 'U' for std_ulogic, '0' for bit (told by the type mark when
// the library is not analysed). Nothing for others.
void DefaultBits(const VhdlIdDef *variable, const Frame &frame, GenericValue *out)
{
    constexpr long long kMaxElements = 1 << 16;
    const VhdlIdDef *type = BaseTypeOf(variable->Type());
    const std::string mark = TypeMarkName(variable);
    const VhdlIdDef *element = type && IsBitVectorType(type) ? BaseTypeOf(type->ElementType()) : nullptr;
    const char fill = element ? (Lowered(element->Name()) == "bit" ? '0' : 'U')
                      : !type && (mark == "std_logic_vector" || mark == "std_ulogic_vector") ? 'U'
                      : !type && mark == "bit_vector" ? '0' : 0;
    long long count = 0;
    if (!fill || !VhdlName::IndexConstraintOf(variable->GetSubtypeIndication()) || !ElementCount(variable, frame, &count) || count < 0 ||
        count > kMaxElements)
        return;
    *out = GenericValue();
    out->kind = GenericValue::kBits;
    out->text.assign(static_cast<size_t>(count), fill);
}

// The value of a call of a pure function with a body, run on the values of its actuals (by
// position or name; a parameter without one takes its default). Nested calls are bounded by
// depth and by the stack; a call of anything else has no value.
// A conversion of a numeric value to an integer or floating type: a real rounds to the
// nearest integer, halves away from zero.
unsigned EvaluateConversion(const VhdlIdDef *type, const GenericValue &value, GenericValue *out)
{
    const VhdlIdDef *base = type;
    for (unsigned i = 0; i < kEvaluationDepth && base->IsSubtype() && base->Type() && base->Type() != base; i++)
        base = base->Type();
    // Bits converted between array types of one element type (std_logic_vector(u), unsigned(v)).
    if (value.kind == GenericValue::kBits || value.kind == GenericValue::kString) {
        if (!base->IsArrayType() || !IsBits(value)) return 0;
        *out = value;
        out->kind = GenericValue::kBits;
        return 1;
    }
    if (value.kind != GenericValue::kInteger && value.kind != GenericValue::kReal) return 0;
    if (base->IsRealType()) {
        out->kind = GenericValue::kReal;
        out->real = value.kind == GenericValue::kReal ? value.real : static_cast<double>(value.integer);
        return 1;
    }
    if (!base->IsIntegerType()) return 0;
    const double rounded = value.kind == GenericValue::kReal ? std::round(value.real) : 0;
    if (value.kind == GenericValue::kReal && (!std::isfinite(rounded) || rounded < -9.2e18 || rounded > 9.2e18)) return 0;
    out->kind = GenericValue::kInteger;
    out->integer = value.kind == GenericValue::kInteger ? value.integer : static_cast<long long>(rounded);
    return 1;
}

// The functions of IEEE.MATH_REAL that sizes are computed with (ceil(log2(real(n))) and
// the like), for a call the library's text cannot answer: the package is not analysed, or
// its bodies are not run. Real arguments only; 0 for another name or a value out of domain.
unsigned EvaluateMathReal(const std::string &name, const GenericValue *args, unsigned count, GenericValue *out)
{
    for (unsigned i = 0; i < count; i++)
        if (args[i].kind != GenericValue::kReal) return 0;
    double value = 0;
    const double x = count ? args[0].real : 0;
    if (count == 1 && name == "ceil") value = std::ceil(x);
    else if (count == 1 && name == "floor") value = std::floor(x);
    else if (count == 1 && name == "round") value = std::round(x);
    else if (count == 1 && name == "trunc") value = std::trunc(x);
    else if (count == 1 && name == "sqrt" && x >= 0) value = std::sqrt(x);
    else if (count == 1 && name == "log2" && x > 0) value = std::log2(x);
    else if (count == 1 && name == "log10" && x > 0) value = std::log10(x);
    else if (count == 1 && name == "log" && x > 0) value = std::log(x);
    else if (count == 1 && name == "exp") value = std::exp(x);
    else if (count == 2 && name == "realmax") value = std::fmax(x, args[1].real);
    else if (count == 2 && name == "realmin") value = std::fmin(x, args[1].real);
    else return 0;
    if (!std::isfinite(value)) return 0;
    out->kind = GenericValue::kReal;
    out->real = value;
    return 1;
}

// The predefined MAXIMUM and MINIMUM of two scalars of one kind (integers, reals, physical
// values of one type, literals of one enumeration): the greater or the lesser; 0 else.
unsigned EvaluateExtreme(const std::string &name, const GenericValue *args, unsigned count, GenericValue *out)
{
    if (count != 2 || (name != "maximum" && name != "minimum") || args[0].kind != args[1].kind) return 0;
    unsigned less = 0;
    switch (args[0].kind) {
    case GenericValue::kInteger: less = args[0].integer < args[1].integer; break;
    case GenericValue::kReal: less = args[0].real < args[1].real; break;
    case GenericValue::kPhysical:
        if (args[0].text != args[1].text) return 0;
        [[fallthrough]];
    case GenericValue::kEnumeration:
    case GenericValue::kBoolean: less = args[0].integer < args[1].integer; break;
    default: return 0;
    }
    *out = args[(name == "maximum") == (less != 0) ? 1 : 0];
    return 1;
}

// Whether the function is declared in a package (or its body) of the name.
unsigned InPackage(const VhdlIdDef *function, const char *package)
{
    const VhdlSpecification *spec = function->GetSpec();
    const VhdlScope *scope = spec ? spec->LocalScope() : nullptr;
    const VhdlScope *upper = scope ? scope->Upper() : nullptr;
    const VhdlIdDef *owner = upper ? upper->GetOwner() : nullptr;
    return owner && SameName(owner->Name(), package);
}

// Whether the type of the function's parameter (or, at -1, its result) is named SIGNED.
unsigned OfSignedType(const VhdlIdDef *function, int parameter)
{
    const Array *args = function->GetArgs();
    const VhdlIdDef *formal = parameter >= 0 && args && static_cast<unsigned>(parameter) < args->Size()
                                  ? static_cast<const VhdlIdDef *>(args->At(static_cast<unsigned>(parameter)))
                                  : nullptr;
    const VhdlIdDef *type = parameter < 0 ? function->Type() : formal ? formal->Type() : nullptr;
    for (unsigned i = 0; i < kEvaluationDepth && type && type->IsSubtype() && type->Type() && type->Type() != type; i++)
        type = type->Type();
    return type && SameName(type->Name(), "signed");
}

// The vector types of the standard and IEEE packages that bits are converted to by name.
unsigned IsVectorTypeName(const std::string &name)
{
    return name == "std_logic_vector" || name == "std_ulogic_vector" || name == "unsigned" || name == "signed" ||
           name == "bit_vector" ? 1 : 0;
}

// Whether an operand of resize or to_integer is of type SIGNED (1) or UNSIGNED (0), as its
// conversion, qualification, producing call or declared object shows; -1 when nothing shows it.
int SignednessOf(const VhdlDiscreteRange *operand, const Frame &frame, unsigned depth)
{
    if (!operand || depth > kEvaluationDepth) return -1;
    const VhdlName *mark = nullptr;
    if (const VhdlQualifiedExpression *qualified = dynamic_cast<const VhdlQualifiedExpression *>(operand)) mark = qualified->GetPrefix();
    const VhdlIndexedName *call = dynamic_cast<const VhdlIndexedName *>(operand);
    if (call) mark = call->GetPrefix();
    const std::string name = Lowered(mark ? mark->Name() : nullptr);
    if (name == "signed" || name == "to_signed") return 1;
    if (name == "unsigned" || name == "to_unsigned") return 0;
    if (name == "resize" && call && call->GetAssocList() && call->GetAssocList()->Size())
        return SignednessOf(static_cast<const VhdlDiscreteRange *>(call->GetAssocList()->At(0)), frame, depth + 1);
    const VhdlIdDef *object = mark ? nullptr : operand->GetId();
    // A name the analysis left unresolved (its call was not resolved): a generic of the frame
    // or what the scope declares.
    const VhdlName *name_of = dynamic_cast<const VhdlIdRef *>(operand);
    if (!mark && !object && name_of) object = frame.IdNamed(name_of->Name());
    if (!mark && !object && name_of && frame.scope) object = name_of->FindByName(frame.scope);
    const VhdlIdDef *type = object && !object->IsSubprogram() ? object->Type() : nullptr;
    for (unsigned i = 0; i < kEvaluationDepth && type && type->IsSubtype() && type->Type() && type->Type() != type; i++)
        type = type->Type();
    // Without the numeric package analysed the type is not resolved: the declared mark tells.
    const std::string type_name = type ? Lowered(type->Name()) : object && !object->IsSubprogram() ? TypeMarkName(object) : "";
    return type_name == "signed" ? 1 : type_name == "unsigned" ? 0 : -1;
}

// The conversions of IEEE.NUMERIC_STD and NUMERIC_BIT that generic values are written with
// (to_unsigned, to_signed, resize, to_integer), on bits of 0 and 1; 0 for any other call.
unsigned EvaluateNumeric(const std::string &name, unsigned sign, const GenericValue *args, unsigned count, GenericValue *out)
{
    constexpr long long kMaxBits = 1000000;
    const auto binary = [](const GenericValue &value) {
        return IsBits(value) && value.text.find_first_not_of("01") == std::string::npos;
    };
    if (count == 2 && (name == "to_unsigned" || name == "to_signed" || name == "resize")) {
        if (args[1].kind != GenericValue::kInteger || args[1].integer < 0 || args[1].integer > kMaxBits) return 0;
        const size_t width = static_cast<size_t>(args[1].integer);
        std::string bits;
        if (name != "resize") {
            const long long value = args[0].kind == GenericValue::kInteger ? args[0].integer : -1;
            if (args[0].kind != GenericValue::kInteger || (name == "to_unsigned" && value < 0)) return 0;
            for (size_t i = width; i-- > 0;)
                bits.push_back((i >= 63 ? value < 0 : (value >> i) & 1) ? '1' : '0');
        } else {
            if (!binary(args[0]) || args[0].text.empty()) return 0;
            const std::string &from = args[0].text;
            if (width >= from.size())
                bits = std::string(width - from.size(), sign ? from[0] : '0') + from;
            else if (sign && width)  // the sign bit kept, the rightmost bits below it
                bits = from.substr(0, 1) + from.substr(from.size() - width + 1);
            else
                bits = from.substr(from.size() - width);
        }
        *out = GenericValue();
        out->kind = GenericValue::kBits;
        out->text = bits;
        return 1;
    }
    if (count == 1 && name == "to_integer" && binary(args[0]) && !args[0].text.empty() && args[0].text.size() < 63) {
        const std::string &bits = args[0].text;
        long long value = sign && bits[0] == '1' ? -1 : 0;
        for (char c : bits) value = value * 2 + (c == '1');
        *out = GenericValue();
        out->kind = GenericValue::kInteger;
        out->integer = value;
        return 1;
    }
    return 0;
}

// The slice from .. to (in the direction to_dir) of an array value (bits, a string, a composite)
// whose first index is left, counting up when ascending; 0 when the value is no array, the
// direction differs from the value's or a bound lies outside it. A null slice is an empty value.
unsigned SliceOfValue(const GenericValue &whole, long long left, unsigned ascending, bool to_dir, long long from, long long to,
                      GenericValue *out)
{
    const bool composite = whole.kind == GenericValue::kComposite;
    if ((!composite && whole.kind != GenericValue::kBits && whole.kind != GenericValue::kString) || to_dir != (ascending != 0)) return 0;
    const long long size = static_cast<long long>(composite ? whole.elements.size() : whole.text.size());
    const long long first = ascending ? from - left : left - from;
    const long long last = ascending ? to - left : left - to;
    if (last < first) {  // a null slice
        *out = whole;
        out->elements.clear();
        out->text.clear();
        out->first = from;
        out->ascending = ascending;
        out->ranged = composite ? 1 : 0;
        return 1;
    }
    if (first < 0 || last >= size) return 0;
    *out = whole;
    const size_t at = static_cast<size_t>(first), count = static_cast<size_t>(last - first + 1);
    if (composite) {
        out->elements.assign(whole.elements.begin() + static_cast<long>(at), whole.elements.begin() + static_cast<long>(at + count));
        out->ranged = 1;
    } else
        out->text = whole.text.substr(at, count);
    // A slice keeps its own bounds (bits and strings carry them inside a function only).
    out->first = from;
    out->ascending = ascending;
    return 1;
}

// An element (a character) or a slice (of the same kind) of a value of bits or a string of an
// array generic of one dimension, the indices placed by the generic's own index constraint;
// 0 when it has none or an index lies outside the value.
unsigned PartOfValue(const VhdlIdDef *generic, const GenericValue &value, const Array *assocs, const Frame &frame, GenericValue *out,
                     unsigned depth)
{
    long long left = 0;
    unsigned ascending = 1;
    if ((value.kind != GenericValue::kBits && value.kind != GenericValue::kString) || !assocs || assocs->Size() != 1 ||
        !(value.ranged ? ValueIndexStart(value, generic, frame, &left, &ascending)
                       : VhdlName::IndexConstraintOf(generic->GetSubtypeIndication()) && IndexStart(generic, frame, &left, &ascending)))
        return 0;
    const VhdlDiscreteRange *index = static_cast<const VhdlDiscreteRange *>(assocs->At(0));
    const VhdlRange *slice = dynamic_cast<const VhdlRange *>(index);
    GenericValue from, to;
    if (!(slice ? Evaluate(slice->GetLeftExpression(), frame, &from, depth + 1) && Evaluate(slice->GetRightExpression(), frame, &to, depth + 1)
                : Evaluate(index, frame, &from, depth + 1)) ||
        from.kind != GenericValue::kInteger || (slice && to.kind != GenericValue::kInteger))
        return 0;
    if (slice) return SliceOfValue(value, left, ascending, slice->GetDir() == VHDL_TO, from.integer, to.integer, out);
    const long long position = ascending ? from.integer - left : left - from.integer;
    if (position < 0 || position >= static_cast<long long>(value.text.size())) return 0;
    *out = value;
    out->text = value.text.substr(static_cast<size_t>(position), 1);
    out->kind = GenericValue::kCharacter;
    out->ranged = 0;
    return 1;
}

// The function a name calls: f(...) with f a function, as resolved or found in the frame's
// scope; null for another name.
const VhdlIdDef *CalledFunction(const VhdlName *name, const Frame &frame)
{
    const VhdlIndexedName *call = dynamic_cast<const VhdlIndexedName *>(name);
    const VhdlName *prefix = call ? call->GetPrefix() : nullptr;
    if (!prefix || (!dynamic_cast<const VhdlIdRef *>(prefix) && !dynamic_cast<const VhdlSelectedName *>(prefix))) return nullptr;
    const VhdlIdDef *function = prefix->GetId();
    if (!function && frame.scope) function = prefix->FindByName(frame.scope);
    return function && function->IsFunction() ? function : nullptr;
}

// Whether a name reads a part of a function's result: a call, or an element or a slice of one.
unsigned ReadsCallResult(const VhdlName *name, const Frame &frame)
{
    for (unsigned step = 0; name && step < kEvaluationDepth; step++) {
        if (CalledFunction(name, frame)) return 1;
        if (!dynamic_cast<const VhdlIndexedName *>(name) && !dynamic_cast<const VhdlSelectedName *>(name)) return 0;
        name = name->GetPrefix();
    }
    return 0;
}

// The record element of that name of the type a name's value is of, when the name is a call or
// a part of a call's result; null otherwise.
const VhdlIdDef *ResultType(const VhdlName *name, const Frame &frame, unsigned depth)
{
    if (!name || depth > kEvaluationDepth) return nullptr;
    if (const VhdlIdDef *function = CalledFunction(name, frame)) return BaseTypeOf(function->Type());
    const VhdlIdDef *whole = ResultType(name->GetPrefix(), frame, depth + 1);
    if (!whole) return nullptr;
    if (const VhdlSelectedName *selected = dynamic_cast<const VhdlSelectedName *>(name)) {
        const VhdlName *suffix = selected->GetSuffix();
        return suffix ? RecordElementNamed(whole, suffix->Name()) : nullptr;
    }
    const VhdlIndexedName *indexed = static_cast<const VhdlIndexedName *>(name);
    const Array *list = indexed->GetAssocList();
    if (!whole->IsArrayType() || !list || list->Size() != 1) return nullptr;
    return dynamic_cast<const VhdlRange *>(static_cast<const VhdlDiscreteRange *>(list->At(0))) ? whole : BaseTypeOf(whole->ElementType());
}

// A record element of a function's result (f(x).a, f(x).a.b, f(x)(i).a).
unsigned ElementOfCall(const VhdlSelectedName *name, const Frame &frame, GenericValue *out, unsigned depth)
{
    const VhdlName *prefix = name->GetPrefix();
    const VhdlName *suffix = name->GetSuffix();
    if (!prefix || !suffix || depth > kEvaluationDepth || !ReadsCallResult(prefix, frame)) return 0;
    const VhdlIdDef *type = ResultType(prefix, frame, 0);
    const VhdlIdDef *record = type && type->IsRecordElement() ? BaseTypeOf(type->Type()) : type;
    GenericValue whole;
    if (!record || !record->IsRecordType() || !Evaluate(prefix, frame, &whole, depth + 1) || whole.kind != GenericValue::kComposite)
        return 0;
    size_t at = 0;
    if (!RecordElementNamed(record, suffix->Name(), &at) || at >= whole.elements.size()) return 0;
    *out = whole.elements[at];
    return out->kind != GenericValue::kUnknown;
}

// An element or a slice of a function's result (f(x)(3), f(x)(7 downto 4), f(x).v(2)), placed
// by the result's index range (a record element's own constraint places its value), or of a
// constant's value that carries its index range or whose subtype constrains one (of the
// object given).
unsigned PartOfCall(const VhdlIndexedName *name, const Frame &frame, GenericValue *out, unsigned depth, const VhdlIdDef *constant = nullptr)
{
    const VhdlName *prefix = name->GetPrefix();
    const Array *list = name->GetAssocList();
    const VhdlIndexedName *call = dynamic_cast<const VhdlIndexedName *>(prefix);
    GenericValue whole;
    if (!list || list->Size() != 1 || depth > kEvaluationDepth ||
        !(call && CalledFunction(call, frame) ? EvaluateCall(call, frame, &whole, depth + 1, 1) : EvaluateRanged(prefix, frame, &whole, depth + 1)))
        return 0;
    long long left = 0;
    unsigned ascending = 1;
    const VhdlIdDef *type = constant ? constant : ResultType(prefix, frame, 0);
    if ((constant && !whole.ranged && !VhdlName::IndexConstraintOf(constant->GetSubtypeIndication())) ||
        !ValueIndexStart(whole, type && (type->IsRecordElement() || constant) ? type : nullptr, frame, &left, &ascending))
        return 0;
    const VhdlDiscreteRange *index = static_cast<const VhdlDiscreteRange *>(list->At(0));
    GenericValue from, to;
    if (const VhdlRange *slice = dynamic_cast<const VhdlRange *>(index)) {
        if (!Evaluate(slice->GetLeftExpression(), frame, &from, depth + 1) || !Evaluate(slice->GetRightExpression(), frame, &to, depth + 1) ||
            from.kind != GenericValue::kInteger || to.kind != GenericValue::kInteger)
            return 0;
        return SliceOfValue(whole, left, ascending, slice->GetDir() == VHDL_TO, from.integer, to.integer, out);
    }
    if (!Evaluate(index, frame, &from, depth + 1) || from.kind != GenericValue::kInteger) return 0;
    const long long position = ascending ? from.integer - left : left - from.integer;
    const unsigned composite = whole.kind == GenericValue::kComposite;
    if (!composite && whole.kind != GenericValue::kBits && whole.kind != GenericValue::kString) return 0;
    if (position < 0 || position >= static_cast<long long>(composite ? whole.elements.size() : whole.text.size())) return 0;
    if (composite) {
        *out = whole.elements[static_cast<size_t>(position)];
        return out->kind != GenericValue::kUnknown;
    }
    *out = GenericValue();
    out->kind = GenericValue::kCharacter;
    out->text = whole.text.substr(static_cast<size_t>(position), 1);
    return 1;
}

unsigned CallValue(const VhdlIndexedName *call, const Frame &frame, GenericValue *out, unsigned depth);
unsigned RunFunction(const VhdlIdDef *function, const Array *assocs, const VhdlTreeNode *site, const Frame &frame, GenericValue *out,
                     unsigned depth);

// A function called without an argument list (a name that denotes it).
unsigned EvaluateBareCall(const VhdlIdDef *function, const VhdlTreeNode *site, const Frame &frame, GenericValue *out, unsigned depth)
{
    if (!RunFunction(function, nullptr, site, frame, out, depth)) return 0;
    if (!Budget().depth && !Budget().bounds_read) ForgetBounds(out);
    return 1;
}

unsigned EvaluateCall(const VhdlIndexedName *call, const Frame &frame, GenericValue *out, unsigned depth, unsigned keep_bounds)
{
    if (!CallValue(call, frame, out, depth)) return 0;
    if (!keep_bounds && !Budget().depth && !Budget().bounds_read) ForgetBounds(out);
    return 1;
}

unsigned CallValue(const VhdlIndexedName *call, const Frame &frame, GenericValue *out, unsigned depth)
{
    const VhdlName *prefix = call->GetPrefix();
    // A part of a function's result.
    if (dynamic_cast<const VhdlIndexedName *>(prefix) || dynamic_cast<const VhdlSelectedName *>(prefix)) {
        if (ReadsCallResult(prefix, frame)) return PartOfCall(call, frame, out, depth);
    }
    VhdlIdDef *function = prefix ? prefix->GetId() : nullptr;
    if (!function && prefix && frame.scope) function = prefix->FindByName(frame.scope);
    const Array *assocs = call->GetAssocList();
    // An element or a slice of a generic of the instance whose value is bits or a string,
    // placed by the generic's own index constraint (composite values: below).
    for (unsigned i = 0; frame.ids && dynamic_cast<const VhdlIdRef *>(prefix) && i < frame.ids->Size() && i < frame.values.size(); i++) {
        const VhdlIdDef *generic = static_cast<const VhdlIdDef *>(frame.ids->At(i));
        const GenericValue &value = frame.values[i];
        if (generic && (value.kind == GenericValue::kBits || value.kind == GenericValue::kString) &&
            (function ? generic == function : SameName(generic->Name(), prefix->Name())))
            return PartOfValue(generic, value, assocs, frame, out, depth);
    }
    // A slice of an array value (bits, a string, a composite) whose index range is known.
    const VhdlRange *slice = assocs && assocs->Size() == 1 ? dynamic_cast<const VhdlRange *>(static_cast<const VhdlDiscreteRange *>(assocs->At(0))) : nullptr;
    if (slice && prefix && (dynamic_cast<const VhdlIdRef *>(prefix) || dynamic_cast<const VhdlSelectedName *>(prefix))) {
        const VhdlIdDef *object = function ? function : frame.IdNamed(prefix->Name());
        GenericValue whole, from, to;
        long long left = 0;
        unsigned ascending = 1;
        if (!object || !EvaluateRanged(prefix, frame, &whole, depth + 1) || !ValueIndexStart(whole, object, frame, &left, &ascending) ||
            !Evaluate(slice->GetLeftExpression(), frame, &from, depth + 1) || !Evaluate(slice->GetRightExpression(), frame, &to, depth + 1) ||
            from.kind != GenericValue::kInteger || to.kind != GenericValue::kInteger)
            return 0;
        // A null slice of such a name gives no value.
        return SliceOfValue(whole, left, ascending, slice->GetDir() == VHDL_TO, from.integer, to.integer, out) &&
               (out->kind == GenericValue::kComposite ? !out->elements.empty() : !out->text.empty());
    }
    // An element of a composite value of the frame.
    const VhdlIdDef *element_type = nullptr;
    if (const GenericValue *element = FrameElement(call, frame, &element_type, depth + 1)) {
        *out = *element;
        return 1;
    }
    // An element of an array constant.
    if ((function && function->IsConstant() && !function->IsSubprogram()) ||
        ((!function || function->IsRecordElement()) && dynamic_cast<const VhdlSelectedName *>(prefix))) {
        if (EvaluateElement(call, frame, out, depth)) return 1;
        // A constant whose value is computed (by a function, a slice): its value's element.
        return function && function->IsConstant() && dynamic_cast<const VhdlIdRef *>(prefix) ? PartOfCall(call, frame, out, depth, function) : 0;
    }
    if (function && (function->IsType() || function->IsSubtype())) {
        GenericValue value;
        if (!assocs || assocs->Size() != 1 || !Evaluate(static_cast<const VhdlDiscreteRange *>(assocs->At(0)), frame, &value, depth + 1))
            return 0;
        return EvaluateConversion(function, value, out);
    }
    // A function of MATH_REAL, or a name no declaration answers (ieee not analysed).
    if (prefix && assocs && assocs->Size() <= 2 && dynamic_cast<const VhdlIdRef *>(prefix) &&
        (!function || (function->IsFunction() && (!function->GetBody() || InPackage(function, "math_real"))))) {
        GenericValue args[2];
        unsigned ok = 1;
        for (unsigned i = 0; ok && i < assocs->Size(); i++)
            ok = Evaluate(static_cast<const VhdlDiscreteRange *>(assocs->At(i)), frame, &args[i], depth + 1);
        const std::string name = Lowered(prefix->Name());
        if (ok && (EvaluateMathReal(name, args, assocs->Size(), out) || EvaluateExtreme(name, args, assocs->Size(), out))) return 1;
    }
    // A conversion of bits to a vector type, or a conversion function of the numeric packages,
    // that no declaration answers (ieee not analysed).
    const std::string called = !function && dynamic_cast<const VhdlIdRef *>(prefix) ? Lowered(prefix->Name()) : "";
    if (!called.empty() && assocs && assocs->Size() == 1 && IsVectorTypeName(called)) {
        GenericValue value;
        if (!Evaluate(static_cast<const VhdlDiscreteRange *>(assocs->At(0)), frame, &value, depth + 1) || !IsBits(value)) return 0;
        *out = value;
        out->kind = GenericValue::kBits;
        return 1;
    }
    const unsigned numeric = function ? function->IsFunction() && (InPackage(function, "numeric_std") || InPackage(function, "numeric_bit"))
                                      : called == "to_unsigned" || called == "to_signed" || called == "resize" || called == "to_integer";
    if (numeric && assocs && assocs->Size() && assocs->Size() <= 2) {
        static const char *const kFormals[] = {"arg", "size"};
        GenericValue args[2];
        const VhdlDiscreteRange *first = nullptr;
        unsigned ok = 1;
        for (unsigned i = 0; ok && i < assocs->Size(); i++) {
            const Array *formals = function ? function->GetArgs() : nullptr;
            const VhdlIdDef *formal = formals && i < formals->Size() ? static_cast<const VhdlIdDef *>(formals->At(i)) : nullptr;
            const VhdlDiscreteRange *actual = ActualFor(assocs, formal ? formal->Name() : kFormals[i], i);
            ok = actual && Evaluate(actual, frame, &args[i], depth + 1);
            if (!i) first = actual;
        }
        const int sign = function ? static_cast<int>(OfSignedType(function, 0)) : SignednessOf(first, frame, 0);
        const std::string name = Lowered(function ? function->Name() : prefix->Name());
        const unsigned of_bits = name == "resize" || name == "to_integer";
        if (ok && (sign >= 0 || !of_bits) && EvaluateNumeric(name, sign > 0, args, assocs->Size(), out)) return 1;
        if (!function) return 0;  // else the body, when the library has one, may answer
    }
    return RunFunction(function, assocs, call, frame, out, depth);
}

// A call of a function with a body, run statically: the actuals (else the formals' defaults)
// are evaluated in the caller's frame; site is where a recursion too deep is reported.
unsigned RunFunction(const VhdlIdDef *function, const Array *assocs, const VhdlTreeNode *site, const Frame &frame, GenericValue *out,
                     unsigned depth)
{
    if (!function || !function->IsFunction()) return 0;
    const VhdlSubprogramBody *body = function->GetBody();
    const VhdlSpecification *spec = function->GetSpec();
    if (!body || (spec && spec->IsImpure())) return 0;
    const VhdlIdDef *own = body->GetId();
    const Array *formals = own && own->GetArgs() ? own->GetArgs() : function->GetArgs();
    CallBudget &budget = Budget();
    if (budget.failed) return 0;
    if (budget.depth >= kCallDepth || !RoomBelow()) {
        budget.failed = budget.depth ? 1 : 0;  // the outermost call puts it back
        site->Error("stack overflow from recursion of '%s'; limit of %d was exceeded", WrittenName(function),
                    static_cast<int>(budget.depth));
        return 0;
    }
    Locals locals;
    locals.function = function;
    // Names the analysis left unresolved (a recursive call) are looked up from the body.
    locals.frame.scope = body->GetSpec() && body->GetSpec()->LocalScope() ? body->GetSpec()->LocalScope() : frame.scope;
    // A function of a package instance runs in the instance (an instance declared in a
    // declarative part reads its actuals in the caller's frame); the package's own functions it
    // calls run in the same one.
    const VhdlScope *declared_in = function->GetInstanceElement() ? function->DeclaringScope() : nullptr;
    const VhdlIdDef *instance = declared_in ? declared_in->GetOwner() : nullptr;
    if (instance && instance->GetPrimaryUnit() && instance->GetPrimaryUnit()->IsPackageInstantiationDecl()) {
        locals.frame.instance = declared_in;
        locals.frame.outer = frame.outer && frame.instance == declared_in ? frame.outer : &frame;
    } else if (!function->GetInstanceElement()) {
        locals.frame.instance = frame.instance;
        locals.frame.outer = frame.outer;
    }
    for (unsigned i = 0; formals && i < formals->Size(); i++) {
        const VhdlIdDef *formal = static_cast<const VhdlIdDef *>(formals->At(i));
        const VhdlDiscreteRange *actual = formal && assocs ? ActualFor(assocs, formal->Name(), i) : nullptr;
        GenericValue value;
        if (actual ? !Evaluate(actual, frame, &value, depth + 1)
                   : !formal || !formal->GetDefaultValue() || !Evaluate(formal->GetDefaultValue(), locals.frame, &value, depth + 1))
            return 0;
        TakeBoundsOf(actual, frame, &value);
        FitIndexRange(formal, locals.frame, &value);
        locals.Add(formal, value);
    }
    if (!budget.depth++) budget.steps = 0;
    unsigned ok = 1;
    const Array *decls = body->GetDeclPart();
    for (unsigned i = 0; ok && decls && i < decls->Size(); i++) {
        const VhdlDeclaration *decl = static_cast<const VhdlDeclaration *>(decls->At(i));
        const VhdlObjectDecl *object = dynamic_cast<const VhdlObjectDecl *>(decl);
        if (!object) continue;
        const Array *ids = object->GetIds();
        for (unsigned j = 0; ids && j < ids->Size(); j++) {
            GenericValue value;
            const VhdlIdDef *local = static_cast<const VhdlIdDef *>(ids->At(j));
            // An aggregate initial value (others, named elements) fills the variable's index range.
            const VhdlAggregate *aggregate = dynamic_cast<const VhdlAggregate *>(object->GetInitialValue());
            if (aggregate ? !EvaluateAggregate(aggregate, local, locals.frame, FrameOfDeclaration(local, locals.frame), &value, 0)
                          : object->GetInitialValue() && !Evaluate(object->GetInitialValue(), locals.frame, &value, 0))
                ok = 0;
            if (!object->GetInitialValue()) UnsetArray(local, locals.frame, &value);
            if (!object->GetInitialValue() && value.kind == GenericValue::kUnknown) DefaultBits(local, locals.frame, &value);
            // A record variable without an initial value: its elements, none of them set yet.
            const VhdlIdDef *record = BaseTypeOf(local ? local->Type() : nullptr);
            if (!object->GetInitialValue() && value.kind == GenericValue::kUnknown && record && record->IsRecordType()) {
                value.kind = GenericValue::kComposite;
                value.elements.resize(record->NumOfElements());
            }
            FitIndexRange(local, locals.frame, &value);
            locals.Add(local, value);
        }
    }
    const VhdlLoopControlStatement *control = nullptr;
    GenericValue result;
    if (ok && Run(body->GetStatementPart(), locals, &result, &control) != Flow::kReturn) ok = 0;
    if (!--budget.depth) budget.failed = 0;
    // An array result with an element never set has no value.
    const auto unset = [](const GenericValue &element) { return element.kind == GenericValue::kUnknown; };
    if (!ok || result.kind == GenericValue::kUnknown || std::any_of(result.elements.begin(), result.elements.end(), unset)) return 0;
    *out = result;
    return 1;
}

// The length of a vector or string value ('length), and the bounds of the predefined
// integer subtypes ('high, 'low, 'left, 'right of integer, natural and positive).
// The index range of an array value that a name gives (a composite's own, else the named
// object's): the left and right bounds, direction; 0 when not known or the value is no array.
unsigned ArrayValueRange(const VhdlName *name, const GenericValue &value, const Frame &frame, long long *left, long long *right,
                         unsigned *ascending)
{
    const unsigned composite = value.kind == GenericValue::kComposite;
    if (!composite && value.kind != GenericValue::kBits && value.kind != GenericValue::kString) return 0;
    const VhdlIdDef *object = value.ranged || !dynamic_cast<const VhdlIdRef *>(name) ? nullptr : name->GetId();
    if (!value.ranged && !object) object = frame.IdNamed(name->Name());
    if (!value.ranged) {
        // A record is no array.
        const VhdlIdDef *type = object ? BaseTypeOf(object->Type()) : nullptr;
        const std::string mark = object && !type ? TypeMarkName(object) : "";
        if (type ? !type->IsArrayType() || type->NumOfDimensions() != 1 : !IsVectorTypeName(mark) && mark != "string") return 0;
    }
    if (!ValueIndexStart(value, object, frame, left, ascending)) return 0;
    const long long count = static_cast<long long>(composite ? value.elements.size() : value.text.size());
    *right = *ascending ? *left + count - 1 : *left - count + 1;
    return 1;
}

// The literal of an enumeration type at a position: a boolean, a character or an enumeration
// value; 0 past the literals.
unsigned EnumerationValue(const VhdlIdDef *base, long long position, GenericValue *out)
{
    if (position < 0 || position >= static_cast<long long>(base->NumOfEnums())) return 0;
    const VhdlIdDef *literal = base->GetEnumAt(static_cast<unsigned>(position));
    const char *literal_name = literal ? literal->Name() : nullptr;
    if (!literal_name) return 0;
    *out = GenericValue();
    if (Lowered(base->Name()) == "boolean") {
        out->kind = GenericValue::kBoolean;
        out->integer = position;
    } else if (literal_name[0] == '\'' && std::strlen(literal_name) == 3) {
        out->kind = GenericValue::kCharacter;
        out->text.assign(1, literal_name[1]);
    } else {
        out->kind = GenericValue::kEnumeration;
        out->integer = position;
        out->text = Lowered(literal_name);
    }
    return 1;
}

// 'left, 'right, 'low or 'high of a scalar type or subtype: the bounds of its written range
// (computed where it is declared), else an enumeration type's first and last literals; 0 when
// not known.
unsigned ScalarBound(const VhdlIdDef *type, const std::string &which, const Frame &frame, unsigned depth, GenericValue *out)
{
    const VhdlIdDef *declared_by = nullptr;
    GenericValue left, right;
    unsigned ascending = 1;
    if (const VhdlRange *range = ScalarRangeOf(type, &declared_by)) {
        const Frame &own = FrameOfDeclaration(declared_by ? declared_by : type, frame);
        if (!Evaluate(range->GetLeftExpression(), own, &left, depth + 1) || !Evaluate(range->GetRightExpression(), own, &right, depth + 1))
            return 0;
        ascending = range->GetDir() == VHDL_TO;
    } else {
        const VhdlIdDef *base = BaseTypeOf(type);
        if (!base || !base->IsEnumerationType() || type->GetSubtypeIndication() || !EnumerationValue(base, 0, &left) ||
            !EnumerationValue(base, static_cast<long long>(base->NumOfEnums()) - 1, &right))
            return 0;
    }
    const unsigned first = which == "left" || (which == "low" && ascending) || (which == "high" && !ascending);
    *out = first ? left : right;
    return 1;
}

// The index range of a one-dimensional constrained array type or subtype: its definition's,
// else its declaration's index constraint, through the subtypes it names; null when none is
// written. *declared_by is the type or subtype whose declaration holds it.
const VhdlRange *TypeIndexRange(const VhdlIdDef *mark, const VhdlIdDef **declared_by)
{
    for (unsigned step = 0; mark && step < 16; step++) {
        *declared_by = mark;
        const VhdlDeclaration *decl = mark->GetDecl();
        const Array *list = nullptr;
        const VhdlTreeNode *indication = decl ? decl->GetSubtypeIndication() : nullptr;
        if (const auto *full = dynamic_cast<const VhdlFullTypeDecl *>(decl)) {
            const auto *array = dynamic_cast<const VhdlArrayTypeDef *>(full->GetTypeDef());
            list = array ? array->GetIndexConstraint() : nullptr;
        } else if (const VhdlIndexedName *constraint = VhdlName::IndexConstraintOf(indication)) {
            list = constraint->GetAssocList();
        } else if (const VhdlName *name = dynamic_cast<const VhdlName *>(indication)) {
            const VhdlIdDef *next = name->GetId();
            mark = next && next != mark && next->IsSubtype() ? next : nullptr;
            continue;
        }
        return list && list->Size() == 1 ? dynamic_cast<const VhdlRange *>(static_cast<const VhdlDiscreteRange *>(list->At(0))) : nullptr;
    }
    return nullptr;
}

// The bounds of a one-dimensional array object or type whose subtype constrains its index
// (its own constraint or its type's): 0 when not known (an unconstrained one).
unsigned ConstrainedIndexBounds(const VhdlIdDef *id, const Frame &frame, long long *left, long long *right, unsigned *ascending)
{
    const VhdlIdDef *type = id->Type();
    long long count = 0;
    if (id->IsType() || id->IsSubtype()) {
        const VhdlIdDef *declared_by = nullptr;
        const VhdlRange *range = TypeIndexRange(id, &declared_by);
        const Frame &own = FrameOfDeclaration(declared_by, frame);
        GenericValue first, last;
        if (!range || !Evaluate(range->GetLeftExpression(), own, &first, 0) || !Evaluate(range->GetRightExpression(), own, &last, 0) ||
            first.kind != GenericValue::kInteger || last.kind != GenericValue::kInteger)
            return 0;
        *left = first.integer;
        *right = last.integer;
        *ascending = range->GetDir() == VHDL_TO;
        return 1;
    }
    if (!VhdlName::IndexConstraintOf(id->GetSubtypeIndication()) &&
        !(type && type->IsArrayType() && dynamic_cast<const VhdlRange *>(id->GetIndexRange(0))))
        return 0;
    if (!IndexStart(id, frame, left, ascending) || !ElementCount(id, frame, &count)) return 0;
    *right = *ascending ? *left + count - 1 : *left - count + 1;
    return 1;
}

unsigned EvaluateAttribute(const VhdlAttributeName *attribute, const Frame &frame, GenericValue *out, unsigned depth)
{
    const VhdlName *designator = attribute->GetDesignator();
    const VhdlName *prefix = attribute->GetPrefix();
    const std::string which = Lowered(designator ? designator->Name() : nullptr);
    if (!prefix || which.empty()) return 0;
    const std::string type = dynamic_cast<const VhdlIdRef *>(prefix) ? Lowered(prefix->Name()) : "";
    const VhdlIdDef *id = prefix->GetId();
    if ((type == "integer" || type == "natural" || type == "positive") && (!id || id->IsType() || id->IsSubtype()) &&
        (which == "high" || which == "low" || which == "left" || which == "right")) {
        out->kind = GenericValue::kInteger;
        const long long low = type == "integer" ? -2147483647LL - 1 : type == "natural" ? 0 : 1;
        out->integer = which == "high" || which == "right" ? 2147483647LL : low;
        return 1;
    }
    // The position of a value of a discrete type ('pos), and the value at a position ('val).
    const VhdlIdDef *discrete = id;
    if (!discrete && frame.scope && dynamic_cast<const VhdlIdRef *>(prefix)) discrete = prefix->FindByName(frame.scope);
    if (discrete && (discrete->IsType() || discrete->IsSubtype()) && (which == "pos" || which == "val")) {
        const VhdlIdDef *base = BaseTypeOf(discrete);
        GenericValue argument;
        if (!base || !Evaluate(attribute->GetExpression(), frame, &argument, depth + 1)) return 0;
        *out = GenericValue();
        if (base->IsIntegerType()) {
            if (argument.kind != GenericValue::kInteger) return 0;
            *out = argument;
            return 1;
        }
        if (!base->IsEnumerationType()) return 0;
        if (which == "val") return argument.kind == GenericValue::kInteger && EnumerationValue(base, argument.integer, out);
        out->kind = GenericValue::kInteger;
        if (argument.kind == GenericValue::kEnumeration || argument.kind == GenericValue::kBoolean) {
            out->integer = argument.integer;
            return 1;
        }
        if (argument.kind != GenericValue::kCharacter) return 0;
        // A character literal: its place among the type's literals.
        const std::string written = "'" + argument.text + "'";
        for (unsigned i = 0; i < base->NumOfEnums(); i++) {
            const VhdlIdDef *literal = base->GetEnumAt(i);
            if (!literal || !literal->Name() || written != literal->Name()) continue;
            out->integer = i;
            return 1;
        }
        return 0;
    }
    // The image of an integer, boolean, enumeration or character value: a string (never bits).
    if (discrete && (discrete->IsType() || discrete->IsSubtype()) && which == "image") {
        GenericValue argument;
        if (!Evaluate(attribute->GetExpression(), frame, &argument, depth + 1)) return 0;
        std::string text;
        switch (argument.kind) {
        case GenericValue::kInteger: text = std::to_string(argument.integer); break;
        case GenericValue::kBoolean: text = argument.integer ? "true" : "false"; break;
        case GenericValue::kEnumeration: text = argument.text; break;
        case GenericValue::kCharacter: text = "'" + argument.text + "'"; break;
        case GenericValue::kReal: {
            char *image = Strings::dtoa(argument.real, 15, 1);
            text = image ? image : "";
            Strings::free(image);
            break;
        }
        case GenericValue::kPhysical: {
            // The count of base units and the base unit: fs for TIME, the primary unit else.
            text = std::to_string(argument.integer);
            if (argument.text == "time") {
                text += " fs";
                break;
            }
            const Array *units = PhysicalUnitDecls(BaseTypeOf(discrete));
            const VhdlDeclaration *primary = units && units->Size() ? static_cast<const VhdlDeclaration *>(units->At(0)) : nullptr;
            if (primary && primary->GetId() && primary->GetId()->Name()) text += std::string(" ") + primary->GetId()->Name();
            break;
        }
        default: return 0;
        }
        *out = GenericValue();
        out->kind = GenericValue::kString;
        out->text = text;
        out->of_string_type = 1;
        return 1;
    }
    // The value a string images ('value): a decimal integer of an integer type, a literal of an
    // enumeration type, blanks around it.
    if (discrete && (discrete->IsType() || discrete->IsSubtype()) && which == "value") {
        GenericValue argument;
        const VhdlIdDef *base = BaseTypeOf(discrete);
        if (!base || !Evaluate(attribute->GetExpression(), frame, &argument, depth + 1) ||
            (argument.kind != GenericValue::kString && argument.kind != GenericValue::kBits))
            return 0;
        const std::string::size_type from = argument.text.find_first_not_of(" \t");
        if (from == std::string::npos) return 0;
        const std::string text = argument.text.substr(from, argument.text.find_last_not_of(" \t") - from + 1);
        if (base->IsIntegerType()) {
            long long number = 0;
            unsigned digits = 0;
            for (size_t i = text[0] == '-' ? 1 : 0; i < text.size(); i++) {
                if (text[i] == '_' && digits && i + 1 < text.size() && text[i - 1] != '_') continue;
                if (text[i] < '0' || text[i] > '9' || number > 2147483648LL) return 0;
                number = number * 10 + (text[i] - '0');
                digits++;
            }
            if (!digits) return 0;
            *out = GenericValue();
            out->kind = GenericValue::kInteger;
            out->integer = text[0] == '-' ? -number : number;
            return 1;
        }
        if (!base->IsEnumerationType()) return 0;
        const std::string written = text[0] == '\'' ? text : Lowered(text.c_str());
        for (unsigned i = 0; i < base->NumOfEnums(); i++) {
            const VhdlIdDef *literal = base->GetEnumAt(i);
            const char *name = literal ? literal->Name() : nullptr;
            if (name && (name[0] == '\'' ? written == name : written == Lowered(name))) return EnumerationValue(base, i, out);
        }
        return 0;
    }
    const unsigned bound = which == "left" || which == "right" || which == "low" || which == "high";
    if ((!bound && which != "length") || attribute->GetExpression()) return 0;
    const unsigned type_mark = discrete && (discrete->IsType() || discrete->IsSubtype());
    if (type_mark && bound && ScalarBound(discrete, which, frame, depth, out)) return 1;
    GenericValue value;
    long long left = 0, right = 0;
    unsigned ascending = 1;
    const auto of_range = [&]() {
        const long long low = ascending ? left : right, high = ascending ? right : left;
        *out = GenericValue();
        out->kind = GenericValue::kInteger;
        out->integer = which == "left" ? left : which == "right" ? right : which == "low" ? low : which == "high" ? high
                                                                                                            : std::max(high - low + 1, 0LL);
        return 1u;
    };
    if ((bound ? EvaluateRanged(prefix, frame, &value, depth + 1) : Evaluate(prefix, frame, &value, depth + 1)) &&
        ArrayValueRange(prefix, value, frame, &left, &right, &ascending))
        return of_range();
    // An array type, or an object, whose subtype constrains its index.
    const VhdlIdDef *named = dynamic_cast<const VhdlIdRef *>(prefix) ? discrete : nullptr;
    if (named && (type_mark || named->IsConstant() || named->IsSignal() || named->IsVariable() || named->IsPort()) &&
        value.kind == GenericValue::kUnknown && ConstrainedIndexBounds(named, frame, &left, &right, &ascending))
        return of_range();
    if (bound) return 0;
    if (value.kind == GenericValue::kBits || value.kind == GenericValue::kString) {
        out->kind = GenericValue::kInteger;
        out->integer = static_cast<long long>(value.text.size());
        return 1;
    }
    // An array object's: the length of its index range (an unconstrained port's, the actual's).
    long long count = 0;
    if (!dynamic_cast<const VhdlIdRef *>(prefix) || !ActualElementCount(prefix, frame, &count)) return 0;
    *out = GenericValue();
    out->kind = GenericValue::kInteger;
    out->integer = count;
    return 1;
}


struct Level {
    const VhdlPrimaryUnit *entity;
    const VhdlSecondaryUnit *architecture;
    const Frame *frame;  // its generic values
};

// What walks choose: the Verilog unit of each statement, and the entities and architectures
// reported as processed. A walk keeps its own, or shares one with the other walks of an
// elaboration.
struct WalkRecords {
    Map chosen{POINTER_HASH, 8};  // statement -> the Verilog unit it got
    Set processed{POINTER_HASH, 8};
    void Reset()
    {
        chosen.Reset();
        processed.Reset();
    }
};

// The records of the walks under way whose choices the statements will take: a VHDL top's
// walk and the walks of the entities that Verilog units below it instantiate keep records
// of their own, and one statement must stand for one Verilog unit in all of them.
std::vector<const WalkRecords *> &OpenWalkRecords()
{
    static std::vector<const WalkRecords *> open;
    return open;
}

// The Verilog unit another open record set chose for the statement, or null.
const VeriModule *ChosenElsewhere(const WalkRecords &own, const void *statement)
{
    for (const WalkRecords *records : OpenWalkRecords())
        if (records != &own)
            if (const void *unit = records->chosen.GetValue(statement)) return static_cast<const VeriModule *>(unit);
    return nullptr;
}

// The statements that got different Verilog units on different paths, since the design was
// last cleared, each with the unit it binds as written.
Map &PathDependentStatements()
{
    static Map statements(POINTER_HASH, 4);
    return statements;
}

// A Verilog unit a statement got on one path: the unit the statement names as written, the
// unit it got and the path of the node made for it (a tree built again makes other nodes).
// Kept from the walks until the elaboration that made the nodes ends.
struct WalkInstance {
    const void *statement;
    VeriModule *written;
    const VeriModule *unit;
    std::string path;
};

std::vector<WalkInstance> &WalkInstances()
{
    static std::vector<WalkInstance> instances;
    return instances;
}

// The copies the print of the design leaves out, and the units they were made from that it
// holds in their place (see vhdl_file::GetStaticElabLeftOutUnits).
Array &LeftOutUnits()
{
    static Array units(4);
    return units;
}

Array &PrintedBases()
{
    static Array units(4);
    return units;
}

// Those the print holds in the units' places (see vhdl_file::TakeStaticElabUnitsAsWritten).
Map &UnitsAsWritten()
{
    static Map *units = new Map(POINTER_HASH, 4);
    return *units;
}

void DeleteUnitCopies(Map &units)
{
    MapIterator items;
    for (items.First(&units); MapItem *item = items.Item(); items.Next()) delete static_cast<VeriModule *>(item->Value());
    units.Reset();
}


// A statement that keeps its binding as written makes its units anew when the print is read
// again. Another statement that got one of those copies keeps its binding as written too:
// named in the print, the copy would take the name from the one made anew.
void SettleWrittenBindings()
{
    Map &written = PathDependentStatements();
    if (!written.Size()) return;
    Set units(POINTER_HASH, 8);
    for (const WalkInstance &instance : WalkInstances())
        if (written.GetValue(instance.statement) && instance.unit != instance.written) units.Insert(instance.unit);
    for (const WalkInstance &instance : WalkInstances())
        if (instance.written && !written.GetValue(instance.statement) && units.Get(instance.unit))
            written.Insert(instance.statement, instance.written);
}

// The elaboration that made the nodes ends well: the copies only the statements kept as
// written reach, below their nodes, are left out of the print.
void NoteCopiesLeftOut()
{
    VeriStaticElaborator *elaborator = VeriStaticElaborator::GetCurrent();
    const Map &written = PathDependentStatements();
    Set roots(STRING_HASH, 8);
    for (const WalkInstance &instance : WalkInstances())
        if (!instance.path.empty() && written.GetValue(instance.statement)) roots.Insert(instance.path.c_str());
    // A unit a statement kept as written names, elaborated in place, is printed as it was
    // before: its copies for other values are made from that text.
    Set as_written(POINTER_HASH, 4);
    for (const WalkInstance &instance : WalkInstances()) {
        VeriModule *unit = instance.written;
        if (!unit || !elaborator || as_written.Get(unit) || !written.GetValue(instance.statement)) continue;
        VeriModule *before = elaborator->TakeUnitAsWritten(unit);
        if (!before) continue;
        as_written.Insert(unit);
        if (VeriModule *older = static_cast<VeriModule *>(UnitsAsWritten().GetValue(unit))) delete older;
        UnitsAsWritten().Insert(unit, before, 1);
    }
    Array copies(4), bases(4);
    if (elaborator) elaborator->GetCopiesOnlyBelow(roots, &as_written, &copies, &bases);
    for (unsigned i = 0; i < copies.Size(); i++) AppendOnce(LeftOutUnits(), copies.At(i));
    for (unsigned i = 0; i < bases.Size(); i++) AppendOnce(PrintedBases(), bases.At(i));
}

// Opens a record set for the span of its walks.
class OpenRecords {
public:
    explicit OpenRecords(const WalkRecords &records) : _records(records) { OpenWalkRecords().push_back(&records); }
    ~OpenRecords()
    {
        std::vector<const WalkRecords *> &open = OpenWalkRecords();
        for (size_t i = open.size(); i-- > 0;)
            if (open[i] == &_records) {
                open.erase(open.begin() + static_cast<long>(i));
                break;
            }
    }
    OpenRecords(const OpenRecords &) = delete;
    OpenRecords &operator=(const OpenRecords &) = delete;

private:
    const WalkRecords &_records;
};

class StaticWalk : public VhdlVisitor {
public:
    explicit StaticWalk(VeriStaticElaborator *elaborator, WalkRecords *shared = nullptr)
        : _elaborator(elaborator), _records(shared ? *shared : _own), _chosen(_records.chosen), _processed(_records.processed)
    {
    }

    // The entity under the architecture (null: none) with the generic values, below the
    // current node of the elaborator.
    void WalkEntity(VhdlPrimaryUnit *entity, VhdlSecondaryUnit *architecture, const Frame &frame,
                    const VhdlBlockConfiguration *configuration = nullptr);
    // After a successful run: each instantiation of a Verilog unit names the unit it got.
    void Rebind();
    const Array &UsedUnits() const { return _used; }
    // A configuration declaration that bound an instance is part of the design.
    void UseConfiguration(const VhdlConfigurationDecl *configuration)
    {
        if (configuration) AppendOnce(_used, const_cast<VhdlConfigurationDecl *>(configuration));
    }
    const WalkRecords &Records() const { return _records; }

    void VisitComponentInstantiationStatement(VhdlComponentInstantiationStatement &node) override;
    void VisitBlockStatement(VhdlBlockStatement &node) override;
    // Generate statements: only the alternatives and ranges the generic values choose are
    // walked; where a condition, choice or bound cannot be computed, every alternative that
    // may be chosen is walked.
    void VisitGenerateStatement(VhdlGenerateStatement &node) override;
    void VisitIfElsifGenerateStatement(VhdlIfElsifGenerateStatement &node) override;
    void VisitCaseGenerateStatement(VhdlCaseGenerateStatement &node) override;
    // Processes, assignments, calls and assertions instantiate nothing; their expressions are
    // not walked (a long operator chain would otherwise be walked recursively).
    void VisitProcessStatement(VhdlProcessStatement &node) override { CheckDeclarations(node.GetDeclPart()); }
    void VisitConditionalSignalAssignment(VhdlConditionalSignalAssignment &node) override
    {
        if (_frame) CheckIndices(node.GetTarget(), *_frame);
    }
    void VisitSelectedSignalAssignment(VhdlSelectedSignalAssignment &) override {}
    void VisitSignalAssignmentStatement(VhdlSignalAssignmentStatement &) override {}
    void VisitConditionalForceAssignmentStatement(VhdlConditionalForceAssignmentStatement &) override {}
    void VisitSelectedForceAssignment(VhdlSelectedForceAssignment &) override {}
    void VisitProcedureCallStatement(VhdlProcedureCallStatement &) override {}
    void VisitAssertionStatement(VhdlAssertionStatement &) override {}

private:
    // The initial values of the constants, signals and variables declared must lie in their
    // subtypes' ranges under the generic values.
    void CheckDeclarations(const Array *decls) const
    {
        for (unsigned i = 0; _frame && decls && i < decls->Size(); i++) {
            const VhdlObjectDecl *decl = dynamic_cast<const VhdlObjectDecl *>(static_cast<VhdlDeclaration *>(decls->At(i)));
            const VhdlExpression *init = decl && !dynamic_cast<const VhdlFileDecl *>(decl) ? decl->GetInitialValue() : nullptr;
            GenericValue value;
            if (!init) continue;
            CheckIndices(init, *_frame);
            // Only scalar values have ranges to lie in: arrays and records are not computed.
            const Array *ids = decl->GetIds();
            const VhdlIdDef *first = ids && ids->Size() ? static_cast<const VhdlIdDef *>(ids->At(0)) : nullptr;
            const VhdlIdDef *base = first ? BaseTypeOf(first->Type()) : nullptr;
            if ((base && (base->IsArrayType() || base->IsRecordType())) || !Evaluate(init, *_frame, &value, 0)) continue;
            for (unsigned j = 0; ids && j < ids->Size(); j++)
                CheckValueInSubtype(static_cast<const VhdlIdDef *>(ids->At(j)), value, init, *_frame);
        }
    }
    void ElaborateModule(VhdlComponentInstantiationStatement &node, const Binding &binding, const Array *spec_map);
    // The alternative of the generate statement with the label (its block configuration is
    // the one for that label).
    // An iteration of a for-generate gives the value of its parameter (index): its block
    // configuration is the one for that value.
    void WalkAlternative(VhdlGenerateStatement &alternative, const VhdlIdDef *label, unsigned uncertain = 0,
                         const long long *index = nullptr)
    {
        if (uncertain) UncertainAlternatives()++;
        const Frame *saved = EnterScope(alternative.LocalScope());
        const VhdlForScheme *loop = index ? dynamic_cast<const VhdlForScheme *>(alternative.GetScheme()) : nullptr;
        if (loop && _frame != saved) {
            GenericValue value;
            value.kind = GenericValue::kInteger;
            value.integer = *index;
            _scoped.back().parameters.emplace_back(loop->GetParameterId(), value);
        }
        const Array *saved_decls = _decls;
        const VhdlBlockConfiguration *saved_config = _config;
        _decls = alternative.GetDeclPart();
        _config = BlockConfigurationFor(_config, label, loop ? index : nullptr, _frame);
        ConstantValues::Get().Record(alternative.GetDeclPart(), nullptr);
        CheckDeclarations(alternative.GetDeclPart());
        TraverseArray(alternative.GetDeclPart());
        TraverseArray(alternative.GetStatementPart());
        _decls = saved_decls;
        _config = saved_config;
        LeaveScope(saved);
        if (uncertain) UncertainAlternatives()--;
    }
    // The one alternative the generic values choose, outside any generate statement whose
    // choice is open or that repeats: it stands once in its entity's instance, as a block
    // does, so the units below it are elaborated as below a block.
    void WalkChosen(VhdlGenerateStatement &alternative, const VhdlIdDef *label)
    {
        VeriPseudoTreeNode *saved = _elaborator->GetCurrentNode();
        if (saved) _elaborator->AddVhdlUnitNode(saved, alternative.LocalScope(), label && label->Name() ? label->Name() : nullptr);
        WalkAlternative(alternative, label);
        _elaborator->SetCurrentNode(saved);
    }
    // The iterations of a for-generate over integer bounds, outside any generate statement
    // whose choice is open or that repeats: each stands once in its entity's instance, as a
    // block does, named label(value), with its parameter's value. 0 when the bounds are not
    // known or there are more iterations than the loop limit (the body is then walked once,
    // without the parameter's value).
    unsigned WalkIterations(VhdlGenerateStatement &node)
    {
        const VhdlForScheme *loop = dynamic_cast<const VhdlForScheme *>(node.GetScheme());
        long long left = 0, right = 0;
        unsigned ascending = 0;
        if (!_frame || !loop || !loop->GetParameterId() || !node.LocalScope() || !ForRange(loop, *_frame, &left, &right, &ascending))
            return 0;
        const long long step = ascending ? 1 : -1;
        const __int128 count = (static_cast<__int128>(right) - left) * step + 1;
        // The iterations walked in the whole design are bounded too (a generate in an entity
        // instantiated by a generate multiplies): past the bound a generate is walked once.
        if (count <= 0 || count > LoopLimit() || _iterations + count > kIterationBudget) return 0;
        _iterations += static_cast<unsigned long long>(count);
        const VhdlIdDef *label = node.GetLabel();
        const std::string name = label && label->Name() ? WrittenName(label) : "";
        VeriPseudoTreeNode *saved = _elaborator->GetCurrentNode();
        for (long long value = left;; value += step) {
            if (MessagePrinter::ErrorCount()) break;
            const std::string iteration = name + "(" + std::to_string(value) + ")";
            if (saved) _elaborator->AddVhdlUnitNode(saved, node.LocalScope(), iteration.c_str());
            WalkAlternative(node, label, 0, &value);
            _elaborator->SetCurrentNode(saved);
            if (value == right) break;
        }
        return 1;
    }
    // The names of the statements inside a block or generate are looked up from its scope
    // (its constants hide the outer ones): the walk takes a copy of the frame with that scope
    // until LeaveScope puts back the frame EnterScope answered.
    const Frame *EnterScope(const VhdlScope *scope)
    {
        const Frame *saved = _frame;
        if (!saved || !scope) return saved;
        _scoped.emplace_back(*saved);
        _scoped.back().scope = scope;
        _frame = &_scoped.back();
        return saved;
    }
    void LeaveScope(const Frame *saved)
    {
        if (_frame == saved) return;
        _scoped.pop_back();
        _frame = saved;
    }
    // Whether the walk may go into a block or generate statement: past the thread's stack it
    // is refused with one error (later instances are left alone after it).
    static unsigned MayEnter(const VhdlStatement &node);

    VeriStaticElaborator *_elaborator;
    std::vector<Level> _levels;
    std::vector<const VhdlStatement *> _generates;  // the generate statements around the walk
    const Frame *_frame = nullptr;                  // the generic values of the entity walked
    std::deque<Frame> _scoped;                      // EnterScope's copies, innermost last
    const VhdlScope *_scope = nullptr;              // the architecture's scope
    const Array *_decls = nullptr;                  // the declarative part of the region walked
    const VhdlBlockConfiguration *_config = nullptr;  // the block configuration of that region
    WalkRecords _own;
    WalkRecords &_records;
    Map &_chosen;     // statement -> the Verilog unit it got
    Set &_processed;  // entities and architectures reported as processed
    Array _used{8};   // VHDL units of the design
    unsigned long long _iterations = 0;  // for-generate iterations walked one by one
    static constexpr unsigned long long kIterationBudget = 100000;
};

void StaticWalk::WalkEntity(VhdlPrimaryUnit *entity, VhdlSecondaryUnit *architecture, const Frame &frame,
                            const VhdlBlockConfiguration *configuration)
{
    const VhdlIdDef *id = entity->Id();
    const VhdlIdDef *arch_id = architecture ? architecture->Id() : nullptr;
    if (!_generates.size() && !_processed.Get(architecture ? static_cast<const void *>(architecture) : entity)) {
        _processed.Insert(architecture ? static_cast<const void *>(architecture) : entity);
        id->Info("processing '%s(%s)'", WrittenName(id), WrittenName(arch_id));
    }
    AppendOnce(_used, entity);
    if (architecture) AppendOnce(_used, architecture);
    _levels.push_back({entity, architecture, &frame});
    OpenEntityLevels()++;
    const Frame *saved_frame = _frame;
    const VhdlScope *saved_scope = _scope;
    const Array *saved_decls = _decls;
    const VhdlBlockConfiguration *saved_config = _config;
    _frame = &frame;
    _config = nullptr;
    _scope = architecture ? architecture->LocalScope() : entity->LocalScope();
    _decls = entity->GetDeclPart();
    CheckDeclarations(_decls);
    TraverseArray(entity->GetStmtPart());
    _decls = architecture ? architecture->GetDeclPart() : nullptr;
    _config = configuration;
    CheckDeclarations(_decls);
    if (architecture) TraverseArray(architecture->GetStmtPart());
    _frame = saved_frame;
    _scope = saved_scope;
    _decls = saved_decls;
    _config = saved_config;
    OpenEntityLevels()--;
    _levels.pop_back();
}

unsigned StaticWalk::MayEnter(const VhdlStatement &node)
{
    if (RoomBelow()) return 1;
    // The walk counts no depth of statements: the stack stopped it, and its size is named.
    static const char kNoRoom[] = "stack overflow on recursion of '%s'; the stack of %d KB has no room for a deeper level";
    if (!MessagePrinter::ErrorCount())
        MessagePrinter::Emit(MESSAGE_ERROR, VeriTreeNode::GetMessageId(kNoRoom), node.Linefile(), kNoRoom, "statement",
                             static_cast<int>(VeriNode::StackKilobytes()));
    return 0;
}

void StaticWalk::VisitBlockStatement(VhdlBlockStatement &node)
{
    if (MessagePrinter::ErrorCount() || !MayEnter(node)) return;
    VeriPseudoTreeNode *saved = _elaborator->GetCurrentNode();
    if (!_generates.size() && saved) _elaborator->AddVhdlUnitNode(saved, node.LocalScope());
    const Frame *frame = EnterScope(node.LocalScope());
    const Array *saved_decls = _decls;
    const VhdlBlockConfiguration *saved_config = _config;
    _decls = node.GetDeclPart();
    _config = BlockConfigurationFor(_config, node.GetLabel());
    ConstantValues::Get().Record(node.GetDeclPart(), nullptr);
    CheckDeclarations(node.GetDeclPart());
    TraverseArray(node.GetStatementPart());
    _decls = saved_decls;
    _config = saved_config;
    LeaveScope(frame);
    _elaborator->SetCurrentNode(saved);
}

void StaticWalk::VisitGenerateStatement(VhdlGenerateStatement &node)
{
    if (!MayEnter(node)) return;
    const Truth chosen = _frame ? SchemeGenerates(node.GetScheme(), *_frame) : Truth::kUnknown;
    if (chosen == Truth::kFalse) return;
    if (chosen == Truth::kTrue && !_generates.size() && dynamic_cast<const VhdlIfScheme *>(node.GetScheme())) {
        WalkChosen(node, node.GetLabel());
        return;
    }
    if (chosen == Truth::kTrue && !_generates.size() && WalkIterations(node)) return;
    _generates.push_back(&node);
    WalkAlternative(node, node.GetLabel(), chosen == Truth::kUnknown ? 1 : 0);
    _generates.pop_back();
}

void StaticWalk::VisitIfElsifGenerateStatement(VhdlIfElsifGenerateStatement &node)
{
    if (!MayEnter(node)) return;
    std::vector<VhdlGenerateStatement *> alternatives = {&node};
    const Array *elsifs = node.GetElsifList();
    for (unsigned i = 0; elsifs && i < elsifs->Size(); i++)
        alternatives.push_back(static_cast<VhdlGenerateStatement *>(elsifs->At(i)));
    alternatives.push_back(node.GetElseAlternative());
    const unsigned outside = _generates.size() ? 0 : 1;
    unsigned open = 0;  // an alternative before may be chosen
    _generates.push_back(&node);
    for (VhdlGenerateStatement *alternative : alternatives) {
        if (!alternative) continue;
        const Truth chosen = _frame ? SchemeGenerates(alternative->GetScheme(), *_frame) : Truth::kUnknown;
        if (chosen == Truth::kFalse) continue;
        if (chosen == Truth::kTrue && outside && !open) {
            _generates.pop_back();
            WalkChosen(*alternative, node.GetLabel());
            return;
        }
        WalkAlternative(*alternative, node.GetLabel(), chosen == Truth::kUnknown || open ? 1 : 0);
        if (chosen == Truth::kTrue) break;
        open = 1;
    }
    _generates.pop_back();
}

// The choices of a case generate that lie outside the integer subtype of its expression, a
// name of an object with a computable range: a warning at each (each value of a range choice
// of fewer than 1,000 values).
void WarnChoicesOutside(const VhdlCaseGenerateStatement &node, const Frame &frame)
{
    const VhdlName *name = dynamic_cast<const VhdlIdRef *>(node.GetExpression());
    const VhdlIdDef *object = !name ? nullptr : name->GetId() ? name->GetId() : frame.IdNamed(name->Name());
    const VhdlIdDef *declared_by = nullptr;
    const VhdlRange *range = object ? IntegerRangeOf(object, &declared_by) : nullptr;
    if (!range) return;
    const Frame where = FrameOfDeclaration(declared_by ? declared_by : object, frame);
    const auto check = [&](const VhdlDiscreteRange *choice, long long value) {
        std::string image;
        if (!RangeContains(range, where, value, &image))
            choice->Warning("%s statement choice %s is outside the range of valid selections", "case", std::to_string(value).c_str());
    };
    const Array *alternatives = node.GetAlternatives();
    for (unsigned i = 0; alternatives && i < alternatives->Size(); i++) {
        const VhdlGenerateStatement *alternative = static_cast<const VhdlGenerateStatement *>(alternatives->At(i));
        const VhdlCaseItemScheme *scheme = alternative ? dynamic_cast<const VhdlCaseItemScheme *>(alternative->GetScheme()) : nullptr;
        const Array *choices = scheme ? scheme->GetChoices() : nullptr;
        for (unsigned j = 0; choices && j < choices->Size(); j++) {
            const VhdlDiscreteRange *choice = static_cast<const VhdlDiscreteRange *>(choices->At(j));
            GenericValue low, high;
            if (!choice || dynamic_cast<const VhdlOthers *>(choice)) continue;
            const VhdlRange *values = dynamic_cast<const VhdlRange *>(choice);
            if (!values) {
                if (Evaluate(choice, frame, &low, 0) && low.kind == GenericValue::kInteger) check(choice, low.integer);
                continue;
            }
            if (!Evaluate(values->GetLeftExpression(), frame, &low, 0) || !Evaluate(values->GetRightExpression(), frame, &high, 0) ||
                low.kind != GenericValue::kInteger || high.kind != GenericValue::kInteger)
                continue;
            const int step = values->GetDir() == VHDL_DOWNTO ? -1 : 1;
            const long long count = step > 0 ? high.integer - low.integer + 1 : low.integer - high.integer + 1;
            for (long long k = 0; count > 0 && count < 1000 && k < count; k++) check(choice, low.integer + step * k);
        }
    }
}

void StaticWalk::VisitCaseGenerateStatement(VhdlCaseGenerateStatement &node)
{
    if (!MayEnter(node)) return;
    GenericValue value;
    const unsigned known = _frame && Evaluate(node.GetExpression(), *_frame, &value, 0) ? 1 : 0;
    if (_frame) WarnChoicesOutside(node, *_frame);
    const Array *alternatives = node.GetAlternatives();
    const unsigned outside = _generates.size() ? 0 : 1;
    unsigned open = 0;     // an alternative before may be chosen
    unsigned covered = 0;  // some alternative is or may be chosen
    _generates.push_back(&node);
    for (unsigned i = 0; alternatives && i < alternatives->Size(); i++) {
        VhdlGenerateStatement *alternative = static_cast<VhdlGenerateStatement *>(alternatives->At(i));
        if (!alternative) continue;
        const Truth chosen = known ? AlternativeCovers(alternative, value, *_frame) : Truth::kUnknown;
        if (chosen == Truth::kFalse) continue;
        if (chosen == Truth::kTrue && outside && !open) {
            _generates.pop_back();
            WalkChosen(*alternative, node.GetLabel());
            return;
        }
        WalkAlternative(*alternative, node.GetLabel(), chosen == Truth::kUnknown || open ? 1 : 0);
        covered = 1;
        if (chosen == Truth::kTrue) break;
        open = 1;
    }
    _generates.pop_back();
    // A known value that no alternative's choices cover, with no others alternative.
    if (known && !covered && node.GetExpression())
        node.GetExpression()->Error("%s statement does not cover all choices; 'others' clause is needed", "case");
}

void StaticWalk::VisitComponentInstantiationStatement(VhdlComponentInstantiationStatement &node)
{
    // After the first error of a unit body its later instances are left alone.
    if (MessagePrinter::ErrorCount() || !_frame) return;
    // Constant indices and slice bounds of the generic and port actuals lie in their objects'
    // ranges.
    for (const Array *actuals : {node.GetGenericMapAspect(), node.GetPortMapAspect()})
        for (unsigned i = 0; actuals && i < actuals->Size(); i++) {
            VhdlDiscreteRange *element = static_cast<VhdlDiscreteRange *>(actuals->At(i));
            const VhdlDiscreteRange *actual = element && element->IsNamedAssociation() ? element->ActualPart() : element;
            if (actual) CheckIndices(actual, *_frame);
        }
    if (MessagePrinter::ErrorCount()) return;
    // A component is looked up from the innermost region: a block or generate may declare it.
    Binding binding = BindingOf(&node, _frame->scope ? _frame->scope : _scope);
    if (binding.component && !binding.configuration && _levels.size()) {
        const VhdlDesignUnit *units[] = {_levels.back().architecture, _levels.back().entity};
        if (VhdlPrimaryUnit *visible = VisibleEntity(binding.name, units, 2)) {
            binding.entity = visible;
            binding.module = nullptr;
        }
    }
    const VhdlIdDef *label = node.GetLabel();
    const char *label_name = WrittenName(label);
    // A configuration specification of the region, then a component configuration of the
    // block configuration in force, bind an instance of a component: to the unit the entity
    // aspect names (open: to nothing), with the generic map (the later one's where both give
    // one); a component configuration's block configuration configures the unit bound.
    const Array *spec_map = nullptr;
    unsigned unbound = 0;
    // The unit the configuration specification's entity aspect names, and where: a component
    // configuration that names another unit rebinds the instance, which is an error (its
    // unit is taken all the same).
    const VhdlBindingIndication *primary = nullptr;
    Binding primary_unit;
    const auto apply = [&](const VhdlBindingIndication *indication) {
        const VhdlName *aspect = indication ? indication->GetEntityAspect() : nullptr;
        if (aspect && aspect->IsOpen()) unbound = 1;
        if (const VhdlEntityAspect *entity_aspect = dynamic_cast<const VhdlEntityAspect *>(aspect)) {
            Binding bound;
            BindingOfName(entity_aspect->GetName(), entity_aspect->GetEntityClass(), nullptr, &bound);
            bound.component = binding.component;
            const auto unit_of = [](const Binding &b) {
                return b.declaration ? static_cast<const void *>(b.declaration)
                       : b.entity    ? static_cast<const void *>(b.entity)
                                     : static_cast<const void *>(b.module);
            };
            const void *unit = unit_of(bound), *earlier = unit_of(primary_unit);
            if (primary && primary != indication && (unit != earlier || (!unit && !SameName(bound.name, primary_unit.name))))
                primary->Error("component instantiation '%s' is already bound to primary unit '%s' and should not be bound again to '%s'",
                               label_name, primary_unit.name ? primary_unit.name : "", bound.name ? bound.name : "");
            if (!primary) {
                primary = indication;
                primary_unit = bound;
            }
            binding = bound;
            unbound = 0;
            if (!binding.entity && !binding.module && !binding.configuration) {
                node.Error("'%s' remains a black box since it has no binding entity", binding.name ? binding.name : "");
                return 0;
            }
        }
        if (indication && indication->GetGenericMapAspect()) spec_map = indication->GetGenericMapAspect();
        return 1;
    };
    // The instance's actuals against the component's ports, under the component's values.
    if (binding.component) {
        Frame values = GenericValues(binding.component->GetGenerics(), node.GetGenericMapAspect(), *_frame, 0, nullptr, 1);
        if (!CheckPortWidths(node.GetPortMapAspect(), binding.component->GetPorts(), values, *_frame)) return;
    }
    if (binding.component && !apply(ConfigSpecFor(_decls, binding.component, label))) return;
    const VhdlComponentConfiguration *configured =
        binding.component ? ComponentConfigurationFor(_config, binding.component, label) : nullptr;
    if (configured && !apply(configured->GetBindingIndication())) return;
    if (unbound) return;
    if (configured && configured->GetBlockConfiguration()) binding.block = configured->GetBlockConfiguration();
    if (binding.configuration) {
        VerilogError(node.Linefile(), std::string("instance '") + label_name + "' of VHDL configuration '" +
                                          (binding.name ? binding.name : "") + "'");
        return;
    }
    if (binding.module) {
        ElaborateModule(node, binding, spec_map);
        return;
    }
    if (!binding.entity) {
        node.Warning("'%s' remains a black box since it has no binding entity", binding.name ? binding.name : "");
        return;
    }
    VhdlPrimaryUnit *entity = binding.entity;
    VhdlSecondaryUnit *architecture = entity->GetSecondaryUnit(binding.architecture ? Lowered(binding.architecture).c_str() : nullptr);
    if (binding.architecture && !architecture) {
        node.Error("cannot find architecture '%s' in entity '%s'", binding.architecture, WrittenName(entity->Id()));
        return;
    }
    // Through a component, the entity's generics take the component's values by name.
    const VhdlIdDef *entity_id = entity->Id();
    const Array *generics = entity_id ? entity_id->GetGenerics() : nullptr;
    Frame frame;
    if (binding.component) {
        // The actuals of a binding's generic map are read in the component's values; without
        // such a map each generic takes the component's generic of its name.
        Frame values = GenericValues(binding.component->GetGenerics(), node.GetGenericMapAspect(), *_frame, 0);
        values.scope = _frame->scope;
        frame.ids = generics;
        frame.scope = entity->LocalScope();
        for (unsigned i = 0; generics && i < generics->Size(); i++) {
            const VhdlIdDef *generic = static_cast<const VhdlIdDef *>(generics->At(i));
            const VhdlDiscreteRange *actual = spec_map && generic ? ActualFor(spec_map, generic->Name(), i) : nullptr;
            const GenericValue *value = spec_map ? nullptr : values.Find(nullptr, generic ? generic->Name() : nullptr);
            GenericValue own;
            const VhdlDiscreteRange *given = actual;
            if (actual) Evaluate(actual, values, &own, 0);
            else if (value) own = *value;
            else if (generic && generic->GetDefaultValue()) Evaluate(given = generic->GetDefaultValue(), frame, &own, 0);
            ApplyType(generic, &own);
            // A value the component's generic passes on is reported at the instance, unless
            // it is outside the component generic's range too (reported there already).
            const Array *component_generics = binding.component->GetGenerics();
            const VhdlIdDef *passed_by = nullptr;
            for (unsigned j = 0; value && component_generics && j < component_generics->Size() && !passed_by; j++) {
                const VhdlIdDef *candidate = static_cast<const VhdlIdDef *>(component_generics->At(j));
                if (candidate && SameName(candidate->Name(), generic->Name())) passed_by = candidate;
            }
            std::string image;
            if (!passed_by || ValueInSubtype(passed_by, *value, values, &image))
                CheckValueInSubtype(generic, own, given ? static_cast<const VhdlTreeNode *>(given) : &node, frame);
            frame.values.push_back(own);
        }
    } else {
        frame = GenericValues(generics, node.GetGenericMapAspect(), *_frame, 1, entity->LocalScope());
    }
    if (!binding.component && !CheckPortWidths(node.GetPortMapAspect(), entity_id ? entity_id->GetPorts() : nullptr, frame, *_frame))
        return;
    {
        const Frame values = binding.component
                                 ? GenericValues(binding.component->GetGenerics(), node.GetGenericMapAspect(), *_frame, 0, nullptr, 1)
                                 : Frame();
        SizeOpenPorts(entity_id, node.GetPortMapAspect(), binding.component, values, *_frame, &frame);
    }
    frame.scope = architecture ? architecture->LocalScope() : entity->LocalScope();
    // The same entity and architecture further out with the same generic values would be
    // walked the same way again: a recursion without end. With other values (a tree whose
    // generate conditions end it) the walk goes on, up to the depth limit.
    for (const Level &level : _levels) {
        if (level.entity != entity || level.architecture != architecture || !SameValues(*level.frame, frame)) continue;
        node.Error("illegal recursive instantiation of '%s(%s)'", WrittenName(entity->Id()),
                   WrittenName(architecture ? architecture->Id() : nullptr));
        return;
    }
    // The walk goes a level deeper while the limit and the thread's stack allow.
    const unsigned room = RoomBelow();
    const unsigned limit = EntityDepthLimit();
    if (OpenEntityLevels() >= limit || !room) {
        node.Error("stack overflow from recursion of '%s'; limit of %d was exceeded", WrittenName(entity->Id()),
                   static_cast<int>(room ? limit : OpenEntityLevels()));
        return;
    }
    VeriPseudoTreeNode *saved = _elaborator->GetCurrentNode();
    if (!_generates.size()) _elaborator->AddVhdlDesignUnitNode(saved, entity, architecture ? WrittenName(architecture->Id()) : nullptr, label_name);
    UseConfiguration(binding.declaration);
    WalkEntity(entity, architecture, frame, binding.block);
    _elaborator->SetCurrentNode(saved);
}

void StaticWalk::ElaborateModule(VhdlComponentInstantiationStatement &node, const Binding &binding, const Array *spec_map)
{
    VeriModule *module = binding.module;
    const char *label_name = WrittenName(node.GetLabel());
    if (_generates.size()) {
        const VhdlIdDef *generate = _generates.back()->GetLabel();
        VerilogError(node.Linefile(), std::string("Verilog instance '") + label_name + "' inside VHDL generate statement '" +
                                          WrittenName(generate) + "'");
        return;
    }
    // The values: the component's generics (their defaults where the map gives none), else
    // the map's actuals for the unit's parameters by name or position; a configuration
    // specification's map gives them from the component's values.
    std::vector<std::pair<std::string, GenericValue>> given;
    const auto from_map = [&](const Array *map, const Frame &frame) {
        const Array *params = module->GetParameters();
        for (unsigned i = 0; map && i < map->Size(); i++) {
            VhdlDiscreteRange *element = static_cast<VhdlDiscreteRange *>(map->At(i));
            if (!element || element->IsOpen()) continue;
            std::string formal;
            if (element->IsNamedAssociation()) {
                formal = element->FormalPart() && element->FormalPart()->Name() ? element->FormalPart()->Name() : "";
            } else {
                const VeriIdDef *param = params && i < params->Size() ? static_cast<const VeriIdDef *>(params->At(i)) : nullptr;
                formal = param && param->Name() ? param->Name() : "";
            }
            GenericValue value;
            // An aggregate of bits fills the parameter's packed range (its index range as a
            // generic of the unit's VHDL view).
            const VhdlAggregate *aggregate = dynamic_cast<const VhdlAggregate *>(element->ActualPart());
            const VeriIdDef *param = nullptr;
            for (unsigned j = 0; params && j < params->Size() && !param; j++) {
                const VeriIdDef *candidate = static_cast<const VeriIdDef *>(params->At(j));
                if (candidate && SameName(candidate->Name(), formal.c_str())) param = candidate;
            }
            IndexBounds bounds;
            const unsigned ranged = param && VerilogPackedRange(param, &bounds, 1);
            const unsigned ok = aggregate && ranged ? EvaluateBitAggregate(aggregate, nullptr, frame, frame, &value, 0, &bounds)
                                                    : Evaluate(element->ActualPart(), frame, &value, 0);
            if (!ok) {
                node.Error("value for generic '%s' is not constant", formal.c_str());
                return 0;
            }
            // Bits for a parameter of a literal packed range (a generic of that index range in
            // the unit's VHDL view) must be as many.
            if (ranged && IsBits(value) && !UncertainAlternatives() && static_cast<long long>(value.text.size()) != bounds.count) {
                element->ActualPart()->Error("expression has %d elements; formal '%s' expects %d", static_cast<int>(value.text.size()),
                                             param->Name(), static_cast<int>(bounds.count));
                return 0;
            }
            given.emplace_back(formal, value);
        }
        return 1;
    };
    if (binding.component && spec_map) {
        Frame values = GenericValues(binding.component->GetGenerics(), node.GetGenericMapAspect(), *_frame, 0);
        values.scope = _frame->scope;
        if (!from_map(spec_map, values)) return;
    } else if (binding.component) {
        const Array *generics = binding.component->GetGenerics();
        const Frame values = GenericValues(generics, node.GetGenericMapAspect(), *_frame, 0);
        for (unsigned i = 0; generics && i < generics->Size(); i++) {
            const VhdlIdDef *generic = static_cast<const VhdlIdDef *>(generics->At(i));
            if (!generic) continue;
            if (values.values[i].kind == GenericValue::kUnknown) {
                if (generic->GetDefaultValue() || ActualFor(node.GetGenericMapAspect(), generic->Name(), i)) {
                    node.Error("value for generic '%s' is not constant", WrittenName(generic));
                    return;
                }
                continue;
            }
            given.emplace_back(generic->Name() ? generic->Name() : "", values.values[i]);
        }
    } else if (!from_map(node.GetGenericMapAspect(), *_frame)) {
        return;
    }
    // Each value as a Verilog expression for the parameter of that name (ignoring case).
    Map overrides(STRING_HASH, 4);
    std::vector<VeriExpression *> owned;
    const Array *params = module->GetParameters();
    for (const auto &[formal, value] : given) {
        const VeriIdDef *param = nullptr;
        for (unsigned i = 0; params && i < params->Size() && !param; i++) {
            const VeriIdDef *candidate = static_cast<const VeriIdDef *>(params->At(i));
            if (candidate && SameName(candidate->Name(), formal.c_str())) param = candidate;
        }
        if (!param) continue;
        // A string of bit characters for a parameter with packed dimensions is bits (the
        // generic's subtype may be an anonymous constrained one), unless the generic is of
        // a string type (a parameter whose default is a string has packed dimensions too).
        GenericValue own = value;
        if (own.kind == GenericValue::kString && !own.of_string_type && param->HasPackedDimensions() && !own.text.empty() &&
            std::all_of(own.text.begin(), own.text.end(), [](char c) { return IsBitCharacter(c) != 0; }))
            own.kind = GenericValue::kBits;
        // A composite is a concatenation, as for a packed parameter; an unpacked parameter (an
        // array, a structure) takes the elements as an assignment pattern.
        unsigned pattern = 0;
        if (own.kind == GenericValue::kComposite) {
            VeriTypeInfo *info = param->CreateTypeInfo();
            pattern = info && (info->IsUnpackedArray() || (param->IsStructType() && info->IsNonIntegral())) ? 1 : 0;
            delete info;
        }
        const std::string text = VerilogText(own, module->GetTimeUnitLetter(), pattern);
        VeriExpression *expr = text.empty() ? nullptr : veri_file::AnalyzeExpr(text.c_str(), veri_file::GetAnalysisMode(), node.Linefile());
        if (!expr) {
            node.Error("value for generic '%s' is not constant", formal.c_str());
            for (VeriExpression *e : owned) delete e;
            return;
        }
        owned.push_back(expr);
        overrides.Insert(param->Name(), expr, 1);
    }
    node.Info("switching to Verilog mode to elaborate module '%s'", binding.name);
    VeriPseudoTreeNode *saved = _elaborator->GetCurrentNode();
    _elaborator->SetVhdlInstanceLabel(label_name);
    Array result(1);
    unsigned unique = 0;
    module->StaticElaborate(overrides.Size() ? &overrides : nullptr, &result, 1, &unique);
    // A copy below the entity makes the entity depend on its instance path.
    if (unique && _levels.size()) VhdlNode::MarkPathDependentUnit(const_cast<VhdlPrimaryUnit *>(_levels.back().entity));
    _elaborator->SetVhdlInstanceLabel(nullptr);
    _elaborator->SetCurrentNode(saved);
    for (VeriExpression *e : owned) delete e;
    node.Info("returning to VHDL mode to continue with elaboration");
    VeriModule *unit = result.Size() ? static_cast<VeriModule *>(result.At(result.Size() - 1)) : nullptr;
    if (!unit) return;
    // A component's ports, under its values, against the elaborated unit's, by position: a
    // port of another width is warned about at the component's port.
    const Array *component_ports = binding.component && !UncertainAlternatives() ? binding.component->GetPorts() : nullptr;
    if (component_ports && unit->GetPorts()) {
        const Frame values = GenericValues(binding.component->GetGenerics(), node.GetGenericMapAspect(), *_frame, 0, nullptr, 1);
        const Array *verilog_ports = unit->GetPorts();
        for (unsigned i = 0; i < verilog_ports->Size() && i < component_ports->Size(); i++) {
            const VeriIdDef *verilog_port = static_cast<const VeriIdDef *>(verilog_ports->At(i));
            const VhdlIdDef *vhdl_port = static_cast<const VhdlIdDef *>(component_ports->At(i));
            const long long verilog_bits = VerilogPortBits(verilog_port);
            const long long vhdl_bits = VhdlPortBits(vhdl_port, values);
            if (verilog_bits && vhdl_bits && verilog_bits != vhdl_bits)
                vhdl_port->Warning("size mismatch in mixed-language port association of Verilog port '%s'", verilog_port->Name());
        }
    }
    // An instance of the unit itself: its actuals that are array objects or slices have as
    // many elements as the Verilog ports have bits (a component's ports were checked).
    const Array *map = binding.component ? nullptr : node.GetPortMapAspect();
    const Array *ports = unit->GetPorts();
    for (unsigned i = 0; map && ports && !UncertainAlternatives() && i < map->Size(); i++) {
        VhdlDiscreteRange *element = static_cast<VhdlDiscreteRange *>(map->At(i));
        if (!element || element->IsOpen()) continue;
        const VeriIdDef *port = AssociatedPort<VeriIdDef>(element, i, ports);
        const VhdlDiscreteRange *actual = element->ActualPart();
        long long given = 0;
        const long long expected = port ? VerilogPortWidth(port) : 0;
        if (!expected || !actual || actual->IsOpen() || !ActualElementCount(actual, *_frame, &given) || given == expected) continue;
        actual->Error("expression has %d elements; formal '%s' expects %d", static_cast<int>(given), port->Name(), static_cast<int>(expected));
        return;
    }
    const VeriModule *earlier = static_cast<const VeriModule *>(_chosen.GetValue(&node));
    if (!earlier) earlier = ChosenElsewhere(_records, &node);
    // One statement that gets different units on different paths (iterations, instances of
    // its entity with other values) keeps its binding as written: each path's node holds the
    // unit it got, and the unit the statement names stays in the design.
    if (earlier && earlier != unit) PathDependentStatements().Insert(&node, module);
    if (!_chosen.GetValue(&node)) _chosen.Insert(&node, unit);
    const VeriPseudoTreeNode *made = saved ? saved->FindChild(label_name) : nullptr;
    char *path = made ? made->GetHierarchicalPath() : nullptr;
    WalkInstances().push_back({&node, module, unit, path ? path : ""});
    Strings::free(path);
}

void StaticWalk::Rebind()
{
    MapIterator items;
    for (items.First(&_chosen); MapItem *item = items.Item(); items.Next()) {
        VhdlComponentInstantiationStatement *statement =
            static_cast<VhdlComponentInstantiationStatement *>(const_cast<void *>(item->Key()));
        const VeriModule *unit = static_cast<const VeriModule *>(item->Value());
        if (void *written = PathDependentStatements().GetValue(statement)) {
            AppendOnce(DesignVerilogUnits(), written);
            continue;
        }
        const Binding binding = BindingOf(statement, nullptr);
        if (!unit || binding.module == unit || !unit->Name()) continue;
        const LineFileWord location = statement->GetInstantiatedUnit() ? statement->GetInstantiatedUnit()->Linefile()
                                                                       : statement->Linefile();
        const VeriLibrary *library = unit->GetLibrary();
        const VhdlLibrary *work = vhdl_file::GetWorkLib();
        const char *library_name = library ? library->GetName() : nullptr;
        char *prefix = !library_name || (work && SameName(work->Name(), library_name))
                           ? Strings::dup("work")
                           : vhdl_file::ConvertVerilogIdentifier(library_name);
        VhdlIdRef *library_ref = VhdlIdRef::Make(prefix, location);
        VhdlIdRef *unit_ref = VhdlIdRef::Make(vhdl_file::ConvertVerilogIdentifier(unit->Name()), location);
        VhdlSelectedName *name = new VhdlSelectedName(library_ref, unit_ref);
        name->SetLinefile(location);
        VhdlInstantiatedUnit *instantiated = new VhdlInstantiatedUnit(VhdlNode::EntityToken, name);
        instantiated->SetLinefile(location);
        // The unit holds the values as its own: the generic map has nothing left to give.
        statement->RebindInstantiatedUnit(instantiated);
    }
}

} // namespace

// ---- The statement's rebinding ----

void VhdlComponentInstantiationStatement::RebindInstantiatedUnit(VhdlName *unit)
{
    VhdlTreeNode::DeleteNode(_instantiated_unit);
    _instantiated_unit = unit;
    VhdlTreeNode::DeleteNodes(_generic_map);
    _generic_map = nullptr;
}

void VhdlInterfaceDecl::SetInitialValue(VhdlExpression *init)
{
    if (init == _init) return;
    VhdlTreeNode::DeleteNode(_init);
    _init = init;
    for (unsigned i = 0; _ids && i < _ids->Size(); i++)
        if (VhdlIdDef *id = static_cast<VhdlIdDef *>(_ids->At(i))) id->SetDefaultValue(init);
}

// ---- Tops ----

namespace {

// The VHDL units used with the library units they depend on join the design, in the library's
// order (the order they can be analysed in).
void NoteDesignVhdlUnits(const Array &used, const VhdlLibrary *library)
{
    Set units(POINTER_HASH, 8), visited(POINTER_HASH, 8);
    for (unsigned i = 0; i < used.Size(); i++) static_cast<VhdlDesignUnit *>(used.At(i))->CollectDependencies(&units, &visited);
    for (unsigned i = 0; library && i < library->NumOfPrimUnits(); i++) {
        VhdlPrimaryUnit *unit = library->GetPrimUnitAt(i);
        if (!unit || unit->IsConvertedFromVerilog()) continue;
        unsigned in_use = units.Get(unit) ? 1 : 0;
        for (unsigned j = 0; !in_use && j < unit->NumOfSecondaryUnits(); j++) in_use = units.Get(unit->GetSecondaryUnitAt(j)) ? 1 : 0;
        if (in_use) AppendOnce(DesignVhdlUnits(), unit);
    }
}

// A time as a literal in the largest unit that holds it a whole number of times.
std::string TimeLiteral(long long femtoseconds)
{
    static const struct {
        const char *name;
        long long femtoseconds;
    } kUnits[] = {{"sec", 1000000000000000LL}, {"ms", 1000000000000LL}, {"us", 1000000000LL}, {"ns", 1000000}, {"ps", 1000}, {"fs", 1}};
    for (const auto &unit : kUnits)
        if (femtoseconds % unit.femtoseconds == 0 && (femtoseconds || unit.femtoseconds == 1000000))
            return std::to_string(femtoseconds / unit.femtoseconds) + " " + unit.name;
    return std::to_string(femtoseconds) + " fs";
}

// A count of base units of the physical type of a generic as a literal in the base unit (the
// count alone when the type's declaration is not at hand).
std::string PhysicalLiteral(const VhdlIdDef *generic, long long count)
{
    const VhdlIdDef *type = generic ? VhdlName::KnownType(generic->Type()) : nullptr;
    const Array *decls = PhysicalUnitDecls(type);
    const VhdlDeclaration *primary = decls && decls->Size() ? static_cast<const VhdlDeclaration *>(decls->At(0)) : nullptr;
    const VhdlIdDef *unit = primary ? primary->GetId() : nullptr;
    return std::to_string(count) + (unit ? std::string(" ") + WrittenName(unit) : std::string());
}

// One line per generic of the frame, as vhdl_file::GetStaticElabTopValues gives them.
void AppendGenericLines(const Frame &frame, std::vector<std::string> &lines)
{
    for (unsigned i = 0; frame.ids && i < frame.ids->Size(); i++) {
        const VhdlIdDef *generic = static_cast<const VhdlIdDef *>(frame.ids->At(i));
        GenericValue value = i < frame.values.size() ? frame.values[i] : GenericValue();
        // A string of bit characters for a generic of a type that is no string type is bits.
        if (value.kind == GenericValue::kString && TypeMarkName(generic).find("string") == std::string::npos && !value.text.empty() &&
            std::all_of(value.text.begin(), value.text.end(), [](char c) { return IsBitCharacter(c) != 0; }))
            value.kind = GenericValue::kBits;
        std::string line = std::string("param ") + WrittenName(generic) + " ";
        switch (value.kind) {
        case GenericValue::kString:
            line += "string " + VerilogText(value);
            break;
        case GenericValue::kBits: {
            std::string bits = value.text;
            for (char &c : bits) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            line += std::to_string(bits.size()) + " " + bits;
            break;
        }
        case GenericValue::kReal:
            line += "real " + RealLiteral(value.real);
            break;
        case GenericValue::kPhysical:
            line += "value " + (value.text == "time" ? TimeLiteral(value.integer) : PhysicalLiteral(generic, value.integer));
            break;
        case GenericValue::kUnknown:
            line += "none";
            break;
        default: {
            const std::string literal = VhdlLiteral(value, 1e6, "ns");
            line += literal.empty() ? "none" : "value " + literal;
            break;
        }
        }
        lines.push_back(line);
    }
}

// The lines of a top's generic values: "unit NAME", then one per generic.
void NoteTopValues(const VhdlIdDef *top, const Frame &frame)
{
    std::vector<std::string> &lines = DesignTopValues();
    lines.push_back("unit " + std::string(WrittenName(top)));
    AppendGenericLines(frame, lines);
}

// The declaration of the top's generic that the association names, or null.
VhdlInterfaceDecl *DeclarationOf(const VhdlDesignUnit *unit, const VhdlDiscreteRange *association, unsigned *shared)
{
    const VhdlName *formal = association ? association->FormalPart() : nullptr;
    const Array *clause = unit->GetGenericClause();
    for (unsigned i = 0; formal && clause && i < clause->Size(); i++) {
        VhdlInterfaceDecl *decl = dynamic_cast<VhdlInterfaceDecl *>(static_cast<VhdlDeclaration *>(clause->At(i)));
        const Array *ids = decl ? decl->GetIds() : nullptr;
        for (unsigned j = 0; ids && j < ids->Size(); j++) {
            const VhdlIdDef *id = static_cast<const VhdlIdDef *>(ids->At(j));
            if (!id || !SameName(id->Name(), formal->Name())) continue;
            *shared = ids->Size() > 1 ? 1 : 0;
            return decl;
        }
    }
    return nullptr;
}

} // namespace

namespace {

// Whether a value given on the command line is one of the type of the object (a generic, a
// record element; null for an array element, whose subtype's bounds are given): a record's
// elements each of its element's type, an array's of its element type, vectors of the length
// their subtypes fix, numbers, characters and literals of their types. A vector of another
// length sets *given and *expected. What is not known (the library of a type not analysed)
// passes.
unsigned FitsType(const VhdlIdDef *object, const VhdlIdDef *type, const GenericValue &value, const Frame &frame,
                  const IndexBounds *bounds, long long *given, long long *expected, unsigned depth)
{
    const VhdlIdDef *base = BaseTypeOf(type);
    const std::string mark = object ? TypeMarkName(object) : std::string();
    if (depth > kEvaluationDepth) return 1;
    const auto vector = [&]() {
        if (value.kind == GenericValue::kComposite && !base) return 1u;  // an array of another unknown kind
        if (!IsBits(value)) return 0u;
        long long count = -1;
        if (bounds) count = bounds->count;
        else if (object && VhdlName::IndexConstraintOf(object->GetSubtypeIndication()) &&
                 !ElementCount(object, FrameOfDeclaration(object, frame), &count))
            count = -1;
        if (count >= 0 && count != static_cast<long long>(value.text.size())) {
            *given = static_cast<long long>(value.text.size());
            *expected = count;
            return 0u;
        }
        return 1u;
    };
    if (!base) {
        if (bounds || IsVectorTypeName(mark)) return vector();
        if (mark == "std_logic" || mark == "std_ulogic")
            return value.kind == GenericValue::kCharacter && value.text.size() == 1 && IsBitCharacter(value.text[0]) ? 1 : 0;
        return 1;
    }
    if (base->IsRecordType()) {
        if (value.kind != GenericValue::kComposite || value.elements.size() != base->NumOfElements()) return 0;
        for (unsigned i = 0; i < base->NumOfElements(); i++) {
            const VhdlIdDef *element = base->GetElementAt(i);
            if (element && !FitsType(element, element->Type(), value.elements[i], frame, nullptr, given, expected, depth + 1)) return 0;
        }
        return 1;
    }
    if (base->IsArrayType()) {
        if (IsBitVectorType(base)) return vector();
        if (value.kind == GenericValue::kString) return 1;
        if (value.kind != GenericValue::kComposite) return 0;
        IndexBounds element_bounds;
        const unsigned bounded = ElementBounds(base, frame, &element_bounds);
        for (const GenericValue &element : value.elements)
            if (!FitsType(nullptr, base->ElementType(), element, frame, bounded ? &element_bounds : nullptr, given, expected, depth + 1))
                return 0;
        return 1;
    }
    if (base->IsIntegerType()) return value.kind == GenericValue::kInteger ? 1 : 0;
    if (base->IsRealType()) return value.kind == GenericValue::kReal || value.kind == GenericValue::kInteger ? 1 : 0;
    if (base->IsPhysicalType()) return value.kind == GenericValue::kPhysical ? 1 : 0;
    if (base->IsEnumerationType()) {
        const std::string name = value.kind == GenericValue::kCharacter ? "'" + value.text + "'"
                                 : value.kind == GenericValue::kBoolean ? (value.integer ? "true" : "false")
                                 : value.kind == GenericValue::kEnumeration ? value.text : std::string();
        return !name.empty() && base->GetEnum(name.c_str()) ? 1 : 0;
    }
    return 1;
}

}  // namespace

Array *VhdlDesignUnit::CreateGenericAssociations(const Map *overrides)
{
    // A configuration's values are its entity's.
    const VhdlIdDef *id = Id();
    if (id && id->IsConfiguration() && id->GetEntityId()) id = id->GetEntityId();
    const Array *generics = id ? id->GetGenerics() : nullptr;
    if (!overrides || !generics) return nullptr;
    Array *associations = new Array(4);
    MapIterator items;
    for (items.First(overrides); MapItem *item = items.Item(); items.Next()) {
        const char *name = static_cast<const char *>(item->Key());
        const char *text = static_cast<const char *>(item->Value());
        const VhdlIdDef *generic = nullptr;
        for (unsigned i = 0; i < generics->Size() && !generic; i++) {
            const VhdlIdDef *candidate = static_cast<const VhdlIdDef *>(generics->At(i));
            if (candidate && SameName(candidate->Name(), name)) generic = candidate;
        }
        if (!generic || !text) continue;
        VhdlExpression *value = vhdl_file::AnalyzeExpr(text, static_cast<int>(GetDialect()), Linefile());
        if (!value) continue;
        // A value is a literal or a constant name: one that gives no value (a word that names
        // nothing) is refused here rather than left unknown at the generic. A value for a
        // generic of a physical type is a literal of that type: a number with a unit, or a
        // unit; an abstract number, a string or a unit of another physical type is refused too.
        const VhdlIdDef *type = VhdlName::KnownType(generic->Type());
        Frame frame;
        frame.scope = LocalScope();
        GenericValue given;
        // An aggregate has the generic's elements; a generic of a record type, or of an array of
        // other elements than bits and characters, takes an aggregate.
        const VhdlAggregate *aggregate = dynamic_cast<const VhdlAggregate *>(value);
        const VhdlIdDef *base_type = BaseTypeOf(generic->Type());
        const unsigned composite = IsCompositeType(base_type);
        // (So does an array of vectors of a library not analysed.)
        const VhdlIdDef *element_type = base_type && base_type->IsArrayType() ? BaseTypeOf(base_type->ElementType()) : nullptr;
        IndexBounds element_bounds;
        const unsigned listed = base_type && (base_type->IsRecordType() ||
                                              (base_type->IsArrayType() && base_type->NumOfDimensions() == 1 &&
                                               (element_type ? composite : ElementBounds(base_type, frame, &element_bounds))));
        long long had = 0, expected = 0;
        if (!(aggregate ? EvaluateAggregate(aggregate, generic, frame, FrameOfDeclaration(generic, frame), &given, 0)
                        : Evaluate(value, frame, &given, 0)) ||
            ((composite || aggregate) && given.kind == GenericValue::kComposite &&
             !FitsType(generic, generic->Type(), given, frame, nullptr, &had, &expected, 0) && !expected && !had) ||
            ((composite || listed) && given.kind != GenericValue::kComposite) ||
            // A number, a character or a literal for an array.
            (((base_type && base_type->IsArrayType()) || (!base_type && IsVectorTypeName(TypeMarkName(generic)))) &&
             given.kind != GenericValue::kBits && given.kind != GenericValue::kString && given.kind != GenericValue::kComposite) ||
            (type && type->IsPhysicalType() && (given.kind != GenericValue::kPhysical || given.text != Lowered(type->Name())))) {
            // At the generic the value is for.
            generic->Error("ignoring unknown actual generic literal value %s for generic '%s'", text, WrittenName(generic));
            delete value;
            continue;
        }
        // An element vector of another length than its subtype's.
        if (had || expected) {
            generic->Error("expression has %d elements; expected %d", static_cast<int>(had), static_cast<int>(expected));
            delete value;
            continue;
        }
        // A number for a generic of a floating-point type is that real; for one of an
        // enumeration type it is the literal at that position. A value of an enumeration type
        // names one of the type's literals (those of std_ulogic are known by their type mark's
        // name when the type itself is not at hand).
        std::string literal;
        const VhdlIdDef *base = BaseTypeOf(generic->Type());
        if (base && base->IsRealType() && given.kind == GenericValue::kInteger) literal = std::to_string(given.integer) + ".0";
        static const std::string kStdULogic = "UX01ZWLH-";
        const std::string mark = TypeMarkName(generic);
        const unsigned logic = !base && (mark == "std_logic" || mark == "std_ulogic") ? 1 : 0;
        if ((base && base->IsEnumerationType()) || logic) {
            std::string named;
            const long long count = logic ? static_cast<long long>(kStdULogic.size()) : static_cast<long long>(base->NumOfEnums());
            if (given.kind == GenericValue::kInteger && given.integer >= 0 && given.integer < count) {
                const VhdlIdDef *at = logic ? nullptr : base->GetEnumAt(static_cast<unsigned>(given.integer));
                named = logic ? std::string("'") + kStdULogic[static_cast<size_t>(given.integer)] + "'" : at && at->Name() ? at->Name() : "";
                literal = named;
            } else if (given.kind == GenericValue::kCharacter) {
                const std::string character = "'" + given.text + "'";
                if (logic ? given.text.size() == 1 && kStdULogic.find(given.text[0]) != std::string::npos : base->GetEnum(character.c_str()) != nullptr)
                    named = character;
            } else if (!logic && (given.kind == GenericValue::kBoolean || given.kind == GenericValue::kEnumeration)) {
                const std::string name = given.kind == GenericValue::kBoolean ? (given.integer ? "true" : "false") : given.text;
                if (base->GetEnum(name.c_str())) named = name;
            }
            if (named.empty()) {
                generic->Error("ignoring unknown actual generic literal value %s for generic '%s'", text, WrittenName(generic));
                delete value;
                continue;
            }
        }
        // Bits for a generic whose own index constraint has locally static bounds: as many as
        // the constraint holds.
        ApplyType(generic, &given);
        if (given.kind == GenericValue::kString && mark.find("string") == std::string::npos &&
            std::all_of(given.text.begin(), given.text.end(), [](char c) { return IsBitCharacter(c) != 0; }))
            given.kind = GenericValue::kBits;
        // Other characters are no elements of the vector types of the standard packages.
        static const char *const kVectorMarks[] = {"bit_vector", "std_logic_vector", "std_ulogic_vector", "unsigned", "signed"};
        if (given.kind == GenericValue::kString &&
            std::any_of(std::begin(kVectorMarks), std::end(kVectorMarks), [&](const char *name) { return mark == name; })) {
            generic->Error("ignoring unknown actual generic literal value %s for generic '%s'", text, WrittenName(generic));
            delete value;
            continue;
        }
        const VhdlIndexedName *constraint = VhdlName::IndexConstraintOf(generic->GetSubtypeIndication());
        const Array *ranges = constraint ? constraint->GetAssocList() : nullptr;
        const VhdlRange *range =
            ranges && ranges->Size() == 1 ? dynamic_cast<const VhdlRange *>(static_cast<VhdlDiscreteRange *>(ranges->At(0))) : nullptr;
        long long left = 0, right = 0;
        if (given.kind == GenericValue::kBits && range && range->StaticBounds(left, right)) {
            const long long expected = std::max(0LL, range->GetDir() == VHDL_TO ? right - left + 1 : left - right + 1);
            if (expected != static_cast<long long>(given.text.size())) {
                generic->Error("expression has %d elements; expected %d", static_cast<int>(given.text.size()), static_cast<int>(expected));
                delete value;
                continue;
            }
        }
        if (!literal.empty()) {
            VhdlExpression *typed = vhdl_file::AnalyzeExpr(literal.c_str(), static_cast<int>(GetDialect()), Linefile());
            if (typed) {
                delete value;
                value = typed;
            }
        }
        associations->InsertLast(new VhdlAssocElement(VhdlIdRef::Make(Strings::dup(generic->Name()), Linefile()), value));
    }
    if (!associations->Size()) {
        delete associations;
        return nullptr;
    }
    return associations;
}

void VhdlPrimaryUnit::StaticElaborate(const char *architecture, const Array *generic_associations)
{
    VhdlIdDef *id = Id();
    if (!id || IsBlackBox()) return;
    const VhdlBlockConfiguration *configuration = TopConfiguration();
    TopConfiguration() = nullptr;
    if (!id->IsEntity()) {
        // A configuration as top elaborates its entity as it configures it; packages as tops
        // are not elaborated statically.
        Binding binding;
        if (!id->IsConfiguration()) return;
        if (!ResolveConfiguration(dynamic_cast<const VhdlConfigurationDecl *>(this), &binding)) {
            VerilogError(Linefile(), std::string("VHDL configuration '") + WrittenName(id) + "' of no VHDL entity as top");
            return;
        }
        TopConfiguration() = binding.block;
        binding.entity->StaticElaborate(architecture ? architecture : binding.architecture, generic_associations);
        TopConfiguration() = nullptr;
        if (!MessagePrinter::ErrorCount()) AppendOnce(DesignVhdlUnits(), this);
        return;
    }
    VhdlSecondaryUnit *arch = GetSecondaryUnit(architecture ? Lowered(architecture).c_str() : nullptr);
    if (architecture && !arch) {
        Error("cannot find architecture '%s' in entity '%s'", architecture, WrittenName(id));
        return;
    }
    const char *arch_name = arch ? WrittenName(arch->Id()) : nullptr;
    // The top's values become the defaults of its generics: one declaration each.
    for (unsigned i = 0; generic_associations && i < generic_associations->Size(); i++) {
        const VhdlDiscreteRange *association = static_cast<const VhdlDiscreteRange *>(generic_associations->At(i));
        unsigned shared = 0;
        if (!DeclarationOf(this, association, &shared) || !shared) continue;
        VerilogError(association->Linefile(), std::string("a value for generic '") + association->FormalPart()->Name() +
                                                  "' declared with other generics in one declaration");
        return;
    }
    VhdlScope *saved_scope = VhdlTreeNode::_present_scope;
    ConstantValues::Get().Begin();
    VeriStaticElaborator *current = VeriStaticElaborator::GetCurrent();
    VeriStaticElaborator *own = current ? nullptr : new VeriStaticElaborator(this, arch_name);
    VeriStaticElaborator *elaborator = current ? current : own;
    // The top's values name what the entity sees (an enumeration literal of a package it uses).
    Frame none;
    none.scope = LocalScope();
    Frame frame = GenericValues(id->GetGenerics(), generic_associations, none, 1, LocalScope());
    frame.scope = arch ? arch->LocalScope() : LocalScope();
    VeriPseudoTreeNode *saved_node = elaborator->GetCurrentNode();
    elaborator->AddVhdlDesignUnitNode(current ? saved_node : nullptr, this, arch_name, nullptr);
    StaticWalk walk(elaborator);
    // The walks of the entities below the Verilog units elaborated next see what this one chose.
    OpenRecords open(walk.Records());
    walk.WalkEntity(this, arch, frame, configuration);
    elaborator->SetCurrentNode(saved_node);
    unsigned ok = MessagePrinter::ErrorCount() ? 0 : 1;
    if (own && ok) ok = own->RunFromVhdl();
    if (ok) {
        SettleWrittenBindings();
        walk.Rebind();
        for (unsigned i = 0; generic_associations && i < generic_associations->Size(); i++) {
            VhdlAssocElement *association = dynamic_cast<VhdlAssocElement *>(static_cast<VhdlDiscreteRange *>(generic_associations->At(i)));
            unsigned shared = 0;
            VhdlInterfaceDecl *decl = DeclarationOf(this, association, &shared);
            VhdlDiscreteRange *value = decl ? association->TakeActualPart() : nullptr;
            VhdlExpression *expression = value ? value->AsExpression() : nullptr;
            if (expression) decl->SetInitialValue(expression);
            else VhdlTreeNode::DeleteNode(value);
        }
        Array verilog(8);
        elaborator->GetDesignUnits(&verilog);
        for (unsigned i = 0; i < verilog.Size(); i++) AppendOnce(DesignVerilogUnits(), verilog.At(i));
        NoteDesignVhdlUnits(walk.UsedUnits(), GetOwningLibrary());
        if (own) NoteTopValues(id, frame);
    }
    delete own;
    ConstantValues::Get().End();
    VhdlTreeNode::_present_scope = saved_scope;
}

const Array *vhdl_file::GetStaticElabVerilogUnits() { return &DesignVerilogUnits(); }

const Array *vhdl_file::GetStaticElabVhdlUnits() { return &DesignVhdlUnits(); }

const Array *vhdl_file::GetStaticElabLeftOutUnits() { return &LeftOutUnits(); }

const Array *vhdl_file::GetStaticElabPrintedBases() { return &PrintedBases(); }

void vhdl_file::TakeStaticElabUnitsAsWritten(Map *out)
{
    MapIterator items;
    for (items.First(&UnitsAsWritten()); MapItem *item = items.Item(); items.Next()) {
        if (out) out->Insert(item->Key(), item->Value(), 1);
        else delete static_cast<VeriModule *>(item->Value());
    }
    UnitsAsWritten().Reset();
}

const Array *vhdl_file::GetStaticElabTopValues()
{
    static Array texts(8);
    texts.Reset();
    for (const std::string &line : DesignTopValues()) texts.InsertLast(const_cast<char *>(line.c_str()));
    return &texts;
}

const Array *vhdl_file::GetGenericDefaultValues(const VhdlPrimaryUnit *unit)
{
    static std::vector<std::string> lines;
    static Array texts(8);
    lines.clear();
    texts.Reset();
    // A configuration's generics are its entity's.
    const VhdlIdDef *id = unit ? unit->Id() : nullptr;
    if (id && id->IsConfiguration()) id = id->GetEntityId();
    const VhdlPrimaryUnit *entity = id ? id->GetPrimaryUnit() : nullptr;
    if (!entity || !id->IsEntity()) return &texts;
    VhdlScope *saved_scope = VhdlTreeNode::_present_scope;
    ConstantValues::Get().Begin();
    Frame none;
    none.scope = entity->LocalScope();
    const Frame frame = GenericValues(id->GetGenerics(), nullptr, none, 1, entity->LocalScope());
    AppendGenericLines(frame, lines);
    ConstantValues::Get().End();
    VhdlTreeNode::_present_scope = saved_scope;
    for (const std::string &line : lines) texts.InsertLast(const_cast<char *>(line.c_str()));
    return &texts;
}

void vhdl_file::ClearStaticElabDesign()
{
    DesignVerilogUnits().Reset();
    DesignVhdlUnits().Reset();
    DesignTopValues().clear();
    PathDependentStatements().Reset();
    WalkInstances().clear();
    LeftOutUnits().Reset();
    PrintedBases().Reset();
    DeleteUnitCopies(UnitsAsWritten());
}

// ---- Entities instantiated by Verilog units ----

namespace {

// The walks of one Verilog elaboration share their records: the Verilog tree is built again
// after each pass, and each build walks the entities again.
WalkRecords &VerilogWalkRecords()
{
    static WalkRecords records;
    static const OpenRecords open(records);
    return records;
}

// The entities walked for Verilog instances that are under way, with their generic values,
// outermost first: one reached again with the same values below itself would recur forever.
std::vector<std::pair<const VhdlPrimaryUnit *, Frame>> &ActiveEntityWalks()
{
    static std::vector<std::pair<const VhdlPrimaryUnit *, Frame>> walks;
    return walks;
}

// The name of a generic's type mark (its resolved type's, else the one its subtype indication
// writes), lower-cased.
std::string TypeMarkName(const VhdlIdDef *object)
{
    const VhdlTreeNode *indication = object ? object->GetSubtypeIndication() : nullptr;
    const VhdlIndexedName *constrained = VhdlName::IndexConstraintOf(indication);
    const VhdlName *mark = constrained ? constrained->GetPrefix() : dynamic_cast<const VhdlName *>(indication);
    const VhdlIdDef *type = object ? object->Type() : nullptr;
    return Lowered(mark && mark->Name() ? mark->Name() : type ? type->Name() : nullptr);
}

unsigned GenericValueOf(const VhdlIdDef *generic, const VeriBaseValue *value, const Frame &frame, double time_unit,
                        GenericValue *out);

// Whether the type is an array of one-bit elements (bit, std_ulogic and their subtypes).
unsigned IsBitVectorType(const VhdlIdDef *base)
{
    const VhdlIdDef *element = base && base->IsArrayType() ? BaseTypeOf(base->ElementType()) : nullptr;
    const std::string name = Lowered(element ? element->Name() : nullptr);
    return base && base->NumOfDimensions() == 1 && (name == "bit" || name == "std_ulogic" || name == "std_logic") ? 1 : 0;
}

// Whether the type is a record, or an array whose elements are no bits nor characters (a
// generic of it has a composite value).
unsigned IsCompositeType(const VhdlIdDef *base)
{
    if (!base) return 0;
    if (base->IsRecordType()) return 1;
    const VhdlIdDef *element = base->IsArrayType() ? BaseTypeOf(base->ElementType()) : nullptr;
    if (!element) return 0;
    if (element->HasCharacterLiterals()) return 0;
    for (unsigned i = 0; element->IsEnumerationType() && i < element->NumOfEnums(); i++) {
        const VhdlIdDef *literal = element->GetEnumAt(i);
        if (literal && literal->Name() && literal->Name()[0] == '\'') return 0;
    }
    return 1;
}

// A Verilog value for an object of a composite type (a record, a one-dimensional array of
// elements other than bits and characters): an assignment pattern (an unpacked value) with
// one element each, in order, of the element's type; 0 for another value. A record element
// is a value as for a generic of its subtype; an array element one of the element type.
unsigned CompositeValueOf(const VhdlIdDef *object, const VhdlIdDef *base, const VeriBaseValue *value, const Frame &frame,
                          double time_unit, GenericValue *out, unsigned depth)
{
    const Array *elements = value && value->Type() == VeriBaseValue::ARRAY && !value->IsPacked() ? value->GetElements() : nullptr;
    if (!elements || depth > kEvaluationDepth) return 0;
    const unsigned record = base->IsRecordType();
    long long count = record ? static_cast<long long>(base->NumOfElements()) : -1;
    if (!record && object && !ElementCount(object, frame, &count)) count = -1;
    if (count >= 0 && count != static_cast<long long>(elements->Size())) return 0;
    const VhdlIdDef *element_type = record ? nullptr : base->ElementType();
    const VhdlIdDef *element_base = BaseTypeOf(element_type);
    // Vector elements take the width the element subtype gives, as a generic of it would.
    IndexBounds element_bounds;
    const unsigned bounded = !record && ElementBounds(base, frame, &element_bounds) && element_bounds.count < (1 << 20);
    *out = GenericValue();
    out->kind = GenericValue::kComposite;
    // An array's index range is the object's (its index subtype's first value when open).
    long long left = 0;
    unsigned ascending = 1;
    if (!record && object && IndexStart(object, frame, &left, &ascending)) {
        out->first = left;
        out->ascending = ascending;
        out->ranged = 1;
    }
    for (unsigned i = 0; i < elements->Size(); i++) {
        const VeriBaseValue *element = static_cast<const VeriBaseValue *>(elements->At(i));
        const VhdlIdDef *member = record ? base->GetElementAt(i) : nullptr;
        const VhdlIdDef *member_base = record ? (member ? BaseTypeOf(member->Type()) : nullptr) : element_base;
        GenericValue own;
        // A record element of a type not resolved (the packages not analysed) is told by its mark.
        if (!element || (record && !member) || (!member && !member_base)) return 0;
        if (IsCompositeType(member_base)) {
            if (!CompositeValueOf(member, member_base, element, frame, time_unit, &own, depth + 1)) return 0;
        } else if (member) {
            if (!GenericValueOf(member, element, frame, time_unit, &own)) return 0;
        } else {
            // An element of the array type: its base type's name decides as a type mark would.
            const std::string name = Lowered(member_base->Name());
            char *bits = element->GetBinaryString();
            const std::string text = bits ? bits : "";
            Strings::free(bits);
            if (member_base->IsIntegerType() && !element->HasXZ()) {
                own.kind = GenericValue::kInteger;
                own.integer = element->Long();
            } else if (member_base->IsRealType()) {
                own.kind = GenericValue::kReal;
                own.real = element->Real();
            } else if (name == "boolean" && !element->HasXZ()) {
                own.kind = GenericValue::kBoolean;
                own.integer = element->Long() ? 1 : 0;
            } else if (IsBitVectorType(member_base) && !text.empty()) {
                own.kind = GenericValue::kBits;
                std::string fitted = text;
                if (bounded) {
                    const size_t width = static_cast<size_t>(element_bounds.count);
                    fitted = text.size() >= width ? text.substr(text.size() - width) : std::string(width - text.size(), '0') + text;
                }
                for (char c : fitted) own.text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                if (name == "bit_vector" && own.text.find_first_not_of("01") != std::string::npos) return 0;
            } else if ((name == "bit" || name == "std_ulogic") && !text.empty()) {
                own.kind = GenericValue::kCharacter;
                own.text = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text.back()))));
                if (name == "bit" && own.text != "0" && own.text != "1") return 0;
            } else if (member_base->IsEnumerationType() && !element->HasXZ()) {
                const long long position = element->Long();
                const VhdlIdDef *literal =
                    position >= 0 && position < member_base->NumOfEnums() ? member_base->GetEnumAt(static_cast<unsigned>(position)) : nullptr;
                if (!literal || !literal->Name()) return 0;
                own.kind = GenericValue::kEnumeration;
                own.integer = position;
                own.text = literal->Name();
            } else {
                return 0;
            }
        }
        out->elements.push_back(std::move(own));
    }
    return 1;
}

// A Verilog parameter value as the value of a generic of the type its mark names (a time
// generic counts `time_unit` femtoseconds per unit of the value); 0 when the type is none of
// the scalar, integer, real, time and one-bit vector types of the standard packages, or of
// the composite types whose elements are.
unsigned GenericValueOf(const VhdlIdDef *generic, const VeriBaseValue *value, const Frame &frame, double time_unit,
                        GenericValue *out)
{
    std::string type = TypeMarkName(generic);
    const VhdlIdDef *base = BaseTypeOf(generic->Type());
    // A subtype of its own name (subtype word is std_logic_vector(7 downto 0)) reads as the
    // type of the standard packages it is a subtype of.
    static const char *const kKnown[] = {"real",    "bit_vector", "std_logic_vector", "std_ulogic_vector", "unsigned", "signed", "string",
                                         "bit",     "std_logic",  "std_ulogic",       "boolean",           "integer",  "natural",
                                         "positive"};
    const auto known = [](const std::string &name) {
        return std::any_of(std::begin(kKnown), std::end(kKnown), [&](const char *k) { return name == k; });
    };
    const VhdlIdDef *subtype = generic->Type();
    const VhdlIndexedName *subtype_constraint = nullptr;  // the index constraint a subtype gives
    for (unsigned step = 0; !known(type) && subtype && subtype->IsSubtype() && step < 16; step++) {
        const VhdlDeclaration *decl = subtype->GetDecl();
        const VhdlTreeNode *indication = decl ? decl->GetSubtypeIndication() : nullptr;
        const VhdlIndexedName *constrained = VhdlName::IndexConstraintOf(indication);
        const VhdlName *mark = constrained ? constrained->GetPrefix() : dynamic_cast<const VhdlName *>(indication);
        if (!mark || !mark->Name()) break;
        if (constrained && !subtype_constraint) subtype_constraint = constrained;
        type = Lowered(mark->Name());
        subtype = mark->GetId();
    }
    // A time counts the time units of the instantiating unit.
    if (base && base->IsTimeType()) {
        if (value->HasXZ()) return 0;
        out->kind = GenericValue::kPhysical;
        out->text = "time";
        const double number = value->Type() == VeriBaseValue::REAL ? value->Real() : static_cast<double>(value->Long());
        return ScaledCount(number, time_unit, &out->integer);
    }
    // A record, an array of other elements than bits: the elements of an unpacked value.
    if (!known(type) && IsCompositeType(base))
        return CompositeValueOf(generic, base, value, frame, time_unit, out, 0);
    char *bits = value->GetBinaryString();
    std::string text = bits ? bits : "";
    Strings::free(bits);
    // A string takes the characters of a Verilog string, or of the bytes of a number (its
    // leading zero bytes dropped, as in a string parameter).
    if (type == "string") {
        if (value->HasXZ()) return 0;
        out->kind = GenericValue::kString;
        out->text.clear();
        if (value->Type() == VeriBaseValue::STRING) {
            char *chars = value->Image();
            for (unsigned i = 0; chars && i < value->NumOfChars(); i++)
                if (chars[i]) out->text += chars[i];
            Strings::free(chars);
            return 1;
        }
        if (text.size() % 8) text.insert(0, 8 - text.size() % 8, '0');
        for (size_t at = 0; at < text.size(); at += 8) {
            const char c = static_cast<char>(std::stoi(text.substr(at, 8), nullptr, 2));
            if (c || !out->text.empty()) out->text += c;
        }
        return 1;
    }
    if (type == "real") {
        out->kind = GenericValue::kReal;
        out->real = value->Real();
        return 1;
    }
    // The vectors of bits or logic values, the numeric packages' too (unsigned, signed).
    if (type == "bit_vector" || type == "std_logic_vector" || type == "std_ulogic_vector" || type == "unsigned" || type == "signed") {
        long long count = 0;
        // The value at the generic's width: zero-filled or cut on the left.
        const Array *list = subtype_constraint ? subtype_constraint->GetAssocList() : nullptr;
        const unsigned counted =
            ElementCount(generic, frame, &count) ||
            (list && list->Size() == 1 &&
             RangeLength(dynamic_cast<const VhdlRange *>(static_cast<const VhdlDiscreteRange *>(list->At(0))), frame, &count));
        if (counted && count >= 0 && count < (1 << 20)) {
            const size_t width = static_cast<size_t>(count);
            text = text.size() >= width ? text.substr(text.size() - width) : std::string(width - text.size(), '0') + text;
        }
        for (char &c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        out->kind = GenericValue::kBits;
        out->text = text;
        return type != "bit_vector" || text.find_first_not_of("01") == std::string::npos;
    }
    if (value->HasXZ()) {
        if (type != "std_logic" && type != "std_ulogic") return 0;
        out->kind = GenericValue::kCharacter;
        out->text = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text.empty() ? 'x' : text.back()))));
        return 1;
    }
    const long long number = value->Long();
    if (type == "bit" || type == "std_logic" || type == "std_ulogic") {
        out->kind = GenericValue::kCharacter;
        out->text = number & 1 ? "1" : "0";
        return 1;
    }
    if (type == "boolean") {
        out->kind = GenericValue::kBoolean;
        out->integer = number ? 1 : 0;
        return 1;
    }
    // Another enumeration type takes the literal at the value's position.
    if (base && base->IsEnumerationType()) {
        const VhdlIdDef *literal = number >= 0 && number < base->NumOfEnums() ? base->GetEnumAt(static_cast<unsigned>(number)) : nullptr;
        if (!literal || !literal->Name()) return 0;
        out->kind = GenericValue::kEnumeration;
        out->integer = number;
        out->text = literal->Name();
        return 1;
    }
    if (type != "integer" && type != "natural" && type != "positive" && (!base || !base->IsIntegerType())) return 0;
    out->kind = GenericValue::kInteger;
    out->integer = number;
    return 1;
}

// A message of the Verilog catalogue at the instance.
void VerilogMessage(MessageType type, LineFileWord location, const char *format, const char *a, const char *b = nullptr)
{
    MessagePrinter::Emit(type, VeriTreeNode::GetMessageId(format), location, format, a, b);
}

// A Verilog instance of the entity: its latest architecture is walked below a node of the
// instance's name with the values given, after the actuals' widths were checked against the
// ports. An instance of a configuration walks its entity with the architecture and block
// configuration it gives. What the statements choose waits for the end of the elaboration.
unsigned WalkEntityFromVerilog(VhdlPrimaryUnit *entity, const VeriVhdlNode::EntityInstance &given)
{
    VeriStaticElaborator *elaborator = VeriStaticElaborator::GetCurrent();
    Binding configured;
    const VhdlIdDef *instantiated = entity ? entity->Id() : nullptr;
    if (instantiated && instantiated->IsConfiguration()) {
        if (!ResolveConfiguration(dynamic_cast<const VhdlConfigurationDecl *>(entity), &configured)) return 0;
        entity = configured.entity;
    }
    const VhdlIdDef *id = entity ? entity->Id() : nullptr;
    if (!elaborator || !id || entity->IsBlackBox() || (id->Name() && vhdl_file::IsUserBlackBox(id->Name()))) return 0;
    VhdlSecondaryUnit *architecture =
        entity->GetSecondaryUnit(configured.architecture ? Lowered(configured.architecture).c_str() : nullptr);
    if (configured.architecture && !architecture) {
        entity->Error("cannot find architecture '%s' in entity '%s'", configured.architecture, WrittenName(id));
        return 1;
    }
    WalkRecords &records = VerilogWalkRecords();
    // Each instance's infos and warnings once a run, however often the tree is built: a walk
    // again is the same walk (its errors still count).
    const unsigned first = records.processed.Get(given.instantiation) ? 0 : 1;
    records.processed.Insert(given.instantiation);
    const MessageType saved_info = MessagePrinter::GetTypeOfType(MESSAGE_INFO);
    const MessageType saved_warning = MessagePrinter::GetTypeOfType(MESSAGE_WARNING);
    if (!first) {
        MessagePrinter::SetTypeOfType(MESSAGE_INFO, MESSAGE_IGNORE);
        MessagePrinter::SetTypeOfType(MESSAGE_WARNING, MESSAGE_IGNORE);
    }
    if (first)
        VerilogMessage(MESSAGE_INFO, given.location, "switching to VHDL mode to elaborate design unit '%s'", WrittenName(instantiated));
    // The generics take the values given, by name or in order, else their defaults.
    const Array *generics = id->GetGenerics();
    Frame frame;
    frame.ids = generics;
    frame.scope = entity->LocalScope();
    unsigned ok = 1;
    for (unsigned i = 0; generics && i < generics->Size(); i++) {
        const VhdlIdDef *generic = static_cast<const VhdlIdDef *>(generics->At(i));
        const VeriBaseValue *value = nullptr;
        for (unsigned j = 0, positional = 0; generic && j < given.values.Size() && !value; j++) {
            const char *formal = static_cast<const char *>(given.formals.At(j));
            if (formal ? SameName(formal, generic->Name()) != 0 : positional++ == i)
                value = static_cast<const VeriBaseValue *>(given.values.At(j));
        }
        GenericValue own;
        if (value && !GenericValueOf(generic, value, frame, given.time_unit, &own)) {
            VerilogError(given.location, std::string("a Verilog value for generic '") + WrittenName(generic) + "' of type '" +
                                             TypeMarkName(generic) + "'");
            ok = 0;
            break;
        }
        // A Verilog value outside the generic's integer subtype (-1 for a natural) is refused
        // at the instance, as a VHDL actual is at its association.
        std::string image;
        if (value && !ValueInSubtype(generic, own, frame, &image)) {
            const std::string number = std::to_string(own.integer);
            MessagePrinter::Emit(MESSAGE_ERROR, VhdlTreeNode::GetMessageId(kOutOfRange), given.location, kOutOfRange, number.c_str(),
                                 image.c_str());
            ok = 0;
            break;
        }
        if (!value && generic && generic->GetDefaultValue()) Evaluate(generic->GetDefaultValue(), frame, &own, 0);
        ApplyType(generic, &own);
        frame.values.push_back(own);
    }
    // The actuals' widths against the entity's ports under those values.
    const Array *ports = id->GetPorts();
    for (unsigned i = 0; ok && ports && i < given.port_widths.Size(); i++) {
        const char *formal = static_cast<const char *>(given.port_formals.At(i));
        const VhdlIdDef *port = nullptr;
        for (unsigned j = 0; formal && j < ports->Size() && !port; j++) {
            const VhdlIdDef *candidate = static_cast<const VhdlIdDef *>(ports->At(j));
            if (candidate && SameName(candidate->Name(), formal)) port = candidate;
        }
        if (!formal && i < ports->Size()) port = static_cast<const VhdlIdDef *>(ports->At(i));
        if (formal && !port) {
            VerilogMessage(MESSAGE_WARNING, given.location, "binding VHDL entity '%s' does not have port '%s'", WrittenName(id), formal);
            break;
        }
        const long long width = static_cast<long long>(reinterpret_cast<uintptr_t>(given.port_widths.At(i)));
        const long long bits = VhdlPortBits(port, frame);
        // An unconstrained vector of bits has as many elements as the actual has bits.
        const std::string mark = TypeMarkName(port);
        long long count = 0;
        if (width && !bits && !ElementCount(port, frame, &count) &&
            (mark == "bit_vector" || mark == "std_logic_vector" || mark == "std_ulogic_vector"))
            frame.port_lengths.emplace_back(port, width);
        if (width && bits && width != bits)
            VerilogMessage(MESSAGE_WARNING, given.location, "size mismatch in mixed-language port association of VHDL port '%s'",
                           WrittenName(port));
    }
    for (const auto &[active, values] : ActiveEntityWalks()) {
        if (!ok || active != entity || !SameValues(values, frame)) continue;
        VerilogMessage(MESSAGE_ERROR, given.location, "illegal recursive instantiation of instance '%s'",
                       given.instance_name ? given.instance_name : "");
        ok = 0;
    }
    // The VHDL levels above the Verilog unit count towards the depth limit.
    if (ok && OpenEntityLevels() >= EntityDepthLimit()) {
        static const char kDepth[] = "stack overflow from recursion of '%s'; limit of %d was exceeded";
        MessagePrinter::Emit(MESSAGE_ERROR, VhdlTreeNode::GetMessageId(kDepth), given.location, kDepth, WrittenName(id),
                             static_cast<int>(EntityDepthLimit()));
        ok = 0;
    }
    if (ok) {
        frame.scope = architecture ? architecture->LocalScope() : entity->LocalScope();
        ActiveEntityWalks().emplace_back(entity, frame);
        VhdlScope *saved_scope = VhdlTreeNode::_present_scope;
        ConstantValues::Get().Begin();
        VeriPseudoTreeNode *saved = elaborator->GetCurrentNode();
        elaborator->AddVhdlDesignUnitNode(saved, entity, architecture ? WrittenName(architecture->Id()) : nullptr, given.instance_name);
        StaticWalk walk(elaborator, &records);
        walk.UseConfiguration(configured.declaration);
        walk.WalkEntity(entity, architecture, frame, configured.block);
        elaborator->SetCurrentNode(saved);
        if (!MessagePrinter::ErrorCount()) NoteDesignVhdlUnits(walk.UsedUnits(), entity->GetOwningLibrary());
        ConstantValues::Get().End();
        VhdlTreeNode::_present_scope = saved_scope;
        ActiveEntityWalks().pop_back();
    }
    if (first) VerilogMessage(MESSAGE_INFO, given.location, "returning to Verilog mode to proceed with elaboration", nullptr);
    const auto restore = [](MessageType type, MessageType saved) {
        if (saved) MessagePrinter::SetTypeOfType(type, saved);
        else MessagePrinter::ClearTypeOfType(type);
    };
    restore(MESSAGE_INFO, saved_info);
    restore(MESSAGE_WARNING, saved_warning);
    return 1;
}

// The elaboration ended: the statements of the entities walked name the Verilog units they
// got when it ended well.
void FinishEntityWalksFromVerilog(unsigned ok)
{
    WalkRecords &records = VerilogWalkRecords();
    SettleWrittenBindings();
    if (ok && records.chosen.Size()) {
        StaticWalk walk(nullptr, &records);
        walk.Rebind();
    }
    records.Reset();
    if (ok) NoteCopiesLeftOut();
    WalkInstances().clear();
}

[[maybe_unused]] const bool kEntityWalkInstalled = (VeriVhdlNode::SetEntityWalk(WalkEntityFromVerilog, FinishEntityWalksFromVerilog), true);

// The literal of the generic's type a Verilog value (the text of a constant) gives a generic
// of the unit, as static elaboration reads the value (empty when it is the generic's default);
// null when it gives none.
char *GenericTextFromVerilog(const void *unit, const char *generic_name, const char *value_text, const char *timescale)
{
    const VhdlPrimaryUnit *entity = static_cast<const VhdlPrimaryUnit *>(unit);
    const VhdlIdDef *id = entity ? entity->Id() : nullptr;
    const Array *generics = id ? id->GetGenerics() : nullptr;
    const VhdlIdDef *generic = nullptr;
    for (unsigned i = 0; generics && i < generics->Size() && !generic; i++) {
        const VhdlIdDef *candidate = static_cast<const VhdlIdDef *>(generics->At(i));
        if (candidate && (SameName(candidate->Name(), generic_name) || SameName(WrittenName(candidate), generic_name))) generic = candidate;
    }
    if (!generic || !value_text) return nullptr;
    VeriExpression *expr = veri_file::AnalyzeExpr(value_text, veri_file::GetAnalysisMode(), 0);
    VeriBaseValue *value = expr ? expr->StaticEvaluate(0, nullptr, nullptr, 1) : nullptr;
    delete expr;
    double number = 1;
    const char *unit_name = "ns";
    const double per = TimescaleUnit(timescale, &number, &unit_name);
    Frame frame;
    frame.scope = entity->LocalScope();
    GenericValue own;
    std::string text;
    std::string image;
    if (value && GenericValueOf(generic, value, frame, number * per, &own) && ValueInSubtype(generic, own, frame, &image))
        text = VhdlLiteral(own, per, unit_name);
    delete value;
    if (text.empty()) return nullptr;
    // A value equal to the generic's default gives the empty text.
    GenericValue initial;
    if (generic->GetDefaultValue() && Evaluate(generic->GetDefaultValue(), frame, &initial, 0)) {
        ApplyType(generic, &initial);
        if (VhdlLiteral(initial, per, unit_name) == text) text.clear();
    }
    return Strings::dup(text.c_str());
}

[[maybe_unused]] const bool kGenericTexterInstalled = (VhdlInstanceHierTreeNode::SetGenericTexter(GenericTextFromVerilog), true);

} // namespace
