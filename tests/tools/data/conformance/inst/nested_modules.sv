// A module declared inside another, instantiated there and seeing the outer names.
module in_outer (input logic a, output logic y);
  logic shared = 1'b1;
  module in_inner (input logic i, output logic o);
    assign o = i & shared;
  endmodule
  in_inner u (.i(a), .o(y));
endmodule
