// Performance measurement in a test bench: latencies kept as realtime values, histograms in
// associative arrays keyed by bucket, running mean and deviation with real arithmetic and the
// math system functions, time formatting with $timeformat, throughput over sliding windows,
// and a report printed as a table with %t, %f, %e and %g conversions.
`timescale 1ns / 10ps
package perf_pkg;
  class stat_acc;
    string name;
    protected longint unsigned m_n;
    protected real m_mean, m_m2, m_min, m_max;
    int unsigned hist [int];
    real bucket_width;

    function new(string name, real bucket_width = 10.0);
      this.name = name;
      this.bucket_width = bucket_width;
      m_min = 1.0e300;
      m_max = -1.0e300;
    endfunction

    // Welford's update keeps the variance stable for long runs.
    function void add(real x);
      real delta;
      m_n++;
      delta = x - m_mean;
      m_mean += delta / m_n;
      m_m2 += delta * (x - m_mean);
      if (x < m_min) m_min = x;
      if (x > m_max) m_max = x;
      hist[$rtoi($floor(x / bucket_width))]++;
    endfunction

    function longint unsigned count();
      return m_n;
    endfunction
    function real mean();
      return m_mean;
    endfunction
    function real stddev();
      return m_n > 1 ? $sqrt(m_m2 / (m_n - 1)) : 0.0;
    endfunction

    // The value below which the given fraction of samples fall, from the histogram.
    function real percentile(real frac);
      longint unsigned seen, target;
      int b;
      target = longint'($ceil(frac * m_n));
      if (hist.first(b))
        do begin
          seen += hist[b];
          if (seen >= target) return (b + 1) * bucket_width;
        end while (hist.next(b));
      return m_max;
    endfunction

    function string row();
      return $sformatf("%-10s %6d %10.3f %10.3f %10.3f %10.3f %10.3e %g", name, m_n, m_mean, stddev(), m_min, m_max,
                       percentile(0.99), $ln(1.0 + m_mean) / $ln(2.0));
    endfunction
  endclass

  class window_rate;
    realtime stamps[$];
    realtime width;
    function new(realtime width);
      this.width = width;
    endfunction
    function void hit(realtime now);
      stamps.push_back(now);
      while (stamps.size() && stamps[0] < now - width) void'(stamps.pop_front());
    endfunction
    function real per_us();
      return stamps.size() * 1000.0 / width;
    endfunction
  endclass
endpackage

module tb_perf_stats_real;
  import perf_pkg::*;

  stat_acc lat = new("latency", 5.0), gap = new("gap", 2.0);
  window_rate rate = new(200ns);
  realtime last_done;
  real peak_rate;

  task automatic one_request(int unsigned id);
    realtime t0 = $realtime;
    #($urandom_range(40, 5) * 1ns + 0.25ns);
    lat.add(($realtime - t0) / 1ns);
    if (last_done > 0) gap.add(($realtime - last_done) / 1ns);
    last_done = $realtime;
    rate.hit($realtime);
    if (rate.per_us() > peak_rate) peak_rate = rate.per_us();
  endtask

  initial begin
    real x = 2.0;
    $timeformat(-9, 2, " ns", 12);
    $printtimescale(tb_perf_stats_real);
    for (int i = 0; i < 100; i++) begin
      fork
        automatic int k = i;
        one_request(k);
      join_none
      #($urandom_range(6, 1));
    end
    wait fork;
    $display("%-10s %6s %10s %10s %10s %10s %10s", "stat", "n", "mean", "stddev", "min", "max", "p99");
    $display("%s", lat.row());
    $display("%s", gap.row());
    $display("peak rate %0.2f/us, finished at %t", peak_rate, $realtime);
    $display("math: %f %f %f %f %f %f", $exp(x), $log10(x), $pow(x, 0.5), $sin(x) ** 2 + $cos(x) ** 2,
             $atan2(1.0, x), $hypot(3.0, 4.0));
    $display("conversions: %0d %0d %f %b", $rtoi(2.7), $realtobits(1.5) >> 52, $bitstoreal(64'h3ff0_0000_0000_0000),
             $shortrealtobits(shortreal'(0.5)));
    if (lat.count() != 100) $error("lost %0d samples", 100 - lat.count());
  end
endmodule
