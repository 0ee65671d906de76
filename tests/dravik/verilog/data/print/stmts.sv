// Procedural statements: blocks, loops, case forms, controls, tasks and functions.
module stmts (input logic clk, input logic rst, input logic [3:0] sel, output logic [7:0] q);
  logic [7:0] mem [0:15];
  int i;
  event ev;
  task automatic bump(input int n, output int m);
    m = n + 1;
  endtask
  // A body of one null statement prints as an empty one, "; // NOOP".
  task t;
    ;
  endtask
  function automatic int twice(int v);
    return v * 2;
  endfunction
  function void nothing();
    return;
  endfunction
  always_ff @(posedge clk or posedge rst)
    if (rst) q <= '0;
    else if (sel == 4'd1) q <= q + 8'sd1;
    else if (sel == 4'd2) q <= q - 1;
    else q <= q;
  always_comb begin : comb
    unique case (sel)
      4'd0, 4'd1: i = 0;
      4'd2: begin i = 1; end
      default: ;
    endcase
    priority casez (sel)
      4'b1???: i = 2;
      default: i = 3;
    endcase
  end
  initial begin
    fork : f1
      #1 -> ev;
      @(ev) $display("got");
    join_any
    disable fork;
    wait fork;
    for (int k = 0; k < 4; k++) mem[k] = k;
    repeat (3) @(posedge clk);
    while (i < 10) i += 1;
    do i--; while (i > 0);
    forever begin
      @(negedge clk);
      break;
    end
    foreach (mem[j]) mem[j] = 0;
    wait (i == 0) i = 5;
    i = twice(i);
    bump(i, i);
    t;
    nothing();
    q <= #2 8'h0;
    q = @(posedge clk) 8'h1;
    begin end
    ;
    disable f1;
    force q = 8'd3;
    release q;
    assign i = 2;
    deassign i;
  end
endmodule
