// Compilation-unit typedefs, a localparam and a function used by a module that declares a
// parameter of the same name, reached plainly and through $unit::.
typedef enum {ZV_RU, ZV_GU} zv_unit_e;
localparam int ZV_UNIT_W = 4;
function automatic int zv_unit_f(int v); return v * ZV_UNIT_W; endfunction
typedef struct { zv_unit_e e; logic [ZV_UNIT_W-1:0] v; } zv_unit_s;
module zv_cus_top;
  localparam int ZV_UNIT_W = 8;
  zv_unit_s s;
  logic [$unit::ZV_UNIT_W-1:0] narrow;
  logic [ZV_UNIT_W-1:0] wide;
  initial begin
    s.e = ZV_GU;
    narrow = $unit::zv_unit_f(1);
    wide = zv_unit_f(2);
    $display("%0d %0d %s", $bits(narrow), $bits(wide), s.e.name());
  end
endmodule
