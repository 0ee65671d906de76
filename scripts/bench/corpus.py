#!/usr/bin/env python3
"""Writes the generated RTL corpus of the benchmarks, deterministically (scripts/bench/corpus.sh
runs it once and keeps the corpus).

Usage: python3 scripts/bench/corpus.py OUT_DIR SETS MEGABYTES [rtl]

Writes SETS sets (set0, set1, ...) of at least MEGABYTES MB each under OUT_DIR. Set k is made
from seed k and prefixes every design unit and macro with "s<k>_", so any number of sets can be
analysed together. A file holds a package, an interface and a mix of modules (state machines,
FIFOs, generate loops, Verilog-2001 style units with non-ANSI ports, functions and tasks,
arithmetic), a wrapper instantiating them, line and block comments, macros with and without
arguments and conditional text. A tenth of each file is verification code: transaction classes
with random fields and constraints, and checker modules with concurrent assertions, sequences
and covergroups (the sequences and covergroups, which Verilator 5.0 does not parse, are left
to other tools by `ifndef VERILATOR); with "rtl" that part is left out. Each set also has a file list, set<k>.f, in
analysis order.
"""

import os
import random
import sys

FILE_BYTES = 40000
FILES_PER_DIR = 100
VERIFICATION_SHARE = 0.1


