// Intra-assignment timing controls on blocking and nonblocking assignments: a repeated event,
// an event list with 'or' and commas, an edge on a named event, delays from expressions and
// min:typ:max triples, and a zero delay.
module mw_intra_repeat_events (input logic clk, rst_n, input logic [7:0] d, output logic [7:0] q1, q2, q3);
  event kick;
  logic [7:0] hold, late;
  int n = 2;
  initial begin
    hold = repeat (3) @(posedge clk) d;
    q1 <= repeat (n + 1) @(negedge clk or posedge rst_n) hold;
    late = @(kick) d;
    q2 <= @(posedge clk, negedge rst_n) late;
    q3 = #(1:2:3) d;
    q3 <= #0 d;
    hold = #(n * 2) 8'h5a;
    late <= @(edge clk) ~d;
    -> kick;
    hold = repeat (2) @kick d ^ late;
  end
endmodule
