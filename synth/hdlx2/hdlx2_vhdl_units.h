// What the integration layer reads of analysed VHDL design units: the primary units of a
// library with their kind and location, the ports of an entity, and the printed text of a
// parsed expression.
#ifndef HDLX2_VHDL_UNITS_H
#define HDLX2_VHDL_UNITS_H

#include <optional>
#include <string>
#include <vector>

#include "LineFile.h"

class VhdlExpression;
class VhdlLibrary;
class VhdlPrimaryUnit;

struct HDLX2_VHDL_UNIT {
    VhdlPrimaryUnit *unit = nullptr;
    std::string name;                  // the unit identifier's name
    unsigned long serial = 0;          // never shared by two units of the process
    LineFileWord location = 0;         // the unit identifier's location
    bool entity = false;               // an entity declaration
    bool configuration = false;        // a configuration declaration
    bool converted_from_verilog = false;
};

// The primary units of the library, in the library's order.
std::vector<HDLX2_VHDL_UNIT> hdlx2_vhdl_library_units(const VhdlLibrary *library);

struct HDLX2_VHDL_PORT {
    std::string name;        // lower case unless an extended identifier
    int direction = 0;       // 1 in, 2 out, 3 inout, 0 any other mode
    bool is_array = false;
    unsigned dimensions = 0;
    bool has_range = false;  // the first index range of its subtype indication
    std::optional<std::string> left;   // the bounds as printed VHDL text
    std::optional<std::string> right;
    std::optional<std::string> type_name;
};

// The ports of an entity, in declaration order.
std::vector<HDLX2_VHDL_PORT> hdlx2_vhdl_entity_ports(const HDLX2_VHDL_UNIT &entity);

// Installs the question the VHDL analysis asks whether a component is a primitive.
using HDLX2_PRIMITIVE_COMPONENT_CALLBACK = int (*)(const char *library, const char *component, class Netlist *netlist,
                                                   int has_lpm_type, const char *lpm_type);
void hdlx2_vhdl_register_primitive_component_callback(HDLX2_PRIMITIVE_COMPONENT_CALLBACK callback);

// Whether the VHDL scanner reads translate_off regions as text.
void hdlx2_vhdl_set_ignore_translate_off(unsigned ignore);

// The printed text of an expression that vhdl_file::AnalyzeExpr answered, which is deleted;
// nothing when it has no text.
std::optional<std::string> hdlx2_vhdl_expression_text(VhdlExpression *expression);

#endif
