// Type parameters whose defaults name earlier parameters of the same list, and a value
// parameter typed by one of them.
module zv_defaults_earlier;
  class pairbox #(type K = int, type V = K, V FILL = V'(3), int N = $bits(K));
    K keys[N];
    V vals[N];
    function V get(int i);
      return (i < N) ? vals[i] : FILL;
    endfunction
  endclass

  pairbox #() a = new();
  pairbox #(byte) b = new();
  pairbox #(shortint, logic [3:0], 4'h5) c = new();
  initial $display("%0d %0d %0d %0d", a.get(40), b.get(9), c.get(1), $bits(b.keys[0]));
endmodule
