#!/usr/bin/env python3
"""Writes one generated always block of a deep or long shape (scripts/bench/deep-processes.sh
times the RTL elaboration of them).

Usage: python3 scripts/bench/deep-processes.py SHAPE N > FILE.sv

Shapes (N is the length or depth):
  elsif       always @* if (s == 0) y = d ^ 0; else if (s == 1) ...: N branches, one target
  elsif_ff    the same chain in always_ff, three targets per branch
  case        a case of N constant items
  nested      N ifs nested in each other, each in a begin-end block
  nestcase    N cases nested in each other's default item
  seq         N blocking assignments in a row to one variable, each reading the one before
  bits        N blocking assignments to the bits of one N-bit vector
  vars        N variables, each assigned in both branches of its own if
  nbabits     N non-blocking assignments to the bits of one N-bit register
  words       N words of a memory variable written, then a bit of each read
  elsif_bits  always @* begin y = 0; if (s == 0) y[0] = d[0]; else if (s == 1) y[1] = ...: each branch
              one bit of an N-bit vector
  elsif_vars  N variables given 0, then an else-if chain whose branch i writes variable i
  elsif_ff_vars the same chain in always_ff, no defaults (each register holds unless its branch runs)
  case_vars   N variables given 0, then a case whose item i writes variable i
  case_bits   y = 0, then a case whose item i writes bit i of the N-bit vector y
"""
import sys


def chain(n, w):
    out = [f"module top(input [{w - 1}:0] s, input [7:0] d, output reg [7:0] y);", "always @* begin"]
    for i in range(n):
        out.append(f"  {'else ' if i else ''}if (s == {w}'d{i}) y = d ^ 8'd{i % 256};")
    out += ["  else y = 8'd0;", "end"]
    return out


def chain_ff(n, w):
    out = [f"module top(input clk, input [{w - 1}:0] s, input [7:0] d, output reg [7:0] y, output reg [7:0] z,"
           " output reg [3:0] c);", "always_ff @(posedge clk) begin"]
    for i in range(n):
        out.append(f"  {'else ' if i else ''}if (s == {w}'d{i}) begin y <= d ^ 8'd{i % 256};"
                   f" z <= d + 8'd{(i * 7) % 256}; c <= 4'd{i % 16}; end")
    out.append("end")
    return out


def case(n, w):
    out = [f"module top(input [{w - 1}:0] s, input [7:0] d, output reg [7:0] y);", "always @* begin", "  case (s)"]
    out += [f"    {w}'d{i}: y = d ^ 8'd{i % 256};" for i in range(n)]
    out += ["    default: y = 8'd0;", "  endcase", "end"]
    return out


def nested(n, _):
    out = [f"module top(input [{n - 1}:0] s, input [7:0] d, output reg [7:0] y);", "always @* begin", "  y = 8'd0;"]
    out += [f"  if (s[{i}]) begin y = d ^ 8'd{i % 256};" for i in range(n)]
    out += ["  end"] * n + ["end"]
    return out


def nestcase(n, _):
    out = [f"module top(input [{2 * n - 1}:0] s, input [7:0] d, output reg [7:0] y);", "always @* begin",
           "  y = 8'd0;"]
    out += [f"  case (s[{2 * i + 1}:{2 * i}]) 2'd0: y = d ^ 8'd{i % 256}; 2'd1: y = d + 8'd{i % 256};"
            " default: begin" for i in range(n)]
    out += ["  end endcase"] * n + ["end"]
    return out


def seq(n, _):
    out = ["module top(input [7:0] d, input [7:0] e, output reg [7:0] y);", "always @* begin", "  y = d;"]
    out += [f"  y = (y ^ e) + 8'd{i % 256};" for i in range(n)]
    out.append("end")
    return out


def bits(n, _):
    out = [f"module top(input [7:0] d, input s, output reg [{n - 1}:0] y);", "always @* begin"]
    out += [f"  y[{i}] = s ? d[{i % 8}] : d[{(i + 3) % 8}];" for i in range(n)]
    out.append("end")
    return out


def variables(n, _):
    out = ["module top(input [7:0] d, input s, output [7:0] o);"]
    out += [f"reg [7:0] v{i};" for i in range(n)]
    out.append("always @* begin")
    out += [f"  if (s) v{i} = d ^ 8'd{i % 256}; else v{i} = d;" for i in range(n)]
    out.append("end")
    out.append(folded(n))
    return out


