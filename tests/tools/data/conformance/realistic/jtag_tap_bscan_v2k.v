// A JTAG test access port and boundary-scan chain in Verilog-2001 as debug and DFT blocks
// write them: the sixteen-state TAP controller as a case over named states, an instruction
// register with capture pattern and update on the falling edge of TCK, bypass, IDCODE and a
// user data register, TDO driven on the falling edge with an enable, boundary-scan cells
// chained by a generate loop with per-cell capture/shift/update flops, and a debug module
// interface register reached through a user instruction.
module jtag_tap #(
    parameter IR_W = 5,
    parameter [31:0] IDCODE = 32'h1BEEF0DB,
    parameter [IR_W-1:0] IR_IDCODE = 5'h01,
    parameter [IR_W-1:0] IR_SAMPLE = 5'h02,
    parameter [IR_W-1:0] IR_EXTEST = 5'h00,
    parameter [IR_W-1:0] IR_DMI    = 5'h11,
    parameter [IR_W-1:0] IR_BYPASS = {IR_W{1'b1}}
) (
    input  wire            tck,
    input  wire            tms,
    input  wire            tdi,
    input  wire            trst_n,
    output reg             tdo,
    output reg             tdo_en,
    // decoded state for the data registers
    output wire            capture_dr,
    output wire            shift_dr,
    output wire            update_dr,
    output wire            test_logic_reset,
    output reg  [IR_W-1:0] ir,
    input  wire            bscan_tdo,
    input  wire            dmi_tdo
);
    localparam [3:0] TEST_LOGIC_RESET = 4'hF, RUN_TEST_IDLE = 4'hC,
                     SELECT_DR = 4'h7, CAPTURE_DR = 4'h6, SHIFT_DR = 4'h2, EXIT1_DR = 4'h1,
                     PAUSE_DR = 4'h3, EXIT2_DR = 4'h0, UPDATE_DR = 4'h5,
                     SELECT_IR = 4'h4, CAPTURE_IR = 4'hE, SHIFT_IR = 4'hA, EXIT1_IR = 4'h9,
                     PAUSE_IR = 4'hB, EXIT2_IR = 4'h8, UPDATE_IR = 4'hD;

    reg [3:0]      state, next;
    reg [IR_W-1:0] ir_shift;
    reg [31:0]     idcode_shift;
    reg            bypass_q;

    always @(*) begin
        case (state)
            TEST_LOGIC_RESET: next = tms ? TEST_LOGIC_RESET : RUN_TEST_IDLE;
            RUN_TEST_IDLE:    next = tms ? SELECT_DR : RUN_TEST_IDLE;
            SELECT_DR:        next = tms ? SELECT_IR : CAPTURE_DR;
            CAPTURE_DR:       next = tms ? EXIT1_DR : SHIFT_DR;
            SHIFT_DR:         next = tms ? EXIT1_DR : SHIFT_DR;
            EXIT1_DR:         next = tms ? UPDATE_DR : PAUSE_DR;
            PAUSE_DR:         next = tms ? EXIT2_DR : PAUSE_DR;
            EXIT2_DR:         next = tms ? UPDATE_DR : SHIFT_DR;
            UPDATE_DR:        next = tms ? SELECT_DR : RUN_TEST_IDLE;
            SELECT_IR:        next = tms ? TEST_LOGIC_RESET : CAPTURE_IR;
            CAPTURE_IR:       next = tms ? EXIT1_IR : SHIFT_IR;
            SHIFT_IR:         next = tms ? EXIT1_IR : SHIFT_IR;
            EXIT1_IR:         next = tms ? UPDATE_IR : PAUSE_IR;
            PAUSE_IR:         next = tms ? EXIT2_IR : PAUSE_IR;
            EXIT2_IR:         next = tms ? UPDATE_IR : SHIFT_IR;
            UPDATE_IR:        next = tms ? SELECT_DR : RUN_TEST_IDLE;
            default:          next = TEST_LOGIC_RESET;
        endcase
    end

    always @(posedge tck or negedge trst_n)
        if (!trst_n) state <= TEST_LOGIC_RESET;
        else state <= next;

    assign test_logic_reset = state == TEST_LOGIC_RESET;
    assign capture_dr = state == CAPTURE_DR;
    assign shift_dr   = state == SHIFT_DR;
    assign update_dr  = state == UPDATE_DR;

    // Instruction register: the capture value ends in 01 as the standard asks.
    always @(posedge tck)
        case (state)
            CAPTURE_IR: ir_shift <= {{(IR_W-2){1'b0}}, 2'b01};
            SHIFT_IR:   ir_shift <= {tdi, ir_shift[IR_W-1:1]};
            default:    ;
        endcase

    always @(negedge tck or negedge trst_n)
        if (!trst_n) ir <= IR_IDCODE;
        else if (state == TEST_LOGIC_RESET) ir <= IR_IDCODE;
        else if (state == UPDATE_IR) ir <= ir_shift;

    always @(posedge tck) begin
        if (capture_dr) begin
            idcode_shift <= IDCODE;
            bypass_q <= 1'b0;
        end else if (shift_dr) begin
            idcode_shift <= {tdi, idcode_shift[31:1]};
            bypass_q <= tdi;
        end
    end

    always @(negedge tck) begin
        tdo_en <= (state == SHIFT_DR) || (state == SHIFT_IR);
        if (state == SHIFT_IR) tdo <= ir_shift[0];
        else
            case (ir)
                IR_IDCODE:            tdo <= idcode_shift[0];
                IR_SAMPLE, IR_EXTEST: tdo <= bscan_tdo;
                IR_DMI:               tdo <= dmi_tdo;
                default:              tdo <= bypass_q;
            endcase
    end
endmodule

// One boundary cell: capture the pin, shift through, update the output latch.
module jtag_bscan_cell (
    input  wire tck,
    input  wire capture,
    input  wire shift,
    input  wire update,
    input  wire mode,
    input  wire si,
    input  wire pin_in,
    input  wire core_out,
    output reg  so,
    output wire pin_out
);
    reg upd_q;
    always @(posedge tck)
        if (capture) so <= pin_in;
        else if (shift) so <= si;
    always @(negedge tck)
        if (update) upd_q <= so;
    assign pin_out = mode ? upd_q : core_out;
endmodule

module jtag_dmi_reg #(parameter AW = 7) (
    input  wire           tck,
    input  wire           sel,
    input  wire           capture,
    input  wire           shift,
    input  wire           update,
    input  wire           tdi,
    output wire           tdo,
    output reg            req,
    output reg [AW-1:0]   addr,
    output reg [31:0]     wdata,
    output reg [1:0]      op,
    input  wire [31:0]    rdata,
    input  wire [1:0]     resp
);
    localparam W = AW + 34;
    reg [W-1:0] sr;
    always @(posedge tck) begin
        req <= 1'b0;
        if (sel && capture) sr <= {{AW{1'b0}}, rdata, resp};
        else if (sel && shift) sr <= {tdi, sr[W-1:1]};
        else if (sel && update) begin
            {addr, wdata, op} <= sr;
            req <= sr[1:0] != 2'b00;
        end
    end
    assign tdo = sr[0];
endmodule

module jtag_chip #(parameter NPINS = 8) (
    input  wire             tck,
    input  wire             tms,
    input  wire             tdi,
    input  wire             trst_n,
    output wire             tdo,
    input  wire [NPINS-1:0] pins_in,
    output wire [NPINS-1:0] pins_out,
    input  wire [NPINS-1:0] core_out
);
    wire            cap, sh, upd, tlr, tdo_raw, tdo_en;
    wire [4:0]      ir;
    wire [NPINS:0]  chain;
    wire            dmi_tdo, dmi_req;
    wire [6:0]      dmi_addr;
    wire [31:0]     dmi_wdata;
    wire [1:0]      dmi_op;
    reg  [31:0]     dmi_rdata;
    wire            bs_sel = (ir == 5'h00) || (ir == 5'h02);
    wire            mode = (ir == 5'h00);

    jtag_tap #(.IDCODE(32'h0ACE_C0DE)) u_tap (
        .tck(tck), .tms(tms), .tdi(tdi), .trst_n(trst_n), .tdo(tdo_raw), .tdo_en(tdo_en),
        .capture_dr(cap), .shift_dr(sh), .update_dr(upd), .test_logic_reset(tlr), .ir(ir),
        .bscan_tdo(chain[NPINS]), .dmi_tdo(dmi_tdo)
    );

    assign chain[0] = tdi;
    genvar i;
    generate
        for (i = 0; i < NPINS; i = i + 1) begin : g_bs
            jtag_bscan_cell u_cell (
                .tck(tck), .capture(cap & bs_sel), .shift(sh & bs_sel), .update(upd & bs_sel),
                .mode(mode), .si(chain[i]), .pin_in(pins_in[i]), .core_out(core_out[i]),
                .so(chain[i+1]), .pin_out(pins_out[i])
            );
        end
    endgenerate

    jtag_dmi_reg #(.AW(7)) u_dmi (
        .tck(tck), .sel(ir == 5'h11), .capture(cap), .shift(sh), .update(upd), .tdi(tdi), .tdo(dmi_tdo),
        .req(dmi_req), .addr(dmi_addr), .wdata(dmi_wdata), .op(dmi_op), .rdata(dmi_rdata), .resp(2'b00)
    );
    always @(posedge tck) if (dmi_req) dmi_rdata <= dmi_wdata ^ {25'd0, dmi_addr};

    assign tdo = tdo_en ? tdo_raw : 1'bz;
endmodule
