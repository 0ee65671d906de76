// The base of every library object: a name, the field function the field macros override,
// and copy, compare and print built on it.
`ifndef M47_OBJECT_SVH
`define M47_OBJECT_SVH

// Receives what the field function reports: printed fields, miscompares and packed bits.
class m47_field_sink;
  string lines[$];
  int unsigned mismatches;
  bit packed_bits[$];

  virtual function void put_int(string name, logic [63:0] value, int size, bit hex);
    lines.push_back(hex ? $sformatf("%s: %0d'h%0h", name, size, value) : $sformatf("%s: %0d", name, value));
  endfunction

  virtual function void put_str(string name, string value);
    lines.push_back({name, ": ", value});
  endfunction

  virtual function void mismatch(string name, string other);
    mismatches++;
    lines.push_back({name, " differs (", other, ")"});
  endfunction

  function void pack_bits(logic [63:0] value, int size);
    for (int i = size - 1; i >= 0; i--) packed_bits.push_back(value[i]);
  endfunction
endclass

virtual class m47_object;
  local string m_name;
  local static int unsigned m_next_id;
  protected int unsigned m_id;

  function new(string name = "");
    m_name = name;
    m_id = m_next_id++;
  endfunction

  function string get_name();
    return m_name;
  endfunction

  function void set_name(string name);
    m_name = name;
  endfunction

  pure virtual function string get_type_name();

  // A new object of the same type; the registration macros override it.
  virtual function m47_object make(string name = "");
    return null;
  endfunction

  // The base has no fields; the field macros build the overrides.
  virtual function void m47_do_fields(m47_op_e m47_op, m47_object m47_rhs_obj, m47_field_sink m47_sink);
  endfunction

  function void copy(m47_object rhs);
    m47_field_sink sink = new();
    if (rhs != null) m47_do_fields(M47_OP_COPY, rhs, sink);
  endfunction

  function bit compare(m47_object rhs);
    m47_field_sink sink = new();
    if (rhs == null) return 0;
    m47_do_fields(M47_OP_COMPARE, rhs, sink);
    return sink.mismatches == 0;
  endfunction

  function m47_object clone();
    m47_object c = make(m_name);
    if (c != null) c.copy(this);
    return c;
  endfunction

  function string sprint();
    m47_field_sink sink = new();
    string s = {get_type_name(), " ", m_name};
    m47_do_fields(M47_OP_PRINT, null, sink);
    foreach (sink.lines[i]) s = {s, "\n  ", sink.lines[i]};
    return s;
  endfunction

  function int pack(ref bit bits[$]);
    m47_field_sink sink = new();
    m47_do_fields(M47_OP_PACK, null, sink);
    bits = sink.packed_bits;
    return bits.size();
  endfunction
endclass

`endif
