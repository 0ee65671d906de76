// The root of every library class: a name, a unique id and the copy/compare/print hooks.

typedef class m46_object_wrapper;

virtual class m46_object;
  local string m_name;
  protected m46_uid_t m_uid;
  local static m46_uid_t m_next_uid = 1;

  function new(string name = "");
    m_name = name;
    m_uid = m_next_uid++;
  endfunction

  function string get_name();
    return m_name;
  endfunction

  function void set_name(string name);
    m_name = name;
  endfunction

  function m46_uid_t get_uid();
    return m_uid;
  endfunction

  virtual function string get_full_name();
    return m_name;
  endfunction

  pure virtual function string get_type_name();

  virtual function m46_object clone();
    return null;
  endfunction

  virtual function void copy(m46_object rhs);
    if (rhs == null) return;
    do_copy(rhs);
  endfunction

  virtual function bit compare(m46_object rhs, output string why);
    why = "";
    if (rhs == null) begin
      why = "null right-hand side";
      return 0;
    end
    return do_compare(rhs, why);
  endfunction

  virtual function string convert2string();
    return $sformatf("%s(%s#%0d)", get_type_name(), m_name, m_uid);
  endfunction

  protected virtual function void do_copy(m46_object rhs);
  endfunction

  protected virtual function bit do_compare(m46_object rhs, inout string why);
    return 1;
  endfunction
endclass

// Gives the registry one creation call for every registered type.
virtual class m46_object_wrapper;
  pure virtual function m46_object create_object(string name);
  pure virtual function string get_type_name();
endclass
