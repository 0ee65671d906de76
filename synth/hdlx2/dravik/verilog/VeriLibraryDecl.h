// Library declarations of library map text: a library name, file path patterns in
// standard absolute form and include directories. The declaration whose patterns match a
// file's path best names the library the file is analysed into.
#ifndef DRAVIK_VERI_LIBRARY_DECL_H
#define DRAVIK_VERI_LIBRARY_DECL_H

#include "VeriTreeNode.h"

class Array;

class VeriLibraryDecl final : public VeriTreeNode {
public:
    VeriLibraryDecl(const VeriLibraryDecl &node, VeriMapForCopy &id_map);
    // Takes the name copy and both arrays (of owned strings; either may be null).
    VeriLibraryDecl(char *name, Array *patterns, Array *include_dirs, LineFileWord linefile);
    ~VeriLibraryDecl() override;
    unsigned GetClassId() const override { return ID_VeriLibraryDecl; }
    void Accept(VeriVisitor &visitor) override;

    const char *GetName() const { return _name; }
    const Array *GetPatterns() const { return _patterns; }
    const Array *GetIncludeDirs() const { return _include_dirs; }
    // Replaces (and frees) the patterns; each is stored in standard absolute form.
    void SetPatterns(Array *patterns);

    // 0 no match, else 1 (a file directly in a named directory), 2 (a wildcard name) or 3
    // (the explicit file name).
    unsigned MatchScore(const char *path) const;
    // New string in standard absolute path form, or null. A relative pattern (is_file 0)
    // is taken against the directory of the library map file.
    char *NormalizePath(const char *text, unsigned is_file) const;
    // Score of one normalised pattern against one normalised path.
    static unsigned MatchPattern(const char *pattern, const char *path);

    // ---- The reader's declarations ----
    // Registers (and takes) a declaration; paths that matched nothing are matched again.
    static void AddLibraryDecl(VeriLibraryDecl *declaration);
    // The best declaration of the file (cached), or null; null too while library_given.
    static VeriLibraryDecl *GetLibraryDeclOfFile(const char *path, unsigned library_given);
    static unsigned IsDeclaredLibraryName(const char *name);
    // The declarations in the order they were registered; null when none.
    static const Array *GetDeclarations();
    static void ClearLibraryDeclNames();
    // Deletes every declaration and the path cache.
    static void ResetAll();

private:
    char *_name;
    Array *_patterns;
    Array *_include_dirs;
};

#endif
