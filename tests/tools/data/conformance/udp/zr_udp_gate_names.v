// Primitives and gates by name: a combinational and a sequential user primitive instanced
// with names and delays, gate instances whose outputs feed one another before their nets
// are read elsewhere, an array of gates, and hierarchical names of nets inside a cell.
primitive zr_ug_mux (y, s, a, b);
  output y;
  input s, a, b;
  table
    0 0 ? : 0;
    0 1 ? : 1;
    1 ? 0 : 0;
    1 ? 1 : 1;
  endtable
endprimitive

primitive zr_ug_latch (q, en, d);
  output q;
  reg q;
  input en, d;
  table
    1 0 : ? : 0;
    1 1 : ? : 1;
    0 ? : ? : -;
  endtable
endprimitive

module zr_ug_cell (input s, a, b, en, output q, output [1:0] nq);
  wire m, mn;
  zr_ug_mux #(1, 2) u_mux (m, s, a, b);
  not n1 (mn, m);
  zr_ug_latch u_lat (q, en, mn);
  nor g [1:0] (nq, {m, mn}, {q, q});
endmodule

module zr_ug_top;
  reg s, a, b, en;
  wire q;
  wire [1:0] nq;
  zr_ug_cell c (s, a, b, en, q, nq);
  initial #1 $display("%b %b %b", c.m, c.mn, q);
endmodule
