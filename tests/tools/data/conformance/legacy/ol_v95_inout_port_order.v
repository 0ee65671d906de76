// mode: v95
module ol_v95_bidir (data, oe, din, dout);
  inout [7:0] data;
  input oe;
  input [7:0] din;
  output [7:0] dout;
  wire [7:0] dout;
  assign data = oe ? din : 8'bz;
  assign dout = data;
endmodule
module ol_v95_bidir_tb;
  wire [7:0] bus, seen;
  reg oe;
  reg [7:0] d, ext;
  reg ext_oe;
  assign bus = ext_oe ? ext : 8'bz;
  ol_v95_bidir u (bus, oe, d, seen);
  initial begin
    oe = 1; ext_oe = 0; d = 8'h5C;
    #1 if (seen !== 8'h5C) $display("FAILED drive out");
    oe = 0; ext_oe = 1; ext = 8'hC5;
    #1 if (seen !== 8'hC5) $display("FAILED drive in");
    $display("PASSED");
  end
endmodule
