// RTL elaboration through `hdlx2 --elaborate -o`: a corpus of combinational modules whose
// written netlists Yosys proves equal to their sources (and whose mutants it refuses), the
// joining of wired nets, the width and select messages, the refusal of what is not built,
// and the bounds and determinism of the output.
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

// One row yields one module. The name is used as the module name, the start of the netlist's file
// name and the prefix of the testbench signals, and the rows of a table are joined into one source
// file. It must therefore be a plain Verilog identifier that is unique within its table.
struct Corpus {
    const char *name;
    // Testbench splits this string at commas and reads the direction from the start of the piece.
    // Each port therefore needs its own input or output keyword, "input a, b" is not allowed, and
    // the output has to follow the inputs because the comparison is emitted where the output
    // stands.
    const char *ports;  // the ANSI port list; the first port is the input a, the last the output y
    // Only Mutant reads the width, to declare the net between the core and the wrapper and to pad
    // the parity bit. It must match the range of y in the port list: [6:0] needs 7 here.
    unsigned y_width;
    const char *body;
    // Null means that the body is plain enough to serve as its own reference.
    const char *model = nullptr;  // the same function in plain Verilog, for constructs the judges do not read
};

// Every operator at mixed widths and signs, constant and variable selects, concatenations, replications, '?:'
// chains, parameters, wired and partly driven targets.
const Corpus kCorpus[] = {
    {"add_mixed", "input [3:0] a, input [5:0] b, output [6:0] y", 7, "assign y = a + b;"},
    {"sub_chain", "input [3:0] a, input [3:0] b, output [4:0] y", 5, "assign y = a - b - 1 - a;"},
    {"mul_signed", "input signed [3:0] a, input signed [5:0] b, output signed [9:0] y", 10, "assign y = a * b + 3;"},
    {"mul_unsigned", "input [3:0] a, input [5:0] b, output [7:0] y", 8, "assign y = a * b;"},
    {"div_mod", "input [7:0] a, input [3:0] b, output [11:0] y", 12, "assign y = {a / b, a % b};"},
    {"mod_signed", "input signed [7:0] a, input signed [3:0] b, output signed [7:0] y", 8, "assign y = a % b;"},
    {"mod_wide_divisor", "input [3:0] a, input [7:0] b, output [15:0] y", 16, "assign y = {a % b, a / b};"},
    {"shifts", "input [7:0] a, input [2:0] s, output [23:0] y", 24, "assign y = {a << s, a >> s, $signed(a) >>> s};"},
    {"shift_const", "input [7:0] a, output [15:0] y", 16, "assign y = {a << 3, a >>> 2};"},
    {"compare_signed", "input signed [7:0] a, input [3:0] b, output [5:0] y", 6,
     "assign y = {a < $signed(b), a < b, a == b, a != 8'hf0, a >= -3, a <= b};"},
    {"compare_mixed_width", "input [3:0] a, input [7:0] b, output [2:0] y", 3, "assign y = {a > b, a === b, a !== b};"},
    {"logical", "input [3:0] a, input [3:0] b, output [2:0] y", 3, "assign y = {a && b, !a || b[0], 1'b0 && a[1]};"},
    {"bitwise", "input [3:0] a, input [5:0] b, output [5:0] y", 6, "assign y = (~a ^~ b) | (a & b) ^ b;"},
    {"reductions", "input [4:0] a, output [5:0] y", 6, "assign y = {&a, |a, ^a, ~&a, ~|a, ~^a};"},
    {"negation", "input [3:0] a, output [15:0] y", 16, "assign y = {-a, -$signed(a)};"},
    {"unary_plus_not", "input [3:0] a, output [7:0] y", 8, "assign y = +a + ~a;"},
    {"concat_repl", "input [7:0] a, output [19:0] y", 20, "assign y = {{2{a[3:0], a[7:4]}}, a[0], a[7], 2'b10};"},
    {"nested_repl", "input [1:0] a, output [11:0] y", 12, "assign y = {3{{2{a}}}};"},
    {"qc_chain", "input [1:0] a, input [3:0] b, input [3:0] c, output [3:0] y", 4,
     "assign y = a == 0 ? b : a == 1 ? c : a == 2 ? b & c : 4'hx;"},
    {"qc_const", "input a, input b, output [1:0] y", 2, "assign y = {a ? 1'b1 : b, 1'bx ? a : b};"},
    {"qc_sized", "input [3:0] a, input s, output [7:0] y", 8, "assign y = s ? a + 4'd8 : 8'd200;"},
    {"descending_selects", "input [0:7] a, output [4:0] y", 5, "assign y = {a[2:5], a[7]};"},
    {"indexed_part", "input [7:0] a, output [7:0] y", 8, "assign y = {a[2+:4], a[7-:4]};"},
    {"offset_range", "input [11:4] a, output [3:0] y", 4, "assign y = a[9:6] ^ {a[4], a[11], a[5+:2]};"},
    {"variable_bit", "input [7:0] a, input [3:0] i, output [1:0] y", 2, "assign y = {a[i], a[i - 4'd3]};"},
    {"variable_part_ascending", "input [0:7] a, input [2:0] i, output [2:0] y", 3, "assign y = a[i+:3];"},
    {"variable_part_offset", "input [11:4] a, input [3:0] i, output [5:0] y", 6, "assign y = {a[i+:3], a[i-:3]};"},
    {"variable_signed_index", "input [7:0] a, input signed [3:0] i, output [2:0] y", 3, "assign y = {a[i], a[i +: 2]};"},
    {"variable_computed_index", "input [7:0] a, input [1:0] i, output [1:0] y", 2, "assign y = a[2*i +: 2];"},
    {"parameters", "input [7:0] a, input [7:0] b, output [8:0] y", 9,
     "localparam K = 5; parameter W = 3; assign y = a + b + K * W;"},
    {"signed_unsigned_mix", "input signed [3:0] a, input [3:0] b, output [15:0] y", 16,
     "assign y = {a + b, $unsigned(a + $signed(b))};"},
    {"sum_of_slices", "input [15:0] a, output [3:0] y", 4, "assign y = a[15:12] + a[11:8] + a[7:4] + a[3:0];"},
    {"concat_target", "input [3:0] a, output [3:0] y", 4,
     "wire [3:0] t; assign t[1:0] = a[3:2]; assign t[3:2] = a[1:0]; assign {y[0], y[3:1]} = t;"},
    {"wired_and_or", "input [3:0] a, input [3:0] b, output y", 1,
     "wand w; assign w = a[0]; assign w = b[1]; assign w = a[3]; wor v; assign v = a[1]; assign v = b[2]; "
     "assign y = w ^ v;"},
    // Selects and concatenation items driving bits of wired nets join their other drivers;
    // the whole-net drivers stay apart from the nets they read.
    {"wired_parts", "input [3:0] a, input [3:0] b, input [3:0] c, output [9:0] y", 10,
     "wand [3:0] w; wor [3:0] v; wire [1:0] p; assign w = a; assign w[1:0] = b[1:0]; assign w[3] = c[3]; "
     "assign v = a; assign v[2:1] = b[3:2]; assign {v[3], p} = c[2:0]; assign y = {w, v, p} ^ {a[1:0], 8'b0};",
     "assign y = {a[3] & c[3], a[2], a[1] & b[1], a[0] & b[0], a[3] | c[2], a[2] | b[3], a[1] | b[2], a[0], c[1:0]} "
     "^ {a[1:0], 8'b0};"},
    {"wired_gate_parts", "input [3:0] a, input [3:0] b, output [7:0] y", 8,
     "wand [3:0] w; wor [1:0] v; assign w = a; and g0 (w[0], b[0], b[1]); or g1 (w[2], b[2], b[3]); "
     "assign v = b[1:0]; nor g2 (v[1], a[0], b[3]); assign y = {w, v, a[1:0] ^ b[1:0]};",
     "assign y = {a[3], a[2] & (b[2] | b[3]), a[1], a[0] & b[0] & b[1], b[1] | ~(a[0] | b[3]), b[0], a[1:0] ^ b[1:0]};"},
    {"net_decl_assign", "input [3:0] a, input [3:0] b, output [4:0] y", 5, "wire [4:0] s = a + b; assign y = s;"},
    {"implicit_net", "input [3:0] a, output y", 1, "assign t = a[1] & a[2]; assign y = t | a[0];"},
    {"truncation", "input [7:0] a, input [7:0] b, output [3:0] y", 4, "assign y = a + b;"},
    {"wide_intermediate", "input [7:0] a, output [7:0] y", 8, "wire signed [31:0] i; assign i = a * 3; assign y = i[9:2];"},
    // Assignment patterns, streams and inside, judged against plain models.
    {"pattern_member_default", "input [3:0] a, input [3:0] b, output [7:0] y", 8,
     "typedef struct packed { logic [3:0] hi; logic [1:0] mid; logic [1:0] lo; } s_t; s_t s; "
     "assign s = '{lo: a[1:0], default: 2'b10}; assign y = s ^ b;",
     "assign y = {4'b0010, 2'b10, a[1:0]} ^ b;"},
    {"pattern_positional", "input [3:0] a, input [3:0] b, output [7:0] y", 8,
     "typedef struct packed { logic [3:0] hi; logic [1:0] mid; logic [1:0] lo; } s_t; s_t t; "
     "assign t = '{b, a[3:2], 2'b01}; assign y = t;",
     "assign y = {b, a[3:2], 2'b01};"},
    {"pattern_index_keys", "input [3:0] a, input [3:0] b, output [7:0] y", 8,
     "logic [3:0][1:0] v; assign v = '{3: a[1:0], 0: b[3:2], default: 2'b11}; assign y = v;",
     "assign y = {a[1:0], 2'b11, 2'b11, b[3:2]};"},
    {"pattern_type_keys", "input [7:0] a, input [3:0] b, input s, output [27:0] y", 28,
     "typedef logic [3:0] nib_t; typedef struct packed { logic [3:0] x; byte n; } in_t; "
     "typedef struct packed { in_t p; logic [3:0] q; byte r; logic [3:0] w; } out_t; out_t o; "
     "assign o = '{byte: a, nib_t: b, default: 4'b0}; "
     "assign y = s ? o : out_t'{p: '{x: 4'hc, n: ~a}, r: 8'h5a, default: b};",
     "assign y = s ? {b, a, b, a, b} : {4'hc, ~a, b, 8'h5a, b};"},
    {"pattern_in_condition", "input [3:0] a, input s, output [7:0] y", 8,
     "typedef struct packed { logic [3:0] h; logic [3:0] l; } t; t v; "
     "assign v = s ? '{h: a, l: ~a} : '{default: a}; assign y = v;",
     "assign y = s ? {a, ~a} : {a, a};"},
    {"pattern_replicated", "input [1:0] a, output [7:0] y", 8, "logic [3:0][1:0] v; assign v = '{4{a}}; assign y = v;",
     "assign y = {4{a}};"},
    {"pattern_integer_bits", "input [1:0] a, output [31:0] y", 32,
     "int i; assign i = '{0: a[0], 1: a[1], 31: 1'b1, default: 1'b0}; assign y = i;",
     "assign y = {1'b1, 29'b0, a[1], a[0]};"},
    {"pattern_signed_member", "input [7:0] a, output [11:0] y", 12,
     "typedef struct packed { logic signed [7:0] s; logic [3:0] u; } t; t v; "
     "assign v = '{s: $signed(a[3:0]), u: a[7:4]}; assign y = v;",
     "assign y = {{4{a[3]}}, a[3:0], a[7:4]};"},
    {"stream_slices", "input [3:0] a, input [5:0] b, output [19:0] y", 20, "assign y = {{<<{a, b}}, {<<4{a, b}}};",
     "wire [9:0] x = {a, b}; "
     "assign y = {x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[3:0], x[7:4], x[9:8]};"},
    {"stream_into_wider", "input [3:0] a, output [15:0] y", 16,
     "wire [7:0] l, r; assign l = {>>{a}}; assign r = {<<byte{a, ~a}}; assign y = {l, r};",
     "assign y = {a, 4'b0, a, ~a};"},
    {"inside_items", "input [3:0] a, input [3:0] b, output [2:0] y", 3,
     "assign y = {a inside {4'd1, [4'd5:4'd7], b}, b inside {[a:4'd12]}, a inside {4'b1?0?}};",
     "assign y = {a == 1 || (a >= 5 && a <= 7) || a == b, b >= a && b <= 12, a[3] == 1 && a[1] == 0};"},
    // Range bounds past the signed 64-bit range, and a negative bound against an unsigned
    // operand, are compared, not taken for an empty range; all signed, [3:-1] is empty.
    {"inside_bounds_past_int64", "input [15:0] a, input signed [7:0] b, output [4:0] y", 5,
     "assign y = {a inside {[16'd31:64'hffff_ffff_ffff_ffff]}, a inside {[5:70'h20_0000_0000_0000_0001]}, "
     "a inside {[16'd31:64'h8000_0000_0000_0000]}, a inside {[16'd31:-1]}, b inside {[8'sd3:-1]}};",
     "assign y = {a >= 31, a >= 5, a >= 31, a >= 31, 1'b0};"},
    // A bit of a parameter of a one-bit value without a type reads that bit.
    {"param_one_bit_select", "input a, output [2:0] y", 3,
     "localparam p = 1'b1; localparam q = 2'd1 > 2'd0; assign y = {p[0], q[0] & a, a};", "assign y = {1'b1, a, a};"},
    {"inside_wider_items", "input [1:0] a, output [3:0] y", 4,
     "assign y = {(a + a) inside {4'd6}, (a[0] << 2) inside {4, [5:7]}, (a + 2'd3) inside {[4'd4:4'd5]}, "
     "~a inside {2'b10}};",
     "assign y = {a == 2'd3, a[0], a == 2'd1 || a == 2'd2, a == 2'd1};"},
    // A one-bit truth value left of inside is not evaluated again per item (nested twelve deep,
    // that was 4^12 evaluations).
    {"inside_nested_truth_values", "input [1:0] a, input [1:0] b, output [2:0] y", 3,
     "assign y = {((((((((((((a inside {1, [2:3]}) inside {1, [2:3]}) inside {1, [2:3]}) "
     "inside {1, [2:3]}) inside {1, [2:3]}) inside {1, [2:3]}) inside {1, [2:3]}) inside {1, [2:3]}) "
     "inside {1, [2:3]}) inside {1, [2:3]}) inside {1, [2:3]}) inside {1, [2:3]}), "
     "((a == b) inside {[1:1]}) inside {1}, (&a inside {2'd1}) inside {[1:1]}};",
     "assign y = {|a, a == b, &a};"},
    // Patterns into memories (the word of the left bound first) and inside over a memory's words.
    {"pattern_memory_positional", "input [3:0] a, input [3:0] b, input [1:0] i, output [15:0] y", 16,
     "logic [3:0] m [0:2]; assign m = '{a, b, a ^ b}; assign y = {m[2], m[1], m[0], m[i]};",
     "assign y = {a ^ b, b, a, i == 0 ? a : i == 1 ? b : i == 2 ? a ^ b : 4'bx};"},
    {"pattern_memory_keys", "input [3:0] a, input [3:0] b, input s, output [11:0] y", 12,
     "logic [3:0] m [1:0]; logic [3:0] n [0:1]; assign m = '{0: a, default: ~b}; "
     "assign n = s ? '{2{a[1:0]}} : '{1: b, 0: 4'h5}; assign y = {m[1], m[0] ^ n[0], n[1]};",
     "assign y = {~b, a ^ (s ? {2'b0, a[1:0]} : 4'h5), s ? {2'b0, a[1:0]} : b};"},
    {"inside_memory", "input [3:0] a, input [3:0] b, output [1:0] y", 2,
     "logic [3:0] m [0:1]; assign m = '{b, ~b}; assign y = {a inside {m}, a inside {4'd3, m}};",
     "assign y = {a == b || a == ~b, a == 3 || a == b || a == ~b};"},
    {"pattern_target", "input [7:0] a, output [7:0] y", 8, "wire [3:0] p, q; assign '{p, q} = a + 8'd3; assign y = {q, p};",
     "wire [7:0] t = a + 8'd3; assign y = {t[3:0], t[7:4]};"},
    {"pattern_target_memory", "input [3:0] a, input [3:0] b, output [11:0] y", 12,
     "logic [3:0] m [0:1], n [0:1]; logic [3:0] r; assign m = '{a, b}; assign '{n[1], n[0]} = m; "
     "assign '{r} = n[1] ^ a; assign y = {n[0], n[1], r};",
     "assign y = {b, a, 4'b0};"},
    {"inside_memory_signed", "input signed [7:0] a, input [3:0] b, output y", 1,
     "logic signed [3:0] m [0:1]; assign m = '{b, -4'sd2}; assign y = a inside {m};",
     "assign y = a == {{4{b[3]}}, b} || a == -8'sd2;"},
};

