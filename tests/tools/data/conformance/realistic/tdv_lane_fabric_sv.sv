// RTL as tool-conscious projects write it: lint waivers and synthesis directives in comments,
// a vendor memory macro with forty parameters instantiated by name, latches written with
// always_latch, let-declared helpers in a package, nested generate loops with named blocks
// read hierarchically from outside, and struct-typed parameters overridden at instantiation
// with named patterns.
package tdv_pkg;
    typedef struct packed {
        int unsigned Depth;
        int unsigned Width;
        bit          Registered;
        bit [3:0]    Latency;
    } lane_cfg_t;

    localparam lane_cfg_t LaneDefault = '{Depth: 16, Width: 8, Registered: 1'b1, Latency: 4'd2};

    // Helpers written as let: they expand where used, typed by their arguments.
    let max2(a, b) = (a > b) ? a : b;
    let min2(a, b) = (a < b) ? a : b;
    let in_range(v, lo, hi) = (v >= lo) && (v <= hi);
    let onehot0(v) = ((v & (v - 1'b1)) == '0);

    function automatic int unsigned addr_bits(lane_cfg_t c);
        return (c.Depth > 1) ? $clog2(c.Depth) : 1;
    endfunction
endpackage

// A vendor memory macro: forty parameters, all with defaults.
module tdv_vmem_macro #(
    parameter integer ADDR_WIDTH_A = 6,
    parameter integer ADDR_WIDTH_B = 6,
    parameter integer AUTO_SLEEP_TIME = 0,
    parameter integer BYTE_WRITE_WIDTH_A = 32,
    parameter integer BYTE_WRITE_WIDTH_B = 32,
    parameter string  CASCADE_HEIGHT = "0",
    parameter string  CLOCKING_MODE = "common_clock",
    parameter string  ECC_MODE = "no_ecc",
    parameter string  MEMORY_INIT_FILE = "none",
    parameter string  MEMORY_INIT_PARAM = "0",
    parameter string  MEMORY_OPTIMIZATION = "true",
    parameter string  MEMORY_PRIMITIVE = "auto",
    parameter integer MEMORY_SIZE = 2048,
    parameter integer MESSAGE_CONTROL = 0,
    parameter integer READ_DATA_WIDTH_A = 32,
    parameter integer READ_DATA_WIDTH_B = 32,
    parameter integer READ_LATENCY_A = 2,
    parameter integer READ_LATENCY_B = 2,
    parameter string  READ_RESET_VALUE_A = "0",
    parameter string  READ_RESET_VALUE_B = "0",
    parameter string  RST_MODE_A = "SYNC",
    parameter string  RST_MODE_B = "SYNC",
    parameter integer SIM_ASSERT_CHK = 0,
    parameter integer USE_EMBEDDED_CONSTRAINT = 0,
    parameter integer USE_MEM_INIT = 1,
    parameter integer USE_MEM_INIT_MMI = 0,
    parameter string  WAKEUP_TIME = "disable_sleep",
    parameter integer WRITE_DATA_WIDTH_A = 32,
    parameter integer WRITE_DATA_WIDTH_B = 32,
    parameter string  WRITE_MODE_A = "no_change",
    parameter string  WRITE_MODE_B = "no_change",
    parameter string  WRITE_PROTECT = "true",
    parameter integer RDADDR_COLLISION_HWCONFIG = 1,
    parameter integer CASCADE_LIMIT = 4,
    parameter string  SIM_COLLISION_CHECK = "ALL",
    parameter integer IGNORE_INIT_SYNTH = 0,
    parameter integer ENABLE_PIPE_STAGE = 0,
    parameter integer POWER_HINT = 0,
    parameter string  ROUTE_HINT = "default",
    parameter integer VERSION_TAG = 3
) (
    input  wire                          clka,
    input  wire                          ena,
    input  wire [WRITE_DATA_WIDTH_A/BYTE_WRITE_WIDTH_A-1:0] wea,
    input  wire [ADDR_WIDTH_A-1:0]       addra,
    input  wire [WRITE_DATA_WIDTH_A-1:0] dina,
    input  wire                          enb,
    input  wire [ADDR_WIDTH_B-1:0]       addrb,
    output wire [READ_DATA_WIDTH_B-1:0]  doutb
);
    // synthesis translate_off
    initial begin
        if (MEMORY_SIZE != (1 << ADDR_WIDTH_A) * WRITE_DATA_WIDTH_A)
            $display("%m: memory size %0d does not match the port A geometry", MEMORY_SIZE);
    end
    // synthesis translate_on
    reg [WRITE_DATA_WIDTH_A-1:0] mem [0:(1 << ADDR_WIDTH_A)-1];
    reg [READ_DATA_WIDTH_B-1:0] pipe [0:READ_LATENCY_B-1];
    integer k;
    always @(posedge clka) begin
        if (ena && wea[0]) mem[addra] <= dina;
        if (enb) pipe[0] <= mem[addrb];
        for (k = 1; k < READ_LATENCY_B; k = k + 1) pipe[k] <= pipe[k-1];
    end
    assign doutb = pipe[READ_LATENCY_B-1];
endmodule

// One lane register stage.
module tdv_stage #(parameter int unsigned W = 8) (
    input  logic         clk,
    input  logic         en,
    input  logic [W-1:0] d,
    output logic [W-1:0] q
);
    /* verilator lint_off WIDTH */
    logic [W-1:0] q_r /* synthesis syn_keep = 1 */;
    /* verilator lint_on WIDTH */
    always_ff @(posedge clk) if (en) q_r <= d;
    assign q = q_r;
