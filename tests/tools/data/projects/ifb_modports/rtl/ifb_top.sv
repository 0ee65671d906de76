module ifb_top (
    input  logic       clk,
    input  logic       rst_n,
    input  logic [7:0] word,
    output logic [7:0] last,
    output logic       pending
);
    ifb_bus_if bus (.clk);
    ifb_irq_if #(.N(2)) irq ();
    ifb_host    u_host (.bus(bus.host), .rst_n, .word);
    ifb_dev     u_dev  (.bus(bus.dev), .irq(irq.src), .last);
    ifb_irq_ctl u_irq  (.clk, .irq(irq.sink), .pending);
endmodule
