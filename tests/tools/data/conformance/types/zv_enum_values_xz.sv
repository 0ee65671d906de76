// Enums over four-state bases with x and z values, an integer base, anonymous enums in
// variable, member and port declarations, enum names imported from a package, and an enum
// value used as a parameter and a range bound.
package zv_evx_pkg;
  typedef enum logic [1:0] {LOW = 2'b00, HIGH = 2'b11, UNK = 2'bxx, FLOAT = 2'bzz} lvl_t;
endpackage

module zv_evx_top import zv_evx_pkg::*; (input enum bit {IN0, IN1} sel);
  typedef enum integer {NEG = -5, ZERO = 0, BIG = 32'h7fff_ffff} int_e;
  enum {RED, GREEN = 4, BLUE} color;
  struct packed { enum logic {OFF, ON} pwr; lvl_t lv; } st;
  localparam lvl_t DEF = HIGH;
  logic [BLUE:0] mask;
  int_e ie;
  initial begin
    color = BLUE;
    st.pwr = ON;
    st.lv = sel == IN1 ? UNK : FLOAT;
    ie = NEG;
    if (st.lv === UNK) mask[GREEN] = 1'b1;
    $display("%s %s %0d %0d", color.name(), st.lv.name(), ie, $bits(mask));
  end
endmodule
