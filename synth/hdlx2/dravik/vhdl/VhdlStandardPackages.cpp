// One analysed text of the standard and IEEE packages serves every edition: the declarations
// those packages gained with VHDL-2008 are marked, and lookups pass over a marked declaration
// while an earlier edition is analysed.
#include <initializer_list>

#include "Array.h"
#include "HashKinds.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlIdDef.h"
#include "VhdlScope.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"

namespace {

const char *const kStdLogic1164Names[] = {
    "to_bit_vector", "to_bv", "to_std_logic_vector", "to_slv", "to_std_ulogic_vector", "to_sulv", "hread", "hwrite",
    "oread", "owrite", "read", "write", "to_string", "to_hstring", "to_ostring", "to_01", "to_binary_string",
    "to_bstring", "to_hex_string", "to_octal_string", "binary_read", "bread", "bwrite", "hex_read", "hex_write",
    "octal_read", "octal_write", "binary_write", "\"rol\"", "\"ror\"", "\"sll\"", "\"srl\""};
// READ and WRITE are left out on purpose of the rule: MarkAll goes by name alone, and marking them
// would also hide the overloads that TEXTIO had before VHDL-2008.
const char *const kTextioNames[] = {"justify", "sread", "string_read", "tee", "swrite", "string_write",
                                    "hex_read", "hwrite", "binary_read", "bread", "hread", "owrite",
                                    "oread", "binary_write", "hex_write", "octal_read", "octal_write", "bwrite"};
const char *const kStandardNames[] = {"real_vector", "integer_vector", "boolean_vector", "time_vector"};
// The names both numeric packages gained (NUMERIC_STD also the rest of its list).
const char *const kNumericNames[] = {
    "minimum", "maximum", "find_leftmost", "find_rightmost", "to_string", "to_bstring", "to_binary_string",
    "to_ostring", "to_octal_string", "to_hstring", "to_hex_string", "read", "write", "bread", "binary_read", "oread",
    "octal_read", "hread", "hex_read", "bwrite", "binary_write", "owrite", "octal_write", "hwrite", "hex_write",
    "\"sla\"", "\"sra\""};
const char *const kNumericStdNames[] = {"unresolved_unsigned", "unresolved_signed", "u_unsigned", "u_signed",
                                        "to_x01", "to_x01z", "to_ux01", "is_x"};
// These operators have overloads that earlier editions need, so the name alone does not decide.
// Callers pair this list with a rule on the parameters.
const char *const kLogicalOperators[] = {"\"and\"", "\"or\"", "\"nand\"", "\"nor\"", "\"xor\"", "\"xnor\""};

// Every declaration of the name in the scope answering the rule.
template <class Rule>
void MarkWhere(const VhdlScope *scope, const char *name, Rule rule)
{
    // The set receives the overloads declared in this scope itself, and the rule is then asked
    // about them one at a time. A name with no declaration leaves the set empty and nothing is
    // marked.
    Set ids(POINTER_HASH, 4);
    scope->FindAllLocal(name, ids);
    SetIterator iter;
    for (iter.First(&ids); SetItem *item = iter.Item(); iter.Next()) {
        VhdlIdDef *id = (VhdlIdDef *)item->Key();
        if (id && rule(id)) id->SetVhdl2008Only();
    }
}

template <size_t N>
void MarkAll(const VhdlScope *scope, const char *const (&names)[N])
{
    // This rule accepts every overload, so a name belongs in such a list only if no earlier
    // edition needs one of its declarations.
    for (const char *name : names) MarkWhere(scope, name, [](VhdlIdDef *) { return true; });
}

VhdlIdDef *ArgType(const VhdlIdDef *id, unsigned position)
{
    // A position without a parameter gives null, so callers have to test the result before they
    // compare or use it.
    const VhdlIdDef *arg = id->GetArg(position);
    return arg ? arg->Type() : nullptr;
}

// Array op scalar or scalar op array.
bool MixedOperands(const VhdlIdDef *id)
{
    // Types are compared by identity of their ids. An "and" of a vector and its element type
    // matches in either order, while vector with vector does not, nor does UNSIGNED with NATURAL,
    // because NATURAL is not the element type of UNSIGNED.
    if (id->NumOfArgs() != 2) return false;
    VhdlIdDef *left = ArgType(id, 0), *right = ArgType(id, 1);
    return left && right && (left->ElementType() == right || right->ElementType() == left);
}

bool Reduction(const VhdlIdDef *id) { return id->NumOfArgs() == 1; }

// The two operator steps of the numeric packages.
void MarkNumericOperators(const VhdlScope *scope)
{
    for (const char *name : kLogicalOperators) MarkWhere(scope, name, MixedOperands);
    for (const char *name : {"\"+\"", "\"-\""}) MarkWhere(scope, name, MixedOperands);
    // Reduction is asked of the logical operators only. With "-" it would also catch the unary
    // minus on SIGNED, which earlier editions have.
    for (const char *name : kLogicalOperators) MarkWhere(scope, name, Reduction);
}

} // namespace

