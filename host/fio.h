// Stand-in for the host's file layer over std::filesystem: path objects, directory searches
// (names in name order, "." and ".." first), existence tests and full paths; the general
// utilities' directories (project, database, library search lists separated by ';', the
// tool's library directories by kind from --lib-dir KIND=DIR, the synthesis dump directory)
// and string helpers.
#ifndef HDLX2_HOST_FIO_H
#define HDLX2_HOST_FIO_H

#include <string>
#include <vector>

// A path: a directory part (ending in '/', or empty) and a file name.
class FIO_PATH {
public:
    FIO_PATH() = default;
    FIO_PATH(const std::string &path);  // NOLINT: paths convert from text as the host's do
    FIO_PATH(const char *path);         // NOLINT

    // The path as held.
    std::string str() const { return m_directory + m_filename; }
    bool empty() const { return m_directory.empty() && m_filename.empty(); }
    // Absolute and normalised, '/' separated; no trailing '/' except for the root.
    std::string fullpath() const;
    const std::string &filename() const { return m_filename; }
    void filename(const std::string &name) { m_filename = name; }
    // The file name without its extension, and its replacement (the extension kept).
    std::string base() const;
    void base(const std::string &name);
    // The extension without its dot; empty when there is none.
    std::string extension() const;
    // The name of the directory that holds the file (the last directory component).
    std::string tail() const;
    // Moves the directory part: ".." goes up one directory, another name goes into it.
    void cd(const std::string &directory);
    const std::string &directory() const { return m_directory; }

private:
    std::string m_directory;
    std::string m_filename;
};

class FIO_FILE_SYSTEM {
public:
    static bool exists(const FIO_PATH &path);
    static bool is_directory(const FIO_PATH &path);
};

// A search of the names in a directory that match a pattern ("dir/*"): "." and ".." first,
// then the matching entries in name order.
class FIO_FIND {
public:
    bool init(const std::string &pattern);
    // The next name, empty when there are no more.
    std::string find_first();
    std::string find_next();
    void find_close();

private:
    std::vector<std::string> m_names;
    size_t m_next = 0;
};

// The full path of a file for opening (the plain absolute path on this platform).
std::string fio_get_unc_full_path(const char *path);
std::string fio_get_unc_full_path(const std::string &path);

// ---- Directories of the project and the tool ----
// The project's directory: that of the --project file, else the working directory.
std::string gen_get_project_dir_path();
// The project database directory: "db" in the project directory.
std::string gen_get_db_dir_path_string();
// Library search lists, directories separated by ';' (empty unless set).
std::string gen_get_project_library_paths();
std::string gen_get_user_library_paths();
// The tool's library directory of a kind (--lib-dir KIND=DIR); empty when not given.
std::string gen_get_library_path(int kind);
// The synthesis dump directory ("dump" in the project directory unless set), made when
// missing.
std::string sutil_get_synth_dump_path();
// The path relative to the project directory when it lies inside it, else unchanged.
std::string gen_get_relative_path_if_starts_with_project_dir(const std::string &path);

// The project's directory of corefunction libraries; empty when it has none.
FIO_PATH gen_get_project_corefunction_dir();
// Whether the path lies in the host's new corefunction library (never, here).
bool gen_is_in_new_corefunction_library(const std::string &path);

// ---- File types ----
enum FIO_FILE_TYPE : int {
    FIO_FILE_TYPE_VHDL = 7,
    FIO_FILE_TYPE_VERILOG = 8,
    FIO_FILE_TYPE_SYSTEMVERILOG = 9,
};
// The host's name of a file type ("VHDL_FILE", ...; "UNKNOWN_FILE" for others).
const char *fio_get_file_type_name(int type);

// ---- Strings ----
std::string gen_remove_leading_and_trailing_white_spaces(const std::string &text);

// Changes the working directory (through which relative paths become full ones); false when
// it cannot be entered.
bool fio_change_directory(const std::string &dir);

// Set-up by the host program.
void fio_set_project_dir(const std::string &dir);
void fio_set_library_path(int kind, const std::string &dir);
void fio_set_project_library_paths(const std::string &list);
void fio_set_user_library_paths(const std::string &list);

#endif
