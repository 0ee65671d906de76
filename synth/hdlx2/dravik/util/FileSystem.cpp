#include "FileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "osi.h"

namespace {

// Working directory cached while many relative paths are resolved; null when not cached.
char *cached_cwd = nullptr;
// Directory path -> Set of its entry names; both keys and names are owned copies.
Map *dir_cache = nullptr;

// First buffer size for the working directory, and a bound on its doubling.
constexpr unsigned long CWD_INITIAL_SIZE = 1040;
constexpr unsigned long CWD_MAX_SIZE = 1ul << 24;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Removes n characters at at, moving the rest of the string down.
void EraseChars(char *at, size_t n) { std::memmove(at, at + n, std::strlen(at + n) + 1); }

// Folds an absolute path in place, text only: separators become '/', runs of '/' shrink
// (a leading pair stays), "/./" goes, "/x/../" folds from the left, a final "/." is cut.
// False when the path is not absolute or a "/../" has nothing to fold into.
bool NormalisePath(char *path)
{
    if (!FileSystem::IsAbsolutePath(path)) return false;
    for (char *c = path; *c; ++c) {
        if (*c == '\\') *c = '/';
    }
    size_t w = 1;
    for (size_t r = 1; path[r]; ++r) {
        if (path[r] == '/' && w > 1 && path[w - 1] == '/') continue;
        path[w++] = path[r];
    }
    path[w] = 0;

    char *q = path;
    while ((q = std::strstr(q, "/./")) != nullptr) EraseChars(q, 2);

    while ((q = std::strstr(path, "/../")) != nullptr) {
        if (q == path) {
            EraseChars(path, 3);
            continue;
        }
        char *sep = q - 1;
        while (sep > path && *sep != '/') --sep;
        if (*sep != '/') return false;
        EraseChars(sep, static_cast<size_t>(q + 3 - sep));
    }

    size_t len = std::strlen(path);
    if (len > 1 && path[len - 2] == '/' && path[len - 1] == '.') {
        // "/." itself keeps its root.
        path[len == 2 ? 1 : len - 2] = 0;
    }
    return true;
}

// The path with '~' and %NAME% references expanded, written to out when it is not null;
// answers the length of the result either way.
size_t ExpandInto(const char *path, char *out)
{
    size_t n = 0;
    auto put = [&](const char *text, size_t len) {
        if (out) std::memcpy(out + n, text, len);
        n += len;
    };
    const char *p = path;
    if (p[0] == '~' && IsSeparator(p[1])) {
        if (const char *home = std::getenv("HOME")) {
            put(home, std::strlen(home));
            ++p;
        }
    }
    while (*p) {
        const char *open = std::strchr(p, '%');
        const char *close = open ? std::strchr(open + 1, '%') : nullptr;
        if (!close) {
            put(p, std::strlen(p));
            break;
        }
        put(p, static_cast<size_t>(open - p));
        size_t name_len = static_cast<size_t>(close - open - 1);
        char *name = Strings::allocate(name_len);
        std::memcpy(name, open + 1, name_len);
        name[name_len] = 0;
        const char *value = std::getenv(name);
        Strings::free(name);
        if (value) {
            put(value, std::strlen(value));
        } else {
            put(open, static_cast<size_t>(close - open + 1));
        }
        p = close + 1;
    }
    if (out) out[n] = 0;
    return n;
}

// File-type field of the path's status; 0 when it cannot be examined.
unsigned FileType(const char *path)
{
    if (!path) return 0;
    OSI_STATUS status{};
    if (osi_status(path, &status) != 0) return 0;
    return status.mode & OSI_S_IFMT;
}

} // namespace

// ---- Paths and the working directory ----

unsigned FileSystem::IsAbsolutePath(const char *path) { return path && path[0] == '/' ? 1 : 0; }

unsigned FileSystem::HasDirectory(const char *path)
{
    return path && (std::strchr(path, '/') || std::strchr(path, '\\')) ? 1 : 0;
}

char *FileSystem::DirectoryName(const char *path)
{
    if (!path) return nullptr;
    const char *last = nullptr;
    for (const char *c = path; *c; ++c) {
        if (IsSeparator(*c)) last = c;
    }
    if (!last) return nullptr;
    size_t len = static_cast<size_t>(last - path);
    char *result = Strings::allocate(len);
    std::memcpy(result, path, len);
    result[len] = 0;
    return result;
}

char *FileSystem::AbsolutePath(const char *path, unsigned normalise)
{
    if (!path) return nullptr;
    char *result = nullptr;
    if (IsAbsolutePath(path)) {
        result = Strings::dup(path);
    } else {
        char *fresh = cached_cwd ? nullptr : GetCurrentDirectory();
        const char *cwd = cached_cwd ? cached_cwd : fresh;
        if (!cwd) return nullptr;
        // A working directory of "/" must not give "//name".
        unsigned long cwd_len = Strings::len(cwd);
        bool has_sep = cwd_len && IsSeparator(cwd[cwd_len - 1]);
        result = Strings::concat(cwd, has_sep ? "" : "/", path);
        Strings::free(fresh);
    }
    if (!normalise || !result) return result;
    if (!NormalisePath(result)) {
        Strings::free(result);
        return nullptr;
    }
    return result;
}

