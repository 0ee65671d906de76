// Files of a long-lived project written against successive editions, each kept under the
// `begin_keywords of its edition: 2005-era SystemVerilog naming signals with words 2009
// reserved (checker, global, untyped, implies, until, strong, weak, restrict, let, accept_on),
// 2009-era code naming them with words 2012 reserved (implements, nettype, soft, interconnect),
// a Verilog-2001 block naming them with SystemVerilog words, and a 2017 top using all three
// through escaped names. Some blocks carry their own `timescale and some do not.
`begin_keywords "1800-2005"
`timescale 1ns / 1ps
module mvx_era05_filter (
    input  logic       clk,
    input  logic       checker,
    input  logic [3:0] global,
    output logic [3:0] untyped,
    output logic       implies
);
    logic [3:0] until, strong, weak;
    logic       restrict, let, accept_on;

    always_ff @(posedge clk) begin
        until <= global;
        strong <= until & global;
        weak <= until | global;
        restrict <= checker;
        let <= restrict ^ checker;
        accept_on <= let;
    end

    assign untyped = strong ^ weak;
    assign implies = accept_on && |untyped;
endmodule
`end_keywords

`begin_keywords "1800-2009"
module mvx_era09_counter (
    input  logic       clk,
    input  logic       soft,
    output logic [7:0] implements,
    output logic       nettype
);
    logic [7:0] interconnect;
    always_ff @(posedge clk)
        if (soft) interconnect <= '0;
        else interconnect <= interconnect + 8'd1;
    assign implements = interconnect;
    assign nettype = &interconnect;

    // 2009 constructs that the era already had.
    checker mvx_era09_chk (logic a, logic b, event clk_ev = $inferred_clock);
        p_a_then_b: assert property (@clk_ev a |=> b);
    endchecker
    mvx_era09_chk u_chk (soft, interconnect == 8'd0, posedge clk);
endmodule
`end_keywords

`begin_keywords "1364-2001"
module mvx_era01_glue (clk, bit, int, string, class);
    input clk;
    input bit;
    output [3:0] int;
    output string;
    input [1:0] class;
    reg [3:0] int;
    reg string;
    always @(posedge clk) begin
        int <= bit ? int + 1 : int;
        string <= class == 2'b11;
    end
endmodule
`end_keywords

`timescale 1ns / 1ps
module mvx_era17_top (
    input  logic       clk,
    input  logic       sel,
    input  logic [3:0] in,
    output logic [3:0] out,
    output logic       flag
);
    logic [3:0] untyped_q;
    logic [7:0] count;
    logic       implied, full, glued_flag;
    logic [3:0] glued_count;

    mvx_era05_filter u_f (
        .clk(clk), .\checker (sel), .\global (in), .\untyped (untyped_q), .\implies (implied)
    );

    mvx_era09_counter u_c (.clk(clk), .\soft (sel), .\implements (count), .\nettype (full));

    mvx_era01_glue u_g (
        .clk(clk), .\bit (implied), .\int (glued_count), .\string (glued_flag), .\class (in[1:0])
    );

    // The 2017 edition's own words in use.
    typedef enum logic [1:0] { IDLE, RUN, DONE } st_e;
    st_e st;
    always_ff @(posedge clk)
        unique case (st)
            IDLE: st <= sel ? RUN : IDLE;
            RUN:  st <= full ? DONE : RUN;
            default: st <= IDLE;
        endcase

    assign out = untyped_q ^ glued_count ^ count[3:0];
    assign flag = glued_flag || st == DONE;

    wire [3:0] inner_until = u_f.\until ;
endmodule
