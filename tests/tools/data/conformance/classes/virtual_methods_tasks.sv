module cl_virtual;
  class Base;
    virtual task run();
      #1;
    endtask
    virtual function void report(string msg = "base");
      $display(msg);
    endfunction
  endclass
  class Child extends Base;
    int runs;
    virtual task run();
      super.run();
      runs++;
    endtask
    virtual function void report(string msg = "child");
      super.report(msg);
    endfunction
  endclass
  Base b;
  Child c;
  initial begin
    c = new;
    b = c;
    b.run();
    b.report();
  end
endmodule
