// The Verilog grammar's LALR(1) automaton, read from bison's report on veri_yacc.y: its
// size, its conflicts and how they are resolved, its default reductions where two
// reductions tie, and the token codes of the generated header. Then the engine glue: the
// locations of reduced symbols and parses of small token streams.
#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Strings.h"
#include "VeriTokens.h"
#include "veri_lex.h"
#include "veri_yacc_parser.hh"
#include "veri_yacc_values.h"

// The built parser's header sits beside the token table and agrees with it at both ends.
static_assert(int(YYTOKEN_VERI_EOF) == int(VERI_EOF) && int(YYTOKEN_VERI_YYerror) == int(VERI_ERROR));
static_assert(int(YYTOKEN_VERI_MODULE_ITEM_STRING) == int(VERI_MODULE_ITEM_STRING));
static_assert(int(YYTOKEN_VERI_UNARY_OPER) == int(VERI_UNARY_OPER));

namespace {

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SplitLines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool StartsWith(const std::string &s, const char *prefix)
{
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// A symbol name of the report at pos: a quoted terminal name (which may hold blanks) or a
// bare name; pos moves past it.
std::string ReadSymbol(const std::string &s, size_t &pos)
{
    size_t start = pos;
    if (pos < s.size() && s[pos] == '"') {
        size_t close = s.find('"', pos + 1);
        pos = (close == std::string::npos) ? s.size() : close + 1;
    } else {
        while (pos < s.size() && s[pos] != ' ' && s[pos] != ',' && s[pos] != ']') ++pos;
    }
    return s.substr(start, pos - start);
}

bool IsMidRuleSymbol(const std::string &sym)
{
    size_t i = 0;
    if (i < sym.size() && sym[i] == '$') ++i;
    if (i >= sym.size() || sym[i] != '@') return false;
    ++i;
    if (i >= sym.size()) return false;
    for (; i < sym.size(); ++i)
        if (sym[i] < '0' || sym[i] > '9') return false;
    return true;
}

struct Reduction {
    int rule;
    std::set<std::string> lookaheads;
};

struct Resolution {
    int rule;
    std::string token;
    std::string how;   // "shift", "reduce" or "an error"
};

struct UnresolvedConflict {
    int state;
    std::string token;
    int rule;
};

struct State {
    std::vector<Reduction> reductions;
    std::set<std::string> shifts;
    int default_rule = -1;
};

// The parts of bison's report (--report=states,itemsets,lookaheads,solved) that the
// checks read.
struct Report {
    std::map<int, std::string> lhs;        // rule -> left-hand side
    std::map<int, std::string> rhs;        // rule -> right-hand side, mid-rule symbols as {}
    std::map<std::string, std::string> midrule_owner;   // $@N -> "lhs{k}"
    std::map<std::string, int> terminal_codes;          // terminal name -> code
    int nonterminals = 0;
    std::map<int, State> states;
    std::vector<Resolution> resolutions;
    std::vector<UnresolvedConflict> conflicts;
    int summary_sr = 0;
    int summary_rr = 0;

    // "lhs: rhs" as the checks name productions; a mid-rule action by its owner.
    std::string Name(int rule) const
    {
        auto l = lhs.find(rule);
        if (l == lhs.end()) return "?";
        auto owner = midrule_owner.find(l->second);
        if (owner != midrule_owner.end()) return owner->second;
        return l->second + ": " + rhs.at(rule);
    }

    void Parse(const std::string &text)
    {
        std::vector<std::string> lines = SplitLines(text);
        enum { NONE, GRAMMAR, TERMINALS, NONTERMINALS, STATES } section = NONE;
        std::string current_lhs;
        std::map<std::string, int> midrule_counts;
        State *state = nullptr;
        int state_number = -1;
        for (const std::string &line : lines) {
            if (line == "Grammar") { section = GRAMMAR; continue; }
            if (line == "Terminals, with rules where they appear") { section = TERMINALS; continue; }
            if (line == "Nonterminals, with rules where they appear") { section = NONTERMINALS; continue; }
            if (StartsWith(line, "State ") && line.find(' ', 6) == std::string::npos) {
                section = STATES;
                state_number = std::atoi(line.c_str() + 6);
                state = &states[state_number];
                continue;
            }
            if (StartsWith(line, "State ") && line.find(" conflicts: ") != std::string::npos) {
                size_t sr = line.find(" shift/reduce");
                size_t rr = line.find(" reduce/reduce");
                size_t colon = line.find(": ");
                if (sr != std::string::npos) summary_sr += std::atoi(line.c_str() + colon + 2);
                if (rr != std::string::npos) {
                    size_t start = line.rfind(' ', rr - 1);
                    summary_rr += std::atoi(line.c_str() + start + 1);
                }
                continue;
            }
            if (section == GRAMMAR) ParseGrammarLine(line, current_lhs, midrule_counts);
            else if (section == TERMINALS) ParseTerminalLine(line);
            else if (section == NONTERMINALS) {
                if (line.size() > 4 && StartsWith(line, "    ") && line[4] != ' ') ++nonterminals;
            } else if (section == STATES && state) {
                ParseStateLine(line, *state, state_number);
            }
        }
    }

private:
    void ParseGrammarLine(const std::string &line, std::string &current_lhs,
                          std::map<std::string, int> &midrule_counts)
    {
        size_t pos = line.find_first_not_of(' ');
        if (pos == std::string::npos || line[pos] < '0' || line[pos] > '9') return;
        int rule = std::atoi(line.c_str() + pos);
        pos = line.find(' ', pos);
        pos = line.find_first_not_of(' ', pos);
        if (pos == std::string::npos) return;
        std::string body;
        if (line[pos] == '|') {
            body = line.substr(pos + 2);
        } else {
            size_t colon = line.find(": ", pos);
            if (colon == std::string::npos) return;
            current_lhs = line.substr(pos, colon - pos);
            body = line.substr(colon + 2);
        }
        lhs[rule] = current_lhs;
        std::string normal;
        size_t p = 0;
        while (p < body.size()) {
            if (body[p] == ' ') { ++p; continue; }
            std::string sym = ReadSymbol(body, p);
            if (sym.empty()) { ++p; continue; }
            if (IsMidRuleSymbol(sym)) {
                midrule_owner[sym] = current_lhs + "{" +
                                     std::to_string(++midrule_counts[current_lhs]) + "}";
                sym = "{}";
            }
            if (!normal.empty()) normal += ' ';
            normal += sym;
        }
        rhs[rule] = normal;
    }

    void ParseTerminalLine(const std::string &line)
    {
        if (line.size() < 5 || !StartsWith(line, "    ") || line[4] == ' ') return;
        size_t pos = 4;
        std::string name = ReadSymbol(line, pos);
        size_t open = line.find(" (", pos);
        if (open != pos) return;
        terminal_codes[name] = std::atoi(line.c_str() + open + 2);
    }

    void ParseStateLine(const std::string &line, State &state, int number)
    {
        if (StartsWith(line, "    Conflict between rule ")) {
            Resolution r;
            size_t pos = std::strlen("    Conflict between rule ");
            r.rule = std::atoi(line.c_str() + pos);
            pos = line.find(" and token ", pos) + std::strlen(" and token ");
            r.token = ReadSymbol(line, pos);
            size_t as = line.find(" resolved as ", pos);
            if (as == std::string::npos) return;
            std::string how = line.substr(as + std::strlen(" resolved as "));
            if (StartsWith(how, "shift")) r.how = "shift";
            else if (StartsWith(how, "reduce")) r.how = "reduce";
            else r.how = "an error";
            resolutions.push_back(r);
            return;
        }
        if (StartsWith(line, "    ") && line.size() > 4 && line[4] != ' ') {
            size_t pos = 4;
            std::string token = ReadSymbol(line, pos);
            pos = line.find_first_not_of(' ', pos);
            if (pos == std::string::npos) return;
            std::string action = line.substr(pos);
            if (StartsWith(action, "shift, and go to state")) {
                state.shifts.insert(token);
            } else if (StartsWith(action, "reduce using rule ") && token == "$default") {
                state.default_rule = std::atoi(action.c_str() + std::strlen("reduce using rule "));
            } else if (StartsWith(action, "[reduce using rule ")) {
                int rule = std::atoi(action.c_str() + std::strlen("[reduce using rule "));
                conflicts.push_back({number, token, rule});
            }
            return;
        }
        // An item: "  NNN lhs: ... •  [lookaheads]"; only completed items carry lookaheads.
        size_t pos = line.find_first_not_of(' ');
        if (pos == std::string::npos || pos > 6 || line[pos] < '0' || line[pos] > '9') return;
        size_t dot = line.find("\xE2\x80\xA2");   // the report's item dot
        if (dot == std::string::npos) return;
        size_t after = line.find_first_not_of(' ', dot + 3);
        if (after != std::string::npos && line[after] != '[') return;
        Reduction red;
        red.rule = std::atoi(line.c_str() + pos);
        if (after != std::string::npos) {
            size_t p = after + 1;
            while (p < line.size() && line[p] != ']') {
                if (line[p] == ' ' || line[p] == ',') { ++p; continue; }
                red.lookaheads.insert(ReadSymbol(line, p));
            }
        }
        state.reductions.push_back(red);
    }
};

// Runs bison once over the grammar into a temporary folder and keeps what it wrote.
class GrammarReport : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        directory_ = hdlx2_test::MakeTempDir("veri_grammar");
        ASSERT_FALSE(directory_.empty());
        std::string grammar = std::string(HDLX2_SOURCE_DIR) + "/synth/hdlx2/dravik/verilog/veri_yacc.y";
        std::string command = "bison --report=states,itemsets,lookaheads,solved"
                              " --report-file=" + directory_ + "/parser.output" +
                              " --header=" + directory_ + "/parser.hh" +
                              " --output=" + directory_ + "/parser.cpp " + grammar +
                              " 2> " + directory_ + "/bison.err";
        bison_status_ = std::system(command.c_str());
        bison_messages_ = ReadFile(directory_ + "/bison.err");
        header_ = ReadFile(directory_ + "/parser.hh");
        parser_ = ReadFile(directory_ + "/parser.cpp");
        report_.Parse(ReadFile(directory_ + "/parser.output"));
        for (const char *file : {"parser.output", "parser.hh", "parser.cpp", "bison.err"})
            std::remove((directory_ + "/" + file).c_str());
        rmdir(directory_.c_str());
    }

