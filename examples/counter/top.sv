// Top level: a cycle counter beside the traffic-light controller on one clock.
module top (
    input  logic       clk,
    input  logic       rst_n,
    input  logic       request,
    output logic [1:0] light,
    output logic [7:0] cycles
);
    light_if bus (.clk(clk));

    assign bus.request = request;
    assign light       = bus.light;

    traffic controller (.rst_n(rst_n), .bus(bus.controller));

    counter #(.WIDTH(8)) cycle_counter (
        .clk  (clk),
        .rst  (!rst_n),
        .en   (1'b1),
        .count(cycles),
        .wrap ()
    );
endmodule
