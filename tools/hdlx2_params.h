// --param-values of the host program: the values of the parameters of top units.
#ifndef HDLX2_TOOL_PARAMS_H
#define HDLX2_TOOL_PARAMS_H

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Evaluates every parameter of each named unit of the library, in declaration order, and
// prints one line per parameter on standard output:
//   param NAME W BITS          a value with bits (W its width, BITS most significant first)
//   param NAME real R          a real (R reads back to the same double)
//   param NAME string "TEXT"   the value of a string parameter
//   param NAME value IMAGE     any other value
//   param NAME none            no value
// Answers false (after a message on standard error) when a unit is not in the library.
bool PrintParameterValues(const std::vector<std::string> &tops, const std::string &library);

// Statically elaborates the named units of the library (without names, every top of the
// analysed design) in one elaboration with their instance trees (generates expanded, instance
// and gate arrays broken up); answers false for a unit not found (after a message on standard
// error) or an elaboration error.
// -G values (NAME, VALUE text) go to every top that declares NAME; a value that does not read
// as an expression sets *usage_error (may be null).
bool ElaborateStaticTops(const std::vector<std::string> &tops, const std::string &library,
                         const std::vector<std::pair<std::string, std::string>> &overrides = {},
                         bool *usage_error = nullptr);

// After a successful static elaboration, --param-values prints "unit NAME" and its parameter
// lines for every unit of the design (tops first, then in instantiation order, each once), and
// --print writes the packages, compilation units and those units of the library only.
bool HasElaboratedDesign();
void PrintElaboratedDesign(std::ostream &out, const std::string &library);
// After a successful static elaboration of VHDL tops: their design joins the one printed (the
// Verilog units they instantiate, then the VHDL units of the work library they use).
void NoteVhdlElaboratedDesign();

#endif
