// Netlist, parameter and port utilities of the integration layer.
#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Array.h"
#include "Cell.h"
#include "DesignObj.h"
#include "Instance.h"
#include "Libset.h"
#include "Library.h"
#include "LineFile.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "Primitives.h"
#include "RuntimeVariables.h"
#include "TypeRange.h"
#include "acf.h"
#include "basex.h"
#include "hdlx2_utility.h"
#include "host_test.h"
#include "msg.h"
#include "veri_file.h"

namespace {

// Runs the parameter, name, connectivity, dump, RAM, directory and location utilities against a
// recording test host and compares what they return, post and log. A test builds small netlists in
// the global Libset through NewNetlist, AddPort and Buffer, calls a utility, then reads the host's
// recorded messages or debug lines. Host, runtime variables and libraries are process-wide state,
// so SetUp and TearDown both reset them and tests do not see each other's cells or messages. Files
// are written only below dir_, a temporary directory made for the test and removed after it.
class UtilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_test_reset();
        // The tests depend on all three switches: PostedIds reads the recorded messages,
        // HasDebugLine reads the captured lines, and ParameterConversionInternalErrors can only
        // catch an internal error that is thrown.
        host_test_record_messages(true);
        host_test_capture_debug_log(true);
        host_test_throw_internal_errors(true);
        RuntimeVariables::Reset();
        // Several tests reuse the cell names "v" and "m" in library "work", so each test has to
        // start with no libraries left over.
        Libset::Reset();
        MessagePrinter::SetConsoleOutput(0);
        dir_ = hdlx2_test::MakeTempDir("utility");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test builds paths
        // such as dir_ + "/dump" from an empty directory name.
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override
    {
        Libset::Reset();
        veri_file::Reset();
        RuntimeVariables::Reset();
        MessagePrinter::SetConsoleOutput(1);
        host_test_reset();
        hdlx2_test::RemoveTempDir(dir_);
    }

    // A user netlist of a new cell of the library.
    static Netlist *NewNetlist(const char *cell, const char *library = "work")
    {
        Library *lib = Libset::Global()->GetLibrary(library, 1);
        // The library is created on first use only; later calls in the same test add their cells
        // to the same one.
        if (!lib) lib = Libset::Global()->AddLibrary(new Library(library, 0));
        // Each netlist is called "rtl" whatever its cell is, which is why the invalid-value
        // message below names netlist "rtl" and not cell "m".
        return lib->AddCell(new Cell(cell, 0))->AddNetlist(new Netlist("rtl", 0));
    }
    // Creates a port and a net of the same name, joins them and returns the net, because the tests
    // wire nets and not ports. Direction 0 is used for the bidirectional ports, 1 for ports that
    // only feed logic.
    static Net *AddPort(Netlist *netlist, const char *name, unsigned direction, LineFileWord where = 0)
    {
        Port *port = netlist->AddPort(new Port(name, direction, where));
        Net *net = netlist->AddNet(new Net(name, 0));
        net->ConnectPort(port);
        return net;
    }
    // Adds an unnamed buffer instance, which forms a one-way connection from in to out. The
    // connectivity cases build their paths from these.
    static void Buffer(Netlist *netlist, Net *in, Net *out)
    {
        Netlist *view = PrimBuf::Get();
        Instance *inst = netlist->AddInst(new Instance(nullptr, view, 0));
        inst->Connect(view->GetInput(), in);
        inst->Connect(view->GetOutput(), out);
    }
    static std::vector<int> PostedIds()
    {
        std::vector<int> ids;
        for (const HOST_POSTED_MESSAGE &m : host_test_posted_messages()) ids.push_back(m.id);
        return ids;
    }
    // Matches the whole line, not a part of it, so a change of wording in the utility needs the
    // same change in the test.
    static bool HasDebugLine(const std::string &text)
    {
        for (const HOST_DEBUG_LINE &line : host_test_debug_lines())
            if (line.text == text) return true;
        return false;
    }

    std::string dir_;
};

struct Converted {
    std::string value;
    int type;
};

