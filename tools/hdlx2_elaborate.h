// --elaborate of the host program: RTL elaboration of the top units, the netlists written
// with -o and counted with --stats.
#pragma once

#include <string>
#include <vector>

// Elaborates each top (none given: the top units the listing shows) from library; writes
// the netlists to output when it is not empty and prints the counts when stats is set.
// False after an error (nothing is written then).
bool ElaborateTops(const std::vector<std::string> &tops, const std::string &library, const std::string &output,
                   bool stats);
