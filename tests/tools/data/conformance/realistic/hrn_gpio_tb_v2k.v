// A chip-level testbench in the style of shuttle harness test suites: a clock and power-up
// sequence written with repeat and wait, pads as a tristate bus driven with strengths and
// pulled by a resistor model, a flash model with a file-name parameter loaded by $readmemh,
// the gate-level netlist selected by `ifdef with its delay file annotated, VCD dumping, a
// timeout watchdog, and colour codes in the pass/fail messages.
`timescale 1 ns / 1 ps

// A serial flash model: answers read commands from an image file.
module hrn_spiflash #(parameter FILENAME = "firmware.hex") (
    input csb,
    input clk,
    inout io0,
    inout io1,
    inout io2,
    inout io3
);
    reg [7:0] memory [0:16*1024-1];
    reg [7:0] buffer;
    reg [3:0] bitcount;
    reg [7:0] bytecount;
    reg [23:0] spi_addr;
    reg [7:0] spi_cmd;
    reg io1_oe, io1_dout;
    integer i;
    assign io1 = io1_oe ? io1_dout : 1'bz;
    initial begin
        for (i = 0; i < 16*1024; i = i + 1) memory[i] = 8'hff;
        $readmemh(FILENAME, memory);
        io1_oe = 0;
        io1_dout = 0;
    end
    always @(negedge csb) begin
        bitcount = 0;
        bytecount = 0;
        io1_oe = 0;
    end
    always @(posedge clk) begin
        if (!csb) begin
            buffer = {buffer[6:0], io0};
            bitcount = bitcount + 1;
            if (bitcount == 8) begin
                bitcount = 0;
                bytecount = bytecount + 1;
                if (bytecount == 1) spi_cmd = buffer;
                else if (bytecount >= 2 && bytecount <= 4) spi_addr = {spi_addr[15:0], buffer};
                if (bytecount == 4 && spi_cmd == 8'h03) buffer = memory[spi_addr];
            end
        end
    end
    always @(negedge clk) begin
        if (!csb && spi_cmd == 8'h03 && bytecount >= 4) begin
            io1_oe <= 1;
            io1_dout <= buffer[7 - bitcount];
            if (bitcount == 7) spi_addr <= spi_addr + 1;
        end
    end
endmodule

// A pull resistor on a pad.
module hrn_pull_model (inout pad, input enable);
    assign (weak1, weak0) pad = enable ? 1'b1 : 1'bz;
endmodule

// Chip stand-in: pads, clock, reset; the user block drives a byte on pads 8..15.
module hrn_chip (
    inout [37:0] mprj_io,
    input clock,
    input resetb,
    output flash_csb,
    output flash_clk,
    inout flash_io0,
    inout flash_io1
);
    reg [7:0] count;
    reg oe;
    reg [3:0] div;
    assign flash_csb = ~resetb;
    assign flash_clk = div[3];
    assign flash_io0 = resetb ? count[0] : 1'bz;
    assign (strong1, strong0) mprj_io[15:8] = oe ? count : 8'bz;
    always @(posedge clock or negedge resetb)
        if (!resetb) begin
            count <= 8'h00;
            oe <= 1'b0;
            div <= 4'd0;
        end else begin
            div <= div + 4'd1;
            if (div == 4'hf) count <= count + 8'd1;
            oe <= mprj_io[3] == 1'b0;
        end
endmodule

module hrn_gpio_tb;
    reg clock;
    reg RSTB;
    reg CSB;
    reg power1, power2;
    wire gpio;
    wire [37:0] mprj_io;
    wire [7:0] mprj_io_0;
    wire flash_csb, flash_clk, flash_io0, flash_io1;
    tri1 pulled_pad;

    assign mprj_io_0 = mprj_io[15:8];
    assign mprj_io[3] = (CSB == 1'b1) ? 1'b1 : 1'bz;
    pullup (mprj_io[4]);
    pulldown p_low (mprj_io[5]);
    hrn_pull_model u_pull (.pad(mprj_io[6]), .enable(power1));
    tranif1 t_link (mprj_io[7], pulled_pad, power2);

    always #12.5 clock <= (clock === 1'b0);

    initial begin
        clock = 0;
        $timeformat(-9, 2, " ns", 10);
    end

    initial begin
        $dumpfile("hrn_gpio.vcd");
        $dumpvars(0, hrn_gpio_tb);
        // Watchdog: fail after a fixed number of cycles.
        repeat (25) begin
            repeat (1000) @(posedge clock);
        end
        $display("%c[1;31m", 27);
        $display("Monitor: timeout, test GPIO (RTL) failed at %t", $time);
        $display("%c[0m", 27);
        $finish;
    end

    initial begin
        wait (mprj_io_0 == 8'h01);
        wait (mprj_io_0 == 8'h02);
        wait (mprj_io_0 == 8'h04);
        repeat (3) @(posedge clock);
        if (mprj_io_0 !== 8'h04) begin
            $display("Monitor: unexpected value %h", mprj_io_0);
            $finish;
        end
        $display("%c[1;32m", 27);
        $display("Monitor: test GPIO (RTL) passed");
        $display("%c[0m", 27);
        #100 $finish;
    end

    initial begin
        RSTB <= 1'b0;
        CSB <= 1'b1;
        #2000;
        RSTB <= 1'b1;
        #170000;
        CSB = 1'b0;
    end

    initial begin
        power1 <= 1'b0;
        power2 <= 1'b0;
        #200;
        power1 <= 1'b1;
        #200;
        power2 <= 1'b1;
    end

    always @(mprj_io_0) begin
        #1 $display("MPRJ-IO state = %b at %t", mprj_io_0, $time);
    end

    hrn_chip uut (
        .mprj_io(mprj_io),
        .clock(clock),
        .resetb(RSTB),
        .flash_csb(flash_csb),
        .flash_clk(flash_clk),
        .flash_io0(flash_io0),
        .flash_io1(flash_io1)
    );

    hrn_spiflash #(.FILENAME("gpio.hex")) spiflash (
        .csb(flash_csb),
        .clk(flash_clk),
        .io0(flash_io0),
        .io1(flash_io1),
        .io2(),
        .io3()
    );

`ifdef GL
    initial $sdf_annotate("hrn_chip.sdf", uut, , "sdf.log", "MAXIMUM");
`endif
endmodule
