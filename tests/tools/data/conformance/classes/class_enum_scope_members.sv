// Enums and structs declared in a class and used through the class scope, static members read through a handle, and a const handle.
module ze_class_enum_scope;
  class dev_c;
    typedef enum bit [1:0] { OFF, ON, SLEEP } pw_e;
    typedef struct packed { bit [3:0] id; bit [1:0] mode; } cfg_t;
    static int made;
    pw_e state = OFF;
    cfg_t cfg;
    function new(); made++; endfunction
  endclass
  const dev_c fixed = new;
  dev_c::pw_e p = dev_c::SLEEP;
  dev_c::cfg_t c = '{id: 4'h2, mode: 2'd1};
  int n;
  initial begin
    n = fixed.made + dev_c::made;
    fixed.state = dev_c::ON;
    if (fixed.state == dev_c::pw_e'(1)) n++;
    c.mode = fixed.cfg.mode;
  end
endmodule
