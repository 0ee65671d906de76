// Small writing helpers shared by the Verilog printer files (VeriPrettyPrint*.cpp).
#ifndef DRAVIK_VERI_PRETTY_PRINT_UTIL_H
#define DRAVIK_VERI_PRETTY_PRINT_UTIL_H

#include <iosfwd>

class Array;
class Map;
class VeriTreeNode;
class VeriModuleItem;
class VeriCommentNode;
class VeriIdDef;
class VeriDataType;
class VeriExpression;

namespace veri_print {

// "\n" and a flush.
void Newline(std::ostream &f);
// The name made legal (escaped when needed); nothing for null or empty.
void WriteName(std::ostream &f, const char *name);
// A member name after "." or "::": as WriteName, but the method keywords stay unescaped.
void WriteMemberName(std::ostream &f, const char *name);
// The name an identifier prints under, in its declaration and in references: a block
// renamed with a uniquifying suffix keeps the name it was written with.
const char *PrintedName(const VeriIdDef *id);
// The text of a token.
void Tok(std::ostream &f, unsigned token);
// PrettyPrint of a node that may be null.
void Node(std::ostream &f, const VeriTreeNode *node, unsigned level);
// PrettyPrintWithoutComments of a node that may be null.
void Inline(std::ostream &f, const VeriTreeNode *node, unsigned level);
// PrettyPrint of every non-null element.
void Items(std::ostream &f, const Array *items, unsigned level);
// The node's comments after its text, as PrettyPrintPostComments writes them; with after_name
// 1 only those the reader saw between a declared name and its dimensions, with -1 all others.
int PostComments(std::ostream &f, const VeriTreeNode *node, unsigned level, int after_name);
// "(" the comma list ")" when the list is there; nothing for null.
void Args(std::ostream &f, const Array *args, unsigned level);
// The wrap of comma lists: before element i (i > 0) when i is a multiple of the list
// limit, a line break and the indent of level + 1.
void ListBreak(std::ostream &f, unsigned i, unsigned level);
// The loop variables of a foreach, comma-separated, an empty place for each skipped one
// ("i, , k").
void LoopIndexes(std::ostream &f, const Array *indexes, unsigned level);
// The protected-region marker line when the node is protected; answers 1 then.
unsigned Protected(std::ostream &f, const VeriTreeNode *node);
// A statement written on one line: the protected-region marker line (indented) when
// protected, else the statement without comments, the terminator and the post comments.
void TerminatedStatement(std::ostream &f, const VeriTreeNode *stmt, unsigned level, const char *terminator);

// The "// NOOP" comment of an empty task or function body. It is the printer's own, written
// wherever a body is empty, so when it reads back as a comment it is not printed again.
unsigned IsNoopComment(const VeriCommentNode *comment);

// While it lives, the comments of the node that the test picks are hidden from its printing.
class HiddenComments {
public:
    using Test = unsigned (*)(const VeriTreeNode *node, const VeriCommentNode *comment, const void *context);
    HiddenComments(const VeriTreeNode *node, Test hide, const void *context);
    ~HiddenComments();
    HiddenComments(const HiddenComments &) = delete;
    HiddenComments &operator=(const HiddenComments &) = delete;

protected:
    Array *_comments = nullptr; // the node's comment array, its hidden slots null
    Array *_hidden = nullptr;   // slot -> hidden comment (null for a slot left alone)
};
// Tests of HiddenComments: the comments the reader saw after the node's text, and the others.
unsigned StoodAfterText(const VeriTreeNode *node, const VeriCommentNode *comment, const void *context);
unsigned StoodElsewhere(const VeriTreeNode *node, const VeriCommentNode *comment, const void *context);

// The comments of a block's last statement that stand on the line of the block's end (the
// reader gives a comment after "end" to the last statement): hidden from the statement
// while it prints, written after "end" by Write, so that they stay after it.
class EndLineComments : public HiddenComments {
public:
    EndLineComments(const VeriTreeNode *block, const VeriTreeNode *last);
    // Writes the comments after "end"; answers 1 when the last one ended the line.
    unsigned Write(std::ostream &f) const;
};

// After an item's end keyword, the comments the reader saw after its text (all its comments
// after its text with all set), ending the line.
int CommentsAfterEnd(std::ostream &f, const VeriModuleItem *item, unsigned level, unsigned all = 0);

// The comments of a subprogram declaration at one of its places (each after the header's
// text): 0 after the header (ending its line), 1 before the end keyword (each on a line of its
// own), 2 after the end keyword (ending its line). first is the body's first item, if any.
int SubprogramComments(std::ostream &f, const VeriModuleItem *decl, const VeriTreeNode *first, unsigned place,
                       unsigned level);

// Delay values: "#" and a lone step literal and " ", else "#(" the list ") ".
void Delay(std::ostream &f, const Array *delay, unsigned level);
// The comma list of the values of a delay, each as DelayValue writes it inline.
void DelayValues(std::ostream &f, const Array *delay, unsigned level);
// One value inside the parentheses of a delay: a min:typ:max value without the parentheses
// it prints in elsewhere, as it was written ("#(1:2:3)"); any other value as it prints.
// Without comments when inline is set.
void DelayValue(std::ostream &f, const VeriExpression *value, unsigned level, unsigned inline_value);
// A disciplined type given with a direction, as it reads back: the discipline first, then
// the type keyword, the signing and the packed dimensions; answers 0 (writing nothing) for
// any other type or without a direction.
unsigned DisciplinedPortType(std::ostream &f, const VeriDataType *type, unsigned dir, unsigned level);
// The item frame: indent, protected test (0 when protected: nothing more to write), pre
// comments and attribute group; closed by the pragma comment, the terminator and the
// line end.
unsigned OpenItemFrame(std::ostream &f, const VeriModuleItem *item, unsigned level);
void CloseItemFrame(std::ostream &f, const VeriModuleItem *item, unsigned level, const char *terminator);

// Forgets the compiler directives the text printed so far leaves in force (a new print
// starts from none, as the reader starts a file).
void ForgetPrintedDirectives();
// Whether units read under the two directive maps have the same directive state (a
// `resetall and `default_nettype wire count as nothing).
unsigned SameDirectiveState(const Map *one, const Map *other);

// Prints compilation units of several files as the one compilation unit their text reads back
// into: the first unit's comments and directives, then the items of each in turn.
void PrintCompilationUnits(std::ostream &f, unsigned level, const Array &units);

// While it lives, the node prints every attribute in its group, none in a pragma comment.
class GroupOnlyScope {
public:
    explicit GroupOnlyScope(const VeriTreeNode *node);
    ~GroupOnlyScope();
    GroupOnlyScope(const GroupOnlyScope &) = delete;
    GroupOnlyScope &operator=(const GroupOnlyScope &) = delete;

private:
    const VeriTreeNode *_saved;
};

// While it lives, each node of the list that no pragma comment after it reaches (an x++ step)
// writes its pragma specs in a comment before it, and no group: no group may stand there.
class LeadCommentScope {
public:
    explicit LeadCommentScope(const Array *nodes);
    ~LeadCommentScope();
    LeadCommentScope(const LeadCommentScope &) = delete;
    LeadCommentScope &operator=(const LeadCommentScope &) = delete;

private:
    const Array *_saved;
};

} // namespace veri_print

#endif
