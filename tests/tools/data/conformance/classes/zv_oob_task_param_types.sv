// An extern task and a static function of a parameterised class defined outside, with
// formals of the class's typedefs and a default argument given only in the prototype.
class zv_oob_bus #(int AW = 8, int DW = 16);
  typedef bit [AW-1:0] addr_t;
  typedef bit [DW-1:0] data_t;
  data_t mem[addr_t];
  extern task write(addr_t a, data_t d, int delay = 0);
  extern function data_t read(addr_t a);
  extern static function zv_oob_bus #(AW, DW) make();
endclass

task zv_oob_bus::write(addr_t a, data_t d, int delay);
  #(delay);
  mem[a] = d;
endtask

function zv_oob_bus::data_t zv_oob_bus::read(addr_t a);
  return mem.exists(a) ? mem[a] : '0;
endfunction

function zv_oob_bus #(zv_oob_bus::AW, zv_oob_bus::DW) zv_oob_bus::make();
  make = new();
endfunction

module zv_oob_bus_user;
  zv_oob_bus #(4, 8) b = zv_oob_bus#(4, 8)::make();
  initial begin
    b.write(4'h3, 8'hC3);
    $display("%h", b.read(4'h3));
  end
endmodule
