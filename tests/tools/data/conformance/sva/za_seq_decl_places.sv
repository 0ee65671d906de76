// Sequence and property declarations in generate blocks, programs and interfaces, event
// formals with edge defaults, and instances reached by generate-block names.
module za_seq_decl_places #(parameter bit USE_NEG = 0) (input logic clk, a, b);
  sequence za_s_ev(event e = posedge clk, x = a);
    @(e) x ##1 b;
  endsequence
  if (USE_NEG) begin : za_g_sel
    sequence za_s_local;
      @(negedge clk) a ##1 !a;
    endsequence
  end else begin : za_g_sel
    sequence za_s_local;
      @(posedge clk) a ##1 !a;
    endsequence
  end
  for (genvar i = 0; i < 2; i++) begin : za_g_rep
    property za_p_count;
      @(posedge clk) a |-> ##[1:i+1] b;
    endproperty
    assert property (za_p_count);
  end
  assert property (za_s_ev());
  assert property (za_s_ev(negedge clk));
  assert property (za_s_ev(.x(!b)));
  cover property (za_g_sel.za_s_local);
  cover property (za_g_rep[1].za_p_count);
endmodule
program za_seq_prog (input logic clk, req);
  sequence za_s_req;
    @(posedge clk) req [*2];
  endsequence
  initial begin
    wait (za_s_req.triggered);
    $display("two requests");
  end
  cover property (za_s_req);
endprogram
