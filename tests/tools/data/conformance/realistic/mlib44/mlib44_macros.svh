// Macros of the mlib44 class library: registration with the factory, field automation,
// reporting with the source position, sequence starting and TLM imp declarations. Included
// before the package and by every bench that uses the library.
`ifndef MLIB44_MACROS_SVH
`define MLIB44_MACROS_SVH

`define MLIB44_VERSION_STRING "mlib44-1.4"

// Field flags: which of the automated operations a field takes part in.
`define M44_COPY      (1 << 0)
`define M44_COMPARE   (1 << 1)
`define M44_PRINT     (1 << 2)
`define M44_PACK      (1 << 3)
`define M44_RECORD    (1 << 4)
`define M44_DEC       (1 << 8)
`define M44_HEX       (1 << 9)
`define M44_STR       (1 << 10)
`define M44_ALL_ON    (`M44_COPY | `M44_COMPARE | `M44_PRINT | `M44_PACK | `M44_RECORD)
`define M44_NOCOMPARE (`M44_ALL_ON & ~`M44_COMPARE)
`define M44_NOPACK    (`M44_ALL_ON & ~`M44_PACK)
`define M44_DEFAULT   `M44_ALL_ON

`define m44_radix_of(FLAG) (((FLAG) & `M44_DEC) ? M44_RADIX_DEC : ((FLAG) & `M44_STR) ? M44_RADIX_STR : M44_RADIX_HEX)

// ---------------------------------------------------------------------------------------
// Reporting: every message carries the file and line of the macro use.
// ---------------------------------------------------------------------------------------
`define m44_file_line `__FILE__, `__LINE__

`define m44_report_at(SEV, ID, MSG, VERB) \
  begin \
    if (m44_report_enabled(VERB, SEV, ID)) \
      m44_report(SEV, ID, MSG, VERB, `m44_file_line); \
  end

`define m44_info(ID, MSG, VERB = M44_MEDIUM) `m44_report_at(M44_INFO, ID, MSG, VERB)
`define m44_warning(ID, MSG) `m44_report_at(M44_WARNING, ID, MSG, M44_NONE)
`define m44_error(ID, MSG) `m44_report_at(M44_ERROR, ID, MSG, M44_NONE)
`define m44_fatal(ID, MSG) `m44_report_at(M44_FATAL, ID, MSG, M44_NONE)

// A message with the context of a component or object given explicitly.
`define m44_info_context(ID, MSG, VERB, CTX) \
  begin \
    if (m44_report_enabled(VERB, M44_INFO, ID)) \
      m44_report(M44_INFO, ID, {CTX.get_full_name(), ": ", MSG}, VERB, `m44_file_line); \
  end

// ---------------------------------------------------------------------------------------
// Factory registration.
// ---------------------------------------------------------------------------------------
`define m44_type_name_decl(TNAME_STRING) \
  static function string type_name(); \
    return TNAME_STRING; \
  endfunction \
  virtual function string get_type_name(); \
    return TNAME_STRING; \
  endfunction

`define m44_object_create_func(T) \
  virtual function m44_object create(string name = ""); \
    T tmp; \
    tmp = new(name); \
    return tmp; \
  endfunction

`define m44_object_get_type_funcs(T) \
  static function type_id get_type(); \
    return type_id::get(); \
  endfunction \
  virtual function m44_object_proxy get_object_type(); \
    return type_id::get(); \
  endfunction

`define m44_object_registry(T, S) \
  typedef m44_object_registry #(T, S) type_id; \
  `m44_object_get_type_funcs(T)

`define m44_component_registry(T, S) \
  typedef m44_component_registry #(T, S) type_id; \
  static function type_id get_type(); \
    return type_id::get(); \
  endfunction \
  virtual function m44_object_proxy get_object_type(); \
    return type_id::get(); \
  endfunction

`define m44_object_utils(T) \
  `m44_object_utils_begin(T) \
  `m44_object_utils_end

`define m44_object_param_utils(T) \
  `m44_object_param_utils_begin(T) \
  `m44_object_utils_end

`define m44_object_utils_begin(T) \
  `m44_object_registry(T, `"T`") \
  `m44_object_create_func(T) \
  `m44_type_name_decl(`"T`") \
  `m44_field_utils_begin(T)

// A parameterised class registers without a name: its specialisations have none of their own.
`define m44_object_param_utils_begin(T) \
  typedef m44_object_registry #(T) type_id; \
  `m44_object_get_type_funcs(T) \
  `m44_object_create_func(T) \
  `m44_field_utils_begin(T)

`define m44_object_utils_end \
    end \
  endfunction

`define m44_component_utils(T) \
  `m44_component_utils_begin(T) \
  `m44_component_utils_end

// A parameterised component: the registry of each specialisation has no name.
`define m44_component_param_utils(T) \
  typedef m44_component_registry #(T) type_id; \
  static function type_id get_type(); \
    return type_id::get(); \
  endfunction \
  virtual function m44_object_proxy get_object_type(); \
    return type_id::get(); \
  endfunction

`define m44_component_utils_begin(T) \
  `m44_component_registry(T, `"T`") \
  `m44_type_name_decl(`"T`") \
  `m44_field_utils_begin(T)

`define m44_component_utils_end `m44_object_utils_end

// ---------------------------------------------------------------------------------------
// Field automation: one function per class, each field macro a case over the operation.
// ---------------------------------------------------------------------------------------
`define m44_field_utils_begin(T) \
  virtual function void m_field_auto(m44_field_op_e what, m44_object rhs, m44_field_ctx ctx); \
    T rhs_; \
    super.m_field_auto(what, rhs, ctx); \
    if (rhs != null && !$cast(rhs_, rhs)) begin \
      ctx.note_type_mismatch(get_type_name(), rhs.get_type_name()); \
      return; \
    end \
    begin

`define m44_field_int(ARG, FLAG = `M44_DEFAULT) \
  case (what) \
    M44_OP_COPY: if (((FLAG) & `M44_COPY) && rhs_ != null) ARG = rhs_.ARG; \
    M44_OP_COMPARE: \
      if (((FLAG) & `M44_COMPARE) && rhs_ != null && ARG !== rhs_.ARG) \
        ctx.note_miscompare(`"ARG`", $sformatf("'h%0h", ARG), $sformatf("'h%0h", rhs_.ARG)); \
    M44_OP_PRINT: if ((FLAG) & `M44_PRINT) ctx.print_int(`"ARG`", ARG, $bits(ARG), `m44_radix_of(FLAG)); \
    M44_OP_PACK: if ((FLAG) & `M44_PACK) ctx.pack_bits(ARG, $bits(ARG)); \
    M44_OP_UNPACK: if ((FLAG) & `M44_PACK) ARG = ctx.unpack_bits($bits(ARG)); \
    default: ; \
  endcase

