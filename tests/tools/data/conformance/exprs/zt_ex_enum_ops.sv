// Enum operands in arithmetic become their base type; assigning back needs a cast or a
// member; enum methods and comparisons between members.
module zt_ex_enum_ops;
  typedef enum logic [1:0] {IDLE, LOAD, RUN, DONE} st_t;
  typedef enum int {LOW = -1, MID = 0, HIGH = 1} lvl_t;
  st_t s = IDLE, t;
  lvl_t l = HIGH;
  int i;
  logic [2:0] w;
  initial begin
    i = s + 1;
    i = l * 3 + s;
    w = s << 1;
    t = st_t'(s + 1);
    t = s.next();
    t = st_t'(i % 4);
    if (s < RUN && l != LOW) t = DONE;
    t = (s == IDLE) ? LOAD : RUN;
    i = s.num() + l.first() + $bits(st_t);
    l = lvl_t'(-i);
    case (s)
      IDLE, LOAD: t = RUN;
      default: t = st_t'(2'b11);
    endcase
  end
endmodule
