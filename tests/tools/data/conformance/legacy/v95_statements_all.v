// Verilog 95 statements: named blocks with local regs, forever, repeat, while, for, wait, fork-join and intra-assignment delays.
module lg95_stmts;
  reg a;
  reg [3:0] v;
  integer i;
  initial begin : body
    reg t;
    t = a;
    a = 0;
    repeat (3) a = ~a;
    while (a) a = 0;
    for (i = 0; i < 4; i = i + 1) v[i] = a;
    wait (a) v = 0;
    fork
      #1 a = 1;
      #2 a = 0;
    join
    a = #1 1;
    a <= #1 0;
    @(posedge a or negedge a) v = {2{2'b10}};
    v = {v[1:0], v[3:2]};
    if (a) v = 4'd10 % 3; else v = 0;
  end
  initial forever #5 a = ~a;
endmodule
