// The port-interface XML of a set of HDL files.
#include "hdlx2_ipxact_printer.h"

#include <strings.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "cfg.h"
#include "hdl_file_sort.h"
#include "hdlx2_analyzer_impl.h"
#include "hdlx2_msg_handler_auto.h"
#include "hdlx2_utility.h"
#include "hdlx2_vhdl_units.h"
#include "main_env.h"
#include "veri_file.h"
#include "vhdl_file.h"

// Builds one XML document describing the ports of the design units in a list of HDL files.
// dump_xml writes the header, then passes each existing Verilog, SystemVerilog or VHDL file to the
// dumper for its language. A dumper analyses the file into the work library, picks the unit whose
// name equals the base name of the path, and streams that unit's ports straight to the output. The
// small writers open and close elements separately, so their calls must be nested in the right
// order. The VHDL path also depends on standard libraries, which are loaded on first use and
// tracked by a file-wide flag.
static MEM_INITIALIZER s_mem_initializer("HDLX2");

namespace {

using PORTS = new_dravik::HDLX2_DUMP_HDL_PORT_INTERFACE;

constexpr int kStandardLibraryMissing = 13257;

// Shared by all dumps in the process. While it is true the VHDL path skips loading;
// hdlx2_pdiff_forget_standard_libraries resets it.
bool s_standard_libraries_loaded = false;

// Text for an attribute value or element content.
std::string Escaped(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    // Each input character is looked at once, so the ampersand of an entity just produced is not
    // escaped again: a<b becomes a&lt;b. Apostrophes pass through unchanged, which is why
    // attribute values built from this text must stay in double quotes.
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Both dumpers share these direction codes. Zero, meaning no direction was found, falls to the
// default, so such a port is still listed, as unknown.
const char *DirectionName(int direction)
{
    switch (direction) {
    case 1: return PORTS::S_INPUT_DIRECTION();
    case 2: return PORTS::S_OUTPUT_DIRECTION();
    case 3: return PORTS::S_INOUT_DIRECTION();
    default: return PORTS::S_UNKNOWN_DIRECTION();
    }
}

// Leaves the ports element open for the port lines that follow; ClosePorts ends it. The language
// name is wrapped in literal double quotes inside the element content.
void WriteUnitHead(std::ostream &out, const std::string &unit, int type)
{
    out << "\t\t<" << PORTS::X_MODULE() << ">" << Escaped(unit) << "</" << PORTS::X_MODULE() << ">\n";
    out << "\t\t<" << PORTS::X_LANGUAGE() << ">\"" << Escaped(fio_get_file_type_name(type)) << "\"</"
        << PORTS::X_LANGUAGE() << ">\n";
    out << "\t\t<" << PORTS::X_PORTS() << ">\n";
}

// Leaves the port element open so that a range or a type can be nested in it; ClosePort must
// follow. The direction is not escaped because callers pass one of the fixed names from
// DirectionName.
void WritePortLine(std::ostream &out, const std::string &name, const char *direction, bool scalar)
{
    out << "\t\t\t<" << PORTS::X_PORT() << " " << PORTS::X_NAME() << "=\"" << Escaped(name) << "\" "
        << PORTS::X_DIRECTION() << "=\"" << direction << "\" " << PORTS::X_IS_SCALAR() << "=\""
        << (scalar ? "true" : "false") << "\" >\n";
}

// The bounds keep their declared order and are not sorted: [7:0] gives left 7 and right 0, while
// [0:7] gives left 0 and right 7.
void WriteRange(std::ostream &out, long left, long right)
{
    out << "\t\t\t\t<" << PORTS::X_RANGE() << " " << PORTS::X_LEFT_INDEX() << "=\"" << left << "\" "
        << PORTS::X_RIGHT_INDEX() << "=\"" << right << "\" />\n";
}

void ClosePort(std::ostream &out) { out << "\t\t\t</" << PORTS::X_PORT() << ">\n"; }
void ClosePorts(std::ostream &out) { out << "\t\t</" << PORTS::X_PORTS() << ">\n"; }

// Feeds each result of base() into the next round, and zero rounds would return the path
// unchanged. The Verilog dumper asks for two rounds and the VHDL dumper for three, so the count
// decides which name a unit must match.
std::string BaseOf(const std::string &path, unsigned times)
{
    std::string base = path;
    for (unsigned i = 0; i < times; i++) base = FIO_PATH(base).base();
    return base;
}

bool hdlx2_pdiff_dump_verilog_ports(const std::string &path, unsigned mode, int type, std::ostream &out)
{
    // A parse failure returns before anything is written, so the file element stays empty.
    if (!veri_file::Analyze(path.c_str(), mode, "work", 2)) return false;
    hdlx2_debug_line(MSG_D_LEVEL_2, "Succesfully parsed file %s", path.c_str());
    const std::string base = BaseOf(path, 2);
    VeriModule *unit = nullptr;
    MapIterator units;
    for (units.First(veri_file::GetModuleTable("work")); MapItem *item = units.Item(); units.Next()) {
        VeriModule *candidate = static_cast<VeriModule *>(const_cast<void *>(item->Value()));
        // A null entry or a nameless module is compared as an empty string, because strcasecmp
        // must not be given a null pointer.
        const char *name = candidate && candidate->Name() ? candidate->Name() : "";
        hdlx2_debug_line(MSG_D_LEVEL_2, "Comparing Verilog module %s found in file to  file base %s ..", name, base.c_str());
        // Case is ignored, so a base name of top finds a module called Top. The first match in
        // table order wins.
        if (strcasecmp(name, base.c_str()) == 0) {
            unit = candidate;
            break;
        }
    }
    if (!unit) {
        hdlx2_debug_line(MSG_D_LEVEL_2, "Error - Did not find module %s in file %s", base.c_str(), path.c_str());
        return false;
    }
    hdlx2_debug_line(MSG_D_LEVEL_2, "FOUND MODULE %s in file %s ", unit->Name(), path.c_str());
    // Uses the module's own spelling, which may differ in case from the file name.
    WriteUnitHead(out, unit->Name(), type);
    hdlx2_debug_line(MSG_D_LEVEL_2, "Starting on extracting ports...");
    const Array *ports = unit->GetPorts();
    // A module without a port list skips the loop and gets an empty ports element.
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        if (!port) continue;
        const std::string name = port->Name() ? port->Name() : "";
        int direction = port->IsInput() ? 1 : port->IsOutput() ? 2 : port->IsInout() ? 3 : 0;
        if (!direction) hdlx2_debug_line(MSG_D_LEVEL_2, "Could not extract port direction for port %s", name.c_str());
        const VeriDataType *data_type = port->GetEffectiveDataType();
        if (!data_type) hdlx2_debug_line(MSG_D_LEVEL_2, "Warning - assume that %s is a one-bit wire port", name.c_str());
        // Only packed dimensions make a port a vector here. A port with no data type or no packed
        // range takes the scalar branch.
        const VeriRange *range = data_type ? data_type->GetPackedDimensions() : nullptr;
        if (range) {
            const VeriExpression *left = range->GetLeft();
            const VeriExpression *right = range->GetRight();
            if (!left) {
                hdlx2_debug_line(MSG_D_LEVEL_2, "Error - could not get left range expr of port %s", name.c_str());
                return false;
            }
            if (!right) {
                hdlx2_debug_line(MSG_D_LEVEL_2, "Error - could not get right range expr of port %s", name.c_str());
                return false;
            }
            // The bounds are written as evaluated integers, not as the source text of their
            // expressions.
            const int left_value = left->Integer();
            const int right_value = right->Integer();
            hdlx2_debug_line(MSG_D_LEVEL_2, "Found VEC port %s with range [ %d : %d ", name.c_str(), left_value, right_value);
            WritePortLine(out, name, DirectionName(direction), false);
            WriteRange(out, left_value, right_value);
        } else {
            hdlx2_debug_line(MSG_D_LEVEL_2, "Found Scalar Port %s", name.c_str());
            WritePortLine(out, name, DirectionName(direction), true);
        }
        ClosePort(out);
    }
    ClosePorts(out);
    hdlx2_debug_line(MSG_D_LEVEL_2, "Done extracting ports..");
    // Empties the module table so that the next Verilog file is not matched against these modules.
    // It has to come after the last use of unit and its ports, which belong to the parsed modules.
    veri_file::RemoveAllModules();
    return true;
}

void hdlx2_pdiff_load_vhdl_standard_libraries()
{
    if (s_standard_libraries_loaded) return;
    // Set before the work starts, so the load is attempted once even if some library files turn
    // out to be missing.
    s_standard_libraries_loaded = true;
    std::vector<new_dravik::STANDARD_LIBRARY_FILE> files;
    new_dravik::collect_standard_library_files(gen_get_library_path(2), files, false);
    for (const new_dravik::STANDARD_LIBRARY_FILE &file : files) {
        // Files marked edition 1 or 3 are left out; those with any other edition value are
        // registered.
        if (file.edition == 1 || file.edition == 3) continue;
        // A missing library file is reported to the host and skipped, and the remaining files are
        // still loaded.
        if (!FIO_FILE_SYSTEM::exists(FIO_PATH(file.path))) {
            new_dravik::post_host_error(kStandardLibraryMissing,
                                        "Can't find standard library file \"%1!s!\"/EHDLX2_VHDL_STANDARD_LIBRARY_MISSING",
                                        {msg_arg(file.path.c_str())});
            continue;
        }
        hdl_file_sort::RegisterFile(file.path.c_str(), file.library.c_str(), 0);
    }
    // Runs once after the loop, so the whole set is registered before analysis begins and library
    // files can depend on one another.
    new_dravik::analyze_registered_vhdl_files(false);
}

bool hdlx2_pdiff_dump_vhdl_ports(const std::string &path, int type, std::ostream &out)
{
    hdlx2_debug_line(MSG_D_LEVEL_2, "Analyzing standard libraries in language version VHDL 93");
    // Must precede the analysis of the user's file, whose port types usually come from libraries
    // such as IEEE.
    hdlx2_pdiff_load_vhdl_standard_libraries();
    if (!vhdl_file::Analyze(path.c_str(), "work", 0)) return false;
    const std::string base = BaseOf(path, 3);
    const HDLX2_VHDL_UNIT *entity = nullptr;
    // The entity pointer chosen below points into this vector, so the vector must stay alive and
    // unchanged until the ports have been written.
    const std::vector<HDLX2_VHDL_UNIT> units = hdlx2_vhdl_library_units(vhdl_file::GetWorkLib());
    for (const HDLX2_VHDL_UNIT &unit : units) {
        // Library units that are not entities declare no ports of their own to list, so they are
        // passed over even if their name matches.
        if (!unit.entity) continue;
        hdlx2_debug_line(MSG_D_LEVEL_2, "Comparing VHDL entity %s found in file to file base %s ..", unit.name.c_str(),
                         base.c_str());
        if (strcasecmp(unit.name.c_str(), base.c_str()) == 0) {
            entity = &unit;
            break;
        }
    }
    if (!entity) {
        hdlx2_debug_line(MSG_D_LEVEL_2, "error! Did not find any entity decl in file %s", path.c_str());
        return false;
    }
    hdlx2_debug_line(MSG_D_LEVEL_2, "Found VHDL entity name %s", entity->name.c_str());
    WriteUnitHead(out, entity->name, type);
    for (const HDLX2_VHDL_PORT &port : hdlx2_vhdl_entity_ports(*entity)) {
        if (!port.direction)
            hdlx2_debug_line(MSG_D_LEVEL_2, "Could not extract VHDL port direction for port %s", port.name.c_str());
        if (port.is_array) {
            WritePortLine(out, port.name, DirectionName(port.direction), false);
            hdlx2_debug_line(MSG_D_LEVEL_2, "Found Array type port %s", port.name.c_str());
            // A range element holds a single left and right pair, so only one-dimensional arrays
            // can be described; any other count ends the dump of this file with false.
            if (port.dimensions != 1) {
                hdlx2_debug_line(MSG_D_LEVEL_2, "Found a VHDL array with unsupported dimension( %d ) ", port.dimensions);
                return false;
            }
            if (!port.has_range) {
                hdlx2_debug_line(MSG_D_LEVEL_2, "Err - cannot extract range even though port %s is identified as a vector!",
                                 port.name.c_str());
                return false;
            }
            // An absent bound is written as -1. atol reads the leading integer of the text, so "7"
            // gives 7, while text that does not start with a number gives 0.
            const long left = port.left ? std::atol(port.left->c_str()) : -1;
            const long right = port.right ? std::atol(port.right->c_str()) : -1;
            hdlx2_debug_line(MSG_D_LEVEL_2, "Adding VHDL port dimensions: %d and %d for %s", left, right, port.name.c_str());
            WriteRange(out, left, right);
        } else {
            hdlx2_debug_line(MSG_D_LEVEL_2, "Found VHDL Scalar Port %s", port.name.c_str());
            WritePortLine(out, port.name, DirectionName(port.direction), true);
        }
        // Applies to scalars and arrays alike; for an array the type follows the range inside the
        // same port element.
        if (port.type_name)
            out << "\t\t\t\t<" << PORTS::X_VHDL_PORT_TYPE() << ">" << Escaped(*port.type_name) << "</"
                << PORTS::X_VHDL_PORT_TYPE() << ">\n";
        ClosePort(out);
    }
    ClosePorts(out);
    return true;
}

}  // namespace

