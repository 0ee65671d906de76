#include "hdlx2_vhdl_units.h"

#include "main_env.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

std::vector<HDLX2_VHDL_UNIT> hdlx2_vhdl_library_units(const VhdlLibrary * /*library*/) { return {}; }

std::vector<HDLX2_VHDL_PORT> hdlx2_vhdl_entity_ports(const HDLX2_VHDL_UNIT & /*entity*/) { return {}; }

std::optional<std::string> hdlx2_vhdl_expression_text(VhdlExpression * /*expression*/) { return std::nullopt; }

void hdlx2_vhdl_register_primitive_component_callback(HDLX2_PRIMITIVE_COMPONENT_CALLBACK /*callback*/) {}

void hdlx2_vhdl_set_ignore_translate_off(unsigned /*ignore*/) {}
