// Edits of the source text of analysed entities and architectures: each edited text is
// analysed by GHDL (VHDL-2008), which must accept what the edits promise and refuse a broken
// insertion; edits that the line-based recorder cannot make without taking other text along are
// refused and leave the text as it was.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Array.h"
#include "LineFile.h"
#include "Message.h"
#include "Strings.h"
#include "TextBasedDesignMod.h"
#include "VhdlLibrary.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"
#include "vhdl_scan_helpers.h"

namespace {

// One element a line, as the recorder's line-based edits need; "oneline" puts its whole port
// clause and "packed" two associations on a line.
const char *const kDesign = R"(entity sub is
  port (
    i : in bit := '0';
    k : in bit := '0';
    o : out bit
  );
end entity;
architecture a of sub is
begin
  o <= i and k;
end architecture;

entity np is
end entity;
architecture a of np is
begin
end architecture;

entity oneline is
  port (x, z : in bit; q : out bit);
end entity;
architecture a of oneline is
begin
  q <= x;
end architecture;

entity e is
  port (
    a,
    b : in bit;
    c : in bit;
    y : out bit
  );
end entity;
architecture rtl of e is
  signal s : bit;
  signal t : bit;
begin
  u : entity work.sub port map (
    i => c,
    o => s
  );
  packed : entity work.sub port map (i => c, o => open);
  u3 : entity work.np;
  w : y <= s;
end architecture;
)";

// The pointers are borrowed: nothing here deletes the units, and SetUp looks them up anew for each
// test. They are of no use after the vhdl_file::Reset() in TearDown.
struct Units {
    VhdlPrimaryUnit *e, *np, *oneline;
    VhdlSecondaryUnit *rtl, *np_arch;
};

// Each test starts from a fresh analysis of kDesign. The edits go through a TextBasedDesignMod
// that the test makes itself, so the units here are shared by the calls of a test while the
// recorded changes are not.
class VhdlTextEditsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The libraries are reached through static calls and outlive a single test, so they are
        // emptied before the analysis as well as in TearDown. A unit left by another test could
        // otherwise be found in place of one of kDesign.
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        ASSERT_TRUE(AnalyzeText("design.vhd", kDesign, 3));
        VhdlLibrary *work = vhdl_file::GetLibrary("work", 0);
        ASSERT_NE(work, nullptr);
        _units.e = work->GetPrimUnit("e");
        _units.np = work->GetPrimUnit("np");
        _units.oneline = work->GetPrimUnit("oneline");
        // The architectures are fetched through these pointers, so a missing primary unit has to
        // stop the set-up here before it is dereferenced below.
        ASSERT_TRUE(_units.e && _units.np && _units.oneline);
        _units.rtl = _units.e->GetSecondaryUnit("rtl");
        _units.np_arch = _units.np->GetSecondaryUnit("a");
        ASSERT_TRUE(_units.rtl && _units.np_arch);
        // Drops the messages of analysing kDesign, so that what a test finds recorded comes from
        // its edits. AlreadyRemovedNotesAreSilencedForOneRemoval relies on this, as it does no
        // reset of its own.
        ResetMessagePrinterForTest();
    }
    void TearDown() override { vhdl_file::Reset(); }

    // The braces set the pointers to null, which keeps them defined if an assertion ends SetUp
    // early.
    Units _units{};
};

// The shell's exit status is the answer: it is nonzero both when the command cannot be found and
// when it fails. The output is discarded, so only the status counts.
bool HaveGhdl() { return std::system("ghdl --version > /dev/null 2>&1") == 0; }

