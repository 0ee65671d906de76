// A parse tree as one S-expression, for tests: every node is "(Class facts children...)",
// the class named without its "Veri" prefix, then the node's name, its token text and its
// literal text where it has them, then its children in the order the visitor walks them.
// A null node gives "()".
#pragma once

#include <set>
#include <string>

class VeriTreeNode;

std::string DumpTree(const VeriTreeNode *node);

// The class name of a class id without its "Veri" prefix ("?" for an unknown id).
std::string ClassNameOf(unsigned class_id);

// The class names a dump holds (its "(Name" openings).
void CollectDumpClasses(const std::string &dump, std::set<std::string> &classes);

// The class names (without "Veri") of every class id the set does not hold.
std::set<std::string> ClassesOutside(const std::set<std::string> &classes);
