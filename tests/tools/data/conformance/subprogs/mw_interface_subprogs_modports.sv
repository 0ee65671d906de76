// Subprograms of an interface: tasks and functions called through a modport that imports
// them, an extern task the connected module defines through its port and the modport
// exports, and calls by hierarchical name through an instance and from the top.
interface mw_ism_ifc (input logic clk);
  logic [7:0] d;
  task automatic send(input logic [7:0] v);
    d = v;
  endtask
  function automatic logic [7:0] peek();
    return d;
  endfunction
  extern task put(input int v);
  modport drv (import send, export task put(input int v), input clk);
  modport mon (import peek);
endinterface

module mw_ism_user (mw_ism_ifc.drv b);
  int last;
  task b.put(input int v);
    last = v;
  endtask
  initial b.send(8'h1);
endmodule

module mw_interface_subprogs_modports;
  logic clk;
  mw_ism_ifc i (clk);
  mw_ism_user u (i.drv);
  initial begin
    logic [7:0] x;
    x = i.peek();
    u.b.send(8'h2);
    mw_interface_subprogs_modports.i.send(8'h3);
    i.put(4);
  end
endmodule
