// The command-line processor: the words of the command line, the plusargs among them, and
// the library's own settings (+M45_VERBOSITY=, +M45_SET_SEVERITY=, +M45_MAX_QUIT=, +M45_TIMEOUT=).

class m45_cmdline_processor;
  local static m45_cmdline_processor m_inst;
  protected string m_argv[$];
  protected string m_plus_argv[$];
  protected string m_m45_argv[$];

  static function m45_cmdline_processor get_inst();
    if (m_inst == null) m_inst = new();
    return m_inst;
  endfunction

  protected function new();
    int argc = m45_dpi_argc();
    for (int i = 0; i < argc; i++) begin
      string word = m45_dpi_argv(i);
      m_argv.push_back(word);
      if (word.len() > 1 && word.getc(0) == "+") begin
        m_plus_argv.push_back(word);
        if (word.len() > 5 && word.substr(1, 4).toupper() == "M45_") m_m45_argv.push_back(word);
      end
    end
  endfunction

  function void get_args(output string args[$]);
    args = m_argv;
  endfunction

  function void get_plusargs(output string args[$]);
    args = m_plus_argv;
  endfunction

  // The values of every "+NAME=value" (NAME matched without case), in order.
  function int get_arg_values(string name, ref string values[$]);
    string key = name.tolower();
    values.delete();
    foreach (m_plus_argv[i]) begin
      string word = m_plus_argv[i];
      if (word.len() > key.len() && word.substr(0, key.len() - 1).tolower() == key)
        values.push_back(word.substr(key.len(), word.len() - 1));
    end
    return values.size();
  endfunction

  function int get_arg_matches(string glob, ref string found[$]);
    found.delete();
    foreach (m_argv[i]) if (m45_glob::match(glob, m_argv[i])) found.push_back(m_argv[i]);
    return found.size();
  endfunction

  // Splits "a,b,c" at the separator.
  static function void split(string text, byte sep, ref string parts[$]);
    int start = 0;
    parts.delete();
    for (int i = 0; i <= text.len(); i++)
      if (i == text.len() || text.getc(i) == sep) begin
        parts.push_back(i > start ? text.substr(start, i - 1) : "");
        start = i + 1;
      end
  endfunction

  // A number written in decimal, or in hex after "0x" or "'h".
  static function int unsigned to_number(string text);
    string t = text.tolower();
    if (t.len() > 2 && t.substr(0, 1) == "0x") return t.substr(2, t.len() - 1).atohex();
    if (t.len() > 2 && t.substr(0, 1) == "'h") return t.substr(2, t.len() - 1).atohex();
    if (t.len() > 2 && t.substr(0, 1) == "'b") return t.substr(2, t.len() - 1).atobin();
    if (t.len() > 2 && t.substr(0, 1) == "'o") return t.substr(2, t.len() - 1).atooct();
    return t.atoi();
  endfunction

  static function m45_verbosity_e to_verbosity(string text, m45_verbosity_e fallback = M45_V_MEDIUM);
    m45_verbosity_e v;
    string t = text.toupper();
    if (t.len() > 0 && t.getc(0) inside {["0":"9"]}) return m45_verbosity_e'(t.atoi());
    if (t.len() < 4 || t.substr(0, 3) != "M45_") t = {"M45_V_", t};
    v = v.first();
    forever begin
      if (v.name() == t) return v;
      if (v == v.last()) break;
      v = v.next();
    end
    return fallback;
  endfunction

  // Applies the library's settings to the report server and returns the test timeout.
  function time apply(m45_report_server server);
    string values[$], parts[$];
    time timeout = 0;
    string vstr;
    int unsigned quit;
    if ($value$plusargs("M45_VERBOSITY=%s", vstr)) server.set_max_verbosity(to_verbosity(vstr));
    if ($value$plusargs("M45_MAX_QUIT=%d", quit)) server.m_max_quit_count = quit;
    if ($value$plusargs("M45_TIMEOUT=%d", timeout)) ;
    if ($test$plusargs("M45_NO_TIME")) server.m_show_time = 0;
    void'(get_arg_values("+M45_SET_SEVERITY=", values));
    foreach (values[i]) begin
      split(values[i], ",", parts);
      if (parts.size() != 3) begin
        $display("M45_CMDLINE: bad +M45_SET_SEVERITY=%s (want id,from,to)", values[i]);
        continue;
      end
      if (parts[2].compare("INFO") == 0) server.set_id_action(parts[0], M45_DISPLAY);
      else if (parts[2].icompare("ignore") == 0) server.set_id_action(parts[0], M45_NO_ACTION);
    end
    void'(get_arg_values("+M45_SET_VERBOSITY=", values));
    foreach (values[i]) begin
      split(values[i], ",", parts);
      if (parts.size() == 2) server.set_id_verbosity(parts[0], to_verbosity(parts[1]));
    end
    return timeout;
  endfunction

  // The line of settings, for the log.
  function string image();
    string s;
    s.itoa(m_argv.size());
    s = {s, " words:"};
    foreach (m_m45_argv[i]) s = {s, " ", m_m45_argv[i]};
    return s;
  endfunction
endclass
