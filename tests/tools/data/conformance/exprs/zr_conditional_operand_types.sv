// Conditional operators over non-integral operands: a derived and a base handle, a handle
// and null, two literals of one enum and two enum variables, unpacked arrays and a pattern,
// strings and string literals, a real and an int, structs, a queue and an empty queue,
// chandles and events; each result assigned where its type fits.
module zr_co_top;
  class base_c; endclass
  class derv_c extends base_c; endclass
  typedef enum { CO_X, CO_Y } e_t;
  typedef struct { int a; } s_t;
  base_c a;
  derv_c b;
  e_t e, f;
  int arr [2], brr [2];
  string s;
  real r;
  int i;
  s_t x, y;
  int q [$];
  chandle h;
  event e1, e2;
  bit c;
  initial begin
    a = c ? b : a;
    a = c ? null : b;
    b = c ? b : null;
    e = c ? CO_X : CO_Y;
    e = c ? e : f;
    arr = c ? brr : arr;
    arr = c ? arr : '{1, 2};
    s = c ? s : "lit";
    s = c ? "a" : "b";
    r = c ? r : i;
    i = c ? 1.5 : i;
    x = c ? y : x;
    q = c ? q : {};
    h = c ? h : null;
    e1 = c ? e2 : e1;
    $display("%s %p %s %f %0d", e.name(), arr, s, r, q.size());
  end
endmodule
