// Singletons built on local and protected constructors, reached through static functions and a static handle.
module ze_singleton;
  class registry_c;
    local static registry_c inst;
    int entries;
    local function new(); endfunction
    static function registry_c get();
      if (inst == null) inst = new;
      return inst;
    endfunction
  endclass
  class base_svc_c;
    protected function new(int id); endfunction
  endclass
  class svc_c extends base_svc_c;
    static svc_c the_one = create();
    function new(); super.new(7); endfunction
    static function svc_c create(); create = new; endfunction
  endclass
  initial begin
    registry_c::get().entries++;
    if (svc_c::the_one == null) $display("no service");
  end
endmodule
