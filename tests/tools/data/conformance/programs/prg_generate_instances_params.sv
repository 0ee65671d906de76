// Programs instantiated in a generate loop with a parameter by name and in a conditional
// block by position, each ending the run with $exit by parameter and reporting in final.
module k45q3_top;
  logic clk;
  logic [7:0] d;
  for (genvar i = 0; i < 2; i++) begin : g
    k45q3_prog #(.ID(i)) p (.clk(clk), .d(d));
  end
  if (1) begin : single
    k45q3_prog p1 (clk, d);
  end
endmodule
program automatic k45q3_prog #(parameter int ID = 0) (input logic clk, input logic [7:0] d);
  int seen [$];
  initial begin
    repeat (3) @(posedge clk) seen.push_back(d + ID);
    if (ID == 1) $exit;
  end
  final $display("%0d saw %p", ID, seen);
endprogram