// Collects the standard output of a shell command until its end. A pipe that cannot be opened
// gives an empty string, and the exit status from pclose is dropped, so a caller has to judge by
// the text alone.
std::string Output(const std::string &command)
{
    std::string out;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// Joins the ids of errors and warnings in the order they were recorded, for example "VHDL-1787
// VHDL-1789" for two of them. Messages of other types are passed over, so an empty result does not
// mean that nothing was recorded.
std::string Ids(const std::vector<RecordedMessage> &messages)
{
    std::string ids;
    for (const RecordedMessage &m : messages) {
        if (m.type != MESSAGE_ERROR && m.type != MESSAGE_WARNING) continue;
        ids += (ids.empty() ? "" : " ") + m.id;
    }
    return ids;
}

// Each row runs its edits, has answers, messages and text compared at once, and adds one GHDL call
// to a shell script. The script runs once after the loop, and its output is matched to the rows by
// position, so the order of the rows and of the script lines must stay the same.
TEST_F(VhdlTextEditsTest, EditedTextsAreAcceptedByGhdl)
{
    using Edit = std::function<std::vector<unsigned>(const Units &, TextBasedDesignMod &)>;
    const struct {
        // Also the name of the edited file and the first word of the verdict line, which is read
        // back up to the next blank. It therefore has to be unique and free of blanks, quotes and
        // slashes.
        const char *name;
        // Returns one answer for each call it makes. The calls stand in a braced list, which C++
        // evaluates from left to right, so later calls see what earlier ones recorded; the rows
        // that remove a and b depend on it.
        Edit edit;
        // In call order: 1 for an edit that was recorded, 0 for one that was refused.
        std::vector<unsigned> answers;
        const char *ids;        // of the errors and warnings, blank-separated
        const char *message;    // the text of the first of them, or null
        std::vector<std::string> present, absent;  // in the edited text
        bool accepted;          // by GHDL
    } rows[] = {
        {"port_after_last",
         [](const Units &u, TextBasedDesignMod &m) {
             // With 0 as the last argument the port goes behind the last one. That port, y, has no
             // semicolon after it, so the inserted text brings its own in front: "; p : bit". A
             // port without a mode is an input in VHDL, so GHDL accepts it.
             return std::vector<unsigned>{u.e->TbdmAddPort(&m, "p", "bit", nullptr, 0)};
         },
         {1}, "", nullptr, {"    y : out bit\n; p : bit   );\n"}, {}, true},
        {"port_after_last_with_default",
         [](const Units &u, TextBasedDesignMod &m) {
             return std::vector<unsigned>{u.e->TbdmAddPort(&m, "p", "in bit_vector(1 downto 0)", ":= \"01\"", 0)};
         },
         {1}, "", nullptr, {"; p : in bit_vector(1 downto 0) := \"01\"  );"}, {}, true},
        {"port_first",
         [](const Units &u, TextBasedDesignMod &m) {
             // With 1 the port goes in front of a, so its semicolon trails instead of leading. The
             // edit is made and answered with 1 although a message is expected: a new first port
             // shifts the associations by position of existing instances.
             return std::vector<unsigned>{u.e->TbdmAddPort(&m, "p", "in bit", ":= '1'", 1)};
         },
         {1}, "VHDL-1788",
         "port 'p' is added as the first port of design unit 'e'; existing instances may need to be updated",
         {"  port (\np : in bit := '1' ;     a,\n"}, {}, true},
        {"remove_one_identifier",
         [](const Units &u, TextBasedDesignMod &m) { return std::vector<unsigned>{u.e->TbdmRemovePort(&m, "a")}; },
         {1}, "", nullptr, {"  port (\n    b : in bit;\n"}, {"a,"}, true},
        {"remove_both_identifiers",
         [](const Units &u, TextBasedDesignMod &m) {
             // The capital A has to find port a, as VHDL names ignore case. The first removal
             // leaves "b : in bit;", which the second takes away, so that c comes first.
             return std::vector<unsigned>{u.e->TbdmRemovePort(&m, "A"), u.e->TbdmRemovePort(&m, "b")};
         },
         {1, 1}, "", nullptr, {"  port (\n    c : in bit;\n"}, {"a,", "b : in bit"}, true},
        {"remove_both_last_first",
         [](const Units &u, TextBasedDesignMod &m) {
             // b's line holds the subtype of a: b cannot go alone, but once a is gone it can.
             return std::vector<unsigned>{u.e->TbdmRemovePort(&m, "b"), u.e->TbdmRemovePort(&m, "a"),
                                          u.e->TbdmRemovePort(&m, "b")};
         },
         {0, 1, 1}, "", nullptr, {"  port (\n    c : in bit;\n"}, {"a,", "b : in bit"}, true},
        {"signal",
         [](const Units &u, TextBasedDesignMod &m) { return std::vector<unsigned>{u.rtl->TbdmAddSignal(&m, "n", "bit")}; },
         {1}, "", nullptr, {"  signal t : bit;\n\n  signal n : bit ; -- Dravik\n"}, {}, true},
        {"instance",
         [](const Units &u, TextBasedDesignMod &m) {
             // The port map is handed over as finished text. It leaves out k, which is legal
             // because sub gives that input a default value.
             return std::vector<unsigned>{
                 u.rtl->TbdmAddInstance(&m, "entity work.sub", "u2", nullptr, "port map (i => c, o => open)")};
         },
         {1}, "", nullptr, {"  w : y <= s;\n\n  u2 : entity work.sub port map (i => c, o => open) ; -- Dravik\n"}, {},
         true},
        {"instance_with_generics",
         [](const Units &u, TextBasedDesignMod &m) {
             // Both optional texts are null, so the statement consists of label and unit alone. np
             // has no ports, which is why GHDL accepts it without a port map.
             return std::vector<unsigned>{u.rtl->TbdmAddInstance(&m, "entity work.np", "u4", nullptr, nullptr)};
         },
         {1}, "", nullptr, {"  u4 : entity work.np ; -- Dravik\n"}, {}, true},
        {"signal_assignment",
         [](const Units &u, TextBasedDesignMod &m) {
             return std::vector<unsigned>{u.rtl->TbdmAddSignalAssignment(&m, "t", "c xor b")};
         },
         {1}, "", nullptr, {"\n  t <= c xor b ; -- Dravik\n"}, {}, true},
        {"port_assoc_named",
         [](const Units &u, TextBasedDesignMod &m) {
             // The comma leads the new association because "o => s", being the last, has none. An
             // actual given with a formal is written in parentheses, here "k => (b)".
             return std::vector<unsigned>{u.rtl->TbdmAddPortAssoc(&m, "u", "b", "k")};
         },
         {1}, "", nullptr, {"    o => s\n, k => (b) -- Dravik\n      );"}, {}, true},
        {"port_assoc_replaced_by_formal",
         [](const Units &u, TextBasedDesignMod &m) {
             // The formal decides and the position is ignored: 7 lies far beyond the two
             // associations of u, yet i is replaced. As another association follows, the new text
             // ends in a comma.
             return std::vector<unsigned>{u.rtl->TbdmReplacePortAssoc(&m, "u", "a", "i", 7)};
         },
         {1}, "", nullptr, {"  u : entity work.sub port map (\ni => (a), -- Dravik\n        o => s\n"}, {"    i => c,\n"}, true},
        {"port_assoc_replaced_by_position",
         [](const Units &u, TextBasedDesignMod &m) {
             // Without a formal, position 0 selects the first association, and the actual is
             // written bare, without formal or parentheses. The result, "b" followed by "o => s",
             // is legal since VHDL wants associations by position ahead of named ones.
             return std::vector<unsigned>{u.rtl->TbdmReplacePortAssoc(&m, "u", "b", nullptr, 0)};
         },
         {1}, "", nullptr, {"port map (\nb, -- Dravik\n        o => s\n"}, {"    i => c,\n"}, true},
        {"port_assoc_replaced_last",
         [](const Units &u, TextBasedDesignMod &m) {
             // The counterpart of replacing i: o is the last association, so its replacement must
             // not end in a comma.
             return std::vector<unsigned>{u.rtl->TbdmReplacePortAssoc(&m, "u", "t", "o", 0)};
         },
         {1}, "", nullptr, {"    i => c,\no => (t) -- Dravik\n      );"}, {"o => s"}, true},
        {"port_assoc_removed",
         [](const Units &u, TextBasedDesignMod &m) {
             // As with replacing, the formal wins over the position, here 5. What remains is legal
             // only because sub declares i with a default value; an input without one could not be
             // left unconnected.
             return std::vector<unsigned>{u.rtl->TbdmRemovePortAssoc(&m, "u", "i", 5)};
         },
         {1}, "", nullptr, {"port map (\n    o => s\n  );"}, {"    i => c,\n"}, true},
        {"instance_removed",
         [](const Units &u, TextBasedDesignMod &m) { return std::vector<unsigned>{u.rtl->TbdmRemoveInstance(&m, "U")}; },
         {1}, "", nullptr, {"begin\n  packed :"}, {"    i => c,\n", "o => s", "u : entity"}, true},
        {"signal_removed",
         [](const Units &u, TextBasedDesignMod &m) { return std::vector<unsigned>{u.rtl->TbdmRemoveSignal(&m, "t")}; },
         {1}, "", nullptr, {"  signal s : bit;\nbegin\n"}, {"signal t"}, true},
        // Refusals with a message.
        {"no_ports",
         [](const Units &u, TextBasedDesignMod &m) {
             // Both ends are tried, behind the last port and before the first. Two refusals are
             // expected to leave a single VHDL-1787, so the list of ids does not count refused
             // calls.
             return std::vector<unsigned>{u.np->TbdmAddPort(&m, "p", "bit", nullptr, 0),
                                          u.np->TbdmAddPort(&m, "p", "bit", nullptr, 1)};
         },
         {0, 0}, "VHDL-1787", "TBDM: cannot insert 'p' since the design unit has an empty port list", {}, {"p : bit"},
         true},
        {"replace_at_count",
         [](const Units &u, TextBasedDesignMod &m) {
             // The first position past the end: u has two associations, at 0 and 1. Having no
             // formal to name, the message says 'at this order nr' in its place.
             return std::vector<unsigned>{u.rtl->TbdmReplacePortAssoc(&m, "u", "b", nullptr, 2)};
         },
         {0}, "VHDL-1791", "TBDM: 'u' has no port connect 'at this order nr'", {"    i => c,\n    o => s\n"}, {"Dravik"},
         true},
        {"replace_unknown_formal",
         [](const Units &u, TextBasedDesignMod &m) {
             // Position 0 exists, but a formal that is not found must not fall back on it, or the
             // association of i would be overwritten.
             return std::vector<unsigned>{u.rtl->TbdmReplacePortAssoc(&m, "u", "b", "nosuch", 0)};
         },
         {0}, "VHDL-1791", "TBDM: 'u' has no port connect 'nosuch'", {}, {"Dravik"}, true},
        {"remove_assoc_out_of_range",
         [](const Units &u, TextBasedDesignMod &m) {
             return std::vector<unsigned>{u.rtl->TbdmRemovePortAssoc(&m, "u", nullptr, 2)};
         },
         {0}, "VHDL-1791", "TBDM: 'u' has no port connect 'at this order nr'", {"    i => c,\n    o => s\n"}, {}, true},
        {"unknown_label",
         [](const Units &u, TextBasedDesignMod &m) {
             return std::vector<unsigned>{u.rtl->TbdmAddPortAssoc(&m, "nolabel", "b", nullptr),
                                          u.rtl->TbdmRemoveInstance(&m, "nolabel")};
         },
         {0, 0}, "VHDL-1789", "TBDM: cannot find 'nolabel' in architecture 'rtl'", {}, {"Dravik"}, true},
        {"label_of_an_assignment",
         [](const Units &u, TextBasedDesignMod &m) {
             // The label w exists but belongs to a signal assignment, so the refusal differs from
             // that for an unknown label.
             return std::vector<unsigned>{u.rtl->TbdmAddPortAssoc(&m, "w", "b", nullptr)};
         },
         {0}, "VHDL-1792", "'w' is not an instance of 'a design element'", {}, {"Dravik"}, true},
        {"instance_without_port_map",
         [](const Units &u, TextBasedDesignMod &m) {
             // All three kinds of association edit need an existing port map, even the one that
             // adds; none is created for u3. The three refusals leave one message.
             return std::vector<unsigned>{u.rtl->TbdmAddPortAssoc(&m, "u3", "b", nullptr),
                                          u.rtl->TbdmReplacePortAssoc(&m, "u3", "b", nullptr, 0),
                                          u.rtl->TbdmRemovePortAssoc(&m, "u3", nullptr, 0)};
         },
         {0, 0, 0}, "VHDL-1790", "TBDM: 'u3' has no port connections", {}, {"Dravik"}, true},
        // Refused without a message: no line to insert at, not a port, or lines that hold
        // other text of the design.
        {"architecture_without_declarations_or_statements",
         [](const Units &u, TextBasedDesignMod &m) {
             return std::vector<unsigned>{u.np_arch->TbdmAddSignal(&m, "n", "bit"),
                                          u.np_arch->TbdmAddInstance(&m, "entity work.np", "x", nullptr, nullptr),
                                          u.np_arch->TbdmAddSignalAssignment(&m, "n", "'1'")};
         },
         {0, 0, 0}, "", nullptr, {}, {"Dravik"}, true},
        {"not_a_port",
         [](const Units &u, TextBasedDesignMod &m) {
             // Each name but nosuch exists and is of the wrong sort: s is a signal of the
             // architecture, c a port of the entity, u the label of an instance. Finding a name is
             // thus not enough to remove it.
             return std::vector<unsigned>{u.e->TbdmRemovePort(&m, "s"), u.e->TbdmRemovePort(&m, "nosuch"),
                                          u.rtl->TbdmRemoveSignal(&m, "c"), u.rtl->TbdmRemoveSignal(&m, "u")};
         },
         {0, 0, 0, 0}, "", nullptr, {"    a,\n    b : in bit;\n", "  signal t : bit;\n"}, {}, true},
        {"last_port_keeps_its_separator",
         [](const Units &u, TextBasedDesignMod &m) { return std::vector<unsigned>{u.e->TbdmRemovePort(&m, "y")}; },
         {0}, "", nullptr, {"    c : in bit;\n    y : out bit\n"}, {}, true},
        {"last_assoc_keeps_its_separator",
         [](const Units &u, TextBasedDesignMod &m) {
             // Taking out the line of o would leave "i => c," in front of the closing parenthesis,
             // with a comma that nothing follows. Removing port y is refused likewise, as the
             // semicolon after c would be left over.
             return std::vector<unsigned>{u.rtl->TbdmRemovePortAssoc(&m, "u", "o", 0)};
         },
         {0}, "", nullptr, {"    i => c,\n    o => s\n"}, {}, true},
        {"one_line_port_clause",
         [](const Units &u, TextBasedDesignMod &m) {
             // Additions are refused at both ends as well, because "port (" and ");" share the
             // line with the ports, and a whole line inserted before or after it would fall
             // outside the clause.
             return std::vector<unsigned>{u.oneline->TbdmRemovePort(&m, "x"), u.oneline->TbdmRemovePort(&m, "q"),
                                          u.oneline->TbdmAddPort(&m, "p", "bit", nullptr, 0),
                                          u.oneline->TbdmAddPort(&m, "p", "bit", nullptr, 1)};
         },
         {0, 0, 0, 0}, "", nullptr, {"  port (x, z : in bit; q : out bit);\n"}, {"p : bit"}, true},
        {"associations_on_one_line",
         [](const Units &u, TextBasedDesignMod &m) {
             // The additions are refused along with removal and replacement: the closing
             // parenthesis is on the same line as the last association, so a new line after it
             // would come too late.
             return std::vector<unsigned>{u.rtl->TbdmRemovePortAssoc(&m, "packed", "i", 0),
                                          u.rtl->TbdmReplacePortAssoc(&m, "packed", "b", "o", 0),
                                          u.rtl->TbdmAddPortAssoc(&m, "packed", "b", "k")};
         },
         {0, 0, 0}, "", nullptr, {"  packed : entity work.sub port map (i => c, o => open);\n"}, {"Dravik"}, true},
        // The negative control: a broken insertion is handed on and GHDL refuses the text.
        {"broken_subtype",
         [](const Units &u, TextBasedDesignMod &m) {
             return std::vector<unsigned>{u.e->TbdmAddPort(&m, "p", "bit_vector(", nullptr, 0)};
         },
         {1}, "", nullptr, {"; p : bit_vector("}, {}, false},
        {"broken_assignment",
         [](const Units &u, TextBasedDesignMod &m) {
             return std::vector<unsigned>{u.rtl->TbdmAddSignalAssignment(&m, "t", "c +")};
         },
         {1}, "", nullptr, {"t <= c + ;"}, {}, false},
    };

    // The helper is called for the path it returns. The file at that path is removed because mkdir
    // -p fails where a plain file has the same name.
    const std::string dir = WriteScanFile("edits", "");
    std::remove(dir.c_str());
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
    std::string script;
    unsigned n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ResetMessagePrinterForTest();
        // A new recorder for each row, since the rows share _units and each expects the design
        // without the edits of the rows before it.
        TextBasedDesignMod mod;
        EXPECT_EQ(row.edit(_units, mod), row.answers);
        EXPECT_EQ(Ids(RecordedMessages()), row.ids);
        if (row.message) {
            // Fatal because the next line indexes the list. It ends the whole test, so later rows
            // and the GHDL run are then left out.
            ASSERT_FALSE(RecordedMessages().empty());
            // Index 0 counts messages of every type, unlike Ids(), so the expected one has to be
            // the very first recorded.
            EXPECT_EQ(RecordedMessages()[0].text, row.message);
        }
        // All of the edited units come from design.vhd, so the position of e also fetches the text
        // with the edits of np and oneline. The caller owns the buffer; it is copied and released
        // before the checks.
        char *text = mod.GetModifiedText(_units.e->Linefile());
        ASSERT_NE(text, nullptr);
        const std::string edited = text;
        Strings::free(text);
        for (const std::string &part : row.present) EXPECT_NE(edited.find(part), std::string::npos) << part << "\n" << edited;
        for (const std::string &part : row.absent) EXPECT_EQ(edited.find(part), std::string::npos) << part << "\n" << edited;
        const std::string file = dir + "/" + row.name + ".vhd";
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the script reads it. Binary mode keeps the line breaks as they are.
        std::ofstream(file, std::ios::binary) << edited;
        // Each row has a work directory of its own, w0, w1 and so on, because every text declares
        // the same unit names and the rows must not meet in one library. The exit status becomes a
        // line such as "port_first 1", or 0 when GHDL refuses the text.
        script += "mkdir -p '" + dir + "/w" + std::to_string(n) + "' && if ghdl -a --std=08 --workdir='" + dir + "/w" +
                  std::to_string(n) + "' '" + file + "' > /dev/null 2>&1; then echo " + row.name + " 1; else echo " +
                  row.name + " 0; fi\n";
        n++;
    }
    // Placed after the loop, so that answers, messages and texts are checked on machines without
    // GHDL too.
    if (!HaveGhdl()) GTEST_SKIP() << "ghdl is not installed";
    std::ofstream(dir + "/run.sh") << script;
    std::istringstream verdicts(Output("sh '" + dir + "/run.sh'"));
    std::string name;
    unsigned accepted = 0;
    n = 0;
    while (verdicts >> name >> accepted) {
        // Keeps surplus output from indexing past the end of the table.
        ASSERT_LT(n, sizeof rows / sizeof rows[0]);
        // Comparing the names shows a lost or misplaced verdict line, which would otherwise judge
        // a row by its neighbour's result.
        EXPECT_EQ(name, rows[n].name);
        EXPECT_EQ(accepted != 0, rows[n].accepted) << name;
        n++;
    }
    // The loop checks nothing when the script prints nothing, so the count has to prove that each
    // row got its verdict.
    EXPECT_EQ(n, sizeof rows / sizeof rows[0]);
}

