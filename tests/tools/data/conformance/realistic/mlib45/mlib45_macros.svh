// Macros of the mlib45 library: reports with their source position, object registration,
// field packing into the packer's byte stream and sequence-library membership. Included
// before the package and by every bench that uses the library.
`ifndef MLIB45_MACROS_SVH
`define MLIB45_MACROS_SVH

`define MLIB45_VERSION "mlib45 2.0"

// Reports: the server decides whether the verbosity passes before the message is formatted.
`define m45_msg(SEV, ID, MSG, VERB) \
  begin \
    if (mlib45_pkg::m45_report_server::get().enabled(SEV, ID, VERB)) \
      mlib45_pkg::m45_report_server::get().report(SEV, ID, MSG, VERB, `__FILE__, `__LINE__); \
  end

`define m45_info(ID, MSG, VERB = mlib45_pkg::M45_V_MEDIUM) `m45_msg(mlib45_pkg::M45_SEV_INFO, ID, MSG, VERB)
`define m45_warning(ID, MSG) `m45_msg(mlib45_pkg::M45_SEV_WARNING, ID, MSG, mlib45_pkg::M45_V_NONE)
`define m45_error(ID, MSG) `m45_msg(mlib45_pkg::M45_SEV_ERROR, ID, MSG, mlib45_pkg::M45_V_NONE)
`define m45_fatal(ID, MSG) `m45_msg(mlib45_pkg::M45_SEV_FATAL, ID, MSG, mlib45_pkg::M45_V_NONE)

// Registration: a static type handle, a creator and the type's name.
`define m45_object_utils(T) \
  typedef T m45_this_type; \
  static function string type_name(); \
    return `"T`"; \
  endfunction \
  virtual function string get_type_name(); \
    return `"T`"; \
  endfunction \
  virtual function mlib45_pkg::m45_object create(string name = ""); \
    T obj; \
    obj = new(name); \
    return obj; \
  endfunction

// Packing: each macro streams one field into or out of the packer's byte queue.
`define m45_pack_intN(P, VAR, SIZE) \
  begin \
    P.put_bits(VAR, SIZE); \
  end

`define m45_pack_int(P, VAR) `m45_pack_intN(P, VAR, 32)
`define m45_pack_byte(P, VAR) `m45_pack_intN(P, VAR, 8)
`define m45_pack_enum(P, VAR) `m45_pack_intN(P, VAR, $bits(VAR))
`define m45_pack_string(P, VAR) P.put_string(VAR);

`define m45_unpack_intN(P, VAR, SIZE) \
  begin \
    VAR = P.get_bits(SIZE); \
  end

`define m45_unpack_int(P, VAR) `m45_unpack_intN(P, VAR, 32)
`define m45_unpack_byte(P, VAR) `m45_unpack_intN(P, VAR, 8)
`define m45_unpack_enum(P, VAR, ET) \
  begin \
    VAR = ET'(P.get_bits($bits(VAR))); \
  end
`define m45_unpack_string(P, VAR) VAR = P.get_string();

// Printing one field through the printer given.
`define m45_print_int(P, VAR, RADIX = mlib45_pkg::M45_HEX) \
  P.print_field(`"VAR`", VAR, $bits(VAR), RADIX);
`define m45_print_string(P, VAR) P.print_string(`"VAR`", VAR);

// Comparing one field: the comparer records the first miscompare of each field.
`define m45_compare_field(C, VAR, RHS) \
  if (VAR !== RHS.VAR) void'(C.compare_field(`"VAR`", VAR, RHS.VAR, $bits(VAR)));

// Sequence-library membership: a static initialiser adds the type to the library class.
`define m45_add_to_seq_lib(TYPE, LIBTYPE) \
  static bit add_``TYPE``_to_seq_lib_``LIBTYPE = LIBTYPE::add_typewide_sequence(TYPE::get_seq_type());

// TLM-2 extension declaration: the static handle that names the extension type.
`define m45_tlm_ext_utils(T) \
  `m45_object_utils(T)

`endif
