// What the VHDL file scan records, and what its scanner reports: units and uses of design
// units, context clauses, instances and names; literal checks; VHDL-2019 conditional
// analysis; pragma comments; protected envelopes.

#include <gtest/gtest.h>

#include "dravik/util/message_recorder.h"
#include "file_sort_helpers.h"
#include "vhdl_file.h"

namespace {

constexpr unsigned kVhdl87 = 8, kVhdl93 = 9, kVhdl2008 = 11, kVhdl2019 = 12;

// Every VHDL file also uses package standard of library std.
const std::string kStandard = "std.standard+package";

struct UnitCase {
    const char *name;
    unsigned mode;
    const char *text;
    const char *declares;
    const char *uses;  // without the implicit use of std.standard at the end
};

void RunCases(const UnitCase *cases, unsigned count, const char *library = "work")
{
    for (unsigned i = 0; i < count; i++) {
        const UnitCase &c = cases[i];
        SCOPED_TRACE(c.name);
        hdl_file_sort::ResetAll();
        HdlFile *file = ScanText(c.text, c.mode, std::string(c.name) + ".vhd", library);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Declares(file), c.declares) << c.text;
        std::string uses = std::string(c.uses) == "-" ? kStandard : std::string(c.uses) + " " + kStandard;
        EXPECT_EQ(Uses(file), uses) << c.text;
    }
}

class VhdlUnitsTest : public FileSortTest {};

