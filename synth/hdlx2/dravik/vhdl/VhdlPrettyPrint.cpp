// The VHDL printer: every tree class prints its source text at a nesting level. Here the helpers
// the printer files share, the stack bound of the walk, comments, comma lists and the print of a
// node to a string; expressions, declarations, statements and design units have files of their
// own (VhdlPrettyPrint_Expr, _Decls, _Stmts, _Units).
#include <ostream>
#include <sstream>

#include "Array.h"
#include "LineFile.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriTreeNode.h"
#include "VhdlPrettyPrint_Util.h"
#include "VhdlStatement.h"
#include "VhdlTreeNode.h"

namespace {

// Set once a print has reported a node it left out; cleared when a unit or a node printed to a
// string starts, so each reports its first refusal.
unsigned deep_print_reported = 0;
// The nodes being printed, and how many of them are statements: the refusal names statements
// when they make much of the nesting, expressions otherwise.
unsigned print_depth = 0, statement_depth = 0;

}  // namespace

namespace vhdl_print {

bool PrintedProtected(const VhdlTreeNode &node, std::ostream &out)
{
    if (!node.IsProtected()) return false;
    out << " -- protected rtl \n" << std::flush;
    return true;
}

void PrintNode(const VhdlTreeNode *node, std::ostream &out, unsigned level)
{
    if (!node) return;
    if (VeriNode::StackHasRoom()) {
        const unsigned statement = dynamic_cast<const VhdlStatement *>(node) ? 1 : 0;
        print_depth++;
        statement_depth += statement;
        node->PrettyPrint(out, level);
        statement_depth -= statement;
        print_depth--;
        return;
    }
    if (deep_print_reported) return;
    deep_print_reported = 1;
    // Only the stack stops the print (it counts no depth): the kernel's refusal for want of
    // stack names its size.
    static const char kNoRoom[] = "stack overflow on recursion of '%s'; the stack of %d KB has no room for a deeper level";
    MessagePrinter::Emit(MESSAGE_ERROR, VeriNode::GetMessageId(kNoRoom), node->Linefile(), kNoRoom,
                         statement_depth * 3 >= print_depth ? "statement" : "expression", static_cast<int>(VeriNode::StackKilobytes()));
}

void BeginUnitPrint() { deep_print_reported = 0; }

void PrintJoined(const Array *nodes, const char *separator, const char *null_text, std::ostream &out, unsigned level)
{
    for (unsigned i = 0; nodes && i < nodes->Size(); i++) {
        if (i) out << separator;
        const VhdlTreeNode *node = (const VhdlTreeNode *)nodes->At(i);
        if (node) PrintNode(node, out, level);
        else out << null_text;
    }
}

void PrintJoinedSkipping(const Array *nodes, const char *separator, std::ostream &out, unsigned level)
{
    for (unsigned i = 0; nodes && i < nodes->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)nodes->At(i);
        if (!node) continue;
        if (i) out << separator;
        PrintNode(node, out, level);
    }
}

void PrintItems(const Array *items, std::ostream &out, unsigned level)
{
    for (unsigned i = 0; items && i < items->Size(); i++) PrintNode((const VhdlTreeNode *)items->At(i), out, level);
}

void OpenLine(const VhdlTreeNode &node, std::ostream &out, unsigned level)
{
    out << VhdlNode::PrintLevel(level);
    VhdlTreeNode::PrettyPrintPreComments(&node, out, level, 0);
}

void CloseLine(const VhdlTreeNode &node, std::ostream &out) { VhdlTreeNode::PrettyPrintPostComments(&node, out, 1); }

void EndLine(const char *text, std::ostream &out, unsigned level)
{
    out << VhdlNode::PrintLevel(level) << text;
    VhdlTreeNode::NewLine(out);
}

