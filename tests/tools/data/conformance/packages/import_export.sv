package pk_base;
  typedef logic [7:0] byte_t;
  parameter int WIDTH = 8;
  localparam int DEPTH = 4;
  function automatic byte_t inc(byte_t b);
    return b + 1;
  endfunction
  task automatic nop(); ; endtask
  int shared_var;
  typedef enum { PK_A, PK_B } pk_e;
endpackage
package pk_mid;
  import pk_base::*;
  export pk_base::byte_t;
  export pk_base::inc;
  typedef byte_t [1:0] half_t;
endpackage
package pk_all;
  import pk_base::*;
  import pk_mid::*;
  export *::*;
  pk_e last = PK_B;
endpackage
module pk_user1;
  import pk_mid::*;
  byte_t b;
  half_t h;
  initial b = inc(8'h1);
endmodule
module pk_user2 import pk_base::*, pk_mid::half_t; #(parameter int P = WIDTH) (input byte_t x, output half_t y);
  assign y = {x, x};
endmodule
module pk_user3;
  import pk_all::*;
  pk_e e = PK_B;
  initial begin
    pk_base::nop();
    pk_base::shared_var = pk_base::DEPTH;
    e = pk_all::last;
  end
endmodule