    // The number a "#define NAME value" line of the generated parser gives, or -1.
    static long Define(const char *name)
    {
        std::string key = std::string("#define ") + name + " ";
        size_t pos = parser_.find(key);
        if (pos == std::string::npos) return -1;
        return std::atol(parser_.c_str() + pos + key.size());
    }

    static std::string directory_;
    static int bison_status_;
    static std::string bison_messages_;
    static std::string header_;
    static std::string parser_;
    static Report report_;
};

std::string GrammarReport::directory_;
int GrammarReport::bison_status_ = -1;
std::string GrammarReport::bison_messages_;
std::string GrammarReport::header_;
std::string GrammarReport::parser_;
Report GrammarReport::report_;

TEST_F(GrammarReport, BisonAcceptsTheGrammarSilently)
{
    EXPECT_EQ(bison_status_, 0) << bison_messages_;
    EXPECT_EQ(bison_messages_, "");
}

TEST_F(GrammarReport, AutomatonHasTheStatedSize)
{
    struct Row {
        const char *what;
        long expected;
        long actual;
    } rows[] = {
        {"terminals (YYNTOKENS)", 467, Define("YYNTOKENS")},
        // Six nonterminals more than the listed grammar: the actual of a named connection, which
        // unlike a positional one may join events with commas, the member or method chain after
        // a system function call, the method chain of a void cast on a system function's
        // result, the "&&&" chain starting with a pattern match before the "?" of a conditional
        // without parentheses, the chain starting with an expression, and the pattern after
        // "matches", which ends before a "?" (in braces and as the member of a tagged union
        // expression a pattern may be a conditional); and the mid-rule action of that
        // conditional.
        {"nonterminals (YYNNTS)", 806, Define("YYNNTS")},
        // Productions beyond the listed grammar: first_match with match items, a call as a
        // bins value, disable soft of a selected name, empty braces after an implication, the
        // six of the named connection's actual, the two edge expressions whose events a comma
        // joins, a class specialisation as the argument of a system function, and the cycle
        // delays by a selected or package-scoped parameter (a number of any form takes the
        // place of the plain, real and AMS real ones), a class property declared "var" before
        // its lifetime, an ANSI port of "var" and its name alone, an attribute after a statement
        // label, and "super" after "this." or another prefix; the else-if chain read from the
        // left (one production more); the unbounded ranges of eventually and s_always (two); the
        // member or method chain after a system function call (three) and its call (two); the
        // void cast of a method chain on a system function's result, called or not (two), and
        // that chain (two); the conditional on a pattern match without parentheses (two, its
        // mid-rule action included) and that match (one), the pattern after "matches" (six),
        // and the operand of a cross bins selection read directly (one more than through
        // mintypmax_expr); the "&&&" chains split by their first operand, a match or an
        // expression (one more).
        {"productions (YYNRULES)", 2498, Define("YYNRULES")},
        {"states (YYNSTATES)", 5037, Define("YYNSTATES")},
        // The report lists every terminal but "invalid token".
        {"terminals in the report", 466, (long)report_.terminal_codes.size()},
        {"nonterminals in the report", 806, report_.nonterminals},
        {"productions in the report", 2498, (long)report_.lhs.size()},
        {"last production number", 2497, report_.lhs.empty() ? -1 : report_.lhs.rbegin()->first},
        {"states in the report", 5037, (long)report_.states.size()},
        {"last state number", 5036, report_.states.empty() ? -1 : report_.states.rbegin()->first},
    };
    for (const Row &row : rows) EXPECT_EQ(row.actual, row.expected) << row.what;
}

