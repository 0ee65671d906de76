// The conditional operator over strings, classes, structs, arrays and an x condition.
module ex_cond_types;
  class base_c; endclass
  class der_c extends base_c; endclass
  typedef struct { int a; } s_t;
  string s;
  base_c b;
  der_c d;
  s_t p, q;
  int a1 [2], a2 [2], a3 [2];
  logic sel = 1'bx;
  logic [3:0] w;
  initial begin
    s = sel ? "yes" : "no";
    d = new;
    b = sel ? d : null;
    p = sel ? q : '{a: 1};
    a3 = sel ? a1 : a2;
    w = sel ? 4'b1010 : 4'b1001;
    w = sel ? (sel ? 4'd1 : 4'd2) : 4'd3;
  end
endmodule
