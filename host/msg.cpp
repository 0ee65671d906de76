#include "msg.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "host_internal.h"
#include "host_test.h"

namespace {

// Process-wide state of the service, made on first use: the library calls the service from
// its static initialisers, before this program's own statics exist.
struct MessageState {
    std::set<int> suppressed;
    std::map<int, MSG_POST_TYPE> registered;
    bool recording = false;
    std::vector<HOST_POSTED_MESSAGE> posted;
    unsigned null_posts = 0;
    bool throw_internal_errors = false;
    unsigned shown_errors = 0;
};

MessageState &State()
{
    static MessageState *state = new MessageState;  // kept to the end: statics may post late
    return *state;
}

std::string Decimal(int64_t value) { return std::to_string(value); }

std::string Hex(uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", value);
    return buffer;
}

std::string Render(const MSG_ARG &arg, char kind)
{
    switch (kind) {
    case 's':
        if (arg.kind == MSG_ARG::TEXT) return arg.text;
        if (arg.kind == MSG_ARG::CHARACTER) return std::string(1, arg.character);
        return Decimal(arg.number);
    case 'd':
        if (arg.kind == MSG_ARG::TEXT) return arg.text;
        if (arg.kind == MSG_ARG::CHARACTER) return Decimal(static_cast<signed char>(arg.character));
        return Decimal(static_cast<int32_t>(arg.number));
    case 'u':
        if (arg.kind == MSG_ARG::TEXT) return arg.text;
        if (arg.kind == MSG_ARG::CHARACTER) return Decimal(static_cast<unsigned char>(arg.character));
        return Decimal(static_cast<uint32_t>(arg.number));
    case 'x':
        if (arg.kind == MSG_ARG::TEXT) return arg.text;
        if (arg.kind == MSG_ARG::CHARACTER) return Hex(static_cast<unsigned char>(arg.character));
        return Hex(static_cast<uint32_t>(arg.number));
    default:  // 'c'
        if (arg.kind == MSG_ARG::TEXT) return arg.text.empty() ? std::string() : arg.text.substr(0, 1);
        if (arg.kind == MSG_ARG::CHARACTER) return std::string(1, arg.character);
        return std::string(1, static_cast<char>(arg.number & 0xFF));
    }
}

// The raw text before its last "/", placeholders replaced in one pass.
std::string RenderText(const std::string &raw, const std::vector<MSG_ARG> &args)
{
    std::string::size_type slash = raw.rfind('/');
    const std::string body = slash == std::string::npos ? raw : raw.substr(0, slash);
    std::string out;
    out.reserve(body.size());
    for (std::string::size_type i = 0; i < body.size();) {
        // "%N!k!": digits, '!', one kind letter, '!'.
        if (body[i] == '%') {
            std::string::size_type j = i + 1;
            uint64_t number = 0;
            while (j < body.size() && body[j] >= '0' && body[j] <= '9' && j - i < 10) number = number * 10 + (body[j++] - '0');
            const bool digits = j > i + 1;
            if (digits && j + 2 < body.size() && body[j] == '!' && body[j + 2] == '!') {
                const char kind = body[j + 1];
                if (kind == 's' || kind == 'd' || kind == 'u' || kind == 'x' || kind == 'c') {
                    const std::string::size_type end = j + 3;
                    if (number >= 1 && number <= args.size())
                        out += Render(args[number - 1], kind);
                    else
                        out.append(body, i, end - i);  // no argument: left as written
                    i = end;
                    continue;
                }
            }
        }
        out += body[i++];
    }
    return out;
}

const char *TypeWord(MSG_POST_TYPE type)
{
    switch (type) {
    case MSG_POST_TYPE_ERROR: return "ERROR";
    case MSG_POST_TYPE_WARNING: return "WARNING";
    default: return "INFO";
    }
}

}  // namespace

MSG_LOCATION_SCHEMA::~MSG_LOCATION_SCHEMA() = default;

MSG_TEXT_LOCATION_SCHEMA::MSG_TEXT_LOCATION_SCHEMA(const std::string &file, int line, int column)
    : m_file(file), m_line(line), m_column(column)
{
}

MSG_LOCATION_SCHEMA *MSG_TEXT_LOCATION_SCHEMA::clone() const { return new MSG_TEXT_LOCATION_SCHEMA(*this); }

MSG_BASE::MSG_BASE(MSG_REPORT *report, MSG_POST_TYPE type, bool null) : m_report(report), m_type(type), m_null(null) {}

MSG_BASE::~MSG_BASE() = default;