// Source and model share the same header, so a proof can compare them under one module name and
// one port list. When a model is asked for and the row has none, the body is used, which lets one
// call build the reference text for a whole mixed table.
std::string ModuleText(const Corpus &c, bool model = false)
{
    return std::string("module ") + c.name + "(" + c.ports + ");\n  " + (model && c.model ? c.model : c.body) +
           "\nendmodule\n";
}

// The netlist with its top renamed NAME_core under a wrapper that XORs output bit 0 with
// the parity of the input a.
std::string Mutant(const Corpus &c, const std::string &netlist)
{
    // The change is made on a copy, because callers go on using the original netlist for other
    // rows or for the run without a mutant.
    std::string text = netlist;
    // The netlist writer puts a space before the parenthesis, and the search depends on that
    // format. The space also ends the name, so looking for latch does not stop at latch_reset.
    const std::string head = std::string("module ") + c.name + " (";
    const size_t at = text.find(head);
    // An empty result tells the caller that the header was not found. CastsAgreeInSimulation
    // checks this by looking for the renamed core before it simulates.
    if (at == std::string::npos) return {};
    // The netlist's own top has to give up its name, as the wrapper appended below takes it over.
    // The judges then find the mutant under the same module name and ports as the unchanged
    // netlist.
    text.replace(at, head.size(), std::string("module ") + c.name + "_core (");
    std::string connections;
    // Ports are connected by name, with y going to the inner net t so that the wrapper can alter
    // it on the way out. The ports a and y give ".a(a), .y(t)".
    for (const std::string &port : AnsiPortNames(c.ports))
        connections += (connections.empty() ? "." : ", .") + port + "(" + (port == "y" ? "t" : port) + ")";
    // The width is used as text in the Verilog expressions "4-1" and "(4-1)", so the wrapper needs
    // no arithmetic here. For a one-bit output the padding becomes a replication of zero, which is
    // legal because the parity bit stands beside it in the concatenation.
    const std::string w = std::to_string(c.y_width);
    // Bit 0 flips exactly when a has an odd number of ones: a = 4'b0001 turns y = 4'b0110 into
    // 4'b0111, while a = 4'b0011 leaves y alone. Half of the values of a thus give a wrong output,
    // which a working proof or a random trace must notice. An x in bit 0 stays x, so the change
    // shows only where that bit is defined.
    text += std::string("module ") + c.name + "(" + c.ports + ");\n  wire [" + w + "-1:0] t;\n  " + c.name +
            "_core core(" + connections + ");\n  assign y = t ^ {{(" + w + "-1){1'b0}}, ^a};\nendmodule\n";
    return text;
}


// The netlists of the corpus in one file, each top renamed NAME_gate, each operator module once.
std::string GateModules(const std::vector<Corpus> &corpus, const std::vector<std::string> &netlists)
{
    // The names are taken in corpus order, the order in which the callers fill netlists, so that
    // the name and the netlist at one index belong together.
    std::vector<std::string> tops;
    for (const Corpus &c : corpus) tops.push_back(c.name);
    return RenamedGateModules(tops, netlists);
}

