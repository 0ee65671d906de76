// Round-robin arbiter over N requesters.
module ba_arb #(parameter int N = 4) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic [N-1:0] req,
  output logic [N-1:0] gnt
);
  logic [$clog2(N)-1:0] last;
  always_comb begin
    gnt = '0;
    for (int k = 1; k <= N; k++) begin
      automatic int idx = (int'(last) + k) % N;
      if (gnt == '0 && req[idx]) gnt[idx] = 1'b1;
    end
  end
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) last <= '0;
    else for (int i = 0; i < N; i++) if (gnt[i]) last <= i[$clog2(N)-1:0];
endmodule
