// Enumeration literals by scope and form: ranges of named literals, literals of an enum
// declared in a class, a package and a struct member typedef, the base type's width from a
// parameter, enum methods through a struct member and an array element, and a loop over
// every literal with first, next and last.
package zr_er_pkg;
  typedef enum logic [2:0] { ER_IDLE, ER_S[3], ER_DONE = 3'd7 } state_t;
endpackage

class zr_er_cls;
  typedef enum { ER_LOW = -1, ER_MID, ER_HIGH } lvl_t;
  lvl_t l = ER_MID;
endclass

module zr_er_top #(parameter int W = 2);
  typedef enum logic [W-1:0] { ER_A, ER_B[1:2], ER_C } code_t;
  typedef struct { code_t c; zr_er_pkg::state_t s; } both_t;
  both_t pair = '{ER_B1, zr_er_pkg::ER_S2};
  code_t codes [2] = '{ER_A, ER_C};
  zr_er_cls obj = new;
  zr_er_cls::lvl_t lv = zr_er_cls::ER_HIGH;
  int n;
  initial begin
    for (code_t c = c.first(); ; c = c.next()) begin
      n++;
      if (c == c.last()) break;
    end
    pair.c = pair.c.next();
    codes[1] = codes[0].prev();
    $display("%0d %s %s %s %0d", n, pair.c.name(), pair.s.name(), codes[1].name(), obj.l);
    if (lv > zr_er_cls::ER_LOW && pair.s != zr_er_pkg::ER_DONE) n = codes[0].num();
  end
endmodule
