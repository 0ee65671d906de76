// A soft-CPU system for a small FPGA board in plain Verilog-2001: the configuration comes from
// an included header, instances are sized with defparam from the top, memories are reg arrays
// initialised from hex files, the bus decode is a case on the upper address nibble, and the
// peripherals (UART transmitter, GPIO, timer) sit behind a read mux. The processor itself is a
// stand-in that walks a fixed access pattern.
`include "sv_soc_cfg.vh"

module soc_ram (clk, we, addr, wdata, rdata);
    parameter WORDS = 256;
    parameter AW = 8;
    parameter INIT_FILE = "";
    input clk;
    input [3:0] we;
    input [AW-1:0] addr;
    input [31:0] wdata;
    output reg [31:0] rdata;

    reg [31:0] mem [0:WORDS-1];
    integer i;

    initial begin
        if (INIT_FILE != "") $readmemh(INIT_FILE, mem);
        else for (i = 0; i < WORDS; i = i + 1) mem[i] = 32'h0000_0013;
    end

    always @(posedge clk) begin
        if (we[0]) mem[addr][7:0]   <= wdata[7:0];
        if (we[1]) mem[addr][15:8]  <= wdata[15:8];
        if (we[2]) mem[addr][23:16] <= wdata[23:16];
        if (we[3]) mem[addr][31:24] <= wdata[31:24];
        rdata <= mem[addr];
    end
endmodule

module soc_uart_tx (clk, rst, wr, data, busy, txd);
    parameter DIV = 434;
    input clk, rst, wr;
    input [7:0] data;
    output busy;
    output txd;

    reg [9:0] shifter;
    reg [3:0] bits;
    reg [15:0] count;
    assign busy = |bits;
    assign txd = shifter[0];

    always @(posedge clk)
        if (rst) begin
            shifter <= 10'h3ff;
            bits <= 4'd0;
            count <= 16'd0;
        end else if (wr && !busy) begin
            shifter <= {1'b1, data, 1'b0};
            bits <= 4'd10;
            count <= DIV - 1;
        end else if (busy) begin
            if (count == 16'd0) begin
                shifter <= {1'b1, shifter[9:1]};
                bits <= bits - 4'd1;
                count <= DIV - 1;
            end else
                count <= count - 16'd1;
        end
endmodule

module soc_gpio (clk, rst, sel, we, wdata, rdata, pins_in, pins_out, pins_oe);
    parameter W = 8;
    input clk, rst, sel, we;
    input [31:0] wdata;
    output [31:0] rdata;
    input [W-1:0] pins_in;
    output reg [W-1:0] pins_out, pins_oe;

    reg [W-1:0] sync0, sync1;
    always @(posedge clk) begin
        sync0 <= pins_in;
        sync1 <= sync0;
        if (rst) begin
            pins_out <= {W{1'b0}};
            pins_oe <= {W{1'b0}};
        end else if (sel && we) begin
            pins_out <= wdata[W-1:0];
            pins_oe <= wdata[W+15:16];
        end
    end
    wire [31:0] oe_word = pins_oe, in_word = sync1;
    assign rdata = (oe_word << 16) | in_word;
endmodule

`ifdef SOC_HAS_TIMER
module soc_timer (clk, rst, sel, we, addr, wdata, rdata, irq);
    input clk, rst, sel, we;
    input [1:0] addr;
    input [31:0] wdata;
    output reg [31:0] rdata;
    output irq;

    reg [31:0] counter, compare;
    reg enable, pending;
    assign irq = pending;

    always @(posedge clk) begin
        if (rst) begin
            counter <= 32'd0;
            compare <= 32'hffff_ffff;
            enable <= 1'b0;
            pending <= 1'b0;
        end else begin
            if (enable) counter <= counter + 32'd1;
            if (enable && counter == compare) pending <= 1'b1;
            if (sel && we)
                case (addr)
                    2'd0: counter <= wdata;
                    2'd1: compare <= wdata;
                    2'd2: enable <= wdata[0];
                    2'd3: pending <= pending & ~wdata[0];
                endcase
        end
    end

    always @*
        case (addr)
            2'd0: rdata = counter;
            2'd1: rdata = compare;
            2'd2: rdata = {31'd0, enable};
            default: rdata = {31'd0, pending};
        endcase
endmodule
`endif

// Stand-in processor: issues a fixed sequence of bus accesses.
module soc_cpu_stub (clk, rst, addr, wdata, we, re, rdata, irq);
    input clk, rst;
    output reg [31:0] addr, wdata;
    output reg [3:0] we;
    output reg re;
    input [31:0] rdata;
    input irq;

    reg [3:0] step;
    reg [31:0] acc;
    always @(posedge clk)
        if (rst) begin
            step <= 4'd0;
            addr <= 32'd0;
            wdata <= 32'd0;
            we <= 4'd0;
            re <= 1'b0;
            acc <= 32'd0;
        end else begin
            step <= irq ? 4'd0 : step + 4'd1;
            we <= 4'd0;
            re <= 1'b0;
            case (step)
                4'd0: begin addr <= {`SOC_ADDR_ROM, 28'h0}; re <= 1'b1; end
                4'd1: acc <= rdata;
                4'd2: begin addr <= {`SOC_ADDR_RAM, 28'h10}; wdata <= acc; we <= 4'hf; end
                4'd3: begin addr <= {`SOC_ADDR_UART, 28'h0}; wdata <= {24'd0, acc[7:0]}; we <= 4'h1; end
                4'd4: begin addr <= {`SOC_ADDR_GPIO, 28'h0}; wdata <= 32'h00ff_00a5; we <= 4'hf; end
                4'd5: begin addr <= {`SOC_ADDR_TIMER, 28'h4}; wdata <= 32'd1000; we <= 4'hf; end
                4'd6: begin addr <= {`SOC_ADDR_TIMER, 28'h8}; wdata <= 32'd1; we <= 4'hf; end
                default: ;
            endcase
        end