char *FileSystem::GetCurrentDirectory()
{
    for (unsigned long size = CWD_INITIAL_SIZE; size <= CWD_MAX_SIZE; size *= 2) {
        char *buffer = Strings::allocate(size);
        errno = 0;
        if (osi_getcwd(buffer, size)) return buffer;
        int error = errno;
        Strings::free(buffer);
        if (error != ERANGE) return nullptr;
    }
    return nullptr;
}

unsigned FileSystem::CacheCurrentDirectory()
{
    if (cached_cwd) return 0;
    cached_cwd = GetCurrentDirectory();
    return cached_cwd ? 1 : 0;
}

void FileSystem::ClearCurrentDirectory()
{
    Strings::free(cached_cwd);
    cached_cwd = nullptr;
}

// ---- Expansion and status tests ----

char *FileSystem::ExpandPath(const char *path)
{
    if (!path) return nullptr;
    char *result = Strings::allocate(ExpandInto(path, nullptr));
    ExpandInto(path, result);
    return result;
}

// The file type is compared as a whole: on this platform the type codes share bits
// (a block device or a socket carries the directory bit).
unsigned FileSystem::IsDirectory(const char *path) { return FileType(path) == OSI_S_IFDIR ? 1 : 0; }
unsigned FileSystem::IsFile(const char *path) { return FileType(path) == OSI_S_IFREG ? 1 : 0; }
unsigned FileSystem::Exists(const char *path) { return FileType(path) ? 1 : 0; }

unsigned FileSystem::Mkdir(const char *path)
{
    if (!path || !*path) {
        MessagePrinter::Emit(MESSAGE_ERROR, nullptr, 0, "cannot create '%s' due to mkdir failure", "");
        return 0;
    }
    if (IsDirectory(path)) return 1;
    char *prefix = Strings::dup(path);
    size_t len = std::strlen(prefix);
    // Each prefix ending before a '/', then the whole path.
    for (size_t i = 0; i <= len; ++i) {
        if (i < len && prefix[i] != '/') continue;
        char saved = prefix[i];
        prefix[i] = 0;
        bool done = true;
        if (prefix[0] && !IsDirectory(prefix)) {
            errno = 0;
            if (osi_mkdir(prefix) != 0) {
                // An existing entry is fine on the way; the whole path must be a directory.
                done = errno == EEXIST && (i < len || IsDirectory(prefix));
            }
        }
        if (!done) {
            MessagePrinter::Emit(MESSAGE_ERROR, nullptr, 0, "cannot create '%s' due to mkdir failure",
                                 prefix);
            Strings::free(prefix);
            return 0;
        }
        prefix[i] = saved;
    }
    Strings::free(prefix);
    return 1;
}

// ---- Directories ----

void FileSystem::ReadDirectory(const char *dir, Array *names)
{
    if (!dir || !names) return;
    DIR *handle = ::opendir(dir);
    if (!handle) return;
    while (struct dirent *entry = ::readdir(handle)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        names->InsertLast(Strings::dup(name));
    }
    ::closedir(handle);
}

unsigned FileSystem::CacheDirectory(const char *dir)
{
    if (!dir) return 0;
    if (dir_cache && dir_cache->GetItem(dir)) return 1;
    Array names(16);
    ReadDirectory(dir, &names);
    if (names.Size() == 0) return 1;
    if (!dir_cache) dir_cache = new Map(STRING_HASH, 2);
    Set *entries = new Set(STRING_HASH, names.Size());
    for (unsigned i = 0; i < names.Size(); ++i) {
        char *name = static_cast<char *>(names.At(i));
        if (!entries->Insert(name)) Strings::free(name);
    }
    dir_cache->Insert(Strings::dup(dir), entries);
    return 1;
}

unsigned FileSystem::DirectoryContains(const char *dir, const char *name)
{
    if (!dir || !name || !dir_cache) return 0;
    const Set *entries = static_cast<const Set *>(dir_cache->GetValue(dir));
    return entries && entries->Get(name) ? 1 : 0;
}

void FileSystem::ClearDirectoryCache()
{
    if (!dir_cache) return;
    MapIterator iter;
    for (iter.First(dir_cache); MapItem *item = iter.Item(); iter.Next()) {
        Set *entries = static_cast<Set *>(item->Value());
        SetIterator names;
        for (names.First(entries); SetItem *entry = names.Item(); names.Next()) {
            Strings::free(static_cast<char *>(entry->Key()));
        }
        delete entries;
        Strings::free(static_cast<char *>(item->Key()));
    }
    delete dir_cache;
    dir_cache = nullptr;
}
