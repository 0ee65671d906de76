module ol_po_cell (o);
  parameter A = 1, B = 2, C = 3;
  output [7:0] o;
  assign o = A * 100 + B * 10 + C;
endmodule
module ol_po_top;
  wire [7:0] o1, o2, o3, o4, o5;
  ol_po_cell #(4, 5, 6) u1 (o1);
  ol_po_cell #(7) u2 (o2);
  ol_po_cell #(.C(9), .A(0)) u3 (o3);
  ol_po_cell #(.B()) u4 (o4);
  ol_po_cell u5 (o5);
  initial begin
    #1;
    if (o1 !== 456 % 256) $display("FAILED order override");
    if (o2 !== 723 % 256) $display("FAILED first parameter only");
    if (o3 !== 29) $display("FAILED override by name");
    if (o4 !== 123) $display("FAILED empty named override keeps the default");
    if (o5 !== 123) $display("FAILED no override");
    $display("PASSED");
  end
endmodule
