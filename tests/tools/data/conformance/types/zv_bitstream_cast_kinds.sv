// Bit-stream casts between unpacked structs, fixed, dynamic and queue byte arrays and packed
// vectors of the same total width, in both directions and nested.
module zv_bsc_top;
  typedef struct { byte a; shortint b; } us_t;
  typedef byte bytes4_t [4];
  typedef byte bq_t [$];
  typedef bit [7:0] dyn_t [];
  typedef logic [23:0] v24_t;
  us_t s;
  bytes4_t b4;
  bq_t bq;
  dyn_t dy;
  logic [23:0] v24;
  int i;
  initial begin
    s = us_t'(24'h12_3456);
    v24 = v24_t'(s);
    b4 = bytes4_t'(32'hdeadbeef);
    i = int'(b4);
    bq = bq_t'(i);
    dy = dyn_t'(s);
    s = us_t'(dy);
    i = int'(bytes4_t'(bq));
    $display("%p %h %p %p", s, v24, b4, bq);
  end
endmodule
