// Testbench forms with blocking then nonblocking writes of one variable in an initial
// procedure, class members written both ways, and automatic variables in fork join_none.
module k45x;
  logic clk = 0, go;
  logic [7:0] data;
  always #5 clk = ~clk;
  initial begin
    go = 0;
    data = '0;
    @(posedge clk) go <= 1;
    repeat (3) @(posedge clk) data <= data + 1;
    go <= 0;
  end
  class k45x_c;
    int v;
    task t(); v = 1; #1 v <= 2; endtask
  endclass
  int arr[4];
  initial begin
    arr[0] = 1;
    arr[1] <= 2;
  end
  task automatic run(ref logic [7:0] r);
    fork
      begin
        automatic int local_i = 3;
        #1 local_i++;
      end
    join_none
  endtask
  task automatic worker(input int id);
    int count;
    fork
      begin
        count++;
        $display(id, count);
      end
    join_none
    wait fork;
  endtask
endmodule
