// Registration macros: each expands, inside the class it registers, into the type_id typedef
// of the factory wrapper, a static create function, the type-name queries and the factory
// registration (a static initialiser, run once before time zero).
`ifndef M47_REG_MACROS_SVH
`define M47_REG_MACROS_SVH

`define m47_type_name_funcs(TNAME) \
  static function string type_name(); \
    return TNAME; \
  endfunction \
  virtual function string get_type_name(); \
    return TNAME; \
  endfunction

`define m47_object_utils(T) \
  typedef m47_object_wrapper #(T, `"T`") type_id; \
  static function T create(string name = `"T`"); \
    T obj = new(name); \
    return obj; \
  endfunction \
  virtual function m47_object make(string name = ""); \
    T obj = new(name); \
    return obj; \
  endfunction \
  `m47_type_name_funcs(`"T`") \
  local static bit m_registered = m47_factory::add(`"T`", type_id::get());

// A parameterised class has no constant name: it answers its specialisation's type name and
// is not registered by name. T names the specialisation (a typedef of the class).
`define m47_object_param_utils(T) \
  typedef m47_object_wrapper #(T, "") type_id; \
  virtual function m47_object make(string name = ""); \
    T obj = new(name); \
    return obj; \
  endfunction \
  `m47_type_name_funcs($typename(T))

`define m47_component_utils(T) \
  typedef m47_component_wrapper #(T, `"T`") type_id; \
  static function T create(string name, m47_component parent); \
    T c = new(name, parent); \
    return c; \
  endfunction \
  `m47_type_name_funcs(`"T`") \
  local static bit m_registered = m47_factory::add(`"T`", type_id::get());

`endif
