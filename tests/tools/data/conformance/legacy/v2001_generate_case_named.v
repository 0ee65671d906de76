// Verilog 2001 generate case and conditional blocks with names, a generate loop nested in a
// conditional, localparams inside generate blocks, and names into them.
module lg_gen_case #(parameter KIND = 1, parameter W = 4) (input [W-1:0] a, output [W-1:0] y);
  generate
    case (KIND)
      0: begin : k0
        assign y = a;
      end
      1, 2: begin : k12
        localparam SH = KIND;
        assign y = a << SH;
      end
      default: begin : kd
        genvar i;
        for (i = 0; i < W; i = i + 1) begin : rev
          assign y[i] = a[W - 1 - i];
        end
      end
    endcase
    if (W > 2) begin : wide
      wire [W-1:0] copy = y;
    end else begin : narrow
      wire copy = y[0];
    end
  endgenerate
endmodule
