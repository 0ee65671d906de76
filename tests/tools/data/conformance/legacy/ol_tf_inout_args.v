// mode: v95
module ol_tf_inout;
  reg [7:0] acc;
  integer k;
  task add_into;
    inout [7:0] total;
    input [7:0] step;
    total = total + step;
  endtask
  task bump_all;
    inout [7:0] x;
    inout integer y;
    begin
      x = x + 1;
      y = y + 1;
    end
  endtask
  initial begin
    acc = 5;
    add_into(acc, 8'd10);
    if (acc !== 15) $display("FAILED inout argument");
    k = 1;
    bump_all(acc, k);
    if (acc !== 16 || k !== 2) $display("FAILED two inout arguments");
    $display("PASSED");
  end
endmodule
