// The values of constant expressions, judged by an independent simulator: generated tables
// of parameters (fixed seeds) of every width from 1 to 70, typed and untyped, built from
// literals with x and z, every binary and unary operator, '?:' with unknown conditions,
// concatenations, replications, wide shift counts, negative and wide exponents, division by
// zero, $signed, $unsigned, $clog2 and references to earlier parameters, evaluated by
// `hdlx2 --param-values` and by Icarus Verilog (iverilog -g2012 -gstrict-expr-width), which
// prints each parameter's width and bits. One compile per table keeps the run short.
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tool_helpers.h"

namespace {

// Both programs have to be found, because Compare compiles with iverilog and then runs the result
// with vvp. The shell line exits with 0 only when both lookups succeed.
bool HasIcarus() { return RunShell("command -v iverilog >/dev/null 2>&1 && command -v vvp >/dev/null 2>&1").status == 0; }

// A module of the declarations with a $display of every parameter.
std::string ModuleOf(const std::vector<std::string> &decls, const std::vector<std::string> &names)
{
    // The module has to be called top, since Compare passes that name to hdlx2 with --top.
    std::string text = "module top;\n";
    for (const std::string &decl : decls) text += decl + "\n";
    text += "initial begin\n";
    // A printed line reads like "param p0 8 00010001": the name, the width from $bits without
    // padding, then the bits, x and z included. The expected rows of the fixed tests have the same
    // form.
    for (const std::string &name : names)
        text += "  $display(\"param %s %0d %b\", \"" + name + "\", $bits(" + name + "), " + name + ");\n";
    return text + "end\nendmodule\n";
}

// The parameters of one table, by seed.
class Generator {
public:
    // Every choice draws from this one engine, so adding, removing or reordering a draw changes
    // everything generated after it for the same seed. The distributions are not fixed by the C++
    // standard, so another standard library may also give other tables.
    explicit Generator(unsigned seed) : _rng(seed) {}

    // Appends to both vectors without clearing them. Top expressions get a depth of 1 to 4 and may
    // hold unsized literals and names, as they stand outside any concatenation.
    void Build(unsigned count, std::vector<std::string> *decls, std::vector<std::string> *names)
    {
        for (unsigned i = 0; i < count; i++) {
            const std::string name = "p" + std::to_string(i);
            const std::string value = Expr(Int(1, 4), 0);
            // Out of 100 draws about 30 give an unsigned vector, 25 a signed one, 15 an integer
            // and 30 an untyped parameter, whose width and sign come from the expression itself.
            // The width w is drawn even for the forms that do not use it.
            const unsigned form = Int(0, 99);
            const unsigned w = Int(1, 70);
            std::string decl;
            if (form < 30) decl = "localparam [" + std::to_string(w - 1) + ":0] " + name + " = " + value + ";";
            else if (form < 55) decl = "localparam signed [" + std::to_string(w - 1) + ":0] " + name + " = " + value + ";";
            else if (form < 70) decl = "localparam integer " + name + " = " + value + ";";
            else decl = "localparam " + name + " = " + value + ";";
            decls->push_back(decl);
            names->push_back(name);
            // The name becomes available only after its own expression is built, so a parameter
            // can refer to earlier ones but not to itself or to later ones.
            _names.push_back(name);
        }
    }

private:
    // Both bounds are included, so Int(1, 70) can give 70.
    unsigned Int(unsigned low, unsigned high) { return std::uniform_int_distribution<unsigned>(low, high)(_rng); }
    // Int gives 0 to 99, so 0 percent is never true and 100 percent always is.
    bool Chance(unsigned percent) { return Int(0, 99) < percent; }
    // The list must not be empty: the size minus one would wrap around to the largest unsigned
    // value. The result refers to an element of the list, not to a copy.
    template <class T> const T &Pick(const std::vector<T> &choices) { return choices[Int(0, (unsigned)choices.size() - 1)]; }

    // With xz set, a position is x in about 8 of 100 draws and z in about 4; the rest are split
    // evenly between 0 and 1. The first character is the most significant bit.
    std::string Bits(unsigned width, bool xz)
    {
        std::string bits;
        for (unsigned i = 0; i < width; i++) {
            const unsigned r = Int(0, 99);
            bits += xz && r < 8 ? 'x' : xz && r < 12 ? 'z' : (Chance(50) ? '1' : '0');
        }
        return bits;
    }

