// Strings in inside sets, in case items and compared with relational operators, and a string converted to and from a byte array.
module ty_string_sets;
  string s = "b";
  byte b [];
  bit t;
  int n;
  initial begin
    t = s inside {"a", "b"};
    case (s)
      "a", "b": n = 1;
      default: n = 0;
    endcase
    t = s > "a" && s <= "z";
    b = {>> {s}};
    s = string'(b);
  end
endmodule
