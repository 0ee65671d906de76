// Named in capitals: found in any letter case.
module sd_sat
  import sd_cfg_pkg::*;
(
  input  sample_t in,
  output sample_t out
);
  assign out = in > LIMIT ? LIMIT : in < -LIMIT ? -LIMIT : in;
endmodule
