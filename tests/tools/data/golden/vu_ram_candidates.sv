// hdlx2: -m sv2017 --ram-candidates
// RAM candidacy with the defaults: a memory written under one clock edge and read
// continuously stays a candidate; a constant write index, a write in a for loop, a write
// under two edges, a two-dimensional packed vector and memories in a package, an
// interface or a function do not; a fill loop in initial keeps candidacy.
package mem_pkg;
  logic [7:0] pkg_mem [0:15];
endpackage
interface mem_if;
  logic [7:0] if_mem [0:15];
endinterface
module ram(input clk, input [3:0] wa, ra, input [7:0] d, output [7:0] q);
  reg [7:0] mem [0:15];
  always @(posedge clk) mem[wa] <= d;
  assign q = mem[ra];
endmodule
module ram_filled(input clk, input [3:0] wa, ra, input [7:0] d, output [7:0] q);
  reg [7:0] mem [0:15];
  integer i;
  initial for (i = 0; i < 16; i = i + 1) mem[i] = 8'h00;
  always @(posedge clk) mem[wa] <= d;
  assign q = mem[ra];
endmodule
module constant_index(input clk, input [3:0] ra, input [7:0] d, output [7:0] q);
  reg [7:0] mem [0:15];
  always @(posedge clk) mem[3] <= d;
  assign q = mem[ra];
endmodule
module loop_write(input clk, input [3:0] ra, input [7:0] d, output [7:0] q);
  reg [7:0] mem [0:15];
  integer i;
  always @(posedge clk) for (i = 0; i < 16; i = i + 1) mem[i] <= d;
  assign q = mem[ra];
endmodule
module two_clocks(input c1, c2, input [3:0] wa, ra, input [7:0] d, output [7:0] q);
  reg [7:0] mem [0:15];
  always @(posedge c1 or posedge c2) mem[wa] <= d;
  assign q = mem[ra];
endmodule
module packed_2d(input clk, input [1:0] wa, ra, input [7:0] d, output [7:0] q);
  logic [3:0][7:0] mem;
  always @(posedge clk) mem[wa] <= d;
  assign q = mem[ra];
endmodule
module in_function(input [3:0] a, output [7:0] q);
  function [7:0] lookup(input [3:0] i);
    reg [7:0] table_mem [0:15];
    lookup = table_mem[i];
  endfunction
  assign q = lookup(a);
endmodule
