// The register block under test: a control, a status and a scratch register and a small
// memory window, reached through the bus modport; a read answers one or two cycles later.
module v48_regs_dut #(parameter int DEPTH = 12) (v48_bus_if.dut_mp bus, output logic irq);
  import v48_types_pkg::*;

  logic [31:0] ctrl, scratch;
  logic [31:0] window [DEPTH];
  logic [7:0]  n_writes;
  logic        pending, slow;
  logic [31:0] pending_data;

  wire hit_window = bus.addr >= 8'h10 && bus.addr < 8'h10 + 4 * DEPTH;
  wire [3:0] widx = 4'((bus.addr - 8'h10) >> 2);

  assign bus.gnt = bus.req && !pending;
  assign irq = ctrl[0] && n_writes[7];

  always_ff @(posedge bus.clk or negedge bus.rst_n) begin
    if (!bus.rst_n) begin
      ctrl <= '0;
      scratch <= '0;
      n_writes <= '0;
      pending <= 1'b0;
      slow <= 1'b0;
      bus.rvalid <= 1'b0;
      bus.err <= 1'b0;
      bus.rdata <= '0;
    end else begin
      bus.rvalid <= 1'b0;
      bus.err <= 1'b0;
      if (pending) begin
        pending <= slow;
        slow <= 1'b0;
        if (!slow) begin
          bus.rvalid <= 1'b1;
          bus.rdata <= pending_data;
        end
      end else if (bus.req && bus.we) begin
        n_writes <= n_writes + 1'b1;
        unique case (1'b1)
          bus.addr == REG_CTRL:    ctrl <= bus.wdata;
          bus.addr == REG_SCRATCH: scratch <= bus.wdata;
          hit_window:              window[widx] <= bus.wdata;
          default:                 bus.err <= 1'b1;
        endcase
      end else if (bus.req) begin
        pending <= 1'b1;
        slow <= hit_window;
        priority if (bus.addr == REG_CTRL) pending_data <= ctrl;
        else if (bus.addr == REG_STAT) pending_data <= {24'b0, n_writes};
        else if (bus.addr == REG_SCRATCH) pending_data <= scratch;
        else if (hit_window) pending_data <= window[widx];
        else pending_data <= 32'hdead_beef;
      end
    end
  end
endmodule
