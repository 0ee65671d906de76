package tc_base_pkg;
  virtual class tc_base_item;
    local string m_name;
    function new(string name);
      m_name = name;
    endfunction
    function string get_name();
      return m_name;
    endfunction
    pure virtual function string convert2string();
  endclass
endpackage
