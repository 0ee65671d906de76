module ex_pattern_forms;
  typedef struct { int a; byte b; logic [3:0] c; } s_t;
  typedef struct packed { logic [3:0] hi, lo; } p_t;
  typedef int arr_t [4];
  typedef struct { s_t inner; int list [2]; } nest_t;
  s_t s;
  p_t p;
  arr_t a;
  nest_t n;
  int m [2][3];
  int q [$];
  logic [7:0] v;
  initial begin
    s = '{1, 8'h2, 4'h3};
    s = '{a: 5, b: 6, c: 7};
    s = '{default: 0};
    s = '{int: 9, default: 1};
    s = '{a: 1, default: 0};
    p = '{4'h1, 4'h2};
    p = '{hi: 4'hf, lo: 0};
    a = '{4{7}};
    a = '{0: 1, 1: 2, default: 3};
    a = arr_t'{1, 2, 3, 4};
    n = '{inner: '{1, 2, 3}, list: '{4, 5}};
    n = '{default: '{default: 0}};
    m = '{'{1, 2, 3}, '{4, 5, 6}};
    m = '{2{'{3{0}}}};
    q = '{1, 2, 3};
    q = {q, 4};
    v = p_t'{4'h5, 4'h6};
    s = s_t'{a: 2, default: 0};
  end
endmodule
