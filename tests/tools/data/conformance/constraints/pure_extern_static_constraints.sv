// A pure constraint of a virtual class given a body by its subclass, and an extern static constraint defined out of the class.
module ze_pure_constraint;
  virtual class base_c;
    rand int size;
    pure constraint size_rule;
  endclass
  class impl_c extends base_c;
    rand int count;
    constraint size_rule { size inside {[1:8]}; }
    extern static constraint count_rule;
  endclass
  static constraint impl_c::count_rule { count < size * 2; }
  impl_c o;
  initial begin
    o = new;
    void'(o.randomize());
  end
endmodule
