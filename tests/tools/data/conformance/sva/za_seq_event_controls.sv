// Named sequences as event controls of procedures and statements, with arguments, and
// sequences of clocking-block names.
module za_seq_event_controls (input logic clk, a, b, input logic [3:0] v);
  clocking za_cb @(posedge clk);
    input a, b, v;
  endclocking
  sequence za_s_pair(x, y);
    @(posedge clk) x ##1 y;
  endsequence
  sequence za_s_cb;
    @(za_cb) za_cb.a ##[1:2] za_cb.v == 4'd7;
  endsequence
  int n;
  always @(za_s_pair(a, b)) n++;
  initial begin
    @(za_s_pair(b, !a)) n = 0;
    @(za_s_cb);
    wait (za_s_pair(a, a).triggered) n += 2;
  end
  always @(za_s_cb or negedge clk) n--;
endmodule
