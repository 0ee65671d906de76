// Nonblocking event triggers with delays and event controls, and waits on the triggered property.
module st_nb_trigger (input logic clk);
  event e, f;
  int n;
  initial begin
    ->> e;
    ->> #5 f;
    ->> @(posedge clk) e;
    ->> repeat (2) @(posedge clk) f;
    wait (e.triggered);
    @(f) n++;
  end
endmodule
