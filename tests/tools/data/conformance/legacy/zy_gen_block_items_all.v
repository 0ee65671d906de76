// Generate blocks holding every kind of item: genvars declared inside them, inner loops over
// those genvars, defparams, gates, UDP-free instances, tasks, functions, always and initial
// constructs, an empty generate region, and a case generate with only a default.
module zy_gbi_cell #(parameter K = 0) (input i, output o);
  assign o = K[0] ? ~i : i;
endmodule

module zy_gen_block_items_all #(parameter N = 2) (input [N-1:0] a, output [N-1:0] y, output [N*N-1:0] z);
  generate
  endgenerate
  genvar r;
  generate
    for (r = 0; r < N; r = r + 1) begin : row
      genvar c;
      for (c = 0; c < N; c = c + 1) begin : col
        and g (z[r*N + c], a[r], a[c]);
      end
      zy_gbi_cell u (a[r], y[r]);
      defparam u.K = r;
      reg [3:0] cnt;
      function [3:0] next(input [3:0] v);
        next = v + r + 1;
      endfunction
      task clear;
        cnt = 0;
      endtask
      initial clear;
      always @(a[r]) cnt = next(cnt);
    end
  endgenerate
  generate
    case (N)
      default: begin : only
        wire tied = 1'b0;
      end
    endcase
  endgenerate
  initial #1 if (row[1].u.K !== 1) $display("FAILED");
  initial #2 $display("PASSED");
endmodule
