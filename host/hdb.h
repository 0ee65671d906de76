// Stand-in for the host's project database: the name space of a project with its sections of
// assignments (project variables and their values, with the place each came from), the
// typed reading and writing of options, the source-file records, the design entities, the
// source components (an entity's own sections) and the instance names of the design, whose
// root the name space holds; and the flat-names model of the design (khd.h), whose name
// space is the project's.
// A project file (--project FILE) holds "NAME = VALUE" lines of the variables of acf.h ('#'
// starts a comment line; a value may be written in double quotes); each line becomes an
// assignment whose origin is "FILE:LINE".
#ifndef HDLX2_HOST_HDB_H
#define HDLX2_HOST_HDB_H

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "acf.h"
#include "khd.h"

class FIO_PATH;
class MSG_LOCATION_SCHEMA;
class BASEX_ELABORATOR;
class BASEX_SRC_FILE;
class HDB_ENTITY;
class HDB_NAMESPACE;

class HDB_ASSIGNMENT {
public:
    HDB_ASSIGNMENT(int variable, std::string value, std::string origin);
    int get_variable() const { return m_variable; }
    const std::string &get_value_string() const { return m_value; }
    // The same, as the host's readers of a name space ask (the name space may be null).
    int get_acf_type(const HDB_NAMESPACE * /*ns*/) const { return m_variable; }
    const std::string &get_value_str(const HDB_NAMESPACE * /*ns*/) const { return m_value; }
    // "FILE:LINE" of the project file line; empty for an assignment made by the library.
    std::string get_info_origin_str() const { return m_origin; }
    void set_flag(int flag) { m_flags |= 1u << (flag & 31); }
    bool has_flag(int flag) const { return (m_flags >> (flag & 31)) & 1u; }

private:
    int m_variable;
    std::string m_value;
    std::string m_origin;
    unsigned m_flags = 0;
};

class HDB_SECTION {
public:
    HDB_SECTION(int type, std::string name);
    virtual ~HDB_SECTION();
    HDB_SECTION(const HDB_SECTION &) = delete;
    HDB_SECTION &operator=(const HDB_SECTION &) = delete;

    int get_type() const { return m_type; }
    const std::string &get_name() const { return m_name; }
    // This section or one of its subsections of that type and name; null when none.
    HDB_SECTION *find_section(int type, const char *name);
    const HDB_SECTION *find_section(int type, const char *name) const;
    HDB_SECTION *find_or_create_section(int type, const char *name);
    HDB_ASSIGNMENT *create_assignment(int variable, const std::string &value, const std::string &origin = {});
    // The assignments of a variable, oldest first.
    std::vector<HDB_ASSIGNMENT *> get_assignments(int variable) const;
    // Every assignment of the section, oldest first.
    using ASSIGNMENT_ITERATOR = std::deque<HDB_ASSIGNMENT>::const_iterator;
    ASSIGNMENT_ITERATOR begin_assignment() const { return m_assignments.begin(); }
    ASSIGNMENT_ITERATOR end_assignment() const { return m_assignments.end(); }

private:
    int m_type;
    std::string m_name;
    std::deque<HDB_ASSIGNMENT> m_assignments;  // stable addresses
    std::vector<std::unique_ptr<HDB_SECTION>> m_sections;
};

// Options of one value kind: bool (ON/OFF), std::string or ACF_ENUM.
template <typename T>
class HDB_DERIVED_OPTION {
public:
    explicit HDB_DERIVED_OPTION(HDB_ASSIGNMENT *assignment) : m_assignment(assignment) {}
    // The option's latest assignment in the section; null when it has none (or no section).
    static std::unique_ptr<HDB_DERIVED_OPTION> get_single_option(const HDB_SECTION *section, int option, bool inherit);
    // Every assignment of the option, oldest first.
    static std::vector<HDB_DERIVED_OPTION> get_all_options(const HDB_SECTION *section, int option, bool inherit);
    // A new assignment of the option in the section.
    static HDB_ASSIGNMENT *create_option(HDB_SECTION *section, int option, const T &value);
    T get_value() const;
    HDB_ASSIGNMENT *get_assignment() const { return m_assignment; }

private:
    HDB_ASSIGNMENT *m_assignment;
};

// A source file of the project: its path as given, type, library, flags and arguments.
class HDB_SOURCE_FILE {
public:
    HDB_SOURCE_FILE(std::string path, int type);
    // The same with the full path of the path known already.
    HDB_SOURCE_FILE(std::string path, int type, std::string fullpath);
    const std::string &get_path() const { return m_path; }
    // The full path as it was when the record was made.
    const std::string &get_fullpath() const { return m_fullpath; }
    int get_type() const { return m_type; }
    const std::string &get_library() const { return m_library; }
    void set_library(const std::string &library) { m_library = library; }
    void set_flag(int flag) { m_flags |= 1u << (flag & 31); }
    bool has_flag(int flag) const { return (m_flags >> (flag & 31)) & 1u; }
    void set_fio_user_type(int type) { m_fio_user_type = type; }
    int get_fio_user_type() const { return m_fio_user_type; }
    // The file's own arguments by kind (1: -hdl_version).
    void set_argument(int kind, const std::string &value) { m_arguments[kind] = value; }
    bool get_argument(int kind, std::string &value) const;

