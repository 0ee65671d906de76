// Event controls: '@( * )' written with spaces, lists mixing 'or' and commas around
// parenthesised items, edges qualified by 'iff' followed by more items, and events
// named through 'this', 'super' and the compilation unit.
event erf_root_ev;
class erf_base;
  event ev_b;
endclass
class erf_derived extends erf_base;
  event ev_d;
  task wait_both();
    @this.ev_d;
    @super.ev_b;
    @(this.ev_d or super.ev_b);
  endtask
endclass
module erf_top (input logic clk, en, a, b, c);
  logic y, z;
  always @( * ) y = a & b;
  always @(*) z = a | c;
  always @(posedge clk iff en or negedge a, b) z <= b;
  always @(a or (b), (c) or posedge clk) y <= c;
  always @(posedge clk iff en, negedge clk iff !en) y <= a;
  initial begin
    @$unit::erf_root_ev;
    @($unit::erf_root_ev);
  end
endmodule
