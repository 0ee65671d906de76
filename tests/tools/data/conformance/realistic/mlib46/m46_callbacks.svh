// Callbacks: a base with an enable bit, and a pool per (object type, callback type) pair
// holding callbacks for every object of the type and for single objects.

virtual class m46_callback extends m46_object;
  local bit m_enabled = 1;

  function new(string name = "m46_callback");
    super.new(name);
  endfunction

  function bit is_enabled();
    return m_enabled;
  endfunction

  function void set_enabled(bit enabled);
    m_enabled = enabled;
  endfunction
endclass

class m46_callbacks #(type T = m46_object, type CB = m46_callback);
  typedef m46_callbacks #(T, CB) this_type;

  local static CB m_every[$];
  local static CB m_by_obj[T][$];

  static function void add(T obj, CB cb, bit append = 1);
    if (cb == null) return;
    if (obj == null) begin
      if (append) m_every.push_back(cb);
      else m_every.push_front(cb);
    end else begin
      if (append) m_by_obj[obj].push_back(cb);
      else m_by_obj[obj].push_front(cb);
    end
  endfunction

  static function bit delete(T obj, CB cb);
    int idx[$];
    if (obj == null) begin
      idx = m_every.find_first_index(c) with (c == cb);
      if (idx.size() == 0) return 0;
      m_every.delete(idx[0]);
      return 1;
    end
    if (!m_by_obj.exists(obj)) return 0;
    idx = m_by_obj[obj].find_first_index(c) with (c == cb);
    if (idx.size() == 0) return 0;
    m_by_obj[obj].delete(idx[0]);
    if (m_by_obj[obj].size() == 0) m_by_obj.delete(obj);
    return 1;
  endfunction

  // The callbacks for every object first, then those of this object.
  static function void get_all(T obj, ref CB q[$]);
    q = m_every;
    if (obj != null && m_by_obj.exists(obj)) begin
      CB own[$] = m_by_obj[obj];
      foreach (own[i]) q.push_back(own[i]);
    end
  endfunction

  static function int unsigned count(T obj = null);
    CB q[$];
    get_all(obj, q);
    return q.size();
  endfunction

  static function void display(T obj = null);
    CB q[$];
    get_all(obj, q);
    foreach (q[i])
      $display("  %0d: %s %s", i, q[i].get_name(), q[i].is_enabled() ? "on" : "off");
  endfunction
endclass
