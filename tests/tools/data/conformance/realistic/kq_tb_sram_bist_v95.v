// mode: v95
// Verilog-95 bench of an asynchronous SRAM and its controller: multichannel log files, tasks
// with delays that model the bus cycles, a random fill from a seeded generator, a march test
// and a memory compare loop, events between the threads, and a hierarchical force of the
// memory's chip select to check the controller's timeout.

`timescale 1ns / 100ps

module kq_async_sram (addr, data, ce_n, we_n, oe_n);
    parameter AW = 10;
    parameter DW = 8;
    parameter T_AA = 12;
    input [AW-1:0] addr;
    inout [DW-1:0] data;
    input ce_n, we_n, oe_n;

    reg [DW-1:0] cells [0:(1 << AW) - 1];
    reg [DW-1:0] dout;
    wire reading;

    assign reading = !ce_n && we_n && !oe_n;
    assign data = reading ? dout : {DW{1'bz}};

    always @(addr or reading)
        if (reading) dout = #T_AA cells[addr];

    always @(posedge we_n)
        if (!ce_n) cells[addr] = data;
endmodule

module kq_sram_ctl (clk, rst_n, req, wr, addr, wdata, rdata, done, timeout,
                    sram_addr, sram_data, sram_ce_n, sram_we_n, sram_oe_n);
    input clk, rst_n, req, wr;
    input [9:0] addr;
    input [7:0] wdata;
    output [7:0] rdata;
    output done, timeout;
    output [9:0] sram_addr;
    inout [7:0] sram_data;
    output sram_ce_n, sram_we_n, sram_oe_n;

    reg [2:0] phase;
    reg [7:0] rdata;
    reg done, timeout;
    reg [9:0] sram_addr;
    reg sram_ce_n, sram_we_n, sram_oe_n, drive;
    reg [3:0] guard;

    assign sram_data = drive ? wdata : 8'bzzzzzzzz;

    always @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            phase <= 3'd0;
            done <= 1'b0;
            timeout <= 1'b0;
            rdata <= 8'h00;
            sram_addr <= 10'd0;
            sram_ce_n <= 1'b1;
            sram_we_n <= 1'b1;
            sram_oe_n <= 1'b1;
            drive <= 1'b0;
            guard <= 4'd0;
        end else begin
            done <= 1'b0;
            case (phase)
                3'd0: if (req) begin
                    sram_addr <= addr;
                    sram_ce_n <= 1'b0;
                    sram_oe_n <= wr;
                    drive <= wr;
                    guard <= 4'd0;
                    phase <= 3'd1;
                end
                3'd1: begin
                    sram_we_n <= !wr;
                    phase <= 3'd2;
                end
                3'd2: begin
                    guard <= guard + 4'd1;
                    if (guard == 4'd2) begin
                        sram_we_n <= 1'b1;
                        if (!wr) rdata <= sram_data;
                        phase <= 3'd3;
                    end
                    if (sram_ce_n) begin
                        timeout <= 1'b1;
                        phase <= 3'd3;
                    end
                end
                3'd3: begin
                    sram_ce_n <= 1'b1;
                    sram_oe_n <= 1'b1;
                    drive <= 1'b0;
                    done <= 1'b1;
                    phase <= 3'd0;
                end
                default: phase <= 3'd0;
            endcase
        end
endmodule

module kq_tb_sram;
    reg clk, rst_n, req, wr;
    reg [9:0] addr;
    reg [7:0] wdata;
    wire [7:0] rdata;
    wire done, timeout;
    wire [9:0] sram_addr;
    wire [7:0] sram_data;
    wire sram_ce_n, sram_we_n, sram_oe_n;

    integer seed, errors, i, log_mcd, err_mcd, all_mcd;
    reg [7:0] expect [0:1023];
    reg [7:0] got;
    event fill_done, march_done;

    kq_sram_ctl ctl (clk, rst_n, req, wr, addr, wdata, rdata, done, timeout,
                     sram_addr, sram_data, sram_ce_n, sram_we_n, sram_oe_n);
    kq_async_sram #(10, 8, 12) mem (sram_addr, sram_data, sram_ce_n, sram_we_n, sram_oe_n);

    always #10 clk = ~clk;

    task cycle;
        input write;
        input [9:0] a;
        input [7:0] d;
        begin
            @(negedge clk);
            req = 1'b1;
            wr = write;
            addr = a;
            wdata = d;
            @(negedge clk);
            req = 1'b0;
            @(posedge done);
            #1;
        end
    endtask

    task write_word;
        input [9:0] a;
        input [7:0] d;
        begin
            cycle(1'b1, a, d);
            expect[a] = d;
        end
    endtask

    task read_check;
        input [9:0] a;
        begin
            cycle(1'b0, a, 8'h00);
            got = rdata;
            if (got !== expect[a]) begin
                errors = errors + 1;
                $fdisplay(err_mcd, "%t read %h at %h, expected %h", $time, got, a, expect[a]);
            end
        end
    endtask

    // March C-: up(w0); up(r0,w1); up(r1,w0); down(r0,w1); down(r1,w0); up(r0)
    task march;
        integer k;
        begin
            for (k = 0; k < 64; k = k + 1) write_word(k, 8'h00);
            for (k = 0; k < 64; k = k + 1) begin read_check(k); write_word(k, 8'hff); end
            for (k = 0; k < 64; k = k + 1) begin read_check(k); write_word(k, 8'h00); end
            for (k = 63; k >= 0; k = k - 1) begin read_check(k); write_word(k, 8'hff); end
            for (k = 63; k >= 0; k = k - 1) begin read_check(k); write_word(k, 8'h00); end
            for (k = 0; k < 64; k = k + 1) read_check(k);
        end
    endtask

    initial begin
        clk = 1'b0;
        rst_n = 1'b0;
        req = 1'b0;
        wr = 1'b0;
        addr = 10'd0;
        wdata = 8'd0;
        errors = 0;
        seed = 7;
        log_mcd = $fopen("kq_tb_sram.log");
        err_mcd = $fopen("kq_tb_sram.err");
        all_mcd = log_mcd | err_mcd | 1;
        $fdisplay(all_mcd, "start, seed %0d", seed);
        #35 rst_n = 1'b1;

        for (i = 0; i < 256; i = i + 1) write_word(i + 256, $random(seed));
        -> fill_done;
        for (i = 0; i < 256; i = i + 1) read_check(i + 256);

        march;
        -> march_done;

        // a deselected memory mid-cycle must end in the timeout
        fork
            cycle(1'b0, 10'h3ff, 8'h00);
            begin
                @(negedge sram_ce_n);
                force ctl.sram_ce_n = 1'b1;
                #100 release ctl.sram_ce_n;
            end
        join
        if (!timeout) begin
            errors = errors + 1;
            $fdisplay(err_mcd, "no timeout with the memory deselected");
        end

        $fdisplay(all_mcd, "%0d errors", errors);
        $fclose(log_mcd);
        $fclose(err_mcd);
        if (errors) $display("FAILED");
        else $display("PASSED");
        $finish;
    end

    initial begin
        @(fill_done) $fdisplay(log_mcd, "%t random fill written", $time);
        @(march_done) $fdisplay(log_mcd, "%t march finished", $time);
    end

    initial begin
        #5000000;
        $display("simulation limit reached");
        $finish;
    end
endmodule
