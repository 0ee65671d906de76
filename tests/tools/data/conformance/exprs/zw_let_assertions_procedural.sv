// let used in concurrent and immediate assertions, in a sequence, in a procedural if and
// loop condition, and in a case item.
module zw_l3_top(input logic clk, rst, input logic [3:0] cnt, input logic req, gnt);
  let busy = req && !gnt;
  let at_limit(c, lim = 4'd9) = c >= lim;
  let in_range(logic [3:0] c) = c inside {[4'd1:4'd8]};
  sequence s_wait; busy [*1:3] ##1 gnt; endsequence
  a_wait: assert property (@(posedge clk) disable iff (rst) req |-> s_wait);
  a_lim: assert property (@(posedge clk) at_limit(cnt) |=> cnt == 4'd0);
  always_comb begin
    if (busy) assert (!gnt);
    a_range: assert final (in_range(cnt) || cnt == 0 || at_limit(cnt, 4'd9));
  end
  int n;
  always @(posedge clk) begin
    n = 0;
    while (!at_limit(n[3:0], 4'd3)) n++;
    case (1'b1)
      busy: n = 5;
      in_range(cnt): n = 6;
      default: ;
    endcase
  end
endmodule