// The conversion hands back a char array that the caller must free; the unique_ptr does so after
// the return value has copied the text into a std::string.
Converted ConvertVhdl(const Netlist *netlist, const char *value, const char *vhdl_type)
{
    int type = 0;
    std::unique_ptr<char[]> text(hdlx2_convert_vhdl_parameter(netlist, value, &type, vhdl_type, true));
    return {text.get(), type};
}

// The parameter name is fixed to "P", which reappears in the expected text of the invalid-value
// message.
Converted ConvertVerilog(const Netlist *netlist, const char *value)
{
    int type = 0;
    std::unique_ptr<char[]> text(hdlx2_convert_verilog_parameter(netlist, "P", value, &type, true));
    return {text.get(), type};
}

TEST_F(UtilityTest, VhdlParameterValues)
{
    Netlist *netlist = NewNetlist("v");
    netlist->AddAtt(new Att(" language", "VHDL"));  // compared without case
    // A quoted string made only of 0 and 1 loses its quotes and becomes unsigned binary, also when
    // no VHDL type is given. Type STRING prevents this. An empty string, another digit such as x,
    // a missing closing quote or an unquoted number leaves the text unchanged, to be parsed.
    const struct {
        const char *value;
        const char *vhdl_type;
        const char *expected;
        int type;
    } rows[] = {
        {"\"1010\"", "std_logic_vector", "1010", ACF_VARIABLE_TYPE_UNSIGNED_BINARY},
        {"\"1010\"", nullptr, "1010", ACF_VARIABLE_TYPE_UNSIGNED_BINARY},
        {"\"1010\"", "STRING", "\"1010\"", ACF_VARIABLE_TYPE_TO_BE_PARSED},
        {"\"\"", nullptr, "\"\"", ACF_VARIABLE_TYPE_TO_BE_PARSED},
        {"\"10x1\"", nullptr, "\"10x1\"", ACF_VARIABLE_TYPE_TO_BE_PARSED},
        {"\"101", nullptr, "\"101", ACF_VARIABLE_TYPE_TO_BE_PARSED},
        {"5", "integer", "5", ACF_VARIABLE_TYPE_TO_BE_PARSED},
    };
    for (const auto &row : rows) {
        const Converted got = ConvertVhdl(netlist, row.value, row.vhdl_type);
        EXPECT_EQ(row.expected, got.value) << row.value;
        EXPECT_EQ(row.type, got.type) << row.value;
    }
    // Lines pile up over all rows, so a search after the loop shows that some row logged the text,
    // not which one.
    EXPECT_TRUE(HasDebugLine("Type of VHDL parameter according to Dravik is unknown"));
    EXPECT_TRUE(HasDebugLine("Converted VHDL parameter value to 1010 and set its type to unsigned binary"));
}

TEST_F(UtilityTest, VerilogParameterValues)
{
    Netlist *netlist = NewNetlist("m");
    // The leading space is part of the attribute name.
    netlist->AddAtt(new Att(" language", "verilog"));
    // Size and base are stripped and the sign goes into the type: 32'sd7 gives 7 as signed
    // decimal, while 4'b1010 and 4'sb1010 both give 1010 and differ only in type. A plain 5 is
    // signed, as unsized decimals are in Verilog.
    const struct {
        const char *value;
        const char *expected;
        int type;
    } rows[] = {
        {"5", "5", ACF_VARIABLE_TYPE_SIGNED_DECIMAL},
        {"32'sd7", "7", ACF_VARIABLE_TYPE_SIGNED_DECIMAL},
        {"4'b1010", "1010", ACF_VARIABLE_TYPE_UNSIGNED_BINARY},
        {"4'sb1010", "1010", ACF_VARIABLE_TYPE_SIGNED_BINARY},
        {"\"text\"", "\"text\"", ACF_VARIABLE_TYPE_TO_BE_PARSED},
        // a real keeps its value: the host reads the text as written
        {"2.5", "2.5", ACF_VARIABLE_TYPE_TO_BE_PARSED},
        {"1.5e3", "1.5e3", ACF_VARIABLE_TYPE_TO_BE_PARSED},
        // not a literal
        {"-3", "-3", ACF_VARIABLE_TYPE_TO_BE_PARSED},
        {"A + 1", "A + 1", ACF_VARIABLE_TYPE_TO_BE_PARSED},
    };
    for (const auto &row : rows) {
        const Converted got = ConvertVerilog(netlist, row.value);
        EXPECT_EQ(row.expected, got.value) << row.value;
        EXPECT_EQ(row.type, got.type) << row.value;
    }
    // Text left to be parsed is no error, so even "A + 1" must post nothing.
    EXPECT_TRUE(PostedIds().empty());
    EXPECT_TRUE(HasDebugLine("Converted parameter value to 1010 and set its type to signed binary"));
    EXPECT_TRUE(HasDebugLine("Converted parameter value to 5 and set its type to signed decimal"));
}

