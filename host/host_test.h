// The test face of the host stand-in: the records of posted messages and debug lines, the
// set-up of settings, project, directories and process state, and internal errors that throw
// instead of ending the process. Programs that play the host for real use host_options.h.
#ifndef HDLX2_HOST_TEST_H
#define HDLX2_HOST_TEST_H

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "msg.h"

// ---- Messages ----
struct HOST_POSTED_MESSAGE {
    MSG_POST_TYPE type;
    uint32_t id;  // 0: none (a sub-message without id)
    std::string name;
    std::string text;  // rendered
    std::vector<MSG_ARG> args;
    std::string steps;  // MSG_BASE::get_steps
    int level;  // -1: none
    std::string path;  // hierarchy path; empty when none
    std::vector<std::string> locations;  // "FULLPATH(LINE)" of each location
    std::vector<HOST_POSTED_MESSAGE> subs;
    bool shown;
    bool registered;  // the id is registered with this post type (always, for a sub-message without id)
    bool unfilled;    // a placeholder had no argument and stays as written
};
// Records every post from now on (default off), or stops recording. A null message is not
// recorded; it only counts.
void host_test_record_messages(bool on);
const std::vector<HOST_POSTED_MESSAGE> &host_test_posted_messages();
unsigned host_test_null_posts();
// The ids the default message index was asked about, and the (hierarchy path, id) pairs the
// per-instance test was asked about, in order.
const std::vector<uint32_t> &host_test_index_queries();
struct HOST_INSTANCE_QUERY {
    std::string path;
    uint32_t id;
};
const std::vector<HOST_INSTANCE_QUERY> &host_test_instance_queries();
// Forgets the posts, the null posts and the queries.
void host_test_clear_messages();
// While on, filling a message's text throws std::runtime_error (a failing host).
void host_test_throw_on_fill(bool on);
// The message objects alive now.
long host_test_live_messages();

// ---- Registrations ----
// The registrations with the memory manager and the message service made and ended, in order:
// "MEM_INITIALIZER CLIENT", "MSG_ID_REGISTRAR COUNT" when made, "~MEM_INITIALIZER CLIENT",
// "~MSG_ID_REGISTRAR COUNT" when ended. A library's are made when it is loaded and ended when
// it is unloaded; host_test_reset keeps them, as it keeps the registrations.
const std::vector<std::string> &host_test_registration_events();
// The message ids registered now with their post types, in id order (an id twice when two
// registrars hold it).
std::vector<std::pair<uint32_t, MSG_POST_TYPE>> host_test_registered_ids();

// Internal errors throw this instead of ending the process while on.
class HOST_INTERNAL_ERROR : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
void host_test_throw_internal_errors(bool on);

// ---- Debug log ----
struct HOST_DEBUG_LINE {
    std::string module;
    int level;  // -1: written without a level
    std::string text;
};
// Keeps every debug line written from now on (the log counts as on), or stops.
void host_test_capture_debug_log(bool on);
const std::vector<HOST_DEBUG_LINE> &host_test_debug_lines();
void host_test_clear_debug_lines();
void host_test_set_debug_level(int level);

// ---- Settings and test mode ----
void host_test_set_setting(const std::string &name, const std::string &value);
void host_test_clear_settings();
void host_test_set_regtest_mode(bool on);
void host_test_set_version_texts(const std::string &version, const std::string &date);

// ---- Project, directories, device, process ----
// A fresh project name space (the previous one and its records deleted).
void host_test_reset_project();
// Reads project text as the file ORIGIN would be read; empty on success, else the error.
std::string host_test_read_project_text(const std::string &text, const std::string &origin);
void host_test_set_project_dir(const std::string &dir);
void host_test_set_library_path(int kind, const std::string &dir);
void host_test_set_project_library_paths(const std::string &list);
void host_test_set_user_library_paths(const std::string &list);
void host_test_set_dump_dir(const std::string &dir);
// Makes the host's ordered source-file list exist (or not).
void host_test_enable_source_file_ordered_list(bool on);
void host_test_set_eh_enabled(bool on);
// Forgets that a termination is under way.
void host_test_reset_terminate_flag();

// Everything above back to its state at start-up.
void host_test_reset();

#endif
