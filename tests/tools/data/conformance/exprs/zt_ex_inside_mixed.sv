// 'inside' with ranges, open bounds, array members and operands of mixed types.
module zt_ex_inside_mixed;
  typedef enum {R, G, B} col_t;
  int vals[3] = '{1, 5, 9};
  int q[$] = {2, 4};
  logic [7:0] v = 8'd5;
  col_t c = G;
  real r = 2.5;
  string s = "go";
  bit hit;
  initial begin
    hit = v inside {[0:3], 5, [8'h10:$]};
    hit = v inside {vals};
    hit = 4 inside {q, vals};
    hit = c inside {R, B};
    hit = r inside {[1.0:3.0]};
    hit = s inside {"go", "stop"};
    hit = v inside {[$:2], 8'b0000_01??};
    hit = !(v inside {1, 2}) && (v + 1) inside {[v:v + 2]};
  end
endmodule
