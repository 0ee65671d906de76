// A register block as in-house generator scripts emit it in Verilog 2001: a table of address
// macros, one select wire and one always block per register, write-one-to-clear status bits,
// read-only inputs, a read multiplexer as a case on the address, and instances made by a
// macro that pastes the index into names.
`define PRG_ADDR_CTRL 8'h00
`define PRG_ADDR_STATUS 8'h04
`define PRG_ADDR_IRQ_EN 8'h08
`define PRG_ADDR_IRQ_STAT 8'h0C
`define PRG_ADDR_DMA_SRC 8'h10
`define PRG_ADDR_DMA_DST 8'h14
`define PRG_ADDR_DMA_LEN 8'h18
`define PRG_ADDR_DMA_CFG 8'h1C
`define PRG_ADDR_TMR0_LOAD 8'h20
`define PRG_ADDR_TMR0_VAL 8'h24
`define PRG_ADDR_TMR1_LOAD 8'h28
`define PRG_ADDR_TMR1_VAL 8'h2C
`define PRG_ADDR_GPIO_DIR 8'h30
`define PRG_ADDR_GPIO_OUT 8'h34
`define PRG_ADDR_GPIO_IN 8'h38
`define PRG_ADDR_UART_DIV 8'h3C
`define PRG_ADDR_UART_CFG 8'h40
`define PRG_ADDR_SPI_CFG 8'h44
`define PRG_ADDR_SPI_DATA 8'h48
`define PRG_ADDR_SCRATCH0 8'h4C
`define PRG_ADDR_SCRATCH1 8'h50
`define PRG_ADDR_VERSION 8'h54
`define PRG_TIMER(idx) \
    prg_timer u_tmr``idx ( \
        .clk(clk), .rst_n(rst_n), .load(tmr``idx``_load_q), .start(wr_TMR``idx``_LOAD), \
        .value(tmr``idx``_val), .expired(tmr_expired[idx]))

module prg_timer (clk, rst_n, load, start, value, expired);
    input clk, rst_n;
    input [31:0] load;
    input start;
    output [31:0] value;
    output expired;
    reg [31:0] count;
    reg running;
    always @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            count <= 32'd0;
            running <= 1'b0;
        end else if (start) begin
            count <= load;
            running <= 1'b1;
        end else if (running) begin
            count <= count - 32'd1;
            if (count == 32'd1) running <= 1'b0;
        end
    assign value = count;
    assign expired = running && count == 32'd1;
endmodule

module prg_regblock (clk, rst_n, addr, wdata, wen, ren, rdata, irq, gpio_in, gpio_out, gpio_dir, status_in);
    input clk;
    input rst_n;
    input [7:0] addr;
    input [31:0] wdata;
    input wen;
    input ren;
    output [31:0] rdata;
    output irq;
    input [31:0] gpio_in;
    output [31:0] gpio_out;
    output [31:0] gpio_dir;
    input [31:0] status_in;

    reg [31:0] rdata;
    wire [31:0] tmr0_val, tmr1_val;
    wire [1:0] tmr_expired;

    // CTRL at 0x00 (rw, 32 bits)
    wire sel_CTRL = (addr == `PRG_ADDR_CTRL);
    wire wr_CTRL = wen & sel_CTRL;
    reg [31:0] ctrl_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            ctrl_q <= 32'hEEEC;
        else if (wr_CTRL)
            ctrl_q <= wdata[31:0];
    end

    // STATUS at 0x04 (ro, 32 bits)
    wire sel_STATUS = (addr == `PRG_ADDR_STATUS);
    wire wr_STATUS = wen & sel_STATUS;

    // IRQ_EN at 0x08 (rw, 32 bits)
    wire sel_IRQ_EN = (addr == `PRG_ADDR_IRQ_EN);
    wire wr_IRQ_EN = wen & sel_IRQ_EN;
    reg [31:0] irq_en_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            irq_en_q <= 32'hD58D;
        else if (wr_IRQ_EN)
            irq_en_q <= wdata[31:0];
    end

    // IRQ_STAT at 0x0C (w1c, 32 bits)
    wire sel_IRQ_STAT = (addr == `PRG_ADDR_IRQ_STAT);
    wire wr_IRQ_STAT = wen & sel_IRQ_STAT;
    reg [31:0] irq_stat_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            irq_stat_q <= 32'h0;
        else
            irq_stat_q <= (irq_stat_q & ~({32{wr_IRQ_STAT}} & wdata)) | {30'd0, tmr_expired};
    end

    // DMA_SRC at 0x10 (rw, 8 bits)
    wire sel_DMA_SRC = (addr == `PRG_ADDR_DMA_SRC);
    wire wr_DMA_SRC = wen & sel_DMA_SRC;
    reg [7:0] dma_src_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            dma_src_q <= 8'hC2;
        else if (wr_DMA_SRC)
            dma_src_q <= wdata[7:0];
    end

    // DMA_DST at 0x14 (rw, 8 bits)
    wire sel_DMA_DST = (addr == `PRG_ADDR_DMA_DST);
    wire wr_DMA_DST = wen & sel_DMA_DST;
    reg [7:0] dma_dst_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            dma_dst_q <= 8'hA6;
        else if (wr_DMA_DST)
            dma_dst_q <= wdata[7:0];
    end

    // DMA_LEN at 0x18 (rw, 8 bits)
    wire sel_DMA_LEN = (addr == `PRG_ADDR_DMA_LEN);
    wire wr_DMA_LEN = wen & sel_DMA_LEN;
    reg [7:0] dma_len_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            dma_len_q <= 8'hDE;
        else if (wr_DMA_LEN)
            dma_len_q <= wdata[7:0];
    end

    // DMA_CFG at 0x1C (rw, 16 bits)
    wire sel_DMA_CFG = (addr == `PRG_ADDR_DMA_CFG);
    wire wr_DMA_CFG = wen & sel_DMA_CFG;
    reg [15:0] dma_cfg_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            dma_cfg_q <= 16'h165B;
        else if (wr_DMA_CFG)
            dma_cfg_q <= wdata[15:0];
    end

    // TMR0_LOAD at 0x20 (rw, 16 bits)
    wire sel_TMR0_LOAD = (addr == `PRG_ADDR_TMR0_LOAD);
    wire wr_TMR0_LOAD = wen & sel_TMR0_LOAD;
    reg [15:0] tmr0_load_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            tmr0_load_q <= 16'h26A8;
        else if (wr_TMR0_LOAD)
            tmr0_load_q <= wdata[15:0];
    end

    // TMR0_VAL at 0x24 (ro, 32 bits)
    wire sel_TMR0_VAL = (addr == `PRG_ADDR_TMR0_VAL);
    wire wr_TMR0_VAL = wen & sel_TMR0_VAL;

    // TMR1_LOAD at 0x28 (rw, 32 bits)
    wire sel_TMR1_LOAD = (addr == `PRG_ADDR_TMR1_LOAD);
    wire wr_TMR1_LOAD = wen & sel_TMR1_LOAD;
    reg [31:0] tmr1_load_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            tmr1_load_q <= 32'hD393;
        else if (wr_TMR1_LOAD)
            tmr1_load_q <= wdata[31:0];
    end

    // TMR1_VAL at 0x2C (ro, 32 bits)
    wire sel_TMR1_VAL = (addr == `PRG_ADDR_TMR1_VAL);
    wire wr_TMR1_VAL = wen & sel_TMR1_VAL;

    // GPIO_DIR at 0x30 (rw, 16 bits)
    wire sel_GPIO_DIR = (addr == `PRG_ADDR_GPIO_DIR);
    wire wr_GPIO_DIR = wen & sel_GPIO_DIR;
    reg [15:0] gpio_dir_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            gpio_dir_q <= 16'hE8F2;
        else if (wr_GPIO_DIR)
            gpio_dir_q <= wdata[15:0];
    end

    // GPIO_OUT at 0x34 (rw, 32 bits)
    wire sel_GPIO_OUT = (addr == `PRG_ADDR_GPIO_OUT);
    wire wr_GPIO_OUT = wen & sel_GPIO_OUT;
    reg [31:0] gpio_out_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            gpio_out_q <= 32'hC241;
        else if (wr_GPIO_OUT)
            gpio_out_q <= wdata[31:0];
    end

    // GPIO_IN at 0x38 (ro, 32 bits)
    wire sel_GPIO_IN = (addr == `PRG_ADDR_GPIO_IN);
    wire wr_GPIO_IN = wen & sel_GPIO_IN;

    // UART_DIV at 0x3C (rw, 32 bits)
    wire sel_UART_DIV = (addr == `PRG_ADDR_UART_DIV);
    wire wr_UART_DIV = wen & sel_UART_DIV;
    reg [31:0] uart_div_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            uart_div_q <= 32'h6BE8;
        else if (wr_UART_DIV)
            uart_div_q <= wdata[31:0];
    end

    // UART_CFG at 0x40 (rw, 16 bits)
    wire sel_UART_CFG = (addr == `PRG_ADDR_UART_CFG);
    wire wr_UART_CFG = wen & sel_UART_CFG;
    reg [15:0] uart_cfg_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            uart_cfg_q <= 16'hBE94;
        else if (wr_UART_CFG)
            uart_cfg_q <= wdata[15:0];
    end

    // SPI_CFG at 0x44 (rw, 16 bits)
    wire sel_SPI_CFG = (addr == `PRG_ADDR_SPI_CFG);
    wire wr_SPI_CFG = wen & sel_SPI_CFG;
    reg [15:0] spi_cfg_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            spi_cfg_q <= 16'h917A;
        else if (wr_SPI_CFG)
            spi_cfg_q <= wdata[15:0];
    end

    // SPI_DATA at 0x48 (rw, 32 bits)
    wire sel_SPI_DATA = (addr == `PRG_ADDR_SPI_DATA);
    wire wr_SPI_DATA = wen & sel_SPI_DATA;
    reg [31:0] spi_data_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            spi_data_q <= 32'h177D;
        else if (wr_SPI_DATA)
            spi_data_q <= wdata[31:0];
    end

    // SCRATCH0 at 0x4C (rw, 8 bits)
    wire sel_SCRATCH0 = (addr == `PRG_ADDR_SCRATCH0);
    wire wr_SCRATCH0 = wen & sel_SCRATCH0;
    reg [7:0] scratch0_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            scratch0_q <= 8'h65;
        else if (wr_SCRATCH0)
            scratch0_q <= wdata[7:0];
    end

    // SCRATCH1 at 0x50 (rw, 32 bits)
    wire sel_SCRATCH1 = (addr == `PRG_ADDR_SCRATCH1);
    wire wr_SCRATCH1 = wen & sel_SCRATCH1;
    reg [31:0] scratch1_q;
    always @(posedge clk or negedge rst_n)
    begin
        if (!rst_n)
            scratch1_q <= 32'h5749;
        else if (wr_SCRATCH1)
            scratch1_q <= wdata[31:0];
    end

    // VERSION at 0x54 (ro, 32 bits)
    wire sel_VERSION = (addr == `PRG_ADDR_VERSION);
    wire wr_VERSION = wen & sel_VERSION;

    // Read-only values.
    wire [31:0] status_q = status_in;
    wire [31:0] gpio_in_q = gpio_in;
    wire [31:0] version_q = 32'h0001_0203;
    wire [31:0] tmr0_val_q = tmr0_val;
    wire [31:0] tmr1_val_q = tmr1_val;
    wire [31:0] tmr0_load_full = tmr0_load_q;
    wire [31:0] tmr1_load_full = tmr1_load_q;
    wire rd_unused = ren;

    `PRG_TIMER(0);
    `PRG_TIMER(1);

    always @(addr
        or ctrl_q
        or status_q
        or irq_en_q
        or irq_stat_q
        or dma_src_q
        or dma_dst_q
        or dma_len_q
        or dma_cfg_q
        or tmr0_load_q
        or tmr0_val_q
        or tmr1_load_q
        or tmr1_val_q
        or gpio_dir_q
        or gpio_out_q
        or gpio_in_q
        or uart_div_q
        or uart_cfg_q
        or spi_cfg_q
        or spi_data_q
        or scratch0_q
        or scratch1_q
        or version_q
    )
    begin
        case (addr)
        `PRG_ADDR_CTRL: rdata = ctrl_q;
        `PRG_ADDR_STATUS: rdata = status_q;
        `PRG_ADDR_IRQ_EN: rdata = irq_en_q;
        `PRG_ADDR_IRQ_STAT: rdata = irq_stat_q;
        `PRG_ADDR_DMA_SRC: rdata = {24'd0, dma_src_q};
        `PRG_ADDR_DMA_DST: rdata = {24'd0, dma_dst_q};
        `PRG_ADDR_DMA_LEN: rdata = {24'd0, dma_len_q};
        `PRG_ADDR_DMA_CFG: rdata = {16'd0, dma_cfg_q};
        `PRG_ADDR_TMR0_LOAD: rdata = {16'd0, tmr0_load_q};
        `PRG_ADDR_TMR0_VAL: rdata = tmr0_val_q;
        `PRG_ADDR_TMR1_LOAD: rdata = tmr1_load_q;
        `PRG_ADDR_TMR1_VAL: rdata = tmr1_val_q;
        `PRG_ADDR_GPIO_DIR: rdata = {16'd0, gpio_dir_q};
        `PRG_ADDR_GPIO_OUT: rdata = gpio_out_q;
        `PRG_ADDR_GPIO_IN: rdata = gpio_in_q;
        `PRG_ADDR_UART_DIV: rdata = uart_div_q;
        `PRG_ADDR_UART_CFG: rdata = {16'd0, uart_cfg_q};
        `PRG_ADDR_SPI_CFG: rdata = {16'd0, spi_cfg_q};
        `PRG_ADDR_SPI_DATA: rdata = spi_data_q;
        `PRG_ADDR_SCRATCH0: rdata = {24'd0, scratch0_q};
        `PRG_ADDR_SCRATCH1: rdata = scratch1_q;
        `PRG_ADDR_VERSION: rdata = version_q;
        default: rdata = 32'hDEAD_BEEF;
        endcase
    end

    assign irq = |(irq_stat_q & irq_en_q);
    assign gpio_out = gpio_out_q;
    assign gpio_dir = gpio_dir_q;
endmodule
