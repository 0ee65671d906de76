module ifb_irq_ctl (
    input logic    clk,
    ifb_irq_if.sink irq,
    output logic   pending
);
    always_ff @(posedge clk) irq.ack <= irq.line;
    assign pending = |irq.line;
endmodule