TEST_F(UtilityTest, VerilogValueThatDoesNotParse)
{
    Netlist *netlist = NewNetlist("m");
    netlist->AddAtt(new Att(" language", "verilog"));
    // The posted message takes its location from the netlist, hence param.v(7) below.
    netlist->SetLinefile(LineFile::Encode("param.v", 7));
    // The text starts like a based literal but has no valid digit after the base, so unlike "A +
    // 1" it is reported. The value still comes back unchanged.
    const Converted got = ConvertVerilog(netlist, "4'b+");
    EXPECT_EQ("4'b+", got.value);
    EXPECT_EQ(ACF_VARIABLE_TYPE_TO_BE_PARSED, got.type);
    // Must be an ASSERT: the next line indexes the first message.
    ASSERT_EQ(std::vector<int>{22720}, PostedIds());
    const HOST_POSTED_MESSAGE &posted = host_test_posted_messages()[0];
    EXPECT_EQ("Parameter \"P\" has invalid value \"4'b+\" on netlist \"rtl\".", posted.text);
    ASSERT_EQ(1u, posted.locations.size());
    EXPECT_EQ(FIO_PATH("param.v").fullpath() + "(7)", posted.locations[0]);

    host_test_clear_messages();
    // With the setting off the result is the same and only the message disappears. The earlier
    // message was cleared first so that the final check sees this call alone.
    host_test_set_setting("hdlx2_strict_param", "off");
    EXPECT_EQ("4'b+", ConvertVerilog(netlist, "4'b+").value);
    EXPECT_TRUE(PostedIds().empty());
}

TEST_F(UtilityTest, ParameterConversionInternalErrors)
{
    Netlist *vhdl = NewNetlist("v");
    vhdl->AddAtt(new Att(" language", "vhdl"));
    int type = 0;
    // The third row breaks two rules at once, a null type and a VHDL netlist given to the Verilog
    // conversion, and expects the type error, so type is checked before language. The second row
    // shows that a null netlist fails the language check.
    const struct {
        std::function<void()> call;
        const char *message;
    } rows[] = {
        {[&] { hdlx2_convert_vhdl_parameter(vhdl, "1", nullptr, nullptr, false); },
         "Internal error: type (HDLX2, synth/hdlx2/hdlx2_utility:540)"},
        {[&] { hdlx2_convert_vhdl_parameter(nullptr, "1", &type, nullptr, false); },
         "Internal error: hdlx2_netlist_is_vhdl(nl) (HDLX2, synth/hdlx2/hdlx2_utility:543)"},
        {[&] { hdlx2_convert_verilog_parameter(vhdl, "P", "1", nullptr, false); },
         "Internal error: type (HDLX2, synth/hdlx2/hdlx2_utility:598)"},
        {[&] { hdlx2_convert_verilog_parameter(vhdl, "P", "1", &type, false); },
         "Internal error: hdlx2_netlist_is_verilog(nl) (HDLX2, synth/hdlx2/hdlx2_utility:601)"},
    };
    for (const auto &row : rows) {
        try {
            row.call();
            // Reached only when the call returns normally, so a dropped check fails the test
            // instead of passing unnoticed.
            ADD_FAILURE() << "no internal error: " << row.message;
        } catch (const HOST_INTERNAL_ERROR &error) {
            EXPECT_STREQ(row.message, error.what());
        }
    }
}

