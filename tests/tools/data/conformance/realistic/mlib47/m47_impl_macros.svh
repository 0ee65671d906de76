// Macros for classes whose methods are defined out of the class body: the prototypes go in the
// class, the bodies after it, both written from one list of names. Also a covergroup per field
// and the inline-constrained randomisation that reads the caller's members through local::.
`ifndef M47_IMPL_MACROS_SVH
`define M47_IMPL_MACROS_SVH

`define m47_extern_accessors(T, NAME) \
  extern function T get_``NAME(); \
  extern function void set_``NAME(T v);

`define m47_accessor_bodies(CLS, T, NAME) \
  function T CLS::get_``NAME(); \
    return m_``NAME; \
  endfunction \
  function void CLS::set_``NAME(T v); \
    m_``NAME = v; \
    m_``NAME``_sets++; \
  endfunction

// The member behind an accessor pair, with its count of settings.
`define m47_accessor_member(T, NAME, INIT = '0) \
  protected T m_``NAME = INIT; \
  protected int unsigned m_``NAME``_sets;

// A covergroup of one field with automatic bins and a name made from the field's.
`define m47_field_cg(NAME, FIELD, BINS = 4) \
  covergroup NAME``_cg with function sample(bit [15:0] v); \
    option.name = `"NAME`"; \
    option.per_instance = 1; \
    cp_``FIELD: coverpoint v { bins b[BINS] = {[0:$]}; } \
  endgroup

// Randomises OBJ with the field equal to the caller's member of the same name.
`define m47_randomize_like(OBJ, FIELD) \
  if (!OBJ.randomize() with { FIELD == local::FIELD; }) \
    `m47_warn("RAND", {`"OBJ`", ".", `"FIELD`", " not randomised"})

`endif
