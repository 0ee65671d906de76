// Checker formals with input and output directions, types, defaults and inferred defaults,
// connected by name, by position and through defaults.
checker za_ck_dirs (input logic clk, input logic req, input int depth = 4,
                    output bit seen, output logic [7:0] count,
                    input logic rst = $inferred_disable, event ev = $inferred_clock);
  default clocking @(ev); endclocking
  always_ff @(posedge clk) begin
    if (rst) count <= 8'd0;
    else if (req) count <= count + 8'd1;
  end
  assign seen = req;
  assert property (disable iff (rst) count <= depth);
endchecker
module za_ck_formal_dirs (input logic clk, rst, r);
  bit got;
  logic [7:0] n;
  default clocking @(posedge clk); endclocking
  default disable iff (rst);
  za_ck_dirs u_a (.clk(clk), .req(r), .seen(got), .count(n));
  za_ck_dirs u_b (clk, r, 8, , , rst, posedge clk);
endmodule