    // A literal; sized ones only where an unsized one has no width (a concatenation item).
    std::string Literal(bool sized)
    {
        unsigned kind = Int(0, 99);
        // Any value from 35 up would do here: it steps past both unsized branches below and lands
        // on the literals with a width.
        if (sized && kind < 35) kind = 40;
        // Negative numbers carry their own parentheses, so an operator can stand directly before
        // them without forming "--". The $clog2 branch of Expr also recognises them by that
        // leading parenthesis.
        if (kind < 25) {
            static const std::vector<std::string> plain = {"0", "1", "2", "3", "5", "7", "15", "16", "31", "32", "33",
                                                           "63", "64", "100", "255", "2147483647", "(-1)", "(-2)",
                                                           "(-7)", "(-2147483647)"};
            return Pick(plain);
        }
        if (kind < 35) {
            // Unsized based: a signed one starts with 0 (Icarus extends 'sb1.. by its sign,
            // where IEEE 1800 pads the digits with zeros).
            const bool is_signed = Chance(50);
            std::string bits = Bits(Int(1, 6), Chance(30));
            // For example 101 becomes 0101. A leading x or z is left as it is.
            if (is_signed && bits[0] == '1') bits = "0" + bits;
            return std::string("'") + (is_signed ? "s" : "") + "b" + bits;
        }
        const unsigned w = Int(1, 70);
        const std::string s = Chance(40) ? "s" : "";
        const unsigned base = Int(0, 2);
        if (base == 0) {
            // Below 40 bits the limit is the largest value the width holds, for example 7 for w =
            // 3. The shift by w is reached only for those widths, so its count stays well under
            // 64, where shifting a 64-bit value is undefined.
            const uint64_t limit = w >= 40 ? (1ull << 40) : (1ull << w) - 1;
            const uint64_t v = std::uniform_int_distribution<uint64_t>(0, limit)(_rng);
            return std::to_string(w) + "'" + s + "d" + std::to_string(v);
        }
        std::string bits = Bits(w, Chance(30));
        if (base == 1) return std::to_string(w) + "'" + s + "b" + bits;
        // Hexadecimal digits of the bits, padded on the left with their leading x or z.
        while (bits.size() % 4) bits.insert(bits.begin(), bits[0] == 'x' || bits[0] == 'z' ? bits[0] : '0');
        // One hexadecimal digit stands for four bits and can say x or z only for all four
        // together. A group that mixes x or z with other bits, such as 1x01, therefore gets a
        // random digit, while 1010 becomes a.
        std::string digits;
        for (size_t i = 0; i < bits.size(); i += 4) {
            const std::string group = bits.substr(i, 4);
            if (group == "xxxx") digits += 'x';
            else if (group == "zzzz") digits += 'z';
            else if (group.find_first_of("xz") != std::string::npos) digits += "0123456789abcdef"[Int(0, 15)];
            else digits += "0123456789abcdef"[std::stoi(group, nullptr, 2)];
        }
        // A first digit that would not fit the width is replaced by one that does.
        const unsigned top_bits = w % 4 ? w % 4 : 4;
        if (digits[0] != 'x' && digits[0] != 'z' && std::stoi(std::string(1, digits[0]), nullptr, 16) >= (1 << top_bits))
            digits[0] = "0123456789abcdef"[Int(0, (1u << top_bits) - 1)];
        return std::to_string(w) + "'" + s + "h" + digits;
    }

