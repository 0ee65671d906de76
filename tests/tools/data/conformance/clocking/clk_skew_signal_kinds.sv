// Clocking blocks with every signal form: default skews, per-signal skews of time, a real
// and an edge, an input-output pair, inouts, hierarchical and expression signals, a block
// clocked on both edges holding a property and a sequence, synchronous drives with cycle
// delays, and a program using its interface's blocks through a modport.
interface clk_sk_if (input logic clk);
  logic a, b, c, h;
  logic [7:0] d;
  clocking cb @(posedge clk);
    default input #1step output #2;
    input a;
    output #1 b;
    inout c;
    input #0 d;
    output negedge h;
  endclocking
  clocking cbn @(negedge clk);
    input #1ps a, d;
    output #(1.5) b;
    input posedge c;
    input #1 output #2 h;
  endclocking
  modport tb (clocking cb, clocking cbn, input clk);
endinterface

module clk_sk_top;
  logic clk = 0;
  logic sig;
  always #5 clk = ~clk;
  clk_sk_if bus (clk);
  clocking hcb @(posedge clk or negedge clk);
    input alias_sig = clk_sk_top.sig;
    input expr_in = bus.d[3:0];
    property p_in; alias_sig |-> ##1 expr_in != 0; endproperty
    sequence s_in; alias_sig ##1 !alias_sig; endsequence
  endclocking
  default clocking dcb @(posedge clk);
    input sig;
  endclocking
  a_hcb : assert property (hcb.p_in);
  initial begin
    @(bus.cb);
    bus.cb.b <= 1'b1;
    bus.cb.c <= ##2 1'b0;
    bus.cb.h <= ##(1 + 1) bus.cb.a;
    ##3;
    ##(2);
    @(bus.cbn) if (bus.cbn.a) bus.cbn.b <= 0;
    wait (bus.cb.d == 8'h10);
    repeat (2) @(dcb);
    @(hcb.s_in);
  end
endmodule

program automatic clk_sk_prog (clk_sk_if.tb port);
  default clocking pcb @(posedge port.clk);
  endclocking
  initial begin
    port.cb.b <= 0;
    ##2 port.cb.b <= 1;
    @(port.cbn);
    $exit;
  end
  final $display("done");
endprogram