TEST_F(VhdlUnitsTest, DesignUnits)
{
    const UnitCase cases[] = {
        {"entity", kVhdl93, "ENTITY Top IS port (a : in bit); END;", "entity:top", "-"},
        {"extended", kVhdl93, "entity \\Top\\ is end;", "entity:\\Top\\", "-"},
        {"architecture", kVhdl93, "architecture rtl of top is begin end;", "secondary:top rtl", "work.top"},
        {"package_body", kVhdl93, "package body p is end;", "secondary:p p", "work.p+package"},
        {"package", kVhdl93, "package p is constant c : integer := 1; end package;", "package:p", "-"},
        {"empty_package_then_package", kVhdl93, "package p is end; package q is end;", "package:p package:q", "-"},
        {"configuration", kVhdl93,
         "configuration cfg of top is for rtl for u1 : comp use entity work.e(a); end for; end for; end;",
         "configuration:cfg", "work.top work.top rtl work.e"},
        {"configuration_binding", kVhdl93,
         "configuration cfg of top is for rtl for u1 : comp use entity lib.e(a); for a end for; end for; end for; "
         "end;\npackage after_c is end;",
         "configuration:cfg package:after_c", "work.top work.top rtl lib.e lib.e a"},
        {"context", kVhdl2008, "context ctx is library ieee; use ieee.std_logic_1164.all; end context;",
         "context:ctx", "ieee.std_logic_1164+package"},
        {"package_instance", kVhdl2008,
         "library lib; package p is new lib.g generic map (W => 8);", "package:p", "lib.g+package lib.g g"},
        // A package inside another construct is no design unit.
        {"nested_package", kVhdl2008, "entity e is package inner is end package; end;", "entity:e", "-"},
        // A configuration specification in an architecture ends at its ";": a later package
        // of the file is still a design unit.
        {"configuration_specification", kVhdl93,
         "architecture a of e is component c end component; for u0 : c use entity work.x; for all : c use "
         "entity work.y; begin end;\npackage after_p is end;",
         "secondary:e a package:after_p", "work.e work.x work.y"},
        {"generate_labels", kVhdl93,
         "architecture a of e is begin g : for i in 0 to 3 generate u : comp port map (x); end generate; end;\n"
         "package after_g is end;",
         "secondary:e a package:after_g", "work.e work.comp+component"},
        {"record", kVhdl93,
         "package p is type r is record a : bit; end record; end;\npackage q is end;", "package:p package:q", "-"},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
}

TEST_F(VhdlUnitsTest, UsesOfNamesAndInstances)
{
    const UnitCase cases[] = {
        {"component_instance", kVhdl93, "architecture a of e is begin u1 : comp port map (x); end;", "secondary:e a",
         "work.e work.comp+component"},
        {"component_keyword", kVhdl93, "architecture a of e is begin u1 : component comp port map (x); end;",
         "secondary:e a", "work.e work.comp+component"},
        {"not_a_statement_start", kVhdl93, "architecture a of e is begin x <= f(u1 : comp); end;", "secondary:e a",
         "work.e"},
        {"not_a_statement_start_either", kVhdl93, "architecture a of e is begin x <= u1 : comp; end;",
         "secondary:e a", "work.e"},
        {"instance_after_a_statement", kVhdl93, "architecture a of e is begin x <= y; u1 : comp port map (x); end;",
         "secondary:e a", "work.e work.comp+component"},
        {"instance_after_a_case_generate_choice", kVhdl2008,
         "architecture a of e is begin g : case s generate when c1 => u2 : comp port map (x); end generate; end;",
         "secondary:e a", "work.e work.comp+component"},
        {"declarations_and_assignments", kVhdl93,
         "architecture a of e is signal k1 : comp; begin p : process variable v1 : comp; begin v1 := k1; end "
         "process; end;",
         "secondary:e a", "work.e"},
        {"entity_instance", kVhdl93, "architecture a of e is begin u1 : entity lib.e2(rtl) port map (x); end;",
         "secondary:e a", "work.e lib.e2"},
        {"work_entity_instance", kVhdl93, "architecture a of e is begin u1 : entity work.sub port map (x); end;",
         "secondary:e a", "work.e work.sub"},
        {"use_with_library", kVhdl93, "library ieee; use ieee.std_logic_1164.all; entity e is end;", "entity:e",
         "ieee.std_logic_1164+package"},
        {"use_without_library", kVhdl93, "use ieee.std_logic_1164.all; entity e is end;", "entity:e",
         "std.ieee+package work.ieee+package lib.ieee+package"},
        {"use_list", kVhdl93, "library ieee; use ieee.a.all, ieee.b.all; entity e is end;", "entity:e",
         "ieee.a+package ieee.b+package"},
        {"use_work_package", kVhdl93, "use work.p.all; entity e is end;", "entity:e", "work.p+package"},
        {"use_item", kVhdl93, "use work.p.c; entity e is end;", "entity:e", "work.p+package"},
        {"use_package", kVhdl93, "use work.p; entity e is end;", "entity:e", "work.p+package work.p"},
        {"selected_type", kVhdl93, "architecture a of e is signal s : pkg.t; begin end;", "secondary:e a",
         "work.e std.pkg+package work.pkg+package lib.pkg+package"},
        {"selected_port_type", kVhdl93, "entity e is port (s : pkg.t); end;", "entity:e", "-"},
        {"selected_value", kVhdl93, "architecture a of e is begin x <= work.pkg.c; end;", "secondary:e a",
         "work.e work.pkg+package"},
        {"context_reference", kVhdl2008, "library lib; context lib.ctx; entity e is end;", "entity:e",
         "lib.ctx+package lib.ctx"},
        {"library_only", kVhdl93, "library y; use y.all; entity e is end;", "entity:e", "y+package"},
        // More libraries than a file commonly makes visible: each is still known by name.
        {"many_libraries", kVhdl93,
         "library l1, l2, l3, l4, l5, l6, l7, l8, l9, l10; use l10.p.all; use L4.q.all; use m.r.all; entity e is end;",
         "entity:e",
         "l10.p+package l4.q+package std.m+package work.m+package lib.m+package l1.m+package l2.m+package "
         "l3.m+package l4.m+package l5.m+package l6.m+package l7.m+package l8.m+package l9.m+package l10.m+package"},
        {"attribute", kVhdl93,
         "entity e is attribute keep : boolean; attribute keep of a, b : signal is true; end;", "entity:e", "-"},
    };
    RunCases(cases, sizeof cases / sizeof cases[0], "lib");
}

TEST_F(VhdlUnitsTest, LiteralAndIdentifierChecks)
{
    struct Case {
        const char *text;
        unsigned mode;
        const char *messages;
    };
    const Case cases[] = {
        {"constant c : integer := a__b;", kVhdl93, "SORT-1005 illegal identifier 'a__b'\n"},
        {"constant c : integer := _a;", kVhdl93, "SORT-1005 illegal identifier '_a'\n"},
        {"constant c : integer := a_;", kVhdl93, "SORT-1005 illegal identifier 'a_'\n"},
        // Named as written, capitals and all; words with single underscores and digits pass.
        {"constant c : integer := Ab__C;", kVhdl93, "SORT-1005 illegal identifier 'Ab__C'\n"},
        {"constant c : integer := A_1_b2 + x_Y;", kVhdl93, ""},
        {"constant c : integer := a_b_;", kVhdl93, "SORT-1005 illegal identifier 'a_b_'\n"},
        {"constant c : integer := \xE9_\xE0__1;", kVhdl93, "SORT-1005 illegal identifier '\xE9_\xE0__1'\n"},
        {"constant c : integer := \xC9_1;", kVhdl93, ""},
        {"constant c : integer := 2147483647;", kVhdl93, ""},
        // A decimal literal passes at any size: the analysis decides whether its type holds it.
        {"constant c : integer := 2147483648;", kVhdl93, ""},
        {"constant c : integer := 18446744073709551616;", kVhdl2008, ""},
        {"constant c : integer := 1E2000000000;", kVhdl87, ""},
        {"constant c : integer := -2147483648;", kVhdl93, ""},
        {"constant c : integer := 9223372036854775807;", kVhdl2019, ""},
        {"constant c : integer := 9223372036854775808;", kVhdl2019, ""},
        {"constant c : integer := 16#8000_0000#;", kVhdl93, "SORT-1008 literal 16#8000_0000# exceeds maximum integer value\n"},
        {"constant c : integer := 10#9223372036854775807#;", kVhdl2019, ""},
        {"constant c : integer := 10#9223372036854775808#;", kVhdl2019,
         "SORT-1008 literal 10#9223372036854775808# exceeds maximum integer value\n"},
        {"constant c : integer := 16#FFFFFFFF#;", kVhdl2019, "SORT-1008 literal 16#FFFFFFFF# exceeds maximum integer value\n"},
        {"constant c : integer := 17#1#;", kVhdl93, "SORT-1006 base value 17 must be at least two and at most sixteen\n"},
        {"constant c : integer := 1#0#;", kVhdl93, "SORT-1006 base value 1 must be at least two and at most sixteen\n"},
        {"constant c : integer := 2#102#;", kVhdl93, "SORT-1009 digit '2' is larger than the base of 2#102#\n"},
        {"constant c : integer := 1E-3;", kVhdl93, "SORT-1007 exponent of an integer literal cannot be negative\n"},
        {"constant c : integer := 1_0e-3;", kVhdl93, "SORT-1007 exponent of an integer literal cannot be negative\n"},
        {"constant c : integer := 1_000e+3 + 7e0;", kVhdl93, ""},
        {"constant c : integer := 1E9;", kVhdl93, ""},
        {"constant c : integer := 3E9;", kVhdl93, ""},
        {"constant c : integer := 2#1#E31;", kVhdl93, "SORT-1008 literal 2#1#E31 exceeds maximum integer value\n"},
        {"constant c : integer := 0E2000000000;", kVhdl93, ""},
        {"constant c : real := 2#1.2#;", kVhdl93, "SORT-1009 digit '2' is larger than the base of 2#1.2#\n"},
        {"constant c : real := 1.5E-3;", kVhdl93, ""},
        {"signal \\odd name\\ : bit;", kVhdl87,
         "SORT-1010 construct '\\odd name\\' is not allowed in VHDL'87; use VHDL'93 mode instead\n"},
        {"constant s : string := \"a\"\"b\" & %c%;", kVhdl93, ""},
        {"constant b : bit_vector := x\"F_F\" & 8ub\"1010\";", kVhdl2008, ""},
        {"constant q : t := t'(others => '0'); constant l : integer := s'length;", kVhdl93, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        hdl_file_sort::ResetAll();
        RecordedMessages().clear();
        MessagePrinter::ClearDuplicateTable();
        std::string text = std::string("package p is ") + c.text + " end;\npackage q is end;";
        HdlFile *file = ScanText(text, c.mode, "lit.vhd");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Declares(file), "package:p package:q");
    }
}

// A message names the line of its token, whatever came before it: line ends alone or in runs
// of white space short and long, comments of both forms, carriage returns.
TEST_F(VhdlUnitsTest, MessagesNameTheLineOfTheirToken)
{
    struct Case {
        const char *name;
        const char *before;  // the text between "package p is" and the faulty declaration
        unsigned line;
    };
    const std::string spaces(40, ' ');
    const std::string long_run = "\n" + spaces + "\n" + spaces + "\n";
    const Case cases[] = {
        {"same_line", " ", 1},
        {"one_line_end", "\n", 2},
        {"short_run", "\n\n  \n", 4},
        {"long_run", long_run.c_str(), 4},
        {"line_comment", " -- note\n  -- more \n", 3},
        {"block_comment", " /* one\n two\n\n */ ", 4},
        {"carriage_returns", "\r\n\r\n", 3},
        {"declarations", "\n  constant a : integer := 1;\n  signal s : bit;\n", 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        hdl_file_sort::ResetAll();
        RecordedMessages().clear();
        MessagePrinter::ClearDuplicateTable();
        const std::string text = std::string("package p is") + c.before + "constant c : integer := a__b; end;\n";
        ASSERT_NE(ScanText(text, kVhdl2008, "lines.vhd"), nullptr);
        ASSERT_EQ(RecordedMessages().size(), 1u) << Messages();
        EXPECT_EQ(LineFile::LineNumber(RecordedMessages()[0].location), c.line);
    }
}

// After any text the scan leaves to its matcher (a literal of another form, a comment that
// is a pragma or a block, an extended identifier, a character beyond ASCII), the rest of the
// file is read as before: a later fault is reported at its own line, and a later unit and
// instance are found.
TEST_F(VhdlUnitsTest, ScanReadsOnAfterEveryKindOfText)
{
    struct Case {
        const char *name;
        const char *text;  // three lines, between the architecture's "begin" and the fault
    };
    const Case cases[] = {
        {"plain", "x <= y;\n-- note\nz <= 1;"},
        {"real", "x <= 1.5;\n\n"},
        {"based", "x <= 16#1F#;\n\n"},
        {"exponent", "x <= 1E3;\n\n"},
        {"bit_string", "x <= X\"0F\";\n\n"},
        {"percent_string", "x <= %ab%;\n\n"},
        {"extended", "\\Odd\\ <= y;\n\n"},
        {"block_comment", "/* one\n two */ x <= y;\n"},
        {"pragma", "-- pragma keep this\nx <= y;\n"},
        {"latin1_in_comment", "-- caf\xE9 \nx <= y;\n"},
        {"latin1_word", "x <= \xE9t\xE9;\n\n"},
        {"latin1_after_word", "x <= caf\xE9;\n\n"},
        {"question", "x <= ?? y;\n\n"},
        {"unclosed_string", "x <= \"open\n;\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        hdl_file_sort::ResetAll();
        RecordedMessages().clear();
        MessagePrinter::ClearDuplicateTable();
        const std::string text = std::string("architecture a of e is begin\n") + c.text +
                                 "\nu1 : comp port map (a__b);\nend;\npackage q is end;\n";
        HdlFile *file = ScanText(text, kVhdl2008, "on.vhd");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Declares(file), "secondary:e a package:q");
        EXPECT_EQ(Uses(file), "work.e work.comp+component " + kStandard);
        ASSERT_EQ(RecordedMessages().size(), 1u) << Messages();
        EXPECT_EQ(LineFile::LineNumber(RecordedMessages()[0].location), 5u);
    }
}

// What the scan looks back at across the tokens before it: whether a tick after a word opens
// a character literal (after a reserved word in any case) or an attribute (after a name), and
// labels and selected names after plain text, comments and line ends.
TEST_F(VhdlUnitsTest, LookBacksAcrossPlainText)
{
    const UnitCase cases[] = {
        {"literal_after_reserved_word", kVhdl93,
         "architecture a of e is begin x <= '0' when c else '('; u1 : comp port map (x); end;", "secondary:e a",
         "work.e work.comp+component"},
        {"literal_after_capitals", kVhdl93,
         "architecture a of e is begin x <= '0' WHEN c ELSE '('; u1 : comp port map (x); end;", "secondary:e a",
         "work.e work.comp+component"},
        {"attribute_after_name", kVhdl93,
         "architecture a of e is begin x <= t'(y); u1 : comp port map (x); end;", "secondary:e a",
         "work.e work.comp+component"},
        {"label_across_comment", kVhdl93,
         "architecture a of e is begin x <= y;\nu1 -- the first\n\n : comp port map (x); end;", "secondary:e a",
         "work.e work.comp+component"},
        // A block comment between a plain word and its ":" or "." hides neither.
        {"label_across_block_comment", kVhdl2008,
         "architecture a of e is begin x <= y;\nu1 /* the first */ : entity work.leaf; end;", "secondary:e a",
         "work.e work.leaf"},
        {"selected_across_block_comment", kVhdl2008,
         "architecture a of e is begin x <= not y and work /* p */ . pkg . c; end;", "secondary:e a",
         "work.e work.pkg+package"},
        // Before 2008 "/*" opens no comment, and a minus is no comment's start.
        {"no_block_comment_before_2008", kVhdl93,
         "architecture a of e is begin x <= y /*b; u1 : comp port map (x); end;", "secondary:e a",
         "work.e work.comp+component"},
        {"label_after_minus", kVhdl93,
         "architecture a of e is begin x <= y - z;\nu1 : comp port map (x); x <= w -1; u2 : c2; end;",
         "secondary:e a", "work.e work.comp+component work.c2+component"},
        {"no_label_inside_parentheses", kVhdl93,
         "architecture a of e is begin x <= f(y, u1 : comp); end;", "secondary:e a", "work.e"},
        {"no_label_inside_nested_parentheses", kVhdl93,
         "architecture a of e is begin x <= f((y), g(z, (u1 : comp))); end;", "secondary:e a", "work.e"},
        {"label_after_nested_parentheses", kVhdl93,
         "architecture a of e is begin x <= f((y), g(z)); u1 : comp port map (x); end;", "secondary:e a",
         "work.e work.comp+component"},
        // A ")" too many leaves no depth below none.
        {"label_after_stray_parenthesis", kVhdl93,
         "architecture a of e is begin x <= y); u1 : comp port map (x); end;", "secondary:e a",
         "work.e work.comp+component"},
        {"label_after_record_with_parentheses", kVhdl93,
         "architecture a of e is type r is record f : bit_vector(1 downto 0); g : bit; end record; begin "
         "u1 : comp port map (x); end;",
         "secondary:e a", "work.e work.comp+component"},
        {"selected_after_plain_words", kVhdl93,
         "architecture a of e is signal s : bit; begin x <= not y and Work . Pkg . c; end;", "secondary:e a",
         "work.e work.pkg+package"},
        {"label_after_arrow_in_generate", kVhdl2008,
         "architecture a of e is begin g : case k generate when 1 => u1 : comp port map (x); end generate; end;",
         "secondary:e a", "work.e work.comp+component"},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
}

// Words and blanks of every length around the eight and sixteen characters the scan may take
// at once: reserved words in any case and the words that differ from them in their last
// characters, names in capitals past the sixteenth character, runs of blanks before a label
// or its ":", and a unit's name that ends the file.
TEST_F(VhdlUnitsTest, WordsAndBlanksOfAnyLength)
{
    const UnitCase cases[] = {
        {"reserved_in_capitals", kVhdl93,
         "ARCHITECTURE Rtl OF Top IS BEGIN END; CONFIGURATION Cfg OF Top IS FOR Rtl END FOR; END;",
         "secondary:top rtl configuration:cfg", "work.top work.top work.top rtl"},
        {"near_reserved_words", kVhdl93,
         "package architectur is end; package Architectures is end; package configurationx is end; "
         "package componen is end; package entityentity is end; package architecturf is end; "
         "package CONFIGURATIOM is end;",
         "package:architectur package:architectures package:configurationx package:componen package:entityentity "
         "package:architecturf package:configuratiom",
         "-"},
        {"long_names_in_capitals", kVhdl93,
         "PACKAGE Long_Package_Name_Seventeen IS END; ENTITY ABCDEFGH IS END; ENTITY AbcdefghI IS END; "
         "ENTITY Abcdefghijklmnop IS END;",
         "package:long_package_name_seventeen entity:abcdefgh entity:abcdefghi entity:abcdefghijklmnop", "-"},
        {"long_labels_and_components", kVhdl93,
         "architecture a of e is begin\nABCDEFGH : Comp_Name_Longer_Than_Sixteen port map (x);\n"
         "Label_Of_Sixteen : COMPONENT_8 port map (x); end;",
         "secondary:e a", "work.e work.comp_name_longer_than_sixteen+component work.component_8+component"},
        {"runs_of_blanks", kVhdl93,
         "architecture a of e is begin\n       u1 : c1 port map (x);\n        u2        : c2 port map (x);\n"
         "\t \t         u3\t                 : c3 port map (x);\n                  \n\n  u4\n\n   : c4 port map (x); end;",
         "secondary:e a", "work.e work.c1+component work.c2+component work.c3+component work.c4+component"},
        {"name_at_the_end", kVhdl93, "package p is end; package Last_Package_Name", "package:p package:last_package_name",
         "-"},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
}

// Underscores around the seventh, eighth, fourteenth and sixteenth characters of long words
// and far into them: a doubled or trailing one is reported as written, single ones pass.
TEST_F(VhdlUnitsTest, UnderscoresOfLongWords)
{
    const struct {
        const char *word;
        unsigned illegal;
    } cases[] = {
        {"abcdefg__h", 1}, {"Abcdefgh_", 1}, {"abcdefghijklmno__p", 1}, {"abcdefghijklmnop_", 1},
        {"abcdefgh__ij", 1}, {"A_b_C_d_E_f_G_h_I_j", 0}, {"abcdefgh_ijklmnop_q", 0}, {"abcdefg_h", 0},
        {"abcdef__gh", 1}, {"abcdefghijklm__n", 1}, {"abcdefghijklmn__o", 1}, {"abcdefghijklmnopqrstuvwxyz__a", 1},
        {"a__bcdefghijklmnopqrstu", 1}, {"a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p_q", 0}, {"ab_cdefghijklm_n_o", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        ResetMessagePrinterForTest();
        hdl_file_sort::ResetAll();
        const std::string text = std::string("package p is constant c : integer := ") + c.word + "; end;\npackage q is end;";
        HdlFile *file = ScanText(text, kVhdl93, "under.vhd");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Messages(), c.illegal ? std::string("SORT-1005 illegal identifier '") + c.word + "'\n" : std::string());
        EXPECT_EQ(Declares(file), "package:p package:q");
    }
}

// An exponent of two thousand million: the value is decided from the digit count at once.
TEST_F(VhdlUnitsTest, HugeExponentIsReportedAtOnce)
{
    HdlFile *file = ScanText("package p is constant c : integer := 2#1#E2000000000; end;", kVhdl93, "huge.vhd");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Messages(), "SORT-1008 literal 2#1#E2000000000 exceeds maximum integer value\n");
}

TEST_F(VhdlUnitsTest, ConditionalAnalysisChooses2019Branches)
{
    struct Case {
        const char *name;
        const char *defines;  // "A B": user identifiers defined to "1"
        const char *text;
        const char *declares;
    };
    const char *chain = "`if A = \"1\" then\nentity a is end;\n`elsif B = \"1\" then\nentity b is end;\n"
                        "`elsif C = \"1\" then\nentity c is end;\n`else\nentity d is end;\n`end if\nentity z is end;";
    const Case cases[] = {
        {"first", "A B C", chain, "entity:a entity:z"},
        {"third", "C", chain, "entity:c entity:z"},
        {"else", "", chain, "entity:d entity:z"},
        {"nested_in_skipped", "",
         "`if A = \"1\" then\n`if B = \"\" then\nentity x is end;\n`else\nentity y is end;\n`end\n`end\n"
         "entity z is end;",
         "entity:z"},
        {"version", "", "`if VHDL_VERSION >= \"2008\" then\nentity new_e is end;\n`else\nentity old_e is end;\n`end",
         "entity:new_e"},
        {"not", "A", "`if not (A = \"1\") then\nentity x is end;\n`else\nentity y is end;\n`end", "entity:y"},
        {"and", "A B", "`if (A = \"1\") and (B = \"1\") then\nentity x is end;\n`end", "entity:x"},
        // A lone identifier is no condition: the branch is not taken.
        {"lone_identifier", "A", "`if A then\nentity x is end;\n`else\nentity y is end;\n`end", "entity:y"},
        {"cut_by_line_end", "A", "`if A = \"1\"\nentity x is end;", "entity:x"},
        // Skipped text has no comments: a directive in one counts.
        {"comments_not_seen_in_skip", "", "`if A = \"1\" then\n-- `end\nentity x is end;\n`end\nentity y is end;",
         "entity:x entity:y"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        hdl_file_sort::ResetAll();
        vhdl_file::Reset();
        std::string defines = c.defines;
        for (char name : defines)
            if (name != ' ') vhdl_file::DefineCondAnalysisId(std::string(1, name).c_str(), "\"1\"");
        RecordedMessages().clear();
        HdlFile *file = ScanText(c.text, kVhdl2019, "cond.vhd");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Declares(file), c.declares) << Messages();
    }
    // The lone identifier's message; and an undefined identifier is warned about.
    hdl_file_sort::ResetAll();
    vhdl_file::Reset();
    RecordedMessages().clear();
    ScanText("`if A then\n`end\n`if UNDEFINED = \"1\" then\n`end\n", kVhdl2019, "msg.vhd");
    EXPECT_EQ(Messages(),
              "VHDL-1835 use of undefined conditional analysis identifier 'A'\nVHDL-1261 syntax error near 'then'\n"
              "VHDL-1835 use of undefined conditional analysis identifier 'UNDEFINED'\n"
              "VHDL-1804 comparison between unequal length arrays always returns FALSE; left argument length 2 is "
              "different from right argument length 3 for 'string' array\n");
    // Before 2019 the directives are not seen.
    hdl_file_sort::ResetAll();
    EXPECT_EQ(Declares(ScanText("`if A = \"1\" then\nentity x is end;\n`end", kVhdl2008, "old.vhd")), "entity:x");
}

TEST_F(VhdlUnitsTest, PragmaCommentsAndCommentsAsCode)
{
    const UnitCase cases[] = {
        {"translate_off_is_no_region", kVhdl93, "-- pragma translate_off\nentity e is end;\n-- pragma translate_on\n",
         "entity:e", "-"},
        {"comments_as_hdl", kVhdl93, "-- pragma read_comments_as_hdl on\n-- entity x is end;\n", "entity:x", "-"},
        {"comments_as_hdl_off", kVhdl93,
         "-- pragma read_comments_as_hdl on\n-- pragma read_comments_as_hdl off\n-- entity x is end;\n", "-", "-"},
        {"upper_case_trigger", kVhdl93, "-- SYNTHESIS read_comments_as_hdl on\n-- entity x is end;\n", "entity:x", "-"},
        {"block_comment_2008", kVhdl2008, "/* entity x is end; */ entity y is end;", "entity:y", "-"},
        {"plain_comment", kVhdl93, "-- entity x is end;\nentity y is end;", "entity:y", "-"},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
}

TEST_F(VhdlUnitsTest, ProtectedEnvelopesAreSkipped)
{
    const UnitCase cases[] = {
        {"envelope", kVhdl93,
         "`protect begin_protected\n`protect key_keyowner = \"k\"\n`protect key_block\nAbCd==\n`protect data_block\n"
         "ZmFrZQ==\n`protect end_protected\nentity after_e is end;",
         "entity:after_e", "-"},
        {"begin", kVhdl93, "`protect begin\nentity plain_e is end;\n`protect end\n", "entity:plain_e", "-"},
        {"key_outside_envelope", kVhdl93, "`protect key_block\nentity hidden is end;\n`protect end\nentity shown is end;",
         "entity:shown", "-"},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
    // Text of an envelope outside its blocks.
    hdl_file_sort::ResetAll();
    RecordedMessages().clear();
    HdlFile *stray = ScanText("`protect begin_protected\nstray\n`protect end_protected\nentity after_s is end;", kVhdl93,
                              "stray.vhd");
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(Declares(stray), "entity:after_s");
    EXPECT_EQ(Messages(), "SORT-1004 error in protected region near 's'\n");
    // A file that ends inside a key block leaves nothing to the next file.
    hdl_file_sort::ResetAll();
    ScanText("`protect key_block\n", kVhdl93, "cut.vhd");
    HdlFile *next = ScanText("`protect author=\"x\"\nentity next_e is end;", kVhdl93, "next.vhd");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Declares(next), "entity:next_e");
}

// A stream that turns bad ends the file's scan with an error; what was found stays.
TEST_F(VhdlUnitsTest, FailingInputEndsTheScanKeepingWhatWasFound)
{
    std::string text = std::string("entity first is end;\n") + std::string(20000, ' ') + "\nentity second is end;\n";
    ServeFailingFile("bad.vhd", text, 1);
    ASSERT_TRUE(hdl_file_sort::AddFile("bad.vhd", "work", kVhdl93, 2));
    EXPECT_EQ(Declares(LastFile()), "entity:first");
    EXPECT_EQ(Messages(), " input in flex scanner failed\n");
    EXPECT_EQ(Declares(ScanText("entity third is end;", kVhdl93, "good.vhd")), "entity:third");
}

// Tokens longer than a buffer: the buffer grows for them.
TEST_F(VhdlUnitsTest, LongTokens)
{
    const std::string big(600000, 'a');
    for (const std::string &text : {"package p is constant s : string := \"" + big + "\"; end;\npackage q is end;",
                                    "package p is end; -- " + big + "\npackage q is end;"}) {
        hdl_file_sort::ResetAll();
        HdlFile *file = ScanText(text, kVhdl93, "long.vhd");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Declares(file), "package:p package:q");
        EXPECT_EQ(Messages(), "");
    }
}

// Files of about a quarter of a megabyte, ending around the end of a block of the copy the
// scan reads them into: the last unit is found however the length falls.
TEST_F(VhdlUnitsTest, UnitsAtTheEndOfLargeFiles)
{
    const std::string head = "entity first is end;\n", tail = "\nentity last is end;\n";
    for (size_t length : {253951u, 253952u, 253953u, 262143u, 262144u, 262145u, 270336u}) {
        SCOPED_TRACE(length);
        hdl_file_sort::ResetAll();
        RecordedMessages().clear();
        const std::string text = head + std::string(length - head.size() - tail.size(), ' ') + tail;
        HdlFile *file = ScanText(text, kVhdl93, "large.vhd");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Declares(file), "entity:first entity:last");
        EXPECT_EQ(Messages(), "");
    }
}

// Every kind of token at every place of a buffer's end: the text is read in blocks of 8192
// characters, and a token cut by the end of one is matched again with the next. Literals and
// a comment hold text that would declare a unit if it were read as words; words in capitals
// are read in lower case.
TEST_F(VhdlUnitsTest, TokensCutByTheEndOfABuffer)
{
    const std::string text = "library lib;\n"
                             "use lib.pkg_a.all;\n"
                             "ENTITY Top_E IS\n"
                             "  generic (w : integer := 16#1F#; r : real := 1.5e3; k : integer := 2E3);\n"
                             "  port (a : in bit_vector(7 downto 0) := x\"0F\";\n"
                             "        s : in string := \"say \"\"entity x is end;\"\"\");\n"
                             "end entity;\n"
                             "Architecture RTL of TOP_E is\n"
                             "  constant c : character := 'e'; -- entity hidden is end;\n"
                             "  signal n : integer := a'length;\n"
                             "begin\n"
                             "  u_one : entity lib.leaf_e port map (p => a, q => open);\n"
                             "  u_two : comp_c port map (p => a);\n"
                             "  n <= 2 when c = '''' else 3;\n"
                             "end architecture;\n"
                             "package p_after is end;\n";
    const std::string uses = "lib.pkg_a+package work.top_e lib.leaf_e work.comp_c+component " + kStandard;
    for (unsigned mode : {kVhdl93, kVhdl2008}) {
        for (size_t pad = 8192 - text.size() - 2; pad <= 8194; pad++) {
            SCOPED_TRACE(pad);
            hdl_file_sort::ResetAll();
            RecordedMessages().clear();
            HdlFile *file = ScanText(std::string(pad, ' ') + text, mode, "cut.vhd");
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(Declares(file), "entity:top_e secondary:top_e rtl package:p_after");
            EXPECT_EQ(Uses(file), uses);
            EXPECT_EQ(Messages(), "");
        }
    }
}

// The scan gets through any text to its end.
TEST_F(VhdlUnitsTest, TruncatedAndOddText)
{
    const char *const texts[] = {"", " \t\n", "entity", "architecture a of", "package body", "use", "library", "u1 :",
                                 "\"open", "'", "\\open", "`if", "`protect", "/* open", "16#", "configuration c of e is for",
                                 "package p is new", "context", "attribute a of"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        hdl_file_sort::ResetAll();
        for (unsigned mode : {kVhdl87, kVhdl93, kVhdl2008, kVhdl2019}) EXPECT_NE(ScanText(text, mode, "odd.vhd"), nullptr);
    }
}

} // namespace
