module lg_v2005 #(parameter WIDTH = 8, parameter signed [3:0] OFF = -2) (
  input wire clk,
  input wire signed [WIDTH-1:0] a,
  output reg signed [WIDTH-1:0] y,
  output wire [$clog2(WIDTH)-1:0] idx
);
  localparam integer HALF = WIDTH / 2;
  reg [WIDTH-1:0] mem [0:3];
  integer i;
  assign idx = HALF[$clog2(WIDTH)-1:0];
  always @* begin
    y = a >>> 1;
    y = y + OFF;
  end
  always @(posedge clk) begin : blk
    reg [WIDTH-1:0] tmp;
    tmp = a;
    for (i = 0; i < 4; i = i + 1) mem[i] <= tmp;
  end
  function automatic [WIDTH-1:0] rev(input [WIDTH-1:0] v);
    integer k;
    for (k = 0; k < WIDTH; k = k + 1) rev[k] = v[WIDTH-1-k];
  endfunction
  task automatic show(input [WIDTH-1:0] v);
    $display("%b", rev(v));
  endtask
  wire [WIDTH-1:0] part = a[HALF +: HALF] | a[HALF-1 -: HALF];
endmodule
