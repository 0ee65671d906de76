// Generate blocks declaring types and functions read through the block names, loop
// variables in localparams, nested named blocks, and constant functions in ranges.
module zs_gs_top #(parameter int N = 3) (input logic [N*4-1:0] in, output logic [N-1:0] odd);
  function automatic int width(int k); return k * 2 + 1; endfunction
  for (genvar i = 0; i < N; i++) begin : lane
    localparam int POS = i * 4;
    typedef logic [width(i)-1:0] lane_t;
    lane_t v;
    function automatic bit parity(logic [3:0] x); return ^x; endfunction
    assign odd[i] = parity(in[POS +: 4]);
    if (i > 0) begin : link
      assign v = lane_t'(lane[i-1].v);
    end else begin : first
      assign v = '0;
    end
  end
  localparam int LASTW = $bits(lane[N-1].v);
  wire [LASTW-1:0] tail = lane[N-1].v;
endmodule
