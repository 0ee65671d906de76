package user_nettypes_np;
  function automatic real rsum(input real d[]); rsum = 0; foreach (d[i]) rsum += d[i]; endfunction
  nettype real rnet with rsum;
  typedef struct { real v; real i; } vi_t;
  nettype vi_t vinet;
endpackage
module user_nettypes_m import user_nettypes_np::*; (input rnet a, output rnet b);
  rnet w; vinet q;
  assign w = 1.5;
  interconnect [3:0] ic;
endmodule
