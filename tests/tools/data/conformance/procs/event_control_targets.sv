// Event controls on a bit select, an array element, an object's event, an event listed twice, and chained controls.
module pr_event_targets;
  logic c;
  logic [1:0] v;
  int a [3];
  event e;
  class holder_c; event ev; endclass
  holder_c o;
  int x;
  initial begin
    @(posedge c) @(negedge c) x = 1;
    @(posedge c or negedge c, c);
    @(posedge v[0]);
    @(c iff c);
    @(e or e);
    @(a[1]);
    o = new;
    @(o.ev);
    repeat (x) @(x);
    wait (x) wait (!x) x = 0;
    x <= repeat (2) @(x) 3;
  end
  always @x ;
  initial forever @(x) ;
endmodule
