// String literals as packed values: assigned to vectors wider and narrower than the text,
// concatenated and replicated, compared, printed and used in arithmetic.
module zt_ex_string_literal_packed;
  bit [8*5:1] s5 = "hello";
  logic [8*10:1] s10;
  logic [15:0] s2;
  byte one = "A";
  bit eq;
  initial begin
    s10 = "hello";
    s10 = {"ab", "cd"};
    s10 = {3{"ab"}};
    s10 = {s5, "!"};
    eq = s5 == "hello";
    eq = s10 != "x";
    s2 = "hi";
    s10 = "";
    $display("%s %s", s5, s10);
    s5 = s5 + 1;
    one = "\n";
  end
endmodule