// The scanner's codes are the parser's: every terminal of VeriTokens.def has its code and
// its name (as syntax errors show it) in the report, and its code in the generated header.
TEST_F(GrammarReport, TerminalCodesAndNamesAreThoseOfTheTokenTable)
{
    struct Token {
        const char *enumerator;
        int code;
        const char *parser_name;
    } tokens[] = {
#define VERI_TOKEN(name, code, parser_name, text) {#name, name, parser_name},
#include "VeriTokens.def"
#undef VERI_TOKEN
    };
    // The header names a terminal YYTOKEN_<enumerator>; the error terminal is bison's own.
    std::map<std::string, int> header_codes;
    for (const std::string &line : SplitLines(header_)) {
        size_t pos = line.find("YYTOKEN_");
        size_t eq = line.find(" = ");
        if (pos == std::string::npos || eq == std::string::npos || pos > eq) continue;
        std::string name = line.substr(pos + std::strlen("YYTOKEN_"), eq - pos - std::strlen("YYTOKEN_"));
        while (!name.empty() && name.back() == ' ') name.pop_back();
        header_codes[name] = std::atoi(line.c_str() + eq + 3);
    }
    for (const Token &token : tokens) {
        std::string header_name = token.code == VERI_ERROR ? "VERI_YYerror" : token.enumerator;
        auto h = header_codes.find(header_name);
        ASSERT_NE(h, header_codes.end()) << token.enumerator << " missing from the header";
        EXPECT_EQ(h->second, token.code) << token.enumerator;
        // Terminals named without quotes are written bare; error is bison's own name.
        std::string report_name = token.code == VERI_ERROR ? std::string("error")
                                  : std::strcmp(token.enumerator, token.parser_name) == 0
                                      ? std::string(token.parser_name)
                                      : "\"" + std::string(token.parser_name) + "\"";
        auto r = report_.terminal_codes.find(report_name);
        ASSERT_NE(r, report_.terminal_codes.end()) << report_name << " missing from the report";
        EXPECT_EQ(r->second, token.code) << report_name;
    }
    // Besides the table's terminals the header has only bison's empty and invalid tokens;
    // the invalid token takes a code that no terminal has.
    EXPECT_EQ(header_codes.size(), sizeof(tokens) / sizeof(tokens[0]) + 2);
    ASSERT_TRUE(header_codes.count("VERI_YYUNDEF"));
    EXPECT_EQ(VeriTerminalName(header_codes["VERI_YYUNDEF"]), nullptr);
    EXPECT_EQ(report_.terminal_codes.size(), sizeof(tokens) / sizeof(tokens[0]));
}