    // Builds a random expression by recursion, one level less for each operand, and ends in a
    // literal or a name at depth 0. Once sized is set it is passed on to every operand below, so
    // no bare decimal or parameter name appears anywhere inside a concatenation. Operator
    // expressions come back in parentheses, so the grouping does not depend on precedence.
    std::string Expr(unsigned depth, bool sized)
    {
        static const std::vector<std::string> binary = {"+",  "-",  "*",   "/",   "%",  "&",   "|",   "^",  "~^",
                                                        "<<", ">>", "<<<", ">>>", "**", "==",  "!=",  "===", "!==",
                                                        "<",  ">",  "<=",  ">=",  "&&", "||",  "==?", "!=?"};
        static const std::vector<std::string> unary = {"-", "~", "!", "&", "|", "^", "~&", "~|", "~^", "+"};
        // The shares in 100 draws are: leaf 25, binary operator 35, unary 12, conditional 8,
        // concatenation 8, replication 5 and system function 7. At depth 0 the draw is still made
        // but a leaf is taken regardless.
        const unsigned kind = Int(0, 99);
        if (!depth || kind < 25) {
            // The check for an empty list is needed for the first parameter, which has nothing to
            // refer to and would break Pick.
            if (!sized && !_names.empty() && Chance(30)) return Pick(_names);
            return Literal(sized);
        }
        if (kind < 60) {
            const std::string op = Pick(binary);
            // The right operand is built first so that the branches below can replace it with a
            // special value for the operator. The draws spent on a replaced operand are not given
            // back.
            std::string right = Expr(depth - 1, sized);
            if (op == "**" && Chance(50)) {
                // 4'sb1111 is -1 and 4'b1111 is 15, so the same bits test both a negative and a
                // positive exponent. The wide ones test exponents of more than 32 bits.
                static const std::vector<std::string> exponents = {"(-1)", "(-2)", "(-3)", "0", "1", "2", "3",
                                                                   "33'd1", "70'd3", "4'sb1111", "4'b1111",
                                                                   "(-2147483647)"};
                static const std::vector<std::string> sized_exponents = {"33'd1", "70'd3", "4'sb1111", "4'b1111",
                                                                         "3'd2", "8'sd255"};
                right = sized ? Pick(sized_exponents) : Pick(exponents);
            } else if ((op == "<<" || op == ">>" || op == "<<<" || op == ">>>") && Chance(30)) {
                // Several counts lose their high part if narrowed: 33'h1_0000_0000 would become 0
                // in 32 bits, and 65'h1_0000_0000_0000_0003 would become 3 in 64 bits, where the
                // right answer shifts every bit out. 2'bx1 is an unknown count.
                static const std::vector<std::string> counts = {"33'h1_0000_0000", "64'h8000_0000_0000_0000", "3'd3",
                                                                "3'd7", "1'b0", "6'd40", "2'bx1", "65'h1_0000_0000_0000_0003"};
                right = Pick(counts);
            } else if ((op == "/" || op == "%") && Chance(20)) {
                // The two zeros force division by zero, which gives x in Verilog. 2'sb11 is -1
                // where the whole expression is signed and 3 where an unsigned operand makes it
                // unsigned.
                static const std::vector<std::string> divisors = {"4'd0", "1'b0", "2'sb11", "3'd1"};
                right = Pick(divisors);
            }
            return "(" + Expr(depth - 1, sized) + " " + op + " " + right + ")";
        }
        if (kind < 72) return "(" + Pick(unary) + Expr(depth - 1, sized) + ")";
        if (kind < 80) {
            // 1'bx and 2'bx0 are unknown, so the result merges both arms: bits that agree are kept
            // and the others become x. 2'b1x is true, because one known 1 already makes it
            // nonzero.
            static const std::vector<std::string> conditions = {"1'bx", "2'b1x", "2'bx0", "1'b0", "1'b1"};
            const std::string condition = Chance(50) ? Expr(depth - 1, sized) : Pick(conditions);
            return "(" + condition + " ? " + Expr(depth - 1, sized) + " : " + Expr(depth - 1, sized) + ")";
        }
        if (kind < 88) {
            std::string items;
            const unsigned n = Int(1, 3);
            // The items are built sized because Verilog does not allow an unsized constant in a
            // concatenation. The replication below follows the same rule.
            for (unsigned i = 0; i < n; i++) items += (i ? ", " : "") + Expr(depth - 1, true);
            return "{" + items + "}";
        }
        if (kind < 93) return "{" + std::to_string(Int(1, 3)) + "{" + Expr(depth - 1, true) + "}}";
        // 0 selects $signed, 1 $unsigned and 2 $clog2. In a sized position a literal with a width
        // takes the place of $clog2.
        const unsigned function = Int(0, 2);
        if (function == 2) {
            if (sized) return Literal(true);
            // Icarus answers 0 for a negative signed argument; IEEE 1800 reads it unsigned:
            // the arguments are unsigned.
            std::string arg = Literal(false);
            // A leading parenthesis can only come from the negative decimals of Literal, so this
            // swaps exactly those for a positive number.
            if (arg[0] == '(') arg = "17";
            const std::string::size_type s = arg.find("'s");
            // Removes just the letter s after the quote: 8'sb1010 becomes 8'b1010, with the same
            // bits but unsigned.
            if (s != std::string::npos) arg.erase(s + 1, 1);
            // The wide arguments need more than 32 or 64 bits: $clog2(33'h1_0000_0001) is 33,
            // while its low 32 bits alone would give 0. The arguments 0 and 1 both give 0, and 17
            // gives 5.
            static const std::vector<std::string> others = {"33'h1_0000_0001", "70'h1_0000_0000_0000_0001", "1", "0", "17"};
            return "$clog2(" + (Chance(50) ? arg : Pick(others)) + ")";
        }
        return std::string(function ? "$unsigned(" : "$signed(") + Expr(depth - 1, sized) + ")";
    }

