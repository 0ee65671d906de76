// bind whose target is an interface, to all its instances and to a list of them, and bind
// of a module into a program.
interface zw_i18_link(input logic clk);
  logic [1:0] st;
endinterface
module zw_i18_watch(input logic clk, input logic [1:0] st);
  always @(posedge clk) if (st == 2'b11) $display("both");
endmodule
program zw_i18_prog(input logic clk);
  initial @(posedge clk) $display("tick");
endprogram
module zw_i18_note(input logic clk);
endmodule
module zw_i18_top(input logic clk);
  zw_i18_link l1 (clk);
  zw_i18_link l2 (clk);
  zw_i18_link l3 (clk);
  zw_i18_prog pg (clk);
endmodule
bind zw_i18_link zw_i18_watch w_all (.clk(clk), .st(st));
bind zw_i18_link : l1, l3 zw_i18_watch w_some (.*);
bind zw_i18_prog zw_i18_note n (.clk(clk));
