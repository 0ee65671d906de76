module ty_enums;
  typedef enum { RED, GREEN, BLUE } color_t;
  typedef enum logic [1:0] { IDLE = 2'b00, RUN = 2'b01, DONE = 2'b10 } state_t;
  typedef enum { A[3] } arr_e;
  typedef enum { B[2:4] = 10 } range_e;
  typedef enum bit [3:0] { X0 = 1, X1, X2 = 8, X3 } auto_e;
  enum { ON, OFF } sw;
  color_t c;
  state_t st;
  int n;
  string nm;
  initial begin
    c = RED;
    c = c.next();
    c = c.next(2);
    c = c.prev();
    c = c.first();
    c = c.last();
    n = c.num();
    nm = c.name();
    st = RUN;
    st = state_t'(2);
    n = A1 + B3;
    sw = OFF;
    n = X3;
  end
endmodule
