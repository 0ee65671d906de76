// A device's descriptor ROM and standard-request decoder for a USB-like control endpoint:
// string parameters turned into UTF-16LE string descriptors by constant functions, the device
// and configuration descriptors assembled from packed structs with the streaming operator,
// a setup packet as a packed struct decoded with case inside over request codes, and the
// descriptor bytes served by offset.
package udr_pkg;
    typedef struct packed {
        logic [15:0] w_length;
        logic [15:0] w_index;
        logic [15:0] w_value;
        logic [7:0]  b_request;
        logic [7:0]  bm_request_type;
    } setup_t;

    typedef enum logic [7:0] {
        REQ_GET_STATUS    = 8'h00,
        REQ_CLEAR_FEATURE = 8'h01,
        REQ_SET_FEATURE   = 8'h03,
        REQ_SET_ADDRESS   = 8'h05,
        REQ_GET_DESCRIPTOR = 8'h06,
        REQ_SET_DESCRIPTOR = 8'h07,
        REQ_GET_CONFIG    = 8'h08,
        REQ_SET_CONFIG    = 8'h09
    } request_e;

    localparam int MAX_STR = 32;
endpackage

module udr_rom
    import udr_pkg::*;
#(
    parameter logic [15:0] VID          = 16'h1D50,
    parameter logic [15:0] PID          = 16'h6130,
    parameter string       MANUFACTURER = "Example Works",
    parameter string       PRODUCT      = "Sensor Bridge",
    parameter int          MAX_PACKET   = 64
) (
    input  logic [7:0] desc_type,
    input  logic [7:0] desc_index,
    input  logic [7:0] offset,
    output logic [7:0] data,
    output logic [7:0] length,
    output logic       valid
);
    // bLength, bDescriptorType, bcdUSB, class, subclass, protocol, packet size, VID, PID,
    // bcdDevice, string indices, configuration count: little-endian in memory order.
    localparam logic [8*18-1:0] DEVICE = {
        8'd1, 8'd0, 8'd2, 8'd1, 16'h0100, PID[7:0], PID[15:8], VID[7:0], VID[15:8],
        8'(MAX_PACKET), 8'h00, 8'h00, 8'hFF, 8'h00, 8'h02, 8'd1, 8'd18
    };

    localparam logic [8*9-1:0] CONFIG = {
        8'd50, 8'h80, 8'd0, 8'd1, 8'd1, 8'd0, 8'd25, 8'd2, 8'd9
    };

    // String descriptor: length, type 3, then each character as a little-endian 16-bit unit.
    function automatic logic [8*(2+2*MAX_STR)-1:0] string_desc(string s);
        logic [8*(2+2*MAX_STR)-1:0] d = '0;
        int n = s.len() > MAX_STR ? MAX_STR : s.len();
        d[7:0]  = 8'(2 + 2 * n);
        d[15:8] = 8'd3;
        for (int i = 0; i < n; i++) begin
            d[16 + 16*i +: 8]     = s[i];
            d[16 + 16*i + 8 +: 8] = 8'h00;
        end
        return d;
    endfunction

    localparam logic [8*(2+2*MAX_STR)-1:0] STR_MFR  = string_desc(MANUFACTURER);
    localparam logic [8*(2+2*MAX_STR)-1:0] STR_PROD = string_desc(PRODUCT);
    localparam logic [31:0]                LANG_IDS = {16'h0409, 8'd3, 8'd4};

    always_comb begin
        valid  = 1'b1;
        data   = 8'h00;
        length = 8'd0;
        unique0 case (desc_type)
            8'd1: begin
                length = 8'd18;
                data   = DEVICE[8*offset +: 8];
            end
            8'd2: begin
                length = 8'd9;
                data   = offset < 9 ? CONFIG[8*offset +: 8] : 8'h00;
            end
            8'd3: begin
                unique case (desc_index)
                    8'd0: begin length = LANG_IDS[7:0]; data = LANG_IDS[8*offset[1:0] +: 8]; end
                    8'd1: begin length = STR_MFR[7:0];  data = STR_MFR[8*offset +: 8]; end
                    8'd2: begin length = STR_PROD[7:0]; data = STR_PROD[8*offset +: 8]; end
                    default: valid = 1'b0;
                endcase
            end
        endcase
        if (!(desc_type inside {[8'd1:8'd3]})) valid = 1'b0;
    end
endmodule

module udr_ctrl_ep
    import udr_pkg::*;
(
    input  logic       clk,
    input  logic       rst_n,
    input  logic       setup_valid,
    input  logic [7:0] setup_bytes [8],
    input  logic       in_token,
    output logic       in_valid,
    output logic [7:0] in_byte,
    output logic       in_last,
    output logic       stall,
    output logic [6:0] address,
    output logic [7:0] configuration
);
    setup_t     setup;
    logic [7:0] offset, total;
    logic [7:0] rom_data, rom_len;
    logic       rom_valid, sending;
    logic [6:0] pending_addr;

    udr_rom #(.PRODUCT("Bridge")) u_rom (
        .desc_type (setup.w_value[15:8]),
        .desc_index(setup.w_value[7:0]),
        .offset,
        .data      (rom_data),
        .length    (rom_len),
        .valid     (rom_valid)
    );

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            setup         <= '0;
            offset        <= '0;
            total         <= '0;
            sending       <= 1'b0;
            stall         <= 1'b0;
            address       <= '0;
            pending_addr  <= '0;
            configuration <= '0;
        end else if (setup_valid) begin
            // Bytes arrive in wire order; the struct lists the last field first.
            setup   <= {<<8{setup_bytes}};
            offset  <= '0;
            stall   <= 1'b0;
            sending <= 1'b0;
        end else if (setup.bm_request_type[6:5] == 2'b00) begin
            case (setup.b_request) inside
                REQ_GET_DESCRIPTOR: begin
                    if (!rom_valid) stall <= 1'b1;
                    else begin
                        sending <= 1'b1;
                        total   <= setup.w_length[15:8] != 0 || rom_len < setup.w_length[7:0] ? rom_len
                                                                                            : setup.w_length[7:0];
                    end
                end
                REQ_SET_ADDRESS:  pending_addr  <= setup.w_value[6:0];
                REQ_SET_CONFIG:   configuration <= setup.w_value[7:0];
                [REQ_GET_STATUS:REQ_SET_FEATURE], REQ_GET_CONFIG: ;
                default:          stall <= 1'b1;
            endcase
            if (sending && in_token) begin
                offset <= offset + 1'b1;
                if (in_last) begin
                    sending <= 1'b0;
                    setup   <= '0;
                end
            end
            // The new address takes effect after the status stage, modelled by the next token.
            if (in_token && setup.b_request == REQ_SET_ADDRESS) address <= pending_addr;
        end
    end

    assign in_valid = sending;
    assign in_byte  = rom_data;
    assign in_last  = sending && offset + 1'b1 >= total;
endmodule
