// hdlx2: --kernel -m sv2017 --var-usage=static
// The alternatives of a generate if or case exclude each other: a variable driven in
// each of them has one driver, one driven besides them too has two.
module alternatives #(parameter int M = 0) (input logic a, b, output logic y, z, w);
  if (M == 0) begin : g0
    assign y = a;
  end else begin : g1
    assign y = b;
  end
  case (M)
    0: begin : c0 assign z = a; end
    1: begin : c1 if (M > 0) begin : inner assign z = b; end else begin : other assign z = a; end end
    default: begin : cd assign z = b; end
  endcase
  if (M == 0) begin : gw assign w = a; end
  assign w = b;
endmodule
