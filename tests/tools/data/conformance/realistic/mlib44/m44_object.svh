// The base of every class of the library: a name, a unique id, and the copy, compare, print
// and pack operations, each a public method calling a do_ hook and the field automation.
virtual class m44_void;
endclass

virtual class m44_object extends m44_void;
  local static int unsigned m_inst_count;
  local int unsigned m_inst_id;
  protected string m_leaf_name;
  static bit use_field_automation = 1;

  function new(string name = "");
    m_inst_id = m_inst_count++;
    m_leaf_name = name;
  endfunction

  virtual function void set_name(string name);
    m_leaf_name = name;
  endfunction

  virtual function string get_name();
    return m_leaf_name;
  endfunction

  virtual function string get_full_name();
    return get_name();
  endfunction

  function int unsigned get_inst_id();
    return m_inst_id;
  endfunction

  static function int unsigned get_inst_count();
    return m_inst_count;
  endfunction

  // Registration: the macros override these in every registered class.
  static function m44_object_proxy get_type();
    return null;
  endfunction
  virtual function m44_object_proxy get_object_type();
    return null;
  endfunction
  virtual function string get_type_name();
    return "<unknown>";
  endfunction
  virtual function m44_object create(string name = "");
    return null;
  endfunction

  virtual function m44_object clone();
    m44_object tmp = create(get_name());
    if (tmp == null) `m44_warning("CRFLD", {"the create method of ", get_type_name(), " is not defined"})
    else tmp.copy(this);
    return tmp;
  endfunction

  // The field automation of the macros; the base has no fields.
  virtual function void m_field_auto(m44_field_op_e what, m44_object rhs, m44_field_ctx ctx);
  endfunction

  // Copy
  function void copy(m44_object rhs);
    m44_field_ctx ctx;
    if (rhs == null) begin
      `m44_error("NULLCP", "copy from a null object")
      return;
    end
    ctx = new();
    if (use_field_automation) m_field_auto(M44_OP_COPY, rhs, ctx);
    do_copy(rhs);
  endfunction
  virtual function void do_copy(m44_object rhs);
  endfunction

  // Compare
  function bit compare(m44_object rhs, m44_field_ctx ctx = null);
    bit top = ctx == null;
    if (top) ctx = new();
    if (rhs == null) begin
      ctx.note_miscompare(get_name(), "object", "null");
      return 0;
    end
    if (use_field_automation) m_field_auto(M44_OP_COMPARE, rhs, ctx);
    if (!do_compare(rhs, ctx)) ctx.miscompares++;
    if (top && ctx.miscompares != 0)
      foreach (ctx.miscompare_text[i]) `m44_info("MISCMP", ctx.miscompare_text[i], M44_LOW)
    return ctx.miscompares == 0;
  endfunction
  virtual function bit do_compare(m44_object rhs, m44_field_ctx ctx);
    return 1;
  endfunction

  // Print
  function string sprint();
    m44_field_ctx ctx = new();
    ctx.print_string("name", get_name(), get_type_name());
    if (use_field_automation) m_field_auto(M44_OP_PRINT, null, ctx);
    do_print(ctx);
    return ctx.emit();
  endfunction
  function void print();
    $write("%s", sprint());
  endfunction
  virtual function void do_print(m44_field_ctx printer);
  endfunction
  virtual function string convert2string();
    return "";
  endfunction

  // Pack and unpack
  function int pack(ref bit unsigned bitstream []);
    m44_field_ctx ctx = new();
    if (use_field_automation) m_field_auto(M44_OP_PACK, null, ctx);
    do_pack(ctx);
    ctx.get_bits(bitstream);
    return ctx.packed_size();
  endfunction
  function int unpack(const ref bit unsigned bitstream []);
    m44_field_ctx ctx = new();
    ctx.set_bits(bitstream);
    if (use_field_automation) m_field_auto(M44_OP_UNPACK, null, ctx);
    do_unpack(ctx);
    return bitstream.size();
  endfunction
  function int pack_ints(ref int unsigned ints []);
    bit unsigned bits [];
    int n = pack(bits);
    ints = new[(n + 31) / 32];
    foreach (bits[i]) ints[i / 32][i % 32] = bits[i];
    return n;
  endfunction
  virtual function void do_pack(m44_field_ctx packer);
  endfunction
  virtual function void do_unpack(m44_field_ctx packer);
  endfunction
endclass