    std::mt19937 _rng;
    std::vector<std::string> _names;
};

// Compares hdlx2 and Icarus on one module; answers the number of parameters compared.
unsigned Compare(const std::string &stem, const std::vector<std::string> &decls, const std::vector<std::string> &names)
{
    const std::string source = TempPath((stem + ".sv").c_str());
    const std::string compiled = TempPath((stem + ".vvp").c_str());
    WriteText(source, ModuleOf(decls, names));
    // vvp runs only if the compile succeeded, so the status covers both steps. With -n a $stop
    // ends the simulation instead of waiting at a prompt.
    const ToolRun icarus = RunShell("iverilog -g2012 -gstrict-expr-width -o '" + compiled + "' '" + source + "' && vvp -n '" + compiled + "'");
    // The checks here are EXPECT ones because a fatal gtest assertion returns without a value,
    // which this function cannot do. The output is cut to 2000 characters to keep a failure
    // readable.
    EXPECT_EQ(icarus.status, 0) << icarus.err << icarus.out.substr(0, 2000);
    const ToolRun ours = RunTool({"-m", "sv2017", "--param-values", "--top", "top", source});
    EXPECT_EQ(ours.status, 0) << ours.err;
    // Both maps go from a parameter's name to its whole printed line, so the comparison below
    // covers the width as well as the bits.
    const std::map<std::string, std::string> expected = ParamLines(icarus.out), got = ParamLines(ours.out);
    unsigned compared = 0, shown = 0;
    for (size_t i = 0; i < names.size(); i++) {
        const auto e = expected.find(names[i]), g = got.find(names[i]);
        const std::string want = e == expected.end() ? "<none>" : e->second;
        const std::string have = g == got.end() ? "<none>" : g->second;
        // The counter moves only on a mismatch, so the first ten are reported and later ones stay
        // silent; by then the test has already failed.
        if (want != have && shown++ < 10) {
            // The declaration of the parameter, and the function before it when it calls one.
            std::string decl;
            // The spaces and the equals sign keep p1 from matching p10 or a use of p1 inside
            // another expression. The function is looked for only in the entry directly before, so
            // a generated function has to be pushed just ahead of its parameter.
            for (size_t d = 0; d < decls.size() && decl.empty(); d++)
                if (decls[d].find(" " + names[i] + " = ") != std::string::npos) decl = (d && decls[d - 1].rfind("function", 0) == 0 ? decls[d - 1] + "\n" : "") + decls[d];
            ADD_FAILURE() << decl << "\n  icarus: " << want << "\n  hdlx2:  " << have;
        }
        compared++;
    }
    return compared;
}

TEST(Hdlx2ParamOracle, GeneratedParametersAgreeWithIcarus)
{
    if (!HasIcarus()) GTEST_SKIP() << "iverilog is not installed";
    unsigned compared = 0;
    // A new Generator for each seed starts the names again at p0 and forgets the old ones, as each
    // table is a module of its own.
    for (unsigned seed : {11u, 23u, 47u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Generator generator(seed);
        std::vector<std::string> decls, names;
        generator.Build(720, &decls, &names);
        compared += Compare("oracle_" + std::to_string(seed), decls, names);
    }
    // Three tables of 720 make 2160 parameters. Compare counts mismatches as well, so this guards
    // the size of the run; the agreement itself is checked inside Compare.
    EXPECT_GE(compared, 2000u);
}

// Constant functions over integer and vector variables: loops of assignments with every
// arithmetic, bitwise and shift operator, division by zero included.
TEST(Hdlx2ParamOracle, GeneratedFunctionsAgreeWithIcarus)
{
    if (!HasIcarus()) GTEST_SKIP() << "iverilog is not installed";
    static const std::vector<std::string> ops = {"+", "-", "*", "/", "%", "&", "|", "^", "~^", "<<", ">>", "<<<", ">>>"};
    // The list mixes widths, signs and states. integer and logic keep the x that a division by
    // zero gives, while int and bit turn it into 0, so the same operator can lead to different
    // results by type.
    static const std::vector<std::string> types = {"integer", "int", "logic [15:0]", "logic signed [40:0]", "bit [7:0]"};
    std::mt19937 rng(5);
    auto pick = [&rng](const std::vector<std::string> &from) { return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)]; };
    // The range goes past both ends of bit [7:0], so some values are cut on assignment.
    auto number = [&rng]() { return std::to_string(std::uniform_int_distribution<int>(-40, 300)(rng)); };
    // x OP y, mostly with a divisor that is not zero and a small shift count.
    auto apply = [&](const std::string &x, const std::string &y) {
        const std::string op = pick(ops);
        // About one time in ten the operands are used as they are, which lets zero divisors and
        // large or negative shift counts through.
        const bool raw = std::uniform_int_distribution<int>(0, 9)(rng) == 0;
        // Setting the lowest bit makes a known divisor nonzero, for example 0 becomes 1 and 6
        // becomes 7. The mask in the shift case limits a known count to 0 through 7.
        if (!raw && (op == "/" || op == "%")) return "(" + x + " " + op + " (" + y + " | 1))";
        if (!raw && op.find_first_of("<>") != std::string::npos) return "(" + x + " " + op + " (" + y + " & 7))";
        return "(" + x + " " + op + " " + y + ")";
    };
    std::vector<std::string> decls, names;
    for (unsigned k = 0; k < 300; k++) {
        const std::string f = "f" + std::to_string(k), type = pick(types);
        std::string text = "function automatic " + type + " " + f + "(input " + type + " n);\n  " + type + " a, b;\n  integer i;\n";
        // The loop runs 1 to 6 times, depending on k. Since i starts at 0, an unguarded b / i
        // divides by zero in the first round, and the result then feeds both variables.
        text += "  a = n;\n  b = " + number() + ";\n  for (i = 0; i < " + std::to_string(k % 6 + 1) + "; i = i + 1) begin\n";
        text += "    a = " + apply("a", apply("b", "i")) + ";\n    b = " + apply("b", apply("a", number())) + ";\n";
        text += "  end\n  return " + apply("a", "b") + ";\nendfunction";
        decls.push_back(text);
        // The parameter follows its function directly, which is how Compare finds the function to
        // print with a failure.
        decls.push_back("localparam q" + std::to_string(k) + " = " + f + "(" + number() + ");");
        names.push_back("q" + std::to_string(k));
    }
    EXPECT_EQ(Compare("functions", decls, names), 300u);
}

