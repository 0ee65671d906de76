// Constant functions declared in the module body and called in the header's port ranges and
// parameter defaults, a constant function calling another, typed header parameters with real
// and integer values overridden by instances, and a specparam used in a continuous delay.
module zy_tf_cfh_sized #(parameter integer N = 9, parameter real SCALE = 0.5,
                         parameter [31:0] AW = bits_for(N))
                        (input [bits_for(N)-1:0] addr, output [width_of(N, 2)-1:0] y);
  function integer bits_for(input integer v);
    integer k;
    begin
      bits_for = 1;
      for (k = 2; k < v; k = k * 2) bits_for = bits_for + 1;
    end
  endfunction
  function integer width_of(input integer v, input integer mult);
    width_of = bits_for(v) * mult;
  endfunction
  specparam tPD = 2;
  assign #(tPD) y = {2{addr}};
  initial #1 if (AW != bits_for(N) || SCALE <= 0.0) $display("FAILED");
endmodule

module zy_tf_constfn_header_ranges;
  wire [3:0] a4;
  wire [7:0] y8;
  wire [4:0] a5;
  wire [9:0] y10;
  zy_tf_cfh_sized u9 (.addr(a4), .y(y8));
  zy_tf_cfh_sized #(.N(17), .SCALE(2.5)) u17 (.addr(a5), .y(y10));
  zy_tf_cfh_sized #(3, 1.0e-3) u3 (.addr(a4[1:0]), .y(y8[3:0]));
  initial #3 $display("PASSED");
endmodule
