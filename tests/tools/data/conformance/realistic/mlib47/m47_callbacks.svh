// Callbacks: a callback class is declared for a component type once (through `m47_register_cb
// in the component), and instances are added per object; the pool keeps them by object.
`ifndef M47_CALLBACKS_SVH
`define M47_CALLBACKS_SVH

virtual class m47_callback extends m47_object;
  local bit m_on = 1;

  function new(string name = "cb");
    super.new(name);
  endfunction

  function bit is_on();
    return m_on;
  endfunction

  function void set_on(bit on);
    m_on = on;
  endfunction
endclass

// The callback instances of type CB_T, by the object they were added to.
class m47_cb_pool #(type CB_T = m47_callback);
  typedef CB_T cb_q_t[$];
  local static cb_q_t m_by_obj[m47_object];

  static function void add(m47_object obj, CB_T cb, bit first = 0);
    if (first) m_by_obj[obj].push_front(cb);
    else m_by_obj[obj].push_back(cb);
  endfunction

  static function void remove(m47_object obj, CB_T cb);
    int found[$];
    if (!m_by_obj.exists(obj)) return;
    found = m_by_obj[obj].find_first_index(c) with (c == cb);
    if (found.size() != 0) m_by_obj[obj].delete(found[0]);
  endfunction

  static function void get_all(m47_object obj, ref CB_T cbs[$]);
    cbs = m_by_obj.exists(obj) ? m_by_obj[obj] : {};
  endfunction
endclass

// Which callback types each component type declared; adding an undeclared pair is reported.
class m47_cb_registry #(type T = m47_object, type CB_T = m47_callback);
  local static bit m_declared;

  static function bit declare(string t_name, string cb_name);
    m_declared = 1;
    return 1;
  endfunction

  static function void add(T obj, CB_T cb);
    if (!m_declared) `m47_warn("CB", $sformatf("callback %s not declared for %s", $typename(CB_T), $typename(T)))
    m47_cb_pool #(CB_T)::add(obj, cb);
  endfunction
endclass

`endif
