// hdlx2: -m sv2017 --set veri_allow_ram_with_constant_index=1 --set veri_allow_any_ram_in_loop=1 --set veri_allow_asynchronous_ram=1 --set veri_allow_2d_packed_ram=1 --ram-candidates
// The same memories with the runtime variables that allow a constant index, a loop, two
// edges and two-dimensional packed vectors: only the package, interface and function
// memories stay out.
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
