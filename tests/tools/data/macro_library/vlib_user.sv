// Uses every macro of the kit.
`include "vlib_macros.svh"

module vlib_user (input logic clk, input logic rst_n, input logic [7:0] din, output logic [7:0] dout);
  `VLIB_REG(status, 4, 4'h5)
  `VLIB_FIFO(rx, 8, 16)
  `VLIB_COUNTER(drops, 3)

  assign status_d = status_q + 4'd1;
  assign status_en = rx_push;
  assign status_clr = 1'b0;
  assign rx_wdata = din;
  assign rx_push = din[0];
  assign rx_pop = din[1];
  assign dout = rx_rdata;

  always @(posedge clk) begin
    `VLIB_CHECK(status_parity == ^status_q, "user")
    if (rx_push && rx_full) drops_tick();
    if (!rst_n) `VLIB_MSG("INFO", `VLIB_STR(vlib_user), "in reset")
  end

  initial begin
    status_report();
    $display("%s is %0d bits wide, %0d entries free", status_NAME, status_WIDTH, rx_free());
  end
endmodule
