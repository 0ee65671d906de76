module kwx_mem (clk, we, unique, type, priority);
    input clk, we;
    input [3:0] unique;
    input [3:0] type;
    output [3:0] priority;
    reg [3:0] store [0:15];
    always @(posedge clk)
        if (we) store[unique] <= type;
    assign priority = store[unique];
endmodule
