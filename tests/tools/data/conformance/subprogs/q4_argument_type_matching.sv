// Actual arguments across types the language allows: a packed struct on a vector formal, an
// enum on an int formal, a queue and a fixed array on a dynamic-array input, arrays of
// equivalent types by reference, a concatenation and a select on outputs, an element of an
// unpacked array by const reference, and a string literal on a string formal.
module q4_atm_top;
  typedef struct packed { logic [3:0] a, b; } pair_t;
  typedef enum { P0, P1 } p_t;
  typedef int quad_t [4];
  function automatic int total(input int d []);
    int s = 0;
    foreach (d[i]) s += d[i];
    return s;
  endfunction
  function automatic void split(input logic [7:0] v, output logic [3:0] hi, output logic [3:0] lo);
    {hi, lo} = v;
  endfunction
  function automatic void bump_all(ref int a [4]);
    foreach (a[i]) a[i]++;
  endfunction
  function automatic int peek(const ref int x, input int k);
    return x + k;
  endfunction
  function automatic int len(string s);
    return s.len();
  endfunction
  pair_t p;
  p_t e;
  int q [$] = '{1, 2};
  int fixed [3] = '{3, 4, 5};
  quad_t qa;
  int arr [0:3];
  logic [3:0] h, l;
  logic [7:0] w;
  int n;
  initial begin
    n = total(q) + total(fixed) + total('{6, 7});
    split(p, h, l);
    split(8'hA5, w[7:4], w[3:0]);
    split({h, l}, p.a, p.b);
    bump_all(qa);
    bump_all(arr);
    n = peek(arr[2], e) + len("abc") + int'(e);
  end
endmodule
