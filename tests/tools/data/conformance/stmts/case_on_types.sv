// A case statement over type expressions and type comparisons in if conditions and a generate condition.
module st_case_types #(type T = int);
  logic [3:0] a;
  int n;
  if (type(T) == type(int)) begin : is_int
    localparam bit YES = 1;
  end
  initial begin
    case (type(a))
      type(logic [3:0]): n = 1;
      default: n = 0;
    endcase
    if (type(n) != type(byte)) n++;
  end
endmodule