class Unit:
    def __init__(self, rnd, prefix, index, verification):
        self.r = rnd
        self.p = prefix
        self.i = index
        self.out = []
        self.modules = []  # (name, kind) of the modules to instantiate in the wrapper
        self.verification = verification
        self.verification_bytes = 0

    def w(self, text):
        self.out.append(text)

    def size(self):
        return sum(len(t) for t in self.out)

    # ---- file head: macros, package, interface ----
    def head(self):
        p, i, r = self.p, self.i, self.r
        self.w(f"// Generated file {i} of the analysis benchmark ({p}).\n"
               f"/* A package, an interface and a mix of modules: state machines, FIFOs,\n"
               f"   generate loops, Verilog-2001 units, functions and tasks. */\n"
               f"`ifndef {p.upper()}F{i}_DONE\n"
               f"`define {p.upper()}F{i}_DONE\n"
               f"`define {p}MAX{i}(a, b) ((a) > (b) ? (a) : (b))\n"
               f"`define {p}MIN{i}(a, b) ((a) < (b) ? (a) : (b))\n"
               f"`define {p}W{i} {r.choice([8, 16, 24, 32])}\n"
               f"`define {p}RST{i} (!rst_n)\n\n")
        nstates = r.randint(4, 7)
        states = ", ".join(f"ST{j}" for j in range(nstates))
        self.nstates = nstates
        self.w(f"package {p}pkg{i};\n"
               f"  localparam int {p.upper()}DEPTH{i} = {r.choice([8, 16, 32])};\n"
               f"  localparam int {p.upper()}WIDTH{i} = `{p}W{i};\n"
               f"  localparam logic [31:0] {p.upper()}MAGIC{i} = 32'h{r.getrandbits(32):08x};\n"
               f"  typedef enum logic [2:0] {{{states}}} state_t;\n"
               f"  typedef struct packed {{\n"
               f"    logic [{p.upper()}WIDTH{i}-1:0] data;\n"
               f"    logic [3:0] tag;\n"
               f"    logic valid;\n"
               f"  }} beat_t;\n"
               f"  typedef logic [{p.upper()}WIDTH{i}-1:0] word_t;\n"
               f"  // Parity of a word, folded bit by bit.\n"
               f"  function automatic logic parity(input word_t w);\n"
               f"    logic p;\n"
               f"    p = 1'b0;\n"
               f"    for (int k = 0; k < {p.upper()}WIDTH{i}; k++) p = p ^ w[k];\n"
               f"    return p;\n"
               f"  endfunction\n"
               f"  function automatic word_t mix(input word_t a, input word_t b);\n"
               f"    return (a ^ {{b[{p.upper()}WIDTH{i}-2:0], b[{p.upper()}WIDTH{i}-1]}}) + word_t'({p.upper()}MAGIC{i});\n"
               f"  endfunction\n"
               f"endpackage : {p}pkg{i}\n\n")
        self.w(f"interface {p}bus_if{i} #(parameter int W = 8) (input logic clk);\n"
               f"  logic [W-1:0] data;\n"
               f"  logic valid;\n"
               f"  logic ready;\n"
               f"  modport source (output data, output valid, input ready);\n"
               f"  modport sink (input data, input valid, output ready);\n"
               f"endinterface : {p}bus_if{i}\n\n")

    # ---- modules ----
    def fsm(self, n):
        p, i, r = self.p, self.i, self.r
        name = f"{p}fsm{i}_{n}"
        ns = self.nstates
        self.w(f"// State machine {n}: walks the states on its inputs and counts the walks.\n"
               f"module {name}\n"
               f"  import {p}pkg{i}::*;\n"
               f"  #(parameter int W = {p.upper()}WIDTH{i})\n"
               f"  (input logic clk, input logic rst_n, input logic [3:0] go,\n"
               f"   input logic [W-1:0] din, output logic [W-1:0] dout, output logic busy);\n"
               f"  state_t state, next;\n"
               f"  logic [W-1:0] acc;\n"
               f"  always_ff @(posedge clk or negedge rst_n) begin : {name}_seq\n"
               f"    if `{p}RST{i} begin\n"
               f"      state <= ST0;\n"
               f"      acc <= '0;\n"
               f"    end else begin\n"
               f"      state <= next;\n"
               f"      if (state == ST{ns - 1}) acc <= acc + W'(1);\n"
               f"    end\n"
               f"  end\n"
               f"  always_comb begin\n"
               f"    next = state;\n"
               f"    unique case (state)\n")
        for s in range(ns):
            t = (s + 1) % ns
            u = r.randrange(ns)
            self.w(f"      ST{s}: if (go[{s % 4}]) next = ST{t};"
                   f" else if (go[{(s + 1) % 4}] && din[{r.randrange(4)}]) next = ST{u};\n")
        self.w(f"      default: next = ST0;\n"
               f"    endcase\n"
               f"  end\n"
               f"  assign busy = state != ST0; // idle only in the first state\n"
               f"  assign dout = `{p}MAX{i}(acc, din) ^ (parity(din) ? {{W{{1'b1}}}} : {{W{{1'b0}}}});\n"
               f"endmodule : {name}\n\n")
        self.modules.append((name, "fsm"))

    def fifo(self, n):
        p, i, r = self.p, self.i, self.r
        name = f"{p}fifo{i}_{n}"
        aw = r.choice([3, 4, 5])
        self.w(f"/* FIFO {n}: {1 << aw} entries, registered output, full and empty flags. */\n"
               f"module {name} #(parameter int W = 8, parameter int AW = {aw}) (\n"
               f"    input logic clk, input logic rst_n,\n"
               f"    input logic push, input logic [W-1:0] wdata,\n"
               f"    input logic pop, output logic [W-1:0] rdata,\n"
               f"    output logic full, output logic empty);\n"
               f"  localparam int DEPTH = 1 << AW;\n"
               f"  logic [W-1:0] mem [0:DEPTH-1];\n"
               f"  logic [AW:0] wptr, rptr;\n"
               f"  assign full = (wptr[AW-1:0] == rptr[AW-1:0]) && (wptr[AW] != rptr[AW]);\n"
               f"  assign empty = wptr == rptr;\n"
               f"  always_ff @(posedge clk) begin\n"
               f"    if (push && !full) mem[wptr[AW-1:0]] <= wdata;\n"
               f"  end\n"
               f"  always_ff @(posedge clk or negedge rst_n) begin\n"
               f"    if (!rst_n) begin\n"
               f"      wptr <= '0;\n"
               f"      rptr <= '0;\n"
               f"      rdata <= '0;\n"
               f"    end else begin\n"
               f"      if (push && !full) wptr <= wptr + 1'b1;\n"
               f"      if (pop && !empty) begin\n"
               f"        rdata <= mem[rptr[AW-1:0]];\n"
               f"        rptr <= rptr + 1'b1;\n"
               f"      end\n"
               f"    end\n"
               f"  end\n"
               f"endmodule\n\n")
        self.modules.append((name, "fifo"))

    def gen(self, n):
        p, i, r = self.p, self.i, self.r
        name = f"{p}gen{i}_{n}"
        lanes = r.choice([2, 4, 8])
        self.w(f"// Generate {n}: {lanes} lanes of a shift-and-add stage, one per generate block.\n"
               f"module {name} #(parameter int W = 8, parameter int LANES = {lanes}) (\n"
               f"    input logic clk, input logic [W-1:0] a, input logic [W-1:0] b,\n"
               f"    output logic [W-1:0] y);\n"
               f"  logic [W-1:0] stage [0:LANES];\n"
               f"  assign stage[0] = a;\n"
               f"  genvar g;\n"
               f"  generate\n"
               f"    for (g = 0; g < LANES; g = g + 1) begin : lane\n"
               f"      logic [W-1:0] q;\n"
               f"      if (g % 2 == 0) begin : even\n"
               f"        always_ff @(posedge clk) q <= stage[g] + (b >> g);\n"
               f"      end else begin : odd\n"
               f"        always_ff @(posedge clk) q <= stage[g] ^ (b << g);\n"
               f"      end\n"
               f"      assign stage[g+1] = q;\n"
               f"    end\n"
               f"  endgenerate\n"
               f"  assign y = stage[LANES];\n"
               f"endmodule\n\n")
        self.modules.append((name, "gen"))

    def v2001(self, n):
        p, i, r = self.p, self.i, self.r
        name = f"{p}alu{i}_{n}"
        ops = ["a + b", "a - b", "a & b", "a | b", "a ^ b", "~a", "a << 1", "a >> 1",
               "{a[3:0], b[3:0]}", "(a > b) ? a : b", "a * 3", "{2{a[3:0]}}"]
        r.shuffle(ops)
        self.w(f"// Verilog-2001 unit {n} with non-ANSI ports, a task and a function.\n"
               f"module {name} (clk, op, a, b, y, flag);\n"
               f"  input clk;\n"
               f"  input [2:0] op;\n"
               f"  input [7:0] a, b;\n"
               f"  output reg [7:0] y;\n"
               f"  output reg flag;\n"
               f"  wire [7:0] sum = a + b;\n"
               f"  function [7:0] rotl;\n"
               f"    input [7:0] v;\n"
               f"    input [2:0] s;\n"
               f"    begin\n"
               f"      rotl = (v << s) | (v >> (8 - s));\n"
               f"    end\n"
               f"  endfunction\n"
               f"  task check;\n"
               f"    input [7:0] v;\n"
               f"    output f;\n"
               f"    begin\n"
               f"      f = ^v;\n"
               f"    end\n"
               f"  endtask\n"
               f"  always @(posedge clk) begin\n"
               f"    case (op)\n")
        for k in range(8):
            self.w(f"      3'd{k}: y <= {ops[k]};\n")
        self.w(f"      default: y <= rotl(sum, op);\n"
               f"    endcase\n"
               f"    check(y, flag);\n"
               f"  end\n"
               f"endmodule\n\n")
        self.modules.append((name, "alu"))

    def arith(self, n):
        p, i, r = self.p, self.i, self.r
        name = f"{p}dp{i}_{n}"
        terms = r.randint(6, 14)
        self.w(f"module {name} (input logic clk, input logic [15:0] x, input logic [15:0] c,\n"
               f"                output logic [15:0] y);\n"
               f"  // A chain of constant-weighted terms, as a filter tap line is written.\n"
               f"  logic [15:0] tap [0:{terms - 1}];\n"
               f"  always_ff @(posedge clk) begin\n"
               f"    tap[0] <= x;\n"
               f"    for (int t = 1; t < {terms}; t++) tap[t] <= tap[t-1];\n"
               f"  end\n"
               f"  assign y =")
        parts = []
        for t in range(terms):
            parts.append(f" (tap[{t}] * 16'd{r.randint(1, 999)})")
        self.w(" +".join(parts))
        self.w(f"\n`ifdef {p.upper()}NO_BIAS\n"
               f"    ;\n"
               f"`else\n"
               f"    + `{p}MIN{i}(c, 16'h{r.getrandbits(16):04x});\n"
               f"`endif\n"
               f"endmodule\n\n")
        self.modules.append((name, "dp"))

    def checker(self, n):
        p, i, r = self.p, self.i, self.r
        name = f"{p}chk{i}_{n}"
        txn = f"{p}txn{i}_{n}"
        w = r.choice([8, 16])
        limit = r.randint(100, 250)
        self.w(f"// Verification {n}: a transaction class with constraints, and a checker of the\n"
               f"// bus handshake with assertions, a sequence cover and a covergroup.\n"
               f"class {txn};\n"
               f"  rand logic [{w - 1}:0] data;\n"
               f"  rand logic [3:0] tag;\n"
               f"  rand bit valid;\n"
               f"  int unsigned count;\n"
               f"  constraint c_tag {{ tag inside {{[1:{r.randint(4, 14)}]}}; }}\n"
               f"  constraint c_data {{ valid -> data != 0; data < {w}'d{limit}; }}\n"
               f"  function new(int unsigned start = 0);\n"
               f"    count = start;\n"
               f"  endfunction\n"
               f"  function void post_randomize();\n"
               f"    count++;\n"
               f"  endfunction\n"
               f"  virtual function logic [{w - 1}:0] value();\n"
               f"    return valid ? data ^ {w}'(tag) : '0;\n"
               f"  endfunction\n"
               f"endclass : {txn}\n\n"
               f"module {name} #(parameter int W = 8) (input logic clk, input logic rst_n,\n"
               f"    input logic [W-1:0] data, input logic valid, input logic ready);\n"
               f"  {txn} item;\n"
               f"  property p_hold;\n"
               f"    @(posedge clk) disable iff (!rst_n) valid && !ready |=> valid && $stable(data);\n"
               f"  endproperty\n"
               f"  a_hold: assert property (p_hold) else $error(\"data changed while stalled\");\n"
               f"`ifndef VERILATOR\n"
               f"  sequence s_burst;\n"
               f"    valid ##1 valid ##[1:{r.randint(2, 5)}] ready;\n"
               f"  endsequence\n"
               f"  c_burst: cover property (@(posedge clk) s_burst);\n"
               f"  a_known: assert property (@(posedge clk) valid |-> !$isunknown(data));\n"
               f"  covergroup cg_bus @(posedge clk);\n"
               f"    option.per_instance = 1;\n"
               f"    cp_data: coverpoint data {{\n"
               f"      bins low = {{[0:{r.randint(10, 100)}]}};\n"
               f"      bins high = {{[{r.randint(101, 200)}:$]}};\n"
               f"    }}\n"
               f"    cp_valid: coverpoint valid;\n"
               f"    x_data_valid: cross cp_data, cp_valid;\n"
               f"  endgroup\n"
               f"  cg_bus cg = new();\n"
               f"`endif\n"
               f"  initial begin\n"
               f"    item = new({r.randint(0, 9)});\n"
               f"    if (!item.randomize()) $display(\"randomize failed\");\n"
               f"  end\n"
               f"endmodule : {name}\n\n")
        self.modules.append((name, "chk"))

    def wrapper(self):
        p, i = self.p, self.i
        name = f"{p}top{i}"
        self.w(f"// Wrapper of file {i}: every module above, one interface instance.\n"
               f"module {name} (input logic clk, input logic rst_n, input logic [7:0] in_a,\n"
               f"               input logic [7:0] in_b, output logic [7:0] out_y);\n"
               f"  {p}bus_if{i} #(.W(8)) bus (.clk(clk));\n"
               f"  logic [7:0] w [0:{len(self.modules)}];\n"
               f"  assign w[0] = in_a;\n"
               f"  assign bus.data = w[{len(self.modules)}];\n"
               f"  assign bus.valid = 1'b1;\n"
               f"  assign out_y = bus.data;\n")
        for k, (mod, kind) in enumerate(self.modules):
            a, y = f"w[{k}]", f"w[{k + 1}]"
            if kind == "fsm":
                self.w(f"  logic busy{k};\n"
                       f"  {mod} #(.W(8)) u{k} (.clk(clk), .rst_n(rst_n), .go(in_b[3:0]), .din({a}),"
                       f" .dout({y}), .busy(busy{k}));\n")
            elif kind == "fifo":
                self.w(f"  logic full{k}, empty{k};\n"
                       f"  {mod} #(.W(8)) u{k} (.clk(clk), .rst_n(rst_n), .push(in_b[0]), .wdata({a}),\n"
                       f"      .pop(in_b[1]), .rdata({y}), .full(full{k}), .empty(empty{k}));\n")
            elif kind == "gen":
                self.w(f"  {mod} #(.W(8)) u{k} (.clk(clk), .a({a}), .b(in_b), .y({y}));\n")
            elif kind == "chk":
                self.w(f"  {mod} #(.W(8)) u{k} (.clk(clk), .rst_n(rst_n), .data({a}), .valid(in_b[0]),"
                       f" .ready(in_b[1]));\n"
                       f"  assign {y} = {a};\n")
            elif kind == "alu":
                self.w(f"  wire flag{k};\n"
                       f"  {mod} u{k} (clk, in_b[2:0], {a}, in_b, {y}, flag{k});\n")
            else:
                self.w(f"  logic [15:0] dp{k};\n"
                       f"  {mod} u{k} (.clk(clk), .x({{8'd0, {a}}}), .c({{in_b, in_a}}), .y(dp{k}));\n"
                       f"  assign {y} = dp{k}[7:0];\n")
        self.w(f"endmodule : {name}\n"
               f"`endif // {p.upper()}F{i}_DONE\n")

    def build(self):
        self.head()
        kinds = [self.fsm, self.fifo, self.gen, self.v2001, self.arith]
        n = 0
        while self.size() < FILE_BYTES:
            if self.verification and self.verification_bytes < VERIFICATION_SHARE * self.size():
                before = self.size()
                self.checker(n)
                self.verification_bytes += self.size() - before
            else:
                self.r.choice(kinds)(n)
            n += 1
        self.wrapper()
        return "".join(self.out)


