// A Verilog-2005 systolic matrix multiplier as accelerator research code writes it: a grid of
// processing elements built by nested generate loops written without generate/endgenerate,
// genvars declared per loop, localparams inside generate blocks, edge cases picked by
// generate if and case, a constant function used in port ranges, an automatic recursive
// constant function, defparams reaching into generate blocks and hierarchical references to
// the cells of the grid, arrays of instances, and a test bench with events, fork/join,
// named-block disables and automatic tasks.
`timescale 1ns / 1ps

module sa_pe (clk, rst, a_in, b_in, a_out, b_out, acc);
    parameter DW = 8;
    parameter AW = 20;
    parameter ROW = 0;
    parameter COL = 0;
    input clk, rst;
    input signed [DW-1:0] a_in, b_in;
    output reg signed [DW-1:0] a_out, b_out;
    output reg signed [AW-1:0] acc;

    wire signed [2*DW-1:0] prod = a_in * b_in;

    always @(posedge clk) begin
        if (rst) begin
            a_out <= 0;
            b_out <= 0;
            acc   <= 0;
        end else begin
            a_out <= a_in;
            b_out <= b_in;
            acc   <= acc + {{(AW-2*DW){prod[2*DW-1]}}, prod};
        end
    end
endmodule

module skew_line (clk, d, q);
    parameter W = 8;
    parameter STAGES = 0;
    input clk;
    input [W-1:0] d;
    output [W-1:0] q;

    if (STAGES == 0) begin : g_wire
        assign q = d;
    end else begin : g_pipe
        reg [W-1:0] pipe [0:STAGES-1];
        integer k;
        always @(posedge clk) begin
            pipe[0] <= d;
            for (k = 1; k < STAGES; k = k + 1) pipe[k] <= pipe[k-1];
        end
        assign q = pipe[STAGES-1];
    end
endmodule

module systolic_array (clk, rst, a_col, b_row, c_flat);
    parameter N  = 4;
    parameter DW = 8;
    localparam AW = 2 * DW + clog2(N);

    input clk, rst;
    input [N*DW-1:0] a_col;
    input [N*DW-1:0] b_row;
    output [width_of(N, AW)-1:0] c_flat;

    function integer clog2;
        input integer v;
        integer r;
        begin
            r = 0;
            while ((1 << r) < v) r = r + 1;
            clog2 = r;
        end
    endfunction

    function integer width_of;
        input integer n, w;
        width_of = n * n * w;
    endfunction

    wire signed [DW-1:0] a_bus [0:N-1][0:N];
    wire signed [DW-1:0] b_bus [0:N][0:N-1];

    genvar r, c;
    for (r = 0; r < N; r = r + 1) begin : g_row
        localparam SKEW = r;
        wire [DW-1:0] a_skewed;
        skew_line #(.W(DW), .STAGES(SKEW)) u_skew_a (.clk(clk), .d(a_col[r*DW +: DW]), .q(a_skewed));
        assign a_bus[r][0] = a_skewed;
        for (c = 0; c < N; c = c + 1) begin : g_col
            wire signed [AW-1:0] acc;
            sa_pe #(.DW(DW), .AW(AW), .ROW(r), .COL(c)) u_pe (
                .clk(clk), .rst(rst),
                .a_in(a_bus[r][c]), .b_in(b_bus[r][c]),
                .a_out(a_bus[r][c+1]), .b_out(b_bus[r+1][c]),
                .acc(acc)
            );
            assign c_flat[(r*N + c)*AW +: AW] = acc;
        end
    end

    for (c = 0; c < N; c = c + 1) begin : g_bskew
        wire [DW-1:0] b_skewed;
        case (c)
            0: begin : g_first
                assign b_skewed = b_row[DW-1:0];
            end
            default: begin : g_delayed
                skew_line #(.W(DW), .STAGES(c)) u_skew_b (.clk(clk), .d(b_row[c*DW +: DW]), .q(b_skewed));
            end
        endcase
        assign b_bus[0][c] = b_skewed;
    end
endmodule

// A tree reduction whose depth comes from a recursive constant function.
module adder_tree (in_flat, sum);
    parameter N = 8;
    parameter W = 16;
    localparam DEPTH = levels(N);

    input [N*W-1:0] in_flat;
    output [W+DEPTH-1:0] sum;

    function automatic integer levels;
        input integer n;
        levels = (n <= 1) ? 0 : 1 + levels((n + 1) / 2);
    endfunction

    function automatic [W+DEPTH-1:0] sum_range;
        input [N*W-1:0] v;
        input integer lo, count;
        begin
            if (count == 1) sum_range = v[lo*W +: W];
            else sum_range = sum_range(v, lo, count / 2) + sum_range(v, lo + count / 2, count - count / 2);
        end
    endfunction

    assign sum = sum_range(in_flat, 0, N);
endmodule

module sa_tb;
    reg clk, rst;
    reg [4*8-1:0] a, b;
    wire [4*4*(2*8+2)-1:0] c;
    wire [16+3-1:0] total;
    event done;
    integer cycle;

    systolic_array #(.N(4), .DW(8)) dut (.clk(clk), .rst(rst), .a_col(a), .b_row(b), .c_flat(c));
    defparam dut.g_row[1].u_skew_a.W = 8;
    defparam dut.g_bskew[2].g_delayed.u_skew_b.STAGES = 2;

    adder_tree #(.N(8), .W(16)) u_tree (.in_flat({8{16'd3}}), .sum(total));

    sa_pe pe_bank [0:1] (.clk(clk), .rst(rst), .a_in(a[15:0]), .b_in(b[15:0]), .a_out(), .b_out(), .acc());

    initial begin
        clk = 0;
        forever #5 clk = ~clk;
    end

    task automatic feed;
        input integer k;
        begin
            a = {4{k[7:0]}};
            b = {4{8'd1}};
            @(posedge clk);
        end
    endtask

    initial begin : run
        rst = 1;
        a = 0;
        b = 0;
        repeat (2) @(posedge clk);
        rst = 0;
        fork
            begin : stimulus
                for (cycle = 0; cycle < 8; cycle = cycle + 1) feed(cycle);
                -> done;
            end
            begin : watchdog
                #1000 $display("%m: timeout");
                disable run;
            end
        join
    end

    always @(done) begin
        $display("pe[0][0] acc = %0d, pe[3][3] acc = %0d", dut.g_row[0].g_col[0].acc, dut.g_row[3].g_col[3].u_pe.acc);
        $display("tree sum = %0d", total);
        disable run.watchdog;
        $finish;
    end
endmodule
