// The VHDL grammar's LALR(1) automaton, read from bison's report on vhdl_yacc.y: its size, its
// one conflict, the token codes of the generated header and report against VhdlTokens.def,
// and the symbols whose values recovery discards.
#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "VhdlTokens.h"
#include "test_text.h"
#include "vhdl_yacc_parser.hh"

// The built parser's header agrees with the token table at both ends.
static_assert(int(YYTOKEN_VHDL_EOF) == int(VHDL_EOF) && int(YYTOKEN_VHDL_YYerror) == int(VHDL_ERROR));
static_assert(int(YYTOKEN_VHDL_PRIVATE) == int(VHDL_PRIVATE));

namespace {

using hdlx2_test::ReadFile;
using hdlx2_test::SplitLines;

bool StartsWith(const std::string &s, const char *prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }

// Runs bison once over the grammar into a temporary folder and keeps what it wrote.
class VhdlGrammar : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string dir = hdlx2_test::MakeTempDir("vhdl_grammar");
        ASSERT_FALSE(dir.empty());
        const std::string grammar = std::string(HDLX2_SOURCE_DIR) + "/synth/hdlx2/dravik/vhdl/vhdl_yacc.y";
        const std::string command = "bison -Wall --report=states,itemsets,lookaheads,solved --report-file=" + dir +
                                    "/parser.output --header=" + dir + "/parser.hh --output=" + dir + "/parser.cpp " +
                                    grammar + " 2> " + dir + "/bison.err";
        status_ = std::system(command.c_str());
        messages_ = ReadFile(dir + "/bison.err");
        header_ = ReadFile(dir + "/parser.hh");
        parser_ = ReadFile(dir + "/parser.cpp");
        report_ = ReadFile(dir + "/parser.output");
        hdlx2_test::RemoveTempDir(dir);
    }

    // The number a "#define NAME value" line of the generated parser gives, or -1.
    static long Define(const char *name)
    {
        const std::string key = std::string("#define ") + name + " ";
        const size_t pos = parser_.find(key);
        return pos == std::string::npos ? -1 : std::atol(parser_.c_str() + pos + key.size());
    }

    // Terminal name of the report -> code.
    static std::map<std::string, int> ReportedTerminals()
    {
        std::map<std::string, int> codes;
        bool in_terminals = false;
        for (const std::string &line : SplitLines(report_)) {
            if (line == "Terminals, with rules where they appear") {
                in_terminals = true;
                continue;
            }
            if (line == "Nonterminals, with rules where they appear") break;
            if (!in_terminals || !StartsWith(line, "    ") || line.size() < 5 || line[4] == ' ') continue;
            const size_t open = line.rfind(" (");
            const size_t close = line.find(')', open);
            if (open == std::string::npos || close == std::string::npos) continue;
            std::string name = line.substr(4, open - 4);
            // A typed terminal shows its value type after its name: "<integer>" <ival>.
            const size_t tag = name.rfind(" <");
            if (tag != std::string::npos && name.back() == '>') name.erase(tag);
            codes[name] = std::atoi(line.c_str() + open + 2);
        }
        return codes;
    }

    static int status_;
    static std::string messages_, header_, parser_, report_;
};

int VhdlGrammar::status_ = -1;
std::string VhdlGrammar::messages_, VhdlGrammar::header_, VhdlGrammar::parser_, VhdlGrammar::report_;

TEST_F(VhdlGrammar, BisonAcceptsTheGrammarSilently)
{
    EXPECT_EQ(status_, 0) << messages_;
    EXPECT_EQ(messages_, "");
}

TEST_F(VhdlGrammar, AutomatonHasTheStatedSize)
{
    EXPECT_EQ(Define("YYNTOKENS"), 192);
    EXPECT_EQ(Define("YYNNTS"), 442);
    EXPECT_EQ(Define("YYNRULES"), 987);
    // The state numbering is the generator's; the count is recorded, not required.
    std::cout << "VHDL automaton: " << Define("YYNSTATES") << " states\n";
    EXPECT_GT(Define("YYNSTATES"), 0);
}

// The only conflict is the "(" after prefix "'" attribute_designator, resolved as a shift.
TEST_F(VhdlGrammar, TheOneConflictIsTheAttributeParameter)
{
    std::vector<std::string> conflicts;
    for (const std::string &line : SplitLines(report_))
        if (StartsWith(line, "State ") && line.find(" conflicts: ") != std::string::npos) conflicts.push_back(line);
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_NE(conflicts[0].find("conflicts: 1 shift/reduce"), std::string::npos) << conflicts[0];
    const std::string state = "\n" + conflicts[0].substr(0, conflicts[0].find(" conflicts")) + "\n";
    const size_t at = report_.find(state);
    ASSERT_NE(at, std::string::npos);
    const std::string body = report_.substr(at, report_.find("\nState ", at + state.size()) - at);
    EXPECT_NE(body.find("prefix \"'\" attribute_designator \xE2\x80\xA2 \"(\" assoc_list \")\""),
              std::string::npos) << body;
    EXPECT_NE(body.find("\"(\"  shift, and go to state"), std::string::npos) << body;
    EXPECT_NE(body.find("\"(\"       [reduce using rule"), std::string::npos) << body;
}

