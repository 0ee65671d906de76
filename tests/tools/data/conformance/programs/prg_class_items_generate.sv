// Program items: a class, a typedef, a covergroup, a generate block, a continuous
// assignment and assertions on program signals, in a parameterised program.
program k45_prg_items #(parameter int N = 3) (input logic clk, input logic [N-1:0] req);
  typedef logic [N-1:0] vec_t;
  class k45_tracker;
    vec_t last;
    function void note(vec_t v);
      last = v;
    endfunction
  endclass
  k45_tracker tr = new();
  wire any = |req;
  covergroup cg_req @(posedge clk);
    coverpoint req;
  endgroup
  cg_req cov = new();
  for (genvar i = 0; i < N; i++) begin : g_bit
    a_known: assert property (@(posedge clk) !$isunknown(req[i]));
  end
  initial forever @(posedge clk) if (any) tr.note(req);
endprogram
