module tc_tb;
  import tc_env_pkg::*;
  logic clk = 0;
  always #5 clk = ~clk;
  tc_bus_if #(.AW(8), .DW(16)) bus (.clk);
  tc_dut dut (.bus);
  initial begin
    static tc_env env = new(bus.bench);
    env.run(20);
    #1000 $display("errors: %0d", env.sb.errors);
    $finish;
  end
endmodule
