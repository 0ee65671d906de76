#include "host_options.h"

#include <cstdlib>
#include <vector>

#include "cfg.h"
#include "host_internal.h"
#include "fio.h"
#include "hdb.h"
#include "hut.h"
#include "khd.h"
#include "main_env.h"
#include "msg.h"
#include "msg_debug.h"

namespace {

struct Given {
    std::vector<std::string> settings_files;
    std::vector<std::pair<std::string, std::string>> settings;
    std::string project;
    std::string debug_log;
};

Given &Options()
{
    static auto *given = new Given;
    return *given;
}

bool ReadNumber(const std::string &text, long max, long *value)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    *value = std::strtol(text.c_str(), nullptr, 10);
    return *value <= max;
}

}  // namespace

int host_take_option(int argc, char **argv, int &i, std::string &error)
{
    static const char *const with_value[] = {"--settings",    "--setting",   "--project",     "--suppress",
                                             "--lib-dir",     "--debug-log", "--debug-level", "--host-design",
                                             "--suppress-instance"};
    const std::string arg = argv[i];
    if (arg == "--eh") {
        main_set_eh_enabled(true);
        return 1;
    }
    const std::string::size_type eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    bool known = false;
    for (const char *option : with_value) known = known || name == option;
    if (!known || arg.rfind("--", 0) != 0) return 0;
    std::string value;
    if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
    } else {
        if (i + 1 >= argc) {
            error = "option '" + name + "' needs a value";
            return -1;
        }
        value = argv[++i];
    }
    if (value.empty()) {
        error = "option '" + name + "' needs a value";
        return -1;
    }
    Given &given = Options();
    if (name == "--settings") {
        given.settings_files.push_back(value);
    } else if (name == "--setting") {
        const std::string::size_type split = value.find('=');
        if (split == std::string::npos || split == 0) {
            error = "option '--setting' needs NAME=VALUE, not '" + value + "'";
            return -1;
        }
        given.settings.emplace_back(value.substr(0, split), value.substr(split + 1));
    } else if (name == "--project") {
        given.project = value;
    } else if (name == "--suppress") {
        long id = 0;
        if (!ReadNumber(value, 999999999, &id)) {
            error = "bad message id '" + value + "'";
            return -1;
        }
        msg_suppress_id(static_cast<uint32_t>(id));
    } else if (name == "--suppress-instance") {
        const std::string::size_type split = value.rfind('=');
        long id = 0;
        if (split == std::string::npos || split == 0 || !ReadNumber(value.substr(split + 1), 999999999, &id)) {
            error = "option '--suppress-instance' needs PATH=ID, not '" + value + "'";
            return -1;
        }
        hut_disable_message_for_instance(value.substr(0, split), static_cast<uint32_t>(id));
    } else if (name == "--host-design") {
        khd_set_up_design(value);
    } else if (name == "--lib-dir") {
        const std::string::size_type split = value.find('=');
        long kind = 0;
        if (split == std::string::npos || !ReadNumber(value.substr(0, split), 1000, &kind) || split + 1 == value.size()) {
            error = "option '--lib-dir' needs KIND=DIR, not '" + value + "'";
            return -1;
        }
        fio_set_library_path(static_cast<int>(kind), value.substr(split + 1));
    } else if (name == "--debug-log") {
        given.debug_log = value;
    } else {  // --debug-level
        long level = 0;
        if (!ReadNumber(value, 100, &level)) {
            error = "bad debug level '" + value + "'";
            return -1;
        }
        msg_set_debug_level(static_cast<int>(level));
    }
    return 1;
}

std::string host_apply_options()
{
    const Given &given = Options();
    for (const std::string &file : given.settings_files) {
        std::string problem = cfg_read_settings_file(file);
        if (!problem.empty()) return problem;
    }
    for (const auto &[name, value] : given.settings) cfg_set_value(name, value);
    if (!given.project.empty()) {
        std::string problem = hdb_get_project_namespace()->read_project_file(given.project);
        if (!problem.empty()) return problem;
        const FIO_PATH project(given.project);
        fio_set_project_dir(project.directory().empty() ? std::string(".") : project.directory());
    }
    if (!given.debug_log.empty() && !msg_open_debug_log(given.debug_log))
        return "cannot write debug log '" + given.debug_log + "'";
    return {};
}

std::string host_options_help()
{
    return "      --settings FILE      host settings, 'NAME = VALUE' lines ('#' comments)\n"
           "                           (repeatable; a later file wins)\n"
           "      --setting NAME=VALUE host setting NAME, above every settings file (repeatable)\n"
           "      --project FILE       project assignments, 'NAME = VALUE' lines; FILE's\n"
           "                           directory is the project directory\n"
           "      --suppress ID        host message ID shows nothing (repeatable)\n"
           "      --host-design ROOT   the host's design is set up, its root instance named ROOT\n"
           "      --suppress-instance PATH=ID\n"
           "                           host message ID is switched off for the instance at\n"
           "                           hierarchy path PATH (names joined by '|'; repeatable)\n"
           "      --lib-dir KIND=DIR   the host's library directory of KIND (repeatable)\n"
           "      --eh                 the host's exception handling on: fatal signals and\n"
           "                           termination requests end the run with status 2\n"
           "      --debug-log FILE     write the host's debug log to FILE\n"
           "      --debug-level N      debug lines of level N and below are written (default 2)\n";
}

void host_reset_options() { Options() = Given{}; }