void VhdlPackageDecl::MarkVhdl2008Declarations()
{
    const VhdlScope *scope = LocalScope();
    const VhdlIdDef *id = GetId();
    const char *name = id ? id->Name() : nullptr;
    if (!scope || !name) return;
    if (Strings::equal(name, "std_logic_1164")) {
        // In VHDL-2008 STD_LOGIC_VECTOR is a subtype of STD_ULOGIC_VECTOR, before that it was an
        // array type of its own. The separate type is recorded on the subtype only when both
        // declarations are found.
        VhdlIdDef *vector = scope->FindLocal("std_logic_vector"), *vector93 = scope->FindLocal("std_logic_vector_93");
        if (vector && vector93 && vector->IsSubtype()) vector->SetPre2008Type(vector93);
        MarkAll(scope, kStdLogic1164Names);
        for (const char *op : kLogicalOperators)
            MarkWhere(scope, op, [](VhdlIdDef *id) { return Reduction(id) || MixedOperands(id); });
    } else if (Strings::equal(name, "textio")) {
        MarkAll(scope, kTextioNames);
    } else if (Strings::equal(name, "standard")) {
        // A type name cannot be overloaded, so one FindLocal is enough here and no set of
        // declarations is gathered. A type that is not found is skipped.
        for (const char *type : kStandardNames)
            if (VhdlIdDef *found = scope->FindLocal(type)) found->SetVhdl2008Only();
    } else if (Strings::equal(name, "numeric_std")) {
        MarkAll(scope, kNumericStdNames);
        MarkAll(scope, kNumericNames);
        MarkNumericOperators(scope);
    } else if (Strings::equal(name, "numeric_bit")) {
        MarkAll(scope, kNumericNames);
        MarkNumericOperators(scope);
        // Either lookup may give null. The rules below test for that, since otherwise a missing
        // type would compare equal to the null that ArgType returns for a missing parameter.
        const VhdlIdDef *s = scope->FindLocal("signed"), *u = scope->FindLocal("unsigned");
        // This marks the form whose second parameter is a SIGNED that gives the size. The form
        // TO_SIGNED(integer, natural) has another second type and stays visible in every edition.
        MarkWhere(scope, "to_signed", [s](VhdlIdDef *id) {
            const VhdlIdDef *first = ArgType(id, 0);
            return id->NumOfArgs() == 2 && first && first->IsIntegerType() && s && ArgType(id, 1) == s;
        });
        MarkWhere(scope, "to_unsigned", [u](VhdlIdDef *id) {
            const VhdlIdDef *first = ArgType(id, 0);
            return id->NumOfArgs() == 2 && first && first->IsNaturalSubtype() && u && ArgType(id, 1) == u;
        });
        // RESIZE(signed, signed) and RESIZE(unsigned, unsigned) have equal parameter types and are
        // marked. RESIZE(signed, natural) fails the comparison and stays.
        MarkWhere(scope, "resize", [s, u](VhdlIdDef *id) {
            const VhdlIdDef *first = ArgType(id, 0);
            return id->NumOfArgs() == 2 && first && first == ArgType(id, 1) && (first == u || first == s);
        });
    }
}