    // File types: 5 VHDL (.vhd, .vhdl), 9 SystemVerilog (.sv, .svh, .svp), 7 Verilog include
    // (.vh, .inc), 8 Verilog (any other).
    static int path_to_file_type(const FIO_PATH &path);
    static int hdb_type_to_fio_type(int type) { return type; }

private:
    std::string m_path;
    std::string m_fullpath;
    int m_type;
    std::string m_library;
    unsigned m_flags = 0;
    int m_fio_user_type = 0;
    std::map<int, std::string> m_arguments;
};

class HDB_QSYS_ENTITY;
class HDB_IP_ENTITY;
class HDB_PARTITION_ENTITY;
class HDB_BLACKBOX_ENTITY;
class HDB_PRIMITIVE_ENTITY;
class HDLX_ENTITY;

// A design unit of the project: its source file, location, name, elaborator, type and library.
class HDB_DESIGN_UNIT {
public:
    HDB_DESIGN_UNIT(HDB_SOURCE_FILE *file, MSG_LOCATION_SCHEMA *location, std::string name,
                    BASEX_ELABORATOR *elaborator, int type, std::string library);
    virtual ~HDB_DESIGN_UNIT();
    HDB_DESIGN_UNIT(const HDB_DESIGN_UNIT &) = delete;
    HDB_DESIGN_UNIT &operator=(const HDB_DESIGN_UNIT &) = delete;

    virtual void serialize(std::string &out) const;
    virtual const char *pdb_thunk_info() const { return "HDB_DESIGN_UNIT"; }
    virtual const void *pdb_this_ptr() const { return this; }
    virtual std::string debug_repr() const;
    virtual void debug_dump(std::string &out) const { out += debug_repr() + "\n"; }
    virtual void set_architecture(const std::string &architecture) { m_architecture = architecture; }
    virtual void set_entity(const std::string &entity) { m_entity = entity; }
    virtual const std::string &get_architecture() const { return m_architecture; }
    virtual const std::string &get_entity() const { return m_entity; }
    virtual bool delete_elaborator() { return false; }
    virtual std::string get_vlnvsi() const { return m_library + ":" + m_name; }
    virtual const HDB_QSYS_ENTITY *dynamic_cast_to_HDB_QSYS_ENTITY() const { return nullptr; }
    virtual HDB_QSYS_ENTITY *dynamic_cast_to_HDB_QSYS_ENTITY() { return nullptr; }
    virtual const HDB_IP_ENTITY *dynamic_cast_to_HDB_IP_ENTITY() const { return nullptr; }
    virtual HDB_IP_ENTITY *dynamic_cast_to_HDB_IP_ENTITY() { return nullptr; }
    virtual const HDB_PARTITION_ENTITY *dynamic_cast_to_HDB_PARTITION_ENTITY() const { return nullptr; }
    virtual HDB_PARTITION_ENTITY *dynamic_cast_to_HDB_PARTITION_ENTITY() { return nullptr; }
    virtual const HDB_BLACKBOX_ENTITY *dynamic_cast_to_HDB_BLACKBOX_ENTITY() const { return nullptr; }
    virtual HDB_BLACKBOX_ENTITY *dynamic_cast_to_HDB_BLACKBOX_ENTITY() { return nullptr; }
    virtual const HDLX_ENTITY *dynamic_cast_to_HDLX_ENTITY() const { return nullptr; }
    virtual HDLX_ENTITY *dynamic_cast_to_HDLX_ENTITY() { return nullptr; }
    virtual const HDB_PRIMITIVE_ENTITY *dynamic_cast_to_HDB_PRIMITIVE_ENTITY() const { return nullptr; }
    virtual HDB_PRIMITIVE_ENTITY *dynamic_cast_to_HDB_PRIMITIVE_ENTITY() { return nullptr; }
    virtual HDB_DESIGN_UNIT *clone() const;

    HDB_SOURCE_FILE *get_file() const { return m_file; }
    const MSG_LOCATION_SCHEMA *get_location() const { return m_location.get(); }
    const std::string &get_name() const { return m_name; }
    const std::string &get_library() const { return m_library; }
    int get_type() const { return m_type; }
    BASEX_ELABORATOR *get_elaborator() const { return m_elaborator; }
    void set_elaborator(BASEX_ELABORATOR *elaborator) { m_elaborator = elaborator; }

protected:
    BASEX_ELABORATOR *m_elaborator;

private:
    HDB_SOURCE_FILE *m_file;
    std::unique_ptr<MSG_LOCATION_SCHEMA> m_location;
    std::string m_name;
    int m_type;
    std::string m_library;
    std::string m_architecture;
    std::string m_entity;
};