// The name of the parameter a "param NAME ..." line is for.
std::string NameOf(const std::string &line) { return line.substr(6, line.find(' ', 6) - 6); }

// Runs hdlx2 on a module of the prelude and the rows' declarations and expects each row's line;
// the rows up to `judged` are compared with Icarus too.
void ExpectRows(const std::string &stem, const std::string &prelude,
                const std::vector<std::pair<std::string, std::string>> &rows, size_t judged)
{
    // The prelude takes entry 0 even when it is empty, so row i is entry i + 1.
    std::vector<std::string> decls = {prelude}, names;
    for (const auto &row : rows) decls.push_back(row.first);
    std::string text = "module top;\n";
    for (const std::string &d : decls) text += d + "\n";
    const std::string source = TempPath((stem + ".sv").c_str());
    WriteText(source, text + "endmodule\n");
    const ToolRun ours = RunTool({"-m", "sv2017", "--param-values", "--top", "top", source});
    EXPECT_EQ(ours.status, 0) << ours.err;
    const std::map<std::string, std::string> got = ParamLines(ours.out);
    for (const auto &row : rows) {
        const std::string name = NameOf(row.second);
        EXPECT_EQ(got.count(name) ? got.at(name) : "<none>", row.second) << row.first;
    }
    for (size_t i = 0; i < judged && i < rows.size(); i++) names.push_back(NameOf(rows[i].second));
    // Keeps the prelude and the first `judged` rows, so rows Icarus is not asked about must stand
    // at the end of the table. The cut comes after the hdlx2 run above, which needs all of them.
    decls.resize(judged + 1);
    // Without Icarus the fixed expectations above still count. Compare reports mismatches itself,
    // so its count is not needed here.
    if (HasIcarus()) Compare(stem + "_icarus", decls, names);
}

