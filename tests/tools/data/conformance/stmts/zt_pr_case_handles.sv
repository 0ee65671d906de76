// case statements on class handles and chandles with null and handle items, and on strings
// with variable, literal and concatenated items.
module zt_pr_case_handles;
  class c; endclass
  c h, g;
  chandle p;
  string s = "a", t = "b";
  int n;
  initial begin
    g = new;
    case (h)
      null: n = 0;
      g: n = 1;
      default: n = 2;
    endcase
    case (p)
      null: n = 3;
      default: n = 4;
    endcase
    case (s)
      t: n = 5;
      "a", {t, "x"}: n = 6;
    endcase
  end
endmodule
