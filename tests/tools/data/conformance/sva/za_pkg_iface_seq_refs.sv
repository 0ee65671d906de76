// Sequences and properties from a package by scope name, properties declared in an interface
// and used through an interface port, and checkers from a package.
package za_sva_pkg;
  sequence za_s_pulse(x);
    x ##1 !x;
  endsequence
  property za_p_follow(x, y, int n = 2);
    x |-> ##[1:n] y;
  endproperty
  checker za_ck_pkg(logic clk, logic sig);
    assert property (@(posedge clk) za_s_pulse(sig) |=> !sig);
  endchecker
endpackage
interface za_seq_if (input logic clk);
  logic go, done;
  property za_p_ends;
    @(posedge clk) go |-> ##[1:4] done;
  endproperty
  sequence za_s_go;
    @(posedge clk) go ##1 go;
  endsequence
endinterface
module za_pkg_iface_seq_refs (za_seq_if port, input logic clk, a, b);
  import za_sva_pkg::za_p_follow;
  assert property (@(posedge clk) za_sva_pkg::za_s_pulse(a));
  assert property (@(posedge clk) za_p_follow(a, b));
  assert property (@(posedge clk) za_sva_pkg::za_p_follow(b, a, 3));
  assert property (port.za_p_ends);
  cover property (port.za_s_go);
  za_sva_pkg::za_ck_pkg u_ck (clk, b);
endmodule