TEST_F(UtilityTest, IndexSuffixAndUnquote)
{
    // The suffix is digits only between the last "[" and a "]" that ends the name, so "a[b[3]"
    // splits into "a[b" and the index.
    const struct {
        const char *name;
        bool result;
        const char *base;
    } suffixes[] = {
        {"a[12]", true, "a"}, {"[12]", true, ""},   {"bus[0]", true, "bus"}, {"a[]", false, nullptr},
        {"a[1x]", false, nullptr}, {"a[1]b", false, nullptr}, {"[1]", false, nullptr}, {"a12]", false, nullptr},
        {"a[b[3]", true, "a[b"},
    };
    for (const auto &row : suffixes) {
        // The marker shows that base is left untouched when the name has no suffix; a null base in
        // the table stands for this.
        std::string base = "unset";
        EXPECT_EQ(row.result, hdlx2_has_index_suffix(row.name, &base)) << row.name;
        EXPECT_EQ(row.base ? row.base : "unset", base) << row.name;
        EXPECT_EQ(row.result, hdlx2_has_index_suffix(row.name)) << row.name;
    }
    // Outer white space goes first, then a single pair of quotes. Spaces inside the quotes stay,
    // doubled quotes lose one layer, and a lone quote stays because it cannot both open and close.
    const struct {
        const char *text;
        const char *expected;
    } quotes[] = {
        {"  \"x y\"  ", "x y"}, {"\"\"", ""}, {"\"open", "\"open"}, {"\"\"twice\"\"", "\"twice\""},
        {"\t plain \n", "plain"}, {"\"", "\""}, {"\" in side \"", " in side "},
    };
    for (const auto &row : quotes) EXPECT_EQ(row.expected, hdlx2_trim_and_unquote(row.text)) << row.text;
    EXPECT_EQ("", hdlx2_trim_and_unquote(nullptr));
}

TEST_F(UtilityTest, BidirectionalPortsThatFeedThemselvesOrEachOther)
{
    const LineFileWord at_a = LineFile::Encode("bidir.v", 3);
    const LineFileWord at_b = LineFile::Encode("bidir.v", 4);
    const std::string file = FIO_PATH("bidir.v").fullpath();
    struct Case {
        const char *name;
        std::function<void(Netlist *, Net *, Net *)> wire;  // given the nets of A and B
        bool result;
        std::vector<std::string> messages;  // "ID TEXT @LOCATION"
        const char *debug;                  // a debug line expected, or null
    };
    const Case cases[] = {
        {"self loop",
         [](Netlist *n, Net *a, Net *) {
             Net *m = n->AddNet(new Net("m", 0));
             Buffer(n, a, m);
             Buffer(n, m, a);
         },
         false,
         {"18320 Bidirectional port \"A\" directly or indirectly feeds itself. @" + file + "(3)"},
         nullptr},
        {"feed each other",
         [](Netlist *n, Net *a, Net *b) {
             Buffer(n, a, b);
             Buffer(n, b, a);
         },
         false,
         {"18321 Bidirectional ports \"B\" and \"A\" directly or indirectly feed each other. @" + file + "(3)"},
         nullptr},
        {"one way through a chain",
         [](Netlist *n, Net *a, Net *b) {
             Net *m = n->AddNet(new Net("m", 0));
             Buffer(n, a, m);
             Buffer(n, m, b);
         },
         true,
         {},
         "Bidir port B is fed by a unidirectional connection from bidir port A"},
        {"an inverter breaks the chain",
         [](Netlist *n, Net *a, Net *b) {
             // A drives m through the inverter and m drives A through a buffer, which would be a
             // self loop if the inverter were a buffer. The expected result shows that the check
             // does not follow inverters.
             Net *m = n->Inv(a, 0);
             Buffer(n, m, a);
             Buffer(n, b, m);
         },
         true,
         {},
         nullptr},
    };
    for (const Case &c : cases) {
        // Messages and lines accumulate in the host, so each case must start empty for the exact
        // comparison below.
        host_test_clear_messages();
        host_test_clear_debug_lines();
        Netlist *n = NewNetlist(c.name);
        Net *a = AddPort(n, "A", 0, at_a);
        Net *b = AddPort(n, "B", 0, at_b);
        AddPort(n, "I", 1);
        c.wire(n, a, b);
        BASEX_ELABORATE_INFO info;
        EXPECT_EQ(c.result, check_bidir_connectivity(n, &info)) << c.name;
        std::vector<std::string> messages;
        // Flattens each message to the form used in the table; one without a location ends in "@".
        for (const HOST_POSTED_MESSAGE &m : host_test_posted_messages())
            messages.push_back(std::to_string(m.id) + " " + m.text + " @" + (m.locations.empty() ? "" : m.locations[0]));
        EXPECT_EQ(c.messages, messages) << c.name;
        // A null debug field means that the log is not checked, not that it has to be empty.
        if (c.debug) {
            EXPECT_TRUE(HasDebugLine(c.debug)) << c.name;
        }
    }
}

