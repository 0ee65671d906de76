// Input formals written as local copies, the function name assigned in nested blocks and
// loops, ref formals used inside fork join, signing keywords on every integer atom type,
// and array queries of typedef names.
module zt_sf_formals_and_type_queries;
  typedef logic [7:0] word_t;
  typedef int arr_t [2:5][3];
  function automatic int bump(int a, input int b = 1);
    a = a + b;
    b++;
    begin : inner
      for (int i = 0; i < 2; i++) bump = a + i;
    end
    if (a > 100) begin bump = 0; return bump; end
  endfunction
  task automatic hold(ref int r, input int n);
    n = n * 2;
    fork
      r = r + n;
      begin r++; end
    join
  endtask
  integer unsigned iu;
  byte unsigned bu;
  shortint signed ss;
  time signed ts;
  longint unsigned lu;
  int n;
  initial begin
    n = $left(word_t) + $size(arr_t) + $dimensions(arr_t) + $high(arr_t, 2) + $bits(arr_t) + $low(word_t);
    n += $increment(arr_t) + $unpacked_dimensions(arr_t) + $right(arr_t, 1);
    hold(n, 2);
    n = bump(n);
  end
endmodule
