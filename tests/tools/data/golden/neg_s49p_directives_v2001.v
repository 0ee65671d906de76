// hdlx2: -m v2001
// What Verilog 2001 does not read as SystemVerilog does: a formal with a default value,
// `undefineall; and what no edition allows: `begin_keywords inside a module, a formal
// named twice, an empty formal, `elsif with no conditional open.
`define S49P_DEFAULTED(a, b = 2) (a + b)
`define S49P_TWICE(a, a) (a)
`define S49P_EMPTY(a, , b) (a + b)
`undefineall
module neg_s49p_directives_v2001 (input a, output y);
`begin_keywords "1364-2001"
  assign y = `S49P_TWICE(a, 1'b0);
endmodule
`elsif
