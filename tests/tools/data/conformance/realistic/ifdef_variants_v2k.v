// A configurable SoC peripheral block of the kind whose variants are chosen by macros: `ifdef
// inside port lists, parameter lists, declarations, always blocks and case items, `elsif
// chains, macros that expand to parts of expressions and to whole items, `undef and
// redefinition, and __FILE__/__LINE__ in messages.
`define CV_HAS_PARITY
`define CV_TIMER_BITS 16
`define CV_VARIANT_B
`define CV_REG(name, width) reg [(width)-1:0] name;
`define CV_RESET_ACTIVE_LOW

`ifdef CV_RESET_ACTIVE_LOW
  `define CV_RST_EDGE negedge
  `define CV_RST_ON(r) (!(r))
`else
  `define CV_RST_EDGE posedge
  `define CV_RST_ON(r) (r)
`endif

module cv_periph #(
  parameter AW = 4,
`ifdef CV_VARIANT_A
  parameter CHANNELS = 2,
`elsif CV_VARIANT_B
  parameter CHANNELS = 4,
`else
  parameter CHANNELS = 1,
`endif
  parameter DW = 8
) (
  input               clk,
  input               rst,
  input  [AW-1:0]     addr,
  input  [DW-1:0]     wdata,
  input               we,
  output reg [DW-1:0] rdata,
`ifdef CV_HAS_PARITY
  output              parity_err,
`endif
`ifdef CV_HAS_DEBUG
  output [31:0]       debug,
`endif
  output [CHANNELS-1:0] irq
);
  `CV_REG(ctrl, DW)
  `CV_REG(status, DW)
  `CV_REG(timer, `CV_TIMER_BITS)
  reg [`CV_TIMER_BITS-1:0] reload;
  reg [CHANNELS-1:0] pending;
`ifdef CV_HAS_PARITY
  reg par_q;
`endif
  integer c;

  always @(posedge clk or `CV_RST_EDGE rst) begin
    if (`CV_RST_ON(rst)) begin
      ctrl <= {DW{1'b0}};
      status <= {DW{1'b0}};
      timer <= {`CV_TIMER_BITS{1'b0}};
      reload <= {`CV_TIMER_BITS{1'b1}};
      pending <= {CHANNELS{1'b0}};
`ifdef CV_HAS_PARITY
      par_q <= 1'b0;
`endif
    end else begin
      if (we) begin
        case (addr)
          4'h0: ctrl <= wdata;
          4'h1: status <= status & ~wdata;
          4'h2: reload[7:0] <= wdata;
`ifdef CV_VARIANT_B
          4'h3: reload[15:8] <= wdata;
          4'h4: pending <= pending & ~wdata[CHANNELS-1:0];
`endif
          default: ;
        endcase
`ifdef CV_HAS_PARITY
        par_q <= ^wdata;
`endif
      end
      if (ctrl[0]) begin
        if (timer == {`CV_TIMER_BITS{1'b0}}) begin
          timer <= reload;
          for (c = 0; c < CHANNELS; c = c + 1)
            if (ctrl[c + 1]) pending[c] <= 1'b1;
        end else begin
          timer <= timer - 1'b1;
        end
      end
    end
  end

  always @(*) begin
    case (addr)
      4'h0: rdata = ctrl;
      4'h1: rdata = status;
      4'h2: rdata = timer[7:0];
`ifdef CV_VARIANT_B
      4'h3: rdata = timer[15:8];
      4'h4: rdata = {{(DW-CHANNELS){1'b0}}, pending};
`elsif CV_VARIANT_A
      4'h3: rdata = {DW{1'b0}};
`endif
      default: rdata = {DW{1'b0}};
    endcase
  end

  assign irq = pending & {CHANNELS{ctrl[DW-1]}};
`ifdef CV_HAS_PARITY
  assign parity_err = par_q ^ (^ctrl);
`endif
`ifdef CV_HAS_DEBUG
  assign debug = {timer, ctrl, status};
`endif

  // synopsys translate_off
  initial $display("%s:%0d: %m built with %0d channels", `__FILE__, `__LINE__, CHANNELS);
  // synopsys translate_on
endmodule

`undef CV_REG
`define CV_REG(name, width) wire [(width)-1:0] name
`undef CV_VARIANT_B
`define CV_VARIANT_A

module cv_top (input clk, input rst_n, input [3:0] a, input [7:0] d, input w, output [7:0] q, output [3:0] irq,
               output perr);
  `CV_REG(q_int, 8);
  cv_periph #(.AW(4), .DW(8)) u_p (
    .clk(clk), .rst(rst_n), .addr(a), .wdata(d), .we(w), .rdata(q_int),
`ifdef CV_HAS_PARITY
    .parity_err(perr),
`endif
    .irq(irq));
  assign q = q_int;
`ifndef CV_HAS_PARITY
  assign perr = 1'b0;
`endif
endmodule
