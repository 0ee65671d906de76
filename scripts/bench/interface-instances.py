#!/usr/bin/env python3
"""Writes a design of N lanes connected through interface instances (scripts/bench/
interface-instances.sh times its RTL elaboration).

Usage: python3 scripts/bench/interface-instances.py SHAPE N > FILE.sv

Shapes:
  instances  N lanes in a generate loop of top T, each an interface instance with a parameter
             and a clock port, a producer on its source modport and a consumer on its
             destination modport, both clocked by the interface's clock
  arrays     N / 4 groups, each an array of four interface instances bound element by element
             to a producer and whole to an array port of a consumer
"""
import sys

BUS = """interface bus_if #(parameter W = 8) (input logic clk);
  logic [W-1:0] data;
  logic valid;
  modport src (output data, valid, input clk);
  modport dst (input data, valid, clk);
endinterface
module prod (bus_if.src p, input logic [7:0] d);
  always_ff @(posedge p.clk) begin p.data <= d; p.valid <= |d; end
endmodule
"""


def instances(n):
    out = [BUS,
           "module cons (bus_if.dst p, output logic [7:0] q);",
           "  always_ff @(posedge p.clk) if (p.valid) q <= p.data ^ 8'h5a;",
           "endmodule",
           "module lane (input logic clk, input logic [7:0] d, output logic [7:0] q);",
           "  bus_if #(.W(8)) b (.clk(clk));",
           "  prod u_p (.p(b), .d(d));",
           "  cons u_c (.p(b), .q(q));",
           "endmodule",
           f"module T (input logic clk, input logic [{8 * n - 1}:0] d, output logic [{8 * n - 1}:0] q);",
           f"  for (genvar i = 0; i < {n}; i++) begin : g",
           "    lane l (.clk(clk), .d(d[8*i +: 8]), .q(q[8*i +: 8]));",
           "  end",
           "endmodule"]
    return out


def arrays(n):
    groups = max(1, n // 4)
    out = [BUS,
           "module cons4 (bus_if.dst p [4], output logic [7:0] q);",
           "  always_ff @(posedge p[0].clk) q <= p[0].data ^ p[1].data ^ p[2].data ^ p[3].data;",
           "endmodule",
           "module group4 (input logic clk, input logic [31:0] d, output logic [7:0] q);",
           "  bus_if #(.W(8)) b [4] (.clk(clk));",
           "  for (genvar k = 0; k < 4; k++) begin : e",
           "    prod u_p (.p(b[k]), .d(d[8*k +: 8]));",
           "  end",
           "  cons4 u_c (.p(b), .q(q));",
           "endmodule",
           f"module T (input logic clk, input logic [{32 * groups - 1}:0] d, output logic [{8 * groups - 1}:0] q);",
           f"  for (genvar i = 0; i < {groups}; i++) begin : g",
           "    group4 l (.clk(clk), .d(d[32*i +: 32]), .q(q[8*i +: 8]));",
           "  end",
           "endmodule"]
    return out


def main():
    if len(sys.argv) == 2 and sys.argv[1] in ("--help", "-h"):
        sys.stdout.write(__doc__)
        return 0
    if len(sys.argv) != 3 or sys.argv[1] not in ("instances", "arrays"):
        sys.stderr.write(__doc__)
        return 2
    print("\n".join({"instances": instances, "arrays": arrays}[sys.argv[1]](int(sys.argv[2]))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
