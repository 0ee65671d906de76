`include "fsx_defs.svh"

// Command controller: decodes the op of each command through a nested case.
module fsx_ctrl
  import fsx_cfg_pkg::*;
  import fsx_fn_pkg::next_op;
#(
  parameter fsx_types_pkg::mode_e MODE = DefMode
) (
  input  logic clk,
  input  logic rst_n,
  `FSX_STAGE_PORTS(in, cmd_t),
  output logic [3:0] op_o,
  output logic       halt_o
);
  typedef enum logic [2:0] {IDLE, FETCH, EXEC, WAIT_ACK, HALTED} st_e;
  st_e  st_q, st_d;
  cmd_t cmd_q, cmd_d;

  `FSX_STATE_REG(st_q, st_d, IDLE)
  `FSX_STATE_REG(cmd_q, cmd_d, '0)

  always_comb begin
    st_d     = st_q;
    cmd_d    = cmd_q;
    in_ready = 1'b0;
    unique case (st_q)
      IDLE:  if (in_valid) st_d = FETCH;
      FETCH: begin
        in_ready = 1'b1;
        cmd_d    = in_data;
        st_d     = EXEC;
      end
      EXEC:
        case (cmd_q.op)
          OpHalt:       st_d = HALTED;
          4'h0, 4'h1:   st_d = IDLE;
          default:
            unique case (MODE)
              M_BURST: st_d = FETCH;
              default: st_d = WAIT_ACK;
            endcase
        endcase
      WAIT_ACK: st_d = IDLE;
      HALTED: ;
      default: st_d = IDLE;
    endcase
  end

  assign op_o   = next_op(cmd_q, MODE);
  assign halt_o = st_q == HALTED;
endmodule
