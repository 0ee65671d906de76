// Class scope names: typedefs, enums and their literals, static members, parameters and
// static methods through C::, through a specialisation C#(8)::, and through a typedef of a
// specialisation; a nested class reached through two scope names.
class zr_cs_box #(int W = 4, type T = logic [W-1:0]);
  typedef T item_t;
  typedef enum { CS_LOW, CS_HIGH } level_t;
  localparam int WIDTH = W;
  static int made;
  static function int twice(int v); return 2 * v; endfunction
  class zr_cs_inner;
    typedef int count_t;
    static int hits;
  endclass
endclass

typedef zr_cs_box#(16) zr_cs_box16;

module zr_cs_user;
  zr_cs_box#(8)::item_t a;
  zr_cs_box16::item_t b;
  zr_cs_box#()::level_t lv = zr_cs_box#()::CS_HIGH;
  zr_cs_box#(.W(2))::zr_cs_inner::count_t cnt;
  localparam int W8 = zr_cs_box#(8)::WIDTH;
  initial begin
    zr_cs_box#(8)::made++;
    zr_cs_box16::made = zr_cs_box16::twice(W8);
    zr_cs_box#()::zr_cs_inner::hits = 1;
    cnt = zr_cs_box#(.W(2))::zr_cs_inner::hits;
    a = 8'(zr_cs_box#(8)::twice($bits(b)));
    $display("%0d %0d %0d %s", a, b, cnt, lv.name());
  end
endmodule
