// Vector-file bench for a byte-serial CRC unit: each line of the vector file holds a frame
// as hex bytes and its expected CRC; the bench parses it with the string functions, feeds
// the bytes through a task with an 8-bit input and a gap in time units, and reports in a
// results file with formatted times. A monitor thread waits for the unit's done flag with a
// time limit and stops the frame when the limit passes.

`timescale 1ns / 1ps

module kq_crc16_unit (clk, rst, start, valid, byte_in, done, crc_out);
    input clk, rst, start, valid;
    input [7:0] byte_in;
    output reg done;
    output reg [15:0] crc_out;

    parameter [15:0] POLY = 16'h1021;
    parameter [15:0] INIT = 16'hFFFF;

    function [15:0] step;
        input [15:0] c;
        input [7:0] b;
        integer i;
        begin
            step = c ^ {b, 8'h00};
            for (i = 0; i < 8; i = i + 1)
                step = step[15] ? {step[14:0], 1'b0} ^ POLY : {step[14:0], 1'b0};
        end
    endfunction

    reg busy;
    always @(posedge clk)
        if (rst) begin
            busy <= 1'b0;
            done <= 1'b0;
            crc_out <= INIT;
        end else begin
            done <= 1'b0;
            if (start) begin
                busy <= 1'b1;
                crc_out <= INIT;
            end else if (busy && valid) crc_out <= step(crc_out, byte_in);
            else if (busy && !valid) begin
                busy <= 1'b0;
                done <= 1'b1;
            end
        end
endmodule

module kq_tb_crc16;
    reg clk, rst, start, valid;
    reg [7:0] byte_in;
    wire done;
    wire [15:0] crc_out;

    integer vec_fd, res_fd, status, frames, failures, nbytes, k, limit;
    reg [8*256-1:0] line;
    reg [8*256-1:0] rest;
    reg [7:0] frame [0:63];
    reg [15:0] expected;
    reg [7:0] one;
    reg timed_out;
    reg [8*16-1:0] vec_file;

    kq_crc16_unit #(.POLY(16'h1021), .INIT(16'hFFFF)) dut (
        .clk(clk), .rst(rst), .start(start), .valid(valid), .byte_in(byte_in),
        .done(done), .crc_out(crc_out));

    always #4 clk = ~clk;

    task send_byte;
        input [7:0] value;
        input integer gap;
        begin
            @(negedge clk);
            valid = 1'b1;
            byte_in = value;
            @(negedge clk);
            valid = 1'b0;
            if (gap > 0) #(gap);
        end
    endtask

    task run_frame;
        input integer count;
        integer i;
        begin
            @(negedge clk) start = 1'b1;
            @(negedge clk) start = 1'b0;
            for (i = 0; i < count; i = i + 1) begin
                @(negedge clk);
                valid = 1'b1;
                byte_in = frame[i];
            end
            @(negedge clk) valid = 1'b0;
        end
    endtask

    // splits the leading hex byte off a text; answers 0 when none is left
    function integer take_byte;
        input [8*256-1:0] text;
        integer n;
        begin
            n = $sscanf(text, "%h", one);
            take_byte = n == 1;
        end
    endfunction

    initial begin
        clk = 1'b0;
        rst = 1'b1;
        start = 1'b0;
        valid = 1'b0;
        byte_in = 8'h00;
        frames = 0;
        failures = 0;
        limit = 2000;
        $timeformat(-9, 3, " ns", 14);
        if (!$value$plusargs("vectors=%s", vec_file)) vec_file = "crc16.vec";
        if ($value$plusargs("limit=%d", limit)) $display("time limit %0d", limit);
        vec_fd = $fopen(vec_file, "r");
        res_fd = $fopen("crc16.results", "w");
        repeat (3) @(negedge clk);
        rst = 1'b0;

        // a frame sent byte by byte with gaps first
        @(negedge clk) start = 1'b1;
        @(negedge clk) start = 1'b0;
        send_byte(8'h31, 0);
        send_byte(8'h32, 0);
        send_byte(8'h33, 0);
        @(posedge done);
        $fwrite(res_fd, "%t \"123\" crc %h\n", $realtime, crc_out);

        while (vec_fd != 0 && !$feof(vec_fd)) begin
            status = $fgets(line, vec_fd);
            if (status == 0) line = "";
            // "# comment" lines and empty lines are skipped
            if (line[8*256-1 -: 8] == "#" || status <= 1) begin
                status = 0;
            end else begin
                status = $sscanf(line, "%h %d", expected, nbytes);
                for (k = 0; k < nbytes && k < 64; k = k + 1) begin
                    status = $fscanf(vec_fd, "%h", frame[k]);
                end
                frames = frames + 1;
                timed_out = 1'b0;
                fork : one_frame
                    begin
                        run_frame(nbytes);
                        @(posedge done);
                        disable guard;
                    end
                    begin : guard
                        #(limit);
                        timed_out = 1'b1;
                        disable one_frame;
                    end
                join
                if (timed_out || crc_out !== expected) begin
                    failures = failures + 1;
                    $fdisplay(res_fd, "%t frame %0d: crc %h, expected %h%s", $realtime, frames, crc_out,
                              expected, timed_out ? " (timed out)" : "");
                end
            end
        end

        $fdisplay(res_fd, "%0d frames, %0d failures", frames, failures);
        if (vec_fd) $fclose(vec_fd);
        $fclose(res_fd);
        $display("%0d frames, %0d failures at %t", frames, failures, $realtime);
        $finish(1);
    end
endmodule
