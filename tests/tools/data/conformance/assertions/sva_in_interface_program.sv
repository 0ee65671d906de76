interface as_if_bus (input logic clk, rst);
  logic req, gnt;
  property p_grant; @(posedge clk) disable iff (rst) req |-> ##[1:4] gnt; endproperty
  a_grant: assert property (p_grant);
  sequence s_req; @(posedge clk) $rose(req); endsequence
  c_req: cover property (s_req);
endinterface
program automatic as_prog (as_if_bus bus);
  default clocking cb @(posedge bus.clk); endclocking
  initial begin
    bus.req = 1;
    ##2;
    bus.req = 0;
    wait (bus.gnt);
  end
endprogram
module as_if_top;
  logic clk = 0, rst = 1;
  always #1 clk = ~clk;
  as_if_bus bus (clk, rst);
  as_prog p (bus);
  always @(posedge clk) bus.gnt <= bus.req;
endmodule
