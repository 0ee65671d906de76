module assignment_pattern_keys_m;
  typedef struct { int a; logic [3:0] b; real c; } s_t;
  typedef struct packed { logic [3:0] hi, lo; } p_t;
  s_t s = '{a: 1, b: 4'h2, c: 1.0};
  s_t s2 = '{default: 0};
  s_t s3 = '{int: 5, default: 0};
  int arr [4] = '{0, 1, 2, 3};
  int arr2 [4] = '{4{7}};
  int arr3 [2][3] = '{'{1,2,3}, '{default: 9}};
  p_t p = '{hi: 4'h1, lo: 4'h2};
  int arr4 [3] = '{1: 5, default: 0};
  initial begin
    s = s_t'{1, 4'h3, 2.0};
    p = p_t'(8'h12);
    '{s.a, s.b} = '{2, 4'h1};
  end
endmodule