// A testbench driving every corpus module and its netlist with the same 1,000 random inputs
// (fixed seed), printing FAIL where an output differs from a defined source output (exact:
// from the source output, x and z included).
std::string Testbench(const std::vector<Corpus> &corpus, bool exact = false)
{
    // Two texts grow side by side: decls holds the signals and instances at module level, body the
    // statements of one round of the loop. They are put together only at the end, so all designs
    // are driven within a single initial block.
    std::string decls, body;
    for (const Corpus &c : corpus) {
        // The source module keeps its name and the netlist is instantiated under the name that
        // GateModules gave it. The two differ, so both can be compiled into one simulation.
        std::string gold = c.name, gate = std::string(c.name) + "_gate";
        std::string gold_conn, gate_conn;
        size_t start = 0;
        const std::string ports = c.ports;
        // A small splitter for the port list. It cuts at each comma without looking at brackets or
        // braces, so a range in the list must not contain one.
        while (start < ports.size()) {
            size_t end = ports.find(',', start);
            // The last port has no comma after it and runs to the end of the string.
            if (end == std::string::npos) end = ports.size();
            std::string piece = ports.substr(start, end - start);
            while (!piece.empty() && piece.front() == ' ') piece.erase(0, 1);
            // The name is whatever follows the last space: "input signed [3:0] a" gives "a". No
            // space may therefore follow the name or stand inside an unpacked range after it.
            const std::string name = piece.substr(piece.find_last_of(' ') + 1);
            // The module name goes in front because many designs use the same port names in this
            // one bench: a of add_mixed becomes add_mixed_a.
            const std::string local = std::string(c.name) + "_" + name;
            // rfind at position 0 asks whether the piece begins with input. Whatever else comes is
            // handled as an output, and the cut of 6 characters below relies on that keyword.
            const bool input = piece.rfind("input", 0) == 0;
            // This keeps the text between the direction and the name, sign and range included.
            // "input signed [3:0] a" has 20 characters, so 14 are taken from position 5, which is
            // " signed [3:0] ". The text is put behind reg or wire, so a port list with a data
            // type such as logic would not make a legal declaration.
            const std::string type = piece.substr(input ? 5 : 6, piece.size() - name.size() - (input ? 5 : 6));
            if (input) {
                // Inputs are declared as reg because the initial block assigns them.
                decls += "  reg " + type + " " + local + ";\n";
                // The call updates seed, so successive inputs and rounds get different values
                // while a repeated run gets the same sequence. $random returns 32 signed bits, of
                // which the assignment keeps the low ones; an input wider than 32 bits would
                // merely get copies of the sign above them.
                body += "      " + local + " = $random(seed);\n";
                // Both instances hang on the same register, so source and netlist see the same
                // change at the same time. For latches this matters over many rounds, as their
                // output depends on what came before.
                gold_conn += (gold_conn.empty() ? "." : ", .") + name + "(" + local + ")";
                gate_conn += (gate_conn.empty() ? "." : ", .") + name + "(" + local + ")";
            } else {
                // The netlist's output gets a wire of its own, marked _g, with the same sign and
                // range as the source output it is compared with.
                decls += "  wire " + type + " " + local + ", " + local + "_g;\n";
                gold_conn += (gold_conn.empty() ? "." : ", .") + name + "(" + local + ")";
                gate_conn += (gate_conn.empty() ? "." : ", .") + name + "(" + local + "_g)";
                // The reduction XOR of a vector is x as soon as one bit is x or z, so 4'b01x0 is
                // not compared at all. This is needed because a netlist may settle on a value
                // where the source leaves one open, as qc_chain does with 4'hx for a == 3. In
                // exact mode the condition is dropped and x and z have to match bit for bit.
                const std::string defined = exact ? "" : "^" + local + " !== 1'bx && ";
                // The delay of one time unit lets the continuous assignments settle after the
                // inputs have changed; without it the old outputs would be compared. A mismatch is
                // only printed and does not stop the run or change its exit status. The name in
                // the line, followed by a space, is what the tests search for.
                body += "      #1 if (" + defined + local + " !== " + local + "_g) $display(\"FAIL " +
                        c.name + " %h %h\", " + local + ", " + local + "_g);\n";
            }
            // This steps over the comma. After the last port start lies one past the length, which
            // ends the loop.
            start = end + 1;
        }
        // The instance names carry _gold_u and _gate_u, which keeps them apart from each other and
        // from the signals of the same design.
        decls += "  " + gold + " " + gold + "_gold_u(" + gold_conn + ");\n  " + gate + " " + gate + "_u(" + gate_conn + ");\n";
    }
    // DONE is printed once the thousand rounds are over, so its presence in the log tells a
    // finished run from one that stopped early. The seed is set in the declaration, which makes a
    // failure repeatable.
    return "module tb;\n  integer seed = 60, k;\n" + decls + "  initial begin\n    for (k = 0; k < 1000; k = k + 1) begin\n" +
           body + "    end\n    $display(\"DONE\");\n  end\nendmodule\n";
}

// Compiles the bench with the source and the netlists as SystemVerilog and runs it; false
// when either step fails (the output in *log).
bool Simulate2012(const ToolDir &dir, const std::string &bench, const std::string &gold, const std::string &gates,
                  std::string *log)
{
    // The simulation starts only if the compilation succeeded. A true result says that both
    // programs ended normally, not that the traces agree, since the bench reports differences as
    // text. Callers must look for DONE and FAIL in the log themselves.
    return RunTool(dir.Path(), "iverilog -g2012 -o sim " + bench + " " + gold + " " + gates + " && vvp sim", log) == 0;
}

// Gives the shared helper an empty default for the extra options, which most tests here do not
// need. Tests that judge only the printed statistics pass an empty output name.
ToolRun Elaborate(const std::string &source, const std::string &top, const std::string &output,
                  const std::vector<std::string> &extra = {})
{
    return RunElaborate(source, top, output, extra);
}

// The rows are elaborated first, then proven against their models, then proven again with a
// flipped output bit, and last simulated. The results are kept in vectors indexed like kCorpus, so
// one index stands for the same row through all four stages.
TEST(Hdlx2Elaborate, CorpusProvenAndMutantsRefused)
{
    // The skip covers the whole test, the Icarus part included, as the list of proofs is what the
    // later stages work on.
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    // The sources are elaborated; the proofs and traces judge the netlists against the models.
    std::string source, models;
    // Sources and models use the same module names, so they have to go into two files. For a row
    // without a model both files contain the same text.
    for (const Corpus &c : kCorpus) {
        source += ModuleText(c);
        models += ModuleText(c, true);
    }
    const std::string elaborated = dir.File("corpus.sv"), gold = dir.File("models.sv");
    WriteFile(elaborated, source);
    WriteFile(gold, models);
    const size_t count = sizeof kCorpus / sizeof kCorpus[0];
    // The vector gets its full size before the threads start. Each call then writes only its own
    // element, and no lock or later growth is involved.
    std::vector<ToolRun> runs(count);
    // Each row writes a netlist file named after itself, so parallel runs do not touch each
    // other's output. The results are checked after the loop, since an ASSERT inside the lambda
    // would leave only the lambda and not the test.
    RunOnThreads(count, 4, [&](size_t i) { runs[i] = Elaborate(elaborated, kCorpus[i].name, dir.File(std::string(kCorpus[i].name) + "_net.v")); });
    std::vector<EquivCase> proofs;
    for (size_t i = 0; i < count; i++) {
        const Corpus &c = kCorpus[i];
        // Later stages read the netlist of every row, so the test ends here if one is missing
        // instead of reporting follow-up errors.
        ASSERT_EQ(runs[i].status, 0) << c.name << "\n" << runs[i].err << runs[i].out;
        EquivCase proof;
        proof.name = c.name;
        // The reference is the file of models, not the one that was elaborated. A pattern or
        // stream is thereby judged by an independent plain formula.
        proof.gold = gold;
        proof.gate = dir.File(std::string(c.name) + "_net.v");
        proof.top = c.name;
        proof.sv = true;
        proofs.push_back(proof);
    }
    std::string log;
    // A failed proof does not end the test, so the log of the mutants and traces is still
    // available when one design is wrong.
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log;
    // Each mutant on its own: every one must be refused.
    const std::vector<int> refused =
        MutantsRefused(proofs, [](size_t i, const std::string &gate) { return Mutant(kCorpus[i], gate); });
    for (size_t i = 0; i < count; i++) EXPECT_TRUE(refused[i]) << "mutant of " << kCorpus[i].name << " proven equal";
    // Icarus traces of the sources and the netlists agree.
    if (!HasProgram("iverilog")) return;
    std::vector<std::string> netlists;
    // Read back in the order of the proofs, which is that of kCorpus, as GateModules pairs names
    // and texts by position.
    for (const EquivCase &proof : proofs) netlists.push_back(ReadFile(proof.gate));
    const std::string gates = dir.File("gates.v"), bench = dir.File("tb.v");
    // GateModules and Testbench take vectors because other tests pass them small local tables, so
    // the constant array is copied once here.
    const std::vector<Corpus> corpus(std::begin(kCorpus), std::end(kCorpus));
    WriteFile(gates, GateModules(corpus, netlists));
    // The comparison leaves out undefined outputs, since some rows give x on purpose.
    // pattern_memory_positional, for example, reads past its three words when i is 3.
    WriteFile(bench, Testbench(corpus));
    std::string sim_log;
    EXPECT_TRUE(IcarusSimulates(dir, {bench, gold, gates}, &sim_log)) << sim_log;
    // Without this line a bench that ended before its last round could look like agreement.
    EXPECT_NE(sim_log.find("DONE"), std::string::npos) << sim_log;
}

