// solve-before ordering, soft constraints, disable soft and a constraint turned off by constraint_mode.
module cn_solve_soft;
  class s_c;
    rand bit mode;
    rand int len;
    constraint order { solve mode before len; }
    constraint pref { soft len == 4; }
    constraint by_mode { mode -> len > 8; }
    constraint relax { disable soft len; len < 100; }
  endclass
  s_c o;
  initial begin
    o = new;
    o.relax.constraint_mode(0);
    void'(o.randomize());
    if (o.by_mode.constraint_mode()) ;
  end
endmodule
