// Writing helpers shared by the VHDL printer files (VhdlPrettyPrint*.cpp).
#ifndef DRAVIK_VHDL_PRETTY_PRINT_UTIL_H
#define DRAVIK_VHDL_PRETTY_PRINT_UTIL_H

#include <iosfwd>

class Array;
class VhdlTreeNode;

namespace vhdl_print {

// A node of a protected region prints " -- protected rtl " and a newline in place of its text;
// answers whether it did.
bool PrintedProtected(const VhdlTreeNode &node, std::ostream &out);
// Prints a child, one level of the walk: past the stack's bound the node is left out, and the
// first node left out since the print began is reported. Nothing for null.
void PrintNode(const VhdlTreeNode *node, std::ostream &out, unsigned level);
// A print of a unit or of a node to a string begins: its first node left out is reported.
void BeginUnitPrint();
// The elements joined by separator; a null element prints null_text.
void PrintJoined(const Array *nodes, const char *separator, const char *null_text, std::ostream &out, unsigned level);
// The present elements joined by separator, written before every element not at position 0.
void PrintJoinedSkipping(const Array *nodes, const char *separator, std::ostream &out, unsigned level);
// Each present item of a declarative or statement part at the level.
void PrintItems(const Array *items, std::ostream &out, unsigned level);
// The start of a declaration line: its indent and the comments before it.
void OpenLine(const VhdlTreeNode &node, std::ostream &out, unsigned level);
// The end of a declaration line: the comments after it, else a newline.
void CloseLine(const VhdlTreeNode &node, std::ostream &out);
// Whether comments after the node are attached to it (those not before its line).
bool HasPostComments(const VhdlTreeNode &node);
// The indent, the text and a newline.
void EndLine(const char *text, std::ostream &out, unsigned level);
// The last line of a construct that holds others: the indent, the text, then the comments after
// the construct, else a newline. Comments that followed the construct's end read back from there
// onto the construct; printed after its first line they would go to the first item inside.
void EndConstruct(const char *text, const VhdlTreeNode &node, std::ostream &out, unsigned level);

}  // namespace vhdl_print

#endif
