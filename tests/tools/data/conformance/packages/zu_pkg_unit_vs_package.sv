// The compilation unit and packages side by side: a name declared both in the compilation
// unit and in a package, taken from the unit by default and from the package through an
// explicit import or a scoped name, and `$unit::` naming the unit's declaration inside a
// module that imports the package's.
typedef logic [1:0] zu_uv_kind_t;
int zu_uv_level = 1;
function automatic int zu_uv_twice(int v); return 2 * v; endfunction

package zu_uv_pkg;
  typedef logic [7:0] zu_uv_kind_t;
  int zu_uv_level = 8;
endpackage

module zu_uv_default;
  zu_uv_kind_t k;
  initial k = 2'b11;
  int l = zu_uv_level + zu_uv_pkg::zu_uv_level;
endmodule

module zu_uv_imported;
  import zu_uv_pkg::zu_uv_level;
  zu_uv_pkg::zu_uv_kind_t wide;
  $unit::zu_uv_kind_t narrow;
  initial begin
    $unit::zu_uv_level = zu_uv_level;
    narrow = 2'b01;
    wide = zu_uv_twice($unit::zu_uv_level);
  end
endmodule
