// Library declarations: path patterns in standard absolute form, their wildcard match
// against file paths, and the choice of the best declaration for a file.
#include "VeriLibraryDecl.h"

#include <cstring>

#include "Array.h"
#include "FileSystem.h"
#include "Map.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "VeriLibrary.h"

namespace {

Array *s_declarations = nullptr;    // VeriLibraryDecl*, owned, in registration order
Set *s_declared_names = nullptr;    // owned copies
Map *s_path_cache = nullptr;        // owned path -> VeriLibraryDecl* or null

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c; }

unsigned IsWildcardAt(const char *p) { return *p == '*' || *p == '?' || (p[0] == '.' && p[1] == '.' && p[2] == '.'); }

// Length of the literal segment that starts at p: up to the next wildcard or '/' after
// its first character.
unsigned long SegmentLength(const char *p)
{
    if (!*p) return 0;
    unsigned long n = 1;
    while (p[n] && p[n] != '/' && !IsWildcardAt(p + n)) n++;
    return n;
}

void FreeStrings(Array *array)
{
    if (!array) return;
    for (unsigned i = 0; i < array->Size(); i++) Strings::free((const char *)array->At(i));
    delete array;
}

// Left-to-right match; mark is set while a wildcard of the present component counted.
unsigned Match(const char *pattern_start, const char *p, const char *t, unsigned mark)
{
    for (;;) {
        if (!*p) {
            if (!*t) return mark ? 2 : 3;
            if (p > pattern_start && p[-1] == '/' && !strchr(t, '/')) return 1;
            return 0;
        }
        if (*t && Lower(*p) == Lower(*t)) {
            if (*p == '/') mark = 0;
            p++;
            t++;
            continue;
        }
        if (*p == '?') {
            if (!*t || *t == '/') return 0;
            mark = 1;
            p++;
            t++;
            continue;
        }
        if (p[0] == '.' && p[1] == '.' && p[2] == '.') {
            const char *rest = p + 3;
            unsigned long n = SegmentLength(rest);
            if (n == 1 && rest[0] == '/') {
                // The next component starts with a wildcard: try it after every '/'.
                for (const char *s = strchr(t, '/'); s; s = strchr(s + 1, '/')) {
                    unsigned score = Match(pattern_start, rest + 1, s + 1, mark);
                    if (score) return score;
                }
                return 0;
            }
            if (!n) {
                p = rest;
                continue;
            }
            const char *found = nullptr;
            for (const char *s = t; *s && !found; s++)
                if (!strncmp(s, rest, n)) found = s;
            if (!found) return 0;
            p = rest;
            t = found;
            continue;
        }
        if (*p == '*') {
            mark = 1;
            if (p[1] == '/') {
                const char *slash = strchr(t, '/');
                if (!slash) return 0;
                t = slash;
                p++;
                continue;
            }
            if (!p[1]) return strchr(t, '/') ? 0 : 2;
            const char *rest = p + 1;
            if (IsWildcardAt(rest)) {
                // "*?" and the like: let the star take one more character at a time.
                for (const char *s = t; *s && *s != '/'; s++) {
                    unsigned score = Match(pattern_start, rest, s, 1);
                    if (score) return score;
                }
                return Match(pattern_start, rest, strchr(t, '/') ? strchr(t, '/') : t + strlen(t), 1);
            }
            unsigned long n = SegmentLength(rest);
            // Every occurrence of the segment within the component is a candidate, so that
            // "*.v" also matches "x.v.v".
            for (const char *s = t; *s && *s != '/'; s++) {
                if (strncmp(s, rest, n)) continue;
                unsigned score = Match(pattern_start, rest, s, 1);
                if (score) return score;
            }
            if (rest[0] == '/' && !strchr(t, '/')) return 0;
            if (rest[0] == '/') return Match(pattern_start, rest, strchr(t, '/'), 1);
            return 0;
        }
        return 0;
    }
}

}  // namespace

VeriLibraryDecl::VeriLibraryDecl(char *name, Array *patterns, Array *include_dirs, LineFileWord linefile)
    : VeriTreeNode(linefile), _name(name), _patterns(nullptr), _include_dirs(include_dirs)
{
    SetPatterns(patterns);
    const char *map_file = LineFile::GetFileName(linefile);
    char *map_dir = (map_file && strchr(map_file, '/')) ? FileSystem::DirectoryName(map_file) : nullptr;
    for (unsigned i = 0; map_dir && _include_dirs && i < _include_dirs->Size(); i++) {
        const char *dir = (const char *)_include_dirs->At(i);
        if (FileSystem::IsAbsolutePath(dir)) continue;
        char *joined = Strings::concat(map_dir, "/", dir);
        char *absolute = FileSystem::AbsolutePath(joined, 1);
        Strings::free(joined);
        if (!absolute) continue;
        Strings::free(dir);
        _include_dirs->Insert(i, absolute);
    }
    Strings::free(map_dir);
}

VeriLibraryDecl::~VeriLibraryDecl()
{
    Strings::free(_name);
    FreeStrings(_patterns);
    FreeStrings(_include_dirs);
}

void VeriLibraryDecl::SetPatterns(Array *patterns)
{
    FreeStrings(_patterns);
    _patterns = patterns;
    for (unsigned i = 0; _patterns && i < _patterns->Size(); i++) {
        const char *pattern = (const char *)_patterns->At(i);
        char *normal = NormalizePath(pattern, 0);
        if (!normal) {
            Error("cannot format %s %s to standard absolute path form", "pattern", pattern);
            continue;
        }
        Strings::free(pattern);
        _patterns->Insert(i, normal);
    }
}

