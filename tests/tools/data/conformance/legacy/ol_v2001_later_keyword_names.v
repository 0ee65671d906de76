// nosv: names below are SystemVerilog keywords
module ol_v2k_kwnames (input logic, input bit, output reg int);
  reg [7:0] byte;
  wire interface, do, final, uwire, alias, string, chandle, bind, assert, property, sequence;
  reg clocking, context, cover, dist, export, extern, forkjoin, iff, import, inside, intersect;
  reg join_any, join_none, local, modport, new, null, packed, pure, rand, randc, ref, solve;
  reg static, super, tagged, this, throughout, timeprecision, timeunit, type, typedef, union, var;
  reg virtual, wait_order, with, within, shortreal, enum, struct, expect, constraint, before;
  always @* int = logic | bit;
  assign interface = 1, do = 0, final = 1, uwire = 0, alias = 1, string = 0;
  initial byte = 8'hA5;
endmodule
module ol_v2k_kwnames_tb;
  reg a, b;
  wire y;
  ol_v2k_kwnames u (.logic(a), .bit(b), .int(y));
  initial begin
    a = 0; b = 1;
    #1 if (y !== 1) $display("FAILED");
    else $display("PASSED");
  end
endmodule
