// mode: sv2009
// Reporting and scheduling corners of a home-grown verification kit: report catchers kept in
// a static queue and run in order until one consumes a message, severity demotion, a phase
// schedule that starts every component's task in its own process and waits on the process
// array, a phase jump through a shared event, and a resource pool matched by scope strings
// with '*' and '?' wildcards matched by a table rather than regular expressions.
package zvr_pkg;
  typedef enum bit [1:0] { ZVR_INFO, ZVR_WARNING, ZVR_ERROR, ZVR_FATAL } zvr_sev_e;
  typedef enum { ZVR_THROW, ZVR_CAUGHT } zvr_action_e;

  class zvr_msg;
    zvr_sev_e sev;
    string id;
    string text;
    function new(zvr_sev_e s, string i, string t);
      sev = s; id = i; text = t;
    endfunction
  endclass

  virtual class zvr_catcher;
    protected string m_name;
    static local zvr_catcher m_catchers [$];
    static int caught_count [zvr_sev_e];
    function new(string name); m_name = name; endfunction
    pure virtual function zvr_action_e catch_msg(zvr_msg m);
    static function void add(zvr_catcher c, bit first = 0);
      if (first) m_catchers.push_front(c);
      else m_catchers.push_back(c);
    endfunction
    static function void remove(zvr_catcher c);
      int idx [$] = m_catchers.find_first_index(x) with (x == c);
      if (idx.size() > 0) m_catchers.delete(idx[0]);
    endfunction
    // Every catcher sees the message in turn; the first that catches it ends the walk.
    static function bit process_all(zvr_msg m);
      foreach (m_catchers[i]) begin
        if (m_catchers[i].catch_msg(m) == ZVR_CAUGHT) begin
          caught_count[m.sev]++;
          return 1;
        end
      end
      return 0;
    endfunction
  endclass

  class zvr_demoter extends zvr_catcher;
    string id_prefix;
    function new(string name, string prefix);
      super.new(name);
      id_prefix = prefix;
    endfunction
    virtual function zvr_action_e catch_msg(zvr_msg m);
      if (m.id.substr(0, id_prefix.len() - 1) == id_prefix && m.sev == ZVR_ERROR) m.sev = ZVR_WARNING;
      return ZVR_THROW;
    endfunction
  endclass

  class zvr_swallower extends zvr_catcher;
    int unsigned budget;
    function new(string name, int unsigned n); super.new(name); budget = n; endfunction
    virtual function zvr_action_e catch_msg(zvr_msg m);
      if (m.sev != ZVR_INFO || budget == 0) return ZVR_THROW;
      budget--;
      return ZVR_CAUGHT;
    endfunction
  endclass

  class zvr_server;
    static int counts [zvr_sev_e];
    static function void report(zvr_sev_e sev, string id, string text);
      zvr_msg m = new(sev, id, text);
      if (zvr_catcher::process_all(m)) return;
      counts[m.sev]++;
      case (m.sev)
        ZVR_INFO: $display("[%s] %s", m.id, m.text);
        ZVR_WARNING: $warning("[%s] %s", m.id, m.text);
        ZVR_ERROR: $error("[%s] %s", m.id, m.text);
        ZVR_FATAL: $fatal(1, "[%s] %s", m.id, m.text);
      endcase
    endfunction
  endclass

  // Matches '*' (any run) and '?' (one character): row k of the table says which pattern
  // prefixes match the first k characters of the text.
  function automatic bit zvr_glob(string pattern, string text);
    bit prev [], cur [];
    prev = new[pattern.len() + 1];
    prev[0] = 1;
    for (int j = 1; j <= pattern.len(); j++) prev[j] = prev[j-1] && pattern[j-1] == "*";
    for (int k = 1; k <= text.len(); k++) begin
      cur = new[pattern.len() + 1];
      for (int j = 1; j <= pattern.len(); j++)
        case (pattern[j-1])
          "*": cur[j] = cur[j-1] || prev[j];
          "?": cur[j] = prev[j-1];
          default: cur[j] = prev[j-1] && pattern[j-1] == text[k-1];
        endcase
      prev = cur;
    end
    return prev[pattern.len()];
  endfunction

  class zvr_resource #(type T = int);
    string scope;
    string name;
    T value;
    static zvr_resource #(T) pool [$];
    static function void set(string scope, string name, T value);
      zvr_resource #(T) r = new;
      r.scope = scope; r.name = name; r.value = value;
      pool.push_front(r);
    endfunction
    static function bit lookup(string path, string name, output T value);
      foreach (pool[i])
        if (pool[i].name == name && zvr_glob(pool[i].scope, path)) begin
          value = pool[i].value;
          return 1;
        end
      return 0;
    endfunction
  endclass

  virtual class zvr_component;
    string path;
    static event jump_to_report;
    function new(string p); path = p; endfunction
    pure virtual task run_phase();
    virtual function void report_phase(); endfunction
  endclass

  class zvr_schedule;
    zvr_component comps [$];
    process procs [];
    task run_all(int unsigned timeout);
      procs = new[comps.size()];
      foreach (comps[i])
        fork
          automatic int k = i;
          begin
            procs[k] = process::self();
            comps[k].run_phase();
          end
        join_none
      wait (procs.size() == 0 || procs[procs.size() - 1] != null);
      fork
        begin
          foreach (procs[i]) procs[i].await();
        end
        #(timeout) zvr_server::report(ZVR_WARNING, "SCHED", "run phase timed out");
        @(zvr_component::jump_to_report);
      join_any
      foreach (procs[i])
        if (procs[i].status() != process::FINISHED && procs[i].status() != process::KILLED) procs[i].kill();
      disable fork;
      foreach (comps[i]) comps[i].report_phase();
    endtask
  endclass
endpackage

module zvr_tb;
  import zvr_pkg::*;
  class ticker extends zvr_component;
    int unsigned ticks;
    function new(string p); super.new(p); endfunction
    virtual task run_phase();
      int unsigned n;
      if (!zvr_resource #(int unsigned)::lookup(path, "ticks", n)) n = 3;
      repeat (n) begin
        #1 ticks++;
        zvr_server::report(ZVR_INFO, "TICK", $sformatf("%s %0d", path, ticks));
      end
      if (ticks > 4) -> jump_to_report;
    endtask
    virtual function void report_phase();
      zvr_server::report(ticks == 0 ? ZVR_ERROR : ZVR_INFO, "TICK_DONE", path);
    endfunction
  endclass
  zvr_schedule sched = new;
  zvr_demoter dem;
  zvr_swallower sw;
  initial begin
    ticker t;
    dem = new("dem", "TICK");
    sw = new("sw", 2);
    zvr_catcher::add(dem);
    zvr_catcher::add(sw, 1);
    zvr_resource #(int unsigned)::set("top.a?.*", "ticks", 5);
    zvr_resource #(int unsigned)::set("*", "ticks", 2);
    t = new("top.a1.drv");
    sched.comps.push_back(t);
    t = new("top.b.mon");
    sched.comps.push_back(t);
    sched.run_all(100);
    zvr_catcher::remove(sw);
    $display("%0d caught, %0d info", zvr_catcher::caught_count[ZVR_INFO], zvr_server::counts[ZVR_INFO]);
  end
endmodule
