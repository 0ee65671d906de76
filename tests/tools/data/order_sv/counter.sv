module counter (input logic clk, output types_pkg::byte_t count);
  always_ff @(posedge clk) count <= count + 1'b1;
endmodule
