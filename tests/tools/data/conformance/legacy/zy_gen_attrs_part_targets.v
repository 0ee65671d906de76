// Attributes on generate loops, conditional and case generates; indexed part-selects with a
// genvar base as continuous assignment targets; part-selects of net array elements as
// targets; and implicit nets declared by assignments inside generate blocks.
module zy_gen_attrs_part_targets(input [7:0] d, output [7:0] y, output [3:0] z);
  wire [3:0] nets [0:1];
  reg [7:0] m2 [0:1][0:1];
  genvar i;
  (* unroll *) for (i = 0; i < 2; i = i + 1) begin : g
    assign y[i*4 +: 4] = ~d[i*4 +: 4];
    assign y_copy = d[i];
  end
  (* chosen = 1 *) if (1) begin : c
    assign nets[1][3:2] = d[1:0];
    assign nets[1][1:0] = d[3:2];
  end
  (* by_case *) case (2)
    1: begin : one end
    2: begin : two assign z = nets[1]; end
  endcase
  wire [1:0] pick = m2[1][0][3 +: 2];
  initial begin
    m2[1][0] = 8'b0001_1000;
    #1 if (pick !== 2'b11 || y !== ~d) $display("FAILED");
    $display("PASSED");
  end
endmodule
