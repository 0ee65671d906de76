// 'this' handed to functions, constructors and containers of other classes.
module zv_this_arg;
  typedef class agent;

  class registry;
    agent list[$];
    function void add(agent a);
      list.push_back(a);
    endfunction
  endclass

  class agent;
    string nm;
    agent peer;
    function new(string nm, registry r = null);
      this.nm = nm;
      if (r != null) r.add(this);
    endfunction
    function void pair(agent other);
      peer = other;
      other.peer = this;
    endfunction
  endclass

  registry reg0 = new();
  initial begin
    agent x = new("x", reg0);
    agent y = new("y", reg0);
    x.pair(y);
    $display("%0d %s %0d", reg0.list.size(), y.peer.nm, x.peer.peer == x);
  end
endmodule
