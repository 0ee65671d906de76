// Constant system functions in parameters, localparams, ranges and replication counts: the
// math functions on reals, conversions between reals, integers and bits, $clog2 of edge
// values, and $signed and $unsigned, with the results checked at run time.
module zy_const_system_functions #(parameter DEPTH = 33, parameter real VREF = 2.0)
                                  (input [$clog2(DEPTH)-1:0] addr, output [$rtoi(VREF * 2.5):0] y);
  localparam real ROOT = $sqrt(VREF);
  localparam real LOG = $ln(1.0) + $log10(100.0);
  localparam real TRIG = $sin(0.0) + $cos(0.0) + $atan2(0.0, 1.0) + $hypot(3.0, 4.0);
  localparam real ROUNDS = $floor(-1.5) + $ceil(1.2) + $pow(2.0, 3.0) + $exp(0.0);
  localparam integer WHOLE = $rtoi(ROOT * 10.0);
  localparam real BACK = $itor(WHOLE) / 10.0;
  localparam [63:0] IMAGE = $realtobits(0.5);
  localparam real FROM_IMAGE = $bitstoreal(IMAGE);
  localparam signed [7:0] SNEG = $signed(8'hf0);
  localparam [7:0] UNEG = $unsigned(-8'sd16);
  localparam C0 = $clog2(0), C1 = $clog2(1), C2 = $clog2(2), C3 = $clog2(3), CBIG = $clog2(32'hffff_ffff);
  assign y = {($rtoi(VREF * 2.5) + 1){addr[0]}};
  wire [C3:0] two_bits;
  initial begin
    if (WHOLE !== 14 || BACK != 1.4 || LOG != 2.0 || TRIG != 7.0) $display("FAILED 1");
    if (ROUNDS != 9.0 || FROM_IMAGE != 0.5 || IMAGE !== 64'h3fe0_0000_0000_0000) $display("FAILED 2");
    if (SNEG !== -8'sd16 || UNEG !== 8'd240) $display("FAILED 3");
    if (C0 !== 0 || C1 !== 0 || C2 !== 1 || C3 !== 2 || CBIG !== 32) $display("FAILED 4");
    $display("PASSED");
  end
endmodule
