module lg_tasks_timing (clk, data);
  input clk;
  output [7:0] data;
  reg [7:0] data;
  task send_byte;
    input [7:0] b;
    integer i;
    begin
      for (i = 0; i < 8; i = i + 1) begin
        @(posedge clk);
        #1 data[i] = b[i];
      end
    end
  endtask
  task wait_n;
    input [7:0] n;
    repeat (n) @(negedge clk);
  endtask
  initial begin
    data = 0;
    send_byte(8'hA5);
    wait_n(3);
    #10 $finish;
  end
endmodule
