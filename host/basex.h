// Stand-in for the host's synthesis base: the source-file records handed to the analyser, the
// DDM wrapper's source-file lookups (DDM flow off), entity wrappers, the analyser base, the
// analysis information (entities found, macro usage), the least elaboration information, the
// host's ordered source-file list and its formal hint manager (never active here).
#ifndef HDLX2_HOST_BASEX_H
#define HDLX2_HOST_BASEX_H

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class HDB_NAMESPACE;
class HDB_SOURCE_FILE;
class HDB_ENTITY;
class MSG_POST;
class MEM_SEGMENT;

// A source file as the host hands it to the analyser.
class BASEX_SRC_FILE {
public:
    explicit BASEX_SRC_FILE(HDB_SOURCE_FILE *file) : m_file(file) {}
    virtual ~BASEX_SRC_FILE();
    virtual void get_fullpath(std::string &path) const;
    virtual std::string get_library() const;
    virtual int get_type() const;
    // The file's own argument of that kind (1: -hdl_version); false when it has none.
    virtual bool get_argument_value(int kind, std::string &value) const;
    virtual std::string get_unmodified_filename() const;
    virtual void set_library(const std::string &library);
    virtual void set_flag(int flag);
    virtual void set_fio_user_type(int type);
    HDB_SOURCE_FILE *get_hdb_file() const { return m_file; }

private:
    HDB_SOURCE_FILE *m_file;
};

class BASEX_DDM_WRAPPER {
public:
    static bool m_ddm_flow;  // false: entities go to the project database
    // The project's source file of that path (full path compared) and library (any library
    // when null); null when there is none.
    static BASEX_SRC_FILE *source_file_exists(HDB_NAMESPACE *ns, const std::string &path, const char *library);
    static BASEX_SRC_FILE *create_and_add_source_file(HDB_NAMESPACE *ns, const std::string &path, int type);
};

class BASEX_ELABORATOR {
public:
    virtual ~BASEX_ELABORATOR();
};

// The wrapper of an entity the analyser found.
class BASEX_ENTITY {
public:
    virtual ~BASEX_ENTITY();
    virtual std::string get_name() const = 0;
    virtual std::string get_library() const = 0;
};

// Wraps an entity of the project database (not owned: the name space owns it).
class BASEX_HDB_ENTITY : public BASEX_ENTITY {
public:
    explicit BASEX_HDB_ENTITY(HDB_ENTITY *entity) : m_entity(entity) {}
    std::string get_name() const override;
    std::string get_library() const override;
    HDB_ENTITY *get_hdb_entity() const { return m_entity; }

private:
    HDB_ENTITY *m_entity;
};

// What the reader reported of one macro in one file.
struct BASEX_MACRO_REFERENCE {
    std::string value;      // the macro's value at the reference
    std::string arguments;  // the actual arguments
    int state;              // 1 command-line macro, 0 otherwise defined, 2 undefined
};
struct BASEX_MACRO_USAGE {
    std::set<unsigned> definition_lines;
    std::list<std::pair<std::string, std::string>> definitions;  // value, formal arguments
    std::list<BASEX_MACRO_REFERENCE> references;
    std::list<std::pair<int, unsigned>> events;  // kind (0 definition, 1 reference, 2 undefinition), line
};
// File (absolute path) -> macro name -> usage.
using BASEX_MACRO_USAGE_MAP = std::map<std::string, std::map<std::string, BASEX_MACRO_USAGE>>;

class BASEX_ANALYZE_INFO {
public:
    explicit BASEX_ANALYZE_INFO(bool with_macro_usage = false);
    ~BASEX_ANALYZE_INFO();
    BASEX_ANALYZE_INFO(const BASEX_ANALYZE_INFO &) = delete;
    BASEX_ANALYZE_INFO &operator=(const BASEX_ANALYZE_INFO &) = delete;

    // The macro-usage record; null when the host did not ask for one.
    BASEX_MACRO_USAGE_MAP *get_macro_usage() { return m_macro_usage.get(); }
    // The entities found, in order; the info owns the wrappers.
    std::list<BASEX_ENTITY *> &get_entities() { return m_entities; }

private:
    std::unique_ptr<BASEX_MACRO_USAGE_MAP> m_macro_usage;
    std::list<BASEX_ENTITY *> m_entities;
};

class BASEX_ANALYZE_INFO;

class BASEX_ANALYZER {
public:
    virtual ~BASEX_ANALYZER();
    virtual bool analyze(BASEX_ANALYZE_INFO *info) = 0;
    virtual BASEX_ANALYZER *clone(MEM_SEGMENT *segment) const = 0;
};

class BASEX_ELABORATE_INFO {
public:
    // Takes the message over, posts it and deletes it; the post's result.
    bool post_message(MSG_POST *message);
};

namespace SYNTH::SFV {

// The host's list of the source files in the order they were analysed.
class SOURCE_FILE_ORDERED_LIST {
public:
    struct ENTRY {
        std::string path;
        std::string library;
        std::string version;
        bool analyzed;
    };
    // Null unless the host made the list.
    static std::shared_ptr<SOURCE_FILE_ORDERED_LIST> get_instance();
    // Makes the list (an empty one) when the host has none yet.
    static std::shared_ptr<SOURCE_FILE_ORDERED_LIST> create_instance();
    void add_file(const std::string &path, const std::string &library, const std::string &version, bool analyzed);
    const std::vector<ENTRY> &get_files() const { return m_files; }

private:
    std::vector<ENTRY> m_files;
};

// The formal-verification hint manager: inactive; records what it is given.
class UNOBEYED_INIT_REG_FV_HINT_MANAGER {
public:
    static std::shared_ptr<UNOBEYED_INIT_REG_FV_HINT_MANAGER> get_instance();
    bool is_active() const { return false; }
    void add_unobeyed_init_state_machine_reg(const std::string &name, bool is_new_reset_state);
    const std::vector<std::pair<std::string, bool>> &get_registers() const { return m_registers; }
    void clear() { m_registers.clear(); }

private:
    std::vector<std::pair<std::string, bool>> m_registers;
};

}  // namespace SYNTH::SFV

#endif
