// Test harness for written netlists: builds small user netlists, writes them with the
// Verilog writer and compares written forms by exhaustive Icarus simulation; the tool
// runs and Yosys proofs come from the shared harness.
#ifndef HDLX2_TEST_NETLIST_EQUIV_HELPERS_H
#define HDLX2_TEST_NETLIST_EQUIV_HELPERS_H

#include <string>
#include <vector>

#include "shared/equiv_helpers.h"

class Array;
class Net;
class Netlist;

// Resets the netlist database, the runtime variables and the message printer.
void ResetDatabaseForTest();

// A new user netlist named name (cell and view) in the library "work".
Netlist *NewUserNetlist(const char *name);
// A port bus of width ports with one net each; the nets most significant first (owned by
// the caller as an Array). direction: 1 input, 2 output.
Array *AddBusPorts(Netlist *netlist, const char *name, unsigned width, unsigned direction);
// One scalar port with its net.
Net *AddScalarPort(Netlist *netlist, const char *name, unsigned direction);

// Writes the netlist (and what it instantiates) with full simulation on or off.
bool WriteVerilog(Netlist *top, const std::string &path, unsigned full_simulation);

// Exhaustive simulation: every input combination of top (at most 16 input bits) is
// applied to gold and to gate, and the printed outputs must agree.
bool SimulationEqual(const ToolDir &dir, Netlist *top, const std::string &gold, const std::string &gate,
                     std::string *log);

#endif
