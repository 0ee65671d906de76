interface modport_forms_bus #(parameter W = 8) (input logic clk);
  logic [W-1:0] d; logic v, r;
  modport m(output d, v, input r, import task send(input logic [W-1:0] x));
  modport s(input d, v, output r, export func);
  modport e(input .hi(d[W-1:W/2]), input clk);
  clocking cb @(posedge clk); default input #1step output #0; input r; output d, v; endclocking
  modport tb(clocking cb);
  task send(input logic [W-1:0] x); d = x; endtask
  extern function void func();
endinterface
module modport_forms_src(modport_forms_bus.m b); initial b.send(1); endmodule
module modport_forms_snk(modport_forms_bus.s b); function void b.func(); endfunction endmodule
module modport_forms_top; logic clk; modport_forms_bus #(4) b(clk); modport_forms_src u1(b); modport_forms_snk u2(.b(b.s)); virtual modport_forms_bus #(4) vb; initial vb = b; endmodule