def nbabits(n, _):
    out = [f"module top(input clk, input [7:0] d, input s, output reg [{n - 1}:0] y);",
           "always @(posedge clk) begin"]
    out += [f"  y[{i}] <= s ? d[{i % 8}] : y[{(i + 1) % n}];" for i in range(n)]
    out.append("end")
    return out


def words(n, _):
    out = [f"module top(input [7:0] d, output reg [{n - 1}:0] y);", f"reg [7:0] m [0:{n - 1}];", "always @* begin"]
    out += [f"  m[{i}] = d ^ 8'd{i % 256};" for i in range(n)]
    out += [f"  y[{i}] = m[{(i * 7 + 3) % n}][{i % 8}];" for i in range(n)]
    out.append("end")
    return out


def chain_bits(n, w):
    out = [f"module top(input [{w - 1}:0] s, input [7:0] d, output reg [{n - 1}:0] y);", "always @* begin",
           "  y = 0;"]
    for i in range(n):
        out.append(f"  {'else ' if i else ''}if (s == {w}'d{i}) y[{i}] = d[{i % 8}];")
    out.append("end")
    return out


def folded(n):
    return "assign o = " + " ^ ".join(f"v{i}" for i in range(0, n, max(1, n // 64))) + ";"


def chain_vars(n, w):
    out = [f"module top(input [{w - 1}:0] s, input [7:0] d, output [7:0] o);"]
    out += [f"reg [7:0] v{i};" for i in range(n)]
    out.append("always @* begin")
    out += [f"  v{i} = 8'd0;" for i in range(n)]
    for i in range(n):
        out.append(f"  {'else ' if i else ''}if (s == {w}'d{i}) v{i} = d ^ 8'd{i % 256};")
    out.append("end")
    out.append(folded(n))
    return out


def chain_ff_vars(n, w):
    out = [f"module top(input clk, input [{w - 1}:0] s, input [7:0] d, output [7:0] o);"]
    out += [f"logic [7:0] v{i};" for i in range(n)]
    out.append("always_ff @(posedge clk) begin")
    for i in range(n):
        out.append(f"  {'else ' if i else ''}if (s == {w}'d{i}) v{i} <= d ^ 8'd{i % 256};")
    out.append("end")
    out.append(folded(n))
    return out


def case_vars(n, w):
    out = [f"module top(input [{w - 1}:0] s, input [7:0] d, output [7:0] o);"]
    out += [f"reg [7:0] v{i};" for i in range(n)]
    out.append("always @* begin")
    out += [f"  v{i} = 8'd0;" for i in range(n)]
    out.append("  case (s)")
    out += [f"    {w}'d{i}: v{i} = d ^ 8'd{i % 256};" for i in range(n)]
    out += ["  endcase", "end", folded(n)]
    return out


def case_bits(n, w):
    out = [f"module top(input [{w - 1}:0] s, input [7:0] d, output reg [{n - 1}:0] y);", "always @* begin",
           "  y = 0;", "  case (s)"]
    out += [f"    {w}'d{i}: y[{i}] = d[{i % 8}];" for i in range(n)]
    out += ["  endcase", "end"]
    return out


SHAPES = {"elsif": chain, "elsif_ff": chain_ff, "case": case, "nested": nested, "nestcase": nestcase, "seq": seq,
          "bits": bits, "vars": variables, "nbabits": nbabits, "words": words, "elsif_bits": chain_bits,
          "elsif_vars": chain_vars, "elsif_ff_vars": chain_ff_vars, "case_vars": case_vars,
          "case_bits": case_bits}


def main():
    if len(sys.argv) == 2 and sys.argv[1] in ("--help", "-h"):
        sys.stdout.write(__doc__)
        return 0
    if len(sys.argv) != 3 or sys.argv[1] not in SHAPES or not sys.argv[2].isdigit() or int(sys.argv[2]) < 1:
        sys.stderr.write(__doc__)
        return 2
    n = int(sys.argv[2])
    lines = SHAPES[sys.argv[1]](n, max(1, n.bit_length()))
    sys.stdout.write("\n".join(lines + ["endmodule", ""]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
