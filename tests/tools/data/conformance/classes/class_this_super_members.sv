// Members named through 'this' and 'super': the class's own, those of its bases (also
// declared after the method), built-in methods, and members of a base given by a type
// parameter.
class cls_ts_base;
  int count;
  function void bump(); count++; endfunction
endclass

class cls_ts_derived extends cls_ts_base;
  rand bit [3:0] r;
  constraint low_half { r < 8; }
  function void run();
    this.count = 1;
    super.count = 2;
    this.bump();
    super.bump();
    this.later = 3;
    this.r.rand_mode(0);
    this.low_half.constraint_mode(0);
    void'(this.randomize());
  endfunction
  int later;
endclass

class cls_ts_open #(type T = cls_ts_base) extends T;
  function void run(); this.count = 4; super.count = 5; endfunction
endclass

module cls_this_super_members;
  cls_ts_derived d;
  cls_ts_open #(cls_ts_base) o;
  initial begin d = new; o = new; d.run(); o.run(); end
endmodule
