// --elaborate of the host program: RTL elaboration of the top units, the netlists written
// with -o and counted with --stats.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Elaborates each top (none given: the top units the listing shows) from library with the
// parameter overrides (name, Verilog value text); writes each top's netlist and all below it
// to output when it is not empty, prints the counts when stats is set and the instance tree
// when hier is set. Through the hierarchy tree, the tree is read from restore_tree when that
// is given and usable, and written to save_tree when that is given. False after an error
// (nothing is written then; a refused restore_tree is an error, the netlists are written).
bool ElaborateTops(const std::vector<std::string> &tops, const std::string &library,
                   const std::vector<std::pair<std::string, std::string>> &overrides, const std::string &output,
                   bool stats, bool hier, const std::string &save_tree = {}, const std::string &restore_tree = {});

// The names of the top units the listing shows, as the library holds them now.
std::vector<std::string> TopUnitNames();

// Builds the hierarchy tree of the tops (none given: the top units the listing shows) with
// the overrides, prints one "node ..." line per child-map entry and deletes it. False when
// the tree could not be built. The tree is read from restore_tree instead when that is given
// and usable (built when not), and written to save_tree when that is given.
bool PrintHierarchyTree(const std::vector<std::string> &tops, const std::string &library,
                        const std::vector<std::pair<std::string, std::string>> &overrides,
                        const std::string &save_tree = {}, const std::string &restore_tree = {});
