module ex_patterns;
  typedef struct { int a; logic [3:0] b; real c; } s_t;
  typedef int arr_t [3];
  typedef struct packed { logic [3:0] hi, lo; } p_t;
  s_t s;
  arr_t ar;
  p_t p;
  int m [2][3];
  logic [7:0] v;
  int d [];
  initial begin
    s = '{1, 4'h2, 3.0};
    s = '{a: 5, b: 1, c: 0.5};
    s = '{default: 0};
    s = '{int: 7, default: 0};
    s = '{a: 1, default: 0};
    s = s_t'{2, 3, 4.0};
    ar = '{1, 2, 3};
    ar = '{3{9}};
    ar = '{0: 1, 1: 2, 2: 3};
    ar = '{default: -1};
    m = '{'{1, 2, 3}, '{4, 5, 6}};
    m = '{default: '{default: 0}};
    m = '{2{'{3{7}}}};
    p = '{4'h1, 4'h2};
    p = '{hi: 4'hf, lo: 0};
    v = '{8{1'b1}};
    d = '{1, 2};
    ar = arr_t'{default: 4};
  end
endmodule
