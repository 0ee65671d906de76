// --elaborate of the host program: RTL elaboration of the top units, the netlists written
// with -o and counted with --stats.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Elaborates each top (none given: the top units the listing shows) from library with the
// parameter overrides (name, Verilog value text); writes each top's netlist and all below it
// to output when it is not empty, prints the counts when stats is set and the instance tree
// when hier is set. False after an error (nothing is written then).
bool ElaborateTops(const std::vector<std::string> &tops, const std::string &library,
                   const std::vector<std::pair<std::string, std::string>> &overrides, const std::string &output,
                   bool stats, bool hier);

// Builds the hierarchy tree of the tops (none given: the top units the listing shows) with
// the overrides, prints one "node ..." line per child-map entry and deletes it. False when
// the tree could not be built.
bool PrintHierarchyTree(const std::vector<std::string> &tops, const std::string &library,
                        const std::vector<std::pair<std::string, std::string>> &overrides);
