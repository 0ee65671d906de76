/*
 * Provides path handling, directory searches and the project's directory settings. Relative paths
 * are made full by Absolute, which works on text alone against a cached working directory, so
 * links are not resolved and the file need not exist. Directory changes must go through
 * fio_change_directory, or the cache goes stale. The directory settings sit in one state object
 * that host_reset_files puts back to its defaults.
 */
#include "fio.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>
#include <system_error>
#include <vector>

#include "host_internal.h"
#include "host_test.h"
#include "osi.h"

namespace fs = std::filesystem;

namespace {

struct FilesState {
    std::string project_dir;  // empty: the working directory
    std::map<int, std::string> library_paths;
    std::string project_library_paths;
    std::string user_library_paths;
    std::string dump_dir;  // empty: "dump" in the project directory
};

FilesState &State()
{
    static auto *state = new FilesState;
    return *state;
}

// The working directory as generic text, read once: the host changes it only through
// fio_change_directory.
const std::string &WorkingDirectory(bool refresh = false)
{
    static auto *cwd = new std::string;
    // An empty cache means it was never filled or the last read failed, so the next call tries
    // again. A refresh rewrites the same string, so references already handed out show the new
    // directory.
    if (cwd->empty() || refresh) {
        std::error_code error;
        *cwd = fs::current_path(error).generic_string();
    }
    return *cwd;
}

// The path made absolute against the working directory and normalised lexically as
// std::filesystem's lexically_normal does (no '.' parts, '..' folded into the part before it,
// one '/' between parts), without a trailing '/'. Written over the text: every file of a
// project passes through here several times.
// True when the text is an absolute path that normalisation leaves as it is: no empty, '.' or
// '..' part and no trailing '/'.
bool IsNormalAbsolute(const std::string &path)
{
    if (path.empty() || path[0] != '/') return false;
    if (path.size() == 1) return true;
    if (path.back() == '/') return false;
    // Starts at the leading '/' and looks at the part after each slash. Reading part[1] and
    // part[2] stays inside the text, because each is read after the character before it proved to
    // be a dot. Names such as ".b" or "..." pass.
    for (std::string::size_type slash = 0; slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const char *part = path.data() + slash + 1;  // the text after this '/' (a NUL at the end)
        if (part[0] == '/') return false;
        if (part[0] == '.' && (part[1] == '/' || part[1] == '\0' || (part[1] == '.' && (part[2] == '/' || part[2] == '\0'))))
            return false;
    }
    return true;
}

// Tries the cheap answers first: a path already normal, the working directory itself, then a plain
// join that needs no folding. Only the rest is split into parts and rebuilt.
std::string Absolute(const std::string &path)
{
    if (IsNormalAbsolute(path)) return path;
    const std::string &cwd = WorkingDirectory();
    if ((path.empty() || path == ".") && IsNormalAbsolute(cwd)) return cwd;
    std::string joined;
    if (!path.empty() && path[0] == '/') {
        joined = path;
    } else if (cwd.empty()) {
        // Without a known working directory the path stays relative, and so does the result.
        joined = path.empty() ? std::string(".") : path;
    } else {
        joined.reserve(cwd.size() + 1 + path.size());
        joined = cwd;
        if (!path.empty()) joined.append("/").append(path);
    }
    if (IsNormalAbsolute(joined)) return joined;
    const bool absolute = joined[0] == '/';
    std::string text = absolute ? "/" : "";
    // Serves as a stack for undoing parts. For "/a/b/../c", text reaches "/a/b" with starts 1 and
    // 3; ".." cuts text to length 2, "/a", and pops the 3; "c" then gives "/a/c".
    std::vector<std::string::size_type> starts;  // where each kept part begins in text
    std::string::size_type pos = 0;
    while (pos < joined.size()) {
        std::string::size_type end = joined.find('/', pos);
        if (end == std::string::npos) end = joined.size();
        const std::string_view part(joined.data() + pos, end - pos);
        pos = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!starts.empty() && std::string_view(text).substr(starts.back()) != "..") {
                // The first part has no separator of its own before it, so the cut is at its start
                // and keeps the root's '/'. Later parts also lose the '/' in front of them.
                text.resize(starts.size() == 1 ? starts.back() : starts.back() - 1);
                starts.pop_back();
                continue;
            }
            // In a relative path a ".." with nothing to fold is kept as a part, and the test above
            // stops a following ".." from cancelling it.
            if (absolute) continue;  // ".." of the root is the root
        }
        if (!starts.empty()) text.push_back('/');
        starts.push_back(text.size());
        text.append(part);
    }
    // Reached when a relative path folds away completely, as "a/.." does.
    if (text.empty()) text = ".";
    return text;
}

}  // namespace

