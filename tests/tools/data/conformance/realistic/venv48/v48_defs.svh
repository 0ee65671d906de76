// Macros shared by the environment's packages.
`ifndef V48_DEFS_SVH
`define V48_DEFS_SVH

// Logs through the singleton reporter of the base package.
`define V48_NOTE(ID, MSG) v48_base_pkg::v48_log::get().note(ID, MSG);
`define V48_FAIL(ID, MSG) v48_base_pkg::v48_log::get().fail(ID, MSG);

// Registers a class with the factory under its own name.
`define V48_FACTORY(T) \
  typedef v48_base_pkg::v48_proxy #(T, `"T`") proxy_t; \
  static local bit m_registered = proxy_t::register_me(); \
  virtual function string kind(); \
    return `"T`"; \
  endfunction

`endif
