// Tasks and functions declared in generate blocks and called by hierarchical names from
// outside the loop, localparams of each iteration, and conditional generates without
// begin-end around a single item.
module zy_gen_tasks_functions #(parameter N = 3, parameter USE_INV = 0) (input [N-1:0] a, output [N-1:0] y);
  genvar g;
  generate
    for (g = 0; g < N; g = g + 1) begin : lane
      localparam [3:0] ID = g + 1;
      reg [3:0] hits;
      function [3:0] tag(input [3:0] base);
        tag = base + ID;
      endfunction
      task hit;
        hits = hits + 1;
      endtask
      initial hits = 0;
      if (USE_INV) assign y[g] = ~a[g];
      else assign y[g] = a[g];
    end
  endgenerate
  if (N > 2) wire spare = a[2];
  else wire spare = 1'b0;
  initial begin
    #1;
    lane[1].hit;
    lane[1].hit;
    if (lane[1].hits !== 4'd2 || lane[2].tag(4'd1) !== 4'd4) $display("FAILED");
    if (lane[0].ID !== 4'd1) $display("FAILED id");
    $display("PASSED");
  end
endmodule