// ---- Paths ----

FIO_PATH::FIO_PATH(const std::string &path)
{
    // Splits after the last '/', so "/a/b.v" becomes "/a/" and "b.v", and "a/b/" has an empty file
    // name. Joining the two parts gives back the exact text.
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) {
        m_filename = path;
    } else {
        m_directory = path.substr(0, slash + 1);
        m_filename = path.substr(slash + 1);
    }
}

FIO_PATH::FIO_PATH(const char *path) : FIO_PATH(std::string(path ? path : "")) {}

// An empty path stays empty; Absolute would turn it into the working directory.
std::string FIO_PATH::fullpath() const { return empty() ? std::string() : Absolute(str()); }

std::string FIO_PATH::base() const
{
    // A dot in first place does not start an extension: ".profile" is all base. Otherwise the last
    // dot counts, so "a.tar.gz" has base "a.tar" and extension "gz".
    const std::string::size_type dot = m_filename.rfind('.');
    return dot == std::string::npos || dot == 0 ? m_filename : m_filename.substr(0, dot);
}

void FIO_PATH::base(const std::string &name)
{
    // Read before m_filename is overwritten, since the extension is taken from it.
    const std::string ext = extension();
    m_filename = ext.empty() ? name : name + "." + ext;
}

std::string FIO_PATH::extension() const
{
    const std::string::size_type dot = m_filename.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string() : m_filename.substr(dot + 1);
}

std::string FIO_PATH::tail() const
{
    // A path without a directory part lies in the working directory, so that directory's name is
    // used. "/a/b/c.v" gives "b"; a file directly in the root gives an empty text.
    std::string dir = m_directory.empty() ? Absolute(".") : m_directory;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    const std::string::size_type slash = dir.rfind('/');
    return slash == std::string::npos ? dir : dir.substr(slash + 1);
}

void FIO_PATH::cd(const std::string &directory)
{
    if (directory == "..") {
        // Strips the closing '/' and cuts after the one before: "/a/b/" becomes "/a/", "a/"
        // becomes empty, and the root stays the root. The file name is kept in every case.
        std::string dir = m_directory.empty() ? Absolute(".") : m_directory;
        while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
        const std::string::size_type slash = dir.rfind('/');
        m_directory = slash == std::string::npos ? std::string() : dir.substr(0, slash + 1);
        return;
    }
    // Must come before front() and back(), which need a non-empty string.
    if (directory.empty()) return;
    if (directory.front() == '/')
        m_directory = directory;
    else
        m_directory += directory;
    // Restores the closing '/' that str() relies on when it joins directory and file name without
    // a separator.
    if (m_directory.back() != '/') m_directory += '/';
}

bool FIO_FILE_SYSTEM::exists(const FIO_PATH &path)
{
    OSI_STATUS status{};
    return !path.empty() && osi_status(path.str().c_str(), &status) == 0;
}

bool FIO_FILE_SYSTEM::is_directory(const FIO_PATH &path)
{
    OSI_STATUS status{};
    return !path.empty() && osi_status(path.str().c_str(), &status) == 0 && (status.mode & OSI_S_IFMT) == OSI_S_IFDIR;
}

// ---- Directory search ----

bool FIO_FIND::init(const std::string &pattern)
{
    // Emptied before anything can fail, so after a false result find_next reports no names.
    m_names.clear();
    m_next = 0;
    FIO_PATH path(pattern);
    const std::string dir = path.directory().empty() ? std::string(".") : path.directory();
    std::error_code error;
    fs::directory_iterator it(dir, error);
    if (error) return false;
    // Collected and sorted apart because the directory iterator gives entries in no set order.
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) break;
        const std::string name = it->path().filename().string();
        // FNM_PERIOD means a leading dot must be matched by a dot in the pattern: "*" skips
        // ".git", while ".*" finds it.
        if (fnmatch(path.filename().c_str(), name.c_str(), FNM_PERIOD) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    // Added by hand because the directory iterator leaves them out. They come whatever the pattern
    // is, so callers that walk the entries must pass over them.
    m_names = {".", ".."};
    m_names.insert(m_names.end(), names.begin(), names.end());
    return true;
}

