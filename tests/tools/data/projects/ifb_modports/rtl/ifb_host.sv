module ifb_host (
    ifb_bus_if.host bus,
    input logic     rst_n,
    input logic [7:0] word
);
    always_ff @(posedge bus.clk or negedge rst_n)
        if (!rst_n) begin
            bus.req  <= 1'b0;
            bus.data <= '0;
        end else if (!bus.req || bus.gnt) begin
            bus.req  <= 1'b1;
            bus.data <= word;
        end
endmodule