def write_set(out_dir, k, megabytes, verification):
    rnd = random.Random(1000 + k)
    prefix = f"s{k}_"
    set_dir = os.path.join(os.path.abspath(out_dir), f"set{k}")
    paths = []
    total = 0
    i = 0
    while total < megabytes * 1e6:
        sub = os.path.join(set_dir, f"d{i // FILES_PER_DIR}")
        os.makedirs(sub, exist_ok=True)
        text = Unit(rnd, prefix, i, verification).build()
        path = os.path.join(sub, f"{prefix}f{i}.sv")
        with open(path, "w") as f:
            f.write(text)
        paths.append(path)
        total += len(text)
        i += 1
    with open(os.path.join(out_dir, f"set{k}.f"), "w") as f:
        f.write("".join(p + "\n" for p in paths))


def main():
    if sys.argv[1:] in (["-h"], ["--help"]):
        sys.stdout.write(__doc__)
        return 0
    if len(sys.argv) not in (4, 5) or (len(sys.argv) == 5 and sys.argv[4] != "rtl"):
        sys.stderr.write(__doc__)
        return 2
    out_dir, sets, megabytes = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
    verification = len(sys.argv) == 4
    for k in range(sets):
        write_set(out_dir, k, megabytes, verification)
    return 0


if __name__ == "__main__":
    sys.exit(main())
