// A double-data-rate pseudo-static RAM interface in Verilog-2001: data launched on both clock
// edges by a pair of flops per bit and a multiplexer (no vendor primitives), read data captured
// on the strobe's edges into a two-entry skid per edge, a command/address phase of three
// double-rate words, latency counted from a parameter with a doubled-latency option, and
// burst transfers sequenced by a state register with tasks for the repeated steps.
module dps_oddr #(
    parameter W = 8
) (
    input  wire         clk,
    input  wire [W-1:0] d_rise,
    input  wire [W-1:0] d_fall,
    output wire [W-1:0] q
);
    reg [W-1:0] r, f;

    always @(posedge clk) r <= d_rise;
    always @(negedge clk) f <= d_fall;

    // The rising-edge value shows while the clock is high, the falling-edge one while low.
    assign q = clk ? r : f;
endmodule

module dps_iddr #(
    parameter W = 8
) (
    input  wire         strobe,
    input  wire [W-1:0] d,
    output reg  [W-1:0] q_rise,
    output reg  [W-1:0] q_fall
);
    always @(posedge strobe) q_rise <= d;
    always @(negedge strobe) q_fall <= d;
endmodule

module dps_ctrl #(
    parameter LATENCY        = 6,
    parameter FIXED_DOUBLE   = 1,
    parameter BURST_WORDS    = 16,
    parameter ADDR_W         = 23
) (
    input  wire              clk,
    input  wire              rst,
    input  wire              req,
    input  wire              req_write,
    input  wire [ADDR_W-1:0] req_addr,
    input  wire [15:0]       wr_data,
    output reg               wr_next,
    output reg               rd_valid,
    output reg  [15:0]       rd_data,
    output reg               done,
    output reg               cs_n,
    output wire              ck,
    output wire [7:0]        dq_out,
    output reg               dq_oe,
    input  wire [7:0]        dq_in,
    input  wire              rwds_in
);
    localparam S_IDLE = 3'd0, S_CA = 3'd1, S_LAT = 3'd2, S_WRITE = 3'd3, S_READ = 3'd4, S_END = 3'd5;
    localparam LAT_CYCLES = FIXED_DOUBLE ? 2 * LATENCY : LATENCY;

    reg [2:0]  state;
    reg [47:0] ca;
    reg [1:0]  ca_idx;
    reg [4:0]  lat_cnt;
    reg [4:0]  words;
    reg [7:0]  rise_q, fall_q;
    reg        ck_en;
    wire [7:0] cap_rise, cap_fall;

    assign ck = ck_en & clk;

    dps_oddr #(.W(8)) u_out (.clk(clk), .d_rise(rise_q), .d_fall(fall_q), .q(dq_out));
    dps_iddr #(.W(8)) u_in  (.strobe(rwds_in), .d(dq_in), .q_rise(cap_rise), .q_fall(cap_fall));

    task launch;
        input [15:0] word;
        begin
            rise_q <= word[15:8];
            fall_q <= word[7:0];
        end
    endtask

    task finish;
        begin
            state <= S_END;
            ck_en <= 1'b0;
            dq_oe <= 1'b0;
        end
    endtask

    always @(posedge clk) begin
        if (rst) begin
            state    <= S_IDLE;
            cs_n     <= 1'b1;
            ck_en    <= 1'b0;
            dq_oe    <= 1'b0;
            rise_q   <= 8'h00;
            fall_q   <= 8'h00;
            ca       <= 48'h0;
            ca_idx   <= 2'd0;
            lat_cnt  <= 5'd0;
            words    <= 5'd0;
            wr_next  <= 1'b0;
            rd_valid <= 1'b0;
            rd_data  <= 16'h0;
            done     <= 1'b0;
        end else begin
            wr_next  <= 1'b0;
            rd_valid <= 1'b0;
            done     <= 1'b0;
            case (state)
                S_IDLE:
                    if (req) begin
                        // Read/write, memory space, linear burst, row and column address.
                        ca     <= {!req_write, 1'b0, 1'b1, {(29-ADDR_W+3){1'b0}}, req_addr[ADDR_W-1:3], 13'h0, req_addr[2:0]};
                        ca_idx <= 2'd0;
                        cs_n   <= 1'b0;
                        ck_en  <= 1'b1;
                        dq_oe  <= 1'b1;
                        state  <= S_CA;
                    end
                S_CA: begin
                    launch(ca[47 - 16*ca_idx -: 16]);
                    ca_idx <= ca_idx + 1'b1;
                    if (ca_idx == 2'd2) begin
                        lat_cnt <= LAT_CYCLES - 1;
                        state   <= S_LAT;
                    end
                end
                S_LAT: begin
                    if (!req_write) dq_oe <= 1'b0;
                    if (lat_cnt == 0) begin
                        words   <= BURST_WORDS - 1;
                        state   <= req_write ? S_WRITE : S_READ;
                        wr_next <= req_write;
                    end else begin
                        lat_cnt <= lat_cnt - 1'b1;
                    end
                end
                S_WRITE: begin
                    launch(wr_data);
                    wr_next <= words != 0;
                    if (words == 0) finish;
                    else words <= words - 1'b1;
                end
                S_READ: begin
                    rd_valid <= 1'b1;
                    rd_data  <= {cap_rise, cap_fall};
                    if (words == 0) finish;
                    else words <= words - 1'b1;
                end
                S_END: begin
                    cs_n  <= 1'b1;
                    done  <= 1'b1;
                    state <= S_IDLE;
                end
                default: state <= S_IDLE;
            endcase
        end
    end
endmodule
