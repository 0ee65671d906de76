// hdlx2: -m sv2017 --ram-candidates
// A memory written inside a generate loop is no RAM candidate unless
// veri_allow_ram_in_generate_loop is set (vu_ram_generate_allowed.sv); the memory outside
// the loop stays one.
module lanes(input logic clk, input logic [3:0] wa, ra, input logic [7:0] d, output logic [15:0] q,
             output logic [7:0] s);
  for (genvar g = 0; g < 2; g++) begin : lane
    logic [7:0] mem [0:15];
    always_ff @(posedge clk) mem[wa] <= d;
    assign q[g * 8 +: 8] = mem[ra];
  end
  logic [7:0] single [0:15];
  always_ff @(posedge clk) single[wa] <= d;
  assign s = single[ra];
endmodule
