// Unnamed generate blocks referenced by their implicit genblkN names: conditional blocks,
// case blocks and loop blocks numbered in order of appearance, with the number skipping a
// name already taken by a declaration.
module ge_genblk_refs #(parameter int N = 2, parameter bit C = 1);
  if (C) begin
    logic a;
  end
  if (!C) begin
    logic b;
  end else begin
    logic c;
  end
  case (N)
    1: begin logic d; end
    default: begin logic e; end
  endcase
  logic genblk5;
  for (genvar i = 0; i < N; i++) begin : named_loop
    logic f;
  end
  if (N > 1) begin
    logic g;
  end
  initial begin
    genblk1.a = 1;
    genblk2.c = 0;
    genblk3.e = 1;
    named_loop[1].f = 0;
    genblk05.g = 1;
  end
endmodule