// Only clears the flag and unloads nothing itself; the next VHDL dump registers and analyses the
// standard libraries again.
void hdlx2_pdiff_forget_standard_libraries() { s_standard_libraries_loaded = false; }

namespace new_dravik {

bool HDLX2_DUMP_HDL_PORT_INTERFACE::dump_xml(const std::vector<std::pair<std::string, FIO_FILE_TYPE>> &files,
                                             const std::string &output_path)
{
    hdlx2_debug_line(MSG_D_LEVEL_2, "Calling dump_xml ...");
    hdlx2_init_message_translation();
    // Parser messages are suppressed unless the configuration switch is on; the setting is read
    // once so that begin and end agree.
    const bool quiet = !cfg_is_on("hdlx2_pdiff_enable_parser_messages", false);
    if (quiet) MessagePrinter::BeginSuppression();
    // Each return below goes through this helper, so a started suppression is ended exactly once.
    // A new exit path must use it too, or messages would stay suppressed for later work.
    auto end = [quiet](bool result) {
        if (quiet) MessagePrinter::EndSuppression();
        return result;
    };
    std::mervel_ofstream out(output_path.c_str(), std::ios_base::out, 64);
    if (out.fail() || out.bad()) {
        hdlx2_debug_line(MSG_D_LEVEL_2, "Error - Can't create file %s ", output_path.c_str());
        return end(false);
    }
    out << "<" << X_KALVANE() << " version=\"" << Escaped(ver_get_full_version()) << "\"/>\n";
    out << "<" << X_GENERATION_TIME() << ">" << Escaped(gen_get_current_date_and_time()) << "</" << X_GENERATION_TIME()
        << ">\n";
    out << "<" << X_PORT_DIFF_INFO() << ">\n";
    bool result = true;
    for (const auto &[path, type] : files) {
        hdlx2_debug_line(MSG_D_LEVEL_2, "file name: %s type: %s", path.c_str(), fio_get_file_type_name(type));
        // A missing file gets no file element and leaves the result as it was, so a list of
        // missing files alone still returns true.
        if (!FIO_FILE_SYSTEM::exists(FIO_PATH(path))) {
            hdlx2_debug_line(MSG_D_LEVEL_2, "File %s does not exist", path.c_str());
            continue;
        }
        out << "\t<" << X_FILE() << " " << X_NAME() << "=\"" << Escaped(path) << "\" >\n";
        if (type == FIO_FILE_TYPE_VERILOG || type == FIO_FILE_TYPE_SYSTEMVERILOG) {
            hdlx2_debug_line(MSG_D_LEVEL_2, "Initiating VERILOG parse of file %s", path.c_str());
            // Both Verilog types share one dumper and differ only in the language mode given to
            // the parser and the type name written out.
            result = hdlx2_pdiff_dump_verilog_ports(path, type == FIO_FILE_TYPE_VERILOG ? VERILOG_2K : SYSTEM_VERILOG,
                                                    type, out);
        } else if (type == FIO_FILE_TYPE_VHDL) {
            hdlx2_debug_line(MSG_D_LEVEL_2, "Initiating VHDL parse of file %s", path.c_str());
            result = hdlx2_pdiff_dump_vhdl_ports(path, type, out);
        }
        // Written whether or not the dumper succeeded, and a failed file does not stop the loop:
        // results of false then true make the whole call return true.
        out << "\t</" << X_FILE() << ">\n";
    }
    out << "</" << X_PORT_DIFF_INFO() << ">\n";
    out.close();
    return end(result);
}

}  // namespace new_dravik
