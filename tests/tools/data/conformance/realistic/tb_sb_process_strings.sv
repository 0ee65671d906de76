// An out-of-order scoreboard and its watchdogs: expected items kept per stream id in
// associative arrays of queues, matched by key with array locator methods, reports built
// with every $sformatf conversion and the string methods, worker threads started with
// fork/join_none whose process handles are kept, queried, awaited and killed, and timeouts
// written with fork/join_any followed by disable fork and wait fork.
package sbp_pkg;
  typedef struct packed {
    bit [3:0]  stream;
    bit [11:0] tag;
    bit [31:0] payload;
  } sbp_item_t;

  typedef enum {SBP_MATCH, SBP_MISMATCH, SBP_MISSING, SBP_UNEXPECTED} sbp_verdict_e;

  class sbp_scoreboard;
    protected sbp_item_t m_expect [int][$];
    protected int unsigned m_stats [sbp_verdict_e];
    protected string m_log [$];
    int unsigned max_log = 32;

    function void add_expected(sbp_item_t it);
      m_expect[it.stream].push_back(it);
    endfunction

    function sbp_verdict_e check_actual(sbp_item_t it);
      int idx [$];
      sbp_verdict_e v;
      if (!m_expect.exists(it.stream)) v = SBP_UNEXPECTED;
      else begin
        idx = m_expect[it.stream].find_first_index(e) with (e.tag == it.tag);
        if (idx.size() == 0) v = SBP_UNEXPECTED;
        else begin
          v = m_expect[it.stream][idx[0]].payload === it.payload ? SBP_MATCH : SBP_MISMATCH;
          m_expect[it.stream].delete(idx[0]);
          if (m_expect[it.stream].size() == 0) m_expect.delete(it.stream);
        end
      end
      m_stats[v]++;
      note(v, it);
      return v;
    endfunction

    protected function void note(sbp_verdict_e v, sbp_item_t it);
      string line;
      line = $sformatf("%-14s s=%0d tag=%03h pay=%08h (%0d, %b, %o) t=%0t", v.name(), it.stream, it.tag,
                       it.payload, it.payload, it.payload[7:0], it.payload[11:0], $time);
      if (m_log.size() >= max_log) void'(m_log.pop_front());
      m_log.push_back(line);
    endfunction

    function int unsigned outstanding();
      int unsigned n;
      foreach (m_expect[s]) n += m_expect[s].size();
      return n;
    endfunction

    function void drain_missing();
      int s;
      if (m_expect.first(s))
        do begin
          for (int i = 0; i < m_expect[s].size(); i++) note(SBP_MISSING, m_expect[s][i]);
          m_stats[SBP_MISSING] += m_expect[s].size();
        end while (m_expect.next(s));
      m_expect.delete();
    endfunction

    function string summary();
      string s = "";
      sbp_verdict_e v;
      v = v.first();
      forever begin
        s = {s, $sformatf("%s=%0d ", v.name().tolower(), m_stats.exists(v) ? m_stats[v] : 0)};
        if (v == v.last()) break;
        v = v.next();
      end
      return s.substr(0, s.len() - 2);
    endfunction

    function void dump(int fd = 1);
      foreach (m_log[i]) $fdisplay(fd, "[%02d] %s", i, m_log[i]);
    endfunction
  endclass

  // String helpers of the kind a report layer needs.
  class sbp_str;
    static function string pad(string s, int w, byte fill = " ");
      while (s.len() < w) s = {s, string'(fill)};
      return s;
    endfunction

    static function int count_char(string s, byte c);
      for (int i = 0; i < s.len(); i++) count_char += (s.getc(i) == c);
    endfunction

    static function string replace_all(string s, byte from, byte to);
      for (int i = 0; i < s.len(); i++)
        if (s[i] == from) s.putc(i, to);
      return s;
    endfunction

    static function void split(string s, byte sep, ref string parts [$]);
      int start = 0;
      parts.delete();
      for (int i = 0; i <= s.len(); i++)
        if (i == s.len() || s[i] == sep) begin
          parts.push_back(s.substr(start, i - 1));
          start = i + 1;
        end
    endfunction

    static function void conversions();
      string s;
      int i;
      real r;
      logic [15:0] v = 16'hz1x5;
      s = "0x1f";
      i = s.substr(2, 3).atohex();
      s.itoa(i);
      s.hextoa(255);
      s.octtoa(8);
      s.bintoa(5);
      s.realtoa(2.5);
      s = "3.25e1";
      r = s.atoreal();
      s = "0777";
      i = s.atooct() + s.substr(1, 2).atobin() + s.atoi();
      s.realtoa(r);
      $display("%s %0d %f %e %g %h %x %b %o %d %c %m %v %p %u %z %s", s, i, r, r, r, v, v, v, v, i,
               "A", v[0], v, v, v, "end");
      $display("%10.3f|%-10.3e|%0t|%t|%l", r, r, $realtime, $time);
      $display("%s", {3{"ab"}}, " len=%0d cmp=%0d", s.len(), s.compare("2.5"));
      $display("%s", $sformatf("%0s", s.toupper()));
    endfunction
  endclass
endpackage

module sbp_tb;
  import sbp_pkg::*;
  sbp_scoreboard sb = new;
  process workers [$];
  process watchdog;
  bit clk;
  always #5 clk = ~clk;

  task automatic producer(int stream, int n);
    for (int k = 0; k < n; k++) begin
      sbp_item_t it;
      it.stream = stream;
      it.tag = k;
      it.payload = $urandom;
      sb.add_expected(it);
      @(posedge clk);
      if (k % 3 != 2) void'(sb.check_actual(it));
    end
  endtask

  task automatic start_workers(int n);
    for (int s = 0; s < n; s++)
      fork
        automatic int my_s = s;
        begin
          workers.push_back(process::self());
          producer(my_s, 4 + my_s);
        end
      join_none
    #0;
  endtask

  function automatic string states();
    string s;
    foreach (workers[i]) s = {s, workers[i].status().name(), (i + 1 < workers.size()) ? "," : ""};
    return s;
  endfunction

  task automatic run_with_timeout(time limit, output bit timed_out);
    timed_out = 0;
    fork
      begin
        watchdog = process::self();
        #limit;
        timed_out = 1;
      end
      begin
        foreach (workers[i]) workers[i].await();
      end
    join_any
    disable fork;
  endtask

  initial begin
    bit late;
    string parts [$];
    start_workers(3);
    $display("states: %s", states());
    workers[0].suspend();
    repeat (2) @(posedge clk);
    workers[0].resume();
    run_with_timeout(200ns, late);
    if (late)
      foreach (workers[i])
        if (workers[i].status() != process::FINISHED) workers[i].kill();
    wait fork;
    sb.drain_missing();
    $display("%s, outstanding %0d", sb.summary(), sb.outstanding());
    sbp_str::split("a,b,,c", ",", parts);
    $display("%0d parts, commas %0d, %s", parts.size(), sbp_str::count_char("a,b,,c", ","),
             sbp_str::replace_all(sbp_str::pad("x", 4, "."), ".", "-"));
    sbp_str::conversions();
    begin : guarded
      fork
        #30 $display("slow");
        #10 $display("fast");
      join_any
      disable fork;
    end
    fork : named_pair
      #1 $display("one");
      #2 $display("two");
    join_none
    wait fork;
    sb.dump();
    $finish;
  end
endmodule
