// A clocking block's signal named as a statement is not a task call. Drives, waits and
// cycle delays through the block stay valid.
module c38_clocking_members_clean(input logic clk, input logic a);
  logic b;
  clocking cbk @(posedge clk);
    input a;
    output b;
  endclocking
  initial begin
    cbk.b <= 1'b1;
    @(cbk);
    @(cbk.a);
    ##1 cbk.b <= a;
    wait (cbk.a);
  end
endmodule
module neg_c38_clocking_member_enable(input logic clk, input logic a);
  logic b;
  clocking cbk @(posedge clk);
    input a;
    output b;
  endclocking
  initial begin
    cbk.a;
    cbk.b;
  end
endmodule
