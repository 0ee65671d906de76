// A checker nested in a module and declared below the instances that name it: instances in
// always blocks with named, positional and .name connections, one at module level, and a
// formal typed by a typedef of the module.
module zw_k7_top(input logic clk, input logic [3:0] v, input logic en);
  typedef logic [3:0] nib_t;
  always @(posedge clk) zw_k7_chk named (.d(v), .on(en), .clk(posedge clk));
  always @(posedge clk) zw_k7_chk by_pos (v, en, posedge clk);
  always_ff @(posedge clk) begin
    logic on;
    on = en;
    zw_k7_chk dot_name (.d(v), .on, .clk(posedge clk));
  end
  zw_k7_chk at_top (.d(v), .on(en), .clk(posedge clk));
  checker zw_k7_chk(nib_t d, logic on, event clk);
    a_on: assert property (@clk on |-> d != '0);
  endchecker
endmodule
