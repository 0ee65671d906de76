// hdlx2: -m v2001
// Declarations in Verilog 2000: strengths, initial values, parameters of generate blocks.
module one_strength(input a);
  wire (strong0) w = a;
endmodule
module some_initialised(input a);
  wire x = a, y;
endmodule
module param_in_generate;
  generate if (1) begin : g
    parameter P = 1, Q = 2;
  end endgenerate
endmodule
