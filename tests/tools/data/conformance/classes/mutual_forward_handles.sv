// Two classes referring to each other through a forward typedef, a class holding a rand handle
// of its own type, and randomisation through a rand member object constrained from outside.
module cls_mutual_fwd;
  typedef class peer_b;
  class peer_a;
    peer_b other;
    rand int x;
    function void link(peer_b b); other = b; endfunction
  endclass
  class peer_b;
    peer_a other;
    int limit = 10;
  endclass
  class chain;
    rand int v;
    rand chain next;
    constraint c_v { v inside {[0:9]}; next != null -> next.v > v; }
  endclass
  class holder;
    rand peer_a a;
    constraint c_a { a.x < 100; }
    function new(); a = new; endfunction
  endclass
  peer_a a;
  peer_b b;
  holder h;
  chain c;
  initial begin
    a = new; b = new;
    a.link(b);
    b.other = a;
    h = new;
    void'(h.randomize() with { a.x > b.limit; });
    c = new; c.next = new;
    void'(c.randomize());
    a.other.other.x = 3;
  end
endmodule
