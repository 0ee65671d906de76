// A case generate choosing among named blocks by a parameter, with a default and a reference into the chosen one.
module gn_case_named #(parameter int KIND = 1) (input logic [3:0] a, output logic [3:0] y);
  case (KIND)
    0: begin : impl
      assign y = a;
    end
    1, 2: begin : impl
      logic [3:0] t;
      assign t = ~a;
      assign y = t;
    end
    default: begin : impl
      assign y = '0;
    end
  endcase
endmodule
