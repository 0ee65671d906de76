// A localparam needs its value.
module m #(localparam P) (); endmodule
