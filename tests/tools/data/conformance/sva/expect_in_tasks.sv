// expect statements in tasks with clocked properties, action blocks, formal arguments and a loop around them.
module ze_expect_tasks (input logic clk, req, ack, input logic [7:0] data);
  int errors;
  task automatic wait_ack(int max);
    expect (@(posedge clk) ##[1:5] ack) else errors++;
  endtask
  task automatic check_data(logic [7:0] want);
    expect (@(posedge clk) req |=> data == want) $display("data ok"); else $error("data %h", data);
  endtask
  task automatic burst(int n);
    for (int i = 0; i < n; i++)
      expect (@(posedge clk) req ##1 ack [->1]);
  endtask
  initial begin
    wait_ack(5);
    check_data(8'h5a);
    burst(3);
  end
endmodule
