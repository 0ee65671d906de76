// Field macros. Between `m47_fields_begin(T) and `m47_fields_end they expand into blocks of
// the one function that copies, compares, prints and packs the fields of an object: each block
// does its part of the operation the function was called for, when the field's flags take it.
`ifndef M47_FIELD_MACROS_SVH
`define M47_FIELD_MACROS_SVH

// Flags of a field: the operations it takes part in, and how it prints.
`define M47_F_COPY    (1 << 0)
`define M47_F_COMPARE (1 << 1)
`define M47_F_PRINT   (1 << 2)
`define M47_F_PACK    (1 << 3)
`define M47_F_HEX     (1 << 8)
`define M47_F_ALL     (`M47_F_COPY | `M47_F_COMPARE | `M47_F_PRINT | `M47_F_PACK)
`define M47_F_NOCMP   (`M47_F_ALL & ~`M47_F_COMPARE)
`define M47_F_DEFAULT `M47_F_ALL

`define m47_takes(FLAGS) (((FLAGS) & m47_op_flag(m47_op)) != 0)

`define m47_fields_begin(T) \
  virtual function void m47_do_fields(m47_op_e m47_op, m47_object m47_rhs_obj, m47_field_sink m47_sink); \
    T m47_rhs; \
    super.m47_do_fields(m47_op, m47_rhs_obj, m47_sink); \
    if (m47_rhs_obj != null && !$cast(m47_rhs, m47_rhs_obj)) begin \
      m47_sink.mismatch("type", `"T`"); \
      return; \
    end

`define m47_fields_end \
  endfunction

`define m47_field_int(NAME, FLAGS) \
  if (`m47_takes(FLAGS)) begin \
    case (m47_op) \
      M47_OP_COPY:    NAME = m47_rhs.NAME; \
      M47_OP_COMPARE: if (NAME !== m47_rhs.NAME) m47_sink.mismatch(`"NAME`", $sformatf("%0h/%0h", NAME, m47_rhs.NAME)); \
      M47_OP_PRINT:   m47_sink.put_int(`"NAME`", NAME, $bits(NAME), ((FLAGS) & `M47_F_HEX) != 0); \
      M47_OP_PACK:    m47_sink.pack_bits(NAME, $bits(NAME)); \
      default: ; \
    endcase \
  end

`define m47_field_enum(T, NAME, FLAGS) \
  if (`m47_takes(FLAGS)) begin \
    case (m47_op) \
      M47_OP_COPY:    NAME = m47_rhs.NAME; \
      M47_OP_COMPARE: if (NAME != m47_rhs.NAME) m47_sink.mismatch(`"NAME`", m47_rhs.NAME.name()); \
      M47_OP_PRINT:   m47_sink.put_str(`"NAME`", {`"T`", "::", NAME.name()}); \
      M47_OP_PACK:    m47_sink.pack_bits(NAME, $bits(T)); \
      default: ; \
    endcase \
  end

`define m47_field_string(NAME, FLAGS) \
  if (`m47_takes(FLAGS)) begin \
    case (m47_op) \
      M47_OP_COPY:    NAME = m47_rhs.NAME; \
      M47_OP_COMPARE: if (NAME != m47_rhs.NAME) m47_sink.mismatch(`"NAME`", m47_rhs.NAME); \
      M47_OP_PRINT:   m47_sink.put_str(`"NAME`", NAME); \
      default: ; \
    endcase \
  end

// An object field: a deep copy when the flags take it, else the handle is shared.
`define m47_field_object(NAME, FLAGS) \
  if (`m47_takes(FLAGS)) begin \
    case (m47_op) \
      M47_OP_COPY: begin \
        if (m47_rhs.NAME == null) NAME = null; \
        else begin \
          if (NAME == null) $cast(NAME, m47_rhs.NAME.make(m47_rhs.NAME.get_name())); \
          NAME.copy(m47_rhs.NAME); \
        end \
      end \
      M47_OP_COMPARE: if ((NAME == null) != (m47_rhs.NAME == null) || \
                          (NAME != null && !NAME.compare(m47_rhs.NAME))) \
                        m47_sink.mismatch(`"NAME`", "object"); \
      M47_OP_PRINT: if (NAME != null) m47_sink.put_str(`"NAME`", NAME.get_name()); \
                    else m47_sink.put_str(`"NAME`", "<null>"); \
      default: ; \
    endcase \
  end

// A dynamic array or queue of integral elements.
`define m47_field_array_int(NAME, FLAGS) \
  if (`m47_takes(FLAGS)) begin \
    case (m47_op) \
      M47_OP_COPY: NAME = m47_rhs.NAME; \
      M47_OP_COMPARE: begin \
        if (NAME.size() != m47_rhs.NAME.size()) m47_sink.mismatch({`"NAME`", ".size"}, $sformatf("%0d", m47_rhs.NAME.size())); \
        else foreach (NAME[m47_i]) \
          if (NAME[m47_i] !== m47_rhs.NAME[m47_i]) m47_sink.mismatch($sformatf("%s[%0d]", `"NAME`", m47_i), "element"); \
      end \
      M47_OP_PRINT: foreach (NAME[m47_i]) \
        m47_sink.put_int($sformatf(`"NAME[%0d]`", m47_i), NAME[m47_i], $bits(NAME[m47_i]), ((FLAGS) & `M47_F_HEX) != 0); \
      M47_OP_PACK: foreach (NAME[m47_i]) m47_sink.pack_bits(NAME[m47_i], $bits(NAME[m47_i])); \
      default: ; \
    endcase \
  end

// A fixed-size array of strings.
`define m47_field_sarray_string(NAME, FLAGS) \
  if (`m47_takes(FLAGS)) begin \
    foreach (NAME[m47_i]) begin \
      case (m47_op) \
        M47_OP_COPY:    NAME[m47_i] = m47_rhs.NAME[m47_i]; \
        M47_OP_COMPARE: if (NAME[m47_i] != m47_rhs.NAME[m47_i]) m47_sink.mismatch(`"NAME`", m47_rhs.NAME[m47_i]); \
        M47_OP_PRINT:   m47_sink.put_str($sformatf("%s[%0d]", `"NAME`", m47_i), NAME[m47_i]); \
        default: ; \
      endcase \
    end \
  end

`endif
