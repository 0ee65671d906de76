module sv_local_args (input logic clk, valid, input logic [7:0] din, dout);
  sequence s_capture(local input logic [7:0] v);
    valid ##1 dout == v;
  endsequence
  property p_pipe;
    logic [7:0] x;
    @(posedge clk) (valid, x = din) |-> ##2 dout == x;
  endproperty
  property p_count;
    int n;
    @(posedge clk) (valid, n = 0) ##1 (valid, n++) [*2] |-> n == 2;
  endproperty
  sequence s_arg(logic sig, int cycles); sig ##cycles !sig; endsequence
  property p_typed(logic en, untyped t); @(posedge clk) en |-> t; endproperty
  a1: assert property (p_pipe);
  a2: assert property (p_count);
  a3: cover property (@(posedge clk) s_arg(valid, 2));
  a4: assert property (p_typed(valid, din != 0));
  a5: cover property (@(posedge clk) s_capture(din));
endmodule
