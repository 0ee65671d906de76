// Class members used before their declarations in the class body: properties, static
// members and methods named by methods written above them, constraint operands declared
// after the constraint, and a nested class declared forward and defined after its use.
class zr_mo_base;
  int base_late;
endclass

class zr_mo_item extends zr_mo_base;
  localparam int N = 3;
  typedef enum { MO_ZERO, MO_ONE } e_t;
  typedef class zr_mo_piece;
  function int total(); return later + helper() + N + base_late + extra; endfunction
  function int helper(); return 1; endfunction
  task bump(); e = MO_ONE; cnt++; endtask
  static function int count(); return cnt; endfunction
  function new(); part = new; endfunction
  constraint c_order { a < b; b < N * 4; }
  int later = 2;
  e_t e;
  static int cnt;
  rand int a, b;
  int extra;
  zr_mo_piece part;
  class zr_mo_piece;
    int id;
  endclass
endclass

module zr_mo_user;
  zr_mo_item it = new;
  initial begin
    it.bump();
    void'(it.randomize());
    $display("%0d %0d %s", it.total(), zr_mo_item::count(), it.e.name());
  end
endmodule
