// Header field extractor in a strict house style: the bus is a packed array of bytes, field
// positions come from a localparam table, each lane is a labelled generate block, the state
// machine is an enum with _d/_q registers and the outputs are unpacked from concatenations.

module kq_hdr_extract_strict #(
    parameter int unsigned BusBytes = 8,
    parameter int unsigned NumFields = 4,
    parameter type field_t = logic [15:0],
    parameter int unsigned MaxHdrBeats = 4
) (
    input  logic                           clk_i,
    input  logic                           rst_ni,
    input  logic                           in_valid_i,
    output logic                           in_ready_o,
    input  logic [BusBytes-1:0][7:0]       in_data_i,
    input  logic [BusBytes-1:0]            in_keep_i,
    input  logic                           in_last_i,
    output logic                           out_valid_o,
    input  logic                           out_ready_i,
    output logic [BusBytes-1:0][7:0]       out_data_o,
    output logic [BusBytes-1:0]            out_keep_o,
    output logic                           out_last_o,
    output logic                           meta_valid_o,
    output field_t [NumFields-1:0]         meta_fields_o,
    output logic [$clog2(MaxHdrBeats+1)-1:0] meta_beats_o,
    output logic                           err_short_o
);
    localparam int unsigned FieldBytes = $bits(field_t) / 8;
    localparam int unsigned HdrBytes = BusBytes * MaxHdrBeats;
    // byte offset of each field in the header
    localparam int unsigned FieldOffset [NumFields] = '{0, 2, 12, 14};
    localparam int unsigned BeatCountWidth = $clog2(MaxHdrBeats + 1);

    typedef enum logic [1:0] {
        StHeader = 2'd0,
        StBody   = 2'd1,
        StDrop   = 2'd2
    } state_e;

    state_e state_d, state_q;
    logic [BeatCountWidth-1:0] beat_d, beat_q;
    logic [HdrBytes-1:0][7:0] hdr_d, hdr_q;
    logic meta_d, meta_q;

    // header beats are captured whole; the body passes through
    always_comb begin
        state_d = state_q;
        beat_d = beat_q;
        hdr_d = hdr_q;
        meta_d = 1'b0;
        unique case (state_q)
            StHeader: begin
                if (in_valid_i) begin
                    hdr_d[beat_q * BusBytes +: BusBytes] = in_data_i;
                    beat_d = beat_q + 1'b1;
                    if (in_last_i && beat_q + 1'b1 < BeatCountWidth'(MaxHdrBeats)) begin
                        state_d = StHeader;
                        beat_d = '0;
                    end else if (beat_q + 1'b1 == BeatCountWidth'(MaxHdrBeats)) begin
                        state_d = in_last_i ? StHeader : StBody;
                        meta_d = 1'b1;
                        if (in_last_i) beat_d = '0;
                    end
                end
            end
            StBody: begin
                if (in_valid_i && out_ready_i && in_last_i) begin
                    state_d = StHeader;
                    beat_d = '0;
                end
            end
            StDrop: if (in_valid_i && in_last_i) state_d = StHeader;
            default: state_d = StHeader;
        endcase
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            state_q <= StHeader;
            beat_q <= '0;
            hdr_q <= '0;
            meta_q <= 1'b0;
        end else begin
            state_q <= state_d;
            beat_q <= beat_d;
            hdr_q <= hdr_d;
            meta_q <= meta_d;
        end
    end

    for (genvar f = 0; f < NumFields; f++) begin : gen_field
        localparam int unsigned Off = FieldOffset[f];
        // network order: the first byte is the most significant
        for (genvar b = 0; b < FieldBytes; b++) begin : gen_byte
            assign meta_fields_o[f][8 * (FieldBytes - 1 - b) +: 8] = hdr_q[Off + b];
        end
    end

    assign in_ready_o = state_q != StBody || out_ready_i;
    assign {out_valid_o, out_last_o} = {in_valid_i && state_q == StBody, in_last_i};
    assign {out_data_o, out_keep_o} = {in_data_i, in_keep_i};
    assign meta_valid_o = meta_q;
    assign meta_beats_o = beat_q;
    assign err_short_o = state_q == StHeader && in_valid_i && in_last_i && beat_q + 1'b1 < BeatCountWidth'(MaxHdrBeats);

    // widths agree, and no field runs past the captured header
    initial begin
        assert ($bits(field_t) % 8 == 0) else $fatal(1, "field type is not whole bytes");
        for (int unsigned f = 0; f < NumFields; f++)
            assert (FieldOffset[f] + FieldBytes <= HdrBytes) else $fatal(1, "field %0d out of the header", f);
    end

    always_comb begin
        assert final ($onehot0({state_q == StHeader, state_q == StBody, state_q == StDrop}));
        assert final (!out_valid_o || $countones(out_keep_o) > 0 || !in_valid_i);
    end
endmodule