// The conflicts left to the default shift are exactly these, each in as many states as
// given; no state has a reduce/reduce conflict.
TEST_F(GrammarReport, UnresolvedConflictsAreTheNamedShifts)
{
    struct Row {
        const char *token;
        const char *production;
        int states;
    } rows[] = {
        // "else" goes to the innermost open construct.
        {"\"else\"", "constraint_expr: \"if\" \"(\" expr \")\" if_constraint_set", 1},
        {"\"else\"", "generate_conditional: \"if\" if_scope \"(\" expr \")\" generate_item_or_null", 1},
        {"\"else\"", "immediate_assert_statement: \"assert \" \"(\" expr \")\" statement_wo_end_comment", 1},
        {"\"else\"", "immediate_assert_statement: \"assume \" \"(\" expr \")\" statement_wo_end_comment", 1},
        {"\"else\"", "deferred_assertion: \"assert \" hash_zero \"(\" expr \")\" statement_wo_end_comment", 1},
        {"\"else\"", "deferred_assertion: \"assume \" hash_zero \"(\" expr \")\" statement_wo_end_comment", 1},
        {"\"else\"", "assert_cover_property_statement: \"assert \" property_final \"(\" property_spec \")\" statement_wo_end_comment", 1},
        {"\"else\"", "assert_cover_property_statement: \"assume \" property_final \"(\" property_spec \")\" statement_wo_end_comment", 1},
        {"\"else\"", "expect_property_statement: \"expect\" \"(\" property_spec \")\" statement_wo_end_comment", 1},
        {"\"else\"", "wait_statement: \"wait_order\" \"(\" hier_id_list \")\" statement_wo_end_comment", 1},
        // "if" after the "else" of a conditional statement continues its else-if chain.
        {"\"if\"", "attr_inst: \xCE\xB5", 1},
        // ":" starts a closing label.
        {"\":\"", "opt_closing_label: \xCE\xB5", 2},
        {"\":\"", "seq_block: plain_seq_block", 1},
        {"\":\"", "par_block: plain_par_block", 1},
        {"\"{\"", "primary_wo_href: primary \"with\" \"(\" opt_exprs \")\"", 1},
        // A size before a base after "##" is the size of the literal.
        {"\"<base>\"", "number: \"<number>\"", 1},
        {"\"intersect\"", "select_condition: \"binsof\" \"(\" bins_expr \")\"", 1},
        // "(" expression ")" in a sequence is the parenthesised expression.
        {"\")\"", "sequence_expr: mintypmax_expr", 1},
        // The comment token is never delivered.
        {"VERI_OPT_COMMENT", "opt_comment: \xCE\xB5", 10},
    };
    std::map<std::pair<std::string, std::string>, int> found;
    for (const UnresolvedConflict &c : report_.conflicts) found[{c.token, report_.Name(c.rule)}]++;
    int expected_total = 0;
    for (const Row &row : rows) {
        expected_total += row.states;
        auto f = found.find({row.token, row.production});
        EXPECT_EQ(f == found.end() ? 0 : f->second, row.states) << row.token << " / " << row.production;
        if (f != found.end()) found.erase(f);
    }
    for (const auto &extra : found)
        ADD_FAILURE() << "unexpected conflict: " << extra.first.first << " / " << extra.first.second
                      << " in " << extra.second << " states";
    EXPECT_EQ(report_.summary_sr, expected_total);
    EXPECT_EQ(report_.summary_rr, 0);
}

// Precedence resolves the operator productions; a resolution that reduces happens only
// in the operator families, the conditional productions, the constraint implication, the
// coverage block events, a pattern after "matches" ending before "?", a "&&&" chain ending
// before "?" and grouping to the left, and a cross bins selection ending before its own
// "matches", and none makes a token an error.
TEST_F(GrammarReport, ReductionsByPrecedenceStayInTheOperatorFamilies)
{
    const std::set<std::string> families = {"operator_expr", "enum_range_expr", "sequence_expr_wo_expr",
                                            "force_sv_implication", "block_event_expr", "match_pattern",
                                            "cond_pattern", "cond_expr_chain", "select_expr"};
    ASSERT_FALSE(report_.resolutions.empty());
    for (const Resolution &r : report_.resolutions) {
        EXPECT_NE(r.how, "an error") << report_.Name(r.rule) << " / " << r.token;
        if (r.how != "reduce") continue;
        const std::string &lhs = report_.lhs[r.rule];
        bool conditional = lhs == "expr_wo_primary" && report_.rhs[r.rule].find("\"?\"") != std::string::npos;
        EXPECT_TRUE(families.count(lhs) || conditional) << report_.Name(r.rule) << " reduces on " << r.token;
    }
}

