module sv_assert_forms (input logic clk, a, b);
  property p; @(posedge clk) a |-> b; endproperty
  as1: assume property (p);
  co1: cover property (p);
  re1: restrict property (@(posedge clk) a || !a);
  cs1: cover sequence (@(posedge clk) a ##1 b);
  as2: assert property (p) else $error("p failed");
  as3: assert property (p) $info("ok"); else $warning("bad");
  always @(posedge clk) begin
    ap: assert property (a |-> b);
    if (a) begin
      im1: assert (b) else $fatal(1, "b low");
      im2: assume (a);
      im3: cover (a && b);
    end
    d0: assert #0 (a || b);
    df: assert final (a || !a);
  end
  initial begin
    expect (@(posedge clk) a ##1 b) else $error("expect failed");
  end
endmodule
