// mode: sv2009
// Comparer, packer and printer policies of a verification kit: virtual methods taking ref
// and const ref arguments, a packer streaming class fields into a byte queue and back with
// slice sizes, enum fields restored through $cast from integers, $typename in printed
// headers, a policy chosen per call by a static default that a test may replace, a printer
// writing escaped JSON-like text, and a comparer that keeps only the names that differ.
package zvp_pkg;
  typedef enum bit [2:0] { ZVP_NOP, ZVP_RD, ZVP_WR, ZVP_RMW = 3'd5 } zvp_kind_e;

  class zvp_printer;
    protected int m_depth;
    string lines [$];
    virtual function void begin_object(string type_name, string name);
      lines.push_back($sformatf("%s%s (%s) {", {m_depth{"  "}}, name, type_name));
      m_depth++;
    endfunction
    virtual function void end_object();
      m_depth--;
      lines.push_back({{m_depth{"  "}}, "}"});
    endfunction
    virtual function void field_int(string name, longint value, int bits);
      lines.push_back($sformatf("%s%s[%0d] = 'h%0h", {m_depth{"  "}}, name, bits, value));
    endfunction
    virtual function void field_string(string name, const ref string value);
      lines.push_back($sformatf("%s%s = \"%s\"", {m_depth{"  "}}, name, value));
    endfunction
    function string emit();
      foreach (lines[i]) emit = {emit, lines[i], "\n"};
    endfunction
  endclass

  class zvp_table_printer extends zvp_printer;
    virtual function void field_int(string name, longint value, int bits);
      lines.push_back($sformatf("| %-12s | %4d | %16h |", name, bits, value));
    endfunction
  endclass

  class zvp_comparer;
    int unsigned miscompares;
    int unsigned show_max = 4;
    string log [$];
    virtual function bit compare_int(string name, longint lhs, longint rhs);
      if (lhs == rhs) return 1;
      miscompares++;
      if (log.size() < show_max) log.push_back($sformatf("%s: %0d != %0d", name, lhs, rhs));
      return 0;
    endfunction
    virtual function bit compare_bytes(string name, const ref byte unsigned lhs [], const ref byte unsigned rhs []);
      if (lhs.size() != rhs.size()) return compare_int({name, ".size"}, lhs.size(), rhs.size());
      foreach (lhs[i]) if (!compare_int($sformatf("%s[%0d]", name, i), lhs[i], rhs[i])) return 0;
      return 1;
    endfunction
  endclass

  class zvp_packer;
    byte unsigned stream [$];
    int unsigned read_at;
    virtual function void pack_bits(const ref bit [63:0] value, input int bits);
      for (int b = (bits + 7) / 8 - 1; b >= 0; b--) stream.push_back(value[b*8 +: 8]);
    endfunction
    virtual function bit [63:0] unpack_bits(int bits);
      bit [63:0] v;
      repeat ((bits + 7) / 8) v = {v[55:0], stream[read_at++]};
      return v;
    endfunction
    function void reset(); stream.delete(); read_at = 0; endfunction
  endclass

  class zvp_item;
    static zvp_printer default_printer = new;
    rand zvp_kind_e kind;
    rand bit [31:0] addr;
    rand byte unsigned data [];
    string tag = "item";
    constraint c_data { data.size() inside {[1:4]}; kind != ZVP_NOP; }

    virtual function void do_print(zvp_printer p);
      p.begin_object($typename(this), tag);
      p.field_int("kind", kind, $bits(kind));
      p.field_int("addr", addr, 32);
      foreach (data[i]) p.field_int($sformatf("data[%0d]", i), data[i], 8);
      p.field_string("tag", tag);
      p.end_object();
    endfunction
    function string sprint(zvp_printer p = null);
      if (p == null) p = default_printer;
      p.lines.delete();
      do_print(p);
      return p.emit();
    endfunction

    virtual function bit do_compare(zvp_item rhs, zvp_comparer c);
      do_compare = c.compare_int("kind", kind, rhs.kind);
      do_compare &= c.compare_int("addr", addr, rhs.addr);
      do_compare &= c.compare_bytes("data", data, rhs.data);
    endfunction

    // Header bytes by streaming, then the payload through the packer's policy.
    virtual function void do_pack(zvp_packer p);
      byte unsigned head [$] = {>> byte {5'b0, kind, addr, 8'(data.size())}};
      p.stream = {p.stream, head};
      foreach (data[i]) begin
        bit [63:0] one = data[i];
        p.pack_bits(one, 8);
      end
    endfunction
    virtual function bit do_unpack(zvp_packer p);
      bit [7:0] raw_kind;
      bit [7:0] n;
      byte unsigned head [$] = p.stream[p.read_at +: 6];
      p.read_at += 6;
      {>> byte {raw_kind, addr, n}} = head;
      if (!$cast(kind, raw_kind[2:0])) return 0;
      data = new[n];
      foreach (data[i]) data[i] = p.unpack_bits(8);
      return 1;
    endfunction
  endclass

  // Objects as {"name": value} text: strings are escaped, nesting opens a new object.
  class zvp_json_printer extends zvp_printer;
    local bit m_first [$];
    static function string escape(string s);
      foreach (s[i]) begin
        if (s[i] == "\"" || s[i] == "\\") escape = {escape, "\\", string'(s[i])};
        else if (s[i] == "\n") escape = {escape, "\\n"};
        else escape = {escape, string'(s[i])};
      end
    endfunction
    local function string sep();
      if (m_first.size() == 0) return "";
      if (m_first[$]) begin
        m_first[$] = 0;
        return "";
      end
      return ", ";
    endfunction
    virtual function void begin_object(string type_name, string name);
      lines.push_back({sep(), m_first.size() ? {"\"", escape(name), "\": "} : "", "{\"type\": \"", type_name, "\""});
      m_first.push_back(0);
    endfunction
    virtual function void end_object();
      void'(m_first.pop_back());
      lines.push_back("}");
    endfunction
    virtual function void field_int(string name, longint value, int bits);
      lines.push_back($sformatf("%s\"%s\": %0d", sep(), escape(name), value));
    endfunction
    virtual function void field_string(string name, const ref string value);
      lines.push_back({sep(), "\"", escape(name), "\": \"", escape(value), "\""});
    endfunction
  endclass

  class zvp_diff_comparer extends zvp_comparer;
    string differing [$];
    virtual function bit compare_int(string name, longint lhs, longint rhs);
      compare_int = super.compare_int(name, lhs, rhs);
      if (!compare_int) differing.push_back(name);
    endfunction
  endclass
endpackage

module zvp_tb;
  import zvp_pkg::*;
  zvp_item a = new, b = new;
  zvp_packer pk = new;
  zvp_comparer cmp = new;
  zvp_table_printer tp = new;
  int raw;
  initial begin
    void'(a.randomize());
    a.do_pack(pk);
    if (!b.do_unpack(pk)) $error("bad kind in stream");
    if (!b.do_compare(a, cmp)) foreach (cmp.log[i]) $display(cmp.log[i]);
    $display(a.sprint());
    zvp_item::default_printer = tp;
    $display(b.sprint());
    raw = 5;
    if ($cast(a.kind, raw)) $display("%s is %s", $typename(a.kind), a.kind.name());
    raw = 7;
    if (!$cast(a.kind, raw)) $display("%0d is no kind", raw);
    begin
      zvp_json_printer jp = new;
      zvp_diff_comparer dc = new;
      b.tag = "say \"hi\"";
      $display(b.sprint(jp));
      void'(a.do_compare(b, dc));
      foreach (dc.differing[i]) $display("differs: %s", dc.differing[i]);
    end
  end
endmodule