void MSG_BASE::fill_arg_list(const char *text, std::vector<MSG_ARG> args)
{
    m_raw = text ? text : "";
    m_args = std::move(args);
}

std::string MSG_BASE::get_text() const { return RenderText(m_raw, m_args); }

std::string MSG_BASE::get_name() const
{
    std::string::size_type slash = m_raw.rfind('/');
    return slash == std::string::npos ? std::string() : m_raw.substr(slash + 1);
}

void MSG_POST::add_location(const std::string &fullpath, const MSG_LOCATION_SCHEMA *schema, const std::string &extra1,
                            const std::string &extra2)
{
    MSG_POSTED_LOCATION location;
    location.fullpath = fullpath;
    if (schema) location.schema.reset(schema->clone());
    location.extra1 = extra1;
    location.extra2 = extra2;
    m_locations.push_back(std::move(location));
}

bool MSG_POST::post()
{
    MessageState &state = State();
    if (is_null()) {
        state.null_posts++;
        return true;
    }
    const bool shown = !MSG_INDEX::get_default_index()->is_suppressed(get_id());
    std::vector<std::string> places;
    for (const MSG_POSTED_LOCATION &location : m_locations) {
        const MSG_TEXT_LOCATION_SCHEMA *text =
            location.schema && location.schema->get_type() == 1
                ? static_cast<const MSG_TEXT_LOCATION_SCHEMA *>(location.schema.get())
                : nullptr;
        places.push_back(text && text->get_line() > 0 ? location.fullpath + "(" + std::to_string(text->get_line()) + ")"
                                                       : location.fullpath);
    }
    const std::string text = get_text();
    if (shown) {
        FILE *out = get_post_type() == MSG_POST_TYPE_ERROR ? stderr : stdout;
        std::string line;
        if (!places.empty() && !places.front().empty()) line = places.front() + ": ";
        line += TypeWord(get_post_type());
        line += ": " + text + " (" + std::to_string(get_id()) + ")\n";
        std::fputs(line.c_str(), out);
        std::fflush(out);
        if (get_post_type() == MSG_POST_TYPE_ERROR) state.shown_errors++;
    }
    if (state.recording) {
        MSG_POST_TYPE registered_type = MSG_POST_TYPE_ERROR;
        const bool registered = MSG_ID_REGISTRAR::is_registered(get_id(), &registered_type) &&
                                registered_type == get_post_type();
        state.posted.push_back(HOST_POSTED_MESSAGE{get_post_type(), get_id(), get_name(), text, get_args(),
                                                   get_severity_level(), places, shown, registered});
    }
    return true;
}

MSG_INDEX *MSG_INDEX::get_default_index()
{
    static MSG_INDEX index;
    return &index;
}

bool MSG_INDEX::is_suppressed(int id) const { return State().suppressed.count(id) != 0; }

void msg_suppress_id(int id, bool suppressed)
{
    if (suppressed)
        State().suppressed.insert(id);
    else
        State().suppressed.erase(id);
}

MSG_ID_REGISTRAR::MSG_ID_REGISTRAR(int id, MSG_POST_TYPE type) { State().registered[id] = type; }

bool MSG_ID_REGISTRAR::is_registered(int id, MSG_POST_TYPE *type)
{
    const auto &registered = State().registered;
    auto found = registered.find(id);
    if (found == registered.end()) return false;
    if (type) *type = found->second;
    return true;
}

void MSG_INTERNAL_ERROR::report(const char *text, const char *module, const char *file, int line)
{
    const std::string message = std::string("Internal error: ") + (text ? text : "") + " (" + (module ? module : "") +
                                ", " + (file ? file : "") + ":" + std::to_string(line) + ")";
    if (State().throw_internal_errors) throw HOST_INTERNAL_ERROR(message);
    std::fflush(stdout);
    std::fputs((message + "\n").c_str(), stderr);
    std::fflush(stderr);
    std::exit(3);
}

unsigned msg_shown_error_count() { return State().shown_errors; }

// ---- Test face ----

void host_test_record_messages(bool on) { State().recording = on; }
const std::vector<HOST_POSTED_MESSAGE> &host_test_posted_messages() { return State().posted; }
unsigned host_test_null_posts() { return State().null_posts; }
void host_test_clear_messages()
{
    State().posted.clear();
    State().null_posts = 0;
}
void host_test_throw_internal_errors(bool on) { State().throw_internal_errors = on; }

void host_reset_messages()
{
    MessageState &state = State();
    state.suppressed.clear();
    state.registered.clear();
    state.recording = false;
    state.posted.clear();
    state.null_posts = 0;
    state.throw_internal_errors = false;
}
