// mode: sv2005
// SystemVerilog 1800-2005 design code written before later editions took some of its names:
// signals and ports called soft, global, until, implements, nettype and accept_on, a class
// hierarchy with extends ahead of modules that keep using those names, compilation-unit
// items reached with $unit::, a tagged union decoded with case matches, unique and
// priority decisions and a final block.
typedef enum logic [1:0] {MODE_IDLE, MODE_RUN, MODE_HALT} mode_e;
localparam int LEGACY_DEPTH = 4;

class lg6_base;
  int unsigned count;
  function void bump(); count++; endfunction
endclass

class lg6_ext extends lg6_base;
  int unsigned until;
  function void bump(); super.bump(); until = count + 1; endfunction
endclass

module lg6_ctrl (
  input  logic       clk,
  input  logic       rst_n,
  input  logic       soft,
  input  logic       global,
  input  logic [3:0] until,
  output logic       implements,
  output $unit::mode_e mode
);
  logic [3:0] nettype;
  logic       accept_on;

  typedef union tagged {
    void        Nop;
    logic [3:0] Wait;
    logic [1:0] Jump;
  } op_u;

  op_u op;

  always_comb begin
    unique if (!rst_n)          op = tagged Nop;
    else if (soft && global)    op = tagged Wait (until);
    else if (soft)              op = tagged Jump (until[1:0]);
    else                        op = tagged Nop;
  end

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      mode      <= MODE_IDLE;
      nettype   <= '0;
      accept_on <= 1'b0;
    end else begin
      case (op) matches
        tagged Nop:       accept_on <= 1'b0;
        tagged Wait .n:   nettype <= n;
        tagged Jump .j:   nettype <= {2'b00, j};
      endcase
      priority case (mode)
        MODE_IDLE: if (soft) mode <= MODE_RUN;
        MODE_RUN:  if (nettype == $unit::LEGACY_DEPTH) mode <= MODE_HALT;
        MODE_HALT: mode <= MODE_IDLE;
      endcase
    end

  assign implements = accept_on || mode == MODE_HALT;

  final $display("%m: stopped in mode %s", mode.name());
endmodule

module lg6_top (input logic clk, input logic rst_n, input logic [3:0] until, output logic done);
  logic soft, global;
  mode_e m;
  lg6_ext tracker;

  assign soft = until[0];
  assign global = until[3];

  lg6_ctrl u_ctrl (.clk, .rst_n, .soft, .global, .until, .implements(done), .mode(m));

  initial begin
    tracker = new;
    tracker.bump();
  end
endmodule
