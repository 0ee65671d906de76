// The resolution walk: a visitor that records every reference of a tree with its target.
#include "resolution_walk.h"

#include "Array.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriStatement.h"
#include "VeriVisitor.h"

namespace {

// Collects one record per reference while the tree is walked. Each Visit override records first
// and then calls the base method, which carries the walk on; leaving out that call would lose the
// references further down. Records therefore appear with a parent before its children.
class Lister : public VeriVisitor {
public:
    std::vector<ResolvedReference> refs;

    // A null id is recorded too, so a reference without a target stays visible in the list.
    void Add(const VeriTreeNode *node, const VeriIdDef *id, const std::string &what) { refs.push_back({node, id, what}); }
    static std::string Text(const char *name) { return name ? name : ""; }
    // A null array adds nothing, while a null element still gets a record, with an empty name, so
    // positions in the list are kept.
    void AddIds(const VeriTreeNode *node, const Array *ids, const std::string &what)
    {
        for (unsigned i = 0; ids && i < ids->Size(); i++) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(ids->At(i));
            Add(node, id, what + " " + Text(id ? id->Name() : nullptr));
        }
    }

    void VisitIdRef(VeriIdRef &node) override
    {
        Add(&node, node.GetId(), "IdRef " + Text(node.GetName()));
        VeriVisitor::VisitIdRef(node);
    }
    // Gives two records, one for each id the node holds. Both carry the suffix text, so only the
    // label tells them apart.
    void VisitSelectedName(VeriSelectedName &node) override
    {
        Add(&node, node.GetSuffixId(), "SelectedName.prefix " + Text(node.GetSuffix()));
        Add(&node, node.GetId(), "SelectedName " + Text(node.GetSuffix()));
        VeriVisitor::VisitSelectedName(node);
    }
    void VisitIndexedId(VeriIndexedId &node) override
    {
        Add(&node, node.GetId(), "IndexedId " + Text(node.GetName()));
        VeriVisitor::VisitIndexedId(node);
    }
    void VisitIndexedMemoryId(VeriIndexedMemoryId &node) override
    {
        Add(&node, node.GetId(), "IndexedMemoryId " + Text(node.GetName()));
        VeriVisitor::VisitIndexedMemoryId(node);
    }
    void VisitTypeRef(VeriTypeRef &node) override
    {
        Add(&node, node.GetId(), "TypeRef " + Text(node.GetName()));
        VeriVisitor::VisitTypeRef(node);
    }
    void VisitJumpStatement(VeriJumpStatement &node) override
    {
        // Unlike the name references, a jump without a target is left out instead of being listed
        // as unresolved.
        if (node.GetJumpTarget()) Add(&node, node.GetJumpTarget(), "JumpStatement.target");
        VeriVisitor::VisitJumpStatement(node);
    }
    void VisitGenVarAssign(VeriGenVarAssign &node) override
    {
        Add(&node, node.GetId(), "GenVarAssign " + Text(node.GetGenVarName()));
        VeriVisitor::VisitGenVarAssign(node);
    }
    void VisitModuleInstantiation(VeriModuleInstantiation &node) override
    {
        AddIds(&node, node.GetInstances(), "ModuleInstantiation.inst");
        VeriVisitor::VisitModuleInstantiation(node);
    }
    void VisitDataDecl(VeriDataDecl &node) override
    {
        AddIds(&node, node.GetIds(), "DataDecl.id");
        VeriVisitor::VisitDataDecl(node);
    }
    void VisitAnsiPortDecl(VeriAnsiPortDecl &node) override
    {
        AddIds(&node, node.GetIds(), "AnsiPortDecl.id");
        VeriVisitor::VisitAnsiPortDecl(node);
    }
    void VisitModule(VeriModule &node) override
    {
        Add(&node, node.GetId(), "Module.id");
        AddIds(&node, node.GetPorts(), "Module.port");
        AddIds(&node, node.GetParameters(), "Module.parameter");
        VeriVisitor::VisitModule(node);
    }
    // Labels can sit on many kinds of statement, so they are picked up in this common hook instead
    // of in one override per kind. Items that are not statements are skipped.
    void PreVisitChildren(VeriTreeNode *node) override
    {
        if (const VeriModuleItem *item = dynamic_cast<const VeriModuleItem *>(node))
            if (item->IsStatement() && item->GetLabel()) Add(node, item->GetLabel(), "Statement.label");
    }
};

} // namespace

// The cast is needed because Accept takes a non-const node; the lister itself only reads. A null
// node gives an empty list. The records hold plain pointers into the tree, so they must not be
// used after it is deleted.
std::vector<ResolvedReference> ListReferences(const VeriTreeNode *node)
{
    Lister lister;
    if (node) const_cast<VeriTreeNode *>(node)->Accept(lister);
    return lister.refs;
}

// Writes one line per record in walk order, for example "IdRef a -> a", or "IdRef a -> -" when the
// target or its name is null. Two walks can then be compared as text, without comparing pointers.
std::string ResolutionWalkText(const VeriTreeNode *node)
{
    std::string text;
    for (const ResolvedReference &ref : ListReferences(node))
        text += ref.what + " -> " + (ref.id && ref.id->Name() ? ref.id->Name() : "-") + "\n";
    return text;
}
