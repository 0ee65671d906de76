// Constants taken through an interface port: the interface's parameter and the width of its
// signal as localparams, a type from the port, and declarations, generate loops and casts
// sized by them, with instances of two widths.
interface q4_ppc_ifc #(parameter int W = 8);
  logic [W-1:0] data;
  typedef logic [W-1:0] word_t;
endinterface
module q4_ppc_user (q4_ppc_ifc p);
  localparam int PW = p.W;
  localparam int BW = $bits(p.data);
  typedef p.word_t word_t;
  logic [PW-1:0] x;
  logic [BW-1:0] y;
  word_t z;
  assign x = p.data;
  for (genvar i = 0; i < PW; i += 4) begin : nib
    logic [3:0] part;
    assign part = p.data[i +: 4];
  end
  always_comb begin
    y = BW'(x);
    z = word_t'(y);
  end
endmodule
module q4_ppc_top;
  q4_ppc_ifc #(16) wide ();
  q4_ppc_ifc narrow ();
  q4_ppc_user u0 (.p(wide));
  q4_ppc_user u1 (.p(narrow));
endmodule
