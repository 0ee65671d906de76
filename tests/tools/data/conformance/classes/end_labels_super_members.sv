// End labels on classes, methods and constraints' classes, super member access and a static method called through a handle.
module ze_end_labels;
  class base_c;
    int level = 1;
    static function int kind(); return 7; endfunction : kind
    virtual task step(output int o); o = level; endtask : step
  endclass : base_c
  class child_c extends base_c;
    int level = 2;
    function int both(); return level + super.level; endfunction : both
    virtual task step(output int o); super.step(o); o += this.level; endtask : step
  endclass : child_c
  child_c c = new;
  int r;
  initial begin
    c.step(r);
    r += c.both() + c.kind() + child_c::kind();
  end
endmodule : ze_end_labels
