// Case statements on strings, reals, expressions as items and a constant case expression.
module st_case_items;
  string s = "b";
  real r = 1.5;
  logic [3:0] v;
  int n;
  initial begin
    case (s)
      "a": n = 1;
      "b", "c": n = 2;
    endcase
    case (r)
      1.5: n = 3;
      default: n = 4;
    endcase
    case (1'b1)
      v[0]: n = 5;
      v[1], v[2]: n = 6;
      default ;
    endcase
    case (v + 1)
      n, n + 1: n = 7;
    endcase
  end
endmodule