// Casts Yosys does not read: the traces of source and netlist agree under Icarus.
TEST(Hdlx2Elaborate, CastsAgreeInSimulation)
{
    if (!HasProgram("iverilog")) GTEST_SKIP() << "iverilog is not installed";
    // Small table for casts, where the width of an operand changes before the surrounding
    // expression sees it. In narrowing_cast a = 8'h0f becomes 7 and b = 8'h21 becomes 1, so y is
    // 6; with a = 1 and b = 2 the difference is taken in 8 bits and gives 8'hff.
    const std::vector<Corpus> casts = {
        {"size_casts", "input [3:0] a, input [3:0] b, output [7:0] y", 8, "assign y = 6'(a + b) + 8'(a);"},
        {"type_cast", "input [7:0] a, input [7:0] b, output [3:0] y", 4, "typedef logic [3:0] nib; assign y = nib'(a * b);"},
        {"narrowing_cast", "input [7:0] a, input [7:0] b, output [7:0] y", 8, "assign y = 3'(a) - 5'(b);"},
    };
    ToolDir dir;
    std::string source;
    for (const Corpus &c : casts) source += ModuleText(c);
    // One file is both the input of the elaboration and the reference of the simulation, as these
    // rows have no separate models.
    const std::string gold = dir.File("casts.sv");
    WriteFile(gold, source);
    std::vector<std::string> netlists;
    for (const Corpus &c : casts) {
        const std::string net = dir.File(std::string(c.name) + "_net.v");
        const ToolRun run = Elaborate(gold, c.name, net);
        // The netlist is read right below, so a failed run has to end the test here.
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.err << run.out;
        netlists.push_back(ReadFile(net));
    }
    const std::string gates = dir.File("gates.v"), bench = dir.File("tb.v");
    WriteFile(gates, GateModules(casts, netlists));
    WriteFile(bench, Testbench(casts));
    std::string log;
    // Three checks belong together: the programs ran, the bench reached its end, and no line
    // reported a difference. None of them implies the other two.
    EXPECT_TRUE(Simulate2012(dir, bench, gold, gates, &log)) << log;
    EXPECT_NE(log.find("DONE"), std::string::npos) << log;
    EXPECT_EQ(log.find("FAIL"), std::string::npos) << log;
    // A mutant netlist is caught by the same bench.
    std::vector<std::string> mutants = netlists;
    // Only the first netlist is replaced. The others stay as they were because the bench
    // instantiates all three designs and would not compile without them.
    mutants[0] = Mutant(casts[0], netlists[0]);
    // Mutant returns an empty text if it does not find the header it renames. Looking for the core
    // proves that the wrapper is there before the simulation is judged.
    const size_t core = mutants[0].find("module size_casts_core");
    ASSERT_NE(core, std::string::npos);
    // The gate file is written over while the bench and the source stay the same, so a difference
    // can come only from the wrapper.
    WriteFile(gates, GateModules(casts, mutants));
    EXPECT_TRUE(Simulate2012(dir, bench, gold, gates, &log)) << log;
    // The run itself still succeeds, since a difference is only printed. The name in the line
    // shows that it was the altered design that differed.
    EXPECT_NE(log.find("FAIL size_casts"), std::string::npos) << log;
}

// A path to Z gives tri-state drivers, feedback a latch (with set and reset once the netlist
// passes ran; none with veri_break_loops=0); the traces of source and netlist agree exactly,
// z and held values included, and a mutant's do not.
TEST(Hdlx2Elaborate, TriStateDriversAndLatches)
{
    // The first port is called a in each row because Mutant builds its parity from it; in latch it
    // is therefore the enable, with d as the data. latch_reset loads 2'b01 under r, so one of its
    // bits is set and the other cleared by the same input, which needs both kinds of control.
    const std::vector<Corpus> drivers = {
        {"tristate", "input [3:0] a, input en, output [3:0] y", 4, "assign y = en ? a : 4'bz;"},
        {"latch", "input a, input d, output y", 1, "assign y = a ? d : y;"},
        {"latch_reset", "input [1:0] a, input en, input r, output [1:0] y", 2, "assign y = r ? 2'b01 : en ? a : y;"},
    };
    // What the printed statistics must contain, and a piece of text that must not occur in them.
    // Cells are counted per bit: the four-bit bus gives four PRIM_TRI and the two-bit latch two
    // PRIM_DLATCHRS. PRIM_DLATCH is also the beginning of PRIM_DLATCHRS, so its absence rules out
    // both.
    const struct {
        const char *top;
        std::vector<std::string> extra;
        std::vector<std::string> lines;
        const char *absent;
    } stats[] = {
        {"tristate", {}, {"cell PRIM_TRI 4"}, "PRIM_DLATCH"},
        {"latch", {}, {"cell PRIM_DLATCHRS 1"}, "PRIM_TRI"},
        {"latch_reset", {}, {"cell PRIM_DLATCHRS 2"}, "PRIM_TRI"},
        {"latch", {"--set", "veri_break_loops=0"}, {"netlist latch"}, "PRIM_DLATCH"},
    };
    ToolDir dir;
    // The three modules share one source file, and the runs below choose among them by the name of
    // the top.
    std::string source;
    for (const Corpus &c : drivers) source += ModuleText(c);
    const std::string gold = dir.File("drivers.v");
    WriteFile(gold, source);
    for (const auto &s : stats) {
        std::vector<std::string> extra = s.extra;
        extra.push_back("--stats");
        // The output name is empty because this loop judges only the report. The netlists for the
        // simulation are made by separate runs further down.
        const ToolRun run = Elaborate(gold, s.top, "", extra);
        ASSERT_EQ(run.status, 0) << s.top << "\n" << run.err;
        for (const std::string &line : s.lines) EXPECT_TRUE(HasLine(run.out, line)) << s.top << "\n" << run.out;
        EXPECT_EQ(run.out.find(s.absent), std::string::npos) << s.top << "\n" << run.out;
        // The message is expected for the two latch designs with default options. The last row
        // names latch too, but its extra option keeps the loop as it is, so there the message must
        // be absent.
        const bool latch = std::string(s.top) != "tristate" && s.extra.empty();
        // Comparing two truth values checks both directions, a message that is lacking and one
        // that is not wanted.
        EXPECT_EQ((run.out + run.err).find("latch inferred for net y") != std::string::npos, latch) << s.top << run.err;
    }
    // The statistics above have been checked by now, so the test ends normally without the
    // simulator.
    if (!HasProgram("iverilog")) return;
    std::vector<std::string> netlists;
    for (const Corpus &c : drivers) {
        const std::string net = dir.File(std::string(c.name) + "_net.v");
        const ToolRun run = Elaborate(gold, c.name, net);
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.err;
        netlists.push_back(ReadFile(net));
    }
    const std::string gates = dir.File("gates.v"), bench = dir.File("tb.v");
    WriteFile(gates, GateModules(drivers, netlists));
    // Exact mode is needed here, as the z of an idle driver and the x of a latch that has not been
    // loaded yet are part of the behaviour under test. The default comparison would pass over
    // both.
    WriteFile(bench, Testbench(drivers, true));
    std::string log;
    EXPECT_TRUE(IcarusSimulates(dir, {bench, gold, gates}, &log)) << log;
    EXPECT_NE(log.find("DONE"), std::string::npos) << log;
    EXPECT_EQ(log.find("FAIL"), std::string::npos) << log;
    // One design is altered at a time, starting from a fresh copy of the netlists. A mutant of an
    // earlier pass therefore cannot cause the FAIL line that this pass looks for.
    for (size_t i = 0; i < drivers.size(); i++) {
        std::vector<std::string> mutants = netlists;
        mutants[i] = Mutant(drivers[i], netlists[i]);
        WriteFile(gates, GateModules(drivers, mutants));
        EXPECT_TRUE(Simulate2012(dir, bench, gold, gates, &log)) << log;
        // The space after the name matters: without it a line about latch_reset would count as a
        // difference of latch.
        EXPECT_NE(log.find(std::string("FAIL ") + drivers[i].name + " "), std::string::npos) << drivers[i].name << "\n" << log;
    }
}

