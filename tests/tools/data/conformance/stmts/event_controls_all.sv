// Event controls: implicit lists in both spellings, iff guards, edge, or and comma lists, and named events.
module st_event_ctl (input logic clk, rst, en, input logic [3:0] d, output logic [3:0] q, y);
  event go;
  always @* y = d;
  always @(*) if (en) y = ~d;
  always @(posedge clk iff en or negedge rst) q <= rst ? d : '0;
  always @(edge clk, d[0]) ;
  initial begin
    @go;
    @(go or posedge clk);
    @(negedge clk iff (d != 0));
    @ (d);
  end
endmodule
