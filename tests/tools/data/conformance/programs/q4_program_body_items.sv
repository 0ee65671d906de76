// Program bodies with each item kind: ports of an interface, a modport and a variable, a
// continuous assignment, a generate loop and conditional, a clocking block and a default
// clocking, a concurrent assertion, tasks and functions, final and initial blocks, a
// program with an empty port list and one with a wildcard instance.
interface q4_pbi_bus (input logic clk);
  logic req, gnt;
  modport drv (output req, input gnt, input clk);
endinterface
program automatic q4_pbi_prg #(parameter int N = 2) (q4_pbi_bus.drv b, input logic rst, output logic done);
  wire started = !rst;
  logic [N-1:0] seen;
  assign done = &seen;
  default clocking cb @(posedge b.clk);
    input gnt = b.gnt;
    output req = b.req;
  endclocking
  for (genvar i = 0; i < N; i++) begin : g
    initial seen[i] = 1'b0;
  end
  if (N > 1) begin : two
    localparam int M = N - 1;
  end
  a_gnt: assert property (@(posedge b.clk) b.req |-> ##[0:3] b.gnt);
  function int cycles(int n);
    return n * 2;
  endfunction
  task automatic pulse();
    cb.req <= 1'b1;
    ##1 cb.req <= 1'b0;
  endtask
  initial begin
    repeat (cycles(1)) @(cb);
    pulse();
    seen = '1;
  end
  final $display("done %b", done);
endprogram
program q4_pbi_empty ();
  initial $display("empty");
endprogram
module q4_pbi_top;
  logic clk, rst, done;
  q4_pbi_bus bus (.clk);
  q4_pbi_prg #(3) p0 (.b(bus.drv), .rst, .done);
  q4_pbi_empty p1 ();
endmodule
