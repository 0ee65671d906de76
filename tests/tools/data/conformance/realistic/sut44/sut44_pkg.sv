// The sut44 unit-test framework: test cases, a registry filled during static initialisation,
// a runner with time limits per test, checks and reports, and a base for mocks. Compile this
// file first, with its folder on the include path.
`include "sut44_macros.svh"

package sut44_pkg;
  typedef enum { SUT44_NOT_RUN, SUT44_PASSED, SUT44_FAILED, SUT44_TIMED_OUT, SUT44_SKIPPED } sut44_result_e;

  class sut44_report;
    static int unsigned errors;
    static int unsigned expecting;
    static bit quiet;

    static function void error(string id, string message, string file = "", int line = 0);
      errors++;
      if (expecting > 0 || quiet) return;
      if (file != "") $display("%s:%0d: error: [%s] %s", file, line, id, message);
      else $display("error: [%s] %s", id, message);
    endfunction

    static function void info(string message);
      if (!quiet) $display("%s", message);
    endfunction
  endclass

  class sut44_check;
    static function bit str_eq(string a, string b);
      return a == b;
    endfunction

    // A value shown with its type and width, for failure messages.
    static function string describe_int(longint value, string type_name, int unsigned bits);
      return $sformatf("%s'(%0d) [%0d bits]", type_name, value, bits);
    endfunction

    static function bit close(real a, real b, real tolerance = 1.0e-9);
      real diff = a > b ? a - b : b - a;
      return diff <= tolerance * (a < 0 ? -a : a) || diff <= tolerance;
    endfunction
  endclass

  virtual class sut44_case;
    local string m_name;
    local string m_suite;
    protected bit stop_on_failure = 1;
    int unsigned n_checks;
    int unsigned n_failures;
    string failures [$];
    sut44_result_e result = SUT44_NOT_RUN;
    time limit = 1ms;

    function new(string name, string suite);
      m_name = name;
      m_suite = suite;
    endfunction

    function string name();
      return m_name;
    endfunction

    function string suite();
      return m_suite;
    endfunction

    virtual task setup();
    endtask

    virtual task teardown();
    endtask

    pure virtual task body();

    // Counts the check; a failed one is reported with where it was written.
    function bit check(bit ok, string text, string detail, string file, int line);
      n_checks++;
      if (ok) return 1;
      n_failures++;
      failures.push_back($sformatf("%s:%0d: %s%s", file, line, text, detail == "" ? "" : {" (", detail, ")"}));
      sut44_report::error(m_name, {"check failed: ", text, detail == "" ? "" : {": ", detail}}, file, line);
      return 0;
    endfunction
  endclass

  // Every test case, in the order static initialisation added them.
  class sut44_registry;
    static sut44_case cases [$];
    static int unsigned by_suite [string];

    static function bit add(sut44_case c);
      cases.push_back(c);
      by_suite[c.suite()]++;
      return 1;
    endfunction

    static function void select(string suite, ref sut44_case picked [$]);
      picked = cases.find(c) with (c.suite() == suite);
    endfunction
  endclass

  class sut44_runner;
    local static sut44_runner m_instance;
    local int unsigned m_failed [string];
    local string m_filter = "*";
    int unsigned n_run, n_passed;

    static function sut44_runner get();
      if (m_instance == null) m_instance = new();
      return m_instance;
    endfunction

    function void set_filter(string filter);
      m_filter = filter;
    endfunction

    local function bit selected(string name);
      if (m_filter == "*") return 1;
      return m_filter == name;
    endfunction

    // Runs one test under its time limit: the test's process is killed when the limit comes first.
    task run_one(sut44_case c);
      process worker;
      bit finished;
      fork
        begin
          worker = process::self();
          c.setup();
          c.body();
          c.teardown();
          finished = 1;
        end
        #(c.limit);
      join_any
      if (!finished && worker != null && worker.status() != process::FINISHED) worker.kill();
      disable fork;
      n_run++;
      if (!finished) c.result = SUT44_TIMED_OUT;
      else c.result = c.n_failures == 0 ? SUT44_PASSED : SUT44_FAILED;
      if (c.result == SUT44_PASSED) n_passed++;
      else m_failed[c.suite()]++;
      sut44_report::info($sformatf("[%s] %s.%s (%0d checks)", c.result.name(), c.suite(), c.name(), c.n_checks));
    endtask

    // Runs a suite's tests side by side, each in a process of its own, and waits for all.
    task run_parallel(string suite);
      sut44_case picked [$];
      process workers [$];
      sut44_registry::select(suite, picked);
      foreach (picked[i]) begin
        automatic sut44_case c = picked[i];
        fork
          begin
            workers.push_back(process::self());
            workers[$].srandom(i);
            run_one(c);
          end
        join_none
      end
      #0;
      foreach (workers[i]) workers[i].await();
      wait fork;
      sut44_report::info($sformatf("%0d tests, last state %s", workers.size(),
                                   workers.size() ? workers[$].status().name() : "none"));
    endtask

    task run_suite(string suite);
      sut44_case picked [$];
      sut44_registry::select(suite, picked);
      if (picked.size() == 0) sut44_report::error("RUNNER", {"suite ", suite, " has no tests"});
      foreach (picked[i])
        if (selected(picked[i].name())) run_one(picked[i]);
        else picked[i].result = SUT44_SKIPPED;
    endtask

    function bit failed(string suite);
      return m_failed.exists(suite) && m_failed[suite] > 0;
    endfunction

    function void summary();
      $display("%0d passed, %0d failed", n_passed, n_run - n_passed);
    endfunction
  endclass

  // Mocks keep call counts and queued answers by method name.
  class sut44_mock;
    string name;
    bit trace;
    int unsigned calls [string];
    longint returns [string][$];

    function new(string name);
      this.name = name;
    endfunction

    function void will_return(string method, longint value);
      returns[method].push_back(value);
    endfunction

    function int unsigned count(string method);
      return calls.exists(method) ? calls[method] : 0;
    endfunction

    function void reset();
      calls.delete();
      returns.delete();
    endfunction
  endclass
endpackage
