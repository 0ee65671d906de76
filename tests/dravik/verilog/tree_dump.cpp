// The S-expression dumper of parse trees, a visitor that brackets every node it traverses.
#include "tree_dump.h"

#include <cctype>

#include "Strings.h"
#include "VeriTreeNode.h"
#include "VeriVisitor.h"

namespace {

// Writes one bracketed group per node into a single growing string. Accept starts the walk of the
// node's children, which comes back through TraverseNode for each of them, so a node's closing
// bracket lands after its whole subtree.
class TreeDumper : public VeriVisitor {
public:
    std::string text;

    void TraverseNode(VeriTreeNode *node) override
    {
        if (!node) return;
        // The root meets an empty text and gets no leading blank; a child follows a class name, a
        // fact or a closing bracket and is set off by one.
        if (!text.empty() && text.back() != '(') text += ' ';
        text += '(';
        text += ClassNameOf(node->GetClassId());
        const char *name = nullptr;
        unsigned token = 0;
        char *literal = nullptr;
        GetNodeFacts(*node, &name, &token, &literal);
        if (name) text += std::string(" ") + name;
        if (token) {
            // A token whose text is null or empty is shown by its number, as in " #300".
            const char *shown = VeriNode::PrintToken(token);
            text += shown && *shown ? std::string(" ") + shown : " #" + std::to_string(token);
        }
        if (literal) text += std::string(" ") + literal;
        // The literal belongs to the caller of GetNodeFacts, unlike the name, which is not freed.
        Strings::free(literal);
        node->Accept(*this);
        text += ')';
    }
};

} // namespace

std::string ClassNameOf(unsigned class_id)
{
    switch (class_id) {
#define VERI_CLASS_ID(value, name) \
    case value: return std::string(#name).substr(4);
#include "VeriClassIds.def"
#undef VERI_CLASS_ID
    default: return "?";
    }
}

std::string DumpTree(const VeriTreeNode *node)
{
    if (!node) return "()";
    TreeDumper dumper;
    dumper.TraverseNode(const_cast<VeriTreeNode *>(node));
    return dumper.text;
}

void CollectDumpClasses(const std::string &dump, std::set<std::string> &classes)
{
    for (size_t at = dump.find('('); at != std::string::npos; at = dump.find('(', at + 1)) {
        size_t end = at + 1;
        while (end < dump.size() && (isalnum((unsigned char)dump[end]) || dump[end] == '_')) end++;
        // "()" and "(?" have no name character after the bracket, so they add nothing.
        if (end > at + 1) classes.insert(dump.substr(at + 1, end - at - 1));
    }
}

std::set<std::string> ClassesOutside(const std::set<std::string> &classes)
{
    std::set<std::string> outside;
#define VERI_CLASS_ID(value, name) \
    if (!classes.count(std::string(#name).substr(4))) outside.insert(std::string(#name).substr(4));
#include "VeriClassIds.def"
#undef VERI_CLASS_ID
    return outside;
}
