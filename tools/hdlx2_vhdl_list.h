// The VHDL part of the host program's unit listing (-l).
#pragma once

// "unit KIND NAME library='LIB' ports=P nodes=N" for every VHDL unit (N: the nodes a default
// visitor walk of the unit reaches, an entity's architectures included), libraries in creation order and
// units in library order, each primary unit followed by its secondary units; then
// "top NAME library='LIB'" for every entity with an architecture that no analysed
// architecture or configuration instantiates or binds.
void ListVhdlUnits();
