// A private-cache message decoder in the style of large many-core research designs: a long
// header of macros whose values are built from other macros (widths, field positions,
// message types), configuration chosen by nested `ifdef/`elsif, macros as case labels and
// in port widths, and field extraction through macro-computed part selects.
`define PTN_PHY_ADDR_WIDTH 40
`define PTN_L15_WAYS 4
`define PTN_L15_WAY_WIDTH 2
`define PTN_L15_SETS 128
`define PTN_L15_INDEX_WIDTH 7
`define PTN_L15_LINE_BYTES 16
`define PTN_L15_OFFSET_WIDTH 4
`define PTN_L15_TAG_WIDTH (`PTN_PHY_ADDR_WIDTH - `PTN_L15_INDEX_WIDTH - `PTN_L15_OFFSET_WIDTH)
`define PTN_L15_INDEX_LO `PTN_L15_OFFSET_WIDTH
`define PTN_L15_INDEX_HI (`PTN_L15_INDEX_LO + `PTN_L15_INDEX_WIDTH - 1)
`define PTN_L15_TAG_LO (`PTN_L15_INDEX_HI + 1)
`define PTN_L15_TAG_HI (`PTN_PHY_ADDR_WIDTH - 1)

`define PTN_MSG_TYPE_WIDTH 8
`define PTN_MSG_LENGTH_WIDTH 8
`define PTN_MSG_MSHRID_WIDTH 8
`define PTN_MSG_SRC_CHIPID_WIDTH 14
`define PTN_MSG_SRC_X_WIDTH 8
`define PTN_MSG_SRC_Y_WIDTH 8
`define PTN_MSG_HEADER_WIDTH 192

`define PTN_MSG_TYPE_LO 80
`define PTN_MSG_TYPE `PTN_MSG_TYPE_LO + `PTN_MSG_TYPE_WIDTH - 1:`PTN_MSG_TYPE_LO
`define PTN_MSG_LENGTH_LO (`PTN_MSG_TYPE_LO + `PTN_MSG_TYPE_WIDTH)
`define PTN_MSG_LENGTH `PTN_MSG_LENGTH_LO + `PTN_MSG_LENGTH_WIDTH - 1:`PTN_MSG_LENGTH_LO
`define PTN_MSG_MSHRID_LO 72
`define PTN_MSG_MSHRID `PTN_MSG_MSHRID_LO + `PTN_MSG_MSHRID_WIDTH - 1:`PTN_MSG_MSHRID_LO
`define PTN_MSG_ADDR_LO 24
`define PTN_MSG_ADDR `PTN_MSG_ADDR_LO + `PTN_PHY_ADDR_WIDTH - 1:`PTN_MSG_ADDR_LO
`define PTN_MSG_SRC_X `PTN_MSG_SRC_X_WIDTH + 7:8
`define PTN_MSG_SRC_Y `PTN_MSG_SRC_Y_WIDTH - 1:0

`define PTN_MSG_TYPE_RESERVED 8'd0
`define PTN_MSG_TYPE_LOAD_REQ 8'd31
`define PTN_MSG_TYPE_PREFETCH_REQ 8'd1
`define PTN_MSG_TYPE_STORE_REQ 8'd2
`define PTN_MSG_TYPE_BLK_STORE_REQ 8'd3
`define PTN_MSG_TYPE_BLKINIT_STORE_REQ 8'd4
`define PTN_MSG_TYPE_CAS_REQ 8'd5
`define PTN_MSG_TYPE_CAS_P1_REQ 8'd6
`define PTN_MSG_TYPE_CAS_P2Y_REQ 8'd7
`define PTN_MSG_TYPE_CAS_P2N_REQ 8'd8
`define PTN_MSG_TYPE_SWAP_REQ 8'd9
`define PTN_MSG_TYPE_SWAP_P1_REQ 8'd10
`define PTN_MSG_TYPE_SWAP_P2_REQ 8'd11
`define PTN_MSG_TYPE_WB_REQ 8'd12
`define PTN_MSG_TYPE_WBGUARD_REQ 8'd13
`define PTN_MSG_TYPE_NC_LOAD_REQ 8'd14
`define PTN_MSG_TYPE_NC_STORE_REQ 8'd15
`define PTN_MSG_TYPE_INTERRUPT_FWD 8'd32
`define PTN_MSG_TYPE_LOAD_FWD 8'd16
`define PTN_MSG_TYPE_STORE_FWD 8'd17
`define PTN_MSG_TYPE_INV_FWD 8'd18
`define PTN_MSG_TYPE_LOAD_MEM 8'd19
`define PTN_MSG_TYPE_STORE_MEM 8'd20
`define PTN_MSG_TYPE_LOAD_FWDACK 8'd21
`define PTN_MSG_TYPE_STORE_FWDACK 8'd22
`define PTN_MSG_TYPE_INV_FWDACK 8'd23
`define PTN_MSG_TYPE_LOAD_MEM_ACK 8'd24
`define PTN_MSG_TYPE_STORE_MEM_ACK 8'd25
`define PTN_MSG_TYPE_NC_LOAD_MEM_ACK 8'd26
`define PTN_MSG_TYPE_NC_STORE_MEM_ACK 8'd27
`define PTN_MSG_TYPE_NODATA_ACK 8'd28
`define PTN_MSG_TYPE_DATA_ACK 8'd29
`define PTN_MSG_TYPE_ERROR 8'd30
`define PTN_MSG_TYPE_INTERRUPT 8'd33

`define PTN_L15_REQTYPE_WIDTH 6
`define PTN_L15_REQTYPE_IGNORE 6'd0
`define PTN_L15_REQTYPE_LOAD 6'd1
`define PTN_L15_REQTYPE_STORE 6'd2
`define PTN_L15_REQTYPE_ATOMIC 6'd3
`define PTN_L15_REQTYPE_INVAL 6'd4
`define PTN_L15_REQTYPE_WRITEBACK 6'd5
`define PTN_L15_REQTYPE_ACK 6'd6
`define PTN_L15_REQTYPE_INTERRUPT 6'd7

