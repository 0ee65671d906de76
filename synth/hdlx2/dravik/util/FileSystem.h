// Path and file-system operations of the kernel: absolute and relative paths with textual
// normalisation, a cached working directory, home and environment expansion, status tests,
// directory creation with parents, directory listing and a cache of directory entry names.
//
// All paths are zero-terminated kernel strings. Both '/' and '\\' count as separators on
// input; the operations that build paths write '/'. "New" results are kernel strings owned by
// the caller (release with Strings::free). Only Mkdir reports anything; the others answer
// 0 or null on failure.
#ifndef DRAVIK_FILE_SYSTEM_H
#define DRAVIK_FILE_SYSTEM_H

class Array;

class FileSystem {
public:
    FileSystem() = delete;

    // ---- Paths and the working directory ----

    // 1 when the path begins with '/'; 0 otherwise and for null. A ':' does not make a path
    // absolute ("c:x" is a relative name).
    static unsigned IsAbsolutePath(const char *path);
    // 1 when the path contains '/' or '\\'; 0 otherwise and for null.
    static unsigned HasDirectory(const char *path);
    // New copy of the path up to, not including, its last separator ('/' or '\\');
    // null when there is none or for null.
    static char *DirectoryName(const char *path);
    // New absolute path: an absolute path is copied, a relative one is joined to the cached
    // working directory (or else the current one) with '/'. With normalise set, '\\' becomes
    // '/', repeated separators shrink, "/./" and "/../" are folded and a final "/." is cut.
    // Null for null, when no working directory can be had, or when normalisation fails.
    static char *AbsolutePath(const char *path, unsigned normalise);
    // New text of the working directory; null when the platform refuses.
    static char *GetCurrentDirectory();
    // 0 when a working directory is cached already; else caches the current one and answers
    // 1 when that gave a text. Brackets the resolution of many relative paths.
    static unsigned CacheCurrentDirectory();
    // Frees and forgets the cached working directory.
    static void ClearCurrentDirectory();

    // ---- Expansion, status tests and directories ----

    // New path with a leading "~/" (or "~\\") replaced by $HOME when set, and every %NAME%
    // reference replaced by the environment variable NAME when set (unset references stay as
    // written; replaced values are not scanned again). Null for null.
    // Meant for paths given by the host and its settings; a path written in HDL source is
    // opened as written, so callers decide whether to expand.
    static char *ExpandPath(const char *path);
    // 1 when the path can be examined and is a directory / a regular file / anything;
    // 0 otherwise and for null.
    static unsigned IsDirectory(const char *path);
    static unsigned IsFile(const char *path);
    static unsigned Exists(const char *path);
    // Creates the directory and its missing parents ('/' separates the components). 1 on
    // success; 0 after the error "cannot create '%s' due to mkdir failure" naming the first
    // prefix that could not be made (directories made before it stay).
    static unsigned Mkdir(const char *path);
    // Appends a new copy of every entry name of the directory except "." and "..", in the
    // order the system lists them. Nothing when either argument is null or the directory
    // cannot be listed. The caller frees the names.
    static void ReadDirectory(const char *dir, Array *names);

    // ---- Directory cache (names compared exactly) ----

    // Lists the directory into the cache unless it is cached already; 1, or 0 for null.
    // An empty or unreadable directory is not cached, so a later call lists it again.
    static unsigned CacheDirectory(const char *dir);
    // 1 when the directory is cached and holds an entry of that name; else 0.
    static unsigned DirectoryContains(const char *dir, const char *name);
    // Frees every cached directory path, entry name and entry set, and the cache.
    static void ClearDirectoryCache();
};

#endif
