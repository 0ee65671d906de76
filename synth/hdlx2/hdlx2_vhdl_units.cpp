/*
 * Copies facts about parsed VHDL out of the kernel's tree into plain structs, and passes two
 * settings on to vhdl_file. A caller lists a library with hdlx2_vhdl_library_units and hands an
 * entity from that list to hdlx2_vhdl_entity_ports, which follows the stored unit pointer back
 * into the tree. Names and bounds are strings of their own, but the unit pointer is borrowed, so
 * the tree must still exist when the ports are read.
 */
#include "hdlx2_vhdl_units.h"

#include <sstream>

#include "Array.h"
#include "Map.h"
#include "VhdlDeclaration.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlUnits.h"
#include "main_env.h"
#include "vhdl_file.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

namespace {

// A null node gives no value, while a node that prints nothing gives an empty string; callers can
// tell the two apart.
std::optional<std::string> PrintedText(const VhdlTreeNode *node)
{
    if (!node) return std::nullopt;
    std::ostringstream text;
    node->PrettyPrint(text, 0);
    return text.str();
}

}  // namespace

std::vector<HDLX2_VHDL_UNIT> hdlx2_vhdl_library_units(const VhdlLibrary *library)
{
    std::vector<HDLX2_VHDL_UNIT> units;
    MapIterator iter;
    for (iter.First(library ? library->GetPrimUnits() : nullptr); MapItem *item = iter.Item(); iter.Next()) {
        auto *unit = static_cast<VhdlPrimaryUnit *>(const_cast<void *>(item->Value()));
        if (!unit) continue;
        const VhdlIdDef *id = unit->GetUnitId();
        HDLX2_VHDL_UNIT entry;
        entry.unit = unit;
        entry.name = unit->Name();
        entry.serial = unit->GetSerial();
        // A unit without an identifier is still listed, with location 0 and both kind flags false.
        // Two false flags therefore mean "neither kind or not known".
        entry.location = id ? id->Linefile() : 0;
        entry.entity = id && id->IsEntity();
        entry.configuration = id && id->IsConfiguration();
        entry.converted_from_verilog = unit->IsConvertedFromVerilog();
        units.push_back(std::move(entry));
    }
    return units;
}

std::vector<HDLX2_VHDL_PORT> hdlx2_vhdl_entity_ports(const HDLX2_VHDL_UNIT &entity)
{
    std::vector<HDLX2_VHDL_PORT> ports;
    const Array *clause = entity.unit ? entity.unit->GetPortClause() : nullptr;
    for (unsigned i = 0; clause && i < clause->Size(); i++) {
        const auto *decl = static_cast<const VhdlDeclaration *>(clause->At(i));
        const Array *ids = decl ? decl->GetIds() : nullptr;
        // One declaration can carry several identifiers: "a, b : in bit" yields two ports, in the
        // order written.
        for (unsigned j = 0; ids && j < ids->Size(); j++) {
            const auto *id = static_cast<const VhdlIdDef *>(ids->At(j));
            if (!id) continue;
            HDLX2_VHDL_PORT port;
            port.name = id->Name() ? id->Name() : "";
            port.direction = id->IsInput() ? 1 : id->IsOutput() ? 2 : id->IsInout() ? 3 : 0;
            port.is_array = id->HasArrayType();
            port.dimensions = id->NumOfDimensions();
            // Only the first dimension is read. For bit_vector(7 downto 0) left holds the 7 and
            // right the 0; the bounds are stored by position, and whether the range was "to" or
            // "downto" is not recorded.
            if (const VhdlDiscreteRange *range = port.is_array ? id->GetIndexRange(0) : nullptr) {
                port.has_range = true;
                port.left = PrintedText(range->GetLeft());
                port.right = PrintedText(range->GetRight());
            }
            // No value means the identifier has no type; an empty string means a type without a
            // name.
            if (const VhdlIdDef *type = id->Type()) port.type_name = type->Name() ? type->Name() : "";
            ports.push_back(std::move(port));
        }
    }
    return ports;
}

std::optional<std::string> hdlx2_vhdl_expression_text(VhdlExpression *expression) { return PrintedText(expression); }

void hdlx2_vhdl_register_primitive_component_callback(HDLX2_PRIMITIVE_COMPONENT_CALLBACK callback)
{
    vhdl_file::RegisterPrimitiveComponentCallback(callback);
}

void hdlx2_vhdl_set_ignore_translate_off(unsigned ignore) { vhdl_file::SetIgnoreTranslateOff(ignore); }