`define PTN_IS_ATOMIC(t) ((t) == `PTN_MSG_TYPE_CAS_REQ || (t) == `PTN_MSG_TYPE_SWAP_REQ)
`define PTN_FIELD(msg, f) msg[`PTN_MSG_``f]

`define PTN_CONFIG_SMALL
`ifdef PTN_CONFIG_TINY
  `define PTN_NOC_WIDTH 32
  `define PTN_HAS_PREFETCH 0
`elsif PTN_CONFIG_SMALL
  `ifdef PTN_WIDE_NOC
    `define PTN_NOC_WIDTH 128
  `else
    `define PTN_NOC_WIDTH 64
  `endif
  `define PTN_HAS_PREFETCH 1
`else
  `define PTN_NOC_WIDTH 64
  `define PTN_HAS_PREFETCH 1
`endif

module ptn_l15_msg_decode (
    input clk,
    input rst_n,
    input noc_val,
    input [`PTN_MSG_HEADER_WIDTH-1:0] noc_header,
    input [`PTN_NOC_WIDTH-1:0] noc_data,
    output reg [`PTN_L15_REQTYPE_WIDTH-1:0] req_type,
    output reg [`PTN_L15_TAG_WIDTH-1:0] req_tag,
    output reg [`PTN_L15_INDEX_WIDTH-1:0] req_index,
    output reg [`PTN_L15_OFFSET_WIDTH-1:0] req_offset,
    output reg [`PTN_MSG_MSHRID_WIDTH-1:0] req_mshrid,
    output reg [`PTN_MSG_SRC_X_WIDTH-1:0] src_x,
    output reg [`PTN_MSG_SRC_Y_WIDTH-1:0] src_y,
    output reg req_atomic,
    output reg req_val,
    output reg [`PTN_NOC_WIDTH-1:0] req_data
);
    wire [`PTN_MSG_TYPE_WIDTH-1:0] msg_type = noc_header[`PTN_MSG_TYPE];
    wire [`PTN_MSG_LENGTH_WIDTH-1:0] msg_length = `PTN_FIELD(noc_header, LENGTH);
    wire [`PTN_PHY_ADDR_WIDTH-1:0] msg_addr = noc_header[`PTN_MSG_ADDR];
    reg [`PTN_L15_REQTYPE_WIDTH-1:0] type_next;

    always @ (*)
    begin
        type_next = `PTN_L15_REQTYPE_IGNORE;
        case (msg_type)
        `PTN_MSG_TYPE_LOAD_REQ,
        `PTN_MSG_TYPE_NC_LOAD_REQ,
        `PTN_MSG_TYPE_LOAD_FWD:
            type_next = `PTN_L15_REQTYPE_LOAD;
        `PTN_MSG_TYPE_PREFETCH_REQ:
            type_next = `PTN_HAS_PREFETCH ? `PTN_L15_REQTYPE_LOAD : `PTN_L15_REQTYPE_IGNORE;
        `PTN_MSG_TYPE_STORE_REQ,
        `PTN_MSG_TYPE_BLK_STORE_REQ,
        `PTN_MSG_TYPE_BLKINIT_STORE_REQ,
        `PTN_MSG_TYPE_NC_STORE_REQ,
        `PTN_MSG_TYPE_STORE_FWD:
            type_next = `PTN_L15_REQTYPE_STORE;
        `PTN_MSG_TYPE_CAS_REQ,
        `PTN_MSG_TYPE_CAS_P1_REQ,
        `PTN_MSG_TYPE_CAS_P2Y_REQ,
        `PTN_MSG_TYPE_CAS_P2N_REQ,
        `PTN_MSG_TYPE_SWAP_REQ,
        `PTN_MSG_TYPE_SWAP_P1_REQ,
        `PTN_MSG_TYPE_SWAP_P2_REQ:
            type_next = `PTN_L15_REQTYPE_ATOMIC;
        `PTN_MSG_TYPE_INV_FWD:
            type_next = `PTN_L15_REQTYPE_INVAL;
        `PTN_MSG_TYPE_WB_REQ,
        `PTN_MSG_TYPE_WBGUARD_REQ:
            type_next = `PTN_L15_REQTYPE_WRITEBACK;
        `PTN_MSG_TYPE_LOAD_MEM_ACK,
        `PTN_MSG_TYPE_STORE_MEM_ACK,
        `PTN_MSG_TYPE_NC_LOAD_MEM_ACK,
        `PTN_MSG_TYPE_NC_STORE_MEM_ACK,
        `PTN_MSG_TYPE_NODATA_ACK,
        `PTN_MSG_TYPE_DATA_ACK,
        `PTN_MSG_TYPE_LOAD_FWDACK,
        `PTN_MSG_TYPE_STORE_FWDACK,
        `PTN_MSG_TYPE_INV_FWDACK:
            type_next = `PTN_L15_REQTYPE_ACK;
        `PTN_MSG_TYPE_INTERRUPT,
        `PTN_MSG_TYPE_INTERRUPT_FWD:
            type_next = `PTN_L15_REQTYPE_INTERRUPT;
        `PTN_MSG_TYPE_RESERVED,
        `PTN_MSG_TYPE_LOAD_MEM,
        `PTN_MSG_TYPE_STORE_MEM,
        `PTN_MSG_TYPE_ERROR:
            type_next = `PTN_L15_REQTYPE_IGNORE;
        default:
            type_next = `PTN_L15_REQTYPE_IGNORE;
        endcase
    end

    always @ (posedge clk)
    begin
        if (!rst_n)
        begin
            req_val <= 1'b0;
            req_type <= `PTN_L15_REQTYPE_IGNORE;
            req_tag <= {`PTN_L15_TAG_WIDTH{1'b0}};
            req_index <= {`PTN_L15_INDEX_WIDTH{1'b0}};
            req_offset <= {`PTN_L15_OFFSET_WIDTH{1'b0}};
            req_mshrid <= {`PTN_MSG_MSHRID_WIDTH{1'b0}};
            req_atomic <= 1'b0;
            src_x <= 0;
            src_y <= 0;
            req_data <= 0;
        end
        else if (noc_val)
        begin
            req_val <= type_next != `PTN_L15_REQTYPE_IGNORE && msg_length != 0;
            req_type <= type_next;
            req_tag <= msg_addr[`PTN_L15_TAG_HI:`PTN_L15_TAG_LO];
            req_index <= msg_addr[`PTN_L15_INDEX_HI:`PTN_L15_INDEX_LO];
            req_offset <= msg_addr[`PTN_L15_OFFSET_WIDTH-1:0];
            req_mshrid <= noc_header[`PTN_MSG_MSHRID];
            req_atomic <= `PTN_IS_ATOMIC(msg_type);
            src_x <= noc_header[`PTN_MSG_SRC_X];
            src_y <= noc_header[`PTN_MSG_SRC_Y];
            req_data <= noc_data;
        end
        else
            req_val <= 1'b0;
    end
endmodule
