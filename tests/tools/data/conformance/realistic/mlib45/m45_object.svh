// The base of every data class: an instance id, a name, and the print, pack, compare and copy
// operations, each through its policy object.

virtual class m45_object;
  local static int unsigned m_inst_count;
  local int unsigned m_inst_id;
  protected string m_name;

  static m45_table_printer default_printer = new();
  static m45_line_printer line_printer = new();

  function new(string name = "");
    m_inst_id = m_inst_count++;
    m_name = name;
  endfunction

  pure virtual function string get_type_name();
  pure virtual function m45_object create(string name = "");

  function int unsigned get_inst_id();
    return m_inst_id;
  endfunction

  function string get_name();
    return m_name;
  endfunction

  function void set_name(string name);
    m_name = name;
  endfunction

  virtual function string get_full_name();
    return m_name;
  endfunction

  // Hooks of the derived classes; each calls its base first.
  virtual function void do_print(m45_printer printer);
  endfunction
  virtual function void do_pack(m45_packer packer);
  endfunction
  virtual function void do_unpack(m45_packer packer);
  endfunction
  virtual function bit do_compare(m45_object rhs, m45_comparer comparer);
    return 1;
  endfunction
  virtual function void do_copy(m45_object rhs);
  endfunction

  function string sprint(m45_printer printer = null);
    if (printer == null) printer = default_printer;
    printer.reset();
    printer.print_generic(get_name(), get_type_name(), 0, $sformatf("@%0d", m_inst_id));
    printer.print_array_header("fields", 0, "-");
    do_print(printer);
    printer.print_array_footer();
    return printer.emit();
  endfunction

  function void print(m45_printer printer = null);
    $display("%s", sprint(printer));
  endfunction

  function string convert2string();
    return sprint(line_printer);
  endfunction

  function int pack_bytes(ref byte unsigned bytes[$], input m45_packer packer = null);
    if (packer == null) packer = new();
    packer.reset();
    do_pack(packer);
    packer.get_bytes(bytes);
    return packer.get_packed_size();
  endfunction

  function int unpack_bytes(const ref byte unsigned bytes[$], input m45_packer packer = null);
    if (packer == null) packer = new();
    packer.reset();
    packer.put_bytes(bytes);
    do_unpack(packer);
    return packer.m_get_index;
  endfunction

  function bit compare(m45_object rhs, m45_comparer comparer = null);
    if (rhs == null) return 0;
    if (comparer == null) comparer = new();
    comparer.reset();
    return do_compare(rhs, comparer) && comparer.result == 0;
  endfunction

  function void copy(m45_object rhs);
    if (rhs != null) do_copy(rhs);
  endfunction

  function m45_object clone();
    m45_object c = create(get_name());
    c.copy(this);
    return c;
  endfunction
endclass
