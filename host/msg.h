// Stand-in for the host's message service: message objects (error, warning, info and their
// null forms) with a text of numbered placeholders and typed arguments, locations,
// sub-messages and a hierarchy path, posting, the default report (ids switched on and off by
// the library), the default message index, the registry of host message ids and the
// internal-error report.
//
// A posted message prints as "[PATH(LINE): ]ERROR|WARNING|INFO: TEXT (ID)", errors on
// standard error, the others on standard output; then "    hierarchy: PATH" when it has one,
// then its sub-messages, four blanks deeper per level ("TEXT (ID)", or "TEXT" without id).
// The text of a message is split at its last "/": what follows is the message's name and is
// never printed. Placeholders "%N!k!" take argument N (from 1) with kind k: s text, d signed
// decimal, u unsigned 32-bit decimal, x lower-case hexadecimal, c one character (the low
// byte). They are rendered in one pass: an argument's own text is never read for
// placeholders, and a placeholder without its argument stays as it is.
//
// An id is off when the host suppressed it (--suppress ID) or the report disabled it; the two
// lists are kept apart, so that enabling an id at the report never revives one the host
// suppressed. A message whose id is off prints nothing.
#ifndef HDLX2_HOST_MSG_H
#define HDLX2_HOST_MSG_H

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

// Post types of host messages.
enum MSG_POST_TYPE : int {
    MSG_POST_TYPE_ERROR = 0,
    MSG_POST_TYPE_INFO = 1,
    MSG_POST_TYPE_WARNING = 2,
};

// Where a message points: the base of the host's location kinds.
class MSG_LOCATION_SCHEMA {
public:
    virtual ~MSG_LOCATION_SCHEMA();
    virtual MSG_LOCATION_SCHEMA *clone() const = 0;
    // 1 for a text location.
    virtual int get_type() const = 0;
};

// A place in a text file: file, line and column (0 or -1 when not known).
class MSG_TEXT_LOCATION_SCHEMA : public MSG_LOCATION_SCHEMA {
public:
    MSG_TEXT_LOCATION_SCHEMA(const std::string &file, int line, int column);
    MSG_LOCATION_SCHEMA *clone() const override;
    int get_type() const override { return 1; }
    const std::string &get_file() const { return m_file; }
    int get_line() const { return m_line; }
    int get_column() const { return m_column; }

private:
    std::string m_file;
    int m_line;
    int m_column;
};

// One typed message argument: a text (copied), a 32-bit integer or a character (kept with its
// sign: it renders as itself for %c, as a signed number for %d).
struct MSG_ARG {
    enum KIND { TEXT, NUMBER, CHARACTER } kind = TEXT;
    std::string text;
    int32_t number = 0;
    char character = 0;
};

inline MSG_ARG msg_arg(const char *text)
{
    MSG_ARG arg;
    arg.text = text ? text : "";
    return arg;
}
inline MSG_ARG msg_arg(char c)
{
    MSG_ARG arg;
    arg.kind = MSG_ARG::CHARACTER;
    arg.character = c;
    return arg;
}
// Integers of at most 32 bits; a wider one, a bool or a string object does not compile.
template <typename T, typename = std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                                  !std::is_same_v<T, char> && sizeof(T) <= 4>>
MSG_ARG msg_arg(T number)
{
    MSG_ARG arg;
    arg.kind = MSG_ARG::NUMBER;
    arg.number = static_cast<int32_t>(number);
    return arg;
}

// A location as added to a message: the full path, the schema, two further texts.
struct MSG_POSTED_LOCATION {
    std::string fullpath;
    std::unique_ptr<MSG_LOCATION_SCHEMA> schema;
    std::string extra1;
    std::string extra2;
};

class MSG_REPORT;

class MSG_BASE {
public:
    explicit MSG_BASE(MSG_REPORT *report = nullptr);
    virtual ~MSG_BASE();
    MSG_BASE(const MSG_BASE &) = delete;
    MSG_BASE &operator=(const MSG_BASE &) = delete;

    // The message's raw text (placeholders, then "/" and its name) and its arguments in
    // placeholder order: C strings, integers of at most 32 bits, chars.
    template <typename... A>
    void fill_args(const char *raw_text, const A &...args)
    {
        fill_arg_list(raw_text, std::vector<MSG_ARG>{msg_arg(args)...});
    }
    // The same with the arguments made already (a caller whose arguments come at run time).
    virtual void fill_arg_list(const char *raw_text, std::vector<MSG_ARG> args);
    virtual void set_id(uint32_t id);
    uint32_t get_id() const { return m_id; }
    virtual void set_severity_level(int level);
    int get_severity_level() const { return m_level; }
    void set_report(MSG_REPORT *report) { m_report = report; }
    MSG_REPORT *get_report() const { return m_report; }

    // The text with its placeholders rendered, without the name; *unfilled (when given) tells
    // whether a placeholder had no argument.
    virtual std::string get_msg_text(bool *unfilled = nullptr) const;
    virtual const std::string &get_raw_text() const { return m_raw; }
    // What follows the last "/" of the raw text; empty without one.
    std::string get_name() const;
    const std::vector<MSG_ARG> &get_args() const { return m_args; }
    // The calls that filled the message, in order, comma-separated: fill_args,
    // set_severity_level, set_id, set_hierarchy_path.
    const std::string &get_steps() const { return m_steps; }

protected:
    void add_step(const char *step);

private:
    MSG_REPORT *m_report;
    std::string m_steps;
    uint32_t m_id = 0;
    int m_level = -1;  // -1: none given
    std::string m_raw;
    std::vector<MSG_ARG> m_args;
};

