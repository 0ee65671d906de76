// A static constraint switched off for every object, an extern constraint defined outside
// its class, and an implicit prototype defined later; a pure constraint in a virtual class.
module cr_static_extern;
  virtual class abstract_cfg;
    rand int n;
    pure constraint c_need;
  endclass
  class concrete extends abstract_cfg;
    static constraint c_global { n < 1000; }
    extern constraint c_need;
    constraint c_later;
  endclass
  constraint concrete::c_need { n > 0; }
  constraint concrete::c_later { n % 2 == 0; }
  concrete a, b;
  initial begin
    a = new;
    b = new;
    a.c_global.constraint_mode(0);
    void'(b.randomize());
  end
endmodule
