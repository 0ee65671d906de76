// Event expressions: comma and or lists, iff guards on edges and levels, edge on a vector bit,
// parenthesised nesting, @* and @(*), an event without parentheses and a hierarchical event.
module pc_event_exprs (input logic clk, rst_n, en, input logic [3:0] v);
  event local_ev;
  logic q, r;
  always @(posedge clk, negedge rst_n) q <= rst_n ? en : 0;
  always @(posedge clk iff en or negedge rst_n) r <= v[0];
  always @(edge v[1] or (posedge v[2] iff rst_n)) r <= ~r;
  always @* q = r & en;
  always @(*) begin r = q | v[3]; end
  initial begin
    @local_ev;
    @(pc_event_exprs.local_ev);
    @((posedge clk) or (negedge clk));
    @(v or en);
  end
  initial #1 -> local_ev;
endmodule
