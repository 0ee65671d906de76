// Functions, tasks, typedefs, parameters and always blocks declared inside generate blocks
// and called through the block's name from outside.
module mw_gen_functions_in_blocks #(parameter int N = 2) (input logic clk, input logic [7:0] d, output logic [7:0] q [N]);
  for (genvar i = 0; i < N; i++) begin : unit_
    localparam int SHIFT = i + 1;
    typedef logic [7:0] byte_t;
    function automatic byte_t rot(byte_t x);
      return {x[SHIFT-1:0], x[7:SHIFT]};
    endfunction
    task automatic clear(output byte_t x);
      x = '0;
    endtask
    always_ff @(posedge clk) q[i] <= rot(d);
  end
  logic [7:0] peek;
  always_comb peek = unit_[N-1].rot(d);
  initial unit_[0].clear(peek);
endmodule
