// Decimator in Verilog-2001: a three-stage CIC with signed integrators and combs, rate change
// by a counter, then a symmetric FIR compensator whose products are scaled with >>>.
module kr_cic3_decim #(
    parameter IW = 12,
    parameter R  = 16,
    parameter OW = 16
) (
    input  wire                 clk,
    input  wire                 rst,
    input  wire                 in_valid,
    input  wire signed [IW-1:0] in_data,
    output reg                  out_valid,
    output reg  signed [OW-1:0] out_data
);
    localparam GROWTH = 3 * 4;          // N * log2(R) for R = 16
    localparam AW     = IW + GROWTH;

    reg  signed [AW-1:0] integ [0:2];
    reg  signed [AW-1:0] comb_d [0:2];
    reg  signed [AW-1:0] comb [0:2];
    reg         [3:0]    phase;
    reg                  dec_strobe;
    wire signed [AW-1:0] in_ext = {{GROWTH{in_data[IW-1]}}, in_data};
    integer k;

    always @(posedge clk) begin
        if (rst) begin
            for (k = 0; k < 3; k = k + 1) integ[k] <= {AW{1'b0}};
            phase      <= 4'd0;
            dec_strobe <= 1'b0;
        end else begin
            dec_strobe <= 1'b0;
            if (in_valid) begin
                integ[0] <= integ[0] + in_ext;
                integ[1] <= integ[1] + integ[0];
                integ[2] <= integ[2] + integ[1];
                phase    <= phase + 4'd1;
                if (phase == R - 1) dec_strobe <= 1'b1;
            end
        end
    end

    always @(posedge clk) begin
        if (rst) begin
            for (k = 0; k < 3; k = k + 1) begin
                comb_d[k] <= {AW{1'b0}};
                comb[k]   <= {AW{1'b0}};
            end
        end else if (dec_strobe) begin
            comb_d[0] <= integ[2];
            comb[0]   <= integ[2] - comb_d[0];
            comb_d[1] <= comb[0];
            comb[1]   <= comb[0] - comb_d[1];
            comb_d[2] <= comb[1];
            comb[2]   <= comb[1] - comb_d[2];
        end
    end

    reg comb_valid;
    always @(posedge clk)
        comb_valid <= rst ? 1'b0 : dec_strobe;

    wire signed [OW-1:0] cic_out = comb[2] >>> (AW - OW);

    wire                 out_valid_w;
    wire signed [OW-1:0] out_data_w;

    kr_fir_comp #(.W(OW), .TAPS(7)) u_comp (
        .clk(clk), .rst(rst),
        .in_valid(comb_valid), .in_data(cic_out),
        .out_valid(out_valid_w), .out_data(out_data_w)
    );

    always @(posedge clk) begin
        out_valid <= out_valid_w;
        out_data  <= out_data_w;
    end
endmodule

// Symmetric FIR: the taps pair up around the middle, so each pair is added before it is
// multiplied; the coefficients are signed Q1.14 constants picked by a function.
module kr_fir_comp #(
    parameter W    = 16,
    parameter TAPS = 7
) (
    input  wire                clk,
    input  wire                rst,
    input  wire                in_valid,
    input  wire signed [W-1:0] in_data,
    output reg                 out_valid,
    output reg  signed [W-1:0] out_data
);
    localparam HALF = (TAPS + 1) / 2;
    localparam PW   = 2 * W + 4;

    function signed [15:0] coef;
        input integer i;
        begin
            case (i)
                0:       coef = -16'sd410;
                1:       coef = 16'sd0;
                2:       coef = 16'sd2458;
                default: coef = 16'sd12288;
            endcase
        end
    endfunction

    reg signed [W-1:0] dly [0:TAPS-1];
    reg signed [PW-1:0] acc;
    reg signed [W:0]    pair;
    integer i;

    always @(posedge clk) begin
        if (rst) begin
            for (i = 0; i < TAPS; i = i + 1) dly[i] <= {W{1'b0}};
        end else if (in_valid) begin
            dly[0] <= in_data;
            for (i = 1; i < TAPS; i = i + 1) dly[i] <= dly[i-1];
        end
    end

    always @* begin
        acc = {PW{1'b0}};
        for (i = 0; i < HALF; i = i + 1) begin
            if (i == TAPS - 1 - i)
                pair = {dly[i][W-1], dly[i]};
            else
                pair = dly[i] + dly[TAPS-1-i];
            acc = acc + pair * coef(i);
        end
    end

    always @(posedge clk) begin
        out_valid <= rst ? 1'b0 : in_valid;
        if (in_valid) out_data <= acc >>> 14;
    end
endmodule
