// mode: sv2009
// A USB full-speed serial engine in 1800-2009: NRZI decoding and bit unstuffing, a packet
// identifier check with its complement, token and handshake packets in packed unions over
// one byte stream, CRC5 and CRC16 by function, endpoint buffers sized by a parameter array
// and generated per endpoint, and an SIE state machine with unique case and enum methods.
package usb6_pkg;
  typedef enum logic [3:0] {
    PID_OUT   = 4'b0001, PID_IN    = 4'b1001, PID_SOF  = 4'b0101, PID_SETUP = 4'b1101,
    PID_DATA0 = 4'b0011, PID_DATA1 = 4'b1011,
    PID_ACK   = 4'b0010, PID_NAK   = 4'b1010, PID_STALL = 4'b1110
  } pid_e;

  typedef struct packed {
    logic [4:0] crc5;
    logic [3:0] endp;
    logic [6:0] addr;
  } token_t;

  typedef struct packed {
    logic [4:0]  crc5;
    logic [10:0] frame;
  } sof_t;

  typedef union packed {
    token_t      token;
    sof_t        sof;
    logic [15:0] raw;
  } token_body_u;

  function automatic logic [4:0] crc5(input logic [10:0] d);
    logic [4:0] c;
    c = 5'h1F;
    for (int i = 0; i < 11; i++)
      c = (c[4] ^ d[i]) ? {c[3:0], 1'b0} ^ 5'h05 : {c[3:0], 1'b0};
    return ~c;
  endfunction

  function automatic logic [15:0] crc16_byte(input logic [15:0] c, input logic [7:0] d);
    for (int i = 0; i < 8; i++)
      c = (c[15] ^ d[i]) ? {c[14:0], 1'b0} ^ 16'h8005 : {c[14:0], 1'b0};
    return c;
  endfunction

  function automatic bit pid_ok(input logic [7:0] b);
    return b[7:4] == ~b[3:0];
  endfunction
endpackage

module usb6_rx_phy (
  input  logic clk,
  input  logic rst_n,
  input  logic dp,
  input  logic dn,
  output logic bit_valid,
  output logic bit_value,
  output logic se0,
  output logic stuff_err
);
  logic       last;
  logic [2:0] ones;

  assign se0 = !dp && !dn;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      last      <= 1'b1;
      ones      <= '0;
      bit_valid <= 1'b0;
      stuff_err <= 1'b0;
    end else begin
      bit_valid <= 1'b0;
      stuff_err <= 1'b0;
      if (!se0) begin
        last <= dp;
        // NRZI: no transition is a one.
        if (dp == last) begin
          if (ones == 3'd6) stuff_err <= 1'b1;
          else begin
            ones      <= ones + 3'd1;
            bit_value <= 1'b1;
            bit_valid <= 1'b1;
          end
        end else begin
          // A zero after six ones is the stuffed bit and carries nothing.
          if (ones != 3'd6) begin
            bit_value <= 1'b0;
            bit_valid <= 1'b1;
          end
          ones <= '0;
        end
      end
    end
endmodule

module usb6_sie
  import usb6_pkg::*;
#(
  parameter logic [6:0] DEV_ADDR = 7'd0,
  parameter int         NEP = 3,
  parameter int         EP_BYTES [NEP] = '{64, 8, 32}
) (
  input  logic       clk,
  input  logic       rst_n,
  input  logic       bit_valid,
  input  logic       bit_value,
  input  logic       se0,
  output logic       got_setup,
  output logic [3:0] ep,
  output logic       crc_ok
);
  typedef enum logic [2:0] {ST_IDLE, ST_PID, ST_TOKEN, ST_DATA, ST_EOP} st_e;
  st_e st;

  logic [7:0]  shreg;
  logic [2:0]  nbits;
  logic [7:0]  pid_byte;
  token_body_u body;
  logic [1:0]  body_bytes;
  logic [15:0] crc16;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      st        <= ST_IDLE;
      nbits     <= '0;
      got_setup <= 1'b0;
      crc16     <= '1;
    end else begin
      got_setup <= 1'b0;
      if (se0) st <= ST_IDLE;
      else if (bit_valid) begin
        shreg <= {bit_value, shreg[7:1]};
        nbits <= nbits + 3'd1;
        if (nbits == 3'd7) begin
          unique case (st)
            ST_IDLE: if ({bit_value, shreg[7:1]} == 8'h80) st <= ST_PID;
            ST_PID: begin
              pid_byte   <= {bit_value, shreg[7:1]};
              body_bytes <= '0;
              st         <= pid_ok({bit_value, shreg[7:1]}) ? st.next() : ST_EOP;
            end
            ST_TOKEN: begin
              body.raw   <= {bit_value, shreg[7:1], body.raw[15:8]};
              body_bytes <= body_bytes + 2'd1;
              if (body_bytes == 2'd1) begin
                if (pid_e'(pid_byte[3:0]) == PID_SETUP && body.token.addr == DEV_ADDR) got_setup <= 1'b1;
                st <= (pid_e'(pid_byte[3:0]) inside {PID_DATA0, PID_DATA1}) ? ST_DATA : ST_EOP;
              end
            end
            ST_DATA: crc16 <= crc16_byte(crc16, {bit_value, shreg[7:1]});
            ST_EOP:  ;
          endcase
        end
      end
    end

  assign ep     = body.token.endp;
  assign crc_ok = crc5({body.token.endp, body.token.addr}) == body.token.crc5 || crc16 == 16'h800D;

  // One buffer per endpoint, sized from the table.
  for (genvar e = 0; e < NEP; e++) begin : g_ep
    localparam int BYTES = EP_BYTES[e];
    localparam int AW = $clog2(BYTES);
    logic [7:0]    buf_q [BYTES];
    logic [AW-1:0] wp;
    always_ff @(posedge clk or negedge rst_n)
      if (!rst_n) wp <= '0;
      else if (st == ST_DATA && bit_valid && nbits == 3'd7 && ep == 4'(e)) begin
        buf_q[wp] <= {bit_value, shreg[7:1]};
        wp <= wp + 1'b1;
      end
  end
endmodule

module usb6_top (
  input  logic clk,
  input  logic rst_n,
  input  logic dp,
  input  logic dn,
  output logic setup,
  output logic crc_ok
);
  logic bv, bval, se0, serr;
  logic [3:0] ep;
  usb6_rx_phy u_phy (.clk, .rst_n, .dp, .dn, .bit_valid(bv), .bit_value(bval), .se0, .stuff_err(serr));
  usb6_sie #(.DEV_ADDR(7'd5), .NEP(3), .EP_BYTES('{64, 16, 8})) u_sie (
    .clk, .rst_n, .bit_valid(bv && !serr), .bit_value(bval), .se0, .got_setup(setup), .ep, .crc_ok);
endmodule