// Units other than entities and architectures take no edits, an edit without a recorder or a
// name is refused before anything is looked at, and so is one at a node that has no line.
TEST_F(VhdlTextEditsTest, OtherUnitsAndMissingArgumentsAreRefused)
{
    // p is a new name in the library, so the units that SetUp looked up stay valid beside it.
    ASSERT_TRUE(AnalyzeText("p.vhd", "package p is\n  constant k : bit := '0';\nend package;\n", 3));
    VhdlPrimaryUnit *package = vhdl_file::GetLibrary("work", 0)->GetPrimUnit("p");
    ASSERT_NE(package, nullptr);
    ResetMessagePrinterForTest();
    // One recorder serves the whole test: the comparison with kDesign at the end then shows that
    // none of the refused calls on its units recorded anything.
    TextBasedDesignMod mod;
    EXPECT_EQ(package->TbdmAddPort(&mod, "x", "bit", nullptr, 0), 0u);
    EXPECT_EQ(package->TbdmRemovePort(&mod, "k"), 0u);
    EXPECT_EQ(_units.e->TbdmAddPort(nullptr, "x", "bit", nullptr, 0), 0u);
    EXPECT_EQ(_units.e->TbdmAddPort(&mod, nullptr, "bit", nullptr, 0), 0u);
    EXPECT_EQ(_units.e->TbdmAddPort(&mod, "x", nullptr, nullptr, 0), 0u);
    EXPECT_EQ(_units.rtl->TbdmAddSignal(&mod, nullptr, "bit"), 0u);
    EXPECT_EQ(_units.rtl->TbdmAddInstance(&mod, nullptr, "x", nullptr, nullptr), 0u);
    EXPECT_EQ(_units.rtl->TbdmAddInstance(&mod, "entity work.np", nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(_units.rtl->TbdmAddSignalAssignment(&mod, "t", nullptr), 0u);
    EXPECT_EQ(_units.rtl->TbdmAddPortAssoc(&mod, nullptr, "b", nullptr), 0u);
    EXPECT_EQ(_units.rtl->TbdmAddPortAssoc(&mod, "u", nullptr, nullptr), 0u);
    // Missing arguments are refused silently, unlike an unknown label, which gives an error.
    EXPECT_EQ(Ids(RecordedMessages()), "");
    // Text read from a protected region leaves its nodes only their file: nothing is edited.
    VhdlTreeNode *last_port = (VhdlTreeNode *)_units.e->GetPortClause()->At(_units.e->GetPortClause()->Size() - 1);
    // Kept to be put back further down, since the node belongs to the tree that the later calls
    // work on.
    const LineFileWord at = last_port->Linefile();
    last_port->SetLinefile(LineFile::FileOnly(at));
    // The same call is answered with 1 in the row port_after_last, so the lost line alone causes
    // the refusal.
    EXPECT_EQ(_units.e->TbdmAddPort(&mod, "p", "bit", nullptr, 0), 0u);
    EXPECT_EQ(_units.e->TbdmRemovePort(&mod, "y"), 0u);
    last_port->SetLinefile(at);
    VhdlTreeNode *last_signal = (VhdlTreeNode *)_units.rtl->GetDeclPart()->At(_units.rtl->GetDeclPart()->Size() - 1);
    const LineFileWord signal_at = last_signal->Linefile();
    // A new signal goes behind the last declaration, here t, so it is this node whose line is
    // needed.
    last_signal->SetLinefile(LineFile::FileOnly(signal_at));
    EXPECT_EQ(_units.rtl->TbdmAddSignal(&mod, "n", "bit"), 0u);
    last_signal->SetLinefile(signal_at);
    char *text = mod.GetModifiedText(_units.e->Linefile());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), kDesign);
    Strings::free(text);
}

