// mode: v95
// A Verilog-95 peripheral set as 1990s microcontroller cores were written: port lists of
// names with separate direction and type declarations, a register decoder in an
// always block sensitive to an "or" list, functions with ranged return values and integer
// loops, tasks with input and output lists, a prescaled timer with capture and compare, a GPIO
// block with open-drain pins through bufif0 gates, parameters overridden by defparam and by
// #(...) in instantiation order, and text macros for the register map.
`define TMR_CTRL  3'h0
`define TMR_COUNT 3'h1
`define TMR_CMP   3'h2
`define TMR_CAP   3'h3
`define GPIO_OUT  3'h4
`define GPIO_DIR  3'h5
`define GPIO_IN   3'h6
`define IRQ_STAT  3'h7

module prescaler (clk, rst, div, tick);
    parameter WIDTH = 8;
    input clk, rst;
    input [WIDTH-1:0] div;
    output tick;
    reg [WIDTH-1:0] count;
    reg tick;

    always @(posedge clk or posedge rst)
        if (rst) begin
            count = 0;
            tick = 1'b0;
        end else if (count == div) begin
            count = 0;
            tick = 1'b1;
        end else begin
            count = count + 1;
            tick = 1'b0;
        end
endmodule

module timer16 (clk, rst, tick, enable, load, load_value, cmp_value, capture, count, cmp_hit, cap_value);
    input clk, rst, tick, enable, load, capture;
    input [15:0] load_value, cmp_value;
    output [15:0] count, cap_value;
    output cmp_hit;
    reg [15:0] count, cap_value;
    reg cmp_hit;
    reg capture_d;

    always @(posedge clk or posedge rst) begin
        if (rst) begin
            count <= 16'h0000;
            cap_value <= 16'h0000;
            cmp_hit <= 1'b0;
            capture_d <= 1'b0;
        end else begin
            capture_d <= capture;
            if (capture && !capture_d) cap_value <= count;
            if (load) count <= load_value;
            else if (enable && tick) count <= count + 16'h0001;
            cmp_hit <= enable && (count == cmp_value);
        end
    end
endmodule

module gpio8 (clk, rst, out_reg, dir_reg, od_mask, pins, in_sync);
    input clk, rst;
    input [7:0] out_reg, dir_reg, od_mask;
    inout [7:0] pins;
    output [7:0] in_sync;
    reg [7:0] in_meta, in_sync;
    wire [7:0] drive_low;

    // Push-pull pins drive both levels; open-drain pins only pull low.
    assign drive_low = ~out_reg & dir_reg;
    bufif1 pp0 (pins[0], out_reg[0], dir_reg[0] & ~od_mask[0]);
    bufif1 pp1 (pins[1], out_reg[1], dir_reg[1] & ~od_mask[1]);
    bufif1 pp2 (pins[2], out_reg[2], dir_reg[2] & ~od_mask[2]);
    bufif1 pp3 (pins[3], out_reg[3], dir_reg[3] & ~od_mask[3]);
    bufif0 #(2, 3) od4 (pins[4], 1'b0, ~(drive_low[4] & od_mask[4]));
    bufif0 #(2, 3) od5 (pins[5], 1'b0, ~(drive_low[5] & od_mask[5]));
    bufif0 #(2, 3) od6 (pins[6], 1'b0, ~(drive_low[6] & od_mask[6]));
    bufif0 #(2, 3) od7 (pins[7], 1'b0, ~(drive_low[7] & od_mask[7]));
    pullup pu4 (pins[4]), pu5 (pins[5]), pu6 (pins[6]), pu7 (pins[7]);

    always @(posedge clk or posedge rst)
        if (rst) begin
            in_meta <= 8'h00;
            in_sync <= 8'h00;
        end else begin
            in_meta <= pins;
            in_sync <= in_meta;
        end
endmodule

module periph (clk, rst, sel, wr, addr, wdata, rdata, irq, pins);
    input clk, rst, sel, wr;
    input [2:0] addr;
    input [7:0] wdata;
    output [7:0] rdata;
    output irq;
    inout [7:0] pins;

    reg [7:0] rdata;
    reg [7:0] ctrl, cmp_lo, cmp_hi, load_lo, load_hi, gpio_out, gpio_dir, irq_stat, irq_mask;
    reg load_pulse;
    wire tick, cmp_hit;
    wire [15:0] count, cap_value;
    wire [7:0] gpio_in;
    integer i;

    // Number of set bits, used for the status byte's parity.
    function [3:0] popcount;
        input [7:0] v;
        integer k;
        begin
            popcount = 0;
            for (k = 0; k < 8; k = k + 1)
                popcount = popcount + v[k];
        end
    endfunction

    function [7:0] read_mux;
        input [2:0] a;
        input [7:0] c, cl, ch, go, gd, gi, st;
        input [15:0] cnt, cap;
        begin
            case (a)
                `TMR_CTRL:  read_mux = c;
                `TMR_COUNT: read_mux = cnt[7:0];
                `TMR_CMP:   read_mux = cl;
                `TMR_CAP:   read_mux = cap[7:0];
                `GPIO_OUT:  read_mux = go;
                `GPIO_DIR:  read_mux = gd;
                `GPIO_IN:   read_mux = gi;
                default:    read_mux = {st[7:1], ^popcount(st)};
            endcase
        end
    endfunction

    task write_reg;
        input [2:0] a;
        input [7:0] d;
        begin
            case (a)
                `TMR_CTRL: ctrl = d;
                `TMR_CMP: begin
                    cmp_hi = cmp_lo;
                    cmp_lo = d;
                end
                `TMR_COUNT: begin
                    load_hi = load_lo;
                    load_lo = d;
                    load_pulse = 1'b1;
                end
                `GPIO_OUT: gpio_out = d;
                `GPIO_DIR: gpio_dir = d;
                `IRQ_STAT: irq_stat = irq_stat & ~d;
                default: ;
            endcase
        end
    endtask

    always @(addr or ctrl or cmp_lo or cmp_hi or gpio_out or gpio_dir or gpio_in or irq_stat or count or cap_value)
        rdata = read_mux(addr, ctrl, cmp_lo, cmp_hi, gpio_out, gpio_dir, gpio_in, irq_stat, count, cap_value);

    always @(posedge clk or posedge rst) begin
        if (rst) begin
            ctrl = 0; cmp_lo = 0; cmp_hi = 0; load_lo = 0; load_hi = 0;
            gpio_out = 0; gpio_dir = 0; irq_stat = 0; irq_mask = 8'h01;
            load_pulse = 0;
        end else begin
            load_pulse = 0;
            if (sel && wr) write_reg(addr, wdata);
            if (cmp_hit) irq_stat = irq_stat | 8'h01;
            for (i = 0; i < 4; i = i + 1)
                if (gpio_in[4+i] == 1'b0 && ctrl[4+i]) irq_stat[1+i] = 1'b1;
        end
    end

    assign irq = |(irq_stat & {ctrl[7:4], 3'b000, 1'b1});

    prescaler pre (clk, rst, 8'd99, tick);
    defparam pre.WIDTH = 8;

    timer16 tmr (.clk(clk), .rst(rst), .tick(tick), .enable(ctrl[0]), .load(load_pulse),
                 .load_value({load_hi, load_lo}), .cmp_value({cmp_hi, cmp_lo}), .capture(pins[3]),
                 .count(count), .cmp_hit(cmp_hit), .cap_value(cap_value));

    gpio8 gpio (.clk(clk), .rst(rst), .out_reg(gpio_out), .dir_reg(gpio_dir), .od_mask(8'hf0),
                .pins(pins), .in_sync(gpio_in));
endmodule
