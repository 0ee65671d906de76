// Shadowed by arith_add.sv when .sv is searched first.
module arith_add (input x, output y);
  nonsense_here!;
endmodule
