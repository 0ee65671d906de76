// Grants every other cycle and raises an interrupt per granted word.
module ifb_dev (
    ifb_bus_if.dev  bus,
    ifb_irq_if.src  irq,
    output logic [7:0] last
);
    logic turn;
    always_ff @(posedge bus.clk) begin
        turn    <= ~turn;
        bus.gnt <= bus.req && turn;
        if (bus.req && turn) last <= bus.data;
    end
    assign irq.line = {1'b0, bus.gnt} & ~irq.ack;
endmodule
