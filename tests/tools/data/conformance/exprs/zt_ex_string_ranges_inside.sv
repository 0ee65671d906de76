// Set membership over strings and characters with ranges of string literals, in inside
// expressions and case inside items.
module zt_ex_string_ranges_inside;
  string s = "k";
  byte c = "q";
  bit b;
  initial begin
    b = s inside {["a":"m"], "z"};
    b = c inside {["a":"z"]};
    case (s) inside
      ["a":"f"]: b = 0;
      ["g":"p"], "x": b = 1;
      default: b = 0;
    endcase
  end
endmodule
