// A package of types and a module that imports it.
package bus_pkg;
  typedef enum logic [1:0] {IDLE, READ, WRITE = 2'd3} op_e;
  typedef struct packed {
    op_e        op;
    logic [7:0] addr;
    logic [15:0] data;
  } req_t;
  typedef logic [3:0] nibble_t;
  localparam int unsigned WIDTH = 16;
  function automatic logic [7:0] next_addr(input logic [7:0] a);
    return a + 8'd1;
  endfunction
endpackage : bus_pkg

module bus_target
  import bus_pkg::*;
  #(parameter int DEPTH = 4)
  (input  logic clk,
   input  logic rst_n,
   input  req_t req,
   output logic [WIDTH-1:0] rdata);

  logic [WIDTH-1:0] mem [DEPTH];
  op_e state, state_next;
  bus_pkg::nibble_t count;

  always_ff @(posedge clk or negedge rst_n) begin : seq
    if (!rst_n) begin
      state <= IDLE;
      count <= '0;
    end else begin
      state <= state_next;
      count <= count + 4'd1;
    end
  end : seq

  always_comb begin
    state_next = state;
    unique case (req.op)
      IDLE:    state_next = IDLE;
      READ:    state_next = READ;
      WRITE:   state_next = WRITE;
      default: state_next = IDLE;
    endcase
  end

  assign rdata = mem[req.addr[1:0]];
endmodule : bus_target