// Removing what is left of a declaration whose other identifiers went before covers their
// removed lines again: the recorder's notes on that are silenced for the removal alone, and a
// type the caller gave them is kept.
TEST_F(VhdlTextEditsTest, AlreadyRemovedNotesAreSilencedForOneRemoval)
{
    // As an error the note would show up in Ids(), which skips lesser types. The setting also
    // serves as the caller's own type that must outlast the silencing.
    MessagePrinter::SetTypeOfId("TBDM-1018", MESSAGE_ERROR);
    TextBasedDesignMod mod;
    EXPECT_EQ(_units.e->TbdmRemovePort(&mod, "a"), 1u);
    EXPECT_EQ(_units.e->TbdmRemovePort(&mod, "b"), 1u);
    // Without the silencing TBDM-1018 would appear here, as it does for the direct removal below.
    EXPECT_EQ(Ids(RecordedMessages()), "");
    EXPECT_EQ(MessagePrinter::GetTypeOfId("TBDM-1018"), MESSAGE_ERROR);
    // No type was given for this id, so it must read as 0 again: the silencing may not leave its
    // own setting behind.
    EXPECT_EQ(MessagePrinter::GetTypeOfId("TBDM-1017"), (MessageType)0);
    // The same lines removed once more are reported.
    EXPECT_EQ(mod.Remove(_units.e->GetPortClause() ? ((VhdlTreeNode *)_units.e->GetPortClause()->At(0))->Linefile() : 0), 1u);
    // Remove was called on the recorder itself, past the silencing in TbdmRemovePort, so the note
    // comes out with the type set at the top.
    EXPECT_EQ(Ids(RecordedMessages()), "TBDM-1018");
    EXPECT_EQ(RecordedMessages().back().type, MESSAGE_ERROR);
}

}  // namespace
