// Field automation and reporting macros of a home-grown kit: a begin/end pair of macros that
// opens a field-walk function and one macro per field kind that adds a case to it, flags
// combined with |, stringified field names with escaped quotes, pasted accessor names,
// arguments holding commas inside parentheses, brackets and braces, defaults naming other
// macros, conditional text inside macro bodies, __FILE__/__LINE__ carried into messages, and
// macros expanding to whole class items and to statements.
`define FA_NONE    0
`define FA_COPY    (1 << 0)
`define FA_COMPARE (1 << 1)
`define FA_PRINT   (1 << 2)
`define FA_ALL     (`FA_COPY | `FA_COMPARE | `FA_PRINT)

`define FA_OP_COPY    1
`define FA_OP_COMPARE 2
`define FA_OP_PRINT   3

`define FA_BEGIN(T) \
  virtual function bit field_walk(int op, fa_object rhs_base, ref string text); \
    T rhs; \
    bit ok = 1; \
    if (rhs_base != null && !$cast(rhs, rhs_base)) return 0;

`define FA_INT(NAME, FLAGS = `FA_ALL) \
    if ((FLAGS) & (1 << (op - 1))) \
      case (op) \
        `FA_OP_COPY: NAME = rhs.NAME; \
        `FA_OP_COMPARE: if (NAME !== rhs.NAME) begin \
            ok = 0; \
            text = {text, $sformatf(`"NAME: %0h != %0h\n`", NAME, rhs.NAME)}; \
          end \
        `FA_OP_PRINT: text = {text, $sformatf(`"  %-10s %0h (%0d bits)\n`", `"NAME`", NAME, $bits(NAME))}; \
      endcase

`define FA_STRING(NAME, FLAGS = `FA_ALL) \
    if ((FLAGS) & (1 << (op - 1))) \
      case (op) \
        `FA_OP_COPY: NAME = rhs.NAME; \
        `FA_OP_COMPARE: ok &= (NAME == rhs.NAME); \
        `FA_OP_PRINT: text = {text, $sformatf(`"  NAME = `\`"%s`\`"\n`", NAME)}; \
      endcase

`define FA_ARRAY(NAME, FLAGS = `FA_ALL) \
    if ((FLAGS) & (1 << (op - 1))) \
      case (op) \
        `FA_OP_COPY: NAME = rhs.NAME; \
        `FA_OP_COMPARE: ok &= (NAME == rhs.NAME); \
        `FA_OP_PRINT: foreach (NAME[i]) text = {text, $sformatf(`"  NAME[%0d] %0h\n`", i, NAME[i])}; \
      endcase

`define FA_END \
    return ok; \
  endfunction

`define FA_ACCESSORS(TYPE, NAME) \
  function TYPE get_``NAME(); return NAME; endfunction \
  function void set_``NAME(TYPE value); NAME = value; endfunction

`define FA_REPORT(SEV, ID, MSG) \
  begin \
    `ifdef FA_QUIET \
    if (SEV > 1) \
    `endif \
    $display("%s(%0d) %s [%s] %s", `__FILE__, `__LINE__, `"SEV`", ID, MSG); \
  end

`define FA_CHECK(COND, MSG = "check failed") \
  if (!(COND)) `FA_REPORT(2, "CHECK", MSG)

package fa_pkg;
  virtual class fa_object;
    pure virtual function bit field_walk(int op, fa_object rhs_base, ref string text);

    function void copy(fa_object rhs);
      string unused;
      void'(field_walk(`FA_OP_COPY, rhs, unused));
    endfunction

    function bit compare(fa_object rhs, output string diffs);
      diffs = "";
      return field_walk(`FA_OP_COMPARE, rhs, diffs);
    endfunction

    function string sprint();
      sprint = "";
      void'(field_walk(`FA_OP_PRINT, null, sprint));
    endfunction
  endclass

  class fa_packet extends fa_object;
    bit [7:0]  kind;
    bit [31:0] addr;
    string     label = "pkt";
    byte       payload [4];
    int        scratch;

    `FA_BEGIN(fa_packet)
      `FA_INT(kind)
      `FA_INT(addr, `FA_COPY | `FA_PRINT)
      `FA_STRING(label)
      `FA_ARRAY(payload, (`FA_ALL & ~`FA_COMPARE))
      `FA_INT(scratch, `FA_NONE)
    `FA_END

    `FA_ACCESSORS(bit [31:0], addr)
    `FA_ACCESSORS(string, label)
  endclass
endpackage

module fa_tb;
  import fa_pkg::*;
  `define FA_PAIR(a, b) {a, b}
  `define FA_FIRST(list) list[0]
  initial begin
    fa_packet p = new, q = new;
    string diffs;
    int vals [2] = '{3, 4};
    p.kind = 8'h2a;
    p.set_addr(32'h1000_0040);
    p.set_label("first, with comma");
    p.payload = '{8'h1, 8'h2, 8'h3, 8'h4};
    q.copy(p);
    q.kind = 8'h2b;
    if (!q.compare(p, diffs)) `FA_REPORT(1, "CMP", diffs)
    $display("%s", q.sprint());
    `FA_CHECK(q.get_addr() == p.get_addr())
    `FA_CHECK(q.get_label() == "first, with comma", $sformatf("label %s, expected (%s)", q.get_label(), p.label))
    `FA_CHECK(`FA_PAIR(vals[0], vals[1]) == {32'd3, 32'd4})
    `FA_CHECK(`FA_FIRST('{5, 6}) == 5 || vals[`FA_FIRST('{1, 0})] == 4)
  end
endmodule
