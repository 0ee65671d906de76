package fsx_fn_pkg;
  import fsx_cfg_pkg::*;
  function automatic logic [3:0] next_op(cmd_t c, mode_e m);
    unique case (m)
      M_SLOW:  return c.op;
      M_FAST:  return c.op + 4'd1;
      M_BURST: return (c.op == OpHalt) ? 4'h0 : c.op + 4'd2;
      default: return 4'h0;
    endcase
  endfunction
endpackage
