// Compilation-unit items: a function used before and after its declaration, a type and a
// parameter named through $unit:: where a local declaration of the same name hides them.
localparam int zr_cu_width = 6;
typedef logic [zr_cu_width-1:0] zr_cu_word_t;

module zr_cu_user;
  localparam int zr_cu_width = 2;
  zr_cu_word_t wide;
  logic [zr_cu_width-1:0] narrow;
  $unit::zr_cu_word_t w2;
  initial begin
    wide = zr_cu_twice(3);
    narrow = 2'b10;
    w2 = $unit::zr_cu_width;
    $display("%0d %0d %0d", $bits(wide), $bits(narrow), zr_cu_twice(w2));
  end
endmodule

function automatic int zr_cu_twice(int v);
  return 2 * v;
endfunction

module zr_cu_after;
  int k = $unit::zr_cu_twice(zr_cu_width);
  int j = zr_cu_twice(k);
endmodule
