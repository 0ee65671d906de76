module let_alias_m;
  let max(a, b) = a > b ? a : b;
  let inc(x, int d = 1) = x + d;
  int y = max(1, 2) + inc(3);
  let_alias_alias_test u();
endmodule
module let_alias_alias_test; wire [3:0] a; wire [1:0] b, c; alias a = {b, c}; endmodule
