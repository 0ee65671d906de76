// Names into the blocks of a generate loop by index: from outside the loop, from a later
// iteration into an earlier one, and down through an instance in the block.
module zw_g4_cell(input logic d, output logic q);
  assign q = ~d;
endmodule
module zw_g4_chain #(parameter int N = 4) (input logic d, output logic q);
  for (genvar i = 0; i < N; i++) begin : st
    logic n;
    if (i == 0) begin : first
      zw_g4_cell u (.d(d), .q(n));
    end else begin : rest
      zw_g4_cell u (.d(st[i-1].n), .q(n));
    end
  end
  assign q = st[N-1].n;
  wire probe = st[2].rest.u.q;
  wire head = st[0].first.u.q;
endmodule
