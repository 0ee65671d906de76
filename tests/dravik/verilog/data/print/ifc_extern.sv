// Interfaces with extern tasks and functions and their bodies in a module, extern unit
// declarations taken over by ".*" headers, operator overloads and assertions at the root.
package ops;
  typedef struct { int re; int im; } cplx;
  function cplx add (cplx a, cplx b);
    add.re = a.re + b.re;
    add.im = a.im + b.im;
  endfunction
  function cplx neg (cplx a);
    neg.re = -a.re;
    neg.im = -a.im;
  endfunction
  bind + function cplx add (cplx, cplx);
  bind - function cplx neg (cplx);
endpackage

interface bus_if (input logic clk);
  logic req;
  logic [7:0] data;
  extern task send (input logic [7:0] d);
  extern forkjoin task poll ();
  extern function int count (input int n);
  modport master (export send, import count, output req, output data);
endinterface

module dev (bus_if.master b);
  task b.send (input logic [7:0] d);
    b.data = d;
  endtask
endmodule

extern module adder #(parameter int W = 4) (input logic [W-1:0] a, input logic [W-1:0] c, output logic [W:0] s);

module adder (.*);
  assign s = a + c;
endmodule

module top (input logic clk, input logic [3:0] x, output logic [4:0] y);
  adder #(.W(4)) u (.a(x), .c(x), .s(y));
  always_comb
    case (x)
    endcase
endmodule

bit root_clk;
root_check : assert property (@(posedge root_clk) 1);
