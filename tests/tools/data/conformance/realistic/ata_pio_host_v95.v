// mode: v95
// A disk-interface host controller in the style of the mid-1990s: Verilog 1995 port lists,
// parameters for the PIO timing modes, a mode table selected by a case statement, a
// handshake with IORDY, tristate data lines with a pull-up, and a bench with a drive model
// that answers register accesses after a programmed delay.
`define AP_CMD_READ_SECT  8'h20
`define AP_CMD_WRITE_SECT 8'h30
`define AP_CMD_IDENTIFY   8'hEC
`define AP_ST_BSY 7
`define AP_ST_DRQ 3
`define AP_ST_ERR 0

module ap_pio_ctrl (clk, rst_n, req, wr, reg_sel, wdata, rdata, done, mode,
                    dd, da, cs0_n, cs1_n, dior_n, diow_n, iordy, intrq);
  parameter T0_M0 = 30, T0_M1 = 20, T0_M2 = 12, T0_M3 = 9, T0_M4 = 6;   // cycle time, clocks
  parameter T2_M0 = 17, T2_M1 = 13, T2_M2 = 10, T2_M3 = 7, T2_M4 = 4;   // strobe width, clocks
  parameter T1 = 2;                                                     // address setup, clocks

  input         clk, rst_n;
  input         req, wr;
  input  [3:0]  reg_sel;      // {cs1, da[2:0]}
  input  [15:0] wdata;
  output [15:0] rdata;
  output        done;
  input  [2:0]  mode;
  inout  [15:0] dd;
  output [2:0]  da;
  output        cs0_n, cs1_n, dior_n, diow_n;
  input         iordy;
  input         intrq;

  reg    [15:0] rdata;
  reg           done;
  reg    [2:0]  da;
  reg           cs0_n, cs1_n, dior_n, diow_n;
  reg    [15:0] dd_out;
  reg           dd_oe;
  reg    [1:0]  phase;
  reg    [5:0]  cnt;
  reg    [5:0]  t0, t2;
  reg           wr_l;

  parameter P_IDLE = 2'd0, P_SETUP = 2'd1, P_STROBE = 2'd2, P_RECOVER = 2'd3;

  assign dd = dd_oe ? dd_out : 16'bz;

  always @(mode)
    case (mode)
      3'd0: begin t0 = T0_M0; t2 = T2_M0; end
      3'd1: begin t0 = T0_M1; t2 = T2_M1; end
      3'd2: begin t0 = T0_M2; t2 = T2_M2; end
      3'd3: begin t0 = T0_M3; t2 = T2_M3; end
      default: begin t0 = T0_M4; t2 = T2_M4; end
    endcase

  always @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      phase  <= P_IDLE;
      cnt    <= 6'd0;
      done   <= 1'b0;
      cs0_n  <= 1'b1;
      cs1_n  <= 1'b1;
      dior_n <= 1'b1;
      diow_n <= 1'b1;
      dd_oe  <= 1'b0;
      dd_out <= 16'h0000;
      da     <= 3'b000;
      rdata  <= 16'h0000;
      wr_l   <= 1'b0;
    end else begin
      done <= 1'b0;
      case (phase)
        P_IDLE:
          if (req) begin
            da     <= reg_sel[2:0];
            cs0_n  <= reg_sel[3];
            cs1_n  <= ~reg_sel[3];
            wr_l   <= wr;
            dd_out <= wdata;
            dd_oe  <= wr;
            cnt    <= 6'd0;
            phase  <= P_SETUP;
          end
        P_SETUP:
          if (cnt == T1 - 1) begin
            cnt <= 6'd0;
            if (wr_l) diow_n <= 1'b0; else dior_n <= 1'b0;
            phase <= P_STROBE;
          end else
            cnt <= cnt + 6'd1;
        P_STROBE:
          // The drive stretches the strobe by holding IORDY low.
          if (cnt >= t2 - 1 && iordy) begin
            if (!wr_l) rdata <= dd;
            dior_n <= 1'b1;
            diow_n <= 1'b1;
            cnt    <= cnt + 6'd1;
            phase  <= P_RECOVER;
          end else
            cnt <= cnt + 6'd1;
        P_RECOVER:
          if (cnt >= t0 - T1 - 1) begin
            dd_oe <= 1'b0;
            cs0_n <= 1'b1;
            cs1_n <= 1'b1;
            done  <= 1'b1;
            phase <= P_IDLE;
          end else
            cnt <= cnt + 6'd1;
      endcase
    end
