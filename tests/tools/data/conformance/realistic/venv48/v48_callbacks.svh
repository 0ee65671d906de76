// Callbacks: a user class extends a virtual callback class; a list keeps them in order.
virtual class v48_cb extends v48_object;
  bit enabled = 1;

  function new(string name = "cb");
    super.new(name);
  endfunction

  virtual function string kind();
    return "v48_cb";
  endfunction
endclass

class v48_cb_list #(type CB = v48_cb);
  protected CB m_cbs[$];

  function void add(CB cb, bit at_front = 0);
    if (cb == null) return;
    if (at_front) m_cbs.push_front(cb);
    else m_cbs.push_back(cb);
  endfunction

  function bit remove(CB cb);
    int found[$] = m_cbs.find_first_index(c) with (c == cb);
    if (found.size() == 0) return 0;
    m_cbs.delete(found[0]);
    return 1;
  endfunction

  function int size();
    return m_cbs.size();
  endfunction

  // The enabled callbacks, in order.
  function void active(ref CB out[$]);
    out = m_cbs.find(c) with (c.enabled);
  endfunction
endclass