// The scanner's codes are the parser's, in the header and in the report.
TEST_F(VhdlGrammar, TerminalCodesAreThoseOfTheTokenTable)
{
    const struct {
        const char *enumerator;
        int code;
        const char *parser_name;
    } tokens[] = {
#define VHDL_TOKEN(name, code, parser_name, text) {#name, code, parser_name},
#include "VhdlTokens.def"
#undef VHDL_TOKEN
    };
    std::map<std::string, int> header_codes;
    for (const std::string &line : SplitLines(header_)) {
        const size_t pos = line.find("YYTOKEN_");
        const size_t eq = line.find(" = ");
        if (pos == std::string::npos || eq == std::string::npos || pos > eq) continue;
        std::string name = line.substr(pos + 8, eq - pos - 8);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        header_codes[name] = std::atoi(line.c_str() + eq + 3);
    }
    const std::map<std::string, int> reported = ReportedTerminals();
    int previous = -1;
    for (const auto &token : tokens) {
        SCOPED_TRACE(token.enumerator);
        EXPECT_GT(token.code, previous) << "codes in code order";
        previous = token.code;
        const std::string header_name = token.code == VHDL_ERROR ? "VHDL_YYerror" : token.enumerator;
        ASSERT_TRUE(header_codes.count(header_name));
        EXPECT_EQ(header_codes[header_name], token.code);
        const std::string report_name = token.code == VHDL_ERROR                       ? std::string("error")
                                        : std::strcmp(token.enumerator, token.parser_name) == 0
                                            ? std::string(token.parser_name)
                                            : "\"" + std::string(token.parser_name) + "\"";
        ASSERT_TRUE(reported.count(report_name)) << report_name;
        EXPECT_EQ(reported.at(report_name), token.code);
    }
    // Besides the table's terminals, the header has bison's empty and invalid tokens; the report
    // lists every terminal but the invalid token (the 192nd).
    EXPECT_EQ(header_codes.size(), sizeof tokens / sizeof tokens[0] + 2);
    EXPECT_EQ(reported.size(), sizeof tokens / sizeof tokens[0]);
}

// Recovery and the end of a parse discard the values of these symbols (besides others the
// parser frees so that nothing is lost).
TEST_F(VhdlGrammar, DiscardedSymbolsHaveDestructors)
{
    static const char *const kDiscarded[] = {
        "VHDL_STRING", "VHDL_BIT_STRING", "VHDL_IDENTIFIER", "VHDL_CHARACTER", "entity_decl_part",
        "architecture_decl_part", "entity_statement_part", "architecture_statement_part", "subprogram_statement_part",
        "process_statement_part", "enumeration_literal_list", "element_id_def_list", "library_id_def_list",
        "interface_id_def_list", "signal_id_def_list", "constant_id_def_list", "variable_id_def_list",
        "file_id_def_list", "subtype_id_def", "type_id_def", "enumeration_id_def", "for_scheme", "if_scheme",
        "elsif_scheme", "else_scheme", "case_scheme", "opt_iteration_scheme", "waveform", "block_spec",
        "group_template_name", "opt_interface_subprogram_default", "interface_subprogram_default", "instantiated_unit",
        "target", "waveform_element", "opt_guard_expression", "opt_report_expression", "opt_severity_expression",
        "opt_condition_clause", "opt_timeout_clause", "opt_when_condition", "entity_aspect", "assoc_element",
        "plain_assoc_element", "formal_part", "actual_part", "actual_designator", "opt_file_open", "file_logical_name",
        "range_constraint", "range", "range_subset1", "discrete_range", "discrete_range_subset1",
        "resolution_indication", "array_resolution_indication", "record_resolution_indication",
        "record_resolution_element", "expression", "AND_expression", "OR_expression", "XOR_expression",
        "XNOR_expression", "relation", "shift_expression", "simple_expression", "term", "factor", "primary", "literal",
        "aggregate", "allocator", "element_assoc", "choice", "opt_id", "opt_designator", "opt_init_assign",
        "abstract_literal", "physical_literal", "character_literal", "string_literal", "bit_string_literal", "name",
        "qualified_expression", "attribute_name", "selected_name", "indexed_name", "external_name", "designator",
        "attribute_designator", "entity_designator", "prefix", "simple_prefix", "signatured_prefix", "suffix",
        "operator_symbol", "type_mark", "entity_name", "id", "uninstantiated_package_name"};
    const size_t begin = parser_.find("yydestruct (");
    ASSERT_NE(begin, std::string::npos);
    const size_t end = parser_.find("\n}\n", begin);
    const std::string body = parser_.substr(begin, end - begin);
    for (const char *symbol : kDiscarded)
        EXPECT_NE(body.find(std::string("case YYSYMBOL_") + symbol + ":"), std::string::npos) << symbol;
    // The mid-rule value of a component configuration that suppresses messages ends the suppression.
    EXPECT_NE(body.find("EndSuppressionOf"), std::string::npos);
}

} // namespace