bool HasPostComments(const VhdlTreeNode &node)
{
    const Array *comments = node.GetComments();
    const unsigned line = LineFile::LineNumber(node.Linefile());
    for (unsigned i = 0; comments && i < comments->Size(); i++) {
        const VhdlCommentNode *comment = (const VhdlCommentNode *)comments->At(i);
        if (comment && LineFile::LineNumber(comment->Linefile()) >= line) return true;
    }
    return false;
}

void EndConstruct(const char *text, const VhdlTreeNode &node, std::ostream &out, unsigned level)
{
    out << VhdlNode::PrintLevel(level) << text;
    VhdlTreeNode::PrettyPrintPostComments(&node, out, 1);
}

}  // namespace vhdl_print

using namespace vhdl_print;

char *VhdlTreeNode::PrettyPrintToString(const VhdlTreeNode *node)
{
    std::ostringstream text;
    BeginUnitPrint();
    if (node) node->PrettyPrint(text, 0);
    return Strings::dup(text.str().c_str());
}

void VhdlTreeNode::PrettyPrintPreComments(const VhdlTreeNode *node, std::ostream &out, unsigned level,
                                          unsigned newline_first)
{
    const Array *comments = node ? node->GetComments() : nullptr;
    if (!comments) return;
    const unsigned line = LineFile::LineNumber(node->_linefile);
    unsigned first = 1;
    for (unsigned i = 0; i < comments->Size(); i++) {
        const VhdlCommentNode *comment = (const VhdlCommentNode *)comments->At(i);
        if (!comment || LineFile::LineNumber(comment->_linefile) >= line) continue;
        if (first && newline_first) NewLine(out) << PrintLevel(level);
        first = 0;
        if (comment->GetText()) out << comment->GetText();
        if (comment->IsBlockComment()) NewLine(out);
        out << PrintLevel(level);
    }
}

void VhdlTreeNode::PrettyPrintPostComments(const VhdlTreeNode *node, std::ostream &out, unsigned newline_if_none)
{
    const Array *comments = node ? node->GetComments() : nullptr;
    unsigned printed = 0;
    const unsigned line = node ? LineFile::LineNumber(node->_linefile) : 0;
    for (unsigned i = 0; comments && i < comments->Size(); i++) {
        const VhdlCommentNode *comment = (const VhdlCommentNode *)comments->At(i);
        if (!comment || LineFile::LineNumber(comment->_linefile) < line) continue;
        out << " " << (comment->GetText() ? comment->GetText() : "");
        printed = 1;
    }
    if (!printed && newline_if_none) NewLine(out);
}

void VhdlTreeNode::PrettyPrintCommaList(const Array *list, std::ostream &out, unsigned level, unsigned *counter)
{
    // Read at each list: a change between prints takes effect at the next one.
    unsigned limit = (unsigned)RuntimeVariables::GetInt("vhdl_print_max_comma_list_count");
    if (!limit) limit = 1;
    unsigned newline_first = 1;
    if (counter && limit == 1) {
        NewLine(out) << PrintLevel(level);
        newline_first = 0;
    }
    for (unsigned i = 0; list && i < list->Size(); i++) {
        if (i) {
            out << ", ";
            if (counter && ++*counter % limit == 0) {
                NewLine(out) << PrintLevel(level);
                newline_first = 0;
            }
        }
        const VhdlTreeNode *element = (const VhdlTreeNode *)list->At(i);
        if (!element) {
            out << "open";
            continue;
        }
        PrettyPrintPreComments(element, out, level, newline_first);
        PrintNode(element, out, level);
        const Array *comments = element->GetComments();
        const unsigned line = LineFile::LineNumber(element->_linefile);
        for (unsigned j = 0; comments && j < comments->Size(); j++) {
            const VhdlCommentNode *comment = (const VhdlCommentNode *)comments->At(j);
            if (comment && LineFile::LineNumber(comment->_linefile) >= line && comment->GetText())
                out << " " << comment->GetText();
        }
    }
}

std::ostream &VhdlTreeNode::NewLine(std::ostream &out)
{
    out << "\n" << std::flush;
    return out;
}
