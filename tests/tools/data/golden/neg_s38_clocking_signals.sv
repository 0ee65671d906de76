// hdlx2: -m sv2017
// A clocking block's input signals are sampled, its outputs driven: writing an input,
// reading an output and driving a signal from a gate output are refused; inouts, skews,
// cycle delays and assertions over the inputs stay clean.
module s38_clocking_clean(input logic clk, input logic d, output logic q, inout wire io);
  logic o1, o2;
  clocking cb @(posedge clk);
    input d;
    output o1;
    inout io;
  endclocking
  clocking cb2 @(posedge clk);
    input #1 d;
    output #2 o2;
  endclocking
  initial begin
    cb.o1 <= 1;
    cb.o1 <= cb.d;
    q = cb.d;
    cb.io <= cb.io;
    @(cb.d);
    cb2.o2 <= cb2.d;
  end
  assert property (@(posedge clk) cb.d |-> q);
endmodule
module neg_s38_clocking_signals(input logic clk, input logic d, output logic q);
  logic o1;
  clocking cb @(posedge clk);
    input d;
    output o1;
  endclocking
  initial begin
    cb.d <= 1;
    q = cb.o1;
    cb.d = 0;
    @(cb.o1);
    q = cb.o1 & cb.d;
  end
  and g(cb.o1, d, d);
endmodule
