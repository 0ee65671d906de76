// A clocking block on both edges with a min:typ:max input skew and a real output skew, an
// anonymous default clocking in an interface, a generic interface port with a modport whose
// parameter sizes the module's signals, and global and default clocking in a generate loop.
interface k45u_if #(parameter int W = 8) (input logic clk);
  logic [W-1:0] d;
  logic en;
  clocking cb @(edge clk);
    input #(1:2:3) d;
    output #(0.5) en;
  endclocking
  default clocking @(posedge clk); endclocking
  modport mp (input d, clk, output en, clocking cb);
endinterface
interface k45u_wrap (k45u_if.mp inner, input logic rst);
  logic busy;
endinterface
module k45u_user (interface.mp p, output logic [7:0] y);
  localparam int L = p.W;
  logic [p.W-1:0] x;
  always_comb y = 8'(x);
  always @(posedge p.clk) x <= p.d;
  initial @(p.cb) p.cb.en <= 1'b1;
endmodule
module k45u_top;
  logic clk, rst;
  logic [7:0] y;
  k45u_if #(.W(8)) i (.*);
  k45u_wrap w (.inner(i.mp), .rst);
  k45u_user u (.p(i.mp), .y);
  for (genvar g = 0; g < 1; g++) begin : gg
    global clocking gck @(posedge clk); endclocking
    default clocking dck @(negedge clk); endclocking
  end
  initial @($global_clock) rst = 0;
endmodule
