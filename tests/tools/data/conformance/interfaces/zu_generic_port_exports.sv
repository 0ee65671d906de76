// Exported methods through generic ports: a task and a function declared `extern` in an
// interface, exported by name and by prototype, written in a module whose port is a
// generic interface port with that modport, called through an importing modport, a
// virtual interface returned by a class method, and a hierarchical name from the top.
interface zu_gx_i;
  int total;
  extern task add(input int v);
  extern function int peek();
  modport e (export add, export function int peek());
  modport u (import add, import peek);
endinterface
module zu_gx_impl (interface.e x);
  task x.add(input int v);
    x.total += v;
  endtask
  function int x.peek();
    return x.total;
  endfunction
endmodule
module zu_gx_user (zu_gx_i.u y);
  int r;
  initial begin
    y.add(3);
    r = y.peek();
  end
endmodule
class zu_gx_drv;
  virtual zu_gx_i vs [];
  function void attach(virtual zu_gx_i v []);
    vs = v;
  endfunction
  function virtual zu_gx_i first();
    return vs[0];
  endfunction
endclass
class zu_gx_drv2 extends zu_gx_drv;
  task kick();
    first().add(1);
  endtask
endclass
module zu_gx_top;
  zu_gx_i a ();
  zu_gx_i b ();
  zu_gx_impl ia (.x(a.e));
  zu_gx_impl ib (.x(b));
  zu_gx_user ua (.y(a));
  zu_gx_drv2 d;
  virtual zu_gx_i list [];
  initial begin
    list = new [2];
    list[0] = a;
    list[1] = b;
    d = new;
    d.attach(list);
    d.kick();
    zu_gx_top.b.add(2);
  end
endmodule