// Fixed rows: reals rounded to integers, wide reals, strings into vectors, casts; the
// integral ones are checked against Icarus too.
TEST(Hdlx2ParamOracle, FixedRows)
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The target's width takes part in
    // the arithmetic: w1 adds in 64 bits and gets 2147483648. In 32 bits, w5 divides the smallest
    // integer by -1 and wraps back to the same bits. s2 keeps the low 12 bits of the string. In q4
    // and q5 the real arm is not chosen, yet it makes the result real.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"localparam integer r1 = 2.5;", "param r1 32 00000000000000000000000000000011"},
        {"localparam integer r2 = -2.5;", "param r2 32 11111111111111111111111111111101"},
        {"localparam integer r3 = 3.5;", "param r3 32 00000000000000000000000000000100"},
        {"localparam [69:0] r4 = 1e20;",
         "param r4 70 0001010110101111000111010111100010110101100011000100000000000000000000"},
        {"localparam integer r5 = 1.0/0.0;", "param r5 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
        {"localparam [15:0] s1 = \"AB\";", "param s1 16 0100000101000010"},
        {"localparam [11:0] s2 = \"AB\";", "param s2 12 000101000010"},
        {"localparam c1 = 4'(8'hAB);", "param c1 4 1011"},
        {"localparam c2 = $clog2(33'h1_0000_0001);", "param c2 32 00000000000000000000000000100001"},
        {"localparam c3 = {8'h1, int'(2.5)};", "param c3 40 0000000100000000000000000000000000000011"},
        {"localparam [63:0] w1 = 2147483647 + 1;",
         "param w1 64 0000000000000000000000000000000010000000000000000000000000000000"},
        {"localparam w2 = 2 ** 33'd1;", "param w2 32 00000000000000000000000000000010"},
        {"localparam w3 = 8'h81 << 33'h1_0000_0000;", "param w3 8 00000000"},
        {"localparam w4 = -2147483647 - 1;", "param w4 32 10000000000000000000000000000000"},
        {"localparam w5 = w4 / -1;", "param w5 32 10000000000000000000000000000000"},
        {"localparam w6 = w4 % -1;", "param w6 32 00000000000000000000000000000000"},
        {"localparam w7 = {{0{1'b1}}, 2'b11};", "param w7 2 11"},
        {"localparam w8 = (-1) ** (-2147483647);", "param w8 32 11111111111111111111111111111111"},
        {"localparam w9 = 3 ** -2;", "param w9 32 00000000000000000000000000000000"},
        {"localparam l1 = 65'h1_0000_0000_0000_0000 && 1'b1;", "param l1 1 1"},
        {"localparam l2 = 65'h1_0000_0000_0000_0000 || 1'bx;", "param l2 1 1"},
        // Not compared: Icarus prints no bits of a real, nor of a string in a wider vector
        // (its value there is the string with zero bits on the left).
        {"localparam [23:0] s3 = \"AB\";", "param s3 24 000000000100000101000010"},
        {"localparam [23:0] s4 = {2{\"x\"}};", "param s4 24 000000000111100001111000"},
        {"localparam real q1 = 7/2;", "param q1 real 3"},
        {"localparam real q2 = 7.0/2;", "param q2 real 3.5"},
        {"localparam real q3 = 2 ** -1.0;", "param q3 real 0.5"},
        {"localparam q4 = 0 ? 2.5 : 4'd3;", "param q4 real 3"},
        {"localparam q5 = (0 ? 1.5 : 2) + 1;", "param q5 real 3"},
    };
    // The 7 counts the rows from s3 to the end. A new row that Icarus should judge goes before s3;
    // one it should not judge goes after, and the number must grow with it.
    ExpectRows("fixed", "", rows, rows.size() - 7);
}

