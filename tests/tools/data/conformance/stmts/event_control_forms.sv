// Event controls of every form: edge, posedge, negedge with iff, comma and or lists, nested
// parentheses, hierarchical and selected operands, @* in a statement, a sequence as event,
// repeat event controls, #1step, delays of expressions and of time literals, and wait_order.
module st_event_forms (input logic clk, rst, input logic [3:0] bus);
  logic r;
  event e1, e2;
  sequence s_rise; @(posedge clk) !r ##1 r; endsequence
  initial begin
    @(posedge clk iff !rst) r = 1;
    @(negedge clk, posedge rst) r = 0;
    @(edge bus[0] or bus[3:2]) r = 1;
    @((posedge clk) or (negedge rst)) r = 0;
    @(st_event_forms.bus) r = 1;
    @* r = bus[1];
    @(s_rise) r = 0;
    @e1;
    repeat (2) @(posedge clk);
    #1step r = 1;
    #(2 * 3) r = 0;
    #1ns r = 1;
    #0 r = 0;
    wait_order (e1, e2) r = 1; else r = 0;
    wait_order (e2, e1);
  end
endmodule