endmodule

// A lane: a chain of stages whose depth and width come from the configuration.
module tdv_lane
    import tdv_pkg::*;
#(
    parameter lane_cfg_t Cfg = LaneDefault
) (
    input  logic                 clk,
    input  logic                 rst_n,
    input  logic                 en,
    input  logic [Cfg.Width-1:0] din,
    output logic [Cfg.Width-1:0] dout
);
    localparam int unsigned Stages = max2(int'(Cfg.Latency), 1);
    logic [Cfg.Width-1:0] chain [Stages+1];
    assign chain[0] = din;
    for (genvar s = 0; s < Stages; s++) begin : g_stage
        tdv_stage #(.W(Cfg.Width)) u_reg (.clk(clk), .en(en), .d(chain[s]), .q(chain[s+1]));
    end
    if (Cfg.Registered) begin : g_out
        logic [Cfg.Width-1:0] out_q;
        always_ff @(posedge clk or negedge rst_n)
            if (!rst_n) out_q <= '0;
            else out_q <= chain[Stages];
        assign dout = out_q;
    end else begin : g_out
        assign dout = chain[Stages];
    end
endmodule

module tdv_lane_fabric
    import tdv_pkg::*;
#(
    parameter int unsigned NumLanes = 4
) (
    input  logic                  clk,
    input  logic                  rst_n,
    input  logic                  en,
    input  logic [NumLanes*8-1:0] din,
    input  logic [3:0]            lane_sel,
    input  logic                  hold,
    output logic [NumLanes*8-1:0] dout,
    output logic [15:0]           wide_out,
    output logic [7:0]            probe,
    output logic                  sel_ok,
    output logic [31:0]           mem_q
);
    // Lanes with their configurations given as named patterns at the instance.
    for (genvar i = 0; i < NumLanes; i++) begin : g_lane
        tdv_lane #(
            .Cfg('{Depth: 16, Width: 8, Registered: (i % 2 == 0), Latency: 4'(i + 1)})
        ) u_lane (
            .clk, .rst_n, .en,
            .din(din[i*8 +: 8]),
            .dout(dout[i*8 +: 8])
        );
    end

    // A wide lane: the default with two fields replaced.
    localparam lane_cfg_t WideCfg = '{Width: 16, Latency: 4'd3, default: LaneDefault.Depth};
    tdv_lane #(.Cfg(WideCfg)) u_wide (.clk, .rst_n, .en, .din({din[7:0], din[15:8]}), .dout(wide_out));

    // Hierarchical reads into the generated blocks: a stage register of lane 2, and lane 1's
    // output register.
    assign probe = g_lane[2].u_lane.g_stage[1].u_reg.q ^ g_lane[0].u_lane.g_out.out_q;

    assign sel_ok = in_range(lane_sel, 4'd0, 4'(NumLanes - 1)) && onehot0(lane_sel);

    // A latch holding the selection while hold is high.
    logic [3:0] sel_latched;
    always_latch begin
        if (!hold) sel_latched = lane_sel;
    end

    // The vendor macro, every parameter given.
    tdv_vmem_macro #(
        .ADDR_WIDTH_A(6), .ADDR_WIDTH_B(6), .AUTO_SLEEP_TIME(0), .BYTE_WRITE_WIDTH_A(32),
        .BYTE_WRITE_WIDTH_B(32), .CASCADE_HEIGHT("0"), .CLOCKING_MODE("common_clock"),
        .ECC_MODE("no_ecc"), .MEMORY_INIT_FILE("none"), .MEMORY_INIT_PARAM("0"),
        .MEMORY_OPTIMIZATION("true"), .MEMORY_PRIMITIVE("block"), .MEMORY_SIZE(64 * 32),
        .MESSAGE_CONTROL(0), .READ_DATA_WIDTH_A(32), .READ_DATA_WIDTH_B(32), .READ_LATENCY_A(1),
        .READ_LATENCY_B(2), .READ_RESET_VALUE_A("0"), .READ_RESET_VALUE_B("0"), .RST_MODE_A("SYNC"),
        .RST_MODE_B("SYNC"), .SIM_ASSERT_CHK(1), .USE_EMBEDDED_CONSTRAINT(0), .USE_MEM_INIT(0),
        .USE_MEM_INIT_MMI(0), .WAKEUP_TIME("disable_sleep"), .WRITE_DATA_WIDTH_A(32),
        .WRITE_DATA_WIDTH_B(32), .WRITE_MODE_A("read_first"), .WRITE_MODE_B("read_first"),
        .WRITE_PROTECT("true"), .RDADDR_COLLISION_HWCONFIG(0), .CASCADE_LIMIT(2),
        .SIM_COLLISION_CHECK("WARNING_ONLY"), .IGNORE_INIT_SYNTH(1), .ENABLE_PIPE_STAGE(0),
        .POWER_HINT(1), .ROUTE_HINT("near"), .VERSION_TAG(3)
    ) u_mem (
        .clka(clk), .ena(en), .wea(1'b1), .addra({2'b00, sel_latched}), .dina(dout[31:0]),
        .enb(1'b1), .addrb({2'b00, lane_sel}), .doutb(mem_q)
    );

    // synthesis translate_off
    always @(posedge clk) begin
        if (en && !sel_ok) $display("%t: lane select %0d out of range", $time, lane_sel);
    end
    // synthesis translate_on
endmodule
