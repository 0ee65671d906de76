// if-else forms: dangling else bound to the nearest if, else-if chains ending without else,
// conditions of every type (real, string comparisons, reductions, x-valued), empty branches
// and blocks as branches, and if inside case inside if.
module st_if_forms (input logic [3:0] a, input logic b);
  real r;
  string s;
  int y;
  initial begin
    if (a[0]) if (b) y = 1; else y = 2;
    if (a == 0) y = 3; else if (a == 1) y = 4; else if (a == 2) y = 5;
    if (r) y = 6;
    if (s == "go") y = 7;
    if (&a) ; else y = 8;
    if (1'bx) y = 9;
    if (a) begin end else begin y = 10; end
    if (b) case (a) 0: if (r > 0.5) y = 11; default: ; endcase
    else y = 12;
  end
endmodule
