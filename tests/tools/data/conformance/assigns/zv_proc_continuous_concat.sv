// Procedural continuous assignments and forces whose targets are concatenations of variables
// and of nets, released and deassigned whole, with right-hand sides that change later.
module zv_pcc_top;
  logic a, b;
  logic [1:0] c = 2'b10;
  wire n1, n2;
  assign n1 = 1'b0, n2 = 1'b1;
  initial begin
    assign {a, b} = c;
    #1 c = 2'b01;
    #1 deassign {a, b};
    force {n1, n2} = c;
    force {a, b} = {n2, n1};
    #1 release {n1, n2};
    release {a, b};
    $display("%b %b %b %b", a, b, n1, n2);
  end
endmodule
