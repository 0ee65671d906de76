// An interface with modports, and modules connected through it.
interface handshake #(parameter int W = 8) (input logic clk);
  logic         valid, ready;
  logic [W-1:0] data;
  modport source (input clk, ready, output valid, data);
  modport sink   (input clk, valid, data, output ready);
  task automatic wait_ready();
    @(posedge clk);
    while (!ready) @(posedge clk);
  endtask
endinterface

module producer (handshake.source port);
  logic [7:0] n = 8'h00;
  always_ff @(posedge port.clk) begin
    port.valid <= 1'b1;
    if (port.ready) begin
      n <= n + 1;
      port.data <= n;
    end
  end
endmodule

module consumer (handshake.sink port, output logic [7:0] last);
  assign port.ready = 1'b1;
  always_ff @(posedge port.clk)
    if (port.valid) last <= port.data;
endmodule

module link_top (input logic clk, output logic [7:0] last);
  handshake #(.W(8)) hs (.clk(clk));
  producer p (.port(hs.source));
  consumer c (.port(hs.sink), .last(last));
  genvar i;
  generate
    for (i = 0; i < 2; i = i + 1) begin : g_lanes
      wire lane = hs.data[i];
    end
  endgenerate
endmodule
