/*
 * Builds small netlists in the global Libset, writes them out as Verilog and compares two written
 * forms by running both under one generated testbench. A test resets the database, creates a
 * netlist, adds ports with their nets, connects logic and writes the files; the comparison then
 * needs the same top netlist, because the testbench takes its module name, port names and widths
 * from it. The global Libset and the runtime variables are shared state, so a reset discards what
 * earlier tests left there.
 */
#include "netlist_equiv_helpers.h"

#include <sstream>

#include "Array.h"
#include "Cell.h"
#include "DatabaseUtil.h"
#include "Library.h"
#include "Map.h"
#include "Set.h"
#include "Libset.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriWrite.h"

void ResetDatabaseForTest()
{
    Libset::Reset();
    RuntimeVariables::Reset();
    MessagePrinter::SetConsoleOutput(0);
    MessagePrinter::ResetErrorCount();
}

Netlist *NewUserNetlist(const char *name)
{
    // The library is created on the first call after a reset and reused later, so netlists made in
    // one test can instantiate each other within it.
    Library *library = Libset::Global()->GetLibrary("work", 1);
    if (!library) library = Libset::Global()->AddLibrary(new Library("work", 0));
    Cell *cell = library->AddCell(new Cell(name, 0));
    return cell->AddNetlist(new Netlist("rtl", 0));
}

Array *AddBusPorts(Netlist *netlist, const char *name, unsigned width, unsigned direction)
{
    Array *nets = new Array(width);
    // Width 0 yields an empty array and no bus; the range below would otherwise start at -1.
    if (!width) return nets;
    PortBus *bus = netlist->AddPortBus(new PortBus(name, (int)width - 1, 0, direction, 0));
    // Counts down so that index 0 of the array is the top bit: width 4 gives d[3] on net d_3 first
    // and d[0] on d_0 last.
    for (unsigned i = width; i-- > 0;) {
        char *port_name = DbFormat("%s[%u]", name, i);
        char *net_name = DbFormat("%s_%u", name, i);
        Port *port = netlist->AddPort(new Port(port_name, direction, 0));
        bus->AddPort(port);
        Net *net = netlist->AddNet(new Net(net_name, 0));
        net->ConnectPort(port);
        nets->InsertLast(net);
        Strings::free(port_name);
        Strings::free(net_name);
    }
    return nets;
}

Net *AddScalarPort(Netlist *netlist, const char *name, unsigned direction)
{
    Port *port = netlist->AddPort(new Port(name, direction, 0));
    Net *net = netlist->AddNet(new Net(name, 0));
    net->ConnectPort(port);
    return net;
}

bool WriteVerilog(Netlist *top, const std::string &path, unsigned full_simulation)
{
    RuntimeVariables::SetInt("db_verilog_writer_full_simulation", full_simulation);
    VeriWrite writer;
    unsigned ok = writer.WriteNetlistFile(path.c_str(), top);
    // The variable ends at 1 whatever it held before the call, so a setting of 0 doesn't carry
    // over to later writes.
    RuntimeVariables::SetInt("db_verilog_writer_full_simulation", 1);
    return ok != 0;
}

namespace {

// A testbench that applies every input combination of top and prints inputs and outputs.
std::string ExhaustiveBench(Netlist *top, unsigned *input_bits)
{
    std::string decls, connections, inputs, outputs;
    *input_bits = 0;
    Set buses(POINTER_HASH);
    MapIterator iter;
    for (iter.First(top->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
        Port *port = static_cast<Port *>(item->Value());
        PortBus *bus = port->Bus();
        // Each member port leads back to its bus, so only the first one met declares and connects
        // it; a 4-bit input d gives one "reg [3:0] s_d".
        if (bus && !buses.Insert(bus)) continue;
        std::string name = bus ? bus->Name() : port->Name();
        unsigned width = bus ? bus->Size() : 1;
        std::string range = std::string("[") + std::to_string(width - 1) + ":0] ";
        unsigned in = (bus ? bus->GetDir() : port->GetDir()) == DIR_IN;
        decls += std::string(in ? "reg " : "wire ") + range + "s_" + name + ";\n";
        connections += std::string(connections.empty() ? "" : ", ") + "." + name + "(s_" + name + ")";
        std::string &list = in ? inputs : outputs;
        list += std::string(list.empty() ? "" : ", ") + "s_" + name;
        if (in) *input_bits += width;
    }
    std::string bench = "module tb;\n" + decls + "integer i;\n" + top->Owner()->Name() + " dut (" + connections + ");\n";
    bench += std::string("initial begin\n  for (i = 0; i < ") + std::to_string(1u << *input_bits) + "; i = i + 1) begin\n";
    // The concatenation takes the low bits of i, first input highest: with a 2 bits wide and b 1
    // bit, i = 5 (101) sets a = 2 and b = 1.
    if (!inputs.empty()) bench += "    {" + inputs + "} = i;\n";
    // The delay lets combinational outputs settle before printing, and the leading i identifies
    // the failing combination in a logged mismatch.
    bench += "    #1 $display(\"%b %b\", i[15:0], {" + outputs + "});\n  end\n  $finish;\nend\nendmodule\n";
    return bench;
}

} // namespace

bool SimulationEqual(const ToolDir &dir, Netlist *top, const std::string &gold, const std::string &gate,
                     std::string *log)
{
    unsigned bits = 0;
    std::string bench = dir.File(std::string("tb_") + top->Owner()->Name() + ".v");
    WriteFile(bench, ExhaustiveBench(top, &bits));
    if (bits > 16) {
        *log = "too many input bits";
        return false;
    }
    std::string gold_out, gate_out;
    // A nonzero result from compiling or running ends the comparison, with the tool's output as
    // the log.
    if (RunTool(dir.Path(), "iverilog -g2005 -o gold.vvp '" + bench + "' '" + gold + "' && vvp -n gold.vvp", &gold_out))
        return *log = gold_out, false;
    if (RunTool(dir.Path(), "iverilog -g2005 -o gate.vvp '" + bench + "' '" + gate + "' && vvp -n gate.vvp", &gate_out))
        return *log = gate_out, false;
    // An x in the behavioural form (division by zero and the like) matches any value.
    std::istringstream g(gold_out), t(gate_out);
    std::string gl, tl;
    while (std::getline(g, gl)) {
        // If gate prints fewer lines, the missing one counts as empty and so differs from any
        // nonempty gold line.
        if (!std::getline(t, tl)) tl.clear();
        bool same = gl.size() == tl.size();
        // The x allowance is one-sided: gold "1x" accepts gate "10", but gold "10" rejects gate
        // "1x".
        for (size_t i = 0; same && i < gl.size(); i++) same = gl[i] == tl[i] || gl[i] == 'x';
        if (!same) {
            *log = "gold: " + gl + "\ngate: " + tl;
            return false;
        }
    }
    return true;
}