std::string FIO_FIND::find_first()
{
    // Rewinds over the names init collected; the directory is not read again.
    m_next = 0;
    return find_next();
}

std::string FIO_FIND::find_next() { return m_next < m_names.size() ? m_names[m_next++] : std::string(); }

void FIO_FIND::find_close()
{
    m_names.clear();
    m_next = 0;
}

std::string fio_get_unc_full_path(const char *path) { return path && *path ? Absolute(path) : std::string(); }
std::string fio_get_unc_full_path(const std::string &path) { return path.empty() ? std::string() : Absolute(path); }

// ---- Directories ----

std::string gen_get_project_dir_path()
{
    // An unset project directory follows the working directory at each call, while a set one was
    // made absolute when stored.
    return State().project_dir.empty() ? Absolute(".") : State().project_dir;
}

std::string gen_get_db_dir_path_string() { return gen_get_project_dir_path() + "/db"; }

std::string gen_get_project_library_paths() { return State().project_library_paths; }
std::string gen_get_user_library_paths() { return State().user_library_paths; }

std::string gen_get_library_path(int kind)
{
    // Uses find because operator[] would add an empty entry for each unknown kind.
    auto found = State().library_paths.find(kind);
    return found == State().library_paths.end() ? std::string() : found->second;
}

std::string sutil_get_synth_dump_path()
{
    const std::string dir = State().dump_dir.empty() ? gen_get_project_dir_path() + "/dump" : State().dump_dir;
    std::error_code error;
    // An existing directory is no error. A failure is not reported here, and the path is returned
    // all the same.
    fs::create_directories(dir, error);
    return dir;
}

std::string gen_get_relative_path_if_starts_with_project_dir(const std::string &path)
{
    const std::string project = gen_get_project_dir_path();
    // The '/' test stops a match on half a name: with project "/p/a", "/p/a/x.v" gives "x.v" but
    // "/p/ab/x" is left unchanged. The comparison is textual, so a relative path is returned as
    // given.
    if (path.size() > project.size() + 1 && path.compare(0, project.size(), project) == 0 && path[project.size()] == '/')
        return path.substr(project.size() + 1);
    return path;
}

FIO_PATH gen_get_project_corefunction_dir() { return FIO_PATH(); }

bool gen_is_in_new_corefunction_library(const std::string & /*path*/) { return false; }

const char *fio_get_file_type_name(int type)
{
    switch (type) {
    case FIO_FILE_TYPE_VHDL: return "VHDL_FILE";
    case FIO_FILE_TYPE_VERILOG: return "VERILOG_FILE";
    case FIO_FILE_TYPE_SYSTEMVERILOG: return "SYSTEMVERILOG_FILE";
    default: return "UNKNOWN_FILE";
    }
}

std::string gen_remove_leading_and_trailing_white_spaces(const std::string &text)
{
    const char *blanks = " \t\n\v\f\r";
    const std::string::size_type first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    // A non-blank character exists at this point, so the last one is found too: " ab " has first 1
    // and last 2, giving length 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool fio_change_directory(const std::string &dir)
{
    std::error_code error;
    fs::current_path(dir, error);
    // Must follow the change, so that the cache holds the directory now in force. It also runs
    // after a failed change, when it rereads the directory that stayed.
    WorkingDirectory(true);
    return !error;
}

// A relative directory is fixed against the working directory of this moment, so later changes do
// not move the project. Empty is stored as it is, because Absolute would pin it to the current
// directory.
void fio_set_project_dir(const std::string &dir) { State().project_dir = dir.empty() ? dir : Absolute(dir); }
void fio_set_library_path(int kind, const std::string &dir) { State().library_paths[kind] = dir; }

void host_test_set_project_dir(const std::string &dir) { fio_set_project_dir(dir); }
void host_test_set_library_path(int kind, const std::string &dir) { fio_set_library_path(kind, dir); }
void fio_set_project_library_paths(const std::string &list) { State().project_library_paths = list; }
void fio_set_user_library_paths(const std::string &list) { State().user_library_paths = list; }
void host_test_set_project_library_paths(const std::string &list) { fio_set_project_library_paths(list); }
void host_test_set_user_library_paths(const std::string &list) { fio_set_user_library_paths(list); }
void host_test_set_dump_dir(const std::string &dir) { State().dump_dir = dir; }

// The cached working directory is not part of this state and survives the reset.
void host_reset_files() { State() = FilesState{}; }
