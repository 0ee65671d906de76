// Nested modules: an inner module sees the names of the module it is nested in, is
// instantiated before and after its declaration, and a nested module of the same name as
// another unit's nested module stays apart.
module zr_nest_outer (input logic clk, output logic [7:0] q);
  localparam int W = 8;
  typedef logic [W-1:0] word_t;
  zr_nest_inner u_a (.clk, .o(q));
  module zr_nest_inner (input logic clk, output word_t o);
    word_t r = '0;
    always_ff @(posedge clk) r <= r + W;
    assign o = r;
  endmodule
  word_t side;
  zr_nest_inner u_b (.clk(clk), .o(side));
endmodule

module zr_nest_other;
  module zr_nest_inner;
    logic only_here;
  endmodule
  zr_nest_inner u ();
  initial $display(u.only_here);
endmodule
