/*
 * Keeps named settings in two maps, one for settings files and one for the command line, and
 * converts their text to booleans or integers on request. Every read goes through Find, which
 * tries the command-line map first. The same state holds the test mode and the fixed version and
 * date texts that tests can impose.
 */
#include "cfg.h"

#include <cctype>
#include <charconv>
#include <ctime>
#include <fstream>
#include <map>
#include <string_view>

#include "host_internal.h"
#include "host_test.h"

namespace {

// Looked up by the name's text as given: the analyser asks for settings per file.
using SETTINGS = std::map<std::string, std::string, std::less<>>;

// Separate maps make the precedence independent of order: a file read after cfg_set_value still
// cannot override that value.
struct SettingsState {
    SETTINGS from_files;
    SETTINGS from_command_line;
    bool regtest = false;
    std::string version;
    std::string date;
};

SettingsState &State()
{
    static SettingsState *state = new SettingsState;
    return *state;
}

// The result points into a map, so it is good until that setting is changed or cleared. Null means
// the name is null or not set; a setting given as empty text is still found.
const std::string *Find(const char *name)
{
    if (!name) return nullptr;
    const SettingsState &state = State();
    const std::string_view key(name);
    auto found = state.from_command_line.find(key);
    if (found != state.from_command_line.end()) return &found->second;
    found = state.from_files.find(key);
    return found != state.from_files.end() ? &found->second : nullptr;
}

std::string Lower(std::string text)
{
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // above 127 can have.
    for (char &c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool cfg_is_on(const char *name, bool default_value)
{
    const std::string *value = Find(name);
    if (!value) return default_value;
    const std::string word = Lower(*value);
    if (word == "on" || word == "true" || word == "yes" || word == "1") return true;
    if (word == "off" || word == "false" || word == "no" || word == "0") return false;
    return default_value;
}

int cfg_get_int_value(const char *name, int default_value)
{
    const std::string *value = Find(name);
    if (!value || value->empty()) return default_value;
    int number = 0;
    const char *end = value->data() + value->size();
    auto [ptr, error] = std::from_chars(value->data(), end, number);
    // The number must fill the text: "12" gives 12, but "12x" stops early and gives the default.
    // So do "+5", since from_chars takes no plus sign, and a value too large for int.
    return error == std::errc() && ptr == end ? number : default_value;
}

std::string cfg_get_value(const char *name)
{
    const std::string *value = Find(name);
    return value ? *value : std::string();
}

bool tst_is_regtest_mode() { return State().regtest; }

std::string ver_get_full_version()
{
    const std::string &fixed = State().version;
    return fixed.empty() ? "Version 1.0.0 Build 1 (hdlx2 host)" : fixed;
}

std::string ver_get_version_with_minor() { return "1.0"; }

std::string gen_get_current_date_and_time()
{
    const std::string &fixed = State().date;
    // A text fixed by a test wins over the clock, which makes output repeatable.
    if (!fixed.empty()) return fixed;
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[64];
    std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y", &parts);
    return text;
}

std::string cfg_read_settings_file(const std::string &path)
{
    std::ifstream file(path);
    if (!file) return "cannot read settings file '" + path + "'";
    std::map<std::string, std::string> read;
    std::string line;
    for (unsigned number = 1; std::getline(file, line); number++) {
        auto [name, value, problem] = host_split_assignment(line);
        if (!problem.empty()) return path + ":" + std::to_string(number) + ": " + problem;
        // A line with neither name nor problem is skipped but still counted, so reported line
        // numbers match the file.
        if (!name.empty()) read[name] = value;
    }
    // getline stops both at the end and on a read error; bad() tells the two apart.
    if (file.bad()) return "cannot read settings file '" + path + "'";
    for (auto &[name, value] : read) State().from_files[name] = value;
    return {};
}

void cfg_set_value(const std::string &name, const std::string &value) { State().from_command_line[name] = value; }

void host_test_set_setting(const std::string &name, const std::string &value) { cfg_set_value(name, value); }
void host_test_clear_settings()
{
    State().from_files.clear();
    State().from_command_line.clear();
}
void host_test_set_regtest_mode(bool on) { State().regtest = on; }
// An empty text brings back the built-in version or the clock.
void host_test_set_version_texts(const std::string &version, const std::string &date)
{
    State().version = version;
    State().date = date;
}

void host_reset_settings()
{
    // Clearing the settings leaves the test mode and fixed texts alone, so they are reset
    // separately here.
    host_test_clear_settings();
    State().regtest = false;
    State().version.clear();
    State().date.clear();
}
