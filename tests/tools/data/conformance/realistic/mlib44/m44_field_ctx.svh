// The state an automated field operation works on: the miscompares found, the lines printed,
// and the bit stream packed or unpacked.
class m44_field_ctx;
  int unsigned miscompares;
  string miscompare_text [$];
  int unsigned show_max = 4;
  protected string m_lines [$];
  protected int m_depth;
  local m44_bitstream_t m_bits;
  local int unsigned m_pack_pos;
  local int unsigned m_unpack_pos;

  function void reset();
    miscompares = 0;
    miscompare_text.delete();
    m_lines = {};
    m_depth = 0;
    m_bits = '0;
    m_pack_pos = 0;
    m_unpack_pos = 0;
  endfunction

  function void note_miscompare(string field, string lhs, string rhs);
    miscompares++;
    if (miscompare_text.size() < show_max)
      miscompare_text.push_back($sformatf("%s: lhs = %s, rhs = %s", field, lhs, rhs));
  endfunction

  function void note_type_mismatch(string lhs_type, string rhs_type);
    note_miscompare("type", lhs_type, rhs_type);
  endfunction

  function bit compare_objects(string field, m44_object lhs, m44_object rhs);
    if (lhs == rhs) return 1;
    if (lhs == null || rhs == null) begin
      note_miscompare(field, lhs == null ? "null" : "object", rhs == null ? "null" : "object");
      return 0;
    end
    return lhs.compare(rhs, this);
  endfunction

  protected function string indent();
    return {m_depth{"  "}};
  endfunction

  function void print_int(string name, logic [M44_PACK_MAX_BITS-1:0] value, int size, m44_radix_e radix = M44_RADIX_HEX);
    string text;
    case (radix)
      M44_RADIX_DEC: text = $sformatf("%0d", value);
      M44_RADIX_BIN: text = $sformatf("'b%0b", value);
      M44_RADIX_STR: text = $sformatf("%0s", value);
      default: text = $sformatf("'h%0h", value);
    endcase
    m_lines.push_back($sformatf("%s%-16s integral %4d %s", indent(), name, size, text));
  endfunction

  function void print_string(string name, string value, string type_name = "string");
    m_lines.push_back($sformatf("%s%-16s %s \"%s\"", indent(), name, type_name, value));
  endfunction

  function void print_array_header(string name, int size);
    m_lines.push_back($sformatf("%s%-16s array [%0d]", indent(), name, size));
  endfunction

  function void print_object(string name, m44_object obj);
    if (obj == null) begin
      m_lines.push_back({indent(), name, " null"});
      return;
    end
    m_lines.push_back({indent(), name, " ", obj.get_type_name()});
    m_depth++;
    obj.m_field_auto(M44_OP_PRINT, null, this);
    m_depth--;
  endfunction

  function string emit();
    string s;
    foreach (m_lines[i]) s = {s, m_lines[i], "\n"};
    return s;
  endfunction

  function void pack_bits(logic [M44_PACK_MAX_BITS-1:0] value, int size);
    for (int i = 0; i < size && m_pack_pos < M44_PACK_MAX_BITS; i++) m_bits[m_pack_pos++] = value[i];
  endfunction

  function void pack_string(string s);
    foreach (s[i]) pack_bits(s[i], 8);
    pack_bits(0, 8);
  endfunction

  function logic [M44_PACK_MAX_BITS-1:0] unpack_bits(int size);
    unpack_bits = '0;
    for (int i = 0; i < size; i++) unpack_bits[i] = m_bits[m_unpack_pos++];
  endfunction

  function string unpack_string();
    byte c;
    string s = "";
    forever begin
      c = unpack_bits(8);
      if (c == 0) break;
      s = {s, string'(c)};
    end
    return s;
  endfunction

  function int unsigned packed_size();
    return m_pack_pos;
  endfunction

  function void get_bits(ref bit unsigned stream []);
    stream = new[m_pack_pos];
    foreach (stream[i]) stream[i] = m_bits[i];
  endfunction

  function void set_bits(const ref bit unsigned stream []);
    m_bits = '0;
    foreach (stream[i]) m_bits[i] = stream[i];
    m_pack_pos = stream.size();
    m_unpack_pos = 0;
  endfunction
endclass
