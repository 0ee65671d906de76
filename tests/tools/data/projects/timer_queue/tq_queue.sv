`include "tq_defs.svh"
module tq_queue (
  input  logic               rst_ni,
  input  tq_types_pkg::stamp_t now_i,
  tq_if.queue                cmd
);
  tq_types_pkg::entry_t slots_q [`TQ_SLOTS];
  logic [`TQ_SLOTS-1:0] due;

  always_comb
    for (int s = 0; s < `TQ_SLOTS; s++) due[s] = tq_types_pkg::expired(slots_q[s], now_i);

  always_ff @(posedge cmd.clk or negedge rst_ni) begin
    if (!rst_ni) begin
      foreach (slots_q[s]) slots_q[s] <= '0;
      cmd.fire <= 1'b0;
      cmd.fire_cookie <= '0;
    end else begin
      cmd.fire <= 1'b0;
      // The lowest due slot fires and is disarmed.
      for (int s = `TQ_SLOTS - 1; s >= 0; s--)
        if (due[s]) begin
          cmd.fire <= 1'b1;
          cmd.fire_cookie <= slots_q[s].cookie;
        end
      for (int s = 0; s < `TQ_SLOTS; s++)
        if (due[s] && !(|(due & ((`TQ_SLOTS'(1) << s) - 1)))) slots_q[s].armed <= 1'b0;
      if (cmd.arm) slots_q[cmd.slot] <= '{armed: 1'b1, deadline: cmd.deadline, cookie: cmd.cookie};
    end
  end
endmodule