// How a lookahead operator meets a completed production: a few pairs per precedence
// level of both tables. Every state where the pair meets must resolve it the same way.
TEST_F(GrammarReport, PrecedenceResolvesOperatorPairs)
{
    struct Row {
        const char *production;
        const char *token;
        const char *how;
    } rows[] = {
        {"operator_expr: expr \"+\" attr_inst expr", "\"*\"", "shift"},
        {"operator_expr: expr \"+\" attr_inst expr", "\"-\"", "reduce"},
        {"operator_expr: expr \"+\" attr_inst expr", "\"<<\"", "reduce"},
        {"operator_expr: expr \"*\" attr_inst expr", "\"**\"", "shift"},
        {"operator_expr: expr \"**\" attr_inst expr", "\"**\"", "reduce"},
        {"operator_expr: expr \"<\" attr_inst expr", "\"inside\"", "reduce"},
        {"operator_expr: expr \"==\" attr_inst expr", "\"<\"", "shift"},
        {"operator_expr: expr \"&\" attr_inst expr", "\"^\"", "reduce"},
        {"operator_expr: expr \"|\" attr_inst expr", "\"^\"", "shift"},
        {"operator_expr: expr \"&&\" attr_inst expr", "\"||\"", "reduce"},
        {"operator_expr: expr \"||\" attr_inst expr", "\"?\"", "reduce"},
        {"operator_expr: expr \"-> \" attr_inst expr", "\"?\"", "shift"},
        {"operator_expr: expr \"-> \" attr_inst expr", "\"-> \"", "shift"},
        {"operator_expr: expr \"<-> \" attr_inst expr", "\"||\"", "shift"},
        {"expr_wo_primary: expr \"?\" attr_inst expr \":\" expr", "\"?\"", "shift"},
        {"expr_wo_primary: expr \"?\" attr_inst expr \":\" expr", "\"-> \"", "reduce"},
        {"expr_wo_primary: expr \"?\" attr_inst expr \":\" expr", "\"||\"", "shift"},
        {"expr_wo_primary: expr \"?\" attr_inst expr \":\" expr", "\"matches\"", "shift"},
        {"operator_expr: expr \"||\" attr_inst expr", "\"matches\"", "reduce"},
        {"operator_expr: expr \"+\" attr_inst expr", "\"matches\"", "reduce"},
        {"operator_expr: expr \"-> \" attr_inst expr", "\"matches\"", "shift"},
        {"match_pattern: expr", "\"?\"", "reduce"},
        {"cond_pattern: cond_pattern \"&&&\" expr", "\"?\"", "reduce"},
        {"cond_pattern: cond_pattern \"&&&\" cond_pattern", "\"?\"", "reduce"},
        {"cond_pattern: cond_pattern \"&&&\" cond_pattern", "\"&&&\"", "reduce"},
        {"cond_expr_chain: expr \"&&&\" cond_pattern", "\"&&&\"", "reduce"},
        {"select_expr: expr", "\"matches\"", "reduce"},
        {"select_expr: select_expr \"matches\" expr", "\"matches\"", "reduce"},
        {"select_expr: expr \":\" expr \":\" expr", "\"matches\"", "reduce"},
        {"enum_range_expr: enum_range_expr \"+\" enum_range_expr", "\"*\"", "shift"},
        {"enum_range_expr: enum_range_expr \"-\" enum_range_expr", "\"+\"", "reduce"},
        {"enum_range_expr: enum_range_expr \"?\" enum_range_expr \":\" enum_range_expr", "\"?\"", "shift"},
        {"enum_range_expr: enum_range_expr \"*\" enum_range_expr", "\"?\"", "reduce"},
        {"sequence_expr_wo_expr: sequence_expr cycle_delay_range sequence_expr", "\"##\"", "reduce"},
        {"sequence_expr_wo_expr: sequence_expr cycle_delay_range sequence_expr", "\"[* \"", "shift"},
        {"sequence_expr_wo_expr: cycle_delay_range sequence_expr", "\"##\"", "reduce"},
        {"sequence_expr_wo_expr: sequence_expr \"within \" sequence_expr", "\"##\"", "shift"},
        {"sequence_expr_wo_expr: sequence_expr \"within \" sequence_expr", "\"intersect\"", "reduce"},
        {"sequence_expr_wo_expr: sequence_expr \"intersect\" sequence_expr", "\"intersect\"", "reduce"},
        {"sequence_expr_wo_expr: \"not\" sequence_expr", "\"intersect\"", "shift"},
        {"sequence_expr_wo_expr: \"not\" sequence_expr", "\"and\"", "reduce"},
        {"sequence_expr_wo_expr: \"nexttime\" bracket_expr sequence_expr", "\"or\"", "reduce"},
        {"sequence_expr_wo_expr: sequence_expr \"and\" sequence_expr", "\"or\"", "reduce"},
        {"sequence_expr_wo_expr: sequence_expr \"or\" sequence_expr", "\"and\"", "shift"},
        {"sequence_expr_wo_expr: sequence_expr \"iff\" sequence_expr", "\"iff\"", "shift"},
        {"sequence_expr_wo_expr: sequence_expr \"iff\" sequence_expr", "\"until \"", "reduce"},
        {"sequence_expr_wo_expr: sequence_expr \"until \" sequence_expr", "\"implies\"", "shift"},
        {"sequence_expr_wo_expr: sequence_expr \"implies\" sequence_expr", "\"|-> \"", "reduce"},
        {"sequence_expr_wo_expr: sequence_expr \"|-> \" sequence_expr", "\"|=> \"", "shift"},
        {"sequence_expr_wo_expr: clocking_event sequence_expr", "\"|-> \"", "reduce"},
        {"sequence_expr_wo_expr: clocking_event sequence_expr", "\"#=#\"", "reduce"},
        {"sequence_expr_wo_expr: clocking_event sequence_expr", "\"until \"", "shift"},
        {"sequence_expr_wo_expr: clocking_event sequence_expr", "\"or\"", "shift"},
        {"sequence_expr_wo_expr: \"always \" sequence_expr", "\"|-> \"", "shift"},
        {"sequence_expr_wo_expr: \"if\" \"(\" expression_or_dist \")\" sequence_expr", "\"else\"", "shift"},
        {"sequence_expr_wo_expr: \"if\" \"(\" expression_or_dist \")\" sequence_expr", "\"|-> \"", "shift"},
        {"sequence_expr_wo_expr: \"if\" \"(\" expression_or_dist \")\" sequence_expr \"else\" sequence_expr", "\"or\"", "shift"},
        {"sequence_expr_wo_expr: abort_properties \"(\" expression_or_dist \")\" sequence_expr", "\"|-> \"", "shift"},
        {"force_sv_implication: \xCE\xB5", "\"-> \"", "reduce"},
        {"block_event_expr: block_event_expr \"or\" block_event_expr", "\"or\"", "reduce"},
    };
    for (const Row &row : rows) {
        int seen = 0;
        for (const Resolution &r : report_.resolutions) {
            if (r.token != row.token || report_.Name(r.rule) != row.production) continue;
            ++seen;
            EXPECT_EQ(r.how, row.how) << row.production << " / " << row.token;
        }
        EXPECT_GT(seen, 0) << "never met: " << row.production << " / " << row.token;
    }
}

