module fsx_top
  import fsx_cfg_pkg::*;
(
  input  logic                 clk,
  input  logic                 rst_n,
  input  cmd_t                 cmd,
  input  logic                 cmd_valid,
  output logic [Stages-1:0][3:0] ops,
  output logic [Stages-1:0]    halted
);
  fsx_if link [Stages] (clk);

  assign link[0].cmd   = cmd;
  assign link[0].valid = cmd_valid;

  for (genvar s = 0; s < Stages; s++) begin : g_stage
    fsx_ctrl #(.MODE(s == 0 ? M_SLOW : s == 1 ? M_FAST : M_BURST)) u_ctrl (
      .clk, .rst_n,
      .in_data  (link[s].cmd),
      .in_valid (link[s].valid),
      .in_ready (link[s].ready),
      .op_o     (ops[s]),
      .halt_o   (halted[s])
    );
    if (s + 1 < Stages) begin : g_fwd
      assign link[s+1].cmd   = '{op: ops[s], arg: link[s].cmd.arg};
      assign link[s+1].valid = link[s].valid & link[s].ready;
    end
  end
endmodule
