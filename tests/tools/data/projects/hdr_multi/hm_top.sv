`include "hm_common.svh"
module hm_top (
  input  logic        clk,
  input  logic        rst_n,
  input  logic        we,
  input  logic [3:0]  addr,
  input  logic [15:0] wdata,
  output logic [15:0] rdata,
  output logic [7:0]  byte_out,
  output logic [31:0] word_out,
  output logic [15:0] cmd_out
);
  logic b_empty, b_full, w_empty, w_full, c_empty, c_full;
  hm_regblock u_regs (.*);
  hm_fifo_b8 u_b (.clk, .rst_n, .push(we), .pop(!b_empty), .din(wdata[7:0]), .dout(byte_out),
                  .empty(b_empty), .full(b_full));
  hm_fifo_w32 u_w (.clk, .rst_n, .push(we && addr == 4'h0), .pop(w_full), .din({2{wdata}}),
                   .dout(word_out), .empty(w_empty), .full(w_full));
  hm_fifo_cmd u_c (.clk, .rst_n, .push(we), .pop(c_full), .din(wdata), .dout(cmd_out),
                   .empty(c_empty), .full(c_full));
  string reg_name;
  hm_names u_n (.sel(addr[3:2]), .name(reg_name));
endmodule
