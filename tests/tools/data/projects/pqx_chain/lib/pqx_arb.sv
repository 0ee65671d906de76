// Device side: selects a target by the interface's decode and answers every request.
module pqx_arb
  import pqx_types_pkg::*;
  import pqx_func_pkg::*;
#(
  parameter int N = 2
) (
  input  logic          clk,
  input  logic          rst_n,
  pqx_bus_if.device     bus,
  output logic [N-1:0]  sel
);
  logic [N-1:0] sel_d;

  always_comb begin
    sel_d = '0;
    if (bus.valid) sel_d[port_of(bus.req.addr)] = 1'b1;
  end

  pqx_pipe #(.W(N)) u_pipe (.clk, .rst_n, .d(sel_d), .q(sel));

  assign bus.ready = 1'b1;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      bus.rsp_valid <= 1'b0;
      bus.rsp       <= '0;
    end else begin
      bus.rsp_valid <= bus.valid;
      bus.rsp       <= is_write(bus.req) ? '{data: '0, id: bus.req.id, err: 1'b0} : error_rsp(bus.req);
    end
endmodule
