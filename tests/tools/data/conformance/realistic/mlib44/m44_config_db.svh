// The hierarchical configuration store: values of any type set for a scope pattern and a
// field name, looked up by the full name of the component asking. Later settings from higher
// in the tree win; each typed store keeps its own entries.
virtual class m44_resource_base;
  string scope_pattern;
  string field_name;
  int precedence;
  int unsigned read_count;
  time set_time;

  function new(string scope_pattern, string field_name, int precedence);
    this.scope_pattern = scope_pattern;
    this.field_name = field_name;
    this.precedence = precedence;
    this.set_time = $time;
  endfunction

  pure virtual function string get_type_handle_name();

  // Whether the scope pattern matches a full name: glob characters, or a regular expression
  // between slashes.
  function bit match_scope(string full_name, string name);
    if (name != field_name && !m44_glob_match(field_name, name)) return 0;
    if (scope_pattern.len() > 1 && scope_pattern[0] == "/" && scope_pattern[scope_pattern.len() - 1] == "/")
      return m44_re_match(scope_pattern.substr(1, scope_pattern.len() - 2), full_name) == 0;
    if (!m44_has_wildcard(scope_pattern)) return scope_pattern == full_name;
    return m44_glob_match(scope_pattern, full_name);
  endfunction
endclass

class m44_resource #(type T = int) extends m44_resource_base;
  typedef m44_resource #(T) this_type;
  T value;
  local static this_type m_type_handle;

  function new(string scope_pattern = "", string field_name = "", int precedence = 1000);
    super.new(scope_pattern, field_name, precedence);
  endfunction

  // One object per type stands for the type itself.
  static function this_type get_type_handle();
    if (m_type_handle == null) m_type_handle = new("__type__", "__type__");
    return m_type_handle;
  endfunction

  virtual function string get_type_handle_name();
    return $typename(T);
  endfunction
endclass

// The stores of all types, by field name, for dumping and for the audit at the end.
class m44_resource_pool;
  local static m44_resource_pool m_inst;
  m44_resource_base by_name [string][$];

  static function m44_resource_pool get();
    if (m_inst == null) m_inst = new();
    return m_inst;
  endfunction

  function void record(m44_resource_base r);
    by_name[r.field_name].push_back(r);
  endfunction

  function int unsigned unread_count();
    foreach (by_name[name, i])
      if (by_name[name][i].read_count == 0) unread_count++;
  endfunction

  function void dump();
    foreach (by_name[name]) begin
      m44_resource_base rs [$] = by_name[name];
      $display("%s:", name);
      foreach (rs[i]) $display("  %s [%s] reads %0d", rs[i].scope_pattern, rs[i].get_type_handle_name(), rs[i].read_count);
    end
  endfunction
endclass

class m44_config_db #(type T = int);
  typedef m44_resource #(T) rsrc_t;
  // Entries by field name, newest first within a precedence.
  local static rsrc_t m_rsc [string][$];
  local static int unsigned m_sets;

  static function void set(m44_component cntxt, string inst_name, string field_name, T value);
    rsrc_t r;
    string scope = inst_name;
    int precedence = 1000;
    if (cntxt != null) begin
      string ctx_name = cntxt.get_full_name();
      scope = inst_name == "" ? ctx_name : ctx_name == "" ? inst_name : {ctx_name, ".", inst_name};
      precedence -= cntxt.get_depth();
    end
    r = new(scope, field_name, precedence);
    r.value = value;
    m_sets++;
    m_insert(r);
    m44_resource_pool::get().record(r);
    `m44_info("CFGSET", $sformatf("set %s.%s (%s)", scope, field_name, $typename(T)), M44_HIGH)
  endfunction

  local static function void m_insert(rsrc_t r);
    int at = 0;
    while (at < m_rsc[r.field_name].size() && m_rsc[r.field_name][at].precedence > r.precedence) at++;
    m_rsc[r.field_name].insert(at, r);
  endfunction

  static function bit get(m44_component cntxt, string inst_name, string field_name, inout T value);
    string path = cntxt == null ? inst_name : inst_name == "" ? cntxt.get_full_name() : {cntxt.get_full_name(), ".", inst_name};
    rsrc_t q [$];
    foreach (m_rsc[name]) begin
      rsrc_t hits [$] = m_rsc[name].find(r) with (r.match_scope(path, field_name));
      q = {q, hits};
    end
    if (q.size() == 0) return 0;
    q.sort(r) with (-r.precedence);
    q[0].read_count++;
    value = q[0].value;
    return 1;
  endfunction

  static function bit exists(m44_component cntxt, string inst_name, string field_name, bit spell_chk = 0);
    T unused;
    return get(cntxt, inst_name, field_name, unused);
  endfunction

  static task wait_modified(m44_component cntxt, string inst_name, string field_name);
    int unsigned seen = m_sets;
    wait (m_sets != seen);
  endtask
endclass

// The stores people use most, by name.
typedef m44_config_db #(int) m44_config_int;
typedef m44_config_db #(string) m44_config_string;
typedef m44_config_db #(m44_object) m44_config_object;
