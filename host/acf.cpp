/*
 * Answers lookups of project variables and their enumeration values from two constant tables built
 * from the .def files. Checks made while compiling reject tables with repeated or unowned entries,
 * so each lookup is a plain scan that can stop at its first match. The tables live as long as the
 * program, so the pointers and texts handed out need no freeing.
 */
#include "acf.h"

#include <strings.h>

#include <cstring>
#include <string_view>

namespace {

constexpr ACF_VARIABLE_INFO kVariables[] = {
#define ACF_VARIABLE(id, NAME, kind, section) {id, #NAME, ACF_KIND_##kind, section},
#include "acf_variables.def"
#undef ACF_VARIABLE
};

struct EnumInfo {
    int value;
    const char *text;
    int variable;
};

constexpr EnumInfo kEnums[] = {
#define ACF_ENUM_VALUE(value, NAME, text, variable) {value, text, variable},
#include "acf_enums.def"
#undef ACF_ENUM_VALUE
};

// Ids, names and values are unique, and every value belongs to an enumeration variable.
constexpr bool TablesAreSound()
{
    // Each pair is compared by address first, so a row is not held against itself. The string_view
    // makes == compare characters; two bare const char pointers would compare addresses.
    for (const ACF_VARIABLE_INFO &a : kVariables)
        for (const ACF_VARIABLE_INFO &b : kVariables)
            if (&a != &b && (a.id == b.id || std::string_view(a.name) == b.name)) return false;
    for (const EnumInfo &a : kEnums) {
        bool owner = false;
        for (const ACF_VARIABLE_INFO &v : kVariables) owner = owner || (v.id == a.variable && v.kind == ACF_KIND_ENUM);
        if (!owner) return false;
        for (const EnumInfo &b : kEnums)
            if (&a != &b && (a.value == b.value || (a.variable == b.variable && std::string_view(a.text) == b.text)))
                return false;
    }
    return true;
}
// Adding or removing a row in a .def file means changing the matching count here too.
static_assert(sizeof kVariables / sizeof kVariables[0] == 13, "project variables");
static_assert(sizeof kEnums / sizeof kEnums[0] == 14, "enumeration values");
static_assert(TablesAreSound(), "project variable tables hold a repeated or stray entry");

}  // namespace

const ACF_VARIABLE_INFO *acf_find_variable(int id)
{
    for (const ACF_VARIABLE_INFO &v : kVariables)
        if (v.id == id) return &v;
    return nullptr;
}

const ACF_VARIABLE_INFO *acf_find_variable_by_name(const char *name)
{
    if (!name) return nullptr;
    for (const ACF_VARIABLE_INFO &v : kVariables)
        if (std::strcmp(v.name, name) == 0) return &v;
    return nullptr;
}

const char *acf_enum_type_to_user_string(int value)
{
    for (const EnumInfo &e : kEnums)
        if (e.value == value) return e.text;
    return nullptr;
}

// Texts are unique just within one variable, so a text shared by two variables gives the value of
// the earlier row.
int acf_string_to_enum_type_enum(const char *text)
{
    if (!text) return ACF_ENUM_INVALID;
    for (const EnumInfo &e : kEnums)
        if (strcasecmp(e.text, text) == 0) return e.value;
    return ACF_ENUM_INVALID;
}

// Values come in table order; the two unnamed arguments have no effect on the result.
std::vector<int> acf_get_variable_enum_value_types(int variable, bool, int)
{
    std::vector<int> values;
    for (const EnumInfo &e : kEnums)
        if (e.variable == variable) values.push_back(e.value);
    return values;
}

const char *acf_convert_old_value_to_new(int, const char *, int) { return nullptr; }
