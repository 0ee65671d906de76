// defparam written inside the blocks of a generate loop, setting a parameter of the
// block's own instance from the genvar, and one inside a case generate branch.
module zw_g15_cell #(parameter int K = 0) (output logic [3:0] v);
  assign v = K[3:0];
endmodule
module zw_g15_top #(parameter int SEL = 1) (output logic [3:0] y [3], output logic [3:0] z);
  for (genvar i = 0; i < 3; i++) begin : g
    defparam u.K = i + 1;
    zw_g15_cell u (.v(y[i]));
  end
  case (SEL)
    1: begin : b1
      zw_g15_cell w (.v(z));
      defparam w.K = 9;
    end
    default: begin : bd
      zw_g15_cell w (.v(z));
    end
  endcase
endmodule
