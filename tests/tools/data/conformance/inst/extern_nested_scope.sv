// An extern module whose definition takes its header through '(.*)', and nested
// modules reading parameters and nets of the module around them.
extern module ens_adder #(parameter int W = 4) (input logic [W-1:0] a, b, output logic [W:0] s);
module ens_adder (.*);
  assign s = a + b;
endmodule
module ens_top;
  localparam int OUTER = 3;
  logic [3:0] a, b;
  logic [4:0] s;
  wire shared = 1'b1;
  ens_adder #(.W(4)) add (.*);
  module ens_inner;
    localparam int TWICE = OUTER * 2;
    wire copy = shared;
  endmodule
  ens_inner inner ();
endmodule
