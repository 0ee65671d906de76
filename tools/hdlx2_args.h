// The words of hdlx2's command line as real projects' file lists give them. A list named by
// -f FILE (its relative paths taken from the current directory) or -F FILE (taken from the
// list's own directory) stands for its words, in place; lists may name further lists. In a
// list, words are split at blanks, double quotes group (and are dropped), \" is a double quote of
// the word, and "//", "/* */" and "#" begin comments. In lists and on the command line alike,
// $VAR and ${VAR} take the value of the environment variable, +incdir+D1+D2 stands for
// -I D1 -I D2, +define+A=1+B for -D A=1 -D B and +libext+.v+.sv for --libext .v --libext .sv;
// any other +word is warned about and dropped.
#pragma once

#include <string>
#include <vector>

// Expands the command-line words (argv[1..]) into out; answers an error text (a usage error),
// empty on success. Warnings go to standard error.
std::string ExpandCommandLine(int argc, char **argv, std::vector<std::string> &out);
