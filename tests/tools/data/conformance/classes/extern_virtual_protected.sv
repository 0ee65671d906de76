// extern virtual protected and extern static local prototypes with their out-of-block bodies.
module ze_extern_vprot;
  class drv_c;
    int count;
    extern virtual protected task drive(int n, output bit done);
    extern static local function int scale(int v);
    extern protected virtual function void report(string tag = "drv");
    task run(); bit d; drive(2, d); endtask
  endclass
  task drv_c::drive(int n, output bit done);
    repeat (n) count += scale(1);
    done = 1;
  endtask
  function int drv_c::scale(int v);
    return v * 2;
  endfunction
  function void drv_c::report(string tag = "drv");
    $display("%s %0d", tag, count);
  endfunction
  class fast_drv_c extends drv_c;
    virtual protected task drive(int n, output bit done);
      super.drive(n * 2, done);
      report("fast");
    endtask
  endclass
  fast_drv_c d;
  initial begin d = new; d.run(); end
endmodule
