package sd_cfg_pkg;
  import sd_types_pkg::*;
  export sd_types_pkg::sample_t;
  export sd_types_pkg::coef_t;
  localparam int TAPS = 4;
  localparam coef_t COEFS [TAPS] = '{coef_t'(1), coef_t'(3), coef_t'(3), coef_t'(1)};
  localparam sample_t LIMIT = sd_math_pkg::sat_limit(SAMPLE_W);
endpackage
