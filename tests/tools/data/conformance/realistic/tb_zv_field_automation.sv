// Field automation written with macros: a utils begin/end pair that opens a per-field switch
// function, field macros taking flag words built from other macros, macros passing macro calls
// as arguments, default macro arguments, conditional sections inside macro bodies chosen by
// defines made earlier in the file, stringified names with escaped quotes, and report macros
// carrying the file and line of their use; a define withdrawn and given again between classes
// decides what the conditional sections of later expansions hold.
`define ZVA_COPY    (1 << 0)
`define ZVA_COMPARE (1 << 1)
`define ZVA_PRINT   (1 << 2)
`define ZVA_ALL     (`ZVA_COPY | `ZVA_COMPARE | `ZVA_PRINT)
`define ZVA_NO(F)   (`ZVA_ALL & ~(F))
`define ZVA_STR(x)  `"x`"
`define ZVA_QSTR(x) `"`\`"x`\`"`"
`define ZVA_WITH_CHECKS
`define ZVA_MSG(SEV, TEXT) \
  $display("%s %s:%0d %s", SEV, `__FILE__, `__LINE__, TEXT)
`define ZVA_UTILS_BEGIN(T) \
  typedef T this_t; \
  static function string type_name(); return `ZVA_STR(T); endfunction \
  virtual function string get_type_name(); return type_name(); endfunction \
  virtual function void field_op(int op, zva_base rhs_base, ref string text, ref int diffs); \
    this_t rhs; \
    if (rhs_base != null && !$cast(rhs, rhs_base)) begin \
      `ZVA_MSG("ERROR", {"cannot cast ", rhs_base.get_type_name(), " to ", `ZVA_STR(T)}); \
      return; \
    end \
    super.field_op(op, rhs_base, text, diffs);
`define ZVA_UTILS_END \
  endfunction
`define ZVA_FIELD(NAME, FLAGS = `ZVA_ALL, FMT = "%0d") \
    if ((op & (FLAGS)) == `ZVA_COPY && rhs != null) NAME = rhs.NAME; \
    if ((op & (FLAGS)) == `ZVA_COMPARE && rhs != null && NAME != rhs.NAME) begin \
`ifdef ZVA_WITH_CHECKS \
      `ZVA_MSG("MISCOMPARE", `ZVA_QSTR(NAME)); \
