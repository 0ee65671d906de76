// Width arithmetic shared by the CRC lanes, as static functions of parameterised classes.
package cl_math_pkg;
  virtual class Width #(parameter int unsigned N = 1);
    static function automatic int unsigned bits();
      return (N <= 1) ? 1 : $clog2(N);
    endfunction
    static function automatic int unsigned bytes();
      return (N + 7) / 8;
    endfunction
  endclass

  virtual class Crc #(parameter int unsigned W = 32, parameter logic [W-1:0] POLY = '1);
    // One step of the serial CRC, unrolled over a byte.
    static function automatic logic [W-1:0] next_byte(input logic [W-1:0] crc, input logic [7:0] d);
      logic [W-1:0] c = crc;
      for (int i = 7; i >= 0; i--) begin
        automatic logic fb = c[W-1] ^ d[i];
        c = {c[W-2:0], 1'b0};
        if (fb) c ^= POLY;
      end
      return c;
    endfunction
  endclass
endpackage