// Statements of constant functions: case, casez and casex items with x, z and ? bits,
// local arrays, bit and part assignments, recursion, signed arithmetic and while loops.
TEST(Hdlx2ParamOracle, FunctionStatementsAgreeWithIcarus)
{
    // The first matching item wins. A plain case matches x literally, so 4'b1x00 reaches its own
    // item in dec while 4'b1100 falls to the default. casez ignores z and ? bits on either side,
    // and casex ignores x as well, so 4'bzzzz takes the first item of dx.
    const char *const functions = R"(function automatic [7:0] dec(input [3:0] s);
  case (s)
    4'd0, 4'd1: dec = 8'h11;
    4'd2: dec = 8'h22;
    4'b1x00: dec = 8'hEE;
    default: dec = 8'hFF;
  endcase
endfunction
function automatic [7:0] dz(input [3:0] s);
  casez (s)
    4'b1???: dz = 1;
    4'b01??: dz = 2;
    4'b001z: dz = 3;
    default: dz = 4;
  endcase
endfunction
function automatic [7:0] dx(input [3:0] s);
  casex (s)
    4'b1x0x: dx = 1;
    4'b0xx1: dx = 2;
    default: dx = 3;
  endcase
endfunction
function automatic integer arr(input integer n);
  integer a [0:7];
  integer i, s;
  for (i = 0; i < 8; i = i + 1) a[i] = i * n;
  s = 0;
  for (i = 7; i >= 0; i = i - 2) s = s * 3 + a[i];
  return s;
endfunction
function automatic [15:0] reverse(input [15:0] x);
  reg [15:0] r;
  integer i;
  r = 0;
  for (i = 0; i < 16; i = i + 1) r[15 - i] = x[i];
  r[3:0] = ~r[7:4];
  r[8 +: 4] = r[8 +: 4] ^ 4'b1010;
  return r;
endfunction
function automatic integer fib(input integer n);
  if (n < 2) return n;
  return fib(n - 1) + fib(n - 2);
endfunction
function automatic signed [9:0] sgn(input signed [9:0] a, input [3:0] b);
  sgn = (a >>> b) + a / 3 - (a % 7) * b;
endfunction
function automatic integer gcd(input integer a, input integer b);
  integer t;
  while (b != 0) begin
    t = b; b = a % b; a = t;
  end
  return a;
endfunction
function automatic [31:0] crc(input [31:0] data);
  reg [31:0] c;
  integer i;
  c = 32'hFFFFFFFF;
  for (i = 0; i < 32; i = i + 1) c = (c[31] ^ data[i]) ? ((c << 1) ^ 32'h04C11DB7) : (c << 1);
  return ~c;
endfunction)";
    // In sgn the unsigned b makes the whole sum unsigned. For q4, -301 is read as 723 in 10 bits:
    // 723 >>> 3 is 90, 723 / 3 is 241 and 723 % 7 times 3 is 6, so the result is 325. For q1, s
    // goes through 21, 78, 243 and 732. For q2 the reversed bits are C3A5, and the two part
    // assignments turn them into C9A5.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"localparam p0 = dec(0);", "param p0 8 00010001"},
        {"localparam p1 = dec(2);", "param p1 8 00100010"},
        {"localparam p2 = dec(4'b1x00);", "param p2 8 11101110"},
        {"localparam p3 = dec(4'b1100);", "param p3 8 11111111"},
        {"localparam p4 = dec(4'bxxxx);", "param p4 8 11111111"},
        {"localparam z0 = dz(4'b1010);", "param z0 8 00000001"},
        {"localparam z1 = dz(4'b0011);", "param z1 8 00000011"},
        {"localparam z2 = dz(4'b0010);", "param z2 8 00000011"},
        {"localparam z3 = dz(4'b001x);", "param z3 8 00000011"},
        {"localparam z4 = dz(4'b0001);", "param z4 8 00000100"},
        {"localparam x0 = dx(4'b1101);", "param x0 8 00000001"},
        {"localparam x1 = dx(4'b0111);", "param x1 8 00000010"},
        {"localparam x2 = dx(4'bzzzz);", "param x2 8 00000001"},
        {"localparam x3 = dx(4'b0110);", "param x3 8 00000011"},
        {"localparam q1 = arr(3);", "param q1 32 00000000000000000000001011011100"},
        {"localparam q2 = reverse(16'hA5C3);", "param q2 16 1100100110100101"},
        {"localparam q3 = fib(15);", "param q3 32 00000000000000000000001001100010"},
        {"localparam q4 = sgn(-10'sd301, 4'd3);", "param q4 10 0101000101"},
        {"localparam q5 = sgn(10'sd77, 4'd12);", "param q5 10 0000011001"},
        {"localparam q6 = gcd(1071, 462);", "param q6 32 00000000000000000000000000010101"},
        {"localparam q7 = crc(32'hDEADBEEF);", "param q7 32 11111000000001100101101001011000"},
    };
    // Every row is judged by Icarus as well, so a row added here must be one that both tools
    // print.
    ExpectRows("statements", functions, rows, rows.size());
}

} // namespace
