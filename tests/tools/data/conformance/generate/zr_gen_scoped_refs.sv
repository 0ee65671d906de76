// References into and out of generate blocks: a loop block's wire read by the next
// iteration, a conditional block's function called from outside through its name, an
// instance inside a loop reached by index and instance name, a parameter of a generate
// block read from outside, and a block variable written from an initial block.
module zr_gs_leaf #(parameter int ID = 0) (output logic [3:0] o);
  assign o = 4'(ID);
endmodule

module zr_gs_top #(parameter int N = 3);
  for (genvar i = 0; i < N; i++) begin : st
    localparam int W = i + 1;
    wire [3:0] val;
    zr_gs_leaf #(.ID(i)) u (.o(val));
    if (i > 0) begin : chain
      wire [3:0] acc = val + st[i-1].val;
    end
  end
  if (N > 2) begin : helpers
    function automatic int twice(int a); return 2 * a; endfunction
    int scratch;
  end
  logic [N-1:0] sized;
  initial begin
    helpers.scratch = helpers.twice(N);
    #1 $display("%h %h %0d %0d", st[1].chain.acc, st[2].u.o, helpers.scratch, st[N-1].W);
  end
endmodule