`define m44_field_enum(ET, ARG, FLAG = `M44_DEFAULT) \
  case (what) \
    M44_OP_COPY: if (((FLAG) & `M44_COPY) && rhs_ != null) ARG = rhs_.ARG; \
    M44_OP_COMPARE: \
      if (((FLAG) & `M44_COMPARE) && rhs_ != null && ARG != rhs_.ARG) \
        ctx.note_miscompare(`"ARG`", ARG.name(), rhs_.ARG.name()); \
    M44_OP_PRINT: if ((FLAG) & `M44_PRINT) ctx.print_string(`"ARG`", ARG.name(), `"ET`"); \
    M44_OP_PACK: if ((FLAG) & `M44_PACK) ctx.pack_bits(ARG, $bits(ET)); \
    M44_OP_UNPACK: if ((FLAG) & `M44_PACK) ARG = ET'(ctx.unpack_bits($bits(ET))); \
    default: ; \
  endcase

`define m44_field_string(ARG, FLAG = `M44_DEFAULT) \
  case (what) \
    M44_OP_COPY: if (((FLAG) & `M44_COPY) && rhs_ != null) ARG = rhs_.ARG; \
    M44_OP_COMPARE: \
      if (((FLAG) & `M44_COMPARE) && rhs_ != null && ARG != rhs_.ARG) \
        ctx.note_miscompare(`"ARG`", ARG, rhs_.ARG); \
    M44_OP_PRINT: if ((FLAG) & `M44_PRINT) ctx.print_string(`"ARG`", ARG); \
    M44_OP_PACK: if ((FLAG) & `M44_PACK) ctx.pack_string(ARG); \
    M44_OP_UNPACK: if ((FLAG) & `M44_PACK) ARG = ctx.unpack_string(); \
    default: ; \
  endcase

`define m44_field_object(ARG, FLAG = `M44_DEFAULT) \
  case (what) \
    M44_OP_COPY: \
      if (((FLAG) & `M44_COPY) && rhs_ != null) begin \
        if (rhs_.ARG == null) ARG = null; \
        else if (ARG == null) $cast(ARG, rhs_.ARG.clone()); \
        else ARG.copy(rhs_.ARG); \
      end \
    M44_OP_COMPARE: \
      if (((FLAG) & `M44_COMPARE) && rhs_ != null && !ctx.compare_objects(`"ARG`", ARG, rhs_.ARG)) ; \
    M44_OP_PRINT: if ((FLAG) & `M44_PRINT) ctx.print_object(`"ARG`", ARG); \
    default: ; \
  endcase

