// Stand-in for the host's project-variable tables (acf_variables.def, acf_enums.def): the
// variables' ids, names, kinds and sections, the enumeration values and their user texts.
#ifndef HDLX2_HOST_ACF_H
#define HDLX2_HOST_ACF_H

#include <vector>

enum ACF_VARIABLE_ID : int {
#define ACF_VARIABLE(id, NAME, kind, section) NAME = id,
#include "acf_variables.def"
#undef ACF_VARIABLE
};

enum ACF_ENUM : int {
    ACF_ENUM_INVALID = -1,
#define ACF_ENUM_VALUE(value, NAME, text, variable) NAME = value,
#include "acf_enums.def"
#undef ACF_ENUM_VALUE
};

// Types of parameter values handed to the host.
enum ACF_VARIABLE_TYPE_ENUM : int {
    ACF_VARIABLE_TYPE_SIGNED_DECIMAL = 495,
    ACF_VARIABLE_TYPE_UNSIGNED_BINARY = 499,
    ACF_VARIABLE_TYPE_SIGNED_BINARY = 500,
    ACF_VARIABLE_TYPE_TO_BE_PARSED = 511,  // the host parses the value itself
};

enum ACF_VARIABLE_KIND { ACF_KIND_BOOL, ACF_KIND_STRING, ACF_KIND_ENUM };

struct ACF_VARIABLE_INFO {
    int id;
    const char *name;
    ACF_VARIABLE_KIND kind;
    int section_type;
};

// The variable of that id or name; null when the host has none.
const ACF_VARIABLE_INFO *acf_find_variable(int id);
const ACF_VARIABLE_INFO *acf_find_variable_by_name(const char *name);

// The user text of an enumeration value (null for an unknown value), and the value of a
// user text (ACF_ENUM_INVALID when none has it; letter case ignored).
const char *acf_enum_type_to_user_string(int value);
int acf_string_to_enum_type_enum(const char *text);
// The values the variable takes (empty for a variable without enumeration).
std::vector<int> acf_get_variable_enum_value_types(int variable, bool include_hidden, int family);
// The current text of an old value text of the variable; null when it has none.
const char *acf_convert_old_value_to_new(int variable, const char *text, int family);

#endif
