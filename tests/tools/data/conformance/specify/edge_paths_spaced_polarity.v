// Edge-sensitive paths whose data-source polarity is written with a space before the
// colon, beside the one-token forms, for parallel and full connections.
module epp_ff (input clk, d, rst, output reg q, output reg qn);
  always @(posedge clk or posedge rst)
    if (rst) {q, qn} <= 2'b01;
    else {q, qn} <= {d, ~d};
  specify
    (posedge clk => (q + : d)) = (1, 2);
    (negedge clk => (qn - : d)) = (1, 2);
    (posedge clk => (q +: d)) = (2, 3);
    (posedge clk *> (q, qn + : d)) = 2;
    (negedge clk *> (q, qn - : d)) = 2;
    (rst => (q : 1'b0)) = 1;
  endspecify
endmodule