`define m44_field_queue_int(ARG, FLAG = `M44_DEFAULT) \
  case (what) \
    M44_OP_COPY: if (((FLAG) & `M44_COPY) && rhs_ != null) ARG = rhs_.ARG; \
    M44_OP_COMPARE: \
      if (((FLAG) & `M44_COMPARE) && rhs_ != null) begin \
        if (ARG.size() != rhs_.ARG.size()) \
          ctx.note_miscompare({`"ARG`", ".size()"}, $sformatf("%0d", ARG.size()), $sformatf("%0d", rhs_.ARG.size())); \
        else foreach (ARG[i]) \
          if (ARG[i] !== rhs_.ARG[i]) \
            ctx.note_miscompare($sformatf("%s[%0d]", `"ARG`", i), $sformatf("%0h", ARG[i]), $sformatf("%0h", rhs_.ARG[i])); \
      end \
    M44_OP_PRINT: \
      if ((FLAG) & `M44_PRINT) begin \
        ctx.print_array_header(`"ARG`", ARG.size()); \
        foreach (ARG[i]) ctx.print_int($sformatf("[%0d]", i), ARG[i], $bits(ARG[i]), `m44_radix_of(FLAG)); \
      end \
    M44_OP_PACK: \
      if ((FLAG) & `M44_PACK) begin \
        ctx.pack_bits(ARG.size(), 32); \
        foreach (ARG[i]) ctx.pack_bits(ARG[i], $bits(ARG[i])); \
      end \
    default: ; \
  endcase

`define m44_field_aa_int_string(ARG, FLAG = `M44_DEFAULT) \
  case (what) \
    M44_OP_COPY: if (((FLAG) & `M44_COPY) && rhs_ != null) ARG = rhs_.ARG; \
    M44_OP_COMPARE: \
      if (((FLAG) & `M44_COMPARE) && rhs_ != null) \
        foreach (ARG[key]) \
          if (!rhs_.ARG.exists(key) || rhs_.ARG[key] !== ARG[key]) \
            ctx.note_miscompare({`"ARG`", "[", key, "]"}, $sformatf("%0h", ARG[key]), "?"); \
    M44_OP_PRINT: \
      if ((FLAG) & `M44_PRINT) begin \
        ctx.print_array_header(`"ARG`", ARG.num()); \
        foreach (ARG[key]) ctx.print_int({"[", key, "]"}, ARG[key], $bits(ARG[key]), `m44_radix_of(FLAG)); \
      end \
    default: ; \
  endcase

// ---------------------------------------------------------------------------------------
// Sequences: create through the factory, then start or randomise with inline constraints.
// ---------------------------------------------------------------------------------------
`define m44_create(ITEM, NAME = `"ITEM`") \
  begin \
    m44_object_proxy proxy_ = ITEM.get_type(); \
    $cast(ITEM, proxy_.create_object(NAME, get_full_name())); \
  end

`define m44_do_on_with(SEQ_OR_ITEM, SQR, CONSTRAINTS) \
  begin \
    m44_sequence_base seq_; \
    `m44_create(SEQ_OR_ITEM) \
    if (!$cast(seq_, SEQ_OR_ITEM)) begin \
      start_item(SEQ_OR_ITEM, -1, SQR); \
      if (!SEQ_OR_ITEM.randomize() with CONSTRAINTS) \
        `m44_warning("RNDFLD", {"randomization failed for ", `"SEQ_OR_ITEM`"}) \
      finish_item(SEQ_OR_ITEM); \
    end \
    else begin \
      if (!SEQ_OR_ITEM.randomize() with CONSTRAINTS) \
        `m44_warning("RNDFLD", "sequence randomization failed") \
      seq_.start(SQR, this); \
    end \
  end

`define m44_do_with(SEQ_OR_ITEM, CONSTRAINTS) `m44_do_on_with(SEQ_OR_ITEM, m_sequencer, CONSTRAINTS)
`define m44_do(SEQ_OR_ITEM) `m44_do_on_with(SEQ_OR_ITEM, m_sequencer, {})

`define m44_send(ITEM) \
  begin \
    start_item(ITEM); \
    finish_item(ITEM); \
  end

