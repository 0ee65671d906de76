module fifo #(parameter int DEPTH = 4) (input logic clk, input logic [7:0] d, output logic [7:0] q);
  localparam int AW = util_pkg::clog2(DEPTH);
  logic [7:0] mem [DEPTH];
  logic [AW-1:0] wp;
  always_ff @(posedge clk) begin
    mem[wp] <= d;
    wp <= wp + 1'b1;
  end
  assign q = mem[wp];
endmodule
