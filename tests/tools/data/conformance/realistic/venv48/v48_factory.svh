// The factory: proxies keyed by type name make objects by name; an override maps one type
// name to another.
virtual class v48_proxy_base;
  pure virtual function v48_object create(string name);
  pure virtual function string type_name();
endclass

class v48_factory;
  local static v48_proxy_base m_proxies[string];
  local static string m_overrides[string];

  static function void add(v48_proxy_base proxy);
    string tname = proxy.type_name();
    if (m_proxies.exists(tname)) $display("factory: '%s' registered twice", tname);
    m_proxies[tname] = proxy;
  endfunction

  static function void override_type(string original, string replacement);
    m_overrides[original] = replacement;
  endfunction

  // Follows overrides, at most as many steps as there are overrides (a cycle stops there).
  static function string resolve(string tname);
    string at = tname;
    int unsigned steps = 0;
    while (m_overrides.exists(at) && steps <= m_overrides.num()) begin
      at = m_overrides[at];
      steps++;
    end
    return at;
  endfunction

  static function v48_object create(string tname, string name);
    v48_proxy_base proxy;
    string actual = resolve(tname);
    if (!m_proxies.exists(actual)) return null;
    proxy = m_proxies[actual];
    return proxy.create(name);
  endfunction

  static function void list(ref string names[$]);
    string key;
    names.delete();
    if (m_proxies.first(key))
      do names.push_back(key);
      while (m_proxies.next(key));
  endfunction
endclass

// The proxy of one class: made once, registered on first use.
class v48_proxy #(type T = v48_object, string TNAME = "<anon>") extends v48_proxy_base;
  local static v48_proxy #(T, TNAME) m_me;

  protected function new();
  endfunction

  static function v48_proxy #(T, TNAME) get();
    if (m_me == null) begin
      m_me = new();
      v48_factory::add(m_me);
    end
    return m_me;
  endfunction

  static function bit register_me();
    void'(get());
    return 1;
  endfunction

  virtual function v48_object create(string name);
    T obj = new(name);
    return obj;
  endfunction

  virtual function string type_name();
    return TNAME;
  endfunction

  // Makes an object through the factory (so overrides apply) and casts it down to T.
  static function T make(string name);
    v48_object made = v48_factory::create(TNAME, name);
    T typed;
    if (made == null || !$cast(typed, made)) begin
      $display("factory: cannot make '%s' as %s", name, TNAME);
      return null;
    end
    return typed;
  endfunction
endclass
