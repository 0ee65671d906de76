// mode: v95
// Verilog-95 bus-functional and timing models in the style of 1990s board-level
// simulation libraries: a macromodule, a memory loaded with $readmemh, events and wait,
// fork/join in tasks with inout arguments, procedural assign/deassign and force/release,
// disable of a task, real and time variables, integer arrays, vectored and scalared nets,
// escaped identifiers, strengths on continuous assignments, and specify blocks with
// parallel, full, edge-sensitive and state-dependent paths, PATHPULSE specparams and
// setup/hold/recovery/width/period checks with notifiers.
`timescale 1ns / 100ps

macromodule and_or4 (y, a, b, c, d);
    output y;
    input a, b, c, d;
    wire ab, cd;
    and (ab, a, b);
    and (cd, c, d);
    or #(1, 2) (y, ab, cd);
endmodule

module sram_8x256 (\addr[7:0] , data, ce_n, we_n, oe_n);
    input [7:0] \addr[7:0] ;
    inout [7:0] data;
    input ce_n, we_n, oe_n;

    reg [7:0] mem [0:255];
    reg [7:0] dout;
    reg notifier;
    integer i;

    initial begin
        for (i = 0; i < 256; i = i + 1) mem[i] = 8'h00;
        $readmemh("sram_init.hex", mem);
    end

    assign (strong1, strong0) data = (!ce_n && !oe_n && we_n) ? dout : 8'bz;

    always @(\addr[7:0] or ce_n or oe_n)
        dout = mem[\addr[7:0] ];

    always @(posedge we_n)
        if (!ce_n) mem[\addr[7:0] ] = data;

    specify
        specparam tAA = 12, tOE = 6, tWP = 8, tAS = 2, tAH = 1;
        specparam PATHPULSE$oe_n$data = (1, 2);
        (\addr[7:0] *> data) = (tAA, tAA);
        (oe_n *> data) = (tOE, tOE, tOE);
        $width(negedge we_n, tWP, 0, notifier);
        $setup(\addr[7:0] , posedge we_n, tAS, notifier);
        $hold(posedge we_n, \addr[7:0] , tAH, notifier);
    endspecify
endmodule

module dff_timing (q, qb, d, clk, clr_n);
    output q, qb;
    input d, clk, clr_n;
    reg q;
    reg notifier;
    wire qb;

    assign qb = ~q;

    always @(posedge clk or negedge clr_n)
        if (!clr_n) q <= 1'b0;
        else q <= d;

    always @(notifier) q = 1'bx;

    specify
        specparam tCQ_r = 1.2, tCQ_f = 1.4, tSU = 0.5, tHD = 0.2, tREC = 0.7, tPER = 4.0;
        (posedge clk => (q +: d)) = (tCQ_r, tCQ_f);
        (negedge clr_n => (q -: 1'b0)) = tCQ_f;
        if (clr_n) (clk => qb) = (1.5, 1.6);
        ifnone (clk => qb) = 1.7;
        $setup(d, posedge clk, tSU, notifier);
        $hold(posedge clk, d, tHD, notifier);
        $recovery(posedge clr_n, posedge clk, tREC, notifier);
        $period(posedge clk, tPER, notifier);
        $width(negedge clr_n, 2.0, 0, notifier);
    endspecify
endmodule

module bus_master_bfm (clk, addr, data, rd_n, wr_n, ready);
    input clk, ready;
    output [15:0] addr;
    inout [7:0] data;
    output rd_n, wr_n;

    reg [15:0] addr;
    reg [7:0] dout;
    reg drive, rd_n, wr_n;
    reg timed_out;
    event cycle_done;
    real period_ns;
    time t_start, t_end;
    integer trace [0:15];
    integer n_cycles;

    wire [7:0] data = drive ? dout : 8'hzz;

    initial begin
        addr = 16'h0000;
        drive = 1'b0;
        rd_n = 1'b1;
        wr_n = 1'b1;
        n_cycles = 0;
        period_ns = 10.0;
    end

    task wait_ready;
        input [31:0] limit;
        integer k;
        begin
            timed_out = 1'b0;
            k = 0;
            while (!ready && k < limit) begin
                @(posedge clk);
                k = k + 1;
            end
            if (!ready) timed_out = 1'b1;
        end
    endtask

    task write_cycle;
        input [15:0] a;
        input [7:0] d;
        begin
            t_start = $time;
            @(posedge clk);
            addr = a;
            dout = d;
            drive = 1'b1;
            wr_n = 1'b0;
            fork
                wait_ready(16);
                begin : guard
                    #(period_ns * 20) disable wait_ready;
                end
            join
            @(posedge clk);
            wr_n = 1'b1;
            drive = 1'b0;
            t_end = $time;
            trace[n_cycles % 16] = t_end - t_start;
            n_cycles = n_cycles + 1;
            -> cycle_done;
        end
    endtask

    task read_cycle;
        input [15:0] a;
        inout [7:0] d;
        begin
            @(posedge clk);
            addr = a;
            rd_n = 1'b0;
            wait (ready);
            @(negedge clk);
            d = data;
            rd_n = 1'b1;
            -> cycle_done;
        end
    endtask
endmodule

module board_tb;
    reg clk, clr_n, d;
    wire q, qb, y;
    wire ready;
    wire [15:0] addr;
    wire [7:0] data;
    wire rd_n, wr_n;
    wire vectored [3:0] strap;
    wire scalared [3:0] leds;
    reg [7:0] rd_value;
    reg force_ready;

    assign (pull1, pull0) strap = 4'b1010;
    assign leds = {q, qb, y, ready};
    assign ready = force_ready;

    and_or4 u_logic (y, q, d, clr_n, clk);
    dff_timing u_ff (q, qb, d, clk, clr_n);
    sram_8x256 u_ram (addr[7:0], data, addr[15], wr_n, rd_n);
    bus_master_bfm bfm (clk, addr, data, rd_n, wr_n, ready);

    always #5 clk = ~clk;

    always @(bfm.cycle_done) $display("%t: cycle done at %h", $time, addr);

    initial begin
        clk = 0;
        clr_n = 0;
        d = 0;
        force_ready = 1;
        #12 clr_n = 1;
        assign d = 1'b1;
        #20 deassign d;
        force u_ff.q = 1'b0;
        #10 release u_ff.q;
        bfm.write_cycle(16'h0010, 8'h5a);
        rd_value = 8'h00;
        bfm.read_cycle(16'h0010, rd_value);
        if (rd_value !== 8'h5a) $display("read back %h", rd_value);
        #100 $finish;
    end
endmodule