// Checks the shape of the result, where the corpus rows check its function. The two drivers of a
// wand must meet in a single AND reduction and those of a wor in a single OR reduction, hence the
// count of 1 for both cells.
TEST(Hdlx2Elaborate, WiredNetsJoinedByOneReduction)
{
    const std::string path = TempPath("wired.v");
    // Declaring the output ports again as wand and wor gives them the wired type, so the two
    // assignments to each are legal and combine: y is a & b and z is b | c.
    WriteText(path, "module w(input a, b, c, output y, z);\n  wand y; wor z;\n  assign y = a; assign y = b;\n"
                    "  assign z = b; assign z = c;\nendmodule\n");
    // No netlist is asked for, since the cell counts in the report answer the question.
    const ToolRun run = Elaborate(path, "w", "", {"--stats"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(HasLine(run.out, "netlist w")) << run.out;
    EXPECT_TRUE(HasLine(run.out, "cell OPER_REDUCE_AND 1")) << run.out;
    EXPECT_TRUE(HasLine(run.out, "cell OPER_REDUCE_OR 1")) << run.out;
}

// Several drivers of one net: those that may share it (Z, pulls, tri-state drivers, the same
// driver twice) are kept apart from every other net driven the same way, proven by Yosys and
// traced exactly by Icarus; two drivers that cannot share a plain net are refused with the
// conflict and write nothing (joining them tied every net driven by either side together).
TEST(Hdlx2Elaborate, SeveralDriversOfOneNet)
{
    // A design with several drivers beside a reference with the same ports and only one driver per
    // output. The module is called top in both texts; the name of the row only labels the proof
    // and its messages.
    struct Legal {
        const char *name;
        const char *ports;
        const char *body;
        const char *reference;
    } legal[] = {
        {"z_defaults", "input [3:0] a, input [3:0] b, output [7:0] y",
         "wire [3:0] p, q; assign p = 4'bz; assign q = 4'bz; assign p = a; assign q = b ^ 4'd5; assign y = {p, q};",
         "assign y = {a, b ^ 4'd5};"},
        {"zero_and_z_shared", "input [3:0] a, input [1:0] b, output [5:0] y",
         "wire [1:0] c, d; wire e, f; assign c = 2'b00; assign d = 2'b00; assign e = 1'bz; assign f = 1'bz; "
         "assign e = a[1]; assign f = b[0]; assign y = {c | b, d, e, f};",
         "assign y = {b, 2'b00, a[1], b[0]};"},
        {"same_driver_twice", "input [3:0] a, input [3:0] b, output [3:0] y",
         "wire [3:0] t; assign t = a & b; assign t = a & b; assign y = t;", "assign y = a & b;"},
        // A declared net takes over logic made for its value alone: not a net two bits share.
        {"declared_nets_take_their_logic", "input [3:0] a, input [3:0] b, output [11:0] y",
         "wire [3:0] t = {2{a[1:0] & b[1:0]}}; wire [3:0] u = a + b; wire [3:0] v; assign v = u ^ t; "
         "assign y = {t, u, v};",
         "assign y = {{2{a[1:0] & b[1:0]}}, a + b, (a + b) ^ {2{a[1:0] & b[1:0]}}};"},
        {"wired_with_constants", "input [3:0] a, input [3:0] b, output [3:0] y",
         "wor [1:0] o; wand [1:0] n; assign o = 2'b01; assign o = a[1:0]; assign n = 2'b10; assign n = b[1:0]; "
         "supply1 s; assign y = {o, n & {s, s}};",
         "assign y = {a[1:0] | 2'b01, b[1:0] & 2'b10};"},
        // One integer as the loop index of two processes: its value after the loops is data
        // of neither.
        {"loop_index_of_two_processes", "input [3:0] a, input [3:0] b, output [7:0] y",
         "integer i; reg [3:0] p, q;\n  always @* begin p = 0; for (i = 0; i < 4; i = i + 1) p[i] = a[3 - i]; end\n"
         "  always @* begin q = 0; for (i = 0; i < 2; i = i + 1) q[i] = b[i] ^ a[i]; end\n  assign y = {p, q};",
         "assign y = {a[0], a[1], a[2], a[3], 2'b00, b[1:0] ^ a[1:0]};"},
        // The same when one loop is left early and the other runs under a condition: the
        // last values hang on data, and are still nobody's.
        {"loop_index_left_early_and_under_a_condition", "input [3:0] a, input [3:0] b, output [7:0] y",
         "integer i; reg [3:0] p, q; reg f;\n"
         "  always @* begin p = 0; f = 0; for (i = 0; i < 4 && !f; i = i + 1) if (a[i]) begin p = i + 1; f = 1; end end\n"
         "  always @* begin q = 0; if (b[3]) for (i = 0; i < 3; i = i + 1) q[i] = b[i] ^ a[i]; end\n"
         "  assign y = {p, q};",
         "assign y = {a[0] ? 4'd1 : a[1] ? 4'd2 : a[2] ? 4'd3 : a[3] ? 4'd4 : 4'd0, "
         "b[3] ? {1'b0, b[2:0] ^ a[2:0]} : 4'd0};"},
    };
    // Filled in the order of legal, so that the index given to the mutant callback below finds the
    // right port list.
    std::vector<ProofDesign> designs;
    for (const Legal &l : legal)
        designs.push_back({l.name, std::string("module top(") + l.ports + ");\n  " + l.body + "\nendmodule\n",
                           std::string("module top(") + l.ports + ");\n  " + l.reference + "\nendmodule\n"});
    // The missing prover leaves out only this block. The simulation and the conflict messages
    // further down do not depend on it.
    if (HasProgram("yosys")) {
        ToolDir dir;
        const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
        // As in the corpus test, each proof gets a counterpart with a wrong output that must be
        // refused. Without it, a proof that compared nothing would pass unnoticed.
        const std::vector<int> refused = MutantsRefused(
            proofs, [&](size_t i, const std::string &gate) { return ParityMutant("top", legal[i].ports, gate); });
        for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << "mutant of " << legal[i].name << " proven equal";
    }

    // Tri-state buses and pulled nets (which the prover does not read): exact traces, z included.
    const std::vector<Corpus> buses = {
        {"two_buses", "input [3:0] a, input [1:0] e, output [7:0] y", 8,
         "wire [3:0] p, q; assign p = 4'bz; assign q = 4'bz; assign p = e[0] ? a : 4'bz; assign q = e[1] ? ~a : 4'bz; "
         "assign y = {p, q};"},
        {"shared_bus", "input [3:0] a, input [1:0] e, output [3:0] y", 4,
         "assign y = e == 2'b01 ? a : 4'bz; assign y = e == 2'b10 ? ~a : 4'bz; assign y = 4'bz;"},
        {"pulled", "input [3:0] a, input [1:0] e, output [7:0] y", 8,
         "tri0 [1:0] p; tri1 [1:0] q; tri0 [1:0] r; tri1 [1:0] s; assign p = e[0] ? a[1:0] : 2'bz; "
         "assign q = e[1] ? a[3:2] : 2'bz; assign r = a[3:2]; assign s = ~a[1:0]; assign y = {p, q, r, s};"},
    };
    // A block of its own, so its temporary directory and names end before the conflict cases
    // begin.
    if (HasProgram("iverilog")) {
        ToolDir dir;
        std::string source;
        for (const Corpus &c : buses) source += ModuleText(c);
        const std::string gold = dir.File("buses.v");
        WriteFile(gold, source);
        std::vector<std::string> netlists;
        for (const Corpus &c : buses) {
            const std::string net = dir.File(std::string(c.name) + "_net.v");
            const ToolRun run = Elaborate(gold, c.name, net);
            ASSERT_EQ(run.status, 0) << c.name << "\n" << run.err;
            netlists.push_back(ReadFile(net));
        }
        const std::string gates = dir.File("gates.v"), bench = dir.File("tb.v");
        WriteFile(gates, GateModules(buses, netlists));
        // The comparison has to be exact. With e = 2'b00 shared_bus leaves y at 4'bzzzz, which the
        // default comparison would skip, while the pulled nets must show 00 on p and 11 on q when
        // their drivers are off.
        WriteFile(bench, Testbench(buses, true));
        std::string log;
        EXPECT_TRUE(IcarusSimulates(dir, {bench, gold, gates}, &log)) << log;
        EXPECT_NE(log.find("DONE"), std::string::npos) << log;
        EXPECT_EQ(log.find("FAIL"), std::string::npos) << log;
    }

    // A port declared again as a net with a value: the value drives it once, no conflict.
    {
        const std::string path = TempPath("redeclared.v");
        const std::string output = TempPath("redeclared_net.v");
        WriteText(path, "module m(a, b, y);\n  input [3:0] a, b;\n  output [3:0] y;\n  wire [3:0] y = ~(a & b);\nendmodule\n");
        const ToolRun run = Elaborate(path, "m", output);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        // The text is searched in both streams, so the check does not depend on where messages are
        // printed.
        EXPECT_EQ((run.out + run.err).find("constantly driven"), std::string::npos) << run.out << run.err;
        // Status and messages could look right without any output, so the module header is looked
        // for in the file as well.
        EXPECT_NE(ReadFile(output).find("module m"), std::string::npos);
    }

    // Conflicts: the net named, the other driver's place where it has one, no netlist.
    struct Conflict {
        // The text starts inside the port list, because the loop writes only "module m(" in front
        // of it. It must therefore close the parenthesis itself before its first statement.
        const char *body;
        // The net as the message has to name it, with its bit where the declaration has a range.
        // Only one conflicting bit is listed per row: the first row drives both z[0] and z[1]
        // twice and expects z[1].
        const char *net;
        // True where the other driver is a gate, a tri-state driver or a register, which has a
        // place in the source to point at. The rows whose drivers are ports or constants, and the
        // one with the loop index, expect no second message.
        bool other_place;
    } conflicts[] = {
        {"input [3:0] a, output [7:0] z);\n  assign z = {{4{a[3]}}, a};\n  assign {z[0], z[1]} = 2'b0;", "z[1]", false},
        {"input a, b, output y);\n  assign y = a;\n  assign y = b;", "y", false},
        {"input a, b, output y);\n  assign y = a & b;\n  assign y = a | b;", "y", true},
        {"output y);\n  assign y = 1'b0;\n  assign y = 1'b1;", "y", false},
        {"input a, b, en, output y);\n  assign y = a ^ b;\n  assign y = en ? b : 1'bz;", "y", true},
        {"input a, b, output y);\n  supply0 g;\n  assign g = a;\n  assign y = g | b;", "g", false},
        {"input clk, a, b, output reg q);\n  always @(posedge clk) q <= a;\n  always @(posedge clk) q <= b;", "q", true},
        // A loop index of two processes that an assignment reads after them.
        {"input [3:0] a, b, output reg [3:0] p, q, output [3:0] k);\n  integer i; reg f;\n"
         "  always @* begin p = 0; f = 0; for (i = 0; i < 4 && !f; i = i + 1) if (a[i]) begin p = i + 1; f = 1; end end\n"
         "  always @* begin q = 0; if (b[3]) for (i = 0; i < 3; i = i + 1) q[i] = b[i] ^ a[i]; end\n"
         "  assign k = i[3:0];",
         "i[31]", false},
    };
    for (const Conflict &c : conflicts) {
        const std::string path = TempPath("conflict.v");
        const std::string output = TempPath("conflict_net.v");
        // The rows share one output name. Removing the file first makes an empty read below prove
        // that this run wrote nothing, rather than show what an earlier run left.
        std::remove(output.c_str());
        WriteText(path, std::string("module m(") + c.body + "\nendmodule\n");
        const ToolRun run = Elaborate(path, "m", output);
        const std::string all = run.out + run.err;
        // The full sentence is compared, quotes and id included, so a change of wording or of the
        // bit that is named makes the row fail.
        EXPECT_NE(all.find(std::string("ERROR: net '") + c.net + "' is constantly driven from multiple places (VDB-1000)"),
                  std::string::npos) << c.body << "\n" << all;
        // Tested for equality with the flag: the second message must appear for the rows that
        // expect it and must be absent for the others.
        EXPECT_EQ(all.find("found another driver here (VDB-1001)") != std::string::npos, c.other_place) << c.body << "\n" << all;
        EXPECT_EQ(run.status, 1) << c.body;
        EXPECT_TRUE(ReadFile(output).empty()) << c.body;
    }
}

// Messages with their exact texts and ids; a source with an error writes no netlist.
TEST(Hdlx2Elaborate, MessagesAndRefusals)
{
    // A body is placed in a module without ports, so whatever it needs is declared in it. Similar
    // rows mark where a warning turns into an error: a negative replication beside another item is
    // only told, while {-2{a}} alone leaves nothing to assign and fails.
    struct Case {
        const char *body;
        // Options of this run alone. Rows with patterns, streams or inside ask for sv2017
        // themselves, and a lower array limit lets a modest replication of 65537 bits cross it.
        std::vector<std::string> extra;
        // Searched as part of the output, so a row checks one message even if its source causes
        // several. That is why the reversed part-select appears twice, once for the error and once
        // for the note about the declaration.
        const char *message;
        // Decides two things together: the exit status, and whether a netlist may exist. A row
        // with false describes a warning, after which the netlist must still be written.
        bool fails;
    } cases[] = {
        {"wire [3:0] r; assign r = 8'hff;", {}, "expression size 8 truncated to fit in target size 4 (VERI-1209)", false},
        {"wire [3:0] r; wire [7:0] a; assign r = a;", {}, "expression size 8 truncated to fit in target size 4 (VERI-1209)", false},
        {"wire [7:0] x; wire y; assign y = x[10];", {}, "index 10 is out of range [7:0] for 'x' (VERI-1216)", true},
        {"wire [7:0] x; wire [3:0] y; assign y = x[2:5];", {}, "part-select direction is opposite from prefix index direction (VERI-1165)", true},
        {"wire [7:0] x; wire [3:0] y; assign y = x[2:5];", {}, "INFO: see declaration of 'x' (VERI-1177)", true},
        {"wire a; wire y; assign y = {0{a}};", {}, "illegal to use all zero replications in concat (VERI-1979)", true},
        {"wire [3:0] a; wire [7:0] y; assign y = {{-1{a}}, 8'd1};", {}, "repetition multiplier must be positive (VERI-1107)",
         false},
        {"wire [3:0] a; wire [7:0] y; assign y = {-2{a}};", {}, "repetition multiplier must be positive (VERI-1107)", true},
        {"wire a; wire [65536:0] y; assign y = {65537{a}};", {"--set", "veri_max_array_size=16"},
         "expression size is larger than 2**16 bits (VERI-1820)", true},
        {"wire a; wire [3:0] y; assign y = {32'h7fffffff{a}};", {}, "expression size is larger than 2**23 bits (VERI-1820)", true},
        // A part-select whose bound wrapped to 2^32 - 34 is refused before 2^32 nets are made.
        {"logic [63:0] x; logic [31:0] y; localparam int unsigned W = 32; assign y = x[W ~^ 1:0];", {"-m", "sv2017"},
         "expression size is larger than 2**23 bits (VERI-1820)", true},
        {"reg [1:0] y [0:1]; initial $readmemb(\"y.bin\", y);", {}, "cannot open file 'y.bin' (VERI-1012)", true},
        {"wire [2:0] m [0:1][0:1][0:1][0:1][0:1][0:1][0:1][0:1][0:1];", {},
         "a declaration of this type is not yet supported for synthesis (VERI-1333)", true},
        // A 32-bit index decodes the bits that reach the range; one reaching 2^17 bits is refused.
        {"wire [131071:0] x; wire [31:0] i; wire y; assign y = x[i];", {}, "a select with a variable index this wide is not yet supported for synthesis (VERI-1333)", true},
        {"wire [3:0] y; assign y = '{1, 2, 3, 4};", {"-m", "sv2017"}, "expression size 3 truncated to fit in target size 1 (VERI-1209)", false},
        {"logic [2:0][7:0] v; assign v = '{2{8'd1, 8'd2}};", {"-m", "sv2017"}, "expression has 4 elements; expected 3 (VERI-1479)", true},
        {"logic [0:0] v; assign v = '{2147483647{1'b0}};", {"-m", "sv2017"}, "expression has 2147483647 elements; expected 1 (VERI-1479)", true},
        {"logic [1:0][3:0] v; wire [3:0] a; assign v = '{2: a, default: 0};", {"-m", "sv2017"}, "out of range index label for array literal (VERI-1480)", true},
        {"logic [1:0][3:0] v; wire [3:0] a; assign v = '{1: a};", {"-m", "sv2017"}, "some element(s) in assignment pattern is missing (VERI-1478)", true},
        {"typedef struct packed { logic [3:0] h, l; } t; t v; wire [3:0] a; assign v = '{h: a, l: a, h: ~a};", {"-m", "sv2017"},
         "assignment pattern key h is already covered (VERI-1481)", false},
        {"wire [7:0] a; wire [3:0] y; assign y = {<<{a}};", {"-m", "sv2017"}, "width of stream is larger than width of target (VERI-1467)", true},
        {"wire [7:0] a, y; assign y = {<<0{a}};", {"-m", "sv2017"}, "size of an unpacked array must be a positive value (VERI-1343)", true},
        {"logic [3:0] m [0:1]; wire [3:0] a; assign m = '{a, a, a};", {"-m", "sv2017"}, "expression has 3 elements; expected 2 (VERI-1479)", true},
        {"logic [3:0] m [0:1]; wire [3:0] a; assign m = '{2: a, default: 0};", {"-m", "sv2017"}, "out of range index label for array literal (VERI-1480)", true},
        {"wire [3:0] a; wire y; assign y = a inside {[4'd7:4'd3]};", {"-m", "sv2017"},
         "empty range with constant bounds; low-bound and high-bound may be reversed (VERI-2024)", false},
    };
    for (const Case &c : cases) {
        const std::string path = TempPath("msg.sv");
        const std::string output = TempPath("msg_net.v");
        // The output name is the same for all rows, so a file left by an earlier warning row would
        // make a refusal look as if it had written a netlist.
        std::remove(output.c_str());
        WriteText(path, std::string("module m;\n  ") + c.body + "\nendmodule\n");
        const ToolRun run = Elaborate(path, "m", output, c.extra);
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << c.body << "\n" << run.out << run.err;
        EXPECT_EQ(run.status, c.fails ? 1 : 0) << c.body;
        // Both sides are truth values: an error must leave the output empty and a warning must
        // not.
        EXPECT_EQ(ReadFile(output).empty(), c.fails) << c.body;
    }
    // A replication of 2^16 bits fits the limit of 16.
    const std::string path = TempPath("fits.v");
    // The counterpart of the refused row with 65537 copies: 65536 is exactly 2^16, so the limit
    // itself is still allowed and one bit more is not.
    WriteText(path, "module m(input a, output [65535:0] y);\n  assign y = {65536{a}};\nendmodule\n");
    EXPECT_EQ(Elaborate(path, "m", TempPath("fits_net.v"), {"--set", "veri_max_array_size=16"}).status, 0);
    // Forty lets, each using the one before twice: neither sizing nor evaluating the last call
    // may walk its 2^40 uses (it ran for minutes) before the call is refused.
    std::string lets = "module m(input a, output [63:0] w);\n  let l0(x) = x;\n";
    // Each step doubles the work: l1 calls l0 twice and l2 calls l1 twice, so l39 would reach l0
    // 2^39 times, or 2^40 - 1 calls over all levels. The source grows by only one short line per
    // step.
    for (int i = 1; i < 40; i++) {
        const std::string used = "l" + std::to_string(i - 1) + "(x)";
        lets += "  let l" + std::to_string(i) + "(x) = " + used + " + " + used + ";\n";
    }
    const std::string chain = TempPath("lets.sv");
    WriteText(chain, lets + "  assign w = l39(a);\nendmodule\n");
    const ToolRun run = Elaborate(chain, "m", TempPath("lets_net.v"), {"-m", "sv2017"});
    // The refusal must come as an ordinary error with status 1. A run that tried to expand the
    // calls would not return in any useful time.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("a let call that expands into this many calls is not yet supported for synthesis (VERI-1333)"),
              std::string::npos)
        << run.err;
}

// A continuous assignment is told it truncates only when bits are lost: a constant or real
// whose value fits the target says nothing (a real was taken as 64 bits: every real into a
// narrower net was told).
TEST(Hdlx2Elaborate, TruncationToldOnlyWhenBitsAreLost)
{
    // The sizes are left out of the searched text because they differ between the rows; only
    // whether a truncation is told matters here.
    const std::string truncated = "truncated to fit in target size";
    // The pairs sit on both sides of a limit. 6'h0f has zeros in the two lost bits and 6'h3f has
    // ones. 255.4 rounds to 255 and fits 8 bits, while 255.5 rounds to 256 and needs nine. -2.0
    // fits four bits as 1110, but -200.0 lies below the -128 that eight bits can hold.
    const struct {
        const char *body;
        bool told;
    } cases[] = {
        {"wire [3:0] r; assign r = 6'h3f;", true},    {"wire [3:0] r; assign r = 6'h0f;", false},
        {"wire [31:0] r; assign r = 4.0;", false},    {"wire [31:0] r; assign r = 2.5 * 4;", false},
        {"wire [3:0] r; assign r = 100.0;", true},    {"wire [3:0] r; assign r = -2.0;", false},
        {"wire [7:0] r; assign r = 255.4;", false},   {"wire [7:0] r; assign r = 255.5;", true},
        {"wire [7:0] r; assign r = -200.0;", true},   {"wire [31:0] r; assign r = 1.0e30;", true},
    };
    for (const auto &c : cases) {
        const std::string path = TempPath("trunc.v");
        WriteText(path, std::string("module m;\n  ") + c.body + "\nendmodule\n");
        const ToolRun run = Elaborate(path, "m", TempPath("trunc_net.v"));
        // Truncation is a warning, so the run has to succeed whether or not it is told.
        EXPECT_EQ(run.status, 0) << c.body << "\n" << run.err;
        // Equality with told also catches a message for a value that fits, which is the harder
        // half of this rule.
        EXPECT_EQ((run.out + run.err).find(truncated) != std::string::npos, c.told) << c.body << "\n" << run.out << run.err;
    }
}

// A declared net driven by an assignment takes over the logic made for the value: the net a
// later assignment joins keeps the name it is read by, one driver drives several targets, a
// port declared again with a value is driven once, and the counted names of the nets that
// stay are those every run writes.
TEST(Hdlx2Elaborate, AssignedNetsTakeOverTheirValues)
{
    // Pieces of text the netlist must contain, and pieces that neither the netlist nor the
    // messages may contain. In bits_sharing_a_net t[3] and t[1] are the same AND, so y[7] is
    // driven by the gate and y[5] follows by an assignment, while the adder drives y[3:0]
    // directly. The numbered names such as n10 change as soon as nets are created in another
    // number or order.
    const struct {
        const char *name;
        const char *source;
        std::vector<std::string> expected;
        std::vector<std::string> absent;
    } cases[] = {
        {"ring_keeps_later_name",
         "module m(input [1:0] a, b, output [1:0] y);\n  wire [1:0] w = a & b;\n  wire [1:0] v;\n  assign v = w;\n"
         "  assign y = v ^ a;\nendmodule\n",
         {"wire [1:0]v;", "and (v[0], a[0], b[0])", "xor (y[1], v[1], a[1])"},
         {"w["}},
        {"gate_of_several_outputs",
         "module m(input a, output o1, o2, o3);\n  buf (o1, o2, a);\n  wire w = o1;\n  assign o3 = w;\nendmodule\n",
         {"buf (o1, a)", "assign o2 = o1;", "assign o3 = o1;"},
         {}},
        {"port_declared_again_with_value", "module m(q, qn);\n  input q;\n  output qn;\n  wire qn = ~q;\nendmodule\n",
         {"not (qn, q)"},
         {"constantly driven"}},
        {"bits_sharing_a_net",
         "module m(input [3:0] a, b, output [7:0] y);\n  wire [3:0] t = {2{a[1:0] & b[1:0]}};\n  wire [3:0] u = a + b;\n"
         "  assign y = {t, u};\nendmodule\n",
         {"assign y[5] = y[7];", "and (y[7], a[1], b[1])", ".o(y[3:0])"},
         {}},
        {"counted_names_after_joins",
         "module m(input [3:0] a, b, output [3:0] y, z);\n  wire [3:0] t = a & b;\n  wire [1:0] u;\n"
         "  assign u = t[1:0] + a[3:2];\n  assign y = (t + a) ^ b;\n  assign z = (u - b) | t;\nendmodule\n",
         {"wire n10, n11, n12, n13, n18, n19,", ".o({n10, n11, n12, ", "not (n18, b[0])", "or (z[3], n22, t[3])",
          ".o(u));"},
         {}},
    };
    for (const auto &c : cases) {
        // Files are named after the row, so after a failure the sources and netlists of all rows
        // can still be looked at.
        const std::string path = TempPath((std::string(c.name) + ".v").c_str());
        const std::string output = TempPath((std::string(c.name) + "_net.v").c_str());
        WriteText(path, c.source);
        const ToolRun run = Elaborate(path, "m", output);
        const std::string all = run.out + run.err;
        EXPECT_EQ(run.status, 0) << c.name << "\n" << all;
        const std::string text = ReadFile(output);
        // The texts are searched literally, spacing included: "wire [1:0]v;" has no space before
        // the name because the writer puts none there.
        for (const std::string &line : c.expected) EXPECT_NE(text.find(line), std::string::npos) << c.name << ": " << line << "\n" << text;
        // The netlist and the messages are searched together, as some of these texts would appear
        // in a netlist, like "w[", and others only as a message, like "constantly driven".
        for (const std::string &part : c.absent)
            EXPECT_EQ((text + all).find(part), std::string::npos) << c.name << ": " << part << "\n" << text << all;
    }
}

// The ranges are chosen to tempt a writer into normalizing them: [3:3] is a vector of one bit that
// must not become a scalar, and [0:2] must not be turned around. A second run on the same source
// must give the same text.
TEST(Hdlx2Elaborate, PortsKeepTheirNamesAndTwoRunsAgree)
{
    const std::string path = TempPath("ports.v");
    // The header lists only names and the directions follow in the body, a form the netlist is
    // expected to keep. The operands are three bits wide: a[3], b[0] and b[1], each XORed with
    // a[3].
    WriteText(path, "module p(a, b, y);\n  input [3:3] a;\n  input [0:2] b;\n  output [2:0] y;\n"
                    "  assign y = {a, b[0:1]} ^ {3{a[3]}};\nendmodule\n");
    const std::string first = TempPath("ports1.v"), second = TempPath("ports2.v");
    // Both runs must succeed before the files are compared, since two empty results would be equal
    // as well.
    ASSERT_EQ(Elaborate(path, "p", first).status, 0);
    ASSERT_EQ(Elaborate(path, "p", second).status, 0);
    const std::string text = ReadFile(first);
    // Compared as whole texts, so names, numbering and the order of the lines all have to repeat.
    EXPECT_EQ(text, ReadFile(second));
    EXPECT_NE(text.find("module p (a, b, y);"), std::string::npos) << text;
    EXPECT_NE(text.find("input [3:3]a;"), std::string::npos) << text;
    EXPECT_NE(text.find("input [0:2]b;"), std::string::npos) << text;
}

// The nets and ports of a declaration are named per bit over any range: ascending,
// descending, negative, wide indices, a packed structure's bits; a signed output (bus or
// scalar) keeps its sign into a wider actual of an instance.
TEST(Hdlx2Elaborate, BitNamesOverAnyRange)
{
    struct Case {
        const char *name;
        // Named apart from the row, as the second source holds two modules and puts the
        // instantiated one first.
        const char *top;
        const char *source;
        std::vector<std::string> expected;
    };
    // In ranges, z is {w[-2], s} over [1000001:999998], so its bits are w[-2], a[-1], w[0] and
    // w[1] from the left. That is why z[1000000] is assigned from a[-1], and why z[999998] is the
    // XOR of a[0] and b[-3] that defines w[1]. In signed_outputs the two bits of o reach a
    // four-bit actual, so y[3] and y[2] repeat the sign in y[1].
    const Case cases[] = {
        {"ranges", "n",
         "module n(input [-3:2] a, input [2:-3] b, output [-1:-4] y, output [1000001:999998] z);\n"
         "  wire [-2:1] w = a[-3:0] ^ b[0:-3];\n"
         "  typedef struct packed { logic [1:0] hi; logic lo; } s_t;\n"
         "  s_t s;\n"
         "  assign s = {a[-1], w[0:1]};\n"
         "  assign y = w ^ {s, b[2]};\n"
         "  assign z = {w[-2], s};\n"
         "endmodule\n",
         {"input [-3:2]a;", "input [2:-3]b;", "output [-1:-4]y;", "output [1000001:999998]z;", "wire [-2:1]w;",
          "assign z[1000000] = a[-1];", "xor (z[999998], a[0], b[-3])", "xor (w[-1], a[-2], b[-1])",
          "xor (y[-4], z[999998], b[2])", "xor (y[-2], w[-1], z[999999])"}},
        {"signed_outputs", "t",
         "module c(input [1:0] i, input j, output signed [1:0] o, output signed p);\n"
         "  assign o = i;\n"
         "  assign p = j;\n"
         "endmodule\n"
         "module t(input [1:0] i, input j, output [3:0] y, output [2:0] q);\n"
         "  c u(.i(i), .j(j), .o(y), .p(q));\n"
         "endmodule\n",
         {"assign y[3] = y[1];", "assign y[2] = y[1];", "assign q[2] = q[0];", "assign q[1] = q[0];",
          "output [1:0]o;", "output p;"}},
    };
    for (const Case &c : cases) {
        // Adds the name of the row to failures inside this pass, whose own messages print only the
        // text searched for and the netlist.
        SCOPED_TRACE(c.name);
        const std::string path = TempPath((std::string(c.name) + ".v").c_str());
        const std::string net = TempPath((std::string(c.name) + "_net.v").c_str());
        WriteText(path, c.source);
        // The files end in .v, but the first source uses a typedef with a packed structure, so the
        // language is chosen by option.
        const ToolRun run = Elaborate(path, c.top, net, {"-m", "sv2017"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string text = ReadFile(net);
        for (const std::string &part : c.expected) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

// Several tops go to one file with every module they instantiate, operators included (the
// file instantiated operator modules it did not define).
TEST(Hdlx2Elaborate, SeveralTopsWriteEveryModuleTheyUse)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    const std::string source = dir.File("tops.v"), output = dir.File("tops_net.v");
    // The two tops need different operators, a comparison and a multiplication in ta and an
    // addition in tb. Writing only the modules of one top would leave the other with instances
    // that have no definition.
    WriteText(source, "module ta(input [3:0] a, b, output y, output [7:0] p);\n"
                      "  assign y = a < b;\n  assign p = a * b;\nendmodule\n"
                      "module tb(input [15:0] a, b, output [15:0] y);\n  assign y = a + b;\nendmodule\n");
    // The tool is called directly and without --top, because the Elaborate helper names exactly
    // one top and this test needs both modules in one run.
    const ToolRun run = RunTool({"--elaborate", "-o", output, source});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    std::vector<EquivCase> proofs;
    // Both proofs read the same netlist file and differ only in the top they compare, so the file
    // must be complete for either of them.
    for (const char *top : {"ta", "tb"}) {
        EquivCase proof;
        proof.name = top;
        proof.gold = source;
        proof.gate = output;
        proof.top = top;
        proof.strict_x = true;
        proofs.push_back(proof);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, proofs, &log)) << log << ReadFile(output);
}

// A unit without items elaborates to a netlist without nets or instances. As the top it is
// the design the run made and is written (Yosys reads it); as an instance it is a black box,
// left out with a comment unless black boxes are asked for.
TEST(Hdlx2Elaborate, EmptyUnitsWrittenAsTopsAndOnRequest)
{
    ToolDir dir;
    const std::string source = dir.File("empty.v");
    // The module top instantiates e without any connections, so e can be seen both as a top and as
    // an instance within the same source.
    WriteText(source, "module e;\nendmodule\nmodule top(input a, output b);\n  e u ();\n  assign b = a;\nendmodule\n");
    // The newline in front ties the header to the start of a line, so the name cannot be found
    // inside a comment or an instance. The second text is the line that stands in for a module
    // left out.
    const std::string module_e = "\nmodule e ();", black_box = "// module not written out since it is a black box.";
    // The flag says whether the definition of e must be in the netlist. As a top it is written; as
    // an instance it is written with the default options and with the option at 1, and only the
    // option at 0 leaves it out.
    const struct {
        const char *top;
        std::vector<std::string> extra;
        bool written;
    } cases[] = {{"e", {}, true},
                 {"top", {}, true},
                 {"top", {"--set", "db_verilog_writer_write_blackboxes=0"}, false},
                 {"top", {"--set", "db_verilog_writer_write_blackboxes=1"}, true}};
    for (const auto &c : cases) {
        // The suffix keeps runs with options apart from those without. The file is read right
        // after its run, before a later row can write to the same name.
        const std::string output = dir.File(std::string(c.top) + (c.extra.empty() ? "" : "_all") + "_net.v");
        const ToolRun run = Elaborate(source, c.top, output, c.extra);
        ASSERT_EQ(run.status, 0) << c.top << "\n" << run.out << run.err;
        const std::string net = ReadFile(output);
        // This check and the next one are opposites: the netlist has either the definition of e or
        // the comment in its place, never both and never neither.
        EXPECT_EQ(net.find(module_e) != std::string::npos, c.written) << c.top << "\n" << net;
        EXPECT_EQ(net.find(black_box) != std::string::npos, !c.written) << c.top << "\n" << net;
        std::string log;
        // Yosys is asked only when e was written, as a netlist without it has an instance u of a
        // module that the file does not define.
        if (c.written && HasProgram("yosys")) {
            EXPECT_TRUE(YosysHierarchyOk(dir, output, c.top, &log)) << log << net;
        }
    }
    // Several tops: each is written, also an empty one elaborated before the others.
    const std::string tops = dir.File("tops.v");
    WriteText(tops, "module e;\nendmodule\nmodule other(input a, output b);\n  assign b = a;\nendmodule\n");
    // The empty unit comes first, then last, and then no top is named and analysis picks them. The
    // result must not depend on the order, so the same checks follow for all three.
    for (const std::vector<std::string> &order : {std::vector<std::string>{"--top", "e", "--top", "other"},
                                                  std::vector<std::string>{"--top", "other", "--top", "e"},
                                                  std::vector<std::string>{}}) {
        std::vector<std::string> args = {"--elaborate", "-o", dir.File("tops_net.v")};
        // The options go in before the source file, which is added last.
        args.insert(args.end(), order.begin(), order.end());
        args.push_back(tops);
        const ToolRun run = RunTool(args);
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        const std::string net = ReadFile(dir.File("tops_net.v"));
        EXPECT_NE(net.find(module_e), std::string::npos) << net;
        EXPECT_EQ(net.find(black_box), std::string::npos) << net;
        std::string log;
        if (HasProgram("yosys")) {
            // The hierarchy is checked from e, the unit most likely to be dropped because it has
            // neither nets nor instances.
            EXPECT_TRUE(YosysHierarchyOk(dir, dir.File("tops_net.v"), "e", &log)) << log << net;
        }
    }
}

// Without --top the tops are those analysis found; a design of packages alone has none.
// Inputs an instance leaves unconnected take the pull of their unit's `unconnected_drive
// (they floated); a unit outside one keeps them open.
TEST(Hdlx2Elaborate, UnconnectedDrivePullsOpenInputs)
{
    const std::string path = TempPath("pull.v");
    // The directive in force where a unit is declared counts, not the one around the instance: top
    // lies outside both regions, yet leaf gets zeros for its two open bits of a and one gets a 1.
    // plain is declared after the directive was ended, so its input stays without a connection.
    WriteText(path, "`unconnected_drive pull0\nmodule leaf (input [1:0] a, input b, output [2:0] y);\n"
                    "  assign y = {a, b};\nendmodule\n`nounconnected_drive\n`unconnected_drive pull1\n"
                    "module one (input a, output y);\n  assign y = a;\nendmodule\n`nounconnected_drive\n"
                    "module plain (input a, output y);\n  assign y = a;\nendmodule\n"
                    "module top (input x, output [2:0] y, output w, z);\n  leaf u (.b(x), .y(y));\n"
                    "  one o (.y(w));\n  plain p (.y(z));\nendmodule\n");
    const std::string output = TempPath("pull_net.v");
    const ToolRun run = Elaborate(path, "top", output);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string net = ReadFile(output);
    // The text for plain runs to the closing parenthesis and thereby shows that a is not listed at
    // all. The one for leaf stops after b, as the output is not at issue here.
    for (const char *text : {"leaf u (.a({2'b00}), .b(x)", "one o (.a(1'b1), .y(w))", "plain p (.y(z));"})
        EXPECT_NE(net.find(text), std::string::npos) << text << "\n" << net;
}

// An input an instance omits takes its declared default: by name and by .* finding no name;
// the cell stays shared with instances that connect it.
// An explicitly empty connection stays open; a default naming the unit's own objects is
// refused (read in the instantiating unit, it would take another value).
TEST(Hdlx2Elaborate, OmittedInputsTakeTheirDefaults)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    // With both defaults taken, en is 1 and k is 2, so the output is d ^ 4'b0010. With en at 0 it
    // is zero whatever d and k are.
    const std::string leaf = "module leaf(input logic [3:0] d, input logic en = 1'b1, input logic [1:0] k = 2'd2,\n"
                             "            output logic [3:0] o);\n  assign o = en ? d ^ {2'b00, k} : 4'd0;\nendmodule\n";
    // The header is shared by the design and its reference, so the two cannot drift apart in their
    // ports.
    const std::string ports = "module top(input logic [3:0] d, output logic [3:0] o, p, q);\n";
    // u0 omits en and k by name, u1 connects both, and u2 uses .* in a unit that has a d but no en
    // or k. The reference gives d ^ 2 for the first and last, and zero for the middle one.
    const ProofDesign design = {
        "defaults",
        leaf + ports + "  leaf u0(.d(d), .o(o));\n  leaf u1(.d(d), .en(1'b0), .k(2'd1), .o(p));\n"
                       "  leaf u2(.*, .o(q));\nendmodule\n",
        ports + "  assign o = d ^ 4'd2;\n  assign p = 4'd0;\n  assign q = d ^ 4'd2;\nendmodule\n"};
    ToolDir dir;
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, {design});
    const std::vector<int> refused = MutantsRefused(proofs, [](size_t, const std::string &gate) {
        // The default must appear as a written connection in the netlist, since that text is
        // altered here. The first such instance then has en at 0 and returns zero instead of d ^
        // 2, which differs for all values of d but 2. If the text is not found, replace throws and
        // the test fails.
        std::string text = gate;
        return text.replace(text.find(".en(1'b1)"), 9, ".en(1'b0)");
    });
    for (int r : refused) EXPECT_TRUE(r) << "a netlist with the default changed proven equal";
    // The file is named after the design. A single definition of leaf shows that taking defaults
    // did not create a separate copy of the module for some instances.
    const std::string net = ReadFile(dir.File("defaults_net.v"));
    EXPECT_EQ(CountOf(net, "\nmodule leaf"), 1u) << net;
    const std::string path = TempPath("own_default.sv");
    // Both units have a P: leaf is instantiated with P = 2, while top has P = 5. Read in top, the
    // default d = P would give 5 instead of 2, so the source is built to make the two readings
    // differ.
    WriteText(path, "module leaf #(parameter P = 1) (input logic [3:0] d = P, output logic [3:0] o);\n  assign o = d;\n"
                    "endmodule\nmodule top(output logic [3:0] o);\n  localparam P = 5;\n  leaf #(2) u(.o(o));\nendmodule\n");
    const ToolRun run = RunTool({"-m", "sv2017", "--elaborate", "--top", "top", "-o", TempPath("own_default_net.v"), path});
    // The run must end in an error with the message below, rather than pick one of the two values.
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find("a default value of an input port other than a literal is not yet supported for synthesis (VERI-1333)"),
              std::string::npos)
        << run.out << run.err;
}

