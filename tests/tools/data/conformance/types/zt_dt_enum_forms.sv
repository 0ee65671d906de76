// Enum declarations with typed bases, name ranges, explicit values from expressions and
// package constants, enum loops with first/next, and enums in parameters and case items.
package zt_enf_pkg;
  localparam int BASE = 4;
  typedef bit [2:0] tri_t;
endpackage

module zt_enf_top;
  import zt_enf_pkg::*;
  typedef enum tri_t {T0, T1 = BASE, T2} te_t;
  typedef enum {reg_[3], spare[5:6]} names_t;
  typedef enum logic [3:0] {NONE = 4'b0, ONE = 4'b1, ALL = 4'hf} mask_t;
  localparam mask_t DEF = ONE;
  te_t t;
  names_t n;
  mask_t m = DEF;
  int count;
  initial begin
    for (names_t i = i.first(); i != i.last(); i = i.next()) count++;
    n = reg_2;
    n = spare6;
    t = T1;
    count = t + T2;
    case (m)
      NONE: count = 0;
      4'd1: count = 1;
      default: count = m;
    endcase
    if (m inside {ONE, [4'd8:4'd14]}) count++;
    $display("%s %s", n.name(), t.name());
  end
endmodule
