// Interface bodies with generate constructs holding a modport (deprecated), variables,
// assertions and nested interface instances; arrays of interfaces connected whole and by
// element, modports chosen at the connection, and generic interface ports taking an element.
interface q4_igi_lane (input logic clk);
  logic [7:0] d;
  modport tx (output d);
  modport rx (input d);
endinterface
interface q4_igi_link #(parameter int LANES = 2) (input logic clk);
  q4_igi_lane lane [LANES] (.clk);
  logic [LANES-1:0] up;
  for (genvar i = 0; i < LANES; i++) begin : per
    logic busy;
    a_up: assert property (@(posedge clk) busy |-> up[i]);
  end
  if (LANES > 1) begin : multi
    logic bonded;
    modport bond (input bonded);
  end
  modport ctrl (output up, input clk);
  modport stat (input up);
endinterface
module q4_igi_sink (interface l, q4_igi_lane.rx r [2]);
  logic [7:0] x;
  assign x = r[0].d ^ r[1].d;
endmodule
module q4_igi_ctrl (q4_igi_link.ctrl c);
  always_ff @(posedge c.clk) c.up <= '1;
endmodule
module q4_igi_top;
  logic clk;
  q4_igi_link #(.LANES(2)) link (.clk);
  q4_igi_lane extra [2] (.clk);
  q4_igi_sink s0 (.l(link.lane[0]), .r(extra));
  q4_igi_ctrl c0 (.c(link));
  assign extra[0].d = 8'h1;
  assign extra[1].d = link.lane[1].d;
  initial link.per[0].busy = 1'b0;
endmodule
