// The factory: a wrapper per registered type, found by name, with type overrides by name.
`ifndef M47_FACTORY_SVH
`define M47_FACTORY_SVH

virtual class m47_wrapper_base;
  pure virtual function string get_type_name();
  virtual function m47_object create_object(string name);
    return null;
  endfunction
  virtual function m47_component create_component(string name, m47_component parent);
    return null;
  endfunction
endclass

class m47_factory;
  local static m47_wrapper_base m_by_name[string];
  local static string m_override[string];

  static function bit add(string name, m47_wrapper_base w);
    if (m_by_name.exists(name)) begin
      `m47_warn("FACTORY", {"type registered twice: ", name})
      return 0;
    end
    m_by_name[name] = w;
    return 1;
  endfunction

  static function void set_override(string from, string to);
    m_override[from] = to;
  endfunction

  // Follows the chain of overrides, at most as many steps as there are types.
  static function m47_wrapper_base find(string name);
    string cur = name;
    for (int steps = 0; m_override.exists(cur) && steps <= m_override.num(); steps++) cur = m_override[cur];
    return m_by_name.exists(cur) ? m_by_name[cur] : null;
  endfunction

  static function m47_object create_object(string type_name, string name = "");
    m47_wrapper_base w = find(type_name);
    if (w == null) begin
      `m47_error("FACTORY", {"no type ", type_name})
      return null;
    end
    return w.create_object(name == "" ? type_name : name);
  endfunction

  static function m47_component create_component(string type_name, string name, m47_component parent);
    m47_wrapper_base w = find(type_name);
    return w == null ? null : w.create_component(name, parent);
  endfunction
endclass

class m47_object_wrapper #(type T = int, string TNAME = "<unnamed>") extends m47_wrapper_base;
  typedef m47_object_wrapper #(T, TNAME) this_type;
  local static this_type m_inst;

  static function this_type get();
    if (m_inst == null) m_inst = new();
    return m_inst;
  endfunction

  virtual function string get_type_name();
    return TNAME;
  endfunction

  virtual function m47_object create_object(string name);
    T obj = new(name);
    return obj;
  endfunction

  static function T create(string name = TNAME);
    m47_object o = m47_factory::create_object(TNAME, name);
    T t;
    if (o == null || !$cast(t, o)) t = new(name);
    return t;
  endfunction
endclass

class m47_component_wrapper #(type T = int, string TNAME = "<unnamed>") extends m47_wrapper_base;
  typedef m47_component_wrapper #(T, TNAME) this_type;
  local static this_type m_inst;

  static function this_type get();
    if (m_inst == null) m_inst = new();
    return m_inst;
  endfunction

  virtual function string get_type_name();
    return TNAME;
  endfunction

  virtual function m47_component create_component(string name, m47_component parent);
    T c = new(name, parent);
    return c;
  endfunction

  static function T create(string name, m47_component parent);
    m47_component c = m47_factory::create_component(TNAME, name, parent);
    T t;
    if (c == null || !$cast(t, c)) t = new(name, parent);
    return t;
  endfunction
endclass

`endif