// Where two reductions of one state have equally large lookahead sets, the production
// named first below is the default reduction; no other such meeting exists.
TEST_F(GrammarReport, TiedDefaultReductionsTakeTheFirstNamedProduction)
{
    const char *eps = "\xCE\xB5";
    struct Meeting {
        std::string first;
        std::set<std::string> later;
        int seen = 0;
    } meetings[] = {
        {std::string("opt_virtual: ") + eps,
         {std::string("opt_static_local_default: ") + eps, std::string("opt_signing: ") + eps,
          std::string("opt_default: ") + eps}},
        {std::string("opt_signing: ") + eps, {std::string("opt_default: ") + eps}},
        {"opt_static_local_default: \"default\"", {"opt_default: \"default\""}},
        {"casting_type: simple_type", {std::string("opt_signing: ") + eps}},
        {"casting_type: \"const \"", {std::string("opt_signing: ") + eps}},
        {"casting_type: \"signed\"", {"signing: \"signed\""}},
        {"casting_type: \"unsigned\"", {"signing: \"unsigned\""}},
        {"forward_type_identifier: hier_ref", {std::string("opt_dimensions: ") + eps}},
        {std::string("force_sv_implication: ") + eps, {"expression_or_dist: expr"}},
        {"opt_id_ref: \"<identifier>\"", {"veri_array: \"<identifier>\""}},
        {std::string("opt_udp_port_decls: ") + eps, {std::string("attr_inst: ") + eps}},
        {"opt_udp_port_decls: udp_port_decls", {std::string("attr_inst: ") + eps}},
        {"program_decl{1}", {"anonymous_program_decl{1}"}},
        {"package_export_decl{1}", {"package_export_decl{2}"}},
    };
    for (const auto &entry : report_.states) {
        const State &state = entry.second;
        if (state.reductions.size() < 2) continue;
        // A lookahead that the state shifts is not a reduction's (the conflict went to the shift).
        std::vector<std::pair<int, size_t>> sizes;
        size_t largest = 0;
        for (const Reduction &red : state.reductions) {
            size_t n = 0;
            for (const std::string &la : red.lookaheads) n += state.shifts.count(la) ? 0 : 1;
            sizes.push_back({red.rule, n});
            if (n > largest) largest = n;
        }
        std::set<std::string> tied;
        for (const auto &s : sizes)
            if (s.second == largest) tied.insert(report_.Name(s.first));
        if (tied.size() < 2) continue;
        Meeting *meeting = nullptr;
        for (Meeting &m : meetings) {
            if (!tied.count(m.first)) continue;
            bool covered = true;
            for (const std::string &t : tied)
                if (t != m.first && !m.later.count(t)) covered = false;
            if (covered) meeting = &m;
        }
        std::string names;
        for (const std::string &t : tied) names += " [" + t + "]";
        if (!meeting) {
            ADD_FAILURE() << "state " << entry.first << " ties unexpectedly:" << names;
            continue;
        }
        ++meeting->seen;
        if (state.shifts.count("error")) continue;   // such a state's default is an error
        EXPECT_EQ(state.default_rule >= 0 ? report_.Name(state.default_rule) : "none", meeting->first)
            << "state " << entry.first << names;
    }
    for (const Meeting &m : meetings) EXPECT_GT(m.seen, 0) << "never tied: " << m.first;
}

// ---- Locations of reduced symbols ----

VeriParseLocation Loc(int fl, int fc, int ll, int lc, int file, int macro)
{
    return VeriParseLocation{fl, fc, ll, lc, file, macro};
}

bool SameLocation(const VeriParseLocation &a, const VeriParseLocation &b)
{
    return a.first_line == b.first_line && a.first_column == b.first_column &&
           a.last_line == b.last_line && a.last_column == b.last_column && a.file_id == b.file_id &&
           a.in_macro == b.in_macro;
}

std::string Show(const VeriParseLocation &l)
{
    char text[128];
    std::snprintf(text, sizeof(text), "{%d,%d,%d,%d,file %d,macro %d}", l.first_line, l.first_column,
                  l.last_line, l.last_column, l.file_id, l.in_macro);
    return text;
}

TEST(ParserLocations, ReducedSymbolsSpanTheirRightHandSides)
{
    struct Row {
        const char *what;
        unsigned starting_mode;
        bool computed_before;    // a reduction already happened in this parse
        int n;
        VeriParseLocation rhs[3];
        VeriParseLocation lookahead;
        VeriParseLocation expected;
        VeriParseLocation expected_lookahead;
    } rows[] = {
        {"two symbols, file of the last", 0, true, 2,
         {Loc(1, 1, 1, 5, 1, 0), Loc(2, 3, 2, 9, 1, 0), Loc(4, 1, 5, 7, 2, 0)},
         Loc(6, 1, 6, 4, 2, 0), Loc(2, 3, 5, 7, 2, 0), Loc(6, 1, 6, 4, 2, 0)},
        {"two symbols, file of the first in starting-line mode", 1, true, 2,
         {Loc(1, 1, 1, 5, 1, 0), Loc(2, 3, 2, 9, 1, 0), Loc(4, 1, 5, 7, 2, 0)},
         Loc(6, 1, 6, 4, 2, 0), Loc(2, 3, 5, 7, 1, 0), Loc(6, 1, 6, 4, 2, 0)},
        {"macro text at either end marks the result", 0, true, 2,
         {Loc(1, 1, 1, 5, 1, 0), Loc(2, 3, 2, 9, 1, 0), Loc(4, 1, 5, 7, 1, 1)},
         Loc(6, 1, 6, 4, 1, 0), Loc(2, 3, 5, 7, 1, 1), Loc(6, 1, 6, 4, 1, 0)},
        {"one symbol", 0, false, 1,
         {Loc(1, 1, 1, 5, 1, 0), Loc(3, 2, 3, 8, 4, 1), Loc(0, 0, 0, 0, 0, 0)},
         Loc(6, 1, 6, 4, 2, 0), Loc(3, 2, 3, 8, 4, 1), Loc(6, 1, 6, 4, 2, 0)},
        {"empty symbol: lookahead start, end of the symbol before", 0, true, 0,
         {Loc(2, 1, 3, 12, 5, 0), Loc(0, 0, 0, 0, 0, 0), Loc(0, 0, 0, 0, 0, 0)},
         Loc(7, 4, 7, 9, 6, 1), Loc(7, 4, 3, 12, 5, 1), Loc(7, 4, 7, 9, 6, 1)},
        {"empty symbol first in the parse", 0, false, 0,
         {Loc(2, 1, 3, 12, 5, 0), Loc(0, 0, 0, 0, 0, 0), Loc(0, 0, 0, 0, 0, 0)},
         Loc(7, 4, 7, 9, 6, 1), Loc(7, 4, 1, 1, 0, 0), Loc(7, 4, 7, 9, 6, 1)},
        {"empty symbol moves a lookahead column 0 to 1", 0, true, 0,
         {Loc(2, 1, 3, 12, 5, 0), Loc(0, 0, 0, 0, 0, 0), Loc(0, 0, 0, 0, 0, 0)},
         Loc(7, 0, 7, 3, 6, 0), Loc(7, 1, 3, 12, 5, 0), Loc(7, 1, 7, 4, 6, 0)},
    };
    for (const Row &row : rows) {
        VeriParserEngine::StartLocations(row.starting_mode);
        EXPECT_EQ(VeriParserEngine::LocationComputed(), 0u) << row.what;
        if (row.computed_before) {
            VeriParseLocation dummy[2] = {Loc(1, 1, 1, 1, 1, 0), Loc(1, 1, 1, 1, 1, 0)};
            VeriParseLocation out, la = Loc(1, 1, 1, 1, 1, 0);
            VeriParserEngine::ComputeLocation(out, dummy, 1, la);
        }
        VeriParseLocation lookahead = row.lookahead;
        VeriParseLocation result = Loc(-1, -1, -1, -1, -1, -1);
        VeriParserEngine::ComputeLocation(result, row.rhs, row.n, lookahead);
        EXPECT_TRUE(SameLocation(result, row.expected)) << row.what << ": " << Show(result);
        EXPECT_TRUE(SameLocation(lookahead, row.expected_lookahead)) << row.what << ": " << Show(lookahead);
        EXPECT_TRUE(SameLocation(VeriParserEngine::PresentLocation(), row.expected)) << row.what;
        EXPECT_EQ(VeriParserEngine::LocationComputed(), 1u) << row.what;
    }
    VeriParserEngine::StartLocations(0);
}

