// The report server: one instance for the whole run, counting messages by severity and id,
// applying per-id verbosity and action settings, and catching messages for demotion.
typedef class m44_report_catcher;

class m44_report_message;
  severity_e severity;
  string id;
  string text;
  int verbosity;
  string file;
  int line;
  string context_name;
  action_t action;

  function new(severity_e sev = M44_INFO, string id = "", string text = "");
    this.severity = sev;
    this.id = id;
    this.text = text;
  endfunction

  function string convert2string();
    string where_ = file == "" ? "" : $sformatf("%s(%0d) ", file, line);
    return $sformatf("%s%s @ %0t: [%s] %s", where_, severity.name(), $time, id, text);
  endfunction
endclass

class m44_report_server;
  local static m44_report_server m_inst;
  protected int unsigned m_severity_count [severity_e];
  protected m44_count_by_id_t m_id_count;
  protected int m_id_verbosity [string];
  protected action_t m_severity_action [severity_e];
  protected m44_report_catcher m_catchers [$];
  protected m44_report_message m_log [$];
  int unsigned max_quit_count = 10;
  int default_verbosity = M44_MEDIUM;
  bit keep_log = 1;

  protected function new();
    m_severity_action[M44_INFO] = M44_DISPLAY;
    m_severity_action[M44_WARNING] = M44_DISPLAY | M44_COUNT;
    m_severity_action[M44_ERROR] = M44_DISPLAY | M44_COUNT;
    m_severity_action[M44_FATAL] = M44_DISPLAY | M44_EXIT;
  endfunction

  static function m44_report_server get();
    if (m_inst == null) m_inst = new();
    return m_inst;
  endfunction

  function void set_id_verbosity(string id, int verbosity);
    m_id_verbosity[id] = verbosity;
  endfunction

  function void set_severity_action(severity_e sev, action_t action);
    m_severity_action[sev] = action;
  endfunction

  function int get_verbosity_of(string id);
    if (m_id_verbosity.exists(id)) return m_id_verbosity[id];
    return default_verbosity;
  endfunction

  function bit enabled(int verbosity, severity_e sev, string id);
    if (sev != M44_INFO) return 1;
    return verbosity <= get_verbosity_of(id);
  endfunction

  function void add_catcher(m44_report_catcher catcher);
    m_catchers.push_back(catcher);
  endfunction

  function int unsigned get_severity_count(severity_e sev);
    return m_severity_count.exists(sev) ? m_severity_count[sev] : 0;
  endfunction

  function int unsigned get_id_count(string id);
    return m_id_count.exists(id) ? m_id_count[id] : 0;
  endfunction

  extern function void process_message(m44_report_message msg);
  extern function void summarize();
  extern protected function bit run_catchers(m44_report_message msg);
endclass

// A catcher sees each message before it is shown and may change or drop it.
virtual class m44_report_catcher;
  typedef enum {THROW, CAUGHT} action_e;
  string name;

  function new(string name = "catcher");
    this.name = name;
  endfunction

  pure virtual function action_e catch_message(m44_report_message msg);
endclass

function bit m44_report_server::run_catchers(m44_report_message msg);
  foreach (m_catchers[i])
    if (m_catchers[i].catch_message(msg) == m44_report_catcher::CAUGHT) return 0;
  return 1;
endfunction

function void m44_report_server::process_message(m44_report_message msg);
  if (!run_catchers(msg)) return;
  msg.action = m_severity_action[msg.severity];
  if (msg.action & M44_COUNT || msg.severity == M44_FATAL) begin
    m_severity_count[msg.severity]++;
  end
  m_id_count[msg.id]++;
  if (keep_log) m_log.push_back(msg);
  if (msg.action & M44_DISPLAY) $display("%s", msg.convert2string());
  if (msg.action & M44_EXIT) begin
    summarize();
    $finish(1);
  end
  if (get_severity_count(M44_ERROR) >= max_quit_count && max_quit_count != 0) begin
    $display("quit count %0d reached", max_quit_count);
    summarize();
    $finish;
  end
endfunction

function void m44_report_server::summarize();
  severity_e sev = sev.first();
  $display("--- report summary ---");
  do begin
    $display("%-8s : %0d", sev.name(), get_severity_count(sev));
    sev = sev.next();
  end while (sev != sev.first());
  foreach (m_id_count[id]) $display("[%s] %0d", id, m_id_count[id]);
endfunction

// The entry points the reporting macros expand to.
function automatic bit m44_report_enabled(int verbosity, severity_e sev, string id);
  return m44_report_server::get().enabled(verbosity, sev, id);
endfunction

function automatic void m44_report(severity_e sev, string id, string text, int verbosity, string file, int line);
  m44_report_message msg = new(sev, id, text);
  msg.verbosity = verbosity;
  msg.file = file;
  msg.line = line;
  m44_report_server::get().process_message(msg);
endfunction
