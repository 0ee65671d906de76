// Generate block names of a child instance named from its parent: an unnamed block by its
// genblk name, a loop element with a parameter index, and a case branch label.
module zw_g9_child #(parameter int N = 3) (input logic [N-1:0] d);
  if (N > 2) begin
    logic [N-1:0] held;
    assign held = d;
  end
  for (genvar i = 0; i < N; i++) begin : lane
    logic bit_i;
    assign bit_i = d[i];
  end
  case (N)
    3: begin : three logic marker = 1'b1; end
    default: begin : other logic marker = 1'b0; end
  endcase
endmodule
module zw_g9_parent;
  localparam int LAST = 2;
  logic [2:0] d = 3'b101;
  zw_g9_child #(.N(3)) c (.d(d));
  wire [2:0] h = c.genblk1.held;
  wire l = c.lane[LAST].bit_i;
  wire m = c.three.marker;
  initial $display("%b", zw_g9_parent.c.lane[0].bit_i);
endmodule
