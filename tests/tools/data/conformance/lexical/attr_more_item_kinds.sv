// Attributes on the remaining item kinds: packages and their typedefs and localparams,
// interfaces, modports, programs, interface ports, events, genvars, imports, final blocks,
// assertions, classes and sequences.
(* pkg_attr *) package lx_attr_more_pkg;
  (* td *) typedef logic [3:0] nib_t;
  (* pa *) localparam int P = 1;
endpackage
(* if_attr = "v" *) interface lx_attr_more_if;
  logic v;
  (* mp *) modport mp (input v);
endinterface
(* prog *) program lx_attr_more_prog;
  (* ini *) initial $display("p");
endprogram
module lx_attr_more ((* port_if *) lx_attr_more_if.mp b);
  (* lp *) localparam int L = 2;
  (* ev *) event e;
  (* gv *) genvar g;
  (* imp *) import lx_attr_more_pkg::*;
  (* fin *) final $display("f");
  (* asrt *) assert property (@(posedge b.v) 1);
  (* ff *) always_ff @(posedge b.v) begin end
  (* cls *) class c; endclass
  (* sq *) sequence s; b.v; endsequence
endmodule
