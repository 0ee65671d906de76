// An instance named like its module with .name connections, parameters overridden in order,
// by name and with a named override left empty, a parameter depending on an earlier one,
// and names reaching up the hierarchy by module name and down from the top of each tree.
module mw_unm_alu (output logic [7:0] alu_out, output logic zero, input logic [7:0] ain, bin,
                   input logic [2:0] opcode);
  assign alu_out = opcode[0] ? ain + bin : ain - bin;
  assign zero = alu_out == 0;
endmodule

module mw_unm_vdff (out, in, clk);
  parameter size = 5, delay = 1;
  parameter word_size = 32, memory_size = word_size * 4096;
  output [size-1:0] out;
  input [size-1:0] in;
  input clk;
  reg [size-1:0] out;
  always @(posedge clk) #delay out = in;
endmodule

module mw_unm_a; integer i; mw_unm_b a_b1 (); endmodule
module mw_unm_b; integer i; mw_unm_c b_c1 (); mw_unm_c b_c2 (); initial #10 b_c1.i = 2; endmodule
module mw_unm_c; integer i; initial begin i = 1; mw_unm_b.i = 1; end endmodule
module mw_unm_d;
  integer i;
  mw_unm_b d_b1 ();
  initial begin
    mw_unm_a.i = 1;
    mw_unm_d.i = 5;
    mw_unm_a.a_b1.i = 2;
    mw_unm_d.d_b1.i = 6;
    mw_unm_a.a_b1.b_c1.i = 3;
    mw_unm_d.d_b1.b_c1.i = 7;
  end
endmodule

module mw_upward_names_overrides (input logic [7:0] a, b, input logic [2:0] opcode, output logic [7:0] alu_out,
                                  output logic zero);
  wire [9:0] wa, wb;
  wire [4:0] wc, wd, we;
  logic clk;
  mw_unm_alu mw_unm_alu (.alu_out, .zero, .ain(a), .bin(b), .opcode);
  mw_unm_vdff #(10, 15) mod_a (.out(wa), .in(wb), .clk(clk));
  mw_unm_vdff #(.delay(12)) mod_b (.out(wc), .in(wd), .clk(clk));
  mw_unm_vdff #(.size(5), .delay()) mod_c (.out(we), .in(wd), .clk(clk));
  mw_unm_a top_a ();
  mw_unm_d top_d ();
endmodule
