// Full-speed USB packet receiver in Verilog-2005: NRZI decoding with bit unstuffing, a PID
// check, token fields with CRC5 and data payloads with CRC16. The states are localparams, the
// CRC updates and the field capture are tasks of the module, and an automatic function
// reverses bit order for the wire's LSB-first fields.
module kr_usbfs_pkt_rx (
    input  wire       clk,
    input  wire       rst,
    input  wire       bit_valid,   // one sample per bit time from the line recovery
    input  wire       line_j,      // the differential line is in the J state
    input  wire       se0,
    output reg        tok_valid,
    output reg  [3:0] tok_pid,
    output reg  [6:0] tok_addr,
    output reg  [3:0] tok_endp,
    output reg        data_strobe,
    output reg  [7:0] data_byte,
    output reg        pkt_end,
    output reg        pkt_err
);
    localparam [1:0] ST_SYNC = 2'd0, ST_PID = 2'd1, ST_BODY = 2'd2, ST_DROP = 2'd3;
    localparam [1:0] PT_TOKEN = 2'b01, PT_DATA = 2'b11;
    localparam [15:0] CRC16_RES = 16'h800D;
    localparam [4:0]  CRC5_RES  = 5'h0C;

    reg [1:0]  st;
    reg        last_j;
    reg [2:0]  ones;
    reg [7:0]  shreg;
    reg [2:0]  nbits;
    reg [4:0]  crc5;
    reg [15:0] crc16;
    reg [7:0]  pid;
    reg [4:0]  nbytes;
    reg [15:0] tok_field;

    function automatic [7:0] rev8;
        input [7:0] v;
        integer i;
        begin
            for (i = 0; i < 8; i = i + 1) rev8[i] = v[7 - i];
        end
    endfunction

    task crc_bit;
        input b;
        begin
            crc5  = {crc5[3:0], 1'b0} ^ ((crc5[4] ^ b) ? 5'b00101 : 5'b00000);
            crc16 = {crc16[14:0], 1'b0} ^ ((crc16[15] ^ b) ? 16'h8005 : 16'h0000);
        end
    endtask

    task take_byte;
        input [7:0] byte_in;
        begin
            if (pid[1:0] == PT_TOKEN) begin
                tok_field = {byte_in, tok_field[15:8]};
            end else begin
                data_byte   <= byte_in;
                data_strobe <= 1'b1;
            end
            nbytes = nbytes + 5'd1;
        end
    endtask

    wire nrzi_bit = (line_j == last_j);   // no transition is a one

    always @(posedge clk) begin : rx
        reg b;
        if (rst) begin
            st <= ST_SYNC; last_j <= 1'b1; ones <= 3'd0; nbits <= 3'd0;
            shreg <= 8'd0; pid <= 8'd0; nbytes <= 5'd0; tok_field <= 16'd0;
            crc5 <= 5'h1f; crc16 <= 16'hffff;
            tok_valid <= 1'b0; data_strobe <= 1'b0; pkt_end <= 1'b0; pkt_err <= 1'b0;
            tok_pid <= 4'd0; tok_addr <= 7'd0; tok_endp <= 4'd0; data_byte <= 8'd0;
        end else begin
            tok_valid   <= 1'b0;
            data_strobe <= 1'b0;
            pkt_end     <= 1'b0;
            pkt_err     <= 1'b0;
            if (bit_valid) begin
                last_j <= line_j;
                b = nrzi_bit;
                if (se0) begin
                    if (st == ST_BODY) begin
                        pkt_end <= 1'b1;
                        if (nbits != 3'd0) pkt_err <= 1'b1;
                        else if (pid[1:0] == PT_TOKEN) begin
                            tok_valid <= (crc5 == CRC5_RES) && nbytes == 5'd2;
                            pkt_err   <= (crc5 != CRC5_RES) || nbytes != 5'd2;
                            tok_pid   <= pid[3:0];
                            tok_addr  <= tok_field[6:0];
                            tok_endp  <= tok_field[10:7];
                        end else if (pid[1:0] == PT_DATA)
                            pkt_err <= crc16 != CRC16_RES;
                    end
                    st <= ST_SYNC;
                    ones <= 3'd0;
                end else if (ones == 3'd6) begin
                    // a stuffed zero follows six ones; a one here is an error
                    ones <= 3'd0;
                    if (b) st <= ST_DROP;
                end else begin
                    ones  <= b ? ones + 3'd1 : 3'd0;
                    shreg = {b, shreg[7:1]};
                    nbits <= nbits + 3'd1;
                    case (st)
                        ST_SYNC: if (shreg == 8'h80) begin
                            st <= ST_PID; nbits <= 3'd0;
                        end
                        ST_PID: if (nbits == 3'd7) begin
                            pid <= shreg;
                            nbytes = 5'd0;
                            crc5 = 5'h1f; crc16 = 16'hffff;
                            st <= (shreg[3:0] == ~shreg[7:4]) ? ST_BODY : ST_DROP;
                        end
                        ST_BODY: begin
                            crc_bit(b);
                            if (nbits == 3'd7) take_byte(shreg);
                        end
                        default: ;
                    endcase
                end
            end
        end
    end
endmodule