// An entity; the base deletes no elaborator (a kind that owns one deletes it).
class HDB_ENTITY : public HDB_DESIGN_UNIT {
public:
    using HDB_DESIGN_UNIT::HDB_DESIGN_UNIT;
    const char *pdb_thunk_info() const override { return "HDB_ENTITY"; }
    HDB_DESIGN_UNIT *clone() const override;
};

// An instance of the design: its name and its parent (null for the root). The parent
// outlives it.
class HDB_INSTANCE_NAME {
public:
    explicit HDB_INSTANCE_NAME(std::string name, const HDB_INSTANCE_NAME *parent = nullptr)
        : m_name(std::move(name)), m_parent(parent)
    {
    }
    const std::string &get_name() const { return m_name; }
    const HDB_INSTANCE_NAME *get_parent() const { return m_parent; }
    // Writes the names from the root down to this instance, joined by "|", into *path and
    // answers it.
    const std::string &get_hpath_to_root(std::string *path) const;

private:
    std::string m_name;
    const HDB_INSTANCE_NAME *m_parent;
};

// A source component of the project: an entity's name and its own sections.
class HDB_SOURCE_COMPONENT : public HDB_SECTION {
public:
    explicit HDB_SOURCE_COMPONENT(std::string entity) : HDB_SECTION(0, entity), m_entity(std::move(entity)) {}
    const std::string &get_entity_name() const { return m_entity; }

private:
    std::string m_entity;
};
using HDB_SOURCE_COMPONENT_COL = std::vector<HDB_SOURCE_COMPONENT *>;

// The project: its sections (the global one, of type 14 and no name, always there), source
// files, entities, source components and the design's root instance, all owned by it.
class HDB_NAMESPACE : public HDB_SECTION {
public:
    HDB_NAMESPACE();
    ~HDB_NAMESPACE() override;

    // Takes the entity over; false (the entity kept all the same) when one of its name and
    // library is there already.
    bool insert_entity(HDB_ENTITY *entity);
    HDB_ENTITY *find_entity(const std::string &name, const std::string &library) const;
    const std::vector<HDB_ENTITY *> &get_entities() const { return m_entity_order; }

    // A new source file of the project, or the existing one of that path and library.
    BASEX_SRC_FILE *add_source_file(const std::string &path, int type, const std::string &library = {});
    // The source file of that full path (and library, unless null); null when none.
    BASEX_SRC_FILE *find_source_file(const std::string &fullpath, const char *library) const;
    std::vector<BASEX_SRC_FILE *> get_source_files() const;

    // Reads a project file into the sections; empty on success, else "FILE:LINE: problem".
    std::string read_project_file(const std::string &path);
    std::string read_project_text(const std::string &text, const std::string &origin);

    // A new source component of the entity, in creation order.
    HDB_SOURCE_COMPONENT *add_source_component(const std::string &entity);
    const HDB_SOURCE_COMPONENT_COL &get_source_components() const { return m_component_order; }

    // The design's root instance; null when none was set.
    const HDB_INSTANCE_NAME *get_root() const { return m_root.get(); }
    void set_root(std::unique_ptr<HDB_INSTANCE_NAME> root) { m_root = std::move(root); }

private:
    std::vector<std::unique_ptr<HDB_SOURCE_COMPONENT>> m_components;
    HDB_SOURCE_COMPONENT_COL m_component_order;
    std::unique_ptr<HDB_INSTANCE_NAME> m_root;
    std::vector<std::unique_ptr<HDB_ENTITY>> m_entities;
    std::vector<HDB_ENTITY *> m_entity_order;
    std::unordered_map<std::string, HDB_ENTITY *> m_entity_index;  // library '\0' name -> first entity
    std::vector<std::unique_ptr<HDB_SOURCE_FILE>> m_files;
    std::vector<std::unique_ptr<BASEX_SRC_FILE>> m_file_wrappers;
    std::unordered_map<std::string, std::vector<BASEX_SRC_FILE *>> m_files_by_path;  // full path -> records
    BASEX_SRC_FILE *find_normal_source_file(const std::string &fullpath, const char *library) const;
};

// The project of this process (--project), made on first use.
HDB_NAMESPACE *hdb_get_project_namespace();

// A model of the design of the hierarchy database kind; its name space is the project's.
class HDB_MODEL : public KHD_MODEL {
public:
    static const char *const s_model_type_string;
    const char *get_model_type_string() const override { return s_model_type_string; }
    HDB_NAMESPACE *get_namespace() const { return hdb_get_project_namespace(); }
};

#endif
