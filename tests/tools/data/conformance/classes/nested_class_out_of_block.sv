// A class nested two deep whose methods are defined outside through the chain of class scopes.
module ze_nested_oob;
  class outer_c;
    class mid_c;
      class leaf_c;
        int v;
        extern function int get();
        extern task bump(int by);
      endclass
      leaf_c l = new;
      extern function int total();
    endclass
    mid_c m = new;
  endclass
  function int outer_c::mid_c::leaf_c::get();
    return v;
  endfunction
  task outer_c::mid_c::leaf_c::bump(int by);
    v += by;
  endtask
  function int outer_c::mid_c::total();
    return l.get() + 1;
  endfunction
  outer_c o = new;
  outer_c::mid_c::leaf_c spare;
  initial begin
    o.m.l.bump(3);
    spare = o.m.l;
    $display(o.m.total(), spare.get());
  end
endmodule
