// Assertion control with $assertcontrol's control and assertion type arguments, and the
// shorthand tasks given levels and scopes, around a module's concurrent assertions.
module r44_ac_dut (input logic clk, a, b);
  a_ab: assert property (@(posedge clk) a |=> b);
  c_ab: cover property (@(posedge clk) a ##1 b);
endmodule
module r44_ac_top;
  logic clk, a, b;
  r44_ac_dut u (clk, a, b);
  localparam int LOCK = 1, UNLOCK = 2, ON = 3, OFF = 4, KILL = 5;
  localparam int CONCURRENT = 1, SIMPLE_IMM = 2, COVER = 8;
  initial begin
    $assertcontrol(OFF, CONCURRENT | SIMPLE_IMM, 7, 0, u);
    $assertcontrol(ON);
    $assertcontrol(LOCK, COVER, 31, 1, u.c_ab);
    $assertoff(0, u);
    $asserton(1, u.a_ab);
    $assertkill;
    $assertpassoff(0, u);
    $assertfailon;
    $assertnonvacuouson(0);
    $assertvacuousoff(1, u);
  end
endmodule
