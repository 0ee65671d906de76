// hdlx2: -m v2001
// An unpacked dimension given by its size alone is SystemVerilog; Verilog 2001 needs a range,
// and an instance array takes one range.
module leaf;
endmodule

module sized;
  reg mem [4];
  wire [7:0] bus [0:1][2];
  reg ok [0:3];
  integer slots [0:7];
  leaf cells [3] ();
  leaf grid [0:1][0:1] ();
  leaf row [0:1] ();
endmodule
