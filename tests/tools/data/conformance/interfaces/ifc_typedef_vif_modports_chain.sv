// Typedefs of virtual interfaces with and without modports, one a typedef of another, held
// by a class, assigned from the interface and its modports, queued, compared, and used for
// a cycle-delayed clocking drive and events on the block.
interface k45y2_if (input logic clk);
  logic [7:0] d;
  clocking cb @(posedge clk); output d; endclocking
  modport tb (clocking cb);
  modport mon (input d);
endinterface
typedef virtual k45y2_if k45y2_vi;
typedef virtual k45y2_if.tb k45y2_tb_vi;
typedef virtual interface k45y2_if.mon k45y2_mon_vi;
typedef k45y2_tb_vi k45y2_tb_vi2;
class k45y2_c;
  k45y2_tb_vi2 t;
  k45y2_mon_vi m;
  k45y2_vi all [$];
  function new(k45y2_vi v);
    t = v;
    m = v;
    all.push_back(v);
    if (t == null || all[0] != v) $display("x");
  endfunction
  task run();
    t.cb.d <= ##1 8'h1;
    @(t.cb);
    $display(m.d);
  endtask
endclass
module k45y2_top;
  logic clk;
  k45y2_if i (clk);
  k45y2_tb_vi tv = i.tb;
  k45y2_mon_vi mv;
  k45y2_c c;
  initial begin
    mv = i.mon;
    c = new(i);
    c.t = i.tb;
    c.run();
  end
endmodule
