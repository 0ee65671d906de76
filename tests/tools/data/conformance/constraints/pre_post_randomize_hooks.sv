// pre_randomize and post_randomize overridden in a derived class, calling the base versions
// through super, and a randc member whose value is kept by post_randomize.
module cr_pre_post;
  class base;
    rand bit [3:0] v;
    int pre_calls, post_calls;
    function void pre_randomize(); pre_calls++; endfunction
    function void post_randomize(); post_calls++; endfunction
  endclass
  class derived extends base;
    randc bit [1:0] slot;
    bit [1:0] history [$];
    function void pre_randomize();
      super.pre_randomize();
      if (history.size() > 3) history.delete();
    endfunction
    function void post_randomize();
      super.post_randomize();
      history.push_back(slot);
    endfunction
  endclass
  derived d;
  initial begin
    d = new;
    repeat (4) void'(d.randomize());
  end
endmodule
