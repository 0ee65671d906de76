// Never instantiated by the design: must not be read.
module core_unused_fifo #(parameter int D = 4) (input logic clk, output logic full);
  this_would_not_analyse here;
endmodule
