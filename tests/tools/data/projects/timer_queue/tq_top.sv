module tq_top (
  input  logic       clk,
  input  logic       rst_n,
  input  logic       arm,
  input  logic [2:0] slot,
  input  logic [23:0] delay,
  output logic       fire,
  output logic [7:0] cookie
);
  tq_types_pkg::stamp_t now_q;
  tq_if bus (.clk);
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) now_q <= '0;
    else now_q <= now_q + 1'b1;
  assign bus.arm = arm;
  assign bus.slot = slot;
  assign bus.deadline = now_q + delay;
  assign bus.cookie = {5'd0, slot};
  assign fire = bus.fire;
  assign cookie = bus.fire_cookie;
  tq_queue u_q (.rst_ni(rst_n), .now_i(now_q), .cmd(bus));
  bind tq_queue tq_checks u_chk (.clk(cmd.clk), .due(due), .fire(cmd.fire));
endmodule
