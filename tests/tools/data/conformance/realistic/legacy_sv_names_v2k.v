// Verilog-2001 code written before SystemVerilog existed, whose signal, port, task, block and
// instance names later became SystemVerilog keywords: a byte-wide UART receiver and a small
// command decoder that name their nets bit, byte, logic, int, final, priority, unique, do,
// break, new, this, null, ref, const, class, type, string, alias, bind, context, export,
// import, extern, static, virtual, local, packed, struct, union, enum, program, property,
// sequence, assert, cover, expect, inside, dist, solve, before, with, within, iff, void,
// shortint, longint, clocking, tagged, matches, var, global, soft, checker, let, untyped,
// implements, nettype, weak, strong, until, implies, restrict and eventually.
`timescale 1ns / 1ps

module legacy_rx (clk, rst, bit, byte, final, strong, weak);
    input clk, rst;
    input bit;
    output [7:0] byte;
    output final;
    output strong, weak;

    reg [7:0] byte;
    reg final;
    reg [3:0] int;
    reg [2:0] logic;
    reg priority, unique;
    reg [1:0] do;
    wire break = (int == 4'd15);
    wire new = ~bit;
    reg this, null;

    assign strong = priority & unique;
    assign weak = ~strong;

    always @(posedge clk) begin : class
        if (rst) begin
            int <= 4'd0;
            logic <= 3'd0;
            byte <= 8'h00;
            final <= 1'b0;
            priority <= 1'b0;
            unique <= 1'b0;
            do <= 2'd0;
            this <= 1'b0;
            null <= 1'b0;
        end else begin
            this <= bit;
            null <= this;
            final <= 1'b0;
            case (do)
                2'd0: if (new) begin
                    do <= 2'd1;
                    int <= 4'd0;
                end
                2'd1: begin
                    int <= int + 4'd1;
                    if (int == 4'd7) begin
                        int <= 4'd0;
                        logic <= 3'd0;
                        do <= 2'd2;
                    end
                end
                2'd2: begin
                    int <= int + 4'd1;
                    if (break) begin
                        int <= 4'd0;
                        byte <= {bit, byte[7:1]};
                        logic <= logic + 3'd1;
                        if (logic == 3'd7) do <= 2'd3;
                    end
                end
                default: begin
                    final <= bit;
                    priority <= ^byte;
                    unique <= bit;
                    do <= 2'd0;
                end
            endcase
        end
    end
endmodule

module legacy_decode (clk, type, string, ref, const, with, within, iff, void);
    input clk;
    input [7:0] type;
    input string;
    output [3:0] ref;
    output const, with, within, iff, void;

    reg [3:0] ref;
    reg const;
    wire with = type[7];
    wire within = (type[6:4] == 3'b101);
    wire iff = with & within;
    wire void = ~|type;

    wire alias, bind, context, export, import, extern, static, virtual, local;
    wire packed, struct, union, enum, program, property, sequence, assert, cover, expect;
    wire inside, dist, solve, before, shortint, longint, clocking, tagged, matches, var;
    wire global, soft, checker, let, untyped, implements, nettype, until, implies, restrict, eventually;

    assign {alias, bind, context, export, import, extern, static, virtual} = type;
    assign {packed, struct, union, enum} = type[3:0] ^ {4{string}};
    assign {program, property, sequence, assert, cover, expect, inside, dist} = ~type;
    assign {solve, before, shortint, longint, clocking, tagged, matches, var} = {type[3:0], type[7:4]};
    assign {global, soft, checker, let, untyped, implements, nettype, until} = type + 8'd1;
    assign {implies, restrict, eventually} = {alias ^ global, bind | soft, context & checker};

    task decode;
        input [7:0] code;
        output [3:0] sel;
        begin
            casez (code)
                8'b1???_????: sel = 4'd8;
                8'b01??_????: sel = 4'd4;
                8'b001?_????: sel = 4'd2;
                default:      sel = {packed, struct, union, enum} & {4{eventually}};
            endcase
        end
    endtask

    always @(posedge clk) begin : program_block
        reg [3:0] sel;
        decode(type, sel);
        ref <= sel;
        const <= implies ^ restrict ^ inside ^ matches ^ var ^ let ^ untyped ^ nettype ^ until;
    end
endmodule

module legacy_top (clk, rst, rx, code, out, flags);
    input clk, rst, rx;
    input [7:0] code;
    output [7:0] out;
    output [7:0] flags;

    wire final, strong, weak;
    wire [3:0] ref;
    wire const, with, within, iff, void;

    legacy_rx interface (.clk(clk), .rst(rst), .bit(rx), .byte(out), .final(final), .strong(strong), .weak(weak));
    legacy_decode modport (.clk(clk), .type(code), .string(final), .ref(ref), .const(const),
                           .with(with), .within(within), .iff(iff), .void(void));

    assign flags = {ref, const, with ^ within, iff ^ void, strong ^ weak};
endmodule
