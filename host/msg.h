// Stand-in for the host's message service: message objects (error, warning, info and their
// null forms) with a text of numbered placeholders and typed arguments, locations, posting,
// the default message index (ids switched off by the host), the registry of host message ids
// and the internal-error report.
//
// A posted message prints as "[PATH(LINE): ]ERROR|WARNING|INFO: TEXT (ID)", errors on
// standard error, the others on standard output. The text of a message is split at its last
// "/": what follows is the message's name and is never printed. Placeholders "%N!k!" take
// argument N (from 1) with kind k: s text, d signed decimal, u unsigned 32-bit decimal,
// x lower-case hexadecimal, c one character. They are rendered in one pass: an argument's own
// text is never read for placeholders, and a placeholder without its argument stays as it is.
#ifndef HDLX2_HOST_MSG_H
#define HDLX2_HOST_MSG_H

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class MSG_REPORT;

// Post types of host messages.
enum MSG_POST_TYPE : int {
    MSG_POST_TYPE_ERROR = 1,
    MSG_POST_TYPE_WARNING = 2,
    MSG_POST_TYPE_INFO = 3,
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

// One typed message argument.
struct MSG_ARG {
    enum KIND { TEXT, NUMBER, CHARACTER } kind = TEXT;
    std::string text;
    int64_t number = 0;
    char character = 0;
};

inline MSG_ARG msg_arg(const char *text)
{
    MSG_ARG arg;
    arg.text = text ? text : "";
    return arg;
}
inline MSG_ARG msg_arg(const std::string &text)
{
    MSG_ARG arg;
    arg.text = text;
    return arg;
}
inline MSG_ARG msg_arg(char c)
{
    MSG_ARG arg;
    arg.kind = MSG_ARG::CHARACTER;
    arg.character = c;
    return arg;
}
template <typename T, typename = std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, char>>>
MSG_ARG msg_arg(T number)
{
    MSG_ARG arg;
    arg.kind = MSG_ARG::NUMBER;
    arg.number = static_cast<int64_t>(number);
    return arg;
}

// A location as added to a message: the full path, the schema, two further texts.
struct MSG_POSTED_LOCATION {
    std::string fullpath;
    std::unique_ptr<MSG_LOCATION_SCHEMA> schema;
    std::string extra1;
    std::string extra2;
};

class MSG_BASE {
public:
    virtual ~MSG_BASE();
    MSG_BASE(const MSG_BASE &) = delete;
    MSG_BASE &operator=(const MSG_BASE &) = delete;

    // The message's text (placeholders, then "/" and its name) and its arguments in order.
    template <typename... A>
    void fill_args(const char *text, const A &...args)
    {
        fill_arg_list(text, std::vector<MSG_ARG>{msg_arg(args)...});
    }
    void fill_arg_list(const char *text, std::vector<MSG_ARG> args);
    void set_id(int id) { m_id = id; }
    int get_id() const { return m_id; }
    void set_severity_level(int level) { m_level = level; }
    int get_severity_level() const { return m_level; }
    void set_report(MSG_REPORT *report) { m_report = report; }
    MSG_REPORT *get_report() const { return m_report; }

    MSG_POST_TYPE get_post_type() const { return m_type; }
    bool is_null() const { return m_null; }
    // The text with its placeholders rendered, without the name.
    std::string get_text() const;
    // What follows the last "/" of the text; empty without one.
    std::string get_name() const;
    const std::vector<MSG_ARG> &get_args() const { return m_args; }

protected:
    MSG_BASE(MSG_REPORT *report, MSG_POST_TYPE type, bool null);

private:
    MSG_REPORT *m_report;
    MSG_POST_TYPE m_type;
    bool m_null;
    int m_id = 0;
    int m_level = -1;  // -1: none given
    std::string m_raw;
    std::vector<MSG_ARG> m_args;
};

class MSG_POST : public MSG_BASE {
public:
    // The location is copied (the caller keeps the schema).
    void add_location(const std::string &fullpath, const MSG_LOCATION_SCHEMA *schema, const std::string &extra1,
                      const std::string &extra2);
    const std::vector<MSG_POSTED_LOCATION> &get_locations() const { return m_locations; }
    // Prints the message unless it is null or its id is switched off (the default index);
    // true when posted.
    bool post();

protected:
    using MSG_BASE::MSG_BASE;

private:
    std::vector<MSG_POSTED_LOCATION> m_locations;
};

class MSG_E : public MSG_POST {
public:
    explicit MSG_E(MSG_REPORT *report = nullptr) : MSG_POST(report, MSG_POST_TYPE_ERROR, false) {}
};
class MSG_W : public MSG_POST {
public:
    explicit MSG_W(MSG_REPORT *report = nullptr) : MSG_POST(report, MSG_POST_TYPE_WARNING, false) {}
};
class MSG_I : public MSG_POST {
public:
    explicit MSG_I(MSG_REPORT *report = nullptr) : MSG_POST(report, MSG_POST_TYPE_INFO, false) {}
};
// Null messages: filled and posted like the others, they show nothing.
class MSG_W_NULL : public MSG_POST {
public:
    explicit MSG_W_NULL(MSG_REPORT *report = nullptr) : MSG_POST(report, MSG_POST_TYPE_WARNING, true) {}
};
class MSG_I_NULL : public MSG_POST {
public:
    explicit MSG_I_NULL(MSG_REPORT *report = nullptr) : MSG_POST(report, MSG_POST_TYPE_INFO, true) {}
};

// The host's index of message ids; the default one knows the ids the host switched off
// (--suppress ID).
class MSG_INDEX {
public:
    static MSG_INDEX *get_default_index();
    bool is_suppressed(int id) const;
    bool is_enabled(int id) const { return !is_suppressed(id); }
};

// Registers a host message id with its post type.
class MSG_ID_REGISTRAR {
public:
    MSG_ID_REGISTRAR(int id, MSG_POST_TYPE type);
    // Whether the id is registered; its type in *type when it is.
    static bool is_registered(int id, MSG_POST_TYPE *type = nullptr);
};

class MSG_INTERNAL_ERROR {
public:
    // Prints "Internal error: TEXT (MODULE, FILE:LINE)" on standard error and ends the process
    // with exit status 3 (throws HOST_INTERNAL_ERROR instead when a test asked for it).
    [[noreturn]] static void report(const char *text, const char *module, const char *file, int line);
};

// The errors shown since the process started.
unsigned msg_shown_error_count();

// Switches the id off or on in the default index.
void msg_suppress_id(int id, bool suppressed = true);

#endif
