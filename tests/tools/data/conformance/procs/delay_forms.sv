// Delays of a literal, a time literal, a variable, an expression and two in a row, and intra-assignment forms on aggregates.
module pr_delay_forms;
  int x, a, b;
  int arr [2];
  typedef struct { int a; } s_t;
  s_t s;
  initial begin
    #1 x = 1;
    #(1ns) x = 2;
    #x x = 3;
    #(x + 1) x = 4;
    #1 #2 x = 5;
    x = #1 6;
    {a, b} <= #1 {b, a};
    arr <= '{1, 2};
    s <= '{1};
  end
endmodule
