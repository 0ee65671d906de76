// Binds whose parameter values and connections name the target's own parameters and
// signals: a wildcard connection, a parameter expression, a select sized by a target
// parameter, and a bind restricted to one instance of the target.
module q4_bsn_dut #(parameter int W = 4) (input logic clk, input logic [W-1:0] d); endmodule
module q4_bsn_mon #(parameter int W = 1) (input logic clk, input logic [W-1:0] d); endmodule
module q4_bsn_top; logic clk; logic [7:0] d; q4_bsn_dut #(8) u (.clk, .d); endmodule
bind q4_bsn_dut q4_bsn_mon #(.W(W)) m (.*);
bind q4_bsn_dut : u q4_bsn_mon #(W + 0) m2 (.clk, .d(d[W-1:0]));
