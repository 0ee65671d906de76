// bind to every instance of a unit, to a list of instances of it, and to one instance of it;
// the bound units are a module with a parameter, an interface and a program.
module zw_i7_dut(input logic clk, input logic [3:0] st);
endmodule
module zw_i7_mon #(parameter int ID = 0) (input logic clk, input logic [3:0] st);
  always @(posedge clk) if (st == 4'hf) $display("%0d", ID);
endmodule
interface zw_i7_probe(input logic clk, input logic [3:0] st);
  logic seen;
  always_ff @(posedge clk) seen <= |st;
endinterface
program zw_i7_prog(input logic clk);
  initial @(posedge clk) $display("prog");
endprogram
module zw_i7_top(input logic clk, input logic [3:0] s1, s2, s3);
  zw_i7_dut d1 (.clk(clk), .st(s1));
  zw_i7_dut d2 (.clk(clk), .st(s2));
  zw_i7_dut d3 (.clk(clk), .st(s3));
endmodule
bind zw_i7_dut zw_i7_mon #(.ID(7)) mon_all (.clk(clk), .st(st));
bind zw_i7_dut : d1, d3 zw_i7_probe probe (.clk(clk), .st(st));
bind zw_i7_dut : d2 zw_i7_prog prog (.clk(clk));
