// Callbacks: objects added to a component (or to every instance of its type) whose methods
// the component calls at fixed points. The pools are typed by the pair of the component
// class and the callback class.
class m44_callback extends m44_object;
  protected bit m_enabled = 1;

  function new(string name = "m44_callback");
    super.new(name);
  endfunction

  function bit callback_mode(int on = -1);
    callback_mode = m_enabled;
    if (on == 0) m_enabled = 0;
    else if (on == 1) m_enabled = 1;
  endfunction

  function bit is_enabled();
    return m_enabled;
  endfunction

  virtual function string get_type_name();
    return "m44_callback";
  endfunction
endclass

typedef enum bit {M44_APPEND, M44_PREPEND} m44_apprepend_e;

class m44_callbacks_base;
  static bit m_registered_pairs [string];
  static bit m_tracing = 1;

  static function bit m_register_pair(string tname, string cbname);
    m_registered_pairs[{tname, ":", cbname}] = 1;
    return 1;
  endfunction

  static function bit m_is_registered(string tname, string cbname);
    return m_registered_pairs.exists({tname, ":", cbname});
  endfunction
endclass

class m44_callbacks #(type T = m44_object, type CB = m44_callback) extends m44_callbacks_base;
  typedef m44_callbacks #(T, CB) this_type;
  // Callbacks of every instance of T, then those of each instance.
  local static CB m_type_cbs [$];
  local static CB m_inst_cbs [T][$];

  static function void add(T obj, CB cb, m44_apprepend_e ordering = M44_APPEND);
    if (cb == null) begin
      `m44_error("CBUNREG", "null callback")
      return;
    end
    if (obj == null) begin
      if (ordering == M44_APPEND) m_type_cbs.push_back(cb);
      else m_type_cbs.push_front(cb);
      return;
    end
    if (ordering == M44_APPEND) m_inst_cbs[obj].push_back(cb);
    else m_inst_cbs[obj].push_front(cb);
  endfunction

  static function void add_by_name(string name, CB cb, m44_component root, m44_apprepend_e ordering = M44_APPEND);
    m44_component found [$];
    T obj;
    if (root == null) root = m44_root::get();
    root.find_all(name, found);
    foreach (found[i])
      if ($cast(obj, found[i])) add(obj, cb, ordering);
  endfunction

  static function void delete(T obj, CB cb);
    int idx [$];
    if (obj == null) begin
      idx = m_type_cbs.find_index(c) with (c == cb);
      foreach (idx[i]) m_type_cbs.delete(idx[i]);
    end
    else if (m_inst_cbs.exists(obj)) begin
      idx = m_inst_cbs[obj].find_index(c) with (c == cb);
      if (idx.size()) m_inst_cbs[obj].delete(idx[0]);
    end
  endfunction

  static function void get_all(ref CB all_callbacks [$], input T obj = null);
    all_callbacks = m_type_cbs;
    if (obj != null && m_inst_cbs.exists(obj)) all_callbacks = {all_callbacks, m_inst_cbs[obj]};
  endfunction

  static function void display(T obj = null);
    CB cbs [$];
    get_all(cbs, obj);
    foreach (cbs[i]) $display("%s %s %s", cbs[i].get_name(), cbs[i].is_enabled() ? "ON" : "OFF", $typename(CB));
  endfunction
endclass

// Walks the enabled callbacks of one object.
class m44_callback_iter #(type T = m44_object, type CB = m44_callback);
  local int m_i;
  local T m_obj;
  local CB m_cbs [$];

  function new(T obj);
    m_obj = obj;
    m44_callbacks #(T, CB)::get_all(m_cbs, obj);
  endfunction

  function CB first();
    m_i = -1;
    return next();
  endfunction

  function CB next();
    while (++m_i < m_cbs.size())
      if (m_cbs[m_i].is_enabled()) return m_cbs[m_i];
    return null;
  endfunction

  function CB get_cb();
    return m_i >= 0 && m_i < m_cbs.size() ? m_cbs[m_i] : null;
  endfunction
endclass
