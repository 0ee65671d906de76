// Ports of packed structs bound to vectors, enums to enums, reals to integers, strings,
// unpacked arrays of another range and the same size, type-parameter ports, concatenations
// on outputs and assignment patterns on inputs.
package zt_ptk_pkg;
  typedef struct packed { logic [3:0] op; logic [3:0] arg; } ins_t;
  typedef enum logic [1:0] {IDLE, BUSY} st_t;
endpackage

module zt_ptk_leaf #(parameter type T = logic [7:0])
  (input zt_ptk_pkg::ins_t ins, input zt_ptk_pkg::st_t st, input real gain,
   input string label, input int tab [4], input T val, output logic [7:0] flat, output int idx);
  assign flat = ins;
  assign idx = tab[st] + int'(gain) + label.len() + $bits(val);
endmodule

module zt_ptk_top;
  import zt_ptk_pkg::*;
  logic [7:0] raw = 8'h12;
  st_t state = BUSY;
  int count = 3;
  int table_a [1:4] = '{1, 2, 3, 4};
  logic [3:0] hi, lo;
  int idx0, idx1;
  byte b;
  zt_ptk_leaf u0(.ins(raw), .st(state), .gain(count), .label("u0"), .tab(table_a),
                 .val(raw), .flat({hi, lo}), .idx(idx0));
  zt_ptk_leaf #(.T(byte)) u1(.ins(ins_t'{4'h1, 4'h2}), .st(IDLE), .gain(0.5), .label(""),
                             .tab('{4{0}}), .val(b), .flat(), .idx(idx1));
endmodule
