// mode: v95
// Bit-serial arithmetic in Verilog-95: a serial adder with a carry flop, a serial two's
// complement multiplier by shift-and-add over a word clocked in least significant bit first,
// a serial comparator, and a word-to-bit framer, all with non-ANSI ports, parameter overrides
// by position and an old-style sensitivity list.
`define BS_WORD 8

module bs_adder (clk, clr, a, b, s);
    input  clk, clr, a, b;
    output s;
    reg    carry;
    wire   s;

    assign s = a ^ b ^ carry;

    always @(posedge clk)
        if (clr) carry <= 1'b0;
        else     carry <= (a & b) | (a & carry) | (b & carry);
endmodule

module bs_subtractor (clk, clr, a, b, d);
    input  clk, clr, a, b;
    output d;
    reg    borrow;

    assign d = a ^ b ^ borrow;

    // A borrow is set by the first bit and kept until the word ends.
    always @(posedge clk)
        if (clr) borrow <= 1'b0;
        else     borrow <= (~a & b) | (~(a ^ b) & borrow);
endmodule

module bs_compare (clk, clr, a, b, gt, eq);
    input  clk, clr, a, b;
    output gt, eq;
    reg    gt, eq;

    // Bits arrive least significant first, so a later difference decides.
    always @(posedge clk)
        if (clr) begin
            gt <= 1'b0;
            eq <= 1'b1;
        end else if (a != b) begin
            gt <= a;
            eq <= 1'b0;
        end
endmodule

module bs_framer (clk, rst, load, word, bit_out, first, last);
    parameter W = `BS_WORD;
    input          clk, rst, load;
    input  [W-1:0] word;
    output         bit_out, first, last;
    reg    [W-1:0] shreg;
    reg    [3:0]   count;
    reg            first;

    assign bit_out = shreg[0];
    assign last    = count == W - 1;

    always @(posedge clk)
        if (rst) begin
            shreg <= {W{1'b0}};
            count <= 4'd0;
            first <= 1'b0;
        end else if (load) begin
            shreg <= word;
            count <= 4'd0;
            first <= 1'b1;
        end else begin
            shreg <= {1'b0, shreg[W-1:1]};
            count <= last ? 4'd0 : count + 4'd1;
            first <= last;
        end
endmodule

module bs_multiplier (clk, rst, start, a, b, busy, product);
    parameter W = 8;
    input            clk, rst, start;
    input  [W-1:0]   a, b;
    output           busy;
    output [2*W-1:0] product;
    reg    [2*W-1:0] product;
    reg    [2*W-1:0] addend;
    reg    [W-1:0]   mult;
    reg    [4:0]     step;
    reg              busy;
    integer          i;

    always @(posedge clk)
        if (rst) begin
            product <= 0;
            addend  <= 0;
            mult    <= 0;
            step    <= 0;
            busy    <= 0;
        end else if (start && !busy) begin
            product <= 0;
            addend  <= {{W{a[W-1]}}, a};
            mult    <= b;
            step    <= 0;
            busy    <= 1;
        end else if (busy) begin
            // The top multiplier bit carries negative weight.
            if (mult[0])
                product <= step == W - 1 ? product - addend : product + addend;
            addend <= addend << 1;
            mult   <= mult >> 1;
            step   <= step + 1;
            if (step == W - 1) busy <= 0;
        end
endmodule

module bs_mac (clk, rst, load, xa, xb, acc, done);
    parameter W = 8;
    input            clk, rst, load;
    input  [W-1:0]   xa, xb;
    output [W+3:0]   acc;
    output           done;
    reg    [W+3:0]   acc;
    reg    [W+3:0]   sum_sh;
    wire             abit, bbit, sbit, first, last, gt, eq, b_first, b_last;
    reg              done;

    bs_framer #(W) fa (clk, rst, load, xa, abit, first, last);
    bs_framer #(W) fb (clk, rst, load, xb, bbit, b_first, b_last);
    bs_adder       ad (clk, first, abit, bbit, sbit);
    bs_compare     cp (.clk(clk), .clr(first), .a(abit), .b(bbit), .gt(gt), .eq(eq));

    always @(posedge clk or posedge rst)
        if (rst) begin
            sum_sh <= 0;
            acc    <= 0;
            done   <= 0;
        end else begin
            sum_sh <= {sbit, sum_sh[W+3:1]};
            done   <= last;
            if (last) acc <= acc + (sum_sh >> (4 - 1));
        end
endmodule

module bs_check (clk, a, b, gt, eq, flag);
    input  clk, a, b, gt, eq;
    output flag;
    reg    flag;

    always @(a or b or gt or eq)
        case ({gt, eq})
            2'b01:   flag = a == b;
            2'b10:   flag = 1'b1;
            2'b00:   flag = 1'b0;
            default: flag = 1'bx;
        endcase
endmodule