`endif \
      diffs++; \
    end \
    if ((op & (FLAGS)) == `ZVA_PRINT) text = {text, $sformatf({" ", `ZVA_STR(NAME), "=", FMT}, NAME)};
`define ZVA_FIELD_ARRAY(NAME, FLAGS = `ZVA_ALL) \
    if ((op & (FLAGS)) == `ZVA_COPY && rhs != null) NAME = rhs.NAME; \
    if ((op & (FLAGS)) == `ZVA_COMPARE && rhs != null && NAME != rhs.NAME) diffs++; \
    if ((op & (FLAGS)) == `ZVA_PRINT) foreach (NAME[i]) text = {text, $sformatf(" %s[%0d]=%0h", `ZVA_STR(NAME), i, NAME[i])};
`define ZVA_FIELD_OBJ(NAME) \
    if (op == `ZVA_PRINT && NAME != null) begin \
      string inner; \
      int unused; \
      NAME.field_op(op, null, inner, unused); \
      text = {text, " ", `ZVA_STR(NAME), "={", inner, " }"}; \
    end
`define ZVA_FIELD_ENUM(NAME, FLAGS = `ZVA_ALL) \
    if ((op & (FLAGS)) == `ZVA_COPY && rhs != null) NAME = rhs.NAME; \
    if ((op & (FLAGS)) == `ZVA_COMPARE && rhs != null && NAME != rhs.NAME) diffs++; \
    if ((op & (FLAGS)) == `ZVA_PRINT) text = {text, " ", `ZVA_STR(NAME), "=", NAME.name()};
`define ZVA_ACCESSORS(T, NAME) \
  function T get_``NAME(); return NAME; endfunction \
  function void set_``NAME(T v); NAME = v; endfunction

package zva_pkg;
  virtual class zva_base;
    pure virtual function string get_type_name();
    virtual function void field_op(int op, zva_base rhs_base, ref string text, ref int diffs);
    endfunction
    function string sprint();
      int d;
      sprint = get_type_name();
      field_op(`ZVA_PRINT, null, sprint, d);
    endfunction
    function int compare(zva_base rhs);
      string t;
      field_op(`ZVA_COMPARE, rhs, t, compare);
    endfunction
    function void copy(zva_base rhs);
      string t;
      int d;
      field_op(`ZVA_COPY, rhs, t, d);
    endfunction
  endclass

  class zva_header extends zva_base;
    bit [7:0] ver = 1;
    bit [15:0] crc;
    `ZVA_UTILS_BEGIN(zva_header)
      `ZVA_FIELD(ver)
      `ZVA_FIELD(crc, `ZVA_NO(`ZVA_COMPARE), "%04h")
    `ZVA_UTILS_END
    `ZVA_ACCESSORS(bit [7:0], ver)
  endclass

  class zva_frame extends zva_base;
    int unsigned seq;
    byte payload [];
    string label = "frame";
    zva_header hdr = new;
`ifdef ZVA_WITH_CHECKS
    int unsigned checked;
`endif
    `ZVA_UTILS_BEGIN(zva_frame)
      `ZVA_FIELD(seq)
      `ZVA_FIELD(label, `ZVA_ALL, "%s")
      `ZVA_FIELD_ARRAY(payload, `ZVA_NO(`ZVA_PRINT) | `ZVA_PRINT)
      `ZVA_FIELD_OBJ(hdr)
    `ZVA_UTILS_END
    `ZVA_ACCESSORS(int unsigned, seq)
    `ZVA_ACCESSORS(string, label)
  endclass

  class zva_tagged_frame extends zva_frame;
    bit [3:0] tag;
    `ZVA_UTILS_BEGIN(zva_tagged_frame)
      `ZVA_FIELD(tag, `ZVA_ALL, "%h")
    `ZVA_UTILS_END
  endclass

  typedef enum { ZVA_LOW, ZVA_MID, ZVA_HIGH } zva_prio_e;

`undef ZVA_WITH_CHECKS
  // Expanded with the checks withdrawn: its compare counts differences without messages.
  class zva_quiet_frame extends zva_frame;
    zva_prio_e prio = ZVA_MID;
    bit [1:0] lane;
    `ZVA_UTILS_BEGIN(zva_quiet_frame)
      `ZVA_FIELD(lane, `ZVA_NO(`ZVA_COPY))
      `ZVA_FIELD_ENUM(prio)
    `ZVA_UTILS_END
  endclass
`define ZVA_WITH_CHECKS

  class zva_loud_frame extends zva_quiet_frame;
    int unsigned retries;
    `ZVA_UTILS_BEGIN(zva_loud_frame)
      `ZVA_FIELD(retries, `ZVA_ALL, "%0d")
    `ZVA_UTILS_END
  endclass
endpackage

module zva_tb;
  import zva_pkg::*;
  zva_tagged_frame a = new, b = new;
  zva_frame plain = new;
  initial begin
    a.payload = '{8'h1, 8'h2};
    a.set_seq(7);
    a.tag = 4'ha;
    a.hdr.set_ver(2);
    b.copy(a);
    b.set_label("copy");
    `ZVA_MSG("INFO", a.sprint());
    `ZVA_MSG("INFO", $sformatf("%0d differences", a.compare(b)));
    plain.copy(a);
    if (zva_tagged_frame::type_name() != `ZVA_STR(zva_tagged_frame)) `ZVA_MSG("ERROR", "type name");
    begin
      zva_loud_frame l1 = new, l2 = new;
      l1.prio = ZVA_HIGH;
      l1.retries = 2;
      l2.copy(l1);
      `ZVA_MSG("INFO", $sformatf("%s / %0d differences", l2.sprint(), l2.compare(l1)));
    end
  end
endmodule
