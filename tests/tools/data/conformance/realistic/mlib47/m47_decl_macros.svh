// Declaration macros: each expands into a sequence of declarations, usable in a module, a
// class, a package or a function, and the class-building macros of the library.
`ifndef M47_DECL_MACROS_SVH
`define M47_DECL_MACROS_SVH

// A counter of width W with its hit count and label, the names pasted from a prefix.
`define m47_counter_decls(PFX, W = 8, LABEL = "counter") \
  logic [(W)-1:0] PFX``_count = '0; \
  int unsigned PFX``_hits = 0; \
  string PFX``_label = LABEL;

// A queue of elements of type T named m_NAME_q, its depth limit and its fill level.
`define m47_queue_decls(T, NAME, DEPTH = 16) \
  T m_``NAME``_q[$]; \
  localparam int NAME``_depth = DEPTH;

// A class pairing two values, declared by the macro: the comments after the continued lines
// stay out of its text.
`define m47_pair_class(NAME, TA, TB) \
  class NAME; // a key and its value \
    TA key;   // the key half \
    TB value; // the value half \
    function new(TA k, TB v); // both halves given \
      key = k; \
      value = v; \
    endfunction \
    // text of the pair, for reports \
    function string image(); \
      return $sformatf("%p=%p", key, value); \
    endfunction \
  endclass

// Concatenates its two arguments into a bit vector (arguments may be concatenations).
`define m47_join(A, B) {A, B}
`define m47_join3(A, B, C) `m47_join(`m47_join(A, B), C)

// The typed storage of a fixed buffer class specialisation: TYPE may carry a parameter list.
`define m47_buffer_of(TYPE, NAME) \
  TYPE NAME; \
  int unsigned NAME``_uses;

`endif
