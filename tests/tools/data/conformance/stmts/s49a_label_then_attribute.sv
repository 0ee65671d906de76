// Attribute instances written after a statement label, the order the statement syntax gives
// (label, attributes, statement), on several statement kinds, next to the form with the
// attributes before the label.
module s49a_label_then_attribute (input logic clk, input logic [1:0] sel, output logic [3:0] q);
  int acc;
  always_ff @(posedge clk) begin
    upd: (* keep *) q <= q + 1'b1;
    pick: (* full_case, parallel_case *) case (sel)
      2'd0: q <= '0;
      default: ;
    endcase
    test: (* weight = 3 *) if (sel[0]) q[0] <= 1'b1;
    (* outer *) both: (* inner *) q[1] <= sel[1];
  end
  initial begin
    walk: (* unroll *) for (int i = 0; i < 4; i++) acc += i;
    blk: (* group *) begin
      acc = 0;
    end
    spawn: (* f *) fork
      #1 acc = 1;
    join
    again: (* r *) repeat (2) acc++;
  end
endmodule
