// The exported printers of design units: the port interfaces of the units of a set of files as
// XML (HDLX2_DUMP_HDL_PORT_INTERFACE), and IP-XACT descriptions (HDLX2_IPXACT_PRINTER, whose
// writers are not built yet).
#ifndef HDLX2_IPXACT_PRINTER_H
#define HDLX2_IPXACT_PRINTER_H

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "fio.h"

namespace new_dravik {

class HDLX2_IPXACT_PRINTER {
public:
    HDLX2_IPXACT_PRINTER() = default;
    HDLX2_IPXACT_PRINTER(const HDLX2_IPXACT_PRINTER &) = default;
    HDLX2_IPXACT_PRINTER &operator=(const HDLX2_IPXACT_PRINTER &) = default;
    HDLX2_IPXACT_PRINTER &operator=(HDLX2_IPXACT_PRINTER &&) = default;

private:
    void *m_state = nullptr;
};

// Writes, for each file, the unit the file is named after (the name compared ignoring case)
// with its ports: name, direction, scalar or vector with its bounds, and for VHDL the type.
// Names, paths and types are written with the XML entities of '&', '<', '>' and '"'.
class HDLX2_DUMP_HDL_PORT_INTERFACE {
public:
    HDLX2_DUMP_HDL_PORT_INTERFACE &operator=(const HDLX2_DUMP_HDL_PORT_INTERFACE &) { return *this; }

    // Files of type 7 (VHDL), 8 (Verilog) and 9 (SystemVerilog); any other type gets an empty
    // file element. The result of the last file analysed (true when none was); false when
    // the output cannot be created.
    static bool dump_xml(const std::vector<std::pair<std::string, FIO_FILE_TYPE>> &files,
                         const std::string &output_path);

    static const char *X_KALVANE() { return "kalvane"; }
    static const char *X_GENERATION_TIME() { return "generation_time"; }
    static const char *X_PORT_DIFF_INFO() { return "ip_port_diff_info"; }
    static const char *X_FILE() { return "file"; }
    static const char *X_MODULE() { return "module"; }
    static const char *X_LANGUAGE() { return "language"; }
    static const char *X_PORTS() { return "ports"; }
    static const char *X_PORT() { return "port"; }
    static const char *X_NAME() { return "name"; }
    static const char *X_IS_SCALAR() { return "is_scalar"; }
    static const char *X_DIRECTION() { return "direction"; }
    static const char *X_RANGE() { return "range"; }
    static const char *X_LEFT_INDEX() { return "left_index"; }
    static const char *X_RIGHT_INDEX() { return "right_index"; }
    static const char *X_VHDL_PORT_TYPE() { return "vhdl_port_type"; }
    static const char *S_INPUT_DIRECTION() { return "input"; }
    static const char *S_OUTPUT_DIRECTION() { return "output"; }
    static const char *S_INOUT_DIRECTION() { return "inout"; }
    static const char *S_UNKNOWN_DIRECTION() { return "unknown"; }

private:
    HDLX2_DUMP_HDL_PORT_INTERFACE() = default;
    ~HDLX2_DUMP_HDL_PORT_INTERFACE() = default;
};

}  // namespace new_dravik

#endif
