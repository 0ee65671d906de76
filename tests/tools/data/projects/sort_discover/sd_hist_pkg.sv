// A small model class for the meter's debug view.
package sd_hist_pkg;
  import sd_types_pkg::*;
  class sd_hist #(int BINS = 4);
    int unsigned counts [BINS];
    function void add(sample_t s);
      int b = (s < 0 ? -s : s) >>> (SAMPLE_W - 1 - $clog2(BINS));
      if (b >= BINS) b = BINS - 1;
      counts[b]++;
    endfunction
    function int unsigned total();
      total = 0;
      foreach (counts[i]) total += counts[i];
    endfunction
  endclass
endpackage
