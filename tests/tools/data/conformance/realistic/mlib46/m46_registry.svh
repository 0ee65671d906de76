// The type registry: one wrapper per registered type, overrides by type and by instance path
// (glob patterns, the most specific first), and creation through the overrides.

class m46_factory;
  typedef struct {
    string pattern;
    m46_object_wrapper from;
    m46_object_wrapper to;
    int rank;
  } inst_override_s;

  local static m46_factory m_inst;
  local m46_object_wrapper m_by_name[string];
  local m46_object_wrapper m_type_override[m46_object_wrapper];
  local inst_override_s m_inst_overrides[$];

  static function m46_factory get();
    if (m_inst == null) m_inst = new();
    return m_inst;
  endfunction

  function void register(m46_object_wrapper w);
    string name = w.get_type_name();
    if (name == "") return;
    if (m_by_name.exists(name) && m_by_name[name] != w)
      `m46_warn("FACTORY", {"type registered twice: ", name})
    m_by_name[name] = w;
  endfunction

  function m46_object_wrapper find_by_name(string name);
    return m_by_name.exists(name) ? m_by_name[name] : null;
  endfunction

  function void set_type_override(m46_object_wrapper from, m46_object_wrapper to, bit replace = 1);
    if (from == to) return;
    if (!replace && m_type_override.exists(from)) return;
    m_type_override[from] = to;
  endfunction

  function void set_inst_override(m46_object_wrapper from, m46_object_wrapper to, string pattern);
    inst_override_s o;
    o.pattern = pattern;
    o.from = from;
    o.to = to;
    o.rank = m46_glob::specificity(pattern);
    m_inst_overrides.push_back(o);
    // The most specific pattern first; equal ranks keep their order of setting.
    m_inst_overrides.rsort() with (item.rank);
  endfunction

  // Follows instance overrides, then the chain of type overrides, guarding against a ring.
  function m46_object_wrapper find_override(m46_object_wrapper requested, string path);
    m46_object_wrapper seen[m46_object_wrapper];
    m46_object_wrapper cur = requested;
    inst_override_s hits[$];
    hits = m_inst_overrides.find_first(o) with (o.from == requested && m46_glob::match(o.pattern, path));
    if (hits.size() != 0) cur = hits[0].to;
    while (m_type_override.exists(cur)) begin
      if (seen.exists(cur)) begin
        `m46_err("FACTORY", {"override ring through ", cur.get_type_name()})
        break;
      end
      seen[cur] = cur;
      cur = m_type_override[cur];
    end
    return cur;
  endfunction

  function m46_object create(m46_object_wrapper requested, string path, string name);
    m46_object_wrapper chosen = find_override(requested, path == "" ? name : {path, ".", name});
    return chosen.create_object(name);
  endfunction

  function m46_object create_by_name(string type_name, string path, string name);
    m46_object_wrapper w = find_by_name(type_name);
    if (w == null) begin
      `m46_err("FACTORY", {"no type named ", type_name})
      return null;
    end
    return create(w, path, name);
  endfunction

  function void print_overrides();
    foreach (m_inst_overrides[i])
      $display("  %-24s %s -> %s", m_inst_overrides[i].pattern, m_inst_overrides[i].from.get_type_name(),
               m_inst_overrides[i].to.get_type_name());
    foreach (m_type_override[from])
      $display("  type %s -> %s", from.get_type_name(), m_type_override[from].get_type_name());
  endfunction
endclass

// The registry entry of one type: creates the type, and creates through the overrides.
class m46_registry #(type T = int, string Tname = "") extends m46_object_wrapper;
  typedef m46_registry #(T, Tname) this_type;
  local static this_type m_me;

  static function this_type get();
    if (m_me == null) begin
      m_me = new();
      m46_factory::get().register(m_me);
    end
    return m_me;
  endfunction

  virtual function m46_object create_object(string name);
    T obj;
    obj = new(name);
    return obj;
  endfunction

  virtual function string get_type_name();
    return Tname;
  endfunction

  static function T create(string name = "", string path = "");
    m46_object obj;
    T typed;
    obj = m46_factory::get().create(get(), path, name);
    if (!$cast(typed, obj)) begin
      `m46_err("FACTORY", $sformatf("override of %s creates %s", Tname, obj == null ? "null" : obj.get_type_name()))
      return null;
    end
    return typed;
  endfunction

  static function void set_type_override(m46_object_wrapper to, bit replace = 1);
    m46_factory::get().set_type_override(get(), to, replace);
  endfunction

  static function void set_inst_override(m46_object_wrapper to, string pattern);
    m46_factory::get().set_inst_override(get(), to, pattern);
  endfunction
endclass