TEST_F(UtilityTest, DumpsStayInTheDumpDirectory)
{
    host_test_set_dump_dir(dir_ + "/dump");
    Netlist *first = NewNetlist("alu_a");
    // Both cells share this name, so their dumps would collide: the first gets alu_s.v and the
    // second alu_1_s.v. The later dump of the first cell is again plain alu, as alu_t.v.
    first->AddAtt(new Att(" cell_name", "alu"));
    Netlist *second = NewNetlist("alu_b");
    second->AddAtt(new Att(" cell_name", "alu"));
    // Without the attribute the cell name is used. Its first dot and its slash become underscores,
    // so "../x" gives _._x_s.v.
    Netlist *escaped = NewNetlist("../x");
    AddPort(first, "i", 1);
    hdlx2_write_netlist_dump(first, "s", false);
    hdlx2_write_netlist_dump(second, "s", false);
    hdlx2_write_netlist_dump(first, "t", true);
    hdlx2_write_netlist_dump(escaped, "s", false);
    auto exists = [](const std::string &path) {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0;
    };
    for (const char *name : {"alu_s.v", "alu_1_s.v", "alu_t.v", "_._x_s.v"})
        EXPECT_TRUE(exists(dir_ + "/dump/" + name)) << name;
    // This is where "../x" would land if it were joined to the dump directory unchanged.
    EXPECT_FALSE(exists(dir_ + "/x_s.v"));
    // The writer variable must read 0 after both single and full dumps, so that a dump does not
    // alter later writer calls.
    EXPECT_EQ(0, RuntimeVariables::GetInt("db_verilog_writer_one_level"));
    EXPECT_TRUE(HasDebugLine("Saving the single netlist to " + dir_ + "/dump/alu_1_s.v"));
    EXPECT_TRUE(HasDebugLine("Saving the full netlist to " + dir_ + "/dump/alu_t.v"));
    std::ifstream dumped(dir_ + "/dump/alu_s.v");
    std::stringstream text;
    text << dumped.rdbuf();
    EXPECT_NE(std::string::npos, text.str().find("module"));
}

TEST_F(UtilityTest, BlackBoxesAndConstantAddressTails)
{
    Netlist *unknown = NewNetlist("unknown");
    unknown->AddAtt(new Att(" unknown_design", "1"));
    AddPort(unknown, "i", 1);
    // The port and the inverter show that the attribute alone makes a black box, while a netlist
    // that is merely empty is not one.
    unknown->Inv(unknown->GetNet("i"), 0);
    EXPECT_TRUE(hdlx2_is_blackbox(unknown));
    EXPECT_FALSE(hdlx2_is_blackbox(NewNetlist("empty")));

    // A RAM with two write ports: one with its two lowest address bits tied, one with only
    // its highest bit tied.
    const struct {
        std::vector<int> address;  // most significant first: 0 GND, 1 PWR, 2 a signal
        bool tail;
    } rows[] = {
        {{2, 2, 0, 1}, true},
        {{0, 2, 2, 2}, false},
        {{2, 2, 2, 0}, true},
        {{2, 0, 2, 2}, false},
    };
    // Each row gets its own netlist and a RAM with one write port. The result follows the least
    // significant address bit: {2, 2, 2, 0} has a constant tail, {2, 0, 2, 2} does not.
    for (const auto &row : rows) {
        Netlist *top = NewNetlist(("ram" + std::to_string(&row - rows)).c_str());
        // 16 words of one bit, which must agree with the RAM size of 16, the four address bits and
        // the single data bit.
        TypeRange *type = new TypeRangeArray(3, 15, 0, nullptr, new TypeRangeArray(3, 0, 0, nullptr, nullptr));
        RamNet *ram = static_cast<RamNet *>(top->AddNet(new RamNet("m", 16, 0)));
        ram->SetTypeRange(type);
        Array address(4), data(1);
        for (size_t i = 0; i < row.address.size(); i++) {
            const int kind = row.address[i];
            // Bits are appended most significant first, so a0 names the highest address bit and
            // not the lowest.
            address.InsertLast(kind == 0 ? top->Gnd() : kind == 1 ? top->Pwr() : AddPort(top, ("a" + std::to_string(i)).c_str(), 1));
        }
        data.InsertLast(AddPort(top, "d", 1));
        top->AddWritePort(AddPort(top, "we", 1), &address, &data, ram, 0, type, nullptr);
        EXPECT_EQ(row.tail, hdlx2_ram_net_has_constant_port_tail(ram)) << &row - rows;
    }
}

