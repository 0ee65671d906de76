// A package exporting a name it imports, and one exporting all, reached through the last package.
package pk_ex_base;
  typedef enum { IDLE, BUSY } st_t;
  localparam int W = 3;
endpackage
package pk_ex_mid;
  import pk_ex_base::*;
  export pk_ex_base::st_t;
  export pk_ex_base::IDLE;
endpackage
package pk_ex_all;
  import pk_ex_base::W;
  export *::*;
endpackage
module pk_ex_user;
  import pk_ex_mid::*;
  import pk_ex_all::*;
  st_t s = IDLE;
  logic [W-1:0] v;
endmodule
