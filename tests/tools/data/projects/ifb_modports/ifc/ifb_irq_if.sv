interface ifb_irq_if #(parameter int N = 2) ();
    logic [N-1:0] line;
    logic [N-1:0] ack;
    modport src  (output line, input ack);
    modport sink (input line, output ack);
endinterface
