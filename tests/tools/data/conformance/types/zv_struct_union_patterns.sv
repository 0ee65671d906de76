// Packed and unpacked structs and unions with member defaults, nested patterns by name, by
// type, by default and mixed, patterns with typedef prefixes and replicated patterns.
module zv_sup_top;
  typedef struct { int a = 5; byte b; logic [3:0] c = 4'hc; } rec_t;
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } nib_t;
  typedef union packed { nib_t n; logic [7:0] raw; } view_t;
  typedef union { int i; real r; } ur_t;
  typedef logic [3:0] nib4_t;
  typedef struct { rec_t inner; int arr [2]; } outer_t;
  rec_t r1, r2 = '{b: 8'd2, default: 0};
  outer_t o = '{inner: '{a: 1, b: 2, c: 3}, arr: '{2{7}}};
  view_t v;
  ur_t u;
  nib_t n = '{hi: 4'h1, lo: 4'h2};
  initial begin
    r1 = '{int: 9, byte: 1, nib4_t: 2};
    r1 = rec_t'{default: '1};
    o = '{inner: '{default: 0}, arr: '{0: 1, 1: 2}};
    o.arr = '{default: 3};
    v.n = '{4'ha, 4'hb};
    v.raw[0] = 1'b0;
    u.r = 2.5;
    u.i = 3;
    n = nib_t'(8'h34);
    $display("%p %p %h %0d %p", r1, o, v.raw, u.i, n);
  end
endmodule
