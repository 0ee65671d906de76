module pr_events (input logic clk, en, rst, input logic [3:0] bus);
  event ev, ev2;
  event aliased = ev;
  int n;
  initial begin
    -> ev;
    ->> ev2;
    ->> #5 ev2;
    ->> @(posedge clk) ev2;
    @(ev);
    @ev2 n = 1;
    wait (ev.triggered);
    wait (n == 1) n = 2;
    @(posedge clk iff en);
    @(negedge clk or posedge rst);
    @(edge clk);
    @(posedge clk, negedge rst);
    @(bus);
    @(bus[0] or bus[1]);
    #1ns;
    #(1.5);
    wait_order (ev, ev2) n = 3; else n = 4;
    ev2 = null;
  end
endmodule
