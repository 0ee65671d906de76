// hdlx2: -m sv2017 --set veri_extract_multiport_rams=0 --set veri_extract_dualport_rams=1 --ram-candidates
// Dual-port candidacy: a memory read once is a candidate, one read by two continuous
// assignments is not; a struct array with force_ram cannot be forced.
module read_once(input clk, input [3:0] wa, ra, input [7:0] d, output [7:0] q);
  reg [7:0] mem [0:15];
  always @(posedge clk) mem[wa] <= d;
  assign q = mem[ra];
endmodule
module read_twice(input clk, input [3:0] wa, ra, rb, input [7:0] d, output [7:0] q, r);
  reg [7:0] mem [0:15];
  always @(posedge clk) mem[wa] <= d;
  assign q = mem[ra];
  assign r = mem[rb];
endmodule
typedef struct packed { logic [3:0] a; logic [3:0] b; } pair_t;
module forced(input clk, input [3:0] wa, input pair_t d);
  (* force_ram *) pair_t store [0:15];
  always @(posedge clk) store[wa] <= d;
endmodule
