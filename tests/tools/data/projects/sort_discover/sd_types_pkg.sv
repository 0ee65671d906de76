package sd_types_pkg;
  localparam int SAMPLE_W = 12;
  typedef logic signed [SAMPLE_W-1:0] sample_t;
  typedef logic signed [5:0] coef_t;
endpackage
