// A block comment that is never closed: the reader reports it at the end of the file.
module blinker (
    input  logic clk,
    output logic led
);
    /* The led toggles on every clock edge.
    always_ff @(posedge clk)
        led <= !led;
endmodule
