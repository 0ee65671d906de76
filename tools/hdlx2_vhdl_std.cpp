// The built-in package STANDARD of VHDL: the predefined types, the subtypes NATURAL, POSITIVE
// and DELAY_LENGTH, the function NOW and the attribute FOREIGN, of the edition in force. A
// synthesis host supplies the package to the reader; this program writes its text for the
// edition and analyses it into library "std" before the first VHDL file, unless a file of the
// command line is given into that library.
#include "hdlx2_vhdl_std.h"

#include <cstring>
#include <string>

#include "Message.h"
#include "dravik_stream.h"
#include "hdlx2_std.h"
#include "hdlx2_utility.h"
#include "vhdl_file.h"

namespace {

constexpr const char *kStandardPath = "standard.vhd";

// The reader's dialects: 1 VHDL-1987, 0 VHDL-1993, 2 VHDL-2000, 3 VHDL-2008, 4 VHDL-2019,
// 6 VHDL-2008 read with PSL.
bool Is87(int dialect) { return dialect == 1; }
bool Is2008(int dialect) { return dialect == 3 || dialect == 4 || dialect == 6; }
bool Is2019(int dialect) { return dialect == 4; }

// The literals of CHARACTER: the 128 of ISO 646 in VHDL-1987, the 256 of ISO 8859-1 after.
void AppendCharacterLiterals(std::string &text, int dialect)
{
    static const char *const kControls[] = {"nul", "soh", "stx", "etx", "eot", "enq", "ack", "bel",
                                            "bs",  "ht",  "lf",  "vt",  "ff",  "cr",  "so",  "si",
                                            "dle", "dc1", "dc2", "dc3", "dc4", "nak", "syn", "etb",
                                            "can", "em",  "sub", "esc", "fsp", "gsp", "rsp", "usp"};
    static_assert(sizeof kControls / sizeof kControls[0] == 32, "one name per control character");
    const unsigned count = Is87(dialect) ? 128 : 256;
    for (unsigned code = 0; code < count; code++) {
        text += code % 8 ? ", " : code ? ",\n     " : "     ";
        if (code < 32) {
            text += kControls[code];
        } else if (code == 127) {
            text += "del";
        } else if (code >= 128 && code < 160) {
            text += "c" + std::to_string(code);
        } else {
            text += '\'';
            text += static_cast<char>(code);
            text += '\'';
        }
    }
}

std::string StandardText(int dialect)
{
    std::string text = "package standard is\n"
                       "  type boolean is (false, true);\n"
                       "  type bit is ('0', '1');\n"
                       "  type character is (\n";
    AppendCharacterLiterals(text, dialect);
    text += ");\n"
            "  type severity_level is (note, warning, error, failure);\n";
    // Before the scalar types, whose range records it gives a direction.
    if (Is2019(dialect)) text += "  type direction is (ascending, descending);\n";
    text += "  type integer is range -2147483648 to 2147483647;\n"
            "  type real is range -1.7976931348623157e308 to 1.7976931348623157e308;\n"
            "  type time is range -9223372036854775807 - 1 to 9223372036854775807\n"
            "    units\n"
            "      fs;\n"
            "      ps = 1000 fs;\n"
            "      ns = 1000 ps;\n"
            "      us = 1000 ns;\n"
            "      ms = 1000 us;\n"
            "      sec = 1000 ms;\n"
            "      min = 60 sec;\n"
            "      hr = 60 min;\n"
            "    end units;\n";
    if (Is87(dialect))
        text += "  function now return time;\n";
    else
        text += "  subtype delay_length is time range 0 fs to time'high;\n"
                "  impure function now return delay_length;\n";
    text += "  subtype natural is integer range 0 to integer'high;\n"
            "  subtype positive is integer range 1 to integer'high;\n"
            "  type string is array (positive range <>) of character;\n";
    if (Is2008(dialect)) text += "  type boolean_vector is array (natural range <>) of boolean;\n";
    text += "  type bit_vector is array (natural range <>) of bit;\n";
    if (Is2008(dialect))
        text += "  type integer_vector is array (natural range <>) of integer;\n"
                "  type real_vector is array (natural range <>) of real;\n"
                "  type time_vector is array (natural range <>) of time;\n";
    if (!Is87(dialect))
        text += "  type file_open_kind is (read_mode, write_mode, append_mode);\n"
                "  type file_open_status is (open_ok, status_error, name_error, mode_error);\n";
    if (Is2019(dialect))
        text += "  type file_open_state is (state_open, state_closed);\n"
                "  type file_origin_kind is (file_origin_begin, file_origin_current, file_origin_end);\n";
    if (!Is87(dialect)) text += "  attribute foreign : string;\n";
    text += "end standard;\n";
    return text;
}

int s_dialect = 0;

constexpr const char *kVlTypesPath = "vl_types.vhd";

// The types that VHDL sees on the ports of Verilog modules: nine-valued logic as
// std_logic, resolved by the same table, and its vectors.
const char *const kVlTypesText = R"(package vl_types is
  type vl_ulogic is ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-');
  type vl_ulogic_vector is array (natural range <>) of vl_ulogic;
  function resolved (s : vl_ulogic_vector) return vl_ulogic;
  subtype vl_logic is resolved vl_ulogic;
  type vl_logic_vector is array (natural range <>) of vl_logic;
end vl_types;

package body vl_types is
  type resolution_table is array (vl_ulogic, vl_ulogic) of vl_ulogic;
  -- Two drivers: an unknown or uninitialised one wins, a strong value over a weak one,
  -- conflicting values of one strength give X (strong) or W (weak), Z yields to everything.
  constant resolution : resolution_table := (
    --  U    X    0    1    Z    W    L    H    -
    ('U', 'U', 'U', 'U', 'U', 'U', 'U', 'U', 'U'),  -- U
    ('U', 'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X'),  -- X
    ('U', 'X', '0', 'X', '0', '0', '0', '0', 'X'),  -- 0
    ('U', 'X', 'X', '1', '1', '1', '1', '1', 'X'),  -- 1
    ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', 'X'),  -- Z
    ('U', 'X', '0', '1', 'W', 'W', 'W', 'W', 'X'),  -- W
    ('U', 'X', '0', '1', 'L', 'W', 'L', 'W', 'X'),  -- L
    ('U', 'X', '0', '1', 'H', 'W', 'W', 'H', 'X'),  -- H
    ('U', 'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X'));  -- -

