// Parameters given the unbounded value '$', tested with $isunbounded in generate
// conditions and used as open range bounds in a checker-like module.
module zt_dt_unbounded_params #(parameter int MAX = $, parameter int MIN = 1);
  localparam bit OPEN = $isunbounded(MAX);
  logic clk, a, b;
  generate
    if ($isunbounded(MAX)) begin : open_end
      property p_eventually; @(posedge clk) a |-> ##[MIN:$] b; endproperty
      assert property (p_eventually);
    end else begin : closed
      property p_within; @(posedge clk) a |-> ##[MIN:MAX] b; endproperty
      assert property (p_within);
    end
  endgenerate
endmodule

module zt_dt_unbounded_params_top;
  zt_dt_unbounded_params u_open ();
  zt_dt_unbounded_params #(.MAX(4)) u_closed ();
endmodule
