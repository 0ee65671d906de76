module clocking_items_m(input clk, input [3:0] d, output logic [3:0] q);
  clocking cb @(posedge clk);
    default input #1ns output #2;
    input d; output q;
    input #0 dd = d[1:0];
    inout io;
    output negedge qq = q[0];
    property p; d == 0; endproperty
  endclocking
  logic io;
  initial begin @(cb); cb.q <= 4'h1; ##2 cb.q <= cb.d; @(cb.d); end
  clocking cn @(negedge clk); input d; endclocking
  default clocking cb;
endmodule
