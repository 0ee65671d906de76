// Subprograms named before their declarations in other subprograms' defaults and bodies,
// a constant function called in a localparam above it, default arguments naming module
// parameters, and interface tasks called through a virtual interface inside a class.
interface zr_sd_if;
  int v;
  task automatic inc(); v++; endtask
  function automatic int peek(); return v; endfunction
endinterface

class zr_sd_drv;
  virtual zr_sd_if vi;
  task go();
    vi.inc();
    vi.v = vi.peek() + 1;
  endtask
endclass

module zr_sd_top #(parameter int BASE = 4);
  localparam int A = plus_one(2);
  logic [A-1:0] v;
  zr_sd_if i ();
  zr_sd_drv d = new;
  function automatic int first(int a = second(), int b = BASE);
    return a + b;
  endfunction
  function automatic int second();
    return 1;
  endfunction
  function automatic int plus_one(int a);
    return a + 1;
  endfunction
  initial begin
    d.vi = i;
    d.go();
    $display("%0d %0d %0d", first(), first(.b(2)), v);
  end
endmodule
