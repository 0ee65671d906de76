// Enums as packed array elements, struct members, associative-array keys and values, and in case inside ranges.
module ty_enum_aggr;
  typedef enum logic [1:0] { A, B, C } e_t;
  typedef enum bit { OFF, ON } sw_t;
  typedef struct { e_t e; int v; } s_t;
  typedef struct packed { sw_t s; logic [2:0] v; } p_t;
  typedef e_t map_t [e_t];
  e_t [3:0] lanes;
  s_t s = '{B, 1};
  p_t p;
  map_t next;
  int n;
  initial begin
    lanes[0] = B;
    p.s = ON;
    next[A] = B;
    n = s.e;
    if (s.e == 1) s.e = e_t'(n + 1);
    case (lanes[0]) inside
      [A:B]: n = 0;
      C: n = 1;
    endcase
    for (s.e = s.e.first; s.e != s.e.last; s.e = s.e.next) n++;
  end
endmodule
