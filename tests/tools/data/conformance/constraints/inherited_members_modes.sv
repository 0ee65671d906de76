// randomize with a list naming an inherited random and a plain member, std::randomize of a member inside a method, and constraint_mode of inherited constraints through derived and base handles.
module ze_rand_inherited;
  class base_c;
    rand int a;
    int plain;
    constraint c_base { a < 100; }
  endclass
  class derived_c extends base_c;
    rand int b;
    int m_x;
    constraint c_derived { b > a; }
    function bit pick();
      if (!this.randomize(a, plain)) return 0;
      if (!std::randomize(m_x) with { m_x inside {[a:b]}; }) return 0;
      return 1;
    endfunction
  endclass
  derived_c d = new;
  base_c h;
  initial begin
    d.c_base.constraint_mode(0);
    d.c_derived.constraint_mode(1);
    h = d;
    h.c_base.constraint_mode(1);
    void'(h.randomize() with { a == 5; });
    void'(d.pick());
  end
endmodule