class MSG_POST : public MSG_BASE {
public:
    ~MSG_POST() override;
    MSG_POST_TYPE get_post_type() const { return m_type; }
    virtual bool is_null() const { return false; }

    // The location is copied (the caller keeps the schema).
    void add_location(const std::string &fullpath, const MSG_LOCATION_SCHEMA *schema, const std::string &extra1,
                      const std::string &extra2);
    const std::vector<MSG_POSTED_LOCATION> &get_locations() const { return m_locations; }
    // Appends a sub-message (with or without id), which the message takes over.
    void add_msg(MSG_POST *sub);
    const std::vector<std::unique_ptr<MSG_POST>> &get_sub_messages() const { return m_subs; }
    void set_hierarchy_path(const std::string &path);
    const std::string &get_hierarchy_path() const { return m_hierarchy_path; }
    // Prints the message unless its id is off; true when posted.
    virtual bool post();

protected:
    MSG_POST(MSG_REPORT *report, MSG_POST_TYPE type) : MSG_BASE(report), m_type(type) {}

private:
    MSG_POST_TYPE m_type;
    std::vector<MSG_POSTED_LOCATION> m_locations;
    std::vector<std::unique_ptr<MSG_POST>> m_subs;
    std::string m_hierarchy_path;
};

class MSG_E : public MSG_POST {
public:
    explicit MSG_E(MSG_REPORT *report = nullptr) : MSG_POST(report, MSG_POST_TYPE_ERROR) {}
};
class MSG_W : public MSG_POST {
public:
    explicit MSG_W(MSG_REPORT *report = nullptr) : MSG_POST(report, MSG_POST_TYPE_WARNING) {}
};
class MSG_I : public MSG_POST {
public:
    explicit MSG_I(MSG_REPORT *report = nullptr) : MSG_POST(report, MSG_POST_TYPE_INFO) {}
};
// Null messages: they take no text and show nothing; posting one reads neither id nor text
// and only counts it.
bool msg_post_null_message();
template <typename BASE>
class MSG_NULL_FORM : public BASE {
public:
    bool is_null() const override { return true; }
    void fill_arg_list(const char *, std::vector<MSG_ARG>) override {}
    std::string get_msg_text(bool *unfilled = nullptr) const override
    {
        if (unfilled) *unfilled = false;
        return {};
    }
    const std::string &get_raw_text() const override
    {
        static const std::string none;
        return none;
    }
    bool post() override { return msg_post_null_message(); }
};
class MSG_W_NULL : public MSG_NULL_FORM<MSG_W> {};
class MSG_I_NULL : public MSG_NULL_FORM<MSG_I> {};

// A report: the ids the library switched on and off. The default report is the one that
// posting asks (a message's own report when it has one).
class MSG_REPORT {
public:
    void enable_id(uint32_t id) { m_disabled.erase(id); }
    void disable_id(uint32_t id) { m_disabled.insert(id); }
    // Whether the message is reported: its id neither disabled here nor suppressed by the host.
    bool is_enabled(const MSG_BASE *message) const;
    bool is_enabled(uint32_t id) const;
    void clear() { m_disabled.clear(); }

private:
    std::set<uint32_t> m_disabled;
};
MSG_REPORT *msg_get_default_report();

// The host's index of message ids; the default one answers whether an id is off, by the
// default report's test.
class MSG_INDEX {
public:
    virtual ~MSG_INDEX() = default;
    static MSG_INDEX *get_default_index();
    // True when the message of that id is switched off.
    virtual bool is_suppressed(uint32_t id) const;
};

// Registers host message ids with their post types (two parallel arrays) for as long as the
// object lives.
class MSG_ID_REGISTRAR {
public:
    MSG_ID_REGISTRAR(const uint32_t *ids, const MSG_POST_TYPE *types, uint64_t count);
    ~MSG_ID_REGISTRAR();
    MSG_ID_REGISTRAR(const MSG_ID_REGISTRAR &) = delete;
    MSG_ID_REGISTRAR &operator=(const MSG_ID_REGISTRAR &) = delete;
    // Whether the id is registered with that post type.
    static bool is_registered(uint32_t id, MSG_POST_TYPE type);

private:
    const uint32_t *m_ids;
    const MSG_POST_TYPE *m_types;
    uint64_t m_count;
};

class MSG_INTERNAL_ERROR {
public:
    // Prints "Internal error: TEXT (MODULE, FILE:LINE)" on standard error and ends the process
    // with exit status 3 (throws HOST_INTERNAL_ERROR instead when a test asked for it).
    [[noreturn]] static void report(const char *text, const char *module, const char *file, int line);
};

// The errors shown since the process started.
unsigned msg_shown_error_count();

// Every message shown goes to standard error (while standard output carries other text),
// not only the errors.
void msg_print_all_to_stderr(bool on);

// The host suppresses the id (--suppress ID), or lifts that.
void msg_suppress_id(uint32_t id, bool suppressed = true);

#endif