void VhdlPackageDecl::MarkEnvFunctions()
{
    const VhdlScope *scope = LocalScope();
    const VhdlIdDef *id = GetId();
    if (!scope || !id || !Strings::equal(id->Name(), "env")) return;
    // The tool and environment values elaboration answers for calls of these functions.
    static const struct {
        const char *name;
        unsigned code;
    } functions[] = {{"tool_type", 1150},    {"tool_vendor", 1151},  {"tool_name", 1152}, {"tool_edition", 1153},
                     {"tool_version", 1154}, {"vhdl_version", 1155}, {"getenv", 1156}};
    // A function the package text does not declare is passed over, so the table may name more than
    // a given ENV holds.
    for (const auto &function : functions)
        if (VhdlIdDef *found = scope->FindLocal(function.name)) found->SetPragmaFunction(function.code);
}

namespace {

// A function of STANDARD's that returns string: its parameters (name, type) of mode in.
void DeclareStringFunction(VhdlIdDef *type, std::initializer_list<std::pair<const char *, VhdlIdDef *>> parameters,
                           VhdlIdDef *string)
{
    // The array holds the formals in order and the result type as its last entry, hence one place
    // more than there are parameters: value and digits give value, digits, string.
    Array *arguments = new Array((unsigned)parameters.size() + 1);
    for (const auto &[name, parameter_type] : parameters) {
        VhdlIdDef *formal = new VhdlInterfaceId(Strings::dup(name));
        formal->DeclareInterfaceObject(parameter_type, 0, 318, 0, nullptr, 0, nullptr, 0, 0, nullptr);
        arguments->InsertLast(formal);
    }
    arguments->InsertLast(string);
    type->DeclareImplicitSubprogram(564, arguments, 1, 1);  // TO_STRING
}

} // namespace

void VhdlPackageDecl::DeclareStandardToString()
{
    // Nothing is declared unless the unit is analysed as VHDL-2008 and STRING is already in the
    // scope, because it is the result type of all these functions.
    VhdlScope *scope = LocalScope();
    VhdlIdDef *string = scope && IsVhdl2008() ? scope->FindLocal("string") : nullptr;
    if (!string) return;
    // The present scope is shared by the whole analysis. It is replaced while the functions are
    // declared, so each way out below this line has to put it back.
    VhdlScope *saved = _present_scope;
    _present_scope = scope;
    if (!vhdl_file::PresentUnitHasNoDependencies()) {
        _present_scope = saved;
        return;
    }
    // The types first: the functions go into the map being read.
    Array types(16);
    MapIterator iter;
    for (iter.First(scope->DeclArea()); MapItem *item = iter.Item(); iter.Next()) {
        VhdlIdDef *id = (VhdlIdDef *)item->Value();
        // The universal types have no name a call could give.
        if (id && id->IsType() && !id->IsUniversalInteger() && !id->IsUniversalReal()) types.InsertLast(id);
    }
    VhdlIdDef *const bit_vector = scope->FindLocal("bit_vector");
    for (unsigned i = 0; i < types.Size(); i++) {
        VhdlIdDef *type = (VhdlIdDef *)types.At(i);
        // Only base types get a function. NATURAL is served by that of INTEGER, and a second one
        // for the subtype would have the same parameter and result profile.
        if (type->IsScalarType() && !type->IsSubtype()) {
            DeclareStringFunction(type, {{"value", type}}, string);
        } else if (type == bit_vector) {
            DeclareStringFunction(type, {{"value", type}}, string);
            // TO_BSTRING, TO_BINARY_STRING, TO_OSTRING, TO_OCTAL_STRING, TO_HSTRING, TO_HEX_STRING.
            for (unsigned token = 572; token <= 577; token++) type->DeclareOperator(token, type, nullptr, string);
        }
    }
    VhdlIdDef *const real = scope->FindLocal("real"), *const natural = scope->FindLocal("natural");
    VhdlIdDef *const time = scope->FindLocal("time");
    // The loop above has already given REAL its one-parameter form. These add TO_STRING(value,
    // digits) and TO_STRING(value, format), which differ in the type of the second parameter.
    if (real) {
        if (natural) DeclareStringFunction(real, {{"value", real}, {"digits", natural}}, string);
        DeclareStringFunction(real, {{"value", real}, {"format", string}}, string);
    }
    if (time) DeclareStringFunction(time, {{"value", time}, {"unit", time}}, string);
    _present_scope = saved;
}
