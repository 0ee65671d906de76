// case statements with the default item first and in the middle, items that are variable
// expressions and function calls, items with several expressions, empty statement items,
// a case on a real, on a string and on a constant with variable items (a one-hot decoder).
module zv_cik_top;
  function automatic int pick(int v); return v * 2; endfunction
  logic [3:0] onehot = 4'b0100;
  int sel = 4, r, lim = 3;
  real x = 2.5;
  string cmd = "go";
  initial begin
    case (sel)
      default: r = 0;
      1, 2: r = 1;
      pick(2): r = 2;
    endcase
    case (sel)
      lim + 1: ;
      default ;
      lim: r = 3;
    endcase
    case (x)
      1.0: r = 1;
      2.5: r = 2;
      default: r = 3;
    endcase
    case (cmd)
      "stop": r = 0;
      "go", "run": r = 1;
    endcase
    case (1'b1)
      onehot[0]: r = 0;
      onehot[1]: r = 1;
      onehot[2]: r = 2;
      onehot[3]: r = 3;
    endcase
    $display("%0d", r);
  end
endmodule