// The value table names every nonterminal of the grammar once (mid-rule symbols and $accept
// carry nothing) and, of the terminals, exactly those the scanner gives a kernel string.
TEST_F(GrammarReport, ValueTableCoversEverySymbolOnce)
{
    struct Entry {
        const char *symbol;
        VeriParserValueKind kind;
    } entries[] = {
#define VERI_PARSER_VALUE(symbol, kind) {symbol, kind},
#include "VeriParserValues.def"
#undef VERI_PARSER_VALUE
    };
    std::set<std::string> named_nonterminals;
    for (const auto &rule : report_.lhs)
        if (rule.second != "$accept" && !IsMidRuleSymbol(rule.second)) named_nonterminals.insert(rule.second);
    EXPECT_EQ(named_nonterminals.size(), 697u);

    std::set<std::string> seen, strings;
    for (const Entry &e : entries) {
        EXPECT_TRUE(seen.insert(e.symbol).second) << e.symbol << " listed twice";
        if (!named_nonterminals.count(e.symbol)) {
            EXPECT_EQ(e.kind, VERI_VALUE_STRING) << e.symbol << " is no nonterminal";
            strings.insert(e.symbol);
        }
    }
    for (const std::string &n : named_nonterminals) EXPECT_TRUE(seen.count(n)) << n << " missing";
    EXPECT_EQ(sizeof(entries) / sizeof(entries[0]), 708u);

    std::set<std::string> string_tokens;
    for (int code = 1; code <= 1009; ++code)
        if (veri_lex::TokenHasString(code) && VeriTerminalName(code)) string_tokens.insert(VeriTerminalName(code));
    EXPECT_EQ(strings, string_tokens);

    // What recovery must never free, and a few of each owned kind.
    struct Row {
        const char *symbol;
        VeriParserValueKind kind;
    } rows[] = {
        {"opt_block_label", VERI_VALUE_DECLARED_ID}, {"open_paren", VERI_VALUE_DECLARED_ID},
        {"module_decl_id", VERI_VALUE_NODE},  {"net_identifier", VERI_VALUE_DECLARED_ID},
        {"list_of_net_ids", VERI_VALUE_ID_ARRAY},    {"if_scope", VERI_VALUE_REGION},
        {"module_items", VERI_VALUE_NODE_ARRAY},     {"attr_inst", VERI_VALUE_NODE_ARRAY},
        {"pre_comment", VERI_VALUE_NODE_ARRAY},      {"attr_list", VERI_VALUE_ATTRIBUTE_MAP},
        {"opt_pragma", VERI_VALUE_PRAGMA_MAP},       {"module_decl", VERI_VALUE_NODE},
        {"expr", VERI_VALUE_NODE},                   {"opt_dimensions", VERI_VALUE_NODE},
        {"signing", VERI_VALUE_NONE},                {"<identifier>", VERI_VALUE_STRING},
        {"<number>", VERI_VALUE_NONE},               {"$@1", VERI_VALUE_NONE},
        // A token code, not a node: freeing it crashed the recovery of a bad method header.
        {"virtual_interface", VERI_VALUE_NONE},
    };
    for (const Row &row : rows) EXPECT_EQ(VeriParserEngine::ValueKindOf(row.symbol), row.kind) << row.symbol;
}

// ---- Small token streams through the engine ----

struct Token {
    int code;
    long value;
};

const Token *stream_tokens = nullptr;
size_t stream_size = 0;
size_t stream_next = 0;
std::vector<std::string> syntax_errors;

int NextStreamToken(VeriParseValue *value, VeriParseLocation *location)
{
    *value = VeriParseValue();
    *location = Loc(1, (int)stream_next + 1, 1, (int)stream_next + 2, 1, 0);
    if (stream_next >= stream_size) return 0;
    const Token &t = stream_tokens[stream_next++];
    // Identifiers carry a new kernel string that the parser owns from here on.
    if (t.code == VERI_IDENTIFIER) value->word.str = Strings::dup("m");
    else value->word.num = t.value;
    return t.code;
}

void CollectSyntaxError(const char *text) { syntax_errors.push_back(text); }

