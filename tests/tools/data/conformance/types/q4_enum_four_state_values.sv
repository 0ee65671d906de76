// Enumerations of a four-state base with x and z values given explicitly, names with
// explicit values after them, every enumeration method with and without an argument, and
// enum variables compared with literals holding x.
module q4_efs_top;
  typedef enum logic [1:0] { IDLE = 2'b00, BAD = 2'bxx, HIZ = 2'bzz, RUN = 2'b01 } st_t;
  typedef enum integer { I0 = 0, IX = 'x, I5 = 5, I6 } ie_t;
  st_t s;
  ie_t e;
  int n;
  initial begin
    s = BAD;
    s = s.next();
    s = s.next(2);
    s = s.prev();
    s = s.prev(3);
    s = s.first();
    s = s.last();
    n = s.num();
    $display("%s", s.name());
    if (s === 2'bxx) s = IDLE;
    e = I6;
    n = e.num() + int'(e.first());
    if (e !== IX) e = e.next;
  end
endmodule
