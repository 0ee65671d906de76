// Packages that export what they import, by name and all at once, imports in unit
// headers, and the built-in std package's classes and randomize.
package per_base;
  typedef logic [3:0] nib_t;
  function automatic nib_t inc(nib_t v);
    return v + 1;
  endfunction
endpackage
package per_mid;
  import per_base::*;
  export per_base::nib_t;
  export per_base::inc;
  localparam nib_t ONE = 4'd1;
endpackage
package per_all;
  import per_mid::*;
  export *::*;
  localparam nib_t TWO = inc(ONE);
endpackage
module per_top import per_all::*; #(parameter nib_t P = TWO) (output nib_t y);
  std::semaphore lock = new(1);
  std::mailbox #(int) box = new();
  process self;
  int r;
  assign y = inc(P);
  initial begin
    self = std::process::self();
    lock.get(1);
    box.put(3);
    r = std::randomize(y) with { y < 8; };
    lock.put(1);
    $display("%0d %s", r, self.status().name());
  end
endmodule
