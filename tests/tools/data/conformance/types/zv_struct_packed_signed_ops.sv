// Packed structs and unions declared signed and unsigned, used whole in arithmetic and
// comparisons, with members of every integral kind, nested packed structs and part selects.
module zv_sps_top;
  typedef struct packed signed { logic [3:0] hi; bit [3:0] lo; } s8_t;
  typedef struct packed unsigned { byte b; shortint s; } u24_t;
  typedef union packed signed { s8_t s; logic [7:0] raw; } v8_t;
  typedef struct packed { s8_t inner; u24_t rest; int unsigned n; } big_t;
  s8_t a = 8'hf0;
  u24_t u;
  v8_t v;
  big_t g;
  int r;
  initial begin
    r = a + 1;
    if (a < 0) r = -r;
    u = '{8'sd1, -16'sd2};
    v.raw = 8'h80;
    if (v < 0 && v.s.hi[3]) r++;
    g.inner = a;
    g.rest.s = u.s >>> 1;
    g[7:0] = 8'hff;
    r += g.inner.lo + g.rest.b;
    $display("%0d %h %h", r, g, v);
  end
endmodule
