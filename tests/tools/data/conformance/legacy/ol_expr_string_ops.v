// mode: v95
module ol_expr_strops;
  reg [8*8:1] s, t;
  reg [8*16:1] both;
  initial begin
    s = "abc";
    t = "abd";
    if (s == t) $display("FAILED string compare");
    if (!(s < t)) $display("FAILED string order");
    both = {s, t};
    if (both[64:1] !== t) $display("FAILED string concatenation");
    s = {"x", "y"};
    if (s[16:1] !== "xy") $display("FAILED concatenated literals");
    s = "";
    if (s !== 0) $display("FAILED empty string is zero");
    $display("%s|%0s", t, t);
    $display("PASSED");
  end
endmodule
