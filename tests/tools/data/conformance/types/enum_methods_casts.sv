// Enum methods first, last, next and prev with and without counts, num and name, enums in
// packed structs and as array indices, casts to and from enums, and enums compared and used
// in case and inside.
module ty_enum_methods;
  typedef enum logic [2:0] {IDLE = 3'd0, RUN = 3'd2, STOP = 3'd5} st_t;
  typedef struct packed { st_t st; logic v; } rec_t;
  st_t s = IDLE;
  rec_t r;
  int by_state [st_t];
  int count [3];
  string nm;
  initial begin
    s = s.next();
    s = s.next(2);
    s = s.prev();
    s = s.last().prev(1);
    s = s.first();
    nm = s.name();
    count[0] = s.num();
    r.st = STOP;
    r = '{st: RUN, v: 1'b1};
    by_state[RUN] = 1;
    s = st_t'(3'd5);
    s = st_t'(r.st + 0);
    count[1] = int'(s);
    if (s == STOP || s inside {IDLE, RUN}) count[2] = 1;
    case (s) IDLE, RUN: ; STOP: nm = "stop"; endcase
  end
endmodule
