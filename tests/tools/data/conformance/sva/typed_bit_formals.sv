// Property and sequence formals typed bit, logic vectors and int with defaults, and let declarations without arguments.
module ze_typed_formals (input logic clk, a, b, input logic [3:0] d);
  let both = a && b;
  let nib_zero = d == 4'h0;
  sequence s_val(logic [3:0] v, bit en = 1'b1, int n = 1);
    en && d == v ##n d != v;
  endsequence
  property p_gate(bit g = 1'b1, logic [3:0] lim = 4'hf);
    @(posedge clk) g && both |-> d <= lim;
  endproperty
  assert property (p_gate());
  assert property (p_gate(.lim(4'h7)));
  cover property (@(posedge clk) s_val(4'h3) or s_val(4'h4, a, 2));
  assert property (@(posedge clk) nib_zero |=> !nib_zero || both);
endmodule
