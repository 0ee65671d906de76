module cl_static;
  class Registry;
    static Registry inst;
    static int ids [$];
    int my_id;
    static function Registry get();
      if (inst == null) inst = new;
      return inst;
    endfunction
    function void add(int id);
      ids.push_back(id);
      my_id = id;
    endfunction
  endclass
  initial begin
    Registry r = Registry::get();
    r.add(1);
    Registry::get().add(2);
    $display("%0d", Registry::ids.size());
  end
endmodule