// A package can be analyzed but not elaborated by itself, so a file with nothing else leaves no
// unit to start from. The tool must say so and fail instead of ending quietly with no output.
TEST(Hdlx2Elaborate, NoTopIsAClearError)
{
    const std::string path = TempPath("pkg.sv"), output = TempPath("pkg_net.v");
    WriteText(path, "package p;\n  localparam int W = 4;\nendpackage\n");
    // A file from an earlier run would defeat the check at the end of the loop that nothing was
    // written.
    std::remove(output.c_str());
    // The second pass adds --stats, which must not turn the lack of a top into a successful run
    // with an empty report.
    for (const char *stats : {"", "--stats"}) {
        std::vector<std::string> args = {"-m", "sv2017", "--elaborate", "-o", output, path};
        // The option goes to the front, as the source file has to stay last in the list.
        if (*stats) args.insert(args.begin(), stats);
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 1) << stats;
        // The text is expected on the error stream alone, unlike in the tests that search both
        // streams together.
        EXPECT_NE(run.err.find("hdlx2: no top unit to elaborate"), std::string::npos) << run.out << run.err;
        EXPECT_TRUE(ReadFile(output).empty());
    }
}

// Both options make sense only together with --elaborate. The status is 2 here, while errors in a
// design give 1, so a caller can tell a wrong command line from a wrong source. The module is
// valid, which leaves the options as the only possible cause.
TEST(Hdlx2Elaborate, OptionsNeedElaborate)
{
    const std::string path = TempPath("opt.v");
    WriteText(path, "module m; endmodule\n");
    EXPECT_EQ(RunTool({"-o", TempPath("x.v"), path}).status, 2);
    EXPECT_EQ(RunTool({"--stats", path}).status, 2);
}

} // namespace
