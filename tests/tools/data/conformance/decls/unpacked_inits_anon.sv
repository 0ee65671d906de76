// Declarations with unpacked initialisers: a net array, defaults and replications, structs
// with rand members, and anonymous struct, enum and packed union variables with packed
// dimensions on a struct type.
module de_unpacked_inits;
  wire [3:0] w [0:1] = '{4'h1, 4'h2};
  logic [3:0] v [2] = '{default: '1};
  int unsigned z [4] = '{4{0}};
  typedef struct { rand int a; randc bit [1:0] b; } rs_t;
  rs_t rs;
  struct { int a; logic [1:0] b; } anon_s = '{1, 2'b10};
  enum { A, B } anon_e = B;
  union packed { logic [7:0] b; logic [1:0][3:0] n; } anon_u;
  struct packed { bit [3:0] hi; bit [3:0] lo; } [1:0] arr_s;
  initial begin
    anon_u.n[1] = 4'hf;
    arr_s[1].hi = anon_u.b[3:0];
    rs.a = anon_s.a;
  end
endmodule