char *VeriLibraryDecl::NormalizePath(const char *text, unsigned is_file) const
{
    if (!text) return nullptr;
    char *joined = nullptr;
    if (!is_file && !FileSystem::IsAbsolutePath(text)) {
        const char *map_file = LineFile::GetFileName(Linefile());
        if (map_file && strchr(map_file, '/')) {
            char *dir = FileSystem::DirectoryName(map_file);
            joined = Strings::concat(dir, "/", text);
            Strings::free(dir);
        }
    }
    char *result = FileSystem::AbsolutePath(joined ? joined : text, 1);
    Strings::free(joined);
    if (!result) return nullptr;
    for (unsigned changed = 1; changed;) {
        changed = 0;
        char *to = result;
        for (const char *from = result; *from; from++) {
            if (*from == '*' && from[1] == '*') {
                changed = 1;
                continue;
            }
            if (*from == '*' && from[1] == '?') {
                *to++ = '?';
                *to++ = '*';
                from++;
                changed = 1;
                continue;
            }
            if (*from == '/' && from[1] == '/') {
                changed = 1;
                continue;
            }
            *to++ = *from;
        }
        *to = 0;
    }
    return result;
}

unsigned VeriLibraryDecl::MatchPattern(const char *pattern, const char *path)
{
    if (!pattern || !path) return 0;
    return Match(pattern, pattern, path, 0);
}

unsigned VeriLibraryDecl::MatchScore(const char *path) const
{
    if (!_patterns || !_patterns->Size() || !path) return 0;
    char *normal = NormalizePath(path, 1);
    if (!normal) {
        Error("cannot format %s %s to standard absolute path form", "file", path);
        return 0;
    }
    unsigned best = 0;
    for (unsigned i = 0; i < _patterns->Size(); i++) {
        const char *pattern = (const char *)_patterns->At(i);
        unsigned score = MatchPattern(pattern, normal);
        if (score) Info("comparing file '%s' to library pattern %s: matched library '%s'", normal, pattern, _name ? _name : "");
        else Info("file '%s' does not match with library pattern '%s'", normal, pattern);
        if (score > best) best = score;
    }
    Strings::free(normal);
    return best;
}

// ---- Registry ----

void VeriLibraryDecl::AddLibraryDecl(VeriLibraryDecl *declaration)
{
    if (!declaration) return;
    VeriLibrary::NoteUnitsChanged();
    if (!s_declarations) s_declarations = new Array(2);
    s_declarations->InsertLast(declaration);
    if (declaration->GetName()) {
        if (!s_declared_names) s_declared_names = new Set(STRING_HASH);
        if (!s_declared_names->Get(declaration->GetName())) s_declared_names->Insert(Strings::dup(declaration->GetName()));
    }
    if (!s_path_cache) return;
    // Paths that matched nothing may match the new declaration.
    for (unsigned i = s_path_cache->Size(); i-- > 0;) {
        MapItem *item = s_path_cache->GetItemAt(i);
        if (item->Value()) continue;
        const char *key = (const char *)item->Key();
        s_path_cache->RemoveItem(item);
        Strings::free(key);
    }
}

VeriLibraryDecl *VeriLibraryDecl::GetLibraryDeclOfFile(const char *path, unsigned library_given)
{
    if (library_given || !path || !s_declarations || !s_declarations->Size()) return nullptr;
    if (s_path_cache) {
        MapItem *cached = s_path_cache->GetItem(path);
        if (cached) return (VeriLibraryDecl *)cached->Value();
    }
    VeriLibraryDecl *winner = nullptr;
    unsigned best = 0;
    unsigned tie = 0;
    for (unsigned i = 0; i < s_declarations->Size(); i++) {
        VeriLibraryDecl *decl = (VeriLibraryDecl *)s_declarations->At(i);
        unsigned score = decl->MatchScore(path);
        if (!score) continue;
        if (score > best) {
            best = score;
            winner = decl;
            tie = 0;
        } else if (score == best && !Strings::equal(decl->GetName() ? decl->GetName() : "",
                                                    winner->GetName() ? winner->GetName() : "")) {
            tie = 1;
        }
    }
    if (tie && winner) winner->Error("file '%s' matched multiple library patterns", path);
    if (!s_path_cache) s_path_cache = new Map(STRING_HASH);
    s_path_cache->Insert(Strings::dup(path), winner);
    return winner;
}

const Array *VeriLibraryDecl::GetDeclarations() { return s_declarations; }

unsigned VeriLibraryDecl::IsDeclaredLibraryName(const char *name)
{
    return (name && s_declared_names && s_declared_names->Get(name)) ? 1 : 0;
}

void VeriLibraryDecl::ClearLibraryDeclNames()
{
    if (!s_declared_names) return;
    SetIterator iter;
    for (iter.First(s_declared_names); SetItem *item = iter.Item(); iter.Next()) Strings::free((const char *)item->Key());
    delete s_declared_names;
    s_declared_names = nullptr;
}

void VeriLibraryDecl::ResetAll()
{
    VeriLibrary::NoteUnitsChanged();
    if (s_declarations) {
        for (unsigned i = 0; i < s_declarations->Size(); i++) delete (VeriLibraryDecl *)s_declarations->At(i);
        delete s_declarations;
        s_declarations = nullptr;
    }
    ClearLibraryDeclNames();
    if (s_path_cache) {
        MapIterator iter;
        for (iter.First(s_path_cache); MapItem *item = iter.Item(); iter.Next()) Strings::free((const char *)item->Key());
        delete s_path_cache;
        s_path_cache = nullptr;
    }
}
