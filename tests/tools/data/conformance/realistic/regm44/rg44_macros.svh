// Macros shared by the register library and the generated models.
`ifndef RG44_MACROS_SVH
`define RG44_MACROS_SVH

`ifndef RG44_DATA_WIDTH
  `define RG44_DATA_WIDTH 64
`endif
`ifndef RG44_ADDR_WIDTH
  `define RG44_ADDR_WIDTH 64
`endif

`define rg44_info(ID, MSG) \
  if (rg44_pkg::rg44_verbosity >= 1) $display("[%0t] INFO %s: %s", $time, ID, MSG);
`define rg44_error(ID, MSG) \
  begin rg44_pkg::rg44_errors++; $display("[%0t] ERROR %s (%s:%0d): %s", $time, ID, `__FILE__, `__LINE__, MSG); end

// Declares the type name of a model class, as the generator writes it for every register.
`define rg44_object(T) \
  virtual function string get_type_name(); return `"T`"; endfunction \
  static function T type_create(string name = `"T`"); T obj = new(name); return obj; endfunction

`endif
