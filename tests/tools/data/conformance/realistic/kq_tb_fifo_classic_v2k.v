// A directed bench in the older style: tasks with delays drive a small synchronous FIFO, a
// log file records every transfer, a watchdog runs beside the stimulus and stops it by
// disabling the named block, and a final compare loop checks a model memory.

`timescale 1ns / 1ps

module kq_sfifo (clk, rst, wr, din, rd, dout, full, empty, level);
    parameter W = 8;
    parameter D = 16;
    parameter AW = 4;
    input clk, rst, wr, rd;
    input [W-1:0] din;
    output [W-1:0] dout;
    output full, empty;
    output [AW:0] level;

    reg [W-1:0] mem [0:D-1];
    reg [AW:0] wp, rp;
    reg [W-1:0] dout;

    assign level = wp - rp;
    assign full = level == D;
    assign empty = level == 0;

    always @(posedge clk)
        if (rst) begin
            wp <= 0;
            rp <= 0;
        end else begin
            if (wr && !full) begin
                mem[wp[AW-1:0]] <= din;
                wp <= wp + 1;
            end
            if (rd && !empty) begin
                dout <= mem[rp[AW-1:0]];
                rp <= rp + 1;
            end
        end
endmodule

module kq_tb_sfifo;
    parameter W = 8;
    parameter D = 16;
    parameter HALF = 5;

    reg clk, rst, wr, rd;
    reg [W-1:0] din;
    wire [W-1:0] dout;
    wire full, empty;
    wire [4:0] level;

    integer seed;
    integer log_fd, errors, sent, received, cycles;
    reg [W-1:0] model [0:255];
    reg [W-1:0] seen [0:255];
    reg [8*32-1:0] test_name;
    reg [8*80-1:0] line;
    reg verbose;
    event run_done, overflow_seen;

    kq_sfifo #(.W(W), .D(D), .AW(4)) dut (
        .clk(clk), .rst(rst), .wr(wr), .din(din), .rd(rd), .dout(dout),
        .full(full), .empty(empty), .level(level));

    initial begin
        clk = 1'b0;
        forever #HALF clk = ~clk;
    end

    initial begin
        $timeformat(-9, 2, " ns", 12);
        $dumpfile("kq_tb_sfifo.vcd");
        $dumpvars(0, kq_tb_sfifo);
        $dumpvars(1, dut.wp, dut.rp);
    end

    task reset_dut;
        input integer n;
        begin
            rst = 1'b1;
            wr = 1'b0;
            rd = 1'b0;
            din = {W{1'b0}};
            repeat (n) @(negedge clk);
            rst = 1'b0;
            $fdisplay(log_fd, "%t reset released after %0d cycles", $realtime, n);
        end
    endtask

    task push;
        input [7:0] value;
        begin
            @(negedge clk);
            wait (!full);
            wr = 1'b1;
            din = value;
            @(negedge clk);
            wr = 1'b0;
            model[sent[7:0]] = value;
            sent = sent + 1;
            if (verbose) $fwrite(log_fd, "push %h level %0d\n", value, level);
        end
    endtask

    task pop;
        output [7:0] value;
        begin
            @(negedge clk);
            wait (!empty);
            rd = 1'b1;
            @(negedge clk);
            rd = 1'b0;
            #1 value = dout;
            seen[received[7:0]] = value;
            received = received + 1;
        end
    endtask

    task check_all;
        integer k;
        begin
            for (k = 0; k < sent; k = k + 1)
                if (seen[k] !== model[k]) begin
                    errors = errors + 1;
                    $sformat(line, "mismatch at %0d: got %h expected %h", k, seen[k], model[k]);
                    $display("%s", line);
                    $fdisplay(log_fd, "%s", line);
                end
        end
    endtask

    // Reaching full raises the event once per burst.
    always @(posedge clk)
        if (full && wr) -> overflow_seen;

    initial begin : watchdog_report
        @(overflow_seen);
        $fdisplay(log_fd, "%t first write into a full FIFO", $time);
    end

    reg [7:0] got;
    integer burst, k;

    initial begin
        errors = 0;
        sent = 0;
        received = 0;
        cycles = 0;
        verbose = 1'b0;
        if (!$value$plusargs("seed=%d", seed)) seed = 32'd12345;
        if ($test$plusargs("verbose")) verbose = 1'b1;
        if (!$value$plusargs("test=%s", test_name)) test_name = "bursts";
        log_fd = $fopen("kq_tb_sfifo.log");
        if (log_fd == 0) begin
            $display("cannot open the log");
            $finish(2);
        end
        $fdisplay(log_fd, "test %0s seed %0d", test_name, seed);

        reset_dut(4);

        fork : run
            begin
                for (burst = 0; burst < 8; burst = burst + 1) begin
                    for (k = 0; k < 1 + ($random(seed) & 7); k = k + 1) push($random(seed));
                    while (received < sent) pop(got);
                end
                disable run;
            end
            begin
                #20000;
                $display("%t watchdog: stimulus stuck at %0d of %0d", $time, received, sent);
                errors = errors + 1;
                disable run;
            end
        join

        // Force the full flag to check that writes stop, then hand it back to the design.
        force dut.full = 1'b1;
        @(negedge clk);
        wr = 1'b1;
        din = 8'hA5;
        @(negedge clk);
        wr = 1'b0;
        if (dut.level !== 0) begin
            $display("a write went through a forced full flag");
            errors = errors + 1;
        end
        release dut.full;

        check_all;
        -> run_done;
    end

    initial begin
        @(run_done);
        $fdisplay(log_fd, "%0d sent, %0d received, %0d errors at %t", sent, received, errors, $realtime);
        $fclose(log_fd);
        if (errors == 0) $display("PASS");
        else $display("FAIL: %0d errors", errors);
        #10 $stop;
        $finish(2);
    end

    always @(posedge clk) cycles = cycles + 1;
endmodule
