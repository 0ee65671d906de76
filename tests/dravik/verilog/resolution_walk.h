// The resolution walk of a parse tree, for tests: every reference the tree holds (names,
// selected, indexed and scoped names, type references, port, parameter and instance
// lists, declared identifiers, labels and jump targets) with the identifier it resolves
// to, in visitor order.
#pragma once

#include <string>
#include <vector>

class VeriTreeNode;
class VeriIdDef;

struct ResolvedReference {
    const VeriTreeNode *node;   // the referring node
    const VeriIdDef *id;        // what it resolves to (null: unresolved)
    std::string what;           // "IdRef a", "SelectedName.prefix p", "DataDecl.id x" ...
};

std::vector<ResolvedReference> ListReferences(const VeriTreeNode *node);
// One line per reference: the text of 'what', " -> " and the identifier's name ("-" when
// unresolved).
std::string ResolutionWalkText(const VeriTreeNode *node);
