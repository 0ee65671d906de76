package pk_cfg;
  localparam int NUM = 4;
  typedef logic [NUM-1:0] vec_t;
  localparam vec_t ALL = '1;
endpackage
import pk_cfg::*;
module pk_cfg_user (input vec_t v, output logic all);
  assign all = (v == ALL);
endmodule
