// Enumeration literals through imports: a wildcard import brings the literals of a package
// enum with its type, an explicit import of the type alone leaves the literals to be named
// through the package, literals in case items and a ranged literal list, and the enum
// methods called on variables of the imported types.
package zu_el_codes;
  typedef enum logic [2:0] {IDLE = 3'd0, BUSY, DONE = 3'd5} state_t;
  typedef enum {PH[3]} phase_t;
endpackage

module zu_el_wild;
  import zu_el_codes::*;
  state_t s = IDLE;
  phase_t p;
  always_comb
    case (s)
      IDLE, BUSY: p = PH0;
      DONE: p = PH2;
      default: p = PH1;
    endcase
  initial $display("%s %0d %s", s.name(), s.num(), p.next(2).name());
endmodule

module zu_el_typeonly;
  import zu_el_codes::state_t;
  state_t s;
  initial begin
    s = zu_el_codes::BUSY;
    if (s != zu_el_codes::DONE) s = s.last();
  end
endmodule