endmodule

module soc_top (clk, rst_n, uart_txd, gpio_in, gpio_out, gpio_oe);
    input clk, rst_n;
    output uart_txd;
    input [`SOC_GPIO_WIDTH-1:0] gpio_in;
    output [`SOC_GPIO_WIDTH-1:0] gpio_out, gpio_oe;

    reg [1:0] rst_sync;
    wire rst = rst_sync[1];
    always @(posedge clk or negedge rst_n)
        if (!rst_n) rst_sync <= 2'b11;
        else rst_sync <= {rst_sync[0], 1'b0};

    wire [31:0] addr, wdata, ram_rdata, rom_rdata, gpio_rdata, timer_rdata;
    wire [3:0] we;
    wire re, irq, uart_busy;
    reg [31:0] rdata;
    reg [3:0] region_q;

    wire sel_ram   = addr[31:28] == `SOC_ADDR_RAM;
    wire sel_uart  = addr[31:28] == `SOC_ADDR_UART;
    wire sel_gpio  = addr[31:28] == `SOC_ADDR_GPIO;
    wire sel_timer = addr[31:28] == `SOC_ADDR_TIMER;

    soc_cpu_stub cpu (.clk(clk), .rst(rst), .addr(addr), .wdata(wdata), .we(we), .re(re), .rdata(rdata), .irq(irq));
    soc_ram ram (.clk(clk), .we(sel_ram ? we : 4'd0), .addr(addr[12:2]), .wdata(wdata), .rdata(ram_rdata));
    soc_ram rom (.clk(clk), .we(4'd0), .addr(addr[11:2]), .wdata(32'd0), .rdata(rom_rdata));
    soc_uart_tx uart (.clk(clk), .rst(rst), .wr(sel_uart && we[0]), .data(wdata[7:0]), .busy(uart_busy),
                      .txd(uart_txd));
    soc_gpio gpio (.clk(clk), .rst(rst), .sel(sel_gpio), .we(|we), .wdata(wdata), .rdata(gpio_rdata),
                   .pins_in(gpio_in), .pins_out(gpio_out), .pins_oe(gpio_oe));
`ifdef SOC_HAS_TIMER
    soc_timer timer (.clk(clk), .rst(rst), .sel(sel_timer), .we(|we), .addr(addr[3:2]), .wdata(wdata),
                     .rdata(timer_rdata), .irq(irq));
`else
    assign timer_rdata = 32'd0;
    assign irq = 1'b0;
`endif

    defparam ram.WORDS = `SOC_RAM_WORDS;
    defparam ram.AW = 11;
    defparam rom.WORDS = `SOC_ROM_WORDS, rom.AW = 10, rom.INIT_FILE = "boot.hex";
    defparam uart.DIV = `SOC_DIV(`SOC_CLK_HZ, `SOC_BAUD);
    defparam gpio.W = `SOC_GPIO_WIDTH;

    always @(posedge clk) region_q <= addr[31:28];
    always @* begin
        case (region_q)
            `SOC_ADDR_RAM:   rdata = ram_rdata;
            `SOC_ADDR_ROM:   rdata = rom_rdata;
            `SOC_ADDR_UART:  rdata = {31'd0, uart_busy};
            `SOC_ADDR_GPIO:  rdata = gpio_rdata;
            `SOC_ADDR_TIMER: rdata = timer_rdata;
            default:         rdata = 32'hdead_beef;
        endcase
    end
endmodule
