// Extensions of the generic payload. Each extension class has one static handle of its own
// specialisation, returned by ID(); a payload keeps its extensions keyed by that handle.

virtual class m45_tlm_extension_base extends m45_object;
  function new(string name = "");
    super.new(name);
  endfunction

  // The handle that stands for the extension's type.
  pure virtual function m45_tlm_extension_base get_type_handle();
  pure virtual function string get_type_handle_name();

  virtual function m45_object create(string name = "");
    return null;
  endfunction
endclass

// The base of every user extension: T is the extension class itself.
class m45_tlm_extension #(type T = int) extends m45_tlm_extension_base;
  typedef m45_tlm_extension #(T) this_type;
  local static this_type m_my_tlm_ext_type = ID();

  function new(string name = "");
    super.new(name);
  endfunction

  static function this_type ID();
    if (m_my_tlm_ext_type == null) m_my_tlm_ext_type = new();
    return m_my_tlm_ext_type;
  endfunction

  virtual function m45_tlm_extension_base get_type_handle();
    return ID();
  endfunction

  virtual function string get_type_handle_name();
    return $typename(T);
  endfunction

  virtual function string get_type_name();
    return $typename(this_type);
  endfunction
endclass
