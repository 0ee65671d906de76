module dff_en #(parameter WIDTH = 1, parameter [WIDTH-1:0] RST_VAL = 0) (
  input clk, rst, en,
  input [WIDTH-1:0] d,
  output reg [WIDTH-1:0] q
);
  always @(posedge clk)
    if (rst) q <= RST_VAL;
    else if (en) q <= d;
endmodule

module addsub #(parameter N = 8, parameter SUB = 0) (
  input [N-1:0] a, b,
  output [N:0] s
);
  generate
    if (SUB) begin : g_sub
      assign s = {1'b0, a} - {1'b0, b};
    end else begin : g_add
      assign s = {1'b0, a} + {1'b0, b};
    end
  endgenerate
endmodule

module ram_sp #(parameter AW = 4, parameter DW = 8, parameter INIT_FILE = "") (
  input clk, we,
  input [AW-1:0] addr,
  input [DW-1:0] wd,
  output reg [DW-1:0] rd
);
  reg [DW-1:0] mem [0:(1<<AW)-1];
  always @(posedge clk) begin
    if (we) mem[addr] <= wd;
    rd <= mem[addr];
  end
endmodule
