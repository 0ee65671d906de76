module ol_gen_forms;
  parameter N = 4, MODE = 1;
  reg [N-1:0] d;
  wire [N-1:0] inv, sel_out;
  genvar i;
  generate
    for (i = 0; i < N; i = i + 1) begin : bits
      assign inv[i] = ~d[i];
    end
  endgenerate
  for (i = 0; i < N; i = i + 1) begin : again
    wire t = d[i];
  end
  if (MODE == 1) begin : m1
    assign sel_out = d;
  end else begin : m0
    assign sel_out = ~d;
  end
  generate
    case (N)
      2: begin : two wire [1:0] w; end
      4: begin : four wire [3:0] w; end
      default: begin : other wire w; end
    endcase
  endgenerate
  initial begin
    d = 4'b0101;
    #1;
    if (inv !== 4'b1010) $display("FAILED generate loop");
    if (again[2].t !== 1'b1) $display("FAILED loop without generate keywords");
    if (sel_out !== d) $display("FAILED generate if");
    $display("PASSED");
  end
endmodule
