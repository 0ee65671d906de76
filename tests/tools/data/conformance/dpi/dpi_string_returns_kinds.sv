// Imports returning string, chandle, real, shortreal, byte and a small packed vector;
// string inputs and outputs; "DPI-C" with C names and one function imported twice under
// two names.
module k45_dpi_returns;
  import "DPI-C" function string k45_getenv(input string name);
  import "DPI-C" function real k45_now_real();
  import "DPI-C" function shortreal k45_ratio(input shortreal a, input shortreal b);
  import "DPI-C" function byte k45_first_char(input string s);
  import "DPI-C" function bit [15:0] k45_hash16(input string s);
  import "DPI-C" function void k45_format(output string s, input int v);
  import "DPI-C" c_strlen = function int k45_len(input string s);
  import "DPI-C" c_strlen = function int k45_len2(input string s);
  string home, text;
  real r;
  initial begin
    home = k45_getenv("HOME");
    r = k45_now_real() + k45_ratio(1.0, 3.0);
    k45_format(text, k45_len(home) + k45_len2(text) + int'(k45_first_char(home)));
    $display("%s %h %f", text, k45_hash16(home), r);
  end
endmodule
