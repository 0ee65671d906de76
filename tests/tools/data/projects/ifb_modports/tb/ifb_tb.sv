module ifb_tb;
    logic       clk = 0;
    logic       rst_n;
    logic [7:0] word, last;
    logic       pending;
    always #5 clk = ~clk;
    ifb_top dut (.clk, .rst_n, .word, .last, .pending);
    ifb_stim stim (.bus(dut.bus.mon));
    initial begin
        rst_n = 0;
        word  = 8'h5a;
        #12 rst_n = 1;
    end
endmodule