`define m44_declare_p_sequencer(SQR) \
  SQR p_sequencer; \
  virtual function void m_set_p_sequencer(); \
    super.m_set_p_sequencer(); \
    if (!$cast(p_sequencer, m_sequencer)) \
      `m44_fatal("DCLPSQ", {get_full_name(), ": sequencer is not a ", `"SQR`"}) \
  endfunction

// ---------------------------------------------------------------------------------------
// TLM: imp classes whose write method carries a suffix, so one component takes several.
// ---------------------------------------------------------------------------------------
`define m44_analysis_imp_decl(SFX) \
  class m44_analysis_imp``SFX #(type T = int, type IMP = int) \
    extends m44_port_base #(m44_tlm_if #(T)); \
    local IMP m_imp; \
    function new(string name, IMP imp); \
      super.new(name, imp, M44_IMPLEMENTATION, 1, 1); \
      m_imp = imp; \
      m_if_mask = M44_TLM_ANALYSIS_MASK; \
    endfunction \
    virtual function string get_type_name(); \
      return `"m44_analysis_imp``SFX`"; \
    endfunction \
    virtual function void write(input T t); \
      m_imp.write``SFX(t); \
    endfunction \
  endclass

`define m44_put_imp_decl(SFX) \
  class m44_blocking_put_imp``SFX #(type T = int, type IMP = int) \
    extends m44_port_base #(m44_tlm_if #(T)); \
    local IMP m_imp; \
    function new(string name, IMP imp); \
      super.new(name, imp, M44_IMPLEMENTATION, 1, 1); \
      m_imp = imp; \
      m_if_mask = M44_TLM_BLOCKING_PUT_MASK; \
    endfunction \
    virtual task put(input T t); \
      m_imp.put``SFX(t); \
    endtask \
  endclass

// Callbacks: run a method on every enabled callback of an object.
`define m44_do_callbacks(T, CB, METHOD) \
  begin \
    m44_callback_iter #(T, CB) iter_ = new(this); \
    for (CB cb_ = iter_.first(); cb_ != null; cb_ = iter_.next()) \
      cb_.METHOD; \
  end

`define m44_register_cb(T, CB) \
  static local bit m_register_cb_``T``__``CB = m44_callbacks #(T, CB)::m_register_pair(`"T`", `"CB`");

`endif
