// Printer policies: the rows of an object's fields are collected, then laid out as a table
// with sized columns, as an indented tree or on one line.

typedef class m45_object;

virtual class m45_printer;
  protected m45_print_row_t m_rows[$];
  protected int m_level;
  int unsigned max_depth = 8;
  bit show_type = 1;
  string line_prefix = "";

  pure virtual function string emit();

  function void reset();
    m_rows.delete();
    m_level = 0;
  endfunction

  static function string format_value(logic [M45_MAX_STREAM_BITS-1:0] value, int size, m45_radix_e radix);
    logic [M45_MAX_STREAM_BITS-1:0] masked = value & ~({M45_MAX_STREAM_BITS{1'b1}} << size);
    case (radix)
      M45_BIN: return $sformatf("'b%0b", masked);
      M45_OCT: return $sformatf("'o%0o", masked);
      M45_DEC: return $sformatf("%0d", masked);
      M45_UNSIGNED: return $sformatf("%0d", masked);
      M45_TIME: return $sformatf("%0t", masked);
      M45_STRING: return $sformatf("%s", masked);
      default: return $sformatf("'h%0h", masked);
    endcase
  endfunction

  function void print_field(string name, logic [M45_MAX_STREAM_BITS-1:0] value, int size,
                            m45_radix_e radix = M45_HEX, string type_name = "integral");
    m45_print_row_t row;
    row.level = m_level;
    row.name = name;
    row.type_name = type_name;
    row.size = $sformatf("%0d", size);
    row.value = format_value(value, size, radix);
    m_rows.push_back(row);
  endfunction

  function void print_string(string name, string value);
    m_rows.push_back('{level: m_level, name: name, type_name: "string",
                       size: $sformatf("%0d", value.len()), value: value});
  endfunction

  function void print_time(string name, time value);
    print_field(name, value, 64, M45_TIME, "time");
  endfunction

  function void print_real(string name, real value);
    m_rows.push_back('{m_level, name, "real", "64", $sformatf("%f", value)});
  endfunction

  // A generic value, as %p prints it.
  function void print_generic(string name, string type_name, int size, string value);
    m_rows.push_back('{m_level, name, type_name, $sformatf("%0d", size), value});
  endfunction

  function void print_object(string name, m45_object value);
    if (value == null) begin
      print_generic(name, "object", 0, "<null>");
      return;
    end
    print_generic(name, value.get_type_name(), 0, $sformatf("@%0d", value.get_inst_id()));
    if (m_level >= max_depth) return;
    m_level++;
    value.do_print(this);
    m_level--;
  endfunction

  function void print_array_header(string name, int size, string type_name = "array");
    print_generic(name, type_name, size, "-");
    m_level++;
  endfunction

  function void print_array_footer();
    if (m_level > 0) m_level--;
  endfunction

  protected function string pad(string s, int width);
    string r = s;
    while (r.len() < width) r = {r, " "};
    return r;
  endfunction
endclass

class m45_table_printer extends m45_printer;
  virtual function string emit();
    int w_name = 4, w_type = 4, w_size = 4;
    string out, bar;
    foreach (m_rows[i]) begin
      int n = m_rows[i].name.len() + 2 * m_rows[i].level;
      if (n > w_name) w_name = n;
      if (m_rows[i].type_name.len() > w_type) w_type = m_rows[i].type_name.len();
      if (m_rows[i].size.len() > w_size) w_size = m_rows[i].size.len();
    end
    bar = {w_name + w_type + w_size + 24{"-"}};
    out = {bar, "\n", pad("Name", w_name + 2), pad("Type", w_type + 2), pad("Size", w_size + 2), "Value\n", bar, "\n"};
    foreach (m_rows[i]) begin
      string indent = {2 * m_rows[i].level{" "}};
      out = {out, line_prefix, pad({indent, m_rows[i].name}, w_name + 2),
             show_type ? pad(m_rows[i].type_name, w_type + 2) : "",
             pad(m_rows[i].size, w_size + 2), m_rows[i].value, "\n"};
    end
    return {out, bar, "\n"};
  endfunction
endclass

class m45_tree_printer extends m45_printer;
  string indent_unit = "  ";

  virtual function string emit();
    string out = "";
    int open_level = 0;
    foreach (m_rows[i]) begin
      string indent = "";
      repeat (m_rows[i].level) indent = {indent, indent_unit};
      while (open_level > m_rows[i].level) begin
        open_level--;
        out = {out, indent, "}\n"};
      end
      if (i + 1 < m_rows.size() && m_rows[i + 1].level > m_rows[i].level) begin
        out = {out, indent, m_rows[i].name, ": (", m_rows[i].type_name, ") {\n"};
        open_level = m_rows[i].level + 1;
      end else
        out = {out, indent, m_rows[i].name, ": ", m_rows[i].value, "\n"};
    end
    repeat (open_level) out = {out, "}\n"};
    return out;
  endfunction
endclass

class m45_line_printer extends m45_printer;
  string separator = ", ";

  virtual function string emit();
    string parts[$];
    foreach (m_rows[i])
      parts.push_back(m_rows[i].level == 0 ? $sformatf("%s=%s", m_rows[i].name, m_rows[i].value)
                                           : $sformatf("%s.%s=%s", "", m_rows[i].name, m_rows[i].value));
    emit = "{ ";
    foreach (parts[i]) emit = {emit, i == 0 ? "" : separator, parts[i]};
    emit = {emit, " }"};
  endfunction
endclass
