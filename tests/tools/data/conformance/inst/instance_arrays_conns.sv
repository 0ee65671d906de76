// Instance arrays with connections split across the elements, replicated and by array element.
module in_ia_leaf (input logic a, input logic [1:0] b, output logic y);
  assign y = a ^ b[0];
endmodule
module in_ia_top;
  logic [3:0] a, y;
  logic [1:0] shared;
  logic [7:0] wide;
  logic [3:0] y2;
  in_ia_leaf u [3:0] (.a(a), .b(shared), .y(y));
  in_ia_leaf v [0:3] (.a(1'b0), .b(wide), .y(y2));
endmodule
