// Test builder of Verilog parse-tree nodes: makes nodes bottom-up the way the parser's
// actions do, under a chosen analysis mode and with a file and line for every node,
// declares identifiers in real scopes, and prints trees and messages on one line each.
//
// A case row keeps the source text it stands for, so that the grammar-action work can
// replay the rows through the host program and compare its messages.
#ifndef HDLX2_TEST_EXPR_HELPERS_H
#define HDLX2_TEST_EXPR_HELPERS_H

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "LineFile.h"

class Array;
class VeriDataType;
class VeriExpression;
class VeriIdDef;
class VeriIdRef;
class VeriIntVal;
class VeriConstVal;
class VeriParamId;
class VeriRange;
class VeriScope;
class VeriTreeNode;
class VeriVariable;

namespace expr_test {

// Node-making context. Construction sets the analysis mode; destruction puts back mode 1,
// clears the test location, deletes the scopes it made (with their identifiers) and then
// the nodes it keeps.
class TreeBuilder {
public:
    explicit TreeBuilder(unsigned mode = 1, const char *file = "test.v");
    ~TreeBuilder();
    TreeBuilder(const TreeBuilder &) = delete;
    TreeBuilder &operator=(const TreeBuilder &) = delete;

    // Nodes made from now on take this line of the builder's file; 0: no location.
    TreeBuilder &At(unsigned line);
    LineFileWord Location(unsigned line) const;
    const std::string &File() const { return _file; }

    // ---- Scopes and identifiers ----
    // The root scope (a module-like region without owner).
    VeriScope *Scope() const { return _root; }
    // A scope inside upper (the root when null), deleted with the builder.
    VeriScope *NewScope(VeriScope *upper = nullptr);
    // Declares the identifier in the scope (the root when null); the scope owns it.
    VeriIdDef *Declare(VeriIdDef *id, VeriScope *scope = nullptr);
    // A declared variable with a data type (kept by the builder), a direction token and
    // unpacked dimensions.
    VeriVariable *Var(const char *name, VeriDataType *type = nullptr, unsigned dir = 0, VeriRange *dims = nullptr);
    // A declared value parameter with an initial value and a data type (kept).
    VeriParamId *Param(const char *name, VeriExpression *init = nullptr, VeriDataType *type = nullptr);
    // The builder deletes the node after the scopes (a declaration would own it).
    template <class T> T *Keep(T *node)
    {
        _kept.push_back(static_cast<VeriTreeNode *>(node));
        return node;
    }

    // ---- Leaves and lists ----
    static char *Str(const char *text);
    VeriIdRef *Ref(const char *name);
    VeriIdRef *Ref(VeriIdDef *id);
    VeriIntVal *Int(int value);
    // A based number as the parser builds it: base and digits with a separate size.
    VeriConstVal *Based(const char *base_and_digits, unsigned size = 0);
    VeriConstVal *Unsized(const char *text);
    VeriConstVal *String(const char *text, unsigned raw_escapes = 0);
    VeriDataType *Type(unsigned token, unsigned signing = 0, VeriRange *dims = nullptr);
    // [left:right] with literal bounds.
    VeriRange *Range(int left, int right, VeriRange *next = nullptr);
    // An Array of the elements in order (nulls kept).
    static Array *List(std::initializer_list<void *> elements);

private:
    std::string _file;
    VeriScope *_root;
    std::vector<VeriScope *> _scopes;
    std::vector<VeriTreeNode *> _kept;
};

// One line for an expression tree: the class name without "Veri", its tokens and names,
// then its children, through the public queries.
std::string Dump(const VeriExpression *expr);
// Class name of a class identifier (VeriClassIds.def), "?" when unknown.
std::string ClassName(unsigned class_id);

// The recorded messages as the host program prints them: "file(line): SEVERITY: text (id)".
std::vector<std::string> Messages();
// Empties the recorder and resets the error count and the duplicate table.
void ClearMessages();
std::string Join(const std::vector<std::string> &lines);

// A case of a table: the source text, the mode, the nodes the parser makes for it, and
// the messages those nodes report, in order.
struct SourceRow {
    const char *source;
    unsigned mode;
    std::function<VeriExpression *(TreeBuilder &)> build;
    std::vector<std::string> messages;
};

// Builds the row (file "test.v", line 1 unless the row moves), compares its messages and
// deletes the tree; reports a failure naming the row.
void RunSourceRow(const SourceRow &row);

} // namespace expr_test

#endif
