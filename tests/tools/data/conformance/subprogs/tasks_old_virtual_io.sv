// Old-style subroutine port declarations of virtual-interface and specialised-class
// types.
interface tov_if #(int W = 2);
  logic [W-1:0] v;
  modport rd (input v);
endinterface
class tov_c #(int K = 1);
  int k = K;
endclass
module tov_top;
  tov_if #(2) bus ();
  task automatic t1;
    input virtual interface tov_if a;
    input virtual interface tov_if #(2).rd b;
    input virtual tov_if c;
    input virtual tov_if #(.W(2)) d;
    input tov_c #(5) e;
    input var tov_c #(6) f;
    $display("%0d %0d %0d %0d %0d %0d", a.v, b.v, c.v, d.v, e.k, f.k);
  endtask
  tov_c #(5) h5 = new;
  tov_c #(6) h6 = new;
  initial t1(bus, bus, bus, bus, h5, h6);
endmodule
