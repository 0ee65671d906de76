class param_class_copy_node #(type T = int);
  T val; param_class_copy_node #(T) next;
  static local int made = 0;
  function new(T v = T'(0)); val = v; made++; endfunction
  virtual function string show(); return $sformatf("%p", val); endfunction
  function param_class_copy_node #(T) copy(); copy = new this; endfunction
endclass
class param_class_copy_sub_node extends param_class_copy_node #(byte);
  function new(byte v); super.new(v); endfunction
  virtual function string show(); return {"s", super.show()}; endfunction
endclass
module param_class_copy_m; param_class_copy_node #(int) n = new(3); param_class_copy_sub_node s; initial begin s = new(1); $display(s.show()); n = n.copy(); end endmodule
