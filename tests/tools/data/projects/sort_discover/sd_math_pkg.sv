package sd_math_pkg;
  import sd_types_pkg::SAMPLE_W;
  function automatic logic signed [SAMPLE_W-1:0] sat_limit(int bits);
    return (1 <<< (bits - 2)) - 1;
  endfunction
  function automatic int ilog2(int v);
    int r = 0;
    while ((1 << r) < v) r++;
    return r;
  endfunction
endpackage
