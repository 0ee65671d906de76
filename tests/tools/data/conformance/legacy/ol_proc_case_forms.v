// mode: v95
module ol_proc_case;
  reg [3:0] sel;
  reg [7:0] y;
  integer k;
  task decode;
    begin
      case (sel)
        4'd0, 4'd1: y = 8'h01;
        4'd2: begin y = 8'h02; end
        4'd3, 4'd4, 4'd5: y = 8'h03;
        4'bxxxx: y = 8'hEE;
        default: y = 8'hFF;
      endcase
    end
  endtask
  initial begin
    sel = 1; decode; if (y !== 1) $display("FAILED multiple items");
    sel = 4; decode; if (y !== 3) $display("FAILED third list");
    sel = 4'bxxxx; decode; if (y !== 8'hEE) $display("FAILED case matches x exactly");
    sel = 9; decode; if (y !== 8'hFF) $display("FAILED default");
    sel = 4'b1010;
    casez (sel)
      4'b1?1?: y = 1;
      4'b10zz: y = 2;
      default y = 0;
    endcase
    if (y !== 1) $display("FAILED casez with ? wildcard");
    sel = 4'b10x0;
    casex (sel)
      4'b1000: y = 5;
      4'b0xxx: y = 6;
    endcase
    if (y !== 5) $display("FAILED casex treats x in the value as wild");
    k = 7;
    case (1'b1)
      k < 5: y = 10;
      k < 10: y = 11;
    endcase
    if (y !== 11) $display("FAILED constant case expression");
    $display("PASSED");
  end
endmodule
