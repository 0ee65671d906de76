// A register file written almost entirely with macros, as small SoC projects do in Verilog-2001:
// one macro per register kind declaring the flop, its write decode and its read-back term by
// pasting the register name into several identifiers, a field macro extracting a named range,
// macros whose bodies hold always blocks and case items, stringified names for a debug dump,
// `undef and redefinition between blocks, and `ifdef-selected register sets.
`define RF_ADDR_W 6
`define RF_DATA_W 32
`define RF_WRITE(addr) (bus_we && bus_addr == (addr))
`define RF_RW_REG(name, addr, width, rst) \
    reg [(width)-1:0] name``_q; \
    wire name``_wr = `RF_WRITE(addr); \
    always @(posedge clk or negedge rst_n) \
        if (!rst_n) name``_q <= rst; \
        else if (name``_wr) name``_q <= bus_wdata[(width)-1:0];
`define RF_RO_REG(name, addr, width, src) \
    wire [(width)-1:0] name``_q = src;
`define RF_W1C_REG(name, addr, width, set_vec) \
    reg [(width)-1:0] name``_q; \
    always @(posedge clk or negedge rst_n) \
        if (!rst_n) name``_q <= {(width){1'b0}}; \
        else name``_q <= (name``_q & ~({(width){`RF_WRITE(addr)}} & bus_wdata[(width)-1:0])) | (set_vec);
`define RF_READ(name, addr, width) \
    (addr): bus_rdata_next = {{(`RF_DATA_W-(width)){1'b0}}, name``_q};
`define RF_FIELD(reg_name, msb, lsb) reg_name``_q[msb:lsb]
`define RF_SHOW(name) $display("%s = %h", `"name`", name``_q)

module macro_uart_regs (
    input  wire                  clk,
    input  wire                  rst_n,
    input  wire                  bus_we,
    input  wire                  bus_re,
    input  wire [`RF_ADDR_W-1:0] bus_addr,
    input  wire [`RF_DATA_W-1:0] bus_wdata,
    output reg  [`RF_DATA_W-1:0] bus_rdata,
    input  wire [7:0]            rx_data,
    input  wire                  rx_valid,
    input  wire                  tx_done,
    input  wire                  frame_err,
    output wire [15:0]           baud_div,
    output wire [1:0]            stop_bits,
    output wire                  parity_en,
    output wire                  irq
);
    reg [`RF_DATA_W-1:0] bus_rdata_next;

    `RF_RW_REG(ctrl,   6'h00, 8, 8'h01)
    `RF_RW_REG(baud,   6'h04, 16, 16'd434)
    `RF_RW_REG(irq_en, 6'h08, 3, 3'b000)
    `RF_W1C_REG(irq_st, 6'h0c, 3, {frame_err, tx_done, rx_valid})
    `RF_RO_REG(rxd,    6'h10, 8, rx_data)
`ifdef UART_HAS_SCRATCH
    `RF_RW_REG(scratch, 6'h14, 32, 32'h0)
`endif

    assign baud_div  = `RF_FIELD(baud, 15, 0);
    assign stop_bits = `RF_FIELD(ctrl, 2, 1);
    assign parity_en = `RF_FIELD(ctrl, 3, 3);
    assign irq       = |(irq_st_q & irq_en_q);

    always @* begin
        bus_rdata_next = {`RF_DATA_W{1'b0}};
        case (bus_addr)
            `RF_READ(ctrl,   6'h00, 8)
            `RF_READ(baud,   6'h04, 16)
            `RF_READ(irq_en, 6'h08, 3)
            `RF_READ(irq_st, 6'h0c, 3)
            `RF_READ(rxd,    6'h10, 8)
`ifdef UART_HAS_SCRATCH
            `RF_READ(scratch, 6'h14, 32)
`endif
            default: bus_rdata_next = 32'hbad0_0bad;
        endcase
    end

    always @(posedge clk) if (bus_re) bus_rdata <= bus_rdata_next;

`ifndef SYNTHESIS
    task dump_regs;
        begin
            `RF_SHOW(ctrl);
            `RF_SHOW(baud);
            `RF_SHOW(irq_en);
            `RF_SHOW(irq_st);
        end
    endtask
`endif
endmodule

// The same macros again, for a timer block with its own write strobe name.
`undef RF_WRITE
`define RF_WRITE(addr) (wr_strobe && bus_addr == (addr))
`define UART_HAS_SCRATCH

module macro_timer_regs (
    input  wire                  clk,
    input  wire                  rst_n,
    input  wire                  bus_we,
    input  wire                  bus_sel,
    input  wire [`RF_ADDR_W-1:0] bus_addr,
    input  wire [`RF_DATA_W-1:0] bus_wdata,
    output wire [`RF_DATA_W-1:0] bus_rdata,
    input  wire [31:0]           count,
    input  wire                  wrap,
    output wire [31:0]           reload,
    output wire                  enable,
    output wire                  irq
);
    wire wr_strobe = bus_we & bus_sel;
    reg  [`RF_DATA_W-1:0] bus_rdata_next;

    `RF_RW_REG(tctl,   6'h00, 2, 2'b00)
    `RF_RW_REG(reload, 6'h04, 32, 32'hffff_ffff)
    `RF_RO_REG(tcnt,   6'h08, 32, count)
    `RF_W1C_REG(tirq,  6'h0c, 1, wrap)
`ifdef UART_HAS_SCRATCH
    `RF_RW_REG(scratch, 6'h10, 32, 32'h0)
`endif

    assign reload = reload_q;
    assign enable = `RF_FIELD(tctl, 0, 0);
    assign irq    = tirq_q[0] & `RF_FIELD(tctl, 1, 1);

    always @* begin
        bus_rdata_next = {`RF_DATA_W{1'b0}};
        case (bus_addr)
            `RF_READ(tctl,   6'h00, 2)
            `RF_READ(reload, 6'h04, 32)
            `RF_READ(tcnt,   6'h08, 32)
            `RF_READ(tirq,   6'h0c, 1)
`ifdef UART_HAS_SCRATCH
            `RF_READ(scratch, 6'h10, 32)
`endif
            default: ;
        endcase
    end
    assign bus_rdata = bus_rdata_next;
endmodule
`undef UART_HAS_SCRATCH
