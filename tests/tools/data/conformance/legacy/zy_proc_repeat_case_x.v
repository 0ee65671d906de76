// repeat with x, z and negative counts, case with x and z items and a default written first,
// casez and casex with ? and with x in the case expression.
module zy_proc_repeat_case_x;
  integer n, i;
  reg [3:0] sel;
  reg [7:0] got;
  initial begin
    n = 0;
    repeat (4'bx) n = n + 1;
    repeat (1'bz) n = n + 1;
    repeat (-2) n = n + 1;
    if (n !== 0) $display("FAILED 1 %0d", n);
    for (i = 0; i < 6; i = i + 1) begin
      sel = i == 4 ? 4'b10x0 : i == 5 ? 4'bzzzz : i;
      case (sel)
        default: got = 8'hdd;
        4'b10x0: got = 8'h0x;
        4'bzzzz: got = 8'h0z;
        0, 1: got = 8'h01;
        4'd2: ;
      endcase
      if (i == 4 && got !== 8'h0x) $display("FAILED 2");
      if (i == 5 && got !== 8'h0z) $display("FAILED 3");
      if (i == 3 && got !== 8'hdd) $display("FAILED 4");
    end
    sel = 4'b1010;
    casez (sel)
      4'b1?1?: got = 1;
      4'b1z??: got = 2;
      default: got = 3;
    endcase
    if (got !== 1) $display("FAILED 5");
    sel = 4'b1x0z;
    casez (sel)
      4'b1?0?: got = 4;           // z in the expression matches, x does not
      4'b1x0?: got = 5;
      default got = 6;
    endcase
    if (got !== 5) $display("FAILED 6 %0d", got);
    casex (sel)
      4'b0xxx: got = 7;
      4'b11??: got = 8;
      4'bz1_00: got = 9;
    endcase
    if (got !== 8) $display("FAILED 7 %0d", got);
    case (1'b1)
      sel[3]: got = 10;
      sel[0]: got = 11;
    endcase
    $display("PASSED");
  end
endmodule
