// A static constraint switched off through one object, a constraint of a member object, and constraint_mode read back.
module ze_static_cmode;
  class leaf_c;
    rand int n;
    constraint lim_n { n < 10; }
  endclass
  class host_c;
    rand int a;
    rand leaf_c sub;
    static constraint shared_lim { a inside {[0:100]}; }
    constraint tie { sub.n < a; }
    function new(); sub = new; endfunction
  endclass
  host_c h1, h2;
  bit on;
  initial begin
    h1 = new;
    h2 = new;
    h1.shared_lim.constraint_mode(0);
    on = h2.shared_lim.constraint_mode();
    h1.sub.lim_n.constraint_mode(0);
    on = h1.sub.lim_n.constraint_mode() == 1;
    h2.constraint_mode(0);
    h2.sub.constraint_mode(1);
    void'(h1.randomize());
  end
endmodule
