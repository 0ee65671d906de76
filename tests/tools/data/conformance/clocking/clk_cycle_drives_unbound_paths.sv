// Cycle-delayed clocking drives with no default clocking in force, through names analysis
// leaves unbound: a typedef of a virtual interface (a formal of a compilation-unit task, a
// module task, a class member), a virtual interface held by a class with a type parameter,
// and a clocking block of a submodule reached through an instance path.
interface k45n_if (input logic clk);
  logic c;
  clocking sb @(posedge clk);
    inout c;
  endclocking
endinterface
typedef virtual k45n_if k45n_VI;
task k45n_t1 (k45n_VI v);
  v.sb.c <= ##1 1;
endtask
class k45n_holder #(type T = int);
  T v;
endclass
class k45n_c;
  k45n_VI cv;
  k45n_holder #(k45n_VI) h;
  task t5 (k45n_VI v);
    v.sb.c <= ##1 1;
    cv.sb.c <= ##2 0;
    h.v.sb.c <= ##1 1;
  endtask
endclass
module k45n_sub (input logic clk);
  logic s;
  clocking cb @(posedge clk);
    output s;
  endclocking
endmodule
module k45n_m;
  logic clk;
  k45n_VI mv;
  k45n_VI mvs [2];
  k45n_sub u (clk);
  task t3 (k45n_VI v);
    v.sb.c <= ##1 1;
  endtask
  initial begin
    mv.sb.c <= ##1 1;
    mvs[1].sb.c <= ##(2) 0;
    u.cb.s <= ##1 1;
    k45n_m.u.cb.s <= ##2 0;
  end
endmodule