endmodule

// Behavioural drive: a task file of registers and one sector of data.
module ap_drive_model (dd, da, cs0_n, cs1_n, dior_n, diow_n, iordy, intrq);
  parameter WAIT_NS = 40;
  inout  [15:0] dd;
  input  [2:0]  da;
  input         cs0_n, cs1_n, dior_n, diow_n;
  output        iordy;
  output        intrq;

  reg    [7:0]  regs [0:7];
  reg    [15:0] sector [0:255];
  reg    [7:0]  ptr;
  reg    [15:0] dout;
  reg           drive;
  reg           iordy, intrq;
  integer       k;

  assign dd = drive ? dout : 16'bz;

  initial begin
    for (k = 0; k < 256; k = k + 1) sector[k] = k * 3;
    for (k = 0; k < 8; k = k + 1) regs[k] = 8'h00;
    regs[7] = 8'h50;  // ready, seek complete
    ptr = 8'd0; drive = 1'b0; iordy = 1'b1; intrq = 1'b0;
  end

  always @(negedge dior_n)
    if (!cs0_n) begin
      iordy = 1'b0;
      #WAIT_NS iordy = 1'b1;
      if (da == 3'd0) begin
        dout = sector[ptr];
        ptr = ptr + 1;
      end else
        dout = {8'h00, regs[da]};
      drive = 1'b1;
    end

  always @(posedge dior_n) #5 drive = 1'b0;

  always @(posedge diow_n)
    if (!cs0_n) begin
      if (da == 3'd7) begin
        regs[7] = 8'h58;   // DRQ set for the data phase
        ptr = 8'd0;
        if (dd[7:0] == `AP_CMD_IDENTIFY) sector[0] = 16'h0040;
        #100 intrq = 1'b1;
      end else
        regs[da] = dd[7:0];
    end
endmodule

module ap_bench;
  reg         clk, rst_n, req, wr;
  reg  [3:0]  reg_sel;
  reg  [15:0] wdata;
  wire [15:0] rdata;
  wire        done;
  reg  [2:0]  mode;
  wire [15:0] dd;
  wire [2:0]  da;
  wire        cs0_n, cs1_n, dior_n, diow_n, iordy, intrq;
  reg  [15:0] word;
  integer     i, errors;

  pullup pu_iordy (iordy);

  ap_pio_ctrl ctrl (clk, rst_n, req, wr, reg_sel, wdata, rdata, done, mode,
                    dd, da, cs0_n, cs1_n, dior_n, diow_n, iordy, intrq);
  ap_drive_model drive (dd, da, cs0_n, cs1_n, dior_n, diow_n, iordy, intrq);
  defparam drive.WAIT_NS = 25;

  initial clk = 1'b0;
  always #5 clk = ~clk;

  task reg_access;
    input        write;
    input [3:0]  sel;
    input [15:0] value;
    begin
      @(posedge clk);
      req = 1'b1; wr = write; reg_sel = sel; wdata = value;
      @(posedge clk);
      req = 1'b0;
      @(posedge done);
      word = rdata;
    end
  endtask

  task wait_not_busy;
    begin : poll
      forever begin
        reg_access(1'b0, 4'h7, 16'h0000);
        if (!word[`AP_ST_BSY]) disable poll;
      end
    end
  endtask

  initial begin
    errors = 0;
    rst_n = 1'b0; req = 1'b0; wr = 1'b0; reg_sel = 4'h0; wdata = 16'h0000; mode = 3'd0;
    #50 rst_n = 1'b1;
    wait_not_busy;
    reg_access(1'b1, 4'h7, {8'h00, `AP_CMD_IDENTIFY});
    wait (intrq);
    mode = 3'd4;
    for (i = 0; i < 4; i = i + 1) begin
      reg_access(1'b0, 4'h0, 16'h0000);
      if (i == 0 && word !== 16'h0040) errors = errors + 1;
      if (i > 0 && word !== i * 3) errors = errors + 1;
    end
    if (errors == 0) $display("identify ok");
    else $display("%0d errors", errors);
    #100 $finish;
  end
endmodule
