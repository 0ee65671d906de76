// hdlx2: -m sv2017 --var-usage=static --ram-candidates
// A Verilog-style FIFO and a SystemVerilog FIFO with always_ff.
module fifo_v #(parameter W = 8, parameter D = 16, parameter A = 4)
  (input clk, input rst, input wr, input rd, input [W-1:0] din, output [W-1:0] dout, output full, output empty);
  reg [W-1:0] mem [0:D-1];
  reg [A:0] wptr, rptr;
  always @(posedge clk) if (wr && !full) mem[wptr[A-1:0]] <= din;
  always @(posedge clk or posedge rst)
    if (rst) begin
      wptr <= 0;
      rptr <= 0;
    end else begin
      if (wr && !full) wptr <= wptr + 1'b1;
      if (rd && !empty) rptr <= rptr + 1'b1;
    end
  assign dout = mem[rptr[A-1:0]];
  assign full = (wptr[A] != rptr[A]) && (wptr[A-1:0] == rptr[A-1:0]);
  assign empty = wptr == rptr;
endmodule
module fifo_sv #(parameter int W = 8, parameter int D = 16)
  (input logic clk, input logic rst_n, input logic push, input logic pop, input logic [W-1:0] wdata,
   output logic [W-1:0] rdata, output logic full, output logic empty);
  localparam int A = $clog2(D);
  logic [W-1:0] store [D];
  logic [A:0] head, tail;
  always_ff @(posedge clk) if (push && !full) store[tail[A-1:0]] <= wdata;
  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      head <= '0;
      tail <= '0;
    end else begin
      if (push && !full) tail <= tail + 1'b1;
      if (pop && !empty) head <= head + 1'b1;
    end
  end
  always_ff @(posedge clk) rdata <= store[head[A-1:0]];
  assign full = (head[A] != tail[A]) && (head[A-1:0] == tail[A-1:0]);
  assign empty = head == tail;
endmodule
