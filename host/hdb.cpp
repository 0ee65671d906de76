#include "hdb.h"

#include <strings.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "basex.h"
#include "fio.h"
#include "host_internal.h"
#include "host_test.h"
#include "msg.h"

namespace {

std::unique_ptr<HDB_NAMESPACE> &Project()
{
    static auto *project = new std::unique_ptr<HDB_NAMESPACE>;
    return *project;
}

bool ReadBool(const std::string &text, bool *value)
{
    if (strcasecmp(text.c_str(), "on") == 0 || strcasecmp(text.c_str(), "true") == 0) {
        *value = true;
        return true;
    }
    if (strcasecmp(text.c_str(), "off") == 0 || strcasecmp(text.c_str(), "false") == 0) {
        *value = false;
        return true;
    }
    return false;
}

// Whether the text is a value the variable takes.
bool ValueFits(const ACF_VARIABLE_INFO &variable, const std::string &text)
{
    switch (variable.kind) {
    case ACF_KIND_BOOL: {
        bool ignored;
        return ReadBool(text, &ignored);
    }
    case ACF_KIND_ENUM: {
        const int value = acf_string_to_enum_type_enum(text.c_str());
        for (int allowed : acf_get_variable_enum_value_types(variable.id, false, 0))
            if (allowed == value) return true;
        return false;
    }
    default: return true;
    }
}

std::string Trim(const std::string &text)
{
    const std::string::size_type first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    const std::string::size_type last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

}  // namespace

HOST_ASSIGNMENT_LINE host_split_assignment(const std::string &line)
{
    HOST_ASSIGNMENT_LINE result;
    const std::string text = Trim(line);
    if (text.empty() || text[0] == '#') return result;
    const std::string::size_type eq = text.find('=');
    if (eq == std::string::npos) {
        result.problem = "expected NAME = VALUE, not '" + text + "'";
        return result;
    }
    result.name = Trim(text.substr(0, eq));
    if (result.name.empty() || result.name.find_first_of(" \t") != std::string::npos) {
        result.problem = "bad name '" + result.name + "'";
        result.name.clear();
        return result;
    }
    result.value = Trim(text.substr(eq + 1));
    if (result.value.size() >= 2 && result.value.front() == '"' && result.value.back() == '"')
        result.value = result.value.substr(1, result.value.size() - 2);
    return result;
}

// ---- Assignments and sections ----

HDB_ASSIGNMENT::HDB_ASSIGNMENT(int variable, std::string value, std::string origin)
    : m_variable(variable), m_value(std::move(value)), m_origin(std::move(origin))
{
}

HDB_SECTION::HDB_SECTION(int type, std::string name) : m_type(type), m_name(std::move(name)) {}

HDB_SECTION::~HDB_SECTION() = default;

const HDB_SECTION *HDB_SECTION::find_section(int type, const char *name) const
{
    const std::string wanted = name ? name : "";
    if (m_type == type && m_name == wanted) return this;
    for (const auto &section : m_sections)
        if (const HDB_SECTION *found = section->find_section(type, name)) return found;
    return nullptr;
}

HDB_SECTION *HDB_SECTION::find_section(int type, const char *name)
{
    return const_cast<HDB_SECTION *>(static_cast<const HDB_SECTION *>(this)->find_section(type, name));
}

HDB_SECTION *HDB_SECTION::find_or_create_section(int type, const char *name)
{
    if (HDB_SECTION *found = find_section(type, name)) return found;
    m_sections.push_back(std::make_unique<HDB_SECTION>(type, name ? name : ""));
    return m_sections.back().get();
}

HDB_ASSIGNMENT *HDB_SECTION::create_assignment(int variable, const std::string &value, const std::string &origin)
{
    return &m_assignments.emplace_back(variable, value, origin);
}

std::vector<HDB_ASSIGNMENT *> HDB_SECTION::get_assignments(int variable) const
{
    std::vector<HDB_ASSIGNMENT *> found;
    for (const HDB_ASSIGNMENT &assignment : m_assignments)
        if (assignment.get_variable() == variable) found.push_back(const_cast<HDB_ASSIGNMENT *>(&assignment));
    return found;
}

// ---- Options ----

template <typename T>
std::unique_ptr<HDB_DERIVED_OPTION<T>> HDB_DERIVED_OPTION<T>::get_single_option(const HDB_SECTION *section, int option,
                                                                                 bool)
{
    if (!section) return nullptr;
    std::vector<HDB_ASSIGNMENT *> all = section->get_assignments(option);
    if (all.empty()) return nullptr;
    return std::make_unique<HDB_DERIVED_OPTION<T>>(all.back());
}

template <typename T>
std::vector<HDB_DERIVED_OPTION<T>> HDB_DERIVED_OPTION<T>::get_all_options(const HDB_SECTION *section, int option, bool)
{
    std::vector<HDB_DERIVED_OPTION<T>> options;
    if (!section) return options;
    for (HDB_ASSIGNMENT *assignment : section->get_assignments(option)) options.emplace_back(assignment);
    return options;
}

template <>
HDB_ASSIGNMENT *HDB_DERIVED_OPTION<bool>::create_option(HDB_SECTION *section, int option, const bool &value)
{
    return section ? section->create_assignment(option, value ? "ON" : "OFF") : nullptr;
}
template <>
HDB_ASSIGNMENT *HDB_DERIVED_OPTION<std::string>::create_option(HDB_SECTION *section, int option,
                                                               const std::string &value)
{
    return section ? section->create_assignment(option, value) : nullptr;
}
template <>
HDB_ASSIGNMENT *HDB_DERIVED_OPTION<ACF_ENUM>::create_option(HDB_SECTION *section, int option, const ACF_ENUM &value)
{
    const char *text = acf_enum_type_to_user_string(value);
    return section && text ? section->create_assignment(option, text) : nullptr;
}

template <>
bool HDB_DERIVED_OPTION<bool>::get_value() const
{
    bool value = false;
    ReadBool(m_assignment->get_value_string(), &value);
    return value;
}
template <>
std::string HDB_DERIVED_OPTION<std::string>::get_value() const
{
    return m_assignment->get_value_string();
}
template <>
ACF_ENUM HDB_DERIVED_OPTION<ACF_ENUM>::get_value() const
{
    return static_cast<ACF_ENUM>(acf_string_to_enum_type_enum(m_assignment->get_value_string().c_str()));
}

template class HDB_DERIVED_OPTION<bool>;
template class HDB_DERIVED_OPTION<std::string>;
template class HDB_DERIVED_OPTION<ACF_ENUM>;

// ---- Source files ----

HDB_SOURCE_FILE::HDB_SOURCE_FILE(std::string path, int type)
    : m_path(std::move(path)), m_fullpath(fio_get_unc_full_path(m_path)), m_type(type)
{
}

HDB_SOURCE_FILE::HDB_SOURCE_FILE(std::string path, int type, std::string fullpath)
    : m_path(std::move(path)), m_fullpath(std::move(fullpath)), m_type(type)
{
}

bool HDB_SOURCE_FILE::get_argument(int kind, std::string &value) const
{
    auto found = m_arguments.find(kind);
    if (found == m_arguments.end()) return false;
    value = found->second;
    return true;
}

int HDB_SOURCE_FILE::path_to_file_type(const FIO_PATH &path)
{
    std::string extension = path.extension();
    for (char &c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "vhd" || extension == "vhdl") return 5;
    if (extension == "sv" || extension == "svh" || extension == "svp") return 9;
    if (extension == "vh" || extension == "inc") return 7;
    return 8;
}

// ---- Design units ----

HDB_DESIGN_UNIT::HDB_DESIGN_UNIT(HDB_SOURCE_FILE *file, MSG_LOCATION_SCHEMA *location, std::string name,
                                 BASEX_ELABORATOR *elaborator, int type, std::string library)
    : m_elaborator(elaborator), m_file(file), m_location(location), m_name(std::move(name)), m_type(type),
      m_library(std::move(library))
{
}

HDB_DESIGN_UNIT::~HDB_DESIGN_UNIT() = default;

void HDB_DESIGN_UNIT::serialize(std::string &out) const { out += debug_repr(); }

std::string HDB_DESIGN_UNIT::debug_repr() const
{
    return std::string(pdb_thunk_info()) + " " + m_library + "." + m_name + " type=" + std::to_string(m_type);
}

HDB_DESIGN_UNIT *HDB_DESIGN_UNIT::clone() const
{
    return new HDB_DESIGN_UNIT(m_file, m_location ? m_location->clone() : nullptr, m_name, m_elaborator, m_type,
                               m_library);
}

HDB_DESIGN_UNIT *HDB_ENTITY::clone() const
{
    return new HDB_ENTITY(get_file(), get_location() ? get_location()->clone() : nullptr, get_name(), m_elaborator,
                          get_type(), get_library());
}

// ---- The name space ----

HDB_NAMESPACE::HDB_NAMESPACE() : HDB_SECTION(0, "")
{
    find_or_create_section(14, "");
}

HDB_NAMESPACE::~HDB_NAMESPACE() = default;

namespace {

std::string EntityKey(const std::string &name, const std::string &library)
{
    std::string key;
    key.reserve(library.size() + 1 + name.size());
    key.append(library).push_back('\0');
    return key.append(name);
}

}  // namespace

bool HDB_NAMESPACE::insert_entity(HDB_ENTITY *entity)
{
    if (!entity) return false;
    const bool fresh = m_entity_index.emplace(EntityKey(entity->get_name(), entity->get_library()), entity).second;
    m_entities.emplace_back(entity);
    if (fresh) m_entity_order.push_back(entity);
    return fresh;
}

HDB_ENTITY *HDB_NAMESPACE::find_entity(const std::string &name, const std::string &library) const
{
    const auto found = m_entity_index.find(EntityKey(name, library));
    return found == m_entity_index.end() ? nullptr : found->second;
}

BASEX_SRC_FILE *HDB_NAMESPACE::add_source_file(const std::string &path, int type, const std::string &library)
{
    std::string fullpath = fio_get_unc_full_path(path);
    if (BASEX_SRC_FILE *existing = find_normal_source_file(fullpath, library.c_str())) return existing;
    std::vector<BASEX_SRC_FILE *> &same_path = m_files_by_path[fullpath];
    m_files.push_back(std::make_unique<HDB_SOURCE_FILE>(path, type, std::move(fullpath)));
    m_files.back()->set_library(library);
    m_file_wrappers.push_back(std::make_unique<BASEX_SRC_FILE>(m_files.back().get()));
    same_path.push_back(m_file_wrappers.back().get());
    return m_file_wrappers.back().get();
}

BASEX_SRC_FILE *HDB_NAMESPACE::find_source_file(const std::string &fullpath, const char *library) const
{
    return find_normal_source_file(fio_get_unc_full_path(fullpath), library);
}

BASEX_SRC_FILE *HDB_NAMESPACE::find_normal_source_file(const std::string &fullpath, const char *library) const
{
    auto found = m_files_by_path.find(fullpath);
    if (found == m_files_by_path.end()) return nullptr;
    for (BASEX_SRC_FILE *wrapper : found->second)
        if (!library || wrapper->get_hdb_file()->get_library() == library) return wrapper;
    return nullptr;
}

std::vector<BASEX_SRC_FILE *> HDB_NAMESPACE::get_source_files() const
{
    std::vector<BASEX_SRC_FILE *> files;
    for (const auto &wrapper : m_file_wrappers) files.push_back(wrapper.get());
    return files;
}

std::string HDB_NAMESPACE::read_project_text(const std::string &text, const std::string &origin)
{
    // Every line is checked before any assignment is made.
    struct Pending {
        const ACF_VARIABLE_INFO *variable;
        std::string value;
        std::string origin;
    };
    std::vector<Pending> pending;
    std::istringstream lines(text);
    std::string line;
    for (unsigned number = 1; std::getline(lines, line); number++) {
        const std::string where = origin + ":" + std::to_string(number);
        HOST_ASSIGNMENT_LINE parsed = host_split_assignment(line);
        if (!parsed.problem.empty()) return where + ": " + parsed.problem;
        if (parsed.name.empty()) continue;
        const ACF_VARIABLE_INFO *variable = acf_find_variable_by_name(parsed.name.c_str());
        if (!variable) return where + ": unknown project assignment '" + parsed.name + "'";
        if (!ValueFits(*variable, parsed.value))
            return where + ": bad value '" + parsed.value + "' of project assignment '" + parsed.name + "'";
        pending.push_back(Pending{variable, parsed.value, where});
    }
    for (const Pending &p : pending)
        find_or_create_section(p.variable->section_type, "")->create_assignment(p.variable->id, p.value, p.origin);
    return {};
}

std::string HDB_NAMESPACE::read_project_file(const std::string &path)
{
    std::ifstream file(path);
    if (!file) return "cannot read project file '" + path + "'";
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return "cannot read project file '" + path + "'";
    return read_project_text(text.str(), path);
}

HDB_SOURCE_COMPONENT *HDB_NAMESPACE::add_source_component(const std::string &entity)
{
    m_components.push_back(std::make_unique<HDB_SOURCE_COMPONENT>(entity));
    m_component_order.push_back(m_components.back().get());
    return m_components.back().get();
}

// ---- Instance names and the model ----

const std::string &HDB_INSTANCE_NAME::get_hpath_to_root(std::string *path) const
{
    static std::string ignored;
    std::string &out = path ? *path : ignored;
    std::vector<const std::string *> names;
    for (const HDB_INSTANCE_NAME *at = this; at; at = at->m_parent) names.push_back(&at->m_name);
    out.clear();
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (name != names.rbegin()) out += '|';
        out += **name;
    }
    return out;
}

const char *const HDB_MODEL::s_model_type_string = "HDB_MODEL";

HDB_NAMESPACE *hdb_get_project_namespace()
{
    std::unique_ptr<HDB_NAMESPACE> &project = Project();
    if (!project) project = std::make_unique<HDB_NAMESPACE>();
    return project.get();
}

void host_test_reset_project() { Project().reset(); }

std::string host_test_read_project_text(const std::string &text, const std::string &origin)
{
    return hdb_get_project_namespace()->read_project_text(text, origin);
}

void host_reset_project() { Project().reset(); }
