// Event controls of every form: a plain and a hierarchical event name, @* and @(*) with and
// without spaces, edges of each kind with iff guards, or and comma lists mixed and grouped,
// a sequence instance and a named sequence as events, expressions as events, and delay
// controls of numbers, reals, time literals, parameters and min:typ:max values.
module q4_eef_top;
  logic clk, rst, en, d, q;
  logic [1:0] bus;
  event e1;
  localparam int D = 3;
  localparam realtime T = 1.5ns;
  sequence s_rise;
    @(posedge clk) !d ##1 d;
  endsequence
  always @(e1) q = d;
  always @q4_eef_top.e1 q = ~d;
  always @ * q = d & en;
  always @( * ) q = d | en;
  always @(posedge clk iff en or negedge rst) q <= d;
  always @(edge clk, posedge rst iff !en) q <= ~d;
  always @((posedge clk) or (negedge rst)) q <= 1'b0;
  always @(bus[0] or bus[1], d iff en) q = ^bus;
  always @(s_rise) q = 1'b1;
  always @s_rise q = 1'b0;
  always @(bus or d) q = d;
  always @(posedge bus[1] iff (d == 1'b1)) q = 1'b1;
  initial begin
    #D q = 0;
    #(D) q = 1;
    #1.25 q = 0;
    #10ps q = 1;
    #T q = 0;
    #(1:2:3) q = 1;
    #(D + 1) q = 0;
    #1step q = 1;
    @(e1 or posedge clk) q = 0;
    @(negedge clk iff rst, bus) ;
    -> e1;
  end
endmodule