int ParseTokens(const std::vector<Token> &tokens)
{
    stream_tokens = tokens.data();
    stream_size = tokens.size();
    stream_next = 0;
    syntax_errors.clear();
    VeriParserEngine::SetTokenSource(NextStreamToken);
    VeriParserEngine::SetErrorSink(CollectSyntaxError);
    VeriParserEngine::StartLocations(0);
    int result = VeriParserEngine::Parse();
    VeriParserEngine::SetTokenSource(nullptr);
    VeriParserEngine::SetErrorSink(nullptr);
    return result;
}

TEST(ParserEngine, ParsesTokenStreams)
{
    struct Row {
        const char *what;
        std::vector<Token> tokens;
        int result;
        const char *message;   // the one syntax error reported, or null for none
    } rows[] = {
        {"empty text", {}, 0, nullptr},
        {"module", {{VERI_MODULE, 0}, {VERI_IDENTIFIER, 0}, {VERI_SEMI, 0}, {VERI_ENDMODULE, 0}}, 0, nullptr},
        {"expression fragment", {{VERI_EXPRESSION_STRING, 0}, {VERI_NUM, 7}, {VERI_PLUS, 0}, {VERI_NUM, 1}}, 0, nullptr},
        {"expression fragment .*", {{VERI_EXPRESSION_STRING, 0}, {VERI_DOT_STAR, 0}}, 0, nullptr},
        {"code -1 ends the input", {{VERI_EXPRESSION_STRING, 0}, {VERI_NUM, 7}, {-1, 0}, {VERI_NUM, 1}}, 0, nullptr},
        // After "module" the lifetime is reduced by default before the error shows.
        {"names in messages lose their quotes", {{VERI_MODULE, 0}, {VERI_RIGHTARROW, 0}},
         1, "syntax error, unexpected -> , expecting <identifier>"},
        {"two expected names", {{VERI_TIMEUNIT, 0}, {VERI_SEMI, 0}},
         1, "syntax error, unexpected ;, expecting <number> or <time literal>"},
        {"five or more expected names are not listed", {{VERI_EXPRESSION_STRING, 0}, {VERI_SEMI, 0}},
         1, "syntax error, unexpected ;"},
        {"unlisted code 2", {{VERI_EXPRESSION_STRING, 0}, {2, 0}}, 1, "syntax error, unexpected invalid token"},
        {"unlisted code 700", {{VERI_EXPRESSION_STRING, 0}, {700, 0}}, 1, "syntax error, unexpected invalid token"},
        {"code 1010", {{VERI_EXPRESSION_STRING, 0}, {1010, 0}}, 1, "syntax error, unexpected invalid token"},
        {"the blank terminal stands in no production", {{VERI_BLANK, 0}}, 1,
         "syntax error, unexpected  , expecting class"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(ParseTokens(row.tokens), row.result) << row.what;
        if (!row.message) {
            EXPECT_TRUE(syntax_errors.empty()) << row.what << ": " << syntax_errors[0];
        } else {
            ASSERT_EQ(syntax_errors.size(), 1u) << row.what;
            EXPECT_EQ(syntax_errors[0], row.message) << row.what;
        }
    }
}

// A module item that does not parse is skipped; a syntax error is reported only when three
// real tokens have been shifted since the last recovery.
TEST(ParserEngine, RecoveryReportsOncePerBurst)
{
    const Token head[] = {{VERI_MODULE, 0}, {VERI_IDENTIFIER, 0}, {VERI_SEMI, 0}};
    struct Row {
        const char *what;
        std::vector<Token> tail;
        int result;
        size_t reported;
    } rows[] = {
        {"one bad item", {{VERI_PLUS, 0}, {VERI_PLUS, 0}, {VERI_ENDMODULE, 0}}, 0, 1},
        {"second error after three shifts",
         {{VERI_PLUS, 0}, {VERI_WIRE, 0}, {VERI_IDENTIFIER, 0}, {VERI_SEMI, 0}, {VERI_MINUS, 0}, {VERI_ENDMODULE, 0}}, 0, 2},
        {"second error after one shift",
         {{VERI_PLUS, 0}, {VERI_WIRE, 0}, {VERI_MINUS, 0}, {VERI_SEMI, 0}, {VERI_ENDMODULE, 0}}, 0, 1},
        {"end of input right after a recovery", {{VERI_PLUS, 0}}, 1, 1},
    };
    for (const Row &row : rows) {
        std::vector<Token> tokens(head, head + 3);
        tokens.insert(tokens.end(), row.tail.begin(), row.tail.end());
        EXPECT_EQ(ParseTokens(tokens), row.result) << row.what;
        EXPECT_EQ(syntax_errors.size(), row.reported) << row.what;
    }
}

TEST(ParserEngine, StacksGrowToTheirLimit)
{
    // Each nested parenthesis takes one entry, below the start token's and the bottom's: the
    // number and a closing parenthesis on top of 99,995 levels fill the 100,000 entries but
    // the last, which one level more would take.
    const struct Row {
        int depth;
        int result;
    } rows[] = {{2000, 0}, {99995, 0}, {99996, 2}, {100000, 2}};
    for (const Row &row : rows) {
        std::vector<Token> tokens = {{VERI_EXPRESSION_STRING, 0}};
        for (int i = 0; i < row.depth; ++i) tokens.push_back({VERI_LPAREN, 0});
        tokens.push_back({VERI_NUM, 1});
        for (int i = 0; i < row.depth; ++i) tokens.push_back({VERI_RPAREN, 0});
        EXPECT_EQ(ParseTokens(tokens), row.result) << row.depth;
        if (row.result == 0) {
            EXPECT_TRUE(syntax_errors.empty()) << row.depth;
        } else {
            ASSERT_EQ(syntax_errors.size(), 1u) << row.depth;
            EXPECT_EQ(syntax_errors[0], "memory exhausted") << row.depth;
        }
    }
}

} // namespace
