// hdlx2: -m v2001
// Several packed dimensions are a SystemVerilog form: a warning in Verilog 2000.
module neg_packed_dims_v2001;
  reg [1:0][3:0] r;
  wire [1:0][1:0] w;
  reg [3:0] memory [1:0];
  wire [7:0] bus;
endmodule
