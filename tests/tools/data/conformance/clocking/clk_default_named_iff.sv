// A clocking block clocked on an edge qualified by iff, one clocked on any change of the
// clock, a default clocking chosen by naming an earlier block, and cycle delays and drives
// through it (an assertion takes its clock from it).
module clk_dn_top (input logic clk, en, a, output logic b);
  clocking cbe @(posedge clk iff en);
    input a;
    output b;
  endclocking
  clocking cbs @(clk);
    input #1step a;
  endclocking
  default clocking cbe;
  initial begin
    ##1 cbe.b <= 1'b1;
    @(cbs) if (cbs.a) ##2 cbe.b <= cbe.a;
    repeat (3) ##1;
  end
  a_ck : assert property (a |=> cbe.a);
endmodule
