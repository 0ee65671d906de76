module type_forms_m;
  typedef enum logic [1:0] {IDLE = 2'b00, RUN, STOP = 2'b11} st_t;
  typedef enum {N[3], M[2:4], K[5] = 10} en_t;
  st_t s = IDLE; en_t e = N0;
  typedef struct packed signed { logic [3:0] a; bit b; } ps_t;
  typedef union packed { ps_t p; logic [4:0] raw; } pu_t;
  typedef union tagged { void Invalid; int Valid; } tu_t;
  typedef logic [3:0] nib_t [2];
  ps_t ps; pu_t pu; tu_t tu; nib_t nb;
  var logic v; var vv; wire logic [3:0] wl; tri logic tl;
  shortint si; longint li; bit signed [3:0] bs; logic unsigned lu; integer unsigned iu;
  chandle ch = null; event ev = null; string str = "";
  type(s) s2;
  nettype logic [3:0] nt_t;
  nt_t ntw;
  interconnect ic;
  initial begin
    s = s.next(); s = s.prev(2); s = s.first(); s = s.last(); $display(s.name(), s.num());
    tu = tagged Valid 5;
    case (tu) matches tagged Valid .x: $display(x); tagged Invalid: ; endcase
    if (tu matches tagged Valid .n &&& n > 0) ;
    $cast(s, 1); s = st_t'(2);
  end
endmodule
