// Conversions the language makes silently or on request: packed structs to and from
// vectors of other widths, enums to integers, integers to enums through casts and $cast,
// reals to integers and back, signed and unsigned operands mixed, strings to and from
// integral values through casts, and bit-stream casts between packed and unpacked arrays.
module q4_icv_top;
  typedef struct packed { logic [3:0] hi, lo; } pair_t;
  typedef enum logic [1:0] { A, B, C } abc_t;
  typedef byte unsigned bytes_t [4];
  pair_t p;
  abc_t e;
  logic [7:0] v;
  logic [15:0] wide;
  int i;
  real r;
  shortreal sr;
  string s;
  bytes_t bs;
  int unsigned u;
  initial begin
    p = v;
    wide = p;
    v = wide;
    i = e;
    e = abc_t'(i);
    if (!$cast(e, i + 1)) e = A;
    r = i;
    i = r;
    sr = r;
    u = i + -1;
    i = u - 1;
    v = $signed(v) >>> 1;
    s = string'(v);
    s = "txt";
    v = s.len();
    i = int'(bytes_t'(i));
    bs = bytes_t'(u);
    u = int'(bs);
    p = pair_t'(bs[0]);
  end
endmodule
