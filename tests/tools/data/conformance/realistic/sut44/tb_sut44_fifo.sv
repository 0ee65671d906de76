// Unit tests of a synchronous FIFO: the tests drive the FIFO's ports from tasks of the suite
// module and check flags, order and the wrap of the pointers.
`include "sut44_macros.svh"

module sut44_fifo #(parameter int unsigned WIDTH = 8, parameter int unsigned DEPTH = 4) (
  input  logic             clk,
  input  logic             rst_n,
  input  logic             push,
  input  logic             pop,
  input  logic [WIDTH-1:0] din,
  output logic [WIDTH-1:0] dout,
  output logic             full,
  output logic             empty,
  output logic [$clog2(DEPTH):0] count
);
  localparam int unsigned AW = $clog2(DEPTH);
  logic [WIDTH-1:0] mem [DEPTH];
  logic [AW-1:0] wr_ptr, rd_ptr;

  assign full = count == DEPTH;
  assign empty = count == 0;
  assign dout = mem[rd_ptr];

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      wr_ptr <= '0;
      rd_ptr <= '0;
      count <= '0;
    end else begin
      if (push && !full) begin
        mem[wr_ptr] <= din;
        wr_ptr <= wr_ptr == AW'(DEPTH - 1) ? '0 : wr_ptr + 1'b1;
      end
      if (pop && !empty) rd_ptr <= rd_ptr == AW'(DEPTH - 1) ? '0 : rd_ptr + 1'b1;
      unique case ({push && !full, pop && !empty})
        2'b10: count <= count + 1'b1;
        2'b01: count <= count - 1'b1;
        default: ;
      endcase
    end
endmodule

`SUITE_BEGIN(fifo)
  localparam int unsigned W = 8, D = 4;
  logic clk = 0, rst_n, push, pop, full, empty;
  logic [W-1:0] din, dout;
  logic [$clog2(D):0] count;

  always #5 clk = ~clk;

  sut44_fifo #(.WIDTH(W), .DEPTH(D)) dut (.*);

  task automatic reset_dut();
    {push, pop, din} = '0;
    rst_n = 0;
    repeat (2) @(posedge clk);
    rst_n = 1;
    @(negedge clk);
  endtask

  task automatic write(logic [W-1:0] value);
    push = 1;
    din = value;
    @(negedge clk);
    push = 0;
  endtask

  task automatic read(output logic [W-1:0] value);
    value = dout;
    pop = 1;
    @(negedge clk);
    pop = 0;
  endtask

  `TEST_BEGIN(empty_after_reset)
    reset_dut();
    `CHECK_TRUE(empty)
    `CHECK_FALSE(full)
    `CHECK_EQ(count, 0)
  `TEST_END

  `TEST_BEGIN(keeps_order)
    logic [W-1:0] got;
    reset_dut();
    for (int i = 0; i < D; i++) write(W'(8'ha0 + i));
    `CHECK_TRUE(full)
    for (int i = 0; i < D; i++) begin
      read(got);
      `CHECK_HEX_EQ(got, W'(8'ha0 + i))
    end
    `CHECK_TRUE(empty)
  `TEST_END

  `TEST_BEGIN(push_when_full_is_dropped)
    logic [W-1:0] got;
    reset_dut();
    repeat (D) write(8'h11);
    write(8'h22);
    `CHECK_EQ(count, D)
    repeat (D) read(got);
    `CHECK_NE(got, 8'h22)
  `TEST_END

  `TEST_BEGIN(pointers_wrap)
    logic [W-1:0] got;
    logic [W-1:0] expected [$];
    reset_dut();
    for (int round = 0; round < 3 * D; round++) begin
      write(W'(round));
      expected.push_back(W'(round));
      if (round % 2) begin
        read(got);
        `CHECK_EQ(got, expected.pop_front())
      end
    end
    `CHECK_EQ(count, expected.size())
  `TEST_END

  `TEST_BEGIN(widths)
    `CHECK_EQ($bits(dout), W)
    `CHECK_EQ($bits(count), $clog2(D) + 1)
    `CHECK_TYPE(dout, logic [W-1:0])
  `TEST_END
`SUITE_END
