// Host settings and project options onto the kernel's runtime variables and reader flags, and
// the reserved, device and project macros of the Verilog reader and the ordering.
#include <cctype>
#include <string>

#include "RuntimeVariables.h"
#include "acf.h"
#include "cfg.h"
#include "hdb.h"
#include "hdl_file_sort.h"
#include "hdlx2_analyzer_impl.h"
#include "hdlx2_macro_callback_handler.h"
#include "hdlx2_utility.h"
#include "hdlx2_vhdl_units.h"
#include "main_env.h"
#include "veri_file.h"
#include "vhdl_file.h"

// Runtime variables are set by walking a table of steps, each decided by a project option, a
// setting or neither. Macros take a separate route: the reserved ones come first, then those of
// the device, then the project's own, and each goes to the reader and the ordering together. A
// project macro is first split into name, formals and value, and one that is malformed is reported
// and skipped without stopping the rest.
static MEM_INITIALIZER s_mem_initializer("HDLX2");

namespace new_dravik {

namespace {

// The kind decides which fields of a step are used. FLAG writes its variable only when the step is
// on and otherwise leaves the earlier value alone, whereas OPTION_VALUE writes 0 as well.
enum STEP_KIND { FLAG, ALWAYS, OPTION_VALUE, INT, ONCE_FLAG, TRANSLATE_OFF, IMPORT_CHECK };

struct RUNTIME_STEP {
    STEP_KIND kind;
    // Zero means that the step has no project option.
    int option;
    int section;
    // Empty when the step has no setting. It must not be null where StepIsOn is used, because that
    // reads its first character.
    const char *setting;
    // For on/off steps any nonzero number means on; for INT it is the number itself.
    int default_value;
    const char *variable;
    // Used by FLAG, ALWAYS and ONCE_FLAG; the other kinds work out what they write.
    unsigned value;
};

// The rows run in the order of the included list, so a later row for the same variable overrides
// an earlier one. The macro's arguments must stay in the order of the RUNTIME_STEP fields.
constexpr RUNTIME_STEP kSteps[] = {
#define HDLX2_RUNTIME_STEP(kind, option, section, setting, default_value, variable, value) \
    {kind, option, section, setting, default_value, variable, value},
#include "hdlx2_runtime_settings.def"
#undef HDLX2_RUNTIME_STEP
};

constexpr int kMacroOption = 382;
constexpr int kIopllBootstrapOption = 628;
constexpr int kBadMacroParameters = 13547;
constexpr int kIllegalCharInMacroName = 13546;
constexpr int kEngineeringSampleTrait = 14;

// A fixed set of six characters, so the result does not depend on the locale as std::isspace
// would.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
// Digits are left out because they may not come first; callers admit them from the second
// character on. The cast is needed since isalpha is undefined for negative char values.
bool IsNameCharacter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leading blanks stay, and parse_macro_assignment then rejects the name: " A=1" is reported for
// its blank.
void TrimTrailingBlanks(std::string &text)
{
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
}

bool OptionIsOn(HDB_SECTION *ns, const RUNTIME_STEP &step)
{
    if (!step.option) return false;
    const HDB_SECTION *section = ns ? ns->find_section(step.section, "") : nullptr;
    auto option = HDB_DERIVED_OPTION<bool>::get_single_option(section, step.option, true);
    return option && option->get_value();
}

// Whether a step of an option, else a setting, is on.
bool StepIsOn(HDB_SECTION *ns, const RUNTIME_STEP &step)
{
    // The option can only switch a step on. If it is absent or off, the setting still decides.
    if (OptionIsOn(ns, step)) return true;
    // Without a setting name the step is off, whatever its default says.
    return *step.setting && cfg_is_on(step.setting, step.default_value != 0);
}

// Defines the macro in the Verilog reader and in the ordering.
void DefineMacro(const char *name, const char *value, const char *formals)
{
    // Going through one function keeps the two sets of macros alike. A null value means no
    // replacement text was given, and null formals mean a macro without an argument list.
    veri_file::DefineCmdLineMacro(name, value, formals);
    hdl_file_sort::DefineCommandLineMacro(name, value, formals);
}

// The quotes become part of the macro text, so it expands to a string literal.
std::string Quoted(const std::string &text) { return "\"" + text + "\""; }

void DefineDeviceMacros()
{
    KCU_FACADE *facade = KCU_FACADE_UTIL::get_instance()->get_facade();
    const DEV_FAMILY family = facade->get_family();
    if (family != DEV_FAMILY_NONE) {
        const std::string name = dstr_get_user_string(family);
        // A macro name cannot hold blanks, so they are dropped and letters made upper case: a
        // family "Foo 10 lp" gives the suffix FOO10LP, while the macro's value keeps the original
        // spelling.
        std::string suffix;
        for (char c : name)
            if (!IsBlank(c)) suffix += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        DefineMacro("MERVEL_RESERVED_KIS_FAMILY", Quoted(name).c_str(), nullptr);
        DefineMacro(("MERVEL_RESERVED_KIS_FAMILY_" + suffix).c_str(), Quoted(name).c_str(), nullptr);
    }
    const DEV_PART part = facade->get_part();
    // Device, package and speed are all looked up from the part, so without a valid part only the
    // family macros exist.
    if (!dstr_is_valid_dev_part_enum(part) || part == DEV_PART_INVALID) return;
    DEV_PART_MANAGER *parts = DEV_PART_MANAGER::get();
    const DEV_DEVICE device = parts->get_device_of(part);
    // Left undefined rather than given a placeholder when the device is not known; the package and
    // speed below follow the same rule.
    if (dstr_is_valid_dev_device_enum(device) && device != DEV_DEVICE_NONE)
        DefineMacro("MERVEL_RESERVED_KIS_DEVICE", Quoted(dstr_get_user_string(device)).c_str(), nullptr);
    DefineMacro("MERVEL_RESERVED_KIS_PART", Quoted(dstr_get_user_string(part)).c_str(), nullptr);
    const DEV_PKG pkg = parts->get_pkg_of(part);
    if (dstr_is_valid_dev_pkg_enum(pkg) && pkg != DEV_PKG_NONE)
        DefineMacro("MERVEL_RESERVED_KIS_PKG", Quoted(dstr_get_user_string(pkg)).c_str(), nullptr);
    const DEV_SPEED speed = parts->get_speed_of(part);
    if (dstr_is_valid_dev_speed_enum(speed) && speed != DEV_SPEED_NONE)
        DefineMacro("MERVEL_RESERVED_KIS_SPEED", Quoted(dstr_get_user_string(speed)).c_str(), nullptr);
    if (parts->test_part_trait_of(part, kEngineeringSampleTrait)) DefineMacro("MERVEL_RESERVED_KIS_ES", "\"YES\"", nullptr);
}

void ReportBadParameters(const std::string &formals, const std::string &name)
{
    // The formals shown are the compacted text gathered up to the fault, not the list as the user
    // typed it.
    post_host_error(kBadMacroParameters,
                    "Verilog HDL Macro Definition error: invalid macro parameters \"%1!s!\" for macro \"%2!s!\"/"
                    "EHDLX2_VERI_BAD_MACRO_PARAM_GUI",
                    {msg_arg(formals.c_str()), msg_arg(name.c_str())});
}

// Compacts the formal-argument list that follows "(": true when it is well formed, ending
// with the text's final ")". A fault posts 13547; so does a scan that did not end on that ")"
// (a scan stopped by an empty or digit-led formal counts as ending on the next character).
bool ScanFormals(const std::string &text, const std::string &name, std::string &formals)
{
    bool in_formal = false;  // the current formal has a character
    bool fault = false;
    // The text's size stands for "not stopped yet" and keeps the loop going. For "a, b)" the scan
    // stops at index 4 of 5 characters with the formals "a,b", which is well formed.
    size_t end = text.size();  // the character the scan ended on
    for (size_t i = 0; i < text.size() && end == text.size(); i++) {
        const char c = text[i];
        if (IsNameCharacter(c) || (IsDigit(c) && in_formal)) {
            formals += c;
            in_formal = true;
        } else if (IsBlank(c)) {
            // A blank does not end the formal, so "a b" is gathered as "ab".
            continue;
        } else if (IsDigit(c) || ((c == ',' || c == ')') && !in_formal)) {
            // An empty formal or one that starts with a digit. An empty list lands here too: for
            // "M()" the text is just ")", and no formal precedes it.
            fault = true;
            end = i + 1;
        } else if (c == ',') {
            formals += c;
            in_formal = false;
        } else if (c == ')' && i + 1 == text.size()) {
            // The closing parenthesis is accepted only as the last character; an earlier one, as
            // in "a)b)", is a fault.
            end = i;
        } else {
            fault = true;
            end = i;
        }
        if (fault) ReportBadParameters(formals, name);
    }
    // A list that never closes leaves the end at the text's size, so the first comparison fails
    // and the character is not read.
    const bool on_final_paren = end + 1 == text.size() && text[end] == ')';
    if (!on_final_paren) ReportBadParameters(formals, name);
    // The fault has to be tested as well: "1)" stops on the final parenthesis and is still
    // malformed.
    return !fault && on_final_paren;
}

}  // namespace

void apply_settings_to_runtime_variables(HDB_SECTION *ns)
{
    for (const RUNTIME_STEP &step : kSteps) {
        switch (step.kind) {
        case FLAG:
            if (StepIsOn(ns, step)) RuntimeVariables::SetInt(step.variable, step.value);
            break;
        case ALWAYS: RuntimeVariables::SetInt(step.variable, step.value); break;
        // Only the option counts here; a setting named in the row is not consulted.
        case OPTION_VALUE: RuntimeVariables::SetInt(step.variable, OptionIsOn(ns, step) ? 1 : 0); break;
        case INT:
            // A negative setting wraps to a large unsigned number.
            RuntimeVariables::SetInt(step.variable, static_cast<unsigned>(cfg_get_int_value(step.setting, step.default_value)));
            break;
        case ONCE_FLAG: {
            // Read when the first step of this kind runs; the answer then holds for the process
            // and for all steps of this kind.
            static const bool on = cfg_is_on(step.setting, step.default_value != 0);
            if (on) RuntimeVariables::SetInt(step.variable, step.value);
            break;
        }
        case TRANSLATE_OFF: {
            // One value goes to both readers and the ordering, so that they agree on which text is
            // skipped.
            const unsigned ignore = StepIsOn(ns, step) ? 1 : 0;
            veri_file::SetIgnoreTranslateOff(ignore);
            hdlx2_vhdl_set_ignore_translate_off(ignore);
            hdl_file_sort::SetIgnoreTranslateOff(ignore);
            break;
        }
        case IMPORT_CHECK:
            // A step that is on switches the check off; one that is off leaves the check as it
            // was.
            if (StepIsOn(ns, step)) veri_file::SetImportLinefileCheck(0);
            break;
        }
    }
}

bool parse_macro_assignment(const std::string &assignment, MACRO_DEFINITION &definition)
{
    std::string name = assignment;
    // Cleared first so that a reused definition carries nothing over. Afterwards "A" has no value,
    // while "A=" has an empty one.
    definition.value.reset();
    definition.formals.reset();
    // The first equals sign splits the text and later ones belong to the value: "A=b=c" defines A
    // as "b=c". "ADD(a, b)=a+b" gives the name ADD, the formals "a,b" and the value "a+b".
    const std::string::size_type eq = assignment.find('=');
    if (eq != std::string::npos) {
        name = assignment.substr(0, eq);
        definition.value = assignment.substr(eq + 1);
    }
    // Blanks before the equals sign must go before the formals are scanned, or in "F(a) =1" the
    // parenthesis would not be the last character.
    TrimTrailingBlanks(name);
    bool formals_good = true;
    const std::string::size_type paren = name.find('(');
    if (paren != std::string::npos) {
        std::string formals;
        const std::string list = name.substr(paren + 1);
        name = name.substr(0, paren);
        // A bad list does not end the parse, so a fault in the name is reported in the same run.
        formals_good = ScanFormals(list, name, formals);
        definition.formals = formals;
    }
    // Trimmed again for a blank before the parenthesis, as in "F (a)".
    TrimTrailingBlanks(name);
    definition.name = name;
    for (size_t i = 0; i < name.size(); i++) {
        const char c = name[i];
        if (IsNameCharacter(c) || (i > 0 && IsDigit(c))) continue;
        post_host_error(kIllegalCharInMacroName,
                        "Verilog HDL Macro Definition syntax error: invalid character \"%1!c!\" in macro name \"%2!s!\"/"
                        "EHDLX2_VERI_ILLEGAL_CHAR_IN_MACRO_NAME",
                        {msg_arg(c), msg_arg(name.c_str())});
        return false;
    }
    return formals_good;
}

void define_verilog_macros(HDB_NAMESPACE *ns, bool quick_elaboration, HDLX2_MACRO_CALLBACK_HANDLER *handler)
{
    DefineMacro("MERVEL_RESERVED_KIS", nullptr, nullptr);
    DefineMacro("MERVEL_RESERVED_KHD", nullptr, nullptr);
    if (quick_elaboration) {
        hdlx2_debug_line(MSG_D_LEVEL_2, "Adding MERVEL_RESERVED_KIS_QUICK_ELAB_MODE macro for verilog");
        DefineMacro("MERVEL_RESERVED_KIS_QUICK_ELAB_MODE", nullptr, nullptr);
    }
    DefineDeviceMacros();
    // The project's assignments are held in its project section.
    HDB_SECTION *section = project_section(ns);
    for (const auto &option : HDB_DERIVED_OPTION<std::string>::get_all_options(section, kMacroOption, true)) {
        MACRO_DEFINITION definition;
        if (!parse_macro_assignment(option.get_value(), definition)) continue;
        // These pointers lead into the definition and last for this round only. Null keeps a
        // missing value distinct from an empty one.
        const char *value = definition.value ? definition.value->c_str() : nullptr;
        const char *formals = definition.formals ? definition.formals->c_str() : nullptr;
        if (handler) handler->record_assignment_definition(definition.name.c_str(), value, formals, option.get_assignment());
        DefineMacro(definition.name.c_str(), value, formals);
    }
    if (auto bootstrap = HDB_DERIVED_OPTION<bool>::get_single_option(section, kIopllBootstrapOption, true))
        if (bootstrap->get_value()) DefineMacro("MERVEL_TZ5_IOPLL_BOOTSTRAP", "1", nullptr);
}

void set_cond_analysis_predef_from_setting(const std::string &id, const std::string &default_value,
                                           const std::string &setting)
{
    const std::string text = cfg_get_value(setting.c_str());
    // An empty setting counts as not set. The chosen string is a temporary that lives until the
    // call returns, so its pointer is valid throughout.
    vhdl_file::SetCondAnalysisPredef(id.c_str(), (text.empty() ? default_value : text).c_str());
}

}  // namespace new_dravik