TEST_F(UtilityTest, DirectoryListing)
{
    // Created in reverse order, so the expected list shows that the result is sorted.
    // Subdirectories are listed too, and entries carry their full path.
    for (const char *name : {"b.vhd", "a.vhd"}) std::ofstream(dir_ + "/" + name) << "-- x\n";
    ::mkdir((dir_ + "/2008").c_str(), 0777);
    std::vector<std::string> names;
    for (const FIO_PATH &entry : hdlx2_list_directory(FIO_PATH(dir_))) names.push_back(entry.str());
    const std::string base = FIO_PATH(dir_).fullpath();
    EXPECT_EQ((std::vector<std::string>{base + "/2008", base + "/a.vhd", base + "/b.vhd"}), names);
    // A missing directory gives an empty list, not an error.
    EXPECT_TRUE(hdlx2_list_directory(FIO_PATH(dir_ + "/missing")).empty());
}

TEST_F(UtilityTest, UnobeyedInitialValuesOnEveryPathFromTheTop)
{
    Netlist *leaf = NewNetlist("leaf");
    Netlist *mid = NewNetlist("mid");
    Netlist *top = NewNetlist("top");
    // The leaf sits once in mid and mid twice in top, so a register of the leaf has two paths,
    // i1|u and i2|u. The top's own name is not part of a path.
    mid->AddInst(new Instance("u", leaf, 0));
    top->AddInst(new Instance("i1", mid, 0));
    top->AddInst(new Instance("i2", mid, 0));
    auto manager = SYNTH::SFV::UNOBEYED_INIT_REG_FV_HINT_MANAGER::get_instance();
    hdlx2_report_unobeyed_init_registers(leaf, "", "s_new", "s_old");
    const std::vector<std::pair<std::string, bool>> expected = {
        {"i1|u|s_new", true}, {"i1|u|s_old", false}, {"i2|u|s_new", true}, {"i2|u|s_old", false}};
    // Compares the whole list of a shared manager: for each path the new register comes first with
    // true, then the old one with false.
    EXPECT_EQ(expected, manager->get_registers());
}

TEST_F(UtilityTest, LocationsOfKernelWords)
{
    const LineFileWord where = LineFile::Encode("loc.v", 9);
    // The caller owns the returned schema. Its column is 0 because the word was encoded from a
    // file and a line only.
    std::unique_ptr<MSG_TEXT_LOCATION_SCHEMA> schema(hdlx2_location_schema(where));
    EXPECT_EQ(LineFile::GetAbsFileName(where), schema->get_file());
    EXPECT_EQ(9, schema->get_line());
    EXPECT_EQ(0, schema->get_column());
    MSG_E message;
    hdlx2_add_location_to_post(&message, &where);
    // A zero word carries no file and must add no location, so the count stays at one after two
    // calls.
    const LineFileWord no_file = 0;
    hdlx2_add_location_to_post(&message, &no_file);
    ASSERT_EQ(1u, message.get_locations().size());
    EXPECT_EQ(FIO_PATH("loc.v").fullpath(), message.get_locations()[0].fullpath);
}

}  // namespace
