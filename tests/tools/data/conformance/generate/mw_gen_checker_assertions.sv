// Generate loops and conditionals holding assertions: in a checker, a loop of labelled
// assertions and a conditional cover; in a module, a loop of blocks each with an always_ff
// and a local variable, a covergroup and its instance, a property and its assertion.
checker mw_gca_check (input logic a, input logic clk);
  for (genvar i = 0; i < 2; i++) begin : g
    held: assert property (@(posedge clk) a |=> a);
  end
  if (1) begin : c
    cover property (@(posedge clk) a);
  end
endchecker

module mw_gen_checker_assertions (input logic clk, input logic [3:0] a);
  mw_gca_check chk (a[0], clk);
  for (genvar i = 0; i < 4; i++) begin : g
    always_ff @(posedge clk) begin : p
      logic r;
      r <= a[i];
    end
    covergroup cg @(posedge clk);
      coverpoint a[i];
    endgroup
    cg cg_inst = new;
    property stable_p;
      @(posedge clk) a[i] |=> a[i];
    endproperty
    ap: assert property (stable_p);
  end
endmodule