  function resolved (s : vl_ulogic_vector) return vl_ulogic is
    variable result : vl_ulogic := 'Z';
  begin
    if s'length = 1 then
      return s(s'low);
    end if;
    for i in s'range loop
      result := resolution(result, s(i));
    end loop;
    return result;
  end function resolved;
end vl_types;
)";

// Serves the package texts to the reader, every other path through the host's file layer.
dravik_stream *ServeStandard(const char *path)
{
    if (path && std::strcmp(path, kStandardPath) == 0) return NewTextStream(StandardText(s_dialect));
    if (path && std::strcmp(path, kVlTypesPath) == 0) return NewTextStream(kVlTypesText);
    return hdlx2_istream_new(path);
}

// Analyses a built-in text into the library, printing no infos.
void AnalyzeQuietly(const char *path, const char *library, int dialect)
{
    static const MessageType kQuiet[] = {MESSAGE_INFO, MESSAGE_COMMENT};
    MessageType saved[2];
    for (unsigned i = 0; i < 2; i++) {
        saved[i] = MessagePrinter::GetTypeOfType(kQuiet[i]);
        MessagePrinter::SetTypeOfType(kQuiet[i], MESSAGE_IGNORE);
    }
    s_dialect = dialect;
    vhdl_file::RegisterInputStreamFactory(ServeStandard);
    vhdl_file::Analyze(path, library, dialect);
    vhdl_file::RegisterInputStreamFactory(hdlx2_istream_new);
    for (unsigned i = 0; i < 2; i++) {
        if (saved[i]) MessagePrinter::SetTypeOfType(kQuiet[i], saved[i]);
        else MessagePrinter::ClearTypeOfType(kQuiet[i]);
    }
}

}  // namespace

bool NeedsVhdlStandardPackage(const OrderRequest &request)
{
    bool vhdl = false;
    for (size_t i = 0; i < request.files.size(); i++) {
        if (!IsVhdlPath(request.files[i])) continue;
        if (LibraryOfFile(request, i) == kStdLibrary) return false;
        vhdl = true;
    }
    return vhdl;
}

void LoadVhdlStandardPackage(int dialect)
{
    // The package is the host's, not the user's: its analysis prints no infos.
    AnalyzeQuietly(kStandardPath, kStdLibrary, dialect);
}

bool NeedsVlTypesPackage(const OrderRequest &request)
{
    bool vhdl = false, verilog = false;
    for (size_t i = 0; i < request.files.size(); i++) {
        if (LibraryOfFile(request, i) == "vl") return false;
        (IsVhdlPath(request.files[i]) ? vhdl : verilog) = true;
    }
    return vhdl && verilog;
}

void LoadVlTypesPackage(int dialect) { AnalyzeQuietly(kVlTypesPath, "vl", dialect); }
