// Clocking blocks with default input #1step output #0, inout signals, per-signal skews with
// edges, and hierarchical expressions as clocking signals.
module za_clk_leaf (input logic clk);
  logic [3:0] state;
  logic ready;
endmodule
module za_clk_default_skews_inout (input logic clk, inout wire [7:0] bus, input logic [3:0] rd, output logic [3:0] wr);
  za_clk_leaf u_leaf (.clk(clk));
  logic en;
  clocking za_cb_main @(posedge clk);
    default input #1step output #0;
    inout bus;
    input rd;
    output negedge wr;
    input #2 output #1 en;
    input za_st = u_leaf.state;
    input za_rdy = u_leaf.ready, za_low = rd[1:0];
    input posedge #0 za_cat = {rd, wr};
  endclocking
  clocking za_cb_steps @(negedge clk);
    default input #1ns output #2ns;
    input #1step rd;
    output #(3) wr;
  endclocking
  initial begin
    @(za_cb_main);
    za_cb_main.bus <= 8'hff;
    za_cb_main.wr <= 4'h3;
    if (za_cb_main.za_st == 4'd2 && za_cb_main.za_rdy) za_cb_main.en <= 1'b1;
    @(za_cb_steps) za_cb_steps.wr <= za_cb_steps.rd;
  end
endmodule
