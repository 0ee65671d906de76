// The VHDL part of the host program's unit listing (-l).
#pragma once

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

// "unit KIND NAME library='LIB' ports=P nodes=N" for every VHDL unit (N: the nodes a default
// visitor walk of the unit reaches, an entity's architectures included), libraries in creation
// order and units in library order, each primary unit followed by its secondary units. Then "top NAME library='LIB'" for every entity with an architecture that no analysed
// architecture or configuration instantiates or binds and whose name (lower-cased) is not in
// instantiated_elsewhere (the units the Verilog modules instantiate).
void ListVhdlUnits(const std::unordered_set<std::string> &instantiated_elsewhere);
// The names of the units the VHDL architectures and configurations instantiate or bind,
// lower-cased.
std::unordered_set<std::string> VhdlInstantiatedNames();
// The entities "top" lines of the listing name, with their libraries, in listing order.
std::vector<std::pair<std::string, std::string>> VhdlTops(const std::unordered_set<std::string> &instantiated_elsewhere);
