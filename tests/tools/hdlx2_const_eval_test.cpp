// Constant evaluation through `hdlx2 --param-values`: constant functions with their limits
// and exact messages, break, continue and disable against Verilator 5, the messages of
// constant expressions, assignment patterns, streaming and packed structures (Verilator-
// checked where it accepts them), and inputs whose cost must stay bounded.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tool_helpers.h"

namespace {

// Writes small SystemVerilog modules to files, runs hdlx2 on them with --param-values and compares
// the printed parameter lines, messages and exit status with exact text. ParamValues does the
// write and the run and renames the file to F in the output. ParamLines then turns stdout into a
// map by parameter name, which Line looks up, while Int32 and Bits32 build the expected text of
// 32-bit values. The F(n) in an expected message is the line within the embedded module, so adding
// or removing a line there shifts the numbers in the expectations below it.
std::string Line(const std::map<std::string, std::string> &lines, const std::string &name)
{
    const auto found = lines.find(name);
    return found == lines.end() ? "<none>" : found->second;
}

// The 32 bits of an integer, MSB first.
std::string Bits32(long long value)
{
    std::string bits;
    // The cast to unsigned makes the shift well defined for negative values and keeps the two's
    // complement pattern: -1 gives 32 ones. Bits above 31 are dropped.
    for (int i = 31; i >= 0; i--) bits += (((unsigned long long)value >> i) & 1) ? '1' : '0';
    return bits;
}

// The expected line for a 32-bit value: the name, the width in decimal, then the bits. Int32("F1",
// 120) ends in 01111000 after 24 zeros.
std::string Int32(const std::string &name, long long value) { return "param " + name + " 32 " + Bits32(value); }

// Runs hdlx2 --param-values on the source (written as NAME.sv) with the extra options, on the
// kernel's road: the tests pin the kernel's messages.
ToolRun ParamValues(const std::string &stem, const std::string &source, const std::string &top,
                    const std::vector<std::string> &options = {})
{
    const std::string path = TempPath((stem + ".sv").c_str());
    WriteText(path, source);
    std::vector<std::string> args = {"-m", "sv2017"};
    args.insert(args.end(), options.begin(), options.end());
    // The caller's options go in before the mode switch, and the path comes last.
    args.insert(args.end(), {"--param-values", "--top", top, path});
    ToolRun run = RunKernel(args);
    // Messages name the file by its path; the tests name it "F".
    for (std::string *text : {&run.out, &run.err}) {
        // Each pass replaces one occurrence and searches again from the start. It ends because "F"
        // cannot contain the longer path. Both streams are rewritten, since the tests expect
        // warnings on stdout and errors on stderr.
        for (std::string::size_type at; (at = text->find(path)) != std::string::npos;) text->replace(at, path.size(), "F");
    }
    return run;
}

const char *const kFunctions = R"(module top;
  function automatic integer fact_ret(input integer n);
    if (n <= 1) return 1;
    return n * fact_ret(n - 1);
  endfunction
  function automatic integer fact_name(input integer n);
    if (n <= 1) fact_name = 1;
    else fact_name = n * fact_name(n - 1);
  endfunction
  function automatic integer depth(input integer n);
    if (n == 0) return 0;
    return depth(n - 1) + 1;
  endfunction
  function automatic integer count_while(input integer limit);
    integer i;
    i = 0;
    while (i < limit) i = i + 1;
    return i;
  endfunction
  function automatic integer count_for(input integer limit);
    integer i;
    for (i = 0; i < limit; i = i + 1) ;
    return i;
  endfunction
  function automatic integer rep(input integer n);
    integer s;
    s = 7;
    repeat (n) s = s + 1;
    return s;
  endfunction
  function automatic integer spin(input integer n);
    integer s;
    s = 0;
    forever s = s + 1;
    return s;
  endfunction
  function automatic int int_x(input integer n);
    return 'x;
  endfunction
  function automatic integer integer_x(input integer n);
    return 'x;
  endfunction
  function automatic integer with_queue(input integer n);
    int q[$];
    return n;
  endfunction
  localparam F1 = fact_ret(5);
  localparam F2 = fact_name(5);
  localparam D1 = depth(900);
  localparam D2 = depth(901);
  localparam W = count_while(10);
  localparam R = count_for(10);
  localparam RP = rep(-1);
  localparam FE = spin(1);
  localparam IX = int_x(1);
  localparam GX = integer_x(1);
  localparam Q = with_queue(3);
  function automatic integer in_case(input [3:0] s);
    case (s) inside
      [4'd1:4'd3]: return 1;
      4'b1?00: return 2;
      5, 7: return 3;
      default: return 4;
    endcase
  endfunction
  function automatic integer match_case(input [3:0] s);
    case (s) matches
      default: return 4;
    endcase
  endfunction
  localparam I0 = in_case(2);
  localparam I1 = in_case(4'b1100);
  localparam I2 = in_case(7);
  localparam I3 = in_case(0);
  localparam I4 = in_case(4'b1001);
  localparam M0 = match_case(1);
endmodule
)";

TEST(Hdlx2ConstEval, ConstantFunctions)
{
    const ToolRun run = ParamValues("functions", kFunctions, "top");
    // Status 1 comes from the errors provoked on purpose. The parameters that can be computed are
    // still printed and checked below.
    EXPECT_EQ(run.status, 1) << run.err;
    const std::map<std::string, std::string> lines = ParamLines(run.out);
    EXPECT_EQ(Line(lines, "F1"), Int32("F1", 120));
    EXPECT_EQ(Line(lines, "F2"), Int32("F2", 120));
    // depth(900) recurses 900 times below the first call, down to depth(0), and so sits exactly at
    // the limit. depth(901) needs one level more, so D2 has no value and the error is reported at
    // the function's declaration.
    EXPECT_EQ(Line(lines, "D1"), Int32("D1", 900));
    EXPECT_EQ(Line(lines, "D2"), "param D2 none");
    EXPECT_TRUE(HasLine(run.err, "F(10): ERROR: stack overflow on recursion of 'depth'; limit of 900 was exceeded (VERI-1244)"))
        << run.err;
    EXPECT_EQ(Line(lines, "W"), Int32("W", 10));
    EXPECT_EQ(Line(lines, "R"), Int32("R", 10));
    // A negative repeat count runs the body zero times, so s keeps its initial 7, and the count is
    // only warned of.
    EXPECT_EQ(Line(lines, "RP"), Int32("RP", 7));
    EXPECT_TRUE(HasLine(run.out, "F(28): WARNING: repeat expression should evaluate to non-negative value (VERI-1561)"))
        << run.out;
    EXPECT_TRUE(HasLine(run.err, "F(34): ERROR: loop count limit of 5000 was exceeded; forever loop never breaks (VERI-1282)"))
        << run.err;
    // The two functions differ only in return type: int is two-state, so the x bits become 0,
    // while integer is four-state and keeps all 32 of them.
    EXPECT_EQ(Line(lines, "IX"), Int32("IX", 0));
    EXPECT_EQ(Line(lines, "GX"), "param GX 32 " + std::string(32, 'x'));
    EXPECT_TRUE(HasLine(run.out, "F(44): WARNING: queue in constant function is not supported for static elaboration (VERI-1269)"))
        << run.out;
    EXPECT_EQ(Line(lines, "Q"), "param Q none");
    // case inside: ranges, and items that match as ==? does.
    EXPECT_EQ(Line(lines, "I0"), Int32("I0", 1));
    // In 4'b1?00 the second bit is a wildcard, so 1100 matches and gives 2. For I4, 1001 differs
    // in its last bit, which is not a wildcard, and falls through to the default, 4.
    EXPECT_EQ(Line(lines, "I1"), Int32("I1", 2));
    EXPECT_EQ(Line(lines, "I2"), Int32("I2", 3));
    EXPECT_EQ(Line(lines, "I3"), Int32("I3", 4));
    EXPECT_EQ(Line(lines, "I4"), Int32("I4", 4));
    EXPECT_TRUE(HasLine(run.err, "F(69): ERROR: case matches statement is not supported for static elaboration (VERI-1269)"))
        << run.err;
    EXPECT_EQ(Line(lines, "M0"), "param M0 none");
}

TEST(Hdlx2ConstEval, LoopLimit)
{
    // The same module with the loop limit lowered to 3, which count_while(10) and count_for(10)
    // now exceed.
    const ToolRun run = ParamValues("limit", kFunctions, "top", {"--set", "veri_loop_limit=3"});
    EXPECT_EQ(run.status, 1) << run.err;
    const std::map<std::string, std::string> lines = ParamLines(run.out);
    // The two loop forms end differently at the limit: the while loop reports its error and the
    // function still returns the 3 reached so far, but the for loop leaves R without a value.
    EXPECT_EQ(Line(lines, "W"), Int32("W", 3));
    EXPECT_TRUE(HasLine(run.err, "F(17): ERROR: loop count limit of 3 exceeded; condition is never false (VERI-1066)")) << run.err;
    EXPECT_EQ(Line(lines, "R"), "param R none");
    EXPECT_TRUE(HasLine(run.err, "F(22): ERROR: loop count limit of 3 exceeded; condition is never false (VERI-1066)")) << run.err;
    EXPECT_TRUE(HasLine(run.err, "F(34): ERROR: loop count limit of 3 was exceeded; forever loop never breaks (VERI-1282)"))
        << run.err;
    // Recursion is not counted as looping: fact_ret(5) makes more than 3 calls and still gives
    // 120.
    EXPECT_EQ(Line(lines, "F1"), Int32("F1", 120));
}

// Values computed by break, continue and disable; the expected lines are what Verilator 5
// prints for the same module (checked again when it is installed).
const char *const kJumps = R"(module top;
  function automatic integer jumps(input integer n);
    integer s, i;
    s = 0;
    for (i = 0; i < n; i++) begin
      if (i == 2) continue;
      if (i == 6) break;
      s = s + i;
    end
    begin : blk
      s = s + 100;
      if (n > 3) disable blk;
      s = s + 1000;
    end
    return s;
  endfunction
  function automatic integer nested(input integer n);
    integer s, i, j;
    s = 0;
    for (i = 0; i < n; i++)
      for (j = 0; j < n; j++) begin
        if (j > i) break;
        if ((i + j) % 3 == 0) continue;
        s = s + 10 * i + j;
      end
    return s;
  endfunction
  function automatic integer loops(input integer n);
    integer s, i;
    s = 0;
    i = 0;
    while (1) begin
      i = i + 1;
      if (i > n) break;
      if (i % 2) continue;
      s = s + i;
    end
    do begin
      i = i - 1;
      if (i == 5) continue;
      s = s + 1;
    end while (i > 0);
    repeat (n) begin
      s = s + 1000;
      if (s > 3500) break;
    end
    return s;
  endfunction
  function automatic integer early(input integer n);
    integer i, s;
    s = 0;
    begin : outer
      for (i = 0; i < 100; i++) begin : body
        if (i == n) disable outer;
        if (i % 4 == 1) disable body;
        s = s + 1;
      end
      s = -1;
    end
    return s;
  endfunction
  function automatic integer forever_break(input integer n);
    integer s;
    s = 1;
    forever begin
      s = s * 2;
      if (s > n) break;
    end
    return s;
  endfunction
  function automatic integer foreach_jumps(input integer n);
    integer s;
    int a [8];
    s = 0;
    foreach (a[k]) a[k] = k * n;
    foreach (a[k]) begin
      if (k == 1) continue;
      if (k == 5) break;
      s = s + a[k];
    end
    return s;
  endfunction
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } pair_t;
  function automatic pair_t swap(input pair_t p);
    pair_t r;
    r.hi = p.lo;
    r.lo = p.hi;
    return r;
  endfunction
  function automatic logic [7:0] bits(input pair_t p);
    pair_t r;
    r = p;
    r[0] = 1'b0;
    r.hi[3:2] = 2'b01;
    r.lo[3] = 1'b1;
    return r;
  endfunction
  // The index of a foreach over elements of a typedef'd type is an int, not one bit.
  localparam pair_t PAIRS [3] = '{8'h12, 8'h34, 8'h56};
  function automatic integer foreach_typedef();
    integer s;
    s = 0;
    foreach (PAIRS[i]) s = s * 10 + i + PAIRS[i].lo;
    return s;
  endfunction
  localparam J1 = jumps(8);
  localparam J2 = jumps(3);
  localparam N1 = nested(7);
  localparam L1 = loops(9);
  localparam E1 = early(5);
  localparam E2 = early(200);
  localparam B1 = forever_break(1000);
  localparam F1 = foreach_jumps(3);
  localparam F2 = foreach_typedef();
  localparam pair_t S0 = 8'hA5;
  localparam [3:0] SH = S0.hi;
  localparam [1:0] SL = S0.lo[2:1];
  localparam pair_t S1 = swap(S0);
  localparam [7:0] S2 = bits(S0);
  localparam pair_t S3 = '{hi: 4'h1, lo: 4'h2};
  localparam pair_t S4 = '{default: 4'hc};
  localparam [7:0] T = {<<4{8'hAB}};
  localparam [7:0] V = {>>{4'h3, 4'h9}};
  localparam int P [4] = '{2{1, 2}};
  localparam int Q [3] = '{3{7}};
  initial begin
%s    $display("param P value '{%%0d,%%0d,%%0d,%%0d}", P[0], P[1], P[2], P[3]);
    $display("param Q value '{%%0d,%%0d,%%0d}", Q[0], Q[1], Q[2]);
    $finish;
  end
endmodule
)";

// The parameters whose bits can be printed with %b. P and Q are unpacked arrays, so the module
// text prints them element by element with fixed $display lines of its own.
const std::vector<std::string> kJumpsBits = {"J1", "J2", "N1", "L1", "E1", "E2", "B1", "F1", "F2", "S0",
                                             "SH", "SL", "S1", "S2", "S3", "S4", "T",  "V"};

// Completes kJumps into a module that serves both programs: hdlx2 evaluates its parameters, and a
// simulation prints the same lines through $display. The width column comes from $bits, so the
// widths are compared as well as the values.
std::string JumpsSource()
{
    std::string displays;
    for (const std::string &name : kJumpsBits)
        displays += "    $display(\"param %s %0d %b\", \"" + name + "\", $bits(" + name + "), " + name + ");\n";
    std::string text = kJumps;
    const std::string::size_type at = text.find("%s");
    text.replace(at, 2, displays);
    // The array lines in kJumps write their format signs doubled, and each pair is reduced to one
    // here: %%0d becomes %0d. The inserted displays already use single signs with no two adjacent,
    // so this pass leaves them alone.
    for (std::string::size_type p; (p = text.find("%%")) != std::string::npos;) text.replace(p, 2, "%");
    return text;
}

TEST(Hdlx2ConstEval, JumpsAndPackedStructuresAgreeWithVerilator)
{
    // Some of the values, traced. jumps(8) adds 0+1+3+4+5 = 13, then 100, and the disable skips
    // the 1000, giving 113; jumps(3) adds 0+1, then 100 and 1000, giving 1101. loops(9) adds the
    // even numbers to 8 for 20, then 9 of the 10 do passes for 29, then four times 1000 until past
    // 3500, giving 4029. early(5) counts i = 0, 2, 3 and 4; early(200) never disables outer and
    // reaches s = -1. foreach_typedef goes 2, 25, 258.
    const std::map<std::string, std::string> expected = {
        {"J1", Int32("J1", 113)},
        {"J2", Int32("J2", 1101)},
        {"N1", Int32("N1", 756)},
        {"L1", Int32("L1", 4029)},
        {"E1", Int32("E1", 4)},
        {"E2", Int32("E2", -1)},
        {"B1", Int32("B1", 1024)},
        {"F1", Int32("F1", 27)},
        {"F2", Int32("F2", 258)},
        {"S0", "param S0 8 10100101"},
        {"SH", "param SH 4 1010"},
        {"SL", "param SL 2 10"},
        {"S1", "param S1 8 01011010"},
        {"S2", "param S2 8 01101100"},
        {"S3", "param S3 8 00010010"},
        {"S4", "param S4 8 11001100"},
        {"T", "param T 8 10111010"},
        {"V", "param V 8 00111001"},
        {"P", "param P value '{1,2,1,2}"},
        {"Q", "param Q value '{7,7,7}"},
    };
    const std::string source = JumpsSource();
    const ToolRun run = ParamValues("jumps", source, "top");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::map<std::string, std::string> got = ParamLines(run.out);
    // hdlx2's values are checked before the test for Verilator, so they are verified even where
    // the rest is skipped.
    for (const auto &row : expected) EXPECT_EQ(Line(got, row.first), row.second);

    if (RunShell("command -v verilator >/dev/null 2>&1").status != 0) GTEST_SKIP() << "verilator is not installed";
    const std::string dir = TempPath("verilator");
    const std::string path = dir + "_top.sv";
    WriteText(path, source);
    // Verilator's own stdout is discarded, so that the captured output comes from the simulation
    // alone. The && chain runs the program only after a successful build, and a failure of either
    // step reaches the status. -Wno-fatal keeps warnings from stopping the build.
    const ToolRun verilator = RunShell("verilator --binary -Wno-fatal -Wno-WIDTH --prefix Vtop --Mdir '" + dir + "_obj' '" + path +
                                       "' >/dev/null && '" + dir + "_obj/Vtop'");
    ASSERT_EQ(verilator.status, 0) << verilator.err;
    const std::map<std::string, std::string> simulated = ParamLines(verilator.out);
    for (const auto &row : expected) EXPECT_EQ(Line(simulated, row.first), row.second) << "verilator";
    // Only the build directory is removed, and only when the build and the run succeeded, because
    // the ASSERT above returns early.
    RunShell("rm -rf '" + dir + "_obj'");
}

TEST(Hdlx2ConstEval, ExpressionMessages)
{
    const ToolRun run = ParamValues("messages", R"(module top;
  localparam D = 8'd7 / 0;
  localparam Z = {0{1'b1}};
  localparam X = {1'bx{2'b01}};
  localparam R = {1.5, 2'b1};
  localparam bit A [2][3] = '{'{1, 0, 1}, '{0, 1, 0}};
  localparam S = $size(A, 3);
  localparam I = 4 inside {[5:3]};
  localparam int H [4] = '{0: 1};
  localparam int E [0:1] = '{1, 2, 3};
  localparam [7:0] U = {<<4{12'hABC}};
  localparam M = 8'd7 % 0;
  localparam C = $clog2(4'b1x00);
  localparam O = {{0{1'b1}}, 2'b11};
  localparam I1 = 16'd40 inside {[31:64'hffff_ffff_ffff_ffff], [50:70'h20_0000_0000_0000_0001]};
  localparam I2 = 16'd40 inside {[31:-1]};
  localparam I3 = 8'sd5 inside {[8'sd3:-1]};
endmodule
)",
                                    "top");
    EXPECT_EQ(run.status, 1);
    const std::map<std::string, std::string> lines = ParamLines(run.out);
    // Warnings are looked for on stdout here and errors on stderr in the next list. An error costs
    // only the parameter it belongs to, so one module can hold all the cases.
    const std::vector<std::string> out_lines = {
        "F(2): WARNING: attempt to divide by 0; returning x (VERI-1190)",
        "F(3): WARNING: illegal to use all zero replications in concat (VERI-1979)",
        "F(4): WARNING: repetition multiplier contains 'x' (VERI-1105)",
        "F(4): WARNING: repetition multiplier must be positive (VERI-1107)",
        "F(7): WARNING: dimension for 'A' is out of bounds (VERI-1268)",
        "F(8): WARNING: empty range with constant bounds; low-bound and high-bound may be reversed (VERI-2024)",
        "F(12): WARNING: attempt to divide by 0; returning x (VERI-1190)",
    };
    for (const std::string &line : out_lines) EXPECT_TRUE(HasLine(run.out, line)) << line << "\n" << run.out;
    const std::vector<std::string> err_lines = {
        "F(5): ERROR: illegal concatenation of real expression (VERI-1416)",
        "F(9): ERROR: some element(s) in assignment pattern is missing (VERI-1478)",
        "F(10): ERROR: expression has 3 elements; expected 2 (VERI-1479)",
        "F(11): ERROR: width of stream is larger than width of target (VERI-1467)",
    };
    for (const std::string &line : err_lines) EXPECT_TRUE(HasLine(run.err, line)) << line << "\n" << run.err;
    // The unsized 0 is 32 bits wide and widens the 8-bit dividend, so the unknown result has 32 x
    // bits, not 8. M follows the same rule for the remainder.
    EXPECT_EQ(Line(lines, "D"), "param D 32 " + std::string(32, 'x'));
    EXPECT_EQ(Line(lines, "Z"), "param Z none");
    EXPECT_EQ(Line(lines, "X"), "param X none");
    // A has two dimensions, so a query for the third gives x in the 32 bits of an integer.
    EXPECT_EQ(Line(lines, "S"), "param S 32 " + std::string(32, 'x'));
    // In [5:3] the low bound exceeds the high one, so the range holds nothing and 4 is not inside
    // it, although it lies between the two numbers.
    EXPECT_EQ(Line(lines, "I"), "param I 1 0");
    EXPECT_EQ(Line(lines, "H"), "param H none");
    // The stream carries 12 bits and the target holds 8, which is an error and not a truncation.
    EXPECT_EQ(Line(lines, "U"), "param U none");
    EXPECT_EQ(Line(lines, "M"), "param M 32 " + std::string(32, 'x'));
    EXPECT_EQ(Line(lines, "C"), "param C 32 " + std::string(32, 'x'));
    // A zero replication contributes no bits when another element stands beside it, so O is just
    // 2'b11. Alone, as in Z, it leaves the concatenation empty and there is no value.
    EXPECT_EQ(Line(lines, "O"), "param O 2 11");
    // Bounds past the signed 64-bit range, and a negative bound against an unsigned operand,
    // are compared; only the all-signed [3:-1] is an empty range.
    EXPECT_EQ(Line(lines, "I1"), "param I1 1 1");
    // The 16'd40 operand is unsigned, so -1 is read as 4294967295 and the range [31:-1] holds 40.
    // In I3 every operand is signed, so [3:-1] stays reversed and 5 is not inside.
    EXPECT_EQ(Line(lines, "I2"), "param I2 1 1");
    EXPECT_EQ(Line(lines, "I3"), "param I3 1 0");
    EXPECT_TRUE(HasLine(run.out, "F(17): WARNING: empty range with constant bounds; low-bound and high-bound may be reversed (VERI-2024)"))
        << run.out;
    EXPECT_FALSE(HasLine(run.out, "F(16): WARNING: empty range with constant bounds; low-bound and high-bound may be reversed (VERI-2024)"))
        << run.out;
    EXPECT_FALSE(HasLine(run.out, "F(15): WARNING: empty range with constant bounds; low-bound and high-bound may be reversed (VERI-2024)"))
        << run.out;
}

// Formats of the other kinds of values, enumerations, strings and reals included, and the
// registration of earlier values for later parameters.
TEST(Hdlx2ConstEval, ValueLines)
{
    const ToolRun run = ParamValues("kinds", R"(module top #(parameter W = 3, parameter type T = logic [W:0]);
  typedef enum logic [2:0] {RED, GREEN = 5, BLUE} colour_t;
  localparam colour_t C = BLUE;
  localparam string S = "a\"b";
  localparam real R = 1.0 / 3;
  localparam T V = 5'h1f;
  localparam X = W + $bits(T);
  localparam int A [2] = '{W, W * 2};
  localparam N = C + 1;
endmodule
module other;
endmodule
)",
                                    "top");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::map<std::string, std::string> lines = ParamLines(run.out);
    EXPECT_EQ(Line(lines, "W"), Int32("W", 3));
    EXPECT_EQ(Line(lines, "T"), "param T none");
    // A parameter of an enumeration type prints its label, not its bits. BLUE follows GREEN = 5
    // and so is 6, which N = C + 1 below shows as 7 in 32 bits.
    EXPECT_EQ(Line(lines, "C"), "param C value BLUE");
    EXPECT_EQ(Line(lines, "S"), "param S string \"a\\\"b\"");
    EXPECT_EQ(Line(lines, "R"), "param R real 0.3333333333333333");
    // With W = 3, T is logic [3:0], so 5'h1f loses its top bit and prints as four ones. X reads
    // the same type: 3 + $bits(T) = 3 + 4 = 7.
    EXPECT_EQ(Line(lines, "V"), "param V 4 1111");
    EXPECT_EQ(Line(lines, "X"), Int32("X", 7));
    EXPECT_EQ(Line(lines, "A"), "param A value '{3,6}");
    EXPECT_EQ(Line(lines, "N"), Int32("N", 7));

    // Both roads: an unknown top is an error, the known one still printed.
    const std::string two = TempPath("two.sv");
    WriteText(two, "module top #(parameter P = 2);\nendmodule\n");
    for (const bool kernel : {true, false}) {
        const std::vector<std::string> args = {"--param-values", "--top", "nothere", "--top", "top", two};
        const ToolRun unknown = kernel ? RunKernel(args) : RunTool(args);
        EXPECT_EQ(unknown.status, 1) << Show(args);
        EXPECT_TRUE(HasLine(unknown.err, "hdlx2: top unit 'nothere' not found")) << unknown.err;
        EXPECT_TRUE(HasLine(unknown.out, Int32("P", 2))) << unknown.out;
    }
    // Leaving out --top gives status 2, distinct from the status 1 of a top that is named but not
    // found.
    const ToolRun no_top = RunTool({"--param-values", TempPath("none.v")});
    EXPECT_EQ(no_top.status, 2) << no_top.err;
}

// Inputs whose naive evaluation would take unbounded time, memory or stack: each is refused
// or computed without it.
TEST(Hdlx2ConstEval, BoundedInputs)
{
    const ToolRun run = ParamValues("bounded", R"(module top;
  localparam A = {32'h7fffffff{1'b1}};
  localparam B = 2 ** 64'hFFFF_FFFF_FFFF_FFFF;
  localparam C = 65'h1_0000_0000_0000_0001 ** 16'hFFFF;
  localparam D = (-1) ** (-2147483647);
  localparam E = 1 << 64'h8000_0000_0000_0000;
  function automatic integer rep(input integer n);
    integer s;
    s = 0;
    repeat (32'h7fffffff) s = s + 1;
    return s;
  endfunction
  function automatic integer nest(input integer n);
    integer s, i, j, k;
    s = 0;
    for (i = 0; i < 9000; i++)
      for (j = 0; j < 9000; j++)
        for (k = 0; k < 9000; k++)
          s = s + 1;
    return s;
  endfunction
  function automatic integer depth(input integer n);
    if (n == 0) return 0;
    return depth(n - 1) + 1;
  endfunction
  localparam F = rep(1);
  localparam G = nest(1);
  localparam H = depth(100000);
  localparam I = {8388608{1'b1}};
  localparam J = {8388609{1'b1}};
endmodule
)",
                                    "top", {"--set", "veri_loop_limit=10000"});
    EXPECT_EQ(run.status, 1);
    const std::map<std::string, std::string> lines = ParamLines(run.out);
    EXPECT_TRUE(HasLine(run.err, "F(2): ERROR: expression size is larger than 2**23 bits (VERI-1820)")) << run.err;
    EXPECT_EQ(Line(lines, "A"), "param A none");
    // 2 to any power of 32 or more is 0 in 32 bits, so the huge exponent has a plain answer.
    EXPECT_EQ(Line(lines, "B"), Int32("B", 0));
    // With a = 2**64, (a + 1) ** 65535 modulo 2**65 leaves 1 + 65535 * a, since the higher powers
    // of a vanish. 65535 is odd, so just bits 64 and 0 are set.
    EXPECT_EQ(Line(lines, "C"), "param C 65 1" + std::string(63, '0') + "1");
    // -1 to an odd power is -1, also when the exponent is negative.
    EXPECT_EQ(Line(lines, "D"), Int32("D", -1));
    EXPECT_EQ(Line(lines, "E"), Int32("E", 0));
    // The count of 2147483647 is far above the limit of 10000 set for this run, so repeat is
    // refused with the message the other loops use.
    EXPECT_TRUE(HasLine(run.err, "F(10): ERROR: loop count limit of 10000 exceeded; condition is never false (VERI-1066)"))
        << run.err;
    EXPECT_EQ(Line(lines, "F"), "param F none");
    // Each loop of nest makes 9000 passes, under the limit of 10000, yet together they would make
    // 729 billion. The limit named here is 1000000, not the configured one, and it is reported at
    // the innermost loop.
    EXPECT_TRUE(HasLine(run.err, "F(18): ERROR: loop count limit of 1000000 exceeded; condition is never false (VERI-1066)"))
        << run.err;
    EXPECT_EQ(Line(lines, "G"), "param G none");
    EXPECT_TRUE(HasLine(run.err, "F(22): ERROR: stack overflow on recursion of 'depth'; limit of 900 was exceeded (VERI-1244)"))
        << run.err;
    EXPECT_EQ(Line(lines, "H"), "param H none");
    // 8388608 is 2**23, the largest size accepted, and the value must come out whole. J asks for
    // one bit more and is refused.
    EXPECT_EQ(Line(lines, "I"), "param I 8388608 " + std::string(8388608, '1'));
    EXPECT_TRUE(HasLine(run.err, "F(30): ERROR: expression size is larger than 2**23 bits (VERI-1820)")) << run.err;
    EXPECT_EQ(Line(lines, "J"), "param J none");
}

// A sum of a million terms and conditional chains thousands deep evaluate in loops.
TEST(Hdlx2ConstEval, LongChains)
{
    std::string text = "module top;\nlocalparam P = 1";
    // Together with the leading 1 this makes a million terms, so P is 1000000.
    for (int i = 1; i < 1000000; i++) text += " + 1";
    text += ";\nlocalparam integer Q = ";
    // Every condition is 0, so evaluation goes down the else branches, 5000 levels, to the 7 at
    // the bottom. R below nests in the other operand: every condition is 1 and the 9 lies at the
    // end of the true branches.
    for (int i = 0; i < 5000; i++) text += "(0 ? " + std::to_string(i) + " : ";
    text += "7" + std::string(5000, ')') + ";\nlocalparam integer R = ";
    for (int i = 0; i < 5000; i++) text += "(1 ? ";
    text += "9";
    for (int i = 0; i < 5000; i++) text += " : 0)";
    text += ";\nlocalparam integer S = ";
    // An x condition merges both branches bit by bit: equal bits stay and differing bits become x.
    // The innermost pair is 1 and 1, giving 1; the next is 0 against 1, giving x in bit 0, which
    // then stays x up the chain. The upper 31 bits are 0 in every branch, hence the expected 31
    // zeros and one x.
    for (int i = 0; i < 5000; i++) text += "(1'bx ? " + std::to_string(i & 1) + " : ";
    text += "1" + std::string(5000, ')') + ";\nendmodule\n";
    const ToolRun run = ParamValues("chains", text, "top");
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 2000);
    const std::map<std::string, std::string> lines = ParamLines(run.out);
    EXPECT_EQ(Line(lines, "P"), Int32("P", 1000000));
    EXPECT_EQ(Line(lines, "Q"), Int32("Q", 7));
    EXPECT_EQ(Line(lines, "R"), Int32("R", 9));
    EXPECT_EQ(Line(lines, "S"), "param S 32 " + std::string(31, '0') + "x");
}

// Parameters defined by ones declared after them, in chains thousands long: each link is
// evaluated once, from the far end, and every value comes out (the walk along the chain ran
// into the nesting limit and was repeated from every link), also on a 1 MB stack.
TEST(Hdlx2ConstEval, ChainsOfLaterParameters)
{
    const int n = 3000;
    std::string text = "module top;\n";
    // F: each the next plus one. D: each the exclusive or of the next two (two paths per link).
    for (int i = 0; i < n - 1; i++) text += "  parameter F" + std::to_string(i) + " = F" + std::to_string(i + 1) + " + 1;\n";
    text += "  parameter F" + std::to_string(n - 1) + " = 1;\n";
    for (int i = 0; i < n - 2; i++)
        text += "  localparam integer D" + std::to_string(i) + " = D" + std::to_string(i + 1) + " ^ D" +
                std::to_string(i + 2) + ";\n";
    // F0 works out to n, so the wire's range is [0:0]. The wire makes the declared range depend on
    // the whole F chain in the elaboration runs below too.
    text += "  localparam integer D" + std::to_string(n - 2) + " = 5;\n  localparam integer D" + std::to_string(n - 1) +
            " = 3;\n  wire [F0 - " + std::to_string(n) + ":0] w;\nendmodule\n";
    std::vector<long long> d(n);
    d[n - 1] = 3;
    d[n - 2] = 5;
    // The expected D values are computed from the far end, as the definitions require. From there
    // they run 3, 5, 6 and repeat, since 5 ^ 3 = 6, 6 ^ 5 = 3 and 3 ^ 6 = 5. Following both paths
    // afresh at every link would grow exponentially with the length, so this chain also shows that
    // each value is computed once.
    for (int i = n - 3; i >= 0; i--) d[i] = d[i + 1] ^ d[i + 2];
    const ToolRun run = ParamValues("later", text, "top");
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 2000);
    const std::map<std::string, std::string> lines = ParamLines(run.out);
    // n lines for F and n for D; the wire is not a parameter and adds none.
    EXPECT_EQ(lines.size(), 2u * n);
    for (int i : {0, 1, n / 2, n - 2}) {
        EXPECT_EQ(Line(lines, "F" + std::to_string(i)), Int32("F" + std::to_string(i), n - i));
        EXPECT_EQ(Line(lines, "D" + std::to_string(i)), Int32("D" + std::to_string(i), d[i]));
    }
    const std::string path = TempPath("later_small_stack.sv");
    WriteText(path, text);
    for (const char *mode : {"--elaborate-static", "--elaborate"}) {
        // ulimit counts in kilobytes and acts on the shell started here and its children, so the
        // test process keeps its own stack size.
        const ToolRun small = RunShell("ulimit -s 1024 && '" + ToolPath() + "' -m sv2017 " + mode + " '" + path + "'");
        EXPECT_EQ(small.status, 0) << mode << "\n" << small.err.substr(0, 2000);
        // The text of both streams is searched as well as the status, so an error printed by a run
        // that still returns 0 fails the test.
        EXPECT_EQ((small.out + small.err).find("ERROR"), std::string::npos) << mode << "\n" << small.err.substr(0, 2000);
    }
}

} // namespace
